// The field-entry conventions on a small window built from the kit the way a declaration page
// is: an outer and an inner tab control, digit boxes whose leave check refuses zero, a free
// text box, a field with a completion check, a month field that moves the focus and a command
// button; the window may sit in an area of working windows, as the declaration windows do.
#include "ApoioTeste.h"
#include "core/frmVUTKOR.h"
#include "fieldrules/CampoTextoLivre.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoTexto.h"

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

namespace {

class JanelaTeste : public QWidget {
public:
    plat::Abas* tabDeclaracao = new plat::Abas(this);
    plat::Abas* tabInterna = new plat::Abas;
    plat::CampoTexto* txtMes = new plat::CampoTexto;
    plat::CampoTexto* txtAno = new plat::CampoTexto;
    plat::CampoTexto* txtNumero = new plat::CampoTexto;
    plat::CampoTexto* txtJustif = new plat::CampoTexto;
    plat::CampoTexto* txtBanco = new plat::CampoTexto;
    plat::CampoTexto* txtAgencia = new plat::CampoTexto;
    plat::BotaoComando* cmdIncluir = new plat::BotaoComando(QStringLiteral("Incluir"));
    int incluidos = 0;
    bool vAbrindo = false;

    JanelaTeste()
    {
        auto* geral = new QWidget;
        auto* l0 = new QVBoxLayout(geral);
        for (QWidget* w : {static_cast<QWidget*>(txtMes), static_cast<QWidget*>(txtAno),
                           static_cast<QWidget*>(txtNumero), static_cast<QWidget*>(txtJustif)})
            l0->addWidget(w);
        tabDeclaracao->addTab(geral, QStringLiteral("Dados Gerais"));

        auto* produto = new QWidget;
        auto* l1 = new QVBoxLayout(produto);
        l1->addWidget(tabInterna);
        tabInterna->addTab(new QWidget, QStringLiteral("Produto"));
        auto* doc = new QWidget;
        auto* l2 = new QVBoxLayout(doc);
        l2->addWidget(txtBanco);
        l2->addWidget(txtAgencia);
        l2->addWidget(cmdIncluir);
        connect(cmdIncluir, &QPushButton::clicked, this, [this] { ++incluidos; });
        tabInterna->addTab(doc, QStringLiteral("Documento de Origem"));
        tabDeclaracao->addTab(produto, QStringLiteral("Produto Estrangeiro"));
        (new QVBoxLayout(this))->addWidget(tabDeclaracao);

        campoDigitos(txtBanco, QStringLiteral("Banco inválido."));
        campoDigitos(txtAgencia, QStringLiteral("Agência inválida."));
        vut::CampoTextoLivre::Aplica(txtJustif);

        // Month: a full month moves on to the year, except while a declaration is loaded.
        connect(txtMes, &plat::CampoTexto::KeyPress, txtMes, [](int& c) { vut::FiltraDigitos(c); });
        connect(txtMes, &plat::CampoTexto::Change, txtMes, [this] {
            vut::DesfazAteInteiro(txtMes);
            if (!vAbrindo && txtMes->texto().trimmed().size() == 2)
                txtAno->setFocus();
        });
        // Left with one digit, the month is completed, which moves the focus on too.
        connect(txtMes, &plat::CampoTexto::LostFocus, txtMes, [this] {
            if (txtMes->texto().trimmed().size() == 1)
                txtMes->defineTexto(QLatin1Char('0') + txtMes->texto().trimmed());
        });

        // Completion check at the second digit, and the same check on leaving.
        connect(txtNumero, &plat::CampoTexto::Change, txtNumero, [this] {
            if (txtNumero->texto().size() == 2 && !numeroValido())
                vut::FalhaCampo(txtNumero, QStringLiteral("Número inválido."));
        });
        connect(txtNumero, &plat::CampoTexto::LostFocus, txtNumero, [this] {
            if (!numeroValido())
                vut::FalhaCampo(txtNumero, QStringLiteral("Número inválido."), {{tabDeclaracao, 0}});
        });
    }

