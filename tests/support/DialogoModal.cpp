#include "DialogoModal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace teste {
namespace {

// Watches for the next modal dialog being shown, then lets it go.
class Vigia : public QObject {
public:
    explicit Vigia(std::function<void(QWidget*)> acao) : m_acao(std::move(acao)) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* dialogo = qobject_cast<QDialog*>(o);
        if (e->type() != QEvent::Show || !dialogo || !dialogo->isModal())
            return false;
        qApp->removeEventFilter(this);
        QPointer<QDialog> alvo(dialogo);
        auto acao = std::move(m_acao);
        // Twice through the event loop: the dialog queues its activation step when it shows.
        QMetaObject::invokeMethod(
            qApp,
            [alvo, acao] {
                QMetaObject::invokeMethod(
                    qApp,
                    [alvo, acao] {
                        if (alvo && alvo->isVisible())
                            acao(alvo);
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        deleteLater();
        return false;
    }

private:
    std::function<void(QWidget*)> m_acao;
};

QPointer<Vigia>& vigiaAtual()
{
    static QPointer<Vigia> v;
    return v;
}

} // namespace

void QuandoModalAbrir(std::function<void(QWidget*)> acao)
{
    if (vigiaAtual())
        delete vigiaAtual().data();
    vigiaAtual() = new Vigia(std::move(acao));
}

} // namespace teste
