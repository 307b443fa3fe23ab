// The DSI documents of a foreign product's destination on the "Documento de Origem" sub-page,
// driven as a user drives them: the entry's number forms and suspension, the fields' own rules,
// the checks before a DSI is stored, the rows written, the grid and its row load, alter and
// delete.
#include "ApoioTeste.h"
#include "DialogoModal.h"
#include "MensalTeste.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "monthly/PaginaPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace vut;

namespace {

using teste::AMAZONIA;
using teste::DEMAIS;

// A DI or DSI number of the current form with a right check digit.
QString Numero(const QString& nove, const char* tipo)
{
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(nove + QString::number(d), QLatin1String(tipo)))
            return nove + QString::number(d);
    return {};
}
const QString DSI1 = Numero(QStringLiteral("091234567"), "DSI");
const QString DSI2 = Numero(QStringLiteral("097654321"), "DSI");
const QString ANTIGA = QStringLiteral("961234567123456");

const QString REPETIDA_ELETRONICA = QStringLiteral("O conjunto Número/Número do Bem da DSI eletrônica já foi incluído.");
const QString REPETIDA_ANTIGA = QStringLiteral("O conjunto Ano/Orgão/Seqüencial/Número do Bem da DSI já foi incluído.");

qint64 Produto(const QString& id, const QString& codigo)
{
    return teste::Insere("ITEM_VUT_MEN", {{"ID_VUT_MICRO", id},
                                          {"CD_INT_PRODUTO", codigo},
                                          {"NM_INT_PRODUTO", "Nome"},
                                          {"CD_NCM_PRODUTO", "12345678"},
                                          {"NM_UNID_MED_PROD", "UNIDADE"},
                                          {"IND_MOD_INTERNACAO", "1"},
                                          {"QT_PROD_UNID_EST", "4,00000"}});
}

qint64 Destino(qint64 item, const char* local)
{
    return teste::Insere("DESTINO_ITEM_VUT_MEN",
                         {{"ID_ITEM_VUT", item}, {"CD_LOCAL_DESTINO", local}, {"QT_PROD_LOC_DEST", "10,00000"}});
}

// The declaration holds P2 (Amazônia and Demais localidades) and O'1 (Amazônia); MOEDA holds
// 220 and 978.
struct DSI : teste::MensalAberta {
    PaginaPE* p = nullptr;
    qint64 amazonia = 0; // P2's destinations
    qint64 demais = 0;

