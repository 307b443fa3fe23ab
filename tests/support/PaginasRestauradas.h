#pragma once
// The main window over the repository's sample tables, where a declaration read back from its
// record file is opened as the assistant opens it and its pages clicked row by row, what went
// wrong gathered for one comparison at the end.
#include "AssistenteTeste.h"
#include "MensalTeste.h"

#include "core/JanelaDeclaracao.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <utility>

namespace plat { class Grade; }

namespace teste::idavolta {

// The columns "mensal" and "backup" of a test's data and a row for each window and operation,
// the operation named `comBackup` or `semBackup` in the row.
void CasosPorJanelaEOperacao(const char* comBackup = "Restaurar Backup", const char* semBackup = "Importar VUT");

// The main window on a fresh database holding the repository's sample tables read by the table
// import (ImportaExemplos, the unit names `unidadesAMais` among them) and the golden
// declarations' NCM codes; a folder for the files.
struct ProgramaExemplos : Ambiente {
    RelogioFixo relogio{QDateTime(QDate(2011, 8, 10), QTime(9, 0))};
    QTemporaryDir pasta;
    vut::JanelaDeclaracao* janela = nullptr;
    QStringList falhas;

    explicit ProgramaExemplos(const QStringList& unidadesAMais = {});
    ~ProgramaExemplos();

    // The declaration written by Gravar Backup or Gravar para Transmissão into `subpasta`: the
    // file, empty (the writer's messages among the failures) when it was refused.
    QString grava(const QString& id, bool backup, const QString& subpasta);
    // The declaration written into "ida" and read back over itself by Restaurar Backup or
    // Importar VUT: the identifier it was read under, empty when a step failed.
    QString gravaELe(const QString& id, bool backup);

    bool abre(const QString& id, bool mensal);
    // Closed without keeping what the test did.
    void fecha();

    template <typename T>
    T* controle(const char* nome)
    {
        auto* c = qobject_cast<T*>(Controle(janela, QString::fromLatin1(nome)));
        if (!c)
            qFatal("no control %s", nome);
        return c;
    }

    // A page brought forward: the page clicked on each of `abas`, then the option `opcao` where
    // one is given.
    void abrePagina(const QList<std::pair<const char*, int>>& abas, const char* opcao);
    // The grid's row `r` clicked on its first column shown (some grids hide their first ones):
    // false, and a failure at `onde`, when the grid did not choose it.
    bool clicaLinha(plat::Grade* g, int r, const QString& onde);
    // `valor` chosen in the list `campo`, or typed into it where it is a field.
    void escolheOuDigita(const char* campo, const QString& valor);
    // A button pressed: no message may come.
    void pressiona(const char* botao, const QString& onde);
};

} // namespace teste::idavolta
