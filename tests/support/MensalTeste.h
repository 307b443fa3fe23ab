#pragma once
// What the tests of the monthly window's item pages share: the program started with a stored
// monthly declaration and its reference data, the declaration opened in its window, and a
// user's ways of filling the pages' controls.
#include "ApoioTeste.h"

#include <QString>
#include <functional>
#include <memory>

namespace plat { class Abas; class CampoTexto; class Grade; class Lista; }

namespace vut { class frmVUTKOR; class frmVUTmensalNovo; }

namespace teste {

// NCM codes 12345678 ("Parafusos de aço", KG) and 87654321 ("Porcas de aço", UN), the products
// AB, ABC and P2 with these names, the units CAIXA, KILOGRAMA and UNIDADE.
inline const QString NOME_AB = QStringLiteral("Parafuso curto");
inline const QString NOME_ABC = QStringLiteral("Parafuso comprido");
inline const QString NOME_P2 = QStringLiteral("Porca sextavada");

// The delivered destinations, in the lists' (name) order, with their codes.
inline const QString AMAZONIA = QStringLiteral("Amazônia Ocidental");                                  // 1
inline const QString AMAZONIA_ALC = QStringLiteral("Amazônia Ocidental - Área de Livre Comércio");     // 3
inline const QString DEMAIS = QStringLiteral("Demais localidades do País");                          // 2
inline const QString DEMAIS_ALC = QStringLiteral("Demais localidades do País - Área de Livre Comércio"); // 4

// The main window started, the reference data and one stored monthly declaration (02/2009)
// written; `antesDeAbrir` stores the rows the test needs, then the declaration is opened in
// its window on the page given.
struct MensalAberta {
    BancoTeste banco{false};
    Mensagens mensagens;
    RelogioFixo relogio{QDateTime(QDate(2009, 3, 10), QTime(9, 0))};
    std::unique_ptr<vut::frmVUTKOR> principal;
    vut::frmVUTmensalNovo* janela = nullptr;
    QString id; // the declaration's ID_VUT_MICRO

    MensalAberta(int pagina, const std::function<void(const QString& id)>& antesDeAbrir);
    ~MensalAberta();
};

// A field typed into after the user has moved into it and selected its text, so that what is
// typed replaces it (Delete for the empty text).
void Digita(plat::CampoTexto* campo, const QString& texto);
// An entry chosen with the arrow keys, from the first one.
void Escolhe(plat::Lista* lista, const QString& nome);
// A data row clicked with the mouse (row 1 is the first data row), in a column shown.
void ClicaLinha(plat::Grade* grade, int linha, int coluna = 2);
// The same on the row's first column shown (some grids hide their keys' columns).
void ClicaLinhaVisivel(plat::Grade* grade, int linha);
// A control clicked near its left edge, halfway down (a button, an option, a field).
void ClicaAEsquerda(QWidget* controle);
// The entry of `lista` whose text holds `texto` (the first one for an empty text), reached with
// the arrow keys from the first one; false when the list has none.
bool EscolheComSetas(plat::Lista* lista, const QString& texto);
// Every cell text of a grid row, row 0 the title row.
QStringList LinhaDaGrade(const plat::Grade* grade, int linha);
// A control of the window by its name, an array's element as "name(element)".
QWidget* Controle(QWidget* janela, const QString& nome);
// A control's name as Controle takes it: "mskValor(1)" for an array's element.
QString NomeDoControle(const QWidget* w);
// What the user sees of the named controls under `raiz`, one "name=value" each, sorted: texts,
// the entry chosen in lists, boxes and options checked and enabled (command buttons enabled),
// and with `comGrades` each grid's row count and current row.
QStringList EstadoDosControles(QWidget* raiz, bool comGrades);
// A page chosen by a click on its tab.
void ClicaAba(plat::Abas* abas, int pagina);

} // namespace teste
