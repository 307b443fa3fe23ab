// The NF kind of the individual window's "Documento de Origem" sub-page: the acquisition
// invoices through which an item's foreign product was bought in the country. Its controls and
// layout, its clearing and the list of the chosen item's invoices, the commands and the grid's
// row load (the shared NF entry's steps with this page's controls, table and messages) and the
// two boxes' hold on the unit value.
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/CamposNotaAquisicaoIndividual.h"
#include "individual/EntradaNFAIndividual.h"
#include "individual/NotasAquisicaoPEIndividual.h"
#include "individual/DocumentosPEIndividual.h"

#include "core/frmVUTKOR.h"
#include "database/Recordset.h"
#include "declaration/EventosGrade.h"
#include "declaration/NotaAquisicao.h"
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
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

namespace {

constexpr int PAGINA_PE = 1;
constexpr int SUBPAGINA_DOCUMENTO = 1;

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout

QGroupBox* PaginaPEIndividual::montaEntradaNFA()
{
    auto* quadro = nomeado(new QGroupBox(QStringLiteral("Nota Fiscal")), "fraNFA_tabProdutoEstrangeiro");
    plat::CampoTexto** t = txtProdutoEstrangeiroNFA;
    plat::CampoMascarado** m = mskProdutoEstrangeiroNFA;
    for (int i : {1, 2, 3})
        t[i] = elemento(new plat::CampoTexto, "txtProdutoEstrangeiroNFA", i);
    for (int i : {0, 1, 2, 3, 6, 7})
        m[i] = elemento(new plat::CampoMascarado, "mskProdutoEstrangeiroNFA", i);
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA = nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")),
                                                           "chkDecretoLei28867_tabProdutoEstrangeiro_NFA");
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Obsolescência, Resíduo ou Sucata")),
                "chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA");
    // Set before the boxes' rules are connected: the window opens on an invoice ready to be typed.
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setValue(plat::MARCADO);

    larguraEmCaracteres(m[6], 20);

    auto* caixas = new QHBoxLayout;
    caixas->addWidget(chkDecretoLei28867_tabProdutoEstrangeiro_NFA);
    caixas->addSpacing(12);
    caixas->addWidget(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA);
    caixas->addStretch();

    const EntradaNFAIndividual e = entradaNFA();
    QGridLayout* identidade = IdentidadeNFAIndividual(e.campos, "Data de emissão");
    lblQuantidadeNFA_PE = nomeado(new QLabel(QStringLiteral("Quant. comercial")), "lblQuantidadeNFA_PE");
    QLabel* total = rotulo(QStringLiteral("Valor total do produto (R$)"), m[6]);
    QGridLayout* valores =
        ValoresNFAIndividual(lblQuantidadeNFA_PE, e.campos, "Valor unit. na unid. de medida comercial", {{total, m[6]}});
    total->hide();
    m[6]->hide();

    auto* l = new QVBoxLayout(quadro);
    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(4);
    l->addLayout(caixas);
    l->addLayout(identidade);
    l->addLayout(valores);

    QWidget* ordem[] = {chkDecretoLei28867_tabProdutoEstrangeiro_NFA,
                        chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA,
                        m[7],
                        t[1],
                        m[0],
                        t[2],
                        t[3],
                        m[1],
                        m[2],
                        m[3],
                        m[6]};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    LigaEntradaNFAIndividual(e);
    const auto carregando = [this] { return m_janela.vAbrindoIndividual; };
    CampoDecimal::Aplica(m[6], ParametrosDecimal::Conjunto13_2(25).recusaZero(msg::MAIOR_QUE_ZERO, e.subpagina)
                                   .guardaCarga(carregando));

    connect(chkDecretoLei28867_tabProdutoEstrangeiro_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPEIndividual::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click);
    connect(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPEIndividual::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click);
    return quadro;
}

QGroupBox* PaginaPEIndividual::montaConsultaNFA()
{
    auto* quadro = nomeado(new QGroupBox(QStringLiteral("Consulta NF")), "fraConsultaNFA_tabProdutoEstrangeiro");
    grdConsultaNFA_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaNFA_tabProdutoEstrangeiro");
    plat::Grade* g = grdConsultaNFA_tabProdutoEstrangeiro;
    auto* l = new QVBoxLayout(quadro);
    l->setContentsMargins(4, 2, 4, 4);
    l->addWidget(g);

    eventosGradeNFA = EventosGradeNFAIndividual(g, &m_janela.vControleFocoGrid,
                                                [this] { grdConsultaNFA_tabProdutoEstrangeiro_Click(); });
    return quadro;
}

// ---------------------------------------------------------------------------------------------
// Clearing and the grid

void PaginaPEIndividual::LimpaCamposPE_NFA()
{
    for (int i : {1, 2, 3})
        txtProdutoEstrangeiroNFA[i]->defineTexto(QString());
    for (int i : {0, 1, 2, 3, 6, 7})
        mskProdutoEstrangeiroNFA[i]->defineTexto(QString());
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setValue(plat::MARCADO);
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA->setValue(plat::DESMARCADO);
}

