/*
 * Keeps one replaceable clock source that Agora and Hoje read, falling back to the system clock
 * while that source is empty.
 */
#include "platform/Relogio.h"

namespace plat {
namespace {
FonteHora& fonteAtual()
{
    // A function-local static, built on first use, so any call to the clock can reach it safely at
    // startup.
    static FonteHora f;
    return f;
}
} // namespace

QDateTime Agora()
{
    return fonteAtual() ? fonteAtual()() : QDateTime::currentDateTime();
}

QDate Hoje()
{
    return Agora().date();
}

FonteHora DefineRelogio(FonteHora fonte)
{
    // The previous source goes back to the caller so it can be restored after a test.
    FonteHora anterior = std::move(fonteAtual());
    fonteAtual() = std::move(fonte);
    return anterior;
}

} // namespace plat