    bool numeroValido() const { return txtNumero->texto().isEmpty() || txtNumero->texto() != QLatin1String("99"); }

    void campoDigitos(plat::CampoTexto* campo, const QString& mensagemZero)
    {
        campo->defineComprimentoMaximo(4);
        connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { vut::SelecionaTudo(campo); });
        connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& c) { vut::FiltraDigitos(c); });
        connect(campo, &plat::CampoTexto::Change, campo, [campo] { vut::DesfazAteInteiro(campo); });
        connect(campo, &plat::CampoTexto::LostFocus, campo, [this, campo, mensagemZero] {
            const QString t = campo->texto().trimmed();
            if (!t.isEmpty() && vut::EhNumeroInteiro(t) && t.toLongLong() == 0)
                vut::FalhaCampo(campo, mensagemZero, {{tabDeclaracao, 1}, {tabInterna, 1}});
        });
    }
};

// A message box that takes the focus as a real one does: its own window becomes active and a
// box of it gets the focus, and the declaration window is active again once it closes.
class CaixaQueTomaFoco {
public:
    explicit CaixaQueTomaFoco(QWidget* janela)
    {
        m_anterior = plat::DefineRespondedor([this, janela](const plat::PedidoMensagem& p) {
            m_pedidos << p;
            QDialog caixa;
            auto* botao = new plat::CampoTexto(&caixa);
            caixa.show();
            QApplication::setActiveWindow(&caixa);
            if (QTest::qWaitForWindowActive(&caixa))
                botao->setFocus();
            else
                m_problemas << QStringLiteral("the box of \"%1\" never became active").arg(p.texto);
            m_focoDentroDaCaixa = m_focoDentroDaCaixa || QApplication::focusWidget() == botao;
            caixa.close();
            QApplication::setActiveWindow(janela);
            if (!QTest::qWaitForWindowActive(janela))
                m_problemas << QStringLiteral("the window never became active again after \"%1\"").arg(p.texto);
            return plat::Resposta::OK;
        });
    }
    // A box that never took the activation, or a window that never got it back, fails the test
    // that used it: what it checked did not happen as a desktop does it.
    ~CaixaQueTomaFoco()
    {
        plat::DefineRespondedor(m_anterior);
        if (m_problemas.isEmpty())
            return;
        if (QTest::currentTestFailed())
            qWarning().noquote() << m_problemas.join(QLatin1String("; "));
        else
            QTest::qFail(qPrintable(m_problemas.join(QLatin1String("; "))), __FILE__, __LINE__);
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& p : m_pedidos)
            r << p.texto;
        return r;
    }
    bool focoFoiParaACaixa() const { return m_focoDentroDaCaixa; }

private:
    QList<plat::PedidoMensagem> m_pedidos;
    QStringList m_problemas;
    bool m_focoDentroDaCaixa = false;
    plat::Respondedor m_anterior;
};

} // namespace

class TesteConvencoes : public QObject {
    Q_OBJECT

    std::unique_ptr<JanelaTeste> j;
    std::unique_ptr<QMdiArea> area;

    void abre()
    {
        j = std::make_unique<JanelaTeste>();
        j->resize(500, 300); // every tab in sight, as a click can only reach a shown tab
        j->show();
        QApplication::setActiveWindow(j.get());
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
    }
    // The window as a working window inside an area of them, whose frame takes the focus on a
    // click and which keeps Ctrl+Tab for cycling its windows.
    void abreNaArea()
    {
        j = std::make_unique<JanelaTeste>();
        area = std::make_unique<QMdiArea>();
        area->resize(700, 500);
        area->addSubWindow(j.get())->resize(500, 300);
        j->show();
        area->show();
        QApplication::setActiveWindow(area.get());
        QVERIFY(QTest::qWaitForWindowActive(area.get()));
    }
    void abreConforme(bool naArea)
    {
        if (!naArea)
            return;
        j.reset();
        abreNaArea();
    }
    void clicaAba(plat::Abas* abas, int pagina)
    {
        QTabBar* barra = abas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
    }
    static void ondeEsta_data()
    {
        QTest::addColumn<bool>("naArea");
        QTest::newRow("janela") << false;
        QTest::newRow("área de janelas") << true;
    }
    void vaiParaBanco()
    {
        j->tabDeclaracao->setTab(1);
        j->tabInterna->setTab(1);
        j->txtBanco->setFocus();
        QCOMPARE(QApplication::focusWidget(), j->txtBanco);
    }

private slots:
    void init() { abre(); }
    void cleanup()
    {
        j.reset();
        area.reset();
    }

