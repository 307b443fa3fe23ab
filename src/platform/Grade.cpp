#include "platform/Grade.h"
#include "platform/CampoTexto.h"
#include "platform/Foco.h"

#include <QAbstractTableModel>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVarLengthArray>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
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

// Characters whose width in a text is their own advance and their kerning with the character
// before. Control characters, the soft hyphen and lower-case letters (which fonts join into
// ligatures such as "fi", some wider than the letters apart) are measured with their whole text.
bool SomaDeAvancos(char16_t c)
{
    if (c >= 0x20 && c < 0x7F)
        return c < u'a' || c > u'z';
    return c >= 0xA0 && c <= 0xFF && c != 0xAD;
}

int Em64(qreal pixels) { return int(std::lround(pixels * 64)); }

} // namespace

// A font's Latin-1 advances, and the kerning of each pair of them side by side, in 64ths of a
// pixel (the text engine's own unit), as the text engine shapes them: their sum over a text is
// its width as drawn, to the 64th, without shaping the text (a large declaration's load
// measures 100,000s of cells, and shaping each would take longer than reading them). Measured
// as each character and pair is first met; kept for the program's life, one per font, so that
// every grid in that font shares them.
struct MedidasFonte {
    static constexpr int NADA = std::numeric_limits<int>::min();
    static constexpr qint16 NADA_PAR = std::numeric_limits<qint16>::min();
    std::array<int, 256> avancos;
    std::vector<qint16> ajustes; // per pair, the first character * 256 + the second; empty until needed
    MedidasFonte() { avancos.fill(NADA); }

    static MedidasFonte* de(const QFont& fonte)
    {
        static std::map<QString, std::unique_ptr<MedidasFonte>> porFonte;
        std::unique_ptr<MedidasFonte>& medidas = porFonte[fonte.key()];
        if (!medidas)
            medidas = std::make_unique<MedidasFonte>();
        return medidas.get();
    }
};

