#pragma once
// What the round trips of declarations typed into the windows share: the reference tables the
// entries name, valid numbers for each case, the tally of saved and refused declarations, and
// the round trip itself: every saved declaration written by Gravar Backup and by Gravar para
// Transmissão, each file read back into a fresh database and written again, byte for byte.
#include "ApoioTeste.h"
#include "MensalTeste.h"

#include "core/FormularioAtual.h"
#include "core/JanelaTrabalho.h"
#include "declaration/ValoresDiferenca.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QTest>

#include <QMap>
#include <QMdiSubWindow>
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
    QString falha; // a saved declaration the window should have refused
};

// How the retificação is left on the general data when the declaration is saved.
enum class Retificacao { Nenhuma, Valida, ValidaComValores, Vazia, Zeros, DigitoErrado, EsvaziadaDepoisDeValores };
inline const std::pair<const char*, Retificacao> RETIFICACOES[] = {
    {"retificação válida", Retificacao::Valida},
    {"retificação válida com valores", Retificacao::ValidaComValores},
    {"retificação sem número", Retificacao::Vazia},
    {"retificação de zeros", Retificacao::Zeros},
    {"retificação com dígito errado", Retificacao::DigitoErrado},
    {"retificação esvaziada depois dos valores", Retificacao::EsvaziadaDepoisDeValores},
};
// Each state of the list on a declaration of one 100% nacional item, saved by Salvar and by
// Fechar answered Sim: the cases appended to `casos`.
template <typename Caso>
void AcrescentaRetificacoes(QList<Caso>& casos)
{
    for (const auto& [nome, retificacao] : RETIFICACOES)
        for (const bool sim : {false, true}) {
            Caso c;
            c.nome = QString::fromUtf8(nome) + (sim ? QStringLiteral(", Fechar + Sim") : QStringLiteral(", Salvar"));
            c.nacional = true;
            c.retificacao = retificacao;
            c.fechaComSim = sim;
            casos << c;
        }
}
// None in a quarter of the draws, each state of the list otherwise.
Retificacao RetificacaoSorteada(QRandomGenerator& g);

// The random declarations per seed: 3, or VUT_IDA_VOLTA_CASOS.
int CasosPorSemente();

// The sample tables of exemplos/ read by the program's own table import (the currency, NCM,
// product, state and unit files), the unit names `unidadesAMais` added to the unit file first:
// what a clerk's database holds after the README's walk, every name padded to its field.
void ImportaExemplos(const QStringList& unidadesAMais = {});

// The reference tables a program starts with: the few of InsereReferencias, or the samples.
enum class Tabelas { Proprias, Exemplos };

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
    QStringList falhas;    // what the window did that it must not, found while typing it

    explicit Programa(Tabelas tabelas = Tabelas::Proprias, const QStringList& unidadesAMais = {});
    virtual ~Programa();

    // A new declaration by the main window's command `comando`.
    void nova(const char* comando);
    // Clicks an Incluir: true when no message came (the rows are in); a refusal is logged.
    bool inclui(QAbstractButton* botao, const QString& oque);
    // Saves by Salvar, or by Fechar answered Sim, then closes the window (answering Não where
    // the save was refused); the committed declaration of `cnpj`, empty when none.
    Montagem salvaEFecha(bool fechaComSim, const QString& cnpj);
};

// The declaration window closed by Fechar keeping nothing more (a question answered Não); a field
// whose leave refuses its value (a number the window saved but its field does not take) is
// emptied first, as a clerk giving up on it does. False when a window is still open.
bool FechaSemGuardar(vut::frmVUTKOR& principal, Mensagens& mensagens);

// One declaration `id` written as the file window's OK does, by Gravar Backup (`backup`) or by
// Gravar para Transmissão, into `pasta`: the file's path, empty when the writer refused it (its
// messages then in `mensagens`).
QString GravaArquivo(vut::frmVUTKOR& principal, Mensagens& mensagens, const QString& id, bool backup,
                     const QString& pasta);
// The file read back by Restaurar Backup (`backup`) or by Importar VUT, a declaration already
// stored under its keys replaced: the identifier it was given, empty when it was not read.
QString LeArquivo(vut::frmVUTKOR& principal, Mensagens& mensagens, const QString& arquivo, bool backup);

// What differs between two record files of one declaration, an insumo's destinations (a record
// 33 with the records 34 to 36 under it) compared as groups in any order, as a read-back writes
// them in the order of the slots the reader stores them in: empty when they agree, else the first
// record that differs, by number, type and first column, with both records.
QString DiferencaArquivos(const QString& antes, const QString& depois);

// The files of each operation ("backup", "transmissao"), in the order of the declarations.
using Arquivos = QMap<QString, QStringList>;
// Writes each of `ids` (saved in `programa`'s database) with both operations, as the file
// window's OK does, into `pasta`/backup and `pasta`/transmissao; the refusals, one a line.
QStringList GravaTodas(Programa& programa, const QStringList& ids, const QString& pasta, Arquivos& arquivos);
// Reads each file back into a fresh program's database (one per operation; no other program
// may be alive), writes it again with the same operation and compares the two files; what
// failed, one a line.
QStringList LeEGravaDeNovo(const Arquivos& arquivos, const QString& pasta);

