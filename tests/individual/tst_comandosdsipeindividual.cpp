// The DSIs of the individual window's "Documento de Origem" sub-page at work, driven as a user
// drives it: an item chosen, "DSI" clicked, DSIs typed and stored with Incluir, grid rows
// clicked, altered and deleted; what reaches ITEM_DSI_PE_IND read back.
#include "CenarioDocumentosPEIndividual.h"

#include "database/Recordset.h"
#include "individual/DocumentosDSIPEIndividual.h"

using namespace teste::docpei;

namespace {

using teste::Consulta;

const QString DSI_A = QStringLiteral("0712345670");
const QString DSI_B = QStringLiteral("0812345672");
const QString ANTIGA = QStringLiteral("961234567123456");
const QString DSI_INVALIDA = QStringLiteral("Número da DSI inválido.");

QStringList DSIs()
{
    return Consulta(QStringLiteral("SELECT ID_ITEM, NR_DSI, NR_BEM, NR_DSI_ANTIGA, QT_PROD_UNID_NFS, IND_SUSP_PIS_COFINS, "
                                   "CD_MOEDA_NEG, VL_PROD_UNID_PROD, CD_MOEDA_FRETE, VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, "
                                   "VL_SEGURO_UNID_INT FROM ITEM_DSI_PE_IND ORDER BY ID_ITEM_DSI"));
}

// A stored DSI with quantity 2,00000; with `suspensa` its product in 220 and freight in 978.
void DSIGravada(qint64 id, qint64 item, const QString& numero, const QString& antiga, bool suspensa,
                const QString& bem = QStringLiteral("001"))
{
    Executa(QStringLiteral("INSERT INTO ITEM_DSI_PE_IND (ID_ITEM_DSI, ID_ITEM, NR_DSI, NR_DSI_ANTIGA, NR_BEM, "
                           "QT_PROD_UNID_NFS, IND_SUSP_PIS_COFINS, CD_MOEDA_NEG, VL_PROD_UNID_PROD, CD_MOEDA_FRETE, "
                           "VL_FRETE_UNID_INT, CD_MOEDA_SEGURO, VL_SEGURO_UNID_INT) VALUES (?, ?, ?, ?, ?, '2,00000', ?, "
                           "?, ?, ?, ?, ?, ?)"),
            suspensa ? QVariantList{id, item, numero, antiga, bem, "S", "220", "10,0000000", "978", "1,5000000", "", "0,0000000"}
                     : QVariantList{id, item, numero, antiga, bem, "N", "", "", "", "", "", ""});
}

struct Dsis : Cenario {
    explicit Dsis(const std::function<void()>& antes = {})
        : Cenario([antes] {
            Item(300, QStringLiteral("001"));
            Item(301, QStringLiteral("002"));
            if (antes)
                antes();
        })
    {
    }

