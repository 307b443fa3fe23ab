/*
 * Builds and runs the "Documentos de Origem" sub-page: an insumo list, its destinations, a choice
 * of DI, DSI or NF, and for the chosen kind an entry frame, a grid and the Incluir, Alterar,
 * Excluir and Limpar buttons. The constructor lays out the widgets, taking the quantity, unit
 * value and DSI number fields from the owning page's mskPIsemPPB array, and fills m_tipos so that
 * the buttons reach the chosen kind's clear, load, include, alter and delete. Entra lists the
 * insumos. An insumo's click fills its unit, total and destinations, a destination's click shows
 * its total and reloads the grid, and a kind's click shows that kind's frames.
 */
#include "monthly/PaginaPIsemPPBDocumentos.h"

#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/TotalInsumo.h"
#include "declaration/DocumentosInsumo.h"
#include "declaration/ListasReferencia.h"
#include "declaration/NotaAquisicaoInsumo.h"
#include "declaration/ValidacaoDocumentoInsumo.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/CampoCNPJ.h"
#include "fieldrules/CampoCodigoMoeda.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/CampoNumeroNotaFiscal.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/NumeroDocumentoAnterior1997.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/RegrasDocumentoMensal.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"
#include "platform/RetencaoSaida.h"
#include "reference/ChamadasConsulta.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vut {

using RegrasDocumentoMensal::AdicaoDI;
using RegrasDocumentoMensal::BemDSI;
using RegrasDocumentoMensal::ItemDI;
using RegrasDocumentoMensal::ItemNFA;
using RegrasDocumentoMensal::NumeroDI;
using RegrasDocumentoMensal::SerieNFA;
using plat::nomeado;
using plat::rotulo;

namespace {

// Caption prefix for the three quantity labels. When an insumo is chosen, its unit is appended, so
// a unit "KG" gives "Quant. comercial em KG" on the DI, DSI and NF labels alike.
const QString QUANT_COMERCIAL_EM = QStringLiteral("Quant. comercial em ");
// Pattern that FormataNumero uses for the destination's total in txtQuantidadeTotalInsumo, with
// five decimal places.
const QString FORMATO_TOTAL = QStringLiteral("#,##0.00000");

// Creates element `indice` of the control array `nome` as a text field. Its input is capped at
// `comprimento` characters and it is sized to show that many, so the width always matches the
// limit. The DI and DSI number parts, the currency codes and the NF parts are built with it.
plat::CampoTexto* texto(const char* nome, int indice, int comprimento)
{
    auto* c = plat::elemento(new plat::CampoTexto, nome, indice);
    c->setMaxLength(comprimento);
    plat::larguraEmCaracteres(c, comprimento);
    return c;
}

// A titled group box named `nome`. The title is read as UTF-8, so captions with accents such as
// "Órgão" keep their letters.
QGroupBox* quadro(const char* titulo, const char* nome)
{
    return nomeado(new QGroupBox(QString::fromUtf8(titulo)), nome);
}

// The insumos the consolidated totals list for the declaration, each code once.
Sql SqlInsumosDocumentos(const QString& idMicro)
{
    // Fills Entra's insumo list. DISTINCT collapses an insumo's rows over several destinations
    // into one entry, and ORDER BY lists the codes in sorted order.
    return Sql(QStringLiteral("SELECT DISTINCT TOT_INSUMO_CONSOLIDADO.CD_INT_INSUMO FROM TOT_INSUMO_CONSOLIDADO "
                              "WHERE ID_VUT_MICRO = ? ORDER BY TOT_INSUMO_CONSOLIDADO.CD_INT_INSUMO"),
               {idMicro});
}

// The insumo's unit, from its rows on the declaration's products that have a destination.
Sql SqlUnidadeInsumo(const QString& idMicro, const QString& insumo)
{
    // The join on DESTINO_ITEM_VUT_MEN keeps only products with at least one destination. A code
    // used on several such rows gives several rows here; cboCCIInsumoPIsemPPB_Click reads only the
    // first row's unit.
    return Sql(QStringLiteral("SELECT INSUMO_ITEM_VUT_MEN.NM_UNID_MED_INSUMO "
                              "FROM (ITEM_VUT_MEN INNER JOIN INSUMO_ITEM_VUT_MEN "
                              "ON ITEM_VUT_MEN.ID_ITEM_VUT = INSUMO_ITEM_VUT_MEN.ID_ITEM_VUT) "
                              "INNER JOIN DESTINO_ITEM_VUT_MEN ON ITEM_VUT_MEN.ID_ITEM_VUT = DESTINO_ITEM_VUT_MEN.ID_ITEM_VUT "
                              "WHERE ID_VUT_MICRO = ? AND CD_INT_INSUMO = ?"),
               {idMicro, insumo});
}

// cboCCIInsumoPIsemPPB_Click stores this query's row count in TotInsumoMensal and shows its
// QT_TOT_INS_EST in field 0.
Sql SqlTotalEstatisticoInsumo(const QString& idMicro, const QString& insumo)
{
    // The insumo's row whatever blanks its stored code carries (an older database's "ACO-01 "):
    // missing it would insert the same insumo's total a second time.
    return Sql(QStringLiteral("SELECT * FROM INSUMO_VUT WHERE ID_VUT_MICRO = ? AND trim(CD_INT_INSUMO) = ?"),
               {idMicro, insumo});
}

Sql SqlDestinosInsumo(const QString& idMicro, const QString& insumo)
{
    // The insumo's destinations found in the consolidated totals, with their names, sorted by
    // name. The list shows NM_LOCAL_DESTINO and keeps CD_LOCAL_DESTINO as each entry's data, which
    // cboLocalDestinoInsumo_Click reads back.
    return Sql(QStringLiteral("SELECT TOT_INSUMO_CONSOLIDADO.CD_LOCAL_DESTINO, LOCAL_DESTINO.NM_LOCAL_DESTINO "
                              "FROM TOT_INSUMO_CONSOLIDADO INNER JOIN LOCAL_DESTINO "
                              "ON TOT_INSUMO_CONSOLIDADO.CD_LOCAL_DESTINO = LOCAL_DESTINO.CD_LOCAL_DESTINO "
                              "WHERE ID_VUT_MICRO = ? AND TOT_INSUMO_CONSOLIDADO.CD_INT_INSUMO = ? "
                              "ORDER BY LOCAL_DESTINO.NM_LOCAL_DESTINO"),
               {idMicro, insumo});
}

Sql SqlTotalInsumoDestino(const QString& idMicro, const QString& insumo, const QString& destino)
{
    // cboLocalDestinoInsumo_Click only tests whether this returns a row; the figure it shows comes
    // from CalculaQtTotInsPorLoc.
    return Sql(QStringLiteral("SELECT QT_TOT_INS_POR_LOC FROM TOT_INSUMO_CONSOLIDADO "
                              "WHERE ID_VUT_MICRO = ? AND CD_INT_INSUMO = ? AND CD_LOCAL_DESTINO = ?"),
               {idMicro, insumo, destino});
}

} // namespace

