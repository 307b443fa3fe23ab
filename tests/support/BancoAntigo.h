#pragma once
// The previous version's database as the take-over tests need it: an SQLite file with the old
// tables (the program's own, less the columns the old version lacked), one monthly and one
// individual declaration with a row in every table, two rows in each reference table and the
// numerator. The Access reader is replaced by one that hands this file over.
#include "platform/LeitorAccess.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace teste {

// The old version's identifiers of its two declarations and its numerator.
inline const QString VUT_ANTIGA_MENSAL = QStringLiteral("00007/05");
inline const QString VUT_ANTIGA_INDIVIDUAL = QStringLiteral("00012/05");
inline constexpr int NUMERADOR_ANTIGO = 41;
// The numerator's year, and the clock's in the tests: new numbers continue the old count.
inline constexpr int ANO_NUMERADOR_ANTIGO = 26;
// Every integer key of the old file; the counters of the program must go on above it.
inline constexpr int CHAVE_ANTIGA = 7001;

// The take-over's refusals, as the user reads them.
inline const QString MENSAGEM_NAO_PERTENCE =
    QStringLiteral("O banco de dados apontado não pertence a versão 1.0 do sistema!");
inline const QString MENSAGEM_ERRO_IMPORTACAO =
    QStringLiteral("Ocorreu um erro durente a importação do banco de dados da versão 1.0!");
// The box naming the declarations left out, one line of `linhas` each.
inline QString AvisoDeclaracoesDeixadas(const QStringList& linhas)
{
    return QStringLiteral("As VUT(s) abaixo não foram importadas, pois cada uma informa o mesmo produto ou insumo mais "
                          "de uma vez, com códigos que, como os arquivos de backup e de transmissão os gravam, são "
                          "iguais ou diferem apenas em letras maiúsculas e minúsculas (de A a Z), e que esta versão do "
                          "sistema considera um só código:\r\r")
           + linhas.join(u'\r')
           + QStringLiteral("\r\rElas continuam no banco de dados da versão 1.0 e podem ser digitadas nesta versão "
                            "com um só código para cada produto ou insumo.");
}

// The program's own Access reader as the build lays it out: the helper beside the program's
// executable, bounded by limits short enough for a test and far above what a whole file needs.
std::unique_ptr<plat::LeitorAccess> LeitorAccessDoPrograma(plat::LimitesLeitorAccess limites = {30, 384});

// The names in a folder, hidden ones included: what a take-over must not leave behind.
QStringList Arquivos(const QString& pasta);

class BancoAntigo {
public:
    // Creates the file at `caminho`. Its table and column names differ in case from the
    // program's in one table, and every table lists its columns in reverse order.
    explicit BancoAntigo(const QString& caminho);
    ~BancoAntigo();
    QString caminho() const { return m_caminho; }

    // Changes the file (a fixture of a refusal, or rows of its own), `valores` bound to the
    // statement's placeholders: the rows it changed; a refused statement ends the test program.
    int executa(const QString& sql, const QVariantList& valores = {});

    // Every table emptied, then given the rows of the program's database at `caminhoPrograma`
    // (the columns the old file has), but the tables `semLinhas`, left empty: a previous
    // version's database holding what the program holds, to be changed by hand.
    void copiaDoPrograma(const QString& caminhoPrograma, const QStringList& semLinhas = {});
    // The columns of the old file's table for the program's table `tabela`, as the old file
    // names them.
    QStringList colunas(const QString& tabela) const;

    // The rows the program's table `tabela` must hold after the take-over, as teste::Consulta
    // shows them (all columns, in the old file's order): the old values and the constants.
    QStringList esperado(const QString& tabela);

    // The columns the old version lacked, with the value the take-over gives them.
    static const QMap<QString, QMap<QString, QString>>& Constantes();
    // The program's tables the take-over fills (all but LOCAL_DESTINO).
    static QStringList TabelasCopiadas();

private:
    QString m_caminho;
    QString m_conexao;
};

// Every table of the program's database (on the shared connection), for "nothing changed".
QStringList InstantaneoBanco();

// Gives the program's database a declaration with its rows, reference rows, a fiscal operation
// whose code the old file also holds and a numerator: what a take-over replaces or keeps.
void PreencheBancoPrograma();

// Stands in for the Access reader while it lives: the file handed over is the one given
// (or the failure given), whatever file the import asks for.
class LeitorAccessTeste : public plat::LeitorAccess {
public:
    explicit LeitorAccessTeste(QString origem = {});
    ~LeitorAccessTeste() override;
    void defineFalha(plat::FalhaAccess falha, const QString& descricao)
    {
        m_falha = falha;
        m_descricao = descricao;
    }
    void defineOrigem(const QString& origem) { m_origem = origem; }
    plat::ResultadoAccess CopiaParaSQLite(const QString& arquivoAccess, const QString& destinoSQLite) override;

    QStringList lidos;    // the Access files asked for
    QStringList destinos; // where their copies went

private:
    QString m_origem;
    plat::FalhaAccess m_falha = plat::FalhaAccess::Nenhuma;
    QString m_descricao;
    plat::LeitorAccess* m_anterior = nullptr;
};

} // namespace teste
