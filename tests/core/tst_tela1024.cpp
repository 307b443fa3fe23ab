// The program on a 1024x768 screen: the main window within the screen's free area, status bar
// included, and both declaration windows usable in the area a child window gets there, on
// every page, sub-page and document kind, with declarations holding the widest values their
// fields allow: nothing squashed below what it needs, no caption, number or code cut, names
// cut only with their whole text in the tooltip, destinations told apart, grids with four rows
// in view, every button and tab bar within reach, no needless scroll bar, disabled captions
// readable.
#include "DeclaracaoDourada.h"
#include "JanelaTeste.h"
#include "MensalTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "database/Conexao.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoTexto.h"
#include "platform/Cores.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolTip>

#include <QSet>

#include <functional>

namespace {

QString Nome(const QWidget* w)
{
    QString nome = w->objectName();
    const QVariant indice = w->property("Index");
    if (indice.isValid())
        nome += QStringLiteral("(%1)").arg(indice.toInt());
    if (nome.isEmpty()) {
        nome = QString::fromLatin1(w->metaObject()->className());
        if (const auto* l = qobject_cast<const QLabel*>(w))
            nome += QStringLiteral(" \"%1\"").arg(l->text());
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            nome += QStringLiteral(" \"%1\"").arg(b->text());
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            nome += QStringLiteral(" \"%1\"").arg(g->title());
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
                nome += QStringLiteral(" em ") + p->objectName();
                break;
            }
    }
    return nome;
}

