#pragma once
#include <QWidget>

namespace vut {

// The start-up picture, on top of every window while the program starts.
class frmSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmSplashScreen(QWidget* parent = nullptr);
    void Form_Load();
    static void CentralizaFormTela(QWidget* frmForm);

protected:
    void paintEvent(QPaintEvent* evento) override;
    // Form_Click: only reached when the wait that shows the window was cut short.
    void mousePressEvent(QMouseEvent* evento) override;
};

} // namespace vut
