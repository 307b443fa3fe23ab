// Where each caller key of the three lookups writes: on two small fixture windows that carry the
// named controls of the monthly and the individual declaration windows.
#include "ApoioTeste.h"
#include "DialogoModal.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "reference/ChamadasConsulta.h"
#include "reference/DestinosConsulta.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace vut;

namespace {

// Object names of the two fixture windows; the data rows, janela() and confereResto tell the
// windows apart by comparing against these exact strings.
const char* const MENSAL = "frmVUTmensalNovo";
const char* const INDIVIDUAL = "frmVUTindividualNovo";

// A field as the tests name it: "txtMoedaDI_PE(2)" is element 2 of an array.
struct Nome {
    // The field's name with any "(n)" suffix removed; this is the name the widget is registered
    // under.
    QString nome;
    // The element index from the suffix; -1 means the name had no "(" and the widget is a plain
    // named control.
    int indice = -1;
};

// Splits at the first "(" and drops the last character as the closing parenthesis, so the suffix
// must be "(digits)" at the very end. A non-numeric index reads as 0, because QString::toInt
// returns 0 on failure.
Nome separa(const QString& texto)
{
    const qsizetype p = texto.indexOf(QLatin1Char('('));
    if (p < 0)
        return {texto, -1};
    // For "txtMoedaDI_PE(2)": p is 13 and the size is 16, so mid(14, 1) gives "2" and the result
    // is {"txtMoedaDI_PE", 2}.
    return {texto.left(p), texto.mid(p + 1, texto.size() - p - 2).toInt()};
}

// Every field any key writes into, per window, with the code fields' change handling that the
// pages have: the product code fills the name, the NCM code fills the description.
const QStringList camposMensal = {
    "txtCodProd100N", "txtDescrProd100N", "txtCodProdDCREPIcomPPB", "txtDescrProdDCREPIcomPPB",
    "txtCodProdDCRPIcomPPB", "txtDescrProdDCRPIcomPPB", "txtCodProdPE", "txtDescrProdPE",
    "txtCodProdPIsemPPB", "txtDescrProdPIsemPPB", "txtCodInsPIsemPPB", "txtDescrInsPIsemPPB",
    "mskNumNCM100", "txtDescrNCM100", "mskNumNCMPE", "txtDescrNCMPE", "mskNumNCM_TabPIsemPPB",
    "txtDescrNCM_tabPIsemPPB", "mskNumNCMInsumo", "txtDescrNCMInsumo_tabPIsemPPB",
    "txtMoedaDI_PE(0)", "txtMoedaDI_PE(1)", "txtMoedaDI_PE(2)", "txtMoedaDSI_PE(0)", "txtMoedaDSI_PE(1)",
    "txtMoedaDSI_PE(2)", "txtMoedaDI_PIsemPPB(0)", "txtMoedaDI_PIsemPPB(1)", "txtMoedaDI_PIsemPPB(2)",
    "txtMoedaDSI_PIsemPPB(0)", "txtMoedaDSI_PIsemPPB(1)", "txtMoedaDSI_PIsemPPB(2)"};
// The individual window carries its NCM code and description controls as array elements, such as
// mskPIsemPPBNFS(0). The monthly window uses plain names for them, so the same lookup key reaches
// differently shaped controls in each window.
const QStringList camposIndividual = {
    "txtCodProdPIsemPPB", "txtDescrProdPIsemPPB", "txtCodInsPIsemPPB", "txtDescrInsPIsemPPB",
    "txtCodProdPE", "txtDescrProdPE", "txtCodProdDCREPIcomPPB", "txtDescrProdDCREPIcomPPB",
    "txtCodProdDCRPIcomPPB", "txtDescrProdDCRPIcomPPB", "txtCodProd100N", "txtDescrProd100N",
    "mskProdutoEstrangeiroNFS(0)", "txtProdutoEstrangeiroNFS(6)", "mskPIsemPPBNFS(0)", "txtPIsemPPBNFS(4)",
    "mskPIsemPPBNFS(5)", "txtPIsemPPBNFS(5)", "msk100NacionalIndividual(0)", "txt100NacionalIndividual(4)",
    "txtMoedaDI_PE(0)", "txtMoedaDI_PE(1)", "txtMoedaDI_PE(2)", "txtMoedaDSI_PE(0)", "txtMoedaDSI_PE(1)",
    "txtMoedaDSI_PE(2)", "txtMoedaDI_PIsemPPB(0)", "txtMoedaDI_PIsemPPB(1)", "txtMoedaDI_PIsemPPB(2)",
    "txtMoedaDSI_PIsemPPB(0)", "txtMoedaDSI_PIsemPPB(1)", "txtMoedaDSI_PIsemPPB(2)"};

// The name a product code's change handling finds, and an NCM code's description: the lookup
// must write its own answer after them.
const QString NOME_DA_BUSCA = QStringLiteral("achado pela busca");

class Chamadora : public QWidget {
public:
    Chamadora(const char* nome, const QStringList& campos)
    {
        // The lookups' writes are checked against windows under this name, so it must match MENSAL
        // or INDIVIDUAL exactly.
        setObjectName(QString::fromLatin1(nome));
        auto* layout = new QVBoxLayout(this);
        for (const QString& texto : campos) {
            const Nome n = separa(texto);
            plat::CampoTexto* campo;
            // Every "msk" control gets the NCM mask. For the digits 84713012, the ncm test reads
            // the text back as "8471.30.12".
            if (n.nome.startsWith(QLatin1String("msk"))) {
                auto* m = new plat::CampoMascarado(this);
                m->defineMascara(QStringLiteral("####.##.##"));
                campo = m;
            } else {
                campo = new plat::CampoTexto(this);
            }
            // Indexed controls are registered as elements of an array under their base name. The
            // map below still keys them by the full text, so tests look them up as
            // "txtMoedaDI_PE(2)".
            if (n.indice >= 0)
                DefineElemento(campo, n.nome, n.indice);
            else
                campo->setObjectName(n.nome);
            layout->addWidget(campo);
            // The key is the unsplit text. Both windows list the same keys, such as
            // txtMoedaDI_PE(0), so confereResto can match fields by name across windows.
            m_campos.insert(texto, campo);
        }
        // Code fields fill their name field as the pages' change handlers do.
        for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
            const QString nome = it.key();
            QString alvo;
            // Only "txtCod" names get a target. For example, txtCodProdPE maps to txtDescrProdPE
            // and txtCodInsPIsemPPB maps to txtDescrInsPIsemPPB; every other name leaves alvo
            // empty.
            if (nome.startsWith(QLatin1String("txtCod")))
                alvo = QString(nome).replace(QLatin1String("txtCodProd"), QLatin1String("txtDescrProd"))
                           .replace(QLatin1String("txtCodIns"), QLatin1String("txtDescrIns"));
            // A target that is not in this window's list gets no connection, so a code control
            // with no partner writes nowhere.
            if (!alvo.isEmpty() && m_campos.contains(alvo)) {
                plat::CampoTexto* destino = m_campos.value(alvo);
                // Each Change overwrites the name with NOME_DA_BUSCA. The produto test still
                // expects "Parafuso", so the lookup must write the name after the code it writes
                // has fired this handler. Making destino the receiver ties the connection's
                // lifetime to that control.
                QObject::connect(it.value(), &plat::CampoTexto::Change, destino,
                                 [destino] { destino->defineTexto(NOME_DA_BUSCA); });
            }
        }
        // The caller control passed to the product, NCM and currency lookups; those tests expect
        // focus to end on it.
        botao = new QPushButton(QStringLiteral("..."), this);
        botao->setObjectName(QStringLiteral("cmdAssistente"));
        layout->addWidget(botao);
        // The indices 0 to 11 correspond to the twelve rows of botoesMoeda_data, in that order.
        for (int i = 0; i < 12; ++i) {
            auto* b = new QPushButton(QStringLiteral("Moeda %1").arg(i), this);
            DefineElemento(b, QStringLiteral("cmdAssistenteMoeda"), i);
            layout->addWidget(b);
        }
    }

