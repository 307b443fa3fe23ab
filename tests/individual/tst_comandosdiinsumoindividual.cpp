// The DIs of an insumo on the individual window's "Documentos de Origem" sub-page, driven as a
// user drives them: item, insumo and "DI" chosen with the keys, DIs typed and stored with
// Incluir, grid rows clicked, altered and deleted; what reaches ITEM_DI_INS_IND and
// ITEM_IMPORT_288_INS read back.
#include "CenarioDocumentosInsumoIndividual.h"

#include "DialogoModal.h"

#include "checks/Verificacoes.h"
#include "platform/MessageBox.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace vut;
using namespace teste::insumoind;

namespace {

using teste::Consulta;

const QString DI_A = QStringLiteral("0812345678");
const QString DI_B = QStringLiteral("0712345676");
const QString ANTIGA = QStringLiteral("961234567123456");
const QString REPETIDA = QStringLiteral("DI já incluída.");
const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
const QString NAO_ENCONTRADA = QStringLiteral("Código de Moeda não encontrado!");
const QString INVALIDO = QStringLiteral("Campo inválido.");
const QString NUMERO_INVALIDO = QStringLiteral("Número da DI inválido.");
const QString SEM_DOCUMENTO = QStringLiteral("Inclua ou selecione um documento.");

// Nine digits whose last one passes as their check digit: what the field lets through.
QString Curto()
{
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(QStringLiteral("07123456") + QString::number(d), QStringLiteral("DI")))
            return QStringLiteral("07123456") + QString::number(d);
    return {};
}

QStringList DIs()
{
    return Consulta(QStringLiteral("SELECT ID_INSUMO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, "
                                   "IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_NFS FROM ITEM_DI_INS_IND ORDER BY ID_ITEM_DI"));
}

QStringList Valores()
{
    return Consulta(QStringLiteral("SELECT ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, CD_MOEDA_FRETE, "
                                   "VL_FRETE_UNID_NFS, CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS FROM ITEM_IMPORT_288_INS "
                                   "ORDER BY ID_ITEM_DI"));
}

QString Guardado(const QString& texto) { return texto.isNull() ? QStringLiteral("") : texto; }

// A stored DI of insumo `insumo` with adição 001, item 1 and quantity 2,50000; `flags` "DL,SUSP"
// as two letters.
void DIGravada(qint64 id, qint64 insumo, const QString& numero, const QString& antiga, const QString& flags,
               const QString& adicao = QStringLiteral("001"))
{
    Executa(QStringLiteral("INSERT INTO ITEM_DI_INS_IND (ID_ITEM_DI, ID_INSUMO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, "
                           "NR_ITEM_ADICAO, IND_DL_288_67, IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_NFS) "
                           "VALUES (?, ?, ?, ?, ?, '1', ?, ?, '2,50000')"),
            {id, insumo, Guardado(numero), Guardado(antiga), adicao, flags.mid(0, 1), flags.mid(1, 1)});
}

void ValoresGravados(qint64 idDI)
{
    Executa(QStringLiteral("INSERT INTO ITEM_IMPORT_288_INS (ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, "
                           "CD_MOEDA_FRETE, VL_FRETE_UNID_NFS, CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS) "
                           "VALUES (?, '220', '10,0000000', '978', '1,5000000', '', '0,0000000')"),
            {idDI});
}

// The entry as text: the form shown (S or N), the number's digits, the five parts, the
// quantity, the Decreto-Lei box (x or -), the suspension (x or -, e or d), the three value
// frames (o open, c closed), then the three currencies and values.
const QString LIMPA =
    QStringList{"S", "", "", "", "", "", "", "", "x", "-e", "ooo", "", "", "", "", "", ""}.join(QLatin1Char('|'));

struct DI : Cenario {
    explicit DI(const std::function<void()>& antes = {}) : Cenario(antes) {}

    plat::CampoTexto* t(int i) const { return j->paginaPIsemPPB->txtPIsemPPBDI[i]; }
    plat::CampoMascarado* numero() const { return j->paginaPIsemPPB->mskNumDI_PIsemPPBDI; }
    plat::CampoMascarado* quantidade() const { return j->paginaPIsemPPB->mskPIsemPPBDI[0]; }
    plat::CampoTexto* moeda(int i) const { return j->paginaPIsemPPB->txtMoedaDI_PIsemPPB[i]; }
    plat::CampoMascarado* valor(int i) const { return j->paginaPIsemPPB->mskVlUnitMedidaDI_PIsemPPB[i]; }
    plat::CaixaMarcacao* dl() const { return j->paginaPIsemPPB->chkDecretoLei28867_tabPIsemPPB_DI; }
    plat::CaixaMarcacao* suspensao() const { return j->paginaPIsemPPB->chk_Suspensao_DI_TabPIsemPPB; }
    plat::Grade* grade() const { return j->paginaPIsemPPB->grdConsultaDI_tabPIsemPPB; }
    void ateDI(const QString& codigo = QStringLiteral("IB")) { ateTipo(0, QStringLiteral("001"), codigo); }

