/*
 * Keeps a product code box and its description box in step. Each nonblank change looks the code up
 * with BuscaNomeProduto and writes the answer into the description, and a blank code empties it,
 * on change and again on leaving. Aplica caps the length at 15, sizes the box to the widest sample
 * code and wires the three steps.
 */
#include "fieldrules/CampoCodigoProduto.h"
#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoTexto.h"
#include "platform/RetencaoSaida.h"

#include <QFontMetricsF>

namespace vut::CampoCodigoProduto {

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void Change(plat::CampoTexto* campo, QLineEdit* descricao)
{
    const QString codigo = campo->texto();
    if (codigo.trimmed().isEmpty()) {
        // The description is cleared and repainted only when it holds text, so blank edits on an
        // empty description cost nothing.
        if (!descricao->text().trimmed().isEmpty()) {
            descricao->clear();
            // The emptied description painted at once, the clear still under way.
            plat::RepintaNoPasso();
        }
        return;
    }
    // Each nonblank change looks the code up again, and whatever comes back replaces the
    // description's text.
    descricao->setText(BuscaNomeProduto(codigo, false));
}

void LostFocus(plat::CampoTexto* campo, QLineEdit* descricao)
{
    if (campo->texto().trimmed().isEmpty())
        descricao->clear();
}

void DefineLargura(plat::CampoTexto* campo)
{
    const QFontMetricsF medidas(campo->font());
    QString maisLargo;
    // Starting from the empty string, a sample replaces maisLargo only when it is strictly wider
    // in the box's font, so a tie keeps the earlier sample.
    for (const char* codigo : CODIGOS_LARGOS) {
        const QString texto = QString::fromLatin1(codigo);
        if (medidas.horizontalAdvance(texto) > medidas.horizontalAdvance(maisLargo))
            maisLargo = texto;
    }
    // Room the page gave it beyond that stays.
    const int antes = campo->minimumWidth();
    campo->defineTextoMaisLargo(maisLargo);
    if (campo->minimumWidth() < antes)
        campo->setMinimumWidth(antes);
}

void Aplica(plat::CampoTexto* campo, QLineEdit* descricao)
{
    campo->defineComprimentoMaximo(COMPRIMENTO);
    DefineLargura(campo);
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, descricao] { Change(campo, descricao); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo,
                     [campo, descricao] { LostFocus(campo, descricao); });
}

} // namespace vut::CampoCodigoProduto
