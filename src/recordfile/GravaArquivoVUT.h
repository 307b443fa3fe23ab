#pragma once
// Writing a stored declaration to its record file, as a backup or for transmission.
#include "recordfile/ContextoGravacao.h"

#include <QString>

namespace vut {

// Writes the declaration `id` to the folder vDiretorioGravacao under its identifier without "/",
// replacing a file of that name only once the new one is whole. A backup when status-bar panel 1
// reads "Gravar Backup", a transmission file otherwise; tells the user how it went. An empty
// identifier does nothing.
void GravaArquivoVUT(const QString& id);

// The walks: create the file, write records 00 to 03 and the items, and report a failure
// themselves (setting vErroGravacao), leaving no file behind.
void GeraArquivoVUTMensal(ContextoGravacao& c);
void GeraArquivoVUTIndividual(ContextoGravacao& c);

// Tables the slots of records 02 and 03 from the declaration's tax difference values.
void CarregaValoresMandado(ContextoGravacao& c);
void CarregaValoresRetificacao(ContextoGravacao& c);

// The destination code ("1" to "4") of an invoice going to `uf` with the ALC/AO flag `saidaAlcAo`.
QString CodigoDestino(const QString& uf, const QString& saidaAlcAo);

} // namespace vut
