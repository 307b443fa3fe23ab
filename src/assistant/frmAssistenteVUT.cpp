#include "assistant/frmAssistenteVUT.h"

#include "assistant/ListaDeclaracoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/FuncoesJanela.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/MessageBox.h"
#include "platform/RetencaoSaida.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <climits>
#include <cmath>
#include <functional>

namespace vut {
namespace {

// The widest text each column was drawn for; the designed widths are scaled until each fits.
const char* const AMOSTRAS_COLUNAS[QTD_COLUNAS_LISTA] = {"99999/99", "99.999.999/9999-99", "99/99/9999",
                                                         "Individual", "99/9999", "999999", "99999",
                                                         "Retificadora"};

// The rows the list shows at the size it opens with, and the fewest it keeps where the main
// window's working area is smaller than that (a large font, a small screen).
constexpr int LINHAS_VISIVEIS = 10;
constexpr int LINHAS_MINIMAS = 4;

QString titulo(int coluna)
{
    return QString::fromUtf8(COLUNAS_LISTA_DECLARACOES[coluna].titulo);
}

int maiorPalavra(const QFontMetrics& fm, const QString& texto)
{
    int maior = 0;
    for (const QString& palavra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        maior = std::max(maior, fm.horizontalAdvance(palavra));
    return maior;
}

// Mode 0. The assistant is closed inside AbreFormulario, so everything comes in by value.
// A current window that refuses to close opens nothing: the identifier and panel 2 then keep
// what they held, so they are set only once the declaration's window is there.
void AbreDeclaracaoEscolhida(const QString& id, const QString& tipo)
{
    int codigo = 0;
    int modoJanela = 0;
    if (tipo == QLatin1String("Individual")) {
        codigo = frmCodVUTindividualNovo;
        modoJanela = enmAbrirIndividual;
    } else if (tipo == QLatin1String("Mensal")) {
        codigo = frmCodVUTmensalNovo;
        modoJanela = enmAbrirMensal;
    } else {
        return;
    }
    if (!AbreFormulario(codigo))
        return;
    frmAssistenteVUT::idVutMicro = id;
    if (frmVUTKOR* principal = JanelaPrincipal())
        principal->definePainel(2, id);
    if (auto* janela = qobject_cast<JanelaDeclaracao*>(FormularioAtual()))
        janela->FuncaoForm(modoJanela);
}

// Modes 3 and 4. The file-picking window reads the chosen identifier while it loads, so it is
// set first and put back when the window could not open.
void EscolheParaGravacao(const QString& id, const QString& operacao)
{
    const QString anterior = vIdVUTSelecionada;
    vIdVUTSelecionada = id;
    if (!AbreFormulario(frmCodManipulaArquivo)) {
        vIdVUTSelecionada = anterior;
        return;
    }
    if (JanelaTrabalho* janela = FormularioAtual())
        janela->setWindowTitle(operacao);
    if (frmVUTKOR* principal = JanelaPrincipal())
        principal->definePainel(1, operacao);
}

// Runs `passo` whenever the watched widget changes size.
class AoRedimensionar : public QObject {
public:
    AoRedimensionar(QWidget* alvo, std::function<void()> passo) : QObject(alvo), m_passo(std::move(passo))
    {
        alvo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Resize && objeto == parent())
            m_passo();
        return false;
    }

private:
    std::function<void()> m_passo;
};

} // namespace

frmAssistenteVUT::frmAssistenteVUT(QWidget* parent)
    : JanelaTrabalho(parent)
{
    setObjectName(QStringLiteral("frmAssistenteVUT"));

    fraAssistenteVUT = new QFrame(this);
    fraAssistenteVUT->setObjectName(QStringLiteral("fraAssistenteVUT"));

    m_modeloLista = new ModeloListaDeclaracoes(this);

    grdAssistenteVUT = new QTableView(fraAssistenteVUT);
    grdAssistenteVUT->setObjectName(QStringLiteral("grdAssistenteVUT"));
    grdAssistenteVUT->setModel(m_modeloLista);
    grdAssistenteVUT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAssistenteVUT->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAssistenteVUT->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAssistenteVUT->setSortingEnabled(false);
    grdAssistenteVUT->setWordWrap(false);
    grdAssistenteVUT->verticalHeader()->hide();
    QHeaderView* cabecalho = grdAssistenteVUT->horizontalHeader();
    cabecalho->setSectionsClickable(true);
    cabecalho->setSectionsMovable(false);
    cabecalho->setHighlightSections(false);
    cabecalho->setSectionResizeMode(QHeaderView::Interactive);
    // Where the columns are wider than the grid, the grid's own bar scrolls them, column by
    // column as the clerk reads them, and the last one keeps its whole width.
    grdAssistenteVUT->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new AoRedimensionar(grdAssistenteVUT->viewport(), [this] { ajustaUltimaColuna(); });
    // A caption longer than its column wraps instead of being cut.
    cabecalho->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    connect(cabecalho, &QHeaderView::sectionClicked, this, &frmAssistenteVUT::grdAssistenteVUT_HeadClick);
    connect(grdAssistenteVUT, &QTableView::doubleClicked, this, [this] { grdAssistenteVUT_DblClick(); });

    cmdOk = new plat::BotaoComando(QStringLiteral("Ok"), fraAssistenteVUT);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancela = new plat::BotaoComando(QStringLiteral("Cancela"), fraAssistenteVUT);
    cmdCancela->setObjectName(QStringLiteral("cmdCancela"));
    connect(cmdOk, &QPushButton::clicked, this, &frmAssistenteVUT::cmdOk_Click);
    connect(cmdCancela, &QPushButton::clicked, this, &frmAssistenteVUT::cmdCancela_Click);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdCancela);
    auto* lista = new QVBoxLayout(fraAssistenteVUT);
    lista->addWidget(grdAssistenteVUT);
    lista->addLayout(botoes);

