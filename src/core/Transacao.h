#pragma once
// Begin, commit and roll back on the shared connection `cn`. A commit or begin that fails is
// a database error like any other (BDTrataErro: message and end of the program), never a
// save reported as done.
namespace vut {

void IniciaTransacao();
void ConfirmaTransacao();
// Nothing to report: a connection without an open transaction simply has nothing to undo.
void DesfazTransacao();

} // namespace vut
