/*
 * Builds the monthly declaration window: a general-data page with its values tabs, plus four
 * product pages on tabDeclaracao, with the general-data fields bound to their field rules.
 * Form_Load sets up every grid, resets the window, opens the connection and begins a transaction,
 * then follows the main window's sub-window activation to run Form_Activate and Form_LostFocus.
 * FuncaoForm hands abreNoModo the callbacks for a new or a stored declaration. abreDeclaracao
 * fills the fields and the v snapshot variables with vAbrindoMensal raised, and that flag is read
 * by the reference rules and the values' boxes. The general data are read from the fields by
 * DadosDosCampos, validated one field at a time and written by AtualizaDadosGerais.
 */
#include "monthly/frmVUTmensalNovo.h"

#include "assistant/frmAssistenteVUT.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/FuncoesJanela.h"
#include "core/Transacao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/DeclaracaoAusente.h"
#include "declaration/ListasReferencia.h"
#include "declaration/PaginaRetificacao.h"
#include "fieldrules/CampoCNPJ.h"
#include "fieldrules/CampoDadosBancarios.h"
#include "fieldrules/CampoMesAnoReferencia.h"
#include "fieldrules/CampoNumeroProcesso.h"
#include "fieldrules/CampoNumeroVUT.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "fieldrules/Convencoes.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/PaginaPE.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "declaration/ValoresDiferenca.h"
#include "platform/Nomeado.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"
#include "platform/Relogio.h"
#include "reference/DestinosConsulta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace vut {

using plat::elemento;
using plat::nomeado;
using plat::rotulo;

namespace {


// Only MARCADO counts as ticked; any other state reads as unticked. The box must not be null.
bool marcado(const plat::CaixaMarcacao* caixa)
{
    return caixa->value() == plat::MARCADO;
}

} // namespace

void RegistraJanelaMensal()
{
    // After registration, each call of CriaJanelaMensal builds a fresh window with no parent.
    CriaJanelaMensal = [] { return new frmVUTmensalNovo; };
}