    montaQuadroCopia();

    // One cell for both frames: the copy frame lies exactly over the list.
    auto* layout = new QGridLayout(this);
    layout->addWidget(fraAssistenteVUT, 0, 0);
    layout->addWidget(FraAssistenteVUT_Copia, 0, 0);

    // A working window is no dialog: Enter and Esc reach its default and cancel buttons only
    // through keys of its own. They come before the fields' own key handling, as a default
    // button takes Enter from the field it is typed in.
    const auto tecla = [this](QKeyCombination combinacao, bool cancela) {
        auto* atalho = new QShortcut(QKeySequence(combinacao), this);
        atalho->setContext(Qt::WidgetWithChildrenShortcut);
        connect(atalho, &QShortcut::activated, this, [this, cancela] { teclaBotao(cancela); });
    };
    tecla(QKeyCombination(Qt::Key_Return), false);
    tecla(QKeyCombination(Qt::Key_Enter), false);
    tecla(QKeyCombination(Qt::Key_Escape), true);
    defineBotoes(cmdOk, cmdCancela);

    ajustaColunas();
}

void frmAssistenteVUT::defineBotoes(plat::BotaoComando* padrao, plat::BotaoComando* cancela)
{
    if (m_botaoPadrao)
        m_botaoPadrao->setDefault(false);
    m_botaoPadrao = padrao;
    m_botaoCancela = cancela;
    m_botaoPadrao->setDefault(true);
}

// Enter on a command button that has the focus presses that button, as everywhere else.
void frmAssistenteVUT::teclaBotao(bool cancela)
{
    QPushButton* botao = cancela ? m_botaoCancela : m_botaoPadrao;
    if (!cancela) {
        auto* focado = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (focado && isAncestorOf(focado))
            botao = focado;
    }
    if (botao && botao->isVisibleTo(this) && botao->isEnabled())
        botao->click();
}

