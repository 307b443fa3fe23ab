// The entry buttons of both declaration windows pressed from the keyboard: Return and the
// keypad's Enter on a focused Incluir, Alterar, Excluir or Limpar do what Space does (the same
// messages, the same stored rows, the same entry afterwards), on every page and document kind;
// Return in an entry field presses none of them.
#include "AmbienteIndividual.h"
#include "ApoioTeste.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/PaginaPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using namespace vut;

namespace {

const QString ID_INDIVIDUAL = QStringLiteral("00007/09");
constexpr qint64 NFS = 40000;

using teste::NomeDoControle;

// One declaration window opened on a stored declaration, its message boxes recorded.
struct Janela {
    std::unique_ptr<teste::MensalAberta> mensal;
    std::unique_ptr<teste::AmbienteIndividual> individual;
    QWidget* janela = nullptr;

    explicit Janela(const QString& qual)
    {
        if (qual == QLatin1String("mensal")) {
            mensal = std::make_unique<teste::MensalAberta>(0, [](const QString&) {});
            janela = mensal->janela;
        } else {
            individual = std::make_unique<teste::AmbienteIndividual>();
            teste::AmbienteIndividual::gravaDeclaracaoComNota(ID_INDIVIDUAL, NFS);
            janela = individual->abre(ID_INDIVIDUAL);
        }
        if (!janela)
            qFatal("declaration window did not open");
    }
    teste::Mensagens& mensagens() { return mensal ? mensal->mensagens : individual->mensagens; }

    plat::BotaoComando* botao(const QString& nome) const
    {
        for (auto* b : janela->findChildren<plat::BotaoComando*>())
            if (NomeDoControle(b) == nome)
                return b;
        return nullptr;
    }
    QList<plat::BotaoOpcao*> tipos(const QString& botao) const
    {
        static const QRegularExpression acao(QStringLiteral("^cmd(Incluir|Alterar|Excluir|Limpar)"));
        const QString sufixo = QString(botao).remove(acao).section(QLatin1Char('('), 0, 0);
        QList<plat::BotaoOpcao*> r;
        for (const char* tipo : {"DI", "DSI", "NFA"}) {
            const QString nome = QStringLiteral("opt%1%2").arg(QLatin1String(tipo), sufixo);
            for (auto* o : janela->findChildren<plat::BotaoOpcao*>())
                if (o->objectName().compare(nome, Qt::CaseInsensitive) == 0)
                    r << o;
        }
        return r;
    }

