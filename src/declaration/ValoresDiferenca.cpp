#include "declaration/ValoresDiferenca.h"

#include "platform/Nomeado.h"

#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "checks/Verificacoes.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/Convencoes.h"
#include "declaration/CodigosDiferenca.h"
#include "declaration/LinhaVUT.h"
#include "core/JanelaDeclaracao.h"
#include "platform/Opcoes.h"
#include "reference/DestinosConsulta.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Foco.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"
#include "platform/RetencaoSaida.h"

#include <QScopedValueRollback>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vut {
namespace {

const QString MSG_MODALIDADE = QStringLiteral("O campo modalidade deve ser selecionado.");
const QString MSG_DESCRICAO = QStringLiteral("O campo descrição deve ser selecionado.");
const QString MSG_VALOR = QStringLiteral("O campo valor deve ser preenchido.");
const QString MSG_JA_INCLUIDA = QStringLiteral("Modalidade já incluída.");
const QString MSG_SELECIONE = QStringLiteral("Inclua uma modalidade ou selecione no grid");
const QString MSG_EXCLUIR = QStringLiteral("Deseja realmente excluir?");
const QString MSG_ZERO = QStringLiteral("Este campo não pode ser igual a zero.");

// The table of each element and its columns.
struct Tabela {
    QString nome, cdMod, cdTipo, nmMod, nmTipo, valor;
};

const Tabela& TabelaDe(int Index)
{
    static const Tabela tabelas[2] = {
        {QStringLiteral("VALORES_DIVER_MANDADO"), QStringLiteral("CD_MOD_MANDADO"),
         QStringLiteral("CD_TIPO_DIVER_MANDADO"), QStringLiteral("NM_MOD_INT_MANDADO"),
         QStringLiteral("NM_TIPO_DIVER_MANDADO"), QStringLiteral("VL_TOTAL_DIVER_MANDADO")},
        {QStringLiteral("VALORES_DIVER_RETIF"), QStringLiteral("CD_MOD_RETIF"), QStringLiteral("CD_TIPO_DIVER_RETIF"),
         QStringLiteral("NM_MOD_INT_RETIF"), QStringLiteral("NM_TIPO_DIVER_RETIF"),
         QStringLiteral("VL_TOTAL_DIVER_RETIF")},
    };
    return tabelas[Index == 0 ? 0 : 1];
}

// Grid columns: 0 fixed, 1 the declaration, 2 and 3 the names, 4 the value as shown,
// 5 and 6 the codes that key the row.
constexpr int COL_MODALIDADE = 2;
constexpr int COL_DESCRICAO = 3;
constexpr int COL_VALOR = 4;
constexpr int COL_CD_MOD = 5;
constexpr int COL_CD_TIPO = 6;

void Erro(const QString& texto)
{
    plat::MsgBox(texto, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
}

} // namespace

ValoresDiferenca::ValoresDiferenca(QObject* dono, const LigacaoValores& ligacao)
    : QObject(dono)
    , m_lig(ligacao)
{
    for (int i : {0, 1})
        m_area[i] = montaArea(i);
}

QWidget* ValoresDiferenca::montaArea(int Index)
{
    auto* area = new QWidget;

    cboModalidade[Index] = new plat::Lista;
    DefineElemento(cboModalidade[Index], QStringLiteral("cboModalidade"), Index);
    cboDescricao[Index] = new plat::Lista;
    DefineElemento(cboDescricao[Index], QStringLiteral("cboDescricao"), Index);
    mskValor[Index] = new plat::CampoMascarado;
    DefineElemento(mskValor[Index], QStringLiteral("mskValor"), Index);
    cboModalidade[Index]->setMinimumContentsLength(16);
    cboDescricao[Index]->setMinimumContentsLength(32);

    auto* entrada = new QGridLayout;
    entrada->addWidget(plat::rotulo(QStringLiteral("Modalidade"), cboModalidade[Index]), 0, 0);
    entrada->addWidget(cboModalidade[Index], 1, 0);
    entrada->addWidget(plat::rotulo(QStringLiteral("Descrição"), cboDescricao[Index]), 0, 1);
    entrada->addWidget(cboDescricao[Index], 1, 1);
    entrada->addWidget(plat::rotulo(QStringLiteral("Valor"), mskValor[Index]), 0, 2);
    entrada->addWidget(mskValor[Index], 1, 2);
    entrada->setColumnStretch(3, 1);

    auto botao = [Index](const QString& texto, const char* nome) {
        auto* b = new plat::BotaoComando(texto);
        DefineElemento(b, QLatin1String(nome), Index);
        return b;
    };
    cmdIncluirValores[Index] = botao(QStringLiteral("Incluir"), "cmdIncluirValores");
    cmdAlterarValores[Index] = botao(QStringLiteral("Alterar"), "cmdAlterarValores");
    cmdExcluirValores[Index] = botao(QStringLiteral("Excluir"), "cmdExcluirValores");
    cmdLimparValores[Index] = botao(QStringLiteral("Limpar"), "cmdLimparValores");
    plat::DefineEntrada({cmdIncluirValores[Index], cmdAlterarValores[Index], cmdExcluirValores[Index],
                         cmdLimparValores[Index]},
                        {cboModalidade[Index]});
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {cmdIncluirValores[Index], cmdAlterarValores[Index], cmdExcluirValores[Index],
                           cmdLimparValores[Index]})
        botoes->addWidget(b);
    botoes->addStretch();

