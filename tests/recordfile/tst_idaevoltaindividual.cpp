// Individual declarations typed into their window (new declaration, the general data with the
// outgoing invoice, each page's Incluir, the retificação and mandado values), saved by Salvar
// or by Fechar answered Sim, then written by Gravar Backup and Gravar para Transmissão, read
// back into a fresh database and written again: whatever the window saved is written by both
// operations and comes back to the same bytes (the backup's records 33 with the records 34 to
// 36 under them compared as groups in any order, as the reader stores an insumo's destinations
// in fixed slots).
//
// A declaration the window refuses to save is skipped and counted; the tally of saved and
// refused declarations by modality and document kind is printed, and a modality or kind never
// saved fails the test. The cases are a fixed table and random declarations from a fixed list
// of seeds (the names, seeds and counts are in the output); for a longer run by hand,
// VUT_IDA_VOLTA_SEMENTES=<n> takes n seeds (the fixed ones first, then 1, 2, ...) and
// VUT_IDA_VOLTA_CASOS=<n> the random declarations per seed (default 3):
//
//     VUT_IDA_VOLTA_SEMENTES=20 QT_QPA_PLATFORM=offscreen build-testes/tests/recordfile_testes \
//         recordfile_tst_idaevoltaindividual
#include "ApoioTeste.h"
#include "IdaEVoltaJanela.h"
#include "MensalTeste.h"

#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "individual/Pagina100NacionalIndividual.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/PaginaPIcomPPBIndividual.h"
#include "individual/PaginaPIsemPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QTest>

using namespace vut;
using namespace teste::idavolta;

namespace {

struct Caso {
    QString nome;
    int documentoPE = -1;  // -1 no PE item; else 0 DI, 1 DSI, 2 NFA (3: the item alone)
    int picom = -1;        // -1 none, 0 DCR-E, 1 DCR
    int insumosSemPPB = 0; // items of PI sem PPB, each with an insumo
    int documentoSemPPB = -1;
    bool nacional = false;
    bool mandado = false;
    Retificacao retificacao = Retificacao::Nenhuma;
    QString uf = QStringLiteral("SP");
    bool alc = false;
    bool fechaComSim = false;
};

QList<Caso> Tabela()
{
    QList<Caso> r;
    auto caso = [&r](const QString& nome) -> Caso& {
        r << Caso{};
        r.last().nome = nome;
        return r.last();
    };
    caso(QStringLiteral("PE com DI")).documentoPE = 0;
    caso(QStringLiteral("PE com DSI")).documentoPE = 1;
    caso(QStringLiteral("PE com NFA")).documentoPE = 2;
    caso(QStringLiteral("PI com PPB, DCR-E")).picom = 0;
    caso(QStringLiteral("PI com PPB, DCR")).picom = 1;
    for (int tipo = 0; tipo < 3; ++tipo) {
        Caso& c = caso(QStringLiteral("PI sem PPB com ") + QStringList{DI, DSI, NFA}.at(tipo));
        c.insumosSemPPB = 1;
        c.documentoSemPPB = tipo;
        c.fechaComSim = tipo == 2;
    }
    caso(QStringLiteral("100% nacional")).nacional = true;
    {
        Caso& c = caso(QStringLiteral("todas as modalidades, mandado, AM pela ALC, Fechar + Sim"));
        c.documentoPE = 2;
        c.picom = 1;
        c.insumosSemPPB = 2;
        c.documentoSemPPB = 0;
        c.nacional = true;
        c.mandado = true;
        c.uf = QStringLiteral("AM");
        c.alc = true;
        c.fechaComSim = true;
    }
    AcrescentaRetificacoes(r);
    return r;
}

Caso Sorteado(QRandomGenerator& g, int n)
{
    Caso c;
    c.nome = QStringLiteral("sorteada %1").arg(n);
    auto moeda = [&g](int faces) { return int(g.bounded(faces)); };
    if (moeda(2))
        c.documentoPE = moeda(4);
    if (moeda(2))
        c.picom = moeda(2);
    if (moeda(2)) {
        c.insumosSemPPB = 1 + moeda(2);
        c.documentoSemPPB = moeda(4);
    }
    c.nacional = moeda(2) || (c.documentoPE < 0 && c.picom < 0 && c.insumosSemPPB == 0);
    c.mandado = moeda(4) == 0;
    c.retificacao = RetificacaoSorteada(g);
    c.uf = QStringList{"SP", "AC", "RJ", "AM"}.at(moeda(4));
    c.alc = moeda(2);
    c.fechaComSim = moeda(2);
    return c;
}

struct Individual : Programa {
    frmVUTindividualNovo* j = nullptr;
    int item = 0; // the invoice's items typed so far

    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    QString proximoItem() { return QString::number(++item); }
    // The entry a list gained last (the item or insumo just included).
    static void escolheUltimo(plat::Lista* lista)
    {
        if (lista->listCount() > 0)
            teste::Escolhe(lista, lista->list(lista->listCount() - 1));
    }

