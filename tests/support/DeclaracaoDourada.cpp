#include "DeclaracaoDourada.h"

#include "ApoioTeste.h"

#include <iterator>

namespace teste::dourada {

QVariant chave(qint64 k)
{
    return k ? QVariant(k) : QVariant();
}

qint64 notaFiscal(const char* id, qint64 chaveNota, const char* uf, const QVariant& emissao, const QVariant& saida)
{
    return teste::Insere("NOTA_FISCAL_SAIDA", {{"ID_NFS", chave(chaveNota)},
                                        {"ID_VUT_MICRO", id},
                                        {"NR_NF_SAIDA", "4321"},
                                        {"NR_SERIE_NF_SAIDA", "1"},
                                        {"DT_EMISS_NF_SAIDA", emissao},
                                        {"DT_SAIDA_NF_SAIDA", saida},
                                        {"CD_OP_FISCAL", QVariant()},
                                        {"CD_TIPO_DESTINAT", "2"},
                                        {"NR_DESTINAT", "12345678901"},
                                        {"CD_UF_DESTINO", uf}});
}

qint64 itemNota(qint64 nota, qint64 chaveItem, const char* numero, const char* modalidade, const QString& codigo,
                const QString& nome, const QVariant& unidade, const char* ncm)
{
    return teste::Insere("ITEM_NFS", {{"ID_ITEM", chave(chaveItem)},
                               {"ID_NFS", nota},
                               {"NR_ITEM_NF_SAIDA", numero},
                               {"IND_MOD_INTERNACAO", modalidade},
                               {"CD_INT_PROD", codigo},
                               {"NM_INT_PROD", nome},
                               {"NM_UNID_MED_PROD", unidade},
                               {"CD_NCM_PROD", ncm}});
}

void item100(qint64 item, const char* qtNfs, const char* valorNfs, const char* qtEst)
{
    teste::Insere("ITEM_NFS_100",
           {{"ID_ITEM", item}, {"QT_INT_UNID_NFS", qtNfs}, {"VL_INT_UNID_NFS", valorNfs}, {"QT_INT_UNID_EST", qtEst}});
}

void vutIndividual(const char* id)
{
    teste::Insere("VUT", {{"ID_VUT_MICRO", id},
                   {"CD_TIPO_VUT", "1"},
                   {"NR_CNPJ_INTERNADOR", "98765432000110"},
                   {"NR_INSCRICAO_EST", "123456789"},
                   {"NR_BANCO_ARREC", "341"},
                   {"NR_AG_BCO_ARREC", "1"},
                   {"NR_CC_AG_BCO_ARREC", "123456"},
                   {"IND_MANDADO_JUDIC", "N"},
                   {"NR_VUT", QVariant()},
                   {"NR_PROC_ADM_FISCAL", "12345678901234567"}});
}

namespace {

// The PI sem PPB item of the individual golden file: two insumos with their documents.
// `chaves` numbers the insumos (0: the counter's).
void itemPIsemPPBIndividual(qint64 item, qint64 chaves)
{
    teste::Insere("ITEM_NFS_PI_SEM_PPB", {{"ID_ITEM", item},
                                   {"QT_INT_UNID_NFS", "4,00000"},
                                   {"VL_INT_UNID_NFS", "25,5000000"},
                                   {"QT_INT_UNID_EST", "4,00000"},
                                   {"VL_INT_UNID_EST", "25,5000000"}});
    const auto insumo = [item](qint64 chave, const char* codigo, const QString& nome, const char* ncm,
                               const QVariant& unidade, const char* quantidade) {
        return teste::Insere("INSUMO_ITEM_NFS", {{"ID_INSUMO", chave ? QVariant(chave) : QVariant()},
                                          {"ID_ITEM", item},
                                          {"NR_ORDEM", "1"},
                                          {"CD_INT_INSUMO", codigo},
                                          {"NM_INT_INSUMO", nome},
                                          {"CD_NCM_INSUMO", ncm},
                                          {"NM_UNID_MED_INSUMO", unidade},
                                          {"QT_INSUMO_POR_PROD", quantidade}});
    };
    const qint64 parafuso = insumo(chaves, "PARAF-01", QStringLiteral("Parafuso M6"), "73181500",
                                   QStringLiteral("CENTO"), "0,12000");
    const qint64 chip = insumo(chaves ? chaves + 1 : 0, "CHIP-9", QStringLiteral("Microcontrolador"), "85423190",
                               QStringLiteral("UN"), "1,00000");
    teste::Insere("JUST_DIF_ALIQ_INS_VUT_IND", {{"ID_INSUMO", parafuso},
                                         {"JUST_II_DIF_TEC", QStringLiteral("Ex-tarifário")},
                                         {"ALIQ_II_DIF_TEC", "4,00"},
                                         {"JUST_IPI_DIF_TIPI", QStringLiteral("Sem alíquota")},
                                         {"ALIQ_IPI_DIF_TIPI", QVariant()}});
    teste::Insere("INSUMO_VUT_IND", {{"ID_VUT_MICRO", "00345/11"}, {"CD_INT_INSUMO", "PARAF-01"}, {"QT_TOT_INS", "0,48000"}});

    // Individual: the flag as stored, a blank when empty.
    teste::Insere("ITEM_NFA_INS_IND", {{"ID_INSUMO", parafuso},          {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                                {"NR_SERIE_NF_AQUIS", "C"},       {"NR_NF_AQUIS", "300"},
                                {"NR_ITEM_NF_AQUIS", "12"},       {"DT_EMISS_NF_AQUIS", "31012011"},
                                {"CD_CFOP_NF_AQUIS", "6102"},     {"IND_DL_288_67", ""},
                                {"QT_INSUMO_UNID_NFS", "0,48000"}, {"VL_INS_PROD_UNID_NFS", "0,0500000"}});
    // Individual: suspension alone brings no import values.
    const qint64 diParafuso = teste::Insere("ITEM_DI_INS_IND", {{"ID_INSUMO", parafuso},
                                                         {"NR_DI", "1100000001"},
                                                         {"NR_ADICAO_DI", "2"},
                                                         {"NR_ITEM_ADICAO", "5"},
                                                         {"IND_DL_288_67", "N"},
                                                         {"QT_INSUMO_UNID_NFS", "0,20000"},
                                                         {"IND_SUSP_PIS_COFINS", "S"}});
    teste::Insere("ITEM_IMPORT_288_INS", {{"ID_ITEM_DI", diParafuso},
                                   {"CD_MOEDA_NEG", "220"},
                                   {"VL_INS_PROD_UNID_NFS", "0,0400000"},
                                   {"CD_MOEDA_FRETE", "220"},
                                   {"VL_FRETE_UNID_NFS", "0,0010000"}});
    // Individual: the DSI's values whatever its suspension.
    teste::Insere("ITEM_DSI_INS_IND", {{"ID_INSUMO", parafuso},           {"NR_DSI", "1199999999"},
                                {"NR_BEM", "2"},                   {"QT_INSUMO_UNID_NFS", "0,10000"},
                                {"CD_MOEDA_NEG", "220"},           {"VL_INS_UNID_PROD", "0,0600000"},
                                {"CD_MOEDA_FRETE", "978"},         {"VL_FRETE_UNID_INT", "0,0020000"},
                                {"CD_MOEDA_SEGURO", "978"},        {"VL_SEGURO_UNID_INT", "0,0010000"},
                                {"IND_SUSP_PIS_COFINS", "N"}});
    const qint64 diChip = teste::Insere("ITEM_DI_INS_IND", {{"ID_INSUMO", chip},
                                                     {"NR_DI_ANTIGA", "000000000000777"},
                                                     {"NR_ADICAO_DI", "1"},
                                                     {"NR_ITEM_ADICAO", "1"},
                                                     {"IND_DL_288_67", "S"},
                                                     {"QT_INSUMO_UNID_NFS", "4,00000"},
                                                     {"IND_SUSP_PIS_COFINS", "N"}});
    teste::Insere("ITEM_IMPORT_288_INS", {{"ID_ITEM_DI", diChip},
                                   {"CD_MOEDA_NEG", "220"},
                                   {"VL_INS_PROD_UNID_NFS", "1,5000000"},
                                   {"CD_MOEDA_FRETE", "220"},
                                   {"VL_FRETE_UNID_NFS", "0,1000000"},
                                   {"CD_MOEDA_SEGURO", "220"},
                                   {"VL_SEGURO_UNID_NFS", "0,0100000"},
                                   {"VL_TOT_PROD_INT", "6,00"}});
}

} // namespace

void declaracaoIndividual(qint64 chaveNota, qint64 chaveItens)
{
    vutIndividual("00345/11");
    teste::Insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", "00345/11"}, {"IN_SAIDA_ALC_AO", "S"}});
    const qint64 nota = notaFiscal("00345/11", chaveNota, "AM");
    const auto k = [chaveItens](int n) { return chaveItens ? chaveItens + n : 0; };
    item100(itemNota(nota, k(0), "1", "4", QStringLiteral("CAFE01"), QStringLiteral("Café “Premium” – 500g"),
                     QStringLiteral("PACOTE"), "09012100"),
            "2,50000", "3,1234567", "1,25000");
    itemNota(nota, k(1), "2", "4", QStringLiteral("SEM100"), QStringLiteral("Sem quantidades"), QStringLiteral("UN"),
             "00000000");
    itemNota(nota, k(2), "3", "2", QStringLiteral("PPB"), QStringLiteral("Com PPB"), QStringLiteral("UN"), "00000000");
    itemNota(nota, k(3), "4", "9", QStringLiteral("NOVE"), QStringLiteral("Modalidade 9"), QStringLiteral("UN"),
             "00000000");
    item100(itemNota(nota, k(4), "5", "4", QStringLiteral("PAO"), QStringLiteral("Pão de mel"), QVariant(), "19059010"),
            "1,00000", "10,0000000", "0,50000");

    // A PE item without a row of differing tax rates, whose record 12 is followed by a record 13.
    const qint64 pe = itemNota(nota, k(5), "6", "1", QStringLiteral("IMP-7"), QStringLiteral("Relógio de pulso"),
                               QStringLiteral("PEÇA"), "91021100");
    teste::Insere("ITEM_NFS_PE", {{"ID_ITEM", pe},
                           {"QT_INT_UNID_NFS", "2,00000"},
                           {"QT_INT_UNID_EST", "2,00000"},
                           {"VL_INT_UNID_NFS", "150,0000000"},
                           {"VL_IPI_DESTACADO", "30,00"}});
    teste::Insere("ITEM_NFA_PE_IND", {{"ID_ITEM", pe},                {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                               {"NR_SERIE_NF_AQUIS", "U"},     {"NR_NF_AQUIS", "456"},
                               {"NR_ITEM_NF_AQUIS", "10"},     {"DT_EMISS_NF_AQUIS", "31122010"},
                               {"CD_CFOP_NF_AQUIS", "6102"},   {"IND_DL_288_67", "N"},
                               {"IND_OBSOLE_RESIDUO", "N"},    {"QT_PROD_UNID_NFS", "2,00000"},
                               {"VL_INS_PROD_UNID_NFS", "80,0000000"}, {"VL_TOT_PROD_INT", "5,00"}});
    const qint64 di = teste::Insere("ITEM_DI_PE_IND", {{"ID_ITEM", pe},              {"NR_DI", "1012345678"},
                                                {"NR_ADICAO_DI", "10"},       {"NR_ITEM_ADICAO", "2"},
                                                {"IND_DL_288_67", "N"},       {"IND_OBSOLE_RESIDUO", "N"},
                                                {"QT_PROD_UNID_NFS", "2,00000"}, {"IND_SUSP_PIS_COFINS", "S"}});
    teste::Insere("ITEM_IMPORT_288_PE", {{"ID_ITEM_DI", di},
                                  {"CD_MOEDA_NEG", "220"},
                                  {"VL_INS_PROD_UNID_NFS", "70,0000000"},
                                  {"CD_MOEDA_FRETE", "220"},
                                  {"VL_FRETE_UNID_NFS", "5,0000000"},
                                  {"CD_MOEDA_SEGURO", "220"},
                                  {"VL_SEGURO_UNID_NFS", "1,0000000"},
                                  {"VL_TOT_PROD_INT", "140,00"}});
    teste::Insere("ITEM_DSI_PE_IND",
           {{"ID_ITEM", pe}, {"NR_DSI", "1099999999"}, {"NR_BEM", "1"}, {"QT_PROD_UNID_NFS", "1,00000"}, {"IND_SUSP_PIS_COFINS", "N"}});

    // A DCR item with a stray DCR-E row, and a DCR-E item.
    const qint64 dcr = itemNota(nota, k(6), "7", "2", QStringLiteral("TV-32"), QStringLiteral("Televisor 32 polegadas"),
                                QStringLiteral("UNIDADE"), "85287200");
    teste::Insere("ITEM_NFS_PI_COM_PPB",
           {{"ID_ITEM", dcr}, {"CD_TIPO_COEF_REDUCAO", "2"}, {"VL_PIS", "1,2500000"}, {"VL_COFINS", "5,7500000"}});
    teste::Insere("DCR", {{"ID_ITEM", dcr},
                   {"NR_DCR", "987654321"},
                   {"PC_COEF_REDUCAO_II", "30,00"},
                   {"QT_PRODUTO", "4,00000"},
                   {"VL_II_UNIT_DOLAR", "25,0000000"}});
    teste::Insere("DCRE", {{"ID_ITEM", dcr}, {"NR_DCRE", "1111111111"}, {"QT_PRODUTO", "9,00000"}});
    const qint64 dcre = itemNota(nota, k(7), "8", "2", QStringLiteral("NOTE-1"), QStringLiteral("Notebook"),
                                 QStringLiteral("UN"), "84713012");
    teste::Insere("ITEM_NFS_PI_COM_PPB",
           {{"ID_ITEM", dcre}, {"CD_TIPO_COEF_REDUCAO", "1"}, {"VL_PIS", QVariant()}, {"VL_COFINS", "0,0010000"}});
    teste::Insere("DCRE", {{"ID_ITEM", dcre}, {"NR_DCRE", "2233445566"}, {"QT_PRODUTO", "1,50000"}});
    itemPIsemPPBIndividual(itemNota(nota, k(8), "9", "3", QStringLiteral("KIT-01"), QStringLiteral("Kit de montagem"),
                                    QStringLiteral("UN"), "84733049"),
                           chaveItens ? chaveItens + 100 : 0);
}


} // namespace teste::dourada

namespace teste::dourada {

const char* const NCMS_DOURADA[] = {"09012100", "19059010", "91021100", "85287200", "84713012",
                                    "84733049", "73181500", "85423190", "00000000"};
const int QTD_NCMS_DOURADA = int(std::size(NCMS_DOURADA));

} // namespace teste::dourada
