#pragma once
// The NCM and currency lookups: one dialog over a reference table, listing the codes that begin
// with the caller's text; OK writes the chosen row into the caller's fields named by the key.
#include "reference/DestinosConsulta.h"
#include "reference/DialogoReferencia.h"

#include "database/Conexao.h"

class QFrame;
class QLabel;
class QPushButton;

namespace plat {
class CampoMascarado;
class Grade;
} // namespace plat

namespace vut {

class Recordset;

class DialogoConsultaCodigo : public DialogoReferencia {
    Q_OBJECT
public:
    void Form_Load();
    void Form_Activate() override;

    void cmdFiltro_Click();
    void cmdOk_Click();
    void cmdCancela_Click();

    plat::Grade* grade() const { return m_grade; }

protected:
    struct Coluna {
        QString titulo;
        int brancos = 0; // blanks added to the title's width; -1: the rest of the grid's width
    };
    struct Definicao {
        const char* nomeJanela;
        QString titulo;
        const char* nomeGrade;
        int larguraCliente; // twips
        QList<Coluna> colunas; // from column 2 on
        QString naoEncontrado;
        const QList<DestinoConsulta>* destinos;
        const QString* chave;  // the caller key variable
        int colunasEscritas;   // columns written back, from column 2 on
    };
    DialogoConsultaCodigo(const Definicao& definicao, QWidget* parent);

    // The list loader: the statement for the filter, and one row's cells from column 2 on.
    virtual Sql consulta(const QString& filtro) const = 0;
    virtual QStringList celulas(const Recordset& rs) const = 0;
    void CarregaGrid();

private:
    void linhaMudou();
    void teclaAbaixada(int& codigo, int shift);

    Definicao m_def;
    bool m_esvaziando = false;
    QFrame* fraFiltro = nullptr;
    QLabel* Label1 = nullptr;
    plat::CampoMascarado* txtCodigo = nullptr;
    QPushButton* cmdFiltro = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancela = nullptr;
    plat::Grade* m_grade = nullptr;
};

// NCM lookup: keys and fields of DestinosNCM().
class frmAssistNCM : public DialogoConsultaCodigo {
    Q_OBJECT
public:
    explicit frmAssistNCM(QWidget* parent = nullptr);
    void CarregaGridNCM() { CarregaGrid(); }

protected:
    Sql consulta(const QString& filtro) const override;
    QStringList celulas(const Recordset& rs) const override;
};

// Currency lookup: keys and fields of DestinosMoeda(); writes the code only.
class frmAssistMoeda : public DialogoConsultaCodigo {
    Q_OBJECT
public:
    explicit frmAssistMoeda(QWidget* parent = nullptr);
    void CarregaGridMoeda() { CarregaGrid(); }

protected:
    Sql consulta(const QString& filtro) const override;
    QStringList celulas(const Recordset& rs) const override;
};

} // namespace vut
