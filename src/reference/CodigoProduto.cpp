#include "reference/CodigoProduto.h"

namespace vut {

QString ChaveProduto(QStringView codigo)
{
    qsizetype inicio = 0;
    qsizetype fim = codigo.size();
    while (inicio < fim && codigo.at(inicio) == u' ')
        ++inicio;
    while (fim > inicio && codigo.at(fim - 1) == u' ')
        --fim;
    QString chave;
    chave.reserve(fim - inicio);
    for (qsizetype i = inicio; i < fim; ++i) {
        const QChar c = codigo.at(i);
        chave.append(c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c);
    }
    return chave;
}

bool MesmoProduto(QStringView a, QStringView b) { return ChaveProduto(a) == ChaveProduto(b); }

} // namespace vut
