/*
 * Builds the acquisition-invoice rows' statements from a TabelaNFAIndividual and runs one page's
 * NF entry through them. The include and the alter read the fields into a NotaAquisicaoIndividual,
 * pass ValidaNFAIndividual's ordered checks and the duplicate test of NFAIndividualRepetida, then
 * set vHouveAlteracao, put the statement in the shared vSQL, execute it on the shared connection
 * `cn` and call the entry's `encerra`. The alter and the delete go on only when the window's
 * documentoCarregadoPE accepts the loaded id, and the alter repeats the key checks and the
 * duplicate test only when the grid row's key differs from the fields. The row load fills the
 * identity fields and hands the open record to the page's callback; the layout helpers size and
 * place the fields.
 */
#include "individual/EntradaNFAIndividual.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/EventosGrade.h"
#include "declaration/FormasGuardadas.h"
#include "declaration/NotaAquisicao.h"
#include "declaration/TiposDocumento.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroNotaFiscal.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "fieldrules/Convencoes.h"
#include "individual/ItensPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "fieldrules/Kit.h"
#include "platform/Nomeado.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>

namespace vut {

// ---------------------------------------------------------------------------------------------
// The statements

namespace {

// The table and column constants of TabelaNFAIndividual as QString, read as Latin-1.
QString nome(const char* texto) { return QString::fromLatin1(texto); }

// A ticked box is stored as "S" and anything else as "N"; CaixaPeloIndicadorNFA reads the same two
// letters back onto a box.
QVariant indicador(bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }

// The columns the insert and the update write alike, in their order after the owner.
QStringList colunasEscritas(const TabelaNFAIndividual& t)
{
    // The order here must match valoresEscritos value for value: the insert binds its values by
    // position and the update pairs each column with the "?" in the same place. The foreign
    // product's table writes ten columns, the insumo's nine.
    QStringList c{QStringLiteral("NR_NF_AQUIS"),      QStringLiteral("NR_SERIE_NF_AQUIS"),
                  QStringLiteral("NR_ITEM_NF_AQUIS"), QStringLiteral("DT_EMISS_NF_AQUIS"),
                  QStringLiteral("CD_CFOP_NF_AQUIS"), QStringLiteral("NR_CNPJ_FORNECEDOR"),
                  QStringLiteral("IND_DL_288_67")};
    // Only the table that stores the obsolescence flag gets its column, and valoresEscritos adds
    // the value under the same test, so the counts stay equal.
    if (t.comObsolescencia)
        c << QStringLiteral("IND_OBSOLE_RESIDUO");
    // The quantity column is built from the table's prefix: "QT_PROD_UNID_NFS" for the foreign
    // product, "QT_INSUMO_UNID_NFS" for the insumo.
    c << QStringLiteral("VL_INS_PROD_UNID_NFS") << nome(t.quantidade) + QStringLiteral("_UNID_NFS");
    return c;
}

// Their values, in that order.
QVariantList valoresEscritos(const TabelaNFAIndividual& t, const NotaAquisicaoIndividual& n)
{
    // Only the number is trimmed before it is stored; série, item, CFOP, date and CNPJ go as the
    // entry read them.
    QVariantList v{TextoGuardado(n.numero.trimmed()), TextoGuardado(n.serie), TextoGuardado(n.item),
                   TextoGuardado(n.data),             TextoGuardado(n.cfop),  TextoGuardado(n.cnpj),
                   indicador(n.decretoLei)};
    if (t.comObsolescencia)
        v << indicador(n.obsolescencia);
    // The unit value and the quantity close the list, matching the two last columns above.
    v << DecimalGuardadoPEI(n.valorUnitario, 7) << DecimalGuardadoPEI(n.quantidade, 5);
    return v;
}

} // namespace

Sql SqlNFARepetidaIndividual(const TabelaNFAIndividual& t, qint64 dono, const NotaAquisicaoIndividual& nota)
{
    // The owner column fills both %1 places, the select list and the WHERE. The bound values
    // follow the "?" in order: owner, number, série, item, CNPJ; any row returned means the key is
    // taken.
    return Sql(QStringLiteral("SELECT ID_ITEM_NFA, %1, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, "
                              "NR_CNPJ_FORNECEDOR FROM %2 WHERE %1 = ? AND ")
                       .arg(nome(t.dono), nome(t.tabela))
                   + NumeroNotaComparado(QStringLiteral("NR_NF_AQUIS"))
                   + QStringLiteral(" = ? AND NR_SERIE_NF_AQUIS = ? AND NR_ITEM_NF_AQUIS = ? "
                                    "AND NR_CNPJ_FORNECEDOR = ?"),
               {dono, NumeroNotaGuardado(nota.numero), TextoGuardado(nota.serie), TextoGuardado(nota.item),
                TextoGuardado(nota.cnpj)});
}

Sql SqlInsereNFAIndividual(const TabelaNFAIndividual& t, qint64 dono, const NotaAquisicaoIndividual& nota)
{
    // The owner column leads, so the foreign product's insert has eleven columns and eleven "?"
    // marks.
    const QStringList colunas = QStringList{nome(t.dono)} + colunasEscritas(t);
    const QStringList marcas(colunas.size(), QStringLiteral("?"));
    // The values also start with the owner, keeping each one at its column's position.
    return Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(nome(t.tabela), colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
               QVariantList{dono} + valoresEscritos(t, nota));
}

Sql SqlAlteraNFAIndividual(const TabelaNFAIndividual& t, qint64 idNFA, const NotaAquisicaoIndividual& nota)
{
    // Joining with " = ?, " and the template's closing " = ?" gives "NR_NF_AQUIS = ?,
    // NR_SERIE_NF_AQUIS = ?, …"; the id appended after the values binds the WHERE. The owner
    // column is not in the list, so the update never moves the invoice to another owner.
    return Sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID_ITEM_NFA = ?")
                   .arg(nome(t.tabela), colunasEscritas(t).join(QStringLiteral(" = ?, "))),
               valoresEscritos(t, nota) << idNFA);
}

