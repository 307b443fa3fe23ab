/*
 * Builds a unit name's key by dropping every plain and non-breaking space, then compares two names
 * by their keys; letter case still counts.
 */
#include "reference/UnidadeMedida.h"

namespace vut {

namespace {

bool branco(QChar c) { return c == u' ' || c == QChar(0x00A0); }

} // namespace

QString ChaveUnidade(QStringView nome)
{
    QString chave;
    chave.reserve(nome.size());
    for (const QChar c : nome)
        if (!branco(c))
            chave.append(c);
    return chave;
}

bool MesmaUnidade(QStringView a, QStringView b) { return ChaveUnidade(a) == ChaveUnidade(b); }

} // namespace vut
