// The keyboard in the entries of both declaration windows, on stored declarations whose grids
// hold two rows or more: a grid reached by Tab answers Down at once (its current cell stands in
// a column it shows), and the focus after Incluir, Alterar, Excluir and Limpar stays in the
// entry, so that what the clerk types next goes into a field or nowhere, never into a page's tab
// bar or an option.
#include "ApoioTeste.h"
#include "DeclaracaoDourada.h"
#include "MensalTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QMap>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace vut;

namespace {

const char* const MENSAL = "00012/09";
const char* const INDIVIDUAL = "00345/11";

void Processa() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

QString NomeDe(const QWidget* w) { return w ? teste::NomeDoControle(w) : QStringLiteral("(nenhum)"); }

qint64 Chave(const QString& sql) { return teste::Consulta(sql).value(0).toLongLong(); }

// Every 10-digit DI and DSI number stored, its check digit made right: a row load reports a
// wrong one.
void NumerosComDigitoCerto()
{
    const struct {
        const char* tabela;
        const char* coluna;
        const char* tipo;
    } numeros[] = {{"ITEM_DI_PE_MEN", "NR_DI", "DI"},   {"ITEM_DSI_PE_MEN", "NR_DSI", "DSI"},
                   {"ITEM_DI_INS_MEN", "NR_DI", "DI"},  {"ITEM_DSI_INS_MEN", "NR_DSI", "DSI"},
                   {"ITEM_DI_PE_IND", "NR_DI", "DI"},   {"ITEM_DSI_PE_IND", "NR_DSI", "DSI"},
                   {"ITEM_DI_INS_IND", "NR_DI", "DI"},  {"ITEM_DSI_INS_IND", "NR_DSI", "DSI"}};
    for (const auto& n : numeros) {
        const QString coluna = QLatin1String(n.coluna);
        for (const QString& numero : teste::Consulta(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE LENGTH(%1) = 10")
                                                         .arg(coluna, QLatin1String(n.tabela)))) {
            QString certo;
            for (int d = 0; d <= 9 && certo.isEmpty(); ++d)
                if (ValidaDigitoVerificador(numero.left(9) + QString::number(d), QLatin1String(n.tipo)))
                    certo = numero.left(9) + QString::number(d);
            if (certo.isEmpty())
                qFatal("no check digit for %s", qPrintable(numero));
            ExecutaSQL(cn, Sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(QLatin1String(n.tabela), coluna),
                               {certo, numero}));
        }
    }
}

