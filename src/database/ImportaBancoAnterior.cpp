#include "database/ImportaBancoAnterior.h"

#include "checks/CamposArquivo.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "platform/LeitorAccess.h"
#include "platform/MessageBox.h"
#include "platform/Texto1252.h"
#include "reference/CodigoProduto.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

namespace vut {
namespace {

using Tipo = LinhaPlanoCopia::Tipo;
using Constante = LinhaPlanoCopia::Constante;

// The schema name the old file's copy is attached under.
const QString ANTIGO = QStringLiteral("VERSAO_ANTERIOR");

// Non-null empty texts: a null QString would be bound as NULL, not as ''.
const QString ZERO = QStringLiteral("0,0000000");
const QString NAO = QStringLiteral("N");
const QString VAZIO = QStringLiteral("");

// The program's table of product codes by key while the copy runs: a connection's own, gone with
// the import's connection.
const QString CHAVES_PRODUTO = QStringLiteral("temp.CHAVE_PRODUTO");
// The columns of the declarations' rows that name a product or an insumo.
const QStringList COLUNAS_CODIGO = {QStringLiteral("CD_INT_PRODUTO"), QStringLiteral("CD_INT_INSUMO"),
                                    QStringLiteral("CD_INT_PROD")};
// The declarations left out of the take-over, while the copy runs.
const QString DEIXADAS = QStringLiteral("temp.VUT_DEIXADA");
// The old file's product and insumo codes a record file would carry otherwise than they are
// stored (see codigoGuardado), each beside the code it is to be, while the copy runs.
const QString CODIGOS_LIMPOS = QStringLiteral("temp.CODIGO_LIMPO");

// Where this version holds a product or an insumo once, and a declaration of the old file may
// hold it more than once: as the program compares codes (as a record file carries them, blanks
// around them aside, A to Z in either case one letter), those rows would be one key twice. Each
// query gives the declaration, the code as stored, up to three more parts of the key, and the
// row the key counts (the rows of one such unit, an item's destinations at one place, count
// once).
// - an insumo's declared total: the key of INSUMO_VUT and INSUMO_VUT_IND;
// - a monthly PE item: the reader files every record 11 of a code under one item, so a second
//   item of the product would come back as a mere destination of the first, its own values gone;
// - a monthly 100% nacional item: "Produto já incluído.";
// - a monthly PI com PPB item at a destination, per DCR or DCR-E, and a PI sem PPB item at a
//   destination: "Produto já incluído para este local de destino.";
// - an insumo of an item, in either window: "Insumo já incluído.".
// An individual declaration may hold a product in several items, each under its own number, and
// a monthly insumo's documents belong to its code and destination whatever product they came
// with: neither is a key.
const char* const CHAVES_REPETIDAS[][2] = {
    {"insumo", "SELECT ID_VUT_MICRO, CD_INT_INSUMO, NULL, NULL, NULL, rowid FROM %1.INSUMO_VUT"},
    {"insumo", "SELECT ID_VUT_MICRO, CD_INT_INSUMO, NULL, NULL, NULL, rowid FROM %1.INSUMO_VUT_IND"},
    {"produto", "SELECT ID_VUT_MICRO, CD_INT_PRODUTO, IND_MOD_INTERNACAO, NULL, NULL, ID_ITEM_VUT "
                "FROM %1.ITEM_VUT_MEN WHERE IND_MOD_INTERNACAO IN ('1', '4')"},
    {"produto", "SELECT i.ID_VUT_MICRO, i.CD_INT_PRODUTO, d.CD_LOCAL_DESTINO, p.CD_TIPO_COEF_REDUCAO, "
                "p.NR_DCRE_DCR, i.ID_ITEM_VUT FROM %1.ITEM_VUT_MEN AS i "
                "JOIN %1.DESTINO_ITEM_VUT_MEN AS d ON d.ID_ITEM_VUT = i.ID_ITEM_VUT "
                "LEFT JOIN %1.ITEM_VUT_MEN_PI_COM_PPB AS p ON p.ID_ITEM_VUT = i.ID_ITEM_VUT "
                "WHERE i.IND_MOD_INTERNACAO = '2'"},
    {"produto", "SELECT i.ID_VUT_MICRO, i.CD_INT_PRODUTO, d.CD_LOCAL_DESTINO, NULL, NULL, i.ID_ITEM_VUT "
                "FROM %1.ITEM_VUT_MEN AS i JOIN %1.DESTINO_ITEM_VUT_MEN AS d ON d.ID_ITEM_VUT = i.ID_ITEM_VUT "
                "WHERE i.IND_MOD_INTERNACAO = '3'"},
    {"insumo", "SELECT i.ID_VUT_MICRO, s.CD_INT_INSUMO, s.ID_ITEM_VUT, NULL, NULL, s.ID_INSUMO_ITEM "
               "FROM %1.INSUMO_ITEM_VUT_MEN AS s JOIN %1.ITEM_VUT_MEN AS i ON i.ID_ITEM_VUT = s.ID_ITEM_VUT"},
    {"insumo", "SELECT n.ID_VUT_MICRO, s.CD_INT_INSUMO, s.ID_ITEM, NULL, NULL, s.ID_INSUMO "
               "FROM %1.INSUMO_ITEM_NFS AS s JOIN %1.ITEM_NFS AS i ON i.ID_ITEM = s.ID_ITEM "
               "JOIN %1.NOTA_FISCAL_SAIDA AS n ON n.ID_NFS = i.ID_NFS"},
};

// Every row of the old file in a key held twice: its declaration, product or insumo, the key
// and the code as stored, in the order the box lists them. `chave` is the code as the program is
// to store it, of the column CODIGO.
Sql SqlChavesRepetidas(const QString& esquema, const QString& chave)
{
    QStringList linhas;
    QStringList partes;
    QVariantList tipos;
    int n = 0;
    for (const auto& [tipo, consulta] : CHAVES_REPETIDAS) {
        const QString nome = QStringLiteral("L%1").arg(++n);
        linhas << nome + QStringLiteral(" (VUT, CODIGO, K1, K2, K3, UNIDADE) AS (")
                      + QString::fromLatin1(consulta).arg(esquema) + QLatin1Char(')');
        partes << QStringLiteral("SELECT VUT, ? AS TIPO, CHAVE, CODIGO FROM (SELECT VUT, CODIGO, CHAVE, "
                                 "COUNT(*) OVER (PARTITION BY VUT, CHAVE COLLATE NOCASE, K1, K2, K3) AS VEZES FROM (SELECT "
                                 "DISTINCT VUT, CODIGO, ")
                      + chave + QStringLiteral(" AS CHAVE, K1, K2, K3, UNIDADE FROM ") + nome
                      + QStringLiteral(" WHERE CODIGO IS NOT NULL)) WHERE VEZES > 1");
        tipos << QString::fromLatin1(tipo);
    }
    return Sql(QStringLiteral("WITH ") + linhas.join(QStringLiteral(", ")) + QLatin1Char(' ')
                   + partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2 DESC, 3 COLLATE NOCASE, 4"),
               tipos);
}

// The codes of one key as the box lists them: "A", "A" e "B", "A", "B" e "C".
QString listaCodigos(const QStringList& codigos)
{
    QStringList entre;
    for (const QString& c : codigos)
        entre << QLatin1Char('"') + c + QLatin1Char('"');
    const QString ultimo = entre.takeLast();
    return entre.isEmpty() ? ultimo : entre.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
}

LinhaPlanoCopia esvazia(const char* tabela)
{
    return {Tipo::Esvazia, QString::fromLatin1(tabela), {}, {}};
}

LinhaPlanoCopia copia(const char* tabela, const char* colunas, QList<Constante> constantes = {})
{
    return {Tipo::Copia, QString::fromLatin1(tabela), QString::fromLatin1(colunas).split(QStringLiteral(", ")),
            std::move(constantes)};
}

LinhaPlanoCopia copiaTudo(const char* tabela)
{
    return {Tipo::Copia, QString::fromLatin1(tabela), {}, {}};
}

LinhaPlanoCopia copiaProdutos()
{
    return {Tipo::CopiaProdutos, QStringLiteral("PRODUTO"),
            {QStringLiteral("CD_INT_PRODUTO"), QStringLiteral("NM_INT_PRODUTO")}, {}};
}

LinhaPlanoCopia comAndamento(LinhaPlanoCopia linha, int valor)
{
    linha.andamento = valor;
    return linha;
}

LinhaPlanoCopia soDeclaracoesTomadas(LinhaPlanoCopia linha)
{
    linha.soDeclaracoesTomadas = true;
    return linha;
}

LinhaPlanoCopia soLinhasNovas(LinhaPlanoCopia linha)
{
    linha.soLinhasNovas = true;
    return linha;
}

// The old DSI documents carried no currencies, values nor suspension indicator.
QList<Constante> constantesDSI(const char* colunaValor)
{
    return {{QStringLiteral("CD_MOEDA_NEG"), VAZIO},         {QString::fromLatin1(colunaValor), ZERO},
            {QStringLiteral("CD_MOEDA_FRETE"), VAZIO},       {QStringLiteral("VL_FRETE_UNID_INT"), ZERO},
            {QStringLiteral("CD_MOEDA_SEGURO"), VAZIO},      {QStringLiteral("VL_SEGURO_UNID_INT"), ZERO},
            {QStringLiteral("IND_SUSP_PIS_COFINS"), NAO}};
}

QList<Constante> semSuspensao()
{
    return {{QStringLiteral("IND_SUSP_PIS_COFINS"), NAO}};
}

QList<Constante> semPisCofins()
{
    return {{QStringLiteral("VL_PIS"), ZERO}, {QStringLiteral("VL_COFINS"), ZERO}};
}

std::vector<LinhaPlanoCopia> montaPlano()
{
    // Parents before their children, so that every foreign key holds as each row arrives.
    // Emptying VUT takes every row of both declaration kinds with it through the cascades.
    return {
        esvazia("VUT"),
        esvazia("ARQUIVO_NUMERADOR"),
        copiaTudo("ARQUIVO_NUMERADOR"),
        esvazia("MOEDA"),
        copiaTudo("MOEDA"),
        esvazia("UNIDADE_MEDIDA"),
        copiaTudo("UNIDADE_MEDIDA"),
        esvazia("UNIDADE_FEDERATIVA"),
        copiaTudo("UNIDADE_FEDERATIVA"),
        esvazia("NCM_ITEM"),
        copiaTudo("NCM_ITEM"),
        esvazia("PRODUTO"),
        comAndamento(copiaProdutos(), 25),
        copia("VUT", "ID_VUT_MICRO, NR_VUT, IND_RETIFICACAO, NR_SEQ_RETIF_VUT, NR_CNPJ_INTERNADOR, NR_INSCRICAO_EST, "
                     "NR_CPF_REPR_LEGAL, DT_REGISTRO_VUT_MICRO, DT_REGISTRO_VUT, HO_REGISTRO_VUT, IND_MANDADO_JUDIC, "
                     "NR_MANDADO_JUDIC, NR_TRANSMISSAO, NR_BANCO_ARREC, NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, "
                     "CD_TIPO_VUT, IND_VUT_CANCELADA, NR_PROC_ADM_FISCAL, IND_RESTITUICAO"),
        esvazia("NCM_VUT"),
        copiaTudo("NCM_VUT"),
        copia("VUT_MENSAL", "ID_VUT_MICRO, DT_REFERENCIA_VUT"),
        copia("VUT_INDIVIDUAL", "ID_VUT_MICRO, ID_VUT_MENSAL, IN_SAIDA_ALC_AO"),
        copia("VALORES_DIVER_MANDADO", "ID_VUT_MICRO, CD_MOD_MANDADO, NM_MOD_INT_MANDADO, CD_TIPO_DIVER_MANDADO, "
                                       "NM_TIPO_DIVER_MANDADO, VL_TOTAL_DIVER_MANDADO"),
        copia("VALORES_DIVER_RETIF", "ID_VUT_MICRO, CD_MOD_RETIF, NM_MOD_INT_RETIF, CD_TIPO_DIVER_RETIF, "
                                     "NM_TIPO_DIVER_RETIF, VL_TOTAL_DIVER_RETIF"),
        // Of a declaration left out, a total held twice would break their key.
        soDeclaracoesTomadas(copia("INSUMO_VUT", "ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS_EST")),
        comAndamento(soDeclaracoesTomadas(copia("INSUMO_VUT_IND", "ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS")), 50),
        copia("ITEM_VUT_MEN", "ID_ITEM_VUT, ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, "
                              "NM_UNID_MED_PROD, NM_UNID_MED_EST, IND_MOD_INTERNACAO, QT_PROD_UNID_PROD, "
                              "QT_PROD_UNID_EST, VL_PROD_UNID_PROD"),
        copia("ITEM_VUT_MEN_PI_COM_PPB", "ID_ITEM_VUT, NR_DCRE_DCR, CD_TIPO_COEF_REDUCAO"),
        copia("JUST_DIF_ALIQ_PROD_VUT_MEN",
              "ID_ITEM_VUT, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, ALIQ_IPI_DIF_TIPI"),
        copia("INSUMO_ITEM_VUT_MEN", "ID_INSUMO_ITEM, NR_ORDEM, ID_ITEM_VUT, CD_INT_INSUMO, NM_INT_INSUMO, "
                                     "CD_NCM_INSUMO, QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO"),
        copia("JUST_DIF_ALIQ_INS_VUT_MEN",
              "ID_INSUMO_ITEM, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, ALIQ_IPI_DIF_TIPI"),
        copia("DESTINO_ITEM_VUT_MEN", "ID_DEST_PRODUTO, ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST, "
                                      "VL_II_UNIT_DOLAR, PC_COEF_REDUCAO_II, NM_UNID_MED_DEST",
              semPisCofins()),
        copia("ITEM_DI_PE_MEN", "ID_ITEM_DI, ID_DEST_PRODUTO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                                "IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_PROD_UNID_PROD, QT_PROD_UNID_EST",
              semSuspensao()),
        copia("ITEM_IMPORT_288_PE_MEN", "ID_ITEM_IMP_288, ID_ITEM_DI, CD_MOEDA_NEG, VL_PROD_UNID_PROD, "
                                        "VL_PROD_UNID_EST, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, VL_FRETE_UNID_EST, "
                                        "CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT, VL_SEGURO_UNID_EST, VL_TOT_PROD_OBSOLE"),
        copia("ITEM_NFA_PE_MEN", "ID_ITEM_NFA, ID_DEST_PRODUTO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, "
                                 "DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, "
                                 "IND_OBSOLE_RESIDUO, VL_TOT_PROD_OBSOLE, VL_PROD_UNID_EST, VL_PROD_UNID_PROD, "
                                 "QT_PROD_UNID_PROD, QT_PROD_UNID_EST"),
        copia("ITEM_DSI_PE_MEN", "ID_ITEM_DSI, ID_DEST_PRODUTO, NR_DSI, NR_DSI_ANTIGA, NR_BEM, QT_PROD_UNID_PROD, "
                                 "QT_PROD_UNID_EST",
              constantesDSI("VL_PROD_UNID_PROD")),
        copia("ITEM_NFA_INS_MEN", "ID_ITEM_NFA, ID_VUT_MICRO, ID_INSUMO_ITEM, CD_INT_INSUMO, CD_LOCAL_DESTINO, "
                                  "NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, "
                                  "CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, VL_TOT_PROD_INT, "
                                  "VL_INSUMO_UNID_EST, VL_INSUMO_UNID_INS, QT_INSUMO_UNID_INS, QT_INSUMO_UNID_EST"),
        copia("ITEM_DSI_INS_MEN", "ID_ITEM_DSI, ID_VUT_MICRO, ID_INSUMO_ITEM, CD_INT_INSUMO, CD_LOCAL_DESTINO, "
                                  "NR_DSI, NR_DSI_ANTIGA, NR_BEM, QT_INSUMO_UNID_INS, QT_INSUMO_UNID_EST",
              constantesDSI("VL_PROD_UNID_PROD")),
        copia("ITEM_DI_INS_MEN", "ID_ITEM_DI, ID_VUT_MICRO, CD_INT_INSUMO, NM_INT_INSUMO, CD_LOCAL_DESTINO, "
                                 "ID_INSUMO_ITEM, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, "
                                 "QT_INSUMO_UNID_INS, QT_INSUMO_UNID_EST",
              semSuspensao()),
        comAndamento(copia("ITEM_IMPORT_288_INS_MEN",
                           "ID_ITEM_IMP_288, ID_ITEM_DI, CD_MOEDA_NEG, VL_INSUMO_UNID_INS, VL_INSUMO_UNID_EST, "
                           "CD_MOEDA_FRETE, VL_FRETE_UNID_INT, VL_FRETE_UNID_EST, CD_MOEDA_SEGURO, "
                           "VL_SEGURO_UNID_INT, VL_SEGURO_UNID_EST"),
                     75),
        copia("NOTA_FISCAL_SAIDA", "ID_NFS, ID_VUT_MICRO, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, DT_EMISS_NF_SAIDA, "
                                   "DT_SAIDA_NF_SAIDA, CD_OP_FISCAL, CD_TIPO_DESTINAT, NR_DESTINAT, CD_UF_DESTINO"),
        // Added to the program's own rows. The table has no key: a code both hold with another
        // description shows twice, but a row it already holds whole (an earlier take-over of the
        // same file) is not added again.
        soLinhasNovas(copia("OPERACAO_FISCAL", "CD_OP_FISCAL, IN_ENTRADA_SAIDA, DESCR_OP_FISCAL")),
        copia("ITEM_NFS", "ID_ITEM, ID_NFS, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                          "NM_INT_PROD, NM_UNID_MED_PROD, CD_NCM_PROD, IND_MOD_INTERNACAO"),
        copia("ITEM_NFS_PI_SEM_PPB", "ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_EST"),
        copia("INSUMO_ITEM_NFS", "ID_INSUMO, NR_ORDEM, ID_ITEM, CD_INT_INSUMO, NM_INT_INSUMO, CD_NCM_INSUMO, "
                                 "QT_INSUMO_POR_PROD, NM_UNID_MED_INSUMO"),
        copia("ITEM_NFA_INS_IND", "ID_ITEM_NFA, ID_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, "
                                  "DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, "
                                  "IND_OBSOLE_RESIDUO, VL_TOT_PROD_INT, VL_INS_PROD_UNID_EST, VL_INS_PROD_UNID_NFS, "
                                  "QT_INSUMO_UNID_NFS, QT_INSUMO_UNID_EST"),
        copia("ITEM_DSI_INS_IND", "ID_ITEM_DSI, ID_INSUMO, NR_DSI, NR_DSI_ANTIGA, NR_BEM, QT_INSUMO_UNID_NFS, "
                                  "QT_INSUMO_UNID_EST",
              constantesDSI("VL_INS_UNID_PROD")),
        copia("JUST_DIF_ALIQ_INS_VUT_IND",
              "ID_INSUMO, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, ALIQ_IPI_DIF_TIPI"),
        copia("ITEM_DI_INS_IND", "ID_ITEM_DI, ID_INSUMO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                                 "IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_INSUMO_UNID_NFS, QT_INSUMO_UNID_EST",
              semSuspensao()),
        copia("ITEM_IMPORT_288_INS", "ID_ITEM_IMP_288, ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, "
                                     "VL_INS_PROD_UNID_EST, CD_MOEDA_FRETE, VL_FRETE_UNID_NFS, VL_FRETE_UNID_EST, "
                                     "CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS, VL_SEGURO_UNID_EST, VL_TOT_PROD_INT"),
        copia("ITEM_NFS_PI_COM_PPB", "ID_ITEM, CD_TIPO_COEF_REDUCAO", semPisCofins()),
        copia("DCR", "ID_DCR, ID_ITEM, NR_DCR, PC_COEF_REDUCAO_II, QT_PRODUTO, VL_II_UNIT_DOLAR"),
        copia("DCRE", "ID_DCRE, ID_ITEM, NR_DCRE, QT_PRODUTO"),
        copia("ITEM_NFS_PE",
              "ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_EST, VL_IPI_DESTACADO"),
        copia("ITEM_NFA_PE_IND", "ID_ITEM_NFA, ID_ITEM, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, "
                                 "DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, "
                                 "IND_OBSOLE_RESIDUO, VL_TOT_PROD_INT, VL_INS_PROD_UNID_EST, VL_INS_PROD_UNID_NFS, "
                                 "QT_PROD_UNID_NFS, QT_PROD_UNID_EST"),
        copia("ITEM_DSI_PE_IND", "ID_ITEM_DSI, ID_ITEM, NR_DSI, NR_DSI_ANTIGA, NR_BEM, QT_PROD_UNID_NFS, "
                                 "QT_PROD_UNID_EST",
              constantesDSI("VL_PROD_UNID_PROD")),
        copia("JUST_DIF_ALIQ_PROD_VUT_IND",
              "ID_ITEM, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC, JUST_IPI_DIF_TIPI, ALIQ_IPI_DIF_TIPI"),
        copia("ITEM_DI_PE_IND", "ID_ITEM_DI, ID_ITEM, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                                "IND_DL_288_67, IND_OBSOLE_RESIDUO, QT_PROD_UNID_NFS, QT_PROD_UNID_EST",
              semSuspensao()),
        copia("ITEM_IMPORT_288_PE", "ID_ITEM_IMP_288, ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, "
                                    "VL_INS_PROD_UNID_EST, CD_MOEDA_FRETE, VL_FRETE_UNID_NFS, VL_FRETE_UNID_EST, "
                                    "CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS, VL_SEGURO_UNID_EST, VL_TOT_PROD_INT"),
        copia("ITEM_NFS_100", "ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS, QT_INT_UNID_EST, VL_INT_UNID_EST"),
    };
}

const QString NAO_PERTENCE = QStringLiteral("O banco de dados apontado não pertence a versão 1.0 do sistema!");
const QString ERRO_IMPORTACAO =
    QStringLiteral("Ocorreu um erro durente a importação do banco de dados da versão 1.0!");

// One run: what it opened, so that every way out closes exactly that.
class Importacao {
public:
    explicit Importacao(const AndamentoImportacao& andamento) : m_andamento(andamento) {}
    ~Importacao() { encerra(); }
    Importacao(const Importacao&) = delete;
    Importacao& operator=(const Importacao&) = delete;

    bool executa(const QString& arquivoAntigo);

private:
    bool leArquivoAntigo(const QString& arquivoAntigo);
    bool abreDestino();
    // The first table or column the copy needs that the old file lacks, as the line the
    // refusal adds; empty when it has them all. Notes the columns each copy names.
    bool procuraFalta(QString& falta, ErroBD& erro);
    bool colunas(const QString& esquema, const QString& tabela, QStringList& nomes, ErroBD& erro);
    bool conta(const QString& tabela, int& quantidade);
    bool confirmaSubstituicao();
    bool copiaTabelas();
    // Notes in CODIGOS_LIMPOS each code of the old file a record file would carry otherwise.
    bool limpaCodigos();
    // The code of the column `coluna` as the program stores it (SQL): as a record file carries
    // it, which TRIM gives for every code but those limpaCodigos noted.
    QString codigoGuardado(const QString& coluna) const;
    // Notes in DEIXADAS the declarations of the old file that hold a key twice (see
    // CHAVES_REPETIDAS), and gives the box that names them, empty when there are none.
    bool procuraDeixadas(QString& aviso);
    QList<Sql> comandos(const LinhaPlanoCopia& linha) const;

    bool pergunta(const QString& texto);
    void mensagem(const QString& texto, plat::Icone icone, plat::Botoes botoes, const QString& titulo);
    bool naoPertence(const QString& motivo);
    bool falha(const QString& descricao);
    void defineAndamento(int valor);
    void encerra();

    const AndamentoImportacao& m_andamento;
    QTemporaryFile m_copia;
    ConexaoRef m_destino;
    bool m_anexado = false;
    QHash<QString, QStringList> m_colunasCopiadas; // by table, once the old file is checked
    bool m_codigosLimpos = false; // limpaCodigos noted some
    int m_valorAndamento = 0; // the window has set its bar to 0
};

bool Importacao::executa(const QString& arquivoAntigo)
{
    if (!leArquivoAntigo(arquivoAntigo) || !abreDestino())
        return false;

    // Before any question: nobody confirms an import that cannot run.
    QString falta;
    ErroBD erro;
    if (!procuraFalta(falta, erro))
        return falha(erro.descricao);
    if (!falta.isEmpty())
        return naoPertence(falta);

    int antigas = 0;
    if (!conta(ANTIGO + QStringLiteral(".VUT"), antigas))
        return naoPertence(QString());
    if (antigas == 0) {
        mensagem(QStringLiteral("Não existem registros de VUT(s) no banco de dados da versão antiga!\r"
                                "O processo de importação não será realizado!"),
                 plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        return false;
    }
    if (!pergunta(QStringLiteral("Existem ") + QString::number(antigas)
                  + QStringLiteral(" registros de VUT(s) no banco de dados da versão 1.0. Confirma importação?")))
        return false;
    if (!confirmaSubstituicao())
        return false;
    return copiaTabelas();
}

bool Importacao::leArquivoAntigo(const QString& arquivoAntigo)
{
    // Beside the database, never in the start-up compaction's place.
    const QString pasta = QFileInfo(CaminhoBanco()).absolutePath();
    RemoveRestosImportacaoAnterior();
    m_copia.setFileTemplate(pasta + QLatin1Char('/') + PREFIXO_COPIA_BANCO_ANTERIOR + QStringLiteral("XXXXXX.tmp"));
    if (!m_copia.open())
        return falha(QStringLiteral("Não foi possível criar o arquivo %1: %2.")
                         .arg(QDir::toNativeSeparators(m_copia.fileTemplate()), m_copia.errorString()));
    m_copia.close();

    const plat::ResultadoAccess lido = plat::LeitorAccessAtual().CopiaParaSQLite(arquivoAntigo, m_copia.fileName());
    // A reader stopped by its limits, or one that crashed, read no version-1.0 database either.
    if (lido.falha == plat::FalhaAccess::NaoEAccess || lido.falha == plat::FalhaAccess::Interrompido)
        return naoPertence(QString());
    if (!lido.sucesso())
        return falha(lido.descricao);
    return true;
}

bool Importacao::abreDestino()
{
    // A connection of the import's own: the shared one stays open and untouched. Opened here
    // rather than through AbreConexao, whose failure would end the program.
    m_destino = std::make_unique<Conexao>();
    if (!m_destino->abre(CaminhoBanco()))
        return falha(UltimoErro(*m_destino).descricao);
    // Attached read-only: nothing writes to the old data, and a copy gone missing is an error
    // instead of a new empty database. SQLite refuses an attach inside a transaction.
    ErroBD erro;
    if (!TentaExecutaSQL(m_destino,
                         Sql(QStringLiteral("ATTACH DATABASE ? AS ") + ANTIGO,
                             {UriArquivoSQLite(m_copia.fileName(), QStringLiteral("ro"))}),
                         erro))
        return falha(erro.descricao);
    m_anexado = true;
    return true;
}

bool Importacao::colunas(const QString& esquema, const QString& tabela, QStringList& nomes, ErroBD& erro)
{
    nomes.clear();
    Recordset rs;
    const Sql sql(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {tabela, esquema});
    if (!TentaAbreRecordset(m_destino, sql, rs, erro))
        return false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        nomes << rs.texto(0);
    return true;
}

bool Importacao::procuraFalta(QString& falta, ErroBD& erro)
{
    const auto& plano = PlanoCopiaBancoAnterior();
    std::vector<const LinhaPlanoCopia*> ordem;
    // VUT first: a file without it is no old database at all.
    for (const auto& linha : plano)
        if (linha.tipo != Tipo::Esvazia && linha.tabela == QLatin1String("VUT"))
            ordem.push_back(&linha);
    for (const auto& linha : plano)
        if (linha.tipo != Tipo::Esvazia && linha.tabela != QLatin1String("VUT"))
            ordem.push_back(&linha);

    for (const LinhaPlanoCopia* linha : ordem) {
        QStringList antigas;
        if (!colunas(ANTIGO, linha->tabela, antigas, erro))
            return false;
        if (antigas.isEmpty()) {
            falta = QStringLiteral("Tabela não encontrada: ") + linha->tabela + QLatin1Char('.');
            return true;
        }
        QStringList lidas = linha->colunas;
        if (lidas.isEmpty() && !colunas(QStringLiteral("main"), linha->tabela, lidas, erro))
            return false;
        m_colunasCopiadas.insert(linha->tabela, lidas);
        for (const QString& coluna : lidas) {
            // SQLite's own comparison of names: without regard to case.
            if (!antigas.contains(coluna, Qt::CaseInsensitive)) {
                falta = QStringLiteral("Coluna não encontrada: ") + linha->tabela + QLatin1Char('.') + coluna
                        + QLatin1Char('.');
                return true;
            }
        }
    }
    return true;
}

bool Importacao::conta(const QString& tabela, int& quantidade)
{
    quantidade = 0;
    Recordset rs;
    ErroBD erro;
    if (!TentaAbreRecordset(m_destino, Sql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), rs, erro))
        return false;
    quantidade = rs.campo(0).toInt();
    return true;
}

bool Importacao::confirmaSubstituicao()
{
    int declaracoes = 0;
    conta(QStringLiteral("main.VUT"), declaracoes);
    if (declaracoes > 0) {
        const QString n = QString::number(declaracoes);
        const QStringList linhas{
            QStringLiteral("O banco de dados da versão 2.0 já possui ") + n + QStringLiteral(" registros de VUT!"),
            QString(),
            QStringLiteral("Para poder executar a importação dos dados existentes no "),
            QStringLiteral("banco de dados da versão 1.0 será necessário excluí-los!"),
            QString(),
            QStringLiteral("Confirma a exclusão de ") + n
                + QStringLiteral(" registros de VUT existentes no banco de dados da versão 2.0?"),
        };
        if (!pergunta(linhas.join(QLatin1Char('\r'))))
            return false;
    }

    // Counted in this order, listed in the order of the question.
    int moedas = 0, unidades = 0, estados = 0, ncms = 0, produtos = 0;
    conta(QStringLiteral("main.MOEDA"), moedas);
    conta(QStringLiteral("main.UNIDADE_MEDIDA"), unidades);
    conta(QStringLiteral("main.UNIDADE_FEDERATIVA"), estados);
    conta(QStringLiteral("main.NCM_ITEM"), ncms);
    conta(QStringLiteral("main.PRODUTO"), produtos);
    const std::pair<int, const char*> tabelas[] = {
        {estados, "Unidade Federativa"}, {unidades, "Unidade Medida"}, {moedas, "Moeda"},
        {ncms, "NCM"},                   {produtos, "Produtos"},
    };
    QStringList encontradas;
    for (const auto& [quantidade, nome] : tabelas)
        if (quantidade > 0)
            encontradas << QStringLiteral("- ") + QString::number(quantidade) + QStringLiteral(" registros de ")
                               + QString::fromUtf8(nome) + QLatin1Char('.');
    if (encontradas.isEmpty())
        return true;
    QStringList linhas{QStringLiteral("Foram localizados registros nas tabelas do banco de dados da versão 2.0!"),
                       QString()};
    linhas << encontradas;
    linhas << QString() << QStringLiteral("Para que a importação seja realizada com sucesso, estes registros devem ")
           << QStringLiteral("ser substituídos pelos existentes no banco de dados da versão 1.0. ")
           << QStringLiteral("Confirma a substituição?");
    return pergunta(linhas.join(QLatin1Char('\r')));
}

QList<Sql> Importacao::comandos(const LinhaPlanoCopia& linha) const
{
    if (linha.tipo == Tipo::Esvazia)
        return {Sql(QStringLiteral("DELETE FROM ") + linha.tabela)};

    if (linha.tipo == Tipo::CopiaProdutos) {
        // A code is one product whatever blanks surround it and whatever the case of its letters
        // A to Z, as the pages find it; the previous version stored a table file's codes padded
        // to their field, and its table may hold one product under several spellings. Each
        // product becomes one row, its code as the program stores it (trimmed, and as a record
        // file carries it): of its spellings the one that sorts first (capitals before small
        // letters, the bare code before the padded ones), with that row's name. Then the codes by
        // key, for the rows naming a product to take its spelling.
        return {
            Sql(QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) "
                               "SELECT CODIGO, NM_INT_PRODUTO FROM ("
                               "SELECT CODIGO, NM_INT_PRODUTO, ROW_NUMBER() OVER ("
                               "PARTITION BY CODIGO COLLATE NOCASE "
                               "ORDER BY CODIGO COLLATE BINARY, LENGTH(CD_INT_PRODUTO), "
                               "CD_INT_PRODUTO COLLATE BINARY) AS ORDEM FROM (SELECT ")
                + codigoGuardado(QStringLiteral("CD_INT_PRODUTO"))
                + QStringLiteral(" AS CODIGO, CD_INT_PRODUTO, NM_INT_PRODUTO FROM ") + ANTIGO
                + QStringLiteral(".PRODUTO)) WHERE ORDEM = 1")),
            Sql(QStringLiteral("CREATE TABLE ") + CHAVES_PRODUTO
                + QStringLiteral(" (CHAVE TEXT COLLATE NOCASE PRIMARY KEY, CD_INT_PRODUTO TEXT NOT NULL)")),
            Sql(QStringLiteral("INSERT INTO ") + CHAVES_PRODUTO
                + QStringLiteral(" (CHAVE, CD_INT_PRODUTO) SELECT CD_INT_PRODUTO, CD_INT_PRODUTO FROM main.PRODUTO")),
        };
    }

