#include "declaration/QuadrosValorDocumento.h"

#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::nomeado;
using plat::rotulo;

QHBoxLayout* MontaFormasNumero(const QString& sufixo, QWidget* numero, const std::array<plat::CampoTexto*, 3>& partes,
                               const FormasNumeroDocumento& f)
{
    f.eletronica = nomeado(new QGroupBox(QStringLiteral("Eletrônica")), QStringLiteral("fraEletronica") + sufixo);
    f.posterior1997 = nomeado(new plat::BotaoOpcao(QStringLiteral("Sim")), QStringLiteral("optPosterior1997") + sufixo);
    f.anterior1997 = nomeado(new plat::BotaoOpcao(QStringLiteral("Não")), QStringLiteral("optAnterior1997") + sufixo);
    auto* eletronica = new QHBoxLayout(f.eletronica);
    eletronica->addWidget(f.posterior1997);
    eletronica->addWidget(f.anterior1997);
    f.posterior1997->setValue(true);

    // The two forms lie at one place; only the chosen one is shown.
    f.posterior = nomeado(new QGroupBox, QStringLiteral("fraPosterior1997") + sufixo);
    auto* posterior = new QHBoxLayout(f.posterior);
    posterior->addWidget(rotulo(QStringLiteral("Número"), numero));
    posterior->addWidget(numero);
    posterior->addStretch();
    f.anterior = nomeado(new QGroupBox, QStringLiteral("fraAnterior1997") + sufixo);
    auto* anterior = new QHBoxLayout(f.anterior);
    const char* rotulos[] = {"Ano", "Órgão", "Seqüencial"};
    for (size_t i = 0; i < 3; ++i) {
        anterior->addWidget(rotulo(QString::fromUtf8(rotulos[i]), partes[i]));
        anterior->addWidget(partes[i]);
    }
    anterior->addStretch();
    f.anterior->setVisible(false);
    for (QGroupBox* q : {f.posterior, f.anterior}) {
        q->setFlat(true);
        q->layout()->setContentsMargins(0, 0, 0, 0);
    }
    auto* formas = new QVBoxLayout;
    formas->setContentsMargins(0, 0, 0, 0);
    formas->addWidget(f.posterior);
    formas->addWidget(f.anterior);

    auto* linha = new QHBoxLayout;
    linha->addWidget(f.eletronica);
    linha->addLayout(formas);
    return linha;
}

QHBoxLayout* MontaQuadrosValor(const QuadrosValor& nomes, const std::array<QGroupBox**, 3>& frames,
                               plat::CampoTexto** moedas, plat::CampoMascarado** valores, plat::BotaoComando** botoes)
{
    const char* titulos[] = {"Produto", "Frete Internacional", "Seguro Internacional"};
    auto* linha = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        QGroupBox* frame = nomeado(new QGroupBox(QString::fromUtf8(titulos[i])), nomes.frames[size_t(i)]);
        *frames[size_t(i)] = frame;
        moedas[i] = plat::elemento(new plat::CampoTexto, nomes.moeda, i);
        valores[i] = plat::elemento(new plat::CampoMascarado, nomes.valor, i);
        botoes[i] = plat::elemento(plat::botaoConsulta("cmdAssistenteMoeda", frame), "cmdAssistenteMoeda",
                                   nomes.primeiroBotao + i);
        plat::larguraEmCaracteres(moedas[i], 3);
        plat::larguraEmCaracteres(valores[i], 25);
        auto* g = new QGridLayout(frame);
        g->setContentsMargins(6, 2, 6, 4);
        g->setVerticalSpacing(2);
        g->addWidget(rotulo(QStringLiteral("Moeda"), moedas[i]), 0, 0);
        auto* codigo = new QHBoxLayout;
        codigo->setSpacing(2);
        codigo->addWidget(moedas[i]);
        codigo->addWidget(botoes[i]);
        codigo->addStretch();
        g->addLayout(codigo, 0, 1);
        g->addWidget(rotulo(QStringLiteral("Valor unitário na medida comercial"), valores[i]), 1, 0, 1, 2);
        g->addWidget(valores[i], 2, 0, 1, 2);
        linha->addWidget(frame);
    }
    linha->addStretch();
    return linha;
}

} // namespace vut
