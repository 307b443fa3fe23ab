// What the declaration windows keep as a zero, or let the clerk leave blank, comes back from
// their own record file as they kept it, so that the declaration read back takes every step the
// typed one took. Typed into the windows, written by Gravar Backup or Gravar para Transmissão and
// read back into a fresh database by the operation that reads that file:
// - a tax rate of 0 with its justification, II and IPI, on every page that has rates (the
//   monthly PE product and PI sem PPB insumo, the individual PE item and PI sem PPB insumo): it
//   reads back as "0,00" beside its justification; the row then shows its boxes ticked, an
//   unchanged Alterar, a quantity change and an include at another destination (another item of
//   the invoice) are accepted and keep the rates, and the declaration, saved, is written again
//   the same way after its own read-back;
// - a justification typed with blanks around it: stored without them, as the file brings it back,
//   so the declaration read back is written as the first file;
// - a DCR's reduction coefficient of 0 (both windows) and a monthly obsolete DI's total of 0:
//   they read back as 0, and the row's unchanged Alterar is accepted;
// - an individual declaration whose CFOP or exit date was left blank: it reads back blank, the
//   general data let the clerk on to the item pages, and it is saved and written.
#include "IdaEVoltaJanela.h"
#include "MensalTeste.h"
#include "PaginasRestauradas.h"
#include "ProgramaDourado.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "individual/Itens100NacionalIndividual.h"
#include "individual/ItensPEIndividual.h"
#include "individual/Pagina100NacionalIndividual.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/PaginaPIcomPPBIndividual.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/ItensPE.h"
#include "monthly/PaginaPE.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace vut;
using namespace teste::idavolta;

namespace {

// Typed key by key, so in plain letters.
const QString JUST_II = QStringLiteral("Ex-tarifario");
const QString JUST_IPI = QStringLiteral("Reducao a zero");

// Every rate row of the declaration: its product (by code) or insumo (by code and owner), the
// II rate and justification, the IPI rate and justification.
QStringList aliquotas(const QString& id, bool mensal)
{
    if (mensal)
        return teste::Consulta(QStringLiteral("SELECT 'produto ' || i.CD_INT_PRODUTO, j.ALIQ_II_DIF_TEC, j.JUST_II_DIF_TEC, "
                                              "j.ALIQ_IPI_DIF_TIPI, j.JUST_IPI_DIF_TIPI FROM ITEM_VUT_MEN i "
                                              "JOIN JUST_DIF_ALIQ_PROD_VUT_MEN j ON j.ID_ITEM_VUT = i.ID_ITEM_VUT "
                                              "WHERE i.ID_VUT_MICRO = ? UNION ALL "
                                              "SELECT 'insumo ' || s.CD_INT_INSUMO || ' de ' || i.CD_INT_PRODUTO, j.ALIQ_II_DIF_TEC, "
                                              "j.JUST_II_DIF_TEC, j.ALIQ_IPI_DIF_TIPI, j.JUST_IPI_DIF_TIPI FROM ITEM_VUT_MEN i "
                                              "JOIN INSUMO_ITEM_VUT_MEN s ON s.ID_ITEM_VUT = i.ID_ITEM_VUT "
                                              "JOIN JUST_DIF_ALIQ_INS_VUT_MEN j ON j.ID_INSUMO_ITEM = s.ID_INSUMO_ITEM "
                                              "WHERE i.ID_VUT_MICRO = ? ORDER BY 1"),
                               {id, id});
    return teste::Consulta(QStringLiteral("SELECT 'item ' || CAST(i.NR_ITEM_NF_SAIDA AS INTEGER), j.ALIQ_II_DIF_TEC, "
                                          "j.JUST_II_DIF_TEC, j.ALIQ_IPI_DIF_TIPI, j.JUST_IPI_DIF_TIPI FROM NOTA_FISCAL_SAIDA n "
                                          "JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS JOIN JUST_DIF_ALIQ_PROD_VUT_IND j "
                                          "ON j.ID_ITEM = i.ID_ITEM WHERE n.ID_VUT_MICRO = ? UNION ALL "
                                          "SELECT 'insumo ' || s.CD_INT_INSUMO || ' de ' || CAST(i.NR_ITEM_NF_SAIDA AS INTEGER), "
                                          "j.ALIQ_II_DIF_TEC, j.JUST_II_DIF_TEC, j.ALIQ_IPI_DIF_TIPI, j.JUST_IPI_DIF_TIPI "
                                          "FROM NOTA_FISCAL_SAIDA n JOIN ITEM_NFS i ON i.ID_NFS = n.ID_NFS "
                                          "JOIN INSUMO_ITEM_NFS s ON s.ID_ITEM = i.ID_ITEM JOIN JUST_DIF_ALIQ_INS_VUT_IND j "
                                          "ON j.ID_INSUMO = s.ID_INSUMO WHERE n.ID_VUT_MICRO = ? ORDER BY 1"),
                           {id, id});
}

QString comZero(const QString& quem) { return quem + QStringLiteral("|0,00|") + JUST_II + QStringLiteral("|0,00|") + JUST_IPI; }

// The main window on a fresh database holding the reference rows the entries name, the monthly
// window registered as the program registers it; where declarations are typed, read back,
// opened and written.
struct Janelas : Programa {
    JanelaDeclaracao* janela = nullptr;
    QStringList falhas;
    // The justifications the rates are typed with.
    QString justificativaII = JUST_II;
    QString justificativaIPI = JUST_IPI;

    Janelas() { RegistraJanelaMensal(); }
    ~Janelas() override
    {
        CriaJanelaMensal = nullptr;
        frmAssistenteVUT::idVutMicro.clear();
    }

    frmVUTmensalNovo* mensal() const { return qobject_cast<frmVUTmensalNovo*>(janela); }
    frmVUTindividualNovo* individual() const { return qobject_cast<frmVUTindividualNovo*>(janela); }

    // A new declaration of the kind, maximized.
    bool novaDeclaracao(bool ehMensal)
    {
        Programa::nova(ehMensal ? "mnuDeclaracaoNovaMensal" : "mnuDeclaracaoNovaIndividual");
        janela = dynamic_cast<JanelaDeclaracao*>(Formulario(ehMensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo));
        if (janela && janela->subJanela())
            janela->subJanela()->showMaximized();
        return janela != nullptr;
    }

    // The stored declaration `id` opened as the declaration assistant opens it.
    bool abre(const QString& id, bool ehMensal)
    {
        janela = teste::AbreComoAssistente(*principal, ehMensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo, id,
                                           ehMensal ? enmAbrirMensal : enmAbrirIndividual, true);
        return janela && mensagens.quantidade() == 0;
    }