    void entradaSelecionaTudo()
    {
        vaiParaBanco();
        j->txtAgencia->defineTexto(QStringLiteral("1234"));
        QTest::keyClick(j->txtBanco, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), j->txtAgencia);
        QCOMPARE(j->txtAgencia->selectedText(), QStringLiteral("1234"));
        QCOMPARE(j->txtAgencia->selStart(), 0);
        QCOMPARE(j->txtAgencia->selLength(), 4);
        QTest::keyClick(j->txtAgencia, Qt::Key_7);
        QCOMPARE(j->txtAgencia->texto(), QStringLiteral("7"));
    }

    void teclasRecusadas()
    {
        vaiParaBanco();
        QTest::keyClicks(j->txtBanco, QStringLiteral("1a-2 ,3"));
        QCOMPARE(j->txtBanco->texto(), QStringLiteral("123"));
        QTest::keyClick(j->txtBanco, Qt::Key_Backspace);
        QCOMPARE(j->txtBanco->texto(), QStringLiteral("12"));

        j->tabDeclaracao->setTab(0);
        j->txtJustif->setFocus();
        QTest::keyClicks(j->txtJustif, QStringLiteral("d'agua \"x\""));
        QCOMPARE(j->txtJustif->texto(), QStringLiteral("dagua \"x\""));
    }

    void colarDesfazCaractereRuim_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("1a") << "1a" << "1";
        QTest::newRow("1a2") << "1a2" << "1";
        QTest::newRow("so letra") << "a" << "";
        QTest::newRow("numero") << "12" << "12";
    }
    void colarDesfazCaractereRuim()
    {
        QFETCH(QString, colado);
        QFETCH(QString, fica);
        teste::Mensagens m;
        vaiParaBanco();
        QApplication::clipboard()->setText(colado);
        j->txtBanco->colaLimitado(); // the context menu's paste
        QCOMPARE(j->txtBanco->texto(), fica);
        QCOMPARE(m.quantidade(), 0);
    }

    void campoPodeSerEsvaziado()
    {
        teste::Mensagens m;
        vaiParaBanco();
        j->txtBanco->defineTexto(QStringLiteral("123"));
        j->txtBanco->selecionaTudo();
        QTest::keyClick(j->txtBanco, Qt::Key_Backspace);
        QCOMPARE(j->txtBanco->texto(), QString());
        j->txtBanco->defineTexto(QStringLiteral("5"));
        j->txtBanco->end(false);
        QTest::keyClick(j->txtBanco, Qt::Key_Backspace);
        QCOMPARE(j->txtBanco->texto(), QString());
        // A blank field leaves without a message.
        QTest::keyClick(j->txtBanco, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), j->txtAgencia);
        QCOMPARE(m.quantidade(), 0);
    }

    void falhaAoSairTrazPaginasEFoco()
    {
        teste::Mensagens m;
        vaiParaBanco();
        QTest::keyClick(j->txtBanco, Qt::Key_0);
        // The user goes to another page: the field's check brings its pages and focus back.
        QTabBar* barra = j->tabDeclaracao->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Banco inválido.")});
        QCOMPARE(m.ultima().icone, plat::Icone::Critico);
        QCOMPARE(m.ultima().botoes, plat::Botoes::OK);
        QCOMPARE(m.ultima().titulo, vut::TITULO_SISTEMA);
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        QCOMPARE(j->tabInterna->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), j->txtBanco);
        QCOMPARE(j->txtBanco->texto(), QStringLiteral("0")); // the field keeps its text

        // Coming back runs the entry step: the text is selected again.
        QCOMPARE(j->txtBanco->selectedText(), QStringLiteral("0"));
    }

    void semSegundaMensagemDoCampoSeguinte()
    {
        teste::Mensagens m;
        vaiParaBanco();
        j->txtAgencia->defineTexto(QStringLiteral("0"));
        QTest::keyClick(j->txtBanco, Qt::Key_0);
        QTest::keyClick(j->txtBanco, Qt::Key_Tab);
        // Agência lost the focus to the returning field, but its check stays quiet.
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Banco inválido.")});
        QCOMPARE(QApplication::focusWidget(), j->txtBanco);

        // Fixed, the user moves on; Agência's own check runs when Agência is left.
        QTest::keyClick(j->txtBanco, Qt::Key_1);
        QTest::keyClick(j->txtBanco, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), j->txtAgencia);
        QCOMPARE(m.quantidade(), 1);
        QTest::keyClick(j->txtAgencia, Qt::Key_Backtab);
        QCOMPARE(m.textos().last(), QStringLiteral("Agência inválida."));
        QCOMPARE(QApplication::focusWidget(), j->txtAgencia);
    }

    void caixaQueTomaOFocoNaoRepeteAVerificacao()
    {
        CaixaQueTomaFoco caixa(j.get());
        vaiParaBanco();
        j->txtAgencia->defineTexto(QStringLiteral("0"));
        QTest::keyClick(j->txtBanco, Qt::Key_0);
        QTest::keyClick(j->txtBanco, Qt::Key_Tab);
        QVERIFY(caixa.focoFoiParaACaixa());
        QCOMPARE(caixa.textos(), QStringList{QStringLiteral("Banco inválido.")});
        QCOMPARE(QApplication::focusWidget(), j->txtBanco);
        QCOMPARE(j->tabInterna->tab(), 1);
    }

    void verificacaoAoCompletarNaoDisparaASaida()
    {
        CaixaQueTomaFoco caixa(j.get());
        j->txtNumero->setFocus();
        QTest::keyClicks(j->txtNumero, QStringLiteral("99"));
        // One message from the completion check; the box taking the focus is no leaving.
        QCOMPARE(caixa.textos(), QStringList{QStringLiteral("Número inválido.")});
        QCOMPARE(QApplication::focusWidget(), j->txtNumero);
        // Leaving the field later checks again.
        QTest::keyClick(j->txtNumero, Qt::Key_Tab);
        QCOMPARE(caixa.textos().size(), 2);
        QCOMPARE(QApplication::focusWidget(), j->txtNumero);
    }

    // A failing check on a click at another tab: one message, the page stays and the focus is
    // back; fixed, the next click changes the page at once.
    void cliqueNaAbaComFalhaFicaNaPagina_data() { ondeEsta_data(); }
    void cliqueNaAbaComFalhaFicaNaPagina()
    {
        QFETCH(bool, naArea);
        abreConforme(naArea);
        teste::Mensagens m;
        vaiParaBanco();
        QList<int> deixadas;
        connect(j->tabDeclaracao, &plat::Abas::Click, j.get(), [&](int anterior) { deixadas << anterior; });
        QTest::keyClick(j->txtBanco, Qt::Key_0);
        clicaAba(j->tabDeclaracao, 0);
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Banco inválido.")});
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        QCOMPARE(j->tabInterna->tab(), 1);
        QCOMPARE(deixadas, QList<int>());
        QCOMPARE(QApplication::focusWidget(), j->txtBanco);

        QTest::keyClick(j->txtBanco, Qt::Key_1);
        clicaAba(j->tabDeclaracao, 0);
        QCOMPARE(m.quantidade(), 1);
        QCOMPARE(j->tabDeclaracao->tab(), 0);
        QCOMPARE(deixadas, QList<int>{1});
    }

    // A page changed by code, of the outer or the inner tab control, while the field being left
    // refuses: one message, the page stays with its tab, the focus back on the field; once the
    // field is corrected the same change goes through. Also with a box that takes the focus.
    void trocaPorCodigoComFalha_data()
    {
        QTest::addColumn<bool>("interna");
        QTest::addColumn<bool>("caixaTomaFoco");
        QTest::newRow("externa") << false << false;
        QTest::newRow("interna") << true << false;
        QTest::newRow("externa, caixa que toma o foco") << false << true;
        QTest::newRow("interna, caixa que toma o foco") << true << true;
    }
    void trocaPorCodigoComFalha()
    {
        QFETCH(bool, interna);
        QFETCH(bool, caixaTomaFoco);
        std::optional<teste::Mensagens> m;
        std::optional<CaixaQueTomaFoco> caixa;
        if (caixaTomaFoco)
            caixa.emplace(j.get());
        else
            m.emplace();
        const auto textos = [&] { return caixa ? caixa->textos() : m->textos(); };
        vaiParaBanco();
        plat::Abas* abas = interna ? j->tabInterna : j->tabDeclaracao;
        QList<int> deixadas;
        connect(abas, &plat::Abas::Click, j.get(), [&](int anterior) { deixadas << anterior; });
        QTest::keyClick(j->txtBanco, Qt::Key_0);
        abas->setTab(0);
        QCOMPARE(textos(), QStringList{QStringLiteral("Banco inválido.")});
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        QCOMPARE(j->tabInterna->tab(), 1);
        QCOMPARE(abas->tabBar()->currentIndex(), 1);
        QVERIFY(j->txtBanco->isVisible());
        QCOMPARE(deixadas, QList<int>());
        QCOMPARE(QApplication::focusWidget(), j->txtBanco);

        QTest::keyClick(j->txtBanco, Qt::Key_1);
        abas->setTab(0);
        QCOMPARE(textos().size(), 1);
        QCOMPARE(abas->tab(), 0);
        QCOMPARE(deixadas, QList<int>{1});
    }

    // A check that passes and completes its field, sending the focus on (the month to the
    // year), lets the page change on the first click.
    void cliqueNaAbaComVerificacaoQuePassa_data() { ondeEsta_data(); }
    void cliqueNaAbaComVerificacaoQuePassa()
    {
        QFETCH(bool, naArea);
        abreConforme(naArea);
        teste::Mensagens m;
        j->txtMes->setFocus();
        QTest::keyClick(j->txtMes, Qt::Key_5);
        clicaAba(j->tabDeclaracao, 1);
        QCOMPARE(m.quantidade(), 0);
        QCOMPARE(j->txtMes->texto(), QStringLiteral("05"));
        QCOMPARE(j->tabDeclaracao->tab(), 1);
    }

    // Ctrl+Tab and Ctrl+Shift+Tab change the page of the innermost tab control from any field,
    // digit fields included, after the field's leave check.
    void ctrlTabTrocaDePagina_data() { ondeEsta_data(); }
    void ctrlTabTrocaDePagina()
    {
        QFETCH(bool, naArea);
        abreConforme(naArea);
        teste::Mensagens m;
        for (plat::CampoTexto* campo : {j->txtMes, j->txtJustif}) {
            j->tabDeclaracao->setTab(0);
            campo->setFocus();
            QTest::keyClick(campo, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(j->tabDeclaracao->tab(), 1);
            j->tabDeclaracao->setTab(0);
            campo->setFocus();
            QTest::keyClick(campo, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(j->tabDeclaracao->tab(), 1); // round the end: two pages
        }
        vaiParaBanco();
        QTest::keyClick(j->txtBanco, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(j->tabInterna->tab(), 0);
        QCOMPARE(j->tabDeclaracao->tab(), 1);
        QCOMPARE(m.quantidade(), 0);

        vaiParaBanco();
        QTest::keyClick(j->txtBanco, Qt::Key_0);
        QTest::keyClick(j->txtBanco, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Banco inválido.")});
        QCOMPARE(j->tabInterna->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), j->txtBanco);
    }

    // Shortcut keys reach their normal handling from a digit field: a menu's key, the line
    // edit's own Ctrl keys (select all, paste, whose non-digits are undone), the default button.
    void teclasDeAtalhoNoCampoDeDigitos()
    {
        int acionadas = 0;
        auto* acao = new QAction(j.get());
        acao->setShortcut(QKeySequence(Qt::ALT | Qt::Key_K));
        j->addAction(acao);
        connect(acao, &QAction::triggered, j.get(), [&] { ++acionadas; });
        vaiParaBanco();
        QTest::keyClicks(j->txtBanco, QStringLiteral("12"));
        QTest::keyClick(j->txtBanco, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(acionadas, 1);
        QTest::keyClick(j->txtBanco, Qt::Key_J, Qt::AltModifier); // no shortcut: types nothing
        QCOMPARE(j->txtBanco->texto(), QStringLiteral("12"));

        QTest::keyClick(j->txtBanco, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(j->txtBanco->selectedText(), QStringLiteral("12"));
        QApplication::clipboard()->setText(QStringLiteral("1a"));
        QTest::keyClick(j->txtBanco, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(j->txtBanco->texto(), QStringLiteral("1"));

        QDialog d;
        auto* campo = new plat::CampoTexto(&d);
        connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& c) { vut::FiltraDigitos(c); });
        auto* ok = new plat::BotaoComando(QStringLiteral("Ok"), &d);
        ok->setDefault(true);
        (new QVBoxLayout(&d))->addWidget(campo);
        d.layout()->addWidget(ok);
        int cliques = 0;
        connect(ok, &QPushButton::clicked, &d, [&] { ++cliques; });
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Return);
        QCOMPARE(cliques, 1);
    }

    // A click on a button while the field being left refuses its value runs no action: one
    // message, the value is not taken, the focus is back on the field.
    void botaoNaoAgeQuandoOCampoRecusa_data()
    {
        QTest::addColumn<bool>("naArea");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("incluidos");
        QTest::addColumn<int>("mensagens");
        QTest::newRow("zero, janela") << false << "0" << 0 << 1;
        QTest::newRow("zero, área de janelas") << true << "0" << 0 << 1;
        QTest::newRow("aceito") << false << "5" << 1 << 0;
    }
    void botaoNaoAgeQuandoOCampoRecusa()
    {
        QFETCH(bool, naArea);
        QFETCH(QString, valor);
        QFETCH(int, incluidos);
        QFETCH(int, mensagens);
        abreConforme(naArea);
        teste::Mensagens m;
        vaiParaBanco();
        QTest::keyClicks(j->txtBanco, valor);
        QTest::mouseClick(j->cmdIncluir, Qt::LeftButton);
        QCOMPARE(j->incluidos, incluidos);
        QCOMPARE(m.quantidade(), mensagens);
        QCOMPARE(QApplication::focusWidget(),
                 incluidos ? static_cast<QWidget*>(j->cmdIncluir) : static_cast<QWidget*>(j->txtBanco));
    }

    void cargaNaoMoveOFoco()
    {
        j->txtJustif->setFocus();
        j->vAbrindo = true;
        j->txtMes->defineTexto(QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), j->txtJustif);
        j->vAbrindo = false;
        j->txtMes->setFocus();
        j->txtMes->defineTexto(QString());
        QTest::keyClicks(j->txtMes, QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), j->txtAno);
    }
};

QTEST_MAIN(TesteConvencoes)
#include "tst_convencoes.moc"
