// The acquisition invoices of a foreign-product item stored from the individual window's
// "Documento de Origem" sub-page, driven as a user drives them: an item chosen with the keys,
// "NF" clicked, an invoice typed and stored with Incluir, grid rows clicked, altered and
// deleted; what reaches ITEM_NFA_PE_IND read back.
#include "CenarioDocumentosPEIndividual.h"

#include "database/Recordset.h"
#include "individual/DocumentosPEIndividual.h"
#include "individual/NotasAquisicaoPEIndividual.h"
#include "platform/MessageBox.h"

#include <memory>

using namespace vut;
using namespace teste::docpei;

namespace {

using teste::Consulta;

const QString CNPJ_A = QStringLiteral("11222333000181");
const QString CNPJ_B = QStringLiteral("11444777000161");

// Every column this window writes, and the total it never writes, in the insert's order.
QStringList NFs()
{
    return Consulta(QStringLiteral("SELECT ID_ITEM, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, NR_ITEM_NF_AQUIS, "
                                   "DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, "
                                   "IND_OBSOLE_RESIDUO, VL_INS_PROD_UNID_NFS, QT_PROD_UNID_NFS, VL_TOT_PROD_INT "
                                   "FROM ITEM_NFA_PE_IND ORDER BY ID_ITEM_NFA"));
}

// A stored line of item `item`: of 01/01/2009, CFOP 5102, Decreto-Lei `dl`, obsolescence "N".
void NFGravada(qint64 id, qint64 item, const QString& numero, const QString& serie, const QString& itemNF,
               const QString& cnpj, const QString& dl = QStringLiteral("S"))
{
    Executa(QStringLiteral("INSERT INTO ITEM_NFA_PE_IND (ID_ITEM_NFA, ID_ITEM, NR_NF_AQUIS, NR_SERIE_NF_AQUIS, "
                           "NR_ITEM_NF_AQUIS, DT_EMISS_NF_AQUIS, CD_CFOP_NF_AQUIS, NR_CNPJ_FORNECEDOR, IND_DL_288_67, "
                           "IND_OBSOLE_RESIDUO, QT_PROD_UNID_NFS, VL_INS_PROD_UNID_NFS) "
                           "VALUES (?, ?, ?, ?, ?, '01012009', '5102', ?, ?, 'N', '2,00000', '1,0000000')"),
            {id, item, numero, serie, itemNF, cnpj, dl});
}

// Items 001 (key 300) and 002 (key 301) of the invoice; `antes` adds what the test needs.
struct Notas : Cenario {
    explicit Notas(const std::function<void()>& antes = {})
        : Cenario([antes] {
            Item(300, QStringLiteral("001"));
            Item(301, QStringLiteral("002"));
            if (antes)
                antes();
        })
    {
    }

    plat::CampoTexto* tn(int i) const { return j->paginaPE->txtProdutoEstrangeiroNFA[i]; }
    plat::CampoMascarado* mn(int i) const { return j->paginaPE->mskProdutoEstrangeiroNFA[i]; }
    plat::Grade* grade() const { return j->paginaPE->grdConsultaNFA_tabProdutoEstrangeiro; }
    plat::CaixaMarcacao* decretoLei() const { return j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_NFA; }
    plat::CaixaMarcacao* obsolescencia() const { return j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_NFA; }
    void ateNF(int indice = 0)
    {
        entra();
        escolheItem(indice);
        clica(j->paginaPE->optNFA_tabProdutoEstrangeiro);
    }
    // The fields typed in tab order (number, série, date, item, CFOP, CNPJ, quantity, value);
    // the value only while it is open.
    void preenche(const QStringList& v)
    {
        plat::CampoTexto* const campos[] = {mn(7), tn(1), mn(0), tn(2), tn(3), mn(1), mn(2), mn(3)};
        for (int i = 0; i < 8; ++i)
            if (campos[i]->isEnabled())
                teste::Digita(campos[i], v.value(i));
    }
    void preencheValido(const QString& numero = QStringLiteral("1234"), const QString& cnpj = CNPJ_A)
    {
        preenche({numero, QStringLiteral("A1"), QStringLiteral("01012009"), QStringLiteral("001"),
                  QStringLiteral("5102"), cnpj, QStringLiteral("3,5"), QStringLiteral("1,25")});
    }
    void inclui() { clica(j->paginaPE->cmdIncluir_TabPE); }
    void altera() { clica(j->paginaPE->cmdAlterar_TabPE); }
    void exclui() { clica(j->paginaPE->cmdExcluir_TabPE); }
    // Number, série, date, item, CFOP, CNPJ digits, quantity, value as the entry holds them.
    QStringList entrada() const
    {
        return {mn(7)->digitos(), tn(1)->texto(), mn(0)->digitos(), tn(2)->texto(),
                tn(3)->texto(),   mn(1)->digitos(), mn(2)->texto(),  mn(3)->texto()};
    }
    // The boxes ticked (x) or not (-), each enabled (e) or not (d), then the unit value open
    // (o, window background) or closed (c, button face).
    QString caixas() const
    {
        QString r;
        for (const plat::CaixaMarcacao* c : {decretoLei(), obsolescencia()})
            r += QString(c->value() == plat::MARCADO ? QLatin1Char('x') : QLatin1Char('-')) + (c->isEnabled() ? 'e' : 'd');
        r += QLatin1Char(' ');
        r += Aberto(mn(3)) ? QLatin1Char('o') : Fechado(mn(3)) ? QLatin1Char('c') : QLatin1Char('?');
        return r;
    }
    QString edicao() const
    {
        QString r;
        for (const QWidget* b : std::initializer_list<const QWidget*>{j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE,
                                                                    j->paginaPE->cmdLimpar_TabPE})
            r += b->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
        return r;
    }
    void confereLimpa() const
    {
        QCOMPARE(entrada(), QStringList(8, QString()));
        QCOMPARE(caixas(), QStringLiteral("xe-e o"));
    }
};

} // namespace