    // A click that no message may answer.
    void pressiona(QAbstractButton* botao, const QString& onde)
    {
        mensagens.limpa();
        QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
        if (mensagens.quantidade() > 0)
            falhas << onde + QStringLiteral(": ") + mensagens.textos().join(u'|');
        mensagens.limpa();
    }

    // Salvar, then closed: no message may come.
    void salva()
    {
        mensagens.limpa();
        principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        if (mensagens.quantidade() > 0)
            falhas << QStringLiteral("Salvar: ") + mensagens.textos().join(u'|');
        mensagens.limpa();
        principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        if (mensagens.quantidade() > 0)
            falhas << QStringLiteral("Fechar after Salvar: ") + mensagens.textos().join(u'|');
        mensagens.limpa();
        if (FormularioAtual())
            falhas << QStringLiteral("the window did not close");
        janela = nullptr;
    }

    // Closed without keeping anything a step left pending.
    void fecha()
    {
        mensagens.responde(plat::Resposta::Nao);
        principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        mensagens.esqueceRespostas();
        mensagens.limpa();
        if (FormularioAtual())
            falhas << QStringLiteral("the window did not close");
        janela = nullptr;
    }

    // Written by the operation into `pasta`: the file, empty (and the writer's messages among the
    // failures) when it was refused.
    QString grava(const QString& id, bool backup, const QString& pasta)
    {
        const QString arquivo = GravaArquivo(*principal, mensagens, id, backup, pasta);
        if (arquivo.isEmpty())
            falhas << QStringLiteral("%1 not written: %2").arg(id, mensagens.textos().join(u'|'));
        mensagens.limpa();
        return arquivo;
    }

    // Read back by the operation that reads it: the identifier, empty when it was not read.
    QString le(const QString& arquivo, bool backup)
    {
        const QString id = LeArquivo(*principal, mensagens, arquivo, backup);
        if (id.isEmpty())
            falhas << QStringLiteral("%1 not read back: %2").arg(arquivo, mensagens.textos().join(u'|'));
        mensagens.limpa();
        return id;
    }

    // The entry a list holds last (the only PI sem PPB item).
    static void escolheUltimo(plat::Lista* lista)
    {
        if (lista->listCount() > 0)
            teste::Escolhe(lista, lista->list(lista->listCount() - 1));
    }

    // A box ticked with the mouse, its rate typed as 0 and its justification.
    void marcaZero(plat::CaixaMarcacao* caixa, plat::CampoTexto* aliquota, plat::CampoTexto* justificativa,
                   const QString& texto)
    {
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
        teste::Digita(aliquota, QStringLiteral("0"));
        teste::Digita(justificativa, texto);
    }

    // The boxes of a row just clicked ticked, their rates 0 and their justifications shown.
    void confereCaixas(const QString& onde, const std::array<plat::CaixaMarcacao*, 2>& caixas,
                       const std::array<plat::CampoTexto*, 2>& aliquotasMostradas,
                       const std::array<plat::CampoTexto*, 2>& justificativas)
    {
        const QString textos[] = {JUST_II, JUST_IPI};
        for (size_t i = 0; i < 2; ++i) {
            const auto zero = Decimal::le(aliquotasMostradas[i]->texto().trimmed());
            if (caixas[i]->value() != plat::MARCADO || !zero || !zero->ehZero()
                || justificativas[i]->texto() != textos[i])
                falhas << QStringLiteral("%1 shows box %2, rate \"%3\", justification \"%4\"")
                              .arg(onde)
                              .arg(caixas[i]->value())
                              .arg(aliquotasMostradas[i]->texto(), justificativas[i]->texto());
        }
    }

    // --- The monthly window ---

