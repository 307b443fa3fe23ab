// A zero its field refuses never reaches the database through an entry's button, on the entries
// of both declaration windows the item pages' check did not cover: the documents entries (DI, DSI
// and NF quantities and values, of the foreign products and of the insumos), the mandado and
// retificação values and the insumo's total; and on every whole-number field that refuses a zero:
// the documents entries' DI and DSI numbers, adição, its item, número do bem, NF number and NF
// item, the item number of the individual window's item pages, and the NF's série besides. Each
// case types the zero and leaves the field with Tab, its box shown by the field's own rule, and
// then presses Incluir or Alterar by a click or by its key, as a desktop delivers them, the
// activation coming back at one of its three points (real boxes); where the field's rule takes a
// refused zero out of the field, the zero comes as an older database stored it instead. Every way
// ends alike: the field's own message once more (the press is a second action), the focus on the
// field on the page shown, nothing stored. A row presses by a click and then by a key, the row
// loaded again in between; the whole-number fields of one window's page are pressed in one window,
// one after the other, the activation's point moving on with every press.
#include "ApoioTeste.h"
#include "CaixasReais.h"
#include "MensalTeste.h"
#include "ProgramaDourado.h"

#include "checks/Verificacoes.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QTest>

#include <utility>

using namespace vut;

namespace {

const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
const QString IGUAL_A_ZERO = QStringLiteral("Este campo não pode ser igual a zero.");
const QString PODER_SER_IGUAL_A_ZERO = QStringLiteral("Este campo não poder ser igual a zero.");
const QString SER_ZERO = QStringLiteral("Este campo não pode ser zero.");

const QString INDIVIDUAL = QStringLiteral("00345/11");
const QString MENSAL = QStringLiteral("00012/09");

// How the button is pressed.
enum class Pressao { Clique, Espaco, Retorno };

// The pages the cases open and the choices that reach their entries.
using Abas = QList<std::pair<const char*, int>>;
using Escolhas = QList<std::pair<const char*, const char*>>;
const Abas PE = {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 1}};
const Abas INSUMOS = {{"tabDeclaracao", 3}, {"tabPIsemPPB", 2}};
const Escolhas ITEM_PE = {{"cboItem", "6"}};
const Escolhas INSUMO_IND = {{"cmdItem_TabPIsemPPB_Documento", ""}, {"cmbCodigoControleInternoInsumo", "PARAF-01"}};
const Escolhas PRODUTO_MEN = {{"cboDocProdutoPE", "PE-1"}, {"cboLocalDestinoProduto", "Amazônia Ocidental"}};
Escolhas InsumoMensal(const char* destino)
{
    return {{"cboCCIInsumoPIsemPPB", "ACO-01"}, {"cboLocalDestinoInsumo", destino}};
}

// One entry's field. The page is reached by its tabs, the owners chosen by their entries' texts,
// the kind by its option; row 1 of the grid is loaded into the entry. `digitado` is typed into
// the field and the field left with Tab; empty: the zero stands there as `antes` stored it.
// `chave` set by the program makes the loaded row a new one for Incluir.
struct Caso {
    const char* nome;
    bool mensal;
    Abas abas;
    Escolhas donos;
    const char* opcao;
    const char* grade;
    const char* campo;
    const char* botao;
    QString mensagem;
    QString consulta; // what the entry's button stores, compared before and after
    QString digitado = QStringLiteral("0");
    QStringList antes = {};
    std::pair<const char*, const char*> chave = {nullptr, nullptr};
    // The field is no part of the row (the insumo's total): a row's load does not set it again,
    // so each press has a window of its own.
    bool foraDaLinha = false;
    // How many boxes the typing and the Tab may show before the press (the press's one follows).
    QList<int> caixasAntes = {1};
};

