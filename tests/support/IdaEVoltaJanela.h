#pragma once
// What the round trips of declarations typed into the windows share: the reference tables the
// entries name, valid numbers for each case, the tally of saved and refused declarations, and
// the round trip itself: every saved declaration written by Gravar Backup and by Gravar para
// Transmissão, each file read back into a fresh database and written again, byte for byte.
#include "ApoioTeste.h"

#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QAbstractButton;
namespace vut { class frmVUTKOR; }

namespace teste::idavolta {

// Modalities and document kinds as the tally names them.
inline const QString PE = QStringLiteral("PE");
inline const QString PI_COM_PPB = QStringLiteral("PI com PPB");
inline const QString PI_SEM_PPB = QStringLiteral("PI sem PPB");
inline const QString NACIONAL = QStringLiteral("100% nacional");
inline const QString DI = QStringLiteral("DI");
inline const QString DSI = QStringLiteral("DSI");
inline const QString NFA = QStringLiteral("NFA");

// The NCM codes 12345678 and 87654321, the products AB, ABC, P2, Q1, Q2 and the insumos I1 and I2, the
// units CAIXA, KILOGRAMA, UNIDADE and METRO, the currencies 220 and 978, the states SP, AC,
// RJ and AM: what the typed entries name, on the connection the program opened.
void InsereReferencias();

// A CNPJ of its own for the case `n` (the first eight digits from n, branch 0001, its check
// digits): each declaration is told apart by it.
QString CnpjDoCaso(int n);
// `nove` digits completed with the check digit of `tipo` ("VUT", "DI", "DSI"); with `errado`,
// the next digit instead, which the check refuses.
QString ComDigito(const QString& nove, const QString& tipo, bool errado = false);

// The declarations a run built: for each, the modalities and document kinds its includes
// stored, and whether the window saved it.
class Contagem {
public:
    void conta(const QStringList& tipos, bool salva);
    // "PE: 12 salvas, 3 recusadas; ..." in a fixed order.
    QString resumo() const;
    // The modalities and kinds never saved.
    QStringList nuncaSalvos() const;

private:
    QMap<QString, std::pair<int, int>> m_porTipo;
};

// The seeds of the random declarations: the fixed list, or as many of it (continued 1, 2, ...)
// as VUT_IDA_VOLTA_SEMENTES asks.
QList<quint32> Sementes();

// One declaration typed and saved: its identifier (empty when the window refused to save it),
// the modalities and kinds its includes stored, and what happened on the way.
struct Montagem {
    QString id;
    QStringList incluidos;
    QStringList registro;
};

// The random declarations per seed: 3, or VUT_IDA_VOLTA_CASOS.
int CasosPorSemente();

// The main window on a fresh database, messages answered, the clock fixed, the reference
// tables stored: where the declarations are typed and where their files are read back.
struct Programa {
    BancoTeste banco{false};
    Mensagens mensagens;
    EncerramentoCapturado encerramento;
    RelogioFixo relogio{QDateTime(QDate(2009, 8, 10), QTime(9, 0))};
    std::unique_ptr<vut::frmVUTKOR> principal;
    QStringList incluidos; // the modalities and kinds of the current declaration's includes
    QStringList registro;  // what happened to it, for the log

    Programa();
    virtual ~Programa();

    // A new declaration by the main window's command `comando`.
    void nova(const char* comando);
    // Clicks an Incluir: true when no message came (the rows are in); a refusal is logged.
    bool inclui(QAbstractButton* botao, const QString& oque);
    // Saves by Salvar, or by Fechar answered Sim, then closes the window (answering Não where
    // the save was refused); the committed declaration of `cnpj`, empty when none.
    Montagem salvaEFecha(bool fechaComSim, const QString& cnpj);
};

// The files of each operation ("backup", "transmissao"), in the order of the declarations.
using Arquivos = QMap<QString, QStringList>;
// Writes each of `ids` (saved in `programa`'s database) with both operations, as the file
// window's OK does, into `pasta`/backup and `pasta`/transmissao; the refusals, one a line.
QStringList GravaTodas(Programa& programa, const QStringList& ids, const QString& pasta, Arquivos& arquivos);
// Reads each file back into a fresh program's database (one per operation; no other program
// may be alive), writes it again with the same operation and compares the two files; what
// failed, one a line.
QStringList LeEGravaDeNovo(const Arquivos& arquivos, const QString& pasta);

// The whole check for one window: each of `casos` (by name; the first `daTabela` from the
// table, the rest random) typed and saved by `monta` in the program `cria` starts, every saved
// declaration written, read back and written again; the counts printed, every failure listed.
void Executa(const QString& janela, const QStringList& casos, int daTabela,
             const std::function<std::unique_ptr<Programa>()>& cria,
             const std::function<Montagem(Programa&, int)>& monta);

} // namespace teste::idavolta
