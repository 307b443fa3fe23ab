/*
 * The file-picking window. When a declaration is selected, Form_Load treats the opening as a write
 * and asks for a folder only. It builds a folder tree rooted at "/" that lists subfolders only as
 * they are opened, and starts at the system folder. Choosing a folder refills the file list, and
 * clicking a file stores its folder and name in the shared vCaminhoArquivo and vNomeArquivo. Ok
 * reads the operation from the main window's panel 1 and runs a restore, a table import, a write
 * or the previous-database import, with progress and the hourglass shown meanwhile. Cancel clears
 * the shared state and closes.
 */
#include "filepicker/frmManipulaArquivo.h"

#include "core/Estado.h"
#include "assistant/frmAssistenteVUT.h"
#include "core/FormularioAtual.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "filepicker/DespachoArquivo.h"
#include "platform/MessageBox.h"
#include "platform/RetencaoSaida.h"
#include "reference/ImportaTabela.h"

#include <QMdiArea>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vut {
namespace {

// The folder path an item stands for, kept in the item.
constexpr int PapelCaminho = Qt::UserRole;
// Set once an item's subfolders have been listed, so no folder is read twice and no child is added
// twice.
constexpr int PapelPreenchido = Qt::UserRole + 1;

// Window widths of the two layouts: a write asks for a folder only, the file list then
// falls outside the window.
constexpr int LARGURA_PASTA = 360;
constexpr int LARGURA_ARQUIVO = 720;
constexpr int ALTURA = 430;

// The hourglass is set once and restored once, whichever step restores it first.
bool ampulheta = false;
// Pushes the override cursor at most once, so a single restore removes it: two calls with true
// push once, and a restore while none is set does nothing.
void defineAmpulheta(bool liga)
{
    if (liga == ampulheta)
        return;
    ampulheta = liga;
    if (liga)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Panel 1 of the main window names the operation; with no main window the text is empty and
// matches no branch of cmdOk_Click.
QString painel1()
{
    frmVUTKOR* principal = JanelaPrincipal();
    return principal ? principal->painel(1) : QString();
}

void definePainel1(const QString& texto)
{
    if (frmVUTKOR* principal = JanelaPrincipal())
        principal->definePainel(1, texto);
}

// A folder the lists can show: it exists and its entries can be read.
bool pastaLegivel(const QString& pasta)
{
    const QFileInfo info(pasta);
    // Reading gives the names; the execute right on a folder is what lets its entries be reached.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QFrame* moldura(const char* nome, QWidget* pai)
{
    auto* f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// The table imports share one branch of cmdOk_Click.
bool ehImportacaoTabela(const QString& operacao)
{
    using namespace ModoManipulaArquivo;
    return operacao == ImportarMoeda || operacao == ImportarNCM || operacao == ImportarProduto
           || operacao == ImportarUF || operacao == ImportarUnidadeMedida;
}

} // namespace

frmManipulaArquivo::frmManipulaArquivo(QWidget* parent)
    : JanelaTrabalho(parent)
{
    setObjectName(QStringLiteral("frmManipulaArquivo"));

    fraSelecionaUnidadePasta = moldura("fraSelecionaUnidadePasta", this);
    Label1 = new QLabel(QStringLiteral("Selecione unidade e pasta de origem."), fraSelecionaUnidadePasta);
    Label1->setObjectName(QStringLiteral("Label1"));
    Dir1 = new QTreeWidget(fraSelecionaUnidadePasta);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setHeaderHidden(true);
    Dir1->setColumnCount(1);
    // Deep paths scroll sideways instead of being cut.
    Dir1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Dir1->header()->setStretchLastSection(false);
    auto* lPasta = new QVBoxLayout(fraSelecionaUnidadePasta);
    lPasta->addWidget(Label1);
    lPasta->addWidget(Dir1);

    fraSelecionaArquivo = moldura("fraSelecionaArquivo", this);
    Label2 = new QLabel(QStringLiteral("Selecione o arquivo para importação."), fraSelecionaArquivo);
    Label2->setObjectName(QStringLiteral("Label2"));
    File1 = new QListWidget(fraSelecionaArquivo);
    File1->setObjectName(QStringLiteral("File1"));
    auto* lArquivo = new QVBoxLayout(fraSelecionaArquivo);
    lArquivo->addWidget(Label2);
    lArquivo->addWidget(File1);

    lblCopiaAnd = new QLabel(this);
    lblCopiaAnd->setObjectName(QStringLiteral("lblCopiaAnd"));
    lblCopiaAnd->setAlignment(Qt::AlignCenter);
    ProgBarCopia = new QProgressBar(this);
    ProgBarCopia->setObjectName(QStringLiteral("ProgBarCopia"));
    ProgBarCopia->setRange(0, 100);
    ProgBarCopia->setValue(0);
    lblCopiaAnd->hide();
    ProgBarCopia->hide();

    fraBotoes = moldura("fraBotoes", this);
    cmdOk = new plat::BotaoComando(QStringLiteral("Ok"), fraBotoes);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancela = new plat::BotaoComando(QStringLiteral("Cancela"), fraBotoes);
    cmdCancela->setObjectName(QStringLiteral("cmdCancela"));
    auto* lBotoes = new QHBoxLayout(fraBotoes);
    lBotoes->addStretch();
    lBotoes->addWidget(cmdOk);
    lBotoes->addWidget(cmdCancela);

    auto* listas = new QHBoxLayout;
    listas->addWidget(fraSelecionaUnidadePasta, 1);
    listas->addWidget(fraSelecionaArquivo, 1);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(listas, 1);
    principal->addWidget(lblCopiaAnd);
    principal->addWidget(ProgBarCopia);
    principal->addWidget(fraBotoes);

    // A folder's subfolders are listed only when it is first expanded.
    connect(Dir1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { preencheFilhos(item); });
    connect(Dir1, &QTreeWidget::currentItemChanged, this, &frmManipulaArquivo::Dir1_Change);
    // The arrow keys choose as a click does; the mark that focus alone puts on the first file
    // (tabbing into the list) chooses nothing.
    connect(File1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && item->isSelected())
            File1_Click(item);
    });
    connect(File1, &QListWidget::itemClicked, this, &frmManipulaArquivo::File1_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmManipulaArquivo::cmdOk_Click);
    connect(cmdCancela, &QPushButton::clicked, this, &frmManipulaArquivo::cmdCancela_Click);
}

QSize frmManipulaArquivo::sizeHint() const
{
    // m_layoutPasta is set in Form_Load; until then the wide layout is assumed.
    return {m_layoutPasta ? LARGURA_PASTA : LARGURA_ARQUIVO, ALTURA};
}

void frmManipulaArquivo::Form_Load()
{
    // A selected declaration means the window was opened for a write.
    m_layoutPasta = !vIdVUTSelecionada.isEmpty();
    if (m_layoutPasta) {
        // A write: only the destination folder is asked for.
        Label1->setText(QStringLiteral("Selecione unidade e pasta de destino"));
        fraSelecionaArquivo->hide();
    }
    if (QMdiSubWindow* sub = subJanela())
        sub->resize(sub->mdiArea() ? sub->sizeHint().boundedTo(sub->mdiArea()->viewport()->size()) : sub->sizeHint());
    else
        resize(sizeHint());
    lblCopiaAnd->setText(QStringLiteral("Em andamento... AGUARDE"));
    CentralizaFormulario(JanelaPrincipal(), this);

    // The root shows an expand arrow before it has children, so the tree can be opened from it.
    auto* raiz = new QTreeWidgetItem(Dir1, {QStringLiteral("/")});
    raiz->setData(0, PapelCaminho, QStringLiteral("/"));
    raiz->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    // Starts in the system folder, or in the program's own folder when none is set.
    QString inicio = vCaminhoSistema.isEmpty() ? QCoreApplication::applicationDirPath() : vCaminhoSistema;
    definePasta(inicio);

    HabilitaMenus(true);
}

void frmManipulaArquivo::Form_Unload()
{
    // Undoes Form_Load's HabilitaMenus(true).
    HabilitaMenus(false);
    ZeraFormularioAtual();
}

void frmManipulaArquivo::preencheFilhos(QTreeWidgetItem* item)
{
    if (item->data(0, PapelPreenchido).toBool())
        return;
    item->setData(0, PapelPreenchido, true);
    const QDir pasta(item->data(0, PapelCaminho).toString());
    for (const QString& nome : pasta.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* filho = new QTreeWidgetItem(item, {nome});
        filho->setData(0, PapelCaminho, pasta.filePath(nome));
        filho->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    // Once read, a folder without subfolders loses its expand arrow.
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void frmManipulaArquivo::definePasta(const QString& pasta)
{
    // Example: "/home/u/../x/" cleans to "/home/x" and splits into "home" and "x". Each part is
    // looked up among the children of the item before it, which are listed first.
    const QString caminho = QDir::cleanPath(QDir(pasta).absolutePath());
    QTreeWidgetItem* item = Dir1->topLevelItem(0);
    for (const QString& parte : caminho.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        preencheFilhos(item);
        QTreeWidgetItem* proximo = nullptr;
        // Matched by exact text, case included.
        for (int i = 0; i < item->childCount() && !proximo; ++i) {
            if (item->child(i)->text(0) == parte)
                proximo = item->child(i);
        }
        if (!proximo) {
            // Hidden and unreadable folders are not listed, but a path through one is still a path.
            proximo = new QTreeWidgetItem(item, {parte});
            proximo->setData(0, PapelCaminho, QDir(item->data(0, PapelCaminho).toString()).filePath(parte));
            proximo->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        item->setExpanded(true);
        item = proximo;
    }
    // Setting the item that is already current raises no change signal, so the file list is
    // refreshed by calling Dir1_Change directly.
    if (Dir1->currentItem() == item)
        Dir1_Change(item, item);
    else
        Dir1->setCurrentItem(item);
    // Its subfolders show, as the folder list showed those of the current folder.
    preencheFilhos(item);
    item->setExpanded(true);
    Dir1->scrollToItem(item);
}

void frmManipulaArquivo::Dir1_Change(QTreeWidgetItem* item, QTreeWidgetItem* anterior)
{
    // m_controleDir keeps the step back to the previous folder from running this check again.
    if (m_controleDir || !item)
        return;
    const QString pasta = item->data(0, PapelCaminho).toString();
    // On an unreadable folder, m_pasta and the file list keep the previous folder and the tree
    // goes back to it.
    if (!pastaLegivel(pasta)) {
        plat::MsgBox(QStringLiteral("Não há disco nesta unidade!"), plat::Icone::Critico);
        if (anterior && anterior != item) {
            m_controleDir = true;
            Dir1->setCurrentItem(anterior);
            m_controleDir = false;
        }
        return;
    }
    m_pasta = pasta;
    atualizaFile1();
}

void frmManipulaArquivo::atualizaFile1()
{
    File1->clear();
    // Plain files only, sorted by name without regard to case; hidden files are not listed.
    File1->addItems(QDir(m_pasta).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmManipulaArquivo::File1_Click(QListWidgetItem* item)
{
    if (!item)
        return;
    // These globals outlive the window; cmdOk_Click and the import read them.
    vCaminhoArquivo = m_pasta;
    vNomeArquivo = item->text();
}

void frmManipulaArquivo::mostraAndamento(bool mostra)
{
    lblCopiaAnd->setVisible(mostra);
    ProgBarCopia->setVisible(mostra);
    // Paints now, before the long operation holds the event loop.
    if (mostra)
        repaint(); // the operation runs without returning to the event loop
}

void frmManipulaArquivo::cmdOk_Click()
{
    using namespace ModoManipulaArquivo;
    const QString caption = windowTitle();
    // With no file chosen, only the write captions go on, since a write needs a folder only.
    if (vCaminhoArquivo.isEmpty() && vNomeArquivo.isEmpty()) {
        if (caption != GravarBackup && caption != GravarTransmissao) {
            mostraAndamento(false);
            plat::MsgBox(QStringLiteral("Selecione um arquivo!"), plat::Icone::Critico, plat::Botoes::OK,
                         TITULO_SISTEMA);
            return;
        }
    } else {
        mostraAndamento(true);
    }

    // The operation lets events in through its messages: a request to quit among them, or the
    // main window's close, waits for the operation to end, whatever the clerk answers.
    const plat::RetemSaida saida;
    ProgBarCopia->setValue(0);
    defineAmpulheta(true);

    // A write closes this window in the middle of the handler.
    QPointer<frmManipulaArquivo> janela(this);
    // The branch is chosen by panel 1, not by the caption tested above.
    const QString operacao = painel1();
    // What a file import does to this window's progress and pointer.
    AndamentoImportacao andamento;
    // Each step adds its points to the bar; after the window is gone the callbacks do nothing.
    andamento.avanca = [janela](int pontos) {
        if (janela) {
            janela->ProgBarCopia->setValue(janela->ProgBarCopia->value() + pontos);
            janela->ProgBarCopia->repaint();
        }
    };
    andamento.escondeAndamento = [janela] {
        if (janela)
            janela->mostraAndamento(false);
    };
    // Both cursor callbacks go through defineAmpulheta, so the import cannot leave the cursor
    // unbalanced.
    andamento.restauraPonteiro = [] { defineAmpulheta(false); };
    andamento.mostraAmpulheta = [] { defineAmpulheta(true); };
    if (operacao == RestaurarBackup || operacao == ImportarVUT) {
        if (!vNomeArquivo.isEmpty()) {
            DespachaOperacaoArquivo(
                {TipoOperacaoArquivo::RestauraArquivoVUT, QString(), vCaminhoArquivo, vNomeArquivo, andamento});
            // The name is forgotten, so a second Ok with no new click runs nothing; the list is
            // read again to show the folder as it now is.
            vNomeArquivo.clear();
            if (janela)
                atualizaFile1();
        }
    } else if (ehImportacaoTabela(operacao)) {
        if (!vNomeArquivo.isEmpty()) {
            ImportaTabelas(vCaminhoArquivo, vNomeArquivo, andamento);
            vNomeArquivo.clear();
            if (janela)
                atualizaFile1();
        }
    } else if (operacao == GravarTransmissao || operacao == GravarBackup) {
        // Example: "/home/u" becomes "/home/u/", while "/" stays as it is.
        vDiretorioGravacao = m_pasta.endsWith(QLatin1Char('/')) ? m_pasta : m_pasta + QLatin1Char('/');
        ProgBarCopia->setValue(100);
        defineAmpulheta(false);
        // The assistant takes this window's place, in the mode of the write. Should this window
        // refuse to close, it stays, and nothing is written.
        if (!AbreFormulario(frmCodAssistenteVUT)) {
            vDiretorioGravacao.clear();
            if (janela)
                mostraAndamento(false);
            return;
        }
        // The assistant is given the write's mode before the write runs.
        if (auto* assistente = qobject_cast<frmAssistenteVUT*>(FormularioAtual()))
            assistente->FuncaoForm(operacao == GravarTransmissao ? enmGravarTransmissao : enmGravarBackup);
        // The selected declaration and the write folder are cleared afterwards, because Form_Load
        // takes a non-empty vIdVUTSelecionada to mean a write.
        DespachaOperacaoArquivo({TipoOperacaoArquivo::GravaArquivoVUT, vIdVUTSelecionada, QString(), QString()});
        vIdVUTSelecionada.clear();
        vDiretorioGravacao.clear();
    } else if (operacao == ImportarBancoAnterior) {
        // The name is compared without regard to case, so "KOR_VUT.MDB" passes. The message shows
        // the expected file under the system folder.
        if (vNomeArquivo.toLower() != QLatin1String("kor_vut.mdb")) {
            plat::MsgBox(QStringLiteral("O arquivo localizado não é o banco de dados da versão 1.0 do sistema!\n"
                                        "O arquivo a ser localizado é:\n")
                             + QDir::toNativeSeparators(vCaminhoSistema + QStringLiteral("/KOR_VUT.mdb")),
                         plat::Icone::Critico);
            if (janela)
                mostraAndamento(false);
            defineAmpulheta(false);
            return;
        }
        if (DespachaOperacaoArquivo({TipoOperacaoArquivo::ImportaBancoVersaoAnterior, QString(), vCaminhoArquivo,
                                     vNomeArquivo, andamento}))
            plat::MsgBox(QStringLiteral("Importação realizada com sucesso!"), plat::Icone::Informacao,
                         plat::Botoes::OK, TITULO_SISTEMA);
        // Success or not, panel 1 is cleared, the cursor is restored and the window closes.
        definePainel1(QString());
        defineAmpulheta(false);
        if (janela)
            janela->Descarrega();
    }

    // Whatever ran, or when nothing did (no new file chosen), the progress is not left showing.
    if (janela)
        mostraAndamento(false);
    defineAmpulheta(false);
}

void frmManipulaArquivo::cmdCancela_Click()
{
    // Cancel forgets the declaration, the write folder and the file name, but keeps the folder of
    // the last clicked file. It then marks that no table import is pending, clears panel 1 and
    // closes.
    vIdVUTSelecionada.clear();
    vDiretorioGravacao.clear();
    vNomeArquivo.clear();
    vImportaTabela = QStringLiteral("NAO");
    definePainel1(QString());
    Descarrega();
}

} // namespace vut
