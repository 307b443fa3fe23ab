// The NF kind of the "Produto Estrangeiro" page's document sub-page: the acquisition invoices
// of a product destination, their entry, their grid and their include, alter and delete.
#include "monthly/PaginaPE.h"

#include "declaration/GradeColunas.h"
#include "checks/Verificacoes.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/EventosGrade.h"
#include "declaration/FormasGuardadas.h"
#include "declaration/NotaAquisicao.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/CampoCNPJ.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroNotaFiscal.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "fieldrules/Kit.h"
#include "monthly/GravacaoDocumentoMensal.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/ItensPE.h"
#include "monthly/RegrasDocumentoMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace vut {

using RegrasDocumentoMensal::ItemNFA;
using RegrasDocumentoMensal::SerieNFA;
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

namespace {

// Message for every zero-refusing rule in this file; UnitarioNFA and TotalNFA pass it to
// recusaZero together with the pages to bring forward when the refusal fires.
const QString ZERO = QStringLiteral("Este campo não pode ser igual a zero.");

// The rules of the unit value, the obsolete goods' total, the série and the item
// number, as their leave steps and the include's and alter's checks apply them.
ParametrosDecimal UnitarioNFA(const QList<plat::Pagina>& subPagina)
{
    // Starts from the 13_7 set and refuses zero; the comma's place and the full length are then
    // tested at 9 and 21, and vazioExato is set, which the total's rule below leaves unset.
    ParametrosDecimal unitario = ParametrosDecimal::Conjunto13_7();
    unitario.recusaZero(ZERO, subPagina);
    unitario.virgulaDoFim = 9;
    unitario.comprimentoCheio = 21;
    unitario.vazioExato = true;
    return unitario;
}

// Same shape as the unit value but from the 13_2 set, with the comma's place at 9 and the full
// length at 16. This field starts disabled in LimpaCamposPE_NFA, and ConfereNFA requires it only
// while it is enabled.
ParametrosDecimal TotalNFA(const QList<plat::Pagina>& subPagina)
{
    ParametrosDecimal total = ParametrosDecimal::Conjunto13_2();
    total.recusaZero(ZERO, subPagina);
    total.virgulaDoFim = 9;
    total.comprimentoCheio = 16;
    return total;
}

// A field holding only spaces counts as blank: "  " trims to "" and is refused by the checks that
// use this.
bool Branco(const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); }

// The grid's columns that the row load and the alter read.
enum ColunaNFA {
    // The values follow CarregaGridPENFA's select list in order: N.ID_ITEM_NFA is column 1 and
    // I.ID_ITEM_VUT is column 18, and COLUNAS_NFA counts those 18 plus column 0. Changing the
    // select list means renumbering these.
    COL_ID_NFA = 1,
    COL_NUMERO = 4,
    COL_SERIE = 5,
    COL_ITEM = 6,
    COL_QUANTIDADE = 7,
    COL_ID_DESTINO = 8,
    COL_DATA = 9,
    COL_CFOP = 10,
    COL_CNPJ = 11,
    COL_DL = 12,
    COL_OBSOLESCENCIA = 13,
    COL_TOTAL_OBSOLETO = 14,
    COL_VALOR_UNITARIO = 16,
    COL_ID_ITEM = 18,
    COLUNAS_NFA = 19,
};

} // namespace

