/*
 * Lays out, binds and runs the DSI entry that both individual documents sub-pages share.
 * ControlesDSIIndividual holds the addresses of the page's own member pointers.
 * MontaEntradaDSIIndividual creates the widgets into those members, and formas, pares, documento
 * and the commands later read the same members, so layout must run before binding or any command.
 * LigaEntradaDSIIndividual attaches the field rules, forwards each signal to the page's handlers
 * with the element index and returns a new EventosGrade for the grid. The commands check, write
 * through cn with the page's SqlComandosDSI statements, set vHouveAlteracao, then reload, clear
 * and zero the DSI key.
 */
#include "individual/EntradaDSIIndividual.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/EventosGrade.h"
#include "declaration/TiposDocumento.h"
#include "fieldrules/CampoInteiro.h"
#include "fieldrules/CampoNumeroDI.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Kit.h"
#include "individual/DocumentosDSIIndividual.h"
#include "individual/Itens100NacionalIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Foco.h"
#include "platform/Nomeado.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vut {

using plat::elemento;
using plat::larguraEmCaracteres;
using plat::nomeado;
using plat::rotulo;

FormasNumeroDI ControlesDSIIndividual::formas() const
{
    // The electronic number is numeros[0] and the older number is partes[0..2]; partes[3], the
    // número do bem, is not part of either form.
    return {*quadroAnterior, *quadroPosterior, numeros[0], partes[0], partes[1], partes[2], *suspensao};
}

ParesValorDI ControlesDSIIndividual::pares() const
{
    return {{*quadros[0], *quadros[1], *quadros[2]},
            {moedas[0], moedas[1], moedas[2]},
            {valores[0], valores[1], valores[2]}};
}

DocumentoDSIIndividual ControlesDSIIndividual::documento(bool eletronica) const
{
    DocumentoDSIIndividual dsi;
    dsi.eletronica = eletronica;
    // Both forms are stored, the electronic digits and the older number from the parts, whatever
    // eletronica says.
    dsi.numero = numeros[0]->digitos();
    dsi.antiga = NumeroAnterior1997(formas());
    dsi.bem = partes[3]->texto();
    dsi.quantidade = numeros[1]->texto();
    // The suspension box must already have been created by the layout when this runs.
    dsi.suspensao = (*suspensao)->value() == plat::MARCADO;
    for (size_t i = 0; i < 3; ++i) {
        dsi.moedas[i] = moedas[i]->texto();
        dsi.valores[i] = valores[i]->texto();
    }
    return dsi;
}

// ---------------------------------------------------------------------------------------------
// Layout and bindings

