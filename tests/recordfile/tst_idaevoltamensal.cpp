// Monthly declarations typed into their window (new declaration, the general data, each page's
// Incluir, the retificação and mandado values), saved by Salvar or by Fechar answered Sim, then
// written by Gravar Backup and Gravar para Transmissão, read back into a fresh database and
// written again: whatever the window saved is written by both operations and comes back to
// the same bytes. The backup's records of an insumo's destinations (a record 33 with the
// records 34 to 36 under it) are compared as groups in any order: the reader stores the
// destinations in fixed slots, so the restored declaration writes them in slot order.
//
// A declaration the window refuses to save is skipped and counted; the tally of saved and
// refused declarations by modality and document kind is printed, and a modality or kind never
// saved fails the test. The cases are a fixed table and random declarations from a fixed list
// of seeds (the names, seeds and counts are in the output); for a longer run by hand,
// VUT_IDA_VOLTA_SEMENTES=<n> takes n seeds (the fixed ones first, then 1, 2, ...) and
// VUT_IDA_VOLTA_CASOS=<n> the random declarations per seed (default 3):
//
//     VUT_IDA_VOLTA_SEMENTES=20 QT_QPA_PLATFORM=offscreen build-testes/tests/recordfile_testes \
//         recordfile_tst_idaevoltamensal
#include "ApoioTeste.h"
#include "IdaEVoltaJanela.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/PaginaPE.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QTest>

using namespace vut;
using namespace teste::idavolta;

namespace {

const QStringList DESTINOS = {teste::AMAZONIA, teste::DEMAIS, teste::AMAZONIA_ALC, teste::DEMAIS_ALC};

struct ProdutoSemPPB {
    QString quantidade;  // at the destination
    QString porProduto;  // of insumo I1 per unit of product
};

struct Caso {
    QString nome;
    int documentoPE = -1; // -1 no PE item; else 0 DI, 1 DSI, 2 NFA (3: the product alone)
    QString quantidadePE = QStringLiteral("7");
    int picom = -1;       // -1 none, 0 DCR-E, 1 DCR
    QList<ProdutoSemPPB> semPPB; // products AB and Q1 (at most two), each using insumo I1
    int documentoSemPPB = -1;    // as documentoPE, for insumo I1
    bool nacional = false;
    bool mandado = false;
    Retificacao retificacao = Retificacao::Nenhuma;
    QString destino = teste::AMAZONIA;
    bool fechaComSim = false;
};

// The declarations of the table: each modality and kind alone, all together, the retificação
// states, and the insumo totals at and over what record 33 holds.
QList<Caso> Tabela()
{
    QList<Caso> r;
    auto caso = [&r](const char* nome) -> Caso& {
        r << Caso{};
        r.last().nome = QString::fromUtf8(nome);
        return r.last();
    };
    caso("PE com DI").documentoPE = 0;
    caso("PE com DSI").documentoPE = 1;
    caso("PE com NFA").documentoPE = 2;
    caso("PI com PPB, DCR-E").picom = 0;
    caso("PI com PPB, DCR").picom = 1;
    {
        Caso& c = caso("PI sem PPB com DI");
        c.semPPB = {{"7", "2"}};
        c.documentoSemPPB = 0;
    }
    {
        Caso& c = caso("PI sem PPB com DSI");
        c.semPPB = {{"7", "2"}};
        c.documentoSemPPB = 1;
    }
    {
        Caso& c = caso("PI sem PPB com NFA");
        c.semPPB = {{"7", "2"}};
        c.documentoSemPPB = 2;
        c.fechaComSim = true;
    }
    caso("100% nacional").nacional = true;
    {
        Caso& c = caso("todas as modalidades, mandado, Fechar + Sim");
        c.documentoPE = 0;
        c.picom = 0;
        c.semPPB = {{"3", "1,5"}, {"4", "0,5"}};
        c.documentoSemPPB = 2;
        c.nacional = true;
        c.mandado = true;
        c.destino = teste::DEMAIS_ALC;
        c.fechaComSim = true;
    }
    AcrescentaRetificacoes(r);
    const std::pair<const char*, QList<ProdutoSemPPB>> totais[] = {
        {"insumo de 500000000 x 2", {{"500000000", "2"}}},
        {"insumo da maior quantidade x 2", {{"999999999,99999", "2"}}},
        {"dois produtos de 600000000 com o mesmo insumo", {{"600000000", "1"}, {"600000000", "1"}}},
        {"o maior total que cabe", {{"499999999,99999", "2"}}},
    };
    for (const auto& [nome, produtos] : totais) {
        Caso& c = caso(nome);
        c.semPPB = produtos;
        c.documentoSemPPB = 0;
    }
    return r;
}

// A declaration of random choices: which pages hold an item and its document kind, the
// quantities (small, large, at the edge of the insumo total), the destination, the
// retificação's state, the mandado and the way it is saved.
Caso Sorteado(QRandomGenerator& g, int n)
{
    Caso c;
    c.nome = QStringLiteral("sorteada %1").arg(n);
    auto moeda = [&g](int faces) { return int(g.bounded(faces)); };
    if (moeda(2))
        c.documentoPE = moeda(4);
    const QStringList grandes = {"7", "1234,5", "999999999,99999"};
    c.quantidadePE = grandes.at(moeda(grandes.size()));
    if (moeda(2))
        c.picom = moeda(2);
    if (moeda(2)) {
        const QStringList quantidades = {"7", "3,5", "250000000", "500000000", "600000000", "999999999,99999"};
        const QStringList porProduto = {"1", "2", "0,5", "0,00001"};
        const int produtos = 1 + moeda(2);
        for (int i = 0; i < produtos; ++i)
            c.semPPB << ProdutoSemPPB{quantidades.at(moeda(quantidades.size())), porProduto.at(moeda(porProduto.size()))};
        c.documentoSemPPB = moeda(4);
    }
    c.nacional = moeda(2) || (c.documentoPE < 0 && c.picom < 0 && c.semPPB.isEmpty());
    c.mandado = moeda(4) == 0;
    c.retificacao = RetificacaoSorteada(g);
    c.destino = DESTINOS.at(moeda(DESTINOS.size()));
    c.fechaComSim = moeda(2);
    return c;
}

struct Mensal : Programa {
    frmVUTmensalNovo* j = nullptr;

