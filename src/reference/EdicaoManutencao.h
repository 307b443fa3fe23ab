#pragma once
// The editing the product and unit-of-measure dialogs share: a grid of codes and names whose
// every way of reaching a row (a click, the focus, Enter, the mouse released, a row change)
// loads that row into the two entry fields while the grid has the focus, Esc in the grid
// closing the dialog; and include, alter and delete with their checks and messages, inside the
// dialog's maintenance transaction. Each dialog keeps its handlers, which call these steps.
#include "database/Conexao.h"

#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QPushButton;
namespace plat {
class CampoTexto;
class Grade;
} // namespace plat

namespace vut {

struct DefinicaoEdicao {
    plat::Grade* grade = nullptr;
    int colunaCodigo = 1; // the name stands in the next column
    plat::CampoTexto* codigo = nullptr;
    plat::CampoTexto* descricao = nullptr;
    QPushButton* alterar = nullptr;
    QPushButton* excluir = nullptr;
    QString codigoVazio, descricaoVazia, codigoRepetido; // the messages
    // The duplicate query: the code without blanks, and the stored key of the row altered
    // (none for an include).
    std::function<Sql(const QString& codigo, const std::optional<QString>& exceto)> verifica;
    std::function<Sql(const QString& codigo, const QString& nome)> inclui;
    std::function<Sql(const QString& codigo, const QString& nome, const QString& anterior)> altera;
    std::function<Sql(const QString& codigo)> exclui;
    std::function<void()> carregaGrade;
    std::function<void()> limpaCampos;
};

class EdicaoManutencao {
public:
    // `chave` and `focoNaGrade` are the dialog's own public variables (the key of alter and
    // delete, and vControleFocoGrid).
    EdicaoManutencao(QDialog& dialogo, QString& chave, bool& focoNaGrade);
    void define(DefinicaoEdicao d) { m_d = std::move(d); }

    // True while the dialog empties its grid: that is no row change to act on.
    bool& esvaziando() { return m_esvaziando; }
    // The grid row the entry refers to: the current one, never the title row.
    int linhaAtual() const;
    void CarregaLinha();

    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void MouseUp();
    void RowColChange();

    void Incluir();
    void Alterar();
    void Excluir();

private:
    void falha(const QString& mensagem, plat::CampoTexto* campo);
    // True when a stored code other than the altered row's takes `codigo`: the message shown.
    bool codigoRepetido(const QString& codigo, const std::optional<QString>& exceto);

    QDialog& m_dialogo;
    QString& m_chave;
    bool& m_focoNaGrade;
    bool m_esvaziando = false;
    // A row is loaded: its key may be "" (a stored empty code), so the key alone cannot tell.
    bool m_linhaCarregada = false;
    DefinicaoEdicao m_d;
};

} // namespace vut
