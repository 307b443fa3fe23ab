#pragma once
// Stand-ins for the desktop's calculator and system-information programs: the first program
// of a short fixed list that exists on this machine, started by its absolute path without a
// shell and without waiting for it.
#include <QStringList>
#include <functional>

namespace plat {

enum class Programa { Calculadora, InformacoesSistema };

// The candidates of a program, by absolute path, in order of preference.
QStringList CandidatosPrograma(Programa programa);

// Starts the first candidate that exists; false when none exists or it could not start.
bool IniciaPrograma(Programa programa);

// Test seams. The starter receives the path to start (the real one is QProcess::startDetached);
// an empty starter restores it. DefineCandidatos replaces a list; an empty list restores it.
using Iniciador = std::function<bool(const QString& caminho)>;
Iniciador DefineIniciador(Iniciador iniciador);
void DefineCandidatos(Programa programa, const QStringList& caminhos);

} // namespace plat
