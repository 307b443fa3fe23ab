#include "platform/Grade.h"
#include "platform/CampoTexto.h"
#include "platform/Foco.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace plat {
namespace {

// Row r of the pages is row r - 1 of the view; the title row is the view's header.
int LinhaVista(int r) { return r - 1; }
int LinhaGrade(int linhaVista) { return linhaVista + 1; }

constexpr int TWIPS_POR_PIXEL = 15;

} // namespace

int CodigoTecla(const QKeyEvent* e)
{
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k;
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default:
        if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
            return 112 + (k - Qt::Key_F1);
        return 0;
    }
}

int EstadoShift(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= SHIFT_MASK;
    if (m & Qt::ControlModifier)
        s |= CTRL_MASK;
    if (m & Qt::AltModifier)
        s |= ALT_MASK;
    return s;
}

Grade::Grade(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(2);
    setRowCount(0);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    m_larguras = {960, 960};
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int, int, int, int) { emit RowColChange(); });
}

int Grade::rows() const { return rowCount() + 1; }

void Grade::setRows(int n)
{
    const int linhas = std::max(0, LinhaVista(std::max(1, n)));
    // A current row that goes away leaves no row current (row 0), in one change.
    if (currentRow() >= linhas)
        setCurrentCell(-1, -1);
    setRowCount(linhas);
}

int Grade::cols() const { return columnCount(); }

void Grade::setCols(int n)
{
    n = std::max(1, n);
    setColumnCount(n);
    while (m_larguras.size() < n)
        m_larguras.append(960);
    m_larguras.resize(n);
}

int Grade::row() const
{
    const int r = currentRow();
    return r < 0 ? 0 : LinhaGrade(r);
}

void Grade::setRow(int r)
{
    if (r <= 0 || r >= rows()) {
        // Row 0 is the title row: no data row is current.
        setCurrentCell(-1, -1);
        return;
    }
    setCurrentCell(LinhaVista(r), currentColumn() >= 0 ? currentColumn() : std::min(m_colPendente, cols() - 1));
}

int Grade::col() const { return currentColumn() >= 0 ? currentColumn() : m_colPendente; }

void Grade::setCol(int c)
{
    if (c < 0 || c >= cols())
        return;
    if (currentRow() < 0) {
        m_colPendente = c; // taken when a data row becomes current
        return;
    }
    setCurrentCell(currentRow(), c);
}

int Grade::rowSel() const { return m_rowSel; }
void Grade::setRowSel(int r) { m_rowSel = r; }
int Grade::colSel() const { return m_colSel; }
void Grade::setColSel(int c) { m_colSel = c; }

QString Grade::textMatrix(int r, int c) const
{
    if (c < 0 || c >= cols())
        return QString();
    if (r == 0) {
        const QTableWidgetItem* it = horizontalHeaderItem(c);
        return it ? it->text() : QString();
    }
    const QTableWidgetItem* it = item(LinhaVista(r), c);
    return it ? it->text() : QString();
}

void Grade::setTextMatrix(int r, int c, const QString& t)
{
    if (c < 0 || c >= cols() || r < 0 || r >= rows())
        return;
    if (r == 0) {
        QTableWidgetItem* it = horizontalHeaderItem(c);
        if (!it)
            setHorizontalHeaderItem(c, it = new QTableWidgetItem);
        it->setText(t);
        return;
    }
    QTableWidgetItem* it = item(LinhaVista(r), c);
    if (!it) {
        it = new QTableWidgetItem;
        const QTableWidgetItem* cabecalho = horizontalHeaderItem(c);
        if (cabecalho && cabecalho->data(Qt::UserRole).isValid())
            it->setTextAlignment(Qt::Alignment(cabecalho->data(Qt::UserRole).toInt()));
        setItem(LinhaVista(r), c, it);
    }
    it->setText(t);
}

int Grade::colWidth(int c) const { return c >= 0 && c < m_larguras.size() ? m_larguras.at(c) : 0; }