    auto* grade = new plat::Grade;
    auto* quadro = new QGroupBox;
    if (Index == 0) {
        grdValoresTotaisAssociadosMandadoJudicial = grade;
        grade->setObjectName(QStringLiteral("grdValoresTotaisAssociadosMandadoJudicial"));
        fraValoresMandado = quadro;
        quadro->setTitle(QStringLiteral("Valores Associados ao Mandado Judicial"));
        quadro->setObjectName(QStringLiteral("fraValoresMandado"));
    } else {
        grdValoresRetificacao = grade;
        grade->setObjectName(QStringLiteral("grdValoresRetificacao"));
        fraValoresRetificacao = quadro;
        quadro->setTitle(QStringLiteral("Valores para Retificação"));
        quadro->setObjectName(QStringLiteral("fraValoresRetificacao"));
    }
    auto* lq = new QVBoxLayout(quadro);
    lq->addWidget(grade);

    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(entrada);
    layout->addLayout(botoes);
    layout->addWidget(quadro, 1);

    QWidget* ordem[] = {cboModalidade[Index], cboDescricao[Index], mskValor[Index], cmdIncluirValores[Index],
                        cmdAlterarValores[Index], cmdExcluirValores[Index], cmdLimparValores[Index], grade};
    for (size_t k = 1; k < std::size(ordem); ++k)
        QWidget::setTabOrder(ordem[k - 1], ordem[k]);

    const ParametrosDecimal p = regraValor(Index);
    QObject::connect(mskValor[Index], &plat::CampoTexto::GotFocus, this,
                     [this, Index] { CampoDecimal::GotFocus(mskValor[Index]); });
    QObject::connect(mskValor[Index], &plat::CampoTexto::KeyPress, this,
                     [this, Index, p](int& codigo) { CampoDecimal::KeyPress(mskValor[Index], p, codigo); });
    QObject::connect(mskValor[Index], &plat::CampoTexto::Change, this,
                     [this, Index, p] { CampoDecimal::Change(mskValor[Index], p); });
    QObject::connect(mskValor[Index], &plat::CampoTexto::LostFocus, this,
                     [this, Index] { CampoDecimal::LostFocus(mskValor[Index], regraValor(Index)); });
    DefineRegra(mskValor[Index], [this, Index] { return CampoDecimal::Julga(mskValor[Index], regraValor(Index)); });
    CampoDecimal::JulgaColagem(mskValor[Index], p);
    mskValor[Index]->defineComprimentoMaximo(p.comprimentoMaximo);
    mskValor[Index]->defineFormato(p.formato);
    mskValor[Index]->defineTextoMaisLargo(p.maiorValorExibido());

    connect(cboModalidade[Index], &plat::Lista::GotFocus, this, [this, Index] { cboModalidade_GotFocus(Index); });
    connect(cboModalidade[Index], &plat::Lista::KeyPress, this,
            [this, Index](int& codigo) { cboModalidade_KeyPress(Index, codigo); });
    connect(cboModalidade[Index], &plat::Lista::Click, this, [this, Index] { cboModalidade_Click(Index); });

    connect(cmdIncluirValores[Index], &QPushButton::clicked, this, [this, Index] { cmdIncluirValores_Click(Index); });
    connect(cmdAlterarValores[Index], &QPushButton::clicked, this, [this, Index] { cmdAlterarValores_Click(Index); });
    connect(cmdExcluirValores[Index], &QPushButton::clicked, this, [this, Index] { cmdExcluirValores_Click(Index); });
    connect(cmdLimparValores[Index], &QPushButton::clicked, this, [this, Index] { cmdLimparValores_Click(Index); });