    Mensal() { RegistraJanelaMensal(); }
    ~Mensal() override { CriaJanelaMensal = nullptr; }

    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void clicaOpcao(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

    void geral(const QString& cnpj, int n)
    {
        teste::Digita(j->mskDadosGerais[1], cnpj);
        teste::Digita(j->txtDadosGeraisMensal[0], QStringLiteral("%1").arg(1 + n % 12, 2, 10, QLatin1Char('0')));
        teste::Digita(j->txtDadosGeraisMensal[1], QStringLiteral("2008"));
        teste::Digita(j->txtDadosGerais[1], QStringLiteral("001"));
    }

    void produtoEstrangeiro(const Caso& c)
    {
        PaginaPE* p = j->paginaPE;
        teste::ClicaAba(j->tabDeclaracao, PaginaPE::PAGINA);
        teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_PRODUTO);
        teste::Digita(p->mskNumNCMPE, QStringLiteral("12345678"));
        teste::Digita(p->txtCodProdPE, QStringLiteral("P2"));
        teste::Escolhe(p->cboUnidadePE, QStringLiteral("UNIDADE"));
        teste::Digita(p->mskPE[1], c.quantidadePE);
        teste::Escolhe(p->cboLocalPE, c.destino);
        teste::Digita(p->mskPE[2], c.quantidadePE);
        if (!inclui(p->cmdIncluir_tabProdutoEstrangeiro_CCI, QStringLiteral("produto PE")))
            return;
        incluidos << PE;
        if (c.documentoPE > 2)
            return;
        teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(p->cboDocProdutoPE, QStringLiteral("P2"));
        teste::Escolhe(p->cboLocalDestinoProduto, c.destino);
        if (c.documentoPE == 0) {
            clica(p->optDI_tabProdutoEstrangeiro);
            teste::Digita(p->mskNumDI_PE, ComDigito(QStringLiteral("071234567"), QStringLiteral("DI")));
            teste::Digita(p->txtAdicaoDI_PE, QStringLiteral("1"));
            teste::Digita(p->txtItemDI_PE, QStringLiteral("2"));
            teste::Digita(p->mskPE[5], QStringLiteral("3"));
            teste::Digita(p->txtMoedaDI_PE[0], QStringLiteral("220"));
            teste::Digita(p->mskVlUnitMedidaDI_PE[0], QStringLiteral("10"));
        } else if (c.documentoPE == 1) {
            clica(p->optDSI_tabProdutoEstrangeiro);
            teste::Digita(p->txtNumDSI_PE, ComDigito(QStringLiteral("091234567"), QStringLiteral("DSI")));
            teste::Digita(p->txtNumBemDSI_PE, QStringLiteral("1"));
            teste::Digita(p->mskQtUnidMedComDSI_PE, QStringLiteral("3"));
        } else {
            clica(p->optNFA_tabProdutoEstrangeiro);
            teste::Digita(p->mskPIsemPPBNFA4, QStringLiteral("1234"));
            teste::Digita(p->txtSerieNFA_PE, QStringLiteral("A"));
            teste::Digita(p->mskPEDocOrigemMensal, QStringLiteral("15032008"));
            teste::Digita(p->txtItemNFA_PE, QStringLiteral("1"));
            teste::Digita(p->mskQtUnidMedComNFA_PE, QStringLiteral("3"));
            teste::Digita(p->mskVlUnitMedComNFA_PE, QStringLiteral("10"));
        }
        const QString tipo = QStringList{DI, DSI, NFA}.at(c.documentoPE);
        if (inclui(p->cmdIncluir_tabProdutoEstrangeiro, QStringLiteral("documento PE ") + tipo))
            incluidos << tipo;
    }