    plat::CampoTexto* parte(int i) const { return j->paginaPE->txtProdutoEstrangeiroDSI[i]; }
    plat::CampoMascarado* numero() const { return j->paginaPE->mskProdutoEstrangeiroDSI[0]; }
    plat::CampoMascarado* qtd() const { return j->paginaPE->mskProdutoEstrangeiroDSI[1]; }
    plat::Grade* grade() const { return j->paginaPE->grdConsultaDSI_tabProdutoEstrangeiro; }
    void ateDSI(int indice = 0)
    {
        entra();
        escolheItem(indice);
        clica(j->paginaPE->optDSI_tabProdutoEstrangeiro);
    }
    // An electronic DSI (or, with `antiga`, its three older parts), the bem and quantity 3,5;
    // with `pares` the box ticked and each pair typed whose currency is given.
    void preenche(const QString& numeroDSI, const QString& antiga, const QString& bem, const QStringList& pares = {})
    {
        if (!antiga.isEmpty()) {
            clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI);
            teste::Digita(parte(0), antiga.mid(0, 2));
            teste::Digita(parte(1), antiga.mid(2, 7));
            teste::Digita(parte(2), antiga.mid(9, 6));
        } else {
            teste::Digita(numero(), numeroDSI);
        }
        teste::Digita(parte(3), bem);
        teste::Digita(qtd(), QStringLiteral("3,5"));
        if (pares.isEmpty())
            return;
        clica(j->paginaPE->chk_Suspensao_DSI_TabPE);
        for (int i = 0; i < 3; ++i) {
            if (pares.value(2 * i).isEmpty())
                continue;
            teste::Digita(j->paginaPE->txtMoedaDSI_PE[i], pares.value(2 * i));
            teste::Digita(j->paginaPE->mskVlUnitMedidaDSI_PE[i], pares.value(2 * i + 1));
        }
    }
    void inclui() { clica(j->paginaPE->cmdIncluir_TabPE); }
    void altera() { clica(j->paginaPE->cmdAlterar_TabPE); }
    void exclui() { clica(j->paginaPE->cmdExcluir_TabPE); }
    // Number, ano, órgão, seqüencial, bem, quantity, then the three pairs.
    QStringList entrada() const
    {
        QStringList r{numero()->digitos()};
        for (int i = 0; i < 4; ++i)
            r << parte(i)->texto();
        r << qtd()->texto();
        for (int i = 0; i < 3; ++i)
            r << j->paginaPE->txtMoedaDSI_PE[i]->texto() << j->paginaPE->mskVlUnitMedidaDSI_PE[i]->texto();
        return r;
    }
    // The value fields open (o) or closed (c), and the box ticked (x) or not (-).
    QString suspensao() const
    {
        QString r = j->paginaPE->chk_Suspensao_DSI_TabPE->value() == plat::MARCADO ? QStringLiteral("x") : QStringLiteral("-");
        for (int i = 0; i < 3; ++i)
            r += Aberto(j->paginaPE->txtMoedaDSI_PE[i]) && Aberto(j->paginaPE->mskVlUnitMedidaDSI_PE[i]) ? QLatin1Char('o')
                 : Fechado(j->paginaPE->txtMoedaDSI_PE[i]) && Fechado(j->paginaPE->mskVlUnitMedidaDSI_PE[i]) ? QLatin1Char('c')
                                                                                           : QLatin1Char('?');
        return r;
    }
};

} // namespace

class TesteComandosDSIPEIndividual : public QObject {
    Q_OBJECT

private slots:
    void init() { vHouveAlteracao = false; }

