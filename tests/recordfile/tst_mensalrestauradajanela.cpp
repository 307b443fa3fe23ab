// A monthly declaration restored from a record file and opened in its window: the general
// data and the 100% nacional items as the file brought them.
#include "ApoioTeste.h"
#include "MensalTeste.h"
#include "RegistrosItemTeste.h"
#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vut;
using namespace teste::arquivo;

namespace {

// A 100% nacional record of the monthly layout: value, quantity and statistical quantity at
// its end.
QByteArray nacional(const QByteArray& codigo, const QByteArray& nome, const QByteArray& unidade, const QByteArray& valor,
                    const QByteArray& quantidade, const QByteArray& quantidadeEst)
{
    Reg41 r;
    r.codigo = codigo;
    r.nome = nome;
    r.unidade = unidade;
    r.qtNfs = zeros(14);
    r.qtEst = zeros(14);
    r.vlNfs = zeros(20);
    // The three amounts come at the end of the record at widths 15, 14 and 14, while the earlier
    // quantity and value fields stay zeros; for example, "000000000001250" shows as "12,50" and
    // "00000000250000" as "2,50000" in the grid.
    r.resto = campo(valor, 15) + campo(quantidade, 14) + campo(quantidadeEst, 14);
    return r.bytes();
}

} // namespace

class TesteMensalRestauradaJanela : public QObject {
    Q_OBJECT

private slots:
    void abertaNaJanela()
    {
        teste::BancoTeste banco(false);
        teste::Mensagens mensagens;
        teste::RelogioFixo relogio(QDateTime(QDate(2009, 8, 10), QTime(9, 0)));
        RegistraJanelaMensal();
        frmVUTKOR principal;
        QVERIFY(principal.MDIForm_Load());
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        // The item's NCM row supplies the "8765.43.21" code and the "UN" unit that both grid rows
        // show.
        teste::Executa(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO, DESCR_NCM_PRODUTO, NM_UNID_MED_EST) "
                                      "VALUES ('87654321', 'Porcas de aço', 'UN')"));
        vImportaTabela = QStringLiteral("NAO");

        Geral g;
        g.banco = "341";
        g.agencia = "0567";
        g.conta = "0000000000000098765";
        const QByteArray conteudo =
            arquivo({Cabecalho{}.bytes(), g.bytes(), registro02('N'), registro03(),
                     nacional("CAFE01", "CAFE TORRADO", "PACOTE", "000000000001250", "00000000250000", "00000000125000"),
                     nacional("  ACUCAR", "ACUCAR", "KG", zeros(15), "00000000100000", zeros(14))});
        QFile f(QDir(banco.pasta()).filePath(QStringLiteral("backup")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        // The panel's operation is set before the restore runs, so the restore treats the file as
        // a backup.
        principal.definePainel(1, ModoManipulaArquivo::RestaurarBackup);
        RestauraArquivoVUT(banco.pasta(), QStringLiteral("backup"));
        // The message names the declaration the restore created, and that name is the id opened
        // below; the messages are cleared so that the opening can be checked for silence.
        QCOMPARE(mensagens.textos(), QStringList{QStringLiteral("Backup restaurado com o nome 00001/09")});
        mensagens.limpa();

        // The id is set before the window opens so that enmAbrirMensal loads this declaration; it
        // is cleared at the end so that later code does not see it.
        frmAssistenteVUT::idVutMicro = QStringLiteral("00001/09");
        QVERIFY(AbreFormulario(frmCodVUTmensalNovo));
        auto* janela = dynamic_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
        QVERIFY(janela);
        janela->FuncaoForm(enmAbrirMensal);
        QCOMPARE(mensagens.textos(), QStringList{});

        // The month and year come back from the file, and the bank, branch and account are the
        // values set on the general record above.
        QCOMPARE(janela->txtDadosGeraisMensal[0]->texto(), QStringLiteral("07"));
        QCOMPARE(janela->txtDadosGeraisMensal[1]->texto(), QStringLiteral("2009"));
        QCOMPARE(janela->mskDadosGerais[1]->texto(), QStringLiteral("12.345.678/0001-95"));
        QCOMPARE(janela->txtDadosGerais[1]->texto(), QStringLiteral("341"));
        QCOMPARE(janela->txtDadosGerais[2]->texto(), QStringLiteral("0567"));
        QCOMPARE(janela->txtDadosGerais[3]->texto(), QStringLiteral("0000000000000098765"));

        teste::ClicaAba(janela->tabDeclaracao, Pagina100Nacional::PAGINA);
        const plat::Grade* grade = janela->pagina100Nacional->grdConsulta100NacionalMensal;
        // The grid has one row besides the items, so two items restored give rows() minus one
        // equal to 2.
        QCOMPARE(grade->rows() - 1, 2);
        // Name as the record has it; amounts of zeros stored as empty text, shown so.
        QCOMPARE(teste::LinhaDaGrade(grade, 1).mid(2),
                 (QStringList{"CAFE01", QStringLiteral("CAFE TORRADO").leftJustified(45, QLatin1Char(' ')), "2,50000",
                              "8765.43.21", "PACOTE", "1,25000", "12,50", "UN"}));
        // "  ACUCAR" appears without its blanks, and the zero value and zero statistical quantity
        // appear as empty cells.
        QCOMPARE(teste::LinhaDaGrade(grade, 2).mid(2),
                 (QStringList{"ACUCAR", QStringLiteral("ACUCAR").leftJustified(45, QLatin1Char(' ')), "1,00000",
                              "8765.43.21", "KG", "", "", "UN"}));
        teste::Captura(janela, QStringLiteral("mensal_restaurada"));
        // The global flags this test changed are reset so that they do not carry into whatever
        // runs next.
        vHouveAlteracao = false;
        frmAssistenteVUT::idVutMicro.clear();
    }
};

QTEST_MAIN(TesteMensalRestauradaJanela)
#include "tst_mensalrestauradajanela.moc"
