#pragma once
// The VUT row, common ground of the monthly and the individual declaration: both write the
// same columns of it, each kind adding its own (the type, the inscrição estadual, the emptied
// court-order number).
#include "database/Conexao.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace vut {

class Recordset;

// What a storage of the general data did.
enum class GravacaoDadosGerais { Nenhuma, Atualizada, Numerada };

// Every column is written as text: an empty field gives '' and never NULL.
QVariant TextoColuna(const QString& s);
// A box's flag as stored: "S" ticked, "N" otherwise.
QString Indicador(bool marcado);
// A stored flag as its box shows it, for the change test's copy: a NULL or empty flag (an
// older database's, or a row written without it) is the unticked box's "N", so a declaration
// only looked at shows no change; any other value as stored.
QString IndicadorComoMostrado(const QString& armazenado);

// How a change test compares a field it reads trimmed with its copy in the snapshot: blanks at
// either end count on neither side. The copy taken at opening is the stored text, which may
// keep blanks (a restored série fills its five places), so trimming the field alone would
// find a change in a declaration that was only looked at. Exact text otherwise (case counts).
bool DifereDaCopia(const QString& campo, const QString& copia);

// The columns both kinds write, values as stored (masked fields as their digits).
struct LinhaVUT {
    QString numVUT;      // NR_VUT, the rectified declaration's number; stored empty unless retificacao
    QString cnpj;        // NR_CNPJ_INTERNADOR
    QString banco;       // NR_BANCO_ARREC
    QString agencia;     // NR_AG_BCO_ARREC
    QString conta;       // NR_CC_AG_BCO_ARREC
    QString numProcesso; // NR_PROC_ADM_FISCAL
    bool mandado = false;
    bool retificacao = false;
    bool restituicao = false;
};

// The VUT row's columns both windows show, each as stored (a null column reads as empty text).
struct LinhaVUTArmazenada {
    QString banco, agencia, conta, cnpj, numVUT, numProcesso;
    QString indMandado, indRestituicao, indRetificacao;
};

// Those columns of the current row of `rs`, a query of the VUT table.
void LeLinhaVUT(const Recordset& rs, LinhaVUTArmazenada& d);

// What one kind writes and the other does not.
struct ColunasPropriasVUT {
    QString tipo;                             // CD_TIPO_VUT, written by the insert only
    std::optional<QString> inscricaoEstadual; // NR_INSCRICAO_EST, insert and update
    bool apagaNumeroMandado = false;          // NR_MANDADO_JUDIC emptied by the update
};

// Inserts the row of the new declaration `idMicro` or, with `nova` false, updates every column
// of its row; columns not named keep what the database gives them.
void GravaLinhaVUT(ConexaoRef& conexao, const QString& idMicro, bool nova, const LinhaVUT& linha,
                   const ColunasPropriasVUT& proprias);

// The row of a declaration saved with its retificação box unticked, as the box's untick leaves
// the fields: no retificação, no rectified number, no process number, no restituição. What an
// older database or a take-over kept of one under the unticked box is shown nowhere and no file
// declares it: the save stores the declaration as its window shows it.
void GravaLinhaSemRetificacao(ConexaoRef& conexao, const QString& idMicro);

} // namespace vut
