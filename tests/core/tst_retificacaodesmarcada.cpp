// A declaration whose Retificação box is unticked, over what a previous version's database could
// keep under that box (a rectified number, retificação values, a restituição with its process
// number), in both declaration windows; and mandado values under an unticked Mandado. Opened,
// its pages looked at and closed, it asks nothing and stores nothing, and both file operations
// write it as its window shows it. Saved after a real change, it is stored as no retificação,
// whole. Whatever is stored, what the files declare reads back as no retificação and is written
// again byte for byte. Driven as a clerk drives them, on one program kept across the rows.
#include "AmbienteIndividual.h"
#include "IdaEVoltaJanela.h"
#include "MensalTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "declaration/ValoresDiferenca.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/Grade.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vut;

namespace {

const QString ID = QStringLiteral("00001/09");
const QString PROCESSO = QStringLiteral("12345678901234567");
const QString PERGUNTA = QStringLiteral("Deseja salvar a VUT?");
const QString EXCLUIR = QStringLiteral("Deseja realmente excluir?");
const QString CNPJ = QStringLiteral("11222333000181");

// A declaration read back from a file that declares no retificação: the reader stores the
// process number of a record 03 of zeros as none.
QStringList LidaSemRetificacao(const QString& banco)
{
    return {QStringLiteral("N"), QString(""), QString(""), QStringLiteral("N"), banco,
            QStringLiteral("0"), QStringLiteral("0")};
}

// What the declaration keeps of a retificação and of the general data around it: the row's
// indicator, rectified number, process number, restituição and bank, then its retificação and
// mandado values rows.
QStringList Estado(teste::AmbienteIndividual& a)
{
    return a.gravado(QStringLiteral("SELECT IND_RETIFICACAO, NR_VUT, NR_PROC_ADM_FISCAL, IND_RESTITUICAO, "
                                    "NR_BANCO_ARREC, (SELECT COUNT(*) FROM VALORES_DIVER_RETIF), "
                                    "(SELECT COUNT(*) FROM VALORES_DIVER_MANDADO) FROM VUT"));
}

// How the clerk changes the declaration before it is saved.
enum class Mudanca {
    // The bank corrected on "Dados Gerais", then Salvar.
    BancoESalvar,
    // A mandado value deleted on its grid, the general data untouched, then Fechar answered Sim.
    MandadoEFecharSim,
};

} // namespace

Q_DECLARE_METATYPE(Mudanca)