    // The exact row: both number columns, the form not in use empty; without suspension the
    // currencies and values empty; with it a freight left blank stored as no currency and zero.
    void inclui_data()
    {
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QStringList>("pares");
        QTest::addColumn<QString>("linha");
        QTest::newRow("sem suspensão") << "" << QStringList()
                                       << "300|0712345670|005||3,50000|N||||||";
        QTest::newRow("com suspensão") << "" << QStringList{"220", "10,5", "", "", "978", "2"}
                                       << "300|0712345670|005||3,50000|S|220|10,5000000||0,0000000|978|2,0000000";
        QTest::newRow("anterior") << ANTIGA << QStringList() << "300||005|961234567123456|3,50000|N||||||";
    }
    void inclui()
    {
        QFETCH(QString, antiga);
        QFETCH(QStringList, pares);
        QFETCH(QString, linha);
        Dsis c;
        c.ateDSI();
        c.preenche(DSI_A, antiga, QStringLiteral("5"), pares);
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(DSIs(), QStringList{linha});
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.grade()->rows(), 2);
        QCOMPARE(c.j->idDSIPE, 0);
        QCOMPARE(c.entrada(), QStringList(12, QString()));
        QCOMPARE(c.suspensao(), QStringLiteral("-ccc"));
        QCOMPARE(c.estado(), QStringLiteral("001100 eddd"));
    }

    // The same DSI and bem for one item refused, the focus on the number form in use; bem 002,
    // another item, and the other number form go in; an alter into a duplicate is accepted.
    void repetida_data()
    {
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("foco");
        QTest::newRow("eletrônica") << "" << "mskProdutoEstrangeiroDSI(0)";
        QTest::newRow("anterior") << ANTIGA << "txtProdutoEstrangeiroDSI(0)";
    }
    void repetida()
    {
        QFETCH(QString, antiga);
        QFETCH(QString, foco);
        Dsis c([] {
            // The same digits' other form, already stored: never a duplicate.
            DSIGravada(10, 300, QString(), QStringLiteral("071234567000001"), false);
            DSIGravada(11, 300, QStringLiteral("961234567"), QString(), false);
        });
        frmVUTindividualNovo* j = c.j;
        c.ateDSI();
        c.preenche(DSI_A, antiga, QStringLiteral("1"));
        c.inclui();
        QCOMPARE(DSIs().size(), 3);
        c.preenche(DSI_A, antiga, QStringLiteral("1"));
        c.mensagens.limpa();
        c.inclui();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::DSI_JA_INCLUIDA_PEI});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), teste::Controle(j, foco));
        QCOMPARE(DSIs().size(), 3);

        teste::Digita(c.parte(3), QStringLiteral("2"));
        c.inclui();
        c.escolheItem(1);
        clicaDSI(c);
        c.preenche(DSI_A, antiga, QStringLiteral("1"));
        c.inclui();
        QCOMPARE(Consulta(QStringLiteral("SELECT ID_ITEM, NR_BEM FROM ITEM_DSI_PE_IND WHERE ID_ITEM_DSI > 11 "
                                         "ORDER BY ID_ITEM_DSI")),
                 (QStringList{"300|001", "300|002", "301|001"}));
        QCOMPARE(c.mensagens.quantidade(), 1);

        // Item 001's bem 002 altered into its bem 001.
        c.escolheItem(0);
        teste::ClicaLinha(c.grade(), 4);
        QCOMPARE(c.parte(3)->texto(), QStringLiteral("002"));
        teste::Digita(c.parte(3), QStringLiteral("1"));
        c.altera();
        QCOMPARE(Consulta(QStringLiteral("SELECT ID_ITEM, NR_BEM FROM ITEM_DSI_PE_IND WHERE ID_ITEM_DSI > 11 "
                                         "ORDER BY ID_ITEM_DSI")),
                 (QStringList{"300|001", "300|001", "301|001"}));
        QCOMPARE(c.mensagens.quantidade(), 1);
        QCOMPARE(c.foco(), j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DSI);
    }

    // Alterar and Excluir with no DSI loaded; delete answered No keeps the row, Yes removes it.
    void semDocumentoEExclusao()
    {
        Dsis c([] { DSIGravada(10, 300, DSI_A, QString(), true); });
        frmVUTindividualNovo* j = c.j;
        c.ateDSI();
        j->idDSIPE = 0;
        vHouveAlteracao = false;
        for (plat::BotaoComando* b : {j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE}) {
            b->setEnabled(true);
            c.mensagens.limpa();
            c.clica(b);
            QCOMPARE(c.mensagens.textos(), QStringList{msg::SEM_DOCUMENTO_PEI});
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        }
        QCOMPARE(DSIs().size(), 1);
        QVERIFY(!vHouveAlteracao);

        teste::ClicaLinha(c.grade(), 1);
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Nao);
        c.exclui();
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Deseja realmente excluir?")});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(DSIs().size(), 1);
        QVERIFY(!vHouveAlteracao);
        c.mensagens.responde(plat::Resposta::Sim);
        c.exclui();
        QVERIFY(DSIs().isEmpty());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.grade()->rows(), 1);
        QCOMPARE(j->idDSIPE, 0);
        QCOMPARE(c.entrada(), QStringList(12, QString()));
    }

    // A row loaded back: the other form's fields blank; with suspension the values written
    // into open fields, without it blank and closed. Then another item chosen: no DSI loaded.
    void carregaLinha_data()
    {
        QTest::addColumn<QString>("numeroDSI");
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<bool>("suspensa");
        QTest::addColumn<QStringList>("entrada");
        QTest::addColumn<QString>("suspensao");
        QTest::newRow("eletrônica suspensa")
            << DSI_B << "" << true
            << QStringList{DSI_B, "", "", "", "003", "2,00000", "220", "10,0000000", "978", "1,5000000", "", "0,0000000"}
            << "xooo";
        QTest::newRow("eletrônica sem suspensão") << DSI_B << "" << false
                                                  << QStringList{DSI_B, "", "", "", "003", "2,00000", "", "", "", "", "", ""}
                                                  << "-ccc";
        QTest::newRow("anterior") << "" << ANTIGA << false
                                  << QStringList{"", "96", "1234567", "123456", "003", "2,00000", "", "", "", "", "", ""}
                                  << "-ccc";
    }
    void carregaLinha()
    {
        QFETCH(QString, numeroDSI);
        QFETCH(QString, antiga);
        QFETCH(bool, suspensa);
        QFETCH(QStringList, entrada);
        QFETCH(QString, suspensao);
        Dsis c([&] {
            DSIGravada(10, 300, DSI_A, QString(), true);
            DSIGravada(11, 300, numeroDSI, antiga, suspensa, QStringLiteral("003"));
        });
        frmVUTindividualNovo* j = c.j;
        c.ateDSI();
        teste::ClicaLinha(c.grade(), 2);
        QCOMPARE(j->idDSIPE, 11);
        QCOMPARE(j->idItemDOCPE, 300);
        QCOMPARE(j->paginaPE->cboItem->texto(), QStringLiteral("001"));
        QCOMPARE(c.entrada(), entrada);
        QCOMPARE(c.suspensao(), suspensao);
        const bool anterior = !antiga.isEmpty();
        QCOMPARE(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI->value(), anterior);
        QCOMPARE(j->paginaPE->fraAnterior1997_tabProdutoEstrangeiro_DSI->isHidden(), !anterior);
        QCOMPARE(c.estado(), QStringLiteral("001100 eeee"));
        QCOMPARE(c.mensagens.quantidade(), 0);

        c.escolheItem(1);
        QCOMPARE(j->idDSIPE, 0);
        j->paginaPE->cmdAlterar_TabPE->setEnabled(true);
        c.altera();
        QCOMPARE(c.mensagens.textos(), QStringList{msg::SEM_DOCUMENTO_PEI});
    }

    // The number left: each step's message, both pages forward, the focus back.
    void numero_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("nove dígitos") << "071234567" << "Número deve ter 10 dígitos.";
        QTest::newRow("zeros") << "0000000000" << DSI_INVALIDA;
        QTest::newRow("ano 50") << "5012345679" << INVALIDO;
        QTest::newRow("ano 98") << "9812345676" << INVALIDO;
        QTest::newRow("ano 49") << "4912345677" << "";
        QTest::newRow("ano 99") << "9912345678" << "";
        QTest::newRow("dígito errado") << "0712345678" << DSI_INVALIDA;
        QTest::newRow("válido") << DSI_A << "";
    }
    void numero()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        Dsis c;
        c.ateDSI();
        teste::Digita(c.numero(), digitado);
        QCOMPARE(c.mensagens.quantidade(), 0);
        QTest::keyClick(c.numero(), Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        QCOMPARE(c.numero()->digitos(), digitado);
        if (mensagem.isEmpty())
            return;
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), c.numero());
    }

    // The same check with another page in front, as code may leave it: both pages brought back.
    void numeroEmOutraPagina()
    {
        Dsis c;
        frmVUTindividualNovo* j = c.j;
        c.ateDSI();
        teste::Digita(c.numero(), QStringLiteral("5012345679"));
        j->paginaPE->tabProdutoEstrangeiro->setTab(0);
        j->tabDeclaracao->setTab(0);
        c.mensagens.limpa();
        emit c.numero()->LostFocus();
        QCOMPARE(c.mensagens.textos(), QStringList{INVALIDO});
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        QCOMPARE(c.foco(), c.numero());
    }

    // The quantity: zero refused; a tenth integer digit not taken.
    void quantidade()
    {
        Dsis c;
        c.ateDSI();
        c.digitaESai(c.qtd(), QStringLiteral("0"), MAIOR_QUE_ZERO, QStringLiteral("0"));
        c.qtd()->defineTexto(QString());
        teste::Digita(c.qtd(), QStringLiteral("1234567890"));
        QVERIFY(c.qtd()->texto() != QStringLiteral("1234567890"));
        // While a stored declaration loads, the change step leaves the text alone.
        c.j->vAbrindoIndividual = true;
        c.qtd()->defineTexto(QStringLiteral("1234567890"));
        QCOMPARE(c.qtd()->texto(), QStringLiteral("1234567890"));
        c.j->vAbrindoIndividual = false;
    }

    // Stored, saved and reopened: the DSIs listed under their item, the row loaded back.
    void reaberta()
    {
        Dsis c;
        c.ateDSI();
        c.preenche(DSI_A, QString(), QStringLiteral("1"), {"220", "10"});
        c.inclui();
        c.escolheItem(1);
        clicaDSI(c);
        c.preenche(QString(), ANTIGA, QStringLiteral("2"));
        c.inclui();
        QCOMPARE(c.mensagens.quantidade(), 0);
        c.salva();
        c.fecha();

        c.j = c.abre(ID);
        teste::ClicaAba(c.j->tabDeclaracao, 1);
        c.ateDSI(1);
        QCOMPARE(c.grade()->rows(), 2);
        QCOMPARE(c.grade()->textMatrix(1, COL_PEI_DSI_ANTIGA), ANTIGA);
        c.escolheItem(0);
        QCOMPARE(c.grade()->rows(), 2);
        QCOMPARE(c.grade()->textMatrix(1, COL_PEI_DSI_NUMERO), QStringLiteral("07/1234567-0"));
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(c.entrada().mid(0, 8),
                 (QStringList{DSI_A, "", "", "", "001", "3,50000", "220", "10,0000000"}));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Values a paste could bring before a field's undo takes them back reach the statements as
    // data: found, stored, altered, read back and deleted as they are.
    void apostrofosNosComandos()
    {
        Dsis c;
        DocumentoDSIPE dsi;
        dsi.eletronica = false;
        dsi.antiga = QStringLiteral("9'1234'67'2345");
        dsi.bem = QStringLiteral("0'1");
        dsi.quantidade = QStringLiteral("1");
        dsi.suspensao = true;
        dsi.moedas = {QStringLiteral("2'0"), QStringLiteral("'"), QString()};
        dsi.valores = {QStringLiteral("1"), QStringLiteral("2"), QString()};
        ExecutaSQL(cn, SqlInsereDSIPE(300, dsi));
        const qint64 id = cn->ultimoIdInserido();
        Recordset rs;
        QVERIFY(AbreRecordset(cn, SqlDSIRepetidaPE(300, dsi), rs) && !rs.eof());
        rs.fecha();
        QCOMPARE(DSIs(), QStringList{"300||0'1|9'1234'67'2345|1,00000|S|2'0|1,0000000|'|2,0000000||"});
        dsi.bem = QStringLiteral("0'2");
        ExecutaSQL(cn, SqlAlteraDSIPE(id, dsi));
        QVERIFY(AbreRecordset(cn, SqlDSIPE(id), rs) && !rs.eof());
        QCOMPARE(rs.texto(QStringLiteral("NR_BEM")), QStringLiteral("0'2"));
        rs.fecha();
        ExecutaSQL(cn, SqlExcluiDSIPE(id));
        QVERIFY(DSIs().isEmpty());
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The sub-page with "DSI" chosen and a suspended DSI loaded.
    void aparencia()
    {
        Dsis c([] { DSIGravada(10, 300, DSI_A, QString(), true); });
        frmVUTindividualNovo* j = c.j;
        j->resize(j->sizeHint());
        c.ateDSI();
        teste::ClicaLinha(c.grade(), 1);
        QCOMPARE(c.suspensao(), QStringLiteral("xooo"));
        teste::Captura(j);
        for (QWidget* w : std::initializer_list<QWidget*>{j->paginaPE->fraDSI_tabProdutoEstrangeiro, c.grade(), c.qtd()})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    }

private:
    // After another item is chosen the kinds are unset: "DSI" chosen again.
    static void clicaDSI(Dsis& c)
    {
        if (!c.j->paginaPE->optDSI_tabProdutoEstrangeiro->value())
            c.clica(c.j->paginaPE->optDSI_tabProdutoEstrangeiro);
    }
};

QTEST_MAIN(TesteComandosDSIPEIndividual)
#include "tst_comandosdsipeindividual.moc"
