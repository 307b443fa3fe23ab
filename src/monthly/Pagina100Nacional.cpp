/*
 * Runs the monthly window's "100% Nacional" page: an entry frame for one product (NCM code,
 * product code, three decimal fields and a unit list), four command buttons and a grid of the
 * items already stored for the window's idMicro. The constructor builds every widget first and
 * then binds their field rules and clicks. A grid row load copies the row's columns into the
 * fields and keeps its key in the window's iditem100N, which Alterar and Excluir need. Incluir and
 * Alterar run ValidaDados100Nacional, read the fields into an Item100Nacional, write through the
 * shared connection `cn` with `vSQL`, set vHouveAlteracao, then reload the grid and clear the
 * entry.
 */
#include "monthly/Pagina100Nacional.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/GradeColunas.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/QuadroNCMProduto.h"
#include "fieldrules/Kit.h"
#include "monthly/Itens100Nacional.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Nomeado.h"
#include "platform/MessageBox.h"
#include "platform/RetencaoSaida.h"
#include "reference/ChamadasConsulta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include "platform/BotaoComando.h"

#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vut {

using plat::botaoConsulta;
using plat::nomeado;
using plat::rotulo;

namespace {

// Passed as the first argument of both lookup calls at the end of the file, so the NCM lookup and
// the product lookup share one key.
const QString CHAVE_CONSULTA = QStringLiteral("produto100NacionalMensal");


} // namespace

Pagina100Nacional::Pagina100Nacional(frmVUTmensalNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    // ligaEventos binds rules and clicks to the pointers montaControles creates; called the other
    // way round it would bind null pointers.
    montaControles();
    ligaEventos();
}

