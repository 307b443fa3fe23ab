#pragma once
// The record file as the writer lays it out: one record per line of single-byte characters,
// every field at its column, filled by its kind; CR LF ends a line. The layouts (start columns,
// widths, kinds) and the value slots of records 02 and 03 are data, so the reader can follow the
// same tables.
#include "platform/ArquivoGravacao.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vut {

enum class TipoCampo {
    Literal,            // written unchanged
    Texto,              // blanks on the right; codes, series and flags: never cut
    TextoDescritivo,    // blanks on the right; names and justifications: cut to the width
    // A product's or insumo's code, and a unit's name: the reader keeps them without the blanks
    // around them, so they are written so, or a file read back would write another. The code as
    // Texto, the unit as TextoDescritivo.
    CodigoItem,
    UnidadeMedida,
    Codigo,             // code or whole number: zeros on the left
    NumeroDestinatario, // blanks on the left
    Decimal,            // the stored number at the field's decimals, its digits only, zeros on the left
    Data,               // stored DDMMYYYY, written YYYYMMDD; absent: zeros
    MesReferencia,      // stored MMYYYY, written YYYYMM, zeros on the left
    ComoArmazenado,     // no fill: a short value leaves blanks up to the next field
    ComoPreparado,      // the same, for a value the writer prepared
};

struct CampoLayout {
    int inicio;  // column, from 1
    int largura; // in bytes
    TipoCampo tipo;
    int casas = 0; // a decimal field's implied decimals
};

struct LayoutRegistro {
    QByteArray tipo; // "00", "41", ...
    int comprimento; // the listed length; a record ends where its last value ends
    // A record without line end leaves the line open: the next record begins it anew.
    bool terminaLinha;
    std::vector<CampoLayout> campos;
};

const LayoutRegistro& Registro00Cabecalho();
const LayoutRegistro& Registro01DadosGerais();
const LayoutRegistro& Registro02ValoresMandado();
const LayoutRegistro& Registro03ValoresRetificacao();
const LayoutRegistro& Registro11ItemPE();
// Only the monthly record 12 ends its line; the individual one leaves it to the next record.
const LayoutRegistro& Registro12NFAItemPE(bool individual);
const LayoutRegistro& Registro13DIItemPE();
const LayoutRegistro& Registro14DSIItemPE();
const LayoutRegistro& Registro21ItemPIcomPPB();
// Only the individual records 31 and 32 end their line; the monthly ones leave it to the next.
const LayoutRegistro& Registro31ProdutoPIsemPPB(bool individual);
const LayoutRegistro& Registro32InsumoPIsemPPB(bool individual);
const LayoutRegistro& Registro33InsumoPorDestino();
const LayoutRegistro& Registro34NFAInsumo();
const LayoutRegistro& Registro35DIInsumo();
const LayoutRegistro& Registro36DSIInsumo();
const LayoutRegistro& Registro41Item100Nacional();

// The slots of records 02 (35) and 03 (33): the slot, from 1, of a pair of modality and type
// of tax difference, 0 when the pair has none.
constexpr int SLOTS_MANDADO = 35;
constexpr int SLOTS_RETIFICACAO = 33;
int SlotMandado(int modalidade, int tipo);
int SlotRetificacao(int modalidade, int tipo);

// A stored date DDMMYYYY as YYYYMMDD ("00000000" when absent); a stored reference month MMYYYY
// as YYYYMM, zero-filled to 6 ("000000" when absent).
QString DataArquivo(const QVariant& data);
QString MesReferenciaArquivo(const QVariant& mesAno);

// A value its field cannot take: longer than the field, or, in a decimal field, no number with at
// most the field's decimals. The write stops, naming the record, column, value and reason.
struct ValorRecusadoCampo : std::runtime_error {
    ValorRecusadoCampo(const QString& descricao);
    QString descricao;
};

// The bytes the field at `indice` (from 0) of `layout` takes for `valor`; nothing when the field
// cannot take it, which the record's own write then refuses.
std::optional<QByteArray> BytesDoCampo(const LayoutRegistro& layout, std::size_t indice, const QVariant& valor);
// Whether the field takes `valor` as zeros only, or as blanks only: what the reader takes for
// "not given".
bool GravadoSoZeros(const LayoutRegistro& layout, std::size_t indice, const QVariant& valor);
bool GravadoSoBrancos(const LayoutRegistro& layout, std::size_t indice, const QVariant& valor);

// The write stops before the record, naming its column (that of the field at `indice`) and
// what the clerk is to fix: the reader would store another declaration than the one written.
[[noreturn]] void RecusaRegistro(const LayoutRegistro& layout, std::size_t indice, const QString& correcao);

// The record's bytes, one value per field of the layout, in order. Throws ValorRecusadoCampo.
QByteArray MontaRegistro(const LayoutRegistro& layout, const QVariantList& valores);
QByteArray MontaRegistro(const LayoutRegistro& layout, std::initializer_list<QVariant> valores);
// The same bytes appended to `linha`, each value encoded once and filled in place; a value
// its field cannot take leaves `linha` as it was and throws ValorRecusadoCampo.
void AcrescentaRegistro(QByteArray& linha, const LayoutRegistro& layout, const QVariant* valores,
                        qsizetype quantidade);

// The open record file: appends records, minding the lines that a record leaves open.
class SaidaRegistros {
public:
    explicit SaidaRegistros(const QString& caminho);
    // Throw plat::FalhaArquivo.
    void abre();
    void grava(const LayoutRegistro& layout, const QByteArray& registro);
    // The record built from its values straight into the file's line. Also throws ValorRecusadoCampo.
    void grava(const LayoutRegistro& layout, const QVariant* valores, qsizetype quantidade);
    void grava(const LayoutRegistro& layout, std::initializer_list<QVariant> valores)
    {
        grava(layout, valores.begin(), qsizetype(valores.size()));
    }
    void grava(const LayoutRegistro& layout, const QVariantList& valores)
    {
        grava(layout, valores.constData(), valores.size());
    }
    void conclui();

private:
    void iniciaLinha();
    void terminaLinha(const LayoutRegistro& layout);

    plat::ArquivoGravacao m_arquivo;
    QByteArray m_linha;
    bool m_linhaAberta = false;
};

} // namespace vut
