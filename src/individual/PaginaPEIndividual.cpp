// The "Produto" sub-page of the individual window's foreign-products page: one PE item of the
// outgoing invoice typed in, checked and stored (ITEM_NFS, ITEM_NFS_PE and the own-rate row),
// altered or deleted, and the invoice's PE items listed. Every write goes to the database at
// once inside the window's transaction.
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/BotaoComando.h"
#include "platform/Abas.h"
#include "individual/ItensPEIndividual.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "declaration/CabecaItemNota.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/GradeColunas.h"
#include "declaration/QuadroNCMProduto.h"
#include "fieldrules/CaixaAliquota.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/Kit.h"
#include "individual/EntradaItemNota.h"
#include "individual/ExclusaoItemNota.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/Nomeado.h"
#include "reference/ChamadasConsulta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::botaoConsulta;
using plat::elemento;
using plat::nomeado;
using plat::rotulo;

namespace {

// Index 1 is the foreign-products page in the window's declaration tabs. Index 0 is the Produto
// sub-page because the constructor adds Produto first; the constant must follow that addTab order.
constexpr int PAGINA_PE = 1;
constexpr int SUBPAGINA_PRODUTO = 0;
// Both lookup dialogs called from this sub-page, NCM and internal product code, get this one key.
const QString CHAVE_CONSULTA_PE = QStringLiteral("produtoPE");

// Only MARCADO counts as ticked; any other value of the box reads as not ticked.
bool marcado(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

// The rate box's rule: unticked, the rate and its legal ground are emptied and closed.
CaixaAliquota::Ligacao ligacaoCaixa(plat::CaixaMarcacao* caixa, plat::CampoMascarado* aliquota,
                                    plat::CampoTexto* justificativa)
{
    CaixaAliquota::Ligacao l;
    l.caixa = caixa;
    l.aliquota = aliquota;
    l.justificativa = justificativa;
    // Set the same way for the II box and the IPI box, since both clicks build their link here.
    l.focaAliquota = true;
    return l;
}

} // namespace

// Builds the page's own tab widget and its two sub-pages. Each page's data and rules come from
// montaProdutoPE and montaDocumentoPE.
PaginaPEIndividual::PaginaPEIndividual(frmVUTindividualNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    auto* l = new QVBoxLayout(this);
    // The tab widget must exist before montaProdutoPE runs. ligaProdutoPE and decimalItemPE store
    // it in the page lists that bring a failed field into sight.
    tabProdutoEstrangeiro = nomeado(new plat::Abas, "tabProdutoEstrangeiro");
    l->addWidget(tabProdutoEstrangeiro, 1);
    tabProdutoEstrangeiro->addTab(plat::paginaRolavel(montaProdutoPE()), QStringLiteral("Produto"));

    // Added second, so this sub-page sits at index 1, the index the invoice entry's
    // SUBPAGINA_DOCUMENTO uses.
    tabProdutoEstrangeiro->addTab(montaDocumentoPE(), QStringLiteral("&Documento de Origem"));
}

PaginaPEIndividual::~PaginaPEIndividual() = default;

// Creates the Produto widgets, lays them out, sets the tab order and attaches their rules through
// ligaProdutoPE. The returned page is also kept in m_entradaProduto, which ValidaDadosPE hands to
// RecusaEntrada as the whole entry.
QWidget* PaginaPEIndividual::montaProdutoPE()
{
    auto* pagina = new QWidget;
    m_entradaProduto = pagina;
    // The rest of this file indexes only these slots: text 0, 4, 5, 6 and masked 0, 1, 2, 3, 5, 6,
    // 7.
    for (int i : {0, 4, 5, 6})
        txtProdutoEstrangeiroNFS[i] = elemento(new plat::CampoTexto, "txtProdutoEstrangeiroNFS", i);
    for (int i : {0, 1, 2, 3, 5, 6, 7})
        mskProdutoEstrangeiroNFS[i] = elemento(new plat::CampoMascarado, "mskProdutoEstrangeiroNFS", i);
    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFS;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFS;
    cmdAssistenteNCM_tabProdutoEstrangeiro_NFS = botaoConsulta("cmdAssistenteNCM_tabProdutoEstrangeiro_NFS", pagina);
    txtCodProdPE = nomeado(new plat::CampoTexto, "txtCodProdPE");
    cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS =
        botaoConsulta("cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS", pagina);
    txtDescrProdPE = nomeado(new plat::CampoTexto, "txtDescrProdPE");
    cboUnidadePE = nomeado(new plat::Lista, "cboUnidadePE");
    txtdisplayPE = nomeado(new plat::CampoTexto, "txtdisplayPE");
    chk_AliquotaTEC_tabPE = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("Em caso de alíquota diferente da normal da TEC")), "chk_AliquotaTEC_tabPE");
    chk_AliquotaTIPI_tabPE = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("Em caso de alíquota diferente da normal da TIPI")), "chk_AliquotaTIPI_tabPE");
    cmdIncluir_tabProdutoEstrangeiro = plat::botaoAcao("Incluir", "cmdIncluir_tabProdutoEstrangeiro");
    cmdAlterar_tabProdutoEstrangeiro = plat::botaoAcao("Alterar", "cmdAlterar_tabProdutoEstrangeiro");
    cmdExcluir_tabProdutoEstrangeiro = plat::botaoAcao("Excluir", "cmdExcluir_tabProdutoEstrangeiro");
    cmdLimpar_tabProdutoEstrangeiro = plat::botaoAcao("Limpar", "cmdLimpar_tabProdutoEstrangeiro");
    plat::DefineEntrada({cmdIncluir_tabProdutoEstrangeiro, cmdAlterar_tabProdutoEstrangeiro,
                         cmdExcluir_tabProdutoEstrangeiro, cmdLimpar_tabProdutoEstrangeiro},
                        {txtProdutoEstrangeiroNFS[0]});
    grdConsultaNotaFiscalSaida = nomeado(new plat::Grade, "grdConsultaNotaFiscalSaida");

    // The NCM description and the product name take 80 characters, the statistical unit 20, and
    // each legal ground 253.
    t[6]->defineComprimentoMaximo(80);
    txtDescrProdPE->defineComprimentoMaximo(80);
    txtdisplayPE->defineComprimentoMaximo(20);
    for (int i : {4, 5})
        t[i]->defineComprimentoMaximo(253);
    // Display boxes only the rules fill; the rates and their justifications wait for their box.
    for (QWidget* w : std::initializer_list<QWidget*>{t[6], txtDescrProdPE, txtdisplayPE, m[6], t[4], m[7], t[5]})
        HabilitaControle(w, false);
    // With no item chosen only Incluir is open; the other three commands wait for a row load to
    // open them.
    habilitaEdicaoPE(false);

    plat::larguraEmCaracteres(t[0], 4);
    plat::larguraEmCaracteres(m[0], 10);
    plat::larguraEmCaracteres(txtCodProdPE, 15);
    plat::larguraDeNome(txtdisplayPE, 14, COMPRIMENTO_UNIDADE_ESTATISTICA);
    cboUnidadePE->setMinimumContentsLength(14);

    // The item number sits with the invoice it numbers.
    auto* nota = new QHBoxLayout;
    nota->addLayout(m_janela.montaRotulosNota(1, "lblNumero_tabProdutoEstrangeiro_NFS", "lblSerie_tabProdutoEstrangeiro_NFS",
                                     "lblData_tabProdutoEstrangeiro_NFS"));
    nota->addSpacing(24);
    nota->addWidget(rotulo(QStringLiteral("Item:"), t[0]));
    nota->addWidget(t[0]);

    auto* grade = new QGridLayout;
    // The product frame's grid is returned so the values block can go into its row 2, spanning
    // both columns (below).
    QGridLayout* produto = MontaNCMEProduto(
        grade, {m[0], cmdAssistenteNCM_tabProdutoEstrangeiro_NFS, t[6], "fraProduto_tabProdutoEstrangeiro_NFS",
                txtCodProdPE, cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS, txtDescrProdPE});
    grade->setColumnStretch(1, 1);

    // Inside the frame, below the product: the commercial unit with its quantity and value,
    // then the statistical quantity, its unit and the IPI shown on the invoice.
    auto* valores = new QGridLayout;
    const struct {
        const char* texto;
        QWidget* campo;
        int linha;
    } campos[] = {
        {"Unidade de medida comercial", cboUnidadePE, 0},
        {"Quant. Comercial", m[1], 0},
        {"Valor unit. na unid. med. comercial", m[2], 0},
        {"Quant. Estatística", m[3], 2},
        {"Unidade estatística", txtdisplayPE, 2},
        {"IPI destacado", m[5], 2},
    };
    // Labels go on row linha and fields on row linha + 1, so the two groups use grid rows 0–1 and
    // 2–3.
    int coluna = 0;
    for (const auto& c : campos) {
        // The three row-0 entries take columns 0, 1 and 2, which leaves coluna at 3. The first
        // row-2 entry sees 3 > 2 and restarts at 0, so the statistical quantity, its unit and the
        // IPI land in columns 0, 1 and 2.
        if (c.linha == 2 && coluna > 2)
            coluna = 0;
        valores->addWidget(rotulo(QString::fromUtf8(c.texto), c.campo), c.linha, coluna);
        // Only the statistical unit widens with its column: the quantity above it keeps its own.
        valores->addWidget(c.campo, c.linha + 1, coluna, c.campo == txtdisplayPE ? Qt::Alignment() : Qt::AlignLeft);
        ++coluna;
    }
    // The statistical unit's column takes the row's room, up to the unit's longest, as the 100%
    // nacional page's does; the rest stays at the end.
    valores->setColumnStretch(1, 1000);
    // Column 3 holds no widget. Its stretch of 1 against column 1's 1000 lets it take only what
    // the unit's column does not use.
    valores->setColumnStretch(3, 1);
    produto->addLayout(valores, 2, 0, 1, 2);

    // Outside the frame each box heads its own rate and legal ground.
    const struct {
        plat::CaixaMarcacao* caixa;
        const char* nomeGrupo;
        const char* rotuloAliquota;
        plat::CampoMascarado* aliquota;
        plat::CampoTexto* justificativa;
    } impostos[] = {
        {chk_AliquotaTEC_tabPE, "fraAliquotaII_tabProdutoEstrangeiro", "Alíquota II", m[6], t[4]},
        {chk_AliquotaTIPI_tabPE, "fraAliquotaIPI_tabProdutoEstrangeiro", "Alíquota IPI", m[7], t[5]},
    };
    auto* aliquotas = new QVBoxLayout;
    for (const auto& i : impostos) {
        // Each group's grid puts the box across all five columns of row 0. Row 1 holds the rate
        // label, the rate, "%", the ground's label and the ground, and the ground's column takes
        // the spare width.
        auto* grupo = nomeado(new QGroupBox, i.nomeGrupo);
        auto* lg = new QGridLayout(grupo);
        lg->setVerticalSpacing(2);
        lg->addWidget(i.caixa, 0, 0, 1, 5);
        lg->addWidget(rotulo(QString::fromUtf8(i.rotuloAliquota), i.aliquota), 1, 0);
        lg->addWidget(i.aliquota, 1, 1);
        lg->addWidget(new QLabel(QStringLiteral("%")), 1, 2);
        lg->addWidget(rotulo(QStringLiteral("Fundamentação legal"), i.justificativa), 1, 3);
        lg->addWidget(i.justificativa, 1, 4);
        lg->setColumnStretch(4, 1);
        aliquotas->addWidget(grupo);
    }

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (plat::BotaoComando* b : {cmdIncluir_tabProdutoEstrangeiro, cmdAlterar_tabProdutoEstrangeiro,
                                  cmdExcluir_tabProdutoEstrangeiro, cmdLimpar_tabProdutoEstrangeiro})
        botoes->addWidget(b);

    auto* l = new QVBoxLayout(pagina);
    l->addLayout(nota);
    l->addLayout(grade);
    l->addLayout(aliquotas);
    l->addLayout(botoes);
    l->addWidget(grdConsultaNotaFiscalSaida, 1);

    // The display boxes the rules fill (NCM description, product name, statistical unit) are left
    // out; they stay disabled and are never tabbed into.
    QWidget* ordem[] = {t[0],
                        m[0],
                        cmdAssistenteNCM_tabProdutoEstrangeiro_NFS,
                        txtCodProdPE,
                        cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS,
                        cboUnidadePE,
                        m[1],
                        m[2],
                        m[3],
                        m[5],
                        chk_AliquotaTEC_tabPE,
                        m[6],
                        t[4],
                        chk_AliquotaTIPI_tabPE,
                        m[7],
                        t[5],
                        cmdIncluir_tabProdutoEstrangeiro,
                        cmdAlterar_tabProdutoEstrangeiro,
                        cmdExcluir_tabProdutoEstrangeiro,
                        cmdLimpar_tabProdutoEstrangeiro,
                        grdConsultaNotaFiscalSaida};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    // Runs last, once every widget it attaches a rule to exists.
    ligaProdutoPE();
    return pagina;
}

