// The DSIs of an insumo at a destination on the PI sem PPB documents sub-page: include, alter
// and delete with the values in the DSI's own row, the grid's row load and the unit value
// fields, driven with keys and clicks.
#include "ApoioTeste.h"
#include "DocumentosInsumoTeste.h"
#include "DialogoModal.h"
#include "MensalTeste.h"

#include "core/frmVUTKOR.h"
#include "platform/BotaoComando.h"
#include "platform/Grade.h"
#include "platform/MessageBox.h"

#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace vut;
using namespace insumoteste;

namespace {

// Appends each check digit from 0 to 9 in turn and returns the first ten-digit number that
// ValidaDigitoVerificador accepts under the DSI rule, or an empty string when none is accepted.
QString NumeroDSIValido(const QString& nove)
{
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(nove + QString::number(d), QStringLiteral("DSI")))
            return nove + QString::number(d);
    return {};
}

// Computed once, before any test runs; DSI1 and DSI2 differ in their first digit, so they are two
// distinct electronic numbers.
const QString DSI1 = NumeroDSIValido(QStringLiteral("071234567"));
const QString DSI2 = NumeroDSIValido(QStringLiteral("081234567"));
// Fifteen digits that antiga() splits as 2, 7 and 6: "97", "1234567" and "123456", the three
// fields carregaLinha reads back.
const QString ANTIGA = QStringLiteral("971234567123456");
// The message texts are compared verbatim with what the page shows, accents included.
const QString REPETIDA = QStringLiteral("O conjunto DSI/Adição/Item já encontra-se incluído.");
const QString REPETIDA_ANTIGA = QStringLiteral("O conjunto Ano/Órgão/Seqüencial/Adição/Item já encontra-se incluído.");
const QString JA_INCLUIDA = QStringLiteral("DSI já incluída.");
const QString SEM_CHAVE = QStringLiteral("Inclua um documento ou selecione no grid");

// What the include and the alter write.
const QString COLUNAS_DSI = QStringLiteral(
    "SELECT CD_INT_INSUMO, CD_LOCAL_DESTINO, NR_DSI, NR_DSI_ANTIGA, NR_BEM, QT_INSUMO_UNID_INS, IND_SUSP_PIS_COFINS, "
    "CD_MOEDA_NEG, VL_PROD_UNID_PROD, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT, "
    "ID_INSUMO_ITEM, QT_INSUMO_UNID_EST FROM ITEM_DSI_INS_MEN ORDER BY ID_ITEM_DSI");
// What the include stores after valores() types "1,5", "0,25" and "2": currency and value pairs in
// COLUNAS_DSI order (negotiation and product, freight, insurance), each value widened to seven
// decimals.
const QString VALORES = QStringLiteral("220|1,5000000|978|0,2500000|978|2,0000000");
// Six separators; chopped(1) leaves five, which are the six empty value fields of a row stored
// without the suspension.
const QString SEM_VALORES = QStringLiteral("||||||");
// Differs from VALORES, so a row load can be told apart from what the fixture types.
const QString ARMAZENADOS = QStringLiteral("220|3,0000000|978|0,5000000|978|0,2500000");

// Builds one expected row of COLUNAS_DSI, in its column order.
QString Linha(const QString& nr, const QString& antiga, const QString& bem, const char* suspensao,
              const QString& valores, const QString& quantidade = QStringLiteral("10,50000"),
              const QString& insumo = QStringLiteral("IB"), const QString& destino = QStringLiteral("1"))
{
    // Fifteen fields: seven identity and quantity fields, six values, then the last two columns
    // expected as <NULL>. For example, Linha(DSI1, "", "001", "N", "") gives
    // "IB|1|<DSI1>||001|10,50000|N|" followed by five separators and "|<NULL>|<NULL>". An empty
    // old number is an empty field, not <NULL>.
    return QStringList{insumo, destino, nr, antiga, bem, quantidade, QLatin1String(suspensao)}.join(QLatin1Char('|')) +
           QLatin1Char('|') + (valores.isEmpty() ? SEM_VALORES.chopped(1) : valores) + QStringLiteral("|<NULL>|<NULL>");
}

