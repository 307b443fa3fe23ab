// The main window on a 1024x768 screen: within the screen's free area, status bar included,
// and the working windows inside its working area.
#include "JanelaTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStatusBar>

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