void Pagina100Nacional::montaControles()
{
    mskNumNCM100 = nomeado(new plat::CampoMascarado, "mskNumNCM100");
    cmdAssistenteNCM_tab100Nacional_Mensal = botaoConsulta("cmdAssistenteNCM_tab100Nacional_Mensal", this);
    txtDescrNCM100 = nomeado(new plat::CampoTexto, "txtDescrNCM100");
    txtCodProd100N = nomeado(new plat::CampoTexto, "txtCodProd100N");
    cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal =
        botaoConsulta("cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal", this);
    txtDescrProd100N = nomeado(new plat::CampoTexto, "txtDescrProd100N");
    // The three decimal fields form one indexed set named "msk100N" with elements 0, 1 and 2; the
    // header gives their roles, and every use in this file reads them by that index.
    for (int i = 0; i < 3; ++i) {
        msk100N[i] = new plat::CampoMascarado;
        DefineElemento(msk100N[i], QStringLiteral("msk100N"), i);
    }
    cboUnidade100 = nomeado(new plat::Lista, "cboUnidade100");
    txtUnidMedEstatistica = nomeado(new plat::CampoTexto, "txtUnidMedEstatistica");

    // The NCM description, the product name and the statistical unit are disabled: ligaEventos
    // binds them as the targets that the NCM and product-code rules fill.
    txtDescrNCM100->defineComprimentoMaximo(80);
    txtDescrProd100N->defineComprimentoMaximo(80);
    txtUnidMedEstatistica->defineComprimentoMaximo(20);
    for (QWidget* w : std::initializer_list<QWidget*>{txtDescrNCM100, txtDescrProd100N, txtUnidMedEstatistica})
        HabilitaControle(w, false);

    cmdIncluir_tab100Nacional_Mensal = nomeado(new plat::BotaoComando(QStringLiteral("Incluir")), "cmdIncluir_tab100Nacional_Mensal");
    cmdAlterar_tab100Nacional_Mensal = nomeado(new plat::BotaoComando(QStringLiteral("Alterar")), "cmdAlterar_tab100Nacional_Mensal");
    cmdExcluir_tab100Nacional_Mensal = nomeado(new plat::BotaoComando(QStringLiteral("Excluir")), "cmdExcluir_tab100Nacional_Mensal");
    cmdLimpar_tab100Nacional_Mensal = nomeado(new plat::BotaoComando(QStringLiteral("Limpar")), "cmdLimpar_tab100Nacional_Mensal");
    plat::DefineEntrada({cmdIncluir_tab100Nacional_Mensal, cmdAlterar_tab100Nacional_Mensal,
                         cmdExcluir_tab100Nacional_Mensal, cmdLimpar_tab100Nacional_Mensal},
                        {mskNumNCM100});
    // Alterar, Excluir and Limpar start off; a grid row load turns them on, and each grid reload
    // turns them off again.
    habilitaEdicao(false);

    grdConsulta100NacionalMensal = nomeado(new plat::Grade, "grdConsulta100NacionalMensal");

    // Widths after what each field holds, so the whole value shows (the quantities and the
    // value take theirs from their rules).
    const QFontMetrics fm(font());
    // Width is the pixel advance of that many '0' characters plus 16 for the frame; for example
    // the NCM field gets the width of "0000000000" plus 16.
    auto largura = [&fm](QWidget* campo, int caracteres) {
        campo->setFixedWidth(fm.horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 16);
    };
    largura(mskNumNCM100, 10);
    largura(txtCodProd100N, 15);
    plat::larguraDeNome(txtUnidMedEstatistica, 14, COMPRIMENTO_UNIDADE_ESTATISTICA);
    cboUnidade100->setMinimumContentsLength(14);

    // Layout: the NCM, the product frame, the quantities and value, the buttons, the grid.
    fra100NacionalMensal = nomeado(new QGroupBox, "fra100NacionalMensal");
    auto* grade = new QGridLayout(fra100NacionalMensal);

    // The NCM and product rows are built into the same grid layout; the values row is placed at
    // row 3, the buttons at row 4 and the grid's frame at row 5.
    MontaNCMEProduto(grade, {mskNumNCM100, cmdAssistenteNCM_tab100Nacional_Mensal, txtDescrNCM100, "fraProduto100N",
                             txtCodProd100N, cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal,
                             txtDescrProd100N});

    auto* valores = new QGridLayout;
    // Captions in on-screen order, which is not the element order: commercial quantity is element
    // 2, statistical quantity element 0, and the value element 1.
    const struct {
        const char* texto;
        QWidget* campo;
    } campos[] = {
        {"Quant. total comercial", msk100N[2]},
        {"Unid. medida comercial", cboUnidade100},
        {"Quant. total estatística", msk100N[0]},
        {"Unidade estatística", txtUnidMedEstatistica},
        {"Valor total internado (R$)", msk100N[1]},
    };
    int coluna = 0;
    // Each caption goes in row 0 directly above its field in row 1, one column per entry, so after
    // the loop `coluna` is 5.
    for (const auto& c : campos) {
        valores->addWidget(rotulo(QString::fromUtf8(c.texto), c.campo), 0, coluna);
        valores->addWidget(c.campo, 1, coluna);
        ++coluna;
    }
    // The statistical unit takes the row's room, up to its longest; the rest stays at the end.
    valores->setColumnStretch(3, 1000);
    // Column 5 lies past the last field; with stretch 1 against the statistical unit's 1000 it
    // takes almost none of the spare width.
    valores->setColumnStretch(coluna, 1);
    grade->addLayout(valores, 3, 0, 1, 2);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {cmdIncluir_tab100Nacional_Mensal, cmdAlterar_tab100Nacional_Mensal,
                           cmdExcluir_tab100Nacional_Mensal, cmdLimpar_tab100Nacional_Mensal})
        botoes->addWidget(b);
    grade->addLayout(botoes, 4, 0, 1, 2);

    auto* consulta = nomeado(new QGroupBox(QStringLiteral("Consulta Produto")), "fraConsultaProduto100N");
    (new QVBoxLayout(consulta))->addWidget(grdConsulta100NacionalMensal);
    grade->addWidget(consulta, 5, 0, 1, 2);
    // Row 5, the grid's frame, takes all the spare height of the page.
    grade->setRowStretch(5, 1);
    grade->setColumnStretch(1, 1);

    (new QVBoxLayout(this))->addWidget(fra100NacionalMensal);

    // Sixteen widgets, so the loop makes fifteen pairwise links from the NCM field down to the
    // grid.
    QWidget* ordem[] = {mskNumNCM100, cmdAssistenteNCM_tab100Nacional_Mensal, txtDescrNCM100, txtCodProd100N,
                        cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal, txtDescrProd100N, msk100N[2],
                        cboUnidade100, msk100N[0], txtUnidMedEstatistica, msk100N[1],
                        cmdIncluir_tab100Nacional_Mensal, cmdAlterar_tab100Nacional_Mensal,
                        cmdExcluir_tab100Nacional_Mensal, cmdLimpar_tab100Nacional_Mensal,
                        grdConsulta100NacionalMensal};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void Pagina100Nacional::ligaEventos()
{
    // The NCM rule fills both the NCM description and the statistical unit from the code typed.
    CampoNCM::Aplica(mskNumNCM100, {txtDescrNCM100, txtUnidMedEstatistica});
    CampoCodigoProduto::Aplica(txtCodProd100N, txtDescrProd100N);
    // Each element's rule gets the same parameters that ValidaDados100Nacional later uses in
    // RecusaZero, so the field and the validation refuse the same zero with the same message.
    for (int i : {0, 1, 2})
        CampoDecimal::Aplica(msk100N[i], decimal100(i));

    LigaCliques(this, {{cmdIncluir_tab100Nacional_Mensal, &Pagina100Nacional::cmdIncluir_tab100Nacional_Mensal_Click},
                       {cmdAlterar_tab100Nacional_Mensal, &Pagina100Nacional::cmdAlterar_tab100Nacional_Mensal_Click},
                       {cmdExcluir_tab100Nacional_Mensal, &Pagina100Nacional::cmdExcluir_tab100Nacional_Mensal_Click},
                       {cmdLimpar_tab100Nacional_Mensal, &Pagina100Nacional::cmdLimpar_tab100Nacional_Mensal_Click},
                       {cmdAssistenteNCM_tab100Nacional_Mensal,
                        &Pagina100Nacional::cmdAssistenteNCM_tab100Nacional_Mensal_Click},
                       {cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal,
                        &Pagina100Nacional::cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal_Click}});
    // The shared grid handling owns the grid's events; only the row load, the lambda, is this
    // page's own.
    eventosGrade100N = EventosGradeMensal(m_janela, grdConsulta100NacionalMensal,
                                          [this] { grdConsulta100NacionalMensal_Click(); });
}