const QList<Caso>& Casos()
{
    static const QList<Caso> casos = {
        // The individual window.
        {"individual, PE, DI, quantidade, Incluir", false, PE, ITEM_PE, "optDI_tabProdutoEstrangeiro",
         "grdConsultaDI_tabProdutoEstrangeiro", "mskProdutoEstrangeiroDI(0)", "cmdIncluir_TabPE", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT NR_ADICAO_DI, QT_PROD_UNID_NFS FROM ITEM_DI_PE_IND ORDER BY 1"), QStringLiteral("0"), {},
         {"txtProdutoEstrangeiroDI(4)", "011"}},
        {"individual, PE, DI, quantidade, Alterar", false, PE, ITEM_PE, "optDI_tabProdutoEstrangeiro",
         "grdConsultaDI_tabProdutoEstrangeiro", "mskProdutoEstrangeiroDI(0)", "cmdAlterar_TabPE", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT NR_ADICAO_DI, QT_PROD_UNID_NFS FROM ITEM_DI_PE_IND ORDER BY 1")},
        {"individual, PE, DSI, quantidade", false, PE, ITEM_PE, "optDSI_tabProdutoEstrangeiro",
         "grdConsultaDSI_tabProdutoEstrangeiro", "mskProdutoEstrangeiroDSI(1)", "cmdAlterar_TabPE", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT NR_BEM, QT_PROD_UNID_NFS FROM ITEM_DSI_PE_IND")},
        {"individual, PE, NF, quantidade", false, PE, ITEM_PE, "optNFA_tabProdutoEstrangeiro",
         "grdConsultaNFA_tabProdutoEstrangeiro", "mskProdutoEstrangeiroNFA(2)", "cmdAlterar_TabPE", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT QT_PROD_UNID_NFS, VL_INS_PROD_UNID_NFS FROM ITEM_NFA_PE_IND")},
        {"individual, PE, NF, valor unitário", false, PE, ITEM_PE, "optNFA_tabProdutoEstrangeiro",
         "grdConsultaNFA_tabProdutoEstrangeiro", "mskProdutoEstrangeiroNFA(3)", "cmdAlterar_TabPE", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT QT_PROD_UNID_NFS, VL_INS_PROD_UNID_NFS FROM ITEM_NFA_PE_IND"), QStringLiteral("0"),
         {QStringLiteral("UPDATE ITEM_NFA_PE_IND SET IND_DL_288_67 = 'S'")}},
        {"individual, insumo, DI, quantidade", false, INSUMOS, INSUMO_IND, "optDI_tabPIsemPPB", "grdConsultaDI_tabPIsemPPB",
         "mskPIsemPPBDI(0)", "cmdAlterar_tabPIsemPPB", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT NR_ADICAO_DI, QT_INSUMO_UNID_NFS FROM ITEM_DI_INS_IND ORDER BY 1")},
        {"individual, insumo, DSI, quantidade", false, INSUMOS, INSUMO_IND, "optDSI_tabPIsemPPB",
         "grdConsultaDSI_tabPIsemPPB", "mskPIsemPPBDSI(1)", "cmdAlterar_tabPIsemPPB", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT NR_BEM, QT_INSUMO_UNID_NFS FROM ITEM_DSI_INS_IND")},
        {"individual, insumo, NF, quantidade", false, INSUMOS, INSUMO_IND, "optNFA_tabPIsemPPB",
         "grdConsultaNFA_tabPIsemPPB", "mskPIsemPPBNFA(2)", "cmdAlterar_tabPIsemPPB", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT QT_INSUMO_UNID_NFS, VL_INS_PROD_UNID_NFS FROM ITEM_NFA_INS_IND")},
        {"individual, insumo, NF, valor unitário", false, INSUMOS, INSUMO_IND, "optNFA_tabPIsemPPB",
         "grdConsultaNFA_tabPIsemPPB", "mskPIsemPPBNFA(3)", "cmdAlterar_tabPIsemPPB", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT QT_INSUMO_UNID_NFS, VL_INS_PROD_UNID_NFS FROM ITEM_NFA_INS_IND"), QStringLiteral("0"),
         {QStringLiteral("UPDATE ITEM_NFA_INS_IND SET IND_DL_288_67 = 'S'")}},
        {"individual, insumo, total", false, INSUMOS, INSUMO_IND, "optDI_tabPIsemPPB", "grdConsultaDI_tabPIsemPPB",
         "mskPIsemPPB", "cmdAlterar_tabPIsemPPB", MAIOR_QUE_ZERO,
         QStringLiteral("SELECT QT_TOT_INS FROM INSUMO_VUT_IND UNION ALL SELECT NR_ADICAO_DI || '|' || QT_INSUMO_UNID_NFS "
                        "FROM ITEM_DI_INS_IND"),
         QStringLiteral("0"), {}, {nullptr, nullptr}, true},
        {"individual, mandado, valor", false, {{"tabDeclaracao", 0}, {"tabValores", 0}}, {}, nullptr,
         "grdValoresTotaisAssociadosMandadoJudicial", "mskValor(0)", "cmdAlterarValores(0)", IGUAL_A_ZERO,
         QStringLiteral("SELECT VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO"), QStringLiteral("0"),
         {QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = 'S' WHERE ID_VUT_MICRO = '00345/11'"),
          QStringLiteral("INSERT INTO VALORES_DIVER_MANDADO (ID_VUT_MICRO, CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO, "
                         "VL_TOTAL_DIVER_MANDADO) VALUES ('00345/11', '1', '5', '12,34')")}},
        {"individual, retificação, valor, Incluir", false, {{"tabDeclaracao", 0}, {"tabValores", 1}}, {}, nullptr,
         "grdValoresRetificacao", "mskValor(1)", "cmdIncluirValores(1)", IGUAL_A_ZERO,
         QStringLiteral("SELECT CD_TIPO_DIVER_RETIF, VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF ORDER BY 1"),
         QStringLiteral("0"),
         {QStringLiteral("UPDATE VUT SET IND_RETIFICACAO = 'S', NR_VUT = '0001234567' WHERE ID_VUT_MICRO = '00345/11'"),
          QStringLiteral("INSERT INTO VALORES_DIVER_RETIF (ID_VUT_MICRO, CD_MOD_RETIF, CD_TIPO_DIVER_RETIF, "
                         "VL_TOTAL_DIVER_RETIF) VALUES ('00345/11', '1', '2', '7,00')")},
         {"cboDescricao(1)", nullptr}},
        // The monthly window. Its values refuse the text "0" as empty at the button: a zero in
        // another form is what passed.
        {"mensal, PE, DI, quantidade", true, PE, PRODUTO_MEN, "optDI_tabProdutoEstrangeiro",
         "grdConsultaDI_tabProdutoEstrangeiro", "mskPE(5)", "cmdAlterar_tabProdutoEstrangeiro", PODER_SER_IGUAL_A_ZERO,
         QStringLiteral("SELECT NR_ADICAO_DI, QT_PROD_UNID_PROD FROM ITEM_DI_PE_MEN ORDER BY 1, 2")},
        {"mensal, PE, DSI, quantidade, Incluir", true, PE, PRODUTO_MEN, "optDSI_tabProdutoEstrangeiro",
         "grdConsultaDSI_tabProdutoEstrangeiro", "mskQtUnidMedComDSI_PE", "cmdIncluir_tabProdutoEstrangeiro",
         IGUAL_A_ZERO, QStringLiteral("SELECT NR_BEM, QT_PROD_UNID_PROD FROM ITEM_DSI_PE_MEN ORDER BY 1, 2"),
         QStringLiteral("0"), {}, {"txtNumBemDSI_PE", "009"}},
        {"mensal, PE, NF, quantidade", true, PE, PRODUTO_MEN, "optNFA_tabProdutoEstrangeiro",
         "grdConsultaNFA_tabProdutoEstrangeiro", "mskQtUnidMedComNFA_PE", "cmdAlterar_tabProdutoEstrangeiro",
         IGUAL_A_ZERO, QStringLiteral("SELECT QT_PROD_UNID_PROD, VL_PROD_UNID_PROD FROM ITEM_NFA_PE_MEN ORDER BY 1")},
        {"mensal, PE, NF, valor unitário", true, PE, PRODUTO_MEN, "optNFA_tabProdutoEstrangeiro",
         "grdConsultaNFA_tabProdutoEstrangeiro", "mskVlUnitMedComNFA_PE", "cmdAlterar_tabProdutoEstrangeiro",
         IGUAL_A_ZERO, QStringLiteral("SELECT QT_PROD_UNID_PROD, VL_PROD_UNID_PROD FROM ITEM_NFA_PE_MEN ORDER BY 1"),
         QStringLiteral("0,0")},
        {"mensal, insumo, DI, quantidade guardada", true, INSUMOS, InsumoMensal("Amazônia Ocidental"), "optDI_tabPIsemPPB",
         "grdConsultaDI_tabPIsemPPB", "mskPIsemPPB(7)", "cmdAlterar_tabPIsemPPB", SER_ZERO,
         QStringLiteral("SELECT NR_ADICAO_DI, QT_INSUMO_UNID_INS FROM ITEM_DI_INS_MEN ORDER BY 1"), QString(),
         {QStringLiteral("UPDATE ITEM_DI_INS_MEN SET QT_INSUMO_UNID_INS = '0,00000'")}},
        {"mensal, insumo, DSI, quantidade guardada", true, INSUMOS, InsumoMensal("Demais localidades do País"),
         "optDSI_tabPIsemPPB", "grdConsultaDSI_tabPIsemPPB", "mskPIsemPPB(19)", "cmdAlterar_tabPIsemPPB", SER_ZERO,
         QStringLiteral("SELECT NR_BEM, QT_INSUMO_UNID_INS FROM ITEM_DSI_INS_MEN ORDER BY 1"), QString(),
         {QStringLiteral("UPDATE ITEM_DSI_INS_MEN SET QT_INSUMO_UNID_INS = '0,00000'")}},
        {"mensal, insumo, NF, valor unitário guardado", true, INSUMOS, InsumoMensal("Amazônia Ocidental"),
         "optNFA_tabPIsemPPB", "grdConsultaNFA_tabPIsemPPB", "mskPIsemPPB(17)", "cmdAlterar_tabPIsemPPB", SER_ZERO,
         QStringLiteral("SELECT QT_INSUMO_UNID_INS, VL_INSUMO_UNID_INS FROM ITEM_NFA_INS_MEN ORDER BY 1"), QString(),
         {QStringLiteral("UPDATE ITEM_NFA_INS_MEN SET VL_INSUMO_UNID_INS = '0,0000000'")}},
        {"mensal, insumo, total guardado", true, INSUMOS, InsumoMensal("Amazônia Ocidental"), "optDI_tabPIsemPPB",
         "grdConsultaDI_tabPIsemPPB", "mskPIsemPPB(0)", "cmdAlterar_tabPIsemPPB", SER_ZERO,
         QStringLiteral("SELECT QT_TOT_INS_EST FROM INSUMO_VUT UNION ALL SELECT NR_ADICAO_DI || '|' || "
                        "QT_INSUMO_UNID_INS FROM ITEM_DI_INS_MEN"),
         QString(), {QStringLiteral("UPDATE INSUMO_VUT SET QT_TOT_INS_EST = '0,00000'")}, {nullptr, nullptr}, true},
        {"mensal, mandado, valor", true, {{"tabDeclaracao", 0}, {"tabValores", 0}}, {}, nullptr,
         "grdValoresTotaisAssociadosMandadoJudicial", "mskValor(0)", "cmdAlterarValores(0)", IGUAL_A_ZERO,
         QStringLiteral("SELECT CD_TIPO_DIVER_MANDADO, VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO ORDER BY 1"),
         QStringLiteral("0,00")},
        {"mensal, retificação, valor", true, {{"tabDeclaracao", 0}, {"tabValores", 1}}, {}, nullptr,
         "grdValoresRetificacao", "mskValor(1)", "cmdAlterarValores(1)", IGUAL_A_ZERO,
         QStringLiteral("SELECT CD_TIPO_DIVER_RETIF, VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF ORDER BY 1"),
         QStringLiteral("00")},
    };
    return casos;
}

// The whole-number fields of one page of one window, pressed in one window one after the other;
// `antes` run before the window opens.
struct Grupo {
    const char* nome;
    bool mensal;
    QList<Caso> casos;
    QStringList antes = {};
};

const QList<Grupo>& Grupos()
{
    const QString bem = QStringLiteral("O número do bem não pode ser zero.");
    const QString item = QStringLiteral("O número do item não pode ser zero.");
    const QString serie = QStringLiteral("O número da série não pode ser zero.");
    const QString serieInd = QStringLiteral("Série da Nota Fiscal inválida.");
    const QString di = QStringLiteral("Número da DI inválido.");
    const QString dsi = QStringLiteral("Número da DSI inválido.");
    const QString nf = QStringLiteral("Número da Nota Fiscal de entrada inválido.");
    const QString zeros = QStringLiteral("0000000000");
    // A DI number of zeros is refused at its tenth digit and again on leaving, before the press.
    const auto duasAntes = [](Caso c) {
        c.caixasAntes = {2};
        return c;
    };
    // Every row of the table the entry stores into.
    const auto tudo = [](const char* tabela) { return QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(tabela)); };
    static const QList<Grupo> grupos = {
        {"mensal, PE, documentos", true,
         {{"adição", true, PE, PRODUTO_MEN, "optDI_tabProdutoEstrangeiro", "grdConsultaDI_tabProdutoEstrangeiro",
           "txtAdicaoDI_PE", "cmdIncluir_tabProdutoEstrangeiro", IGUAL_A_ZERO, tudo("ITEM_DI_PE_MEN")},
          {"item da adição", true, PE, PRODUTO_MEN, "optDI_tabProdutoEstrangeiro", "grdConsultaDI_tabProdutoEstrangeiro",
           "txtItemDI_PE", "cmdAlterar_tabProdutoEstrangeiro", IGUAL_A_ZERO, tudo("ITEM_DI_PE_MEN")},
          {"número do bem", true, PE, PRODUTO_MEN, "optDSI_tabProdutoEstrangeiro", "grdConsultaDSI_tabProdutoEstrangeiro",
           "txtNumBemDSI_PE", "cmdIncluir_tabProdutoEstrangeiro", bem, tudo("ITEM_DSI_PE_MEN"), QStringLiteral("000")},
          {"item da NF", true, PE, PRODUTO_MEN, "optNFA_tabProdutoEstrangeiro", "grdConsultaNFA_tabProdutoEstrangeiro",
           "txtItemNFA_PE", "cmdAlterar_tabProdutoEstrangeiro", item, tudo("ITEM_NFA_PE_MEN")},
          {"série da NF", true, PE, PRODUTO_MEN, "optNFA_tabProdutoEstrangeiro", "grdConsultaNFA_tabProdutoEstrangeiro",
           "txtSerieNFA_PE", "cmdIncluir_tabProdutoEstrangeiro", serie, tudo("ITEM_NFA_PE_MEN")},
          duasAntes({"número da DI", true, PE, PRODUTO_MEN, "optDI_tabProdutoEstrangeiro", "grdConsultaDI_tabProdutoEstrangeiro",
                    "mskNumDI_PE", "cmdIncluir_tabProdutoEstrangeiro", di, tudo("ITEM_DI_PE_MEN"), zeros})}},
        {"mensal, insumo, documentos", true,
         {{"adição", true, INSUMOS, InsumoMensal("Amazônia Ocidental"), "optDI_tabPIsemPPB", "grdConsultaDI_tabPIsemPPB",
           "txtPIsemPPBDI(4)", "cmdAlterar_tabPIsemPPB", IGUAL_A_ZERO, tudo("ITEM_DI_INS_MEN"), QStringLiteral("000")},
          {"item da adição", true, INSUMOS, InsumoMensal("Amazônia Ocidental"), "optDI_tabPIsemPPB",
           "grdConsultaDI_tabPIsemPPB", "txtPIsemPPBDI(5)", "cmdIncluir_tabPIsemPPB", IGUAL_A_ZERO,
           tudo("ITEM_DI_INS_MEN")},
          {"item da NF", true, INSUMOS, InsumoMensal("Amazônia Ocidental"), "optNFA_tabPIsemPPB", "grdConsultaNFA_tabPIsemPPB",
           "txtPIsemPPBNFA(3)", "cmdIncluir_tabPIsemPPB", item, tudo("ITEM_NFA_INS_MEN"), QStringLiteral("00")},
          {"série da NF", true, INSUMOS, InsumoMensal("Amazônia Ocidental"), "optNFA_tabPIsemPPB", "grdConsultaNFA_tabPIsemPPB",
           "txtPIsemPPBNFA(1)", "cmdAlterar_tabPIsemPPB", serie, tudo("ITEM_NFA_INS_MEN")},
          duasAntes({"número da DI", true, INSUMOS, InsumoMensal("Amazônia Ocidental"), "optDI_tabPIsemPPB",
                    "grdConsultaDI_tabPIsemPPB", "mskNumDI_PIsemPPBDI", "cmdAlterar_tabPIsemPPB", di, tudo("ITEM_DI_INS_MEN"),
                    zeros}),
          // The golden DSI is at the other destination: last, the destination chosen once.
          {"número do bem", true, INSUMOS, InsumoMensal("Demais localidades do País"), "optDSI_tabPIsemPPB",
           "grdConsultaDSI_tabPIsemPPB", "txtPIsemPPBDSI(4)", "cmdAlterar_tabPIsemPPB", bem, tudo("ITEM_DSI_INS_MEN")},
          // Its number's rule, reported at the tenth digit, is reported again by any change on the
          // page, which the Tab makes or not as the activation comes back: one box an action.
          [&] {
              Caso c{"número da DSI", true, INSUMOS, InsumoMensal("Demais localidades do País"), "optDSI_tabPIsemPPB",
                     "grdConsultaDSI_tabPIsemPPB", "mskPIsemPPB(21)", "cmdIncluir_tabPIsemPPB", dsi, tudo("ITEM_DSI_INS_MEN"),
                     zeros};
              c.caixasAntes = {1, 2};
              return c;
          }()}},
        {"individual, PE, documentos", false,
         {{"adição", false, PE, ITEM_PE, "optDI_tabProdutoEstrangeiro", "grdConsultaDI_tabProdutoEstrangeiro",
           "txtProdutoEstrangeiroDI(4)", "cmdIncluir_TabPE", MAIOR_QUE_ZERO, tudo("ITEM_DI_PE_IND")},
          {"item da adição", false, PE, ITEM_PE, "optDI_tabProdutoEstrangeiro", "grdConsultaDI_tabProdutoEstrangeiro",
           "txtProdutoEstrangeiroDI(5)", "cmdAlterar_TabPE", MAIOR_QUE_ZERO, tudo("ITEM_DI_PE_IND"), QStringLiteral("00")},
          {"número do bem", false, PE, ITEM_PE, "optDSI_tabProdutoEstrangeiro", "grdConsultaDSI_tabProdutoEstrangeiro",
           "txtProdutoEstrangeiroDSI(3)", "cmdAlterar_TabPE", MAIOR_QUE_ZERO, tudo("ITEM_DSI_PE_IND")},
          {"item da NF", false, PE, ITEM_PE, "optNFA_tabProdutoEstrangeiro", "grdConsultaNFA_tabProdutoEstrangeiro",
           "txtProdutoEstrangeiroNFA(2)", "cmdIncluir_TabPE", MAIOR_QUE_ZERO, tudo("ITEM_NFA_PE_IND")},
          {"número da NF", false, PE, ITEM_PE, "optNFA_tabProdutoEstrangeiro", "grdConsultaNFA_tabProdutoEstrangeiro",
           "mskProdutoEstrangeiroNFA(7)", "cmdAlterar_TabPE", nf, tudo("ITEM_NFA_PE_IND")},
          {"série da NF", false, PE, ITEM_PE, "optNFA_tabProdutoEstrangeiro", "grdConsultaNFA_tabProdutoEstrangeiro",
           "txtProdutoEstrangeiroNFA(1)", "cmdIncluir_TabPE", serieInd, tudo("ITEM_NFA_PE_IND")},
          duasAntes({"número da DI", false, PE, ITEM_PE, "optDI_tabProdutoEstrangeiro", "grdConsultaDI_tabProdutoEstrangeiro",
                    "mskNumDI_PE", "cmdAlterar_TabPE", di, tudo("ITEM_DI_PE_IND"), zeros})}},
        {"individual, insumo, documentos", false,
         {{"adição", false, INSUMOS, INSUMO_IND, "optDI_tabPIsemPPB", "grdConsultaDI_tabPIsemPPB", "txtPIsemPPBDI(4)",
           "cmdAlterar_tabPIsemPPB", MAIOR_QUE_ZERO, tudo("ITEM_DI_INS_IND")},
          {"item da adição", false, INSUMOS, INSUMO_IND, "optDI_tabPIsemPPB", "grdConsultaDI_tabPIsemPPB",
           "txtPIsemPPBDI(5)", "cmdIncluir_tabPIsemPPB", MAIOR_QUE_ZERO, tudo("ITEM_DI_INS_IND")},
          {"número do bem", false, INSUMOS, INSUMO_IND, "optDSI_tabPIsemPPB", "grdConsultaDSI_tabPIsemPPB",
           "txtPIsemPPBDSI(3)", "cmdIncluir_tabPIsemPPB", MAIOR_QUE_ZERO, tudo("ITEM_DSI_INS_IND"), QStringLiteral("000")},
          {"item da NF", false, INSUMOS, INSUMO_IND, "optNFA_tabPIsemPPB", "grdConsultaNFA_tabPIsemPPB", "txtPIsemPPBNFA(2)",
           "cmdAlterar_tabPIsemPPB", MAIOR_QUE_ZERO, tudo("ITEM_NFA_INS_IND")},
          {"número da NF", false, INSUMOS, INSUMO_IND, "optNFA_tabPIsemPPB", "grdConsultaNFA_tabPIsemPPB", "mskPIsemPPBNFA(4)",
           "cmdIncluir_tabPIsemPPB", nf, tudo("ITEM_NFA_INS_IND")},
          {"série da NF", false, INSUMOS, INSUMO_IND, "optNFA_tabPIsemPPB", "grdConsultaNFA_tabPIsemPPB", "txtPIsemPPBNFA(1)",
           "cmdAlterar_tabPIsemPPB", serieInd, tudo("ITEM_NFA_INS_IND")},
          duasAntes({"número da DI", false, INSUMOS, INSUMO_IND, "optDI_tabPIsemPPB", "grdConsultaDI_tabPIsemPPB",
                    "mskNumDI_PIsemPPBDI", "cmdIncluir_tabPIsemPPB", di, tudo("ITEM_DI_INS_IND"), zeros}),
          {"número da DSI", false, INSUMOS, INSUMO_IND, "optDSI_tabPIsemPPB", "grdConsultaDSI_tabPIsemPPB", "mskPIsemPPBDSI(0)",
           "cmdAlterar_tabPIsemPPB", dsi, tudo("ITEM_DSI_INS_IND"), zeros}}},
        // The items' products known to the product table and the DCR-E of a year that exists: each
        // row passes every other check.
        {"individual, páginas de itens", false,
         {{"PE", false, {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 0}}, {}, nullptr, "grdConsultaNotaFiscalSaida",
           "txtProdutoEstrangeiroNFS(0)", "cmdAlterar_tabProdutoEstrangeiro", MAIOR_QUE_ZERO, tudo("ITEM_NFS")},
          {"PI sem PPB", false, {{"tabDeclaracao", 3}, {"tabPIsemPPB", 0}}, {}, nullptr, "grdConsultaProduto",
           "txtPIsemPPBNFS(0)", "cmdIncluir_tabPIsemPPB_NFS", MAIOR_QUE_ZERO, tudo("ITEM_NFS")},
          {"PI com PPB", false, {{"tabDeclaracao", 2}}, {}, "optDCRE_tabPIcomPPB_Individual", "grdConsultaDCRE",
           "txtPIcomPPBIndividual(0)", "cmdAlterar_tabPIcomPPB_Individual", MAIOR_QUE_ZERO, tudo("ITEM_NFS"),
           QStringLiteral("000")},
          {"100% nacional", false, {{"tabDeclaracao", 4}}, {}, nullptr, "grdConsultaNotaFiscalSaida_tab100NacionalIndividual",
           "txt100NacionalIndividual(0)", "cmdIncluir_tab100NacionalIndividual", MAIOR_QUE_ZERO, tudo("ITEM_NFS")}},
         {QStringLiteral("INSERT INTO PRODUTO SELECT DISTINCT CD_INT_PROD, NM_INT_PROD FROM ITEM_NFS WHERE CD_INT_PROD "
                         "NOT IN (SELECT CD_INT_PRODUTO FROM PRODUTO)"),
          QStringLiteral("UPDATE DCRE SET NR_DCRE = '2011000001' WHERE NR_DCRE = '1111111111'")}},
    };
    return grupos;
}

// The golden declarations' DI and DSI numbers given their right check digit: a row loaded with a
// wrong one is refused by the number's own rule before any zero is typed.
void NumerosComDigito()
{
    const char* const documentos[][2] = {{"ITEM_DI_PE_IND", "NR_DI"},   {"ITEM_DI_INS_IND", "NR_DI"},
                                         {"ITEM_DSI_PE_IND", "NR_DSI"}, {"ITEM_DSI_INS_IND", "NR_DSI"},
                                         {"ITEM_DI_PE_MEN", "NR_DI"},   {"ITEM_DI_INS_MEN", "NR_DI"},
                                         {"ITEM_DSI_PE_MEN", "NR_DSI"}, {"ITEM_DSI_INS_MEN", "NR_DSI"}};
    for (const auto& [tabela, coluna] : documentos) {
        const QString tipo = QString::fromLatin1(coluna).mid(3);
        const QString selecao = QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE length(%1) = 10")
                                    .arg(QLatin1String(coluna), QLatin1String(tabela));
        for (const QString& numero : teste::Consulta(selecao)) {
            QString certo = numero;
            for (int d = 0; d <= 9 && !ValidaDigitoVerificador(certo, tipo); ++d)
                certo = numero.left(9) + QString::number(d);
            teste::Executa(QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %2 = '%4'")
                               .arg(QLatin1String(tabela), QLatin1String(coluna), certo, numero));
        }
    }
}

template <typename T>
T* Controle(QWidget* janela, const char* nome)
{
    auto* c = qobject_cast<T*>(teste::Controle(janela, QString::fromLatin1(nome)));
    if (!c)
        qFatal("no control %s", nome);
    return c;
}


// The window of `mensal` opened on the golden program, after what its documents need to pass every
// other check (their currencies known, the monthly invoice's CFOP of its year's length, the DI and
// DSI numbers' right check digits) and `antes`.
JanelaDeclaracao* Abre(teste::ProgramaDourado& p, bool mensal, const QStringList& antes)
{
    for (const char* sql : {"INSERT OR IGNORE INTO MOEDA VALUES ('220', 'DOLAR DOS EUA')",
                            "INSERT OR IGNORE INTO MOEDA VALUES ('978', 'EURO')",
                            "INSERT OR IGNORE INTO MOEDA VALUES ('790', 'REAL')",
                            "UPDATE ITEM_NFA_PE_MEN SET CD_CFOP_NF_AQUIS = '6102'"})
        teste::Executa(QString::fromLatin1(sql));
    NumerosComDigito();
    for (const QString& sql : antes)
        teste::Executa(sql);
    return mensal ? p.abre(int(frmCodVUTmensalNovo), MENSAL, int(enmAbrirMensal))
                  : p.abre(int(frmCodVUTindividualNovo), INDIVIDUAL, int(enmAbrirIndividual));
}

// Case `c` in the open window `j`: its page, owners (unless `donosEscolhidos`: the case before
// chose the same) and kind chosen, then for each press the row loaded, the zero typed and the field
// left, the button pressed, the activation given back at its point of `devolucoes` (one a press).
// The field is left empty.
void Pressiona(teste::ProgramaDourado& p, JanelaDeclaracao* j, const Caso& c, const QList<int>& pressoes,
               const QList<teste::Devolucao>& devolucoes, bool donosEscolhidos = false)
{
    for (const auto& [abas, pagina] : c.abas)
        teste::ClicaAba(Controle<plat::Abas>(j, abas), pagina);
    for (const auto& [lista, texto] : c.donos)
        QVERIFY2(donosEscolhidos || teste::EscolheComSetas(Controle<plat::Lista>(j, lista), QString::fromUtf8(texto)), lista);
    if (c.opcao) {
        auto* o = Controle<plat::BotaoOpcao>(j, c.opcao);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    }
    auto* grade = Controle<plat::Grade>(j, c.grade);
    QVERIFY2(grade->rows() > 1, c.grade);
    int coluna = 0;
    while (coluna < grade->cols() - 1 && grade->colWidth(coluna) == 0)
        ++coluna;
    auto* campo = Controle<plat::CampoTexto>(j, c.campo);
    auto* botao = Controle<plat::BotaoComando>(j, c.botao);
    const QStringList antes = teste::Consulta(c.consulta);
    for (qsizetype k = 0; k < pressoes.size(); ++k) {
        const auto pressao = Pressao(pressoes.at(k));
        // The row loaded (again, after a refusal: the field emptied by the program first, so
        // that leaving it for the grid is no second refusal).
        if (k > 0)
            campo->defineTexto(QString());
        teste::ClicaLinha(grade, 1, coluna);
        if (c.chave.first) {
            if (auto* lista = qobject_cast<plat::Lista*>(teste::Controle(j, QString::fromLatin1(c.chave.first))))
                lista->setListIndex(lista->listIndex() + 1);
            else
                Controle<plat::CampoTexto>(j, c.chave.first)->defineTexto(QString::fromLatin1(c.chave.second));
        }
        QCOMPARE(p.mensagens.textos(), QStringList());
        QVERIFY(campo->isEnabled() && campo->isVisible());
        {
            teste::CaixasReais caixas(devolucoes.at(k));
            if (!c.digitado.isEmpty()) {
                teste::Digita(campo, c.digitado);
                QTest::keyClick(campo, Qt::Key_Tab);
            }
            const qsizetype antesDaPressao = caixas.textos().size();
            QVERIFY2(c.digitado.isEmpty() ? antesDaPressao == 0 : c.caixasAntes.contains(int(antesDaPressao)),
                     qPrintable(caixas.textos().join(QLatin1String(" | "))));
            if (pressao == Pressao::Clique)
                QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
            else
                QTest::keyClick(botao, pressao == Pressao::Espaco ? Qt::Key_Space : Qt::Key_Return);
            QVERIFY(caixas.aguarda());
            QCOMPARE(caixas.problemas(), QStringList());
            QCOMPARE(caixas.textos(), QStringList(antesDaPressao + 1, c.mensagem));
        }
        QCOMPARE(teste::NomeDoControle(j->window()->focusWidget()), QString::fromLatin1(c.campo));
        QVERIFY(campo->isVisible());
        QCOMPARE(teste::Consulta(c.consulta), antes);
        QCOMPARE(p.mensagens.textos(), QStringList());
        // The window active again, as the clerk finds it for the next press.
        if (!j->window()->isActiveWindow()) {
            j->window()->activateWindow();
            QApplication::setActiveWindow(j->window());
        }
    }
    campo->defineTexto(QString());
}

} // namespace

Q_DECLARE_METATYPE(Pressao)

class TesteZerosNoBotao : public QObject {
    Q_OBJECT

private slots:
    void init() { teste::LimpaSaida(); }

    void recusadoNoBotao_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QList<int>>("pressoes");
        QTest::addColumn<teste::Devolucao>("devolucao");
        // Each entry pressed by a click and then by a key (Space and Return in turn), the
        // activation's points in turn over the entries: every point meets a click and a key on
        // both windows.
        const char* const nomes[] = {"clique", "Espaço", "Enter"};
        for (int i = 0; i < Casos().size(); ++i) {
            const auto& [devolvida, devolucao] = teste::DEVOLUCOES[i % 3];
            const int tecla = int(i % 2 ? Pressao::Retorno : Pressao::Espaco);
            const QList<QList<int>> linhas = Casos().at(i).foraDaLinha ? QList<QList<int>>{{int(Pressao::Clique)}, {tecla}}
                                                                       : QList<QList<int>>{{int(Pressao::Clique), tecla}};
            for (const QList<int>& pressoes : linhas) {
                QStringList ditas;
                for (const int pr : pressoes)
                    ditas << QString::fromUtf8(nomes[pr]);
                QTest::addRow("%s, %s, %s", Casos().at(i).nome, qPrintable(ditas.join(QLatin1String(" e "))), devolvida)
                    << i << pressoes << devolucao;
            }
        }
    }
    void recusadoNoBotao()
    {
        QFETCH(int, caso);
        QFETCH(QList<int>, pressoes);
        QFETCH(teste::Devolucao, devolucao);
        const Caso& c = Casos().at(caso);
        teste::ProgramaDourado p;
        JanelaDeclaracao* j = Abre(p, c.mensal, c.antes);
        QVERIFY(j);
        Pressiona(p, j, c, pressoes, QList<teste::Devolucao>(pressoes.size(), devolucao));
    }

    // The whole-number fields: each pressed by a click and then by a key, Space and Return in turn
    // over the fields, the activation's point moving on with every press from the row's own, so
    // that every point meets a click and a key in every row.
    void inteiroRecusadoNoBotao_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<int>("ponto");
        for (int i = 0; i < Grupos().size(); ++i)
            QTest::addRow("%s, a partir da %s", Grupos().at(i).nome, teste::DEVOLUCOES[i % 3].first) << i << i % 3;
    }
    void inteiroRecusadoNoBotao()
    {
        QFETCH(int, grupo);
        QFETCH(int, ponto);
        const Grupo& g = Grupos().at(grupo);
        teste::ProgramaDourado p;
        JanelaDeclaracao* j = Abre(p, g.mensal, g.antes);
        QVERIFY(j);
        for (qsizetype k = 0; k < g.casos.size(); ++k) {
            const Caso& c = g.casos.at(k);
            const int tecla = int(k % 2 ? Pressao::Retorno : Pressao::Espaco);
            const qsizetype primeiro = ponto + 2 * k;
            Pressiona(p, j, c, {int(Pressao::Clique), tecla},
                      {teste::DEVOLUCOES[primeiro % 3].second, teste::DEVOLUCOES[(primeiro + 1) % 3].second},
                      k > 0 && g.casos.at(k - 1).donos == c.donos);
            if (QTest::currentTestFailed()) {
                qWarning("the field that failed: %s", c.nome);
                return;
            }
        }
    }
};

QTEST_MAIN(TesteZerosNoBotao)
#include "tst_zerosnobotao.moc"
