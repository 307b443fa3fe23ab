#include "core/FuncoesJanela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vut {

void CentralizaFormulario(QWidget* frmPai, QWidget* frm)
{
    if (!frmPai || !frm)
        return;
    // A working window is moved by its frame in the main window's area.
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(frm);
    if (!sub)
        sub = qobject_cast<QMdiSubWindow*>(frm->parentWidget());
    if (sub && sub->mdiArea()) {
        const QSize area = sub->mdiArea()->viewport()->size();
        sub->move((area.width() - sub->width()) / 2, (area.height() - sub->height()) / 2);
        return;
    }
    // A dialog: across by the main window's outer width, down by its client height,
    // counted from the main window's own corner so the dialog follows it across the screen.
    const QRect fora = frmPai->frameGeometry();
    int alturaCliente = frmPai->height();
    if (auto* principal = qobject_cast<QMainWindow*>(frmPai); principal && principal->centralWidget())
        alturaCliente = principal->centralWidget()->height();
    frm->move(fora.x() + (fora.width() - frm->width()) / 2, fora.y() + (alturaCliente - frm->height()) / 2);
}

void HabilitaControle(QWidget* ctl, bool blnHabilita)
{
    if (!ctl)
        return;
    ctl->setEnabled(blnHabilita);
    const QPalette sistema = QApplication::palette();
    const QColor fundo =
        blnHabilita ? sistema.color(QPalette::Active, QPalette::Base) : sistema.color(QPalette::Active, QPalette::Button);
    QPalette p = ctl->palette();
    // Every colour group, so the disabled field shows the face colour and not the style's own.
    p.setColor(QPalette::Base, fundo);
    // The text of a disabled field stays dark on that face: a description shown there must
    // be read, not guessed at in pale grey.
    p.setColor(QPalette::Disabled, QPalette::Text, sistema.color(QPalette::Active, QPalette::Text));
    ctl->setPalette(p);
    if (auto* combo = qobject_cast<QComboBox*>(ctl); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(p);
}

void LimpaControle(QWidget* ctl)
{
    if (auto* l = qobject_cast<QLineEdit*>(ctl))
        l->clear();
    else if (auto* c = qobject_cast<QComboBox*>(ctl))
        c->isEditable() ? c->setEditText(QString()) : c->setCurrentIndex(-1);
    else if (auto* t = qobject_cast<QTextEdit*>(ctl))
        t->clear();
    else if (auto* pt = qobject_cast<QPlainTextEdit*>(ctl))
        pt->clear();
    else if (auto* lb = qobject_cast<QLabel*>(ctl))
        lb->clear();
    else if (auto* b = qobject_cast<QAbstractButton*>(ctl))
        b->setText(QString());
}

} // namespace vut
