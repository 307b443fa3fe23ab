#pragma once
// Declarations typed into the two windows as a clerk types them: a case says which pages get an
// item and with what (codes, units, quantities, own tax rates, documents, boxes), and the window's
// typist fills a new declaration with it, key by key and click by click, saves and closes it.
// The round-trip tests draw their cases from these, from their own tables and random seeds.
#include "IdaEVoltaJanela.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace plat { class CaixaMarcacao; class CampoTexto; class Grade; class Lista; }
class QAbstractButton;
namespace vut { class frmVUTindividualNovo; class frmVUTmensalNovo; }

namespace teste::idavolta {

// An own tax rate: the box ticked, the rate and its justification typed; no rate, box unticked.
struct Aliquota {
    QString taxa;
    QString justificativa;
};

// The entry of `lista` whose name is `nome` once its blanks around are dropped (the table
// import pads names to their field), chosen with the arrow keys from the first one.
void EscolheNome(plat::Lista* lista, const QString& nome);
// A check box clicked on its square.
void ClicaCaixa(plat::CaixaMarcacao* caixa);

struct ProdutoSemPPB {
    QString quantidade; // at the destination
    QString porProduto; // of the insumo per unit of product
};

struct CasoMensal {
    QString nome;
    int documentoPE = -1; // -1 no PE item; else 0 DI, 1 DSI, 2 NFA (3: the product alone)
    QString quantidadePE = QStringLiteral("7");
    int picom = -1;              // -1 none, 0 DCR-E, 1 DCR
    QList<ProdutoSemPPB> semPPB; // at most two products, each using the insumo
    int documentoSemPPB = -1;    // as documentoPE, for the insumo
    // The insumo's DI under the suspension alone: the Decreto-Lei box unticked, the suspension's
    // ticked, the values typed where it opens them.
    bool diInsumoSoSuspensao = false;
    bool nacional = false;
    bool mandado = false;
    Retificacao retificacao = Retificacao::Nenhuma;
    // Restituição ticked with a process number, after a valid retificação number.
    bool restituicao = false;
    QString destino = teste::AMAZONIA;
    bool fechaComSim = false;
    // Bank, agency and account left blank.
    bool semBanco = false;

    // What the entries name, typed as given (a code in another case than its table's is typed
    // so), and the units chosen from the lists.
    QString ncmPE = QStringLiteral("12345678");
    QString produtoPE = QStringLiteral("P2");
    QString unidadePE = QStringLiteral("UNIDADE");
    Aliquota iiPE, ipiPE;
    QString produtoPIcom = QStringLiteral("ABC");
    QString unidadeDCR = QStringLiteral("KILOGRAMA");
    QString pisDCR = QStringLiteral("1,5"); // the PIS/PASEP and COFINS values of a DCR or DCR-E
    QString cofinsDCR = QStringLiteral("2");
    QString ncmSemPPB = QStringLiteral("12345678");
    QStringList produtosSemPPB = {QStringLiteral("AB"), QStringLiteral("Q1")};
    QString unidadeSemPPB = QStringLiteral("CAIXA");
    QString ncmInsumo = QStringLiteral("87654321");
    QString insumo = QStringLiteral("I1");
    QString unidadeInsumo = QStringLiteral("UNIDADE");
    Aliquota iiInsumo, ipiInsumo;
    QString ncmNacional = QStringLiteral("12345678");
    QString produtoNacional = QStringLiteral("Q2");
    QString unidadeNacional = QStringLiteral("KILOGRAMA");
};

// A zero, or a number that is zero at the field's scale, typed into a field that refuses zero
// before its valid value: Incluir then reached past the field's box by a click, or by a key
// already on its way, must be refused with the field's message and store nothing; the valid value
// is then typed and the row included.
struct ZeroRecusado {
    enum Pagina { Nenhuma, PE, SemPPB, Nacional };
    Pagina pagina = Nenhuma;
    int campo = 0; // which of the page's fields that refuse zero, in the order they are typed
    QString texto = QStringLiteral("0");
    bool porTecla = false;
};

struct CasoIndividual {
    QString nome;
    int documentoPE = -1;  // -1 no PE item; else 0 DI, 1 DSI, 2 NFA (3: the item alone)
    int picom = -1;        // -1 none, 0 DCR-E, 1 DCR
    int insumosSemPPB = 0; // items of PI sem PPB, each with an insumo
    int documentoSemPPB = -1;
    bool diInsumoSoSuspensao = false; // as in CasoMensal
    bool nacional = false;
    bool mandado = false;
    Retificacao retificacao = Retificacao::Nenhuma;
    bool restituicao = false;
    QString uf = QStringLiteral("SP");
    bool alc = false;
    bool fechaComSim = false;
    bool semBanco = false;
    QString cfop = QStringLiteral("5101"); // empty: left blank