Sql SqlExcluiNFAIndividual(const TabelaNFAIndividual& t, qint64 idNFA)
{
    // One invoice removed by its own key; the owner is not needed.
    return Sql(QStringLiteral("DELETE FROM %1 WHERE ID_ITEM_NFA = ?").arg(nome(t.tabela)), {idNFA});
}

Sql SqlNFAIndividual(const TabelaNFAIndividual& t, qint64 idNFA)
{
    // Both quantity columns come from the same prefix, e.g. QT_INSUMO_UNID_NFS and
    // QT_INSUMO_UNID_EST on the insumo's table; the row load reads the fields it needs by name.
    return Sql(QStringLiteral("SELECT ID_ITEM_NFA, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, "
                              "CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, IND_OBSOLE_RESIDUO, VL_TOT_PROD_INT, "
                              "VL_INS_PROD_UNID_EST, VL_INS_PROD_UNID_NFS, %1_UNID_NFS, %1_UNID_EST "
                              "FROM %2 WHERE ID_ITEM_NFA = ?")
                   .arg(nome(t.quantidade), nome(t.tabela)),
               {idNFA});
}

std::optional<bool> NFAIndividualRepetida(ConexaoRef& cn, const TabelaNFAIndividual& t, qint64 dono,
                                          const NotaAquisicaoIndividual& nota)
{
    vSQL = SqlNFARepetidaIndividual(t, dono, nota);
    Recordset recItemNFA;
    std::optional<bool> repetida;
    // When the query cannot be opened the optional stays empty; otherwise the answer is whether
    // any row came back.
    if (AbreRecordset(cn, vSQL, recItemNFA))
        repetida = !recItemNFA.eof();
    // Closed on both paths, opened or not.
    recItemNFA.fecha();
    return repetida;
}

// ---------------------------------------------------------------------------------------------
// The entry

namespace {

// Blanks count as empty, so a field of spaces fails its blank check.
bool branco(const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); }
// A masked field is judged by its digits, so the mask's own characters never count as content.
bool branco(const plat::CampoMascarado* campo) { return campo->digitos().trimmed().isEmpty(); }
// A missing box (the insumo's entry has no obsolescence box) reads as unticked.
bool marcado(const plat::CaixaMarcacao* caixa) { return caixa && caixa->value() == plat::MARCADO; }

