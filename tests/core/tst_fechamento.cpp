// Closing a declaration window by every way out, both windows, driven as a clerk drives them:
// the insumo's total typed on the PI sem PPB documents sub-page and not left, general data
// changed before, refused general data in place, a request to quit arriving while the clerk
// answers. What the database holds is read through a connection of its own (committed data)
// or through the window's own (its open transaction).
#include "ApoioTeste.h"
#include "CenarioDocumentosInsumoIndividual.h"
#include "DialogoModal.h"
#include "DocumentosInsumoTeste.h"
#include "AmbienteIndividual.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/DadosGeraisMensal.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vut;

namespace {

const QString PERGUNTA = QStringLiteral("Deseja salvar a VUT?");
const QString CNPJ = QStringLiteral("11222333000181");
const QString CNPJ_DIGITO_ERRADO = QStringLiteral("11222333000100");

// The ways a declaration window is closed.
enum class Saida { CaixaDeFechar, Fechar, Sair, FechaPrincipal, PedidoDeSaida, GravarBackup };

// The program asked to quit from its running main loop, as a session's end asks it; the loop
// ends by that request or, when the request ended nothing, right after it.
void PedeSaida()
{
    QTimer sentinela;
    sentinela.setSingleShot(true);
    QObject::connect(&sentinela, &QTimer::timeout, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    sentinela.start(0);
    QCoreApplication::exec();
}

// Counts the requests to quit that reach the program's own handling (which closes the windows
// and, when all closed, ends the main loop): one held back by the program never gets here.
class VigiaSaida : public QObject {
public:
    VigiaSaida() { qApp->installEventFilter(this); }
    ~VigiaSaida() override { qApp->removeEventFilter(this); }
    int atendidas = 0;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Quit && alvo == qApp)
            ++atendidas;
        return false;
    }
};

// The close button in the title bar of the window's frame, clicked: where the frame's style puts
// it, with the title bar laid out as the frame lays it out.
void ClicaCaixaDeFechar(QMdiSubWindow* moldura)
{
    QStyleOptionTitleBar opcao;
    opcao.initFrom(moldura);
    opcao.state |= QStyle::State_Active;
    opcao.subControls = QStyle::SC_All;
    opcao.titleBarFlags = moldura->windowFlags();
    opcao.titleBarState = int(moldura->windowState());
    const int borda = 4;
    const int altura = moldura->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opcao, moldura) - borda;
    opcao.rect = QRect(borda, borda, moldura->width() - 2 * borda, altura);
    const QRect botao =
        moldura->style()->subControlRect(QStyle::CC_TitleBar, &opcao, QStyle::SC_TitleBarCloseButton, moldura);
    QCOMPARE(moldura->style()->hitTestComplexControl(QStyle::CC_TitleBar, &opcao, botao.center(), moldura),
             QStyle::SC_TitleBarCloseButton);
    // The frame acts on the button the pointer rests on, so the pointer comes there first.
    QMouseEvent chega(QEvent::MouseMove, QPointF(botao.center()), QPointF(moldura->mapToGlobal(botao.center())),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(moldura, &chega);
    QTest::mouseClick(moldura, Qt::LeftButton, {}, botao.center());
}

// A declaration window closed by one of the ways out; false when the program ended instead (a
// database error).
bool Fecha(frmVUTKOR* principal, JanelaDeclaracao* janela, Saida saida)
{
    try {
        switch (saida) {
        case Saida::CaixaDeFechar: ClicaCaixaDeFechar(janela->subJanela()); break;
        case Saida::Fechar: principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger(); break;
        case Saida::Sair: principal->item(QStringLiteral("mnuDeclaracaoSair"))->trigger(); break;
        case Saida::FechaPrincipal: principal->close(); break;
        case Saida::PedidoDeSaida: PedeSaida(); break;
        case Saida::GravarBackup: principal->item(QStringLiteral("mnuFerramentasGravarBackup"))->trigger(); break;
        }
    } catch (const plat::ProgramaEncerrado&) {
        return false;
    }
    return true;
}

// How a fixture leaves its window: a stored declaration whose general data were changed and
// written by a page switch (monthly: the month 02 made 03; individual: the invoice's série AB
// made XY), or a new one numbered by leaving its general data with a product using the insumo
// written in its transaction (as the product and insumo sub-pages write them), both then on the
// PI sem PPB documents sub-page with the insumo chosen; or a new one begun from the menu with
// nothing typed yet.
enum class Modo { Armazenada, Nova, NovaVazia };

// A declaration window of either kind, as its Modo leaves it.
class Declaracao {
public:
    virtual ~Declaracao() = default;

    virtual frmVUTKOR* principal() const = 0;
    virtual teste::Mensagens& mensagens() = 0;
    virtual QString caminhoBanco() const = 0;
    virtual int codigo() const = 0;
    virtual plat::CampoMascarado* total() const = 0;
    virtual QString mensagemZero() const = 0;
    // The total's rows of the declaration, "code|quantity", as committed and as pending.
    virtual QString sqlTotais() const = 0;
    // The general datum the fixture changed, as committed.
    virtual QString sqlDadoGeral() const = 0;
    virtual QString dadoGeralAntes() const = 0;
    virtual QString dadoGeralDepois() const = 0;
    virtual QString insumo() const = 0;
    // The general data as stored: the company, the bank and the datum the fixture changed.
    virtual QString sqlDadosGerais() const = 0;
    // The window's own record of its declaration's identifier.
    virtual QString idDaJanela() const = 0;

    QString id; // the declaration's identifier
    bool nova = false;
    QString numeradorAntes; // the numerator's committed row before the new declaration

