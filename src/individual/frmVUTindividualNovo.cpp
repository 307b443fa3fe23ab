#include "individual/frmVUTindividualNovo.h"

#include "assistant/frmAssistenteVUT.h"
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
#include "declaration/ValoresDiferenca.h"
#include "fieldrules/NumeroDocumentoAnterior1997.h"
#include "individual/Itens100NacionalIndividual.h"
#include "individual/Pagina100NacionalIndividual.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/PaginaPIcomPPBIndividual.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "platform/Opcoes.h"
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

#include <functional>
#include <initializer_list>

namespace vut {

using plat::elemento;
using plat::nomeado;
using plat::rotulo;

namespace {

const QString MASCARA_CNPJ = QStringLiteral("##.###.###/####-##");
const QString MASCARA_CPF = QStringLiteral("###.###.###-##");

int marca(const QString& indicador)
{
    return indicador == QLatin1String("S") ? plat::MARCADO : plat::DESMARCADO;
}

} // namespace

frmVUTindividualNovo::frmVUTindividualNovo(QWidget* parent)
    : JanelaDeclaracao(parent)
{
    setObjectName(QStringLiteral("frmVUTindividualNovo"));

    LigacaoValores ligacao;
    ligacao.janela = this;
    ligacao.idMicro = &idMicro;
    ligacao.caixas = ChkMand_Retif;
    ligacao.restituicao = &ChkSimRest;
    ligacao.dadosGerais = mskDadosGerais;
    ligacao.quadroProcesso = &fraProcessoAdministrativo;
    ligacao.controleLimpeza = &vControleLimpeza;
    ligacao.controleFocoGrid = &vControleFocoGrid;
    ligacao.abrindo = &vAbrindoIndividual;
    ligacao.valorComoGravado = true;
    ligacao.escolhaPeloFoco = true;
    ligacao.individual = true;
    valores = new ValoresDiferenca(this, ligacao);

    tabDeclaracao = nomeado(new plat::Abas(this), "tabDeclaracao");
    // Each page scrolls as a whole where the window is smaller than the page; a page made of
    // a tab control scrolls each of its pages beneath their tab bar instead.
    tabDeclaracao->addTab(plat::paginaRolavel(montaDadosGerais()), QStringLiteral("Dados Gerais"));
    paginaPE = new PaginaPEIndividual(*this);
    tabDeclaracao->addTab(paginaPE, QStringLiteral("&Produto Estrangeiro"));
    tabDeclaracao->addTab(plat::paginaRolavel(montaPIcomPPB()), QStringLiteral("PI com PPB"));
    paginaPIsemPPB = new PaginaPIsemPPBIndividual(*this);
    tabDeclaracao->addTab(paginaPIsemPPB, QStringLiteral("PI sem PPB"));
    pagina100Nacional = new Pagina100NacionalIndividual(
        *this, montaRotulosNota(Pagina100NacionalIndividual::PAGINA, "lblNumero_tab100Nacional_Individual",
                                "lblSerie_tab100Nacional_Individual", "lblData_tab100Nacional_Individual"));
    tabDeclaracao->addTab(plat::paginaRolavel(pagina100Nacional), QStringLiteral("100% Nacional"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabDeclaracao);
    connect(tabDeclaracao, &plat::Abas::Click, this, &frmVUTindividualNovo::tabDeclaracao_Click);
    connect(optDCRE_tabPIcomPPB_Individual, &plat::BotaoOpcao::Click, this,
            &frmVUTindividualNovo::optDCRE_tabPIcomPPB_Individual_Click);
    connect(optDCR_tabPIcomPPB_Individual, &plat::BotaoOpcao::Click, this,
            &frmVUTindividualNovo::optDCR_tabPIcomPPB_Individual_Click);
    for (int i : {0, 1, 2})
        connect(ChkMand_Retif[i], &plat::CaixaMarcacao::Click, valores, [this, i] { valores->ChkMand_Retif_Click(i); });
    connect(ChkSimRest, &plat::CaixaMarcacao::Click, valores, &ValoresDiferenca::ChkSimRest_Click);
}

frmVUTindividualNovo::~frmVUTindividualNovo() = default;

// ---------------------------------------------------------------------------------------------
// Layout

QWidget* frmVUTindividualNovo::montaDadosGerais()
{
    auto* pagina = new QWidget;
    for (int i = 0; i < 4; ++i)
        mskDadosGerais[i] = elemento(new plat::CampoMascarado, "mskDadosGerais", i);
    for (int i : {1, 2, 3})
        txtDadosGerais[i] = elemento(new plat::CampoTexto, "txtDadosGerais", i);
    for (int i = 0; i < 4; ++i)
        mskDadosGeraisIndividual[i] = elemento(new plat::CampoMascarado, "mskDadosGeraisIndividual", i);
    for (int i : {1, 2, 6})
        txtDadosGeraisIndividual[i] = elemento(new plat::CampoTexto, "txtDadosGeraisIndividual", i);
    optCNPJ_tabDadosGerais_Individual =
        nomeado(new plat::BotaoOpcao(QStringLiteral("CNPJ")), "optCNPJ_tabDadosGerais_Individual");
    optCPF_tabDadosGerais_Individual =
        nomeado(new plat::BotaoOpcao(QStringLiteral("CPF")), "optCPF_tabDadosGerais_Individual");
    lblValorCNPJouCPF_tabDadosGerais_Individual =
        nomeado(new QLabel(QStringLiteral("CNPJ")), "lblValorCNPJouCPF_tabDadosGerais_Individual");
    lblValorCNPJouCPF_tabDadosGerais_Individual->setBuddy(mskDadosGeraisIndividual[2]);
    cboUF = nomeado(new plat::Lista, "cboUF");
    ChkMand_Retif[0] = elemento(new plat::CaixaMarcacao(QStringLiteral("Mandado Judicial")), "ChkMand_Retif", 0);
    ChkMand_Retif[1] = elemento(new plat::CaixaMarcacao(QStringLiteral("Retificação")), "ChkMand_Retif", 1);
    ChkMand_Retif[2] = elemento(new plat::CaixaMarcacao(QStringLiteral("ALC")), "ChkMand_Retif", 2);
    ChkSimRest = nomeado(new plat::CaixaMarcacao(QStringLiteral("Restituição")), "ChkSimRest");

    // Masks and the other lengths come with the fields' rules (ligaCamposDadosGerais).
    mskDadosGeraisIndividual[3]->defineComprimentoMaximo(64);
    txtDadosGeraisIndividual[6]->defineComprimentoMaximo(20);
    // The state's name only shows what the chosen code stands for.
    txtDadosGeraisIndividual[6]->setReadOnly(true);
    txtDadosGeraisIndividual[6]->setFocusPolicy(Qt::NoFocus);
    optCNPJ_tabDadosGerais_Individual->setChecked(true);

    // The fields' widths follow their masks and lengths, so each shows its whole value.
    using plat::larguraEmCaracteres;
    larguraEmCaracteres(mskDadosGerais[1], 18);
    larguraEmCaracteres(mskDadosGerais[2], 14);
    larguraEmCaracteres(mskDadosGerais[0], 12);
    larguraEmCaracteres(mskDadosGerais[3], 20);
    larguraEmCaracteres(txtDadosGerais[1], 3);
    larguraEmCaracteres(txtDadosGerais[2], 4);
    larguraEmCaracteres(txtDadosGerais[3], 19);
    larguraEmCaracteres(mskDadosGeraisIndividual[3], 8);
    larguraEmCaracteres(txtDadosGeraisIndividual[1], 5);
    larguraEmCaracteres(mskDadosGeraisIndividual[0], 10);
    larguraEmCaracteres(mskDadosGeraisIndividual[1], 10);
    larguraEmCaracteres(txtDadosGeraisIndividual[2], 4);
    larguraEmCaracteres(mskDadosGeraisIndividual[2], 18);
    larguraEmCaracteres(txtDadosGeraisIndividual[6], 20);

    auto* internador = nomeado(new QGroupBox(QStringLiteral("Internador")), "fraInternador");
    auto* li = new QGridLayout(internador);
    li->addWidget(rotulo(QStringLiteral("CNPJ"), mskDadosGerais[1]), 0, 0);
    li->addWidget(mskDadosGerais[1], 1, 0);
    li->addWidget(rotulo(QStringLiteral("Inscrição Estadual"), mskDadosGerais[2]), 0, 1);
    li->addWidget(mskDadosGerais[2], 1, 1);
    li->setColumnStretch(2, 1);

    auto* pagamento = nomeado(new QGroupBox(QStringLiteral("Pagamento")), "fraPagamento");
    auto* lp = new QGridLayout(pagamento);
    lp->addWidget(rotulo(QStringLiteral("Banco"), txtDadosGerais[1]), 0, 0);
    lp->addWidget(txtDadosGerais[1], 1, 0);
    lp->addWidget(rotulo(QStringLiteral("Agência s/ DV"), txtDadosGerais[2]), 0, 1);
    lp->addWidget(txtDadosGerais[2], 1, 1);
    lp->addWidget(rotulo(QStringLiteral("Conta corrente c/ DV"), txtDadosGerais[3]), 0, 2);
    lp->addWidget(txtDadosGerais[3], 1, 2);
    lp->setColumnStretch(3, 1);

    auto* nota = nomeado(new QGroupBox(QStringLiteral("Nota Fiscal de Saída")), "fraNotaFiscalSaida");
    auto* ln = new QGridLayout(nota);
    const std::pair<const char*, QWidget*> camposNota[] = {
        {"Número", mskDadosGeraisIndividual[3]},          {"Série/Subserie", txtDadosGeraisIndividual[1]},
        {"Data de emissão", mskDadosGeraisIndividual[0]}, {"Data de saída", mskDadosGeraisIndividual[1]},
        {"CFOP", txtDadosGeraisIndividual[2]},
    };
    int coluna = 0;
    for (const auto& [texto, campo] : camposNota) {
        ln->addWidget(rotulo(QString::fromUtf8(texto), campo), 0, coluna);
        ln->addWidget(campo, 1, coluna++);
    }
    ln->setColumnStretch(coluna, 1);

    auto* destinatario = nomeado(new QGroupBox(QStringLiteral("Destinatário")), "fraDestinatario");
    auto* ld = new QGridLayout(destinatario);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(optCNPJ_tabDadosGerais_Individual);
    opcoes->addWidget(optCPF_tabDadosGerais_Individual);
    opcoes->addStretch();
    ld->addLayout(opcoes, 0, 0, 1, 2);
    ld->addWidget(lblValorCNPJouCPF_tabDadosGerais_Individual, 1, 0);
    ld->addWidget(mskDadosGeraisIndividual[2], 1, 1);
    ld->setColumnStretch(2, 1);

    auto* destino = nomeado(new QGroupBox(QStringLiteral("Destino")), "fraDestino");
    auto* lde = new QGridLayout(destino);
    lde->addWidget(rotulo(QStringLiteral("UF"), cboUF), 0, 0);
    lde->addWidget(cboUF, 1, 0);
    lde->addWidget(rotulo(QStringLiteral("Nome da UF"), txtDadosGeraisIndividual[6]), 0, 1);
    lde->addWidget(txtDadosGeraisIndividual[6], 1, 1);
    lde->addWidget(ChkMand_Retif[2], 1, 2);
    lde->setColumnStretch(3, 1);

    auto* caixas = new QHBoxLayout;
    caixas->addWidget(ChkMand_Retif[0]);
    caixas->addSpacing(24);
    caixas->addWidget(ChkMand_Retif[1]);
    caixas->addStretch();

    auto* grade = new QGridLayout(pagina);
    grade->addWidget(internador, 0, 0);
    grade->addWidget(pagamento, 0, 1);
    grade->addWidget(nota, 1, 0, 1, 2);
    grade->addWidget(destinatario, 2, 0);
    grade->addWidget(destino, 2, 1);
    grade->addLayout(caixas, 3, 0, 1, 2);
    grade->addWidget(montaValores(), 4, 0, 1, 2);
    grade->setRowStretch(4, 1);

    // The order in which a clerk tabs through the page; the values' own controls come later
    // between the boxes and the rectified declaration's number.
    QWidget* ordem[] = {mskDadosGerais[1],
                        mskDadosGerais[2],
                        txtDadosGerais[1],
                        txtDadosGerais[2],
                        txtDadosGerais[3],
                        mskDadosGeraisIndividual[3],
                        txtDadosGeraisIndividual[1],
                        mskDadosGeraisIndividual[0],
                        mskDadosGeraisIndividual[1],
                        txtDadosGeraisIndividual[2],
                        optCNPJ_tabDadosGerais_Individual,
                        optCPF_tabDadosGerais_Individual,
                        mskDadosGeraisIndividual[2],
                        cboUF,
                        ChkMand_Retif[2],
                        ChkMand_Retif[0],
                        ChkMand_Retif[1],
                        mskDadosGerais[0],
                        ChkSimRest,
                        mskDadosGerais[3]};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    HabilitaControle(mskDadosGerais[3], false);
    ligaCamposDadosGerais();
    return pagina;
}

QWidget* frmVUTindividualNovo::montaValores()
{
    tabValores = nomeado(new plat::Abas, "tabValores");
    auto* paginaMandado = new QWidget;
    auto* lm = new QVBoxLayout(paginaMandado);
    lm->addWidget(valores->area(0));
    tabValores->addTab(paginaMandado, QStringLiteral("Mandado Judicial"));

    auto* paginaRetificacao = MontaPaginaRetificacao(mskDadosGerais[0], ChkSimRest, mskDadosGerais[3],
                                                     valores->area(1), fraProcessoAdministrativo);
    tabValores->addTab(paginaRetificacao, QStringLiteral("Retificação"));
    return tabValores;
}

// The invoice's número, série and emission date shown on top of pages 1 to 4.
QLayout* frmVUTindividualNovo::montaRotulosNota(int pagina, const char* numero, const char* serie, const char* data)
{
    lblNumeroNota[pagina] = nomeado(new QLabel, numero);
    lblSerieNota[pagina] = nomeado(new QLabel, serie);
    lblDataNota[pagina] = nomeado(new QLabel, data);
    auto* l = new QHBoxLayout;
    l->addWidget(new QLabel(QStringLiteral("Nota Fiscal de Saída - Número:")));
    l->addWidget(lblNumeroNota[pagina]);
    l->addSpacing(24);
    l->addWidget(new QLabel(QStringLiteral("Série:")));
    l->addWidget(lblSerieNota[pagina]);
    l->addSpacing(24);
    l->addWidget(new QLabel(QStringLiteral("Data de emissão:")));
    l->addWidget(lblDataNota[pagina]);
    l->addStretch();
    return l;
}

QWidget* frmVUTindividualNovo::montaPIcomPPB()
{
    paginaPIcomPPB = new PaginaPIcomPPBIndividual(
        *this, montaRotulosNota(2, "lblNumero_tabPIcomPPB_Individual", "lblSerie_tabPIcomPPB_Individual",
                                "lblData_tabPIcomPPB_Individual"));
    optDCRE_tabPIcomPPB_Individual = paginaPIcomPPB->optDCRE_tabPIcomPPB_Individual;
    optDCR_tabPIcomPPB_Individual = paginaPIcomPPB->optDCR_tabPIcomPPB_Individual;
    grdConsultaDCRE = paginaPIcomPPB->grdConsultaDCRE;
    grdConsultaDCR = paginaPIcomPPB->grdConsultaDCR;
    cboUnidadeDCR = paginaPIcomPPB->cboUnidadeDCR;
    return paginaPIcomPPB;
}

// ---------------------------------------------------------------------------------------------
// Life of the window

void frmVUTindividualNovo::Form_Load()
{
    CentralizaFormulario(JanelaPrincipal(), this);
    reiniciaInstantaneo();

    ConfiguraGridValoresMandado();
    ConfiguraGridValoresRetificacao();
    paginaPE->ConfiguraGridPENFS();
    paginaPE->ConfiguraGridPE_DI();
    paginaPE->ConfiguraGridPE_DSI();
    paginaPE->ConfiguraGridPE_NFA();
    ConfiguraGridPIcomPPB_DCRE();
    ConfiguraGridPIcomPPB_DCR();
    paginaPIsemPPB->ConfiguraGridPIsemPPBProduto();
    paginaPIsemPPB->ConfiguraGridPIsemPPBInsumo();
    paginaPIsemPPB->ConfiguraGridPIsemPPB_DI();
    paginaPIsemPPB->ConfiguraGridPIsemPPB_DSI();
    paginaPIsemPPB->ConfiguraGridPIsemPPB_NFA();
    pagina100Nacional->ConfiguraGrid100NacionalIndividual();

    // Read on the connection the program had until now: the window's own comes next.
    CarregaComboUF();

    // AbreConexao rolls back and closes the connection it replaces, so nothing of an earlier
    // window's transaction can stay pending on it.
    AbreConexao(CaminhoBanco(), cn);
    IniciaTransacao();
}

void frmVUTindividualNovo::FuncaoForm(int PVenmFrmDeclaracao_FuncaoForm)
{
    m_modo = PVenmFrmDeclaracao_FuncaoForm;
    Abertura abertura;
    abertura.modoNova = enmNovaIndividual;
    abertura.modoAbrir = enmAbrirIndividual;
    abertura.subPaginas = {paginaPE->tabProdutoEstrangeiro, paginaPIsemPPB->tabPIsemPPB};
    abertura.nova = [this] {
        setWindowTitle(QStringLiteral("Nova VUT Individual"));
        AtualizaBarraStatus();
        reiniciaInstantaneo();
        vQtTotinsumo.clear();
        idMicro.clear();
    };
    abertura.abre = [this] { abreDeclaracao(); };
    abertura.carregaListas = [this] { CarregaComboUnidadeMedida(); };
    abertura.abrindo = &vAbrindoIndividual;
    abreNoModo(m_modo, abertura);
}

// Every value written below runs the control's own rule at once, as typing would, but for the
// boxes, which show the stored flags without their click steps; the order is the one those rules
// expect (the recipient's kind before its number, the grids last).
void frmVUTindividualNovo::abreDeclaracao()
{
    vAbrindoIndividual = true;
    setWindowTitle(QStringLiteral("VUT Individual"));
    AtualizaBarraStatus();

    const QString id = frmAssistenteVUT::idVutMicro;
    DeclaracaoIndividualArmazenada d;
    if (LeDeclaracaoIndividual(cn, id, d) != LeituraIndividual::Lida) {
        vAbrindoIndividual = false;
        EncerraDeclaracaoAusente(*this, id);
        return;
    }

    idMicro = id;
    txtDadosGerais[2]->defineTexto(d.agencia);
    txtDadosGerais[1]->defineTexto(d.banco);
    txtDadosGerais[3]->defineTexto(d.conta);
    mskDadosGerais[1]->defineTexto(d.cnpj);
    mskDadosGerais[2]->defineTexto(d.inscricaoEstadual);

    // A stored flag, not the clerk's tick: the box's click step stores the general data and lays
    // the values area out, which MostraCaixasGravadas does below.
    ChkMand_Retif[2]->defineSemClique(marca(d.saidaAlcAo));

    idNfs = d.idNfs;
    txtDadosGeraisIndividual[2]->defineTexto(d.cfop);
    if (!d.ufDestino.isEmpty())
        escolheUF(d.ufDestino);
    QString nomeUF;
    if (LeNomeUF(cn, cboUF->texto().trimmed(), nomeUF))
        txtDadosGeraisIndividual[6]->defineTexto(nomeUF);

    mskDadosGeraisIndividual[3]->defineTexto(d.numeroNota);
    mskDadosGeraisIndividual[0]->defineTexto(d.emissao);
    mskDadosGeraisIndividual[1]->defineTexto(d.saida);
    txtDadosGeraisIndividual[1]->defineTexto(d.serieNota);

    const qsizetype digitosDestinatario = d.destinatario.trimmed().size();
    if (digitosDestinatario == 11) {
        optCPF_tabDadosGerais_Individual->setValue(true);
        lblValorCNPJouCPF_tabDadosGerais_Individual->setText(QStringLiteral("CPF"));
        mskDadosGeraisIndividual[2]->defineMascara(MASCARA_CPF);
    } else if (digitosDestinatario == 14) {
        optCNPJ_tabDadosGerais_Individual->setValue(true);
        lblValorCNPJouCPF_tabDadosGerais_Individual->setText(QStringLiteral("CNPJ"));
        mskDadosGeraisIndividual[2]->defineMascara(MASCARA_CNPJ);
    }
    mskDadosGeraisIndividual[2]->defineTexto(d.destinatario);

    CopiaParaInstantaneo(id, d, *this);
    // The recipient's kind as its options show it: a number of neither length (an older
    // database's NULL) leaves the options as they were, and a stored kind the number does not
    // match is not the one shown. Copied as stored, the first page switch would find a change
    // the clerk never made, and the closing would ask.
    if (optCPF_tabDadosGerais_Individual->value())
        vCdTipoDestinat = QStringLiteral("2");
    else if (optCNPJ_tabDadosGerais_Individual->value())
        vCdTipoDestinat = QStringLiteral("1");

    // Only a retificação has a rectified number to show: one kept under an unticked box (an older
    // database, a take-over) is never judged, and the box's steps below leave the field empty.
    if (d.indRetificacao == QLatin1String("S"))
        mskDadosGerais[0]->defineTexto(d.numVUT);
    mskDadosGerais[3]->defineTexto(d.numProcesso);
    valores->MostraCaixasGravadas(d.indMandado == QLatin1String("S"), d.indRetificacao == QLatin1String("S"),
                                  d.indRestituicao == QLatin1String("S"));
    // The change test compares the fields with what they showed when the declaration opened: an
    // unticked retificação shows no number where a file read back stored zeros for it. Copied as
    // stored, the closing would find a change the clerk never made.
    vNrVut = mskDadosGerais[0]->digitos();
    vNrProcAdmFiscal = mskDadosGerais[3]->digitos();
    // The boxes likewise: a restituição kept under an unticked retificação shows unticked, and a
    // flag the boxes do not know shows as no flag.
    vIndMandadoJudic = Indicador(ChkMand_Retif[0]->value() == plat::MARCADO);
    vIndRetificacao = Indicador(ChkMand_Retif[1]->value() == plat::MARCADO);
    vIndSaidaAlcAo = Indicador(ChkMand_Retif[2]->value() == plat::MARCADO);
    vIndRestituicao = Indicador(ChkSimRest->value() == plat::MARCADO);

    CarregaGridValoresMandado();
    CarregaGridValoresRetificacao();
    paginaPE->CarregaGridPENFS();
    paginaPE->CarregaComboItemPE();
    CarregaGridPIcomPPB_DCRE();
    CarregaGridPIcomPPB_DCR();
    if (grdConsultaDCR->rows() > 1 && grdConsultaDCRE->rows() <= 1)
        optDCR_tabPIcomPPB_Individual->setValue(true);
    else
        optDCRE_tabPIcomPPB_Individual->setValue(true);
    paginaPIsemPPB->CarregaGridPIsemPPBProduto();
    pagina100Nacional->CarregaGrid100NacionalIndividual();

    vAbrindoIndividual = false;
}

// The first entry whose code is the stored one. A code the list lacks stays the field's value
// as an entry of its own: choosing any other state would store that state's code in its place.
void frmVUTindividualNovo::escolheUF(const QString& codigo)
{
    for (int i = 0; i < cboUF->listCount(); ++i) {
        if (cboUF->list(i).trimmed() == codigo) {
            cboUF->setListIndex(i);
            return;
        }
    }
    cboUF->addItem(codigo);
    cboUF->setListIndex(cboUF->newIndex());
}

// ---------------------------------------------------------------------------------------------
// Pages

void frmVUTindividualNovo::tabDeclaracao_Click(int PreviousTab)
{
    if (!SaiDaPagina(PreviousTab))
        return;
    const int pagina = tabDeclaracao->tab();
    if (pagina < 1 || pagina > 4)
        return;
    lblNumeroNota[pagina]->setText(mskDadosGeraisIndividual[3]->texto());
    lblSerieNota[pagina]->setText(txtDadosGeraisIndividual[1]->texto());
    lblDataNota[pagina]->setText(DataDaNota(mskDadosGeraisIndividual[0]->digitos()));
    if (pagina == 2) {
        // Entering the page always runs the option's rule, also when it is chosen already.
        if (optDCRE_tabPIcomPPB_Individual->value())
            optDCRE_tabPIcomPPB_Individual_Click();
        else
            optDCRE_tabPIcomPPB_Individual->setValue(true);
    }
}

namespace {

// One document kind of a documents sub-page, as the save's reload closes it.
struct TipoAberto {
    plat::BotaoOpcao* opcao;
    std::function<void()> limpa;
    std::function<void()> carrega;
    QWidget* entrada;
    QWidget* consulta;
};

// After a save a documents sub-page shows no kind chosen: the chosen kind's entry emptied and
// its grid reloaded for the new keys, then its option unset (no option's handler runs) and its
// two frames hidden. With no kind chosen nothing changes.
void FechaTipoEscolhido(std::initializer_list<TipoAberto> tipos)
{
    for (const TipoAberto& t : tipos) {
        if (!t.opcao->value())
            continue;
        t.limpa();
        t.carrega();
        plat::LimpaOpcoes({t.opcao});
        t.entrada->hide();
        t.consulta->hide();
        return;
    }
}

} // namespace

void frmVUTindividualNovo::gravaCodigosDaTabela() { GrafiaDaTabelaNaDeclaracao(false, idMicro); }

void frmVUTindividualNovo::RepopulaGrids()
{
    for (qint64* id : {&idItemPE, &idItemDOCPE, &idDIPE, &idDSIPE, &idNFAPE, &idItemPIcomPPB, &idItemPIsemPPB,
                       &idProdutoPIsemPPB, &IdInsumo, &idInsumoDOC, &idDIPIsemPPB, &idDSIPIsemPPB, &idNFAPIsemPPB,
                       &idItem100Nacional})
        *id = 0;

    CarregaGridValoresMandado();
    CarregaGridValoresRetificacao();

    paginaPE->CarregaGridPENFS();
    paginaPE->LimpaCamposPE();
    if (paginaPE->tabProdutoEstrangeiro->tab() == 1) {
        paginaPE->CarregaComboItemPE();
        paginaPE->cboItem->setListIndex(-1);
        paginaPE->txtCodigoControleInternoProduto->defineTexto(QString());
        paginaPE->txtQuantidadeTotalProduto->defineTexto(QString());
        PaginaPEIndividual* p = paginaPE;
        FechaTipoEscolhido(
            {{p->optDI_tabProdutoEstrangeiro, [p] { p->LimpaCamposPE_DI(); }, [p] { p->CarregaGridPE_DI(); },
              p->fraDI_tabProdutoEstrangeiro, p->fraConsultaDI_tabProdutoEstrangeiro},
             {p->optDSI_tabProdutoEstrangeiro, [p] { p->LimpaCamposPE_DSI(); }, [p] { p->CarregaGridPE_DSI(); },
              p->fraDSI_tabProdutoEstrangeiro, p->fraConsultaDSI_tabProdutoEstrangeiro},
             {p->optNFA_tabProdutoEstrangeiro, [p] { p->LimpaCamposPE_NFA(); }, [p] { p->CarregaGridPE_NFA(); },
              p->fraNFA_tabProdutoEstrangeiro, p->fraConsultaNFA_tabProdutoEstrangeiro}});
        // Choosing a kind only shows the four buttons again, so "Incluir" must stay usable
        // behind them: disabled, no document could be included after a save.
        for (plat::BotaoComando* b : {paginaPE->cmdIncluir_TabPE, paginaPE->cmdAlterar_TabPE, paginaPE->cmdExcluir_TabPE, paginaPE->cmdLimpar_TabPE})
            b->hide();
        paginaPE->cmdIncluir_TabPE->setEnabled(true);
        paginaPE->cmdAlterar_TabPE->setEnabled(false);
        paginaPE->cmdExcluir_TabPE->setEnabled(false);
        paginaPE->cmdLimpar_TabPE->setEnabled(false);
    }

    CarregaGridPIcomPPB_DCRE();
    LimpaCamposDCREPIcomPPB();
    CarregaGridPIcomPPB_DCR();
    LimpaCamposDCRPIcomPPB();

    paginaPIsemPPB->CarregaGridPIsemPPBProduto();
    paginaPIsemPPB->LimpaCamposPIsemPPB();
    if (paginaPIsemPPB->tabPIsemPPB->tab() == 1) {
        paginaPIsemPPB->cboItem_PIsemPPB_Insumo->setListIndex(-1);
        paginaPIsemPPB->txtPIsemPPBNFS[1]->defineTexto(QString());
        paginaPIsemPPB->txtDescrProdInsPIsemPPB->defineTexto(QString());
        paginaPIsemPPB->CarregaGridPIsemPPBInsumo();
        paginaPIsemPPB->LimpaCamposInsumoPIsemPPB();
    } else if (paginaPIsemPPB->tabPIsemPPB->tab() == 2) {
        paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento->setListIndex(-1);
        paginaPIsemPPB->cmbCodigoControleInternoInsumo->setListIndex(-1);
        paginaPIsemPPB->mskPIsemPPB->defineTexto(QString());
        PaginaPIsemPPBIndividual* p = paginaPIsemPPB;
        FechaTipoEscolhido(
            {{p->optDI_tabPIsemPPB, [p] { p->LimpaCamposPIsemPPB_DI(); }, [p] { p->CarregaGridPIsemPPB_DI(); },
              p->fraDI_tabPIsemPPB, p->fraConsultaDI_tabPIsemPPB},
             {p->optDSI_tabPIsemPPB, [p] { p->LimpaCamposPIsemPPB_DSI(); }, [p] { p->CarregaGridPIsemPPB_DSI(); },
              p->fraDSI_tabPIsemPPB, p->fraConsultaDSI_tabPIsemPPB},
             {p->optNFA_tabPIsemPPB, [p] { p->LimpaCamposPIsemPPB_NFA(); }, [p] { p->CarregaGridPIsemPPB_NFA(); },
              p->fraNFA_tabPIsemPPB, p->fraConsultaNFA_tabPIsemPPB}});
        for (plat::BotaoComando* b : {paginaPIsemPPB->cmdIncluir_tabPIsemPPB, paginaPIsemPPB->cmdAlterar_tabPIsemPPB,
                                      paginaPIsemPPB->cmdExcluir_tabPIsemPPB, paginaPIsemPPB->cmdLimpar_TabPIsemPPB})
            b->setEnabled(false);
    }

    pagina100Nacional->CarregaGrid100NacionalIndividual();
    pagina100Nacional->LimpaCampos100Nacional();
}

void frmVUTindividualNovo::ligaPartesAnterior1997(plat::CampoTexto* const* partes, int anoMaximo,
                                                  const QList<plat::Pagina>* paginas, bool desfazBranco)
{
    // Length before zero: six zeros in the órgão are a wrong length, not a zero.
    const struct {
        int comprimento;
        const char* mensagem;
        bool recusaZero;
    } regras[] = {{2, "Campo inválido.", false}, {7, "Campo inválido.", true}, {6, "Informe número de 6 dígitos.", true}};
    for (int i = 0; i < 3; ++i) {
        ParametrosAnterior1997 p;
        p.comprimento = regras[i].comprimento;
        p.mensagemComprimento = QString::fromUtf8(regras[i].mensagem);
        p.mensagemZero = regras[i].recusaZero ? msg::MAIOR_QUE_ZERO : QString();
        p.zeroAposComprimento = true;
        p.desfazBranco = desfazBranco;
        p.paginas = *paginas;
        if (i == 0) {
            p.anoMinimo = 50;
            p.anoMaximo = anoMaximo;
        }
        NumeroDocumentoAnterior1997::Aplica(partes[i], p);
    }
}

void frmVUTindividualNovo::cmdAssistenteMoeda_Click(int Index)
{
    vut::cmdAssistenteMoeda_Click(this, Index);
}

// ---------------------------------------------------------------------------------------------
// Reference lists

void frmVUTindividualNovo::CarregaComboUF()
{
    vSQL = Sql(QStringLiteral("SELECT * FROM UNIDADE_FEDERATIVA ORDER BY CD_UF_DESTINO"));
    AbreRecordset(cn, vSQL, recConsulta);
    for (; !recConsulta.eof(); recConsulta.moveNext())
        cboUF->addItem(recConsulta.texto(QStringLiteral("CD_UF_DESTINO")));
    recConsulta.fecha();
}

void frmVUTindividualNovo::CarregaComboUnidadeMedida()
{
    CarregaUnidadesMedida({paginaPE->cboUnidadePE, cboUnidadeDCR, paginaPIsemPPB->cboUnidadePIsemPPB, paginaPIsemPPB->cboUnidadeInsumo,
                           pagina100Nacional->cboUnidade100},
                          idMicro, false);
}

} // namespace vut
