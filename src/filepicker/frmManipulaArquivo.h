#pragma once
#include "core/JanelaTrabalho.h"

namespace vut {

// The file-picking window (working window code 3). Its opener sets the operation as the
// window's caption (setWindowTitle) and in status-bar panel 1. For now it carries the
// load and unload steps only; choosing and handling files comes with the window itself.
class frmManipulaArquivo : public JanelaTrabalho {
    Q_OBJECT
public:
    explicit frmManipulaArquivo(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Unload() override;
};

} // namespace vut