// The golden declarations with a second row wherever a grid of theirs holds one, every code
// they name in its reference table, and the court order and the rectification on for both, so
// that every grid of both windows shows two rows or more.
void DuasLinhasEmCadaGrade()
{
    using teste::Insere;
    for (int i = 0; i < teste::dourada::QTD_NCMS_DOURADA; ++i)
        Insere("NCM_ITEM", {{"CD_NCM_PRODUTO", teste::dourada::NCMS_DOURADA[i]},
                            {"DESCR_NCM_PRODUTO", QStringLiteral("Descrição da NCM")},
                            {"NM_UNID_MED_EST", QStringLiteral("UN")}});
    teste::dourada::declaracaoIndividual();
    teste::dourada::declaracaoMensal();
    for (const char* codigo : {"CAFE01", "SEM100", "PPB", "NOVE", "PAO", "IMP-7", "IMP-8", "TV-32", "TV-40", "NOTE-1",
                               "KIT-01", "KIT-02", "PARAF-01", "CHIP-9", "PROD-A", "CHASSI-01", "GARFO-02", "PE-1",
                               "PECAS-01", "MOTO-150", "CELULAR-X", "ACO-01", "TINTA-7"})
        Insere("PRODUTO", {{"CD_INT_PRODUTO", codigo}, {"NM_INT_PRODUTO", QStringLiteral("Produto %1").arg(codigo)}});
    for (const char* moeda : {"220", "790", "978"})
        teste::Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('%1', 'MOEDA %1')")
                           .arg(QLatin1String(moeda)));
    teste::Executa(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = 'S', IND_RETIFICACAO = 'S', NR_VUT = '0912345671'"));
    // The individual one with numbers that check and its CFOP, so that its first page lets the clerk on.
    teste::Executa(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000181' WHERE ID_VUT_MICRO = '00345/11'"));
    teste::Executa(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET NR_DESTINAT = '12345678909', CD_OP_FISCAL = '5101' "
                                  "WHERE ID_VUT_MICRO = '00345/11'"));
    teste::dourada::mandado(INDIVIDUAL, "1", "5", "12,34");
    teste::dourada::mandado(INDIVIDUAL, "2", "3", "100,00");
    teste::dourada::retificacao(INDIVIDUAL, "1", "2", "7,00");
    teste::dourada::retificacao(INDIVIDUAL, "3", "13", "1,23");

    // Monthly: a second acquisition invoice of the foreign product and of the insumo at their
    // first destinations.
    const qint64 destinoPE = Chave(QStringLiteral(
        "SELECT d.ID_DEST_PRODUTO FROM DESTINO_ITEM_VUT_MEN d JOIN ITEM_VUT_MEN i ON i.ID_ITEM_VUT = d.ID_ITEM_VUT "
        "WHERE i.CD_INT_PRODUTO = 'PE-1' AND d.CD_LOCAL_DESTINO = '1'"));
    Insere("ITEM_NFA_PE_MEN", {{"ID_DEST_PRODUTO", destinoPE}, {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                               {"NR_SERIE_NF_AQUIS", "A2"}, {"NR_NF_AQUIS", "124"}, {"NR_ITEM_NF_AQUIS", "1"},
                               {"DT_EMISS_NF_AQUIS", "06032008"}, {"CD_CFOP_NF_AQUIS", "612"}, {"IND_DL_288_67", "N"},
                               {"IND_OBSOLE_RESIDUO", "N"}, {"QT_PROD_UNID_PROD", "1,00000"},
                               {"VL_PROD_UNID_PROD", "2,0000000"}});
    const qint64 aco = Chave(QStringLiteral(
        "SELECT s.ID_INSUMO_ITEM FROM INSUMO_ITEM_VUT_MEN s JOIN ITEM_VUT_MEN i ON i.ID_ITEM_VUT = s.ID_ITEM_VUT "
        "WHERE i.CD_INT_PRODUTO = 'CHASSI-01' AND s.CD_INT_INSUMO = 'ACO-01'"));
    Insere("ITEM_NFA_INS_MEN", {{"ID_VUT_MICRO", MENSAL}, {"ID_INSUMO_ITEM", aco}, {"CD_INT_INSUMO", "ACO-01"},
                                {"CD_LOCAL_DESTINO", "1"}, {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                                {"NR_SERIE_NF_AQUIS", "B"}, {"NR_NF_AQUIS", "78"}, {"NR_ITEM_NF_AQUIS", "1"},
                                {"DT_EMISS_NF_AQUIS", "06032009"}, {"CD_CFOP_NF_AQUIS", "6101"},
                                {"IND_DL_288_67", "N"}, {"QT_INSUMO_UNID_INS", "1,00000"},
                                {"VL_INSUMO_UNID_INS", "1,0000000"}});

    // Individual: a second foreign product with its own documents, a second DCR item, a second
    // PI sem PPB item, and a second DI, DSI and NF of the insumo PARAF-01.
    const qint64 nota = Chave(QStringLiteral("SELECT ID_NFS FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = '00345/11'"));
    const qint64 pe = Chave(QStringLiteral("SELECT ID_ITEM FROM ITEM_NFS WHERE CD_INT_PROD = 'IMP-7'"));
    const qint64 pe2 = teste::dourada::itemNota(nota, 0, "10", "1", QStringLiteral("IMP-8"), QStringLiteral("Relógio de parede"),
                                                QStringLiteral("PEÇA"), "91021100");
    Insere("ITEM_NFS_PE", {{"ID_ITEM", pe2}, {"QT_INT_UNID_NFS", "1,00000"}, {"QT_INT_UNID_EST", "1,00000"},
                           {"VL_INT_UNID_NFS", "50,0000000"}, {"VL_IPI_DESTACADO", "5,00"}});
    Insere("ITEM_NFA_PE_IND", {{"ID_ITEM", pe}, {"NR_CNPJ_FORNECEDOR", "11222333000181"}, {"NR_SERIE_NF_AQUIS", "V"},
                               {"NR_NF_AQUIS", "457"}, {"NR_ITEM_NF_AQUIS", "1"}, {"DT_EMISS_NF_AQUIS", "31122010"},
                               {"CD_CFOP_NF_AQUIS", "6102"}, {"IND_DL_288_67", "N"}, {"IND_OBSOLE_RESIDUO", "N"},
                               {"QT_PROD_UNID_NFS", "1,00000"}, {"VL_INS_PROD_UNID_NFS", "10,0000000"}});
    Insere("ITEM_DI_PE_IND", {{"ID_ITEM", pe}, {"NR_DI", "1012345679"}, {"NR_ADICAO_DI", "11"}, {"NR_ITEM_ADICAO", "1"},
                              {"IND_DL_288_67", "N"}, {"IND_OBSOLE_RESIDUO", "N"}, {"QT_PROD_UNID_NFS", "1,00000"},
                              {"IND_SUSP_PIS_COFINS", "N"}});
    Insere("ITEM_DSI_PE_IND", {{"ID_ITEM", pe}, {"NR_DSI", "1099999998"}, {"NR_BEM", "2"},
                               {"QT_PROD_UNID_NFS", "1,00000"}, {"IND_SUSP_PIS_COFINS", "N"}});
    const qint64 dcr = teste::dourada::itemNota(nota, 0, "11", "2", QStringLiteral("TV-40"),
                                                QStringLiteral("Televisor 40 polegadas"), QStringLiteral("UNIDADE"), "85287200");
    Insere("ITEM_NFS_PI_COM_PPB", {{"ID_ITEM", dcr}, {"CD_TIPO_COEF_REDUCAO", "2"}, {"VL_PIS", "1,0000000"},
                                   {"VL_COFINS", "2,0000000"}});
    Insere("DCR", {{"ID_ITEM", dcr}, {"NR_DCR", "987654322"}, {"PC_COEF_REDUCAO_II", "20,00"},
                   {"QT_PRODUTO", "1,00000"}, {"VL_II_UNIT_DOLAR", "5,0000000"}});
    const qint64 kit2 = teste::dourada::itemNota(nota, 0, "12", "3", QStringLiteral("KIT-02"), QStringLiteral("Kit de reparo"),
                                                 QStringLiteral("UN"), "84733049");
    Insere("ITEM_NFS_PI_SEM_PPB", {{"ID_ITEM", kit2}, {"QT_INT_UNID_NFS", "1,00000"}, {"VL_INT_UNID_NFS", "5,0000000"},
                                   {"QT_INT_UNID_EST", "1,00000"}, {"VL_INT_UNID_EST", "5,0000000"}});
    const qint64 parafuso = Chave(QStringLiteral("SELECT ID_INSUMO FROM INSUMO_ITEM_NFS WHERE CD_INT_INSUMO = 'PARAF-01'"));
    Insere("ITEM_NFA_INS_IND", {{"ID_INSUMO", parafuso}, {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                                {"NR_SERIE_NF_AQUIS", "D"}, {"NR_NF_AQUIS", "301"}, {"NR_ITEM_NF_AQUIS", "1"},
                                {"DT_EMISS_NF_AQUIS", "31012011"}, {"CD_CFOP_NF_AQUIS", "6102"}, {"IND_DL_288_67", "N"},
                                {"QT_INSUMO_UNID_NFS", "0,10000"}, {"VL_INS_PROD_UNID_NFS", "0,0100000"}});
    Insere("ITEM_DI_INS_IND", {{"ID_INSUMO", parafuso}, {"NR_DI", "1100000002"}, {"NR_ADICAO_DI", "3"},
                               {"NR_ITEM_ADICAO", "1"}, {"IND_DL_288_67", "N"}, {"QT_INSUMO_UNID_NFS", "0,10000"},
                               {"IND_SUSP_PIS_COFINS", "N"}});
    Insere("ITEM_DSI_INS_IND", {{"ID_INSUMO", parafuso}, {"NR_DSI", "1199999998"}, {"NR_BEM", "3"},
                                {"QT_INSUMO_UNID_NFS", "0,10000"}, {"CD_MOEDA_NEG", "220"},
                                {"VL_INS_UNID_PROD", "0,0100000"}, {"IND_SUSP_PIS_COFINS", "N"}});
    NumerosComDigitoCerto();
    // What the golden files keep as stored and the entries' checks refuse before they store: a
    // unit missing from its table, a CFOP of three digits after 2002, DCR-E and DCR numbers of
    // other years, a document under the Decree-law without its import values.
    for (const char* unidade : {"QUILOGRAMA LÍQUIDO", "UN", "PEÇA", "JOGO", "PACOTE", "UNIDADE", "CAIXA", "CENTO",
                                "QUILOGRAMA", "LITRO"})
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT OR IGNORE INTO UNIDADE_MEDIDA (CD_UNID_MEDIDA, NM_MEDIDA) VALUES (?, ?)"),
                           {QString::fromUtf8(unidade), QString::fromUtf8(unidade)}));
    for (const char* tabela : {"ITEM_NFA_PE_MEN", "ITEM_NFA_INS_MEN", "ITEM_NFA_PE_IND", "ITEM_NFA_INS_IND"})
        teste::Executa(QStringLiteral("UPDATE %1 SET CD_CFOP_NF_AQUIS = '6102' WHERE LENGTH(CD_CFOP_NF_AQUIS) < 4")
                           .arg(QLatin1String(tabela)));
    teste::Executa(QStringLiteral("UPDATE ITEM_VUT_MEN_PI_COM_PPB SET NR_DCRE_DCR = CASE CD_TIPO_COEF_REDUCAO "
                                  "WHEN '1' THEN '200812345' ELSE '123452000' END"));
    teste::Executa(QStringLiteral("UPDATE DCRE SET NR_DCRE = '2009' || SUBSTR(NR_DCRE, 1, 5)"));
    teste::Executa(QStringLiteral("UPDATE DCR SET NR_DCR = SUBSTR(NR_DCR, 1, 5) || '1999'"));
    teste::Executa(QStringLiteral("UPDATE ITEM_DI_PE_MEN SET IND_DL_288_67 = 'N', IND_SUSP_PIS_COFINS = 'N' "
                                  "WHERE ID_ITEM_DI NOT IN (SELECT ID_ITEM_DI FROM ITEM_IMPORT_288_PE_MEN)"));
    teste::Executa(QStringLiteral("UPDATE ITEM_DI_INS_MEN SET IND_DL_288_67 = 'N', IND_SUSP_PIS_COFINS = 'N' "
                                  "WHERE ID_ITEM_DI NOT IN (SELECT ID_ITEM_DI FROM ITEM_IMPORT_288_INS_MEN)"));
}

// The main window with the two declarations stored and one of them open in its window.
struct Programa {
    teste::BancoTeste banco{false};
    teste::Mensagens mensagens;
    teste::EncerramentoCapturado encerramento;
    teste::RelogioFixo relogio{QDateTime(QDate(2011, 8, 10), QTime(9, 0))};
    vut::frmVUTKOR principal;
    JanelaDeclaracao* janela = nullptr;

    explicit Programa(const QString& qual)
    {
        RegistraJanelaMensal();
        if (!principal.MDIForm_Load())
            qFatal("main window did not load");
        principal.show();
        // One transaction: the rows are laid down in a fraction of the time.
        cn->BeginTrans();
        DuasLinhasEmCadaGrade();
        cn->CommitTrans();
        vHouveAlteracao = false;
        const bool mensal = qual == QLatin1String("mensal");
        const int codigo = mensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo;
        const QString id = QString::fromLatin1(mensal ? MENSAL : INDIVIDUAL);
        frmAssistenteVUT::idVutMicro = id;
        principal.definePainel(2, id);
        if (!AbreFormulario(codigo))
            qFatal("declaration window did not open");
        janela = dynamic_cast<JanelaDeclaracao*>(Formulario(codigo));
        if (!janela)
            qFatal("declaration window did not open");
        janela->FuncaoForm(mensal ? enmAbrirMensal : enmAbrirIndividual);
        Processa();
        if (!mensagens.textos().isEmpty())
            qFatal("opening showed: %s", qPrintable(mensagens.textos().join(QLatin1Char('|'))));
    }
    ~Programa()
    {
        vHouveAlteracao = false;
        frmAssistenteVUT::idVutMicro.clear();
        CriaJanelaMensal = nullptr;
    }

    QWidget* controle(const QString& nome) const
    {
        QWidget* w = teste::Controle(janela, nome);
        if (!w)
            qFatal("no control %s", qPrintable(nome));
        return w;
    }
};

// How a grid's entry is reached: its pages by clicks on their tabs, then lists chosen with the
// arrow keys (up to the entry of the text given) and options clicked, in order.
struct Passo {
    QString controle;
    QString texto; // a list's entry; empty for an option
};

} // namespace