// The duplicate test both commands run: true when the write may go on, after the message when
// the key is taken.
bool chaveLivre(const EntradaNFAIndividual& e, const NotaAquisicaoIndividual& nota)
{
    // The query runs on the window's shared connection, with the entry's own table and owner.
    const std::optional<bool> repetida = NFAIndividualRepetida(cn, *e.tabela, e.dono, nota);
    // A query that could not be opened has been reported; the entry decides whether that stops.
    if (!repetida)
        return !e.paraSemConsulta;
    // The duplicate message always lands on the number field, whichever of the four key parts
    // repeats.
    if (*repetida) {
        FalhaCampo(e.campos.numero, msg::NFA_JA_INCLUIDA_IND);
        return false;
    }
    return true;
}

} // namespace

// The number, date and CNPJ rules all take the identity pages, the série and item rules the
// sub-page.
void LigaEntradaNFAIndividual(const EntradaNFAIndividual& e)
{
    frmVUTindividualNovo* janela = e.janela;
    // The lambda keeps the window pointer, not the flag's value, so each call reads
    // vAbrindoIndividual as it stands at that moment.
    LigaCamposNotaAquisicaoIndividual(e.campos,
                                      {.pagina = e.pagina,
                                       .subpagina = e.subpagina,
                                       .numero = e.paginasIdentidade,
                                       .data = e.paginasIdentidade,
                                       .cnpj = e.paginasIdentidade,
                                       .anoSuperiorSemPaginas = e.anoSuperiorSemPaginas},
                                      [janela] { return janela->vAbrindoIndividual; });
}

// Texts are read untrimmed; the number's trim happens only when it is written.
NotaAquisicaoIndividual NotaNFAIndividualDosCampos(const EntradaNFAIndividual& e)
{
    const CamposNotaAquisicaoIndividual& c = e.campos;
    NotaAquisicaoIndividual n;
    n.numero = c.numero->digitos();
    n.serie = c.serie->texto();
    n.item = c.item->texto();
    n.data = c.data->digitos();
    n.cfop = c.cfop->texto();
    n.cnpj = c.cnpj->digitos();
    n.decretoLei = marcado(e.decretoLei);
    n.obsolescencia = marcado(e.obsolescencia);
    n.valorUnitario = c.valorUnitario->texto();
    n.quantidade = c.quantidade->texto();
    return n;
}