    // Named on both sides, never "*": the two files need not order their columns alike. A row
    // naming a product or an insumo takes the product table's spelling of the code, or the
    // code as the program stores it when the table does not hold it.
    const QStringList lidas = m_colunasCopiadas.value(linha.tabela);
    QStringList destino = lidas;
    QStringList origem;
    for (const QString& coluna : lidas) {
        if (!COLUNAS_CODIGO.contains(coluna, Qt::CaseInsensitive)) {
            origem << QStringLiteral("ANTIGA.") + coluna;
            continue;
        }
        // Found by its key's index (the key column compares as the pages do); NULL stays NULL.
        const QString guardado = codigoGuardado(QStringLiteral("ANTIGA.") + coluna);
        origem << QStringLiteral("COALESCE((SELECT CHAVES.CD_INT_PRODUTO FROM ") + CHAVES_PRODUTO
                      + QStringLiteral(" AS CHAVES WHERE CHAVES.CHAVE = ") + guardado + QStringLiteral("), ")
                      + guardado + QLatin1Char(')');
    }
    QVariantList valores;
    for (const auto& constante : linha.constantes) {
        destino << constante.coluna;
        origem << QStringLiteral("?");
        valores << constante.valor;
    }
    QString sql = QStringLiteral("INSERT INTO ") + linha.tabela + QStringLiteral(" (") + destino.join(QStringLiteral(", "))
                  + QStringLiteral(") SELECT ") + (linha.soLinhasNovas ? QStringLiteral("DISTINCT ") : QString())
                  + origem.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + ANTIGO + QLatin1Char('.')
                  + linha.tabela + QStringLiteral(" AS ANTIGA");
    if (linha.soDeclaracoesTomadas)
        sql += QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ") + DEIXADAS
               + QStringLiteral(" AS D WHERE D.ID_VUT_MICRO = ANTIGA.ID_VUT_MICRO)");
    if (linha.soLinhasNovas) {
        // A row is held when each column read holds the same value, NULL as NULL: rows that
        // differ in anything, a code held with another description among them, all stay.
        QStringList iguais;
        for (qsizetype i = 0; i < lidas.size(); ++i)
            iguais << QStringLiteral("ATUAL.") + lidas.at(i) + QStringLiteral(" IS ") + origem.at(i);
        sql += QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM main.") + linha.tabela
               + QStringLiteral(" AS ATUAL WHERE ") + iguais.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    return {Sql(sql, valores)};
}

bool Importacao::limpaCodigos()
{
    ErroBD erro;
    if (!TentaExecutaSQL(m_destino, Sql(QStringLiteral("CREATE TABLE ") + CODIGOS_LIMPOS
                                            + QStringLiteral(" (ORIGINAL TEXT NOT NULL PRIMARY KEY, LIMPO TEXT NOT NULL)")),
                         erro))
        return falha(erro.descricao);
    // Only a code holding a character other than those the writer writes as they are and the
    // reader gives back so (the printable character of each byte of the code page: not those
    // below 0x20, DEL, nor the five bytes it leaves undefined) can differ from its file's: the
    // codes of every column the copy reads that hold one, each once. Seldom any: the statements
    // then trim, as they always did.
    QString fora = QStringLiteral("*[^ -~\u00A0-\u00FF");
    for (int b = 0x80; b <= 0x9F; ++b)
        if (const QString c = plat::DecodificaWindows1252(QByteArray(1, char(b)));
            c.size() == 1 && plat::CaractereImprimivelWindows1252(c.at(0).unicode()))
            fora += c;
    fora += QStringLiteral("]*");
    QStringList partes;
    QVariantList padroes;
    for (const auto& linha : PlanoCopiaBancoAnterior()) {
        if (linha.tipo == Tipo::Esvazia)
            continue;
        for (const QString& coluna : m_colunasCopiadas.value(linha.tabela)) {
            if (!COLUNAS_CODIGO.contains(coluna, Qt::CaseInsensitive))
                continue;
            partes << QStringLiteral("SELECT %1 FROM %2.%3 WHERE %1 GLOB ?").arg(coluna, ANTIGO, linha.tabela);
            padroes << fora;
        }
    }
    Recordset rs;
    if (!TentaAbreRecordset(m_destino, Sql(partes.join(QStringLiteral(" UNION ")), padroes), rs, erro))
        return falha(erro.descricao);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString original = rs.texto(0);
        const QString limpo = CodigoComoNoArquivo(original);
        if (limpo == AparaBrancos(original))
            continue;
        // Two stored texts the driver gives as one (bytes no valid text) are noted once.
        if (!TentaExecutaSQL(m_destino,
                             Sql(QStringLiteral("INSERT OR IGNORE INTO ") + CODIGOS_LIMPOS
                                     + QStringLiteral(" (ORIGINAL, LIMPO) VALUES (?, ?)"),
                                 {original, limpo}),
                             erro))
            return falha(erro.descricao);
        m_codigosLimpos = true;
    }
    return true;
}

QString Importacao::codigoGuardado(const QString& coluna) const
{
    const QString aparado = QStringLiteral("TRIM(") + coluna + QLatin1Char(')');
    if (!m_codigosLimpos)
        return aparado;
    return QStringLiteral("COALESCE((SELECT L.LIMPO FROM ") + CODIGOS_LIMPOS + QStringLiteral(" AS L WHERE L.ORIGINAL = ")
           + coluna + QStringLiteral("), ") + aparado + QLatin1Char(')');
}

bool Importacao::procuraDeixadas(QString& aviso)
{
    aviso.clear();
    ErroBD erro;
    if (!TentaExecutaSQL(m_destino, Sql(QStringLiteral("CREATE TABLE ") + DEIXADAS
                                            + QStringLiteral(" (ID_VUT_MICRO TEXT NOT NULL PRIMARY KEY)")),
                         erro))
        return falha(erro.descricao);
    Recordset rs;
    if (!TentaAbreRecordset(m_destino, SqlChavesRepetidas(ANTIGO, codigoGuardado(QStringLiteral("CODIGO"))), rs, erro))
        return falha(erro.descricao);

    // By declaration, each key with its spellings in the order the query gives them.
    QMap<QString, QStringList> porDeclaracao;
    QString vut, tipo, chave;
    QStringList codigos;
    const auto fechaChave = [&] {
        if (!codigos.isEmpty())
            porDeclaracao[vut] << tipo + QLatin1Char(' ') + listaCodigos(codigos);
        codigos.clear();
    };
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString esta = rs.texto(0);
        const QString esteTipo = rs.texto(1);
        const QString estaChave = ChaveProduto(rs.texto(2));
        if (esta != vut || esteTipo != tipo || estaChave != chave) {
            fechaChave();
            vut = esta;
            tipo = esteTipo;
            chave = estaChave;
        }
        const QString codigo = rs.texto(3);
        if (!codigos.contains(codigo))
            codigos << codigo;
    }
    fechaChave();
    if (porDeclaracao.isEmpty())
        return true;

