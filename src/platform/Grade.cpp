#include "platform/Grade.h"
#include "platform/CampoTexto.h"
#include "platform/Foco.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <memory>
#include <utility>
#include <vector>

namespace plat {
namespace {

// Row r of the pages is row r - 1 of the view; the title row is the view's header.
int LinhaVista(int r) { return r - 1; }
int LinhaGrade(int linhaVista) { return linhaVista + 1; }

constexpr int TWIPS_POR_PIXEL = 15;

// Names and units read from the reference files keep the blanks that pad them to their field's
// length; the blanks are no words, so they never push a cell into an ellipsis. Only the drawing
// drops them: the cell's text stays as stored.
class DelegadoCelula : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        qsizetype n = opcao->text.size();
        while (n > 0 && opcao->text.at(n - 1) == QLatin1Char(' '))
            --n;
        opcao->text.truncate(n);
    }
};

// A number as the pages show one: "1.234,56", "123456789,12345", "-7", "0,50". A code with a
// leading zero ("01") is no number and keeps to the left. Read by hand rather than by a pattern:
// every cell of a load passes through here.
bool EhNumeroExibido(QStringView t)
{
    const auto espaco = [](QChar c) { return c == u' ' || (c.unicode() >= 9 && c.unicode() <= 13); };
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0;
    qsizetype n = t.size();
    while (i < n && espaco(t[i]))
        ++i;
    while (n > i && espaco(t[n - 1]))
        --n;
    if (i < n && t[i] == u'-')
        ++i;
    const qsizetype inicio = i;
    while (i < n && digito(t[i]))
        ++i;
    const qsizetype digitos = i - inicio;
    if (digitos == 0)
        return false;
    if (t[inicio] == u'0') {
        if (digitos != 1)
            return false;
    } else if (i < n && t[i] == u'.') {
        // Thousands: one to three digits, then groups of exactly three.
        if (digitos > 3)
            return false;
        while (i < n && t[i] == u'.') {
            if (i + 4 > n || !digito(t[i + 1]) || !digito(t[i + 2]) || !digito(t[i + 3]))
                return false;
            i += 4;
        }
    }
    if (i < n && t[i] == u',') {
        const qsizetype virgula = ++i;
        while (i < n && digito(t[i]))
            ++i;
        if (i == virgula)
            return false;
    }
    return i == n;
}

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
    for (int c = 0; c < 2; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    setRowCount(0);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setItemDelegate(new DelegadoCelula(this));
    // The columns span the whole grid (distribuiLarguras); the user may still widen any column.
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The narrow selector column of the pages keeps its width; the header's own least width
    // (a style's guess) would make the columns overrun the grid.
    horizontalHeader()->setMinimumSectionSize(4);
    // A click takes the focus only on a row (see mousePressEvent): one on the scroll bar, the
    // header or below the rows leaves the focus, and the fields' contents, where they were.
    setFocusPolicy(Qt::TabFocus);
    ajustaAlturaLinhas();
    m_larguras = {960, 960};
    m_maisLargos = {QString(), QString()};
    m_alinhadas = {false, false};
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int, int, int, int) { emit RowColChange(); });
    // Rows loaded or changed may turn a column without a widest text into one of numbers; the
    // widths are spread again once the load is over.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { agendaDistribuicao(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { agendaDistribuicao(); });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] { agendaDistribuicao(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { agendaDistribuicao(); });
}

Grade::~Grade()
{
    // The rows go with the base parts: nothing here may hear of it then.
    disconnect(model(), nullptr, this, nullptr);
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
    // A column without a caption item would show its number in the title row.
    for (int c = 0; c < n; ++c)
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem);
    while (m_larguras.size() < n)
        m_larguras.append(960);
    m_larguras.resize(n);
    m_maisLargos.resize(n);
    m_alinhadas.resize(n, false);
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
        // A caption set after the width still fits.
        aplicaLargura(c);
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
    // A column given no alignment shows numbers to the right and everything else to the left.
    if (!m_alinhadas.value(c))
        it->setTextAlignment(EhNumeroExibido(t) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    it->setText(t);
}

int Grade::margemCelula() const
{
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
}

int Grade::colWidth(int c) const { return c >= 0 && c < m_larguras.size() ? m_larguras.at(c) : 0; }

void Grade::setColWidth(int c, int twips)
{
    if (c < 0 || c >= cols())
        return;
    m_larguras[c] = twips;
    aplicaLargura(c);
}

void Grade::defineTextoMaisLargo(int c, const QString& amostra)
{
    if (c < 0 || c >= cols())
        return;
    m_maisLargos[c] = amostra;
    aplicaLargura(c);
}

