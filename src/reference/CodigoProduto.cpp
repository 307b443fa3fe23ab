#include "reference/CodigoProduto.h"

#include "platform/Texto1252.h"

#include <QByteArray>

#include <algorithm>

namespace vut {
namespace {

// A character the writer writes as its own byte and the reader gives back as it was, whatever
// stands beside it: nearly every code holds these alone.
bool vaiComoEsta(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF);
}

QStringView semBrancosEmVolta(QStringView texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) == u' ')
        --fim;
    return texto.sliced(inicio, fim - inicio);
}

} // namespace

QString CodigoComoNoArquivo(QStringView codigo)
{
    QString r;
    if (std::all_of(codigo.begin(), codigo.end(), vaiComoEsta)) {
        r = semBrancosEmVolta(codigo).toString();
    } else {
        // The writer's own encoding of a field, read back as the reader decodes a line.
        QByteArray bytes;
        plat::AcrescentaCampoWindows1252(bytes, codigo);
        r = semBrancosEmVolta(plat::DecodificaWindows1252(bytes)).toString();
    }
    // Never null, so an empty code binds as empty text.
    return r.isNull() ? QStringLiteral("") : r;
}

QString ChaveProduto(QStringView codigo)
{
    QString chave = CodigoComoNoArquivo(codigo);
    for (QChar& c : chave)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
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
