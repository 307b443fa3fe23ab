// An insumo's total at a destination (the destination's quantity of each product times the
// insumo's quantity per product, summed over the products that use it) goes into a record file
// field of nine integers and five decimals. The PI sem PPB pages refuse the include or alter
// that would make it outgrow that field, judged as the writer judges it, so what the window
// saves the writer writes. Driven as a clerk drives the pages.
#include "ApoioTeste.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "recordfile/GravaArquivoVUT.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vut;

namespace {

using teste::AMAZONIA;
using teste::DEMAIS;

// Everything the pages write, in key order.
QStringList Gravacoes()
{
    return teste::Consulta(QStringLiteral(
               "SELECT I.CD_INT_PRODUTO, D.CD_LOCAL_DESTINO, D.QT_PROD_LOC_DEST FROM DESTINO_ITEM_VUT_MEN D "
               "JOIN ITEM_VUT_MEN I ON I.ID_ITEM_VUT = D.ID_ITEM_VUT ORDER BY D.ID_DEST_PRODUTO"))
           + teste::Consulta(QStringLiteral(
               "SELECT I.CD_INT_PRODUTO, N.CD_INT_INSUMO, N.QT_INSUMO_POR_PROD FROM INSUMO_ITEM_VUT_MEN N "
               "JOIN ITEM_VUT_MEN I ON I.ID_ITEM_VUT = N.ID_ITEM_VUT ORDER BY N.ID_INSUMO_ITEM"))
           + teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM NCM_VUT"));
}

struct Cenario : teste::MensalAberta {
    PaginaPIsemPPB* p = nullptr;

    Cenario()
        : MensalAberta(PaginaPIsemPPB::PAGINA, [](const QString&) {
              for (const char* codigo : {"I1", "I2"})
                  ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO PRODUTO VALUES (?, 'Insumo')"),
                                     {QString::fromUtf8(codigo)}));
          })
    {
        p = janela->paginaPIsemPPB;
    }

    void clica(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    // The quantity a row click brought erased first: a field full to its nine integers takes no
    // digit typed over its selection.
    void substitui(plat::CampoTexto* campo, const QString& texto)
    {
        digita(campo, QString());
        digita(campo, texto);
    }

    // A product at a destination ("1" Amazônia Ocidental, "2" the rest of the country).
    void produto(const QString& codigo, const QString& destino, const QString& quantidade)
    {
        teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        digita(p->mskNumNCM_TabPIsemPPB, QStringLiteral("12345678"));
        digita(p->txtCodProdPIsemPPB, codigo);
        teste::Escolhe(p->cboUnidadePIsemPPB, QStringLiteral("CAIXA"));
        teste::Escolhe(p->cboLocalPIsemPPB, destino == QLatin1String("1") ? AMAZONIA : DEMAIS);
        digita(p->mskPIsemPPB[3], quantidade);
        clica(p->cmdIncluir_tabPIsemPPB_CCI);
    }
    // The quantity of the product grid's row altered.
    void alteraProduto(int linha, const QString& quantidade)
    {
        teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        teste::ClicaLinha(p->grdConsultaProduto_fraPIsemPPB, linha);
        substitui(p->mskPIsemPPB[3], quantidade);
        clica(p->cmdAlterar_tabPIsemPPB_CCI);
    }
    void escolheProduto(const QString& produto)
    {
        teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        teste::Escolhe(p->cboDocProdutoPIsemPPB, produto);
    }
    void insumo(const QString& produto, const QString& codigo, const QString& quantidade)
    {
        escolheProduto(produto);
        digita(p->mskNumNCMInsumo, QStringLiteral("87654321"));
        digita(p->txtCodInsPIsemPPB, codigo);
        teste::Escolhe(p->cboUnidadeInsumo, QStringLiteral("UNIDADE"));
        digita(p->mskPIsemPPB[4], quantidade);
        clica(p->cmdIncluirInsumo);
    }
    // The quantity of the product's first insumo altered.
    void alteraInsumo(const QString& produto, const QString& quantidade)
    {
        escolheProduto(produto);
        plat::Grade* g = p->grdConsultaInsumo_fraCCI;
        const QRect area = g->visualRect(g->model()->index(0, 3));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, area.center());
        substitui(p->mskPIsemPPB[4], quantidade);
        clica(p->cmdAlterarInsumo);
    }

    // One step: "P product destination quantity", "AP row quantity", "I product insumo quantity",
    // "AI product quantity".
    void passo(const QString& texto)
    {
        const QStringList a = texto.split(QLatin1Char(' '));
        if (a.at(0) == QLatin1String("P"))
            produto(a.at(1), a.at(2), a.at(3));
        else if (a.at(0) == QLatin1String("AP"))
            alteraProduto(a.at(1).toInt(), a.at(2));
        else if (a.at(0) == QLatin1String("I"))
            insumo(a.at(1), a.at(2), a.at(3));
        else
            alteraInsumo(a.at(1), a.at(2));
    }

    // The declaration written as the save command leaves it: its records 33, each as the insumo
    // code and the total of columns 552-565; `escrito` tells whether the file was written.
    QStringList registros33(const QString& operacao, bool* escrito = nullptr)
    {
        QTemporaryDir pasta;
        principal->definePainel(1, operacao);
        vDiretorioGravacao = pasta.path() + QLatin1Char('/');
        GravaArquivoVUT(id);
        QStringList r;
        const QString nome = QDir(pasta.path()).filePath(QString(id).remove(u'/'));
        if (escrito)
            *escrito = QFile::exists(nome);
        const QByteArray arquivo = QFile::exists(nome) ? teste::ConteudoArquivo(nome) : QByteArray();
        for (const QByteArray& linha : arquivo.split('\n'))
            if (linha.startsWith("33"))
                r << QString::fromLatin1(linha.mid(5, 15).trimmed() + '|' + linha.mid(551, 14));
        return r;
    }
};

