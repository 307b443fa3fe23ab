#pragma once
// The individual declaration's foreign-products page, "Produto" sub-page, ready for a test: a
// stored declaration with its invoice 40000, products AB, ABC and A'B, the window opened on
// the page; its fields, grid and buttons by short names.
#include "AmbienteIndividual.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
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
#include <QTest>

#include <functional>

namespace teste::pei {

using namespace vut;

inline const QString ID = QStringLiteral("00007/09");
inline constexpr qint64 NFS = 40000;
inline const QString NOME_AB = QStringLiteral("Parafuso curto");
inline const QString NOME_ABC = QStringLiteral("Parafuso comprido");
inline const QString NOME_APOSTROFO = QStringLiteral("Caixa d'água");

inline void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// Enabled with the window background, or disabled with the button face.
inline bool Aberta(const QWidget* caixa)
{
    const QColor fundo = QApplication::palette().color(QPalette::Active, caixa->isEnabled() ? QPalette::Base : QPalette::Button);
    return caixa->isEnabled() && caixa->palette().color(QPalette::Active, QPalette::Base) == fundo;
}

// A stored declaration with its invoice 40000 and reference data; `antes` stores the items the
// test needs; then it is opened in its window on "Produto Estrangeiro", sub-page "Produto".
struct Cenario : teste::AmbienteIndividual {
    frmVUTindividualNovo* j = nullptr;

    explicit Cenario(const std::function<void()>& antes = {})
    {
        gravaDeclaracaoComNota(ID, NFS);
        for (const auto& [codigo, nome] :
             {std::pair{"AB", NOME_AB}, std::pair{"ABC", NOME_ABC}, std::pair{"A'B", NOME_APOSTROFO}})
            Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {QString::fromUtf8(codigo), nome});
        if (antes)
            antes();
        j = abre(ID);
        teste::ClicaAba(j->tabDeclaracao, 1);
        mensagens.limpa();
        vHouveAlteracao = false;
    }

