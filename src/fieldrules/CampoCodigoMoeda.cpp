#include "fieldrules/CampoCodigoMoeda.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoTexto.h"

namespace vut::CampoCodigoMoeda {

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void KeyPress(int& codigo) { FiltraDigitos(codigo); }

void Change(plat::CampoTexto* campo)
{
    const QString codigo = campo->texto();
    // A text that is no number is taken back; each character taken back runs this step again
    // for the text left, and that run looks it up.
    if (!EhNumeroInteiro(codigo)) {
        DesfazAteInteiro(campo);
        return;
    }
    if (codigo.size() != COMPRIMENTO)
        return;
    Recordset rs;
    int qtd = 0;
    const bool abriu =
        AbreRecordset(cn, Sql(QStringLiteral("SELECT cd_Moeda FROM Moeda WHERE cd_Moeda = ?"), {codigo}), rs, &qtd);
    rs.fecha();
    if (abriu && qtd == 0) {
        FalhaCampo(campo, QStringLiteral("Código de Moeda não encontrado!"));
        // The focus may have been in the box already, so no entry step ran: select here.
        SelecionaTudo(campo);
    }
}

void Aplica(plat::CampoTexto* campo)
{
    campo->defineComprimentoMaximo(COMPRIMENTO);
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { KeyPress(codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo] { Change(campo); });
}

} // namespace vut::CampoCodigoMoeda
