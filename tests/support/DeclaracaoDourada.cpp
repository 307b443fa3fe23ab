/*
 * Seeds the test database with the rows of two golden-file declarations, individual 00345/11 and
 * monthly 00012/09, plus NCM descriptions for the windows. Each helper hands one row to
 * teste::Insere and returns the key it gives back. Child rows take that key as their foreign key,
 * so a parent is inserted before the rows that reference it. Key arguments follow one rule: zero
 * goes in as null, and a nonzero base numbers rows as base + n so a test can predict them.
 * ambasParaAsJanelas runs the NCMs, then the individual declaration, then the monthly one, and
 * then rewrites a few individual fields.
 */
#include "DeclaracaoDourada.h"

#include "ApoioTeste.h"

#include <iterator>

namespace teste::dourada {

// Turns a caller's key into the value for an ID column: zero becomes a null QVariant, so a zero
// argument never stores a literal key 0. Any other number is stored as given, e.g. chave(503)
// stores 503.
QVariant chave(qint64 k)
{
    return k ? QVariant(k) : QVariant();
}

qint64 notaFiscal(const char* id, qint64 chaveNota, const char* uf, const QVariant& emissao, const QVariant& saida)
{
    // The invoice number, series, recipient type and recipient number are fixed; only the
    // declaration, key, state and dates vary. CD_OP_FISCAL goes in null, and ambasParaAsJanelas
    // later sets it for 00345/11. The returned key is what itemNota's `nota` expects.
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

// One invoice line under `nota`. `modalidade` selects which detail table the caller fills next:
// "1" PE, "2" PI com PPB, "3" PI sem PPB, "4" 100% nacional. Some callers deliberately leave a
// line with no detail row.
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

// Detail row of a 100% nacional line; the three quantities and value are passed as the stored
// decimal-comma strings.
void item100(qint64 item, const char* qtNfs, const char* valorNfs, const char* qtEst)
{
    teste::Insere("ITEM_NFS_100",
           {{"ID_ITEM", item}, {"QT_INT_UNID_NFS", qtNfs}, {"VL_INT_UNID_NFS", valorNfs}, {"QT_INT_UNID_EST", qtEst}});
}

void vutIndividual(const char* id)
{
    // The header row shared by the individual declaration; CD_TIPO_VUT "1" here against "2" in
    // declaracaoMensal. NR_VUT stays null and IND_RETIFICACAO is not set at all.
    // NR_CNPJ_INTERNADOR is replaced later by ambasParaAsJanelas.
    teste::Insere("VUT", {{"ID_VUT_MICRO", id},
                   {"CD_TIPO_VUT", "1"},
                   {"NR_CNPJ_INTERNADOR", "98765432000110"},
                   {"NR_INSCRICAO_EST", "123456789"},
                   {"NR_BANCO_ARREC", "341"},
                   {"NR_AG_BCO_ARREC", "1"},
                   {"NR_CC_AG_BCO_ARREC", "123456"},
                   {"IND_MANDADO_JUDIC", "N"},
                   {"NR_VUT", QVariant()},
                   // Kept under the unticked Retificação, as an older database can: not declared.
                   {"NR_PROC_ADM_FISCAL", "12345678901234567"}});
}

namespace {

// The PI sem PPB item of the individual golden file: two insumos with their documents.
// `chaves` numbers the insumos (0: the counter's).
void itemPIsemPPBIndividual(qint64 item, qint64 chaves)
{
    // The product side: 4 units at 25,5, identical in invoice and stock units. The insumo figures
    // below are multiples of these 4 units.
    teste::Insere("ITEM_NFS_PI_SEM_PPB", {{"ID_ITEM", item},
                                   {"QT_INT_UNID_NFS", "4,00000"},
                                   {"VL_INT_UNID_NFS", "25,5000000"},
                                   {"QT_INT_UNID_EST", "4,00000"},
                                   {"VL_INT_UNID_EST", "25,5000000"}});
    // Both insumos get NR_ORDEM "1"; a zero `chave` stores a null ID_INSUMO, the same rule as
    // chave().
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
    // With `chaves` 100, PARAF-01 is stored as 100 and CHIP-9 as 101; with 0 both keys are null.
    const qint64 parafuso = insumo(chaves, "PARAF-01", QStringLiteral("Parafuso M6"), "73181500",
                                   QStringLiteral("CENTO"), "0,12000");
    const qint64 chip = insumo(chaves ? chaves + 1 : 0, "CHIP-9", QStringLiteral("Microcontrolador"), "85423190",
                               QStringLiteral("UN"), "1,00000");
    // Only PARAF-01 gets a differing-rate row: an II rate with its ground, and an IPI ground
    // beside a null rate.
    teste::Insere("JUST_DIF_ALIQ_INS_VUT_IND", {{"ID_INSUMO", parafuso},
                                         {"JUST_II_DIF_TEC", QStringLiteral("Ex-tarifário")},
                                         {"ALIQ_II_DIF_TEC", "4,00"},
                                         {"JUST_IPI_DIF_TIPI", QStringLiteral("Sem alíquota")},
                                         {"ALIQ_IPI_DIF_TIPI", QVariant()}});
    // The declaration-wide total 0,48000 is the product's 4,00000 units times PARAF-01's 0,12000
    // per product. The acquisition invoice below repeats that 0,48000.
    teste::Insere("INSUMO_VUT_IND", {{"ID_VUT_MICRO", "00345/11"}, {"CD_INT_INSUMO", "PARAF-01"}, {"QT_TOT_INS", "0,48000"}});

    // Individual: the flag as stored, a blank when empty.
    teste::Insere("ITEM_NFA_INS_IND", {{"ID_INSUMO", parafuso},          {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                                {"NR_SERIE_NF_AQUIS", "C"},       {"NR_NF_AQUIS", "300"},
                                {"NR_ITEM_NF_AQUIS", "12"},       {"DT_EMISS_NF_AQUIS", "31012011"},
                                {"CD_CFOP_NF_AQUIS", "6102"},     {"IND_DL_288_67", ""},
                                {"QT_INSUMO_UNID_NFS", "0,48000"}, {"VL_INS_PROD_UNID_NFS", "0,0500000"}});
    // Individual: suspension alone brings the import values, as the page opens them there.
    const qint64 diParafuso = teste::Insere("ITEM_DI_INS_IND", {{"ID_INSUMO", parafuso},
                                                         {"NR_DI", "1100000001"},
                                                         {"NR_ADICAO_DI", "2"},
                                                         {"NR_ITEM_ADICAO", "5"},
                                                         {"IND_DL_288_67", "N"},
                                                         {"QT_INSUMO_UNID_NFS", "0,20000"},
                                                         {"IND_SUSP_PIS_COFINS", "S"}});
    // Import values of the suspended DI: currency and freight only, no insurance columns.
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
    // The chip's DI uses the old-format number column NR_DI_ANTIGA instead of NR_DI, with the DL
    // flag "S". Its 4,00000 equals 4 units times CHIP-9's 1,00000 per product.
    const qint64 diChip = teste::Insere("ITEM_DI_INS_IND", {{"ID_INSUMO", chip},
                                                     {"NR_DI_ANTIGA", "000000000000777"},
                                                     {"NR_ADICAO_DI", "1"},
                                                     {"NR_ITEM_ADICAO", "1"},
                                                     {"IND_DL_288_67", "S"},
                                                     {"QT_INSUMO_UNID_NFS", "4,00000"},
                                                     {"IND_SUSP_PIS_COFINS", "N"}});
    // VL_TOT_PROD_INT 6,00 is the 4,00000 quantity times 1,5000000 per unit.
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

// Builds 00345/11: header, individual row, one invoice in AM, and nine lines numbered "1" to "9".
// With chaveItens 500 the lines get keys 500 to 508 and the PI sem PPB insumos 600 and 601; with 0
// every one of these keys is null.
void declaracaoIndividual(qint64 chaveNota, qint64 chaveItens)
{
    // Header rows go first; every later row hangs off the invoice or its lines.
    vutIndividual("00345/11");
    teste::Insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", "00345/11"}, {"IN_SAIDA_ALC_AO", "S"}});
    // The key returned here links every line below to this invoice.
    const qint64 nota = notaFiscal("00345/11", chaveNota, "AM");
    // Item keys are chaveItens + n, except that a zero chaveItens keeps every key at zero, which
    // means null. For example chaveItens 500 with k(5) gives 505.
    const auto k = [chaveItens](int n) { return chaveItens ? chaveItens + n : 0; };
    // The name carries typographic quotes and an en dash, so non-ASCII text passes through the
    // write path.
    item100(itemNota(nota, k(0), "1", "4", QStringLiteral("CAFE01"), QStringLiteral("Café “Premium” – 500g"),
                     QStringLiteral("PACOTE"), "09012100"),
            "2,50000", "3,1234567", "1,25000");
    // A 100% nacional line without its ITEM_NFS_100 row, so it has no quantities.
    itemNota(nota, k(1), "2", "4", QStringLiteral("SEM100"), QStringLiteral("Sem quantidades"), QStringLiteral("UN"),
             "00000000");
    // A PI com PPB line with no ITEM_NFS_PI_COM_PPB row beside it.
    itemNota(nota, k(2), "3", "2", QStringLiteral("PPB"), QStringLiteral("Com PPB"), QStringLiteral("UN"), "00000000");
    // Modality "9", outside the four codes the other lines use; it gets no detail row.
    itemNota(nota, k(3), "4", "9", QStringLiteral("NOVE"), QStringLiteral("Modalidade 9"), QStringLiteral("UN"),
             "00000000");
    // A 100% nacional line whose unit of measure is null.
    item100(itemNota(nota, k(4), "5", "4", QStringLiteral("PAO"), QStringLiteral("Pão de mel"), QVariant(), "19059010"),
            "1,00000", "10,0000000", "0,50000");

    // A PE item without a row of differing tax rates, whose record 12 is followed by a record 13.
    const qint64 pe = itemNota(nota, k(5), "6", "1", QStringLiteral("IMP-7"), QStringLiteral("Relógio de pulso"),
                               QStringLiteral("PEÇA"), "91021100");
    // PE quantities are 2 in both units, at 150 per unit and 30,00 IPI destacado.
    teste::Insere("ITEM_NFS_PE", {{"ID_ITEM", pe},
                           {"QT_INT_UNID_NFS", "2,00000"},
                           {"QT_INT_UNID_EST", "2,00000"},
                           {"VL_INT_UNID_NFS", "150,0000000"},
                           {"VL_IPI_DESTACADO", "30,00"}});
    // Acquisition invoice of the PE line, 2 units at 80 each.
    teste::Insere("ITEM_NFA_PE_IND", {{"ID_ITEM", pe},                {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                               {"NR_SERIE_NF_AQUIS", "U"},     {"NR_NF_AQUIS", "456"},
                               {"NR_ITEM_NF_AQUIS", "10"},     {"DT_EMISS_NF_AQUIS", "31122010"},
                               {"CD_CFOP_NF_AQUIS", "6102"},   {"IND_DL_288_67", "N"},
                               {"IND_OBSOLE_RESIDUO", "N"},    {"QT_PROD_UNID_NFS", "2,00000"},
                               {"VL_INS_PROD_UNID_NFS", "80,0000000"}, {"VL_TOT_PROD_INT", "5,00"}});
    // DI of the PE line with PIS/COFINS suspension "S"; its key feeds the import-values row next.
    const qint64 di = teste::Insere("ITEM_DI_PE_IND", {{"ID_ITEM", pe},              {"NR_DI", "1012345678"},
                                                {"NR_ADICAO_DI", "10"},       {"NR_ITEM_ADICAO", "2"},
                                                {"IND_DL_288_67", "N"},       {"IND_OBSOLE_RESIDUO", "N"},
                                                {"QT_PROD_UNID_NFS", "2,00000"}, {"IND_SUSP_PIS_COFINS", "S"}});
    // VL_TOT_PROD_INT 140,00 is the DI's 2,00000 units times 70,0000000.
    teste::Insere("ITEM_IMPORT_288_PE", {{"ID_ITEM_DI", di},
                                  {"CD_MOEDA_NEG", "220"},
                                  {"VL_INS_PROD_UNID_NFS", "70,0000000"},
                                  {"CD_MOEDA_FRETE", "220"},
                                  {"VL_FRETE_UNID_NFS", "5,0000000"},
                                  {"CD_MOEDA_SEGURO", "220"},
                                  {"VL_SEGURO_UNID_NFS", "1,0000000"},
                                  {"VL_TOT_PROD_INT", "140,00"}});
    // DSI of the PE line with only number, bem and quantity, no currency or value columns,
    // suspension "N".
    teste::Insere("ITEM_DSI_PE_IND",
           {{"ID_ITEM", pe}, {"NR_DSI", "1099999999"}, {"NR_BEM", "1"}, {"QT_PROD_UNID_NFS", "1,00000"}, {"IND_SUSP_PIS_COFINS", "N"}});

    // A DCR item with a stray DCR-E row, and a DCR-E item.
    const qint64 dcr = itemNota(nota, k(6), "7", "2", QStringLiteral("TV-32"), QStringLiteral("Televisor 32 polegadas"),
                                QStringLiteral("UNIDADE"), "85287200");
    // Reduction-coefficient type "2"; this line then gets a DCR row and also a DCRE row.
    teste::Insere("ITEM_NFS_PI_COM_PPB",
           {{"ID_ITEM", dcr}, {"CD_TIPO_COEF_REDUCAO", "2"}, {"VL_PIS", "1,2500000"}, {"VL_COFINS", "5,7500000"}});
    teste::Insere("DCR", {{"ID_ITEM", dcr},
                   {"NR_DCR", "987654321"},
                   {"PC_COEF_REDUCAO_II", "30,00"},
                   {"QT_PRODUTO", "4,00000"},
                   {"VL_II_UNIT_DOLAR", "25,0000000"}});
    // The extra DCRE row sits on the type-"2" line with its own quantity 9,00000.
    teste::Insere("DCRE", {{"ID_ITEM", dcr}, {"NR_DCRE", "1111111111"}, {"QT_PRODUTO", "9,00000"}});
    // Type-"1" line with only a DCRE row; its VL_PIS is null while COFINS holds a small value.
    const qint64 dcre = itemNota(nota, k(7), "8", "2", QStringLiteral("NOTE-1"), QStringLiteral("Notebook"),
                                 QStringLiteral("UN"), "84713012");
    teste::Insere("ITEM_NFS_PI_COM_PPB",
           {{"ID_ITEM", dcre}, {"CD_TIPO_COEF_REDUCAO", "1"}, {"VL_PIS", QVariant()}, {"VL_COFINS", "0,0010000"}});
    teste::Insere("DCRE", {{"ID_ITEM", dcre}, {"NR_DCRE", "2233445566"}, {"QT_PRODUTO", "1,50000"}});
    // Line "9", modality "3"; its insumo keys start at chaveItens + 100 so they cannot collide
    // with line keys 0 to 8 above.
    itemPIsemPPBIndividual(itemNota(nota, k(8), "9", "3", QStringLiteral("KIT-01"), QStringLiteral("Kit de montagem"),
                                    QStringLiteral("UN"), "84733049"),
                           chaveItens ? chaveItens + 100 : 0);
}



// One row per value of the judicial-order block; the slot each code pair lands in is noted at the
// calls in declaracaoMensal.
void mandado(const char* id, const char* mod, const char* tipo, const QVariant& valor)
{
    teste::Insere("VALORES_DIVER_MANDADO",
           {{"ID_VUT_MICRO", id}, {"CD_MOD_MANDADO", mod}, {"CD_TIPO_DIVER_MANDADO", tipo}, {"VL_TOTAL_DIVER_MANDADO", valor}});
}

// Same shape as mandado for the retification block, in its own table and columns.
void retificacao(const char* id, const char* mod, const char* tipo, const QVariant& valor)
{
    teste::Insere("VALORES_DIVER_RETIF",
           {{"ID_VUT_MICRO", id}, {"CD_MOD_RETIF", mod}, {"CD_TIPO_DIVER_RETIF", tipo}, {"VL_TOTAL_DIVER_RETIF", valor}});
}

// A monthly product row keyed like the invoice lines through chave(). Quantity in product unit,
// quantity in stock unit and value are separate strings, so a test can make them differ.
qint64 itemMensal(const char* id, qint64 chaveItem, const char* modalidade, const QString& codigo, const QString& nome,
                  const char* ncm, const QVariant& unidade, const char* qtProd, const char* qtEst, const char* valor)
{
    // The returned key is the ID_ITEM_VUT that destino, the rate rows and the insumos take.
    return teste::Insere("ITEM_VUT_MEN", {{"ID_ITEM_VUT", chave(chaveItem)},
                            {"ID_VUT_MICRO", id},
                            {"IND_MOD_INTERNACAO", modalidade},
                            {"CD_INT_PRODUTO", codigo},
                            {"NM_INT_PRODUTO", nome},
                            {"CD_NCM_PRODUTO", ncm},
                            {"NM_UNID_MED_PROD", unidade},
                            {"QT_PROD_UNID_PROD", qtProd},
                            {"QT_PROD_UNID_EST", qtEst},
                            {"VL_PROD_UNID_PROD", valor}});
}

qint64 destino(qint64 item, qint64 chaveDestino, const char* local, const QVariant& quantidade,
               const QVariant& valorII, const QVariant& coeficiente, const QVariant& unidade,
               const QVariant& pis, const QVariant& cofins)
{
    // The optional columns hold the DCR-style values. PE and PI sem PPB callers pass only local
    // and quantity, and PI com PPB callers fill them all.
    return teste::Insere("DESTINO_ITEM_VUT_MEN", {{"ID_DEST_PRODUTO", chave(chaveDestino)},
                                           {"ID_ITEM_VUT", item},
                                           {"CD_LOCAL_DESTINO", local},
                                           {"QT_PROD_LOC_DEST", quantidade},
                                           {"VL_II_UNIT_DOLAR", valorII},
                                           {"PC_COEF_REDUCAO_II", coeficiente},
                                           {"NM_UNID_MED_DEST", unidade},
                                           {"VL_PIS", pis},
                                           {"VL_COFINS", cofins}});
}

namespace {

// The PE product of the monthly golden file: two destinations, each with an acquisition
// invoice, a DI with and one without import values, and a DSI with suspension and one without.
void produtoPEMensal(qint64 item, qint64 chaveDestinos)
{
    // II rate 12,50 with its ground; the IPI ground is an empty string beside a null rate.
    teste::Insere("JUST_DIF_ALIQ_PROD_VUT_MEN", {{"ID_ITEM_VUT", item},
                                          {"JUST_II_DIF_TEC", QStringLiteral("Ex-tarifário")},
                                          {"ALIQ_II_DIF_TEC", "12,50"},
                                          {"JUST_IPI_DIF_TIPI", ""},
                                          {"ALIQ_IPI_DIF_TIPI", QVariant()}});
    // With chaveDestinos 1100 the destinations are 1100 and 1101; zero keeps both null.
    const auto chaveDestino = [chaveDestinos](int n) { return chaveDestinos ? chaveDestinos + n : 0; };
    // d1 is destination "1" and d2 destination "3"; every document row below names one of them
    // through ID_DEST_PRODUTO.
    const qint64 d1 = destino(item, chaveDestino(0), "1", "2,50000");
    const qint64 d2 = destino(item, chaveDestino(1), "3", "0,75000");

    // Acquisition invoice of d1 with both DL and obsolescence totals.
    teste::Insere("ITEM_NFA_PE_MEN", {{"ID_DEST_PRODUTO", d1},          {"NR_CNPJ_FORNECEDOR", "11222333000181"},
                               {"NR_SERIE_NF_AQUIS", "A1"},      {"NR_NF_AQUIS", "123"},
                               {"NR_ITEM_NF_AQUIS", "2"},        {"DT_EMISS_NF_AQUIS", "05032008"},
                               {"CD_CFOP_NF_AQUIS", "612"},      {"IND_DL_288_67", "S"},
                               {"IND_OBSOLE_RESIDUO", "N"},      {"QT_PROD_UNID_PROD", "1,50000"},
                               {"VL_PROD_UNID_PROD", "10,0000000"}, {"VL_TOT_PROD_OBSOLE", "99,99"}});
    // d1's first DI: suspension "S", with the import-values row that follows.
    const qint64 di1 = teste::Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", d1},     {"NR_DI", "0812345678"},
                                                 {"NR_ADICAO_DI", "1"},       {"NR_ITEM_ADICAO", "3"},
                                                 {"IND_DL_288_67", "S"},      {"IND_OBSOLE_RESIDUO", "S"},
                                                 {"QT_PROD_UNID_PROD", "2,00000"}, {"IND_SUSP_PIS_COFINS", "S"}});
    // Import values of di1, with freight and insurance in two different currency codes.
    teste::Insere("ITEM_IMPORT_288_PE_MEN", {{"ID_ITEM_DI", di1},
                                      {"CD_MOEDA_NEG", "220"},
                                      {"VL_PROD_UNID_PROD", "5,1234567"},
                                      {"CD_MOEDA_FRETE", "220"},
                                      {"VL_FRETE_UNID_INT", "0,5000000"},
                                      {"CD_MOEDA_SEGURO", "978"},
                                      {"VL_SEGURO_UNID_INT", "0,0100000"},
                                      {"VL_TOT_PROD_OBSOLE", "7,50"}});
    // d1's second DI uses the old-format number, suspension "N", and no import-values row.
    teste::Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", d1},      {"NR_DI_ANTIGA", "123456789012345"},
                              {"NR_ADICAO_DI", "2"},        {"NR_ITEM_ADICAO", "1"},
                              {"IND_DL_288_67", "S"},       {"IND_OBSOLE_RESIDUO", "N"},
                              {"QT_PROD_UNID_PROD", "1,00000"}, {"IND_SUSP_PIS_COFINS", "N"}});
    // d1's DSI with suspension, carrying currency, value and freight but no insurance.
    teste::Insere("ITEM_DSI_PE_MEN", {{"ID_DEST_PRODUTO", d1},         {"NR_DSI", "0912345678"},
                               {"NR_BEM", "5"},                 {"QT_PROD_UNID_PROD", "3,00000"},
                               {"CD_MOEDA_NEG", "220"},         {"VL_PROD_UNID_PROD", "1,5000000"},
                               {"CD_MOEDA_FRETE", "790"},       {"VL_FRETE_UNID_INT", "0,2500000"},
                               {"IND_SUSP_PIS_COFINS", "S"}});
    // d1's DSI without suspension, carrying only the negotiated value.
    teste::Insere("ITEM_DSI_PE_MEN", {{"ID_DEST_PRODUTO", d1},
                               {"NR_DSI", "0911111111"},
                               {"NR_BEM", "1"},
                               {"QT_PROD_UNID_PROD", "1,00000"},
                               {"CD_MOEDA_NEG", "220"},
                               {"VL_PROD_UNID_PROD", "9,0000000"},
                               {"IND_SUSP_PIS_COFINS", "N"}});

    // d2's acquisition invoice without series or emission date, obsolescence "S".
    teste::Insere("ITEM_NFA_PE_MEN", {{"ID_DEST_PRODUTO", d2},     {"NR_CNPJ_FORNECEDOR", "44555666000199"},
                               {"NR_NF_AQUIS", "9"},        {"NR_ITEM_NF_AQUIS", "1"},
                               {"CD_CFOP_NF_AQUIS", "5102"}, {"IND_DL_288_67", "S"},
                               {"IND_OBSOLE_RESIDUO", "S"}, {"VL_PROD_UNID_PROD", "3,0000000"},
                               {"VL_TOT_PROD_OBSOLE", "1234,56"}});
    // d2's first DI, suspension "N", yet it is given import values; the second DI below is the
    // reverse.
    const qint64 di3 = teste::Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", d2},     {"NR_DI", "0800000001"},
                                                 {"NR_ADICAO_DI", "1"},       {"NR_ITEM_ADICAO", "1"},
                                                 {"IND_DL_288_67", "N"},      {"IND_OBSOLE_RESIDUO", "N"},
                                                 {"QT_PROD_UNID_PROD", "1,00000"}, {"IND_SUSP_PIS_COFINS", "N"}});
    // Only currency, value and obsolescence total, with no freight or insurance.
    teste::Insere("ITEM_IMPORT_288_PE_MEN", {{"ID_ITEM_DI", di3},
                                      {"CD_MOEDA_NEG", "220"},
                                      {"VL_PROD_UNID_PROD", "2,0000000"},
                                      {"VL_TOT_PROD_OBSOLE", "5,00"}});
    // d2's second DI with suspension "S" and no import-values row.
    teste::Insere("ITEM_DI_PE_MEN", {{"ID_DEST_PRODUTO", d2},      {"NR_DI", "0800000002"},
                              {"NR_ADICAO_DI", "1"},        {"NR_ITEM_ADICAO", "2"},
                              {"IND_DL_288_67", "N"},       {"IND_OBSOLE_RESIDUO", "S"},
                              {"QT_PROD_UNID_PROD", "1,00000"}, {"IND_SUSP_PIS_COFINS", "S"}});
    // d2's DSI under the old-format number column.
    teste::Insere("ITEM_DSI_PE_MEN", {{"ID_DEST_PRODUTO", d2},
                               {"NR_DSI_ANTIGA", "999888777666555"},
                               {"NR_BEM", "2"},
                               {"QT_PROD_UNID_PROD", "4,00000"},
                               {"CD_MOEDA_NEG", "220"},
                               {"VL_PROD_UNID_PROD", "0,1000000"},
                               {"IND_SUSP_PIS_COFINS", "S"}});
    // d2's last DSI has a value but no CD_MOEDA_NEG.
    teste::Insere("ITEM_DSI_PE_MEN", {{"ID_DEST_PRODUTO", d2},
                               {"NR_DSI", "0900000003"},
                               {"NR_BEM", "3"},
                               {"QT_PROD_UNID_PROD", "1,00000"},
                               {"VL_PROD_UNID_PROD", "8,0000000"},
                               {"IND_SUSP_PIS_COFINS", "N"}});
}

// The PI com PPB products of the monthly golden file: a DCR at two destinations and a DCR-E
// whose destination rows hold DCR values.
void produtoPIcomPPBMensal(qint64 dcr, qint64 chaveDestinosDcr, qint64 dcre, qint64 chaveDestinosDcre)
{
    // Base-relative keys, e.g. base 1110 gives destinations 1110 and 1111; base 0 gives nulls.
    const auto chaveDestino = [](qint64 base, int n) { return base ? base + n : 0; };
    // The DCR product: coefficient type "2" and a nine-digit number.
    teste::Insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", dcr}, {"NR_DCRE_DCR", "123456789"}, {"CD_TIPO_COEF_REDUCAO", "2"}});
    // All DCR columns filled, at destination "2".
    destino(dcr, chaveDestino(chaveDestinosDcr, 0), "2", "10,00000", "12,3456789", "45,50", QStringLiteral("UNIDADE"),
            "0,0000123", "1,2345678");
    // PIS is zero and COFINS null at this destination.
    destino(dcr, chaveDestino(chaveDestinosDcr, 1), "4", "5,00000", "1,0000000", "10,00", QStringLiteral("PEÇA"),
            "0,0000000", QVariant());
    // The DCR-E product: type "1" and a ten-digit number.
    teste::Insere("ITEM_VUT_MEN_PI_COM_PPB", {{"ID_ITEM_VUT", dcre}, {"NR_DCRE_DCR", "1234567890"}, {"CD_TIPO_COEF_REDUCAO", "1"}});
    // Its destinations still hold DCR-style II, coefficient and unit values.
    destino(dcre, chaveDestino(chaveDestinosDcre, 0), "1", "3,00000", "9,9999999", "12,00", QStringLiteral("CAIXA"),
            "0,5000000", "2,0000000");
    // Coefficient, unit and PIS are null here; only COFINS remains.
    destino(dcre, chaveDestino(chaveDestinosDcre, 1), "2", "1,00000", "1,0000000", QVariant(), QVariant(), QVariant(),
            "0,1000000");
}

// The PI sem PPB products of the monthly golden file: the first with insumos A and B at
// destinations 1 and 2, the second sharing A at destination 2, so A's documents there are
// written under both. `chaves` numbers destinations and insumos (0: the counters').
void produtosPIsemPPBMensal(qint64 chassi, qint64 garfo, qint64 chaves)
{
    // With chaves 1130, destinations are 1130 to 1132 and insumos 1140 to 1142.
    const auto k = [chaves](int n) { return chaves ? chaves + n : 0; };
    // Chassi goes to destinations "1" and "2" and garfo to "2". The 20,50000 here drives the
    // TINTA-7 quantity below.
    destino(chassi, k(0), "1", "100,00000");
    destino(chassi, k(1), "2", "20,50000");
    destino(garfo, k(2), "2", "3,00000");
    const auto insumo = [](qint64 item, qint64 chave, const char* codigo, const QString& nome, const char* ncm,
                           const QVariant& unidade, const char* quantidade) {
        return teste::Insere("INSUMO_ITEM_VUT_MEN", {{"ID_INSUMO_ITEM", chave ? QVariant(chave) : QVariant()},
                                              {"ID_ITEM_VUT", item},
                                              {"NR_ORDEM", "1"},
                                              {"CD_INT_INSUMO", codigo},
                                              {"NM_INT_INSUMO", nome},
                                              {"CD_NCM_INSUMO", ncm},
                                              {"NM_UNID_MED_INSUMO", unidade},
                                              {"QT_INSUMO_POR_PROD", quantidade}});
    };
    // aChassi and aGarfo are two rows of the same code ACO-01, one per product, at 2,5 and 1,25
    // per product.
    const qint64 aChassi = insumo(chassi, k(10), "ACO-01", QStringLiteral("Chapa de aço"), "72085100",
                                  QStringLiteral("QUILOGRAMA"), "2,50000");
    // TINTA-7's key is not kept; its only document below is stored without an insumo key.
    insumo(chassi, k(11), "TINTA-7", QStringLiteral("Tinta epóxi"), "32089010", QStringLiteral("LITRO"), "0,33333");
    const qint64 aGarfo = insumo(garfo, k(12), "ACO-01", QStringLiteral("Chapa de aço"), "72085100",
                                 QStringLiteral("QUILOGRAMA"), "1,25000");
    // A rate beside its justification, and a single-blank rate hiding its own.
    teste::Insere("JUST_DIF_ALIQ_INS_VUT_MEN", {{"ID_INSUMO_ITEM", aChassi},
                                         {"JUST_II_DIF_TEC", QStringLiteral("Insumo sem similar")},
                                         {"ALIQ_II_DIF_TEC", "2,00"},
                                         {"JUST_IPI_DIF_TIPI", QStringLiteral("Redução")},
                                         {"ALIQ_IPI_DIF_TIPI", " "}});
    // An empty rate lets its justification through; a null one does not.
    teste::Insere("JUST_DIF_ALIQ_INS_VUT_MEN", {{"ID_INSUMO_ITEM", aGarfo},
                                         {"JUST_II_DIF_TEC", QStringLiteral("Sem alíquota")},
                                         {"ALIQ_II_DIF_TEC", ""},
                                         {"JUST_IPI_DIF_TIPI", QStringLiteral("Não vai")},
                                         {"ALIQ_IPI_DIF_TIPI", QVariant()}});
    // Declaration-wide total for ACO-01 in its stock unit.
    teste::Insere("INSUMO_VUT", {{"ID_VUT_MICRO", "00012/09"}, {"CD_INT_INSUMO", "ACO-01"}, {"QT_TOT_INS_EST", "255,12345"}});

    // VL_TOT_PROD_INT 12,35 is 10,00000 times 1,2345678 = 12,345678, rounded to two places.
    teste::Insere("ITEM_NFA_INS_MEN", {{"ID_VUT_MICRO", "00012/09"},    {"ID_INSUMO_ITEM", aChassi},
                                {"CD_INT_INSUMO", "ACO-01"},     {"CD_LOCAL_DESTINO", "1"},
                                {"NR_CNPJ_FORNECEDOR", "11222333000181"}, {"NR_SERIE_NF_AQUIS", "B"},
                                {"NR_NF_AQUIS", "77"},           {"NR_ITEM_NF_AQUIS", "1"},
                                {"DT_EMISS_NF_AQUIS", "05032009"}, {"CD_CFOP_NF_AQUIS", "6101"},
                                {"IND_DL_288_67", "S"},          {"QT_INSUMO_UNID_INS", "10,00000"},
                                {"VL_INSUMO_UNID_INS", "1,2345678"}, {"VL_TOT_PROD_INT", "12,35"}});
    // Monthly: the import values go under suspension alone.
    const qint64 di = teste::Insere("ITEM_DI_INS_MEN", {{"ID_VUT_MICRO", "00012/09"}, {"ID_INSUMO_ITEM", aChassi},
                                                 {"CD_INT_INSUMO", "ACO-01"},  {"CD_LOCAL_DESTINO", "1"},
                                                 {"NR_DI", "0901234567"},      {"NR_ADICAO_DI", "1"},
                                                 {"NR_ITEM_ADICAO", "2"},      {"IND_DL_288_67", "N"},
                                                 {"QT_INSUMO_UNID_INS", "5,00000"}, {"IND_SUSP_PIS_COFINS", "S"}});
    // Currency, freight and insurance, with insurance in a different currency code.
    teste::Insere("ITEM_IMPORT_288_INS_MEN", {{"ID_ITEM_DI", di},
                                       {"CD_MOEDA_NEG", "220"},
                                       {"VL_INSUMO_UNID_INS", "3,0000000"},
                                       {"CD_MOEDA_FRETE", "220"},
                                       {"VL_FRETE_UNID_INT", "0,1000000"},
                                       {"CD_MOEDA_SEGURO", "978"},
                                       {"VL_SEGURO_UNID_INT", "0,0500000"}});
    // A DI whose NR_DI is a single blank beside an old-format number, suspension "N", and no
    // import-values row.
    teste::Insere("ITEM_DI_INS_MEN", {{"ID_VUT_MICRO", "00012/09"},   {"ID_INSUMO_ITEM", aChassi},
                               {"CD_INT_INSUMO", "ACO-01"},    {"CD_LOCAL_DESTINO", "1"},
                               {"NR_DI", " "},                 {"NR_DI_ANTIGA", "123456789012345"},
                               {"NR_ADICAO_DI", "3"},          {"NR_ITEM_ADICAO", "1"},
                               {"IND_DL_288_67", "S"},         {"QT_INSUMO_UNID_INS", "1,50000"},
                               {"IND_SUSP_PIS_COFINS", "N"}});
    // A DSI at destination "2" under aChassi, with suspension "S" and all value columns filled.
    teste::Insere("ITEM_DSI_INS_MEN", {{"ID_VUT_MICRO", "00012/09"},   {"ID_INSUMO_ITEM", aChassi},
                                {"CD_INT_INSUMO", "ACO-01"},    {"CD_LOCAL_DESTINO", "2"},
                                {"NR_DSI", "0998765432"},       {"NR_BEM", "4"},
                                {"QT_INSUMO_UNID_INS", "2,00000"}, {"CD_MOEDA_NEG", "220"},
                                {"VL_PROD_UNID_PROD", "4,5000000"}, {"CD_MOEDA_FRETE", "220"},
                                {"VL_FRETE_UNID_INT", "0,2000000"}, {"CD_MOEDA_SEGURO", "978"},
                                {"VL_SEGURO_UNID_INT", "0,1000000"}, {"IND_SUSP_PIS_COFINS", "S"}});
    // An old-format DSI without suspension, freight or insurance.
    teste::Insere("ITEM_DSI_INS_MEN", {{"ID_VUT_MICRO", "00012/09"},
                                {"ID_INSUMO_ITEM", aChassi},
                                {"CD_INT_INSUMO", "ACO-01"},
                                {"CD_LOCAL_DESTINO", "2"},
                                {"NR_DSI_ANTIGA", "555444333222111"},
                                {"NR_BEM", "1"},
                                {"QT_INSUMO_UNID_INS", "1,00000"},
                                {"CD_MOEDA_NEG", "220"},
                                {"VL_PROD_UNID_PROD", "9,9000000"},
                                {"IND_SUSP_PIS_COFINS", "N"}});
    // Keyed only by declaration, code and destination, with no ID_INSUMO_ITEM. Its 6,83327 is
    // chassi's 20,50000 at destination "2" times 0,33333 = 6,8332650, rounded to five places. The
    // DL flag is null.
    teste::Insere("ITEM_NFA_INS_MEN", {{"ID_VUT_MICRO", "00012/09"},
                                {"CD_INT_INSUMO", "TINTA-7"},
                                {"CD_LOCAL_DESTINO", "2"},
                                {"NR_CNPJ_FORNECEDOR", "44555666000199"},
                                {"NR_NF_AQUIS", "5"},
                                {"NR_ITEM_NF_AQUIS", "3"},
                                {"CD_CFOP_NF_AQUIS", "5101"},
                                {"IND_DL_288_67", QVariant()},
                                {"QT_INSUMO_UNID_INS", "6,83327"},
                                {"VL_INSUMO_UNID_INS", "20,0000000"}});
}

// 66 characters with accented letters, longer than any other product name here.
const QString NOME_LONGO = QStringLiteral("Conjunto de peças de reposição para máquinas de costura industrial");

} // namespace

