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
    for (QLabel* l : {lblCodigoUnidade, lblDescricaoUnidade})
        l->adjustSize();

    txtCodigoUnidade = cria<plat::CampoTexto>(f, "txtCodigoUnidade");
    txtCodigoUnidade->defineComprimentoMaximo(2);
    posiciona(txtCodigoUnidade, 120, 360, 1695, 285);
    txtDescricaoUnidade = cria<plat::CampoTexto>(f, "txtDescricaoUnidade");
    txtDescricaoUnidade->defineComprimentoMaximo(20);
    posiciona(txtDescricaoUnidade, 1995, 360, 6255, 285);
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

    Form_Load();
}

void frmAssistenteMED::Form_Load()
{
    centraliza();
    cmdCancela->setText(QStringLiteral("Fechar"));
    ordemTabulacao({txtCodigoUnidade, txtDescricaoUnidade, cmdIncluir_UnidadeMedida, cmdAlterar_UnidadeMedida,
                    cmdExcluir_UnidadeMedida, cmdCancela, grdAssistenteMED});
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
    EncerraManutencao();
    if (vManutencaoUnidade)
        vManutencaoUnidade = false;
}

void frmAssistenteMED::ConfiguraGridUnidadeMedida()
{
    plat::Grade* g = grdAssistenteMED;
    QScopedValueRollback<bool> guarda(m_esvaziando, true);
    g->clear();
    g->setRows(1);
    g->setCols(3);
    g->setColWidth(0, 300);
    g->setColWidth(1, 1500);
    g->setColWidth(2, 6000);
    g->setTextMatrix(0, 1, QStringLiteral("Código"));
    g->setTextMatrix(0, 2, QStringLiteral("Descrição"));
    titulosDaGrade(g, -1);
}

void frmAssistenteMED::CarregaGridUnidadeMedida()
{
    ConfiguraGridUnidadeMedida();
    plat::Grade* g = grdAssistenteMED;
    vSQL = SqlGridUnidadeMedida();
    recConsulta = Recordset();
    AbreRecordset(cn, vSQL, recConsulta);
    if (recConsulta.estaAberto() && recConsulta.recordCount() > 0) {
        for (recConsulta.moveFirst(); !recConsulta.eof(); recConsulta.moveNext()) {
            g->addItem(QString());
            const int r = g->rows() - 1;
            g->setTextMatrix(r, 1, recConsulta.texto(QStringLiteral("CD_UNID_MEDIDA")));
            g->setTextMatrix(r, 2, recConsulta.texto(QStringLiteral("NM_MEDIDA")));
        }
        g->setRow(1);
    }
    cmdAlterar_UnidadeMedida->setEnabled(false);
    cmdExcluir_UnidadeMedida->setEnabled(false);
}

void frmAssistenteMED::LimpaCamposUnidadeMedida()
{
    txtCodigoUnidade->defineTexto(QString());
    txtDescricaoUnidade->defineTexto(QString());
}

int frmAssistenteMED::linhaAtual() const
{
    return std::max(1, grdAssistenteMED->row());
}

void frmAssistenteMED::CarregaLinha()
{
    plat::Grade* g = grdAssistenteMED;
    if (g->rows() < 2 || !vControleFocoGrid)
        return;
    const int r = linhaAtual();
    codunidade = g->textMatrix(r, 1);
    cmdAlterar_UnidadeMedida->setEnabled(true);
    cmdExcluir_UnidadeMedida->setEnabled(true);
    txtCodigoUnidade->defineTexto(g->textMatrix(r, 1));
    txtDescricaoUnidade->defineTexto(g->textMatrix(r, 2));
    // A focus request while the dialog is being loaded is dropped: it opens on the code field.
    if (isVisible())
        g->setFocus();
}

void frmAssistenteMED::cmdCancela_Click()
{
    reject();
}