    // Said of the codes as the files write them, the one account true of them all: besides case
    // and blanks, two codes may differ by a tab or another control, a combining accent or a
    // character the code page lacks, which no file keeps apart.
    QStringList linhas{QStringLiteral("As VUT(s) abaixo não foram importadas, pois cada uma informa o mesmo produto "
                                      "ou insumo mais de uma vez, com códigos que, como os arquivos de backup e de "
                                      "transmissão os gravam, são iguais ou diferem apenas em letras maiúsculas e "
                                      "minúsculas (de A a Z), e que esta versão do sistema considera um só código:"),
                       QString()};
    for (auto d = porDeclaracao.cbegin(); d != porDeclaracao.cend(); ++d) {
        if (!TentaExecutaSQL(m_destino,
                             Sql(QStringLiteral("INSERT INTO ") + DEIXADAS + QStringLiteral(" (ID_VUT_MICRO) VALUES (?)"),
                                 {d.key()}),
                             erro))
            return falha(erro.descricao);
        linhas << QStringLiteral("- VUT ") + d.key() + QStringLiteral(": ") + d.value().join(QStringLiteral("; "))
                      + QLatin1Char('.');
    }
    linhas << QString()
           << QStringLiteral("Elas continuam no banco de dados da versão 1.0 e podem ser digitadas nesta versão com "
                             "um só código para cada produto ou insumo.");
    aviso = linhas.join(QLatin1Char('\r'));
    return true;
}

