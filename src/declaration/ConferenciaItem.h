#pragma once
// What the item pages of both declaration windows check alike when a further row of a product
// (or insumo) already stored must agree with it: the product code looked up exactly, the unit
// and the own rates, with the messages that name what disagrees.
#include <QList>
#include <QString>

namespace plat { class CampoTexto; }

namespace vut {

class Recordset;

namespace msg {
// The insumo pages of both windows.
inline const QString INSUMO_VAZIO = QStringLiteral("O campo código do insumo deve ser selecionado.");
inline const QString INSUMO_JA_INCLUIDO = QStringLiteral("Insumo já incluído.");
} // namespace msg

// The product whose code the box `codigo` holds, looked up exactly whatever blanks or letter
// case the box or the product table has: its name, with the box then holding the code as the
// table spells it, so that the item is stored under the product's one spelling. Where the
// declaration `idMicro` (of the monthly window or not) holds that product under another
// spelling (typed so before, or taken over), those rows take the table's too: a product is one
// code in the declaration, its file and its read-back alike. Empty when no product has it.
QString ConfereCodigoProduto(plat::CampoTexto* codigo, bool mensal, const QString& idMicro);
// The rows of the declaration `idMicro` whose code names the product `codigo` (as the table
// spells it) under another spelling, given the table's; how many. Where the table holds twins
// ("AB" beside "ab"), a row names the one BuscaProduto finds for its code. The declaration's
// rows are found by ranges of the code, not read whole.
qint64 UmaGrafiaNaDeclaracao(bool mensal, const QString& idMicro, const QString& codigo);
// Every product and insumo code of the declaration as the table spells the product it names (a
// copy, or a save, of a declaration stored under other spellings); a code the table lacks stays.
// A row costs a probe of the table's key; the table is read once, at the first code it does not
// hold as stored, and only a row whose spelling changes is written.
void GrafiaDaTabelaNaDeclaracao(bool mensal, const QString& idMicro);
// Two product codes compared as that lookup and the item queries compare them (see
// CodigoProduto.h).
bool CodigosProdutoIguais(const QString& a, const QString& b);

// A rate as the rows compare and show it: "##0.00" with the decimal comma; a blank rate is
// the empty text.
QString AliquotaComparavel(const QString& aliquota);
bool AliquotasIguais(const QString& digitada, const QString& armazenada);
// A unit chosen against the one stored on the other rows of the product or insumo: the same
// unit whatever blanks either name has (see UnidadeMedida.h). A product none of whose other rows
// names a unit takes any choice.
bool UnidadesIguais(const QString& escolhida, const QString& armazenada);

// Where a page keeps the unit of a product's (or insumo's) rows: the table, its key and the
// unit's column, as the page's queries name them.
struct LinhasDaUnidade {
    const char* tabela;
    const char* chave;
    const char* unidade;
};
// What a product's or insumo's stored rows say of its unit. `referencia` is the unit a choice
// must agree with: the first one a row names, in the rows' order. A row stored without a unit (a
// record file's field of blanks, a take-over) stands for nothing: taken for the product, it would
// let any unit through and leave the product under two. `semUnidade` are the keys of those rows,
// which then take the unit the clerk chooses.
struct UnidadeDasLinhas {
    QString referencia;
    QList<qint64> semUnidade;
};
// Read from every row of `linhas` (its current row left where it is) but the one whose column
// `colunaAlterada` holds `alterada`: the row an alter rewrites is none of the product's others.
UnidadeDasLinhas LeUnidadeDasLinhas(const Recordset& linhas, const LinhasDaUnidade& onde,
                                    const char* colunaAlterada = nullptr, qint64 alterada = 0);
// The rows `chaves` given `unidade`, once the choice is written on its own row: one product or
// insumo, one unit on every row of it. Nothing for a unit of blanks, which names none.
void DaUnidadeAsLinhas(const LinhasDaUnidade& onde, const QList<qint64>& chaves, const QString& unidade);
// The unit name an alter writes: the row's stored name when the entry chosen is that same unit,
// so an alter that leaves the unit alone leaves its name as it was (padded by the table import,
// spelled as a record file or an older database had it), else the entry chosen.
QString UnidadeMantida(const QString& escolhida, const QString& armazenada);
// The NCM's digits typed against a stored code, blanks around either aside.
bool NCMsIguais(const QString& digitada, const QString& armazenada);

// `substantivo` is "produto" or "insumo"; `imposto` "II" or "IPI".
// "A unidade de medida informada deve ser …, que foi informada em outro(s) registro(s) deste produto."
QString MensagemUnidadeDiferente(const QString& unidade, const QString& substantivo);
// "A NCM informada deve ser igual a dddd.dd.dd, que foi informada em outro(s) registro(s) deste produto."
// with the stored code as the lists show it.
QString MensagemNCMDiferente(const QString& ncm, const QString& substantivo);
// "A alíquota do II deve ser …%, que foi informada em outro(s) registro(s) deste produto."
// with the stored rate in its comparable form.
QString MensagemAliquotaDiferente(const QString& imposto, const QString& aliquota, const QString& substantivo);

} // namespace vut