bool ValidaNFAIndividual(const EntradaNFAIndividual& e, bool alteracao)
{
    const CamposNotaAquisicaoIndividual& c = e.campos;
    // With aparaCFOP off, spaces count toward the CFOP's length in the three-digit test below.
    const QString cfop = e.aparaCFOP ? c.cfop->texto().trimmed() : c.cfop->texto();
    // The CFOP tests read the date's year, so the date is judged before them: one with a gap,
    // a digit missing or no such day is never stored.
    const bool dataInvalida = !CampoDataNotaFiscal::Valida(c.data);
    // The year bound is the CFOP field's own rule, so message and bounds cannot drift apart.
    const QString ano = CampoCFOP::MensagemAno(cfop.size(), CampoCFOP::AnoDaData(c.data->digitos()));
    // With valorPelaCaixa the unit value is asked for only while the Decreto-Lei box is ticked;
    // otherwise whenever its field is enabled.
    const bool valorPedido = e.valorPelaCaixa ? marcado(e.decretoLei) : c.valorUnitario->isEnabled();
    // Blank checks move no page; their message just focuses the field.
    const QList<plat::Pagina> nenhuma;
    // The zero rule is wrapped so it runs only from the loop, after the same field's own check has
    // passed, never on a field already reported.
    auto zeroDecimal = [](plat::CampoTexto* campo, const ParametrosDecimal& regra) {
        return [campo, regra] { return CampoDecimal::RecusaZero(campo, regra); };
    };
    // The checks run in this order and the first failure stops; `mensagem` and `paginas` are
    // references to values that outlive the loop.
    const struct {
        bool falhou;
        QWidget* campo;
        const QString& mensagem;
        const QList<plat::Pagina>& paginas;
        bool paginasAntes;
        bool chave; // the alter checks it only when the key changed, before its duplicate test
        // Once filled, the field's zero check as its rule makes it, in the include and the alter
        // alike: true when it refused.
        std::function<bool()> zero = {};
    } verificacoes[] = {
        {branco(c.numero), c.numero, msg::NUMERO_NFA_VAZIO_IND, nenhuma, false, true,
         [numero = c.numero, regra = NumeroNotaAquisicaoIndividual(e.paginasIdentidade)] {
             // A filled number is then refused as zero under the number's rule, with the identity
             // pages.
             return CampoNumeroNotaFiscal::RecusaZero(numero, regra);
         }},
        {branco(c.serie), c.serie, msg::SERIE_NFA_VAZIA_IND, nenhuma, false, true,
         [serie = c.serie, regra = SerieNotaAquisicaoIndividual(e.subpagina)] {
             return CampoSerieNotaFiscal::RecusaZero(serie, regra);
         }},
        {branco(c.data), c.data, alteracao ? e.dataVaziaAlteracao : e.dataVazia, nenhuma, false, false},
        {branco(c.item), c.item, msg::ITEM_NFA_VAZIO_IND, nenhuma, false, true,
         [item = c.item, regra = ItemNotaAquisicaoIndividual(e.subpagina)] {
             return CampoInteiro::RecusaZero(item, regra);
         }},
        {branco(c.cfop), c.cfop, msg::CFOP_NFA_VAZIO_IND, nenhuma, false, false},
        {dataInvalida, c.data, CampoDataNotaFiscal::DATA_INVALIDA, e.paginasIdentidade, false, false},
        {cfop.size() < 3, c.cfop, msg::CFOP_NFA_CURTO_IND, e.subpagina, e.paginasAntesCFOP, false},
        {!ano.isEmpty(), c.cfop, ano, e.subpagina, e.paginasAntesCFOP, false},
        {branco(c.cnpj), c.cnpj, msg::CNPJ_NFA_VAZIO_IND, nenhuma, false, true},
        {branco(c.quantidade), c.quantidade, alteracao ? e.quantidadeVaziaAlteracao : e.quantidadeVazia, nenhuma,
         false, false, zeroDecimal(c.quantidade, QuantidadeNotaAquisicaoIndividual(e.pagina))},
        {valorPedido && branco(c.valorUnitario), c.valorUnitario, e.valorVazio, nenhuma, false, false,
         valorPedido ? zeroDecimal(c.valorUnitario, ValorNotaAquisicaoIndividual(e.pagina)) : std::function<bool()>()},
    };
    // Example, an include with a blank série: the number passes its blank check and its zero rule,
    // then the série fails, SERIE_NFA_VAZIA_IND is shown and false comes back before the date is
    // seen.
    for (const auto& v : verificacoes) {
        // In the alter a failing key check is passed over without a message, since
        // AlteraNFAIndividual made those checks itself.
        if (v.falhou && !(alteracao && v.chave)) {
            // Only the two CFOP checks can set paginasAntes, and only when the entry's
            // paginasAntesCFOP does.
            if (v.paginasAntes)
                FalhaCampoPaginasAntes(v.campo, v.mensagem, v.paginas);
            else
                FalhaCampo(v.campo, v.mensagem, v.paginas);
            return false;
        }
        // A filled quantity of "0" passes its blank test and is refused here by its decimal rule,
        // which shows its own message.
        if (v.zero && v.zero())
            return false;
    }
    return true;
}

void IncluiNFAIndividual(const EntradaNFAIndividual& e)
{
    // The list's choice is checked before any field, so an empty choice never reaches the field
    // checks.
    if (e.escolha->texto().trimmed().isEmpty()) {
        FalhaCampo(e.escolha, e.semEscolha);
        return;
    }
    if (!ValidaNFAIndividual(e, false))
        return;
    const NotaAquisicaoIndividual nota = NotaNFAIndividualDosCampos(e);
    if (!chaveLivre(e, nota))
        return;

    // The change flag is set before the write, as in the alter and the delete.
    vHouveAlteracao = true;
    vSQL = SqlInsereNFAIndividual(*e.tabela, e.dono, nota);
    ExecutaSQL(cn, vSQL);
    // The key is read right after this insert on the same connection, before `encerra` runs any
    // other statement.
    if (e.guardaIdIncluido)
        *e.id = cn->ultimoIdInserido();
    e.encerra();
}