void frmAssistenteVUT::focaQuadro(QWidget* quadro)
{
    for (QWidget* w = quadro->nextInFocusChain(); w && w != quadro; w = w->nextInFocusChain()) {
        if (quadro->isAncestorOf(w) && w->isVisibleTo(quadro) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

int frmAssistenteVUT::linhaAtual() const
{
    return std::max(0, grdAssistenteVUT->currentIndex().row());
}

void frmAssistenteVUT::FuncaoForm(int modo)
{
    static const char* const titulos[] = {"Abrir VUT", "Eliminar VUT", "Copiar VUT", "Gravar para Transmissão",
                                          "Gravar Backup"};
    if (modo >= enmAbrir && modo <= enmGravarBackup)
        setWindowTitle(QString::fromUtf8(titulos[modo]));
    AtualizaBarraStatus();
    m_modo = modo;
}

void frmAssistenteVUT::Form_Load()
{
    CentralizaFormulario(JanelaPrincipal(), this);
    for (QString& direcao : m_direcao)
        direcao = DIRECAO_DESCENDENTE;
    consultaLista(ORDEM_AO_CARREGAR);
    HabilitaMenus(true);
}

void frmAssistenteVUT::Form_Unload()
{
    AtualizaBarraStatus();
    HabilitaMenus(false);
    ZeraFormularioAtual();
    if (frmVUTKOR* principal = JanelaPrincipal())
        principal->definePainel(1, QString());
}

// The record set holds every row and no statement, so the grid survives the delete's
// replacement of the shared connection. The model serves its rows as they are: the view is told
// once, not once per cell.
void frmAssistenteVUT::consultaLista(const QString& ordem)
{
    vSQL = ConsultaListaDeclaracoes(ordem);
    Recordset linhas;
    AbreRecordset(cn, vSQL, linhas);
    m_modeloLista->carrega(std::move(linhas));
    const bool temLinhas = m_modeloLista->rowCount() > 0;
    cmdOk->setEnabled(temLinhas);
    grdAssistenteVUT->setEnabled(temLinhas);
    if (temLinhas)
        grdAssistenteVUT->setCurrentIndex(m_modeloLista->index(0, 0));
    ajustaColunas();
}

// The designed widths keep their proportions, scaled to the font in use so that the widest text
// each column was drawn for fits, and no column is narrower than what it holds. Captions wrap
// at their blanks, so a column needs room for its longest word only.
void frmAssistenteVUT::ajustaColunas()
{
    QHeaderView* cabecalho = grdAssistenteVUT->horizontalHeader();
    const QAbstractItemView* visao = grdAssistenteVUT;
    QStyle* estilo = grdAssistenteVUT->style();
    const QFontMetrics fmCelula(grdAssistenteVUT->font());
    const QFontMetrics fmCabecalho(cabecalho->font());
    const int margemCelula = 2 * (estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdAssistenteVUT) + 1) + 3;
    const int margemCabecalho = 2 * estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho) + 3;

    if (m_pixelsPorTwip <= 0) {
        for (int c = 0; c < QTD_COLUNAS_LISTA; ++c) {
            const int precisa = std::max(fmCelula.horizontalAdvance(QString::fromLatin1(AMOSTRAS_COLUNAS[c])) + margemCelula,
                                         maiorPalavra(fmCabecalho, titulo(c)) + margemCabecalho);
            m_pixelsPorTwip = std::max(m_pixelsPorTwip, double(precisa) / COLUNAS_LISTA_DECLARACOES[c].larguraTwips);
        }
    }

    int total = 0;
    int maisLarga = 0;
    int linhasTitulo = 1;
    for (int c = 0; c < QTD_COLUNAS_LISTA; ++c) {
        int largura = int(std::ceil(m_pixelsPorTwip * COLUNAS_LISTA_DECLARACOES[c].larguraTwips));
        largura = std::max({largura, visao->sizeHintForColumn(c),
                            maiorPalavra(fmCabecalho, titulo(c)) + margemCabecalho});
        m_larguraColuna[c] = largura;
        grdAssistenteVUT->setColumnWidth(c, largura);
        total += largura;
        maisLarga = std::max(maisLarga, largura);
        const QRect texto = fmCabecalho.boundingRect(QRect(0, 0, largura - margemCabecalho, INT_MAX),
                                                     Qt::AlignCenter | Qt::TextWordWrap, titulo(c));
        linhasTitulo = std::max(linhasTitulo, (texto.height() + fmCabecalho.lineSpacing() - 1) / fmCabecalho.lineSpacing());
    }
    const int alturaTitulo = cabecalho->sizeHint().height() + (linhasTitulo - 1) * fmCabecalho.lineSpacing();
    cabecalho->setMinimumHeight(alturaTitulo);

    // The window opens wide enough for every column and tall enough for LINHAS_VISIVEIS rows
    // where the main window's working area has room (sizeHint); it may be made as small as one
    // whole column and LINHAS_MINIMAS rows, the columns then scrolling inside the grid, so
    // that at any font or screen it fits the working area with its buttons in view.
    const int moldura = 2 * grdAssistenteVUT->frameWidth();
    const int barra = estilo->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdAssistenteVUT);
    const int linha = grdAssistenteVUT->verticalHeader()->defaultSectionSize();
    m_gradeDesejada = QSize(total + moldura + barra, alturaTitulo + LINHAS_VISIVEIS * linha + moldura);
    grdAssistenteVUT->setMinimumSize(maisLarga + moldura + barra, alturaTitulo + LINHAS_MINIMAS * linha + moldura + barra);
    ajustaUltimaColuna();
    updateGeometry();
}

