/*
 * Runs the item head's checks in order and stops at the first failure, reporting its step, focus
 * control and message through `falha`; on success the product's stored name is in the description.
 */
#include "declaration/CabecaItemNota.h"

#include "declaration/ConferenciaItem.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"

namespace vut {

bool ValidaCabecaItemNota(const CabecaItemNota& c, const FalhaCabeca& falha)
{
    auto vazio = [](const plat::CampoTexto* campo) { return campo->texto().trimmed().isEmpty(); };
    auto falhou = [&falha](int passo, QWidget* foco, const QString& mensagem) {
        falha(passo, foco, mensagem);
        return false;
    };
    if (vazio(c.item))
        return falhou(1, c.item, msg::ITEM_VAZIO_NOTA);
    // RecusaZero shows its own refusal, so no `falha` here.
    if (CampoInteiro::RecusaZero(c.item, c.regraItem))
        return false;
    if (c.ncm->digitos().trimmed().isEmpty())
        return falhou(2, c.botaoNCM, msg::NCM_VAZIO_NOTA);
    if (vazio(c.descricaoNCM))
        return falhou(3, c.botaoNCM, msg::NCM_INVALIDO_NOTA);
    if (vazio(c.codigo))
        return falhou(4, c.botaoCodigo, msg::PRODUTO_VAZIO_NOTA);
    // Looked up as the individual window (`false`): the code box and the declaration's rows may be
    // rewritten to the table's spelling, and stay so even if the unit check then fails.
    const QString nome = ConfereCodigoProduto(c.codigo, false, c.idMicro);
    if (nome.trimmed().isEmpty())
        return falhou(5, c.botaoCodigo, msg::PRODUTO_INVALIDO_NOTA);
    // What is stored is the name of the product whose code is stored.
    c.descricao->defineTexto(nome);
    if (c.unidade->listIndex() < 0)
        return falhou(6, c.unidade, msg::UNIDADE_VAZIA_NOTA);
    return true;
}

} // namespace vut
