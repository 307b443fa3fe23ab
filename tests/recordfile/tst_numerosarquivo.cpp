// The numbers of a record file. The reader takes a decimal field only as digits (blanks on the
// left as zeros) and refuses the file on any other field, storing nothing; the writer writes a
// stored decimal as the number it is, at its field's decimals, or refuses the declaration and
// leaves no file.
#include "ApoioTeste.h"
#include "DeclaracaoDourada.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "recordfile/GravaArquivoVUT.h"
#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace vut;
namespace Modo = vut::ModoManipulaArquivo;

namespace {

const QString SEM_LINHA = QStringLiteral("<sem linha>");

QByteArray dourado(const QString& nome)
{
    QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/recordfile/dados/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("golden file %s missing", qPrintable(nome));
    return f.readAll();
}

// Where the 1-based line `linha` of a file begins.
qsizetype inicioDaLinha(const QByteArray& arquivo, int linha)
{
    qsizetype inicio = 0;
    for (int l = 1; l < linha; ++l)
        inicio = arquivo.indexOf("\r\n", inicio) + 2;
    return inicio;
}

// The file with the field at `coluna` of line `linha` replaced by `campo`, same width.
QByteArray comCampo(QByteArray arquivo, int linha, int coluna, const QByteArray& campo)
{
    arquivo.replace(inicioDaLinha(arquivo, linha) + coluna - 1, campo.size(), campo);
    return arquivo;
}

QByteArray campoDe(const QByteArray& arquivo, int linha, int coluna, int largura)
{
    return arquivo.mid(inicioDaLinha(arquivo, linha) + coluna - 1, largura);
}

// The file with line `linha` cut to `tamanho` characters.
QByteArray comLinhaCortada(QByteArray arquivo, int linha, int tamanho)
{
    const qsizetype inicio = inicioDaLinha(arquivo, linha);
    const qsizetype fim = arquivo.indexOf("\r\n", inicio);
    arquivo.remove(inicio + tamanho, fim - inicio - tamanho);
    return arquivo;
}

// Rows laid down in one transaction: one write to the disk instead of one per row.
template <typename Passos>
void numaTransacao(Passos passos)
{
    cn->BeginTrans();
    passos();
    cn->CommitTrans();
}

void ncms()
{
    numaTransacao([] {
        for (int i = 0; i < teste::dourada::QTD_NCMS_DOURADA; ++i)
            teste::Insere("NCM_ITEM", {{"CD_NCM_PRODUTO", teste::dourada::NCMS_DOURADA[i]}});
    });
}

// Every row of every table of the database.
QStringList estadoDoBanco()
{
    QStringList r;
    for (const QString& t : teste::Consulta(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        r << t << teste::Consulta(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
    return r;
}

QString umValor(const QString& sql)
{
    const QStringList linhas = teste::Consulta(sql);
    return linhas.isEmpty() ? SEM_LINHA : linhas.first();
}

// A decimal field of a golden file that a row of the reader's table replaces.
struct CampoLido {
    const char* nome;
    const char* arquivo;
    int linha;
    int coluna;
    int largura;
    int casas;
    const char* consulta; // the value stored from it
    const char* deZeros;  // what a field of zeros stores
    const char* deBrancos;
    // The number of the rectified declaration that makes the record 03 read its slots.
    const char* numeroRetificado = nullptr;
};

const CampoLido CAMPOS_LIDOS[] = {
    {"11 individual, quantidade", "individual-0034511", 7, 611, 14, 5, "SELECT QT_INT_UNID_NFS FROM ITEM_NFS_PE", "", ""},
    {"13 individual, quantidade", "individual-0034511", 9, 35, 14, 5, "SELECT QT_PROD_UNID_NFS FROM ITEM_DI_PE_IND", "",
     ""},
    // A total of zeros stores no total; one of blanks an empty one.
    {"33 individual, total do insumo", "individual-0034511", 15, 21, 14, 5,
     "SELECT QT_TOT_INS FROM INSUMO_VUT_IND WHERE CD_INT_INSUMO = 'PARAF-01'", "<sem linha>", ""},
    {"21 mensal, quantidade no destino", "mensal-0001209", 17, 125, 14, 5,
     "SELECT d.QT_PROD_LOC_DEST FROM DESTINO_ITEM_VUT_MEN d JOIN ITEM_VUT_MEN i ON i.ID_ITEM_VUT = d.ID_ITEM_VUT "
     "WHERE i.CD_INT_PRODUTO = 'MOTO-150' AND d.CD_LOCAL_DESTINO = '2'",
     "", ""},
    {"41 mensal, quantidade", "mensal-0001209", 39, 157, 14, 5,
     "SELECT QT_PROD_UNID_PROD FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'PROD-A'", "", ""},
    // Slot 2 (PE, multa de mora II), flagged "S": fifteen zeros store "0,00".
    {"02, slot marcado", "mensal-0001209", 3, 21, 15, 2,
     "SELECT VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO WHERE CD_MOD_MANDADO = '1' AND CD_TIPO_DIVER_MANDADO = '5'",
     "0,00", ""},
    // Slot 1 (PE, II) of a rectifying record 03: a slot of zeros stores nothing.
    {"03 retificadora, slot", "individual-0034511", 4, 30, 15, 2,
     "SELECT VL_TOTAL_DIVER_RETIF FROM VALORES_DIVER_RETIF WHERE CD_MOD_RETIF = '1' AND CD_TIPO_DIVER_RETIF = '2'",
     "<sem linha>", "", "0000000042"},
};

// The field a row puts in: the replaced field for each width, and, read, its value at 5 and at
// 2 decimals (no value: refused).
struct Variante {
    const char* nome;
    QByteArray (*campo)(int largura);
    const char* lido5;
    const char* lido2;
};

QByteArray zeros(const char* direita, int largura)
{
    return QByteArray(direita).rightJustified(largura, '0');
}

const Variante VARIANTES[] = {
    {"virgula", [](int w) { return zeros("1,5555", w); }, nullptr, nullptr},
    {"ponto", [](int w) { return zeros("1.5555", w); }, nullptr, nullptr},
    {"sinal na frente", [](int w) { return "-" + zeros("100000", w - 1); }, nullptr, nullptr},
    {"mais na frente", [](int w) { return "+" + zeros("100000", w - 1); }, nullptr, nullptr},
    {"sinal dentro", [](int w) { return zeros("-100000", w); }, nullptr, nullptr},
    {"letra", [](int w) { return zeros("1A00000", w); }, nullptr, nullptr},
    {"branco dentro", [](int w) { return zeros("1 200000", w); }, nullptr, nullptr},
    {"branco no fim", [](int w) { return zeros("12000 ", w); }, nullptr, nullptr},
    {"brancos a esquerda", [](int w) { return QByteArray("122222").rightJustified(w, ' '); }, "1,22222", "1222,22"},
    {"so brancos", [](int w) { return QByteArray(w, ' '); }, "", ""},
    {"so zeros", [](int w) { return QByteArray(w, '0'); }, "", ""},
};

QByteArray digitosEscritos(const QByteArray& campo)
{
    QByteArray r = campo;
    r.replace(' ', '0');
    return r;
}

// A stored decimal of the golden individual declaration that a row of the writer's table sets.
struct CampoGravado {
    const char* nome;
    const char* define; // binds the text
    int linha;
    int coluna;
    int largura;
    const char* leitura; // the value read back
    // The box the value is declared under, ticked first (none: the value needs none).
    const char* caixa = nullptr;
};

const CampoGravado CAMPOS_GRAVADOS[] = {
    {"quantidade", "UPDATE ITEM_NFS_PE SET QT_INT_UNID_NFS = ?", 7, 611, 14, "SELECT QT_INT_UNID_NFS FROM ITEM_NFS_PE"},
    {"valor unitario", "UPDATE ITEM_NFS_PE SET VL_INT_UNID_NFS = ?", 7, 639, 20, "SELECT VL_INT_UNID_NFS FROM ITEM_NFS_PE"},
    {"IPI destacado", "UPDATE ITEM_NFS_PE SET VL_IPI_DESTACADO = ?", 7, 659, 15,
     "SELECT VL_IPI_DESTACADO FROM ITEM_NFS_PE"},
    {"aliquota do II",
     "INSERT INTO JUST_DIF_ALIQ_PROD_VUT_IND (ID_ITEM, JUST_II_DIF_TEC, ALIQ_II_DIF_TEC) "
     "SELECT ID_ITEM, 'Ex-tarifário', ? FROM ITEM_NFS WHERE CD_INT_PROD = 'IMP-7'",
     7, 328, 5, "SELECT ALIQ_II_DIF_TEC FROM JUST_DIF_ALIQ_PROD_VUT_IND"},
    {"slot do registro 02",
     "INSERT INTO VALORES_DIVER_MANDADO (ID_VUT_MICRO, CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO, VL_TOTAL_DIVER_MANDADO) "
     "VALUES ('00345/11', '1', '3', ?)",
     3, 5, 15, "SELECT VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO",
     "UPDATE VUT SET IND_MANDADO_JUDIC = 'S' WHERE ID_VUT_MICRO = '00345/11'"},
};

} // namespace

class TesteNumerosArquivo : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::Mensagens> m_msg;
    std::unique_ptr<teste::RelogioFixo> m_relogio;
    std::unique_ptr<frmVUTKOR> m_principal;
    // Golden files read and written again, by the file's text: what the writer makes of what
    // the reader stored (the one value the monthly reader leaves unread comes back as zeros).
    QMap<QByteArray, QByteArray> m_reescritos;

    // The file read into the database open; the messages it gave.
    void restaura(const QString& pasta, const QByteArray& arquivo, const QString& operacao)
    {
        vImportaTabela = QStringLiteral("NAO");
        QFile f(QDir(pasta).filePath(QStringLiteral("arquivo.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(arquivo);
        f.close();
        m_msg->limpa();
        m_principal->definePainel(1, operacao);
        RestauraArquivoVUT(pasta, QStringLiteral("arquivo.txt"));
    }

    // The declaration `id` written as `operacao` into a new folder: the file, empty when none.
    QByteArray grava(const QString& id, const QString& operacao, QStringList* arquivos = nullptr)
    {
        QTemporaryDir saida;
        m_principal->definePainel(1, operacao);
        vDiretorioGravacao = saida.path() + QLatin1Char('/');
        m_msg->limpa();
        GravaArquivoVUT(id);
        if (arquivos)
            *arquivos = QDir(saida.path()).entryList(QDir::Files);
        return teste::ConteudoArquivo(QDir(saida.path()).filePath(QString(id).remove(QLatin1Char('/'))));
    }

    QString ultimaDeclaracao() const
    {
        return umValor(QStringLiteral("SELECT ID_VUT_MICRO FROM VUT ORDER BY rowid DESC"));
    }

    QByteArray reescrito(const QByteArray& arquivo)
    {
        auto achado = m_reescritos.find(arquivo);
        if (achado != m_reescritos.end())
            return *achado;
        teste::BancoTeste banco;
        ncms();
        restaura(banco.pasta(), arquivo, Modo::RestaurarBackup);
        const QByteArray r = grava(ultimaDeclaracao(), Modo::GravarTransmissao);
        if (r.isEmpty())
            qFatal("golden file not read and written: %s", qPrintable(m_msg->textos().join(u'\n')));
        return *m_reescritos.insert(arquivo, r);
    }

private slots:
    void init()
    {
        m_msg = std::make_unique<teste::Mensagens>();
        m_relogio = std::make_unique<teste::RelogioFixo>(QDateTime(QDate(2011, 3, 10), QTime(9, 0)));
        m_principal = std::make_unique<frmVUTKOR>();
    }
    void cleanup()
    {
        m_principal.reset();
        m_relogio.reset();
        m_msg.reset();
        vDiretorioGravacao.clear();
    }

    // A golden backup with one decimal field replaced, restored into an empty database (or
    // imported): a field of digits, blanks on the left read as zeros, stores the value its digits
    // give, and the file written again carries those digits zero-filled; any other field stops the
    // run with the reader's message naming the field's first column, and stores nothing.
    void campoDecimalLido_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QByteArray>("arquivo"); // as read
        QTest::addColumn<QByteArray>("preparado"); // the same with the field as the writer writes it
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QByteArray>("escrito");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("armazenado"); // null: refused
        QTest::addColumn<QString>("mensagem");
        for (const CampoLido& c : CAMPOS_LIDOS) {
            QByteArray preparado = dourado(QString::fromLatin1(c.arquivo));
            if (c.numeroRetificado)
                preparado = comCampo(preparado, c.linha, 3, c.numeroRetificado);
            const QByteArray tipo = campoDe(preparado, c.linha, 1, 2);
            const QString mensagem =
                (tipo == "02" || tipo == "03")
                    ? QStringLiteral("Erro no registro %1 - Campo numérico inválido na coluna %2!")
                          .arg(QString::fromLatin1(tipo))
                          .arg(c.coluna)
                    : QStringLiteral("Erro no %1º registro (registro %2) - Campo numérico inválido na coluna %3!")
                          .arg(c.linha)
                          .arg(QString::fromLatin1(tipo))
                          .arg(c.coluna);
            for (const Variante& v : VARIANTES) {
                const QByteArray campo = v.campo(c.largura);
                QString armazenado;
                if (v.lido5) {
                    armazenado = QString::fromUtf8(c.casas == 5 ? v.lido5 : v.lido2);
                    if (campo == QByteArray(c.largura, '0'))
                        armazenado = QString::fromUtf8(c.deZeros);
                    else if (campo == QByteArray(c.largura, ' '))
                        armazenado = QString::fromUtf8(c.deBrancos);
                }
                QTest::addRow("%s: %s", c.nome, v.nome)
                    << QString(Modo::RestaurarBackup) << comCampo(preparado, c.linha, c.coluna, campo) << preparado
                    << c.linha << c.coluna << digitosEscritos(campo) << QString::fromLatin1(c.consulta) << armazenado
                    << mensagem;
            }
        }
        // Slots the reader does not read are not checked: slot 3 of record 02 flagged "N", and a
        // slot of a record 03 whose rectified number is ten zeros. Written again: zeros.
        const QByteArray letras(15, 'X');
        const QByteArray quinzeZeros(15, '0');
        const QByteArray mensal = dourado(QStringLiteral("mensal-0001209"));
        const QByteArray individual = dourado(QStringLiteral("individual-0034511"));
        QTest::newRow("02, slot sem marca com letras")
            << QString(Modo::RestaurarBackup) << comCampo(mensal, 3, 37, letras) << mensal << 3 << 37 << quinzeZeros
            << "SELECT VL_TOTAL_DIVER_MANDADO FROM VALORES_DIVER_MANDADO WHERE CD_TIPO_DIVER_MANDADO = '4'" << SEM_LINHA
            << QString();
        QTest::newRow("03 sem numero retificado, slot com letras")
            << QString(Modo::RestaurarBackup) << comCampo(individual, 4, 30, letras) << individual << 4 << 30
            << quinzeZeros << "SELECT COUNT(*) FROM VALORES_DIVER_RETIF" << "0" << QString();
        // A record 11 cut inside the IPI destacado (30,00: "000000000003000"): the blanks that
        // lengthen it stand after the digits.
        QTest::newRow("11 cortado dentro de um campo numerico")
            << QString(Modo::RestaurarBackup) << comLinhaCortada(individual, 7, 670) << individual << 7 << 659
            << QByteArray() << QString() << QString()
            << "Erro no 7º registro (registro 11) - Campo numérico inválido na coluna 659!";
        // The import of a declaration file reads its numbers the same way.
        QTest::newRow("importado: 11 com letra")
            << QString(Modo::ImportarVUT) << comCampo(individual, 7, 611, "00000001A00000") << individual << 7 << 611
            << QByteArray() << QString() << QString()
            << "Erro no 7º registro (registro 11) - Campo numérico inválido na coluna 611!";
        QTest::newRow("importado: 41 com brancos a esquerda")
            << QString(Modo::ImportarVUT) << comCampo(mensal, 39, 157, "      12345678") << mensal << 39 << 157
            << QByteArray("00000012345678") << "SELECT QT_PROD_UNID_PROD FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'PROD-A'"
            << "123,45678" << QString();
    }
    void campoDecimalLido()
    {
        QFETCH(QString, operacao);
        QFETCH(QByteArray, arquivo);
        QFETCH(QByteArray, preparado);
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(QByteArray, escrito);
        QFETCH(QString, consulta);
        QFETCH(QString, armazenado);
        QFETCH(QString, mensagem);
        const QByteArray base = reescrito(preparado);

        teste::BancoTeste banco;
        ncms();
        const QStringList antes = estadoDoBanco();
        restaura(banco.pasta(), arquivo, operacao);
        // The golden files are written for transmission: a restore asks first, and is answered Yes.
        const plat::PedidoMensagem visto = m_msg->ultima();
        if (armazenado.isNull()) {
            QCOMPARE(visto.texto, mensagem);
            QCOMPARE(m_msg->textos().count(mensagem), 1);
            QCOMPARE(visto.icone, plat::Icone::Critico);
            QCOMPARE(visto.titulo, TITULO_SISTEMA);
            QCOMPARE(estadoDoBanco(), antes);
            return;
        }
        QVERIFY2(visto.texto.startsWith(operacao == Modo::RestaurarBackup ? QStringLiteral("Backup restaurado com o nome ")
                                                                         : QStringLiteral("Relatório da importação:")),
                 qPrintable(visto.texto));
        QCOMPARE(umValor(consulta), armazenado);
        QCOMPARE(grava(ultimaDeclaracao(), Modo::GravarTransmissao), comCampo(base, linha, coluna, escrito));
    }

    // Stored decimal texts of a declaration written for transmission (then as a backup, read
    // back): a number with no more significant decimals than its field, and no more integer
    // digits, goes out at the field's decimals and reads back as the same value; any other text
    // stops the write with the record, the column and the reason, and leaves no file.
    void decimalGravado_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("esperado"); // empty: refused
        QTest::addColumn<int>("casas");
        const struct {
            const char* texto;
            const char* quantidade; // 14 digits, 5 decimals
            const char* valorUnitario; // 20, 7
            const char* valor; // 15, 2: the IPI destacado and the slot
            const char* aliquota; // 5, 2
        } casos[] = {
            {"12,5", "00000001250000", "00000000000125000000", "000000000001250", "01250"},
            {"12,500000", "00000001250000", "00000000000125000000", "000000000001250", "01250"},
            {"30", "00000003000000", "00000000000300000000", "000000000003000", "03000"},
            {"5", "00000000500000", "00000000000050000000", "000000000000500", "00500"},
            {"1.234,50000", "", "", "", ""},
            {"abc", "", "", "", ""},
            {"12,123456", "", "00000000000121234560", "", ""},
        };
        for (const auto& c : casos) {
            const char* porCampo[] = {c.quantidade, c.valorUnitario, c.valor, c.aliquota, c.valor};
            const int casasPorCampo[] = {5, 7, 2, 2, 2};
            for (int i = 0; i < int(std::size(CAMPOS_GRAVADOS)); ++i)
                QTest::addRow("%s: %s", CAMPOS_GRAVADOS[i].nome, c.texto)
                    << i << QString::fromUtf8(c.texto) << QByteArray(porCampo[i]) << casasPorCampo[i];
        }
    }
    void decimalGravado()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QByteArray, esperado);
        QFETCH(int, casas);
        const CampoGravado& c = CAMPOS_GRAVADOS[campo];
        const QString id = QStringLiteral("00345/11");
        QByteArray backup;
        {
            teste::BancoTeste banco;
            ncms();
            numaTransacao([&] {
                teste::dourada::declaracaoIndividual();
                if (c.caixa)
                    ExecutaSQL(cn, Sql(QString::fromUtf8(c.caixa)));
                ExecutaSQL(cn, Sql(QString::fromUtf8(c.define), {texto}));
            });
            QStringList arquivos;
            const QByteArray arquivo = grava(id, Modo::GravarTransmissao, &arquivos);
            if (esperado.isEmpty()) {
                QCOMPARE(m_msg->textos(),
                         QStringList{MensagemFalhaArquivo(
                             QStringLiteral("Registro %1, coluna %2: o valor \"%3\" não é um número com as %4 casas do campo.")
                                 .arg(QString::fromLatin1(campoDe(dourado(QStringLiteral("individual-0034511")), c.linha, 1, 2)))
                                 .arg(c.coluna)
                                 .arg(texto)
                                 .arg(casas))});
                QCOMPARE(m_msg->ultima().icone, plat::Icone::Critico);
                QCOMPARE(arquivos, QStringList());
                return;
            }
            QCOMPARE(m_msg->textos(), QStringList{QStringLiteral("Arquivo gerado.")});
            QCOMPARE(campoDe(arquivo, c.linha, c.coluna, c.largura), esperado);
            backup = grava(id, Modo::GravarBackup);
            QVERIFY(!backup.isEmpty());
        }
        teste::BancoTeste banco;
        ncms();
        restaura(banco.pasta(), backup, Modo::RestaurarBackup);
        QVERIFY2(m_msg->ultima().texto.startsWith(QStringLiteral("Backup restaurado com o nome ")),
                 qPrintable(m_msg->textos().join(u'\n')));
        const QString lido = umValor(QString::fromUtf8(c.leitura));
        QVERIFY2(Decimal::le(lido) == Decimal::le(texto), qPrintable(lido));
    }

    // The total of an insumo at a destination (record 33, column 552) sums every product's
    // quantity there: a quantity that is no number stops the write, though its own record comes
    // later, instead of counting as zero.
    void totalDoInsumoNaoContaTextoComoZero_data()
    {
        QTest::addColumn<QString>("define");
        QTest::addColumn<QString>("texto");
        QTest::newRow("quantidade no destino")
            << "UPDATE DESTINO_ITEM_VUT_MEN SET QT_PROD_LOC_DEST = ? WHERE CD_LOCAL_DESTINO = '2' AND ID_ITEM_VUT = "
               "(SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'GARFO-02')"
            << "2A0,50000";
        QTest::newRow("quantidade por produto")
            << "UPDATE INSUMO_ITEM_VUT_MEN SET QT_INSUMO_POR_PROD = ? WHERE ID_ITEM_VUT = "
               "(SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE CD_INT_PRODUTO = 'GARFO-02')"
            << "1.250,00000";
    }
    void totalDoInsumoNaoContaTextoComoZero()
    {
        QFETCH(QString, define);
        QFETCH(QString, texto);
        teste::BancoTeste banco;
        ncms();
        numaTransacao([&] {
            teste::dourada::declaracaoMensal();
            ExecutaSQL(cn, Sql(define, {texto}));
        });
        QStringList arquivos;
        QVERIFY(grava(QStringLiteral("00012/09"), Modo::GravarTransmissao, &arquivos).isEmpty());
        QCOMPARE(m_msg->textos(),
                 QStringList{MensagemFalhaArquivo(
                     QStringLiteral("Registro 33, coluna 552: o total do insumo soma o valor \"%1\", que não é um número.")
                         .arg(texto))});
        QCOMPARE(arquivos, QStringList());
    }
};

QTEST_MAIN(TesteNumerosArquivo)
#include "tst_numerosarquivo.moc"
