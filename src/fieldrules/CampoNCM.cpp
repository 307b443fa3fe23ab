#include "fieldrules/CampoNCM.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"
#include "platform/RetencaoSaida.h"

#include <QLineEdit>

namespace vut::CampoNCM {
namespace {

void Esvazia(const ParametrosNCM& p)
{
    if (p.descricao)
        p.descricao->clear();
    if (p.unidade)
        p.unidade->clear();
}

} // namespace

void GotFocus(plat::CampoMascarado* campo) { SelecionaTudo(campo); }

void Change(plat::CampoMascarado* campo, const ParametrosNCM& p)
{
    // A code loaded with a stored declaration still brings its description and unit, so that
    // the row shown is whole, as a click on it would leave it; only the message and the focus
    // wait for the user's own input.
    const bool carregando = p.carregando && p.carregando();
    const QString codigo = campo->digitos().trimmed();
    if (codigo.isEmpty() && p.descricao && !p.descricao->text().trimmed().isEmpty()) {
        Esvazia(p);
        // The emptied description painted at once, the clear still under way.
        if (!carregando)
            plat::RepintaNoPasso();
        return;
    }
    // An empty code with an empty description still empties the unit box.
    if (codigo.size() < 8) {
        Esvazia(p);
        return;
    }
    Recordset rs;
    int qtd = 0;
    AbreRecordset(cn,
                  Sql(QStringLiteral("SELECT NCM_ITEM.CD_NCM_PRODUTO, NCM_ITEM.DESCR_NCM_PRODUTO, "
                                     "NCM_ITEM.NM_UNID_MED_EST FROM NCM_ITEM "
                                     "WHERE NCM_ITEM.CD_NCM_PRODUTO = ?"),
                      {codigo}),
                  rs, &qtd);
    if (qtd == 0) {
        Esvazia(p);
        if (carregando)
            return;
        plat::ReporteFalha reporte;
        MensagemCampo(QStringLiteral("Código NCM não encontrado!"));
        if (p.devolveFoco)
            plat::DevolveFoco(campo);
        return;
    }
    if (p.descricao)
        p.descricao->setText(rs.texto(QStringLiteral("DESCR_NCM_PRODUTO")));
    if (p.unidade)
        p.unidade->setText(rs.texto(QStringLiteral("NM_UNID_MED_EST")));
}

void LostFocus(plat::CampoMascarado* campo, const ParametrosNCM& p)
{
    if (campo->digitos().trimmed().isEmpty())
        Esvazia(p);
}

void Aplica(plat::CampoMascarado* campo, const ParametrosNCM& p)
{
    campo->defineMascara(QString::fromLatin1(MASCARA));
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, p] { Change(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace vut::CampoNCM
