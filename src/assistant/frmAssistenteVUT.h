#pragma once
#include "assistant/CopiaDeclaracao.h"
#include "assistant/ListaDeclaracoes.h"
#include "core/JanelaTrabalho.h"
#include "database/Recordset.h"
#include "platform/BotaoComando.h"

#include <QString>

class QFrame;
class QLabel;
class QProgressBar;
class QTableView;

namespace plat {
class BotaoOpcao;
class CampoMascarado;
class CampoTexto;
} // namespace plat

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
    // Room for every column of the list and its rows in view; the window may be smaller.
    QSize sizeHint() const override;

    // Identifier of the declaration chosen in the assistant; the declaration windows read
    // it when they receive an opening mode. Kept outside any instance, since the assistant
    // has closed by then: setting it opens nothing.
    inline static QString idVutMicro;

    // Sets the caption by mode (any other value leaves it) and shows it in status-bar panel 1.
    void FuncaoForm(int modo);
    int modo() const { return m_modo; }

    void Form_Load() override;
    void Form_Unload() override;
    // Refused while a copy runs: its transaction is open.
    bool Form_QueryUnload() override;

    // The copies of a monthly and of an individual declaration, run by the copy frame's OK
    // once the user confirmed; they read the source and new identifiers from the frame.
    void ExecutaCopiaVUTMensal();
    void ExecutaCopiaVUTIndividual();

    // The copy's new identifier and the last new keys the monthly copy wrote, as text.
    QString idMicro;
    QString iditem;
    QString idDestino;
    QString idDI;
    QString IdInsumo;

    QFrame* fraAssistenteVUT = nullptr;
    QTableView* grdAssistenteVUT = nullptr;
    plat::BotaoComando* cmdOk = nullptr;
    plat::BotaoComando* cmdCancela = nullptr;
    // The copy options take the list's place in the copy mode; one of the two frames shows.
    QFrame* FraAssistenteVUT_Copia = nullptr;
    // Shown, not typed into: the copies read the identifiers from here.
    plat::CampoTexto* txtIdentificador = nullptr;
    plat::CampoTexto* txtInternador = nullptr;
    plat::CampoTexto* txtData = nullptr;
    plat::CampoTexto* txtTipo = nullptr;
    plat::CampoTexto* txtIdentificadorNovaVUT = nullptr;
    // The number of the declaration a rectifying copy rectifies.
    plat::CampoMascarado* mskNumVUT = nullptr;
    plat::BotaoOpcao* OptNormal = nullptr;
    plat::BotaoOpcao* OptRetificacao = nullptr;
    plat::BotaoComando* cmdOKCopia = nullptr;
    plat::BotaoComando* cmdCancelaCopia = nullptr;
    QLabel* lblCopiaAnd = nullptr;
    QProgressBar* ProgBarCopia = nullptr;

    // The buttons Enter and Esc press: those of the frame that shows.
    plat::BotaoComando* botaoPadrao() const { return m_botaoPadrao; }
    plat::BotaoComando* botaoCancela() const { return m_botaoCancela; }

public slots:
    void cmdOk_Click();
    void cmdCancela_Click();
    void grdAssistenteVUT_DblClick();
    void grdAssistenteVUT_HeadClick(int ColIndex);
    void cmdOKCopia_Click();
    void cmdCancelaCopia_Click();
    void OptNormal_Click();
    void OptRetificacao_Click();
    void mskNumVUT_Change();
    void mskNumVUT_LostFocus();

private:
    // Runs the list query in `ordem`, fills the grid from it and makes the first row current.
    void consultaLista(const QString& ordem);
    void ajustaColunas();
    void ajustaUltimaColuna();
    // What OK and a double click do on the current row.
    void executaModo();
    void montaQuadroCopia();
    void mostraCopia();
    // Back from the copy frame to the list; after the copy's OK (`aposCopia`) the progress is
    // reset and the list re-queried, after Cancela the list stays as it was.
    void voltaParaLista(bool aposCopia);
    // What both copies take from the frame: the progress and buttons for the shared frame of
    // work; then, once it numbered, the new identifier into `idMicro`, and the source, the kind
    // of copy and, for a "Retificadora" copy only, the number typed.
    CopiaDeclaracao::Quadro quadroDaCopia();
    struct QuadroLido {
        QString origem;
        bool retificadora = false;
        QString numero;
    };
    QuadroLido leQuadroCopia();
    void defineBotoes(plat::BotaoComando* padrao, plat::BotaoComando* cancela);
    void teclaBotao(bool cancela);
    // The frame just shown takes the focus on its first control, so Enter and Esc reach it.
    void focaQuadro(QWidget* quadro);
    int linhaAtual() const;
    QString celula(int linha, int coluna) const;

    int m_modo = enmAbrir;
    ModeloListaDeclaracoes* m_modeloLista = nullptr;
    QString m_direcao[QTD_COLUNAS_ORDENAVEIS]; // one per sortable column, set as the window loads
    double m_pixelsPorTwip = 0;
    int m_larguraColuna[QTD_COLUNAS_LISTA] = {}; // what each column needs, as ajustaColunas set it
    QSize m_gradeDesejada; // the grid showing every column and LINHAS_VISIVEIS rows
    plat::BotaoComando* m_botaoPadrao = nullptr;
    plat::BotaoComando* m_botaoCancela = nullptr;
    bool m_copiando = false;
};

} // namespace vut
