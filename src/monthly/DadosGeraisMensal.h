#pragma once
// The general data of a monthly declaration, apart from any window: the values the fields
// hold, the copy of them as they stand in the database, the checks of the fields the
// validation looks at (the process number's is both windows' own), the change test, the
// writing (numbering a new declaration first) and the reading of a stored declaration.
#include "database/Conexao.h"
#include "declaration/LinhaVUT.h" // GravacaoDadosGerais, LinhaVUTArmazenada
#include "declaration/PaginaRetificacao.h" // ChecaProcessoRestituicao and its messages

#include <QString>

namespace vut {

// What the general-data fields hold; masked fields give their digits only.
struct DadosGeraisMensal {
    QString mes;              // txtDadosGeraisMensal(0), as typed
    QString ano;              // txtDadosGeraisMensal(1)
    QString cnpj;             // mskDadosGerais(1)
    QString banco;            // txtDadosGerais(1)
    QString agencia;          // txtDadosGerais(2)
    QString conta;            // txtDadosGerais(3)
    QString numVUTRetificacao; // mskDadosGerais(0)
    bool mandado = false;     // ChkMand_Retif(0) ticked
    bool retificacao = false; // ChkMand_Retif(1) ticked
    bool restituicao = false; // ChkSimRest ticked (greyed counts as not ticked)
    QString numProcesso;      // mskDadosGerais(3)
    QString qtTotInsumo;      // mskPIsemPPB(0), kept with the general data only as a copy
};

// The general data as last loaded or saved, and the declaration's identifier: the public
// variables of the monthly window that its pages read.
struct InstantaneoDadosGerais {
    QString idMicro; // empty while a new declaration has not been stored
    QString vMesRef;
    QString vAnoRef;
    QString vCNPJ;
    QString vBanco;
    QString vAgencia;
    QString vContaCorrente;
    QString vNumVUTRetificacao;
    QString vNumMandadoJudicial = QStringLiteral("N");
    QString vIndRetificacao = QStringLiteral("N");
    QString vNumProcesso;
    QString vIdRest = QStringLiteral("N");
    QString vQtTotinsumoMen;

    // The values of a window that has just been loaded or given a new declaration.
    void reinicia() { *this = InstantaneoDadosGerais(); }
};

// The messages of the general-data checks, as the user reads them.
namespace msg {
inline const QString CNPJ_VAZIO = QStringLiteral("O campo CNPJ do internador deve ser preenchido.");
inline const QString MES_VAZIO = QStringLiteral("O campo mês de referência deve ser preenchido.");
inline const QString MES_INVALIDO = QStringLiteral("Mês de referência invalido!");
inline const QString ANO_VAZIO = QStringLiteral("O campo ano de referência deve ser preenchido.");
} // namespace msg

// The year message names the first year refused: the current one plus 10.
QString MensagemAnoInvalido(int anoAtual);

// Each check answers empty text when the field is acceptable, else the message to show.
// The CNPJ's own digit check is the shared ValidaCNPJ, which reports by itself.
QString ChecaMesReferencia(const QString& mes);
QString ChecaAnoReferencia(const QString& ano, int anoAtual);
// An accepted month of one character gets its leading zero.
QString CompletaMesReferencia(const QString& mes);

// True when some field differs from the copy; an incomplete CNPJ and an unticked
// restitution box never count as a change by themselves.
bool TestaDadosGerais(const DadosGeraisMensal& campos, const InstantaneoDadosGerais& copia);

// Writes the general data when they changed (without validating them), inside the open
// transaction of `conexao`: updates the stored rows, or numbers a new declaration and
// inserts them. Renews the copy and raises the pending-changes flag when it writes.
GravacaoDadosGerais GravaDadosGerais(ConexaoRef& conexao, const DadosGeraisMensal& campos,
                                      InstantaneoDadosGerais& copia);

// A stored monthly declaration as the window shows it.
struct DeclaracaoMensalArmazenada : LinhaVUTArmazenada {
    QString referencia; // DT_REFERENCIA_VUT, MMYYYY
};

enum class LeituraDeclaracao { Lida, SemVUT, SemVUTMensal };

// Reads the declaration row and its month row; says which of them is missing.
LeituraDeclaracao LeDeclaracaoMensal(ConexaoRef& conexao, const QString& idMicro,
                                     DeclaracaoMensalArmazenada& declaracao);

} // namespace vut
