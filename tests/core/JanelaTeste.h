#pragma once
// What the window tests share: the program started as Main starts it (without the splash),
// and a declaration window standing in for the monthly one, whose answers the test sets.
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/Transacao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>
#include <memory>

namespace teste {

// Registered as the monthly declaration window (code 4). Like the real one it works in a
// connection and transaction of its own; its general data are one currency row.
class JanelaMensalTeste : public vut::JanelaDeclaracao {
public:
    JanelaMensalTeste() { setObjectName(QStringLiteral("frmVUTmensalNovo")); resize(400, 250); }

    bool valido = true;          // ValidaDadosGerais' answer
    QString dadosNovos;          // non-empty: AtualizaDadosGerais writes this currency code
    int validacoes = 0;
    int repopulacoes = 0;

    void Form_Load() override
    {
        vut::AbreConexao(vut::CaminhoBanco(), vut::cn);
        vut::IniciaTransacao();
    }
    void FuncaoForm(int modo) override
    {
        vut::HabilitaMenus(true);
        setWindowTitle(modo == vut::enmNovaMensal ? QStringLiteral("Nova VUT Mensal") : QStringLiteral("VUT Mensal"));
        vut::AtualizaBarraStatus();
    }
    bool ValidaDadosGerais() override
    {
        ++validacoes;
        if (!valido)
            plat::MsgBox(QStringLiteral("Mês de referência inválido."), plat::Icone::Critico, plat::Botoes::OK,
                         vut::TITULO_SISTEMA);
        return valido;
    }
    void AtualizaDadosGerais() override
    {
        if (dadosNovos.isEmpty())
            return;
        vut::ExecutaSQL(vut::cn, vut::Sql(QStringLiteral("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)"),
                                          {dadosNovos, QStringLiteral("Geral")}));
        dadosNovos.clear();
        vut::vHouveAlteracao = true;
    }
    bool TestaDadosGerais() const override { return !dadosNovos.isEmpty(); }
    void RepopulaGrids() override { ++repopulacoes; }
    void Form_Unload() override
    {
        vut::JanelaPrincipal()->definePainel(2, QString());
        vut::HabilitaMenus(false);
        vut::ZeraFormularioAtual();
        vut::AtualizaBarraStatus();
    }
};

inline JanelaMensalTeste* Mensal()
{
    return dynamic_cast<JanelaMensalTeste*>(vut::Formulario(vut::frmCodVUTmensalNovo));
}

// A page's write: a currency row inside the open transaction, flagged as pending.
inline void GravaPagina(const QString& codigo)
{
    vut::ExecutaSQL(vut::cn, vut::Sql(QStringLiteral("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)"),
                                      {codigo, QStringLiteral("Pagina")}));
    vut::vHouveAlteracao = true;
}

// Whether a currency row is stored, seen from a connection of its own (committed data only).
inline bool MoedaGravada(const QString& caminhoBanco, const QString& codigo)
{
    vut::Conexao outra;
    if (!outra.abre(caminhoBanco))
        return false;
    QSqlQuery q(outra.db());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM MOEDA WHERE CD_MOEDA = ?"));
    q.addBindValue(codigo);
    return q.exec() && q.next() && q.value(0).toInt() == 1;
}

// The main window after its load step, shown and active, with the monthly stand-in registered.
struct Programa {
    BancoTeste banco{false};
    Mensagens mensagens;
    std::unique_ptr<vut::frmVUTKOR> janela;

    Programa()
    {
        vut::CriaJanelaMensal = [] { return new JanelaMensalTeste; };
        janela = std::make_unique<vut::frmVUTKOR>();
        if (!janela->MDIForm_Load())
            qFatal("main window did not load");
        janela->show();
        janela->activateWindow();
        if (!QTest::qWaitForWindowActive(janela.get()))
            qWarning("main window not active");
    }
    ~Programa()
    {
        janela.reset();
        vut::CriaJanelaMensal = nullptr;
    }

    // A toolbar position clicked with the mouse.
    void clica(int posicao)
    {
        QWidget* botao = janela->barraFerramentas()->widgetForAction(janela->botao(posicao));
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    // A menu item without shortcut or button: what a click on it fires.
    void escolhe(const char* item) { janela->item(QLatin1String(item))->trigger(); }
    void tecla(Qt::Key k) { QTest::keyClick(janela.get(), k, Qt::ControlModifier); }
    int quantasJanelas() const
    {
        int n = 0;
        for (QMdiSubWindow* s : janela->mdiArea()->subWindowList())
            n += s->isVisible() ? 1 : 0;
        return n;
    }
};

// The switched controls in the order of the menu-state table, as '1' (enabled) and '0'.
inline QString EstadoMenus(vut::frmVUTKOR* janela)
{
    QString r;
    for (const char* nome : {"mnuDeclaracaoAbrir", "mnuDeclaracaoCopiarDeclaracao", "mnuDeclaracaoEliminar",
                             "mnuDeclaracaoNovaIndividual", "mnuDeclaracaoNovaMensal", "mnuFerramentasTabelasProduto",
                             "mnuFerramentasTabelasUnidMedida", "mnuDeclaracaoSalvar", "mnuDeclaracaoFechar"})
        r += janela->item(QLatin1String(nome))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return r;
}

// Whether every command outside the switched ones (and the two help items that run
// nothing) is enabled, as they always must be.
inline bool DemaisHabilitados(vut::frmVUTKOR* janela)
{
    const QStringList chaveados = {"mnuDeclaracaoAbrir", "mnuDeclaracaoCopiarDeclaracao", "mnuDeclaracaoEliminar",
                                   "mnuDeclaracaoNovaIndividual", "mnuDeclaracaoNovaMensal",
                                   "mnuFerramentasTabelasProduto", "mnuFerramentasTabelasUnidMedida",
                                   "mnuDeclaracaoSalvar", "mnuDeclaracaoFechar", "mnuAjudaLocalizar",
                                   "mnuAjudaComoUsarAjuda"};
    int vistos = 0;
    for (QAction* a : janela->findChildren<QAction*>()) {
        if (!a->objectName().startsWith(QLatin1String("mnu")) || a->isSeparator() || chaveados.contains(a->objectName()))
            continue;
        ++vistos;
        if (!a->isEnabled())
            return false;
    }
    return vistos >= 20;
}

} // namespace teste