// Fixture on the documents sub-page for DSIs.
struct DSIs : Documentos {
    DSIs()
    {
        // INSERT OR IGNORE lets every test build a fresh fixture without failing on currencies
        // that are already stored.
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('978', 'EURO')"));
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('220', 'DOLAR')"));
    }
    // A stored DSI of IB (or `insumo`) at Amazônia; `antiga` chooses the old form.
    qint64 armazena(const QString& numero, const QString& bem, bool antiga = false,
                    const QString& suspensao = QStringLiteral("S"), const QString& insumo = QStringLiteral("IB"))
    {
        // Only one of the two number columns gets the number; the other stays empty, which is what
        // the include writes.
        Campos c{{"NR_DSI", antiga ? QString() : numero},
                 {"NR_DSI_ANTIGA", antiga ? numero : QString()},
                 {"NR_BEM", bem},
                 {"IND_SUSP_PIS_COFINS", suspensao},
                 {"QT_INSUMO_UNID_INS", "7,00000"}};
        // As the include stores them: values only under the suspension.
        const QStringList valores = suspensao.trimmed() == QLatin1String("S")
                                        ? ARMAZENADOS.split(QLatin1Char('|'))
                                        : QStringList(6, QString());
        const char* const colunas[] = {"CD_MOEDA_NEG",   "VL_PROD_UNID_PROD", "CD_MOEDA_FRETE",
                                       "VL_FRETE_UNID_INT", "CD_MOEDA_SEGURO", "VL_SEGURO_UNID_INT"};
        // Copies the six values into their columns by position.
        for (int i = 0; i < 6; ++i)
            c[QLatin1String(colunas[i])] = valores[i];
        // Returns the stored row's key, which tests compare with the window's idDSIPIsemPPB.
        return ArmazenaDocumento(1, janela->idMicro, insumo, QStringLiteral("1"), c);
    }
    // Walks the page up to the DSI kind for the given insumo and destination.
    void ateDSI(const QString& codigo, const QString& nome)
    {
        entra();
        insumo(codigo);
        destino(nome);
        poeTipo(1);
        // Clears any messages raised on the way, so that later checks see only those caused by the
        // test.
        mensagens.limpa();
        // Grows the window by whatever the sub-page lacks of its minimum size hint. expandedTo
        // keeps each side at zero or more, so the window never shrinks: a 40 by 20 shortfall in
        // width only adds 40 to the width.
        janela->resize(janela->size() + (d->minimumSizeHint() - d->size()).expandedTo(QSize(0, 0)));
    }
    void numero(const QString& n)
    {
        // Chooses the after-1997 form first, so the typed number goes to the electronic field.
        d->optPosterior1997_tabPIsemPPB_DSI->click();
        teste::Digita(p->mskPIsemPPB[21], n);
    }
    void antiga(const QString& n)
    {
        d->optAnterior1997_tabPIsemPPB_DSI->click();
        // Splits the fifteen digits across the three old-form fields as 2, 7 and 6 digits.
        teste::Digita(d->txtPIsemPPBDSI[1], n.mid(0, 2));
        teste::Digita(d->txtPIsemPPBDSI[2], n.mid(2, 7));
        teste::Digita(d->txtPIsemPPBDSI[3], n.mid(9, 6));
    }
    void bem(const QString& b) { teste::Digita(d->txtPIsemPPBDSI[4], b); }
    void suspensao(bool s)
    {
        // Clicks only when the box differs from the wanted state, so calling this twice with true
        // leaves the box ticked.
        if ((d->chk_Suspensao_DSI_TabPIsemPPB->value() == plat::MARCADO) != s)
            clica(d->chk_Suspensao_DSI_TabPIsemPPB);
    }
    // The quantity, and the open areas' currencies and values.
    void valores()
    {
        // The quantity "10,5" is stored as "10,50000", the default quantity of Linha.
        teste::Digita(p->mskPIsemPPB[19], QStringLiteral("10,5"));
        const char* const moedas[] = {"220", "978", "978"};
        const char* const valores[] = {"1,5", "0,25", "2"};
        for (int i = 0; i < 3; ++i)
            if (d->mskVlUnitMedidaDSI_PIsemPPB[i]->isEnabled()) {
                teste::Digita(d->txtMoedaDSI_PIsemPPB[i], QLatin1String(moedas[i]));
                teste::Digita(d->mskVlUnitMedidaDSI_PIsemPPB[i], QLatin1String(valores[i]));
            }
    }
    // Clears earlier messages and queues the answer to the next question.
    void botao(plat::BotaoComando* b, plat::Resposta resposta = plat::Resposta::Sim)
    {
        mensagens.limpa();
        mensagens.responde(resposta);
        // Enabling the button before the click means the handler's own checks are exercised even
        // when the page had disabled the button, as semChave does.
        b->setEnabled(true);
        clica(b);
    }
    QStringList armazenados() const { return teste::Consulta(COLUNAS_DSI); }
    // One character per button, for Alterar, Excluir and Limpar in that order; "1" means enabled,
    // so "000" means all three are off.
    QString botoesDocumento() const
    {
        QString r;
        for (const QWidget* b : std::initializer_list<const QWidget*>{d->cmdAlterar_tabPIsemPPB, d->cmdExcluir_tabPIsemPPB,
                                                                      d->cmdLimpar_TabPIsemPPB})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
};

} // namespace

