// The documents sub-page of the individual window's foreign-products page at work, driven as a
// user drives it: an invoice item chosen with the keys, "DI" clicked, DIs typed and stored with
// Incluir, grid rows clicked, altered and deleted; the buttons passed to the chosen kind; what
// reaches ITEM_DI_PE_IND and ITEM_IMPORT_288_PE read back.
#include "CenarioDocumentosPEIndividual.h"
#include "CenarioPEIndividual.h"

#include "individual/DocumentosDIIndividual.h"
#include "individual/DocumentosPEIndividual.h"

#include <QGroupBox>
#include <QLabel>

using namespace vut;
using namespace teste::pei;

namespace {

using teste::Consulta;

const QString DI_A = QStringLiteral("0812345678");
const QString DI_B = QStringLiteral("0712345676");
const QString NUMERO_INVALIDO = QStringLiteral("Número da DI inválido.");
const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");

QStringList DIs()
{
    return Consulta(QStringLiteral("SELECT ID_ITEM, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, NR_ITEM_ADICAO, IND_DL_288_67, "
                                   "IND_OBSOLE_RESIDUO, IND_SUSP_PIS_COFINS, QT_PROD_UNID_NFS FROM ITEM_DI_PE_IND "
                                   "ORDER BY ID_ITEM_DI"));
}

QStringList Valores288()
{
    return Consulta(QStringLiteral("SELECT ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, CD_MOEDA_FRETE, "
                                   "VL_FRETE_UNID_NFS, CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS FROM ITEM_IMPORT_288_PE "
                                   "ORDER BY ID_ITEM_DI"));
}

// A stored DI of item `item`: its number forms, adição and item "001"/"01", the flags "DL,OBS,SUSP"
// as three letters, quantity 2,00000.
void DIGravada(qint64 id, qint64 item, const QString& numero, const QString& antiga, const QString& flags,
               const QString& adicao = QStringLiteral("001"), const QString& itemAdicao = QStringLiteral("01"))
{
    Executa(QStringLiteral("INSERT INTO ITEM_DI_PE_IND (ID_ITEM_DI, ID_ITEM, NR_DI, NR_DI_ANTIGA, NR_ADICAO_DI, "
                           "NR_ITEM_ADICAO, IND_DL_288_67, IND_OBSOLE_RESIDUO, IND_SUSP_PIS_COFINS, QT_PROD_UNID_NFS) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '2,00000')"),
            {id, item, numero, antiga, adicao, itemAdicao, flags.mid(0, 1), flags.mid(1, 1), flags.mid(2, 1)});
}

void ValoresGravados(qint64 idDI)
{
    Executa(QStringLiteral("INSERT INTO ITEM_IMPORT_288_PE (ID_ITEM_DI, CD_MOEDA_NEG, VL_INS_PROD_UNID_NFS, "
                           "CD_MOEDA_FRETE, VL_FRETE_UNID_NFS, CD_MOEDA_SEGURO, VL_SEGURO_UNID_NFS) "
                           "VALUES (?, '220', '10,0000000', '978', '1,5000000', '', '0,0000000')"),
            {idDI});
}

// Items 001 (key 300, AB in METRO, 3,00000) and 002 (key 301, ABC in UNIDADE, 12,50000) of the
// invoice, the currencies 220 and 978; `antes` adds what the test needs.
std::function<void()> ComItens(const std::function<void()>& antes = {})
{
    return [antes] {
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('220', 'DOLAR DOS EUA')"));
        Executa(QStringLiteral("INSERT OR IGNORE INTO MOEDA VALUES ('978', 'EURO')"));
        Cenario::itemPE(300, QStringLiteral("001"), QStringLiteral("12345678"), false);
        Cenario::itemDoProduto(301, QStringLiteral("002"), QStringLiteral("ABC"), QStringLiteral("12345678"),
                               QStringLiteral("UNIDADE"));
        Executa(QStringLiteral("UPDATE ITEM_NFS_PE SET QT_INT_UNID_NFS = '12,50000' WHERE ID_ITEM = 301"));
        if (antes)
            antes();
    };
}

struct Documentos : Cenario {
    explicit Documentos(const std::function<void()>& antes = {}) : Cenario(ComItens(antes)) {}