// Back on a window's general data: the mandado box ticked with a value, and the retificação
// box ticked with its number as `r` leaves it (values included under a valid number first
// where `r` asks for them); with `restituicao`, then the Restituição box ticked and a process
// number typed.
template <typename Janela>
void MarcaValores(Programa& p, Janela* j, bool mandado, Retificacao r, bool restituicao = false)
{
    auto valor = [&p, j](int pagina, const QString& texto) {
        vut::ValoresDiferenca* v = j->valores;
        teste::ClicaAba(j->tabValores, pagina);
        teste::Escolhe(v->cboModalidade[pagina], QStringLiteral("VUT - PE"));
        teste::Escolhe(v->cboDescricao[pagina], QStringLiteral("COFINS"));
        teste::Digita(v->mskValor[pagina], texto);
        p.inclui(v->cmdIncluirValores[pagina], QStringLiteral("valor"));
    };
    const QString valido = ComDigito(QStringLiteral("090000001"), QStringLiteral("VUT"));
    teste::ClicaAba(j->tabDeclaracao, 0);
    if (mandado) {
        QTest::mouseClick(j->ChkMand_Retif[0], Qt::LeftButton);
        valor(0, QStringLiteral("10"));
    }
    if (r == Retificacao::Nenhuma)
        return;
    QTest::mouseClick(j->ChkMand_Retif[1], Qt::LeftButton);
    switch (r) {
    case Retificacao::Nenhuma:
    case Retificacao::Vazia:
        break;
    case Retificacao::Valida:
        teste::Digita(j->mskDadosGerais[0], valido);
        break;
    case Retificacao::Zeros:
        teste::Digita(j->mskDadosGerais[0], QStringLiteral("0000000000"));
        break;
    case Retificacao::DigitoErrado:
        teste::Digita(j->mskDadosGerais[0], ComDigito(QStringLiteral("090000001"), QStringLiteral("VUT"), true));
        break;
    case Retificacao::ValidaComValores:
    case Retificacao::EsvaziadaDepoisDeValores:
        teste::Digita(j->mskDadosGerais[0], valido);
        valor(1, QStringLiteral("40"));
        if (r == Retificacao::EsvaziadaDepoisDeValores)
            teste::Digita(j->mskDadosGerais[0], QString());
        break;
    }
    if (restituicao) {
        teste::ClicaAba(j->tabDeclaracao, 0);
        teste::ClicaAba(j->tabValores, 1);
        QTest::mouseClick(j->ChkSimRest, Qt::LeftButton);
        teste::Digita(j->mskDadosGerais[3], QStringLiteral("12345123456123412"));
    }
}

// The three currency and unit value rows of an insumo's DI or DSI, each one the window leaves
// enabled: 220 at 1,5, 978 at 0,25 and 978 at 2.
void DigitaValoresUnitarios(plat::CampoTexto* const* moedas, plat::CampoMascarado* const* valores);

// One case typed into a new declaration: the window `Janela` (code `codigo`) opened by the main
// window's command `comando` and maximized (`falha` the test's failure when it does not open),
// its general data and pages typed by `digita(janela, cnpj)` with the case's own CNPJ, then the
// case's mandado and retificação, saved as the case says and closed.
template <typename Janela, typename Caso, typename Digita>
Montagem MontaNova(Programa& p, const char* comando, int codigo, const char* falha, const Caso& c, int n,
                   Digita digita)
{
    p.nova(comando);
    auto* j = qobject_cast<Janela*>(vut::Formulario(codigo));
    if (!j) {
        QTest::qFail(falha, __FILE__, __LINE__);
        return {};
    }
    if (QMdiSubWindow* s = j->subJanela())
        s->showMaximized();
    const QString cnpj = CnpjDoCaso(n);
    digita(j, cnpj);
    MarcaValores(p, j, c.mandado, c.retificacao, c.restituicao);
    return p.salvaEFecha(c.fechaComSim, cnpj);
}

// The whole check for one window: each of `casos` (by name; the first `daTabela` from the
// table, the rest random) typed and saved by `monta` in the program `cria` starts, every saved
// declaration written, read back and written again; the counts printed, every failure listed.
void Executa(const QString& janela, const QStringList& casos, int daTabela,
             const std::function<std::unique_ptr<Programa>()>& cria,
             const std::function<Montagem(Programa&, int)>& monta);

// Executa for the window of `Janela`, a Programa whose monta(caso, n) types, saves and closes
// one case (with n from 1): the cases of `tabela`, then CasosPorSemente() cases drawn by
// `sorteado` from each seed, named after it.
template <typename Janela, typename Caso>
void ExecutaCasos(const QString& janela, QList<Caso> casos, Caso (*sorteado)(QRandomGenerator&, int))
{
    const int daTabela = int(casos.size());
    for (const quint32 semente : Sementes()) {
        QRandomGenerator g(semente);
        for (int i = 0; i < CasosPorSemente(); ++i) {
            casos << sorteado(g, i);
            casos.last().nome += QStringLiteral(" da semente %1").arg(semente);
        }
    }
    QStringList nomes;
    for (const Caso& c : casos)
        nomes << c.nome;
    Executa(janela, nomes, daTabela, [] { return std::make_unique<Janela>(); },
            [&casos](Programa& p, int n) { return static_cast<Janela&>(p).monta(casos.at(n), n + 1); });
}

} // namespace teste::idavolta
