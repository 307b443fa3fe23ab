#pragma once
// What the tests of the declaration assistant share: stored declarations as small fixtures,
// the main window on a fresh database, and a user's ways with the assistant's list.
#include "ApoioTeste.h"

#include "core/frmVUTKOR.h"

#include <QPoint>
#include <QString>

class QTableView;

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

} // namespace teste
