#pragma once
// Restore of a backup or import of a declaration file: the record file `nomeArquivo` of the
// folder `pasta` stored as one declaration, all of it or nothing.
#include "recordfile/ContextoRestauracao.h"
#include "reference/ImportaTabela.h"

#include <QString>

namespace vut {

void RestauraArquivoVUT(const QString& pasta, const QString& nomeArquivo, const AndamentoImportacao& andamento = {});

// The value records (tax difference values under a court order and of a rectification).
bool ImportaRegistro02(ContextoRestauracao& ctx);
bool ImportaRegistro03(ContextoRestauracao& ctx);

// The item readers, by record type and declaration type.
bool ImportaRegistro11Individual(ContextoRestauracao& ctx);
bool ImportaRegistro12Individual(ContextoRestauracao& ctx);
bool ImportaRegistro13Individual(ContextoRestauracao& ctx);
bool ImportaRegistro14Individual(ContextoRestauracao& ctx);
bool ImportaRegistro21Individual(ContextoRestauracao& ctx);
bool ImportaRegistro41Individual(ContextoRestauracao& ctx);
bool ImportaRegistro31Individual(ContextoRestauracao& ctx);
bool ImportaRegistro32Individual(ContextoRestauracao& ctx);
bool ImportaRegistro33Individual(ContextoRestauracao& ctx);
bool ImportaRegistro34Individual(ContextoRestauracao& ctx);
bool ImportaRegistro35Individual(ContextoRestauracao& ctx);
bool ImportaRegistro36Individual(ContextoRestauracao& ctx);
bool ImportaRegistro11Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro12Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro13Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro14Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro21Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro41Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro31Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro32Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro33Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro34Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro35Mensal(ContextoRestauracao& ctx);
bool ImportaRegistro36Mensal(ContextoRestauracao& ctx);

} // namespace vut
