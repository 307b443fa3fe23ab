#pragma once
// What the driver, the walks and the record writers share while one declaration is written.
// One object per write, starting from the defaults below, so nothing of a write reaches the next.
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/TotalInsumo.h"
#include "recordfile/RegistroGravacao.h"

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>

namespace vut {

struct SlotValorMandado {
    QString flag = QStringLiteral("N");
    QString valor = QStringLiteral("000000000000000");
};

// The lookups of one kind's documents of a PE item or of an insumo: acquisition invoices, DIs
// and DSIs by the key of their parent, and a DI's import values by its key.
struct ConsultasDocumentos {
    ComandoPreparado nfa;
    ComandoPreparado di;
    ComandoPreparado dsi;
    ComandoPreparado valoresImportacao;
};

struct ContextoGravacao {
    // Header values of the general records.
    QString idMicroGravacao;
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
    std::array<QString, SLOTS_RETIFICACAO> vArqSlotRetificacao;

    // The declaration row and, for an individual declaration, its invoice row.
    Recordset recVUT;
    Recordset recNotaFiscalSaida;

    // The item being written: its row stays current in its record set while its writer runs.
    Recordset recItemVUT; // monthly
    qint64 idItemVUTGravacao = 0;
    QString vCodProduto;
    QString vUnidadeMedida;
    QString vArqQtdUnidEstGravacao;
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

