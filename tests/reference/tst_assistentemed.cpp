// The unit-of-measure maintenance dialog.
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "reference/frmAssistenteMED.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace vut;

namespace {

// Reads UNIDADE_MEDIDA through the shared connection cn, so it also sees rows the dialog wrote but
// has not committed. Each row becomes "code|name" in code order, for example "KG|QUILOGRAMA".
QStringList naTransacao()
{
    Recordset rs;
    AbreRecordset(cn, Sql("SELECT CD_UNID_MEDIDA, NM_MEDIDA FROM UNIDADE_MEDIDA ORDER BY CD_UNID_MEDIDA"), rs);
    QStringList r;
    for (; !rs.eof(); rs.moveNext())
        r << rs.texto(0) + QLatin1Char('|') + rs.texto(1);
    return r;
}

// Opens a second connection on the database file, so only committed rows are visible. If the file
// cannot be opened, it returns the single entry "<sem banco>", which then fails any comparison
// with expected rows.
QStringList gravados(const QString& caminho)
{
    Conexao outra;
    if (!outra.abre(caminho))
        return {QStringLiteral("<sem banco>")};
    QSqlQuery q(outra.db());
    q.exec(QStringLiteral("SELECT CD_UNID_MEDIDA, NM_MEDIDA FROM UNIDADE_MEDIDA ORDER BY CD_UNID_MEDIDA"));
    QStringList r;
    while (q.next())
        r << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    return r;
}

// Looks up a child control by object name and type. A missing control stops the whole run with
// qFatal instead of letting a null pointer be used later.
template <class W>
W* filho(QWidget* pai, const char* nome)
{
    W* w = pai->findChild<W*>(QString::fromLatin1(nome));
    if (!w)
        qFatal("no control %s", nome);
    return w;
}

// Row 0 is the heading, so data rows start at 1. It clicks the centre of column 1 of the given row
// inside the grid's viewport; duplo switches to a double click.
void clicaLinha(plat::Grade* g, int linha, bool duplo = false)
{
    const QPoint p = g->cellRect(linha, 1).center();
    if (duplo)
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    else
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
}

} // namespace

// init gives each test a fresh, seeded database and cleanup drops it. Each test owns its dialog
// through a local unique_ptr, so the dialog is gone before cleanup runs.
class TesteAssistenteMED : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;

    // Sets vManutencaoUnidade before the dialog is built. fechar expects the flag cleared after a
    // close that ends the dialog and still set after Cancel. processEvents lets the show run
    // before anything is inspected.
    std::unique_ptr<frmAssistenteMED> abre()
    {
        vManutencaoUnidade = true;
        auto d = std::make_unique<frmAssistenteMED>();
        d->show();
        QCoreApplication::processEvents();
        return d;
    }

