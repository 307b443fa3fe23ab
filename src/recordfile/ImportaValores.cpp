#include "recordfile/RestauraArquivoVUT.h"

#include "recordfile/CamposRegistro.h"

#include "checks/CamposArquivo.h"

#include <optional>
#include <vector>

namespace vut {
namespace {

struct Slot {
    const char* modalidade;
    const char* tipo;
    const char* nomeModalidade;
    const char* nomeTipo;
};

// Record 02's 35 slots in file order; the texts are stored beside the codes as they stand here.
const Slot SLOTS_MANDADO[] = {
    {"1", "3", "VUT - PE", "Imposto Importaçao"},
    {"1", "5", "VUT - PE", "Multa de Mora de II"},
    {"1", "4", "VUT - PE", "Juros de Mora de II"},
    {"1", "6", "VUT - PE", "Imposto sobre Prod. Industrializados"},
    {"1", "8", "VUT - PE", "Multa de Mora IPI"},
    {"1", "7", "VUT - PE", "Juros de Mora IPI"},
    {"1", "9", "VUT - PE", "PIS/PASEP"},
    {"1", "11", "VUT - PE", "Multa de Mora PIS/PASEP"},
    {"1", "10", "VUT - PE", "Juros de Mora PIS/PASEP"},
    {"1", "12", "VUT - PE", "COFINS"},
    {"1", "14", "VUT - PE", "Multa de Mora COFINS"},
    {"1", "13", "VUT - PE", "Juros de Mora COFINS"},
    {"2", "3", "VUT - PI com PPB", "Imposto de Importação"},
    {"2", "5", "VUT - PI com PPB", "Multa de Mora II"},
    {"2", "4", "VUT - PI com PPB", "Juros de Mora II"},
    {"2", "9", "VUT - PI com PPB", "PIS/PASEP"},
    {"2", "11", "VUT - PI com PPB", "Multa de Mora PIS/PASEP"},
    {"2", "10", "VUT - PI com PPB", "Juros de Mora PIS/PASEP"},
    {"2", "12", "VUT - PI com PPB", "COFINS"},
    {"2", "14", "VUT - PI com PPB", "Multa de Mora COFINS"},
    {"2", "13", "VUT - PI com PPB", "Juros de Mora COFINS"},
    {"3", "3", "VUT - PI sem PPB", "Imposto de Importação"},
    {"3", "5", "VUT - PI sem PPB", "Multa de Mora de II"},
    {"3", "4", "VUT - PI sem PPB", "Juros de Mora de II"},
    {"3", "6", "VUT - PI sem PPB", "Imposto sobre Prod. Industrializados"},
    {"3", "8", "VUT - PI sem PPB", "Multa de Mora IPI"},
    {"3", "7", "VUT - PI sem PPB", "Juros de Mora IPI"},
    {"3", "9", "VUT - PI sem PPB", "PIS/PASEP"},
    {"3", "11", "VUT - PI sem PPB", "Multa de Mora PIS/PASEP"},
    {"3", "10", "VUT - PI sem PPB", "Juros de Mora PIS/PASEP"},
    {"3", "12", "VUT - PI sem PPB", "COFINS"},
    {"3", "14", "VUT - PI sem PPB", "Multa de Mora COFINS"},
    {"3", "13", "VUT - PI sem PPB", "Juros de Mora COFINS"},
    {"9", "2", "VUT", "Multa por Atraso"},
    {"9", "1", "VUT", "Taxa de Utilização"},
};

// Record 03's 33 slots in file order.
const Slot SLOTS_RETIFICACAO[] = {
    {"1", "2", "VUT - PE", "Imposto de Importação"},
    {"1", "3", "VUT - PE", "Multa de Mora II"},
    {"1", "4", "VUT - PE", "Juros de Mora II"},
    {"1", "5", "VUT - PE", "Imposto sobre Prod. Industrializados"},
    {"1", "6", "VUT - PE", "Multa de Mora IPI"},
    {"1", "7", "VUT - PE", "Juros de Mora IPI"},
    {"1", "8", "VUT - PE", "PIS/PASEP"},
    {"1", "9", "VUT - PE", "Multa de Mora PIS/PASEP"},
    {"1", "10", "VUT - PE", "Juros de Mora PIS/PASEP"},
    {"1", "11", "VUT - PE", "COFINS"},
    {"1", "12", "VUT - PE", "Multa de Mora COFINS"},
    {"1", "13", "VUT - PE", "Juros de Mora COFINS"},
    {"2", "2", "VUT - PI com PPB", "Imposto de Importação"},
    {"2", "3", "VUT - PI com PPB", "Multa de Mora II"},
    {"2", "4", "VUT - PI com PPB", "Juros de Mora II"},
    {"2", "8", "VUT - PI com PPB", "PIS/PASEP"},
    {"2", "9", "VUT - PI com PPB", "Multa de Mora PIS/PASEP"},
    {"2", "10", "VUT - PI com PPB", "Juros de Mora PIS/PASEP"},
    {"2", "11", "VUT - PI com PPB", "COFINS"},
    {"2", "12", "VUT - PI com PPB", "Multa de Mora COFINS"},
    {"2", "13", "VUT - PI com PPB", "Juros de Mora COFINS"},
    {"3", "2", "VUT - PI sem PPB", "Imposto de Importação"},
    {"3", "3", "VUT - PI sem PPB", "Multa de Mora II"},
    {"3", "4", "VUT - PI sem PPB", "Juros de Mora II"},
    {"3", "5", "VUT - PI sem PPB", "Imposto sobre Prod. Industrializados"},
    {"3", "6", "VUT - PI sem PPB", "Multa de Mora IPI"},
    {"3", "7", "VUT - PI sem PPB", "Juros de Mora IPI"},
    {"3", "8", "VUT - PI sem PPB", "PIS/PASEP"},
    {"3", "9", "VUT - PI sem PPB", "Multa de Mora PIS/PASEP"},
    {"3", "10", "VUT - PI sem PPB", "Juros de Mora PIS/PASEP"},
    {"3", "11", "VUT - PI sem PPB", "COFINS"},
    {"3", "12", "VUT - PI sem PPB", "Multa de Mora COFINS"},
    {"3", "13", "VUT - PI sem PPB", "Juros de Mora COFINS"},
};

const QString QUINZE_ZEROS = QStringLiteral("000000000000000");

QString texto(const char* t)
{
    return QString::fromUtf8(t);
}

// `digitos`: the slot's digits, blanks on the left as zeros (empty for a slot of blanks).
void InsereValorMandado(ContextoRestauracao& ctx, const Slot& slot, const QString& digitos)
{
    ctx.executaSQL(Sql(QStringLiteral("INSERT INTO VALORES_DIVER_MANDADO (ID_VUT_MICRO, CD_MOD_MANDADO, "
                                      "CD_TIPO_DIVER_MANDADO, VL_TOTAL_DIVER_MANDADO, NM_MOD_INT_MANDADO, "
                                      "NM_TIPO_DIVER_MANDADO) VALUES (?, ?, ?, ?, ?, ?)"),
                       {ctx.idMicroImportacao, texto(slot.modalidade), texto(slot.tipo),
                        digitos == QUINZE_ZEROS ? QStringLiteral("0,00") : decimalDeDigitos(digitos, 2),
                        texto(slot.nomeModalidade), texto(slot.nomeTipo)}));
}

void InsereValorRetificacao(ContextoRestauracao& ctx, const Slot& slot, const QString& digitos)
{
    ctx.executaSQL(Sql(QStringLiteral("INSERT INTO VALORES_DIVER_RETIF (ID_VUT_MICRO, CD_MOD_RETIF, CD_TIPO_DIVER_RETIF, "
                                      "VL_TOTAL_DIVER_RETIF, NM_MOD_INT_RETIF, NM_TIPO_DIVER_RETIF) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {ctx.idMicroImportacao, texto(slot.modalidade), texto(slot.tipo), decimalDeDigitos(digitos, 2),
                        texto(slot.nomeModalidade), texto(slot.nomeTipo)}));
}

// The slot value at the 0-based `posicao` of the record: its digits, or a stop naming its first
// column when it is no number.
std::optional<QString> digitosDoSlot(ContextoRestauracao& ctx, const QString& tipo, int posicao)
{
    std::optional<QString> digitos = DigitosCampoNumerico(QStringView(ctx.vArqLinha).mid(posicao, 15));
    if (!digitos)
        ctx.paraComErro(QStringLiteral("Erro no registro %1 - Campo numérico inválido na coluna %2!").arg(tipo).arg(posicao + 1));
    return digitos;
}

// A slot is read when its flag is "S", whatever the record's indicator says; an unflagged slot
// is not read at all. Every slot read is checked before any is stored.
bool ImportaValoresMandado(ContextoRestauracao& ctx)
{
    std::vector<std::pair<const Slot*, QString>> lidos;
    int posicao = 3; // 0-based position of slot 1's flag
    for (const Slot& slot : SLOTS_MANDADO) {
        if (ctx.vArqLinha.at(posicao) == QLatin1Char('S')) {
            std::optional<QString> digitos = digitosDoSlot(ctx, QStringLiteral("02"), posicao + 1);
            if (!digitos)
                return false;
            lidos.emplace_back(&slot, std::move(*digitos));
        }
        posicao += 16;
    }
    for (const auto& [slot, digitos] : lidos)
        InsereValorMandado(ctx, *slot, digitos);
    return true;
}

// Only a rectifying record's slots are read; a slot reading as zero stores nothing.
bool ImportaValoresRetificacao(ContextoRestauracao& ctx)
{
    std::vector<std::pair<const Slot*, QString>> lidos;
    int posicao = 29;
    for (const Slot& slot : SLOTS_RETIFICACAO) {
        std::optional<QString> digitos = digitosDoSlot(ctx, QStringLiteral("03"), posicao);
        if (!digitos)
            return false;
        if (*digitos != QUINZE_ZEROS)
            lidos.emplace_back(&slot, std::move(*digitos));
        posicao += 15;
    }
    for (const auto& [slot, digitos] : lidos)
        InsereValorRetificacao(ctx, *slot, digitos);
    return true;
}

} // namespace

bool ImportaRegistro02(ContextoRestauracao& ctx)
{
    if (!ctx.leRegistro(QStringLiteral("02"), 563))
        return false;
    ctx.vArqIndMandado = ctx.vArqLinha.mid(2, 1);
    if (ctx.vArqIndMandado != QLatin1String("N") && ctx.vArqIndMandado != QLatin1String("S"))
        return ctx.paraComErro(QStringLiteral("Erro no registro 02 - Indicador de mandado judicial inválido!"));
    return ImportaValoresMandado(ctx);
}

bool ImportaRegistro03(ContextoRestauracao& ctx)
{
    if (!ctx.leRegistro(QStringLiteral("03"), 524))
        return false;
    ctx.vArqNrVUT = ctx.vArqLinha.mid(2, 10);
    // The writer fills a process number left blank with zeros, and no process number is zeros:
    // stored as read, the general data would show a process the clerk never typed.
    ctx.vArqNrProcesso = semZeros(ctx.vArqLinha.mid(12, 17), 17);
    if (ctx.vArqNrVUT == QLatin1String("0000000000")) {
        // Not rectifying: the slots are not read, whatever they hold.
        ctx.vArqNrVUT = QStringLiteral("");
    } else {
        ctx.vArqIndRetificacao = QStringLiteral("S");
        // The writer gives the process number only under a ticked Restituição: without the box
        // ticked again, the process would be shown nowhere and the next file would lose it.
        if (!ctx.vArqNrProcesso.isEmpty())
            ctx.vArqIndRestituicao = QStringLiteral("S");
        return ImportaValoresRetificacao(ctx);
    }
    return true;
}

} // namespace vut
