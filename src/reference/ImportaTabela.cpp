#include "reference/ImportaTabela.h"

#include "checks/CamposArquivo.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "platform/InicioPasso.h"
#include "platform/MessageBox.h"
#include "platform/LeitorLinhas.h"
#include "reference/CodigoProduto.h"

#include <QDir>

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace vut {
namespace {

// An empty field must reach the database as empty text, never as NULL.
QString naoNulo(QString texto)
{
    return texto.isNull() ? QStringLiteral("") : texto;
}

// The characters at 1-based positions; a line that ends inside the field gives the shorter
// rest, one that ends before it an empty value.
QString campo(const QString& linha, int inicio, int largura)
{
    return naoNulo(linha.mid(inicio - 1, largura));
}

// The file pads codes with blanks to their field's width; the padding is layout, not code,
// so a clerk typing "ABC" finds the product imported as "ABC".
QString codigo(const QString& linha, int inicio, int largura)
{
    QString texto = campo(linha, inicio, largura);
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1) == QLatin1Char(' '))
        --fim;
    texto.truncate(fim);
    return naoNulo(texto);
}

// Names keep their blanks; an apostrophe becomes an acute accent and a name left empty by a
// short line is stored as "0".
QString nome(const QString& linha, int inicio, int largura)
{
    return TrocaCaractereAcento(campo(linha, inicio, largura), QStringLiteral("'"));
}

// The statistical unit's name: the same replacement, but an empty name stays empty.
QString nomeOpcional(const QString& linha, int inicio, int largura)
{
    const QString texto = campo(linha, inicio, largura);
    return texto.isEmpty() ? texto : TrocaCaractereAcento(texto, QStringLiteral("'"));
}

// The width of the code field of each record kind; 0 for a kind the import does not know.
int larguraCodigo(const QString& tipo)
{
    if (tipo == QLatin1String("01"))
        return 3;
    if (tipo == QLatin1String("02"))
        return 8;
    if (tipo == QLatin1String("03"))
        return 15;
    if (tipo == QLatin1String("04") || tipo == QLatin1String("05"))
        return 2;
    return 0;
}

