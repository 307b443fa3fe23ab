#include "fieldrules/CampoCodigoProduto.h"
#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoTexto.h"

#include <QCoreApplication>

namespace vut::CampoCodigoProduto {

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void Change(plat::CampoTexto* campo, QLineEdit* descricao)
{
    const QString codigo = campo->texto();
    if (codigo.trimmed().isEmpty()) {
        if (!descricao->text().trimmed().isEmpty()) {
            descricao->clear();
            // Painting only: a click let in here would act in the middle of the clear.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        return;
    }
    descricao->setText(BuscaNomeProduto(codigo, false));
}

void LostFocus(plat::CampoTexto* campo, QLineEdit* descricao)
{
    if (campo->texto().trimmed().isEmpty())
        descricao->clear();
}

void Aplica(plat::CampoTexto* campo, QLineEdit* descricao)
{
    campo->defineComprimentoMaximo(COMPRIMENTO);
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, descricao] { Change(campo, descricao); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo,
                     [campo, descricao] { LostFocus(campo, descricao); });
}

} // namespace vut::CampoCodigoProduto
