/*
 * Encodes records as fixed-column lines in the file's one-byte code page. Each LayoutRegistro
 * lists its fields by 1-based start column, width and kind, and AcrescentaRegistro walks them in
 * order, filling each gap with blanks and handing each value to preenche, which pads, trims, cuts
 * or measures it by the field's kind. A value that is no number for a decimal field, or that
 * overflows a field it may not be cut to, drops the partial record and throws ValorRecusadoCampo
 * naming the record and column. SaidaRegistros writes one record per call between abre and
 * conclui, holding back a line break when a layout leaves its line open.
 */
#include "recordfile/RegistroGravacao.h"

#include "checks/CamposArquivo.h"
#include "database/TotalInsumo.h"
#include "platform/Texto1252.h"

#include <algorithm>
#include <array>

namespace vut {
namespace {

// Absent means never assigned, null, or text that is empty; DataArquivo and MesReferenciaArquivo
// write all zeros in that case.
bool ausente(const QVariant& valor)
{
    return !valor.isValid() || valor.isNull() || valor.toString().isEmpty();
}

// The value as text, empty when absent (null, never assigned or empty text); a text value is
// shared, not copied.
QString textoDe(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    return valor.toString();
}

// What preenche() returns for a decimal field whose value is no number the field can carry.
constexpr qsizetype NAO_E_NUMERO = -1;

// A decimal field: the stored text read as a number (digits, at most one comma), written as its
// digits at the field's decimals, zeros on the left; nothing stored is zero. Dropping the comma
// of whatever is stored would move the value to another scale ("12,5" in a field of 5 decimals
// read back as 0,00125) or carry letters and signs into a numeric field.
qsizetype preencheDecimal(QByteArray& linha, const CampoLayout& campo, const QVariant& valor)
{
    const QString texto = textoDe(valor);
    const std::optional<NumeroArmazenado> numero = LeNumeroArmazenado(texto);
    // Extra decimals are refused rather than rounded: "12,345" in a field of 2 decimals gives
    // NAO_E_NUMERO, so no precision is silently lost.
    if (!numero || numero->decimais.size() > campo.casas)
        return NAO_E_NUMERO;
    // The digits the value needs: its integer digits plus the field's full decimals. For "12,5" in
    // a field of width 15 with 2 decimals this is 2 + 2 = 4.
    const qsizetype digitos = numero->inteiros.size() + campo.casas;
    // The test comes before anything is appended, so an overflowing value leaves `linha` as it was
    // and the caller sees a count above the width.
    if (digitos > campo.largura)
        return digitos;
    // Continuing "12,5" at width 15 and 2 decimals: 11 zeros, then "12", then "5", then one zero
    // from the next lines, giving "000000000001250".
    linha.append(campo.largura - digitos, '0');
    for (const QChar c : numero->inteiros)
        linha.append(char(c.unicode()));
    for (const QChar c : numero->decimais)
        linha.append(char(c.unicode()));
    linha.append(campo.casas - numero->decimais.size(), '0');
    return campo.largura;
}

// Encodes the field's value at the end of `linha`, in the file's code page, one byte per
// character, so widths count bytes: a character beyond the 16-bit range is two units of text
// but one byte in the file. Whatever the text stored holds (a line break brought by an import
// or an older database, a pasted control character), the field stays on its line: controls
// are written as blanks. Returns the bytes the field takes, beyond its width only when the
// value does not fit (a descriptive text is cut to the width instead), or NAO_E_NUMERO.
qsizetype preenche(QByteArray& linha, const CampoLayout& campo, const QVariant& valor)
{
    const qsizetype inicio = linha.size();
    const qsizetype largura = campo.largura;
    // Pads the bytes written since `inicio` up to the width, on the left by inserting at `inicio`
    // or on the right by appending. It returns the final count, which exceeds the width only when
    // the value was already longer.
    const auto completa = [&](char preenchimento, bool aEsquerda) {
        const qsizetype n = linha.size() - inicio;
        // An over-long value is not cut here; its count is returned so that AcrescentaRegistro can
        // reject it.
        if (n >= largura)
            return n;
        if (aEsquerda)
            linha.insert(inicio, largura - n, preenchimento);
        else
            linha.append(largura - n, preenchimento);
        return largura;
    };
    switch (campo.tipo) {
    // These kinds are written exactly as given, neither padded nor cut. A shorter value gets
    // blanks from AcrescentaRegistro's gap filling only when a later field follows, and a longer
    // one is rejected there.
    case TipoCampo::Literal:
    case TipoCampo::ComoArmazenado:
    case TipoCampo::ComoPreparado:
        plat::AcrescentaCampoWindows1252(linha, textoDe(valor));
        return linha.size() - inicio;
    case TipoCampo::Texto:
        plat::AcrescentaCampoWindows1252(linha, textoDe(valor));
        return completa(' ', false);
    case TipoCampo::TextoDescritivo:
        plat::AcrescentaCampoWindows1252(linha, textoDe(valor));
        // One byte per character, so cutting at `largura` bytes never splits a character.
        if (linha.size() - inicio > largura)
            linha.truncate(inicio + largura);
        return completa(' ', false);
    case TipoCampo::CodigoItem:
    case TipoCampo::UnidadeMedida: {
        // Trimmed as encoded: a control character is written as a blank, which the reader drops too.
        plat::AcrescentaCampoWindows1252(linha, textoDe(valor));
        qsizetype primeiro = inicio;
        while (primeiro < linha.size() && linha.at(primeiro) == ' ')
            ++primeiro;
        linha.remove(inicio, primeiro - inicio);
        while (linha.size() > inicio && linha.back() == ' ')
            linha.chop(1);
        // A unit of measure is cut to its width, while an item code that is longer after trimming
        // keeps its length and is rejected by the caller.
        if (campo.tipo == TipoCampo::UnidadeMedida && linha.size() - inicio > largura)
            linha.truncate(inicio + largura);
        return completa(' ', false);
    }
    case TipoCampo::Codigo:
        plat::AcrescentaCampoWindows1252(linha, textoDe(valor));
        // An empty code is written as zeros: width 6 gives "000000", and "123" gives "000123".
        if (linha.size() == inicio)
            linha.append('0'); // absent counts as zero
        return completa('0', true);
    case TipoCampo::NumeroDestinatario:
        // Right-aligned behind blanks, not zeros: "123" in width 6 becomes three blanks then
        // "123".
        plat::AcrescentaCampoWindows1252(linha, textoDe(valor));
        return completa(' ', true);
    case TipoCampo::Decimal:
        return preencheDecimal(linha, campo, valor);
    case TipoCampo::Data:
        // Written at the length DataArquivo returns, without padding; a text of another length
        // shows up as a count that differs from the width.
        plat::AcrescentaCampoWindows1252(linha, DataArquivo(valor));
        return linha.size() - inicio;
    case TipoCampo::MesReferencia:
        plat::AcrescentaCampoWindows1252(linha, MesReferenciaArquivo(valor));
        return linha.size() - inicio;
    }
    // Reached only for a kind not listed above. Zero bytes are written and nothing is reported, so
    // the field's columns are left to the gap filling of the next field.
    return 0;
}

// Within a modality the slots run the tax, its multa and its juros.
struct FaixaSlots {
    // The modality a lookup must match; the first entry with that modality and the type wins.
    int modalidade;
    // Slot number of the first type in `tipos`; a type's slot is this plus its index.
    int primeiro;
    // The order of types here is the order of their slots within the modality.
    std::vector<int> tipos;
};

// Slots run on without gaps across the modalities: 12 in modality 1 (1-12), 9 in modality 2
// (13-21), 12 in modality 3 (22-33) and 2 in modality 9 (34-35).
const std::array<FaixaSlots, 4>& faixasMandado()
{
    static const std::array<FaixaSlots, 4> f = {{
        {1, 1, {3, 5, 4, 6, 8, 7, 9, 11, 10, 12, 14, 13}},
        {2, 13, {3, 5, 4, 9, 11, 10, 12, 14, 13}},
        {3, 22, {3, 5, 4, 6, 8, 7, 9, 11, 10, 12, 14, 13}},
        {9, 34, {2, 1}},
    }};
    return f;
}

// No slot for the whole declaration nor for the Taxa de Utilização.
const std::array<FaixaSlots, 3>& faixasRetificacao()
{
    // Numbered like the mandado ranges but with 33 slots: 1-12, 13-21 and 22-33.
    static const std::array<FaixaSlots, 3> f = {{
        {1, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {2, 13, {2, 3, 4, 8, 9, 10, 11, 12, 13}},
        {3, 22, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    }};
    return f;
}

template <typename Faixas>
int slotDe(const Faixas& faixas, int modalidade, int tipo)
{
    for (const FaixaSlots& f : faixas) {
        if (f.modalidade != modalidade)
            continue;
        for (std::size_t i = 0; i < f.tipos.size(); ++i) {
            if (f.tipos[i] == tipo)
                return f.primeiro + int(i);
        }
    }
    return 0;
}

} // namespace

const LayoutRegistro& Registro00Cabecalho()
{
    // Built once, on the first call, and returned by reference, so callers may keep the reference.
    // The last field, 48 to 61, ends at the record's length.
    static const LayoutRegistro l{"00", 61, true,
                                  {{1, 9, TipoCampo::Literal},
                                   {10, 1, TipoCampo::Literal},
                                   {11, 5, TipoCampo::Literal},
                                   {16, 1, TipoCampo::ComoArmazenado},
                                   {17, 6, TipoCampo::ComoPreparado},
                                   {23, 14, TipoCampo::Codigo},
                                   {37, 5, TipoCampo::Texto},
                                   {42, 6, TipoCampo::Codigo},
                                   {48, 14, TipoCampo::ComoPreparado}}};
    return l;
}

const LayoutRegistro& Registro01DadosGerais()
{
    static const LayoutRegistro l{"01", 113, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 1, TipoCampo::ComoArmazenado},
                                   {4, 1, TipoCampo::Literal},
                                   {5, 6, TipoCampo::ComoPreparado},
                                   {11, 14, TipoCampo::ComoArmazenado},
                                   {25, 14, TipoCampo::Codigo},
                                   {39, 5, TipoCampo::Texto},
                                   {44, 6, TipoCampo::Codigo},
                                   {50, 8, TipoCampo::ComoPreparado},
                                   {58, 8, TipoCampo::ComoPreparado},
                                   {66, 4, TipoCampo::Codigo},
                                   {70, 1, TipoCampo::Codigo},
                                   {71, 14, TipoCampo::NumeroDestinatario},
                                   {85, 2, TipoCampo::ComoPreparado},
                                   {87, 1, TipoCampo::ComoPreparado},
                                   {88, 3, TipoCampo::Codigo},
                                   {91, 4, TipoCampo::Codigo},
                                   {95, 19, TipoCampo::Codigo}}};
    return l;
}

const LayoutRegistro& Registro02ValoresMandado()
{
    static const LayoutRegistro l = [] {
        LayoutRegistro r{"02", 563, true, {{1, 2, TipoCampo::Literal}, {3, 1, TipoCampo::Texto}}};
        // Slot k takes a 1-byte field at column 4 + 16(k-1) followed by a 15-byte value with 2
        // decimals. Slot 1 is columns 4 and 5-19, and slot 35, the last that faixasMandado
        // numbers, is 548 and 549-563, the record's length.
        for (int k = 1; k <= SLOTS_MANDADO; ++k) {
            r.campos.push_back({4 + 16 * (k - 1), 1, TipoCampo::ComoPreparado});
            r.campos.push_back({5 + 16 * (k - 1), 15, TipoCampo::Decimal, 2});
        }
        return r;
    }();
    return l;
}

const LayoutRegistro& Registro03ValoresRetificacao()
{
    static const LayoutRegistro l = [] {
        LayoutRegistro r{"03", 524, true,
                         {{1, 2, TipoCampo::Literal}, {3, 10, TipoCampo::Codigo}, {13, 17, TipoCampo::Codigo}}};
        for (int k = 1; k <= SLOTS_RETIFICACAO; ++k)
            r.campos.push_back({30 + 15 * (k - 1), 15, TipoCampo::Decimal, 2});
        return r;
    }();
    return l;
}

const LayoutRegistro& Registro11ItemPE()
{
    // Each 253-character justification is followed by its 5-character rate with 2 decimals: 75 and
    // 328 for one, 333 and 586 for the other.
    static const LayoutRegistro l{"11", 707, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 3, TipoCampo::Codigo},
                                   {6, 8, TipoCampo::Codigo},
                                   {14, 15, TipoCampo::CodigoItem},
                                   {29, 1, TipoCampo::Codigo},
                                   {30, 45, TipoCampo::TextoDescritivo},
                                   {75, 253, TipoCampo::TextoDescritivo},
                                   {328, 5, TipoCampo::Decimal, 2},
                                   {333, 253, TipoCampo::TextoDescritivo},
                                   {586, 5, TipoCampo::Decimal, 2},
                                   {591, 20, TipoCampo::UnidadeMedida},
                                   {611, 14, TipoCampo::Decimal, 5},
                                   {625, 14, TipoCampo::Decimal, 5},
                                   {639, 20, TipoCampo::Decimal, 7},
                                   {659, 15, TipoCampo::Decimal, 2},
                                   {674, 14, TipoCampo::Decimal, 5},
                                   {688, 20, TipoCampo::UnidadeMedida}}};
    return l;
}

