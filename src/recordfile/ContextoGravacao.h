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

    // The record file, while it is written.
    std::unique_ptr<SaidaRegistros> ArquivoVUT;
    bool vErroGravacao = false;

    // Lookups repeated item after item, prepared once per write.
    ComandoPreparado consultaItemNfs100{cn, QStringLiteral("SELECT * from ITEM_NFS_100 where ID_ITEM = ?")};

    ContextoGravacao()
    {
        vArqSlotRetificacao.fill(QStringLiteral("000000000000000"));
    }
};

} // namespace vut
