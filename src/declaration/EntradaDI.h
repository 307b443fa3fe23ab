#pragma once
// The DI entry both declaration windows hold: three currency and unit-value pairs (product,
// international freight, international insurance) in their frames, opened or greyed after the
// DI's three indicators; the switch between the number of a DI from 1997 on and the older
// ano/órgão/seqüencial form; and the checks of the three pairs before a DI is stored.
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoNumeroDI.h"
#include "platform/Foco.h"

#include <QString>

#include <array>
#include <functional>

class QGroupBox;
namespace plat {
class BotaoOpcao;
class CaixaMarcacao;
class CampoMascarado;
class CampoTexto;
} // namespace plat

namespace vut {

// Element i of each array is one pair: 0 the product, 1 the freight, 2 the insurance.
struct ParesValorDI {
    std::array<QGroupBox*, 3> frames{};
    std::array<plat::CampoTexto*, 3> moedas{};
    std::array<plat::CampoMascarado*, 3> valores{};
};

// Greyed with no indicator ticked, or with Decreto-Lei and obsolescence ticked without the
// suspension; open in every other case.
bool ValoresDIAbertos(bool decretoLei, bool obsolescencia, bool suspensao);
// Opening keeps what the pairs hold; greying empties them.
void HabilitaValoresDI(const ParesValorDI& pares, bool decretoLei, bool obsolescencia, bool suspensao);
// Empties the six fields and opens or greys them with their frames, whatever the boxes hold.
// The pairs are switched in `ordem`, each frame with its two fields, or all three frames
// before the fields when `quadrosPrimeiro` is set; the end state is the same either way.
void HabilitaParesDI(const ParesValorDI& pares, bool habilita, std::array<size_t, 3> ordem = {0, 1, 2},
                     bool quadrosPrimeiro = false);

// The Decreto-Lei 288/67 box's rule over the obsolescence box beside it: open while the
// Decreto-Lei is ticked; otherwise closed and unticked (its own rule runs on the change).
void HabilitaObsolescenciaDI(const plat::CaixaMarcacao* decretoLei, plat::CaixaMarcacao* obsolescencia);

// The rule of a DI's unit values: 13 integers and 7 decimals, the comma after the thirteenth
// digit; a zero typed brings `paginasZero` forward (the page, not its inner tab), a zero stored is
// the pair's to judge (zeroDoPar).
ParametrosDecimal ParametrosValorUnitarioDI(const QList<plat::Pagina>& paginasZero);

struct FormasNumeroDI {
    QGroupBox* anterior = nullptr;  // ano, órgão, seqüencial
    QGroupBox* posterior = nullptr; // the ten-digit number
    plat::CampoMascarado* numero = nullptr;
    plat::CampoTexto* ano = nullptr;
    plat::CampoTexto* orgao = nullptr;
    plat::CampoTexto* sequencial = nullptr;
    plat::CaixaMarcacao* suspensao = nullptr;
    // The number field's own rule, whose zero the include's and alter's checks refuse as the
    // field does. None: those checks leave the zero alone.
    ParametrosNumeroDI regraNumero = {};
};
// Only one form ever holds text: choosing one empties the other. An older DI cannot carry the
// suspension, so its box is unticked (its rule runs) and disabled; the newer form frees it.
void MostraAnterior1997(const FormasNumeroDI& f);
void MostraPosterior1997(const FormasNumeroDI& f);

// The form in force is the one whose frame is shown: every step that stores, compares or checks
// a number asks the frame, never the options.
bool FormaPosterior1997(const FormasNumeroDI& f);
// The old parts as stored: ano, órgão and seqüencial joined, as typed.
QString NumeroAnterior1997(const FormasNumeroDI& f);
// The number of the form in force as stored and compared: the ten digits, or the joined parts.
QString NumeroEmVigor(const FormasNumeroDI& f);
// A stored DI put back into the entry: an old number chooses "Não" (its click runs) and is cut
// at the entry's lengths 2, 7 and 6, whatever its length; otherwise "Sim" with `numero`.
void CarregaFormaNumero(const FormasNumeroDI& f, plat::BotaoOpcao* anterior, plat::BotaoOpcao* posterior,
                        bool formaAntiga, const QString& numero, const QString& antiga);
// Whether the number of the form in force differs from the grid row's: the number as shown
// against the shown cell, or the three parts against the old cell's fixed positions; every
// text trimmed.
bool NumeroMudouDaLinha(const FormasNumeroDI& f, const QString& celulaNumero, const QString& celulaAntiga);
// A number already stored: the message of the form in force, the focus on its first field (the
// number, or the ano).
void FalhaNumeroRepetido(const FormasNumeroDI& f, const QString& posterior, const QString& anterior);

// What a number of the newer form is told when it has no digit, or fewer than ten.
struct MensagensNumeroDI {
    QString vazio = QStringLiteral("O campo número da DI deve ser preenchido.");
    QString incompleto = QStringLiteral("DI incorreta.");
};
// The number of the form shown (the newer form while its frame is not hidden): the ten digits
// (`mensagens`, focus on the number) and not zeros (the field's own rule, `regraNumero`), or the
// three parts of an older number, all given ("Os campos ano, órgão e seqüencial devem ser
// preenchidos.", focus on the ano), a part of blanks counting as given unless `partesAparadas`.
// One critical message and false at the first failure; no page switched.
bool ConfereNumeroDI(const FormasNumeroDI& f, bool partesAparadas, const MensagensNumeroDI& mensagens = {});

// The number of the form shown judged by its fields' rules (RecusaEntrada), as leaving them
// judges a typed one (a check digit, a part's length): a stored number they refuse, which the
// clerk may pass by without a word, is refused before it is stored again, with the field's
// message and focus. True when refused.
bool RecusaNumeroGuardado(const FormasNumeroDI& f);

// A stored DI number as the grids show it: "@@/@@@@@@@-@", placeholders filled from the
// right, so ten digits read dd/ddddddd-d and a short or empty number leaves blanks in front.
QString FormataNumeroDI(const QString& numero);

// Whether MOEDA holds the code exactly as given (no trimming, no padding). A query that does
// not open counts as found: its error was reported already.
bool MoedaCadastrada(const QString& codigo);

// The pairs' checks, each pair only while its value field is enabled: the product needs a
// known currency and a value other than zero; freight and insurance are optional (both empty:
// the value becomes "0", kept even when a later check fails), but a currency needs a value and
// a value above zero needs a currency. One message and false at the first failure. Values are
// read exactly, display grouping allowed. An unknown code is selected whole once the focus is
// back in its box, by `selecionaMoeda` with the pair's element where the window has its own
// entry selection for it.
bool ConfereValoresDI(const ParesValorDI& pares, const std::function<void(size_t)>& selecionaMoeda = {});

} // namespace vut