void MontaEntradaDSIIndividual(const ControlesDSIIndividual& c, const MontagemDSIIndividual& m)
{
    plat::CampoTexto** t = c.partes;
    plat::CampoMascarado** n = c.numeros;
    // The page's arrays must have room for four text parts and two masked numbers.
    for (int i = 0; i < 4; ++i)
        t[i] = elemento(new plat::CampoTexto, m.nomePartes, i);
    for (int i = 0; i < 2; ++i)
        n[i] = elemento(new plat::CampoMascarado, m.nomeNumeros, i);
    // Only the electronic number gets the DI mask; the quantity in n[1] is formatted later by
    // CampoDecimal::Formata during binding.
    n[0]->defineMascara(QLatin1String(CampoNumeroDI::MASCARA));
    larguraEmCaracteres(t[3], 3);
    larguraEmCaracteres(n[1], 17);

    // The older-number parts t[0..2] go into the number forms; t[3], the bem, follows them on the
    // same row.
    QHBoxLayout* linhaNumero = MontaFormasNumero(QStringLiteral("DSI"), *c.eletronica, *c.posterior, *c.anterior,
                                                 *c.quadroPosterior, *c.quadroAnterior, n[0], {t[0], t[1], t[2]},
                                                 m.nomes);
    linhaNumero->addSpacing(12);
    linhaNumero->addWidget(rotulo(QStringLiteral("Número do bem"), t[3]));
    linhaNumero->addWidget(t[3]);
    linhaNumero->addStretch();

    // The quantity caption is taken out of the frame's layout and re-added to the new quantity
    // row, with the quantity field as its buddy.
    m.quadro->removeWidget(m.rotuloQuantidade);
    m.rotuloQuantidade->setBuddy(n[1]);
    auto* linhaQuantidade = new QHBoxLayout;
    linhaQuantidade->addWidget(m.rotuloQuantidade);
    linhaQuantidade->addWidget(n[1]);
    linhaQuantidade->addStretch();

    *c.suspensao = nomeado(
        new plat::CaixaMarcacao(QStringLiteral("DSI com suspensão de PIS/PASEP e COFINS (Lei n° 10.865/2004)")),
        m.nomeSuspensao);
    QHBoxLayout* valores =
        MontaParesValor(QStringLiteral("DSI"), c.quadros, c.moedas, c.valores, m.botoes, m.primeiroBotao, m.nomes);
    // The hook runs once the value frames exist but before any row is added to m.quadro.
    if (m.depoisDosValores)
        m.depoisDosValores();

    QVBoxLayout* l = m.quadro;
    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(4);
    l->addLayout(linhaNumero);
    l->addLayout(linhaQuantidade);
    l->addWidget(*c.suspensao);
    l->addLayout(valores);

    // Tab order runs: options, electronic number, the three older parts, bem, quantity,
    // suspension, then for each currency its field, its assistant button and its value. m.botoes
    // must hold at least primeiroBotao + 3 buttons.
    QList<QWidget*> ordem{*c.posterior, *c.anterior, n[0], t[0], t[1], t[2], t[3], n[1], *c.suspensao};
    for (int i = 0; i < 3; ++i)
        ordem << c.moedas[i] << m.botoes[m.primeiroBotao + i] << c.valores[i];
    // Each call links one consecutive pair, so the chain follows the list from first to last.
    for (qsizetype i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

ParametrosInteiro BemDSIIndividual(const QList<plat::Pagina>& subPagina)
{
    // Built fresh from subPagina on each call, so the leave step and every check of the bem share
    // one rule and message.
    return {QStringLiteral("000"), msg::MAIOR_QUE_ZERO, subPagina};
}

EventosGrade* LigaEntradaDSIIndividual(frmVUTindividualNovo& janela, QObject* pagina, const ControlesDSIIndividual& c,
                                       const LigacaoDSIIndividual& l)
{
    // A DSI's older number may be of any year from 1950 up to 1999.
    janela.ligaPartesAnterior1997(c.partes, 99, &l.subPagina, l.desfazBranco);
    // The bem's rule is bound after the older parts; the currency and value fields are then bound
    // through the page's ligaValores.
    CampoInteiro::Aplica(c.partes[3], BemDSIIndividual(l.subPagina));
    l.ligaValores();

    CampoDecimal::Formata(c.numeros[1], l.quantidade);
    const ManipuladoresDSIIndividual& h = l.manipuladores;
    // Both masked fields forward every event with their index, 0 for the number and 1 for the
    // quantity, so one page handler serves both. The lambdas hold copies of the handlers.
    for (int i = 0; i < 2; ++i) {
        plat::CampoMascarado* m = c.numeros[i];
        QObject::connect(m, &plat::CampoTexto::GotFocus, pagina, [f = h.gotFocus, i] { f(i); });
        QObject::connect(m, &plat::CampoTexto::KeyPress, pagina, [f = h.keyPress, i](int& codigo) { f(i, codigo); });
        QObject::connect(m, &plat::CampoTexto::Change, pagina, [f = h.change, i] { f(i); });
        QObject::connect(m, &plat::CampoTexto::LostFocus, pagina, [f = h.lostFocus, i] { f(i); });
        // julga becomes the field's own rule through DefineRegra, with the same index.
        DefineRegra(m, [f = h.julga, i] { return f(i); });
    }

    // pagina is the connections' context, so Qt drops them when the page object is destroyed.
    QObject::connect(*c.posterior, &plat::BotaoOpcao::Click, pagina, h.posteriorClick);
    QObject::connect(*c.anterior, &plat::BotaoOpcao::Click, pagina, h.anteriorClick);
    QObject::connect(*c.suspensao, &plat::CaixaMarcacao::Click, pagina, h.suspensaoClick);

    // The documents' grid family, loading a row through the page's own row load.
    DiferencasGrade grade;
    // The grid family reads and writes the window's own focus flag through this pointer.
    grade.focoGrade = &janela.vControleFocoGrid;
    grade.carregaLinha = h.carregaLinha;
    return new EventosGrade(l.grade, grade);
}

// ---------------------------------------------------------------------------------------------
// The commands

namespace {

void encerraEscrita(const ComandosDSIIndividual& c)
{
    c.carregaGrade();
    c.limpa();
    *c.idDSI = 0;
}

} // namespace

void IncluiDSIIndividual(const ComandosDSIIndividual& c)
{
    if (!c.valida())
        return;
    const DocumentoDSIIndividual dsi = c.documento();
    // The page builds the duplicate query from the owner and the document, and it runs before any
    // write.
    vSQL = c.sql.repetida(c.dono, dsi);
    Recordset recItemDSI;
    const bool abriu = AbreRecordset(cn, vSQL, recItemDSI);
    // A query that did not open counts as no duplicate here; the !abriu test below then stops the
    // insert.
    const bool repetida = abriu && !recItemDSI.eof();
    recItemDSI.fecha();
    if (repetida) {
        // The message goes to the field of the chosen form: the electronic number, or the first
        // older part.
        FalhaCampo(dsi.eletronica ? static_cast<QWidget*>(c.controles.numeros[0]) : c.controles.partes[0],
                   msg::DSI_JA_INCLUIDA_INDIVIDUAL);
        return;
    }
    // A duplicate query that did not open cannot vouch for the DSI: nothing is written.
    if (!abriu)
        return;

    vHouveAlteracao = true;
    vSQL = c.sql.insere(c.dono, dsi);
    ExecutaSQL(cn, vSQL);
    *c.idDSI = cn ? cn->ultimoIdInserido() : 0;
    encerraEscrita(c);
}

void AlteraDSIIndividual(const ComandosDSIIndividual& c)
{
    if (!c.janela->documentoCarregadoPE(*c.idDSI))
        return;
    if (!c.valida())
        return;
    vHouveAlteracao = true;
    // documento is called again, so the fields are read as they stand at the moment of the write.
    vSQL = c.sql.altera(*c.idDSI, c.documento());
    ExecutaSQL(cn, vSQL);
    encerraEscrita(c);
    (*c.controles.posterior)->setFocus(Qt::OtherFocusReason);
}

void ExcluiDSIIndividual(const ComandosDSIIndividual& c)
{
    if (!c.janela->documentoCarregadoPE(*c.idDSI))
        return;
    if (!ConfirmaExclusao())
        return;
    vHouveAlteracao = true;
    vSQL = c.sql.exclui(*c.idDSI);
    ExecutaSQL(cn, vSQL);
    encerraEscrita(c);
}

} // namespace vut
