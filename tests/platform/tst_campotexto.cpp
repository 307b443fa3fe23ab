// What a text box takes from the keyboard, a paste and an input method: only what the record
// file carries, line breaks of a paste as blanks, accents composed; a field rule's judge of a
// paste; the keypad's decimal key told apart for the key filters.
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Foco.h"
#include "platform/Texto1252.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <utility>

namespace {

// A shown, active window with the box under test, bound to a key filter that records what it
// sees and refuses the apostrophe, as the free-text rule does.
struct Janela {
    QWidget w;
    plat::CampoTexto* campo = new plat::CampoTexto;
    QList<int> codigos;
    QList<bool> teclado;

    Janela()
    {
        (new QVBoxLayout(&w))->addWidget(campo);
        QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [this](int& c) {
            codigos << c;
            teclado << campo->teclaDecimalDoTeclado();
            if (c == '\'')
                c = 0;
        });
        w.show();
        QApplication::setActiveWindow(&w);
        campo->setFocus();
    }
    // One key whose text is `texto`, as a keyboard or a layout's compose sequence sends it.
    void tecla(const QString& texto, Qt::Key codigo = Qt::Key_unknown, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Click, campo, codigo, texto, m);
    }
    void compoe(const QString& texto)
    {
        QInputMethodEvent e;
        e.setCommitString(texto);
        QApplication::sendEvent(campo, &e);
    }
};

QString Codigos(const QString& t)
{
    QStringList r;
    for (char32_t c : t.toUcs4())
        r << QString::number(uint(c), 16);
    return r.join(QLatin1Char(' '));
}

bool SoOQueOArquivoLeva(const QString& t)
{
    for (QChar c : t)
        if (c.isSurrogate() || !plat::CaractereImprimivelWindows1252(c.unicode()))
            return false;
    return true;
}

} // namespace