// `mskPIsemPPB` is the owning page's array, and elements 0, 7, 15, 17, 19 and 21 must already
// exist. They are kept in the m_ fields and placed in this page's layouts, which makes this page
// their Qt parent. The owning page keeps its pointers and their rules.
PaginaPIsemPPBDocumentos::PaginaPIsemPPBDocumentos(frmVUTmensalNovo& janela, plat::CampoMascarado* const* mskPIsemPPB,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
    , m_totalEstatistico(mskPIsemPPB[0])
    , m_quantidadeDI(mskPIsemPPB[7])
    , m_quantidadeNFA(mskPIsemPPB[15])
    , m_valorUnitarioNFA(mskPIsemPPB[17])
    , m_quantidadeDSI(mskPIsemPPB[19])
    , m_numeroDSI(mskPIsemPPB[21])
{
    // The grids come first because the consultas table, the tab order and escolheTipo's palette
    // step all take these pointers.
    grdConsultaDI_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaDI_tabPIsemPPB");
    grdConsultaDSI_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaDSI_tabPIsemPPB");
    grdConsultaNFA_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaNFA_tabPIsemPPB");

    fraDocumentoEntrada_tabPIsemPPB = quadro("Documento Entrada", "fraDocumentoEntrada_tabPIsemPPB");
    optDI_tabPIsemPPB = nomeado(new plat::BotaoOpcao(QStringLiteral("DI")), "optDI_tabPIsemPPB");
    optDSI_tabPIsemPPB = nomeado(new plat::BotaoOpcao(QStringLiteral("DSI")), "optDSI_tabPIsemPPB");
    optNFA_tabPIsemPPB = nomeado(new plat::BotaoOpcao(QStringLiteral("NF")), "optNFA_tabPIsemPPB");
    auto* opcoes = new QHBoxLayout(fraDocumentoEntrada_tabPIsemPPB);
    for (QWidget* o : std::initializer_list<QWidget*>{optDI_tabPIsemPPB, optDSI_tabPIsemPPB, optNFA_tabPIsemPPB})
        opcoes->addWidget(o);
    // With the stretch placed after it in linhaTipo, the kind frame keeps its natural width
    // instead of spreading across the row.
    fraDocumentoEntrada_tabPIsemPPB->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    // The insumo, then the kind below it: beside the insumo's two lists the kind would make the
    // page wider than a 1024x768 screen's window.
    auto* topo = new QHBoxLayout;
    // montaInsumo creates the two lists and txtQuantidadeTotalInsumo. The tab order and the
    // connects at the end of the constructor need these, so it must run before them.
    topo->addWidget(montaInsumo(mskPIsemPPB));
    topo->addStretch();
    auto* linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(fraDocumentoEntrada_tabPIsemPPB);
    linhaTipo->addStretch();

    // The insumo's two rows and the kinds, above the kind's entry and list, in the page's one
    // scroll area: held in view above them, they would leave the entry a strip at a larger
    // text, one row of fields between two scroll bars. Choosing a kind brings the kinds and the
    // entry's first row into view together (MostraFramesTipo).
    auto* escolhas = new QWidget;
    auto* le = new QVBoxLayout(escolhas);
    le->setContentsMargins(0, 0, 0, 0);
    le->addLayout(topo);
    le->addLayout(linhaTipo);

    // Only the chosen kind's entry and grid are shown, so the three pairs share one place.
    auto* corpo = new QWidget;
    auto* l = new QVBoxLayout(corpo);
    l->setContentsMargins(0, 0, 0, 0);
    // Each monta call creates its kind's fields, such as mskNumDI_PIsemPPBDI, txtPIsemPPBDI and
    // mskPIsemPPBNFA0. DefineEntrada and the tab order read those fields below, so these calls
    // must come first.
    l->addWidget(montaDI(mskPIsemPPB));
    l->addWidget(montaDSI(mskPIsemPPB));
    l->addWidget(montaNFA(mskPIsemPPB));
    // The table holds references to the fraConsulta members, so the loop below assigns the members
    // themselves. Each consulta box is added with stretch 1, so whichever grid is visible takes
    // the spare height.
    const struct {
        QGroupBox*& consulta;
        const char* nome;
        const char* titulo;
        plat::Grade* grade;
    } consultas[] = {
        {fraConsultaDI_tabPIsemPPB, "fraConsultaDI_tabPIsemPPB", "Consulta DI", grdConsultaDI_tabPIsemPPB},
        {fraConsultaDSI_tabPIsemPPB, "fraConsultaDSI_tabPIsemPPB", "Consulta DSI", grdConsultaDSI_tabPIsemPPB},
        {fraConsultaNFA_tabPIsemPPB, "fraConsultaNFA_tabPIsemPPB", "Consulta NF", grdConsultaNFA_tabPIsemPPB},
    };
    for (const auto& c : consultas) {
        c.consulta = quadro(c.titulo, c.nome);
        (new QVBoxLayout(c.consulta))->addWidget(c.grade);
        l->addWidget(c.consulta, 1);
    }

    // The four buttons are shared by all three kinds. Their clicks go through m_tipos to the
    // procedures of the kind that is chosen.
    cmdIncluir_tabPIsemPPB = BotaoEntrada("Incluir", "cmdIncluir_tabPIsemPPB");
    cmdAlterar_tabPIsemPPB = BotaoEntrada("Alterar", "cmdAlterar_tabPIsemPPB");
    cmdExcluir_tabPIsemPPB = BotaoEntrada("Excluir", "cmdExcluir_tabPIsemPPB");
    cmdLimpar_TabPIsemPPB = BotaoEntrada("Limpar", "cmdLimpar_TabPIsemPPB");
    // One kind's entry shows at a time, its number in the form chosen: the first shown is its
    // own; with no kind chosen (the last document of the destination deleted), the insumo's list.
    plat::DefineEntrada({cmdIncluir_tabPIsemPPB, cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB},
                        {mskNumDI_PIsemPPBDI, txtPIsemPPBDI[1], m_numeroDSI, txtPIsemPPBDSI[1], mskPIsemPPBNFA0,
                         cboCCIInsumoPIsemPPB});
    // Until a grid row is clicked there is nothing to alter, delete or clear.
    for (QWidget* b :
         std::initializer_list<QWidget*>{cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB})
        b->setEnabled(false);
    // The leading stretch pushes the four buttons to the right edge of the body.
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QWidget* b : std::initializer_list<QWidget*>{cmdIncluir_tabPIsemPPB, cmdAlterar_tabPIsemPPB,
                                                      cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB})
        botoes->addWidget(b);
    l->addLayout(botoes);
    // The trailing stretch keeps the shown frame and grid at the top while the other kinds' frames
    // are hidden.
    l->addStretch();
    // tudo stacks the insumo and kind choices above the body, and gives the body stretch 1 so it
    // takes the spare height inside the scroll area.
    auto* tudo = new QWidget;
    auto* partes = new QVBoxLayout(tudo);
    partes->addWidget(escolhas);
    partes->addWidget(corpo, 1);
    auto* pagina = new QVBoxLayout(this);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->addWidget(plat::paginaRolavel(tudo));

    // Turns the five member-function pointers of one kind into closures that capture `this`,
    // forming one ProcedimentosTipo. The int returned by a grid load is dropped here; the table
    // only triggers the load.
    auto tipo = [this](plat::BotaoOpcao* opcao, void (PaginaPIsemPPBDocumentos::*limpa)(),
                       int (PaginaPIsemPPBDocumentos::*carrega)(), void (PaginaPIsemPPBDocumentos::*inclui)(),
                       void (PaginaPIsemPPBDocumentos::*altera)(), void (PaginaPIsemPPBDocumentos::*exclui)()) {
        return ProcedimentosTipo{opcao,
                                 [this, limpa] { (this->*limpa)(); },
                                 [this, carrega] { (this->*carrega)(); },
                                 [this, inclui] { (this->*inclui)(); },
                                 [this, altera] { (this->*altera)(); },
                                 [this, exclui] { (this->*exclui)(); }};
    };
    using P = PaginaPIsemPPBDocumentos;
    // Entries are in DI, DSI, NF order, and defineEntradas receives the entry frames in that same
    // order.
    m_tipos = std::make_unique<TiposDocumento>(std::array<ProcedimentosTipo, 3>{
        tipo(optDI_tabPIsemPPB, &P::LimpaCamposPIsemPPB_DI, &P::CarregaGridPIsemPPBDI, &P::IncluiPIsemPPB_DI,
             &P::AlteraPIsemPPB_DI, &P::ExcluiPIsemPPB_DI),
        tipo(optDSI_tabPIsemPPB, &P::LimpaCamposPIsemPPB_DSI, &P::CarregaGridPIsemPPBDSI, &P::IncluiPIsemPPB_DSI,
             &P::AlteraPIsemPPB_DSI, &P::ExcluiPIsemPPB_DSI),
        tipo(optNFA_tabPIsemPPB, &P::LimpaCamposPIsemPPB_NFA, &P::CarregaGridPIsemPPBNFA, &P::IncluiPIsemPPB_NFA,
             &P::AlteraPIsemPPB_NFA, &P::ExcluiPIsemPPB_NFA)});
    m_tipos->defineEntradas({fraDI_tabPIsemPPB, fraDSI_tabPIsemPPB, fraNFA_tabPIsemPPB});

    // The window opens with no kind: every kind frame and the buttons hidden, each number in
    // its electronic form.
    mostraFramesTipo(nullptr);
    mostraBotoes(false);
    // Sim is the electronic-number option for both DI and DSI, so the pre-1997 frames with ano,
    // órgão and seqüencial start hidden.
    optPosterior1997_tabPIsemPPB_DI->setValue(true);
    optPosterior1997_tabPIsemPPB_DSI->setValue(true);
    fraAnterior1997_tabPIsemPPB_DI->hide();
    fraAnterior1997_tabPIsemPPB_DSI->hide();

    // The user's path through the sub-page: insumo, destination and kind, then the chosen
    // kind's fields frame by frame; hidden frames drop out of it by themselves.
    QWidget* ordem[] = {cboCCIInsumoPIsemPPB,
                        cboLocalDestinoInsumo,
                        mskPIsemPPB[0],
                        optDI_tabPIsemPPB,
                        optDSI_tabPIsemPPB,
                        optNFA_tabPIsemPPB,
                        optPosterior1997_tabPIsemPPB_DI,
                        optAnterior1997_tabPIsemPPB_DI,
                        mskNumDI_PIsemPPBDI,
                        txtPIsemPPBDI[1],
                        txtPIsemPPBDI[2],
                        txtPIsemPPBDI[3],
                        txtPIsemPPBDI[4],
                        txtPIsemPPBDI[5],
                        mskPIsemPPB[7],
                        chkDecretoLei28867_tabPIsemPPB_DI,
                        chk_Suspensao_DI_TabPIsemPPB,
                        txtMoedaDI_PIsemPPB[0],
                        cmdAssistenteMoeda[6],
                        mskVlUnitMedidaDI_PIsemPPB[0],
                        txtMoedaDI_PIsemPPB[1],
                        cmdAssistenteMoeda[7],
                        mskVlUnitMedidaDI_PIsemPPB[1],
                        txtMoedaDI_PIsemPPB[2],
                        cmdAssistenteMoeda[8],
                        mskVlUnitMedidaDI_PIsemPPB[2],
                        optPosterior1997_tabPIsemPPB_DSI,
                        optAnterior1997_tabPIsemPPB_DSI,
                        mskPIsemPPB[21],
                        txtPIsemPPBDSI[1],
                        txtPIsemPPBDSI[2],
                        txtPIsemPPBDSI[3],
                        txtPIsemPPBDSI[4],
                        mskPIsemPPB[19],
                        chk_Suspensao_DSI_TabPIsemPPB,
                        txtMoedaDSI_PIsemPPB[0],
                        cmdAssistenteMoeda[9],
                        mskVlUnitMedidaDSI_PIsemPPB[0],
                        txtMoedaDSI_PIsemPPB[1],
                        cmdAssistenteMoeda[10],
                        mskVlUnitMedidaDSI_PIsemPPB[1],
                        txtMoedaDSI_PIsemPPB[2],
                        cmdAssistenteMoeda[11],
                        mskVlUnitMedidaDSI_PIsemPPB[2],
                        mskPIsemPPBNFA0,
                        txtPIsemPPBNFA[1],
                        mskEmissaoNFA_PIsemPPB,
                        txtPIsemPPBNFA[3],
                        txtPIsemPPBNFA[4],
                        mskCNPJEmissorNFA_PIsemPPB,
                        mskPIsemPPB[15],
                        chkDecretoLei28867_tabPIsemPPB_NFA,
                        mskPIsemPPB[17],
                        grdConsultaDI_tabPIsemPPB,
                        grdConsultaDSI_tabPIsemPPB,
                        grdConsultaNFA_tabPIsemPPB,
                        cmdIncluir_tabPIsemPPB,
                        cmdAlterar_tabPIsemPPB,
                        cmdExcluir_tabPIsemPPB,
                        cmdLimpar_TabPIsemPPB};
    // Each call places ordem[i] right after ordem[i-1], so the chain follows the array from the
    // insumo list down to Limpar. A field moved in the layout must also be moved here to keep its
    // place in the path.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    // Filling either list raises Click as well. The handlers return early while
    // m_janela.vControleCombo is set, which is how Entra and EncheListaComChaves fill the lists
    // without running them.
    connect(cboCCIInsumoPIsemPPB, &plat::Lista::Click, this, &PaginaPIsemPPBDocumentos::cboCCIInsumoPIsemPPB_Click);
    connect(cboLocalDestinoInsumo, &plat::Lista::Click, this, &PaginaPIsemPPBDocumentos::cboLocalDestinoInsumo_Click);
    using Manipulador = void (PaginaPIsemPPBDocumentos::*)();
    // The three kind options and the Sim and Não options of DI and DSI, each paired with its own
    // handler.
    const std::pair<plat::BotaoOpcao*, Manipulador> opcoesLigadas[] = {
        {optDI_tabPIsemPPB, &P::optDI_tabPIsemPPB_Click},
        {optDSI_tabPIsemPPB, &P::optDSI_tabPIsemPPB_Click},
        {optNFA_tabPIsemPPB, &P::optNFA_tabPIsemPPB_Click},
        {optAnterior1997_tabPIsemPPB_DI, &P::optAnterior1997_tabPIsemPPB_DI_Click},
        {optPosterior1997_tabPIsemPPB_DI, &P::optPosterior1997_tabPIsemPPB_DI_Click},
        {optAnterior1997_tabPIsemPPB_DSI, &P::optAnterior1997_tabPIsemPPB_DSI_Click},
        {optPosterior1997_tabPIsemPPB_DSI, &P::optPosterior1997_tabPIsemPPB_DSI_Click}};
    for (const auto& [opcao, manipulador] : opcoesLigadas)
        connect(opcao, &plat::BotaoOpcao::Click, this, manipulador);
    const std::pair<plat::CaixaMarcacao*, Manipulador> caixasLigadas[] = {
        {chk_Suspensao_DI_TabPIsemPPB, &P::chk_Suspensao_DI_TabPIsemPPB_Click},
        {chk_Suspensao_DSI_TabPIsemPPB, &P::chk_Suspensao_DSI_TabPIsemPPB_Click},
        {chkDecretoLei28867_tabPIsemPPB_DI, &P::chkDecretoLei28867_tabPIsemPPB_DI_Click},
        {chkDecretoLei28867_tabPIsemPPB_NFA, &P::chkDecretoLei28867_tabPIsemPPB_NFA_Click}};
    for (const auto& [caixa, manipulador] : caixasLigadas)
        connect(caixa, &plat::CaixaMarcacao::Click, this, manipulador);
    const std::pair<plat::BotaoComando*, Manipulador> botoesLigados[] = {
        {cmdIncluir_tabPIsemPPB, &P::cmdIncluir_tabPIsemPPB_Click},
        {cmdAlterar_tabPIsemPPB, &P::cmdAlterar_tabPIsemPPB_Click},
        {cmdExcluir_tabPIsemPPB, &P::cmdExcluir_tabPIsemPPB_Click},
        {cmdLimpar_TabPIsemPPB, &P::cmdLimpar_TabPIsemPPB_Click}};
    for (const auto& [b, manipulador] : botoesLigados)
        connect(b, &QPushButton::clicked, this, manipulador);
    // Buttons 6 to 8 belong to the DI's value frames and 9 to 11 to the DSI's, as montaValores
    // numbers them from 6 and 9. The index is captured so the shared handler knows which currency
    // field the button serves.
    for (int i = 6; i < 12; ++i)
        connect(cmdAssistenteMoeda[i], &QPushButton::clicked, this,
                [this, i] { vut::cmdAssistenteMoeda_Click(window(), i); });
}