// Parts of other controls (a combo's list, a table's headers, a scroll area's bars) are judged
// with their control.
bool ParteDeOutro(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

bool Controle(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QAbstractItemView*>(w)
           || qobject_cast<const QTabWidget*>(w);
}

// Whether `w` can be brought into view: nothing around it cuts it off, except a scroll area,
// which shows any part of its contents by scrolling.
bool AoAlcance(const QWidget* w, const QWidget* janela)
{
    QRect r = w->rect(); // in the coordinates of `atual`
    const QWidget* atual = w;
    while (atual != janela) {
        const QWidget* pai = atual->parentWidget();
        if (!pai)
            return false;
        const auto* rolagem = qobject_cast<const QScrollArea*>(pai->parentWidget());
        if (rolagem && rolagem->widget() == atual) {
            // Anywhere inside the scrolled contents is reachable; the scroll area itself must be.
            if (!atual->rect().contains(r))
                return false;
            atual = rolagem;
            r = rolagem->rect();
            continue;
        }
        r.translate(atual->pos());
        if (!pai->rect().contains(r))
            return false;
        atual = pai;
    }
    return true;
}

void Processa();

// The tooltip a hover over the middle of `w` (at `ponto` when given) brings up; empty when none.
// The tooltip a hover over `w` brings up, or the one it carries of its own.
QString DicaEm(QWidget* w, QPoint ponto)
{
    const QString texto = teste::Dica(w, ponto);
    return (texto.isEmpty() ? w->toolTip() : texto).trimmed();
}

QString DicaDe(QWidget* w) { return DicaEm(w, w->rect().center()); }

QString DicaDaCelula(plat::Grade* grade, int r, int c)
{
    const QModelIndex indice = grade->model()->index(r - 1, c);
    grade->scrollTo(indice);
    return DicaEm(grade->viewport(), grade->visualRect(indice).center());
}

// A page that scrolls: its bar only where its controls need more than the area, and its tab bars
// in view wherever it is scrolled to.
QStringList FalhasDeRolagem(QScrollArea* rolagem)
{
    QStringList falhas;
    QWidget* conteudo = rolagem->widget();
    QScrollBar* barra = rolagem->verticalScrollBar();
    if (!conteudo)
        return falhas;
    const QString nome = rolagem->objectName().isEmpty() ? Nome(conteudo) : Nome(rolagem);
    if (barra->isVisible()) {
        int fundo = 0;
        for (const QWidget* w : conteudo->findChildren<QWidget*>())
            if (w->isVisibleTo(conteudo) && Controle(w) && !ParteDeOutro(w) && !qobject_cast<const QGroupBox*>(w)
                && !qobject_cast<const QTabWidget*>(w))
                fundo = std::max(fundo, w->mapTo(conteudo, QPoint(0, w->height())).y());
        // The page's own margin below its last control needs no bar either.
        const int margem = conteudo->layout() ? conteudo->layout()->contentsMargins().bottom() : 0;
        if (fundo + margem < rolagem->viewport()->height())
            falhas << QStringLiteral("%1: barra vertical com os controles em %2 de %3 px")
                          .arg(nome)
                          .arg(fundo)
                          .arg(rolagem->viewport()->height());
    }
    const int antes = barra->value();
    for (const int posicao : {barra->maximum(), (barra->maximum() + 1) / 2}) {
        barra->setValue(posicao);
        Processa();
        const QRect vista = rolagem->viewport()->rect();
        for (const QTabBar* abas : conteudo->findChildren<QTabBar*>()) {
            if (!abas->isVisibleTo(conteudo))
                continue;
            // A tab control still in view keeps its bar in view.
            const QWidget* controle = abas->parentWidget();
            const QRect r(abas->mapTo(rolagem->viewport(), QPoint(0, 0)), abas->size());
            const QRect area(controle->mapTo(rolagem->viewport(), QPoint(0, 0)), controle->size());
            if (area.intersected(vista).height() >= r.height() && !vista.contains(r))
                falhas << QStringLiteral("%1: abas \"%2\" fora da vista rolada até %3")
                              .arg(nome, abas->tabText(0))
                              .arg(posicao);
        }
    }
    barra->setValue(antes);
    Processa();
    return falhas;
}

// What a clerk would find wrong in the window as it is shown now, one line per fault.
QStringList FalhasDeLayout(QWidget* janela)
{
    QStringList falhas;
    const auto controles = janela->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        if (!w->isVisible() || ParteDeOutro(w) || !Controle(w))
            continue;
        const QString nome = Nome(w);
        const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (w->width() < minimo.width() || w->height() < minimo.height())
            falhas << QStringLiteral("%1: %2x%3, precisa de %4x%5")
                          .arg(nome)
                          .arg(w->width())
                          .arg(w->height())
                          .arg(minimo.width())
                          .arg(minimo.height());

        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()
            && !Qt::mightBeRichText(l->text())) {
            const int texto = l->fontMetrics().horizontalAdvance(l->text());
            if (texto > l->contentsRect().width())
                falhas << QStringLiteral("%1: texto de %2 px em %3 px").arg(nome).arg(texto).arg(l->contentsRect().width());
        }

        if (const auto* lista = qobject_cast<const QComboBox*>(w)) {
            QStyleOptionComboBox opcao;
            opcao.initFrom(lista);
            opcao.editable = lista->isEditable();
            const int campo =
                lista->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, lista).width();
            for (int i = 0; i < lista->count(); ++i) {
                const int texto = lista->fontMetrics().horizontalAdvance(lista->itemText(i));
                if (texto > campo) {
                    falhas << QStringLiteral("%1: \"%2\" (%3 px) em %4 px").arg(nome, lista->itemText(i)).arg(texto).arg(campo);
                    break;
                }
            }
        }

        if (auto* grade = qobject_cast<plat::Grade*>(w)) {
            const int linhas = grade->viewport()->height() / grade->verticalHeader()->defaultSectionSize();
            if (linhas < 4)
                falhas << QStringLiteral("%1: %2 linhas à vista").arg(nome).arg(linhas);
            const QHeaderView* titulos = grade->horizontalHeader();
            // No number, date or code of a row in view cut short; a name cut short gives its
            // whole text in the cell's tooltip.
            for (int r = 1; r < std::min(grade->rows(), 20); ++r)
                for (int c = 0; c < grade->cols(); ++c) {
                    const QString texto = grade->textMatrix(r, c);
                    const int largura = grade->fontMetrics().horizontalAdvance(texto.trimmed()) + 6;
                    if (grade->isColumnHidden(c) || texto.trimmed().isEmpty()
                        || (!grade->celulaCortada(r, c) && largura <= titulos->sectionSize(c)))
                        continue;
                    if (!std::any_of(texto.begin(), texto.end(), [](QChar ch) { return ch.isLetter(); }))
                        falhas << QStringLiteral("%1: \"%2\" de %3 px na coluna \"%4\" de %5 px")
                                      .arg(nome, texto)
                                      .arg(largura)
                                      .arg(grade->textMatrix(0, c))
                                      .arg(titulos->sectionSize(c));
                    else if (DicaDaCelula(grade, r, c) != texto.trimmed())
                        falhas << QStringLiteral("%1: \"%2\" cortado na coluna \"%3\" sem dica")
                                      .arg(nome, texto, grade->textMatrix(0, c));
                }
            // The destinations a destination column may show read apart at its width.
            for (int c = 0; c < grade->cols(); ++c) {
                if (grade->isColumnHidden(c) || !grade->textMatrix(0, c).startsWith(QLatin1String("Local")))
                    continue;
                QSet<QString> vistos;
                const QStringList destinos = teste::Consulta(QStringLiteral("SELECT NM_LOCAL_DESTINO FROM LOCAL_DESTINO"));
                for (const QString& destino : destinos)
                    vistos.insert(grade->fontMetrics().elidedText(destino, Qt::ElideRight, titulos->sectionSize(c) - 6));
                if (vistos.size() != destinos.size())
                    falhas << QStringLiteral("%1: destinos iguais na coluna \"%2\" de %3 px")
                                  .arg(nome, grade->textMatrix(0, c))
                                  .arg(titulos->sectionSize(c));
            }
            // The columns fit the grid where their least widths do: no horizontal bar then.
            int soma = 0;
            for (int c = 0; c < grade->cols(); ++c)
                if (!grade->isColumnHidden(c))
                    soma += std::max(grade->larguraMinima(c), grade->colWidth(c) / 15);
            if (soma <= grade->viewport()->width() && grade->horizontalScrollBar()->isVisible())
                falhas << QStringLiteral("%1: barra horizontal com %2 px de colunas (mostradas em %3) em %4 px")
                              .arg(nome)
                              .arg(soma)
                              .arg(titulos->length())
                              .arg(grade->viewport()->width());
            for (int c = 0; c < grade->cols(); ++c) {
                if (grade->isColumnHidden(c))
                    continue;
                const int precisa = std::max(grade->larguraMinima(c), titulos->sectionSizeHint(c));
                if (titulos->sectionSize(c) < precisa)
                    falhas << QStringLiteral("%1: coluna \"%2\" de %3 px, precisa de %4")
                                  .arg(nome, grade->textMatrix(0, c))
                                  .arg(titulos->sectionSize(c))
                                  .arg(precisa);
            }
        }

        // A read-only box shows its value whole, or gives it in its tooltip.
        if (auto* campo = qobject_cast<plat::CampoTexto*>(w); campo && (!campo->isEnabled() || campo->isReadOnly())
            && campo->textoCortado() && DicaDe(campo) != campo->displayText().trimmed())
            falhas << QStringLiteral("%1: \"%2\" cortado em %3 px sem dica").arg(nome, campo->displayText()).arg(campo->width());

        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->isEnabled() && !l->text().isEmpty()) {
            const double contraste = plat::Contraste(l->palette().color(QPalette::Disabled, QPalette::WindowText),
                                                     l->palette().color(QPalette::Disabled, QPalette::Window));
            if (contraste < 4.5)
                falhas << QStringLiteral("%1: legenda desabilitada com contraste %2:1").arg(nome).arg(contraste, 0, 'f', 1);
        }

        if (qobject_cast<const QAbstractButton*>(w) && !AoAlcance(w, janela))
            falhas << QStringLiteral("%1: fora do alcance").arg(nome);

        int rolagens = 0;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QScrollArea*>(p))
                ++rolagens;
        if (rolagens > 1)
            falhas << QStringLiteral("%1: dentro de %2 áreas de rolagem").arg(nome).arg(rolagens);
    }
    for (QScrollArea* rolagem : janela->findChildren<QScrollArea*>())
        if (rolagem->isVisible() && !ParteDeOutro(rolagem))
            falhas << FalhasDeRolagem(rolagem);
    return falhas;
}

