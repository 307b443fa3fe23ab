// A stored row holding a value its field's rule refuses (an older database, a backup, a take-over
// can hold one), loaded into its entry by a click on its grid row, in both declaration windows as
// a desktop runs them: real boxes, clicked, the activation given back. The clerk may pass the
// field by without a word; but neither Alterar, with another field of the row changed, nor
// Incluir of a new row from it (another destination, invoice item, product or insumo) stores the
// value again: each is refused with the field's own message, the focus on the field, its page in
// front, nothing written. Typed over with a valid value, the field lets Alterar store it.
#include "ApoioTeste.h"
#include "CaixasReais.h"
#include "MensalTeste.h"
#include "ProgramaDourado.h"

#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QList>
#include <QLocale>
#include <QPoint>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>

using namespace vut;

namespace {

const QString MENSAL = QStringLiteral("00012/09");
const QString INDIVIDUAL = QStringLiteral("00345/11");

const QString CNPJ_INVALIDO = QStringLiteral("CNPJ inválido.");
const QString DCRE_DV = QStringLiteral("Número de Registro DCR-E com DV Inválido");
const QString ANO_1970 = QStringLiteral("Ano da Nota Fiscal deve ser igual ou superior a 1970.");

using Abas = QList<std::pair<const char*, int>>;
using Escolhas = QList<std::pair<const char*, const char*>>;
// A control of the entry and what the clerk gives it: a list's entry, or the text typed in a field.
using Dado = std::pair<const char*, const char*>;

const Abas PE_DOCUMENTOS = {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 1}};
const Abas INSUMO_DOCUMENTOS = {{"tabDeclaracao", 3}, {"tabPIsemPPB", 2}};
const Abas PI_COM_PPB = {{"tabDeclaracao", 2}};

// One entry's field holding a stored value its rule refuses. The page is reached by its tabs,
// the owners chosen by their entries' texts, the kind by its option; the row whose cells show all
// of `linha` is loaded. `recusado` is the field's digits as the row stored them.
struct Caso {
    const char* nome;
    bool mensal;
    Abas abas;
    Escolhas donos;
    const char* opcao;
    const char* grade;
    QStringList linha;
    const char* campo;
    const char* recusado;
    QString mensagem;
    Dado outro; // changed before Alterar
    QList<Dado> chave; // makes the entry a new row for Incluir
    const char* incluir;
    const char* alterar;
    QString guardados; // every row Incluir and Alterar write to
    const char* conserto; // a valid value, typed over the refused one
    QString lido;         // the field's stored value in the row
    QString consertado;   // what `lido` reads once the mended value is stored
};

