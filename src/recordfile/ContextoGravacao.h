#pragma once
// What the driver, the walks and the record writers share while one declaration is written.
// One object per write, starting from the defaults below, so nothing of a write reaches the next.
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "recordfile/RegistroGravacao.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace vut {

struct SlotValorMandado {
    QString flag = QStringLiteral("N");
    QString valor = QStringLiteral("000000000000000");
};

// The lookups of one kind's PE documents: acquisition invoices, DIs and DSIs by the key of
// their parent (a destination or an item), and a DI's import values by its key.
struct ConsultasDocumentosPE {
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
    ConsultasDocumentosPE documentosPEMensal{
        {cn, QStringLiteral("SELECT * from ITEM_NFA_PE_MEN where ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_NFA")},
        {cn, QStringLiteral("SELECT * from ITEM_DI_PE_MEN where ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_DI")},
        {cn, QStringLiteral("SELECT * from ITEM_DSI_PE_MEN where ID_DEST_PRODUTO = ? ORDER BY ID_ITEM_DSI")},
        {cn, QStringLiteral("SELECT * from ITEM_IMPORT_288_PE_MEN where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288")}};
    ConsultasDocumentosPE documentosPEIndividual{
        {cn, QStringLiteral("SELECT * from ITEM_NFA_PE_IND where ID_ITEM = ? ORDER BY ID_ITEM_NFA")},
        {cn, QStringLiteral("SELECT * from ITEM_DI_PE_IND where ID_ITEM = ? ORDER BY ID_ITEM_DI")},
        {cn, QStringLiteral("SELECT * from ITEM_DSI_PE_IND where ID_ITEM = ? ORDER BY ID_ITEM_DSI")},
        {cn, QStringLiteral("SELECT * from ITEM_IMPORT_288_PE where ID_ITEM_DI = ? ORDER BY ID_ITEM_IMP_288")}};
    ComandoPreparado consultaItemVUTMenPIcomPPB{
        cn, QStringLiteral("SELECT * from ITEM_VUT_MEN_PI_COM_PPB where ID_ITEM_VUT = ?")};
    ComandoPreparado consultaItemNfsPIcomPPB{cn, QStringLiteral("SELECT * from ITEM_NFS_PI_COM_PPB where ID_ITEM = ?")};
    ComandoPreparado consultaDCRE{cn, QStringLiteral("SELECT * from DCRE where ID_ITEM = ? ORDER BY ID_DCRE")};
    ComandoPreparado consultaDCR{cn, QStringLiteral("SELECT * from DCR where ID_ITEM = ? ORDER BY ID_DCR")};

    ContextoGravacao()
    {
        vArqSlotRetificacao.fill(QStringLiteral("000000000000000"));
    }
};

} // namespace vut
