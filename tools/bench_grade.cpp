// Benchmark of a grid's cost per change: a grid laid out as a page's item grid (a hidden key,
// a product code, a name, a destination, a quantity, a value and an NCM, each column of its
// kind), shown in a window on the offscreen platform, at 2,000 and at 20,000 rows. It times one
// load (the rows added in one step, row 1 made current), 300 rows added one by one, 300
// quantities changed and 300 rows removed, in rows chosen at random, each action followed by
// the event loop's pass a clerk's action returns to (the grid's layout and its paint). Prints
// each time, the best of five runs (the two sizes run in turn), and the ratio of the 20,000-row
// figures to the 2,000-row ones. Build it apart from the sanitized test build: -DVUT_BENCH=ON -DVUT_SANITIZE=OFF.
#include "platform/Grade.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

enum { SELETOR, CHAVE, CODIGO, NOME, LOCAL, QUANTIDADE, VALOR, NCM, COLUNAS };

const QStringList DESTINOS = {QStringLiteral("Amazônia Ocidental"), QStringLiteral("Demais localidades do País"),
                              QStringLiteral("Amazônia Ocidental - Área de Livre Comércio"),
                              QStringLiteral("Demais localidades do País - Área de Livre Comércio")};

// A number in the pages' display form, of 1 to `inteiros` integer digits and `decimais` decimals.
QString Numero(QRandomGenerator& sorteio, int inteiros, int decimais)
{
    QString digitos = QString::number(sorteio.bounded(1, 10));
    for (int i = 1, n = sorteio.bounded(1, inteiros + 1); i < n; ++i)
        digitos += QChar(u'0' + sorteio.bounded(10));
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    QString fracao;
    for (int i = 0; i < decimais; ++i)
        fracao += QChar(u'0' + sorteio.bounded(10));
    return digitos + QLatin1Char(',') + fracao;
}

QStringList Linha(QRandomGenerator& sorteio, int id)
{
    return {QString(),
            QString::number(id),
            QStringLiteral("PRD-%1").arg(sorteio.bounded(1000000), 6, 10, QLatin1Char('0')),
            QStringLiteral("Parafuso sextavado de aço inoxidável nº %1 com porca e arruela").arg(sorteio.bounded(100)),
            DESTINOS.at(sorteio.bounded(int(DESTINOS.size()))),
            Numero(sorteio, 9, 5),
            Numero(sorteio, 13, 2),
            QStringLiteral("%1.%2.%3")
                .arg(sorteio.bounded(100, 10000), 4, 10, QLatin1Char('0'))
                .arg(sorteio.bounded(100), 2, 10, QLatin1Char('0'))
                .arg(sorteio.bounded(100), 2, 10, QLatin1Char('0'))};
}

struct Tempos {
    qint64 carga = 0, inclusoes = 0, mudancas = 0, remocoes = 0; // microseconds
};

void Passa() { QCoreApplication::processEvents(); }

constexpr int RODADAS = 5;

Tempos Mede(int linhas)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* g = new plat::Grade;
    layout->addWidget(g);
    g->setCols(COLUNAS);
    const struct {
        int coluna, twips;
        const char* titulo;
        plat::TipoColuna tipo;
    } colunas[] = {{SELETOR, 300, "", plat::TipoColuna::Fixa},
                   {CHAVE, 0, "", plat::TipoColuna::Fixa},
                   {CODIGO, 1500, "Código", plat::TipoColuna::Codigo},
                   {NOME, 3000, "Descrição", plat::TipoColuna::Nome},
                   {LOCAL, 1500, "Local", plat::TipoColuna::Destino},
                   {QUANTIDADE, 1200, "Quantidade", plat::TipoColuna::Numero},
                   {VALOR, 1200, "Valor", plat::TipoColuna::Numero},
                   {NCM, 900, "NCM", plat::TipoColuna::Codigo}};
    for (const auto& c : colunas) {
        g->setColWidth(c.coluna, c.twips);
        g->setTextMatrix(0, c.coluna, QString::fromUtf8(c.titulo));
        g->defineTipoColuna(c.coluna, c.tipo);
    }
    g->defineDestinos(LOCAL, DESTINOS);
    janela.resize(1000, 600);
    janela.show();
    Passa();

    QRandomGenerator sorteio(97);
    QList<QStringList> carga;
    carga.reserve(linhas);
    for (int i = 1; i <= linhas; ++i)
        carga << Linha(sorteio, i);
    QList<QStringList> novas;
    for (int i = 1; i <= 300; ++i)
        novas << Linha(sorteio, linhas + i);

    Tempos t;
    QElapsedTimer relogio;
    relogio.start();
    g->setRows(1);
    g->addItems(carga);
    g->setRow(1);
    Passa();
    t.carga = relogio.nsecsElapsed() / 1000;

    relogio.restart();
    for (const QStringList& linha : std::as_const(novas)) {
        g->addItem(linha);
        Passa();
    }
    t.inclusoes = relogio.nsecsElapsed() / 1000;

    relogio.restart();
    for (int i = 0; i < 300; ++i) {
        g->setTextMatrix(sorteio.bounded(1, g->rows()), QUANTIDADE, Numero(sorteio, 9, 5));
        Passa();
    }
    t.mudancas = relogio.nsecsElapsed() / 1000;

    relogio.restart();
    for (int i = 0; i < 300; ++i) {
        g->removeItem(sorteio.bounded(1, g->rows()));
        Passa();
    }
    t.remocoes = relogio.nsecsElapsed() / 1000;
    return t;
}

void GuardaMelhor(Tempos& melhor, const Tempos& t)
{
    melhor.carga = std::min(melhor.carga, t.carga);
    melhor.inclusoes = std::min(melhor.inclusoes, t.inclusoes);
    melhor.mudancas = std::min(melhor.mudancas, t.mudancas);
    melhor.remocoes = std::min(melhor.remocoes, t.remocoes);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The two sizes in turn, so that both meet the same moments of a shared machine.
    Tempos pequena = Mede(2000);
    Tempos grande = Mede(20000);
    for (int i = 1; i < RODADAS; ++i) {
        GuardaMelhor(pequena, Mede(2000));
        GuardaMelhor(grande, Mede(20000));
    }
    const auto ms = [](qint64 us) { return us / 1000.0; };
    std::printf("%-22s %12s %12s %8s\n", "grid (best of 5)", "2,000 rows", "20,000 rows", "ratio");
    const struct {
        const char* nome;
        qint64 Tempos::*campo;
    } linhas[] = {{"load", &Tempos::carga},
                  {"300 adds", &Tempos::inclusoes},
                  {"300 cell changes", &Tempos::mudancas},
                  {"300 removals", &Tempos::remocoes}};
    for (const auto& l : linhas)
        std::printf("%-22s %9.1f ms %9.1f ms %8.2f\n", l.nome, ms(pequena.*l.campo), ms(grande.*l.campo),
                    double(grande.*l.campo) / double(std::max<qint64>(1, pequena.*l.campo)));
    return 0;
}
