#pragma once
#include "assistant/ListaDeclaracoes.h"
#include "core/JanelaTrabalho.h"
#include "database/Recordset.h"
#include "platform/BotaoComando.h"

#include <QString>

class QFrame;
class QStandardItemModel;
class QTableView;

namespace vut {

enum enmFrmAssistenteVUT_FuncaoForm {
    enmAbrir = 0,
    enmEliminar = 1,
    enmCopiar = 2,
    enmGravarTransmissao = 3,
    enmGravarBackup = 4,
};

// The declaration assistant (working window code 1): the list of stored declarations and
// one operation, by mode, on the one the user picks: open it, delete it, copy it, or choose
// it for writing its record file.
class frmAssistenteVUT : public JanelaTrabalho {
    Q_OBJECT
public:
    explicit frmAssistenteVUT(QWidget* parent = nullptr);

    // Identifier of the declaration chosen in the assistant; the declaration windows read
    // it when they receive an opening mode. Kept outside any instance, since the assistant
    // has closed by then: setting it opens nothing.
    inline static QString idVutMicro;

    // Sets the caption by mode (any other value leaves it) and shows it in status-bar panel 1.
    void FuncaoForm(int modo);
    int modo() const { return m_modo; }

    void Form_Load() override;
    void Form_Unload() override;

    QFrame* fraAssistenteVUT = nullptr;
    QTableView* grdAssistenteVUT = nullptr;
    plat::BotaoComando* cmdOk = nullptr;
    plat::BotaoComando* cmdCancela = nullptr;
    // The copy options take the list's place in the copy mode; empty until they are built.
    QFrame* FraAssistenteVUT_Copia = nullptr;

public slots:
    void cmdOk_Click();
    void cmdCancela_Click();
    void grdAssistenteVUT_DblClick();
    void grdAssistenteVUT_HeadClick(int ColIndex);

private:
    // Runs the list query in `ordem`, fills the grid from it and makes the first row current.
    void consultaLista(const QString& ordem);
    void ajustaColunas();
    // What OK and a double click do on the current row.
    void executaModo();
    void mostraCopia();
    QString celula(int linha, int coluna) const;

    int m_modo = enmAbrir;
    Recordset m_recLista;
    QStandardItemModel* m_modeloLista = nullptr;
    QString m_direcao[QTD_COLUNAS_ORDENAVEIS]; // one per sortable column, set as the window loads
    double m_pixelsPorTwip = 0;
};

} // namespace vut
