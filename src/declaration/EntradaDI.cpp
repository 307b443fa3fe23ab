/*
 * Implements the DI entry's rules: opening and greying the three currency and value pairs,
 * switching and reading the two DI number forms, and checking the number and the pairs before a DI
 * is stored. The form in force is read from whether the newer frame is hidden, so the readers,
 * comparers and checks of the number all follow what MostraAnterior1997 or MostraPosterior1997
 * last showed. Checks report through FalhaCampo and stop at the first failure. MoedaCadastrada
 * writes its statement into vSQL and opens it on cn.
 */
#include "declaration/EntradaDI.h"

#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"

#include <QGroupBox>

namespace vut {

namespace {

const QString MOEDA_NULA = QStringLiteral("O campo moeda não pode ser nulo.");
const QString VALOR_NULO = QStringLiteral("O campo valor unitário não pode ser nulo.");

// The numeric value of a decimal text, typed or in its display form; a text that is no number
// counts as no value.
std::optional<Decimal> Valor(const QString& texto) { return Decimal::leFormatado(texto.trimmed()); }
// Text that does not parse counts as zero, so an empty or non-numeric value gives true, just as a
// parsed zero does.
bool Zero(const QString& texto)
{
    const auto v = Valor(texto);
    return !v || v->ehZero();
}

// For an unknown code the message goes out first and the selection comes after: the window's
// callback with the pair's index when one is given, otherwise the whole text of the currency box.
bool ConfereMoeda(const ParesValorDI& pares, size_t i, const std::function<void(size_t)>& seleciona)
{
    plat::CampoTexto* moeda = pares.moedas[i];
    if (MoedaCadastrada(moeda->texto()))
        return true;
    FalhaCampo(moeda, QStringLiteral("Código de Moeda não encontrado!"));
    if (seleciona)
        seleciona(i);
    else
        SelecionaTudo(moeda);
    return false;
}

// Enables the field before reporting, so the focus can reach it even if it was greyed.
bool Falha(QWidget* campo, const QString& mensagem)
{
    campo->setEnabled(true);
    FalhaCampo(campo, mensagem);
    return false;
}

} // namespace

// Starts from the 13.7 set and refuses a typed zero with the given pages, while zeroDoPar leaves a
// stored zero to ConfereValoresDI.
ParametrosDecimal ParametrosValorUnitarioDI(const QList<plat::Pagina>& paginasZero)
{
    ParametrosDecimal valor = ParametrosDecimal::Conjunto13_7();
    valor.recusaZero(QStringLiteral("Este campo não pode ser igual a zero."), paginasZero);
    valor.zeroDoPar = true;
    valor.virgulaDoFim = 13;
    valor.comprimentoCheio = 22;
    return valor;
}

// The suspension always opens; without it exactly one of the other two opens. Traces: (true,
// false, false) open, (true, true, false) grey, (false, false, false) grey, (false, true, false)
// open.
bool ValoresDIAbertos(bool decretoLei, bool obsolescencia, bool suspensao)
{
    if (suspensao)
        return true;
    if (!decretoLei && !obsolescencia)
        return false;
    return !(decretoLei && obsolescencia);
}

void HabilitaValoresDI(const ParesValorDI& pares, bool decretoLei, bool obsolescencia, bool suspensao)
{
    const bool abre = ValoresDIAbertos(decretoLei, obsolescencia, suspensao);
    for (QGroupBox* f : pares.frames)
        f->setEnabled(abre);
    // Opening only enables, which keeps what the pair holds; greying empties each field before
    // disabling it.
    for (size_t i = 0; i < 3; ++i) {
        if (abre) {
            HabilitaControle(pares.moedas[i], true);
            HabilitaControle(pares.valores[i], true);
            continue;
        }
        pares.moedas[i]->defineTexto(QString());
        pares.valores[i]->defineTexto(QString());
        HabilitaControle(pares.moedas[i], false);
        HabilitaControle(pares.valores[i], false);
    }
}

void HabilitaObsolescenciaDI(const plat::CaixaMarcacao* decretoLei, plat::CaixaMarcacao* obsolescencia)
{
    if (decretoLei->value() == plat::MARCADO) {
        obsolescencia->setEnabled(true);
        return;
    }
    obsolescencia->setEnabled(false);
    obsolescencia->setValue(plat::DESMARCADO);
}

void HabilitaParesDI(const ParesValorDI& pares, bool habilita, std::array<size_t, 3> ordem, bool quadrosPrimeiro)
{
    if (quadrosPrimeiro)
        for (size_t i : ordem)
            pares.frames[i]->setEnabled(habilita);
    for (size_t i : ordem) {
        if (!quadrosPrimeiro)
            pares.frames[i]->setEnabled(habilita);
        // Fields are emptied whether opening or closing, unlike HabilitaValoresDI, which keeps the
        // values when it opens.
        pares.moedas[i]->defineTexto(QString());
        HabilitaControle(pares.moedas[i], habilita);
        pares.valores[i]->defineTexto(QString());
        HabilitaControle(pares.valores[i], habilita);
    }
}

void MostraAnterior1997(const FormasNumeroDI& f)
{
    f.numero->defineTexto(QString());
    f.anterior->setVisible(true);
    f.posterior->setVisible(false);
    f.suspensao->setValue(plat::DESMARCADO);
    f.suspensao->setEnabled(false);
}

void MostraPosterior1997(const FormasNumeroDI& f)
{
    f.ano->defineTexto(QString());
    f.orgao->defineTexto(QString());
    f.sequencial->defineTexto(QString());
    f.anterior->setVisible(false);
    f.posterior->setVisible(true);
    f.suspensao->setEnabled(true);
}

// isHidden reads the frame's own hidden flag rather than its visibility through its parents, so
// the answer holds while the window or its tab is not shown.
bool FormaPosterior1997(const FormasNumeroDI& f) { return !f.posterior->isHidden(); }

QString NumeroAnterior1997(const FormasNumeroDI& f)
{
    return f.ano->texto() + f.orgao->texto() + f.sequencial->texto();
}

QString NumeroEmVigor(const FormasNumeroDI& f)
{
    // The older form yields parts of 2, 7 and 6 characters joined into 15, with no separators.
    return FormaPosterior1997(f) ? f.numero->digitos() : NumeroAnterior1997(f);
}

// The option is chosen before the texts are written, so any emptying done by its rule cannot wipe
// them.
void CarregaFormaNumero(const FormasNumeroDI& f, plat::BotaoOpcao* anterior, plat::BotaoOpcao* posterior,
                        bool formaAntiga, const QString& numero, const QString& antiga)
{
    if (formaAntiga) {
        anterior->setValue(true);
        // mid past the end of the text gives empty text, so a short stored number leaves the later
        // parts blank instead of failing.
        f.ano->defineTexto(antiga.mid(0, 2));
        f.orgao->defineTexto(antiga.mid(2, 7));
        f.sequencial->defineTexto(antiga.mid(9, 6));
        f.numero->defineTexto(QString());
        return;
    }
    posterior->setValue(true);
    f.numero->defineTexto(numero);
    f.ano->defineTexto(QString());
    f.orgao->defineTexto(QString());
    f.sequencial->defineTexto(QString());
}

bool NumeroMudouDaLinha(const FormasNumeroDI& f, const QString& celulaNumero, const QString& celulaAntiga)
{
    if (FormaPosterior1997(f))
        return f.numero->texto().trimmed() != celulaNumero.trimmed();
    // The cell is trimmed as a whole before it is cut, while each typed part is trimmed on its
    // own.
    const QString antiga = celulaAntiga.trimmed();
    return f.ano->texto().trimmed() != antiga.mid(0, 2) || f.orgao->texto().trimmed() != antiga.mid(2, 7) ||
           f.sequencial->texto().trimmed() != antiga.mid(9, 6);
}

void FalhaNumeroRepetido(const FormasNumeroDI& f, const QString& posterior, const QString& anterior)
{
    if (FormaPosterior1997(f))
        FalhaCampo(f.numero, posterior);
    else
        FalhaCampo(f.ano, anterior);
}

bool ConfereNumeroDI(const FormasNumeroDI& f, bool partesAparadas, const MensagensNumeroDI& mensagens)
{
    // Same test as FormaPosterior1997: the newer form whenever its frame is not hidden.
    if (!f.posterior->isHidden()) {
        const QString numero = f.numero->digitos().trimmed();
        if (numero.isEmpty()) {
            FalhaCampo(f.numero, mensagens.vazio);
            return false;
        }
        // For example, nine digits give the incompleto message, while a full count goes on to the
        // zero check and the stored-number check.
        if (numero.size() < CampoNumeroDI::DIGITOS) {
            FalhaCampo(f.numero, mensagens.incompleto);
            return false;
        }
        // Each refusal reports its own message, and the short-circuit means only the first refusal
        // is shown.
        return !CampoNumeroDI::RecusaZero(f.numero, f.regraNumero) && !RecusaNumeroGuardado(f);
    }
    // Without partesAparadas a part made only of spaces is not empty: "  " passes and only ""
    // fails.
    auto vazia = [partesAparadas](const plat::CampoTexto* parte) {
        return (partesAparadas ? parte->texto().trimmed() : parte->texto()).isEmpty();
    };
    if (vazia(f.ano) || vazia(f.orgao) || vazia(f.sequencial)) {
        FalhaCampo(f.ano, QStringLiteral("Os campos ano, órgão e seqüencial devem ser preenchidos."));
        return false;
    }
    return !RecusaNumeroGuardado(f);
}

// Hands the frame of the form shown to RecusaEntrada, so the fields of the hidden form are never
// judged.
bool RecusaNumeroGuardado(const FormasNumeroDI& f) { return RecusaEntrada(FormaPosterior1997(f) ? f.posterior : f.anterior); }

QString FormataNumeroDI(const QString& numero)
{
    // Traces: "1234567890" gives "12/3456789-0"; "12345" is padded to "     12345" and gives "  /
    // 1234-5"; an 11-character "12345678901" has extra 1 and gives "123/4567890-1".
    const QString c = numero.size() < 10 ? numero.rightJustified(10, QLatin1Char(' ')) : numero;
    const qsizetype extra = c.size() - 10;
    return c.left(extra + 2) + QLatin1Char('/') + c.mid(extra + 2, 7) + QLatin1Char('-') + c.mid(extra + 9, 1);
}

bool MoedaCadastrada(const QString& codigo)
{
    // The code is bound as a parameter, and the statement is left in vSQL.
    vSQL = Sql(QStringLiteral("SELECT cd_Moeda FROM Moeda WHERE cd_Moeda = ?"), {codigo});
    Recordset rs;
    int qtd = 0;
    const bool abriu = AbreRecordset(cn, vSQL, rs, &qtd);
    // The recordset is closed before the answer is returned, whether or not the code was found.
    rs.fecha();
    return !abriu || qtd > 0;
}

bool ConfereValoresDI(const ParesValorDI& pares, const std::function<void(size_t)>& selecionaMoeda)
{
    // An empty currency fails before the lookup, so no query runs for a blank code.
    if (pares.valores[0]->isEnabled()) {
        plat::CampoTexto* moeda = pares.moedas[0];
        if (moeda->texto().trimmed().isEmpty())
            return Falha(moeda, MOEDA_NULA);
        if (!ConfereMoeda(pares, 0, selecionaMoeda))
            return false;
        if (pares.valores[0]->texto().trimmed().isEmpty() || Zero(pares.valores[0]->texto())) {
            FalhaCampo(pares.valores[0], VALOR_NULO);
            return false;
        }
    }
    for (size_t i : {1, 2}) {
        plat::CampoTexto* moeda = pares.moedas[i];
        plat::CampoMascarado* valor = pares.valores[i];
        if (!valor->isEnabled())
            continue;
        const bool semMoeda = moeda->texto().trimmed().isEmpty();
        const bool semValor = valor->texto().trimmed().isEmpty();
        // Both empty: the value field gets "0" and the pair passes, so an untouched freight pair
        // is stored as a zero value.
        if (semMoeda && semValor) {
            valor->defineTexto(QStringLiteral("0"));
            continue;
        }
        // A currency is looked up before its value is judged, so an unknown code is reported even
        // when the value is empty.
        if (!semMoeda) {
            if (!ConfereMoeda(pares, i, selecionaMoeda))
                return false;
            if (semValor || Zero(valor->texto()))
                return Falha(valor, VALOR_NULO);
            continue;
        }
        // A value without a currency demands one only when it parses to a positive number; zero, a
        // negative number or unreadable text passes with the currency still empty.
        const auto v = Valor(valor->texto());
        if (v && !v->ehZero() && !v->negativo())
            return Falha(moeda, MOEDA_NULA);
    }
    return true;
}

} // namespace vut
