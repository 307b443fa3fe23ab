/*
 * Builds and runs the page where one invoice item's reduction document is entered, as either a
 * DCR-E or a DCR, each kind with its own frame of fields and its own grid of stored items. Six
 * masked fields live in one array indexed by Elemento, and one set of Change, KeyPress, GotFocus,
 * LostFocus and rule handlers switches on that index to the parameter sets built in ligaEventos.
 * Choosing a kind clears its fields and reloads its grid; clicking a grid row copies it into the
 * fields, stores its id in the window's idItemPIcomPPB and enables Alterar, Excluir and Limpar.
 * Include and alter run ValidaDadosPIcomPPB, build an item with itemDaEntrada and check conflicts
 * with conferePIcomPPB before writing; afterwards the fields are emptied, the grid reloaded and
 * the id set back to 0. The window holds the state this page shares with it: the invoice id, the
 * selected item id, the loading flag and the DCR-E digits.
 */
#include "individual/PaginaPIcomPPBIndividual.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/NumerosReducao.h"
#include "fieldrules/CampoCodigoProduto.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/Convencoes.h"
#include "individual/EntradaItemNota.h"
#include "individual/ExclusaoItemNota.h"
#include "individual/ItensPIcomPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"
#include "reference/ChamadasConsulta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::CodigoComBotao;
using plat::larguraEmCaracteres;
using plat::Linha;
using plat::nomeado;
using plat::rotulo;

namespace {

// Shared by the DCR number rule and by every decimal rule set up to refuse zero, so all of them
// show one wording.
const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
// Keys that tell ChamaAssistenteCCI which kind's code box the lookup serves; each assistant button
// passes its own.
const QString CHAVE_DCRE = QStringLiteral("produtoPIcomPPBDCRE");
const QString CHAVE_DCR = QStringLiteral("produtoPIcomPPBDCR");

// Indexes into mskPIcomPPBIndividual; the six values 0 to 5 match the loops over six fields in
// montaControles and ligaEventos, so a new masked field needs a new value here and a larger array.
enum Elemento { NUMERO_DCRE = 0, QT_DCRE = 1, NUMERO_DCR = 2, QT_DCR = 3, II_DCR = 4, COEFICIENTE = 5 };

// Whitespace counts as empty, so "   " is blank just as "" is.
bool Branco(const QString& texto) { return texto.trimmed().isEmpty(); }

// Drops every slash and hyphen and keeps everything else, e.g. "12/34-5" becomes "12345"; the
// DCR-E number is stored and compared in this form.
QString SemSeparadores(QString numero)
{
    numero.remove(QLatin1Char('/'));
    numero.remove(QLatin1Char('-'));
    return numero;
}

// Gives the new command button its object name, which the tab order and the button wiring below do
// not depend on but lookups by name do.
plat::BotaoComando* Botao(const char* texto, const char* nome)
{
    return nomeado(new plat::BotaoComando(QString::fromUtf8(texto)), nome);
}

} // namespace

PaginaPIcomPPBIndividual::PaginaPIcomPPBIndividual(frmVUTindividualNovo& janela, QLayout* rotulosNota,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    // Widgets must exist before ligaEventos formats them and connects their signals, so the two
    // calls keep this order.
    montaControles(rotulosNota);
    ligaEventos();
    // Entering the page chooses DCR-E, so the page waits in the state that choice leaves;
    // until a kind is chosen both pairs of frames would stand on one place.
    fraDCR_tabPIcomPPB_Individual->hide();
    fraConsultaDCR->hide();
}

