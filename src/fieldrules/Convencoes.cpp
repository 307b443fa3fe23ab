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

plat::Recusa RecusaDoCampo(const QString& mensagem) { return {mensagem, plat::Icone::Critico, TITULO_SISTEMA}; }

void MostraRecusa(const plat::Recusa& recusa)
{
    if (plat::JulgandoCalado() || recusa.mensagem.isEmpty())
        return;
    plat::ReporteFalha reporte;
    // A fill's fields that fail alike (a row's three unknown currencies) are one refusal.
    if (!plat::MostraNaAcao(recusa.mensagem))
        return;
    plat::MsgBox(recusa.mensagem, recusa.icone, plat::Botoes::OK, recusa.titulo);
}

void MensagemCampo(const QString& mensagem) { MostraRecusa(RecusaDoCampo(mensagem)); }

void RelataRecusa(QWidget* campo, const plat::Recusa& recusa, const QList<plat::Pagina>& paginas)
{
    plat::ReporteFalha reporte;
    MostraRecusa(recusa);
    plat::DevolveFoco(campo, paginas);
}

bool Aceita(QWidget* campo, const std::optional<plat::Recusa>& recusa, const QList<plat::Pagina>& paginas)
{
    if (recusa)
        RelataRecusa(campo, *recusa, paginas);
    return !recusa;
}

void FalhaCampo(QWidget* campo, const QString& mensagem, const QList<plat::Pagina>& paginas)
{
    RelataRecusa(campo, RecusaDoCampo(mensagem), paginas);
}

void FalhaCampoPaginasAntes(QWidget* campo, const QString& mensagem, const QList<plat::Pagina>& paginas)
{
    plat::ReporteFalha reporte;
    plat::DevolveFoco(nullptr, paginas);
    MensagemCampo(mensagem);
    plat::DevolveFoco(campo);
}

void DefineRegra(plat::CampoTexto* campo, plat::Regra regra) { campo->adicionaRegra(std::move(regra)); }

namespace {

// The pages first, so that the box shows over the field it is about.
void RelataNaEntrada(const plat::RecusaNaEntrada& recusa)
{
    plat::ReporteFalha reporte;
    plat::DevolveFoco(nullptr, plat::PaginasDe(recusa.campo));
    MostraRecusa(recusa.recusa);
    plat::DevolveFoco(recusa.campo);
}

} // namespace

bool RecusaEntrada(const QWidget* entrada)
{
    const std::optional<plat::RecusaNaEntrada> recusa = plat::PrimeiraRecusa(entrada);
    if (recusa)
        RelataNaEntrada(*recusa);
    return recusa.has_value();
}

bool RecusaCampo(plat::CampoTexto* campo)
{
    if (!campo || !campo->isEnabled() || campo->isHidden())
        return false;
    const std::optional<plat::Recusa> recusa = campo->julga();
    if (recusa)
        RelataNaEntrada({campo, *recusa});
    return recusa.has_value();
}

} // namespace vut
