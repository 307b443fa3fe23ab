// The NF kind of the individual window's "Documento de Origem" sub-page: the acquisition
// invoices through which an item's foreign product was bought in the country. Their entry, bound
// to the shared invoice rules with this window's messages and pages, its clearing and the list
// of the chosen item's invoices, the commands that store them, the grid's row load and the two
// boxes' hold on the unit value.
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/CamposNotaAquisicaoIndividual.h"
#include "individual/NotasAquisicaoPEIndividual.h"
#include "individual/DocumentosPEIndividual.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/EventosGrade.h"
#include "declaration/NotaAquisicao.h"
#include "declaration/TiposDocumento.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/Kit.h"
#include "individual/Itens100NacionalIndividual.h"
#include "platform/MessageBox.h"
#include "platform/Nomeado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::elemento;
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

namespace {

constexpr int PAGINA_PE = 1;
constexpr int SUBPAGINA_DOCUMENTO = 1;

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout

QGroupBox* PaginaPEIndividual::montaEntradaNFA()
{
    auto* quadro = nomeado(new QGroupBox(QStringLiteral("Nota Fiscal")), "fraNFA_tabProdutoEstrangeiro");
    plat::CampoTexto** t = txtProdutoEstrangeiroNFA;
    plat::CampoMascarado** m = mskProdutoEstrangeiroNFA;
    for (int i : {1, 2, 3})
        t[i] = elemento(new plat::CampoTexto, "txtProdutoEstrangeiroNFA", i);
    for (int i : {0, 1, 2, 3, 6, 7})
        m[i] = elemento(new plat::CampoMascarado, "mskProdutoEstrangeiroNFA", i);
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA = nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")),
                                                           "chkDecretoLei28867_tabProdutoEstrangeiro_NFA");
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Obsolescência, Resíduo ou Sucata")),
                "chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA");
    // Set before the boxes' rules are connected: the window opens on an invoice ready to be typed.
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setValue(plat::MARCADO);

    larguraEmCaracteres(m[7], 8);
    larguraEmCaracteres(t[1], 5);
    larguraEmCaracteres(m[0], 10);
    larguraEmCaracteres(t[2], 3);
    larguraEmCaracteres(t[3], 4);
    larguraEmCaracteres(m[1], 18);
    larguraEmCaracteres(m[2], 17);
    larguraEmCaracteres(m[3], 25);
    larguraEmCaracteres(m[6], 20);

    auto* caixas = new QHBoxLayout;
    caixas->addWidget(chkDecretoLei28867_tabProdutoEstrangeiro_NFA);
    caixas->addSpacing(12);
    caixas->addWidget(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA);
    caixas->addStretch();

    // The invoice's identity as a clerk reads it off the paper, the issuer below it, then the
    // amounts.
    auto* identidade = new QGridLayout;
    identidade->setVerticalSpacing(2);
    plat::Linha(identidade, 0,
                {{"Número", m[7]}, {"Série/Subserie", t[1]}, {"Data de emissão", m[0]}, {"Item", t[2]}, {"CFOP", t[3]}});
    plat::Linha(identidade, 2, {{"CNPJ do emissor", m[1], 2}});
    identidade->setColumnStretch(5, 1);

    lblQuantidadeNFA_PE = nomeado(new QLabel(QStringLiteral("Quant. comercial")), "lblQuantidadeNFA_PE");
    lblQuantidadeNFA_PE->setBuddy(m[2]);
    QLabel* total = rotulo(QStringLiteral("Valor total do produto (R$)"), m[6]);
    auto* valores = new QGridLayout;
    valores->setVerticalSpacing(2);
    valores->addWidget(lblQuantidadeNFA_PE, 0, 0);
    valores->addWidget(m[2], 1, 0, Qt::AlignLeft);
    valores->addWidget(rotulo(QStringLiteral("Valor unit. na unid. de medida comercial"), m[3]), 0, 1);
    valores->addWidget(m[3], 1, 1, Qt::AlignLeft);
    valores->addWidget(total, 0, 2);
    valores->addWidget(m[6], 1, 2, Qt::AlignLeft);
    valores->setColumnStretch(3, 1);
    total->hide();
    m[6]->hide();

    auto* l = new QVBoxLayout(quadro);
    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(4);
    l->addLayout(caixas);
    l->addLayout(identidade);
    l->addLayout(valores);

    QWidget* ordem[] = {chkDecretoLei28867_tabProdutoEstrangeiro_NFA,
                        chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA,
                        m[7],
                        t[1],
                        m[0],
                        t[2],
                        t[3],
                        m[1],
                        m[2],
                        m[3],
                        m[6]};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    // Both tabs: a failed field is brought back into sight on its own sub-page.
    const QList<plat::Pagina> ambas = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    const QList<plat::Pagina> declaracao = {{m_janela.tabDeclaracao, PAGINA_PE}};
    const auto carregando = [this] { return m_janela.vAbrindoIndividual; };

    LigaCamposNotaAquisicaoIndividual({m[7], t[1], m[0], t[2], t[3], m[1], m[2], m[3]},
                                      {.pagina = declaracao,
                                       .subpagina = ambas,
                                       .numero = ambas,
                                       .data = ambas,
                                       .cnpj = ambas},
                                      carregando);
    CampoDecimal::Aplica(m[6], ParametrosDecimal::Conjunto13_2(25).recusaZero(msg::MAIOR_QUE_ZERO, ambas)
                                   .guardaCarga(carregando));

    connect(chkDecretoLei28867_tabProdutoEstrangeiro_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPEIndividual::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click);
    connect(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPEIndividual::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click);
    return quadro;
}

