/*
 * Keeps one Elemento per control-array index in an ordered map, each tagged with the rule it was
 * bound with and holding its own copy of that rule's parameters, with the array's loading flag
 * written into that copy. The binding methods set up the field's format, rule or mask once and
 * store the element. The event handlers look the index up and pass the field and the stored
 * parameters to the matching rule's function. An index that was never bound is skipped by GotFocus
 * and KeyPress and passes LostFocus and RecusaZero.
 */
#include "declaration/MatrizValores.h"

#include "fieldrules/CampoAliquota.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"

namespace vut {

MatrizValores::MatrizValores(std::function<bool()> carregando)
    : m_carregando(std::move(carregando))
{
}

void MatrizValores::decimal(int indice, plat::CampoMascarado* campo, const ParametrosDecimal& p)
{
    Elemento e;
    e.regra = Regra::Decimal;
    e.campo = campo;
    e.decimal = p;
    // Only the stored copy carries the array's flag; Formata and DefineRegra below receive `p`
    // exactly as the caller passed it.
    e.decimal.carregando = m_carregando;
    CampoDecimal::Formata(campo, p);
    CampoDecimal::DefineRegra(campo, p);
    // QMap::insert overwrites an existing key, so binding the same index again replaces its
    // element.
    m_elementos.insert(indice, e);
}

void MatrizValores::aliquota(int indice, plat::CampoMascarado* campo, QWidget* justificativa)
{
    // A binding that sets only the justification box; every other switch keeps Ligacao's defaults.
    CampoAliquota::Ligacao l;
    l.justificativa = justificativa;
    aliquota(indice, campo, l);
}

void MatrizValores::aliquota(int indice, plat::CampoMascarado* campo, const CampoAliquota::Ligacao& l)
{
    Elemento e;
    e.regra = Regra::Aliquota;
    e.campo = campo;
    e.aliquota = l;
    e.aliquota.carregando = m_carregando;
    CampoAliquota::Formata(campo);
    CampoAliquota::DefineRegra(campo, l);
    m_elementos.insert(indice, e);
}

void MatrizValores::ncm(int indice, plat::CampoMascarado* campo, const ParametrosNCM& p)
{
    Elemento e;
    e.regra = Regra::NCM;
    e.campo = campo;
    e.ncm = p;
    e.ncm.carregando = m_carregando;
    // NCM gets only a mask; unlike the decimal and rate bindings, no rule is registered on the
    // field itself.
    campo->defineMascara(QString::fromLatin1(CampoNCM::MASCARA));
    m_elementos.insert(indice, e);
}

// Regra keeps its Outro default, so KeyPress filters this element like an NCM one, and Change and
// LostFocus do nothing for it.
void MatrizValores::outro(int indice, plat::CampoTexto* campo)
{
    Elemento e;
    e.campo = campo;
    m_elementos.insert(indice, e);
}

void MatrizValores::GotFocus(int indice)
{
    if (const auto it = m_elementos.constFind(indice); it != m_elementos.cend())
        SelecionaTudo(it->campo);
}

void MatrizValores::KeyPress(int indice, int& codigo)
{
    const auto it = m_elementos.constFind(indice);
    if (it == m_elementos.cend())
        return;
    // The NCM and other elements clear codigo to 0 for a blank, point, minus or plus; the decimal
    // and rate rules receive the same reference to judge the key themselves.
    switch (it->regra) {
    case Regra::Decimal:
        CampoDecimal::KeyPress(it->campo, it->decimal, codigo);
        break;
    case Regra::Aliquota:
        CampoAliquota::KeyPress(it->campo, codigo, it->aliquota);
        break;
    case Regra::NCM:
    case Regra::Outro:
        if (codigo == ' ' || codigo == '.' || codigo == '-' || codigo == '+')
            codigo = 0;
        break;
    }
}

bool MatrizValores::Change(int indice)
{
    const auto it = m_elementos.constFind(indice);
    // The loading test comes first, so even an unbound index answers false while the window loads,
    // and a decimal element runs no change step then.
    if (carregando()) {
        // What the rate and NCM rules derive from a loaded text (the justification box open or
        // closed, the description and unit) they derive quietly while the window loads.
        if (it != m_elementos.cend() && it->regra == Regra::Aliquota)
            CampoAliquota::Change(it->campo, it->aliquota);
        else if (it != m_elementos.cend() && it->regra == Regra::NCM)
            CampoNCM::Change(static_cast<plat::CampoMascarado*>(it->campo), it->ncm);
        return false;
    }
    // Outside loading an unbound index still answers true, so the page's own change steps run for
    // it.
    if (it == m_elementos.cend())
        return true;
    if (it->regra == Regra::Decimal)
        CampoDecimal::Change(it->campo, it->decimal);
    else if (it->regra == Regra::Aliquota)
        CampoAliquota::Change(it->campo, it->aliquota);
    else if (it->regra == Regra::NCM)
        CampoNCM::Change(static_cast<plat::CampoMascarado*>(it->campo), it->ncm);
    return true;
}

SaidaDecimal MatrizValores::LostFocus(int indice)
{
    const auto it = m_elementos.constFind(indice);
    if (it == m_elementos.cend())
        return SaidaDecimal::Aceita;
    if (it->regra == Regra::Decimal)
        return CampoDecimal::Sai(it->campo, it->decimal);
    // CampoAliquota::LostFocus answers a bool, which is mapped onto the decimal rule's result type
    // here.
    if (it->regra == Regra::Aliquota)
        return CampoAliquota::LostFocus(it->campo, it->aliquota) ? SaidaDecimal::Aceita : SaidaDecimal::Formato;
    return SaidaDecimal::Aceita;
}

bool MatrizValores::RecusaZero(int indice) const
{
    const auto it = m_elementos.constFind(indice);
    // False for an unbound index or any non-decimal element, so a caller can ask this of every
    // element in turn.
    return it != m_elementos.cend() && it->regra == Regra::Decimal && CampoDecimal::RecusaZero(it->campo, it->decimal);
}

} // namespace vut