    connect(grade, &plat::Grade::Click, this, [this, Index] { grdValores_Click(Index); });
    connect(grade, &plat::Grade::GotFocus, this, [this, Index] { grdValores_GotFocus(Index); });
    connect(grade, &plat::Grade::LostFocus, this, [this, Index] { grdValores_LostFocus(Index); });
    connect(grade, &plat::Grade::KeyDown, this,
            [this, Index](int& codigo, int shift) { grdValores_KeyDown(Index, codigo, shift); });
    connect(grade, &plat::Grade::KeyPress, this, [this, Index](int& codigo) { grdValores_KeyPress(Index, codigo); });
    connect(grade, &plat::Grade::MouseUp, this, [this, Index](int, int, int, int) { grdValores_MouseUp(Index); });
    connect(grade, &plat::Grade::RowColChange, this, [this, Index] { grdValores_RowColChange(Index); });

    // Until a row is chosen there is nothing to alter, delete or clear.
    habilitaEdicao(Index, false);
    return area;
}

ParametrosDecimal ValoresDiferenca::regraValor(int Index) const
{
    ParametrosDecimal p;
    if (m_lig.individual) {
        // The set's own checks; a stored value being loaded still gets its comma.
        p = ParametrosDecimal::Conjunto13_2(25).recusaZero(MSG_ZERO);
        const bool* abrindo = m_lig.abrindo;
        p.guardaCarga([abrindo] { return abrindo && *abrindo; });
        p.guardaAposVirgula = true;
    } else {
        // Value field: 13 integers and 2 decimals; once the integer part is full the checks
        // look for the comma 13th from the end and a full length of 17 characters.
        p = ParametrosDecimal::Conjunto13_2(Index == 0 ? 20 : 21).recusaZero(MSG_ZERO);
        p.virgulaDoFim = 13;
        p.comprimentoCheio = 17;
        p.comprimentoVirgula = 14;
    }
    // The window's tab controls are built after this area: none yet while it is laid out.
    if (m_lig.janela->tabDeclaracao && m_lig.janela->tabValores)
        p.paginasZero = {{m_lig.janela->tabDeclaracao, 0}, {m_lig.janela->tabValores, Index}};
    return p;
}

void ValoresDiferenca::habilitaEdicao(int Index, bool habilita)
{
    // Disabling the button that has the focus hands the focus on, possibly to the grid; that is
    // no pick by the user, and its row pick would enable the buttons again.
    const QScopedValueRollback<bool> desligando(m_desligandoEdicao, !habilita);
    cmdAlterarValores[Index]->setEnabled(habilita);
    cmdExcluirValores[Index]->setEnabled(habilita);
    cmdLimparValores[Index]->setEnabled(habilita);
}

void ValoresDiferenca::Pinta()
{
    if (!m_lig.individual)
        plat::RepintaNoPasso();
}

bool ValoresDiferenca::ProcessoPreenchido() const
{
    return !dadoGeral(3)->digitos().trimmed().isEmpty();
}

bool ValoresDiferenca::marcada(int Index) const
{
    return caixa(Index)->value() == plat::MARCADO;
}

// ---------------------------------------------------------------------------------------------
// Grids and the entry

void ValoresDiferenca::ConfiguraGridValores(int Index)
{
    plat::Grade* g = grade(Index);
    g->clear();
    g->setCols(7);
    g->setRows(1);
    const int larguras[] = {300, 0, 2000, 3000, 2000, 0, 0};
    for (int c = 0; c < 7; ++c) {
        g->setColWidth(c, larguras[c]);
        g->setTextMatrix(0, c, QString()); // untitled columns show no number of their own
    }
    g->setTextMatrix(0, COL_MODALIDADE, QStringLiteral("Modalidade"));
    g->setTextMatrix(0, COL_DESCRICAO, QStringLiteral("Descrição"));
    g->setTextMatrix(0, COL_VALOR, QStringLiteral("Valor"));
    g->defineTipoColuna(COL_MODALIDADE, plat::TipoColuna::Nome);
    g->defineTipoColuna(COL_DESCRICAO, plat::TipoColuna::Nome);
    g->defineTipoColuna(COL_VALOR, plat::TipoColuna::Numero);
    g->defineTextoMaisLargo(COL_VALOR, ParametrosDecimal::Conjunto13_2().maiorValorExibido());
}

