#pragma once
// What the driver, the walks and the record writers share while one declaration is written.
// One object per write, starting from the defaults below, so nothing of a write reaches the next.
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/TotalInsumo.h"
#include "recordfile/RegistroGravacao.h"

#include <QString>
#include <QStringList>
#include <array>
#include <compare>
#include <unordered_map>
#include <vector>
#include <map>
#include <memory>
#include <optional>

namespace vut {

// A slot of record 02: its flag and the value as stored (none: zeros).
struct SlotValorMandado {
    QString flag = QStringLiteral("N");
    QVariant valor;
};

// A query reading `colunas` in that order: its rows are read by position, the positions
// named by the enumeration written beside the list.
inline QString TextoConsulta(const QStringList& colunas, const QString& resto)
{
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QLatin1Char(' ') + resto;
}

// A monthly item as the walk reads it, with its one-to-one rows: the differing tax rates and the
// PI com PPB type (nulls without them; the key column says whether the row is there).
enum ColunaItemMensal {
    ItemMenId,
    ItemMenModalidade,
    ItemMenCodigo,
    ItemMenNome,
    ItemMenNcm,
    ItemMenUnidade,
    ItemMenValorUnitario,
    ItemMenQtdProduto,
    ItemMenQtdEstatistica,
    ItemMenComAliquotas, // the four columns of the rates follow in order
    ItemMenJustII,
    ItemMenAliqII,
    ItemMenJustIPI,
    ItemMenAliqIPI,
    ItemMenComPPB,
    ItemMenTipoCoeficiente,
    ItemMenNrDcreDcr,
};

inline QString ConsultaItensMensal()
{
    return TextoConsulta(
        {QStringLiteral("i.ID_ITEM_VUT"), QStringLiteral("i.IND_MOD_INTERNACAO"), QStringLiteral("i.CD_INT_PRODUTO"),
         QStringLiteral("i.NM_INT_PRODUTO"), QStringLiteral("i.CD_NCM_PRODUTO"), QStringLiteral("i.NM_UNID_MED_PROD"),
         QStringLiteral("i.VL_PROD_UNID_PROD"), QStringLiteral("i.QT_PROD_UNID_PROD"), QStringLiteral("i.QT_PROD_UNID_EST"),
         QStringLiteral("j.ID_ITEM_VUT"), QStringLiteral("j.JUST_II_DIF_TEC"), QStringLiteral("j.ALIQ_II_DIF_TEC"),
         QStringLiteral("j.JUST_IPI_DIF_TIPI"), QStringLiteral("j.ALIQ_IPI_DIF_TIPI"), QStringLiteral("p.ID_ITEM_VUT"),
         QStringLiteral("p.CD_TIPO_COEF_REDUCAO"), QStringLiteral("p.NR_DCRE_DCR")},
        QStringLiteral("from ITEM_VUT_MEN i "
                       "LEFT JOIN JUST_DIF_ALIQ_PROD_VUT_MEN j ON j.ID_ITEM_VUT = i.ID_ITEM_VUT "
                       "LEFT JOIN ITEM_VUT_MEN_PI_COM_PPB p ON p.ID_ITEM_VUT = i.ID_ITEM_VUT "
                       "where i.ID_VUT_MICRO = ? ORDER BY i.IND_MOD_INTERNACAO, i.ID_ITEM_VUT"));
}

// An item of the outgoing invoice with its one-to-one rows (PE, rates, PI com PPB, PI sem PPB,
// 100% nacional) and the first DCRE and DCR by key, as the walk reads them.
enum ColunaItemIndividual {
    ItemIndId,
    ItemIndModalidade,
    ItemIndNumero,
    ItemIndNcm,
    ItemIndCodigo,
    ItemIndNome,
    ItemIndUnidade,
    ItemIndComPE,
    ItemIndPEQtdNfs,
    ItemIndPEQtdEstatistica,
    ItemIndPEValorNfs,
    ItemIndPEIpiDestacado,
    ItemIndComAliquotas, // the four columns of the rates follow in order
    ItemIndJustII,
    ItemIndAliqII,
    ItemIndJustIPI,
    ItemIndAliqIPI,
    ItemIndComPPB,
    ItemIndTipoCoeficiente,
    ItemIndPis,
    ItemIndCofins,
    ItemIndComDCRE,
    ItemIndNrDcre,
    ItemIndDcreQtd,
    ItemIndComDCR,
    ItemIndNrDcr,
    ItemIndDcrValorII,
    ItemIndDcrCoeficiente,
    ItemIndDcrQtd,
    ItemIndComSemPPB,
    ItemIndSemPPBQtdNfs,
    ItemIndSemPPBValorNfs,
    ItemIndCom100,
    ItemInd100QtdNfs,
    ItemInd100QtdEstatistica,
    ItemInd100ValorNfs,
};

inline QString ConsultaItensIndividual()
{
    return TextoConsulta(
        {QStringLiteral("i.ID_ITEM"), QStringLiteral("i.IND_MOD_INTERNACAO"), QStringLiteral("i.NR_ITEM_NF_SAIDA"),
         QStringLiteral("i.CD_NCM_PROD"), QStringLiteral("i.CD_INT_PROD"), QStringLiteral("i.NM_INT_PROD"),
         QStringLiteral("i.NM_UNID_MED_PROD"), QStringLiteral("pe.ID_ITEM"), QStringLiteral("pe.QT_INT_UNID_NFS"),
         QStringLiteral("pe.QT_INT_UNID_EST"), QStringLiteral("pe.VL_INT_UNID_NFS"), QStringLiteral("pe.VL_IPI_DESTACADO"),
         QStringLiteral("j.ID_ITEM"), QStringLiteral("j.JUST_II_DIF_TEC"), QStringLiteral("j.ALIQ_II_DIF_TEC"),
         QStringLiteral("j.JUST_IPI_DIF_TIPI"), QStringLiteral("j.ALIQ_IPI_DIF_TIPI"), QStringLiteral("ppb.ID_ITEM"),
         QStringLiteral("ppb.CD_TIPO_COEF_REDUCAO"), QStringLiteral("ppb.VL_PIS"), QStringLiteral("ppb.VL_COFINS"),
         QStringLiteral("dcre.ID_DCRE"), QStringLiteral("dcre.NR_DCRE"), QStringLiteral("dcre.QT_PRODUTO"),
         QStringLiteral("dcr.ID_DCR"), QStringLiteral("dcr.NR_DCR"), QStringLiteral("dcr.VL_II_UNIT_DOLAR"),
         QStringLiteral("dcr.PC_COEF_REDUCAO_II"), QStringLiteral("dcr.QT_PRODUTO"), QStringLiteral("sem.ID_ITEM"),
         QStringLiteral("sem.QT_INT_UNID_NFS"), QStringLiteral("sem.VL_INT_UNID_NFS"), QStringLiteral("n100.ID_ITEM"),
         QStringLiteral("n100.QT_INT_UNID_NFS"), QStringLiteral("n100.QT_INT_UNID_EST"),
         QStringLiteral("n100.VL_INT_UNID_NFS")},
        QStringLiteral("from ITEM_NFS i "
                       "LEFT JOIN ITEM_NFS_PE pe ON pe.ID_ITEM = i.ID_ITEM "
                       "LEFT JOIN JUST_DIF_ALIQ_PROD_VUT_IND j ON j.ID_ITEM = i.ID_ITEM "
                       "LEFT JOIN ITEM_NFS_PI_COM_PPB ppb ON ppb.ID_ITEM = i.ID_ITEM "
                       "LEFT JOIN DCRE dcre ON dcre.ID_DCRE = "
                       "(SELECT MIN(e.ID_DCRE) from DCRE e where e.ID_ITEM = i.ID_ITEM) "
                       "LEFT JOIN DCR dcr ON dcr.ID_DCR = (SELECT MIN(r.ID_DCR) from DCR r where r.ID_ITEM = i.ID_ITEM) "
                       "LEFT JOIN ITEM_NFS_PI_SEM_PPB sem ON sem.ID_ITEM = i.ID_ITEM "
                       "LEFT JOIN ITEM_NFS_100 n100 ON n100.ID_ITEM = i.ID_ITEM "
                       "where i.ID_NFS = ? ORDER BY i.ID_ITEM"));
}

// A monthly destination row, of a PE, PI com PPB or PI sem PPB item.
enum ColunaDestino {
    DestinoId,
    DestinoLocal,
    DestinoQuantidade,
    DestinoValorII,
    DestinoCoeficiente,
    DestinoUnidade,
    DestinoPis,
    DestinoCofins,
};

// An insumo with its row of differing tax rates (nulls without it).
enum ColunaInsumo {
    InsumoId,
    InsumoCodigo,
    InsumoNcm,
    InsumoNome,
    InsumoUnidade,
    InsumoQtdPorProduto,
    InsumoJustII,
    InsumoAliqII,
    InsumoJustIPI,
    InsumoAliqIPI,
};

// A run of rows of one parent, read as a record set reads its current row.
class LinhasFilhas {
public:
    LinhasFilhas() = default;
    LinhasFilhas(const std::vector<std::vector<QVariant>>* linhas, std::size_t inicio, std::size_t fim)
        : m_linhas(linhas), m_inicio(inicio), m_fim(fim), m_pos(inicio)
    {
    }
    bool eof() const { return m_pos >= m_fim; }
    void moveNext() { if (m_pos < m_fim) ++m_pos; }
    void moveFirst() { m_pos = m_inicio; }
    QVariant campo(int indice) const
    {
        if (eof())
            return {};
        const std::vector<QVariant>& linha = (*m_linhas)[m_pos];
        return indice >= 0 && std::size_t(indice) < linha.size() ? linha[std::size_t(indice)] : QVariant();
    }
    QString texto(int indice) const
    {
        const QVariant v = campo(indice);
        return v.isNull() ? QString() : v.toString();
    }

private:
    const std::vector<std::vector<QVariant>>* m_linhas = nullptr;
    std::size_t m_inicio = 0;
    std::size_t m_fim = 0;
    std::size_t m_pos = 0;
};

// One kind of child row of the whole declaration (destinations, insumos, documents), read by
// one query on first use instead of one per parent. The query's last column is the parent's
// key and its rows come ordered by that key, then as the query of one parent ordered them: the
// rows of a parent are one run, in that parent's own order.
class FilhosDaDeclaracao {
public:
    FilhosDaDeclaracao(ConexaoRef& conexao, QString texto)
        : m_cn(conexao), m_texto(std::move(texto))
    {
    }
    FilhosDaDeclaracao(const FilhosDaDeclaracao&) = delete;
    FilhosDaDeclaracao& operator=(const FilhosDaDeclaracao&) = delete;