int Grade::larguraMinima(int c) const
{
    if (c < 0 || c >= cols())
        return 0;
    int minimo = 0;
    const QTableWidgetItem* cabecalho = horizontalHeaderItem(c);
    if (cabecalho && !cabecalho->text().isEmpty())
        minimo = horizontalHeader()->sectionSizeHint(c);
    const QString& amostra = m_maisLargos.at(c);
    if (!amostra.isEmpty()) {
        minimo = std::max(minimo, fontMetrics().horizontalAdvance(amostra) + margemCelula());
    }
    return minimo;
}

QSize Grade::minimumSizeHint() const
{
    const int altura = horizontalHeader()->sizeHint().height() + 4 * verticalHeader()->defaultSectionSize()
                       + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height();
    return QTableWidget::minimumSizeHint().expandedTo(QSize(0, altura));
}

void Grade::aplicaLargura(int c)
{
    setColumnHidden(c, m_larguras.value(c) <= 0);
    distribuiLarguras();
}

int Grade::larguraBase(int c) const
{
    return std::max({m_larguras.value(c) / TWIPS_POR_PIXEL, larguraMinima(c), horizontalHeader()->minimumSectionSize()});
}

bool Grade::colunaDeNomes(int c) const
{
    if (c < 0 || c >= cols())
        return false;
    const auto temLetra = [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isLetter(); });
    };
    const QString& amostra = m_maisLargos.at(c);
    if (!amostra.isEmpty())
        return temLetra(amostra);
    // No widest text given: the first rows tell. A column of numbers or codes holds no letter;
    // an empty one with a caption may be waiting for its names (the selector column has none).
    const QTableWidgetItem* cabecalho = horizontalHeaderItem(c);
    bool vazia = cabecalho && !cabecalho->text().trimmed().isEmpty();
    for (int r = 0; r < std::min(rowCount(), 50); ++r) {
        const QTableWidgetItem* it = item(r, c);
        if (!it || it->text().trimmed().isEmpty())
            continue;
        if (temLetra(it->text()))
            return true;
        vazia = false;
    }
    return vazia;
}

void Grade::agendaDistribuicao()
{
    if (m_distribuicaoAgendada)
        return;
    m_distribuicaoAgendada = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_distribuicaoAgendada = false;
            distribuiLarguras();
        },
        Qt::QueuedConnection);
}

void Grade::distribuiLarguras()
{
    QList<int> larguras(cols(), 0);
    int soma = 0;
    qint64 pesoNomes = 0;
    qint64 pesoTodas = 0;
    for (int c = 0; c < cols(); ++c) {
        if (isColumnHidden(c))
            continue;
        larguras[c] = larguraBase(c);
        soma += larguras.at(c);
        pesoTodas += m_larguras.at(c);
        if (colunaDeNomes(c))
            pesoNomes += m_larguras.at(c);
    }
    // A grid without a name column spreads its room over all its columns rather than handing it
    // to the last one alone.
    const bool todas = pesoNomes == 0;
    const qint64 peso = todas ? pesoTodas : pesoNomes;
    const int sobra = viewport()->width() - soma;
    if (sobra > 0 && peso > 0) {
        int dada = 0;
        int ultima = -1;
        for (int c = 0; c < cols(); ++c) {
            if (isColumnHidden(c) || (!todas && !colunaDeNomes(c)))
                continue;
            const int parte = int(sobra * qint64(m_larguras.at(c)) / peso);
            larguras[c] += parte;
            dada += parte;
            ultima = c;
        }
        if (ultima >= 0)
            larguras[ultima] += sobra - dada; // what the division rounded off
    }
    bool mudou = false;
    for (int c = 0; c < cols(); ++c)
        if (!isColumnHidden(c) && columnWidth(c) != larguras.at(c)) {
            setColumnWidth(c, larguras.at(c));
            mudou = true;
        }
    // The view would set its scroll bars only on its next delayed layout: until then the old,
    // wider columns would still show a horizontal bar.
    if (mudou)
        updateGeometries();
}

QSize Grade::sizeHint() const
{
    int largura = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < cols(); ++c)
        if (!isColumnHidden(c))
            largura += larguraBase(c);
    return QSize(largura, QTableWidget::sizeHint().height()).expandedTo(minimumSizeHint());
}

bool Grade::celulaCortada(int r, int c) const
{
    if (r < 1 || r >= rows() || c < 0 || c >= cols() || isColumnHidden(c))
        return false;
    QString texto = textMatrix(r, c);
    // Drawn without the blanks that pad it (see DelegadoCelula).
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == QLatin1Char(' '))
        --n;
    texto.truncate(n);
    return !texto.isEmpty() && fontMetrics().horizontalAdvance(texto) + margemCelula() > columnWidth(c);
}

