#pragma once
// NCM codes: a masked field "####.##.##"; at the eighth digit its description (and statistical
// unit, when the field has that box) are read from NCM_ITEM on the shared connection.
#include <functional>

class QLineEdit;
namespace plat { class CampoMascarado; }

namespace vut {

struct ParametrosNCM {
    QLineEdit* descricao = nullptr;
    QLineEdit* unidade = nullptr; // optional
    // After "Código NCM não encontrado!", the focus back on the NCM field (the code may have
    // been written by code while another control had the focus). Off: the focus stays.
    bool devolveFoco = false;
    // Loading guard: while it answers true (the window filling its fields from a stored
    // declaration) the change step reports nothing and moves no focus. Empty: no guard.
    std::function<bool()> carregando = {};
};

namespace CampoNCM {
inline constexpr const char* MASCARA = "####.##.##";
void GotFocus(plat::CampoMascarado* campo);
void Change(plat::CampoMascarado* campo, const ParametrosNCM& p);
void LostFocus(plat::CampoMascarado* campo, const ParametrosNCM& p);
// Sets the mask and wires the steps to the field's events.
void Aplica(plat::CampoMascarado* campo, const ParametrosNCM& p);
} // namespace CampoNCM

} // namespace vut
