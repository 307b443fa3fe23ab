#include "core/JanelaDeclaracao.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/FuncoesJanela.h"
#include "core/Transacao.h"
#include "core/frmVUTKOR.h"
#include "declaration/EventosGrade.h"
#include "fieldrules/CampoNumeroVUT.h"
#include "fieldrules/Convencoes.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"

#include <optional>

namespace vut {

bool JanelaDeclaracao::Form_QueryUnload()
{
    if (m_declaracaoAusente) {
        DesfazTransacao();
        vHouveAlteracao = false;
        return true;
    }
    AtualizaDadosGerais();
    if (!vHouveAlteracao) {
        DesfazTransacao();
        vHouveAlteracao = false;
        return true;
    }
    switch (plat::MsgBox(QStringLiteral("Deseja salvar a VUT?"), plat::Icone::Informacao, plat::Botoes::SimNaoCancela,
                         TITULO_SISTEMA)) {
    case plat::Resposta::Sim:
        if (!ValidaDadosGerais())
            return false;
        // The write above ran before the validation, which may have completed a field (a
        // one-digit month gets its zero): what is committed is what the user now sees.
        AtualizaDadosGerais();
        ConfirmaTransacao();
        vHouveAlteracao = false;
        return true;
    case plat::Resposta::Nao:
        DesfazTransacao();
        vHouveAlteracao = false;
        return true;
    default:
        return false;
    }
}

void JanelaDeclaracao::Form_Unload()
{
    if (frmVUTKOR* principal = JanelaPrincipal())
        principal->definePainel(2, QString());
    HabilitaMenus(false);
    ZeraFormularioAtual();
    AtualizaBarraStatus();
}

void JanelaDeclaracao::abreNoModo(int modo, const Abertura& abertura)
{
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
}

bool JanelaDeclaracao::SaiDaPagina(int PreviousTab)
{
    if (m_voltaPeloPrograma > 0)
        return false;
    if (PreviousTab == 0) {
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
    }
    AtualizaDadosGerais();
    return true;
}

bool JanelaDeclaracao::ValidaNumeroRetificado()
{
    plat::CampoMascarado* numero = numeroRetificado();
    if (!numero || !CampoNumeroVUT::Incompleto(numero->digitos()))
        return true;
    ++m_voltaPeloPrograma;
    FalhaCampo(numero, CampoNumeroVUT::MENSAGEM_TAMANHO, {{tabDeclaracao, 0}, {tabValores, 1}});
    --m_voltaPeloPrograma;
    return false;
}

void JanelaDeclaracao::falhaDadosGerais(QWidget* campo, const QString& mensagem)
{
    ++m_voltaPeloPrograma;
    FalhaCampo(campo, mensagem, {{tabDeclaracao, 0}});
    --m_voltaPeloPrograma;
}

bool JanelaDeclaracao::relataFalhaDadosGerais(QWidget* campo, const std::function<bool()>& verificacao)
{
    ++m_voltaPeloPrograma;
    const bool ok = RelataFalha(campo, {{tabDeclaracao, 0}}, verificacao);
    --m_voltaPeloPrograma;
    return ok;
}

} // namespace vut