void PaginaPIcomPPBIndividual::montaControles(QLayout* rotulosNota)
{
    // The item field is element 0 of a one-slot array so that it is named the same way as the
    // masked fields.
    txtPIcomPPBIndividual[0] = plat::elemento(new plat::CampoTexto, "txtPIcomPPBIndividual", 0);
    // One masked field per Elemento value; which is which is fixed only by the enum, not by
    // creation order.
    for (int i = 0; i < 6; ++i)
        mskPIcomPPBIndividual[i] = plat::elemento(new plat::CampoMascarado, "mskPIcomPPBIndividual", i);
    plat::CampoMascarado* const* m = mskPIcomPPBIndividual;

    optDCRE_tabPIcomPPB_Individual =
        nomeado(new plat::BotaoOpcao(QStringLiteral("DCR-E")), "optDCRE_tabPIcomPPB_Individual");
    optDCR_tabPIcomPPB_Individual = nomeado(new plat::BotaoOpcao(QStringLiteral("DCR")), "optDCR_tabPIcomPPB_Individual");

    txtCodProdDCREPIcomPPB = nomeado(new plat::CampoTexto, "txtCodProdDCREPIcomPPB");
    txtDescrProdDCREPIcomPPB = nomeado(new plat::CampoTexto, "txtDescrProdDCREPIcomPPB");
    cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual =
        plat::botaoConsulta("cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual", this);
    mskVlPisDCRE = nomeado(new plat::CampoMascarado, "mskVlPisDCRE");
    mskVlCofinsDCRE = nomeado(new plat::CampoMascarado, "mskVlCofinsDCRE");

    txtCodProdDCRPIcomPPB = nomeado(new plat::CampoTexto, "txtCodProdDCRPIcomPPB");
    txtDescrProdDCRPIcomPPB = nomeado(new plat::CampoTexto, "txtDescrProdDCRPIcomPPB");
    cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual =
        plat::botaoConsulta("cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual", this);
    cboUnidadeDCR = nomeado(new plat::Lista, "cboUnidadeDCR");
    mskVlPisDCR = nomeado(new plat::CampoMascarado, "mskVlPisDCR");
    mskVlCofinsDCR = nomeado(new plat::CampoMascarado, "mskVlCofinsDCR");

    grdConsultaDCRE = nomeado(new plat::Grade, "grdConsultaDCRE");
    grdConsultaDCR = nomeado(new plat::Grade, "grdConsultaDCR");

    cmdIncluir_tabPIcomPPB_Individual = Botao("Incluir", "cmdIncluir_tabPIcomPPB_Individual");
    cmdAlterar_tabPIcomPPB_Individual = Botao("Alterar", "cmdAlterar_tabPIcomPPB_Individual");
    cmdExcluir_tabPIcomPPB_Individual = Botao("Excluir", "cmdExcluir_tabPIcomPPB_Individual");
    cmdLimpar_TabPIcomPPB_Individual = Botao("Limpar", "cmdLimpar_TabPIcomPPB_Individual");
    // The four command buttons and the item field are registered together with DefineEntrada.
    plat::DefineEntrada({cmdIncluir_tabPIcomPPB_Individual, cmdAlterar_tabPIcomPPB_Individual,
                         cmdExcluir_tabPIcomPPB_Individual, cmdLimpar_TabPIcomPPB_Individual},
                        {txtPIcomPPBIndividual[0]});

    // The names are filled by the code fields and the validator, never typed.
    for (plat::CampoTexto* descricao : {txtDescrProdDCREPIcomPPB, txtDescrProdDCRPIcomPPB}) {
        descricao->defineComprimentoMaximo(80);
        HabilitaControle(descricao, false);
    }

    // Widths after what each field holds, so that a whole value shows.
    larguraEmCaracteres(txtPIcomPPBIndividual[0], 4);
    // The DCR-E number gets exactly the width of its maximum length, which ligaEventos also sets
    // as the field's limit.
    larguraEmCaracteres(m[NUMERO_DCRE], CampoNumeroDCRE::COMPRIMENTO);
    larguraEmCaracteres(m[NUMERO_DCR], 10);
    for (QWidget* codigo : {txtCodProdDCREPIcomPPB, txtCodProdDCRPIcomPPB})
        larguraEmCaracteres(codigo, CampoCodigoProduto::COMPRIMENTO);
    for (QWidget* quantidade : {m[QT_DCRE], m[QT_DCR]})
        larguraEmCaracteres(quantidade, 17);
    for (QWidget* valor : {m[II_DCR], mskVlPisDCRE, mskVlCofinsDCRE, mskVlPisDCR, mskVlCofinsDCR})
        larguraEmCaracteres(valor, 25);
    larguraEmCaracteres(m[COEFICIENTE], 6);
    // The unit list is sized by characters too, so a 16-character unit name shows whole.
    cboUnidadeDCR->setMinimumContentsLength(16);

    // The item number sits with the invoice it numbers; below them, the kind of document.
    fraNotaFiscalSaida_tabPIcomPPB =
        nomeado(new QGroupBox(QStringLiteral("Nota Fiscal de Saída")), "fraNotaFiscalSaida_tabPIcomPPB");
    auto* ln = new QHBoxLayout(fraNotaFiscalSaida_tabPIcomPPB);
    // The invoice labels come in as a layout from the caller; adding them here makes this frame's
    // layout their owner.
    ln->addLayout(rotulosNota);
    ln->addSpacing(24);
    ln->addWidget(rotulo(QStringLiteral("Item:"), txtPIcomPPBIndividual[0]));
    ln->addWidget(txtPIcomPPBIndividual[0]);

    fraDocReducao_tabPIcomPPB = nomeado(new QGroupBox(QStringLiteral("Doc. de Redução")), "fraDocReducao_tabPIcomPPB");
    auto* lo = new QHBoxLayout(fraDocReducao_tabPIcomPPB);
    lo->addWidget(optDCRE_tabPIcomPPB_Individual);
    lo->addSpacing(24);
    lo->addWidget(optDCR_tabPIcomPPB_Individual);
    lo->addStretch();

    fraDCRE_tabPIcomPPB_Individual =
        nomeado(new QGroupBox(QStringLiteral("Produto com DCR-E")), "fraDCRE_tabPIcomPPB_Individual");
    auto* le = new QGridLayout(fraDCRE_tabPIcomPPB_Individual);
    Linha(le, 0,
          {{"Número DCR-E", m[NUMERO_DCRE]},
           {"Código do produto",
            CodigoComBotao(txtCodProdDCREPIcomPPB, cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual), 1,
            false, txtCodProdDCREPIcomPPB},
           {"Descrição do produto", txtDescrProdDCREPIcomPPB, 2, true}});
    Linha(le, 2,
          {{"Quant. na unidade do DCR-E", m[QT_DCRE]},
           {"Valor PIS/PASEP", mskVlPisDCRE},
           {"Valor COFINS", mskVlCofinsDCRE}});
    // Column 3 takes all spare width, so the other columns keep the widths set above.
    le->setColumnStretch(3, 1);

    fraDCR_tabPIcomPPB_Individual =
        nomeado(new QGroupBox(QStringLiteral("Produto com DCR")), "fraDCR_tabPIcomPPB_Individual");
    auto* ld = new QGridLayout(fraDCR_tabPIcomPPB_Individual);
    Linha(ld, 0,
          {{"Número DCR", m[NUMERO_DCR]},
           {"Código do produto",
            CodigoComBotao(txtCodProdDCRPIcomPPB, cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual), 1,
            false, txtCodProdDCRPIcomPPB},
           {"Descrição do produto", txtDescrProdDCRPIcomPPB, 2, true}});
    Linha(ld, 2,
          {{"Unidade do produto", cboUnidadeDCR},
           {"Quantidade internada", m[QT_DCR]},
           {"II unitário Sem Redução em US$", m[II_DCR]},
           {"Coef. redução", m[COEFICIENTE]}});
    Linha(ld, 4, {{"Valor PIS/PASEP", mskVlPisDCR}, {"Valor COFINS", mskVlCofinsDCR}});
    ld->setColumnStretch(3, 1);

    fraConsultaDCRE = nomeado(new QGroupBox(QStringLiteral("Consulta DCR-E")), "fraConsultaDCRE");
    (new QVBoxLayout(fraConsultaDCRE))->addWidget(grdConsultaDCRE);
    fraConsultaDCR = nomeado(new QGroupBox(QStringLiteral("Consulta DCR")), "fraConsultaDCR");
    (new QVBoxLayout(fraConsultaDCR))->addWidget(grdConsultaDCR);

    // The buttons under the grids, so that the DCR grid's columns all show at the window's size.
    auto* botoes = new QHBoxLayout;
    // The stretch comes first, so the buttons sit at the right edge.
    botoes->addStretch();
    for (plat::BotaoComando* b : {cmdIncluir_tabPIcomPPB_Individual, cmdAlterar_tabPIcomPPB_Individual,
                                  cmdExcluir_tabPIcomPPB_Individual, cmdLimpar_TabPIcomPPB_Individual})
        botoes->addWidget(b);

    // Each pair of frames shares one cell: only the pair of the chosen kind is shown.
    auto* pagina = new QGridLayout(this);
    pagina->addWidget(fraNotaFiscalSaida_tabPIcomPPB, 0, 0, 1, 2);
    pagina->addWidget(fraDocReducao_tabPIcomPPB, 1, 0, 1, 2);
    pagina->addWidget(fraDCRE_tabPIcomPPB_Individual, 2, 0, 1, 2);
    pagina->addWidget(fraDCR_tabPIcomPPB_Individual, 2, 0, 1, 2);
    pagina->addWidget(fraConsultaDCRE, 3, 0, 1, 2);
    pagina->addWidget(fraConsultaDCR, 3, 0, 1, 2);
    pagina->addLayout(botoes, 4, 0, 1, 2);
    pagina->setColumnStretch(0, 1);
    // Only the grid row grows with the window; the frames above keep their natural height.
    pagina->setRowStretch(3, 1);

    // The order in which Tab moves through the page; both kinds' fields are listed, and Qt passes
    // over whichever frame is hidden.
    QWidget* ordem[] = {txtPIcomPPBIndividual[0],
                        optDCRE_tabPIcomPPB_Individual,
                        optDCR_tabPIcomPPB_Individual,
                        m[NUMERO_DCRE],
                        txtCodProdDCREPIcomPPB,
                        cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual,
                        txtDescrProdDCREPIcomPPB,
                        m[QT_DCRE],
                        mskVlPisDCRE,
                        mskVlCofinsDCRE,
                        m[NUMERO_DCR],
                        txtCodProdDCRPIcomPPB,
                        cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual,
                        txtDescrProdDCRPIcomPPB,
                        cboUnidadeDCR,
                        m[QT_DCR],
                        m[II_DCR],
                        m[COEFICIENTE],
                        mskVlPisDCR,
                        mskVlCofinsDCR,
                        grdConsultaDCRE,
                        grdConsultaDCR,
                        cmdIncluir_tabPIcomPPB_Individual,
                        cmdAlterar_tabPIcomPPB_Individual,
                        cmdExcluir_tabPIcomPPB_Individual,
                        cmdLimpar_TabPIcomPPB_Individual};
    // Starts at 1 so each widget is chained to the one before it; n widgets make n-1 links.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void PaginaPIcomPPBIndividual::ligaEventos()
{
    // The same single-page list goes to every rule that takes one, pairing the window's tab
    // control with this page's index.
    const QList<plat::Pagina> pagina = {{m_janela.tabDeclaracao, PAGINA}};
    // Read at each call, not captured as a value, so the rules see whether the window is loading
    // at the moment they run.
    const auto carregando = [this] { return m_janela.vAbrindoIndividual; };

    plat::CampoTexto* item = txtPIcomPPBIndividual[0];
    // The item number's rule is applied here, and ValidaDadosPIcomPPB applies the same
    // RegraNumeroItemNota again on saving.
    CampoNumeroItem::Aplica(item, RegraNumeroItemNota(pagina));

    // Each code box is paired with its own description box, which the code rule fills.
    CampoCodigoProduto::Aplica(txtCodProdDCREPIcomPPB, txtDescrProdDCREPIcomPPB);
    CampoCodigoProduto::Aplica(txtCodProdDCRPIcomPPB, txtDescrProdDCRPIcomPPB);

    m_dcre.mensagemAno = msg::DCRE_ANO;
    m_dcre.mensagemSequencia = msg::DCRE_INVALIDO_PIcomPPBI;
    m_dcre.mensagemComprimento = msg::DCRE_COMPRIMENTO_PIcomPPBI;
    m_dcre.paginas = pagina;
    // Points at the window's member, which ValidaDadosPIcomPPB refreshes from the DCR-E field
    // before running the rules.
    m_dcre.digitos = &m_janela.vNumeroDocReducao;
    m_dcre.filtraTeclas = true;

    m_dcr.mensagemAno = msg::DCR_ANO;
    m_dcr.mensagemInvalido = msg::DCR_INVALIDO_PIcomPPBI;
    m_dcr.mensagemZero = MAIOR_QUE_ZERO;
    m_dcr.incompletoInvalido = false;
    m_dcr.paginas = pagina;
    m_dcr.filtraTeclas = true;

    // One parameter set serves both quantity fields, so a change here applies to the DCR-E and the
    // DCR quantity alike.
    m_quantidade = ParametrosDecimal::Conjunto9_5().recusaZero(MAIOR_QUE_ZERO, pagina).guardaCarga(carregando);
    m_valorII = ParametrosDecimal::Conjunto13_7().recusaZero(MAIOR_QUE_ZERO, pagina).guardaCarga(carregando);
    m_coeficiente.mensagemFaixa = msg::COEFICIENTE_FAIXA_PIcomPPBI;
    m_coeficiente.paginasFaixa = pagina;
    // The coefficient's range message is tied to this page through paginasFaixa, like the other
    // rules.
    m_coeficiente.bloqueiaCheio = true;
    m_coeficiente.carregando = carregando;

    plat::CampoMascarado* const* m = mskPIcomPPBIndividual;
    // The DCR-E number is limited by length only, while the DCR number below gets a mask, so the
    // two are read differently: texto() with separators removed, against digitos().
    m[NUMERO_DCRE]->defineComprimentoMaximo(CampoNumeroDCRE::COMPRIMENTO);
    m[NUMERO_DCR]->defineMascara(QLatin1String(CampoNumeroDCR::MASCARA));
    CampoDecimal::Formata(m[QT_DCRE], m_quantidade);
    CampoDecimal::Formata(m[QT_DCR], m_quantidade);
    CampoDecimal::Formata(m[II_DCR], m_valorII);
    CampoDecimal::Formata(m[COEFICIENTE], ParametrosDecimal::Conjunto3_2());
    // Index i is captured by value, so each lambda keeps its own field's index and the shared
    // handlers switch on it.
    for (int i = 0; i < 6; ++i) {
        plat::CampoMascarado* campo = m[i];
        connect(campo, &plat::CampoTexto::Change, this, [this, i] { mskPIcomPPBIndividual_Change(i); });
        connect(campo, &plat::CampoTexto::KeyPress, this,
                [this, i](int& codigo) { mskPIcomPPBIndividual_KeyPress(i, codigo); });
        connect(campo, &plat::CampoTexto::GotFocus, this, [this, i] { mskPIcomPPBIndividual_GotFocus(i); });
        connect(campo, &plat::CampoTexto::LostFocus, this, [this, i] { mskPIcomPPBIndividual_LostFocus(i); });
        // julgaValor is the field's rule, so the same switch decides both on leaving and when the
        // page's entry is checked as a whole.
        DefineRegra(campo, [this, i] { return julgaValor(i); });
    }

    // PIS/PASEP and COFINS: zero is a value here, and a value written by code is always
    // checked as typed (no loading guard).
    for (plat::CampoMascarado* campo : {mskVlPisDCRE, mskVlCofinsDCRE, mskVlPisDCR, mskVlCofinsDCR})
        CampoDecimal::Aplica(campo, ParametrosDecimal::Conjunto13_7());

    using P = PaginaPIcomPPBIndividual;
    // Each button is bound to one member handler; the two option buttons are not bound here, and
    // their handlers are also reached through the window's methods below.
    LigaBotoesItem(this, {
        {cmdIncluir_tabPIcomPPB_Individual, &P::cmdIncluir_tabPIcomPPB_Individual_Click},
        {cmdAlterar_tabPIcomPPB_Individual, &P::cmdAlterar_tabPIcomPPB_Individual_Click},
        {cmdExcluir_tabPIcomPPB_Individual, &P::cmdExcluir_tabPIcomPPB_Individual_Click},
        {cmdLimpar_TabPIcomPPB_Individual, &P::cmdLimpar_TabPIcomPPB_Individual_Click},
        {cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual,
         &P::cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual_Click},
        {cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual,
         &P::cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual_Click},
    });

    // The returned objects are kept: CarregaGrid* reloads through them and the click handlers ask
    // them whether a row may be loaded.
    eventosGradeDCRE = LigaGradeItem(grdConsultaDCRE, m_janela.vControleFocoGrid, [this] { grdConsultaDCRE_Click(); });
    eventosGradeDCR = LigaGradeItem(grdConsultaDCR, m_janela.vControleFocoGrid, [this] { grdConsultaDCR_Click(); });
}

// ---------------------------------------------------------------------------------------------
// The array's handlers

void PaginaPIcomPPBIndividual::mskPIcomPPBIndividual_Change(int Index)
{
    plat::CampoMascarado* campo = mskPIcomPPBIndividual[Index];
    // The two document numbers have no Change case and fall to default.
    switch (Index) {
    case QT_DCRE:
    case QT_DCR:
        CampoDecimal::Change(campo, m_quantidade);
        break;
    case II_DCR:
        CampoDecimal::Change(campo, m_valorII);
        break;
    case COEFICIENTE:
        CampoCoeficienteReducao::Change(campo, m_coeficiente);
        break;
    default: // the two numbers are checked on leaving only
        break;
    }
}

void PaginaPIcomPPBIndividual::mskPIcomPPBIndividual_KeyPress(int Index, int& KeyAscii)
{
    plat::CampoMascarado* campo = mskPIcomPPBIndividual[Index];
    switch (Index) {
    case NUMERO_DCRE:
        CampoNumeroDCRE::KeyPress(m_dcre, KeyAscii);
        break;
    case NUMERO_DCR:
        CampoNumeroDCR::KeyPress(m_dcr, KeyAscii);
        break;
    case COEFICIENTE:
        CampoCoeficienteReducao::KeyPress(campo, m_coeficiente, KeyAscii);
        break;
    default:
        // The default case covers QT_DCRE, QT_DCR and II_DCR; only II_DCR takes the value set, and
        // both quantities take the quantity set.
        CampoDecimal::KeyPress(campo, Index == II_DCR ? m_valorII : m_quantidade, KeyAscii);
        break;
    }
}

void PaginaPIcomPPBIndividual::mskPIcomPPBIndividual_GotFocus(int Index)
{
    // Selecting the whole value on entry lets a new value replace the old one without deleting it
    // first.
    SelecionaTudo(mskPIcomPPBIndividual[Index]);
}

std::optional<plat::Recusa> PaginaPIcomPPBIndividual::julgaValor(int Index) const
{
    const plat::CampoMascarado* campo = mskPIcomPPBIndividual[Index];
    switch (Index) {
    case NUMERO_DCRE: return CampoNumeroDCRE::Julga(campo, m_dcre);
    case NUMERO_DCR: return CampoNumeroDCR::Julga(campo, m_dcr);
    case COEFICIENTE: return CampoCoeficienteReducao::Julga(campo, m_coeficiente);
    // Same split as KeyPress: II_DCR is judged with m_valorII, both quantities with m_quantidade.
    default: return CampoDecimal::Julga(campo, Index == II_DCR ? m_valorII : m_quantidade);
    }
}

void PaginaPIcomPPBIndividual::mskPIcomPPBIndividual_LostFocus(int Index)
{
    plat::CampoMascarado* campo = mskPIcomPPBIndividual[Index];
    switch (Index) {
    case NUMERO_DCRE:
        CampoNumeroDCRE::LostFocus(campo, m_dcre);
        break;
    case NUMERO_DCR:
        CampoNumeroDCR::LostFocus(campo, m_dcr);
        break;
    case COEFICIENTE:
        CampoCoeficienteReducao::LostFocus(campo, m_coeficiente);
        break;
    default:
        // The decimal cases pick their parameters as KeyPress and julgaValor do, so a value typed,
        // left and judged meets one set of rules.
        CampoDecimal::LostFocus(campo, Index == II_DCR ? m_valorII : m_quantidade);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Validation

bool PaginaPIcomPPBIndividual::falha(QWidget* foco, const QString& mensagem, bool pagina)
{
    // With pagina set, FalhaCampo also receives this page's tab entry; otherwise only the control
    // and message.
    if (pagina)
        FalhaCampo(foco, mensagem, {{m_janela.tabDeclaracao, PAGINA}});
    else
        FalhaCampo(foco, mensagem);
    // Always false, so callers can write return falha(...) and end validation in one step.
    return false;
}

bool PaginaPIcomPPBIndividual::confereProduto(plat::CampoTexto* codigo, plat::CampoTexto* descricao,
                                              QWidget* consulta)
{
    // A blank code fails with the assistant button as the control, not the code box.
    if (Branco(codigo->texto()))
        return falha(consulta, msg::PRODUTO_VAZIO_PIcomPPBI, true);
    // Exact, blanks and letter case aside: the box then holds the table's spelling, so no item
    // is stored under a second spelling of one product.
    const QString nome = ConfereCodigoProduto(codigo, false, m_janela.idMicro);
    // An empty name from ConfereCodigoProduto is taken as an unknown code.
    if (nome.isEmpty())
        return falha(consulta, msg::PRODUTO_INVALIDO_PIcomPPBI, true);
    // The description is overwritten with the name found, so a stale name typed or loaded earlier
    // does not reach the item.
    descricao->defineTexto(nome);
    return true;
}

bool PaginaPIcomPPBIndividual::ValidaDadosPIcomPPB()
{
    plat::CampoMascarado* const* m = mskPIcomPPBIndividual;
    // Refreshed before RecusaEntrada, since m_dcre holds this member's address, and the DCR-E
    // branch below reads it as well; e.g. "12/34-5" is stored as "12345".
    m_janela.vNumeroDocReducao = SemSeparadores(m[NUMERO_DCRE]->texto());
    // Every registered field rule runs before any check below, so a field's own refusal is
    // reported first.
    if (RecusaEntrada(this))
        return false;

    // The item number is checked for both kinds, before the kind is looked at.
    if (Branco(txtPIcomPPBIndividual[0]->texto()))
        return falha(txtPIcomPPBIndividual[0], msg::ITEM_VAZIO_PIcomPPBI, false);
    // RecusaZero returns true when it refuses, hence the early return without a message here.
    if (CampoInteiro::RecusaZero(txtPIcomPPBIndividual[0], RegraNumeroItemNota({{m_janela.tabDeclaracao, PAGINA}})))
        return false;

    // The DCR-E branch returns from inside, so the DCR checks never run for a DCR-E item;
    // PIS/PASEP and COFINS are not checked here for either kind.
    if (optDCRE_tabPIcomPPB_Individual->value()) {
        const QString& digitos = m_janela.vNumeroDocReducao;
        if (Branco(digitos))
            return falha(m[NUMERO_DCRE], msg::DCRE_VAZIO_PIcomPPBI, false);
        // An empty string means accepted; any other text is the message to show.
        const QString recusa = RecusaNumeroDCRE(digitos, msg::DCRE_ANO, msg::DCRE_INVALIDO_PIcomPPBI, true);
        if (!recusa.isEmpty())
            return falha(m[NUMERO_DCRE], recusa, false);
        if (!confereProduto(txtCodProdDCREPIcomPPB, txtDescrProdDCREPIcomPPB,
                            cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual))
            return false;
        if (Branco(m[QT_DCRE]->texto()))
            return falha(m[QT_DCRE], msg::QT_DCRE_VAZIA_PIcomPPBI, true);
        // A zero its field refuses is refused here too, however it came to stand in the field.
        return !CampoDecimal::RecusaZero(m[QT_DCRE], m_quantidade);
    }

    // With neither option set, validation passes after the item number alone.
    if (optDCR_tabPIcomPPB_Individual->value()) {
        // The masked field's digits, without the mask's separators, are what the DCR checks and
        // the stored item use.
        const QString digitos = m[NUMERO_DCR]->digitos();
        if (Branco(digitos))
            return falha(m[NUMERO_DCR], msg::DCR_VAZIO_PIcomPPBI, false);
        // A number of other than nine digits (only a row written by code can hold one) has no
        // year or number to test: it is refused as invalid rather than stored.
        const QString recusa = RecusaNumeroDCR(digitos, msg::DCR_ANO, msg::DCR_INVALIDO_PIcomPPBI, true);
        if (!recusa.isEmpty())
            return falha(m[NUMERO_DCR], recusa, false);
        if (!confereProduto(txtCodProdDCRPIcomPPB, txtDescrProdDCRPIcomPPB,
                            cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual))
            return false;
        if (Branco(m[QT_DCR]->texto()))
            return falha(m[QT_DCR], msg::QT_DCR_VAZIA_PIcomPPBI, true);
        // As with the DCR-E quantity, a zero already in the field is refused, whether typed or
        // written by code.
        if (CampoDecimal::RecusaZero(m[QT_DCR], m_quantidade))
            return false;
        if (Branco(m[II_DCR]->texto()))
            return falha(m[II_DCR], msg::II_VAZIO_PIcomPPBI, true);
        if (CampoDecimal::RecusaZero(m[II_DCR], m_valorII))
            return false;
        // Only emptiness is tested here; the coefficient's range is left to its field rule run by
        // RecusaEntrada.
        if (Branco(m[COEFICIENTE]->texto()))
            return falha(m[COEFICIENTE], msg::COEFICIENTE_VAZIO_PIcomPPBI, true);
        // Index -1 is what LimpaCamposDCRPIcomPPB sets, so a cleared list fails here and the unit
        // check comes last.
        if (cboUnidadeDCR->listIndex() < 0)
            return falha(cboUnidadeDCR, msg::UNIDADE_VAZIA_PIcomPPBI, true);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Grids

namespace {

// One header cell: the column it goes in, its title text and the kind of data the column holds.
struct ColunaTitulada {
    int coluna;
    const char* titulo;
    plat::TipoColuna tipo;
};

// Rebuilds the grid with only the header row: one column per width given, titles and types only
// for the listed columns, and any other header cell left empty.
void MontaGrade(plat::Grade* g, const QList<int>& larguras, const QList<ColunaTitulada>& titulos)
{
    g->clear();
    g->setRows(1);
    g->setCols(int(larguras.size()));
    for (int c = 0; c < larguras.size(); ++c)
        g->setColWidth(c, larguras.at(c));
    g->setRow(0);
    // The corner cell is emptied explicitly, since no title list here names column 0.
    g->setTextMatrix(0, 0, QString());
    for (const auto& [coluna, titulo, tipo] : titulos) {
        g->setTextMatrix(0, coluna, QString::fromUtf8(titulo));
        g->defineTipoColuna(coluna, tipo);
    }
}

} // namespace

void PaginaPIcomPPBIndividual::ConfiguraGridPIcomPPB_DCRE()
{
    // Ten widths, so ten columns; only five get titles, and COL_DCREI_ID and COL_DCREI_NOME are
    // read by grdConsultaDCRE_Click though they have no title.
    MontaGrade(grdConsultaDCRE, {300, 0, 950, 2500, 2400, 0, 0, 0, 0, 0},
               {{COL_DCREI_ITEM, "Item", plat::TipoColuna::Numero},
                {COL_DCREI_CODIGO, "Código do Produto", plat::TipoColuna::Codigo},
                {COL_DCREI_NUMERO, "Número DCR-E", plat::TipoColuna::Numero},
                {COL_DCREI_PIS, "PIS/PASEP", plat::TipoColuna::Numero},
                {COL_DCREI_COFINS, "COFINS", plat::TipoColuna::Numero}});
}

void PaginaPIcomPPBIndividual::ConfiguraGridPIcomPPB_DCR()
{
    // Thirteen widths, so thirteen columns, five of them titled.
    MontaGrade(grdConsultaDCR, {300, 0, 950, 3000, 1900, 0, 0, 0, 0, 0, 0, 2000, 2000},
               {{COL_DCRI_ITEM, "Item", plat::TipoColuna::Numero},
                {COL_DCRI_NOME, "Descrição do Produto", plat::TipoColuna::Nome},
                {COL_DCRI_NUMERO, "Número DCR", plat::TipoColuna::Numero},
                {COL_DCRI_PIS, "PIS/PASEP", plat::TipoColuna::Numero},
                {COL_DCRI_COFINS, "COFINS", plat::TipoColuna::Numero}});
    // The widest value the 13_7 set allows is used as the sizing sample for PIS/PASEP and COFINS,
    // so any stored value fits its column.
    for (int c : {COL_DCRI_PIS, COL_DCRI_COFINS})
        grdConsultaDCR->defineTextoMaisLargo(c, ParametrosDecimal::Conjunto13_7().maiorValor()); // shown as stored
}

// Incluir is left out: a new item needs no selected row, while the other three act on one.
void PaginaPIcomPPBIndividual::habilitaComandos(bool habilita)
{
    cmdAlterar_tabPIcomPPB_Individual->setEnabled(habilita);
    cmdExcluir_tabPIcomPPB_Individual->setEnabled(habilita);
    cmdLimpar_TabPIcomPPB_Individual->setEnabled(habilita);
}

void PaginaPIcomPPBIndividual::CarregaGridPIcomPPB_DCRE()
{
    // Reads the stored DCR-E items of the window's current invoice, idNfs, building each row with
    // LinhaGridPIcomPPB_DCRE.
    eventosGradeDCRE->recarrega(SqlGridPIcomPPB_DCRE(m_janela.idNfs), LinhaGridPIcomPPB_DCRE);
    // Run after the reload, so commands end disabled even when the reload selects a row.
    habilitaComandos(false);
}

void PaginaPIcomPPBIndividual::CarregaGridPIcomPPB_DCR()
{
    // Same as the DCR-E reload but with the DCR query, row function and grid events.
    eventosGradeDCR->recarrega(SqlGridPIcomPPB_DCR(m_janela.idNfs), LinhaGridPIcomPPB_DCR);
    habilitaComandos(false);
}

void PaginaPIcomPPBIndividual::grdConsultaDCRE_Click()
{
    plat::Grade* g = grdConsultaDCRE;
    const int r = g->row();
    // Row 0 is the header and is never loaded; podeCarregar can also refuse, e.g. while the grid
    // is being filled.
    if (!eventosGradeDCRE->podeCarregar() || r < 1)
        return;
    // This id is what Alterar and Excluir act on; toLongLong gives 0 on an empty or unreadable
    // cell, which those handlers treat as no selection.
    m_janela.idItemPIcomPPB = g->textMatrix(r, COL_DCREI_ID).toLongLong();
    habilitaComandos(true);
    txtPIcomPPBIndividual[0]->defineTexto(g->textMatrix(r, COL_DCREI_ITEM));
    // The code's own rule finds a name first; the stored one then takes its place.
    txtCodProdDCREPIcomPPB->defineTexto(g->textMatrix(r, COL_DCREI_CODIGO));
    txtDescrProdDCREPIcomPPB->defineTexto(g->textMatrix(r, COL_DCREI_NOME));
    mskPIcomPPBIndividual[NUMERO_DCRE]->defineTexto(g->textMatrix(r, COL_DCREI_NUMERO));
    mskPIcomPPBIndividual[QT_DCRE]->defineTexto(g->textMatrix(r, COL_DCREI_QUANTIDADE));
    mskVlPisDCRE->defineTexto(g->textMatrix(r, COL_DCREI_PIS));
    mskVlCofinsDCRE->defineTexto(g->textMatrix(r, COL_DCREI_COFINS));
    // Not into a page out of sight (a reload while another page is in front): what the user
    // types next would land in a field nobody sees.
    if (txtPIcomPPBIndividual[0]->isVisible())
        txtPIcomPPBIndividual[0]->setFocus(Qt::OtherFocusReason);
}

void PaginaPIcomPPBIndividual::grdConsultaDCR_Click()
{
    plat::Grade* g = grdConsultaDCR;
    const int r = g->row();
    if (!eventosGradeDCR->podeCarregar() || r < 1)
        return;
    // The same id member serves both kinds, and choosing the other kind resets it to 0.
    m_janela.idItemPIcomPPB = g->textMatrix(r, COL_DCRI_ID).toLongLong();
    habilitaComandos(true);
    txtPIcomPPBIndividual[0]->defineTexto(g->textMatrix(r, COL_DCRI_ITEM));
    mskPIcomPPBIndividual[NUMERO_DCR]->defineTexto(g->textMatrix(r, COL_DCRI_NUMERO));
    txtCodProdDCRPIcomPPB->defineTexto(g->textMatrix(r, COL_DCRI_CODIGO));
    txtDescrProdDCRPIcomPPB->defineTexto(g->textMatrix(r, COL_DCRI_NOME));
    // The unit is chosen in the list by the text stored in the row rather than written in.
    EscolheUnidadeNaLista(cboUnidadeDCR, g->textMatrix(r, COL_DCRI_UNIDADE));
    mskPIcomPPBIndividual[QT_DCR]->defineTexto(g->textMatrix(r, COL_DCRI_QUANTIDADE));
    mskPIcomPPBIndividual[II_DCR]->defineTexto(g->textMatrix(r, COL_DCRI_II));
    mskPIcomPPBIndividual[COEFICIENTE]->defineTexto(g->textMatrix(r, COL_DCRI_COEFICIENTE));
    mskVlPisDCR->defineTexto(g->textMatrix(r, COL_DCRI_PIS));
    // Unlike the DCR-E click, this handler does not move focus to the item field.
    mskVlCofinsDCR->defineTexto(g->textMatrix(r, COL_DCRI_COFINS));
}

// ---------------------------------------------------------------------------------------------
// Kind, clearing and lookups

void PaginaPIcomPPBIndividual::LimpaCamposDCREPIcomPPB()
{
    // The item number belongs to both kinds, so each clearing method empties it.
    txtPIcomPPBIndividual[0]->defineTexto(QString());
    mskPIcomPPBIndividual[NUMERO_DCRE]->defineTexto(QString());
    mskPIcomPPBIndividual[QT_DCRE]->defineTexto(QString());
    txtCodProdDCREPIcomPPB->defineTexto(QString());
    txtDescrProdDCREPIcomPPB->defineTexto(QString());
    mskVlPisDCRE->defineTexto(QString());
    mskVlCofinsDCRE->defineTexto(QString());
}

void PaginaPIcomPPBIndividual::LimpaCamposDCRPIcomPPB()
{
    txtPIcomPPBIndividual[0]->defineTexto(QString());
    for (int i : {NUMERO_DCR, QT_DCR, II_DCR, COEFICIENTE})
        mskPIcomPPBIndividual[i]->defineTexto(QString());
    txtCodProdDCRPIcomPPB->defineTexto(QString());
    txtDescrProdDCRPIcomPPB->defineTexto(QString());
    // -1 leaves no unit chosen, which ValidaDadosPIcomPPB refuses on save.
    cboUnidadeDCR->setListIndex(-1);
    mskVlPisDCR->defineTexto(QString());
    mskVlCofinsDCR->defineTexto(QString());
}

void PaginaPIcomPPBIndividual::optDCRE_tabPIcomPPB_Individual_Click()
{
    // Clearing the id first means Alterar and Excluir do nothing until a row of the new kind is
    // clicked.
    m_janela.idItemPIcomPPB = 0;
    fraDCR_tabPIcomPPB_Individual->hide();
    fraConsultaDCR->hide();
    fraDCRE_tabPIcomPPB_Individual->show();
    fraConsultaDCRE->show();
    // Fields are cleared before the reload, the reverse of the order in
    // cmdExcluir_tabPIcomPPB_Individual_Click.
    LimpaCamposDCREPIcomPPB();
    CarregaGridPIcomPPB_DCRE();
}

void PaginaPIcomPPBIndividual::optDCR_tabPIcomPPB_Individual_Click()
{
    m_janela.idItemPIcomPPB = 0;
    fraDCRE_tabPIcomPPB_Individual->hide();
    fraConsultaDCRE->hide();
    fraDCR_tabPIcomPPB_Individual->show();
    fraConsultaDCR->show();
    LimpaCamposDCRPIcomPPB();
    CarregaGridPIcomPPB_DCR();
}

// Only the DCR option is asked; when it is not set the page acts as DCR-E, including the case
// where no option is set.
bool PaginaPIcomPPBIndividual::dcrEscolhida() const { return optDCR_tabPIcomPPB_Individual->value(); }

// Takes the kind as an argument so include and alter can pass the kind of the item just written
// rather than read the option again.
void PaginaPIcomPPBIndividual::limpaERecarrega(bool dcr)
{
    if (dcr) {
        LimpaCamposDCRPIcomPPB();
        CarregaGridPIcomPPB_DCR();
    } else {
        LimpaCamposDCREPIcomPPB();
        CarregaGridPIcomPPB_DCRE();
    }
}

void PaginaPIcomPPBIndividual::cmdLimpar_TabPIcomPPB_Individual_Click() { limpaERecarrega(dcrEscolhida()); }

void PaginaPIcomPPBIndividual::cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual_Click()
{
    // The code is passed trimmed, so surrounding blanks do not reach the lookup.
    ChamaAssistenteCCI(CHAVE_DCRE, txtCodProdDCREPIcomPPB->texto().trimmed(),
                       cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual);
}

void PaginaPIcomPPBIndividual::cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual_Click()
{
    ChamaAssistenteCCI(CHAVE_DCR, txtCodProdDCRPIcomPPB->texto().trimmed(),
                       cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual);
}

// ---------------------------------------------------------------------------------------------
// Include, alter, delete

ItemPIcomPPBIndividual PaginaPIcomPPBIndividual::itemDaEntrada(bool dcr) const
{
    // Reads the fields of the chosen kind only; the other frame's fields, though still filled, are
    // ignored.
    plat::CampoMascarado* const* m = mskPIcomPPBIndividual;
    ItemPIcomPPBIndividual item;
    item.dcr = dcr;
    item.numeroItem = txtPIcomPPBIndividual[0]->texto();
    item.codigo = (dcr ? txtCodProdDCRPIcomPPB : txtCodProdDCREPIcomPPB)->texto();
    item.descricao = (dcr ? txtDescrProdDCRPIcomPPB : txtDescrProdDCREPIcomPPB)->texto();
    // The unit list belongs to the DCR frame: what it still shows of an earlier DCR row is none
    // of a DCR-E item's.
    if (dcr)
        item.unidade = cboUnidadeDCR->texto();
    // The two numbers are normalized differently: DCR through the mask's digits and trimmed, DCR-E
    // by dropping slashes and hyphens from the raw text.
    item.numero = dcr ? m[NUMERO_DCR]->digitos().trimmed() : SemSeparadores(m[NUMERO_DCRE]->texto());
    item.quantidade = m[dcr ? QT_DCR : QT_DCRE]->texto();
    item.pis = (dcr ? mskVlPisDCR : mskVlPisDCRE)->texto();
    item.cofins = (dcr ? mskVlCofinsDCR : mskVlCofinsDCRE)->texto();
    // II and coefficient exist only for DCR, so a DCR-E item keeps them at their defaults.
    if (dcr) {
        item.ii = m[II_DCR]->texto();
        item.coeficiente = m[COEFICIENTE]->texto();
    }
    return item;
}

bool PaginaPIcomPPBIndividual::conferePIcomPPB(const ItemPIcomPPBIndividual& item, bool alterado)
{
    // The selected row of the kind's grid identifies the stored item when altering; on include the
    // row read below is not used for the product check.
    const bool dcr = item.dcr;
    plat::Grade* g = dcr ? grdConsultaDCR : grdConsultaDCRE;
    const int r = g->row();
    const QString codigoDaLinha = alterado ? g->textMatrix(r, dcr ? int(COL_DCRI_CODIGO) : int(COL_DCREI_CODIGO)) : QString();
    // Letter case aside, as the conflict query finds the product: A to Z only, so that a code
    // the query tells apart from the row's is checked.
    if (!alterado || !CodigosProdutoIguais(item.codigo, codigoDaLinha)) {
        // Identifies the altered row by kind and its number without separators, and is passed to
        // the conflict query only when altering.
        const ItemAlterado proprio{dcr,
                                   SemSeparadores(g->textMatrix(r, dcr ? int(COL_DCRI_NUMERO) : int(COL_DCREI_NUMERO))).trimmed()};
        const QString recusa = ConflitoProdutoPIcomPPB(m_janela.idNfs, item.codigo, alterado ? &proprio : nullptr);
        if (!recusa.isEmpty())
            return falha(dcr ? cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual
                             : cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual,
                         recusa, false);
    }
    if (dcr) {
        // The item id goes along when altering and 0 on include.
        const QString recusa = ConflitoNumeroDCR(item.numero, alterado ? m_janela.idItemPIcomPPB : 0);
        if (!recusa.isEmpty())
            return falha(mskPIcomPPBIndividual[NUMERO_DCR], recusa, false);
    }
    const QString listado = g->textMatrix(r, COL_DCREI_ITEM);
    // The result of the item-number check is the method's result; the selected row's listed number
    // goes along only when altering.
    return NumeroItemLivre(m_janela.idNfs, item.numeroItem, txtPIcomPPBIndividual[0], alterado ? &listado : nullptr);
}

void PaginaPIcomPPBIndividual::cmdIncluir_tabPIcomPPB_Individual_Click()
{
    // Each step returns before anything is written, so a refused item leaves the fields as typed.
    if (!ValidaDadosPIcomPPB())
        return;
    // The kind is read once here and carried in the item, so clearing and reloading below follow
    // the kind just saved.
    const ItemPIcomPPBIndividual item = itemDaEntrada(dcrEscolhida());
    if (!conferePIcomPPB(item, false))
        return;

    // The new item's id is passed to the callback, which builds the values and document rows that
    // go with the main insert.
    InsereItemNota(m_janela.idItemPIcomPPB, SqlInsereItemPIcomPPBIndividual(m_janela.idNfs, item), [&item](qint64 id) {
        return QList<Sql>{SqlInsereValoresPIcomPPBIndividual(id, item), SqlInsereDocumentoPIcomPPBIndividual(id, item)};
    });
    limpaERecarrega(item.dcr);
    // Reset after the reload, so no row loaded by it stays selected for Alterar or Excluir.
    m_janela.idItemPIcomPPB = 0;
}

void PaginaPIcomPPBIndividual::cmdAlterar_tabPIcomPPB_Individual_Click()
{
    qint64& id = m_janela.idItemPIcomPPB;
    // 0 means no row is selected: set by the option clicks, after each write and after a delete.
    if (id == 0)
        return;
    if (!ValidaDadosPIcomPPB())
        return;
    ItemPIcomPPBIndividual item = itemDaEntrada(dcrEscolhida());
    if (item.dcr)
        item.unidade = UnidadeMantida(item.unidade, grdConsultaDCR->textMatrix(grdConsultaDCR->row(), COL_DCRI_UNIDADE));
    if (!conferePIcomPPB(item, true))
        return;

    // The item, its values and its document are changed in one call, all keyed by the same id.
    AlteraItemNota({SqlAlteraItemPIcomPPBIndividual(id, item), SqlAlteraValoresPIcomPPBIndividual(id, item),
                    SqlAlteraDocumentoPIcomPPBIndividual(id, item)});
    limpaERecarrega(item.dcr);
    // Written through the reference, so the window's selected id is cleared.
    id = 0;
}

void PaginaPIcomPPBIndividual::cmdExcluir_tabPIcomPPB_Individual_Click()
{
    qint64& id = m_janela.idItemPIcomPPB;
    if (id == 0)
        return;
    // A false result, a refused or failed delete, leaves the fields, grid and selected id as they
    // are.
    if (!ExcluiItemNota(id))
        return;
    // Reloaded first, then emptied: the row 1 the reload loads does not stay in the fields.
    if (dcrEscolhida()) {
        CarregaGridPIcomPPB_DCR();
        LimpaCamposDCRPIcomPPB();
    } else {
        CarregaGridPIcomPPB_DCRE();
        LimpaCamposDCREPIcomPPB();
    }
    id = 0;
}

// ---------------------------------------------------------------------------------------------
// The window's names for this page's steps

void frmVUTindividualNovo::ConfiguraGridPIcomPPB_DCRE() { paginaPIcomPPB->ConfiguraGridPIcomPPB_DCRE(); }
// Each window method forwards to the page, so paginaPIcomPPB must exist before any of them is
// called.
void frmVUTindividualNovo::ConfiguraGridPIcomPPB_DCR() { paginaPIcomPPB->ConfiguraGridPIcomPPB_DCR(); }
void frmVUTindividualNovo::CarregaGridPIcomPPB_DCRE() { paginaPIcomPPB->CarregaGridPIcomPPB_DCRE(); }
void frmVUTindividualNovo::CarregaGridPIcomPPB_DCR() { paginaPIcomPPB->CarregaGridPIcomPPB_DCR(); }
void frmVUTindividualNovo::LimpaCamposDCREPIcomPPB() { paginaPIcomPPB->LimpaCamposDCREPIcomPPB(); }
void frmVUTindividualNovo::LimpaCamposDCRPIcomPPB() { paginaPIcomPPB->LimpaCamposDCRPIcomPPB(); }

// The window's option handlers only forward; swapping frames, clearing and reloading all happen in
// the page.
void frmVUTindividualNovo::optDCRE_tabPIcomPPB_Individual_Click()
{
    paginaPIcomPPB->optDCRE_tabPIcomPPB_Individual_Click();
}

void frmVUTindividualNovo::optDCR_tabPIcomPPB_Individual_Click()
{
    paginaPIcomPPB->optDCR_tabPIcomPPB_Individual_Click();
}

} // namespace vut
