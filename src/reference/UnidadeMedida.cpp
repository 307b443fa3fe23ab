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

bool MesmaUnidade(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    for (;;) {
        while (i < a.size() && branco(a.at(i)))
            ++i;
        while (j < b.size() && branco(b.at(j)))
            ++j;
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a.at(i) != b.at(j))
            return false;
        ++i;
        ++j;
    }
}

} // namespace vut