void ValoresDiferenca::CarregaGridValores(int Index)
{
    plat::Grade* g = grade(Index);
    {
        // Dropping the rows is no choice of a row: the current row goes with them.
        const QSignalBlocker quieto(g);
        g->setRows(1);
    }

    // Types in numeric order within a modality: "10" after "9".
    const Tabela& t = TabelaDe(Index);
    vSQL = Sql(QStringLiteral("SELECT ID_VUT_MICRO, %2, %3, %4, %5, %6 FROM %1 WHERE ID_VUT_MICRO = ? ")
                       .arg(t.nome, t.nmMod, t.nmTipo, t.valor, t.cdMod, t.cdTipo)
                   + QStringLiteral("ORDER BY ") + t.cdMod + QStringLiteral(", printf('%02d', CAST(") + t.cdTipo
                   + QStringLiteral(" AS INTEGER))"),
               {*m_lig.idMicro});
    recConsulta = Recordset();
    AbreRecordset(cn, vSQL, recConsulta);

    if (!recConsulta.eof()) {
        QList<QStringList> linhas;
        for (; !recConsulta.eof(); recConsulta.moveNext()) {
            const QStringList celulas = {QString(),
                                         recConsulta.texto(0),
                                         recConsulta.texto(1),
                                         recConsulta.texto(2),
                                         m_lig.valorComoGravado
                                             ? recConsulta.texto(3)
                                             : FormataNumero(recConsulta.texto(3), QStringLiteral("#,##0.00")),
                                         recConsulta.texto(4),
                                         recConsulta.texto(5)};
            linhas << celulas;
        }
        g->addItems(linhas);
        g->setRow(1); // the row change copies row 1 into the entry
    }
    habilitaEdicao(Index, false);
}

void ValoresDiferenca::LimpaCamposValores(int Index)
{
    cboModalidade[Index]->setListIndex(-1);
    cboDescricao[Index]->setListIndex(-1);
    mskValor[Index]->defineTexto(QString());
    if (Index != 0 && !m_lig.individual)
        (*m_lig.restituicao)->setValue(plat::DESMARCADO);
}

// ---------------------------------------------------------------------------------------------
// The boxes

void ValoresDiferenca::ApagaValoresGravados(int Index)
{
    vSQL = Sql(QStringLiteral("DELETE FROM %1 WHERE ID_VUT_MICRO = ?").arg(TabelaDe(Index).nome), {*m_lig.idMicro});
    ExecutaSQL(cn, vSQL);
}

void ValoresDiferenca::ChkMand_Retif_Click(int Index)
{
    JanelaDeclaracao& j = *m_lig.janela;
    if (!*m_lig.abrindo && marcada(Index)) {
        if (!j.ValidaDadosGerais()) {
            // The refused field keeps the focus its check gave it: the untick's run lays the areas
            // out and moves no focus away from it.
            const QScopedValueRollback<bool> recusado(m_tiqueRecusado, true);
            caixa(Index)->setValue(plat::DESMARCADO); // runs this handler for the untick
            return;
        }
        j.AtualizaDadosGerais();
    }
    // Both areas follow their boxes on every click, whichever box changed.
    segueMandado(true);
    segueRetificacao(true);
    if (m_tiqueRecusado || !marcada(1))
        return;
    // With a retificação the click takes the clerk into the values, on the page he is then shown:
    // the Mandado page his tick has just opened, at its first entry; else the rectified number,
    // its page brought forward. The number on a page left behind would take his next keys
    // unseen, and one digit over its selected text empties a stored number.
    if (Index == 0 && marcada(0))
        plat::LevaFoco(cboModalidade[0]);
    else
        plat::LevaFoco(dadoGeral(0));
}

void ValoresDiferenca::ChkSimRest_Click()
{
    segueRestituicao(true);
}

void ValoresDiferenca::MostraCaixasGravadas(bool mandado, bool retificacao, bool restituicao)
{
    caixa(0)->defineSemClique(mandado ? plat::MARCADO : plat::DESMARCADO);
    if (retificacao) {
        caixa(1)->defineSemClique(plat::MARCADO);
        (*m_lig.restituicao)->defineSemClique(restituicao ? plat::MARCADO : plat::DESMARCADO);
    }
    segueMandado(false);
    segueRetificacao(false);
    if (marcada(1) && (*m_lig.restituicao)->value() == plat::MARCADO)
        segueRestituicao(false);
}

