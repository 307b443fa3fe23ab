// The assistant's copy frame, from the main window's "Copiar Declaração": what it shows, the
// identifier the copy will receive, the kind of copy and its number, the confirmation and the
// way back to the list, by mouse and by keyboard.
#include "AssistenteTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "database/AcessoDados.h"
#include "database/Numerador.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace vut;
using namespace teste;

namespace {

const QString COMANDO_COPIAR = QStringLiteral("mnuDeclaracaoCopiarDeclaracao");
const QString EM_ANDAMENTO = QStringLiteral("Cópia em andamento ... AGUARDE");

// Listed newest first: 00003/26 (monthly, row 0), 00002/26 (individual, row 1), 00001/26 (monthly, row 2).
void insereTres()
{
    Declaracao primeira = mensal(QStringLiteral("00001/26"), QStringLiteral("2026-01-05"));
    primeira.cnpj = QStringLiteral("04555666000199");
    insere(primeira);
    Declaracao individual;
    individual.id = QStringLiteral("00002/26");
    individual.tipo = QStringLiteral("1");
    individual.criacao = QStringLiteral("2026-02-10");
    insere(individual);
    insere(mensal(QStringLiteral("00003/26"), QStringLiteral("2026-03-15")));
}

frmAssistenteVUT* abreCopia(Ambiente& amb)
{
    return amb.abre(COMANDO_COPIAR.toLatin1().constData());
}

// The list's OK on a row, by mouse; the copy frame takes the list's place.
void copiaLinha(frmAssistenteVUT* a, int l)
{
    clicaLinha(a, l);
    QTest::mouseClick(a->cmdOk, Qt::LeftButton);
}

QColor fundo(const QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

QColor corSistema(QPalette::ColorRole papel)
{
    return QApplication::palette().color(QPalette::Active, papel);
}

// The three declarations listed in the copy mode, the copy frame opened on a row. The numerator
// stands at 3 in the clock's year, so that a copy made here is 00004/26.
struct QuadroAberto {
    Ambiente amb;
    RelogioFixo relogio{QDateTime(QDate(2026, 4, 1), QTime(10, 0))};
    frmAssistenteVUT* a = nullptr;

    explicit QuadroAberto(int linha)
    {
        insereTres();
        Insere("ARQUIVO_NUMERADOR", {{"NUM_ULTIMA_VUT", 3}, {"ANO", 26}});
        a = abreCopia(amb);
        if (a)
            copiaLinha(a, linha);
    }
};

// The state the frame shows while the user chooses.
void verificaQuadroAberto(frmAssistenteVUT* a)
{
    QVERIFY(a->fraAssistenteVUT->isHidden());
    QVERIFY(!a->fraAssistenteVUT->isEnabled());
    QVERIFY(a->FraAssistenteVUT_Copia->isVisible());
    QVERIFY(a->FraAssistenteVUT_Copia->isEnabled());
    QVERIFY(!a->OptNormal->value());
    QVERIFY(!a->OptRetificacao->value());
    QCOMPARE(a->mskNumVUT->texto(), QString());
    QCOMPARE(a->mskNumVUT->mascara(), QStringLiteral("##/#######-#"));
    QVERIFY(!a->mskNumVUT->isEnabled());
    QCOMPARE(fundo(a->mskNumVUT), corSistema(QPalette::Button));
    QVERIFY(a->ProgBarCopia->isHidden());
    QCOMPARE(a->ProgBarCopia->value(), 0);
    QVERIFY(a->lblCopiaAnd->isHidden());
    QCOMPARE(a->botaoPadrao(), a->cmdOKCopia);
    QCOMPARE(a->botaoCancela(), a->cmdCancelaCopia);
    QVERIFY(a->cmdOKCopia->isDefault());
    QVERIFY(!a->cmdOk->isDefault());
}

// The state the list shows again after the frame, whichever way it was left.
void verificaListaDeVolta(frmAssistenteVUT* a)
{
    QVERIFY(a->fraAssistenteVUT->isVisible());
    QVERIFY(a->fraAssistenteVUT->isEnabled());
    QVERIFY(a->FraAssistenteVUT_Copia->isHidden());
    QVERIFY(!a->FraAssistenteVUT_Copia->isEnabled());
    QCOMPARE(a->mskNumVUT->texto(), QString());
    QCOMPARE(a->mskNumVUT->mascara(), QStringLiteral("##/#######-#"));
    QVERIFY(!a->mskNumVUT->isEnabled());
    QCOMPARE(fundo(a->mskNumVUT), corSistema(QPalette::Button));
    QCOMPARE(a->botaoPadrao(), a->cmdOk);
    QCOMPARE(a->botaoCancela(), a->cmdCancela);
    QVERIFY(a->cmdOk->isDefault());
    QVERIFY(!a->cmdOKCopia->isDefault());
}

// Records the copies started (the kind the frame shows), with the pointer each one found at its
// first step.
struct CopiasObservadas {
    QStringList tipos;
    QList<Qt::CursorShape> ponteiros;
    std::function<void()> durante; // what the test makes happen there

    void observa(frmAssistenteVUT* a)
    {
        QObject::connect(a->ProgBarCopia, &QProgressBar::valueChanged, a, [this, a](int valor) {
            if (valor != 20)
                return;
            tipos << a->txtTipo->texto();
            const QCursor* c = QApplication::overrideCursor();
            ponteiros << (c ? c->shape() : Qt::ArrowCursor);
            if (durante)
                durante();
        });
    }
};

// A box as "text|icon|buttons|title|default button".
QString descreve(const plat::PedidoMensagem& p)
{
    const QString botoes = p.botoes == plat::Botoes::OK       ? QStringLiteral("ok")
                           : p.botoes == plat::Botoes::SimNao ? QStringLiteral("sim-nao")
                                                              : QStringLiteral("outros");
    return QStringList{p.texto, TextoIcone(p.icone), botoes, p.titulo, QString::number(p.botaoPadrao)}.join(u'|');
}


void digitaNumero(frmAssistenteVUT* a, const QString& digitos)
{
    QTest::mouseClick(a->mskNumVUT, Qt::LeftButton);
    QTest::keyClicks(a->mskNumVUT, digitos);
}

} // namespace

class TesteQuadroCopia : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(!QApplication::overrideCursor()); }

    // The current row's texts, trimmed, for a monthly and an individual declaration; the frame's
    // captions, each beside its field; the texts only shown.
    void abreQuadro_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("mensal") << 2
                                << QStringList{"00001/26", "04.555.666/0001-99", "05/01/2026", "Mensal"};
        QTest::newRow("individual") << 1
                                    << QStringList{"00002/26", "11.222.333/0001-81", "10/02/2026", "Individual"};
    }
    void abreQuadro()
    {
        QFETCH(int, linha);
        QFETCH(QStringList, textos);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(QDate(2026, 4, 1), QTime(10, 0)));
        insereTres();
        frmAssistenteVUT* a = abreCopia(amb);
        QVERIFY(a);
        QCOMPARE(a->windowTitle(), QStringLiteral("Copiar VUT"));
        QVERIFY(a->FraAssistenteVUT_Copia->isHidden());
        const QSize tamanhoLista = a->fraAssistenteVUT->size();
        copiaLinha(a, linha);

        verificaQuadroAberto(a);
        const QList<plat::CampoTexto*> exibidos{a->txtIdentificador, a->txtInternador, a->txtData, a->txtTipo};
        QStringList lidos;
        for (plat::CampoTexto* c : exibidos)
            lidos << c->texto();
        QCOMPARE(lidos, textos);
        // No numerator row, and 00001/26 to 00003/26 are stored: the next free one.
        QCOMPARE(a->txtIdentificadorNovaVUT->texto(), QStringLiteral("00004/26"));
        for (plat::CampoTexto* c : exibidos + QList<plat::CampoTexto*>{a->txtIdentificadorNovaVUT})
            QVERIFY2(c->isReadOnly(), qPrintable(c->objectName()));
        QCOMPARE(a->FraAssistenteVUT_Copia->geometry(), a->fraAssistenteVUT->geometry());
        QCOMPARE(a->FraAssistenteVUT_Copia->size(), tamanhoLista);

        QMap<QString, QString> legendas;
        for (QLabel* l : a->FraAssistenteVUT_Copia->findChildren<QLabel*>())
            legendas.insert(l->text(), l->buddy() ? l->buddy()->objectName() : l->objectName());
        const QMap<QString, QString> esperadas{{"Identificaçao :", "txtIdentificador"},
                                               {"Internador :", "txtInternador"},
                                               {"Data :", "txtData"},
                                               {"Tipo :", "txtTipo"},
                                               {"Identificação :", "txtIdentificadorNovaVUT"},
                                               {"Número VUT :", "mskNumVUT"},
                                               {EM_ANDAMENTO, "lblCopiaAnd"}};
        QCOMPARE(legendas, esperadas);
        QStringList quadros;
        for (QGroupBox* g : a->FraAssistenteVUT_Copia->findChildren<QGroupBox*>())
            quadros << g->title();
        quadros.sort();
        QCOMPARE(quadros, QStringList({"Dados VUT", "Nova VUT", "Transformar a cópia em"}));
        QCOMPARE(qobject_cast<QGroupBox*>(a->txtIdentificador->parentWidget())->title(), QStringLiteral("Dados VUT"));
        QCOMPARE(qobject_cast<QGroupBox*>(a->mskNumVUT->parentWidget())->title(), QStringLiteral("Nova VUT"));
        QCOMPARE(qobject_cast<QGroupBox*>(a->OptNormal->parentWidget())->title(), QStringLiteral("Transformar a cópia em"));
        QCOMPARE(a->OptNormal->text(), QStringLiteral("Original"));
        QCOMPARE(a->OptRetificacao->text(), QStringLiteral("Retificadora"));
        QCOMPARE(a->cmdOKCopia->text(), QStringLiteral("Ok"));
        QCOMPARE(a->cmdCancelaCopia->text(), QStringLiteral("Cancela"));

        // Every caption and text reads whole at the window's normal size.
        for (QLabel* l : a->FraAssistenteVUT_Copia->findChildren<QLabel*>())
            if (l->isVisibleTo(a))
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        for (plat::CampoTexto* c : exibidos + QList<plat::CampoTexto*>{a->txtIdentificadorNovaVUT})
            QVERIFY2(c->width() >= c->fontMetrics().horizontalAdvance(c->text()) + 4, qPrintable(c->objectName()));
        for (QAbstractButton* b : QList<QAbstractButton*>{a->OptNormal, a->OptRetificacao, a->cmdOKCopia, a->cmdCancelaCopia})
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        teste::Captura(a->subJanela(), QStringLiteral("tst_quadrocopia_%1").arg(linha));
        QCOMPARE(amb.mensagens.quantidade(), 0);
    }

    // The identifier shown, by the numerator's row and the clock's year; the frame only reads it,
    // and a declaration saved for the first time right after would receive the same one.
    void identificadorNovo_data()
    {
        QTest::addColumn<QVariant>("numero"); // invalid: no row
        QTest::addColumn<QVariant>("ano");
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("linha do ano") << QVariant(56) << QVariant(26) << QDate(2026, 4, 1) << "00057/26";
        // The listed declaration holds 00001/26: a count that starts again passes over it.
        QTest::newRow("linha do ano anterior") << QVariant(56) << QVariant(25) << QDate(2026, 4, 1) << "00002/26";
        QTest::newRow("sem linha") << QVariant() << QVariant() << QDate(2026, 4, 1) << "00002/26";
        QTest::newRow("ano vazio") << QVariant(56) << QVariant(QString()) << QDate(2026, 4, 1) << "00002/26";
        QTest::newRow("ano nulo em 2000") << QVariant(56) << QVariant() << QDate(2000, 4, 1) << "00001/00";
        QTest::newRow("ano 9 como 09") << QVariant(41) << QVariant(9) << QDate(2009, 12, 31) << "00042/09";
        QTest::newRow("acima de 99999") << QVariant(99999) << QVariant(26) << QDate(2026, 4, 1) << "100000/26";
    }
    void identificadorNovo()
    {
        QFETCH(QVariant, numero);
        QFETCH(QVariant, ano);
        QFETCH(QDate, hoje);
        QFETCH(QString, esperado);
        Ambiente amb;
        RelogioFixo relogio(QDateTime(hoje, QTime(12, 0)));
        insere(mensal(QStringLiteral("00001/26")));
        if (numero.isValid())
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO ARQUIVO_NUMERADOR (NUM_ULTIMA_VUT, ANO) VALUES (?, ?)"),
                               {numero, ano}));
        const QStringList antes = Consulta(QStringLiteral("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR"));
        frmAssistenteVUT* a = abreCopia(amb);
        QVERIFY(a);
        copiaLinha(a, 0);

        QCOMPARE(a->txtIdentificadorNovaVUT->texto(), esperado);
        QCOMPARE(Consulta(QStringLiteral("SELECT NUM_ULTIMA_VUT, ANO FROM ARQUIVO_NUMERADOR")), antes);
        QCOMPARE(NumeraPrimeiraGravacao(cn), esperado);
    }

    // What typing the number shows and what leaving the field keeps.
    void numeroVUT_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem"); // empty: none
        QTest::addColumn<QString>("aoSair");   // the digits left after leaving
        QTest::newRow("dez zeros") << "0000000000" << "Número da VUT não pode ser zerado." << "";
        QTest::newRow("digito errado") << "2600000129" << "Dígito verificador inválido." << "";
        QTest::newRow("digito certo") << "2600000128" << "" << "2600000128";
        QTest::newRow("incompleto, digito errado") << "12345" << "" << "";
        // Its last digit checks over five digits, but it is no declaration number.
        QTest::newRow("incompleto, digito certo") << "12346" << "" << "";
        // Eight zeros pass the check digit: the zero test empties them.
        QTest::newRow("oito zeros") << "00000000" << "" << "";
    }
    void numeroVUT()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, aoSair);
        QuadroAberto f(0);
        Ambiente& amb = f.amb;
        frmAssistenteVUT* a = f.a;
        QVERIFY(a);
        escolhe(a->OptRetificacao);
        QVERIFY(a->OptRetificacao->value());
        digitaNumero(a, digitado);

        QCOMPARE(amb.mensagens.textos(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        if (!mensagem.isEmpty())
            QCOMPARE(descreve(amb.mensagens.ultima()), mensagem + QStringLiteral("|critico|ok|VUT - Vutaneira|1"));
        // The message leaves the number as typed and the focus in the field.
        QCOMPARE(a->mskNumVUT->digitos(), digitado);
        QCOMPARE(QApplication::focusWidget(), a->mskNumVUT);

        QTest::keyClick(a->mskNumVUT, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != a->mskNumVUT);
        QCOMPARE(a->mskNumVUT->digitos(), aoSair);
        QCOMPARE(amb.mensagens.quantidade(), mensagem.isEmpty() ? 0 : 1);
    }

    // A number of eight or nine digits whose last digit checks is never a copy's number: Enter
    // in the field (OK pressed without leaving it) refuses it and copies nothing; leaving the
    // field, for OK or for "Original", empties it, and the copy is made without a number. A whole
    // number and an empty one are taken as they are; a whole one left in the field by "Original"
    // is no copy's number. Monthly and individual sources alike.
    void numeroIncompleto_data()
    {
        QTest::addColumn<int>("linha"); // 0 monthly, 1 individual
        QTest::addColumn<bool>("original");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("enter"); // Enter in the focused field, else a click on OK
        QTest::addColumn<QString>("nrVut"); // the copy's NR_VUT; "-" for no copy
        const QString nove = QStringLiteral("091234566"); // each one's last digit checks
        const QString oito = QStringLiteral("09123457");
        for (int linha : {0, 1}) {
            const char* fonte = linha == 0 ? "mensal" : "individual";
            QTest::addRow("%s, nove digitos, enter", fonte) << linha << false << nove << true << "-";
            QTest::addRow("%s, oito digitos, enter", fonte) << linha << false << oito << true << "-";
            QTest::addRow("%s, nove digitos, clique", fonte) << linha << false << nove << false << "";
            QTest::addRow("%s, oito digitos, original", fonte) << linha << true << oito << false << "";
            QTest::addRow("%s, dez digitos, enter", fonte) << linha << false << "2600000128" << true << "2600000128";
            QTest::addRow("%s, dez digitos, original", fonte) << linha << true << "2600000128" << false << "";
            QTest::addRow("%s, vazio, clique", fonte) << linha << false << "" << false << "";
        }
    }
    void numeroIncompleto()
    {
        QFETCH(int, linha);
        QFETCH(bool, original);
        QFETCH(QString, numero);
        QFETCH(bool, enter);
        QFETCH(QString, nrVut);
        // The short numbers pass the check digit: only their length can refuse them.
        QVERIFY(numero.isEmpty() || ValidaDigitoVerificador(numero, QStringLiteral("VUT")));
        QuadroAberto f(linha);
        Ambiente& amb = f.amb;
        frmAssistenteVUT* a = f.a;
        QVERIFY(a);
        escolhe(a->OptRetificacao);
        if (!numero.isEmpty())
            digitaNumero(a, numero);
        if (original)
            escolhe(a->OptNormal);
        QCOMPARE(amb.mensagens.quantidade(), 0);
        amb.mensagens.responde(plat::Resposta::Sim);
        if (enter) {
            QCOMPARE(QApplication::focusWidget(), a->mskNumVUT);
            QTest::keyClick(a->mskNumVUT, Qt::Key_Return);
        } else {
            QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);
        }

        if (nrVut == QLatin1String("-")) {
            QCOMPARE(amb.mensagens.textos(), QStringList{"Número deve ter 10 dígitos."});
            QCOMPARE(descreve(amb.mensagens.ultima()),
                     QStringLiteral("Número deve ter 10 dígitos.|critico|ok|VUT - Vutaneira|1"));
            // The frame stays with the number as typed, to be mended.
            QVERIFY(a->FraAssistenteVUT_Copia->isVisible());
            QVERIFY(a->OptRetificacao->value());
            QCOMPARE(a->mskNumVUT->digitos(), numero);
            QCOMPARE(QApplication::focusWidget(), a->mskNumVUT);
            QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringLiteral("3"));
        } else {
            const QString sucesso = linha == 0 ? QStringLiteral("VUT Mensal copiada com sucesso!")
                                               : QStringLiteral("VUT Individual copiada com sucesso!");
            QCOMPARE(amb.mensagens.textos(), (QStringList{"Deseja realmente copiar essa VUT ?", sucesso}));
            QCOMPARE(umValor(QStringLiteral("SELECT NR_VUT FROM VUT WHERE ID_VUT_MICRO = '00004/26'")), nrVut);
        }
        QCOMPARE(umValor(QStringLiteral("SELECT COUNT(*) FROM VUT WHERE length(NR_VUT) NOT IN (0, 10)")),
                 QStringLiteral("0"));
    }

    // "Retificadora" switches the number on; "Original" switches it off and keeps what it holds.
    void opcoes()
    {
        QuadroAberto f(0);
        Ambiente& amb = f.amb;
        frmAssistenteVUT* a = f.a;
        QVERIFY(a);
        escolhe(a->OptRetificacao);
        QVERIFY(a->mskNumVUT->isEnabled());
        QCOMPARE(fundo(a->mskNumVUT), corSistema(QPalette::Base));
        digitaNumero(a, QStringLiteral("2600000128"));
        escolhe(a->OptNormal);
        QVERIFY(a->OptNormal->value());
        QVERIFY(!a->OptRetificacao->value());
        QVERIFY(!a->mskNumVUT->isEnabled());
        QCOMPARE(fundo(a->mskNumVUT), corSistema(QPalette::Button));
        QCOMPARE(a->mskNumVUT->texto(), QStringLiteral("26/0000012-8"));
        escolhe(a->OptRetificacao);
        QVERIFY(a->mskNumVUT->isEnabled());
        QCOMPARE(a->mskNumVUT->digitos(), QStringLiteral("2600000128"));
        QCOMPARE(amb.mensagens.quantidade(), 0);
    }

    // OK without a kind of copy: one message, and the frame stays as it was.
    void okSemOpcao()
    {
        QuadroAberto f(1);
        Ambiente& amb = f.amb;
        frmAssistenteVUT* a = f.a;
        QVERIFY(a);
        CopiasObservadas copias;
        copias.observa(a);
        QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);

        QCOMPARE(amb.mensagens.quantidade(), 1);
        QCOMPARE(descreve(amb.mensagens.ultima()), QStringLiteral("Escolha qual a opção de cópia.|critico|ok|Copiar VUT|1"));
        verificaQuadroAberto(a);
        QCOMPARE(a->txtIdentificador->texto(), QStringLiteral("00002/26"));
        QVERIFY(copias.tipos.isEmpty());
    }

    // The confirmation; Yes starts the copy of the row's kind once, under the hourglass; after
    // either answer the list comes back ascending, read again through the shared connection of
    // the moment, with the progress and the number reset.
    void confirmacao_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("copia"); // the kind of copy expected, empty for none
        QTest::newRow("nao") << 0 << "OptNormal" << false << "";
        QTest::newRow("sim, individual original") << 1 << "OptNormal" << true << "Individual";
        QTest::newRow("sim, individual retificadora") << 1 << "OptRetificacao" << true << "Individual";
    }
    void confirmacao()
    {
        QFETCH(int, linha);
        QFETCH(QString, opcao);
        QFETCH(bool, sim);
        QFETCH(QString, copia);
        QuadroAberto f(linha);
        Ambiente& amb = f.amb;
        frmAssistenteVUT* a = f.a;
        QVERIFY(a);
        CopiasObservadas copias;
        copias.observa(a);
        escolhe(a->FraAssistenteVUT_Copia->findChild<plat::BotaoOpcao*>(opcao));
        if (opcao == QLatin1String("OptRetificacao"))
            digitaNumero(a, QStringLiteral("2600000128"));
        // Written meanwhile: only a list read again shows it.
        insere(mensal(QStringLiteral("00000/26")));
        amb.mensagens.responde(sim ? plat::Resposta::Sim : plat::Resposta::Nao);
        QTest::mouseClick(a->cmdOKCopia, Qt::LeftButton);

        QCOMPARE(amb.mensagens.quantidade(), sim ? 2 : 1);
        QCOMPARE(descreve(amb.mensagens.lista().first()),
                 QStringLiteral("Deseja realmente copiar essa VUT ?|pergunta|sim-nao|Copiar VUT|1"));
        if (sim)
            QCOMPARE(descreve(amb.mensagens.ultima()),
                     QStringLiteral("VUT Individual copiada com sucesso!|informacao|ok|VUT - Vutaneira|1"));
        QCOMPARE(copias.tipos, copia.isEmpty() ? QStringList{} : QStringList{copia});
        QCOMPARE(copias.ponteiros, copia.isEmpty() ? QList<Qt::CursorShape>{} : QList<Qt::CursorShape>{Qt::WaitCursor});
        QVERIFY(!QApplication::overrideCursor());

        verificaListaDeVolta(a);
        QCOMPARE(a->ProgBarCopia->value(), 0);
        QCOMPARE(a->lblCopiaAnd->text(), EM_ANDAMENTO);
        QCOMPARE(coluna(a, 0), sim ? QStringLiteral("00000/26,00001/26,00002/26,00003/26,00004/26")
                                   : QStringLiteral("00000/26,00001/26,00002/26,00003/26"));
        QCOMPARE(linhaAtual(a), 0);
        QVERIFY(a->cmdOk->isEnabled());
        QVERIFY(grade(a)->isEnabled());
        QCOMPARE(vFormularioAtual, int(frmCodAssistenteVUT));

        // The next opening starts afresh, on the new first row.
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);
        verificaQuadroAberto(a);
        QCOMPARE(a->txtIdentificador->texto(), QStringLiteral("00000/26"));
    }

    // A copy stopped by the program's end still gets the default pointer back.
    void copiaInterrompida()
    {
        QuadroAberto f(1);
        Ambiente& amb = f.amb;
        frmAssistenteVUT* a = f.a;
        QVERIFY(a);
        CopiasObservadas copias;
        copias.observa(a);
        copias.durante = [] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            plat::EncerraPrograma(1);
        };
        escolhe(a->OptNormal);
        amb.mensagens.responde(plat::Resposta::Sim);
        // Called directly: the end is an exception here, which must not cross the event loop.
        QVERIFY_THROWS_EXCEPTION(plat::ProgramaEncerrado, a->cmdOKCopia_Click());
        QCOMPARE(copias.tipos, QStringList{"Individual"});
        QVERIFY(!QApplication::overrideCursor());
    }

    // Cancela: back to the list as it was, in its order and on its row, nothing read again; the
    // next opening shows no number and no kind chosen.
    void cancela()
    {
        Ambiente amb;
        insereTres();
        frmAssistenteVUT* a = abreCopia(amb);
        QVERIFY(a);
        CopiasObservadas copias;
        copias.observa(a);
        clicaCabecalho(a, 1); // by the stored CNPJ: 00001/26 first
        const QString ordem = coluna(a, 0);
        QCOMPARE(ordem, QStringLiteral("00001/26,00002/26,00003/26"));
        copiaLinha(a, 2);
        QCOMPARE(a->txtIdentificador->texto(), QStringLiteral("00003/26"));
        escolhe(a->OptRetificacao);
        digitaNumero(a, QStringLiteral("2600000128"));
        insere(mensal(QStringLiteral("00009/26")));
        QTest::mouseClick(a->cmdCancelaCopia, Qt::LeftButton);

        verificaListaDeVolta(a);
        QCOMPARE(coluna(a, 0), ordem);
        QCOMPARE(linhaAtual(a), 2);
        QCOMPARE(amb.mensagens.quantidade(), 0);
        QVERIFY(copias.tipos.isEmpty());

        QTest::mouseClick(a->cmdOk, Qt::LeftButton);
        verificaQuadroAberto(a);
        QCOMPARE(a->txtIdentificador->texto(), QStringLiteral("00003/26"));
    }

    // Enter and Esc press the buttons of the frame that shows; Enter on a focused button presses
    // that one.
    void teclas_data()
    {
        QTest::addColumn<QString>("passos");
        QTest::addColumn<QString>("quadro"); // the frame showing at the end: lista, copia, fechada
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("enter na lista") << "enter" << "copia" << QStringList{};
        QTest::newRow("esc na lista") << "esc" << "fechada" << QStringList{};
        QTest::newRow("enter no quadro sem opcao") << "enter enter" << "copia"
                                                   << QStringList{"Escolha qual a opção de cópia."};
        QTest::newRow("esc no quadro") << "enter esc" << "lista" << QStringList{};
        QTest::newRow("enter no numero") << "enter retificadora numero enter" << "lista"
                                         << QStringList{"Deseja realmente copiar essa VUT ?"};
        QTest::newRow("enter com o foco em Cancela") << "enter original focoCancela enter" << "lista" << QStringList{};
        QTest::newRow("esc e enter de volta na lista") << "enter esc enter" << "copia" << QStringList{};
    }
    void teclas()
    {
        QFETCH(QString, passos);
        QFETCH(QString, quadro);
        QFETCH(QStringList, mensagens);
        Ambiente amb;
        insereTres();
        QPointer<frmAssistenteVUT> a = abreCopia(amb);
        QVERIFY(a);
        grade(a)->setFocus();
        amb.mensagens.responde(plat::Resposta::Nao);
        for (const QString& passo : passos.split(QLatin1Char(' '))) {
            QWidget* foco = QApplication::focusWidget();
            QVERIFY2(foco && a->isAncestorOf(foco), qPrintable(passo));
            if (passo == QLatin1String("enter"))
                QTest::keyClick(foco, Qt::Key_Return);
            else if (passo == QLatin1String("esc"))
                QTest::keyClick(foco, Qt::Key_Escape);
            else if (passo == QLatin1String("retificadora"))
                escolhe(a->OptRetificacao);
            else if (passo == QLatin1String("original"))
                escolhe(a->OptNormal);
            else if (passo == QLatin1String("numero"))
                digitaNumero(a, QStringLiteral("2600000128"));
            else if (passo == QLatin1String("focoCancela"))
                a->cmdCancelaCopia->setFocus(Qt::TabFocusReason);
            if (quadro == QLatin1String("fechada") || a.isNull())
                break;
        }
        QCOMPARE(amb.mensagens.textos(), mensagens);
        if (quadro == QLatin1String("fechada")) {
            QVERIFY(!Formulario(frmCodAssistenteVUT));
            QCOMPARE(vFormularioAtual, 0);
            return;
        }
        QVERIFY(a);
        if (quadro == QLatin1String("copia"))
            verificaQuadroAberto(a);
        else
            verificaListaDeVolta(a);
        QCOMPARE(a->txtIdentificador->texto(), QStringLiteral("00003/26"));
    }
};

QTEST_MAIN(TesteQuadroCopia)
#include "tst_quadrocopia.moc"