// The monthly declaration of the golden file "mensal-0001209".
void declaracaoMensal(qint64 chaveItens)
{
    // Unlike vutIndividual, retification is ticked, NR_VUT is set, and the process number is a
    // single blank.
    teste::Insere("VUT", {{"ID_VUT_MICRO", "00012/09"},
                   {"CD_TIPO_VUT", "2"},
                   {"NR_CNPJ_INTERNADOR", "12345678000195"},
                   {"NR_INSCRICAO_EST", "999"}, // not carried by a monthly declaration
                   {"NR_BANCO_ARREC", "1"},
                   {"NR_AG_BCO_ARREC", "23"},
                   {"NR_CC_AG_BCO_ARREC", "4567"},
                   {"IND_MANDADO_JUDIC", "S"},
                   {"IND_RETIFICACAO", "S"},
                   {"NR_VUT", "0001234567"},
                   {"NR_PROC_ADM_FISCAL", " "}});
    // Ties the monthly declaration to its reference period.
    teste::Insere("VUT_MENSAL", {{"ID_VUT_MICRO", "00012/09"}, {"DT_REFERENCIA_VUT", "072009"}});
    mandado("00012/09", "1", "5", "12,34");  // PE, multa de mora II: slot 2
    mandado("00012/09", "2", "3", "100,00"); // PI com PPB, II: slot 13
    mandado("00012/09", "9", "2", "0,00");   // Multa por Atraso: slot 34, a zero value
    mandado("00012/09", "9", "1", "55,10");  // Taxa de Utilização: slot 35
    retificacao("00012/09", "1", "2", "7,00");  // PE, II: slot 1
    retificacao("00012/09", "9", "1", "99,99"); // no slot
    retificacao("00012/09", "3", "13", "1,23"); // PI sem PPB, juros de mora COFINS: slot 33
    // Same key rule as in declaracaoIndividual; the bases 100, 110, 120 and 130 keep the child
    // keys clear of the item keys 0 to 7.
    const auto k = [chaveItens](int n) { return chaveItens ? chaveItens + n : 0; };
    // Stored 100% nacional, PI sem PPB, PE, PI com PPB; written PE, PI com PPB, PI sem PPB,
    // 100% nacional.
    itemMensal("00012/09", k(0), "4", QStringLiteral("PROD-A"), QStringLiteral("Açúcar refinado"), "17019900",
               QStringLiteral("QUILOGRAMA LÍQUIDO"), "10,00000", "10,00000", "12,50");
    // chassi, garfo, pe, dcr and dcre keep their keys for the child rows added at the end.
    const qint64 chassi = itemMensal("00012/09", k(1), "3", QStringLiteral("CHASSI-01"), QStringLiteral("Chassi soldado"),
                                     "87141000", QStringLiteral("UN"), "1,00000", "1,00000", "1,00");
    const qint64 garfo = itemMensal("00012/09", k(2), "3", QStringLiteral("GARFO-02"), QStringLiteral("Garfo dianteiro"),
                                    "87149100", QStringLiteral("PEÇA"), "1,00000", "1,00000", "1,00");
    const qint64 pe = itemMensal("00012/09", k(3), "1", QStringLiteral("PE-1"), QStringLiteral("Importado"), "85000000",
               QStringLiteral("UN"), "1,00000", "1,00000", "1,00");
    // The only item whose stock quantity (1,50000) differs from its product quantity (3,00000).
    itemMensal("00012/09", k(4), "4", QStringLiteral("PECAS-01"), NOME_LONGO, "84529099", QStringLiteral("JOGO"),
               "3,00000", "1,50000", "987,65");
    // Modality "7", unused elsewhere; it gets no child rows.
    itemMensal("00012/09", k(5), "7", QStringLiteral("X"), QStringLiteral("Modalidade desconhecida"), "00000000",
               QStringLiteral("UN"), "1,00000", "1,00000", "1,00");
    const qint64 dcr = itemMensal("00012/09", k(6), "2", QStringLiteral("MOTO-150"), QStringLiteral("Motocicleta 150 cc"),
                                  "87112010", QStringLiteral("UN"), "2,00000", "2,00000", "1,00");
    const qint64 dcre = itemMensal("00012/09", k(7), "2", QStringLiteral("CELULAR-X"), QStringLiteral("Telefone celular"),
                                   "85171231", QStringLiteral("UN"), "1,00000", "1,00000", "1,00");
    // Children go in only after every parent item exists. A zero chaveItens makes k(100) and the
    // other bases zero, so all child keys are null too.
    produtoPEMensal(pe, k(100));
    produtoPIcomPPBMensal(dcr, k(110), dcre, k(120));
    produtosPIsemPPBMensal(chassi, garfo, k(130));
}

} // namespace teste::dourada

