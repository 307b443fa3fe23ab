#pragma once
// Import of the reference tables (currencies, NCM, products, states, units of measure) from
// their fixed-width files. The kind of each record decides the table, not the menu entry.
#include <QString>
#include <functional>

namespace vut {

// What the import does to the window that runs it: the window has shown its progress label
// and bar at 0 and set the hourglass before the call. Any member may be left empty.
struct AndamentoImportacao {
    std::function<void(int)> avanca;        // adds to the progress bar's value
    std::function<void()> escondeAndamento; // hides the progress label and bar
    std::function<void()> restauraPonteiro; // back to the normal mouse pointer
    std::function<void()> mostraAmpulheta{}; // the hourglass again, for work that follows a question
};

// Imports the file `nomeArquivo` of the folder `pasta`, all of it or nothing: any stop, a file
// that cannot be read to its end among them, leaves the tables exactly as they were. Every
// outcome is told to the user by its own message.
void ImportaTabelas(const QString& pasta, const QString& nomeArquivo, const AndamentoImportacao& andamento = {});

// Why a file import refuses to run while a window holds a transaction open on the shared connection.
inline const QString MENSAGEM_TRANSACAO_PENDENTE =
    QStringLiteral("Importação não realizada: há alterações pendentes em outra janela.");

// What a file operation tells when the system refuses to open, read or write its file: the
// system's reason on the line after the program's own (the message box shows the CR as a line
// break). Shown with the critical icon.
inline QString MensagemFalhaArquivo(const QString& descricao)
{
    return QStringLiteral("Ocorreu um erro na aplicação!\r") + descricao;
}

// Header of every file the system writes or reads; the tenth character sets apart the
// declaration record files ("1" to "3").
inline const QString CABECALHO_ARQUIVO = QStringLiteral("00VUT/KOR");

} // namespace vut
