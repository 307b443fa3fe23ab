// The DSI entry of the individual window's "Documento de Origem" sub-page: the number in its
// electronic or older form, the número do bem, the quantity and, under the suspension of
// PIS/PASEP and COFINS, the three currency and unit-value pairs; its check and the chosen
// item's DSIs listed, stored, loaded back from the list, altered and deleted. Every write goes
// to the database at once inside the window's transaction.
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/EntradaDSI.h"
#include "declaration/EventosGrade.h"
#include "declaration/QuadrosValorDocumento.h"
#include "declaration/TiposDocumento.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Kit.h"
#include "individual/DocumentosDSIPEIndividual.h"
#include "individual/EntradaDSIIndividual.h"
#include "platform/Nomeado.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::nomeado;

namespace {

constexpr int PAGINA_PE = 1;
constexpr int SUBPAGINA_DOCUMENTO = 1;

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout and bindings

QGroupBox* PaginaPEIndividual::montaEntradaDSI()
{
    auto* quadro = nomeado(new QGroupBox(QStringLiteral("DSI de Entrada")), "fraDSI_tabProdutoEstrangeiro");
    // Its caption names the chosen item's unit once an item is chosen.
    lblQuantidadeDSI_PE = nomeado(new QLabel(QStringLiteral("Quant. comercial")), "lblQuantidadeDSI_PE");

    MontagemDSIIndividual m;
    m.nomePartes = "txtProdutoEstrangeiroDSI";
    m.nomeNumeros = "mskProdutoEstrangeiroDSI";
    m.nomeSuspensao = "chk_Suspensao_DSI_TabPE";
    m.botoes = m_janela.cmdAssistenteMoeda;
    m.primeiroBotao = 3;
    m.quadro = new QVBoxLayout(quadro);
    m.rotuloQuantidade = lblQuantidadeDSI_PE;
    // Closed and empty, as the entry's clearing leaves them: without the suspension there are
    // no values to give.
    m.depoisDosValores = [this] { HabilitaSuspensaoDSI_PE(false); };
    MontaEntradaDSIIndividual(controlesDSI, m);
    return quadro;
}

void PaginaPEIndividual::ligaEntradaDSI()
{
    using P = PaginaPEIndividual;
    LigacaoDSIIndividual l;
    l.subPagina = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    l.ligaValores = [this] { ligaParesValorPE(txtMoedaDSI_PE, mskVlUnitMedidaDSI_PE, 3); };
    l.quantidade = ParametrosDecimal::Conjunto9_5();
    l.grade = grdConsultaDSI_tabProdutoEstrangeiro;
    l.manipuladores = ManipuladoresDSI(
        this, &P::mskProdutoEstrangeiroDSI_GotFocus, &P::mskProdutoEstrangeiroDSI_KeyPress,
        &P::mskProdutoEstrangeiroDSI_Change, &P::mskProdutoEstrangeiroDSI_LostFocus, &P::julgaDSI,
        &P::optPosterior1997_tabProdutoEstrangeiro_DSI_Click, &P::optAnterior1997_tabProdutoEstrangeiro_DSI_Click,
        &P::chk_Suspensao_DSI_TabPE_Click, &P::grdConsultaDSI_tabProdutoEstrangeiro_Click);
    eventosGradeDSI = LigaEntradaDSIIndividual(m_janela, this, controlesDSI, l);
}

namespace {

ParametrosNumeroDI numeroDSI(const PaginaPEIndividual& j)
{
    return ParametrosNumeroDI::DSIConferida(QStringLiteral("Número da DSI inválido."),
                                            {{j.janela().tabDeclaracao, PAGINA_PE}, {j.tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}});
}

} // namespace

CamposDSI PaginaPEIndividual::camposDSI() const
{
    CamposDSI c;
    c.formas = controlesDSI.formas();
    c.formas.regraNumero = numeroDSI(*this);
    c.bem = txtProdutoEstrangeiroDSI[3];
    c.quantidade = mskProdutoEstrangeiroDSI[1];
    c.pares = controlesDSI.pares();
    c.paginasBem = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    c.regraBem = BemDSIIndividual(c.paginasBem);
    c.zeroQuantidade = [this] { return CampoDecimal::RecusaZero(mskProdutoEstrangeiroDSI[1], quantidadeDocumentoPE()); };
    return c;
}

// ---------------------------------------------------------------------------------------------
// The entry

void PaginaPEIndividual::optPosterior1997_tabProdutoEstrangeiro_DSI_Click() { MostraPosterior1997(camposDSI().formas); }
void PaginaPEIndividual::optAnterior1997_tabProdutoEstrangeiro_DSI_Click() { MostraAnterior1997(camposDSI().formas); }

void PaginaPEIndividual::HabilitaSuspensaoDSI_PE(bool Habilita)
{
    // The three frames first, then each pair.
    HabilitaParesDI(camposDSI().pares, Habilita, {0, 1, 2}, true);
}

void PaginaPEIndividual::LimpaCamposPE_DSI()
{
    // Every write runs the control's own rule, as the box's and the options' clicks do.
    for (plat::CampoTexto* t : txtProdutoEstrangeiroDSI)
        t->defineTexto(QString());
    for (plat::CampoMascarado* m : mskProdutoEstrangeiroDSI)
        m->defineTexto(QString());
    for (int i = 0; i < 3; ++i) {
        txtMoedaDSI_PE[i]->defineTexto(QString());
        mskVlUnitMedidaDSI_PE[i]->defineTexto(QString());
    }
    chk_Suspensao_DSI_TabPE->setValue(plat::DESMARCADO);
    optAnterior1997_tabProdutoEstrangeiro_DSI->setValue(false);
    optPosterior1997_tabProdutoEstrangeiro_DSI->setValue(true);
    // Closed whatever the box's own click did.
    HabilitaSuspensaoDSI_PE(false);
}

bool PaginaPEIndividual::ValidaDadosPE_DSI()
{
    // The number form by its frame's own shown state: the window itself may not be on screen.
    return ValidaDadosDSI(camposDSI());
}

// ---------------------------------------------------------------------------------------------
// The grid

void PaginaPEIndividual::ConfiguraGridPE_DSI()
{
    configuraGradeDocumentoPE(grdConsultaDSI_tabProdutoEstrangeiro, {300, 0, 950, 2100, 2225, 2225, 1800, 0, 0},
                              {"Item", "Código do Produto", "Núm. DSI", "Núm. DSI Antiga", "Número do Bem"});
}

void PaginaPEIndividual::CarregaGridPE_DSI()
{
    // The rows going away load nothing meanwhile.
    eventosGradeDSI->esvazia();
    carregaGradeDocumentoPE(grdConsultaDSI_tabProdutoEstrangeiro, SqlGridPEDSI(m_janela.idNfs, cboItem->texto()), LinhaGridPEDSI);
}

// ---------------------------------------------------------------------------------------------
// The commands

ComandosDSIIndividual PaginaPEIndividual::comandosDSI()
{
    // The form as the options tell it.
    auto documento = [this] { return controlesDSI.documento(optPosterior1997_tabProdutoEstrangeiro_DSI->value()); };
    return {.janela = &m_janela, .controles = controlesDSI, .idDSI = &m_janela.idDSIPE, .dono = m_janela.idItemDOCPE,
            .sql = SQL_COMANDOS_DSI_PE, .valida = [this] { return ValidaDadosPE_DSI(); }, .documento = documento,
            .carregaGrade = [this] { CarregaGridPE_DSI(); }, .limpa = [this] { LimpaCamposPE_DSI(); }};
}

// No test of the item list: "DSI" cannot be chosen without an item.
void PaginaPEIndividual::IncluiPE_DSI() { IncluiDSIIndividual(comandosDSI()); }
void PaginaPEIndividual::AlteraPE_DSI() { AlteraDSIIndividual(comandosDSI()); }
void PaginaPEIndividual::ExcluiPE_DSI() { ExcluiDSIIndividual(comandosDSI()); }

// ---------------------------------------------------------------------------------------------
// The grid's row load

void PaginaPEIndividual::grdConsultaDSI_tabProdutoEstrangeiro_Click()
{
    static_assert(COL_PEI_DSI_ID_ITEM == 1);
    if (!abreLinhaDocumentoPE(grdConsultaDSI_tabProdutoEstrangeiro, eventosGradeDSI, COL_PEI_DSI_ID_DSI, m_janela.idDSIPE))
        return;

    plat::CampoTexto* const* t = txtProdutoEstrangeiroDSI;
    vSQL = SqlDSIPE(m_janela.idDSIPE);
    Recordset recItemDSI;
    if (AbreRecordset(cn, vSQL, recItemDSI) && !recItemDSI.eof()) {
        auto coluna = [&recItemDSI](const char* nome) { return recItemDSI.texto(QLatin1String(nome)); };
        const QString antiga = coluna("NR_DSI_ANTIGA");
        // The older number's parts at their fixed places: 2, 7 and 6 characters.
        t[0]->defineTexto(antiga.mid(0, 2));
        t[3]->defineTexto(coluna("NR_BEM"));
        t[1]->defineTexto(antiga.mid(2, 7));
        t[2]->defineTexto(antiga.mid(9, 6));
        mskProdutoEstrangeiroDSI[0]->defineTexto(coluna("NR_DSI"));
        mskProdutoEstrangeiroDSI[1]->defineTexto(coluna("QT_PROD_UNID_NFS"));

        // Each option's rule blanks the other form's fields.
        if (!t[0]->texto().trimmed().isEmpty())
            optAnterior1997_tabProdutoEstrangeiro_DSI->setValue(true);
        if (!mskProdutoEstrangeiroDSI[0]->digitos().trimmed().isEmpty())
            optPosterior1997_tabProdutoEstrangeiro_DSI->setValue(true);

        const QString suspensao = coluna("IND_SUSP_PIS_COFINS");
        if (suspensao == QLatin1String("S")) {
            // The box's rule opens and blanks the value fields before they are written.
            chk_Suspensao_DSI_TabPE->setValue(plat::MARCADO);
            const char* colunas[3][2] = {{"CD_MOEDA_NEG", "VL_PROD_UNID_PROD"},
                                         {"CD_MOEDA_FRETE", "VL_FRETE_UNID_INT"},
                                         {"CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT"}};
            for (int i = 0; i < 3; ++i) {
                txtMoedaDSI_PE[i]->defineTexto(coluna(colunas[i][0]));
                mskVlUnitMedidaDSI_PE[i]->defineTexto(coluna(colunas[i][1]));
            }
        } else if (suspensao == QLatin1String("N")) {
            chk_Suspensao_DSI_TabPE->setValue(plat::DESMARCADO);
        }
    }
    recItemDSI.fecha();
}

// ---------------------------------------------------------------------------------------------
// The suspension box, the number and the quantity

void PaginaPEIndividual::chk_Suspensao_DSI_TabPE_Click()
{
    HabilitaSuspensaoDSI_PE(chk_Suspensao_DSI_TabPE->value() == plat::MARCADO);
}

void PaginaPEIndividual::mskProdutoEstrangeiroDSI_GotFocus(int Index)
{
    if (Index == 0)
        CampoNumeroDI::GotFocus(mskProdutoEstrangeiroDSI[0]);
    else
        CampoDecimal::GotFocus(mskProdutoEstrangeiroDSI[Index]);
}

void PaginaPEIndividual::mskProdutoEstrangeiroDSI_KeyPress(int Index, int& KeyAscii)
{
    if (Index == 0)
        CampoNumeroDI::KeyPress(KeyAscii);
    else
        CampoDecimal::KeyPress(mskProdutoEstrangeiroDSI[Index], quantidadeDocumentoPE(), KeyAscii);
}

void PaginaPEIndividual::mskProdutoEstrangeiroDSI_Change(int Index)
{
    if (Index == 0)
        CampoNumeroDI::Change(mskProdutoEstrangeiroDSI[0], numeroDSI(*this));
    else
        CampoDecimal::Change(mskProdutoEstrangeiroDSI[Index], quantidadeDocumentoPE());
}

std::optional<plat::Recusa> PaginaPEIndividual::julgaDSI(int Index) const
{
    if (Index == 0)
        return CampoNumeroDI::Julga(mskProdutoEstrangeiroDSI[0], numeroDSI(*this));
    return CampoDecimal::Julga(mskProdutoEstrangeiroDSI[Index], quantidadeDocumentoPE());
}

void PaginaPEIndividual::mskProdutoEstrangeiroDSI_LostFocus(int Index)
{
    if (Index == 0)
        CampoNumeroDI::LostFocus(mskProdutoEstrangeiroDSI[0], numeroDSI(*this));
    else
        CampoDecimal::LostFocus(mskProdutoEstrangeiroDSI[Index], quantidadeDocumentoPE());
}

} // namespace vut