const QList<Caso>& Casos()
{
    const QString maiorQueZero = QStringLiteral("Campo deve ser maior que zero.");
    const QString naoPodeSerZero = QStringLiteral("Este campo não pode ser zero.");
    // Every row of the tables an entry writes to.
    const QString pIcomPPBMensal = QStringLiteral(
        "SELECT P.NR_DCRE_DCR, D.* FROM ITEM_VUT_MEN_PI_COM_PPB P JOIN DESTINO_ITEM_VUT_MEN D USING (ID_ITEM_VUT) "
        "ORDER BY D.ID_DEST_PRODUTO");
    const QString itensMensal = QStringLiteral(
        "SELECT I.*, D.* FROM ITEM_VUT_MEN I LEFT JOIN DESTINO_ITEM_VUT_MEN D USING (ID_ITEM_VUT) "
        "ORDER BY I.ID_ITEM_VUT, D.ID_DEST_PRODUTO");
    const auto itensIndividual = [](const char* tabela) {
        return QStringLiteral("SELECT N.*, T.* FROM ITEM_NFS N LEFT JOIN %1 T USING (ID_ITEM) ORDER BY N.ID_ITEM")
            .arg(QLatin1String(tabela));
    };
    const auto tudo = [](const char* tabela) {
        return QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(tabela));
    };
    // One stored value: of a monthly product's destination, of an individual item's row in
    // `tabela`, of an invoice by its number (an entry stores it zero-filled), or where `onde` says.
    const auto doDestino = [](const char* coluna, const char* produto, int local) {
        return QStringLiteral("SELECT D.%1 FROM DESTINO_ITEM_VUT_MEN D JOIN ITEM_VUT_MEN I USING (ID_ITEM_VUT) "
                              "WHERE I.CD_INT_PRODUTO = '%2' AND D.CD_LOCAL_DESTINO = '%3'")
            .arg(QLatin1String(coluna), QLatin1String(produto))
            .arg(local);
    };
    const auto doItem = [](const char* coluna, const char* tabela, const char* produto) {
        return QStringLiteral("SELECT T.%1 FROM %2 T JOIN ITEM_NFS N USING (ID_ITEM) WHERE N.CD_INT_PROD = '%3'")
            .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(produto));
    };
    const auto daNota = [](const char* coluna, const char* tabela, int numero) {
        return QStringLiteral("SELECT %1 FROM %2 WHERE CAST(NR_NF_AQUIS AS INTEGER) = %3")
            .arg(QLatin1String(coluna), QLatin1String(tabela))
            .arg(numero);
    };
    const auto le = [](const char* coluna, const char* tabela, const char* onde) {
        return QStringLiteral("SELECT %1 FROM %2 WHERE %3")
            .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(onde));
    };
    const QString cnpjValido = QStringLiteral("11222333000181");
    const QString dataValida = QStringLiteral("15032002");
    const Escolhas pEMensal = {{"cboDocProdutoPE", "PE-1"}, {"cboLocalDestinoProduto", "Amazônia Ocidental"}};
    const Escolhas insumoMensal = {{"cboCCIInsumoPIsemPPB", "ACO-01"}, {"cboLocalDestinoInsumo", "Amazônia Ocidental"}};
    const Escolhas pEIndividual = {{"cboItem", "6"}};
    const Escolhas insumoIndividual = {{"cmdItem_TabPIsemPPB_Documento", ""},
                                       {"cmbCodigoControleInternoInsumo", "PARAF-01"}};
    static const QList<Caso> casos = {
        // The monthly window.
        {"mensal, PI com PPB, DCR, coeficiente de redução", true, PI_COM_PPB, {}, "optDCR_tabPIcomPPB_Mensal",
         "grdConsultaDCR_fraPIcomPPBMensal", {QStringLiteral("MOTO-150"), QStringLiteral("150,00")}, "mskPIcomPPB(2)",
         "15000", QStringLiteral("o coeficiente de redução deve ser um valor entre 0 e 100%."), {"mskPIcomPPB(3)", "7"},
         {{"cboLocalDCR", "Amazônia Ocidental"}}, "cmdIncluir_tabPIcomPPB", "cmdAlterar_tabPIcomPPB", pIcomPPBMensal,
         "45,5", doDestino("PC_COEF_REDUCAO_II", "MOTO-150", 2), QStringLiteral("45,50")},
        {"mensal, PI com PPB, DCR-E, número", true, PI_COM_PPB, {}, "optDCRE_tabPIcomPPB_Mensal",
         "grdConsultaDCRE_fraPIcomPPBMensal", {QStringLiteral("CELULAR-X"), QStringLiteral("Amazônia Ocidental")},
         "mskDCREPIcomPPB", "2005123451", DCRE_DV, {"mskPIcomPPB(0)", "7"},
         {{"cboLocalDCRE", "Demais localidades do País - Área de Livre Comércio"}}, "cmdIncluir_tabPIcomPPB",
         "cmdAlterar_tabPIcomPPB", pIcomPPBMensal, "2005123450",
         le("NR_DCRE_DCR", "ITEM_VUT_MEN_PI_COM_PPB",
            "ID_ITEM_VUT = (SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'CELULAR-X')"),
         QStringLiteral("2005123450")},
        {"mensal, PE, NF, CNPJ do emissor", true, PE_DOCUMENTOS, pEMensal, "optNFA_tabProdutoEstrangeiro",
         "grdConsultaNFA_tabProdutoEstrangeiro", {QStringLiteral("123")}, "mskCNPJEmissorNFA_PE", "11222333000180",
         CNPJ_INVALIDO, {"mskQtUnidMedComNFA_PE", "3"}, {{"txtItemNFA_PE", "7"}}, "cmdIncluir_tabProdutoEstrangeiro",
         "cmdAlterar_tabProdutoEstrangeiro", tudo("ITEM_NFA_PE_MEN"), "11222333000181",
         daNota("NR_CNPJ_FORNECEDOR", "ITEM_NFA_PE_MEN", 123), cnpjValido},
        {"mensal, PE, NF, data de emissão", true, PE_DOCUMENTOS, pEMensal, "optNFA_tabProdutoEstrangeiro",
         "grdConsultaNFA_tabProdutoEstrangeiro", {QStringLiteral("124")}, "mskPEDocOrigemMensal", "15031969", ANO_1970,
         {"mskQtUnidMedComNFA_PE", "3"}, {{"txtItemNFA_PE", "7"}}, "cmdIncluir_tabProdutoEstrangeiro",
         "cmdAlterar_tabProdutoEstrangeiro", tudo("ITEM_NFA_PE_MEN"), "15032002",
         daNota("DT_EMISS_NF_AQUIS", "ITEM_NFA_PE_MEN", 124), dataValida},
        {"mensal, insumo, NF, CNPJ do emissor", true, INSUMO_DOCUMENTOS, insumoMensal, "optNFA_tabPIsemPPB",
         "grdConsultaNFA_tabPIsemPPB", {QStringLiteral("77")}, "mskCNPJEmissorNFA_PIsemPPB", "11222333000180",
         CNPJ_INVALIDO, {"mskPIsemPPB(15)", "3"}, {{"txtPIsemPPBNFA(3)", "7"}}, "cmdIncluir_tabPIsemPPB",
         "cmdAlterar_tabPIsemPPB", tudo("ITEM_NFA_INS_MEN"), "11222333000181",
         daNota("NR_CNPJ_FORNECEDOR", "ITEM_NFA_INS_MEN", 77), cnpjValido},
        {"mensal, insumo, NF, data de emissão", true, INSUMO_DOCUMENTOS, insumoMensal, "optNFA_tabPIsemPPB",
         "grdConsultaNFA_tabPIsemPPB", {QStringLiteral("78")}, "mskEmissaoNFA_PIsemPPB", "15031969", ANO_1970,
         {"mskPIsemPPB(15)", "3"}, {{"txtPIsemPPBNFA(3)", "7"}}, "cmdIncluir_tabPIsemPPB", "cmdAlterar_tabPIsemPPB",
         tudo("ITEM_NFA_INS_MEN"), "15032002", daNota("DT_EMISS_NF_AQUIS", "ITEM_NFA_INS_MEN", 78), dataValida},
        {"mensal, PE, quantidade comercial", true, {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 0}}, {}, nullptr,
         "grdConsultaCodigoControleInterno", {QStringLiteral("PE-1"), QStringLiteral("Amazônia Ocidental")}, "mskPE(2)",
         "000000", QStringLiteral("Este campo não poder ser igual a zero."), {"mskPE(1)", "3"},
         {{"cboLocalPE", "Demais localidades do País"}}, "cmdIncluir_tabProdutoEstrangeiro_CCI",
         "cmdAlterar_tabProdutoEstrangeiro_CCI", itensMensal, "2,5", doDestino("QT_PROD_LOC_DEST", "PE-1", 1),
         QStringLiteral("2,50000")},
        {"mensal, 100% nacional, quantidade comercial", true, {{"tabDeclaracao", 4}}, {}, nullptr,
         "grdConsulta100NacionalMensal", {QStringLiteral("PROD-A")}, "msk100N(2)", "000000",
         QStringLiteral("Este campo  não pode ser igual a zero."), {"msk100N(1)", "20"}, {{"txtCodProd100N", "PROD-Z"}},
         "cmdIncluir_tab100Nacional_Mensal", "cmdAlterar_tab100Nacional_Mensal", itensMensal, "10",
         le("QT_PROD_UNID_PROD", "ITEM_VUT_MEN", "CD_INT_PRODUTO = 'PROD-A'"), QStringLiteral("10,00000")},
        {"mensal, PI sem PPB, quantidade comercial", true, {{"tabDeclaracao", 3}, {"tabPIsemPPB", 0}}, {}, nullptr,
         "grdConsultaProduto_fraPIsemPPB", {QStringLiteral("CHASSI-01"), QStringLiteral("Amazônia Ocidental")},
         "mskPIsemPPB(3)", "000000", naoPodeSerZero,
         {"cboLocalPIsemPPB", "Amazônia Ocidental - Área de Livre Comércio"},
         {{"cboLocalPIsemPPB", "Demais localidades do País - Área de Livre Comércio"}}, "cmdIncluir_tabPIsemPPB_CCI",
         "cmdAlterar_tabPIsemPPB_CCI", itensMensal, "100", doDestino("QT_PROD_LOC_DEST", "CHASSI-01", 1),
         QStringLiteral("100,00000")},
        {"mensal, PI sem PPB, insumo, quantidade por produto", true, {{"tabDeclaracao", 3}, {"tabPIsemPPB", 1}},
         {{"cboDocProdutoPIsemPPB", "CHASSI-01"}}, nullptr, "grdConsultaInsumo_fraCCI", {QStringLiteral("ACO-01")},
         "mskPIsemPPB(4)", "000000", naoPodeSerZero, {"cboUnidadeInsumo", "LITRO"}, {{"txtCodInsPIsemPPB", "INS-NOVO"}},
         "cmdIncluirInsumo", "cmdAlterarInsumo", tudo("INSUMO_ITEM_VUT_MEN"), "2,5",
         le("QT_INSUMO_POR_PROD", "INSUMO_ITEM_VUT_MEN",
            "CD_INT_INSUMO = 'ACO-01' AND ID_ITEM_VUT = (SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN "
            "WHERE CD_INT_PRODUTO = 'CHASSI-01')"),
         QStringLiteral("2,50000")},
        // The individual window. A new item of the PI com PPB page needs a product of its own, and a
        // DCR a number of its own.
        {"individual, PI com PPB, DCR, coeficiente de redução", false, PI_COM_PPB, {}, "optDCR_tabPIcomPPB_Individual",
         "grdConsultaDCR", {QStringLiteral("TV-32")}, "mskPIcomPPBIndividual(5)", "15000",
         QStringLiteral("O coeficiente de redução deve ser um valor entre 0 e 100%."),
         {"mskPIcomPPBIndividual(3)", "7"},
         {{"txtPIcomPPBIndividual(0)", "10"},
          {"txtCodProdDCRPIcomPPB", "PROD-Z"},
          {"mskPIcomPPBIndividual(2)", "555552000"}},
         "cmdIncluir_tabPIcomPPB_Individual", "cmdAlterar_tabPIcomPPB_Individual", itensIndividual("DCR"), "30",
         doItem("PC_COEF_REDUCAO_II", "DCR", "TV-32"), QStringLiteral("30,00")},
        {"individual, PI com PPB, DCR-E, número", false, PI_COM_PPB, {}, "optDCRE_tabPIcomPPB_Individual",
         "grdConsultaDCRE", {QStringLiteral("NOTE-1")}, "mskPIcomPPBIndividual(0)", "2005123451", DCRE_DV,
         {"mskPIcomPPBIndividual(1)", "7"}, {{"txtPIcomPPBIndividual(0)", "10"}, {"txtCodProdDCREPIcomPPB", "PROD-Z"}},
         "cmdIncluir_tabPIcomPPB_Individual", "cmdAlterar_tabPIcomPPB_Individual", itensIndividual("DCRE"),
         "2005123450", doItem("NR_DCRE", "DCRE", "NOTE-1"), QStringLiteral("2005123450")},
        {"individual, PE, NF, CNPJ do emissor", false, PE_DOCUMENTOS, pEIndividual, "optNFA_tabProdutoEstrangeiro",
         "grdConsultaNFA_tabProdutoEstrangeiro", {QStringLiteral("456")}, "mskProdutoEstrangeiroNFA(1)",
         "11222333000180", CNPJ_INVALIDO, {"mskProdutoEstrangeiroNFA(2)", "3"}, {{"txtProdutoEstrangeiroNFA(2)", "11"}},
         "cmdIncluir_TabPE", "cmdAlterar_TabPE", tudo("ITEM_NFA_PE_IND"), "11222333000181",
         daNota("NR_CNPJ_FORNECEDOR", "ITEM_NFA_PE_IND", 456), cnpjValido},
        {"individual, PE, NF, data de emissão", false, PE_DOCUMENTOS, pEIndividual, "optNFA_tabProdutoEstrangeiro",
         "grdConsultaNFA_tabProdutoEstrangeiro", {QStringLiteral("457")}, "mskProdutoEstrangeiroNFA(0)", "15031969",
         ANO_1970, {"mskProdutoEstrangeiroNFA(2)", "3"}, {{"txtProdutoEstrangeiroNFA(2)", "11"}}, "cmdIncluir_TabPE",
         "cmdAlterar_TabPE", tudo("ITEM_NFA_PE_IND"), "15032002", daNota("DT_EMISS_NF_AQUIS", "ITEM_NFA_PE_IND", 457),
         dataValida},
        {"individual, insumo, NF, CNPJ do emissor", false, INSUMO_DOCUMENTOS, insumoIndividual, "optNFA_tabPIsemPPB",
         "grdConsultaNFA_tabPIsemPPB", {QStringLiteral("300")}, "mskPIsemPPBNFA(1)", "11222333000180", CNPJ_INVALIDO,
         {"mskPIsemPPBNFA(2)", "3"}, {{"txtPIsemPPBNFA(2)", "11"}}, "cmdIncluir_tabPIsemPPB", "cmdAlterar_tabPIsemPPB",
         tudo("ITEM_NFA_INS_IND"), "11222333000181", daNota("NR_CNPJ_FORNECEDOR", "ITEM_NFA_INS_IND", 300),
         cnpjValido},
        {"individual, insumo, NF, data de emissão", false, INSUMO_DOCUMENTOS, insumoIndividual, "optNFA_tabPIsemPPB",
         "grdConsultaNFA_tabPIsemPPB", {QStringLiteral("301")}, "mskPIsemPPBNFA(0)", "15031969", ANO_1970,
         {"mskPIsemPPBNFA(2)", "3"}, {{"txtPIsemPPBNFA(2)", "11"}}, "cmdIncluir_tabPIsemPPB", "cmdAlterar_tabPIsemPPB",
         tudo("ITEM_NFA_INS_IND"), "15032002", daNota("DT_EMISS_NF_AQUIS", "ITEM_NFA_INS_IND", 301), dataValida},
        {"individual, PE, quantidade comercial", false, {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 0}}, {},
         nullptr, "grdConsultaNotaFiscalSaida", {QStringLiteral("IMP-7")}, "mskProdutoEstrangeiroNFS(1)", "000000",
         maiorQueZero, {"mskProdutoEstrangeiroNFS(3)", "3"}, {{"txtProdutoEstrangeiroNFS(0)", "10"}},
         "cmdIncluir_tabProdutoEstrangeiro", "cmdAlterar_tabProdutoEstrangeiro", itensIndividual("ITEM_NFS_PE"), "2",
         doItem("QT_INT_UNID_NFS", "ITEM_NFS_PE", "IMP-7"), QStringLiteral("2,00000")},
        {"individual, 100% nacional, quantidade comercial", false, {{"tabDeclaracao", 4}}, {}, nullptr,
         "grdConsultaNotaFiscalSaida_tab100NacionalIndividual", {QStringLiteral("CAFE01")},
         "msk100NacionalIndividual(1)", "000000", maiorQueZero, {"msk100NacionalIndividual(3)", "2"},
         {{"txt100NacionalIndividual(0)", "10"}}, "cmdIncluir_tab100NacionalIndividual",
         "cmdAlterar_tab100NacionalIndividual", itensIndividual("ITEM_NFS_100"), "2,5",
         doItem("QT_INT_UNID_NFS", "ITEM_NFS_100", "CAFE01"), QStringLiteral("2,50000")},
        {"individual, PI sem PPB, quantidade comercial", false, {{"tabDeclaracao", 3}, {"tabPIsemPPB", 0}}, {}, nullptr,
         "grdConsultaProduto", {QStringLiteral("KIT-01")}, "mskPIsemPPBNFS(1)", "000000", maiorQueZero,
         {"mskPIsemPPBNFS(2)", "30"}, {{"txtPIsemPPBNFS(0)", "10"}}, "cmdIncluir_tabPIsemPPB_NFS",
         "cmdAlterar_tabPIsemPPB_NFS", itensIndividual("ITEM_NFS_PI_SEM_PPB"), "4",
         doItem("QT_INT_UNID_NFS", "ITEM_NFS_PI_SEM_PPB", "KIT-01"), QStringLiteral("4,00000")},
        {"individual, PI sem PPB, insumo, quantidade por produto", false, {{"tabDeclaracao", 3}, {"tabPIsemPPB", 1}},
         {{"cboItem_PIsemPPB_Insumo", "9"}}, nullptr, "grdConsultaInsumo", {QStringLiteral("PARAF-01")},
         "mskPIsemPPBNFS(6)", "000000", maiorQueZero, {"cboUnidadeInsumo", "UN"}, {{"txtCodInsPIsemPPB", "INS-NOVO"}},
         "cmdIncluirInsumo", "cmdAlterarInsumo", tudo("INSUMO_ITEM_NFS"), "0,12",
         le("QT_INSUMO_POR_PROD", "INSUMO_ITEM_NFS", "CD_INT_INSUMO = 'PARAF-01'"), QStringLiteral("0,12000")},
    };
    return casos;
}

