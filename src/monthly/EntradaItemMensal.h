#pragma once
// What the item entries of the monthly pages share (the foreign products, the PI sem PPB
// products and their insumos, the 100% national products): the wiring of their buttons and
// grid, the grid's reload, the product grid's layout and the checks that open a validation.
// Each page keeps its own steps where they differ.
#include "database/Conexao.h"
#include "platform/TipoColuna.h"

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

class QGroupBox;
class QHBoxLayout;
class QWidget;
namespace plat {
class BotaoComando;
class CaixaMarcacao;
class CampoMascarado;
class CampoTexto;
class Grade;
class Lista;
} // namespace plat

namespace vut {

class EventosGrade;
class Recordset;
class frmVUTmensalNovo;

// Each button's click to its page's handler.
template <class Pagina>
void LigaCliques(Pagina* pagina, std::initializer_list<std::pair<QAbstractButton*, void (Pagina::*)()>> cliques)
{
    for (const auto& [botao, handler] : cliques)
        QObject::connect(botao, &QAbstractButton::clicked, pagina, handler);
}

// The "Justificativa Legal" frame (fraJustificativaLegal): a line per tax, its box, its rate
// and the rate's legal ground.
struct LinhaJustificativa {
    plat::CaixaMarcacao* caixa = nullptr;
    const char* rotuloAliquota = nullptr;
    plat::CampoMascarado* aliquota = nullptr;
    plat::CampoTexto* texto = nullptr;
};
QGroupBox* MontaJustificativaLegal(std::initializer_list<LinhaJustificativa> linhas);

// The entry's buttons in a row, pushed to the right.
QHBoxLayout* MontaBotoesEntrada(std::initializer_list<QWidget*> botoes);

// Alterar, Excluir and Limpar: open only while a grid row is loaded.
void HabilitaEdicaoEntrada(std::initializer_list<plat::BotaoComando*> botoes, bool habilita);

// The grid's events under the window's focus flag, `carga` its row load.
EventosGrade* EventosGradeMensal(frmVUTmensalNovo& janela, plat::Grade* grade, std::function<void()> carga);

// A grid row as its row load reads it, cell by column.
struct LinhaGrade {
    plat::Grade* grade = nullptr;
    int linha = 0;
    QString operator()(int coluna) const;
};
// The start every item row load shares: a data row, with the focus flag set; false when there
// is nothing to load.
bool AbreLinhaGrade(plat::Grade* grade, const EventosGrade* eventos, LinhaGrade& linha);

// A row load's box: ticked when the row's cell holds 'S'. Each setting is a click: the box's
// rule runs.
void MarcaDaLinha(plat::CaixaMarcacao* caixa, const LinhaGrade& linha, int coluna);

// A DSI row load's three currency and unit-value pairs, from `primeiraColuna` on, a currency
// and its value side by side. A blank stored value is not written: the field keeps what it held.
void CarregaParesDSIDaLinha(const LinhaGrade& linha, int primeiraColuna, plat::CampoTexto* const* moedas,
                            plat::CampoMascarado* const* valores);

// An item grid's reload: emptied, one row per record of `sql` as `linha` writes it, then row 1
// made current when rows came, which loads it. The records stay in recConsulta, at their end.
void CarregaGradeItem(plat::Grade* grade, EventosGrade* eventos, const Sql& sql,
                      QStringList (*linha)(const Recordset&));

// An item grid's layout: every cell emptied, the title row alone, `colunas` columns, the widths
// in twips from column 0 on (a column past them is hidden, yet holds its value), the captions
// alignments and kinds given, and the widest texts each column must show.
struct TituloColuna {
    int coluna = 0;
    const char* titulo = nullptr;
    int alinhamento = 0; // plat::ALINHA_*; 0 leaves the grid's default
    plat::TipoColuna tipo = plat::TipoColuna::Fixa;
};
void ConfiguraGradeItem(plat::Grade* grade, int colunas, std::initializer_list<int> larguras,
                        std::initializer_list<TituloColuna> titulos,
                        std::initializer_list<std::pair<int, QString>> maisLargos);

// The grid of products by destination (the foreign products' and the PI sem PPB products'):
// `colunas` columns, the visible ones code, name, destination, quantity and NCM.
void ConfiguraGradeProdutoDestino(plat::Grade* grade, int colunas);

// An entry's command button, named.
plat::BotaoComando* BotaoEntrada(const char* texto, const char* nome);

// The checks that open a product's or an insumo's validation, in their order: the NCM given
// and known, the code given and a product's exact code, whose stored name is then written in,
// the unit chosen. `falha` reports a failed step (message, pages, focus) and answers false.
struct CamposProdutoNCM {
    plat::CampoMascarado* ncm = nullptr;
    plat::CampoTexto* descricaoNCM = nullptr;
    plat::CampoTexto* codigo = nullptr;
    plat::CampoTexto* nome = nullptr;
    plat::Lista* unidade = nullptr;
    QWidget* consultaNCM = nullptr;
    QWidget* consultaProduto = nullptr;
    // The code's messages: the product's or the insumo's.
    QString codigoVazio;
    QString codigoInvalido;
    // Whether a stored name of blanks counts as no product; the foreign products take it.
    bool nomeEmBrancoRecusado = true;
    // The declaration, whose rows of the product take the table's spelling of its code.
    QString idMicro;
};
bool ConfereProdutoNCM(const CamposProdutoNCM& c, const std::function<bool(QWidget*, const QString&)>& falha);

} // namespace vut
