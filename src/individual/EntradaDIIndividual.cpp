/*
 * Carries out the DI entry steps that the individual window's two documents sub-pages share, on
 * whatever controls, tables and callbacks each page hands in. DocumentoDIDosCampos reads the
 * controls into a DocumentoDIIndividual, and MarcaCaixasDI writes a stored row's flags back into
 * them. ValidaDIIndividual packs the page's checks for ValidaDocumentoImportacaoInsumo. Each of
 * the three commands runs its checks, writes through the global connection cn and sets
 * vHouveAlteracao. Each then finishes with encerraEscrita, which reloads the grid, clears the
 * entry and zeroes the loaded DI key, in that order.
 */
#include "individual/EntradaDIIndividual.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "database/Recordset.h"
#include "declaration/TiposDocumento.h"
#include "declaration/ValidacaoDocumentoInsumo.h"
#include "fieldrules/CampoDecimal.h"
#include "individual/DocumentosDIIndividual.h"
#include "individual/DocumentosPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/CampoMascarado.h"
#include "platform/Nomeado.h"
#include "platform/Opcoes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

namespace vut {

namespace {

// A missing box counts as unmarked. An insumo's DI has no obsolescence box, so it stores that flag
// as false.
bool marcado(const plat::CaixaMarcacao* caixa) { return caixa && caixa->value() == plat::MARCADO; }

// After every write: the grid reloaded, the entry emptied, no DI loaded.
void encerraEscrita(const ComandosDIIndividual& c)
{
    // Runs after every successful write. Both callbacks must be set, because calling an empty
    // std::function throws bad_function_call.
    c.carregaGrade();
    c.limpaCampos();
    *c.idDI = 0;
}

} // namespace

void MontaCorpoEntradaDI(QVBoxLayout* l, QHBoxLayout* linhaNumero, plat::CampoTexto* adicao, plat::CampoTexto* itemAdicao,
                         QLabel* legendaQuantidade, plat::CampoTexto* quantidade,
                         std::initializer_list<plat::CaixaMarcacao*> caixas, plat::CaixaMarcacao* suspensao,
                         QHBoxLayout* valores)
{
    // The adição and its item are appended after the number-form widgets the caller already placed
    // on linhaNumero, with a 12-point gap before them and a stretch after.
    linhaNumero->addSpacing(12);
    linhaNumero->addWidget(plat::rotulo(QStringLiteral("Adição"), adicao));
    linhaNumero->addWidget(adicao);
    linhaNumero->addWidget(plat::rotulo(QStringLiteral("Item"), itemAdicao));
    linhaNumero->addWidget(itemAdicao);
    linhaNumero->addStretch();

    // The quantity row is created here; l takes it over when it is added below.
    auto* linhaQuantidade = new QHBoxLayout;
    linhaQuantidade->addWidget(legendaQuantidade);
    linhaQuantidade->addWidget(quantidade);
    linhaQuantidade->addSpacing(12);
    // Boxes go in the order the list gives them; an empty list leaves just the caption and the
    // quantity.
    for (plat::CaixaMarcacao* caixa : caixas)
        linhaQuantidade->addWidget(caixa);
    linhaQuantidade->addStretch();

    l->setSpacing(4);
    l->addLayout(linhaNumero);
    l->addLayout(linhaQuantidade);
    l->addWidget(suspensao);
    l->addLayout(valores);
}

DocumentoDIIndividual DocumentoDIDosCampos(const CamposDIIndividual& c)
{
    DocumentoDIIndividual di;
    di.eletronica = FormaPosterior1997(c.formas);
    // The electronic digits are read whichever form is chosen; eletronica records which form is in
    // force.
    di.numero = c.formas.numero->digitos();
    di.antiga = NumeroAnterior1997(c.formas);
    di.adicao = c.adicao->texto();
    di.itemAdicao = c.itemAdicao->texto();
    di.decretoLei = marcado(c.decretoLei);
    di.obsolescencia = marcado(c.obsolescencia);
    di.suspensao = marcado(c.formas.suspensao);
    di.quantidade = c.quantidade->texto();
    // Exactly three currency/value pairs are copied as typed text, with no conversion.
    for (size_t i = 0; i < 3; ++i) {
        di.moedas[i] = c.pares.moedas[i]->texto();
        di.valores[i] = c.pares.valores[i]->texto();
    }
    return di;
}

void MarcaCaixasDI(const CamposDIIndividual& c, const Recordset& di)
{
    // Each box is paired with the recordset column holding its S/N flag. A null box is skipped, so
    // its column is never read.
    const std::pair<plat::CaixaMarcacao*, const char*> caixas[] = {{c.decretoLei, "IND_DL_288_67"},
                                                                   {c.obsolescencia, "IND_OBSOLE_RESIDUO"},
                                                                   {c.formas.suspensao, "IND_SUSP_PIS_COFINS"}};
    for (const auto& [caixa, nome] : caixas) {
        if (!caixa)
            continue;
        const QString indicador = di.texto(QLatin1String(nome));
        // Only an exact S or N changes a box; any other value, empty included, leaves the box as
        // it was.
        if (indicador == QLatin1String("S"))
            caixa->setValue(plat::MARCADO);
        else if (indicador == QLatin1String("N"))
            caixa->setValue(plat::DESMARCADO);
    }
}

bool ValidaDIIndividual(const CamposDIIndividual& c, const ChecagemDIIndividual& checagem)
{
    DocumentoImportacaoInsumo di;
    di.formas = c.formas;
    di.numero = checagem.numero;
    di.partesAparadas = true;
    plat::CampoTexto* quantidade = c.quantidade;
    // These are copied into locals so the quantity check below captures the pointer and the rule
    // by value, apart from c and checagem.
    const ParametrosDecimal regra = checagem.quantidade;
    // For a field and its integer rule, builds a deferred check. CampoInteiro::RecusaZero runs
    // only when validation reaches that field.
    auto zeroInteiro = [](plat::CampoTexto* campo, const ParametrosInteiro& regraCampo) {
        return [campo, regraCampo] { return CampoInteiro::RecusaZero(campo, regraCampo); };
    };
    // The list order sets the order of the checks: adição, its item, then quantity. Each entry
    // holds the field, its empty message, an empty slot and its zero check.
    di.exigidos = {{c.adicao, msg::ADICAO_VAZIA_PEI, {}, zeroInteiro(c.adicao, checagem.adicao)},
                   {c.itemAdicao, msg::ITEM_ADICAO_VAZIO_PEI, {}, zeroInteiro(c.itemAdicao, checagem.itemAdicao)},
                   {c.quantidade, checagem.quantidadeVazia, {},
                    [quantidade, regra] { return CampoDecimal::RecusaZero(quantidade, regra); }}};
    di.areas = c.pares;
    di.selecionaMoeda = checagem.selecionaMoeda;
    return ValidaDocumentoImportacaoInsumo(di);
}

void IncluiDIIndividual(const ComandosDIIndividual& c)
{
    // The owner is checked before the fields, so a missing choice is reported ahead of any field
    // message.
    if (!c.donoEscolhido())
        return;
    if (!c.valida())
        return;
    const DocumentoDIIndividual di = DocumentoDIDosCampos(c.campos);
    // Duplicates are tested on the built document before any write. A duplicate is reported
    // through the number forms, and nothing is written or flagged.
    if (DIIndividualRepetida(cn, *c.tabelas, *c.dono, di)) {
        FalhaNumeroRepetido(c.campos.formas, msg::DI_JA_INCLUIDA_PEI, msg::DI_JA_INCLUIDA_PEI);
        return;
    }
    // The flag is raised only once every check has passed, just before the write.
    vHouveAlteracao = true;
    *c.idDI = GravaDIIndividual(cn, *c.tabelas, *c.dono, di);
    encerraEscrita(c);
}

void AlteraDIIndividual(const ComandosDIIndividual& c)
{
    // Alter and delete need a DI loaded from the grid; the window judges this from the current
    // key.
    if (!c.janela->documentoCarregadoPE(*c.idDI))
        return;
    if (!c.valida())
        return;
    vHouveAlteracao = true;
    RegravaDIIndividual(cn, *c.tabelas, *c.idDI, DocumentoDIDosCampos(c.campos));
    encerraEscrita(c);
    if (c.focoAposAlterar)
        c.focoAposAlterar->setFocus(Qt::OtherFocusReason);
}

void ExcluiDIIndividual(const ComandosDIIndividual& c)
{
    if (!c.janela->documentoCarregadoPE(*c.idDI))
        return;
    // If the user declines, nothing is written and the flag stays as it was.
    if (!ConfirmaExclusao())
        return;
    vHouveAlteracao = true;
    ExecutaSQL(cn, SqlExcluiDIIndividual(*c.tabelas, *c.idDI));
    encerraEscrita(c);
}

} // namespace vut