void PaginaPEIndividual::ligaProdutoPE()
{
    // Every rule below that reports a failure brings the PE page and then its Produto sub-page
    // forward.
    const QList<plat::Pagina> paginas = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_PRODUTO}};
    // Read at call time, so a rule sees whether a declaration is being opened at that moment, not
    // when it was attached.
    const auto carregando = [this] { return m_janela.vAbrindoIndividual; };
    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFS;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFS;

    CampoNumeroItem::Aplica(t[0], RegraNumeroItemNota(paginas));

    ParametrosNCM ncm;
    ncm.descricao = t[6];
    ncm.unidade = txtdisplayPE;
    ncm.devolveFoco = true;
    ncm.carregando = carregando;
    CampoNCM::Aplica(m[0], ncm);

    CampoCodigoProduto::Aplica(txtCodProdPE, txtDescrProdPE);

    // Through decimalItemPE, the commercial quantity (1) and the statistical quantity (3) get the
    // 9,5 format, and the unit value (2) gets 13,7.
    for (int i : {1, 2, 3})
        CampoDecimal::Aplica(m[i], decimalItemPE(i));
    // Unlike the three above, the IPI shown on the invoice has no zero refusal, so 0 is accepted.
    CampoDecimal::Aplica(m[5], ParametrosDecimal::Conjunto13_2().guardaCarga(carregando));

    // The II rate pairs with ground t[4] and the IPI rate with ground t[5]. Each rate's rule
    // empties its own ground.
    for (const auto& [aliquota, justificativa] : {std::pair{m[6], t[4]}, std::pair{m[7], t[5]}}) {
        CampoAliquota::Ligacao l;
        l.justificativa = justificativa;
        l.carregando = carregando;
        l.esvaziaJustificativa = true;
        l.verificaFormato = true;
        CampoAliquota::Aplica(aliquota, l);
        CampoTextoLivre::Aplica(justificativa);
    }

    using P = PaginaPEIndividual;
    LigaBotoesItem(this, {
        {cmdIncluir_tabProdutoEstrangeiro, &P::cmdIncluir_tabProdutoEstrangeiro_Click},
        {cmdAlterar_tabProdutoEstrangeiro, &P::cmdAlterar_tabProdutoEstrangeiro_Click},
        {cmdExcluir_tabProdutoEstrangeiro, &P::cmdExcluir_tabProdutoEstrangeiro_Click},
        {cmdLimpar_tabProdutoEstrangeiro, &P::cmdLimpar_tabProdutoEstrangeiro_Click},
        {cmdAssistenteNCM_tabProdutoEstrangeiro_NFS, &P::cmdAssistenteNCM_tabProdutoEstrangeiro_NFS_Click},
        {cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS,
         &P::cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS_Click},
    });
    connect(chk_AliquotaTEC_tabPE, &plat::CaixaMarcacao::Click, this, &PaginaPEIndividual::chk_AliquotaTEC_tabPE_Click);
    connect(chk_AliquotaTIPI_tabPE, &plat::CaixaMarcacao::Click, this,
            &PaginaPEIndividual::chk_AliquotaTIPI_tabPE_Click);

    // The returned events object is what esvazia and podeCarregar are later asked, during reloads
    // and row loads.
    eventosGradePE = LigaGradeItem(grdConsultaNotaFiscalSaida, m_janela.vControleFocoGrid,
                                   [this] { grdConsultaNotaFiscalSaida_Click(); });
}

