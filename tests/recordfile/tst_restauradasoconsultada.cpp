// A declaration written as a backup by the program, restored, opened from the assistant and only
// looked at: every page and sub-page clicked, closed. Its stored texts keep the blanks the record
// file gave them (a série of one or two characters fills its five places), and none of that may
// count as a change: no question at the closing, no table touched. A real change is still asked
// about and stored.
#include "AssistenteTeste.h"
#include "DeclaracaoDourada.h"
#include "MensalTeste.h"
#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/Abas.h"
#include "platform/CampoTexto.h"
#include "recordfile/GravaArquivoVUT.h"
#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QAction>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace vut;

namespace {

// Every cell of every table, keyed by table, row and column.
QMap<QString, QString> celulas()
{
    QMap<QString, QString> r;
    QSqlQuery tabelas(cn->db());
    if (!tabelas.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        qFatal("table list failed");
    while (tabelas.next()) {
        const QString tabela = tabelas.value(0).toString();
        QSqlQuery q(cn->db());
        if (!q.exec(QStringLiteral("SELECT rowid, * FROM \"%1\"").arg(tabela)))
            qFatal("reading %s failed", qPrintable(tabela));
        while (q.next()) {
            for (int i = 1; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                r.insert(tabela + u' ' + q.value(0).toString() + u' ' + q.record().fieldName(i),
                         v.isNull() ? QStringLiteral("<NULL>") : QLatin1Char('"') + v.toString() + QLatin1Char('"'));
            }
        }
    }
    return r;
}

// The cells that differ, as "TABLE.COLUMN: before -> after" (a missing cell reads "-").
QStringList diferencas(const QMap<QString, QString>& antes, const QMap<QString, QString>& depois)
{
    QStringList chaves = antes.keys() + depois.keys();
    chaves.removeDuplicates();
    QStringList r;
    for (const QString& chave : chaves) {
        const QString a = antes.value(chave, QStringLiteral("-"));
        const QString d = depois.value(chave, QStringLiteral("-"));
        if (a != d) {
            const QStringList partes = chave.split(u' ');
            r << partes.at(0) + u'.' + partes.at(2) + QStringLiteral(": ") + a + QStringLiteral(" -> ") + d;
        }
    }
    r.sort();
    return r;
}

// The tab control that holds `w`, the nearest one around it.
plat::Abas* abasEnvolventes(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* abas = qobject_cast<plat::Abas*>(p))
            return abas;
    return nullptr;
}

// Each page of `abas` clicked in turn and, while it shows, every page of the tab controls it
// holds; the pages clicked, as "name:page".
void clicaTodas(plat::Abas* abas, QStringList& clicadas)
{
    for (int pagina = 0; pagina < abas->count(); ++pagina) {
        if (!abas->isTabEnabled(pagina))
            continue;
        teste::ClicaAba(abas, pagina);
        QCOMPARE(abas->tab(), pagina);
        clicadas << abas->objectName() + u':' + QString::number(pagina);
        for (plat::Abas* sub : abas->widget(pagina)->findChildren<plat::Abas*>())
            if (abasEnvolventes(sub) == abas)
                clicaTodas(sub, clicadas);
    }
}

// The program's golden declarations, with general data the closing's validation accepts and
// short texts in fields that the record file fills to their length.
void individual(const QString& serie)
{
    teste::dourada::declaracaoIndividual();
    teste::Executa(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000181'"));
    ExecutaSQL(cn, Sql(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET NR_SERIE_NF_SAIDA = ?, CD_OP_FISCAL = '5101', "
                                      "NR_DESTINAT = '52998224725'"),
                       {serie}));
}

void mensal(const QString&) { teste::dourada::declaracaoMensal(); }

using Criador = void (*)(const QString&);

} // namespace

Q_DECLARE_METATYPE(Criador)

class TesteRestauradaSoConsultada : public QObject {
    Q_OBJECT

