#include "core/JanelaDeclaracao.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/FuncoesJanela.h"
#include "core/Transacao.h"
#include "core/frmVUTKOR.h"
#include "declaration/EventosGrade.h"
#include "declaration/PaginaRetificacao.h"
#include "declaration/ValoresDiferenca.h"
#include "fieldrules/CampoNumeroVUT.h"
#include "fieldrules/Convencoes.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Foco.h"
#include "platform/FocoVisivel.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"
#include "platform/RetencaoSaida.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <optional>

namespace vut {

bool JanelaDeclaracao::Form_QueryUnload()
{
    if (m_declaracaoAusente) {
        DesfazTransacao();
        vHouveAlteracao = false;
        return true;
    }
    // A request to quit while the closing waits for the clerk is held: the answer decides, and
    // only a closing that happened lets the request through afterwards.
    const plat::RetemSaida saida;
    const bool fecha = decideFechamento();
    if (!fecha)
        plat::RetemSaida::descarta();
    return fecha;
}

bool JanelaDeclaracao::decideFechamento()
{
    // What the clerk typed last is part of what the question is about: the field's leave step
    // writes it (the insumo total) inside the transaction, before any answer ends it.
    QWidget* deixado = nullptr;
    if (!plat::EncerraEntrada(this, &deixado))
        return false;
    const QPointer<QWidget> campo(deixado);
    // The general data are not written yet: the change test tells whether they would be.
    if (!vHouveAlteracao && !TestaDadosGerais()) {
        DesfazTransacao();
        vHouveAlteracao = false;
        return true;
    }
    switch (plat::MsgBox(QStringLiteral("Deseja salvar a VUT?"), plat::Icone::Informacao, plat::Botoes::SimNaoCancela,
                         TITULO_SISTEMA)) {
    case plat::Resposta::Sim:
        // Refused, nothing of the general data has reached the transaction: a later save
        // stores what it would have stored without this closing.
        if (!ValidaAntesDeGravar())
            return false;
        AtualizaDadosGerais();
        GravaSemRetificacao();
        ConfirmaTransacao();
        vHouveAlteracao = false;
        return true;
    case plat::Resposta::Nao:
        DesfazTransacao();
        vHouveAlteracao = false;
        return true;
    default:
        // The clerk goes on where the closing found him.
        if (campo && focusWidget() == this && campo->isEnabled() && campo->isVisible())
            campo->setFocus(Qt::OtherFocusReason);
        return false;
    }
}

void JanelaDeclaracao::Form_Unload()
{
    for (QWidget* controle : findChildren<QWidget*>())
        controle->blockSignals(true);
    if (frmVUTKOR* principal = JanelaPrincipal())
        principal->definePainel(2, QString());
    HabilitaMenus(false);
    ZeraFormularioAtual();
    AtualizaBarraStatus();
}

namespace {

// The end of an opening. The focus watcher followed every move the opening made, some to controls
// far down a page or on one not shown; the clerk starts from the top of every page, where the
// first page's first fields are, or from the field the focus is in when one of the opening's
// checks left it lower down.
void MostraOInicio(QWidget* janela)
{
    for (QScrollArea* rolagem : janela->findChildren<QScrollArea*>()) {
        rolagem->horizontalScrollBar()->setValue(rolagem->horizontalScrollBar()->minimum());
        rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->minimum());
    }
    if (QWidget* foco = janela->focusWidget(); foco && foco != janela && foco->isVisible())
        plat::MostraNasRolagens(foco);
}

} // namespace

void JanelaDeclaracao::abreNoModo(int modo, const Abertura& abertura)
{
    // Nothing the desktop sends gets in before the opening is done (see AberturaSemRepinta).
    const plat::AberturaSemRepinta semRepinta;
    // The rows an opening loads into the entries find the lists still empty: their entries
    // are chosen once the lists are filled.
    std::optional<EscolhasAdiadas> escolhas;
    tabDeclaracao->setTab(0);
    for (plat::Abas* sub : abertura.subPaginas)
        sub->setTab(0);
    tabValores->setTabEnabled(0, false);
    tabValores->setTabEnabled(1, false);
    tabValores->setEnabled(false);
    tabValores->setTab(0);
    HabilitaMenus(true);

    if (modo == abertura.modoNova) {
        abertura.nova();
    } else if (modo == abertura.modoAbrir) {
        escolhas.emplace();
        abertura.abre();
        if (declaracaoAusente())
            return;
    }

    abertura.carregaListas();
    if (escolhas)
        escolhas->refaz(*abertura.abrindo);
    MostraOInicio(this);
}

