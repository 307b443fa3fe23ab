#pragma once
// Grid of the declaration pages: a title row, columns of width 0 hidden (they carry row keys),
// and rows numbered as the pages number them: row 0 is the title row, row 1 the first data
// row, rows() counts the title row, setRows(1) empties the grid. Every other part of the
// program speaks these numbers; the shift to the view's own numbering lives only here. The grid
// keeps each row as the list of its cells' texts: a large declaration loads 100,000s of cells,
// and a widget item per cell would cost more than reading them from the database.
#include "platform/TipoColuna.h"

#include <QList>
#include <QMetaObject>
#include <QStringList>
#include <QTableView>
#include <QVarLengthArray>

#include <map>
#include <span>

namespace plat {

// Column alignments of the page tables.
inline constexpr int ALINHA_ESQUERDA = 1; // left, centred vertically
inline constexpr int ALINHA_CENTRO = 4;   // centred
inline constexpr int ALINHA_DIREITA = 7;  // right, centred vertically

// Key codes of KeyDown and its shift state (1 Shift, 2 Ctrl, 4 Alt).
inline constexpr int SHIFT_MASK = 1;
inline constexpr int CTRL_MASK = 2;
inline constexpr int ALT_MASK = 4;

class ModeloGrade;
struct MedidasFonte;

class Grade : public QTableView {
    Q_OBJECT
public:
    explicit Grade(QWidget* parent = nullptr);
    ~Grade() override;

    int rows() const;         // title row included
    void setRows(int n);      // 1 keeps only the title row; never less than 1
    int cols() const;
    void setCols(int n);

    // Current cell. Row 0 while no data row is current. Setting a different row or column
    // raises RowColChange at once, inside the call. The current cell always stands in a shown
    // column: a row made current without one, or a hidden column asked for, takes the first
    // shown column from there on after the fixed column 0 (so the arrow keys move the row at
    // once).
    int row() const;
    void setRow(int r);
    int col() const;
    void setCol(int c);
    // End of the selection; the grid selects whole rows, so these only keep the number.
    int rowSel() const;
    void setRowSel(int r);
    int colSel() const;
    void setColSel(int c);

    // Cell text; row 0 is the title row.
    QString textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& t);

    // Widths in twips, as the page tables give them; 0 hides the column.
    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    void setColAlignment(int c, int alinhamento);
    // The alignment setColAlignment gave the column (ALINHA_…), 0 if none: its cells then show
    // numbers to the right and everything else to the left.
    int colAlignment(int c) const;
    // The title row's own alignment of one caption (the style's, centred, if never set).
    void setTitleAlignment(int c, Qt::Alignment a);
    // The widest text the column's rule lets it show (a number in its display form, a date, a
    // code): the column is never drawn narrower than this, nor than its caption.
    void defineTextoMaisLargo(int c, const QString& amostra);
    // The column's kind (Fixa until the page says otherwise).
    void defineTipoColuna(int c, TipoColuna tipo);
    TipoColuna tipoColuna(int c) const;
    // A destination column and the names it may show: its least width is the one at which
    // they read apart (their shown texts differ), and it widens up to the longest of them.
    void defineDestinos(int c, const QStringList& destinos);
    // The width a destination column takes at most: its longest destination whole (its least
    // width for any other column).
    int larguraMaxima(int c) const;
    // Whether the cell's text is longer than its column shows (it ends in an ellipsis; its
    // tooltip gives it whole), measured as it is drawn.
    bool celulaCortada(int r, int c) const;
    // Room for the title row and four rows: a layout never squeezes a grid below that.
    QSize minimumSizeHint() const override;
    // Pixels a column needs at least: its page width, its caption and its widest text, with the
    // cell margins; for a number or code column also the widest text of its rows, for a
    // destination column the width at which its destinations read apart.
    int larguraMinima(int c) const;
    // Whether any row holds a value (more than blanks) in the column.
    bool colunaComValor(int c) const;
    // Room for every visible column at its least width, so a layout that can spare the width
    // shows the grid without a horizontal bar.
    QSize sizeHint() const override;

    // Appends a data row: cell c holds celulas[c] whole, whatever characters it holds (a tab
    // too), so no stored text moves a value into a neighbouring column. Cells past the last
    // column are dropped; columns past the last cell stay empty.
    void addItem(const QStringList& celulas);
    // One text is no row: a text would silently become the row's first cell.
    void addItem(const QString&) = delete;
    // Appends every row of `linhas` in one step, as addItem would one by one: the row count grows
    // once and the grid repaints when all are in. A load of many rows goes through here.
    void addItems(const QList<QStringList>& linhas);
    // Removes data row r (r >= 1).
    void removeItem(int r);
    // Empties every cell, titles included; the number of rows stays.
    void clear();
    // How the text of data cell (r, r >= 1) is aligned as it shows.
    Qt::Alignment cellAlignment(int r, int c) const;
    // Where cell (r, c) shows in the viewport, rows numbered as above (row 0 is the title row,
    // which has no cell there: an empty rectangle).
    QRect cellRect(int r, int c) const;
    // No search as one types: a typed character goes to KeyPress alone and moves no row (a row
    // change would load another row into the entry the clerk is about to type into).
    void keyboardSearch(const QString&) override {}

signals:
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& codigoTecla, int shift);
    void KeyPress(int& codigo);
    void MouseUp(int botao, int shift, int x, int y);
    // The current row or column changed, by the user or by code.
    void RowColChange();

