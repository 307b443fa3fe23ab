// The DI kind of the individual window's "Documentos de Origem" sub-page: the DIs through which
// one insumo of one invoice item entered, with their Decreto-Lei 288/67 values. The entry lays
// out and checks its fields with the pieces both windows share; it reads, checks and writes a DI
// by the steps it shares with the foreign product's DI entry (EntradaDIIndividual), into the
// insumo's own tables. Every write goes to the database at once inside the window's
// transaction.
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/DocumentosDIIndividual.h"
#include "individual/DocumentosDIInsumoIndividual.h"
#include "individual/EntradaDIIndividual.h"

#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/DocumentosInsumo.h"
#include "declaration/EventosGrade.h"
#include "declaration/GradeColunas.h"
#include "declaration/QuadrosValorDocumento.h"
#include "fieldrules/CampoCodigoMoeda.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Kit.h"
#include "fieldrules/NumeroDocumentoAnterior1997.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::elemento;
using plat::larguraEmCaracteres;
using plat::nomeado;

namespace {

// Index of the PI sem PPB page in the window's tabDeclaracao; every refusal below brings this page
// forward.
constexpr int PAGINA_PISI = 3;
// Index of the "Documentos de Origem" sub-page inside tabPIsemPPB, brought forward together with
// the page where a rule names both.
constexpr int SUBPAGINA_DOCUMENTOS = 2;

// Positions in COLUNAS_DI below: ID_INSUMO is entry 1, NR_DI entry 4 and ID_ITEM_DI entry 8.
// Reordering the table without updating these would make the row load read the wrong keys and
// format the wrong column.
enum ColunaDIInsumo { COL_DII_ID_INSUMO = 1, COL_DII_NR_DI = 4, COL_DII_ID_DI = 8 };

// The DI grid's columns in display order. The first is a 300-wide untitled selector, and the
// zero-width entries carry the keys (insumo, item, DI item) that the row load reads back.
const ColunaGrade COLUNAS_DI[] = {
    {300, nullptr, 0, nullptr},
    {0, nullptr, 0, "ID_INSUMO"},
    {0, nullptr, 0, "ID_ITEM"},
    {2300, "Código do Insumo", 0, "CD_INT_INSUMO", plat::TipoColuna::Codigo},
    {2300, "Núm. DI", 0, "NR_DI", plat::TipoColuna::Numero, amostra::NUMERO_DI},
    {2300, "Núm. DI Antiga", 0, "NR_DI_ANTIGA", plat::TipoColuna::Numero},
    {1250, "Adição", 0, "NR_ADICAO_DI", plat::TipoColuna::Numero},
    {1150, "Item", 0, "NR_ITEM_ADICAO", plat::TipoColuna::Numero},
    {0, nullptr, 0, "ID_ITEM_DI"},
};

// The quantity's rule: a zero refused on leaving, the page alone brought forward; a stored value
// being loaded taken as stored.
ParametrosDecimal quantidadeDI(const PaginaPIsemPPBIndividual& p)
{
    // The load guard reads vAbrindoIndividual each time the rule runs, not when it is built, so
    // one rule stays silent only while a declaration is being opened.
    const frmVUTindividualNovo& j = p.janela();
    return ParametrosDecimal::Conjunto9_5()
        .recusaZero(msg::MAIOR_QUE_ZERO, {{j.tabDeclaracao, PAGINA_PISI}})
        .guardaCarga([&j] { return j.vAbrindoIndividual; });
}

// The number's rule: the sub-page brought forward.
ParametrosNumeroDI numeroDI(const PaginaPIsemPPBIndividual& p)
{
    // One rule serves both the field's own checks, applied in ligaEntradaDIPIsemPPB, and
    // ValidaDadosPIsemPPB_DI, so both show the same message and bring forward both the page and
    // the sub-page.
    return ParametrosNumeroDI::DI(QStringLiteral("Número da DI inválido."),
                                  {{p.janela().tabDeclaracao, PAGINA_PISI}, {p.tabPIsemPPB, SUBPAGINA_DOCUMENTOS}});
}

// The adição's and its item's rules: a zero refused on leaving, no page brought forward; the item
// kept as typed.
ParametrosInteiro AdicaoDI() { return {QStringLiteral("000"), msg::MAIOR_QUE_ZERO, {}}; }
// Two digits, matching the item field's width of 2 characters set in montaEntradaDIPIsemPPB; the
// adição above takes three.
ParametrosInteiro ItemAdicaoDI()
{
    ParametrosInteiro item{QStringLiteral("00"), msg::MAIOR_QUE_ZERO, {}};
    item.preenche = false;
    return item;
}

// True only for MARCADO; any other state of the box counts as not ticked.
bool marcado(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout and bindings

void PaginaPIsemPPBIndividual::montaEntradaDIPIsemPPB()
{
    // Elements 1 to 3 of txtPIsemPPBDI are the older number's parts, 4 the adição and 5 its item;
    // element 0 is not created here.
    plat::CampoTexto** t = txtPIsemPPBDI;
    const NomesEntradaDocumento nomes = NomesEntradaDocumento::PIsemPPB();

    mskNumDI_PIsemPPBDI = nomeado(new plat::CampoMascarado, "mskNumDI_PIsemPPBDI");
    for (int i = 1; i <= 5; ++i)
        t[i] = elemento(new plat::CampoTexto, "txtPIsemPPBDI", i);
    // The widths, 3 and 2 characters, match the adição's and the item's masks "000" and "00".
    larguraEmCaracteres(t[4], 3);
    larguraEmCaracteres(t[5], 2);
    // Builds the row with the two number forms: the electronic number in mskNumDI_PIsemPPBDI, and
    // the older number split across parts 1 to 3.
    QHBoxLayout* linhaNumero = MontaFormasNumero(
        QStringLiteral("DI"), fraEletronica_tabPIsemPPB_DI, optPosterior1997_tabPIsemPPB_DI,
        optAnterior1997_tabPIsemPPB_DI, fraPosterior1997_tabPIsemPPB_DI, fraAnterior1997_tabPIsemPPB_DI,
        mskNumDI_PIsemPPBDI, {t[1], t[2], t[3]}, nomes);

    mskPIsemPPBDI[0] = elemento(new plat::CampoMascarado, "mskPIsemPPBDI", 0);
    larguraEmCaracteres(mskPIsemPPBDI[0], 17);
    // The quantity's label is its buddy, so the label's mnemonic moves the focus to the quantity
    // field.
    lblQuantidadeDI_PIsemPPB->setBuddy(mskPIsemPPBDI[0]);
    chkDecretoLei28867_tabPIsemPPB_DI =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")), "chkDecretoLei28867_tabPIsemPPB_DI");
    chk_Suspensao_DI_TabPIsemPPB = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("DI com suspensão de PIS/PASEP e COFINS (Lei n° 10.865/2004)")),
        "chk_Suspensao_DI_TabPIsemPPB");
    // The entry as its clearing leaves it: the window opens on a DI ready to be typed.
    chkDecretoLei28867_tabPIsemPPB_DI->setValue(plat::MARCADO);

