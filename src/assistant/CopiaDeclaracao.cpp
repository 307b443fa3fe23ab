/*
 * Runs the shared part of copying a stored declaration. A `CopiaDeclaracao` opens the copy's
 * connection in `cn`, begins its transaction, marks the window busy, disables its buttons,
 * installs a `DescartaEntrada` filter and draws the new identifier. Its destructor removes any
 * filter still installed, re-enables the buttons and clears the busy flag. Callers write rows
 * through `ComandosCopia`, which prepares each distinct statement text once on `cn`, call `avanca`
 * between phases and finish with `conclui`. The free helpers read row values, turning nulls into
 * empty text, and test "S" flags.
 */
#include "assistant/CopiaDeclaracao.h"

#include "core/Estado.h"
#include "core/Transacao.h"
#include "database/AcessoDados.h"
#include "database/Numerador.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace vut {

DescartaEntrada::DescartaEntrada()
{
    // Installed on the application object, the filter sees events bound for every object, so no
    // window of the program takes input while a copy runs.
    qApp->installEventFilter(this);
}

DescartaEntrada::~DescartaEntrada()
{
    qApp->removeEventFilter(this);
}

bool DescartaEntrada::eventFilter(QObject* alvo, QEvent* evento)
{
    // Returning true drops the listed input events. Every other event, painting and resizing among
    // them, goes through the base filter and is delivered, so the progress still redraws.
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return QObject::eventFilter(alvo, evento);
    }
}

CopiaDeclaracao::CopiaDeclaracao(const Quadro& quadro)
    : m_quadro(quadro)
{
    // The connection comes first: the transaction, the numerator and every statement of
    // `ComandosCopia` run on this same `cn`.
    AbreConexao(CaminhoBanco(), cn);
    IniciaTransacao();
    // The busy flag and both buttons are optional; a null pointer is skipped here and in the
    // destructor.
    if (m_quadro.emAndamento)
        *m_quadro.emAndamento = true;
    for (QWidget* botao : {m_quadro.botaoOk, m_quadro.botaoCancela})
        if (botao)
            botao->setEnabled(false);
    // Installed before any event point, so nothing typed during the copy reaches a window.
    m_filtro = new DescartaEntrada;
    m_quadro.rotulo->show();
    m_quadro.barra->show();
    // Each `avanca` adds 20, so five calls take the bar from 0 to 100.
    m_quadro.barra->setValue(0);
    // Drawn after the transaction began, on the copy's own connection.
    m_idNovo = NumeraPrimeiraGravacao(cn);
}

CopiaDeclaracao::~CopiaDeclaracao()
{
    // After `conclui` this pointer is null, and deleting null does nothing, so a finished copy and
    // one left by an exception both end without a filter.
    delete m_filtro;
    for (QWidget* botao : {m_quadro.botaoOk, m_quadro.botaoCancela})
        if (botao)
            botao->setEnabled(true);
    if (m_quadro.emAndamento)
        *m_quadro.emAndamento = false;
}

