#pragma once
// The individual declaration's foreign-products page, "Documento de Origem" sub-page, ready
// for a test: a stored declaration with its invoice 40000 and the currencies 220 and 978, the
// window opened on the page; the items and documents a test stores, its fields by short names.
#include "AmbienteIndividual.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QGroupBox>
#include <QTest>

#include <functional>

namespace teste::docpei {

using namespace vut;

inline const QString ID = QStringLiteral("00007/09");
inline constexpr qint64 NFS = 40000;
inline const QString INVALIDO = QStringLiteral("Campo inválido.");
inline const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
inline const QString SEIS_DIGITOS = QStringLiteral("Informe número de 6 dígitos.");
inline const QString IGUAL_A_ZERO = QStringLiteral("Este campo não pode ser igual a zero.");
inline const QString FORMATO_13_7 = QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 7 decimais!");
inline const QString MOEDA_DESCONHECIDA = QStringLiteral("Código de Moeda não encontrado!");
inline const QString MOEDA_NULA = QStringLiteral("O campo moeda não pode ser nulo.");
inline const QString VALOR_NULO = QStringLiteral("O campo valor unitário não pode ser nulo.");

inline void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// A PE item of an invoice: ITEM_NFS of modality `modalidade` and, for "1", its ITEM_NFS_PE row.
inline void Item(qint64 id, const QString& numero, qint64 nfs = NFS, const char* modalidade = "1")
{
    Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, IND_MOD_INTERNACAO, "
                           "NM_UNID_MED_PROD) VALUES (?, ?, ?, 'AB', ?, 'METRO')"),
            {id, nfs, numero, QString::fromLatin1(modalidade)});
    if (QLatin1String(modalidade) == QLatin1String("1"))
        Executa(QStringLiteral("INSERT INTO ITEM_NFS_PE (ID_ITEM, QT_INT_UNID_NFS) VALUES (?, '3,00000')"), {id});
}

inline void DI(qint64 id, qint64 item, const QVariant& numero, const QVariant& antiga, const QString& adicao,
               const QString& itemAdicao)
{
    Executa(QStringLiteral("INSERT INTO ITEM_DI_PE_IND (ID_ITEM_DI, ID_ITEM, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, "
                           "NR_ITEM_ADICAO) VALUES (?, ?, ?, ?, ?, ?)"),
            {id, item, numero, antiga, adicao, itemAdicao});
}