void ValoresDiferenca::GravaSemRetificacao()
{
    if (marcada(1) || m_lig.idMicro->isEmpty())
        return;
    GravaLinhaSemRetificacao(cn, *m_lig.idMicro);
    ApagaValoresGravados(1);
    // The grid of the page the box keeps closed would still list what is gone.
    if (grdValoresRetificacao->rows() > 1)
        CarregaGridValoresRetificacao();
}

void ValoresDiferenca::segueMandado(bool clique)
{
    JanelaDeclaracao& j = *m_lig.janela;
    if (marcada(0)) {
        cboModalidade[0]->clear();
        cmdIncluirValores[0]->setEnabled(true);
        j.tabValores->setEnabled(true);
        j.tabValores->setTabEnabled(0, true);
        j.tabValores->setTab(0);
        cboModalidade[0]->setEnabled(true);
        cboDescricao[0]->setEnabled(true);
        mskValor[0]->setEnabled(true);
        // The individual window keeps the rectified number here: emptying it would erase a
        // stored number whenever another box is clicked, and no later check asks for it again.
        if (clique && !m_lig.individual)
            dadoGeral(0)->defineTexto(QString());
        Pinta();
    } else {
        cboModalidade[0]->clear();
        cmdIncluirValores[0]->setEnabled(false);
        if (clique && grdValoresTotaisAssociadosMandadoJudicial->rows() - 1 > 0) {
            ApagaValoresGravados(0);
            vHouveAlteracao = true;
            CarregaGridValoresMandado();
        }
        LimpaCamposValoresMandado();
        cboModalidade[0]->setEnabled(false);
        cboDescricao[0]->setEnabled(false);
        mskValor[0]->setEnabled(false);
        j.tabValores->setTabEnabled(0, false);
    }
}

void ValoresDiferenca::segueRetificacao(bool clique)
{
    JanelaDeclaracao& j = *m_lig.janela;
    const bool individual = m_lig.individual;
    plat::CampoMascarado* numero = dadoGeral(0);
    QGroupBox* quadro = m_lig.quadroProcesso ? *m_lig.quadroProcesso : nullptr;
    if (marcada(1)) {
        cboModalidade[1]->clear();
        cmdIncluirValores[1]->setEnabled(true);
        j.tabValores->setEnabled(true);
        j.tabValores->setTabEnabled(1, true);
        j.tabValores->setTab(j.tabValores->tabEnabled(0) ? 0 : 1);
        if (individual) {
            for (QWidget* w : std::initializer_list<QWidget*>{cboModalidade[1], cboDescricao[1], mskValor[1], numero})
                w->setEnabled(true);
            if (quadro)
                quadro->setEnabled(true);
        }
        return;
    }
    cboModalidade[1]->clear();
    if (!individual)
        numero->defineTexto(QString());
    cmdIncluirValores[1]->setEnabled(false);
    if (clique && grdValoresRetificacao->rows() - 1 > 0) {
        ApagaValoresGravados(1);
        vHouveAlteracao = true;
        if (!individual)
            LimpaCamposValoresRetificacao();
        CarregaGridValoresRetificacao();
    }
    LimpaCamposValoresRetificacao();
    if (individual) {
        for (QWidget* w : std::initializer_list<QWidget*>{cboModalidade[1], cboDescricao[1], mskValor[1], numero})
            w->setEnabled(false);
        if (quadro)
            quadro->setEnabled(false);
    }
    // An unticked retificação shows no number, whatever an older database or a file left
    // stored beside it.
    numero->defineTexto(QString());
    (*m_lig.restituicao)->setValue(plat::DESMARCADO);
    dadoGeral(3)->defineTexto(QString());
    HabilitaControle(dadoGeral(3), false);
    j.tabValores->setTab(0);
    j.tabValores->setTabEnabled(1, false);
}

void ValoresDiferenca::segueRestituicao(bool clique)
{
    plat::CampoMascarado* const* mskDadosGerais = m_lig.dadosGerais;
    if ((*m_lig.restituicao)->value() == plat::MARCADO) {
        // A restitution replaces the rectification amounts by the process number.
        cmdIncluirValores[1]->setEnabled(false);
        for (plat::Lista* lista : {cboModalidade[1], cboDescricao[1]}) {
            lista->clear();
            HabilitaControle(lista, false);
        }
        mskValor[1]->defineTexto(QString());
        HabilitaControle(mskValor[1], false);
        fraValoresRetificacao->setEnabled(false);
        grdValoresRetificacao->setEnabled(false);
        if (clique && m_lig.individual)
            mskDadosGerais[3]->defineTexto(QString());
        HabilitaControle(mskDadosGerais[3], true);
        // An opening leaves the focus where it is: the clerk starts from the general data, and a
        // key typed at once must not replace a stored process number.
        if (clique) {
            plat::LevaFoco(mskDadosGerais[3]);
            ApagaValoresGravados(1);
            vHouveAlteracao = true;
            CarregaGridValoresRetificacao();
        }
    } else {
        fraValoresRetificacao->setEnabled(true);
        grdValoresRetificacao->setEnabled(true);
        mskDadosGerais[3]->defineTexto(QString());
        HabilitaControle(mskDadosGerais[3], false);
        cmdIncluirValores[1]->setEnabled(true);
        HabilitaControle(cboModalidade[1], true);
        HabilitaControle(cboDescricao[1], true);
        HabilitaControle(mskValor[1], true);
    }
}