const LayoutRegistro& Registro12NFAItemPE(bool individual)
{
    // One field list is shared by both layouts below. They differ only in their third value, and
    // callers choose between them by the kind of declaration.
    static const std::vector<CampoLayout> campos{{1, 2, TipoCampo::Literal},  {3, 14, TipoCampo::Codigo},
                                                 {17, 5, TipoCampo::Texto},   {22, 6, TipoCampo::Codigo},
                                                 {28, 3, TipoCampo::Codigo},  {31, 8, TipoCampo::Data},
                                                 {39, 4, TipoCampo::Codigo},  {43, 1, TipoCampo::Texto},
                                                 {44, 1, TipoCampo::Texto},   {45, 14, TipoCampo::Decimal, 5},
                                                 {59, 20, TipoCampo::Decimal, 7}, {79, 15, TipoCampo::Decimal, 2}};
    static const LayoutRegistro mensal{"12", 93, true, campos};
    static const LayoutRegistro doIndividual{"12", 93, false, campos};
    return individual ? doIndividual : mensal;
}

const LayoutRegistro& Registro13DIItemPE()
{
    static const LayoutRegistro l{"13", 133, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 10, TipoCampo::Codigo},
                                   {13, 15, TipoCampo::Codigo},
                                   {28, 3, TipoCampo::Codigo},
                                   {31, 2, TipoCampo::Codigo},
                                   {33, 1, TipoCampo::Texto},
                                   {34, 1, TipoCampo::Texto},
                                   {35, 14, TipoCampo::Decimal, 5},
                                   {49, 20, TipoCampo::Decimal, 7},
                                   {69, 3, TipoCampo::Codigo},
                                   {72, 20, TipoCampo::Decimal, 7},
                                   {92, 3, TipoCampo::Codigo},
                                   {95, 20, TipoCampo::Decimal, 7},
                                   {115, 3, TipoCampo::Codigo},
                                   {118, 15, TipoCampo::Decimal, 2},
                                   {133, 1, TipoCampo::Texto}}};
    return l;
}