    QWidget* controle(const QString& nome) const { return teste::Controle(j, nome); }
    // One step as a user takes it: "name=text" typed into the emptied field (a control array's
    // element as "name(element)"), or a click on "Não", "DL" or "S" (the two boxes).
    void passo(const QString& p)
    {
        if (p == QStringLiteral("Não"))
            return clica(j->paginaPIsemPPB->optAnterior1997_tabPIsemPPB_DI);
        if (p == QStringLiteral("DL"))
            return clica(dl());
        if (p == QStringLiteral("S"))
            return clica(suspensao());
        auto* c = qobject_cast<plat::CampoTexto*>(controle(p.section(QLatin1Char('='), 0, 0)));
        QVERIFY2(c && c->isVisible() && c->isEnabled(), qPrintable(p));
        digita(c, p.section(QLatin1Char('='), 1));
    }
    void passos(const QStringList& ps)
    {
        for (const QString& p : ps)
            passo(p);
    }
    // A whole electronic DI under the Decreto-Lei, its insurance and freight left blank.
    static QStringList completa(const QString& numero = DI_A)
    {
        return {"mskNumDI_PIsemPPBDI=" + numero, "txtPIsemPPBDI(4)=1", "txtPIsemPPBDI(5)=1", "mskPIsemPPBDI(0)=3,5",
                "txtMoedaDI_PIsemPPB(0)=220", "mskVlUnitMedidaDI_PIsemPPB(0)=10,25"};
    }
    // The old form's three parts.
    static QStringList antiga(const QString& partes = ANTIGA)
    {
        return {"Não", "txtPIsemPPBDI(1)=" + partes.mid(0, 2), "txtPIsemPPBDI(2)=" + partes.mid(2, 7),
                "txtPIsemPPBDI(3)=" + partes.mid(9, 6)};
    }

    QString entrada() const
    {
        QStringList r{j->paginaPIsemPPB->fraPosterior1997_tabPIsemPPB_DI->isHidden() ? QStringLiteral("N") : QStringLiteral("S"),
                      numero()->digitos()};
        for (int i = 1; i <= 5; ++i)
            r << t(i)->texto();
        r << quantidade()->texto() << (dl()->value() == plat::MARCADO ? QStringLiteral("x") : QStringLiteral("-"))
          << QString(suspensao()->value() == plat::MARCADO ? QLatin1Char('x') : QLatin1Char('-'))
                 + (suspensao()->isEnabled() ? QLatin1Char('e') : QLatin1Char('d'));
        QString quadros;
        for (const QWidget* f : {j->paginaPIsemPPB->fraInsumo_tabPIsemPPB_DI, j->paginaPIsemPPB->fraFreteInternacional_tabPIsemPPB_DI,
                                 j->paginaPIsemPPB->fraSeguroInternacional_tabPIsemPPB_DI})
            quadros += f->isEnabled() ? QLatin1Char('o') : QLatin1Char('c');
        r << quadros;
        for (int i = 0; i < 3; ++i)
            r << moeda(i)->texto() << valor(i)->texto();
        return r.join(QLatin1Char('|'));
    }
    QString nomeFoco() const
    {
        const QWidget* f = j->focusWidget();
        if (!f)
            return {};
        const QVariant i = f->property("Index");
        return f->objectName() + (i.isValid() ? QLatin1Char('(') + i.toString() + QLatin1Char(')') : QString());
    }
    QString paginas() const { return QStringLiteral("%1/%2").arg(j->tabDeclaracao->tab()).arg(j->paginaPIsemPPB->tabPIsemPPB->tab()); }
    // A grid row clicked on its insumo code.
    void linha(int r) { ClicaCelula(grade(), r, 3); }
};

} // namespace