class TesteComandosNFAPEIndividual : public QObject {
    Q_OBJECT

private slots:
    void init() { vHouveAlteracao = false; }

    // The include by the boxes: the exact row, the unit value stored only while it is asked
    // for, empty text otherwise; the total never written.
    void inclui_data()
    {
        QTest::addColumn<QString>("clica");
        QTest::addColumn<QString>("linha");
        QTest::newRow("Decreto-Lei") << "" << "300|1234|A1|001|01012009|5102|11222333000181|S|N|1,2500000|3,50000|<NULL>";
        QTest::newRow("sem Decreto-Lei") << "d" << "300|1234|A1|001|01012009|5102|11222333000181|N|N||3,50000|<NULL>";
        QTest::newRow("obsolescência") << "o" << "300|1234|A1|001|01012009|5102|11222333000181|S|S||3,50000|<NULL>";
    }
    void inclui()
    {
        QFETCH(QString, clica);
        QFETCH(QString, linha);
        Notas c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        if (clica == QLatin1String("d"))
            c.clica(c.decretoLei());
        if (clica == QLatin1String("o"))
            c.clica(c.obsolescencia());
        c.preencheValido();
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(NFs(), QStringList{linha});
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.grade()->rows(), 2);
        c.confereLimpa();
        QCOMPARE(j->idNFAPE, 0);
        QCOMPARE(c.edicao(), QStringLiteral("ddd"));
    }

    // The include's checks in their order, each from an entry that passes all the others: the
    // message, the focus, and the pages brought forward for the three CFOP checks only.
    void verificacoes_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("paginas");
        // The fields by their place in preenche(): 0 number ... 7 value.
        QTest::newRow("número") << 0 << "" << "" << "O campo número da NF de entrada deve ser preenchido." << false;
        QTest::newRow("série") << 1 << "" << "" << "O campo série deve ser preenchido." << false;
        QTest::newRow("data") << 2 << "" << "" << "O campo data deve ser preenchido." << false;
        QTest::newRow("item") << 3 << "" << "" << "O campo item deve ser preenchido." << false;
        QTest::newRow("CFOP") << 4 << "" << "" << "O campo CFOP deve ser preenchido." << false;
        QTest::newRow("CFOP de 2 em 2009") << 4 << "51" << "" << "Campo inválido." << true;
        QTest::newRow("CFOP de 2 em 2002") << 4 << "51" << "01012002" << "Campo inválido." << true;
        QTest::newRow("CFOP de 3 em 2003") << 4 << "510" << "01012003"
                                           << "Ano superior a 2002, informar CFOP com 4 dígitos." << true;
        QTest::newRow("CFOP de 4 em 2002") << 4 << "5102" << "31122002"
                                           << "Ano anterior a 2003, informar CFOP com 3 dígitos." << true;
        QTest::newRow("CNPJ") << 5 << "" << "" << "O campo CNPJ deve ser preenchido." << false;
        QTest::newRow("quantidade") << 6 << "" << "" << "O campo quantidade comercial deve ser preenchido." << false;
        QTest::newRow("valor") << 7 << "" << ""
                               << "O campo valor unit. na unid. de medida comercial deve ser preenchido." << false;
        // A blank number and a short CFOP: the CFOP's own rule, which every field's rule is
        // asked before the include's checks, its pages brought forward.
        QTest::newRow("ordem") << -1 << "" << "" << "Campo inválido." << true;
    }
    void verificacoes()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, data);
        QFETCH(QString, mensagem);
        QFETCH(bool, paginas);
        Notas c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.preencheValido();
        plat::CampoTexto* const campos[] = {c.mn(7), c.tn(1), c.mn(0), c.tn(2), c.tn(3), c.mn(1), c.mn(2), c.mn(3)};
        // Written by code, as a paste would leave them: the fields' own leave rules are not the
        // subject here.
        if (!data.isEmpty())
            c.mn(0)->defineTexto(data);
        if (campo >= 0) {
            campos[campo]->defineTexto(texto);
        } else {
            c.mn(7)->defineTexto(QString());
            c.tn(3)->defineTexto(QStringLiteral("51"));
        }
        QWidget* alvo = campo >= 0 ? static_cast<QWidget*>(campos[campo]) : c.tn(3);
        // Another page in front: only the checks that bring the pages forward move it.
        j->paginaPE->tabProdutoEstrangeiro->setTab(0);
        // Typing marks the declaration changed; only the command's own write counts here.
        vHouveAlteracao = false;
        c.mensagens.limpa();
        // The pages as the message finds them: the CFOP's checks bring them forward first.
        QString paginasNaMensagem;
        std::shared_ptr<plat::Respondedor> anterior = std::make_shared<plat::Respondedor>();
        *anterior = plat::DefineRespondedor([&paginasNaMensagem, &c, anterior](const plat::PedidoMensagem& p) {
            paginasNaMensagem = c.paginas();
            return (*anterior)(p);
        });
        j->paginaPE->cmdIncluir_TabPE_Click();
        plat::DefineRespondedor(*anterior);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(paginasNaMensagem, paginas ? QStringLiteral("1/1") : QStringLiteral("1/0"));
        QCOMPARE(c.paginas(), paginas ? QStringLiteral("1/1") : QStringLiteral("1/0"));
        if (paginas)
            QCOMPARE(c.foco(), alvo);
        QVERIFY(NFs().isEmpty());
        QVERIFY(!vHouveAlteracao);
    }

    // The focus lands on the failed field when the sub-page is in front.
    void focoNaFalha()
    {
        Notas c;
        c.ateNF();
        c.preencheValido();
        c.tn(1)->defineTexto(QString());
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::SERIE_NFA_VAZIA_IND});
        QCOMPARE(c.foco(), c.tn(1));
    }

    // The duplicate test against a stored "001234"/A1/001/CNPJ_A line of item 001: what is
    // refused and what goes in.
    void repetida_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<bool>("recusada");
        const QStringList base = {"1234", "A1", "01012009", "001", "5102", CNPJ_A, "3", "1"};
        auto com = [&base](int i, const QString& v) {
            QStringList r = base;
            r[i] = v;
            return r;
        };
        QTest::newRow("1234 contra 001234") << 0 << base << true;
        QTest::newRow("001234 digitado") << 0 << com(0, "001234") << true;
        QTest::newRow("outra data") << 0 << com(2, "02022010") << true;
        QTest::newRow("outro CFOP") << 0 << com(4, "6102") << true;
        QTest::newRow("outro item do produto") << 1 << base << false;
        QTest::newRow("outro CNPJ") << 0 << com(5, CNPJ_B) << false;
        QTest::newRow("outra linha da nota") << 0 << com(3, "002") << false;
        QTest::newRow("outra série") << 0 << com(1, "A2") << false;
    }
    void repetida()
    {
        QFETCH(int, item);
        QFETCH(QStringList, campos);
        QFETCH(bool, recusada);
        Notas c([] { NFGravada(10, 300, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A); });
        c.ateNF(item);
        c.preenche(campos);
        vHouveAlteracao = false;
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), recusada ? QStringList{msg::NFA_JA_INCLUIDA_IND} : QStringList());
        QCOMPARE(NFs().size(), recusada ? 1 : 2);
        if (recusada) {
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.foco(), c.mn(7));
            QCOMPARE(c.entrada().value(0), campos.value(0));
            QVERIFY(!vHouveAlteracao);
        }
    }

    // Alter from a loaded row: an unchanged key (the number retyped without its zeros
    // included) skips the duplicate test; a key moved onto another line of the item is refused.
    void altera_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("linha");
        const QString gravada = QStringLiteral("300|001234|A1|001|01012009|5102|11222333000181|S|N|1,0000000|2,00000|<NULL>");
        QTest::newRow("quantidade") << 6 << "7" << "" << "300|001234|A1|001|01012009|5102|11222333000181|S|N|1,0000000|7,00000|<NULL>";
        QTest::newRow("número sem zeros") << 0 << "1234" << "" << "300|1234|A1|001|01012009|5102|11222333000181|S|N|1,0000000|2,00000|<NULL>";
        QTest::newRow("série de outra linha") << 1 << "B" << QString(msg::NFA_JA_INCLUIDA_IND) << gravada;
        QTest::newRow("série nova") << 1 << "C" << "" << "300|001234|C|001|01012009|5102|11222333000181|S|N|1,0000000|2,00000|<NULL>";
        QTest::newRow("CNPJ em branco") << 5 << "" << QString(msg::CNPJ_NFA_VAZIO_IND) << gravada;
        QTest::newRow("série em branco") << 1 << "" << QString(msg::SERIE_NFA_VAZIA_IND) << gravada;
        QTest::newRow("data em branco") << 2 << "" << QString(msg::DATA_NFA_VAZIA_PEI) << gravada;
    }
    void altera()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, linha);
        Notas c([] {
            NFGravada(10, 300, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A);
            NFGravada(11, 300, QStringLiteral("001234"), QStringLiteral("B"), QStringLiteral("001"), CNPJ_A);
        });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(j->idNFAPE, 10);
        QCOMPARE(c.edicao(), QStringLiteral("eee"));
        plat::CampoTexto* const campos[] = {c.mn(7), c.tn(1), c.mn(0), c.tn(2), c.tn(3), c.mn(1), c.mn(2), c.mn(3)};
        if (texto.isEmpty())
            campos[campo]->defineTexto(QString());
        else
            teste::Digita(campos[campo], texto);
        vHouveAlteracao = false;
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(NFs().value(0), linha);
        QCOMPARE(NFs().size(), 2);
        QCOMPARE(vHouveAlteracao, mensagem.isEmpty());
        if (mensagem.isEmpty()) {
            c.confereLimpa();
            QCOMPARE(j->idNFAPE, 0);
            QCOMPARE(c.edicao(), QStringLiteral("ddd"));
        } else {
            QCOMPARE(j->idNFAPE, 10);
        }
    }

    // Before any check: Alterar and Excluir with no line loaded, Incluir with no item text.
    void semDocumentoNemItem()
    {
        Notas c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.preencheValido();
        for (auto acao : {&PaginaPEIndividual::cmdAlterar_TabPE_Click, &PaginaPEIndividual::cmdExcluir_TabPE_Click}) {
            c.mensagens.limpa();
            (j->paginaPE->*acao)();
            QCOMPARE(c.mensagens.textos(), QStringList{msg::SEM_DOCUMENTO_PEI});
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        }
        c.tn(1)->defineTexto(QString());
        j->paginaPE->cboItem->clear();
        // Typing marks the declaration changed; only the command's own write counts here.
        vHouveAlteracao = false;
        c.mensagens.limpa();
        j->paginaPE->cmdIncluir_TabPE_Click();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::SEM_ITEM_DOCUMENTO_PEI});
        QCOMPARE(c.foco(), j->paginaPE->cboItem);
        QVERIFY(NFs().isEmpty());
        QVERIFY(!vHouveAlteracao);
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
        Notas c([] { NFGravada(10, 300, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A); });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        teste::ClicaLinha(c.grade(), 1);
        vHouveAlteracao = false;
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta(resposta));
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(NFs().size(), restam);
        QCOMPARE(vHouveAlteracao, restam == 0);
        if (restam == 0) {
            QCOMPARE(c.grade()->rows(), 1);
            c.confereLimpa();
            QCOMPARE(j->idNFAPE, 0);
        } else {
            QCOMPARE(j->idNFAPE, 10);
        }
    }

    // The row load: keys, buttons, the fields, then the boxes from their flags with their rules.
    void carregaLinha_data()
    {
        QTest::addColumn<QString>("dl");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("caixas");
        QTest::newRow("Decreto-Lei") << "S" << "1,0000000" << "xe-e o";
        QTest::newRow("sem Decreto-Lei") << "N" << "" << "-e-d c";
    }
    void carregaLinha()
    {
        QFETCH(QString, dl);
        QFETCH(QString, valor);
        QFETCH(QString, caixas);
        Notas c([&dl] {
            NFGravada(10, 300, QStringLiteral("000077"), QStringLiteral("Z"), QStringLiteral("009"), CNPJ_B);
            NFGravada(11, 300, QStringLiteral("1234"), QStringLiteral("A1"), QStringLiteral("002"), CNPJ_A, dl);
        });
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        teste::ClicaLinha(c.grade(), 2);
        QCOMPARE(j->idNFAPE, 11);
        QCOMPARE(j->idItemDOCPE, 300);
        QCOMPARE(j->paginaPE->cboItem->texto(), QStringLiteral("001"));
        QCOMPARE(c.entrada(), (QStringList{"1234", "A1", "01012009", "002", "5102", CNPJ_A, "2,00000", valor}));
        QCOMPARE(c.caixas(), caixas);
        QCOMPARE(c.edicao(), QStringLiteral("eee"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The boxes' rules, the value asked for only under the Decreto-Lei without obsolescence.
    void caixas()
    {
        Notas c;
        c.ateNF();
        QCOMPARE(c.caixas(), QStringLiteral("xe-e o"));
        teste::Digita(c.mn(3), QStringLiteral("5"));
        c.clica(c.obsolescencia());
        QCOMPARE(c.caixas(), QStringLiteral("xexe c"));
        QCOMPARE(c.mn(3)->texto(), QString());
        c.clica(c.obsolescencia());
        QCOMPARE(c.caixas(), QStringLiteral("xe-e o"));
        c.clica(c.obsolescencia());
        c.clica(c.decretoLei());
        QCOMPARE(c.caixas(), QStringLiteral("-e-d c"));
        c.clica(c.decretoLei());
        QCOMPARE(c.caixas(), QStringLiteral("xe-e o"));
    }

    // A série holding an apostrophe, as a paste would leave it: stored as data, then found by
    // the duplicate test; the program goes on.
    void serieComApostrofo()
    {
        Notas c;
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
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(c.tn(1)->texto(), QStringLiteral("A'1"));
        QVERIFY(j->isVisible());
    }

    // The PE page end to end: an item with a DI and an NF, saved, reopened, each kind listing
    // its own; the item deleted takes its documents along.
    void ponta()
    {
        Notas c;
        frmVUTindividualNovo* j = c.j;
        c.ateNF();
        c.preencheValido();
        c.inclui();
        c.clica(j->paginaPE->optDI_tabProdutoEstrangeiro);
        c.Cenario::preencheValido();
        c.clica(j->paginaPE->cmdIncluir_TabPE);
        QCOMPARE(c.mensagens.quantidade(), 0);
        c.salva();
        c.fecha();
        c.j = j = c.abre(ID);
        teste::ClicaAba(j->tabDeclaracao, 1);
        c.ateNF();
        QCOMPARE(c.grade()->rows(), 2);
        QCOMPARE(teste::LinhaDaGrade(c.grade(), 1).value(COL_NFA_IND_NUMERO), QStringLiteral("1234"));
        c.clica(j->paginaPE->optDI_tabProdutoEstrangeiro);
        QCOMPARE(j->paginaPE->grdConsultaDI_tabProdutoEstrangeiro->rows(), 2);
        c.escolheItem(1);
        c.clica(j->paginaPE->optNFA_tabProdutoEstrangeiro);
        QCOMPARE(c.grade()->rows(), 1);

        teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 0);
        teste::ClicaLinha(j->paginaPE->grdConsultaNotaFiscalSaida, 1);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(j->paginaPE->cmdExcluir_tabProdutoEstrangeiro);
        QCOMPARE(Consulta(QStringLiteral("SELECT count(*) FROM ITEM_NFS WHERE ID_ITEM = 300")), QStringList{"0"});
        QVERIFY(NFs().isEmpty());
        QCOMPARE(Consulta(QStringLiteral("SELECT count(*) FROM ITEM_DI_PE_IND")), QStringList{"0"});
    }

    // The sub-page with "NF" chosen and a line loaded.
    void aparencia()
    {
        Notas c([] { NFGravada(10, 300, QStringLiteral("001234"), QStringLiteral("A1"), QStringLiteral("001"), CNPJ_A); });
        frmVUTindividualNovo* j = c.j;
        j->resize(j->sizeHint());
        c.ateNF();
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(j->idNFAPE, 10);
        teste::Captura(j);
        for (QWidget* w : std::initializer_list<QWidget*>{j->paginaPE->cmdIncluir_TabPE, j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE,
                                                        j->paginaPE->cmdLimpar_TabPE, c.grade(), c.mn(7), c.mn(3)})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(TesteComandosNFAPEIndividual)
#include "tst_comandosnfapeindividual.moc"