void CopiaDeclaracao::avanca(bool processaEventos)
{
    m_quadro.barra->setValue(m_quadro.barra->value() + 20);
    // Input is let in here only to be swallowed by the filter: excluded, it would wait in the
    // window system's queue and reach the success message once the filter is gone.
    if (processaEventos)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CopiaDeclaracao::conclui(const QString& sucesso)
{
    // The final text is set before the commit, so it is already in place when the following event
    // point paints.
    m_quadro.rotulo->setText(QStringLiteral("** Cópia concluída **"));
    // Committed before it is announced: a copy shown as made is on disk, and a refused commit
    // goes to the error routine instead of a success message.
    ConfirmaTransacao();
    // What was typed or clicked since the last event point goes now, while the filter still
    // swallows it, and not into the message that follows.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Cleared so that the destructor does not delete the filter a second time.
    delete m_filtro;
    m_filtro = nullptr;
    // Shown only after the filter is gone, so the message box accepts clicks and keys.
    plat::MsgBox(sucesso, plat::Icone::Informacao, plat::Botoes::OK, QStringLiteral("VUT - Vutaneira"));
}

QVariant ValorLido(const Recordset& rs, const QString& coluna)
{
    const QVariant v = rs.campo(coluna);
    // For example, a null `NR_DI` is written into the copy as '' rather than as NULL.
    return v.isNull() ? QVariant(QStringLiteral("")) : v;
}

// Values come out in the order of `colunas`, which `insere` relies on to match them with its
// column list.
QVariantList ValoresLidos(const Recordset& rs, const QStringList& colunas)
{
    QVariantList v;
    for (const QString& c : colunas)
        v << ValorLido(rs, c);
    return v;
}

bool Marcado(const Recordset& rs, const QString& coluna)
{
    // " S " counts as marked; "s" and "N" do not.
    return rs.texto(coluna).trimmed() == QLatin1String("S");
}

// The cache is keyed by the full statement text. A loop that runs the same text for every row
// prepares it once, and a different table or condition gives a new entry.
ComandoPreparado& ComandosCopia::operator()(const QString& texto)
{
    auto it = m_comandos.find(texto);
    if (it == m_comandos.end())
        it = m_comandos.emplace(texto, std::make_unique<ComandoPreparado>(cn, texto)).first;
    return *it->second;
}

void ComandosCopia::copiaConjunto(const QString& tabela, const QString& chavePai, const QStringList& colunas,
                                  const QVariant& paiNovo, const QVariant& paiOrigem, const QString& condicao,
                                  const QVariantList& valoresCondicao)
{
    const QString lista = colunas.join(QStringLiteral(", "));
    // For example, DCRE under ID_ITEM with {NR_DCRE, QT_PRODUTO} gives "INSERT INTO DCRE (ID_ITEM,
    // NR_DCRE, QT_PRODUTO) SELECT ?, NR_DCRE, QT_PRODUTO FROM DCRE WHERE ID_ITEM = ? ORDER BY
    // rowid". `condicao` must begin with " AND", and its values bind after the parent key.
    const QString texto = QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?, %3 FROM %1 WHERE %2 = ?%4 ORDER BY rowid")
                              .arg(tabela, chavePai, lista, condicao);
    (*this)(texto).Executa(QVariantList{paiNovo, paiOrigem} + valoresCondicao);
}

Recordset ComandosCopia::le(const QString& texto, const QVariantList& valores)
{
    Recordset rs;
    (*this)(texto).AbreRecordset(valores, rs);
    return rs;
}

bool ComandosCopia::existe(const QString& texto, const QVariantList& valores)
{
    return !le(texto, valores).eof();
}

qint64 ComandosCopia::insere(const QString& tabela, const QStringList& colunas, const QVariantList& valores)
{
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    const QString texto = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    (*this)(texto).Executa(valores);
    // This is the key of the row just inserted, read from the shared connection.
    return cn->ultimoIdInserido();
}

qint64 ComandosCopia::copiaDIs(const TabelasDI& t, const QVariant& paiNovo, const QVariant& paiOrigem)
{
    qint64 ultimo = 0;
    // When the source has no DI rows, the loop never runs and 0 is returned.
    Recordset di = le(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY ID_ITEM_DI").arg(t.di, t.chavePai),
                      {paiOrigem});
    for (; !di.eof(); di.moveNext()) {
        ultimo = insere(t.di, QStringList{t.chavePai} + t.colunas, QVariantList{paiNovo} + ValoresLidos(di, t.colunas));
        const auto marcado = [&di](const QString& c) { return Marcado(di, c); };
        // One "S" among the indicators is enough. A DI with IND_DL_288_67 "N" and
        // IND_SUSP_PIS_COFINS "S" still takes its import rows, which are stored under its new key
        // `ultimo`.
        if (std::any_of(t.indicadores.cbegin(), t.indicadores.cend(), marcado))
            copiaConjunto(t.importacao, QStringLiteral("ID_ITEM_DI"), t.colunasImportacao, ultimo,
                          di.campo(QStringLiteral("ID_ITEM_DI")));
    }
    return ultimo;
}

void ComandosCopia::copiaCabecalho(const QStringList& colunas, const QString& novo, const QString& origem,
                                   const QString& numero, bool retificadora)
{
    // Each carried column is read from the source `VUT` row.
    QStringList qualificadas;
    for (const QString& c : colunas)
        qualificadas << QStringLiteral("VUT.") + c;
    (*this)(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, NR_VUT, %1, NR_PROC_ADM_FISCAL, IND_RESTITUICAO, "
                           "IND_RETIFICACAO) SELECT ?, ?, %2, '', 'N', ? FROM VUT WHERE VUT.ID_VUT_MICRO = ?")
                .arg(colunas.join(QStringLiteral(", ")), qualificadas.join(QStringLiteral(", "))))
        .Executa({novo, numero.isEmpty() ? QStringLiteral("") : numero,
                  retificadora ? QStringLiteral("S") : QStringLiteral("N"), origem});
}

void ComandosCopia::copiaValoresDiferenca(const QString& novo, const QString& origem, bool retificadora)
{
    // A non-rectifying copy gets only the court-order differences.
    if (retificadora)
        copiaConjunto(QStringLiteral("VALORES_DIVER_RETIF"), QStringLiteral("ID_VUT_MICRO"),
                      {"CD_MOD_RETIF", "NM_MOD_INT_RETIF", "CD_TIPO_DIVER_RETIF", "NM_TIPO_DIVER_RETIF",
                       "VL_TOTAL_DIVER_RETIF"},
                      novo, origem);
    copiaConjunto(QStringLiteral("VALORES_DIVER_MANDADO"), QStringLiteral("ID_VUT_MICRO"),
                  {"CD_MOD_MANDADO", "NM_MOD_INT_MANDADO", "CD_TIPO_DIVER_MANDADO", "NM_TIPO_DIVER_MANDADO",
                   "VL_TOTAL_DIVER_MANDADO"},
                  novo, origem);
}

} // namespace vut