    plat::CampoTexto* di(int i) const { return j->paginaPE->txtProdutoEstrangeiroDI[i]; }
    plat::CampoMascarado* quantidade() const { return j->paginaPE->mskProdutoEstrangeiroDI[0]; }
    plat::Grade* gradeDI() const { return j->paginaPE->grdConsultaDI_tabProdutoEstrangeiro; }
    plat::CaixaMarcacao* decretoLei() const { return j->paginaPE->chkDecretoLei28867_tabProdutoEstrangeiro_DI; }
    plat::CaixaMarcacao* obsolescencia() const { return j->paginaPE->chkObsolescenciaouResiduo_tabProdutoEstrangeiro_DI; }
    plat::CaixaMarcacao* suspensao() const { return j->paginaPE->chk_Suspensao_DI_TabPE; }

    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void entra() { teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 1); }
    void escolhe(const QString& numero) { teste::Escolhe(j->paginaPE->cboItem, numero); }
    void ateDI(const QString& numero = QStringLiteral("001"))
    {
        entra();
        escolhe(numero);
        clica(j->paginaPE->optDI_tabProdutoEstrangeiro);
    }
    // From the cleared entry (Decreto-Lei ticked alone), each box clicked that must change;
    // the obsolescence box is open only while the Decreto-Lei is ticked.
    void marca(const QString& flags)
    {
        if (flags.at(1) == QLatin1Char('S'))
            clica(obsolescencia());
        if (flags.at(2) == QLatin1Char('S'))
            clica(suspensao());
        if (flags.at(0) == QLatin1Char('N'))
            clica(decretoLei());
    }
    // An electronic DI (or, with `antiga`, the three older parts) with its adição, item and
    // quantity typed, then the boxes, then the value fields that are open.
    void preenche(const QString& numero, const QString& antiga, const QString& flags, const QStringList& valores,
                  const QString& itemAdicao = QStringLiteral("1"))
    {
        if (!antiga.isEmpty()) {
            clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI);
            digita(di(0), antiga.mid(0, 2));
            digita(di(1), antiga.mid(2, 7));
            digita(di(2), antiga.mid(9, 6));
        } else {
            digita(j->paginaPE->mskNumDI_PE, numero);
        }
        digita(di(4), QStringLiteral("1"));
        digita(di(5), itemAdicao);
        digita(quantidade(), QStringLiteral("3,5"));
        marca(flags);
        for (int i = 0; i < 3; ++i) {
            if (!j->paginaPE->txtMoedaDI_PE[i]->isEnabled())
                continue;
            digita(j->paginaPE->txtMoedaDI_PE[i], valores.value(2 * i));
            digita(j->paginaPE->mskVlUnitMedidaDI_PE[i], valores.value(2 * i + 1));
        }
    }
    void inclui() { clica(j->paginaPE->cmdIncluir_TabPE); }
    void altera() { clica(j->paginaPE->cmdAlterar_TabPE); }
    void exclui() { clica(j->paginaPE->cmdExcluir_TabPE); }

    // The boxes as ticked (x) or not (-), each enabled (e) or not (d), then the value frames
    // open (o) or closed (c) and the six value fields' texts.
    QString caixas() const
    {
        QString r;
        for (const plat::CaixaMarcacao* c : {decretoLei(), obsolescencia(), suspensao()})
            r += QString(c->value() == plat::MARCADO ? QLatin1Char('x') : QLatin1Char('-')) + (c->isEnabled() ? 'e' : 'd');
        r += QLatin1Char(' ');
        for (const QWidget* f : std::initializer_list<const QWidget*>{j->paginaPE->fraProduto_tabProdutoEstrangeiro_DI,
                                                                    j->paginaPE->fraFreteInternacional_tabProdutoEstrangeiro_DI,
                                                                    j->paginaPE->fraSeguroInternacional_tabProdutoEstrangeiro_DI})
            r += f->isEnabled() && j->paginaPE->txtMoedaDI_PE[0]->isEnabled() ? QLatin1Char('o') : QLatin1Char('c');
        return r;
    }
    QStringList valores() const
    {
        QStringList r;
        for (int i = 0; i < 3; ++i)
            r << j->paginaPE->txtMoedaDI_PE[i]->texto() << j->paginaPE->mskVlUnitMedidaDI_PE[i]->texto();
        return r;
    }
    // Number, ano, órgão, seqüencial, adição, item, quantity as the entry holds them.
    QStringList entrada() const
    {
        return {j->paginaPE->mskNumDI_PE->digitos(), di(0)->texto(), di(1)->texto(), di(2)->texto(),
                di(4)->texto(),            di(5)->texto(), quantidade()->texto()};
    }
    // The cleared entry: every field empty, "Sim", the Decreto-Lei ticked, obsolescence open
    // and unticked, suspension unticked, the value frames open.
    void confereLimpa() const
    {
        QCOMPARE(entrada(), QStringList(7, QString()));
        QCOMPARE(valores(), QStringList(6, QString()));
        QVERIFY(j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DI->value());
        QVERIFY(!j->paginaPE->fraPosterior1997_tabProdutoEstrangeiro_DI->isHidden());
        QCOMPARE(caixas(), QStringLiteral("xe-e-e ooo"));
    }
    // Alterar, Excluir, Limpar enabled (e) or not (d).
    QString edicao() const
    {
        QString r;
        for (const QWidget* b : std::initializer_list<const QWidget*>{j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE,
                                                                    j->paginaPE->cmdLimpar_TabPE})
            r += b->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
        return r;
    }
    QString opcoes() const { return teste::docpei::OpcoesDocumentoPE(j); }
    QString quadros() const { return teste::docpei::QuadrosDocumentoPE(j); }
    QStringList legendas() const
    {
        return {j->paginaPE->lblQuantidadeDI_PE->text(), j->paginaPE->lblQuantidadeDSI_PE->text(), j->paginaPE->lblQuantidadeNFA_PE->text()};
    }
};

} // namespace

