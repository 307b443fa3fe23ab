#include "fieldrules/CampoDecimal.h"
#include "core/Decimal.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoMascarado.h"

namespace vut {
namespace {

ParametrosDecimal Conjunto(int n, int d, const char* formato, int maximo)
{
    ParametrosDecimal p;
    p.inteiros = n;
    p.decimais = d;
    p.formato = QString::fromLatin1(formato);
    p.comprimentoMaximo = maximo;
    return p;
}

// Character `posicao` counted from the end (1 is the last), or a null char.
QChar DoFim(const QString& t, int posicao)
{
    return posicao >= 1 && posicao <= t.size() ? t.at(t.size() - posicao) : QChar();
}

// The number checks of the change step on a trimmed, not empty text whose comma is in place:
// how many characters the step takes back from it (0 when it stands).
int Desfeitos(const QString& aparado, const ParametrosDecimal& p)
{
    if (!EhNumeroDecimal(aparado))
        return 1;
    const int n = p.inteiros;
    const int d = p.decimais;
    if (!p.bloqueiaCheio) {
        // Rates and coefficients: only a third decimal is refused.
        return DoFim(aparado, d + 2) == QLatin1Char(',') ? 1 : 0;
    }
    const qsizetype virgula = aparado.indexOf(QLatin1Char(','));
    const int tamanhoP = virgula < 0 ? int(aparado.size()) : int(virgula) + 1;
    if (tamanhoP <= n)
        return aparado.size() > tamanhoP + d ? 1 : 0; // too many decimals

    const int virgulaDoFim = p.virgulaDoFim > 0 ? p.virgulaDoFim : 9;
    const int cheio = p.comprimentoCheio > 0 ? p.comprimentoCheio : n + d + 1;
    const int comVirgula = p.comprimentoVirgula > 0 ? p.comprimentoVirgula : n + 1;
    int desfaz = 0;
    if (DoFim(aparado, virgulaDoFim) == QLatin1Char(','))
        ++desfaz;
    if (aparado.size() == cheio && DoFim(aparado, d + 1) != QLatin1Char(','))
        ++desfaz;
    if (aparado.size() == comVirgula && DoFim(aparado, 1) != QLatin1Char(','))
        ++desfaz;
    return desfaz;
}

// The integer part of a pasted number: digits, or one to three digits then groups of exactly
// three, each after a point. Empty when it is neither; the digits otherwise.
std::optional<QString> InteirosColados(const QString& parte)
{
    if (!parte.contains(QLatin1Char('.')))
        return EhNumeroInteiro(parte) || parte.isEmpty() ? std::optional<QString>(parte) : std::nullopt;
    const QStringList grupos = parte.split(QLatin1Char('.'));
    const QString& primeiro = grupos.constFirst();
    if (primeiro.isEmpty() || primeiro.size() > 3 || !EhNumeroInteiro(primeiro))
        return std::nullopt;
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos.at(i).size() != 3 || !EhNumeroInteiro(grupos.at(i)))
            return std::nullopt;
    return grupos.join(QString());
}

} // namespace

std::optional<QString> NumeroColado(const QString& colado, const ParametrosDecimal& p)
{
    // The blanks a copied cell or line brings around it are no part of the number.
    const QString t = colado.trimmed();
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    const QString decimais = virgula < 0 ? QString() : t.mid(virgula + 1);
    const std::optional<QString> inteiros = InteirosColados(virgula < 0 ? t : t.left(virgula));
    if (!inteiros || inteiros->size() > p.inteiros)
        return std::nullopt;
    if (!decimais.isEmpty() && (!EhNumeroInteiro(decimais) || decimais.size() > p.decimais))
        return std::nullopt;
    if (inteiros->isEmpty() && decimais.isEmpty())
        return std::nullopt; // no digit at all
    return virgula < 0 ? *inteiros : *inteiros + QLatin1Char(',') + decimais;
}

bool ValorDoCampo(const QString& texto, const ParametrosDecimal& p)
{
    if (!EhNumeroDecimal(texto))
        return false;
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    const qsizetype inteiros = virgula < 0 ? texto.size() : virgula;
    const qsizetype decimais = virgula < 0 ? 0 : texto.size() - virgula - 1;
    // Within N and D digits no comma is inserted; the change step must leave it whole too.
    return inteiros <= p.inteiros && decimais <= p.decimais && Desfeitos(texto, p) == 0;
}