// The cells of a grid: per row the list of its texts, as a load gives them. A row may hold
// fewer texts than there are columns (the rest are empty); it never holds more.
class ModeloGrade final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(m_linhas.size()); }
    int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(m_titulos.size()); }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        return i.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& i, int papel) const override
    {
        if (!i.isValid())
            return {};
        if (papel == Qt::DisplayRole || papel == Qt::EditRole)
            return texto(i.row(), i.column());
        if (papel == Qt::TextAlignmentRole) {
            // Worked out when shown rather than stored per cell: a column given an alignment
            // shows it, the others numbers to the right and everything else to the left.
            const Qt::Alignment a = m_alinhamentos.value(i.column());
            if (a)
                return int(a);
            return int(EhNumeroExibido(texto(i.row(), i.column())) ? Qt::AlignRight | Qt::AlignVCenter
                                                                   : Qt::AlignLeft | Qt::AlignVCenter);
        }
        return {};
    }

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao != Qt::Horizontal || secao < 0 || secao >= m_titulos.size())
            return QAbstractTableModel::headerData(secao, orientacao, papel);
        if (papel == Qt::DisplayRole)
            return m_titulos.at(secao);
        if (papel == Qt::TextAlignmentRole && m_alinhamentosTitulo.value(secao))
            return int(m_alinhamentosTitulo.value(secao));
        return {};
    }

    // Row r's cells (it may hold fewer than there are columns).
    const QStringList& linha(int r) const { return m_linhas.at(r); }

    QString texto(int r, int c) const
    {
        if (r < 0 || r >= m_linhas.size())
            return QString();
        const QStringList& linha = m_linhas.at(r);
        return c >= 0 && c < linha.size() ? linha.at(c) : QString();
    }

    // Told of a cell's text before it changes (column, old text, new text).
    std::function<void(int, const QString&, const QString&)> aoMudarCelula;

    void defineTexto(int r, int c, const QString& t)
    {
        if (aoMudarCelula)
            aoMudarCelula(c, texto(r, c), t);
        QStringList& linha = m_linhas[r];
        while (linha.size() <= c)
            linha.append(QString());
        linha[c] = t;
        emit dataChanged(index(r, c), index(r, c), {Qt::DisplayRole, Qt::EditRole, Qt::TextAlignmentRole});
    }

    QString titulo(int c) const { return m_titulos.value(c); }
    void defineTitulo(int c, const QString& t)
    {
        m_titulos[c] = t;
        emit headerDataChanged(Qt::Horizontal, c, c);
    }

    Qt::Alignment alinhamento(int c) const { return m_alinhamentos.value(c); }
    void defineAlinhamento(int c, Qt::Alignment a)
    {
        m_alinhamentos[c] = a;
        if (!m_linhas.isEmpty())
            emit dataChanged(index(0, c), index(int(m_linhas.size()) - 1, c), {Qt::TextAlignmentRole});
    }
    void defineAlinhamentoTitulo(int c, Qt::Alignment a)
    {
        m_alinhamentosTitulo[c] = a;
        emit headerDataChanged(Qt::Horizontal, c, c);
    }

    void defineLinhas(int n)
    {
        const int atual = int(m_linhas.size());
        if (n > atual) {
            beginInsertRows({}, atual, n - 1);
            m_linhas.resize(n);
            endInsertRows();
        } else if (n < atual) {
            beginRemoveRows({}, n, atual - 1);
            m_linhas.resize(n);
            endRemoveRows();
        }
    }

    void defineColunas(int n)
    {
        const int atual = int(m_titulos.size());
        if (n > atual) {
            beginInsertColumns({}, atual, n - 1);
            m_titulos.resize(n);
            m_alinhamentos.resize(n);
            m_alinhamentosTitulo.resize(n);
            endInsertColumns();
        } else if (n < atual) {
            beginRemoveColumns({}, n, atual - 1);
            m_titulos.resize(n);
            m_alinhamentos.resize(n);
            m_alinhamentosTitulo.resize(n);
            for (QStringList& linha : m_linhas)
                if (linha.size() > n)
                    linha.resize(n);
            endRemoveColumns();
        }
    }

    // The rows join the grid as they are (their lists shared, not copied); one growth.
    void acrescenta(const QList<QStringList>& linhas)
    {
        if (linhas.isEmpty())
            return;
        const int colunas = int(m_titulos.size());
        const int primeira = int(m_linhas.size());
        beginInsertRows({}, primeira, primeira + int(linhas.size()) - 1);
        // Room for a load at once; a row added alone takes the list's own growth, which copies
        // the rows only now and then (room for exactly one more would copy them at every add).
        if (linhas.size() > 1)
            m_linhas.reserve(primeira + linhas.size());
        for (const QStringList& linha : linhas)
            m_linhas.append(linha.size() > colunas ? linha.first(colunas) : linha);
        endInsertRows();
    }

    void remove(int r)
    {
        beginRemoveRows({}, r, r);
        m_linhas.removeAt(r);
        endRemoveRows();
    }

    void limpa()
    {
        for (QString& t : m_titulos)
            t.clear();
        for (QStringList& linha : m_linhas)
            for (QString& t : linha)
                t.clear();
        if (!m_titulos.isEmpty()) {
            emit headerDataChanged(Qt::Horizontal, 0, int(m_titulos.size()) - 1);
            if (!m_linhas.isEmpty())
                emit dataChanged(index(0, 0), index(int(m_linhas.size()) - 1, int(m_titulos.size()) - 1));
        }
    }

private:
    QList<QStringList> m_linhas;
    QStringList m_titulos;
    QList<Qt::Alignment> m_alinhamentos;       // per column; none: by each cell's text
    QList<Qt::Alignment> m_alinhamentosTitulo; // per column; none: the style's
};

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

Grade::Grade(QWidget* parent) : QTableView(parent), m_modelo(new ModeloGrade(this))
{
    m_modelo->defineColunas(2);
    setModel(m_modelo);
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
    m_minimas = {-1, -1};
    m_tipos = {TipoColuna::Fixa, TipoColuna::Fixa};
    m_destinos = {QStringList(), QStringList()};
    m_conteudo.resize(2);
    // The horizontal bar follows the pixels in view: its thumb is as long as the part of the
    // columns shown and stands where they are, however different the columns' widths.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (m_adiaMudanca)
            m_mudancaAdiada = true;
        else
            emit RowColChange();
    });
    // Rows loaded, changed or removed may widen or narrow a number or code column or give a
    // name column its first value or take its last; only the cells that come, change or go are
    // measured, and the widths are spread again once the load or change is over.
    m_modelo->aoMudarCelula = [this](int c, const QString& antes, const QString& depois) {
        celulaMudando(c, antes, depois);
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int primeira, int ultima) {
        linhasEntraram(primeira, ultima);
        agendaDistribuicao();
    });
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int primeira, int ultima) { linhasSaindo(primeira, ultima); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { agendaDistribuicao(); });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] { agendaDistribuicao(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        esqueceConteudo();
        agendaDistribuicao();
    });
}