void AlteraNFAIndividual(const EntradaNFAIndividual& e)
{
    // Nothing is checked or written unless the window accepts the loaded invoice.
    if (!e.janela->documentoCarregadoPE(*e.id))
        return;
    const CamposNotaAquisicaoIndividual& c = e.campos;
    plat::Grade* g = e.grade;
    // The key is compared with the grid's current row.
    const int r = g->row();
    const NotaAquisicaoIndividual nota = NotaNFAIndividualDosCampos(e);
    // A restored declaration may hold the number zero-filled: "1234" and "001234" are one key.
    const bool chaveMudou =
        IdentidadeNotaMudou({nota.numero, nota.serie, nota.item, nota.cnpj},
                            {g->textMatrix(r, COL_NFA_IND_NUMERO), g->textMatrix(r, COL_NFA_IND_SERIE),
                             g->textMatrix(r, COL_NFA_IND_ITEM), g->textMatrix(r, COL_NFA_IND_CNPJ)});
    // An unchanged key would find the invoice itself.
    if (chaveMudou) {
        // Each pair is a blank test and the field with its message, checked in the order number,
        // série, item, CNPJ; the first blank one is reported.
        const std::pair<bool, std::pair<QWidget*, const QString*>> chaves[] = {
            {branco(c.numero), {c.numero, &msg::NUMERO_NFA_VAZIO_IND}},
            {branco(c.serie), {c.serie, &msg::SERIE_NFA_VAZIA_IND}},
            {branco(c.item), {c.item, &msg::ITEM_NFA_VAZIO_IND}},
            {branco(c.cnpj), {c.cnpj, &msg::CNPJ_NFA_VAZIO_IND}},
        };
        for (const auto& [falhou, alvo] : chaves) {
            if (falhou) {
                FalhaCampo(alvo.first, *alvo.second);
                return;
            }
        }
        // The zero rules run in the same order and short-circuit: the first refusal stops and
        // shows its own message.
        if (CampoNumeroNotaFiscal::RecusaZero(c.numero, NumeroNotaAquisicaoIndividual(e.paginasIdentidade)) ||
            CampoSerieNotaFiscal::RecusaZero(c.serie, SerieNotaAquisicaoIndividual(e.subpagina)) ||
            CampoInteiro::RecusaZero(c.item, ItemNotaAquisicaoIndividual(e.subpagina)))
            return;
        // The duplicate test runs only for a changed key.
        if (!chaveLivre(e, nota))
            return;
    }
    // Then the full checks, which skip the key blanks already made here.
    if (!ValidaNFAIndividual(e, true))
        return;

    vHouveAlteracao = true;
    // The update keys on the loaded invoice's id.
    vSQL = SqlAlteraNFAIndividual(*e.tabela, *e.id, nota);
    ExecutaSQL(cn, vSQL);
    e.encerra();
}

void ExcluiNFAIndividual(const EntradaNFAIndividual& e)
{
    if (!e.janela->documentoCarregadoPE(*e.id))
        return;
    // The question comes before the flag and the write; a refusal leaves everything untouched.
    if (!ConfirmaExclusao())
        return;
    vHouveAlteracao = true;
    vSQL = SqlExcluiNFAIndividual(*e.tabela, *e.id);
    ExecutaSQL(cn, vSQL);
    e.encerra();
}

