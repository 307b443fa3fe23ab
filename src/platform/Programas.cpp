/*
 * Starts a helper program from a list of candidate paths: the replacement list when
 * DefineCandidatos set one, otherwise the fixed list. The first candidate that is an absolute,
 * executable regular file gets started. The replacement lists and the starter are function-local
 * statics, so a test's replacement holds for every later call until it is restored.
 */
#include "platform/Programas.h"

#include <QFileInfo>
#include <QProcess>

namespace plat {
namespace {

const QStringList calculadoras = {
    QStringLiteral("/usr/bin/gnome-calculator"), QStringLiteral("/usr/bin/kcalc"),
    QStringLiteral("/usr/bin/mate-calc"),        QStringLiteral("/usr/bin/galculator"),
    QStringLiteral("/usr/bin/qalculate-gtk"),    QStringLiteral("/usr/bin/xcalc"),
};
const QStringList informacoes = {
    QStringLiteral("/usr/bin/hardinfo"),
    QStringLiteral("/usr/bin/kinfocenter"),
    QStringLiteral("/usr/bin/gnome-system-monitor"),
};

// Any value other than Calculadora gets the information list.
QStringList& substitutos(Programa programa)
{
    static QStringList calc, info;
    return programa == Programa::Calculadora ? calc : info;
}

Iniciador& iniciador()
{
    static Iniciador i;
    return i;
}

} // namespace

QStringList CandidatosPrograma(Programa programa)
{
    const QStringList& s = substitutos(programa);
    if (!s.isEmpty())
        return s;
    return programa == Programa::Calculadora ? calculadoras : informacoes;
}

bool IniciaPrograma(Programa programa)
{
    for (const QString& caminho : CandidatosPrograma(programa)) {
        const QFileInfo arquivo(caminho);
        // Unusable paths are skipped. Only the first usable one is started; if it fails to start,
        // no later candidate is tried.
        if (!arquivo.isAbsolute() || !arquivo.isFile() || !arquivo.isExecutable())
            continue;
        if (iniciador())
            return iniciador()(caminho);
        return QProcess::startDetached(caminho, {});
    }
    return false;
}

Iniciador DefineIniciador(Iniciador novo)
{
    // Taken before assigning, so the caller gets the old starter back; an empty `novo` makes
    // IniciaPrograma fall back to QProcess.
    Iniciador anterior = std::move(iniciador());
    iniciador() = std::move(novo);
    return anterior;
}

void DefineCandidatos(Programa programa, const QStringList& caminhos)
{
    substitutos(programa) = caminhos;
}

} // namespace plat
