// The emission date of an acquisition invoice on the four invoice pages of both windows (the
// foreign product's and the insumo's, monthly and individual), driven as a clerk drives them:
// the date is the eight digits the field shows. A date typed with a gap or a digit missing,
// or a day the calendar lacks, gives "Data inválida." alone on leaving, at Incluir and at
// Alterar, and nothing is stored; a pasted date with a one-digit day or month is shown and
// stored as its eight digits; a stored date reaches the record file as year, month, day.
#include "ApoioTeste.h"
#include "CenarioDocumentosPEIndividual.h"
#include "CenarioNFAInsumoIndividual.h"
#include "DocumentosInsumoTeste.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "filepicker/frmManipulaArquivo.h"
#include "monthly/PaginaPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "recordfile/GravaArquivoVUT.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace vut;

namespace {

const QString DATA_INVALIDA = QStringLiteral("Data inválida.");
const QString CNPJ = QStringLiteral("11222333000181");
// Held to a year from 2003 on: with a date read as another year it would draw a CFOP message.
const QString CFOP = QStringLiteral("1102");
const QString DATA_VALIDA = QStringLiteral("15032009");

const QString MENSAL_PE = QStringLiteral("mensal PE");
const QString MENSAL_INSUMO = QStringLiteral("mensal insumo");
const QString INDIVIDUAL_PE = QStringLiteral("individual PE");
const QString INDIVIDUAL_INSUMO = QStringLiteral("individual insumo");

const QString TECLAS = QStringLiteral("teclas");
const QString COLA = QStringLiteral("cola");

// One invoice page: its entry, its buttons, what it stores and the record that writes it.
struct PaginaNota {
    virtual ~PaginaNota() = default;
    virtual teste::Mensagens& mensagens() = 0;
    virtual vut::frmVUTKOR& principal() = 0;
    virtual QString declaracao() const = 0;
    // The entry of the invoice opened: the item or insumo and destination chosen, "NF" clicked.
    virtual void ateNF() = 0;
    // A whole invoice typed, field by field, of 15/03/2009.
    virtual void preenche() = 0;
    virtual plat::CampoMascarado* data() const = 0;
    virtual QAbstractButton* incluir() const = 0;
    virtual QAbstractButton* alterar() const = 0;
    virtual plat::Grade* grade() const = 0;
    virtual QString tabela() const = 0;
    virtual QByteArray registro() const = 0; // the record type that carries the invoice
    // The grid read again from the database, where its rows hold what the row load writes into
    // the entry (the monthly pages'); the individual pages' row load reads the database.
    virtual void recarrega() {}

    QStringList datas() const
    {
        return teste::Consulta(QStringLiteral("SELECT DT_EMISS_NF_AQUIS FROM %1 ORDER BY ID_ITEM_NFA").arg(tabela()));
    }
    // The declaration written for transmission: the emission date's columns 31 to 38 of the
    // invoice's record.
    QByteArray dataNoRegistro()
    {
        QTemporaryDir pasta;
        principal().definePainel(1, ModoManipulaArquivo::GravarTransmissao);
        vDiretorioGravacao = pasta.path() + QLatin1Char('/');
        GravaArquivoVUT(declaracao());
        const QByteArray arquivo =
            teste::ConteudoArquivo(QDir(pasta.path()).filePath(declaracao().remove(QLatin1Char('/'))));
        for (QByteArray linha : arquivo.split('\n'))
            if (linha.startsWith(registro()))
                return linha.mid(30, 8);
        return {};
    }
};

void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }

// A grid's first data row clicked with the mouse in its first column shown.
void ClicaPrimeiraLinha(plat::Grade* grade)
{
    int coluna = 1;
    while (coluna < grade->cols() - 1 && grade->colWidth(coluna) <= 0)
        ++coluna;
    teste::ClicaLinha(grade, 1, coluna);
}

