#pragma once
#include "database/Conexao.h"

#include <QString>

namespace vut {

// Draws the identifier of a declaration saved for the first time ("00001/yy"): the count
// starts again at 1 with the first declaration of a new year (the clock's year). An identifier
// a declaration already holds is passed over for the next free one, and the numerator keeps
// the one given. Every drawing below does the same.
QString NumeraPrimeiraGravacao(ConexaoRef& conexao);

// The identifier NumeraPrimeiraGravacao would draw now, without drawing it: a copy shows it
// before it runs, and then numbers itself through NumeraPrimeiraGravacao.
QString ProximoIdVUT(ConexaoRef& conexao);

// Draws the identifier of a declaration read from a record file as new: the count goes on
// whatever the year (the stored year is never read), the two digits after the slash are the
// clock's year; the numerator's row is created at 1 when there is none.
QString GeraIdVUTImportada(ConexaoRef& conexao);

// "nnnnn/yy": five digits at least (a larger count keeps all its digits), two-digit year.
QString FormataIdVUT(qint64 numero, int ano2);

} // namespace vut