void CarregaNFAIndividual(const EntradaNFAIndividual& e, const std::function<void(const Recordset&)>& resto)
{
    const CamposNotaAquisicaoIndividual& c = e.campos;
    vSQL = SqlNFAIndividual(*e.tabela, *e.id);
    Recordset recItemNFA;
    // With no row the fields keep what they held and `resto` is not called.
    if (AbreRecordset(cn, vSQL, recItemNFA) && !recItemNFA.eof()) {
        auto coluna = [&recItemNFA](const char* nome) { return recItemNFA.texto(QLatin1String(nome)); };
        c.cfop->defineTexto(coluna("CD_CFOP_NF_AQUIS"));
        c.data->defineTexto(coluna("DT_EMISS_NF_AQUIS"));
        c.cnpj->defineTexto(coluna("NR_CNPJ_FORNECEDOR"));
        c.item->defineTexto(coluna("NR_ITEM_NF_AQUIS"));
        c.numero->defineTexto(coluna("NR_NF_AQUIS"));
        c.serie->defineTexto(coluna("NR_SERIE_NF_AQUIS"));
        // `resto` gets the still-open record, so it must read it during the call; the record is
        // closed right after.
        resto(recItemNFA);
    }
    recItemNFA.fecha();
}

void CaixaPeloIndicadorNFA(plat::CaixaMarcacao* caixa, const QString& indicador)
{
    // Any other value, empty included, leaves the box as it stands.
    if (indicador == QLatin1String("S"))
        caixa->setValue(plat::MARCADO);
    else if (indicador == QLatin1String("N"))
        caixa->setValue(plat::DESMARCADO);
}

// ---------------------------------------------------------------------------------------------
// The layout

QGridLayout* IdentidadeNFAIndividual(const CamposNotaAquisicaoIndividual& c, const char* legendaData)
{
    plat::larguraEmCaracteres(c.numero, 8);
    plat::larguraEmCaracteres(c.serie, 5);
    plat::larguraEmCaracteres(c.data, 10);
    plat::larguraEmCaracteres(c.item, 3);
    plat::larguraEmCaracteres(c.cfop, 4);
    plat::larguraEmCaracteres(c.cnpj, 18);
    plat::larguraEmCaracteres(c.quantidade, 17);
    plat::larguraEmCaracteres(c.valorUnitario, 25);

    // The layout is returned without a parent; the caller places it.
    auto* identidade = new QGridLayout;
    identidade->setVerticalSpacing(2);
    plat::Linha(identidade, 0,
                {{"Número", c.numero}, {"Série/Subserie", c.serie}, {legendaData, c.data}, {"Item", c.item},
                 {"CFOP", c.cfop}});
    plat::Linha(identidade, 2, {{"CNPJ do emissor", c.cnpj, 2}});
    identidade->setColumnStretch(5, 1);
    return identidade;
}

QGridLayout* ValoresNFAIndividual(QLabel* legendaQuantidade, const CamposNotaAquisicaoIndividual& c,
                                  const char* legendaValor, std::initializer_list<std::pair<QLabel*, QWidget*>> extras)
{
    // The caption becomes the quantity field's buddy, so its shortcut moves the focus to that
    // field.
    legendaQuantidade->setBuddy(c.quantidade);
    auto* valores = new QGridLayout;
    valores->setVerticalSpacing(2);
    valores->addWidget(legendaQuantidade, 0, 0);
    valores->addWidget(c.quantidade, 1, 0, Qt::AlignLeft);
    valores->addWidget(plat::rotulo(QString::fromUtf8(legendaValor), c.valorUnitario), 0, 1);
    valores->addWidget(c.valorUnitario, 1, 1, Qt::AlignLeft);
    // The extras follow from column 2, one pair of caption and field per column.
    int coluna = 2;
    for (const auto& [legenda, campo] : extras) {
        valores->addWidget(legenda, 0, coluna);
        valores->addWidget(campo, 1, coluna++, Qt::AlignLeft);
    }
    // The stretch goes to the first column after the last field: column 2 with no extras, column 3
    // with one, so the fields stay packed at the left.
    valores->setColumnStretch(coluna, 1);
    return valores;
}

EventosGrade* EventosGradeNFAIndividual(plat::Grade* grade, bool* focoGrade, std::function<void()> carregaLinha)
{
    // The grid family's settings are gathered here; only the focus flag, the row load and the
    // absent mouse-up differ from its defaults.
    DiferencasGrade diferencas;
    diferencas.focoGrade = focoGrade;
    diferencas.carregaLinha = std::move(carregaLinha);
    diferencas.comMouseUp = false;
    return new EventosGrade(grade, diferencas);
}

} // namespace vut