    // The rows of the parent `chave`; `declaracao` binds the query on its first run.
    LinhasFilhas de(const QVariantList& declaracao, qint64 chave)
    {
        if (!m_lido)
            le(declaracao);
        const auto achado = m_faixas.find(chave);
        if (achado == m_faixas.end())
            return LinhasFilhas(&m_linhas, 0, 0);
        return LinhasFilhas(&m_linhas, achado->second.first, achado->second.second);
    }

private:
    void le(const QVariantList& declaracao)
    {
        m_lido = true;
        Recordset rs;
        AbreRecordset(m_cn, {m_texto, declaracao}, rs);
        const int colunas = rs.fieldCount();
        const int chave = colunas - 1;
        m_linhas.reserve(std::size_t(rs.recordCount()));
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 pai = rs.campo(chave).toLongLong();
            auto [faixa, nova] = m_faixas.try_emplace(pai, m_linhas.size(), m_linhas.size());
            Q_ASSERT(nova || faixa->second.second == m_linhas.size());
            Q_UNUSED(nova);
            std::vector<QVariant> linha(static_cast<std::size_t>(chave));
            for (int i = 0; i < chave; ++i)
                linha[std::size_t(i)] = rs.campo(i);
            m_linhas.push_back(std::move(linha));
            faixa->second.second = m_linhas.size();
        }
    }