void Processa()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// The tab controls directly inside `pagina` (not inside another tab control of it).
QList<plat::Abas*> AbasInternas(QWidget* pagina, const plat::Abas* externa)
{
    QList<plat::Abas*> internas;
    for (plat::Abas* a : pagina->findChildren<plat::Abas*>()) {
        const QWidget* p = a->parentWidget();
        while (p && !qobject_cast<const plat::Abas*>(p))
            p = p->parentWidget();
        if (p == externa)
            internas << a;
    }
    return internas;
}

// Every page of `abas`, and inside each every page of its own tab controls, and on a page
// without them every document kind its options offer: `verifica` runs on each with its path.
void Percorre(plat::Abas* abas, const QString& caminho, const std::function<void(const QString&)>& verifica)
{
    for (int i = 0; i < abas->count(); ++i) {
        const QString aqui = caminho + QLatin1Char('/') + abas->tabText(i).remove(QLatin1Char('&'));
        if (!abas->isTabEnabled(i))
            continue;
        abas->setTab(i);
        Processa();
        QWidget* pagina = abas->widget(i);
        if (abas->currentWidget() != pagina) {
            verifica(aqui + QStringLiteral(" (recusada)"));
            qWarning("%s: página recusada", qPrintable(aqui));
            continue;
        }
        const QList<plat::Abas*> internas = AbasInternas(pagina, abas);
        bool percorridas = false;
        for (plat::Abas* interna : internas)
            if (interna->isVisible() && interna->isEnabled()) {
                Percorre(interna, aqui, verifica);
                percorridas = true;
            }
        if (percorridas)
            continue;
        verifica(aqui);
        // The general data's options are no document kinds (and a CPF chosen there would leave
        // the recipient's number to be typed before any other page opens).
        if (caminho.isEmpty() && i == 0)
            continue;
        // The document kinds ask for the product or insumo first: the first of each list, where
        // choosing one fills the next.
        for (int passo = 0; passo < 3; ++passo)
            for (plat::Lista* lista : pagina->findChildren<plat::Lista*>())
                if (lista->isVisible() && lista->isEnabled() && lista->listIndex() < 0 && lista->listCount() > 0) {
                    lista->setListIndex(0);
                    Processa();
                }
        for (plat::BotaoOpcao* opcao : pagina->findChildren<plat::BotaoOpcao*>()) {
            if (!opcao->isVisible() || !opcao->isEnabled())
                continue;
            opcao->setValue(true);
            Processa();
            verifica(aqui + QLatin1Char('/') + opcao->text().remove(QLatin1Char('&')));
        }
    }
}

