/*
 * Gathers the pieces the monthly window's item entry pages share: the layout of the legal
 * justification frame and of the button row, grid setup and loading, reading a grid row back into
 * fields, and the product and NCM check. A grid is set up with ConfiguraGradeItem and filled by
 * CarregaGradeItem through the global connection, query text and recordset. Its current row is
 * then read through AbreLinhaGrade and LinhaGrade, and EventosGradeMensal ties that row load to
 * the window's grid-focus flag.
 */
#include "monthly/EntradaItemMensal.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/GradeColunas.h"
#include "monthly/ItensPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <iterator>

namespace vut {

// Each line takes one grid row: its box in column 0, the rate and its label in columns 1 and 2,
// and the legal text and its label in columns 3 and 4. Only column 4 stretches, so the text field
// takes the spare width.
QGroupBox* MontaJustificativaLegal(std::initializer_list<LinhaJustificativa> linhas)
{
    auto* quadro = plat::nomeado(new QGroupBox(QStringLiteral("Justificativa Legal")), "fraJustificativaLegal");
    auto* justificativa = new QGridLayout(quadro);
    justificativa->setVerticalSpacing(2);
    int r = 0;
    for (const auto& l : linhas) {
        justificativa->addWidget(l.caixa, r, 0);
        justificativa->addWidget(plat::rotulo(QString::fromUtf8(l.rotuloAliquota), l.aliquota), r, 1);
        justificativa->addWidget(l.aliquota, r, 2);
        justificativa->addWidget(plat::rotulo(QStringLiteral("Fundamentação legal"), l.texto), r, 3);
        justificativa->addWidget(l.texto, r, 4);
        ++r;
    }
    justificativa->setColumnStretch(4, 1);
    return quadro;
}

// The leading stretch pushes the buttons to the right edge, kept in the order given.
QHBoxLayout* MontaBotoesEntrada(std::initializer_list<QWidget*> botoes)
{
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    for (QWidget* b : botoes)
        linha->addWidget(b);
    return linha;
}

void HabilitaEdicaoEntrada(std::initializer_list<plat::BotaoComando*> botoes, bool habilita)
{
    for (plat::BotaoComando* b : botoes)
        b->setEnabled(habilita);
}

// The window's vControleFocoGrid is passed by address, so the grid handling sees every change the
// window makes to it. carga is the step that loads a row into the fields.
EventosGrade* EventosGradeMensal(frmVUTmensalNovo& janela, plat::Grade* grade, std::function<void()> carga)
{
    DiferencasGrade diferencas;
    diferencas.focoGrade = &janela.vControleFocoGrid;
    diferencas.carregaLinha = std::move(carga);
    return new EventosGrade(grade, diferencas);
}

QString LinhaGrade::operator()(int coluna) const { return grade->textMatrix(linha, coluna); }

// A row opens only when the events allow a load and a data row is current. Row 0 is the header and
// a negative row means none. On false, linha keeps what it held.
bool AbreLinhaGrade(plat::Grade* grade, const EventosGrade* eventos, LinhaGrade& linha)
{
    const int r = grade->row();
    if (!eventos->podeCarregar() || r < 1)
        return false;
    linha = {grade, r};
    return true;
}

// Only "S", after trimming, ticks the box; "N", empty or any other text unticks it.
void MarcaDaLinha(plat::CaixaMarcacao* caixa, const LinhaGrade& linha, int coluna)
{
    caixa->setValue(linha(coluna).trimmed() == QLatin1String("S") ? plat::MARCADO : plat::DESMARCADO);
}

// Three currency and value pairs sit side by side from primeiraColuna. With the DSI table and 10,
// the currencies come from columns 10, 12 and 14 and the values from 11, 13 and 15. A blank value
// leaves its field as it was, while the currency is always overwritten.
void CarregaParesDSIDaLinha(const LinhaGrade& linha, int primeiraColuna, plat::CampoTexto* const* moedas,
                            plat::CampoMascarado* const* valores)
{
    for (int i = 0; i < 3; ++i) {
        moedas[i]->defineTexto(linha(primeiraColuna + 2 * i));
        const QString valor = linha(primeiraColuna + 2 * i + 1);
        if (!valor.trimmed().isEmpty())
            valores[i]->defineTexto(valor);
    }
}

// The events are emptied and recConsulta is reset before the query, whatever its outcome. All rows
// are then gathered and added in one call. The globals vSQL and recConsulta keep this query
// afterwards.
void CarregaGradeItem(plat::Grade* grade, EventosGrade* eventos, const Sql& sql, QStringList (*linha)(const Recordset&))
{
    eventos->esvazia();
    vSQL = sql;
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta) && !recConsulta.eof()) {
        QList<QStringList> linhas;
        linhas.reserve(recConsulta.recordCount());
        for (; !recConsulta.eof(); recConsulta.moveNext())
            linhas << linha(recConsulta);
        grade->addItems(linhas);
        // Making row 1 current loads it (the row change handling).
        grade->setRow(1);
    }
}