QString Excede(const QString& insumo, const QString& destino)
{
    return QStringLiteral("A quantidade total do insumo %1 em %2 excederia 999.999.999,99999.").arg(insumo, destino);
}

} // namespace

class TesteTotaisInsumo : public QObject {
    Q_OBJECT
private slots:
    // The steps before the last are taken; the last is refused with the message on the quantity
    // it typed, this page and sub-page in front, nothing written.
    void recusado_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<QString>("mensagem");
        const QString i1Amazonia = Excede(QStringLiteral("I1"), AMAZONIA);
        QTest::newRow("um produto de 500000000 x 2") << QStringList{"P AB 1 500000000"} << "I AB I1 2" << i1Amazonia;
        QTest::newRow("a maior quantidade x 2") << QStringList{"P AB 1 999999999,99999"} << "I AB I1 2" << i1Amazonia;
        QTest::newRow("dois produtos de 600000000")
            << QStringList{"P AB 1 600000000", "P P2 1 600000000", "I AB I1 1"} << "I P2 I1 1" << i1Amazonia;
        QTest::newRow("quantidade do produto alterada")
            << QStringList{"P AB 1 500000000", "I AB I1 1,5"} << "AP 1 700000000" << i1Amazonia;
        QTest::newRow("quantidade do insumo alterada")
            << QStringList{"P AB 1 500000000", "I AB I1 1"} << "AI AB 2" << i1Amazonia;
        QTest::newRow("outro destino do produto")
            << QStringList{"P AB 1 1", "I AB I1 2"} << "P AB 2 999999999" << Excede(QStringLiteral("I1"), DEMAIS);
        // 999999999,99999 + 0,00001 x 0,5: the exact total ends in 5 at the sixth decimal and
        // rounds, as the writer rounds it, to ten integers.
        QTest::newRow("arredondado para cima")
            << QStringList{"P AB 1 999999999,99999", "P P2 1 0,00001", "I AB I1 1"} << "I P2 I1 0,5" << i1Amazonia;
    }
    void recusado()
    {
        QFETCH(QStringList, antes);
        QFETCH(QString, ultimo);
        QFETCH(QString, mensagem);
        Cenario c;
        for (const QString& passo : antes)
            c.passo(passo);
        QCOMPARE(c.mensagens.textos(), QStringList());
        const QStringList gravado = Gravacoes();

        c.passo(ultimo);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(Gravacoes(), gravado);
        const bool doInsumo = ultimo.startsWith(u'I') || ultimo.startsWith(QLatin1String("AI"));
        QCOMPARE(QApplication::focusWidget(), c.p->mskPIsemPPB[doInsumo ? 4 : 3]);
        QCOMPARE(c.janela->tabDeclaracao->tab(), int(PaginaPIsemPPB::PAGINA));
        QCOMPARE(c.p->tabPIsemPPB->tab(), doInsumo ? PaginaPIsemPPB::SUBPAGINA_INSUMOS : PaginaPIsemPPB::SUBPAGINA_PRODUTO);

        // What was taken before is saved and written.
        c.principal->item("mnuDeclaracaoSalvar")->trigger();
        c.mensagens.limpa();
        bool escrito = false;
        c.registros33(ModoManipulaArquivo::GravarBackup, &escrito);
        QVERIFY(escrito);
        QVERIFY2(!c.mensagens.textos().join(u' ').contains(QLatin1String("erro")),
                 qPrintable(c.mensagens.textos().join(u'\n')));
    }

    // The largest totals that fit are taken, saved, and written by both operations, the field
    // at its last digit; so is a total whose sixth decimal rounds down.
    void maiorTotalGravado_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<int>("produtos"); // a record 33 under each product using the insumo
        QTest::newRow("a maior quantidade x 1") << QStringList{"P AB 1 999999999,99999", "I AB I1 1"} << 1;
        QTest::newRow("dois produtos somados")
            << QStringList{"P AB 1 500000000", "P P2 1 499999999,99999", "I AB I1 1", "I P2 I1 1"} << 2;
        QTest::newRow("arredondado para baixo")
            << QStringList{"P AB 1 999999999,99999", "P P2 1 0,00001", "I AB I1 1", "I P2 I1 0,4"} << 2;
        QTest::newRow("produto alterado até o limite")
            << QStringList{"P AB 1 1", "I AB I1 3", "AP 1 333333333,33333"} << 1;
        QTest::newRow("insumo alterado até o limite")
            << QStringList{"P AB 1 333333333,33333", "I AB I1 1", "AI AB 3"} << 1;
    }
    void maiorTotalGravado()
    {
        QFETCH(QStringList, passos);
        QFETCH(int, produtos);
        Cenario c;
        for (const QString& passo : passos)
            c.passo(passo);
        QCOMPARE(c.mensagens.textos(), QStringList());
        c.principal->item("mnuDeclaracaoSalvar")->trigger();
        QVERIFY(!vHouveAlteracao);
        for (const QString& operacao : {ModoManipulaArquivo::GravarBackup, ModoManipulaArquivo::GravarTransmissao}) {
            c.mensagens.limpa();
            QCOMPARE(c.registros33(operacao), QStringList(produtos, QStringLiteral("I1|99999999999999")));
            QVERIFY2(!c.mensagens.textos().join(u' ').contains(QLatin1String("erro")),
                     qPrintable(c.mensagens.textos().join(u'\n')));
        }
    }
};

QTEST_MAIN(TesteTotaisInsumo)
#include "tst_totaisinsumo.moc"