struct MensalPE : PaginaNota {
    teste::MensalAberta m{PaginaPE::PAGINA, [](const QString& id) {
                              ExecutaSQL(cn, Sql(QStringLiteral(
                                                     "INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, "
                                                     "NM_INT_PRODUTO, CD_NCM_PRODUTO, NM_UNID_MED_PROD, "
                                                     "IND_MOD_INTERNACAO, QT_PROD_UNID_EST) VALUES (?, 'P2', 'Nome', "
                                                     "'12345678', 'UNIDADE', '1', '4,00000')"),
                                                 {id}));
                              ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, "
                                                                "CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                                                                "VALUES (?, '1', '10,00000')"),
                                                 {cn->ultimoIdInserido()}));
                          }};
    PaginaPE* p = m.janela->paginaPE;

    teste::Mensagens& mensagens() override { return m.mensagens; }
    vut::frmVUTKOR& principal() override { return *m.principal; }
    QString declaracao() const override { return m.id; }
    void ateNF() override
    {
        teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(p->cboDocProdutoPE, QStringLiteral("P2"));
        teste::Escolhe(p->cboLocalDestinoProduto, teste::AMAZONIA);
        Clica(p->optNFA_tabProdutoEstrangeiro);
    }
    void preenche() override
    {
        teste::Digita(p->mskPIsemPPBNFA4, QStringLiteral("1234"));
        teste::Digita(p->txtSerieNFA_PE, QStringLiteral("A"));
        teste::Digita(p->mskPEDocOrigemMensal, DATA_VALIDA);
        teste::Digita(p->txtItemNFA_PE, QStringLiteral("1"));
        teste::Digita(p->txtCFOP_NFA_PE, CFOP);
        teste::Digita(p->mskCNPJEmissorNFA_PE, CNPJ);
        teste::Digita(p->mskQtUnidMedComNFA_PE, QStringLiteral("3"));
        teste::Digita(p->mskVlUnitMedComNFA_PE, QStringLiteral("10"));
    }
    plat::CampoMascarado* data() const override { return p->mskPEDocOrigemMensal; }
    QAbstractButton* incluir() const override { return p->cmdIncluir_tabProdutoEstrangeiro; }
    QAbstractButton* alterar() const override { return p->cmdAlterar_tabProdutoEstrangeiro; }
    plat::Grade* grade() const override { return p->grdConsultaNFA_tabProdutoEstrangeiro; }
    QString tabela() const override { return QStringLiteral("ITEM_NFA_PE_MEN"); }
    QByteArray registro() const override { return "12"; }
    void recarrega() override { p->CarregaGridPENFA(); }
};

struct MensalInsumo : PaginaNota {
    insumoteste::Documentos m;

    MensalInsumo()
    {
        // P0's quantities are the largest the fields take: their product would not fit the
        // record file, whose writing is what this page is read through here.
        ExecutaSQL(cn, Sql(QStringLiteral("UPDATE DESTINO_ITEM_VUT_MEN SET QT_PROD_LOC_DEST = '1,00000' "
                                          "WHERE ID_ITEM_VUT = ?"),
                           {m.itens.value(QStringLiteral("P0"))}));
    }

    teste::Mensagens& mensagens() override { return m.mensagens; }
    vut::frmVUTKOR& principal() override { return *m.principal; }
    QString declaracao() const override { return m.id; }
    void ateNF() override { m.ateTipo(2); }
    void preenche() override
    {
        PaginaPIsemPPBDocumentos* d = m.d;
        teste::Digita(d->mskPIsemPPBNFA0, QStringLiteral("1234"));
        teste::Digita(d->txtPIsemPPBNFA[1], QStringLiteral("A1"));
        teste::Digita(d->mskEmissaoNFA_PIsemPPB, DATA_VALIDA);
        teste::Digita(d->txtPIsemPPBNFA[3], QStringLiteral("5"));
        teste::Digita(d->txtPIsemPPBNFA[4], CFOP);
        teste::Digita(d->mskCNPJEmissorNFA_PIsemPPB, CNPJ);
        teste::Digita(m.p->mskPIsemPPB[15], QStringLiteral("10,5"));
        teste::Digita(m.p->mskPIsemPPB[17], QStringLiteral("1,25"));
    }
    plat::CampoMascarado* data() const override { return m.d->mskEmissaoNFA_PIsemPPB; }
    QAbstractButton* incluir() const override { return m.d->cmdIncluir_tabPIsemPPB; }
    QAbstractButton* alterar() const override { return m.d->cmdAlterar_tabPIsemPPB; }
    plat::Grade* grade() const override { return m.d->grdConsultaNFA_tabPIsemPPB; }
    QString tabela() const override { return QStringLiteral("ITEM_NFA_INS_MEN"); }
    QByteArray registro() const override { return "34"; }
    void recarrega() override { m.d->CarregaGridPIsemPPBNFA(); }
};