    // Company, reference month and bank; a PE product P2 at one destination and a PI sem PPB
    // product AB with its insumo I1, each with both rates 0 and their justifications.
    void digitaMensal(const QString& cnpj)
    {
        frmVUTmensalNovo* j = mensal();
        teste::Digita(j->mskDadosGerais[1], cnpj);
        teste::Digita(j->txtDadosGeraisMensal[0], QStringLiteral("03"));
        teste::Digita(j->txtDadosGeraisMensal[1], QStringLiteral("2008"));
        teste::Digita(j->txtDadosGerais[1], QStringLiteral("001"));

        PaginaPE* pe = j->paginaPE;
        teste::ClicaAba(j->tabDeclaracao, PaginaPE::PAGINA);
        teste::ClicaAba(pe->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        teste::Digita(pe->mskNumNCMPE, QStringLiteral("12345678"));
        teste::Digita(pe->txtCodProdPE, QStringLiteral("P2"));
        teste::Escolhe(pe->cboUnidadePE, QStringLiteral("UNIDADE"));
        teste::Digita(pe->mskPE[1], QStringLiteral("4"));
        teste::Escolhe(pe->cboLocalPE, teste::AMAZONIA);
        teste::Digita(pe->mskPE[2], QStringLiteral("4"));
        marcaZero(pe->chk_Aliquota_tabPE, pe->mskPE[3], pe->txtJustifLegalAliqIIPE, justificativaII);
        marcaZero(pe->chk_Aliquota_tabP, pe->mskPE[4], pe->txtJustifLegalAliqIPIPE, justificativaIPI);
        pressiona(pe->cmdIncluir_tabProdutoEstrangeiro_CCI, QStringLiteral("Incluir produto PE"));

        PaginaPIsemPPB* s = j->paginaPIsemPPB;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPB::PAGINA);
        teste::ClicaAba(s->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
        teste::Digita(s->mskNumNCM_TabPIsemPPB, QStringLiteral("12345678"));
        teste::Digita(s->txtCodProdPIsemPPB, QStringLiteral("AB"));
        teste::Escolhe(s->cboUnidadePIsemPPB, QStringLiteral("CAIXA"));
        teste::Escolhe(s->cboLocalPIsemPPB, teste::AMAZONIA);
        teste::Digita(s->mskPIsemPPB[3], QStringLiteral("5"));
        pressiona(s->cmdIncluir_tabPIsemPPB_CCI, QStringLiteral("Incluir produto PI sem PPB"));
        teste::ClicaAba(s->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        teste::Escolhe(s->cboDocProdutoPIsemPPB, QStringLiteral("AB"));
        teste::Digita(s->mskNumNCMInsumo, QStringLiteral("87654321"));
        teste::Digita(s->txtCodInsPIsemPPB, QStringLiteral("I1"));
        teste::Escolhe(s->cboUnidadeInsumo, QStringLiteral("UNIDADE"));
        teste::Digita(s->mskPIsemPPB[4], QStringLiteral("2"));
        marcaZero(s->chk_Aliquota_tabPIsemPPB, s->mskPIsemPPB[5], s->txtJustifLegalAliqIIPIsemPPB, justificativaII);
        marcaZero(s->chk_Aliquota_tabPIsemPPBTIPI, s->mskPIsemPPB[6], s->txtJustifLegalAliqIPIPIsemPPB,
                  justificativaIPI);
        pressiona(s->cmdIncluirInsumo, QStringLiteral("Incluir insumo"));
    }

    // On the declaration read back: the PE product's row and the insumo's row each clicked,
    // altered unchanged and with another quantity; the product included at another destination.
    void passosMensal()
    {
        frmVUTmensalNovo* j = mensal();
        PaginaPE* pe = j->paginaPE;
        teste::ClicaAba(j->tabDeclaracao, PaginaPE::PAGINA);
        teste::ClicaAba(pe->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        const auto produto = [&](const QString& onde) {
            teste::ClicaLinha(pe->grdConsultaCodigoControleInterno, 1);
            confereCaixas(onde, {pe->chk_Aliquota_tabPE, pe->chk_Aliquota_tabP}, {pe->mskPE[3], pe->mskPE[4]},
                          {pe->txtJustifLegalAliqIIPE, pe->txtJustifLegalAliqIPIPE});
        };
        produto(QStringLiteral("PE row"));
        pressiona(pe->cmdAlterar_tabProdutoEstrangeiro_CCI, QStringLiteral("PE Alterar unchanged"));
        produto(QStringLiteral("PE row altered"));
        teste::Digita(pe->mskPE[2], QStringLiteral("6"));
        pressiona(pe->cmdAlterar_tabProdutoEstrangeiro_CCI, QStringLiteral("PE Alterar of the quantity"));
        produto(QStringLiteral("PE row of another quantity"));
        teste::Escolhe(pe->cboLocalPE, teste::DEMAIS);
        pressiona(pe->cmdIncluir_tabProdutoEstrangeiro_CCI, QStringLiteral("PE Incluir at another destination"));
        if (pe->grdConsultaCodigoControleInterno->rows() != 3)
            falhas << QStringLiteral("PE: %1 destinations").arg(pe->grdConsultaCodigoControleInterno->rows() - 1);

        PaginaPIsemPPB* s = j->paginaPIsemPPB;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPB::PAGINA);
        teste::ClicaAba(s->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
        teste::Escolhe(s->cboDocProdutoPIsemPPB, QStringLiteral("AB"));
        const auto insumo = [&](const QString& onde) {
            teste::ClicaLinha(s->grdConsultaInsumo_fraCCI, 1);
            confereCaixas(onde, {s->chk_Aliquota_tabPIsemPPB, s->chk_Aliquota_tabPIsemPPBTIPI},
                          {s->mskPIsemPPB[5], s->mskPIsemPPB[6]},
                          {s->txtJustifLegalAliqIIPIsemPPB, s->txtJustifLegalAliqIPIPIsemPPB});
        };
        insumo(QStringLiteral("insumo row"));
        pressiona(s->cmdAlterarInsumo, QStringLiteral("insumo Alterar unchanged"));
        insumo(QStringLiteral("insumo row altered"));
        teste::Digita(s->mskPIsemPPB[4], QStringLiteral("3"));
        pressiona(s->cmdAlterarInsumo, QStringLiteral("insumo Alterar of the quantity"));
        insumo(QStringLiteral("insumo row of another quantity"));
    }

    // Company, reference month and bank of a monthly declaration.
    void geralMensal(const QString& cnpj)
    {
        frmVUTmensalNovo* j = mensal();
        teste::Digita(j->mskDadosGerais[1], cnpj);
        teste::Digita(j->txtDadosGeraisMensal[0], QStringLiteral("03"));
        teste::Digita(j->txtDadosGeraisMensal[1], QStringLiteral("2008"));
        teste::Digita(j->txtDadosGerais[1], QStringLiteral("001"));
    }

    // A DCR item of product ABC whose reduction coefficient is 0.
    void dcrMensal()
    {
        PaginaPIcomPPB* p = mensal()->paginaPIcomPPB;
        teste::ClicaAba(janela->tabDeclaracao, PaginaPIcomPPB::PAGINA);
        QTest::mouseClick(p->optDCR_tabPIcomPPB_Mensal, Qt::LeftButton, {}, QPoint(8, p->optDCR_tabPIcomPPB_Mensal->height() / 2));
        teste::Digita(p->mskDCRPIcomPPB, QStringLiteral("123452000"));
        teste::Digita(p->txtCodProdDCRPIcomPPB, QStringLiteral("ABC"));
        teste::Escolhe(p->cboLocalDCR, teste::AMAZONIA);
        teste::Digita(p->mskPIcomPPB[1], QStringLiteral("12,5"));
        teste::Digita(p->mskPIcomPPB[2], QStringLiteral("0"));
        teste::Digita(p->mskPIcomPPB[3], QStringLiteral("3"));
        teste::Escolhe(p->cboUnidadeDCR, QStringLiteral("KILOGRAMA"));
        pressiona(p->cmdIncluir_tabPIcomPPB, QStringLiteral("Incluir DCR"));
    }
    void alteraDcrMensal()
    {
        PaginaPIcomPPB* p = mensal()->paginaPIcomPPB;
        teste::ClicaAba(janela->tabDeclaracao, PaginaPIcomPPB::PAGINA);
        QTest::mouseClick(p->optDCR_tabPIcomPPB_Mensal, Qt::LeftButton, {}, QPoint(8, p->optDCR_tabPIcomPPB_Mensal->height() / 2));
        teste::ClicaLinha(p->grdConsultaDCR_fraPIcomPPBMensal, 1);
        pressiona(p->cmdAlterar_tabPIcomPPB, QStringLiteral("DCR Alterar unchanged"));
    }

    // A PE product P2 with a DI under the Decreto-Lei and obsolescence, its total 0.
    void diObsoletaMensal()
    {
        PaginaPE* pe = mensal()->paginaPE;
        teste::ClicaAba(janela->tabDeclaracao, PaginaPE::PAGINA);
        teste::ClicaAba(pe->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        teste::Digita(pe->mskNumNCMPE, QStringLiteral("12345678"));
        teste::Digita(pe->txtCodProdPE, QStringLiteral("P2"));
        teste::Escolhe(pe->cboUnidadePE, QStringLiteral("UNIDADE"));
        teste::Digita(pe->mskPE[1], QStringLiteral("4"));
        teste::Escolhe(pe->cboLocalPE, teste::AMAZONIA);
        teste::Digita(pe->mskPE[2], QStringLiteral("4"));
        pressiona(pe->cmdIncluir_tabProdutoEstrangeiro_CCI, QStringLiteral("Incluir produto PE"));
        teste::ClicaAba(pe->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(pe->cboDocProdutoPE, QStringLiteral("P2"));
        teste::Escolhe(pe->cboLocalDestinoProduto, teste::AMAZONIA);
        QTest::mouseClick(pe->optDI_tabProdutoEstrangeiro, Qt::LeftButton, {}, QPoint(8, pe->optDI_tabProdutoEstrangeiro->height() / 2));
        teste::Digita(pe->mskNumDI_PE, ComDigito(QStringLiteral("071234567"), QStringLiteral("DI")));
        teste::Digita(pe->txtAdicaoDI_PE, QStringLiteral("1"));
        teste::Digita(pe->txtItemDI_PE, QStringLiteral("2"));
        teste::Digita(pe->mskPE[5], QStringLiteral("3"));
        plat::CaixaMarcacao* obsoleta = pe->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI;
        QTest::mouseClick(obsoleta, Qt::LeftButton, {}, QPoint(6, obsoleta->height() / 2));
        teste::Digita(pe->mskPE[7], QStringLiteral("0"));
        pressiona(pe->cmdIncluir_tabProdutoEstrangeiro, QStringLiteral("Incluir DI"));
    }
    void alteraDiMensal()
    {
        PaginaPE* pe = mensal()->paginaPE;
        teste::ClicaAba(janela->tabDeclaracao, PaginaPE::PAGINA);
        teste::ClicaAba(pe->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(pe->cboDocProdutoPE, QStringLiteral("P2"));
        teste::Escolhe(pe->cboLocalDestinoProduto, teste::AMAZONIA);
        QTest::mouseClick(pe->optDI_tabProdutoEstrangeiro, Qt::LeftButton, {}, QPoint(8, pe->optDI_tabProdutoEstrangeiro->height() / 2));
        teste::ClicaLinha(pe->grdConsultaDI_tabProdutoEstrangeiro, 1);
        pressiona(pe->cmdAlterar_tabProdutoEstrangeiro, QStringLiteral("DI Alterar unchanged"));
    }

    // --- The individual window ---

    // The company, an invoice to a company in SP (its CFOP and exit date as given) and a bank.
    void geralIndividual(const QString& cnpj, const QString& cfop, const QString& saida)
    {
        frmVUTindividualNovo* j = individual();
        teste::Digita(j->mskDadosGerais[1], cnpj);
        teste::Digita(j->mskDadosGerais[2], QStringLiteral("12345678"));
        teste::Digita(j->txtDadosGerais[1], QStringLiteral("001"));
        teste::Digita(j->mskDadosGeraisIndividual[3], QStringLiteral("1234"));
        teste::Digita(j->txtDadosGeraisIndividual[1], QStringLiteral("AB"));
        teste::Digita(j->mskDadosGeraisIndividual[0], QStringLiteral("05032009"));
        teste::Digita(j->mskDadosGeraisIndividual[1], saida);
        teste::Digita(j->txtDadosGeraisIndividual[2], cfop);
        QTest::mouseClick(j->optCNPJ_tabDadosGerais_Individual, Qt::LeftButton, {}, QPoint(6, 6));
        teste::Digita(j->mskDadosGeraisIndividual[2], QStringLiteral("11444777000161"));
        teste::Escolhe(j->cboUF, QStringLiteral("SP"));
    }

    // A DCR item 1 of product ABC whose reduction coefficient is 0.
    void dcrIndividual()
    {
        PaginaPIcomPPBIndividual* p = individual()->paginaPIcomPPB;
        plat::CampoMascarado* const* m = p->mskPIcomPPBIndividual;
        teste::ClicaAba(janela->tabDeclaracao, PaginaPIcomPPBIndividual::PAGINA);
        QTest::mouseClick(p->optDCR_tabPIcomPPB_Individual, Qt::LeftButton);
        teste::Digita(p->txtPIcomPPBIndividual[0], QStringLiteral("1"));
        // The DCR mask takes its digits from its first place.
        m[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m[2], Qt::Key_Home);
        QTest::keyClicks(m[2], QStringLiteral("100012000"));
        teste::Digita(p->txtCodProdDCRPIcomPPB, QStringLiteral("ABC"));
        teste::Escolhe(p->cboUnidadeDCR, QStringLiteral("METRO"));
        teste::Digita(m[3], QStringLiteral("12,5"));
        teste::Digita(m[4], QStringLiteral("3,25"));
        teste::Digita(m[5], QStringLiteral("0"));
        pressiona(p->cmdIncluir_tabPIcomPPB_Individual, QStringLiteral("Incluir DCR"));
    }
    void alteraDcrIndividual()
    {
        PaginaPIcomPPBIndividual* p = individual()->paginaPIcomPPB;
        teste::ClicaAba(janela->tabDeclaracao, PaginaPIcomPPBIndividual::PAGINA);
        QTest::mouseClick(p->optDCR_tabPIcomPPB_Individual, Qt::LeftButton);
        teste::ClicaLinha(p->grdConsultaDCR, 1);
        pressiona(p->cmdAlterar_tabPIcomPPB_Individual, QStringLiteral("DCR Alterar unchanged"));
    }

    // The general data, a PE item 1 of product P2 and a PI sem PPB item 2 of product AB with its
    // insumo I1, the item and the insumo each with both rates 0 and their justifications.
    void digitaIndividual(const QString& cnpj)
    {
        frmVUTindividualNovo* j = individual();
        geralIndividual(cnpj, QStringLiteral("5101"), QStringLiteral("06032009"));

        PaginaPEIndividual* pe = j->paginaPE;
        teste::ClicaAba(j->tabDeclaracao, PaginaPEIndividual::PAGINA);
        teste::ClicaAba(pe->tabProdutoEstrangeiro, 0);
        teste::Digita(pe->txtProdutoEstrangeiroNFS[0], QStringLiteral("1"));
        teste::Digita(pe->mskProdutoEstrangeiroNFS[0], QStringLiteral("12345678"));
        teste::Digita(pe->txtCodProdPE, QStringLiteral("P2"));
        teste::Escolhe(pe->cboUnidadePE, QStringLiteral("UNIDADE"));
        teste::Digita(pe->mskProdutoEstrangeiroNFS[1], QStringLiteral("12"));
        teste::Digita(pe->mskProdutoEstrangeiroNFS[2], QStringLiteral("1234,5"));
        teste::Digita(pe->mskProdutoEstrangeiroNFS[3], QStringLiteral("8,5"));
        marcaZero(pe->chk_AliquotaTEC_tabPE, pe->mskProdutoEstrangeiroNFS[6], pe->txtProdutoEstrangeiroNFS[4],
                  justificativaII);
        marcaZero(pe->chk_AliquotaTIPI_tabPE, pe->mskProdutoEstrangeiroNFS[7], pe->txtProdutoEstrangeiroNFS[5],
                  justificativaIPI);
        pressiona(pe->cmdIncluir_tabProdutoEstrangeiro, QStringLiteral("Incluir item PE"));

        PaginaPIsemPPBIndividual* s = j->paginaPIsemPPB;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPBIndividual::PAGINA);
        teste::ClicaAba(s->tabPIsemPPB, 0);
        teste::Digita(s->txtPIsemPPBNFS[0], QStringLiteral("2"));
        teste::Digita(s->mskPIsemPPBNFS[0], QStringLiteral("12345678"));
        teste::Digita(s->txtCodProdPIsemPPB, QStringLiteral("AB"));
        teste::Escolhe(s->cboUnidadePIsemPPB, QStringLiteral("UNIDADE"));
        teste::Digita(s->mskPIsemPPBNFS[1], QStringLiteral("12"));
        teste::Digita(s->mskPIsemPPBNFS[2], QStringLiteral("1234,5"));
        pressiona(s->cmdIncluir_tabPIsemPPB_NFS, QStringLiteral("Incluir item PI sem PPB"));
        teste::ClicaAba(s->tabPIsemPPB, 1);
        escolheUltimo(s->cboItem_PIsemPPB_Insumo);
        teste::Digita(s->txtCodInsPIsemPPB, QStringLiteral("I1"));
        teste::Digita(s->mskPIsemPPBNFS[5], QStringLiteral("87654321"));
        teste::Escolhe(s->cboUnidadeInsumo, QStringLiteral("UNIDADE"));
        teste::Digita(s->mskPIsemPPBNFS[6], QStringLiteral("2,5"));
        marcaZero(s->chk_AliquotaTEC_tabPIsemPPB, s->mskPIsemPPBNFS[7], s->txtPIsemPPBNFS[8], justificativaII);
        marcaZero(s->chk_AliquotaTIPI_tabPIsemPPB, s->mskPIsemPPBNFS[8], s->txtPIsemPPBNFS[9], justificativaIPI);
        pressiona(s->cmdIncluirInsumo, QStringLiteral("Incluir insumo"));
    }

    // On the declaration read back: the PE item's row and the insumo's row each clicked, altered
    // unchanged and with another quantity; the PE item's product included as item 3.
    void passosIndividual()
    {
        frmVUTindividualNovo* j = individual();
        PaginaPEIndividual* pe = j->paginaPE;
        teste::ClicaAba(j->tabDeclaracao, PaginaPEIndividual::PAGINA);
        teste::ClicaAba(pe->tabProdutoEstrangeiro, 0);
        const auto item = [&](const QString& onde) {
            teste::ClicaLinha(pe->grdConsultaNotaFiscalSaida, 1);
            confereCaixas(onde, {pe->chk_AliquotaTEC_tabPE, pe->chk_AliquotaTIPI_tabPE},
                          {pe->mskProdutoEstrangeiroNFS[6], pe->mskProdutoEstrangeiroNFS[7]},
                          {pe->txtProdutoEstrangeiroNFS[4], pe->txtProdutoEstrangeiroNFS[5]});
        };
        item(QStringLiteral("PE row"));
        pressiona(pe->cmdAlterar_tabProdutoEstrangeiro, QStringLiteral("PE Alterar unchanged"));
        item(QStringLiteral("PE row altered"));
        teste::Digita(pe->mskProdutoEstrangeiroNFS[1], QStringLiteral("7"));
        pressiona(pe->cmdAlterar_tabProdutoEstrangeiro, QStringLiteral("PE Alterar of the quantity"));
        item(QStringLiteral("PE row of another quantity"));
        teste::Digita(pe->txtProdutoEstrangeiroNFS[0], QStringLiteral("3"));
        pressiona(pe->cmdIncluir_tabProdutoEstrangeiro, QStringLiteral("PE Incluir as item 3"));
        if (pe->grdConsultaNotaFiscalSaida->rows() != 3)
            falhas << QStringLiteral("PE: %1 items").arg(pe->grdConsultaNotaFiscalSaida->rows() - 1);

        PaginaPIsemPPBIndividual* s = j->paginaPIsemPPB;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPBIndividual::PAGINA);
        teste::ClicaAba(s->tabPIsemPPB, 1);
        escolheUltimo(s->cboItem_PIsemPPB_Insumo);
        const auto insumo = [&](const QString& onde) {
            teste::ClicaLinha(s->grdConsultaInsumo, 1);
            confereCaixas(onde, {s->chk_AliquotaTEC_tabPIsemPPB, s->chk_AliquotaTIPI_tabPIsemPPB},
                          {s->mskPIsemPPBNFS[7], s->mskPIsemPPBNFS[8]}, {s->txtPIsemPPBNFS[8], s->txtPIsemPPBNFS[9]});
        };
        insumo(QStringLiteral("insumo row"));
        pressiona(s->cmdAlterarInsumo, QStringLiteral("insumo Alterar unchanged"));
        insumo(QStringLiteral("insumo row altered"));
        teste::Digita(s->mskPIsemPPBNFS[6], QStringLiteral("3"));
        pressiona(s->cmdAlterarInsumo, QStringLiteral("insumo Alterar of the quantity"));
        insumo(QStringLiteral("insumo row of another quantity"));
    }
};

} // namespace

class TesteZerosEBrancos : public QObject {
    Q_OBJECT

private slots:
    void aliquotasZero_data()
    {
        CasosPorJanelaEOperacao();
    }
    void aliquotasZero()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, backup);
        QTemporaryDir pasta;
        const QStringList digitadas = mensal ? QStringList{comZero(QStringLiteral("insumo I1 de AB")),
                                                           comZero(QStringLiteral("produto P2"))}
                                             : QStringList{comZero(QStringLiteral("insumo I1 de 2")),
                                                           comZero(QStringLiteral("item 1"))};
        QString primeira;
        {
            Janelas p;
            // Made under the program's message answerer: the check shows its refusals.
            const QString cnpj = CnpjDoCaso(7);
            QVERIFY(p.novaDeclaracao(mensal));
            if (mensal)
                p.digitaMensal(cnpj);
            else
                p.digitaIndividual(cnpj);
            const Montagem m = p.salvaEFecha(false, cnpj);
            QVERIFY2(!m.id.isEmpty(), qPrintable(m.registro.join(u'\n') + p.falhas.join(u'\n')));
            // What the window keeps of a rate typed as 0.
            QCOMPARE(aliquotas(m.id, mensal), digitadas);
            primeira = p.grava(m.id, backup, pasta.filePath(QStringLiteral("primeira")));
            QVERIFY2(!primeira.isEmpty(), qPrintable(p.falhas.join(u'\n')));
            QCOMPARE(p.falhas.join(u'\n'), QString());
        }
        QString depois;
        {
            Janelas p;
            const QString id = p.le(primeira, backup);
            QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
            if (aliquotas(id, mensal) != digitadas)
                p.falhas << QStringLiteral("read back as:\n  %1").arg(aliquotas(id, mensal).join(QLatin1String("\n  ")));
            const QString segunda = p.grava(id, backup, pasta.filePath(QStringLiteral("segunda")));
            if (teste::ConteudoArquivo(segunda) != teste::ConteudoArquivo(primeira))
                p.falhas << QStringLiteral("written again otherwise");

            QVERIFY2(p.abre(id, mensal), qPrintable(p.mensagens.textos().join(u'\n')));
            if (mensal)
                p.passosMensal();
            else
                p.passosIndividual();
            // The rows altered and the one included keep the rates and their justifications.
            const QStringList alteradas = mensal ? digitadas
                                                 : QStringList{comZero(QStringLiteral("insumo I1 de 2")),
                                                               comZero(QStringLiteral("item 1")),
                                                               comZero(QStringLiteral("item 3"))};
            const QStringList guardadas = aliquotas(id, mensal);
            if (guardadas != alteradas)
                p.falhas << QStringLiteral("stored after the steps:\n  %1").arg(guardadas.join(QLatin1String("\n  ")));
            p.salva();
            depois = p.grava(id, backup, pasta.filePath(QStringLiteral("depois")));
            QCOMPARE(p.falhas.join(u'\n'), QString());
        }
        {
            // The declaration worked on comes back as it was saved, and is written the same way.
            Janelas p;
            const QString id = p.le(depois, backup);
            QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
            const QString deNovo = p.grava(id, backup, pasta.filePath(QStringLiteral("de_novo")));
            QCOMPARE(teste::ConteudoArquivo(deNovo), teste::ConteudoArquivo(depois));
            QCOMPARE(aliquotas(id, mensal).size(), mensal ? 2 : 3);
            for (const QString& l : aliquotas(id, mensal))
                QVERIFY2(l.endsWith(comZero(QString())), qPrintable(l));
        }
    }

    // A rate's justification typed with blanks around it, on every page that has rates (the
    // monthly PE product and PI sem PPB insumo, the individual PE item and PI sem PPB insumo, II
    // and IPI each): the window stores it without them, as the file brings it back, so the
    // declaration read back is written as the first file.
    void justificativasComBrancos_data()
    {
        CasosPorJanelaEOperacao();
    }
    void justificativasComBrancos()
    {
        QFETCH(bool, mensal);
        QFETCH(bool, backup);
        QTemporaryDir pasta;
        const QStringList guardadas = mensal ? QStringList{comZero(QStringLiteral("insumo I1 de AB")),
                                                           comZero(QStringLiteral("produto P2"))}
                                             : QStringList{comZero(QStringLiteral("insumo I1 de 2")),
                                                           comZero(QStringLiteral("item 1"))};
        QString primeira;
        {
            Janelas p;
            p.justificativaII = QStringLiteral("  ") + JUST_II + QStringLiteral("  ");
            p.justificativaIPI = QStringLiteral(" ") + JUST_IPI + QStringLiteral("   ");
            const QString cnpj = CnpjDoCaso(9);
            QVERIFY(p.novaDeclaracao(mensal));
            if (mensal)
                p.digitaMensal(cnpj);
            else
                p.digitaIndividual(cnpj);
            const Montagem m = p.salvaEFecha(false, cnpj);
            QVERIFY2(!m.id.isEmpty(), qPrintable(m.registro.join(u'\n') + p.falhas.join(u'\n')));
            QCOMPARE(aliquotas(m.id, mensal), guardadas);
            primeira = p.grava(m.id, backup, pasta.filePath(QStringLiteral("primeira")));
            QVERIFY2(!primeira.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        }
        Janelas p;
        const QString id = p.le(primeira, backup);
        QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        QCOMPARE(aliquotas(id, mensal), guardadas);
        const QString segunda = p.grava(id, backup, pasta.filePath(QStringLiteral("segunda")));
        QCOMPARE(p.falhas.join(u'\n'), QString());
        QCOMPARE(teste::ConteudoArquivo(segunda), teste::ConteudoArquivo(primeira));
    }

    // A quantity or unit value an older database stored as 0 where the field refuses 0: the
    // row's unchanged Alterar is refused with the field's message and the focus on it, on each
    // item page the declaration has (the monthly PE product's and PI sem PPB product's
    // destination quantity, the individual PE item's quantity and unit value and PI sem PPB
    // item's quantity), and nothing changes. Written and read back, such a row comes back
    // without the zeros (the file's zero reads as none): the Alterar then asks for the quantity,
    // then for the unit value, and takes the row once both are typed.
    void zeroGuardadoRecusado_data()
    {
        QTest::addColumn<bool>("mensal");
        QTest::newRow("mensal") << true;
        QTest::newRow("individual") << false;
    }
    void zeroGuardadoRecusado()
    {
        QFETCH(bool, mensal);
        const QString valores = mensal ? QStringLiteral("SELECT QT_PROD_LOC_DEST FROM DESTINO_ITEM_VUT_MEN ORDER BY 1")
                                       : QStringLiteral("SELECT QT_INT_UNID_NFS || '|' || VL_INT_UNID_NFS FROM ITEM_NFS_PE "
                                                        "UNION ALL SELECT QT_INT_UNID_NFS FROM ITEM_NFS_PI_SEM_PPB");
        // A row's Alterar pressed until it is taken: each refusal's message and field, where the
        // value then typed goes; the page's values unchanged until the last one.
        struct Passo {
            QString mensagem;
            plat::CampoTexto* campo;
            QString digitado;
        };
        const auto altera = [&valores](Janelas& p, plat::Abas* subpaginas, int pagina, plat::Grade* grade,
                                       QAbstractButton* alterar, const QList<Passo>& passos) {
            teste::ClicaAba(p.janela->tabDeclaracao, pagina);
            teste::ClicaAba(subpaginas, 0);
            teste::ClicaLinha(grade, 1);
            const QStringList antes = teste::Consulta(valores);
            for (const Passo& passo : passos) {
                p.mensagens.limpa();
                QTest::mouseClick(alterar, Qt::LeftButton, {}, QPoint(6, alterar->height() / 2));
                if (p.mensagens.textos() != QStringList{passo.mensagem} || QApplication::focusWidget() != passo.campo
                    || p.janela->tabDeclaracao->currentIndex() != pagina || subpaginas->currentIndex() != 0)
                    p.falhas << QStringLiteral("page %1: \"%2\", the focus on %3")
                                    .arg(pagina)
                                    .arg(p.mensagens.textos().join(u'|'), teste::NomeDoControle(QApplication::focusWidget()));
                if (teste::Consulta(valores) != antes)
                    p.falhas << QStringLiteral("page %1 stored %2").arg(pagina).arg(teste::Consulta(valores).join(u' '));
                teste::Digita(passo.campo, passo.digitado);
            }
            p.pressiona(alterar, QStringLiteral("page %1 Alterar once typed").arg(pagina));
        };
        QTemporaryDir pasta;
        QString arquivo;
        {
            Janelas p;
            const QString cnpj = CnpjDoCaso(11);
            QVERIFY(p.novaDeclaracao(mensal));
            if (mensal)
                p.digitaMensal(cnpj);
            else
                p.digitaIndividual(cnpj);
            const Montagem m = p.salvaEFecha(false, cnpj);
            QVERIFY2(!m.id.isEmpty(), qPrintable(m.registro.join(u'\n') + p.falhas.join(u'\n')));
            if (mensal) {
                teste::Executa(QStringLiteral("UPDATE DESTINO_ITEM_VUT_MEN SET QT_PROD_LOC_DEST = '0,00000'"));
            } else {
                teste::Executa(QStringLiteral("UPDATE ITEM_NFS_PE SET QT_INT_UNID_NFS = '0,00000', "
                                              "VL_INT_UNID_NFS = '0,0000000'"));
                teste::Executa(QStringLiteral("UPDATE ITEM_NFS_PI_SEM_PPB SET QT_INT_UNID_NFS = '0,00000'"));
                arquivo = p.grava(m.id, true, pasta.filePath(QStringLiteral("zeros")));
            }
            QVERIFY2(p.abre(m.id, mensal), qPrintable(p.mensagens.textos().join(u'\n')));
            if (mensal) {
                PaginaPE* pe = p.mensal()->paginaPE;
                altera(p, pe->tabProdutoEstrangeiro, PaginaPE::PAGINA, pe->grdConsultaCodigoControleInterno,
                       pe->cmdAlterar_tabProdutoEstrangeiro_CCI, {{msg::ZERO_PE, pe->mskPE[2], QStringLiteral("4")}});
                PaginaPIsemPPB* s = p.mensal()->paginaPIsemPPB;
                altera(p, s->tabPIsemPPB, PaginaPIsemPPB::PAGINA, s->grdConsultaProduto_fraPIsemPPB,
                       s->cmdAlterar_tabPIsemPPB_CCI,
                       {{QStringLiteral("Este campo não pode ser zero."), s->mskPIsemPPB[3], QStringLiteral("5")}});
                QCOMPARE(p.falhas.join(u'\n'), QString());
                QCOMPARE(teste::Consulta(valores), (QStringList{"4,00000", "5,00000"}));
                p.fecha();
                return;
            }
            PaginaPEIndividual* pe = p.individual()->paginaPE;
            altera(p, pe->tabProdutoEstrangeiro, PaginaPEIndividual::PAGINA, pe->grdConsultaNotaFiscalSaida,
                   pe->cmdAlterar_tabProdutoEstrangeiro,
                   {{msg::MAIOR_QUE_ZERO, pe->mskProdutoEstrangeiroNFS[1], QStringLiteral("12")},
                    {msg::MAIOR_QUE_ZERO, pe->mskProdutoEstrangeiroNFS[2], QStringLiteral("1234,5")}});
            PaginaPIsemPPBIndividual* s = p.individual()->paginaPIsemPPB;
            altera(p, s->tabPIsemPPB, PaginaPIsemPPBIndividual::PAGINA, s->grdConsultaProduto,
                   s->cmdAlterar_tabPIsemPPB_NFS, {{msg::MAIOR_QUE_ZERO, s->mskPIsemPPBNFS[1], QStringLiteral("12")}});
            QCOMPARE(p.falhas.join(u'\n'), QString());
            QCOMPARE(teste::Consulta(valores), (QStringList{"12,00000|1234,5000000", "12,00000"}));
            p.fecha();
        }
        // Read back, the zeros come as none; the alter asks for each value by its own message.
        Janelas p;
        const QString id = p.le(arquivo, true);
        QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        QCOMPARE(teste::Consulta(valores), (QStringList{"|", ""}));
        QVERIFY2(p.abre(id, false), qPrintable(p.mensagens.textos().join(u'\n')));
        PaginaPEIndividual* pe = p.individual()->paginaPE;
        altera(p, pe->tabProdutoEstrangeiro, PaginaPEIndividual::PAGINA, pe->grdConsultaNotaFiscalSaida,
               pe->cmdAlterar_tabProdutoEstrangeiro,
               {{msg::QUANTIDADE_VAZIA_PEI, pe->mskProdutoEstrangeiroNFS[1], QStringLiteral("12")},
                {msg::VALOR_VAZIO_PEI, pe->mskProdutoEstrangeiroNFS[2], QStringLiteral("1234,5")}});
        QCOMPARE(p.falhas.join(u'\n'), QString());
        QCOMPARE(teste::Consulta(valores), (QStringList{"12,00000|1234,5000000", ""}));
        p.fecha();
    }

    // A value the window takes as 0 where it refuses it empty, typed, written, read back: it
    // comes back as the 0 the window keeps, the row's unchanged Alterar is accepted and keeps it,
    // and the declaration is saved and written.
    void valoresZero_data()
    {
        QTest::addColumn<int>("caso"); // 0 monthly DCR, 1 individual DCR, 2 monthly obsolete DI
        QTest::addColumn<bool>("backup");
        QTest::newRow("mensal, coeficiente de DCR zero, Restaurar Backup") << 0 << true;
        QTest::newRow("individual, coeficiente de DCR zero, Importar VUT") << 1 << false;
        QTest::newRow("mensal, total de DI obsoleta zero, Importar VUT") << 2 << false;
    }
    void valoresZero()
    {
        QFETCH(int, caso);
        QFETCH(bool, backup);
        const bool mensal = caso != 1;
        const QString consulta =
            caso == 0 ? QStringLiteral("SELECT d.PC_COEF_REDUCAO_II FROM ITEM_VUT_MEN i JOIN DESTINO_ITEM_VUT_MEN d "
                                       "ON d.ID_ITEM_VUT = i.ID_ITEM_VUT WHERE i.ID_VUT_MICRO = ?")
            : caso == 1 ? QStringLiteral("SELECT r.PC_COEF_REDUCAO_II FROM NOTA_FISCAL_SAIDA n JOIN ITEM_NFS i "
                                         "ON i.ID_NFS = n.ID_NFS JOIN DCR r ON r.ID_ITEM = i.ID_ITEM WHERE n.ID_VUT_MICRO = ?")
                        : QStringLiteral("SELECT v.VL_TOT_PROD_OBSOLE FROM ITEM_VUT_MEN i JOIN DESTINO_ITEM_VUT_MEN d "
                                         "ON d.ID_ITEM_VUT = i.ID_ITEM_VUT JOIN ITEM_DI_PE_MEN di "
                                         "ON di.ID_DEST_PRODUTO = d.ID_DEST_PRODUTO JOIN ITEM_IMPORT_288_PE_MEN v "
                                         "ON v.ID_ITEM_DI = di.ID_ITEM_DI WHERE i.ID_VUT_MICRO = ?");
        const QStringList zero{QStringLiteral("0,00")};
        QTemporaryDir pasta;
        QString primeira;
        {
            Janelas p;
            const QString cnpj = CnpjDoCaso(10 + caso);
            QVERIFY(p.novaDeclaracao(mensal));
            if (mensal)
                p.geralMensal(cnpj);
            else
                p.geralIndividual(cnpj, QStringLiteral("5101"), QStringLiteral("06032009"));
            if (caso == 0)
                p.dcrMensal();
            else if (caso == 1)
                p.dcrIndividual();
            else
                p.diObsoletaMensal();
            const Montagem m = p.salvaEFecha(false, cnpj);
            QVERIFY2(!m.id.isEmpty(), qPrintable(m.registro.join(u'\n') + p.falhas.join(u'\n')));
            QCOMPARE(teste::Consulta(consulta, {m.id}), zero);
            primeira = p.grava(m.id, backup, pasta.filePath(QStringLiteral("primeira")));
            QVERIFY2(!primeira.isEmpty(), qPrintable(p.falhas.join(u'\n')));
            QCOMPARE(p.falhas.join(u'\n'), QString());
        }
        {
            Janelas p;
            const QString id = p.le(primeira, backup);
            QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
            if (teste::Consulta(consulta, {id}) != zero)
                p.falhas << QStringLiteral("read back as \"%1\"").arg(teste::Consulta(consulta, {id}).join(u' '));
            QVERIFY2(p.abre(id, mensal), qPrintable(p.mensagens.textos().join(u'\n')));
            if (caso == 0)
                p.alteraDcrMensal();
            else if (caso == 1)
                p.alteraDcrIndividual();
            else
                p.alteraDiMensal();
            if (teste::Consulta(consulta, {id}) != zero)
                p.falhas << QStringLiteral("altered as \"%1\"").arg(teste::Consulta(consulta, {id}).join(u' '));
            // A real change, so that Salvar has something to keep.
            teste::ClicaAba(p.janela->tabDeclaracao, 0);
            teste::Digita(mensal ? p.mensal()->txtDadosGerais[1] : p.individual()->txtDadosGerais[1], QStringLiteral("002"));
            p.salva();
            if (teste::Consulta(consulta, {id}) != zero)
                p.falhas << QStringLiteral("saved as \"%1\"").arg(teste::Consulta(consulta, {id}).join(u' '));
            QVERIFY(!p.grava(id, backup, pasta.filePath(QStringLiteral("depois"))).isEmpty());
            QCOMPARE(p.falhas.join(u'\n'), QString());
        }
    }

    // An individual declaration typed with the CFOP or the exit date left blank, as the general
    // data allow, written and read back: it stays blank, the general data let the clerk on to an
    // item page, where an item is included, and the declaration is saved, still blank, and
    // written.
    void dadosGeraisEmBranco_data()
    {
        QTest::addColumn<QString>("cfop");
        QTest::addColumn<QString>("saida");
        QTest::addColumn<bool>("backup");
        QTest::newRow("CFOP em branco, Restaurar Backup") << QString() << QStringLiteral("06032009") << true;
        QTest::newRow("CFOP em branco, Importar VUT") << QString() << QStringLiteral("06032009") << false;
        QTest::newRow("data de saída em branco, Importar VUT") << QStringLiteral("5101") << QString() << false;
    }
    void dadosGeraisEmBranco()
    {
        QFETCH(QString, cfop);
        QFETCH(QString, saida);
        QFETCH(bool, backup);
        QTemporaryDir pasta;
        const auto nota = [](const QString& id) {
            return teste::Consulta(QStringLiteral("SELECT CD_OP_FISCAL, DT_SAIDA_NF_SAIDA FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = ?"),
                                   {id});
        };
        const QStringList guardada{cfop + u'|' + saida};
        QString primeira;
        {
            Janelas p;
            const QString cnpj = CnpjDoCaso(8);
            QVERIFY(p.novaDeclaracao(false));
            p.geralIndividual(cnpj, cfop, saida);
            const Montagem m = p.salvaEFecha(false, cnpj);
            QVERIFY2(!m.id.isEmpty(), qPrintable(m.registro.join(u'\n')));
            QCOMPARE(nota(m.id), guardada);
            primeira = p.grava(m.id, backup, pasta.filePath(QStringLiteral("primeira")));
            QVERIFY2(!primeira.isEmpty(), qPrintable(p.falhas.join(u'\n')));
        }
        {
            Janelas p;
            const QString id = p.le(primeira, backup);
            QVERIFY2(!id.isEmpty(), qPrintable(p.falhas.join(u'\n')));
            if (nota(id) != guardada)
                p.falhas << QStringLiteral("read back as %1").arg(nota(id).join(u' '));
            QVERIFY2(p.abre(id, false), qPrintable(p.mensagens.textos().join(u'\n')));
            frmVUTindividualNovo* j = p.individual();
            Pagina100NacionalIndividual* n = j->pagina100Nacional;
            p.mensagens.limpa();
            teste::ClicaAba(j->tabDeclaracao, Pagina100NacionalIndividual::PAGINA);
            if (p.mensagens.quantidade() > 0 || j->tabDeclaracao->currentIndex() != Pagina100NacionalIndividual::PAGINA)
                p.falhas << QStringLiteral("the general data kept the clerk: ") + p.mensagens.textos().join(u'|');
            teste::Digita(n->txt100NacionalIndividual[0], QStringLiteral("1"));
            teste::Digita(n->msk100NacionalIndividual[0], QStringLiteral("12345678"));
            teste::Digita(n->txtCodProd100N, QStringLiteral("Q2"));
            teste::Escolhe(n->cboUnidade100, QStringLiteral("UNIDADE"));
            teste::Digita(n->msk100NacionalIndividual[1], QStringLiteral("12"));
            teste::Digita(n->msk100NacionalIndividual[2], QStringLiteral("1234,5"));
            teste::Digita(n->msk100NacionalIndividual[3], QStringLiteral("8,5"));
            p.pressiona(n->cmdIncluir_tab100NacionalIndividual, QStringLiteral("Incluir item 100% nacional"));
            p.salva();
            if (nota(id) != guardada)
                p.falhas << QStringLiteral("saved as %1").arg(nota(id).join(u' '));
            QVERIFY(!p.grava(id, backup, pasta.filePath(QStringLiteral("depois"))).isEmpty());
            QCOMPARE(p.falhas.join(u'\n'), QString());
        }
    }
};

QTEST_MAIN(TesteZerosEBrancos)
#include "tst_zerosebrancos.moc"
