/*
 * Keeps the month's PI com PPB items under two kinds, DCR-E and DCR, each with its own entry frame
 * and grid frame. The option buttons show one kind's pair of frames and hide the other's, and
 * every command handler picks its kind by whether the DCR-E frame is hidden. Clicking a grid row
 * loads it into the entry through carregaLinhaDCR, which stores the item and destination keys in
 * the window; alter and delete then act on those keys. Include and alter validate the entry,
 * cross-check the database, write through the Sql builders, reload the grid and clear the entry.
 * The constructor builds the controls, then wires them, then chooses DCR-E, in that order.
 */
#include "monthly/PaginaPIcomPPB.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/NumerosReducao.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/CampoCodigoProduto.h"
#include "fieldrules/CampoNumeroDCR.h"
#include "fieldrules/CampoNumeroDCRE.h"
#include "monthly/Itens100Nacional.h"
#include "monthly/ItensPE.h"
#include "monthly/ItensPIcomPPB.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "declaration/GradeColunas.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"
#include "platform/RetencaoSaida.h"
#include "reference/ChamadasConsulta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::botaoConsulta;
using plat::CodigoComBotao;
using plat::larguraEmCaracteres;
using plat::Linha;
using plat::nomeado;
using plat::rotulo;

namespace {

// Keys passed to ChamaAssistenteCCI by the two consult buttons, one per kind.
const QString CHAVE_DCRE = QStringLiteral("produtoDCREPIcomPPBMensal");
const QString CHAVE_DCR = QStringLiteral("produtoDCRPIcomPPBMensal");
const QString MSG_ZERO = QStringLiteral("Este campo não pode ser igual a zero.");
const QString MSG_DCRE_VAZIO = QStringLiteral("O campo número DCR-E deve ser preenchido.");
const QString MSG_DCR_VAZIO = QStringLiteral("O campo número DCR deve ser preenchido.");
// The two entries word the destination check apart, one of them with a blank at its end.
const QString MSG_LOCAL_DCRE = QStringLiteral("O campo local de destino deve ser selecionado ");
const QString MSG_LOCAL_DCR = QStringLiteral("O campo local de destino deve ser selecionado");
const QString MSG_QUANTIDADE_DCRE = QStringLiteral("O campo quantidade comercial na unid. DCR-E deve ser preenchido.");
const QString MSG_II_DCR = QStringLiteral("O campo II unitário sem redução em US$ deve ser preenchido.");
const QString MSG_COEFICIENTE_DCR = QStringLiteral("O coeficiente de redução deve ser um valor entre 0 e 100%");
const QString MSG_QUANTIDADE_DCR = QStringLiteral("O campo quantidade para o destino deve ser preenchido.");
const QString MSG_UNIDADE_DCR = QStringLiteral("O campo unidade medida DCR deve ser selecionado");

// The grids' columns: 0 to 8 alike, then the DCR-E grid's values, or the DCR grid's.
enum ColunaPIcomPPB {
    // carregaItens fills columns 0 to 8 the same way for both kinds. From column 9, the DCR-E grid
    // holds PIS and COFINS, while the DCR grid holds II, coefficient and unit before them, so
    // columns 9 and 10 mean different things in each grid.
    COL_ID_ITEM = 1,
    COL_NUMERO = 2,
    COL_CODIGO = 3,
    COL_NOME = 4,
    COL_LOCAL = 5,
    COL_QUANTIDADE = 6,
    COL_ID_DESTINO = 7,
    COL_CD_LOCAL = 8,
    COL_PIS_DCRE = 9,
    COL_COFINS_DCRE = 10,
    COL_II_DCR = 9,
    COL_COEFICIENTE_DCR = 10,
    COL_UNIDADE_DCR = 11,
    COL_PIS_DCR = 12,
    COL_COFINS_DCR = 13,
};

// A field holding only spaces counts as blank.
bool Branco(const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); }

// Both grids: their columns as wide as `larguras` (twips, 0 hides), the captions, and the
// stored quantity and values as wide as their fields let them be. Only the number's caption
// and the place of the two values differ.
void MontaGrade(plat::Grade* g, const QList<int>& larguras, const QString& tituloNumero, const QString& maiorNumero,
                int pis, int cofins)
{
    // The column count is the length of larguras: 11 for the DCR-E grid and 14 for the DCR grid,
    // matching the cells carregaItens builds for each kind.
    g->clear();
    g->setRows(1);
    g->setCols(int(larguras.size()));
    for (int c = 0; c < larguras.size(); ++c)
        g->setColWidth(c, larguras.at(c));
    g->setRow(0);
    g->setTextMatrix(0, COL_NUMERO, tituloNumero);
    g->setTextMatrix(0, COL_CODIGO, QStringLiteral("Código do produto"));
    g->setTextMatrix(0, COL_NOME, QStringLiteral("Descrição do produto"));
    g->setTextMatrix(0, COL_LOCAL, QStringLiteral("Local"));
    g->setTextMatrix(0, COL_QUANTIDADE, QStringLiteral("Quantidade"));
    // pis and cofins are passed in because they sit at 9 and 10 in the DCR-E grid but at 12 and 13
    // in the DCR grid.
    g->setTextMatrix(0, pis, QStringLiteral("PIS/PASEP"));
    g->setTextMatrix(0, cofins, QStringLiteral("COFINS"));
    g->setColAlignment(COL_NUMERO, plat::ALINHA_ESQUERDA);
    g->setColAlignment(COL_CODIGO, plat::ALINHA_ESQUERDA);
    for (int c : {int(COL_QUANTIDADE), pis, cofins})
        g->setColAlignment(c, plat::ALINHA_DIREITA);
    for (int c : {int(COL_NUMERO), int(COL_QUANTIDADE), pis, cofins})
        g->defineTipoColuna(c, plat::TipoColuna::Numero);
    g->defineTipoColuna(COL_CODIGO, plat::TipoColuna::Codigo);
    g->defineTipoColuna(COL_NOME, plat::TipoColuna::Nome);
    DefineColunaDestino(g, COL_LOCAL);
    g->defineTextoMaisLargo(COL_NUMERO, maiorNumero);
    // The quantity column is sized for the largest 9_5 value, and PIS and COFINS for the largest
    // 13_7 value, whatever the rows hold.
    g->defineTextoMaisLargo(COL_QUANTIDADE, ParametrosDecimal::Conjunto9_5().maiorValor());
    for (int c : {pis, cofins})
        g->defineTextoMaisLargo(c, ParametrosDecimal::Conjunto13_7().maiorValor());
}

plat::BotaoComando* Botao(const char* texto, const char* nome)
{
    // Builds a command button with the given caption and object name.
    return nomeado(new plat::BotaoComando(QString::fromUtf8(texto)), nome);
}

} // namespace

PaginaPIcomPPB::PaginaPIcomPPB(frmVUTmensalNovo& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    montaControles();
    ligaEventos();
    // The page opens as the DCR-E switch leaves it (the option becoming chosen runs it): the
    // window's open mode choosing the DCR-E option again would run nothing, and until a switch
    // has run both pairs of frames would stand on one place.
    optDCRE_tabPIcomPPB_Mensal->setValue(true);
}