Grade::~Grade()
{
    // The rows go with the base parts: nothing here may hear of it then.
    disconnect(model(), nullptr, this, nullptr);
    m_modelo->aoMudarCelula = nullptr;
    // The base parts clear the focus as they go, and the window tells of it.
    disconnect(m_vigiaJanela);
}

int Grade::linhasVista() const { return m_modelo->rowCount(); }

int Grade::linhaAtualVista() const
{
    const QModelIndex atual = currentIndex();
    return atual.isValid() ? atual.row() : -1;
}

int Grade::colunaAtualVista() const
{
    const QModelIndex atual = currentIndex();
    return atual.isValid() ? atual.column() : -1;
}

void Grade::defineCelulaAtual(int linhaVista, int coluna)
{
    // An invalid index leaves no cell current.
    setCurrentIndex(m_modelo->index(linhaVista, coluna));
}

int Grade::rows() const { return linhasVista() + 1; }

void Grade::setRows(int n)
{
    const int linhas = std::max(0, LinhaVista(std::max(1, n)));
    if (linhaAtualVista() < linhas) {
        m_modelo->defineLinhas(linhas);
        return;
    }
    // A current row that goes away leaves no row current (row 0), in one change, raised once
    // the rows are gone: a handler that makes a row current and loads it (a grid being emptied
    // for its reload) must not find the rows on their way out, whose stored values would fill
    // the entry, and tell what they refuse, for nothing.
    {
        const QScopedValueRollback<bool> adia(m_adiaMudanca, true);
        m_mudancaAdiada = false;
        defineCelulaAtual(-1, -1);
        m_modelo->defineLinhas(linhas);
    }
    if (std::exchange(m_mudancaAdiada, false))
        emit RowColChange();
}

int Grade::cols() const { return m_modelo->columnCount(); }

void Grade::setCols(int n)
{
    n = std::max(1, n);
    if (colunaAtualVista() >= n)
        defineCelulaAtual(-1, -1);
    m_modelo->defineColunas(n);
    while (m_larguras.size() < n)
        m_larguras.append(960);
    m_larguras.resize(n);
    m_maisLargos.resize(n);
    m_minimas.resize(n, -1);
    m_tipos.resize(n, TipoColuna::Fixa);
    m_destinos.resize(n);
    m_conteudo.resize(n); // a new column is measured when first asked
}

int Grade::row() const
{
    const int r = linhaAtualVista();
    return r < 0 ? 0 : LinhaGrade(r);
}

void Grade::setRow(int r)
{
    if (r <= 0 || r >= rows()) {
        // Row 0 is the title row: no data row is current.
        defineCelulaAtual(-1, -1);
        return;
    }
    const int c = colunaAtualVista();
    defineCelulaAtual(LinhaVista(r), colunaMostrada(c >= 0 ? c : std::min(m_colPendente, cols() - 1)));
}

int Grade::colunaMostrada(int c) const
{
    // A hidden column holds a row key: a current cell there would leave the arrow keys
    // nowhere to move to, as the view moves only between shown cells. The fixed column 0 is
    // the last resort.
    if (!isColumnHidden(c))
        return c;
    for (int i = std::max(c, 1); i < cols(); ++i)
        if (!isColumnHidden(i))
            return i;
    for (int i = 1; i < c; ++i)
        if (!isColumnHidden(i))
            return i;
    return 0;
}

int Grade::col() const
{
    const int c = colunaAtualVista();
    return c >= 0 ? c : m_colPendente;
}

void Grade::setCol(int c)
{
    if (c < 0 || c >= cols())
        return;
    if (linhaAtualVista() < 0) {
        m_colPendente = c; // taken when a data row becomes current
        return;
    }
    defineCelulaAtual(linhaAtualVista(), colunaMostrada(c));
}

