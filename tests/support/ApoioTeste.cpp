/*
 * Implements the shared test support. `BancoTeste` copies the delivered database into a temporary
 * folder and makes that folder the program's. `Mensagens`, `EncerramentoCapturado` and
 * `RelogioFixo` each install a platform hook (message responder, program end, clock) in the
 * constructor and put back the previous hook in the destructor, so they nest and restore correctly
 * only when destroyed in reverse order. The query helpers use either the shared connection
 * `vut::cn`, where failures end the test program, or a separate connection on the file. `Captura`
 * and `Dica` look at widgets.
 */
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QToolTip>
#include <sys/stat.h>

namespace teste {

BancoTeste::BancoTeste(bool abreConexao)
{
    // Core state is reset before the copy so nothing from an earlier test points at the new file.
    vut::ReiniciaEstado();
    // `QFile::copy` does not overwrite; the temporary folder is fresh, so a failure means the
    // delivered file could not be read.
    if (!QFile::copy(QStringLiteral(VUT_BANCO_ENTREGUE), caminhoBanco()))
        qFatal("cannot copy the delivered database %s", VUT_BANCO_ENTREGUE);
    // Makes the copy writable whatever permissions the delivered file carries.
    QFile::setPermissions(caminhoBanco(), QFile::ReadOwner | QFile::WriteOwner);
    vut::vCaminhoSistema = m_dir.path();
    if (abreConexao)
        vut::AbreConexao(caminhoBanco(), vut::cn);
}

BancoTeste::~BancoTeste()
{
    // After this body, `m_dir` is destroyed and, by `QTemporaryDir`'s default, removes the folder
    // with the database.
    vut::ReiniciaEstado();
    vut::vCaminhoSistema.clear();
}

QString BancoTeste::caminhoBanco() const
{
    return m_dir.filePath(vut::ARQUIVO_BANCO);
}

Mensagens::Mensagens()
{
    // Every request is recorded first. The first `pedeSaidaEm` fragment contained in the text is
    // then consumed (each one fires once), counted, and asks the event loop to quit; the box still
    // gets its answer. Scripted answers are used in order before the first-button default.
    m_anterior = plat::DefineRespondedor([this](const plat::PedidoMensagem& p) {
        m_lista.append(p);
        for (qsizetype i = 0; i < m_saidaEm.size(); ++i)
            if (p.texto.contains(m_saidaEm.at(i))) {
                m_saidaEm.removeAt(i);
                ++m_saidasPedidas;
                QCoreApplication::quit();
                break;
            }
        if (!m_respostas.isEmpty())
            return m_respostas.dequeue();
        return PrimeiroBotao(p.botoes);
    });
}

Mensagens::~Mensagens()
{
    plat::DefineRespondedor(std::move(m_anterior));
}

QStringList Mensagens::textos() const
{
    QStringList r;
    for (const auto& p : m_lista)
        r.append(p.texto);
    return r;
}

EncerramentoCapturado::EncerramentoCapturado()
{
    // Code calling the program's end now unwinds with this exception carrying the exit code.
    m_anterior = plat::DefineEncerrador([](int codigo) { throw plat::ProgramaEncerrado(codigo); });
}

EncerramentoCapturado::~EncerramentoCapturado()
{
    plat::DefineEncerrador(std::move(m_anterior));
}

RelogioFixo::RelogioFixo(const QDateTime& momento)
    : m_momento(std::make_shared<QDateTime>(momento))
{
    // The lambda holds its own copy of the shared pointer, so `define` and `avanca` move the time
    // it returns without capturing `this`.
    auto m = m_momento;
    m_anterior = plat::DefineRelogio([m] { return *m; });
}

RelogioFixo::~RelogioFixo()
{
    plat::DefineRelogio(std::move(m_anterior));
}

plat::Resposta PrimeiroBotao(plat::Botoes botoes)
{
    switch (botoes) {
    case plat::Botoes::OK:
    case plat::Botoes::OKCancela: return plat::Resposta::OK;
    case plat::Botoes::AbortaRepeteIgnora: return plat::Resposta::Aborta;
    case plat::Botoes::SimNaoCancela:
    case plat::Botoes::SimNao: return plat::Resposta::Sim;
    case plat::Botoes::RepeteCancela: return plat::Resposta::Repete;
    }
    // Reached only for a value outside the listed enumerators.
    return plat::Resposta::OK;
}

QByteArray ConteudoArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint64 InodeArquivo(const QString& arquivo)
{
    struct stat estado {};
    // 0 both when `stat` fails and when the file does not exist.
    return ::stat(QFile::encodeName(arquivo).constData(), &estado) == 0 ? quint64(estado.st_ino) : 0;
}

QString TextoIcone(plat::Icone icone)
{
    switch (icone) {
    case plat::Icone::Nenhum: return QStringLiteral("nenhum");
    case plat::Icone::Critico: return QStringLiteral("critico");
    case plat::Icone::Pergunta: return QStringLiteral("pergunta");
    case plat::Icone::Exclamacao: return QStringLiteral("exclamacao");
    case plat::Icone::Informacao: return QStringLiteral("informacao");
    }
    return {};
}

namespace {

// Example: a row (1, NULL, "x") becomes "1|<NULL>|x".
QStringList Linhas(QSqlQuery& q)
{
    QStringList r;
    while (q.next()) {
        QStringList cols;
        for (int i = 0; i < q.record().count(); ++i)
            cols << (q.value(i).isNull() ? QStringLiteral("<NULL>") : q.value(i).toString());
        r << cols.join(QLatin1Char('|'));
    }
    return r;
}

} // namespace

QStringList Consulta(const QString& sql)
{
    QSqlQuery q(vut::cn->db());
    if (!q.exec(sql))
        qFatal("query failed: %s", qPrintable(sql));
    return Linhas(q);
}

QStringList Consulta(const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(vut::cn->db());
    if (!q.prepare(sql))
        qFatal("prepare failed: %s", qPrintable(sql));
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("query failed: %s", qPrintable(sql));
    return Linhas(q);
}

QStringList GravadoNoArquivo(const QString& caminho, const QString& sql, const QVariantList& valores)
{
    vut::Conexao outra;
    if (!outra.abre(caminho))
        return {QStringLiteral("<sem banco>")};
    QSqlQuery q(outra.db());
    // The result of `prepare` is not checked here; only `exec` is.
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        return {QStringLiteral("<erro>")};
    QStringList r;
    while (q.next()) {
        QStringList linha;
        for (int i = 0; i < q.record().count(); ++i)
            linha << q.value(i).toString();
        r << linha.join(QLatin1Char('|'));
    }
    return r;
}

void Executa(const QString& sql)
{
    QSqlQuery q(vut::cn->db());
    if (!q.exec(sql))
        qFatal("statement failed: %s", qPrintable(sql));
}

qint64 Insere(const char* tabela, const Campos& campos)
{
    // Example: `{{"A", 1}, {"B", "x"}}` on table T prepares "INSERT INTO T (A,B) VALUES (?,?)" and
    // binds 1 and "x" in order.
    QStringList nomes, marcas;
    QSqlQuery q(vut::cn->db());
    for (const auto& c : campos) {
        nomes << QLatin1String(c.first);
        marcas << QStringLiteral("?");
    }
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(QLatin1String(tabela), nomes.join(u','), marcas.join(u','))))
        qFatal("prepare: %s", qPrintable(q.lastError().text()));
    for (const auto& c : campos)
        q.addBindValue(c.second);
    if (!q.exec())
        qFatal("insert into %s: %s", tabela, qPrintable(q.lastError().text()));
    // An invalid `lastInsertId` converts to 0.
    return q.lastInsertId().toLongLong();
}

