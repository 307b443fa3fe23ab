// Start-up wait and splash window, about window, and the window helpers.
#include "JanelaTeste.h"

#include "core/FuncoesJanela.h"
#include "core/Inicio.h"
#include "core/frmAbout.h"
#include "core/frmSplashScreen.h"
#include "platform/Programas.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace vut;

namespace {

// Returns the first visible top-level frmSplashScreen, or null when none is shown; the tests take
// null to mean the splash has closed.
frmSplashScreen* SplashAberto()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmSplashScreen*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

// Each turn of the wait moves the fixed clock on and runs `acao`.
struct Espera {
    // Starts at the reading given to the constructor and is moved on by avanca(1) at the end of
    // each turn, so every turn of a wait reads a later time than the one before.
    teste::RelogioFixo relogio;
    // Counts the turns the wait took, including a turn whose hook throws, because the count goes
    // up before the hook runs.
    int voltas = 0;
    // Optional per-turn hook. It runs before the clock moves, so it sees the reading that turn
    // started with. If it throws, that turn's clock step is skipped and the exception leaves the
    // installed action.
    std::function<void()> acao;
    explicit Espera(const QDateTime& inicio)
        : relogio(inicio)
    {
        // The installed action captures this, so an Espera must outlive every wait that runs while
        // it is installed.
        DefineAcaoEspera([this] {
            ++voltas;
            if (acao)
                acao();
            relogio.avanca(1);
        });
    }
    // Removes the action so that no later wait calls into an Espera that has already been
    // destroyed.
    ~Espera() { DefineAcaoEspera({}); }
};

} // namespace