void Pagina100Nacional::habilitaEdicao(bool habilita)
{
    // Incluir is not in the list, so it stays usable whether or not a row is loaded.
    HabilitaEdicaoEntrada({cmdAlterar_tab100Nacional_Mensal, cmdExcluir_tab100Nacional_Mensal,
                           cmdLimpar_tab100Nacional_Mensal},
                          habilita);
}

// Builds the item from the fields as they are; the NCM is taken from the mask's digits, every
// other value from the displayed text.
Item100Nacional Pagina100Nacional::itemDosCampos() const
{
    Item100Nacional item;
    item.codigo = txtCodProd100N->texto();
    item.descricao = txtDescrProd100N->texto();
    item.ncm = mskNumNCM100->digitos();
    item.unidade = cboUnidade100->texto();
    item.qtComercial = msk100N[2]->texto();
    item.qtEstatistica = msk100N[0]->texto();
    item.valor = msk100N[1]->texto();
    return item;
}

// ---------------------------------------------------------------------------------------------
// Grid

void Pagina100Nacional::ConfiguraGrid100Nacional()
{
    // The fixed column's title stays blank. The quantity as stored and the NCM code in its
    // mask: their widest forms always show.
    ConfiguraGradeItem(grdConsulta100NacionalMensal, 10, {300, 0, 1800, 4605, 1604, 1560, 0, 0, 0, 0},
                       {{0, nullptr},
                        {2, "Código do produto", plat::ALINHA_ESQUERDA, plat::TipoColuna::Codigo},
                        {3, "Descrição", 0, plat::TipoColuna::Nome},
                        {4, "Quantidade", plat::ALINHA_DIREITA, plat::TipoColuna::Numero},
                        {5, "NCM", plat::ALINHA_DIREITA, plat::TipoColuna::Codigo}},
                       {{4, ParametrosDecimal::Conjunto9_5().maiorValor()},
                        {5, QString::fromLatin1(CampoNCM::MASCARA).replace(QLatin1Char('#'), QLatin1Char('9'))}});
}

