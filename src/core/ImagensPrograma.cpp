#include "core/ImagensPrograma.h"

#include "core/frmVUTKOR.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vut {
namespace {

const QColor AZUL_ESCURO(0x12, 0x3a, 0x63);
const QColor AZUL(0x1f, 0x6f, 0xb2);
const QColor VERDE(0x2e, 0x9d, 0x4f);

void DesenhaIcone(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = r.width() / 16.0;
    // The sheet, with a folded corner.
    QPainterPath folha;
    folha.moveTo(r.left() + 2 * u, r.top() + 1 * u);
    folha.lineTo(r.left() + 10.5 * u, r.top() + 1 * u);
    folha.lineTo(r.left() + 14 * u, r.top() + 4.5 * u);
    folha.lineTo(r.left() + 14 * u, r.top() + 15 * u);
    folha.lineTo(r.left() + 2 * u, r.top() + 15 * u);
    folha.closeSubpath();
    p.setPen(QPen(AZUL_ESCURO, qMax<qreal>(1.0, 0.6 * u)));
    p.setBrush(Qt::white);
    p.drawPath(folha);
    p.setBrush(QColor(0xd6, 0xe4, 0xf2));
    QPainterPath dobra;
    dobra.moveTo(r.left() + 10.5 * u, r.top() + 1 * u);
    dobra.lineTo(r.left() + 10.5 * u, r.top() + 4.5 * u);
    dobra.lineTo(r.left() + 14 * u, r.top() + 4.5 * u);
    dobra.closeSubpath();
    p.drawPath(dobra);
    // Lines of text.
    p.setPen(QPen(AZUL, qMax<qreal>(1.0, 0.8 * u), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(r.left() + 4 * u, r.top() + (6 + 2.2 * i) * u),
                   QPointF(r.left() + (i == 2 ? 8.5 : 11.5) * u, r.top() + (6 + 2.2 * i) * u));
    // The check mark of a finished declaration.
    p.setPen(QPen(VERDE, qMax<qreal>(1.5, 1.4 * u), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath marca;
    marca.moveTo(r.left() + 8 * u, r.top() + 12.2 * u);
    marca.lineTo(r.left() + 10 * u, r.top() + 13.8 * u);
    marca.lineTo(r.left() + 13.5 * u, r.top() + 10 * u);
    p.drawPath(marca);
    p.restore();
}

} // namespace

QPixmap IconePrograma(int lado)
{
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    DesenhaIcone(p, QRectF(0, 0, lado, lado));
    return imagem;
}

void DesenhaAbertura(QPainter& p, const QRect& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fundo(area.topLeft(), area.bottomRight());
    fundo.setColorAt(0, AZUL_ESCURO);
    fundo.setColorAt(1, AZUL);
    p.fillRect(area, fundo);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawRect(area.adjusted(6, 6, -7, -7));

    const int lado = area.height() * 2 / 5;
    const QRect icone(area.left() + 36, area.top() + (area.height() - lado) / 2, lado, lado);
    DesenhaIcone(p, icone);

    const int x = icone.right() + 30;
    const QRect textos(x, area.top(), area.right() - x - 24, area.height());
    QFont titulo = p.font();
    titulo.setBold(true);
    // As large as fits beside the icon.
    for (int tamanho = area.height() / 8; tamanho > 8; --tamanho) {
        titulo.setPixelSize(tamanho);
        if (QFontMetrics(titulo).horizontalAdvance(TITULO_SISTEMA) <= textos.width())
            break;
    }
    p.setFont(titulo);
    p.setPen(Qt::white);
    p.drawText(textos.adjusted(0, 0, 0, -area.height() / 5), Qt::AlignLeft | Qt::AlignVCenter, TITULO_SISTEMA);
    QFont menor = p.font();
    menor.setPixelSize(area.height() / 18);
    menor.setBold(false);
    p.setFont(menor);
    p.setPen(QColor(0xdc, 0xe8, 0xf4));
    p.drawText(textos.adjusted(0, area.height() / 6, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Versão ") + VERSAO_SISTEMA);
    p.restore();
}

} // namespace vut
