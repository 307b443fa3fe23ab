#pragma once
#include <QIcon>
#include <QPixmap>

class QPainter;
class QRect;

namespace vut {

// The program's icon (a declaration form with a check mark), drawn at any size.
QPixmap IconePrograma(int lado);
// The commands of the main window that carry a picture on the toolbar or in the menu.
enum class Comando { NovaMensal, NovaIndividual, Abrir, Salvar, Eliminar, Fechar, Copiar, Sair, Sobre };

// A command's picture: the desktop theme's where the theme has one, the program's own
// otherwise. The two new declarations share the theme's new sheet and differ by a mark of
// their kind (a calendar page for the monthly, a single sheet's "1" for the individual).
QIcon IconeComando(Comando comando);

// The splash window's face.
void DesenhaAbertura(QPainter& p, const QRect& area);

} // namespace vut
