#pragma once
#include <QPixmap>

class QPainter;
class QRect;

namespace vut {

// The program's icon (a declaration form with a check mark), drawn at any size.
QPixmap IconePrograma(int lado);
// The splash window's face.
void DesenhaAbertura(QPainter& p, const QRect& area);

} // namespace vut
