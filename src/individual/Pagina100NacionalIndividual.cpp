// The "100% Nacional" page of the individual window: the invoice's items of modality 4, each
// an ITEM_NFS row with its ITEM_NFS_100 row. Every include, alter and delete writes at once
// inside the window's transaction.
#include "individual/Pagina100NacionalIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/EntradaItemNota.h"
#include "individual/ExclusaoItemNota.h"
#include "individual/Itens100NacionalIndividual.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/GradeColunas.h"
#include "declaration/CabecaItemNota.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/QuadroNCMProduto.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/Kit.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Nomeado.h"
#include "reference/ChamadasConsulta.h"
#include "reference/DestinosConsulta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::botaoConsulta;
using plat::nomeado;
using plat::rotulo;

namespace {

// The same key is passed to both lookup dialogs from this page.
const QString CHAVE_CONSULTA = QStringLiteral("produto100Nacional");

} // namespace

Pagina100NacionalIndividual::Pagina100NacionalIndividual(frmVUTindividualNovo& janela, QLayout* rotulosNota,
                                                         QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    // Must come before the wiring: liga100Nacional connects the widget pointers that
    // montaControles creates.
    montaControles(rotulosNota);
    liga100Nacional();
}

// Creates every field, sets lengths and widths, and lays out the page top to bottom: the invoice
// labels with the item number, the NCM and product frame, the values row, the buttons and the
// grid. It then chains the tab order.
void Pagina100NacionalIndividual::montaControles(QLayout* rotulosNota)
{
    QWidget* pagina = this;
    auto* l = new QVBoxLayout(pagina);

    // Only slots 0 and 4 are created; slot 0 serves as the item number and slot 4 as the NCM
    // description (see the aliases below).
    for (int i : {0, 4}) {
        txt100NacionalIndividual[i] = new plat::CampoTexto;
        DefineElemento(txt100NacionalIndividual[i], QStringLiteral("txt100NacionalIndividual"), i);
    }
    // Masked fields 0 to 3 are the NCM, commercial quantity, unit value and statistical quantity,
    // as item100DosCampos reads them.
    for (int i = 0; i < 4; ++i) {
        msk100NacionalIndividual[i] = new plat::CampoMascarado;
        DefineElemento(msk100NacionalIndividual[i], QStringLiteral("msk100NacionalIndividual"), i);
    }
    plat::CampoTexto* item = txt100NacionalIndividual[0];
    plat::CampoTexto* descricaoNCM = txt100NacionalIndividual[4];
    plat::CampoMascarado* const* m = msk100NacionalIndividual;
    cmdAssistenteNCM_tab100Nacional_Individual = botaoConsulta("cmdAssistenteNCM_tab100Nacional_Individual", pagina);
    txtCodProd100N = nomeado(new plat::CampoTexto, "txtCodProd100N");
    cmdAssistenteCodigoControleInterno_tab100Nacional_Individual =
        botaoConsulta("cmdAssistenteCodigoControleInterno_tab100Nacional_Individual", pagina);
    txtDescrProd100N = nomeado(new plat::CampoTexto, "txtDescrProd100N");
    cboUnidade100 = nomeado(new plat::Lista, "cboUnidade100");
    txtdisplay100 = nomeado(new plat::CampoTexto, "txtdisplay100");
    cmdIncluir_tab100NacionalIndividual =
        nomeado(new plat::BotaoComando(QStringLiteral("Incluir")), "cmdIncluir_tab100NacionalIndividual");
    cmdAlterar_tab100NacionalIndividual =
        nomeado(new plat::BotaoComando(QStringLiteral("Alterar")), "cmdAlterar_tab100NacionalIndividual");
    cmdExcluir_tab100NacionalIndividual =
        nomeado(new plat::BotaoComando(QStringLiteral("Excluir")), "cmdExcluir_tab100NacionalIndividual");
    cmdLimpar_tab100NacionalIndividual =
        nomeado(new plat::BotaoComando(QStringLiteral("Limpar")), "cmdLimpar_tab100NacionalIndividual");
    plat::DefineEntrada({cmdIncluir_tab100NacionalIndividual, cmdAlterar_tab100NacionalIndividual,
                         cmdExcluir_tab100NacionalIndividual, cmdLimpar_tab100NacionalIndividual},
                        {txt100NacionalIndividual[0]});
    grdConsultaNotaFiscalSaida_tab100NacionalIndividual =
        nomeado(new plat::Grade, "grdConsultaNotaFiscalSaida_tab100NacionalIndividual");

    item->defineComprimentoMaximo(3);
    descricaoNCM->defineComprimentoMaximo(80);
    txtCodProd100N->defineComprimentoMaximo(15);
    txtDescrProd100N->defineComprimentoMaximo(80);
    txtdisplay100->defineComprimentoMaximo(20);
    // These three only display what the NCM and product code rules wired in liga100Nacional fill
    // in.
    for (QWidget* w : std::initializer_list<QWidget*>{descricaoNCM, txtDescrProd100N, txtdisplay100})
        HabilitaControle(w, false);
    // Alter, delete and clear stay disabled until a grid row is chosen.
    habilita100Nacional(false);

    plat::larguraEmCaracteres(item, 4);
    plat::larguraEmCaracteres(m[0], 10);
    plat::larguraEmCaracteres(txtCodProd100N, 15);
    plat::larguraDeNome(txtdisplay100, 14, COMPRIMENTO_UNIDADE_ESTATISTICA);
    const QFontMetrics fm(pagina->font());
    cboUnidade100->setMinimumContentsLength(14);
    // The value's caption is the longest of its row: the field keeps it whole.
    m[2]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("Valor unit. na unid. med. comercial")) + 8);

    // The item number sits with the invoice it numbers.
    auto* nota = nomeado(new QWidget, "fraNotaFiscalSaida_tab100Nacional");
    auto* ln = new QHBoxLayout(nota);
    ln->setContentsMargins(0, 0, 0, 0);
    // The window hands over the layout that holds the invoice's labels, and it is placed here in
    // front of the item number.
    ln->addLayout(rotulosNota);
    ln->addSpacing(24);
    ln->addWidget(rotulo(QStringLiteral("Item:"), item));
    ln->addWidget(item);
    l->addWidget(nota);

    auto* grade = new QGridLayout;
    MontaNCMEProduto(grade, {m[0], cmdAssistenteNCM_tab100Nacional_Individual, descricaoNCM,
                             "fraProduto_tab100Nacional", txtCodProd100N,
                             cmdAssistenteCodigoControleInterno_tab100Nacional_Individual, txtDescrProd100N});

    auto* valores = new QGridLayout;
    // Each entry puts its caption in row 0 and its field in row 1 of its own column.
    const struct {
        const char* texto;
        QWidget* campo;
    } campos[] = {
        {"Unidade de medida comercial", cboUnidade100},
        {"Quant. Comercial", m[1]},
        {"Valor unit. na unid. med. comercial", m[2]},
        {"Quant. Estatística", m[3]},
        {"Unidade estatística", txtdisplay100},
    };
    int coluna = 0;
    for (const auto& c : campos) {
        valores->addWidget(rotulo(QString::fromUtf8(c.texto), c.campo), 0, coluna);
        valores->addWidget(c.campo, 1, coluna);
        ++coluna;
    }
    // The statistical unit takes the row's room, up to its longest; the rest stays at the end.
    valores->setColumnStretch(4, 1000);
    // After the loop `coluna` is 5, an empty column that takes the leftover width.
    valores->setColumnStretch(coluna, 1);
    grade->addLayout(valores, 3, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    l->addLayout(grade);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (plat::BotaoComando* b : {cmdIncluir_tab100NacionalIndividual, cmdAlterar_tab100NacionalIndividual,
                                  cmdExcluir_tab100NacionalIndividual, cmdLimpar_tab100NacionalIndividual})
        botoes->addWidget(b);
    l->addLayout(botoes);

    auto* consulta = nomeado(new QGroupBox(QStringLiteral("Consulta Produto")), "fraConsultaProduto_tab100Nacional");
    (new QVBoxLayout(consulta))->addWidget(grdConsultaNotaFiscalSaida_tab100NacionalIndividual);
    l->addWidget(consulta, 1);

    // Seventeen widgets in entry order, chained by 16 setTabOrder calls from each widget to the
    // next.
    QWidget* ordem[] = {item,
                        m[0],
                        cmdAssistenteNCM_tab100Nacional_Individual,
                        descricaoNCM,
                        txtCodProd100N,
                        cmdAssistenteCodigoControleInterno_tab100Nacional_Individual,
                        txtDescrProd100N,
                        cboUnidade100,
                        m[1],
                        m[2],
                        m[3],
                        txtdisplay100,
                        cmdIncluir_tab100NacionalIndividual,
                        cmdAlterar_tab100NacionalIndividual,
                        cmdExcluir_tab100NacionalIndividual,
                        cmdLimpar_tab100NacionalIndividual,
                        grdConsultaNotaFiscalSaida_tab100NacionalIndividual};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void Pagina100NacionalIndividual::liga100Nacional()
{
    // Names this page of the declaration's tabs, for the rules that must bring it forward when
    // they refuse a value.
    const QList<plat::Pagina> pagina = {{m_janela.tabDeclaracao, PAGINA}};
    // Passes the window's opening flag to the NCM and decimal rules.
    const auto carregando = [this] { return m_janela.vAbrindoIndividual; };

    // The item number is stored as typed: no display format pads it, and only its zero is refused.
    plat::CampoTexto* item = txt100NacionalIndividual[0];
    // The field selects all text on focus, lets only digits through on key press, and refuses zero
    // on leaving. The same zero check is also registered as the field's rule.
    connect(item, &plat::CampoTexto::GotFocus, item, [item] { SelecionaTudo(item); });
    connect(item, &plat::CampoTexto::KeyPress, item, [](int& codigo) { FiltraDigitos(codigo); });
    connect(item, &plat::CampoTexto::LostFocus, item,
            [item, regra = RegraNumeroItemNota(pagina)] { CampoInteiro::RecusaZero(item, regra); });
    DefineRegra(item, [item, regra = RegraNumeroItemNota(pagina)] { return CampoInteiro::JulgaZero(item, regra); });

    ParametrosNCM ncm;
    ncm.descricao = txt100NacionalIndividual[4];
    ncm.unidade = txtdisplay100;
    ncm.devolveFoco = true;
    ncm.carregando = carregando;
    // Fills the NCM description and the statistical unit from the code; `devolveFoco` is set for
    // this page.
    CampoNCM::Aplica(msk100NacionalIndividual[0], ncm);
    CampoCodigoProduto::Aplica(txtCodProd100N, txtDescrProd100N);
    // Each decimal field gets its own parameters: the unit value (2) has a different scale from
    // the quantities.
    for (int i : {1, 2, 3})
        CampoDecimal::Aplica(msk100NacionalIndividual[i], decimal100Nacional(i));

    using P = Pagina100NacionalIndividual;
    LigaBotoesItem(this, {
        {cmdIncluir_tab100NacionalIndividual, &P::cmdIncluir_tab100NacionalIndividual_Click},
        {cmdAlterar_tab100NacionalIndividual, &P::cmdAlterar_tab100NacionalIndividual_Click},
        {cmdExcluir_tab100NacionalIndividual, &P::cmdExcluir_tab100NacionalIndividual_Click},
        {cmdLimpar_tab100NacionalIndividual, &P::cmdLimpar_tab100NacionalIndividual_Click},
        {cmdAssistenteNCM_tab100Nacional_Individual, &P::cmdAssistenteNCM_tab100Nacional_Individual_Click},
        {cmdAssistenteCodigoControleInterno_tab100Nacional_Individual,
         &P::cmdAssistenteCodigoControleInterno_tab100Nacional_Individual_Click},
    });

    // Kept because CarregaGrid100NacionalIndividual reloads through it, and the click handler asks
    // it whether a row may be loaded.
    eventosGrade100Individual =
        LigaGradeItem(grdConsultaNotaFiscalSaida_tab100NacionalIndividual, m_janela.vControleFocoGrid,
                      [this] { grdConsultaNotaFiscalSaida_tab100NacionalIndividual_Click(); });
}

void Pagina100NacionalIndividual::habilita100Nacional(bool habilita)
{
    // Include is left out: it stays enabled whether or not a row is chosen.
    cmdAlterar_tab100NacionalIndividual->setEnabled(habilita);
    cmdExcluir_tab100NacionalIndividual->setEnabled(habilita);
    cmdLimpar_tab100NacionalIndividual->setEnabled(habilita);
}

ItemNota100Nacional Pagina100NacionalIndividual::item100DosCampos() const
{
    ItemNota100Nacional item;
    item.numero = txt100NacionalIndividual[0]->texto();
    item.codigo = txtCodProd100N->texto();
    item.descricao = txtDescrProd100N->texto();
    // The NCM is taken as digits only, without the mask's points; the other fields are taken as
    // typed.
    item.ncm = msk100NacionalIndividual[0]->digitos();
    item.unidade = cboUnidade100->texto();
    item.qtComercial = msk100NacionalIndividual[1]->texto();
    item.valor = msk100NacionalIndividual[2]->texto();
    item.qtEstatistica = msk100NacionalIndividual[3]->texto();
    return item;
}

// ---------------------------------------------------------------------------------------------
// Grid

void Pagina100NacionalIndividual::ConfiguraGrid100NacionalIndividual()
{
    plat::Grade* g = grdConsultaNotaFiscalSaida_tab100NacionalIndividual;
    g->clear();
    g->setRows(1);
    // Fourteen columns, of which only 0 to 4 have a width. The zero-width ones still hold the
    // values the row click reads back: cells 5, 6, 7, 9 and 10.
    g->setCols(14);
    const int larguras[] = {300, 950, 1900, 1450, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int c = 0; c < 14; ++c)
        g->setColWidth(c, larguras[c]);
    g->setRow(0);
    g->setTextMatrix(0, 0, QString());
    g->setTextMatrix(0, 1, QStringLiteral("Item"));
    g->setTextMatrix(0, 2, QStringLiteral("Código do Produto"));
    g->setTextMatrix(0, 3, QStringLiteral("Quantidade"));
    g->setTextMatrix(0, 4, QStringLiteral("NCM"));
    g->setColAlignment(3, plat::ALINHA_DIREITA);
    for (int c : {1, 3})
        g->defineTipoColuna(c, plat::TipoColuna::Numero);
    for (int c : {2, 4})
        g->defineTipoColuna(c, plat::TipoColuna::Codigo);
    // The quantity as stored and the NCM code with its points: their widest forms always show.
    g->defineTextoMaisLargo(3, ParametrosDecimal::Conjunto9_5().maiorValor());
    // Replacing every '#' of the NCM mask with '9' gives the widest text the NCM column must fit.
    g->defineTextoMaisLargo(4, QString::fromLatin1(CampoNCM::MASCARA).replace(QLatin1Char('#'), QLatin1Char('9')));
}

void Pagina100NacionalIndividual::CarregaGrid100NacionalIndividual()
{
    eventosGrade100Individual->recarrega(SqlGrid100NacionalIndividual(m_janela.idNfs), LinhaGrid100NacionalIndividual);
    // The reload leaves no row chosen, so the row buttons go back to disabled.
    habilita100Nacional(false);
}

void Pagina100NacionalIndividual::grdConsultaNotaFiscalSaida_tab100NacionalIndividual_Click()
{
    plat::Grade* g = grdConsultaNotaFiscalSaida_tab100NacionalIndividual;
    const int r = g->row();
    // Row 0 is the header. Clicks are also ignored while the grid events say a load is not
    // allowed.
    if (!eventosGrade100Individual->podeCarregar() || r < 1)
        return;
    // The window's item key is what alter and delete act on; 0 means no row is chosen.
    m_janela.idItem100Nacional = g->textMatrix(r, 9).toLongLong();
    habilita100Nacional(true);
    txtCodProd100N->defineTexto(g->textMatrix(r, 2));
    txtDescrProd100N->defineTexto(g->textMatrix(r, 10));
    msk100NacionalIndividual[0]->defineTexto(g->textMatrix(r, 4));
    // The unit is chosen in the list by its stored name, not set as free text.
    EscolheUnidadeNaLista(cboUnidade100, g->textMatrix(r, 5));
    txt100NacionalIndividual[0]->defineTexto(g->textMatrix(r, 1));
    msk100NacionalIndividual[3]->defineTexto(g->textMatrix(r, 7));
    msk100NacionalIndividual[1]->defineTexto(g->textMatrix(r, 3));
    msk100NacionalIndividual[2]->defineTexto(g->textMatrix(r, 6));
}

// ---------------------------------------------------------------------------------------------
// Entry

void Pagina100NacionalIndividual::LimpaCampos100Nacional()
{
    txtCodProd100N->defineTexto(QString());
    txtDescrProd100N->defineTexto(QString());
    // Index -1 leaves no unit chosen. Neither this method nor the clear button resets
    // idItem100Nacional; the reload that follows clearing disables the row buttons.
    cboUnidade100->setListIndex(-1);
    txt100NacionalIndividual[0]->defineTexto(QString());
    txt100NacionalIndividual[4]->defineTexto(QString());
    for (plat::CampoMascarado* campo : msk100NacionalIndividual)
        campo->defineTexto(QString());
}

ParametrosDecimal Pagina100NacionalIndividual::decimal100Nacional(int Index) const
{
    // Index 2 (unit value) uses the 13_7 set; quantities 1 and 3 use 9_5. Every set refuses zero
    // with MAIOR_QUE_ZERO and names this page.
    ParametrosDecimal p = Index == 2 ? ParametrosDecimal::Conjunto13_7() : ParametrosDecimal::Conjunto9_5();
    p.recusaZero(msg::MAIOR_QUE_ZERO, {{m_janela.tabDeclaracao, PAGINA}});
    p.guardaCarga([this] { return m_janela.vAbrindoIndividual; });
    return p;
}

bool Pagina100NacionalIndividual::ValidaDados100Nacional()
{
    // If the entry refuses first, no further check runs.
    if (RecusaEntrada(this))
        return false;
    QWidget* consultaNCM = cmdAssistenteNCM_tab100Nacional_Individual;
    QWidget* consultaProduto = cmdAssistenteCodigoControleInterno_tab100Nacional_Individual;
    auto falha = [](QWidget* foco, const QString& mensagem) {
        FalhaCampo(foco, mensagem);
        return false;
    };

    // Only the unknown code brings this page forward.
    if (!ValidaCabecaItemNota({txt100NacionalIndividual[0], msk100NacionalIndividual[0], consultaNCM,
                               txt100NacionalIndividual[4], txtCodProd100N, consultaProduto, txtDescrProd100N,
                               cboUnidade100, m_janela.idMicro,
                               RegraNumeroItemNota({{m_janela.tabDeclaracao, PAGINA}})},
                              [this](int passo, QWidget* foco, const QString& mensagem) {
                                  if (passo == 5)
                                      FalhaCampo(foco, mensagem, {{m_janela.tabDeclaracao, PAGINA}});
                                  else
                                      FalhaCampo(foco, mensagem);
                              }))
        return false;
    // A zero its field refuses is refused here too, however it came to stand in the field.
    const QString* vazios[] = {&msg::QT_COMERCIAL_VAZIA_100I, &msg::VALOR_VAZIO_100I, &msg::QT_ESTATISTICA_VAZIA_100I};
    // The fields are checked in order, and the first failure stops the check. For example, a blank
    // commercial quantity (i = 1) fails with vazios[0], QT_COMERCIAL_VAZIA_100I, and its field
    // gets the focus.
    for (int i : {1, 2, 3}) {
        if (msk100NacionalIndividual[i]->texto().trimmed().isEmpty())
            return falha(msk100NacionalIndividual[i], *vazios[i - 1]);
        if (CampoDecimal::RecusaZero(msk100NacionalIndividual[i], decimal100Nacional(i)))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void Pagina100NacionalIndividual::encerraEscrita100Nacional()
{
    // Every successful write ends here: the grid reloads, the fields clear, and the item key
    // returns to 0, so alter and delete do nothing until another row is clicked.
    CarregaGrid100NacionalIndividual();
    LimpaCampos100Nacional();
    m_janela.idItem100Nacional = 0;
}

void Pagina100NacionalIndividual::cmdIncluir_tab100NacionalIndividual_Click()
{
    plat::CampoTexto* campoItem = txt100NacionalIndividual[0];
    // A blank item number gets its own message before the full validation runs.
    if (campoItem->texto().trimmed().isEmpty()) {
        FalhaCampo(campoItem, msg::ITEM_VAZIO_100I);
        return;
    }
    if (!ValidaDados100Nacional())
        return;
    const ItemNota100Nacional item = item100DosCampos();
    // Insertion stops if the number is already taken in this invoice.
    if (!NumeroItemLivre(m_janela.idNfs, item.numero, campoItem))
        return;

    // The values insert is built only after the item insert yields its new key `id`.
    InsereItemNota(m_janela.idItem100Nacional, SqlInsereItemNota100(m_janela.idNfs, item),
                   [&item](qint64 id) { return QList<Sql>{SqlInsereItemNota100Valores(id, item)}; });

    encerraEscrita100Nacional();
}

void Pagina100NacionalIndividual::cmdAlterar_tab100NacionalIndividual_Click()
{
    if (m_janela.idItem100Nacional == 0)
        return;
    if (!ValidaDados100Nacional())
        return;
    ItemNota100Nacional item = item100DosCampos();
    plat::Grade* g = grdConsultaNotaFiscalSaida_tab100NacionalIndividual;
    // The grid's stored unit for the current row is passed to UnidadeMantida along with the list's
    // text.
    item.unidade = UnidadeMantida(item.unidade, g->textMatrix(g->row(), 5));
    const QString listado = g->textMatrix(g->row(), 1);
    // The row's listed number is passed along with the typed one to the free-number check.
    if (!NumeroItemLivre(m_janela.idNfs, item.numero, txt100NacionalIndividual[0], &listado))
        return;

    // Both updates are handed over together, item row first.
    AlteraItemNota({SqlAlteraItemNota100(m_janela.idItem100Nacional, item),
                    SqlAlteraItemNota100Valores(m_janela.idItem100Nacional, item)});

    encerraEscrita100Nacional();
}

void Pagina100NacionalIndividual::cmdExcluir_tab100NacionalIndividual_Click()
{
    // Does nothing when no row is chosen, or when ExcluiItemNota returns false.
    if (m_janela.idItem100Nacional == 0 || !ExcluiItemNota(m_janela.idItem100Nacional))
        return;

    encerraEscrita100Nacional();
}

void Pagina100NacionalIndividual::cmdLimpar_tab100NacionalIndividual_Click()
{
    LimpaCampos100Nacional();
    // Reloading disables alter, delete and clear again.
    CarregaGrid100NacionalIndividual();
}

// ---------------------------------------------------------------------------------------------
// Lookups: the dialogs write the chosen code and its name straight into this page's fields.

void Pagina100NacionalIndividual::cmdAssistenteNCM_tab100Nacional_Individual_Click()
{
    // Opens the NCM dialog starting from the field's trimmed digits; the dialog writes its choice
    // back into this page's fields.
    ChamaAssistNCM(CHAVE_CONSULTA, msk100NacionalIndividual[0]->digitos().trimmed(),
                   cmdAssistenteNCM_tab100Nacional_Individual);
}

void Pagina100NacionalIndividual::cmdAssistenteCodigoControleInterno_tab100Nacional_Individual_Click()
{
    // Opens the product dialog starting from the trimmed typed code.
    ChamaAssistenteCCI(CHAVE_CONSULTA, txtCodProd100N->texto().trimmed(),
                       cmdAssistenteCodigoControleInterno_tab100Nacional_Individual);
}

} // namespace vut