// The insumo frame: a code list and a destination list on the first row; the total statistical
// quantity, field 0, and the destination's commercial total on the second.
QGroupBox* PaginaPIsemPPBDocumentos::montaInsumo(plat::CampoMascarado* const* mskPIsemPPB)
{
    fraInsumo_tabPisemPPB = quadro("Insumo", "fraInsumo_tabPisemPPB");
    cboCCIInsumoPIsemPPB = nomeado(new plat::Lista, "cboCCIInsumoPIsemPPB");
    cboLocalDestinoInsumo = nomeado(new plat::Lista, "cboLocalDestinoInsumo");
    // As wide as their longest entries from the start: choosing an insumo, which fills the
    // destinations, moves nothing on the page.
    cboCCIInsumoPIsemPPB->defineTextoMaisLargo(QString::fromLatin1(amostra::CODIGO_INTERNO));
    cboLocalDestinoInsumo->defineTextoMaisLargo(QString::fromUtf8(amostra::DESTINO));
    txtQuantidadeTotalInsumo = nomeado(new plat::CampoTexto, "txtQuantidadeTotalInsumo");
    // Display only. cboLocalDestinoInsumo_Click writes it, zeraEscolha empties it, and escolheTipo
    // treats an empty text as no destination chosen.
    HabilitaControle(txtQuantidadeTotalInsumo, false);
    plat::larguraEmCaracteres(txtQuantidadeTotalInsumo, 28);
    auto* g = new QGridLayout(fraInsumo_tabPisemPPB);
    g->addWidget(rotulo(QStringLiteral("Código do insumo"), cboCCIInsumoPIsemPPB), 0, 0);
    g->addWidget(cboCCIInsumoPIsemPPB, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Local de destino"), cboLocalDestinoInsumo), 0, 2);
    g->addWidget(cboLocalDestinoInsumo, 0, 3);
    g->addWidget(rotulo(QStringLiteral("Quant. Estatística Total"), mskPIsemPPB[0]), 1, 0);
    g->addWidget(mskPIsemPPB[0], 1, 1, Qt::AlignLeft);
    g->addWidget(rotulo(QStringLiteral("Quant. Comercial"), txtQuantidadeTotalInsumo), 1, 2);
    g->addWidget(txtQuantidadeTotalInsumo, 1, 3, Qt::AlignLeft);
    return fraInsumo_tabPisemPPB;
}

// Builds the three value frames, Insumo, Frete Internacional and Seguro Internacional, each with a
// three-character currency code, its assistant button and a unit value. Names come from `sufixo`:
// "DI" gives elements 0 to 2 of txtMoedaDI_PIsemPPB and a frame named
// fraFreteInternacional_tabPIsemPPB_DI. `frames`, `moedas` and `valores` must each hold three
// pointers. Frame i's button is cmdAssistenteMoeda[primeiroBotao + i].
QWidget* PaginaPIsemPPBDocumentos::montaValores(const char* sufixo, QGroupBox** frames, plat::CampoTexto** moedas,
                                                plat::CampoMascarado** valores, int primeiroBotao)
{
    const char* const titulos[] = {"Insumo", "Frete Internacional", "Seguro Internacional"};
    const char* const nomes[] = {"fraInsumo_tabPIsemPPB_", "fraFreteInternacional_tabPIsemPPB_",
                                 "fraSeguroInternacional_tabPIsemPPB_"};
    // Both names are built once, before the loop, because elemento receives constData(). That
    // pointer stays valid only while these arrays live, which covers all three calls.
    const QByteArray campoMoeda = QByteArray("txtMoeda") + sufixo + "_PIsemPPB";
    const QByteArray campoValor = QByteArray("mskVlUnitMedida") + sufixo + "_PIsemPPB";
    auto* area = new QWidget;
    auto* h = new QHBoxLayout(area);
    h->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        frames[i] = new QGroupBox(QString::fromUtf8(titulos[i]));
        frames[i]->setObjectName(QLatin1String(nomes[i]) + QLatin1String(sufixo));
        moedas[i] = texto(campoMoeda.constData(), i, 3);
        valores[i] = plat::elemento(new plat::CampoMascarado, campoValor.constData(), i);
        valores[i]->defineFormato(QStringLiteral("#,###,###,###,##0.0000000"));
        plat::larguraEmCaracteres(valores[i], 25);
        const int b = primeiroBotao + i;
        cmdAssistenteMoeda[b] = plat::botaoConsulta("cmdAssistenteMoeda", this);
        plat::marcaElemento(cmdAssistenteMoeda[b], QStringLiteral("cmdAssistenteMoeda"), b);
        auto* g = new QGridLayout(frames[i]);
        auto* moeda = new QHBoxLayout;
        moeda->addWidget(moedas[i]);
        moeda->addWidget(cmdAssistenteMoeda[b]);
        moeda->addStretch();
        g->addWidget(rotulo(QStringLiteral("Moeda"), moedas[i]), 0, 0);
        g->addLayout(moeda, 0, 1);
        g->addWidget(rotulo(QStringLiteral("Valor unitário"), valores[i]), 1, 0);
        g->addWidget(valores[i], 1, 1);
        h->addWidget(frames[i]);
    }
    h->addStretch();
    return area;
}