    void geral(const Caso& c, const QString& cnpj, int n)
    {
        teste::Digita(j->mskDadosGerais[1], cnpj);
        teste::Digita(j->mskDadosGerais[2], QStringLiteral("12345678"));
        teste::Digita(j->txtDadosGerais[1], QStringLiteral("001"));
        teste::Digita(j->txtDadosGerais[2], QStringLiteral("1234"));
        teste::Digita(j->txtDadosGerais[3], QStringLiteral("12345X"));
        teste::Digita(j->mskDadosGeraisIndividual[3], QString::number(1000 + n));
        teste::Digita(j->txtDadosGeraisIndividual[1], QStringLiteral("AB"));
        teste::Digita(j->mskDadosGeraisIndividual[0], QStringLiteral("05032009"));
        teste::Digita(j->mskDadosGeraisIndividual[1], QStringLiteral("06032009"));
        teste::Digita(j->txtDadosGeraisIndividual[2], QStringLiteral("5101"));
        clica(j->optCNPJ_tabDadosGerais_Individual);
        teste::Digita(j->mskDadosGeraisIndividual[2], QStringLiteral("11444777000161"));
        teste::Escolhe(j->cboUF, c.uf);
        if (c.alc)
            clica(j->ChkMand_Retif[2]);
    }

    void produtoEstrangeiro(const Caso& c)
    {
        PaginaPEIndividual* p = j->paginaPE;
        teste::ClicaAba(j->tabDeclaracao, PaginaPEIndividual::PAGINA);
        teste::ClicaAba(p->tabProdutoEstrangeiro, 0);
        teste::Digita(p->txtProdutoEstrangeiroNFS[0], proximoItem());
        teste::Digita(p->mskProdutoEstrangeiroNFS[0], QStringLiteral("12345678"));
        teste::Digita(p->txtCodProdPE, QStringLiteral("P2"));
        teste::Escolhe(p->cboUnidadePE, QStringLiteral("UNIDADE"));
        teste::Digita(p->mskProdutoEstrangeiroNFS[1], QStringLiteral("12"));
        teste::Digita(p->mskProdutoEstrangeiroNFS[2], QStringLiteral("1234,5"));
        teste::Digita(p->mskProdutoEstrangeiroNFS[3], QStringLiteral("8,5"));
        teste::Digita(p->mskProdutoEstrangeiroNFS[5], QStringLiteral("1,5"));
        if (!inclui(p->cmdIncluir_tabProdutoEstrangeiro, QStringLiteral("item PE")))
            return;
        incluidos << PE;
        if (c.documentoPE > 2)
            return;
        teste::ClicaAba(p->tabProdutoEstrangeiro, 1);
        escolheUltimo(p->cboItem);
        if (c.documentoPE == 0) {
            clica(p->optDI_tabProdutoEstrangeiro);
            teste::Digita(p->mskNumDI_PE, ComDigito(QStringLiteral("071234567"), QStringLiteral("DI")));
            teste::Digita(p->txtProdutoEstrangeiroDI[4], QStringLiteral("1"));
            teste::Digita(p->txtProdutoEstrangeiroDI[5], QStringLiteral("1"));
            teste::Digita(p->mskProdutoEstrangeiroDI[0], QStringLiteral("3"));
            teste::Digita(p->txtMoedaDI_PE[0], QStringLiteral("220"));
            teste::Digita(p->mskVlUnitMedidaDI_PE[0], QStringLiteral("10"));
        } else if (c.documentoPE == 1) {
            clica(p->optDSI_tabProdutoEstrangeiro);
            teste::Digita(p->mskProdutoEstrangeiroDSI[0], ComDigito(QStringLiteral("091234567"), QStringLiteral("DSI")));
            teste::Digita(p->txtProdutoEstrangeiroDSI[3], QStringLiteral("1"));
            teste::Digita(p->mskProdutoEstrangeiroDSI[1], QStringLiteral("3"));
        } else {
            clica(p->optNFA_tabProdutoEstrangeiro);
            teste::Digita(p->mskProdutoEstrangeiroNFA[7], QStringLiteral("123"));
            teste::Digita(p->txtProdutoEstrangeiroNFA[1], QStringLiteral("a1"));
            teste::Digita(p->mskProdutoEstrangeiroNFA[0], QStringLiteral("01012009"));
            teste::Digita(p->txtProdutoEstrangeiroNFA[2], QStringLiteral("1"));
            teste::Digita(p->txtProdutoEstrangeiroNFA[3], QStringLiteral("5102"));
            teste::Digita(p->mskProdutoEstrangeiroNFA[1], QStringLiteral("11222333000181"));
            teste::Digita(p->mskProdutoEstrangeiroNFA[2], QStringLiteral("3"));
            if (p->mskProdutoEstrangeiroNFA[3]->isEnabled())
                teste::Digita(p->mskProdutoEstrangeiroNFA[3], QStringLiteral("10"));
        }
        const QString tipo = QStringList{DI, DSI, NFA}.at(c.documentoPE);
        if (inclui(p->cmdIncluir_TabPE, QStringLiteral("documento PE ") + tipo))
            incluidos << tipo;
    }