    ConexaoRef& m_cn;
    QString m_texto;
    bool m_lido = false;
    std::vector<std::vector<QVariant>> m_linhas;
    std::unordered_map<qint64, std::pair<std::size_t, std::size_t>> m_faixas;
};

// One kind's documents of a PE item or of an insumo: acquisition invoices, DIs with their
// import values, and DSIs. Their columns are laid out where the records are written.
// Those of the declaration's PE items, destinations and individual insumos, by their parent.
struct DocumentosDaDeclaracao {
    FilhosDaDeclaracao nfa;
    FilhosDaDeclaracao di;
    FilhosDaDeclaracao dsi;
};
DocumentosDaDeclaracao DocumentosPE(bool individual);
DocumentosDaDeclaracao DocumentosInsumoIndividual();
// Those of a monthly insumo, by declaration, insumo code and destination.
struct ConsultasDocumentos {
    ComandoPreparado nfa;
    ComandoPreparado di;
    ComandoPreparado dsi;
};
ConsultasDocumentos ConsultasDocumentosInsumoMensal();

// A record built and not yet written: the documents of a monthly insumo at one destination are
// the same records wherever the insumo code goes there, so they are built once per write.
struct RegistroPronto {
    const LayoutRegistro* layout;
    QByteArray registro;
};
using RegistrosProntos = std::vector<RegistroPronto>;