class TesteComandosDIPEIndividual : public QObject {
    Q_OBJECT

private slots:
    void init() { vHouveAlteracao = false; }

    // The item chosen with no kind, then another one while "DI" is chosen, then the choice
    // taken away by code.
    void escolhaDoItem()
    {
        Documentos c([] {
            DIGravada(10, 300, DI_A, QString(), QStringLiteral("SNN"));
            // Listed (modality 1) but without its PE row: nothing of it can be shown.
            Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                                   "IND_MOD_INTERNACAO) VALUES (302, ?, '003', 'X', '1')"),
                    {NFS});
        });
        frmVUTindividualNovo* j = c.j;
        c.entra();
        QCOMPARE(c.opcoes(), QStringLiteral("-d-d-d"));
        c.escolhe(QStringLiteral("002"));
        QCOMPARE(j->idItemDOCPE, 301);
        QCOMPARE(j->paginaPE->txtCodigoControleInternoProduto->texto(), QStringLiteral("ABC"));
        QCOMPARE(j->paginaPE->txtQuantidadeTotalProduto->texto(), QStringLiteral("12,50000"));
        QCOMPARE(c.legendas(), QStringList(3, QStringLiteral("Quant. comercial em UNIDADE")));
        QCOMPARE(c.opcoes(), QStringLiteral("-e-e-e"));
        QCOMPARE(c.quadros(), QStringLiteral("000000 hhhh"));

        // Item 001 and "DI": its DI listed and, as the reload makes row 1 current, loaded.
        c.escolhe(QStringLiteral("001"));
        QCOMPARE(c.legendas(), QStringList(3, QStringLiteral("Quant. comercial em METRO")));
        c.clica(j->paginaPE->optDI_tabProdutoEstrangeiro);
        QCOMPARE(c.gradeDI()->rows(), 2);
        QCOMPARE(j->idDIPE, 10);
        QCOMPARE(j->paginaPE->mskNumDI_PE->digitos(), DI_A);
        j->idDSIPE = 7;
        j->idNFAPE = 8;

        // Another item while "DI" is chosen: the entry cleared, the grid reloaded for it
        // (nothing), the three keys at 0.
        c.escolhe(QStringLiteral("002"));
        QCOMPARE(j->idItemDOCPE, 301);
        QCOMPARE(c.gradeDI()->rows(), 1);
        c.confereLimpa();
        QCOMPARE((QList<qint64>{j->idDIPE, j->idDSIPE, j->idNFAPE}), (QList<qint64>{0, 0, 0}));
        QCOMPARE(c.quadros(), QStringLiteral("110000 eddd"));
        QCOMPARE(c.edicao(), QStringLiteral("ddd"));
        // Alterar and Excluir wait for a row (no click reaches them); so run, they refuse.
        for (auto acao : {&PaginaPEIndividual::cmdAlterar_TabPE_Click, &PaginaPEIndividual::cmdExcluir_TabPE_Click}) {
            c.mensagens.limpa();
            (j->paginaPE->*acao)();
            QCOMPARE(c.mensagens.textos(), QStringList{msg::SEM_DOCUMENTO_PEI});
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        }

        // An item without its row: the boxes and captions as they were, the key its own.
        c.escolhe(QStringLiteral("003"));
        QCOMPARE(j->idItemDOCPE, 302);
        QCOMPARE(j->paginaPE->txtCodigoControleInternoProduto->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.legendas(), QStringList(3, QStringLiteral("Quant. comercial em UNIDADE")));

        // Cleared by code: frames and buttons hidden, the options unset but still open.
        c.mensagens.limpa();
        j->paginaPE->cboItem->setListIndex(-1);
        QCOMPARE(j->paginaPE->txtCodigoControleInternoProduto->texto(), QString());
        QCOMPARE(j->paginaPE->txtQuantidadeTotalProduto->texto(), QString());
        QCOMPARE(c.quadros(), QStringLiteral("000000 hhhh"));
        QCOMPARE(c.opcoes(), QStringLiteral("-e-e-e"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Each button passes to the kind chosen, and with none does nothing: what the kind's
    // procedure shows (a message, an entry field cleared). The buttons are opened by code: no row
    // is loaded.
    void despacho_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("limpa");
        const QString semDocumento = msg::SEM_DOCUMENTO_PEI;
        QTest::newRow("DI Incluir") << "DI" << "cmdIncluir_TabPE" << "O campo número da DI deve ser preenchido."
                                    << false;
        QTest::newRow("DI Alterar") << "DI" << "cmdAlterar_TabPE" << semDocumento << false;
        QTest::newRow("DI Excluir") << "DI" << "cmdExcluir_TabPE" << semDocumento << false;
        QTest::newRow("DI Limpar") << "DI" << "cmdLimpar_TabPE" << "" << true;
        QTest::newRow("DSI Incluir") << "DSI" << "cmdIncluir_TabPE" << "O campo número da DSI deve ser preenchido."
                                     << false;
        QTest::newRow("DSI Alterar") << "DSI" << "cmdAlterar_TabPE" << semDocumento << false;
        QTest::newRow("DSI Excluir") << "DSI" << "cmdExcluir_TabPE" << semDocumento << false;
        QTest::newRow("DSI Limpar") << "DSI" << "cmdLimpar_TabPE" << "" << true;
        QTest::newRow("NF Incluir") << "NF" << "cmdIncluir_TabPE" << "O campo série deve ser preenchido." << false;
        QTest::newRow("NF Alterar") << "NF" << "cmdAlterar_TabPE" << semDocumento << false;
        QTest::newRow("NF Excluir") << "NF" << "cmdExcluir_TabPE" << semDocumento << false;
        QTest::newRow("NF Limpar") << "NF" << "cmdLimpar_TabPE" << "" << true;
        for (const char* b : {"cmdIncluir_TabPE", "cmdAlterar_TabPE", "cmdExcluir_TabPE", "cmdLimpar_TabPE"})
            QTest::addRow("nenhum %s", b) << "" << b << "" << false;
    }
    void despacho()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, botao);
        QFETCH(QString, mensagem);
        QFETCH(bool, limpa);
        Documentos c;
        frmVUTindividualNovo* j = c.j;
        c.entra();
        c.escolhe(QStringLiteral("001"));
        auto* b = qobject_cast<plat::BotaoComando*>(teste::Controle(j, botao));
        if (!tipo.isEmpty()) {
            c.clica(tipo == QLatin1String("DI")    ? j->paginaPE->optDI_tabProdutoEstrangeiro
                    : tipo == QLatin1String("DSI") ? j->paginaPE->optDSI_tabProdutoEstrangeiro
                                                   : j->paginaPE->optNFA_tabProdutoEstrangeiro);
            b->setEnabled(true);
        }
        // A field of each built kind's entry, holding text until its clearing.
        plat::CampoTexto* marca = tipo == QLatin1String("NF")    ? j->paginaPE->mskProdutoEstrangeiroNFA[7]
                                  : tipo == QLatin1String("DSI") ? j->paginaPE->txtProdutoEstrangeiroDSI[3]
                                                                 : c.di(4);
        marca->defineTexto(QStringLiteral("5"));
        j->paginaPE->mskNumDI_PE->setFocus();
        c.mensagens.limpa();
        if (tipo.isEmpty())
            // Hidden with no kind chosen: nothing reaches it but a direct call.
            emit b->clicked();
        else
            c.clica(b);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(marca->texto().isEmpty(), limpa);
        QVERIFY(DIs().isEmpty());
    }

    // The include by the boxes: the exact document row and the values row exactly when the
    // Decreto-Lei stands without obsolescence or the suspension is ticked. Freight left
    // without currency and value is stored with an empty currency and zero.
    void inclui_data()
    {
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("valores");
        const QString valores = QStringLiteral("220|10,5000000||0,0000000|978|2,0000000");
        QTest::newRow("nenhuma caixa") << "" << "NNN" << "300|0812345678||001|01|N|N|N|3,50000" << "";
        QTest::newRow("só suspensão") << "" << "NNS" << "300|0812345678||001|01|N|N|S|3,50000" << valores;
        QTest::newRow("Decreto-Lei") << "" << "SNN" << "300|0812345678||001|01|S|N|N|3,50000" << valores;
        QTest::newRow("Decreto-Lei e obsolescência") << "" << "SSN" << "300|0812345678||001|01|S|S|N|3,50000" << "";
        QTest::newRow("as três") << "" << "SSS" << "300|0812345678||001|01|S|S|S|3,50000" << valores;
        QTest::newRow("anterior a 1997") << "961234567123456" << "SNN" << "300||961234567123456|001|01|S|N|N|3,50000"
                                         << valores;
    }
    void inclui()
    {
        QFETCH(QString, antiga);
        QFETCH(QString, flags);
        QFETCH(QString, linha);
        QFETCH(QString, valores);
        Documentos c;
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        c.preenche(DI_A, antiga, flags, {"220", "10,5", "", "", "978", "2"});
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(DIs(), QStringList{linha});
        const QString id = Consulta(QStringLiteral("SELECT ID_ITEM_DI FROM ITEM_DI_PE_IND")).value(0);
        QCOMPARE(Valores288(), valores.isEmpty() ? QStringList() : QStringList{id + QLatin1Char('|') + valores});
        QVERIFY(vHouveAlteracao);
        // Listed, the entry cleared after the reload loaded the row, no DI loaded; the focus
        // stays on the button.
        QCOMPARE(c.gradeDI()->rows(), 2);
        c.confereLimpa();
        QCOMPARE(j->idDIPE, 0);
        QCOMPARE(c.edicao(), QStringLiteral("ddd"));
        QCOMPARE(c.foco(), j->paginaPE->cmdIncluir_TabPE);
    }

    // Include refusals: no item text ("Incluir" pressed while a list emptied by code shows
    // none), and the check's first failure.
    void incluiRecusada()
    {
        Documentos c;
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        c.preenche(DI_A, QString(), QStringLiteral("SNN"), {"220", "10"});
        j->paginaPE->cboItem->clear();
        c.mensagens.limpa();
        j->paginaPE->cmdIncluir_TabPE_Click();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::SEM_ITEM_DOCUMENTO_PEI});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), j->paginaPE->cboItem);
        QVERIFY(DIs().isEmpty());
        QVERIFY(!vHouveAlteracao);
    }

    // The same DI, adição and item twice for one invoice item is refused, with the focus on
    // the number form chosen; another item of the adição, and the same DI under another
    // invoice item, go in; an alter making a DI equal another is accepted.
    void repetida_data()
    {
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("foco");
        QTest::newRow("eletrônica") << "" << "mskNumDI_PE";
        QTest::newRow("anterior a 1997") << "961234567123456" << "txtProdutoEstrangeiroDI(0)";
    }
    void repetida()
    {
        QFETCH(QString, antiga);
        QFETCH(QString, foco);
        Documentos c;
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        c.preenche(DI_A, antiga, QStringLiteral("SNN"), {"220", "10"});
        c.inclui();
        c.preenche(DI_A, antiga, QStringLiteral("SNN"), {"220", "10"});
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::DI_JA_INCLUIDA_PEI});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), teste::Controle(j, foco));
        QCOMPARE(DIs().size(), 1);

        c.digita(c.di(5), QStringLiteral("2"));
        c.inclui();
        QCOMPARE(DIs().size(), 2);
        c.escolhe(QStringLiteral("002"));
        c.preenche(DI_A, antiga, QStringLiteral("SNN"), {"220", "10"});
        c.inclui();
        QCOMPARE(Consulta(QStringLiteral("SELECT ID_ITEM, NR_ITEM_ADICAO FROM ITEM_DI_PE_IND ORDER BY ID_ITEM_DI")),
                 (QStringList{"300|01", "300|02", "301|01"}));
        QCOMPARE(c.mensagens.quantidade(), 1);

        // Item 001's second DI altered into its first.
        c.escolhe(QStringLiteral("001"));
        teste::ClicaLinha(c.gradeDI(), 2);
        QCOMPARE(c.di(5)->texto(), QStringLiteral("02"));
        c.digita(c.di(5), QStringLiteral("1"));
        c.altera();
        QCOMPARE(Consulta(QStringLiteral("SELECT ID_ITEM, NR_ITEM_ADICAO FROM ITEM_DI_PE_IND ORDER BY ID_ITEM_DI")),
                 (QStringList{"300|01", "300|01", "301|01"}));
        QCOMPARE(c.mensagens.quantidade(), 1);
    }

    // Alter keeps the values row in step with the boxes: updated, deleted, inserted, or none
    // left alone; the document row rewritten under its own item.
    void altera_data()
    {
        QTest::addColumn<QString>("gravadas");
        QTest::addColumn<bool>("comValores");
        QTest::addColumn<QString>("clica");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("valores");
        QTest::newRow("suspensão desmarcada apaga") << "NNS" << true << "s" << "N|N|N" << "";
        QTest::newRow("suspensão marcada insere") << "NNN" << false << "s" << "N|N|S"
                                                  << "10|978|3,0000000||0,0000000||0,0000000";
        QTest::newRow("Decreto-Lei mantém e atualiza") << "SNN" << true << "" << "S|N|N"
                                                      << "10|978|3,0000000|978|1,5000000||0,0000000";
        QTest::newRow("obsolescência apaga") << "SNN" << true << "o" << "S|S|N" << "";
        QTest::newRow("sem valores continua sem") << "SSN" << false << "" << "S|S|N" << "";
    }
    void altera()
    {
        QFETCH(QString, gravadas);
        QFETCH(bool, comValores);
        QFETCH(QString, clica);
        QFETCH(QString, flags);
        QFETCH(QString, valores);
        Documentos c([&] {
            DIGravada(10, 300, DI_A, QString(), gravadas);
            if (comValores)
                ValoresGravados(10);
        });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        teste::ClicaLinha(c.gradeDI(), 1);
        QCOMPARE(j->idDIPE, 10);
        QCOMPARE(c.edicao(), QStringLiteral("eee"));
        if (clica == QLatin1String("s"))
            c.clica(c.suspensao());
        if (clica == QLatin1String("o"))
            c.clica(c.obsolescencia());
        c.digita(c.di(4), QStringLiteral("7"));
        if (j->paginaPE->txtMoedaDI_PE[0]->isEnabled()) {
            c.digita(j->paginaPE->txtMoedaDI_PE[0], QStringLiteral("978"));
            c.digita(j->paginaPE->mskVlUnitMedidaDI_PE[0], QStringLiteral("3"));
        }
        c.mensagens.limpa();
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(DIs(), QStringList{QStringLiteral("300|0812345678||007|01|") + flags + QStringLiteral("|2,00000")});
        QCOMPARE(Valores288(), valores.isEmpty() ? QStringList() : QStringList{valores});
        QVERIFY(vHouveAlteracao);
        c.confereLimpa();
        QCOMPARE(j->idDIPE, 0);
        QCOMPARE(c.edicao(), QStringLiteral("ddd"));
        QCOMPARE(c.foco(), j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DI);
    }

    // Delete asks first; Yes takes the document and, by the cascade, its values row.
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
        Documentos c([] {
            DIGravada(10, 300, DI_A, QString(), QStringLiteral("SNN"));
            ValoresGravados(10);
        });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        teste::ClicaLinha(c.gradeDI(), 1);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta(resposta));
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(DIs().size(), restam);
        QCOMPARE(Valores288().size(), restam);
        QCOMPARE(vHouveAlteracao, restam == 0);
        if (restam == 0) {
            QCOMPARE(c.gradeDI()->rows(), 1);
            c.confereLimpa();
            QCOMPARE(j->idDIPE, 0);
        } else {
            QCOMPARE(j->idDIPE, 10);
            QCOMPARE(j->paginaPE->mskNumDI_PE->digitos(), DI_A);
        }
    }

    // Limpar after a row load: the entry cleared and the grid reloaded, whose row change loads
    // row 1 again (and with it row 1's key); Alterar, Excluir and Limpar closed.
    void limpar()
    {
        Documentos c([] {
            DIGravada(10, 300, DI_A, QString(), QStringLiteral("SNN"));
            DIGravada(11, 300, DI_B, QString(), QStringLiteral("SNS"), QStringLiteral("002"));
        });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        teste::ClicaLinha(c.gradeDI(), 2);
        QCOMPARE(j->idDIPE, 11);
        QCOMPARE(c.edicao(), QStringLiteral("eee"));
        c.clica(j->paginaPE->cmdLimpar_TabPE);
        QCOMPARE(c.gradeDI()->row(), 1);
        QCOMPARE(j->idDIPE, 10);
        QCOMPARE(c.entrada(), (QStringList{DI_A, "", "", "", "001", "01", "2,00000"}));
        QCOMPARE(c.edicao(), QStringLiteral("ddd"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The row load: the clicked row stays loaded (the item list is already on its item, so its
    // rule does not run again), the number form from the row, the boxes from their flags, the
    // values row or six empty fields.
    void carregaLinha_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("comValores");
        QTest::addColumn<QStringList>("entrada");
        QTest::addColumn<QString>("caixas");
        QTest::addColumn<QStringList>("valores");
        const QStringList cheios = {"220", "10,0000000", "978", "1,5000000", "", "0,0000000"};
        QTest::newRow("anterior a 1997") << "" << "961234567123456" << "SNN" << true
                                         << QStringList{"", "96", "1234567", "123456", "002", "01", "2,00000"}
                                         << "xe-e-d ooo" << cheios;
        QTest::newRow("sem linha de valores") << DI_B << "" << "NNS" << false
                                              << QStringList{DI_B, "", "", "", "002", "01", "2,00000"}
                                              << "-e-dxe ooo" << QStringList(6, QString());
        QTest::newRow("obsolescência") << DI_B << "" << "SSN" << false
                                       << QStringList{DI_B, "", "", "", "002", "01", "2,00000"} << "xexe-e ccc"
                                       << QStringList(6, QString());
        QTest::newRow("indicadores estranhos") << DI_B << "" << "?N " << true
                                               << QStringList{DI_B, "", "", "", "002", "01", "2,00000"}
                                               << "xe-e-e ooo" << cheios;
    }
    void carregaLinha()
    {
        QFETCH(QString, numero);
        QFETCH(QString, antiga);
        QFETCH(QString, flags);
        QFETCH(bool, comValores);
        QFETCH(QStringList, entrada);
        QFETCH(QString, caixas);
        QFETCH(QStringList, valores);
        Documentos c([&] {
            DIGravada(10, 300, DI_A, QString(), QStringLiteral("SNN"));
            DIGravada(11, 300, numero, antiga, flags, QStringLiteral("002"));
            if (comValores)
                ValoresGravados(11);
        });
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        QCOMPARE(j->idDIPE, 10);
        teste::ClicaLinha(c.gradeDI(), 2);
        QCOMPARE(c.gradeDI()->row(), 2);
        QCOMPARE(j->idDIPE, 11);
        QCOMPARE(j->idItemDOCPE, 300);
        QCOMPARE(j->paginaPE->cboItem->texto(), QStringLiteral("001"));
        QCOMPARE(c.entrada(), entrada);
        QCOMPARE(c.caixas(), caixas);
        QCOMPARE(c.valores(), valores);
        const bool anterior = !antiga.isEmpty();
        QCOMPARE(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DI->value(), anterior);
        QCOMPARE(j->paginaPE->fraAnterior1997_tabProdutoEstrangeiro_DI->isHidden(), !anterior);
        QCOMPARE(j->paginaPE->fraPosterior1997_tabProdutoEstrangeiro_DI->isHidden(), anterior);
        QCOMPARE(c.edicao(), QStringLiteral("eee"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The boxes' rules: the Decreto-Lei opens the obsolescence box or closes and unticks it;
    // every box switches the value frames.
    void caixas()
    {
        Documentos c;
        c.ateDI();
        QCOMPARE(c.caixas(), QStringLiteral("xe-e-e ooo"));
        c.clica(c.obsolescencia());
        QCOMPARE(c.caixas(), QStringLiteral("xexe-e ccc"));
        c.clica(c.suspensao());
        QCOMPARE(c.caixas(), QStringLiteral("xexexe ooo"));
        c.clica(c.suspensao());
        c.clica(c.decretoLei());
        QCOMPARE(c.caixas(), QStringLiteral("-e-d-e ccc"));
        c.clica(c.decretoLei());
        QCOMPARE(c.caixas(), QStringLiteral("xe-e-e ooo"));
    }

    // The DI number: ten zeros or a wrong check digit refused at the tenth digit, without a
    // page switch.
    void numeroNoDecimoDigito_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("zeros") << "0000000000" << false;
        QTest::newRow("dígito errado") << "0812345677" << false;
        QTest::newRow("válido") << "0812345678" << true;
    }
    void numeroNoDecimoDigito()
    {
        QFETCH(QString, numero);
        QFETCH(bool, aceito);
        Documentos c;
        c.ateDI();
        c.digita(c.j->paginaPE->mskNumDI_PE, numero.left(9));
        QCOMPARE(c.mensagens.quantidade(), 0);
        QTest::keyClicks(c.j->paginaPE->mskNumDI_PE, numero.right(1));
        QCOMPARE(c.mensagens.textos(), aceito ? QStringList() : QStringList{NUMERO_INVALIDO});
        QCOMPARE(c.foco(), c.j->paginaPE->mskNumDI_PE);
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
    }

    // A wrong number or a zero quantity left by clicking the "Produto" tab: one message, the
    // sub-page kept with its item, its kind and what was typed.
    void falhaAoSairPelaAba_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("número") << "mskNumDI_PE" << "081234567" << NUMERO_INVALIDO;
        QTest::newRow("quantidade zero") << "mskProdutoEstrangeiroDI(0)" << "0" << MAIOR_QUE_ZERO;
        QTest::newRow("quantidade só vírgula") << "mskProdutoEstrangeiroDI(0)" << "," << MAIOR_QUE_ZERO;
    }
    void falhaAoSairPelaAba()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        Documentos c;
        frmVUTindividualNovo* j = c.j;
        c.ateDI(QStringLiteral("002"));
        c.digita(c.di(4), QStringLiteral("3"));
        auto* w = c.campo(campo);
        c.digita(w, digitado);
        const QStringList antes = c.entrada();
        c.mensagens.limpa();
        teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 0);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        QCOMPARE(c.foco(), w);
        QCOMPARE(j->paginaPE->cboItem->texto(), QStringLiteral("002"));
        QCOMPARE(j->paginaPE->txtCodigoControleInternoProduto->texto(), QStringLiteral("ABC"));
        QCOMPARE(c.opcoes(), QStringLiteral("xe-e-e"));
        QCOMPARE(c.quadros(), QStringLiteral("110000 eddd"));
        QCOMPARE(c.entrada(), antes);
        QCOMPARE(c.di(4)->texto(), QStringLiteral("003"));
    }

    // A wrong number left while another page shows (as code may leave it): both pages brought
    // forward, the focus back, the digits kept.
    void numeroDeixadoEmOutraPagina()
    {
        Documentos c;
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        c.digita(j->paginaPE->mskNumDI_PE, QStringLiteral("081234567"));
        j->paginaPE->tabProdutoEstrangeiro->setTab(0);
        j->tabDeclaracao->setTab(0);
        c.mensagens.limpa();
        emit j->paginaPE->mskNumDI_PE->LostFocus();
        QCOMPARE(c.mensagens.textos(), QStringList{NUMERO_INVALIDO});
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        QCOMPARE(c.foco(), j->paginaPE->mskNumDI_PE);
        QCOMPARE(j->paginaPE->mskNumDI_PE->digitos(), QStringLiteral("081234567"));
    }

    // The quantity while a stored declaration loads: the change step leaves the text alone.
    void quantidadeNaCarga()
    {
        Documentos c;
        frmVUTindividualNovo* j = c.j;
        c.ateDI();
        j->vAbrindoIndividual = true;
        c.quantidade()->defineTexto(QStringLiteral("1234567890"));
        QCOMPARE(c.quantidade()->texto(), QStringLiteral("1234567890"));
        j->vAbrindoIndividual = false;
        c.quantidade()->defineTexto(QString());
        c.digita(c.quantidade(), QStringLiteral("1234567890"));
        QVERIFY(c.quantidade()->texto() != QStringLiteral("1234567890"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Values a paste could bring before a field's undo takes them back reach the statements as
    // data: found, stored and read back as they are.
    void apostrofosNosComandos()
    {
        Documentos c([] {
            Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, "
                                   "IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (303, ?, '0''4', 'A''B', '1', 'M''2')"),
                    {NFS});
            Executa(QStringLiteral("INSERT INTO ITEM_NFS_PE (ID_ITEM, QT_INT_UNID_NFS) VALUES (303, '1,00000')"));
        });
        Recordset rs;
        QVERIFY(AbreRecordset(cn, SqlItemDocumentoPE(NFS, QStringLiteral("0'4")), rs) && !rs.eof());
        QCOMPARE(rs.texto(QStringLiteral("CD_INT_PROD")), QStringLiteral("A'B"));
        rs.fecha();

        DocumentoDIIndividual di;
        di.eletronica = false;
        di.antiga = QStringLiteral("9'1234'67'2345");
        di.adicao = QStringLiteral("0'1");
        di.itemAdicao = QStringLiteral("'1");
        di.suspensao = true;
        di.quantidade = QStringLiteral("1");
        di.moedas = {QStringLiteral("2'0"), QStringLiteral("'"), QString()};
        di.valores = {QStringLiteral("1"), QStringLiteral("2"), QString()};
        ExecutaSQL(cn, SqlInsereDIIndividual(TabelasDIIndividual::PE, 300, di));
        const qint64 id = cn->ultimoIdInserido();
        ExecutaSQL(cn, SqlInsereValoresDIIndividual(TabelasDIIndividual::PE, id, di));
        QVERIFY(AbreRecordset(cn, SqlDIRepetidaIndividual(TabelasDIIndividual::PE, 300, di), rs) && !rs.eof());
        rs.fecha();
        QCOMPARE(DIs(), QStringList{"300||9'1234'67'2345|0'1|'1|N|N|S|1,00000"});
        QCOMPARE(Valores288(), QStringList{QString::number(id) + "|2'0|1,0000000|'|2,0000000||"});

        di.adicao = QStringLiteral("0'2");
        di.moedas[2] = QStringLiteral("9'9");
        ExecutaSQL(cn, SqlAlteraDIIndividual(TabelasDIIndividual::PE, id, di));
        ExecutaSQL(cn, SqlAlteraValoresDIIndividual(TabelasDIIndividual::PE, id, di));
        QVERIFY(AbreRecordset(cn, SqlDIIndividual(TabelasDIIndividual::PE, id), rs) && !rs.eof());
        QCOMPARE(rs.texto(QStringLiteral("NR_ADICAO_DI")), QStringLiteral("0'2"));
        rs.fecha();
        QVERIFY(AbreRecordset(cn, SqlValoresDIIndividual(TabelasDIIndividual::PE, id), rs) && !rs.eof());
        QCOMPARE(rs.texto(QStringLiteral("CD_MOEDA_SEGURO")), QStringLiteral("9'9"));
        rs.fecha();
        ExecutaSQL(cn, SqlExcluiDIIndividual(TabelasDIIndividual::PE, id));
        QVERIFY(DIs().isEmpty());
        QVERIFY(Valores288().isEmpty());
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The sub-page with an item and "DI" chosen and a DI with its values loaded.
    void aparencia()
    {
        Documentos c([] {
            DIGravada(10, 300, DI_A, QString(), QStringLiteral("SNS"));
            ValoresGravados(10);
        });
        frmVUTindividualNovo* j = c.j;
        j->resize(j->sizeHint());
        c.ateDI();
        teste::ClicaLinha(c.gradeDI(), 1);
        QCOMPARE(c.valores().value(0), QStringLiteral("220"));
        teste::Captura(j);
        for (QWidget* w : std::initializer_list<QWidget*>{j->paginaPE->cmdIncluir_TabPE, j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE,
                                                        j->paginaPE->cmdLimpar_TabPE, c.gradeDI(), j->paginaPE->lblQuantidadeDI_PE})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(j->paginaPE->lblQuantidadeDI_PE->text(), QStringLiteral("Quant. comercial em METRO"));
    }
};

QTEST_MAIN(TesteComandosDIPEIndividual)
#include "tst_comandosdipeindividual.moc"