    void comPPB(const Caso& c, int n)
    {
        PaginaPIcomPPBIndividual* p = j->paginaPIcomPPB;
        plat::CampoMascarado* const* m = p->mskPIcomPPBIndividual;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIcomPPBIndividual::PAGINA);
        if (c.picom == 0) {
            QTest::mouseClick(p->optDCRE_tabPIcomPPB_Individual, Qt::LeftButton);
            teste::Digita(p->txtPIcomPPBIndividual[0], proximoItem());
            teste::Digita(m[0], QStringLiteral("2005") + QString::number(10000 + n));
            teste::Digita(p->txtCodProdDCREPIcomPPB, QStringLiteral("ABC"));
            teste::Digita(m[1], QStringLiteral("12,5"));
            teste::Digita(p->mskVlPisDCRE, QStringLiteral("0,125"));
            teste::Digita(p->mskVlCofinsDCRE, QStringLiteral("0,2"));
        } else {
            QTest::mouseClick(p->optDCR_tabPIcomPPB_Individual, Qt::LeftButton);
            teste::Digita(p->txtPIcomPPBIndividual[0], proximoItem());
            // The DCR mask takes its digits from its first place.
            m[2]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(m[2], Qt::Key_Home);
            QTest::keyClicks(m[2], QString::number(10000 + n) + QStringLiteral("2000"));
            teste::Digita(p->txtCodProdDCRPIcomPPB, QStringLiteral("ABC"));
            teste::Escolhe(p->cboUnidadeDCR, QStringLiteral("METRO"));
            teste::Digita(m[3], QStringLiteral("12,5"));
            teste::Digita(m[4], QStringLiteral("3,25"));
            teste::Digita(m[5], QStringLiteral("88"));
            teste::Digita(p->mskVlPisDCR, QStringLiteral("0,125"));
            teste::Digita(p->mskVlCofinsDCR, QStringLiteral("0,2"));
        }
        if (inclui(p->cmdIncluir_tabPIcomPPB_Individual, QStringLiteral("item PI com PPB")))
            incluidos << PI_COM_PPB;
    }