void Pagina100Nacional::CarregaGrid100Nacional()
{
    plat::Grade* g = grdConsulta100NacionalMensal;
    // Empties the grid through its event handler before the new rows are added.
    eventosGrade100N->esvazia();

    vSQL = SqlGrid100Nacional(m_janela.idMicro);
    int quantidade = 0;
    // AbreRecordset also writes the row count into `quantidade`, which sizes the list in advance.
    AbreRecordset(cn, vSQL, recConsulta, &quantidade);
    QList<QStringList> linhas;
    linhas.reserve(quantidade);
    // `quantidade` is never counted down: it only skips the loop when the count is zero, and eof
    // ends it otherwise.
    for (; quantidade > 0 && !recConsulta.eof(); recConsulta.moveNext())
        linhas << LinhaGrid100Nacional(recConsulta);
    g->addItems(linhas);
    // Making row 1 current loads it into the entry fields (the row change handling).
    if (g->rows() > 1)
        g->setRow(1);
    // Runs after the row 1 load, which turns editing on, so every reload ends with Alterar,
    // Excluir and Limpar off.
    habilitaEdicao(false);
}

// Column map of a row: 1 the item key, 2 code, 3 description, 4 commercial quantity, 5 NCM, 6
// unit, 7 statistical quantity, 8 value, 9 statistical unit.
void Pagina100Nacional::grdConsulta100NacionalMensal_Click()
{
    LinhaGrade coluna;
    // When AbreLinhaGrade gives no row, nothing is loaded and the buttons keep their state.
    if (!AbreLinhaGrade(grdConsulta100NacionalMensal, eventosGrade100N, coluna))
        return;
    habilitaEdicao(true);
    // This key is what Alterar and Excluir act on.
    m_janela.iditem100N = coluna(1);
    txtCodProd100N->defineTexto(coluna(2));
    txtDescrProd100N->defineTexto(coluna(3));
    msk100N[2]->defineTexto(coluna(4));
    mskNumNCM100->defineTexto(coluna(5));
    EscolheUnidadeNaLista(cboUnidade100, coluna(6));

    msk100N[0]->defineTexto(coluna(7));
    msk100N[1]->defineTexto(coluna(8));
    txtUnidMedEstatistica->defineTexto(coluna(9));
}

// ---------------------------------------------------------------------------------------------
// Entry

void Pagina100Nacional::LimpaCampos100Nacional()
{
    // Only the fields are cleared: the window's iditem100N keeps the key of the last loaded or
    // included row.
    mskNumNCM100->defineTexto(QString());
    txtUnidMedEstatistica->defineTexto(QString());
    txtCodProd100N->defineTexto(QString());
    txtDescrProd100N->defineTexto(QString());
    msk100N[2]->defineTexto(QString());
    // Index -1 leaves no unit chosen, which ValidaDados100Nacional reports as an empty unit.
    cboUnidade100->setListIndex(-1);
    msk100N[0]->defineTexto(QString());
    msk100N[1]->defineTexto(QString());
}

// Always returns false, so each validation step can `return falha(...)`; with selecionaPagina the
// declaration tab is first switched to this page.
bool Pagina100Nacional::falha(QWidget* foco, const QString& mensagem, bool selecionaPagina)
{
    if (selecionaPagina)
        FalhaCampo(foco, mensagem, {{m_janela.tabDeclaracao, PAGINA}});
    else
        FalhaCampo(foco, mensagem);
    return false;
}

