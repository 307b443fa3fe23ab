/*
 * Binds the generic DSI statements to the insumo table and blanks the number form not in force
 * before any insert or alter. It also builds the insumo grid's query and rows. The entry check
 * runs field by field in screen order and stops at the first failure with one message and the
 * focus on that field.
 */
#include "individual/DocumentosDSIInsumoIndividual.h"

#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/GradeColunas.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Convencoes.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"

namespace vut {

namespace {

// Only the form in force reaches the row.
DocumentoDSIInsumoIndividual formaEscolhida(DocumentoDSIInsumoIndividual dsi)
{
    (dsi.eletronica ? dsi.antiga : dsi.numero) = QString();
    // For example, an electronic entry writes NR_DSI_ANTIGA as an empty text even if the
    // older-part fields still hold digits.
    return dsi;
}

bool Falha(QWidget* campo, const QString& mensagem)
{
    FalhaCampo(campo, mensagem);
    // Returning false lets a check end with a single return Falha(...).
    return false;
}

// Trimmed first, so a field holding only spaces counts as blank even though the document keeps
// texts untrimmed.
bool Branco(const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); }

} // namespace

Sql SqlGridDSIInsumoIndividual(qint64 idItem, qint64 idInsumo)
{
    // The inner join drops an insumo with no DSI. Rows come ordered by insumo code, then by
    // ID_ITEM_DSI, which is inclusion order.
    return Sql(QStringLiteral("SELECT INSUMO_ITEM_NFS.ID_INSUMO, INSUMO_ITEM_NFS.ID_ITEM, INSUMO_ITEM_NFS.CD_INT_INSUMO, "
                              "ITEM_DSI_INS_IND.NR_DSI, ITEM_DSI_INS_IND.NR_DSI_ANTIGA, ITEM_DSI_INS_IND.NR_BEM, "
                              "ITEM_DSI_INS_IND.ID_ITEM_DSI "
                              "FROM INSUMO_ITEM_NFS INNER JOIN ITEM_DSI_INS_IND "
                              "ON INSUMO_ITEM_NFS.ID_INSUMO = ITEM_DSI_INS_IND.ID_INSUMO "
                              "WHERE INSUMO_ITEM_NFS.ID_ITEM = ? AND INSUMO_ITEM_NFS.ID_INSUMO = ? "
                              "ORDER BY INSUMO_ITEM_NFS.CD_INT_INSUMO, ITEM_DSI_INS_IND.ID_ITEM_DSI"),
               {idItem, idInsumo});
}

QStringList LinhaGridDSIInsumoIndividual(const Recordset& rs)
{
    // Compilation fails if the enum is renumbered and the insumo key leaves position 1, where the
    // row load expects it.
    static_assert(COL_DSI_INS_ID_INSUMO == 1);
    // Only the number column goes through FormataNumeroDI; the other cells come as
    // LinhaGradeTabulada gives them.
    return LinhaGradeTabulada(rs, COLUNAS_DSI_INS, COL_DSI_INS_NUMERO, FormataNumeroDI);
}

Sql SqlDSIRepetidaInsumoIndividual(qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi)
{
    // No blanking is needed here, since the query compares only the number of the form in force.
    return SqlDSIRepetidaIndividual(DSI_INSUMO_INDIVIDUAL, idInsumo, dsi);
}

Sql SqlInsereDSIInsumoIndividual(qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi)
{
    // The alter and the write below blank the unused form in the same way, so both number columns
    // never hold values at once.
    return SqlInsereDSIIndividual(DSI_INSUMO_INDIVIDUAL, idInsumo, formaEscolhida(dsi));
}

Sql SqlAlteraDSIInsumoIndividual(qint64 idDSI, const DocumentoDSIInsumoIndividual& dsi)
{
    return SqlAlteraDSIIndividual(DSI_INSUMO_INDIVIDUAL, idDSI, formaEscolhida(dsi));
}

Sql SqlExcluiDSIInsumoIndividual(qint64 idDSI) { return SqlExcluiDSIIndividual(DSI_INSUMO_INDIVIDUAL, idDSI); }

// The read and the delete take only a key, so there is no number form to blank.
Sql SqlDSIInsumoIndividual(qint64 idDSI) { return SqlDSIIndividual(DSI_INSUMO_INDIVIDUAL, idDSI); }

qint64 GravaDSIInsumoIndividual(ConexaoRef& cn, qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi)
{
    return GravaDSIIndividual(cn, DSI_INSUMO_INDIVIDUAL, idInsumo, formaEscolhida(dsi));
}

bool DSIInsumoIndividualRepetida(ConexaoRef& cn, qint64 idInsumo, const DocumentoDSIInsumoIndividual& dsi,
                                 bool* abriu)
{
    // abriu is passed through so the caller can refuse to write when the duplicate query did not
    // open.
    return DSIIndividualRepetida(cn, DSI_INSUMO_INDIVIDUAL, idInsumo, dsi, abriu);
}

bool ValidaDSIInsumoIndividual(const CamposDSIInsumoIndividual& c)
{
    const FormasNumeroDI& f = c.formas;
    // An entry in the later form needs the number's digits, non-blank and not refused as zero by
    // its rule. Otherwise ano, órgão and seqüencial must all be non-blank, and a missing one puts
    // the focus on ano.
    if (FormaPosterior1997(f)) {
        if (f.numero->digitos().trimmed().isEmpty())
            return Falha(f.numero, QStringLiteral("O campo número da DSI deve ser preenchido."));
        if (CampoNumeroDI::RecusaZero(f.numero, f.regraNumero))
            return false;
    } else if (Branco(f.ano) || Branco(f.orgao) || Branco(f.sequencial)) {
        return Falha(f.ano, QStringLiteral("Os campos ano, órgão e seqüencial devem ser preenchidos."));
    }
    // Reached only when the form in force passed its checks; a refusal here has already shown its
    // own message.
    if (RecusaNumeroGuardado(f))
        return false;
    if (Branco(c.bem))
        return Falha(c.bem, QStringLiteral("O campo número do bem deve ser preenchido."));
    // Filled first, then zero is checked against the bem's own rule; the quantity follows the same
    // two steps.
    if (CampoInteiro::RecusaZero(c.bem, c.regraBem))
        return false;
    if (Branco(c.quantidade))
        return Falha(c.quantidade, QStringLiteral("O campo quantidade deve ser preenchido."));
    if (CampoDecimal::RecusaZero(c.quantidade, c.regraQuantidade))
        return false;
    // The value pairs are checked last, so a missing value is reported only after every field
    // before it passed.
    return ConfereValoresDI(c.pares, c.selecionaMoeda);
}

} // namespace vut
