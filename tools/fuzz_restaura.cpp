// Fuzz target of the record file reader: each input is restored into a fresh small database,
// then imported into the same database, so the second run takes the replace path. Any call of
// the database error routine, an escaping exception, a sanitizer report or a hang is a finding.
// Built only with -DVUT_FUZZ=ON by clang (see tools/fuzz.sh).
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/BancoEntregue.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/Encerramento.h"
#include "platform/MessageBox.h"
#include "recordfile/RestauraArquivoVUT.h"
#include "reference/ImportaTabela.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The NCM codes the seeds name, the writer's golden files among them, so that their items and
// insumos are read past their NCM test.
const char* const NCMS[] = {"12345678", "87654321", "84713012", "85171231", "39269090", "09012100", "19059010",
                            "91021100", "85287200", "84733049", "73181500", "85423190", "00000000", "17019900",
                            "87141000", "87149100", "85000000", "84529099", "87112010", "72085100", "32089010"};

struct Ambiente {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<vut::frmVUTKOR> principal;
    std::unique_ptr<QTemporaryDir> pasta;
    QByteArray modelo; // the fresh database's bytes, written anew for every input
};

Ambiente* ambiente = nullptr;

// A memory-backed folder where there is one: every input writes a whole database.
QString pastaTemporaria()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

QByteArray criaModelo(const QString& pasta)
{
    const QString caminho = QDir(pasta).filePath(QStringLiteral("modelo.mdb"));
    QString erro;
    if (!vut::CriaBancoEntregue(caminho, &erro)) {
        std::fprintf(stderr, "fuzz_restaura: %s\n", qPrintable(erro));
        std::abort();
    }
    vut::AbreConexao(caminho, vut::cn);
    for (const char* ncm : NCMS)
        vut::ExecutaSQL(vut::cn, vut::Sql(QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO) VALUES (?)"),
                                          {QString::fromLatin1(ncm)}));
    vut::FechaConexao(vut::cn);
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    QByteArray bytes = f.readAll();
    f.close();
    QFile::remove(caminho);
    return bytes;
}

bool grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ambiente = new Ambiente;
    ambiente->app = std::make_unique<QApplication>(*argc, *argv);
    ambiente->pasta = std::make_unique<QTemporaryDir>(pastaTemporaria() + QStringLiteral("/vut-fuzz-XXXXXX"));
    if (!ambiente->pasta->isValid())
        std::abort();
    // Every question answered Yes, every notice acknowledged.
    plat::DefineRespondedor([](const plat::PedidoMensagem& p) {
        return p.botoes == plat::Botoes::SimNao || p.botoes == plat::Botoes::SimNaoCancela ? plat::Resposta::Sim
                                                                                           : plat::Resposta::OK;
    });
    // The error routine ending the program is a finding: crash where it happens.
    plat::DefineEncerrador([](int) { std::abort(); });
    ambiente->modelo = criaModelo(ambiente->pasta->path());
    ambiente->principal = std::make_unique<vut::frmVUTKOR>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString pasta = ambiente->pasta->path();
    const QString banco = QDir(pasta).filePath(vut::ARQUIVO_BANCO);
    const QString nome = QStringLiteral("entrada.txt");
    if (!grava(banco, ambiente->modelo)
        || !grava(QDir(pasta).filePath(nome), QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho))))
        std::abort();
    vut::vCaminhoSistema = pasta;
    vut::AbreConexao(banco, vut::cn);
    vut::vImportaTabela = QStringLiteral("NAO");

    ambiente->principal->definePainel(1, vut::ModoManipulaArquivo::RestaurarBackup);
    vut::RestauraArquivoVUT(pasta, nome);
    ambiente->principal->definePainel(1, vut::ModoManipulaArquivo::ImportarVUT);
    vut::RestauraArquivoVUT(pasta, nome);

    vut::ReiniciaEstado();
    return 0;
}