bool Importacao::copiaTabelas()
{
    defineAndamento(0);
    if (!m_destino->BeginTrans())
        return falha(UltimoErro(*m_destino).descricao);
    // Found before anything is copied, so that no key of theirs is ever broken: every other
    // declaration comes over, these stay only in the old file, and the box names them.
    QString aviso;
    if (!limpaCodigos() || !procuraDeixadas(aviso))
        return false;
    for (const auto& linha : PlanoCopiaBancoAnterior()) {
        for (const Sql& sql : comandos(linha)) {
            ErroBD erro;
            if (!TentaExecutaSQL(m_destino, sql, erro))
                return falha(linha.tabela + QStringLiteral(": ") + erro.descricao);
        }
        if (linha.andamento >= 0)
            defineAndamento(linha.andamento);
    }
    // Their rows (copied whole, so every key of the others held as each row arrived) go with
    // their declaration through the cascades.
    if (!aviso.isEmpty()) {
        ErroBD erro;
        if (!TentaExecutaSQL(m_destino,
                             Sql(QStringLiteral("DELETE FROM VUT WHERE ID_VUT_MICRO IN (SELECT ID_VUT_MICRO FROM ")
                                 + DEIXADAS + QLatin1Char(')')),
                             erro))
            return falha(QStringLiteral("VUT: ") + erro.descricao);
    }
    if (!m_destino->CommitTrans())
        return falha(UltimoErro(*m_destino).descricao);
    defineAndamento(100);
    if (!aviso.isEmpty())
        mensagem(aviso, plat::Icone::Exclamacao, plat::Botoes::OK, TITULO_SISTEMA);
    return true;
}

