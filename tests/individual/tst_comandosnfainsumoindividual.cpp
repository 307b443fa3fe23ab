// The acquisition invoices of an insumo stored from the individual window's "Documentos de
// Origem" sub-page, driven as a user drives them: an item and an insumo chosen with the keys,
// "NF" clicked, an invoice typed and stored with Incluir, grid rows clicked, altered and
// deleted; what reaches ITEM_NFA_INS_IND read back.
#include "AssistenteTeste.h"
#include "CenarioNFAInsumoIndividual.h"

#include "individual/DocumentosNFAInsumoIndividual.h"
#include "platform/MessageBox.h"

#include <QLabel>

using namespace vut;
using namespace teste::nfai;

namespace {

const QString LINHA_VALIDA = QStringLiteral("100|1234|A1|001|01012009|5102|11222333000181|S|1,2500000|12,50000");
const QString GRAVADA = QStringLiteral("100|001234|A1|001|01012009|5102|11222333000181|S|1,0000000|2,00000");

} // namespace

class TesteComandosNFAInsumoIndividual : public QObject {
    Q_OBJECT

private slots:
    void init() { vHouveAlteracao = false; }

    // The include by the box: the exact row, the unit value with seven decimals while it is
    // asked for and the empty text otherwise, the quantity with five; then the grid reloaded,
    // the entry in its starting state, no invoice loaded.
    void inclui_data()
    {
        QTest::addColumn<bool>("desmarca");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("linha");
        QTest::newRow("Decreto-Lei") << false << "12,5" << LINHA_VALIDA;
        QTest::newRow("sem Decreto-Lei") << true << "12,5"
                                         << "100|1234|A1|001|01012009|5102|11222333000181|N||12,50000";
        QTest::newRow("quantidade inteira") << false << "7"
                                            << "100|1234|A1|001|01012009|5102|11222333000181|S|1,2500000|7,00000";
    }
    void inclui()
    {
        QFETCH(bool, desmarca);
        QFETCH(QString, quantidade);
        QFETCH(QString, linha);
        Cenario c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        if (desmarca)
            c.clica(c.decretoLei());
        QStringList v = Cenario::valida();
        v[6] = quantidade;
        c.preenche(v);
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(NFs(), QStringList{linha});
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.grade()->rows(), 2);
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 1).mid(1, 6),
                 (QStringList{"100", "10", "IB", "1234", "A1", "001"}));
        c.confereLimpa();
        QCOMPARE(j->idNFAPIsemPPB, 0);
        QCOMPARE(c.edicao(), QStringLiteral("ddd"));
    }

    // The include's checks in their order, each from an entry that passes all the others: the
    // message, the pages brought forward for the date's completeness and the CFOP checks only,
    // nothing written, the entry kept. A CFOP of the right length on each side of the 2002/2003
    // boundary passes and the invoice is stored.
    void verificacoes_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("paginas");
        // The fields by their place in the tab order: 0 number ... 7 value.
        QTest::newRow("número") << 0 << "" << "" << msg::NUMERO_NFA_VAZIO_IND << "4/2";
        QTest::newRow("série") << 1 << "" << "" << msg::SERIE_NFA_VAZIA_IND << "4/2";
        QTest::newRow("data") << 2 << "" << "" << "Data deve ser preenchida." << "4/2";
        QTest::newRow("item") << 3 << "" << "" << msg::ITEM_NFA_VAZIO_IND << "4/2";
        QTest::newRow("CFOP") << 4 << "" << "" << msg::CFOP_NFA_VAZIO_IND << "4/2";
        QTest::newRow("data incompleta") << 4 << "51" << "010120" << "Data inválida." << "3/2";
        QTest::newRow("CFOP de 2") << 4 << "51" << "" << "Campo inválido." << "3/2";
        QTest::newRow("CFOP de 3 em 2003") << 4 << "510" << "01012003"
                                           << "Ano superior a 2002, informar CFOP com 4 dígitos." << "3/2";
        QTest::newRow("CFOP de 4 em 2002") << 4 << "5102" << "31122002"
                                           << "Ano anterior a 2003, informar CFOP com 3 dígitos." << "3/2";
        QTest::newRow("CFOP de 3 em 2002") << 4 << "510" << "31122002" << "" << "4/2";
        QTest::newRow("CFOP de 4 em 2003") << 4 << "5102" << "01012003" << "" << "4/2";
        QTest::newRow("CNPJ") << 5 << "" << "" << msg::CNPJ_NFA_VAZIO_IND << "4/2";
        QTest::newRow("quantidade") << 6 << "" << "" << "Quantidade deve ser preenchida." << "4/2";
        QTest::newRow("valor") << 7 << "" << "" << msg::VALOR_NFA_VAZIO_INSI << "4/2";
        // A blank number and a short CFOP: the CFOP's own rule, which every field's rule is
        // asked before the include's checks.
        QTest::newRow("ordem") << -1 << "" << "" << QStringLiteral("Campo inválido.") << "3/2";
    }
    void verificacoes()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, data);
        QFETCH(QString, mensagem);
        QFETCH(QString, paginas);
        Cenario c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.preencheValido();
        // Written by code, as a paste would leave them: the fields' own leave rules are not the
        // subject here.
        if (!data.isEmpty())
            c.mn(0)->defineTexto(data);
        if (campo >= 0) {
            c.campos()[campo]->defineTexto(texto);
        } else {
            c.mn(4)->defineTexto(QString());
            c.tn(3)->defineTexto(QStringLiteral("51"));
        }
        const QStringList antes = c.entrada();
        // Another page in front: only the checks that bring the pages forward move it.
        j->tabDeclaracao->setTab(4);
        vHouveAlteracao = false;
        c.mensagens.limpa();
        j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_Click();
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(c.paginas(), paginas);
        if (mensagem.isEmpty()) {
            QCOMPARE(NFs().size(), 1);
            return;
        }
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        if (paginas == QLatin1String("3/2"))
            QCOMPARE(c.foco(), c.mensagens.ultima().texto == QStringLiteral("Data inválida.") ? c.mn(0) : c.tn(3));
        QVERIFY(NFs().isEmpty());
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(c.entrada(), antes);
    }

    // With the sub-page in front the focus lands on the field that failed.
    void focoNaFalha_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("série") << 1 << msg::SERIE_NFA_VAZIA_IND;
        QTest::newRow("CNPJ") << 5 << msg::CNPJ_NFA_VAZIO_IND;
        QTest::newRow("quantidade") << 6 << "Quantidade deve ser preenchida.";
    }
    void focoNaFalha()
    {
        QFETCH(int, campo);
        QFETCH(QString, mensagem);
        Cenario c;
        c.ateNF();
        c.preencheValido();
        c.campos()[campo]->defineTexto(QString());
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.foco(), c.campos()[campo]);
    }

    // The same checks from Alterar on a loaded invoice, with its own wording of the date and the
    // quantity; a blank key field counts as a changed key and is asked for first. Nothing is
    // written and the invoice stays loaded.
    void verificacoesAlteracao_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("número") << 0 << "" << msg::NUMERO_NFA_VAZIO_IND;
        QTest::newRow("CNPJ") << 5 << "" << msg::CNPJ_NFA_VAZIO_IND;
        QTest::newRow("data") << 2 << "" << "O campo data deve ser preenchido.";
        QTest::newRow("CFOP") << 4 << "" << msg::CFOP_NFA_VAZIO_IND;
        QTest::newRow("data incompleta") << 2 << "0101" << "Data inválida.";
        QTest::newRow("CFOP de 2") << 4 << "51" << "Campo inválido.";
        QTest::newRow("CFOP de 3 em 2009") << 4 << "510" << "Ano superior a 2002, informar CFOP com 4 dígitos.";
        QTest::newRow("quantidade") << 6 << "" << "O campo quantidade deve ser preenchido.";
        QTest::newRow("valor") << 7 << "" << msg::VALOR_NFA_VAZIO_INSI;
    }
    void verificacoesAlteracao()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        Cenario c([] { NF(10, IB, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A); });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.clicaLinha(1);
        QCOMPARE(j->idNFAPIsemPPB, 10);
        c.campos()[campo]->defineTexto(texto);
        vHouveAlteracao = false;
        c.mensagens.limpa();
        j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB_Click();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), c.campos()[campo]);
        QCOMPARE(NFs(), QStringList{GRAVADA});
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(j->idNFAPIsemPPB, 10);
    }

    // Before any check: Alterar and Excluir with no invoice loaded (the focus stays), Incluir
    // with no insumo in the list.
    void semDocumentoNemInsumo()
    {
        Cenario c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.preencheValido();
        QWidget* antes = c.foco();
        for (auto acao : {&PaginaPIsemPPBIndividual::cmdAlterar_tabPIsemPPB_Click,
                          &PaginaPIsemPPBIndividual::cmdExcluir_tabPIsemPPB_Click}) {
            c.mensagens.limpa();
            (j->paginaPIsemPPB->*acao)();
            QCOMPARE(c.mensagens.textos(), QStringList{"Inclua ou selecione um documento."});
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.foco(), antes);
        }
        j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->clear();
        vHouveAlteracao = false;
        c.mensagens.limpa();
        j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB_Click();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::SEM_INSUMO_NFA_INSI});
        QCOMPARE(c.foco(), j->paginaPIsemPPB->cmbCodigoControleInternoInsumo);
        QVERIFY(NFs().isEmpty());
        QVERIFY(!vHouveAlteracao);
    }

    // The duplicate test against a stored "001234"/A1/001/CNPJ_A invoice of insumo IB: what is
    // refused (message, focus on the number, the entry kept) and what goes in.
    void repetida_data()
    {
        QTest::addColumn<QString>("insumo");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("1234 contra 001234") << "IB" << -1 << "" << true;
        QTest::newRow("outra data") << "IB" << 2 << "02022010" << true;
        QTest::newRow("outro CFOP") << "IB" << 4 << "6102" << true;
        QTest::newRow("outro valor") << "IB" << 7 << "9" << true;
        QTest::newRow("outro CNPJ") << "IB" << 5 << CNPJ_B << false;
        QTest::newRow("outro insumo") << "IA" << -1 << "" << false;
    }
    void repetida()
    {
        QFETCH(QString, insumo);
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(bool, recusada);
        Cenario c([] { NF(10, IB, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A); });
        c.ateNF(QStringLiteral("001"), insumo);
        QStringList v = Cenario::valida();
        if (campo >= 0)
            v[campo] = texto;
        c.preenche(v);
        const QStringList antes = c.entrada();
        vHouveAlteracao = false;
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), recusada ? QStringList{msg::NFA_JA_INCLUIDA_IND} : QStringList());
        QCOMPARE(NFs().size(), recusada ? 1 : 2);
        QCOMPARE(vHouveAlteracao, !recusada);
        if (recusada) {
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.foco(), c.mn(4));
            QCOMPARE(c.entrada(), antes);
        }
    }

    // Alter from a loaded invoice: an unchanged key (the number retyped without its zeros
    // included) runs no duplicate test; a key moved onto another invoice of the insumo is
    // refused; the box unticked stores "N" and no value.
    void altera_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("linha");
        const QString base = QStringLiteral("100|%1|%2|001|01012009|5102|11222333000181|%3|%4|%5");
        QTest::newRow("quantidade") << 6 << "7" << "" << base.arg("001234", "A1", "S", "1,0000000", "7,00000");
        QTest::newRow("número sem zeros") << 0 << "1234" << "" << base.arg("1234", "A1", "S", "1,0000000", "2,00000");
        QTest::newRow("série de outra NF") << 1 << "B" << msg::NFA_JA_INCLUIDA_IND << GRAVADA;
        QTest::newRow("série nova") << 1 << "C" << "" << base.arg("001234", "C", "S", "1,0000000", "2,00000");
        QTest::newRow("sem Decreto-Lei") << -1 << "" << "" << base.arg("001234", "A1", "N", "", "2,00000");
    }
    void altera()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, linha);
        Cenario c([] {
            NF(10, IB, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A);
            NF(11, IB, QStringLiteral("001234"), QStringLiteral("B"), QStringLiteral("001"), CNPJ_A);
        });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.clicaLinha(1);
        QCOMPARE(j->idNFAPIsemPPB, 10);
        QCOMPARE(c.edicao(), QStringLiteral("eee"));
        if (campo >= 0)
            teste::Digita(c.campos()[campo], texto);
        else
            c.clica(c.decretoLei());
        vHouveAlteracao = false;
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(NFs().value(0), linha);
        QCOMPARE(NFs().size(), 2);
        QCOMPARE(vHouveAlteracao, mensagem.isEmpty());
        if (mensagem.isEmpty()) {
            c.confereLimpa();
            QCOMPARE(j->idNFAPIsemPPB, 0);
            QCOMPARE(c.edicao(), QStringLiteral("ddd"));
            QCOMPARE(c.grade()->rows(), 3);
        } else {
            QCOMPARE(c.foco(), c.mn(4));
            QCOMPARE(j->idNFAPIsemPPB, 10);
        }
    }

    void exclui_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("restam");
        QTest::newRow("sim") << int(plat::Resposta::Sim) << 0;
        QTest::newRow("não") << int(plat::Resposta::Nao) << 1;
    }
    void exclui()
    {
        QFETCH(int, resposta);
        QFETCH(int, restam);
        Cenario c([] { NF(10, IB, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A); });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.clicaLinha(1);
        const QStringList carregada = c.entrada();
        vHouveAlteracao = false;
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta(resposta));
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(NFs().size(), restam);
        QCOMPARE(vHouveAlteracao, restam == 0);
        if (restam == 0) {
            QCOMPARE(c.grade()->rows(), 1);
            c.confereLimpa();
            QCOMPARE(j->idNFAPIsemPPB, 0);
            QCOMPARE(c.edicao(), QStringLiteral("ddd"));
        } else {
            QCOMPARE(j->idNFAPIsemPPB, 10);
            QCOMPARE(c.entrada(), carregada);
        }
    }

    // The row load: the keys, the buttons, the insumo kept, every field as stored, the box from
    // its flag and the value after it (shown and open under the Decreto-Lei, empty and closed
    // otherwise).
    void carregaLinha_data()
    {
        QTest::addColumn<QString>("dl");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("Decreto-Lei") << "S" << "1,0000000" << "xo";
        QTest::newRow("sem Decreto-Lei") << "N" << "" << "-c";
    }
    void carregaLinha()
    {
        QFETCH(QString, dl);
        QFETCH(QString, valor);
        QFETCH(QString, caixa);
        Cenario c([&dl] {
            NF(10, IB, QStringLiteral("000077"), QStringLiteral("Z"), QStringLiteral("009"), CNPJ_B);
            NF(11, IB, QStringLiteral("1234"), QStringLiteral("A1"), QStringLiteral("002"), CNPJ_A, dl);
        });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        // The reload made row 1 current without loading it.
        QCOMPARE(c.grade()->row(), 1);
        QCOMPARE(j->idNFAPIsemPPB, 0);
        c.confereLimpa();
        // The other state first: loading the row must set the box both ways.
        if (dl == QLatin1String("S"))
            c.clica(c.decretoLei());
        c.clicaLinha(2);
        QCOMPARE(j->idNFAPIsemPPB, 11);
        QCOMPARE(j->idInsumoDOC, IB);
        QVERIFY(!j->vZeraId);
        QCOMPARE(j->paginaPIsemPPB->cmbCodigoControleInternoInsumo->texto(), QStringLiteral("IB"));
        QCOMPARE(c.entrada(), (QStringList{"1234", "A1", "01012009", "002", "5102", CNPJ_A, "2,00000", valor}));
        QCOMPARE(c.caixa(), caixa);
        QCOMPARE(c.edicao(), QStringLiteral("eee"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Enter in the grid loads the current row (twice, to the same end); an empty grid ignores
    // clicks, Enter and row changes.
    void teclado()
    {
        Cenario c([] { NF(10, IB, QStringLiteral("000077"), QStringLiteral("Z"), QStringLiteral("009"), CNPJ_B); });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.grade()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.grade(), Qt::Key_Return);
        QCOMPARE(j->idNFAPIsemPPB, 10);
        QCOMPARE(c.entrada().value(0), QStringLiteral("000077"));

        teste::Escolhe(j->paginaPIsemPPB->cmbCodigoControleInternoInsumo, QStringLiteral("IA"));
        QCOMPARE(c.grade()->rows(), 1);
        c.grade()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.grade(), Qt::Key_Return);
        QTest::mouseClick(c.grade()->viewport(), Qt::LeftButton);
        QCOMPARE(j->idNFAPIsemPPB, 0);
        c.confereLimpa();
        QCOMPARE(c.edicao(), QStringLiteral("ddd"));
    }

    // Every way back to an empty entry from a loaded invoice: its starting state, no invoice
    // named, Alterar, Excluir and Limpar closed until a row is loaded again.
    void limpezas_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("inclusão") << "inclui";
        QTest::newRow("alteração") << "altera";
        QTest::newRow("exclusão") << "exclui";
        QTest::newRow("Limpar") << "limpa";
        QTest::newRow("NF de novo") << "tipo";
        QTest::newRow("outro insumo") << "insumo";
    }
    void limpezas()
    {
        QFETCH(QString, caminho);
        Cenario c([] { NF(10, IB, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A); });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.clicaLinha(1);
        c.clica(c.decretoLei());
        QCOMPARE(c.caixa(), QStringLiteral("-c"));
        c.mensagens.responde(plat::Resposta::Sim);
        if (caminho == QLatin1String("inclui")) {
            teste::Digita(c.tn(1), QStringLiteral("B"));
            c.inclui();
        } else if (caminho == QLatin1String("altera")) {
            c.altera();
        } else if (caminho == QLatin1String("exclui")) {
            c.exclui();
        } else if (caminho == QLatin1String("limpa")) {
            c.limpa();
        } else if (caminho == QLatin1String("tipo")) {
            c.clica(j->paginaPIsemPPB->optDI_tabPIsemPPB);
            c.clica(j->paginaPIsemPPB->optNFA_tabPIsemPPB);
        } else {
            teste::Escolhe(j->paginaPIsemPPB->cmbCodigoControleInternoInsumo, QStringLiteral("IA"));
        }
        QCOMPARE(c.mensagens.textos().filter(QStringLiteral("inválid")), QStringList());
        c.confereLimpa();
        QCOMPARE(j->idNFAPIsemPPB, 0);
        if (caminho != QLatin1String("tipo"))
            QCOMPARE(c.edicao(), QStringLiteral("ddd"));
        // Whatever the buttons show, there is nothing left to alter or delete.
        c.mensagens.limpa();
        j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB_Click();
        QCOMPARE(c.mensagens.textos(), QStringList{"Inclua ou selecione um documento."});
    }

    // A série holding an apostrophe, as a paste would leave it: stored as data, found by the
    // duplicate test, loaded back; the program goes on.
    void serieComApostrofo()
    {
        Cenario c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        for (int vez = 0; vez < 2; ++vez) {
            c.preencheValido();
            c.tn(1)->defineTexto(QStringLiteral("A'1"));
            c.mensagens.limpa();
            c.inclui();
        }
        QCOMPARE(c.mensagens.textos(), QStringList{msg::NFA_JA_INCLUIDA_IND});
        QCOMPARE(NFs().size(), 1);
        QCOMPARE(NFs().value(0).section(QLatin1Char('|'), 2, 2), QStringLiteral("A'1"));
        c.clicaLinha(1);
        QCOMPARE(c.tn(1)->texto(), QStringLiteral("A'1"));
        QVERIFY(j->isVisible());
    }

    // End to end: an insumo with its total and one document of each kind stored, saved,
    // reopened, each kind listing its own, and the invoice written to the record file.
    void ponta()
    {
        Cenario c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        teste::Digita(j->paginaPIsemPPB->mskPIsemPPB, QStringLiteral("25"));
        c.preencheValido();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The other two kinds stored as their own entries leave them.
        Executa(QStringLiteral("INSERT INTO ITEM_DI_INS_IND (ID_INSUMO, NR_DI, NR_ADICAO_DI, NR_ITEM_ADICAO, "
                               "IND_DL_288_67, IND_SUSP_PIS_COFINS, QT_INSUMO_UNID_NFS) "
                               "VALUES (?, '0812345678', '001', '1', 'N', 'N', '1,00000')"),
                {IB});
        Executa(QStringLiteral("INSERT INTO ITEM_DSI_INS_IND (ID_INSUMO, NR_DSI, NR_BEM, IND_SUSP_PIS_COFINS, "
                               "QT_INSUMO_UNID_NFS) VALUES (?, '0812345678', '001', 'N', '1,00000')"),
                {IB});
        c.salva();
        c.fecha();
        c.j = j = c.abre(ID);
        teste::ClicaAba(j->tabDeclaracao, 3);
        c.ateNF();
        QCOMPARE(j->paginaPIsemPPB->mskPIsemPPB->texto(), QStringLiteral("25,00000"));
        QCOMPARE(c.grade()->rows(), 2);
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 1).value(COL_NFA_IND_NUMERO), QStringLiteral("1234"));
        c.clicaLinha(1);
        QCOMPARE(c.entrada(), (QStringList{"1234", "A1", "01012009", "001", "5102", CNPJ_A, "12,50000", "1,2500000"}));
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT count(*) FROM ITEM_DI_INS_IND")), QStringList{"1"});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT count(*) FROM ITEM_DSI_INS_IND")), QStringList{"1"});
        c.fecha();

        // Item 001: IB with its NF, DI and DSI, then IA with none; item 002 with IC.
        QStringList tipos;
        QByteArray nota;
        for (const QByteArray& r : teste::registrosDeItens(ID)) {
            if (r.isEmpty())
                continue;
            tipos << QString::fromLatin1(r.left(2));
            if (r.startsWith("34"))
                nota = r;
        }
        QCOMPARE(tipos, (QStringList{"31", "32", "33", "34", "35", "36", "32", "33", "31", "32", "33"}));
        QVERIFY(nota.contains("11222333000181"));
    }

    // The sub-page with "NF" chosen and an invoice loaded: every field, caption, the grid and
    // the buttons in sight on the PI sem PPB page.
    void aparencia()
    {
        Cenario c([] { NF(10, IB, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A); });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.clicaLinha(1);
        QCOMPARE(j->idNFAPIsemPPB, 10);
        QCOMPARE(j->paginaPIsemPPB->lblQuantidadeNFA_PIsemPPB->text(), QStringLiteral("Quant. comercial em METRO"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        teste::Captura(j);
        QList<QWidget*> visiveis = {c.decretoLei(), j->paginaPIsemPPB->lblQuantidadeNFA_PIsemPPB, c.grade(), j->paginaPIsemPPB->cmdIncluir_tabPIsemPPB,
                                    j->paginaPIsemPPB->cmdAlterar_tabPIsemPPB, j->paginaPIsemPPB->cmdExcluir_tabPIsemPPB, j->paginaPIsemPPB->cmdLimpar_TabPIsemPPB};
        for (plat::CampoTexto* w : c.campos())
            visiveis << w;
        for (QLabel* rotulo : j->paginaPIsemPPB->fraNFA_tabPIsemPPB->findChildren<QLabel*>())
            visiveis << rotulo;
        const QWidget* pagina = j->paginaPIsemPPB->tabPIsemPPB->currentWidget();
        for (QWidget* w : visiveis) {
            QVERIFY2(w->isVisible() && w->width() > 15 && w->height() > 10, qPrintable(w->objectName()));
            if (auto* rotulo = qobject_cast<QLabel*>(w))
                QVERIFY2(rotulo->width() >= rotulo->sizeHint().width(), qPrintable(rotulo->text()));
            const QRect r(w->mapTo(pagina, QPoint(0, 0)), w->size());
            QVERIFY2(pagina->rect().contains(r), qPrintable(w->objectName()));
        }
        // What the number and the amounts show once left, whole.
        for (int i : {4, 2, 3})
            QVERIFY2(c.mn(i)->fontMetrics().horizontalAdvance(c.mn(i)->text()) < c.mn(i)->contentsRect().width(),
                     qPrintable(c.mn(i)->text()));
    }
};

QTEST_MAIN(TesteComandosNFAInsumoIndividual)
#include "tst_comandosnfainsumoindividual.moc"