    JanelaDeclaracao* janela() const { return qobject_cast<JanelaDeclaracao*>(Formulario(codigo())); }
    QStringList totais() const { return teste::GravadoNoArquivo(caminhoBanco(), sqlTotais(), {id}); }
    QStringList totaisPendentes() const { return pendente(sqlTotais()); }
    QStringList dadoGeral() const { return teste::GravadoNoArquivo(caminhoBanco(), sqlDadoGeral(), {id}); }
    QStringList dadosGerais() const { return teste::GravadoNoArquivo(caminhoBanco(), sqlDadosGerais(), {id}); }
    QStringList dadosGeraisPendentes() const { return pendente(sqlDadosGerais()); }
    // What the window's open transaction holds, each row "col|col".
    QStringList pendente(const QString& sql) const
    {
        QSqlQuery q(cn->db());
        q.prepare(sql);
        q.addBindValue(id);
        q.exec();
        QStringList r;
        while (q.next()) {
            QStringList linha;
            for (int i = 0; i < q.record().count(); ++i)
                linha << q.value(i).toString();
            r << linha.join(QLatin1Char('|'));
        }
        return r;
    }
    QStringList declaracoes() const
    {
        return teste::GravadoNoArquivo(caminhoBanco(), QStringLiteral("SELECT ID_VUT_MICRO FROM VUT WHERE ID_VUT_MICRO = ?"), {id});
    }
    QStringList numerador() const
    {
        return teste::GravadoNoArquivo(caminhoBanco(), QStringLiteral("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR"));
    }

    // Typed into the total, which keeps the focus.
    void digitaTotal(const QString& texto) { teste::Digita(total(), texto); }

    // The window closed by one of the ways out; false when the program ended instead (a
    // database error).
    bool fecha(Saida saida) { return Fecha(principal(), janela(), saida); }
};

class Mensal : public Declaracao {
public:
    explicit Mensal(Modo modo)
        : m_base(0, [](const QString& id) {
            insumoteste::Armazena(id, QStringLiteral("P1"), {{"1", "2,00000"}}, {{insumoteste::DAGUA, "LITRO", "0,50000"}});
        })
    {
        nova = modo != Modo::Armazenada;
        frmVUTmensalNovo* j = m_base.janela;
        if (nova) {
            // The stored declaration closed untouched, then a new one begun from the menu.
            principal()->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
            numeradorAntes = numerador().join(QLatin1Char(';'));
            principal()->item(QStringLiteral("mnuDeclaracaoNovaMensal"))->trigger();
            j = qobject_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
            m_janela = j;
            if (modo == Modo::NovaVazia)
                return;
            teste::Digita(j->mskDadosGerais[1], CNPJ);
            teste::Digita(j->txtDadosGeraisMensal[0], QStringLiteral("03"));
            teste::Digita(j->txtDadosGeraisMensal[1], QStringLiteral("2009"));
            teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPB::PAGINA);
            insumoteste::Armazena(j->idMicro, QStringLiteral("P1"), {{"1", "2,00000"}},
                                  {{insumoteste::DAGUA, "LITRO", "0,50000"}});
        } else {
            teste::Digita(j->txtDadosGeraisMensal[0], QStringLiteral("03"));
            teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPB::PAGINA);
        }
        id = j->idMicro;
        m_janela = j;
        teste::ClicaAba(j->paginaPIsemPPB->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
        teste::Escolhe(j->paginaPIsemPPB->documentos->cboCCIInsumoPIsemPPB, insumoteste::DAGUA);
        m_base.mensagens.limpa();
    }

    frmVUTKOR* principal() const override { return m_base.principal.get(); }
    teste::Mensagens& mensagens() override { return m_base.mensagens; }
    QString caminhoBanco() const override { return m_base.banco.caminhoBanco(); }
    int codigo() const override { return frmCodVUTmensalNovo; }
    plat::CampoMascarado* total() const override { return m_janela->paginaPIsemPPB->mskPIsemPPB[0]; }
    QString mensagemZero() const override { return QStringLiteral("Este campo não pode ser zero."); }
    QString sqlTotais() const override
    {
        return QStringLiteral("SELECT CD_INT_INSUMO, QT_TOT_INS_EST FROM INSUMO_VUT WHERE ID_VUT_MICRO = ?");
    }
    QString sqlDadoGeral() const override
    {
        return QStringLiteral("SELECT DT_REFERENCIA_VUT FROM VUT_MENSAL WHERE ID_VUT_MICRO = ?");
    }
    QString dadoGeralAntes() const override { return QStringLiteral("022009"); }
    QString dadoGeralDepois() const override { return QStringLiteral("032009"); }
    QString insumo() const override { return insumoteste::DAGUA; }
    QString sqlDadosGerais() const override
    {
        return QStringLiteral("SELECT v.NR_CNPJ_INTERNADOR, v.NR_BANCO_ARREC, m.DT_REFERENCIA_VUT FROM VUT v "
                              "JOIN VUT_MENSAL m ON m.ID_VUT_MICRO = v.ID_VUT_MICRO WHERE v.ID_VUT_MICRO = ?");
    }
    QString idDaJanela() const override { return m_janela ? m_janela->idMicro : QString(); }

private:
    teste::MensalAberta m_base;
    teste::EncerramentoCapturado m_encerramento;
    QPointer<frmVUTmensalNovo> m_janela;
};