void PaginaPEIndividual::ConfiguraGridPE_NFA()
{
    // Column 7, the key, has no title.
    configuraGradeDocumentoPE(grdConsultaNFA_tabProdutoEstrangeiro, {300, 0, 950, 2000, 1600, 1600, 1035, 0, 2100},
                              {"Item", "Código do Produto", "NF", "Série", "Item", "", "CNPJ"}, 5);
}

void PaginaPEIndividual::CarregaGridPE_NFA()
{
    // The rows going away load nothing meanwhile.
    eventosGradeNFA->esvazia();
    carregaGradeDocumentoPE(grdConsultaNFA_tabProdutoEstrangeiro, SqlGridPENFA(m_janela.idNfs, cboItem->texto()), LinhaGridPENFA);
}

// ---------------------------------------------------------------------------------------------
// The checks and the commands

EntradaNFAIndividual PaginaPEIndividual::entradaNFA()
{
    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFA;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFA;
    EntradaNFAIndividual e;
    e.janela = &m_janela;
    e.campos = {m[7], t[1], m[0], t[2], t[3], m[1], m[2], m[3]};
    e.decretoLei = chkDecretoLei28867_tabProdutoEstrangeiro_NFA;
    e.obsolescencia = chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA;
    e.grade = grdConsultaNFA_tabProdutoEstrangeiro;
    e.tabela = &NFA_PE_INDIVIDUAL;
    e.dono = m_janela.idItemDOCPE;
    e.id = &m_janela.idNFAPE;
    e.escolha = cboItem;
    e.semEscolha = msg::SEM_ITEM_DOCUMENTO_PEI;
    // The include and the alter word the date and the quantity alike here.
    e.dataVazia = e.dataVaziaAlteracao = msg::DATA_NFA_VAZIA_PEI;
    e.quantidadeVazia = e.quantidadeVaziaAlteracao = msg::QUANTIDADE_NFA_VAZIA_PEI;
    e.valorVazio = msg::VALOR_NFA_VAZIO_PEI;
    e.pagina = {{m_janela.tabDeclaracao, PAGINA_PE}};
    // Both tabs: a failed field is brought back into sight on its own sub-page.
    e.subpagina = e.paginasIdentidade = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    // The CFOP's checks show the invoice's page first, the message then over it.
    e.paginasAntesCFOP = true;
    e.guardaIdIncluido = true;
    e.encerra = [this] { encerraEscritaNFA(); };
    return e;
}

bool PaginaPEIndividual::ValidaDadosPE_NFA(bool comChaves)
{
    return ValidaNFAIndividual(entradaNFA(), !comChaves);
}

void PaginaPEIndividual::encerraEscritaNFA()
{
    CarregaGridPE_NFA();
    LimpaCamposPE_NFA();
    m_janela.idNFAPE = 0;
}

void PaginaPEIndividual::IncluiPE_NFA() { IncluiNFAIndividual(entradaNFA()); }

void PaginaPEIndividual::AlteraPE_NFA() { AlteraNFAIndividual(entradaNFA()); }

void PaginaPEIndividual::ExcluiPE_NFA() { ExcluiNFAIndividual(entradaNFA()); }

// ---------------------------------------------------------------------------------------------
// The grid's row load and the two boxes

void PaginaPEIndividual::grdConsultaNFA_tabProdutoEstrangeiro_Click()
{
    if (!abreLinhaDocumentoPE(grdConsultaNFA_tabProdutoEstrangeiro, eventosGradeNFA, COL_NFA_IND_ID_NFA, m_janela.idNFAPE))
        return;

    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFA;
    CarregaNFAIndividual(entradaNFA(), [&](const Recordset& rec) {
        m[2]->defineTexto(rec.texto(QLatin1String("QT_PROD_UNID_NFS")));
        m[3]->defineTexto(rec.texto(QLatin1String("VL_INS_PROD_UNID_NFS")));
        // After the value: a box's rule may blank it.
        CaixaPeloIndicadorNFA(chkDecretoLei28867_tabProdutoEstrangeiro_NFA, rec.texto(QLatin1String("IND_DL_288_67")));
        CaixaPeloIndicadorNFA(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA,
                              rec.texto(QLatin1String("IND_OBSOLE_RESIDUO")));
        // A box already as its flag runs no rule: loading the same row again (row change, then
        // click) would leave the value just written in a closed field, and an alter would store it.
        if (!m[3]->isEnabled())
            m[3]->defineTexto(QString());
    });
}

void PaginaPEIndividual::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click()
{
    DecretoLeiNotaClick({chkDecretoLei28867_tabProdutoEstrangeiro_NFA,
                         chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, mskProdutoEstrangeiroNFA[3], nullptr});
}

void PaginaPEIndividual::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click()
{
    ObsolescenciaNotaClick({chkDecretoLei28867_tabProdutoEstrangeiro_NFA,
                            chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, mskProdutoEstrangeiroNFA[3], nullptr});
}

} // namespace vut
