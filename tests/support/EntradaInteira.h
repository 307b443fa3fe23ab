#pragma once
// What a row load leaves on a page: every text field with its text and every list with its
// chosen entry, each with whether it is open. A row loaded while a declaration opens and the
// same row clicked afterwards must leave the same picture, the lists the window fills only
// after its grids included.
#include "platform/Abas.h" // the pages a test takes the picture of
#include "platform/CampoTexto.h"
#include "platform/Lista.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace teste {

inline QStringList EstadoDaEntrada(const QWidget* pagina)
{
    QStringList r;
    const auto nome = [](const QWidget* w) {
        const QVariant i = w->property("Index");
        return i.isValid() ? w->objectName() + QLatin1Char('(') + i.toString() + QLatin1Char(')') : w->objectName();
    };
    const auto aberto = [](const QWidget* w) { return w->isEnabled() ? QStringLiteral("") : QStringLiteral(" [fechado]"); };
    for (const QLineEdit* c : pagina->findChildren<QLineEdit*>()) {
        if (qobject_cast<const QComboBox*>(c->parentWidget()))
            continue; // a list's own edit
        const auto* campo = qobject_cast<const plat::CampoTexto*>(c);
        r << nome(c) + QLatin1Char('=') + (campo ? campo->texto() : c->text()) + aberto(c);
    }
    for (const plat::Lista* l : pagina->findChildren<plat::Lista*>())
        r << nome(l) + QStringLiteral("=[") + l->texto() + QLatin1Char(']') + aberto(l);
    return r;
}

} // namespace teste
