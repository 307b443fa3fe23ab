/*
 * Tells each lookup dialog where its answer goes. A caller key, compared case-sensitively, selects
 * a declaration window by its object name and the ordered list of fields that receive the answer's
 * values. A field can be one element of a control array. EscreveNoChamador does the whole
 * write-back: it finds the entry, locates the window through the core or by name, and writes value
 * i into field i. The tables are built on first use and then stay fixed.
 */
#include "reference/DestinosConsulta.h"

#include "core/FormularioAtual.h"
#include "core/JanelaTrabalho.h"
#include "platform/CampoTexto.h"
#include "platform/Nomeado.h"

#include <QApplication>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace vut {
namespace {


// These object names also choose the core's form code in LocalizaJanela, so they must match the
// windows' names exactly.
const QString MENSAL = QStringLiteral("frmVUTmensalNovo");
const QString INDIVIDUAL = QStringLiteral("frmVUTindividualNovo");

// Code field, then description field, both plain controls, so value 0 is the code and value 1 the
// description.
DestinoConsulta dois(const char* chave, const QString& janela, const char* codigo, const char* nome)
{
    return {QString::fromUtf8(chave), janela, {{QString::fromUtf8(codigo)}, {QString::fromUtf8(nome)}}};
}

// Both fields are control-array elements. For example, "insumo" writes the code into element 5 of
// mskPIsemPPBNFS and the description into element 5 of txtPIsemPPBNFS.
DestinoConsulta doisElementos(const char* chave, const QString& janela, const char* codigo, int iCodigo,
                              const char* nome, int iNome)
{
    return {QString::fromUtf8(chave), janela,
            {{QString::fromUtf8(codigo), iCodigo}, {QString::fromUtf8(nome), iNome}}};
}

// A single field, so only the first value of the answer is written.
DestinoConsulta umElemento(const QString& chave, const QString& janela, const QString& campo, int indice)
{
    return {chave, janela, {{campo, indice}}};
}

} // namespace

// The same field names appear in both windows; the window name is what tells them apart, and the
// key picks the window.
const QList<DestinoConsulta>& DestinosProduto()
{
    static const QList<DestinoConsulta> tabela = {
        dois("produto", INDIVIDUAL, "txtCodProdPIsemPPB", "txtDescrProdPIsemPPB"),
        dois("insumo", INDIVIDUAL, "txtCodInsPIsemPPB", "txtDescrInsPIsemPPB"),
        dois("produtoPE", INDIVIDUAL, "txtCodProdPE", "txtDescrProdPE"),
        dois("produtoPIcomPPBDCRE", INDIVIDUAL, "txtCodProdDCREPIcomPPB", "txtDescrProdDCREPIcomPPB"),
        dois("produtoPIcomPPBDCR", INDIVIDUAL, "txtCodProdDCRPIcomPPB", "txtDescrProdDCRPIcomPPB"),
        dois("produto100Nacional", INDIVIDUAL, "txtCodProd100N", "txtDescrProd100N"),
        dois("produto100NacionalMensal", MENSAL, "txtCodProd100N", "txtDescrProd100N"),
        dois("produtoDCREPIcomPPBMensal", MENSAL, "txtCodProdDCREPIcomPPB", "txtDescrProdDCREPIcomPPB"),
        dois("produtoDCRPIcomPPBMensal", MENSAL, "txtCodProdDCRPIcomPPB", "txtDescrProdDCRPIcomPPB"),
        dois("produtoPEMensal", MENSAL, "txtCodProdPE", "txtDescrProdPE"),
        dois("produtoPIsemPPBMensal", MENSAL, "txtCodProdPIsemPPB", "txtDescrProdPIsemPPB"),
        dois("InsumoPIsemPPBMensal", MENSAL, "txtCodInsPIsemPPB", "txtDescrInsPIsemPPB"),
    };
    return tabela;
}

// In the individual window the NCM fields are elements of shared arrays, so the element number
// picks the page. The monthly window has separate controls.
const QList<DestinoConsulta>& DestinosNCM()
{
    static const QList<DestinoConsulta> tabela = {
        doisElementos("produtoPE", INDIVIDUAL, "mskProdutoEstrangeiroNFS", 0, "txtProdutoEstrangeiroNFS", 6),
        doisElementos("produto", INDIVIDUAL, "mskPIsemPPBNFS", 0, "txtPIsemPPBNFS", 4),
        doisElementos("insumo", INDIVIDUAL, "mskPIsemPPBNFS", 5, "txtPIsemPPBNFS", 5),
        doisElementos("produto100Nacional", INDIVIDUAL, "msk100NacionalIndividual", 0, "txt100NacionalIndividual", 4),
        dois("produto100NacionalMensal", MENSAL, "mskNumNCM100", "txtDescrNCM100"),
        dois("produtoPEMensal", MENSAL, "mskNumNCMPE", "txtDescrNCMPE"),
        dois("produtoPIsemPPBMensal", MENSAL, "mskNumNCM_TabPIsemPPB", "txtDescrNCM_tabPIsemPPB"),
        dois("InsumoPIsemPPBMensal", MENSAL, "mskNumNCMInsumo", "txtDescrNCMInsumo_tabPIsemPPB"),
    };
    return tabela;
}