namespace {

// The "Eletrônica" frame of a DI or DSI with its "Sim" and "Não", and the two number forms'
// frames on one place: the electronic number, or ano, órgão and seqüencial.
struct FormasNumero {
    // The Sim/Não frame that selects between the two number forms.
    QGroupBox* eletronica;
    // Holds the electronic frame and the pre-1997 frame stacked together. The constructor and
    // MostraAnterior1997 and MostraPosterior1997 keep one of them hidden.
    QWidget* lugar;
};

// Creates the option buttons and the two frames through the reference parameters, so the caller's
// members are set directly. Names come from `sufixo`: "DSI" gives optAnterior1997_tabPIsemPPB_DSI.
// Sim is the post-1997 option with `numero`, Não the pre-1997 one with partes[1] to partes[3].
// Those three parts must already exist; partes[0] is not read.
FormasNumero montaFormas(const QString& sufixo, plat::BotaoOpcao*& sim, plat::BotaoOpcao*& nao,
                         QGroupBox*& posterior, QGroupBox*& anterior, QWidget* numero, plat::CampoTexto** partes)
{
    auto* eletronica = new QGroupBox(QStringLiteral("Eletrônica"));
    eletronica->setObjectName(QStringLiteral("fraEletronica_tabPIsemPPB_") + sufixo);
    sim = new plat::BotaoOpcao(QStringLiteral("Sim"));
    sim->setObjectName(QStringLiteral("optPosterior1997_tabPIsemPPB_") + sufixo);
    nao = new plat::BotaoOpcao(QStringLiteral("Não"));
    nao->setObjectName(QStringLiteral("optAnterior1997_tabPIsemPPB_") + sufixo);
    auto* h = new QHBoxLayout(eletronica);
    h->addWidget(sim);
    h->addWidget(nao);

    posterior = new QGroupBox;
    posterior->setObjectName(QStringLiteral("fraPosterior1997_tabPIsemPPB_") + sufixo);
    auto* p = new QHBoxLayout(posterior);
    p->addWidget(rotulo(QStringLiteral("Número"), numero));
    p->addWidget(numero);
    p->addStretch();
    anterior = new QGroupBox;
    anterior->setObjectName(QStringLiteral("fraAnterior1997_tabPIsemPPB_") + sufixo);
    auto* a = new QHBoxLayout(anterior);
    const char* const legendas[] = {"Ano", "Órgão", "Seqüencial"};
    for (int i = 1; i <= 3; ++i) {
        a->addWidget(rotulo(QString::fromUtf8(legendas[i - 1]), partes[i]));
        a->addWidget(partes[i]);
    }
    a->addStretch();
    auto* lugar = new QWidget;
    auto* v = new QVBoxLayout(lugar);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(posterior);
    v->addWidget(anterior);
    return {eletronica, lugar};
}

} // namespace

QGroupBox* PaginaPIsemPPBDocumentos::montaDI(plat::CampoMascarado* const* mskPIsemPPB)
{
    fraDI_tabPIsemPPB = quadro("DI de Entrada do Insumo", "fraDI_tabPIsemPPB");
    mskNumDI_PIsemPPBDI = nomeado(new plat::CampoMascarado, "mskNumDI_PIsemPPBDI");
    mskNumDI_PIsemPPBDI->defineMascara(QLatin1String(CampoNumeroDI::MASCARA));
    // Index 0 has no field. Ano, órgão and seqüencial take 2, 7 and 6 characters, adição 3 and
    // item 2. ligaCampos gives ano, órgão and seqüencial the same lengths, and those lengths must
    // stay in step.
    const int comprimentos[] = {0, 2, 7, 6, 3, 2};
    for (int i = 1; i <= 5; ++i)
        txtPIsemPPBDI[i] = texto("txtPIsemPPBDI", i, comprimentos[i]);
    const FormasNumero formas =
        montaFormas(QStringLiteral("DI"), optPosterior1997_tabPIsemPPB_DI, optAnterior1997_tabPIsemPPB_DI,
                    fraPosterior1997_tabPIsemPPB_DI, fraAnterior1997_tabPIsemPPB_DI, mskNumDI_PIsemPPBDI, txtPIsemPPBDI);
    chkDecretoLei28867_tabPIsemPPB_DI =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")), "chkDecretoLei28867_tabPIsemPPB_DI");
    chk_Suspensao_DI_TabPIsemPPB =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("DI com suspensão de PIS/PASEP e COFINS (Lei n° 10.865/2004)")),
                "chk_Suspensao_DI_TabPIsemPPB");
    // Element 171 of Label1 is the caption of field 7. cboCCIInsumoPIsemPPB_Click finds it through
    // Label1 to append the insumo's unit, as it does with 146 for the DSI and 165 for the NF.
    QLabel* quantidade = plat::elemento(new QLabel(QStringLiteral("Quant. comercial")), "Label1", 171);
    quantidade->setBuddy(mskPIsemPPB[7]);
    Label1.insert(171, quantidade);

    auto* v = new QVBoxLayout(fraDI_tabPIsemPPB);
    auto* numero = new QHBoxLayout;
    numero->addWidget(formas.eletronica);
    numero->addWidget(formas.lugar);
    numero->addStretch();
    v->addLayout(numero);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo(QStringLiteral("Adição"), txtPIsemPPBDI[4]));
    linha->addWidget(txtPIsemPPBDI[4]);
    linha->addSpacing(12);
    linha->addWidget(rotulo(QStringLiteral("Item"), txtPIsemPPBDI[5]));
    linha->addWidget(txtPIsemPPBDI[5]);
    linha->addSpacing(12);
    linha->addWidget(quantidade);
    linha->addWidget(mskPIsemPPB[7], 0, Qt::AlignLeft);
    linha->addStretch();
    v->addLayout(linha);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(chkDecretoLei28867_tabPIsemPPB_DI);
    caixas->addSpacing(24);
    caixas->addWidget(chk_Suspensao_DI_TabPIsemPPB);
    caixas->addStretch();
    v->addLayout(caixas);
    // The DI's value frames use assistant buttons 6, 7 and 8.
    v->addWidget(montaValores("DI", fraValoresDI, txtMoedaDI_PIsemPPB, mskVlUnitMedidaDI_PIsemPPB, 6));
    return fraDI_tabPIsemPPB;
}

