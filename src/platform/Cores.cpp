/*
 * Computes contrast ratios from relative luminance and moves disabled text colours just far enough
 * to read against every background the palette gives them. PaletaLegivel works on a copy of the
 * palette and judges three text roles against five backgrounds taken from the unchanged base. It
 * relies on Contraste, which is built on Luminancia, and searches with Mistura's linear blend.
 */
#include "platform/Cores.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// Each sRGB channel is linearised and then weighted, giving 0 for black and 1 for white.
double Luminancia(const QColor& c)
{
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * canal(rgb.redF()) + 0.7152 * canal(rgb.greenF()) + 0.0722 * canal(rgb.blueF());
}

// Blends the RGB channels in a straight line: t=0 gives de and t=1 gives para; the alpha comes out
// opaque.
QColor Mistura(const QColor& de, const QColor& para, double t)
{
    const QColor a = de.toRgb();
    const QColor b = para.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

constexpr double CONTRASTE_MINIMO = 4.5;
constexpr double MARGEM = 0.3; // rounding of the colour channels never takes it below the minimum

} // namespace

double Contraste(const QColor& a, const QColor& b)
{
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    // The lighter luminance always goes on top, so the ratio runs from 1 (equal colours) to 21
    // (black on white: 1.05 / 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette PaletaLegivel(const QPalette& base)
{
    QPalette p = base;
    // The backgrounds come from base, not p, so editing an earlier role never changes what later
    // roles are judged against.
    const QColor fundos[] = {base.color(QPalette::Active, QPalette::Window), base.color(QPalette::Active, QPalette::Button),
                             base.color(QPalette::Disabled, QPalette::Window), base.color(QPalette::Disabled, QPalette::Button),
                             base.color(QPalette::Disabled, QPalette::Base)};
    const auto legivel = [&](const QColor& c) {
        return std::all_of(std::begin(fundos), std::end(fundos),
                           [&](const QColor& f) { return Contraste(c, f) >= CONTRASTE_MINIMO + MARGEM; });
    };
    for (const QPalette::ColorRole papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        const QColor desabilitada = base.color(QPalette::Disabled, papel);
        const QColor habilitada = base.color(QPalette::Active, papel);
        if (legivel(desabilitada))
            continue;
        // The least step toward the enabled colour that reads, so the disabled state still shows.
        QColor cor = habilitada;
        // Twenty steps of 0.05 each, so step 5 moves a quarter of the way. If no step reads, the
        // enabled colour itself is kept, unchecked.
        for (int passo = 1; passo <= 20; ++passo) {
            const QColor candidata = Mistura(desabilitada, habilitada, passo / 20.0);
            if (legivel(candidata)) {
                cor = candidata;
                break;
            }
        }
        p.setColor(QPalette::Disabled, papel, cor);
    }
    return p;
}

} // namespace plat
