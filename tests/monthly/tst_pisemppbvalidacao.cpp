// The checks an insumo's DI, DSI and acquisition invoice pass before they are stored, on
// entries filled with keys and clicks as a clerk fills them.
#include "ApoioTeste.h"
#include "DocumentosInsumoTeste.h"
#include "MensalTeste.h"

#include "checks/Verificacoes.h"
#include "platform/MessageBox.h"

#include <QLocale>
#include <QTest>

using namespace vut;
using namespace insumoteste;

namespace {

const QString NUMERO_DI_VAZIO = QStringLiteral("O campo número da DI deve ser preenchido.");
const QString NUMERO_DSI_VAZIO = QStringLiteral("O campo número da DSI deve ser preenchido.");
const QString PARTES = QStringLiteral("Os campos ano, órgão e seqüencial devem ser preenchidos.");
const QString QUANTIDADE = QStringLiteral("O campo quantidade comercial não pode ser nulo.");
const QString MOEDA_NULA = QStringLiteral("O campo moeda não pode ser nulo.");
const QString VALOR_NULO = QStringLiteral("O campo valor unitário não pode ser nulo.");
const QString NAO_ENCONTRADA = QStringLiteral("Código de Moeda não encontrado!");
const QString INVALIDO = QStringLiteral("Campo inválido.");
const QString ANO_SUPERIOR = QStringLiteral("Ano superior a 2002, informar CFOP com 4 dígitos.");
const QString ANO_ANTERIOR = QStringLiteral("Ano anterior a 2003, informar CFOP com 3 dígitos.");

// A number of the current form with a right check digit.
QString Numero(const QString& nove, const char* tipo)
{
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(nove + QString::number(d), QLatin1String(tipo)))
            return nove + QString::number(d);
    return {};
}

// Each kind's entry complete: the DI under the Decreto-Lei 288/67 with its insumo value, the
// DSI without suspension (its areas off), the invoice with quantity, unit value and CFOP.
const QStringList COMPLETA[] = {
    {"mskNumDI_PIsemPPBDI=" + Numero(QStringLiteral("071234567"), "DI"), "txtPIsemPPBDI(4)=1", "txtPIsemPPBDI(5)=2",
     "mskPIsemPPB(7)=3", "txtMoedaDI_PIsemPPB(0)=978", "mskVlUnitMedidaDI_PIsemPPB(0)=1,5"},
    {"mskPIsemPPB(21)=" + Numero(QStringLiteral("091234567"), "DSI"), "txtPIsemPPBDSI(4)=4", "mskPIsemPPB(19)=3"},
    {"mskPIsemPPBNFA(0)=123", "mskEmissaoNFA_PIsemPPB=10052003", "txtPIsemPPBNFA(3)=5", "txtPIsemPPBNFA(4)=5102",
     "mskPIsemPPB(15)=3", "mskPIsemPPB(17)=2,5"},
};
// The DSI's areas opened by its suspension, the insumo value given.
const QStringList DSI_SUSPENSA = {"S", "txtMoedaDSI_PIsemPPB(0)=978", "mskVlUnitMedidaDSI_PIsemPPB(0)=1,5"};

const char* const NOMES_TIPO[] = {"DI", "DSI", "NF"};

// The sub-page on a kind, with EURO (978) in MOEDA and 999 not.
struct Validacao : Documentos {
    const int tipo;

    explicit Validacao(int t)
        : tipo(t)
    {
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES ('978', 'EURO')"));
        Executa(QStringLiteral("DELETE FROM MOEDA WHERE CD_MOEDA = '999'"));
        ateTipo(t);
    }

