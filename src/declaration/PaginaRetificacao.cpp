/*
 * Builds the Retificação page from widgets the window owns, and checks the restitution process
 * number. Layouts and captions are created here and parented to the returned page. The frame is
 * handed back through `quadro` so the window keeps a reference to it.
 */
#include "declaration/PaginaRetificacao.h"

#include "platform/CampoMascarado.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

QString ChecaProcessoRestituicao(bool restituicao, const QString& digitos)
{
    if (!restituicao)
        return {};
    const QString numero = digitos.trimmed();
    if (numero.isEmpty())
        return msg::PROCESSO_VAZIO;
    // The field takes digits only; a stored value that is no number counts as zero.
    bool ok = false;
    // "000" parses to 0 and is refused. Letters or an overflow leave ok false and get the same
    // zero message.
    if (numero.toLongLong(&ok) == 0 || !ok)
        return msg::PROCESSO_ZERO;
    return {};
}

QWidget* MontaPaginaRetificacao(plat::CampoMascarado* numero, plat::CaixaMarcacao* restituicao,
                                plat::CampoMascarado* processo, QWidget* valores, QGroupBox*& quadro)
{
    auto* pagina = new QWidget;
    auto* lt = new QVBoxLayout(pagina);
    auto* linha = new QHBoxLayout;
    linha->addWidget(plat::rotulo(QStringLiteral("Número VUT"), numero));
    linha->addWidget(numero);
    linha->addStretch();
    lt->addLayout(linha);
    // The object name is fixed, so the frame carries the same name in both windows.
    quadro = plat::nomeado(new QGroupBox, "fraProcessoAdministrativo");
    auto* lpa = new QHBoxLayout(quadro);
    lpa->addWidget(restituicao);
    lpa->addSpacing(24);
    lpa->addWidget(plat::rotulo(QStringLiteral("Número do processo"), processo));
    lpa->addWidget(processo);
    lpa->addStretch();
    lt->addWidget(quadro);
    // Stretch factor 1 gives the values area the remaining height. Without it, a stretch keeps the
    // rows above at the top.
    if (valores)
        lt->addWidget(valores, 1);
    else
        lt->addStretch();
    return pagina;
}

} // namespace vut