void Captura(QWidget* w, const QString& sufixo)
{
    const QString pasta = qEnvironmentVariable("VUT_CAPTURA");
    if (pasta.isEmpty())
        return;
    QStringList partes = {QFileInfo(QString::fromLocal8Bit(QTest::currentAppName())).baseName(),
                          QString::fromLatin1(QTest::currentTestFunction())};
    if (QTest::currentDataTag())
        partes << QString::fromUtf8(QTest::currentDataTag());
    if (!sufixo.isEmpty())
        partes << sufixo;
    // Example: program "tst_abre", function "novo", data row "vazio", suffix "2" gives
    // "tst_abre-novo-vazio-2.png"; any character outside letters, digits, "_", "." and "-" becomes
    // "_".
    QString nome = partes.join(QLatin1Char('-'));
    nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    QDir().mkpath(pasta);
    w->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
}

namespace {

// A tooltip only fades on hideText(): the next look would still see it.
void FechaDica()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label"))
            delete w;
}

} // namespace

QString Dica(QWidget* w, QPoint ponto)
{
    // Clearing first keeps `isVisible` from reporting a tooltip left by an earlier look.
    FechaDica();
    QHelpEvent ajuda(QEvent::ToolTip, ponto, w->mapToGlobal(ponto));
    // `sendEvent` is synchronous, so the tooltip, if any, is up when the next line reads it.
    QApplication::sendEvent(w, &ajuda);
    const QString texto = QToolTip::isVisible() ? QToolTip::text() : QString();
    FechaDica();
    return texto;
}

} // namespace teste
