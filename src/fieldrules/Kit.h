#pragma once
// Everything a declaration page builds its fields from. How a page uses it:
//
// Fields. plat::CampoTexto (text box) and plat::CampoMascarado (masked entry) raise GotFocus,
// KeyPress(int& codigo), Change and LostFocus; Change runs also for text set by code, inside
// the call. Read and write the value with texto()/defineTexto() (a masked field's digits with
// digitos()); the plain text()/setText() of a field with a display format give its shown form.
// defineComprimentoMaximo limits typing and pasting only: loaded texts stay whole.
//
//   auto* valor = new plat::CampoMascarado(pagina);
//   valor->setObjectName("mskValor");
//   vut::CampoDecimal::Aplica(valor, vut::ParametrosDecimal::Conjunto13_2()
//       .recusaZero("Este campo não pode ser igual a zero.", {{tabDeclaracao, 0}, {tabValores, 1}}));
// Fields a window fills from a stored declaration name its loading flag:
// .guardaCarga([this] { return vAbrindoMensal; }); rows of other checks set virgulaDoFim,
// comprimentoCheio and vazioExato. A rate with its justification box:
// vut::CampoAliquota::Aplica(aliquota, {txtJustificativa, [this] { return vAbrindoMensal; }});
// a page whose emptied rate also empties its box, whose rate checks its format on leaving, or
// whose full rate takes only Backspace, sets esvaziaJustificativa, verificaFormato or
// bloqueiaCheio in the Ligacao. The box in front of such a rate:
// vut::CaixaAliquota::Aplica({caixa, aliquota, justificativa}) (fieldrules/CaixaAliquota.h),
// with focaAliquota where ticking sends the user into the rate. The invoice's item number:
// vut::CampoNumeroItem with ParametrosInteiro::filtraDigitos where only digits may be typed.
// A part of a pre-1997 document number whose length is judged before its zero sets
// ParametrosAnterior1997::zeroAposComprimento; the ano's years are anoMinimo and anoMaximo.
// A product or insumo code box: vut::CampoCodigoProduto::Aplica(codigo, descricao) makes it as
// wide as a whole 15-character code; a code box without that rule calls DefineLargura(codigo).
//
// A rule of the page's own: connect the events and report a failed check with
// vut::FalhaCampo(campo, mensagem, {{abasExternas, p}, {abasInternas, q}}) (one message, pages
// brought forward, focus back; other fields' LostFocus stays quiet meanwhile), or, for a
// shared check's refusal, vut::RelataRecusa(campo, *RecusaCNPJ(d), paginas).
// Every field rule is one judgement without side effects: a rule's Julga(campo, p) answers the
// refusal (plat::Recusa) or none, its LostFocus says that judgement aloud and then does its other
// work, and Aplica registers it with the field (vut::DefineRegra; a page wiring its own handlers
// registers it itself, CampoDecimal::DefineRegra for a decimal). A stored value a fill wrote is
// judged quietly as the clerk passes it; every include and alter asks the rules of every field of
// its entry first: if (RecusaEntrada(entrada)) return; (one box, the pages, the focus).
// Whole-number fields: vut::FiltraDigitos in KeyPress, vut::DesfazAteInteiro in Change.
// Numbers: vut::EhNumeroInteiro / vut::EhNumeroDecimal; display forms: vut::FormataNumero.
//
// Grids. plat::Grade speaks the pages' numbers: row 0 the title row, rows() counts it,
// setRows(1) empties the grid, setColWidth(c, 0) hides a key column (widths in twips).
// setRow/setCol by code raise RowColChange inside the call; Click follows a mouse click.
//
//   grade->setCols(7); grade->setRows(1);
//   grade->setColWidth(1, 0); grade->setTextMatrix(0, 2, "Modalidade");
//   connect(grade, &plat::Grade::RowColChange, this, [this] { if (!vControleLimpar) ...; });
//   grade->addItem({"", id, nome, valor, cod}); grade->setRow(1);
// A row is its cells: a stored text keeps its tabs inside its own cell, so never join a row
// into one text. A load collects its rows and adds them in one step, grade->addItems(linhas),
// then makes row 1 current (one row change, as a load always made).
// Each shown column names its kind (platform/TipoColuna.h), which shares out the grid's width:
// grade->defineTipoColuna(c, plat::TipoColuna::Numero) for quantities, values and document
// numbers, Codigo for codes, séries and CFOP, Destino for "Local", Nome for names.
//
// Lists. plat::Lista: addItem + setItemData(newIndex(), codigo); filled, nothing is chosen;
// setListIndex(i) (also -1) raises Click; clear() raises nothing.
// Options and boxes: plat::BotaoOpcao::setValue(true) and plat::CaixaMarcacao::setValue(MARCADO)
// raise Click; plat::LimpaOpcoes leaves a group with no option chosen. A group's options share
// a frame of their own, nothing else's options in it: the frame makes them one group and one
// Tab stop, its chosen option (its first while none is), with the arrows moving between them.
// Tabs. plat::Abas::Click(paginaAnterior) on every change of page; setTab(i) by code. A click
// on a tab (or Ctrl+Tab, Ctrl+Shift+Tab, or setTab) first leaves the field with the focus: when
// its check fails the page stays, with one message; the window has nothing to add.
// Command buttons. plat::BotaoComando for every button that runs an action; connect clicked()
// to the handler. A press that a field's failed leave check refuses is no click; the same holds
// for a press on a grid (no row chosen, no Click), a check box, an option and a list.
// Keys. Shortcut keys (Alt keys, Ctrl+Tab...) never reach KeyPress; Ctrl+letter arrives as its
// control code, which the digit filter lets pass (a paste is then undone by Change); Shift+Insert
// arrives as Ctrl+V's. No field takes a character the record file cannot carry, by key, paste
// or input method: KeyPress never sees one, a paste's line breaks and tabs become blanks, and
// campo->teclaDecimalDoTeclado() tells the keypad's decimal key.
// Pastes. A decimal field takes a pasted number whole or not at all: CampoDecimal::Aplica and
// Formata (and CampoAliquota's) install the judge; a page wiring its own handlers to a decimal
// field calls vut::CampoDecimal::JulgaColagem(campo, p) with the parameters its KeyPress uses.
// A date field of an invoice takes a pasted date as the eight digits it shows or not at all:
// CampoDataNotaFiscal::Aplica and Formata install the judge. Its date is read in its places
// (CampoDataNotaFiscal::Digitos, a blank where no digit stands: digitos() closes the gaps), and
// an include or alter asks CampoDataNotaFiscal::Valida before the CFOP's checks.
//
// Control arrays. Each element carries the array's name as its object name and its element
// number in the property "Index": vut::DefineElemento(controle, "mskValor", 1)
// (reference/DestinosConsulta.h); the lookup dialogs find their caller's fields that way.
// An array of NCM, quantity, value and rate fields with one handler per event:
// vut::MatrizValores (declaration/MatrizValores.h) dispatches by element; CampoDecimal::Sai tells the page which
// leave check refused, and ParametrosDecimal::esvaziaZero takes a refused zero out.
// Lookup buttons call vut::ChamaAssistenteCCI / ChamaAssistNCM / ChamaAssistMoeda
// (reference/ChamadasConsulta.h) with their caller key.
#include "fieldrules/CampoAliquota.h"
#include "fieldrules/CampoCodigoProduto.h"
#include "fieldrules/CampoDecimal.h"
#include "fieldrules/CampoNCM.h"
#include "fieldrules/CampoTextoLivre.h"
#include "fieldrules/Convencoes.h"
#include "fieldrules/Numeros.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