QGroupBox* PaginaPIsemPPBDocumentos::montaDSI(plat::CampoMascarado* const* mskPIsemPPB)
{
    fraDSI_tabPIsemPPB = quadro("DSI de Entrada", "fraDSI_tabPIsemPPB");
    // Ano, órgão and seqüencial take 2, 7 and 6 characters, and the bem number, [4], takes 3.
    const int comprimentos[] = {0, 2, 7, 6, 3};
    for (int i = 1; i <= 4; ++i)
        txtPIsemPPBDSI[i] = texto("txtPIsemPPBDSI", i, comprimentos[i]);
    const FormasNumero formas =
        montaFormas(QStringLiteral("DSI"), optPosterior1997_tabPIsemPPB_DSI, optAnterior1997_tabPIsemPPB_DSI,
                    fraPosterior1997_tabPIsemPPB_DSI, fraAnterior1997_tabPIsemPPB_DSI, mskPIsemPPB[21], txtPIsemPPBDSI);
    chk_Suspensao_DSI_TabPIsemPPB =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("DSI com suspensão de PIS/PASEP e COFINS (Lei n° 10.865/2004)")),
                "chk_Suspensao_DSI_TabPIsemPPB");
    QLabel* quantidade = plat::elemento(new QLabel(QStringLiteral("Quant. comercial")), "Label1", 146);
    quantidade->setBuddy(mskPIsemPPB[19]);
    Label1.insert(146, quantidade);

    auto* v = new QVBoxLayout(fraDSI_tabPIsemPPB);
    auto* numero = new QHBoxLayout;
    numero->addWidget(formas.eletronica);
    numero->addWidget(formas.lugar);
    numero->addStretch();
    v->addLayout(numero);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo(QStringLiteral("Número do bem"), txtPIsemPPBDSI[4]));
    linha->addWidget(txtPIsemPPBDSI[4]);
    linha->addSpacing(12);
    linha->addWidget(quantidade);
    linha->addWidget(mskPIsemPPB[19], 0, Qt::AlignLeft);
    linha->addStretch();
    v->addLayout(linha);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(chk_Suspensao_DSI_TabPIsemPPB);
    caixas->addStretch();
    v->addLayout(caixas);
    v->addWidget(montaValores("DSI", fraValoresDSI, txtMoedaDSI_PIsemPPB, mskVlUnitMedidaDSI_PIsemPPB, 9));
    return fraDSI_tabPIsemPPB;
}

QGroupBox* PaginaPIsemPPBDocumentos::montaNFA(plat::CampoMascarado* const* mskPIsemPPB)
{
    fraNFA_tabPIsemPPB = quadro("Nota Fiscal", "fraNFA_tabPIsemPPB");
    // No mask is set here. ligaCampos applies the NF number rule to this field.
    mskPIsemPPBNFA0 = plat::elemento(new plat::CampoMascarado, "mskPIsemPPBNFA", 0);
    plat::larguraEmCaracteres(mskPIsemPPBNFA0, 8);
    // Série takes 5 characters, item 3 and CFOP 4. Index 2 has no text field; the emission date in
    // mskEmissaoNFA_PIsemPPB takes that place.
    txtPIsemPPBNFA[1] = texto("txtPIsemPPBNFA", 1, 5);
    txtPIsemPPBNFA[3] = texto("txtPIsemPPBNFA", 3, 3);
    txtPIsemPPBNFA[4] = texto("txtPIsemPPBNFA", 4, 4);
    mskEmissaoNFA_PIsemPPB = nomeado(new plat::CampoMascarado, "mskEmissaoNFA_PIsemPPB");
    mskEmissaoNFA_PIsemPPB->defineMascara(QLatin1String(CampoDataNotaFiscal::MASCARA));
    mskCNPJEmissorNFA_PIsemPPB = nomeado(new plat::CampoMascarado, "mskCNPJEmissorNFA_PIsemPPB");
    mskCNPJEmissorNFA_PIsemPPB->defineMascara(QLatin1String(CampoCNPJ::MASCARA));
    chkDecretoLei28867_tabPIsemPPB_NFA =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")), "chkDecretoLei28867_tabPIsemPPB_NFA");
    QLabel* quantidade = plat::elemento(new QLabel(QStringLiteral("Quant. comercial")), "Label1", 165);
    quantidade->setBuddy(mskPIsemPPB[15]);
    Label1.insert(165, quantidade);

    auto* g = new QGridLayout(fraNFA_tabPIsemPPB);
    g->addWidget(rotulo(QStringLiteral("Número"), mskPIsemPPBNFA0), 0, 0);
    g->addWidget(mskPIsemPPBNFA0, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Série/Subserie"), txtPIsemPPBNFA[1]), 0, 2);
    g->addWidget(txtPIsemPPBNFA[1], 0, 3);
    g->addWidget(rotulo(QStringLiteral("Data de emissão"), mskEmissaoNFA_PIsemPPB), 0, 4);
    g->addWidget(mskEmissaoNFA_PIsemPPB, 0, 5);
    g->addWidget(rotulo(QStringLiteral("Item"), txtPIsemPPBNFA[3]), 1, 0);
    g->addWidget(txtPIsemPPBNFA[3], 1, 1);
    g->addWidget(rotulo(QStringLiteral("CFOP"), txtPIsemPPBNFA[4]), 1, 2);
    g->addWidget(txtPIsemPPBNFA[4], 1, 3);
    g->addWidget(rotulo(QStringLiteral("CNPJ do emissor"), mskCNPJEmissorNFA_PIsemPPB), 1, 4);
    g->addWidget(mskCNPJEmissorNFA_PIsemPPB, 1, 5);
    // The longer captions below sit in rows of their own, so the columns above stay as narrow
    // as their captions and each caption stays beside its box.
    auto* linhaQuantidade = new QHBoxLayout;
    linhaQuantidade->addWidget(quantidade);
    linhaQuantidade->addWidget(mskPIsemPPB[15]);
    linhaQuantidade->addStretch();
    // Spans columns 0 to 6, reaching into the stretch column set below.
    g->addLayout(linhaQuantidade, 2, 0, 1, 7);
    auto* linhaValor = new QHBoxLayout;
    linhaValor->addWidget(chkDecretoLei28867_tabPIsemPPB_NFA);
    linhaValor->addSpacing(24);
    linhaValor->addWidget(rotulo(QStringLiteral("Valor unitário na medida do insumo"), mskPIsemPPB[17]));
    linhaValor->addWidget(mskPIsemPPB[17]);
    linhaValor->addStretch();
    g->addLayout(linhaValor, 3, 0, 1, 7);
    // Empty column 6 takes the spare width, so columns 0 to 5 keep their natural size.
    g->setColumnStretch(6, 1);
    return fraNFA_tabPIsemPPB;
}

// Applies the sub-page's field rules. Each rule is given subPagina, the declaration's page PAGINA
// and its inner tab SUBPAGINA_DOCUMENTOS, read here from the `tabPIsemPPB` passed in. The DI and
// NF entry links get the same list; the DSI's gets none.
void PaginaPIsemPPBDocumentos::ligaCampos(plat::Abas* tabPIsemPPB)
{
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PaginaPIsemPPB::PAGINA},
                                           {tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS}};
    const QString zero = QStringLiteral("Este campo não pode ser igual a zero.");
    const QString invalido = QStringLiteral("Campo inválido.");
    const QString seisDigitos = QStringLiteral("Informe número de 6 dígitos.");

    // The pre-1997 parts of both kinds; a DSI's ano may be zero.
    const struct {
        plat::CampoTexto* campo;
        int comprimento;
        QString mensagemComprimento;
        QString mensagemZero;
    } partes[] = {
        {txtPIsemPPBDI[1], 2, invalido, zero},
        {txtPIsemPPBDI[2], 7, invalido, zero},
        {txtPIsemPPBDI[3], 6, seisDigitos, zero},
        {txtPIsemPPBDSI[1], 2, invalido, QString()},
        {txtPIsemPPBDSI[2], 7, invalido, QStringLiteral("O número do orgão não pode ser zero.")},
        {txtPIsemPPBDSI[3], 6, seisDigitos, QStringLiteral("O número do seqüencial não pode ser zero.")},
    };
    for (const auto& parte : partes) {
        ParametrosAnterior1997 p;
        p.comprimento = parte.comprimento;
        p.mensagemComprimento = parte.mensagemComprimento;
        p.mensagemZero = parte.mensagemZero;
        p.selecionaNaEntrada = true;
        p.desfazBranco = true;
        p.paginas = subPagina;
        NumeroDocumentoAnterior1997::Aplica(parte.campo, p);
    }
    // The adição, the DI item and the DSI bem take integer rules from RegrasDocumentoMensal. The
    // validation steps below reuse the same rules for their zero checks.
    CampoInteiro::Aplica(txtPIsemPPBDI[4], AdicaoDI(subPagina));
    CampoInteiro::Aplica(txtPIsemPPBDI[5], ItemDI(subPagina));
    CampoInteiro::Aplica(txtPIsemPPBDSI[4], BemDSI(subPagina));
    // The currency rule covers all six currency fields, three for each of DI and DSI.
    for (int i = 0; i < 3; ++i) {
        CampoCodigoMoeda::Aplica(txtMoedaDI_PIsemPPB[i]);
        CampoCodigoMoeda::Aplica(txtMoedaDSI_PIsemPPB[i]);
    }

    CampoNumeroNotaFiscal::Aplica(mskPIsemPPBNFA0,
                                  {QStringLiteral("Número da nota fiscal de entrada inválido."), subPagina, {}});
    // The six digits come from the change rule; the field itself keeps a masked field's usual limit.
    mskPIsemPPBNFA0->defineComprimentoMaximo(64);
    CampoSerieNotaFiscal::Aplica(txtPIsemPPBNFA[1], SerieNFA(subPagina));
    CampoNumeroItem::Aplica(txtPIsemPPBNFA[3], ItemNFA(subPagina));
    // The CFOP rule is given the emission date field and a fixed string along with the sub-page.
    CampoCFOP::Aplica(txtPIsemPPBNFA[4], {mskEmissaoNFA_PIsemPPB, QStringLiteral("12356"), subPagina});
    ligaEntradaDI(subPagina);
    ligaEntradaDSI();
    ligaEntradaNFA(subPagina);
}