// A text of `n` characters, as a clerk's long names read (words and blanks, upper and lower case).
QString TextoDe(int n, const QString& palavras)
{
    QString t;
    while (t.size() < n)
        t += palavras + QLatin1Char(' ');
    t.truncate(n);
    return t.trimmed().leftJustified(n, QLatin1Char('X'));
}

// Every stored quantity and value at the widest its field's rule allows (by its number of
// decimals: 9 integers and 5 decimals, 13 and 7, 13 and 2), every product and insumo name (and
// the values grids' names) at 80 characters, the NCM table's descriptions at 80 and its
// statistical units at 50.
void AlargaValores()
{
    QSqlDatabase db = vut::cn->db();
    const QStringList tabelas = teste::Consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    const QString nome = TextoDe(80, QStringLiteral("Parafuso Sextavado de Aço Inoxidável com Porca e Arruela"));
    const QString descricao = TextoDe(80, QStringLiteral("Outras Máquinas e Aparelhos Mecânicos com Função Própria"));
    const QString unidade = TextoDe(50, QStringLiteral("QUILOGRAMA LIQUIDO POR MILHEIRO DE UNIDADES"));
    for (const QString& tabela : tabelas) {
        const QSqlRecord colunas = db.record(tabela);
        for (int i = 0; i < colunas.count(); ++i) {
            const QString coluna = colunas.fieldName(i);
            QSqlQuery q(db);
            if (coluna.startsWith(QLatin1String("QT_")) || coluna.startsWith(QLatin1String("VL_"))) {
                q.prepare(QStringLiteral("UPDATE %1 SET %2 = CASE WHEN %2 LIKE '%,__' THEN ? WHEN %2 LIKE '%,_____' THEN ? "
                                         "WHEN %2 LIKE '%,_______' THEN ? ELSE %2 END")
                              .arg(tabela, coluna));
                q.addBindValue(QStringLiteral("1234567890123,45"));
                q.addBindValue(QStringLiteral("123456789,12345"));
                q.addBindValue(QStringLiteral("1234567890123,1234567"));
            } else if (coluna.startsWith(QLatin1String("NM_INT_")) || coluna.startsWith(QLatin1String("NM_TIPO_DIVER_"))
                       || coluna.startsWith(QLatin1String("NM_MOD_INT_"))) {
                q.prepare(QStringLiteral("UPDATE %1 SET %2 = ?").arg(tabela, coluna));
                q.addBindValue(nome);
            } else if (coluna == QLatin1String("NM_UNID_MED_EST") || coluna == QLatin1String("DESCR_NCM_PRODUTO")) {
                q.prepare(QStringLiteral("UPDATE %1 SET %2 = ?").arg(tabela, coluna));
                q.addBindValue(coluna == QLatin1String("NM_UNID_MED_EST") ? unidade : descricao);
            } else {
                continue;
            }
            if (!q.exec())
                qFatal("widening failed: %s.%s", qPrintable(tabela), qPrintable(coluna));
        }
    }
}