// Widths past the end of larguras become 0. ConfiguraGradeProdutoDestino gives seven, so an eighth
// column would be hidden. Titles go on row 0, and a null title leaves the cell blank. An alignment
// of 0 keeps the grid's default.
void ConfiguraGradeItem(plat::Grade* g, int colunas, std::initializer_list<int> larguras,
                        std::initializer_list<TituloColuna> titulos,
                        std::initializer_list<std::pair<int, QString>> maisLargos)
{
    g->clear();
    g->setRows(1);
    g->setCols(colunas);
    for (int c = 0; c < colunas; ++c)
        g->setColWidth(c, c < int(larguras.size()) ? std::data(larguras)[c] : 0);
    g->setRow(0);
    for (const TituloColuna& t : titulos)
        g->setTextMatrix(0, t.coluna, t.titulo ? QString::fromUtf8(t.titulo) : QString());
    for (const TituloColuna& t : titulos) {
        if (t.alinhamento != 0)
            g->setColAlignment(t.coluna, t.alinhamento);
        DefineTipoColuna(g, t.coluna, t.tipo);
    }
    for (const auto& [coluna, texto] : maisLargos)
        g->defineTextoMaisLargo(coluna, texto);
}

// Column 0 is the 300-wide marker; column 1 gets width 0 and no title.
void ConfiguraGradeProdutoDestino(plat::Grade* g, int colunas)
{
    // The columns LinhaGridPE fills.
    enum { CODIGO = 2, NOME = 3, LOCAL = 4, QUANTIDADE = 5, NCM = 6 };
    ConfiguraGradeItem(g, colunas, {300, 0, 1800, 2610, 1800, 1604, 1275},
                       {{CODIGO, "Código do produto", plat::ALINHA_ESQUERDA, plat::TipoColuna::Codigo},
                        {NOME, "Descrição do produto", 0, plat::TipoColuna::Nome},
                        {LOCAL, "Local", 0, plat::TipoColuna::Destino},
                        {QUANTIDADE, "Quantidade", plat::ALINHA_DIREITA, plat::TipoColuna::Numero},
                        {NCM, "NCM", plat::ALINHA_DIREITA, plat::TipoColuna::Codigo}},
                       {{QUANTIDADE, QString::fromLatin1(amostra::QUANTIDADE)}});
}

plat::BotaoComando* BotaoEntrada(const char* texto, const char* nome)
{
    return plat::nomeado(new plat::BotaoComando(QString::fromUtf8(texto)), nome);
}

// The checks run in this order and stop at the first failure, handing falha the control to point
// at and the message; its answer is returned. With nomeEmBrancoRecusado, a name of spaces fails as
// well as an empty one. The name found is written before the unit is checked, so it stays even
// when no unit is chosen.
bool ConfereProdutoNCM(const CamposProdutoNCM& c, const std::function<bool(QWidget*, const QString&)>& falha)
{
    if (c.ncm->digitos().trimmed().isEmpty())
        return falha(c.consultaNCM, msg::NCM_VAZIO_PE);
    if (c.descricaoNCM->texto().trimmed().isEmpty())
        return falha(c.consultaNCM, msg::NCM_INVALIDO_PE);
    if (c.codigo->texto().trimmed().isEmpty())
        return falha(c.consultaProduto, c.codigoVazio);
    const QString nome = ConfereCodigoProduto(c.codigo, true, c.idMicro);
    if (c.nomeEmBrancoRecusado ? nome.trimmed().isEmpty() : nome.isEmpty())
        return falha(c.consultaProduto, c.codigoInvalido);
    c.nome->defineTexto(nome);
    if (c.unidade->listIndex() < 0)
        return falha(c.unidade, msg::UNIDADE_VAZIA_PE);
    return true;
}

} // namespace vut