    plat::CampoTexto* campo(const QString& nome) const
    {
        return qobject_cast<plat::CampoTexto*>(teste::Controle(janela, nome));
    }
    // One step as a clerk takes it: "name=text" typed into the emptied field, a click on "Não",
    // on "DL" (the kind's Decreto-Lei 288/67 box) or on "S" (its suspension box); "-978" takes
    // EURO out of MOEDA behind the fields' back.
    void passo(const QString& p)
    {
        if (p == QStringLiteral("-978")) {
            Executa(QStringLiteral("DELETE FROM MOEDA WHERE CD_MOEDA = '978'"));
            return;
        }
        if (p == QStringLiteral("Não")) {
            clica(tipo == 0 ? d->optAnterior1997_tabPIsemPPB_DI : d->optAnterior1997_tabPIsemPPB_DSI);
            return;
        }
        if (p == QStringLiteral("DL")) {
            clica(tipo == 0 ? d->chkDecretoLei28867_tabPIsemPPB_DI : d->chkDecretoLei28867_tabPIsemPPB_NFA);
            return;
        }
        if (p == QStringLiteral("S")) {
            clica(tipo == 0 ? d->chk_Suspensao_DI_TabPIsemPPB : d->chk_Suspensao_DSI_TabPIsemPPB);
            return;
        }
        plat::CampoTexto* c = campo(p.section(QLatin1Char('='), 0, 0));
        QVERIFY2(c && c->isVisible() && c->isEnabled(), qPrintable(p));
        teste::Digita(c, p.section(QLatin1Char('='), 1));
    }
    void passos(const QStringList& ps)
    {
        for (const QString& p : ps)
            passo(p);
    }
    bool valida()
    {
        mensagens.limpa();
        if (tipo == 0)
            return d->ValidaDadosPIsemPPB_DI();
        return tipo == 1 ? d->ValidaDadosPIsemPPB_DSI() : d->ValidaDadosPIsemPPB_NFA();
    }
    QString paginas() const
    {
        return QStringLiteral("%1/%2").arg(janela->tabDeclaracao->tab()).arg(p->tabPIsemPPB->tab());
    }
    // The window's focus field as "name(element)", or its name alone.
    QString nomeFoco() const
    {
        const QWidget* f = janela->focusWidget();
        if (!f)
            return {};
        const QVariant i = f->property("Index");
        return f->objectName() + (i.isValid() ? QLatin1Char('(') + i.toString() + QLatin1Char(')') : QString());
    }
    // The freight and insurance value texts.
    QString fretes() const
    {
        plat::CampoMascarado* const* v = tipo == 0 ? d->mskVlUnitMedidaDI_PIsemPPB : d->mskVlUnitMedidaDSI_PIsemPPB;
        return v[1]->texto() + QLatin1Char('|') + v[2]->texto();
    }
    // One failing call: one critical message with OK and the system's title, the focus in the
    // field named, false.
    void confereFalha(const QString& mensagem, const QString& foco)
    {
        QVERIFY(!valida());
        QCOMPARE(mensagens.textos(), QStringList{mensagem});
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(mensagens.ultima().botoes, plat::Botoes::OK);
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(nomeFoco(), foco);
        if (mensagem == NAO_ENCONTRADA)
            QCOMPARE(campo(foco)->selectedText(), campo(foco)->texto());
    }
};

} // namespace

