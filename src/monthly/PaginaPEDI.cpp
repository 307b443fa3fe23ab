// The DI kind of the "Produto Estrangeiro" page's document sub-page: its entry, its grid and
// its include, alter and delete.
#include "monthly/PaginaPE.h"

#include "declaration/GradeColunas.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/EventosGrade.h"
#include "declaration/FormasGuardadas.h"
#include "declaration/QuadrosValorDocumento.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoCodigoMoeda.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Kit.h"
#include "fieldrules/NumeroDocumentoAnterior1997.h"
#include "monthly/GravacaoDocumentoMensal.h"
#include "monthly/ItensPE.h"
#include "monthly/RegrasDocumentoMensal.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"
#include "reference/ChamadasConsulta.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using RegrasDocumentoMensal::AdicaoDI;
using RegrasDocumentoMensal::ItemDI;
using RegrasDocumentoMensal::NumeroDI;
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

namespace {

// The zero message for all three parts of the older DI number (ano, órgão, seqüencial), handed to
// ligaPartesAnterior1997 three times so each part refuses zero with the same text.
const QString ZERO = QStringLiteral("Este campo não pode ser igual a zero.");

// The quantity's rule, as its leave step and the include's check apply it.
ParametrosDecimal QuantidadeDI(const QList<plat::Pagina>& subPagina)
{
    ParametrosDecimal quantidade = ParametrosDecimal::Conjunto9_5();
    // A zero quantity is refused with msg::ZERO_PE, and the pages given in `subPagina` are brought
    // forward so the field can be seen.
    quantidade.recusaZero(msg::ZERO_PE, subPagina);
    quantidade.virgulaDoFim = 9;
    quantidade.comprimentoCheio = 16;
    return quantidade;
}

// True only for plat::MARCADO; any other value of the box counts as not checked.
bool marcado(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

// The grid's columns that the row load and the alter read.
enum ColunaDI {
    COL_ID_DI = 1,
    COL_NR_DI = 4,
    COL_NR_DI_ANTIGA = 5,
    COL_ADICAO = 6,
    COL_ITEM = 7,
    COL_QUANTIDADE = 8,
    COL_ID_DESTINO = 9,
    COL_DL = 10,
    COL_OBSOLESCENCIA = 11,
    COL_ID_288 = 13,
    COL_TOTAL_OBSOLETO = 23,
    COL_ID_ITEM = 24,
    COL_SUSPENSAO = 25,
    // 26 is the query's 25 fields plus the empty column 0. carregaGradeDocumento reads colunas - 1
    // fields from each record, so a field added to the SELECT needs this count raised too.
    COLUNAS_DI = 26,
};

} // namespace

QHBoxLayout* PaginaPE::montaFormasNumero(const QString& tipo, QGroupBox*& eletronica, plat::BotaoOpcao*& sim,
                                         plat::BotaoOpcao*& nao, QGroupBox*& posterior, QGroupBox*& anterior,
                                         plat::CampoMascarado* numero, const std::array<plat::CampoTexto*, 3>& partes)
{
    // The references let the shared builder store the frames and option buttons it creates in this
    // page's members.
    return MontaFormasNumero(tipo, eletronica, sim, nao, posterior, anterior, numero, partes);
}

QHBoxLayout* PaginaPE::montaParesValor(const QString& tipo, const std::array<QGroupBox**, 3>& frames,
                                       plat::CampoTexto** moedas, plat::CampoMascarado** valores, int primeiroBotao)
{
    // The page's whole cmdAssistenteMoeda array is passed in; `primeiroBotao` chooses which three
    // elements this kind's frames receive.
    QHBoxLayout* pares = MontaParesValor(tipo, frames, moedas, valores, cmdAssistenteMoeda, primeiroBotao);
    // All three value frames start greyed. HabilitaParesDI and HabilitaValoresDI enable them
    // later, according to the entry's check boxes.
    for (QGroupBox** frame : frames)
        (*frame)->setEnabled(false);
    return pares;
}

void PaginaPE::montaEntradaDI(QGridLayout* campos)
{
    mskNumDI_PE = nomeado(new plat::CampoMascarado, "mskNumDI_PE");
    txtAnoDI_PE = nomeado(new plat::CampoTexto, "txtAnoDI_PE");
    txtOrgaoDI_PE = nomeado(new plat::CampoTexto, "txtOrgaoDI_PE");
    txtSequencialDI_PE = nomeado(new plat::CampoTexto, "txtSequencialDI_PE");
    txtAdicaoDI_PE = nomeado(new plat::CampoTexto, "txtAdicaoDI_PE");
    txtItemDI_PE = nomeado(new plat::CampoTexto, "txtItemDI_PE");
    // Widths match the values allowed: three characters for the adição and two for the item.
    larguraEmCaracteres(txtAdicaoDI_PE, 3);
    larguraEmCaracteres(txtItemDI_PE, 2);
    // Gives back the row holding the "Eletrônica" frame and both number forms; the adição and item
    // are appended to it below.
    QHBoxLayout* linha = montaFormasNumero(
        QStringLiteral("DI"), fraEletronica_tabProdutoEstrangeiro_DI, optPosterior1997_tabProdutoEstrangeiro_DI,
        optAnterior1997_tabProdutoEstrangeiro_DI, fraPosterior1997_tabProdutoEstrangeiro_DI,
        fraAnterior1997_tabProdutoEstrangeiro_DI, mskNumDI_PE, {txtAnoDI_PE, txtOrgaoDI_PE, txtSequencialDI_PE});

    auto* adicao = new QHBoxLayout;
    adicao->addWidget(rotulo(QStringLiteral("Adição"), txtAdicaoDI_PE));
    adicao->addWidget(txtAdicaoDI_PE);
    adicao->addWidget(rotulo(QStringLiteral("Item"), txtItemDI_PE));
    adicao->addWidget(txtItemDI_PE);
    adicao->addStretch();

    // Elements 5 and 7 of the page-wide mskPE array keep their indexed names, so they are built
    // here rather than with the product sub-page's elements.
    mskPE[5] = plat::elemento(new plat::CampoMascarado, "mskPE", 5);
    mskPE[7] = plat::elemento(new plat::CampoMascarado, "mskPE", 7);
    larguraEmCaracteres(mskPE[5], 17);
    larguraEmCaracteres(mskPE[7], 20);
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("Obsolescência ou Resíduo")), "chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI");
    // Greyed until HabilitaDecretoLei28867DI_PE enables it; LimpaCamposPE_DI does this through its
    // call with true.
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI->setEnabled(false);
    chk_Suspensao_DI_TabPE = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("DI com suspensão de PIS/PASEP e COFINS (Lei n° 10.865/2004)")),
        "chk_Suspensao_DI_TabPE");

    auto* quantidade = new QHBoxLayout;
    // The caption keyed 18 in Label1 is the DI's commercial-quantity label. The Decreto-Lei box
    // placed beside it is not created in this method, so it must exist before this runs.
    quantidade->addWidget(Label1.value(18));
    quantidade->addWidget(mskPE[5]);
    quantidade->addSpacing(12);
    quantidade->addWidget(chkDecretoLei28867_tabProdutoEstrangeiro_DI);
    quantidade->addStretch();
    // The obsolete goods' total beside its box.
    auto* obsolescencia = new QHBoxLayout;
    obsolescencia->addWidget(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI);
    obsolescencia->addWidget(rotulo(QStringLiteral("Valor total (R$)"), mskPE[7]));
    obsolescencia->addWidget(mskPE[7]);
    obsolescencia->addStretch();

    // The DI's pairs take lookup buttons 0 to 2.
    QHBoxLayout* valores = montaParesValor(QStringLiteral("DI"),
                                           {&fraProduto_tabProdutoEstrangeiro_DI, &fraFreteInternacional_tabProdutoEstrangeiro_DI,
                                            &fraSeguroInternacional_tabProdutoEstrangeiro_DI},
                                           txtMoedaDI_PE, mskVlUnitMedidaDI_PE, 0);

    linha->addLayout(adicao);
    linha->addStretch();
    // Rows 0 to 4 of the frame's grid: number, quantity, obsolescence total, suspension box, value
    // pairs.
    campos->addLayout(linha, 0, 0);
    campos->addLayout(quantidade, 1, 0);
    campos->addLayout(obsolescencia, 2, 0);
    campos->addWidget(chk_Suspensao_DI_TabPE, 3, 0);
    campos->addLayout(valores, 4, 0);

    // The keyboard order of the DI entry, with each currency field followed by its lookup button
    // and then its unit value.
    QWidget* ordem[] = {optPosterior1997_tabProdutoEstrangeiro_DI, mskNumDI_PE, txtAnoDI_PE, txtOrgaoDI_PE,
                        txtSequencialDI_PE, txtAdicaoDI_PE, txtItemDI_PE, mskPE[5],
                        chkDecretoLei28867_tabProdutoEstrangeiro_DI, chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI,
                        mskPE[7], chk_Suspensao_DI_TabPE, txtMoedaDI_PE[0], cmdAssistenteMoeda[0],
                        mskVlUnitMedidaDI_PE[0], txtMoedaDI_PE[1], cmdAssistenteMoeda[1], mskVlUnitMedidaDI_PE[1],
                        txtMoedaDI_PE[2], cmdAssistenteMoeda[2], mskVlUnitMedidaDI_PE[2]};
    // Chains each widget to the next one: 21 widgets give 20 links.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void PaginaPE::ligaParesValor(plat::CampoTexto** moedas, plat::CampoMascarado** valores, int primeiroBotao)
{
    for (int i = 0; i < 3; ++i) {
        // The unit values bring the PE page forward but leave its inner tab alone.
        CampoDecimal::Aplica(valores[i], ParametrosValorUnitarioDI({{m_janela.tabDeclaracao, PAGINA}}));
        CampoCodigoMoeda::Aplica(moedas[i]);
        // The DI passes 0 and so gets buttons 0, 1 and 2; the DSI passes 3 and gets 3, 4 and 5.
        // The index is captured by value, so each button reports its own element.
        const int botao = primeiroBotao + i;
        connect(cmdAssistenteMoeda[botao], &QPushButton::clicked, this, [this, botao] { cmdAssistenteMoeda_Click(botao); });
    }
}

