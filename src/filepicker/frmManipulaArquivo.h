#pragma once
// The window through which every file operation picks its folder or file. The operation is
// the window's caption and the text of status-bar panel 1, set by whoever opens it.
#include "core/JanelaTrabalho.h"
#include "filepicker/DespachoArquivo.h"

#include <QString>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vut {

// Operation names, as caption and panel 1 carry them.
namespace ModoManipulaArquivo {
inline const QString GravarBackup = QStringLiteral("Gravar Backup");
inline const QString GravarTransmissao = QStringLiteral("Gravar para Transmissão");
inline const QString RestaurarBackup = QStringLiteral("Restaurar Backup");
inline const QString ImportarVUT = QStringLiteral("Importar VUT");
inline const QString ImportarMoeda = QStringLiteral("Importar Moeda");
inline const QString ImportarNCM = QStringLiteral("Importar NCM");
inline const QString ImportarProduto = QStringLiteral("Importar Produto");
inline const QString ImportarUF = QStringLiteral("Importar UF");
inline const QString ImportarUnidadeMedida = QStringLiteral("Importar Unidade de Medida Comercial");
inline const QString ImportarBancoAnterior = QStringLiteral("Importar Banco de Dados da Versão 1.0");
} // namespace ModoManipulaArquivo

// Working window code 3, opened through AbreFormulario.
class frmManipulaArquivo : public JanelaTrabalho {
    Q_OBJECT
public:
    explicit frmManipulaArquivo(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Unload() override;
    QSize sizeHint() const override;

    // The folder the folder tree shows (Dir1's path).
    QString pastaAtual() const { return m_pasta; }
    // Moves the folder tree to `pasta`, as a click on it would.
    void definePasta(const QString& pasta);

    QTreeWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblCopiaAnd = nullptr;
    QProgressBar* ProgBarCopia = nullptr;
    QFrame* fraSelecionaUnidadePasta = nullptr;
    QFrame* fraSelecionaArquivo = nullptr;
    QFrame* fraBotoes = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancela = nullptr;

public slots:
    void cmdOk_Click();
    void cmdCancela_Click();

private:
    void Dir1_Change(QTreeWidgetItem* item, QTreeWidgetItem* anterior);
    void File1_Click(QListWidgetItem* item);
    void preencheFilhos(QTreeWidgetItem* item);
    void atualizaFile1();
    void mostraAndamento(bool mostra);

    QString m_pasta;
    bool m_controleDir = false; // the tree is being moved by the program, not by the user
    bool m_layoutPasta = false; // a write: the folder alone is asked for
};

} // namespace vut
