#pragma once
#include "platform/BotaoComando.h"

#include <QDialog>

class QFrame;
class QLabel;

namespace vut {

// "Sobre": the program's name, version and purpose, and a way to the system information.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void cmdOk_Click();
    void cmdSysInfo_Click();
    // Starts a system-information program of this machine, or says there is none.
    void StartSysInfo();

private:
    void Form_Load();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QFrame* Frame1 = nullptr;
    plat::BotaoComando* cmdOk = nullptr;
    plat::BotaoComando* cmdSysInfo = nullptr;
};

} // namespace vut
