#include "monthly/PaginaPIcomPPB.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoCodigoProduto.h"
#include "fieldrules/CampoNumeroDCR.h"
#include "fieldrules/CampoNumeroDCRE.h"
#include "monthly/frmVUTmensalNovo.h"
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

using plat::botaoConsulta;
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

namespace {

const QString CHAVE_DCRE = QStringLiteral("produtoDCREPIcomPPBMensal");
const QString CHAVE_DCR = QStringLiteral("produtoDCRPIcomPPBMensal");
const QString MSG_ZERO = QStringLiteral("Este campo não pode ser igual a zero.");

// Fields of an entry frame, each under its caption: a row of the frame's grid holds the
// captions, the next one the fields. A null field leaves its column empty.
struct Celula {
    const char* legenda;
    QWidget* campo;
    int colunas = 1;
    bool estica = false;          // takes the width of its columns
    QWidget* rotulado = nullptr;  // the field the caption names, when not `campo` itself
};

void Linha(QGridLayout* grade, int linha, std::initializer_list<Celula> celulas)
{
    int coluna = 0;
    for (const Celula& c : celulas) {
        if (c.campo) {
            QWidget* rotulado = c.rotulado ? c.rotulado : c.campo;
            grade->addWidget(rotulo(QString::fromUtf8(c.legenda), rotulado), linha, coluna, 1, c.colunas);
            grade->addWidget(c.campo, linha + 1, coluna, 1, c.colunas, c.estica ? Qt::Alignment() : Qt::AlignLeft);
        }
        coluna += c.colunas;
    }
}

// The code box with its lookup button beside it, as one cell.
QWidget* CodigoComBotao(plat::CampoTexto* codigo, QWidget* botao)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(codigo);
    l->addWidget(botao);
    return w;
}

plat::BotaoComando* Botao(const char* texto, const char* nome)
{
    auto* b = nomeado(new plat::BotaoComando(QString::fromUtf8(texto)), nome);
    b->setAutoDefault(false);
    return b;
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
    Frame1 = new QGroupBox(QStringLiteral("Documento de Redução"));
    plat::marcaElemento(Frame1, QStringLiteral("Frame1"), 89);
    optDCRE_tabPIcomPPB_Mensal = nomeado(new plat::BotaoOpcao(QStringLiteral("DCR-E")), "optDCRE_tabPIcomPPB_Mensal");
    optDCR_tabPIcomPPB_Mensal = nomeado(new plat::BotaoOpcao(QStringLiteral("DCR")), "optDCR_tabPIcomPPB_Mensal");
    auto* opcoes = new QHBoxLayout(Frame1);
    opcoes->addWidget(optDCRE_tabPIcomPPB_Mensal);
    opcoes->addSpacing(24);
    opcoes->addWidget(optDCR_tabPIcomPPB_Mensal);
    opcoes->addStretch();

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
    const QList<plat::Pagina> pagina = {{m_janela.tabDeclaracao, PAGINA}};
    m_quantidade = ParametrosDecimal::Conjunto9_5().recusaZero(MSG_ZERO, pagina);
    m_valorII = ParametrosDecimal::Conjunto13_7().recusaZero(MSG_ZERO, pagina);
    m_coeficiente = {QStringLiteral("o coeficiente de redução deve ser um valor entre 0 e 100%."), pagina, false};

    for (int i = 0; i < 4; ++i) {
        plat::CampoMascarado* campo = mskPIcomPPB[i];
        const ParametrosDecimal p = i == 1 ? m_valorII : i == 2 ? ParametrosDecimal::Conjunto3_2() : m_quantidade;
        campo->defineComprimentoMaximo(p.comprimentoMaximo);
        campo->defineFormato(p.formato);
        connect(campo, &plat::CampoTexto::Change, this, [this, i] { mskPIcomPPB_Change(i); });
        connect(campo, &plat::CampoTexto::KeyPress, this, [this, i](int& codigo) { mskPIcomPPB_KeyPress(i, codigo); });
        connect(campo, &plat::CampoTexto::GotFocus, this, [this, i] { mskPIcomPPB_GotFocus(i); });
        connect(campo, &plat::CampoTexto::LostFocus, this, [this, i] { mskPIcomPPB_LostFocus(i); });
    }

    // PIS/PASEP and COFINS: zero is a value here; the comma's place and the full length are
    // tested at 13 and 22.
    ParametrosDecimal tributo = ParametrosDecimal::Conjunto13_7();
    tributo.virgulaDoFim = 13;
    tributo.comprimentoCheio = 22;
    for (plat::CampoMascarado* campo : {mskVlPisDCRE, mskVlCofinsDCRE, mskVlPisDCR, mskVlCofinsDCR})
        CampoDecimal::Aplica(campo, tributo);

    CampoNumeroDCRE::Aplica(mskDCREPIcomPPB, {QStringLiteral("Ano deve ser maior ou igual a 2001."),
                                              QStringLiteral("Número DCR-E inválido !"),
                                              QStringLiteral("Número DCR-E inválido !"),
                                              {},
                                              &vNumeroDCRE,
                                              false});
    ParametrosNumeroDCR dcr;
    dcr.mensagemAno = QStringLiteral("Ano deve ser menor ou igual a 2001 e maior ou igual a 1990.");
    dcr.mensagemInvalido = QStringLiteral("Número DCR inválido !");
    CampoNumeroDCR::Aplica(mskDCRPIcomPPB, dcr);

    CampoCodigoProduto::Aplica(txtCodProdDCREPIcomPPB, txtDescrProdDCREPIcomPPB);
    CampoCodigoProduto::Aplica(txtCodProdDCRPIcomPPB, txtDescrProdDCRPIcomPPB);
    connect(cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal, &QPushButton::clicked, this,
            &PaginaPIcomPPB::cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal_Click);
    connect(cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal, &QPushButton::clicked, this,
            &PaginaPIcomPPB::cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal_Click);

    connect(optDCRE_tabPIcomPPB_Mensal, &plat::BotaoOpcao::Click, this,
            &PaginaPIcomPPB::optDCRE_tabPIcomPPB_Mensal_Click);
    connect(optDCR_tabPIcomPPB_Mensal, &plat::BotaoOpcao::Click, this, &PaginaPIcomPPB::optDCR_tabPIcomPPB_Mensal_Click);
}