Q_DECLARE_METATYPE(QList<Passo>)

namespace {

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

void Escolhe(plat::Lista* lista, const QString& texto)
{
    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_Home);
    while (lista->texto().trimmed() != texto && lista->listIndex() < lista->listCount() - 1)
        QTest::keyClick(lista, Qt::Key_Down);
    QVERIFY2(lista->texto().trimmed() == texto, qPrintable(lista->objectName() + QStringLiteral(": ") + texto));
}

void Chega(Programa& p, plat::Grade* grade, const QList<Passo>& passos)
{
    QList<QPair<plat::Abas*, QWidget*>> paginas;
    for (QWidget* w = grade; w && w != p.janela; w = w->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* abas = qobject_cast<plat::Abas*>(pilha->parentWidget()))
                paginas.prepend({abas, w});
    for (const auto& [abas, pagina] : paginas) {
        const int i = abas->indexOf(pagina);
        if (abas->tab() != i)
            teste::ClicaAba(abas, i);
        QVERIFY2(abas->tab() == i, qPrintable(abas->objectName() + p.mensagens.textos().join(QLatin1Char('|'))));
    }
    for (const Passo& passo : passos) {
        QWidget* w = p.controle(passo.controle);
        if (auto* lista = qobject_cast<plat::Lista*>(w))
            Escolhe(lista, passo.texto);
        else
            Clica(qobject_cast<QAbstractButton*>(w));
        if (QTest::currentTestFailed())
            return;
    }
    Processa();
    QVERIFY2(p.mensagens.textos().isEmpty(), qPrintable(p.mensagens.textos().join(QLatin1Char('|'))));
    QVERIFY2(grade->isVisible(), qPrintable(grade->objectName()));
}

