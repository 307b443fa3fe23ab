#include "platform/LeitorLinhas.h"

#include "platform/Texto1252.h"

namespace plat {
namespace {
constexpr qint64 TAMANHO_BLOCO = 64 * 1024;

LeituraArquivo& leitura()
{
    static LeituraArquivo l = LeituraArquivoDoSistema();
    return l;
}
} // namespace

LeituraArquivo LeituraArquivoDoSistema()
{
    return [](QFile& arquivo, char* dados, qint64 maximo, QString& erro) {
        const qint64 lidos = arquivo.read(dados, maximo);
        if (lidos < 0)
            erro = arquivo.errorString();
        return lidos;
    };
}

LeituraArquivo DefineLeituraArquivo(LeituraArquivo nova)
{
    LeituraArquivo anterior = std::move(leitura());
    leitura() = std::move(nova);
    return anterior;
}

bool LeitorLinhas::abre(const QString& caminho)
{
    fecha();
    m_arquivo.setFileName(caminho);
    if (!m_arquivo.open(QIODevice::ReadOnly)) {
        m_erro = m_arquivo.errorString();
        return false;
    }
    return true;
}

void LeitorLinhas::fecha()
{
    m_arquivo.close();
    m_bloco.clear();
    m_pos = 0;
    m_falhou = false;
    m_modoVerificado = false;
    m_temCRLF = false;
}

bool LeitorLinhas::preenche()
{
    if (m_falhou)
        return false;
    m_bloco.resize(TAMANHO_BLOCO);
    QString erro;
    const qint64 lidos = leitura()(m_arquivo, m_bloco.data(), TAMANHO_BLOCO, erro);
    if (lidos < 0) {
        m_falhou = true;
        m_erro = erro;
        m_bloco.clear();
        m_pos = 0;
        return false;
    }
    m_bloco.resize(lidos);
    m_pos = 0;
    return lidos > 0;
}

// One pass over the file before its first line: which bytes end a line depends on the whole file.
bool LeitorLinhas::verificaCRLF()
{
    bool crAnterior = false;
    while (preenche()) {
        const char* dados = m_bloco.constData();
        for (qsizetype i = 0; i < m_bloco.size(); ++i) {
            if (dados[i] == '\n' && crAnterior) {
                m_temCRLF = true;
                break;
            }
            crAnterior = dados[i] == '\r';
        }
        if (m_temCRLF)
            break;
    }
    if (m_falhou)
        return false;
    m_bloco.clear();
    m_pos = 0;
    if (!m_arquivo.seek(0)) {
        m_falhou = true;
        m_erro = m_arquivo.errorString();
        return false;
    }
    m_modoVerificado = true;
    return true;
}

LeitorLinhas::Resultado LeitorLinhas::leLinha(QString& linha)
{
    if (!m_arquivo.isOpen() || m_falhou)
        return m_falhou ? Resultado::Erro : Resultado::Fim;
    if (!m_modoVerificado && !verificaCRLF())
        return Resultado::Erro;

    QByteArray guardado;
    qsizetype lidos = 0;        // bytes of the line read so far, kept or not
    bool ultimoEraCR = false;   // the line's last byte read was a CR
    bool ultimoGuardado = false; // ... and it is the last byte kept
    for (;;) {
        if (m_pos >= m_bloco.size() && !preenche()) {
            if (m_falhou)
                return Resultado::Erro;
            if (lidos == 0)
                return Resultado::Fim;
            // A last line without its line end; a CR ending the file is a character of it.
            linha = DecodificaWindows1252(guardado);
            return Resultado::Linha;
        }
        const char* dados = m_bloco.constData() + m_pos;
        const qsizetype resto = m_bloco.size() - m_pos;
        const void* achado = memchr(dados, '\n', size_t(resto));
        const qsizetype trecho = achado ? static_cast<const char*>(achado) - dados : resto;
        if (trecho > 0) {
            const qsizetype cabe = qMin(trecho, TAMANHO_MAXIMO_LINHA - guardado.size());
            if (cabe > 0)
                guardado.append(dados, cabe);
            ultimoEraCR = dados[trecho - 1] == '\r';
            ultimoGuardado = cabe == trecho;
            lidos += trecho;
        }
        m_pos += trecho;
        if (!achado)
            continue;
        ++m_pos; // past the LF
        if (!m_temCRLF || ultimoEraCR) {
            if (m_temCRLF && ultimoGuardado)
                guardado.chop(1);
            linha = DecodificaWindows1252(guardado);
            return Resultado::Linha;
        }
        // A lone LF inside a CR LF file belongs to the line.
        if (guardado.size() < TAMANHO_MAXIMO_LINHA)
            guardado.append('\n');
        ultimoEraCR = false;
        ultimoGuardado = false;
        ++lidos;
    }
}

} // namespace plat
