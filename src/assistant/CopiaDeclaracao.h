#pragma once
// What both copies of a stored declaration share: their own connection and transaction, the
// numerator, the progress and its event points, the window held open, and the end.
#include "database/AcessoDados.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>

class QLabel;
class QProgressBar;
class QWidget;

namespace vut {

// Swallows key and mouse input to every window while it lives: input that arrived during a
// copy must not be held and delivered later to the success message.
class DescartaEntrada : public QObject {
public:
    DescartaEntrada();
    ~DescartaEntrada() override;
    DescartaEntrada(const DescartaEntrada&) = delete;
    DescartaEntrada& operator=(const DescartaEntrada&) = delete;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
};

// One copy from its preparation to its end. The constructor opens the copy's connection on
// the shared variable, begins its transaction, shows the progress and draws the new
// identifier; `avanca` is the event point between phases; `conclui` commits and only then
// announces. The guards inside undo themselves on every way out, a copy ended by the error
// routine included.
class CopiaDeclaracao {
public:
    struct Quadro {
        QLabel* rotulo = nullptr;
        QProgressBar* barra = nullptr;
        QWidget* botaoOk = nullptr;
        QWidget* botaoCancela = nullptr;
        bool* emAndamento = nullptr; // read by the window that refuses to close meanwhile
    };

    explicit CopiaDeclaracao(const Quadro& quadro);
    ~CopiaDeclaracao();
    CopiaDeclaracao(const CopiaDeclaracao&) = delete;
    CopiaDeclaracao& operator=(const CopiaDeclaracao&) = delete;

    // Raises the bar by 20; between phases (`processaEventos`) lets pending events run once,
    // painting among them, user input discarded.
    void avanca(bool processaEventos);
    // The label's last text, the commit, then the message `sucesso`.
    void conclui(const QString& sucesso);
    // The identifier drawn for the copy. The frame showed the same one, unless a declaration
    // took it or the year turned since: the drawn one is free and is the numerator's.
    const QString& idNovo() const { return m_idNovo; }

private:
    Quadro m_quadro;
    QString m_idNovo;
    DescartaEntrada* m_filtro = nullptr;
};

// A value of a row written one by one goes in as read; a null as the empty text.
QVariant ValorLido(const Recordset& rs, const QString& coluna);
QVariantList ValoresLidos(const Recordset& rs, const QStringList& colunas);
// A document flag as the copies test it: trimmed, "S".
bool Marcado(const Recordset& rs, const QString& coluna);

// The justification columns of an item's or an insumo's differing tax rates, in both kinds.
inline const QStringList COLUNAS_JUSTIFICATIVA{"JUST_II_DIF_TEC", "ALIQ_II_DIF_TEC", "JUST_IPI_DIF_TIPI",
                                               "ALIQ_IPI_DIF_TIPI"};

// The statements of one copy, each prepared once on the copy's connection and run with its
// values bound. Rows are taken in key order, so that the copy's new keys follow the source's.
class ComandosCopia {
public:
    ComandoPreparado& operator()(const QString& texto);

    // Every row of `tabela` under the source parent key copied under the new one, as a set.
    void copiaConjunto(const QString& tabela, const QString& chavePai, const QStringList& colunas,
                       const QVariant& paiNovo, const QVariant& paiOrigem, const QString& condicao = {},
                       const QVariantList& valoresCondicao = {});

    // The rows of a query, whole, before anything is written under them.
    Recordset le(const QString& texto, const QVariantList& valores);
    // Whether a query finds a row.
    bool existe(const QString& texto, const QVariantList& valores);

    // One row inserted; its new key.
    qint64 insere(const QString& tabela, const QStringList& colunas, const QVariantList& valores);

    // The DI rows under a source parent, each written as read under the new parent and followed
    // by its import values when one of its `indicadores` is "S" (a DI with none loses them).
    // Returns the new key of the last DI written, 0 when there was none.
    struct TabelasDI {
        QString di;
        QString chavePai;
        QStringList colunas;
        QString importacao;
        QStringList colunasImportacao;
        QStringList indicadores{"IND_DL_288_67", "IND_SUSP_PIS_COFINS"};
    };
    qint64 copiaDIs(const TabelasDI& tabelas, const QVariant& paiNovo, const QVariant& paiOrigem);

    // The copy's header: the source's `VUT` row under the new identifier with `colunas` carried,
    // the number given, no restitution nor fiscal process, and the kind of copy.
    void copiaCabecalho(const QStringList& colunas, const QString& novo, const QString& origem, const QString& numero,
                        bool retificadora);
    // The tax difference values: those of the rectification only for a rectifying copy, the
    // court order's always.
    void copiaValoresDiferenca(const QString& novo, const QString& origem, bool retificadora);

private:
    std::map<QString, std::unique_ptr<ComandoPreparado>> m_comandos;
};

} // namespace vut
