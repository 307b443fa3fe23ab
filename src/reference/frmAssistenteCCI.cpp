/*
 * One window that either picks a product or maintains the product table; vManutencaoProduto, read
 * at load, decides which. As a picker it lists products whose code starts with the filter and
 * writes the chosen code and name back to the caller through DestinosProduto and vOrigemCCI. In
 * maintenance it lists the whole table, opens the shared connection and its transaction through
 * IniciaManutencao, and leaves including, altering and deleting to m_edicao. The constructor fills
 * m_edicao with the boxes, buttons, messages and statement builders. The grid's events go to
 * m_edicao, except a double click, which goes to cmdOk_Click.
 */
#include "reference/frmAssistenteCCI.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoCodigoProduto.h"
#include "fieldrules/CampoTextoLivre.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/MessageBox.h"
#include "reference/DestinosConsulta.h"
#include "reference/Manutencao.h"
#include "reference/SqlReferencia.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>

namespace vut {

frmAssistenteCCI::frmAssistenteCCI(QWidget* parent) : DialogoReferencia(parent)
{
    setObjectName(QStringLiteral("frmAssistenteCCI"));
    setWindowTitle(QStringLiteral("Selecione o Código do Produto"));
    // Positions and sizes are in design units; px turns them into pixels.
    defineAreaCliente(8415, 5085);

    fraAssistenteCCI = cria<QFrame>(this, "fraAssistenteCCI");
    posiciona(fraAssistenteCCI, 0, 0, 8415, 5055);
    QWidget* f = fraAssistenteCCI;

    lblCodigoProduto = cria<QLabel>(f, "lblCodigoProduto");
    lblCodigoProduto->setText(QStringLiteral("Código do produto"));
    posiciona(lblCodigoProduto, 120, 120, 1305, 195);
    lblDescricaoProduto = cria<QLabel>(f, "lblDescricaoProduto");
    lblDescricaoProduto->setText(QStringLiteral("Descrição do produto"));
    posiciona(lblDescricaoProduto, 2000, 120, 1530, 195);
    for (QLabel* l : {lblCodigoProduto, lblDescricaoProduto})
        l->adjustSize();

    txtCodigoProduto = cria<plat::CampoTexto>(f, "txtCodigoProduto");
    txtCodigoProduto->defineComprimentoMaximo(15);
    posiciona(txtCodigoProduto, 120, 360, 1695, 285);
    txtDescricaoProduto = cria<plat::CampoTexto>(f, "txtDescricaoProduto");
    txtDescricaoProduto->defineComprimentoMaximo(45);
    posiciona(txtDescricaoProduto, 2000, 360, 6255, 285);
    // The code box as wide as a whole code; the description keeps its distance from it and its
    // right edge, and its caption stays above it.
    CampoCodigoProduto::DefineLargura(txtCodigoProduto);
    // The designed gap between the code box's right edge (120 + 1695) and the description's left
    // (2000): 185 units, in pixels.
    const int vao = px(2000) - px(120 + 1695);
    const int direita = txtDescricaoProduto->geometry().right();
    // The description starts at its designed place, or later if the widened code box would come
    // within the gap of it. Its width is recomputed so that its right edge stays at `direita`.
    const int inicio = std::max(txtDescricaoProduto->x(), txtCodigoProduto->geometry().right() + 1 + vao);
    txtDescricaoProduto->setGeometry(inicio, txtDescricaoProduto->y(), direita + 1 - inicio, txtDescricaoProduto->height());
    lblDescricaoProduto->move(inicio, lblDescricaoProduto->y());
    connect(txtCodigoProduto, &plat::CampoTexto::KeyPress, this, [](int& c) { CampoTextoLivre::KeyPress(c); });
    connect(txtDescricaoProduto, &plat::CampoTexto::KeyPress, this, [](int& c) { CampoTextoLivre::KeyPress(c); });

    grdAssistenteCCI = cria<plat::Grade>(f, "grdAssistenteCCI");
    posiciona(grdAssistenteCCI, 120, 720, 8175, 3615);
    // Four columns. Columns 0 and 1 carry no data (CarregaGridProduto fills them with empty
    // strings), and Form_Load gives column 1 a width of zero. Column 2 holds the code and column 3
    // the name.
    grdAssistenteCCI->setCols(4);
    grdAssistenteCCI->setTextMatrix(0, 2, QStringLiteral("Código do Produto"));
    grdAssistenteCCI->setTextMatrix(0, 3, QStringLiteral("Descrição do Produto"));
    grdAssistenteCCI->setColAlignment(2, plat::ALINHA_ESQUERDA);
    titulosDaGrade(grdAssistenteCCI, 2);
    grdAssistenteCCI->setColWidth(0, larguraTexto(grdAssistenteCCI, QString(), 4));
    grdAssistenteCCI->setColWidth(2, larguraTexto(grdAssistenteCCI, grdAssistenteCCI->textMatrix(0, 2), 10));
    // The name column is padded as wide as the grid allows: fonts wider than the design's
    // would otherwise push it past the grid's edge.
    const int disponivel = 8175 - 360 - grdAssistenteCCI->colWidth(0) - grdAssistenteCCI->colWidth(2);
    grdAssistenteCCI->setColWidth(
        3, std::min(larguraTexto(grdAssistenteCCI, grdAssistenteCCI->textMatrix(0, 3), 73), disponivel));
    grdAssistenteCCI->defineTipoColuna(2, plat::TipoColuna::Codigo);
    grdAssistenteCCI->defineTipoColuna(3, plat::TipoColuna::Nome);

    fraFiltro = cria<QFrame>(f, "fraFiltro");
    fraFiltro->setFrameShape(QFrame::StyledPanel);
    posiciona(fraFiltro, 60, 4320, 5355, 675);
    Label1 = cria<QLabel>(fraFiltro, "Label1");
    Label1->setText(QStringLiteral("Selecione um código"));
    posiciona(Label1, 120, 300, 1785, 195);
    txtCodigo = cria<plat::CampoTexto>(fraFiltro, "txtCodigo");
    txtCodigo->defineComprimentoMaximo(15);
    posiciona(txtCodigo, 1980, 240, 2175, 300);
    CampoCodigoProduto::DefineLargura(txtCodigo);
    cmdFiltro = botao(fraFiltro, "cmdFiltro", QStringLiteral("Aplicar"));
    posiciona(cmdFiltro, 4260, 210, 975, 360);
    ajustaFiltro(fraFiltro, Label1, txtCodigo, cmdFiltro);

    cmdIncluir_Produto = botao(f, "cmdIncluir_Produto", QStringLiteral("Incluir"));
    posiciona(cmdIncluir_Produto, 4080, 4560, 975, 375);
    cmdIncluir_Produto->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    cmdAlterar_Produto = botao(f, "cmdAlterar_Produto", QStringLiteral("Alterar"));
    posiciona(cmdAlterar_Produto, 5160, 4560, 975, 375);
    cmdAlterar_Produto->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Alter and delete wait for a chosen row. CarregaGridProduto disables them again on every
    // reload.
    cmdAlterar_Produto->setEnabled(false);
    cmdExcluir_Produto = botao(f, "cmdExcluir_Produto", QStringLiteral("Excluir"));
    posiciona(cmdExcluir_Produto, 6240, 4560, 975, 375);
    cmdExcluir_Produto->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdExcluir_Produto->setEnabled(false);
    for (QPushButton* b : {cmdIncluir_Produto, cmdAlterar_Produto, cmdExcluir_Produto})
        b->setIconSize(QSize(16, 16));
    cmdOk = botao(f, "cmdOk", QStringLiteral("Ok"));
    // Ok shares the delete button's place. The two never show together: the picker hides the
    // product buttons, and maintenance hides Ok.
    posiciona(cmdOk, 6240, 4560, 975, 375);
    definePadrao(cmdOk);
    cmdCancela = botao(f, "cmdCancela", QStringLiteral("Cancela"));
    posiciona(cmdCancela, 7320, 4560, 975, 375);

    connect(cmdFiltro, &QPushButton::clicked, this, &frmAssistenteCCI::cmdFiltro_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmAssistenteCCI::cmdOk_Click);
    connect(cmdCancela, &QPushButton::clicked, this, &frmAssistenteCCI::cmdCancela_Click);
    connect(cmdIncluir_Produto, &QPushButton::clicked, this, &frmAssistenteCCI::cmdIncluir_Produto_Click);
    connect(cmdAlterar_Produto, &QPushButton::clicked, this, &frmAssistenteCCI::cmdAlterar_Produto_Click);
    connect(cmdExcluir_Produto, &QPushButton::clicked, this, &frmAssistenteCCI::cmdExcluir_Produto_Click);
    // Focusing the filter box selects its text, so typing replaces the previous filter.
    connect(txtCodigo, &plat::CampoTexto::GotFocus, txtCodigo, &plat::CampoTexto::selecionaTudo);

    plat::Grade* g = grdAssistenteCCI;
    connect(g, &plat::Grade::Click, this, &frmAssistenteCCI::grdAssistenteCCI_Click);
    connect(g, &plat::Grade::DblClick, this, &frmAssistenteCCI::grdAssistenteCCI_DblClick);
    // The heading row is part of the grid: a double click there counts as one on the grid.
    connect(g->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &frmAssistenteCCI::grdAssistenteCCI_DblClick);
    connect(g, &plat::Grade::GotFocus, this, &frmAssistenteCCI::grdAssistenteCCI_GotFocus);
    connect(g, &plat::Grade::LostFocus, this, &frmAssistenteCCI::grdAssistenteCCI_LostFocus);
    connect(g, &plat::Grade::KeyDown, this, &frmAssistenteCCI::grdAssistenteCCI_KeyDown);
    connect(g, &plat::Grade::KeyPress, this, &frmAssistenteCCI::grdAssistenteCCI_KeyPress);
    connect(g, &plat::Grade::MouseUp, this, &frmAssistenteCCI::grdAssistenteCCI_MouseUp);
    connect(g, &plat::Grade::RowColChange, this, &frmAssistenteCCI::grdAssistenteCCI_RowColChange);

    DefinicaoEdicao d;
    d.grade = grdAssistenteCCI;
    // Tells m_edicao which grid column holds the key that the alter and delete statements use.
    d.colunaCodigo = 2;
    d.codigo = txtCodigoProduto;
    d.descricao = txtDescricaoProduto;
    d.alterar = cmdAlterar_Produto;
    d.excluir = cmdExcluir_Produto;
    d.codigoVazio = QStringLiteral("O campo código do produto deve ser preenchido.");
    d.descricaoVazia = QStringLiteral("O campo descrição do produto deve ser preenchido.");
    d.codigoRepetido = QStringLiteral("O código de produto informado já foi incluído anteriormente.");
    d.verifica = SqlVerificaProduto;
    d.inclui = SqlIncluiProduto;
    d.altera = SqlAlteraProduto;
    d.exclui = SqlExcluiProduto;
    // These callbacks capture this. m_edicao is a member, so it lives no longer than the dialog.
    d.carregaGrade = [this] { CarregaGridProduto(); };
    d.limpaCampos = [this] { LimpaCamposProduto(); };
    m_edicao.define(std::move(d));

    // The mode is therefore fixed while the dialog is being built.
    Form_Load();
}

void frmAssistenteCCI::Form_Load()
{
    // Form_Unload clears the global after a maintenance visit, so the next opening is a picker
    // unless it is set again.
    m_manutencao = vManutencaoProduto;
    grdAssistenteCCI->setColWidth(1, 0);
    centraliza();

    if (!m_manutencao) {
        // The grid grows up into the room of the hidden edit boxes: top 240 and height 4095 end at
        // 4335, the same bottom as the designed 720 + 3615.
        posiciona(grdAssistenteCCI, 120, 240, 8175, 4095);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdIncluir_Produto, cmdAlterar_Produto, cmdExcluir_Produto,
                                                          lblCodigoProduto, lblDescricaoProduto, txtCodigoProduto,
                                                          txtDescricaoProduto})
            w->hide();
        cmdOk->show();
        cmdCancela->setText(QStringLiteral("Cancela"));
        ordemTabulacao({txtCodigo, cmdFiltro, grdAssistenteCCI, cmdOk, cmdCancela});
    } else {
        fraFiltro->hide();
        cmdOk->hide();
        cmdCancela->setText(QStringLiteral("Fechar"));
        ordemTabulacao({txtCodigoProduto, txtDescricaoProduto, cmdIncluir_Produto, cmdAlterar_Produto,
                     cmdExcluir_Produto, cmdCancela, grdAssistenteCCI});
        // The connection opens before the grid loads, so the product query reads through the new
        // `cn` and inside its transaction.
        IniciaManutencao();
    }

    CarregaGridProduto();

    // A row count below 2 means only the heading row is there.
    if (!m_manutencao && grdAssistenteCCI->rows() < 2) {
        // Nothing to choose: Activate reports it and closes.
        cmdOk->setEnabled(false);
        // Cancel goes too, since Form_Activate reports the empty list and closes the dialog.
        cmdCancela->setEnabled(false);
        grdAssistenteCCI->setEnabled(false);
    }
}

