#pragma once
// The "Retificação" page of the values' tab control, laid out alike in both declaration
// windows: the rectified declaration's number, the restitution frame with its box and the
// process number, and below them the values area.
class QGroupBox;
class QWidget;
namespace plat { class CaixaMarcacao; class CampoMascarado; }

namespace vut {

// The page holding `numero`, the frame fraProcessoAdministrativo (returned in `quadro`) with
// `restituicao` and `processo`, and `valores` taking the room left (none: empty room).
QWidget* MontaPaginaRetificacao(plat::CampoMascarado* numero, plat::CaixaMarcacao* restituicao,
                                plat::CampoMascarado* processo, QWidget* valores, QGroupBox*& quadro);

} // namespace vut
