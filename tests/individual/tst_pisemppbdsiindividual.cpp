// The DSIs of an insumo on the individual window's PI sem PPB "Documentos de Origem" sub-page,
// driven as a user drives them: item, insumo and "DSI" chosen, the entry typed and left, the
// sub-page's buttons clicked, grid rows clicked; what reaches ITEM_DSI_INS_IND read back.
#include "AmbienteIndividual.h"
#include "DialogoModal.h"
#include "MensalTeste.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace vut;

namespace {

using teste::Consulta;

// ID is the declaration key that gravaDeclaracaoComNota stores and abre opens. NFS is the invoice
// key that both items hang on, so the opened window sees exactly the rows this file inserts.
const QString ID = QStringLiteral("00007/09");
constexpr qint64 NFS = 40000;
constexpr qint64 IB = 100; // item 001's insumos IB and IA, item 002's IC
constexpr qint64 IA = 101;
// DSI_A is the number most scenarios store, so typing it again for the same insumo and bem
// triggers REPETIDA. The recusas rows use DSI_B, which their stored rows lack, so those rows get
// past the duplicate check and fail only on the field under test.
const QString DSI_A = QStringLiteral("0712345670");
const QString DSI_B = QStringLiteral("0812345672");
// ANTIGA is the stored older number. It is the three parts "96|1234567|123456" joined, so typing
// those parts matches the stored row, and carregaAnterior expects it split back into them.
const QString ANTIGA = QStringLiteral("961234567123456");

// The window's message texts are compared verbatim. A change of wording in the window must be
// mirrored here, or every refusal check fails.
const QString SEM_INSUMO = QStringLiteral("Não foi escolhido insumo para documento de origem.");
const QString NUMERO_VAZIO = QStringLiteral("O campo número da DSI deve ser preenchido.");
const QString PARTES_VAZIAS = QStringLiteral("Os campos ano, órgão e seqüencial devem ser preenchidos.");
const QString BEM_VAZIO = QStringLiteral("O campo número do bem deve ser preenchido.");
const QString QTD_VAZIA = QStringLiteral("O campo quantidade deve ser preenchido.");
const QString MOEDA_NULA = QStringLiteral("O campo moeda não pode ser nulo.");
const QString MOEDA_DESCONHECIDA = QStringLiteral("Código de Moeda não encontrado!");
const QString VALOR_NULO = QStringLiteral("O campo valor unitário não pode ser nulo.");
const QString REPETIDA = QStringLiteral("DSI já incluída.");
const QString SEM_DOCUMENTO = QStringLiteral("Inclua ou selecione um documento.");
const QString DEZ_DIGITOS = QStringLiteral("Número deve ter 10 dígitos.");
const QString DSI_INVALIDA = QStringLiteral("Número da DSI inválido.");
const QString INVALIDO = QStringLiteral("Campo inválido.");
const QString SEIS_DIGITOS = QStringLiteral("Informe número de 6 dígitos.");
const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
const QString IGUAL_A_ZERO = QStringLiteral("Este campo não pode ser igual a zero.");
const QString FORMATO_9_5 = QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!");

// Nine digits and the check digit that makes them a valid DSI number, or (`certo` false) the
// first one that does not.
QString ComDigito(const char* nove, bool certo)
{
    // Tries check digits 0 to 9 in order and returns the first whose validity equals `certo`.
    // ComDigito("071234567", false) is the first digit that ValidaDigitoVerificador rejects for
    // "DSI".
    for (int d = 0; d <= 9; ++d) {
        const QString n = QLatin1String(nove) + QString::number(d);
        if (ValidaDigitoVerificador(n, QStringLiteral("DSI")) == certo)
            return n;
    }
    // When no digit gives the wanted result, the empty string comes back, and the data row then
    // types nothing.
    return {};
}

// Binds `valores` to the statement's ? placeholders through Sql and runs it on the shared
// connection cn. The default empty list serves statements that have no parameters.
void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

QStringList DSIs()
{
    // The twelve columns of every stored DSI, ordered by ID_ITEM_DSI so comparisons see rows in
    // insertion order. Callers compare each row as its columns joined with '|'.
    return Consulta(QStringLiteral("SELECT ID_INSUMO, NR_DSI, NR_DSI_ANTIGA, NR_BEM, QT_INSUMO_UNID_NFS, "
                                   "IND_SUSP_PIS_COFINS, CD_MOEDA_NEG, VL_INS_UNID_PROD, CD_MOEDA_FRETE, "
                                   "VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT "
                                   "FROM ITEM_DSI_INS_IND ORDER BY ID_ITEM_DSI"));
}

// A stored DSI with quantity 2,50000; suspended, its product in 220, freight in 978 and no
// insurance.
void DSIGravada(qint64 id, qint64 insumo, const QString& numero, const QString& antiga, bool suspensa,
                const QString& bem = QStringLiteral("005"))
{
    // The form not used is stored as the empty text, as the include stores it.
    auto t = [](const QString& v) { return v.isNull() ? QStringLiteral("") : v; };
    // Quantity is always the text '2,50000'. A suspended row gets 220 with 10,0000000, 978 with
    // 1,5000000, and empty insurance currency with 0,0000000. An unsuspended row gets empty text
    // in all six currency and value columns, the shapes inclui expects an include to write.
    Executa(QStringLiteral("INSERT INTO ITEM_DSI_INS_IND (ID_ITEM_DSI, ID_INSUMO, NR_DSI, NR_DSI_ANTIGA, NR_BEM, "
                           "QT_INSUMO_UNID_NFS, IND_SUSP_PIS_COFINS, CD_MOEDA_NEG, VL_INS_UNID_PROD, CD_MOEDA_FRETE, "
                           "VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT) "
                           "VALUES (?, ?, ?, ?, ?, '2,50000', ?, ?, ?, ?, ?, ?, ?)"),
            suspensa ? QVariantList{id, insumo, t(numero), t(antiga), bem, "S", "220", "10,0000000", "978", "1,5000000", "",
                                    "0,0000000"}
                     : QVariantList{id, insumo, t(numero), t(antiga), bem, "N", "", "", "", "", "", ""});
}

// A stored declaration with its invoice 40000 and the currencies 220 and 978; the PI sem PPB
// items 001 (key 10, insumos IB in KG and IA) and 002 (key 11, insumo IC); `antes` stores the
// DSIs the test needs. Opened on the PI sem PPB page.
struct Cenario : teste::AmbienteIndividual {
    // The window opened by the constructor. Every helper reaches the page's widgets through it, so
    // it must not be used before construction ends.
    frmVUTindividualNovo* j = nullptr;