struct IndividualPE : PaginaNota {
    teste::docpei::Cenario c{[] {
        teste::docpei::Item(300, QStringLiteral("001"));
    }};
    PaginaPEIndividual* p = c.j->paginaPE;

    teste::Mensagens& mensagens() override { return c.mensagens; }
    vut::frmVUTKOR& principal() override { return c.principal; }
    QString declaracao() const override { return teste::docpei::ID; }
    void ateNF() override
    {
        c.entra();
        c.escolheItem(0);
        c.clica(p->optNFA_tabProdutoEstrangeiro);
    }
    void preenche() override
    {
        const QString v[] = {QStringLiteral("1234"), QStringLiteral("A1"), DATA_VALIDA, QStringLiteral("001"),
                             CFOP, CNPJ, QStringLiteral("3,5"), QStringLiteral("1,25")};
        plat::CampoTexto* const campos[] = {p->mskProdutoEstrangeiroNFA[7], p->txtProdutoEstrangeiroNFA[1],
                                            p->mskProdutoEstrangeiroNFA[0], p->txtProdutoEstrangeiroNFA[2],
                                            p->txtProdutoEstrangeiroNFA[3], p->mskProdutoEstrangeiroNFA[1],
                                            p->mskProdutoEstrangeiroNFA[2], p->mskProdutoEstrangeiroNFA[3]};
        for (int i = 0; i < 8; ++i)
            teste::Digita(campos[i], v[i]);
    }
    plat::CampoMascarado* data() const override { return p->mskProdutoEstrangeiroNFA[0]; }
    QAbstractButton* incluir() const override { return p->cmdIncluir_TabPE; }
    QAbstractButton* alterar() const override { return p->cmdAlterar_TabPE; }
    plat::Grade* grade() const override { return p->grdConsultaNFA_tabProdutoEstrangeiro; }
    QString tabela() const override { return QStringLiteral("ITEM_NFA_PE_IND"); }
    QByteArray registro() const override { return "12"; }
};

struct IndividualInsumo : PaginaNota {
    teste::nfai::Cenario c;

    teste::Mensagens& mensagens() override { return c.mensagens; }
    vut::frmVUTKOR& principal() override { return c.principal; }
    QString declaracao() const override { return teste::nfai::ID; }
    void ateNF() override { c.ateNF(); }
    void preenche() override
    {
        QStringList v = teste::nfai::Cenario::valida();
        v[2] = DATA_VALIDA;
        v[4] = CFOP;
        c.preenche(v);
    }
    plat::CampoMascarado* data() const override { return c.mn(0); }
    QAbstractButton* incluir() const override { return c.j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB; }
    QAbstractButton* alterar() const override { return c.j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB; }
    plat::Grade* grade() const override { return c.grade(); }
    QString tabela() const override { return QStringLiteral("ITEM_NFA_INS_IND"); }
    QByteArray registro() const override { return "34"; }
};

