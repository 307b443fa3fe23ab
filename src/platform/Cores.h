#pragma once
// Colours of the controls: a disabled caption or value is read all the time (descriptions,
// units, totals the program fills in), so it stays readable; its grey face and lighter text
// still tell it apart from an enabled control.
#include <QColor>
#include <QPalette>

namespace plat {

// Contrast ratio between two colours as the accessibility guidelines define it (1 to 21).
double Contraste(const QColor& a, const QColor& b);

// `base` with its disabled texts (captions, values, buttons) darkened toward the enabled
// text just enough to reach a contrast of 4.5:1 (plus a margin) against the window, the button
// face (a disabled box's background) and the base.
QPalette PaletaLegivel(const QPalette& base);

} // namespace plat