int Grade::rowSel() const { return m_rowSel; }
void Grade::setRowSel(int r) { m_rowSel = r; }
int Grade::colSel() const { return m_colSel; }
void Grade::setColSel(int c) { m_colSel = c; }

QString Grade::textMatrix(int r, int c) const
{
    if (c < 0 || c >= cols())
        return QString();
    if (r == 0)
        return m_modelo->titulo(c);
    return m_modelo->texto(LinhaVista(r), c);
}

void Grade::setTextMatrix(int r, int c, const QString& t)
{
    if (c < 0 || c >= cols() || r < 0 || r >= rows())
        return;
    if (r == 0) {
        m_modelo->defineTitulo(c, t);
        // A caption set after the width still fits.
        m_minimas[c] = -1;
        m_alturaTitulos = -1;
        aplicaLargura(c);
        return;
    }
    m_modelo->defineTexto(LinhaVista(r), c, t);
}

Qt::Alignment Grade::cellAlignment(int r, int c) const
{
    if (r < 1 || r >= rows() || c < 0 || c >= cols())
        return {};
    return Qt::Alignment(m_modelo->data(m_modelo->index(LinhaVista(r), c), Qt::TextAlignmentRole).toInt());
}

QRect Grade::cellRect(int r, int c) const
{
    if (r < 1 || r >= rows() || c < 0 || c >= cols())
        return QRect();
    return visualRect(m_modelo->index(LinhaVista(r), c));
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
    m_minimas[c] = -1;
    aplicaLargura(c);
}

void Grade::defineTextoMaisLargo(int c, const QString& amostra)
{
    if (c < 0 || c >= cols())
        return;
    m_maisLargos[c] = amostra;
    m_minimas[c] = -1;
    aplicaLargura(c);
}

void Grade::defineTipoColuna(int c, TipoColuna tipo)
{
    if (c < 0 || c >= cols() || m_tipos.at(c) == tipo)
        return;
    m_tipos[c] = tipo;
    m_minimas[c] = -1;
    esqueceConteudo(c); // its widths count or stop counting
    distribuiLarguras();
}

TipoColuna Grade::tipoColuna(int c) const { return c >= 0 && c < cols() ? m_tipos.at(c) : TipoColuna::Fixa; }

void Grade::defineDestinos(int c, const QStringList& destinos)
{
    if (c < 0 || c >= cols())
        return;
    m_destinos[c] = destinos;
    if (m_tipos.at(c) != TipoColuna::Destino)
        esqueceConteudo(c);
    m_tipos[c] = TipoColuna::Destino;
    m_minimas[c] = -1;
    distribuiLarguras();
}

int Grade::larguraDestinos(int c, bool todas) const
{
    const QStringList& destinos = m_destinos.at(c);
    if (destinos.isEmpty())
        return 0;
    const QFontMetrics medidas = fontMetrics();
    int maisLargo = 0;
    for (const QString& d : destinos)
        maisLargo = std::max(maisLargo, larguraTexto(d));
    if (todas)
        return maisLargo + margemCelula();
    // The narrowest text width at which the cut names all differ. Names that read apart at one
    // width read apart at any wider one (a cut name is a prefix and an ellipsis), so halving finds it.
    const auto separados = [&](int largura) {
        QStringList vistos;
        for (const QString& d : destinos) {
            const QString visto = medidas.elidedText(d, Qt::ElideRight, largura);
            if (vistos.contains(visto))
                return false;
            vistos << visto;
        }
        return true;
    };
    int baixo = 0;
    int alto = maisLargo; // whole, they differ unless two names are the same
    if (!separados(alto))
        return maisLargo + margemCelula();
    while (baixo < alto) {
        const int meio = (baixo + alto) / 2;
        if (separados(meio))
            alto = meio;
        else
            baixo = meio + 1;
    }
    return alto + margemCelula();
}