const LayoutRegistro& Registro14DSIItemPE()
{
    static const LayoutRegistro l{"14", 114, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 10, TipoCampo::Codigo},
                                   {13, 15, TipoCampo::Codigo},
                                   {28, 3, TipoCampo::Codigo},
                                   {31, 14, TipoCampo::Decimal, 5},
                                   {45, 20, TipoCampo::Decimal, 7},
                                   {65, 3, TipoCampo::Codigo},
                                   {68, 20, TipoCampo::Decimal, 7},
                                   {88, 3, TipoCampo::Codigo},
                                   {91, 20, TipoCampo::Decimal, 7},
                                   {111, 3, TipoCampo::Codigo},
                                   {114, 1, TipoCampo::Texto}}};
    return l;
}

const LayoutRegistro& Registro21ItemPIcomPPB()
{
    static const LayoutRegistro l{"21", 198, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 3, TipoCampo::Codigo},
                                   {6, 1, TipoCampo::Codigo},
                                   {7, 10, TipoCampo::Codigo},
                                   {17, 15, TipoCampo::CodigoItem},
                                   {32, 9, TipoCampo::Codigo},
                                   {41, 45, TipoCampo::TextoDescritivo},
                                   {86, 20, TipoCampo::Decimal, 7},
                                   {106, 5, TipoCampo::Decimal, 2},
                                   {111, 14, TipoCampo::Decimal, 5},
                                   {125, 14, TipoCampo::Decimal, 5},
                                   {139, 20, TipoCampo::UnidadeMedida},
                                   {159, 20, TipoCampo::Decimal, 7},
                                   {179, 20, TipoCampo::Decimal, 7}}};
    return l;
}