void frmAssistenteCCI::Form_Activate()
{
    // Maintenance opens even over an empty table; only an empty picker list is reported.
    if (m_manutencao || grdAssistenteCCI->rows() >= 2)
        return;
    plat::MsgBox(QStringLiteral("Código de produto não encontrado!"), plat::Icone::Critico, plat::Botoes::OK,
                 TITULO_SISTEMA);
    reject();
}

bool frmAssistenteCCI::Form_QueryUnload()
{
    // A picker always closes. Maintenance closes only once the question about pending changes
    // allows it.
    return !m_manutencao || ConfirmaFechamentoManutencao();
}

void frmAssistenteCCI::Form_Unload()
{
    if (!m_manutencao)
        return;
    EncerraManutencao();
    vManutencaoProduto = false;
}

void frmAssistenteCCI::LimpaCamposProduto()
{
    txtCodigoProduto->defineTexto(QString());
    txtDescricaoProduto->defineTexto(QString());
}

void frmAssistenteCCI::CarregaGridProduto()
{
    plat::Grade* g = grdAssistenteCCI;
    {
        // Emptying the grid is no row change to act on.
        QScopedValueRollback<bool> guarda(m_edicao.esvaziando(), true);
        // Only the heading row stays. The rollback puts the flag back to its former value when the
        // block ends.
        g->setRows(1);
    }
    // vCodigoPesquisa is the last filter applied through cmdFiltro_Click; in maintenance it has no
    // effect.
    vSQL = SqlGridProduto(vCodigoPesquisa, m_manutencao);
    // Reset before opening, so a failed open leaves no earlier rows to list and the grid stays
    // empty.
    recConsulta = Recordset();
    AbreRecordset(cn, vSQL, recConsulta);
    if (recConsulta.estaAberto() && recConsulta.recordCount() > 0) {
        QList<QStringList> linhas;
        for (recConsulta.moveFirst(); !recConsulta.eof(); recConsulta.moveNext())
            linhas << QStringList{QString(), QString(), recConsulta.texto(QStringLiteral("CD_INT_PRODUTO")),
                                  recConsulta.texto(QStringLiteral("NM_INT_PRODUTO"))};
        g->addItems(linhas);
        // The first product becomes the current row.
        g->setRow(1);
    }
    // After a reload no row has been chosen for editing, whatever was chosen before.
    cmdAlterar_Produto->setEnabled(false);
    cmdExcluir_Produto->setEnabled(false);
}

