// The DIs of an insumo at a destination on the PI sem PPB documents sub-page: include, alter
// and delete with their Decreto-Lei 288/67 values, the grid's row load and the DI entry's
// number and unit value fields, driven with keys and clicks.
#include "ApoioTeste.h"
#include "DocumentosInsumoTeste.h"
#include "MensalTeste.h"

#include "core/frmVUTKOR.h"
#include "platform/BotaoComando.h"
#include "platform/Grade.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QLocale>
#include <QTest>

using namespace vut;
using namespace insumoteste;

namespace {

// Drives the DI entry of the PI sem PPB documents sub-page through Qt Test, checking each result
// against the database tables. The DIs fixture writes DIs straight into ITEM_DI_INS_MEN,
// optionally with a values row in ITEM_IMPORT_288_INS_MEN. It then opens the declaration down to
// the DI kind, types into the entry and presses command buttons with a scripted answer. Each slot
// reads both tables back through COLUNAS_DI and COLUNAS_288 as pipe-joined lines, which Linha and
// VALORES_288 spell out. It compares them along with the messages, the focus, the window's keys
// idDIPIsemPPB and idI288PIsemPPB, and the button states.
const QString DI1 = NumeroDIValido(QStringLiteral("071234567"));
const QString DI2 = NumeroDIValido(QStringLiteral("081234567"));
// Fifteen characters that antiga() splits 2/7/6 into the three old-form fields, so carregaLinha
// expects "97", "1234567" and "123456" back.
const QString ANTIGA = QStringLiteral("971234567123456");
// Raised on an include whose DI/adição/item triple is already stored in the new form;
// REPETIDA_ANTIGA is the old form's counterpart.
const QString REPETIDA = QStringLiteral("O conjunto DI/Adição/Item já encontra-se incluído.");
const QString REPETIDA_ANTIGA = QStringLiteral("O conjunto Ano/Órgão/Seqüencial/Adição/Item já encontra-se incluído.");
// Raised by Alterar when the typed identity belongs to another stored row; SEM_CHAVE by Alterar or
// Excluir with no row selected.
const QString JA_INCLUIDA = QStringLiteral("DI já incluída.");
const QString SEM_CHAVE = QStringLiteral("Inclua um documento ou selecione no grid");

// What the include and the alter write: the DI row, then its values row.
const QString COLUNAS_DI = QStringLiteral(
    "SELECT CD_INT_INSUMO, NM_INT_INSUMO, CD_LOCAL_DESTINO, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, "
    "IND_DL_288_67, IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_INS, ID_INSUMO_ITEM, QT_INSUMO_UNID_EST FROM ITEM_DI_INS_MEN "
    "ORDER BY ID_ITEM_DI");
// The left join keeps a values row listed even when no DI row matches it, and the key order puts
// the newest values row last, as altera reads at index 1.
const QString COLUNAS_288 = QStringLiteral(
    "SELECT D.NR_ADICAO_DI || '/' || D.NR_ITEM_ADICAO, M.CD_MOEDA_NEG, M.VL_INSUMO_UNID_INS, M.CD_MOEDA_FRETE, "
    "M.VL_FRETE_UNID_INT, M.CD_MOEDA_SEGURO, M.VL_SEGURO_UNID_INT, M.VL_INSUMO_UNID_EST, M.VL_FRETE_UNID_EST, "
    "M.VL_SEGURO_UNID_EST FROM ITEM_IMPORT_288_INS_MEN M LEFT JOIN ITEM_DI_INS_MEN D ON D.ID_ITEM_DI = M.ID_ITEM_DI "
    "ORDER BY M.ID_ITEM_IMP_288");
// What valores() produces with all three areas open: each currency then its value with seven
// decimals ("1,5" is stored as "1,5000000"); the three _EST columns stay NULL.
const QString VALORES_288 = QStringLiteral("220|1,5000000|978|0,2500000|978|2,0000000|<NULL>|<NULL>|<NULL>");

// Test fixture over the Documentos helper: d is the documents sub-page, p the PI sem PPB page,
// janela the declaration window. INSERT OR IGNORE lets the two currencies be added even where the
// codes already exist.
struct DIs : Documentos {
    DIs()
    {
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('978', 'EURO')"));
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('220', 'DOLAR')"));
    }
    // A stored DI of IB (or `insumo`) at Amazônia; `antiga` chooses the old form.
    qint64 armazena(const QString& numero, const QString& adicao, const QString& item, bool antiga = false,
                    const QString& insumo = QStringLiteral("IB"), bool com288 = true)
    {
        // Exactly one of NR_DI and NR_DI_ANTIGA holds the number; the row has the Decreto-Lei box
        // ticked, suspension off and quantity "7,00000".
        Campos c{{"NR_DI", antiga ? QString() : numero},
                 {"NR_DI_ANTIGA", antiga ? numero : QString()},
                 {"NR_ADICAO_DI", adicao},
                 {"NR_ITEM_ADICAO", item},
                 {"NM_INT_INSUMO", ""},
                 {"IND_DL_288_67", "S"},
                 {"IND_SUSP_PIS_COFINS", "N"},
                 {"QT_INSUMO_UNID_INS", "7,00000"}};
        // Only the negotiated currency and value are set, which is why a loaded row shows
        // "220|3,0000000" followed by four empty fields.
        const Campos v{{"CD_MOEDA_NEG", "220"}, {"VL_INSUMO_UNID_INS", "3,0000000"}};
        // Kind 0 is the DI kind that poeTipo(0) chooses; com288 false passes no values fields. The
        // returned key is what idDIPIsemPPB holds once the row is clicked.
        return ArmazenaDocumento(0, janela->idMicro, insumo, QStringLiteral("1"), c, com288 ? v : Campos{});
    }
    // The DI kind chosen for the insumo at the destination, in a window large enough to click
    // every control of the entry.
    void ateDI(const QString& codigo, const QString& nome)
    {
        entra();
        insumo(codigo);
        destino(nome);
        poeTipo(0);
        // Drops any message raised while choosing the kind, such as one from the grid's reload.
        mensagens.limpa();
        // Grows the window only by what the sub-page's minimum hint exceeds its size, each axis
        // clamped at zero: hint 800x600 against 700x650 gives (100,-50), then (100,0), so the
        // window gains 100 in width and never shrinks.
        janela->resize(janela->size() + (d->minimumSizeHint() - d->size()).expandedTo(QSize(0, 0)));
    }
    // The test screen squeezes the "Eletrônica" frame once the grid holds rows: its options
    // are pressed as a click presses them.
    void numero(const QString& n)
    {
        d->optPosterior1997_tabPIsemPPB_DI->click();
        teste::Digita(d->mskNumDI_PIsemPPBDI, n);
    }
    void antiga(const QString& n)
    {
        d->optAnterior1997_tabPIsemPPB_DI->click();
        // The old form is typed into fields 1 to 3 as characters 0–1, 2–8 and 9–14 of the number.
        teste::Digita(d->txtPIsemPPBDI[1], n.mid(0, 2));
        teste::Digita(d->txtPIsemPPBDI[2], n.mid(2, 7));
        teste::Digita(d->txtPIsemPPBDI[3], n.mid(9, 6));
    }
    void identidade(const QString& adicao, const QString& item)
    {
        teste::Digita(d->txtPIsemPPBDI[4], adicao);
        teste::Digita(d->txtPIsemPPBDI[5], item);
    }
    void caixas(bool dl, bool suspensao)
    {
        // Each box is clicked only when its state differs from the one wanted, so a row loaded
        // with the box ticked is not flipped the wrong way.
        if ((d->chkDecretoLei28867_tabPIsemPPB_DI->value() == plat::MARCADO) != dl)
            clica(d->chkDecretoLei28867_tabPIsemPPB_DI);
        if ((d->chk_Suspensao_DI_TabPIsemPPB->value() == plat::MARCADO) != suspensao)
            clica(d->chk_Suspensao_DI_TabPIsemPPB);
    }
    // The quantity, and the open areas' currencies and values.
    void valores()
    {
        // Stored as "10,50000", the default quantity that Linha expects.
        teste::Digita(p->mskPIsemPPB[7], QStringLiteral("10,5"));
        const char* const moedas[] = {"220", "978", "978"};
        const char* const valores[] = {"1,5", "0,25", "2"};
        // Only areas whose value field is enabled are typed into; with both boxes unticked none is
        // open, so no values row is written, as the "nenhuma caixa" row shows.
        for (int i = 0; i < 3; ++i)
            if (d->mskVlUnitMedidaDI_PIsemPPB[i]->isEnabled()) {
                teste::Digita(d->txtMoedaDI_PIsemPPB[i], QLatin1String(moedas[i]));
                teste::Digita(d->mskVlUnitMedidaDI_PIsemPPB[i], QLatin1String(valores[i]));
            }
    }
    // Clears earlier messages and queues the answer for any question the press raises. The button
    // is enabled first so the click reaches its handler; semChave relies on this to press Alterar
    // and Excluir with no row chosen.
    void botao(plat::BotaoComando* b, plat::Resposta resposta = plat::Resposta::Sim)
    {
        mensagens.limpa();
        mensagens.responde(resposta);
        b->setEnabled(true);
        clica(b);
    }
    // DI lines first, then values lines; with both tables empty the list is empty, as semChave
    // expects.
    QStringList armazenados() const { return teste::Consulta(COLUNAS_DI) + teste::Consulta(COLUNAS_288); }
    QString chave288() const
    {
        // value(0) gives an empty string when the query returns no line.
        const QStringList r = teste::Consulta(QStringLiteral("SELECT MAX(ID_ITEM_IMP_288) FROM ITEM_IMPORT_288_INS_MEN"));
        return r.value(0);
    }
    QString botoesDocumento() const
    {
        QString r;
        // One character per button, Alterar, Excluir, Limpar, '1' when enabled: "000" after an
        // include or alter, "111" after a row load.
        for (const QWidget* b : std::initializer_list<const QWidget*>{d->cmdAlterar_tabPIsemPPB, d->cmdExcluir_tabPIsemPPB,
                                                                      d->cmdLimpar_TabPIsemPPB})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
};

// One COLUNAS_DI line: NM_INT_INSUMO is empty and ID_INSUMO_ITEM and QT_INSUMO_UNID_EST are NULL,
// matching what the include writes.
QString Linha(const QString& insumo, const QString& destino, const QString& nr, const QString& antiga,
              const QString& adicao, const QString& item, const char* dl, const char* suspensao,
              const QString& quantidade = QStringLiteral("10,50000"))
{
    return QStringList{insumo, "", destino, nr, antiga, adicao, item, QLatin1String(dl), QLatin1String(suspensao),
                       quantidade, "<NULL>", "<NULL>"}
        .join(QLatin1Char('|'));
}

} // namespace

class TestePIsemPPBDI : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test; the Brazilian locale gives the decimal comma in which typed values
    // and stored texts are compared.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // Each include writes its exact rows: the values row exactly while a box is ticked.
    void inclui_data()
    {
        QTest::addColumn<bool>("antigo");
        QTest::addColumn<bool>("dl");
        QTest::addColumn<bool>("suspensao");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<bool>("com288");
        QTest::newRow("eletrônica com Decreto-Lei")
            << false << true << false
            << QStringList{Linha("IB", "1", DI1, "", "001", "02", "S", "N"), "001/02|" + VALORES_288} << true;
        QTest::newRow("só a suspensão")
            << false << false << true
            << QStringList{Linha("IB", "1", DI1, "", "001", "02", "N", "S"), "001/02|" + VALORES_288} << true;
        // With no box ticked the areas stay closed, so only the DI line is expected and no values
        // key is kept.
        QTest::newRow("nenhuma caixa") << false << false << false
                                       << QStringList{Linha("IB", "1", DI1, "", "001", "02", "N", "N")} << false;
        QTest::newRow("antiga") << true << true << false
                                << QStringList{Linha("IB", "1", "", ANTIGA, "001", "02", "S", "N"),
                                               "001/02|" + VALORES_288}
                                << true;
    }
    void inclui()
    {
        QFETCH(bool, antigo);
        QFETCH(bool, dl);
        QFETCH(bool, suspensao);
        QFETCH(QStringList, linhas);
        QFETCH(bool, com288);
        DIs c;
        c.ateTipo(0);
        if (antigo)
            c.antiga(ANTIGA);
        else
            c.numero(DI1);
        c.identidade(QStringLiteral("001"), QStringLiteral("02"));
        c.caixas(dl, suspensao);
        // The currency buttons go with their value frames.
        for (int b = 6; b < 9; ++b)
            QCOMPARE(c.d->cmdAssistenteMoeda[b]->isEnabled(), dl || suspensao);
        c.valores();
        c.botao(c.d->cmdIncluir_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.armazenados(), linhas);
        // vHouveAlteracao is the window-wide change flag that recusas resets and expects untouched
        // on a refusal.
        QVERIFY(vHouveAlteracao);
        // The window keeps the key of the row just written, the highest in the table since it
        // started empty.
        QCOMPARE(c.janela->idDIPIsemPPB, teste::Consulta(QStringLiteral("SELECT MAX(ID_ITEM_DI) FROM ITEM_DI_INS_MEN")).value(0));
        QCOMPARE(c.janela->idI288PIsemPPB, com288 ? c.chave288() : QString());
        // Two grid rows after one include into an empty table; stored DIs start at row 1, the row
        // ClicaLinha picks for the first one elsewhere.
        QCOMPARE(c.grade(0)->rows(), 2);
        // After the include the entry is back at its starting state and the document buttons are
        // off.
        QCOMPARE(c.entrada(0), INICIO_DI);
        QCOMPARE(c.botoesDocumento(), QStringLiteral("000"));
    }