// The main window maximized on the screen with the two stored declarations of every modality.
struct Programa1024 {
    teste::BancoTeste banco{false};
    teste::Mensagens mensagens;
    teste::EncerramentoCapturado encerramento;
    teste::RelogioFixo relogio{QDateTime(QDate(2011, 8, 10), QTime(9, 0))};
    vut::frmVUTKOR principal;

    Programa1024()
    {
        vut::RegistraJanelaMensal();
        if (!principal.MDIForm_Load())
            qFatal("main window did not load");
        principal.showMaximized();
        principal.activateWindow();
        if (!QTest::qWaitForWindowExposed(&principal))
            qWarning("main window not shown");
        for (int i = 0; i < teste::dourada::QTD_NCMS_DOURADA; ++i)
            teste::Insere("NCM_ITEM", {{"CD_NCM_PRODUTO", teste::dourada::NCMS_DOURADA[i]},
                                       {"DESCR_NCM_PRODUTO", QStringLiteral("Descrição da NCM")}});
        teste::dourada::declaracaoIndividual();
        teste::dourada::declaracaoMensal();
        // The individual one with numbers that check and its CFOP, so that its first page lets the clerk on.
        teste::Executa(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000181' WHERE ID_VUT_MICRO = '00345/11'"));
        teste::Executa(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET NR_DESTINAT = '12345678909', CD_OP_FISCAL = '5101' "
                                      "WHERE ID_VUT_MICRO = '00345/11'"));
        AlargaValores();
        vut::vHouveAlteracao = false;
    }
    ~Programa1024()
    {
        vut::vHouveAlteracao = false;
        vut::frmAssistenteVUT::idVutMicro.clear();
        vut::CriaJanelaMensal = nullptr;
    }

