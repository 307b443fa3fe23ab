#pragma once
// The acquisition-invoice (NF) entry of the individual window, one implementation for the
// foreign product's "Documento de Origem" and the insumo's "Documentos de Origem": the rows'
// statements, the checks, the three commands and the row load's common part. The two entries
// run the same steps on other controls, tables and messages; what really differs between them
// (which box holds the unit value, the date's extra check, the order a row load sets the boxes
// in) stays with each page or comes in as a parameter.
// Every value reaches SQL as a bound parameter: the série, item and CFOP are whatever the
// fields hold, a pasted apostrophe included; table and column names are constants of this code.
#include "database/Conexao.h"
#include "individual/CamposNotaAquisicaoIndividual.h"
#include "platform/Foco.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QGridLayout;
class QLabel;
class QWidget;

namespace plat { class CaixaMarcacao; class Grade; class Lista; }

namespace vut {

class EventosGrade;
class Recordset;
class frmVUTindividualNovo;

// The columns both invoice grids share after their two owner keys; the alter compares NUMERO,
// SERIE, ITEM and CNPJ with the fields, the row load reads ID_NFA.
enum ColunaNFAIndividual {
    COL_NFA_IND_CODIGO = 3,
    COL_NFA_IND_NUMERO = 4,
    COL_NFA_IND_SERIE = 5,
    COL_NFA_IND_ITEM = 6,
    COL_NFA_IND_ID_NFA = 7,
    COL_NFA_IND_CNPJ = 8,
    COLUNAS_NFA_IND = 9,
};

// What an NF entry holds: texts as they stand, the masked fields' digits.
struct NotaAquisicaoIndividual {
    QString numero;
    QString serie;
    QString item;
    QString data;  // the emission date's eight digits
    QString cfop;
    QString cnpj;  // the CNPJ's fourteen digits
    bool decretoLei = false;
    bool obsolescencia = false; // the foreign product's entry alone has the box
    QString valorUnitario;
    QString quantidade;
};

// Where one entry's invoices are stored: the table, the key of the row they hang on, the
// quantity's columns (`quantidade` + "_UNID_NFS" and "_UNID_EST") and whether the
// obsolescence flag is written.
struct TabelaNFAIndividual {
    const char* tabela;
    const char* dono;
    const char* quantidade;
    bool comObsolescencia;
};
// A foreign product's invoices hang on the outgoing invoice's item.
inline constexpr TabelaNFAIndividual NFA_PE_INDIVIDUAL{"ITEM_NFA_PE_IND", "ID_ITEM", "QT_PROD", true};
// An insumo's invoices hang on one insumo of one invoice item, so no declaration, insumo code or
// destination is stored with them.
inline constexpr TabelaNFAIndividual NFA_INSUMO_INDIVIDUAL{"ITEM_NFA_INS_IND", "ID_INSUMO", "QT_INSUMO", false};

// An invoice of the owner with the same number, série, item and issuer's CNPJ. The number
// compares in its six-digit zero-filled form on both sides: it is stored as typed, while a
// restored declaration may hold it zero-filled.
Sql SqlNFARepetidaIndividual(const TabelaNFAIndividual& t, qint64 dono, const NotaAquisicaoIndividual& nota);
// The number as typed; "S"/"N"; the unit value with seven decimals (blank stays empty text),
// the quantity with five. The new key comes back through the connection's last inserted key.
Sql SqlInsereNFAIndividual(const TabelaNFAIndividual& t, qint64 dono, const NotaAquisicaoIndividual& nota);
// The owner the invoice belongs to stays.
Sql SqlAlteraNFAIndividual(const TabelaNFAIndividual& t, qint64 idNFA, const NotaAquisicaoIndividual& nota);
Sql SqlExcluiNFAIndividual(const TabelaNFAIndividual& t, qint64 idNFA);
// The invoice as the row load reads it.
Sql SqlNFAIndividual(const TabelaNFAIndividual& t, qint64 idNFA);

// Whether the owner already has an invoice of that key; no answer when the query could not be
// opened (the database layer has reported it).
std::optional<bool> NFAIndividualRepetida(ConexaoRef& cn, const TabelaNFAIndividual& t, qint64 dono,
                                          const NotaAquisicaoIndividual& nota);

// One page's NF entry: its controls, where its rows go and how its checks differ.
struct EntradaNFAIndividual {
    frmVUTindividualNovo* janela = nullptr;
    CamposNotaAquisicaoIndividual campos;
    plat::CaixaMarcacao* decretoLei = nullptr;
    plat::CaixaMarcacao* obsolescencia = nullptr; // none on the insumo's entry
    plat::Grade* grade = nullptr;
    const TabelaNFAIndividual* tabela = nullptr;
    qint64 dono = 0;          // the item or insumo the invoices hang on
    qint64* id = nullptr;     // the invoice loaded in the entry, 0 for none
    // The list whose choice the include needs first, and its message when nothing is chosen.
    plat::Lista* escolha = nullptr;
    QString semEscolha;

