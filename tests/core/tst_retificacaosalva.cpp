// A retificação is saved only with a rectified declaration's number the record writer can write:
// the save command and the closing's Yes refuse what the page change or the number's own field
// refuse, in both declaration windows, with their message, page and focus, and commit nothing.
// A valid number is saved and written by both file operations. Driven as a clerk drives them.
#include "AmbienteIndividual.h"
#include "ApoioTeste.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "declaration/ValoresDiferenca.h"
#include "filepicker/frmManipulaArquivo.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
#include "recordfile/GravaArquivoVUT.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace vut;

namespace {

// A declaration number whose check digit is right, or wrong.
QString NumeroVUT(const QString& nove, bool certo = true)
{
    for (int d = 0; d <= 9; ++d) {
        const QString n = nove + QString::number(d);
        if (ValidaDigitoVerificador(n, QStringLiteral("VUT")) == certo)
            return n;
    }
    return {};
}

void Digita(QWidget* campo, const QString& texto)
{
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, campo->height() / 2));
    QTest::keyClicks(campo, texto);
}

// Everything in the field erased with Backspace, the focus left in it.
void Apaga(plat::CampoMascarado* campo)
{
    QTest::mouseClick(campo, Qt::LeftButton);
    QTest::keyClick(campo, Qt::Key_End);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(campo, Qt::Key_Backspace);
}

void ClicaPagina(plat::Abas* abas, int pagina)
{
    QTabBar* barra = abas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

// The main window with both declaration windows at hand; a new declaration of either kind with
// its valid general data typed or set, the retificação box ticked with the mouse.
struct Ambiente : teste::AmbienteIndividual {
    JanelaDeclaracao* janela = nullptr;
    plat::CampoMascarado* numero = nullptr;
    ValoresDiferenca* valores = nullptr;

    explicit Ambiente(bool mensal)
    {
        RegistraJanelaMensal();
        if (mensal) {
            principal.item("mnuDeclaracaoNovaMensal")->trigger();
            auto* j = qobject_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
            QVERIFY(j);
            Digita(j->mskDadosGerais[1], QStringLiteral("11222333000181"));
            Digita(j->txtDadosGeraisMensal[0], QStringLiteral("05"));
            Digita(j->txtDadosGeraisMensal[1], QStringLiteral("2009"));
            janela = j;
            numero = j->mskDadosGerais[0];
            valores = j->valores;
            QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        } else {
            frmVUTindividualNovo* j = nova();
            QVERIFY(j);
            preencheDadosGerais(j);
            janela = j;
            numero = j->mskDadosGerais[0];
            valores = j->valores;
            QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
        }
        QCOMPARE(mensagens.textos(), QStringList());
    }
    ~Ambiente()
    {
        // Whatever is left pending is dropped.
        if (Formulario(vFormularioAtual)) {
            mensagens.responde(plat::Resposta::Nao);
            fecha();
        }
    }

    // A retificação value included on the values' page.
    void incluiValor()
    {
        ClicaPagina(janela->tabValores, 1);
        for (plat::Lista* lista : {valores->cboModalidade[1], valores->cboDescricao[1]}) {
            lista->setFocus(Qt::TabFocusReason);
            QTest::keyClick(lista, Qt::Key_Down);
            QVERIFY(!lista->texto().isEmpty());
        }
        valores->mskValor[1]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(valores->mskValor[1], QStringLiteral("12"));
        QTest::mouseClick(valores->cmdIncluirValores[1], Qt::LeftButton);
        QCOMPARE(valores->grade(1)->rows(), 2);
    }
};

const QString ZERADO = QStringLiteral("Número da VUT não pode ser zerado.");
const QString DIGITO = QStringLiteral("Dígito verificador inválido.");
const QString INVALIDO = QStringLiteral("Número da VUT inválido.");
const QString PERGUNTA = QStringLiteral("Deseja salvar a VUT?");

} // namespace