const QList<DestinoConsulta>& DestinosMoeda()
{
    // Four groups, two documents and three kinds give 24 entries. For example,
    // "InsumoPISemPPBMensalDSIFI" maps to element 1 of txtMoedaDSI_PIsemPPB in the monthly window.
    static const QList<DestinoConsulta> tabela = [] {
        // Prefix (window and page), then the document, then the value kind; within each
        // document the value kind comes first, then insurance, then freight. Element 0 is the
        // currency of the value, 1 of the freight, 2 of the insurance.
        struct Grupo {
            const char* prefixo;
            // This refers to the namespace-level names, which outlive the table.
            const QString& janela;
            const char* valor; // suffix of the value kind
            const char* campoDI;
            const char* campoDSI;
        };
        const Grupo grupos[] = {
            {"produtoPE", INDIVIDUAL, "Prod", "txtMoedaDI_PE", "txtMoedaDSI_PE"},
            {"InsumoPISemPPB", INDIVIDUAL, "Ins", "txtMoedaDI_PIsemPPB", "txtMoedaDSI_PIsemPPB"},
            {"produtoPEMensal", MENSAL, "Prod", "txtMoedaDI_PE", "txtMoedaDSI_PE"},
            {"InsumoPISemPPBMensal", MENSAL, "Ins", "txtMoedaDI_PIsemPPB", "txtMoedaDSI_PIsemPPB"},
        };
        QList<DestinoConsulta> t;
        for (const Grupo& g : grupos) {
            const QString prefixo = QString::fromUtf8(g.prefixo);
            for (const auto& [documento, campo] : {std::pair{"DI", g.campoDI}, std::pair{"DSI", g.campoDSI}}) {
                const QString base = prefixo + QLatin1String(documento);
                const QString nome = QString::fromUtf8(campo);
                t.append(umElemento(base + QLatin1String(g.valor), g.janela, nome, 0));
                t.append(umElemento(base + QLatin1String("SI"), g.janela, nome, 2));
                t.append(umElemento(base + QLatin1String("FI"), g.janela, nome, 1));
            }
        }
        return t;
    }();
    return tabela;
}

// Linear search; the first exact match wins, and an unknown key gives null.
const DestinoConsulta* DestinoDaChave(const QList<DestinoConsulta>& tabela, const QString& chave)
{
    for (const DestinoConsulta& d : tabela) {
        if (d.chave.compare(chave, Qt::CaseSensitive) == 0)
            return &d;
    }
    return nullptr;
}

QWidget* LocalizaJanela(const QString& nome)
{
    // The declaration windows are working windows the core keeps: ask it first.
    const int codigo = nome == MENSAL ? frmCodVUTmensalNovo : nome == INDIVIDUAL ? frmCodVUTindividualNovo : 0;
    // The core's list is checked first because it holds the window actually in use.
    if (JanelaTrabalho* j = Formulario(codigo))
        return j;
    // Otherwise by name; a window being closed may linger until the event loop deletes it.
    QWidget* oculta = nullptr;
    const QList<QWidget*> todas = QApplication::allWidgets();
    for (QWidget* w : todas) {
        if (w->objectName() != nome)
            continue;
        // A visible window wins over a hidden one. Failing that, the first hidden one found is
        // returned, and null if no widget has the name.
        if (w->isVisible())
            return w;
        if (!oculta)
            oculta = w;
    }
    return oculta;
}

QWidget* LocalizaCampo(QWidget* janela, const QString& nome, int indice)
{
    if (!janela)
        return nullptr;
    // findChildren searches at any depth, so a field inside a page or frame is found too.
    const QList<QWidget*> candidatos = janela->findChildren<QWidget*>(nome);
    for (QWidget* w : candidatos) {
        const QVariant v = w->property(plat::PROPRIEDADE_INDICE);
        // A negative index matches only a widget without the element property. Otherwise the
        // property must equal the index, which keeps array elements apart.
        if (indice < 0 ? !v.isValid() : (v.isValid() && v.toInt() == indice))
            return w;
    }
    return nullptr;
}

QWidget* LocalizaCampo(QWidget* janela, const CampoDestino& campo)
{
    return LocalizaCampo(janela, campo.nome, campo.indice);
}

void DefineElemento(QWidget* controle, const QString& nome, int indice)
{
    plat::marcaElemento(controle, nome, indice);
}

QString TextoDoCampo(QWidget* campo)
{
    // The platform text field is tried first. Any other kind of widget gives a null string.
    if (auto* c = qobject_cast<plat::CampoTexto*>(campo))
        return c->texto();
    if (auto* t = qobject_cast<QLineEdit*>(campo))
        return t->text();
    return QString();
}

void DefineTextoDoCampo(QWidget* campo, const QString& texto)
{
    // Any other kind of widget is left unchanged.
    if (auto* c = qobject_cast<plat::CampoTexto*>(campo))
        c->defineTexto(texto);
    else if (auto* t = qobject_cast<QLineEdit*>(campo))
        t->setText(texto);
}

bool EscreveNoChamador(const QList<DestinoConsulta>& tabela, const QString& chave, const QStringList& valores)
{
    const DestinoConsulta* destino = DestinoDaChave(tabela, chave);
    if (!destino)
        return false;
    QWidget* janela = LocalizaJanela(destino->janela);
    // Extra values are ignored, and fields beyond the values keep their text. With a null window
    // nothing is found, so nothing is written.
    for (int i = 0; i < destino->campos.size() && i < valores.size(); ++i) {
        if (QWidget* campo = LocalizaCampo(janela, destino->campos.at(i)))
            DefineTextoDoCampo(campo, valores.at(i));
    }
    // True only means the key was known; it does not mean that any field received text.
    return true;
}

} // namespace vut
