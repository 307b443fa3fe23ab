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
    e.decimal.carregando = m_carregando;
    CampoDecimal::Formata(campo, p);
    m_elementos.insert(indice, e);
}

void MatrizValores::aliquota(int indice, plat::CampoMascarado* campo, QWidget* justificativa)
{
    Elemento e;
    e.regra = Regra::Aliquota;
    e.campo = campo;
    e.justificativa = justificativa;
    CampoAliquota::Formata(campo);
    m_elementos.insert(indice, e);
}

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
    switch (it->regra) {
    case Regra::Decimal:
        CampoDecimal::KeyPress(it->campo, it->decimal, codigo);
        break;
    case Regra::Aliquota:
        CampoAliquota::KeyPress(it->campo, codigo);
        break;
    case Regra::Outro:
        if (codigo == ' ' || codigo == '.' || codigo == '-' || codigo == '+')
            codigo = 0;
        break;
    }
}

bool MatrizValores::Change(int indice)
{
    if (carregando())
        return false;
    const auto it = m_elementos.constFind(indice);
    if (it == m_elementos.cend())
        return true;
    if (it->regra == Regra::Decimal)
        CampoDecimal::Change(it->campo, it->decimal);
    else if (it->regra == Regra::Aliquota)
        CampoAliquota::Change(it->campo, {it->justificativa, m_carregando});
    return true;
}

SaidaDecimal MatrizValores::LostFocus(int indice)
{
    const auto it = m_elementos.constFind(indice);
    if (it == m_elementos.cend() || it->regra != Regra::Decimal)
        return SaidaDecimal::Aceita;
    return CampoDecimal::Sai(it->campo, it->decimal);
}

} // namespace vut