class TesteCampoTexto : public QObject {
    Q_OBJECT
private slots:
    void textoColado_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("CR LF, uma linha a mais") << "R\r\nde pulso\r\n" << "R de pulso ";
        QTest::newRow("CR só") << "R\rde" << "R de";
        QTest::newRow("LF só") << "R\nde" << "R de";
        QTest::newRow("LF CR são duas") << "R\n\rde" << "R  de";
        QTest::newRow("tab") << "R\tde" << "R de";
        QTest::newRow("NEL, LS, PS") << QString::fromUtf8("a\u0085b\u2028c\u2029d") << "a b c d";
        QTest::newRow("NUL, VT, SUB, DEL") << QStringLiteral("a") + QChar(0) + "b\x0b" + "c\x1a" + "d\x7f" << "abcd";
        QTest::newRow("C1 e os cinco indefinidos") << QString::fromUtf8("a\u0080\u0081\u008d\u008f\u0090\u009d\u009fb")
                                                    << "ab";
        QTest::newRow("CJK e emoji") << QString::fromUtf8("x中\U0001F600y") << "xy";
        QTest::newRow("surrogate solto") << QStringLiteral("x") + QChar(0xD83D) + "y" << "xy";
        QTest::newRow("acento decomposto") << QString::fromUtf8("Ex-tarifa\u0301rio") << QString::fromUtf8("Ex-tarifário");
        QTest::newRow("acento sem letra da página") << QString::fromUtf8("q\u0301") << "q";
        QTest::newRow("página 1252 inteira") << QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ¡ÿ'\"")
                                             << QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ¡ÿ'\"");
        QTest::newRow("sinal de angstrom composto") << QString::fromUtf8("\u212B") << QString::fromUtf8("Å");
        // What NFC would turn into several characters is taken whole, so dropped, and lends no mark.
        QTest::newRow("U+0344 não empresta a marca") << QString::fromUtf8("A\u0344B") << "AB";
        QTest::newRow("U+0958 e U+FB2C") << QString::fromUtf8("x\u0958y\uFB2Cz") << "xyz";
        QTest::newRow("formato e uso privado") << QString::fromUtf8("a\u200Bb\uE000c\uFEFF") << "abc";
    }
    void textoColado()
    {
        QFETCH(QString, colado);
        QFETCH(QString, fica);
        QCOMPARE(Codigos(plat::TextoColado(colado)), Codigos(fica));
    }

    // A key's whole text is judged; what the file lacks never reaches the filter nor the box,
    // and a combining mark joins the letter before the caret where the code page has the pair.
    void teclaDigitada_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<bool>("seleciona");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QList<int>>("filtro");
        QTest::newRow("letra") << "a" << false << "b" << "ab" << QList<int>{'b'};
        QTest::newRow("emoji") << "a" << false << QString::fromUtf8("\U0001F600") << "a" << QList<int>{};
        QTest::newRow("surrogate solto") << "a" << false << QString(QChar(0xD83D)) << "a" << QList<int>{};
        QTest::newRow("CJK") << "a" << false << QString::fromUtf8("中") << "a" << QList<int>{};
        QTest::newRow("NEL") << "a" << false << QString::fromUtf8("\u0085") << "a" << QList<int>{};
        QTest::newRow("LS") << "a" << false << QString::fromUtf8("\u2028") << "a" << QList<int>{};
        QTest::newRow("espaço de largura zero") << "a" << false << QString::fromUtf8("\u200B") << "a" << QList<int>{};
        QTest::newRow("uso privado") << "a" << false << QString::fromUtf8("\uE000") << "a" << QList<int>{};
        QTest::newRow("NUL") << "a" << false << QString(QChar(0)) << "a" << QList<int>{};
        QTest::newRow("DEL") << "a" << false << "\x7f" << "a" << QList<int>{};
        QTest::newRow("agudo depois de o") << "o" << false << QString::fromUtf8("\u0301") << "ó" << QList<int>{0xF3};
        QTest::newRow("til depois de A") << "A" << false << QString::fromUtf8("\u0303") << "Ã" << QList<int>{0xC3};
        QTest::newRow("agudo depois de q") << "q" << false << QString::fromUtf8("\u0301") << "q" << QList<int>{};
        QTest::newRow("agudo sem letra") << "" << false << QString::fromUtf8("\u0301") << "" << QList<int>{};
        QTest::newRow("agudo sobre seleção") << "o" << true << QString::fromUtf8("\u0301") << "o" << QList<int>{};
        QTest::newRow("letra e agudo de uma tecla") << "x" << false << QString::fromUtf8("e\u0301") << "xé"
                                                    << QList<int>{0xE9};
        QTest::newRow("duas letras de uma tecla") << "x" << false << "'e" << "xe" << QList<int>{'\'', 'e'};
        QTest::newRow("angstrom") << "" << false << QString::fromUtf8("\u212B") << "Å" << QList<int>{0xC5};
        QTest::newRow("apóstrofo recusado pelo filtro") << "a" << false << "'" << "a" << QList<int>{'\''};
    }
    void teclaDigitada()
    {
        QFETCH(QString, antes);
        QFETCH(bool, seleciona);
        QFETCH(QString, tecla);
        QFETCH(QString, fica);
        QFETCH(QList<int>, filtro);
        Janela j;
        j.campo->defineTexto(antes);
        j.campo->end(false);
        if (seleciona)
            j.campo->selecionaTudo();
        j.codigos.clear();
        j.tecla(tecla);
        QCOMPARE(Codigos(j.campo->texto()), Codigos(fica));
        QCOMPARE(j.codigos, filtro);
    }

    // An emoji in a box one character short of full, or full: nothing of it goes in, by key,
    // paste or input method, and no half of it either.
    void cheioSemEmoji_data()
    {
        QTest::addColumn<int>("livres");
        QTest::addColumn<QString>("modo");
        for (int livres : {0, 1})
            for (const char* modo : {"tecla", "colagem", "composicao"})
                QTest::newRow(qPrintable(QStringLiteral("%1 livre, %2").arg(livres).arg(QLatin1String(modo))))
                    << livres << modo;
    }
    void cheioSemEmoji()
    {
        QFETCH(int, livres);
        QFETCH(QString, modo);
        Janela j;
        j.campo->defineComprimentoMaximo(15);
        const QString antes(15 - livres, QLatin1Char('A'));
        j.campo->defineTexto(antes);
        j.campo->end(false);
        const QString emoji = QString::fromUtf8("\U0001F600");
        if (modo == QLatin1String("tecla")) {
            j.tecla(emoji);
        } else if (modo == QLatin1String("colagem")) {
            QApplication::clipboard()->setText(emoji + emoji);
            QTest::keyClick(j.campo, Qt::Key_V, Qt::ControlModifier);
        } else {
            j.compoe(emoji);
        }
        QCOMPARE(j.campo->texto(), antes);
        QVERIFY(SoOQueOArquivoLeva(j.campo->texto()));
    }

    // A letter, then its mark committed alone (as a dead key's input method may), is composed.
    void marcaCompostaPelaComposicao()
    {
        Janela j;
        j.compoe(QStringLiteral("Ex-tarifa"));
        j.compoe(QString::fromUtf8("\u0301"));
        j.compoe(QString::fromUtf8("rio\u2028x\U0001F600"));
        QCOMPARE(j.campo->texto(), QString::fromUtf8("Ex-tarifáriox"));
        j.compoe(QString::fromUtf8("q"));
        j.compoe(QString::fromUtf8("\u0301"));
        QCOMPARE(j.campo->texto(), QString::fromUtf8("Ex-tarifárioxq"));
        // A mark NFC makes of a character that is several is no mark of the letter.
        j.compoe(QString::fromUtf8("A\u0344"));
        j.compoe(QString::fromUtf8("\u0344"));
        QCOMPARE(j.campo->texto(), QString::fromUtf8("Ex-tarifárioxqA"));
    }

    // An input method's commit that replaces text before the caret (a reconversion, a
    // correction): refused whole, it changes nothing, what it was to replace included; taken in
    // part, it replaces as asked with what is taken; the room it needs counts what it replaces.
    // A rule's judge sees the text as the commit leaves it. Plain boxes and masked ones alike.
    void composicaoQueSubstitui_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("comprimento");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QStringList>("julgados");
        const QString texto = QStringLiteral("texto");
        const QString juiz = QStringLiteral("juiz");
        const QString data = QStringLiteral("data");
        const QString decimal = QStringLiteral("decimal");
        const QString cjk = QString::fromUtf8("日");
        QTest::newRow("CJK recusado") << texto << "abc" << 0 << cjk << -1 << 1 << "abc" << QStringList();
        QTest::newRow("apóstrofo recusado pelo filtro") << texto << "abc" << 0 << "'" << -1 << 1 << "abc" << QStringList();
        QTest::newRow("emoji recusado, dois antes") << texto << "abc" << 0 << QString::fromUtf8("\U0001F600") << -2 << 2
                                                    << "abc" << QStringList();
        QTest::newRow("aceito") << texto << "abc" << 0 << QString::fromUtf8("é") << -1 << 1 << QString::fromUtf8("abé")
                                << QStringList();
        QTest::newRow("aceito em parte") << texto << "abc" << 0 << QString::fromUtf8("x日y") << -1 << 1 << "abxy"
                                         << QStringList();
        QTest::newRow("cheio, a substituição dá o lugar") << texto << "abc" << 3 << "x" << -1 << 1 << "abx"
                                                          << QStringList();
        QTest::newRow("cheio, cortado ao lugar que ela dá") << texto << "abc" << 3 << "xy" << -1 << 1 << "abx"
                                                            << QStringList();
        QTest::newRow("juiz recusa") << juiz << "x[ab]y" << 6 << "no" << -3 << 2 << "x[ab]y" << QStringList{"no"};
        QTest::newRow("juiz aceita no lugar substituído") << juiz << "x[ab]y" << 6 << "12" << -3 << 2 << "x[12]y"
                                                          << QStringList{"12"};
        QTest::newRow("data, CJK recusado") << data << "12" << 0 << cjk << -1 << 1 << "12/  /    " << QStringList();
        QTest::newRow("decimal, CJK recusado") << decimal << "12,5" << 0 << cjk << -1 << 1 << "12,5" << QStringList();
    }
    void composicaoQueSubstitui()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, antes);
        QFETCH(int, maximo);
        QFETCH(QString, commit);
        QFETCH(int, inicio);
        QFETCH(int, comprimento);
        QFETCH(QString, fica);
        QFETCH(QStringList, julgados);
        QWidget w;
        plat::CampoTexto* campo = nullptr;
        if (tipo == QLatin1String("data") || tipo == QLatin1String("decimal")) {
            auto* m = new plat::CampoMascarado;
            if (tipo == QLatin1String("data"))
                m->defineMascara(QStringLiteral("##/##/####"));
            else
                m->defineFormato(QStringLiteral("#,##0.00"));
            campo = m;
        } else {
            campo = new plat::CampoTexto;
        }
        (new QVBoxLayout(&w))->addWidget(campo);
        QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& c) {
            if (c == '\'')
                c = 0;
        });
        QStringList vistos;
        if (tipo == QLatin1String("juiz"))
            campo->defineJuizColagem([&](const QString& t) -> std::optional<QString> {
                vistos << t;
                if (!t.contains(QLatin1Char('1')))
                    return std::nullopt;
                return t;
            });
        campo->defineComprimentoMaximo(maximo);
        w.show();
        QApplication::setActiveWindow(&w);
        campo->setFocus();
        campo->defineTexto(antes);
        // The caret after "ab]", after the first digit of the date, else at the end.
        const int caret = tipo == QLatin1String("juiz") ? 5 : tipo == QLatin1String("data") ? 1 : int(antes.size());
        campo->setCursorPosition(caret);
        const QString exibido = campo->displayText();
        int mudancas = 0;
        QObject::connect(campo, &plat::CampoTexto::Change, campo, [&] { ++mudancas; });

        QInputMethodEvent e;
        e.setCommitString(commit, inicio, comprimento);
        QApplication::sendEvent(campo, &e);
        QCOMPARE(campo->displayText(), fica);
        QCOMPARE(vistos, julgados);
        if (fica == exibido) {
            QCOMPARE(mudancas, 0);
            QCOMPARE(campo->cursorPosition(), caret);
        }
    }

    // A field rule's judge sees the paste as the field takes it; what it answers goes in whole at
    // the selection, or nothing changes. Ctrl+V, Shift+Insert and a commit of several characters
    // alike; a single committed character is a key.
    void juizDaColagem_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("visto");
        QTest::addColumn<QString>("fica");
        for (const char* modo : {"Ctrl+V", "Shift+Insert", "composicao"}) {
            const QString m = QLatin1String(modo);
            QTest::newRow(qPrintable(m + " aceito")) << m << "12" << "12" << "x[12]y";
            QTest::newRow(qPrintable(m + " trocado")) << m << "1.2" << "1.2" << "x[12]y";
            QTest::newRow(qPrintable(m + " recusado")) << m << "no" << "no" << "x[ab]y";
            QTest::newRow(qPrintable(m + " sem espaço")) << m << "123" << "123" << "x[ab]y";
            QTest::newRow(qPrintable(m + " limpo antes")) << m << QString::fromUtf8("1\u000b2\U0001F600") << "12"
                                                           << "x[12]y";
        }
    }
    void juizDaColagem()
    {
        QFETCH(QString, modo);
        QFETCH(QString, colado);
        QFETCH(QString, visto);
        QFETCH(QString, fica);
        Janela j;
        QStringList vistos;
        j.campo->defineJuizColagem([&](const QString& t) -> std::optional<QString> {
            vistos << t;
            QString r = t;
            r.remove(QLatin1Char('.'));
            if (!r.contains(QLatin1Char('1')))
                return std::nullopt;
            return r;
        });
        j.campo->defineComprimentoMaximo(6);
        j.campo->defineTexto(QStringLiteral("x[ab]y"));
        j.campo->setSelection(2, 2);
        if (modo == QLatin1String("composicao")) {
            j.compoe(colado);
        } else {
            QApplication::clipboard()->setText(colado);
            if (modo == QLatin1String("Ctrl+V"))
                QTest::keyClick(j.campo, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(j.campo, Qt::Key_Insert, Qt::ShiftModifier);
        }
        QCOMPARE(vistos, QStringList{visto});
        QCOMPARE(j.campo->texto(), fica);
        if (fica == QLatin1String("x[ab]y"))
            QCOMPARE(j.campo->selectedText(), QStringLiteral("ab")); // as a refused key leaves it
    }

    // Both paste keys pass the key filter as the paste's control code: a field whose rule
    // refuses it takes no paste by either.
    void teclasDeColarPassamPeloFiltro()
    {
        Janela j;
        QObject::connect(j.campo, &plat::CampoTexto::KeyPress, j.campo, [](int& c) {
            if (c == 22)
                c = 0;
        });
        QApplication::clipboard()->setText(QStringLiteral("colado"));
        QTest::keyClick(j.campo, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(j.campo, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(j.campo->texto(), QString());
        QCOMPARE(j.codigos, (QList<int>{22, 22}));
    }

    // The keypad's decimal key is told apart whatever the layout gives; the main keyboard's
    // point is not; a box without a rule of its own types what the layout gives; with NumLock
    // off the key is Delete.
    void teclaDecimalDoTeclado_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("teclado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QList<bool>>("filtro");
        QTest::newRow("teclado, ponto") << int(Qt::Key_Period) << "." << true << "12.3" << QList<bool>{true};
        QTest::newRow("teclado, vírgula") << int(Qt::Key_Comma) << "," << true << "12,3" << QList<bool>{true};
        QTest::newRow("principal, ponto") << int(Qt::Key_Period) << "." << false << "12.3" << QList<bool>{false};
        QTest::newRow("teclado sem NumLock") << int(Qt::Key_Delete) << "" << true << "12" << QList<bool>{};
    }
    void teclaDecimalDoTeclado()
    {
        QFETCH(int, tecla);
        QFETCH(QString, texto);
        QFETCH(bool, teclado);
        QFETCH(QString, fica);
        QFETCH(QList<bool>, filtro);
        Janela j;
        j.campo->defineTexto(QStringLiteral("123"));
        j.campo->setCursorPosition(2);
        j.codigos.clear();
        j.tecla(texto, Qt::Key(tecla), teclado ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(j.campo->texto(), fica);
        QCOMPARE(j.teclado, filtro);
        QVERIFY(!j.campo->teclaDecimalDoTeclado());
    }

    // Whether a field holds the value it was entered with, which decides whether a closing runs
    // its leave step. Each step of the script: "entra" (the focus comes from the other field),
    // "digita:x", "apaga" (Backspace), "programa:x" (the program sets the value), "sai" (Tab
    // to the other field), "recusa" (the next leave step refuses and gives the focus back),
    // "janela" (another window active, then this one again), "menu" (a popup opened and closed),
    // "exclui" (the whole text deleted as the context menu deletes it).
    void valorDeEntrada_data()
    {
        QTest::addColumn<bool>("mascarado");
        QTest::addColumn<QString>("roteiro");
        QTest::addColumn<bool>("esperado");
        for (bool m : {false, true}) {
            const char* tipo = m ? "mascarado" : "texto";
            const auto linha = [&](const char* nome, const char* roteiro, bool esperado) {
                QTest::addRow("%s, %s", tipo, nome) << m << QString::fromLatin1(roteiro) << esperado;
            };
            linha("nunca entrado", "programa:12", false);
            linha("entrado sem digitar", "programa:12;entra", true);
            linha("digitado", "programa:12;entra;digita:3", false);
            linha("digitado e desfeito", "programa:12;entra;digita:3;apaga", true);
            linha("posto pelo programa com o foco", "entra;digita:3;programa:45", true);
            linha("digitado, saída recusada", "programa:12;entra;digita:3;recusa;sai", false);
            linha("digitado, recusa, outra janela", "programa:12;entra;digita:3;recusa;sai;janela", false);
            linha("digitado, menu", "programa:12;entra;digita:3;menu", false);
            linha("digitado, outra janela", "programa:12;entra;digita:3;janela", false);
            linha("digitado, saída aceita, entrado de novo", "programa:12;entra;digita:3;sai;entra", true);
            linha("outra janela sem digitar", "programa:12;entra;janela", true);
            linha("apagado pelo menu de contexto", "programa:12;entra;exclui", false);
        }
    }
    void valorDeEntrada()
    {
        QFETCH(bool, mascarado);
        QFETCH(QString, roteiro);
        QFETCH(bool, esperado);
        QWidget w;
        auto* outro = new plat::CampoTexto;
        auto* mascara = new plat::CampoMascarado;
        mascara->defineMascara(QStringLiteral("##/##/####"));
        plat::CampoTexto* campo = mascarado ? mascara : new plat::CampoTexto;
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(outro);
        layout->addWidget(campo);
        if (!mascarado)
            layout->addWidget(mascara);
        bool recusa = false;
        QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [&] {
            if (std::exchange(recusa, false))
                plat::DevolveFoco(campo);
        });
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        outro->setFocus(Qt::OtherFocusReason);

        for (const QString& passo : roteiro.split(QLatin1Char(';'))) {
            const QString arg = passo.section(QLatin1Char(':'), 1);
            if (passo == QLatin1String("entra")) {
                outro->setFocus(Qt::TabFocusReason);
                campo->setFocus(Qt::TabFocusReason);
                // Typing goes on after what is there: a masked field's first blank position.
                const qsizetype vaga = campo->displayText().indexOf(QLatin1Char(' '));
                campo->setCursorPosition(int(vaga >= 0 ? vaga : campo->displayText().size()));
            } else if (passo.startsWith(QLatin1String("digita:"))) {
                QTest::keyClicks(campo, arg);
            } else if (passo == QLatin1String("apaga")) {
                QTest::keyClick(campo, Qt::Key_Backspace);
            } else if (passo.startsWith(QLatin1String("programa:"))) {
                campo->defineTexto(arg);
            } else if (passo == QLatin1String("exclui")) {
                // The context menu's Delete on the whole text.
                campo->selectAll();
                campo->del();
            } else if (passo == QLatin1String("recusa")) {
                recusa = true;
            } else if (passo == QLatin1String("sai")) {
                QTest::keyClick(campo, Qt::Key_Tab);
            } else if (passo == QLatin1String("janela")) {
                QWidget outra;
                outra.show();
                QApplication::setActiveWindow(&outra);
                QVERIFY(QTest::qWaitForWindowActive(&outra));
                QApplication::setActiveWindow(&w);
                QVERIFY(QTest::qWaitForWindowActive(&w));
            } else if (passo == QLatin1String("menu")) {
                QMenu menu;
                menu.addAction(QStringLiteral("Item"));
                menu.popup(campo->mapToGlobal(QPoint(0, 0)));
                QTRY_VERIFY(menu.isVisible());
                menu.close();
                QTRY_COMPARE(QApplication::focusWidget(), campo);
            }
        }
        QCOMPARE(campo->valorDeEntrada(), esperado);
    }
};

QTEST_MAIN(TesteCampoTexto)
#include "tst_campotexto.moc"
