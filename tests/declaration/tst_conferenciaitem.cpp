// The agreement checks that item pages of both declaration windows share when a further row of
// a stored product or insumo must match it, and the spelling a declaration's codes are brought to.
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/ConferenciaItem.h"
#include "reference/UnidadeMedida.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace vut;

namespace {

// A declaration's rows holding codes, each "role:code": `item` a product's item, `insumo` an
// item's insumo, `total` an insumo's total and, in the monthly window only, `di` an insumo's DI.
struct Guardado {
    QString papel;
    const char* tabela;
    const char* coluna;
    qint64 chave;
};

class DeclaracaoComCodigos {
public:
    DeclaracaoComCodigos(bool mensal, const QString& id, const QStringList& linhas) : m_mensal(mensal)
    {
        teste::Insere("VUT", {{"ID_VUT_MICRO", id}, {"CD_TIPO_VUT", mensal ? "2" : "1"}});
        teste::Insere(mensal ? "VUT_MENSAL" : "VUT_INDIVIDUAL", {{"ID_VUT_MICRO", id}});
        // The insumos' item, its code none.
        qint64 item = 0;
        if (mensal) {
            item = teste::Insere("ITEM_VUT_MEN", {{"ID_VUT_MICRO", id}, {"IND_MOD_INTERNACAO", "3"}});
        } else {
            const qint64 nota = teste::Insere("NOTA_FISCAL_SAIDA", {{"ID_VUT_MICRO", id}});
            m_nota = nota;
            item = teste::Insere("ITEM_NFS", {{"ID_NFS", nota}, {"IND_MOD_INTERNACAO", "3"}});
        }
        for (const QString& l : linhas) {
            const QString papel = l.section(u':', 0, 0);
            const QString codigo = l.section(u':', 1);
            if (papel == QLatin1String("item") && mensal)
                guarda(papel, "ITEM_VUT_MEN", "CD_INT_PRODUTO",
                       {{"ID_VUT_MICRO", id}, {"IND_MOD_INTERNACAO", "1"}, {"CD_INT_PRODUTO", codigo}});
            else if (papel == QLatin1String("item"))
                guarda(papel, "ITEM_NFS", "CD_INT_PROD",
                       {{"ID_NFS", m_nota}, {"IND_MOD_INTERNACAO", "1"}, {"CD_INT_PROD", codigo}});
            else if (papel == QLatin1String("insumo"))
                guarda(papel, mensal ? "INSUMO_ITEM_VUT_MEN" : "INSUMO_ITEM_NFS", "CD_INT_INSUMO",
                       {{mensal ? "ID_ITEM_VUT" : "ID_ITEM", item}, {"CD_INT_INSUMO", codigo}});
            else if (papel == QLatin1String("total"))
                guarda(papel, mensal ? "INSUMO_VUT" : "INSUMO_VUT_IND", "CD_INT_INSUMO",
                       {{"ID_VUT_MICRO", id}, {"CD_INT_INSUMO", codigo}});
            else if (papel == QLatin1String("di") && mensal)
                guarda(papel, "ITEM_DI_INS_MEN", "CD_INT_INSUMO",
                       {{"ID_VUT_MICRO", id}, {"CD_INT_INSUMO", codigo}, {"CD_LOCAL_DESTINO", "1"}});
        }
    }
    // Every row as it is stored now, in the order given.
    QStringList codigos() const
    {
        QStringList r;
        for (const Guardado& g : m_guardados)
            r << g.papel + u':' +
                     teste::Consulta(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                         .arg(QLatin1String(g.coluna), QLatin1String(g.tabela)),
                                     {g.chave})
                         .value(0);
        return r;
    }
    // The rows given, of the roles the window has.
    QStringList daJanela(const QStringList& linhas) const
    {
        QStringList r;
        for (const QString& l : linhas)
            if (m_mensal || !l.startsWith(QLatin1String("di:")))
                r << l;
        return r;
    }

private:
    void guarda(const QString& papel, const char* tabela, const char* coluna, const teste::Campos& campos)
    {
        m_guardados.append({papel, tabela, coluna, teste::Insere(tabela, campos)});
    }

    bool m_mensal;
    qint64 m_nota = 0;
    QList<Guardado> m_guardados;
};

} // namespace

