// A retificação is saved only with a rectified declaration's number the record writer can write:
// the save command and the closing's Yes refuse what the page change or the number's own field
// refuse, in both declaration windows, with their message, page and focus, and commit nothing.
// A valid number is saved and written by both file operations. A declaration that is no
// retificação has no number to judge or store, whatever a previous version's database kept
// under its unticked box. Driven as a clerk drives them.
#include "AmbienteIndividual.h"
#include "ApoioTeste.h"
#include "MensalTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "database/AcessoDados.h"
#include "declaration/PaginaRetificacao.h"
#include "declaration/ValoresDiferenca.h"
#include "filepicker/frmManipulaArquivo.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/DadosGeraisMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
#include "recordfile/GravaArquivoVUT.h"
#include "recordfile/RestauraArquivoVUT.h"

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

// A declaration stored as a previous version's database can hold it: general data a save
// accepts, the retificação indicator and the rectified number as given (a null indicator as
// the database's NULL). Opened as the assistant opens it; the window at hand by its parts.
struct Guardada : teste::AmbienteIndividual {
    bool mensal;
    QString id;
    JanelaDeclaracao* janela = nullptr;
    plat::CampoMascarado* numero = nullptr;
    plat::CaixaMarcacao* retificacao = nullptr;
    plat::CampoTexto* banco = nullptr;

    Guardada(bool ehMensal, const QString& indicador, const QString& numeroGuardado)
        : mensal(ehMensal)
    {
        RegistraJanelaMensal();
        if (mensal) {
            DadosGeraisMensal d;
            d.mes = QStringLiteral("02");
            d.ano = QStringLiteral("2009");
            d.cnpj = QStringLiteral("11222333000181");
            d.banco = QStringLiteral("001");
            InstantaneoDadosGerais s;
            GravaDadosGerais(cn, d, s);
            id = s.idMicro;
        } else {
            id = QStringLiteral("00001/09");
            gravaDeclaracaoComNota(id, 1);
        }
        guarda(indicador, numeroGuardado);
    }
    ~Guardada()
    {
        if (Formulario(vFormularioAtual)) {
            mensagens.responde(plat::Resposta::Nao);
            fecha();
        }
        frmAssistenteVUT::idVutMicro.clear();
    }

    void guarda(const QString& indicador, const QString& numeroGuardado)
    {
        const QString sql = indicador.isNull() ? QStringLiteral("UPDATE VUT SET IND_RETIFICACAO = NULL, NR_VUT = ?")
                                               : QStringLiteral("UPDATE VUT SET IND_RETIFICACAO = ?, NR_VUT = ?");
        ExecutaSQL(cn, Sql(sql, indicador.isNull() ? QVariantList{numeroGuardado}
                                                   : QVariantList{indicador, numeroGuardado}));
        vHouveAlteracao = false;
    }

    void abre()
    {
        if (mensal) {
            frmAssistenteVUT::idVutMicro = id;
            principal.definePainel(2, id);
            AbreFormulario(frmCodVUTmensalNovo);
            auto* j = qobject_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
            QVERIFY(j);
            j->FuncaoForm(enmAbrirMensal);
            janela = j;
            numero = j->mskDadosGerais[0];
            retificacao = j->ChkMand_Retif[1];
            banco = j->txtDadosGerais[1];
        } else {
            frmVUTindividualNovo* j = AmbienteIndividual::abre(id);
            QVERIFY(j);
            janela = j;
            numero = j->mskDadosGerais[0];
            retificacao = j->ChkMand_Retif[1];
            banco = j->txtDadosGerais[1];
        }
    }

    // Another field of page 0 corrected as the clerk does it, and left with Tab.
    void corrigeBanco(const QString& novo)
    {
        banco->setFocus(Qt::TabFocusReason);
        banco->selecionaTudo();
        QTest::keyClicks(banco, novo);
        QTest::keyClick(banco, Qt::Key_Tab);
    }

