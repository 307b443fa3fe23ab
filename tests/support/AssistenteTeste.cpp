/*
 * Drives the declaration assistant in tests. `Ambiente` loads the main window; `insere` seeds
 * declarations; menu commands open the assistant, which is found by form code. Grid helpers read
 * the grid's model and click headers and rows at their visual positions. The copy helpers run the
 * copy flow with scripted answers. `registrosDeItens` writes a declaration's record file and keeps
 * its item records. `CopiaSobEntrada` posts keyboard and mouse input while a copy runs and records
 * which widgets received it until the success box is answered.
 */
#include "AssistenteTeste.h"
#include "DialogoModal.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "monthly/frmVUTmensalNovo.h"
#include "database/AcessoDados.h"
#include "platform/CampoMascarado.h"
#include "platform/Opcoes.h"
#include "recordfile/GravaArquivoVUT.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace vut;

namespace teste {

void insere(const Declaracao& d)
{
    ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR, "
                                      "DT_REGISTRO_VUT_MICRO, IND_RETIFICACAO) VALUES (?, ?, ?, ?, ?)"),
                       {d.id, d.tipo, d.cnpj, d.criacao, d.retificacao}));
    // Type "1" gets an individual row and an outgoing invoice; any other type is stored as monthly
    // with its reference date.
    if (d.tipo == QLatin1String("1")) {
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, 'N')"),
                           {d.id}));
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_VUT_MICRO, NR_NF_SAIDA, NR_SERIE_NF_SAIDA) "
                                          "VALUES (?, ?, ?)"),
                           {d.id, d.notaFiscal, d.serie}));
    } else {
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES (?, ?)"),
                           {d.id, d.referencia}));
    }
}

Declaracao mensal(const QString& id, const QString& criacao)
{
    // Only id and creation date are set; every other field keeps `Declaracao`'s defaults.
    Declaracao d;
    d.id = id;
    d.criacao = criacao;
    return d;
}

Ambiente::Ambiente()
{
    RegistraJanelaMensal();
    frmAssistenteVUT::idVutMicro.clear();
    principal.MDIForm_Load();
    principal.resize(1000, 700);
    principal.show();
    principal.activateWindow();
    // Unlike `AmbienteIndividual`, a main window that never becomes active only warns and the test
    // goes on.
    if (!QTest::qWaitForWindowActive(&principal))
        qWarning("main window not active");
}

Ambiente::~Ambiente()
{
    frmAssistenteVUT::idVutMicro.clear();
}

frmAssistenteVUT* Ambiente::assistente() const
{
    return qobject_cast<frmAssistenteVUT*>(Formulario(frmCodAssistenteVUT));
}

frmAssistenteVUT* Ambiente::abre(const char* comando)
{
    principal.item(QLatin1String(comando))->trigger();
    frmAssistenteVUT* a = assistente();
    // The exposure wait runs only when an assistant was found; null is returned as is.
    if (a && !QTest::qWaitForWindowExposed(a))
        qWarning("assistant not shown");
    return a;
}

int Ambiente::janelasVisiveis() const
{
    int n = 0;
    for (QMdiSubWindow* s : principal.mdiArea()->subWindowList())
        n += s->isVisible() ? 1 : 0;
    return n;
}

QTableView* grade(frmAssistenteVUT* a)
{
    return a->grdAssistenteVUT;
}

// Example: a column holding "A" and "B" gives "A,B"; `linha` joins with "|" instead.
QString coluna(frmAssistenteVUT* a, int c)
{
    QStringList r;
    const QAbstractItemModel* m = grade(a)->model();
    for (int l = 0; l < m->rowCount(); ++l)
        r << m->index(l, c).data().toString();
    return r.join(QLatin1Char(','));
}

QString linha(frmAssistenteVUT* a, int l)
{
    QStringList r;
    const QAbstractItemModel* m = grade(a)->model();
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->index(l, c).data().toString();
    return r.join(QLatin1Char('|'));
}

void clicaCabecalho(frmAssistenteVUT* a, int c)
{
    QHeaderView* h = grade(a)->horizontalHeader();
    // `sectionViewportPosition` follows horizontal scrolling, so the click lands at the middle of
    // the section as shown.
    const QPoint ponto(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, ponto);
}

QPoint centroDaLinha(frmAssistenteVUT* a, int l)
{
    // Uses column 0; `visualRect` is empty for an invalid row, so the click then lands at an empty
    // rectangle's centre.
    return grade(a)->visualRect(grade(a)->model()->index(l, 0)).center();
}

void clicaLinha(frmAssistenteVUT* a, int l)
{
    QTest::mouseClick(grade(a)->viewport(), Qt::LeftButton, {}, centroDaLinha(a, l));
}

void duploClique(frmAssistenteVUT* a, int l)
{
    QWidget* v = grade(a)->viewport();
    const QPoint p = centroDaLinha(a, l);
    // A press and release first select the row, as a real double click begins.
    QTest::mouseClick(v, Qt::LeftButton, {}, p);
    QTest::mouseDClick(v, Qt::LeftButton, {}, p);
    // The double click closed the assistant; its widgets go only when the event loop next runs.
    QTest::mouseRelease(v, Qt::LeftButton, {}, p);
}

int linhaAtual(frmAssistenteVUT* a)
{
    return grade(a)->currentIndex().row();
}

void escolhe(plat::BotaoOpcao* opcao)
{
    // Clicks 8 pixels from the left edge at mid height.
    QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(8, opcao->height() / 2));
}