inline void DSI(qint64 id, qint64 item, const QVariant& numero, const QVariant& antiga, const QString& bem)
{
    Executa(QStringLiteral("INSERT INTO ITEM_DSI_PE_IND (ID_ITEM_DSI, ID_ITEM, NR_DSI, NR_DSI_ANTIGA, NR_BEM) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {id, item, numero, antiga, bem});
}

// Enabled with the window background, or disabled with the button face.
inline bool Aberto(const QWidget* campo)
{
    const QColor fundo =
        QApplication::palette().color(QPalette::Active, campo->isEnabled() ? QPalette::Base : QPalette::Button);
    return campo->isEnabled() && campo->palette().color(QPalette::Active, QPalette::Base) == fundo;
}
inline bool Fechado(const QWidget* campo)
{
    return !campo->isEnabled()
           && campo->palette().color(QPalette::Active, QPalette::Base)
                  == QApplication::palette().color(QPalette::Active, QPalette::Button);
}

// The sub-page at a glance: the visible frames DI, DI grid, DSI, DSI grid, NF, NF grid as 1/0,
// then the four buttons hidden (h), enabled (e) or disabled (d).
inline QString QuadrosDocumentoPE(const frmVUTindividualNovo* j)
{
    QString r;
    for (const QWidget* f : std::initializer_list<const QWidget*>{
             j->paginaPE->fraDI_tabProdutoEstrangeiro, j->paginaPE->fraConsultaDI_tabProdutoEstrangeiro, j->paginaPE->fraDSI_tabProdutoEstrangeiro,
             j->paginaPE->fraConsultaDSI_tabProdutoEstrangeiro, j->paginaPE->fraNFA_tabProdutoEstrangeiro,
             j->paginaPE->fraConsultaNFA_tabProdutoEstrangeiro})
        r += f->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    r += QLatin1Char(' ');
    for (const QWidget* b : std::initializer_list<const QWidget*>{j->paginaPE->cmdIncluir_TabPE, j->paginaPE->cmdAlterar_TabPE,
                                                                j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
        r += b->isHidden() ? QLatin1Char('h') : b->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
    return r;
}
// The kinds' options DI, DSI, NF set (x) or not (-), each enabled (e) or not (d).
inline QString OpcoesDocumentoPE(const frmVUTindividualNovo* j)
{
    QString r;
    for (const plat::BotaoOpcao* o :
         {j->paginaPE->optDI_tabProdutoEstrangeiro, j->paginaPE->optDSI_tabProdutoEstrangeiro, j->paginaPE->optNFA_tabProdutoEstrangeiro})
        r += QString(o->value() ? QLatin1Char('x') : QLatin1Char('-')) + (o->isEnabled() ? 'e' : 'd');
    return r;
}

// A stored declaration with its invoice 40000 and the currencies 220 and 978; `antes` stores
// what the test needs; then it is opened on "Produto Estrangeiro", sub-page "Produto".
struct Cenario : teste::AmbienteIndividual {
    frmVUTindividualNovo* j = nullptr;

    explicit Cenario(const std::function<void()>& antes = {})
    {
        gravaDeclaracaoComNota(ID, NFS);
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('220', 'DOLAR DOS EUA')"));
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('978', 'EURO')"));
        if (antes)
            antes();
        j = abre(ID);
        teste::ClicaAba(j->tabDeclaracao, 1);
        mensagens.limpa();
    }

    plat::CampoTexto* t(int i) const { return j->paginaPE->txtProdutoEstrangeiroDI[i]; }
    plat::CampoMascarado* quantidade() const { return j->paginaPE->mskProdutoEstrangeiroDI[0]; }
    plat::CampoTexto* moeda(int i) const { return j->paginaPE->txtMoedaDI_PE[i]; }
    plat::CampoMascarado* valor(int i) const { return j->paginaPE->mskVlUnitMedidaDI_PE[i]; }
    QWidget* foco() const { return QApplication::focusWidget(); }
    QString paginas() const
    {
        return QStringLiteral("%1/%2").arg(j->tabDeclaracao->tab()).arg(j->paginaPE->tabProdutoEstrangeiro->tab());
    }
    // `digitado` typed into `w` and the field left with Tab: `mensagem` (critical, the
    // system's title, the focus back) or none and the focus gone on; the text `fica`; the
    // sub-page still in front.
    void digitaESai(plat::CampoTexto* w, const QString& digitado, const QString& mensagem, const QString& fica)
    {
        teste::Digita(w, digitado);
        mensagens.limpa();
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(w->texto(), fica);
        QCOMPARE(paginas(), QStringLiteral("1/1"));
        if (!mensagem.isEmpty()) {
            QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(mensagens.ultima().titulo, TITULO_SISTEMA);
            QCOMPARE(foco(), w);
        } else {
            QVERIFY(foco() != w);
        }
    }
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }
    void entra() { teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 1); }
    // The item at `indice` chosen with the keys; -1 the choice cleared by code.
    void escolheItem(int indice)
    {
        if (indice < 0)
            j->paginaPE->cboItem->setListIndex(-1);
        else
            teste::Escolhe(j->paginaPE->cboItem, j->paginaPE->cboItem->list(indice));
    }
    void ateDI(int indice = 0)
    {
        entra();
        escolheItem(indice);
        clica(j->paginaPE->optDI_tabProdutoEstrangeiro);
    }
    QString estado() const { return QuadrosDocumentoPE(j); }
    QString opcoes() const { return OpcoesDocumentoPE(j); }
    QStringList valores() const
    {
        QStringList r;
        for (int i = 0; i < 3; ++i)
            r << moeda(i)->texto() << valor(i)->texto();
        return r;
    }
    // A DI that passes the check: electronic number, adição, item, quantity, product value.
    void preencheValido()
    {
        j->paginaPE->mskNumDI_PE->defineTexto(QStringLiteral("0712345676"));
        teste::Digita(t(4), QStringLiteral("1"));
        teste::Digita(t(5), QStringLiteral("1"));
        quantidade()->defineTexto(QStringLiteral("3"));
        teste::Digita(moeda(0), QStringLiteral("220"));
        teste::Digita(valor(0), QStringLiteral("10"));
    }
};

} // namespace teste::docpei