// What the rows need to pass every check but the case's own, and the refused values stored.
const char* const PREPARO[] = {
    // The reference data the entries look their codes up in, a new product among them.
    "INSERT OR IGNORE INTO PRODUTO SELECT DISTINCT CD_INT_PRODUTO, NM_INT_PRODUTO FROM ITEM_VUT_MEN",
    "INSERT OR IGNORE INTO PRODUTO SELECT DISTINCT CD_INT_PROD, NM_INT_PROD FROM ITEM_NFS",
    "INSERT OR IGNORE INTO PRODUTO SELECT DISTINCT CD_INT_INSUMO, NM_INT_INSUMO FROM INSUMO_ITEM_VUT_MEN",
    "INSERT OR IGNORE INTO PRODUTO SELECT DISTINCT CD_INT_INSUMO, NM_INT_INSUMO FROM INSUMO_ITEM_NFS",
    "INSERT OR IGNORE INTO PRODUTO VALUES ('PROD-Z', 'Açúcar cristal')",
    "INSERT OR IGNORE INTO PRODUTO VALUES ('INS-NOVO', 'Arruela')",
    "INSERT OR IGNORE INTO MOEDA VALUES ('220', 'DOLAR DOS EUA')",
    "INSERT OR IGNORE INTO MOEDA VALUES ('978', 'EURO')",
    "INSERT OR IGNORE INTO MOEDA VALUES ('790', 'REAL')",
    // The PI com PPB numbers of a year their rules take; the coefficients out of range, the
    // DCR-E numbers' check digits wrong.
    "UPDATE ITEM_VUT_MEN_PI_COM_PPB SET NR_DCRE_DCR = '123451999' WHERE NR_DCRE_DCR = '123456789'",
    "UPDATE ITEM_VUT_MEN_PI_COM_PPB SET NR_DCRE_DCR = '2005123451' WHERE NR_DCRE_DCR = '1234567890'",
    "UPDATE DESTINO_ITEM_VUT_MEN SET PC_COEF_REDUCAO_II = '150,00' WHERE PC_COEF_REDUCAO_II = '45,50'",
    "UPDATE DCR SET NR_DCR = '987651999', PC_COEF_REDUCAO_II = '150,00' WHERE NR_DCR = '987654321'",
    "UPDATE DCRE SET NR_DCRE = '2005123451' WHERE NR_DCRE = '2233445566'",
    // The monthly PE invoice's CFOP of its year's length, its issuer's check digits wrong; a second
    // invoice of the destination issued before 1970. Likewise for the insumo's and the individual
    // window's invoices.
    ("UPDATE ITEM_NFA_PE_MEN SET CD_CFOP_NF_AQUIS = '6102', NR_CNPJ_FORNECEDOR = '11222333000180' "
     "WHERE NR_NF_AQUIS = '123'"),
    ("INSERT INTO ITEM_NFA_PE_MEN (ID_DEST_PRODUTO, NR_CNPJ_FORNECEDOR, NR_SERIE_NF_AQUIS, NR_NF_AQUIS, "
     "NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_PROD_UNID_PROD, "
     "VL_PROD_UNID_PROD, VL_TOT_PROD_OBSOLE) SELECT ID_DEST_PRODUTO, '11222333000181', NR_SERIE_NF_AQUIS, '124', "
     "NR_ITEM_NF_AQUIS, '15031969', '612', IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_PROD_UNID_PROD, VL_PROD_UNID_PROD, "
     "VL_TOT_PROD_OBSOLE FROM ITEM_NFA_PE_MEN WHERE NR_NF_AQUIS = '123'"),
    "UPDATE ITEM_NFA_INS_MEN SET NR_CNPJ_FORNECEDOR = '11222333000180' WHERE NR_NF_AQUIS = '77'",
    ("INSERT INTO ITEM_NFA_INS_MEN (ID_VUT_MICRO, ID_INSUMO_ITEM, CD_INT_INSUMO, CD_LOCAL_DESTINO, NR_CNPJ_FORNECEDOR, "
     "NR_SERIE_NF_AQUIS, NR_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, IND_DL_288_67, "
     "QT_INSUMO_UNID_INS, VL_INSUMO_UNID_INS, VL_TOT_PROD_INT) SELECT ID_VUT_MICRO, ID_INSUMO_ITEM, CD_INT_INSUMO, "
     "CD_LOCAL_DESTINO, '11222333000181', NR_SERIE_NF_AQUIS, '78', NR_ITEM_NF_AQUIS, '15031969', '610', IND_DL_288_67, "
     "QT_INSUMO_UNID_INS, VL_INSUMO_UNID_INS, VL_TOT_PROD_INT FROM ITEM_NFA_INS_MEN WHERE NR_NF_AQUIS = '77'"),
    "UPDATE ITEM_NFA_PE_IND SET NR_CNPJ_FORNECEDOR = '11222333000180' WHERE NR_NF_AQUIS = '456'",
    ("INSERT INTO ITEM_NFA_PE_IND (ID_ITEM, NR_CNPJ_FORNECEDOR, NR_SERIE_NF_AQUIS, NR_NF_AQUIS, NR_ITEM_NF_AQUIS, "
     "DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_PROD_UNID_NFS, VL_INS_PROD_UNID_NFS, "
     "VL_TOT_PROD_INT) SELECT ID_ITEM, '11222333000181', NR_SERIE_NF_AQUIS, '457', NR_ITEM_NF_AQUIS, '15031969', "
     "'610', IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_PROD_UNID_NFS, VL_INS_PROD_UNID_NFS, VL_TOT_PROD_INT "
     "FROM ITEM_NFA_PE_IND WHERE NR_NF_AQUIS = '456'"),
    "UPDATE ITEM_NFA_INS_IND SET NR_CNPJ_FORNECEDOR = '11222333000180' WHERE NR_NF_AQUIS = '300'",
    ("INSERT INTO ITEM_NFA_INS_IND (ID_INSUMO, NR_CNPJ_FORNECEDOR, NR_SERIE_NF_AQUIS, NR_NF_AQUIS, NR_ITEM_NF_AQUIS, "
     "DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, IND_DL_288_67, QT_INSUMO_UNID_NFS, VL_INS_PROD_UNID_NFS) SELECT ID_INSUMO, "
     "'11222333000181', NR_SERIE_NF_AQUIS, '301', NR_ITEM_NF_AQUIS, '15031969', '610', IND_DL_288_67, "
     "QT_INSUMO_UNID_NFS, VL_INS_PROD_UNID_NFS FROM ITEM_NFA_INS_IND WHERE NR_NF_AQUIS = '300'"),
    // The items' quantities stored as zero.
    ("UPDATE DESTINO_ITEM_VUT_MEN SET QT_PROD_LOC_DEST = '0,00000' WHERE CD_LOCAL_DESTINO = '1' AND ID_ITEM_VUT IN "
     "(SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO IN ('PE-1', 'CHASSI-01'))"),
    "UPDATE ITEM_VUT_MEN SET QT_PROD_UNID_PROD = '0,00000' WHERE CD_INT_PRODUTO = 'PROD-A'",
    ("UPDATE INSUMO_ITEM_VUT_MEN SET QT_INSUMO_POR_PROD = '0,00000' WHERE CD_INT_INSUMO = 'ACO-01' AND ID_ITEM_VUT = "
     "(SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'CHASSI-01')"),
    "UPDATE ITEM_NFS_PE SET QT_INT_UNID_NFS = '0,00000'",
    ("UPDATE ITEM_NFS_100 SET QT_INT_UNID_NFS = '0,00000' WHERE ID_ITEM = (SELECT ID_ITEM FROM ITEM_NFS WHERE "
     "CD_INT_PROD = 'CAFE01')"),
    "UPDATE ITEM_NFS_PI_SEM_PPB SET QT_INT_UNID_NFS = '0,00000'",
    "UPDATE INSUMO_ITEM_NFS SET QT_INSUMO_POR_PROD = '0,00000' WHERE CD_INT_INSUMO = 'PARAF-01'",
};