class Individual : public Declaracao {
public:
    explicit Individual(Modo modo)
    {
        nova = modo != Modo::Armazenada;
        frmVUTindividualNovo* j = nullptr;
        if (nova) {
            m_ambiente = std::make_unique<teste::AmbienteIndividual>();
            numeradorAntes = numerador().join(QLatin1Char(';'));
            j = m_ambiente->nova();
            m_janela = j;
            if (modo == Modo::NovaVazia)
                return;
            teste::AmbienteIndividual::preencheDadosGerais(j);
            teste::ClicaAba(j->tabDeclaracao, 3);
            // A PI sem PPB item with its insumo, as the item and insumo sub-pages write them.
            teste::insumoind::Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, "
                                                     "CD_INT_PROD, IND_MOD_INTERNACAO) VALUES (10, ?, '001', 'AB', '3')"),
                                      {j->idNfs});
            teste::insumoind::Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM) VALUES (10)"));
            teste::insumoind::Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO, "
                                                     "NM_UNID_MED_INSUMO) VALUES (100, 10, 'IB', 'METRO')"));
        } else {
            auto cenario = std::make_unique<teste::insumoind::Cenario>();
            j = cenario->j;
            m_ambiente = std::move(cenario);
            teste::ClicaAba(j->tabDeclaracao, 0);
            teste::Digita(j->txtDadosGeraisIndividual[1], QStringLiteral("XY"));
            teste::ClicaAba(j->tabDeclaracao, 3);
        }
        id = j->idMicro;
        m_janela = j;
        teste::ClicaAba(j->paginaPIsemPPB->tabPIsemPPB, 2);
        teste::Escolhe(j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento, QStringLiteral("001"));
        teste::Escolhe(j->paginaPIsemPPB->cmbCodigoControleInternoInsumo, QStringLiteral("IB"));
        m_ambiente->mensagens.limpa();
    }

    frmVUTKOR* principal() const override { return &m_ambiente->principal; }
    teste::Mensagens& mensagens() override { return m_ambiente->mensagens; }
    QString caminhoBanco() const override { return m_ambiente->banco.caminhoBanco(); }
    int codigo() const override { return frmCodVUTindividualNovo; }
    plat::CampoMascarado* total() const override { return m_janela->paginaPIsemPPB->mskPIsemPPB; }
    QString mensagemZero() const override { return QStringLiteral("Campo deve ser maior que zero."); }
    QString sqlTotais() const override
    {
        return QStringLiteral("SELECT CD_INT_INSUMO, QT_TOT_INS FROM INSUMO_VUT_IND WHERE ID_VUT_MICRO = ?");
    }
    QString sqlDadoGeral() const override
    {
        return QStringLiteral("SELECT NR_SERIE_NF_SAIDA FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?");
    }
    QString dadoGeralAntes() const override { return QStringLiteral("AB"); }
    QString dadoGeralDepois() const override { return QStringLiteral("XY"); }
    QString insumo() const override { return QStringLiteral("IB"); }
    QString sqlDadosGerais() const override
    {
        return QStringLiteral("SELECT v.NR_CNPJ_INTERNADOR, v.NR_BANCO_ARREC, n.NR_SERIE_NF_SAIDA FROM VUT v "
                              "JOIN NOTA_FISCAL_SAIDA n ON n.ID_VUT_MICRO = v.ID_VUT_MICRO WHERE v.ID_VUT_MICRO = ?");
    }
    QString idDaJanela() const override { return m_janela ? m_janela->idMicro : QString(); }

private:
    std::unique_ptr<teste::AmbienteIndividual> m_ambiente;
    QPointer<frmVUTindividualNovo> m_janela;
};

std::unique_ptr<Declaracao> Cria(const QString& tipo, Modo modo = Modo::Armazenada)
{
    if (tipo == QLatin1String("mensal"))
        return std::make_unique<Mensal>(modo);
    return std::make_unique<Individual>(modo);
}

// A stored declaration of either kind as the assistant opens it, page 0 in front, its rows first
// changed by statements taking its identifier as their one parameter: a company 11222333000181,
// the monthly one of 02/2009, the individual one with its invoice of 05/03/2009 to a company.
// The individual's flags are stored "N" unless a statement empties them.
class Armazenada {
public:
    Armazenada(const QString& tipo, const QStringList& ajustes)
    {
        if (tipo == QLatin1String("mensal")) {
            m_mensal = std::make_unique<teste::MensalAberta>(0, [&ajustes](const QString& id) {
                for (const QString& sql : ajustes)
                    ExecutaSQL(cn, Sql(sql, {id}));
            });
            m_codigo = frmCodVUTmensalNovo;
            id = m_mensal->id;
            return;
        }
        m_individual = std::make_unique<teste::AmbienteIndividual>();
        id = teste::insumoind::ID;
        teste::AmbienteIndividual::gravaDeclaracaoComNota(id, teste::insumoind::NFS);
        ExecutaSQL(cn, Sql(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = 'N', IND_RETIFICACAO = 'N', "
                                          "IND_RESTITUICAO = 'N' WHERE ID_VUT_MICRO = ?"),
                           {id}));
        for (const QString& sql : ajustes)
            ExecutaSQL(cn, Sql(sql, {id}));
        vHouveAlteracao = false;
        m_individual->abre(id);
    }

    frmVUTKOR* principal() const { return m_mensal ? m_mensal->principal.get() : &m_individual->principal; }
    teste::Mensagens& mensagens() { return m_mensal ? m_mensal->mensagens : m_individual->mensagens; }
    QString caminhoBanco() const
    {
        return m_mensal ? m_mensal->banco.caminhoBanco() : m_individual->banco.caminhoBanco();
    }
    // The window while it is the program's current one.
    JanelaDeclaracao* janela() const { return qobject_cast<JanelaDeclaracao*>(Formulario(m_codigo)); }
    plat::CampoTexto* campo(const QString& nome) const
    {
        return static_cast<plat::CampoTexto*>(teste::Controle(janela(), nome));
    }
    // The first row of a query on the declaration, as committed, "col|col".
    QString gravado(const QString& sql) const { return teste::GravadoNoArquivo(caminhoBanco(), sql, {id}).value(0); }

    QString id;

private:
    std::unique_ptr<teste::MensalAberta> m_mensal;
    std::unique_ptr<teste::AmbienteIndividual> m_individual;
    teste::EncerramentoCapturado m_encerramento;
    int m_codigo = frmCodVUTindividualNovo;
};