// A text key that keeps a null apart from an empty text, as a bound value does.
struct ChaveTexto {
    bool nulo;
    QString texto;
    explicit ChaveTexto(const QVariant& v) : nulo(v.isNull()), texto(v.isNull() ? QString() : v.toString()) {}
    explicit ChaveTexto(const QString& s) : nulo(s.isNull()), texto(s) {}
    auto operator<=>(const ChaveTexto& o) const
    {
        if (nulo != o.nulo)
            return nulo <=> o.nulo;
        return QString::compare(texto, o.texto) <=> 0;
    }
    bool operator==(const ChaveTexto& o) const = default;
};

struct ContextoGravacao {
    // Header values of the general records.
    QString idMicroGravacao;
    // The declaration's kind ("1" individual, "2" monthly) by its type code or, where that is
    // neither, by its own rows; the type code as stored when nothing tells the kind.
    QString vArqTipoVUT;
    QString vArqCnpj = QStringLiteral("00000000000000");
    QString vArqNrVUTGravacao;
    QString vArqNrProcesso;
    QString vArqRefAnoMes = QStringLiteral("000000");
    QString vArqInscrEst = QStringLiteral("00000000000000");
    QString vArqSaidaAlcAo = QStringLiteral(" ");

    // The outgoing invoice of an individual declaration. Keys are held at the counters' width.
    std::optional<qint64> idNfsArquivo;
    QString vArqSerieNfs = QStringLiteral("     ");
    QString vArqNrNfs = QStringLiteral("000000");
    QString vArqDtEmissNfs = QStringLiteral("00000000");
    QString vArqDtSaidaNfs = QStringLiteral("00000000");
    QString vArqCfopGravacao = QStringLiteral("0000");
    QString vArqTipoDestinat = QStringLiteral("0");
    QString vArqNrDestinat = QStringLiteral("              ");
    QString vArqDestinoNfs = QStringLiteral("  ");
    // vArqDestino1 to vArqDestino4.
    std::array<QString, 4> vArqDestino = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                          QStringLiteral("0")};

    std::array<SlotValorMandado, SLOTS_MANDADO> vArqSlotMandado;
    // The values as stored; none writes zeros.
    std::array<QVariant, SLOTS_RETIFICACAO> vArqSlotRetificacao;

    // The declaration row and, for an individual declaration, its invoice row.
    Recordset recVUT;
    Recordset recNotaFiscalSaida;

    // The item being written: its row stays current in its record set while its writer runs.
    Recordset recItemVUT; // monthly
    qint64 idItemVUTGravacao = 0;
    QString vCodProduto;
    QString vUnidadeMedida;
    QVariant vArqQtdUnidEstGravacao; // as stored
    Recordset recItemNfs; // individual
    qint64 idItemGravacao = 0;
    // The destination being written, of a monthly PE or PI com PPB item.
    QString vLocalDestino;
    qint64 idDestProdutoGravacao = 0;
    // The insumo being written, of a PI sem PPB item: the monthly row's key and code as stored,
    // the individual row's key.
    qint64 idInsumoItemGravacao = 0;
    QString vCodInsumo;
    qint64 idInsumoGravacao = 0;

    // The record file, while it is written.
    std::unique_ptr<SaidaRegistros> ArquivoVUT;
    bool vErroGravacao = false;

    // The values that bind the queries of the whole declaration: the monthly declaration's
    // identifier or the individual one's invoice key.
    QVariantList chaveDeclaracao;
    // Child rows, each kind read once for the whole declaration, by parent key.
    // Destinations and insumos of the monthly items, by item.
    FilhosDaDeclaracao destinosItemVUTMen{
        cn, TextoConsulta({QStringLiteral("d.ID_DEST_PRODUTO"), QStringLiteral("d.CD_LOCAL_DESTINO"),
                           QStringLiteral("d.QT_PROD_LOC_DEST"), QStringLiteral("d.VL_II_UNIT_DOLAR"),
                           QStringLiteral("d.PC_COEF_REDUCAO_II"), QStringLiteral("d.NM_UNID_MED_DEST"),
                           QStringLiteral("d.VL_PIS"), QStringLiteral("d.VL_COFINS"), QStringLiteral("i.ID_ITEM_VUT")},
                          QStringLiteral("from ITEM_VUT_MEN i JOIN DESTINO_ITEM_VUT_MEN d ON d.ID_ITEM_VUT = i.ID_ITEM_VUT "
                                         "where i.ID_VUT_MICRO = ? ORDER BY i.ID_ITEM_VUT, d.ID_DEST_PRODUTO"))};
    FilhosDaDeclaracao insumosItemVUTMen{
        cn, TextoConsulta({QStringLiteral("s.ID_INSUMO_ITEM"), QStringLiteral("s.CD_INT_INSUMO"),
                           QStringLiteral("s.CD_NCM_INSUMO"), QStringLiteral("s.NM_INT_INSUMO"),
                           QStringLiteral("s.NM_UNID_MED_INSUMO"), QStringLiteral("s.QT_INSUMO_POR_PROD"),
                           QStringLiteral("j.JUST_II_DIF_TEC"), QStringLiteral("j.ALIQ_II_DIF_TEC"),
                           QStringLiteral("j.JUST_IPI_DIF_TIPI"), QStringLiteral("j.ALIQ_IPI_DIF_TIPI"),
                           QStringLiteral("i.ID_ITEM_VUT")},
                          QStringLiteral("from ITEM_VUT_MEN i JOIN INSUMO_ITEM_VUT_MEN s ON s.ID_ITEM_VUT = i.ID_ITEM_VUT "
                                         "LEFT JOIN JUST_DIF_ALIQ_INS_VUT_MEN j ON j.ID_INSUMO_ITEM = s.ID_INSUMO_ITEM "
                                         "where i.ID_VUT_MICRO = ? ORDER BY i.ID_ITEM_VUT, s.ID_INSUMO_ITEM"))};
    // Documents of the monthly destinations and of the individual PE items.
    DocumentosDaDeclaracao documentosPEMensal = DocumentosPE(false);
    DocumentosDaDeclaracao documentosPEIndividual = DocumentosPE(true);
    // Insumos of the individual items, by item, and their documents, by insumo.
    FilhosDaDeclaracao insumosItemNfs{
        cn, TextoConsulta({QStringLiteral("s.ID_INSUMO"), QStringLiteral("s.CD_INT_INSUMO"), QStringLiteral("s.CD_NCM_INSUMO"),
                           QStringLiteral("s.NM_INT_INSUMO"), QStringLiteral("s.NM_UNID_MED_INSUMO"),
                           QStringLiteral("s.QT_INSUMO_POR_PROD"), QStringLiteral("j.JUST_II_DIF_TEC"),
                           QStringLiteral("j.ALIQ_II_DIF_TEC"), QStringLiteral("j.JUST_IPI_DIF_TIPI"),
                           QStringLiteral("j.ALIQ_IPI_DIF_TIPI"), QStringLiteral("i.ID_ITEM")},
                          QStringLiteral("from ITEM_NFS i JOIN INSUMO_ITEM_NFS s ON s.ID_ITEM = i.ID_ITEM "
                                         "LEFT JOIN JUST_DIF_ALIQ_INS_VUT_IND j ON j.ID_INSUMO = s.ID_INSUMO "
                                         "where i.ID_NFS = ? ORDER BY i.ID_ITEM, s.ID_INSUMO"))};
    DocumentosDaDeclaracao documentosInsumoIndividual = DocumentosInsumoIndividual();

    // Lookups by value, prepared once per write. A monthly insumo's documents belong to the
    // declaration, the insumo code and the destination.
    ConsultasDocumentos consultasDocumentosInsumoMensal = ConsultasDocumentosInsumoMensal();
    ComandoPreparado consultaTotInsumoConsolidado{
        cn, QStringLiteral("SELECT CD_LOCAL_DESTINO from TOT_INSUMO_CONSOLIDADO where ID_VUT_MICRO = ? "
                           "and CD_LOCAL_DESTINO = ? and CD_INT_INSUMO = ? ORDER BY CD_INT_INSUMO")};
    ConsultaQtTotInsPorLoc consultaQtTotInsPorLoc{cn};
    // An insumo code shared by many products at one destination is looked up once per write:
    // by (destination, code), the consolidated row's destination and total, nothing without one;
    // and the records of its documents there.
    struct TotalConsolidado {
        QVariant localDestino;
        QVariant quantidade;
    };
    std::map<std::pair<QString, QString>, std::optional<TotalConsolidado>> totaisConsolidados;
    std::map<std::pair<ChaveTexto, ChaveTexto>, RegistrosProntos> documentosInsumoMensal;
    // An insumo's declared total, by its code, once per write.
    std::map<ChaveTexto, QVariant> totaisInsumo;
    ComandoPreparado consultaInsumoVUT{
        cn, QStringLiteral("SELECT QT_TOT_INS_EST from INSUMO_VUT where ID_VUT_MICRO = ? and CD_INT_INSUMO = ?")};
    ComandoPreparado consultaInsumoVUTInd{
        cn, QStringLiteral("SELECT QT_TOT_INS from INSUMO_VUT_IND where ID_VUT_MICRO = ? and CD_INT_INSUMO = ?")};
};

} // namespace vut
