#include "platform/Nomeado.h"

#include "platform/BotaoComando.h"

#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace plat {

void marcaElemento(QWidget* w, const QString& nome, int indice)
{
    w->setObjectName(nome);
    w->setProperty(PROPRIEDADE_INDICE, indice);
}

void larguraEmCaracteres(QWidget* campo, int caracteres)
{
    const QFontMetrics fm(campo->font());
    campo->setFixedWidth(fm.horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 16);
}

QLabel* rotulo(const QString& texto, QWidget* campo)
{
    auto* l = new QLabel(texto);
    l->setBuddy(campo);
    return l;
}

BotaoComando* botaoConsulta(const char* nome, QWidget* pai)
{
    auto* b = nomeado(new BotaoComando, nome);
    b->setIcon(pai->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(26, 24);
    b->setToolTip(QStringLiteral("Pesquisar"));
    return b;
}

BotaoComando* botaoAcao(const char* texto, const char* nome)
{
    auto* b = nomeado(new BotaoComando(QString::fromUtf8(texto)), nome);
    b->setAutoDefault(false);
    return b;
}

} // namespace plat
