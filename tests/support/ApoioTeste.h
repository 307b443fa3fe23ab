#pragma once
// What every test of the program needs: a fresh database in a temporary program folder,
// recorded message boxes with scripted answers, a fixed clock and a catchable program end.
#include "platform/MessageBox.h"
#include "platform/Relogio.h"
#include "platform/Encerramento.h"

#include <QDateTime>
#include <QVariant>
#include <QEvent>
#include <QObject>
#include <QList>
#include <QQueue>
#include <QTemporaryDir>

class QWidget;

namespace teste {

// A temporary program folder holding a fresh copy of the delivered database, set as the
// program's folder; the core's state starts clean and is cleaned again at the end.
class BancoTeste {
public:
    explicit BancoTeste(bool abreConexao = true);
    ~BancoTeste();
    QString pasta() const { return m_dir.path(); }
    QString caminhoBanco() const;

private:
    QTemporaryDir m_dir;
};

// Records every message box and answers it: scripted answers first, then the box's first button.
class Mensagens {
public:
    Mensagens();
    ~Mensagens();
    void responde(plat::Resposta r) { m_respostas.enqueue(r); }
    // Drops the scripted answers no box has taken.
    void esqueceRespostas() { m_respostas.clear(); }
    const QList<plat::PedidoMensagem>& lista() const { return m_lista; }
    int quantidade() const { return int(m_lista.size()); }
    plat::PedidoMensagem ultima() const { return m_lista.isEmpty() ? plat::PedidoMensagem{} : m_lista.constLast(); }
    QStringList textos() const;
    void limpa() { m_lista.clear(); }
    // While the next box whose text holds `trecho` is up, the program is asked to quit, as a
    // session's end asks it; the box is then answered as scripted.
    void pedeSaidaEm(const QString& trecho) { m_saidaEm << trecho; }
    int saidasPedidas() const { return m_saidasPedidas; }

private:
    QList<plat::PedidoMensagem> m_lista;
    QQueue<plat::Resposta> m_respostas;
    QStringList m_saidaEm;
    int m_saidasPedidas = 0;
    plat::Respondedor m_anterior;
};

// The program's end throws plat::ProgramaEncerrado instead of leaving the process.
class EncerramentoCapturado {
public:
    EncerramentoCapturado();
    ~EncerramentoCapturado();

private:
    plat::Encerrador m_anterior;
};

// The clock stands still at the given moment (it can be moved).
class RelogioFixo {
public:
    explicit RelogioFixo(const QDateTime& momento);
    ~RelogioFixo();
    void define(const QDateTime& momento) { *m_momento = momento; }
    void avanca(qint64 segundos) { *m_momento = m_momento->addSecs(segundos); }

private:
    std::shared_ptr<QDateTime> m_momento;
    plat::FonteHora m_anterior;
};

// Installed as an event filter: refuses every close of the widget it watches, as a window
// whose closing question was cancelled does.
class RecusaFechamento : public QObject {
public:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::Close)
            return false;
        evento->ignore();
        return true;
    }
};

QString TextoIcone(plat::Icone icone);

// The answer of a box's first button, as a user pressing Enter on it gives.
plat::Resposta PrimeiroBotao(plat::Botoes botoes);

// A file's bytes (empty when it cannot be read) and its inode (0 when it is not there): the
// same bytes under the same inode is the same file, untouched.
QByteArray ConteudoArquivo(const QString& arquivo);
quint64 InodeArquivo(const QString& arquivo);

// The rows of a query on the shared connection as "col1|col2|...", a NULL shown as <NULL>;
// a refused statement ends the test program.
QStringList Consulta(const QString& sql);
// The same, `sql`'s values bound in order.
QStringList Consulta(const QString& sql, const QVariantList& valores);
void Executa(const QString& sql);
// What another program reads in the database file at `caminho`, through a connection of its own:
// the committed rows of `sql` (its values bound in order) as "col1|col2|...", a NULL as empty;
// "<sem banco>" when the file does not open, "<erro>" when the statement is refused.
QStringList GravadoNoArquivo(const QString& caminho, const QString& sql, const QVariantList& valores = {});
// One row into `tabela` on the shared connection, every value bound; the new row's key. A
// refused statement ends the test program.
using Campos = QList<std::pair<const char*, QVariant>>;
qint64 Insere(const char* tabela, const Campos& campos);

// A look at a window for the developer, saved only when VUT_CAPTURA names a folder, so a plain
// test run writes nothing outside its own folders. The file is named after the test program,
// function and data row, then `sufixo` where one function looks more than once.
void Captura(QWidget* w, const QString& sufixo = {});

// The tooltip a hover at `ponto` of `w` brings up, as the user would read it; empty when none.
QString Dica(QWidget* w, QPoint ponto);

} // namespace teste