class TesteRetificacaoDesmarcada : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::AmbienteIndividual> m_a;
    JanelaDeclaracao* m_janela = nullptr;
    ValoresDiferenca* m_valores = nullptr;
    plat::CampoTexto* m_banco = nullptr;
    plat::CampoTexto* m_agencia = nullptr;
    plat::CampoTexto* m_cnpj = nullptr;

    // The declaration as a previous version's database can hold it: general data a save accepts
    // and, under the retificação indicator `indicador` (null: the database's NULL), what `guarda`
    // names of a retificação; under the mandado indicator `indicadorMandado`, a mandado value
    // when `valorMandado`.
    void guarda(bool mensal, const QString& indicador, bool numero, bool valores, bool restituicao,
                const QString& indicadorMandado, bool valorMandado)
    {
        using teste::Insere;
        const QVariant nulo;
        Insere("VUT", {{"ID_VUT_MICRO", ID},
                       {"CD_TIPO_VUT", mensal ? "2" : "1"},
                       {"NR_CNPJ_INTERNADOR", CNPJ},
                       {"NR_INSCRICAO_EST", mensal ? nulo : QVariant("12345678901234")},
                       {"NR_BANCO_ARREC", "001"},
                       {"NR_AG_BCO_ARREC", "1234"},
                       {"NR_CC_AG_BCO_ARREC", "12345X"},
                       {"IND_MANDADO_JUDIC", indicadorMandado.isNull() ? nulo : QVariant(indicadorMandado)},
                       {"IND_RETIFICACAO", indicador.isNull() ? nulo : QVariant(indicador)},
                       {"NR_VUT", numero ? teste::idavolta::ComDigito("090000001", "VUT") : QString("")},
                       {"IND_RESTITUICAO", restituicao ? "S" : "N"},
                       {"NR_PROC_ADM_FISCAL", restituicao ? PROCESSO : QString("")}});
        if (mensal) {
            Insere("VUT_MENSAL", {{"ID_VUT_MICRO", ID}, {"DT_REFERENCIA_VUT", "022009"}});
        } else {
            Insere("VUT_INDIVIDUAL", {{"ID_VUT_MICRO", ID}, {"IN_SAIDA_ALC_AO", "N"}});
            Insere("NOTA_FISCAL_SAIDA", {{"ID_VUT_MICRO", ID},
                                         {"NR_NF_SAIDA", "1234"},
                                         {"NR_SERIE_NF_SAIDA", "AB"},
                                         {"DT_EMISS_NF_SAIDA", "05032009"},
                                         {"DT_SAIDA_NF_SAIDA", "06032009"},
                                         {"CD_OP_FISCAL", "5101"},
                                         {"CD_TIPO_DESTINAT", "1"},
                                         {"NR_DESTINAT", "11444777000161"},
                                         {"CD_UF_DESTINO", "SP"}});
        }
        if (valores)
            for (const char* tipo : {"1", "2"})
                Insere("VALORES_DIVER_RETIF", {{"ID_VUT_MICRO", ID},
                                               {"CD_MOD_RETIF", "1"},
                                               {"NM_MOD_INT_RETIF", "VUT - PE"},
                                               {"CD_TIPO_DIVER_RETIF", tipo},
                                               {"VL_TOTAL_DIVER_RETIF", "10,00"}});
        if (valorMandado)
            Insere("VALORES_DIVER_MANDADO", {{"ID_VUT_MICRO", ID},
                                             {"CD_MOD_MANDADO", "1"},
                                             {"NM_MOD_INT_MANDADO", "VUT - PE"},
                                             {"CD_TIPO_DIVER_MANDADO", "3"},
                                             {"VL_TOTAL_DIVER_MANDADO", "5,00"}});
        vHouveAlteracao = false;
    }

    // Opened as the declaration assistant opens it.
    void abre(bool mensal)
    {
        if (mensal) {
            frmAssistenteVUT::idVutMicro = ID;
            m_a->principal.definePainel(2, ID);
            AbreFormulario(frmCodVUTmensalNovo);
            auto* j = qobject_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
            QVERIFY(j);
            j->FuncaoForm(enmAbrirMensal);
            m_janela = j;
            m_valores = j->valores;
            m_banco = j->txtDadosGerais[1];
            m_agencia = j->txtDadosGerais[2];
            m_cnpj = j->mskDadosGerais[1];
        } else {
            frmVUTindividualNovo* j = m_a->abre(ID);
            QVERIFY(j);
            m_janela = j;
            m_valores = j->valores;
            m_banco = j->txtDadosGerais[1];
            m_agencia = j->txtDadosGerais[2];
            m_cnpj = j->mskDadosGerais[1];
        }
        QCOMPARE(m_a->mensagens.textos(), QStringList());
    }

    // Written by Gravar Backup and by Gravar para Transmissão as the declaration is stored now;
    // each file then read back by the operation that reads it (replacing the declaration, which
    // keeps its identifier) and written again by the same operation: what the declaration holds
    // after each reading, backup first; the two files of an operation must be equal.
    QList<QStringList> escreveAmbasELe()
    {
        QTemporaryDir pasta;
        const auto falha = [this](const char* oque) {
            return QStringList{QString::fromUtf8(oque), m_a->mensagens.textos().join(u'\n')};
        };
        const auto nome = [](bool backup, const char* vez) {
            return QString::fromLatin1(vez) + (backup ? QStringLiteral("-backup") : QStringLiteral("-transmissao"));
        };
        QList<QStringList> lidas;
        QStringList arquivos;
        for (const bool backup : {true, false}) {
            const QString arquivo = teste::idavolta::GravaArquivo(m_a->principal, m_a->mensagens, ID, backup,
                                                                  pasta.filePath(nome(backup, "ida")));
            if (arquivo.isEmpty())
                return {falha(backup ? "backup não escrito" : "transmissão não escrita")};
            arquivos << arquivo;
        }
        for (const bool backup : {true, false}) {
            const QString arquivo = arquivos.at(backup ? 0 : 1);
            const QByteArray escrito = teste::ConteudoArquivo(arquivo);
            if (teste::idavolta::LeArquivo(m_a->principal, m_a->mensagens, arquivo, backup) != ID)
                return {falha("não lida")};
            lidas << Estado(*m_a);
            const QString outra = teste::idavolta::GravaArquivo(m_a->principal, m_a->mensagens, ID, backup,
                                                                pasta.filePath(nome(backup, "volta")));
            if (outra.isEmpty() || teste::ConteudoArquivo(outra) != escrito)
                return {falha("escrita de novo diferente")};
        }
        return lidas;
    }

