#include "ApoioTeste.h"
#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "platform/LeitorLinhas.h"
#include "reference/ImportaTabela.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <system_error>

using namespace vut;

namespace {

const QByteArray CABECALHO = "00VUT/KOR";

QByteArray arquivo(const QList<QByteArray>& linhas)
{
    QByteArray r;
    for (const QByteArray& l : linhas)
        r += l + "\r\n";
    return r;
}

// Fixed-width record: each field padded with blanks to its width.
QByteArray registro(const QByteArray& tipo, const QList<QPair<QByteArray, int>>& campos)
{
    QByteArray r = tipo;
    for (const auto& [valor, largura] : campos)
        r += valor.leftJustified(largura, ' ');
    return r;
}

QByteArray moeda(const QByteArray& cd, const QByteArray& nm) { return registro("01", {{cd, 3}, {nm, 35}}); }
QByteArray ncm(const QByteArray& cd, const QByteArray& ds, const QByteArray& un)
{
    return registro("02", {{cd, 8}, {ds, 80}, {un, 50}});
}
QByteArray produto(const QByteArray& cd, const QByteArray& nm) { return registro("03", {{cd, 15}, {nm, 80}}); }
QByteArray uf(const QByteArray& cd, const QByteArray& nm) { return registro("04", {{cd, 2}, {nm, 25}}); }
QByteArray unidade(const QByteArray& cd, const QByteArray& nm) { return registro("05", {{cd, 2}, {nm, 50}}); }

const QStringList TABELAS_REFERENCIA = {"MOEDA", "UNIDADE_FEDERATIVA", "UNIDADE_MEDIDA", "NCM_ITEM", "PRODUTO"};

QString pad(const QString& s, int largura) { return s.leftJustified(largura, QLatin1Char(' ')); }

// Rows of a table in key order.
QStringList linhas(const QString& tabela)
{
    return teste::Consulta(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(tabela));
}

void executa(const QString& sql)
{
    teste::Executa(sql);
}

struct Registro {
    int avancado = 0;
    int escondido = 0;
    int ponteiro = 0;
    AndamentoImportacao andamento()
    {
        return {[this](int p) { avancado += p; }, [this] { ++escondido; }, [this] { ++ponteiro; }};
    }
};


// Reads of the file fail with an I/O error from byte `limite` on, as a disk pulled out or a
// failing sector makes them; what lies before it reads as usual.
class LeituraFalhaApos {
public:
    explicit LeituraFalhaApos(qint64 limite)
    {
        m_anterior = plat::DefineLeituraArquivo([limite](QFile& arquivo, char* dados, qint64 maximo, QString& erro) {
            const qint64 resta = limite - arquivo.pos();
            if (resta <= 0) {
                erro = descricao();
                return qint64(-1);
            }
            return arquivo.read(dados, std::min(maximo, resta));
        });
    }
    ~LeituraFalhaApos() { plat::DefineLeituraArquivo(m_anterior); }
    static QString descricao() { return QString::fromStdString(std::generic_category().message(EIO)); }

private:
    plat::LeituraArquivo m_anterior;
};

} // namespace

class TesteImportaTabela : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> m_banco;
    std::unique_ptr<teste::Mensagens> m_msg;

    void importa(const QByteArray& conteudo, Registro* reg = nullptr, const QString& nome = QStringLiteral("t.txt"))
    {
        QFile f(m_banco->pasta() + QLatin1Char('/') + nome);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        Registro local;
        Registro& r = reg ? *reg : local;
        ImportaTabelas(m_banco->pasta(), nome, r.andamento());
    }

    // Every reference table holding rows of its own, a key the files below bring among them;
    // the tables' rows.
    QList<QStringList> semeiaTabelas()
    {
        executa("INSERT INTO MOEDA VALUES ('111','VELHA'), ('220','ANTIGO DOLAR')");
        executa("INSERT INTO UNIDADE_FEDERATIVA VALUES ('AM','VELHO'), ('XX','OUTRO')");
        executa("INSERT INTO UNIDADE_MEDIDA VALUES ('99','VELHA'), ('01','ANTIGO')");
        executa("INSERT INTO NCM_ITEM VALUES ('85171231','ANTIGA','UN'), ('11111111','FICA','UN')");
        executa("INSERT INTO PRODUTO VALUES ('P1','ANTIGO'), ('FICA','FICA')");
        QList<QStringList> r;
        for (const QString& t : TABELAS_REFERENCIA)
            r << linhas(t);
        return r;
    }

    // What the database file holds now, through a connection of its own: every table row for
    // row as `antes`.
    void confereTabelas(const QList<QStringList>& antes)
    {
        AbreConexao(m_banco->caminhoBanco(), cn);
        for (int i = 0; i < TABELAS_REFERENCIA.size(); ++i)
            QCOMPARE(linhas(TABELAS_REFERENCIA.at(i)), antes.at(i));
    }

    void confereMensagem(const QString& texto, plat::Icone icone, const QString& titulo)
    {
        QCOMPARE(m_msg->quantidade(), 1);
        QCOMPARE(m_msg->ultima().texto, texto);
        QCOMPARE(m_msg->ultima().icone, icone);
        QCOMPARE(m_msg->ultima().titulo, titulo);
    }

