#include "fieldrules/CampoCFOP.h"
#include "checks/Verificacoes.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoMascarado.h"

namespace vut::CampoCFOP {

QString MensagemAno(qsizetype caracteres, int ano)
{
    if (caracteres == 3 && ano > 2002)
        return QStringLiteral("Ano superior a 2002, informar CFOP com 4 dígitos.");
    if (caracteres == 4 && ano < 2003)
        return QStringLiteral("Ano anterior a 2003, informar CFOP com 3 dígitos.");
    return {};
}

int AnoDaData(const QString& digitosData) { return digitosData.right(4).toInt(); }

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

// Without the key filter the undo alone keeps the text a whole number, so no comma is ever
// stored; with it only a fifth character (a paste) is taken back.
void Change(plat::CampoTexto* campo, bool filtraDigitos)
{
    if (!filtraDigitos)
        DesfazAteInteiro(campo);
    else if (campo->texto().trimmed().size() > COMPRIMENTO)
        campo->apagaAntesDoCursor();
}

namespace {

// A refusal and the pages it brings forward.
struct Falha {
    QString mensagem;
    QList<plat::Pagina> paginas;
};

std::optional<Falha> VerificaNotaSaida(const plat::CampoTexto* campo, const ParametrosCFOP& p)
{
    const QString cfop = campo->texto().trimmed();
    if (!EhNumeroInteiro(cfop) || !p.primeirosDigitos.contains(cfop.at(0)))
        return Falha{p.mensagemPrimeiroDigito, p.paginas};
    // Dates out of order or missing are the date fields' to report; the CFOP waits for them.
    const QString emissao = p.data ? p.data->digitos() : QString();
    const QString saida = p.dataSaida ? p.dataSaida->digitos() : QString();
    if (!ComparaDatas(emissao, saida) || emissao.trimmed().isEmpty())
        return std::nullopt;
    if (cfop.size() < 3)
        return Falha{QStringLiteral("Campo inválido."), p.paginas};
    const QString mensagem = MensagemAno(cfop.size(), AnoDaData(emissao.trimmed()));
    if (!mensagem.isEmpty()) {
        const bool semPaginas = p.anoSuperiorSemPaginas && cfop.size() == 3;
        return Falha{mensagem, semPaginas ? QList<plat::Pagina>{} : p.paginas};
    }
    return std::nullopt;
}

std::optional<Falha> Verifica(const plat::CampoTexto* campo, const ParametrosCFOP& p)
{
    const QString texto = campo->texto();
    const QString cfop = texto.trimmed();
    if (cfop.isEmpty())
        return std::nullopt;
    if (!p.mensagemPrimeiroDigito.isEmpty())
        return VerificaNotaSaida(campo, p);
    const QString invalido = QStringLiteral("Campo inválido.");
    if (cfop.size() < 3)
        return Falha{invalido, p.paginas};
    // The year is the date's last four characters: a date still being typed has no year to
    // hold the CFOP to, and the first-digit test decides alone.
    const QString data = p.data ? p.data->texto() : QString();
    const QString ano = data.right(4);
    if (!data.trimmed().isEmpty() && EhNumeroInteiro(ano)) {
        const QString mensagem = MensagemAno(cfop.size(), ano.toInt());
        if (!mensagem.isEmpty())
            return Falha{mensagem, p.paginas};
    }
    if (!EhNumeroInteiro(texto) || !p.primeirosDigitos.contains(texto.at(0)))
        return Falha{invalido, p.paginas};
    return std::nullopt;
}

} // namespace

std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosCFOP& p)
{
    if (const std::optional<Falha> falha = Verifica(campo, p))
        return RecusaDoCampo(falha->mensagem);
    return std::nullopt;
}

bool LostFocus(plat::CampoTexto* campo, const ParametrosCFOP& p)
{
    const std::optional<Falha> falha = Verifica(campo, p);
    if (falha)
        FalhaCampo(campo, falha->mensagem, falha->paginas);
    return !falha;
}

void Aplica(plat::CampoTexto* campo, const ParametrosCFOP& p)
{
    campo->defineComprimentoMaximo(COMPRIMENTO);
    DefineRegra(campo, [campo, p] { return Julga(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    if (p.filtraDigitos)
        QObject::connect(campo, &plat::CampoTexto::KeyPress, campo, [](int& codigo) { FiltraDigitos(codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo,
                     [campo, filtra = p.filtraDigitos] { Change(campo, filtra); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace vut::CampoCFOP