// Checks run in a fixed order and stop at the first failure, each failure putting the focus on the
// control that needs correcting.
bool Pagina100Nacional::ValidaDados100Nacional()
{
    if (RecusaEntrada(this))
        return false;
    // NCM and product failures put the focus on their lookup buttons, not on the typed fields.
    QPushButton* consultaNCM = cmdAssistenteNCM_tab100Nacional_Mensal;
    QPushButton* consultaProduto = cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal;

    // An NCM with digits but no description did not resolve to a known code; only that case and
    // the later ones bring the page forward.
    if (mskNumNCM100->digitos().trimmed().isEmpty())
        return falha(consultaNCM, msg::NCM_VAZIO_100, false);
    if (txtDescrNCM100->texto().trimmed().isEmpty())
        return falha(consultaNCM, msg::NCM_INVALIDO_100, true);
    if (txtCodProd100N->texto().trimmed().isEmpty())
        return falha(consultaProduto, msg::PRODUTO_VAZIO_100, true);
    // Returns the product's name for a known code, or an empty string, which counts as an unknown
    // code.
    const QString nome = ConfereCodigoProduto(txtCodProd100N, true, m_janela.idMicro);
    if (nome.isEmpty())
        return falha(consultaProduto, msg::PRODUTO_INVALIDO_100, true);
    // What is stored is the name of the product whose code is stored.
    txtDescrProd100N->defineTexto(nome);
    // A zero its field refuses is refused here too, however it came to stand in the field.
    if (msk100N[2]->texto().trimmed().isEmpty())
        return falha(msk100N[2], msg::QT_COMERCIAL_VAZIA_100, false);
    // RecusaZero shows its own message and returns true on a zero, so the step returns without
    // calling falha.
    if (CampoDecimal::RecusaZero(msk100N[2], decimal100(2)))
        return false;
    // A negative list index means no commercial unit was chosen.
    if (cboUnidade100->listIndex() < 0)
        return falha(cboUnidade100, msg::UNIDADE_VAZIA_100, true);
    if (msk100N[0]->texto().trimmed().isEmpty())
        return falha(msk100N[0], msg::QT_ESTATISTICA_VAZIA_100, false);
    if (CampoDecimal::RecusaZero(msk100N[0], decimal100(0)))
        return false;
    if (msk100N[1]->texto().trimmed().isEmpty())
        return falha(msk100N[1], msg::VALOR_VAZIO_100, false);
    // The value is checked last; the whole validation passes only when it is non-zero.
    return !CampoDecimal::RecusaZero(msk100N[1], decimal100(1));
}