    // The declaration written by each file operation: record 03's rectified number (columns
    // 3-12) and what reading the file back stores as its retificação indicator and number.
    QList<QStringList> escritaELida()
    {
        QList<QStringList> r;
        for (const QString& operacao : {ModoManipulaArquivo::GravarBackup, ModoManipulaArquivo::GravarTransmissao}) {
            QTemporaryDir pasta;
            principal.definePainel(1, operacao);
            vDiretorioGravacao = pasta.path() + QLatin1Char('/');
            mensagens.limpa();
            GravaArquivoVUT(id);
            const QString nome = QString(id).remove(u'/');
            const QByteArray arquivo = teste::ConteudoArquivo(QDir(pasta.path()).filePath(nome));
            const qsizetype registro03 = arquivo.indexOf("\n03");
            if (registro03 < 0)
                return {{QStringLiteral("sem registro 03"), mensagens.textos().join(u'\n')}};
            vImportaTabela = QStringLiteral("NAO");
            principal.definePainel(1, ModoManipulaArquivo::RestaurarBackup);
            RestauraArquivoVUT(pasta.path(), nome); // replacing the declaration, under a new identifier
            const QStringList lida = gravado(QStringLiteral("SELECT ID_VUT_MICRO, IND_RETIFICACAO, NR_VUT FROM VUT"));
            id = lida.value(0);
            r << (QStringList{QString::fromLatin1(arquivo.mid(registro03 + 3, 10))} + lida.mid(1));
        }
        return r;
    }
};

const QString ZERADO = QStringLiteral("Número da VUT não pode ser zerado.");
const QString DIGITO = QStringLiteral("Dígito verificador inválido.");
const QString INVALIDO = QStringLiteral("Número da VUT inválido.");
const QString PERGUNTA = QStringLiteral("Deseja salvar a VUT?");