ParametrosDecimal ParametrosDecimal::Conjunto13_7(int maximo)
{
    return Conjunto(13, 7, "#,###,###,###,##0.0000000", maximo);
}

ParametrosDecimal ParametrosDecimal::Conjunto13_2(int maximo)
{
    return Conjunto(13, 2, "#,###,###,###,##0.00", maximo);
}

ParametrosDecimal ParametrosDecimal::Conjunto9_5(int maximo)
{
    return Conjunto(9, 5, "###,###,##0.00000", maximo);
}

ParametrosDecimal ParametrosDecimal::Conjunto3_2(int maximo)
{
    ParametrosDecimal p = Conjunto(3, 2, "##0.00", maximo);
    p.bloqueiaCheio = false;
    return p;
}

ParametrosDecimal& ParametrosDecimal::recusaZero(const QString& mensagem, const QList<plat::Pagina>& paginas)
{
    mensagemZero = mensagem;
    paginasZero = paginas;
    return *this;
}

ParametrosDecimal& ParametrosDecimal::guardaCarga(std::function<bool()> predicado)
{
    carregando = std::move(predicado);
    return *this;
}

QString ParametrosDecimal::maiorValor() const
{
    QString maior(inteiros, QLatin1Char('9'));
    if (decimais > 0)
        maior += QLatin1Char(',') + QString(decimais, QLatin1Char('9'));
    return maior;
}

QString ParametrosDecimal::maiorValorExibido() const
{
    return formato.isEmpty() ? maiorValor() : FormataNumero(maiorValor(), formato);
}

QString ParametrosDecimal::mensagemFormato() const
{
    return QStringLiteral("Formato inválido! Devem ser no máximo %1 inteiros e %2 decimais!")
        .arg(inteiros)
        .arg(decimais);
}