const LayoutRegistro& Registro31ProdutoPIsemPPB(bool individual)
{
    static const std::vector<CampoLayout> campos{
        {1, 2, TipoCampo::Literal},     {3, 3, TipoCampo::Codigo},     {6, 15, TipoCampo::CodigoItem},
        {21, 45, TipoCampo::TextoDescritivo}, {66, 20, TipoCampo::UnidadeMedida}, {86, 8, TipoCampo::Codigo},
        {94, 14, TipoCampo::Decimal, 5},   {108, 20, TipoCampo::Decimal, 7}, {128, 1, TipoCampo::Codigo},
        {129, 14, TipoCampo::Decimal, 5},  {143, 1, TipoCampo::Codigo},   {144, 14, TipoCampo::Decimal, 5},
        {158, 1, TipoCampo::Codigo},    {159, 14, TipoCampo::Decimal, 5}, {173, 1, TipoCampo::Codigo},
        {174, 14, TipoCampo::Decimal, 5}};
    // The third value is the other way round from record 12's: true for the individual layout,
    // false for the monthly one.
    static const LayoutRegistro mensal{"31", 187, false, campos};
    static const LayoutRegistro doIndividual{"31", 187, true, campos};
    return individual ? doIndividual : mensal;
}

const LayoutRegistro& Registro32InsumoPIsemPPB(bool individual)
{
    static const std::vector<CampoLayout> campos{
        {1, 2, TipoCampo::Literal}, {3, 3, TipoCampo::Codigo},  {6, 15, TipoCampo::CodigoItem},
        {21, 15, TipoCampo::CodigoItem}, {36, 8, TipoCampo::Codigo}, {44, 45, TipoCampo::TextoDescritivo},
        {89, 20, TipoCampo::UnidadeMedida}, {109, 14, TipoCampo::Decimal, 5}};
    static const LayoutRegistro mensal{"32", 122, false, campos};
    static const LayoutRegistro doIndividual{"32", 122, true, campos};
    return individual ? doIndividual : mensal;
}

