#pragma once
// What the lookup and maintenance dialogs share: their life as modal dialogs (every way of
// closing passes the closing question, the unload step runs once), the activation step after
// the dialog is on screen, and the design's twip positions.
#include <QDialog>

class QPushButton;
namespace plat { class BotaoComando; }
namespace plat { class Grade; }

namespace vut {

class DialogoReferencia : public QDialog {
    Q_OBJECT
public:
    explicit DialogoReferencia(QWidget* parent = nullptr);

    // Every closing ("Cancela"/"Fechar", Esc, the close box, OK) comes here: Form_QueryUnload
    // may keep the dialog open; otherwise Form_Unload runs once and the dialog closes.
    void done(int r) override;
    bool descarregado() const { return m_descarregado; }

    // Once, after the dialog is first shown.
    virtual void Form_Activate() {}
    // False keeps the dialog open.
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}

protected:
    void showEvent(QShowEvent* e) override;
    // Enter outside a focused button clicks the default button when it is on screen and
    // enabled, and does nothing otherwise (Qt would promote the first button in its place).
    void keyPressEvent(QKeyEvent* e) override;
    void definePadrao(QPushButton* botao);

    template <class W>
    static W* cria(QWidget* pai, const char* nome)
    {
        auto* w = new W(pai);
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    }
    // The dialogs' command buttons: a press that a field's failed leave check refuses is no click.
    static plat::BotaoComando* botao(QWidget* pai, const char* nome, const QString& texto);
    // Width in twips of `texto` followed by `brancos` blanks, in the font of `w`: the grids'
    // columns are sized by their padded headings.
    static int larguraTexto(const QWidget* w, const QString& texto, int brancos = 0);

    static void ordemTabulacao(const QList<QWidget*>& ordem);
    // The filter area ("Selecione um código", field, "Aplicar") laid out from left to right so
    // the label is read whole in any font.
    static void ajustaFiltro(QWidget* moldura, QWidget* rotulo, QWidget* campo, QWidget* aplicar);
    // Title texts of a grid: the title cells without text stay blank, column `esquerda` is
    // left-aligned.
    static void titulosDaGrade(plat::Grade* grade, int esquerda);

    static int px(int twips);
    static void posiciona(QWidget* w, int esquerda, int topo, int largura, int altura);
    void defineAreaCliente(int largura, int altura);
    // Over the main window.
    void centraliza();

private:
    QPushButton* m_padrao = nullptr;
    bool m_ativado = false;
    bool m_descarregado = false;
    bool m_fechando = false;
};

} // namespace vut
