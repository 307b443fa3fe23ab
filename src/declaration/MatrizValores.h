#pragma once
// The quantity, value and rate fields of a declaration page kept as one control array: one
// handler per event, the element's index choosing the rule. Both declaration windows bind
// their arrays here with their own loading flag, zero message, emptying and pages (in the
// element's ParametrosDecimal); what an array does beyond the rules (a write, a check of a
// sibling element) stays with its page and follows these steps.
#include "fieldrules/CampoAliquota.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoNCM.h"

#include <QMap>

#include <functional>

class QWidget;
namespace plat { class CampoMascarado; class CampoTexto; }

namespace vut {

class MatrizValores {
public:
    // `carregando`: the window's loading flag; while it answers true only derived boxes follow.
    explicit MatrizValores(std::function<bool()> carregando = {});

    // Binds element `indice` to the decimal rule (format and length set here, its judgement
    // registered as the field's rule).
    void decimal(int indice, plat::CampoMascarado* campo, const ParametrosDecimal& p);
    // Binds element `indice` to the rate rule with its justification box.
    void aliquota(int indice, plat::CampoMascarado* campo, QWidget* justificativa);
    // The same with the binding's switches (emptying, leave check, full block); the array's
    // loading flag replaces the binding's.
    void aliquota(int indice, plat::CampoMascarado* campo, const CampoAliquota::Ligacao& l);
    // Binds element `indice` to the NCM rule (mask set here); the array's loading flag
    // replaces the parameters'. Leaving an NCM element checks nothing.
    void ncm(int indice, plat::CampoMascarado* campo, const ParametrosNCM& p);
    // Any other element (a masked number the page checks itself) gets only the array's common
    // steps: the whole text selected on entry, the blank, point and signs dropped.
    void outro(int indice, plat::CampoTexto* campo);

    bool carregando() const { return m_carregando && m_carregando(); }

    void GotFocus(int indice);
    void KeyPress(int indice, int& codigo);
    // False while the window loads: the page's own change steps must not run.
    bool Change(int indice);
    // The decimal rule's leave check, and a rate's when its binding asks for it (a refusal
    // there is a Formato); the other elements accept.
    SaidaDecimal LostFocus(int indice);
    // The decimal rule's zero check of element `indice` for an include or an alter
    // (CampoDecimal::RecusaZero): true when it refused and reported; other elements pass.
    bool RecusaZero(int indice) const;

private:
    enum class Regra { Decimal, Aliquota, NCM, Outro };
    struct Elemento {
        Regra regra = Regra::Outro;
        plat::CampoTexto* campo = nullptr;
        ParametrosDecimal decimal;
        CampoAliquota::Ligacao aliquota;
        ParametrosNCM ncm;
    };
    std::function<bool()> m_carregando;
    QMap<int, Elemento> m_elementos;
};

} // namespace vut