    // Returns nullptr for a name not listed for this window, so a wrong data row fails on
    // dereference rather than on a comparison.
    plat::CampoTexto* campo(const QString& nome) const { return m_campos.value(nome); }
    // A snapshot of every control's text, keyed by its full name, used for the before and after
    // comparison.
    QMap<QString, QString> textos() const
    {
        QMap<QString, QString> r;
        for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
            r.insert(it.key(), it.value()->texto());
        return r;
    }

    QPushButton* botao = nullptr;

private:
    QMap<QString, plat::CampoTexto*> m_campos;
};

// Runs one parameterised statement through ExecutaSQL on the shared connection cn, with the values
// bound in order.
void insere(const char* sql, const QVariantList& valores)
{
    ExecutaSQL(cn, Sql(QString::fromUtf8(sql), valores));
}

// Presses OK at once on the next lookup.
void ConfirmaAoAbrir()
{
    // Applies only to the next modal that opens, and clicks its cmdOk button as soon as it
    // appears.
    teste::QuandoModalAbrir([](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
}

} // namespace

class TesteDestinos : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    // Both windows are rebuilt in init for every test, so no test sees text left by another.
    std::unique_ptr<Chamadora> m_mensal;
    std::unique_ptr<Chamadora> m_individual;

    // Any name other than MENSAL selects the individual window.
    Chamadora* janela(const QString& nome) { return nome == QLatin1String(MENSAL) ? m_mensal.get() : m_individual.get(); }

    // Every field of both windows but `escritos` of `janelaEscrita` kept its text.
    void confereResto(const QMap<QString, QString>& antesMensal, const QMap<QString, QString>& antesIndividual,
                      const QString& janelaEscrita, const QStringList& escritos)
    {
        // Both windows are checked, not only the written one. Because they share field names, a
        // write that lands in the other window's same-named control is caught here.
        for (Chamadora* j : {m_mensal.get(), m_individual.get()}) {
            // Chooses the snapshot taken for this window before the lookup ran.
            const auto antes = j == m_mensal.get() ? antesMensal : antesIndividual;
            const auto depois = j->textos();
            for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
                // Skips only the expected fields, and only in the window named janelaEscrita. An
                // empty janelaEscrita matches no window, so every field of both windows must stay
                // unchanged.
                if (j->objectName() == janelaEscrita && escritos.contains(it.key()))
                    continue;
                // QMap::value returns an empty string for a missing key, so a control that
                // disappeared counts as changed unless its old text was empty.
                QVERIFY2(depois.value(it.key()) == it.value(),
                         qPrintable(j->objectName() + QLatin1Char('.') + it.key() + QStringLiteral(" changed")));
            }
        }
    }