class TesteConferenciaItem : public QObject {
    Q_OBJECT
private slots:
    // Both sides through "##0.00": the typed text against the stored one.
    void aliquotas_data()
    {
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("armazenada");
        QTest::addColumn<bool>("iguais");
        QTest::newRow("inteiro e duas casas") << "5" << "5,00" << true;
        QTest::newRow("uma casa") << "12,5" << "12,50" << true;
        QTest::newRow("vírgula no fim") << "3," << "3,00" << true;
        QTest::newRow("vazias") << "" << "" << true;
        QTest::newRow("brancos como vazia") << "  " << "" << true;
        QTest::newRow("outra taxa") << "6" << "5,00" << false;
        QTest::newRow("vazia contra taxa") << "" << "5,00" << false;
        QTest::newRow("taxa contra vazia") << "5" << "" << false;
        QTest::newRow("zero contra vazia") << "0" << "" << false;
    }
    void aliquotas()
    {
        QFETCH(QString, digitada);
        QFETCH(QString, armazenada);
        QFETCH(bool, iguais);
        QCOMPARE(AliquotasIguais(digitada, armazenada), iguais);
    }

    // One unit whatever blanks either name has: padded by the table import, spelled with or
    // without its inner blank, a non-breaking space among them. An alter writes the stored name
    // back where the entry chosen is that unit, and the entry otherwise. Rows stored without a
    // unit (a record file's field of blanks) take whichever the clerk chooses.
    void unidades_data()
    {
        QTest::addColumn<QString>("escolhida");
        QTest::addColumn<QString>("armazenada");
        QTest::addColumn<bool>("iguais");
        const QString unidade = QStringLiteral("UNIDADE").leftJustified(50, u' ');
        QTest::newRow("iguais") << "CAIXA" << "CAIXA" << true;
        QTest::newRow("lista com o nome preenchido") << unidade << "UNIDADE" << true;
        QTest::newRow("guardada preenchida") << "UNIDADE" << unidade << true;
        QTest::newRow("branco do meio na lista") << "METRO CUBICO" << "METROCUBICO" << true;
        QTest::newRow("branco do meio guardado") << "METROCUBICO" << " METRO  CUBICO " << true;
        QTest::newRow("espaço inseparável") << QStringLiteral("METRO\u00A0CUBICO") << "METRO CUBICO" << true;
        QTest::newRow("sem unidade") << "" << "  " << true;
        QTest::newRow("prefixo") << "UN" << "UNIDADE" << false;
        QTest::newRow("letra a mais") << "METROS" << "METRO" << false;
        QTest::newRow("caixa das letras") << "caixa" << "CAIXA" << false;
        QTest::newRow("unidade contra nenhuma") << "UN" << "" << false;
        QTest::newRow("unidade contra brancos e espaço inseparável")
            << "UN" << QStringLiteral(" \u00A0 ") << false;
    }
    void unidades()
    {
        QFETCH(QString, escolhida);
        QFETCH(QString, armazenada);
        QFETCH(bool, iguais);
        const bool semUnidade = ChaveUnidade(armazenada).isEmpty();
        QCOMPARE(UnidadesIguais(escolhida, armazenada), iguais || semUnidade);
        QCOMPARE(UnidadesIguais(armazenada, escolhida), iguais || ChaveUnidade(escolhida).isEmpty());
        QCOMPARE(ChaveUnidade(escolhida) == ChaveUnidade(armazenada), iguais);
        QCOMPARE(UnidadeMantida(escolhida, armazenada), iguais ? armazenada : escolhida);
    }

    // What a product's stored rows give a choice to agree with: the first unit a row names, the
    // row being altered left out, and the rows without one, each item once however many
    // destinations share it. Rows are "destination|item|unit".
    void unidadeDasLinhas_data()
    {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<qint64>("alterada"); // destination, 0: none
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<QList<qint64>>("semUnidade");
        QTest::newRow("primeira sem unidade") << QStringList{"1|1|", "2|2|CAIXA", "3|3|UNIDADE"} << qint64(0)
                                              << "CAIXA" << QList<qint64>{1};
        QTest::newRow("a alterada fica de fora") << QStringList{"1|1|CAIXA", "2|2|", "3|3|  "} << qint64(1) << ""
                                                 << QList<qint64>{2, 3};
        QTest::newRow("outra alterada") << QStringList{"1|1|", "2|2|CAIXA", "3|3|"} << qint64(3) << "CAIXA"
                                        << QList<qint64>{1};
        QTest::newRow("espaço inseparável não é unidade")
            << QStringList{QStringLiteral("1|1|\u00A0 "), "2|2| UNIDADE "} << qint64(0) << " UNIDADE "
            << QList<qint64>{1};
        QTest::newRow("destinos de um item") << QStringList{"1|7|", "2|7|", "3|8|CAIXA"} << qint64(0) << "CAIXA"
                                             << QList<qint64>{7};
        QTest::newRow("nenhuma linha") << QStringList{} << qint64(0) << "" << QList<qint64>{};
    }
    void unidadeDasLinhas()
    {
        QFETCH(QStringList, linhas);
        QFETCH(qint64, alterada);
        QFETCH(QString, referencia);
        QFETCH(QList<qint64>, semUnidade);
        QSqlRecord campos;
        campos.append(QSqlField(QStringLiteral("ID_DEST"), QMetaType(QMetaType::LongLong)));
        campos.append(QSqlField(QStringLiteral("ID_ITEM"), QMetaType(QMetaType::LongLong)));
        campos.append(QSqlField(QStringLiteral("UNIDADE"), QMetaType(QMetaType::QString)));
        QVector<QVariant> valores;
        for (const QString& l : linhas)
            valores << l.section(u'|', 0, 0).toLongLong() << l.section(u'|', 1, 1).toLongLong() << l.section(u'|', 2);
        Recordset rs;
        rs.preenche(campos, valores, linhas.size());
        const UnidadeDasLinhas u = LeUnidadeDasLinhas(rs, {"T", "ID_ITEM", "UNIDADE"}, "ID_DEST", alterada);
        QCOMPARE(u.referencia, referencia);
        QCOMPARE(u.semUnidade, semUnidade);
        QCOMPARE(rs.absolutePosition(), 1); // the current row left where it was
    }