void PaginaPE::ligaPartesAnterior1997(const std::array<plat::CampoTexto*, 3>& partes,
                                      const std::array<QString, 3>& mensagensZero, bool selecionaNaEntrada)
{
    // Ano, órgão and seqüencial, in the same order as `partes` and `mensagensZero`.
    const int comprimentos[] = {2, 7, 6};
    const char* const mensagens[] = {"Campo inválido.", "Campo inválido.", "Informe número de 6 dígitos."};
    for (size_t i = 0; i < 3; ++i) {
        ParametrosAnterior1997 p;
        p.comprimento = comprimentos[i];
        p.mensagemComprimento = QString::fromUtf8(mensagens[i]);
        p.mensagemZero = mensagensZero[i];
        p.selecionaNaEntrada = selecionaNaEntrada;
        // A failure in any part brings forward the declaration's PE page and then its document
        // sub-page.
        p.paginas = {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
        NumeroDocumentoAnterior1997::Aplica(partes[i], p);
    }
}

void PaginaPE::ligaEntradaDI()
{
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    // The guard reads vAbrindoMensal each time a rule is checked, so the rules stay silent while a
    // stored declaration fills the fields.
    auto carregando = [this] { return m_janela.vAbrindoMensal; };

    CampoDecimal::Aplica(mskPE[5], QuantidadeDI(subPagina).guardaCarga(carregando));
    // The obsolete goods' total, unlike the quantity, has no zero refusal; only ValidaDadosPE_DI's
    // emptiness check applies to it, and only while the field is enabled.
    ParametrosDecimal total = ParametrosDecimal::Conjunto13_2();
    total.guardaCarga(carregando);
    total.virgulaDoFim = 13;
    total.comprimentoCheio = 17;
    CampoDecimal::Aplica(mskPE[7], total);
    ligaParesValor(txtMoedaDI_PE, mskVlUnitMedidaDI_PE, 0);

    CampoNumeroDI::Aplica(mskNumDI_PE, NumeroDI(subPagina));
    // One zero message for all three parts; false is passed as `selecionaNaEntrada`.
    ligaPartesAnterior1997({txtAnoDI_PE, txtOrgaoDI_PE, txtSequencialDI_PE}, {ZERO, ZERO, ZERO}, false);
    CampoInteiro::Aplica(txtAdicaoDI_PE, AdicaoDI(subPagina));
    CampoInteiro::Aplica(txtItemDI_PE, ItemDI(subPagina));

    connect(chkDecretoLei28867_tabProdutoEstrangeiro_DI, &plat::CaixaMarcacao::Click, this,
            &PaginaPE::chkDecretoLei28867_tabProdutoEstrangeiro_DI_Click);
    connect(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI, &plat::CaixaMarcacao::Click, this,
            &PaginaPE::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI_Click);
    connect(chk_Suspensao_DI_TabPE, &plat::CaixaMarcacao::Click, this, &PaginaPE::chk_Suspensao_DI_TabPE_Click);
    connect(optAnterior1997_tabProdutoEstrangeiro_DI, &plat::BotaoOpcao::Click, this,
            &PaginaPE::optAnterior1997_tabProdutoEstrangeiro_DI_Click);
    connect(optPosterior1997_tabProdutoEstrangeiro_DI, &plat::BotaoOpcao::Click, this,
            &PaginaPE::optPosterior1997_tabProdutoEstrangeiro_DI_Click);


    // The grid's row handling loads a row through the click handler. It is suspended while
    // vControleLimpar is set, so a clear does not load a row. This is why the DI's
    // abreLinhaDocumento call passes false for `paraAoLimpar`.
    DiferencasGrade grade;
    grade.focoGrade = &m_janela.vControleFocoGrid;
    grade.carregaLinha = [this] { grdConsultaDI_tabProdutoEstrangeiro_Click(); };
    grade.suspendeMudanca = [this] { return m_janela.vControleLimpar; };
    eventosGradeDI = new EventosGrade(grdConsultaDI_tabProdutoEstrangeiro, grade);
}

ParesValorDI PaginaPE::paresDI() const
{
    // Product, freight and insurance, in that order. valoresImport288DI and the 288 columns in
    // import288DI follow the same order.
    return {{fraProduto_tabProdutoEstrangeiro_DI, fraFreteInternacional_tabProdutoEstrangeiro_DI,
             fraSeguroInternacional_tabProdutoEstrangeiro_DI},
            {txtMoedaDI_PE[0], txtMoedaDI_PE[1], txtMoedaDI_PE[2]},
            {mskVlUnitMedidaDI_PE[0], mskVlUnitMedidaDI_PE[1], mskVlUnitMedidaDI_PE[2]}};
}

FormasNumeroDI PaginaPE::formasDI() const
{
    // The suspension box travels with the number forms, so the shared number helpers receive it
    // with them.
    return {fraAnterior1997_tabProdutoEstrangeiro_DI, fraPosterior1997_tabProdutoEstrangeiro_DI, mskNumDI_PE,
            txtAnoDI_PE, txtOrgaoDI_PE, txtSequencialDI_PE, chk_Suspensao_DI_TabPE};
}

void PaginaPE::habilitaBotoesDI(bool habilita)
{
    // The document sub-page has one set of these buttons, so habilitaBotoesDocumento routes every
    // kind through here.
    for (QWidget* b : std::initializer_list<QWidget*>{cmdAlterar_tabProdutoEstrangeiro, cmdExcluir_tabProdutoEstrangeiro,
                                                      cmdLimpar_tabProdutoEstrangeiro})
        b->setEnabled(habilita);
}

// Forwards the element (0 to 2 for the DI) to the window-level lookup, which has the window's
// context.
void PaginaPE::cmdAssistenteMoeda_Click(int Index) { vut::cmdAssistenteMoeda_Click(&m_janela, Index); }

// ---------------------------------------------------------------------------------------------
// Entry rules

void PaginaPE::HabilitaValoresDI_PE()
{
    // Recomputes the pairs' enabled state from the three boxes together. It is therefore called
    // again after each of them changes and after a row load sets them.
    HabilitaValoresDI(paresDI(), marcado(chkDecretoLei28867_tabProdutoEstrangeiro_DI),
                      marcado(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI), marcado(chk_Suspensao_DI_TabPE));
}

void PaginaPE::chkDecretoLei28867_tabProdutoEstrangeiro_DI_Click()
{
    HabilitaValoresDI_PE();
    // The obsolescence box's availability follows the Decreto-Lei box; the pairs were already set
    // by the line above.
    HabilitaObsolescenciaDI(chkDecretoLei28867_tabProdutoEstrangeiro_DI,
                            chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI);
}

void PaginaPE::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI_Click()
{
    HabilitaValoresDI_PE();
    // The total is emptied on every toggle, so unchecking never leaves an earlier total behind.
    mskPE[7]->defineTexto(QString());
    // Editable only while the box is checked. ValidaDadosPE_DI demands a total only while the
    // field is enabled.
    HabilitaControle(mskPE[7], marcado(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI));
}

void PaginaPE::chk_Suspensao_DI_TabPE_Click() { HabilitaValoresDI_PE(); }

void PaginaPE::optAnterior1997_tabProdutoEstrangeiro_DI_Click() { MostraAnterior1997(formasDI()); }

void PaginaPE::optPosterior1997_tabProdutoEstrangeiro_DI_Click() { MostraPosterior1997(formasDI()); }

void PaginaPE::HabilitaDecretoLei28867DI_PE(bool Habilita)
{
    // Each call unchecks the obsolescence box, whichever way `Habilita` goes.
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI->setValue(plat::DESMARCADO);
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI->setEnabled(Habilita);
    // While suspension is checked, the pairs are left as they are and not switched by `Habilita`.
    if (!marcado(chk_Suspensao_DI_TabPE))
        HabilitaParesDI(paresDI(), Habilita);
}

void PaginaPE::HabilitaObsolescenciaDI_PE(bool Habilita) { HabilitaParesDI(paresDI(), Habilita); }

void PaginaPE::LimpaCamposPE_DI()
{
    // A cleared entry returns to the electronic number form.
    optAnterior1997_tabProdutoEstrangeiro_DI->setValue(false);
    optPosterior1997_tabProdutoEstrangeiro_DI->setValue(true);
    mskNumDI_PE->defineTexto(QString());
    for (plat::CampoTexto* c : {txtAdicaoDI_PE, txtItemDI_PE, txtAnoDI_PE, txtOrgaoDI_PE, txtSequencialDI_PE})
        c->defineTexto(QString());
    // The Decreto-Lei box comes back checked, not unchecked.
    chkDecretoLei28867_tabProdutoEstrangeiro_DI->setValue(plat::MARCADO);
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI->setValue(plat::DESMARCADO);
    chk_Suspensao_DI_TabPE->setValue(plat::DESMARCADO);
    for (int i = 0; i < 3; ++i) {
        txtMoedaDI_PE[i]->defineTexto(QString());
        mskVlUnitMedidaDI_PE[i]->defineTexto(QString());
    }
    mskPE[5]->defineTexto(QString());
    mskPE[7]->defineTexto(QString());
    // Suspension was unchecked just above, so this enables the obsolescence box (left unchecked)
    // and switches the pairs with true.
    HabilitaDecretoLei28867DI_PE(true);
}

bool PaginaPE::ValidaDadosPE_DI()
{
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    // Reports the failure and returns false, so each check reads `return falha(...)`. With no
    // pages given, the emptiness failures of the quantity and the total leave the current page as
    // it stands.
    auto falha = [](QWidget* campo, const char* mensagem, const QList<plat::Pagina>& paginas = {}) {
        FalhaCampo(campo, QString::fromUtf8(mensagem), paginas);
        return false;
    };
    FormasNumeroDI formas = formasDI();
    // The number rule is set on each call, because formasDI() returns the forms without it.
    formas.regraNumero = NumeroDI(subPagina);
    if (!ConfereNumeroDI(formas, false))
        return false;
    if (txtAdicaoDI_PE->texto().trimmed().isEmpty())
        return falha(txtAdicaoDI_PE, "O campo adição não pode ser nulo.", subPagina);
    // RecusaZero returns true when it refused, which is why true here ends the check with false.
    if (CampoInteiro::RecusaZero(txtAdicaoDI_PE, AdicaoDI(subPagina)))
        return false;
    if (txtItemDI_PE->texto().trimmed().isEmpty())
        return falha(txtItemDI_PE, "O campo Item não pode ser nulo.", subPagina);
    if (CampoInteiro::RecusaZero(txtItemDI_PE, ItemDI(subPagina)))
        return false;
    if (mskPE[5]->texto().trimmed().isEmpty())
        return falha(mskPE[5], "O campo quantidade comercial não pode ser nulo.");
    if (CampoDecimal::RecusaZero(mskPE[5], QuantidadeDI(subPagina)))
        return false;
    // The total is required only while its field is enabled.
    if (mskPE[7]->isEnabled() && mskPE[7]->texto().trimmed().isEmpty())
        return falha(mskPE[7], "O campo valor total não pode ser nulo.");
    // The value pairs are checked last, after the number, adição, item, quantity and total have
    // passed.
    return ConfereValoresDI(paresDI());
}

// ---------------------------------------------------------------------------------------------
// Grid

void PaginaPE::ConfiguraGridPEDI()
{
    plat::Grade* g = grdConsultaDI_tabProdutoEstrangeiro;
    g->clear();
    g->setCols(COLUNAS_DI);
    // Row 0 only, which is the header; carregaGradeDocumento adds the data rows.
    g->setRows(1);
    // Widths for columns 0 to 8. Every later column, like column 1 (the DI's id), gets 0 and stays
    // hidden while still holding the values the row load reads.
    const int larguras[] = {300, 0, 2090, 1800, 1154, 1514, 600, 434, 1500};
    for (int c = 0; c < COLUNAS_DI; ++c)
        g->setColWidth(c, c < int(std::size(larguras)) ? larguras[c] : 0);
    g->setRow(0);
    const char* titulos[] = {"Código do produto", "Local de destino", "Nº DI", "Nº DI Antiga", "Adição", "Item",
                             "Quantidade"};
    // Titles for columns 2 to 8; column c takes titulos[c - 2].
    for (int c = 2; c <= COL_QUANTIDADE; ++c)
        g->setTextMatrix(0, c, QString::fromUtf8(titulos[c - 2]));
    g->setColAlignment(2, plat::ALINHA_ESQUERDA);
    g->defineTipoColuna(2, plat::TipoColuna::Codigo);
    DefineColunaDestino(g, 3);
    for (int c : {COL_NR_DI, COL_NR_DI_ANTIGA, COL_ADICAO, COL_ITEM, COL_QUANTIDADE}) {
        g->setColAlignment(c, plat::ALINHA_DIREITA);
        g->defineTipoColuna(c, plat::TipoColuna::Numero);
    }
    // Sample texts that let the grid size the number and quantity columns for their widest values.
    g->defineTextoMaisLargo(COL_NR_DI, QString::fromLatin1(amostra::NUMERO_DI));
    g->defineTextoMaisLargo(COL_NR_DI_ANTIGA, QString::fromLatin1(amostra::NUMERO_ANTIGO));
    g->defineTextoMaisLargo(COL_QUANTIDADE, QString::fromLatin1(amostra::QUANTIDADE));
}

void PaginaPE::carregaGradeDocumento(plat::Grade* g, EventosGrade* eventos, const QString& consulta, int colunas,
                                     const std::function<void(QStringList&)>& ajusta)
{
    // Emptied first, so a query that finds nothing leaves an empty grid and no earlier rows.
    eventos->esvazia();
    // The product code may hold an apostrophe: every value travels bound.
    vSQL = Sql(consulta, {m_janela.idMicro, cboLocalDestinoProduto->texto(), cboDocProdutoPE->texto()});
    // recConsulta is shared: after this reload, excluiDocumento reads its recordCount to tell
    // whether the kind still has documents.
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta) && !recConsulta.eof()) {
        QList<QStringList> linhas;
        for (; !recConsulta.eof(); recConsulta.moveNext()) {
            // The empty first cell is the column 0 that ColunaDI's positions count from.
            QStringList linha{QString()};
            for (int c = 0; c < colunas - 1; ++c)
                linha << recConsulta.texto(c);
            if (ajusta)
                ajusta(linha);
            linhas << linha;
        }
        // All rows go in at once. Row 1, the first data row, is then chosen, and the grid's own
        // handling loads it.
        g->addItems(linhas);
        g->setRow(1);
    }
    // The buttons are disabled whether or not rows were found. They open again only when a row
    // load runs abreLinhaDocumento.
    habilitaBotoesDocumento(false);
}

