#pragma once
// The individual declaration's PI sem PPB page, "Documentos de Origem", ready for a test of an
// insumo's documents: a stored declaration with its invoice 40000, the PI sem PPB items 001
// (key 10) and 002 (key 11), the insumos IB (key 100, METRO) and D'AGUA (key 101, KG) of item
// 001 and IC (key 102) of item 002, the currencies 220 and 978; the window opened on the page.
#include "AmbienteIndividual.h"
#include "MensalTeste.h"

#include "core/Estado.h"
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
#include <QTest>

#include <functional>

namespace teste::insumoind {

using namespace vut;

inline const QString ID = QStringLiteral("00007/09");
inline constexpr qint64 NFS = 40000;
inline const QString DAGUA = QStringLiteral("D'AGUA");

inline void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

struct Cenario : teste::AmbienteIndividual {
    frmVUTindividualNovo* j = nullptr;

    // `antes` stores what the test needs besides the items and insumos.
    explicit Cenario(const std::function<void()>& antes = {})
    {
        gravaDeclaracaoComNota(ID, NFS);
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('220', 'DOLAR DOS EUA')"));
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('978', 'EURO')"));
        item(10, QStringLiteral("001"));
        item(11, QStringLiteral("002"));
        insumo(100, 10, QStringLiteral("IB"), QStringLiteral("METRO"));
        insumo(101, 10, DAGUA, QStringLiteral("KG"));
        insumo(102, 11, QStringLiteral("IC"), QStringLiteral("METRO"));
        if (antes)
            antes();
        j = abre(ID);
        teste::ClicaAba(j->tabDeclaracao, 3);
        mensagens.limpa();
        vHouveAlteracao = false;
    }

    static void item(qint64 id, const QString& numero)
    {
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                               "IND_MOD_INTERNACAO) VALUES (?, ?, ?, 'AB', '3')"),
                {id, NFS, numero});
        Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_SEM_PPB (ID_ITEM) VALUES (?)"), {id});
    }
    static void insumo(qint64 id, qint64 idItem, const QString& codigo, const QString& unidade)
    {
        Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_NFS (ID_INSUMO, ID_ITEM, CD_INT_INSUMO, NM_UNID_MED_INSUMO) "
                               "VALUES (?, ?, ?, ?)"),
                {id, idItem, codigo, unidade});
    }

    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void digita(plat::CampoTexto* c, const QString& texto) { teste::Digita(c, texto); }
    // The sub-page entered by its tab, the item and the insumo chosen with the keys, then the
    // kind clicked (0 DI, 1 DSI, 2 NF); the messages so far forgotten.
    void ateTipo(int tipo, const QString& numeroItem = QStringLiteral("001"), const QString& codigo = QStringLiteral("IB"))
    {
        teste::ClicaAba(j->paginaPIsemPPB->tabPIsemPPB, 2);
        teste::Escolhe(j->paginaPIsemPPB->cmdItem_TabPIsemPPB_Documento, numeroItem);
        teste::Escolhe(j->paginaPIsemPPB->cmbCodigoControleInternoInsumo, codigo);
        clica(std::array{j->paginaPIsemPPB->optDI_tabPIsemPPB, j->paginaPIsemPPB->optDSI_tabPIsemPPB, j->paginaPIsemPPB->optNFA_tabPIsemPPB}[size_t(tipo)]);
        mensagens.limpa();
    }
    void inclui() { clica(j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB); }
    void altera() { clica(j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB); }
    void exclui() { clica(j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB); }
    void limpa() { clica(j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB); }
    // Alterar, Excluir and Limpar as three digits, 1 enabled.
    QString botoes() const
    {
        QString r;
        for (const QWidget* b : {j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB, j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB, j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    QWidget* foco() const { return QApplication::focusWidget(); }
};

// A data row clicked with the mouse on its first visible data column (row 1 is the first).
inline void ClicaCelula(plat::Grade* grade, int linha, int coluna)
{
    const QRect area = grade->visualRect(grade->model()->index(linha - 1, coluna));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, area.center());
}

} // namespace teste::insumoind