bool Importacao::pergunta(const QString& texto)
{
    if (m_andamento.restauraPonteiro)
        m_andamento.restauraPonteiro();
    if (plat::MsgBox(texto, plat::Icone::Pergunta, plat::Botoes::SimNao, TITULO_SISTEMA) != plat::Resposta::Sim)
        return false;
    if (m_andamento.mostraAmpulheta)
        m_andamento.mostraAmpulheta();
    return true;
}

void Importacao::mensagem(const QString& texto, plat::Icone icone, plat::Botoes botoes, const QString& titulo)
{
    if (m_andamento.restauraPonteiro)
        m_andamento.restauraPonteiro();
    plat::MsgBox(texto, icone, botoes, titulo);
}

bool Importacao::naoPertence(const QString& motivo)
{
    // The answer is not used: OK and Cancel both end the import.
    mensagem(motivo.isEmpty() ? NAO_PERTENCE : NAO_PERTENCE + QLatin1Char('\r') + motivo, plat::Icone::Critico,
             plat::Botoes::OKCancela, TITULO_SISTEMA);
    return false;
}

bool Importacao::falha(const QString& descricao)
{
    // Undone before the user reads why, so the program's database is as it was.
    if (m_destino && m_destino->emTransacao())
        m_destino->RollbackTrans();
    mensagem(ERRO_IMPORTACAO + QLatin1Char('\r') + descricao, plat::Icone::Nenhum, plat::Botoes::OK, QString());
    return false;
}

