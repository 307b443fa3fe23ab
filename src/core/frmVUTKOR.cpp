#include "core/frmVUTKOR.h"

#include "core/Estado.h"
#include "assistant/frmAssistenteVUT.h"
#include "core/FormularioAtual.h"
#include "core/ImagensPrograma.h"
#include "core/JanelaDeclaracao.h"
#include "core/Transacao.h"
#include "core/frmAbout.h"
#include "database/AcessoDados.h"
#include "database/ImportaBancoAnterior.h"
#include "platform/Cores.h"
#include "platform/MessageBox.h"
#include "platform/Programas.h"
#include "platform/RetencaoSaida.h"
#include "reference/frmAssistenteCCI.h"
#include "reference/frmAssistenteMED.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

namespace vut {
namespace {
frmVUTKOR* janelaPrincipal = nullptr;
constexpr int LARGURA_NORMAL = 1024;
constexpr int ALTURA_NORMAL = 720;
}

frmVUTKOR* JanelaPrincipal()
{
    return janelaPrincipal;
}

frmVUTKOR::frmVUTKOR(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmVUTKOR"));
    setWindowTitle(TITULO_SISTEMA);
    setWindowIcon(QIcon(IconePrograma(32)));
    // Every window of the program, dialogs included, reads its disabled captions and values.
    QApplication::setPalette(plat::PaletaLegivel(QApplication::palette()));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_mdi);
    // Ctrl+F4 closes the working window, as on the desktops the clerks know; a sub-window's own
    // close key is the platform's (Ctrl+W here), which they never press.
    auto* fechaJanela = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    connect(fechaJanela, &QShortcut::activated, this, [this] {
        if (QMdiSubWindow* sub = m_mdi->currentSubWindow())
            sub->close();
    });
    montaMenus();
    montaBarraFerramentas();
    montaBarraStatus();
    resize(LARGURA_NORMAL, ALTURA_NORMAL);
    janelaPrincipal = this;
}

frmVUTKOR::~frmVUTKOR()
{
    if (janelaPrincipal == this)
        janelaPrincipal = nullptr;
}