class TesteAbertura : public QObject {
    Q_OBJECT
private slots:
    // The wait ends at the first whole-second reading more than `segundos` after the start.
    void aguarda_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<int>("milesimos"); // of the start reading
        QTest::addColumn<int>("voltas");
        // Starting on a whole second, a 3-second wait takes 4 turns.
        QTest::newRow("tres") << 3 << 0 << 4;
        // The same wait starting at .999 also takes 4 turns, so the milliseconds of the start
        // reading add no turn.
        QTest::newRow("tres, fim de segundo") << 3 << 999 << 4;
        // With 1 second and a half-second start, the wait takes 2 turns.
        QTest::newRow("um") << 1 << 500 << 2;
        // Even a 0-second wait runs one turn.
        QTest::newRow("zero") << 0 << 0 << 1;
    }
    void aguarda()
    {
        QFETCH(int, segundos);
        QFETCH(int, milesimos);
        QFETCH(int, voltas);
        // The start is one second before 10:00, so every row's wait crosses the hour.
        Espera espera(QDateTime(QDate(2026, 3, 2), QTime(9, 59, 59, milesimos)));
        Aguarda(qint16(segundos));
        QCOMPARE(espera.voltas, voltas);
    }

    // For the whole wait the splash is on screen, centred and on top; then it is gone.
    void splash()
    {
        teste::Mensagens mensagens;
        Espera espera(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        int vistas = 0;
        // Counts only the turns in which the splash is shown, is a window, keeps the stays-on-top
        // flag, and has its centre within one pixel of the screen's centre on both axes; the pixel
        // of slack allows for halving odd sizes.
        espera.acao = [&vistas] {
            frmSplashScreen* s = SplashAberto();
            if (!s || !(s->windowFlags() & Qt::WindowStaysOnTopHint) || !s->isWindow())
                return;
            const QRect tela = s->screen()->geometry();
            if (qAbs(s->geometry().center().x() - tela.center().x()) <= 1 &&
                qAbs(s->geometry().center().y() - tela.center().y()) <= 1)
                ++vistas;
        };
        ExibeSplash();
        // These are the same 4 turns as aguarda's three-second row that starts on a whole second.
        QCOMPARE(espera.voltas, 4);
        // The splash met every condition on every turn, not just at some moment.
        QCOMPARE(vistas, 4);
        // On the normal path the splash closes by itself; no click is needed.
        QVERIFY(!SplashAberto());
        // A start-up without failure shows no message at all.
        QVERIFY(mensagens.lista().isEmpty());
    }

    // A failure while the splash shows is reported and start-up goes on; the splash then
    // stays until a click on it.
    void falhaNoSplash_data()
    {
        QTest::addColumn<long>("numero");
        QTest::addColumn<QString>("texto");
        // A positive number is written after "- " with a blank where a negative number has its
        // minus sign, hence the two spaces.
        QTest::newRow("positivo") << 5L << "Chamada de procedimento inválida -  5";
        QTest::newRow("negativo") << -2147024894L << "Chamada de procedimento inválida - -2147024894";
    }
    void falhaNoSplash()
    {
        QFETCH(long, numero);
        QFETCH(QString, texto);
        teste::Mensagens mensagens;
        Espera espera(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        // Throws on the very first turn of the splash's wait, before the clock moves.
        espera.acao = [numero] { throw ErroAplicativo(QStringLiteral("Chamada de procedimento inválida"), numero); };
        ExibeSplash();
        // The failure is reported exactly once, with the start-up title, an exclamation icon and a
        // lone OK button.
        QCOMPARE(mensagens.quantidade(), 1);
        QCOMPARE(mensagens.ultima().texto, texto);
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("Erro ao iniciar o aplicativo."));
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Exclamacao);
        QCOMPARE(mensagens.ultima().botoes, plat::Botoes::OK);
        // After the failure the splash is still up, and only the left click below takes it away.
        frmSplashScreen* s = SplashAberto();
        QVERIFY(s);
        QTest::mouseClick(s, Qt::LeftButton);
        QVERIFY(!SplashAberto());
    }

    void sobre()
    {
        teste::Mensagens mensagens;
        frmAbout sobre;
        sobre.show();
        sobre.activateWindow();
        // Waits for activation so that the clicks below reach the window.
        QVERIFY(QTest::qWaitForWindowActive(&sobre));
        QCOMPARE(sobre.windowTitle(), QStringLiteral("Sobre VUT - Vutaneira"));
        // Reads a label's text by its object name.
        auto texto = [&sobre](const char* nome) { return sobre.findChild<QLabel*>(QLatin1String(nome))->text(); };
        QCOMPARE(texto("lblTitle"), QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(texto("lblVersion"), QStringLiteral("Versão 04.00"));
        QCOMPARE(texto("lblDescription"), QStringLiteral("Programa gerador de dados para a Vutaneira"));
        QVERIFY(!sobre.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
        auto* ok = sobre.findChild<QPushButton*>(QStringLiteral("cmdOk"));
        auto* info = sobre.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(info->text(), QStringLiteral("&Informações"));

        // No system-information program: the message, and the window stays.
        QTemporaryDir pasta;
        // The only candidate is a path in an empty temporary folder, so the first click finds no
        // program.
        plat::DefineCandidatos(plat::Programa::InformacoesSistema, {pasta.filePath(QStringLiteral("hardinfo"))});
        QStringList iniciados;
        // Replaces the launcher: it records each command and reports success, so nothing really
        // starts.
        plat::DefineIniciador([&iniciados](const QString& c) {
            iniciados.append(c);
            return true;
        });
        QTest::mouseClick(info, Qt::LeftButton);
        QCOMPARE(mensagens.quantidade(), 1);
        QCOMPARE(mensagens.ultima().texto, QStringLiteral("Informações do sistema não está disponível"));
        // The missing-program message has no icon and carries the program's title, unlike the
        // start-up failure.
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Nenhum);
        QCOMPARE(mensagens.ultima().botoes, plat::Botoes::OK);
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QVERIFY(sobre.isVisible());
        QVERIFY(iniciados.isEmpty());

        // One present: started by its path, without a message.
        QFile programa(pasta.filePath(QStringLiteral("hardinfo")));
        QVERIFY(programa.open(QIODevice::WriteOnly));
        programa.close();
        // An empty file with owner read and execute permission is enough to count as the program
        // being present.
        programa.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        QTest::mouseClick(info, Qt::LeftButton);
        QCOMPARE(iniciados, QStringList{programa.fileName()});
        // The count is still 1: a successful start adds no message.
        QCOMPARE(mensagens.quantidade(), 1);
        // The hooks are cleared before the dialog closes, so nothing after this uses the recorded
        // launcher or the temporary path.
        plat::DefineIniciador({});
        plat::DefineCandidatos(plat::Programa::InformacoesSistema, {});

        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!sobre.isVisible());
        // OK both hides the dialog and accepts it.
        QCOMPARE(sobre.result(), int(QDialog::Accepted));
    }

    void habilitaControle_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("texto") << "texto";
        QTest::newRow("lista editavel") << "lista";
    }
    void habilitaControle()
    {
        QFETCH(QString, tipo);
        QWidget janela;
        // A second focusable widget gives the window somewhere else for the focus to go once ctl
        // is disabled.
        auto* outro = new QLineEdit(&janela);
        QWidget* ctl = nullptr;
        if (tipo == QLatin1String("texto")) {
            ctl = new QLineEdit(&janela);
        } else {
            auto* c = new QComboBox(&janela);
            c->setEditable(true);
            ctl = c;
        }
        outro->move(0, 40);
        janela.show();
        ctl->setFocus();
        const QColor branco = QApplication::palette().color(QPalette::Active, QPalette::Base);
        const QColor cinza = QApplication::palette().color(QPalette::Active, QPalette::Button);
        // The grey and white colours must differ, or the colour checks below could not tell
        // enabled from disabled.
        QVERIFY(branco != cinza);

        // Disabled with the focus on it: off and grey in every state it can be drawn in.
        HabilitaControle(ctl, false);
        QVERIFY(!ctl->isEnabled());
        for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(ctl->palette().color(grupo, QPalette::Base), cinza);
        HabilitaControle(ctl, true);
        QVERIFY(ctl->isEnabled());
        // Re-enabling restores the application's base colour; only the Active and Disabled groups
        // are checked here.
        QCOMPARE(ctl->palette().color(QPalette::Active, QPalette::Base), branco);
        QCOMPARE(ctl->palette().color(QPalette::Disabled, QPalette::Base), branco);
    }

    void limpaControle()
    {
        QLineEdit texto(QStringLiteral("abc"));
        LimpaControle(&texto);
        QCOMPARE(texto.text(), QString());
        QComboBox lista;
        lista.setEditable(true);
        lista.setEditText(QStringLiteral("xyz"));
        LimpaControle(&lista);
        // An editable combo box is emptied through its edit text, not by removing items.
        QCOMPARE(lista.currentText(), QString());
    }

    // Inside the main window's area; a window larger than the area gets negative positions.
    void centralizaFilha_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::newRow("menor") << QSize(301, 200);
        QTest::newRow("maior") << QSize(3001, 2001);
    }
    void centralizaFilha()
    {
        QFETCH(QSize, tamanho);
        teste::Programa p;
        auto* filha = new QWidget;
        // The subwindow wraps filha, so the position checked is the subwindow's, relative to the
        // MDI viewport, even though filha is what is passed.
        QMdiSubWindow* sub = p.janela->mdiArea()->addSubWindow(filha);
        sub->resize(tamanho);
        sub->show();
        CentralizaFormulario(p.janela.get(), filha);
        const QSize area = p.janela->mdiArea()->viewport()->size();
        // Halves are truncated toward zero. For example, with a viewport 800 wide, the 3001-wide
        // row gives x = (800-3001)/2 = -1100.
        QCOMPARE(sub->pos(), QPoint((area.width() - tamanho.width()) / 2, (area.height() - tamanho.height()) / 2));
        if (tamanho.width() > area.width())
            QVERIFY(sub->pos().x() < 0 && sub->pos().y() < 0);
    }

    // A dialog: across the main window's outer width, down its client height, from its corner.
    void centralizaDialogo()
    {
        teste::Programa p;
        p.janela->move(40, 30);
        QDialog dialogo(p.janela.get());
        dialogo.resize(200, 100);
        CentralizaFormulario(p.janela.get(), &dialogo);
        const QRect fora = p.janela->frameGeometry();
        const int alturaCliente = p.janela->centralWidget()->height();
        // For example, with an outer width of 640 and a central height of 400, the dialog lands at
        // (40+(640-200)/2, 30+(400-100)/2) = (260, 180).
        QCOMPARE(dialogo.pos(), QPoint(fora.x() + (fora.width() - 200) / 2, fora.y() + (alturaCliente - 100) / 2));
    }
};

QTEST_MAIN(TesteAbertura)
#include "tst_abertura.moc"
