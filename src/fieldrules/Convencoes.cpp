#include "fieldrules/Convencoes.h"
#include "core/frmVUTKOR.h"
#include "platform/CampoTexto.h"
#include "platform/MessageBox.h"
#include "platform/Texto1252.h"

namespace vut {

void SelecionaTudo(plat::CampoTexto* campo) { campo->selecionaTudo(); }

void PoeEmMaiusculas(plat::CampoTexto* campo)
{
    const QString maiusculas = plat::MaiusculasWindows1252(campo->texto());
    // The rewrite runs this step again, nested; there the text is already in capitals.
    if (maiusculas != campo->texto())
        campo->defineTexto(maiusculas);
    campo->end(false);
}

void FiltraDigitos(int& codigo)
{
    // Backspace, Enter, Esc and the Ctrl+letter codes (paste, copy, cut...) keep their normal
    // handling; a paste that brings more than digits is undone by the field's Change.
    if (codigo < ' ')
        return;
    if (codigo < '0' || codigo > '9')
        codigo = 0;
}

void MensagemCampo(const QString& mensagem)
{
    if (plat::JulgandoCalado())
        return;
    plat::ReporteFalha reporte;
    // A fill's fields that fail alike (a row's three unknown currencies) are one refusal.
    if (!plat::MostraNaAcao(mensagem))
        return;
    plat::MsgBox(mensagem, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
}

void FalhaCampo(QWidget* campo, const QString& mensagem, const QList<plat::Pagina>& paginas)
{
    plat::ReporteFalha reporte;
    MensagemCampo(mensagem);
    plat::DevolveFoco(campo, paginas);
}

void FalhaCampoPaginasAntes(QWidget* campo, const QString& mensagem, const QList<plat::Pagina>& paginas)
{
    plat::ReporteFalha reporte;
    plat::DevolveFoco(nullptr, paginas);
    MensagemCampo(mensagem);
    plat::DevolveFoco(campo);
}

} // namespace vut