template <typename T>
T* De(QWidget* janela, const char* nome)
{
    return qobject_cast<T*>(teste::Controle(janela, QString::fromLatin1(nome)));
}

QString Nome(const QWidget* w) { return w ? teste::NomeDoControle(w) : QStringLiteral("(nada)"); }

QString Digitos(QString t)
{
    t.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return t;
}

// The first data row showing every one of `textos` in a cell, as shown or as its digits; 0 for none.
int LinhaCom(const plat::Grade* grade, const QStringList& textos)
{
    for (int l = 1; l < grade->rows(); ++l) {
        bool todos = true;
        for (const QString& t : textos) {
            bool achado = false;
            const bool numero = !t.isEmpty() && Digitos(t) == t;
            for (int c = 0; c < grade->cols() && !achado; ++c) {
                const QString celula = grade->textMatrix(l, c).trimmed();
                achado = celula == t || (numero && Digitos(celula) == t);
            }
            todos = todos && achado;
        }
        if (todos)
            return l;
    }
    return 0;
}


// The field clicked into, its text erased from its end with Backspace (a full coefficient takes
// no other key, not even Ctrl+A) and `texto` typed.
void DigitaSobre(plat::CampoTexto* campo, const QString& texto)
{
    teste::ClicaAEsquerda(campo);
    QTest::keyClick(campo, Qt::Key_End);
    for (qsizetype n = campo->text().size(); n > 0; --n)
        QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, texto);
}