// Both the field's rule and ValidaDadosPE's RecusaZero use these parameters, so a zero is refused
// alike whether typed or found at the check.
ParametrosDecimal PaginaPEIndividual::decimalItemPE(int Index) const
{
    // Zero is refused with the item page brought forward; the format message brings no page.
    ParametrosDecimal p = Index == 2 ? ParametrosDecimal::Conjunto13_7() : ParametrosDecimal::Conjunto9_5();
    p.recusaZero(msg::MAIOR_QUE_ZERO, {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_PRODUTO}});
    p.guardaCarga([this] { return m_janela.vAbrindoIndividual; });
    return p;
}

// Incluir is never touched here and stays open in every state.
void PaginaPEIndividual::habilitaEdicaoPE(bool habilita)
{
    cmdAlterar_tabProdutoEstrangeiro->setEnabled(habilita);
    cmdExcluir_tabProdutoEstrangeiro->setEnabled(habilita);
    cmdLimpar_tabProdutoEstrangeiro->setEnabled(habilita);
}

// ---------------------------------------------------------------------------------------------
// Grid

void PaginaPEIndividual::ConfiguraGridPENFS()
{
    // The grid is rebuilt from scratch: clear, one row (the header) and COLUNAS_PEI columns. The
    // first five columns get the listed widths; any later column gets width 0 and holds data the
    // row load reads without being seen.
    plat::Grade* g = grdConsultaNotaFiscalSaida;
    g->clear();
    g->setRows(1);
    g->setCols(COLUNAS_PEI);
    const int larguras[] = {300, 629, 2000, 1600, 1600};
    for (int c = 0; c < COLUNAS_PEI; ++c)
        g->setColWidth(c, c < int(std::size(larguras)) ? larguras[c] : 0);
    g->setRow(0);
    // The selector column's title is empty, not the view's column number.
    g->setTextMatrix(0, 0, QString());
    g->setTextMatrix(0, COL_PEI_ITEM, QStringLiteral("Item"));
    g->setTextMatrix(0, COL_PEI_CODIGO, QStringLiteral("Código do Produto"));
    g->setTextMatrix(0, COL_PEI_QT_COMERCIAL, QStringLiteral("Quantidade"));
    g->setTextMatrix(0, COL_PEI_NCM, QStringLiteral("NCM"));
    for (int c : {COL_PEI_ITEM, COL_PEI_QT_COMERCIAL})
        g->defineTipoColuna(c, plat::TipoColuna::Numero);
    for (int c : {COL_PEI_CODIGO, COL_PEI_NCM})
        g->defineTipoColuna(c, plat::TipoColuna::Codigo);
    // The quantity as stored and the NCM code with its points: their widest forms always show.
    g->defineTextoMaisLargo(COL_PEI_QT_COMERCIAL, ParametrosDecimal::Conjunto9_5().maiorValor());
    // Each '#' of the NCM mask becomes '9', giving the code's widest printed form.
    g->defineTextoMaisLargo(COL_PEI_NCM, QString::fromLatin1(CampoNCM::MASCARA).replace(QLatin1Char('#'), QLatin1Char('9')));
}