frmVUTmensalNovo::frmVUTmensalNovo(QWidget* parent)
    : JanelaDeclaracao(parent)
{
    setObjectName(QStringLiteral("frmVUTmensalNovo"));
    // The boxes and fields do not exist yet. The values area is given the addresses of the
    // window's members rather than their contents, so it sees the controls once montaDadosGerais
    // fills them in.
    LigacaoValores ligacao;
    ligacao.janela = this;
    ligacao.idMicro = &idMicro;
    ligacao.caixas = ChkMand_Retif;
    ligacao.restituicao = &ChkSimRest;
    ligacao.dadosGerais = mskDadosGerais;
    ligacao.controleLimpeza = &vControleLimpar;
    ligacao.controleFocoGrid = &vControleFocoGrid;
    ligacao.controleCombo = &vControleCombo;
    ligacao.abrindo = &vAbrindoMensal;
    // Must come before montaDadosGerais, which lays out valores->area(0) and area(1).
    valores = new ValoresDiferenca(this, ligacao);

    tabDeclaracao = nomeado(new plat::Abas(this), QStringLiteral("tabDeclaracao"));
    // Each page scrolls as a whole where the window is smaller than the page; a page made of
    // a tab control scrolls each of its pages beneath their tab bar instead.
    tabDeclaracao->addTab(plat::paginaRolavel(montaDadosGerais()), QStringLiteral("Dados Gerais"));
    paginaPE = new PaginaPE(*this);
    tabDeclaracao->addTab(paginaPE, QStringLiteral("Produto Estrangeiro"));
    paginaPIcomPPB = new PaginaPIcomPPB(*this);
    tabDeclaracao->addTab(plat::paginaRolavel(paginaPIcomPPB), QStringLiteral("PI com PPB"));
    paginaPIsemPPB = new PaginaPIsemPPB(*this);
    tabDeclaracao->addTab(paginaPIsemPPB, QStringLiteral("PI sem PPB"));
    pagina100Nacional = new Pagina100Nacional(*this);
    tabDeclaracao->addTab(plat::paginaRolavel(pagina100Nacional), QStringLiteral("100% Nacional"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabDeclaracao);
    // Needs both tabDeclaracao and tabValores, so it can run only after every page is built.
    ligaCampos();
    // A tab click passes the page being left to tabDeclaracao_Click.
    connect(tabDeclaracao, &plat::Abas::Click, this, &frmVUTmensalNovo::tabDeclaracao_Click);
}

frmVUTmensalNovo::~frmVUTmensalNovo() = default;

QWidget* frmVUTmensalNovo::montaDadosGerais()
{
    auto* pagina = new QWidget;
    // Only the used element numbers are created. The other slots of these arrays stay null, so any
    // loop over the arrays must skip them.
    for (int i : {0, 1, 3})
        mskDadosGerais[i] = elemento(new plat::CampoMascarado, "mskDadosGerais", i);
    for (int i : {0, 1})
        txtDadosGeraisMensal[i] = elemento(new plat::CampoTexto, "txtDadosGeraisMensal", i);
    for (int i : {1, 2, 3})
        txtDadosGerais[i] = elemento(new plat::CampoTexto, "txtDadosGerais", i);
    ChkMand_Retif[0] = elemento(new plat::CaixaMarcacao(QStringLiteral("Mandado Judicial")), "ChkMand_Retif", 0);
    ChkMand_Retif[1] = elemento(new plat::CaixaMarcacao(QStringLiteral("Retificação")), "ChkMand_Retif", 1);
    ChkSimRest = nomeado(new plat::CaixaMarcacao(QStringLiteral("Restituição")), QStringLiteral("ChkSimRest"));

    // The fields' widths follow their masks and lengths, so each shows its whole value.
    using plat::larguraEmCaracteres;
    larguraEmCaracteres(mskDadosGerais[1], 18);
    larguraEmCaracteres(mskDadosGerais[0], 12);
    larguraEmCaracteres(mskDadosGerais[3], 20);
    larguraEmCaracteres(txtDadosGeraisMensal[0], 2);
    larguraEmCaracteres(txtDadosGeraisMensal[1], 4);
    larguraEmCaracteres(txtDadosGerais[1], 3);
    larguraEmCaracteres(txtDadosGerais[2], 4);
    larguraEmCaracteres(txtDadosGerais[3], 19);

    auto* internador = nomeado(new QGroupBox(QStringLiteral("Internador")), QStringLiteral("fraInternador"));
    auto* li = new QHBoxLayout(internador);
    li->addWidget(rotulo(QStringLiteral("CNPJ"), mskDadosGerais[1]));
    li->addWidget(mskDadosGerais[1]);
    li->addStretch();

    auto* referencia = nomeado(new QGroupBox(QStringLiteral("Referência")), QStringLiteral("fraReferencia"));
    auto* lr = new QHBoxLayout(referencia);
    lr->addWidget(rotulo(QStringLiteral("Mês"), txtDadosGeraisMensal[0]));
    lr->addWidget(txtDadosGeraisMensal[0]);
    lr->addWidget(new QLabel(QStringLiteral("/")));
    lr->addWidget(rotulo(QStringLiteral("Ano"), txtDadosGeraisMensal[1]));
    lr->addWidget(txtDadosGeraisMensal[1]);
    lr->addStretch();

    auto* pagamento = nomeado(new QGroupBox(QStringLiteral("Pagamento")), QStringLiteral("fraPagamento"));
    auto* lp = new QHBoxLayout(pagamento);
    lp->addWidget(rotulo(QStringLiteral("Banco"), txtDadosGerais[1]));
    lp->addWidget(txtDadosGerais[1]);
    lp->addSpacing(12);
    lp->addWidget(rotulo(QStringLiteral("Agência s/ DV"), txtDadosGerais[2]));
    lp->addWidget(txtDadosGerais[2]);
    lp->addSpacing(12);
    lp->addWidget(rotulo(QStringLiteral("Conta corrente c/ DV"), txtDadosGerais[3]));
    lp->addWidget(txtDadosGerais[3]);
    lp->addStretch();

    auto* caixas = new QHBoxLayout;
    caixas->addWidget(ChkMand_Retif[0]);
    caixas->addSpacing(24);
    caixas->addWidget(ChkMand_Retif[1]);
    caixas->addStretch();

    // The values' areas are read here, which relies on valores having been created in the
    // constructor.
    tabValores = nomeado(new plat::Abas, QStringLiteral("tabValores"));
    auto* paginaMandado = new QWidget;
    auto* lm = new QVBoxLayout(paginaMandado);
    lm->addWidget(valores->area(0));
    tabValores->addTab(paginaMandado, QStringLiteral("Mandado Judicial"));

    // The retificação page is built around the rectified number, the restitution box, the process
    // field and values area 1.
    auto* paginaRetificacao = MontaPaginaRetificacao(mskDadosGerais[0], ChkSimRest, mskDadosGerais[3], valores->area(1),
                                                     fraProcessoAdministrativo);
    tabValores->addTab(paginaRetificacao, QStringLiteral("Retificação"));

    auto* grade = new QGridLayout(pagina);
    grade->addWidget(internador, 0, 0);
    grade->addWidget(referencia, 0, 1);
    grade->addWidget(pagamento, 1, 0, 1, 2);
    grade->addLayout(caixas, 2, 0, 1, 2);
    grade->addWidget(tabValores, 3, 0, 1, 2);
    grade->setRowStretch(3, 1);
    grade->setColumnStretch(0, 1);

    // The order of the fields on screen; the values' own controls come between the boxes and
    // the number of the rectified declaration.
    QWidget* ordem[] = {mskDadosGerais[1], txtDadosGeraisMensal[0], txtDadosGeraisMensal[1], txtDadosGerais[1],
                        txtDadosGerais[2], txtDadosGerais[3], ChkMand_Retif[0], ChkMand_Retif[1],
                        valores->area(0), valores->area(1), mskDadosGerais[0], ChkSimRest, mskDadosGerais[3]};
    // Each widget is chained to the next one. With the 13 entries above this makes 12 links, from
    // the CNPJ to the process field.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    // The process field starts disabled; ticking Restituição is what enables it.
    HabilitaControle(mskDadosGerais[3], false);
    return pagina;
}

void frmVUTmensalNovo::ligaCampos()
{
    // The general data are page 0 of tabDeclaracao. This list is given to the banking fields'
    // rules.
    const QList<plat::Pagina> paginaDadosGerais = {{tabDeclaracao, 0}};

    plat::CampoMascarado* cnpj = mskDadosGerais[1];
    cnpj->defineMascara(QLatin1String(CampoCNPJ::MASCARA));
    connect(cnpj, &plat::CampoTexto::GotFocus, this, [cnpj] { CampoCNPJ::GotFocus(cnpj); });
    // A complete CNPJ is checked as soon as its digit count reaches CampoCNPJ::DIGITOS, without
    // waiting for the clerk to leave the field.
    connect(cnpj, &plat::CampoTexto::Change, this, [this, cnpj] {
        if (cnpj->digitos().trimmed().size() == CampoCNPJ::DIGITOS)
            ValidaCNPJInternador();
    });
    // On leaving, any non-empty CNPJ is checked, so a partial one is refused here. An empty field
    // passes this step and is refused only by ValidaCNPJInternador when the general data are
    // validated.
    connect(cnpj, &plat::CampoTexto::LostFocus, this, [this, cnpj] {
        if (!cnpj->digitos().trimmed().isEmpty())
            ValidaCNPJInternador();
    });

    // The rectified number lies on page 0 of tabDeclaracao and on page 1 of tabValores, so both
    // pages are given to its rule.
    CampoNumeroVUT::Aplica(mskDadosGerais[0], {{tabDeclaracao, 0}, {tabValores, 1}});
    CampoNumeroProcesso::Aplica(mskDadosGerais[3], [this] { ValidaProcessoRestituicao(); });

    using CampoDadosBancarios::Tipo;
    CampoDadosBancarios::Aplica(txtDadosGerais[1], Tipo::Banco, paginaDadosGerais);
    CampoDadosBancarios::Aplica(txtDadosGerais[2], Tipo::Agencia, paginaDadosGerais);
    CampoDadosBancarios::Aplica(txtDadosGerais[3], Tipo::Conta, paginaDadosGerais);

    CampoMesAnoReferencia::Ligacao referencia;
    referencia.mes = txtDadosGeraisMensal[0];
    referencia.ano = txtDadosGeraisMensal[1];
    // Lets the reference rules tell whether the declaration is still being opened.
    referencia.carregando = [this] { return vAbrindoMensal; };
    referencia.validaMes = [this] { ValidaMesReferencia(); };
    referencia.validaAno = [this] { ValidaAnoReferencia(); };
    CampoMesAnoReferencia::Aplica(referencia);

    for (int i : {0, 1})
        connect(ChkMand_Retif[i], &plat::CaixaMarcacao::Click, valores, [this, i] { valores->ChkMand_Retif_Click(i); });
    connect(ChkSimRest, &plat::CaixaMarcacao::Click, valores, &ValoresDiferenca::ChkSimRest_Click);
}

// ---------------------------------------------------------------------------------------------
// Life of the window

void frmVUTmensalNovo::Form_Load()
{
    CentralizaFormulario(JanelaPrincipal(), this);

    // The grids are set up before reinicia and before any load fills them.
    valores->ConfiguraGridValoresMandado();
    valores->ConfiguraGridValoresRetificacao();
    paginaPE->ConfiguraGridPE();
    paginaPE->ConfiguraGridPEDI();
    paginaPE->ConfiguraGridPEDSI();
    paginaPE->ConfiguraGridPENFA();
    paginaPIcomPPB->ConfiguraGridPIcomPPBDCRE();
    paginaPIcomPPB->ConfiguraGridPIcomPPBDCR();
    paginaPIsemPPB->ConfiguraGridPIsemPPBProdutos();
    paginaPIsemPPB->ConfiguraGridPIsemPPBInsumo();
    paginaPIsemPPB->documentos->ConfiguraGridPIsemPPBDI();
    paginaPIsemPPB->documentos->ConfiguraGridPIsemPPBDSI();
    paginaPIsemPPB->documentos->ConfiguraGridPIsemPPBNFA();
    pagina100Nacional->ConfiguraGrid100Nacional();

    reinicia();

    // AbreConexao rolls back and closes the connection it replaces, so nothing of an earlier
    // window's transaction can stay pending on it.
    AbreConexao(CaminhoBanco(), cn);
    // The window's edits run inside the transaction begun on the connection just opened.
    IniciaTransacao();

    // Form_Activate and Form_LostFocus: this window becoming, or ceasing to be, the active one
    // among the main window's working windows. A message box or a dialog over the main window
    // is no change of active working window, so it runs neither: a check's message must never
    // write (and number) the data it has just refused.
    if (frmVUTKOR* principal = JanelaPrincipal())
        connect(principal->mdiArea(), &QMdiArea::subWindowActivated, this, &frmVUTmensalNovo::aoAtivarSubJanela);
}

void frmVUTmensalNovo::aoAtivarSubJanela(QMdiSubWindow* ativada)
{
    // Returning here leaves m_ultimaAtiva unchanged, so coming back to this window from another
    // application finds anterior already equal to minha and runs nothing.
    if (!ativada || descarregada())
        return; // the main window lost the focus to another window: not ours to handle
    QMdiSubWindow* minha = subJanela();
    // The previous active sub-window decides the call. Going from another window to this one runs
    // Form_Activate, going from this one to another runs Form_LostFocus, and staying on this one
    // runs neither. If the previous sub-window was destroyed, QPointer reads null and an
    // activation of this window still counts as arriving.
    QMdiSubWindow* anterior = m_ultimaAtiva;
    m_ultimaAtiva = ativada;
    if (ativada == minha && anterior != minha)
        Form_Activate();
    else if (anterior == minha && ativada != minha)
        Form_LostFocus();
}

void frmVUTmensalNovo::Form_Activate()
{
    // Focus always goes to the internador's CNPJ.
    mskDadosGerais[1]->setFocus(Qt::OtherFocusReason);
}

void frmVUTmensalNovo::Form_LostFocus()
{
    // Leaving this window writes the general data as they stand.
    AtualizaDadosGerais();
}

void frmVUTmensalNovo::FuncaoForm(int PVenmFrmDeclaracao_FuncaoForm)
{
    // Kept for modo(), so the pages can tell how the window was opened.
    m_modo = PVenmFrmDeclaracao_FuncaoForm;
    Abertura abertura;
    abertura.modoNova = enmNovaMensal;
    abertura.modoAbrir = enmAbrirMensal;
    abertura.subPaginas = {paginaPE->tabProdutoEstrangeiro, paginaPIsemPPB->tabPIsemPPB};
    // A new declaration starts with the Decreto-Lei boxes ticked on both document pages of the
    // foreign product and of PI sem PPB.
    abertura.nova = [this] {
        setWindowTitle(QStringLiteral("Nova VUT Mensal"));
        reinicia();
        paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_DI->setValue(plat::MARCADO);
        paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setValue(plat::MARCADO);
        paginaPIsemPPB->documentos->chkDecretoLei28867_tabPIsemPPB_DI->setValue(plat::MARCADO);
        paginaPIsemPPB->documentos->chkDecretoLei28867_tabPIsemPPB_NFA->setValue(plat::MARCADO);
        AtualizaBarraStatus();
    };
    // Both ways in are handed to abreNoModo, together with the list loads and the opening flag.
    abertura.abre = [this] { abreDeclaracao(); };
    abertura.carregaListas = [this] {
        CarregaComboLocalDestino();
        CarregaComboUnidadeMedida();
    };
    abertura.abrindo = &vAbrindoMensal;
    abreNoModo(m_modo, abertura);
}

void frmVUTmensalNovo::abreDeclaracao()
{
    // Raised before any field is filled, so handlers that test it do not treat the loading as the
    // clerk's edits. Both exits below lower it again.
    vAbrindoMensal = true;
    // The declaration read is the one the assistant left in idVutMicro, with surrounding blanks
    // trimmed.
    idMicro = frmAssistenteVUT::idVutMicro.trimmed();
    setWindowTitle(QStringLiteral("VUT Mensal"));
    if (frmVUTKOR* principal = JanelaPrincipal())
        principal->definePainel(2, idMicro);
    AtualizaBarraStatus();

    DeclaracaoMensalArmazenada d;
    // Any result other than Lida lowers the flag and closes the window as a missing declaration,
    // before any field is touched.
    if (LeDeclaracaoMensal(cn, idMicro, d) != LeituraDeclaracao::Lida) {
        vAbrindoMensal = false;
        EncerraDeclaracaoAusente(*this, idMicro);
        return;
    }

    // The reference is read as two characters of month followed by four of year. For example,
    // "032024" gives the month "03" and the year "2024".
    txtDadosGeraisMensal[0]->defineTexto(d.referencia.mid(0, 2));
    vMesRef = d.referencia.mid(0, 2);
    txtDadosGeraisMensal[1]->defineTexto(d.referencia.mid(2, 4));
    vAnoRef = d.referencia.mid(2, 4);

    txtDadosGerais[1]->defineTexto(d.banco);
    // Each v variable keeps the value as shown, as the snapshot that later change tests compare
    // against.
    vBanco = d.banco;
    txtDadosGerais[2]->defineTexto(d.agencia);
    vAgencia = d.agencia;
    txtDadosGerais[3]->defineTexto(d.conta);
    vContaCorrente = d.conta;
    mskDadosGerais[1]->defineTexto(d.cnpj);
    vCNPJ = d.cnpj;
    // Only a retificação has a rectified number to show: one kept under an unticked box (an older
    // database, a take-over) is never judged, and the box's steps below leave the field empty.
    if (d.indRetificacao == QLatin1String("S"))
        mskDadosGerais[0]->defineTexto(d.numVUT);
    mskDadosGerais[3]->defineTexto(d.numProcesso);
    vNumProcesso = d.numProcesso;
    vIdRest = d.indRestituicao;
    vNumMandadoJudicial = IndicadorComoMostrado(d.indMandado);
    vIndRetificacao = IndicadorComoMostrado(d.indRetificacao);

    valores->MostraCaixasGravadas(d.indMandado == QLatin1String("S"), d.indRetificacao == QLatin1String("S"),
                                  d.indRestituicao == QLatin1String("S"));
    // The change test compares the fields with what they showed when the declaration opened: a
    // rectified number stored without the rectification's flag (an older database's NULL, a
    // take-over) is not shown, for a declaration that is no retificação has none to judge or
    // store; a process number of blanks shows no digit. Copied as stored, the first page switch
    // would find a change the clerk never made and write it.
    vNumVUTRetificacao = mskDadosGerais[0]->digitos();
    vNumProcesso = mskDadosGerais[3]->digitos();
    // Likewise the Restituição: one stored beside an unticked retificação shows unticked, and the
    // box as shown is what an unchanged close must find.
    vIdRest = marcado(ChkSimRest) ? QStringLiteral("S") : QStringLiteral("N");

    valores->CarregaGridValoresMandado();
    valores->CarregaGridValoresRetificacao();
    paginaPE->CarregaGridPE();
    paginaPIcomPPB->CarregaGridPIcomPPBDCR();
    // Each check reads recConsulta right after a load, which relies on that load leaving its rows
    // there. The DCR check therefore has to come before the DCRE load replaces them.
    if (recConsulta.recordCount() >= 1)
        paginaPIcomPPB->optDCR_tabPIcomPPB_Mensal->setValue(true);
    paginaPIcomPPB->CarregaGridPIcomPPBDCRE();
    if (recConsulta.recordCount() >= 1)
        paginaPIcomPPB->optDCRE_tabPIcomPPB_Mensal->setValue(true);
    paginaPIsemPPB->CarregaGridPIsemPPBProdutos();
    pagina100Nacional->CarregaGrid100Nacional();
    // The loads' row changes raised the grids' focus flag, and no grid took the focus: a later
    // reload made while the clerk is in a field must load no row into its entry.
    vControleFocoGrid = false;

    vAbrindoMensal = false;
    // Closed only on this path; the missing-declaration exit returns before reaching it.
    recVUT.fecha();
}

// ---------------------------------------------------------------------------------------------
// General data

DadosGeraisMensal frmVUTmensalNovo::DadosDosCampos() const
{
    // The CNPJ, the rectified number and the process are taken as digits without their masks. The
    // other fields are taken as typed, and the insumo total comes from field 0 of the PI sem PPB
    // page.
    DadosGeraisMensal d;
    d.mes = txtDadosGeraisMensal[0]->texto();
    d.ano = txtDadosGeraisMensal[1]->texto();
    d.cnpj = mskDadosGerais[1]->digitos();
    d.banco = txtDadosGerais[1]->texto();
    d.agencia = txtDadosGerais[2]->texto();
    d.conta = txtDadosGerais[3]->texto();
    d.numVUTRetificacao = mskDadosGerais[0]->digitos();
    d.mandado = marcado(ChkMand_Retif[0]);
    d.retificacao = marcado(ChkMand_Retif[1]);
    d.restituicao = marcado(ChkSimRest);
    d.numProcesso = mskDadosGerais[3]->digitos();
    d.qtTotInsumo = paginaPIsemPPB->mskPIsemPPB[0]->texto();
    return d;
}

bool frmVUTmensalNovo::TestaDadosGerais() const
{
    return vut::TestaDadosGerais(DadosDosCampos(), *this);
}

void frmVUTmensalNovo::AtualizaDadosGerais()
{
    // The status panels are updated only when the write returns Numerada. Any other result leaves
    // them as they were.
    if (GravaDadosGerais(cn, DadosDosCampos(), *this) != GravacaoDadosGerais::Numerada)
        return;
    if (frmVUTKOR* principal = JanelaPrincipal()) {
        principal->definePainel(2, idMicro);
        principal->definePainel(1, windowTitle());
    }
}

void frmVUTmensalNovo::gravaCodigosDaTabela() { GrafiaDaTabelaNaDeclaracao(true, idMicro); }

bool frmVUTmensalNovo::ValidaDadosGerais()
{
    // The && stops at the first failure, so the clerk sees a single message. The order is CNPJ,
    // month, year, process and rectified number.
    return ValidaCNPJInternador() && ValidaMesReferencia() && ValidaAnoReferencia() && ValidaProcessoRestituicao()
           && ValidaNumeroRetificado();
}

bool frmVUTmensalNovo::ValidaCNPJInternador()
{
    const QString digitos = mskDadosGerais[1]->digitos().trimmed();
    // An empty CNPJ gets its own message. Any other value is judged by RecusaCNPJ.
    if (digitos.isEmpty()) {
        falhaDadosGerais(mskDadosGerais[1], msg::CNPJ_VAZIO);
        return false;
    }
    return relataFalhaDadosGerais(mskDadosGerais[1], RecusaCNPJ(digitos));
}

bool frmVUTmensalNovo::ValidaMesReferencia()
{
    plat::CampoTexto* mes = txtDadosGeraisMensal[0];
    const QString mensagem = ChecaMesReferencia(mes->texto());
    if (!mensagem.isEmpty()) {
        falhaDadosGerais(mes, mensagem);
        return false;
    }
    // A month that passes with a single character is rewritten in the field by
    // CompletaMesReferencia.
    if (mes->texto().size() < 2)
        mes->defineTexto(CompletaMesReferencia(mes->texto()));
    return true;
}

bool frmVUTmensalNovo::ValidaAnoReferencia()
{
    // The year is judged against the current year from plat::Hoje.
    const QString mensagem = ChecaAnoReferencia(txtDadosGeraisMensal[1]->texto(), plat::Hoje().year());
    if (!mensagem.isEmpty()) {
        falhaDadosGerais(txtDadosGeraisMensal[1], mensagem);
        return false;
    }
    return true;
}

bool frmVUTmensalNovo::ValidaProcessoRestituicao()
{
    // The check is the shared one, given this window's restitution box and process field.
    return JanelaDeclaracao::ValidaProcessoRestituicao(ChkSimRest, mskDadosGerais[3]);
}

// ---------------------------------------------------------------------------------------------
// Pages, grids and lists

void frmVUTmensalNovo::tabDeclaracao_Click(int PreviousTab)
{
    SaiDaPagina(PreviousTab);
}

void frmVUTmensalNovo::RepopulaGrids()
{
    // All 21 ids of the selected rows are cleared before the grids reload, so no page keeps a
    // selection from the old rows.
    for (QString* id : {&idItemPE, &iditemPEDoc, &iditemPIcomPPBDCRE, &iditemPIcomPPBDCR, &idItemPIsemPPB,
                        &iditemPIsemPPBDoc, &iditem100N, &idDestinoPE, &idDestinoPEDoc, &idDestinoPIcomPPBDCRE,
                        &idDestinoPIcomPPBDCR, &idDestinoPIsemPPB, &idDIPE, &idDIPIsemPPB, &idI288PE, &idI288PIsemPPB,
                        &idNFAPE, &idNFAPIsemPPB, &idDSIPE, &idDSIPIsemPPB, &IdInsumo})
        id->clear();

    // Each page reloads its grid, then empties its entry fields, and its lists are set to -1 so
    // none shows a selection.
    paginaPE->CarregaGridPE();
    paginaPE->LimpaCamposPE();
    paginaPE->cboDocProdutoPE->setListIndex(-1);

    paginaPIcomPPB->CarregaGridPIcomPPBDCRE();
    paginaPIcomPPB->LimpaCamposDCREPIcomPPB();
    paginaPIcomPPB->CarregaGridPIcomPPBDCR();
    paginaPIcomPPB->LimpaCamposDCRPIcomPPB();

    paginaPIsemPPB->CarregaGridPIsemPPBProdutos();
    paginaPIsemPPB->LimpaCamposPIsemPPB();
    paginaPIsemPPB->cboDocProdutoPIsemPPB->setListIndex(-1);
    paginaPIsemPPB->documentos->cboCCIInsumoPIsemPPB->setListIndex(-1);

    pagina100Nacional->CarregaGrid100Nacional();
    pagina100Nacional->LimpaCampos100Nacional();
}

void frmVUTmensalNovo::CarregaComboLocalDestino()
{
    // Local destinations are read in name order.
    vSQL = Sql(QStringLiteral("SELECT * FROM Local_Destino ORDER BY NM_LOCAL_DESTINO"));
    AbreRecordset(cn, vSQL, recConsulta);
    // With no rows, the lists are left as they were.
    if (recConsulta.eof())
        return;
    // Each destination goes into all four lists, with its code attached to the item just added.
    // The four lists therefore share one order and the same codes.
    for (; !recConsulta.eof(); recConsulta.moveNext()) {
        const QString nome = recConsulta.texto(QStringLiteral("NM_LOCAL_DESTINO"));
        const qint64 codigo = recConsulta.texto(QStringLiteral("CD_LOCAL_DESTINO")).toLongLong();
        for (plat::Lista* lista : {paginaPE->cboLocalPE, paginaPIcomPPB->cboLocalDCR, paginaPIcomPPB->cboLocalDCRE,
                                   paginaPIsemPPB->cboLocalPIsemPPB}) {
            lista->addItem(nome);
            lista->setItemData(lista->newIndex(), codigo);
        }
    }
}

void frmVUTmensalNovo::CarregaComboUnidadeMedida()
{
    // The same units of measure fill the five lists of the four pages, for this declaration's
    // idMicro.
    CarregaUnidadesMedida({paginaPE->cboUnidadePE, paginaPIcomPPB->cboUnidadeDCR, paginaPIsemPPB->cboUnidadePIsemPPB,
                           paginaPIsemPPB->cboUnidadeInsumo, pagina100Nacional->cboUnidade100},
                          idMicro, true);
}

bool frmVUTmensalNovo::VerificaCaracterEspecial(int KeyAscii) const
{
    // The check is the shared one; this window adds no rule of its own.
    return vut::VerificaCaracterEspecial(KeyAscii);
}

} // namespace vut