bool PaginaPE::abreLinhaDocumento(plat::Grade* g, const EventosGrade* eventos, bool paraAoLimpar, LinhaGrade& linha,
                                  QString& chave, int colunaChave, int colunaItem, int colunaDestino)
{
    // `paraAoLimpar` stops the load while vControleLimpar is set, for grids whose events lack
    // their own pause.
    if (!AbreLinhaGrade(g, eventos, linha) || (paraAoLimpar && m_janela.vControleLimpar))
        return false;
    habilitaBotoesDocumento(true);
    // These keys are written into the window's shared state: the kind's key into `chave`, plus
    // iditemPEDoc and idDestinoPEDoc. The insert and the alter's duplicate check later read
    // idDestinoPEDoc.
    chave = linha(colunaChave);
    m_janela.iditemPEDoc = linha(colunaItem);
    m_janela.idDestinoPEDoc = linha(colunaDestino);
    return true;
}

void PaginaPE::CarregaGridPEDI()
{
    // The LEFT JOIN keeps DIs without a Decreto-Lei 288/67 row, whose value columns then come back
    // empty. Rows are limited to the declaration's products with IND_MOD_INTERNACAO '1', to the
    // chosen destination and to the chosen product, and are ordered by the DI's id.
    carregaGradeDocumento(
        grdConsultaDI_tabProdutoEstrangeiro, eventosGradeDI,
        QStringLiteral("SELECT D.ID_ITEM_DI, I.CD_INT_PRODUTO, L.NM_LOCAL_DESTINO, D.NR_DI, D.NR_DI_ANTIGA, "
                       "D.NR_ADICAO_DI, D.NR_ITEM_ADICAO, D.QT_PROD_UNID_PROD, D.ID_DEST_PRODUTO, D.IND_DL_288_67, "
                       "D.IND_OBSOLE_RESIDUO, D.QT_PROD_UNID_EST, M.ID_ITEM_IMP_288, M.CD_MOEDA_NEG, M.VL_PROD_UNID_PROD, "
                       "M.VL_PROD_UNID_EST, M.CD_MOEDA_FRETE, M.VL_FRETE_UNID_INT, M.VL_FRETE_UNID_EST, M.CD_MOEDA_SEGURO, "
                       "M.VL_SEGURO_UNID_INT, M.VL_SEGURO_UNID_EST, M.VL_TOT_PROD_OBSOLE, I.ID_ITEM_VUT, "
                       "D.IND_SUSP_PIS_COFINS "
                       "FROM ((ITEM_VUT_MEN I INNER JOIN (DESTINO_ITEM_VUT_MEN T INNER JOIN ITEM_DI_PE_MEN D "
                       "ON T.ID_DEST_PRODUTO = D.ID_DEST_PRODUTO) ON I.ID_ITEM_VUT = T.ID_ITEM_VUT) "
                       "LEFT JOIN ITEM_IMPORT_288_PE_MEN M ON D.ID_ITEM_DI = M.ID_ITEM_DI) "
                       "INNER JOIN LOCAL_DESTINO L ON T.CD_LOCAL_DESTINO = L.CD_LOCAL_DESTINO "
                       "WHERE I.ID_VUT_MICRO = ? AND I.IND_MOD_INTERNACAO = '1' AND L.NM_LOCAL_DESTINO = ? "
                       "AND I.CD_INT_PRODUTO = ? ORDER BY D.ID_ITEM_DI"),
        COLUNAS_DI, [](QStringList& linha) { linha[COL_NR_DI] = FormataNumeroDI(linha[COL_NR_DI]); });
}