std::unique_ptr<PaginaNota> Abre(const QString& pagina)
{
    std::unique_ptr<PaginaNota> p;
    if (pagina == MENSAL_PE)
        p = std::make_unique<MensalPE>();
    else if (pagina == MENSAL_INSUMO)
        p = std::make_unique<MensalInsumo>();
    else if (pagina == INDIVIDUAL_PE)
        p = std::make_unique<IndividualPE>();
    else
        p = std::make_unique<IndividualInsumo>();
    p->ateNF();
    return p;
}

// The date entered into its field as the clerk does it: typed after the field is entered
// (which selects it), or pasted over the selection.
void Entra(plat::CampoMascarado* campo, const QString& modo, const QString& texto)
{
    if (modo == TECLAS) {
        teste::Digita(campo, texto);
        return;
    }
    QApplication::clipboard()->setText(texto);
    campo->setFocus(Qt::TabFocusReason);
    campo->selecionaTudo();
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
}

// The eight digits of a date shown whole, in the record file's order: year, month, day.
QByteArray AnoMesDia(const QString& digitos)
{
    return (digitos.mid(4, 4) + digitos.mid(2, 2) + digitos.left(2)).toLatin1();
}

// The cases of the date: how it comes in, what the field then shows, and whether that is a
// date (it is then stored as the field's digits).
void Casos(const std::function<QTestData&(const QString&)>& linha)
{
    linha(QStringLiteral("10/12/005_ digitada")) << TECLAS << "1012005" << "10/12/005 " << false;
    linha(QStringLiteral("10/ 2/2005 digitada")) << TECLAS << "10 22005" << "10/ 2/2005" << false;
    // Read as a number, the digits would make a year 1200, and the CFOP a message of its own.
    linha(QStringLiteral("01/01/200_ digitada")) << TECLAS << "0101200" << "01/01/200 " << false;
    linha(QStringLiteral("29/02/2100 digitada")) << TECLAS << "29022100" << "29/02/2100" << false;
    linha(QStringLiteral("29/02/2024 digitada")) << TECLAS << "29022024" << "29/02/2024" << true;
    linha(QStringLiteral("1/12/2005 colada")) << COLA << "1/12/2005" << "01/12/2005" << true;
    linha(QStringLiteral("5/11/2008 colada")) << COLA << "5/11/2008" << "05/11/2008" << true;
    linha(QStringLiteral("1.12.2005 colada")) << COLA << "1.12.2005" << "01/12/2005" << true;
}

void Colunas()
{
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("exibida");
    QTest::addColumn<bool>("valida");
}

QString Digitos(const QString& exibida) { return QString(exibida).remove(QLatin1Char('/')); }

} // namespace

class TesteDatasNotas : public QObject {
    Q_OBJECT

    // The date entered and left with Tab: "Data inválida." alone (no CFOP message) with the
    // focus kept, or nothing and the focus gone on.
    static void entraESai(PaginaNota& pg, const QString& modo, const QString& entrada, const QString& exibida,
                          bool valida)
    {
        Entra(pg.data(), modo, entrada);
        QCOMPARE(pg.data()->texto(), exibida);
        pg.mensagens().limpa();
        QTest::keyClick(pg.data(), Qt::Key_Tab);
        QCOMPARE(pg.mensagens().textos(), valida ? QStringList() : QStringList{DATA_INVALIDA});
        if (valida) {
            QVERIFY(QApplication::focusWidget() != pg.data());
        } else {
            QCOMPARE(pg.mensagens().ultima().icone, plat::Icone::Critico);
            QCOMPARE(QApplication::focusWidget(), pg.data());
        }
        pg.mensagens().limpa();
    }

    // An invalid date at a command: the click finds the field's leave check failing and is no
    // click ("Data inválida." once); the command run where no field is left (a click by code,
    // as a stored row loaded into the entry would bring it) refuses it with its own check,
    // before the CFOP's. Either way nothing is written.
    static void recusaNoComando(PaginaNota& pg, QAbstractButton* botao, const QStringList& guardadas)
    {
        Clica(botao);
        QCOMPARE(pg.mensagens().textos(), QStringList{DATA_INVALIDA});
        QCOMPARE(pg.datas(), guardadas);
        pg.mensagens().limpa();
        botao->click();
        QCOMPARE(pg.mensagens().textos(), QStringList{DATA_INVALIDA});
        QCOMPARE(pg.mensagens().ultima().icone, plat::Icone::Critico);
        QCOMPARE(QApplication::focusWidget(), pg.data());
        QCOMPARE(pg.datas(), guardadas);
    }

private slots:
    void init() { vHouveAlteracao = false; }