bool branca(const QString& linha)
{
    return std::all_of(linha.cbegin(), linha.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

// When two codes of a kind are one row: a product code whatever its blanks and its case of A
// to Z, as the pages find it, and whatever a record file writes alike (a tab as a blank); an NCM
// code, digits, whatever its blanks; the codes of the replaced tables as the file spells them,
// the padding aside.
QString chaveCodigo(const QString& tipo, const QString& cd)
{
    return tipo == QLatin1String("03") ? ChaveProduto(cd) : AparaBrancos(cd);
}

// A merged table (NCM, products): its stored codes by key, read once per run at its first
// record and kept up with the rows the run adds, and its two statements, each prepared once.
struct TabelaMesclada {
    TabelaMesclada(const QString& tipo, const QString& tabela, const QString& coluna, const QString& insere,
                   const QString& atualiza)
        : tipo(tipo), tabela(tabela), coluna(coluna), insere(cn, insere), atualiza(cn, atualiza)
    {
    }
    QString tipo;
    QString tabela;
    QString coluna;
    std::optional<QHash<QString, QStringList>> guardados;
    ComandoPreparado insere;   // the code, then the texts
    ComandoPreparado atualiza; // the texts, then the stored code
};

class Importacao {
public:
    explicit Importacao(const AndamentoImportacao& andamento) : m_andamento(andamento) {}

    void executa(const QString& caminho);

private:
    void avanca(int pontos) { if (m_andamento.avanca) m_andamento.avanca(pontos); }
    void escondeAndamento() { if (m_andamento.escondeAndamento) m_andamento.escondeAndamento(); }
    void restauraPonteiro() { if (m_andamento.restauraPonteiro) m_andamento.restauraPonteiro(); }

    using Leitura = plat::LeitorLinhas::Resultado;
    Leitura leLinha(QString& linha);
    Leitura soBrancasAteOFim();
    void paraFalhaLeitura();
    void desfaz();
    void executaSQL(const Sql& sql);
    void executa(ComandoPreparado& comando, const QVariantList& valores);
    bool recusaRepetido(const QString& tipo, const QString& chave, const QString& cd);
    QHash<QString, QStringList>& guardados(TabelaMesclada& t);
    void mescla(TabelaMesclada& t, const QString& cd, const QString& chave, const QVariantList& textos);

    void ExcluiTabelaMoeda() { executaSQL(" DELETE FROM MOEDA "); }
    void ExcluiTabelaUF() { executaSQL(" DELETE FROM UNIDADE_FEDERATIVA "); }
    void ExcluiTabelaUnidadeMedida() { executaSQL(" DELETE FROM UNIDADE_MEDIDA "); }
    void GravaRegistroMoeda(const QString& linha);
    // `cd` and `chave`: the line's code as it is to be stored, and its key.
    void GravaRegistroNCM(const QString& linha, const QString& cd, const QString& chave);
    void GravaRegistroProduto(const QString& linha, const QString& cd, const QString& chave);
    void GravaRegistroUF(const QString& linha);
    void GravaRegistroUnidadeMedida(const QString& linha);

    const AndamentoImportacao& m_andamento;
    plat::LeitorLinhas m_arquivo;
    // Each replaced table is emptied before its own first record, so that a file holding
    // several kinds never meets the old keys of a second table.
    bool m_moedaExcluida = false;
    bool m_ufExcluida = false;
    bool m_unidadeExcluida = false;
    // Lines read so far, the header included: the number of the line just read.
    int m_linhasLidas = 0;
    // The codes each record kind has brought in this run by key, with the line that brought each.
    QHash<QString, QHash<QString, int>> m_codigosLidos;
    TabelaMesclada m_ncm{QStringLiteral("02"), QStringLiteral("NCM_ITEM"), QStringLiteral("CD_NCM_PRODUTO"),
                         QStringLiteral("INSERT INTO NCM_ITEM (CD_NCM_PRODUTO, DESCR_NCM_PRODUTO,NM_UNID_MED_EST) "
                                        "VALUES (?, ?, ?)"),
                         QStringLiteral("UPDATE NCM_ITEM SET DESCR_NCM_PRODUTO = ?, NM_UNID_MED_EST = ? "
                                        "WHERE CD_NCM_PRODUTO = ?")};
    TabelaMesclada m_produto{QStringLiteral("03"), QStringLiteral("PRODUTO"), QStringLiteral("CD_INT_PRODUTO"),
                             QStringLiteral("INSERT INTO PRODUTO (CD_INT_PRODUTO, NM_INT_PRODUTO) VALUES (?, ?)"),
                             QStringLiteral("UPDATE PRODUTO SET NM_INT_PRODUTO = ? WHERE CD_INT_PRODUTO = ?")};
    ComandoPreparado m_insereMoeda{cn, QStringLiteral("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)")};
    ComandoPreparado m_insereUF{cn, QStringLiteral("INSERT INTO UNIDADE_FEDERATIVA (CD_UF_DESTINO, NM_UF) "
                                                   "VALUES (?, ?)")};
    ComandoPreparado m_insereUnidade{cn, QStringLiteral("INSERT INTO UNIDADE_MEDIDA (CD_UNID_MEDIDA,NM_MEDIDA) "
                                                        "VALUES (?, ?)")};
};

// The same lines the record files give, so both kinds of file read alike. A read error is never
// the end of the file: a file cut short by a failing disk would import as if it were whole.
// Erro: the run is already stopped (undone and told).
Importacao::Leitura Importacao::leLinha(QString& linha)
{
    const Leitura r = m_arquivo.leLinha(linha);
    if (r == Leitura::Erro)
        paraFalhaLeitura();
    else if (r == Leitura::Linha)
        ++m_linhasLidas;
    return r;
}

// An editor's trailing line is no record: blank lines count only when a record follows them.
// Fim: nothing but blank lines up to the end; Linha: a line that is not blank follows; Erro: the
// rest could not be read, and the run is stopped.
Importacao::Leitura Importacao::soBrancasAteOFim()
{
    QString linha;
    for (;;) {
        const Leitura r = leLinha(linha);
        if (r != Leitura::Linha)
            return r;
        if (!branca(linha))
            return Leitura::Linha;
    }
}

// The restore's message for the same failure; the tables as they were before it shows.
void Importacao::paraFalhaLeitura()
{
    desfaz();
    escondeAndamento();
    restauraPonteiro();
    plat::MsgBox(MensagemFalhaArquivo(m_arquivo.descricaoErro()), plat::Icone::Critico);
    m_arquivo.fecha();
}

// Every stop undoes the whole file before its message shows: the tables are then exactly
// as they were, never emptied and half refilled.
void Importacao::desfaz()
{
    if (cn && cn->emTransacao())
        cn->RollbackTrans();
}

void Importacao::executaSQL(const Sql& sql)
{
    ErroBD erro;
    if (!TentaExecutaSQL(cn, sql, erro)) {
        desfaz();
        BDTrataErro(erro, cn.get());
    }
}

void Importacao::executa(ComandoPreparado& comando, const QVariantList& valores)
{
    ErroBD erro;
    if (!comando.TentaExecuta(valores, erro)) {
        desfaz();
        BDTrataErro(erro, cn.get());
    }
}

// A code twice in one file leaves the clerk unable to tell which line the table should keep, and
// in a replaced table the second would meet the key of the first: the whole file is refused,
// naming the code as the second line spells it and both lines, with the tables as they were.
bool Importacao::recusaRepetido(const QString& tipo, const QString& chave, const QString& cd)
{
    QHash<QString, int>& lidos = m_codigosLidos[tipo];
    const auto anterior = lidos.constFind(chave);
    if (anterior == lidos.constEnd()) {
        lidos.insert(chave, m_linhasLidas);
        return false;
    }
    desfaz();
    escondeAndamento();
    restauraPonteiro();
    plat::MsgBox(QStringLiteral("Erro - Código \"%1\" repetido na linha %2 (já informado na linha %3)! "
                                "Nenhuma tabela foi importada.")
                     .arg(cd)
                     .arg(m_linhasLidas)
                     .arg(anterior.value()),
                 plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
    m_arquivo.fecha();
    return true;
}

// The stored codes of a merged table by key. One read of the table per run: a file line then
// costs a lookup here instead of a query, and a code stored in another case or with blanks
// around it (an older database, a take-over, an earlier import) is found as cheaply as any.
QHash<QString, QStringList>& Importacao::guardados(TabelaMesclada& t)
{
    if (!t.guardados) {
        t.guardados.emplace();
        ErroBD erro;
        Recordset rs;
        if (!TentaAbreRecordset(cn, Sql(QStringLiteral("SELECT %2 FROM %1").arg(t.tabela, t.coluna)), rs, erro)) {
            desfaz();
            BDTrataErro(erro, cn.get());
        }
        t.guardados->reserve(rs.recordCount());
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QString guardado = rs.texto(0);
            (*t.guardados)[chaveCodigo(t.tipo, guardado)].append(guardado);
        }
    }
    return *t.guardados;
}

// A code the table holds, under any of its spellings, takes the file's texts in every row that
// spells it (a database holding one product twice shows the new name whichever row a page
// finds) and keeps the table's spelling; a new code is added as the file gives it, trimmed (a
// product's as a record file writes it).
void Importacao::mescla(TabelaMesclada& t, const QString& cd, const QString& chave, const QVariantList& textos)
{
    QStringList& linhas = guardados(t)[chave];
    if (linhas.isEmpty()) {
        executa(t.insere, QVariantList{cd} + textos);
        linhas.append(cd);
        return;
    }
    for (const QString& guardado : std::as_const(linhas))
        executa(t.atualiza, textos + QVariantList{guardado});
}

void Importacao::GravaRegistroMoeda(const QString& linha)
{
    executa(m_insereMoeda, {codigo(linha, 3, 3), nome(linha, 6, 35)});
}

void Importacao::GravaRegistroNCM(const QString& linha, const QString& cd, const QString& chave)
{
    mescla(m_ncm, cd, chave, {nome(linha, 11, 80), nomeOpcional(linha, 91, 50)});
}

void Importacao::GravaRegistroProduto(const QString& linha, const QString& cd, const QString& chave)
{
    mescla(m_produto, cd, chave, {nome(linha, 18, 80)});
}

void Importacao::GravaRegistroUF(const QString& linha)
{
    executa(m_insereUF, {codigo(linha, 3, 2), nome(linha, 5, 25)});
}

void Importacao::GravaRegistroUnidadeMedida(const QString& linha)
{
    executa(m_insereUnidade, {codigo(linha, 3, 2), nome(linha, 5, 50)});
}

void Importacao::executa(const QString& caminho)
{
    // Joining a transaction left open by a window would commit or lose that window's work
    // together with the rows imported here.
    if (cn && cn->emTransacao()) {
        escondeAndamento();
        restauraPonteiro();
        plat::MsgBox(MENSAGEM_TRANSACAO_PENDENTE, plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        return;
    }

    if (!m_arquivo.abre(caminho)) {
        escondeAndamento();
        restauraPonteiro();
        plat::MsgBox(QStringLiteral("Não foi possível abrir o arquivo ") + QDir::toNativeSeparators(caminho)
                         + QStringLiteral("."),
                     plat::Icone::Critico, plat::Botoes::OK, TITULO_SISTEMA);
        return;
    }

    QString vArqLinha;
    switch (leLinha(vArqLinha)) {
    case Leitura::Erro:
        return;
    case Leitura::Fim:
        escondeAndamento();
        plat::MsgBox(QStringLiteral("Erro no Header - Arquivo sem registros!"));
        return;
    case Leitura::Linha:
        break;
    }

    const QString marca = vArqLinha.mid(9, 1);
    // A CR alone ends no line here: a file whose lines end in CR alone reads as one line,
    // and that line is no header, so it is refused instead of importing nothing.
    const bool cabecalhoBom = vArqLinha.left(9) == CABECALHO_ARQUIVO && !vArqLinha.contains(QLatin1Char('\r'))
                              && marca != QLatin1String("1")
                              && marca != QLatin1String("2") && marca != QLatin1String("3")
                              && vImportaTabela == QLatin1String("SIM");
    if (!cabecalhoBom) {
        escondeAndamento();
        restauraPonteiro();
        plat::MsgBox(QStringLiteral("Erro - Arquivo com formato errado!"), plat::Icone::Critico, plat::Botoes::OK,
                     TITULO_SISTEMA);
        return;
    }

    avanca(50);

    // One transaction for the whole file, committed only after its last line: a stop leaves
    // the tables as they were (and a commit per row would cost a disk flush per row).
    if (cn && cn->estaAberta() && !cn->BeginTrans())
        BDTrataErro(UltimoErro(*cn), cn.get());
    plat::InicioDoPasso(QStringLiteral("importação de tabela"));

    QString nomeTabela;
    for (;;) {
        Leitura r = leLinha(vArqLinha);
        // Trailing blank lines end the file; one with a record after it is refused below.
        if (r == Leitura::Linha && branca(vArqLinha)) {
            if (const Leitura resto = soBrancasAteOFim(); resto != Leitura::Linha)
                r = resto;
        }
        if (r == Leitura::Erro)
            return;
        if (r == Leitura::Fim)
            break;
        const QString tipo = vArqLinha.left(2);
        QString cd;
        QString chave;
        if (const int largura = larguraCodigo(tipo); largura > 0) {
            const QString lido = AparaBrancos(campo(vArqLinha, 3, largura));
            // A product code is stored as a record file would write it, so one holding a tab or
            // another control character (a file made by hand) is found by the code typed with a
            // blank there. A repeat is named as the line spells it.
            cd = tipo == QLatin1String("03") ? CodigoComoNoArquivo(lido) : lido;
            chave = chaveCodigo(tipo, cd);
            if (recusaRepetido(tipo, chave, lido))
                return;
        }
        if (tipo == QLatin1String("01")) {
            nomeTabela = QStringLiteral("moeda");
            if (!m_moedaExcluida) {
                ExcluiTabelaMoeda();
                m_moedaExcluida = true;
            }
            GravaRegistroMoeda(vArqLinha);
        } else if (tipo == QLatin1String("02")) {
            nomeTabela = QStringLiteral("NCM");
            GravaRegistroNCM(vArqLinha, cd, chave);
        } else if (tipo == QLatin1String("03")) {
            nomeTabela = QStringLiteral("produto");
            GravaRegistroProduto(vArqLinha, cd, chave);
        } else if (tipo == QLatin1String("04")) {
            nomeTabela = QStringLiteral("unidade da federação");
            if (!m_ufExcluida) {
                ExcluiTabelaUF();
                m_ufExcluida = true;
            }
            GravaRegistroUF(vArqLinha);
        } else if (tipo == QLatin1String("05")) {
            nomeTabela = QStringLiteral("unidade de medida comercial");
            if (!m_unidadeExcluida) {
                ExcluiTabelaUnidadeMedida();
                m_unidadeExcluida = true;
            }
            GravaRegistroUnidadeMedida(vArqLinha);
        } else {
            desfaz();
            plat::MsgBox(QStringLiteral("Registro inesperado!"), plat::Icone::Critico, plat::Botoes::OK,
                         TITULO_SISTEMA);
            escondeAndamento();
            restauraPonteiro();
            return;
        }
    }

    if (cn && cn->emTransacao() && !cn->CommitTrans()) {
        const ErroBD erro = UltimoErro(*cn);
        desfaz();
        BDTrataErro(erro, cn.get());
    }
    avanca(50);
    restauraPonteiro();
    plat::MsgBox(QStringLiteral("Tabela de ") + nomeTabela + QStringLiteral(" importada com sucesso."));
    m_arquivo.fecha();
    escondeAndamento();
}

} // namespace

void ImportaTabelas(const QString& pasta, const QString& nomeArquivo, const AndamentoImportacao& andamento)
{
    Importacao(andamento).executa(QDir(pasta).filePath(nomeArquivo));
}

} // namespace vut