// A field of a stored declaration that its own check refuses: the statement that stores the
// value, the field's control, a query of the stored value and the check's message.
struct Recusado {
    const char* tipo;
    const char* nome;
    const char* ajuste;
    const char* campo;
    const char* consulta;
    const char* mensagem;
    const char* digitado; // the same value as the clerk types it
};

const Recusado RECUSADOS[] = {
    {"mensal", "CNPJ com dígito errado",
     "UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000100' WHERE ID_VUT_MICRO = ?", "mskDadosGerais(1)",
     "SELECT NR_CNPJ_INTERNADOR FROM VUT WHERE ID_VUT_MICRO = ?", "CNPJ inválido.", "11222333000100"},
    {"mensal", "mês 13", "UPDATE VUT_MENSAL SET DT_REFERENCIA_VUT = '132009' WHERE ID_VUT_MICRO = ?",
     "txtDadosGeraisMensal(0)", "SELECT DT_REFERENCIA_VUT FROM VUT_MENSAL WHERE ID_VUT_MICRO = ?",
     "Mês de referência invalido!", "13"},
    {"individual", "CNPJ com dígito errado",
     "UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000100' WHERE ID_VUT_MICRO = ?", "mskDadosGerais(1)",
     "SELECT NR_CNPJ_INTERNADOR FROM VUT WHERE ID_VUT_MICRO = ?", "CNPJ inválido.", "11222333000100"},
    {"individual", "CPF de dígitos iguais",
     "UPDATE NOTA_FISCAL_SAIDA SET CD_TIPO_DESTINAT = '2', NR_DESTINAT = '11111111111' WHERE ID_VUT_MICRO = ?",
     "mskDadosGeraisIndividual(2)", "SELECT NR_DESTINAT FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?",
     "CPF com DV (Dígito de Verificação) inválido. Preencha novamente o campo.", "11111111111"},
    {"individual", "emissão em 31/02",
     "UPDATE NOTA_FISCAL_SAIDA SET DT_EMISS_NF_SAIDA = '31022009' WHERE ID_VUT_MICRO = ?",
     "mskDadosGeraisIndividual(0)", "SELECT DT_EMISS_NF_SAIDA FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?",
     "Data inválida.", "31022009"},
};

// The field given the focus as a clerk gives it, by a click, unless it has it already.
void EntraComClique(plat::CampoTexto* campo)
{
    if (QApplication::focusWidget() != campo)
        QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, campo->height() / 2));
}

// Answers the boxes from a script and, while one named box is up, sends the request to quit
// the program: what a session's end delivers in the middle of the clerk's answer.
class RespostaComSaida {
public:
    RespostaComSaida()
    {
        m_anterior = plat::DefineRespondedor([this](const plat::PedidoMensagem& p) {
            textos << p.texto;
            if (saidaEm.contains(p.texto)) {
                QCoreApplication::quit();
                ++saidasPedidas;
            }
            return respostas.isEmpty() ? teste::PrimeiroBotao(p.botoes) : respostas.takeFirst();
        });
    }
    ~RespostaComSaida() { plat::DefineRespondedor(m_anterior); }

    QStringList textos;
    QStringList saidaEm;
    QList<plat::Resposta> respostas;
    int saidasPedidas = 0;

private:
    plat::Respondedor m_anterior;
};

} // namespace