// ---------------------------------------------------------------------------------------------
// Modality and type lists

void ValoresDiferenca::cboModalidade_GotFocus(int Index)
{
    const int i = Index == 0 ? 0 : 1;
    plat::Lista* lista = cboModalidade[i];
    lista->clear();
    for (const EntradaCodigo& e : ModalidadesOferecidas(i, i != 0 && ProcessoPreenchido())) {
        lista->addItem(e.texto);
        lista->setItemData(lista->newIndex(), e.codigo);
    }
    if (i != 0 && !m_lig.individual) {
        Pinta();
        m_lig.janela->repaint();
        Pinta();
    }
}

void ValoresDiferenca::cboModalidade_KeyPress(int Index, int& KeyAscii)
{
    Q_UNUSED(KeyAscii); // the list then takes the key as usual
    cboModalidade_GotFocus(Index);
}

void ValoresDiferenca::cboModalidade_Click(int Index)
{
    const int i = Index == 0 ? 0 : 1;
    plat::Lista* modalidade = cboModalidade[i];
    plat::Lista* tipo = cboDescricao[i];
    if (modalidade->listIndex() == -1) {
        // The mandado judicial page drops its type choice with the modality; the
        // retificação page leaves its type list as it is.
        if (i == 0)
            tipo->setListIndex(-1);
        return;
    }
    tipo->clear();
    const qint64 codigo = modalidade->itemData(modalidade->listIndex());
    for (const EntradaCodigo& e : TiposOferecidos(i, codigo, i != 0 && ProcessoPreenchido())) {
        tipo->addItem(e.texto);
        tipo->setItemData(tipo->newIndex(), e.codigo);
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons

bool ValoresDiferenca::ConfereEntrada(int Index, bool alteracao)
{
    if (cboModalidade[Index]->listIndex() == -1) {
        FalhaCampo(cboModalidade[Index], MSG_MODALIDADE);
        return false;
    }
    if (cboDescricao[Index]->listIndex() == -1) {
        FalhaCampo(cboDescricao[Index], MSG_DESCRICAO);
        return false;
    }
    const QString valor = mskValor[Index]->texto();
    // This window leaves a zero to the field's own leaving check.
    const bool vazio = alteracao || m_lig.individual ? valor.trimmed().isEmpty() : valor.isEmpty();
    if (vazio || (!m_lig.individual && valor == QLatin1String("0"))) {
        FalhaCampo(mskValor[Index], MSG_VALOR);
        return false;
    }
    // Any other value the field's rule refuses, however it came to stand there.
    return !RecusaCampo(mskValor[Index]);
}

bool ValoresDiferenca::ParJaIncluido(int Index, const QStringList& exceto)
{
    const Tabela& t = TabelaDe(Index);
    vSQL = Sql(QStringLiteral("SELECT * FROM %1 WHERE ID_VUT_MICRO = ? AND trim(%2) = ? AND trim(%3) = ?")
                   .arg(t.nome, t.cdMod, t.cdTipo),
               {*m_lig.idMicro, QString::number(cboModalidade[Index]->itemData(cboModalidade[Index]->listIndex())),
                QString::number(cboDescricao[Index]->itemData(cboDescricao[Index]->listIndex()))});
    if (exceto.size() == 2) {
        vSQL.texto += QStringLiteral(" AND NOT (%1 = ? AND %2 = ?)").arg(t.cdMod, t.cdTipo);
        vSQL.valores << exceto.at(0) << exceto.at(1);
    }
    Recordset recExiste;
    AbreRecordset(cn, vSQL, recExiste);
    const bool existe = !recExiste.eof();
    recExiste.fecha();
    if (existe)
        FalhaCampo(cboModalidade[Index], MSG_JA_INCLUIDA);
    return existe;
}

void ValoresDiferenca::cmdIncluirValores_Click(int Index)
{
    if (!ConfereEntrada(Index, false) || ParJaIncluido(Index))
        return;
    const Tabela& t = TabelaDe(Index);
    vHouveAlteracao = true;
    vSQL = Sql(QStringLiteral("INSERT INTO %1 (ID_VUT_MICRO, %2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?, ?)")
                   .arg(t.nome, t.cdMod, t.cdTipo, t.nmMod, t.nmTipo, t.valor),
               {*m_lig.idMicro, QString::number(cboModalidade[Index]->itemData(cboModalidade[Index]->listIndex())),
                QString::number(cboDescricao[Index]->itemData(cboDescricao[Index]->listIndex())),
                cboModalidade[Index]->texto(), cboDescricao[Index]->texto(), FormataDec(mskValor[Index]->texto(), 2)});
    ExecutaSQL(cn, vSQL);
    CarregaGridValores(Index);
    LimpaCamposValores(Index);
}

void ValoresDiferenca::cmdAlterarValores_Click(int Index)
{
    if (!ConfereEntrada(Index, true))
        return;
    plat::Grade* g = grade(Index);
    const int linha = g->row();
    // The row is found by its codes exactly as stored; they are stored again as the lists give
    // them, so codes an older database stored with blanks change too, and must not meet another
    // row's pair.
    const QString modGuardada = g->textMatrix(linha, COL_CD_MOD);
    const QString tipoGuardado = g->textMatrix(linha, COL_CD_TIPO);
    const bool mudouPar =
        g->textMatrix(linha, COL_DESCRICAO).trimmed() != cboDescricao[Index]->texto().trimmed()
        || g->textMatrix(linha, COL_MODALIDADE).trimmed() != cboModalidade[Index]->texto().trimmed()
        || modGuardada != QString::number(cboModalidade[Index]->itemData(cboModalidade[Index]->listIndex()))
        || tipoGuardado != QString::number(cboDescricao[Index]->itemData(cboDescricao[Index]->listIndex()));
    if (mudouPar && ParJaIncluido(Index, {modGuardada, tipoGuardado}))
        return;

    const Tabela& t = TabelaDe(Index);
    vHouveAlteracao = true;
    vSQL = Sql(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?, %5 = ?, %6 = ? "
                              "WHERE ID_VUT_MICRO = ? AND %2 = ? AND %3 = ?")
                   .arg(t.nome, t.cdMod, t.cdTipo, t.nmMod, t.nmTipo, t.valor),
               {QString::number(cboModalidade[Index]->itemData(cboModalidade[Index]->listIndex())),
                QString::number(cboDescricao[Index]->itemData(cboDescricao[Index]->listIndex())),
                cboModalidade[Index]->texto(), cboDescricao[Index]->texto(), FormataDec(mskValor[Index]->texto(), 2),
                *m_lig.idMicro, modGuardada, tipoGuardado});
    ExecutaSQL(cn, vSQL);

    CarregaGridValores(Index);
    if (m_lig.individual) {
        LimpaCamposValores(Index);
        // The clicked button is disabled by the reload; the entry's first field takes the focus.
        cboModalidade[Index]->setFocus(Qt::OtherFocusReason);
        return;
    }
    Pinta();
    LimpaCamposValores(Index);
    habilitaEdicao(Index, false);
    cboModalidade[Index]->setFocus(Qt::OtherFocusReason);
}

void ValoresDiferenca::cmdExcluirValores_Click(int Index)
{
    plat::Grade* g = grade(Index);
    const int linha = g->row();
    if (linha == 0) {
        Erro(MSG_SELECIONE);
        return;
    }
    if (plat::MsgBox(MSG_EXCLUIR, plat::Icone::Informacao, plat::Botoes::SimNao, TITULO_SISTEMA, 1)
        != plat::Resposta::Sim)
        return;
    const Tabela& t = TabelaDe(Index);
    vHouveAlteracao = true;
    // The codes exactly as stored: a trimmed code would miss a row an older database stored
    // with blanks, and the delete would do nothing.
    vSQL = Sql(QStringLiteral("DELETE FROM %1 WHERE ID_VUT_MICRO = ? AND %2 = ? AND %3 = ?").arg(t.nome, t.cdMod, t.cdTipo),
               {*m_lig.idMicro, g->textMatrix(linha, COL_CD_MOD), g->textMatrix(linha, COL_CD_TIPO)});
    ExecutaSQL(cn, vSQL);
    // The reload comes last: the entry ends showing the first remaining row.
    LimpaCamposValores(Index);
    CarregaGridValores(Index);
}

void ValoresDiferenca::cmdLimparValores_Click(int Index)
{
    *m_lig.controleLimpeza = true;
    cboModalidade[Index]->setListIndex(-1);
    cboDescricao[Index]->setListIndex(-1);
    mskValor[Index]->defineTexto(QString());
    plat::Grade* g = grade(Index);
    g->setRow(g->rows() - 1);
    habilitaEdicao(Index, false);
    *m_lig.controleLimpeza = false;
}

// ---------------------------------------------------------------------------------------------
// Grid events

void ValoresDiferenca::grdValores_Click(int Index)
{
    plat::Grade* g = grade(Index);
    if (g->rows() - 1 == 0 || (m_lig.escolhaPeloFoco && !*m_lig.controleFocoGrid))
        return;
    if (!m_lig.individual)
        habilitaEdicao(Index, true);

    cboModalidade_GotFocus(Index);
    // Each choice refills the type list; with no match the last modality stays chosen.
    const qint64 modalidade = ValorInicial(g->textMatrix(g->row(), COL_CD_MOD));
    plat::Lista* lista = cboModalidade[Index];
    for (int k = 0; k < lista->listCount(); ++k) {
        lista->setListIndex(k);
        if (lista->itemData(k) == modalidade)
            break;
    }
    Pinta();
    if (m_lig.controleCombo)
        *m_lig.controleCombo = false;

    const qint64 tipo = ValorInicial(g->textMatrix(g->row(), COL_CD_TIPO));
    plat::Lista* tipos = cboDescricao[Index];
    for (int k = 0; k < tipos->listCount(); ++k) {
        if (tipos->itemData(k) == tipo) {
            tipos->setListIndex(k);
            break;
        }
    }

    const QString valor = g->textMatrix(g->row(), COL_VALOR);
    mskValor[Index]->defineTexto(m_lig.valorComoGravado ? valor : FormataNumero(valor, QStringLiteral("###0.00")));
    if (m_lig.individual)
        habilitaEdicao(Index, true);
    // The opening's load of row 1 leaves the focus where the opening has it: in the field its
    // check refused, which a move away would judge again. The save's reload of a grid the clerk
    // does not see leaves it too: a grid not shown must take no keys.
    if ((!m_lig.escolhaPeloFoco || Index == 0) && !*m_lig.abrindo && g->isVisible())
        g->setFocus(Qt::OtherFocusReason);
}

void ValoresDiferenca::grdValores_GotFocus(int Index)
{
    *m_lig.controleFocoGrid = true;
    if (m_lig.escolhaPeloFoco && !m_desligandoEdicao)
        grdValores_Click(Index);
}

void ValoresDiferenca::grdValores_LostFocus(int)
{
    *m_lig.controleFocoGrid = false;
}

void ValoresDiferenca::grdValores_KeyDown(int Index, int& KeyCode, int Shift)
{
    if (KeyCode == plat::TECLA_ENTER) {
        grdValores_Click(Index);
        return;
    }
    if (Shift == plat::SHIFT_MASK) {
        // Shift selects the whole current row, before the grid takes the key.
        plat::Grade* g = grade(Index);
        g->setRow(g->row());
        g->setCol(0);
        g->setColSel(g->cols() - 1);
        g->setFocus(Qt::OtherFocusReason);
    }
}

void ValoresDiferenca::grdValores_KeyPress(int Index, int& KeyAscii)
{
    if (KeyAscii == plat::TECLA_ENTER)
        grdValores_Click(Index);
}

void ValoresDiferenca::grdValores_MouseUp(int Index)
{
    // A drag over several rows leaves only the current one selected.
    plat::Grade* g = grade(Index);
    g->setRowSel(g->row());
}

void ValoresDiferenca::grdValores_RowColChange(int Index)
{
    if (m_lig.escolhaPeloFoco)
        *m_lig.controleFocoGrid = true;
    plat::Grade* g = grade(Index);
    if (g->rows() - 1 <= 0 || *m_lig.controleLimpeza)
        return;
    if (g->row() == 0) {
        g->setRow(1);
        grdValores_Click(Index);
    } else if (g->row() == g->rows() - 1) {
        g->setRow(g->rows() - 1);
        grdValores_Click(Index);
    } else {
        g->setRowSel(g->row());
        grdValores_Click(Index);
    }
}

} // namespace vut