private slots:
    // Each test gets a fresh database. 12001 and 12002 share the prefix "12" while 13000 does not;
    // both NCM rows start with 8471; there are two currencies, and 220 is the one the tests expect
    // first.
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        insere("INSERT INTO PRODUTO VALUES (?, ?)", {"12001", "Parafuso"});
        insere("INSERT INTO PRODUTO VALUES (?, ?)", {"12002", "Porca"});
        insere("INSERT INTO PRODUTO VALUES (?, ?)", {"13000", "Arruela"});
        insere("INSERT INTO NCM_ITEM VALUES (?, ?, ?)", {"84713012", "Computadores portáteis", "UNIDADE"});
        insere("INSERT INTO NCM_ITEM VALUES (?, ?, ?)", {"84713019", "Outros computadores", "UNIDADE"});
        insere("INSERT INTO NCM_ITEM VALUES (?, ?, ?)", {"73181500", "Parafusos", "QUILOGRAMA LIQUIDO"});
        insere("INSERT INTO MOEDA VALUES (?, ?)", {"220", "DOLAR DOS EUA"});
        insere("INSERT INTO MOEDA VALUES (?, ?)", {"978", "EURO"});
        // The windows are built after the rows are inserted and before any lookup runs.
        m_mensal = std::make_unique<Chamadora>(MENSAL, camposMensal);
        m_individual = std::make_unique<Chamadora>(INDIVIDUAL, camposIndividual);
        // Both windows are shown so that focus moves can be checked through focusWidget.
        m_mensal->show();
        m_individual->show();
    }

    // The windows are destroyed before the database.
    void cleanup()
    {
        m_mensal.reset();
        m_individual.reset();
        m_banco.reset();
    }

    // Each key is paired with the one window and the code and name controls it is expected to
    // write. Most field names exist in both windows, so the janela column is what makes a write
    // into the wrong window fail.
    void produto_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        const struct {
            const char *chave, *janela, *codigo, *nome;
        } casos[] = {
            {"produto", INDIVIDUAL, "txtCodProdPIsemPPB", "txtDescrProdPIsemPPB"},
            {"insumo", INDIVIDUAL, "txtCodInsPIsemPPB", "txtDescrInsPIsemPPB"},
            {"produtoPE", INDIVIDUAL, "txtCodProdPE", "txtDescrProdPE"},
            {"produtoPIcomPPBDCRE", INDIVIDUAL, "txtCodProdDCREPIcomPPB", "txtDescrProdDCREPIcomPPB"},
            {"produtoPIcomPPBDCR", INDIVIDUAL, "txtCodProdDCRPIcomPPB", "txtDescrProdDCRPIcomPPB"},
            {"produto100Nacional", INDIVIDUAL, "txtCodProd100N", "txtDescrProd100N"},
            {"produto100NacionalMensal", MENSAL, "txtCodProd100N", "txtDescrProd100N"},
            {"produtoDCREPIcomPPBMensal", MENSAL, "txtCodProdDCREPIcomPPB", "txtDescrProdDCREPIcomPPB"},
            {"produtoDCRPIcomPPBMensal", MENSAL, "txtCodProdDCRPIcomPPB", "txtDescrProdDCRPIcomPPB"},
            {"produtoPEMensal", MENSAL, "txtCodProdPE", "txtDescrProdPE"},
            {"produtoPIsemPPBMensal", MENSAL, "txtCodProdPIsemPPB", "txtDescrProdPIsemPPB"},
            {"InsumoPIsemPPBMensal", MENSAL, "txtCodInsPIsemPPB", "txtDescrInsPIsemPPB"},
        };
        // Each row is named after its key.
        for (const auto& c : casos)
            QTest::newRow(c.chave) << c.chave << c.janela << c.codigo << c.nome;
    }

    // The page's code (" 12 ", trimmed into the filter) lists 12001 and 12002; OK at once
    // writes the first one: code, then name over the name the code's change handling found.
    void produto()
    {
        QFETCH(QString, chave);
        QFETCH(QString, janela);
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        // Selects the window named in the row, by the same rule janela() uses.
        Chamadora* j = janela == QLatin1String(MENSAL) ? m_mensal.get() : m_individual.get();
        // The surrounding blanks show trimming: the test expects the filter in vCodigoPesquisa to
        // be "12".
        j->campo(codigo)->defineTexto(QStringLiteral(" 12 "));
        // The name is cleared so that only the lookup's write can produce "Parafuso".
        j->campo(nome)->defineTexto(QString());
        // The snapshots are taken after the setup writes, so confereResto counts only changes made
        // by the lookup.
        const auto antesM = m_mensal->textos();
        const auto antesI = m_individual->textos();

        QStringList listados;
        // The callback records the codes in column 2, from row 1 down. It expects row 1 to be
        // current, then confirms, so the first listed product is the one written.
        teste::QuandoModalAbrir([&listados](QWidget* d) {
            auto* g = d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"));
            for (int r = 1; r < g->rows(); ++r)
                listados << g->textMatrix(r, 2);
            QCOMPARE(g->row(), 1);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        // Passes the code control's text unchanged as the search text and the window's button as
        // the caller.
        ChamaAssistenteCCI(chave, j->campo(codigo)->texto(), j->botao);

        // The expected results: the trimmed filter, exactly the two "12" products and not 13000,
        // the first of them in the code control, its name written after the change handler's
        // NOME_DA_BUSCA, and focus back on the button.
        QCOMPARE(vCodigoPesquisa, QStringLiteral("12"));
        QCOMPARE(listados, QStringList({"12001", "12002"}));
        QCOMPARE(j->campo(codigo)->texto(), QStringLiteral("12001"));
        QCOMPARE(j->campo(nome)->texto(), QStringLiteral("Parafuso"));
        QCOMPARE(j->focusWidget(), j->botao);
        confereResto(antesM, antesI, janela, {codigo, nome});
    }

    // Individual NCM controls are array elements, and the code and description sit at different
    // indices (for example 0 and 6).
    void ncm_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        const struct {
            const char *chave, *janela, *codigo, *descricao;
        } casos[] = {
            {"produtoPE", INDIVIDUAL, "mskProdutoEstrangeiroNFS(0)", "txtProdutoEstrangeiroNFS(6)"},
            {"produto", INDIVIDUAL, "mskPIsemPPBNFS(0)", "txtPIsemPPBNFS(4)"},
            {"insumo", INDIVIDUAL, "mskPIsemPPBNFS(5)", "txtPIsemPPBNFS(5)"},
            {"produto100Nacional", INDIVIDUAL, "msk100NacionalIndividual(0)", "txt100NacionalIndividual(4)"},
            {"produto100NacionalMensal", MENSAL, "mskNumNCM100", "txtDescrNCM100"},
            {"produtoPEMensal", MENSAL, "mskNumNCMPE", "txtDescrNCMPE"},
            {"produtoPIsemPPBMensal", MENSAL, "mskNumNCM_TabPIsemPPB", "txtDescrNCM_tabPIsemPPB"},
            {"InsumoPIsemPPBMensal", MENSAL, "mskNumNCMInsumo", "txtDescrNCMInsumo_tabPIsemPPB"},
        };
        for (const auto& c : casos)
            QTest::newRow(c.chave) << c.chave << c.janela << c.codigo << c.descricao;
    }

    // The first four digits list both 8471 codes; OK writes the first as dddd.dd.dd into the
    // masked field, then its description.
    void ncm()
    {
        QFETCH(QString, chave);
        QFETCH(QString, janela);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        Chamadora* j = janela == QLatin1String(MENSAL) ? m_mensal.get() : m_individual.get();
        // qobject_cast returns nullptr if the row names a plain control, and QVERIFY then stops
        // this row.
        auto* campoCodigo = qobject_cast<plat::CampoMascarado*>(j->campo(codigo));
        QVERIFY(campoCodigo);
        // Only the first four digits are typed; the mask supplies the separators shown in the
        // control's text.
        campoCodigo->defineTexto(QStringLiteral("8471"));
        const auto antesM = m_mensal->textos();
        const auto antesI = m_individual->textos();

        int linhas = 0;
        teste::QuandoModalAbrir([&linhas](QWidget* d) {
            // One less than rows(), because the listed rows start at 1; both 8471 codes in the
            // fixture make this 2.
            linhas = d->findChild<plat::Grade*>(QStringLiteral("grdAssistNCM"))->rows() - 1;
            // Pressing Return in txtCodigo confirms the dialog, instead of clicking cmdOk.
            QTest::keyClick(d->findChild<QWidget*>(QStringLiteral("txtCodigo")), Qt::Key_Return);
        });
        // digitos() passes the digits without the mask's dots.
        ChamaAssistNCM(chave, campoCodigo->digitos(), j->botao);

        QCOMPARE(linhas, 2);
        // 84713012 is listed before 84713019, so it is written; the mask then shows it as
        // 8471.30.12.
        QCOMPARE(campoCodigo->texto(), QStringLiteral("8471.30.12"));
        QCOMPARE(campoCodigo->digitos(), QStringLiteral("84713012"));
        QCOMPARE(j->campo(descricao)->texto(), QStringLiteral("Computadores portáteis"));
        QCOMPARE(j->focusWidget(), j->botao);
        confereResto(antesM, antesI, janela, {codigo, descricao});
    }

    // The key names both the window and the single currency control. The key suffixes Prod or Ins,
    // FI and SI map to elements 0, 1 and 2.
    void moeda_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("campo");
        const struct {
            const char *chave, *janela, *campo;
        } casos[] = {
            {"produtoPEDIProd", INDIVIDUAL, "txtMoedaDI_PE(0)"},
            {"produtoPEDISI", INDIVIDUAL, "txtMoedaDI_PE(2)"},
            {"produtoPEDIFI", INDIVIDUAL, "txtMoedaDI_PE(1)"},
            {"produtoPEDSIProd", INDIVIDUAL, "txtMoedaDSI_PE(0)"},
            {"produtoPEDSISI", INDIVIDUAL, "txtMoedaDSI_PE(2)"},
            {"produtoPEDSIFI", INDIVIDUAL, "txtMoedaDSI_PE(1)"},
            {"InsumoPISemPPBDIIns", INDIVIDUAL, "txtMoedaDI_PIsemPPB(0)"},
            {"InsumoPISemPPBDISI", INDIVIDUAL, "txtMoedaDI_PIsemPPB(2)"},
            {"InsumoPISemPPBDIFI", INDIVIDUAL, "txtMoedaDI_PIsemPPB(1)"},
            {"InsumoPISemPPBDSIIns", INDIVIDUAL, "txtMoedaDSI_PIsemPPB(0)"},
            {"InsumoPISemPPBDSISI", INDIVIDUAL, "txtMoedaDSI_PIsemPPB(2)"},
            {"InsumoPISemPPBDSIFI", INDIVIDUAL, "txtMoedaDSI_PIsemPPB(1)"},
            {"produtoPEMensalDIProd", MENSAL, "txtMoedaDI_PE(0)"},
            {"produtoPEMensalDISI", MENSAL, "txtMoedaDI_PE(2)"},
            {"produtoPEMensalDIFI", MENSAL, "txtMoedaDI_PE(1)"},
            {"produtoPEMensalDSIProd", MENSAL, "txtMoedaDSI_PE(0)"},
            {"produtoPEMensalDSISI", MENSAL, "txtMoedaDSI_PE(2)"},
            {"produtoPEMensalDSIFI", MENSAL, "txtMoedaDSI_PE(1)"},
            {"InsumoPISemPPBMensalDIIns", MENSAL, "txtMoedaDI_PIsemPPB(0)"},
            {"InsumoPISemPPBMensalDISI", MENSAL, "txtMoedaDI_PIsemPPB(2)"},
            {"InsumoPISemPPBMensalDIFI", MENSAL, "txtMoedaDI_PIsemPPB(1)"},
            {"InsumoPISemPPBMensalDSIIns", MENSAL, "txtMoedaDSI_PIsemPPB(0)"},
            {"InsumoPISemPPBMensalDSISI", MENSAL, "txtMoedaDSI_PIsemPPB(2)"},
            {"InsumoPISemPPBMensalDSIFI", MENSAL, "txtMoedaDSI_PIsemPPB(1)"},
        };
        for (const auto& c : casos)
            QTest::newRow(c.chave) << c.chave << c.janela << c.campo;
    }

    // An empty field lists every currency; OK writes the first code into that one field.
    void moeda()
    {
        QFETCH(QString, chave);
        QFETCH(QString, janela);
        QFETCH(QString, campo);
        Chamadora* j = janela == QLatin1String(MENSAL) ? m_mensal.get() : m_individual.get();
        // The currency controls were never filled, so the lookup starts from an empty search text.
        const auto antesM = m_mensal->textos();
        const auto antesI = m_individual->textos();
        ConfirmaAoAbrir();
        // An empty filter lists both currencies, and the immediate OK takes the first one, 220.
        ChamaAssistMoeda(chave, j->campo(campo)->texto(), j->botao);
        QCOMPARE(j->campo(campo)->texto(), QStringLiteral("220"));
        QCOMPARE(j->focusWidget(), j->botao);
        confereResto(antesM, antesI, janela, {campo});
    }

    // Button element i maps to casos[i]. The element order is Prod or Ins, then FI, then SI, the
    // same order as the field indices 0, 1 and 2.
    void botoesMoeda_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("campo");
        const char* const casos[][2] = {
            {"produtoPEMensalDIProd", "txtMoedaDI_PE(0)"},
            {"produtoPEMensalDIFI", "txtMoedaDI_PE(1)"},
            {"produtoPEMensalDISI", "txtMoedaDI_PE(2)"},
            {"produtoPEMensalDSIProd", "txtMoedaDSI_PE(0)"},
            {"produtoPEMensalDSIFI", "txtMoedaDSI_PE(1)"},
            {"produtoPEMensalDSISI", "txtMoedaDSI_PE(2)"},
            {"InsumoPISemPPBMensalDIIns", "txtMoedaDI_PIsemPPB(0)"},
            {"InsumoPISemPPBMensalDIFI", "txtMoedaDI_PIsemPPB(1)"},
            {"InsumoPISemPPBMensalDISI", "txtMoedaDI_PIsemPPB(2)"},
            {"InsumoPISemPPBMensalDSIIns", "txtMoedaDSI_PIsemPPB(0)"},
            {"InsumoPISemPPBMensalDSIFI", "txtMoedaDSI_PIsemPPB(1)"},
            {"InsumoPISemPPBMensalDSISI", "txtMoedaDSI_PIsemPPB(2)"},
        };
        // Rows "0" to "11" cover the monthly window, one row per button element.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("%d", i) << QString::fromLatin1(MENSAL) << i << casos[i][0] << casos[i][1];
        // The individual window's keys: the same fields, without the monthly suffix.
        const char* const individuais[] = {"produtoPEDIProd",      "produtoPEDIFI",        "produtoPEDISI",
                                           "produtoPEDSIProd",     "produtoPEDSIFI",       "produtoPEDSISI",
                                           "InsumoPISemPPBDIIns",  "InsumoPISemPPBDIFI",   "InsumoPISemPPBDISI",
                                           "InsumoPISemPPBDSIIns", "InsumoPISemPPBDSIFI",  "InsumoPISemPPBDSISI"};
        // Rows "individual 0" to "individual 11" use the same elements and fields with the keys
        // for the individual window.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("individual %d", i) << QString::fromLatin1(INDIVIDUAL) << i << individuais[i] << casos[i][1];
    }

    // Each button passes its field's text as it stands (" 978 " keeps its blanks in the
    // filter); the list shows that one currency, and OK writes it back into the same field of
    // the window whose button was pressed.
    void botoesMoeda()
    {
        QFETCH(QString, janela);
        QFETCH(int, elemento);
        QFETCH(QString, chave);
        QFETCH(QString, campo);
        // this-> is required here because the local QFETCH variable janela hides the member
        // function of the same name.
        Chamadora* j = this->janela(janela);
        // Both windows' currency controls are otherwise empty, so only the pressed window's
        // control holds " 978 ".
        j->campo(campo)->defineTexto(QStringLiteral(" 978 "));
        const auto antesM = m_mensal->textos();
        const auto antesI = m_individual->textos();
        QStringList listados;
        teste::QuandoModalAbrir([&listados](QWidget* d) {
            auto* g = d->findChild<plat::Grade*>(QStringLiteral("grdAssistMoeda"));
            for (int r = 1; r < g->rows(); ++r)
                listados << g->textMatrix(r, 2);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        // The button handler is expected to set the key in vOrigemMoeda and take the search text
        // from its own control.
        cmdAssistenteMoeda_Click(j, elemento);
        QCOMPARE(vOrigemMoeda, chave);
        // Unlike the product filter, which was trimmed to "12", the currency search text keeps its
        // blanks.
        QCOMPARE(vCodigoPesquisa, QStringLiteral(" 978 "));
        QCOMPARE(listados, QStringList({"978"}));
        QCOMPARE(j->campo(campo)->texto(), QStringLiteral("978"));
        // Focus goes to the pressed button element, found by its base name and index, not to the
        // window's cmdAssistente button.
        QCOMPARE(j->focusWidget(), LocalizaCampo(j, QStringLiteral("cmdAssistenteMoeda"), elemento));
        confereResto(antesM, antesI, janela, {campo});
    }

    // A key that differs from a listed one only in a capital, or is in no table, writes
    // nothing and still closes the dialog.
    void chaveDesconhecida_data()
    {
        // 0 selects the product lookup, 1 the NCM lookup and 2 the currency lookup.
        QTest::addColumn<int>("dialogo");
        QTest::addColumn<QString>("chave");
        // This key differs from InsumoPIsemPPBMensal only in its first letter.
        QTest::newRow("produto: insumo mensal com i minúsculo") << 0 << QStringLiteral("insumoPIsemPPBMensal");
        // This key is spelled the way the currency keys are, so the product lookup must not accept
        // it.
        QTest::newRow("produto: grafia da moeda") << 0 << QStringLiteral("InsumoPISemPPBMensal");
        QTest::newRow("ncm: Produto") << 1 << QStringLiteral("ProdutoPE");
        QTest::newRow("moeda: grafia do produto") << 2 << QStringLiteral("InsumoPIsemPPBMensalDIIns");
        // An empty key must also write nothing.
        QTest::newRow("moeda: vazia") << 2 << QString();
    }

    void chaveDesconhecida()
    {
        QFETCH(int, dialogo);
        QFETCH(QString, chave);
        const auto antesM = m_mensal->textos();
        const auto antesI = m_individual->textos();
        bool fechou = false;
        teste::QuandoModalAbrir([&fechou](QWidget* d) {
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
            // Visibility is read right after the click, inside the callback, so the dialog must
            // already be closed at that moment.
            fechou = !d->isVisible();
        });
        if (dialogo == 0)
            ChamaAssistenteCCI(chave, QString(), m_mensal->botao);
        else if (dialogo == 1)
            ChamaAssistNCM(chave, QString(), m_mensal->botao);
        else
            ChamaAssistMoeda(chave, QString(), m_mensal->botao);
        QVERIFY(fechou);
        // An empty window name means every field of both windows must be unchanged.
        confereResto(antesM, antesI, QString(), {});
    }

    // Nothing listed at opening: the message, the dialog closes, the caller keeps its text.
    void naoEncontrado_data()
    {
        QTest::addColumn<int>("dialogo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("produto") << 0 << QStringLiteral("Código de produto não encontrado!");
        QTest::newRow("ncm") << 1 << QStringLiteral("Código de NCM não encontrado!");
        QTest::newRow("moeda") << 2 << QStringLiteral("Código de moeda não encontrado!");
    }

    void naoEncontrado()
    {
        QFETCH(int, dialogo);
        QFETCH(QString, mensagem);
        // Collects the message boxes shown during this test, so their text, icon, buttons and
        // title can be checked.
        teste::Mensagens mensagens;
        const auto antesM = m_mensal->textos();
        const auto antesI = m_individual->textos();
        // Stays false unless a lookup dialog opens.
        bool agiu = false;
        teste::QuandoModalAbrir([&agiu](QWidget*) { agiu = true; });
        // The search texts 99, 9999 and 999 match no fixture row, so each lookup finds nothing
        // when it opens.
        if (dialogo == 0)
            ChamaAssistenteCCI(QStringLiteral("produtoPEMensal"), QStringLiteral("99"), m_mensal->botao);
        else if (dialogo == 1)
            ChamaAssistNCM(QStringLiteral("produtoPEMensal"), QStringLiteral("9999"), m_mensal->botao);
        else
            ChamaAssistMoeda(QStringLiteral("produtoPEMensalDIProd"), QStringLiteral("999"), m_mensal->botao);
        // No dialog opened: the not-found message replaces the list.
        QVERIFY(!agiu);
        QCOMPARE(mensagens.textos(), QStringList({mensagem}));
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(mensagens.ultima().botoes, plat::Botoes::OK);
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        // Focus still returns to the caller button even though no dialog was shown.
        QCOMPARE(m_mensal->focusWidget(), m_mensal->botao);
        confereResto(antesM, antesI, QString(), {});
    }

    // The window a key names is found when it is open; a closed one gets nothing.
    void janelaFechada()
    {
        // Destroys the individual window, so the produtoPE key, which belongs to that window, has
        // no open window to write into.
        m_individual.reset();
        const auto antesM = m_mensal->textos();
        // Writing through the product destinations with a key whose window is closed still returns
        // true, and the monthly window is left untouched.
        QVERIFY(EscreveNoChamador(DestinosProduto(), QStringLiteral("produtoPE"), {"12001", "Parafuso"}));
        QCOMPARE(m_mensal->textos(), antesM);
        // A key with no entry in the destinations returns false.
        QVERIFY(!EscreveNoChamador(DestinosProduto(), QStringLiteral("semchave"), {"12001", "Parafuso"}));
    }
};

QTEST_MAIN(TesteDestinos)
#include "tst_destinos.moc"
