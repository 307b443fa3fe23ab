#include "declaration/TiposDocumento.h"

#include "platform/Opcoes.h"

namespace vut {

TiposDocumento::TiposDocumento(std::array<ProcedimentosTipo, 3> tipos)
    : m_tipos(std::move(tipos))
{
}

const ProcedimentosTipo* TiposDocumento::escolhido() const
{
    for (const ProcedimentosTipo& t : m_tipos)
        if (t.opcao && t.opcao->value())
            return &t;
    return nullptr;
}

void TiposDocumento::inclui() const
{
    if (const ProcedimentosTipo* t = escolhido(); t && t->inclui)
        t->inclui();
}

void TiposDocumento::altera() const
{
    if (const ProcedimentosTipo* t = escolhido(); t && t->altera)
        t->altera();
}

void TiposDocumento::exclui() const
{
    if (const ProcedimentosTipo* t = escolhido(); t && t->exclui)
        t->exclui();
}

void TiposDocumento::carregaGrade() const
{
    if (const ProcedimentosTipo* t = escolhido(); t && t->carrega)
        t->carrega();
}

void TiposDocumento::limpa(bool& controleLimpar) const
{
    controleLimpar = true;
    if (const ProcedimentosTipo* t = escolhido()) {
        if (t->limpa)
            t->limpa();
        if (t->carrega)
            t->carrega();
    }
    controleLimpar = false;
}

void TiposDocumento::desmarca() const
{
    for (const ProcedimentosTipo& t : m_tipos)
        if (t.opcao)
            t.opcao->setValue(false);
}

} // namespace vut
