#pragma once
// The calling side of the lookups, for the declaration pages: the caller key and the filter go
// into the core's state, the dialog runs modally, and the focus goes back to the button pressed.
#include "reference/DestinosConsulta.h"

class QWidget;

namespace vut {

// Product lookup: the filter is the code field's text without surrounding blanks.
void ChamaAssistenteCCI(const QString& chave, const QString& textoCodigo, QWidget* botao);
// NCM lookup: the filter is the NCM field's text (its digits) without surrounding blanks.
void ChamaAssistNCM(const QString& chave, const QString& textoCodigo, QWidget* botao);
// Currency lookup: the filter is the currency field's text as it stands.
void ChamaAssistMoeda(const QString& chave, const QString& textoMoeda, QWidget* botao);

// A declaration window's currency buttons, the array cmdAssistenteMoeda: element -> caller key
// and the field whose text is the filter (and receives the answer). One table per window.
struct ChamadaMoeda {
    QString chave;
    CampoDestino campo;
};
const QList<ChamadaMoeda>& ChamadasMoedaMensal();
const QList<ChamadaMoeda>& ChamadasMoedaIndividual();

// cmdAssistenteMoeda(Index) of the declaration window `janela` (its table by its name),
// elements 0 to 11.
void cmdAssistenteMoeda_Click(QWidget* janela, int Index);

} // namespace vut
