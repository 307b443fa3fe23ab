#include "monthly/PaginaPIsemPPB.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/TotalInsumo.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/ListasReferencia.h"
#include "fieldrules/Kit.h"
#include "monthly/Itens100Nacional.h"
#include "monthly/ItensPE.h"
#include "monthly/DocumentosInsumoMensal.h"
#include "monthly/ItensPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/Foco.h"
#include "platform/MessageBox.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Nomeado.h"
#include "platform/RetencaoSaida.h"
#include "reference/ChamadasConsulta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::nomeado;
using plat::rotulo;

namespace {

const QString MSG_ZERO = QStringLiteral("Este campo não pode ser zero.");
const QString MSG_DSI = QStringLiteral("Número da DSI inválido.");
const QString CHAVE_CONSULTA = QStringLiteral("produtoPIsemPPBMensal");
const QString PRODUTO = QStringLiteral("produto");

// The product grid's column count; its columns are LinhaGridPE's.
constexpr int COLUNAS_PRODUTO = 12;

} // namespace

PaginaPIsemPPB::PaginaPIsemPPB(frmVUTmensalNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
    , m_valores([&janela] { return janela.vAbrindoMensal; })
    , m_dsi(ParametrosNumeroDI::DSI(MSG_DSI))
{
    montaValores();

    auto* layout = new QVBoxLayout(this);
    tabPIsemPPB = nomeado(new plat::Abas(this), "tabPIsemPPB");
    layout->addWidget(tabPIsemPPB);

    tabPIsemPPB->addTab(plat::paginaRolavel(montaProduto()), QStringLiteral("Produto"));

    tabPIsemPPB->addTab(plat::paginaRolavel(montaInsumos()), QStringLiteral("Insumos"));

    documentos = new PaginaPIsemPPBDocumentos(janela, mskPIsemPPB);
    tabPIsemPPB->addTab(documentos, QStringLiteral("Documentos de Origem"));
    documentos->ligaCampos(tabPIsemPPB);

    ligaValores();
    ligaProduto();
    ligaInsumos();
    connect(tabPIsemPPB, &plat::Abas::Click, this, &PaginaPIsemPPB::tabPIsemPPB_Click);
}

void PaginaPIsemPPB::montaValores()
{
    for (int i : ELEMENTOS)
        mskPIsemPPB[i] = plat::elemento(new plat::CampoMascarado, "mskPIsemPPB", i);
    txtJustifLegalAliqIIPIsemPPB = nomeado(new plat::CampoTexto, "txtJustifLegalAliqIIPIsemPPB");
    txtJustifLegalAliqIPIPIsemPPB = nomeado(new plat::CampoTexto, "txtJustifLegalAliqIPIPIsemPPB");
    // The rates and their grounds start as an unticked rate box leaves them.
    for (QWidget* w : std::initializer_list<QWidget*>{mskPIsemPPB[5], txtJustifLegalAliqIIPIsemPPB, mskPIsemPPB[6],
                                                      txtJustifLegalAliqIPIPIsemPPB})
        HabilitaControle(w, false);
}

void PaginaPIsemPPB::ligaValores()
{
    m_totalInsumo.campo = mskPIsemPPB[0];
    m_totalInsumo.seletor = documentos->cboCCIInsumoPIsemPPB;
    m_totalInsumo.tabela = QStringLiteral("INSUMO_VUT");
    m_totalInsumo.colunaDeclaracao = QStringLiteral("ID_VUT_MICRO");
    m_totalInsumo.colunaInsumo = QStringLiteral("CD_INT_INSUMO");
    m_totalInsumo.colunaQuantidade = QStringLiteral("QT_TOT_INS_EST");
    m_totalInsumo.declaracao = [this] { return m_janela.idMicro; };
    m_totalInsumo.existe = &m_janela.TotInsumoMensal;
    m_totalInsumo.instantaneo = &m_janela.vQtTotinsumoMen;
    m_totalInsumo.mensagemZero = MSG_ZERO;

    // A zero is taken out of the field and brings this page forward, whatever sub-page shows.
    const QList<plat::Pagina> pagina = {{m_janela.tabDeclaracao, PAGINA}};
    auto recusaZero = [&pagina](ParametrosDecimal p) {
        p.recusaZero(MSG_ZERO, pagina).esvaziaZero = true;
        return p;
    };
    m_valores.decimal(0, mskPIsemPPB[0], recusaZero(m_totalInsumo.decimal()));
    for (int i : {3, 4, 15, 19})
        m_valores.decimal(i, mskPIsemPPB[i], recusaZero(ParametrosDecimal::Conjunto9_5(17)));
    m_valores.decimal(7, mskPIsemPPB[7], recusaZero(ParametrosDecimal::Conjunto9_5(25)));
    m_valores.decimal(17, mskPIsemPPB[17], recusaZero(ParametrosDecimal::Conjunto13_7(25)));
    m_valores.aliquota(5, mskPIsemPPB[5], txtJustifLegalAliqIIPIsemPPB);
    m_valores.aliquota(6, mskPIsemPPB[6], txtJustifLegalAliqIPIPIsemPPB);
    mskPIsemPPB[21]->defineMascara(QLatin1String(CampoNumeroDI::MASCARA));
    m_valores.outro(21, mskPIsemPPB[21]);
    // The DSI number's leave step judges nothing, its change step tells a wrong number; an include
    // or alter judges it by the number's own rule all the same.
    DefineRegra(mskPIsemPPB[21], [campo = mskPIsemPPB[21], this] { return CampoNumeroDI::Julga(campo, m_dsi); });

    for (int i : ELEMENTOS) {
        plat::CampoMascarado* campo = mskPIsemPPB[i];
        connect(campo, &plat::CampoTexto::Change, this, [this, i] { mskPIsemPPB_Change(i); });
        connect(campo, &plat::CampoTexto::KeyPress, this, [this, i](int& codigo) { mskPIsemPPB_KeyPress(i, codigo); });
        connect(campo, &plat::CampoTexto::GotFocus, this, [this, i] { mskPIsemPPB_GotFocus(i); });
        connect(campo, &plat::CampoTexto::LostFocus, this, [this, i] { mskPIsemPPB_LostFocus(i); });
    }
}

void PaginaPIsemPPB::tabPIsemPPB_Click(int PreviousTab)
{
    // A change of page made by code while a field of the page being hidden fails its check
    // ends with the field's return announced again from the sub-page to itself: no entering.
    if (PreviousTab == tabPIsemPPB->tab())
        return;
    switch (tabPIsemPPB->tab()) {
    case SUBPAGINA_PRODUTO:
        cmdAssistenteNCM_tabPIsemPPB_CCI->setFocus(Qt::OtherFocusReason);
        return;
    case SUBPAGINA_INSUMOS:
        cboDocProdutoPIsemPPB->clear();
        txtDescrProdInsPIsemPPB->defineTexto(QString());
        LimpaCamposInsumoPIsemPPB();
        CarregaGridPIsemPPBInsumo(true);
        cboDocProdutoPIsemPPB->setFocus(Qt::OtherFocusReason);
        m_janela.IdInsumo.clear();
        vSQL = Sql(QStringLiteral("SELECT ITEM_VUT_MEN.ID_ITEM_VUT, ITEM_VUT_MEN.CD_INT_PRODUTO FROM ITEM_VUT_MEN "
                                  "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = '3' "
                                  "ORDER BY ITEM_VUT_MEN.CD_INT_PRODUTO"),
                   {m_janela.idMicro});
        recConsulta = Recordset();
        if (!AbreRecordset(cn, vSQL, recConsulta))
            return;
        if (recConsulta.eof()) {
            plat::MsgBox(QStringLiteral("Não existem produtos cadastrados"), plat::Icone::Informacao,
                         plat::Botoes::OK, TITULO_SISTEMA);
            tabPIsemPPB->setTab(SUBPAGINA_PRODUTO);
            return;
        }
        EncheListaComChaves(cboDocProdutoPIsemPPB, recConsulta, QStringLiteral("CD_INT_PRODUTO"),
                            QStringLiteral("ID_ITEM_VUT"), m_janela.vControleCombo);
        return;
    case SUBPAGINA_DOCUMENTOS:
        // A field of the sub-page that failed its check brings the sub-page back by code: the
        // insumo, destination, kind and what was typed must stay for the correction.
        if (plat::ReportandoFalha())
            return;
        if (!documentos->Entra())
            tabPIsemPPB->setTab(SUBPAGINA_INSUMOS);
        return;
    default:
        return;
    }
}

void PaginaPIsemPPB::TestaDocOrigemInsumo()
{
    RemoveDocumentosInsumoSemUso(cn, m_janela.idMicro, txtCodInsPIsemPPB->texto().trimmed());
}

// ---------------------------------------------------------------------------------------------
// The product sub-page

QWidget* PaginaPIsemPPB::montaProduto()
{
    auto* pagina = new QWidget;
    m_entradaProduto = pagina;
    cboLocalPIsemPPB = nomeado(new plat::Lista, "cboLocalPIsemPPB");
    cboUnidadePIsemPPB = nomeado(new plat::Lista, "cboUnidadePIsemPPB");
    cmdAssistenteNCM_tabPIsemPPB_CCI = plat::botaoConsulta("cmdAssistenteNCM_tabPIsemPPB_CCI", this);
    mskNumNCM_TabPIsemPPB = nomeado(new plat::CampoMascarado, "mskNumNCM_TabPIsemPPB");
    txtDescrNCM_tabPIsemPPB = nomeado(new plat::CampoTexto, "txtDescrNCM_tabPIsemPPB");
    txtCodProdPIsemPPB = nomeado(new plat::CampoTexto, "txtCodProdPIsemPPB");
    cmdAssistenteCClProduto_tabPIsemPPB_CCI = plat::botaoConsulta("cmdAssistenteCClProduto_tabPIsemPPB_CCI", this);
    txtDescrProdPIsemPPB = nomeado(new plat::CampoTexto, "txtDescrProdPIsemPPB");
    txtDescrNCM_tabPIsemPPB->defineComprimentoMaximo(80);
    txtDescrProdPIsemPPB->defineComprimentoMaximo(80);
    HabilitaControle(txtDescrNCM_tabPIsemPPB, false);
    HabilitaControle(txtDescrProdPIsemPPB, false);
    plat::larguraEmCaracteres(mskNumNCM_TabPIsemPPB, 10);
    plat::larguraEmCaracteres(txtCodProdPIsemPPB, 15);
    plat::larguraEmCaracteres(mskPIsemPPB[3], 17);
    cboUnidadePIsemPPB->setMinimumContentsLength(14);
    cboLocalPIsemPPB->setMinimumContentsLength(26);

    cmdIncluir_tabPIsemPPB_CCI = BotaoEntrada("Incluir", "cmdIncluir_tabPIsemPPB_CCI");
    cmdAlterar_tabPIsemPPB_CCI = BotaoEntrada("Alterar", "cmdAlterar_tabPIsemPPB_CCI");
    cmdExcluir_tabPIsemPPB_CCI = BotaoEntrada("Excluir", "cmdExcluir_tabPIsemPPB_CCI");
    cmdLimpar_tabPIsemPPB_CCI = BotaoEntrada("Limpar", "cmdLimpar_tabPIsemPPB_CCI");
    plat::DefineEntrada({cmdIncluir_tabPIsemPPB_CCI, cmdAlterar_tabPIsemPPB_CCI, cmdExcluir_tabPIsemPPB_CCI,
                         cmdLimpar_tabPIsemPPB_CCI},
                        {mskNumNCM_TabPIsemPPB});
    habilitaEdicao(false);
    grdConsultaProduto_fraPIsemPPB = nomeado(new plat::Grade, "grdConsultaProduto_fraPIsemPPB");

    // NCM and product, each with its lookup beside it and its description to the right; then
    // the unit, the destination and this destination's quantity.
    auto* entrada = nomeado(new QGroupBox(QStringLiteral("Produto")), "fraProduto_tabPIsemPPB");
    auto* campos = new QGridLayout(entrada);
    campos->addWidget(rotulo(QStringLiteral("NCM"), mskNumNCM_TabPIsemPPB), 0, 0);
    campos->addLayout(plat::CampoComConsulta(mskNumNCM_TabPIsemPPB, cmdAssistenteNCM_tabPIsemPPB_CCI), 0, 1);
    campos->addWidget(rotulo(QStringLiteral("Descrição NCM"), txtDescrNCM_tabPIsemPPB), 0, 2);
    campos->addWidget(txtDescrNCM_tabPIsemPPB, 0, 3);
    campos->addWidget(rotulo(QStringLiteral("Código do produto"), txtCodProdPIsemPPB), 1, 0);
    campos->addLayout(plat::CampoComConsulta(txtCodProdPIsemPPB, cmdAssistenteCClProduto_tabPIsemPPB_CCI), 1, 1);
    campos->addWidget(rotulo(QStringLiteral("Descrição"), txtDescrProdPIsemPPB), 1, 2);
    campos->addWidget(txtDescrProdPIsemPPB, 1, 3);
    campos->addWidget(rotulo(QStringLiteral("Unidade de medida comercial"), cboUnidadePIsemPPB), 2, 0);
    campos->addWidget(cboUnidadePIsemPPB, 2, 1, Qt::AlignLeft);
    campos->addWidget(rotulo(QStringLiteral("Local de destino"), cboLocalPIsemPPB), 2, 2);
    campos->addWidget(cboLocalPIsemPPB, 2, 3, Qt::AlignLeft);
    campos->addWidget(rotulo(QStringLiteral("Quantidade comercial"), mskPIsemPPB[3]), 3, 0);
    campos->addWidget(mskPIsemPPB[3], 3, 1, Qt::AlignLeft);
    campos->setColumnStretch(3, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QWidget* b : std::initializer_list<QWidget*>{cmdIncluir_tabPIsemPPB_CCI, cmdAlterar_tabPIsemPPB_CCI,
                                                      cmdExcluir_tabPIsemPPB_CCI, cmdLimpar_tabPIsemPPB_CCI})
        botoes->addWidget(b);

    auto* consulta = nomeado(new QGroupBox(QStringLiteral("Consulta Produto")), "fraPIsemPPB");
    (new QVBoxLayout(consulta))->addWidget(grdConsultaProduto_fraPIsemPPB);

    auto* l = new QVBoxLayout(pagina);
    l->addWidget(entrada);
    l->addLayout(botoes);
    l->addWidget(consulta, 1);

    QWidget* ordem[] = {mskNumNCM_TabPIsemPPB, cmdAssistenteNCM_tabPIsemPPB_CCI, txtCodProdPIsemPPB,
                        cmdAssistenteCClProduto_tabPIsemPPB_CCI, cboUnidadePIsemPPB, cboLocalPIsemPPB, mskPIsemPPB[3],
                        cmdIncluir_tabPIsemPPB_CCI, cmdAlterar_tabPIsemPPB_CCI, cmdExcluir_tabPIsemPPB_CCI,
                        cmdLimpar_tabPIsemPPB_CCI, grdConsultaProduto_fraPIsemPPB};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    return pagina;
}

void PaginaPIsemPPB::ligaProduto()
{
    CampoCodigoProduto::Aplica(txtCodProdPIsemPPB, txtDescrProdPIsemPPB);
    // No loading guard: a stored declaration whose first row has lost its NCM says so once
    // while it opens, pointing at the row to mend.
    ParametrosNCM ncm;
    ncm.descricao = txtDescrNCM_tabPIsemPPB;
    CampoNCM::Aplica(mskNumNCM_TabPIsemPPB, ncm);

    LigaCliques(this, {{cmdIncluir_tabPIsemPPB_CCI, &PaginaPIsemPPB::cmdIncluir_tabPIsemPPB_CCI_Click},
                       {cmdAlterar_tabPIsemPPB_CCI, &PaginaPIsemPPB::cmdAlterar_tabPIsemPPB_CCI_Click},
                       {cmdExcluir_tabPIsemPPB_CCI, &PaginaPIsemPPB::cmdExcluir_tabPIsemPPB_CCI_Click},
                       {cmdLimpar_tabPIsemPPB_CCI, &PaginaPIsemPPB::cmdLimpar_tabPIsemPPB_CCI_Click},
                       {cmdAssistenteCClProduto_tabPIsemPPB_CCI,
                        &PaginaPIsemPPB::cmdAssistenteCClProduto_tabPIsemPPB_CCI_Click},
                       {cmdAssistenteNCM_tabPIsemPPB_CCI, &PaginaPIsemPPB::cmdAssistenteNCM_tabPIsemPPB_CCI_Click}});
    eventosGradeProduto = EventosGradeMensal(m_janela, grdConsultaProduto_fraPIsemPPB,
                                             [this] { grdConsultaProduto_fraPIsemPPB_Click(); });
}

void PaginaPIsemPPB::habilitaEdicao(bool habilita)
{
    HabilitaEdicaoEntrada({cmdAlterar_tabPIsemPPB_CCI, cmdExcluir_tabPIsemPPB_CCI, cmdLimpar_tabPIsemPPB_CCI}, habilita);
}

ItemPIsemPPB PaginaPIsemPPB::itemDosCampos() const
{
    ItemPIsemPPB item;
    item.codigo = txtCodProdPIsemPPB->texto();
    item.nome = txtDescrProdPIsemPPB->texto();
    item.ncm = mskNumNCM_TabPIsemPPB->digitos();
    item.unidade = cboUnidadePIsemPPB->texto();
    const int destino = cboLocalPIsemPPB->listIndex();
    item.destino = destino < 0 ? QString() : QString::number(cboLocalPIsemPPB->itemData(destino));
    item.quantidade = mskPIsemPPB[3]->texto();
    return item;
}

void PaginaPIsemPPB::ConfiguraGridPIsemPPBProdutos()
{
    ConfiguraGradeProdutoDestino(grdConsultaProduto_fraPIsemPPB, COLUNAS_PRODUTO);
}

void PaginaPIsemPPB::CarregaGridPIsemPPBProdutos()
{
    CarregaGradeItem(grdConsultaProduto_fraPIsemPPB, eventosGradeProduto, SqlGridPIsemPPB(m_janela.idMicro),
                     LinhaGridPE);
    habilitaEdicao(false);
}

void PaginaPIsemPPB::grdConsultaProduto_fraPIsemPPB_Click()
{
    LinhaGrade coluna;
    if (!AbreLinhaGrade(grdConsultaProduto_fraPIsemPPB, eventosGradeProduto, coluna))
        return;

    habilitaEdicao(true);
    m_janela.idItemPIsemPPB = coluna(colunaProduto::ID_ITEM);
    m_janela.idDestinoPIsemPPB = coluna(colunaProduto::ID_DESTINO);
    txtCodProdPIsemPPB->defineTexto(coluna(colunaProduto::CODIGO));
    txtDescrProdPIsemPPB->defineTexto(coluna(colunaProduto::NOME));
    EscolheNaLista(cboLocalPIsemPPB, coluna(colunaProduto::LOCAL));
    mskPIsemPPB[3]->defineTexto(coluna(colunaProduto::QUANTIDADE));
    mskNumNCM_TabPIsemPPB->defineTexto(coluna(colunaProduto::NCM));
    EscolheUnidadeNaLista(cboUnidadePIsemPPB, coluna(colunaProduto::UNIDADE));
}

void PaginaPIsemPPB::LimpaCamposPIsemPPB()
{
    mskNumNCM_TabPIsemPPB->defineTexto(QString());
    txtCodProdPIsemPPB->defineTexto(QString());
    txtDescrProdPIsemPPB->defineTexto(QString());
    cboUnidadePIsemPPB->setListIndex(-1);
    cboLocalPIsemPPB->setListIndex(-1);
    mskPIsemPPB[3]->defineTexto(QString());
}

bool PaginaPIsemPPB::falha(QWidget* foco, const QString& mensagem)
{
    FalhaCampo(foco, mensagem, {{m_janela.tabDeclaracao, PAGINA}, {tabPIsemPPB, SUBPAGINA_PRODUTO}});
    return false;
}

bool PaginaPIsemPPB::ValidaDadosPIsemPPB()
{
    if (RecusaEntrada(m_entradaProduto))
        return false;
    const CamposProdutoNCM c{mskNumNCM_TabPIsemPPB, txtDescrNCM_tabPIsemPPB, txtCodProdPIsemPPB, txtDescrProdPIsemPPB,
                             cboUnidadePIsemPPB, cmdAssistenteNCM_tabPIsemPPB_CCI,
                             cmdAssistenteCClProduto_tabPIsemPPB_CCI, msg::PRODUTO_VAZIO_PE, msg::PRODUTO_INVALIDO_PE,
                             true, m_janela.idMicro};
    if (!ConfereProdutoNCM(c, [this](QWidget* foco, const QString& mensagem) { return falha(foco, mensagem); }))
        return false;
    if (cboLocalPIsemPPB->listIndex() < 0)
        return falha(cboLocalPIsemPPB, msg::DESTINO_VAZIO_PE);
    if (mskPIsemPPB[3]->texto().trimmed().isEmpty())
        return falha(mskPIsemPPB[3], msg::QT_LOCAL_VAZIA_PISEMPPB);
    // A zero its field refuses is refused here too, however it came to stand in the field.
    if (m_valores.RecusaZero(3))
        return false;
    return true;
}

// The insumo totals the row just written touches (the product's destination row, or the insumo
// row at each of its product's destinations) must fit the record file: a total it cannot carry
// would leave a declaration saved that neither backup nor transmission writes. Judged on the
// rows as written, by the writer's own computation; a refusal undoes them and is reported on
// the quantity typed.
bool PaginaPIsemPPB::confereTotaisInsumo(PontoRetorno& ponto, const QString& idInsumo, const QString& idDestino)
{
    const std::optional<TotalInsumoExcedido> excedido =
        TotalInsumoExcedidoDoItem(cn, m_janela.idMicro, m_janela.idItemPIsemPPB, idInsumo, idDestino);
    if (!excedido)
        return true;
    ponto.desfaz();
    if (idInsumo.isEmpty())
        falha(mskPIsemPPB[3], excedido->mensagem());
    else
        falhaInsumo(mskPIsemPPB[4], excedido->mensagem());
    return false;
}

bool PaginaPIsemPPB::confereDestinoNovo(const ItemPIsemPPB& item, QList<qint64>& semUnidade)
{
    Recordset& existe = m_janela.recExiste;
    const UnidadeDasLinhas daProduto = LeUnidadeDasLinhas(existe, UNIDADE_ITEM_MEN);
    const QString& unidade = daProduto.referencia;
    if (!UnidadesIguais(item.unidade, unidade)) {
        existe.fecha();
        FalhaCampo(cboUnidadePIsemPPB, MensagemUnidadeDiferente(unidade, PRODUTO));
        return false;
    }
    // The item's key goes into idItemPIsemPPB only once the destination passes: a refusal
    // leaves both keys naming the row last chosen, which a following Excluir deletes.
    const QString idItem = existe.texto(QStringLiteral("ID_ITEM_VUT"));
    vSQL = SqlDestinoDoItemPE(idItem, item.destino);
    if (!AbreRecordset(cn, vSQL, existe))
        return false;
    if (!existe.eof()) {
        existe.fecha();
        FalhaCampo(cmdIncluir_tabPIsemPPB_CCI, msg::DESTINO_JA_INCLUIDO_PE);
        return false;
    }
    m_janela.idItemPIsemPPB = idItem;
    semUnidade = daProduto.semUnidade;
    return true;
}

void PaginaPIsemPPB::cmdIncluir_tabPIsemPPB_CCI_Click()
{
    if (!ValidaDadosPIsemPPB())
        return;
    const ItemPIsemPPB item = itemDosCampos();
    Recordset& existe = m_janela.recExiste;

    vSQL = SqlItemDoProdutoPIsemPPB(m_janela.idMicro, item.codigo);
    if (!AbreRecordset(cn, vSQL, existe))
        return;
    // What a refusal of the insumo totals puts back.
    const QString idItemAntes = m_janela.idItemPIsemPPB;
    const QString idDestinoAntes = m_janela.idDestinoPIsemPPB;
    const bool alteracaoAntes = vHouveAlteracao;
    PontoRetorno ponto(cn);
    const bool novo = existe.eof();
    QList<qint64> semUnidade;
    if (novo) {
        vHouveAlteracao = true;
        vSQL = SqlInsereItemPIsemPPB(m_janela.idMicro, item);
        ExecutaSQL(cn, vSQL);
        vSQL = SqlNovoIdItemPE();
        AbreRecordset(cn, vSQL, m_janela.recValorItem);
        m_janela.idItemPIsemPPB = m_janela.recValorItem.texto(QStringLiteral("IdItemVut"));
        m_janela.recValorItem.fecha();
        vSQL = SqlNCMDaDeclaracaoPIsemPPB(m_janela.idMicro, item.ncm);
        AbreRecordset(cn, vSQL, existe);
        if (existe.eof()) {
            vSQL = SqlInsereNCMPIsemPPB(m_janela.idMicro, item.ncm);
            ExecutaSQL(cn, vSQL);
        }
    } else {
        // A further destination of a product already declared: only the destination row is
        // written; the item keeps its name, NCM and unit, and takes the unit chosen only when it
        // has none.
        if (!confereDestinoNovo(item, semUnidade))
            return;
        vHouveAlteracao = true;
        DaUnidadeAsLinhas(UNIDADE_ITEM_MEN, semUnidade, item.unidade);
    }

    vSQL = SqlInsereDestinoPIsemPPB(m_janela.idItemPIsemPPB, item);
    ExecutaSQL(cn, vSQL);
    vSQL = SqlNovoIdDestinoPE();
    AbreRecordset(cn, vSQL, m_janela.recValorItemDestino);
    m_janela.idDestinoPIsemPPB = m_janela.recValorItemDestino.texto(QStringLiteral("IdItemDest"));
    m_janela.recValorItemDestino.fecha();
    if (!confereTotaisInsumo(ponto, QString(), m_janela.idDestinoPIsemPPB)) {
        m_janela.idItemPIsemPPB = idItemAntes;
        m_janela.idDestinoPIsemPPB = idDestinoAntes;
        vHouveAlteracao = alteracaoAntes;
        existe.fecha();
        return;
    }

    CarregaGridPIsemPPBProdutos();
    if (novo)
        LimpaCamposPIsemPPB();
    existe.fecha();
}

bool PaginaPIsemPPB::confereAlteracao(const ItemPIsemPPB& item, int linha, QList<qint64>& semUnidade)
{
    Recordset& existe = m_janela.recExiste;
    vSQL = SqlDestinosDoProdutoPIsemPPB(m_janela.idMicro, item.codigo);
    if (!AbreRecordset(cn, vSQL, existe))
        return false;
    const UnidadeDasLinhas daProduto =
        LeUnidadeDasLinhas(existe, UNIDADE_ITEM_MEN, "ID_DEST_PRODUTO", m_janela.idDestinoPIsemPPB.toLongLong());
    semUnidade = daProduto.semUnidade;
    if (existe.recordCount() > 1) {
        const QString& unidade = daProduto.referencia;
        if (!UnidadesIguais(item.unidade, unidade)) {
            existe.fecha();
            FalhaCampo(cboUnidadePIsemPPB, MensagemUnidadeDiferente(unidade, PRODUTO));
            return false;
        }
    }
    existe.fecha();

    // Whole names compared: a name cut short would make every long name a change of
    // destination, refused for a product with several destinations.
    if (grdConsultaProduto_fraPIsemPPB->textMatrix(linha, colunaProduto::LOCAL) == cboLocalPIsemPPB->texto())
        return true;
    vSQL = SqlDestinosDoItemPE(m_janela.idItemPIsemPPB);
    if (!AbreRecordset(cn, vSQL, existe))
        return false;
    if (existe.recordCount() > 1) {
        for (; !existe.eof(); existe.moveNext()) {
            if (existe.texto(QStringLiteral("CD_LOCAL_DESTINO")).toLongLong() == item.destino.toLongLong()) {
                existe.fecha();
                FalhaCampo(cboLocalPIsemPPB, msg::DESTINO_JA_INFORMADO_PE);
                return false;
            }
        }
    }
    existe.fecha();
    return true;
}

void PaginaPIsemPPB::cmdAlterar_tabPIsemPPB_CCI_Click()
{
    if (m_janela.idDestinoPIsemPPB.isEmpty() || m_janela.idItemPIsemPPB.isEmpty()) {
        MensagemCampo(msg::SELECIONE_PRODUTO);
        return;
    }
    if (!ValidaDadosPIsemPPB())
        return;
    ItemPIsemPPB item = itemDosCampos();
    const int linha = grdConsultaProduto_fraPIsemPPB->row();
    item.unidade = UnidadeMantida(item.unidade, grdConsultaProduto_fraPIsemPPB->textMatrix(linha, colunaProduto::UNIDADE));
    if (!CodigosProdutoIguais(item.codigo, grdConsultaProduto_fraPIsemPPB->textMatrix(linha, colunaProduto::CODIGO))) {
        FalhaCampo(cmdAlterar_tabPIsemPPB_CCI, msg::PRODUTO_NAO_ALTERAVEL);
        return;
    }
    // Set before the unit and destination rules, and kept when one of them refuses.
    vHouveAlteracao = true;
    QList<qint64> semUnidade;
    if (!confereAlteracao(item, linha, semUnidade))
        return;

    PontoRetorno ponto(cn);
    vSQL = SqlAlteraItemPIsemPPB(m_janela.idItemPIsemPPB, item);
    ExecutaSQL(cn, vSQL);
    DaUnidadeAsLinhas(UNIDADE_ITEM_MEN, semUnidade, item.unidade);
    vSQL = SqlAlteraDestinoPIsemPPB(m_janela.idDestinoPIsemPPB, item);
    ExecutaSQL(cn, vSQL);
    if (!confereTotaisInsumo(ponto, QString(), m_janela.idDestinoPIsemPPB))
        return;

    CarregaGridPIsemPPBProdutos();
    // The reloaded grid painted before the entry is cleared.
    plat::RepintaNoPasso();
    LimpaCamposPIsemPPB();
    cmdAssistenteCClProduto_tabPIsemPPB_CCI->setFocus(Qt::OtherFocusReason);
    habilitaEdicao(false);
}

bool PaginaPIsemPPB::excluiUltimoDestino()
{
    // The insumos are walked in a record set of this procedure's own: the document check run
    // for each one reuses the shared ones.
    Recordset insumos;
    vSQL = SqlInsumosDoItemPIsemPPB(m_janela.idMicro, m_janela.idItemPIsemPPB);
    if (!AbreRecordset(cn, vSQL, insumos))
        return false;
    if (!insumos.eof()) {
        if (plat::MsgBox(msg::INSUMOS_CADASTRADOS, plat::Icone::Informacao, plat::Botoes::SimNao, TITULO_SISTEMA)
            != plat::Resposta::Sim)
            return false;
        for (; !insumos.eof(); insumos.moveNext()) {
            m_janela.IdInsumo = insumos.texto(QStringLiteral("ID_INSUMO_ITEM"));
            txtCodInsPIsemPPB->defineTexto(insumos.texto(QStringLiteral("CD_INT_INSUMO")));
            vSQL = SqlExcluiInsumoPIsemPPB(m_janela.IdInsumo);
            ExecutaSQL(cn, vSQL);
            TestaDocOrigemInsumo();
        }
        txtCodInsPIsemPPB->defineTexto(QString());
    }

    // The NCM whose row may have to go is the item's own, not whatever the NCM field holds
    // by now: the user may have typed another code since choosing the row.
    Recordset& existe = m_janela.recExiste;
    vSQL = SqlItemPIsemPPB(m_janela.idItemPIsemPPB);
    AbreRecordset(cn, vSQL, existe);
    const QString ncm = existe.eof() ? mskNumNCM_TabPIsemPPB->digitos() : existe.texto(QStringLiteral("CD_NCM_PRODUTO"));

    vSQL = SqlExcluiDestinoPE(m_janela.idDestinoPIsemPPB);
    ExecutaSQL(cn, vSQL);
    vSQL = SqlDestinosDoItemPE(m_janela.idItemPIsemPPB);
    AbreRecordset(cn, vSQL, existe);
    if (existe.eof()) {
        vSQL = SqlExcluiItemPE(m_janela.idItemPIsemPPB);
        ExecutaSQL(cn, vSQL);
        vSQL = SqlItensDoNCMPIsemPPB(m_janela.idMicro, ncm);
        AbreRecordset(cn, vSQL, existe);
        if (existe.eof()) {
            vSQL = SqlExcluiNCMPIsemPPB(m_janela.idMicro, ncm);
            ExecutaSQL(cn, vSQL);
        }
    }
    existe.fecha();
    return true;
}

void PaginaPIsemPPB::cmdExcluir_tabPIsemPPB_CCI_Click()
{
    if (m_janela.idDestinoPIsemPPB.isEmpty() || m_janela.idItemPIsemPPB.isEmpty()) {
        MensagemCampo(msg::SELECIONE_PRODUTO);
        return;
    }
    if (plat::MsgBox(msg::CONFIRMA_EXCLUSAO, plat::Icone::Informacao, plat::Botoes::SimNao, TITULO_SISTEMA)
        != plat::Resposta::Sim)
        return;
    vHouveAlteracao = true;

    Recordset& existe = m_janela.recExiste;
    vSQL = SqlDestinosDoItemPE(m_janela.idItemPIsemPPB);
    if (!AbreRecordset(cn, vSQL, existe))
        return;
    if (existe.recordCount() >= 2) {
        existe.fecha();
        vSQL = SqlExcluiDestinoPE(m_janela.idDestinoPIsemPPB);
        ExecutaSQL(cn, vSQL);
        CarregaGridPIsemPPBProdutos();
        return;
    }
    existe.fecha();
    if (!excluiUltimoDestino())
        return;
    LimpaCamposPIsemPPB();
    CarregaGridPIsemPPBProdutos();
}

void PaginaPIsemPPB::cmdLimpar_tabPIsemPPB_CCI_Click()
{
    LimpaCamposPIsemPPB();
    CarregaGridPIsemPPBProdutos();
}

// The lookups write the chosen code and its name straight into this sub-page's fields.

void PaginaPIsemPPB::cmdAssistenteCClProduto_tabPIsemPPB_CCI_Click()
{
    ChamaAssistenteCCI(CHAVE_CONSULTA, txtCodProdPIsemPPB->texto().trimmed(), cmdAssistenteCClProduto_tabPIsemPPB_CCI);
}

void PaginaPIsemPPB::cmdAssistenteNCM_tabPIsemPPB_CCI_Click()
{
    ChamaAssistNCM(CHAVE_CONSULTA, mskNumNCM_TabPIsemPPB->digitos().trimmed(), cmdAssistenteNCM_tabPIsemPPB_CCI);
}

// ---------------------------------------------------------------------------------------------
// The value fields

void PaginaPIsemPPB::mskPIsemPPB_Change(int Index)
{
    if (!m_valores.Change(Index))
        return;
    // A wrong DSI number is reported again by every change of its own entry (the number and the
    // quantity), so that it is corrected before anything else is typed there. The other kinds'
    // entries, and the insumo's total above them, say nothing of a DSI the clerk does not see.
    if (Index == 19 || Index == 21)
        CampoNumeroDI::Change(mskPIsemPPB[21], m_dsi);
}

void PaginaPIsemPPB::mskPIsemPPB_GotFocus(int Index) { m_valores.GotFocus(Index); }

void PaginaPIsemPPB::mskPIsemPPB_KeyPress(int Index, int& KeyAscii) { m_valores.KeyPress(Index, KeyAscii); }

void PaginaPIsemPPB::mskPIsemPPB_LostFocus(int Index)
{
    const SaidaDecimal saida = m_valores.LostFocus(Index);
    if (saida == SaidaDecimal::Zero)
        return;
    // A total refused for its format waits for the user's correction: storing it would put
    // more digits in the table, and in the record file, than its field holds.
    if (Index == 0 && saida == SaidaDecimal::Aceita)
        CampoQuantidadeTotalInsumo::Grava(m_totalInsumo);
    if (CampoQuantidadeTotalInsumo::Alterado(m_totalInsumo))
        vHouveAlteracao = true;
    if (mskPIsemPPB[4]->texto().trimmed().isEmpty())
        mskPIsemPPB[4]->defineTexto(QStringLiteral("0"));
}

} // namespace vut
