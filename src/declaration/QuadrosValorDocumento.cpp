#include "declaration/QuadrosValorDocumento.h"

#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Nomeado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace vut {

QHBoxLayout* MontaQuadrosValor(const NomesQuadrosValor& nomes, ParesValorDI& pares,
                               std::array<plat::BotaoComando*, 3>& botoes)
{
    const char* titulos[] = {"Produto", "Frete Internacional", "Seguro Internacional"};
    auto* linha = new QHBoxLayout;
    for (size_t i = 0; i < 3; ++i) {
        QGroupBox* frame = plat::nomeado(new QGroupBox(QString::fromUtf8(titulos[i])), nomes.frames[i]);
        auto* moeda = plat::elemento(new plat::CampoTexto, nomes.moeda, int(i));
        auto* valor = plat::elemento(new plat::CampoMascarado, nomes.valor, int(i));
        const int elemento = nomes.primeiroBotao + int(i);
        botoes[i] = plat::elemento(plat::botaoConsulta("cmdAssistenteMoeda", frame), "cmdAssistenteMoeda", elemento);
        plat::larguraEmCaracteres(moeda, 3);
        plat::larguraEmCaracteres(valor, 25);
        auto* g = new QGridLayout(frame);
        g->setContentsMargins(6, 2, 6, 4);
        g->setVerticalSpacing(2);
        g->addWidget(plat::rotulo(QStringLiteral("Moeda"), moeda), 0, 0);
        auto* codigo = new QHBoxLayout;
        codigo->setSpacing(2);
        codigo->addWidget(moeda);
        codigo->addWidget(botoes[i]);
        codigo->addStretch();
        g->addLayout(codigo, 0, 1);
        g->addWidget(plat::rotulo(QStringLiteral("Valor unitário na medida comercial"), valor), 1, 0, 1, 2);
        g->addWidget(valor, 2, 0, 1, 2);
        pares.frames[i] = frame;
        pares.moedas[i] = moeda;
        pares.valores[i] = valor;
        linha->addWidget(frame);
    }
    linha->addStretch();
    return linha;
}

} // namespace vut
