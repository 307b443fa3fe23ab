#include "declaration/TiposDocumento.h"

#include "core/frmVUTKOR.h"
#include "fieldrules/Convencoes.h"
#include "platform/Foco.h"
#include "platform/FocoVisivel.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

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

void TiposDocumento::defineEntradas(std::array<QWidget*, 3> entradas) { m_entradas = entradas; }

bool TiposDocumento::guardadosAceitos(const ProcedimentosTipo* t) const
{
    const auto i = t - m_tipos.data();
    return !RecusaEntrada(m_entradas.at(size_t(i)));
}

void TiposDocumento::inclui() const
{
    if (const ProcedimentosTipo* t = escolhido(); t && t->inclui && guardadosAceitos(t))
        t->inclui();
}

void TiposDocumento::altera() const
{
    if (const ProcedimentosTipo* t = escolhido(); t && t->altera && guardadosAceitos(t))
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

namespace {

// The bottom of the entry's topmost row of fields, options and boxes, in its own coordinates
// (its height where it shows none): what the clerk types first after choosing the kind.
int FimDaPrimeiraLinha(const QWidget* entrada)
{
    QList<QRect> campos;
    for (const QWidget* w : entrada->findChildren<QWidget*>())
        if (w->isVisibleTo(entrada) && w->focusPolicy() != Qt::NoFocus
            && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w)
                || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)))
            campos << QRect(w->mapTo(entrada, QPoint(0, 0)), w->size());
    if (campos.isEmpty())
        return entrada->height();
    const QRect primeiro =
        *std::min_element(campos.cbegin(), campos.cend(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    int fim = primeiro.bottom();
    for (const QRect& r : std::as_const(campos))
        if (r.top() <= primeiro.bottom())
            fim = std::max(fim, r.bottom());
    return fim + 1;
}

} // namespace

void MostraInicioDaEntrada(const QWidget* entrada)
{
    // The new entry would open where the clerk left the last kind's list (at its end, at a
    // larger text), its title and first fields out of view. The page goes back as far towards
    // its start as still shows the entry down to its first row: where the kinds stay in view
    // above the page, that is the entry's start; where they scroll with it, the kinds and what
    // they belong to stay in view above the entry as far as the view holds them.
    const QList<QScrollArea*> rolagens = entrada ? plat::RolagensEmVolta(entrada) : QList<QScrollArea*>{};
    if (rolagens.isEmpty())
        return;
    QScrollArea* corpo = rolagens.constFirst();
    // The entry just shown has its place among the others' only once its parent's layout has
    // run; the rest of the page settles in its own time.
    if (QWidget* pai = entrada->parentWidget(); pai && pai->layout())
        pai->layout()->activate();
    const int fim = entrada->mapTo(corpo->widget(), QPoint(0, FimDaPrimeiraLinha(entrada))).y();
    QScrollBar* barra = corpo->verticalScrollBar();
    barra->setValue(std::max(barra->minimum(), fim - corpo->viewport()->height()));
    corpo->horizontalScrollBar()->setValue(corpo->horizontalScrollBar()->minimum());
}

} // namespace vut
