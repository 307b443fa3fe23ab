/*
 * Shows a code lookup that both the NCM and the currency lookups use, built from a Definicao: the
 * constructor lays out the grid, the filter frame and the buttons in twips and sizes the grid's
 * columns, while each subclass supplies the statement (consulta) and one row's cells (celulas).
 * Each subclass calls Form_Load in its own constructor body, where the virtual calls reach its
 * overrides. CarregaGrid empties the grid down to its heading row and refills it from
 * vCodigoPesquisa, which Aplicar sets. Form_Activate closes the dialog when no data row came back.
 * OK copies cells from column 2 on into the caller fields that the key names.
 */
#include "reference/DialogoConsultaCodigo.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/MessageBox.h"
#include "reference/SqlReferencia.h"

#include <QFrame>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace vut {

DialogoConsultaCodigo::DialogoConsultaCodigo(const Definicao& definicao, QWidget* parent)
    : DialogoReferencia(parent), m_def(definicao)
{
    setObjectName(QString::fromLatin1(m_def.nomeJanela));
    setWindowTitle(m_def.titulo);
    const int largura = m_def.larguraCliente;
    // The height is fixed at 5085 twips and px rounds to the nearest pixel: (5085+7)/15 = 339 px;
    // for the NCM width, (10815+7)/15 = 721 px.
    defineAreaCliente(largura, 5085);

    m_grade = cria<plat::Grade>(this, m_def.nomeGrade);
    // Inset by 120 twips on each side, so the grid is 240 twips narrower than the client area; the
    // column sizing below relies on that width.
    posiciona(m_grade, 120, 240, largura - 240, 4095);

    fraFiltro = cria<QFrame>(this, "fraFiltro");
    fraFiltro->setFrameShape(QFrame::StyledPanel);
    posiciona(fraFiltro, 60, 4320, 5355, 675);
    Label1 = cria<QLabel>(fraFiltro, "Label1");
    Label1->setText(QStringLiteral("Selecione um código"));
    posiciona(Label1, 120, 300, 1785, 195);
    txtCodigo = cria<plat::CampoMascarado>(fraFiltro, "txtCodigo");
    txtCodigo->defineMascara(QStringLiteral("####.##.##"));
    posiciona(txtCodigo, 1980, 240, 2175, 300);
    cmdFiltro = botao(fraFiltro, "cmdFiltro", QStringLiteral("Aplicar"));
    posiciona(cmdFiltro, 4260, 210, 975, 360);
    // In a wider font, the field and the button move right past the label and the frame grows, so
    // none of them overlap.
    ajustaFiltro(fraFiltro, Label1, txtCodigo, cmdFiltro);

    cmdOk = botao(this, "cmdOk", QStringLiteral("Ok"));
    // Both buttons are placed from the right edge; for the currency lookup (8415), OK starts at
    // 6240 and Cancela at 7320.
    posiciona(cmdOk, largura - 2175, 4560, 975, 375);
    definePadrao(cmdOk);
    cmdCancela = botao(this, "cmdCancela", QStringLiteral("Cancela"));
    posiciona(cmdCancela, largura - 1095, 4560, 975, 375);
    ordemTabulacao({txtCodigo, cmdFiltro, m_grade, cmdOk, cmdCancela});

    connect(cmdFiltro, &QPushButton::clicked, this, &DialogoConsultaCodigo::cmdFiltro_Click);
    connect(cmdOk, &QPushButton::clicked, this, &DialogoConsultaCodigo::cmdOk_Click);
    connect(cmdCancela, &QPushButton::clicked, this, &DialogoConsultaCodigo::cmdCancela_Click);
    connect(txtCodigo, &plat::CampoTexto::GotFocus, txtCodigo, &plat::CampoTexto::selecionaTudo);

    plat::Grade* g = m_grade;
    // Column 0 is the fixed column and column 1 is hidden by Form_Load, so the definition's
    // columns start at column 2.
    g->setCols(2 + int(m_def.colunas.size()));
    int ocupada = 300 + 360; // fixed column and the vertical scroll bar
    int resto = -1;
    for (int i = 0; i < m_def.colunas.size(); ++i) {
        const Coluna& c = m_def.colunas.at(i);
        g->setTextMatrix(0, 2 + i, c.titulo);
        // Only the last column marked -1 is kept as the filler; any earlier -1 column keeps the
        // grid's default width.
        if (c.brancos < 0) {
            resto = 2 + i;
            continue;
        }
        // Title width plus the padding blanks, in pixels times 15, so it is in twips like the
        // other layout figures.
        const int w = larguraTexto(g, c.titulo, c.brancos);
        g->setColWidth(2 + i, w);
        ocupada += w;
    }
    g->setColWidth(0, 300);
    g->setColAlignment(2, plat::ALINHA_ESQUERDA);
    titulosDaGrade(g, 2);
    g->defineTipoColuna(2, plat::TipoColuna::Codigo);
    if (resto >= 0) {
        // The filler gets what the other columns leave of the grid's inner width (largura - 240 -
        // ocupada), but never less than its title plus 4 blanks.
        g->setColWidth(resto, std::max(larguraTexto(g, g->textMatrix(0, resto), 4), largura - 240 - ocupada));
        g->defineTipoColuna(resto, plat::TipoColuna::Nome);
    }

    // With only the heading row there is nothing to choose; cmdOk_Click repeats the same check.
    const auto duploClique = [this] {
        if (m_grade->rows() >= 2)
            cmdOk_Click();
    };
    connect(g, &plat::Grade::DblClick, this, duploClique);
    // The heading row is part of the grid: a double click there chooses the current row too.
    connect(g->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, duploClique);
    connect(g, &plat::Grade::RowColChange, this, &DialogoConsultaCodigo::linhaMudou);
    // A mouse release collapses any dragged selection to the current row.
    connect(g, &plat::Grade::MouseUp, this, [this] { m_grade->setRowSel(m_grade->row()); });
    connect(g, &plat::Grade::KeyDown, this, &DialogoConsultaCodigo::teclaAbaixada);
}