private slots:
    void initTestCase()
    {
        RegistraJanelaMensal();
        m_a = std::make_unique<teste::AmbienteIndividual>();
    }
    void cleanupTestCase() { m_a.reset(); }

    void cleanup()
    {
        if (Formulario(vFormularioAtual)) {
            m_a->mensagens.esqueceRespostas();
            m_a->mensagens.responde(plat::Resposta::Nao);
            m_a->fecha();
        }
        m_a->mensagens.esqueceRespostas();
        m_a->mensagens.limpa();
        frmAssistenteVUT::idVutMicro.clear();
        teste::Executa(QStringLiteral("DELETE FROM VUT"));
    }

    void semRetificacao_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("indicador");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<bool>("valores");
        QTest::addColumn<bool>("restituicao");
        QTest::addColumn<Mudanca>("mudanca");
        for (const bool mensal : {true, false}) {
            const char* janela = mensal ? "mensal" : "individual";
            for (const QString& indicador : {QStringLiteral("N"), QString()}) {
                const char* ind = indicador.isNull() ? "NULL" : "N";
                QTest::addRow("%s, %s, número e valores", janela, ind)
                    << mensal << indicador << true << true << false << Mudanca::BancoESalvar;
                QTest::addRow("%s, %s, número", janela, ind)
                    << mensal << indicador << true << false << false << Mudanca::BancoESalvar;
                QTest::addRow("%s, %s, valores", janela, ind)
                    << mensal << indicador << false << true << false << Mudanca::BancoESalvar;
            }
            QTest::addRow("%s, N, restituição", janela)
                << mensal << QStringLiteral("N") << false << false << true << Mudanca::BancoESalvar;
            QTest::addRow("%s, N, tudo, só um valor do mandado mudado", janela)
                << mensal << QStringLiteral("N") << true << true << true << Mudanca::MandadoEFecharSim;
        }
    }
    void semRetificacao()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, indicador);
        QFETCH(bool, numero);
        QFETCH(bool, valores);
        QFETCH(bool, restituicao);
        QFETCH(Mudanca, mudanca);
        const bool mandado = mudanca == Mudanca::MandadoEFecharSim;
        guarda(mensal, indicador, numero, valores, restituicao, mandado ? QStringLiteral("S") : QStringLiteral("N"),
               mandado);
        const QStringList guardada = Estado(*m_a);

        // Untouched: every page looked at, then closed.
        abre(mensal);
        for (int pagina = 1; pagina < m_janela->tabDeclaracao->count(); ++pagina)
            teste::ClicaAba(m_janela->tabDeclaracao, pagina);
        teste::ClicaAba(m_janela->tabDeclaracao, 0);
        QCOMPARE(m_janela->tabDeclaracao->tab(), 0);
        m_a->fecha();
        QCOMPARE(m_a->mensagens.textos(), QStringList());
        QVERIFY(!Formulario(vFormularioAtual));
        QCOMPARE(Estado(*m_a), guardada);

        abre(mensal);
        QString banco = QStringLiteral("001");
        if (mudanca == Mudanca::BancoESalvar) {
            banco = QStringLiteral("237");
            teste::Digita(m_banco, banco);
            QTest::keyClick(m_banco, Qt::Key_Tab);
            m_a->salva();
            QCOMPARE(m_a->mensagens.textos(), QStringList());
            // Nothing of the retificação left to show, should the clerk tick the box now.
            QCOMPARE(m_valores->grade(1)->rows(), 1);
            m_a->fecha();
            QCOMPARE(m_a->mensagens.textos(), QStringList());
        } else {
            teste::ClicaLinha(m_valores->grade(0), 1);
            QVERIFY(m_valores->cmdExcluirValores[0]->isEnabled());
            QTest::mouseClick(m_valores->cmdExcluirValores[0], Qt::LeftButton); // Sim
            m_a->fecha();                                                      // Sim
            QCOMPARE(m_a->mensagens.textos(), (QStringList{EXCLUIR, PERGUNTA}));
        }
        QVERIFY(!Formulario(vFormularioAtual));
        QCOMPARE(Estado(*m_a), (QStringList{"N", "", "", "N", banco, "0", "0"}));
        QCOMPARE(escreveAmbasELe(), (QList<QStringList>{LidaSemRetificacao(banco), LidaSemRetificacao(banco)}));
    }

    // Untouched, the declaration is written as its window shows it: what is kept under an
    // unticked Retificação (or an unticked Mandado) is in neither file, so neither refuses it
    // for a number the clerk cannot reach, nor declares a retificação or values he never saw.
    void intocadaEscrita_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("indicador");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<bool>("valores");
        QTest::addColumn<bool>("restituicao");
        QTest::addColumn<QString>("indicadorMandado");
        QTest::addColumn<bool>("valorMandado");
        const QString N = QStringLiteral("N");
        for (const bool mensal : {true, false}) {
            const char* janela = mensal ? "mensal" : "individual";
            for (const QString& indicador : {N, QString()}) {
                const char* ind = indicador.isNull() ? "NULL" : "N";
                QTest::addRow("%s, %s, valores sem número", janela, ind)
                    << mensal << indicador << false << true << false << N << false;
                QTest::addRow("%s, %s, número", janela, ind)
                    << mensal << indicador << true << false << false << N << false;
                QTest::addRow("%s, %s, número e valores", janela, ind)
                    << mensal << indicador << true << true << false << N << false;
                QTest::addRow("%s, %s, restituição com processo", janela, ind)
                    << mensal << indicador << false << false << true << N << false;
            }
            for (const QString& mandado : {N, QString()})
                QTest::addRow("%s, valor do mandado sob %s", janela, mandado.isNull() ? "NULL" : "N")
                    << mensal << N << false << false << false << mandado << true;
        }
    }
    void intocadaEscrita()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, indicador);
        QFETCH(bool, numero);
        QFETCH(bool, valores);
        QFETCH(bool, restituicao);
        QFETCH(QString, indicadorMandado);
        QFETCH(bool, valorMandado);
        guarda(mensal, indicador, numero, valores, restituicao, indicadorMandado, valorMandado);
        const QStringList guardada = Estado(*m_a);

        abre(mensal);
        m_a->fecha();
        QCOMPARE(m_a->mensagens.textos(), QStringList());
        QVERIFY(!Formulario(vFormularioAtual));
        QCOMPARE(Estado(*m_a), guardada);

        const QStringList lida = LidaSemRetificacao(QStringLiteral("001"));
        QCOMPARE(escreveAmbasELe(), (QList<QStringList>{lida, lida}));
    }

    // A Salvar refused for a wrong CNPJ still commits the work pending: here the general data a
    // page change stored, with no rectified number, beside the retificação values the save
    // could not drop. Closed with the CNPJ typed back, the declaration is one both operations
    // write, as no retificação.
    void salvarRecusado_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QString>("indicador");
        for (const bool mensal : {true, false})
            for (const QString& indicador : {QStringLiteral("N"), QString()})
                QTest::addRow("%s, %s", mensal ? "mensal" : "individual", indicador.isNull() ? "NULL" : "N")
                    << mensal << indicador;
    }
    void salvarRecusado()
    {
        QFETCH(bool, mensal);
        QFETCH(QString, indicador);
        guarda(mensal, indicador, true, true, false, QStringLiteral("N"), false);

        abre(mensal);
        teste::Digita(m_agencia, QStringLiteral("4321"));
        QTest::keyClick(m_agencia, Qt::Key_Tab);
        teste::ClicaAba(m_janela->tabDeclaracao, 1);
        teste::ClicaAba(m_janela->tabDeclaracao, 0);
        QCOMPARE(m_janela->tabDeclaracao->tab(), 0);
        // The field refuses its last digit, and Salvar the field.
        teste::Digita(m_cnpj, QStringLiteral("11222333000100"));
        QCOMPARE(m_a->mensagens.textos(), QStringList{QStringLiteral("CNPJ inválido.")});
        m_a->mensagens.limpa();
        m_a->salva();
        QCOMPARE(m_a->mensagens.textos(), QStringList{QStringLiteral("CNPJ inválido.")});
        QCOMPARE(m_a->gravado(QStringLiteral("SELECT IND_RETIFICACAO, NR_VUT, NR_AG_BCO_ARREC, "
                                             "(SELECT COUNT(*) FROM VALORES_DIVER_RETIF) FROM VUT")),
                 (QStringList{"N", "", "4321", "2"}));
        m_a->mensagens.limpa();
        teste::Digita(m_cnpj, CNPJ);
        m_a->fecha();
        QCOMPARE(m_a->mensagens.textos(), QStringList());
        QVERIFY(!Formulario(vFormularioAtual));

        const QStringList lida = LidaSemRetificacao(QStringLiteral("001"));
        QCOMPARE(escreveAmbasELe(), (QList<QStringList>{lida, lida}));
    }
};

QTEST_MAIN(TesteRetificacaoDesmarcada)
#include "tst_retificacaodesmarcada.moc"