    // The three pairs (insumo, frete, seguro) take currency buttons 6, 7 and 8 of the window's
    // shared cmdAssistenteMoeda array; ligaEntradaDIPIsemPPB connects the same indexes.
    QHBoxLayout* valores = MontaParesValor(
        QStringLiteral("DI"),
        {&fraInsumo_tabPIsemPPB_DI, &fraFreteInternacional_tabPIsemPPB_DI, &fraSeguroInternacional_tabPIsemPPB_DI},
        txtMoedaDI_PIsemPPB, mskVlUnitMedidaDI_PIsemPPB, m_janela.cmdAssistenteMoeda, 6, nomes);
    DobraLegendasPares({fraInsumo_tabPIsemPPB_DI, fraFreteInternacional_tabPIsemPPB_DI,
                        fraSeguroInternacional_tabPIsemPPB_DI});

    // The cast relies on fraDI_tabPIsemPPB having been given a QVBoxLayout before this runs.
    auto* l = static_cast<QVBoxLayout*>(fraDI_tabPIsemPPB->layout());
    l->setContentsMargins(6, 2, 6, 4);
    MontaCorpoEntradaDI(l, linhaNumero, t[4], t[5], lblQuantidadeDI_PIsemPPB, mskPIsemPPBDI[0],
                        {chkDecretoLei28867_tabPIsemPPB_DI}, chk_Suspensao_DI_TabPIsemPPB, valores);

    grdConsultaDI_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaDI_tabPIsemPPB");
    fraConsultaDI_tabPIsemPPB->layout()->addWidget(grdConsultaDI_tabPIsemPPB);

