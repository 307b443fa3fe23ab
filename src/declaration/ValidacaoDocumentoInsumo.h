#pragma once
// The checks an insumo's document passes before it is stored. The fields test their own
// content as they are typed and left, and a blank field passes them; these checks add what
// they leave open: the required fields filled, the chosen number form complete, the currencies
// known and the values going with them and, on an acquisition invoice, the CFOP against the
// emission year. Check digits, the série, the issuer's CNPJ stay the fields' own business.
// Each ends at its first failure with one message, the focus on the field (and its pages
// forward where given) and false; none writes to the database.
#include "declaration/EntradaDI.h"
#include "platform/Foco.h"

#include <QList>
#include <QString>

#include <functional>

namespace plat {
class CampoMascarado;
class CampoTexto;
} // namespace plat

namespace vut {

// A field that must not be blank (empty once trimmed), nor hold a zero its own rule refuses.
struct CampoExigido {
    plat::CampoTexto* campo = nullptr;
    QString mensagem;
    QList<plat::Pagina> paginas;
    // The field's zero check as its leave step makes it (CampoDecimal::RecusaZero or
    // CampoInteiro::RecusaZero with the field's rule): true when it refused and reported. None:
    // a zero passes.
    std::function<bool()> recusaZero = {};
};

// A DI or DSI of an insumo. The electronic form counts as chosen while its frame is shown
// (hidden by the "Não" option, whether or not the window itself is on screen); its number
// must be whole, the older form needs all three parts.
struct DocumentoImportacaoInsumo {
    FormasNumeroDI formas;
    MensagensNumeroDI numero;
    // An older number's part of blanks counts as missing.
    bool partesAparadas = false;
    QList<CampoExigido> exigidos; // after the number, in this order
    ParesValorDI areas;           // checked last, each pair only while open
    // The window's entry selection of currency field i, run after an unknown code.
    std::function<void(size_t)> selecionaMoeda;
};
bool ValidaDocumentoImportacaoInsumo(const DocumentoImportacaoInsumo& d);

// A nota fiscal de aquisição of an insumo. The quantity and the unit value are asked for only
// while enabled; they, the série and the item are refused as zero where their fields' rules refuse
// it. The série and the CFOP may be left blank.
struct NotaAquisicaoInsumo {
    plat::CampoTexto* numero = nullptr;
    plat::CampoTexto* item = nullptr;
    plat::CampoMascarado* emissao = nullptr;
    plat::CampoTexto* quantidade = nullptr;
    plat::CampoTexto* valorUnitario = nullptr;
    plat::CampoTexto* cfop = nullptr;
    // The zero checks of the quantity, the unit value, the item and the série, as
    // CampoExigido::recusaZero.
    std::function<bool()> zeroQuantidade = {};
    std::function<bool()> zeroValorUnitario = {};
    std::function<bool()> zeroItem = {};
    std::function<bool()> zeroSerie = {};
};
bool ValidaNotaAquisicaoInsumo(const NotaAquisicaoInsumo& n);

} // namespace vut