int Grade::larguraMinima(int c) const
{
    if (c < 0 || c >= cols())
        return 0;
    if (m_minimas.at(c) < 0) {
        int minimo = 0;
        if (!m_modelo->titulo(c).isEmpty())
            minimo = horizontalHeader()->sectionSizeHint(c);
        const QString& amostra = m_maisLargos.at(c);
        if (!amostra.isEmpty())
            minimo = std::max(minimo, larguraTexto(amostra) + margemCelula());
        if (m_tipos.at(c) == TipoColuna::Destino)
            minimo = std::max(minimo, larguraDestinos(c, false));
        minimo = std::max({minimo, m_larguras.value(c) / TWIPS_POR_PIXEL, horizontalHeader()->minimumSectionSize()});
        m_minimas[c] = minimo;
    }
    if (mede(c)) {
        const MedidaConteudo& medida = conteudo(c);
        if (!medida.larguras.empty()) {
            const int largura = (medida.larguras.rbegin()->first + 63) / 64; // whole pixels, never less
            return std::max(m_minimas.at(c), largura + margemCelula());
        }
    }
    return m_minimas.at(c);
}

int Grade::larguraMaxima(int c) const
{
    if (c < 0 || c >= cols())
        return 0;
    const int minima = larguraMinima(c);
    return m_tipos.at(c) == TipoColuna::Destino ? std::max(minima, larguraDestinos(c, true)) : minima;
}

bool Grade::colunaComValor(int c) const { return c >= 0 && c < cols() && conteudo(c).comValor; }

int Grade::largura64(QStringView texto) const
{
    if (!m_medidasFonte)
        m_medidasFonte = MedidasFonte::de(font());
    MedidasFonte& tabela = *m_medidasFonte;
    // Shaping, only for what the tables do not hold yet.
    std::optional<QFontMetricsF> medidas;
    const auto metricas = [&]() -> const QFontMetricsF& {
        if (!medidas)
            medidas.emplace(font());
        return *medidas;
    };
    int soma = 0;
    char16_t anterior = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (!SomaDeAvancos(c))
            return int(std::ceil(metricas().horizontalAdvance(texto.toString()) * 64));
        int& avanco = tabela.avancos[c];
        if (avanco == MedidasFonte::NADA)
            avanco = Em64(metricas().horizontalAdvance(QChar(c)));
        soma += avanco;
        if (i > 0) {
            if (tabela.ajustes.empty())
                tabela.ajustes.assign(256 * 256, MedidasFonte::NADA_PAR);
            qint16& ajuste = tabela.ajustes[anterior * 256 + c];
            if (ajuste == MedidasFonte::NADA_PAR) {
                const QChar par[] = {QChar(anterior), QChar(c)};
                ajuste = qint16(Em64(metricas().horizontalAdvance(QString(par, 2))) - tabela.avancos[anterior] - avanco);
            }
            soma += ajuste;
        }
        anterior = c;
    }
    return soma;
}

int Grade::larguraTexto(QStringView texto) const { return (largura64(texto) + 63) / 64; }

bool Grade::mede(int c) const { return m_tipos.at(c) == TipoColuna::Numero || m_tipos.at(c) == TipoColuna::Codigo; }

void Grade::contaCelula(MedidaConteudo& medida, bool comLargura, const QString& texto, int sinal) const
{
    // Drawn without the blanks that pad it (see DelegadoCelula).
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == QLatin1Char(' '))
        --n;
    if (n == 0)
        return;
    medida.comValor += sinal;
    if (!comLargura)
        return;
    const int largura = largura64(QStringView(texto).first(n));
    if (sinal > 0) {
        ++medida.larguras[largura];
    } else if (const auto it = medida.larguras.find(largura); it != medida.larguras.end() && --it->second == 0) {
        medida.larguras.erase(it);
    }
}

const Grade::MedidaConteudo& Grade::conteudo(int c) const
{
    static const MedidaConteudo nada;
    if (c < 0 || c >= m_conteudo.size())
        return nada;
    if (!m_conteudo.at(c).medida) {
        // Every column waiting to be measured, in one pass over the rows (a new grid's first
        // load leaves them all waiting).
        QVarLengthArray<int, 32> pendentes;
        for (int coluna = 0; coluna < m_conteudo.size(); ++coluna)
            if (!m_conteudo.at(coluna).medida) {
                m_conteudo[coluna] = MedidaConteudo();
                pendentes.append(coluna);
            }
        contaLinhas(pendentes, 0, linhasVista() - 1, +1);
        for (int coluna : pendentes)
            m_conteudo[coluna].medida = true;
    }
    return m_conteudo.at(c);
}

