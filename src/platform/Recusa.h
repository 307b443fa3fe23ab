#pragma once
// What a field rule answers of a value: accepted, or refused with the box that says why.
#include "platform/MessageBox.h"

#include <QString>

#include <functional>
#include <optional>

namespace plat {

// A refusal as its box says it: the text (empty: refused without a word, only the focus goes
// back to the field), the icon and the title.
struct Recusa {
    QString mensagem;
    Icone icone = Icone::Critico;
    QString titulo;
};

// A field rule: one judgement of the value the field holds, with no side effect (no padding,
// no value of the program's stored, no box): its refusal, or none when it accepts the value.
using Regra = std::function<std::optional<Recusa>()>;

} // namespace plat