bool JanelaDeclaracao::SaiDaPagina(int PreviousTab)
{
    if (m_voltaPeloPrograma > 0)
        return false;
    if (PreviousTab == 0 && !ValidaAntesDeGravar())
        return false;
    AtualizaDadosGerais();
    return true;
}

bool JanelaDeclaracao::ValidaAntesDeGravar()
{
    if (!ValidaDadosGerais())
        return false;
    plat::CaixaMarcacao* retificacao = caixaRetificacao();
    plat::CampoMascarado* numero = numeroRetificado();
    if (retificacao && numero && retificacao->value() == plat::MARCADO && numero->digitos().trimmed().isEmpty()) {
        ++m_voltaPeloPrograma;
        FalhaCampo(numero, msg::RETIFICACAO_SEM_NUMERO, {{tabDeclaracao, 0}, {tabValores, 1}});
        --m_voltaPeloPrograma;
        return false;
    }
    return true;
}

namespace {

// A declaration that is no retificação has no number to judge, whatever a previous version's
// database kept under its unticked box: its save stores none.
bool RetificacaoAceita(bool marcada, const QString& digitos)
{
    if (!marcada)
        return true;
    const QString numero = digitos.trimmed();
    return !numero.isEmpty() && CampoNumeroVUT::Aceito(numero);
}

} // namespace

bool JanelaDeclaracao::RetificacaoAceita() const
{
    const RetificacaoGravada gravada = retificacaoGravada();
    if (!vut::RetificacaoAceita(gravada.indicador.trimmed() == QLatin1String("S"), gravada.numero))
        return false;
    const plat::CaixaMarcacao* caixa = caixaRetificacao();
    const plat::CampoMascarado* numero = numeroRetificado();
    return !caixa || !numero || vut::RetificacaoAceita(caixa->value() == plat::MARCADO, numero->digitos());
}

void JanelaDeclaracao::GravaSemRetificacao()
{
    if (ValoresDiferenca* valores = areaValores())
        valores->GravaSemRetificacao();
    gravaCodigosDaTabela();
}

bool JanelaDeclaracao::ValidaNumeroRetificado()
{
    plat::CampoMascarado* numero = numeroRetificado();
    const plat::CaixaMarcacao* caixa = caixaRetificacao();
    if (!numero || !caixa || caixa->value() != plat::MARCADO)
        return true;
    ++m_voltaPeloPrograma;
    const bool aceito = CampoNumeroVUT::Verifica(numero, {{tabDeclaracao, 0}, {tabValores, 1}});
    --m_voltaPeloPrograma;
    return aceito;
}

bool JanelaDeclaracao::ValidaProcessoRestituicao(const plat::CaixaMarcacao* restituicao, plat::CampoMascarado* processo)
{
    const QString mensagem = ChecaProcessoRestituicao(restituicao->value() == plat::MARCADO, processo->digitos());
    if (mensagem.isEmpty())
        return true;
    ++m_voltaPeloPrograma;
    FalhaCampo(processo, mensagem, {{tabDeclaracao, 0}, {tabValores, 1}});
    --m_voltaPeloPrograma;
    return false;
}

void JanelaDeclaracao::falhaDadosGerais(QWidget* campo, const QString& mensagem)
{
    ++m_voltaPeloPrograma;
    FalhaCampo(campo, mensagem, {{tabDeclaracao, 0}});
    --m_voltaPeloPrograma;
}

bool JanelaDeclaracao::relataFalhaDadosGerais(QWidget* campo, const std::optional<plat::Recusa>& recusa)
{
    ++m_voltaPeloPrograma;
    const bool aceita = Aceita(campo, recusa, {{tabDeclaracao, 0}});
    --m_voltaPeloPrograma;
    return aceita;
}

} // namespace vut
