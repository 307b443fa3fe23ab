#pragma once
// The "Retificação" page of the values' tab control, laid out alike in both declaration
// windows: the rectified declaration's number, the restitution frame with its box and the
// process number, and below them the values area; and the check a save makes of the restitution.
#include <QString>

class QGroupBox;
class QWidget;
namespace plat { class CaixaMarcacao; class CampoMascarado; }

namespace vut {

namespace msg {
inline const QString PROCESSO_VAZIO = QStringLiteral(
    "O indicador de restituição encontra-se marcado, portanto o número do "
    "processo o número do processo deve ser informado!");
inline const QString PROCESSO_ZERO = QStringLiteral("O número de processo não pode ser zero!");
} // namespace msg

// The page holding `numero`, the frame fraProcessoAdministrativo (returned in `quadro`) with
// `restituicao` and `processo`, and `valores` taking the room left (none: empty room).
QWidget* MontaPaginaRetificacao(plat::CampoMascarado* numero, plat::CaixaMarcacao* restituicao,
                                plat::CampoMascarado* processo, QWidget* valores, QGroupBox*& quadro);

// The process number a ticked restitution box asks for, as the general data's check judges it
// before they are stored: empty text when acceptable, else the message. A restitution without a
// process, or with a number of zeros, is refused in both windows: no file can carry the one, and
// the other reads back as no process and no restitution.
QString ChecaProcessoRestituicao(bool restituicao, const QString& digitos);

} // namespace vut