void PaginaPIcomPPB::ConfiguraGridPIcomPPBDCRE() { grdConsultaDCRE_fraPIcomPPBMensal->setRows(1); }
void PaginaPIcomPPB::ConfiguraGridPIcomPPBDCR() { grdConsultaDCR_fraPIcomPPBMensal->setRows(1); }

void PaginaPIcomPPB::carregaItens(const QString& tipo, plat::Grade* grade)
{
    grade->setRows(1);
    vSQL = Sql(QStringLiteral("SELECT I.ID_ITEM_VUT, D.ID_DEST_PRODUTO, P.NR_DCRE_DCR FROM ITEM_VUT_MEN I "
                              "INNER JOIN ITEM_VUT_MEN_PI_COM_PPB P ON P.ID_ITEM_VUT = I.ID_ITEM_VUT "
                              "INNER JOIN DESTINO_ITEM_VUT_MEN D ON D.ID_ITEM_VUT = I.ID_ITEM_VUT "
                              "WHERE I.ID_VUT_MICRO = ? AND I.IND_MOD_INTERNACAO = '2' "
                              "AND P.CD_TIPO_COEF_REDUCAO = ? ORDER BY P.NR_DCRE_DCR"),
               {m_janela.idMicro, tipo});
    int qtd = 0;
    AbreRecordset(cn, vSQL, recConsulta, &qtd);
}

void PaginaPIcomPPB::CarregaGridPIcomPPBDCRE() { carregaItens(QStringLiteral("1"), grdConsultaDCRE_fraPIcomPPBMensal); }
void PaginaPIcomPPB::CarregaGridPIcomPPBDCR() { carregaItens(QStringLiteral("2"), grdConsultaDCR_fraPIcomPPBMensal); }

void PaginaPIcomPPB::LimpaCamposDCREPIcomPPB()
{
    m_janela.vControleCombo = true;
    cboLocalDCRE->setListIndex(-1);
    m_janela.vControleCombo = false;
}

void PaginaPIcomPPB::LimpaCamposDCRPIcomPPB()
{
    m_janela.vControleCombo = true;
    cboLocalDCR->setListIndex(-1);
    cboUnidadeDCR->setListIndex(-1);
    m_janela.vControleCombo = false;
}

// ---------------------------------------------------------------------------------------------
// The switch between the two kinds: only what is shown changes, and the number field of the
// hidden kind is closed so that it cannot be reached.

void PaginaPIcomPPB::optDCRE_tabPIcomPPB_Mensal_Click()
{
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
    ChamaAssistenteCCI(CHAVE_DCRE, txtCodProdDCREPIcomPPB->texto(), cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal);
}

void PaginaPIcomPPB::cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal_Click()
{
    ChamaAssistenteCCI(CHAVE_DCR, txtCodProdDCRPIcomPPB->texto(), cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal);
}

} // namespace vut