// The innermost page of a tab control that holds `w`.
QWidget* PaginaDe(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (qobject_cast<plat::Abas*>(pilha->parentWidget()))
                return w;
    return nullptr;
}

// The first column the grid shows after its fixed one.
int ColunaMostrada(const plat::Grade* g)
{
    for (int c = 1; c < g->cols(); ++c)
        if (!g->isColumnHidden(c))
            return c;
    return 0;
}

// Where the focus may end after a button: the entry's first field ("entrada") or the controls
// the page's own procedure sends it to, by button.
struct Entrada {
    const char* janela;
    const char* grade;
    QList<Passo> passos;
    // The entry's first fields, each form and kind its own; the documents' sub-pages end with
    // their first list, which takes the focus once the last document is gone and no kind shows.
    QStringList primeiros;
    // By button (Incluir, Alterar, Excluir, Limpar): the controls the page sends the focus to,
    // "entrada" for the entry's first field; a button not named ends in the entry's first field.
    QMap<QString, QStringList> parte;
};

QStringList L(const char* nomes) { return QString::fromLatin1(nomes).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Every entry of both windows with its grid. A row load that gives the grid the focus (the
// reload after Limpar or Excluir) leaves it there; a refused Incluir (the loaded row is
// already stored) sends it where its check says.
QList<std::pair<QString, Entrada>> Entradas()
{
    const QString amazonia = teste::AMAZONIA;
    const QString demais = teste::DEMAIS;
    const auto docPE = [&](const char* opcao) -> QList<Passo> {
        return {{"cboDocProdutoPE", "PE-1"}, {"cboLocalDestinoProduto", amazonia}, {opcao, {}}};
    };
    const auto docInsumo = [&](const QString& destino, const char* opcao) -> QList<Passo> {
        return {{"cboCCIInsumoPIsemPPB", "ACO-01"}, {"cboLocalDestinoInsumo", destino}, {opcao, {}}};
    };
    const auto docPEInd = [](const char* opcao) -> QList<Passo> { return {{"cboItem", "6"}, {opcao, {}}}; };
    const auto docInsumoInd = [](const char* opcao) -> QList<Passo> {
        return {{"cmdItem_TabPIsemPPB_Documento", "9"}, {"cmbCodigoControleInternoInsumo", "PARAF-01"}, {opcao, {}}};
    };
    return {
        {"mensal mandado", {"mensal", "grdValoresTotaisAssociadosMandadoJudicial", {}, L("cboModalidade(0)"),
                            {{"Excluir", L("grdValoresTotaisAssociadosMandadoJudicial entrada")}}}},
        {"mensal retificação", {"mensal", "grdValoresRetificacao", {}, L("cboModalidade(1)"),
                                {{"Excluir", L("grdValoresRetificacao entrada")}}}},
        {"mensal PE produtos", {"mensal", "grdConsultaCodigoControleInterno", {}, L("txtCodProdPE"),
                                {{"Limpar", L("grdConsultaCodigoControleInterno entrada")},
                                 {"Alterar", L("cmdAssistenteCCI_tabPE")},
                                 {"Incluir", L("cmdIncluir_tabProdutoEstrangeiro_CCI")},
                                 {"Excluir", L("grdConsultaCodigoControleInterno entrada")}}}},
        {"mensal PE DI", {"mensal", "grdConsultaDI_tabProdutoEstrangeiro", docPE("optDI_tabProdutoEstrangeiro"),
                          L("mskNumDI_PE txtAnoDI_PE cboDocProdutoPE"),
                          {{"Alterar", L("optPosterior1997_tabProdutoEstrangeiro_DI")},
                           {"Excluir", L("grdConsultaDI_tabProdutoEstrangeiro entrada")}}}},
        {"mensal PE DSI", {"mensal", "grdConsultaDSI_tabProdutoEstrangeiro", docPE("optDSI_tabProdutoEstrangeiro"),
                           L("txtNumDSI_PE txtAnoDSI_PE cboDocProdutoPE"),
                           {{"Alterar", L("optPosterior1997_tabProdutoEstrangeiro_DSI")}}}},
        {"mensal PE NF", {"mensal", "grdConsultaNFA_tabProdutoEstrangeiro", docPE("optNFA_tabProdutoEstrangeiro"),
                          L("mskPIsemPPBNFA(4) cboDocProdutoPE"),
                          {{"Alterar", L("chkDecretoLei28867_tabProdutoEstrangeiro_NFA")}}}},
        {"mensal DCR-E", {"mensal", "grdConsultaDCRE_fraPIcomPPBMensal", {{"optDCRE_tabPIcomPPB_Mensal", {}}},
                          L("mskDCREPIcomPPB"),
                          {{"Limpar", L("grdConsultaDCRE_fraPIcomPPBMensal entrada")},
                           {"Excluir", L("grdConsultaDCRE_fraPIcomPPBMensal entrada")}}}},
        {"mensal DCR", {"mensal", "grdConsultaDCR_fraPIcomPPBMensal", {{"optDCR_tabPIcomPPB_Mensal", {}}},
                        L("mskDCRPIcomPPB"), {{"Excluir", L("grdConsultaDCR_fraPIcomPPBMensal entrada")}}}},
        {"mensal PI sem PPB produtos", {"mensal", "grdConsultaProduto_fraPIsemPPB", {}, L("mskNumNCM_TabPIsemPPB"),
                                        {{"Alterar", L("cmdAssistenteCClProduto_tabPIsemPPB_CCI")},
                                         {"Incluir", L("cmdIncluir_tabPIsemPPB_CCI")}}}},
        {"mensal PI sem PPB insumos", {"mensal", "grdConsultaInsumo_fraCCI", {{"cboDocProdutoPIsemPPB", "CHASSI-01"}},
                                       L("mskNumNCMInsumo"),
                                       {{"Alterar", L("cmdAssistenteCCIInsumo_tabPIsemPPB_CCI")},
                                        {"Incluir", L("cmdAssistenteCCIInsumo_tabPIsemPPB_CCI")}}}},
        {"mensal PI sem PPB DI", {"mensal", "grdConsultaDI_tabPIsemPPB", docInsumo(amazonia, "optDI_tabPIsemPPB"),
                                  L("mskNumDI_PIsemPPBDI txtPIsemPPBDI(1) cboCCIInsumoPIsemPPB"),
                                  {{"Alterar", L("optPosterior1997_tabPIsemPPB_DI")}}}},
        {"mensal PI sem PPB DSI", {"mensal", "grdConsultaDSI_tabPIsemPPB", docInsumo(demais, "optDSI_tabPIsemPPB"),
                                   L("mskPIsemPPB(21) txtPIsemPPBDSI(1) cboCCIInsumoPIsemPPB"), {}}},
        {"mensal PI sem PPB NF", {"mensal", "grdConsultaNFA_tabPIsemPPB", docInsumo(amazonia, "optNFA_tabPIsemPPB"),
                                  L("mskPIsemPPBNFA(0) cboCCIInsumoPIsemPPB"), {}}},
        {"mensal 100% Nacional", {"mensal", "grdConsulta100NacionalMensal", {}, L("mskNumNCM100"),
                                  {{"Alterar", L("cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal")},
                                   {"Incluir", L("cmdIncluir_tab100Nacional_Mensal")}}}},
        {"individual mandado", {"individual", "grdValoresTotaisAssociadosMandadoJudicial", {}, L("cboModalidade(0)"),
                                {{"Excluir", L("grdValoresTotaisAssociadosMandadoJudicial entrada")}}}},
        {"individual retificação", {"individual", "grdValoresRetificacao", {}, L("cboModalidade(1)"), {}}},
        {"individual PE itens", {"individual", "grdConsultaNotaFiscalSaida", {}, L("txtProdutoEstrangeiroNFS(0)"), {}}},
        {"individual PE DI", {"individual", "grdConsultaDI_tabProdutoEstrangeiro", docPEInd("optDI_tabProdutoEstrangeiro"),
                              L("mskNumDI_PE txtProdutoEstrangeiroDI(1) cboItem"),
                              {{"Alterar", L("optPosterior1997_tabProdutoEstrangeiro_DI")}}}},
        {"individual PE DSI", {"individual", "grdConsultaDSI_tabProdutoEstrangeiro", docPEInd("optDSI_tabProdutoEstrangeiro"),
                               L("mskProdutoEstrangeiroDSI(0) txtProdutoEstrangeiroDSI(0) cboItem"),
                               {{"Alterar", L("optPosterior1997_tabProdutoEstrangeiro_DSI")}}}},
        {"individual PE NF", {"individual", "grdConsultaNFA_tabProdutoEstrangeiro", docPEInd("optNFA_tabProdutoEstrangeiro"),
                              L("mskProdutoEstrangeiroNFA(7) cboItem"), {}}},
        {"individual DCR-E", {"individual", "grdConsultaDCRE", {{"optDCRE_tabPIcomPPB_Individual", {}}},
                              L("txtPIcomPPBIndividual(0)"),
                              {{"Incluir", L("cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual")}}}},
        {"individual DCR", {"individual", "grdConsultaDCR", {{"optDCR_tabPIcomPPB_Individual", {}}},
                            L("txtPIcomPPBIndividual(0)"),
                            {{"Alterar", L("mskPIcomPPBIndividual(2) entrada")},
                             {"Incluir", L("cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual")}}}},
        {"individual PI sem PPB itens", {"individual", "grdConsultaProduto", {}, L("txtPIsemPPBNFS(0)"), {}}},
        // The insumo's row load gives the focus to its NCM.
        {"individual PI sem PPB insumos", {"individual", "grdConsultaInsumo", {{"cboItem_PIsemPPB_Insumo", "9"}},
                                           L("txtCodInsPIsemPPB"),
                                           {{"Limpar", L("mskPIsemPPBNFS(5) entrada")},
                                            {"Alterar", L("mskPIsemPPBNFS(5) entrada")},
                                            {"Incluir", L("cmdAssistenteCodigoControleInternoInsumo_tabPIsemPPB_NFS")},
                                            {"Excluir", L("mskPIsemPPBNFS(5) entrada")}}}},
        {"individual PI sem PPB DI", {"individual", "grdConsultaDI_tabPIsemPPB", docInsumoInd("optDI_tabPIsemPPB"),
                                      L("mskNumDI_PIsemPPBDI txtPIsemPPBDI(1) cmdItem_TabPIsemPPB_Documento"), {}}},
        {"individual PI sem PPB DSI", {"individual", "grdConsultaDSI_tabPIsemPPB", docInsumoInd("optDSI_tabPIsemPPB"),
                                       L("mskPIsemPPBDSI(0) txtPIsemPPBDSI(0) cmdItem_TabPIsemPPB_Documento"),
                                       {{"Alterar", L("optPosterior1997_tabPIsemPPB_DSI")}}}},
        {"individual PI sem PPB NF", {"individual", "grdConsultaNFA_tabPIsemPPB", docInsumoInd("optNFA_tabPIsemPPB"),
                                      L("mskPIsemPPBNFA(4) cmdItem_TabPIsemPPB_Documento"), {}}},
        // Its second row has no unit: once the first is deleted, its alter and include ask for one.
        {"individual 100% Nacional", {"individual", "grdConsultaNotaFiscalSaida_tab100NacionalIndividual", {},
                                      L("txt100NacionalIndividual(0)"),
                                      {{"Alterar", L("entrada cboUnidade100")}, {"Incluir", L("entrada cboUnidade100")}}}},
    };
}

// What a key can change on the grid's page: every field's text, list choice, box and option,
// and which buttons are enabled; the grid's row apart.
QStringList EstadoDaPagina(QWidget* pagina) { return teste::EstadoDosControles(pagina, false); }

// Every page chosen and every option set in the window.
QStringList PaginasEOpcoes(QWidget* janela)
{
    QStringList r;
    for (auto* a : janela->findChildren<plat::Abas*>())
        r << a->objectName() + QLatin1Char('=') + QString::number(a->tab());
    for (auto* o : janela->findChildren<plat::BotaoOpcao*>())
        r << NomeDe(o) + QLatin1Char('=') + QString::number(int(o->isChecked()));
    r.sort();
    return r;
}

bool CampoDeEntrada(const QWidget* w)
{
    return qobject_cast<const plat::CampoTexto*>(w) || qobject_cast<const plat::CampoMascarado*>(w)
           || qobject_cast<const plat::Lista*>(w);
}

void DadosDaEntrada()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QList<Passo>>("passos");
    QTest::addColumn<QStringList>("primeiros");
    QTest::addColumn<QMap<QString, QStringList>>("parte");
    for (const auto& [nome, e] : Entradas())
        QTest::newRow(qPrintable(nome)) << QString::fromLatin1(e.janela) << QString::fromLatin1(e.grade) << e.passos
                                        << e.primeiros << e.parte;
}

} // namespace