void Grade::setColWidth(int c, int twips)
{
    if (c < 0 || c >= cols())
        return;
    m_larguras[c] = twips;
    if (twips <= 0) {
        setColumnHidden(c, true);
    } else {
        setColumnHidden(c, false);
        setColumnWidth(c, twips / TWIPS_POR_PIXEL);
    }
}

void Grade::setColAlignment(int c, int alinhamento)
{
    if (c < 0 || c >= cols())
        return;
    Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter;
    if (alinhamento == ALINHA_DIREITA)
        a = Qt::AlignRight | Qt::AlignVCenter;
    else if (alinhamento == ALINHA_CENTRO)
        a = Qt::AlignCenter;
    QTableWidgetItem* cabecalho = horizontalHeaderItem(c);
    if (!cabecalho)
        setHorizontalHeaderItem(c, cabecalho = new QTableWidgetItem);
    cabecalho->setData(Qt::UserRole, int(a));
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, c))
            it->setTextAlignment(a);
}

void Grade::addItem(const QString& linha)
{
    const int r = rows();
    setRowCount(rowCount() + 1);
    const QStringList celulas = linha.split(QLatin1Char('\t'));
    for (int c = 0; c < celulas.size() && c < cols(); ++c)
        setTextMatrix(r, c, celulas.at(c));
}

void Grade::removeItem(int r)
{
    if (r < 1 || r >= rows())
        return;
    if (currentRow() == LinhaVista(r))
        setCurrentCell(-1, -1);
    removeRow(LinhaVista(r));
}

void Grade::clear()
{
    for (int c = 0; c < cols(); ++c) {
        if (QTableWidgetItem* it = horizontalHeaderItem(c))
            it->setText(QString());
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem* it = item(r, c))
                it->setText(QString());
    }
}

void Grade::focusInEvent(QFocusEvent* e)
{
    // Entering the grid does not choose a row by itself; only a click, a key or code does.
    const QPersistentModelIndex atual = currentIndex();
    const bool bloqueia = !atual.isValid();
    if (bloqueia)
        selectionModel()->blockSignals(true);
    QTableWidget::focusInEvent(e);
    if (bloqueia) {
        if (currentIndex().isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        selectionModel()->blockSignals(false);
    }
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit GotFocus();
}

void Grade::focusOutEvent(QFocusEvent* e)
{
    QTableWidget::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit LostFocus();
}

void Grade::keyPressEvent(QKeyEvent* e)
{
    int codigo = CodigoTecla(e);
    if (codigo != 0) {
        emit KeyDown(codigo, EstadoShift(e->modifiers()));
        if (codigo == 0) {
            e->accept();
            return;
        }
    }
    int caractere = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        caractere = 13;
    else if (!TeclaDeAtalho(e) && !e->text().isEmpty() && e->text().at(0).isPrint())
        caractere = e->text().at(0).unicode();
    if (caractere != 0) {
        emit KeyPress(caractere);
        if (caractere == 0) {
            e->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(e);
}

void Grade::mousePressEvent(QMouseEvent* e)
{
    m_pressaoRecusada = PressaoRecusada(this, e);
    if (m_pressaoRecusada) {
        e->accept();
        return;
    }
    QTableWidget::mousePressEvent(e);
}

void Grade::mouseReleaseEvent(QMouseEvent* e)
{
    if (std::exchange(m_pressaoRecusada, false) && e->button() == Qt::LeftButton) {
        e->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(e);
    const QPoint p = e->position().toPoint();
    const int botao = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    emit MouseUp(botao, EstadoShift(e->modifiers()), p.x(), p.y());
    if (e->button() == Qt::LeftButton)
        emit Click();
}

void Grade::mouseDoubleClickEvent(QMouseEvent* e)
{
    m_pressaoRecusada = PressaoRecusada(this, e);
    if (m_pressaoRecusada) {
        e->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit DblClick();
}

} // namespace plat
