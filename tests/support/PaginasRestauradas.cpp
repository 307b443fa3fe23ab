/*
 * Helps the round-trip tests through a main window over freshly imported sample tables and a
 * temporary folder. In that folder a declaration is written, read back, opened as the assistant
 * opens it and worked page by page. Steps that go wrong add a line to `falhas` instead of
 * stopping, and several steps clear the collected messages after checking them.
 */
#include "PaginasRestauradas.h"

#include "DeclaracaoDourada.h"
#include "IdaEVoltaJanela.h"
#include "ProgramaDourado.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "database/AcessoDados.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QDir>
#include <QTest>

using namespace vut;

namespace teste::idavolta {

void CasosPorJanelaEOperacao(const char* comBackup, const char* semBackup)
{
    QTest::addColumn<bool>("mensal");
    QTest::addColumn<bool>("backup");
    for (const bool mensal : {true, false}) {
        const char* janela = mensal ? "mensal" : "individual";
        // Adds four rows, each window with each operation. With the defaults the first row is
        // "mensal, Restaurar Backup" with true, true.
        QTest::addRow("%s, %s", janela, comBackup) << mensal << true;
        QTest::addRow("%s, %s", janela, semBackup) << mensal << false;
    }
}

void DouradaParaAsPaginas(bool mensal)
{
    if (mensal) {
        // Rows whose CD_TIPO_COEF_REDUCAO is '2' take the first number and all others take the
        // second. The individual declaration gets the same two numbers in its DCR and DCRE tables.
        teste::Executa(QStringLiteral("UPDATE ITEM_VUT_MEN_PI_COM_PPB SET NR_DCRE_DCR = CASE CD_TIPO_COEF_REDUCAO "
                                      "WHEN '2' THEN '123451995' ELSE '200112345' END"));
    } else {
        teste::Executa(QStringLiteral("UPDATE DCR SET NR_DCR = '123451995'"));
        teste::Executa(QStringLiteral("UPDATE DCRE SET NR_DCRE = '200112345'"));
        teste::Executa(QStringLiteral("UPDATE VUT SET NR_CNPJ_INTERNADOR = '11222333000181'"));
        teste::Executa(QStringLiteral("UPDATE NOTA_FISCAL_SAIDA SET NR_DESTINAT = '12345678909', CD_OP_FISCAL = '5101'"));
    }
}

ProgramaExemplos::ProgramaExemplos(const QStringList& unidadesAMais)
{
    principal.resize(1400, 1000);
    ImportaExemplos(unidadesAMais);
    for (int i = 0; i < dourada::QTD_NCMS_DOURADA; ++i)
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT OR IGNORE INTO NCM_ITEM (CD_NCM_PRODUTO, DESCR_NCM_PRODUTO) "
                                          "VALUES (?, 'Descrição da NCM')"),
                           {QString::fromLatin1(dourada::NCMS_DOURADA[i])}));
    // The import must leave exactly five messages. Any other count stops the run with their texts,
    // and the messages are then cleared so tests start with none.
    if (mensagens.quantidade() != 5)
        qFatal("sample tables not read: %s", qPrintable(mensagens.textos().join(u'|')));
    mensagens.limpa();
}

ProgramaExemplos::~ProgramaExemplos()
{
    vHouveAlteracao = false;
    frmAssistenteVUT::idVutMicro.clear();
}

QString ProgramaExemplos::grava(const QString& id, bool backup, const QString& subpasta)
{
    // A refused write is recorded as a failure rather than stopping the test. The messages are
    // cleared either way.
    const QString arquivo = GravaArquivo(principal, mensagens, id, backup, QDir(pasta.path()).filePath(subpasta));
    if (arquivo.isEmpty())
        falhas << QStringLiteral("not written: ") + mensagens.textos().join(u'|');
    mensagens.limpa();
    return arquivo;
}

QString ProgramaExemplos::gravaELe(const QString& id, bool backup)
{
    const QString arquivo = grava(id, backup, QStringLiteral("ida"));
    // A failed write was already recorded by grava, so nothing is read.
    if (arquivo.isEmpty())
        return {};
    const QString lido = LeArquivo(principal, mensagens, arquivo, backup);
    if (lido.isEmpty())
        falhas << QStringLiteral("not read back: ") + mensagens.textos().join(u'|');
    mensagens.limpa();
    return lido;
}

bool ProgramaExemplos::abre(const QString& id, bool mensal)
{
    janela = AbreComoAssistente(principal, mensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo, id,
                                mensal ? enmAbrirMensal : enmAbrirIndividual, true);
    return janela && mensagens.quantidade() == 0;
}

void ProgramaExemplos::fecha()
{
    // The No answer is set before the menu item is triggered and forgotten afterwards, so it
    // covers only what the close asks.
    mensagens.responde(plat::Resposta::Nao);
    principal.item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
    mensagens.esqueceRespostas();
    janela = nullptr;
}

void ProgramaExemplos::abrePagina(const QList<std::pair<const char*, int>>& abas, const char* opcao)
{
    // Tabs are clicked in list order, outer first. For the monthly PE page that is tabDeclaracao
    // to page 1, then tabProdutoEstrangeiro to page 0.
    for (const auto& [nome, pagina] : abas)
        ClicaAba(controle<plat::Abas>(nome), pagina);
    if (opcao)
        escolhe(controle<plat::BotaoOpcao>(opcao));
}

bool ProgramaExemplos::clicaLinha(plat::Grade* g, int r, const QString& onde)
{
    int coluna = 1;
    // Unlike ClicaLinhaVisivel, only zero width is skipped. The row is scrolled into view before
    // the click.
    while (coluna < g->cols() - 1 && g->colWidth(coluna) == 0)
        ++coluna;
    g->scrollTo(g->model()->index(r - 1, coluna));
    ClicaLinha(g, r, coluna);
    if (g->row() == r)
        return true;
    falhas << onde + QStringLiteral(": row %1 not chosen").arg(r);
    return false;
}

void ProgramaExemplos::escolheOuDigita(const char* campo, const QString& valor)
{
    if (auto* lista = qobject_cast<plat::Lista*>(Controle(janela, QString::fromLatin1(campo))))
        Escolhe(lista, valor);
    else
        Digita(controle<plat::CampoTexto>(campo), valor);
}

void ProgramaExemplos::pressiona(const char* botao, const QString& onde)
{
    // Cleared first so only the messages raised by the click count.
    mensagens.limpa();
    QTest::mouseClick(controle<plat::BotaoComando>(botao), Qt::LeftButton);
    if (mensagens.quantidade() > 0)
        falhas << onde + QStringLiteral(": ") + mensagens.textos().join(u'|');
    mensagens.limpa();
}

} // namespace teste::idavolta