    // `antes` runs after the fixed rows and before abre, so the window loads with the test's DSIs
    // already stored.
    explicit Cenario(const std::function<void()>& antes = {})
    {
        // Stores the declaration, keyed by ID, with its invoice NFS.
        gravaDeclaracaoComNota(ID, NFS);
        // INSERT OR IGNORE keeps the currency rows from failing if the environment already holds
        // these codes.
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('220', 'DOLAR DOS EUA')"));
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('978', 'EURO')"));
        // Items with keys 10 and 11, numbered 001 and 002, share product code and internment mode.
        // ateDSI chooses them by their number text.
        for (const auto& [id, numero] : {std::pair<qint64, const char*>{10, "001"}, {11, "002"}}) {
            Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                                   "IND_MOD_INTERNACAO) VALUES (?, ?, ?, 'AB', '3')"),
                    {id, NFS, QString::fromLatin1(numero)});
            // The item is also recorded as a PI sem PPB item.
            Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM) VALUES (?)"), {id});
        }
        // IB and IA belong to item key 10 and IC (key 102) to key 11. IB's unit KG is what
        // entradaInicial reads back in the quantity label.
        const struct {
            qint64 id, item;
            const char *codigo, *unidade;
        } insumos[] = {{IB, 10, "IB", "KG"}, {IA, 10, "IA", "UN"}, {102, 11, "IC", "UN"}};
        // Inserts each of the three insumos.
        for (const auto& i : insumos)
            Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NM_UNID_MED_INSUMO) "
                                   "VALUES (?, ?, ?, ?)"),
                    {i.id, i.item, QString::fromLatin1(i.codigo), QString::fromLatin1(i.unidade)});
        // Only runs the test's extra inserts when one was passed.
        if (antes)
            antes();
        // Resizing to the size hint gives the widgets real geometry, so the position-based clicks
        // land inside them.
        j = abre(ID);
        j->resize(j->sizeHint());
        // Declaration tab 3 is the PI sem PPB page. Messages raised while opening are dropped so
        // each test counts only its own.
        teste::ClicaAba(j->tabDeclaracao, 3);
        mensagens.limpa();
    }

    // Sub-page, item, insumo and "DSI" chosen; messages and the pending flag cleared.
    void ateDSI(const QString& item = QStringLiteral("001"), const QString& insumo = QStringLiteral("IB"))
    {
        // Order matters: sub-page 2, then the item, which fills the insumo list, then the insumo,
        // then the "DSI" option. Resetting vHouveAlteracao afterwards hides the setup's own
        // changes.
        teste::ClicaAba(j->paginaPIsemPPB->tabPIsemPPB, 2);
        teste::Escolhe(j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento, item);
        teste::Escolhe(j->paginaPIsemPPB->cmbCodigoControleInternoInsumo, insumo);
        clica(j->paginaPIsemPPB->optDSI_tabPIsemPPB);
        mensagens.limpa();
        vHouveAlteracao = false;
    }

    // 0 ano, 1 órgão, 2 seqüencial, 3 número do bem.
    plat::CampoTexto* parte(int i) const { return j->paginaPIsemPPB->txtPIsemPPBDSI[i]; }
    // Mask 0 is the electronic number and mask 1 the quantity.
    plat::CampoMascarado* numero() const { return j->paginaPIsemPPB->mskPIsemPPBDSI[0]; }
    plat::CampoMascarado* qtd() const { return j->paginaPIsemPPB->mskPIsemPPBDSI[1]; }
    // Index 0 is the product frame, 1 freight, 2 insurance, the same order forma uses for the
    // three frames.
    plat::CampoTexto* moeda(int i) const { return j->paginaPIsemPPB->txtMoedaDSI_PIsemPPB[i]; }
    plat::CampoMascarado* valor(int i) const { return j->paginaPIsemPPB->mskVlUnitMedidaDSI_PIsemPPB[i]; }
    plat::CaixaMarcacao* caixa() const { return j->paginaPIsemPPB->chk_Suspensao_DSI_TabPIsemPPB; }
    plat::Grade* grade() const { return j->paginaPIsemPPB->grdConsultaDSI_tabPIsemPPB; }
    // The application-wide focus widget, compared against the control a failure should keep
    // focused.
    QWidget* foco() const { return QApplication::focusWidget(); }
    // "tab/sub-tab", so "3/2" is the PI sem PPB page with its sub-page 2, the state ateDSI leaves.
    QString paginas() const { return QStringLiteral("%1/%2").arg(j->tabDeclaracao->tab()).arg(j->paginaPIsemPPB->tabPIsemPPB->tab()); }

    // Push buttons are clicked at their centre. Option buttons and the check box are clicked 5
    // pixels from their left edge at half height, which stays inside the widget whatever its
    // width.
    static void clica(QAbstractButton* b)
    {
        if (qobject_cast<QPushButton*>(b))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    }
    void inclui() { clica(j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB); }
    void altera() { clica(j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB); }
    void exclui() { clica(j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB); }
    void limpa() { clica(j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB); }

    // An electronic DSI (or, with `antiga`, its three older parts), its bem and quantity; with
    // `pares` (currency, value; three times) the box ticked and each non-empty text typed.
    void preenche(const QString& numeroDSI, const QString& antiga, const QString& bem,
                  const QString& quantidade = QStringLiteral("3,5"), const QStringList& pares = {})
    {
        // A non-empty `antiga` switches to the "Não" form and types its '|'-separated parts,
        // skipping empty ones so an empty part can be tested. "96|1234567|" types ano 96 and órgão
        // 1234567 and leaves the seqüencial empty.
        if (!antiga.isEmpty()) {
            clica(j->paginaPIsemPPB->optAnterior1997_tabPIsemPPB_DSI);
            for (int i = 0; i < 3; ++i)
                if (!antiga.section(QLatin1Char('|'), i, i).isEmpty())
                    teste::Digita(parte(i), antiga.section(QLatin1Char('|'), i, i));
        } else if (!numeroDSI.isEmpty()) {
            teste::Digita(numero(), numeroDSI);
        }
        // Empty bem and quantity are left untyped, which the refusal rows for empty fields rely
        // on.
        if (!bem.isEmpty())
            teste::Digita(parte(3), bem);
        if (!quantidade.isEmpty())
            teste::Digita(qtd(), quantidade);
        // Without pairs the box is not touched.
        if (pares.isEmpty())
            return;
        // One click toggles the box. After ateDSI it starts unticked, so this ticks it.
        clica(caixa());
        // Even i types a currency into moeda(i / 2) and odd i a value into valor(i / 2). i = 3 is
        // the freight value, and an empty entry such as the first of {"", "10"} leaves its field
        // untyped.
        for (int i = 0; i < 6; ++i)
            if (!pares.value(i).isEmpty())
                teste::Digita(i % 2 ? static_cast<plat::CampoTexto*>(valor(i / 2)) : moeda(i / 2), pares.value(i));
    }
    // Number, ano, órgão, seqüencial, bem, quantity, then the three pairs.
    QStringList entrada() const
    {
        // Twelve texts: the number's digits, the four parts, the quantity and three currency/value
        // pairs. confereLimpa and the refusal checks compare against this order.
        QStringList r{numero()->digitos()};
        for (int i = 0; i < 4; ++i)
            r << parte(i)->texto();
        r << qtd()->texto();
        for (int i = 0; i < 3; ++i)
            r << moeda(i)->texto() << valor(i)->texto();
        return r;
    }
    // The number form shown and the box: "Sim x+" is the electronic number with the box ticked
    // (x, or - unticked) and enabled (+, or - disabled); then the three value frames with their
    // fields and buttons all open (o), all closed (c) or out of line (?).
    QString forma() const
    {
        const bool sim = !j->paginaPIsemPPB->fraPosterior1997_tabPIsemPPB_DSI->isHidden();
        QString r = sim == j->paginaPIsemPPB->fraAnterior1997_tabPIsemPPB_DSI->isHidden()
                        ? (sim ? QStringLiteral("Sim ") : QStringLiteral("Não "))
                        : QStringLiteral("?? ");
        // Flags option buttons whose values disagree with the frame that is shown.
        if (sim != j->paginaPIsemPPB->optPosterior1997_tabPIsemPPB_DSI->value() || sim == j->paginaPIsemPPB->optAnterior1997_tabPIsemPPB_DSI->value())
            r += QStringLiteral("(opções?) ");
        r += caixa()->value() == plat::MARCADO ? QLatin1Char('x') : QLatin1Char('-');
        r += caixa()->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
        r += QLatin1Char(' ');
        const QGroupBox* quadros[] = {j->paginaPIsemPPB->fraInsumo_tabPIsemPPB_DSI, j->paginaPIsemPPB->fraFreteInternacional_tabPIsemPPB_DSI,
                                      j->paginaPIsemPPB->fraSeguroInternacional_tabPIsemPPB_DSI};
        // Open means enabled and painted with the palette's Base colour. Closed means disabled and
        // painted with the Button colour. A disabled field still painted Base therefore counts as
        // "?".
        const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        for (int i = 0; i < 3; ++i) {
            const QWidget* campos[] = {moeda(i), valor(i)};
            // Lookup buttons 9, 10 and 11 belong to the product, freight and insurance frames in
            // that order, and must agree with their frame.
            bool abertos = quadros[i]->isEnabled() && j->cmdAssistenteMoeda[9 + i]->isEnabled();
            bool fechados = !quadros[i]->isEnabled() && !j->cmdAssistenteMoeda[9 + i]->isEnabled();
            for (const QWidget* w : campos) {
                const QColor cor = w->palette().color(QPalette::Active, QPalette::Base);
                abertos = abertos && w->isEnabled() && cor == base;
                fechados = fechados && !w->isEnabled() && cor == face;
            }
            r += abertos ? QLatin1Char('o') : fechados ? QLatin1Char('c') : QLatin1Char('?');
        }
        return r;
    }
    // Alterar, Excluir and Limpar enabled (e) or disabled (d).
    QString botoes() const
    {
        // Letters in the order Alterar, Excluir, Limpar: "eee" after a row is loaded, "ddd" after
        // an include or alter.
        QString r;
        for (const QWidget* b : std::initializer_list<const QWidget*>{j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB,
                                                                    j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB, j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB})
            r += b->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
        return r;
    }
    // Columns 1 and 2 hold hidden keys: the click lands on the insumo code.
    void clicaLinha(int linha) { teste::ClicaLinha(grade(), linha, 3); }
    // Row 0 holds the titles, so reading starts at 1. Each row's cells are joined with '|', as in
    // "|100|10|IB|07/1234567-0||005|7".
    QStringList linhas() const
    {
        QStringList r;
        for (int l = 1; l < grade()->rows(); ++l)
            r << teste::LinhaDaGrade(grade(), l).join(QLatin1Char('|'));
        return r;
    }
    // The entry back in its first state.
    void confereLimpa()
    {
        // All twelve texts empty, the "Sim" form with the box unticked and enabled, every frame
        // closed, and no DSI key held (idDSIPIsemPPB 0).
        QCOMPARE(entrada(), QStringList(12, QString()));
        QCOMPARE(forma(), QStringLiteral("Sim -+ ccc"));
        QCOMPARE(j->idDSIPIsemPPB, 0);
    }
};