    vut::JanelaDeclaracao* abre(int codigo, const QString& id, int modo)
    {
        vut::frmAssistenteVUT::idVutMicro = id;
        principal.definePainel(2, id);
        if (!vut::AbreFormulario(codigo))
            return nullptr;
        auto* janela = dynamic_cast<vut::JanelaDeclaracao*>(vut::Formulario(codigo));
        if (janela)
            janela->FuncaoForm(modo);
        Processa();
        return janela;
    }
};

} // namespace

class TesteTela1024 : public QObject {
    Q_OBJECT

private slots:
    void cabeNaTela()
    {
        const QRect livre = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(livre.size(), QSize(1024, 768));
        teste::Programa p;
        QVERIFY(livre.contains(p.janela->frameGeometry()));
        QVERIFY(p.janela->statusBar()->isVisible());
        QVERIFY(livre.contains(p.janela->statusBar()->geometry().translated(p.janela->geometry().topLeft())));
        // Its normal width where the frame leaves room for it.
        QVERIFY(p.janela->width() >= 1000);

        p.clica(2);
        QMdiSubWindow* sub = p.janela->mdiArea()->activeSubWindow();
        QVERIFY(sub);
        QVERIFY(QRect(QPoint(0, 0), p.janela->mdiArea()->viewport()->size()).contains(sub->geometry()));
    }