// Also reached from ValidaDadosPIsemPPB_DI through selecionaMoeda, with the index of the value
// frame whose currency field must take the focus.
void PaginaPIsemPPBDocumentos::txtMoedaDI_PIsemPPB_GotFocus(int Index)
{
    CampoCodigoMoeda::GotFocus(txtMoedaDI_PIsemPPB[Index]);
}

void PaginaPIsemPPBDocumentos::txtMoedaDSI_PIsemPPB_GotFocus(int Index)
{
    CampoCodigoMoeda::GotFocus(txtMoedaDSI_PIsemPPB[Index]);
}

// ---------------------------------------------------------------------------------------------
// The choices

QString PaginaPIsemPPBDocumentos::codigoInsumo() const { return cboCCIInsumoPIsemPPB->texto().trimmed(); }

// Pairs each kind's entry frame with its consulta frame for MostraFramesTipo. A null `entrada`
// hides all three pairs.
void PaginaPIsemPPBDocumentos::mostraFramesTipo(const QGroupBox* entrada)
{
    MostraFramesTipo({{{fraDI_tabPIsemPPB, fraConsultaDI_tabPIsemPPB},
                       {fraDSI_tabPIsemPPB, fraConsultaDSI_tabPIsemPPB},
                       {fraNFA_tabPIsemPPB, fraConsultaNFA_tabPIsemPPB}}},
                     entrada);
}

void PaginaPIsemPPBDocumentos::mostraBotoes(bool mostra)
{
    for (QWidget* b : std::initializer_list<QWidget*>{cmdIncluir_tabPIsemPPB, cmdAlterar_tabPIsemPPB,
                                                      cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB})
        b->setVisible(mostra);
}

// Clears everything that depends on the insumo. With txtQuantidadeTotalInsumo empty, escolheTipo
// refuses a kind until a destination is chosen again.
void PaginaPIsemPPBDocumentos::zeraEscolha()
{
    cboLocalDestinoInsumo->clear();
    txtQuantidadeTotalInsumo->defineTexto(QString());
    mostraFramesTipo(nullptr);
    mostraBotoes(false);
    m_tipos->desmarca();
}

// Returns false only when the query opens and the declaration has no consolidated insumo, after a
// message. A query that fails to open returns true with the list left empty.
bool PaginaPIsemPPBDocumentos::Entra()
{
    cboCCIInsumoPIsemPPB->clear();
    zeraEscolha();
    cboCCIInsumoPIsemPPB->setFocus(Qt::OtherFocusReason);

    vSQL = SqlInsumosDocumentos(m_janela.idMicro);
    recConsulta = Recordset();
    if (!AbreRecordset(cn, vSQL, recConsulta))
        return true;
    if (recConsulta.eof()) {
        plat::MsgBox(QStringLiteral("Não existem insumos cadastrados"), plat::Icone::Informacao, plat::Botoes::OK,
                     TITULO_SISTEMA);
        return false;
    }
    // Set while adding so that each addItem does not run cboCCIInsumoPIsemPPB_Click.
    m_janela.vControleCombo = true;
    for (; !recConsulta.eof(); recConsulta.moveNext())
        cboCCIInsumoPIsemPPB->addItem(recConsulta.texto(QStringLiteral("CD_INT_INSUMO")));
    m_janela.vControleCombo = false;
    return true;
}

// zeraEscolha runs first, so a newly chosen insumo never shows the previous destination's total,
// kind or grid.
void PaginaPIsemPPBDocumentos::cboCCIInsumoPIsemPPB_Click()
{
    if (m_janela.vControleCombo)
        return;
    zeraEscolha();
    if (cboCCIInsumoPIsemPPB->listIndex() < 0)
        return;
    // Cleared before the query, so an insumo without an INSUMO_VUT row leaves field 0 empty.
    m_totalEstatistico->defineTexto(QString());
    const QString insumo = codigoInsumo();

    vSQL = SqlUnidadeInsumo(m_janela.idMicro, insumo);
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta) && !recConsulta.eof()) {
        const QString legenda = QUANT_COMERCIAL_EM + recConsulta.texto(QStringLiteral("NM_UNID_MED_INSUMO"));
        // Only the first row's unit is used, and it goes on all three kinds' quantity captions.
        for (int i : {146, 171, 165})
            Label1.value(i)->setText(legenda);
        plat::RepintaNoPasso();
    }

    vSQL = SqlTotalEstatisticoInsumo(m_janela.idMicro, insumo);
    recConsulta = Recordset();
    int linhas = 0;
    // TotInsumoMensal takes the row count only when the query opens; otherwise it keeps its
    // previous value.
    if (AbreRecordset(cn, vSQL, recConsulta, &linhas)) {
        m_janela.TotInsumoMensal = qint16(linhas);
        if (linhas != 0)
            m_totalEstatistico->defineTexto(recConsulta.texto(QStringLiteral("QT_TOT_INS_EST")));
    }
    // Copied whether or not a row was found, so an insumo without a total stores an empty text
    // here.
    m_janela.vQtTotinsumoMen = m_totalEstatistico->texto();

    vSQL = SqlDestinosInsumo(m_janela.idMicro, insumo);
    recConsulta = Recordset();
    // Each entry's code is kept as item data, which the destination click reads back.
    if (AbreRecordset(cn, vSQL, recConsulta))
        EncheListaComChaves(cboLocalDestinoInsumo, recConsulta, QStringLiteral("NM_LOCAL_DESTINO"),
                            QStringLiteral("CD_LOCAL_DESTINO"), m_janela.vControleCombo);
}

void PaginaPIsemPPBDocumentos::cboLocalDestinoInsumo_Click()
{
    if (m_janela.vControleCombo)
        return;
    // A negative index means nothing is selected; the total and the grid are left as they are.
    const int escolhido = cboLocalDestinoInsumo->listIndex();
    if (escolhido < 0)
        return;
    const QString insumo = codigoInsumo();
    // The code comes from the item data, not from the shown name, and is turned into text for the
    // query parameters.
    const QString destino = QString::number(cboLocalDestinoInsumo->itemData(escolhido));
    // The view says whether the pair is listed; its floating sum would lose the last digits of
    // a large total, so the number shown is summed exactly.
    vSQL = SqlTotalInsumoDestino(m_janela.idMicro, insumo, destino);
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta) && !recConsulta.eof()) {
        // The total is written only when the view lists the pair and CalculaQtTotInsPorLoc returns
        // a value.
        if (const auto total = CalculaQtTotInsPorLoc(cn, m_janela.idMicro, destino, insumo))
            txtQuantidadeTotalInsumo->defineTexto(FormataNumero(*total, FORMATO_TOTAL));
    }
    // A row load picks its row's destination: the grid already shows that destination's
    // documents, and reloading it would lose the row being loaded.
    if (carregandoLinhaDocumento)
        return;
    // Reloads the chosen kind's grid for the new destination.
    m_tipos->carregaGrade();
}