private slots:
    void init()
    {
        m_banco = std::make_unique<teste::BancoTeste>();
        m_msg = std::make_unique<teste::Mensagens>();
        vImportaTabela = QStringLiteral("SIM");
    }
    void cleanup()
    {
        m_msg.reset();
        m_banco.reset();
    }

    // Each kind fills its own table with exactly the rows of the file, whatever the menu.
    void cadaTabela_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("nome");
        QTest::newRow("moeda") << arquivo({CABECALHO, moeda("220", "DOLAR DOS EUA"), moeda("978", "EURO")})
                               << "MOEDA"
                               << QStringList{"220|" + pad("DOLAR DOS EUA", 35), "978|" + pad("EURO", 35)}
                               << "moeda";
        QTest::newRow("ncm") << arquivo({CABECALHO, ncm("85171231", "TELEFONES CELULARES", "UNIDADE"),
                                         ncm("01012100", "CAVALOS", "")})
                             << "NCM_ITEM"
                             << QStringList{"01012100|" + pad("CAVALOS", 80) + "|" + pad("", 50),
                                            "85171231|" + pad("TELEFONES CELULARES", 80) + "|" + pad("UNIDADE", 50)}
                             << "NCM";
        QTest::newRow("produto") << arquivo({CABECALHO, produto("ABC", "PARAFUSO"), produto("X-1", "PORCA")})
                                 << "PRODUTO"
                                 << QStringList{"ABC|" + pad("PARAFUSO", 80), "X-1|" + pad("PORCA", 80)}
                                 << "produto";
        QTest::newRow("uf") << arquivo({CABECALHO, uf("AM", "AMAZONAS"), uf("SP", "SAO PAULO")})
                            << "UNIDADE_FEDERATIVA"
                            << QStringList{"AM|" + pad("AMAZONAS", 25), "SP|" + pad("SAO PAULO", 25)}
                            << "unidade da federação";
        QTest::newRow("unidade") << arquivo({CABECALHO, unidade("01", "QUILOGRAMA"), unidade("02", "METRO")})
                                 << "UNIDADE_MEDIDA"
                                 << QStringList{"01|" + pad("QUILOGRAMA", 50), "02|" + pad("METRO", 50)}
                                 << "unidade de medida comercial";
        // Menu said something else: the record kind still decides, and the last line has no CR LF.
        QTest::newRow("sem CRLF final") << QByteArray(CABECALHO + "X\r\n" + moeda("790", "REAL"))
                                        << "MOEDA" << QStringList{"790|" + pad("REAL", 35)} << "moeda";
    }
    void cadaTabela()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, tabela);
        QFETCH(QStringList, esperado);
        QFETCH(QString, nome);
        Registro reg;
        importa(conteudo, &reg);
        QCOMPARE(linhas(tabela), esperado);
        confereMensagem("Tabela de " + nome + " importada com sucesso.", plat::Icone::Nenhum, QString());
        QCOMPARE(reg.avancado, 100);
        QCOMPARE(reg.escondido, 1);
        QVERIFY(reg.ponteiro >= 1);
        QVERIFY(!cn->emTransacao());
    }

    // Currencies, states and units are replaced; NCM and products are merged.
    void substituiOuMescla()
    {
        executa("INSERT INTO MOEDA VALUES ('111','VELHA')");
        executa("INSERT INTO UNIDADE_FEDERATIVA VALUES ('XX','VELHA')");
        executa("INSERT INTO UNIDADE_MEDIDA VALUES ('99','VELHA')");
        executa("INSERT INTO NCM_ITEM VALUES ('11111111','FICA','UN'), ('85171231','ANTIGA','UN')");
        executa("INSERT INTO PRODUTO VALUES ('FICA','FICA'), ('ABC','ANTIGO')");

        importa(arquivo({CABECALHO, moeda("220", "DOLAR")}));
        importa(arquivo({CABECALHO, moeda("978", "EURO")}));
        QCOMPARE(linhas("MOEDA"), QStringList{"978|" + pad("EURO", 35)});

        importa(arquivo({CABECALHO, uf("AM", "AMAZONAS")}));
        QCOMPARE(linhas("UNIDADE_FEDERATIVA"), QStringList{"AM|" + pad("AMAZONAS", 25)});
        importa(arquivo({CABECALHO, unidade("01", "KG")}));
        QCOMPARE(linhas("UNIDADE_MEDIDA"), QStringList{"01|" + pad("KG", 50)});

        importa(arquivo({CABECALHO, ncm("85171231", "NOVA", "PAR"), ncm("22222222", "NOVO", "")}));
        QCOMPARE(linhas("NCM_ITEM"), (QStringList{"11111111|FICA|UN", "22222222|" + pad("NOVO", 80) + "|" + pad("", 50),
                                                  "85171231|" + pad("NOVA", 80) + "|" + pad("PAR", 50)}));

        importa(arquivo({CABECALHO, produto("ABC", "NOVO"), produto("XYZ", "OUTRO")}));
        QCOMPARE(linhas("PRODUTO"), (QStringList{"ABC|" + pad("NOVO", 80), "FICA|FICA", "XYZ|" + pad("OUTRO", 80)}));
        QCOMPARE(m_msg->quantidade(), 6);
    }

    // Each replaced table is emptied before its own first record, so old keys never collide.
    void doisTiposNoMesmoArquivo()
    {
        executa("INSERT INTO MOEDA VALUES ('220','VELHA')");
        executa("INSERT INTO UNIDADE_FEDERATIVA VALUES ('AM','VELHO')");
        executa("INSERT INTO PRODUTO VALUES ('P1','ANTIGO')");
        importa(arquivo({CABECALHO, moeda("220", "DOLAR"), uf("AM", "AMAZONAS"), produto("P1", "NOVO"),
                         uf("SP", "SAO PAULO")}));
        QCOMPARE(linhas("MOEDA"), QStringList{"220|" + pad("DOLAR", 35)});
        QCOMPARE(linhas("UNIDADE_FEDERATIVA"), (QStringList{"AM|" + pad("AMAZONAS", 25), "SP|" + pad("SAO PAULO", 25)}));
        QCOMPARE(linhas("PRODUTO"), QStringList{"P1|" + pad("NOVO", 80)});
        // The message names the kind of the last record.
        confereMensagem("Tabela de unidade da federação importada com sucesso.", plat::Icone::Nenhum, QString());
    }

    void cabecalhoRecusado_data()
    {
        QTest::addColumn<QByteArray>("cabecalho");
        QTest::addColumn<QString>("importaTabela");
        QTest::newRow("VUT/KOR1") << QByteArray("00VUT/KOR1") << "SIM";
        QTest::newRow("VUT/KOR2") << QByteArray("00VUT/KOR2xx") << "SIM";
        QTest::newRow("VUT/KOR3") << QByteArray("00VUT/KOR3") << "SIM";
        QTest::newRow("outro") << QByteArray("01VUT/KOR") << "SIM";
        QTest::newRow("curto") << QByteArray("00VUT/KO") << "SIM";
        QTest::newRow("linha vazia") << QByteArray("") << "SIM";
        QTest::newRow("operacao nao e tabela") << CABECALHO << "NAO";
    }
    void cabecalhoRecusado()
    {
        QFETCH(QByteArray, cabecalho);
        QFETCH(QString, importaTabela);
        vImportaTabela = importaTabela;
        executa("INSERT INTO MOEDA VALUES ('111','VELHA')");
        Registro reg;
        importa(arquivo({cabecalho, moeda("220", "DOLAR")}), &reg);
        confereMensagem("Erro - Arquivo com formato errado!", plat::Icone::Critico, "VUT - Vutaneira");
        QCOMPARE(linhas("MOEDA"), QStringList{"111|VELHA"});
        QCOMPARE(reg.avancado, 0);
        QCOMPARE(reg.escondido, 1);
        QCOMPARE(reg.ponteiro, 1);
    }

    void somenteCabecalho()
    {
        executa("INSERT INTO MOEDA VALUES ('111','VELHA')");
        Registro reg;
        importa(arquivo({CABECALHO + "9 qualquer coisa"}), &reg);
        confereMensagem("Tabela de  importada com sucesso.", plat::Icone::Nenhum, QString());
        QCOMPARE(linhas("MOEDA"), QStringList{"111|VELHA"});
        QCOMPARE(reg.avancado, 100);
        QCOMPARE(reg.escondido, 1);
    }

    // Line ends as the record files read them: a file of LF lines reads as its CR LF twin; in a
    // CR LF file a lone LF is part of its line, and a CR ending the file stays in the last one.
    void finsDeLinha_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QStringList>("moedas");
        QTest::newRow("CR LF") << QByteArray("00VUT/KOR\r\n01220DOLAR\r\n01978EURO\r\n")
                               << QStringList{"220|DOLAR", "978|EURO"};
        QTest::newRow("so LF") << QByteArray("00VUT/KOR\n01220DOLAR\n01978EURO\n")
                               << QStringList{"220|DOLAR", "978|EURO"};
        QTest::newRow("LF solto") << QByteArray("00VUT/KOR\r\n01220DOL\nAR\r\n")
                                  << QStringList{"220|DOL\nAR"};
        QTest::newRow("CR no fim do arquivo") << QByteArray("00VUT/KOR\r\n01790REAL\r")
                                              << QStringList{"790|REAL\r"};
    }
    void finsDeLinha()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QStringList, moedas);
        importa(conteudo);
        QCOMPARE(linhas("MOEDA"), moedas);
        confereMensagem("Tabela de moeda importada com sucesso.", plat::Icone::Nenhum, QString());
    }

    void arquivoVazio()
    {
        Registro reg;
        importa(QByteArray(), &reg);
        confereMensagem("Erro no Header - Arquivo sem registros!", plat::Icone::Nenhum, QString());
        // The progress label and bar are not left showing over a run that did nothing.
        QCOMPARE(reg.escondido, 1);
        QCOMPARE(reg.avancado, 0);
    }

    // Any stop leaves every reference table exactly as before, then shows its one message:
    // nothing of the file is kept, not even by a commit somebody else reads.
    void paradaDeixaTabelasComoEstavam_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem"); // the start of the text for a database error
        QTest::addColumn<int>("icone");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("avancado");
        const int critico = int(plat::Icone::Critico);
        const int nenhum = int(plat::Icone::Nenhum);
        const QString sistema = QStringLiteral("VUT - Vutaneira");
        QTest::newRow("codigo repetido")
            << arquivo({CABECALHO, moeda("220", "DOLAR"), moeda("220", "REPETIDA"), moeda("978", "EURO")})
            << "Erro - Código \"220\" repetido na linha 3" << critico << sistema << 50;
        // The states emptied and refilled before the refused currency come back too.
        QTest::newRow("codigo repetido depois de outra tabela")
            << arquivo({CABECALHO, uf("AM", "AMAZONAS"), ncm("85171231", "NOVA", ""), moeda("220", "DOLAR"),
                        moeda("220", "REPETIDA")})
            << "Erro - Código \"220\" repetido na linha 5" << critico << sistema << 50;
        QTest::newRow("registro inesperado")
            << arquivo({CABECALHO, moeda("220", "DOLAR"), produto("P1", "NOVO"), "06XYZ", moeda("790", "REAL")})
            << "Registro inesperado!" << critico << sistema << 50;
        QTest::newRow("linha vazia antes de um registro")
            << arquivo({CABECALHO, moeda("220", "DOLAR"), "", moeda("978", "EURO")})
            << "Registro inesperado!" << critico << sistema << 50;
        QTest::newRow("cabecalho errado") << arquivo({"00VUT/KOR1", moeda("220", "DOLAR")})
                                          << "Erro - Arquivo com formato errado!" << critico << sistema << 0;
        QTest::newRow("arquivo vazio") << QByteArray() << "Erro no Header - Arquivo sem registros!" << nenhum
                                       << QString() << 0;
        // Read as one line: the header check refuses it instead of reporting nothing imported.
        QTest::newRow("linhas terminadas so em CR")
            << QByteArray(CABECALHO + "\r" + moeda("220", "DOLAR") + "\r" + moeda("978", "EURO") + "\r")
            << "Erro - Arquivo com formato errado!" << critico << sistema << 0;
    }
    void paradaDeixaTabelasComoEstavam()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, mensagem);
        QFETCH(int, icone);
        QFETCH(QString, titulo);
        QFETCH(int, avancado);
        const QList<QStringList> antes = semeiaTabelas();

        teste::EncerramentoCapturado encerramento;
        Registro reg;
        bool encerrou = false;
        try {
            importa(conteudo, &reg);
        } catch (const plat::ProgramaEncerrado&) {
            encerrou = true;
        }
        QCOMPARE(encerrou, titulo == QLatin1String("BDTrataErro"));
        QCOMPARE(m_msg->quantidade(), 1);
        QVERIFY2(m_msg->ultima().texto.startsWith(mensagem), qPrintable(m_msg->ultima().texto));
        QCOMPARE(int(m_msg->ultima().icone), icone);
        QCOMPARE(m_msg->ultima().titulo, titulo);
        QCOMPARE(reg.avancado, avancado);
        if (!encerrou)
            QCOMPARE(reg.escondido, 1);
        QVERIFY(!cn->emTransacao());
        confereTabelas(antes);
    }

    // A file that cannot be read to its end is not imported, wherever the read fails: every
    // table row for row as before (a replaced table emptied and half refilled comes back), the
    // failure's one message, the progress hidden and the pointer back.
    void falhaDeLeitura_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<qint64>("limite");
        const QList<std::pair<const char*, QList<QByteArray>>> tipos{
            {"moeda", {moeda("220", "DOLAR"), moeda("978", "EURO"), moeda("790", "REAL")}},
            {"ncm", {ncm("85171231", "NOVA", "PAR"), ncm("22222222", "NOVO", ""), ncm("33333333", "OUTRO", "UN")}},
            {"produto", {produto("P1", "NOVO"), produto("P2", "OUTRO"), produto("P3", "MAIS UM")}},
            {"uf", {uf("AM", "AMAZONAS"), uf("SP", "SAO PAULO"), uf("RJ", "RIO DE JANEIRO")}},
            {"unidade", {unidade("01", "KG"), unidade("02", "METRO"), unidade("03", "LITRO")}},
        };
        for (const auto& [tipo, registros] : tipos) {
            const QByteArray conteudo = arquivo(QList<QByteArray>{CABECALHO} + registros);
            // Two records read and stored, the third cut.
            const qint64 terceiro = conteudo.indexOf(registros.at(2));
            QTest::addRow("%s, no meio", tipo) << conteudo << terceiro + 3;
            QTest::addRow("%s, no cabecalho", tipo) << conteudo << qint64(4);
            // The first blank line read, the second not.
            const QByteArray comBrancas = conteudo + "\r\n  \r\n\r\n";
            QTest::addRow("%s, nas linhas em branco do fim", tipo) << comBrancas << conteudo.size() + 3;
        }
    }
    void falhaDeLeitura()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(qint64, limite);
        const QList<QStringList> antes = semeiaTabelas();

        Registro reg;
        {
            LeituraFalhaApos falha(limite);
            importa(conteudo, &reg);
        }
        confereMensagem(QStringLiteral("Ocorreu um erro na aplicação!\r") + LeituraFalhaApos::descricao(),
                        plat::Icone::Critico, QString());
        QCOMPARE(reg.escondido, 1);
        QVERIFY(reg.ponteiro >= 1);
        QVERIFY(!cn->emTransacao());
        confereTabelas(antes);
    }

    // An editor's trailing blank lines are no records: the file is imported whole.
    void linhasEmBrancoNoFim_data()
    {
        QTest::addColumn<QByteArray>("fim");
        QTest::newRow("uma vazia") << QByteArray("\r\n");
        QTest::newRow("vazias e brancos") << QByteArray("\r\n   \r\n\r\n");
        QTest::newRow("brancos sem fim de linha") << QByteArray("\r\n  ");
    }
    void linhasEmBrancoNoFim()
    {
        QFETCH(QByteArray, fim);
        executa("INSERT INTO MOEDA VALUES ('111','VELHA')");
        Registro reg;
        importa(arquivo({CABECALHO, moeda("220", "DOLAR"), moeda("978", "EURO")}) + fim, &reg);
        confereMensagem("Tabela de moeda importada com sucesso.", plat::Icone::Nenhum, QString());
        QCOMPARE(reg.avancado, 100);
        AbreConexao(m_banco->caminhoBanco(), cn);
        QCOMPARE(linhas("MOEDA"), (QStringList{"220|" + pad("DOLAR", 35), "978|" + pad("EURO", 35)}));
    }

    // Short lines: a field cut short gives its rest, one not reached is empty (a name "0").
    void linhasCurtas_data()
    {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("moeda de 5") << QByteArray("01220") << "MOEDA" << "220|0";
        QTest::newRow("moeda nome curto") << QByteArray("01220DOL") << "MOEDA" << "220|DOL";
        QTest::newRow("moeda codigo cortado") << QByteArray("0122") << "MOEDA" << "22|0";
        QTest::newRow("moeda sem codigo") << QByteArray("01") << "MOEDA" << "|0";
        QTest::newRow("ncm sem unidade") << QByteArray("0285171231ABC") << "NCM_ITEM" << "85171231|ABC|";
        QTest::newRow("ncm so codigo") << QByteArray("0285171231") << "NCM_ITEM" << "85171231|0|";
        QTest::newRow("produto so codigo") << QByteArray("03ABC") << "PRODUTO" << "ABC|0";
    }
    void linhasCurtas()
    {
        QFETCH(QByteArray, linha);
        QFETCH(QString, tabela);
        QFETCH(QString, esperado);
        importa(arquivo({CABECALHO, linha}));
        QCOMPARE(linhas(tabela), QStringList{esperado});
    }

    // Names: the apostrophe becomes an acute accent; codes are bound as they are.
    void apostrofos()
    {
        importa(arquivo({CABECALHO, produto("O'B", "COPO D'AGUA"), ncm("1234'678", "D'A", "L'X")}));
        QCOMPARE(linhas("PRODUTO"), QStringList{"O'B|" + pad(QString::fromUtf8("COPO D\u00b4AGUA"), 80)});
        QCOMPARE(linhas("NCM_ITEM"), QStringList{"1234'678|" + pad(QString::fromUtf8("D\u00b4A"), 80) + "|"
                                                 + pad(QString::fromUtf8("L\u00b4X"), 50)});
        QCOMPARE(m_msg->quantidade(), 1);
    }

    // The sample files the repository ships for a first declaration import as they are, each
    // with the import's success message alone, and fill their table with every line they hold.
    void exemplosDoRepositorio_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("linhas");
        QTest::newRow("moedas") << "exemplo-moedas.txt" << "MOEDA" << "moeda" << 8;
        QTest::newRow("ncm") << "exemplo-ncm.txt" << "NCM_ITEM" << "NCM" << 30;
        QTest::newRow("produtos") << "exemplo-produtos.txt" << "PRODUTO" << "produto" << 30;
        QTest::newRow("uf") << "exemplo-uf.txt" << "UNIDADE_FEDERATIVA"
                            << QString::fromUtf8("unidade da federação") << 27;
        QTest::newRow("unidades") << "exemplo-unidades.txt" << "UNIDADE_MEDIDA"
                                  << QString::fromUtf8("unidade de medida comercial") << 10;
    }
    void exemplosDoRepositorio()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, tabela);
        QFETCH(QString, nome);
        QFETCH(int, linhas);
        ImportaTabelas(QStringLiteral(VUT_EXEMPLOS), arquivo);
        confereMensagem(QStringLiteral("Tabela de ") + nome + QStringLiteral(" importada com sucesso."),
                        plat::Icone::Nenhum, QString());
        // Every line a row with its code and its name: none fell short of its fields, and no
        // name came out as the "0" an empty one is stored as.
        const QStringList gravadas = ::linhas(tabela);
        QCOMPARE(gravadas.size(), linhas);
        for (const QString& linha : gravadas) {
            const QStringList campos = linha.split(QLatin1Char('|'));
            QVERIFY2(!campos.at(0).trimmed().isEmpty() && campos.at(0) == campos.at(0).trimmed(), qPrintable(linha));
            QVERIFY2(!campos.at(1).trimmed().isEmpty() && campos.at(1) != QLatin1String("0"), qPrintable(linha));
        }
    }

    void acentosWindows1252()
    {
        importa(arquivo({CABECALHO, produto("P1", "A\xc7\xda\x43\x41R \x96 CAF\xc9")}));
        QCOMPARE(linhas("PRODUTO"), QStringList{"P1|" + pad(QString::fromUtf8("AÇÚCAR – CAFÉ"), 80)});
        // Positions count characters: the name field ends at position 97 whatever the bytes.
        QSqlQuery q(cn->db());
        QVERIFY(q.exec("SELECT length(NM_INT_PRODUTO) FROM PRODUTO"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 80);
    }

    // A padded code is stored and compared without its padding: the second import updates, and
    // a blank before the code makes no second product either.
    void codigoPreenchido()
    {
        importa(arquivo({CABECALHO, produto("ABC", "PRIMEIRO")}));
        importa(arquivo({CABECALHO, produto("ABC", "SEGUNDO")}));
        QCOMPARE(linhas("PRODUTO"), QStringList{"ABC|" + pad("SEGUNDO", 80)});
        // What a clerk types finds it, exactly and as a prefix.
        QCOMPARE(BuscaNomeProduto("ABC", true), pad("SEGUNDO", 80));
        QCOMPARE(BuscaNomeProduto("ABC", false), pad("SEGUNDO", 80));
        importa(arquivo({CABECALHO, produto(" ABC", "COM BRANCO A ESQUERDA")}));
        QCOMPARE(linhas("PRODUTO"), QStringList{"ABC|" + pad("COM BRANCO A ESQUERDA", 80)});
    }

    // One code twice in a file, in any table, refuses the whole file: the message names the code
    // and both lines, every table stays as it was (a replaced table emptied before the repeat
    // included) and the program goes on to the next import. A code is the same code whatever
    // blanks surround it, so a unit line holding only its code repeats the padded one.
    void codigoRepetidoRecusado_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem");
        const QString fim = QStringLiteral(" Nenhuma tabela foi importada.");
        QTest::newRow("moeda") << arquivo({CABECALHO, moeda("220", "DOLAR DOS EUA"), moeda("978", "EURO"),
                                           moeda("220", "DOLAR AMERICANO")})
                               << "Erro - Código \"220\" repetido na linha 4 (já informado na linha 2)!" + fim;
        QTest::newRow("uf") << arquivo({CABECALHO, uf("AM", "AMAZONAS"), uf("AM", "AMAZONIA")})
                            << "Erro - Código \"AM\" repetido na linha 3 (já informado na linha 2)!" + fim;
        QTest::newRow("unidade") << arquivo({CABECALHO, unidade("10", "QUILO"), unidade("11", "METRO"),
                                             unidade("10", "QUILOGRAMA")})
                                 << "Erro - Código \"10\" repetido na linha 4 (já informado na linha 2)!" + fim;
        QTest::newRow("unidade so com o codigo")
            << arquivo({CABECALHO, unidade("K", "QUILO"), "05K"})
            << "Erro - Código \"K\" repetido na linha 3 (já informado na linha 2)!" + fim;
        QTest::newRow("unidade com branco antes")
            << arquivo({CABECALHO, unidade("K", "QUILO"), unidade(" K", "QUILO")})
            << "Erro - Código \"K\" repetido na linha 3 (já informado na linha 2)!" + fim;
        QTest::newRow("ncm") << arquivo({CABECALHO, ncm("22222222", "UMA", ""), ncm("22222222", "OUTRA", "")})
                             << "Erro - Código \"22222222\" repetido na linha 3 (já informado na linha 2)!" + fim;
        // The merged tables would take the second line's texts silently; the file is still refused.
        QTest::newRow("produto") << arquivo({CABECALHO, produto("P1", "NOVO"), produto("P2", "OUTRO"),
                                             produto("P1", "DE NOVO")})
                                 << "Erro - Código \"P1\" repetido na linha 4 (já informado na linha 2)!" + fim;
        // One product in two cases: the table could keep only one of the two names.
        QTest::newRow("produto em outra caixa")
            << arquivo({CABECALHO, produto("AB-1", "NOVO"), produto("ab-1 ", "OUTRO")})
            << "Erro - Código \"ab-1\" repetido na linha 3 (já informado na linha 2)!" + fim;
        // The same code in two kinds is two codes; the second currency section repeats the first.
        QTest::newRow("moeda em duas partes do arquivo")
            << arquivo({CABECALHO, moeda("220", "DOLAR"), uf("22", "VINTE E DOIS"), produto("220", "PRODUTO"),
                        moeda("220", "DOLAR")})
            << "Erro - Código \"220\" repetido na linha 5 (já informado na linha 2)!" + fim;
    }
    void codigoRepetidoRecusado()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, mensagem);
        const QList<QStringList> antes = semeiaTabelas();
        teste::EncerramentoCapturado encerramento;
        Registro reg;
        bool encerrou = false;
        try {
            importa(conteudo, &reg);
        } catch (const plat::ProgramaEncerrado&) {
            encerrou = true;
        }
        QVERIFY(!encerrou);
        confereMensagem(mensagem, plat::Icone::Critico, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(reg.escondido, 1);
        QVERIFY(reg.ponteiro >= 1);
        QVERIFY(!cn->emTransacao());
        confereTabelas(antes);
        // The next file is imported as usual.
        m_msg->limpa();
        importa(arquivo({CABECALHO, moeda("978", "EURO")}));
        confereMensagem(QStringLiteral("Tabela de moeda importada com sucesso."), plat::Icone::Nenhum, QString());
        QCOMPARE(linhas("MOEDA"), QStringList{"978|" + pad("EURO", 35)});
    }

    // A code stored with blanks around it (an older database) or in another case of A to Z (a
    // product typed so) is the file's code: the stored row takes the file's texts and keeps its
    // spelling, and no second row is added, in both merged tables. A new code is added trimmed.
    void mesmoCodigoGuardado_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("produto com branco depois")
            << "INSERT INTO PRODUTO VALUES ('P1 ','ANTIGO'), ('P2','FICA')" << produto("P1", "NOVO") << "PRODUTO"
            << QStringList{"P1 |" + pad("NOVO", 80), "P2|FICA"};
        QTest::newRow("produto com branco antes")
            << "INSERT INTO PRODUTO VALUES (' P1','ANTIGO'), ('P2','FICA')" << produto("P1", "NOVO") << "PRODUTO"
            << QStringList{" P1|" + pad("NOVO", 80), "P2|FICA"};
        QTest::newRow("produto guardado duas vezes")
            << "INSERT INTO PRODUTO VALUES ('P1 ','ANTIGO'), ('P1','OUTRO')" << produto("P1", "NOVO") << "PRODUTO"
            << QStringList{"P1|" + pad("NOVO", 80), "P1 |" + pad("NOVO", 80)};
        QTest::newRow("arquivo com branco antes")
            << "INSERT INTO PRODUTO VALUES ('P1','ANTIGO')" << produto(" P1", "NOVO") << "PRODUTO"
            << QStringList{"P1|" + pad("NOVO", 80)};
        QTest::newRow("produto preenchido ao campo")
            << "INSERT INTO PRODUTO VALUES ('P2             ','ANTIGO'), ('P3','FICA')" << produto("P2", "NOVO")
            << "PRODUTO" << QStringList{"P2             |" + pad("NOVO", 80), "P3|FICA"};
        QTest::newRow("arquivo com branco antes, código novo")
            << "INSERT INTO PRODUTO VALUES ('P2','FICA')" << produto(" P1", "NOVO") << "PRODUTO"
            << QStringList{"P1|" + pad("NOVO", 80), "P2|FICA"};
        QTest::newRow("produto em minúsculas no arquivo")
            << "INSERT INTO PRODUTO VALUES ('AB','ANTIGO'), ('P2','FICA')" << produto("ab", "NOVO") << "PRODUTO"
            << QStringList{"AB|" + pad("NOVO", 80), "P2|FICA"};
        QTest::newRow("produto em minúsculas na tabela")
            << "INSERT INTO PRODUTO VALUES ('x-1a','ANTIGO')" << produto("X-1A", "NOVO") << "PRODUTO"
            << QStringList{"x-1a|" + pad("NOVO", 80)};
        QTest::newRow("outra caixa e preenchido")
            << "INSERT INTO PRODUTO VALUES ('ab             ','ANTIGO')" << produto("aB", "NOVO") << "PRODUTO"
            << QStringList{"ab             |" + pad("NOVO", 80)};
        // Twins an earlier import left: every one shows the new name, whichever a page finds.
        QTest::newRow("produto guardado em duas caixas")
            << "INSERT INTO PRODUTO VALUES ('AB','UM'), ('ab','OUTRO'), ('AC','FICA')" << produto("Ab", "NOVO")
            << "PRODUTO" << QStringList{"AB|" + pad("NOVO", 80), "AC|FICA", "ab|" + pad("NOVO", 80)};
        // Only A to Z have a case here, as the pages compare codes.
        QTest::newRow("Ç não é ç")
            << QString::fromUtf8("INSERT INTO PRODUTO VALUES ('Ç1','ANTIGO')") << produto("\xe7" "1", "NOVO")
            << "PRODUTO" << QStringList{QString::fromUtf8("Ç1|ANTIGO"), QString::fromUtf8("ç1|") + pad("NOVO", 80)};
        QTest::newRow("ncm com branco depois")
            << "INSERT INTO NCM_ITEM VALUES ('8517123 ','ANTIGA','UN')" << ncm("8517123", "NOVA", "PAR") << "NCM_ITEM"
            << QStringList{"8517123 |" + pad("NOVA", 80) + "|" + pad("PAR", 50)};
        QTest::newRow("ncm com branco antes no arquivo")
            << "INSERT INTO NCM_ITEM VALUES ('85171231','ANTIGA','UN')" << ncm(" 8517123", "NOVA", "PAR")
            << "NCM_ITEM"
            << QStringList{"8517123|" + pad("NOVA", 80) + "|" + pad("PAR", 50), "85171231|ANTIGA|UN"};
    }
    void mesmoCodigoGuardado()
    {
        QFETCH(QString, guardado);
        QFETCH(QByteArray, linha);
        QFETCH(QString, tabela);
        QFETCH(QStringList, esperado);
        executa(guardado);
        importa(arquivo({CABECALHO, linha}));
        QCOMPARE(m_msg->quantidade(), 1);
        QVERIFY2(m_msg->ultima().texto.endsWith(QStringLiteral(" importada com sucesso.")),
                 qPrintable(m_msg->ultima().texto));
        QCOMPARE(linhas(tabela), esperado);
    }

    // A product code holding a tab or another control character (a file made by hand) is stored
    // as a record file writes it, each control a blank, and found by that code typed; one stored
    // so already takes the file's name, no twin beside it.
    void codigoComControle_data()
    {
        QTest::addColumn<QString>("guardado"); // a row the table holds before, or none
        QTest::addColumn<QByteArray>("codigo"); // the file's
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("esperado");
        const QString novo = "|" + pad("NOVO", 80);
        QTest::newRow("tabulação dentro") << QString() << QByteArray("P\t1") << "P 1" << QStringList{"P 1" + novo};
        QTest::newRow("tabulação em volta") << QString() << QByteArray("\tP1\t") << "P1" << QStringList{"P1" + novo};
        QTest::newRow("CR solto") << QString() << QByteArray("P\r1") << "P 1" << QStringList{"P 1" + novo};
        QTest::newRow("controle C0 e DEL") << QString() << QByteArray("P\x01\x7F" "1") << "P  1"
                                           << QStringList{"P  1" + novo};
        QTest::newRow("byte indefinido") << QString() << QByteArray("P\x8D" "1") << "P 1" << QStringList{"P 1" + novo};
        QTest::newRow("sobre o código digitado") << "P 1" << QByteArray("p\t1") << "P 1" << QStringList{"P 1" + novo};
    }
    void codigoComControle()
    {
        QFETCH(QString, guardado);
        QFETCH(QByteArray, codigo);
        QFETCH(QString, digitado);
        QFETCH(QStringList, esperado);
        if (!guardado.isEmpty())
            teste::Insere("PRODUTO", {{"CD_INT_PRODUTO", guardado}, {"NM_INT_PRODUTO", QStringLiteral("ANTIGO")}});
        importa(arquivo({CABECALHO, produto(codigo, "NOVO")}));
        QCOMPARE(m_msg->textos(), QStringList{QStringLiteral("Tabela de produto importada com sucesso.")});
        QCOMPARE(linhas("PRODUTO"), esperado);
        QCOMPARE(BuscaNomeProduto(digitado, true), pad("NOVO", 80));
    }

    // The import never joins a transaction another window left open.
    void transacaoAbertaRecusada()
    {
        QVERIFY(cn->BeginTrans());
        executa("INSERT INTO PRODUTO VALUES ('PENDENTE','X')");
        Registro reg;
        importa(arquivo({CABECALHO, moeda("220", "DOLAR")}), &reg);
        QCOMPARE(m_msg->quantidade(), 1);
        QCOMPARE(m_msg->ultima().icone, plat::Icone::Critico);
        QVERIFY(cn->emTransacao());
        QCOMPARE(reg.escondido, 1);
        cn->RollbackTrans();
        QVERIFY(linhas("MOEDA").isEmpty());
        QVERIFY(linhas("PRODUTO").isEmpty());
    }
};

QTEST_MAIN(TesteImportaTabela)
#include "tst_importatabela.moc"