    void inclui_data()
    {
        Colunas();
        for (const QString& pagina : {MENSAL_PE, MENSAL_INSUMO, INDIVIDUAL_PE, INDIVIDUAL_INSUMO})
            Casos([&pagina](const QString& caso) -> QTestData& {
                return QTest::addRow("%s: %s", qPrintable(pagina), qPrintable(caso)) << pagina;
            });
    }
    void inclui()
    {
        QFETCH(QString, pagina);
        QFETCH(QString, modo);
        QFETCH(QString, entrada);
        QFETCH(QString, exibida);
        QFETCH(bool, valida);
        std::unique_ptr<PaginaNota> pg = Abre(pagina);
        pg->preenche();
        entraESai(*pg, modo, entrada, exibida, valida);
        if (QTest::currentTestFailed())
            return;
        if (!valida) {
            recusaNoComando(*pg, pg->incluir(), {});
            return;
        }
        Clica(pg->incluir());
        QCOMPARE(pg->mensagens().textos(), QStringList());
        QCOMPARE(pg->datas(), QStringList{Digitos(exibida)});
        QCOMPARE(pg->dataNoRegistro(), AnoMesDia(Digitos(exibida)));
    }

    // One page of each window: a stored invoice loaded from its grid row, its date changed.
    void altera_data()
    {
        Colunas();
        for (const QString& pagina : {MENSAL_PE, INDIVIDUAL_PE})
            Casos([&pagina](const QString& caso) -> QTestData& {
                return QTest::addRow("%s: %s", qPrintable(pagina), qPrintable(caso)) << pagina;
            });
    }
    void altera()
    {
        QFETCH(QString, pagina);
        QFETCH(QString, modo);
        QFETCH(QString, entrada);
        QFETCH(QString, exibida);
        QFETCH(bool, valida);
        std::unique_ptr<PaginaNota> pg = Abre(pagina);
        pg->preenche();
        Clica(pg->incluir());
        QCOMPARE(pg->datas(), QStringList{DATA_VALIDA});
        ClicaPrimeiraLinha(pg->grade());
        QCOMPARE(pg->data()->digitos(), DATA_VALIDA);
        QVERIFY(pg->alterar()->isEnabled());
        entraESai(*pg, modo, entrada, exibida, valida);
        if (QTest::currentTestFailed())
            return;
        if (!valida) {
            recusaNoComando(*pg, pg->alterar(), {DATA_VALIDA});
            return;
        }
        Clica(pg->alterar());
        QCOMPARE(pg->mensagens().textos(), QStringList());
        QCOMPARE(pg->datas(), QStringList{Digitos(exibida)});
        QCOMPARE(pg->dataNoRegistro(), AnoMesDia(Digitos(exibida)));
    }

    // A stored date the record file brought as it held it, a digit short: loaded into the
    // entry it shows its gap, and neither command stores it again.
    void guardadaIncompleta_data()
    {
        QTest::addColumn<QString>("pagina");
        for (const QString& pagina : {MENSAL_PE, MENSAL_INSUMO, INDIVIDUAL_PE, INDIVIDUAL_INSUMO})
            QTest::newRow(qPrintable(pagina)) << pagina;
    }
    void guardadaIncompleta()
    {
        QFETCH(QString, pagina);
        std::unique_ptr<PaginaNota> pg = Abre(pagina);
        pg->preenche();
        Clica(pg->incluir());
        ExecutaSQL(cn, Sql(QStringLiteral("UPDATE %1 SET DT_EMISS_NF_AQUIS = '1012005'").arg(pg->tabela())));
        pg->recarrega();
        ClicaPrimeiraLinha(pg->grade());
        QCOMPARE(pg->data()->texto(), QStringLiteral("10/12/005 "));
        pg->mensagens().limpa();
        Clica(pg->alterar());
        QCOMPARE(pg->mensagens().textos(), QStringList{DATA_INVALIDA});
        QCOMPARE(QApplication::focusWidget(), pg->data());
        QCOMPARE(pg->datas(), QStringList{QStringLiteral("1012005")});
    }

