// Individual declarations typed into their window (new declaration, the general data with the
// outgoing invoice, each page's Incluir, the retificação and mandado values), saved by Salvar
// or by Fechar answered Sim, then written by Gravar Backup and Gravar para Transmissão, read
// back into a fresh database and written again: whatever the window saved is written by both
// operations and comes back to the same bytes (the backup's records 33 with the records 34 to
// 36 under them compared as groups in any order, as the reader stores an insumo's destinations
// in fixed slots).
//
// A declaration the window refuses to save is skipped and counted; the tally of saved and
// refused declarations by modality and document kind is printed, and a modality or kind never
// saved fails the test. The cases are a fixed table and random declarations from a fixed list
// of seeds (the names, seeds and counts are in the output); for a longer run by hand,
// VUT_IDA_VOLTA_SEMENTES=<n> takes n seeds (the fixed ones first, then 1, 2, ...) and
// VUT_IDA_VOLTA_CASOS=<n> the random declarations per seed (default 3):
//
//     VUT_IDA_VOLTA_SEMENTES=20 QT_QPA_PLATFORM=offscreen build-testes/tests/recordfile_testes \
//         recordfile_tst_idaevoltaindividual
#include "DeclaracoesDigitadas.h"
#include "IdaEVoltaJanela.h"

#include <QTest>

using namespace vut;
using namespace teste::idavolta;

namespace {

using Caso = CasoIndividual;

QList<Caso> Tabela()
{
    QList<Caso> r;
    auto caso = [&r](const QString& nome) -> Caso& {
        r << Caso{};
        r.last().nome = nome;
        return r.last();
    };
    caso(QStringLiteral("PE com DI")).documentoPE = 0;
    caso(QStringLiteral("PE com DSI")).documentoPE = 1;
    caso(QStringLiteral("PE com NFA")).documentoPE = 2;
    caso(QStringLiteral("PI com PPB, DCR-E")).picom = 0;
    caso(QStringLiteral("PI com PPB, DCR")).picom = 1;
    for (int tipo = 0; tipo < 3; ++tipo) {
        Caso& c = caso(QStringLiteral("PI sem PPB com ") + QStringList{DI, DSI, NFA}.at(tipo));
        c.insumosSemPPB = 1;
        c.documentoSemPPB = tipo;
        c.fechaComSim = tipo == 2;
    }
    caso(QStringLiteral("100% nacional")).nacional = true;
    {
        Caso& c = caso(QStringLiteral("todas as modalidades, mandado, AM pela ALC, Fechar + Sim"));
        c.documentoPE = 2;
        c.picom = 1;
        c.insumosSemPPB = 2;
        c.documentoSemPPB = 0;
        c.nacional = true;
        c.mandado = true;
        c.uf = QStringLiteral("AM");
        c.alc = true;
        c.fechaComSim = true;
    }
    AcrescentaRetificacoes(r);
    return r;
}

Caso Sorteado(QRandomGenerator& g, int n)
{
    Caso c;
    c.nome = QStringLiteral("sorteada %1").arg(n);
    auto moeda = [&g](int faces) { return int(g.bounded(faces)); };
    if (moeda(2))
        c.documentoPE = moeda(4);
    if (moeda(2))
        c.picom = moeda(2);
    if (moeda(2)) {
        c.insumosSemPPB = 1 + moeda(2);
        c.documentoSemPPB = moeda(4);
    }
    c.nacional = moeda(2) || (c.documentoPE < 0 && c.picom < 0 && c.insumosSemPPB == 0);
    c.mandado = moeda(4) == 0;
    c.retificacao = RetificacaoSorteada(g);
    c.uf = QStringList{"SP", "AC", "RJ", "AM"}.at(moeda(4));
    c.alc = moeda(2);
    c.fechaComSim = moeda(2);
    return c;
}

} // namespace

class TesteIdaEVoltaIndividual : public QObject {
    Q_OBJECT
private slots:
    void digitadasSalvasGravadasERestauradas()
    {
        ExecutaCasos<DigitacaoIndividual>(QStringLiteral("Individual"), Tabela(), Sorteado);
    }
};

QTEST_MAIN(TesteIdaEVoltaIndividual)
#include "tst_idaevoltaindividual.moc"