void Grade::contaLinhas(std::span<const int> colunas, int primeira, int ultima, int sinal) const
{
    QVarLengthArray<bool, 32> comLargura;
    for (int c : colunas)
        comLargura.append(mede(c));
    for (int r = primeira; r <= ultima; ++r) {
        const QStringList& linha = m_modelo->linha(r);
        for (qsizetype i = 0; i < comLargura.size() && colunas[i] < linha.size(); ++i)
            contaCelula(m_conteudo[colunas[i]], comLargura.at(i), linha.at(colunas[i]), sinal);
    }
}

QVarLengthArray<int, 32> Grade::colunasMedidas() const
{
    QVarLengthArray<int, 32> colunas;
    for (int c = 0; c < m_conteudo.size(); ++c)
        if (m_conteudo.at(c).medida)
            colunas.append(c); // a column still waiting is measured whole when next asked
    return colunas;
}

void Grade::linhasEntraram(int primeira, int ultima) { contaLinhas(colunasMedidas(), primeira, ultima, +1); }

void Grade::linhasSaindo(int primeira, int ultima)
{
    if (primeira == 0 && ultima == linhasVista() - 1) {
        // Every row going (a new load starting): nothing is left to count.
        for (MedidaConteudo& medida : m_conteudo) {
            medida = MedidaConteudo();
            medida.medida = true;
        }
        return;
    }
    contaLinhas(colunasMedidas(), primeira, ultima, -1);
}

void Grade::celulaMudando(int c, const QString& antes, const QString& depois)
{
    if (c < 0 || c >= m_conteudo.size() || !m_conteudo.at(c).medida)
        return;
    MedidaConteudo& medida = m_conteudo[c];
    const bool comLargura = mede(c);
    contaCelula(medida, comLargura, antes, -1);
    contaCelula(medida, comLargura, depois, +1);
}

void Grade::esqueceConteudo(int c)
{
    if (c < 0) {
        for (MedidaConteudo& medida : m_conteudo)
            medida.medida = false;
    } else if (c < m_conteudo.size()) {
        m_conteudo[c].medida = false;
    }
}

void Grade::esqueceMedidas()
{
    m_minimas.fill(-1);
    m_alturaTitulos = -1;
}

QSize Grade::minimumSizeHint() const
{
    if (m_alturaTitulos < 0)
        m_alturaTitulos = horizontalHeader()->sizeHint().height();
    const int altura = m_alturaTitulos + 4 * verticalHeader()->defaultSectionSize() + 2 * frameWidth()
                       + horizontalScrollBar()->sizeHint().height();
    return QTableView::minimumSizeHint().expandedTo(QSize(0, altura));
}

void Grade::aplicaLargura(int c)
{
    const bool oculta = m_larguras.value(c) <= 0;
    if (oculta != isColumnHidden(c)) {
        setColumnHidden(c, oculta);
        m_alturaTitulos = -1; // the title row is as tall as its tallest shown caption
    }
    distribuiLarguras();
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
    for (int c = 0; c < cols(); ++c) {
        if (isColumnHidden(c))
            continue;
        larguras[c] = larguraMinima(c);
        soma += larguras.at(c);
    }
    int sobra = viewport()->width() - soma;
    // First the destinations, up to their longest name: a cut one reads like its neighbour.
    for (int c = 0; c < cols() && sobra > 0; ++c) {
        if (isColumnHidden(c) || m_tipos.at(c) != TipoColuna::Destino || !colunaComValor(c))
            continue;
        const int parte = std::min(sobra, std::max(0, larguraMaxima(c) - larguras.at(c)));
        larguras[c] += parte;
        sobra -= parte;
    }
    // Then the names, in proportion to their page widths.
    qint64 peso = 0;
    for (int c = 0; c < cols(); ++c)
        if (!isColumnHidden(c) && m_tipos.at(c) == TipoColuna::Nome && colunaComValor(c))
            peso += m_larguras.at(c);
    if (sobra > 0 && peso > 0) {
        int dada = 0;
        int ultima = -1;
        for (int c = 0; c < cols(); ++c) {
            if (isColumnHidden(c) || m_tipos.at(c) != TipoColuna::Nome || !colunaComValor(c))
                continue;
            const int parte = int(sobra * qint64(m_larguras.at(c)) / peso);
            larguras[c] += parte;
            dada += parte;
            ultima = c;
        }
        larguras[ultima] += sobra - dada; // what the division rounded off
    }
    bool mudou = false;
    for (int c = 0; c < cols(); ++c)
        if (!isColumnHidden(c) && columnWidth(c) != larguras.at(c)) {
            setColumnWidth(c, larguras.at(c));
            mudou = true;
        }
    // The view would set its scroll bars only on its next delayed layout: until then the bar
    // would be drawn for the old columns, not for those in view.
    if (mudou)
        updateGeometries();
}

