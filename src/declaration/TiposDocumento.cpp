#include "declaration/TiposDocumento.h"

#include "core/frmVUTKOR.h"
#include "fieldrules/Convencoes.h"
#include "platform/FocoVisivel.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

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

void TiposDocumento::limpa() const
{
    if (const ProcedimentosTipo* t = escolhido()) {
        if (t->limpa)
            t->limpa();
        if (t->carrega)
            t->carrega();
    }
}

void TiposDocumento::limpa(bool& controleLimpar) const
{
    controleLimpar = true;
    limpa();
    controleLimpar = false;
}

void TiposDocumento::desmarca() const
{
    for (const ProcedimentosTipo& t : m_tipos)
        if (t.opcao)
            t.opcao->setValue(false);
}

bool DocumentoEscolhido(const QString& chave)
{
    if (!chave.isEmpty())
        return true;
    plat::MsgBox(QStringLiteral("Inclua um documento ou selecione no grid"), plat::Icone::Critico, plat::Botoes::OK,
                 TITULO_SISTEMA);
    return false;
}

bool ConfirmaExclusao()
{
    return plat::MsgBox(QStringLiteral("Deseja realmente excluir?"), plat::Icone::Informacao, plat::Botoes::SimNao,
                        TITULO_SISTEMA) == plat::Resposta::Sim;
}

bool ConfereEscolhasPrevias(plat::BotaoOpcao* opcao, std::initializer_list<EscolhaPrevia> previas)
{
    for (const EscolhaPrevia& p : previas)
        if (p.falta) {
            opcao->setValue(false);
            plat::ReporteFalha reporte;
            plat::MsgBox(p.mensagem, p.icone, plat::Botoes::OK, TITULO_SISTEMA);
            plat::DevolveFoco(p.lista);
            return false;
        }
    return true;
}

void MostraFramesTipo(const std::array<std::pair<QWidget*, QWidget*>, 3>& pares, const QWidget* entrada, bool naOrdem)
{
    if (naOrdem) {
        for (const auto& [e, c] : pares) {
            e->setVisible(e == entrada);
            c->setVisible(e == entrada);
        }
        MostraInicioDaEntrada(entrada);
        return;
    }
    // Shown first, hidden after, so the sub-page never shows an empty place between the two.
    for (const auto& [e, c] : pares)
        if (e == entrada) {
            e->setVisible(true);
            c->setVisible(true);
        }
    for (const auto& [e, c] : pares)
        if (e != entrada) {
            e->setVisible(false);
            c->setVisible(false);
        }
    MostraInicioDaEntrada(entrada);
}

void MostraInicioDaEntrada(const QWidget* entrada)
{
    // The entry shown is the first thing in the part of the sub-page that scrolls beneath the
    // kinds: that part goes back to its start, or the new entry would open where the clerk
    // left the last kind's list (at its end, at a larger text), its title and first fields
    // above the view.
    const QList<QScrollArea*> rolagens = entrada ? plat::RolagensEmVolta(entrada) : QList<QScrollArea*>{};
    if (rolagens.isEmpty())
        return;
    QScrollArea* corpo = rolagens.constFirst();
    corpo->verticalScrollBar()->setValue(corpo->verticalScrollBar()->minimum());
    corpo->horizontalScrollBar()->setValue(corpo->horizontalScrollBar()->minimum());
}

} // namespace vut
