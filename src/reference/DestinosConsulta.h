#pragma once
// Where the lookup dialogs write their answer. A declaration page opens a lookup with a caller
// key; on OK the dialog finds the key in its table and writes the chosen values into the fields
// the key names, in the order given, inside the window the key names. Windows and fields are
// found at run time by object name, so a page only has to carry its named controls.
//
// Control arrays: every element carries the array's name as its objectName and its element
// number in the dynamic property "Index" (see DefineElemento).
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vut {

// A field of the target window; indice -1 for a plain control, the element number otherwise.
struct CampoDestino {
    QString nome;
    int indice = -1;
};

struct DestinoConsulta {
    QString chave;                // caller key, compared exactly
    QString janela;               // object name of the target window
    QList<CampoDestino> campos;   // written in this order
};

// The tables, in the order in which OK compares the keys.
const QList<DestinoConsulta>& DestinosProduto(); // frmAssistenteCCI: code, then name
const QList<DestinoConsulta>& DestinosNCM();     // frmAssistNCM: code, then description
const QList<DestinoConsulta>& DestinosMoeda();   // frmAssistMoeda: the code only

// The first entry whose key equals `chave` exactly (case included), or null.
const DestinoConsulta* DestinoDaChave(const QList<DestinoConsulta>& tabela, const QString& chave);

// The one open window with this object name, or null.
QWidget* LocalizaJanela(const QString& nome);
// A control of `janela` by name and, for an array element, by element number; or null.
QWidget* LocalizaCampo(QWidget* janela, const CampoDestino& campo);
QWidget* LocalizaCampo(QWidget* janela, const QString& nome, int indice = -1);
// Marks `controle` as element `indice` of the control array `nome`.
void DefineElemento(QWidget* controle, const QString& nome, int indice);

// Text of an entry field as its page reads it (a masked field: its text with punctuation).
QString TextoDoCampo(QWidget* campo);
// Sets the text of an entry field as code does: the field's change handling runs at once.
void DefineTextoDoCampo(QWidget* campo, const QString& texto);

// Writes valores[i] into the i-th field of the entry for `chave` in `tabela`. A key that is not
// in the table, or whose window is not open, writes nothing; returns whether a key matched.
bool EscreveNoChamador(const QList<DestinoConsulta>& tabela, const QString& chave, const QStringList& valores);

} // namespace vut