private slots:
    void init()
    {
        // The units are inserted as UN, KG, CX, so the grid order CX, KG, UN in abreEListar shows
        // that the dialog sorts by code rather than by insertion.
        m_banco = std::make_unique<teste::BancoTeste>();
        for (const auto& [c, n] : {std::pair{"UN", "UNIDADE"}, std::pair{"KG", "QUILOGRAMA"}, std::pair{"CX", "CAIXA"}})
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES (?, ?)"), {c, n}));
    }

    void cleanup() { m_banco.reset(); }

    // Every unit in code order, row 1 current, Alterar and Excluir off until a row is chosen;
    // a double click only loads the row.
    void abreEListar()
    {
        // Remembers the shared connection before opening, so the check below can show that the
        // dialog replaces cn with a connection of its own that is inside a transaction.
        Conexao* anterior = cn.get();
        auto d = abre();
        QVERIFY(cn.get() != anterior && cn->emTransacao());
        QCOMPARE(d->windowTitle(), QStringLiteral("Selecione a Unidade de Medida Comercial"));
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteMED");
        QStringList codigos;
        // Collects the codes of the data rows 1 to rows()-1, skipping the heading row 0.
        for (int r = 1; r < g->rows(); ++r)
            codigos << g->textMatrix(r, 1);
        QCOMPARE(codigos, QStringList({"CX", "KG", "UN"}));
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->textMatrix(0, 1), QStringLiteral("Código"));
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Descrição"));
        QCOMPARE(g->colWidth(1), 1500);
        QCOMPARE(g->colWidth(2), 6000);
        QCOMPARE(filho<QPushButton>(d.get(), "cmdCancela")->text(), QStringLiteral("Fechar"));
        QVERIFY(!filho<QWidget>(d.get(), "cmdAlterar_UnidadeMedida")->isEnabled());
        QVERIFY(!filho<QWidget>(d.get(), "cmdExcluir_UnidadeMedida")->isEnabled());
        QCOMPARE(d->focusWidget(), filho<QWidget>(d.get(), "txtCodigoUnidade"));
        teste::Captura(d.get(), QStringLiteral("frmAssistenteMED"));

        // Row 2 is KG in the order CX, KG, UN. The double click must fill the fields and enable
        // Alterar while the dialog stays visible.
        clicaLinha(g, 2, true);
        QVERIFY(d->isVisible());
        QCOMPARE(d->codunidade, QStringLiteral("KG"));
        QCOMPARE(filho<plat::CampoTexto>(d.get(), "txtDescricaoUnidade")->texto(), QStringLiteral("QUILOGRAMA"));
        QVERIFY(filho<QWidget>(d.get(), "cmdAlterar_UnidadeMedida")->isEnabled());
    }

    // The code field refuses @ % # & and the apostrophe, and takes two characters; the name
    // field refuses the apostrophe and takes 20.
    void teclasRecusadas_data()
    {
        // campo is the object name of the field, digitado the keys typed and fica the text
        // expected afterwards. For example "M@%#&'L" keeps only M and L, and "PCT" stops at "PC"
        // because of the two-character limit.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("código: arroba") << "txtCodigoUnidade" << "@" << "";
        QTest::newRow("código: por cento") << "txtCodigoUnidade" << "%" << "";
        QTest::newRow("código: cerquilha") << "txtCodigoUnidade" << "#" << "";
        QTest::newRow("código: e comercial") << "txtCodigoUnidade" << "&" << "";
        QTest::newRow("código: apóstrofo") << "txtCodigoUnidade" << "'" << "";
        QTest::newRow("código: misturado") << "txtCodigoUnidade" << "M@%#&'L" << "ML";
        QTest::newRow("código: terceiro caractere") << "txtCodigoUnidade" << "PCT" << "PC";
        QTest::newRow("código: aspas e hífen passam") << "txtCodigoUnidade" << "\"-" << "\"-";
        QTest::newRow("descrição: apóstrofo") << "txtDescricaoUnidade" << "PE'CA" << "PECA";
        QTest::newRow("descrição: arroba passa") << "txtDescricaoUnidade" << "M@" << "M@";
        QTest::newRow("descrição: 20 caracteres") << "txtDescricaoUnidade" << "ABCDEFGHIJKLMNOPQRSTUV"
                                                  << "ABCDEFGHIJKLMNOPQRST";
    }

    void teclasRecusadas()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        auto d = abre();
        auto* c = d->findChild<plat::CampoTexto*>(campo);
        c->setFocus();
        // Clears the field first, so only the typed keys decide the result.
        c->defineTexto(QString());
        // keyClicks sends one key event per character, so the field's key filtering and length
        // limit apply; defineTexto would bypass them.
        QTest::keyClicks(c, digitado);
        QCOMPARE(c->texto(), fica);
    }

    // Include trims and checks in order; alter stores as typed and checks a changed code;
    // delete asks first.
    void incluirAlterarExcluir()
    {
        teste::Mensagens mensagens;
        auto d = abre();
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteMED");
        auto* codigo = filho<plat::CampoTexto>(d.get(), "txtCodigoUnidade");
        auto* nome = filho<plat::CampoTexto>(d.get(), "txtDescricaoUnidade");
        auto* incluir = filho<QPushButton>(d.get(), "cmdIncluir_UnidadeMedida");
        auto* alterar = filho<QPushButton>(d.get(), "cmdAlterar_UnidadeMedida");
        auto* excluir = filho<QPushButton>(d.get(), "cmdExcluir_UnidadeMedida");

        // Each row pairs a refused input with the critical message expected and the field that
        // must get the focus. " " counts as empty, which shows trimming before the empty check.
        // "KG" already exists.
        const struct {
            const char *codigo, *nome, *mensagem, *foco;
        } recusados[] = {
            {" ", "PECA", "O campo código da unidade de medida deve ser preenchido.", "txtCodigoUnidade"},
            {"PC", " ", "O campo descrição da unidade de medida deve ser preenchido.", "txtDescricaoUnidade"},
            {"KG", "OUTRO", "O código de unidade de medida informado já foi incluído anteriormente.",
             "txtCodigoUnidade"},
        };
        for (const auto& r : recusados) {
            mensagens.limpa();
            codigo->defineTexto(QString::fromUtf8(r.codigo));
            nome->defineTexto(QString::fromUtf8(r.nome));
            QTest::mouseClick(incluir, Qt::LeftButton);
            QCOMPARE(mensagens.textos(), QStringList({QString::fromUtf8(r.mensagem)}));
            QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(d->focusWidget()->objectName(), QString::fromLatin1(r.foco));
        }
        // None of the refused inclusions may mark the dialog as changed.
        QVERIFY(!vHouveAlteracao);

        mensagens.limpa();
        codigo->defineTexto(QStringLiteral("PC"));
        // The surrounding blanks are expected to be trimmed on include, so the row is stored as
        // "PC|PECA" and sorts between KG and UN. The code field is cleared afterwards.
        nome->defineTexto(QStringLiteral("  PECA "));
        QTest::mouseClick(incluir, Qt::LeftButton);
        QCOMPARE(naTransacao(), QStringList({"CX|CAIXA", "KG|QUILOGRAMA", "PC|PECA", "UN|UNIDADE"}));
        QCOMPARE(codigo->texto(), QString());
        QVERIFY(vHouveAlteracao);

        // Row 1 is CX. Changing its code to the existing KG must be refused with the duplicate
        // message.
        clicaLinha(g, 1);
        codigo->defineTexto(QStringLiteral("KG"));
        QTest::mouseClick(alterar, Qt::LeftButton);
        QCOMPARE(mensagens.textos(),
                 QStringList({"O código de unidade de medida informado já foi incluído anteriormente."}));

        // Selecting the row again reloads CX. The name " CAIXA GRANDE" is stored with its leading
        // blank, because alter keeps the text as typed while include trims. codunidade is then
        // cleared.
        clicaLinha(g, 1);
        nome->defineTexto(QStringLiteral(" CAIXA GRANDE"));
        QTest::mouseClick(alterar, Qt::LeftButton);
        QVERIFY(naTransacao().contains(QStringLiteral("CX| CAIXA GRANDE")));
        QCOMPARE(d->codunidade, QString());

        // After the include the rows are CX, KG, PC, UN, so row 4 is UN. With No the row stays;
        // the second click removes it, leaving the heading plus three rows, hence rows() == 4.
        clicaLinha(g, 4);
        mensagens.responde(plat::Resposta::Nao);
        QTest::mouseClick(excluir, Qt::LeftButton);
        QCOMPARE(mensagens.ultima().texto, QStringLiteral("Deseja realmente excluir?"));
        QVERIFY(naTransacao().contains(QStringLiteral("UN|UNIDADE")));
        QTest::mouseClick(excluir, Qt::LeftButton);
        QVERIFY(!naTransacao().contains(QStringLiteral("UN|UNIDADE")));
        QCOMPARE(g->rows(), 4);
    }

    // Closing: No rolls back every change made since the dialog opened; Yes keeps them;
    // Cancel stays open; nothing pending closes without a question.
    void fechar_data()
    {
        // resposta is the answer to the save question and depois the committed rows expected
        // afterwards. Sim keeps PC added, KG renamed to KILO and CX deleted. Não restores the
        // seed. An empty list means the dialog must stay open.
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("depois");
        QTest::newRow("Sim") << int(plat::Resposta::Sim) << QStringList({"KG|KILO", "PC|PECA", "UN|UNIDADE"});
        QTest::newRow("Não") << int(plat::Resposta::Nao) << QStringList({"CX|CAIXA", "KG|QUILOGRAMA", "UN|UNIDADE"});
        QTest::newRow("Cancelar") << int(plat::Resposta::Cancela) << QStringList();
    }

    void fechar()
    {
        QFETCH(int, resposta);
        QFETCH(QStringList, depois);
        teste::Mensagens mensagens;
        auto d = abre();
        auto* g = filho<plat::Grade>(d.get(), "grdAssistenteMED");
        auto* codigo = filho<plat::CampoTexto>(d.get(), "txtCodigoUnidade");
        auto* nome = filho<plat::CampoTexto>(d.get(), "txtDescricaoUnidade");
        // Makes three pending changes: include PC, rename row 2 (KG, since the rows are CX, KG,
        // PC, UN) and delete row 1 (CX). limpa then drops the delete confirmation, so only the
        // close question is counted.
        codigo->defineTexto(QStringLiteral("PC"));
        nome->defineTexto(QStringLiteral("PECA"));
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdIncluir_UnidadeMedida"), Qt::LeftButton);
        clicaLinha(g, 2);
        nome->defineTexto(QStringLiteral("KILO"));
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdAlterar_UnidadeMedida"), Qt::LeftButton);
        clicaLinha(g, 1);
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdExcluir_UnidadeMedida"), Qt::LeftButton);
        mensagens.limpa();

        mensagens.responde(plat::Resposta(resposta));
        // Esc in the grid triggers the close and its save question.
        QTest::keyClick(g, Qt::Key_Escape);
        QCOMPARE(mensagens.textos(), QStringList({"Deseja salvar as alterações?"}));
        QCOMPARE(mensagens.ultima().botoes, plat::Botoes::SimNaoCancela);
        // Cancel leaves the dialog open with its transaction, change flag and maintenance flag
        // untouched.
        if (depois.isEmpty()) {
            QVERIFY(d->isVisible());
            QVERIFY(vHouveAlteracao && cn->emTransacao());
            QVERIFY(vManutencaoUnidade);
            return;
        }
        QVERIFY(!d->isVisible());
        QVERIFY(!vHouveAlteracao);
        QVERIFY(!vManutencaoUnidade);
        // The separate connection sees only committed data. Reading the same rows again through cn
        // shows that the shared connection works again after the close.
        QCOMPARE(gravados(m_banco->caminhoBanco()), depois);
        // The dialog's connection is the shared one now, and works.
        QCOMPARE(naTransacao(), depois);
    }

    // The dialog has no default button: Enter in an entry field, from the main keys or the
    // keypad, presses nothing, also after a button had the focus.
    void enterSemBotaoPadrao_data()
    {
        // The main Return key with no modifier, and the keypad Enter with KeypadModifier.
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificador");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter do teclado numérico") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void enterSemBotaoPadrao()
    {
        QFETCH(int, tecla);
        QFETCH(int, modificador);
        teste::Mensagens mensagens;
        auto d = abre();
        auto* codigo = filho<plat::CampoTexto>(d.get(), "txtCodigoUnidade");
        auto* nome = filho<plat::CampoTexto>(d.get(), "txtDescricaoUnidade");
        codigo->defineTexto(QStringLiteral("PC"));
        nome->defineTexto(QStringLiteral("PECA"));
        // Sends the chosen key and modifier to the given widget.
        const auto enter = [&](QWidget* w) {
            QTest::keyClick(w, Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
        };
        enter(codigo);
        enter(nome);
        // A button that had the focus is no default afterwards.
        filho<QWidget>(d.get(), "cmdIncluir_UnidadeMedida")->setFocus();
        // The focus comes back to the name field after Incluir had it, so the Enter below shows
        // that the button did not become a default.
        nome->setFocus();
        enter(nome);
        // No message and no PC row: none of the three Enters pressed Incluir, which would have
        // added "PC|PECA".
        QCOMPARE(mensagens.quantidade(), 0);
        QVERIFY(d->isVisible());
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(naTransacao(), QStringList({"CX|CAIXA", "KG|QUILOGRAMA", "UN|UNIDADE"}));
    }

    // With nothing pending, Fechar closes without a question and the dialog's transaction ends.
    void fecharSemMudanca()
    {
        teste::Mensagens mensagens;
        auto d = abre();
        QTest::mouseClick(filho<QPushButton>(d.get(), "cmdCancela"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(mensagens.quantidade(), 0);
        QVERIFY(!cn->emTransacao());
    }
};

// Builds main, which runs every private slot; init and cleanup wrap each test and each data row.
QTEST_MAIN(TesteAssistenteMED)
#include "tst_assistentemed.moc"
