#pragma once
// The individual declaration's PI sem PPB page, "Documentos de Origem" sub-page, kind "NF",
// ready for a test: a stored declaration with its invoice 40000, the PI sem PPB items 001 (key
// 10, insumos IB 100 in METRO and IA 101 in KG) and 002 (key 11, insumo IC 102), the window
// opened on the PI sem PPB page; the insumo invoices a test stores, the entry by short names.
#include "AmbienteIndividual.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "database/AcessoDados.h"
#include "individual/PaginaPIsemPPBIndividual.h"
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

namespace teste::nfai {

using namespace vut;

inline const QString ID = QStringLiteral("00007/09");
inline constexpr qint64 NFS = 40000;
inline constexpr qint64 IB = 100;
inline constexpr qint64 IA = 101;
inline constexpr qint64 IC = 102;
inline const QString CNPJ_A = QStringLiteral("11222333000181");
inline const QString CNPJ_B = QStringLiteral("11444777000161");

inline void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// A stored invoice of insumo `insumo`, of 01/01/2009, CFOP 5102, quantity 2; its unit value
// 1 under the Decreto-Lei ("S"), empty otherwise.
inline void NF(qint64 id, qint64 insumo, const QString& numero, const QString& serie, const QString& item,
               const QString& cnpj, const QString& dl = QStringLiteral("S"))
{
    Executa(QStringLiteral("INSERT INTO ITEM_NFA_INS_IND (ID_ITEM_NFA, ID_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, "
                           "NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, "
                           "VL_INS_PROD_UNID_NFS, QT_INSUMO_UNID_NFS) "
                           "VALUES (?, ?, ?, ?, ?, '01012009', '5102', ?, ?, ?, '2,00000')"),
            {id, insumo, numero, serie, item, cnpj, dl,
             dl == QLatin1String("S") ? QStringLiteral("1,0000000") : QStringLiteral("")});
}

// Every column the window writes, in the insert's order.
inline QStringList NFs()
{
    return Consulta(QStringLiteral("SELECT ID_INSUMO, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, "
                                   "DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, "
                                   "VL_INS_PROD_UNID_NFS, QT_INSUMO_UNID_NFS FROM ITEM_NFA_INS_IND ORDER BY ID_ITEM_NFA"));
}

// Enabled with the window background ("o"), disabled with the button face ("c"), else "?".
inline QString Estado(const QWidget* campo)
{
    const QPalette sistema = QApplication::palette();
    const QColor fundo = campo->palette().color(QPalette::Active, QPalette::Base);
    if (campo->isEnabled() && fundo == sistema.color(QPalette::Active, QPalette::Base))
        return QStringLiteral("o");
    if (!campo->isEnabled() && fundo == sistema.color(QPalette::Active, QPalette::Button))
        return QStringLiteral("c");
    return QStringLiteral("?");
}

struct Cenario : teste::AmbienteIndividual {
    frmVUTindividualNovo* j = nullptr;