    // A PE item of the invoice `nfs`, product AB in METRO; `aliquotas`: its own-rate row with
    // II 2,50 ("Ex II") and no IPI rate.
    static void itemPE(qint64 id, const QString& numero, const QString& ncm, bool aliquotas, qint64 nfs = NFS)
    {
        itemDoProduto(id, numero, QStringLiteral("AB"), ncm, QStringLiteral("METRO"),
                      aliquotas ? QStringLiteral("2,50|") : QString(), nfs);
    }
    // A PE item of product `codigo`; `aliquotas` "II|IPI" gives it a rate row (each rate not
    // empty with its justification "Ex II" or "Ex IPI"), empty none.
    static void itemDoProduto(qint64 id, const QString& numero, const QString& codigo, const QString& ncm,
                              const QString& unidade, const QString& aliquotas = {}, qint64 nfs = NFS)
    {
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                               "CD_NCM_PROD, IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, ?, '1', ?)"),
                {id, nfs, numero, codigo, codigo == QLatin1String("AB") ? NOME_AB : NOME_ABC, ncm, unidade});
        Executa(QStringLiteral("INSERT INTO ITEM_NFS_PE (ID_ITEM, QT_INT_UNID_NFS, VL_INT_UNID_NFS, QT_INT_UNID_EST, "
                               "VL_INT_UNID_EST, VL_IPI_DESTACADO) VALUES (?, '3,00000', '5,0000000', '4,00000', NULL, "
                               "'0,00')"),
                {id});
        if (aliquotas.isEmpty())
            return;
        const QString ii = aliquotas.section(QLatin1Char('|'), 0, 0);
        const QString ipi = aliquotas.section(QLatin1Char('|'), 1, 1);
        Executa(QStringLiteral("INSERT INTO JUST_DIF_ALIQ_PROD_VUT_IND (ID_ITEM, ALIQ_II_DIF_TEC, JUST_II_DIF_TEC, "
                               "ALIQ_IPI_DIF_TIPI, JUST_IPI_DIF_TIPI) VALUES (?, ?, ?, ?, ?)"),
                {id, ii, ii.isEmpty() ? QStringLiteral("") : QStringLiteral("Ex II"), ipi,
                 ipi.isEmpty() ? QStringLiteral("") : QStringLiteral("Ex IPI")});
    }
    // An item of the same invoice on the 100% nacional page.
    static void item100(qint64 id)
    {
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, IND_MOD_INTERNACAO) "
                               "VALUES (?, ?, '009', '4')"),
                {id, NFS});
        Executa(QStringLiteral("INSERT INTO ITEM_NFS_100 (ID_ITEM, QT_INT_UNID_NFS) VALUES (?, '1,00000')"), {id});
    }

    plat::CampoTexto* t(int i) const { return j->paginaPE->txtProdutoEstrangeiroNFS[i]; }
    plat::CampoMascarado* m(int i) const { return j->paginaPE->mskProdutoEstrangeiroNFS[i]; }
    plat::CampoTexto* campo(const QString& nome) const
    {
        return qobject_cast<plat::CampoTexto*>(teste::Controle(j, nome));
    }
    plat::Grade* grade() const { return j->paginaPE->grdConsultaNotaFiscalSaida; }
    int linhas() const { return grade()->rows() - 1; }
    void digita(plat::CampoTexto* c, const QString& texto) { teste::Digita(c, texto); }
    QWidget* foco() const { return QApplication::focusWidget(); }
    QString paginas() const
    {
        return QStringLiteral("%1/%2").arg(j->tabDeclaracao->tab()).arg(j->paginaPE->tabProdutoEstrangeiro->tab());
    }
    // A rate box ticked with the mouse (unless a loaded row ticked it): its rate opens.
    void marca(plat::CaixaMarcacao* caixa, plat::CampoMascarado* aliquota)
    {
        if (caixa->value() != plat::MARCADO)
            clicaCaixa(caixa);
        QVERIFY(caixa->value() == plat::MARCADO && aliquota->isEnabled());
    }
    static void clicaCaixa(plat::CaixaMarcacao* caixa)
    {
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
    }
    QString botoes() const
    {
        QString r;
        for (QPushButton* b : {j->paginaPE->cmdIncluir_tabProdutoEstrangeiro, j->paginaPE->cmdAlterar_tabProdutoEstrangeiro,
                               j->paginaPE->cmdExcluir_tabProdutoEstrangeiro, j->paginaPE->cmdLimpar_tabProdutoEstrangeiro})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }

    // An entry that passes the check: item 7, NCM 1234.56.78, product ABC, UNIDADE, 12, 1234,5
    // and 8,5, IPI destacado 1,5, both rates with their legal grounds.
    void preencheValido(const QString& codigo = QStringLiteral("ABC"))
    {
        digita(t(0), QStringLiteral("7"));
        digita(m(0), QStringLiteral("12345678"));
        digita(txtCodProdPE(), codigo);
        teste::Escolhe(j->paginaPE->cboUnidadePE, QStringLiteral("UNIDADE"));
        digita(m(1), QStringLiteral("12"));
        digita(m(2), QStringLiteral("1234,5"));
        digita(m(3), QStringLiteral("8,5"));
        digita(m(5), QStringLiteral("1,5"));
        marca(j->paginaPE->chk_AliquotaTEC_tabPE, m(6));
        digita(m(6), QStringLiteral("5,5"));
        digita(t(4), QStringLiteral("Ex-tarifario II"));
        marca(j->paginaPE->chk_AliquotaTIPI_tabPE, m(7));
        digita(m(7), QStringLiteral("10"));
        digita(t(5), QStringLiteral("Ex-tarifario IPI"));
    }
    plat::CampoTexto* txtCodProdPE() const { return j->paginaPE->txtCodProdPE; }
    QStringList entrada() const
    {
        return {t(0)->texto(),          m(0)->digitos(),          t(6)->texto(),
                j->paginaPE->txtCodProdPE->texto(), j->paginaPE->txtDescrProdPE->texto(), j->paginaPE->cboUnidadePE->texto(),
                m(1)->texto(),          m(2)->texto(),            m(3)->texto(),
                j->paginaPE->txtdisplayPE->texto(), m(5)->texto(),            m(6)->texto(),
                t(4)->texto(),          m(7)->texto(),            t(5)->texto()};
    }
};

} // namespace teste::pei
