/*
 * Implements the insumo invoice's Decreto-Lei reaction: the unit value is enabled exactly while
 * the box is ticked, and emptied on every call.
 */
#include "declaration/NotaAquisicaoInsumo.h"

#include "core/FuncoesJanela.h"
#include "platform/CampoTexto.h"
#include "platform/Opcoes.h"

namespace vut {

void DecretoLeiNotaInsumoClick(const plat::CaixaMarcacao* decretoLei, plat::CampoTexto* valorUnitario)
{
    HabilitaControle(valorUnitario, decretoLei->value() == plat::MARCADO);
    valorUnitario->defineTexto(QString());
}

} // namespace vut