// While m_janela.vAbrindoMensal is set, the insumo and destination checks are skipped. It then
// acts only when the table's chosen kind is the clicked option. The entry is cleared before the
// grid loads, so a new kind starts with empty fields and with the grid of the current destination.
void PaginaPIsemPPBDocumentos::escolheTipo(plat::BotaoOpcao* opcao)
{
    // A destination counts as chosen exactly when its total is shown.
    if (!m_janela.vAbrindoMensal
        && !ConfereEscolhasPrevias(opcao, {{cboCCIInsumoPIsemPPB->texto().isEmpty(), cboCCIInsumoPIsemPPB,
                                            QStringLiteral("Selecione um código de produto antes")},
                                           {txtQuantidadeTotalInsumo->texto().trimmed().isEmpty(),
                                            cboLocalDestinoInsumo, QStringLiteral("Selecione um local de destino antes")}}))
        return;
    const ProcedimentosTipo* tipo = m_tipos->escolhido();
    if (!tipo || tipo->opcao != opcao)
        return;
    const struct {
        plat::BotaoOpcao* opcao;
        QGroupBox* entrada;
        plat::Grade* grade;
    } tipos[] = {{optDI_tabPIsemPPB, fraDI_tabPIsemPPB, grdConsultaDI_tabPIsemPPB},
                 {optDSI_tabPIsemPPB, fraDSI_tabPIsemPPB, grdConsultaDSI_tabPIsemPPB},
                 {optNFA_tabPIsemPPB, fraNFA_tabPIsemPPB, grdConsultaNFA_tabPIsemPPB}};
    for (const auto& t : tipos) {
        if (t.opcao != opcao)
            continue;
        tipo->limpa();
        mostraFramesTipo(t.entrada);
        mostraBotoes(true);
        tipo->carrega();
        // The grid's Base color is set to the application's active Base color each time its kind
        // is chosen.
        QPalette p = t.grade->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Active, QPalette::Base));
        t.grade->setPalette(p);
    }
}

void PaginaPIsemPPBDocumentos::optDI_tabPIsemPPB_Click() { escolheTipo(optDI_tabPIsemPPB); }
void PaginaPIsemPPBDocumentos::optDSI_tabPIsemPPB_Click() { escolheTipo(optDSI_tabPIsemPPB); }
void PaginaPIsemPPBDocumentos::optNFA_tabPIsemPPB_Click() { escolheTipo(optNFA_tabPIsemPPB); }

// The insumo's total stands above every kind's entry: a value its field refuses holds each one's
// include and alter, however it came there.
void PaginaPIsemPPBDocumentos::cmdIncluir_tabPIsemPPB_Click()
{
    if (!RecusaCampo(m_totalEstatistico))
        m_tipos->inclui();
}

void PaginaPIsemPPBDocumentos::cmdAlterar_tabPIsemPPB_Click()
{
    if (!RecusaCampo(m_totalEstatistico))
        m_tipos->altera();
}

// A delete needs no check of the insumo's total, unlike include and alter.
void PaginaPIsemPPBDocumentos::cmdExcluir_tabPIsemPPB_Click() { m_tipos->exclui(); }
// Unlike the foreign products' Limpar, the reload here moves to row 1 as any reload does.
void PaginaPIsemPPBDocumentos::cmdLimpar_TabPIsemPPB_Click() { m_tipos->limpa(); }

// ---------------------------------------------------------------------------------------------
// Number forms and boxes

FormasNumeroDI PaginaPIsemPPBDocumentos::formasDI() const
{
    // Gathers the DI's number forms for the shared routines: the pre-1997 and electronic frames,
    // the number field, the three parts and the suspension box. formasDSI does the same with field
    // 21.
    return {fraAnterior1997_tabPIsemPPB_DI, fraPosterior1997_tabPIsemPPB_DI, mskNumDI_PIsemPPBDI, txtPIsemPPBDI[1],
            txtPIsemPPBDI[2], txtPIsemPPBDI[3], chk_Suspensao_DI_TabPIsemPPB};
}

FormasNumeroDI PaginaPIsemPPBDocumentos::formasDSI() const
{
    return {fraAnterior1997_tabPIsemPPB_DSI, fraPosterior1997_tabPIsemPPB_DSI, m_numeroDSI, txtPIsemPPBDSI[1],
            txtPIsemPPBDSI[2], txtPIsemPPBDSI[3], chk_Suspensao_DSI_TabPIsemPPB};
}

// Each Sim or Não shows its own form through the shared routine, which receives that kind's frames
// and fields.
void PaginaPIsemPPBDocumentos::optAnterior1997_tabPIsemPPB_DI_Click() { MostraAnterior1997(formasDI()); }
void PaginaPIsemPPBDocumentos::optPosterior1997_tabPIsemPPB_DI_Click() { MostraPosterior1997(formasDI()); }
void PaginaPIsemPPBDocumentos::optAnterior1997_tabPIsemPPB_DSI_Click() { MostraAnterior1997(formasDSI()); }
void PaginaPIsemPPBDocumentos::optPosterior1997_tabPIsemPPB_DSI_Click() { MostraPosterior1997(formasDSI()); }

void PaginaPIsemPPBDocumentos::chk_Suspensao_DI_TabPIsemPPB_Click()
{
    // Only the checked state counts as enabling; any other value of the box disables.
    HabilitaSuspensaoDI_PIsemPPB(chk_Suspensao_DI_TabPIsemPPB->value() == plat::MARCADO);
}

void PaginaPIsemPPBDocumentos::chk_Suspensao_DSI_TabPIsemPPB_Click()
{
    HabilitaSuspensaoDSI_PIsemPPB(chk_Suspensao_DSI_TabPIsemPPB->value() == plat::MARCADO);
}

void PaginaPIsemPPBDocumentos::chkDecretoLei28867_tabPIsemPPB_DI_Click()
{
    HabilitaDecretoLei28867DI_PIsemPPB(chkDecretoLei28867_tabPIsemPPB_DI->value() == plat::MARCADO);
}

// An invoice outside the Decreto-Lei carries no unit value; either way a value typed under the
// other state is dropped.
void PaginaPIsemPPBDocumentos::chkDecretoLei28867_tabPIsemPPB_NFA_Click()
{
    // The box and element 17 go to the shared routine, which decides whether the unit value field
    // is used.
    DecretoLeiNotaInsumoClick(chkDecretoLei28867_tabPIsemPPB_NFA, m_valorUnitarioNFA);
}

// ---------------------------------------------------------------------------------------------
// Value areas and starting states

ParesValorDI PaginaPIsemPPBDocumentos::areasDI() const
{
    // The frames, currency codes and values are given in the Insumo, Frete, Seguro order that
    // montaValores built them.
    return {{fraValoresDI[0], fraValoresDI[1], fraValoresDI[2]},
            {txtMoedaDI_PIsemPPB[0], txtMoedaDI_PIsemPPB[1], txtMoedaDI_PIsemPPB[2]},
            {mskVlUnitMedidaDI_PIsemPPB[0], mskVlUnitMedidaDI_PIsemPPB[1], mskVlUnitMedidaDI_PIsemPPB[2]}};
}

ParesValorDI PaginaPIsemPPBDocumentos::areasDSI() const
{
    return {{fraValoresDSI[0], fraValoresDSI[1], fraValoresDSI[2]},
            {txtMoedaDSI_PIsemPPB[0], txtMoedaDSI_PIsemPPB[1], txtMoedaDSI_PIsemPPB[2]},
            {mskVlUnitMedidaDSI_PIsemPPB[0], mskVlUnitMedidaDSI_PIsemPPB[1], mskVlUnitMedidaDSI_PIsemPPB[2]}};
}

// The DI's Decreto-Lei state is applied together with its suspension box, and the suspension
// handler below receives the Decreto-Lei box in turn, so each step sees the other's state.
void PaginaPIsemPPBDocumentos::HabilitaDecretoLei28867DI_PIsemPPB(bool Habilita)
{
    HabilitaDecretoLei28867DIInsumo(areasDI(), chk_Suspensao_DI_TabPIsemPPB, Habilita);
}

void PaginaPIsemPPBDocumentos::HabilitaSuspensaoDI_PIsemPPB(bool Habilita)
{
    HabilitaSuspensaoDIInsumo(areasDI(), chkDecretoLei28867_tabPIsemPPB_DI, Habilita);
}