    // Tab visits these widgets in exactly this order, from the NFA option through every DI field
    // and pair to the four command buttons.
    QWidget* ordem[] = {optNFA_tabPIsemPPB,
                        optPosterior1997_tabPIsemPPB_DI,
                        optAnterior1997_tabPIsemPPB_DI,
                        mskNumDI_PIsemPPBDI,
                        t[1],
                        t[2],
                        t[3],
                        t[4],
                        t[5],
                        mskPIsemPPBDI[0],
                        chkDecretoLei28867_tabPIsemPPB_DI,
                        chk_Suspensao_DI_TabPIsemPPB,
                        txtMoedaDI_PIsemPPB[0],
                        m_janela.cmdAssistenteMoeda[6],
                        mskVlUnitMedidaDI_PIsemPPB[0],
                        txtMoedaDI_PIsemPPB[1],
                        m_janela.cmdAssistenteMoeda[7],
                        mskVlUnitMedidaDI_PIsemPPB[1],
                        txtMoedaDI_PIsemPPB[2],
                        m_janela.cmdAssistenteMoeda[8],
                        mskVlUnitMedidaDI_PIsemPPB[2],
                        grdConsultaDI_tabPIsemPPB,
                        cmdIncluir_tabPIsemPPB,
                        cmdAlterar_tabPIsemPPB,
                        cmdExcluir_tabPIsemPPB,
                        cmdLimpar_TabPIsemPPB};
    // Each widget is chained to the one before it, so n widgets make n-1 links; the first widget
    // has no predecessor set here.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void PaginaPIsemPPBIndividual::ligaEntradaDIPIsemPPB()
{
    // The unit values bring forward only the page; the number and the older parts bring forward
    // the sub-page as well.
    const QList<plat::Pagina> pagina = {{m_janela.tabDeclaracao, PAGINA_PISI}};
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PAGINA_PISI}, {tabPIsemPPB, SUBPAGINA_DOCUMENTOS}};
    plat::CampoTexto* const* t = txtPIsemPPBDI;

    CampoNumeroDI::Aplica(mskNumDI_PIsemPPBDI, numeroDI(*this));

    // The older number's parts, the adição and the item keep the user on the page. The
    // length goes before the zero, so a short run of zeros is a wrong length; a pasted
    // letter or blank is taken back as in every digit field.
    m_janela.ligaPartesAnterior1997(t + 1, 96, &subPagina, true);
    CampoInteiro::Aplica(t[4], AdicaoDI());
    CampoInteiro::Aplica(t[5], ItemAdicaoDI());

    // The quantity uses the same rule that ValidaDadosPIsemPPB_DI checks, so a refusal on leaving
    // the field and a refusal on saving agree.
    CampoDecimal::Aplica(mskPIsemPPBDI[0], quantidadeDI(*this));
    ParametrosDecimal valor = ParametrosValorUnitarioDI(pagina);
    // Full at 13 integers, the comma and 7 decimals.
    valor.comprimentoCheio = 0;
    // Pair i uses button 6+i: i=0 (insumo) uses 6, i=1 (frete) uses 7, i=2 (seguro) uses 8. The
    // index is captured by value, so each button reports its own number to
    // cmdAssistenteMoeda_Click.
    for (int i = 0; i < 3; ++i) {
        CampoDecimal::Aplica(mskVlUnitMedidaDI_PIsemPPB[i], valor);
        CampoCodigoMoeda::Aplica(txtMoedaDI_PIsemPPB[i]);
        const int botao = 6 + i;
        connect(m_janela.cmdAssistenteMoeda[botao], &QPushButton::clicked, this, [this, botao] { m_janela.cmdAssistenteMoeda_Click(botao); });
    }

    connect(optAnterior1997_tabPIsemPPB_DI, &plat::BotaoOpcao::Click, this,
            &PaginaPIsemPPBIndividual::optAnterior1997_tabPIsemPPB_DI_Click);
    connect(optPosterior1997_tabPIsemPPB_DI, &plat::BotaoOpcao::Click, this,
            &PaginaPIsemPPBIndividual::optPosterior1997_tabPIsemPPB_DI_Click);
    connect(chkDecretoLei28867_tabPIsemPPB_DI, &plat::CaixaMarcacao::Click, this,
            &PaginaPIsemPPBIndividual::chkDecretoLei28867_tabPIsemPPB_DI_Click);
    connect(chk_Suspensao_DI_TabPIsemPPB, &plat::CaixaMarcacao::Click, this,
            &PaginaPIsemPPBIndividual::chk_Suspensao_DI_TabPIsemPPB_Click);

    // Only the focus flag, which is shared with the window's other grids, and the row load are
    // particular to this grid; the rest of its behaviour comes from EventosGrade.
    DiferencasGrade grade;
    grade.focoGrade = &m_janela.vControleFocoGrid;
    grade.carregaLinha = [this] { grdConsultaDI_tabPIsemPPB_Click(); };
    // This object must exist before CarregaGridPIsemPPB_DI runs, since that method calls it
    // without a null check.
    eventosGradeDIInsumo = new EventosGrade(grdConsultaDI_tabPIsemPPB, grade);
}