const LayoutRegistro& Registro33InsumoPorDestino()
{
    // The total's width is built from the same constants as its decimals, so preencheDecimal
    // refuses a total with more than INTEIROS_TOTAL_INSUMO integer digits.
    static const LayoutRegistro l{"33", 565, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 3, TipoCampo::Codigo},
                                   {6, 15, TipoCampo::CodigoItem},
                                   {21, 14, TipoCampo::Decimal, 5},
                                   {35, 1, TipoCampo::Codigo},
                                   {36, 253, TipoCampo::TextoDescritivo},
                                   {289, 5, TipoCampo::Decimal, 2},
                                   {294, 253, TipoCampo::TextoDescritivo},
                                   {547, 5, TipoCampo::Decimal, 2},
                                   {552, INTEIROS_TOTAL_INSUMO + CASAS_TOTAL_INSUMO, TipoCampo::Decimal,
                                    CASAS_TOTAL_INSUMO}}};
    return l;
}

const LayoutRegistro& Registro34NFAInsumo()
{
    static const LayoutRegistro l{"34", 93, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 14, TipoCampo::Codigo},
                                   {17, 5, TipoCampo::Texto},
                                   {22, 6, TipoCampo::Codigo},
                                   {28, 3, TipoCampo::Codigo},
                                   {31, 8, TipoCampo::Data},
                                   {39, 4, TipoCampo::Codigo},
                                   {43, 1, TipoCampo::Texto},
                                   {44, 14, TipoCampo::Decimal, 5},
                                   {58, 20, TipoCampo::Decimal, 7},
                                   {78, 15, TipoCampo::CodigoItem},
                                   {93, 1, TipoCampo::Codigo}}};
    return l;
}