void frmVUTKOR::montaMenus()
{
    QMenuBar* barra = menuBar();
    auto menu = [](QWidget* pai, const char* nome, const QString& titulo) {
        auto* m = new QMenu(titulo, pai);
        m->setObjectName(QLatin1String(nome));
        m->menuAction()->setObjectName(QLatin1String(nome));
        if (auto* barraPai = qobject_cast<QMenuBar*>(pai))
            barraPai->addMenu(m);
        else
            static_cast<QMenu*>(pai)->addMenu(m);
        return m;
    };
    auto item = [this](QMenu* m, const char* nome, const QString& titulo, const QKeySequence& atalho,
                       void (frmVUTKOR::*comando)()) {
        auto* a = m->addAction(titulo);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(atalho);
        // Inside a text field its own editing keys win over the menu's Ctrl+A and Ctrl+X.
        a->setShortcutContext(Qt::WindowShortcut);
        if (comando)
            connect(a, &QAction::triggered, this, comando);
        return a;
    };
    auto separador = [](QMenu* m, const char* nome) { m->addSeparator()->setObjectName(QLatin1String(nome)); };

    QMenu* dec = menu(barra, "mnuDeclaracao", QStringLiteral("&Declaração"));
    QMenu* nova = menu(dec, "mnuDeclaracaoNova", QStringLiteral("&Nova..."));
    item(nova, "mnuDeclaracaoNovaMensal", QStringLiteral("&Mensal"), QKeySequence(QStringLiteral("Ctrl+M")),
         &frmVUTKOR::mnuDeclaracaoNovaMensal_Click);
    item(nova, "mnuDeclaracaoNovaIndividual", QStringLiteral("&Individual"), QKeySequence(QStringLiteral("Ctrl+I")),
         &frmVUTKOR::mnuDeclaracaoNovaIndividual_Click);
    item(dec, "mnuDeclaracaoAbrir", QStringLiteral("&Abrir..."), QKeySequence(QStringLiteral("Ctrl+A")),
         &frmVUTKOR::mnuDeclaracaoAbrir_Click);
    item(dec, "mnuDeclaracaoSalvar", QStringLiteral("&Salvar"), QKeySequence(QStringLiteral("Ctrl+S")),
         &frmVUTKOR::mnuDeclaracaoSalvar_Click);
    item(dec, "mnuDeclaracaoEliminar", QStringLiteral("&Eliminar..."), {}, &frmVUTKOR::mnuDeclaracaoEliminar_Click);
    item(dec, "mnuDeclaracaoFechar", QStringLiteral("&Fechar"), QKeySequence(QStringLiteral("Ctrl+F")),
         &frmVUTKOR::mnuDeclaracaoFechar_Click);
    separador(dec, "lin11");
    item(dec, "mnuDeclaracaoCopiarDeclaracao", QStringLiteral("&Copiar Declaração..."), {},
         &frmVUTKOR::mnuDeclaracaoCopiarDeclaracao_Click);
    separador(dec, "lin12");
    item(dec, "mnuDeclaracaoImportar", QStringLiteral("Impor&tar ..."), {}, &frmVUTKOR::mnuDeclaracaoImportar_Click);
    separador(dec, "lin14");
    item(dec, "mnuDeclaracaoGravarVUTTransmissao", QStringLiteral("&Gravar para transmissão..."), {},
         &frmVUTKOR::mnuDeclaracaoGravarVUTTransmissao_Click);
    separador(dec, "lin15");
    item(dec, "mnuDeclaracaoSair", QStringLiteral("Sai&r"), QKeySequence(QStringLiteral("Ctrl+X")),
         &frmVUTKOR::mnuDeclaracaoSair_Click);

    QMenu* ferr = menu(barra, "mnuFerramentas", QStringLiteral("&Ferramentas"));
    item(ferr, "mnuFerramentasCalculadora", QStringLiteral("&Calculadora"), {},
         &frmVUTKOR::mnuFerramentasCalculadora_Click);
    separador(ferr, "lin21");
    item(ferr, "mnuFerramentasGravarBackup", QStringLiteral("&Gravar backup"), {},
         &frmVUTKOR::mnuFerramentasGravarBackup_Click);
    item(ferr, "mnuFerramentasRestaurarBackup", QStringLiteral("&Restaurar backup"), {},
         &frmVUTKOR::mnuFerramentasRestaurarBackup_Click);
    separador(ferr, "lin22");
    QMenu* tabelas = menu(ferr, "mnuFerramentasImportarTabelas", QStringLiteral("&Tabelas"));
    QMenu* importacao = menu(tabelas, "mnuFerramentasImportar", QStringLiteral("&Importação"));
    item(importacao, "mnuFerramentasImportarTabelasMoeda", QStringLiteral("&Moeda"), {},
         &frmVUTKOR::mnuFerramentasImportarTabelasMoeda_Click);
    item(importacao, "mnuFerramentasImportarTabelasNCM", QStringLiteral("&NCM"), {},
         &frmVUTKOR::mnuFerramentasImportarTabelasNCM_Click);
    item(importacao, "mnuFerramentasImportarTabelasProduto", QStringLiteral("&Produto"), {},
         &frmVUTKOR::mnuFerramentasImportarTabelasProduto_Click);
    item(importacao, "mnuFerramentasImportarTabelasUF", QStringLiteral("&UF - Unidade da Federação"), {},
         &frmVUTKOR::mnuFerramentasImportarTabelasUF_Click);
    item(importacao, "mnuFerramentasImportarTabelasUnidadeMedida", QStringLiteral("U&nidade de Medida Comercial"), {},
         &frmVUTKOR::mnuFerramentasImportarTabelasUnidadeMedida_Click);
    QMenu* manut = menu(tabelas, "mnuFerramentasManutTabelaProduto", QStringLiteral("&Manutenção"));
    item(manut, "mnuFerramentasTabelasProduto", QStringLiteral("&Produto"), {},
         &frmVUTKOR::mnuFerramentasTabelasProduto_Click);
    item(manut, "mnuFerramentasTabelasUnidMedida", QStringLiteral("U&nidade de Medida Comercial"), {},
         &frmVUTKOR::mnuFerramentasTabelasUnidMedida_Click);
    separador(ferr, "ln23");
    item(ferr, "mnuImportarBancoAnterior", QStringLiteral("Importar Banco de Dados da Versão 1.0"), {},
         &frmVUTKOR::mnuImportarBancoAnterior_Click);

    QMenu* ajuda = menu(barra, "mnuAjuda", QStringLiteral("&Ajuda"));
    item(ajuda, "mnuAjudaTopicos", QStringLiteral("&Tópicos"), {}, &frmVUTKOR::mnuAjudaTopicos_Click);
    // These two run no command: shown, but disabled, so nobody clicks into nothing.
    item(ajuda, "mnuAjudaLocalizar", QStringLiteral("&Localizar"), {}, nullptr)->setEnabled(false);
    item(ajuda, "mnuAjudaComoUsarAjuda", QStringLiteral("&Como usar a ajuda"), {}, nullptr)->setEnabled(false);
    separador(ajuda, "lin31");
    item(ajuda, "mnuAjudaSobreVUT", QStringLiteral("&Sobre"), {}, &frmVUTKOR::mnuAjudaSobreVUT_Click);
}

