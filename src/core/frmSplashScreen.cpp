/*
 * Shows a fixed 560×300 frameless start-up window that stays on top and paints the program's
 * opening picture over its whole area. A click closes it, and WA_DeleteOnClose also deletes it on
 * close. Form_Load centres it on its screen.
 */
#include "core/frmSplashScreen.h"

#include "core/ImagensPrograma.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace vut {

frmSplashScreen::frmSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(560, 300);
}

void frmSplashScreen::Form_Load()
{
    CentralizaFormTela(this);
}

void frmSplashScreen::CentralizaFormTela(QWidget* frmForm)
{
    // This uses the whole screen rather than its free area, e.g. on 1920×1080 the window goes to
    // (680, 390).
    QScreen* tela = frmForm->screen() ? frmForm->screen() : QGuiApplication::primaryScreen();
    // Without any screen the window keeps its position.
    if (!tela)
        return;
    const QRect area = tela->geometry();
    frmForm->move(area.x() + (area.width() - frmForm->width()) / 2, area.y() + (area.height() - frmForm->height()) / 2);
}

void frmSplashScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DesenhaAbertura(p, rect());
}

void frmSplashScreen::mousePressEvent(QMouseEvent*)
{
    close();
}

} // namespace vut