// The suspension box travels with the number forms, so the forms' rules can act on it when the
// older form is chosen.
FormasNumeroDI PaginaPIsemPPBIndividual::formasDIPIsemPPB() const
{
    return {fraAnterior1997_tabPIsemPPB_DI, fraPosterior1997_tabPIsemPPB_DI, mskNumDI_PIsemPPBDI, txtPIsemPPBDI[1],
            txtPIsemPPBDI[2],               txtPIsemPPBDI[3],                chk_Suspensao_DI_TabPIsemPPB};
}

// The pair order is fixed: 0 insumo, 1 frete, 2 seguro. The row load writes its values by these
// indexes.
ParesValorDI PaginaPIsemPPBIndividual::paresDIPIsemPPB() const
{
    return {{fraInsumo_tabPIsemPPB_DI, fraFreteInternacional_tabPIsemPPB_DI, fraSeguroInternacional_tabPIsemPPB_DI},
            {txtMoedaDI_PIsemPPB[0], txtMoedaDI_PIsemPPB[1], txtMoedaDI_PIsemPPB[2]},
            {mskVlUnitMedidaDI_PIsemPPB[0], mskVlUnitMedidaDI_PIsemPPB[1], mskVlUnitMedidaDI_PIsemPPB[2]}};
}

// ---------------------------------------------------------------------------------------------
// Number forms, boxes and value frames

void PaginaPIsemPPBIndividual::optAnterior1997_tabPIsemPPB_DI_Click() { MostraAnterior1997(formasDIPIsemPPB()); }
void PaginaPIsemPPBIndividual::optPosterior1997_tabPIsemPPB_DI_Click() { MostraPosterior1997(formasDIPIsemPPB()); }

void PaginaPIsemPPBIndividual::chkDecretoLei28867_tabPIsemPPB_DI_Click() { HabilitaValoresDI_PIsemPPB(); }

void PaginaPIsemPPBIndividual::chk_Suspensao_DI_TabPIsemPPB_Click()
{
    // The suspension pairs open only when the box is exactly MARCADO.
    HabilitaSuspensaoDI_PIsemPPB(marcado(chk_Suspensao_DI_TabPIsemPPB));
}

void PaginaPIsemPPBIndividual::HabilitaValoresDI_PIsemPPB()
{
    // The value frames depend on both boxes together, Decreto-Lei 288/67 and the suspension, not
    // on the Decreto-Lei box alone.
    HabilitaValoresDIInsumo(paresDIPIsemPPB(), chkDecretoLei28867_tabPIsemPPB_DI, chk_Suspensao_DI_TabPIsemPPB);
}

void PaginaPIsemPPBIndividual::HabilitaSuspensaoDI_PIsemPPB(bool Habilita)
{
    HabilitaSuspensaoDIInsumo(paresDIPIsemPPB(), chkDecretoLei28867_tabPIsemPPB_DI, Habilita);
}

void PaginaPIsemPPBIndividual::LimpaCamposPIsemPPB_DI()
{
    LimpezaDocumentoInsumo di;
    di.anterior = optAnterior1997_tabPIsemPPB_DI;
    di.posterior = optPosterior1997_tabPIsemPPB_DI;
    di.quadroAnterior = fraAnterior1997_tabPIsemPPB_DI;
    di.quadroPosterior = fraPosterior1997_tabPIsemPPB_DI;
    di.campos = {mskNumDI_PIsemPPBDI, txtPIsemPPBDI[1], txtPIsemPPBDI[2], txtPIsemPPBDI[3],
                 txtPIsemPPBDI[4],    txtPIsemPPBDI[5], mskPIsemPPBDI[0]};
    di.decretoLei = chkDecretoLei28867_tabPIsemPPB_DI;
    di.suspensao = chk_Suspensao_DI_TabPIsemPPB;
    // After clearing, the boxes' rule runs again so that the value frames match the boxes' reset
    // state.
    di.habilitaAreas = [this] { HabilitaValoresDI_PIsemPPB(); };
    LimpaDIInsumo(di);
}