void frmAssistenteMED::txtCodigoUnidade_KeyPress(int& KeyAscii)
{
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
    const QString codigo = txtCodigoUnidade->texto().trimmed();
    const QString nome = txtDescricaoUnidade->texto().trimmed();
    if (codigo.isEmpty()) {
        plat::MsgBox(QStringLiteral("O campo código da unidade de medida deve ser preenchido."), plat::Icone::Critico,
                     plat::Botoes::OK, TITULO_SISTEMA);
        txtCodigoUnidade->setFocus();
        return;
    }
    if (nome.isEmpty()) {
        plat::MsgBox(QStringLiteral("O campo descrição da unidade de medida deve ser preenchido."),
                     plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        txtDescricaoUnidade->setFocus();
        return;
    }
    recVerifica = Recordset();
    vSQL = SqlVerificaUnidadeMedida(codigo);
    AbreRecordset(cn, vSQL, recVerifica);
    if (recVerifica.estaAberto() && recVerifica.recordCount() != 0) {
        plat::MsgBox(QStringLiteral("O código de unidade de medida informado já foi incluído anteriormente."),
                     plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        txtCodigoUnidade->setFocus();
    } else {
        vHouveAlteracao = true;
        vSQL = SqlIncluiUnidadeMedida(codigo, nome);
        ExecutaSQL(cn, vSQL);
        CarregaGridUnidadeMedida();
        LimpaCamposUnidadeMedida();
    }
    recVerifica.fecha();
}

void frmAssistenteMED::cmdAlterar_UnidadeMedida_Click()
{
    if (codunidade.isEmpty())
        return;
    // Alter stores the texts as typed; only the checks look at them trimmed.
    const QString codigo = txtCodigoUnidade->texto();
    const QString nome = txtDescricaoUnidade->texto();
    if (codigo.trimmed().isEmpty()) {
        plat::MsgBox(QStringLiteral("O campo código da unidade de medida deve ser preenchido."), plat::Icone::Critico,
                     plat::Botoes::OK, TITULO_SISTEMA);
        txtCodigoUnidade->setFocus();
        return;
    }
    if (nome.trimmed().isEmpty()) {
        plat::MsgBox(QStringLiteral("O campo descrição da unidade de medida deve ser preenchido."),
                     plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        txtDescricaoUnidade->setFocus();
        return;
    }
    if (codigo.trimmed() != grdAssistenteMED->textMatrix(linhaAtual(), 1).trimmed()) {
        recVerifica = Recordset();
        vSQL = SqlVerificaUnidadeMedida(codigo.trimmed());
        AbreRecordset(cn, vSQL, recVerifica);
        const bool existe = recVerifica.estaAberto() && recVerifica.recordCount() > 0;
        recVerifica.fecha();
        if (existe) {
            plat::MsgBox(QStringLiteral("O código de unidade de medida informado já foi incluído anteriormente."),
                         plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
            txtCodigoUnidade->setFocus();
            return;
        }
    }
    vHouveAlteracao = true;
    vSQL = SqlAlteraUnidadeMedida(codigo, nome, codunidade);
    ExecutaSQL(cn, vSQL);
    CarregaGridUnidadeMedida();
    LimpaCamposUnidadeMedida();
    codunidade.clear();
}

void frmAssistenteMED::cmdExcluir_UnidadeMedida_Click()
{
    if (codunidade.isEmpty())
        return;
    if (plat::MsgBox(QStringLiteral("Deseja realmente excluir?"), plat::Icone::Informacao, plat::Botoes::SimNao,
                     TITULO_SISTEMA) != plat::Resposta::Sim)
        return;
    vHouveAlteracao = true;
    vSQL = SqlExcluiUnidadeMedida(codunidade);
    ExecutaSQL(cn, vSQL);
    LimpaCamposUnidadeMedida();
    CarregaGridUnidadeMedida();
    codunidade.clear();
}

void frmAssistenteMED::grdAssistenteMED_Click()
{
    CarregaLinha();
}

void frmAssistenteMED::grdAssistenteMED_GotFocus()
{
    vControleFocoGrid = true;
    CarregaLinha();
}

void frmAssistenteMED::grdAssistenteMED_LostFocus()
{
    vControleFocoGrid = false;
}

void frmAssistenteMED::grdAssistenteMED_KeyDown(int& KeyCode, int Shift)
{
    plat::Grade* g = grdAssistenteMED;
    if (KeyCode == 13) {
        CarregaLinha();
    } else if (Shift == plat::SHIFT_MASK) {
        g->setRowSel(g->row());
        g->setColSel(g->cols() - 1);
        g->setFocus();
    }
}

void frmAssistenteMED::grdAssistenteMED_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13)
        CarregaLinha();
    else if (KeyAscii == 27)
        reject();
}

void frmAssistenteMED::grdAssistenteMED_MouseUp()
{
    grdAssistenteMED->setRowSel(grdAssistenteMED->row());
    CarregaLinha();
}

void frmAssistenteMED::grdAssistenteMED_RowColChange()
{
    if (m_esvaziando)
        return;
    plat::Grade* g = grdAssistenteMED;
    vControleFocoGrid = true;
    if (g->rows() >= 2) {
        if (g->row() == 0)
            g->setRow(1);
        else
            g->setRowSel(g->row());
    }
    CarregaLinha();
}

} // namespace vut
