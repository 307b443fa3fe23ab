// The "Documentos de Origem" sub-page of the individual window's PI sem PPB page: an item of
// the outgoing invoice, one of its insumos, the insumo's total quantity in the declaration
// (stored the moment its field is left) and the kind of entry document whose frames the
// kinds' own work fills.
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/InsumosPIsemPPBIndividual.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/EventosGrade.h"
#include "declaration/ListasReferencia.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/Kit.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/BotaoComando.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::nomeado;
using plat::rotulo;

namespace {

constexpr int SUBPAGINA_INSUMOS = 1;
const QString QUANT_COMERCIAL_EM = QStringLiteral("Quant. comercial em ");

// Builds a named group box that owns a vertical layout; when a quantity caption is given, it
// becomes the first widget of that layout.
QGroupBox* quadroTipo(const char* nome, const QString& titulo, QLabel* quantidade = nullptr)
{
    auto* q = nomeado(new QGroupBox(titulo), nome);
    auto* l = new QVBoxLayout(q);
    if (quantidade)
        l->addWidget(quantidade);
    return q;
}

} // namespace

// Builds the sub-page in a fixed order. The six frames and three captions are made before
// montaEntradaDSIPIsemPPB and montaNFAInsumo run. The top Tab chain is set before
// montaEntradaDIPIsemPPB. The closing chain then starts from mskPIsemPPBNFA[3], so the NF fields
// must already exist by then. The widget returned is the scrolling wrapper, not pagina.
QWidget* PaginaPIsemPPBIndividual::montaDocumentosPIsemPPB()
{
    auto* pagina = new QWidget;
    cmdItem_TabPIsemPPB_Documento = nomeado(new plat::Lista, "cmdItem_TabPIsemPPB_Documento");
    cmbCodigoControleInternoInsumo = nomeado(new plat::Lista, "cmbCodigoControleInternoInsumo");
    mskPIsemPPB = nomeado(new plat::CampoMascarado, "mskPIsemPPB");
    // The item list is sized for five characters; the insumo list is sized for a full product
    // code.
    cmdItem_TabPIsemPPB_Documento->setMinimumContentsLength(5);
    cmbCodigoControleInternoInsumo->setMinimumContentsLength(CampoCodigoProduto::COMPRIMENTO);
    // The total field is given a width of 17 characters.
    plat::larguraEmCaracteres(mskPIsemPPB, 17);

    auto* escolha = new QGridLayout;
    escolha->addWidget(rotulo(QStringLiteral("Item"), cmdItem_TabPIsemPPB_Documento), 0, 0);
    escolha->addWidget(cmdItem_TabPIsemPPB_Documento, 1, 0);
    escolha->addWidget(rotulo(QStringLiteral("Código do insumo"), cmbCodigoControleInternoInsumo), 0, 1);
    escolha->addWidget(cmbCodigoControleInternoInsumo, 1, 1);
    escolha->addWidget(rotulo(QStringLiteral("Quantidade Estatística"), mskPIsemPPB), 0, 2);
    escolha->addWidget(mskPIsemPPB, 1, 2);

    optDI_tabPIsemPPB = nomeado(new plat::BotaoOpcao(QStringLiteral("DI")), "optDI_tabPIsemPPB");
    optDSI_tabPIsemPPB = nomeado(new plat::BotaoOpcao(QStringLiteral("DSI")), "optDSI_tabPIsemPPB");
    optNFA_tabPIsemPPB = nomeado(new plat::BotaoOpcao(QStringLiteral("NF")), "optNFA_tabPIsemPPB");
    // The three option buttons sit side by side in one named group; clicking any of them goes
    // through escolheTipoPIsemPPB.
    auto* tipo = nomeado(new QGroupBox(QStringLiteral("Documento Entrada")), "fraDocumentoEntrada_tabPIsemPPB");
    auto* lt = new QHBoxLayout(tipo);
    for (plat::BotaoOpcao* o : {optDI_tabPIsemPPB, optDSI_tabPIsemPPB, optNFA_tabPIsemPPB})
        lt->addWidget(o);
    // The kind group spans both rows of column 3. Column 4 is empty and takes all the stretch, so
    // the first four columns keep their natural width.
    escolha->addWidget(tipo, 0, 3, 2, 1);
    escolha->setColumnStretch(4, 1);

    // All three captions start with just the prefix. cmbCodigoControleInternoInsumo_Click appends
    // the chosen insumo's trimmed unit to each of them.
    lblQuantidadeDI_PIsemPPB = nomeado(new QLabel(QUANT_COMERCIAL_EM), "lblQuantidadeDI_PIsemPPB");
    lblQuantidadeDSI_PIsemPPB = nomeado(new QLabel(QUANT_COMERCIAL_EM), "lblQuantidadeDSI_PIsemPPB");
    lblQuantidadeNFA_PIsemPPB = nomeado(new QLabel(QUANT_COMERCIAL_EM), "lblQuantidadeNFA_PIsemPPB");
    // The DI entry lays its quantity's caption out with its fields.
    fraDI_tabPIsemPPB = quadroTipo("fraDI_tabPIsemPPB", QStringLiteral("DI de Entrada do Insumo"));
    fraConsultaDI_tabPIsemPPB = quadroTipo("fraConsultaDI_tabPIsemPPB", QStringLiteral("Consulta DI"));
    fraDSI_tabPIsemPPB = quadroTipo("fraDSI_tabPIsemPPB", QStringLiteral("DSI de Entrada"), lblQuantidadeDSI_PIsemPPB);
    fraConsultaDSI_tabPIsemPPB = quadroTipo("fraConsultaDSI_tabPIsemPPB", QStringLiteral("Consulta DSI"));
    fraNFA_tabPIsemPPB = quadroTipo("fraNFA_tabPIsemPPB", QStringLiteral("Nota Fiscal"), lblQuantidadeNFA_PIsemPPB);
    fraConsultaNFA_tabPIsemPPB = quadroTipo("fraConsultaNFA_tabPIsemPPB", QStringLiteral("Consulta NF"));
    montaEntradaDSIPIsemPPB();
    montaNFAInsumo();
    // The three kinds share one place: only the chosen kind's pair is ever shown.
    auto* quadros = new QVBoxLayout;
    // All six frames start hidden. Only the three Consulta frames get stretch 1, so spare height
    // goes to the lists rather than the entries.
    for (QGroupBox* q : {fraDI_tabPIsemPPB, fraDSI_tabPIsemPPB, fraNFA_tabPIsemPPB, fraConsultaDI_tabPIsemPPB,
                         fraConsultaDSI_tabPIsemPPB, fraConsultaNFA_tabPIsemPPB}) {
        q->hide();
        quadros->addWidget(q, q == fraConsultaDI_tabPIsemPPB || q == fraConsultaDSI_tabPIsemPPB
                                      || q == fraConsultaNFA_tabPIsemPPB);
    }

    // The four buttons start disabled. zeraAreaDocumentosPIsemPPB disables them again; only
    // escolheTipoPIsemPPB enables them.
    cmdIncluir_tabPIsemPPB = plat::botaoAcao("Incluir", "cmdIncluir_tabPIsemPPB");
    cmdAlterar_tabPIsemPPB = plat::botaoAcao("Alterar", "cmdAlterar_tabPIsemPPB");
    cmdExcluir_tabPIsemPPB = plat::botaoAcao("Excluir", "cmdExcluir_tabPIsemPPB");
    cmdLimpar_TabPIsemPPB = plat::botaoAcao("Limpar", "cmdLimpar_TabPIsemPPB");
    auto* botoes = new QVBoxLayout;
    for (plat::BotaoComando* b :
         {cmdIncluir_tabPIsemPPB, cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB}) {
        b->setEnabled(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    auto* baixo = new QHBoxLayout;
    baixo->addLayout(quadros, 1);
    baixo->addLayout(botoes);

    // The item, the insumo and the kind stay in view above the kind's entry and list, however
    // far the clerk goes down or across them.
    auto* escolhas = new QWidget;
    (new QVBoxLayout(escolhas))->addLayout(escolha);
    // pagina holds only the entries, lists and buttons. The choice row lives in escolhas, which
    // paginaRolavelSobTopo places above pagina.
    auto* l = new QVBoxLayout(pagina);
    l->addLayout(baixo, 1);
    // One window before the Tab order joins the kinds to their entries.
    QWidget* documentos = plat::paginaRolavelSobTopo(escolhas, pagina);

    // Each widget is joined to the one before it. Six widgets give five setTabOrder calls, running
    // item, insumo, total, then DI, DSI and NF.
    QWidget* ordem[] = {cmdItem_TabPIsemPPB_Documento, cmbCodigoControleInternoInsumo, mskPIsemPPB,
                        optDI_tabPIsemPPB,            optDSI_tabPIsemPPB,             optNFA_tabPIsemPPB};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    // The DI entry is built here, after every frame and the top chain already exist.
    montaEntradaDIPIsemPPB();
    // The DI entry's order runs on into the lists and the buttons; the DSI and NF entries, made
    // before it, would come after them, and Tab from those kinds would pass their fields by.
    QWidget* fim[] = {mskPIsemPPBNFA[3],          grdConsultaDI_tabPIsemPPB, grdConsultaDSI_tabPIsemPPB,
                      grdConsultaNFA_tabPIsemPPB, cmdIncluir_tabPIsemPPB,    cmdAlterar_tabPIsemPPB,
                      cmdExcluir_tabPIsemPPB,     cmdLimpar_TabPIsemPPB};
    // The chain runs from the last NF field through the three Consulta grids to the four buttons,
    // in the order the buttons are laid out.
    for (size_t i = 1; i < std::size(fim); ++i)
        QWidget::setTabOrder(fim[i - 1], fim[i]);
    // One kind's entry shows at a time, its number in the form chosen: the first shown is its
    // own; with no kind chosen, the item's list.
    plat::DefineEntrada({cmdIncluir_tabPIsemPPB, cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB},
                        {mskNumDI_PIsemPPBDI, txtPIsemPPBDI[1], mskPIsemPPBDSI[0], txtPIsemPPBDSI[0], mskPIsemPPBNFA[4],
                         cmdItem_TabPIsemPPB_Documento});
    // The caller must place the returned wrapper; pagina is already inside it.
    return documentos;
}

void PaginaPIsemPPBIndividual::ligaDocumentosPIsemPPB()
{
    // These parameters tie the total field to its table row. The field, its selector and the row's
    // columns are named here; the declaration id and the two window counters are read later
    // through the pointers and the lambda.
    ParametrosQuantidadeTotalInsumo& t = m_totalInsumoPIsemPPB;
    t.campo = mskPIsemPPB;
    t.seletor = cmbCodigoControleInternoInsumo;
    t.tabela = QStringLiteral("INSUMO_VUT_IND");
    t.colunaDeclaracao = QStringLiteral("ID_VUT_MICRO");
    t.colunaInsumo = QStringLiteral("CD_INT_INSUMO");
    t.colunaQuantidade = QStringLiteral("QT_TOT_INS");
    t.codigoSemCaixa = true;
    // The lambda reads idMicro each time it is called, so a declaration id that changes after this
    // binding is still seen.
    t.declaracao = [this] { return m_janela.idMicro; };
    // existe points at the row count that cmbCodigoControleInternoInsumo_Click stores: 0 when the
    // declaration has no total for the chosen insumo's code yet.
    t.existe = &m_janela.TotInsumoIndividual;
    t.instantaneo = &m_janela.vQtTotinsumo;
    t.mensagemZero = msg::MAIOR_QUE_ZERO;
    // Formata runs before the handlers are connected, so any text it sets reaches no
    // mskPIsemPPB_Change. The field then stays disabled until an insumo is chosen.
    CampoDecimal::Formata(mskPIsemPPB, t.decimal());
    HabilitaControle(mskPIsemPPB, false);
    connect(mskPIsemPPB, &plat::CampoTexto::Change, this, &PaginaPIsemPPBIndividual::mskPIsemPPB_Change);
    connect(mskPIsemPPB, &plat::CampoTexto::KeyPress, this, &PaginaPIsemPPBIndividual::mskPIsemPPB_KeyPress);
    connect(mskPIsemPPB, &plat::CampoTexto::GotFocus, this, &PaginaPIsemPPBIndividual::mskPIsemPPB_GotFocus);
    connect(mskPIsemPPB, &plat::CampoTexto::LostFocus, this, &PaginaPIsemPPBIndividual::mskPIsemPPB_LostFocus);
    CampoDecimal::DefineRegra(mskPIsemPPB, t.decimal());

    // The buttons test the kinds in the order DI, DSI, NF.
    m_tiposPIsemPPB = std::make_unique<TiposDocumento>(std::array<ProcedimentosTipo, 3>{
        ProcedimentosTipo{optDI_tabPIsemPPB, [this] { LimpaCamposPIsemPPB_DI(); },
                          [this] { CarregaGridPIsemPPB_DI(); }, [this] { IncluiPIsemPPB_DI(); },
                          [this] { AlteraPIsemPPB_DI(); }, [this] { ExcluiPIsemPPB_DI(); }},
        ProcedimentosTipo{optDSI_tabPIsemPPB, [this] { LimpaCamposPIsemPPB_DSI(); },
                          [this] { CarregaGridPIsemPPB_DSI(); }, [this] { IncluiPIsemPPB_DSI(); },
                          [this] { AlteraPIsemPPB_DSI(); }, [this] { ExcluiPIsemPPB_DSI(); }},
        ProcedimentosTipo{optNFA_tabPIsemPPB, [this] { LimpaCamposPIsemPPB_NFA(); },
                          [this] { CarregaGridPIsemPPB_NFA(); }, [this] { IncluiPIsemPPB_NFA(); },
                          [this] { AlteraPIsemPPB_NFA(); }, [this] { ExcluiPIsemPPB_NFA(); }}});
    // The entry frames are given in the same DI, DSI, NF order as the kinds above.
    m_tiposPIsemPPB->defineEntradas({fraDI_tabPIsemPPB, fraDSI_tabPIsemPPB, fraNFA_tabPIsemPPB});

    ligaEntradaDSIPIsemPPB();

    connect(cmdItem_TabPIsemPPB_Documento, &plat::Lista::Click, this,
            &PaginaPIsemPPBIndividual::cmdItem_TabPIsemPPB_Documento_Click);
    connect(cmbCodigoControleInternoInsumo, &plat::Lista::Click, this,
            &PaginaPIsemPPBIndividual::cmbCodigoControleInternoInsumo_Click);
    connect(optDI_tabPIsemPPB, &plat::BotaoOpcao::Click, this, &PaginaPIsemPPBIndividual::optDI_tabPIsemPPB_Click);
    connect(optDSI_tabPIsemPPB, &plat::BotaoOpcao::Click, this, &PaginaPIsemPPBIndividual::optDSI_tabPIsemPPB_Click);
    connect(optNFA_tabPIsemPPB, &plat::BotaoOpcao::Click, this, &PaginaPIsemPPBIndividual::optNFA_tabPIsemPPB_Click);
    connect(cmdIncluir_tabPIsemPPB, &QPushButton::clicked, this, &PaginaPIsemPPBIndividual::cmdIncluir_tabPIsemPPB_Click);
    connect(cmdAlterar_tabPIsemPPB, &QPushButton::clicked, this, &PaginaPIsemPPBIndividual::cmdAlterar_tabPIsemPPB_Click);
    connect(cmdExcluir_tabPIsemPPB, &QPushButton::clicked, this, &PaginaPIsemPPBIndividual::cmdExcluir_tabPIsemPPB_Click);
    connect(cmdLimpar_TabPIsemPPB, &QPushButton::clicked, this, &PaginaPIsemPPBIndividual::cmdLimpar_TabPIsemPPB_Click);
    ligaEntradaDIPIsemPPB();
}

void PaginaPIsemPPBIndividual::zeraAreaDocumentosPIsemPPB()
{
    // No entry is named, unlike in escolheTipoPIsemPPB, so none of the three frame pairs is
    // chosen. This, the deselection and the disabled buttons return the area to the state
    // montaDocumentosPIsemPPB leaves it in.
    MostraFramesTipo({{{fraDI_tabPIsemPPB, fraConsultaDI_tabPIsemPPB},
                       {fraDSI_tabPIsemPPB, fraConsultaDSI_tabPIsemPPB},
                       {fraNFA_tabPIsemPPB, fraConsultaNFA_tabPIsemPPB}}},
                     nullptr);
    m_tiposPIsemPPB->desmarca();
    for (plat::BotaoComando* b :
         {cmdIncluir_tabPIsemPPB, cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB})
        b->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Entering the sub-page, the item and the insumo

void PaginaPIsemPPBIndividual::entraDocumentosPIsemPPB()
{
    // Runs each time the sub-page is entered. It resets item, insumo, total and kind, then reloads
    // the items of the outgoing invoice idNfs.
    cmdItem_TabPIsemPPB_Documento->clear();
    cmbCodigoControleInternoInsumo->clear();
    // No insumo is chosen now: a total left here would have no code to be stored under.
    mskPIsemPPB->defineTexto(QString());
    HabilitaControle(mskPIsemPPB, false);
    zeraAreaDocumentosPIsemPPB();

    // Each entry shows NR_ITEM_NF_SAIDA and keeps ID_ITEM as its data. That data is read back as
    // the item key in cmdItem_TabPIsemPPB_Documento_Click.
    vSQL = SqlItensDocumentoPIsemPPBIndividual(m_janela.idNfs);
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta)) {
        bool enchendo = false;
        EncheListaComChaves(cmdItem_TabPIsemPPB_Documento, recConsulta, QStringLiteral("NR_ITEM_NF_SAIDA"),
                            QStringLiteral("ID_ITEM"), enchendo);
    }
    // The recordset is closed whether or not it opened.
    recConsulta.fecha();
    // One item or more keeps the user here; with none, the message is shown and the Insumos
    // sub-page is selected.
    if (cmdItem_TabPIsemPPB_Documento->listCount() > 0)
        return;
    plat::MsgBox(msg::SEM_INSUMOS_PISI, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
    tabPIsemPPB->setTab(SUBPAGINA_INSUMOS);
    // "Insumos" may itself have moved on to "Produto", whose focus then stands.
    if (tabPIsemPPB->tab() == SUBPAGINA_INSUMOS)
        cboItem_PIsemPPB_Insumo->setFocus(Qt::OtherFocusReason);
}

void PaginaPIsemPPBIndividual::cmdItem_TabPIsemPPB_Documento_Click()
{
    const int escolhido = cmdItem_TabPIsemPPB_Documento->listIndex();
    // A click with no row selected changes nothing, not even the insumo list.
    if (escolhido < 0)
        return;
    cmbCodigoControleInternoInsumo->clear();
    mskPIsemPPB->defineTexto(QString());
    HabilitaControle(mskPIsemPPB, false);
    // The insumo, the total and the kind all belong to the previous item, so they are cleared
    // before the new item's insumos are loaded.
    zeraAreaDocumentosPIsemPPB();

    // The key names the row the number names: item numbers are unique in the invoice.
    const qint64 item = cmdItem_TabPIsemPPB_Documento->itemData(escolhido);
    vSQL = SqlComboInsumoPIsemPPBIndividual(item);
    recInsumoNfs = Recordset();
    // Each insumo shows CD_INT_INSUMO and keeps ID_INSUMO as its data, which becomes idInsumoDOC
    // when it is chosen.
    if (AbreRecordset(cn, vSQL, recInsumoNfs)) {
        bool enchendo = false;
        EncheListaComChaves(cmbCodigoControleInternoInsumo, recInsumoNfs, QStringLiteral("CD_INT_INSUMO"),
                            QStringLiteral("ID_INSUMO"), enchendo);
    }
    recInsumoNfs.fecha();
    if (cmbCodigoControleInternoInsumo->listCount() == 0) {
        plat::MsgBox(msg::SEM_INSUMOS_PISI, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        // Unlike entering the sub-page, this path sets the Insumos focus without checking which
        // tab ended up selected.
        tabPIsemPPB->setTab(SUBPAGINA_INSUMOS);
        cboItem_PIsemPPB_Insumo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The item id is stored only when the item has insumos; otherwise idItemPIsemPPB keeps the
    // previous item's id.
    m_janela.idItemPIsemPPB = item;
}

void PaginaPIsemPPBIndividual::cmbCodigoControleInternoInsumo_Click()
{
    const int escolhido = cmbCodigoControleInternoInsumo->listIndex();
    // With no insumo selected, only the total field is disabled; the kind buttons and frames stay
    // as they were.
    if (escolhido < 0) {
        HabilitaControle(mskPIsemPPB, false);
        return;
    }
    HabilitaControle(mskPIsemPPB, true);
    for (plat::BotaoOpcao* o : {optDI_tabPIsemPPB, optDSI_tabPIsemPPB, optNFA_tabPIsemPPB})
        o->setEnabled(true);
    mskPIsemPPB->defineTexto(QString());

    // vZeraId decides whether the three document ids survive a change of insumo. When it is false
    // they are reset to 0; when it is true they are kept. abreLinhaDocumentoInsumo passes the same
    // flag on.
    m_janela.idInsumoDOC = cmbCodigoControleInternoInsumo->itemData(escolhido);
    if (!m_janela.vZeraId) {
        m_janela.idDIPIsemPPB = 0;
        m_janela.idDSIPIsemPPB = 0;
        m_janela.idNFAPIsemPPB = 0;
    }

    vSQL = SqlInsumoDocumentoPIsemPPBIndividual(m_janela.idInsumoDOC);
    recInsumoNfs = Recordset();
    if (AbreRecordset(cn, vSQL, recInsumoNfs) && !recInsumoNfs.eof()) {
        // The caption is the prefix plus the trimmed NM_UNID_MED_INSUMO. When no row is found, the
        // three captions keep the previous insumo's unit.
        const QString legenda = QUANT_COMERCIAL_EM + recInsumoNfs.texto(QStringLiteral("NM_UNID_MED_INSUMO")).trimmed();
        for (QLabel* r : {lblQuantidadeDI_PIsemPPB, lblQuantidadeNFA_PIsemPPB, lblQuantidadeDSI_PIsemPPB})
            r->setText(legenda);
    }
    recInsumoNfs.fecha();

    // The total is looked up by declaration idMicro and the trimmed code text, not by idInsumoDOC.
    // TotInsumoIndividual is set to 0 before the open, so a failed open leaves 0. One row gives 1
    // and puts its QT_TOT_INS in the field. No rows leave the field empty from the clear above.
    vSQL = SqlTotalInsumoIndividual(m_janela.idMicro, cmbCodigoControleInternoInsumo->texto().trimmed());
    recInsumoNfs = Recordset();
    m_janela.TotInsumoIndividual = 0;
    if (AbreRecordset(cn, vSQL, recInsumoNfs)) {
        if (!recInsumoNfs.eof())
            mskPIsemPPB->defineTexto(recInsumoNfs.texto(QStringLiteral("QT_TOT_INS")));
        for (; !recInsumoNfs.eof(); recInsumoNfs.moveNext())
            ++m_janela.TotInsumoIndividual;
    }
    recInsumoNfs.fecha();

    // The chosen kind follows the insumo: its entry cleared, its list the new insumo's.
    if (optDI_tabPIsemPPB->value()) {
        LimpaCamposPIsemPPB_DI();
        CarregaGridPIsemPPB_DI();
    } else if (optNFA_tabPIsemPPB->value()) {
        LimpaCamposPIsemPPB_NFA();
        CarregaGridPIsemPPB_NFA();
    } else if (optDSI_tabPIsemPPB->value()) {
        LimpaCamposPIsemPPB_DSI();
        CarregaGridPIsemPPB_DSI();
    }
}

// ---------------------------------------------------------------------------------------------
// The total quantity

void PaginaPIsemPPBIndividual::mskPIsemPPB_Change() { CampoDecimal::Change(mskPIsemPPB, m_totalInsumoPIsemPPB.decimal()); }

// KeyAscii is passed by reference, so CampoDecimal::KeyPress can change or drop the key before the
// field sees it.
void PaginaPIsemPPBIndividual::mskPIsemPPB_KeyPress(int& KeyAscii)
{
    CampoDecimal::KeyPress(mskPIsemPPB, m_totalInsumoPIsemPPB.decimal(), KeyAscii);
}

void PaginaPIsemPPBIndividual::mskPIsemPPB_GotFocus() { CampoDecimal::GotFocus(mskPIsemPPB); }

void PaginaPIsemPPBIndividual::mskPIsemPPB_LostFocus()
{
    // Sai sorts the leaving value into three outcomes. Zero returns without storing or marking a
    // change. Aceita stores the row. Any other result skips the store but still lets Alterado mark
    // the window changed.
    const SaidaDecimal saida = CampoDecimal::Sai(mskPIsemPPB, m_totalInsumoPIsemPPB.decimal());
    if (saida == SaidaDecimal::Zero)
        return;
    // A total refused for its format waits for the user's correction: storing it would put
    // more digits in the table, and in the record file, than its field holds.
    if (saida == SaidaDecimal::Aceita)
        CampoQuantidadeTotalInsumo::Grava(m_totalInsumoPIsemPPB);
    // vHouveAlteracao is only ever set here, never cleared.
    if (CampoQuantidadeTotalInsumo::Alterado(m_totalInsumoPIsemPPB))
        vHouveAlteracao = true;
}

// ---------------------------------------------------------------------------------------------
// The kind and the buttons

void PaginaPIsemPPBIndividual::escolheTipoPIsemPPB(plat::BotaoOpcao* opcao)
{
    // The click also arrives when the option is not set; only a set option goes on.
    if (!opcao->value())
        return;
    // The item is checked before the insumo. When either is unselected, the matching message is
    // shown and the kind is not applied.
    if (!ConfereEscolhasPrevias(opcao, {{cmdItem_TabPIsemPPB_Documento->listIndex() < 0,
                                         cmdItem_TabPIsemPPB_Documento, msg::SELECIONE_ITEM_PISI, plat::Icone::Nenhum},
                                        {cmbCodigoControleInternoInsumo->listIndex() < 0,
                                         cmbCodigoControleInternoInsumo, msg::SELECIONE_INSUMO_PISI,
                                         plat::Icone::Nenhum}}))
        return;
    const QWidget* entrada = nullptr;
    // The DI kind clears its entry before loading its list. The DSI and NF kinds load their list
    // first, then clear.
    if (opcao == optDI_tabPIsemPPB) {
        LimpaCamposPIsemPPB_DI();
        CarregaGridPIsemPPB_DI();
        entrada = fraDI_tabPIsemPPB;
    } else if (opcao == optDSI_tabPIsemPPB) {
        CarregaGridPIsemPPB_DSI();
        LimpaCamposPIsemPPB_DSI();
        entrada = fraDSI_tabPIsemPPB;
    } else {
        CarregaGridPIsemPPB_NFA();
        LimpaCamposPIsemPPB_NFA();
        entrada = fraNFA_tabPIsemPPB;
    }
    // Only the chosen kind's entry and its Consulta frame are shown; the other two pairs are
    // hidden.
    MostraFramesTipo({{{fraDI_tabPIsemPPB, fraConsultaDI_tabPIsemPPB},
                       {fraDSI_tabPIsemPPB, fraConsultaDSI_tabPIsemPPB},
                       {fraNFA_tabPIsemPPB, fraConsultaNFA_tabPIsemPPB}}},
                     entrada);
    // The buttons are enabled only after a kind has passed the checks above.
    for (plat::BotaoComando* b :
         {cmdIncluir_tabPIsemPPB, cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB})
        b->setEnabled(true);
}

void PaginaPIsemPPBIndividual::optDI_tabPIsemPPB_Click() { escolheTipoPIsemPPB(optDI_tabPIsemPPB); }
void PaginaPIsemPPBIndividual::optDSI_tabPIsemPPB_Click() { escolheTipoPIsemPPB(optDSI_tabPIsemPPB); }
void PaginaPIsemPPBIndividual::optNFA_tabPIsemPPB_Click() { escolheTipoPIsemPPB(optNFA_tabPIsemPPB); }

// The insumo's total stands above every kind's entry: a value its field refuses holds each one's
// include and alter, however it came there.
void PaginaPIsemPPBIndividual::cmdIncluir_tabPIsemPPB_Click()
{
    // RecusaCampo returning true stops the include. Otherwise TiposDocumento runs the selected
    // kind's include procedure.
    if (!RecusaCampo(mskPIsemPPB))
        m_tiposPIsemPPB->inclui();
}

void PaginaPIsemPPBIndividual::cmdAlterar_tabPIsemPPB_Click()
{
    // The same check guards alter. Delete and clear below run without looking at the total.
    if (!RecusaCampo(mskPIsemPPB))
        m_tiposPIsemPPB->altera();
}

// Delete and clear go straight to the selected kind's procedures.
void PaginaPIsemPPBIndividual::cmdExcluir_tabPIsemPPB_Click() { m_tiposPIsemPPB->exclui(); }
void PaginaPIsemPPBIndividual::cmdLimpar_TabPIsemPPB_Click() { m_tiposPIsemPPB->limpa(); }

// Bundles the grid, its events, the two column indexes and the insumo selector. It passes the
// three buttons other than Incluir, with idInsumoDOC and vZeraId. idDocumento receives the chosen
// row's document id, and the result is AbreLinhaDocumento's.
bool PaginaPIsemPPBIndividual::abreLinhaDocumentoInsumo(plat::Grade* grade, const EventosGrade* eventos, int colunaInsumo,
                                                    int colunaDocumento, qint64& idDocumento)
{
    return AbreLinhaDocumento({grade, eventos, colunaInsumo, colunaDocumento, cmbCodigoControleInternoInsumo,
                               {cmdAlterar_tabPIsemPPB, cmdExcluir_tabPIsemPPB, cmdLimpar_TabPIsemPPB}},
                              m_janela.idInsumoDOC, idDocumento, m_janela.vZeraId);
}

} // namespace vut