// A table of both windows, each by Salvar and by Fechar + Sim.
void JanelasESaidas()
{
    QTest::addColumn<bool>("mensal");
    QTest::addColumn<bool>("fechando");
    for (const bool mensal : {true, false})
        for (const bool fechando : {false, true})
            QTest::addRow("%s, %s", mensal ? "mensal" : "individual", fechando ? "Fechar + Sim" : "Salvar")
                << mensal << fechando;
}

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

    // A ticked Restituição without its process number: Salvar and Fechar + Sim refuse it in both
    // windows with the same message, page 0 with the retificação values in front and the focus on
    // the process number, and no restituição reaches the database (a declaration stored before
    // keeps what it had; a new one is not stored). Once the number is typed, Salvar stores both.
    void restituicaoSemProcesso_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<bool>("guardadaAntes");
        QTest::addColumn<bool>("fechando");
        for (const bool mensal : {true, false})
            for (const bool guardadaAntes : {false, true})
                for (const bool fechando : {false, true})
                    QTest::addRow("%s, %s, %s", mensal ? "mensal" : "individual",
                                  guardadaAntes ? "retificação já gravada" : "nova",
                                  fechando ? "Fechar + Sim" : "Salvar")
                        << mensal << guardadaAntes << fechando;
    }
    void restituicaoSemProcesso()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, guardadaAntes);
        QFETCH(bool, fechando);
        Ambiente a(mensal);
        auto* restituicao = qobject_cast<plat::CaixaMarcacao*>(teste::Controle(a.janela, QStringLiteral("ChkSimRest")));
        auto* processo =
            qobject_cast<plat::CampoMascarado*>(teste::Controle(a.janela, QStringLiteral("mskDadosGerais(3)")));
        QVERIFY(restituicao && processo);
        Digita(a.numero, NumeroVUT(QStringLiteral("090000001")));
        const QString sql = QStringLiteral("SELECT IND_RESTITUICAO, NR_PROC_ADM_FISCAL FROM VUT");
        QStringList antes;
        if (guardadaAntes) {
            a.salva();
            antes = a.gravado(sql);
            QCOMPARE(antes, (QStringList{"N", ""}));
            a.janela->tabValores->setTab(1);
        }
        QTest::mouseClick(restituicao, Qt::LeftButton);
        QCOMPARE(restituicao->value(), plat::MARCADO);
        QCOMPARE(QApplication::focusWidget(), processo);
        // The clerk goes back to the declaration's number first.
        QTest::mouseClick(a.numero, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), a.numero);
        a.mensagens.limpa();

        if (fechando)
            a.fecha(); // Sim, the first button, answers the question
        else
            a.salva();
        QCOMPARE(a.mensagens.textos(), fechando ? (QStringList{PERGUNTA, msg::PROCESSO_VAZIO})
                                                : QStringList{msg::PROCESSO_VAZIO});
        QCOMPARE(a.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(a.janela->tabDeclaracao->tab(), 0);
        QCOMPARE(a.janela->tabValores->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), processo);
        QVERIFY(Formulario(vFormularioAtual) == a.janela);
        QCOMPARE(a.gravado(sql), antes);

        const QString numero = QStringLiteral("12345123456123412");
        QTest::keyClicks(processo, numero);
        a.mensagens.limpa();
        a.salva();
        QCOMPARE(a.mensagens.textos(), QStringList());
        QCOMPARE(a.gravado(sql), (QStringList{"S", numero}));
    }

    // With a valid number the same ways save it, and both file operations write it.
    void numeroValidoGravadoEEscrito_data()
    {
        JanelasESaidas();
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

    // A stored declaration that is no retificação, over a number its field would refuse or
    // accept: opened and closed untouched it asks nothing and keeps its rows; with another field
    // corrected, Salvar stores it without the number, every page is reached, Fechar + Sim after
    // one more correction closes, and both files declare no retificação; ticking Retificação
    // leads to the number, and a valid one typed saves a retificação written with it. Once saved, every
    // row holds the same empty number, so the files are written and read back in the rows of
    // the valid number (the one a save used to keep and write as a retificação).
    void naoRetificacao_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("indicador");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("escreve");
        const QString numeros[][2] = {{QStringLiteral("dígito errado"), NumeroVUT(QStringLiteral("090000001"), false)},
                                      {QStringLiteral("zeros"), QStringLiteral("0000000000")},
                                      {QStringLiteral("nove dígitos"), QStringLiteral("090000001")},
                                      {QStringLiteral("válido"), NumeroVUT(QStringLiteral("090000001"))}};
        for (const bool mensal : {true, false})
            for (const QString& indicador : {QStringLiteral("N"), QString()})
                for (const auto& [caso, numero] : numeros)
                    QTest::addRow("%s, %s, %s", mensal ? "mensal" : "individual",
                                  indicador.isNull() ? "NULL" : "N", qPrintable(caso))
                        << mensal << indicador << numero << (caso == QLatin1String("válido"));
    }
    void naoRetificacao()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, indicador);
        QFETCH(QString, numero);
        QFETCH(bool, escreve);
        Guardada g(mensal, indicador, numero);
        const QString sqlRetificacao = QStringLiteral("SELECT IND_RETIFICACAO, NR_VUT FROM VUT");
        const QStringList guardada = g.gravado(sqlRetificacao);

        g.abre();
        QCOMPARE(g.retificacao->value(), plat::DESMARCADO);
        g.fecha();
        QCOMPARE(g.mensagens.textos(), QStringList());
        QVERIFY(!Formulario(vFormularioAtual));
        QCOMPARE(g.gravado(sqlRetificacao), guardada);

        g.abre();
        g.corrigeBanco(QStringLiteral("237"));
        g.salva();
        QCOMPARE(g.mensagens.textos(), QStringList());
        QCOMPARE(g.gravado(QStringLiteral("SELECT IND_RETIFICACAO, NR_VUT, NR_BANCO_ARREC FROM VUT")),
                 (QStringList{"N", "", "237"}));
        for (int pagina = 1; pagina < g.janela->tabDeclaracao->count(); ++pagina) {
            ClicaPagina(g.janela->tabDeclaracao, pagina);
            QCOMPARE(g.janela->tabDeclaracao->tab(), pagina);
        }
        ClicaPagina(g.janela->tabDeclaracao, 0);
        QCOMPARE(g.mensagens.textos(), QStringList());
        g.corrigeBanco(QStringLiteral("341"));
        g.fecha(); // Sim, the first button, answers the question
        QCOMPARE(g.mensagens.textos(), QStringList{PERGUNTA});
        QVERIFY(!Formulario(vFormularioAtual));
        QCOMPARE(g.gravado(QStringLiteral("SELECT IND_RETIFICACAO, NR_VUT, NR_BANCO_ARREC FROM VUT")),
                 (QStringList{"N", "", "341"}));
        const QStringList semRetificacao{"0000000000", "N", ""};
        if (escreve)
            QCOMPARE(g.escritaELida(), (QList<QStringList>{semRetificacao, semRetificacao}));

        g.guarda(indicador, numero);
        g.abre();
        g.mensagens.limpa();
        QTest::mouseClick(g.retificacao, Qt::LeftButton);
        QCOMPARE(g.mensagens.textos(), QStringList());
        QCOMPARE(g.retificacao->value(), plat::MARCADO);
        QVERIFY(g.numero->isEnabled());
        QCOMPARE(QApplication::focusWidget(), g.numero);
        const QString valido = NumeroVUT(QStringLiteral("090000002"));
        QTest::keyClicks(g.numero, valido);
        g.salva();
        QCOMPARE(g.mensagens.textos(), QStringList());
        QCOMPARE(g.gravado(sqlRetificacao), (QStringList{"S", valido}));
        g.fecha();
        QCOMPARE(g.mensagens.textos(), QStringList());
        QVERIFY(!Formulario(vFormularioAtual));
        const QStringList comRetificacao{valido, "S", valido};
        if (escreve)
            QCOMPARE(g.escritaELida(), (QList<QStringList>{comRetificacao, comRetificacao}));
    }

    // A Restituição an older database stored with a process number of zeros, which a file reads
    // back as no process and no Restituição: once the declaration is changed, Salvar and Fechar
    // + Sim refuse it in both windows with the same message, page 0 with the retificação values
    // in front and the focus on the process number, and store nothing; a number typed then is
    // saved.
    void restituicaoProcessoZero_data()
    {
        JanelasESaidas();
    }
    void restituicaoProcessoZero()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, fechando);
        Guardada g(mensal, QStringLiteral("S"), NumeroVUT(QStringLiteral("090000001")));
        teste::Executa(QStringLiteral("UPDATE VUT SET IND_RESTITUICAO = 'S', NR_PROC_ADM_FISCAL = '00000000000000000'"));
        const QString sql = QStringLiteral("SELECT IND_RESTITUICAO, NR_PROC_ADM_FISCAL, NR_BANCO_ARREC FROM VUT");
        const QStringList antes = g.gravado(sql);
        g.abre();
        auto* processo =
            qobject_cast<plat::CampoMascarado*>(teste::Controle(g.janela, QStringLiteral("mskDadosGerais(3)")));
        QVERIFY(processo);
        QCOMPARE(qobject_cast<plat::CaixaMarcacao*>(teste::Controle(g.janela, QStringLiteral("ChkSimRest")))->value(),
                 plat::MARCADO);
        g.corrigeBanco(QStringLiteral("237"));
        g.mensagens.limpa();

        if (fechando)
            g.fecha(); // Sim, the first button, answers the question
        else
            g.salva();
        QCOMPARE(g.mensagens.textos(), fechando ? (QStringList{PERGUNTA, msg::PROCESSO_ZERO})
                                                : QStringList{msg::PROCESSO_ZERO});
        QCOMPARE(g.janela->tabDeclaracao->tab(), 0);
        QCOMPARE(g.janela->tabValores->tab(), 1);
        QCOMPARE(QApplication::focusWidget(), processo);
        QVERIFY(Formulario(vFormularioAtual) == g.janela);
        QCOMPARE(g.gravado(sql), antes);

        const QString numero = QStringLiteral("12345123456123412");
        processo->selecionaTudo();
        QTest::keyClicks(processo, numero);
        g.mensagens.limpa();
        g.salva();
        QCOMPARE(g.mensagens.textos(), QStringList());
        QCOMPARE(g.gravado(sql), (QStringList{"S", numero, "237"}));
    }

    // A monthly retificação a previous version stored with a number of nine digits: the
    // opening keeps it as stored, and closed untouched nothing is asked or changed. Edited, it
    // is judged as any typed number: leaving empties one that is incomplete.
    void noveDigitosGuardados()
    {
        Guardada g(true, QStringLiteral("S"), QStringLiteral("090000001"));
        g.abre();
        QCOMPARE(g.mensagens.textos(), QStringList());
        QCOMPARE(g.retificacao->value(), plat::MARCADO);
        QCOMPARE(g.numero->digitos().trimmed(), QStringLiteral("090000001"));
        // The opening leaves the focus out of the number; the clerk clicks into it and out again
        // without a key.
        QVERIFY(QApplication::focusWidget() != g.numero);
        QTest::mouseClick(g.numero, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), g.numero);
        QTest::mouseClick(g.banco, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), g.banco);
        QCOMPARE(g.numero->digitos().trimmed(), QStringLiteral("090000001"));
        g.fecha();
        QCOMPARE(g.mensagens.textos(), QStringList());
        QVERIFY(!Formulario(vFormularioAtual));
        QCOMPARE(g.gravado(QStringLiteral("SELECT IND_RETIFICACAO, NR_VUT FROM VUT")),
                 (QStringList{"S", "090000001"}));

        // The clerk takes its last digit off (Backspace passes the dash first): an incomplete
        // number typed, which leaving empties.
        g.abre();
        g.numero->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g.numero, Qt::Key_End);
        QTest::keyClick(g.numero, Qt::Key_Backspace);
        QTest::keyClick(g.numero, Qt::Key_Backspace);
        QCOMPARE(g.numero->digitos().trimmed(), QStringLiteral("09000000"));
        QTest::keyClick(g.numero, Qt::Key_Tab);
        QCOMPARE(g.numero->digitos().trimmed(), QString());
        QCOMPARE(g.mensagens.textos(), QStringList());
    }
};

QTEST_MAIN(TesteRetificacaoSalva)
#include "tst_retificacaosalva.moc"