void frmVUTKOR::montaBarraFerramentas()
{
    m_tlb = addToolBar(QString());
    m_tlb->setObjectName(QStringLiteral("tlbDeclaracao"));
    m_tlb->setMovable(false);
    m_tlb->setToolButtonStyle(Qt::ToolButtonIconOnly);
    struct Posicao { const char* item; const char* dica; Comando imagem; };
    const Posicao posicoes[10] = {
        {nullptr, nullptr, {}},
        {"mnuDeclaracaoNovaMensal", "Nova VUT Mensal", Comando::NovaMensal},
        {"mnuDeclaracaoNovaIndividual", "Nova VUT Individual", Comando::NovaIndividual},
        {nullptr, nullptr, {}},
        {"mnuDeclaracaoAbrir", "Abrir VUT", Comando::Abrir},
        {"mnuDeclaracaoSalvar", "Salvar VUT", Comando::Salvar},
        {"mnuDeclaracaoEliminar", "Eliminar VUT", Comando::Eliminar},
        {"mnuDeclaracaoFechar", "Fechar VUT", Comando::Fechar},
        {nullptr, nullptr, {}},
        {"mnuDeclaracaoCopiarDeclaracao", "Copiar VUT", Comando::Copiar},
    };
    for (const Posicao& p : posicoes) {
        if (!p.item) {
            m_botoes.append(m_tlb->addSeparator());
            continue;
        }
        // The toolbar button is the menu item's own action, so the two never disagree.
        QAction* a = item(QLatin1String(p.item));
        a->setIcon(IconeComando(p.imagem));
        a->setToolTip(QString::fromUtf8(p.dica));
        m_tlb->addAction(a);
        m_botoes.append(a);
    }
    // The two commands without a button show their picture in the menu.
    item(QStringLiteral("mnuDeclaracaoSair"))->setIcon(IconeComando(Comando::Sair));
    item(QStringLiteral("mnuAjudaSobreVUT"))->setIcon(IconeComando(Comando::Sobre));
}

void frmVUTKOR::montaBarraStatus()
{
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("staDeclaracao"));
    barra->setSizeGripEnabled(true);
    const int larguras[3] = {3, 1, 1};
    for (int i = 0; i < 3; ++i) {
        auto* painel = new QLabel(barra);
        painel->setObjectName(QStringLiteral("staDeclaracao_Painel%1").arg(i + 1));
        painel->setFrameShape(QFrame::Panel);
        painel->setFrameShadow(QFrame::Sunken);
        painel->setContentsMargins(4, 0, 4, 0);
        barra->addPermanentWidget(painel, larguras[i]);
        m_paineis.append(painel);
    }
}

QAction* frmVUTKOR::item(const QString& nome) const
{
    const auto acoes = findChildren<QAction*>(nome);
    return acoes.isEmpty() ? nullptr : acoes.constFirst();
}

QAction* frmVUTKOR::botao(int indice) const
{
    return (indice >= 1 && indice <= m_botoes.size()) ? m_botoes.at(indice - 1) : nullptr;
}

QString frmVUTKOR::painel(int indice) const
{
    return (indice >= 1 && indice <= 3) ? m_paineis.at(indice - 1)->text() : QString();
}

void frmVUTKOR::definePainel(int indice, const QString& texto)
{
    if (indice >= 1 && indice <= 3)
        m_paineis.at(indice - 1)->setText(texto);
}

bool frmVUTKOR::MDIForm_Load()
{
    // The lock comes before anything touches the file: a second program compacting it would
    // rename a new file over the one the first is still writing to.
    QString motivo;
    const bool pronto = m_trava.toma(CaminhoBanco(), &motivo) && CompactaBanco(NOME_BANCO, &motivo);
    if (!pronto) {
        // A refused start leaves no file of its own behind.
        m_trava.libera();
        plat::MsgBox(motivo + QStringLiteral("\n\nO aplicativo será encerrado."), plat::Icone::Critico,
                     plat::Botoes::OK, TITULO_SISTEMA);
        return false;
    }
    // A take-over killed midway left its copies here; nobody else can be using them now.
    RemoveRestosImportacaoAnterior();
    HabilitaMenus(false);
    AbreConexao(CaminhoBanco(), cn);
    definePainel(3, QStringLiteral("Versão ") + VERSAO_SISTEMA);
    return true;
}

