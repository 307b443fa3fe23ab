// A declaration whose Retificação box is unticked, over what a previous version's database could
// keep under that box (a rectified number, retificação values, a restituição with its process
// number), in both declaration windows. Opened, its pages looked at and closed, it asks nothing
// and stores nothing. Saved after a real change, it is stored as no retificação, whole: both file
// operations write it, and what they read back is written again byte for byte. Driven as a
// clerk drives them, on one program kept across the rows.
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

    // The declaration as a previous version's database can hold it: general data a save accepts
    // and, under the retificação indicator `indicador` (null: the database's NULL), what `guarda`
    // names of a retificação.
    void guarda(bool mensal, const QString& indicador, bool numero, bool valores, bool restituicao, bool mandado)
    {
        using teste::Insere;
        const QVariant nulo;
        Insere("VUT", {{"ID_VUT_MICRO", ID},
                       {"CD_TIPO_VUT", mensal ? "2" : "1"},
                       {"NR_CNPJ_INTERNADOR", "11222333000181"},
                       {"NR_INSCRICAO_EST", mensal ? nulo : QVariant("12345678901234")},
                       {"NR_BANCO_ARREC", "001"},
                       {"NR_AG_BCO_ARREC", "1234"},
                       {"NR_CC_AG_BCO_ARREC", "12345X"},
                       {"IND_MANDADO_JUDIC", mandado ? "S" : "N"},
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
        if (mandado)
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
        } else {
            frmVUTindividualNovo* j = m_a->abre(ID);
            QVERIFY(j);
            m_janela = j;
            m_valores = j->valores;
            m_banco = j->txtDadosGerais[1];
        }
        QCOMPARE(m_a->mensagens.textos(), QStringList());
    }

    // Written by Gravar Backup (`backup`) or Gravar para Transmissão, read back by the operation
    // that reads that file (replacing the declaration, which keeps its identifier), and written
    // again: what the declaration holds as read back; the two files must be equal.
    QStringList escreveELe(bool backup)
    {
        QTemporaryDir pasta;
        const QString arquivo = teste::idavolta::GravaArquivo(m_a->principal, m_a->mensagens, ID, backup,
                                                              pasta.filePath(QStringLiteral("ida")));
        if (arquivo.isEmpty())
            return {QStringLiteral("não escrita"), m_a->mensagens.textos().join(u'\n')};
        const QByteArray escrito = teste::ConteudoArquivo(arquivo);
        const QString lida = teste::idavolta::LeArquivo(m_a->principal, m_a->mensagens, arquivo, backup);
        if (lida != ID)
            return {QStringLiteral("não lida"), m_a->mensagens.textos().join(u'\n')};
        const QStringList estado = Estado(*m_a);
        const QString outra = teste::idavolta::GravaArquivo(m_a->principal, m_a->mensagens, ID, backup,
                                                            pasta.filePath(QStringLiteral("volta")));
        if (outra.isEmpty() || teste::ConteudoArquivo(outra) != escrito)
            return {QStringLiteral("escrita de novo diferente"), m_a->mensagens.textos().join(u'\n')};
        return estado;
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
        guarda(mensal, indicador, numero, valores, restituicao, mandado);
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

        // The reader stores the process number of a record 03 as written, zeros for none.
        const QStringList lida{"N", "", "00000000000000000", "N", banco, "0", "0"};
        for (const bool backup : {true, false})
            QCOMPARE(escreveELe(backup), lida);
    }
};

QTEST_MAIN(TesteRetificacaoDesmarcada)
#include "tst_retificacaodesmarcada.moc"