void DialogoConsultaCodigo::Form_Load()
{
    m_grade->setColWidth(1, 0);
    // Centring comes before the load; the empty-result check waits for Form_Activate, which the
    // base runs queued after the first show.
    centraliza();
    CarregaGrid();
}

void DialogoConsultaCodigo::Form_Activate()
{
    // Any data row keeps the dialog open; otherwise the not-found message shows and reject goes
    // through the base class's closing sequence.
    if (m_grade->rows() >= 2)
        return;
    plat::MsgBox(m_def.naoEncontrado, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
    reject();
}

void DialogoConsultaCodigo::CarregaGrid()
{
    plat::Grade* g = m_grade;
    {
        // Emptying the grid is no row change to act on.
        QScopedValueRollback<bool> guarda(m_esvaziando, true);
        // setRows(1) can move the current row; the guard makes linhaMudou ignore that, and it
        // resets to false at the end of the block.
        g->setRows(1);
    }
    vSQL = consulta(vCodigoPesquisa);
    // A fresh Recordset each time, so a failed open is seen by estaAberto and leaves the grid
    // holding only its heading.
    recConsulta = Recordset();
    AbreRecordset(cn, vSQL, recConsulta);
    if (!recConsulta.estaAberto())
        return;
    // The values from the third column on: the first two stay empty.
    QList<QStringList> linhas;
    for (recConsulta.moveFirst(); !recConsulta.eof(); recConsulta.moveNext())
        linhas << QStringList{QString(), QString()} + celulas(recConsulta);
    g->addItems(linhas);
    // Starts on the first data row, so OK without any navigation takes row 1.
    if (g->rows() >= 2)
        g->setRow(1);
}

void DialogoConsultaCodigo::cmdFiltro_Click()
{
    // The mask's punctuation is no part of the stored codes: the filter is the digits.
    vCodigoPesquisa = txtCodigo->digitos().trimmed();
    CarregaGrid();
}

void DialogoConsultaCodigo::cmdOk_Click()
{
    if (m_grade->rows() < 2)
        return;
    // The heading row is never read: a current row of 0 reads row 1.
    const int r = std::max(1, m_grade->row());
    QStringList valores;
    // colunasEscritas is 2 for NCM (code, description) and 1 for currency (code only).
    for (int i = 0; i < m_def.colunasEscritas; ++i)
        valores.append(m_grade->textMatrix(r, 2 + i));
    // An unknown key or a closed target window writes nothing, yet the dialog still closes as
    // accepted.
    EscreveNoChamador(*m_def.destinos, *m_def.chave, valores);
    accept();
}

void DialogoConsultaCodigo::cmdCancela_Click()
{
    reject();
}

void DialogoConsultaCodigo::linhaMudou()
{
    plat::Grade* g = m_grade;
    // Skips the row changes that emptying causes and a grid with no data row to select.
    if (m_esvaziando || g->rows() < 2)
        return;
    // The current row is always a data row and the whole selection.
    if (g->row() == 0)
        g->setRow(1);
    else
        g->setRowSel(g->row());
}

void DialogoConsultaCodigo::teclaAbaixada(int& codigo, int shift)
{
    // Any key but Enter, with exactly SHIFT_MASK held, keeps the selection at the current row
    // across every column.
    if (codigo != 13 && shift == plat::SHIFT_MASK) {
        m_grade->setRowSel(m_grade->row());
        m_grade->setColSel(m_grade->cols() - 1);
        m_grade->setFocus();
    }
}

// NCM ---------------------------------------------------------------------------------------

frmAssistNCM::frmAssistNCM(QWidget* parent)
    : DialogoConsultaCodigo({"frmAssistNCM",
                             QStringLiteral("Selecione a NCM"),
                             "grdAssistNCM",
                             10815,
                             {{QStringLiteral("Código de NCM"), 6},
                              {QStringLiteral("Descrição da NCM"), -1},
                              {QStringLiteral("Unidade de Medida"), 14}},
                             QStringLiteral("Código de NCM não encontrado!"),
                             &DestinosNCM(),
                             &vOrigemNCM,
                             2},
                            parent)
{
    Form_Load();
}

Sql frmAssistNCM::consulta(const QString& filtro) const
{
    return SqlGridNCM(filtro);
}

QStringList frmAssistNCM::celulas(const Recordset& rs) const
{
    // The code column holds FormataNCM's form of the stored code, and that form is what OK writes
    // to the caller.
    return {FormataNCM(rs.texto(QStringLiteral("CD_NCM_PRODUTO"))), rs.texto(QStringLiteral("DESCR_NCM_PRODUTO")),
            rs.texto(QStringLiteral("NM_UNID_MED_EST"))};
}

// Currency ----------------------------------------------------------------------------------

frmAssistMoeda::frmAssistMoeda(QWidget* parent)
    : DialogoConsultaCodigo({"frmAssistMoeda",
                             QStringLiteral("Selecione a Moeda"),
                             "grdAssistMoeda",
                             8415,
                             {{QStringLiteral("Código da Moeda"), 10}, {QStringLiteral("Descrição da Moeda"), -1}},
                             QStringLiteral("Código de moeda não encontrado!"),
                             &DestinosMoeda(),
                             &vOrigemMoeda,
                             1},
                            parent)
{
    Form_Load();
}

Sql frmAssistMoeda::consulta(const QString& filtro) const
{
    return SqlGridMoeda(filtro);
}

QStringList frmAssistMoeda::celulas(const Recordset& rs) const
{
    return {rs.texto(QStringLiteral("CD_MOEDA")), rs.texto(QStringLiteral("NM_MOEDA"))};
}

} // namespace vut