    // Refusals: one message, its focus, nothing written, the entry as typed.
    void recusas_data()
    {
        QTest::addColumn<bool>("antigo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("adicao");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("insumo");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        QTest::addColumn<QString>("foco");
        // Against a stored DI1 001/02 and ANTIGA 001/02, only the same triple in the same form is
        // refused; every other variant below is accepted.
        QTest::newRow("mesma DI") << false << DI1 << "001" << "02" << "IB" << AMAZONIA << REPETIDA << "mskNumDI_PIsemPPBDI";
        QTest::newRow("mesma antiga") << true << ANTIGA << "001" << "02" << "IB" << AMAZONIA << REPETIDA_ANTIGA
                                      << "txtPIsemPPBDI";
        QTest::newRow("outra adição") << false << DI1 << "002" << "02" << "IB" << AMAZONIA << "" << "";
        QTest::newRow("outro item") << false << DI1 << "001" << "03" << "IB" << AMAZONIA << "" << "";
        QTest::newRow("outro destino") << false << DI1 << "001" << "02" << "IB" << DEMAIS << "" << "";
        QTest::newRow("outro insumo") << false << DI1 << "001" << "02" << DAGUA << AMAZONIA << "" << "";
        // The stored DI of the new form under the same adição and item.
        QTest::newRow("antiga contra eletrônica") << true << "081234567123456" << "001" << "02" << "IB" << AMAZONIA
                                                  << "" << "";
        // An empty number is refused before any duplicate check, with the focus on the number
        // field.
        QTest::newRow("sem número") << false << "" << "001" << "02" << "IB" << AMAZONIA
                                    << "O campo número da DI deve ser preenchido." << "mskNumDI_PIsemPPBDI";
    }
    void recusas()
    {
        QFETCH(bool, antigo);
        QFETCH(QString, numero);
        QFETCH(QString, adicao);
        QFETCH(QString, item);
        QFETCH(QString, insumo);
        QFETCH(QString, destino);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        DIs c;
        c.armazena(DI1, QStringLiteral("001"), QStringLiteral("02"));
        c.armazena(ANTIGA, QStringLiteral("001"), QStringLiteral("02"), true);
        // The first stored DI of the triple, loaded by the grid's reload, is typed over.
        c.ateDI(insumo, destino);
        if (antigo)
            c.antiga(numero);
        else
            c.numero(numero);
        c.identidade(adicao, item);
        c.valores();
        const QStringList antes = c.armazenados();
        const QStringList entrada = c.entrada(0);
        // Reset so a refusal can be shown to leave the change flag down.
        vHouveAlteracao = false;
        c.botao(c.d->cmdIncluir_tabPIsemPPB);
        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            // An accepted include adds two lines, the DI and its values row, as the loaded row
            // left the Decreto-Lei box ticked.
            QCOMPARE(c.armazenados().size(), antes.size() + 2);
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.armazenados(), antes);
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.entrada(0), entrada);
        QCOMPARE(c.foco()->objectName(), foco);
    }

    // The alter: identity kept (no duplicate query, which would find the DI itself), the
    // identity of another row refused, the values row deleted and inserted anew, the form moved.
    void altera()
    {
        DIs c;
        // a is the key of the 001/02 row, the first in the grid; the 001/03 row gives the "another
        // row" identity below.
        const qint64 a = c.armazena(DI1, QStringLiteral("001"), QStringLiteral("02"));
        c.armazena(DI1, QStringLiteral("001"), QStringLiteral("03"));
        c.ateTipo(0);
        teste::ClicaLinha(c.grade(0), 1);
        QCOMPARE(c.janela->idDIPIsemPPB, QString::number(a));

        // Only the quantity changed.
        teste::Digita(c.p->mskPIsemPPB[7], QStringLiteral("8"));
        c.botao(c.d->cmdAlterar_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        // Still the first line by key: the alter rewrites the row in place instead of adding a new
        // one.
        QCOMPARE(teste::Consulta(COLUNAS_DI).value(0), Linha("IB", "1", DI1, "", "001", "02", "S", "N", "8,00000"));
        // The entry is reset with the focus on the new-form option.
        QCOMPARE(c.foco(), c.d->optPosterior1997_tabPIsemPPB_DI);
        QCOMPARE(c.botoesDocumento(), QStringLiteral("000"));
        QCOMPARE(c.entrada(0), INICIO_DI);

        // Another row's identity.
        teste::ClicaLinha(c.grade(0), 1);
        // Item 03 with the same DI and adição is the second stored row's identity.
        teste::Digita(c.d->txtPIsemPPBDI[5], QStringLiteral("03"));
        const QStringList antes = c.armazenados();
        c.botao(c.d->cmdAlterar_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{JA_INCLUIDA});
        QCOMPARE(c.foco(), c.d->mskNumDI_PIsemPPBDI);
        QCOMPARE(c.armazenados(), antes);

        // Both boxes unticked: the values row goes, its key stays noted.
        teste::ClicaLinha(c.grade(0), 1);
        // The values key is noted before unticking, to compare with the key written when the box
        // is ticked again.
        const QString chaveAntiga = c.janela->idI288PIsemPPB;
        QVERIFY(!chaveAntiga.isEmpty());
        c.caixas(false, false);
        c.botao(c.d->cmdAlterar_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The only values row left is the second DI's (adição 001, item 03).
        QCOMPARE(teste::Consulta(COLUNAS_288).size(), 1);
        QVERIFY(!teste::Consulta(COLUNAS_288).value(0).startsWith(QLatin1String("001/02")));

        // Ticked again: a new values row with a new key.
        teste::ClicaLinha(c.grade(0), 1);
        // With no values row, the loaded row leaves every area text empty.
        QCOMPARE(c.textosAreas(true), QString());
        c.caixas(false, true);
        c.valores();
        c.botao(c.d->cmdAlterar_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(teste::Consulta(COLUNAS_288).value(1), "001/02|" + VALORES_288);
        // The values row is inserted anew, so its key is above the deleted one.
        QVERIFY(c.chave288().toLongLong() > chaveAntiga.toLongLong());

        // Moved to the old form.
        teste::ClicaLinha(c.grade(0), 1);
        c.antiga(ANTIGA);
        c.botao(c.d->cmdAlterar_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The quantity is still "10,50000" from the valores() call of the previous step.
        QCOMPARE(teste::Consulta(COLUNAS_DI).value(0), Linha("IB", "1", "", ANTIGA, "001", "02", "N", "N"));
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
        DIs c;
        c.ateTipo(0);
        c.numero(DI1);
        c.identidade(QStringLiteral("001"), QStringLiteral("02"));
        c.valores();
        const QStringList entrada = c.entrada(0);
        // 1 presses Alterar, 2 Excluir; neither has a selected row to act on.
        c.botao(botao == 1 ? c.d->cmdAlterar_tabPIsemPPB : c.d->cmdExcluir_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{SEM_CHAVE});
        // Nothing was stored before or by the press.
        QCOMPARE(c.armazenados(), QStringList());
        QCOMPARE(c.entrada(0), entrada);
    }

    // The delete: the values row goes by the cascade; with DIs left the first shows in the
    // entry; with none left, and no DSI or NF listed, no kind is chosen any more.
    void exclui_data()
    {
        QTest::addColumn<int>("dis");
        QTest::addColumn<bool>("dsiListada");
        QTest::addColumn<plat::Resposta>("resposta");
        QTest::addColumn<QString>("tipos");
        QTest::addColumn<QString>("vistos");
        // The expected tipos and vistos strings only change, to all zeros, when the last DI goes
        // with no DSI listed.
        QTest::newRow("restam DIs") << 2 << false << plat::Resposta::Sim << "100" << "110000 1111";
        QTest::newRow("a última") << 1 << false << plat::Resposta::Sim << "000" << "000000 0000";
        QTest::newRow("a última com DSI listada") << 1 << true << plat::Resposta::Sim << "100" << "110000 1111";
        QTest::newRow("Não") << 1 << false << plat::Resposta::Nao << "100" << "110000 1111";
    }
    void exclui()
    {
        QFETCH(int, dis);
        QFETCH(bool, dsiListada);
        QFETCH(plat::Resposta, resposta);
        QFETCH(QString, tipos);
        QFETCH(QString, vistos);
        DIs c;
        const qint64 a = c.armazena(DI1, QStringLiteral("001"), QStringLiteral("02"));
        if (dis == 2)
            c.armazena(DI2, QStringLiteral("001"), QStringLiteral("03"));
        if (dsiListada)
            ArmazenaDocumento(1, c.janela->idMicro, QStringLiteral("IB"), QStringLiteral("1"));
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        if (dsiListada)
            c.poeTipo(1);
        c.poeTipo(0);
        // The DSI's rows are gone from the table, but its grid still shows them.
        Executa(QStringLiteral("DELETE FROM ITEM_DSI_INS_MEN"));
        // Row dis is the last DI: with two stored it is DI2 at 001/03, leaving DI1 as the first
        // row.
        teste::ClicaLinha(c.grade(0), dis);
        const QString excluida = c.janela->idDIPIsemPPB;
        const QStringList antes = c.armazenados();
        c.botao(c.d->cmdExcluir_tabPIsemPPB, resposta);
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.tipos(), tipos);
        QCOMPARE(c.vistos(), vistos);
        if (resposta == plat::Resposta::Nao) {
            QCOMPARE(c.armazenados(), antes);
            return;
        }
        // One DI and one values row fewer; the values row is not deleted by the test, only through
        // the DI.
        QCOMPARE(teste::Consulta(COLUNAS_DI).size(), dis - 1);
        QCOMPARE(teste::Consulta(COLUNAS_288).size(), dis - 1);
        if (dis == 2) {
            // The first DI loaded by the reload stays in the entry.
            QCOMPARE(c.janela->idDIPIsemPPB, QString::number(a));
            QCOMPARE(c.d->mskNumDI_PIsemPPBDI->digitos(), DI1);
        } else {
            // With no DI left, the window still holds the deleted row's key.
            QCOMPARE(c.janela->idDIPIsemPPB, excluida);
        }
    }

    // The row load: every field, the boxes, the values; the old form split; no values row.
    void carregaLinha_data()
    {
        QTest::addColumn<bool>("antiga");
        QTest::addColumn<bool>("com288");
        QTest::addColumn<QStringList>("entrada");
        QTest::newRow("eletrônica com valores")
            << false << true
            << QStringList{"Sim eletrônico", "mskNumDI_PIsemPPBDI() txtPIsemPPBDI(4) txtPIsemPPBDI(5) mskPIsemPPB(7)",
                           "DL 1", "suspensão 0", "áreas ligado", "220|3,0000000||||"};
        QTest::newRow("sem valores")
            << false << false
            << QStringList{"Sim eletrônico", "mskNumDI_PIsemPPBDI() txtPIsemPPBDI(4) txtPIsemPPBDI(5) mskPIsemPPB(7)",
                           "DL 1", "suspensão 0", "áreas ligado", ""};
        QTest::newRow("antiga")
            << true << true
            << QStringList{"Não antigo",
                           "txtPIsemPPBDI(1) txtPIsemPPBDI(2) txtPIsemPPBDI(3) txtPIsemPPBDI(4) txtPIsemPPBDI(5) "
                           "mskPIsemPPB(7)",
                           "DL 1", "suspensão 0 inativa", "áreas ligado", "220|3,0000000||||"};
    }
    void carregaLinha()
    {
        QFETCH(bool, antiga);
        QFETCH(bool, com288);
        QFETCH(QStringList, entrada);
        DIs c;
        c.armazena(antiga ? ANTIGA : DI1, QStringLiteral("001"), QStringLiteral("02"), antiga, QStringLiteral("IB"),
                   com288);
        c.ateTipo(0);
        // Limpar is enabled by hand so its click clears the entry before the destination is
        // changed away and back.
        c.d->cmdLimpar_TabPIsemPPB->setEnabled(true);
        Documentos::clica(c.d->cmdLimpar_TabPIsemPPB);
        c.destino(DEMAIS);
        c.destino(AMAZONIA);
        QWidget* antes = c.foco();
        // Some widget must hold the focus before the row click, so the later check shows the click
        // moved it.
        QVERIFY(antes);
        teste::ClicaLinha(c.grade(0), 1);
        QCOMPARE(c.entrada(0), entrada);
        QCOMPARE(c.botoesDocumento(), QStringLiteral("111"));
        // Both combos show the row's destination and insumo after the load.
        QCOMPARE(c.d->cboLocalDestinoInsumo->texto(), AMAZONIA);
        QCOMPARE(c.d->cboCCIInsumoPIsemPPB->texto(), QStringLiteral("IB"));
        if (antiga)
            QCOMPARE((QStringList{c.d->txtPIsemPPBDI[1]->texto(), c.d->txtPIsemPPBDI[2]->texto(),
                                  c.d->txtPIsemPPBDI[3]->texto()}),
                     (QStringList{"97", "1234567", "123456"}));
        else
            QCOMPARE(c.d->mskNumDI_PIsemPPBDI->digitos(), DI1);
        // The values key is set only when the row has a values row.
        QCOMPARE(c.janela->idI288PIsemPPB, com288 ? c.chave288() : QString());
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The row load moves no focus of its own; the click gave it to the grid.
        QCOMPARE(c.foco(), c.grade(0));
        teste::Captura(c.janela);
    }

    // A row whose insumo is not listed leaves the list's last entry chosen.
    void insumoForaDaLista()
    {
        DIs c;
        c.armazena(DI1, QStringLiteral("001"), QStringLiteral("02"));
        c.ateTipo(0);
        // Only the grid's text changes, column 2 of row 1, so the row load finds a code the combo
        // does not list; the table is untouched.
        c.grade(0)->setTextMatrix(1, 2, QStringLiteral("ZZ"));
        teste::ClicaLinha(c.grade(0), 1);
        const QStringList lista = Documentos::entradas(c.d->cboCCIInsumoPIsemPPB, false);
        QCOMPARE(c.d->cboCCIInsumoPIsemPPB->texto(), lista.last());
    }

    // A code with an apostrophe lists, includes and deletes its DIs.
    void insumoComApostrofo()
    {
        DIs c;
        c.armazena(DI2, QStringLiteral("001"), QStringLiteral("03"), false, DAGUA);
        c.entra();
        c.insumo(DAGUA);
        c.destino(AMAZONIA);
        c.poeTipo(0);
        // One stored DI gives a grid of two rows, the stored one at row 1.
        QCOMPARE(c.grade(0)->rows(), 2);
        c.d->cmdLimpar_TabPIsemPPB->setEnabled(true);
        Documentos::clica(c.d->cmdLimpar_TabPIsemPPB);
        c.numero(DI1);
        c.identidade(QStringLiteral("001"), QStringLiteral("02"));
        c.valores();
        c.botao(c.d->cmdIncluir_tabPIsemPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.grade(0)->rows(), 3);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT CD_INT_INSUMO FROM ITEM_DI_INS_MEN")),
                 (QStringList{DAGUA, DAGUA}));
        // Row 1 is deleted twice: after the first delete the remaining DI moves up to row 1.
        for (int i = 0; i < 2; ++i) {
            teste::ClicaLinha(c.grade(0), 1);
            c.botao(c.d->cmdExcluir_tabPIsemPPB);
        }
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT CD_INT_INSUMO FROM ITEM_DI_INS_MEN")), QStringList());
        // With no DI and nothing else listed, no kind stays chosen.
        QCOMPARE(c.tipos(), QStringLiteral("000"));
    }

    // The DI number: a wrong tenth digit refused where it is typed; a wrong number left by a
    // click on "Produto" brings the sub-page back with all that was chosen and typed.
    void numeroErrado()
    {
        DIs c;
        c.ateTipo(0);
        QString errado = DI1;
        // Character 9 becomes '1' when it is '0' and '0' otherwise, so it always differs from
        // DI1's: a '5' there gives '0'.
        errado[9] = QLatin1Char(DI1.at(9) == QLatin1Char('0') ? '1' : '0');
        c.numero(errado);
        QCOMPARE(c.mensagens.textos(), QStringList{"Número da DI inválido."});
        QCOMPARE(c.foco(), c.d->mskNumDI_PIsemPPBDI);

        c.identidade(QStringLiteral("001"), QStringLiteral("02"));
        c.valores();
        // The focus goes back to the number field so leaving the sub-page runs its check again.
        c.d->mskNumDI_PIsemPPBDI->setFocus(Qt::OtherFocusReason);
        // The choices and the typed entry are taken before the tab click, to show the refusal
        // restores both.
        const QStringList escolhido = c.estado();
        const QStringList entrada = c.entrada(0);
        c.mensagens.limpa();
        teste::ClicaAba(c.p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        QCOMPARE(c.mensagens.textos(), QStringList{"Número da DI inválido."});
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
        QCOMPARE(c.p->tabPIsemPPB->tab(), PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
        QCOMPARE(c.estado(), escolhido);
        QCOMPARE(c.entrada(0), entrada);
        QCOMPARE(c.foco(), c.d->mskNumDI_PIsemPPBDI);
    }

    // A stored DI whose check digit is wrong, loaded as row 1 when the kind is chosen, is
    // reported once and keeps the focus; the clerk, who typed nothing, is free: a click on
    // another kind chooses it without a word.
    void numeroErradoCarregado_data()
    {
        QTest::addColumn<bool>("caixaTomaFoco");
        QTest::newRow("caixa respondida") << false;
        QTest::newRow("caixa que toma o foco") << true;
    }
    void numeroErradoCarregado()
    {
        QFETCH(bool, caixaTomaFoco);
        DIs c;
        QStringList textos;
        QStringList problemas; // the box's or the window's activation that never came
        // Records every message text and answers OK; while installed it replaces the fixture's
        // usual answering.
        const plat::Respondedor anterior = plat::DefineRespondedor([&](const plat::PedidoMensagem& p) {
            textos << p.texto;
            if (caixaTomaFoco) {
                // As a real box: its own window takes the focus, the declaration's gets it back.
                QDialog caixa;
                auto* campo = new QLineEdit(&caixa);
                caixa.show();
                QApplication::setActiveWindow(&caixa);
                if (QTest::qWaitForWindowActive(&caixa))
                    campo->setFocus();
                else
                    problemas << QStringLiteral("the box of \"%1\" never became active").arg(p.texto);
                caixa.close();
                QApplication::setActiveWindow(c.principal.get());
                if (!QTest::qWaitForWindowActive(c.principal.get()))
                    problemas << QStringLiteral("the window never became active again after \"%1\"").arg(p.texto);
            }
            return plat::Resposta::OK;
        });
        // Restores the previous responder on any exit from the test, including a failed QCOMPARE's
        // early return.
        const auto restaura = qScopeGuard([&] { plat::DefineRespondedor(anterior); });
        QString errado = DI1;
        errado[9] = QLatin1Char(DI1.at(9) == QLatin1Char('0') ? '1' : '0');
        c.armazena(errado, QStringLiteral("001"), QStringLiteral("02"));
        c.entra();
        c.insumo(QStringLiteral("IB"));
        c.destino(AMAZONIA);
        // Messages from entering and choosing the destination are dropped, so only those from
        // choosing the kind are counted.
        textos.clear();
        c.poeTipo(0);
        QCOMPARE(textos, QStringList{"Número da DI inválido."});
        QCOMPARE(c.foco(), c.d->mskNumDI_PIsemPPBDI);
        textos.clear();
        // The loaded wrong number does not block another kind: no message, and tipos shows only
        // the second kind chosen.
        c.poeTipo(1);
        QCOMPARE(textos, QStringList());
        QCOMPARE(c.tipos(), QStringLiteral("010"));
        QCOMPARE(problemas, QStringList());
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
            // Position -1 means the whole text is typed with Digita; "0" is refused as zero.
            QTest::addRow("%d zero", i) << i << "" << -1 << "0" << "Este campo não pode ser igual a zero.";
            // The loaded 13 integers with the cursor at 13, just before the comma, make "7" a
            // fourteenth integer.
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
        DIs c;
        c.ateTipo(0);
        plat::CampoMascarado* campo = c.d->mskVlUnitMedidaDI_PIsemPPB[indice];
        if (posicao < 0) {
            teste::Digita(campo, digitado);
        } else {
            campo->defineTexto(carregado);
            campo->setFocus(Qt::TabFocusReason);
            campo->setCursorPosition(posicao);
            QTest::keyClicks(campo, digitado);
        }
        c.mensagens.limpa();
        // Tab leaving the field runs its check; the focus must stay in the field and the page must
        // stay forward.
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.foco(), campo);
        QCOMPARE(c.janela->tabDeclaracao->tab(), PaginaPIsemPPB::PAGINA);
    }
};

// QTEST_MAIN builds the main function with a QApplication, which the widgets and the
// window-activation waits need.
QTEST_MAIN(TestePIsemPPBDI)
#include "tst_pisemppbdi.moc"