class TestePIsemPPBValidacao : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // A complete entry with one field changed last (the focus still in it, as when Incluir is
    // pressed): the first failing check's message, its focus and the pages shown afterwards.
    // Where `fora` names a page of the window, the user was looking at it (the inner tab
    // staying on the documents) when the check ran; the insumo, destination, kind and what
    // was typed stay.
    void falhas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<int>("fora");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("paginas");

        // One entry of kind `tipo` failing; `fora`: the page of the window in sight before the call.
        auto caso = [](int tipo, const char* nome, const QStringList& passos, const QString& mensagem, const char* foco,
                        int fora = -1, const char* paginas = "3/2") {
            QTest::addRow("%s %s", NOMES_TIPO[tipo], nome) << tipo << passos << fora << mensagem << foco << paginas;
        };
        caso(0, "número vazio", {"mskNumDI_PIsemPPBDI="}, NUMERO_DI_VAZIO, "mskNumDI_PIsemPPBDI");
        caso(0, "número de nove dígitos", {"mskNumDI_PIsemPPBDI=071234567"}, QStringLiteral("Di incorreta!"),
            "mskNumDI_PIsemPPBDI");
        caso(0, "Não, nada nas partes", {"Não"}, PARTES, "txtPIsemPPBDI(1)");
        caso(0, "Não, órgão vazio", {"Não", "txtPIsemPPBDI(1)=96", "txtPIsemPPBDI(3)=123456"}, PARTES,
            "txtPIsemPPBDI(1)");
        caso(0, "Não, seqüencial vazio", {"Não", "txtPIsemPPBDI(1)=96", "txtPIsemPPBDI(2)=1234567"}, PARTES,
            "txtPIsemPPBDI(1)");
        caso(0, "adição vazia", {"txtPIsemPPBDI(4)="}, QStringLiteral("O campo adição não pode ser nulo."),
            "txtPIsemPPBDI(4)", 1, "3/2");
        caso(0, "item vazio", {"txtPIsemPPBDI(5)="}, QStringLiteral("O campo item não pode ser nulo."),
            "txtPIsemPPBDI(5)", 4, "3/2");
        caso(0, "quantidade vazia", {"mskPIsemPPB(7)="}, QUANTIDADE, "mskPIsemPPB(7)", 4, "4/2");
        caso(0, "moeda vazia", {"txtMoedaDI_PIsemPPB(0)="}, MOEDA_NULA, "txtMoedaDI_PIsemPPB(0)");
        caso(0, "moeda desconhecida", {"txtMoedaDI_PIsemPPB(0)=999"}, NAO_ENCONTRADA, "txtMoedaDI_PIsemPPB(0)");
        // The field found the code when it was typed; the check asks MOEDA again.
        caso(0, "moeda tirada de MOEDA", {"-978"}, NAO_ENCONTRADA, "txtMoedaDI_PIsemPPB(0)");
        caso(0, "valor vazio", {"mskVlUnitMedidaDI_PIsemPPB(0)="}, VALOR_NULO, "mskVlUnitMedidaDI_PIsemPPB(0)");
        for (const char* zero : {"0", "0,00", ",", "0.000,0000000"})
            caso(0, qPrintable(QStringLiteral("valor \"%1\"").arg(QLatin1String(zero))),
                {QStringLiteral("mskVlUnitMedidaDI_PIsemPPB(0)=") + QLatin1String(zero)}, VALOR_NULO,
                "mskVlUnitMedidaDI_PIsemPPB(0)");
        // The suspension alone holds the areas open: they were emptied by the Decreto-Lei.
        caso(0, "só suspensão, moeda vazia", {"DL", "S"}, MOEDA_NULA, "txtMoedaDI_PIsemPPB(0)");

        caso(1, "número vazio", {"mskPIsemPPB(21)="}, NUMERO_DSI_VAZIO, "mskPIsemPPB(21)");
        caso(1, "número de nove dígitos", {"mskPIsemPPB(21)=091234567"}, QStringLiteral("DSI incorreta."),
            "mskPIsemPPB(21)");
        caso(1, "Não, ano vazio", {"Não", "txtPIsemPPBDSI(2)=1234567", "txtPIsemPPBDSI(3)=123456"}, PARTES,
            "txtPIsemPPBDSI(1)");
        caso(1, "bem vazio", {"txtPIsemPPBDSI(4)="}, QStringLiteral("O campo número do bem não pode ser nulo."),
            "txtPIsemPPBDSI(4)");
        // No page is brought forward.
        caso(1, "quantidade vazia", {"mskPIsemPPB(19)="}, QUANTIDADE, "mskPIsemPPB(19)", 4, "4/2");
        caso(1, "suspensão, moeda vazia", {"S"}, MOEDA_NULA, "txtMoedaDSI_PIsemPPB(0)");
        caso(1, "suspensão, moeda desconhecida",
            {"S", "txtMoedaDSI_PIsemPPB(0)=999", "mskVlUnitMedidaDSI_PIsemPPB(0)=2"}, NAO_ENCONTRADA,
            "txtMoedaDSI_PIsemPPB(0)");
        caso(1, "suspensão, valor vazio", {"S", "txtMoedaDSI_PIsemPPB(0)=978"}, VALOR_NULO,
            "mskVlUnitMedidaDSI_PIsemPPB(0)");
        caso(1, "suspensão, valor zero", {"S", "txtMoedaDSI_PIsemPPB(0)=978", "mskVlUnitMedidaDSI_PIsemPPB(0)=0,0"},
            VALOR_NULO, "mskVlUnitMedidaDSI_PIsemPPB(0)");

        caso(2, "número vazio", {"mskPIsemPPBNFA(0)="},
            QStringLiteral("O campo número da NF de entrada deve ser preenchido."), "mskPIsemPPBNFA(0)");
        caso(2, "número zero", {"mskPIsemPPBNFA(0)=000000"},
            QStringLiteral("O campo número da NF de entrada não pode ser zero."), "mskPIsemPPBNFA(0)");
        caso(2, "item vazio", {"txtPIsemPPBNFA(3)="}, QStringLiteral("O campo item da NF não pode ser nulo."),
            "txtPIsemPPBNFA(3)");
        caso(2, "data vazia", {"mskEmissaoNFA_PIsemPPB="}, QStringLiteral("Data de emissão ausente."),
            "mskEmissaoNFA_PIsemPPB");
        caso(2, "quantidade vazia", {"mskPIsemPPB(15)="}, QUANTIDADE, "mskPIsemPPB(15)", 4, "4/2");
        caso(2, "valor unitário vazio", {"mskPIsemPPB(17)="},
            QStringLiteral("O campo campo valor unitário não pode ser nulo."), "mskPIsemPPB(17)");
    }
    void falhas()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, passos);
        QFETCH(int, fora);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(QString, paginas);
        Validacao c(tipo);
        c.passos(COMPLETA[tipo]);
        c.passos(passos);
        const QStringList escolhido = c.estado();
        const QStringList entrada = c.entrada(tipo);
        if (fora >= 0)
            teste::ClicaAba(c.janela->tabDeclaracao, fora);
        // An unknown code is reported by its field as it is typed, and stays.
        QCOMPARE(c.mensagens.textos(),
                 passos.filter(QStringLiteral("=999")).isEmpty() ? QStringList() : QStringList{NAO_ENCONTRADA});
        QCOMPARE(c.paginas(), QStringLiteral("%1/2").arg(fora >= 0 ? fora : 3));

        c.confereFalha(mensagem, foco);
        QCOMPARE(c.paginas(), paginas);
        QCOMPARE(c.estado(), escolhido);
        QCOMPARE(c.entrada(tipo), entrada);
    }

    // Complete entries pass without a message: each kind with its value areas open or off, the
    // number in either form, a unit value in display form, an invoice outside the Decreto-Lei
    // without unit value. An empty freight or insurance of an open area reads "0" afterwards.
    void completas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("fretes");
        QTest::newRow("DI") << 0 << QStringList{} << "0|0";
        QTest::newRow("DI Não") << 0
                                << QStringList{"Não", "txtPIsemPPBDI(1)=96", "txtPIsemPPBDI(2)=1234567",
                                               "txtPIsemPPBDI(3)=123456"}
                                << "0|0";
        QTest::newRow("DI sem caixa marcada") << 0 << QStringList{"DL"} << "|";
        QTest::newRow("DI só suspensão") << 0
                                         << QStringList{"DL", "S", "txtMoedaDI_PIsemPPB(0)=978",
                                                        "mskVlUnitMedidaDI_PIsemPPB(0)=7"}
                                         << "0|0";
        QTest::newRow("DI valor com milhar") << 0 << QStringList{"mskVlUnitMedidaDI_PIsemPPB(0)=1.000,5"} << "0|0";
        QTest::newRow("DI valor só decimais") << 0 << QStringList{"mskVlUnitMedidaDI_PIsemPPB(0)=,0000001"} << "0|0";
        QTest::newRow("DSI sem suspensão") << 1 << QStringList{} << "|";
        QTest::newRow("DSI suspensa") << 1 << DSI_SUSPENSA << "0|0";
        QTest::newRow("DSI Não") << 1
                                 << QStringList{"Não", "txtPIsemPPBDSI(1)=00", "txtPIsemPPBDSI(2)=1234567",
                                                "txtPIsemPPBDSI(3)=123456"}
                                 << "|";
        QTest::newRow("NF") << 2 << QStringList{} << "";
        QTest::newRow("NF fora do Decreto-Lei") << 2 << QStringList{"DL"} << "";
        QTest::newRow("NF sem CFOP") << 2 << QStringList{"txtPIsemPPBNFA(4)="} << "";
    }
    void completas()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, passos);
        QFETCH(QString, fretes);
        Validacao c(tipo);
        c.passos(COMPLETA[tipo]);
        c.passos(passos);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(c.valida());
        QCOMPARE(c.mensagens.textos(), QStringList());
        if (tipo < 2)
            QCOMPARE(c.fretes(), fretes);
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
    }

    // A quantity or the invoice's unit value typed as zero and still in its field when the check
    // runs (the button pressed before the field was left): refused with the field's own message,
    // the field emptied as its leave step empties it, the focus in it, this page in front.
    void zeroRecusado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("campo");
        QTest::newRow("DI quantidade") << 0 << QStringLiteral("mskPIsemPPB(7)");
        QTest::newRow("DSI quantidade") << 1 << QStringLiteral("mskPIsemPPB(19)");
        QTest::newRow("NF quantidade") << 2 << QStringLiteral("mskPIsemPPB(15)");
        QTest::newRow("NF valor unitário") << 2 << QStringLiteral("mskPIsemPPB(17)");
    }
    void zeroRecusado()
    {
        QFETCH(int, tipo);
        QFETCH(QString, campo);
        Validacao c(tipo);
        c.passos(COMPLETA[tipo]);
        c.passo(campo + QStringLiteral("=0"));
        c.confereFalha(QStringLiteral("Este campo não pode ser zero."), campo);
        QCOMPARE(c.campo(campo)->texto(), QString());
        QCOMPARE(c.paginas(), QStringLiteral("3/2"));
    }

    // Freight (element 1) and insurance (element 2) of an open area, for the DI and the DSI:
    // absent, a value of zero without currency, or a value with a known currency.
    void freteSeguro_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("elemento");
        QTest::addColumn<QString>("moeda");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco"); // "moeda" or "valor"
        QTest::addColumn<QString>("fica"); // the value's text afterwards

        const struct {
            const char* nome;
            const char* moeda;
            const char* valor;
            QString mensagem;
            const char* foco;
            const char* fica;
        } casos[] = {
            {"nada", "", "", {}, "", "0"},
            {"zero sem moeda", "", "0", {}, "", "0"},
            {"zero com decimais sem moeda", "", "0,000", {}, "", "0,000"},
            {"valor sem moeda", "", "10", MOEDA_NULA, "moeda", "10"},
            {"moeda sem valor", "978", "", VALOR_NULO, "valor", ""},
            {"moeda com zero", "978", "0", VALOR_NULO, "valor", "0"},
            {"moeda e valor", "978", "1,5", {}, "", "1,5"},
            {"moeda desconhecida com valor", "999", "1,5", NAO_ENCONTRADA, "moeda", "1,5"},
            {"moeda desconhecida sem valor", "999", "", NAO_ENCONTRADA, "moeda", ""},
        };
        for (int tipo : {0, 1})
            for (int elemento : {1, 2})
                for (const auto& c : casos)
                    QTest::addRow("%s %s, %s", NOMES_TIPO[tipo], elemento == 1 ? "frete" : "seguro", c.nome)
                        << tipo << elemento << QString::fromUtf8(c.moeda) << QString::fromUtf8(c.valor) << c.mensagem
                        << QString::fromUtf8(c.foco) << QString::fromUtf8(c.fica);
    }
    void freteSeguro()
    {
        QFETCH(int, tipo);
        QFETCH(int, elemento);
        QFETCH(QString, moeda);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(QString, fica);
        Validacao c(tipo);
        c.passos(COMPLETA[tipo]);
        if (tipo == 1)
            c.passos(DSI_SUSPENSA);
        const QString sufixo = QLatin1String(tipo == 0 ? "DI" : "DSI") + QStringLiteral("_PIsemPPB(%1)").arg(elemento);
        const QString nomeMoeda = QStringLiteral("txtMoeda") + sufixo;
        const QString nomeValor = QStringLiteral("mskVlUnitMedida") + sufixo;
        c.passos({nomeMoeda + QLatin1Char('=') + moeda, nomeValor + QLatin1Char('=') + valor});
        c.mensagens.limpa();

        if (mensagem.isEmpty()) {
            QVERIFY(c.valida());
            QCOMPARE(c.mensagens.textos(), QStringList());
        } else {
            c.confereFalha(mensagem, foco == QLatin1String("moeda") ? nomeMoeda : nomeValor);
        }
        QCOMPARE(c.campo(nomeValor)->texto(), fica);
        QCOMPARE(c.campo(nomeMoeda)->texto(), moeda);
    }

    // The "0" given to an empty freight stays when the insurance then fails.
    void zeroDoFreteFica_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("DI") << 0;
        QTest::newRow("DSI") << 1;
    }
    void zeroDoFreteFica()
    {
        QFETCH(int, tipo);
        Validacao c(tipo);
        c.passos(COMPLETA[tipo]);
        if (tipo == 1)
            c.passos(DSI_SUSPENSA);
        const QString seguro = QLatin1String(tipo == 0 ? "txtMoedaDI" : "txtMoedaDSI") + QStringLiteral("_PIsemPPB(2)");
        c.passo(seguro + QStringLiteral("=999"));
        c.confereFalha(NAO_ENCONTRADA, seguro);
        QCOMPARE(c.fretes(), QStringLiteral("0|"));
    }

    // The CFOP against the emission year, which its length must suit, and its first digit.
    void cfop_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("cfop");
        QTest::addColumn<QString>("mensagem");
        const char* const v2002 = "31122002";
        const char* const v2003 = "01012003";
        QTest::newRow("2003, em branco") << v2003 << "" << QString();
        QTest::newRow("2002, em branco") << v2002 << "" << QString();
        QTest::newRow("2003, dois dígitos") << v2003 << "51" << INVALIDO;
        QTest::newRow("2002, um dígito") << v2002 << "5" << INVALIDO;
        QTest::newRow("2003, três dígitos") << v2003 << "512" << ANO_SUPERIOR;
        QTest::newRow("2002, três dígitos") << v2002 << "512" << QString();
        QTest::newRow("2002, quatro dígitos") << v2002 << "5102" << ANO_ANTERIOR;
        QTest::newRow("2003, quatro dígitos") << v2003 << "5102" << QString();
        QTest::newRow("2003, começa por 4") << v2003 << "4102" << INVALIDO;
        QTest::newRow("2002, começa por 9") << v2002 << "912" << INVALIDO;
        QTest::newRow("2003, começa por 0") << v2003 << "0102" << INVALIDO;
        // The length is held to the year before the first digit is looked at.
        QTest::newRow("2002, quatro dígitos começando por 7") << v2002 << "7102" << ANO_ANTERIOR;
        QTest::newRow("2003, três dígitos começando por 4") << v2003 << "412" << ANO_SUPERIOR;
        for (const char* primeiro : {"1", "2", "3", "6"})
            QTest::addRow("2003, começa por %s", primeiro) << v2003 << QLatin1String(primeiro) + QStringLiteral("102")
                                                          << QString();
    }
    void cfop()
    {
        QFETCH(QString, data);
        QFETCH(QString, cfop);
        QFETCH(QString, mensagem);
        Validacao c(2);
        c.passos(COMPLETA[2]);
        // The CFOP last: its own leave test would answer before the check.
        c.passos({"txtPIsemPPBNFA(4)=", "mskEmissaoNFA_PIsemPPB=" + data, "txtPIsemPPBNFA(4)=" + cfop});
        QCOMPARE(c.mensagens.textos(), QStringList());
        if (mensagem.isEmpty()) {
            QVERIFY(c.valida());
            QCOMPARE(c.mensagens.textos(), QStringList());
            return;
        }
        c.confereFalha(mensagem, QStringLiteral("txtPIsemPPBNFA(4)"));
        QCOMPARE(c.d->txtPIsemPPBNFA[4]->texto(), cfop);
    }
};

QTEST_MAIN(TestePIsemPPBValidacao)
#include "tst_pisemppbvalidacao.moc"