class TestePIsemPPBDSI : public QObject {
    Q_OBJECT
private slots:
    // With the Brazilian locale the decimals use a comma, as in "1,5" and "10,50000".
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // Each include writes its exact row; without the suspension the values are empty.
    void inclui_data()
    {
        QTest::addColumn<int>("forma"); // 0 electronic, 1 old, 2 typed electronic then switched
        QTest::addColumn<bool>("suspensao");
        QTest::addColumn<QString>("linha");
        QTest::newRow("eletrônica com suspensão") << 0 << true << Linha(DSI1, "", "001", "S", VALORES);
        QTest::newRow("eletrônica sem suspensão") << 0 << false << Linha(DSI1, "", "001", "N", "");
        QTest::newRow("antiga") << 1 << false << Linha("", ANTIGA, "001", "N", "");
        // Types DSI1, then switches to the old form; the expected row has an empty NR_DSI, so the
        // switch drops the electronic number.
        QTest::newRow("eletrônica trocada pela antiga") << 2 << false << Linha("", ANTIGA, "001", "N", "");
    }
    void inclui()
    {
        QFETCH(int, forma);
        QFETCH(bool, suspensao);
        QFETCH(QString, linha);
        DSIs c;
        c.ateTipo(1);
        // Form 1 skips the electronic number, and form 0 skips the old one.
        if (forma != 1)
            c.numero(DSI1);
        if (forma != 0)
            c.antiga(ANTIGA);
        c.bem(QStringLiteral("001"));
        c.suspensao(suspensao);
        // The currency buttons go with their value frames.
        for (int b = 9; b < 12; ++b)
            QCOMPARE(c.d->cmdAssistenteMoeda[b]->isEnabled(), suspensao);
        c.valores();
        // Reset here, so the check after the click proves that this include set it.
        vHouveAlteracao = false;
        c.botao(c.d->cmdIncluir_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.armazenados(), QStringList{linha});
        QVERIFY(vHouveAlteracao);
        // The reload's row load leaves row 1's key, which is the new DSI's.
        QCOMPARE(c.janela->idDSIPIsemPPB,
                 teste::Consulta(QStringLiteral("SELECT MAX(ID_ITEM_DSI) FROM ITEM_DSI_INS_MEN")).value(0));
        // With the one stored DSI, the grid reports two rows, and row 1 is the new DSI.
        QCOMPARE(c.grade(1)->rows(), 2);
        // After the include, the entry is back to the DSI starting state.
        QCOMPARE(c.entrada(1), INICIO_DSI);
        QCOMPARE(c.botoesDocumento(), QStringLiteral("000"));
    }