class TesteTeclasEntrada : public QObject {
    Q_OBJECT
private slots:
    // Each grid of both windows on a stored declaration, with two rows or more: reached by Tab
    // from the control before it, Down makes row 2 current at once, with one row change, and the
    // entry then shows row 2 as a click on it shows it.
    void setaMoveALinhaAposCarga_data() { DadosDaEntrada(); }
    void setaMoveALinhaAposCarga()
    {
        QFETCH(QString, janela);
        QFETCH(QString, grade);
        QFETCH(QList<Passo>, passos);
        Programa p(janela);
        auto* g = qobject_cast<plat::Grade*>(p.controle(grade));
        QVERIFY(g);
        Chega(p, g, passos);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(g->rows() >= 3);
        QCOMPARE(g->row(), 1);

        QWidget* antes = g->previousInFocusChain();
        while (antes != g && !(antes->isVisible() && antes->isEnabled() && (antes->focusPolicy() & Qt::TabFocus)
                               && !antes->focusProxy() && antes->window() == g->window()))
            antes = antes->previousInFocusChain();
        QVERIFY(antes != g);
        antes->setFocus(Qt::TabFocusReason);
        QTest::keyClick(antes, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g);
        QVERIFY2(p.mensagens.textos().isEmpty(), qPrintable(p.mensagens.textos().join(QLatin1Char('|'))));

        QWidget* pagina = PaginaDe(g);
        QSignalSpy mudanca(g, &plat::Grade::RowColChange);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->row(), 2);
        QCOMPARE(mudanca.count(), 1);
        const QStringList descida = EstadoDaPagina(pagina);