void Importacao::defineAndamento(int valor)
{
    if (m_andamento.avanca)
        m_andamento.avanca(valor - m_valorAndamento);
    m_valorAndamento = valor;
}

void Importacao::encerra()
{
    if (m_destino) {
        if (m_destino->emTransacao())
            m_destino->RollbackTrans();
        if (m_anexado) {
            ErroBD erro;
            TentaExecutaSQL(m_destino, Sql(QStringLiteral("DETACH DATABASE ") + ANTIGO), erro);
            m_anexado = false;
        }
        FechaConexao(m_destino);
    }
    // Whatever the reader left under the reserved name goes with it.
    if (!m_copia.fileName().isEmpty())
        m_copia.remove();
}

} // namespace

const std::vector<LinhaPlanoCopia>& PlanoCopiaBancoAnterior()
{
    static const std::vector<LinhaPlanoCopia> plano = montaPlano();
    return plano;
}

void RemoveRestosImportacaoAnterior()
{
    const QDir pasta = QFileInfo(CaminhoBanco()).absoluteDir();
    // The copy's name as leArquivoAntigo makes it, and the reader's temporary of that copy with
    // its journal.
    static const QRegularExpression resto(QLatin1Char('^') + QRegularExpression::escape(PREFIXO_COPIA_BANCO_ANTERIOR)
                                          + QStringLiteral("[A-Za-z0-9]{6}\\.tmp(\\.[A-Za-z0-9]{6}(-journal)?)?$"));
    const QStringList nomes = pasta.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& nome : nomes)
        if (resto.match(nome).hasMatch())
            QFile::remove(pasta.filePath(nome));
}

bool ImportaBancoVersaoAnterior(const QString& pasta, const QString& nomeArquivo, const AndamentoImportacao& andamento)
{
    Importacao importacao(andamento);
    return importacao.executa(QDir(pasta).filePath(nomeArquivo));
}

} // namespace vut
