#pragma once
// What the tests of the declaration assistant share: stored declarations as small fixtures,
// the main window on a fresh database, and a user's ways with the assistant's list.
#include "ApoioTeste.h"

#include "core/frmVUTKOR.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class QTableView;

namespace plat { class BotaoOpcao; }
namespace vut { class frmAssistenteVUT; }

namespace teste {

inline const QString CNPJ = QStringLiteral("11222333000181");

struct Declaracao {
    QString id;
    QString tipo = QStringLiteral("2"); // CD_TIPO_VUT
    QString cnpj = CNPJ;
    QString criacao = QStringLiteral("2010-01-05");
    QString retificacao = QStringLiteral("N");
    QString referencia = QStringLiteral("122009"); // monthly only
    QString notaFiscal = QStringLiteral("123");    // individual only
    QString serie = QStringLiteral("A1");
};

// A stored declaration as the declaration windows leave one, with its creation date set here:
// the database's default would not see the test's dates.
void insere(const Declaracao& d);
Declaracao mensal(const QString& id, const QString& criacao = QStringLiteral("2010-01-05"));

// The main window on a fresh database, with the real declaration windows and the boxes answered.
struct Ambiente {
    BancoTeste banco{false};
    Mensagens mensagens;
    EncerramentoCapturado encerramento;
    vut::frmVUTKOR principal;

    Ambiente();
    ~Ambiente();

    vut::frmAssistenteVUT* assistente() const;
    // The assistant opened by a menu command of the main window (its object name).
    vut::frmAssistenteVUT* abre(const char* comando);
    int janelasVisiveis() const;
};

QTableView* grade(vut::frmAssistenteVUT* a);
// The cells of one column, top to bottom, joined by ",".
QString coluna(vut::frmAssistenteVUT* a, int c);
// The cells of one row joined by "|".
QString linha(vut::frmAssistenteVUT* a, int l);
void clicaCabecalho(vut::frmAssistenteVUT* a, int c);
QPoint centroDaLinha(vut::frmAssistenteVUT* a, int l);
void clicaLinha(vut::frmAssistenteVUT* a, int l);
// As the mouse gives it: press and release, then the second press as a double click, and its release.
void duploClique(vut::frmAssistenteVUT* a, int l);
int linhaAtual(vut::frmAssistenteVUT* a);

// A click on an option's circle: a radio button takes clicks on its circle and caption only.
void escolhe(plat::BotaoOpcao* opcao);
// "Copiar Declaração" on the first declaration listed, its frame opened and the kind of copy
// chosen, after `numero` was typed under "Retificadora" when given.
vut::frmAssistenteVUT* preparaCopia(Ambiente& amb, bool retificadora, const QString& numero = {});
// The same, then the frame's OK with the confirmation answered Yes.
vut::frmAssistenteVUT* copiaPrimeira(Ambiente& amb, bool retificadora, const QString& numero = {});
// The rows of a query, as Consulta gives them, joined by ";".
QString umValor(const QString& sql);
// The record file of a stored declaration, written into a folder of its own, from its first item
// record to its end, line by line.
QList<QByteArray> registrosDeItens(const QString& id);
// Of those, the records of one type ("13").
QList<QByteArray> registrosDoTipo(const QString& id, const QByteArray& tipo);

// Counts the key and mouse input that reaches any object while `contando` is set, as
// "objectName:event type". Installed on the application before what it watches, it sees what
// later filters let through.
class ContaEntrada : public QObject {
public:
    ContaEntrada();
    ~ContaEntrada() override;
    bool contando = false;
    QStringList vistas;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
};

// The copy frame's OK pressed on a frame filled for a copy, the confirmation answered Yes. At the
// copy's first event point an Enter and a click are posted to the frame's OK and the assistant
// and an Enter sent; the success message `sucesso` shows as the real box, answered by the test
// once it is up. What the copy let through of that input is in `vistas`.
struct EntradaNaCopia {
    bool noPonto = false;
    bool respondidaPeloTeste = false;
    plat::Resposta resposta = plat::Resposta::Cancela;
    QStringList vistas;
};
EntradaNaCopia CopiaSobEntrada(vut::frmAssistenteVUT* a, const QString& sucesso);

// After a copy stopped by a refused statement: it did not reach its end (the bar short of
// full, the label never "concluded"), and the filter that swallowed input is gone, so a key
// typed now reaches its field.
void ConfereCopiaInterrompida(vut::frmAssistenteVUT* a);

} // namespace teste
