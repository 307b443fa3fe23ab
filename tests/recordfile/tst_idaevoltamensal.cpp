// Monthly declarations typed into their window (new declaration, the general data, each page's
// Incluir, the retificação and mandado values), saved by Salvar or by Fechar answered Sim, then
// written by Gravar Backup and Gravar para Transmissão, read back into a fresh database and
// written again: whatever the window saved is written by both operations and comes back to
// the same bytes. The backup's records of an insumo's destinations (a record 33 with the
// records 34 to 36 under it) are compared as groups in any order: the reader stores the
// destinations in fixed slots, so the restored declaration writes them in slot order.
//
// A declaration the window refuses to save is skipped and counted; the tally of saved and
// refused declarations by modality and document kind is printed, and a modality or kind never
// saved fails the test. The cases are a fixed table and random declarations from a fixed list
// of seeds (the names, seeds and counts are in the output); for a longer run by hand,
// VUT_IDA_VOLTA_SEMENTES=<n> takes n seeds (the fixed ones first, then 1, 2, ...) and
// VUT_IDA_VOLTA_CASOS=<n> the random declarations per seed (default 3):
//
//     VUT_IDA_VOLTA_SEMENTES=20 QT_QPA_PLATFORM=offscreen build-testes/tests/recordfile_testes \
//         recordfile_tst_idaevoltamensal
#include "DeclaracoesDigitadas.h"
#include "IdaEVoltaJanela.h"

#include <QTest>

using namespace vut;
using namespace teste::idavolta;

namespace {

const QStringList DESTINOS = {teste::AMAZONIA, teste::DEMAIS, teste::AMAZONIA_ALC, teste::DEMAIS_ALC};

using Caso = CasoMensal;

// The declarations of the table: each modality and kind alone, all together, the retificação
// states, and the insumo totals at and over what record 33 holds.
QList<Caso> Tabela()
{
    QList<Caso> r;
    auto caso = [&r](const char* nome) -> Caso& {
        r << Caso{};
        r.last().nome = QString::fromUtf8(nome);
        return r.last();
    };
    caso("PE com DI").documentoPE = 0;
    caso("PE com DSI").documentoPE = 1;
    caso("PE com NFA").documentoPE = 2;
    caso("PI com PPB, DCR-E").picom = 0;
    caso("PI com PPB, DCR").picom = 1;
    {
        Caso& c = caso("PI sem PPB com DI");
        c.semPPB = {{"7", "2"}};
        c.documentoSemPPB = 0;
    }
    {
        Caso& c = caso("PI sem PPB com DSI");
        c.semPPB = {{"7", "2"}};
        c.documentoSemPPB = 1;
    }
    {
        Caso& c = caso("PI sem PPB com NFA");
        c.semPPB = {{"7", "2"}};
        c.documentoSemPPB = 2;
        c.fechaComSim = true;
    }
    caso("100% nacional").nacional = true;
    {
        Caso& c = caso("todas as modalidades, mandado, Fechar + Sim");
        c.documentoPE = 0;
        c.picom = 0;
        c.semPPB = {{"3", "1,5"}, {"4", "0,5"}};
        c.documentoSemPPB = 2;
        c.nacional = true;
        c.mandado = true;
        c.destino = teste::DEMAIS_ALC;
        c.fechaComSim = true;
    }
    AcrescentaRetificacoes(r);
    const std::pair<const char*, QList<ProdutoSemPPB>> totais[] = {
        {"insumo de 500000000 x 2", {{"500000000", "2"}}},
        {"insumo da maior quantidade x 2", {{"999999999,99999", "2"}}},
        {"dois produtos de 600000000 com o mesmo insumo", {{"600000000", "1"}, {"600000000", "1"}}},
        {"o maior total que cabe", {{"499999999,99999", "2"}}},
    };
    for (const auto& [nome, produtos] : totais) {
        Caso& c = caso(nome);
        c.semPPB = produtos;
        c.documentoSemPPB = 0;
    }
    return r;
}

// A declaration of random choices: which pages hold an item and its document kind, the
// quantities (small, large, at the edge of the insumo total), the destination, the
// retificação's state, the mandado and the way it is saved.
Caso Sorteado(QRandomGenerator& g, int n)
{
    Caso c;
    c.nome = QStringLiteral("sorteada %1").arg(n);
    auto moeda = [&g](int faces) { return int(g.bounded(faces)); };
    if (moeda(2))
        c.documentoPE = moeda(4);
    const QStringList grandes = {"7", "1234,5", "999999999,99999"};
    c.quantidadePE = grandes.at(moeda(grandes.size()));
    if (moeda(2))
        c.picom = moeda(2);
    if (moeda(2)) {
        const QStringList quantidades = {"7", "3,5", "250000000", "500000000", "600000000", "999999999,99999"};
        const QStringList porProduto = {"1", "2", "0,5", "0,00001"};
        const int produtos = 1 + moeda(2);
        for (int i = 0; i < produtos; ++i)
            c.semPPB << ProdutoSemPPB{quantidades.at(moeda(quantidades.size())), porProduto.at(moeda(porProduto.size()))};
        c.documentoSemPPB = moeda(4);
    }
    c.nacional = moeda(2) || (c.documentoPE < 0 && c.picom < 0 && c.semPPB.isEmpty());
    c.mandado = moeda(4) == 0;
    c.retificacao = RetificacaoSorteada(g);
    c.destino = DESTINOS.at(moeda(DESTINOS.size()));
    c.fechaComSim = moeda(2);
    return c;
}

} // namespace

class TesteIdaEVoltaMensal : public QObject {
    Q_OBJECT
private slots:
    void digitadasSalvasGravadasERestauradas()
    {
        ExecutaCasos<DigitacaoMensal>(QStringLiteral("Mensal"), Tabela(), Sorteado);
    }
};

QTEST_MAIN(TesteIdaEVoltaMensal)
#include "tst_idaevoltamensal.moc"