    // What a paste puts into the date field: a whole date as its eight digits when it covers
    // the field from its start; digits alone as typed; anything else nothing.
    void colagem_data()
    {
        QTest::addColumn<QString>("antes");   // typed first
        QTest::addColumn<int>("inicio");       // the caret, -1 the whole text selected
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("exibida");
        QTest::newRow("oito dígitos") << "" << -1 << "05112008" << "05/11/2008";
        QTest::newRow("dia e mês de um dígito, hífen") << "" << -1 << "5-1-2008" << "05/01/2008";
        QTest::newRow("com brancos e quebra de linha") << "" << -1 << " 5/11/2008\n" << "05/11/2008";
        QTest::newRow("sobre outra data") << "01012009" << -1 << "5/11/2008" << "05/11/2008";
        QTest::newRow("no começo do campo vazio") << "" << 0 << "1.12.2005" << "01/12/2005";
        QTest::newRow("data inteira no meio") << "0101" << 3 << "5/11/2008" << "01/01/    ";
        QTest::newRow("ano de dois dígitos") << "" << -1 << "5/11/08" << "";
        QTest::newRow("separadores diferentes") << "" << -1 << "5/11.2008" << "";
        QTest::newRow("dia de três dígitos") << "" << -1 << "105/11/2008" << "";
        QTest::newRow("texto") << "" << -1 << "ontem" << "";
        QTest::newRow("ano digitado em partes") << "0511" << 6 << "2008" << "05/11/2008";
        QTest::newRow("dígitos além do campo") << "0511" << 6 << "20081" << "05/11/    ";
    }
    void colagem()
    {
        QFETCH(QString, antes);
        QFETCH(int, inicio);
        QFETCH(QString, colado);
        QFETCH(QString, exibida);
        plat::CampoMascarado campo;
        CampoDataNotaFiscal::Aplica(&campo, {});
        campo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&campo));
        teste::Digita(&campo, antes);
        if (inicio >= 0)
            campo.setCursorPosition(inicio);
        else
            campo.selecionaTudo();
        QApplication::clipboard()->setText(colado);
        QTest::keyClick(&campo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(campo.texto(), exibida.trimmed().isEmpty() ? QString() : exibida);
    }

    // The eight places of a date as the field shows them, a blank where no digit stands.
    void lugares_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("lugares");
        QTest::addColumn<bool>("data");
        QTest::newRow("inteira") << "15032009" << "15032009" << true;
        QTest::newRow("sem o último") << "1503200" << "1503200 " << false;
        QTest::newRow("branco no mês") << "15 32009" << "15 32009" << false;
        QTest::newRow("branco no dia") << " 1032009" << " 1032009" << false;
        QTest::newRow("vazia") << "" << "" << true;
        QTest::newRow("29/02/2100") << "29022100" << "29022100" << false;
        QTest::newRow("29/02/2000") << "29022000" << "29022000" << true;
    }
    void lugares()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, lugares);
        QFETCH(bool, data);
        plat::CampoMascarado campo;
        CampoDataNotaFiscal::Formata(&campo);
        campo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&campo));
        teste::Digita(&campo, teclas);
        QCOMPARE(CampoDataNotaFiscal::Digitos(&campo), lugares);
        QCOMPARE(CampoDataNotaFiscal::Valida(&campo), data);
    }
};

QTEST_MAIN(TesteDatasNotas)
#include "tst_datasnotas.moc"