// ---------------------------------------------------------------------------------------------
// The grid

void PaginaPIsemPPBIndividual::ConfiguraGridPIsemPPB_DI() { ConfiguraGradeColunas(grdConsultaDI_tabPIsemPPB, COLUNAS_DI); }

// A reload loads no row: the entry stays as its caller leaves it, cleared. With no DI loaded
// its key goes too, or Alterar, opened again by the kind's choice, would rewrite a DI that the
// entry no longer shows.
void PaginaPIsemPPBIndividual::CarregaGridPIsemPPB_DI()
{
    m_janela.idDIPIsemPPB = 0;
    // Rows added while filling make a row current without running grdConsultaDI_tabPIsemPPB_Click,
    // so no DI is loaded into the entry.
    eventosGradeDIInsumo->semCarregarLinha([this] {
        // The rows are those of the window's current item and chosen insumo. Only the NR_DI column
        // is reformatted; every other cell is shown as stored.
        CarregaGradeColunas(grdConsultaDI_tabPIsemPPB, SqlGradeDIInsumoIndividual(m_janela.idItemPIsemPPB, m_janela.idInsumoDOC),
                            COLUNAS_DI, [](int coluna, QString& texto) {
                                if (coluna == COL_DII_NR_DI)
                                    texto = FormataNumeroDI(texto);
                            });
    });
    // Incluir is left as the caller set it; only the commands that need a loaded DI are turned
    // off.
    for (plat::BotaoComando* b : {cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB})
        b->setEnabled(false);
}

void PaginaPIsemPPBIndividual::grdConsultaDI_tabPIsemPPB_Click()
{
    // The row's insumo and DI keys are read from the hidden columns; the DI key goes into
    // idDIPIsemPPB. A false result means no DI was opened, and the entry is left untouched.
    if (!abreLinhaDocumentoInsumo(grdConsultaDI_tabPIsemPPB, eventosGradeDIInsumo, COL_DII_ID_INSUMO, COL_DII_ID_DI, m_janela.idDIPIsemPPB))
        return;

    plat::CampoTexto* const* t = txtPIsemPPBDI;
    // vSQL and cn belong to the page and are shared by every query it runs.
    vSQL = SqlDIIndividual(TabelasDIIndividual::Insumo, m_janela.idDIPIsemPPB);
    Recordset di;
    // If the query cannot be opened, the entry keeps whatever it showed before, and the value
    // query below is not run either.
    if (!AbreRecordset(cn, vSQL, di)) {
        di.fecha();
        return;
    }
    // A DI row that was not found leaves the number, adição, item, quantity and boxes as they
    // were, but the value query still runs.
    if (!di.eof()) {
        auto coluna = [&di](const char* nome) { return di.texto(QLatin1String(nome)); };
        const QString antiga = coluna("NR_DI_ANTIGA");
        t[4]->defineTexto(coluna("NR_ADICAO_DI"));
        t[5]->defineTexto(coluna("NR_ITEM_ADICAO"));
        // The quantity is shown with five decimals and at least one integer digit.
        mskPIsemPPBDI[0]->defineTexto(FormataNumero(coluna("QT_INSUMO_UNID_NFS"), QStringLiteral("########0.00000")));

        MarcaCaixasDI(camposDIPIsemPPB(), di);

        // An older number chooses "Não" after the boxes, so its suspension ends unticked.
        CarregaFormaNumero(formasDIPIsemPPB(), optAnterior1997_tabPIsemPPB_DI, optPosterior1997_tabPIsemPPB_DI,
                           !antiga.mid(0, 2).trimmed().isEmpty(), coluna("NR_DI"), antiga);
    }
    di.fecha();

    // Written after the boxes, whose rules empty the value fields.
    vSQL = SqlValoresDIIndividual(TabelasDIIndividual::Insumo, m_janela.idDIPIsemPPB);
    Recordset valores;
    // If no values row is found, the value fields stay as the boxes' rules left them.
    if (AbreRecordset(cn, vSQL, valores) && !valores.eof()) {
        // Each entry names a pair index with its currency and value columns: frete is written
        // first, then insumo, then seguro.
        const std::pair<int, std::pair<const char*, const char*>> ordem[] = {
            {1, {"CD_MOEDA_FRETE", "VL_FRETE_UNID_NFS"}},
            {0, {"CD_MOEDA_NEG", "VL_INS_PROD_UNID_NFS"}},
            {2, {"CD_MOEDA_SEGURO", "VL_SEGURO_UNID_NFS"}}};
        for (const auto& [i, colunas] : ordem) {
            txtMoedaDI_PIsemPPB[i]->defineTexto(valores.texto(QLatin1String(colunas.first)));
            mskVlUnitMedidaDI_PIsemPPB[i]->defineTexto(valores.texto(QLatin1String(colunas.second)));
        }
    }
    valores.fecha();
}