void frmAssistenteCCI::cmdFiltro_Click()
{
    // An empty filter lists every product; SqlGridProduto trims the filter again anyway.
    vCodigoPesquisa = txtCodigo->texto().trimmed();
    CarregaGridProduto();
}

void frmAssistenteCCI::cmdOk_Click()
{
    if (!m_manutencao) {
        // With no product listed there is nothing to write, and the dialog stays.
        if (grdAssistenteCCI->rows() < 2)
            return;
        // m_edicao's current row gives the code (column 2) and the name (column 3) sent to the
        // caller.
        const int r = m_edicao.linhaAtual();
        EscreveNoChamador(DestinosProduto(), vOrigemCCI,
                          {grdAssistenteCCI->textMatrix(r, 2), grdAssistenteCCI->textMatrix(r, 3)});
    }
    // In maintenance nothing is written; the dialog only closes.
    accept();
}

void frmAssistenteCCI::cmdCancela_Click()
{
    reject();
}

void frmAssistenteCCI::cmdIncluir_Produto_Click()
{
    m_edicao.Incluir();
}

void frmAssistenteCCI::cmdAlterar_Produto_Click()
{
    m_edicao.Alterar();
}

void frmAssistenteCCI::cmdExcluir_Produto_Click()
{
    m_edicao.Excluir();
}