void PaginaPE::grdConsultaDI_tabProdutoEstrangeiro_Click()
{
    plat::Grade* g = grdConsultaDI_tabProdutoEstrangeiro;
    LinhaGrade coluna;
    // The DI's key goes straight into m_janela.idDIPE, which the alter, the delete and the 288
    // steps read.
    if (!abreLinhaDocumento(g, eventosGradeDI, false, coluna, m_janela.idDIPE, COL_ID_DI, COL_ID_ITEM, COL_ID_DESTINO))
        return;
    // The 288 row's id, from the left-joined column; it is empty when the DI has no such row.
    m_janela.idI288PE = coluna(COL_ID_288);

    // vControleCombo is cleared only when the row's destination was found in its list.
    if (escolheListasDaLinha())
        m_janela.vControleCombo = false;

    const QString antiga = coluna(COL_NR_DI_ANTIGA);
    // A non-blank old number chooses the older form, which per CarregaFormaNumero empties the
    // other form's fields before the number is placed. For example, a blank NR_DI_ANTIGA loads
    // NR_DI into the electronic form.
    CarregaFormaNumero(formasDI(), optAnterior1997_tabProdutoEstrangeiro_DI, optPosterior1997_tabProdutoEstrangeiro_DI,
                       !antiga.trimmed().isEmpty(), coluna(COL_NR_DI), antiga);
    txtAdicaoDI_PE->defineTexto(coluna(COL_ADICAO));
    txtItemDI_PE->defineTexto(coluna(COL_ITEM));
    mskPE[5]->defineTexto(coluna(COL_QUANTIDADE));

    MarcaDaLinha(chkDecretoLei28867_tabProdutoEstrangeiro_DI, coluna, COL_DL);
    MarcaDaLinha(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI, coluna, COL_OBSOLESCENCIA);
    MarcaDaLinha(chk_Suspensao_DI_TabPE, coluna, COL_SUSPENSAO);
    // Runs after all three boxes hold the row's values, so the pairs' enabled state matches the
    // stored row.
    HabilitaValoresDI_PE();

    // The currencies and unit values are read from their own table by the DI's id, not from grid
    // columns 14 to 22.
    vSQL = Sql(QStringLiteral("SELECT ID_ITEM_IMP_288, ID_ITEM_DI, CD_MOEDA_NEG, VL_PROD_UNID_PROD, VL_PROD_UNID_EST, "
                              "CD_MOEDA_FRETE, VL_FRETE_UNID_INT, VL_FRETE_UNID_EST, CD_MOEDA_SEGURO, "
                              "VL_SEGURO_UNID_INT, VL_SEGURO_UNID_EST, VL_TOT_PROD_OBSOLE "
                              "FROM ITEM_IMPORT_288_PE_MEN WHERE ID_ITEM_DI = ?"),
               {m_janela.idDIPE});
    recImport288 = Recordset();
    const bool comValores = AbreRecordset(cn, vSQL, recImport288) && recImport288.recordCount() > 0;
    // Only the currency and the unit value of each pair are shown; the _EST columns are selected
    // but not put in any field.
    const char* colunas[3][2] = {{"CD_MOEDA_NEG", "VL_PROD_UNID_PROD"},
                                 {"CD_MOEDA_FRETE", "VL_FRETE_UNID_INT"},
                                 {"CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT"}};
    for (int i = 0; i < 3; ++i) {
        // Without a 288 row, every pair is emptied, so no values from a previously loaded row
        // remain.
        txtMoedaDI_PE[i]->defineTexto(comValores ? recImport288.texto(QLatin1String(colunas[i][0])) : QString());
        mskVlUnitMedidaDI_PE[i]->defineTexto(comValores ? recImport288.texto(QLatin1String(colunas[i][1])) : QString());
    }
    // The shared recordset is closed and reset before the total is taken from the grid row.
    recImport288.fecha();
    recImport288 = Recordset();

    mskPE[7]->defineTexto(coluna(COL_TOTAL_OBSOLETO));
    g->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Include, alter, delete

QVariantList PaginaPE::valoresItemDI() const
{
    // Only the form shown is stored: the electronic form writes its digits to nr_di and an empty
    // nr_di_antiga, and the older form writes the reverse.
    const bool posterior = FormaPosterior1997(formasDI());
    // Eight values in the order of the insert's columns after id_dest_produto and of the update's
    // set list before its key.
    return {TextoGuardado(posterior ? mskNumDI_PE->digitos() : QString()),
            TextoGuardado(posterior ? QString() : NumeroAnterior1997(formasDI())),
            TextoGuardado(txtAdicaoDI_PE->texto()),
            TextoGuardado(txtItemDI_PE->texto()),
            IndicadorGuardado(chkDecretoLei28867_tabProdutoEstrangeiro_DI),
            IndicadorGuardado(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI),
            IndicadorGuardado(chk_Suspensao_DI_TabPE),
            DecimalGuardado(mskPE[5], 5)};
}

QVariantList PaginaPE::valoresImport288DI() const
{
    QVariantList v;
    for (int i = 0; i < 3; ++i)
        v << TextoGuardado(txtMoedaDI_PE[i]->texto()) << DecimalGuardado(mskVlUnitMedidaDI_PE[i], 7);
    v << DecimalGuardado(mskPE[7], 2);
    return v;
}

bool PaginaPE::DIRepetida(const QString& destino)
{
    const bool posterior = FormaPosterior1997(formasDI());
    m_janela.recExiste = Recordset();
    // The column compared depends on the form shown. A match needs the same destination, number,
    // adição and item. The result stays in recExiste for the shared include and alter steps.
    vSQL = Sql(QStringLiteral("select * from item_di_pe_men where id_dest_produto = ? and ") +
                   (posterior ? QStringLiteral("nr_di = ?") : QStringLiteral("nr_di_antiga = ?")) +
                   QStringLiteral(" and nr_adicao_di = ? and nr_item_adicao = ?"),
               {destino.toLongLong(),
                TextoGuardado(NumeroEmVigor(formasDI())),
                TextoGuardado(txtAdicaoDI_PE->texto()), TextoGuardado(txtItemDI_PE->texto())});
    return AbreRecordset(cn, vSQL, m_janela.recExiste) && !m_janela.recExiste.eof();
}

Import288DI PaginaPE::import288DI()
{
    // The shared 288 steps reach the DI's key and the 288 row's key through pointers, so they use
    // the ids the window holds when they run.
    Import288DI d{"item_import_288_pe_men", {}, [this] { return valoresImport288DI(); }, {chkDecretoLei28867_tabProdutoEstrangeiro_DI, chk_Suspensao_DI_TabPE}, &m_janela.idDIPE, &m_janela.idI288PE};
    for (const char* c : {"cd_moeda_neg", "vl_prod_unid_prod", "cd_moeda_frete", "vl_frete_unid_int",
                          "cd_moeda_seguro", "vl_seguro_unid_int", "vl_tot_prod_obsole"})
        d.colunas << QLatin1String(c);
    return d;
}

void PaginaPE::IncluiPE_DI()
{
    QString destino;
    InclusaoDocumento p;
    // `destino` is filled only after a successful validation, so the duplicate check that reads it
    // depends on valida having passed.
    p.valida = [this, &destino] {
        if (!ValidaDadosPE_DI())
            return false;
        // The list item's data is the destination's id; it is turned into text for DIRepetida's
        // toLongLong.
        destino = QString::number(cboLocalDestinoProduto->itemData(cboLocalDestinoProduto->listIndex()));
        return true;
    };
    p.repetida = [this, &destino] { return DIRepetida(destino); };
    p.falhaRepetida = [this] {
        FalhaNumeroRepetido(formasDI(), QStringLiteral("O conjunto DI/Adição/Item já encontra-se incluído."),
                            QStringLiteral("O conjunto Ano/Órgão/Seqüencial/Adição/Item já encontra-se incluído."));
    };
    p.insercao = [this] {
        // Nine placeholders: the destination id from idDestinoPEDoc, then valoresItemDI's eight
        // values.
        return Sql(QStringLiteral("Insert into item_di_pe_men ( id_dest_produto, nr_di, nr_di_antiga, nr_adicao_di, "
                                  "nr_item_adicao, ind_dl_288_67, ind_obsole_residuo, ind_susp_pis_cofins, "
                                  "qt_prod_unid_prod ) Values ( ?, ?, ?, ?, ?, ?, ?, ?, ? )"),
                   QVariantList{m_janela.idDestinoPEDoc.toLongLong()} + valoresItemDI());
    };
    p.chave = {"item_di_pe_men", "id_item_di", "IdItemDI", &m_janela.recValorItemDI, &m_janela.idDIPE};
    // The DI's Decreto-Lei 288/67 row is written with the new DI's key.
    p.depoisDaChave = [this] { Import288DIIncluida(m_janela, import288DI()); };
    p.recarrega = [this] { CarregaGridPEDI(); };
    p.limpa = [this] { LimpaCamposPE_DI(); };
    IncluiDocumento(m_janela.recExiste, p);
}

void PaginaPE::AlteraPE_DI()
{
    AlteracaoDocumento p;
    p.valida = [this] { return ValidaDadosPE_DI(); };
    // Compares the entry against the selected grid row. Unchanged adição, item and number are
    // reported as no change.
    p.mudou = [this] {
        plat::Grade* g = grdConsultaDI_tabProdutoEstrangeiro;
        const int r = g->row();
        auto celula = [g, r](int c) { return g->textMatrix(r, c).trimmed(); };
        return txtAdicaoDI_PE->texto().trimmed() != celula(COL_ADICAO) ||
               txtItemDI_PE->texto().trimmed() != celula(COL_ITEM) ||
               NumeroMudouDaLinha(formasDI(), celula(COL_NR_DI), celula(COL_NR_DI_ANTIGA));
    };
    // The loaded row's destination, since the alter keeps the DI where it is.
    p.repetida = [this] { return DIRepetida(m_janela.idDestinoPEDoc); };
    p.falhaRepetida = [this] {
        FalhaNumeroRepetido(formasDI(), QStringLiteral("DI já incluída."), QStringLiteral("DI já incluída."));
    };
    p.alteracao = [this] {
        return Sql(QStringLiteral("Update item_di_pe_men set nr_di = ?, nr_di_antiga = ?, nr_adicao_di = ?, "
                                  "nr_item_adicao = ?, ind_dl_288_67 = ?, ind_obsole_residuo = ?, "
                                  "ind_susp_pis_cofins = ?, qt_prod_unid_prod = ? where id_item_di = ?"),
                   valoresItemDI() << m_janela.idDIPE.toLongLong());
    };
    p.depoisDaAlteracao = [this] { Import288DIAlterada(m_janela, import288DI()); };
    p.recarrega = [this] { CarregaGridPEDI(); };
    // After an alter the entry is cleared, focus returns to the number's form and the row buttons
    // close until another row loads.
    p.conclui = [this] {
        LimpaCamposPE_DI();
        optPosterior1997_tabProdutoEstrangeiro_DI->setFocus(Qt::OtherFocusReason);
        habilitaBotoesDI(false);
    };
    AlteraDocumento(m_janela.recExiste, p);
}

void PaginaPE::excluiDocumento(const QString& chave, const QString& sqlExclusao, void (PaginaPE::*primeiro)(),
                               void (PaginaPE::*segundo)())
{
    // Nothing happens without a loaded document or when the user declines the question.
    if (!DocumentoEscolhido(chave) || !ConfirmaExclusao())
        return;
    vHouveAlteracao = true;
    vSQL = Sql(sqlExclusao, {chave.toLongLong()});
    // The row is deleted before the kind's clear and reload. The reload refills recConsulta, which
    // the checks below read.
    ExecutaSQL(cn, vSQL);
    (this->*primeiro)();
    (this->*segundo)();
    // The kind's own grid as its reload found it; the other kinds' grids as they stand, not
    // reloaded.
    if (recConsulta.recordCount() != 0)
        return;
    // Row 0 is each grid's header, so more than one row means some document of that kind is still
    // listed.
    for (const plat::Grade* g : {grdConsultaDI_tabProdutoEstrangeiro, grdConsultaDSI_tabProdutoEstrangeiro,
                                 grdConsultaNFA_tabProdutoEstrangeiro})
        if (g->rows() > 1)
            return;
    // No documents of any kind remain: no kind is chosen, and its frames and the buttons are
    // hidden.
    m_tipos->desmarca();
    mostraFramesTipo(nullptr);
    mostraBotoesDocumento(false);
}

// The clear runs first and the reload second, so recConsulta holds the reload's result when
// excluiDocumento tests it.
void PaginaPE::ExcluiPE_DI()
{
    // Its Decreto-Lei 288/67 row goes with it, by the tables' relation.
    excluiDocumento(m_janela.idDIPE, QStringLiteral("delete from item_di_pe_men where id_item_di = ?"),
                    &PaginaPE::LimpaCamposPE_DI, &PaginaPE::CarregaGridPEDI);
}

} // namespace vut