QSize Grade::sizeHint() const
{
    int largura = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < cols(); ++c)
        if (!isColumnHidden(c))
            largura += larguraMinima(c);
    return QSize(largura, QTableView::sizeHint().height()).expandedTo(minimumSizeHint());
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
    if (texto.isEmpty())
        return false;
    // As the cell draws it: the whole text shaped, in the cell less the grid line and the
    // text's inset on both sides.
    const int linhaDaGrade = showGrid() ? 1 : 0;
    const int espaco = columnWidth(c) - linhaDaGrade
                       - 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    return QFontMetricsF(font()).horizontalAdvance(texto) > espaco;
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
    const bool tratado = QTableView::viewportEvent(e);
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
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_medidasFonte = nullptr;
        esqueceMedidas();
        esqueceConteudo(); // every width in the new font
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
    m_modelo->defineAlinhamento(c, a);
}

int Grade::colAlignment(int c) const
{
    const Qt::Alignment a = m_modelo->alinhamento(c);
    if (!a)
        return 0;
    if (a & Qt::AlignRight)
        return ALINHA_DIREITA;
    if (a & Qt::AlignHCenter)
        return ALINHA_CENTRO;
    return ALINHA_ESQUERDA;
}

void Grade::setTitleAlignment(int c, Qt::Alignment a)
{
    if (c < 0 || c >= cols())
        return;
    m_modelo->defineAlinhamentoTitulo(c, a);
}

void Grade::addItem(const QStringList& celulas) { addItems({celulas}); }

void Grade::addItems(const QList<QStringList>& linhas)
{
    // One growth, announced once: the view lays out and repaints the new rows when all are in,
    // and no cell is copied (the rows' lists are shared with the caller's).
    m_modelo->acrescenta(linhas);
}

void Grade::removeItem(int r)
{
    if (r < 1 || r >= rows())
        return;
    if (linhaAtualVista() == LinhaVista(r))
        defineCelulaAtual(-1, -1);
    m_modelo->remove(LinhaVista(r));
}

void Grade::clear()
{
    m_modelo->limpa();
    esqueceMedidas();
    // Every cell is empty: nothing to measure.
    for (MedidaConteudo& medida : m_conteudo) {
        medida = MedidaConteudo();
        medida.medida = true;
    }
}

void Grade::vigiaJanela()
{
    QWindow* janela = window()->windowHandle();
    if (m_vigiaJanela || !janela)
        return;
    m_vigiaJanela = connect(janela, &QWindow::focusObjectChanged, this, [this](QObject* novo) {
        if (!m_foco || novo == this || window()->isActiveWindow() || window()->focusWidget() == this)
            return;
        m_foco = false;
        emit LostFocus();
    });
}

void Grade::focusInEvent(QFocusEvent* e)
{
    m_foco = true;
    vigiaJanela();
    // Entering the grid does not choose a row by itself; only a click, a key or code does.
    const QPersistentModelIndex atual = currentIndex();
    const bool bloqueia = !atual.isValid();
    if (bloqueia)
        selectionModel()->blockSignals(true);
    QTableView::focusInEvent(e);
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
    QTableView::focusOutEvent(e);
    // The window going to the background (a box, a popup) leaves the grid the window's focus.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) {
        m_foco = false;
        emit LostFocus();
    }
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
    QTableView::keyPressEvent(e);
}

QModelIndex Grade::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex atual = currentIndex();
    if ((acao == MoveHome || acao == MoveEnd) && atual.isValid() && linhasVista() > 0)
        return m_modelo->index(acao == MoveHome ? 0 : linhasVista() - 1, atual.column());
    return QTableView::moveCursor(acao, modificadores);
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
    QTableView::mouseMoveEvent(e);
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
    QTableView::mousePressEvent(e);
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
    QTableView::mouseReleaseEvent(e);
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
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit DblClick();
}

} // namespace plat