    // Duplicates: the same number and bem in either form; anything else of the identity differing
    // is accepted, and the two forms never match each other.
    void duplicadas_data()
    {
        QTest::addColumn<bool>("antigo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("bem");
        QTest::addColumn<QString>("insumo");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        QTest::addColumn<QString>("foco");
        QTest::newRow("mesma DSI") << false << DSI1 << "001" << "IB" << AMAZONIA << REPETIDA << "mskPIsemPPB";
        QTest::newRow("mesma antiga") << true << ANTIGA << "001" << "IB" << AMAZONIA << REPETIDA_ANTIGA
                                      << "txtPIsemPPBDSI";
        QTest::newRow("outro bem") << false << DSI1 << "002" << "IB" << AMAZONIA << "" << "";
        QTest::newRow("outro destino") << false << DSI1 << "001" << "IB" << DEMAIS << "" << "";
        QTest::newRow("outro insumo") << false << DSI1 << "001" << DAGUA << AMAZONIA << "" << "";
        QTest::newRow("outra DSI") << false << DSI2 << "001" << "IB" << AMAZONIA << "" << "";
        // Fifteen digits whose first ten are the stored electronic number.
        QTest::newRow("antiga contra eletrônica")
            << true << DSI1 + QStringLiteral("12345") << "001" << "IB" << AMAZONIA << "" << "";
        // A new number with an empty bem is refused for the bem, not as a duplicate, and the focus
        // goes to the bem field array.
        QTest::newRow("sem bem") << false << DSI2 << "" << "IB" << AMAZONIA
                                 << "O campo número do bem não pode ser nulo." << "txtPIsemPPBDSI";
    }
    void duplicadas()
    {
        QFETCH(bool, antigo);
        QFETCH(QString, numero);
        QFETCH(QString, bem);
        QFETCH(QString, insumo);
        QFETCH(QString, destino);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        DSIs c;
        // One stored row in each form for IB at Amazônia, both with bem 001, so the duplicate rows
        // have something to collide with.
        c.armazena(DSI1, QStringLiteral("001"));
        c.armazena(ANTIGA, QStringLiteral("001"), true);
        c.ateDSI(insumo, destino);
        if (antigo)
            c.antiga(numero);
        else
            c.numero(numero);
        // Empties the bem first, so that the "sem bem" row really reaches the click with no bem.
        c.d->txtPIsemPPBDSI[4]->defineTexto(QString());
        if (!bem.isEmpty())
            c.bem(bem);
        c.valores();
        const QStringList antes = c.armazenados();
        const QStringList entrada = c.entrada(1);
        vHouveAlteracao = false;
        c.botao(c.d->cmdIncluir_tabPIsemPPB);
        // An accepted include only has to add one stored row.
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            QCOMPARE(c.armazenados().size(), antes.size() + 1);
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        // A refusal shows a critical message, writes nothing, leaves the change flag unset, keeps
        // the entry and focuses the named field.
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.armazenados(), antes);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.entrada(1), entrada);
        QCOMPARE(c.foco()->objectName(), foco);
    }

    // The alter: the quantity alone (no duplicate query, which would find the DSI itself),
    // another row's number and bem refused, the form moved; the buttons off before the clear.
    void altera()
    {
        DSIs c;
        // Two rows with the same DSI1 and bems 001 and 002; the second one is what the later bem
        // change collides with.
        const qint64 a = c.armazena(DSI1, QStringLiteral("001"));
        c.armazena(DSI1, QStringLiteral("002"));
        c.ateTipo(1);
        // Clicking row 1 loads the first stored row, so its key a becomes the one the alter uses.
        teste::ClicaLinha(c.grade(1), 1);
        QCOMPARE(c.janela->idDSIPIsemPPB, QString::number(a));

        // Changes only the quantity, which is stored as "8,00000".
        teste::Digita(c.p->mskPIsemPPB[19], QStringLiteral("8"));
        QString botoesNaLimpeza;
        // Records the three buttons on the box's first Click. That click comes from the clear
        // after the alter, and the test expects every button to be off by then.
        QMetaObject::Connection vigia =
            connect(c.d->chk_Suspensao_DSI_TabPIsemPPB, &plat::CaixaMarcacao::Click, this, [&] {
                if (botoesNaLimpeza.isEmpty())
                    botoesNaLimpeza = c.botoesDocumento();
            });
        c.botao(c.d->cmdAlterar_tabPIsemPPB);
        // Disconnected here so that later clicks in this test no longer run the watcher.
        disconnect(vigia);
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The first row keeps its number, bem, suspension and ARMAZENADOS values; only the
        // quantity changes.
        QCOMPARE(c.armazenados().value(0),
                 Linha(DSI1, "", "001", "S", ARMAZENADOS, QStringLiteral("8,00000")));
        // The clear unticked the box with the three buttons already off.
        QCOMPARE(botoesNaLimpeza, QStringLiteral("000"));
        QCOMPARE(c.foco(), c.p->mskPIsemPPB[21]);
        QCOMPARE(c.entrada(1), INICIO_DSI);

        // Another row's number and bem.
        teste::ClicaLinha(c.grade(1), 1);
        // Setting row 1's bem to 002 makes it match row 2, so the alter is refused with
        // JA_INCLUIDA, the focus moves to the number field and nothing is stored.
        c.d->txtPIsemPPBDSI[4]->defineTexto(QString());
        c.bem(QStringLiteral("002"));
        const QStringList antes = c.armazenados();
        c.botao(c.d->cmdAlterar_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{JA_INCLUIDA});
        QCOMPARE(c.foco(), c.p->mskPIsemPPB[21]);
        QCOMPARE(c.armazenados(), antes);

        // Moved to the old form: the suspension goes with it.
        teste::ClicaLinha(c.grade(1), 1);
        c.antiga(ANTIGA);
        c.botao(c.d->cmdAlterar_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.armazenados().value(0), Linha("", ANTIGA, "001", "N", "", QStringLiteral("8,00000")));
    }

    void semChave_data()
    {
        QTest::addColumn<int>("botao");
        QTest::newRow("Alterar") << 1;
        QTest::newRow("Excluir") << 2;
    }
    void semChave()
    {
        QFETCH(int, botao);
        DSIs c;
        // No grid row is clicked, so there is no key. Both buttons show SEM_CHAVE, write nothing
        // and keep the typed entry.
        c.ateTipo(1);
        c.numero(DSI1);
        c.bem(QStringLiteral("001"));
        c.valores();
        const QStringList entrada = c.entrada(1);
        c.botao(botao == 1 ? c.d->cmdAlterar_tabPIsemPPB : c.d->cmdExcluir_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{SEM_CHAVE});
        QCOMPARE(c.armazenados(), QStringList());
        QCOMPARE(c.entrada(1), entrada);
    }

    // The delete: with DSIs left the first shows in the entry; with none left, and no DI or NF
    // listed, no kind is chosen any more.
    void exclui_data()
    {
        QTest::addColumn<int>("dsis");
        QTest::addColumn<bool>("diListada");
        QTest::addColumn<plat::Resposta>("resposta");
        QTest::addColumn<QString>("tipos");
        QTest::addColumn<QString>("vistos");
        // The tipos and vistos strings are the ones Documentos reports. Only the deletion of the
        // last DSI, with no DI listed, leaves everything off.
        QTest::newRow("restam DSIs") << 2 << false << plat::Resposta::Sim << "010" << "001100 1111";
        QTest::newRow("a última") << 1 << false << plat::Resposta::Sim << "000" << "000000 0000";
        QTest::newRow("a última com DI listada") << 1 << true << plat::Resposta::Sim << "010" << "001100 1111";
        QTest::newRow("Não") << 1 << false << plat::Resposta::Nao << "010" << "001100 1111";
    }
    void exclui()
    {
        QFETCH(int, dsis);
        QFETCH(bool, diListada);
        QFETCH(plat::Resposta, resposta);
        QFETCH(QString, tipos);
        QFETCH(QString, vistos);
        DSIs c;
        const qint64 a = c.armazena(DSI1, QStringLiteral("001"));
        if (dsis == 2)
            c.armazena(DSI2, QStringLiteral("002"));
        if (diListada)
            ArmazenaDocumento(0, c.janela->idMicro, QStringLiteral("IB"), QStringLiteral("1"));
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        if (diListada)
            c.poeTipo(0);
        c.poeTipo(1);
        // The DI's rows are gone from the table, but its grid still shows them.
        Executa(QStringLiteral("DELETE FROM ITEM_DI_INS_MEN"));
        // Clicks the last stored row. With two rows, that deletes DSI2 and leaves DSI1 with key a.
        teste::ClicaLinha(c.grade(1), dsis);
        // Kept for the last-row case, where idDSIPIsemPPB still holds the deleted key afterwards.
        const QString excluida = c.janela->idDSIPIsemPPB;
        const QStringList antes = c.armazenados();
        c.botao(c.d->cmdExcluir_tabPIsemPPB, resposta);
        // The delete always asks first, with an information icon and Yes and No buttons, whatever
        // the answer.
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.tipos(), tipos);
        QCOMPARE(c.vistos(), vistos);
        if (resposta == plat::Resposta::Nao) {
            QCOMPARE(c.armazenados(), antes);
            return;
        }
        QCOMPARE(c.armazenados().size(), dsis - 1);
        // With a DSI left, the first row is loaded into the entry, but the three document buttons
        // stay off.
        if (dsis == 2) {
            QCOMPARE(c.janela->idDSIPIsemPPB, QString::number(a));
            QCOMPARE(c.p->mskPIsemPPB[21]->digitos(), DSI1);
            QCOMPARE(c.botoesDocumento(), QStringLiteral("000"));
        } else {
            QCOMPARE(c.janela->idDSIPIsemPPB, excluida);
        }
    }

    // The row load in each form; the suspension read after trimming; a blank value not loaded.
    void carregaLinha_data()
    {
        QTest::addColumn<bool>("antiga");
        QTest::addColumn<QString>("suspensao");
        QTest::addColumn<QStringList>("entrada");
        QTest::newRow("eletrônica com suspensão")
            << false << "S"
            << QStringList{"Sim eletrônico", "mskPIsemPPB(21) txtPIsemPPBDSI(4) mskPIsemPPB(19)", "suspensão 1",
                           "áreas ligado", ARMAZENADOS};
        QTest::newRow("suspensão entre brancos")
            << false << " S "
            << QStringList{"Sim eletrônico", "mskPIsemPPB(21) txtPIsemPPBDSI(4) mskPIsemPPB(19)", "suspensão 1",
                           "áreas ligado", ARMAZENADOS};
        QTest::newRow("sem suspensão")
            << false << "N"
            << QStringList{"Sim eletrônico", "mskPIsemPPB(21) txtPIsemPPBDSI(4) mskPIsemPPB(19)", "suspensão 0",
                           "áreas desligado", ""};
        QTest::newRow("antiga")
            << true << "N"
            << QStringList{"Não antigo", "txtPIsemPPBDSI(1) txtPIsemPPBDSI(2) txtPIsemPPBDSI(3) txtPIsemPPBDSI(4) "
                                         "mskPIsemPPB(19)",
                           "suspensão 0 inativa", "áreas desligado", ""};
    }
    void carregaLinha()
    {
        QFETCH(bool, antiga);
        QFETCH(QString, suspensao);
        QFETCH(QStringList, entrada);
        DSIs c;
        // Row 1 has the suspension and values: the row under test comes after it.
        c.armazena(DSI2, QStringLiteral("009"));
        c.armazena(antiga ? ANTIGA : DSI1, QStringLiteral("001"), antiga, suspensao);
        c.ateTipo(1);
        // Loading row 1 first fills the value areas, so row 2 must clear them when it has no
        // suspension, which the "" expectation checks.
        teste::ClicaLinha(c.grade(1), 1);
        QCOMPARE(c.textosAreas(false), ARMAZENADOS);
        teste::ClicaLinha(c.grade(1), 2);
        QCOMPARE(c.entrada(1), entrada);
        // After a row load, Alterar, Excluir and Limpar are all enabled.
        QCOMPARE(c.botoesDocumento(), QStringLiteral("111"));
        QCOMPARE(c.d->cboLocalDestinoInsumo->texto(), AMAZONIA);
        QCOMPARE(c.d->cboCCIInsumoPIsemPPB->texto(), QStringLiteral("IB"));
        QCOMPARE(c.d->txtPIsemPPBDSI[4]->texto(), QStringLiteral("001"));
        if (antiga)
            QCOMPARE((QStringList{c.d->txtPIsemPPBDSI[1]->texto(), c.d->txtPIsemPPBDSI[2]->texto(),
                                  c.d->txtPIsemPPBDSI[3]->texto()}),
                     (QStringList{"97", "1234567", "123456"}));
        else
            QCOMPARE(c.p->mskPIsemPPB[21]->digitos(), DSI1);
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The focus stays on the grid after the load.
        QCOMPARE(c.foco(), c.grade(1));
        teste::Captura(c.janela);
    }

    // A row whose insumo is not listed leaves the list's last entry chosen; a stored number
    // with a wrong check digit shows its message as it is loaded.
    void linhasEstranhas()
    {
        DSIs c;
        QString errado = DSI1;
        // Replaces the check digit with another one, so that the stored number no longer carries
        // the digit NumeroDSIValido found.
        errado[9] = QLatin1Char(DSI1.at(9) == QLatin1Char('0') ? '1' : '0');
        c.armazena(errado, QStringLiteral("001"));
        c.ateTipo(1);
        // Empties the number field and the messages, so that the message checked comes from the
        // row load.
        c.p->mskPIsemPPB[21]->defineTexto(QString());
        c.mensagens.limpa();
        // Overwrites the grid cell in row 1, column 2, the cell this test treats as the row's
        // insumo, with a value the list does not hold.
        c.grade(1)->setTextMatrix(1, 2, QStringLiteral("ZZ"));
        teste::ClicaLinha(c.grade(1), 1);
        QCOMPARE(c.d->cboCCIInsumoPIsemPPB->texto(), Documentos::entradas(c.d->cboCCIInsumoPIsemPPB, false).last());
        QCOMPARE(c.mensagens.textos(), QStringList{"Número da DSI inválido."});
    }

    // Each value frame's lookup button opens the currency list under its own key and writes
    // the chosen code into its own pair.
    void botoesDeMoeda()
    {
        DSIs c;
        c.ateTipo(1);
        // The currency buttons are only enabled under the suspension.
        c.suspensao(true);
        const char* const chaves[] = {"InsumoPISemPPBMensalDSIIns", "InsumoPISemPPBMensalDSIFI",
                                      "InsumoPISemPPBMensalDSISI"};
        for (int i = 0; i < 3; ++i) {
            QString chave;
            // The dialog handler records the key the page set, picks grid row 2 and confirms; row
            // 2 gives "978" in every frame.
            teste::QuandoModalAbrir([&](QWidget* d) {
                chave = vOrigemMoeda;
                d->findChild<plat::Grade*>(QStringLiteral("grdAssistMoeda"))->setRow(2);
                d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
            });
            Documentos::clica(c.d->cmdAssistenteMoeda[9 + i]);
            QCOMPARE(chave, QLatin1String(chaves[i]));
            QCOMPARE(c.d->txtMoedaDSI_PIsemPPB[i]->texto(), QStringLiteral("978"));
        }
        // Each pair gets only its currency, and the three values stay empty.
        QCOMPARE(c.textosAreas(false), QStringLiteral("978||978||978|"));
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // The unit values: zero brings the page forward; a fourteenth integer, the format message.
    void valorUnitario_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("carregado");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        for (int i = 0; i < 3; ++i) {
            // With position -1 the value is typed normally, so "0" is the whole value.
            QTest::addRow("%d zero", i) << i << "" << -1 << "0" << "Este campo não pode ser igual a zero.";
            // Loads thirteen integers, then types "7" at position 13, just before the comma,
            // making fourteen integers.
            QTest::addRow("%d catorze inteiros", i)
                << i << "1234567890123,1" << 13 << "7" << "Formato inválido! Devem ser no máximo 13 inteiros e 7 decimais!";
        }
    }
    void valorUnitario()
    {
        QFETCH(int, indice);
        QFETCH(QString, carregado);
        QFETCH(int, posicao);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        DSIs c;
        c.ateTipo(1);
        c.suspensao(true);
        plat::CampoMascarado* campo = c.d->mskVlUnitMedidaDSI_PIsemPPB[indice];
        // The format case writes the loaded text directly and types at a given cursor position,
        // because Digita would replace the whole field.
        if (posicao < 0) {
            teste::Digita(campo, digitado);
        } else {
            campo->defineTexto(carregado);
            campo->setFocus(Qt::TabFocusReason);
            campo->setCursorPosition(posicao);
            QTest::keyClicks(campo, digitado);
        }
        c.mensagens.limpa();
        // Tab leaving the field runs its check. The focus stays on the field, and the PI sem PPB
        // page is the current tab.
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.foco(), campo);
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
    }
};

// Runs every private slot of TestePIsemPPBDSI in one application, with init called before each
// one.
QTEST_MAIN(TestePIsemPPBDSI)
#include "tst_pisemppbdsi.moc"