// The same first-state form string that confereLimpa checks.
const QString INICIAL = QStringLiteral("Sim -+ ccc");

} // namespace

// QTest runs each private slot as a test and each *_data slot as its rows. Every test builds its
// own Cenario, so stored rows never carry from one test to the next.
class TestePIsemPPBDSIIndividual : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test. The Brazilian locale matches the comma decimals typed and compared.
    // vHouveAlteracao is global, so it is reset here as well as in ateDSI.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        vHouveAlteracao = false;
    }

    // ---- the entry and its grid as "DSI" is chosen

    void entradaInicial()
    {
        // The stored DSI is listed as soon as "DSI" is chosen, yet the entry stays empty until a
        // row is clicked.
        Cenario c([] { DSIGravada(7, IB, DSI_A, QString(), false); });
        c.ateDSI();
        c.confereLimpa();
        QCOMPARE(c.j->paginaPIsemPPB->lblQuantidadeDSI_PIsemPPB->text(), QStringLiteral("Quant. comercial em KG"));
        QVERIFY(c.j->paginaPIsemPPB->fraDSI_tabPIsemPPB->isVisible() && c.j->paginaPIsemPPB->fraConsultaDSI_tabPIsemPPB->isVisible());
        QCOMPARE(c.j->paginaPIsemPPB->Frame5->title(), QStringLiteral("Eletrônica"));
        // The grid: its titles and widths; the DSI listed but not loaded.
        const plat::Grade* g = c.grade();
        // Columns 1, 2 and 7 show no title; their widths below are zero.
        QCOMPARE(teste::LinhaDaGrade(g, 0),
                 (QStringList{"", "", "", "Código do Insumo", "Núm. DSI", "Núm. DSI Antiga", "Número do Bem", ""}));
        QList<int> larguras;
        for (int col = 0; col < g->cols(); ++col)
            larguras << g->colWidth(col);
        // Widths of the eight columns in order, the hidden ones at 0.
        QCOMPARE(larguras, (QList<int>{300, 0, 0, 2400, 2525, 2525, 1850, 0}));
        // The number shows with its mask separators, the older column is empty, and the last
        // column holds the row's key 7.
        QCOMPARE(c.linhas(), QStringList{"|100|10|IB|07/1234567-0||005|7"});
        QCOMPARE(c.botoes(), QStringLiteral("eee"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // ---- include

    // The exact row: both number columns, the form not in use empty; without the suspension six
    // empty texts; with it values of seven decimals, a freight or insurance left blank stored
    // as no currency and zero.
    void inclui_data()
    {
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QStringList>("pares");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("grade");
        // Columns: older parts, quantity typed, pairs, expected stored row, expected grid columns
        // for number and older number.
        QTest::newRow("sem suspensão") << "" << "12,5" << QStringList()
                                       << "100|0712345670||005|12,50000|N||||||" << "07/1234567-0|";
        QTest::newRow("com suspensão")
            << "" << "3" << QStringList{"220", "3,25", "978", "0,5", "220", "1"}
            << "100|0712345670||005|3,00000|S|220|3,2500000|978|0,5000000|220|1,0000000" << "07/1234567-0|";
        QTest::newRow("frete e seguro em branco")
            << "" << "3" << QStringList{"220", "10"} << "100|0712345670||005|3,00000|S|220|10,0000000||0,0000000||0,0000000"
            << "07/1234567-0|";
        // With the older form the electronic column shows the bare mask "  /       - ".
        QTest::newRow("anterior a 1997") << "96|1234567|123456" << "3" << QStringList()
                                         << "100||961234567123456|005|3,00000|N||||||" << "  /       - |961234567123456";
    }
    void inclui()
    {
        QFETCH(QString, antiga);
        QFETCH(QString, quantidade);
        QFETCH(QStringList, pares);
        QFETCH(QString, linha);
        QFETCH(QString, grade);
        Cenario c;
        c.ateDSI();
        // DSI_A is ignored by preenche whenever `antiga` is given. The bem "5" is expected stored
        // as 005.
        c.preenche(DSI_A, antiga, QStringLiteral("5"), quantidade, pares);
        // Drops any message raised while typing, so only the include's messages count.
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(DSIs(), QStringList{linha});
        QVERIFY(vHouveAlteracao);
        // The key is assigned on insert, so it is read back to build the grid's last column.
        const QString id = Consulta(QStringLiteral("SELECT ID_ITEM_DSI FROM ITEM_DSI_INS_IND")).value(0);
        QCOMPARE(c.linhas(), QStringList{QStringLiteral("|100|10|IB|%1|005|%2").arg(grade, id)});
        c.confereLimpa();
        // The entry holds no loaded DSI after an include, so all three buttons are disabled.
        QCOMPARE(c.botoes(), QStringLiteral("ddd"));
    }

    // Every refusal: its message (critical, the system's title), the focus on the field, nothing
    // written, the entry as typed, the pending flag untouched.
    void recusas_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("bem");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QStringList>("pares");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString ok = QStringLiteral("3,5");
        const QStringList produto = {"220", "10"};
        // "sem insumo" fills a valid entry; the insumo is deselected afterwards in recusas.
        QTest::newRow("sem insumo") << DSI_B << "" << "5" << ok << QStringList() << SEM_INSUMO
                                    << "cmbCodigoControleInternoInsumo";
        QTest::newRow("número vazio") << "" << "" << "5" << ok << QStringList() << NUMERO_VAZIO << "mskPIsemPPBDSI(0)";
        QTest::newRow("seqüencial vazio") << "" << "96|1234567|" << "5" << ok << QStringList() << PARTES_VAZIAS
                                          << "txtPIsemPPBDSI(0)";
        QTest::newRow("ano vazio") << "" << "|1234567|123456" << "5" << ok << QStringList() << PARTES_VAZIAS
                                   << "txtPIsemPPBDSI(0)";
        QTest::newRow("bem vazio") << DSI_B << "" << "" << ok << QStringList() << BEM_VAZIO << "txtPIsemPPBDSI(3)";
        QTest::newRow("quantidade vazia") << DSI_B << "" << "5" << "" << QStringList() << QTD_VAZIA
                                          << "mskPIsemPPBDSI(1)";
        QTest::newRow("moeda vazia") << DSI_B << "" << "5" << ok << QStringList{"", "10"} << MOEDA_NULA
                                     << "txtMoedaDSI_PIsemPPB(0)";
        QTest::newRow("moeda desconhecida") << DSI_B << "" << "5" << ok << QStringList{"123", "10"}
                                            << MOEDA_DESCONHECIDA << "txtMoedaDSI_PIsemPPB(0)";
        QTest::newRow("valor vazio") << DSI_B << "" << "5" << ok << QStringList{"220", ""} << VALOR_NULO
                                     << "mskVlUnitMedidaDSI_PIsemPPB(0)";
        // Set as a stored value comes, not typed: the field's own rule refuses a typed zero.
        QTest::newRow("valor zero") << DSI_B << "" << "5" << ok << QStringList{"220", "=0,00"} << VALOR_NULO
                                    << "mskVlUnitMedidaDSI_PIsemPPB(0)";
        // A valid product pair first, so the check reaches the freight frame and its missing
        // currency.
        QTest::newRow("frete sem moeda") << DSI_B << "" << "5" << ok << produto + QStringList{"", "2"} << MOEDA_NULA
                                         << "txtMoedaDSI_PIsemPPB(1)";
        QTest::newRow("seguro sem valor") << DSI_B << "" << "5" << ok
                                          << produto + QStringList{"978", "1", "978", ""} << VALOR_NULO
                                          << "mskVlUnitMedidaDSI_PIsemPPB(2)";
        // Stored row 7 has DSI_A with bem 005, and the typed "5" is padded to 005 before the
        // include.
        QTest::newRow("repetida") << DSI_A << "" << "5" << ok << QStringList() << REPETIDA << "mskPIsemPPBDSI(0)";
        QTest::newRow("repetida anterior a 1997") << "" << "96|1234567|123456" << "5" << ok << QStringList()
                                                  << REPETIDA << "txtPIsemPPBDSI(0)";
    }
    void recusas()
    {
        QFETCH(QString, numero);
        QFETCH(QString, antiga);
        QFETCH(QString, bem);
        QFETCH(QString, quantidade);
        QFETCH(QStringList, pares);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c([] {
            DSIGravada(7, IB, DSI_A, QString(), false);
            DSIGravada(8, IB, QString(), ANTIGA, false);
        });
        c.ateDSI();
        // A '=' prefix marks a value set directly afterwards. It is cleared here so preenche types
        // nothing into that field.
        QStringList digitados = pares;
        for (QString& p : digitados)
            if (p.startsWith(QLatin1Char('=')))
                p.clear();
        c.preenche(numero, antiga, bem, quantidade, digitados);
        // Pair position i maps to frame i / 2. "=0,00" at position 1 sets the product value.
        for (int i = 0; i < pares.size(); ++i)
            if (pares.at(i).startsWith(QLatin1Char('=')))
                c.valor(i / 2)->defineTexto(pares.at(i).mid(1));
        // The combo index -1 leaves no insumo chosen while the rest of the entry stays valid.
        if (mensagem == SEM_INSUMO)
            c.j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->setListIndex(-1);
        // The last field left before the snapshot: leaving the bem pads it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Snapshots taken after the Tab, so padding done on leaving a field is already in them.
        const QStringList antes = DSIs();
        const QStringList entrada = c.entrada();
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        // Each refusal is checked as a critical message with the system's title.
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        // teste::Controle resolves the name from the data row, such as "txtPIsemPPBDSI(3)", to the
        // widget that should keep focus.
        QCOMPARE(c.foco(), teste::Controle(c.j, foco));
        QCOMPARE(DSIs(), antes);
        QCOMPARE(c.entrada(), entrada);
        QVERIFY(!vHouveAlteracao);
        // The refusal leaves page 3 and sub-page 2 in front.
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        // An unknown currency code is left selected in its field.
        if (mensagem == MOEDA_DESCONHECIDA)
            QCOMPARE(c.moeda(0)->selectedText(), QStringLiteral("123"));
    }

    // The duplicate test: the insumo's DSIs of the same number, in the form in force, and bem.
    void repetidas_data()
    {
        QTest::addColumn<QString>("insumo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("bem");
        QTest::addColumn<bool>("recusada");
        // Stored: row 7 (IB, DSI_A, 005) and row 8 (IB, older ANTIGA, 005). Only the same insumo,
        // number form, number and bem are refused.
        QTest::newRow("mesma eletrônica e bem") << "IB" << DSI_A << "" << "5" << true;
        QTest::newRow("mesma anterior e bem") << "IB" << "" << "96|1234567|123456" << "005" << true;
        QTest::newRow("eletrônica, outro bem") << "IB" << DSI_A << "" << "6" << false;
        QTest::newRow("anterior, outro bem") << "IB" << "" << "96|1234567|123456" << "6" << false;
        QTest::newRow("outro insumo") << "IA" << DSI_A << "" << "5" << false;
        QTest::newRow("outro número") << "IB" << DSI_B << "" << "5" << false;
    }
    void repetidas()
    {
        QFETCH(QString, insumo);
        QFETCH(QString, numero);
        QFETCH(QString, antiga);
        QFETCH(QString, bem);
        QFETCH(bool, recusada);
        Cenario c([] {
            DSIGravada(7, IB, DSI_A, QString(), false);
            DSIGravada(8, IB, QString(), ANTIGA, false);
        });
        c.ateDSI(QStringLiteral("001"), insumo);
        c.preenche(numero, antiga, bem);
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), recusada ? QStringList{REPETIDA} : QStringList());
        // Two stored rows stay after a refusal; an accepted include makes three.
        QCOMPARE(DSIs().size(), recusada ? 2 : 3);
        QCOMPARE(vHouveAlteracao, !recusada);
    }

    // ---- the row load

    // An electronic DSI with the suspension: the box ticked before the values are written, so
    // its rule leaves them; every text as stored.
    void carregaEletronicaSuspensa()
    {
        Cenario c([] { DSIGravada(7, IB, DSI_A, QString(), true); });
        c.ateDSI();
        QStringList ordem;
        // Logs the box click and each value change in the order they happen. Changes to an empty
        // text are skipped, so clearing a field does not count.
        connect(c.caixa(), &plat::CaixaMarcacao::Click, c.j, [&] { ordem << QStringLiteral("caixa"); });
        for (int i = 0; i < 3; ++i)
            connect(c.valor(i), &plat::CampoTexto::Change, c.j, [&, i] {
                if (!c.valor(i)->texto().isEmpty())
                    ordem << QStringLiteral("valor%1").arg(i);
            });
        c.clicaLinha(1);
        // The box comes first, so its toggle cannot clear values already written; then freight,
        // product and insurance values.
        QCOMPARE(ordem, (QStringList{"caixa", "valor1", "valor0", "valor2"}));
        QCOMPARE(c.entrada(), (QStringList{DSI_A, "", "", "", "005", "2,50000", "220", "10,0000000", "978", "1,5000000",
                                           "", "0,0000000"}));
        QCOMPARE(c.forma(), QStringLiteral("Sim x+ ooo"));
        // The loaded row's key and insumo are held by the window, and the insumo combo follows the
        // row.
        QCOMPARE(c.j->idDSIPIsemPPB, 7);
        QCOMPARE(c.j->idInsumoDOC, IB);
        QCOMPARE(c.j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->texto(), QStringLiteral("IB"));
        QCOMPARE(c.botoes(), QStringLiteral("eee"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // An older DSI: its 15 digits split at 2, 7 and 6, "Não" chosen, the box unticked and closed.
    void carregaAnterior()
    {
        Cenario c([] { DSIGravada(8, IB, QString(), ANTIGA, false); });
        c.ateDSI();
        // Ticks the box before loading, so the check below proves the load unticks it.
        c.clica(c.caixa()); // what the load must undo
        c.clicaLinha(1);
        QCOMPARE(c.entrada(), (QStringList{"", "96", "1234567", "123456", "005", "2,50000", "", "", "", "", "", ""}));
        // The "Não" form, with the box unticked and disabled and every frame closed.
        QCOMPARE(c.forma(), QStringLiteral("Não -- ccc"));
        QCOMPARE(c.j->idDSIPIsemPPB, 8);
        QCOMPARE(c.mensagens.quantidade(), 0);

        // Enter on the row loads it again, to the same end.
        c.grade()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.grade(), Qt::Key_Return);
        QCOMPARE(c.entrada().mid(1, 5), (QStringList{"96", "1234567", "123456", "005", "2,50000"}));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // ---- alter and delete

    void altera()
    {
        Cenario c([] {
            DSIGravada(7, IB, DSI_A, QString(), true);
            DSIGravada(8, IB, DSI_B, QString(), false);
        });
        c.ateDSI();
        // Alterar with nothing loaded refuses with SEM_DOCUMENTO.
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{SEM_DOCUMENTO});
        c.mensagens.limpa();

        // Made equal to the other DSI: no duplicate test on alter.
        c.clicaLinha(2);
        teste::Digita(c.numero(), DSI_A);
        teste::Digita(c.qtd(), QStringLiteral("7"));
        // Row 8 is unsuspended, so this click ticks the box and opens the frames.
        c.clica(c.caixa());
        teste::Digita(c.moeda(0), QStringLiteral("978"));
        teste::Digita(c.valor(0), QStringLiteral("4"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        // Row 8 is overwritten; freight and insurance left blank are stored as no currency and
        // 0,0000000.
        QCOMPARE(DSIs(), (QStringList{"100|0712345670||005|2,50000|S|220|10,0000000|978|1,5000000||0,0000000",
                                      "100|0712345670||005|7,00000|S|978|4,0000000||0,0000000||0,0000000"}));
        QVERIFY(vHouveAlteracao);
        c.confereLimpa();
        QCOMPARE(c.botoes(), QStringLiteral("ddd"));
        // After an alter the focus goes to the "Sim" option.
        QCOMPARE(c.foco(), c.j->paginaPIsemPPB->optPosterior1997_tabPIsemPPB_DSI);
    }

    void exclui_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::newRow("Sim") << true;
        QTest::newRow("Não") << false;
    }
    void exclui()
    {
        QFETCH(bool, sim);
        Cenario c([] {
            DSIGravada(7, IB, DSI_A, QString(), true);
            DSIGravada(8, IB, DSI_B, QString(), false);
        });
        c.ateDSI();
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{SEM_DOCUMENTO});
        c.mensagens.limpa();

        c.clicaLinha(1);
        const QStringList carregada = c.entrada();
        // The answer is queued before Excluir, so the confirmation dialog receives it.
        c.mensagens.responde(sim ? plat::Resposta::Sim : plat::Resposta::Nao);
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        // The pending flag is set only when the deletion is confirmed.
        QCOMPARE(vHouveAlteracao, sim);
        if (!sim) {
            QCOMPARE(DSIs().size(), 2);
            QCOMPARE(c.entrada(), carregada);
            QCOMPARE(c.j->idDSIPIsemPPB, 7);
            return;
        }
        // Row 7 is gone and row 8 remains.
        QCOMPARE(DSIs(), QStringList{"100|0812345672||005|2,50000|N||||||"});
        QCOMPARE(c.linhas().size(), 1);
        c.confereLimpa();
    }

    // A loaded DSI is let go, its entry cleared, by whatever takes the user elsewhere.
    void largaACarregada_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("Limpar") << "Limpar";
        QTest::newRow("outro insumo") << "insumo";
        QTest::newRow("o tipo escolhido de novo") << "tipo";
    }
    void largaACarregada()
    {
        QFETCH(QString, acao);
        Cenario c([] { DSIGravada(7, IB, DSI_A, QString(), true); });
        c.ateDSI();
        c.clicaLinha(1);
        QCOMPARE(c.j->idDSIPIsemPPB, 7);
        // Each branch is a different way away from the loaded DSI; all must end in the first
        // state.
        if (acao == QLatin1String("Limpar")) {
            c.limpa();
        } else if (acao == QLatin1String("insumo")) {
            teste::Escolhe(c.j->paginaPIsemPPB->cmbCodigoControleInternoInsumo, QStringLiteral("IA"));
        } else {
            // Choosing "DI" and then "DSI" again counts as leaving.
            c.clica(c.j->paginaPIsemPPB->optDI_tabPIsemPPB);
            c.clica(c.j->paginaPIsemPPB->optDSI_tabPIsemPPB);
        }
        c.confereLimpa();
        QCOMPARE(c.mensagens.quantidade(), 0);
        // Insumo IA has no stored DSI, so its grid is empty.
        QCOMPARE(c.linhas().size(), acao == QLatin1String("insumo") ? 0 : 1);
        // Nothing is left to alter.
        if (c.j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB->isEnabled()) {
            c.altera();
            QCOMPARE(c.mensagens.textos(), QStringList{SEM_DOCUMENTO});
        }
    }

    // ---- the fields

    // The electronic number left with Tab: the first failing test's message, both pages
    // (already in front) and the focus back; nothing while it is typed.
    void numero_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("nove dígitos") << "071234567" << DEZ_DIGITOS;
        QTest::newRow("zeros") << "0000000000" << DSI_INVALIDA;
        // The years 50 to 98 are refused whatever their check digit; 49 and 99 go on to it.
        QTest::newRow("49 com dígito certo") << ComDigito("491234567", true) << "";
        QTest::newRow("49 com dígito errado") << ComDigito("491234567", false) << DSI_INVALIDA;
        // 50 and 98 get INVALIDO even with a valid check digit.
        QTest::newRow("50 com dígito certo") << ComDigito("501234567", true) << INVALIDO;
        QTest::newRow("98 com dígito certo") << ComDigito("981234567", true) << INVALIDO;
        QTest::newRow("99 com dígito certo") << ComDigito("991234567", true) << "";
        QTest::newRow("dígito errado") << ComDigito("071234567", false) << DSI_INVALIDA;
        // An empty number left with Tab raises nothing.
        QTest::newRow("vazio") << "" << "";
    }
    void numero()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        Cenario c;
        c.ateDSI();
        teste::Digita(c.numero(), digitado);
        // Nothing is raised while typing; the checks run only on leaving the field.
        QCOMPARE(c.mensagens.quantidade(), 0);
        // All typed digits are kept, without the mask's separators.
        QCOMPARE(c.numero()->digitos().trimmed(), digitado);
        QTest::keyClick(c.numero(), Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        // Focus stays in the number only when leaving it failed.
        QCOMPARE(c.foco() == c.numero(), !mensagem.isEmpty());
        if (!mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        }
    }

    // The parts, the bem, the quantity and a unit value typed and left with Tab: the message
    // or none, the text left.
    void campos_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("fica");
        const QString ano = QStringLiteral("txtPIsemPPBDSI(0)");
        const QString orgao = QStringLiteral("txtPIsemPPBDSI(1)");
        const QString seq = QStringLiteral("txtPIsemPPBDSI(2)");
        const QString bem = QStringLiteral("txtPIsemPPBDSI(3)");
        const QString quantidade = QStringLiteral("mskPIsemPPBDSI(1)");
        // For the older ano the range runs the other way from the electronic number: 49 is refused
        // and 50 and 99 pass.
        QTest::newRow("ano 49") << ano << "49" << INVALIDO << "49";
        QTest::newRow("ano 50") << ano << "50" << "" << "50";
        QTest::newRow("ano 99") << ano << "99" << "" << "99";
        QTest::newRow("ano de um dígito") << ano << "5" << INVALIDO << "5";
        QTest::newRow("órgão de seis dígitos") << orgao << "123456" << INVALIDO << "123456";
        QTest::newRow("órgão de zeros") << orgao << "0000000" << MAIOR_QUE_ZERO << "0000000";
        QTest::newRow("seqüencial de cinco dígitos") << seq << "12345" << SEIS_DIGITOS << "12345";
        // The bem is padded to three digits on leaving, so 4 becomes 004, while a refused 0 stays
        // as typed.
        QTest::newRow("bem 4") << bem << "4" << "" << "004";
        QTest::newRow("bem 0") << bem << "0" << MAIOR_QUE_ZERO << "0";
        QTest::newRow("bem vazio") << bem << "" << "" << "";
        QTest::newRow("quantidade zero") << quantidade << "0" << MAIOR_QUE_ZERO << "0";
        QTest::newRow("quantidade só vírgula") << quantidade << "," << MAIOR_QUE_ZERO << ",";
        // Ten digits in the quantity mask come out as nine integers and one decimal.
        QTest::newRow("quantidade de dez dígitos") << quantidade << "1234567890" << "" << "123456789,0";
        QTest::newRow("valor zero") << "mskVlUnitMedidaDSI_PIsemPPB(1)" << "0" << IGUAL_A_ZERO << "0";
        // Fourteen digits in a unit value come out as thirteen integers and one decimal.
        QTest::newRow("valor de 14 dígitos") << "mskVlUnitMedidaDSI_PIsemPPB(0)" << "12345678901234" << ""
                                             << "1234567890123,4";
    }
    void campos()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, fica);
        Cenario c;
        c.ateDSI();
        // Parts 0 to 2 are shown only in the "Não" form. The bem, part 3, is visible in both
        // forms.
        if (campo.startsWith(QLatin1String("txtPIsemPPBDSI(")) && campo != QLatin1String("txtPIsemPPBDSI(3)"))
            c.clica(c.j->paginaPIsemPPB->optAnterior1997_tabPIsemPPB_DSI);
        // Value fields are editable only with the box ticked.
        if (campo.contains(QLatin1String("VlUnit")))
            c.clica(c.caixa());
        auto* w = qobject_cast<plat::CampoTexto*>(teste::Controle(c.j, campo));
        // Fails early if the named control is missing, hidden or disabled, so an empty result is
        // not blamed on the field's rule.
        QVERIFY(w && w->isVisible() && w->isEnabled());
        teste::Digita(w, digitado);
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(w->texto(), fica);
        QCOMPARE(c.foco() == w, !mensagem.isEmpty());
    }

    // Which pages a failure brings forward when the field is left while other pages show: the
    // number, the parts, the bem and the quantity's zero both, a unit value's zero the PI sem PPB
    // page only, the quantity's format none.
    void paginasDaFalha_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("paginas");
        QTest::newRow("número") << "mskPIsemPPBDSI(0)" << "5012345678" << INVALIDO << "3/2";
        QTest::newRow("ano") << "txtPIsemPPBDSI(0)" << "49" << INVALIDO << "3/2";
        QTest::newRow("órgão") << "txtPIsemPPBDSI(1)" << "0000000" << MAIOR_QUE_ZERO << "3/2";
        QTest::newRow("seqüencial") << "txtPIsemPPBDSI(2)" << "12345" << SEIS_DIGITOS << "3/2";
        QTest::newRow("bem") << "txtPIsemPPBDSI(3)" << "000" << MAIOR_QUE_ZERO << "3/2";
        QTest::newRow("quantidade zero") << "mskPIsemPPBDSI(1)" << "," << MAIOR_QUE_ZERO << "3/2";
        QTest::newRow("quantidade longa") << "mskPIsemPPBDSI(1)" << "1234567890,5" << FORMATO_9_5 << "0/0";
        QTest::newRow("valor zero") << "mskVlUnitMedidaDSI_PIsemPPB(2)" << "0" << IGUAL_A_ZERO << "3/0";
    }
    void paginasDaFalha()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, paginas);
        Cenario c;
        c.ateDSI();
        c.clica(c.caixa());
        auto* w = qobject_cast<plat::CampoTexto*>(teste::Controle(c.j, campo));
        // The text is set without typing, and the pages are moved to 0 before LostFocus is
        // emitted. The check therefore runs while other pages are in front.
        w->defineTexto(valor);
        c.j->paginaPIsemPPB->tabPIsemPPB->setTab(0);
        c.j->tabDeclaracao->setTab(0);
        c.mensagens.limpa();
        emit w->LostFocus();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        // "0/0" means nothing is brought forward; "3/0" brings only the PI sem PPB page forward.
        QCOMPARE(c.paginas(), paginas);
        // The number's mask shows its separators.
        QCOMPARE(w->texto().remove(QLatin1Char('/')).remove(QLatin1Char('-')), valor);
    }

    // A wrong number left by a click on "Produto": one message, the sub-page kept as it was.
    void numeroErradoAoTrocarDeAba()
    {
        Cenario c;
        c.ateDSI();
        // The bem is typed first so the number is the only wrong field.
        teste::Digita(c.parte(3), QStringLiteral("5"));
        // Differs from DSI_A only in its last digit and is expected to fail with DSI_INVALIDA.
        teste::Digita(c.numero(), QStringLiteral("0712345671"));
        teste::ClicaAba(c.j->paginaPIsemPPB->tabPIsemPPB, 0);
        QCOMPARE(c.mensagens.textos(), QStringList{DSI_INVALIDA});
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        QCOMPARE(c.j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento->texto(), QStringLiteral("001"));
        QCOMPARE(c.j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->texto(), QStringLiteral("IB"));
        QVERIFY(c.j->paginaPIsemPPB->optDSI_tabPIsemPPB->value());
        QVERIFY(c.j->paginaPIsemPPB->fraDSI_tabPIsemPPB->isVisible());
        // The entry keeps the wrong number and the padded bem.
        QCOMPARE(c.entrada().mid(0, 5), (QStringList{"0712345671", "", "", "", "005"}));
        QCOMPARE(c.foco(), c.numero());
    }

    // "Não" empties the number and unticks and closes the box; "Sim" empties the parts and
    // frees the box, still unticked; ticking or unticking empties the six value fields.
    void formasESuspensao()
    {
        Cenario c;
        c.ateDSI();
        // Fills every pair, which also ticks the box and opens all three frames.
        c.preenche(DSI_A, QString(), QStringLiteral("5"), QStringLiteral("3"), {"220", "1", "978", "2", "220", "3"});
        QCOMPARE(c.forma(), QStringLiteral("Sim x+ ooo"));
        // Unticking returns the form to its first state and clears all six value texts.
        c.clica(c.caixa());
        QCOMPARE(c.forma(), INICIAL);
        QCOMPARE(c.entrada().mid(6), QStringList(6, QString()));
        c.clica(c.caixa());
        // A freight currency is typed after re-ticking, so the switch to "Não" has something to
        // clear.
        teste::Digita(c.moeda(1), QStringLiteral("978"));
        c.clica(c.j->paginaPIsemPPB->optAnterior1997_tabPIsemPPB_DSI);
        QCOMPARE(c.forma(), QStringLiteral("Não -- ccc"));
        QCOMPARE(c.entrada(), (QStringList{"", "", "", "", "005", "3", "", "", "", "", "", ""}));
        teste::Digita(c.parte(0), QStringLiteral("96"));
        // Back to "Sim": the parts are cleared and the box is enabled but left unticked.
        c.clica(c.j->paginaPIsemPPB->optPosterior1997_tabPIsemPPB_DSI);
        QCOMPARE(c.forma(), INICIAL);
        QCOMPARE(c.entrada().mid(1, 3), QStringList(3, QString()));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Each value frame's lookup button opens the currency list with its own caller key and the
    // chosen code comes back into its own currency field.
    void botoesDeMoeda()
    {
        Cenario c;
        c.ateDSI();
        c.clica(c.caixa());
        // The caller key each frame's button must leave in vOrigemMoeda, in frame order.
        const char* chaves[] = {"InsumoPISemPPBDSIIns", "InsumoPISemPPBDSIFI", "InsumoPISemPPBDSISI"};
        for (int i = 0; i < 3; ++i) {
            QString chave;
            // Runs when the currency dialog opens: records the key, selects grid row 2, which the
            // checks below expect to give 978, and confirms with Ok.
            teste::QuandoModalAbrir([&](QWidget* d) {
                chave = vOrigemMoeda;
                d->findChild<plat::Grade*>(QStringLiteral("grdAssistMoeda"))->setRow(2);
                d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
            });
            // The lookup buttons for the three frames sit at indexes 9 to 11.
            c.clica(c.j->cmdAssistenteMoeda[9 + i]);
            QCOMPARE(chave, QLatin1String(chaves[i]));
            QCOMPARE(c.moeda(i)->texto(), QStringLiteral("978"));
        }
        // Only the currency fields are filled; the values stay empty.
        QCOMPARE(c.entrada().mid(6), (QStringList{"978", "", "978", "", "978", ""}));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The frame with the suspension ticked and a DSI loaded.
    void aparencia()
    {
        // Loading a suspended DSI opens all three frames.
        Cenario c([] { DSIGravada(7, IB, DSI_A, QString(), true); });
        c.ateDSI();
        c.clicaLinha(1);
        QCOMPARE(c.forma(), QStringLiteral("Sim x+ ooo"));
        // Captures the window as it shows the ticked suspension and the loaded DSI.
        teste::Captura(c.j);
        // The frame, the grid, the quantity, the insurance value and its lookup button must all be
        // visible.
        for (QWidget* w : std::initializer_list<QWidget*>{c.j->paginaPIsemPPB->fraDSI_tabPIsemPPB, c.grade(), c.qtd(), c.valor(2),
                                                          c.j->cmdAssistenteMoeda[11]})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    }
};

// Generates main(), which creates the QApplication and runs every test slot.
QTEST_MAIN(TestePIsemPPBDSIIndividual)
#include "tst_pisemppbdsiindividual.moc"