void frmVUTKOR::MDIForm_Unload()
{
    if (m_descarregada)
        return;
    m_descarregada = true;
    FechaConexao(cn);
    m_trava.libera();
}

void frmVUTKOR::closeEvent(QCloseEvent* evento)
{
    // The window manager's close while a step works (a copy passing through the events, or a
    // restore's or an import's closing message up) is the clerk's request to quit: it waits for
    // the step, then closes every window as a quit does.
    if (plat::RetemSaidaPedida()) {
        evento->ignore();
        return;
    }
    // Every working window is asked before any closes; one refusal keeps the whole program open.
    QList<JanelaTrabalho*> janelas;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (auto* j = qobject_cast<JanelaTrabalho*>(sub->widget()))
            janelas.append(j);
    for (JanelaTrabalho* j : janelas) {
        if (!j->ConsultaFechamento()) {
            for (JanelaTrabalho* outra : janelas)
                outra->EsqueceConsulta();
            evento->ignore();
            return;
        }
    }
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (!sub->close()) {
            evento->ignore();
            return;
        }
    }
    MDIForm_Unload();
    evento->accept();
}

void frmVUTKOR::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    if (!std::exchange(m_ajustada, true))
        cabeNaTela();
}

void frmVUTKOR::cabeNaTela()
{
    const QScreen* tela = screen();
    if (!tela || isMaximized() || isFullScreen())
        return;
    const QRect livre = tela->availableGeometry();
    QSize moldura = frameGeometry().size() - geometry().size();
    if (moldura.width() <= 0 && moldura.height() <= 0) {
        // The window manager tells the frame only once the window is on screen: a title bar
        // and borders as the style draws them.
        const int borda = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        moldura = QSize(borda, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + borda);
    }
    const QSize cabe = (livre.size() - moldura).boundedTo(QSize(LARGURA_NORMAL, ALTURA_NORMAL));
    if (size() != cabe)
        resize(cabe);
    const QRect fora(pos(), size() + moldura);
    if (!livre.contains(fora))
        move(std::clamp(fora.x(), livre.left(), livre.right() - fora.width() + 1),
             std::clamp(fora.y(), livre.top(), livre.bottom() - fora.height() + 1));
}

void frmVUTKOR::tlbDeclaracao_ButtonClick(int indice)
{
    QAction* a = botao(indice);
    if (a && !a->isSeparator() && a->isEnabled())
        a->trigger();
}

namespace {

// The declaration window of the current code, if that is one.
JanelaDeclaracao* DeclaracaoAtual()
{
    return qobject_cast<JanelaDeclaracao*>(FormularioAtual());
}

} // namespace

// A new declaration: the open window closes first; if it refuses, panel 2 keeps showing it.
void frmVUTKOR::mnuDeclaracaoNovaMensal_Click()
{
    if (!CriaJanelaMensal)
        return;
    if (!AbreFormulario(frmCodVUTmensalNovo))
        return;
    frmAssistenteVUT::idVutMicro.clear();
    definePainel(2, QString());
    if (JanelaDeclaracao* janela = DeclaracaoAtual())
        janela->FuncaoForm(enmNovaMensal);
}

void frmVUTKOR::mnuDeclaracaoNovaIndividual_Click()
{
    if (!AbreFormulario(frmCodVUTindividualNovo))
        return;
    frmAssistenteVUT::idVutMicro.clear();
    definePainel(2, QString());
    if (JanelaDeclaracao* janela = DeclaracaoAtual())
        janela->FuncaoForm(enmNovaIndividual);
}

void frmVUTKOR::AbreAssistente(int modo)
{
    if (!AbreFormulario(frmCodAssistenteVUT))
        return;
    if (auto* assistente = qobject_cast<frmAssistenteVUT*>(FormularioAtual()))
        assistente->FuncaoForm(modo);
}

void frmVUTKOR::OperacaoArquivo(const QString& importaTabela, const QString& operacao)
{
    vImportaTabela = importaTabela;
    if (!AbreFormulario(frmCodManipulaArquivo))
        return;
    if (JanelaTrabalho* janela = FormularioAtual()) {
        janela->setWindowTitle(operacao);
        definePainel(1, janela->windowTitle());
    }
}

void frmVUTKOR::mnuDeclaracaoAbrir_Click()
{
    AbreAssistente(enmAbrir);
}

