#include "platform/Abas.h"

namespace plat {

Abas::Abas(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int nova) {
        const int anterior = m_atual;
        m_atual = nova;
        // The first page added is no change of page the handlers should hear of.
        if (anterior < 0 || nova < 0)
            return;
        emit Click(anterior);
    });
}

} // namespace plat
