#pragma once
#include "database/TravaBanco.h"

#include <QMainWindow>
#include <QVector>

class QAction;
class QLabel;
class QMdiArea;
class QToolBar;

namespace vut {

// The main window: menus, toolbar, status bar and the area where the working windows open.
class frmVUTKOR : public QMainWindow {
    Q_OBJECT
public:
    explicit frmVUTKOR(QWidget* parent = nullptr);
    ~frmVUTKOR() override;

    // The database's lock, compaction, menu states, shared connection, version text. False
    // when the program cannot go on (the reason was already shown).
    bool MDIForm_Load();
    void MDIForm_Unload();

    QMdiArea* mdiArea() const { return m_mdi; }
    // A menu item by its name ("mnuDeclaracaoSalvar").
    QAction* item(const QString& nome) const;
    // Toolbar position 1 to 10 (1, 4 and 9 separate the groups).
    QAction* botao(int indice) const;
    QToolBar* barraFerramentas() const { return m_tlb; }

    // Status-bar panels 1 to 3.
    QString painel(int indice) const;
    void definePainel(int indice, const QString& texto);

    void tlbDeclaracao_ButtonClick(int indice);

public slots:
    void mnuDeclaracaoNovaMensal_Click();
    void mnuDeclaracaoNovaIndividual_Click();
    void mnuDeclaracaoAbrir_Click();
    void mnuDeclaracaoSalvar_Click();
    void mnuDeclaracaoEliminar_Click();
    void mnuDeclaracaoFechar_Click();
    void mnuDeclaracaoCopiarDeclaracao_Click();
    void mnuDeclaracaoImportar_Click();
    void mnuDeclaracaoGravarVUTTransmissao_Click();
    void mnuDeclaracaoSair_Click();
    void mnuFerramentasCalculadora_Click();
    void mnuFerramentasGravarBackup_Click();
    void mnuFerramentasRestaurarBackup_Click();
    void mnuFerramentasImportarTabelasMoeda_Click();
    void mnuFerramentasImportarTabelasNCM_Click();
    void mnuFerramentasImportarTabelasProduto_Click();
    void mnuFerramentasImportarTabelasUF_Click();
    void mnuFerramentasImportarTabelasUnidadeMedida_Click();
    void mnuFerramentasTabelasProduto_Click();
    void mnuFerramentasTabelasUnidMedida_Click();
    void mnuImportarBancoAnterior_Click();
    void mnuAjudaTopicos_Click();
    void mnuAjudaSobreVUT_Click();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void montaMenus();
    void montaBarraFerramentas();
    void montaBarraStatus();
    // The normal size where the screen's free area holds it with the frame, otherwise the free
    // area itself: the status bar is never under a taskbar.
    void cabeNaTela();
    // The assistant in a mode; a file-picking window for an operation.
    void AbreAssistente(int modo);
    void OperacaoArquivo(const QString& importaTabela, const QString& operacao);

    QMdiArea* m_mdi = nullptr;
    QToolBar* m_tlb = nullptr;
    QVector<QAction*> m_botoes; // toolbar positions 1..10 at indexes 0..9
    QVector<QLabel*> m_paineis; // status-bar panels 1..3 at indexes 0..2
    bool m_descarregada = false;
    bool m_ajustada = false;
    TravaBanco m_trava; // held from the load to the unload: one program per database file
};

// The one main window while it exists, or null.
frmVUTKOR* JanelaPrincipal();

inline const QString TITULO_SISTEMA = QStringLiteral("VUT - Vutaneira");
inline const QString VERSAO_SISTEMA = QStringLiteral("04.00");

} // namespace vut