// The last column fills what the others leave of the grid's width (so the titles run to its
// right edge), and never goes below the width it needs: where the columns do not fit, the
// grid's bar reaches it whole.
void frmAssistenteVUT::ajustaUltimaColuna()
{
    const int ultima = QTD_COLUNAS_LISTA - 1;
    int outras = 0;
    for (int c = 0; c < ultima; ++c)
        outras += grdAssistenteVUT->columnWidth(c);
    const int largura = std::max(m_larguraColuna[ultima], grdAssistenteVUT->viewport()->width() - outras);
    if (grdAssistenteVUT->columnWidth(ultima) != largura)
        grdAssistenteVUT->setColumnWidth(ultima, largura);
}

QSize frmAssistenteVUT::sizeHint() const
{
    // The layout's wish with the grid at the size that shows every column and LINHAS_VISIVEIS rows.
    QSize desejo = JanelaTrabalho::sizeHint();
    if (fraAssistenteVUT->isVisibleTo(this)) {
        const QSize grade = grdAssistenteVUT->sizeHint().expandedTo(grdAssistenteVUT->minimumSize());
        desejo += (m_gradeDesejada - grade).expandedTo(QSize(0, 0));
    }
    return desejo;
}

QString frmAssistenteVUT::celula(int linha, int coluna) const
{
    return m_modeloLista->data(m_modeloLista->index(linha, coluna)).toString().trimmed();
}

void frmAssistenteVUT::cmdOk_Click()
{
    executaModo();
}

void frmAssistenteVUT::grdAssistenteVUT_DblClick()
{
    executaModo();
}

void frmAssistenteVUT::cmdCancela_Click()
{
    Descarrega();
}

void frmAssistenteVUT::executaModo()
{
    if (m_modeloLista->rowCount() == 0 || m_modo < enmAbrir || m_modo > enmGravarBackup)
        return;
    const int linha = linhaAtual();
    const QString id = celula(linha, 0);

    switch (m_modo) {
    case enmAbrir:
        // Closes this window: nothing of it may be touched after the call.
        AbreDeclaracaoEscolhida(id, celula(linha, 3));
        return;
    case enmEliminar: {
        const plat::Resposta resposta =
            plat::MsgBox(QStringLiteral("Deseja realmente eliminar essa VUT ?"), plat::Icone::Pergunta,
                         plat::Botoes::SimNao, windowTitle(), 2);
        // What the box uncovered painted before the delete runs; a request to quit waits for it.
        plat::RepintaNoPasso();
        if (resposta != plat::Resposta::Sim)
            return;
        EliminaDeclaracao(id);
        consultaLista(ORDEM_APOS_ALTERACAO);
        return;
    }
    case enmCopiar:
        mostraCopia();
        return;
    case enmGravarTransmissao:
        EscolheParaGravacao(id, ModoManipulaArquivo::GravarTransmissao);
        return;
    case enmGravarBackup:
        EscolheParaGravacao(id, ModoManipulaArquivo::GravarBackup);
        return;
    default:
        return;
    }
}

void frmAssistenteVUT::grdAssistenteVUT_HeadClick(int ColIndex)
{
    if (ColIndex < 0 || ColIndex >= QTD_COLUNAS_ORDENAVEIS) {
        plat::MsgBox(QStringLiteral("Esta coluna não pode ser reclassificada!"), plat::Icone::Critico, plat::Botoes::OK,
                     TITULO_SISTEMA);
        return;
    }
    m_direcao[ColIndex] = AlternaDirecao(m_direcao[ColIndex]);
    consultaLista(OrdemPorColuna(ColIndex, m_direcao[ColIndex]));
}

} // namespace vut