// What the clerk gives a control of the entry: a list's entry by its text, or a field's text typed
// over what it holds. False when the control is not there or the list has no such entry.
bool Da(QWidget* janela, const Dado& dado)
{
    const QString texto = QString::fromUtf8(dado.second);
    if (auto* lista = De<plat::Lista>(janela, dado.first))
        return teste::EscolheComSetas(lista, texto);
    auto* campo = De<plat::CampoTexto>(janela, dado.first);
    if (!campo)
        return false;
    DigitaSobre(campo, texto);
    return true;
}

} // namespace

class TesteRegrasNoBotao : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::ProgramaDourado> m_programa;
    const char* m_passo = ""; // named where a case fails

    // The window's entry as the case starts: its page, owners and kind chosen.
    void entrada(JanelaDeclaracao* j, const Caso& c)
    {
        for (const auto& [abas, pagina] : c.abas)
            teste::ClicaAba(De<plat::Abas>(j, abas), pagina);
        for (const auto& [nome, texto] : c.donos) {
            auto* lista = De<plat::Lista>(j, nome);
            QVERIFY2(lista && teste::EscolheComSetas(lista, QString::fromUtf8(texto)), nome);
        }
        if (c.opcao) {
            auto* opcao = De<plat::BotaoOpcao>(j, c.opcao);
            QVERIFY2(opcao, c.opcao);
            if (!opcao->value())
                teste::ClicaAEsquerda(opcao);
        }
        teste::Processa();
    }

    // The case's row loaded by a click on it: whatever the load tells is the field's own message,
    // once at most, and the field holds the stored value.
    void carrega(JanelaDeclaracao* j, const Caso& c, teste::Devolucao devolucao)
    {
        auto* grade = De<plat::Grade>(j, c.grade);
        QVERIFY2(grade, c.grade);
        const int linha = LinhaCom(grade, c.linha);
        QVERIFY2(linha > 0, qPrintable(c.linha.join(QLatin1String(" | "))));
        teste::CaixasReais caixas(devolucao);
        teste::ClicaLinhaVisivel(grade, linha);
        QVERIFY(caixas.aguarda());
        QCOMPARE(caixas.problemas(), QStringList());
        QVERIFY2(caixas.textos().isEmpty() || caixas.textos() == QStringList{c.mensagem},
                 qPrintable(caixas.textos().join(QLatin1String(" | "))));
        QCOMPARE(Digitos(De<plat::CampoTexto>(j, c.campo)->texto()), QLatin1String(c.recusado));
    }

    // A press refused with the field's own message: the focus on the field, its page in front,
    // nothing written.
    void recusado(JanelaDeclaracao* j, const Caso& c, const teste::CaixasReais& caixas, const QStringList& antes)
    {
        QCOMPARE(caixas.problemas(), QStringList());
        QCOMPARE(caixas.textos(), QStringList{c.mensagem});
        QCOMPARE(Nome(j->window()->focusWidget()), QLatin1String(c.campo));
        for (const auto& [abas, pagina] : c.abas)
            QCOMPARE(De<plat::Abas>(j, abas)->tab(), pagina);
        QCOMPARE(teste::Consulta(c.guardados), antes);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_programa = std::make_unique<teste::ProgramaDourado>();
        for (const char* sql : PREPARO)
            teste::Executa(QString::fromUtf8(sql));
    }
    void cleanupTestCase() { m_programa.reset(); }
    void init() { teste::LimpaSaida(); }
    void cleanup()
    {
        teste::LimpaSaida();
        if (QTest::currentTestFailed())
            qWarning("failed at the step \"%s\"", m_passo);
    }

    void guardadoRecusado_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<teste::Devolucao>("devolucao");
        // The activation's points in turn over the cases.
        for (int i = 0; i < Casos().size(); ++i) {
            const auto& [nome, devolucao] = teste::DEVOLUCOES[i % 3];
            QTest::addRow("%s, %s", Casos().at(i).nome, nome) << i << devolucao;
        }
    }
    // Each case in a window of its own, closed unsaved at the end.
    void guardadoRecusado()
    {
        QFETCH(int, caso);
        QFETCH(teste::Devolucao, devolucao);
        const Caso& c = Casos().at(caso);
        const int codigo = c.mensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo;
        JanelaDeclaracao* j = m_programa->abre(codigo, c.mensal ? MENSAL : INDIVIDUAL,
                                               c.mensal ? enmAbrirMensal : enmAbrirIndividual);
        QVERIFY(j);
        const auto fecha = qScopeGuard([&] { m_programa->fechaSemSalvar(codigo, j); });
        j->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j->window()));
        entrada(j, c);
        if (QTest::currentTestFailed())
            return;
        m_programa->mensagens.limpa();

        auto* campo = De<plat::CampoTexto>(j, c.campo);
        auto* incluir = De<plat::BotaoComando>(j, c.incluir);
        auto* alterar = De<plat::BotaoComando>(j, c.alterar);
        QVERIFY(campo && incluir && alterar);
        const QStringList antes = teste::Consulta(c.guardados);

        // Alterar, another field of the row changed, the clerk never in the field.
        m_passo = "carga da linha";
        carrega(j, c, devolucao);
        if (QTest::currentTestFailed())
            return;
        {
            m_passo = "Alterar sem passar pelo campo";
            teste::CaixasReais caixas(devolucao);
            QVERIFY2(Da(j, c.outro), c.outro.first);
            teste::ClicaAEsquerda(alterar);
            QVERIFY(caixas.aguarda());
            recusado(j, c, caixas, antes);
            if (QTest::currentTestFailed())
                return;
        }

        // The row loaded again, the field passed by with Tab: no word, the focus goes on, the stored
        // value stays as it was.
        m_passo = "nova carga da linha";
        carrega(j, c, devolucao);
        if (QTest::currentTestFailed())
            return;
        {
            m_passo = "Tab pelo campo";
            teste::CaixasReais caixas(devolucao);
            teste::ClicaAEsquerda(campo);
            QCOMPARE(Nome(j->window()->focusWidget()), QLatin1String(c.campo));
            QTest::keyClick(campo, Qt::Key_Tab);
            QVERIFY(caixas.aguarda());
            QCOMPARE(caixas.problemas(), QStringList());
            QCOMPARE(caixas.textos(), QStringList());
            QVERIFY(j->window()->focusWidget() != campo);
            QCOMPARE(Digitos(campo->texto()), QLatin1String(c.recusado));
        }

        // Incluir of a new row from it.
        {
            m_passo = "Incluir de uma linha nova";
            teste::CaixasReais caixas(devolucao);
            for (const Dado& d : c.chave)
                QVERIFY2(Da(j, d), d.first);
            teste::ClicaAEsquerda(incluir);
            QVERIFY(caixas.aguarda());
            recusado(j, c, caixas, antes);
            if (QTest::currentTestFailed())
                return;
        }

        // Mended, the value goes in.
        m_passo = "conserto";
        carrega(j, c, devolucao);
        if (QTest::currentTestFailed())
            return;
        {
            teste::CaixasReais caixas(devolucao);
            DigitaSobre(campo, QString::fromUtf8(c.conserto));
            QTest::keyClick(campo, Qt::Key_Tab);
            teste::ClicaAEsquerda(alterar);
            QVERIFY(caixas.aguarda());
            QCOMPARE(caixas.problemas(), QStringList());
            QCOMPARE(caixas.textos(), QStringList());
        }
        QCOMPARE(teste::Consulta(c.lido), QStringList{c.consertado});
    }
};

QTEST_MAIN(TesteRegrasNoBotao)
#include "tst_regrasnobotao.moc"
