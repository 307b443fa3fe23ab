#pragma once
// The DSI entry as the individual window holds it twice: for a foreign product on "Documento
// de Origem" and for an insumo on "Documentos de Origem". Both lay it out and bind it alike
// and run the same commands, each on its own table; the checks, the clearing, the grid and the
// row load stay each page's own, for there their steps and messages differ.
#include "declaration/EntradaDI.h"
#include "declaration/QuadrosValorDocumento.h"
#include "fieldrules/CampoInteiro.h"
#include "individual/DocumentosDSIIndividual.h"
#include "platform/Recusa.h"

#include <QList>

#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QObject;
class QVBoxLayout;
class QWidget;
namespace plat {
class BotaoComando;
class BotaoOpcao;
class CaixaMarcacao;
class CampoMascarado;
class CampoTexto;
class Grade;
} // namespace plat

namespace vut {

class EventosGrade;
class frmVUTindividualNovo;

// The page's members that make up its DSI entry, by address: the layout creates the controls
// into them and every later step reads them there, so they keep the page's own names.
struct ControlesDSIIndividual {
    QGroupBox** eletronica = nullptr;
    plat::BotaoOpcao** posterior = nullptr; // "Sim": the electronic number
    plat::BotaoOpcao** anterior = nullptr;  // "Não": numbered before 1997
    QGroupBox** quadroPosterior = nullptr;
    QGroupBox** quadroAnterior = nullptr;
    plat::CampoTexto** partes = nullptr;      // [4]: ano, órgão, seqüencial, número do bem
    plat::CampoMascarado** numeros = nullptr; // [2]: the electronic number, the quantity
    plat::CaixaMarcacao** suspensao = nullptr;
    std::array<QGroupBox**, 3> quadros{};     // product (or insumo), freight, insurance
    plat::CampoTexto** moedas = nullptr;      // [3]
    plat::CampoMascarado** valores = nullptr; // [3]

    FormasNumeroDI formas() const;
    ParesValorDI pares() const;
    // What the entry holds, `eletronica` being the form the page takes as chosen.
    DocumentoDSIIndividual documento(bool eletronica) const;
};

struct MontagemDSIIndividual {
    // The object names of the two arrays and of the suspension box.
    const char* nomePartes = nullptr;
    const char* nomeNumeros = nullptr;
    const char* nomeSuspensao = nullptr;
    NomesEntradaDocumento nomes;
    // The window's cmdAssistenteMoeda, the entry's three from element `primeiroBotao` on.
    plat::BotaoComando** botoes = nullptr;
    int primeiroBotao = 0;
    QVBoxLayout* quadro = nullptr;       // the entry frame's layout: the rows go to its end
    QLabel* rotuloQuantidade = nullptr;  // moved beside the quantity
    // Run once the three value frames are built, before any row joins the frame.
    std::function<void()> depoisDosValores;
};
// The controls created into the page's members and laid out in rows: the "Eletrônica" choice
// with the number of either form and the número do bem, the quantity, the suspension box, the
// three value frames; the tab order runs through them in that order.
void MontaEntradaDSIIndividual(const ControlesDSIIndividual& c, const MontagemDSIIndividual& m);

// The page's named handlers: of the number (element 0) and the quantity (element 1), of the
// two options, of the suspension box and the grid's row load.
struct ManipuladoresDSIIndividual {
    std::function<void(int)> gotFocus;
    std::function<void(int, int&)> keyPress;
    std::function<void(int)> change;
    std::function<void(int)> lostFocus;
    // The element's rule, which its leave step says aloud (registered as the field's).
    std::function<std::optional<plat::Recusa>(int)> julga;
    std::function<void()> posteriorClick, anteriorClick, suspensaoClick, carregaLinha;
};
// The same, each a member of `pagina`, given in that order.
template <class Pagina>
ManipuladoresDSIIndividual ManipuladoresDSI(Pagina* pagina, void (Pagina::*gotFocus)(int),
                                            void (Pagina::*keyPress)(int, int&), void (Pagina::*change)(int),
                                            void (Pagina::*lostFocus)(int),
                                            std::optional<plat::Recusa> (Pagina::*julga)(int) const,
                                            void (Pagina::*posteriorClick)(), void (Pagina::*anteriorClick)(),
                                            void (Pagina::*suspensaoClick)(), void (Pagina::*carregaLinha)())
{
    auto sem = [pagina](void (Pagina::*h)()) { return [pagina, h] { (pagina->*h)(); }; };
    auto com = [pagina](void (Pagina::*h)(int)) { return [pagina, h](int i) { (pagina->*h)(i); }; };
    return {com(gotFocus),
            [pagina, keyPress](int i, int& codigo) { (pagina->*keyPress)(i, codigo); },
            com(change),
            com(lostFocus),
            [pagina, julga](int i) { return (pagina->*julga)(i); },
            sem(posteriorClick),
            sem(anteriorClick),
            sem(suspensaoClick),
            sem(carregaLinha)};
}

// The número do bem's rule, `subPagina` brought forward: as its leave step and both entries'
// include and alter apply it.
ParametrosInteiro BemDSIIndividual(const QList<plat::Pagina>& subPagina);

struct LigacaoDSIIndividual {
    // Brought forward by the older parts' and the bem's messages.
    QList<plat::Pagina> subPagina;
    // Whether a pasted letter or blank in an older part is taken back.
    bool desfazBranco = false;
    // The currency and value fields bound to their rules.
    std::function<void()> ligaValores;
    ParametrosDecimal quantidade;
    plat::Grade* grade = nullptr;
    ManipuladoresDSIIndividual manipuladores;
};
// Every field bound to its rule and to the page's handlers, in that order; the grid's event
// family comes back.
EventosGrade* LigaEntradaDSIIndividual(frmVUTindividualNovo& janela, QObject* pagina, const ControlesDSIIndividual& c,
                                       const LigacaoDSIIndividual& l);

// What a page's DSI commands run on.
struct ComandosDSIIndividual {
    frmVUTindividualNovo* janela = nullptr;
    ControlesDSIIndividual controles;
    qint64* idDSI = nullptr; // the window's key of the DSI in the entry; 0: none
    qint64 dono = 0;         // the item or insumo the new DSI hangs on
    SqlComandosDSI sql;
    std::function<bool()> valida;
    std::function<DocumentoDSIIndividual()> documento;
    std::function<void()> carregaGrade;
    std::function<void()> limpa;
};
// Each write ends with the grid reloaded, the entry cleared and no DSI loaded; a refusal
// writes nothing and leaves the pending-changes flag alone. Include refuses a DSI of the same
// number and bem; alter tests no duplicate (it may make a DSI equal another) and gives the
// focus back to "Sim"; delete asks first.
void IncluiDSIIndividual(const ComandosDSIIndividual& c);
void AlteraDSIIndividual(const ComandosDSIIndividual& c);
void ExcluiDSIIndividual(const ComandosDSIIndividual& c);

} // namespace vut