class TesteComandosDIInsumoIndividual : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // ---- include

    // The boxes decide the values row: either box keeps it, neither leaves none (and then no
    // currency is asked for). A quantity with one decimal is stored with five, a unit value
    // with two with seven; blank freight and insurance as an empty currency and a zero.
    void incluiPelasCaixas_data()
    {
        QTest::addColumn<QStringList>("caixas");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("comValores");
        QTest::newRow("Decreto-Lei") << QStringList() << "S|N" << true;
        QTest::newRow("só suspensão") << QStringList{"S", "DL"} << "N|S" << true;
        QTest::newRow("ambas") << QStringList{"S"} << "S|S" << true;
        QTest::newRow("nenhuma") << QStringList{"DL"} << "N|N" << false;
    }
    void incluiPelasCaixas()
    {
        QFETCH(QStringList, caixas);
        QFETCH(QString, flags);
        QFETCH(bool, comValores);
        DI c;
        c.ateDI();
        c.passos(caixas);
        // A closed area takes nothing: only what is open is typed.
        for (const QString& p : DI::completa())
            if (comValores || (!p.contains(QLatin1String("Moeda")) && !p.contains(QLatin1String("VlUnit"))))
                c.passo(p);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(DIs(), QStringList{"100|" + DI_A + "||001|1|" + flags + "|3,50000"});
        const QString id = Consulta(QStringLiteral("SELECT MAX(ID_ITEM_DI) FROM ITEM_DI_INS_IND")).value(0);
        QCOMPARE(Valores(), comValores ? QStringList{id + "|220|10,2500000||0,0000000||0,0000000"} : QStringList());
        QVERIFY(vHouveAlteracao);

        // Listed, the entry back at its start, nothing loaded.
        QCOMPARE(c.grade()->rows(), 2);
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 1),
                 (QStringList{"", "100", "10", "IB", "08/1234567-8", "", "001", "1", id}));
        QCOMPARE(c.entrada(), LIMPA);
        QCOMPARE(c.j->idDIPIsemPPB, 0);
        QCOMPARE(c.botoes(), QStringLiteral("000"));
    }

    // The older number: its 15 characters joined, NR_DI empty, shown under "Núm. DI" as the
    // separators alone. The insumo with an apostrophe in its code holds it.
    void incluiAntiga()
    {
        DI c;
        c.ateDI(DAGUA);
        c.passos(DI::completa());
        c.passos(DI::antiga());
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(DIs(), QStringList{"101||" + ANTIGA + "|001|1|S|N|3,50000"});
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 1).mid(3, 5),
                 (QStringList{DAGUA, "  /       - ", ANTIGA, "001", "1"}));
        QCOMPARE(c.entrada(), LIMPA);
    }

    // Every refusal: one critical message, its focus, nothing written, the entry as typed and
    // the flag untouched. A number of nine digits whose check digit passes is no DI.
    void recusas_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString partes = QStringLiteral("Os campos ano, órgão e seqüencial devem ser preenchidos.");
        const QString moedaNula = QStringLiteral("O campo moeda não pode ser nulo.");
        const QString valorNulo = QStringLiteral("O campo valor unitário não pode ser nulo.");
        QTest::newRow("número vazio") << QStringList{"mskNumDI_PIsemPPBDI="}
                                      << "O campo número da DI deve ser preenchido." << "mskNumDI_PIsemPPBDI";
        QTest::newRow("nove dígitos") << QStringList{"mskNumDI_PIsemPPBDI=" + Curto()} << "Di incorreta!"
                                      << "mskNumDI_PIsemPPBDI";
        QTest::newRow("Não, ano vazio") << QStringList{"Não", "txtPIsemPPBDI(2)=1234567", "txtPIsemPPBDI(3)=123456"}
                                        << partes << "txtPIsemPPBDI(1)";
        QTest::newRow("Não, órgão vazio") << QStringList{"Não", "txtPIsemPPBDI(1)=96", "txtPIsemPPBDI(3)=123456"}
                                          << partes << "txtPIsemPPBDI(1)";
        QTest::newRow("Não, seqüencial vazio") << QStringList{"Não", "txtPIsemPPBDI(1)=96", "txtPIsemPPBDI(2)=1234567"}
                                               << partes << "txtPIsemPPBDI(1)";
        QTest::newRow("adição vazia") << QStringList{"txtPIsemPPBDI(4)="}
                                      << "O campo número da adição deve ser preenchido." << "txtPIsemPPBDI(4)";
        QTest::newRow("item vazio") << QStringList{"txtPIsemPPBDI(5)="}
                                    << "O campo número do item da adição deve ser preenchido." << "txtPIsemPPBDI(5)";
        QTest::newRow("quantidade vazia") << QStringList{"mskPIsemPPBDI(0)="} << "Quantidade deve ser preenchida."
                                          << "mskPIsemPPBDI(0)";
        QTest::newRow("moeda vazia") << QStringList{"txtMoedaDI_PIsemPPB(0)="} << moedaNula << "txtMoedaDI_PIsemPPB(0)";
        QTest::newRow("moeda desconhecida") << QStringList{"txtMoedaDI_PIsemPPB(0)=999"} << NAO_ENCONTRADA
                                            << "txtMoedaDI_PIsemPPB(0)";
        QTest::newRow("valor vazio") << QStringList{"mskVlUnitMedidaDI_PIsemPPB(0)="} << valorNulo
                                     << "mskVlUnitMedidaDI_PIsemPPB(0)";
        QTest::newRow("frete sem moeda") << QStringList{"mskVlUnitMedidaDI_PIsemPPB(1)=2"} << moedaNula
                                         << "txtMoedaDI_PIsemPPB(1)";
        // The suspension alone keeps the areas, emptied by the Decreto-Lei's click.
        QTest::newRow("só suspensão, moeda vazia") << QStringList{"S", "DL"} << moedaNula << "txtMoedaDI_PIsemPPB(0)";
        QTest::newRow("repetida") << QStringList{"mskNumDI_PIsemPPBDI=" + DI_B} << REPETIDA << "mskNumDI_PIsemPPBDI";
        QTest::newRow("repetida antiga") << DI::antiga(QStringLiteral("951234567654321")) << REPETIDA
                                         << "txtPIsemPPBDI(1)";
    }
    void recusas()
    {
        QFETCH(QStringList, passos);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        DI c([] {
            DIGravada(7, 100, DI_B, QString(), QStringLiteral("SN"));
            DIGravada(8, 100, QString(), QStringLiteral("951234567654321"), QStringLiteral("SN"));
            ValoresGravados(7);
        });
        c.ateDI();
        c.passos(DI::completa());
        c.passos(passos);
        c.mensagens.limpa();
        const QString entrada = c.entrada();
        const QStringList antes = DIs() + Valores();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(c.nomeFoco(), foco);
        if (mensagem == NAO_ENCONTRADA)
            QCOMPARE(c.moeda(0)->selectedText(), QStringLiteral("999"));
        QCOMPARE(DIs() + Valores(), antes);
        QVERIFY(!vHouveAlteracao);
        // Blank freight and insurance were given "0" on the way, and keep it.
        QCOMPARE(c.entrada(), mensagem == REPETIDA ? entrada.section(QLatin1Char('|'), 0, 12) + "||0||0" : entrada);
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
    }

    // With the insumo list left without a choice, Incluir asks for one.
    void incluiSemInsumo()
    {
        DI c;
        c.ateDI();
        c.passos(DI::completa());
        // No key or click takes a list's choice away.
        c.j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->setListIndex(-1);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{"Não foi escolhido insumo para documento de origem."});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), c.j->paginaPIsemPPB->cmbCodigoControleInternoInsumo);
        QCOMPARE(DIs(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // The duplicate test: number of the form in force, adição and item, per insumo.
    void repetidas_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("insumo");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("mesma DI") << QStringList() << "IB" << false;
        QTest::newRow("mesma antiga") << DI::antiga() << "IB" << false;
        QTest::newRow("outra adição") << QStringList{"txtPIsemPPBDI(4)=2"} << "IB" << true;
        QTest::newRow("outro item") << QStringList{"txtPIsemPPBDI(5)=2"} << "IB" << true;
        QTest::newRow("outro insumo") << QStringList() << DAGUA << true;
        // The stored older number's parts are never read as an electronic number.
        QTest::newRow("eletrônica e antiga") << QStringList{"mskNumDI_PIsemPPBDI=" + DI_B} << "IB" << true;
    }
    void repetidas()
    {
        QFETCH(QStringList, passos);
        QFETCH(QString, insumo);
        QFETCH(bool, aceita);
        DI c([] {
            DIGravada(7, 100, DI_A, QString(), QStringLiteral("NN"));
            DIGravada(8, 100, QString(), ANTIGA, QStringLiteral("NN"));
        });
        c.ateDI(insumo);
        c.passos(DI::completa());
        c.passos(passos);
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), aceita ? QStringList() : QStringList{REPETIDA});
        QCOMPARE(DIs().size(), aceita ? 3 : 2);
    }

    // Alter writes no duplicate test: a DI may become another one's twin.
    void alteraParaRepetida()
    {
        DI c([] {
            DIGravada(7, 100, DI_A, QString(), QStringLiteral("NN"));
            DIGravada(8, 100, DI_B, QString(), QStringLiteral("NN"));
        });
        c.ateDI();
        c.linha(2);
        QCOMPARE(c.j->idDIPIsemPPB, 8);
        c.passo("mskNumDI_PIsemPPBDI=" + DI_A);
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(DIs(), (QStringList{"100|" + DI_A + "||001|1|N|N|2,50000", "100|" + DI_A + "||001|1|N|N|2,50000"}));
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.entrada(), LIMPA);
        QCOMPARE(c.j->idDIPIsemPPB, 0);
        QCOMPARE(c.botoes(), QStringLiteral("000"));
    }

    // ---- alter and delete

    // The values row follows the boxes: found and a box ticked, rewritten; found and none,
    // deleted; none and a box, inserted; none and none, nothing.
    void alteraLinhaDeValores_data()
    {
        QTest::addColumn<bool>("gravados");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QStringList>("valores");
        const QStringList novos{"txtMoedaDI_PIsemPPB(0)=978", "mskVlUnitMedidaDI_PIsemPPB(0)=3"};
        QTest::newRow("com linha, marcada") << true << "SN" << novos
                                            << QStringList{"7|978|3,0000000|978|1,5000000||0,0000000"};
        QTest::newRow("com linha, nenhuma") << true << "SN" << QStringList{"DL"} << QStringList();
        QTest::newRow("sem linha, suspensão") << false << "NN" << (QStringList{"S"} + novos)
                                              << QStringList{"7|978|3,0000000||0,0000000||0,0000000"};
        QTest::newRow("sem linha, nenhuma") << false << "NN" << QStringList{"txtPIsemPPBDI(5)=9"} << QStringList();
    }
    void alteraLinhaDeValores()
    {
        QFETCH(bool, gravados);
        QFETCH(QString, flags);
        QFETCH(QStringList, passos);
        QFETCH(QStringList, valores);
        DI c([gravados, flags] {
            DIGravada(7, 100, DI_A, QString(), flags);
            if (gravados)
                ValoresGravados(7);
        });
        c.ateDI();
        c.linha(1);
        c.passos(passos);
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Valores(), valores);
        QCOMPARE(Consulta(QStringLiteral("SELECT ID_INSUMO FROM ITEM_DI_INS_IND")), QStringList{"100"});
        QCOMPARE(c.entrada(), LIMPA);
        QCOMPARE(c.j->idDIPIsemPPB, 0);
    }

    void alteraOuExcluiSemDI_data()
    {
        QTest::addColumn<bool>("exclui");
        QTest::newRow("Alterar") << false;
        QTest::newRow("Excluir") << true;
    }
    void alteraOuExcluiSemDI()
    {
        QFETCH(bool, exclui);
        DI c;
        c.ateDI();
        c.passos(DI::completa());
        exclui ? c.exclui() : c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{SEM_DOCUMENTO});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(DIs(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // Yes deletes the DI and, by the cascade, its values; No changes nothing.
    void exclui_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::newRow("Sim") << true;
        QTest::newRow("Não") << false;
    }
    void exclui()
    {
        QFETCH(bool, sim);
        DI c([] {
            DIGravada(7, 100, DI_A, QString(), QStringLiteral("SN"));
            ValoresGravados(7);
            DIGravada(8, 100, DI_B, QString(), QStringLiteral("NN"));
        });
        c.ateDI();
        c.linha(1);
        const QString carregada = c.entrada();
        c.mensagens.responde(sim ? plat::Resposta::Sim : plat::Resposta::Nao);
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(vHouveAlteracao, sim);
        if (sim) {
            QCOMPARE(DIs(), QStringList{"100|" + DI_B + "||001|1|N|N|2,50000"});
            QCOMPARE(Valores(), QStringList());
            QCOMPARE(c.grade()->rows(), 2);
            QCOMPARE(c.entrada(), LIMPA);
            QCOMPARE(c.j->idDIPIsemPPB, 0);
            QCOMPARE(c.botoes(), QStringLiteral("000"));
        } else {
            QCOMPARE(DIs().size(), 2);
            QCOMPARE(Valores().size(), 1);
            QCOMPARE(c.entrada(), carregada);
            QCOMPARE(c.j->idDIPIsemPPB, 7);
            QCOMPARE(c.botoes(), QStringLiteral("111"));
        }
    }

    // ---- the grid

    // A row click loads its DI: the values row as stored (none: the areas as the boxes left
    // them), an older number split into its parts with "Não" and the suspension closed; Enter
    // loads the same row once more with the same result.
    void carregaLinha_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("entrada");
        QTest::newRow("eletrônica com valores")
            << 1 << QStringList{"S", DI_A, "", "", "", "001", "1", "2,50000", "x", "xe", "ooo",
                                "220", "10,0000000", "978", "1,5000000", "", "0,0000000"}.join('|');
        QTest::newRow("antiga") << 2 << QStringList{"N", "", "96", "1234567", "123456", "002", "1", "2,50000", "x",
                                                    "-d", "ooo", "", "", "", "", "", ""}.join('|');
        QTest::newRow("sem valores") << 3 << QStringList{"S", DI_B, "", "", "", "001", "1", "2,50000", "-", "-e",
                                                         "ccc", "", "", "", "", "", ""}.join('|');
    }
    void carregaLinha()
    {
        QFETCH(int, linha);
        QFETCH(QString, entrada);
        DI c([] {
            DIGravada(7, 100, DI_A, QString(), QStringLiteral("SS"));
            ValoresGravados(7);
            DIGravada(8, 100, QString(), ANTIGA, QStringLiteral("SN"), QStringLiteral("002"));
            DIGravada(9, 100, DI_B, QString(), QStringLiteral("NN"));
        });
        c.ateDI();
        c.linha(linha);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.entrada(), entrada);
        QCOMPARE(c.j->idDIPIsemPPB, 6 + linha);
        QCOMPARE(c.j->idInsumoDOC, 100);
        QCOMPARE(c.botoes(), QStringLiteral("111"));

        QTest::keyClick(c.grade(), Qt::Key_Return);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.entrada(), entrada);
        QCOMPARE(c.j->idDIPIsemPPB, 6 + linha);
    }

    // Without DIs the grid loads nothing, whatever is clicked or pressed.
    void gradeVazia()
    {
        DI c;
        c.ateDI();
        QCOMPARE(c.grade()->rows(), 1);
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 0),
                 (QStringList{"", "", "", "Código do Insumo", "Núm. DI", "Núm. DI Antiga", "Adição", "Item", ""}));
        c.passos(DI::completa());
        const QString entrada = c.entrada();
        const QString botoes = c.botoes();
        QTest::mouseClick(c.grade()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        c.grade()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c.grade(), Qt::Key_Return);
        QCOMPARE(c.entrada(), entrada);
        QCOMPARE(c.j->idDIPIsemPPB, 0);
        QCOMPARE(c.botoes(), botoes);
    }

    // Each way back to a fresh entry clears it, sets no DI loaded and loads no grid row, even
    // with rows listed: the grid's reload makes its first row current without loading it.
    void entradaLimpa_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("botoes");
        QTest::newRow("Incluir") << "Incluir" << "000";
        QTest::newRow("Alterar") << "Alterar" << "000";
        QTest::newRow("Excluir") << "Excluir" << "000";
        QTest::newRow("Limpar") << "Limpar" << "000";
        QTest::newRow("outro insumo") << "insumo" << "000";
        // The kind's choice opens the four buttons after its reload.
        QTest::newRow("DI") << "DI" << "111";
    }
    void entradaLimpa()
    {
        QFETCH(QString, acao);
        QFETCH(QString, botoes);
        DI c([] {
            DIGravada(7, 100, DI_A, QString(), QStringLiteral("SN"));
            DIGravada(8, 101, DI_A, QString(), QStringLiteral("SN"));
            DIGravada(9, 100, DI_B, QString(), QStringLiteral("SN"));
            ValoresGravados(7);
            ValoresGravados(9);
        });
        c.ateDI();
        c.linha(2);
        QCOMPARE(c.j->idDIPIsemPPB, 9);
        if (acao == QLatin1String("Incluir")) {
            c.passo(QStringLiteral("txtPIsemPPBDI(5)=7"));
            c.inclui();
        } else if (acao == QLatin1String("Alterar")) {
            c.altera();
        } else if (acao == QLatin1String("Excluir")) {
            c.exclui();
        } else if (acao == QLatin1String("Limpar")) {
            c.limpa();
        } else if (acao == QLatin1String("insumo")) {
            teste::Escolhe(c.j->paginaPIsemPPB->cmbCodigoControleInternoInsumo, DAGUA);
        } else {
            c.clica(c.j->paginaPIsemPPB->optDSI_tabPIsemPPB);
            c.clica(c.j->paginaPIsemPPB->optDI_tabPIsemPPB);
        }
        QCOMPARE(c.mensagens.textos(), acao == QLatin1String("Excluir") ? QStringList{"Deseja realmente excluir?"}
                                                                         : QStringList());
        QCOMPARE(c.entrada(), LIMPA);
        QCOMPARE(c.j->idDIPIsemPPB, 0);
        QCOMPARE(c.botoes(), botoes);
        QVERIFY(c.grade()->rows() > 1);
        QCOMPARE(c.grade()->row(), 1);
    }

    // ---- the fields

    // A field typed and left with Tab: its messages, its text afterwards and whether the focus
    // came back; the pages stay on the sub-page.
    void campos_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("sai"); // left with Tab; otherwise refused as typed
        const QString ano = QStringLiteral("txtPIsemPPBDI(1)");
        const QString orgao = QStringLiteral("txtPIsemPPBDI(2)");
        const QString seq = QStringLiteral("txtPIsemPPBDI(3)");
        const QString adicao = QStringLiteral("txtPIsemPPBDI(4)");
        const QString item = QStringLiteral("txtPIsemPPBDI(5)");
        const QString quantidade = QStringLiteral("mskPIsemPPBDI(0)");
        const QString valor = QStringLiteral("mskVlUnitMedidaDI_PIsemPPB(0)");
        const QString moeda = QStringLiteral("txtMoedaDI_PIsemPPB(0)");
        const QStringList nao{"Não"};
        for (const char* a : {"49", "97", "5"})
            QTest::addRow("ano %s", a) << nao << ano << a << QStringList{INVALIDO} << a << true;
        for (const char* a : {"50", "96"})
            QTest::addRow("ano %s", a) << nao << ano << a << QStringList() << a << true;
        QTest::newRow("órgão curto") << nao << orgao << "123456" << QStringList{INVALIDO} << "123456" << true;
        QTest::newRow("órgão zero") << nao << orgao << "0000000" << QStringList{MAIOR_QUE_ZERO} << "0000000" << true;
        QTest::newRow("seqüencial curto") << nao << seq << "12345" << QStringList{"Informe número de 6 dígitos."}
                                          << "12345" << true;
        QTest::newRow("adição 7") << QStringList() << adicao << "7" << QStringList() << "007" << true;
        QTest::newRow("adição zero") << QStringList() << adicao << "0" << QStringList{MAIOR_QUE_ZERO} << "0" << true;
        QTest::newRow("item zero") << QStringList() << item << "00" << QStringList{MAIOR_QUE_ZERO} << "00" << true;
        QTest::newRow("item 5") << QStringList() << item << "5" << QStringList() << "5" << true;
        QTest::newRow("quantidade zero") << QStringList() << quantidade << "0" << QStringList{MAIOR_QUE_ZERO} << "0" << true;
        QTest::newRow("quantidade vírgula") << QStringList() << quantidade << "," << QStringList{MAIOR_QUE_ZERO} << "," << true;
        // The tenth integer digit becomes the first decimal.
        QTest::newRow("quantidade dez dígitos") << QStringList() << quantidade << "1234567890" << QStringList()
                                                << "123456789,0" << true;
        QTest::newRow("valor zero") << QStringList() << valor << "0"
                                    << QStringList{"Este campo não pode ser igual a zero."} << "0" << true;
        QTest::newRow("moeda de dois dígitos") << QStringList() << moeda << "22" << QStringList() << "22" << true;
        QTest::newRow("moeda desconhecida") << QStringList() << moeda << "999" << QStringList{NAO_ENCONTRADA} << "999"
                                            << false;
        // Wrong at its tenth digit, and again when left.
        QTest::newRow("número errado") << QStringList() << "mskNumDI_PIsemPPBDI" << "0812345670"
                                       << QStringList{NUMERO_INVALIDO, NUMERO_INVALIDO} << "0812345670" << true;
        QTest::newRow("número certo") << QStringList() << "mskNumDI_PIsemPPBDI" << DI_A << QStringList() << DI_A << true;
    }
    void campos()
    {
        QFETCH(QStringList, antes);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, fica);
        QFETCH(bool, sai);
        DI c;
        c.ateDI();
        c.passos(antes);
        c.passo(campo + QLatin1Char('=') + texto);
        auto* f = qobject_cast<plat::CampoTexto*>(c.controle(campo));
        if (sai)
            QTest::keyClick(f, Qt::Key_Tab);
        else
            QCOMPARE(f->selectedText(), fica);
        QCOMPARE(c.mensagens.textos(), mensagens);
        for (const plat::PedidoMensagem& m : c.mensagens.lista()) {
            QCOMPARE(m.icone, plat::Icone::Critico);
            QCOMPARE(m.titulo, QStringLiteral("VUT - Vutaneira"));
        }
        auto* mascarado = qobject_cast<plat::CampoMascarado*>(f);
        QCOMPARE(mascarado && !mascarado->mascara().isEmpty() ? mascarado->digitos() : f->texto(), fica);
        QCOMPARE(c.foco() == f, !mensagens.isEmpty());
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
    }

    // A wrong number left by a click on "Produto": one message, the sub-page kept with what
    // was chosen and typed.
    void numeroErradoDeixadoPorProduto()
    {
        DI c;
        c.ateDI();
        c.passos({"txtPIsemPPBDI(4)=1", "mskNumDI_PIsemPPBDI=081234567"});
        c.mensagens.limpa();
        QVERIFY(c.numero()->hasFocus());
        teste::ClicaAba(c.j->paginaPIsemPPB->tabPIsemPPB, 0);
        QCOMPARE(c.mensagens.textos(), QStringList{NUMERO_INVALIDO});
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
        QCOMPARE(c.j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento->texto(), QStringLiteral("001"));
        QCOMPARE(c.j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->texto(), QStringLiteral("IB"));
        QVERIFY(c.j->paginaPIsemPPB->optDI_tabPIsemPPB->value());
        QVERIFY(!c.j->paginaPIsemPPB->fraDI_tabPIsemPPB->isHidden());
        QCOMPARE(c.numero()->digitos(), QStringLiteral("081234567"));
        QCOMPARE(c.t(4)->texto(), QStringLiteral("001"));
        QCOMPARE(c.foco(), c.numero());
    }

    // A pasted part keeps only its digits: an apostrophe never reaches the row.
    void parteColada()
    {
        DI c;
        c.ateDI();
        c.passos(DI::completa());
        c.passos(DI::antiga());
        QApplication::clipboard()->setText(QStringLiteral("12'"));
        c.digita(c.t(2), QString());
        QTest::keyClick(c.t(2), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(c.t(2)->texto(), QStringLiteral("12"));
        c.digita(c.t(2), QStringLiteral("1234567"));
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(DIs().value(0).section(QLatin1Char('|'), 2, 2), ANTIGA);
    }

    // The three currency buttons: reached with the keys, their lookup writes the code into
    // the field of their frame, which looks it up; closed with their frames.
    void botoesDeMoeda()
    {
        DI c;
        c.ateDI();
        for (int i = 0; i < 3; ++i) {
            c.digita(c.moeda(i), QStringLiteral("97"));
            QTest::keyClick(c.moeda(i), Qt::Key_Tab);
            QCOMPARE(c.nomeFoco(), QStringLiteral("cmdAssistenteMoeda(%1)").arg(6 + i));
            teste::QuandoModalAbrir([](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
            QTest::keyClick(c.j->cmdAssistenteMoeda[6 + i], Qt::Key_Space);
            QCOMPARE(c.moeda(i)->texto(), QStringLiteral("978"));
        }
        QCOMPARE(c.mensagens.textos(), QStringList());

        c.clica(c.dl());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!c.j->cmdAssistenteMoeda[6 + i]->isEnabled());
            QCOMPARE(c.moeda(i)->texto(), QString());
        }
        c.clica(c.suspensao());
        for (int i = 0; i < 3; ++i)
            QVERIFY(c.j->cmdAssistenteMoeda[6 + i]->isEnabled());
    }

    // "Não" empties the number and closes the suspension; "Sim" empties the parts and opens
    // it again, unticked.
    void formasDoNumero()
    {
        DI c;
        c.ateDI();
        c.passos({"mskNumDI_PIsemPPBDI=" + DI_A, "S"});
        c.passos(DI::antiga());
        QCOMPARE(c.entrada().section(QLatin1Char('|'), 0, 9),
                 QStringList({"N", "", "96", "1234567", "123456", "", "", "", "x", "-d"}).join('|'));
        c.clica(c.j->paginaPIsemPPB->optPosterior1997_tabPIsemPPB_DI);
        QCOMPARE(c.entrada().section(QLatin1Char('|'), 0, 9),
                 QStringList({"S", "", "", "", "", "", "", "", "x", "-e"}).join('|'));
    }

    // Tab walks the entry in its reading order, through the lookup buttons, into the grid and
    // on to the buttons; the older form's parts only while shown.
    void ordemDeTab()
    {
        DI c([] { DIGravada(7, 100, DI_A, QString(), QStringLiteral("SN")); });
        c.ateDI();
        c.clica(c.j->paginaPIsemPPB->optAnterior1997_tabPIsemPPB_DI);
        c.t(1)->setFocus(Qt::TabFocusReason);
        QStringList caminho{c.nomeFoco()};
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(c.j->focusWidget(), Qt::Key_Tab);
            caminho << c.nomeFoco();
        }
        QCOMPARE(caminho, (QStringList{"txtPIsemPPBDI(1)", "txtPIsemPPBDI(2)", "txtPIsemPPBDI(3)", "txtPIsemPPBDI(4)",
                                       "txtPIsemPPBDI(5)", "mskPIsemPPBDI(0)", "chkDecretoLei28867_tabPIsemPPB_DI",
                                       "txtMoedaDI_PIsemPPB(0)", "cmdAssistenteMoeda(6)",
                                       "mskVlUnitMedidaDI_PIsemPPB(0)", "txtMoedaDI_PIsemPPB(1)",
                                       "cmdAssistenteMoeda(7)", "mskVlUnitMedidaDI_PIsemPPB(1)",
                                       "txtMoedaDI_PIsemPPB(2)", "cmdAssistenteMoeda(8)",
                                       "mskVlUnitMedidaDI_PIsemPPB(2)", "grdConsultaDI_tabPIsemPPB",
                                       "cmdIncluir_tabPIsemPPB", "cmdAlterar_tabPIsemPPB", "cmdExcluir_tabPIsemPPB",
                                       "cmdLimpar_TabPIsemPPB"}));
    }

    // The DI frame and its grid with a DI loaded: every control in sight, inside the page.
    void aparencia()
    {
        DI c([] {
            DIGravada(7, 100, DI_A, QString(), QStringLiteral("SN"));
            ValoresGravados(7);
            DIGravada(8, 100, QString(), ANTIGA, QStringLiteral("NN"));
        });
        frmVUTindividualNovo* j = c.j;
        j->resize(j->sizeHint());
        c.ateDI();
        c.linha(1);
        teste::Captura(j);
        QList<QWidget*> campos = {j->paginaPIsemPPB->optPosterior1997_tabPIsemPPB_DI, j->paginaPIsemPPB->optAnterior1997_tabPIsemPPB_DI, c.numero(),
                                  c.t(4), c.t(5), c.quantidade(), j->paginaPIsemPPB->lblQuantidadeDI_PIsemPPB, c.dl(), c.suspensao(),
                                  c.grade(), j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB, j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB};
        for (int i = 0; i < 3; ++i)
            campos << c.moeda(i) << c.valor(i) << j->cmdAssistenteMoeda[6 + i];
        const QRect pagina = j->paginaPIsemPPB->tabPIsemPPB->currentWidget()->rect();
        for (QWidget* w : campos) {
            QVERIFY2(w->isVisible() && w->width() > 15 && w->height() > 10, qPrintable(w->objectName()));
            const QRect r(w->mapTo(j->paginaPIsemPPB->tabPIsemPPB->currentWidget(), QPoint(0, 0)), w->size());
            QVERIFY2(pagina.contains(r), qPrintable(w->objectName()));
        }
        QCOMPARE(j->paginaPIsemPPB->lblQuantidadeDI_PIsemPPB->text(), QStringLiteral("Quant. comercial em METRO"));
    }
};

QTEST_MAIN(TesteComandosDIInsumoIndividual)
#include "tst_comandosdiinsumoindividual.moc"
