#pragma once
// The ending of a declaration window whose stored declaration cannot be read (a row of it is
// missing): left open, the window would update rows that do not exist and typed data would
// seem saved while going nowhere.
#include <QString>

namespace vut {

class JanelaDeclaracao;

namespace msg {
inline const QString DECLARACAO_AUSENTE = QStringLiteral(
    "A VUT %1 não foi encontrada no banco de dados. A janela será fechada.");
} // namespace msg

// Tells the user, then closes `janela` with its transaction rolled back and no question.
void EncerraDeclaracaoAusente(JanelaDeclaracao& janela, const QString& idMicro);

} // namespace vut
