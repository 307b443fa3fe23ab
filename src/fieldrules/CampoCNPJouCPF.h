#pragma once
// A recipient that is a company or a person: two options choose the kind, a label names it
// and one masked field takes a CNPJ ("##.###.###/####-##") or a CPF ("###.###.###-##").
// Choosing a kind empties the number before the mask changes, so no digit crosses from one
// kind to the other. A complete CNPJ is checked as it is typed (no page moves); leaving checks
// the number of the kind chosen, nothing when no kind is.
#include "platform/Foco.h"

#include <optional>

class QLabel;
namespace plat { class BotaoOpcao; class CampoMascarado; }

namespace vut {

struct ParametrosCNPJouCPF {
    plat::BotaoOpcao* opcaoCNPJ = nullptr;
    plat::BotaoOpcao* opcaoCPF = nullptr;
    QLabel* rotulo = nullptr;
    plat::CampoMascarado* numero = nullptr;
    QList<plat::Pagina> paginas; // brought forward by a failure on leaving
};

namespace CampoCNPJouCPF {
inline constexpr const char* MASCARA_CPF = "###.###.###-##";
// The option's Click: label, number emptied, mask.
void EscolheCNPJ(const ParametrosCNPJouCPF& p);
void EscolheCPF(const ParametrosCNPJouCPF& p);
// The number of the kind chosen, nothing when no kind is.
std::optional<plat::Recusa> Julga(const ParametrosCNPJouCPF& p);
// False when it reported a failure.
bool LostFocus(const ParametrosCNPJouCPF& p);
void Aplica(const ParametrosCNPJouCPF& p);
} // namespace CampoCNPJouCPF

} // namespace vut