// The DSI has no Decreto-Lei box, so only its suspension state reaches its value areas.
void PaginaPIsemPPBDocumentos::HabilitaSuspensaoDSI_PIsemPPB(bool Habilita)
{
    HabilitaSuspensaoDSIInsumo(areasDSI(), Habilita);
}

void PaginaPIsemPPBDocumentos::HabilitaValoresDI_PIsemPPB()
{
    HabilitaValoresDIInsumo(areasDI(), chkDecretoLei28867_tabPIsemPPB_DI, chk_Suspensao_DI_TabPIsemPPB);
}

// Collects the DI's option buttons, frames, fields and boxes for LimpaDIInsumo. habilitaAreas is
// the value-area step that routine is given; here it applies the Decreto-Lei state as checked.
void PaginaPIsemPPBDocumentos::LimpaCamposPIsemPPB_DI()
{
    LimpezaDocumentoInsumo di;
    di.anterior = optAnterior1997_tabPIsemPPB_DI;
    di.posterior = optPosterior1997_tabPIsemPPB_DI;
    di.quadroAnterior = fraAnterior1997_tabPIsemPPB_DI;
    di.quadroPosterior = fraPosterior1997_tabPIsemPPB_DI;
    di.campos = {mskNumDI_PIsemPPBDI, txtPIsemPPBDI[4], txtPIsemPPBDI[5], txtPIsemPPBDI[1],
                 txtPIsemPPBDI[2],    txtPIsemPPBDI[3], m_quantidadeDI};
    di.decretoLei = chkDecretoLei28867_tabPIsemPPB_DI;
    di.suspensao = chk_Suspensao_DI_TabPIsemPPB;
    di.habilitaAreas = [this] { HabilitaDecretoLei28867DI_PIsemPPB(true); };
    LimpaDIInsumo(di);
}

// Same as the DI clear, for the DSI's fields. The value-area step here applies the suspension
// state as unchecked.
void PaginaPIsemPPBDocumentos::LimpaCamposPIsemPPB_DSI()
{
    LimpezaDocumentoInsumo dsi;
    dsi.anterior = optAnterior1997_tabPIsemPPB_DSI;
    dsi.posterior = optPosterior1997_tabPIsemPPB_DSI;
    dsi.quadroAnterior = fraAnterior1997_tabPIsemPPB_DSI;
    dsi.quadroPosterior = fraPosterior1997_tabPIsemPPB_DSI;
    dsi.campos = {m_numeroDSI, txtPIsemPPBDSI[1], txtPIsemPPBDSI[2], txtPIsemPPBDSI[3], txtPIsemPPBDSI[4],
                  m_quantidadeDSI};
    dsi.suspensao = chk_Suspensao_DSI_TabPIsemPPB;
    dsi.habilitaAreas = [this] { HabilitaSuspensaoDSI_PIsemPPB(false); };
    LimpaDSIInsumo(dsi);
}

// The quantity and the unit value, elements 15 and 17, are cleared as values. The unit value is
// also passed alone for the routine's Decreto-Lei handling.
void PaginaPIsemPPBDocumentos::LimpaCamposPIsemPPB_NFA()
{
    LimpezaNotaInsumo nf;
    nf.decretoLei = chkDecretoLei28867_tabPIsemPPB_NFA;
    nf.campos = {mskPIsemPPBNFA0, txtPIsemPPBNFA[1], mskEmissaoNFA_PIsemPPB, txtPIsemPPBNFA[3], txtPIsemPPBNFA[4]};
    nf.cnpj = mskCNPJEmissorNFA_PIsemPPB;
    nf.valores = {m_quantidadeNFA, m_valorUnitarioNFA};
    nf.valorUnitario = m_valorUnitarioNFA;
    LimpaNotaInsumo(nf);
}

// ---------------------------------------------------------------------------------------------
// Validation

QList<plat::Pagina> PaginaPIsemPPBDocumentos::paginasDocumentos() const
{
    // Reads the inner tab through m_janela.paginaPIsemPPB, so that page must already be set on the
    // window when validation runs. It names the same two pages as the subPagina of ligaCampos.
    return {{m_janela.tabDeclaracao, PaginaPIsemPPB::PAGINA},
            {m_janela.paginaPIsemPPB->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS}};
}

// Adição and item report with both page levels, while the quantity reports only with the inner
// sub-page. The quantity's zero check is the owning page's RecusaZero(7), the same one its field's
// leave step makes.
bool PaginaPIsemPPBDocumentos::ValidaDadosPIsemPPB_DI()
{
    const QList<plat::Pagina> pagina = paginasDocumentos();
    const QList<plat::Pagina> subPagina = {pagina.last()};
    DocumentoImportacaoInsumo di;
    di.formas = formasDI();
    di.formas.regraNumero = NumeroDI(pagina);
    di.numero.incompleto = QStringLiteral("Di incorreta!");
    // The lambdas hold this pointer and the fields by value. They run only inside
    // ValidaDocumentoImportacaoInsumo, while the page exists.
    const PaginaPIsemPPB* valores = m_janela.paginaPIsemPPB;
    plat::CampoTexto* adicao = txtPIsemPPBDI[4];
    plat::CampoTexto* item = txtPIsemPPBDI[5];
    di.exigidos = {{adicao, QStringLiteral("O campo adição não pode ser nulo."), pagina,
                    [adicao, pagina] { return CampoInteiro::RecusaZero(adicao, AdicaoDI(pagina)); }},
                   {item, QStringLiteral("O campo item não pode ser nulo."), pagina,
                    [item, pagina] { return CampoInteiro::RecusaZero(item, ItemDI(pagina)); }},
                   {m_quantidadeDI, QStringLiteral("O campo quantidade comercial não pode ser nulo."), subPagina,
                    [valores] { return valores->RecusaZero(7); }}};
    di.areas = areasDI();
    // The shared routine passes the index of the value frame to report on, which selects that
    // frame's currency field.
    di.selecionaMoeda = [this](size_t i) { txtMoedaDI_PIsemPPB_GotFocus(int(i)); };
    return ValidaDocumentoImportacaoInsumo(di);
}

// The number is judged by regraDSI, the rule that element 21's change step applies, so a number
// accepted while typing passes here as well. The required fields get no page list, and only the
// bem's zero check is given paginasDocumentos.
bool PaginaPIsemPPBDocumentos::ValidaDadosPIsemPPB_DSI()
{
    DocumentoImportacaoInsumo dsi;
    dsi.formas = formasDSI();
    dsi.formas.regraNumero = m_janela.paginaPIsemPPB->regraDSI();
    dsi.numero = {QStringLiteral("O campo número da DSI deve ser preenchido."), QStringLiteral("DSI incorreta.")};
    const PaginaPIsemPPB* valores = m_janela.paginaPIsemPPB;
    plat::CampoTexto* bem = txtPIsemPPBDSI[4];
    dsi.exigidos = {{bem, QStringLiteral("O campo número do bem não pode ser nulo."), {},
                     [bem, paginas = paginasDocumentos()] { return CampoInteiro::RecusaZero(bem, BemDSI(paginas)); }},
                    {m_quantidadeDSI, QStringLiteral("O campo quantidade comercial não pode ser nulo."), {},
                     [valores] { return valores->RecusaZero(19); }}};
    dsi.areas = areasDSI();
    dsi.selecionaMoeda = [this](size_t i) { txtMoedaDSI_PIsemPPB_GotFocus(int(i)); };
    return ValidaDocumentoImportacaoInsumo(dsi);
}

// The fields and checks are given positionally. The zero checks of the quantity and unit value go
// through the owning page's RecusaZero for 15 and 17, while item and série use their own rules
// with paginasDocumentos.
bool PaginaPIsemPPBDocumentos::ValidaDadosPIsemPPB_NFA()
{
    const PaginaPIsemPPB* valores = m_janela.paginaPIsemPPB;
    plat::CampoTexto* item = txtPIsemPPBNFA[3];
    return ValidaNotaAquisicaoInsumo({mskPIsemPPBNFA0, item, mskEmissaoNFA_PIsemPPB, m_quantidadeNFA, m_valorUnitarioNFA,
                                      txtPIsemPPBNFA[4], [valores] { return valores->RecusaZero(15); },
                                      [valores] { return valores->RecusaZero(17); },
                                      [item, paginas = paginasDocumentos()] {
                                          return CampoInteiro::RecusaZero(item, ItemNFA(paginas));
                                      },
                                      [serie = txtPIsemPPBNFA[1], paginas = paginasDocumentos()] {
                                          return CampoSerieNotaFiscal::RecusaZero(serie, SerieNFA(paginas));
                                      }});
}

} // namespace vut