ParametrosDecimal Pagina100Nacional::decimal100(int Index) const
{
    // Element 1 is the value, 0 and 2 the quantities; all refuse zero with the page's own
    // message and bring this page forward.
    ParametrosDecimal p = Index == 1 ? ParametrosDecimal::Conjunto13_2() : ParametrosDecimal::Conjunto9_5();
    // Each set gets the page's zero message and the declaration tab and page to bring forward.
    p.recusaZero(msg::ZERO_100, {{m_janela.tabDeclaracao, PAGINA}});
    return p;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void Pagina100Nacional::cmdIncluir_tab100Nacional_Mensal_Click()
{
    if (!ValidaDados100Nacional())
        return;

    const Item100Nacional item = itemDosCampos();
    // Looks for a stored item of this idMicro with the same product code; one is enough to refuse
    // the include before anything is written.
    vSQL = SqlExisteItem100Nacional(m_janela.idMicro, item.codigo);
    int existentes = 0;
    AbreRecordset(cn, vSQL, m_janela.recExiste, &existentes);
    if (existentes > 0) {
        m_janela.recExiste.fecha();
        FalhaCampo(cmdIncluir_tab100Nacional_Mensal, msg::PRODUTO_JA_INCLUIDO);
        return;
    }

    // Set before the insert, so the window knows its data changed even if a later step of the
    // include fails.
    vHouveAlteracao = true;
    vSQL = SqlInsereItem100Nacional(m_janela.idMicro, item);
    ExecutaSQL(cn, vSQL);

    // Reads the new item's key from field "IdItemVut" and keeps it in iditem100N.
    vSQL = SqlNovoIdItem100Nacional();
    AbreRecordset(cn, vSQL, m_janela.recValorItem);
    m_janela.iditem100N = m_janela.recValorItem.texto(QStringLiteral("IdItemVut"));
    m_janela.recValorItem.fecha();

    // Reloading first and clearing second leaves the entry empty after the reload's row 1 load.
    CarregaGrid100Nacional();
    LimpaCampos100Nacional();
    // Closes the duplicate check's recordset, which the refusal path above closes on its own.
    m_janela.recExiste.fecha();
}

void Pagina100Nacional::cmdAlterar_tab100Nacional_Mensal_Click()
{
    // With no loaded row there is no key to update, so nothing is validated or written.
    if (m_janela.iditem100N.isEmpty()) {
        FalhaCampo(cmdAlterar_tab100Nacional_Mensal, msg::SELECIONE_PRODUTO);
        return;
    }
    if (!ValidaDados100Nacional())
        return;

    Item100Nacional item = itemDosCampos();
    plat::Grade* g = grdConsulta100NacionalMensal;
    // The unit is resolved against column 6 of the grid's current row, the unit stored for the
    // item being altered.
    item.unidade = UnidadeMantida(item.unidade, g->textMatrix(g->row(), 6));
    // The duplicate check runs only when the product code changed from the row's column 2;
    // unchanged, the item would find itself.
    if (!CodigosProdutoIguais(item.codigo, g->textMatrix(g->row(), 2))) {
        vSQL = SqlExisteItem100Nacional(m_janela.idMicro, item.codigo);
        int existentes = 0;
        AbreRecordset(cn, vSQL, m_janela.recExiste, &existentes);
        m_janela.recExiste.fecha();
        if (existentes > 0) {
            FalhaCampo(cmdAlterar_tab100Nacional_Mensal, msg::PRODUTO_JA_INCLUIDO);
            return;
        }
    }

    vHouveAlteracao = true;
    // Updates the row by the loaded key, not by product code, so a changed code is stored on the
    // same item.
    vSQL = SqlAlteraItem100Nacional(m_janela.iditem100N, item);
    ExecutaSQL(cn, vSQL);

    CarregaGrid100Nacional();
    // The reloaded grid painted before the entry is cleared.
    plat::RepintaNoPasso();
    LimpaCampos100Nacional();
    // After clearing, the focus goes to the product lookup button, ready for the next entry.
    cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal->setFocus(Qt::OtherFocusReason);
    habilitaEdicao(false);
}

void Pagina100Nacional::cmdExcluir_tab100Nacional_Mensal_Click()
{
    // Without a loaded row the message is shown and nothing is asked or deleted.
    if (m_janela.iditem100N.isEmpty()) {
        MensagemCampo(msg::SELECIONE_PRODUTO);
        return;
    }
    // Only a Yes answer goes on to the delete.
    if (plat::MsgBox(msg::CONFIRMA_EXCLUSAO, plat::Icone::Informacao, plat::Botoes::SimNao, TITULO_SISTEMA)
        != plat::Resposta::Sim)
        return;

    vHouveAlteracao = true;
    vSQL = SqlExcluiItem100Nacional(m_janela.iditem100N);
    ExecutaSQL(cn, vSQL);
    // Clears before reloading here, the reverse of Incluir and Alterar.
    LimpaCampos100Nacional();
    CarregaGrid100Nacional();
}

void Pagina100Nacional::cmdLimpar_tab100Nacional_Mensal_Click()
{
    // Clears the entry and reloads the grid from the database.
    LimpaCampos100Nacional();
    CarregaGrid100Nacional();
}

// ---------------------------------------------------------------------------------------------
// Lookups: the dialogs write the chosen code and its name straight into this page's fields.

void Pagina100Nacional::cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal_Click()
{
    // Passes the product code typed so far, trimmed, and the button that opened the lookup.
    ChamaAssistenteCCI(CHAVE_CONSULTA, txtCodProd100N->texto().trimmed(),
                       cmdAssistenteCodigoControleInterno_tab100Nacional_Mensal);
}

void Pagina100Nacional::cmdAssistenteNCM_tab100Nacional_Mensal_Click()
{
    // Passes the NCM digits typed so far, trimmed, and the button that opened the lookup.
    ChamaAssistNCM(CHAVE_CONSULTA, mskNumNCM100->digitos().trimmed(), cmdAssistenteNCM_tab100Nacional_Mensal);
}

} // namespace vut