protected:
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Home and End go to the first and the last row: the grid selects whole rows, so a move
    // along the row would show the clerk nothing.
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;
    // A press refused by the field being left (see Foco.h) chooses no row and its release
    // raises no Click.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Tooltips of cut cells, worked out when asked for; a new width spreads the spare room.
    bool viewportEvent(QEvent* e) override;

private:
    // The view's own numbering: row 0 is the first data row, -1 none.
    int linhasVista() const;
    int linhaAtualVista() const;
    int colunaAtualVista() const;
    void defineCelulaAtual(int linhaVista, int coluna);
    int colunaMostrada(int c) const; // c when shown, else the first shown column after it

    ModeloGrade* m_modelo = nullptr;
    // A press outside the rows (below the last, or on no cell) chooses nothing; its release
    // raises no Click.
    bool pressaoForaDasLinhas(QMouseEvent* e);
    void aplicaLargura(int c);
    // What a layout asks again and again: each column's least width and the title row's height,
    // worked out once until a caption, a widest text, the font or the style changes.
    void esqueceMedidas();
    mutable QList<int> m_minimas; // per column, -1 until worked out
    mutable int m_alturaTitulos = -1;
    // What the rows hold, per column, kept up to date change by change so that a change costs
    // the same whatever the grid's rows: how many rows hold a value, and for a number or code
    // column how many rows show each width of text (in 64ths of a pixel), so that the widest
    // is at hand however rows come, change and go. A column is measured over all its rows only
    // when its kind or the font changes, and then once, when its widths are next asked for.
    struct MedidaConteudo {
        bool medida = false; // false until measured over the rows as they are
        int comValor = 0;    // rows holding more than blanks
        std::map<int, int> larguras; // text width (1/64 px) -> rows showing a text that wide
    };
    const MedidaConteudo& conteudo(int c) const;
    bool mede(int c) const; // number and code columns: their widest text counts
    void contaCelula(MedidaConteudo& medida, bool comLargura, const QString& texto, int sinal) const;
    // Counts (sinal 1) or takes off (-1) rows primeira..ultima of `colunas` (ascending).
    void contaLinhas(std::span<const int> colunas, int primeira, int ultima, int sinal) const;
    QVarLengthArray<int, 32> colunasMedidas() const;
    void linhasEntraram(int primeira, int ultima);
    void linhasSaindo(int primeira, int ultima);
    void celulaMudando(int c, const QString& antes, const QString& depois);
    void esqueceConteudo(int c = -1); // one column, or all
    mutable QList<MedidaConteudo> m_conteudo;
    // A text's width in 64ths of a pixel as the grid draws it, never less; in whole pixels.
    int largura64(QStringView texto) const;
    int larguraTexto(QStringView texto) const;
    mutable MedidasFonte* m_medidasFonte = nullptr; // the grid font's advances; shared by font
    QList<TipoColuna> m_tipos;       // per column
    QList<QStringList> m_destinos;   // per column, for destination columns
    int larguraDestinos(int c, bool todas) const; // apart, or the longest whole
    // Every visible column at its least width; what the viewport has beyond their sum goes to
    // the destination column up to its longest name, then to the name columns in proportion
    // to their page widths.
    void distribuiLarguras();
    void agendaDistribuicao(); // once, after the current load or change
    bool m_distribuicaoAgendada = false;
    int margemCelula() const; // the cell's text inset on both sides
    void ajustaAlturaLinhas();

    // Whether the grid holds its window's focus as its focus events told it. With the window in
    // the background (a message box just answered, the activation not yet given back) a step of
    // the program that moves the focus off the grid raises no focus event; the window's focus
    // watch raises LostFocus then, as a move with the window active would.
    bool m_foco = false;
    // While setRows takes the current row away: the change is raised once the rows are gone.
    bool m_adiaMudanca = false;
    bool m_mudancaAdiada = false;
    QMetaObject::Connection m_vigiaJanela;
    void vigiaJanela();
    bool m_pressaoRecusada = false;
    bool m_pressaoFora = false;
    QStringList m_maisLargos; // per column
    int m_colPendente = 1; // the column while no data row is current (the first after the fixed one)
    int m_rowSel = 0;
    int m_colSel = 0;
    QList<int> m_larguras; // twips per column
};

// The key code KeyDown reports for a key event (13 Enter, 27 Esc, 37-40 arrows, letters upper case...).
int CodigoTecla(const class QKeyEvent* e);
int EstadoShift(Qt::KeyboardModifiers m);

} // namespace plat