namespace teste::dourada {

// Every NCM the two declarations store, each listed once (00000000 is shared), so each has a
// description row.
const char* const NCMS_DOURADA[] = {"09012100", "19059010", "91021100", "85287200", "84713012", "84733049",
                                    "73181500", "85423190", "00000000", "17019900", "87141000", "87149100",
                                    "85000000", "84529099", "87112010", "85171231", "72085100", "32089010"};
// Derived from the array, so adding an NCM needs no count change: 18 today.
const int QTD_NCMS_DOURADA = int(std::size(NCMS_DOURADA));

// Seeds both declarations for the windows with default keys, then patches fields only the windows
// need.
void ambasParaAsJanelas()
{
    // NCM descriptions go in before the declarations, all with the same text.
    for (int i = 0; i < QTD_NCMS_DOURADA; ++i)
        teste::Insere("NCM_ITEM",
                      {{"CD_NCM_PRODUTO", NCMS_DOURADA[i]}, {"DESCR_NCM_PRODUTO", QStringLiteral("Descrição da NCM")}});
    declaracaoIndividual();
    declaracaoMensal();
    // Overwrites the CNPJ vutIndividual stored, and only for 00345/11.
    teste::Executa(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000181' WHERE ID_VUT_MICRO = '00345/11'"));
    // Fills the recipient number and the null CD_OP_FISCAL that notaFiscal stored, for the
    // individual invoice only.
    teste::Executa(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET NR_DESTINAT = '12345678909', CD_OP_FISCAL = '5101' "
                                  "WHERE ID_VUT_MICRO = '00345/11'"));
}

} // namespace teste::dourada
