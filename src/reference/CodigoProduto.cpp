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

QList<IntervaloCodigos> IntervalosDoProduto(QStringView codigo)
{
    const QString chave = ChaveProduto(codigo);
    if (chave.isEmpty())
        return {};
    // Each spelling is blanks, the key with any of its letters in either case, blanks. Those
    // with blanks before all begin with one. The others begin with one of the key's spellings:
    // the whole key, followed by nothing or by blanks, where it has up to four letters (16
    // spellings); else its beginning up to the fourth letter, followed by anything.
    constexpr int LETRAS = 4;
    qsizetype fim = chave.size();
    QList<qsizetype> letras;
    for (qsizetype i = 0; i < chave.size(); ++i) {
        const QChar c = chave.at(i);
        if (c >= u'A' && c <= u'Z') {
            if (letras.size() == LETRAS) {
                fim = letras.constLast() + 1;
                break;
            }
            letras.append(i);
        }
    }
    const bool inteira = fim == chave.size();
    QList<IntervaloCodigos> r = {{QStringLiteral(" "), QStringLiteral("!")}};
    for (int caixas = 0; caixas < (1 << letras.size()); ++caixas) {
        QString de = chave.left(fim);
        for (qsizetype k = 0; k < letras.size(); ++k)
            if (caixas & (1 << k))
                de[letras.at(k)] = QChar(de.at(letras.at(k)).unicode() + (u'a' - u'A'));
        QString ate = de;
        if (inteira)
            ate.append(u'!'); // the key alone or followed by blanks: below the character after the blank
        else
            ate.back() = QChar(ate.back().unicode() + 1); // the fourth letter's next character
        r.append({de, ate});
    }
    return r;
}

} // namespace vut
