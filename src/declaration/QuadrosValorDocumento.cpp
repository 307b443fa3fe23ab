#include "declaration/QuadrosValorDocumento.h"

#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

NomesEntradaDocumento NomesEntradaDocumento::PIsemPPB()
{
    NomesEntradaDocumento n;
    n.pagina = QStringLiteral("tabPIsemPPB");
    n.sufixoMatriz = QStringLiteral("_PIsemPPB");
    n.primeiroQuadro = QStringLiteral("Insumo");
    return n;
}

QHBoxLayout* MontaFormasNumero(const QString& tipo, QGroupBox*& eletronica, plat::BotaoOpcao*& sim,
                               plat::BotaoOpcao*& nao, QGroupBox*& posterior, QGroupBox*& anterior,
                               plat::CampoMascarado* numero, const std::array<plat::CampoTexto*, 3>& partes,
                               const NomesEntradaDocumento& nomes)
{
    const QString sufixo = QLatin1Char('_') + nomes.pagina + QLatin1Char('_') + tipo;
    eletronica = nomeado(new QGroupBox(QStringLiteral("Eletrônica")),
                         nomes.eletronica.isEmpty() ? QStringLiteral("fraEletronica") + sufixo : nomes.eletronica);
    sim = nomeado(new plat::BotaoOpcao(QStringLiteral("Sim")), QStringLiteral("optPosterior1997") + sufixo);
    nao = nomeado(new plat::BotaoOpcao(QStringLiteral("Não")), QStringLiteral("optAnterior1997") + sufixo);
    auto* opcoes = new QHBoxLayout(eletronica);
    opcoes->addWidget(sim);
    opcoes->addWidget(nao);
    sim->setValue(true);

    larguraEmCaracteres(numero, 12);
    const int comprimentos[] = {2, 7, 6};
    for (size_t i = 0; i < 3; ++i)
        larguraEmCaracteres(partes[i], comprimentos[i]);

    // The two number forms lie at one place; only the chosen one is shown.
    posterior = nomeado(new QGroupBox, QStringLiteral("fraPosterior1997") + sufixo);
    auto* atual = new QHBoxLayout(posterior);
    atual->addWidget(rotulo(QStringLiteral("Número"), numero));
    atual->addWidget(numero);
    atual->addStretch();
    anterior = nomeado(new QGroupBox, QStringLiteral("fraAnterior1997") + sufixo);
    auto* antiga = new QHBoxLayout(anterior);
    const char* const legendas[] = {"Ano", "Órgão", "Seqüencial"};
    for (size_t i = 0; i < 3; ++i) {
        antiga->addWidget(rotulo(QString::fromUtf8(legendas[i]), partes[i]));
        antiga->addWidget(partes[i]);
    }
    antiga->addStretch();
    anterior->setVisible(false);
    for (QGroupBox* f : {posterior, anterior}) {
        f->setFlat(true);
        f->layout()->setContentsMargins(0, 0, 0, 0);
    }
    auto* lugar = new QVBoxLayout;
    lugar->setContentsMargins(0, 0, 0, 0);
    lugar->addWidget(posterior);
    lugar->addWidget(anterior);

    auto* linha = new QHBoxLayout;
    linha->addWidget(eletronica);
    linha->addLayout(lugar);
    return linha;
}

QHBoxLayout* MontaParesValor(const QString& tipo, const std::array<QGroupBox**, 3>& frames, plat::CampoTexto** moedas,
                             plat::CampoMascarado** valores, plat::BotaoComando** botoes, int primeiroBotao,
                             const NomesEntradaDocumento& nomes)
{
    const QString titulos[] = {nomes.primeiroQuadro, QStringLiteral("Frete Internacional"),
                               QStringLiteral("Seguro Internacional")};
    auto* pares = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        QGroupBox*& frame = *frames[size_t(i)];
        const QString nome = i == 0 && !nomes.nomePrimeiroQuadro.isEmpty() ? nomes.nomePrimeiroQuadro
                                                                           : QString(titulos[i]).remove(QLatin1Char(' '));
        frame = nomeado(new QGroupBox(titulos[i]),
                        QStringLiteral("fra") + nome + QLatin1Char('_') + nomes.pagina + QLatin1Char('_') + tipo);
        moedas[i] = new plat::CampoTexto;
        plat::marcaElemento(moedas[i], QStringLiteral("txtMoeda") + tipo + nomes.sufixoMatriz, i);
        valores[i] = new plat::CampoMascarado;
        plat::marcaElemento(valores[i], QStringLiteral("mskVlUnitMedida") + tipo + nomes.sufixoMatriz, i);
        // Inside its frame, so a greyed frame greys its button too.
        const int b = primeiroBotao + i;
        botoes[b] = plat::elemento(plat::botaoConsulta("cmdAssistenteMoeda", frame), "cmdAssistenteMoeda", b);
        larguraEmCaracteres(moedas[i], 3);
        larguraEmCaracteres(valores[i], 25);
        auto* g = new QGridLayout(frame);
        g->addWidget(rotulo(QStringLiteral("Moeda"), moedas[i]), 0, 0);
        auto* moeda = new QHBoxLayout;
        moeda->setSpacing(2);
        moeda->addWidget(moedas[i]);
        moeda->addWidget(botoes[b]);
        moeda->addStretch();
        g->addLayout(moeda, 0, 1);
        g->addWidget(rotulo(QStringLiteral("Valor unitário na medida comercial"), valores[i]), 1, 0, 1, 2);
        g->addWidget(valores[i], 2, 0, 1, 2);
        // A sub-page shares its height with its grid: the pairs are never squeezed.
        frame->setMinimumHeight(frame->sizeHint().height());
        pares->addWidget(frame);
    }
    pares->addStretch();
    return pares;
}

namespace {

// A frame of wrapped captions, and each of its captions, at least as tall as its contents need
// at the width it gets. A least height taken once from the preferred size would hold them there
// when a narrower width (or the style's measures, which grow with the screen's font resolution)
// wraps a caption into more lines: the caption drawn cut at the top and bottom, the box below
// over its last line.
class AlturaDasLinhas : public QObject {
public:
    explicit AlturaDasLinhas(QWidget* w) : QObject(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Resize) {
            auto* w = static_cast<QWidget*>(objeto);
            const int altura = w->layout() ? w->layout()->totalHeightForWidth(w->width()) : w->heightForWidth(w->width());
            // Only ever taller: one widened again keeps its room rather than rock the page.
            if (altura > w->minimumHeight())
                w->setMinimumHeight(altura);
        }
        return false;
    }
};

} // namespace

void DobraLegendasPares(const std::array<QGroupBox*, 3>& frames)
{
    for (QGroupBox* f : frames) {
        for (QLabel* legenda : f->findChildren<QLabel*>()) {
            legenda->setWordWrap(true);
            new AlturaDasLinhas(legenda);
        }
        f->setMinimumHeight(f->sizeHint().height());
        new AlturaDasLinhas(f);
    }
}

} // namespace vut
