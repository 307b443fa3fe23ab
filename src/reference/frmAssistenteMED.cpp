/*
 * Builds the unit-of-measure maintenance dialog: a code field limited to two characters, a
 * description field limited to twenty, a grid of stored units and the Incluir, Alterar, Excluir
 * and Cancela buttons. The constructor hands the grid, the fields, the buttons, the messages and
 * the SQL builders to m_edicao. From then on, m_edicao carries out include, alter and delete and
 * handles every grid event, and the form's handlers only forward to it. Form_Load starts the
 * maintenance before the first grid load. Closing first asks ConfirmaFechamentoManutencao, then
 * ends the maintenance with EncerraManutencao and clears vManutencaoUnidade.
 */
#include "reference/frmAssistenteMED.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoTextoLivre.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/MessageBox.h"
#include "reference/Manutencao.h"
#include "reference/SqlReferencia.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

namespace vut {

frmAssistenteMED::frmAssistenteMED(QWidget* parent) : DialogoReferencia(parent)
{
    setObjectName(QStringLiteral("frmAssistenteMED"));
    setWindowTitle(QStringLiteral("Selecione a Unidade de Medida Comercial"));
    defineAreaCliente(8415, 3630);

    fraAssistenteMED = cria<QFrame>(this, "fraAssistenteMED");
    posiciona(fraAssistenteMED, 0, 0, 8415, 3615);
    QWidget* f = fraAssistenteMED;

    lblCodigoUnidade = cria<QLabel>(f, "lblCodigoUnidade");
    lblCodigoUnidade->setText(QStringLiteral("Código"));
    posiciona(lblCodigoUnidade, 120, 120, 495, 195);
    lblDescricaoUnidade = cria<QLabel>(f, "lblDescricaoUnidade");
    lblDescricaoUnidade->setText(QStringLiteral("Descrição"));
    posiciona(lblDescricaoUnidade, 1995, 120, 720, 195);
    // The labels shrink or grow to their text, so the designed widths above only fix where each
    // label starts.
    for (QLabel* l : {lblCodigoUnidade, lblDescricaoUnidade})
        l->adjustSize();

    txtCodigoUnidade = cria<plat::CampoTexto>(f, "txtCodigoUnidade");
    txtCodigoUnidade->defineComprimentoMaximo(2);
    posiciona(txtCodigoUnidade, 120, 360, 1695, 285);
    txtDescricaoUnidade = cria<plat::CampoTexto>(f, "txtDescricaoUnidade");
    txtDescricaoUnidade->defineComprimentoMaximo(20);
    posiciona(txtDescricaoUnidade, 1995, 360, 6255, 285);
    // Only the code field drops certain characters, in txtCodigoUnidade_KeyPress; the description
    // follows the free-text rules of CampoTextoLivre.
    connect(txtCodigoUnidade, &plat::CampoTexto::KeyPress, this, &frmAssistenteMED::txtCodigoUnidade_KeyPress);
    connect(txtDescricaoUnidade, &plat::CampoTexto::KeyPress, this, [](int& c) { CampoTextoLivre::KeyPress(c); });

    grdAssistenteMED = cria<plat::Grade>(f, "grdAssistenteMED");
    posiciona(grdAssistenteMED, 120, 720, 8175, 2295);

    cmdIncluir_UnidadeMedida = botao(f, "cmdIncluir_UnidadeMedida", QStringLiteral("Incluir"));
    posiciona(cmdIncluir_UnidadeMedida, 4080, 3120, 975, 375);
    cmdIncluir_UnidadeMedida->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    cmdAlterar_UnidadeMedida = botao(f, "cmdAlterar_UnidadeMedida", QStringLiteral("Alterar"));
    posiciona(cmdAlterar_UnidadeMedida, 5160, 3120, 975, 375);
    cmdAlterar_UnidadeMedida->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Alterar and Excluir start disabled, and CarregaGridUnidadeMedida disables them again after
    // every reload, so they are off whenever no row has been loaded into the fields.
    cmdAlterar_UnidadeMedida->setEnabled(false);
    cmdExcluir_UnidadeMedida = botao(f, "cmdExcluir_UnidadeMedida", QStringLiteral("Excluir"));
    posiciona(cmdExcluir_UnidadeMedida, 6240, 3120, 975, 375);
    cmdExcluir_UnidadeMedida->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdExcluir_UnidadeMedida->setEnabled(false);
    for (QPushButton* b : {cmdIncluir_UnidadeMedida, cmdAlterar_UnidadeMedida, cmdExcluir_UnidadeMedida})
        b->setIconSize(QSize(16, 16));
    cmdCancela = botao(f, "cmdCancela", QStringLiteral("Cancela"));
    posiciona(cmdCancela, 7320, 3120, 975, 375);

    connect(cmdCancela, &QPushButton::clicked, this, &frmAssistenteMED::cmdCancela_Click);
    connect(cmdIncluir_UnidadeMedida, &QPushButton::clicked, this,
            &frmAssistenteMED::cmdIncluir_UnidadeMedida_Click);
    connect(cmdAlterar_UnidadeMedida, &QPushButton::clicked, this,
            &frmAssistenteMED::cmdAlterar_UnidadeMedida_Click);
    connect(cmdExcluir_UnidadeMedida, &QPushButton::clicked, this,
            &frmAssistenteMED::cmdExcluir_UnidadeMedida_Click);

    plat::Grade* g = grdAssistenteMED;
    connect(g, &plat::Grade::Click, this, &frmAssistenteMED::grdAssistenteMED_Click);
    connect(g, &plat::Grade::GotFocus, this, &frmAssistenteMED::grdAssistenteMED_GotFocus);
    connect(g, &plat::Grade::LostFocus, this, &frmAssistenteMED::grdAssistenteMED_LostFocus);
    connect(g, &plat::Grade::KeyDown, this, &frmAssistenteMED::grdAssistenteMED_KeyDown);
    connect(g, &plat::Grade::KeyPress, this, &frmAssistenteMED::grdAssistenteMED_KeyPress);
    connect(g, &plat::Grade::MouseUp, this, &frmAssistenteMED::grdAssistenteMED_MouseUp);
    connect(g, &plat::Grade::RowColChange, this, &frmAssistenteMED::grdAssistenteMED_RowColChange);

    // Column 1 is the code because column 0 is the narrow, blank first column that
    // ConfiguraGridUnidadeMedida creates. The verifica builder backs the codigoRepetido message.
    // The carregaGrade and limpaCampos callbacks let m_edicao reload the grid and empty the fields
    // after a change, without knowing this form.
    DefinicaoEdicao d;
    d.grade = grdAssistenteMED;
    d.colunaCodigo = 1;
    d.codigo = txtCodigoUnidade;
    d.descricao = txtDescricaoUnidade;
    d.alterar = cmdAlterar_UnidadeMedida;
    d.excluir = cmdExcluir_UnidadeMedida;
    d.codigoVazio = QStringLiteral("O campo código da unidade de medida deve ser preenchido.");
    d.descricaoVazia = QStringLiteral("O campo descrição da unidade de medida deve ser preenchido.");
    d.codigoRepetido = QStringLiteral("O código de unidade de medida informado já foi incluído anteriormente.");
    d.verifica = SqlVerificaUnidadeMedida;
    d.inclui = SqlIncluiUnidadeMedida;
    d.altera = SqlAlteraUnidadeMedida;
    d.exclui = SqlExcluiUnidadeMedida;
    d.carregaGrade = [this] { CarregaGridUnidadeMedida(); };
    d.limpaCampos = [this] { LimpaCamposUnidadeMedida(); };
    m_edicao.define(std::move(d));

    // Runs from the constructor, so the dialog is centred, the maintenance is started and the grid
    // is filled before it is ever shown.
    Form_Load();
}

void frmAssistenteMED::Form_Load()
{
    centraliza();
    // The button only rejects the dialog, so it is labelled as a plain close here.
    cmdCancela->setText(QStringLiteral("Fechar"));
    ordemTabulacao({txtCodigoUnidade, txtDescricaoUnidade, cmdIncluir_UnidadeMedida, cmdAlterar_UnidadeMedida,
                    cmdExcluir_UnidadeMedida, cmdCancela, grdAssistenteMED});
    // Starts the maintenance that Form_QueryUnload confirms and Form_Unload ends. It runs once,
    // before the grid is first read.
    IniciaManutencao();
    CarregaGridUnidadeMedida();
}

bool frmAssistenteMED::Form_QueryUnload()
{
    // The dialog always opened a transaction at Load, so closing always ends it.
    return ConfirmaFechamentoManutencao();
}

void frmAssistenteMED::Form_Unload()
{
    // The maintenance is ended before the flag is cleared, on every unload.
    EncerraManutencao();
    if (vManutencaoUnidade)
        vManutencaoUnidade = false;
}

void frmAssistenteMED::ConfiguraGridUnidadeMedida()
{
    plat::Grade* g = grdAssistenteMED;
    // Marks m_edicao as emptying while the grid is cleared and reshaped. The rollback puts the
    // previous value back on every exit from this function.
    QScopedValueRollback<bool> guarda(m_edicao.esvaziando(), true);
    g->clear();
    // Leaves only the header row and three columns: a narrow untitled column 0, then the code and
    // the description.
    g->setRows(1);
    g->setCols(3);
    g->setColWidth(0, 300);
    g->setColWidth(1, 1500);
    g->setColWidth(2, 6000);
    g->setTextMatrix(0, 1, QStringLiteral("Código"));
    g->setTextMatrix(0, 2, QStringLiteral("Descrição"));
    g->defineTipoColuna(1, plat::TipoColuna::Codigo);
    g->defineTipoColuna(2, plat::TipoColuna::Nome);
    titulosDaGrade(g, -1);
}

void frmAssistenteMED::CarregaGridUnidadeMedida()
{
    ConfiguraGridUnidadeMedida();
    plat::Grade* g = grdAssistenteMED;
    vSQL = SqlGridUnidadeMedida();
    // The recordset is replaced with an empty one before opening, so the check below sees only
    // this query's result and never rows from a previous load.
    recConsulta = Recordset();
    AbreRecordset(cn, vSQL, recConsulta);
    // On a failed open or an empty table the grid keeps just its header row.
    if (recConsulta.estaAberto() && recConsulta.recordCount() > 0) {
        QList<QStringList> linhas;
        // Each record becomes one row: an empty cell for column 0, then CD_UNID_MEDIDA and
        // NM_MEDIDA. All rows are handed to the grid in one addItems call.
        for (recConsulta.moveFirst(); !recConsulta.eof(); recConsulta.moveNext())
            linhas << QStringList{QString(), recConsulta.texto(QStringLiteral("CD_UNID_MEDIDA")),
                                  recConsulta.texto(QStringLiteral("NM_MEDIDA"))};
        g->addItems(linhas);
        // Row 0 is the header, so row 1 is the first unit.
        g->setRow(1);
    }
    // Runs even when rows were loaded, because a reload leaves no row in the entry fields.
    cmdAlterar_UnidadeMedida->setEnabled(false);
    cmdExcluir_UnidadeMedida->setEnabled(false);
}

void frmAssistenteMED::LimpaCamposUnidadeMedida()
{
    txtCodigoUnidade->defineTexto(QString());
    txtDescricaoUnidade->defineTexto(QString());
}

void frmAssistenteMED::cmdCancela_Click()
{
    reject();
}

void frmAssistenteMED::txtCodigoUnidade_KeyPress(int& KeyAscii)
{
    // Typing @, %, #, & or ' into the code field is swallowed by setting the key to 0; every other
    // key passes unchanged. For example, typing "A#" leaves "A".
    switch (KeyAscii) {
    case '@':
    case '%':
    case '#':
    case '&':
    case '\'':
        KeyAscii = 0;
        break;
    default:
        break;
    }
}

void frmAssistenteMED::cmdIncluir_UnidadeMedida_Click()
{
    m_edicao.Incluir();
}

void frmAssistenteMED::cmdAlterar_UnidadeMedida_Click()
{
    m_edicao.Alterar();
}

void frmAssistenteMED::cmdExcluir_UnidadeMedida_Click()
{
    m_edicao.Excluir();
}

// Every grid event goes straight to m_edicao, which was given this grid, these fields and these
// buttons in the constructor.
void frmAssistenteMED::grdAssistenteMED_Click() { m_edicao.Click(); }
void frmAssistenteMED::grdAssistenteMED_GotFocus() { m_edicao.GotFocus(); }
void frmAssistenteMED::grdAssistenteMED_LostFocus() { m_edicao.LostFocus(); }
void frmAssistenteMED::grdAssistenteMED_KeyDown(int& KeyCode, int Shift) { m_edicao.KeyDown(KeyCode, Shift); }
void frmAssistenteMED::grdAssistenteMED_KeyPress(int& KeyAscii) { m_edicao.KeyPress(KeyAscii); }
void frmAssistenteMED::grdAssistenteMED_MouseUp() { m_edicao.MouseUp(); }
void frmAssistenteMED::grdAssistenteMED_RowColChange() { m_edicao.RowColChange(); }

} // namespace vut
