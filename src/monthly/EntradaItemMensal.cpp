#include "monthly/EntradaItemMensal.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "declaration/ConferenciaItem.h"
#include "declaration/EventosGrade.h"
#include "declaration/GradeColunas.h"
#include "monthly/ItensPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"

#include <iterator>

namespace vut {

void HabilitaEdicaoEntrada(std::initializer_list<plat::BotaoComando*> botoes, bool habilita)
{
    for (plat::BotaoComando* b : botoes)
        b->setEnabled(habilita);
}

EventosGrade* EventosGradeMensal(frmVUTmensalNovo& janela, plat::Grade* grade, std::function<void()> carga)
{
    DiferencasGrade diferencas;
    diferencas.focoGrade = &janela.vControleFocoGrid;
    diferencas.carregaLinha = std::move(carga);
    return new EventosGrade(grade, diferencas);
}

void CarregaGradeItem(plat::Grade* grade, EventosGrade* eventos, const Sql& sql, QString (*linha)(const Recordset&))
{
    eventos->esvazia();
    vSQL = sql;
    recConsulta = Recordset();
    if (AbreRecordset(cn, vSQL, recConsulta) && !recConsulta.eof()) {
        for (; !recConsulta.eof(); recConsulta.moveNext())
            grade->addItem(linha(recConsulta));
        // Making row 1 current loads it (the row change handling).
        grade->setRow(1);
    }
}

void ConfiguraGradeProdutoDestino(plat::Grade* g, int colunas)
{
    // The columns LinhaGridPE fills.
    enum { CODIGO = 2, NOME = 3, LOCAL = 4, QUANTIDADE = 5, NCM = 6 };
    g->clear();
    g->setRows(1);
    g->setCols(colunas);
    const int larguras[] = {300, 0, 1800, 2610, 1800, 1604, 1275};
    for (int c = 0; c < colunas; ++c)
        g->setColWidth(c, c < int(std::size(larguras)) ? larguras[c] : 0);
    g->setRow(0);
    g->setTextMatrix(0, CODIGO, QStringLiteral("Código do produto"));
    g->setTextMatrix(0, NOME, QStringLiteral("Descrição do produto"));
    g->setTextMatrix(0, LOCAL, QStringLiteral("Local"));
    g->setTextMatrix(0, QUANTIDADE, QStringLiteral("Quantidade"));
    g->setTextMatrix(0, NCM, QStringLiteral("NCM"));
    g->setColAlignment(CODIGO, plat::ALINHA_ESQUERDA);
    g->setColAlignment(QUANTIDADE, plat::ALINHA_DIREITA);
    g->setColAlignment(NCM, plat::ALINHA_DIREITA);
    g->defineTextoMaisLargo(QUANTIDADE, QString::fromLatin1(amostra::QUANTIDADE));
}

bool ConfereProdutoNCM(const CamposProdutoNCM& c, const std::function<bool(QWidget*, const QString&)>& falha)
{
    if (c.ncm->digitos().trimmed().isEmpty())
        return falha(c.consultaNCM, msg::NCM_VAZIO_PE);
    if (c.descricaoNCM->texto().trimmed().isEmpty())
        return falha(c.consultaNCM, msg::NCM_INVALIDO_PE);
    if (c.codigo->texto().trimmed().isEmpty())
        return falha(c.consultaProduto, c.codigoVazio);
    const QString nome = NomeProdutoExato(c.codigo->texto());
    if (c.nomeEmBrancoRecusado ? nome.trimmed().isEmpty() : nome.isEmpty())
        return falha(c.consultaProduto, c.codigoInvalido);
    c.nome->defineTexto(nome);
    if (c.unidade->listIndex() < 0)
        return falha(c.unidade, msg::UNIDADE_VAZIA_PE);
    return true;
}

} // namespace vut
