#pragma once
#include <QWidget>

class QMdiSubWindow;

namespace vut {

// A working window of the main window: the declaration assistant, the two declaration
// windows and the file-picking window. It lives in a QMdiSubWindow of frmVUTKOR::mdiArea()
// and is opened only through AbreFormulario, which runs Form_Load once the window sits in
// the main window (before it is shown).
//
// Closing, by whatever way (the core's FechaFormularioAtual, the frame's close box, the
// program's exit), runs Form_QueryUnload; when that agrees, Form_Unload runs once and the
// window goes away. A window that refuses stays exactly as it was.
class JanelaTrabalho : public QWidget {
    Q_OBJECT
public:
    explicit JanelaTrabalho(QWidget* parent = nullptr);

    virtual void Form_Load() {}
    // False keeps the window open (the user cancelled, or data are invalid).
    virtual bool Form_QueryUnload() { return true; }
    // Restores menus and the current-window code; runs once, after the window agreed to close.
    virtual void Form_Unload() {}

    // Closes the window through its closing steps; false when it refused.
    bool Descarrega();
    bool descarregada() const { return m_descarregada; }
    // The frame around the window in the main window, or null outside it.
    QMdiSubWindow* subJanela() const;

    // The program's exit asks every window before closing any: ConsultaFechamento runs the
    // question and remembers a yes, so the close that follows does not ask again;
    // EsqueceConsulta forgets it when another window refused.
    bool ConsultaFechamento();
    void EsqueceConsulta() { m_consultada = false; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    bool m_descarregada = false;
    bool m_consultada = false;
};

} // namespace vut