void PaginaPEIndividual::CarregaGridPENFS()
{
    plat::Grade* g = grdConsultaNotaFiscalSaida;
    // Emptied first so the rows being dropped trigger no row load.
    eventosGradePE->esvazia();
    vSQL = SqlGridPENFS(m_janela.idNfs);
    recConsulta = Recordset();
    // When the query fails or finds no rows, the grid keeps only its header and no row is loaded.
    if (AbreRecordset(cn, vSQL, recConsulta) && !recConsulta.eof()) {
        QList<QStringList> linhas;
        linhas.reserve(recConsulta.recordCount());
        for (; !recConsulta.eof(); recConsulta.moveNext())
            linhas << LinhaGridPENFS(recConsulta);
        g->addItems(linhas);
        // A row change: its handling loads the row before the buttons are closed below.
        g->setRow(1);
    }
    // Closed on every path, whether the open succeeded or found rows.
    recConsulta.fecha();
    // Runs after setRow(1)'s load opened the buttons. The result is row 1's data in the fields and
    // its key in idItemPE, with Alterar, Excluir and Limpar shut until a click.
    habilitaEdicaoPE(false);
}

// ---------------------------------------------------------------------------------------------
// Entry

void PaginaPEIndividual::LimpaCamposPE()
{
    // Every write runs the field's rule: the NCM empties its boxes, a rate its justification.
    for (int i : {0, 4, 5, 6})
        txtProdutoEstrangeiroNFS[i]->defineTexto(QString());
    for (int i : {0, 1, 2, 3, 5, 6, 7})
        mskProdutoEstrangeiroNFS[i]->defineTexto(QString());
    txtCodProdPE->defineTexto(QString());
    txtDescrProdPE->defineTexto(QString());
    txtdisplayPE->defineTexto(QString());
    // Index -1 leaves no unit chosen in the list.
    cboUnidadePE->setListIndex(-1);
    chk_AliquotaTEC_tabPE->setValue(plat::DESMARCADO);
    chk_AliquotaTIPI_tabPE->setValue(plat::DESMARCADO);
}