QGroupBox* PaginaPEIndividual::montaConsultaNFA()
{
    auto* quadro = nomeado(new QGroupBox(QStringLiteral("Consulta NF")), "fraConsultaNFA_tabProdutoEstrangeiro");
    grdConsultaNFA_tabProdutoEstrangeiro = nomeado(new plat::Grade, "grdConsultaNFA_tabProdutoEstrangeiro");
    plat::Grade* g = grdConsultaNFA_tabProdutoEstrangeiro;
    auto* l = new QVBoxLayout(quadro);
    l->setContentsMargins(4, 2, 4, 4);
    l->addWidget(g);

    // No mouse-up handler on this grid: a drag may leave several rows selected.
    DiferencasGrade grade;
    grade.focoGrade = &m_janela.vControleFocoGrid;
    grade.carregaLinha = [this] { grdConsultaNFA_tabProdutoEstrangeiro_Click(); };
    grade.comMouseUp = false;
    eventosGradeNFA = new EventosGrade(g, grade);
    return quadro;
}

// ---------------------------------------------------------------------------------------------
// Clearing and the grid

void PaginaPEIndividual::LimpaCamposPE_NFA()
{
    for (int i : {1, 2, 3})
        txtProdutoEstrangeiroNFA[i]->defineTexto(QString());
    for (int i : {0, 1, 2, 3, 6, 7})
        mskProdutoEstrangeiroNFA[i]->defineTexto(QString());
    chkDecretoLei28867_tabProdutoEstrangeiro_NFA->setValue(plat::MARCADO);
    chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA->setValue(plat::DESMARCADO);
}

void PaginaPEIndividual::ConfiguraGridPE_NFA()
{
    // Column 7, the key, has no title.
    configuraGradeDocumentoPE(grdConsultaNFA_tabProdutoEstrangeiro, {300, 0, 950, 2000, 1600, 1600, 1035, 0, 2100},
                              {"Item", "Código do Produto", "NF", "Série", "Item", "", "CNPJ"});
}

void PaginaPEIndividual::CarregaGridPE_NFA()
{
    // The rows going away load nothing meanwhile.
    eventosGradeNFA->esvazia();
    carregaGradeDocumentoPE(grdConsultaNFA_tabProdutoEstrangeiro, SqlGridPENFA(m_janela.idNfs, cboItem->texto()), LinhaGridPENFA);
}

// ---------------------------------------------------------------------------------------------
// The checks and the commands

namespace {

bool branco(const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); }
bool branco(const plat::CampoMascarado* campo) { return campo->digitos().trimmed().isEmpty(); }
bool marcado(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

} // namespace