    void comPPB(const Caso& c)
    {
        PaginaPIcomPPB* p = j->paginaPIcomPPB;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIcomPPB::PAGINA);
        if (c.picom == 0) {
            clicaOpcao(p->optDCRE_tabPIcomPPB_Mensal);
            teste::Digita(p->mskDCREPIcomPPB, QStringLiteral("2005123450"));
            teste::Digita(p->txtCodProdDCREPIcomPPB, QStringLiteral("ABC"));
            teste::Escolhe(p->cboLocalDCRE, c.destino);
            teste::Digita(p->mskPIcomPPB[0], QStringLiteral("3"));
            teste::Digita(p->mskVlPisDCRE, QStringLiteral("1,5"));
            teste::Digita(p->mskVlCofinsDCRE, QStringLiteral("2"));
        } else {
            clicaOpcao(p->optDCR_tabPIcomPPB_Mensal);
            teste::Digita(p->mskDCRPIcomPPB, QStringLiteral("123452000"));
            teste::Digita(p->txtCodProdDCRPIcomPPB, QStringLiteral("ABC"));
            teste::Escolhe(p->cboLocalDCR, c.destino);
            teste::Digita(p->mskPIcomPPB[1], QStringLiteral("12,5"));
            teste::Digita(p->mskPIcomPPB[2], QStringLiteral("40"));
            teste::Digita(p->mskPIcomPPB[3], QStringLiteral("3"));
            teste::Escolhe(p->cboUnidadeDCR, QStringLiteral("KILOGRAMA"));
            teste::Digita(p->mskVlPisDCR, QStringLiteral("1,5"));
            teste::Digita(p->mskVlCofinsDCR, QStringLiteral("2"));
        }
        if (inclui(p->cmdIncluir_tabPIcomPPB, QStringLiteral("item PI com PPB")))
            incluidos << PI_COM_PPB;
    }