void frmAssistenteCCI::grdAssistenteCCI_DblClick()
{
    // In either mode this ends in cmdOk_Click, so a double click in maintenance also closes the
    // dialog.
    if (grdAssistenteCCI->rows() >= 2)
        cmdOk_Click();
}

// The remaining grid events pass unchanged to m_edicao, which keeps the chosen row, the edit boxes
// and the alter and delete buttons in step.
void frmAssistenteCCI::grdAssistenteCCI_Click() { m_edicao.Click(); }
void frmAssistenteCCI::grdAssistenteCCI_GotFocus() { m_edicao.GotFocus(); }
void frmAssistenteCCI::grdAssistenteCCI_LostFocus() { m_edicao.LostFocus(); }
void frmAssistenteCCI::grdAssistenteCCI_KeyDown(int& KeyCode, int Shift) { m_edicao.KeyDown(KeyCode, Shift); }
void frmAssistenteCCI::grdAssistenteCCI_KeyPress(int& KeyAscii) { m_edicao.KeyPress(KeyAscii); }
void frmAssistenteCCI::grdAssistenteCCI_MouseUp() { m_edicao.MouseUp(); }
void frmAssistenteCCI::grdAssistenteCCI_RowColChange() { m_edicao.RowColChange(); }

} // namespace vut