bool Grade::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* ajuda = static_cast<QHelpEvent*>(e);
        const QModelIndex indice = indexAt(ajuda->pos());
        if (indice.isValid() && celulaCortada(LinhaGrade(indice.row()), indice.column())) {
            QToolTip::showText(ajuda->globalPos(), textMatrix(LinhaGrade(indice.row()), indice.column()).trimmed(),
                               viewport(), visualRect(indice));
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    const bool tratado = QTableWidget::viewportEvent(e);
    if (e->type() == QEvent::Resize)
        distribuiLarguras();
    return tratado;
}

void Grade::ajustaAlturaLinhas()
{
    // A desktop table's rows: the text's height and a small margin, whatever the style's default.
    QHeaderView* linhas = verticalHeader();
    const int altura = fontMetrics().height() + 6;
    linhas->setMinimumSectionSize(altura);
    linhas->setDefaultSectionSize(altura);
    linhas->setSectionResizeMode(QHeaderView::Fixed);
}

void Grade::changeEvent(QEvent* e)
{
    QTableWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        ajustaAlturaLinhas();
        for (int c = 0; c < cols(); ++c)
            setColumnHidden(c, m_larguras.value(c) <= 0);
        distribuiLarguras();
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
    m_alinhadas[c] = true;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, c))
            it->setTextAlignment(a);
}

void Grade::addItem(const QStringList& celulas) { addItems({celulas}); }

void Grade::addItems(const QList<QStringList>& linhas)
{
    if (linhas.isEmpty())
        return;
    // Growing the table row by row costs the view a layout per row, and every cell added to a
    // shown table tells the view of its change: one growth, new cells made whole before they join
    // the table, the model quiet while they do, and one repaint at the end make a load of
    // thousands of rows quick. Nothing but the view listens to the model's cell changes, and the
    // view lays out and repaints the new rows after the growth anyway.
    const bool repinta = updatesEnabled();
    setUpdatesEnabled(false);
    const int primeira = rowCount();
    setRowCount(primeira + int(linhas.size()));
    const int colunas = cols();
    // Each new cell is a copy of a model cell that holds its alignment alone, its text then
    // added: the same data a cell made with its text and aligned afterwards holds, its list of
    // values made in one allocation instead of grown a second time (a load makes 100,000s).
    const auto modelo = [](Qt::Alignment a) {
        auto it = std::make_unique<QTableWidgetItem>();
        it->setTextAlignment(a);
        return it;
    };
    const auto esquerda = modelo(Qt::AlignLeft | Qt::AlignVCenter);
    const auto direita = modelo(Qt::AlignRight | Qt::AlignVCenter);
    std::vector<std::unique_ptr<QTableWidgetItem>> fixos(colunas);
    for (int c = 0; c < colunas; ++c)
        if (m_alinhadas.value(c)) {
            const QTableWidgetItem* cabecalho = horizontalHeaderItem(c);
            fixos[c] = modelo(cabecalho ? Qt::Alignment(cabecalho->data(Qt::UserRole).toInt()) : Qt::Alignment());
        }
    {
        const QSignalBlocker quieto(model());
        for (int i = 0; i < int(linhas.size()); ++i) {
            const QStringList& celulas = linhas.at(i);
            for (int c = 0; c < int(celulas.size()) && c < colunas; ++c) {
                const QString& t = celulas.at(c);
                // As setTextMatrix aligns a new cell.
                const QTableWidgetItem& molde = fixos[c]             ? *fixos[c]
                                                : EhNumeroExibido(t) ? *direita
                                                                     : *esquerda;
                auto* it = new QTableWidgetItem(molde);
                it->setText(t);
                setItem(primeira + i, c, it);
            }
        }
    }
    setUpdatesEnabled(repinta);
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

bool Grade::pressaoForaDasLinhas(QMouseEvent* e)
{
    m_pressaoFora = !indexAt(e->position().toPoint()).isValid();
    if (m_pressaoFora)
        return true;
    // On a row the press takes the focus as a click on any control does, before it is judged.
    if (e->spontaneous() && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    return false;
}

void Grade::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging on from a press that chose nothing chooses nothing either.
    if ((m_pressaoRecusada || m_pressaoFora) && (e->buttons() & Qt::LeftButton)) {
        e->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(e);
}

void Grade::mousePressEvent(QMouseEvent* e)
{
    if (pressaoForaDasLinhas(e)) {
        e->accept();
        return;
    }
    m_pressaoRecusada = PressaoRecusada(this, e);
    if (m_pressaoRecusada) {
        e->accept();
        return;
    }
    QTableWidget::mousePressEvent(e);
}

void Grade::mouseReleaseEvent(QMouseEvent* e)
{
    if (std::exchange(m_pressaoFora, false)) {
        e->accept();
        return;
    }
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
    if (pressaoForaDasLinhas(e)) {
        e->accept();
        return;
    }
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