frmAssistenteVUT* preparaCopia(Ambiente& amb, bool retificadora, const QString& numero)
{
    frmAssistenteVUT* a = amb.abre("mnuDeclaracaoCopiarDeclaracao");
    if (!a)
        return nullptr;
    // Picks the first grid row and confirms it, which leads to the copy options.
    clicaLinha(a, 0);
    QTest::mouseClick(a->cmdOk, Qt::LeftButton);
    // The correction option is chosen before the number is typed; for a plain copy the choice is
    // switched back to normal only after typing.
    escolhe(a->OptRetificacao);
    if (!numero.isEmpty()) {
        QTest::mouseClick(a->mskNumVUT, Qt::LeftButton);
        QTest::keyClicks(a->mskNumVUT, numero);
    }
    if (!retificadora)
        escolhe(a->OptNormal);
    return a;
}

frmAssistenteVUT* copiaPrimeira(Ambiente& amb, bool retificadora, const QString& numero)
{
    frmAssistenteVUT* a = preparaCopia(amb, retificadora, numero);
    if (!a)
        return nullptr;
    // Queued before the click so the confirmation box raised by the copy gets Sim.
    amb.mensagens.responde(plat::Resposta::Sim);
    QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
    return a;
}

QString umValor(const QString& sql)
{
    return Consulta(sql).join(u';');
}

QList<QByteArray> registrosDeItens(const QString& id)
{
    QTemporaryDir pasta;
    // Sets the program-wide output folder, with its trailing slash.
    vDiretorioGravacao = pasta.path() + u'/';
    GravaArquivoVUT(id);
    QString nome = id;
    // The file is named after the id without slashes, e.g. "2009/01" gives "200901".
    nome.remove(u'/');
    // Splitting on '\n' keeps the '\r' of CRLF endings and leaves an empty last element after a
    // final newline.
    QList<QByteArray> linhas = ConteudoArquivo(pasta.filePath(nome)).split('\n');
    // Only leading records 00 to 03 are dropped; once another record appears, everything after it
    // is kept.
    while (!linhas.isEmpty() && QByteArrayList{"00", "01", "02", "03"}.contains(linhas.first().left(2)))
        linhas.removeFirst();
    return linhas;
}

QList<QByteArray> registrosDoTipo(const QString& id, const QByteArray& tipo)
{
    QList<QByteArray> r;
    for (const QByteArray& l : registrosDeItens(id))
        if (l.startsWith(tipo))
            r << l;
    return r;
}

ContaEntrada::ContaEntrada()
{
    qApp->installEventFilter(this);
}

ContaEntrada::~ContaEntrada()
{
    qApp->removeEventFilter(this);
}

bool ContaEntrada::eventFilter(QObject* alvo, QEvent* e)
{
    // Only key and mouse events are recorded, as "objectName:eventType", and only while `contando`
    // is set. Returning false lets every event go on to its target.
    if (contando && (dynamic_cast<QKeyEvent*>(e) || dynamic_cast<QMouseEvent*>(e)))
        vistas << alvo->objectName() + u':' + QString::number(int(e->type()));
    return false;
}

EntradaNaCopia CopiaSobEntrada(frmAssistenteVUT* a, const QString& sucesso)
{
    EntradaNaCopia r;
    ContaEntrada entrada;
    // The timer fires the first time an event loop runs after the click below starts the copy.
    // `noPonto` records that it did, and the posted Return keys, mouse press/release and direct
    // key click are what the copy's input handling must keep away from the widgets.
    QTimer::singleShot(0, a, [&] {
        r.noPonto = true;
        entrada.contando = true;
        for (QWidget* alvo : {static_cast<QWidget*>(a->cmdOKCopia), static_cast<QWidget*>(a)}) {
            QCoreApplication::postEvent(alvo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(alvo, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        }
        const QPointF centro = QPointF(a->cmdOKCopia->rect().center());
        const QPointF global = QPointF(a->cmdOKCopia->mapToGlobal(centro.toPoint()));
        QCoreApplication::postEvent(a->cmdOKCopia, new QMouseEvent(QEvent::MouseButtonPress, centro, global,
                                                                   Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(a->cmdOKCopia, new QMouseEvent(QEvent::MouseButtonRelease, centro, global,
                                                                   Qt::LeftButton, Qt::NoButton, {}));
        QTest::keyClick(a, Qt::Key_Return);
    });
    // Replaces any responder, including a `Mensagens` one, until the copy returns. Boxes other
    // than the success text get Sim and are not recorded. For the success box, the real box is
    // shown, and when it opens the recorded input is taken, counting stops and its first button is
    // clicked.
    const plat::Respondedor anterior = plat::DefineRespondedor([&](const plat::PedidoMensagem& p) {
        if (p.texto != sucesso)
            return plat::Resposta::Sim;
        QuandoModalAbrir([&](QWidget* caixa) {
            r.vistas = entrada.vistas;
            entrada.contando = false;
            r.respondidaPeloTeste = true;
            static_cast<QMessageBox*>(caixa)->buttons().first()->click();
        });
        r.resposta = plat::MostraCaixaMensagem(p);
        return r.resposta;
    });
    // `mouseClick` runs the whole copy before returning, so `r` and `entrada`, captured by
    // reference, are still alive whenever the timer or responder uses them.
    QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
    plat::DefineRespondedor(anterior);
    return r;
}

void ConfereCopiaInterrompida(vut::frmAssistenteVUT* a)
{
    // The progress bar below its maximum and no completion text show the copy did not finish.
    QVERIFY(a->ProgBarCopia->value() < a->ProgBarCopia->maximum());
    QVERIFY(a->lblCopiaAnd->text() != QStringLiteral("** Cópia concluída **"));
    // A fresh line edit must still take typing: pressing A must give "a".
    QLineEdit campo;
    campo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&campo));
    QTest::keyClick(&campo, Qt::Key_A);
    QCOMPARE(campo.text(), QStringLiteral("a"));
}

} // namespace teste