void frmVUTKOR::mnuDeclaracaoEliminar_Click()
{
    AbreAssistente(enmEliminar);
}

void frmVUTKOR::mnuDeclaracaoCopiarDeclaracao_Click()
{
    AbreAssistente(enmCopiar);
}

void frmVUTKOR::mnuDeclaracaoGravarVUTTransmissao_Click()
{
    AbreAssistente(enmGravarTransmissao);
}

void frmVUTKOR::mnuFerramentasGravarBackup_Click()
{
    AbreAssistente(enmGravarBackup);
}

// Pending changes are committed even when the general data fail their check: the pages'
// own writes are already in the transaction and would otherwise wait for the closing. Not
// with a retificação refused, in the fields or in the transaction: that would store a
// declaration neither backup nor transmission can write.
void frmVUTKOR::mnuDeclaracaoSalvar_Click()
{
    JanelaDeclaracao* janela = DeclaracaoAtual();
    bool gravados = false;
    if (janela) {
        gravados = janela->ValidaAntesDeGravar();
        if (gravados)
            janela->AtualizaDadosGerais();
        else if (!janela->RetificacaoAceita())
            return;
    }
    if (!vHouveAlteracao)
        return;
    // Only with the general data: refused, they keep the box as last stored.
    if (gravados)
        janela->GravaSemRetificacao();
    ConfirmaTransacao();
    IniciaTransacao();
    if (janela)
        janela->RepopulaGrids();
    vHouveAlteracao = false;
}

void frmVUTKOR::mnuDeclaracaoFechar_Click()
{
    FechaFormularioAtual();
}

void frmVUTKOR::mnuDeclaracaoSair_Click()
{
    close();
}

void frmVUTKOR::mnuDeclaracaoImportar_Click()
{
    OperacaoArquivo(QStringLiteral("NAO"), QStringLiteral("Importar VUT"));
}

void frmVUTKOR::mnuFerramentasRestaurarBackup_Click()
{
    OperacaoArquivo(QStringLiteral("NAO"), QStringLiteral("Restaurar Backup"));
}

void frmVUTKOR::mnuFerramentasImportarTabelasMoeda_Click()
{
    OperacaoArquivo(QStringLiteral("SIM"), QStringLiteral("Importar Moeda"));
}

void frmVUTKOR::mnuFerramentasImportarTabelasNCM_Click()
{
    OperacaoArquivo(QStringLiteral("SIM"), QStringLiteral("Importar NCM"));
}

void frmVUTKOR::mnuFerramentasImportarTabelasProduto_Click()
{
    OperacaoArquivo(QStringLiteral("SIM"), QStringLiteral("Importar Produto"));
}

void frmVUTKOR::mnuFerramentasImportarTabelasUF_Click()
{
    OperacaoArquivo(QStringLiteral("SIM"), QStringLiteral("Importar UF"));
}

void frmVUTKOR::mnuFerramentasImportarTabelasUnidadeMedida_Click()
{
    OperacaoArquivo(QStringLiteral("SIM"), QStringLiteral("Importar Unidade de Medida Comercial"));
}

void frmVUTKOR::mnuImportarBancoAnterior_Click()
{
    OperacaoArquivo(QStringLiteral("NAO"), QStringLiteral("Importar Banco de Dados da Versão 1.0"));
}

// The flags tell the dialogs from their lookup use while they are on screen.
void frmVUTKOR::mnuFerramentasTabelasProduto_Click()
{
    vManutencaoProduto = true;
    {
        frmAssistenteCCI dialogo(this);
        dialogo.exec();
    }
    vManutencaoProduto = false;
}

void frmVUTKOR::mnuFerramentasTabelasUnidMedida_Click()
{
    vManutencaoUnidade = true;
    {
        frmAssistenteMED dialogo(this);
        dialogo.exec();
    }
    vManutencaoUnidade = false;
}

void frmVUTKOR::mnuFerramentasCalculadora_Click()
{
    if (!plat::IniciaPrograma(plat::Programa::Calculadora))
        plat::MsgBox(QStringLiteral("Calculadora não está disponível"), plat::Icone::Nenhum, plat::Botoes::OK,
                     TITULO_SISTEMA);
}

// Whatever goes wrong, the command says nothing: the desktop's viewer reports a missing file.
void frmVUTKOR::mnuAjudaTopicos_Click()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(vCaminhoSistema + QStringLiteral("/korvaldina.hlp")));
}

void frmVUTKOR::mnuAjudaSobreVUT_Click()
{
    frmAbout sobre(this);
    sobre.exec();
}

} // namespace vut