    // The declaration laid down by `cria`, written as a backup, removed and restored from the
    // file: the identifier it was restored under.
    static QString restauraCopia(teste::Ambiente& amb, Criador cria, const QString& serie)
    {
        for (int i = 0; i < teste::dourada::QTD_NCMS_DOURADA; ++i)
            teste::Insere("NCM_ITEM", {{"CD_NCM_PRODUTO", teste::dourada::NCMS_DOURADA[i]}});
        teste::Insere("UNIDADE_FEDERATIVA", {{"CD_UF_DESTINO", "AM"}, {"NM_UF", "Amazonas"}});
        cria(serie);
        const QString origem = teste::Consulta(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT")).value(0);

        QTemporaryDir pasta;
        amb.principal.definePainel(1, ModoManipulaArquivo::GravarBackup);
        vDiretorioGravacao = pasta.path() + u'/';
        GravaArquivoVUT(origem);
        vDiretorioGravacao.clear();
        teste::Executa(QStringLiteral("DELETE FROM VUT"));

        amb.mensagens.limpa();
        vImportaTabela = QStringLiteral("NAO");
        amb.principal.definePainel(1, ModoManipulaArquivo::RestaurarBackup);
        RestauraArquivoVUT(pasta.path(), QString(origem).remove(u'/'));
        const QString sucesso = QStringLiteral("Backup restaurado com o nome ");
        const QString texto = amb.mensagens.ultima().texto;
        if (amb.mensagens.quantidade() != 1 || !texto.startsWith(sucesso))
            return QString();
        amb.mensagens.limpa();
        amb.principal.definePainel(1, QString());
        return texto.mid(sucesso.size());
    }

    // The declaration opened from the assistant, its only row chosen and OK pressed.
    static JanelaDeclaracao* abrePeloAssistente(teste::Ambiente& amb)
    {
        frmAssistenteVUT* a = amb.abre("mnuDeclaracaoAbrir");
        if (!a)
            return nullptr;
        teste::clicaLinha(a, 0);
        QTest::mouseClick(a->cmdOk, Qt::LeftButton);
        return qobject_cast<JanelaDeclaracao*>(FormularioAtual());
    }

    static void fecha(teste::Ambiente& amb) { amb.principal.item(QStringLiteral("mnuDeclaracaoFechar"))->trigger(); }

private slots:
    void cleanup()
    {
        vHouveAlteracao = false;
        frmAssistenteVUT::idVutMicro.clear();
    }

    void abertaEFechada_data()
    {
        QTest::addColumn<Criador>("cria");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("celula");     // the stored cell of the changed field
        QTest::addColumn<QString>("restaurado"); // what the restore left in it
        QTest::addColumn<QString>("campo");      // the field typed into
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QStringList>("outras"); // other cells the storage of a real change writes
        // The golden individual declaration is no retificação: its file declares no process
        // number, which the reader stores as none, as the window then keeps it.
        const QStringList semProcesso;
        QTest::newRow("individual, série de um caractere")
            << Criador(individual) << "1" << "NOTA_FISCAL_SAIDA.NR_SERIE_NF_SAIDA" << "1    "
            << "txtDadosGeraisIndividual(1)" << "2" << "2" << semProcesso;
        QTest::newRow("individual, série de dois caracteres")
            << Criador(individual) << "AB" << "NOTA_FISCAL_SAIDA.NR_SERIE_NF_SAIDA" << "AB   "
            << "txtDadosGeraisIndividual(1)" << "C" << "C" << semProcesso;
        // The monthly update always empties the court order's number.
        QTest::newRow("mensal") << Criador(mensal) << "" << "VUT.NR_BANCO_ARREC" << "001" << "txtDadosGerais(1)"
                                << "2" << "2" << QStringList{R"(VUT.NR_MANDADO_JUDIC: <NULL> -> "")"};
    }
    void abertaEFechada()
    {
        QFETCH(Criador, cria);
        QFETCH(QString, serie);
        QFETCH(QString, celula);
        QFETCH(QString, restaurado);
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        QFETCH(QStringList, outras);
        teste::Ambiente amb;
        teste::RelogioFixo relogio(QDateTime(QDate(2011, 3, 10), QTime(9, 0)));
        const QString id = restauraCopia(amb, cria, serie);
        QVERIFY2(!id.isEmpty(), qPrintable(amb.mensagens.textos().join(u'\n')));
        const QString tabela = celula.section(u'.', 0, 0);
        const QString coluna = celula.section(u'.', 1);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT %1 FROM %2").arg(coluna, tabela)), QStringList{restaurado});
        const QMap<QString, QString> restaurada = celulas();

        // Only looked at.
        JanelaDeclaracao* janela = abrePeloAssistente(amb);
        QVERIFY(janela);
        QCOMPARE(amb.principal.painel(2), id);
        QStringList clicadas;
        clicaTodas(janela->tabDeclaracao, clicadas);
        QVERIFY(clicadas.size() > janela->tabDeclaracao->count());
        QCOMPARE(amb.mensagens.textos(), QStringList());
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(diferencas(restaurada, celulas()).join(u'\n'), QString());
        fecha(amb);
        QCOMPARE(amb.mensagens.textos(), QStringList());
        QVERIFY(!FormularioAtual());
        QCOMPARE(diferencas(restaurada, celulas()).join(u'\n'), QString());

        // A real change: asked about, and Yes stores it.
        janela = abrePeloAssistente(amb);
        QVERIFY(janela);
        auto* texto = qobject_cast<plat::CampoTexto*>(teste::Controle(janela, campo));
        QVERIFY(texto);
        QCOMPARE(texto->texto(), restaurado);
        teste::Digita(texto, digitado);
        clicaTodas(janela->tabDeclaracao, clicadas);
        QCOMPARE(amb.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        amb.mensagens.responde(plat::Resposta::Sim);
        fecha(amb);
        QCOMPARE(amb.mensagens.textos(), QStringList{QStringLiteral("Deseja salvar a VUT?")});
        QVERIFY(!FormularioAtual());
        QStringList esperadas = outras;
        esperadas << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(celula, restaurado, gravado);
        esperadas.sort();
        QCOMPARE(diferencas(restaurada, celulas()).join(u'\n'), esperadas.join(u'\n'));
    }
};

QTEST_MAIN(TesteRestauradaSoConsultada)
#include "tst_restauradasoconsultada.moc"