void PaginaPE::montaEntradaNFA(QGridLayout* campos)
{
    // The number field is element 4 of the mskPIsemPPBNFA family; the other fields stand alone
    // under their own names. The widths below are given in characters.
    mskPIsemPPBNFA4 = plat::elemento(new plat::CampoMascarado, "mskPIsemPPBNFA", 4);
    txtSerieNFA_PE = nomeado(new plat::CampoTexto, "txtSerieNFA_PE");
    mskPEDocOrigemMensal = nomeado(new plat::CampoMascarado, "mskPEDocOrigemMensal");
    txtItemNFA_PE = nomeado(new plat::CampoTexto, "txtItemNFA_PE");
    txtCFOP_NFA_PE = nomeado(new plat::CampoTexto, "txtCFOP_NFA_PE");
    mskCNPJEmissorNFA_PE = nomeado(new plat::CampoMascarado, "mskCNPJEmissorNFA_PE");
    mskQtUnidMedComNFA_PE = nomeado(new plat::CampoMascarado, "mskQtUnidMedComNFA_PE");
    mskVlUnitMedComNFA_PE = nomeado(new plat::CampoMascarado, "mskVlUnitMedComNFA_PE");
    mskVlTotalVendaProdObsNFA_PE = nomeado(new plat::CampoMascarado, "mskVlTotalVendaProdObsNFA_PE");
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("Obsolescência ou Resíduo")), "chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA");
    larguraEmCaracteres(mskPIsemPPBNFA4, 8);
    larguraEmCaracteres(txtSerieNFA_PE, 5);
    larguraEmCaracteres(mskPEDocOrigemMensal, 10);
    larguraEmCaracteres(txtItemNFA_PE, 3);
    larguraEmCaracteres(txtCFOP_NFA_PE, 4);
    larguraEmCaracteres(mskCNPJEmissorNFA_PE, 18);
    larguraEmCaracteres(mskQtUnidMedComNFA_PE, 17);
    larguraEmCaracteres(mskVlUnitMedComNFA_PE, 25);
    larguraEmCaracteres(mskVlTotalVendaProdObsNFA_PE, 20);

    // The invoice's identity in two rows of label and field, in the order a clerk reads it
    // off the paper; the quantity, the boxes and the values below.
    auto* nota = new QGridLayout;
    // Each pair is placed by its index: row i / 3, label column (i % 3) * 2, field column one
    // further on. So i = 4 (CFOP) lands in row 1, with its label in column 2 and its field in
    // column 3.
    const std::pair<const char*, QWidget*> identidade[] = {
        {"Número", mskPIsemPPBNFA4}, {"Série/Subserie", txtSerieNFA_PE}, {"Data de emissão", mskPEDocOrigemMensal},
        {"Item", txtItemNFA_PE},     {"CFOP", txtCFOP_NFA_PE},           {"CNPJ do emissor", mskCNPJEmissorNFA_PE}};
    for (int i = 0; i < int(std::size(identidade)); ++i) {
        const auto [texto, campo] = identidade[i];
        nota->addWidget(rotulo(QString::fromUtf8(texto), campo), i / 3, (i % 3) * 2);
        nota->addWidget(campo, i / 3, (i % 3) * 2 + 1, Qt::AlignLeft);
    }
    // Columns 0 to 5 hold the six pairs; stretching column 6 takes up any spare width, so the
    // pairs stay packed to the left.
    nota->setColumnStretch(6, 1);

    auto* quantidade = new QHBoxLayout;
    // Label1 element 43 captions the quantity; the Decreto-Lei box is placed here but not created
    // in this method.
    quantidade->addWidget(Label1.value(43));
    quantidade->addWidget(mskQtUnidMedComNFA_PE);
    quantidade->addSpacing(12);
    quantidade->addWidget(chkDecretoLei28867_tabProdutoEstrangeiro_NFA);
    quantidade->addWidget(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA);
    quantidade->addStretch();

    auto* valores = new QGridLayout;
    valores->addWidget(rotulo(QStringLiteral("Valor unitário na medida comercial"), mskVlUnitMedComNFA_PE), 0, 0);
    valores->addWidget(mskVlUnitMedComNFA_PE, 1, 0);
    valores->addWidget(rotulo(QStringLiteral("Valor total venda prod. obsoleto (R$)"), mskVlTotalVendaProdObsNFA_PE), 0, 1);
    valores->addWidget(mskVlTotalVendaProdObsNFA_PE, 1, 1);
    valores->setColumnStretch(2, 1);

    // Three rows in the caller's grid, all in column 0: identity, quantity with the boxes, and the
    // two values.
    campos->addLayout(nota, 0, 0);
    campos->addLayout(quantidade, 1, 0);
    campos->addLayout(valores, 2, 0);

    QWidget* ordem[] = {mskPIsemPPBNFA4,
                        txtSerieNFA_PE,
                        mskPEDocOrigemMensal,
                        txtItemNFA_PE,
                        txtCFOP_NFA_PE,
                        mskCNPJEmissorNFA_PE,
                        mskQtUnidMedComNFA_PE,
                        chkDecretoLei28867_tabProdutoEstrangeiro_NFA,
                        chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA,
                        mskVlUnitMedComNFA_PE,
                        mskVlTotalVendaProdObsNFA_PE};
    // Each control is chained to the one before it, so Tab walks the array in order, from the
    // number to the obsolete-goods total.
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void PaginaPE::ligaEntradaNFA()
{
    // The rules' messages bring these pages forward: subPagina opens both the declaration page and
    // the document sub-page, soPagina only the declaration page.
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    const QList<plat::Pagina> soPagina = {{m_janela.tabDeclaracao, PAGINA}};

    CampoNumeroNotaFiscal::Aplica(mskPIsemPPBNFA4,
                                  {QStringLiteral("Número da nota fiscal de entrada inválido."), subPagina, {}});
    // The série and item rules come from the same RegrasDocumentoMensal functions that
    // ConfereNFA's 'S' and 'A' checks rebuild, so the field and the include judge zero alike.
    CampoSerieNotaFiscal::Aplica(txtSerieNFA_PE, SerieNFA(subPagina));
    CampoNumeroItem::Aplica(txtItemNFA_PE, ItemNFA(subPagina));
    // The CFOP rule gets the date field and the date rule gets the CFOP field, so each can judge
    // its value against the other. The date's invalid-date and year messages open only the
    // declaration page; its CFOP message opens the sub-page as well.
    ParametrosCFOP cfop;
    cfop.data = mskPEDocOrigemMensal;
    cfop.primeirosDigitos = QStringLiteral("12356");
    cfop.paginas = subPagina;
    CampoCFOP::Aplica(txtCFOP_NFA_PE, cfop);
    ParametrosDataNotaFiscal data;
    data.cfop = txtCFOP_NFA_PE;
    data.paginasDataInvalida = soPagina;
    data.paginasAno = soPagina;
    data.paginasCFOP = subPagina;
    CampoDataNotaFiscal::Aplica(mskPEDocOrigemMensal, data);
    CampoCNPJ::Aplica(mskCNPJEmissorNFA_PE, subPagina);

    // The unit value and total rules come from the same functions ConfereNFA calls, so the zero
    // test on leaving a field and the zero test on saving agree.
    CampoDecimal::Aplica(mskQtUnidMedComNFA_PE, QuantidadeDSIouNFA(subPagina));
    CampoDecimal::Aplica(mskVlUnitMedComNFA_PE, UnitarioNFA(subPagina));
    CampoDecimal::Aplica(mskVlTotalVendaProdObsNFA_PE, TotalNFA(subPagina));

    // Both boxes' clicks go to the handlers below, which pass all four related controls to the
    // shared box reactions.
    connect(chkDecretoLei28867_tabProdutoEstrangeiro_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPE::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click);
    connect(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPE::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click);


    // The grid's event family calls the row load below whenever a row is to be shown in the entry.
    eventosGradeNFA = EventosGradeMensal(m_janela, grdConsultaNFA_tabProdutoEstrangeiro, [this] { grdConsultaNFA_tabProdutoEstrangeiro_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Entry rules

void PaginaPE::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click()
{
    // Both reactions get the same four controls in the same order; keep the two lists in step.
    DecretoLeiNotaClick({chkDecretoLei28867_tabProdutoEstrangeiro_NFA, chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA,
                         mskVlUnitMedComNFA_PE, mskVlTotalVendaProdObsNFA_PE});
}

void PaginaPE::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click()
{
    ObsolescenciaNotaClick({chkDecretoLei28867_tabProdutoEstrangeiro_NFA, chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA,
                            mskVlUnitMedComNFA_PE, mskVlTotalVendaProdObsNFA_PE});
}

void PaginaPE::LimpaCamposPE_NFA()
{
    // The entry's resting state: Decreto-Lei marked, obsolescence unmarked, unit value enabled,
    // obsolete-goods total disabled, all texts empty. The include's limpa step and the alter's
    // conclui step both return the entry to this state.
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setValue(plat::MARCADO);
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA->setValue(plat::DESMARCADO);
    mskPIsemPPBNFA4->defineTexto(QString());
    txtSerieNFA_PE->defineTexto(QString());
    mskPEDocOrigemMensal->defineTexto(QString());
    txtItemNFA_PE->defineTexto(QString());
    txtCFOP_NFA_PE->defineTexto(QString());
    mskCNPJEmissorNFA_PE->defineTexto(QString());
    mskQtUnidMedComNFA_PE->defineTexto(QString());
    mskVlUnitMedComNFA_PE->defineTexto(QString());
    HabilitaControle(mskVlUnitMedComNFA_PE, true);
    mskVlTotalVendaProdObsNFA_PE->defineTexto(QString());
    HabilitaControle(mskVlTotalVendaProdObsNFA_PE, false);
}

bool PaginaPE::ConfereNFA(bool altera)
{
    const QList<plat::Pagina> subPagina = {{m_janela.tabDeclaracao, PAGINA}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    // Message for a blank quantity or value; check 'A' uses its own wording with a final period.
    const QString nulo = QStringLiteral("Este campo não pode ser nulo");
    // Read once; checks '3', '4' and '5' capture this copy by reference, not the live field.
    const QString numero = mskPIsemPPBNFA4->texto();
    // Check 'B' fills this as it runs and, having no message of its own, fails with it. 'S' also
    // has no message, but its test never reports a failure.
    QString mensagemCFOP;
    // Wraps a field and a copy of its rule into a check's zero step, so the rule's zero refusal
    // runs only after the blank test has passed.
    auto zeroDecimal = [](plat::CampoTexto* campo, const ParametrosDecimal& regra) {
        return [campo, regra] { return CampoDecimal::RecusaZero(campo, regra); };
    };
    // One check: a one-character name looked up by the order string, the failing test, the field
    // to focus, the message, and whether the failure brings the sub-page pages forward or none.
    struct Verificacao {
        char nome;
        std::function<bool()> falhou;
        QWidget* foco;
        QString mensagem;
        bool comPaginas;
        // Once filled, the field's zero check as its rule makes it: true when it refused.
        std::function<bool()> zero = {};
    };
    // Named by the digit of their order in the include; the alter runs them in its own order.
    const Verificacao verificacoes[] = {
        {'1', [this] { return cboDocProdutoPE->listIndex() < 0; }, cboDocProdutoPE,
         QStringLiteral("O campo código do produto deve ser selecionado."), false},
        {'2', [this] { return cboLocalDestinoProduto->listIndex() < 0; }, cboLocalDestinoProduto,
         QStringLiteral("O campo local de destino deve ser selecionado."), false},
        {'3', [&numero] { return numero.trimmed().isEmpty(); }, mskPIsemPPBNFA4,
         QStringLiteral("O campo número da NF de entrada deve ser preenchido."), false},
        {'4', [&numero] { return numero.size() > 7; }, mskPIsemPPBNFA4, QStringLiteral("Número da NFA inválido"), false},
        {'5', [&numero] { return ZeroInicial(numero); }, mskPIsemPPBNFA4, QStringLiteral("Este campo não pode ser zero."),
         false},
        // The série may be left blank; only its zero is refused, as its field refuses it.
        {'S', [] { return false; }, txtSerieNFA_PE, QString(), false,
         [serie = txtSerieNFA_PE, regra = SerieNFA(subPagina)] {
             return CampoSerieNotaFiscal::RecusaZero(serie, regra);
         }},
        {'6', [this] { return Branco(mskQtUnidMedComNFA_PE); }, mskQtUnidMedComNFA_PE, nulo, false,
         zeroDecimal(mskQtUnidMedComNFA_PE, QuantidadeDSIouNFA(subPagina))},
        {'7', [this] { return mskVlTotalVendaProdObsNFA_PE->isEnabled() && Branco(mskVlTotalVendaProdObsNFA_PE); },
         mskVlTotalVendaProdObsNFA_PE, nulo, false, zeroDecimal(mskVlTotalVendaProdObsNFA_PE, TotalNFA(subPagina))},
        {'8', [this] { return mskVlUnitMedComNFA_PE->isEnabled() && Branco(mskVlUnitMedComNFA_PE); },
         mskVlUnitMedComNFA_PE, nulo, false, zeroDecimal(mskVlUnitMedComNFA_PE, UnitarioNFA(subPagina))},
        {'9', [this] { return mskPEDocOrigemMensal->digitos().trimmed().isEmpty(); }, mskPEDocOrigemMensal,
         QStringLiteral("Data de emissão ausente."), false},
        // A date with a gap, a digit missing or no such day: never stored, and judged before the
        // CFOP is held to its year.
        {'D', [this] { return !CampoDataNotaFiscal::Valida(mskPEDocOrigemMensal); }, mskPEDocOrigemMensal,
         CampoDataNotaFiscal::DATA_INVALIDA, true},
        {'A', [this] { return Branco(txtItemNFA_PE); }, txtItemNFA_PE, QStringLiteral("Este campo não pode ser nulo."),
         true, [item = txtItemNFA_PE, regra = ItemNFA(subPagina)] { return CampoInteiro::RecusaZero(item, regra); }},
        {'B',
         [this, &mensagemCFOP] {
             mensagemCFOP = MensagemCFOPAquisicao(txtCFOP_NFA_PE->texto(), mskPEDocOrigemMensal->digitos());
             return !mensagemCFOP.isEmpty();
         },
         txtCFOP_NFA_PE, QString(), true},
    };
    // Each character picks the check of that name, and the first failure stops the confer. With
    // the number and the quantity both blank, the include reports the number (check '3' comes
    // before '6'), while the alter reports the quantity ('6' is third in its order).
    const char* ordem = altera ? "126A78345S9DB" : "12345S6789DAB";
    for (const char* c = ordem; *c; ++c) {
        for (const Verificacao& v : verificacoes) {
            if (v.nome != *c)
                continue;
            // A failing test shows its message and focuses its field. A zero refusal instead
            // returns false without FalhaCampo being called here.
            if (v.falhou()) {
                FalhaCampo(v.foco, v.mensagem.isEmpty() ? mensagemCFOP : v.mensagem,
                           v.comPaginas ? subPagina : QList<plat::Pagina>{});
                return false;
            }
            if (v.zero && v.zero())
                return false;
        }
    }
    // Every check passed; both order strings name each of the thirteen checks exactly once.
    return true;
}

// ---------------------------------------------------------------------------------------------
// Grid

void PaginaPE::ConfiguraGridPENFA()
{
    // The grid is rebuilt from nothing: a header row only, with 19 columns.
    plat::Grade* g = grdConsultaNFA_tabProdutoEstrangeiro;
    g->clear();
    g->setCols(COLUNAS_NFA);
    g->setRows(1);
    // Widths cover columns 0 to 7; every later column gets 0, which hides the ids, date, CFOP,
    // CNPJ, boxes and values the row load reads. Column 1, the NF id, is hidden by its own 0.
    const int larguras[] = {300, 0, 2430, 1800, 1695, 600, 434, 2129};
    for (int c = 0; c < COLUNAS_NFA; ++c)
        g->setColWidth(c, c < int(std::size(larguras)) ? larguras[c] : 0);
    g->setRow(0);
    // Captions for columns 2 to 7, read as titulos[c - 2], so the product code heads column 2 and
    // the quantity heads column 7.
    const char* titulos[] = {"Código do produto", "Local de destino", "NF", "Série", "Item", "Quantidade"};
    for (int c = 2; c <= COL_QUANTIDADE; ++c)
        g->setTextMatrix(0, c, QString::fromUtf8(titulos[c - 2]));
    g->setColAlignment(2, plat::ALINHA_ESQUERDA);
    for (int c : {COL_NUMERO, COL_SERIE, COL_ITEM, COL_QUANTIDADE})
        g->setColAlignment(c, plat::ALINHA_DIREITA);
    // Column 2 (product code) and the série are typed as codes; column 3, the destination, gets
    // the shared destination setup.
    for (int c : {2, int(COL_SERIE)})
        g->defineTipoColuna(c, plat::TipoColuna::Codigo);
    DefineColunaDestino(g, 3);
    for (int c : {COL_NUMERO, COL_ITEM, COL_QUANTIDADE})
        g->defineTipoColuna(c, plat::TipoColuna::Numero);
    // The quantity column is sized to fit the sample quantity text.
    g->defineTextoMaisLargo(COL_QUANTIDADE, QString::fromLatin1(amostra::QUANTIDADE));
}

void PaginaPE::CarregaGridPENFA()
{
    // SqlGradeDocumentoPE is given the columns, the table, its alias N and its key column; the
    // column order here is what ColunaNFA numbers.
    carregaGradeDocumento(
        grdConsultaNFA_tabProdutoEstrangeiro, eventosGradeNFA,
        SqlGradeDocumentoPE("N.ID_ITEM_NFA, I.CD_INT_PRODUTO, L.NM_LOCAL_DESTINO, N.NR_NF_AQUIS, N.NR_SERIE_NF_AQUIS, "
                            "N.NR_ITEM_NF_AQUIS, N.QT_PROD_UNID_PROD, N.ID_DEST_PRODUTO, N.DT_EMISS_NF_AQUIS, "
                            "N.CD_CFOP_NF_AQUIS, N.NR_CNPJ_FORNECEDOR, N.IND_DL_288_67, N.IND_OBSOLE_RESIDUO, "
                            "N.VL_TOT_PROD_OBSOLE, N.VL_PROD_UNID_EST, N.VL_PROD_UNID_PROD, N.QT_PROD_UNID_EST, I.ID_ITEM_VUT",
                            "ITEM_NFA_PE_MEN", "N", "ID_ITEM_NFA"),
        COLUNAS_NFA);
}

void PaginaPE::grdConsultaNFA_tabProdutoEstrangeiro_Click()
{
    LinhaGrade coluna;
    // If the row cannot be opened, nothing in the entry changes. The call receives idNFAPE and the
    // columns of the NF id, the item id and the destination id.
    if (!abreLinhaDocumento(grdConsultaNFA_tabProdutoEstrangeiro, eventosGradeNFA, true, coluna, m_janela.idNFAPE, COL_ID_NFA, COL_ID_ITEM,
                            COL_ID_DESTINO))
        return;

    // The row's lists are chosen before any field is written.
    escolheListasDaLinha();

    // Values are written as the grid holds them; the date, CFOP and CNPJ come from hidden columns
    // 9 to 11.
    mskPIsemPPBNFA4->defineTexto(coluna(COL_NUMERO));
    txtSerieNFA_PE->defineTexto(coluna(COL_SERIE));
    txtItemNFA_PE->defineTexto(coluna(COL_ITEM));
    mskQtUnidMedComNFA_PE->defineTexto(coluna(COL_QUANTIDADE));
    mskPEDocOrigemMensal->defineTexto(coluna(COL_DATA));
    txtCFOP_NFA_PE->defineTexto(coluna(COL_CFOP));
    mskCNPJEmissorNFA_PE->defineTexto(coluna(COL_CNPJ));
    // The boxes first: their reactions empty the value fields they switch.
    MarcaDaLinha(chkDecretoLei28867_tabProdutoEstrangeiro_NFA, coluna, COL_DL);
    MarcaDaLinha(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, coluna, COL_OBSOLESCENCIA);
    mskVlTotalVendaProdObsNFA_PE->defineTexto(coluna(COL_TOTAL_OBSOLETO));
    mskVlUnitMedComNFA_PE->defineTexto(coluna(COL_VALOR_UNITARIO));
}

// ---------------------------------------------------------------------------------------------
// Include, alter, delete

QVariantList PaginaPE::valoresNFA() const
{
    // The order matches the eleven columns after id_dest_produto in the insert and the eleven set
    // columns of the update, so a change here must change both statements. Date and CNPJ are
    // stored as digits without the mask; total, unit value and quantity with 2, 7 and 5 decimals.
    return {NumeroNotaGuardado(mskPIsemPPBNFA4->texto()),
            TextoGuardado(txtSerieNFA_PE->texto()),
            TextoGuardado(txtItemNFA_PE->texto()),
            TextoGuardado(mskPEDocOrigemMensal->digitos()),
            TextoGuardado(txtCFOP_NFA_PE->texto()),
            TextoGuardado(mskCNPJEmissorNFA_PE->digitos()),
            IndicadorGuardado(chkDecretoLei28867_tabProdutoEstrangeiro_NFA),
            IndicadorGuardado(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA),
            DecimalGuardado(mskVlTotalVendaProdObsNFA_PE, 2),
            DecimalGuardado(mskVlUnitMedComNFA_PE, 7),
            DecimalGuardado(mskQtUnidMedComNFA_PE, 5)};
}

bool PaginaPE::NFARepetida()
{
    // The number compares in the six digits it is stored with, however it was typed.
    m_janela.recExiste = Recordset();
    // A repeat is a row with the same destination, item, série and number; only rows of the
    // destination chosen for the document are searched.
    vSQL = Sql(QStringLiteral("select * from item_nfa_pe_men where id_dest_produto = ? and nr_item_nf_aquis = ? and "
                              "nr_serie_nf_aquis = ? and nr_nf_aquis = ?"),
               {m_janela.idDestinoPEDoc.toLongLong(), TextoGuardado(txtItemNFA_PE->texto()), TextoGuardado(txtSerieNFA_PE->texto()),
                NumeroNotaGuardado(mskPIsemPPBNFA4->texto())});
    // A query that fails to open counts as no repeat; a found row stays open in recExiste.
    return AbreRecordset(cn, vSQL, m_janela.recExiste) && !m_janela.recExiste.eof();
}

void PaginaPE::IncluiPE_NFA()
{
    // Each step is a closure handed to IncluiDocumento, which decides when each one runs;
    // ConfereNFA(false) uses the include's order of checks.
    InclusaoDocumento p;
    p.valida = [this] { return ConfereNFA(false); };
    p.repetida = [this] { return NFARepetida(); };
    p.falhaRepetida = [this] {
        FalhaCampo(mskPIsemPPBNFA4,
                   QStringLiteral("O conjunto Número/Série(Subsérie)/Item da NF de entrada já foi incluído."));
    };
    // The destination id comes first, then valoresNFA's eleven values: twelve parameters for
    // twelve placeholders.
    p.insercao = [this] {
        return Sql(QStringLiteral("Insert into item_nfa_pe_men ( id_dest_produto, nr_nf_aquis, nr_serie_nf_aquis, "
                                  "nr_item_nf_aquis, dt_emiss_nf_aquis, cd_cfop_nf_aquis, nr_cnpj_fornecedor, "
                                  "ind_dl_288_67, ind_obsole_residuo, vl_tot_prod_obsole, vl_prod_unid_prod, "
                                  "qt_prod_unid_prod ) Values ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )"),
                   QVariantList{m_janela.idDestinoPEDoc.toLongLong()} + valoresNFA());
    };
    // The key description handed to IncluiDocumento: table, id column, the IdItemNFA name,
    // recValorItemNFA and idNFAPE.
    p.chave = {"item_nfa_pe_men", "id_item_nfa", "IdItemNFA", &m_janela.recValorItemNFA, &m_janela.idNFAPE};
    p.recarrega = [this] { CarregaGridPENFA(); };
    p.limpa = [this] { LimpaCamposPE_NFA(); };
    IncluiDocumento(m_janela.recExiste, p);
}

void PaginaPE::AlteraPE_NFA()
{
    AlteracaoDocumento p;
    // No check runs unless an NF row is chosen, because DocumentoEscolhido short-circuits
    // ConfereNFA(true).
    p.valida = [this] { return DocumentoEscolhido(m_janela.idNFAPE) && ConfereNFA(true); };
    // Compares the entry's number, série and item with those of the current grid row; the fourth
    // member is left empty on both sides.
    p.mudou = [this] {
        plat::Grade* g = grdConsultaNFA_tabProdutoEstrangeiro;
        const int r = g->row();
        return IdentidadeNotaMudou(
            {mskPIsemPPBNFA4->texto(), txtSerieNFA_PE->texto(), txtItemNFA_PE->texto(), {}},
            {g->textMatrix(r, COL_NUMERO), g->textMatrix(r, COL_SERIE), g->textMatrix(r, COL_ITEM), {}});
    };
    p.repetida = [this] { return NFARepetida(); };
    p.falhaRepetida = [this] { FalhaCampo(mskPIsemPPBNFA4, QStringLiteral("NF de entrada já incluída.")); };
    p.alteracao = [this] {
        // The NF's key goes last, after valoresNFA's eleven values, to fill the where clause.
        return Sql(QStringLiteral("Update item_nfa_pe_men set nr_nf_aquis = ?, nr_serie_nf_aquis = ?, nr_item_nf_aquis = ?, "
                                  "dt_emiss_nf_aquis = ?, cd_cfop_nf_aquis = ?, nr_cnpj_fornecedor = ?, ind_dl_288_67 = ?, "
                                  "ind_obsole_residuo = ?, vl_tot_prod_obsole = ?, vl_prod_unid_prod = ?, "
                                  "qt_prod_unid_prod = ? where id_item_nfa = ?"),
                   valoresNFA() << m_janela.idNFAPE.toLongLong());
    };
    p.recarrega = [this] { CarregaGridPENFA(); };
    p.conclui = [this] {
        // Focus moves to the Decreto-Lei box before the clear, and the document's edit buttons are
        // then turned off.
        chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setFocus(Qt::OtherFocusReason);
        LimpaCamposPE_NFA();
        habilitaBotoesDocumento(false);
    };
    AlteraDocumento(m_janela.recExiste, p);
}

void PaginaPE::ExcluiPE_NFA()
{
    // Unlike the other kinds, the grid is reloaded before the entry is cleared, so the entry
    // ends empty.
    excluiDocumento(m_janela.idNFAPE, QStringLiteral("delete from item_nfa_pe_men where id_item_nfa = ?"),
                    &PaginaPE::CarregaGridPENFA, &PaginaPE::LimpaCamposPE_NFA);
}

} // namespace vut