// ---------------------------------------------------------------------------------------------
// Validation and the commands

bool PaginaPIsemPPBIndividual::ValidaDadosPIsemPPB_DI()
{
    ChecagemDIIndividual checagem;
    // A number of fewer than ten digits cannot exist, whatever its check digit says.
    checagem.numero.incompleto = QStringLiteral("Di incorreta!");
    // Message shown when the quantity field has been left empty.
    checagem.quantidadeVazia = QStringLiteral("Quantidade deve ser preenchida.");
    // The quantity, adição and item are checked with the same rules their fields enforce on
    // leaving.
    checagem.quantidade = quantidadeDI(*this);
    checagem.adicao = AdicaoDI();
    checagem.itemAdicao = ItemAdicaoDI();
    // When a currency check fails, the failing pair's index selects the currency field that
    // receives the focus.
    checagem.selecionaMoeda = [this](size_t i) { CampoCodigoMoeda::GotFocus(txtMoedaDI_PIsemPPB[i]); };
    CamposDIIndividual campos = camposDIPIsemPPB();
    // camposDIPIsemPPB carries no number rule, so the DI rule is added here before the check.
    campos.formas.regraNumero = numeroDI(*this);
    return ValidaDIIndividual(campos, checagem);
}

CamposDIIndividual PaginaPIsemPPBIndividual::camposDIPIsemPPB() const
{
    return {formasDIPIsemPPB(), txtPIsemPPBDI[4], txtPIsemPPBDI[5], mskPIsemPPBDI[0],
            chkDecretoLei28867_tabPIsemPPB_DI, nullptr, paresDIPIsemPPB()};
}

ComandosDIIndividual PaginaPIsemPPBIndividual::comandosDIPIsemPPB()
{
    ComandosDIIndividual c;
    // The bundle holds pointers into the window and this page, so it stays valid only while both
    // exist.
    c.janela = &m_janela;
    c.campos = camposDIPIsemPPB();
    c.tabelas = &TabelasDIIndividual::Insumo;
    // The owner key and the DI key are passed by address, so the commands read, and can write, the
    // window's current values when they run.
    c.dono = &m_janela.idInsumoDOC;
    c.idDI = &m_janela.idDIPIsemPPB;
    c.donoEscolhido = [this] {
        // A list index of -1 means no insumo was chosen; the command then stops, after the message
        // and moving the focus to the list.
        if (cmbCodigoControleInternoInsumo->listIndex() >= 0)
            return true;
        plat::MsgBox(QStringLiteral("Não foi escolhido insumo para documento de origem."), plat::Icone::Critico,
                     plat::Botoes::OK, TITULO_SISTEMA);
        cmbCodigoControleInternoInsumo->setFocus(Qt::OtherFocusReason);
        return false;
    };
    c.valida = [this] { return ValidaDadosPIsemPPB_DI(); };
    c.carregaGrade = [this] { CarregaGridPIsemPPB_DI(); };
    c.limpaCampos = [this] { LimpaCamposPIsemPPB_DI(); };
    return c;
}

// Each command builds a fresh bundle, so it always works on the fields and keys as they stand at
// the moment it is clicked.
void PaginaPIsemPPBIndividual::IncluiPIsemPPB_DI() { IncluiDIIndividual(comandosDIPIsemPPB()); }
void PaginaPIsemPPBIndividual::AlteraPIsemPPB_DI() { AlteraDIIndividual(comandosDIPIsemPPB()); }
void PaginaPIsemPPBIndividual::ExcluiPIsemPPB_DI() { ExcluiDIIndividual(comandosDIPIsemPPB()); }

} // namespace vut