    DSI()
        : MensalAberta(PaginaPE::PAGINA, [](const QString& id) {
            const qint64 p2 = Produto(id, QStringLiteral("P2"));
            Destino(p2, "1");
            Destino(p2, "2");
            Destino(Produto(id, QStringLiteral("O'1")), "1");
            teste::Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('220', 'DOLAR DOS EUA')"));
            teste::Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('978', 'EURO')"));
        })
    {
        p = janela->paginaPE;
        auto destino = [](const char* local) {
            return teste::Consulta(QStringLiteral("SELECT D.ID_DEST_PRODUTO FROM DESTINO_ITEM_VUT_MEN D JOIN ITEM_VUT_MEN I "
                                                  "ON I.ID_ITEM_VUT = D.ID_ITEM_VUT WHERE I.CD_INT_PRODUTO = 'P2' "
                                                  "AND D.CD_LOCAL_DESTINO = '") +
                                   QLatin1String(local) + QLatin1Char('\''))
                .value(0)
                .toLongLong();
        };
        amazonia = destino("1");
        demais = destino("2");
    }

    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void clicaCaixa(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }
    void ateDSI(const QString& produto = QStringLiteral("P2"), const QString& destino = AMAZONIA)
    {
        teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(p->cboDocProdutoPE, produto);
        teste::Escolhe(p->cboLocalDestinoProduto, destino);
        clica(p->optDSI_tabProdutoEstrangeiro);
    }
    void antiga(const QString& ano, const QString& orgao, const QString& sequencial)
    {
        clica(p->optAnterior1997_tabProdutoEstrangeiro_DSI);
        teste::Digita(p->txtAnoDSI_PE, ano);
        teste::Digita(p->txtOrgaoDSI_PE, orgao);
        teste::Digita(p->txtSequencialDSI_PE, sequencial);
    }
    // Number (the older form for 15 digits), bem and quantity of a cleared entry.
    void preenche(const QString& numero, const QString& bem = QStringLiteral("1"), const QString& qt = QStringLiteral("3"))
    {
        if (numero.size() == 15)
            antiga(numero.left(2), numero.mid(2, 7), numero.mid(9));
        else
            teste::Digita(p->txtNumDSI_PE, numero);
        teste::Digita(p->txtNumBemDSI_PE, bem);
        teste::Digita(p->mskQtUnidMedComDSI_PE, qt);
    }
    // The suspension ticked and the product's pair typed.
    void suspensao(const QString& moeda = QStringLiteral("220"), const QString& valor = QStringLiteral("10"))
    {
        clicaCaixa(p->chk_Suspensao_DSI_TabPE);
        teste::Digita(p->txtMoedaDSI_PE[0], moeda);
        teste::Digita(p->mskVlUnitMedidaDSI_PE[0], valor);
    }
    void inclui() { clica(p->cmdIncluir_tabProdutoEstrangeiro); }
    void altera() { clica(p->cmdAlterar_tabProdutoEstrangeiro); }
    QStringList linhas() const
    {
        return teste::Consulta(QStringLiteral(
            "SELECT ID_DEST_PRODUTO || '|' || NR_DSI || '|' || NR_DSI_ANTIGA || '|' || NR_BEM || '|' || "
            "QT_PROD_UNID_PROD || '|' || IND_SUSP_PIS_COFINS || '|' || CD_MOEDA_NEG || '|' || VL_PROD_UNID_PROD || '|' "
            "|| CD_MOEDA_FRETE || '|' || VL_FRETE_UNID_INT || '|' || CD_MOEDA_SEGURO || '|' || VL_SEGURO_UNID_INT "
            "FROM ITEM_DSI_PE_MEN ORDER BY ID_ITEM_DSI"));
    }
    QStringList ids() const { return teste::Consulta(QStringLiteral("SELECT ID_ITEM_DSI FROM ITEM_DSI_PE_MEN ORDER BY 1")); }
    // A stored row as the include writes it, for the destination given.
    QString linha(qint64 destino, const QString& resto) const { return QString::number(destino) + "|" + resto; }
    // Form ("Sim"/"Não" as S or N, then the number frame shown: p the electronic, a the older),
    // the box (ticked 1/0, enabled e/d), the three value frames and their six fields (e/d).
    QString estado() const
    {
        auto b = [](const QWidget* w) { return w->isEnabled() ? QLatin1Char('e') : QLatin1Char('d'); };
        QString r;
        r += p->optPosterior1997_tabProdutoEstrangeiro_DSI->isChecked() ? QLatin1Char('S') : QLatin1Char('-');
        r += p->optAnterior1997_tabProdutoEstrangeiro_DSI->isChecked() ? QLatin1Char('N') : QLatin1Char('-');
        r += p->fraPosterior1997_tabProdutoEstrangeiro_DSI->isHidden() ? QLatin1Char('-') : QLatin1Char('p');
        r += p->fraAnterior1997_tabProdutoEstrangeiro_DSI->isHidden() ? QLatin1Char('-') : QLatin1Char('a');
        r += QLatin1Char(' ') + QString::number(p->chk_Suspensao_DSI_TabPE->value()) + b(p->chk_Suspensao_DSI_TabPE);
        r += QLatin1Char(' ');
        for (const QWidget* f : std::initializer_list<const QWidget*>{p->fraProduto_tabProdutoEstrangeiro_DSI,
                                                                    p->fraFreteInternacional_tabProdutoEstrangeiro_DSI,
                                                                    p->fraSeguroInternacional_tabProdutoEstrangeiro_DSI})
            r += b(f);
        r += QLatin1Char(' ');
        for (int i = 0; i < 3; ++i)
            r += QString(b(p->txtMoedaDSI_PE[i])) + b(p->mskVlUnitMedidaDSI_PE[i]);
        return r;
    }
    // Every text of the entry: number, ano, órgão, seqüencial, bem, quantity, the six pairs.
    QStringList textos() const
    {
        QStringList r{p->txtNumDSI_PE->digitos(), p->txtAnoDSI_PE->texto(),    p->txtOrgaoDSI_PE->texto(),
                      p->txtSequencialDSI_PE->texto(), p->txtNumBemDSI_PE->texto(), p->mskQtUnidMedComDSI_PE->texto()};
        for (int i = 0; i < 3; ++i)
            r << p->txtMoedaDSI_PE[i]->texto() << p->mskVlUnitMedidaDSI_PE[i]->texto();
        return r;
    }
    QWidget* foco() const { return QApplication::focusWidget(); }
    plat::Grade* grade() const { return p->grdConsultaDSI_tabProdutoEstrangeiro; }
    bool botoesAbertos() const
    {
        return p->cmdAlterar_tabProdutoEstrangeiro->isEnabled() && p->cmdExcluir_tabProdutoEstrangeiro->isEnabled() &&
               p->cmdLimpar_tabProdutoEstrangeiro->isEnabled();
    }
};

// The three states: electronic, electronic under the suspension, older.
const QString E = QStringLiteral("S-p- 0e ddd dddddd");
const QString ES = QStringLiteral("S-p- 1e eee eeeeee");
const QString A = QStringLiteral("-N-a 0d ddd dddddd");
const QStringList VAZIO(12, QString());

} // namespace