namespace CampoDecimal {

void GotFocus(plat::CampoTexto* campo) { SelecionaTudo(campo); }

void KeyPress(plat::CampoTexto* campo, const ParametrosDecimal& p, int& codigo)
{
    // The keypad's decimal key types the comma, whether the layout gives a point or a comma.
    if (campo->teclaDecimalDoTeclado())
        codigo = ',';
    if (codigo == ' ' || codigo == '-' || codigo == '+' || codigo == '.') {
        codigo = 0;
        return;
    }
    if (!p.bloqueiaCheio || codigo == plat::TECLA_BACKSPACE)
        return;
    const QString t = campo->texto();
    if (t.indexOf(QLatin1Char(',')) == p.inteiros && t.size() == p.inteiros + p.decimais + 1)
        codigo = 0; // full, even with the whole text selected
}

void Change(plat::CampoTexto* campo, const ParametrosDecimal& p)
{
    // A stored value being loaded is taken as it was stored: no comma, no undo.
    const bool carregando = p.carregando && p.carregando();
    if (carregando && !p.guardaAposVirgula)
        return;
    const int n = p.inteiros;
    const int d = p.decimais;
    QString t = campo->texto();

    // The (N+1)-th integer digit typed brings the comma in front of it.
    if (t.size() >= n + 1 && t.size() <= n + d && !t.contains(QLatin1Char(','))) {
        campo->defineTexto(t.left(n) + QLatin1Char(',') + t.mid(n)); // runs this step, nested
        campo->setCursorPosition(int(campo->text().size()));
        t = campo->texto();
    }
    if (carregando)
        return;

    const QString aparado = t.trimmed();
    if (aparado.isEmpty())
        return;
    for (int i = Desfeitos(aparado, p); i > 0; --i)
        campo->apagaAntesDoCursor();
}

void JulgaColagem(plat::CampoTexto* campo, const ParametrosDecimal& p)
{
    campo->defineJuizColagem([campo, p](const QString& colado) -> std::optional<QString> {
        const std::optional<QString> numero = NumeroColado(colado, p);
        if (!numero || !ValorDoCampo(campo->textoComInsercao(*numero), p))
            return std::nullopt;
        return numero;
    });
}

namespace {

// The zero check of the leave: a lone comma reads as zero, and so do blanks under the exact blank
// test; a text that reads as no number at all is no usable value either.
bool ZeroRecusado(const plat::CampoTexto* campo, const ParametrosDecimal& p)
{
    const QString texto = campo->texto();
    const bool vazio = p.vazioExato ? texto.isEmpty() : texto.trimmed().isEmpty();
    if (vazio || p.mensagemZero.isEmpty())
        return false;
    const auto valor = Decimal::le(texto.trimmed());
    return !valor || valor->ehZero();
}

void RelataZero(plat::CampoTexto* campo, const ParametrosDecimal& p)
{
    plat::ReporteFalha reporte;
    MensagemCampo(p.mensagemZero);
    // A stored zero passed by quietly stays for the include or alter to refuse aloud: taken out
    // without a word, the clerk would not know what became of it.
    if (p.esvaziaZero && !plat::JulgandoCalado())
        campo->defineTexto(QString());
    plat::DevolveFoco(campo, p.paginasZero);
}

} // namespace

bool RecusaZero(plat::CampoTexto* campo, const ParametrosDecimal& p)
{
    if (!campo->isEnabled() || !ZeroRecusado(campo, p))
        return false;
    RelataZero(campo, p);
    return true;
}

namespace {

SaidaDecimal Verifica(const plat::CampoTexto* campo, const ParametrosDecimal& p)
{
    if (ZeroRecusado(campo, p))
        return SaidaDecimal::Zero;
    // A stored number without comma and longer than N + D digits gets no automatic comma; its
    // integer part is all of it, and it is refused as too long like a comma after N + 1.
    const QString aparado = campo->texto().trimmed();
    const qsizetype virgula = aparado.indexOf(QLatin1Char(','));
    if ((virgula < 0 ? aparado.size() : virgula) > p.inteiros)
        return SaidaDecimal::Formato;
    return SaidaDecimal::Aceita;
}

} // namespace

std::optional<plat::Recusa> Julga(const plat::CampoTexto* campo, const ParametrosDecimal& p)
{
    switch (Verifica(campo, p)) {
    case SaidaDecimal::Zero: return RecusaDoCampo(p.mensagemZero);
    case SaidaDecimal::Formato: return RecusaDoCampo(p.mensagemFormato());
    case SaidaDecimal::Aceita: break;
    }
    return std::nullopt;
}

SaidaDecimal Sai(plat::CampoTexto* campo, const ParametrosDecimal& p)
{
    const SaidaDecimal saida = Verifica(campo, p);
    if (saida == SaidaDecimal::Zero)
        RelataZero(campo, p);
    else if (saida == SaidaDecimal::Formato)
        FalhaCampo(campo, p.mensagemFormato());
    return saida;
}

void DefineRegra(plat::CampoTexto* campo, const ParametrosDecimal& p)
{
    ParametrosDecimal regra = p;
    if (regra.zeroDoPar)
        regra.mensagemZero.clear();
    vut::DefineRegra(campo, [campo, regra] { return Julga(campo, regra); });
}

bool LostFocus(plat::CampoTexto* campo, const ParametrosDecimal& p) { return Sai(campo, p) == SaidaDecimal::Aceita; }

void Formata(plat::CampoMascarado* campo, const ParametrosDecimal& p)
{
    JulgaColagem(campo, p);
    campo->defineComprimentoMaximo(p.comprimentoMaximo);
    campo->defineFormato(p.formato);
    campo->defineTextoMaisLargo(p.maiorValorExibido());
}

void Aplica(plat::CampoMascarado* campo, const ParametrosDecimal& p)
{
    Formata(campo, p);
    DefineRegra(campo, p);
    QObject::connect(campo, &plat::CampoTexto::GotFocus, campo, [campo] { GotFocus(campo); });
    QObject::connect(campo, &plat::CampoTexto::KeyPress, campo,
                     [campo, p](int& codigo) { KeyPress(campo, p, codigo); });
    QObject::connect(campo, &plat::CampoTexto::Change, campo, [campo, p] { Change(campo, p); });
    QObject::connect(campo, &plat::CampoTexto::LostFocus, campo, [campo, p] { LostFocus(campo, p); });
}

} // namespace CampoDecimal
} // namespace vut
