/*
 * Sends the product, NCM and currency lookups from a declaration page. Each Chama function writes
 * the caller key and the filter into the core's shared state, runs the dialog modally, and then
 * gives focus back to the button. The dialog reads that state when it opens, so both values must
 * be set before mostraModal. For currency, the button's element number selects an entry from a
 * table built once per window type. That entry gives the caller key and the field whose text is
 * the filter.
 */
#include "reference/ChamadasConsulta.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "reference/DialogoConsultaCodigo.h"
#include "reference/frmAssistenteCCI.h"

#include <QPointer>
#include <QWidget>

namespace vut {
namespace {

// A click that comes without a button, such as a lookup started by code, parents the dialog on the
// main window.
QWidget* paiDoDialogo(QWidget* botao)
{
    if (botao)
        return botao->window();
    return JanelaPrincipal();
}

template <class Dialogo>
void mostraModal(QWidget* botao)
{
    // The button's window may go away while the dialog runs (never in practice: it is modal).
    QPointer<QWidget> retorno(botao);
    {
        // The dialog lives in its own block so that it is destroyed before focus moves back to the
        // page.
        Dialogo dialogo(paiDoDialogo(botao));
        dialogo.exec();
    }
    // The QPointer becomes null if the button was deleted, so focus is only set on a button that
    // still exists.
    if (retorno)
        retorno->setFocus();
}

} // namespace

void ChamaAssistenteCCI(const QString& chave, const QString& textoCodigo, QWidget* botao)
{
    vOrigemCCI = chave;
    // The filter is trimmed here but not for currency, where the field's text is passed as it
    // stands.
    vCodigoPesquisa = textoCodigo.trimmed();
    mostraModal<frmAssistenteCCI>(botao);
}

void ChamaAssistNCM(const QString& chave, const QString& textoCodigo, QWidget* botao)
{
    vOrigemNCM = chave;
    vCodigoPesquisa = textoCodigo.trimmed();
    mostraModal<frmAssistNCM>(botao);
}

void ChamaAssistMoeda(const QString& chave, const QString& textoMoeda, QWidget* botao)
{
    vOrigemMoeda = chave;
    vCodigoPesquisa = textoMoeda;
    mostraModal<frmAssistMoeda>(botao);
}

namespace {

// The twelve buttons of a window whose keys start with `prefixoPE` and `prefixoInsumo`: for
// the PE page and then the insumo documents, per document the value (element 0), the freight
// (1), the insurance (2).
QList<ChamadaMoeda> chamadasMoeda(const char* prefixoPE, const char* prefixoInsumo)
{
    QList<ChamadaMoeda> t;
    const struct {
        const char* prefixo;
        const char* campoDI;
        const char* campoDSI;
        const char* valor;
    } paginas[] = {
        {prefixoPE, "txtMoedaDI_PE", "txtMoedaDSI_PE", "Prod"},
        {prefixoInsumo, "txtMoedaDI_PIsemPPB", "txtMoedaDSI_PIsemPPB", "Ins"},
    };
    for (const auto& p : paginas) {
        // Index = page × 6 + document × 3 + kind. For example, Index 4 in the individual window is
        // PE, DSI and freight, which gives the key "produtoPEDSIFI" and element 1 of
        // txtMoedaDSI_PE.
        for (const auto& [documento, campo] : {std::pair{"DI", p.campoDI}, std::pair{"DSI", p.campoDSI}}) {
            const QString base = QString::fromLatin1(p.prefixo) + QLatin1String(documento);
            const QString nome = QString::fromLatin1(campo);
            t.append({base + QLatin1String(p.valor), {nome, 0}});
            t.append({base + QLatin1String("FI"), {nome, 1}});
            t.append({base + QLatin1String("SI"), {nome, 2}});
        }
    }
    return t;
}

} // namespace

const QList<ChamadaMoeda>& ChamadasMoedaMensal()
{
    static const QList<ChamadaMoeda> tabela = chamadasMoeda("produtoPEMensal", "InsumoPISemPPBMensal");
    return tabela;
}

const QList<ChamadaMoeda>& ChamadasMoedaIndividual()
{
    static const QList<ChamadaMoeda> tabela = chamadasMoeda("produtoPE", "InsumoPISemPPB");
    return tabela;
}

void cmdAssistenteMoeda_Click(QWidget* janela, int Index)
{
    // Any other window name, or a null window, gets the monthly table.
    const QList<ChamadaMoeda>& chamadas = janela && janela->objectName() == QLatin1String("frmVUTindividualNovo")
                                              ? ChamadasMoedaIndividual()
                                              : ChamadasMoedaMensal();
    // An element outside 0 to 11 does nothing.
    if (Index < 0 || Index >= chamadas.size())
        return;
    const ChamadaMoeda& c = chamadas.at(Index);
    QWidget* campo = LocalizaCampo(janela, c.campo);
    // If no button carries this element, botao is null, so the dialog falls back to the main
    // window and no focus is restored.
    ChamaAssistMoeda(c.chave, TextoDoCampo(campo), LocalizaCampo(janela, QStringLiteral("cmdAssistenteMoeda"), Index));
}

} // namespace vut