    QString ncmPE = QStringLiteral("12345678");
    QString produtoPE = QStringLiteral("P2");
    QString unidadePE = QStringLiteral("UNIDADE");
    QString quantidadePE = QStringLiteral("12");
    QString valorPE = QStringLiteral("1234,5");
    QString ipiDestacadoPE = QStringLiteral("1,5");
    Aliquota iiPE, ipiPE;
    QString produtoPIcom = QStringLiteral("ABC");
    QString unidadeDCR = QStringLiteral("METRO");
    QString pisDCR = QStringLiteral("0,125");
    QString cofinsDCR = QStringLiteral("0,2");
    QString ncmSemPPB = QStringLiteral("12345678");
    QStringList produtosSemPPB = {QStringLiteral("AB"), QStringLiteral("Q1")};
    QString unidadeSemPPB = QStringLiteral("UNIDADE");
    QString ncmInsumo = QStringLiteral("87654321");
    QString insumo = QStringLiteral("I1");
    QString unidadeInsumo = QStringLiteral("UNIDADE");
    Aliquota iiInsumo, ipiInsumo;
    QString ncmNacional = QStringLiteral("12345678");
    QString produtoNacional = QStringLiteral("Q2");
    QString unidadeNacional = QStringLiteral("UNIDADE");
    ZeroRecusado zero;
};

// The monthly window's typist: monta(caso, n) types the case into a new declaration with the
// CNPJ of case n, saves it as the case says and closes it.
struct DigitacaoMensal : Programa {
    explicit DigitacaoMensal(Tabelas tabelas = Tabelas::Proprias, const QStringList& unidadesAMais = {});
    ~DigitacaoMensal() override;
    Montagem monta(const CasoMensal& c, int n);

private:
    vut::frmVUTmensalNovo* j = nullptr;
    void geral(const CasoMensal& c, const QString& cnpj, int n);
    void produtoEstrangeiro(const CasoMensal& c);
    void comPPB(const CasoMensal& c);
    void semPPB(const CasoMensal& c);
    void nacional(const CasoMensal& c);
};

struct DigitacaoIndividual : Programa {
    explicit DigitacaoIndividual(Tabelas tabelas = Tabelas::Proprias, const QStringList& unidadesAMais = {});
    Montagem monta(const CasoIndividual& c, int n);

private:
    vut::frmVUTindividualNovo* j = nullptr;
    int item = 0; // the invoice's items typed so far
    QString proximoItem() { return QString::number(++item); }
    void geral(const CasoIndividual& c, const QString& cnpj, int n);
    void produtoEstrangeiro(const CasoIndividual& c);
    void comPPB(const CasoIndividual& c, int n);
    void semPPB(const CasoIndividual& c);
    void nacional(const CasoIndividual& c);
    // The case's zero tried on page `pagina` before its include, when the case has one there:
    // `campos` the page's fields that refuse zero with the valid texts typed in them.
    void tentaZero(const CasoIndividual& c, ZeroRecusado::Pagina pagina,
                   const QList<std::pair<plat::CampoTexto*, QString>>& campos, plat::Grade* grade,
                   QAbstractButton* incluir);
};

} // namespace teste::idavolta
