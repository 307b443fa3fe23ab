#pragma once
// The state of one restore or import of a record file: created by RestauraArquivoVUT for the
// run and gone with it, so nothing of one file (parent keys above all) reaches the next.
// The whole run is one transaction on the shared connection: every stop undoes it.
#include "database/AcessoDados.h"
#include "database/Conexao.h"
#include "platform/LeitorLinhas.h"
#include "platform/MessageBox.h"
#include "reference/ImportaTabela.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace vut {

class ContextoRestauracao {
public:
    explicit ContextoRestauracao(const AndamentoImportacao& andamento) : m_andamento(andamento) {}

    // Line read last and lines read so far (record 00 is line 1).
    QString vArqLinha;
    qint32 vArqNumRegistro = 0;
    // Identifier the declaration is stored under: the replaced one's or a new one.
    QString idMicroImportacao;

    // Header (record 00), as read.
    QString vArqTipoVUT;
    QString vArqRefMesAno; // MMYYYY
    QString vArqInscrEst;
    QString vArqSerieNfs;
    QString vArqNrNfs;
    QString vArqCnpj;

    // General data (record 01), converted.
    QString vArqDtEmissNfs;
    QString vArqDtSaidaNfs;
    QString vArqCfop;
    QString vArqTipoDestinat;
    QString vArqNrDestinat;
    QString vArqDestinoNfs;
    QString vArqBanco;
    QString vArqAgencia;
    QString vArqContaCorrente;

    // Indicators and numbers, set by the value records.
    QString vArqIndMandado;
    QString vArqIndRestituicao;
    QString vArqIndRetificacao;
    QString vArqNrVUT;
    QString vArqNrProcesso;

    // Import report counters.
    qint32 vQtdProdutoIncluido = 0;
    qint32 vQtdProdutoAlterado = 0;
    qint32 vQtdUnidadeIncluida = 0;

    // Key of an individual declaration's outgoing invoice, parent of its items. Counter keys
    // only grow, so it is held at the counter's full width.
    qint64 idNfsArquivo = 0;
    // The item of the latest item record, parent of the document records after it, and the
    // insumo of the latest insumo record; 0 until this file gives one.
    qint64 idItemImportacao = 0;
    qint64 idInsumoImportacao = 0;
    // The destination of a monthly declaration's latest record 11, parent of the documents after
    // it; 0 until this file gives one.
    qint64 idDestinoImportacao = 0;
    // The name of the latest insumo record 32 as read: an individual record 33 registers its
    // insumo under it, a monthly record 35 stores it.
    QString vNomeInsumo;
    // The latest product or insumo name a record read (records 11, 21, 31, 32, 41), which a
    // monthly record 33 registers its insumo under.
    QString vNomeProduto;
    // A monthly insumo's documents belong to the declaration, the insumo code and the
    // destination, and the writer repeats them under every product sharing the insumo there:
    // each document line stored in this run, with the insumo row it was stored under.
    QHash<QString, qint64> documentosInsumoMensal;
    // The unit table, read at the run's first unit and kept up with the units the run adds:
    // the names of each unit by their key (ChaveUnidade), in code order, and the codes taken.
    // An item's unit is then found by one lookup, however the table's names are blanked.
    struct UnidadesGuardadas {
        bool lidas = false;
        QHash<QString, QStringList> nomesPorChave;
        QSet<QString> codigos;
    };
    UnidadesGuardadas unidades;
    // The product table by key (ChaveProduto), read at the run's first code the table does not
    // hold as the file spells it, and kept up with the products the run adds: the codes of each
    // product in code order. Beside it, the stored codes each of the file's codes (trimmed) was
    // found or registered under.
    struct ProdutosGuardados {
        bool lidos = false;
        QHash<QString, QStringList> codigosPorChave;
        QHash<QString, QStringList> guardadosPorCodigo;
    };
    ProdutosGuardados produtos;

    // --- What the record readers use ---

    enum class Proxima { Linha, Fim, Parou };
    // The next line into vArqLinha, counted. Parou: the file could not be read, the run is
    // already stopped (message shown, everything undone).
    Proxima leProximaLinha();

    // The next line as the record `tipo` of exactly `tamanho` characters: no line left, another
    // length or another type stops the run with that record's message.
    bool leRegistro(const QString& tipo, int tamanho);

    // Stop and roll back: undoes every write of the run, shows the message (none when the
    // text is empty) and closes the file. Always false, for `return para(...)`.
    bool para(const QString& texto, plat::Icone icone = plat::Icone::Nenhum, const QString& titulo = QString());
    // The same with the critical icon and the system's title, as most record errors show.
    bool paraComErro(const QString& texto);
    // "Erro no ", the line number, "º registro - Tipo de registro não é NN!".
    bool paraTipoErrado(const QString& tipo);
    // A line of a type that has no place here.
    bool paraRegistroInesperado();
    // A file that cannot be opened or read.
    bool paraFalhaArquivo(const QString& descricao);

    // Every statement of the run; a refused one goes to the database error routine, which
    // rolls the run back and ends the program.
    void executaSQL(const Sql& sql);
    // The same for the statements run record after record: each text is prepared once per run.
    // A query leaves its rows in rs; an insert's key is read back through cn->ultimoIdInserido().
    void executaPreparado(const QString& texto, const QVariantList& valores);
    void consultaPreparada(const QString& texto, const QVariantList& valores, Recordset& rs);

    // The progress hooks of the window running the import.
    void avanca(int pontos) { if (m_andamento.avanca) m_andamento.avanca(pontos); }
    void escondeAndamento() { if (m_andamento.escondeAndamento) m_andamento.escondeAndamento(); }
    void restauraPonteiro() { if (m_andamento.restauraPonteiro) m_andamento.restauraPonteiro(); }

    // Used by the driver only.
    plat::LeitorLinhas& leitor() { return m_leitor; }
    void guardaPrimeiraLinha(const QString& linha) { m_primeira = linha; m_temPrimeira = true; }
    void desfaz();
    void fechaArquivo() { m_leitor.fecha(); }

private:
    const AndamentoImportacao& m_andamento;
    plat::LeitorLinhas m_leitor;
    QString m_primeira;
    bool m_temPrimeira = false;
    std::map<QString, std::unique_ptr<ComandoPreparado>> m_comandos;
    ComandoPreparado& comando(const QString& texto);
};

// A record reader: the line is in vArqLinha, already counted. True lets the run go on; false
// means it stopped the run through one of the para... helpers.
using LeitorRegistro = bool (*)(ContextoRestauracao&);

} // namespace vut
