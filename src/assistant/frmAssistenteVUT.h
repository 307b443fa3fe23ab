#pragma once
#include "core/JanelaTrabalho.h"

#include <QString>

namespace vut {

enum enmFrmAssistenteVUT_FuncaoForm {
    enmAbrir = 0,
    enmEliminar = 1,
    enmCopiar = 2,
    enmGravarTransmissao = 3,
    enmGravarBackup = 4,
};

// The declaration assistant (working window code 1). For now it carries its modes,
// captions and the load and unload steps the main window relies on; the list of
// declarations and its actions come with the assistant itself.
class frmAssistenteVUT : public JanelaTrabalho {
    Q_OBJECT
public:
    explicit frmAssistenteVUT(QWidget* parent = nullptr);

    // Identifier of the declaration chosen in the assistant; the declaration windows read
    // it when they receive an opening mode. Kept outside any instance: setting it opens nothing.
    inline static QString idVutMicro;

    // Sets the caption by mode (any other value leaves it) and shows it in status-bar panel 1.
    void FuncaoForm(int modo);
    int modo() const { return m_modo; }

    void Form_Load() override;
    void Form_Unload() override;

private:
    int m_modo = enmAbrir;
};

} // namespace vut