    // The declaration's codes as the product table spells them: the save's pass over every row
    // (no code given) and a page's pass over the rows of the one product typed. A row takes the
    // spelling of the product its own code names (blanks around aside, A to Z in either case;
    // of twins in the table, the one spelled as the row, else the first in code order); a code
    // the table lacks stays as stored; of two insumo totals brought to one spelling, the one
    // stored first takes it, unless a total so spelled is already there. Another declaration
    // holding the same codes keeps them.
    void grafiaDaTabela_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::addColumn<QStringList>("produtos");
        QTest::addColumn<QString>("codigo"); // empty: the save's pass
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("esperadas");
        const auto caso = [](const char* nome, const QStringList& produtos, const QString& codigo,
                             const QStringList& linhas, const QStringList& esperadas) {
            for (const bool mensal : {true, false})
                QTest::addRow("%s, %s", mensal ? "mensal" : "individual", nome)
                    << mensal << produtos << codigo << linhas << esperadas;
        };
        const QStringList tabela = {"AB-1", "I1", "\u00C7A", "ABCDEF-1", "ABCDEF-10"};
        const QStringList daTabela = {"item:AB-1", "item:AB-1", "item:AB-1",    "insumo:I1",
                                      "total:I1",  "di:I1",     "item:ABCDEF-1"};
        const QStringList noutraGrafia = {"item:ab-1", "item: Ab-1  ", "item:AB-1",     "insumo:i1",
                                          "total:i1 ", "di: i1",       "item:abcDef-1 "};
        caso("minúsculas e brancos", tabela, {}, noutraGrafia, daTabela);
        caso("já como a tabela", tabela, {}, daTabela, daTabela);
        const QStringList fora = {"item:zz-9", "item: zz-9 ",     "insumo:x9", "total:x9", "di:x9", "item:   ",
                                  "item:abcdef-1X", "item:\u00E7A"};
        caso("fora da tabela", tabela, {}, fora, fora);
        caso("tabela com brancos", {"AB-1   ", " I1"}, {},
             {"item:ab-1", "item:AB-1   ", "insumo: I1", "total: I1", "di:i1"},
             {"item:AB-1", "item:AB-1", "insumo:I1", "total:I1", "di:I1"});
        caso("tabela com brancos, só a sua grafia", {"AB-1   ", " I1"}, {},
             {"item:AB-1   ", "insumo: I1", "total: I1"}, {"item:AB-1", "insumo:I1", "total:I1"});
        caso("totais sob duas grafias, uma a da tabela", tabela, {},
             {"total:i1", "total:I1", "total:i1 ", "insumo:i1"}, {"total:i1", "total:I1", "total:i1 ", "insumo:I1"});
        caso("totais sob três grafias, nenhuma a da tabela", tabela, {},
             {"total:i1", "total:i1 ", "total: i1", "di:i1 "}, {"total:I1", "total:i1 ", "total: i1", "di:I1"});
        const QStringList gemeos = {"AB", "ab"};
        caso("gêmeos na tabela", gemeos, {}, {"item:ab", "item:Ab", "item:ab ", "item:AB", "item: aB", "insumo:ab "},
             {"item:ab", "item:AB", "item:ab", "item:AB", "item:AB", "insumo:ab"});

