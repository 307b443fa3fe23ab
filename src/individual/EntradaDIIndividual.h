#pragma once
// The DI entry of the individual window's two documents sub-pages: a foreign product's DIs
// ("Documento de Origem" of the PE page) and a PI sem PPB insumo's ("Documentos de Origem").
// Both read, check, include, alter and delete a DI by the same steps; each page gives its own
// controls, tables and messages, and the steps that are its own (the choice that must come
// first, its grid's reload, its entry's clearing). The layout, the fields' rules, the clearing
// and the row load stay each page's: they differ in order and in what they set.
#include "declaration/EntradaDI.h"
#include "fieldrules/CampoInteiro.h"

#include <QString>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
namespace plat {
class CaixaMarcacao;
class CampoTexto;
} // namespace plat

namespace vut {

class Recordset;
struct DocumentoDIIndividual;
struct TabelasDIIndividual;
class frmVUTindividualNovo;

// The entry's controls. The form in force is the one whose frame is shown; the suspension box
// is the one `formas` names.
struct CamposDIIndividual {
    FormasNumeroDI formas;
    plat::CampoTexto* adicao = nullptr;
    plat::CampoTexto* itemAdicao = nullptr;
    plat::CampoTexto* quantidade = nullptr;
    plat::CaixaMarcacao* decretoLei = nullptr;
    plat::CaixaMarcacao* obsolescencia = nullptr; // none on an insumo's DI
    ParesValorDI pares;
};

// The entry's body into `l`, 4 points between rows: the adição and its item after the number
// forms on `linhaNumero`, each with its caption; the quantity with its caption and `caixas`
// beside it; the suspension box on a line of its own; then the value frames.
void MontaCorpoEntradaDI(QVBoxLayout* l, QHBoxLayout* linhaNumero, plat::CampoTexto* adicao, plat::CampoTexto* itemAdicao,
                         QLabel* legendaQuantidade, plat::CampoTexto* quantidade,
                         std::initializer_list<plat::CaixaMarcacao*> caixas, plat::CaixaMarcacao* suspensao,
                         QHBoxLayout* valores);

// What the entry holds, each text as it stands.
DocumentoDIIndividual DocumentoDIDosCampos(const CamposDIIndividual& c);

// A stored DI's flags put into its boxes, Decreto-Lei first and suspension last, from the row
// SqlDIIndividual reads. A flag other than S or N leaves its box as it was; a change runs the
// box's rule.
void MarcaCaixasDI(const CamposDIIndividual& c, const Recordset& di);

// The checks of include and alter in their order: the number of the form in force (an older
// number's part of blanks counting as missing), the adição, its item and the quantity, each filled
// and not a zero its field refuses, then the value pairs that are open. The first
// failure shows its message with the focus on its field, no page brought forward but the ones a
// refused zero brings as its field does. `selecionaMoeda` as ConfereValoresDI takes it.
struct ChecagemDIIndividual {
    MensagensNumeroDI numero = {};
    QString quantidadeVazia;
    // The quantity field's own rule (its zero message and pages).
    ParametrosDecimal quantidade;
    std::function<void(size_t)> selecionaMoeda = {};
    // The adição's and its item's own rules, likewise.
    ParametrosInteiro adicao;
    ParametrosInteiro itemAdicao;
};
bool ValidaDIIndividual(const CamposDIIndividual& c, const ChecagemDIIndividual& checagem);

// The include, alter and delete of one page's entry. Every write goes to the database at once,
// raises the pending-changes flag and ends with the grid reloaded, the entry cleared and the
// loaded DI's key back to 0; a refusal writes nothing and leaves the flag alone.
struct ComandosDIIndividual {
    frmVUTindividualNovo* janela = nullptr;
    CamposDIIndividual campos;
    const TabelasDIIndividual* tabelas = nullptr;
    // The window's keys, read when a step needs them: the chosen item's or insumo's, and the
    // DI's loaded from the grid.
    const qint64* dono = nullptr;
    qint64* idDI = nullptr;
    // The include's first check: the owner chosen, or its message (with the focus on its list)
    // and false.
    std::function<bool()> donoEscolhido;
    std::function<bool()> valida;
    std::function<void()> carregaGrade;
    std::function<void()> limpaCampos;
    // Where the focus goes once an alter is through; none leaves it where the clearing put it.
    QWidget* focoAposAlterar = nullptr;
};
// A DI loaded from the grid may be included again as a new one: the key is not looked at, but a
// DI of the owner with the same number, adição and item is refused.
void IncluiDIIndividual(const ComandosDIIndividual& c);
// No duplicate test: an alter may make the DI match another one of the owner.
void AlteraDIIndividual(const ComandosDIIndividual& c);
// After the user's Yes; the values row goes with the DI, by the tables' cascade.
void ExcluiDIIndividual(const ComandosDIIndividual& c);

} // namespace vut