    void semPPB(const Caso& c)
    {
        PaginaPIsemPPB* p = j->paginaPIsemPPB;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPB::PAGINA);
        const QStringList codigos = {QStringLiteral("AB"), QStringLiteral("Q1")};
        bool algumInsumo = false;
        for (int i = 0; i < c.semPPB.size(); ++i) {
            const ProdutoSemPPB& produto = c.semPPB.at(i);
            teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_PRODUTO);
            teste::Digita(p->mskNumNCM_TabPIsemPPB, QStringLiteral("12345678"));
            teste::Digita(p->txtCodProdPIsemPPB, codigos.at(i));
            teste::Escolhe(p->cboUnidadePIsemPPB, QStringLiteral("CAIXA"));
            teste::Escolhe(p->cboLocalPIsemPPB, c.destino);
            teste::Digita(p->mskPIsemPPB[3], produto.quantidade);
            if (!inclui(p->cmdIncluir_tabPIsemPPB_CCI, QStringLiteral("produto PI sem PPB ") + codigos.at(i)))
                continue;
            incluidos << PI_SEM_PPB;
            teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_INSUMOS);
            teste::Escolhe(p->cboDocProdutoPIsemPPB, codigos.at(i));
            teste::Digita(p->mskNumNCMInsumo, QStringLiteral("87654321"));
            teste::Digita(p->txtCodInsPIsemPPB, QStringLiteral("I1"));
            teste::Escolhe(p->cboUnidadeInsumo, QStringLiteral("UNIDADE"));
            teste::Digita(p->mskPIsemPPB[4], produto.porProduto);
            algumInsumo = inclui(p->cmdIncluirInsumo, QStringLiteral("insumo I1 de ") + codigos.at(i)) || algumInsumo;
        }
        if (!algumInsumo || c.documentoSemPPB < 0 || c.documentoSemPPB > 2)
            return;
        PaginaPIsemPPBDocumentos* d = p->documentos;
        teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
        teste::Escolhe(d->cboCCIInsumoPIsemPPB, QStringLiteral("I1"));
        teste::Escolhe(d->cboLocalDestinoInsumo, c.destino);
        if (c.documentoSemPPB == 0) {
            clicaOpcao(d->optDI_tabPIsemPPB);
            d->optPosterior1997_tabPIsemPPB_DI->click();
            teste::Digita(d->mskNumDI_PIsemPPBDI, ComDigito(QStringLiteral("081234567"), QStringLiteral("DI")));
            teste::Digita(d->txtPIsemPPBDI[4], QStringLiteral("001"));
            teste::Digita(d->txtPIsemPPBDI[5], QStringLiteral("02"));
            teste::Digita(p->mskPIsemPPB[7], QStringLiteral("10,5"));
            DigitaValoresUnitarios(d->txtMoedaDI_PIsemPPB, d->mskVlUnitMedidaDI_PIsemPPB);
        } else if (c.documentoSemPPB == 1) {
            clicaOpcao(d->optDSI_tabPIsemPPB);
            d->optPosterior1997_tabPIsemPPB_DSI->click();
            teste::Digita(p->mskPIsemPPB[21], ComDigito(QStringLiteral("097654321"), QStringLiteral("DSI")));
            teste::Digita(d->txtPIsemPPBDSI[4], QStringLiteral("1"));
            teste::Digita(p->mskPIsemPPB[19], QStringLiteral("10,5"));
            DigitaValoresUnitarios(d->txtMoedaDSI_PIsemPPB, d->mskVlUnitMedidaDSI_PIsemPPB);
        } else {
            clicaOpcao(d->optNFA_tabPIsemPPB);
            teste::Digita(d->mskPIsemPPBNFA0, QStringLiteral("1234"));
            teste::Digita(d->txtPIsemPPBNFA[1], QStringLiteral("a1"));
            teste::Digita(d->mskEmissaoNFA_PIsemPPB, QStringLiteral("10052005"));
            teste::Digita(d->txtPIsemPPBNFA[3], QStringLiteral("5"));
            teste::Digita(d->txtPIsemPPBNFA[4], QStringLiteral("5102"));
            teste::Digita(d->mskCNPJEmissorNFA_PIsemPPB, QStringLiteral("11222333000181"));
            teste::Digita(p->mskPIsemPPB[15], QStringLiteral("10,5"));
            if (p->mskPIsemPPB[17]->isEnabled())
                teste::Digita(p->mskPIsemPPB[17], QStringLiteral("1,25"));
        }
        const QString tipo = QStringList{DI, DSI, NFA}.at(c.documentoSemPPB);
        if (inclui(d->cmdIncluir_tabPIsemPPB, QStringLiteral("documento do insumo ") + tipo))
            incluidos << tipo;
    }

    void nacional()
    {
        Pagina100Nacional* p = j->pagina100Nacional;
        teste::ClicaAba(j->tabDeclaracao, Pagina100Nacional::PAGINA);
        teste::Digita(p->mskNumNCM100, QStringLiteral("12345678"));
        teste::Digita(p->txtCodProd100N, QStringLiteral("Q2"));
        teste::Digita(p->msk100N[2], QStringLiteral("7"));
        teste::Escolhe(p->cboUnidade100, QStringLiteral("KILOGRAMA"));
        teste::Digita(p->msk100N[0], QStringLiteral("8,5"));
        teste::Digita(p->msk100N[1], QStringLiteral("1234,5"));
        if (inclui(p->cmdIncluir_tab100Nacional_Mensal, QStringLiteral("item 100% nacional")))
            incluidos << NACIONAL;
    }

    // Types the case into a new declaration, saves it and closes the window.
    Montagem monta(const Caso& c, int n)
    {
        return MontaNova<frmVUTmensalNovo>(
            *this, "mnuDeclaracaoNovaMensal", frmCodVUTmensalNovo, "the monthly window did not open", c, n,
            [this, &c, n](frmVUTmensalNovo* janela, const QString& cnpj) {
                j = janela;
                geral(cnpj, n);
                if (c.documentoPE >= 0)
                    produtoEstrangeiro(c);
                if (c.picom >= 0)
                    comPPB(c);
                if (!c.semPPB.isEmpty())
                    semPPB(c);
                if (c.nacional)
                    nacional();
                j = nullptr;
            });
    }
};

} // namespace

class TesteIdaEVoltaMensal : public QObject {
    Q_OBJECT
private slots:
    void digitadasSalvasGravadasERestauradas()
    {
        ExecutaCasos<Mensal>(QStringLiteral("Mensal"), Tabela(), Sorteado);
    }
};

QTEST_MAIN(TesteIdaEVoltaMensal)
#include "tst_idaevoltamensal.moc"