    // Lookups repeated item after item, prepared once per write.
    ComandoPreparado consultaItemNfs100{cn, QStringLiteral("SELECT * from ITEM_NFS_100 where ID_ITEM = ?")};
    // PE and PI com PPB items; rows by key, the database giving no order of its own.
    ComandoPreparado consultaDestinoItemVUTMen{
        cn, QStringLiteral("SELECT * from DESTINO_ITEM_VUT_MEN where ID_ITEM_VUT = ? ORDER BY ID_DEST_PRODUTO")};
    ComandoPreparado consultaJustDifAliqMen{cn,
                                            QStringLiteral("SELECT * from JUST_DIF_ALIQ_PROD_VUT_MEN where ID_ITEM_VUT = ?")};
    ComandoPreparado consultaJustDifAliqInd{cn, QStringLiteral("SELECT * from JUST_DIF_ALIQ_PROD_VUT_IND where ID_ITEM = ?")};
    ComandoPreparado consultaItemNfsPE{cn, QStringLiteral("SELECT * from ITEM_NFS_PE where ID_ITEM = ?")};
    ConsultasDocumentos documentosPEMensal{
        {cn, QStringLiteral("SELECT * from ITEM_NFA_PE_MEN where ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_NFA")},
        {cn, QStringLiteral("SELECT * from ITEM_DI_PE_MEN where ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_DI")},
        {cn, QStringLiteral("SELECT * from ITEM_DSI_PE_MEN where ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_DSI")},
        {cn, QStringLiteral("SELECT * from ITEM_IMPORT_288_PE_MEN where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288")}};
    ConsultasDocumentos documentosPEIndividual{
        {cn, QStringLiteral("SELECT * from ITEM_NFA_PE_IND where ID_ITEM = ? ORDER BY ID_ITEM_NFA")},
        {cn, QStringLiteral("SELECT * from ITEM_DI_PE_IND where ID_ITEM = ? ORDER BY ID_ITEM_DI")},
        {cn, QStringLiteral("SELECT * from ITEM_DSI_PE_IND where ID_ITEM = ? ORDER BY ID_ITEM_DSI")},
        {cn, QStringLiteral("SELECT * from ITEM_IMPORT_288_PE where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288")}};
    ComandoPreparado consultaItemVUTMenPIcomPPB{
        cn, QStringLiteral("SELECT * from ITEM_VUT_MEN_PI_COM_PPB where ID_ITEM_VUT = ?")};
    ComandoPreparado consultaItemNfsPIcomPPB{cn, QStringLiteral("SELECT * from ITEM_NFS_PI_COM_PPB where ID_ITEM = ?")};
    ComandoPreparado consultaDCRE{cn, QStringLiteral("SELECT * from DCRE where ID_ITEM = ? ORDER BY ID_DCRE")};
    ComandoPreparado consultaDCR{cn, QStringLiteral("SELECT * from DCR where ID_ITEM = ? ORDER BY ID_DCR")};
    // PI sem PPB items and their insumos. A monthly insumo's documents belong to the declaration,
    // the insumo code and the destination.
    ComandoPreparado consultaInsumoItemVUTMen{
        cn, QStringLiteral("SELECT * from INSUMO_ITEM_VUT_MEN where ID_ITEM_VUT = ? ORDER BY ID_INSUMO_ITEM")};
    ComandoPreparado consultaTotInsumoConsolidado{
        cn, QStringLiteral("SELECT CD_LOCAL_DESTINO from TOT_INSUMO_CONSOLIDADO where ID_VUT_MICRO = ? "
                           "and CD_LOCAL_DESTINO = ? and CD_INT_INSUMO = ? ORDER BY CD_INT_INSUMO")};
    ConsultaQtTotInsPorLoc consultaQtTotInsPorLoc{cn};
    // An insumo code shared by many products at one destination is looked up once per write:
    // by (destination, code), the consolidated row's destination and total, nothing without one.
    struct TotalConsolidado {
        QVariant localDestino;
        QVariant quantidade;
    };
    std::map<std::pair<QString, QString>, std::optional<TotalConsolidado>> totaisConsolidados;
    ComandoPreparado consultaJustDifAliqInsMen{
        cn, QStringLiteral("SELECT * from JUST_DIF_ALIQ_INS_VUT_MEN where ID_INSUMO_ITEM = ?")};
    ComandoPreparado consultaInsumoVUT{
        cn, QStringLiteral("SELECT QT_TOT_INS_EST from INSUMO_VUT where ID_VUT_MICRO = ? and CD_INT_INSUMO = ?")};
    ConsultasDocumentos documentosInsumoMensal{
        {cn, QStringLiteral("SELECT * from ITEM_NFA_INS_MEN where ID_VUT_MICRO = ? and CD_INT_INSUMO = ? "
                            "and CD_LOCAL_DESTINO = ? ORDER BY ID_ITEM_NFA")},
        {cn, QStringLiteral("SELECT * from ITEM_DI_INS_MEN where ID_VUT_MICRO = ? and CD_INT_INSUMO = ? "
                            "and CD_LOCAL_DESTINO = ? ORDER BY ID_ITEM_DI")},
        {cn, QStringLiteral("SELECT * from ITEM_DSI_INS_MEN where ID_VUT_MICRO = ? and CD_INT_INSUMO = ? "
                            "and CD_LOCAL_DESTINO = ? ORDER BY ID_ITEM_DSI")},
        {cn, QStringLiteral("SELECT * from ITEM_IMPORT_288_INS_MEN where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288")}};
    ComandoPreparado consultaItemNfsPIsemPPB{cn, QStringLiteral("SELECT * from ITEM_NFS_PI_SEM_PPB where ID_ITEM = ?")};
    ComandoPreparado consultaInsumoItemNfs{
        cn, QStringLiteral("SELECT * from INSUMO_ITEM_NFS where ID_ITEM = ? ORDER BY ID_INSUMO")};
    ComandoPreparado consultaJustDifAliqInsInd{
        cn, QStringLiteral("SELECT * from JUST_DIF_ALIQ_INS_VUT_IND where ID_INSUMO = ?")};
    ComandoPreparado consultaInsumoVUTInd{
        cn, QStringLiteral("SELECT QT_TOT_INS from INSUMO_VUT_IND where ID_VUT_MICRO = ? and CD_INT_INSUMO = ?")};
    ConsultasDocumentos documentosInsumoIndividual{
        {cn, QStringLiteral("SELECT * from ITEM_NFA_INS_IND where ID_INSUMO = ? ORDER BY ID_ITEM_NFA")},
        {cn, QStringLiteral("SELECT * from ITEM_DI_INS_IND where ID_INSUMO = ? ORDER BY ID_ITEM_DI")},
        {cn, QStringLiteral("SELECT * from ITEM_DSI_INS_IND where ID_INSUMO = ? ORDER BY ID_ITEM_DSI")},
        {cn, QStringLiteral("SELECT * from ITEM_IMPORT_288_INS where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288")}};

    ContextoGravacao()
    {
        vArqSlotRetificacao.fill(QStringLiteral("000000000000000"));
    }
};

} // namespace vut
