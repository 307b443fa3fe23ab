#pragma once
// The destination state of an invoice: a list of the state codes and a display box beside it
// with the chosen state's name, read from UNIDADE_FEDERATIVA on every choice.
#include "database/Conexao.h"

#include <QString>

namespace plat { class CampoTexto; class Lista; }

namespace vut {

// The name of the state `codigo` (compared as given); false when the table has no such row.
bool LeNomeUF(ConexaoRef& conexao, const QString& codigo, QString& nome);

namespace ConsultaUF {
// The chosen entry's name into `nome` through the shared connection; nothing when no entry is
// chosen, and a code without a row leaves the name as it was.
void Click(plat::Lista* lista, plat::CampoTexto* nome);
void Aplica(plat::Lista* lista, plat::CampoTexto* nome);
} // namespace ConsultaUF

} // namespace vut