bool PaginaPEIndividual::ValidaDadosPE_NFA(bool comChaves)
{
    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFA;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFA;
    const QList<plat::Pagina> ambas = {{m_janela.tabDeclaracao, PAGINA_PE}, {tabProdutoEstrangeiro, SUBPAGINA_DOCUMENTO}};
    const QString cfop = t[3]->texto();
    // The year bound is the CFOP field's own rule, so message and bounds cannot drift apart.
    const QString ano = CampoCFOP::MensagemAno(cfop.size(), CampoCFOP::AnoDaData(m[0]->digitos()));
    const struct {
        bool falhou;
        QWidget* campo;
        const QString& mensagem;
        bool comPaginas;
        bool chave;
    } verificacoes[] = {
        {branco(m[7]), m[7], msg::NUMERO_NFA_VAZIO_PEI, false, true},
        {branco(t[1]), t[1], msg::SERIE_NFA_VAZIA_PEI, false, true},
        {branco(m[0]), m[0], msg::DATA_NFA_VAZIA_PEI, false, false},
        {branco(t[2]), t[2], msg::ITEM_NFA_VAZIO_PEI, false, true},
        {branco(t[3]), t[3], msg::CFOP_NFA_VAZIO_PEI, false, false},
        {cfop.size() < 3, t[3], msg::CFOP_NFA_CURTO_PEI, true, false},
        {!ano.isEmpty(), t[3], ano, true, false},
        {branco(m[1]), m[1], msg::CNPJ_NFA_VAZIO_PEI, false, true},
        {branco(m[2]), m[2], msg::QUANTIDADE_NFA_VAZIA_PEI, false, false},
        {m[3]->isEnabled() && branco(m[3]), m[3], msg::VALOR_NFA_VAZIO_PEI, false, false},
    };
    for (const auto& v : verificacoes) {
        if (v.falhou && (comChaves || !v.chave)) {
            // The CFOP's checks show the invoice's page first, the message then over it.
            if (v.comPaginas)
                FalhaCampoPaginasAntes(v.campo, v.mensagem, ambas);
            else
                FalhaCampo(v.campo, v.mensagem);
            return false;
        }
    }
    return true;
}

NotaAquisicaoPE PaginaPEIndividual::notaNFADosCampos() const
{
    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFA;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFA;
    NotaAquisicaoPE n;
    n.numero = m[7]->digitos();
    n.serie = t[1]->texto();
    n.item = t[2]->texto();
    n.data = m[0]->digitos();
    n.cfop = t[3]->texto();
    n.cnpj = m[1]->digitos();
    n.decretoLei = marcado(chkDecretoLei28867_tabProdutoEstrangeiro_NFA);
    n.obsolescencia = marcado(chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA);
    n.valorUnitario = m[3]->texto();
    n.quantidade = m[2]->texto();
    return n;
}

void PaginaPEIndividual::encerraEscritaNFA()
{
    CarregaGridPE_NFA();
    LimpaCamposPE_NFA();
    m_janela.idNFAPE = 0;
}

namespace {

bool nfaRepetida(qint64 idItem, const NotaAquisicaoPE& nota)
{
    vSQL = SqlNFARepetidaPE(idItem, nota);
    Recordset recItemNFA;
    const bool repetida = AbreRecordset(cn, vSQL, recItemNFA) && !recItemNFA.eof();
    recItemNFA.fecha();
    return repetida;
}

} // namespace

void PaginaPEIndividual::IncluiPE_NFA()
{
    if (cboItem->texto().trimmed().isEmpty()) {
        FalhaCampo(cboItem, msg::SEM_ITEM_DOCUMENTO_PEI);
        return;
    }
    if (!ValidaDadosPE_NFA())
        return;
    const NotaAquisicaoPE nota = notaNFADosCampos();
    if (nfaRepetida(m_janela.idItemDOCPE, nota)) {
        FalhaCampo(mskProdutoEstrangeiroNFA[7], msg::NFA_JA_INCLUIDA_PEI);
        return;
    }

    vHouveAlteracao = true;
    vSQL = SqlInsereNFAPE(m_janela.idItemDOCPE, nota);
    ExecutaSQL(cn, vSQL);
    m_janela.idNFAPE = cn->ultimoIdInserido();
    encerraEscritaNFA();
}