    // The button brought to where a user can press it: its pages in front (as clicks on their
    // tabs choose them), the document kind chosen without its checks (they want a product and
    // destination the stored declaration lacks), its frame shown, the button enabled.
    void prepara(plat::BotaoComando* b, const QString& tipo)
    {
        QList<QPair<plat::Abas*, QWidget*>> paginas;
        for (QWidget* w = b; w && w != janela; w = w->parentWidget())
            if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
                if (auto* abas = qobject_cast<plat::Abas*>(pilha->parentWidget()))
                    paginas.prepend({abas, w});
        for (const auto& [abas, pagina] : paginas) {
            const int i = abas->indexOf(pagina);
            abas->setTabEnabled(i, true);
            if (abas->tab() != i)
                teste::ClicaAba(abas, i);
        }
        if (!tipo.isEmpty()) {
            const QList<plat::BotaoOpcao*> opcoes = tipos(b->objectName());
            QList<std::shared_ptr<QSignalBlocker>> bloqueios;
            for (auto* o : opcoes)
                bloqueios << std::make_shared<QSignalBlocker>(o);
            for (auto* o : opcoes)
                if (o->objectName().startsWith(QStringLiteral("opt") + tipo + QLatin1Char('_'), Qt::CaseInsensitive))
                    o->setValue(true);
        }
        for (QWidget* w = b; w && w != janela; w = w->parentWidget()) {
            if (w->isHidden())
                w->show();
            if (!w->isEnabled())
                w->setEnabled(true);
        }
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // What a press can change: the messages shown, every row of the declaration's tables, and
    // the window's controls (texts, choices, enabled buttons, grids, the focus).
    QStringList estado()
    {
        QStringList r = mensagens().textos();
        for (const QString& tabela : teste::Consulta(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"))) {
            if (teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabela)).value(0).toInt() > 500)
                continue; // reference tables no entry button writes
            r << tabela + QLatin1Char(':') +
                     teste::Consulta(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(tabela)).join(QLatin1Char(';'));
        }
        // By name: a control raised over its siblings moves in its parent's list of children.
        r << teste::EstadoDosControles(janela, true);
        QWidget* foco = QApplication::focusWidget();
        r << QStringLiteral("foco=") + (foco ? NomeDoControle(foco) : QString());
        return r;
    }
};

// The entry buttons of a window by name, and the document kinds of those that dispatch by kind.
QList<QPair<QString, QString>> Botoes(const QString& qual)
{
    Janela j(qual);
    static const QRegularExpression acao(QStringLiteral("^cmd(Incluir|Alterar|Excluir|Limpar)"));
    QList<QPair<QString, QString>> r;
    for (auto* b : j.janela->findChildren<plat::BotaoComando*>()) {
        if (!acao.match(b->objectName()).hasMatch())
            continue;
        const QList<plat::BotaoOpcao*> tipos = j.tipos(NomeDoControle(b));
        if (tipos.isEmpty())
            r << qMakePair(NomeDoControle(b), QString());
        for (auto* o : tipos)
            r << qMakePair(NomeDoControle(b), o->objectName().section(QLatin1Char('_'), 0, 0).mid(3));
    }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

class TesteTeclasBotoes : public QObject {
    Q_OBJECT
private slots:
    // Each entry button of both windows, on a window of its own: Space, Return and the keypad's
    // Enter pressed in turn on the focused button, each from the same prepared state, click it
    // once and leave the same messages, rows and controls behind. On Incluir's entry, Return
    // and Enter in the fields before the buttons press no button of the window.
    void teclasNosBotoes_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("tipo");
        for (const char* janela : {"mensal", "individual"})
            for (const auto& [botao, tipo] : Botoes(QString::fromLatin1(janela)))
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(QLatin1String(janela), botao, tipo).trimmed()))
                    << QString::fromLatin1(janela) << botao << tipo;
    }
    void teclasNosBotoes()
    {
        QFETCH(QString, janela);
        QFETCH(QString, botao);
        QFETCH(QString, tipo);
        Janela j(janela);
        plat::BotaoComando* b = j.botao(botao);
        QVERIFY(b);
        int cliques = 0;
        for (auto* c : j.janela->findChildren<plat::BotaoComando*>())
            connect(c, &QPushButton::clicked, c, [&] { ++cliques; });

        const auto pressiona = [&](Qt::Key tecla, Qt::KeyboardModifiers m) {
            j.prepara(b, tipo);
            b->setFocus(Qt::TabFocusReason);
            j.mensagens().limpa();
            cliques = 0;
            QTest::keyClick(b, tecla, m);
        };
        pressiona(Qt::Key_Space, Qt::NoModifier);
        QCOMPARE(cliques, 1);
        const QStringList espaco = j.estado();
        pressiona(Qt::Key_Return, Qt::NoModifier);
        QCOMPARE(cliques, 1);
        QCOMPARE(j.estado(), espaco);
        pressiona(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(cliques, 1);
        QCOMPARE(j.estado(), espaco);

        if (!botao.startsWith(QLatin1String("cmdIncluir")))
            return;
        // The entry's fields are the ones before its buttons in the tab order; each gets the
        // focus from the button, as Shift+Tab from the buttons brings it there.
        j.prepara(b, tipo);
        QList<QWidget*> campos;
        for (QWidget* w = b->previousInFocusChain(); w && w != b && campos.size() < 3; w = w->previousInFocusChain())
            if ((qobject_cast<plat::CampoTexto*>(w) || qobject_cast<plat::CampoMascarado*>(w)) && w->isVisible() &&
                w->isEnabled())
                campos << w;
        QVERIFY(!campos.isEmpty());
        cliques = 0;
        int tentados = 0;
        for (QWidget* campo : campos) {
            b->setFocus(Qt::TabFocusReason);
            campo->setFocus(Qt::BacktabFocusReason);
            if (QApplication::focusWidget() != campo)
                continue; // a field's leave check kept the focus elsewhere
            ++tentados;
            QTest::keyClick(campo, Qt::Key_Return);
            QTest::keyClick(campo, Qt::Key_Enter, Qt::KeypadModifier);
        }
        QVERIFY(tentados > 0);
        QCOMPARE(cliques, 0);
    }

    // A whole row's life from the keyboard on the monthly "100% Nacional" page: Incluir stores
    // the typed entry, Alterar stores a changed value, Excluir asks and deletes. Return and
    // Enter store and delete exactly the rows Space does, with the same messages.
    void returnGravaComoEspaco()
    {
        const auto percorre = [](Qt::Key tecla, Qt::KeyboardModifiers m) {
            teste::MensalAberta a(Pagina100Nacional::PAGINA, {});
            Pagina100Nacional* p = a.janela->pagina100Nacional;
            const auto pressiona = [&](plat::BotaoComando* b) {
                b->setFocus(Qt::TabFocusReason);
                QTest::keyClick(b, tecla, m);
            };
            const auto linhas = [] {
                return teste::Consulta(QStringLiteral(
                    "SELECT CD_INT_PRODUTO, CD_NCM_PRODUTO, NM_UNID_MED_PROD, QT_PROD_UNID_PROD, QT_PROD_UNID_EST, "
                    "VL_PROD_UNID_PROD FROM ITEM_VUT_MEN WHERE IND_MOD_INTERNACAO = '4' ORDER BY ID_ITEM_VUT"));
            };
            QStringList r;
            a.mensagens.limpa();
            teste::Digita(p->mskNumNCM100, QStringLiteral("12345678"));
            teste::Digita(p->txtCodProd100N, QStringLiteral("ABC"));
            teste::Digita(p->msk100N[2], QStringLiteral("7"));
            teste::Escolhe(p->cboUnidade100, QStringLiteral("KILOGRAMA"));
            teste::Digita(p->msk100N[0], QStringLiteral("8,5"));
            teste::Digita(p->msk100N[1], QStringLiteral("1234,5"));
            pressiona(p->cmdIncluir_tab100Nacional_Mensal);
            r << QStringLiteral("incluído:") << linhas() << a.mensagens.textos();
            teste::ClicaLinha(p->grdConsulta100NacionalMensal, 1);
            teste::Digita(p->msk100N[1], QStringLiteral("99"));
            a.mensagens.limpa();
            pressiona(p->cmdAlterar_tab100Nacional_Mensal);
            r << QStringLiteral("alterado:") << linhas() << a.mensagens.textos();
            teste::ClicaLinha(p->grdConsulta100NacionalMensal, 1);
            a.mensagens.limpa();
            a.mensagens.responde(plat::Resposta::Sim);
            pressiona(p->cmdExcluir_tab100Nacional_Mensal);
            r << QStringLiteral("excluído:") << linhas() << a.mensagens.textos();
            return r;
        };
        const QStringList espaco = percorre(Qt::Key_Space, Qt::NoModifier);
        // Space itself stored, changed and deleted the row, with no message but the question.
        QCOMPARE(espaco, (QStringList{"incluído:", "ABC|12345678|KILOGRAMA|7,00000|8,50000|1234,50", "alterado:",
                                      "ABC|12345678|KILOGRAMA|7,00000|8,50000|99,00", "excluído:",
                                      "Deseja realmente excluir?"}));
        QCOMPARE(percorre(Qt::Key_Return, Qt::NoModifier), espaco);
        QCOMPARE(percorre(Qt::Key_Enter, Qt::KeypadModifier), espaco);
    }

    // Limpar pressed by Space on the foreign-product page's documents: it ends disabled while it
    // holds the focus. The focus must not fall to the kind's grid, where the Shift of the
    // Shift+Tab that follows would load grid row 1 into the cleared entry while Alterar,
    // Excluir and Limpar stay disabled.
    void limparNaoDeixaFocoNaGrade_data()
    {
        QTest::addColumn<QString>("tipo");
        for (const char* tipo : {"DI", "DSI", "NFA"})
            QTest::newRow(tipo) << QString::fromLatin1(tipo);
    }
    void limparNaoDeixaFocoNaGrade()
    {
        QFETCH(QString, tipo);
        teste::MensalAberta m(PaginaPE::PAGINA, [&](const QString& id) {
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                              "CD_NCM_PRODUTO, NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_EST) "
                                              "VALUES (?, 'P2', 'Porca', '12345678', 'UNIDADE', '1', '4,00000')"),
                               {id}));
            teste::Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                          "QT_PROD_LOC_DEST) SELECT ID_ITEM_VUT, '1', '2,00000' FROM ITEM_VUT_MEN"));
            teste::Executa(QStringLiteral("INSERT INTO ITEM_%1_PE_MEN (ID_DEST_PRODUTO) "
                                          "SELECT ID_DEST_PRODUTO FROM DESTINO_ITEM_VUT_MEN")
                               .arg(tipo));
        });
        PaginaPE* p = m.janela->paginaPE;
        const QString sufixo = QStringLiteral("_tabProdutoEstrangeiro");
        auto* grade = m.janela->findChild<plat::Grade*>(QStringLiteral("grdConsulta") + tipo + sufixo);
        auto* opcao = m.janela->findChild<plat::BotaoOpcao*>(QStringLiteral("opt") + tipo + sufixo);
        auto* entrada = m.janela->findChild<QWidget*>(QStringLiteral("fra") + tipo + sufixo);
        QVERIFY(grade && opcao && entrada);
        teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(p->cboDocProdutoPE, QStringLiteral("P2"));
        teste::Escolhe(p->cboLocalDestinoProduto, teste::AMAZONIA);
        QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(5, opcao->height() / 2));
        QCOMPARE(grade->rows(), 2);
        const auto campos = [&] {
            QStringList r;
            for (auto* t : entrada->findChildren<plat::CampoTexto*>())
                r << t->texto();
            for (auto* c : entrada->findChildren<plat::CampoMascarado*>())
                r << c->texto();
            for (auto* c : entrada->findChildren<QAbstractButton*>())
                r << QString::number(int(c->isChecked()));
            return r;
        };
        const auto botoes = [&] {
            QString r;
            for (QWidget* b : std::initializer_list<QWidget*>{p->cmdAlterar_tabProdutoEstrangeiro,
                                                               p->cmdExcluir_tabProdutoEstrangeiro,
                                                               p->cmdLimpar_tabProdutoEstrangeiro})
                r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            return r;
        };

        // The row chosen, then back to Alterar by Shift+Tab and on to Limpar by Tab.
        teste::ClicaLinha(grade, 1);
        QCOMPARE(botoes(), QStringLiteral("111"));
        for (int i = 0; i < 60 && QApplication::focusWidget() != p->cmdAlterar_tabProdutoEstrangeiro; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), p->cmdAlterar_tabProdutoEstrangeiro);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p->cmdLimpar_tabProdutoEstrangeiro);
        m.mensagens.limpa();
        QTest::keyClick(p->cmdLimpar_tabProdutoEstrangeiro, Qt::Key_Space);
        const QStringList limpa = campos();
        QCOMPARE(botoes(), QStringLiteral("000"));
        QCOMPARE(m.mensagens.textos(), QStringList());

        // The disabled Limpar handed the focus to the first field of the kind's entry, its
        // number: not to a grid, nor to Incluir (Alterar and Excluir are disabled too), nor on
        // past the page's last control to the window's page tabs.
        QWidget* foco = QApplication::focusWidget();
        QVERIFY(foco);
        const QString numero = tipo == QLatin1String("DI")    ? QStringLiteral("mskNumDI_PE")
                               : tipo == QLatin1String("DSI") ? QStringLiteral("txtNumDSI_PE")
                                                              : QStringLiteral("mskPIsemPPBNFA(4)");
        QCOMPARE(NomeDoControle(foco), numero);

        // The keys that follow: Shift alone on the focus loads nothing; five Tabs and a
        // Shift+Tab never leave the cleared entry refilled with the buttons still disabled.
        QTest::keyClick(foco, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(campos(), limpa);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        if (botoes() == QLatin1String("000"))
            QCOMPARE(campos(), limpa);
        QCOMPARE(m.mensagens.textos(), QStringList());
    }
};

QTEST_MAIN(TesteTeclasBotoes)
#include "tst_teclasbotoes.moc"