const LayoutRegistro& Registro35DIInsumo()
{
    static const LayoutRegistro l{"35", 133, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 10, TipoCampo::Codigo},
                                   {13, 15, TipoCampo::Codigo},
                                   {28, 3, TipoCampo::Codigo},
                                   {31, 2, TipoCampo::Codigo},
                                   {33, 1, TipoCampo::Texto},
                                   {34, 14, TipoCampo::Decimal, 5},
                                   {48, 20, TipoCampo::Decimal, 7},
                                   {68, 3, TipoCampo::Codigo},
                                   {71, 20, TipoCampo::Decimal, 7},
                                   {91, 3, TipoCampo::Codigo},
                                   {94, 20, TipoCampo::Decimal, 7},
                                   {114, 3, TipoCampo::Codigo},
                                   {117, 15, TipoCampo::CodigoItem},
                                   {132, 1, TipoCampo::Codigo},
                                   {133, 1, TipoCampo::Texto}}};
    return l;
}

const LayoutRegistro& Registro36DSIInsumo()
{
    static const LayoutRegistro l{"36", 130, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 10, TipoCampo::Codigo},
                                   {13, 15, TipoCampo::Codigo},
                                   {28, 3, TipoCampo::Codigo},
                                   {31, 14, TipoCampo::Decimal, 5},
                                   {45, 15, TipoCampo::CodigoItem},
                                   {60, 1, TipoCampo::Codigo},
                                   {61, 20, TipoCampo::Decimal, 7},
                                   {81, 3, TipoCampo::Codigo},
                                   {84, 20, TipoCampo::Decimal, 7},
                                   {104, 3, TipoCampo::Codigo},
                                   {107, 20, TipoCampo::Decimal, 7},
                                   {127, 3, TipoCampo::Codigo},
                                   {130, 1, TipoCampo::Texto}}};
    return l;
}

const LayoutRegistro& Registro41Item100Nacional()
{
    static const LayoutRegistro l{"41", 184, true,
                                  {{1, 2, TipoCampo::Literal},
                                   {3, 3, TipoCampo::Codigo},
                                   {6, 8, TipoCampo::Codigo},
                                   {14, 15, TipoCampo::CodigoItem},
                                   {29, 45, TipoCampo::TextoDescritivo},
                                   {74, 20, TipoCampo::UnidadeMedida},
                                   {94, 14, TipoCampo::Decimal, 5},
                                   {108, 14, TipoCampo::Decimal, 5},
                                   {122, 20, TipoCampo::Decimal, 7},
                                   {142, 15, TipoCampo::Decimal, 2},
                                   {157, 14, TipoCampo::Decimal, 5},
                                   {171, 14, TipoCampo::Decimal, 5}}};
    return l;
}