void PaginaPEIndividual::AlteraPE_NFA()
{
    if (!m_janela.documentoCarregadoPE(m_janela.idNFAPE))
        return;
    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFA;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFA;
    plat::Grade* g = grdConsultaNFA_tabProdutoEstrangeiro;
    const int r = g->row();
    const NotaAquisicaoPE nota = notaNFADosCampos();
    // A restored declaration may hold the number zero-filled: "1234" and "001234" are one key.
    const bool chaveMudou =
        IdentidadeNotaMudou({nota.numero, nota.serie, nota.item, nota.cnpj},
                            {g->textMatrix(r, COL_PEI_NFA_NUMERO), g->textMatrix(r, COL_PEI_NFA_SERIE),
                             g->textMatrix(r, COL_PEI_NFA_ITEM), g->textMatrix(r, COL_PEI_NFA_CNPJ)});
    // An unchanged key would find the line itself.
    if (chaveMudou) {
        const std::pair<bool, std::pair<QWidget*, const QString*>> chaves[] = {
            {branco(m[7]), {m[7], &msg::NUMERO_NFA_VAZIO_PEI}},
            {branco(t[1]), {t[1], &msg::SERIE_NFA_VAZIA_PEI}},
            {branco(t[2]), {t[2], &msg::ITEM_NFA_VAZIO_PEI}},
            {branco(m[1]), {m[1], &msg::CNPJ_NFA_VAZIO_PEI}},
        };
        for (const auto& [falhou, alvo] : chaves) {
            if (falhou) {
                FalhaCampo(alvo.first, *alvo.second);
                return;
            }
        }
        if (nfaRepetida(m_janela.idItemDOCPE, nota)) {
            FalhaCampo(m[7], msg::NFA_JA_INCLUIDA_PEI);
            return;
        }
    }
    if (!ValidaDadosPE_NFA(false))
        return;

    vHouveAlteracao = true;
    vSQL = SqlAlteraNFAPE(m_janela.idNFAPE, nota);
    ExecutaSQL(cn, vSQL);
    encerraEscritaNFA();
}

void PaginaPEIndividual::ExcluiPE_NFA()
{
    if (!m_janela.documentoCarregadoPE(m_janela.idNFAPE))
        return;
    if (!ConfirmaExclusao())
        return;
    vHouveAlteracao = true;
    vSQL = SqlExcluiNFAPE(m_janela.idNFAPE);
    ExecutaSQL(cn, vSQL);
    encerraEscritaNFA();
}

// ---------------------------------------------------------------------------------------------
// The grid's row load and the two boxes

void PaginaPEIndividual::grdConsultaNFA_tabProdutoEstrangeiro_Click()
{
    if (!abreLinhaDocumentoPE(grdConsultaNFA_tabProdutoEstrangeiro, eventosGradeNFA, COL_PEI_NFA_ID_NFA, m_janela.idNFAPE))
        return;

    plat::CampoTexto* const* t = txtProdutoEstrangeiroNFA;
    plat::CampoMascarado* const* m = mskProdutoEstrangeiroNFA;
    vSQL = SqlNFAPE(m_janela.idNFAPE);
    Recordset recItemNFA;
    if (AbreRecordset(cn, vSQL, recItemNFA) && !recItemNFA.eof()) {
        auto coluna = [&recItemNFA](const char* nome) { return recItemNFA.texto(QLatin1String(nome)); };
        t[3]->defineTexto(coluna("CD_CFOP_NF_AQUIS"));
        m[0]->defineTexto(coluna("DT_EMISS_NF_AQUIS"));
        m[1]->defineTexto(coluna("NR_CNPJ_FORNECEDOR"));
        t[2]->defineTexto(coluna("NR_ITEM_NF_AQUIS"));
        m[7]->defineTexto(coluna("NR_NF_AQUIS"));
        t[1]->defineTexto(coluna("NR_SERIE_NF_AQUIS"));
        m[2]->defineTexto(coluna("QT_PROD_UNID_NFS"));
        m[3]->defineTexto(coluna("VL_INS_PROD_UNID_NFS"));
        // After the value: a box's rule may blank it. A flag other than S or N leaves its box.
        const std::pair<plat::CaixaMarcacao*, const char*> caixas[] = {
            {chkDecretoLei28867_tabProdutoEstrangeiro_NFA, "IND_DL_288_67"},
            {chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, "IND_OBSOLE_RESIDUO"}};
        for (const auto& [caixa, nome] : caixas) {
            const QString indicador = coluna(nome);
            if (indicador == QLatin1String("S"))
                caixa->setValue(plat::MARCADO);
            else if (indicador == QLatin1String("N"))
                caixa->setValue(plat::DESMARCADO);
        }
        // A box already as its flag runs no rule: loading the same row again (row change, then
        // click) would leave the value just written in a closed field, and an alter would store it.
        if (!m[3]->isEnabled())
            m[3]->defineTexto(QString());
    }
    recItemNFA.fecha();
}

void PaginaPEIndividual::chkDecretoLei28867_tabProdutoEstrangeiro_NFA_Click()
{
    DecretoLeiNotaClick({chkDecretoLei28867_tabProdutoEstrangeiro_NFA,
                         chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, mskProdutoEstrangeiroNFA[3], nullptr});
}

void PaginaPEIndividual::chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA_Click()
{
    ObsolescenciaNotaClick({chkDecretoLei28867_tabProdutoEstrangeiro_NFA,
                            chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA, mskProdutoEstrangeiroNFA[3], nullptr});
}

} // namespace vut
