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
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include <iterator>

namespace vut {

QGroupBox* MontaJustificativaLegal(std::initializer_list<LinhaJustificativa> linhas)
{
    auto* quadro = plat::nomeado(new QGroupBox(QStringLiteral("Justificativa Legal")), "fraJustificativaLegal");
    auto* justificativa = new QGridLayout(quadro);
    justificativa->setVerticalSpacing(2);
    int r = 0;
    for (const auto& l : linhas) {
        justificativa->addWidget(l.caixa, r, 0);
        justificativa->addWidget(plat::rotulo(QString::fromUtf8(l.rotuloAliquota), l.aliquota), r, 1);
        justificativa->addWidget(l.aliquota, r, 2);
        justificativa->addWidget(plat::rotulo(QStringLiteral("Fundamentação legal"), l.texto), r, 3);
        justificativa->addWidget(l.texto, r, 4);
        ++r;
    }
    justificativa->setColumnStretch(4, 1);
    return quadro;
}

QHBoxLayout* MontaBotoesEntrada(std::initializer_list<QWidget*> botoes)
{
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    for (QWidget* b : botoes)
        linha->addWidget(b);
    return linha;
}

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

QString LinhaGrade::operator()(int coluna) const { return grade->textMatrix(linha, coluna); }

bool AbreLinhaGrade(plat::Grade* grade, const EventosGrade* eventos, LinhaGrade& linha)
{
    const int r = grade->row();
    if (!eventos->podeCarregar() || r < 1)
        return false;
    linha = {grade, r};
    return true;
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