        caso("um código: só o seu produto", tabela, "AB-1",
             {"item:ab-1", "item: aB-1 ", "insumo:ab-1", "item:i1", "total:i1"},
             {"item:AB-1", "item:AB-1", "insumo:AB-1", "item:i1", "total:i1"});
        caso("um código de mais de quatro letras", tabela, "ABCDEF-1",
             {"item:abcdef-1", "item: ABCDEf-1", "insumo:aBcDeF-1 ", "item:abcdef-10", "item:abcdeg-1"},
             {"item:ABCDEF-1", "item:ABCDEF-1", "insumo:ABCDEF-1", "item:abcdef-10", "item:abcdeg-1"});
        caso("um código: só A a Z noutra caixa", tabela, QStringLiteral("\u00C7A"),
             {"item:\u00C7a", "item:\u00E7A", "di: \u00C7a"}, {"item:\u00C7A", "item:\u00E7A", "di:\u00C7A"});
        caso("um código, os totais", tabela, "I1", {"total:I1", "total:i1", "insumo:i1 ", "di:i1"},
             {"total:I1", "total:i1", "insumo:I1", "di:I1"});
        caso("um código, gêmeos na tabela", gemeos, "ab", {"item:ab", "item:Ab", "item:ab ", "item:AB", "insumo: ab"},
             {"item:ab", "item:Ab", "item:ab", "item:AB", "insumo:ab"});
    }
    void grafiaDaTabela()
    {
        QFETCH(bool, mensal);
        QFETCH(QStringList, produtos);
        QFETCH(QString, codigo);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, esperadas);
        if (!m_banco)
            m_banco = std::make_unique<teste::BancoTeste>();
        // Inside a transaction, as a window runs it, undone for the next case however this one ends.
        QVERIFY(cn->BeginTrans());
        const std::unique_ptr<Conexao, void (*)(Conexao*)> desfaz(cn.get(), [](Conexao* c) { c->RollbackTrans(); });
        for (const QString& p : produtos)
            teste::Insere("PRODUTO", {{"CD_INT_PRODUTO", p}, {"NM_INT_PRODUTO", QStringLiteral("Produto ") + p}});
        const QString id = QStringLiteral("00001/26");
        const DeclaracaoComCodigos declaracao(mensal, id, linhas);
        const DeclaracaoComCodigos outra(mensal, QStringLiteral("00002/26"), linhas);
        const QStringList antes = declaracao.codigos();
        QCOMPARE(antes, declaracao.daJanela(linhas)); // every role the window has stored
        if (codigo.isEmpty()) {
            GrafiaDaTabelaNaDeclaracao(mensal, id);
        } else {
            qint64 mudadas = 0;
            const QStringList agora = declaracao.daJanela(esperadas);
            for (qsizetype i = 0; i < antes.size(); ++i)
                mudadas += antes.at(i) != agora.at(i) ? 1 : 0;
            QCOMPARE(UmaGrafiaNaDeclaracao(mensal, id, codigo), mudadas);
        }
        QCOMPARE(declaracao.codigos(), declaracao.daJanela(esperadas));
        QCOMPARE(outra.codigos(), antes);
    }
    void cleanupTestCase() { m_banco.reset(); }

    void mensagens()
    {
        QCOMPARE(MensagemUnidadeDiferente(QStringLiteral("CAIXA"), QStringLiteral("insumo")),
                 QStringLiteral("A unidade de medida informada deve ser CAIXA, que foi informada em outro(s) "
                                "registro(s) deste insumo."));
        QCOMPARE(MensagemAliquotaDiferente(QStringLiteral("IPI"), QStringLiteral("7,5"), QStringLiteral("produto")),
                 QStringLiteral("A alíquota do IPI deve ser 7,50%, que foi informada em outro(s) registro(s) deste "
                                "produto."));
        // A stored text that reads like a placeholder stays as it is.
        QCOMPARE(MensagemUnidadeDiferente(QStringLiteral("%1 UN"), QStringLiteral("produto")),
                 QStringLiteral("A unidade de medida informada deve ser %1 UN, que foi informada em outro(s) "
                                "registro(s) deste produto."));
        QCOMPARE(MensagemNCMDiferente(QStringLiteral("84713012"), QStringLiteral("insumo")),
                 QStringLiteral("A NCM informada deve ser igual a 8471.30.12, que foi informada em outro(s) "
                                "registro(s) deste insumo."));
    }

private:
    // The spelling cases' database, each case undone.
    std::unique_ptr<teste::BancoTeste> m_banco;
};

QTEST_MAIN(TesteConferenciaItem)
#include "tst_conferenciaitem.moc"
