/*
 * Checks a DSI entry in a fixed order and turns its fields into the texts its columns store. The
 * number checks are written here with DSI messages and a zero test on the digits. They are
 * followed by the shared stored-number check, the bem and quantity checks from their own rules,
 * and finally the DI pair checks, run without a currency-selection callback.
 */
#include "declaration/EntradaDSI.h"

#include "core/Decimal.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Inteiros.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"

#include <QGroupBox>

namespace vut {

namespace {

bool Falha(QWidget* campo, const char* mensagem, const QList<plat::Pagina>& paginas = {})
{
    // The message is decoded as UTF-8, so its accented literals keep their letters.
    FalhaCampo(campo, QString::fromUtf8(mensagem), paginas);
    return false;
}

// Never a null: the columns hold the empty text.
QString Texto(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

QString Guardado(const plat::CampoTexto* campo, int casas)
{
    const QString t = campo->texto();
    // Text made only of whitespace stores as empty; anything else goes through FormataDec with the
    // given number of decimals.
    return t.trimmed().isEmpty() ? QStringLiteral("") : FormataDec(t, casas);
}

} // namespace

bool ValidaDadosDSI(const CamposDSI& c)
{
    const FormasNumeroDI& f = c.formas;
    if (!f.posterior->isHidden()) {
        const QString numero = f.numero->digitos().trimmed();
        if (numero.isEmpty())
            return Falha(f.numero, "O campo número da DSI deve ser preenchido.");
        if (EhZeroInteiro(numero))
            return Falha(f.numero, "DSI não pode ser igual a zeros.");
        // The check digit is the field's own rule's business (RecusaNumeroGuardado below).
        if (numero.size() < CampoNumeroDI::DIGITOS)
            return Falha(f.numero, "DSI incorreta");
    } else if (f.ano->texto().isEmpty() || f.orgao->texto().isEmpty() || f.sequencial->texto().isEmpty()) {
        // The older parts are tested untrimmed, so a part made only of spaces counts as given.
        return Falha(f.ano, "Os campos ano, órgão e seqüencial devem ser preenchidos.");
    }
    // Runs for either form, after the presence checks, so it only ever judges a complete number.
    if (RecusaNumeroGuardado(f))
        return false;
    if (c.bem->texto().trimmed().isEmpty())
        return Falha(c.bem, "Este campo não pode ser nulo.", c.paginasBem);
    if (CampoInteiro::RecusaZero(c.bem, c.regraBem))
        return false;
    if (c.quantidade->texto().trimmed().isEmpty())
        return Falha(c.quantidade, "Este campo não pode ser nulo");
    // Without a callback the quantity's zero check is skipped.
    if (c.zeroQuantidade && c.zeroQuantidade())
        return false;
    // With no callback given, an unknown currency has the whole text of its box selected.
    return ConfereValoresDI(c.pares);
}

DSIGuardada DSIDosCampos(const CamposDSI& c)
{
    const FormasNumeroDI& f = c.formas;
    DSIGuardada d;
    d.numero = Texto(f.numero->digitos());
    // Both forms are stored as they stand; the form not chosen holds nothing, because switching
    // forms empties it.
    d.numeroAntigo = Texto(f.ano->texto() + f.orgao->texto() + f.sequencial->texto());
    d.bem = Texto(c.bem->texto());
    d.quantidade = Guardado(c.quantidade, 5);
    // Only a ticked box stores "S"; every other box value stores "N".
    d.suspensao = f.suspensao->value() == plat::MARCADO ? QStringLiteral("S") : QStringLiteral("N");
    for (size_t i = 0; i < 3; ++i) {
        d.moedas[i] = Texto(c.pares.moedas[i]->texto());
        d.valores[i] = Guardado(c.pares.valores[i], 7);
    }
    return d;
}

} // namespace vut