    void declaracaoUsavel_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("modo");
        QTest::newRow("mensal") << int(vut::frmCodVUTmensalNovo) << QStringLiteral("00012/09") << int(vut::enmAbrirMensal);
        QTest::newRow("individual") << int(vut::frmCodVUTindividualNovo) << QStringLiteral("00345/11")
                                    << int(vut::enmAbrirIndividual);
    }

    // Every page, sub-page and document kind at the size the window opens with, which fits the
    // main window's working area.
    void declaracaoUsavel()
    {
        QFETCH(int, codigo);
        QFETCH(QString, id);
        QFETCH(int, modo);
        Programa1024 p;
        QVERIFY(p.principal.isMaximized());
        vut::JanelaDeclaracao* janela = p.abre(codigo, id, modo);
        QVERIFY(janela);
        QVERIFY2(p.mensagens.textos().isEmpty(), qPrintable(p.mensagens.textos().join(QLatin1Char('\n'))));
        QMdiSubWindow* sub = janela->subJanela();
        QVERIFY(QRect(QPoint(0, 0), p.principal.mdiArea()->viewport()->size()).contains(sub->geometry()));

        QStringList falhas;
        // Twice: a sub-page seen again after its neighbours were shown keeps its own height.
        for (const QString& volta : {QString(), QStringLiteral(" (de novo)")})
            Percorre(janela->tabDeclaracao, QString(), [&](const QString& caminho) {
                if (volta.isEmpty())
                    teste::Captura(sub, caminho);
                for (const QString& f : FalhasDeLayout(janela))
                    falhas << caminho + volta + QStringLiteral(": ") + f;
            });
        for (const QString& f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QCOMPARE(falhas.size(), 0);
    }

    // The check sees a control squashed below its size, a grid too low for four rows and a caption
    // narrower than its text.
    void percebeControleEspremido_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("falha");
        QTest::newRow("campo achatado") << 0 << QStringLiteral("mskDadosGerais(1)") << QStringLiteral("precisa de");
        QTest::newRow("grade baixa") << 4 << QStringLiteral("grdConsulta100NacionalMensal")
                                     << QStringLiteral("linhas à vista");
        QTest::newRow("legenda estreita") << 0 << QStringLiteral("\"Conta corrente c/ DV\"") << QStringLiteral("texto de");
    }

    void percebeControleEspremido()
    {
        QFETCH(int, pagina);
        QFETCH(QString, controle);
        QFETCH(QString, falha);
        Programa1024 p;
        auto* janela = p.abre(vut::frmCodVUTmensalNovo, QStringLiteral("00012/09"), vut::enmAbrirMensal);
        QVERIFY(janela);
        janela->tabDeclaracao->setTab(pagina);
        Processa();
        QWidget* w = nullptr;
        if (controle.startsWith(QLatin1Char('"'))) {
            // A caption, by its text.
            for (QLabel* l : janela->findChildren<QLabel*>())
                if (l->text() == controle.mid(1, controle.size() - 2))
                    w = l;
        } else {
            w = teste::Controle(janela, controle);
        }
        QVERIFY(w && w->isVisible());
        QVERIFY2(FalhasDeLayout(janela).isEmpty(), qPrintable(FalhasDeLayout(janela).join(QLatin1Char('\n'))));
        if (qobject_cast<QLabel*>(w))
            w->setMaximumWidth(w->minimumSizeHint().width() / 2);
        else
            w->setMaximumHeight(w->minimumSizeHint().height() / 2);
        Processa();
        const QStringList falhas = FalhasDeLayout(janela);
        const QString nome = Nome(w);
        QVERIFY2(std::any_of(falhas.begin(), falhas.end(),
                             [&](const QString& f) { return f.startsWith(nome + QStringLiteral(":")) && f.contains(falha); }),
                 qPrintable(falhas.join(QLatin1Char('\n'))));
    }

    // The check sees a number cut in its column and a read-only box cut without its text in the
    // tooltip.
    void percebeValorCortado_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::newRow("número cortado") << QStringLiteral("px na coluna");
        QTest::newRow("caixa cortada") << QStringLiteral("sem dica");
    }

    void percebeValorCortado()
    {
        QFETCH(QString, falha);
        Programa1024 p;
        auto* janela = p.abre(vut::frmCodVUTmensalNovo, QStringLiteral("00012/09"), vut::enmAbrirMensal);
        QVERIFY(janela);
        janela->tabDeclaracao->setTab(4);
        Processa();
        QVERIFY2(FalhasDeLayout(janela).isEmpty(), qPrintable(FalhasDeLayout(janela).join(QLatin1Char('\n'))));
        QWidget* w = nullptr;
        if (QTest::currentDataTag() == QByteArray("número cortado")) {
            auto* grade = qobject_cast<plat::Grade*>(teste::Controle(janela, QStringLiteral("grdConsulta100NacionalMensal")));
            QVERIFY(grade && grade->rows() > 1);
            int quantidade = -1;
            for (int c = 0; c < grade->cols(); ++c)
                if (grade->textMatrix(0, c) == QLatin1String("Quantidade"))
                    quantidade = c;
            QVERIFY(quantidade >= 0);
            // Wider than the quantity's rule allows, so wider than its column.
            grade->setTextMatrix(1, quantidade, QStringLiteral("999.999.999.999.999.999.999,99999"));
            w = grade;
        } else {
            for (plat::CampoTexto* campo : janela->findChildren<plat::CampoTexto*>())
                if (!w && campo->isVisible() && !campo->isEnabled() && !campo->text().trimmed().isEmpty())
                    w = campo;
            QVERIFY(w);
            // Cut, and with a tooltip of its own that is not its text.
            w->setMaximumWidth(40);
            w->setToolTip(QStringLiteral("outra dica"));
        }
        Processa();
        const QStringList falhas = FalhasDeLayout(janela);
        const QString nome = Nome(w);
        QVERIFY2(std::any_of(falhas.begin(), falhas.end(),
                             [&](const QString& f) { return f.startsWith(nome + QStringLiteral(":")) && f.contains(falha); }),
                 qPrintable(falhas.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    // A screen of 1024x768 with window frames, as the offscreen platform takes it from a file.
    const QString configuracao = QDir::temp().filePath(QStringLiteral("tela1024-%1.json").arg(QCoreApplication::applicationPid()));
    QFile arquivo(configuracao);
    if (!arquivo.open(QIODevice::WriteOnly))
        return 1;
    arquivo.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [{"name": "S",)"
                  R"( "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    arquivo.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(configuracao));
    QApplication app(argc, argv);
    TesteTela1024 t;
    const int r = QTest::qExec(&t, argc, argv);
    QFile::remove(configuracao);
    return r;
}
#include "tst_tela1024.moc"
