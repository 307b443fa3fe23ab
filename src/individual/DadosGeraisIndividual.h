#pragma once
// The general data of an individual declaration apart from any window: what the fields hold,
// the copy of them as they stand in the database (the snapshot the change test compares with),
// the change test, the storage (numbering a new declaration first), the reading of a stored
// declaration with its outgoing invoice, and the invoice's date as the pages show it.
#include "database/Conexao.h"
#include "declaration/LinhaVUT.h" // GravacaoDadosGerais, LinhaVUTArmazenada
#include "fieldrules/ConsultaUF.h" // LeNomeUF

#include <QString>

namespace vut {

// The general data as last loaded or stored, and the declaration's keys: public variables of
// the individual window that its pages read. Every snapshot value is text as stored.
struct InstantaneoDadosGeraisIndividual {
    QString idMicro;  // empty while a new declaration has not been stored
    qint64 idNfs = 0; // NOTA_FISCAL_SAIDA key: every item page reads and inserts under it

    QString vIndMandadoJudic = QStringLiteral("N");
    QString vNrBancoArrec;
    QString vNrAgBcoArrec;
    QString vNrCcAgBcoArrec;
    QString vNrProcAdmFiscal;
    QString vNrVut;
    QString vNrCnpjInternador;
    QString vNrInscricaoEst;
    QString vNrNfSaida;
    QString vNrSerieNfSaida;
    QString vCdOpFiscal;
    QString vCdUfDestino;
    QString vDtEmissNfSaida;
    QString vDtSaidaNfSaida;
    QString vNrDestinat;
    QString vCdTipoDestinat;
    QString vIndRestituicao = QStringLiteral("N");
    QString vIndRetificacao = QStringLiteral("N");
    QString vIndSaidaAlcAo = QStringLiteral("N");

    // The nineteen values of a window just loaded or given a new declaration; the keys stay.
    void reiniciaInstantaneo();
};

// What the general-data fields hold: masked fields give their digits, text boxes and the UF
// list their text, each as it stands (untrimmed). The VUT row's part (LinhaVUT) comes from
// ChkMand_Retif(0) and (1), ChkSimRest, txtDadosGerais(1) to (3) and mskDadosGerais(0), (1), (3).
struct DadosGeraisIndividual : LinhaVUT {
    bool alc = false;              // ChkMand_Retif(2)
    QString inscricaoEstadual;     // mskDadosGerais(2)
    QString numeroNota;            // mskDadosGeraisIndividual(3)
    QString serie;                 // txtDadosGeraisIndividual(1)
    QString cfop;                  // txtDadosGeraisIndividual(2)
    QString uf;                    // cboUF
    QString emissao;               // mskDadosGeraisIndividual(0)
    QString saida;                 // mskDadosGeraisIndividual(1)
    QString destinatario;          // mskDadosGeraisIndividual(2)
    bool destinatarioCNPJ = false; // optCNPJ_tabDadosGerais_Individual chosen
    bool destinatarioCPF = false;  // optCPF_tabDadosGerais_Individual chosen
};

// True when some field differs from the copy, both compared trimmed (DifereDaCopia). The
// recipient's kind counts only against a stored kind, so a new declaration's never does.
bool TestaDadosGerais(const DadosGeraisIndividual& campos, const InstantaneoDadosGeraisIndividual& copia);

// Stores the general data when they changed (without validating them), inside the open
// transaction of `conexao`: renews the copy and raises the pending-changes flag, then updates
// the three stored rows, or numbers a new declaration, inserts them and takes the keys.
GravacaoDadosGerais GravaDadosGerais(ConexaoRef& conexao, const DadosGeraisIndividual& campos,
                                      InstantaneoDadosGeraisIndividual& copia);

// A stored individual declaration: the VUT row, its VUT_INDIVIDUAL row and its outgoing
// invoice, each column as stored (a null column reads as empty text).
struct DeclaracaoIndividualArmazenada : LinhaVUTArmazenada {
    // VUT, besides what both kinds have
    QString inscricaoEstadual;
    // VUT_INDIVIDUAL
    QString saidaAlcAo;
    // NOTA_FISCAL_SAIDA
    qint64 idNfs = 0;
    QString numeroNota, serieNota, emissao, saida, cfop, tipoDestinatario, destinatario, ufDestino;
};

enum class LeituraIndividual { Lida, SemVUT, SemVUTIndividual, SemNotaFiscal };

// Reads the three rows of the declaration `idMicro`; says which of them is missing.
LeituraIndividual LeDeclaracaoIndividual(ConexaoRef& conexao, const QString& idMicro,
                                         DeclaracaoIndividualArmazenada& declaracao);

// The stored values the snapshot takes when the declaration is opened (keys included), each as
// stored, blanks included; the rectified number only for a retificação, as the opening shows it.
void CopiaParaInstantaneo(const QString& idMicro, const DeclaracaoIndividualArmazenada& d,
                          InstantaneoDadosGeraisIndividual& copia);

// A date value of eight digits (day, month, year) as the pages' labels show it: "dd/mm/yyyy".
// Fewer digits are completed with zeros on the left, as a number would be; blank stays blank.
QString DataDaNota(const QString& digitos);

} // namespace vut