class TesteDocumentosDSI : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // The entry's states after clicks from the cleared state: the freight's currency, typed
    // whenever its field is open, is gone after every move that greys or opens the pairs.
    void estados_data()
    {
        QTest::addColumn<QStringList>("cliques");
        QTest::addColumn<QString>("estado");
        QTest::newRow("limpa") << QStringList{} << E;
        QTest::newRow("suspensão") << QStringList{"SUSP"} << ES;
        QTest::newRow("suspensão desfeita") << QStringList{"SUSP", "SUSP"} << E;
        QTest::newRow("Não com a suspensão marcada") << QStringList{"SUSP", "NAO"} << A;
        QTest::newRow("Sim de volta, a caixa desmarcada") << QStringList{"SUSP", "NAO", "SIM"} << E;
        QTest::newRow("suspensão depois do Sim") << QStringList{"NAO", "SIM", "SUSP"} << ES;
        QTest::newRow("Limpar da suspensão") << QStringList{"SUSP", "LIMPA"} << E;
        QTest::newRow("Limpar da forma antiga") << QStringList{"NAO", "LIMPA"} << E;
    }
    void estados()
    {
        QFETCH(QStringList, cliques);
        QFETCH(QString, estado);
        DSI c;
        c.ateDSI();
        QCOMPARE(c.estado(), E);
        QCOMPARE(c.textos(), VAZIO);
        c.preenche(DSI1, "1", "2");
        const QHash<QString, QAbstractButton*> botoes{{"SUSP", c.p->chk_Suspensao_DSI_TabPE},
                                                      {"NAO", c.p->optAnterior1997_tabProdutoEstrangeiro_DSI},
                                                      {"SIM", c.p->optPosterior1997_tabProdutoEstrangeiro_DSI},
                                                      {"LIMPA", c.p->cmdLimpar_tabProdutoEstrangeiro}};
        c.p->cmdLimpar_tabProdutoEstrangeiro->setEnabled(true);
        for (const QString& k : cliques) {
            if (k == "NAO")
                teste::Digita(c.p->txtNumDSI_PE, DSI1);
            if (k == "SIM")
                teste::Digita(c.p->txtAnoDSI_PE, QStringLiteral("96"));
            if (k == "SUSP" || k == "LIMPA")
                c.clicaCaixa(botoes[k]);
            else
                c.clica(botoes[k]);
            if (c.p->txtMoedaDSI_PE[1]->isEnabled())
                teste::Digita(c.p->txtMoedaDSI_PE[1], QStringLiteral("978"));
        }
        QCOMPARE(c.estado(), estado);
        const QStringList t = c.textos();
        // The form not shown holds nothing; enabling starts from empty pairs.
        if (estado.startsWith(QLatin1Char('S')))
            QCOMPARE(t.mid(1, 3), QStringList(3, QString()));
        else
            QCOMPARE(t.at(0), QString());
        QCOMPARE(t.at(8), estado == ES ? QStringLiteral("978") : QString());
        if (cliques.contains("LIMPA"))
            QCOMPARE(t, VAZIO);
        const QPalette sistema = QApplication::palette();
        QCOMPARE(c.p->mskVlUnitMedidaDSI_PE[2]->palette().color(QPalette::Base),
                 sistema.color(QPalette::Active, estado == ES ? QPalette::Base : QPalette::Button));
        QCOMPARE(c.p->cmdAssistenteMoeda[4]->isEnabled(), estado == ES);
    }

    // The fields' own rules where they differ from the defaults: the message of each typed
    // value (typing and leaving with Tab), the text it leaves, and the pages its failure
    // brings back when the user was on "Produto".
    void regrasDosCampos_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem"); // empty: none
        QTest::addColumn<bool>("aoSair");     // the message comes when the field is left
        QTest::addColumn<QString>("fica");
        const QString zero = QStringLiteral("Este campo não pode ser igual a zero.");
        // Ten zeros fail when typed, and carry a right check digit when left.
        QTest::newRow("número de zeros") << "txtNumDSI_PE" << "0000000000" << "Número da DSI inválido." << false
                                         << "0000000000";
        QTest::newRow("número incompleto") << "txtNumDSI_PE" << "091234" << "" << false << "091234";
        QTest::newRow("ano zero") << "txtAnoDSI_PE" << "00" << "" << false << "00";
        QTest::newRow("ano curto") << "txtAnoDSI_PE" << "7" << "Campo inválido." << true << "7";
        QTest::newRow("órgão zero") << "txtOrgaoDSI_PE" << "0" << "O campo orgão não pode ser igual a zero." << true << "0";
        QTest::newRow("órgão curto") << "txtOrgaoDSI_PE" << "123" << "Campo inválido." << true << "123";
        QTest::newRow("seqüencial zero") << "txtSequencialDSI_PE" << "000000"
                                         << "O campo seqüencial não pode ser igual a zeros." << true << "000000";
        QTest::newRow("seqüencial curto") << "txtSequencialDSI_PE" << "12345" << "Informe número de 6 dígitos." << true
                                          << "12345";
        QTest::newRow("bem zero") << "txtNumBemDSI_PE" << "0" << "O número do bem não pode ser zero." << true << "0";
        QTest::newRow("bem completado") << "txtNumBemDSI_PE" << "12" << "" << false << "012";
        QTest::newRow("quantidade zero") << "mskQtUnidMedComDSI_PE" << "0" << zero << true << "0";
    }
    void regrasDosCampos()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(bool, aoSair);
        QFETCH(QString, fica);
        DSI c;
        c.ateDSI();
        if (campo.contains("Ano") || campo.contains("Orgao") || campo.contains("Sequencial"))
            c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DSI);
        auto* f = c.p->findChild<plat::CampoTexto*>(campo);
        c.mensagens.limpa();
        teste::Digita(f, digitado);
        QCOMPARE(c.mensagens.quantidade(), mensagem.isEmpty() || aoSair ? 0 : 1);
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().titulo, mensagem.isEmpty() ? QString() : TITULO_SISTEMA);
        auto* m = qobject_cast<plat::CampoMascarado*>(f);
        QCOMPARE(m && !m->mascara().isEmpty() ? m->digitos() : f->texto(), fica);
        // A failure on leaving holds the user on the field, its sub-page shown with the kind.
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), aoSair ? PaginaPE::SUBPAGINA_DOCUMENTO : PaginaPE::SUBPAGINA_PRODUTO);
        if (aoSair) {
            QCOMPARE(c.foco(), f);
            QVERIFY(c.p->optDSI_tabProdutoEstrangeiro->isChecked());
        }
    }

    // The parts of an older number select their text on entry.
    void partesSelecionadas()
    {
        DSI c;
        c.ateDSI();
        c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DSI);
        for (auto [campo, texto] : {std::pair{c.p->txtAnoDSI_PE, "96"}, std::pair{c.p->txtOrgaoDSI_PE, "1234567"},
                                    std::pair{c.p->txtSequencialDSI_PE, "123456"}}) {
            campo->defineTexto(QLatin1String(texto));
            campo->setCursorPosition(0);
            campo->setFocus(Qt::MouseFocusReason);
            QCOMPARE(campo->selectedText(), QLatin1String(texto));
        }
    }

    // Nine integers and four decimals: a digit typed into the integer part is taken back at
    // once (the DI's quantity keeps it until it is left).
    void quantidadeCheia()
    {
        DSI c;
        c.ateDSI();
        plat::CampoMascarado* q = c.p->mskQtUnidMedComDSI_PE;
        teste::Digita(q, QStringLiteral("1234567891234"));
        QCOMPARE(q->texto(), QStringLiteral("123456789,1234"));
        QTest::keyClick(q, Qt::Key_Home);
        QTest::keyClick(q, Qt::Key_5);
        QCoreApplication::processEvents();
        QCOMPARE(q->texto(), QStringLiteral("123456789,1234"));
        c.mensagens.limpa();
        QTest::keyClick(q, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // A unit value of zero brings the PE page forward but leaves the inner tab alone.
    void valorZero()
    {
        DSI c;
        c.ateDSI();
        c.clicaCaixa(c.p->chk_Suspensao_DSI_TabPE);
        teste::Digita(c.p->mskVlUnitMedidaDSI_PE[2], QStringLiteral("0"));
        c.mensagens.limpa();
        QTest::keyClick(c.p->mskVlUnitMedidaDSI_PE[2], Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList{"Este campo não pode ser igual a zero."});
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPE::PAGINA);
        QCOMPARE(c.foco(), c.p->mskVlUnitMedidaDSI_PE[2]);
    }

    // The check, step by step: message, focus; nothing written and nothing typed lost.
    void valida_data()
    {
        QTest::addColumn<QStringList>("caso"); // field:text, in order
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString partes = QStringLiteral("Os campos ano, órgão e seqüencial devem ser preenchidos.");
        const QString moeda = QStringLiteral("O campo moeda não pode ser nulo.");
        const QString valor = QStringLiteral("O campo valor unitário não pode ser nulo.");
        QTest::newRow("número vazio") << QStringList{"numero:"} << "O campo número da DSI deve ser preenchido."
                                      << "txtNumDSI_PE";
        QTest::newRow("número zero e curto") << QStringList{"numero:00000"} << "DSI não pode ser igual a zeros."
                                             << "txtNumDSI_PE";
        QTest::newRow("nove dígitos") << QStringList{"numero:091234567"} << "DSI incorreta" << "txtNumDSI_PE";
        QTest::newRow("ano vazio") << QStringList{"antiga:|1234567|123456"} << partes << "txtAnoDSI_PE";
        QTest::newRow("órgão vazio") << QStringList{"antiga:96||123456"} << partes << "txtAnoDSI_PE";
        QTest::newRow("seqüencial vazio") << QStringList{"antiga:96|1234567|"} << partes << "txtAnoDSI_PE";
        QTest::newRow("bem em branco") << QStringList{"bem:   "} << "Este campo não pode ser nulo." << "txtNumBemDSI_PE";
        QTest::newRow("bem antes da quantidade")
            << QStringList{"bem:", "qt:"} << "Este campo não pode ser nulo." << "txtNumBemDSI_PE";
        QTest::newRow("quantidade") << QStringList{"qt:"} << "Este campo não pode ser nulo" << "mskQtUnidMedComDSI_PE";
        QTest::newRow("moeda do produto") << QStringList{"susp:", "moeda0:"} << moeda << "txtMoedaDSI_PE";
        QTest::newRow("moeda de dois dígitos")
            << QStringList{"susp:", "moeda0:22"} << "Código de Moeda não encontrado!" << "txtMoedaDSI_PE";
        QTest::newRow("valor do produto vazio") << QStringList{"susp:", "valor0:"} << valor << "mskVlUnitMedidaDSI_PE";
        QTest::newRow("valor do produto zero") << QStringList{"susp:", "valor0:0,00"} << valor << "mskVlUnitMedidaDSI_PE";
        QTest::newRow("frete sem valor") << QStringList{"susp:", "moeda1:978"} << valor << "mskVlUnitMedidaDSI_PE";
        QTest::newRow("frete sem moeda") << QStringList{"susp:", "valor1:12,5"} << moeda << "txtMoedaDSI_PE";
        QTest::newRow("seguro desconhecido") << QStringList{"susp:", "moeda2:999"} << "Código de Moeda não encontrado!"
                                             << "txtMoedaDSI_PE";
    }
    void valida()
    {
        QFETCH(QStringList, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        DSI c;
        c.ateDSI();
        c.preenche(DSI1);
        if (caso.first() == QLatin1String("susp:"))
            c.suspensao();
        // Away from the fields, so that none of them is left with a value written below.
        c.p->cmdIncluir_tabProdutoEstrangeiro->setFocus(Qt::TabFocusReason);
        for (const QString& passo : caso) {
            const QString campo = passo.section(QLatin1Char(':'), 0, 0);
            const QString valor = passo.section(QLatin1Char(':'), 1);
            if (campo == "numero")
                c.p->txtNumDSI_PE->defineTexto(valor);
            if (campo == "antiga") {
                c.clica(c.p->optAnterior1997_tabProdutoEstrangeiro_DSI);
                c.p->txtAnoDSI_PE->defineTexto(valor.section('|', 0, 0));
                c.p->txtOrgaoDSI_PE->defineTexto(valor.section('|', 1, 1));
                c.p->txtSequencialDSI_PE->defineTexto(valor.section('|', 2, 2));
            }
            if (campo == "bem")
                c.p->txtNumBemDSI_PE->defineTexto(valor);
            if (campo == "qt")
                c.p->mskQtUnidMedComDSI_PE->defineTexto(valor);
            if (campo.startsWith("moeda"))
                c.p->txtMoedaDSI_PE[campo.right(1).toInt()]->defineTexto(valor);
            if (campo.startsWith("valor"))
                c.p->mskVlUnitMedidaDSI_PE[campo.right(1).toInt()]->defineTexto(valor);
        }
        const QString estado = c.estado();
        QStringList textos = c.textos();
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(c.foco()->objectName(), foco);
        QVERIFY(c.linhas().isEmpty());
        QVERIFY(!vHouveAlteracao);
        // Only an empty freight or insurance gets its "0" on the way.
        for (int i : {1, 2})
            if (textos.at(6 + 2 * i).isEmpty() && textos.at(7 + 2 * i).isEmpty() && c.textos().at(7 + 2 * i) == "0")
                textos[7 + 2 * i] = QStringLiteral("0");
        QCOMPARE(c.textos(), textos);
        QCOMPARE(c.estado(), estado);
        if (foco == QLatin1String("txtMoedaDSI_PE") && mensagem.startsWith("Código"))
            QCOMPARE(qobject_cast<plat::CampoTexto*>(c.foco())->selectedText(),
                     qobject_cast<plat::CampoTexto*>(c.foco())->texto());
    }

    // The bem's message alone brings the PE page's documents sub-page back.
    void paginasDoBem()
    {
        DSI c;
        c.ateDSI();
        c.preenche(DSI1, "", "");
        c.p->tabProdutoEstrangeiro->setTab(PaginaPE::SUBPAGINA_PRODUTO);
        c.mensagens.limpa();
        QVERIFY(!c.p->ValidaDadosPE_DSI());
        QCOMPARE(c.mensagens.textos(), QStringList{"Este campo não pode ser nulo."});
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QCOMPARE(c.foco(), c.p->txtNumBemDSI_PE);

        c.p->txtNumBemDSI_PE->defineTexto(QStringLiteral("001"));
        c.p->tabProdutoEstrangeiro->setTab(PaginaPE::SUBPAGINA_PRODUTO);
        c.mensagens.limpa();
        QVERIFY(!c.p->ValidaDadosPE_DSI());
        QCOMPARE(c.mensagens.textos(), QStringList{"Este campo não pode ser nulo"});
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_PRODUTO);
    }

    // Under the suspension, freight and insurance are optional: an empty pair gets the value
    // "0" without currency, a freight of 0 without currency stays as written.
    void suspensaoSemFreteESeguro()
    {
        DSI c;
        c.ateDSI();
        c.preenche(DSI1);
        c.suspensao();
        c.p->cmdIncluir_tabProdutoEstrangeiro->setFocus(Qt::TabFocusReason);
        c.p->mskVlUnitMedidaDSI_PE[1]->defineTexto(QStringLiteral("0,0"));
        c.mensagens.limpa();
        QVERIFY(c.p->ValidaDadosPE_DSI());
        QCOMPARE(c.textos().mid(6), (QStringList{"220", "10", "", "0,0", "", "0"}));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhas(), QStringList{c.linha(c.amazonia, DSI1 + "||001|3,00000|S|220|10,0000000||0,0000000||0,0000000")});
    }

    // The rows written, in their stored forms, in both forms, with and without the suspension;
    // the duplicate rule per destination, on the number as its form gives it, and the bem.
    void inclusoes()
    {
        DSI c;
        c.ateDSI();
        c.preenche(DSI1, "1", "3");
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QStringList esperadas{c.linha(c.amazonia, DSI1 + "||001|3,00000|N||||||")};
        QCOMPARE(c.linhas(), esperadas);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.janela->idDSIPE, c.ids().at(0));
        QCOMPARE(c.grade()->rows(), 2);
        // The entry ends cleared, the three buttons disabled; the row load moved no focus.
        QCOMPARE(c.foco(), c.p->cmdIncluir_tabProdutoEstrangeiro);
        QCOMPARE(c.textos(), VAZIO);
        QCOMPARE(c.estado(), E);
        QVERIFY(!c.p->cmdAlterar_tabProdutoEstrangeiro->isEnabled());

        c.preenche(DSI2, "12", "1234,5");
        c.suspensao(QStringLiteral("978"), QStringLiteral("1,25"));
        teste::Digita(c.p->txtMoedaDSI_PE[1], QStringLiteral("220"));
        teste::Digita(c.p->mskVlUnitMedidaDSI_PE[1], QStringLiteral("2"));
        teste::Digita(c.p->txtMoedaDSI_PE[2], QStringLiteral("978"));
        teste::Digita(c.p->mskVlUnitMedidaDSI_PE[2], QStringLiteral("0,1234567"));
        c.inclui();
        esperadas << c.linha(c.amazonia, DSI2 + "||012|1234,50000|S|978|1,2500000|220|2,0000000|978|0,1234567");
        QCOMPARE(c.linhas(), esperadas);
        // The grid's first DSI is loaded after the include.
        QCOMPARE(c.janela->idDSIPE, c.ids().at(0));

        c.preenche(ANTIGA, "1", "0,5");
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        esperadas << c.linha(c.amazonia, "|" + ANTIGA + "|001|0,50000|N||||||");
        QCOMPARE(c.linhas(), esperadas);

        // Duplicates of each form: the message names the form, nothing is written and the
        // entry stays as typed.
        struct Caso {
            QString numero;
            QString mensagem;
            QWidget* foco;
        };
        for (const Caso& d : {Caso{DSI1, REPETIDA_ELETRONICA, c.p->txtNumDSI_PE},
                              Caso{ANTIGA, REPETIDA_ANTIGA, c.p->txtAnoDSI_PE}}) {
            c.p->LimpaCamposPE_DSI();
            c.preenche(d.numero, "1", "7");
            const QStringList textos = c.textos();
            const QString estado = c.estado();
            c.mensagens.limpa();
            c.inclui();
            QCOMPARE(c.mensagens.textos(), QStringList{d.mensagem});
            QCOMPARE(c.foco(), d.foco);
            QCOMPARE(c.linhas(), esperadas);
            QCOMPARE(c.textos(), textos);
            QCOMPARE(c.estado(), estado);
        }

        // Accepted: the same number with another bem; the same pair for another destination.
        c.p->LimpaCamposPE_DSI();
        c.preenche(DSI1, "2", "1");
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        esperadas << c.linha(c.amazonia, DSI1 + "||002|1,00000|N||||||");
        // Another destination keeps the kind and reloads its grid.
        teste::Escolhe(c.p->cboLocalDestinoProduto, DEMAIS);
        QVERIFY(c.p->optDSI_tabProdutoEstrangeiro->isChecked());
        QCOMPARE(c.grade()->rows(), 1);
        for (const QString& numero : {DSI1, ANTIGA}) {
            c.preenche(numero, "1", "1");
            c.inclui();
        }
        QCOMPARE(c.mensagens.textos(), QStringList());
        esperadas << c.linha(c.demais, DSI1 + "||001|1,00000|N||||||") << c.linha(c.demais, "|" + ANTIGA + "|001|1,00000|N||||||");
        QCOMPARE(c.linhas(), esperadas);
        QCOMPARE(c.grade()->rows(), 3);
    }

    // The grid: the stored texts unformatted in 18 columns, rows in key order; the row click
    // in each form, the suspension read trimmed, a blank value keeping the field's content.
    void grade()
    {
        DSI c;
        auto insere = [&c](const teste::Campos& campos) {
            return teste::Insere("ITEM_DSI_PE_MEN", teste::Campos{{"ID_DEST_PRODUTO", c.amazonia}} + campos);
        };
        const qint64 k1 = insere({{"NR_DSI", DSI1}, {"NR_DSI_ANTIGA", ""}, {"NR_BEM", "001"},
                                  {"QT_PROD_UNID_PROD", "3,00000"}, {"IND_SUSP_PIS_COFINS", "S"},
                                  {"CD_MOEDA_NEG", "220"}, {"VL_PROD_UNID_PROD", "10,0000000"},
                                  {"CD_MOEDA_FRETE", "978"}, {"VL_FRETE_UNID_INT", "2,0000000"},
                                  {"CD_MOEDA_SEGURO", ""}, {"VL_SEGURO_UNID_INT", "0,0000000"}});
        const qint64 k2 = insere({{"NR_DSI", DSI2}, {"NR_DSI_ANTIGA", "9912"}, {"NR_BEM", "002"},
                                  {"QT_PROD_UNID_PROD", "1,50000"}, {"IND_SUSP_PIS_COFINS", " S "},
                                  {"CD_MOEDA_NEG", "978"}, {"VL_PROD_UNID_PROD", ""},
                                  {"CD_MOEDA_FRETE", ""}, {"VL_FRETE_UNID_INT", " "},
                                  {"CD_MOEDA_SEGURO", ""}, {"VL_SEGURO_UNID_INT", "5,0000000"}});
        const qint64 k3 = insere({{"NR_DSI", " "}, {"NR_DSI_ANTIGA", ANTIGA}, {"NR_BEM", "003"},
                                  {"QT_PROD_UNID_PROD", "2,00000"}, {"IND_SUSP_PIS_COFINS", "N"}});
        c.ateDSI();
        plat::Grade* g = c.grade();
        QCOMPARE(g->cols(), 18);
        QCOMPARE(teste::LinhaDaGrade(g, 0).mid(2, 6),
                 (QStringList{"Código do produto", "Local de destino", "Nº DSI", "Nº DSI Antiga", "Nº do Bem", "Quantidade"}));
        const QString item = teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT FROM DESTINO_ITEM_VUT_MEN WHERE ID_DEST_PRODUTO = ") +
                                             QString::number(c.amazonia))
                                 .value(0);
        QCOMPARE(teste::LinhaDaGrade(g, 1),
                 (QStringList{"", QString::number(k1), "P2", AMAZONIA, DSI1, "", "001", "3,00000", QString::number(c.amazonia),
                              item, "", "220", "10,0000000", "978", "2,0000000", "", "0,0000000", "S"}));
        QCOMPARE(g->textMatrix(2, 1), QString::number(k2));
        QCOMPARE(g->textMatrix(3, 1), QString::number(k3));
        // The reload loaded row 1, moved no focus and disabled the buttons again.
        QCOMPARE(c.janela->idDSIPE, QString::number(k1));
        QCOMPARE(c.foco(), c.p->optDSI_tabProdutoEstrangeiro);
        QVERIFY(!c.botoesAbertos());
        QCOMPARE(c.estado(), ES);

        const QStringList k1Textos{DSI1, "", "", "", "001", "3,00000", "220", "10,0000000", "978", "2,0000000", "", "0,0000000"};
        teste::ClicaLinha(g, 1);
        QVERIFY(c.botoesAbertos());
        QCOMPARE(c.textos(), k1Textos);
        QCOMPARE(c.janela->idDestinoPEDoc, QString::number(c.amazonia));
        QCOMPARE(c.janela->iditemPEDoc, item);

        // The box stays ticked, so the blank values leave what the first row wrote.
        teste::ClicaLinha(g, 2);
        QCOMPARE(c.janela->idDSIPE, QString::number(k2));
        QCOMPARE(c.estado(), ES);
        QCOMPARE(c.textos(), (QStringList{DSI2, "", "", "", "002", "1,50000", "978", "10,0000000", "", "2,0000000", "",
                                          "5,0000000"}));

        // The older form: "Não" unticks the box, which greys and empties the pairs.
        teste::ClicaLinha(g, 3);
        QCOMPARE(c.estado(), A);
        QCOMPARE(c.textos(), (QStringList{"", "96", "1234567", "123456", "003", "2,00000", "", "", "", "", "", ""}));

        // " S " ticks the box again, whose rule empties the pairs before the cells are written.
        teste::ClicaLinha(g, 2);
        QCOMPARE(c.estado(), ES);
        QCOMPARE(c.textos(), (QStringList{DSI2, "", "", "", "002", "1,50000", "978", "", "", "", "", "5,0000000"}));
        QCOMPARE(c.mensagens.textos(), QStringList());

        // While the clearing flag is set a click changes nothing.
        c.p->LimpaCamposPE_DSI();
        c.janela->idDSIPE = QStringLiteral("77");
        c.p->cmdAlterar_tabProdutoEstrangeiro->setEnabled(false);
        c.janela->vControleLimpar = true;
        teste::ClicaLinha(g, 1);
        c.janela->vControleLimpar = false;
        QCOMPARE(c.textos(), VAZIO);
        QCOMPARE(c.janela->idDSIPE, QStringLiteral("77"));
        QVERIFY(!c.p->cmdAlterar_tabProdutoEstrangeiro->isEnabled());
    }

    // An older number stored short of its fifteen characters fills the parts as far as it goes.
    void numeroAntigoCurto()
    {
        DSI c;
        teste::Insere("ITEM_DSI_PE_MEN", {{"ID_DEST_PRODUTO", c.amazonia}, {"NR_DSI", ""}, {"NR_DSI_ANTIGA", "961234"},
                                          {"NR_BEM", "001"}, {"QT_PROD_UNID_PROD", "1,00000"},
                                          {"IND_SUSP_PIS_COFINS", "N"}});
        c.ateDSI();
        QCOMPARE(c.textos().mid(0, 4), (QStringList{"", "96", "1234", ""}));
        QCOMPARE(c.estado(), A);
    }

    // Limpar empties the entry and reloads the grid without loading its first row.
    void limparMantemChaves()
    {
        DSI c;
        c.ateDSI();
        c.preenche(DSI1);
        c.inclui();
        c.preenche(DSI2);
        c.inclui();
        teste::ClicaLinha(c.grade(), 2);
        const QString id = c.janela->idDSIPE;
        QCOMPARE(id, c.ids().at(1));
        c.clica(c.p->cmdLimpar_tabProdutoEstrangeiro);
        QCOMPARE(c.textos(), VAZIO);
        QCOMPARE(c.grade()->rows(), 3);
        QCOMPARE(c.janela->idDSIPE, id);
        QVERIFY(!c.botoesAbertos());
        QVERIFY(!c.janela->vControleLimpar);
    }

    // Alter: of the quantity only (the row is no duplicate of itself), into another row's
    // number and bem ("DSI já incluída.", nothing written, the entry as typed), from one form
    // to the other.
    void alteracoes()
    {
        DSI c;
        c.ateDSI();
        c.preenche(DSI1, "1");
        c.inclui();
        c.preenche(DSI1, "2");
        c.inclui();
        c.preenche(ANTIGA, "1");
        c.inclui();
        plat::Grade* g = c.grade();

        teste::ClicaLinha(g, 1);
        teste::Digita(c.p->mskQtUnidMedComDSI_PE, QStringLiteral("7"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhas().at(0), c.linha(c.amazonia, DSI1 + "||001|7,00000|N||||||"));
        QCOMPARE(c.foco(), c.p->optPosterior1997_tabProdutoEstrangeiro_DSI);
        QVERIFY(!c.botoesAbertos());
        QCOMPARE(c.textos(), VAZIO);
        QCOMPARE(c.janela->idDSIPE, c.ids().at(0));

        // The unchanged key of an older DSI.
        teste::ClicaLinha(g, 3);
        teste::Digita(c.p->mskQtUnidMedComDSI_PE, QStringLiteral("8"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhas().at(2), c.linha(c.amazonia, "|" + ANTIGA + "|001|8,00000|N||||||"));

        for (int linha : {1, 3}) {
            teste::ClicaLinha(g, 2);
            if (linha == 3)
                c.antiga(ANTIGA.left(2), ANTIGA.mid(2, 7), ANTIGA.mid(9));
            teste::Digita(c.p->txtNumBemDSI_PE, QStringLiteral("001"));
            const QStringList textos = c.textos();
            c.mensagens.limpa();
            c.altera();
            QCOMPARE(c.mensagens.textos(), QStringList{"DSI já incluída."});
            QCOMPARE(c.foco(), linha == 1 ? static_cast<QWidget*>(c.p->txtNumDSI_PE) : c.p->txtAnoDSI_PE);
            QCOMPARE(c.linhas().at(1), c.linha(c.amazonia, DSI1 + "||002|3,00000|N||||||"));
            QCOMPARE(c.textos(), textos);
        }

        // The second DSI becomes an older one under its own bem, with the suspension gone.
        c.mensagens.limpa();
        teste::ClicaLinha(g, 2);
        c.suspensao();
        c.altera();
        QCOMPARE(c.linhas().at(1), c.linha(c.amazonia, DSI1 + "||002|3,00000|S|220|10,0000000||0,0000000||0,0000000"));
        teste::ClicaLinha(g, 2);
        c.antiga(QStringLiteral("97"), QStringLiteral("7654321"), QStringLiteral("654321"));
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linhas().at(1), c.linha(c.amazonia, "|977654321654321|002|3,00000|N||||||"));
        teste::ClicaLinha(g, 2);
        QCOMPARE(c.estado(), A);
        QCOMPARE(c.textos().mid(0, 5), (QStringList{"", "97", "7654321", "654321", "002"}));
    }

    // Delete: No keeps everything; with DSIs left the first is loaded; the last one while the
    // DI grid shows a row keeps the kind; the last document of all takes the kind away.
    void exclusoes()
    {
        DSI c;
        teste::Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", c.amazonia}, {"NR_DI", Numero(QStringLiteral("071234567"), "DI")},
                                         {"NR_ADICAO_DI", "001"}, {"NR_ITEM_ADICAO", "01"},
                                         {"IND_DL_288_67", "N"}, {"IND_OBSOLE_RESIDUO", "N"},
                                         {"IND_SUSP_PIS_COFINS", "N"}, {"QT_PROD_UNID_PROD", "1,00000"}});
        c.ateDSI();
        c.preenche(DSI1);
        c.inclui();
        c.preenche(DSI2);
        c.inclui();
        plat::Grade* g = c.grade();

        c.mensagens.limpa();
        teste::ClicaLinha(g, 2);
        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.ids().size(), 2);
        QCOMPARE(c.p->txtNumDSI_PE->digitos(), DSI2);

        const QString primeiro = c.ids().at(0);
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(c.ids(), QStringList{primeiro});
        QCOMPARE(c.p->txtNumDSI_PE->digitos(), DSI1);
        QCOMPARE(c.janela->idDSIPE, primeiro);
        QVERIFY(!c.botoesAbertos());
        QVERIFY(c.p->optDSI_tabProdutoEstrangeiro->isChecked());

        // The DI grid still shows its row from when DI was chosen: the DSI kind stays.
        c.clica(c.p->optDI_tabProdutoEstrangeiro);
        QCOMPARE(c.p->grdConsultaDI_tabProdutoEstrangeiro->rows(), 2);
        c.clica(c.p->optDSI_tabProdutoEstrangeiro);
        teste::Executa(QStringLiteral("DELETE FROM ITEM_DI_PE_MEN"));
        teste::ClicaLinha(g, 1);
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QVERIFY(c.ids().isEmpty());
        QCOMPARE(g->rows(), 1);
        QVERIFY(c.p->optDSI_tabProdutoEstrangeiro->isChecked());
        QVERIFY(!c.p->fraDSI_tabProdutoEstrangeiro->isHidden());
        QCOMPARE(c.janela->idDSIPE, primeiro);
        QCOMPARE(c.textos(), VAZIO);

        // Back with DI: its reload finds nothing now; the last DSI of all then ends the kind.
        c.clica(c.p->optDI_tabProdutoEstrangeiro);
        c.clica(c.p->optDSI_tabProdutoEstrangeiro);
        c.preenche(DSI1);
        c.inclui();
        teste::ClicaLinha(g, 1);
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QVERIFY(c.ids().isEmpty());
        QVERIFY(!c.p->optDSI_tabProdutoEstrangeiro->isChecked());
        QVERIFY(c.p->fraDSI_tabProdutoEstrangeiro->isHidden());
        QVERIFY(c.p->fraConsultaDSI_tabProdutoEstrangeiro->isHidden());
        for (QWidget* b : std::initializer_list<QWidget*>{c.p->cmdIncluir_tabProdutoEstrangeiro,
                                                          c.p->cmdAlterar_tabProdutoEstrangeiro,
                                                          c.p->cmdExcluir_tabProdutoEstrangeiro,
                                                          c.p->cmdLimpar_tabProdutoEstrangeiro})
            QVERIFY(b->isHidden());
    }

    // Delete with no DSI chosen since the window opened.
    void excluiSemEscolha()
    {
        DSI c;
        c.ateDSI();
        c.p->cmdExcluir_tabProdutoEstrangeiro->setEnabled(true);
        c.mensagens.limpa();
        c.clica(c.p->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(c.mensagens.textos(), QStringList{"Inclua um documento ou selecione no grid"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
    }

    // A product code with an apostrophe lists its DSIs.
    void codigoComApostrofo()
    {
        DSI c;
        c.ateDSI(QStringLiteral("O'1"));
        c.preenche(DSI1);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.grade()->rows(), 2);
        QCOMPARE(c.grade()->textMatrix(1, 2), QStringLiteral("O'1"));
    }

    // A zero bem left by a click on "Produto": one message, everything kept, the focus back.
    void bemZeroVolta()
    {
        DSI c;
        c.ateDSI();
        c.preenche(DSI1, "1", "2");
        c.suspensao();
        teste::Digita(c.p->txtNumBemDSI_PE, QStringLiteral("0"));
        const QStringList textos = c.textos();
        c.mensagens.limpa();
        teste::ClicaAba(c.p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        QCOMPARE(c.mensagens.textos(), QStringList{"O número do bem não pode ser zero."});
        QCOMPARE(c.p->tabProdutoEstrangeiro->tab(), PaginaPE::SUBPAGINA_DOCUMENTO);
        QVERIFY(c.p->optDSI_tabProdutoEstrangeiro->isChecked());
        QCOMPARE(c.p->cboDocProdutoPE->texto(), QStringLiteral("P2"));
        QCOMPARE(c.p->cboLocalDestinoProduto->texto(), AMAZONIA);
        QCOMPARE(c.textos(), textos);
        QCOMPARE(c.estado(), ES);
        QCOMPARE(c.foco(), c.p->txtNumBemDSI_PE);
    }

    // The three currency buttons through their keys, each in its frame and greyed with it.
    void botoesMoeda()
    {
        DSI c;
        c.ateDSI();
        for (int i = 0; i < 3; ++i)
            QVERIFY(!c.p->cmdAssistenteMoeda[3 + i]->isEnabled());
        c.clicaCaixa(c.p->chk_Suspensao_DSI_TabPE);
        const char* chaves[] = {"produtoPEMensalDSIProd", "produtoPEMensalDSIFI", "produtoPEMensalDSISI"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(c.p->cmdAssistenteMoeda[3 + i]->parentWidget(), c.p->txtMoedaDSI_PE[i]->parentWidget());
            teste::QuandoModalAbrir([](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
            c.clica(c.p->cmdAssistenteMoeda[3 + i]);
            QCOMPARE(vOrigemMoeda, QString::fromLatin1(chaves[i]));
            QVERIFY(!c.p->txtMoedaDSI_PE[i]->texto().isEmpty());
        }
    }

    void retrato()
    {
        DSI c;
        c.ateDSI();
        c.janela->resize(c.janela->sizeHint().expandedTo(QSize(900, 700)));
        c.preenche(DSI1);
        c.suspensao();
        c.inclui();
        teste::ClicaLinha(c.grade(), 1);
        teste::Captura(c.janela);
        QVERIFY(c.p->fraDSI_tabProdutoEstrangeiro->isVisible());
    }
};

QTEST_MAIN(TesteDocumentosDSI)
#include "tst_documentosdsi.moc"