class TesteFechamento : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // Every way out, both windows, with the insumo's total typed and not left: its leave step
    // runs first, inside the transaction, so No takes it back with everything else and Yes
    // stores it; nothing is written, and nothing shown, after the answer. A new declaration
    // discarded leaves no trace. A zero is refused by the field before any question, and the
    // window stays with the focus on the field.
    void totalDigitadoNaoDeixado_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("saida");
        QTest::addColumn<QString>("caso");
        const std::pair<const char*, Saida> saidas[] = {
            {"caixa de fechar", Saida::CaixaDeFechar}, {"Fechar", Saida::Fechar},
            {"Sair", Saida::Sair},                     {"fecha a principal", Saida::FechaPrincipal},
            {"pedido de saída", Saida::PedidoDeSaida}, {"Gravar Backup", Saida::GravarBackup}};
        for (const char* tipo : {"mensal", "individual"})
            for (const auto& [nome, saida] : saidas)
                for (const char* caso : {"não", "sim", "nova, não", "zero"})
                    QTest::addRow("%s, %s, %s", tipo, nome, caso) << QString::fromLatin1(tipo) << int(saida)
                                                                  << QString::fromUtf8(caso);
    }
    void totalDigitadoNaoDeixado()
    {
        QFETCH(QString, tipo);
        QFETCH(int, saida);
        QFETCH(QString, caso);
        const bool nova = caso.startsWith(QLatin1String("nova"));
        const bool zero = caso == QLatin1String("zero");
        std::unique_ptr<Declaracao> d = Cria(tipo, nova ? Modo::Nova : Modo::Armazenada);
        const QStringList totaisAntes = d->totais();
        QVERIFY(d->janela());

        d->digitaTotal(zero ? QStringLiteral("0") : QStringLiteral("1,5"));
        QCOMPARE(QApplication::focusWidget(), d->total());
        if (!zero)
            d->mensagens().responde(caso == QLatin1String("sim") ? plat::Resposta::Sim : plat::Resposta::Nao);
        QVERIFY2(d->fecha(Saida(saida)), "the program ended");

        if (zero) {
            // Refused by the field: its message only, the window and the focus there, no row.
            QCOMPARE(d->mensagens().textos(), QStringList{d->mensagemZero()});
            QVERIFY(d->janela());
            QVERIFY(!d->janela()->descarregada());
            QCOMPARE(vFormularioAtual, d->codigo());
            QCOMPARE(QApplication::focusWidget(), d->total());
            QVERIFY(d->principal()->isVisible());
            QCOMPARE(d->totaisPendentes(), QStringList());
            QCOMPARE(d->totais(), totaisAntes);
            QVERIFY(cn->emTransacao());
            return;
        }

        // One question, nothing after its answer; the window gone.
        QCOMPARE(d->mensagens().textos(), QStringList{PERGUNTA});
        QVERIFY(!d->janela());
        if (caso == QLatin1String("sim")) {
            QCOMPARE(d->totais(), QStringList{d->insumo() + QStringLiteral("|1,50000")});
            QCOMPARE(d->dadoGeral(), QStringList{d->dadoGeralDepois()});
        } else if (nova) {
            QCOMPARE(d->declaracoes(), QStringList());
            QCOMPARE(d->totais(), QStringList());
            QCOMPARE(d->numerador().join(QLatin1Char(';')), d->numeradorAntes);
        } else {
            QCOMPARE(d->totais(), totaisAntes);
            QCOMPARE(d->dadoGeral(), QStringList{d->dadoGeralAntes()});
        }
        // Nothing waits in a transaction of a connection still open, either.
        if (cn) {
            QVERIFY(!cn->emTransacao());
            QCOMPARE(d->totaisPendentes(), d->totais());
        }
    }

    // General data the validation refuses, and a new declaration with only its CNPJ: whether
    // the closing stops at the field, at Cancel or at a refused Yes, a later Ctrl+S stores the
    // general data exactly as it would have without that closing (never the refused ones, never
    // a new declaration), and still commits what another page wrote before.
    void dadosRecusadosDepoisSalvar_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("mensagens");
        const QString recusaMes = msg::MES_INVALIDO;
        const QString cnpjInvalido = QStringLiteral("CNPJ inválido.");
        const int cancela = int(plat::Resposta::Cancela);
        const int sim = int(plat::Resposta::Sim);
        const int nenhuma = -1;
        // A value left in a field whose own check did not see it (put there the way the program
        // sets a field, its steps quiet, while the clerk typed elsewhere): only the closing's
        // question and the validation stand between it and the database.
        QTest::newRow("mensal, mês 13 sem conferência, cancela")
            << "mensal" << "mes13" << cancela << QStringList{PERGUNTA};
        QTest::newRow("mensal, mês 13 sem conferência, sim")
            << "mensal" << "mes13" << sim << QStringList{PERGUNTA, recusaMes};
        QTest::newRow("individual, CNPJ com dígito errado sem conferência, cancela")
            << "individual" << "cnpjErrado" << cancela << QStringList{PERGUNTA};
        QTest::newRow("individual, CNPJ com dígito errado sem conferência, sim")
            << "individual" << "cnpjErrado" << sim << QStringList{PERGUNTA, cnpjInvalido};
        // The same values typed, the focus on them: the field's own check stops the closing.
        QTest::newRow("mensal, mês 13 digitado") << "mensal" << "mes13Digitado" << nenhuma << QStringList{recusaMes};
        QTest::newRow("individual, CNPJ com dígito errado digitado")
            << "individual" << "cnpjErradoDigitado" << nenhuma << QStringList{cnpjInvalido};
        // Emptied by keys: the field lets it be left, the validation refuses it.
        QTest::newRow("mensal, mês apagado, cancela") << "mensal" << "mesVazio" << cancela << QStringList{PERGUNTA};
        QTest::newRow("mensal, mês apagado, sim")
            << "mensal" << "mesVazio" << sim << QStringList{PERGUNTA, msg::MES_VAZIO};
        QTest::newRow("individual, CNPJ apagado, sim")
            << "individual" << "cnpjVazio" << sim << QStringList{PERGUNTA, msg::CNPJ_VAZIO};
        // A new declaration with its CNPJ alone.
        QTest::newRow("mensal nova, só o CNPJ, cancela") << "mensal" << "nova" << cancela << QStringList{PERGUNTA};
        QTest::newRow("mensal nova, só o CNPJ, sim")
            << "mensal" << "nova" << sim << QStringList{PERGUNTA, msg::MES_VAZIO};
        QTest::newRow("individual nova, só o CNPJ, cancela")
            << "individual" << "nova" << cancela << QStringList{PERGUNTA};
        QTest::newRow("individual nova, só o CNPJ, sim")
            << "individual" << "nova" << sim
            << QStringList{PERGUNTA, QStringLiteral("Inscrição estadual deve ser preenchida.")};
    }
    void dadosRecusadosDepoisSalvar()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caso);
        QFETCH(int, resposta);
        QFETCH(QStringList, mensagens);
        const bool mensal = tipo == QLatin1String("mensal");
        const bool nova = caso == QLatin1String("nova");

        std::unique_ptr<Declaracao> d = Cria(tipo, nova ? Modo::NovaVazia : Modo::Armazenada);
        auto controle = [&d](const char* nome) {
            return static_cast<plat::CampoTexto*>(teste::Controle(d->janela(), QLatin1String(nome)));
        };
        if (nova) {
            // Only the CNPJ typed, the focus still in it.
            teste::Digita(controle("mskDadosGerais(1)"), CNPJ);
        } else {
            // Another page's change: the total typed and left, written in the transaction.
            d->digitaTotal(QStringLiteral("1,5"));
            QTest::keyClick(d->total(), Qt::Key_Tab);
            QCOMPARE(d->totaisPendentes(), QStringList{d->insumo() + QStringLiteral("|1,50000")});
            teste::ClicaAba(d->janela()->tabDeclaracao, 0);
            plat::CampoTexto* campo = controle(mensal ? "txtDadosGeraisMensal(0)" : "mskDadosGerais(1)");
            if (caso == QLatin1String("mes13") || caso == QLatin1String("cnpjErrado")) {
                teste::Digita(controle("txtDadosGerais(1)"), QStringLiteral("237"));
                const QSignalBlocker quieto(campo);
                campo->defineTexto(mensal ? QStringLiteral("13") : CNPJ_DIGITO_ERRADO);
            } else if (caso == QLatin1String("mes13Digitado")) {
                teste::Digita(campo, QStringLiteral("13"));
            } else if (caso == QLatin1String("cnpjErradoDigitado")) {
                teste::Digita(campo, CNPJ_DIGITO_ERRADO);
            } else {
                teste::Digita(campo, QString());
            }
        }
        d->mensagens().limpa();
        const int declaracoesAntes = teste::GravadoNoArquivo(d->caminhoBanco(), QStringLiteral("SELECT COUNT(*) FROM VUT")).value(0).toInt();
        // What a Ctrl+S without any closing would leave stored: the general data the transaction
        // holds now, the refused ones never written.
        const QStringList dadosGeraisAntes = nova ? QStringList() : d->dadosGeraisPendentes();
        const bool pendenteAntes = vHouveAlteracao;
        JanelaDeclaracao* janela = d->janela();
        QWidget* focoAntes = QApplication::focusWidget();

        if (resposta >= 0)
            d->mensagens().responde(plat::Resposta(resposta));
        d->principal()->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        QCOMPARE(d->mensagens().textos(), mensagens);
        // The close did not happen and changed nothing.
        QCOMPARE(d->janela(), janela);
        QVERIFY(cn->emTransacao());
        QCOMPARE(vHouveAlteracao, pendenteAntes);
        if (resposta == int(plat::Resposta::Cancela))
            QCOMPARE(QApplication::focusWidget(), focoAntes);
        if (nova) {
            QCOMPARE(d->idDaJanela(), QString());
            QCOMPARE(d->principal()->painel(2), QString());
        } else {
            QCOMPARE(d->dadosGeraisPendentes(), dadosGeraisAntes);
        }

        // Ctrl+S: the validation's message, the general data left unwritten.
        d->mensagens().limpa();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(d->mensagens().quantidade(), 1);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(teste::GravadoNoArquivo(d->caminhoBanco(), QStringLiteral("SELECT COUNT(*) FROM VUT")).value(0).toInt(),
                 declaracoesAntes);
        if (nova) {
            QCOMPARE(d->idDaJanela(), QString());
            QCOMPARE(d->numerador().join(QLatin1Char(';')), d->numeradorAntes);
            QCOMPARE(d->principal()->painel(2), QString());
            return;
        }
        QCOMPARE(d->dadosGerais(), dadosGeraisAntes);
        // What the other page wrote is committed by that same Ctrl+S.
        QCOMPARE(d->totais(), QStringList{d->insumo() + QStringLiteral("|1,50000")});
    }

    // A request to quit arriving while the clerk answers (the question, or the check's message
    // after a Yes) ends nothing by itself: the program runs on, the window and its work stay,
    // and the clerk's answer decides, now and at the next closing.
    void saidaDuranteAResposta_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("saida");
        QTest::addColumn<QString>("caso");
        for (const char* tipo : {"mensal", "individual"})
            for (const auto& [nome, saida] : {std::pair{"Sair", Saida::Sair}, std::pair{"fecha a principal", Saida::FechaPrincipal}})
                for (const char* caso : {"cancela", "sim recusado", "não", "sim"})
                    QTest::addRow("%s, %s, %s", tipo, nome, caso) << QString::fromLatin1(tipo) << int(saida)
                                                                  << QString::fromUtf8(caso);
    }
    void saidaDuranteAResposta()
    {
        QFETCH(QString, tipo);
        QFETCH(int, saida);
        QFETCH(QString, caso);
        const bool mensal = tipo == QLatin1String("mensal");
        std::unique_ptr<Declaracao> d = Cria(tipo);
        QString recusa;
        if (caso == QLatin1String("sim recusado")) {
            // The total written, then a general datum the validation refuses.
            d->digitaTotal(QStringLiteral("1,5"));
            QTest::keyClick(d->total(), Qt::Key_Tab);
            teste::ClicaAba(d->janela()->tabDeclaracao, 0);
            teste::Digita(static_cast<plat::CampoTexto*>(teste::Controle(
                              d->janela(), mensal ? QStringLiteral("txtDadosGeraisMensal(0)") : QStringLiteral("mskDadosGerais(1)"))),
                          QString());
            recusa = mensal ? msg::MES_VAZIO : msg::CNPJ_VAZIO;
        } else {
            d->digitaTotal(QStringLiteral("1,5"));
        }
        d->mensagens().limpa();

        auto respostas = std::make_unique<RespostaComSaida>();
        respostas->saidaEm = {PERGUNTA};
        if (!recusa.isEmpty())
            respostas->saidaEm << recusa;
        if (caso == QLatin1String("cancela"))
            respostas->respostas = {plat::Resposta::Cancela};
        else if (caso == QStringLiteral("não"))
            respostas->respostas = {plat::Resposta::Nao};
        else
            respostas->respostas = {plat::Resposta::Sim, plat::Resposta::OK};

        VigiaSaida vigia;
        QTimer sentinela;
        sentinela.setSingleShot(true);
        QObject::connect(&sentinela, &QTimer::timeout, [] { QCoreApplication::exit(0); });
        frmVUTKOR* principal = d->principal();
        QTimer::singleShot(0, qApp, [principal, saida, &sentinela] {
            if (Saida(saida) == Saida::Sair)
                principal->item(QStringLiteral("mnuDeclaracaoSair"))->trigger();
            else
                principal->close();
            sentinela.start(0);
        });
        QCoreApplication::exec();

        QStringList esperadas{PERGUNTA};
        if (!recusa.isEmpty())
            esperadas << recusa;
        QCOMPARE(respostas->textos, esperadas);
        QCOMPARE(respostas->saidasPedidas, int(esperadas.size()));
        respostas.reset();

        if (caso == QLatin1String("cancela") || caso == QLatin1String("sim recusado")) {
            // The request ended nothing: the program runs on, with the window and its work.
            QCOMPARE(vigia.atendidas, 0);
            QVERIFY(principal->isVisible());
            QVERIFY(d->janela());
            QCOMPARE(vFormularioAtual, d->codigo());
            QVERIFY(cn->emTransacao());
            QVERIFY(vHouveAlteracao);
            QCOMPARE(d->totaisPendentes(), QStringList{d->insumo() + QStringLiteral("|1,50000")});
            QCOMPARE(d->totais(), QStringList());
            // The next answer decides.
            d->mensagens().responde(plat::Resposta::Nao);
            d->mensagens().limpa();
            principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
            QCOMPARE(d->mensagens().textos(), QStringList{PERGUNTA});
            QVERIFY(!d->janela());
            QCOMPARE(d->totais(), QStringList());
            QCOMPARE(d->dadoGeral(), QStringList{d->dadoGeralAntes()});
            return;
        }
        // The answer given decided; whether the program then ends is the request's own matter.
        QVERIFY(!d->janela());
        if (caso == QLatin1String("sim")) {
            QCOMPARE(d->totais(), QStringList{d->insumo() + QStringLiteral("|1,50000")});
            QCOMPARE(d->dadoGeral(), QStringList{d->dadoGeralDepois()});
        } else {
            QCOMPARE(d->totais(), QStringList());
            QCOMPARE(d->dadoGeral(), QStringList{d->dadoGeralAntes()});
        }
    }

    // A stored value its field refuses, in the field the opening or a click gave the focus, typed
    // over by nobody: no way out stops at it. The closing shows nothing (the opening's own message
    // stays the opening's), the window closes, a quit ends the program, and nothing is written.
    void recusadoArmazenadoNaoRetem_data()
    {
        QTest::addColumn<int>("recusado");
        QTest::addColumn<int>("saida");
        const std::pair<const char*, Saida> saidas[] = {
            {"caixa de fechar", Saida::CaixaDeFechar}, {"Fechar", Saida::Fechar}, {"Sair", Saida::Sair},
            {"fecha a principal", Saida::FechaPrincipal}, {"pedido de saída", Saida::PedidoDeSaida}};
        for (int r = 0; r < int(std::size(RECUSADOS)); ++r)
            for (const auto& [nome, saida] : saidas)
                QTest::addRow("%s, %s, %s", RECUSADOS[r].tipo, RECUSADOS[r].nome, nome) << r << int(saida);
    }
    void recusadoArmazenadoNaoRetem()
    {
        QFETCH(int, recusado);
        QFETCH(int, saida);
        const Recusado& r = RECUSADOS[recusado];
        Armazenada d(QString::fromLatin1(r.tipo), {QString::fromUtf8(r.ajuste)});
        QVERIFY(d.janela());
        const QString armazenado = d.gravado(QString::fromUtf8(r.consulta));
        plat::CampoTexto* campo = d.campo(QString::fromLatin1(r.campo));
        EntraComClique(campo);
        QCOMPARE(QApplication::focusWidget(), campo);
        d.mensagens().limpa();

        VigiaSaida vigia;
        frmVUTKOR* principal = d.principal();
        QVERIFY2(Fecha(principal, d.janela(), Saida(saida)), "the program ended");

        QCOMPARE(d.mensagens().textos(), QStringList());
        QVERIFY(!d.janela());
        if (Saida(saida) == Saida::PedidoDeSaida) {
            QCOMPARE(vigia.atendidas, 1);
            QVERIFY(!principal->isVisible());
        } else if (Saida(saida) == Saida::FechaPrincipal || Saida(saida) == Saida::Sair) {
            QVERIFY(!principal->isVisible());
        } else {
            QVERIFY(principal->isVisible());
        }
        QCOMPARE(d.gravado(QString::fromUtf8(r.consulta)), armazenado);
    }

    // The same fields with the refused value typed by the clerk: every closing stops at the
    // field with its message, the window and the focus stay, also after a Tab the field refused,
    // after the Declaração menu was opened and after the clerk went to another application and
    // came back.
    void recusadoDigitadoRetem_data()
    {
        QTest::addColumn<int>("recusado");
        QTest::addColumn<QString>("depois");
        for (int r = 0; r < int(std::size(RECUSADOS)); ++r)
            for (const char* depois : {"nada", "Tab", "menu", "outra aplicação"})
                QTest::addRow("%s, %s, %s", RECUSADOS[r].tipo, RECUSADOS[r].nome, depois)
                    << r << QString::fromUtf8(depois);
    }
    void recusadoDigitadoRetem()
    {
        QFETCH(int, recusado);
        QFETCH(QString, depois);
        const Recusado& r = RECUSADOS[recusado];
        // The field starts from a value it accepts (the recipient a person's valid CPF).
        QStringList ajustes;
        if (QLatin1String(r.campo) == QLatin1String("mskDadosGeraisIndividual(2)"))
            ajustes << QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET CD_TIPO_DESTINAT = '2', NR_DESTINAT = '52998224725' "
                                      "WHERE ID_VUT_MICRO = ?");
        Armazenada d(QString::fromLatin1(r.tipo), ajustes);
        QVERIFY(d.janela());
        const QString armazenado = d.gravado(QString::fromUtf8(r.consulta));
        plat::CampoTexto* campo = d.campo(QString::fromLatin1(r.campo));
        EntraComClique(campo);
        QCOMPARE(QApplication::focusWidget(), campo);
        d.mensagens().limpa();
        teste::Digita(campo, QString::fromLatin1(r.digitado));
        const QString digitado = campo->texto();
        const QString mensagem = QString::fromUtf8(r.mensagem);
        frmVUTKOR* principal = d.principal();

        if (depois == QLatin1String("Tab")) {
            d.mensagens().limpa();
            QTest::keyClick(campo, Qt::Key_Tab);
            QCOMPARE(d.mensagens().textos(), QStringList{mensagem});
        } else if (depois == QLatin1String("menu")) {
            auto* menu = principal->findChild<QMenu*>(QStringLiteral("mnuDeclaracao"));
            QVERIFY(menu);
            QMenuBar* barra = principal->menuBar();
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
            // The offscreen platform leaves the closed menu's window active until told otherwise.
            principal->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(principal));
            // The bar keeps the keys after its menu's Escape, as on any desktop; a second
            // Escape hands them back to the field, which was never left.
            if (QApplication::focusWidget() == barra)
                QTest::keyClick(barra, Qt::Key_Escape);
            QTRY_COMPARE(QApplication::focusWidget(), campo);
        } else if (depois == QLatin1String("outra aplicação")) {
            QWidget outra;
            outra.resize(200, 100);
            outra.show();
            outra.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&outra));
            principal->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(principal));
        }
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(campo->texto(), digitado);

        // Every closing stops at the field, by any way out.
        for (Saida saida : {Saida::Fechar, Saida::CaixaDeFechar, Saida::PedidoDeSaida}) {
            d.mensagens().limpa();
            VigiaSaida vigia;
            QVERIFY2(Fecha(principal, d.janela(), saida), "the program ended");
            QCOMPARE(d.mensagens().textos(), QStringList{mensagem});
            QVERIFY(d.janela());
            QVERIFY(principal->isVisible());
            QCOMPARE(QApplication::focusWidget(), campo);
            QCOMPARE(campo->texto(), digitado);
        }
        QCOMPARE(d.gravado(QString::fromUtf8(r.consulta)), armazenado);
    }

    // Flags stored empty (NULL), as an older database or a row written without them holds them:
    // their boxes show them unticked, and the declaration opened, browsed (the next page and
    // back) and closed untouched asks nothing, writes nothing. Also the recipient's number
    // stored empty.
    void nuloComoMostrado_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        const std::pair<const char*, const char*> individuais[] = {
            {"VUT", "IND_MANDADO_JUDIC"},         {"VUT", "IND_RETIFICACAO"},
            {"VUT", "IND_RESTITUICAO"},           {"VUT_INDIVIDUAL", "IN_SAIDA_ALC_AO"},
            {"NOTA_FISCAL_SAIDA", "NR_DESTINAT"}};
        for (const auto& [tabela, coluna] : individuais)
            QTest::addRow("individual, %s", coluna) << "individual" << tabela << coluna;
        for (const char* coluna : {"IND_MANDADO_JUDIC", "IND_RETIFICACAO"})
            QTest::addRow("mensal, %s", coluna) << "mensal" << "VUT" << coluna;
    }
    void nuloComoMostrado()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        const QString nulo = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL AND ID_VUT_MICRO = ?").arg(tabela, coluna);
        Armazenada d(tipo, {QStringLiteral("UPDATE %1 SET %2 = NULL WHERE ID_VUT_MICRO = ?").arg(tabela, coluna)});
        QVERIFY(d.janela());
        QCOMPARE(d.gravado(nulo), QStringLiteral("1"));
        d.mensagens().limpa();
        // Browsed: the next page and back.
        teste::ClicaAba(d.janela()->tabDeclaracao, 1);
        teste::ClicaAba(d.janela()->tabDeclaracao, 0);
        // An empty recipient is refused by the switch: its message, nothing written.
        d.mensagens().limpa();

        d.principal()->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        QCOMPARE(d.mensagens().textos(), QStringList());
        QVERIFY(!d.janela());
        QCOMPARE(d.gravado(nulo), QStringLiteral("1"));
    }

    // The real question on screen when the request to quit comes: it stays up until the clerk
    // answers it, and Cancel keeps the program and the window.
    void perguntaFicaNaTela()
    {
        std::unique_ptr<Declaracao> d = Cria(QStringLiteral("mensal"));
        d->digitaTotal(QStringLiteral("1,5"));
        const plat::Respondedor anterior = plat::DefineRespondedor({}); // the real box
        bool naTelaDepoisDaSaida = false;
        QString texto;
        teste::QuandoModalAbrir([&](QWidget* dialogo) {
            auto* caixa = qobject_cast<QMessageBox*>(dialogo);
            texto = caixa ? caixa->text() : QString();
            QCoreApplication::quit();
            QCoreApplication::processEvents();
            naTelaDepoisDaSaida = dialogo->isVisible();
            for (QPushButton* b : dialogo->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("Cancelar"))
                    b->click();
        });
        VigiaSaida vigia;
        QTimer sentinela;
        sentinela.setSingleShot(true);
        QObject::connect(&sentinela, &QTimer::timeout, [] { QCoreApplication::exit(0); });
        frmVUTKOR* principal = d->principal();
        QTimer::singleShot(0, qApp, [principal, &sentinela] {
            principal->item(QStringLiteral("mnuDeclaracaoSair"))->trigger();
            sentinela.start(0);
        });
        QCoreApplication::exec();
        plat::DefineRespondedor(anterior);

        QCOMPARE(texto, PERGUNTA);
        QVERIFY(naTelaDepoisDaSaida);
        QCOMPARE(vigia.atendidas, 0);
        QVERIFY(principal->isVisible());
        QVERIFY(d->janela());
        QCOMPARE(d->totaisPendentes(), QStringList{d->insumo() + QStringLiteral("|1,50000")});
    }
};

QTEST_MAIN(TesteFechamento)
#include "tst_fechamento.moc"