    // The checks' own messages: the date's and the quantity's differ between include and alter
    // on the insumo's entry.
    QString dataVazia;
    QString dataVaziaAlteracao;
    QString quantidadeVazia;
    QString quantidadeVaziaAlteracao;
    QString valorVazio;
    // The declaration's page alone, and the page with its documents sub-page: the série, item
    // and CFOP rules and the CFOP's three checks bring the sub-page forward, the quantity and
    // unit value rules the page. The number, date and CNPJ rules bring `paginasIdentidade`, and
    // so does the check of a date that is no date, made before the CFOP's.
    QList<plat::Pagina> pagina;
    QList<plat::Pagina> subpagina;
    QList<plat::Pagina> paginasIdentidade;
    // The insumo's CFOP refuses a three-digit code after 2002 without moving the pages.
    bool anoSuperiorSemPaginas = false;
    // The CFOP's checks show the pages before the message instead of after it.
    bool paginasAntesCFOP = false;
    // The CFOP reads trimmed for its checks.
    bool aparaCFOP = false;
    // The unit value is asked for while the Decreto-Lei box is ticked (true) or while its field
    // is open (false: the obsolescence box closes it too).
    bool valorPelaCaixa = false;
    // A duplicate query that could not be opened stops the include and the alter (true), or
    // counts as no duplicate (false).
    bool paraSemConsulta = false;
    // The include keeps the new row's key as the loaded invoice before the entry is cleared.
    bool guardaIdIncluido = false;

    // After every write: the page's grid reloaded, the entry emptied, no invoice loaded.
    std::function<void()> encerra;
};

// The messages both entries word alike.
namespace msg {
inline const QString NUMERO_NFA_VAZIO_IND = QStringLiteral("O campo número da NF de entrada deve ser preenchido.");
inline const QString SERIE_NFA_VAZIA_IND = QStringLiteral("O campo série deve ser preenchido.");
inline const QString ITEM_NFA_VAZIO_IND = QStringLiteral("O campo item deve ser preenchido.");
inline const QString CFOP_NFA_VAZIO_IND = QStringLiteral("O campo CFOP deve ser preenchido.");
inline const QString CFOP_NFA_CURTO_IND = QStringLiteral("Campo inválido.");
inline const QString CNPJ_NFA_VAZIO_IND = QStringLiteral("O campo CNPJ deve ser preenchido.");
inline const QString NFA_JA_INCLUIDA_IND = QStringLiteral("NF de entrada já incluída.");
} // namespace msg

// The entry's fields bound to their rules, silent while a declaration opens.
void LigaEntradaNFAIndividual(const EntradaNFAIndividual& e);

// The entry's fields as they stand.
NotaAquisicaoIndividual NotaNFAIndividualDosCampos(const EntradaNFAIndividual& e);

// The checks in the include's order; the first failure is shown with the focus on its field.
// The number, the série, the item, the quantity and the unit value asked for are refused as zero
// where their fields' rules refuse it, with those rules' messages, in the alter as well. The alter
// leaves out the four key fields' blank checks (it makes them itself, with the zeros of the key's
// number, série and item, before its duplicate test) and words the date and the quantity as its
// own.
bool ValidaNFAIndividual(const EntradaNFAIndividual& e, bool alteracao);

// The three commands. Each write marks the declaration changed and ends with `encerra`.
void IncluiNFAIndividual(const EntradaNFAIndividual& e);
void AlteraNFAIndividual(const EntradaNFAIndividual& e);
void ExcluiNFAIndividual(const EntradaNFAIndividual& e);

// The loaded invoice read into the entry: the identity and the CFOP here, then `resto` sets the
// boxes, the value and the quantity in the order its page needs (a box's rule empties the value).
void CarregaNFAIndividual(const EntradaNFAIndividual& e, const std::function<void(const Recordset&)>& resto);
// A stored flag onto its box: "S" ticks, "N" unticks, anything else leaves the box as it stands.
void CaixaPeloIndicadorNFA(plat::CaixaMarcacao* caixa, const QString& indicador);

// The fields' widths and the invoice's identity as a clerk reads it off the paper: the number,
// série, date, item and CFOP in a row, the issuer below.
QGridLayout* IdentidadeNFAIndividual(const CamposNotaAquisicaoIndividual& c, const char* legendaData);
// The amounts under their captions: the quantity, the unit value, then any `extras` pairs of a
// caption and its field.
QGridLayout* ValoresNFAIndividual(QLabel* legendaQuantidade, const CamposNotaAquisicaoIndividual& c,
                                  const char* legendaValor, std::initializer_list<std::pair<QLabel*, QWidget*>> extras = {});
// The invoices' grid family: the row change loads through `carregaLinha`; no mouse-up handler, a
// drag may leave several rows selected.
EventosGrade* EventosGradeNFAIndividual(plat::Grade* grade, bool* focoGrade, std::function<void()> carregaLinha);

} // namespace vut