    explicit Cenario(const std::function<void()>& antes = {})
    {
        gravaDeclaracaoComNota(ID, NFS);
        for (const auto& [id, numero] : {std::pair<qint64, const char*>{10, "001"}, {11, "002"}}) {
            Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                                   "IND_MOD_INTERNACAO) VALUES (?, ?, ?, 'AB', '3')"),
                    {id, NFS, QString::fromLatin1(numero)});
            Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM) VALUES (?)"), {id});
        }
        const std::tuple<qint64, qint64, const char*, const char*> insumos[] = {
            {IB, 10, "IB", "METRO"}, {IA, 10, "IA", "KG"}, {IC, 11, "IC", "UN"}};
        for (const auto& [id, item, codigo, unidade] : insumos)
            Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NM_UNID_MED_INSUMO) "
                                   "VALUES (?, ?, ?, ?)"),
                    {id, item, QString::fromLatin1(codigo), QString::fromLatin1(unidade)});
        if (antes)
            antes();
        j = abre(ID);
        // The test screen is smaller than a clerk's: the window takes the room its pages ask for.
        j->resize(j->sizeHint().expandedTo(j->size()));
        teste::ClicaAba(j->tabDeclaracao, 3);
        mensagens.limpa();
    }

    plat::CampoTexto* tn(int i) const { return j->paginaPIsemPPB->txtPIsemPPBNFA[i]; }
    plat::CampoMascarado* mn(int i) const { return j->paginaPIsemPPB->mskPIsemPPBNFA[i]; }
    plat::Grade* grade() const { return j->paginaPIsemPPB->grdConsultaNFA_tabPIsemPPB; }
    plat::CaixaMarcacao* decretoLei() const { return j->paginaPIsemPPB->chkDecretoLei28867_tabPIsemPPB_NFA; }
    QWidget* foco() const { return QApplication::focusWidget(); }
    QString paginas() const { return QStringLiteral("%1/%2").arg(j->tabDeclaracao->tab()).arg(j->paginaPIsemPPB->tabPIsemPPB->tab()); }
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }
    // A data row of the grid clicked with the mouse on its insumo code, the first column in
    // sight (row 1 is the first data row).
    void clicaLinha(int linha) const
    {
        const QRect area = grade()->visualRect(grade()->model()->index(linha - 1, 3));
        QTest::mouseClick(grade()->viewport(), Qt::LeftButton, {}, area.center());
    }
    // The sub-page entered by its tab, the item and the insumo chosen with the keys, "NF" clicked.
    void ateNF(const QString& item = QStringLiteral("001"), const QString& insumo = QStringLiteral("IB"))
    {
        teste::ClicaAba(j->paginaPIsemPPB->tabPIsemPPB, 2);
        teste::Escolhe(j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento, item);
        teste::Escolhe(j->paginaPIsemPPB->cmbCodigoControleInternoInsumo, insumo);
        clica(j->paginaPIsemPPB->optNFA_tabPIsemPPB);
        QVERIFY(!j->paginaPIsemPPB->fraNFA_tabPIsemPPB->isHidden());
        mensagens.limpa();
    }
    // The entry's fields in tab order: number, série, date, item, CFOP, CNPJ, quantity, value.
    QList<plat::CampoTexto*> campos() const { return {mn(4), tn(1), mn(0), tn(2), tn(3), mn(1), mn(2), mn(3)}; }
    // Each typed in that order; the value only while it is open.
    void preenche(const QStringList& v)
    {
        const QList<plat::CampoTexto*> c = campos();
        for (int i = 0; i < c.size(); ++i)
            if (c[i]->isEnabled())
                teste::Digita(c[i], v.value(i));
    }
    static QStringList valida(const QString& numero = QStringLiteral("1234"), const QString& cnpj = CNPJ_A)
    {
        return {numero, QStringLiteral("A1"), QStringLiteral("01012009"), QStringLiteral("001"),
                QStringLiteral("5102"), cnpj, QStringLiteral("12,5"), QStringLiteral("1,25")};
    }
    void preencheValido() { preenche(valida()); }
    void inclui() { clica(j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB); }
    void altera() { clica(j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB); }
    void exclui() { clica(j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB); }
    void limpa() { clica(j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB); }
    // The entry as it holds it: the masked fields' digits, the others' texts, in tab order.
    QStringList entrada() const
    {
        return {mn(4)->digitos(), tn(1)->texto(), mn(0)->digitos(), tn(2)->texto(),
                tn(3)->texto(),   mn(1)->digitos(), mn(2)->texto(),  mn(3)->texto()};
    }
    // The box ticked (x) or not (-), then the unit value open (o) or closed (c).
    QString caixa() const
    {
        return (decretoLei()->value() == plat::MARCADO ? QStringLiteral("x") : QStringLiteral("-")) + Estado(mn(3));
    }
    // Alterar, Excluir and Limpar enabled (e) or not (d).
    QString edicao() const
    {
        QString r;
        for (const QWidget* b : std::initializer_list<const QWidget*>{j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB,
                                                                    j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB, j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB})
            r += b->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
        return r;
    }
    // The entry in its starting state: empty, the box ticked, the value open, the CNPJ masked.
    void confereLimpa() const
    {
        QCOMPARE(entrada(), QStringList(8, QString()));
        QCOMPARE(caixa(), QStringLiteral("xo"));
        QCOMPARE(mn(1)->mascara(), QStringLiteral("##.###.###/####-##"));
    }
};

} // namespace teste::nfai
