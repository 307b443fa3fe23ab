#pragma once
// Reads the lines of the system's fixed-width files (record files, reference-table files),
// opened read-only and never changed. Lines end with CR LF; only a file holding no CR LF at
// all (converted whole on another system) has its lines end with a lone LF. A lone LF or CR
// anywhere else is a character of its line, so a field holding one keeps its width.
// Memory stays bounded whatever the file holds: a line is kept up to TAMANHO_MAXIMO_LINHA
// bytes and the rest of it is skipped up to its line end.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

namespace plat {

// The read the reader makes of its file, answering as QIODevice::read: the bytes read, 0 at the
// end, or -1 with the system's reason in `erro`. Tests replace it to make a read fail midway.
using LeituraArquivo = std::function<qint64(QFile& arquivo, char* dados, qint64 maximo, QString& erro)>;
LeituraArquivo LeituraArquivoDoSistema();
// Returns the read in use before; LeituraArquivoDoSistema() puts the real one back.
LeituraArquivo DefineLeituraArquivo(LeituraArquivo leitura);

class LeitorLinhas {
public:
    // Well above the longest record of any file (707): a kept line of this length fails the
    // length test of every record type.
    static constexpr qsizetype TAMANHO_MAXIMO_LINHA = 4096;

    enum class Resultado { Linha, Fim, Erro };

    // False when the file cannot be opened; descricaoErro() then tells why.
    bool abre(const QString& caminho);
    void fecha();
    bool estaAberto() const { return m_arquivo.isOpen(); }

    // The next line, decoded from Windows-1252 (one character per byte), without its line end.
    // Fim once no line is left (a final line end adds no empty line); Erro when the file
    // cannot be read, told apart from its end.
    Resultado leLinha(QString& linha);

    QString descricaoErro() const { return m_erro; }

private:
    bool preenche();         // next chunk into m_bloco; false at the end or on an error
    bool verificaCRLF();     // whether the whole file holds a CR LF; false on an error

    QFile m_arquivo;
    QString m_erro;
    QByteArray m_bloco;
    qsizetype m_pos = 0;
    bool m_falhou = false;
    bool m_modoVerificado = false;
    bool m_temCRLF = false;
};

} // namespace plat