void PaginaPIcomPPB::montaControles()
{
    // Frame1 is element 89 of its family and holds the two kind options.
    Frame1 = new QGroupBox(QStringLiteral("Documento de Redução"));
    plat::marcaElemento(Frame1, QStringLiteral("Frame1"), 89);
    optDCRE_tabPIcomPPB_Mensal = nomeado(new plat::BotaoOpcao(QStringLiteral("DCR-E")), "optDCRE_tabPIcomPPB_Mensal");
    optDCR_tabPIcomPPB_Mensal = nomeado(new plat::BotaoOpcao(QStringLiteral("DCR")), "optDCR_tabPIcomPPB_Mensal");
    auto* opcoes = new QHBoxLayout(Frame1);
    opcoes->addWidget(optDCRE_tabPIcomPPB_Mensal);
    opcoes->addSpacing(24);
    opcoes->addWidget(optDCR_tabPIcomPPB_Mensal);
    opcoes->addStretch();

    // Four decimal fields in one family: 0 is the DCR-E quantity, 1 the II value, 2 the reduction
    // coefficient and 3 the DCR quantity, as the layout below places them.
    for (int i = 0; i < 4; ++i)
        mskPIcomPPB[i] = plat::elemento(new plat::CampoMascarado, "mskPIcomPPB", i);

    // DCR-E entry.
    mskDCREPIcomPPB = nomeado(new plat::CampoMascarado, "mskDCREPIcomPPB");
    txtCodProdDCREPIcomPPB = nomeado(new plat::CampoTexto, "txtCodProdDCREPIcomPPB");
    cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal = botaoConsulta("cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal", this);
    txtDescrProdDCREPIcomPPB = nomeado(new plat::CampoTexto, "txtDescrProdDCREPIcomPPB");
    cboLocalDCRE = nomeado(new plat::Lista, "cboLocalDCRE");
    mskVlPisDCRE = nomeado(new plat::CampoMascarado, "mskVlPisDCRE");
    mskVlCofinsDCRE = nomeado(new plat::CampoMascarado, "mskVlCofinsDCRE");

    // DCR entry.
    mskDCRPIcomPPB = nomeado(new plat::CampoMascarado, "mskDCRPIcomPPB");
    txtCodProdDCRPIcomPPB = nomeado(new plat::CampoTexto, "txtCodProdDCRPIcomPPB");
    cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal = botaoConsulta("cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal", this);
    txtDescrProdDCRPIcomPPB = nomeado(new plat::CampoTexto, "txtDescrProdDCRPIcomPPB");
    cboLocalDCR = nomeado(new plat::Lista, "cboLocalDCR");
    cboUnidadeDCR = nomeado(new plat::Lista, "cboUnidadeDCR");
    mskVlPisDCR = nomeado(new plat::CampoMascarado, "mskVlPisDCR");
    mskVlCofinsDCR = nomeado(new plat::CampoMascarado, "mskVlCofinsDCR");

    // Descriptions are never typed: they stay disabled and are filled from the product code's rule
    // and by confereProduto.
    for (plat::CampoTexto* descricao : {txtDescrProdDCREPIcomPPB, txtDescrProdDCRPIcomPPB}) {
        descricao->defineComprimentoMaximo(80);
        HabilitaControle(descricao, false);
    }

    // Widths after what each field holds, so that a whole value shows.
    larguraEmCaracteres(mskDCREPIcomPPB, 12);
    larguraEmCaracteres(mskDCRPIcomPPB, 10);
    for (QWidget* codigo : {txtCodProdDCREPIcomPPB, txtCodProdDCRPIcomPPB})
        larguraEmCaracteres(codigo, 15);
    for (QWidget* quantidade : {mskPIcomPPB[0], mskPIcomPPB[3]})
        larguraEmCaracteres(quantidade, 17);
    larguraEmCaracteres(mskPIcomPPB[2], 6);
    for (QWidget* valor : {mskPIcomPPB[1], mskVlPisDCRE, mskVlCofinsDCRE, mskVlPisDCR, mskVlCofinsDCR})
        larguraEmCaracteres(valor, 22);
    for (plat::Lista* lista : {cboLocalDCRE, cboLocalDCR, cboUnidadeDCR})
        lista->setMinimumContentsLength(16);

    // The DCR-E frame passes rows 0, 2 and 4 to Linha; column 3 takes the spare width.
    fraDCRE_tabPIcomPPB_Mensal = nomeado(new QGroupBox(QStringLiteral("Produto com DCR-E")), "fraDCRE_tabPIcomPPB_Mensal");
    auto* le = new QGridLayout(fraDCRE_tabPIcomPPB_Mensal);
    Linha(le, 0,
          {{"Número DCR-E", mskDCREPIcomPPB},
           {"Código do produto", CodigoComBotao(txtCodProdDCREPIcomPPB, cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal), 1,
            false, txtCodProdDCREPIcomPPB},
           {"Descrição do produto", txtDescrProdDCREPIcomPPB, 2, true}});
    Linha(le, 2, {{"Local de destino", cboLocalDCRE}, {"Quantidade comercial na unidade do DCR-E", mskPIcomPPB[0]}});
    Linha(le, 4, {{"Valor PIS/PASEP", mskVlPisDCRE}, {"Valor COFINS", mskVlCofinsDCRE}});
    le->setColumnStretch(3, 1);

    // Same layout for DCR, with II, coefficient and the DCR quantity on its second row and the
    // unit on its third.
    fraDCR_tabPIcomPPB_Mensal = nomeado(new QGroupBox(QStringLiteral("Produto com DCR")), "fraDCR_tabPIcomPPB_Mensal");
    auto* ld = new QGridLayout(fraDCR_tabPIcomPPB_Mensal);
    Linha(ld, 0,
          {{"Número DCR", mskDCRPIcomPPB},
           {"Código do produto", CodigoComBotao(txtCodProdDCRPIcomPPB, cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal), 1,
            false, txtCodProdDCRPIcomPPB},
           {"Descrição do produto", txtDescrProdDCRPIcomPPB, 2, true}});
    Linha(ld, 2,
          {{"Local de destino", cboLocalDCR},
           {"II Unitário Sem Redução em US$", mskPIcomPPB[1]},
           {"Coef. Red. %", mskPIcomPPB[2]},
           {"Quantidade para o destino", mskPIcomPPB[3]}});
    Linha(ld, 4,
          {{"Unidade medida do DCR", cboUnidadeDCR},
           {"Valor PIS/PASEP", mskVlPisDCR},
           {"Valor COFINS", mskVlCofinsDCR}});
    ld->setColumnStretch(3, 1);

    // Each grid sits alone in its own frame, so showing or hiding the frame shows or hides the
    // grid.
    grdConsultaDCRE_fraPIcomPPBMensal = nomeado(new plat::Grade, "grdConsultaDCRE_fraPIcomPPBMensal");
    grdConsultaDCR_fraPIcomPPBMensal = nomeado(new plat::Grade, "grdConsultaDCR_fraPIcomPPBMensal");
    fraConsultaDCRE_fraPIcomPPBMensal =
        nomeado(new QGroupBox(QStringLiteral("Consulta DCR-E")), "fraConsultaDCRE_fraPIcomPPBMensal");
    (new QVBoxLayout(fraConsultaDCRE_fraPIcomPPBMensal))->addWidget(grdConsultaDCRE_fraPIcomPPBMensal);
    fraConsultaDCR_fraPIcomPPBMensal =
        nomeado(new QGroupBox(QStringLiteral("Consulta DCR")), "fraConsultaDCR_fraPIcomPPBMensal");
    (new QVBoxLayout(fraConsultaDCR_fraPIcomPPBMensal))->addWidget(grdConsultaDCR_fraPIcomPPBMensal);

    cmdIncluir_tabPIcomPPB = Botao("Incluir", "cmdIncluir_tabPIcomPPB");
    cmdAlterar_tabPIcomPPB = Botao("Alterar", "cmdAlterar_tabPIcomPPB");
    cmdExcluir_tabPIcomPPB = Botao("Excluir", "cmdExcluir_tabPIcomPPB");
    cmdLimpar_tabPIcomPPB = Botao("Limpar", "cmdLimpar_tabPIcomPPB");
    // Only the chosen kind's entry shows.
    plat::DefineEntrada({cmdIncluir_tabPIcomPPB, cmdAlterar_tabPIcomPPB, cmdExcluir_tabPIcomPPB, cmdLimpar_tabPIcomPPB},
                        {mskDCREPIcomPPB, mskDCRPIcomPPB});
    auto* botoes = new QVBoxLayout;
    for (QWidget* b : {cmdIncluir_tabPIcomPPB, cmdAlterar_tabPIcomPPB, cmdExcluir_tabPIcomPPB, cmdLimpar_tabPIcomPPB})
        botoes->addWidget(b);
    botoes->addStretch();

    // Each pair of frames shares one cell: only the pair of the chosen kind is shown.
    auto* pagina = new QGridLayout(this);
    pagina->addWidget(Frame1, 0, 0, 1, 2);
    pagina->addWidget(fraDCRE_tabPIcomPPB_Mensal, 1, 0, 1, 2);
    pagina->addWidget(fraDCR_tabPIcomPPB_Mensal, 1, 0, 1, 2);
    pagina->addWidget(fraConsultaDCRE_fraPIcomPPBMensal, 2, 0);
    pagina->addWidget(fraConsultaDCR_fraPIcomPPBMensal, 2, 0);
    pagina->addLayout(botoes, 2, 1);
    pagina->setColumnStretch(0, 1);
    pagina->setRowStretch(2, 1);

    // Both kinds' controls are chained in one order; Qt skips the hidden ones when tabbing.
    QWidget* ordem[] = {optDCRE_tabPIcomPPB_Mensal,
                        optDCR_tabPIcomPPB_Mensal,
                        mskDCREPIcomPPB,
                        txtCodProdDCREPIcomPPB,
                        cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal,
                        cboLocalDCRE,
                        mskPIcomPPB[0],
                        mskVlPisDCRE,
                        mskVlCofinsDCRE,
                        mskDCRPIcomPPB,
                        txtCodProdDCRPIcomPPB,
                        cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal,
                        cboLocalDCR,
                        mskPIcomPPB[1],
                        mskPIcomPPB[2],
                        mskPIcomPPB[3],
                        cboUnidadeDCR,
                        mskVlPisDCR,
                        mskVlCofinsDCR,
                        grdConsultaDCRE_fraPIcomPPBMensal,
                        grdConsultaDCR_fraPIcomPPBMensal,
                        cmdIncluir_tabPIcomPPB,
                        cmdAlterar_tabPIcomPPB,
                        cmdExcluir_tabPIcomPPB,
                        cmdLimpar_tabPIcomPPB};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void PaginaPIcomPPB::ligaEventos()
{
    // The three rules are kept as members, so the typing handlers below and the two validations
    // judge with the same rules.
    const QList<plat::Pagina> pagina = {{m_janela.tabDeclaracao, PAGINA}};
    // The quantities (fields 0 and 3) and the II value (field 1) refuse zero, bringing the
    // declaration page forward; the coefficient gets its own rule with its range message.
    m_quantidade = ParametrosDecimal::Conjunto9_5().recusaZero(MSG_ZERO, pagina);
    m_valorII = ParametrosDecimal::Conjunto13_7().recusaZero(MSG_ZERO, pagina);
    m_coeficiente = {QStringLiteral("o coeficiente de redução deve ser um valor entre 0 e 100%."), pagina, false};

    for (int i = 0; i < 4; ++i) {
        plat::CampoMascarado* campo = mskPIcomPPB[i];
        // Field 2 takes only its maximum length and format from the 3_2 set; its judgement comes
        // from the coefficient rule set just below.
        const ParametrosDecimal p = i == 1 ? m_valorII : i == 2 ? ParametrosDecimal::Conjunto3_2() : m_quantidade;
        CampoDecimal::JulgaColagem(campo, p);
        campo->defineComprimentoMaximo(p.comprimentoMaximo);
        campo->defineFormato(p.formato);
        // Each handler is connected with its index captured, so one set of handlers serves all
        // four fields.
        connect(campo, &plat::CampoTexto::Change, this, [this, i] { mskPIcomPPB_Change(i); });
        connect(campo, &plat::CampoTexto::KeyPress, this, [this, i](int& codigo) { mskPIcomPPB_KeyPress(i, codigo); });
        connect(campo, &plat::CampoTexto::GotFocus, this, [this, i] { mskPIcomPPB_GotFocus(i); });
        connect(campo, &plat::CampoTexto::LostFocus, this, [this, i] { mskPIcomPPB_LostFocus(i); });
        if (i == 2)
            DefineRegra(campo, [campo, this] { return CampoCoeficienteReducao::Julga(campo, m_coeficiente); });
        else
            CampoDecimal::DefineRegra(campo, i == 1 ? m_valorII : m_quantidade);
    }

    // PIS/PASEP and COFINS: zero is a value here; the comma's place and the full length are
    // tested at 13 and 22.
    ParametrosDecimal tributo = ParametrosDecimal::Conjunto13_7();
    tributo.virgulaDoFim = 13;
    tributo.comprimentoCheio = 22;
    for (plat::CampoMascarado* campo : {mskVlPisDCRE, mskVlCofinsDCRE, mskVlPisDCR, mskVlCofinsDCR})
        CampoDecimal::Aplica(campo, tributo);

    // The DCR-E rule is given vNumeroDCRE's address; the include and alter also set vNumeroDCRE
    // from digitosDCRE themselves before validating.
    CampoNumeroDCRE::Aplica(mskDCREPIcomPPB, {QStringLiteral("Ano deve ser maior ou igual a 2001."),
                                              QStringLiteral("Número DCR-E inválido !"),
                                              QStringLiteral("Número DCR-E inválido !"),
                                              {},
                                              &vNumeroDCRE,
                                              false});
    // Only the year and invalid-number messages are set for the DCR rule.
    ParametrosNumeroDCR dcr;
    dcr.mensagemAno = QStringLiteral("Ano deve ser menor ou igual a 2001 e maior ou igual a 1990.");
    dcr.mensagemInvalido = QStringLiteral("Número DCR inválido !");
    CampoNumeroDCR::Aplica(mskDCRPIcomPPB, dcr);

    // Each code field is tied to the description field of its own kind.
    CampoCodigoProduto::Aplica(txtCodProdDCREPIcomPPB, txtDescrProdDCREPIcomPPB);
    CampoCodigoProduto::Aplica(txtCodProdDCRPIcomPPB, txtDescrProdDCRPIcomPPB);
    connect(cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal, &QPushButton::clicked, this,
            &PaginaPIcomPPB::cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal_Click);
    connect(cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal, &QPushButton::clicked, this,
            &PaginaPIcomPPB::cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal_Click);

    eventosGradeDCRE = EventosGradeMensal(m_janela, grdConsultaDCRE_fraPIcomPPBMensal,
                                          [this] { grdConsultaDCRE_fraPIcomPPBMensal_Click(); });
    // The DCR grid's reload loads a row only while the flag is already set: with the grid
    // focused, or by a delete that sets it.
    DiferencasGrade gradeDCR;
    // The flag lives in the window; the delete below sets it before reloading.
    gradeDCR.focoGrade = &m_janela.vControleFocoGrid;
    gradeDCR.carregaLinha = [this] { grdConsultaDCR_fraPIcomPPBMensal_Click(); };
    gradeDCR.mudancaDefineFoco = false;
    eventosGradeDCR = new EventosGrade(grdConsultaDCR_fraPIcomPPBMensal, gradeDCR);

    connect(optDCRE_tabPIcomPPB_Mensal, &plat::BotaoOpcao::Click, this,
            &PaginaPIcomPPB::optDCRE_tabPIcomPPB_Mensal_Click);
    connect(optDCR_tabPIcomPPB_Mensal, &plat::BotaoOpcao::Click, this, &PaginaPIcomPPB::optDCR_tabPIcomPPB_Mensal_Click);

    // Wires the four command buttons to their handlers.
    LigaCliques(this, {{cmdIncluir_tabPIcomPPB, &PaginaPIcomPPB::cmdIncluir_tabPIcomPPB_Click},
                       {cmdAlterar_tabPIcomPPB, &PaginaPIcomPPB::cmdAlterar_tabPIcomPPB_Click},
                       {cmdExcluir_tabPIcomPPB, &PaginaPIcomPPB::cmdExcluir_tabPIcomPPB_Click},
                       {cmdLimpar_tabPIcomPPB, &PaginaPIcomPPB::cmdLimpar_tabPIcomPPB_Click}});
}

void PaginaPIcomPPB::ConfiguraGridPIcomPPBDCRE()
{
    // DCR-E widths: column 0 narrow; 1 hidden (item id); then number, code, name, local and
    // quantity; 7 and 8 hidden (destination id and local code); then PIS and COFINS. A sample
    // number sets the number column's width.
    MontaGrade(grdConsultaDCRE_fraPIcomPPBMensal, {300, 0, 1200, 1400, 3180, 1800, 1750, 0, 0, 2000, 2000},
               QStringLiteral("Número DCR-E"), QStringLiteral("9999/99999-9"), COL_PIS_DCRE, COL_COFINS_DCRE);
}

void PaginaPIcomPPB::ConfiguraGridPIcomPPBDCR()
{
    // The DCR grid adds hidden columns 9 to 11 for II, coefficient and unit; the row load reads
    // them, but they are not shown.
    MontaGrade(grdConsultaDCR_fraPIcomPPBMensal, {300, 0, 1200, 1400, 3180, 1800, 1750, 0, 0, 0, 0, 0, 2000, 2000},
               QStringLiteral("Número DCR"), QStringLiteral("99999/9999"), COL_PIS_DCR, COL_COFINS_DCR);
}

void PaginaPIcomPPB::carregaItens(const QString& tipo, EventosGrade* eventos, plat::Grade* grade)
{
    // TIPO_DCRE selects the DCR-E number format and 11-cell rows; any other tipo gets the DCR
    // format and 14-cell rows.
    const bool dcre = tipo == QLatin1String(TIPO_DCRE);
    // The grid's event state is emptied before the new rows arrive.
    eventos->esvazia();
    // Selects only this micro's items with IND_MOD_INTERNACAO '2' and a coefficient type equal to
    // tipo, one row per destination, ordered by number.
    vSQL = Sql(QStringLiteral("SELECT ITEM_VUT_MEN.ID_ITEM_VUT, ITEM_VUT_MEN_PI_COM_PPB.NR_DCRE_DCR, "
                              "ITEM_VUT_MEN.CD_INT_PRODUTO, ITEM_VUT_MEN.NM_INT_PRODUTO, "
                              "LOCAL_DESTINO.NM_LOCAL_DESTINO, DESTINO_ITEM_VUT_MEN.QT_PROD_LOC_DEST, "
                              "DESTINO_ITEM_VUT_MEN.ID_DEST_PRODUTO, DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO, "
                              "DESTINO_ITEM_VUT_MEN.VL_II_UNIT_DOLAR, DESTINO_ITEM_VUT_MEN.PC_COEF_REDUCAO_II, "
                              "DESTINO_ITEM_VUT_MEN.NM_UNID_MED_DEST, DESTINO_ITEM_VUT_MEN.VL_PIS, "
                              "DESTINO_ITEM_VUT_MEN.VL_COFINS "
                              "FROM ITEM_VUT_MEN INNER JOIN "
                              "((ITEM_VUT_MEN_PI_COM_PPB INNER JOIN DESTINO_ITEM_VUT_MEN "
                              "ON ITEM_VUT_MEN_PI_COM_PPB.ID_ITEM_VUT = DESTINO_ITEM_VUT_MEN.ID_ITEM_VUT) "
                              "INNER JOIN LOCAL_DESTINO "
                              "ON DESTINO_ITEM_VUT_MEN.CD_LOCAL_DESTINO = LOCAL_DESTINO.CD_LOCAL_DESTINO) "
                              "ON ITEM_VUT_MEN.ID_ITEM_VUT = ITEM_VUT_MEN_PI_COM_PPB.ID_ITEM_VUT "
                              "WHERE ITEM_VUT_MEN.ID_VUT_MICRO = ? AND ITEM_VUT_MEN.IND_MOD_INTERNACAO = '2' "
                              "AND ITEM_VUT_MEN_PI_COM_PPB.CD_TIPO_COEF_REDUCAO = ? "
                              "ORDER BY ITEM_VUT_MEN_PI_COM_PPB.NR_DCRE_DCR"),
               {m_janela.idMicro, tipo});
    recConsulta = Recordset();
    // The count is what the open mode reads after the load, so it must be the true one.
    int qtd = 0;
    // If the query fails or returns no rows, no row is added and no row is made current.
    if (AbreRecordset(cn, vSQL, recConsulta, &qtd) && qtd > 0) {
        // Each column's position is looked up once for all the rows.
        const auto indice = [](const char* coluna) {
            const int i = recConsulta.indice(QString::fromLatin1(coluna));
            // A missing column stops a debug build here, naming the column; a release build passes
            // -1 on.
            Q_ASSERT_X(i >= 0, "carregaItens", coluna);
            return i;
        };
        const int numeroDCR = indice("NR_DCRE_DCR"), idItem = indice("ID_ITEM_VUT"),
                  codigo = indice("CD_INT_PRODUTO"), nome = indice("NM_INT_PRODUTO"),
                  local = indice("NM_LOCAL_DESTINO"), quantidade = indice("QT_PROD_LOC_DEST"),
                  idDestino = indice("ID_DEST_PRODUTO"), codigoLocal = indice("CD_LOCAL_DESTINO"),
                  valorII = indice("VL_II_UNIT_DOLAR"), coeficiente = indice("PC_COEF_REDUCAO_II"),
                  unidade = indice("NM_UNID_MED_DEST"), pis = indice("VL_PIS"), cofins = indice("VL_COFINS");
        QList<QStringList> linhas;
        // Reserved to the count the query returned.
        linhas.reserve(qtd);
        for (; !recConsulta.eof(); recConsulta.moveNext()) {
            auto texto = [](int coluna) { return recConsulta.texto(coluna); };
            // The DCR-E number is formatted from the raw field value, the DCR number from its
            // text.
            const QString numero = dcre ? NumeroDCREExibido(recConsulta.campo(numeroDCR))
                                        : NumeroDCRExibido(texto(numeroDCR));
            QStringList celulas;
            celulas.reserve(dcre ? 11 : 14);
            // Column 0 stays empty and the rest follow the enum; the DCR's three extra cells go
            // before PIS and COFINS, so those land at 12 and 13.
            celulas << QString() << texto(idItem) << numero << texto(codigo) << texto(nome) << texto(local)
                    << texto(quantidade) << texto(idDestino) << texto(codigoLocal);
            if (!dcre)
                celulas << texto(valorII) << texto(coeficiente) << texto(unidade);
            celulas << texto(pis) << texto(cofins);
            linhas << std::move(celulas);
        }
        grade->addItems(linhas);
        // Making row 1 current loads it when the row change may (the event family).
        grade->setRow(1);
    }
    // Runs after setRow(1), so the alter, delete and clear buttons end disabled even when making
    // row 1 current loaded it.
    habilitaEdicao(false);
}

void PaginaPIcomPPB::CarregaGridPIcomPPBDCRE()
{
    carregaItens(QLatin1String(TIPO_DCRE), eventosGradeDCRE, grdConsultaDCRE_fraPIcomPPBMensal);
}

void PaginaPIcomPPB::CarregaGridPIcomPPBDCR()
{
    carregaItens(QLatin1String(TIPO_DCR), eventosGradeDCR, grdConsultaDCR_fraPIcomPPBMensal);
}

void PaginaPIcomPPB::habilitaEdicao(bool habilita)
{
    // The include button is left as it is; only alter, delete and clear change.
    HabilitaEdicaoEntrada({cmdAlterar_tabPIcomPPB, cmdExcluir_tabPIcomPPB, cmdLimpar_tabPIcomPPB}, habilita);
}

void PaginaPIcomPPB::carregaLinhaDCR(const LinhaDCR& l, const std::function<void(const LinhaGrade&)>& meio)
{
    LinhaGrade coluna;
    // If the row cannot be opened, nothing changes and the edit buttons stay as they were.
    if (!AbreLinhaGrade(l.grade, l.eventos, coluna))
        return;

    habilitaEdicao(true);
    // The item and destination keys go into the window fields the LinhaDCR refers to; alter and
    // delete read them back from there.
    l.idItem = coluna(COL_ID_ITEM);
    l.idDestino = coluna(COL_ID_DESTINO);
    l.numero->defineTexto(coluna(COL_NUMERO));
    // The code's own rule writes its name first; the row's stored name then stands.
    l.codigo->defineTexto(coluna(COL_CODIGO));
    l.nome->defineTexto(coluna(COL_NOME));
    EscolheNaLista(l.local, coluna(COL_LOCAL));
    l.quantidade->defineTexto(coluna(COL_QUANTIDADE));
    // The hook writes the DCR's II, coefficient and unit after the quantity and before the values;
    // DCR-E passes none.
    if (meio)
        meio(coluna);
    l.pis->defineTexto(coluna(l.colunaPis));
    l.cofins->defineTexto(coluna(l.colunaCofins));
    // The opening's load of row 1 leaves the focus where the opening has it, and so does the
    // save's reload of a page the clerk is not on: a grid not shown must take no keys.
    if (!m_janela.vAbrindoMensal && l.grade->isVisible())
        l.grade->setFocus(Qt::OtherFocusReason);
}

void PaginaPIcomPPB::grdConsultaDCRE_fraPIcomPPBMensal_Click()
{
    // The aggregate's order matters: grid, events, the two key holders, number, code, description,
    // local, quantity, PIS, COFINS and their two columns. DCR-E takes field 0 as its quantity.
    carregaLinhaDCR({grdConsultaDCRE_fraPIcomPPBMensal, eventosGradeDCRE, m_janela.iditemPIcomPPBDCRE,
                     m_janela.idDestinoPIcomPPBDCRE, mskDCREPIcomPPB, txtCodProdDCREPIcomPPB, txtDescrProdDCREPIcomPPB,
                     cboLocalDCRE, mskPIcomPPB[0], mskVlPisDCRE, mskVlCofinsDCRE, COL_PIS_DCRE, COL_COFINS_DCRE},
                    {});
}

void PaginaPIcomPPB::grdConsultaDCR_fraPIcomPPBMensal_Click()
{
    // DCR takes field 3 as its quantity and fills fields 1 and 2 and the unit list through the
    // hook.
    carregaLinhaDCR({grdConsultaDCR_fraPIcomPPBMensal, eventosGradeDCR, m_janela.iditemPIcomPPBDCR,
                     m_janela.idDestinoPIcomPPBDCR, mskDCRPIcomPPB, txtCodProdDCRPIcomPPB, txtDescrProdDCRPIcomPPB,
                     cboLocalDCR, mskPIcomPPB[3], mskVlPisDCR, mskVlCofinsDCR, COL_PIS_DCR, COL_COFINS_DCR},
                    [this](const LinhaGrade& coluna) {
                        mskPIcomPPB[1]->defineTexto(coluna(COL_II_DCR));
                        mskPIcomPPB[2]->defineTexto(coluna(COL_COEFICIENTE_DCR));
                        EscolheUnidadeNaLista(cboUnidadeDCR, coluna(COL_UNIDADE_DCR));
                    });
}

// ---------------------------------------------------------------------------------------------
// Validation and clearing of the entries

bool PaginaPIcomPPB::falha(QWidget* foco, const QString& mensagem)
{
    // Always returns false, so a check can return it directly; the failure brings only the
    // declaration page forward.
    FalhaCampo(foco, mensagem, {{m_janela.tabDeclaracao, PAGINA}});
    return false;
}

bool PaginaPIcomPPB::confereProduto(plat::CampoTexto* codigo, plat::CampoTexto* descricao, QWidget* consulta)
{
    // A blank or unknown code puts the focus on the consult button rather than on the code field.
    if (Branco(codigo))
        return falha(consulta, msg::PRODUTO_VAZIO_PE);
    const QString nome = ConfereCodigoProduto(codigo, true, m_janela.idMicro);
    if (nome.isEmpty())
        return falha(consulta, msg::PRODUTO_INVALIDO_PE);
    // A known code rewrites the description with the looked-up name, so the name saved is the
    // stored one, not whatever the field held.
    descricao->defineTexto(nome);
    return true;
}

bool PaginaPIcomPPB::ValidaDadosDCREPIcomPPB()
{
    // The frame's own entry check runs first; the checks below follow the frame's field order and
    // stop at the first failure.
    if (RecusaEntrada(fraDCRE_tabPIcomPPB_Mensal))
        return false;
    if (Branco(mskDCREPIcomPPB))
        return falha(mskDCREPIcomPPB, MSG_DCRE_VAZIO);
    if (!confereProduto(txtCodProdDCREPIcomPPB, txtDescrProdDCREPIcomPPB, cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal))
        return false;
    if (cboLocalDCRE->listIndex() == -1)
        return falha(cboLocalDCRE, MSG_LOCAL_DCRE);
    if (Branco(mskPIcomPPB[0]))
        return falha(mskPIcomPPB[0], MSG_QUANTIDADE_DCRE);
    // A zero its field refuses is refused here too, however it came to stand in the field.
    return !CampoDecimal::RecusaZero(mskPIcomPPB[0], m_quantidade);
}

bool PaginaPIcomPPB::ValidaDadosDCRPIcomPPB()
{
    if (RecusaEntrada(fraDCR_tabPIcomPPB_Mensal))
        return false;
    if (Branco(mskDCRPIcomPPB))
        return falha(mskDCRPIcomPPB, MSG_DCR_VAZIO);
    if (!confereProduto(txtCodProdDCRPIcomPPB, txtDescrProdDCRPIcomPPB, cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal))
        return false;
    if (cboLocalDCR->listIndex() == -1)
        return falha(cboLocalDCR, MSG_LOCAL_DCR);
    if (Branco(mskPIcomPPB[1]))
        return falha(mskPIcomPPB[1], MSG_II_DCR);
    // Zero is refused only after the field is known not to be blank.
    if (CampoDecimal::RecusaZero(mskPIcomPPB[1], m_valorII))
        return false;
    // The coefficient is tested here only for blank.
    if (Branco(mskPIcomPPB[2]))
        return falha(mskPIcomPPB[2], MSG_COEFICIENTE_DCR);
    if (Branco(mskPIcomPPB[3]))
        return falha(mskPIcomPPB[3], MSG_QUANTIDADE_DCR);
    if (CampoDecimal::RecusaZero(mskPIcomPPB[3], m_quantidade))
        return false;
    if (cboUnidadeDCR->listIndex() == -1)
        return falha(cboUnidadeDCR, MSG_UNIDADE_DCR);
    return true;
}

void PaginaPIcomPPB::LimpaCamposDCREPIcomPPB()
{
    // Clears the DCR-E entry without touching the keys held in the window.
    mskDCREPIcomPPB->defineTexto(QString());
    txtCodProdDCREPIcomPPB->defineTexto(QString());
    txtDescrProdDCREPIcomPPB->defineTexto(QString());
    // -1 leaves no local chosen, which ValidaDadosDCREPIcomPPB then refuses.
    cboLocalDCRE->setListIndex(-1);
    mskPIcomPPB[0]->defineTexto(QString());
    mskVlPisDCRE->defineTexto(QString());
    mskVlCofinsDCRE->defineTexto(QString());
}

void PaginaPIcomPPB::LimpaCamposDCRPIcomPPB()
{
    mskDCRPIcomPPB->defineTexto(QString());
    txtCodProdDCRPIcomPPB->defineTexto(QString());
    txtDescrProdDCRPIcomPPB->defineTexto(QString());
    cboLocalDCR->setListIndex(-1);
    // Fields 1 to 3 belong to the DCR entry; field 0 is left to the DCR-E clear.
    for (int i : {1, 2, 3})
        mskPIcomPPB[i]->defineTexto(QString());
    cboUnidadeDCR->setListIndex(-1);
    mskVlPisDCR->defineTexto(QString());
    mskVlCofinsDCR->defineTexto(QString());
}

// ---------------------------------------------------------------------------------------------
// The switch between the two kinds: only what is shown changes, and the number field of the
// hidden kind is closed so that it cannot be reached.

void PaginaPIcomPPB::optDCRE_tabPIcomPPB_Mensal_Click()
{
    // The chosen kind is shown before the other is hidden.
    HabilitaControlesDependentes_optDCRE_tabPIcomPPB_Mensal(true);
    HabilitaControle(mskDCREPIcomPPB, true);
    HabilitaControlesDependentes_optDCR_tabPIcomPPB_Mensal(false);
    HabilitaControle(mskDCRPIcomPPB, false);
}

void PaginaPIcomPPB::optDCR_tabPIcomPPB_Mensal_Click()
{
    HabilitaControlesDependentes_optDCR_tabPIcomPPB_Mensal(true);
    HabilitaControle(mskDCRPIcomPPB, true);
    HabilitaControlesDependentes_optDCRE_tabPIcomPPB_Mensal(false);
    HabilitaControle(mskDCREPIcomPPB, false);
}

// Despite the parameter's name, this shows or hides: the entry frame and its grid frame go
// together, and include, alter and delete decide the kind by this frame's visibility.
void PaginaPIcomPPB::HabilitaControlesDependentes_optDCRE_tabPIcomPPB_Mensal(bool PVblnEnabled)
{
    fraDCRE_tabPIcomPPB_Mensal->setVisible(PVblnEnabled);
    fraConsultaDCRE_fraPIcomPPBMensal->setVisible(PVblnEnabled);
}

void PaginaPIcomPPB::HabilitaControlesDependentes_optDCR_tabPIcomPPB_Mensal(bool PVblnEnabled)
{
    fraDCR_tabPIcomPPB_Mensal->setVisible(PVblnEnabled);
    fraConsultaDCR_fraPIcomPPBMensal->setVisible(PVblnEnabled);
}

// ---------------------------------------------------------------------------------------------
// Entry fields

void PaginaPIcomPPB::mskPIcomPPB_Change(int Index)
{
    // Field 2 follows the coefficient's rules, field 1 the II value's, and fields 0 and 3 the
    // quantity's; the key press and focus loss handlers below split the same way.
    if (Index == 2)
        CampoCoeficienteReducao::Change(mskPIcomPPB[Index]);
    else
        CampoDecimal::Change(mskPIcomPPB[Index], Index == 1 ? m_valorII : m_quantidade);
}

void PaginaPIcomPPB::mskPIcomPPB_KeyPress(int Index, int& KeyAscii)
{
    if (Index == 2)
        CampoCoeficienteReducao::KeyPress(mskPIcomPPB[Index], m_coeficiente, KeyAscii);
    else
        CampoDecimal::KeyPress(mskPIcomPPB[Index], Index == 1 ? m_valorII : m_quantidade, KeyAscii);
}

// All four fields use the decimal focus-gain handler.
void PaginaPIcomPPB::mskPIcomPPB_GotFocus(int Index) { CampoDecimal::GotFocus(mskPIcomPPB[Index]); }

void PaginaPIcomPPB::mskPIcomPPB_LostFocus(int Index)
{
    if (Index == 2)
        CampoCoeficienteReducao::LostFocus(mskPIcomPPB[Index], m_coeficiente);
    else
        CampoDecimal::LostFocus(mskPIcomPPB[Index], Index == 1 ? m_valorII : m_quantidade);
}

void PaginaPIcomPPB::cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal_Click()
{
    // The consult opens with the code already typed and this kind's key.
    ChamaAssistenteCCI(CHAVE_DCRE, txtCodProdDCREPIcomPPB->texto(), cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal);
}

void PaginaPIcomPPB::cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal_Click()
{
    ChamaAssistenteCCI(CHAVE_DCR, txtCodProdDCRPIcomPPB->texto(), cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal);
}

// ---------------------------------------------------------------------------------------------
// Include, alter, delete and clear

QString PaginaPIcomPPB::digitosDCRE() const
{
    // The DCR-E mask's '/' and '-' are removed, leaving only digits: "1234/56789-0" becomes
    // "1234567890".
    QString n = mskDCREPIcomPPB->texto();
    n.remove(QLatin1Char('/'));
    n.remove(QLatin1Char('-'));
    return n;
}

ItemPIcomPPB PaginaPIcomPPB::itemDaEntrada(bool dcr) const
{
    ItemPIcomPPB item;
    plat::Lista* local = dcr ? cboLocalDCR : cboLocalDCRE;
    item.tipo = QLatin1String(dcr ? TIPO_DCR : TIPO_DCRE);
    item.codigo = (dcr ? txtCodProdDCRPIcomPPB : txtCodProdDCREPIcomPPB)->texto();
    item.descricao = (dcr ? txtDescrProdDCRPIcomPPB : txtDescrProdDCREPIcomPPB)->texto();
    // A DCR-E number comes from vNumeroDCRE, which the callers set from digitosDCRE; a DCR number
    // comes from the mask's digits.
    item.numero = dcr ? mskDCRPIcomPPB->digitos() : vNumeroDCRE;
    // The local is the number held as the chosen list item's data, or empty when nothing is
    // chosen.
    item.local = local->listIndex() < 0 ? QString() : QString::number(local->itemData(local->listIndex()));
    item.quantidade = mskPIcomPPB[dcr ? 3 : 0]->texto();
    item.pis = (dcr ? mskVlPisDCR : mskVlPisDCRE)->texto();
    item.cofins = (dcr ? mskVlCofinsDCR : mskVlCofinsDCRE)->texto();
    if (dcr) {
        // II, coefficient and unit are read only for a DCR item; a DCR-E item leaves them at their
        // defaults.
        item.ii = mskPIcomPPB[1]->texto();
        item.coeficiente = mskPIcomPPB[2]->texto();
        item.unidade = cboUnidadeDCR->texto();
    }
    return item;
}

bool PaginaPIcomPPB::confereOutroTipo(const ItemPIcomPPB& item, const QString& prefixo)
{
    // Looks for the same product among the other kind's items: a DCR item is matched against DCR-E
    // ones, and the reverse.
    const bool dcr = item.tipo == QLatin1String(TIPO_DCR);
    Recordset& existe = m_janela.recExiste;
    ErroBD erro;
    vSQL = SqlProdutoNoOutroTipo(m_janela.idMicro, item.codigo, QLatin1String(dcr ? TIPO_DCRE : TIPO_DCR));
    // A check whose query does not run is passed over.
    if (!TentaAbreRecordset(cn, vSQL, existe, erro) || existe.eof()
        || !CodigosProdutoIguais(existe.texto(QStringLiteral("cd_int_produto")), item.codigo))
        return true;
    // The found code and number are trimmed for the message, and the record is closed before the
    // message shows.
    const QString codigo = existe.texto(QStringLiteral("cd_int_produto")).trimmed();
    const QString numero = existe.texto(QStringLiteral("nr_dcre_dcr")).trimmed();
    existe.fecha();
    // A DCR item's message always starts with "o produto "; a DCR-E item's starts with the
    // caller's prefix, lower case from the include and capitalised from the alter.
    MensagemCampo(dcr ? ProdutoRelacionadoDCRE(QStringLiteral("o produto ") + codigo + QLatin1Char(' '), numero)
                      : ProdutoRelacionadoDCR(prefixo + codigo + QLatin1Char(' '), numero));
    return false;
}

bool PaginaPIcomPPB::confereNumero(const ItemPIcomPPB& item)
{
    if (item.tipo == QLatin1String(TIPO_DCR)) {
        // An empty refusal text means the number is accepted; otherwise the number field takes the
        // failure and false comes back through falha.
        const QString recusa = RecusaNumeroDCR(item.numero, msg::DCR_ANO, msg::DCR_INVALIDO);
        return recusa.isEmpty() || falha(mskDCRPIcomPPB, recusa);
    }
    const QString recusa = RecusaNumeroDCRE(item.numero, msg::DCRE_ANO, msg::DCRE_INVALIDO);
    return recusa.isEmpty() || falha(mskDCREPIcomPPB, recusa);
}

bool PaginaPIcomPPB::confereNumeroDCR(const ItemPIcomPPB& item)
{
    // Run by the include only, after confereNumero has accepted the number's form.
    Recordset& existe = m_janela.recExiste;
    ErroBD erro;
    // First, the number must not already belong to a different product; a found row with another
    // code refuses.
    vSQL = SqlItensDoNumero(m_janela.idMicro, item.numero, QLatin1String(TIPO_DCR));
    if (TentaAbreRecordset(cn, vSQL, existe, erro) && !existe.eof()
        && !CodigosProdutoIguais(existe.texto(QStringLiteral("cd_int_produto")), item.codigo)) {
        const QString codigo = existe.texto(QStringLiteral("cd_int_produto")).trimmed();
        existe.fecha();
        MensagemCampo(QStringLiteral("Este número do DCR já foi utilizado para ") + QLatin1Char('\r')
                      + QStringLiteral("o código do produto: ") + codigo);
        return false;
    }
    // Then the product must not already hold a different number. Both checks pass when their query
    // fails or finds nothing.
    vSQL = SqlNumerosDCRDoProduto(m_janela.idMicro, item.codigo);
    if (TentaAbreRecordset(cn, vSQL, existe, erro) && !existe.eof()
        && existe.texto(QStringLiteral("nr_dcre_dcr")).trimmed() != item.numero.trimmed()) {
        const QString numero = existe.texto(QStringLiteral("nr_dcre_dcr")).trimmed();
        existe.fecha();
        // The code runs into "já" as the message has always read.
        MensagemCampo(ProdutoRelacionadoDCR(QStringLiteral("O produto ") + item.codigo, numero));
        return false;
    }
    existe.fecha();
    return true;
}

void PaginaPIcomPPB::insereDestino(const QString& idItem, const ItemPIcomPPB& item, QString& idDestino)
{
    // The destination is written first and its new key read back; if that read fails, idDestino
    // keeps its old value.
    vSQL = SqlInsereDestinoPIcomPPB(idItem, item);
    ExecutaSQL(cn, vSQL);
    vSQL = SqlNovoIdDestinoPE();
    if (AbreRecordset(cn, vSQL, m_janela.recValorItemDestino))
        idDestino = m_janela.recValorItemDestino.texto(QStringLiteral("IdItemDest"));
    m_janela.recValorItemDestino.fecha();
}

void PaginaPIcomPPB::cmdIncluir_tabPIcomPPB_Click()
{
    // The kind is read from the screen: with the DCR-E frame hidden, the DCR entry is the one
    // shown.
    const bool dcr = fraDCRE_tabPIcomPPB_Mensal->isHidden();
    // Set before validation, so the item built below carries the DCR-E number as now typed.
    if (!dcr)
        vNumeroDCRE = digitosDCRE();
    if (!(dcr ? ValidaDadosDCRPIcomPPB() : ValidaDadosDCREPIcomPPB()))
        return;
    ItemPIcomPPB item = itemDaEntrada(dcr);
    // Cross-checks run in order: the other kind, the number's form, and for DCR the pairing of
    // number and product. Each refusal has already shown its message when it returns.
    if (!confereOutroTipo(item, QStringLiteral("o produto ")) || !confereNumero(item))
        return;
    if (dcr && !confereNumeroDCR(item))
        return;

    QString& idItem = dcr ? m_janela.iditemPIcomPPBDCR : m_janela.iditemPIcomPPBDCRE;
    QString& idDestino = dcr ? m_janela.idDestinoPIcomPPBDCR : m_janela.idDestinoPIcomPPBDCRE;
    plat::CampoMascarado* numero = dcr ? mskDCRPIcomPPB : mskDCREPIcomPPB;
    Recordset& existe = m_janela.recExiste;
    ErroBD erro;
    // Looks up the item built from the entry; if the query fails, the include stops with nothing
    // written.
    vSQL = SqlItemPIcomPPB(m_janela.idMicro, item);
    if (!TentaAbreRecordset(cn, vSQL, existe, erro)) {
        existe.fecha();
        return;
    }
    // No item yet: the item, its number row and its first destination are written in that order,
    // each using the key read back in the step before.
    if (existe.eof()) {
        vHouveAlteracao = true;
        vSQL = SqlInsereItemPIcomPPB(m_janela.idMicro, item);
        ExecutaSQL(cn, vSQL);
        vSQL = SqlNovoIdItemPE();
        if (AbreRecordset(cn, vSQL, m_janela.recValorItem))
            idItem = m_janela.recValorItem.texto(QStringLiteral("IdItemVut"));
        m_janela.recValorItem.fecha();
        // The DCR-E number is read from the field again just before its row is written.
        if (!dcr)
            item.numero = vNumeroDCRE = digitosDCRE();
        vSQL = SqlInsereNumeroPIcomPPB(idItem, item);
        ExecutaSQL(cn, vSQL);
        insereDestino(idItem, item, idDestino);
    } else {
        // The found item's key is taken only once its destination is written: a refusal
        // here leaves the pair of keys the last row load gave, so an alter or delete
        // started next still works on one item and its own destination.
        const QString encontrado = existe.texto(QStringLiteral("id_item_vut"));
        // The item already exists: it gets a new destination unless it already has one at this
        // local.
        vSQL = SqlDestinoDoItemPE(encontrado, item.local);
        if (!TentaAbreRecordset(cn, vSQL, existe, erro)) {
            existe.fecha();
            return;
        }
        if (!existe.eof()) {
            existe.fecha();
            // The refusal message differs by kind: DCR says the product is already included, DCR-E
            // that the destination is.
            falha(numero, dcr ? msg::PRODUTO_JA_INCLUIDO : msg::DESTINO_JA_INCLUIDO_PE);
            return;
        }
        vHouveAlteracao = true;
        insereDestino(encontrado, item, idDestino);
        idItem = encontrado;
    }
    // Reload first, then clear; if the reload's row 1 load refills the entry, the clear empties it
    // again.
    if (dcr) {
        CarregaGridPIcomPPBDCR();
        LimpaCamposDCRPIcomPPB();
    } else {
        CarregaGridPIcomPPBDCRE();
        LimpaCamposDCREPIcomPPB();
    }
    // existe is closed last, after the grid and entry are refreshed.
    existe.fecha();
}

void PaginaPIcomPPB::cmdAlterar_tabPIcomPPB_Click()
{
    const bool dcr = fraDCRE_tabPIcomPPB_Mensal->isHidden();
    const QString& idItem = dcr ? m_janela.iditemPIcomPPBDCR : m_janela.iditemPIcomPPBDCRE;
    const QString& idDestino = dcr ? m_janela.idDestinoPIcomPPBDCR : m_janela.idDestinoPIcomPPBDCRE;
    // No item has been loaded from the grid, so there is nothing to alter.
    if (idItem.isEmpty()) {
        MensagemCampo(dcr ? msg::SELECIONE_DCR : msg::SELECIONE_DCRE);
        return;
    }
    if (!dcr)
        vNumeroDCRE = digitosDCRE();
    if (!(dcr ? ValidaDadosDCRPIcomPPB() : ValidaDadosDCREPIcomPPB()))
        return;
    ItemPIcomPPB item = itemDaEntrada(dcr);
    plat::Grade* g = dcr ? grdConsultaDCR_fraPIcomPPBMensal : grdConsultaDCRE_fraPIcomPPBMensal;
    const int linha = g->row();
    // The unit is settled against the one stored in the grid row, by UnidadeMantida, before
    // anything is compared.
    if (dcr)
        item.unidade = UnidadeMantida(item.unidade, g->textMatrix(linha, COL_UNIDADE_DCR));
    // An alter cannot change the product code; a different code stops it here.
    if (!CodigosProdutoIguais(item.codigo, g->textMatrix(linha, COL_CODIGO))) {
        MensagemCampo(msg::PRODUTO_NAO_ALTERAVEL);
        return;
    }
    if (!confereOutroTipo(item, QStringLiteral("O produto ")) || !confereNumero(item))
        return;

    plat::CampoMascarado* numero = dcr ? mskDCRPIcomPPB : mskDCREPIcomPPB;
    plat::Lista* local = dcr ? cboLocalDCR : cboLocalDCRE;
    Recordset& existe = m_janela.recExiste;
    ErroBD erro;
    // The number is searched for elsewhere only when its displayed form differs from the grid
    // row's, so an unchanged number never counts against the item's own row.
    const QString exibido = dcr ? NumeroDCRExibido(item.numero) : NumeroDCREExibido(item.numero);
    if (exibido != g->textMatrix(linha, COL_NUMERO).trimmed()) {
        vSQL = SqlItensDoNumero(m_janela.idMicro, item.numero, item.tipo);
        if (TentaAbreRecordset(cn, vSQL, existe, erro) && !existe.eof()) {
            existe.fecha();
            falha(numero, dcr ? msg::DCR_JA_INCLUIDO : msg::DCRE_JA_INCLUIDO);
            return;
        }
        existe.fecha();
    }
    // Whole names compared in both kinds: a name cut short would make every long name a
    // change of local, refused for an item with several destinations.
    if (local->texto().trimmed() != g->textMatrix(linha, COL_LOCAL).trimmed()) {
        bool repetido = false;
        if (!dcr) {
            // A DCR-E local change is refused when this item already has a destination at the new
            // local.
            vSQL = SqlDestinoDoItemPE(idItem, item.local);
            repetido = TentaAbreRecordset(cn, vSQL, existe, erro) && !existe.eof();
        } else {
            vSQL = SqlDestinosDoItemPE(idItem);
            // A DCR local change is refused only when the item has more than one destination and
            // one of them already uses the new local; with a single destination the scan never
            // runs.
            if (TentaAbreRecordset(cn, vSQL, existe, erro) && existe.recordCount() > 1)
                for (; !existe.eof() && !repetido; existe.moveNext())
                    repetido = existe.texto(QStringLiteral("CD_LOCAL_DESTINO")) == item.local;
        }
        existe.fecha();
        if (repetido) {
            falha(local, msg::DESTINO_JA_INFORMADO_PE);
            return;
        }
    }

    // The changes are written as three statements: the item's code row, its number row and the
    // destination.
    vHouveAlteracao = true;
    vSQL = SqlAlteraCodigoPIcomPPB(idItem, item);
    ExecutaSQL(cn, vSQL);
    if (!dcr)
        item.numero = vNumeroDCRE = digitosDCRE();
    vSQL = SqlAlteraNumeroPIcomPPB(idItem, item);
    ExecutaSQL(cn, vSQL);
    vSQL = SqlAlteraDestinoPIcomPPB(idDestino, item);
    ExecutaSQL(cn, vSQL);

    if (dcr)
        CarregaGridPIcomPPBDCR();
    else
        CarregaGridPIcomPPBDCRE();
    // The reloaded grid painted before the entry is cleared.
    plat::RepintaNoPasso();
    if (dcr)
        LimpaCamposDCRPIcomPPB();
    else
        LimpaCamposDCREPIcomPPB();
    // Focus returns to this kind's number field for the next entry.
    numero->setFocus(Qt::OtherFocusReason);
    habilitaEdicao(false);
}

void PaginaPIcomPPB::cmdExcluir_tabPIcomPPB_Click()
{
    // Set first, whether or not the delete goes ahead; the DCR grid's reload reads it.
    m_janela.vControleFocoGrid = true;
    bool dcr = fraDCRE_tabPIcomPPB_Mensal->isHidden();
    // Both keys must be held, meaning a row has been loaded for the kind shown.
    if (dcr ? m_janela.iditemPIcomPPBDCR.isEmpty() || m_janela.idDestinoPIcomPPBDCR.isEmpty()
            : m_janela.iditemPIcomPPBDCRE.isEmpty() || m_janela.idDestinoPIcomPPBDCRE.isEmpty()) {
        MensagemCampo(dcr ? msg::SELECIONE_DCR : msg::SELECIONE_DCRE);
        return;
    }
    if (plat::MsgBox(msg::CONFIRMA_EXCLUSAO, plat::Icone::Informacao, plat::Botoes::SimNao, TITULO_SISTEMA)
        == plat::Resposta::Sim) {
        vHouveAlteracao = true;
        // The kind is read again after the dialog closes.
        dcr = fraDCRE_tabPIcomPPB_Mensal->isHidden();
        const QString idItem = dcr ? m_janela.iditemPIcomPPBDCR : m_janela.iditemPIcomPPBDCRE;
        const QString idDestino = dcr ? m_janela.idDestinoPIcomPPBDCR : m_janela.idDestinoPIcomPPBDCRE;
        // The destination is deleted first; the item follows only when the query for its remaining
        // destinations runs and finds none.
        vSQL = SqlExcluiDestinoPE(idDestino);
        ExecutaSQL(cn, vSQL);
        Recordset& existe = m_janela.recExiste;
        ErroBD erro;
        // The item's PI com PPB row goes with it by the schema's cascade.
        vSQL = SqlDestinosDoItemPE(idItem);
        if (TentaAbreRecordset(cn, vSQL, existe, erro) && existe.eof()) {
            vSQL = SqlExcluiItemPE(idItem);
            ExecutaSQL(cn, vSQL);
        }
        existe.fecha();
        // Clear first, then reload, so a row the reload loads stays in the entry.
        if (dcr) {
            LimpaCamposDCRPIcomPPB();
            CarregaGridPIcomPPBDCR();
        } else {
            LimpaCamposDCREPIcomPPB();
            CarregaGridPIcomPPBDCRE();
        }
    }
    // Runs after a cancelled dialog too, and after the reload, so the edit buttons always end
    // disabled.
    habilitaEdicao(false);
}

void PaginaPIcomPPB::cmdLimpar_tabPIcomPPB_Click()
{
    // Follows the option buttons, not the frames; with neither option chosen, nothing is cleared.
    if (optDCR_tabPIcomPPB_Mensal->value()) {
        LimpaCamposDCRPIcomPPB();
        CarregaGridPIcomPPBDCR();
    } else if (optDCRE_tabPIcomPPB_Mensal->value()) {
        LimpaCamposDCREPIcomPPB();
        CarregaGridPIcomPPBDCRE();
    }
}

} // namespace vut