        teste::ClicaLinha(g, 1, ColunaMostrada(g));
        const QStringList linha1 = EstadoDaPagina(pagina);
        teste::ClicaLinha(g, 2, ColunaMostrada(g));
        QCOMPARE(descida, EstadoDaPagina(pagina));
        QVERIFY(linha1 != descida);
        QVERIFY2(p.mensagens.textos().isEmpty(), qPrintable(p.mensagens.textos().join(QLatin1Char('|'))));
    }

    // Incluir, Alterar, Excluir and Limpar of every entry, each pressed with a row loaded, by
    // Return on the focused button and then by a click: the focus ends where the page's own
    // procedure sends it or on the entry's first field, never on a page's tab bar, an option or
    // another button it does not name; a digit typed next goes into a field of the entry or
    // changes nothing, and never switches a page or an option. With the loaded row already
    // stored, Incluir is refused; Excluir deletes a row each time, so the second press leaves the
    // grid empty where it held two rows.
    void focoAposBotao_data() { DadosDaEntrada(); }
    void focoAposBotao()
    {
        QFETCH(QString, janela);
        QFETCH(QString, grade);
        QFETCH(QList<Passo>, passos);
        QFETCH(QStringList, primeiros);
        using Parte = QMap<QString, QStringList>;
        QFETCH(Parte, parte);
        Programa p(janela);
        auto* g = qobject_cast<plat::Grade*>(p.controle(grade));
        QVERIFY(g);
        Chega(p, g, passos);
        if (QTest::currentTestFailed())
            return;
        QWidget* pagina = PaginaDe(g);
        QStringList falhas;
        for (const bool clique : {false, true}) {
            for (const char* acao : {"Limpar", "Alterar", "Incluir", "Excluir"}) {
                plat::BotaoComando* b = nullptr;
                for (auto* c : pagina->findChildren<plat::BotaoComando*>())
                    if (c->objectName().startsWith(QStringLiteral("cmd") + QLatin1String(acao)) && PaginaDe(c) == pagina)
                        b = c;
                QVERIFY2(b, acao);
                const QString caso = QStringLiteral("%1 %2").arg(clique ? "clique em" : "Return em", NomeDe(b));
                if (g->rows() < 2) {
                    falhas << caso + QStringLiteral(": sem linha a carregar");
                    continue;
                }
                teste::ClicaLinha(g, 1, ColunaMostrada(g));
                QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(caso));
                p.mensagens.limpa();
                if (clique) {
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                } else {
                    b->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(b, Qt::Key_Return);
                }
                QWidget* foco = QApplication::focusWidget();
                QStringList aceitos = parte.value(QLatin1String(acao), {QStringLiteral("entrada")});
                if (aceitos.removeAll(QStringLiteral("entrada")))
                    aceitos << primeiros;
                if (!aceitos.contains(NomeDe(foco)))
                    falhas << caso + QStringLiteral(": foco em %1, esperado em %2 [%3]")
                                         .arg(NomeDe(foco), aceitos.join(QLatin1Char(' ')),
                                              p.mensagens.textos().join(QLatin1Char('|')));

                const QStringList paginas = PaginasEOpcoes(p.janela);
                const QStringList estado = EstadoDaPagina(pagina);
                const int linha = g->row();
                QString texto;
                if (auto* t = qobject_cast<plat::CampoTexto*>(foco))
                    texto = t->texto();
                QTest::keyClick(foco ? foco : p.janela, Qt::Key_1);
                if (PaginasEOpcoes(p.janela) != paginas)
                    falhas << caso + QStringLiteral(": o dígito mudou página ou opção");
                if (CampoDeEntrada(foco) && PaginaDe(foco) == pagina) {
                    // Back to what the field held, so the next row loads.
                    if (auto* t = qobject_cast<plat::CampoTexto*>(foco); t && t->texto() != texto) {
                        QTest::keyClick(foco, Qt::Key_Backspace);
                        if (t->texto() != texto)
                            t->defineTexto(texto);
                    }
                } else if (EstadoDaPagina(pagina) != estado || g->row() != linha) {
                    falhas << caso + QStringLiteral(": o dígito em %1 mudou a entrada").arg(NomeDe(foco));
                }
                // Limpar and Excluir ask (Excluir is answered Yes) and show nothing else.
                if (qstrcmp(acao, "Limpar") == 0 || qstrcmp(acao, "Excluir") == 0)
                    for (const QString& m : p.mensagens.textos())
                        if (!m.endsWith(QLatin1Char('?')))
                            falhas << caso + QStringLiteral(": ") + m;
            }
        }
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas, QStringList());
    }
};

QTEST_MAIN(TesteTeclasEntrada)
#include "tst_teclasentrada.moc"
