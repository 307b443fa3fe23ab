// The NF kind of the individual window's "Documentos de Origem" sub-page (PI sem PPB): the
// acquisition invoices through which the chosen insumo was bought in the country. Its controls
// and layout, its clearing and the list of the insumo's invoices, the commands and the grid's
// row load (the shared NF entry's steps with this page's controls, table and messages) and the
// Decreto-Lei box's hold on the unit value.
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/DocumentosNFAInsumoIndividual.h"
#include "individual/CamposNotaAquisicaoIndividual.h"
#include "individual/EntradaNFAIndividual.h"

#include "database/Recordset.h"
#include "declaration/DocumentosInsumo.h"
#include "declaration/EventosGrade.h"
#include "declaration/GradeColunas.h"
#include "declaration/NotaAquisicaoInsumo.h"
#include "fieldrules/Kit.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/Nomeado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::elemento;
using plat::nomeado;

namespace {

constexpr int PAGINA_PISEMPPB = 3;
constexpr int SUBPAGINA_DOCUMENTOS = 2;

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout and the fields' rules

void PaginaPIsemPPBIndividual::montaNFAInsumo()
{
    plat::CampoTexto** t = txtPIsemPPBNFA;
    plat::CampoMascarado** m = mskPIsemPPBNFA;
    for (int i : {1, 2, 3})
        t[i] = elemento(new plat::CampoTexto, "txtPIsemPPBNFA", i);
    for (int i : {0, 1, 2, 3, 4})
        m[i] = elemento(new plat::CampoMascarado, "mskPIsemPPBNFA", i);
    chkDecretoLei28867_tabPIsemPPB_NFA =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")), "chkDecretoLei28867_tabPIsemPPB_NFA");
    // Set before the box's rule is connected: the window opens on an invoice ready to be typed.
    chkDecretoLei28867_tabPIsemPPB_NFA->setValue(plat::MARCADO);

    const EntradaNFAIndividual e = entradaNFAInsumo();
    QGridLayout* identidade = IdentidadeNFAIndividual(e.campos, "Data");
    QGridLayout* valores = ValoresNFAIndividual(lblQuantidadeNFA_PIsemPPB, e.campos, "Valor unitário na medida do insumo");

    // The frame was made with the quantity's caption alone, which the sub-page's insumo choice
    // keeps up to date; it moves above its field.
    auto* l = static_cast<QVBoxLayout*>(fraNFA_tabPIsemPPB->layout());
    l->removeWidget(lblQuantidadeNFA_PIsemPPB);
    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(4);
    l->addWidget(chkDecretoLei28867_tabPIsemPPB_NFA);
    l->addLayout(identidade);
    l->addLayout(valores);

    QWidget* ordem[] = {chkDecretoLei28867_tabPIsemPPB_NFA, m[4], t[1], m[0], t[2], t[3], m[1], m[2], m[3]};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    LigaEntradaNFAIndividual(e);
    // The six digits come from the change rule; the field itself keeps a masked field's usual limit.
    m[4]->defineComprimentoMaximo(64);

    connect(chkDecretoLei28867_tabPIsemPPB_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPIsemPPBIndividual::chkDecretoLei28867_tabPIsemPPB_NFA_Click);

    grdConsultaNFA_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaNFA_tabPIsemPPB");
    auto* lg = static_cast<QVBoxLayout*>(fraConsultaNFA_tabPIsemPPB->layout());
    lg->setContentsMargins(4, 2, 4, 4);
    lg->addWidget(grdConsultaNFA_tabPIsemPPB);

    eventosGradeNFAInsumo = EventosGradeNFAIndividual(grdConsultaNFA_tabPIsemPPB, &m_janela.vControleFocoGrid,
                                                      [this] { grdConsultaNFA_tabPIsemPPB_Click(); });
}

void PaginaPIsemPPBIndividual::chkDecretoLei28867_tabPIsemPPB_NFA_Click()
{
    DecretoLeiNotaInsumoClick(chkDecretoLei28867_tabPIsemPPB_NFA, mskPIsemPPBNFA[3]);
}

// ---------------------------------------------------------------------------------------------
// Clearing and the grid

void PaginaPIsemPPBIndividual::LimpaCamposPIsemPPB_NFA()
{
    LimpezaNotaInsumo nf;
    nf.decretoLei = chkDecretoLei28867_tabPIsemPPB_NFA;
    nf.campos = {mskPIsemPPBNFA[4], txtPIsemPPBNFA[1], mskPIsemPPBNFA[0], txtPIsemPPBNFA[2], txtPIsemPPBNFA[3]};
    nf.cnpj = mskPIsemPPBNFA[1];
    nf.valores = {mskPIsemPPBNFA[2], mskPIsemPPBNFA[3]};
    nf.valorUnitario = mskPIsemPPBNFA[3];
    LimpaNotaInsumo(nf);
}

void PaginaPIsemPPBIndividual::ConfiguraGridPIsemPPB_NFA()
{
    ConfiguraGradeColunas(grdConsultaNFA_tabPIsemPPB, ColunasGradeNFAInsumoIndividual());
}

void PaginaPIsemPPBIndividual::CarregaGridPIsemPPB_NFA()
{
    // Row 1 is made current without loading it: the callers clear the entry and leave no
    // invoice chosen.
    eventosGradeNFAInsumo->semCarregarLinha([this] {
        CarregaGradeColunas(grdConsultaNFA_tabPIsemPPB, SqlGridNFAInsumoIndividual(m_janela.idItemPIsemPPB, m_janela.idInsumoDOC),
                            ColunasGradeNFAInsumoIndividual());
    });
    cmdAlterar_tabPIsemPPB->setEnabled(false);
    cmdExcluir_tabPIsemPPB->setEnabled(false);
    cmdLimpar_TabPIsemPPB->setEnabled(false);
    // A reload leaves no invoice loaded: choosing the kind again opens Alterar and Excluir,
    // which would otherwise act on an invoice no longer shown. A row load moving the insumo
    // list keeps the key it has just read.
    if (!m_janela.vZeraId)
        m_janela.idNFAPIsemPPB = 0;
}

// ---------------------------------------------------------------------------------------------
// The checks and the commands

EntradaNFAIndividual PaginaPIsemPPBIndividual::entradaNFAInsumo()
{
    plat::CampoTexto* const* t = txtPIsemPPBNFA;
    plat::CampoMascarado* const* m = mskPIsemPPBNFA;
    EntradaNFAIndividual e;
    e.janela = &m_janela;
    e.campos = {m[4], t[1], m[0], t[2], t[3], m[1], m[2], m[3]};
    e.decretoLei = chkDecretoLei28867_tabPIsemPPB_NFA;
    e.grade = grdConsultaNFA_tabPIsemPPB;
    e.tabela = &NFA_INSUMO_INDIVIDUAL;
    e.dono = m_janela.idInsumoDOC;
    e.id = &m_janela.idNFAPIsemPPB;
    e.escolha = cmbCodigoControleInternoInsumo;
    e.semEscolha = msg::SEM_INSUMO_NFA_INSI;
    e.dataVazia = msg::DATA_NFA_VAZIA_INCLUSAO_INSI;
    e.dataVaziaAlteracao = msg::DATA_NFA_VAZIA_ALTERACAO_INSI;
    e.quantidadeVazia = msg::QUANTIDADE_NFA_VAZIA_INCLUSAO_INSI;
    e.quantidadeVaziaAlteracao = msg::QUANTIDADE_NFA_VAZIA_ALTERACAO_INSI;
    e.valorVazio = msg::VALOR_NFA_VAZIO_INSI;
    // The masked fields bring the PI sem PPB page forward, the text boxes also the sub-page.
    e.pagina = e.paginasIdentidade = {{m_janela.tabDeclaracao, PAGINA_PISEMPPB}};
    e.subpagina = {{m_janela.tabDeclaracao, PAGINA_PISEMPPB}, {tabPIsemPPB, SUBPAGINA_DOCUMENTOS}};
    e.anoSuperiorSemPaginas = true;
    e.aparaCFOP = true;
    // The unit value is asked for while the box is ticked.
    e.valorPelaCaixa = true;
    e.paraSemConsulta = true;
    e.encerra = [this] { encerraEscritaNFAInsumo(); };
    return e;
}

bool PaginaPIsemPPBIndividual::ValidaDadosPIsemPPB_NFA(bool alteracao)
{
    return ValidaNFAIndividual(entradaNFAInsumo(), alteracao);
}

void PaginaPIsemPPBIndividual::encerraEscritaNFAInsumo()
{
    CarregaGridPIsemPPB_NFA();
    LimpaCamposPIsemPPB_NFA();
    m_janela.idNFAPIsemPPB = 0;
}

void PaginaPIsemPPBIndividual::IncluiPIsemPPB_NFA() { IncluiNFAIndividual(entradaNFAInsumo()); }

void PaginaPIsemPPBIndividual::AlteraPIsemPPB_NFA() { AlteraNFAIndividual(entradaNFAInsumo()); }

void PaginaPIsemPPBIndividual::ExcluiPIsemPPB_NFA() { ExcluiNFAIndividual(entradaNFAInsumo()); }

// ---------------------------------------------------------------------------------------------
// The grid's row load

void PaginaPIsemPPBIndividual::grdConsultaNFA_tabPIsemPPB_Click()
{
    if (!abreLinhaDocumentoInsumo(grdConsultaNFA_tabPIsemPPB, eventosGradeNFAInsumo, COL_INSI_NFA_ID_INSUMO,
                                  COL_NFA_IND_ID_NFA, m_janela.idNFAPIsemPPB))
        return;

    plat::CampoMascarado* const* m = mskPIsemPPBNFA;
    CarregaNFAIndividual(entradaNFAInsumo(), [&](const Recordset& rec) {
        // The box before the value: its rule empties the value.
        CaixaPeloIndicadorNFA(chkDecretoLei28867_tabPIsemPPB_NFA, rec.texto(QLatin1String("IND_DL_288_67")));
        // A closed field holds no value: an alter would store one beside an "N".
        m[3]->defineTexto(m[3]->isEnabled() ? rec.texto(QLatin1String("VL_INS_PROD_UNID_NFS")) : QString());
        m[2]->defineTexto(rec.texto(QLatin1String("QT_INSUMO_UNID_NFS")));
    });
}

} // namespace vut