bool PaginaPEIndividual::ValidaDadosPE()
{
    // Checks run in a fixed order, and the first failure ends the check: the whole entry, then the
    // item head (number, NCM, product, unit), then quantities and value, then each ticked box's
    // rate and ground.
    if (RecusaEntrada(m_entradaProduto))
        return false;
    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFS;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFS;
    QWidget* consultaNCM = cmdAssistenteNCM_tabProdutoEstrangeiro_NFS;
    QWidget* consultaProduto = cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS;
    // A disabled justification takes no focus; the pages still come forward.
    auto falha = [this](QWidget* foco, const QString& mensagem) {
        // falha always returns false, so `return falha(...)` reports and fails in one step.
        FalhaCampo(foco, mensagem, {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_PRODUTO}});
        return false;
    };
    auto vazio = [](const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); };

    // The head check's callback drops its leading int and sends the field and message to falha, so
    // head failures bring the same pages forward.
    if (!ValidaCabecaItemNota({t[0], m[0], consultaNCM, t[6], txtCodProdPE, consultaProduto, txtDescrProdPE,
                               cboUnidadePE, m_janela.idMicro,
                               RegraNumeroItemNota({{m_janela.tabDeclaracao, PAGINA_PE},
                                                    {tabProdutoEstrangeiro, SUBPAGINA_PRODUTO}})},
                              [&falha](int, QWidget* foco, const QString& mensagem) { falha(foco, mensagem); }))
        return false;
    // A zero its field refuses is refused here too, however it came to stand in the field.
    const QString vazios[] = {msg::QUANTIDADE_VAZIA_PEI, msg::VALOR_VAZIO_PEI, msg::QUANTIDADE_VAZIA_PEI};
    // vazios is indexed by i - 1. Field 1 (commercial quantity) and field 3 (statistical quantity)
    // share the quantity message; field 2 gets the value message.
    for (int i : {1, 2, 3}) {
        if (vazio(m[i]))
            return falha(m[i], vazios[i - 1]);
        // RecusaZero reports its own failure when it refuses, so no falha call follows.
        if (CampoDecimal::RecusaZero(m[i], decimalItemPE(i)))
            return false;
    }
    // An unticked box's rate and ground are not checked at all.
    if (marcado(chk_AliquotaTEC_tabPE)) {
        if (vazio(m[6]))
            return falha(m[6], msg::ALIQUOTA_II_VAZIA_PEI);
        if (vazio(t[4]))
            return falha(t[4], msg::JUSTIFICATIVA_II_VAZIA_PEI);
    }
    if (marcado(chk_AliquotaTIPI_tabPE)) {
        if (vazio(m[7]))
            return falha(m[7], msg::ALIQUOTA_IPI_VAZIA_PEI);
        if (vazio(t[5]))
            return falha(t[5], msg::JUSTIFICATIVA_IPI_VAZIA_PEI);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rows

void PaginaPEIndividual::grdConsultaNotaFiscalSaida_Click()
{
    // Fills the fields from the grid's own columns, not from the database. Row 0 is the header,
    // and podeCarregar turns the load down while the grid is being emptied.
    plat::Grade* g = grdConsultaNotaFiscalSaida;
    const int r = g->row();
    if (!eventosGradePE->podeCarregar() || r < 1)
        return;
    auto coluna = [g, r](int c) { return g->textMatrix(r, c); };
    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFS;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFS;

    // The key is taken first, so Alterar and Excluir act on the row just shown.
    m_janela.idItemPE = coluna(COL_PEI_ID_ITEM).toLongLong();
    habilitaEdicaoPE(true);
    txtCodProdPE->defineTexto(coluna(COL_PEI_CODIGO));
    // The NCM's rule was given t[6] and txtdisplayPE as its description and unit boxes, which is
    // why neither is written here.
    m[0]->defineTexto(coluna(COL_PEI_NCM));
    txtDescrProdPE->defineTexto(coluna(COL_PEI_NOME));
    EscolheUnidadeNaLista(cboUnidadePE, coluna(COL_PEI_UNIDADE));
    t[0]->defineTexto(coluna(COL_PEI_ITEM));
    m[3]->defineTexto(coluna(COL_PEI_QT_ESTATISTICA));
    m[1]->defineTexto(coluna(COL_PEI_QT_COMERCIAL));
    m[2]->defineTexto(coluna(COL_PEI_VALOR));
    m[5]->defineTexto(coluna(COL_PEI_IPI_DESTACADO));

    const struct {
        plat::CaixaMarcacao* caixa;
        plat::CampoMascarado* aliquota;
        plat::CampoTexto* justificativa;
        int colunaAliquota;
        int colunaJustificativa;
    } impostos[] = {{chk_AliquotaTEC_tabPE, m[6], t[4], COL_PEI_ALIQ_II, COL_PEI_JUST_II},
                    {chk_AliquotaTIPI_tabPE, m[7], t[5], COL_PEI_ALIQ_IPI, COL_PEI_JUST_IPI}};
    for (const auto& i : impostos) {
        // An empty rate column means the item has no own rate. The box is unticked and the row's
        // ground is not read.
        if (coluna(i.colunaAliquota).trimmed().isEmpty()) {
            i.caixa->setValue(plat::DESMARCADO);
            continue;
        }
        i.caixa->setValue(plat::MARCADO);
        i.aliquota->defineTexto(coluna(i.colunaAliquota));
        // Opened here and not by the rate's own rule, which stays quiet while a declaration loads.
        if (!i.aliquota->texto().trimmed().isEmpty()) {
            HabilitaControle(i.justificativa, true);
            i.justificativa->defineTexto(coluna(i.colunaJustificativa));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Include, alter, delete, clear

ItemNotaPE PaginaPEIndividual::itemPEDosCampos() const
{
    // A snapshot of the fields for the SQL builders and the checks. The NCM is taken as digits
    // without its mask; every other field is taken as its text.
    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFS;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFS;
    ItemNotaPE item;
    item.numero = t[0]->texto();
    item.codigo = txtCodProdPE->texto();
    item.nome = txtDescrProdPE->texto();
    item.ncm = m[0]->digitos();
    item.unidade = cboUnidadePE->texto();
    item.qtComercial = m[1]->texto();
    item.valor = m[2]->texto();
    item.qtEstatistica = m[3]->texto();
    item.ipiDestacado = m[5]->texto();
    item.aliquotaII = m[6]->texto();
    item.justificativaII = t[4]->texto();
    item.aliquotaIPI = m[7]->texto();
    item.justificativaIPI = t[5]->texto();
    return item;
}

bool PaginaPEIndividual::confereProdutoPE(const ItemNotaPE& item, qint64 fora, QList<qint64>& semUnidade)
{
    // Looks for an earlier item of the same product code in the same micro. fora leaves out the
    // item being altered; it is 0 on include.
    vSQL = SqlPrimeiroItemDoProdutoPE(m_janela.idMicro, item.codigo, fora);
    recVerifica = Recordset();
    AbreRecordset(cn, vSQL, recVerifica);
    // With no earlier item the product is new, so nothing is compared and semUnidade stays empty.
    if (recVerifica.eof()) {
        recVerifica.fecha();
        return true;
    }
    const PrimeiroItemPE primeiro = PrimeiroItemDoRegistro(recVerifica);
    const ConferenciaProdutoPE conferencia = ConfereProdutoPE(item, primeiro);
    recVerifica.fecha();

    switch (conferencia.divergencia) {
    case DivergenciaPE::Nenhuma:
        // Only on a full match does the caller get the keys the first item lists in semUnidade,
        // which DaUnidadeAsLinhas later gives this item's unit.
        semUnidade = primeiro.semUnidade;
        return true;
    case DivergenciaPE::NCM:
        FalhaCampo(cmdAssistenteNCM_tabProdutoEstrangeiro_NFS, conferencia.mensagem);
        return false;
    case DivergenciaPE::Unidade:
        FalhaCampo(cboUnidadePE, conferencia.mensagem);
        return false;
    case DivergenciaPE::AliquotaII:
    case DivergenciaPE::AliquotaIPI:
        break;
    }
    // A rate difference ticks the matching box, II or IPI, and puts the user in its rate so the
    // rate can be typed.
    const bool ii = conferencia.divergencia == DivergenciaPE::AliquotaII;
    plat::CaixaMarcacao* caixa = ii ? chk_AliquotaTEC_tabPE : chk_AliquotaTIPI_tabPE;
    plat::CampoMascarado* aliquota = mskProdutoEstrangeiroNFS[ii ? 6 : 7];
    plat::ReporteFalha reporte;
    MensagemCampo(conferencia.mensagem);
    // Ticking opens the rate and sends the user into it; a box ticked already raises no click,
    // and the user belongs in the rate all the same.
    caixa->setValue(plat::MARCADO);
    plat::DevolveFoco(aliquota);
    return false;
}

// The order matters. The reload loads row 1 and sets idItemPE, clearing then empties what that
// load wrote, and the key is zeroed last so no item stays chosen.
void PaginaPEIndividual::encerraEscritaPE()
{
    CarregaGridPENFS();
    CarregaComboItemPE();
    LimpaCamposPE();
    m_janela.idItemPE = 0;
}

// Validates, compares with the product's earlier items (fora 0), checks the number is free, and
// then writes.
void PaginaPEIndividual::cmdIncluir_tabProdutoEstrangeiro_Click()
{
    if (!ValidaDadosPE())
        return;
    const ItemNotaPE item = itemPEDosCampos();
    QList<qint64> semUnidade;
    if (!confereProdutoPE(item, 0, semUnidade)
        || !NumeroItemLivre(m_janela.idNfs, item.numero, txtProdutoEstrangeiroNFS[0]))
        return;

    // The callback gets the new item's key and returns the rows that hang on it: the values row
    // always, and the own-rate row only when the item has a rate.
    InsereItemNota(m_janela.idItemPE, SqlInsereItemNotaPE(m_janela.idNfs, item), [&item](qint64 id) {
        QList<Sql> dependentes{SqlInsereValoresNotaPE(id, item)};
        if (item.temAliquota())
            dependentes << SqlInsereAliquotasNotaPE(id, item);
        return dependentes;
    });
    DaUnidadeAsLinhas(UNIDADE_ITEM_NFS, semUnidade, item.unidade);
    encerraEscritaPE();
}

// Does nothing without a loaded item.
void PaginaPEIndividual::cmdAlterar_tabProdutoEstrangeiro_Click()
{
    if (m_janela.idItemPE == 0)
        return;
    if (!ValidaDadosPE())
        return;
    ItemNotaPE item = itemPEDosCampos();
    plat::Grade* g = grdConsultaNotaFiscalSaida;
    // The unit is passed through UnidadeMantida together with the unit listed on the grid's
    // current row before any check uses it.
    item.unidade = UnidadeMantida(item.unidade, g->textMatrix(g->row(), COL_PEI_UNIDADE));
    QList<qint64> semUnidade;
    if (!confereProdutoPE(item, m_janela.idItemPE, semUnidade))
        return;
    const QString listado = g->textMatrix(g->row(), COL_PEI_ITEM);
    // The number listed on the current row goes along to the free-number check.
    if (!NumeroItemLivre(m_janela.idNfs, item.numero, txtProdutoEstrangeiroNFS[0], &listado))
        return;

    AlteraItemNota({SqlAlteraItemNotaPE(m_janela.idItemPE, item), SqlAlteraValoresNotaPE(m_janela.idItemPE, item)});
    DaUnidadeAsLinhas(UNIDADE_ITEM_NFS, semUnidade, item.unidade);

    vSQL = SqlAliquotasDaNotaPE(m_janela.idItemPE);
    recVerifica = Recordset();
    AbreRecordset(cn, vSQL, recVerifica);
    const bool temLinha = !recVerifica.eof();
    recVerifica.fecha();
    // The own-rate row is matched to the item. Existing row and a rate: update. Existing row and
    // no rate: delete. No row and a rate: insert. No row and no rate: nothing runs.
    if (temLinha)
        vSQL = item.temAliquota() ? SqlAlteraAliquotasNotaPE(m_janela.idItemPE, item) : SqlExcluiAliquotasNotaPE(m_janela.idItemPE);
    else if (item.temAliquota())
        vSQL = SqlInsereAliquotasNotaPE(m_janela.idItemPE, item);
    if (temLinha || item.temAliquota())
        ExecutaSQL(cn, vSQL);
    encerraEscritaPE();
}

void PaginaPEIndividual::cmdExcluir_tabProdutoEstrangeiro_Click()
{
    // When the key is 0 or the delete does not go through, the grid and fields are left as they
    // are.
    if (m_janela.idItemPE == 0 || !ExcluiItemNota(m_janela.idItemPE))
        return;
    encerraEscritaPE();
}

void PaginaPEIndividual::cmdLimpar_tabProdutoEstrangeiro_Click()
{
    // m_janela.idItemPE stays: the reload loads row 1 with its key, and the buttons wait for a click.
    LimpaCamposPE();
    // If the invoice has no PE items, no row loads, so the fields stay empty and the previous key
    // stays.
    CarregaGridPENFS();
}

// ---------------------------------------------------------------------------------------------
// Rate boxes and lookups

void PaginaPEIndividual::chk_AliquotaTEC_tabPE_Click()
{
    // The II box's rule acts on the II rate m[6] and its ground t[4].
    CaixaAliquota::Click(ligacaoCaixa(chk_AliquotaTEC_tabPE, mskProdutoEstrangeiroNFS[6], txtProdutoEstrangeiroNFS[4]));
}

void PaginaPEIndividual::chk_AliquotaTIPI_tabPE_Click()
{
    // The IPI box's rule acts on the IPI rate m[7] and its ground t[5].
    CaixaAliquota::Click(ligacaoCaixa(chk_AliquotaTIPI_tabPE, mskProdutoEstrangeiroNFS[7], txtProdutoEstrangeiroNFS[5]));
}

// The dialogs write the chosen code and its name straight into this page's fields; nothing is
// stored until Incluir or Alterar.
void PaginaPEIndividual::cmdAssistenteNCM_tabProdutoEstrangeiro_NFS_Click()
{
    // The NCM lookup opens seeded with the field's digits, trimmed and without the mask.
    ChamaAssistNCM(CHAVE_CONSULTA_PE, mskProdutoEstrangeiroNFS[0]->digitos().trimmed(),
                   cmdAssistenteNCM_tabProdutoEstrangeiro_NFS);
}

void PaginaPEIndividual::cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS_Click()
{
    // The product-code lookup opens seeded with the typed code, trimmed.
    ChamaAssistenteCCI(CHAVE_CONSULTA_PE, txtCodProdPE->texto().trimmed(),
                       cmdAssistenteCodigoControleInterno_tabProdutoEstrangeiro_NFS);
}

} // namespace vut