int SlotMandado(int modalidade, int tipo)
{
    return slotDe(faixasMandado(), modalidade, tipo);
}

int SlotRetificacao(int modalidade, int tipo)
{
    return slotDe(faixasRetificacao(), modalidade, tipo);
}

QString DataArquivo(const QVariant& data)
{
    if (ausente(data))
        return QStringLiteral("00000000");
    const QString d = data.toString();
    return d.mid(4, 4) + d.mid(2, 2) + d.mid(0, 2);
}

QString MesReferenciaArquivo(const QVariant& mesAno)
{
    if (ausente(mesAno))
        return QStringLiteral("000000");
    const QString m = mesAno.toString();
    return CompletaZerosEsquerda(m.mid(2, 4) + m.mid(0, 2), 6);
}

ValorRecusadoCampo::ValorRecusadoCampo(const QString& d)
    : std::runtime_error(d.toStdString())
    , descricao(d)
{
}

// Precondition: `valores` holds one value per layout field, in the layout's order, and the fields
// are sorted by start column without overlap. Both are only asserted, so a release build does not
// check them.
void AcrescentaRegistro(QByteArray& linha, const LayoutRegistro& layout, const QVariant* valores, qsizetype quantidade)
{
    Q_ASSERT(qsizetype(layout.campos.size()) == quantidade);
    Q_UNUSED(quantidade);
    // Columns count from `base`, so a record can be appended after bytes already in the buffer,
    // such as the line break iniciaLinha puts first.
    const qsizetype base = linha.size();
    // Room for the record plus line breaks, so a buffer that is reused does not grow field by
    // field.
    linha.reserve(base + layout.comprimento + 4);
    for (std::size_t i = 0; i < layout.campos.size(); ++i) {
        const CampoLayout& campo = layout.campos[i];
        const QVariant& valor = valores[i];
        Q_ASSERT(linha.size() - base <= campo.inicio - 1);
        // Fills the gap up to the field's start column. Example: a 1-byte Literal at column 10
        // after fields that ended at column 5 first gets four blanks for columns 6 to 9.
        if (const qsizetype brancos = base + campo.inicio - 1 - linha.size(); brancos > 0)
            linha.append(brancos, ' ');
        // A longer value would push every later field out of its column. Only a descriptive
        // text can lose its end without naming something else; preenche() cut it already.
        const qsizetype ocupados = preenche(linha, campo, valor);
        if (ocupados == NAO_E_NUMERO || ocupados > campo.largura) {
            // The partial record is removed before throwing, leaving the buffer as it was on
            // entry.
            linha.truncate(base);
            const QString motivo =
                ocupados == NAO_E_NUMERO
                    ? QStringLiteral("não é um número com as %1 casas do campo.").arg(campo.casas)
                    : QStringLiteral("excede as %1 posições do campo.").arg(campo.largura);
            throw ValorRecusadoCampo(QStringLiteral("Registro %1, coluna %2: o valor \"%3\" %4")
                                         .arg(QString::fromLatin1(layout.tipo))
                                         .arg(campo.inicio)
                                         .arg(valor.toString(), motivo));
        }
    }
}

std::optional<QByteArray> BytesDoCampo(const LayoutRegistro& layout, std::size_t indice, const QVariant& valor)
{
    // A copy, so the shared static layout is untouched; `at` throws std::out_of_range for an index
    // past the fields, and that is not caught here.
    CampoLayout campo = layout.campos.at(indice);
    campo.inicio = 1;
    // A one-field layout placed at column 1 with a length equal to the field's width, so the bytes
    // returned are exactly the field's.
    const LayoutRegistro so{layout.tipo, campo.largura, true, {campo}};
    try {
        return MontaRegistro(so, {valor});
    } catch (const ValorRecusadoCampo&) {
        return std::nullopt;
    }
}