class TesteRetificacaoSalva : public QObject {
    Q_OBJECT
private slots:
    // After the number is typed (or emptied), Salvar, or Fechar answered Sim: the messages,
    // page 0 with the retificação values in front and the focus on the number, nothing in the
    // database, the window still open. The monthly field empties a wrong number on leaving,
    // which the closing's end of entry does; the individual field keeps it and reports it, so
    // the closing stops at its message before asking.
    void recusada_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("fechando");
        QTest::addColumn<QStringList>("mensagens");
        const QString zeros = QStringLiteral("0000000000");
        const QStringList semNumero{msg::RETIFICACAO_SEM_NUMERO};
        const QStringList perguntaSemNumero{PERGUNTA, msg::RETIFICACAO_SEM_NUMERO};
        for (const bool mensal : {true, false}) {
            const char* janela = mensal ? "mensal" : "individual";
            auto linha = [&](const char* caso, bool fechando, const QStringList& mensagens) {
                QTest::addRow("%s, %s, %s", janela, caso, fechando ? "Fechar + Sim" : "Salvar")
                    << mensal << QString::fromLatin1(caso) << fechando << mensagens;
            };
            linha("vazio", false, semNumero);
            linha("vazio", true, perguntaSemNumero);
            linha("esvaziado após valores", false, semNumero);
            linha("esvaziado após valores", true, perguntaSemNumero);
            linha("zeros", false, {mensal ? INVALIDO : ZERADO});
            linha("zeros", true, mensal ? perguntaSemNumero : QStringList{ZERADO});
            linha("dígito errado", false, {mensal ? INVALIDO : DIGITO});
            linha("dígito errado", true, mensal ? perguntaSemNumero : QStringList{DIGITO});
        }
    }
    void recusada()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, caso);
        QFETCH(bool, fechando);
        QFETCH(QStringList, mensagens);
        Ambiente a(mensal);
        if (caso == QLatin1String("esvaziado após valores")) {
            Digita(a.numero, NumeroVUT(QStringLiteral("090000001")));
            a.incluiValor();
            Apaga(a.numero);
            QCOMPARE(a.numero->digitos().trimmed(), QString());
        } else if (caso == QLatin1String("zeros")) {
            Digita(a.numero, QStringLiteral("0000000000"));
        } else if (caso == QLatin1String("dígito errado")) {
            Digita(a.numero, NumeroVUT(QStringLiteral("090000001"), false));
        } else {
            a.numero->setFocus(Qt::TabFocusReason);
        }
        a.mensagens.limpa();

        if (fechando)
            a.fecha(); // Sim, the first button, answers the question
        else
            a.salva();
        QCOMPARE(a.mensagens.textos(), mensagens);
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(a.janela->tabDeclaracao->tab(), 0);
        QCOMPARE(a.janela->tabValores->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), a.numero);
        QVERIFY(Formulario(vFormularioAtual) == a.janela);
        QCOMPARE(a.gravado(QStringLiteral("SELECT COUNT(*) FROM VUT")), QStringList{"0"});
        QCOMPARE(a.gravado(QStringLiteral("SELECT COUNT(*) FROM VALORES_DIVER_RETIF")), QStringList{"0"});
    }

    // With a valid number the same ways save it, and both file operations write it.
    void numeroValidoGravadoEEscrito_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<bool>("fechando");
        for (const bool mensal : {true, false})
            for (const bool fechando : {false, true})
                QTest::addRow("%s, %s", mensal ? "mensal" : "individual", fechando ? "Fechar + Sim" : "Salvar")
                    << mensal << fechando;
    }
    void numeroValidoGravadoEEscrito()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, fechando);
        Ambiente a(mensal);
        const QString numero = NumeroVUT(QStringLiteral("090000001"));
        Digita(a.numero, numero);
        a.incluiValor();
        a.mensagens.limpa();
        if (fechando)
            a.fecha();
        else
            a.salva();
        QCOMPARE(a.mensagens.textos(), fechando ? QStringList{PERGUNTA} : QStringList());
        QCOMPARE(!Formulario(vFormularioAtual), fechando);
        const QStringList linha = a.gravado(QStringLiteral("SELECT ID_VUT_MICRO, NR_VUT, IND_RETIFICACAO FROM VUT"));
        QCOMPARE(linha.mid(1), (QStringList{numero, "S"}));
        QCOMPARE(a.gravado(QStringLiteral("SELECT COUNT(*) FROM VALORES_DIVER_RETIF")), QStringList{"1"});

        for (const QString& operacao : {ModoManipulaArquivo::GravarBackup, ModoManipulaArquivo::GravarTransmissao}) {
            QTemporaryDir pasta;
            a.principal.definePainel(1, operacao);
            vDiretorioGravacao = pasta.path() + QLatin1Char('/');
            a.mensagens.limpa();
            GravaArquivoVUT(linha.value(0));
            const QByteArray arquivo =
                teste::ConteudoArquivo(QDir(pasta.path()).filePath(QString(linha.value(0)).remove(u'/')));
            QVERIFY2(arquivo.contains("\n03" + numero.toLatin1()), qPrintable(a.mensagens.textos().join(u'\n')));
        }
    }
};

QTEST_MAIN(TesteRetificacaoSalva)
#include "tst_retificacaosalva.moc"