    void semPPB(const Caso& c)
    {
        PaginaPIsemPPBIndividual* p = j->paginaPIsemPPB;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIsemPPBIndividual::PAGINA);
        const QStringList codigos = {QStringLiteral("AB"), QStringLiteral("Q1")};
        bool algumInsumo = false;
        for (int i = 0; i < c.insumosSemPPB; ++i) {
            teste::ClicaAba(p->tabPIsemPPB, 0);
            teste::Digita(p->txtPIsemPPBNFS[0], proximoItem());
            teste::Digita(p->mskPIsemPPBNFS[0], QStringLiteral("12345678"));
            teste::Digita(p->txtCodProdPIsemPPB, codigos.at(i));
            teste::Escolhe(p->cboUnidadePIsemPPB, QStringLiteral("UNIDADE"));
            teste::Digita(p->mskPIsemPPBNFS[1], QStringLiteral("12"));
            teste::Digita(p->mskPIsemPPBNFS[2], QStringLiteral("1234,5"));
            if (!inclui(p->cmdIncluir_tabPIsemPPB_NFS, QStringLiteral("item PI sem PPB ") + codigos.at(i)))
                continue;
            incluidos << PI_SEM_PPB;
            teste::ClicaAba(p->tabPIsemPPB, 1);
            escolheUltimo(p->cboItem_PIsemPPB_Insumo);
            teste::Digita(p->txtCodInsPIsemPPB, QStringLiteral("I1"));
            teste::Digita(p->mskPIsemPPBNFS[5], QStringLiteral("87654321"));
            teste::Escolhe(p->cboUnidadeInsumo, QStringLiteral("UNIDADE"));
            teste::Digita(p->mskPIsemPPBNFS[6], QStringLiteral("2,5"));
            algumInsumo = inclui(p->cmdIncluirInsumo, QStringLiteral("insumo I1")) || algumInsumo;
        }
        if (!algumInsumo || c.documentoSemPPB < 0 || c.documentoSemPPB > 2)
            return;
        teste::ClicaAba(p->tabPIsemPPB, 2);
        escolheUltimo(p->cmdItem_TabPIsemPPB_Documento);
        teste::Escolhe(p->cmbCodigoControleInternoInsumo, QStringLiteral("I1"));
        if (c.documentoSemPPB == 0) {
            clica(p->optDI_tabPIsemPPB);
            p->optPosterior1997_tabPIsemPPB_DI->click();
            teste::Digita(p->mskNumDI_PIsemPPBDI, ComDigito(QStringLiteral("081234567"), QStringLiteral("DI")));
            teste::Digita(p->txtPIsemPPBDI[4], QStringLiteral("001"));
            teste::Digita(p->txtPIsemPPBDI[5], QStringLiteral("02"));
            teste::Digita(p->mskPIsemPPBDI[0], QStringLiteral("10,5"));
            DigitaValoresUnitarios(p->txtMoedaDI_PIsemPPB, p->mskVlUnitMedidaDI_PIsemPPB);
        } else if (c.documentoSemPPB == 1) {
            clica(p->optDSI_tabPIsemPPB);
            p->optPosterior1997_tabPIsemPPB_DSI->click();
            teste::Digita(p->mskPIsemPPBDSI[0], ComDigito(QStringLiteral("097654321"), QStringLiteral("DSI")));
            teste::Digita(p->txtPIsemPPBDSI[3], QStringLiteral("1"));
            teste::Digita(p->mskPIsemPPBDSI[1], QStringLiteral("10,5"));
            DigitaValoresUnitarios(p->txtMoedaDSI_PIsemPPB, p->mskVlUnitMedidaDSI_PIsemPPB);
        } else {
            clica(p->optNFA_tabPIsemPPB);
            const QList<plat::CampoTexto*> campos = {p->mskPIsemPPBNFA[4], p->txtPIsemPPBNFA[1], p->mskPIsemPPBNFA[0],
                                                     p->txtPIsemPPBNFA[2], p->txtPIsemPPBNFA[3], p->mskPIsemPPBNFA[1],
                                                     p->mskPIsemPPBNFA[2], p->mskPIsemPPBNFA[3]};
            const QStringList textos = {"1234", "A1", "01012009", "001", "5102", "11222333000181", "12,5", "1,25"};
            for (int i = 0; i < campos.size(); ++i)
                if (campos.at(i)->isEnabled())
                    teste::Digita(campos.at(i), textos.at(i));
        }
        const QString tipo = QStringList{DI, DSI, NFA}.at(c.documentoSemPPB);
        if (inclui(p->cmdIncluir_tabPIsemPPB, QStringLiteral("documento do insumo ") + tipo))
            incluidos << tipo;
    }

    void nacional()
    {
        Pagina100NacionalIndividual* p = j->pagina100Nacional;
        teste::ClicaAba(j->tabDeclaracao, Pagina100NacionalIndividual::PAGINA);
        teste::Digita(p->txt100NacionalIndividual[0], proximoItem());
        teste::Digita(p->msk100NacionalIndividual[0], QStringLiteral("12345678"));
        teste::Digita(p->txtCodProd100N, QStringLiteral("Q2"));
        teste::Escolhe(p->cboUnidade100, QStringLiteral("UNIDADE"));
        teste::Digita(p->msk100NacionalIndividual[1], QStringLiteral("12"));
        teste::Digita(p->msk100NacionalIndividual[2], QStringLiteral("1234,5"));
        teste::Digita(p->msk100NacionalIndividual[3], QStringLiteral("8,5"));
        if (inclui(p->cmdIncluir_tab100NacionalIndividual, QStringLiteral("item 100% nacional")))
            incluidos << NACIONAL;
    }

    // Types the case into a new declaration, saves it and closes the window.
    Montagem monta(const Caso& c, int n)
    {
        item = 0;
        return MontaNova<frmVUTindividualNovo>(
            *this, "mnuDeclaracaoNovaIndividual", frmCodVUTindividualNovo, "the individual window did not open", c, n,
            [this, &c, n](frmVUTindividualNovo* janela, const QString& cnpj) {
                j = janela;
                geral(c, cnpj, n);
                if (c.documentoPE >= 0)
                    produtoEstrangeiro(c);
                if (c.picom >= 0)
                    comPPB(c, n);
                if (c.insumosSemPPB > 0)
                    semPPB(c);
                if (c.nacional)
                    nacional();
                j = nullptr;
            });
    }
};

} // namespace

class TesteIdaEVoltaIndividual : public QObject {
    Q_OBJECT
private slots:
    void digitadasSalvasGravadasERestauradas()
    {
        ExecutaCasos<Individual>(QStringLiteral("Individual"), Tabela(), Sorteado);
    }
};

QTEST_MAIN(TesteIdaEVoltaIndividual)
#include "tst_idaevoltaindividual.moc"