namespace {

// True only when the field encodes and every byte is `caractere`. Since std::all_of holds on an
// empty range, a value that encodes to no bytes (an empty Literal) makes both callers true.
bool gravadoSo(const LayoutRegistro& layout, std::size_t indice, const QVariant& valor, char caractere)
{
    const std::optional<QByteArray> bytes = BytesDoCampo(layout, indice, valor);
    return bytes && std::all_of(bytes->cbegin(), bytes->cend(), [caractere](char b) { return b == caractere; });
}

} // namespace

// Example: an absent Codigo value writes only '0's, so it counts as zeros.
bool GravadoSoZeros(const LayoutRegistro& layout, std::size_t indice, const QVariant& valor)
{
    return gravadoSo(layout, indice, valor, '0');
}

// Example: an empty Texto value is padded with blanks only.
bool GravadoSoBrancos(const LayoutRegistro& layout, std::size_t indice, const QVariant& valor)
{
    return gravadoSo(layout, indice, valor, ' ');
}

// Lets a caller refuse a value that preenche would accept, with the same "Registro, coluna"
// message shape and the column taken from the layout.
void RecusaRegistro(const LayoutRegistro& layout, std::size_t indice, const QString& correcao)
{
    throw ValorRecusadoCampo(QStringLiteral("Registro %1, coluna %2: %3")
                                 .arg(QString::fromLatin1(layout.tipo))
                                 .arg(layout.campos.at(indice).inicio)
                                 .arg(correcao));
}

// A fresh buffer, so `base` is 0 and the record's columns match the layout's.
QByteArray MontaRegistro(const LayoutRegistro& layout, const QVariantList& valores)
{
    QByteArray registro;
    AcrescentaRegistro(registro, layout, valores.constData(), valores.size());
    return registro;
}

QByteArray MontaRegistro(const LayoutRegistro& layout, std::initializer_list<QVariant> valores)
{
    QByteArray registro;
    AcrescentaRegistro(registro, layout, valores.begin(), qsizetype(valores.size()));
    return registro;
}

// Only binds the path; nothing is opened until abre.
SaidaRegistros::SaidaRegistros(const QString& caminho)
    : m_arquivo(caminho)
{
}

// Must come before any grava, and conclui after the last one.
void SaidaRegistros::abre()
{
    m_arquivo.abre();
}

// Called at the start of each grava, so the break held back by the previous record goes in front
// of this one.
void SaidaRegistros::iniciaLinha()
{
    m_linha.resize(0); // keeps the capacity
    // Every record begins in column 1: a line the previous record left open ends first.
    if (m_linhaAberta)
        m_linha.append("\r\n");
}

// One write per record. A layout that does not end its line leaves its break to the next grava, so
// after the last record SaidaRegistros itself adds none.
void SaidaRegistros::terminaLinha(const LayoutRegistro& layout)
{
    if (layout.terminaLinha)
        m_linha.append("\r\n");
    m_linhaAberta = !layout.terminaLinha;
    m_arquivo.escreve(m_linha);
}

// The bytes are written as given and are not checked against the layout; only its line-ending flag
// is used.
void SaidaRegistros::grava(const LayoutRegistro& layout, const QByteArray& registro)
{
    iniciaLinha();
    m_linha.append(registro);
    terminaLinha(layout);
}

// If AcrescentaRegistro throws, nothing is written and m_linhaAberta keeps its value, so the
// held-back break still goes out with the next record.
void SaidaRegistros::grava(const LayoutRegistro& layout, const QVariant* valores, qsizetype quantidade)
{
    iniciaLinha();
    AcrescentaRegistro(m_linha, layout, valores, quantidade);
    terminaLinha(layout);
}

// Ends the output through the file object; no held-back line break is written here.
void SaidaRegistros::conclui()
{
    m_arquivo.conclui();
}

} // namespace vut
