#pragma once
// The number of a declaration: 10 digits in a masked field "##/#######-#", the last one the
// check digit of ValidaDigitoVerificador with the kind "VUT". A number of fewer digits is never
// taken, whatever its last digit: stored, it would be written as another number. Bindings:
// - Esvazia: a wrong tenth digit is reported at once ("Número da VUT inválido.") and kept;
//   leaving with a wrong number or an incomplete one the clerk edited empties it silently (one
//   the program set, as stored, is kept).
// - Relata: every failure is reported and the number kept: at ten digits and again on leaving
//   zero and the check digit, on leaving first a length other than ten.
// - RelataEsvazia: at ten digits zero and the check digit are reported as Relata does and the
//   number kept; leaving with a zero, wrong or incomplete number empties it silently.
#include "platform/Foco.h"

namespace plat { class CampoMascarado; }

namespace vut {

namespace CampoNumeroVUT {
inline constexpr const char* MASCARA = "##/#######-#";
inline constexpr int DIGITOS = 10;
inline const QString MENSAGEM = QStringLiteral("Número da VUT inválido.");
inline const QString MENSAGEM_TAMANHO = QStringLiteral("Número deve ter 10 dígitos.");
enum class Forma { Esvazia, Relata, RelataEsvazia };
void GotFocus(plat::CampoMascarado* campo);
void Change(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas, Forma forma = Forma::Esvazia);
void LostFocus(plat::CampoMascarado* campo);
// The leave of RelataEsvazia: a number that is incomplete, zero or whose check digit fails is
// emptied.
void LostFocusEsvaziaZero(plat::CampoMascarado* campo);
// The reported form's leave check; false when it reported a failure. Also the check of a
// number where no leave runs before it is used (a button pressed by Enter).
bool LostFocus(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas);
// A number begun but not whole (neither empty nor of ten digits).
bool Incompleto(const QString& digitos);
// A number that can be written as a rectified declaration's: ten digits, not zero, its check
// digit right. Reports nothing.
bool Aceito(const QString& digitos);
// The check of a number about to be stored, where no leave may have run first (the save
// command, the closing): a number that is not empty and that the field's own checks refuse is
// reported with the field's message for the form Aplica gave it (Esvazia: "Número deve ter 10
// dígitos." or "Número da VUT inválido."; the reported forms: as their leave reports it) and
// kept; false then. An empty number passes: whether one is required is the caller's rule.
bool Verifica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas);
void Aplica(plat::CampoMascarado* campo, const QList<plat::Pagina>& paginas, Forma forma = Forma::Esvazia);
} // namespace CampoNumeroVUT

} // namespace vut
