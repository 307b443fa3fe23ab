// The NF kind of the individual window's "Documentos de Origem" sub-page (PI sem PPB): the
// acquisition invoices through which the chosen insumo was bought in the country. Their entry,
// bound to the shared invoice rules with this window's messages and pages, its clearing and
// the list of the insumo's invoices, the commands that store them, the grid's row load and the
// Decreto-Lei box's hold on the unit value.
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "individual/DocumentosNFAInsumoIndividual.h"
#include "individual/CamposNotaAquisicaoIndividual.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/DocumentosInsumo.h"
#include "declaration/EventosGrade.h"
#include "declaration/GradeColunas.h"
#include "declaration/NotaAquisicao.h"
#include "declaration/NotaAquisicaoInsumo.h"
#include "declaration/TiposDocumento.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/Kit.h"
#include "individual/Itens100NacionalIndividual.h"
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

constexpr int PAGINA_PISEMPPB = 3;
constexpr int SUBPAGINA_DOCUMENTOS = 2;

bool branco(const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); }
bool branco(const plat::CampoMascarado* campo) { return campo->digitos().trimmed().isEmpty(); }
bool marcado(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout and the fields' rules

void PaginaPIsemPPBIndividual::montaNFAInsumo()
{
    plat::CampoTexto** t = txtPIsemPPBNFA;
    plat::CampoMascarado** m = mskPIsemPPBNFA;
    for (int i : {1, 2, 3})
        t[i] = elemento(new plat::CampoTexto, "txtPIsemPPBNFA", i);
    for (int i : {0, 1, 2, 3, 4})
        m[i] = elemento(new plat::CampoMascarado, "mskPIsemPPBNFA", i);
    chkDecretoLei28867_tabPIsemPPB_NFA =
        nomeado(new plat::CaixaMarcacao(QStringLiteral("Decreto-Lei 288/67")), "chkDecretoLei28867_tabPIsemPPB_NFA");
    // Set before the box's rule is connected: the window opens on an invoice ready to be typed.
    chkDecretoLei28867_tabPIsemPPB_NFA->setValue(plat::MARCADO);

    larguraEmCaracteres(m[4], 8);
    larguraEmCaracteres(t[1], 5);
    larguraEmCaracteres(m[0], 10);
    larguraEmCaracteres(t[2], 3);
    larguraEmCaracteres(t[3], 4);
    larguraEmCaracteres(m[1], 18);
    larguraEmCaracteres(m[2], 17);
    larguraEmCaracteres(m[3], 25);

    // The invoice's identity as a clerk reads it off the paper, the issuer below it, then the
    // amounts.
    auto* identidade = new QGridLayout;
    identidade->setVerticalSpacing(2);
    plat::Linha(identidade, 0,
                {{"Número", m[4]}, {"Série/Subserie", t[1]}, {"Data", m[0]}, {"Item", t[2]}, {"CFOP", t[3]}});
    plat::Linha(identidade, 2, {{"CNPJ do emissor", m[1], 2}});
    identidade->setColumnStretch(5, 1);

    lblQuantidadeNFA_PIsemPPB->setBuddy(m[2]);
    auto* valores = new QGridLayout;
    valores->setVerticalSpacing(2);
    valores->addWidget(lblQuantidadeNFA_PIsemPPB, 0, 0);
    valores->addWidget(m[2], 1, 0, Qt::AlignLeft);
    valores->addWidget(rotulo(QStringLiteral("Valor unitário na medida do insumo"), m[3]), 0, 1);
    valores->addWidget(m[3], 1, 1, Qt::AlignLeft);
    valores->setColumnStretch(2, 1);

    // The frame was made with the quantity's caption alone, which the sub-page's insumo choice
    // keeps up to date; it moves above its field.
    auto* l = static_cast<QVBoxLayout*>(fraNFA_tabPIsemPPB->layout());
    l->removeWidget(lblQuantidadeNFA_PIsemPPB);
    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(4);
    l->addWidget(chkDecretoLei28867_tabPIsemPPB_NFA);
    l->addLayout(identidade);
    l->addLayout(valores);

    QWidget* ordem[] = {chkDecretoLei28867_tabPIsemPPB_NFA, m[4], t[1], m[0], t[2], t[3], m[1], m[2], m[3]};
    for (size_t i = 1; i < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    // The masked fields bring the PI sem PPB page forward, the text boxes also the sub-page.
    const QList<plat::Pagina> ambas = {{m_janela.tabDeclaracao, PAGINA_PISEMPPB}, {tabPIsemPPB, SUBPAGINA_DOCUMENTOS}};
    const QList<plat::Pagina> declaracao = {{m_janela.tabDeclaracao, PAGINA_PISEMPPB}};
    const auto carregando = [this] { return m_janela.vAbrindoIndividual; };

    LigaCamposNotaAquisicaoIndividual({m[4], t[1], m[0], t[2], t[3], m[1], m[2], m[3]},
                                      {.pagina = declaracao,
                                       .subpagina = ambas,
                                       .numero = declaracao,
                                       .data = declaracao,
                                       .cnpj = declaracao,
                                       .anoSuperiorSemPaginas = true},
                                      carregando);
    // The six digits come from the change rule; the field itself keeps a masked field's usual limit.
    m[4]->defineComprimentoMaximo(64);

    connect(chkDecretoLei28867_tabPIsemPPB_NFA, &plat::CaixaMarcacao::Click, this,
            &PaginaPIsemPPBIndividual::chkDecretoLei28867_tabPIsemPPB_NFA_Click);

    grdConsultaNFA_tabPIsemPPB = nomeado(new plat::Grade, "grdConsultaNFA_tabPIsemPPB");
    auto* lg = static_cast<QVBoxLayout*>(fraConsultaNFA_tabPIsemPPB->layout());
    lg->setContentsMargins(4, 2, 4, 4);
    lg->addWidget(grdConsultaNFA_tabPIsemPPB);

    DiferencasGrade grade;
    grade.focoGrade = &m_janela.vControleFocoGrid;
    grade.carregaLinha = [this] { grdConsultaNFA_tabPIsemPPB_Click(); };
    grade.comMouseUp = false;
    eventosGradeNFAInsumo = new EventosGrade(grdConsultaNFA_tabPIsemPPB, grade);
}

void PaginaPIsemPPBIndividual::chkDecretoLei28867_tabPIsemPPB_NFA_Click()
{
    DecretoLeiNotaInsumoClick(chkDecretoLei28867_tabPIsemPPB_NFA, mskPIsemPPBNFA[3]);
}

// ---------------------------------------------------------------------------------------------
// Clearing and the grid

void PaginaPIsemPPBIndividual::LimpaCamposPIsemPPB_NFA()
{
    LimpezaNotaInsumo nf;
    nf.decretoLei = chkDecretoLei28867_tabPIsemPPB_NFA;
    nf.campos = {mskPIsemPPBNFA[4], txtPIsemPPBNFA[1], mskPIsemPPBNFA[0], txtPIsemPPBNFA[2], txtPIsemPPBNFA[3]};
    nf.cnpj = mskPIsemPPBNFA[1];
    nf.valores = {mskPIsemPPBNFA[2], mskPIsemPPBNFA[3]};
    nf.valorUnitario = mskPIsemPPBNFA[3];
    LimpaNotaInsumo(nf);
}

void PaginaPIsemPPBIndividual::ConfiguraGridPIsemPPB_NFA()
{
    ConfiguraGradeColunas(grdConsultaNFA_tabPIsemPPB, ColunasGradeNFAInsumoIndividual());
}

void PaginaPIsemPPBIndividual::CarregaGridPIsemPPB_NFA()
{
    // Row 1 is made current without loading it: the callers clear the entry and leave no
    // invoice chosen.
    eventosGradeNFAInsumo->semCarregarLinha([this] {
        CarregaGradeColunas(grdConsultaNFA_tabPIsemPPB, SqlGridNFAInsumoIndividual(m_janela.idItemPIsemPPB, m_janela.idInsumoDOC),
                            ColunasGradeNFAInsumoIndividual());
    });
    cmdAlterar_tabPIsemPPB->setEnabled(false);
    cmdExcluir_tabPIsemPPB->setEnabled(false);
    cmdLimpar_TabPIsemPPB->setEnabled(false);
    // A reload leaves no invoice loaded: choosing the kind again opens Alterar and Excluir,
    // which would otherwise act on an invoice no longer shown. A row load moving the insumo
    // list keeps the key it has just read.
    if (!m_janela.vZeraId)
        m_janela.idNFAPIsemPPB = 0;
}

// ---------------------------------------------------------------------------------------------
// The checks and the commands

bool PaginaPIsemPPBIndividual::ValidaDadosPIsemPPB_NFA(bool alteracao)
{
    plat::CampoTexto* const* t = txtPIsemPPBNFA;
    plat::CampoMascarado* const* m = mskPIsemPPBNFA;
    const QList<plat::Pagina> ambas = {{m_janela.tabDeclaracao, PAGINA_PISEMPPB}, {tabPIsemPPB, SUBPAGINA_DOCUMENTOS}};
    const QList<plat::Pagina> declaracao = {{m_janela.tabDeclaracao, PAGINA_PISEMPPB}};
    const QString cfop = t[3]->texto().trimmed();
    const QString data = m[0]->digitos().trimmed();
    // The CFOP tests read the date's year: a date still incomplete has none to give.
    const bool dataIncompleta = !data.isEmpty() && data.size() < 8;
    // The year bound is the CFOP field's own rule, so message and bounds cannot drift apart.
    const QString ano = CampoCFOP::MensagemAno(cfop.size(), CampoCFOP::AnoDaData(data));
    const QString curto = QStringLiteral("Campo inválido.");
    const struct {
        bool falhou;
        QWidget* campo;
        const QString& mensagem;
        const QList<plat::Pagina>* paginas;
        bool chave; // the alter checks it only when the key changed, before its duplicate test
    } verificacoes[] = {
        {branco(m[4]), m[4], msg::NUMERO_NFA_VAZIO_INSI, nullptr, true},
        {branco(t[1]), t[1], msg::SERIE_NFA_VAZIA_INSI, nullptr, true},
        {branco(m[0]), m[0], alteracao ? msg::DATA_NFA_VAZIA_ALTERACAO_INSI : msg::DATA_NFA_VAZIA_INCLUSAO_INSI,
         nullptr, false},
        {branco(t[2]), t[2], msg::ITEM_NFA_VAZIO_INSI, nullptr, true},
        {branco(t[3]), t[3], msg::CFOP_NFA_VAZIO_INSI, nullptr, false},
        {dataIncompleta, m[0], msg::DATA_NFA_INVALIDA_INSI, &declaracao, false},
        {cfop.size() < 3, t[3], curto, &ambas, false},
        {!ano.isEmpty(), t[3], ano, &ambas, false},
        {branco(m[1]), m[1], msg::CNPJ_NFA_VAZIO_INSI, nullptr, true},
        {branco(m[2]), m[2],
         alteracao ? msg::QUANTIDADE_NFA_VAZIA_ALTERACAO_INSI : msg::QUANTIDADE_NFA_VAZIA_INCLUSAO_INSI, nullptr,
         false},
        {marcado(chkDecretoLei28867_tabPIsemPPB_NFA) && branco(m[3]), m[3], msg::VALOR_NFA_VAZIO_INSI, nullptr, false},
    };
    for (const auto& v : verificacoes) {
        if (v.falhou && (!alteracao || !v.chave)) {
            FalhaCampo(v.campo, v.mensagem, v.paginas ? *v.paginas : QList<plat::Pagina>{});
            return false;
        }
    }
    return true;
}

NotaAquisicaoInsumoIndividual PaginaPIsemPPBIndividual::notaNFAInsumoDosCampos() const
{
    plat::CampoTexto* const* t = txtPIsemPPBNFA;
    plat::CampoMascarado* const* m = mskPIsemPPBNFA;
    NotaAquisicaoInsumoIndividual n;
    n.numero = m[4]->digitos();
    n.serie = t[1]->texto();
    n.item = t[2]->texto();
    n.data = m[0]->digitos();
    n.cfop = t[3]->texto();
    n.cnpj = m[1]->digitos();
    n.decretoLei = marcado(chkDecretoLei28867_tabPIsemPPB_NFA);
    n.valorUnitario = m[3]->texto();
    n.quantidade = m[2]->texto();
    return n;
}

void PaginaPIsemPPBIndividual::encerraEscritaNFAInsumo()
{
    CarregaGridPIsemPPB_NFA();
    LimpaCamposPIsemPPB_NFA();
    m_janela.idNFAPIsemPPB = 0;
}

void PaginaPIsemPPBIndividual::IncluiPIsemPPB_NFA()
{
    if (cmbCodigoControleInternoInsumo->texto().trimmed().isEmpty()) {
        FalhaCampo(cmbCodigoControleInternoInsumo, msg::SEM_INSUMO_NFA_INSI);
        return;
    }
    if (!ValidaDadosPIsemPPB_NFA(false))
        return;
    const NotaAquisicaoInsumoIndividual nota = notaNFAInsumoDosCampos();
    const std::optional<bool> repetida = NFAInsumoIndividualRepetida(cn, m_janela.idInsumoDOC, nota);
    if (!repetida)
        return;
    if (*repetida) {
        FalhaCampo(mskPIsemPPBNFA[4], msg::NFA_JA_INCLUIDA_INSI);
        return;
    }

    vHouveAlteracao = true;
    vSQL = SqlInsereNFAInsumoIndividual(m_janela.idInsumoDOC, nota);
    ExecutaSQL(cn, vSQL);
    encerraEscritaNFAInsumo();
}

void PaginaPIsemPPBIndividual::AlteraPIsemPPB_NFA()
{
    if (!m_janela.documentoCarregadoPE(m_janela.idNFAPIsemPPB))
        return;
    plat::CampoTexto* const* t = txtPIsemPPBNFA;
    plat::CampoMascarado* const* m = mskPIsemPPBNFA;
    plat::Grade* g = grdConsultaNFA_tabPIsemPPB;
    const int r = g->row();
    const NotaAquisicaoInsumoIndividual nota = notaNFAInsumoDosCampos();
    // A restored declaration may hold the number zero-filled: "1234" and "001234" are one key.
    const bool chaveMudou =
        IdentidadeNotaMudou({nota.numero, nota.serie, nota.item, nota.cnpj},
                            {g->textMatrix(r, COL_INSI_NFA_NUMERO), g->textMatrix(r, COL_INSI_NFA_SERIE),
                             g->textMatrix(r, COL_INSI_NFA_ITEM), g->textMatrix(r, COL_INSI_NFA_CNPJ)});
    // An unchanged key would find the invoice itself.
    if (chaveMudou) {
        const std::pair<bool, std::pair<QWidget*, const QString*>> chaves[] = {
            {branco(m[4]), {m[4], &msg::NUMERO_NFA_VAZIO_INSI}},
            {branco(t[1]), {t[1], &msg::SERIE_NFA_VAZIA_INSI}},
            {branco(t[2]), {t[2], &msg::ITEM_NFA_VAZIO_INSI}},
            {branco(m[1]), {m[1], &msg::CNPJ_NFA_VAZIO_INSI}},
        };
        for (const auto& [falhou, alvo] : chaves) {
            if (falhou) {
                FalhaCampo(alvo.first, *alvo.second);
                return;
            }
        }
        // A query that could not be opened has been reported; nothing is written then either.
        const std::optional<bool> repetida = NFAInsumoIndividualRepetida(cn, m_janela.idInsumoDOC, nota);
        if (!repetida)
            return;
        if (*repetida) {
            FalhaCampo(m[4], msg::NFA_JA_INCLUIDA_INSI);
            return;
        }
    }
    if (!ValidaDadosPIsemPPB_NFA(true))
        return;

    vHouveAlteracao = true;
    vSQL = SqlAlteraNFAInsumoIndividual(m_janela.idNFAPIsemPPB, nota);
    ExecutaSQL(cn, vSQL);
    encerraEscritaNFAInsumo();
}

void PaginaPIsemPPBIndividual::ExcluiPIsemPPB_NFA()
{
    if (!m_janela.documentoCarregadoPE(m_janela.idNFAPIsemPPB))
        return;
    if (!ConfirmaExclusao())
        return;
    vHouveAlteracao = true;
    vSQL = SqlExcluiNFAInsumoIndividual(m_janela.idNFAPIsemPPB);
    ExecutaSQL(cn, vSQL);
    encerraEscritaNFAInsumo();
}

// ---------------------------------------------------------------------------------------------
// The grid's row load

void PaginaPIsemPPBIndividual::grdConsultaNFA_tabPIsemPPB_Click()
{
    if (!abreLinhaDocumentoInsumo(grdConsultaNFA_tabPIsemPPB, eventosGradeNFAInsumo, COL_INSI_NFA_ID_INSUMO, COL_INSI_NFA_ID_NFA, m_janela.idNFAPIsemPPB))
        return;

    plat::CampoTexto* const* t = txtPIsemPPBNFA;
    plat::CampoMascarado* const* m = mskPIsemPPBNFA;
    vSQL = SqlNFAInsumoIndividual(m_janela.idNFAPIsemPPB);
    Recordset recItemNFA;
    if (AbreRecordset(cn, vSQL, recItemNFA) && !recItemNFA.eof()) {
        auto coluna = [&recItemNFA](const char* nome) { return recItemNFA.texto(QLatin1String(nome)); };
        t[3]->defineTexto(coluna("CD_CFOP_NF_AQUIS"));
        m[0]->defineTexto(coluna("DT_EMISS_NF_AQUIS"));
        m[1]->defineTexto(coluna("NR_CNPJ_FORNECEDOR"));
        t[2]->defineTexto(coluna("NR_ITEM_NF_AQUIS"));
        m[4]->defineTexto(coluna("NR_NF_AQUIS"));
        t[1]->defineTexto(coluna("NR_SERIE_NF_AQUIS"));
        // The box before the value: its rule empties the value. A flag other than S or N
        // leaves the box as it stands.
        const QString indicador = coluna("IND_DL_288_67");
        if (indicador == QLatin1String("S"))
            chkDecretoLei28867_tabPIsemPPB_NFA->setValue(plat::MARCADO);
        else if (indicador == QLatin1String("N"))
            chkDecretoLei28867_tabPIsemPPB_NFA->setValue(plat::DESMARCADO);
        // A closed field holds no value: an alter would store one beside an "N".
        m[3]->defineTexto(m[3]->isEnabled() ? coluna("VL_INS_PROD_UNID_NFS") : QString());
        m[2]->defineTexto(coluna("QT_INSUMO_UNID_NFS"));
    }
    recItemNFA.fecha();
}

} // namespace vut
