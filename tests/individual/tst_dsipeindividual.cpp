// The DSI entry of the individual declaration's "Documento de Origem" sub-page, driven as a user
// drives it: a stored declaration opened in its window, the sub-page entered by its tab, an
// item chosen with the keys, "DSI" clicked, the entry typed and left; its check run as the
// sub-page's buttons run it, its grid on stored DSIs.
#include "CenarioDocumentosPEIndividual.h"
#include "DialogoModal.h"

#include <QLabel>

using namespace teste::docpei;

namespace {

const QString ANOS = QStringLiteral("Os campos ano, órgão e seqüencial devem ser preenchidos.");
const QString NULO = QStringLiteral("Este campo não pode ser nulo.");

struct CenarioDSI : Cenario {
    using Cenario::Cenario;

    // 0 ano, 1 órgão, 2 seqüencial, 3 número do bem.
    plat::CampoTexto* parte(int i) const { return j->paginaPE->txtProdutoEstrangeiroDSI[i]; }
    plat::CampoMascarado* numero() const { return j->paginaPE->mskProdutoEstrangeiroDSI[0]; }
    plat::CampoMascarado* qtd() const { return j->paginaPE->mskProdutoEstrangeiroDSI[1]; }
    plat::CampoTexto* moedaDSI(int i) const { return j->paginaPE->txtMoedaDSI_PE[i]; }
    plat::CampoMascarado* valorDSI(int i) const { return j->paginaPE->mskVlUnitMedidaDSI_PE[i]; }
    plat::CaixaMarcacao* caixa() const { return j->paginaPE->chk_Suspensao_DSI_TabPE; }
    QGroupBox* frame(int i) const
    {
        return std::array<QGroupBox*, 3>{j->paginaPE->fraProduto_tabProdutoEstrangeiro_DSI,
                                         j->paginaPE->fraFreteInternacional_tabProdutoEstrangeiro_DSI,
                                         j->paginaPE->fraSeguroInternacional_tabProdutoEstrangeiro_DSI}[size_t(i)];
    }

    void ateDSI(int indice = 0)
    {
        entra();
        escolheItem(indice);
        clica(j->paginaPE->optDSI_tabProdutoEstrangeiro);
    }
    // The box ticked by code, as a row load ticks it: its click opens the value frames, also
    // where the older form has closed the box to the user.
    void suspende() { caixa()->setValue(plat::MARCADO); }
    // A suspended electronic DSI that passes the check: number, bem, quantity, product pair.
    void preencheValido()
    {
        suspende();
        numero()->defineTexto(QStringLiteral("0712345670"));
        teste::Digita(parte(3), QStringLiteral("1"));
        qtd()->defineTexto(QStringLiteral("3"));
        teste::Digita(moedaDSI(0), QStringLiteral("220"));
        teste::Digita(valorDSI(0), QStringLiteral("10"));
    }
    QStringList valoresDSI() const
    {
        QStringList r;
        for (int i = 0; i < 3; ++i)
            r << moedaDSI(i)->texto() << valorDSI(i)->texto();
        return r;
    }
    // Every text of the entry: number, the four parts, quantity, then the pairs.
    QStringList entrada() const
    {
        QStringList r{numero()->digitos()};
        for (int i = 0; i < 4; ++i)
            r << parte(i)->texto();
        return r << qtd()->texto() << valoresDSI();
    }
    // The number form shown ("eletrônica", "antiga") and the box: ticked or not, enabled or not.
    QString forma() const
    {
        const bool eletronica = !j->paginaPE->fraPosterior1997_tabProdutoEstrangeiro_DSI->isHidden();
        QString r = eletronica ? QStringLiteral("eletrônica") : QStringLiteral("antiga");
        if (eletronica == j->paginaPE->fraAnterior1997_tabProdutoEstrangeiro_DSI->isHidden())
            r += QStringLiteral(" (") + (eletronica ? QStringLiteral("Sim") : QStringLiteral("Não")) + QLatin1Char(')');
        else
            r += QStringLiteral(" com as duas formas");
        r += caixa()->value() == plat::MARCADO ? QStringLiteral(", marcada") : QStringLiteral(", desmarcada");
        r += caixa()->isEnabled() ? QStringLiteral(" e livre") : QStringLiteral(" e fechada");
        return r;
    }
    // The three value frames with their fields and lookup buttons: all open, all closed, or
    // which is out of line.
    QString quadros() const
    {
        int abertos = 0, fechados = 0;
        for (int i = 0; i < 3; ++i) {
            const bool botao = j->cmdAssistenteMoeda[3 + i]->isEnabled();
            if (frame(i)->isEnabled() && botao && Aberto(moedaDSI(i)) && Aberto(valorDSI(i)))
                ++abertos;
            else if (!frame(i)->isEnabled() && !botao && Fechado(moedaDSI(i)) && Fechado(valorDSI(i)))
                ++fechados;
        }
        return abertos == 3 ? QStringLiteral("abertos") : fechados == 3 ? QStringLiteral("fechados")
                                                                        : QStringLiteral("misturados");
    }
};

QString NomeDe(const QObject* o)
{
    const QVariant e = o->property("Index");
    return o->objectName() + (e.isValid() ? QStringLiteral("(%1)").arg(e.toInt()) : QString());
}

} // namespace

class TesteDSIPEIndividual : public QObject {
    Q_OBJECT

private slots:
    void init() { vHouveAlteracao = false; }

    // Choosing "DSI" shows its entry empty and electronic, the box free and unticked, the
    // value frames closed; the other kinds' frames hidden.
    void entradaInicial()
    {
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        c.ateDSI();
        QCOMPARE(c.estado(), QStringLiteral("001100 eddd"));
        QCOMPARE(c.entrada(), QStringList(12, QString()));
        QCOMPARE(c.forma(), QStringLiteral("eletrônica (Sim), desmarcada e livre"));
        QCOMPARE(c.quadros(), QStringLiteral("fechados"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Each field typed and left with Tab: its message (critical, the system's title, the
    // focus back, the text kept) or the text it leaves.
    void regrasDosCampos_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("fica");
        const QString ano = QStringLiteral("txtProdutoEstrangeiroDSI(0)");
        const QString orgao = QStringLiteral("txtProdutoEstrangeiroDSI(1)");
        const QString seq = QStringLiteral("txtProdutoEstrangeiroDSI(2)");
        const QString bem = QStringLiteral("txtProdutoEstrangeiroDSI(3)");
        QTest::newRow("ano 49") << ano << "49" << INVALIDO << "49";
        QTest::newRow("ano 50") << ano << "50" << "" << "50";
        QTest::newRow("ano 99") << ano << "99" << "" << "99";
        QTest::newRow("ano 00, sem mensagem de zero") << ano << "00" << INVALIDO << "00";
        QTest::newRow("ano de um dígito") << ano << "7" << INVALIDO << "7";
        QTest::newRow("órgão") << orgao << "1234567" << "" << "1234567";
        QTest::newRow("órgão de seis dígitos") << orgao << "123456" << INVALIDO << "123456";
        QTest::newRow("órgão de zeros") << orgao << "0000000" << MAIOR_QUE_ZERO << "0000000";
        QTest::newRow("seqüencial de cinco dígitos") << seq << "12345" << SEIS_DIGITOS << "12345";
        QTest::newRow("seqüencial de zeros") << seq << "000000" << MAIOR_QUE_ZERO << "000000";
        QTest::newRow("bem 7") << bem << "7" << "" << "007";
        QTest::newRow("bem 0") << bem << "0" << MAIOR_QUE_ZERO << "0";
        QTest::newRow("bem só dígitos") << bem << "1a2" << "" << "012";
        QTest::newRow("valor de 14 dígitos") << "mskVlUnitMedidaDSI_PE(0)" << "12345678901234" << ""
                                             << "1234567890123,4";
        QTest::newRow("valor zero") << "mskVlUnitMedidaDSI_PE(2)" << "0,00" << IGUAL_A_ZERO << "0,00";
        QTest::newRow("moeda conhecida") << "txtMoedaDSI_PE(1)" << "978" << "" << "978";
    }
    void regrasDosCampos()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, fica);
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        c.ateDSI();
        if (campo.startsWith(QLatin1String("txtProdutoEstrangeiroDSI(")) && campo.at(25).digitValue() <= 2)
            c.clica(c.j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI);
        if (campo.contains(QLatin1String("Moeda")) || campo.contains(QLatin1String("VlUnit")))
            c.suspende();
        auto* w = qobject_cast<plat::CampoTexto*>(teste::Controle(c.j, campo));
        QVERIFY(w && w->isVisible() && w->isEnabled());
        c.digitaESai(w, digitado, mensagem, fica);
    }

    // Which pages a failure brings forward, the field left while "Dados Gerais" and the item
    // sub-page are shown: the parts and the bem both, a unit value's zero the PE page only,
    // its format none. One message each.
    void paginasDaFalha_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("paginas");
        QTest::newRow("ano") << "txtProdutoEstrangeiroDSI(0)" << "49" << INVALIDO << "1/1";
        QTest::newRow("órgão") << "txtProdutoEstrangeiroDSI(1)" << "0000000" << MAIOR_QUE_ZERO << "1/1";
        QTest::newRow("seqüencial") << "txtProdutoEstrangeiroDSI(2)" << "12345" << SEIS_DIGITOS << "1/1";
        QTest::newRow("bem") << "txtProdutoEstrangeiroDSI(3)" << "000" << MAIOR_QUE_ZERO << "1/1";
        QTest::newRow("valor zero") << "mskVlUnitMedidaDSI_PE(0)" << "0" << IGUAL_A_ZERO << "1/0";
        QTest::newRow("vírgula longe") << "mskVlUnitMedidaDSI_PE(1)" << "12345678901234,5" << FORMATO_13_7 << "0/0";
        QTest::newRow("zero de vírgula longe") << "mskVlUnitMedidaDSI_PE(2)" << "00000000000000,0" << IGUAL_A_ZERO
                                               << "1/0";
    }
    void paginasDaFalha()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QString, paginas);
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        c.ateDSI();
        c.suspende();
        auto* w = qobject_cast<plat::CampoTexto*>(teste::Controle(c.j, campo));
        w->defineTexto(valor);
        QCOMPARE(w->texto(), valor);
        c.j->paginaPE->tabProdutoEstrangeiro->setTab(0);
        c.j->tabDeclaracao->setTab(0);
        c.mensagens.limpa();
        emit w->LostFocus();
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.paginas(), paginas);
        QCOMPARE(w->texto(), valor);
    }

    // Every part, the bem, the currencies and the values take their whole text as the
    // selection on entry.
    void selecionaAoEntrar()
    {
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        c.ateDSI();
        c.suspende();
        c.clica(c.j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI);
        c.j->paginaPE->HabilitaSuspensaoDSI_PE(true);
        QList<std::pair<plat::CampoTexto*, QString>> campos = {
            {c.parte(0), "96"}, {c.parte(1), "1234567"}, {c.parte(2), "123456"}, {c.parte(3), "001"}};
        for (int i = 0; i < 3; ++i)
            campos << std::pair<plat::CampoTexto*, QString>{c.moedaDSI(i), "220"}
                   << std::pair<plat::CampoTexto*, QString>{c.valorDSI(i), "1,5"};
        for (const auto& [campo, texto] : campos) {
            campo->defineTexto(texto);
            campo->setFocus(Qt::TabFocusReason);
            QVERIFY2(campo->selStart() == 0 && campo->selLength() == campo->text().size() && campo->selLength() > 0,
                     qPrintable(NomeDe(campo)));
        }
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // A currency of three digits missing from MOEDA: the message at the third digit, the code
    // kept and selected; letters never stay.
    void moedaDesconhecida()
    {
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        c.ateDSI();
        c.suspende();
        teste::Digita(c.moedaDSI(2), QStringLiteral("12"));
        QCOMPARE(c.mensagens.quantidade(), 0);
        QTest::keyClick(c.moedaDSI(2), Qt::Key_3);
        QCOMPARE(c.mensagens.textos(), QStringList{MOEDA_DESCONHECIDA});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.foco(), c.moedaDSI(2));
        QCOMPARE(c.moedaDSI(2)->selectedText(), QStringLiteral("123"));
        teste::Digita(c.moedaDSI(0), QStringLiteral("2x2"));
        QCOMPARE(c.moedaDSI(0)->texto(), QStringLiteral("22"));
    }

    // Each value frame's lookup button opens the currency list for its own pair and writes
    // the chosen code into it.
    void botoesDeMoeda()
    {
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        c.ateDSI();
        c.suspende();
        const char* chaves[] = {"produtoPEDSIProd", "produtoPEDSIFI", "produtoPEDSISI"};
        for (int i = 0; i < 3; ++i) {
            QString chave;
            teste::QuandoModalAbrir([&](QWidget* d) {
                chave = vOrigemMoeda;
                d->findChild<plat::Grade*>(QStringLiteral("grdAssistMoeda"))->setRow(2);
                d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
            });
            c.clica(c.j->cmdAssistenteMoeda[3 + i]);
            QCOMPARE(chave, QLatin1String(chaves[i]));
            QCOMPARE(c.moedaDSI(i)->texto(), QStringLiteral("978"));
        }
        QCOMPARE(c.valoresDSI(), (QStringList{"978", "", "978", "", "978", ""}));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // "Não": the number emptied, the parts shown, the box unticked (its click runs) and
    // closed. "Sim": the parts emptied, the number shown, the box freed with its tick as it was.
    void formasDoNumero()
    {
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDSI();
        c.suspende();
        teste::Digita(c.numero(), QStringLiteral("0712345670"));
        QCOMPARE(c.numero()->digitos(), QStringLiteral("0712345670"));
        c.clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI);
        QCOMPARE(c.numero()->digitos(), QString());
        QCOMPARE(c.forma(), QStringLiteral("antiga (Não), desmarcada e fechada"));
        QCOMPARE(c.valoresDSI(), QStringList(6, QString()));

        teste::Digita(c.parte(0), QStringLiteral("96"));
        teste::Digita(c.parte(1), QStringLiteral("1234567"));
        teste::Digita(c.parte(2), QStringLiteral("123456"));
        teste::Digita(c.parte(3), QStringLiteral("5"));
        c.clica(j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DSI);
        QCOMPARE(c.entrada().mid(1, 4), (QStringList{"", "", "", "005"}));
        QCOMPARE(c.forma(), QStringLiteral("eletrônica (Sim), desmarcada e livre"));

        // The tick is the box's own: "Sim" leaves a tick it finds.
        c.clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI);
        c.caixa()->setValue(plat::MARCADO);
        c.clica(j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DSI);
        QCOMPARE(c.forma(), QStringLiteral("eletrônica (Sim), marcada e livre"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The suspension switch from open, filled frames and from closed ones: the six fields
    // emptied either way; the three frames set before any field is touched; fields, colours
    // and lookup buttons following.
    void habilitaSuspensao_data()
    {
        QTest::addColumn<bool>("habilita");
        QTest::addColumn<bool>("deAbertos");
        QTest::newRow("abre fechados") << true << false;
        QTest::newRow("abre abertos") << true << true;
        QTest::newRow("fecha abertos") << false << true;
        QTest::newRow("fecha fechados") << false << false;
    }
    void habilitaSuspensao()
    {
        QFETCH(bool, habilita);
        QFETCH(bool, deAbertos);
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDSI();
        j->paginaPE->HabilitaSuspensaoDSI_PE(deAbertos);
        // Filled by code, as a loaded row may fill even closed fields.
        const QStringList cheios = {"220", "1", "978", "2", "220", "3"};
        for (int i = 0; i < 3; ++i) {
            c.moedaDSI(i)->defineTexto(cheios.at(2 * i));
            c.valorDSI(i)->defineTexto(cheios.at(2 * i + 1));
        }
        QCOMPARE(c.valoresDSI(), cheios);
        QStringList quadrosNaPrimeiraEscrita;
        connect(c.moedaDSI(0), &plat::CampoTexto::Change, j, [&] {
            for (int i = 0; i < 3; ++i)
                quadrosNaPrimeiraEscrita << QString::number(c.frame(i)->isEnabled());
        });
        j->paginaPE->HabilitaSuspensaoDSI_PE(habilita);
        QCOMPARE(quadrosNaPrimeiraEscrita, QStringList(3, QString::number(habilita)));
        QCOMPARE(c.valoresDSI(), QStringList(6, QString()));
        QCOMPARE(c.quadros(), habilita ? QStringLiteral("abertos") : QStringLiteral("fechados"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The clearing from a filled older-form entry under the suspension: its writes in their
    // order; it ends electronic, empty, unticked and closed.
    void limpaCampos()
    {
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDSI();
        c.clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI);
        const QStringList partes = {"96", "1234567", "123456", "007"};
        for (int i = 0; i < 4; ++i)
            c.parte(i)->defineTexto(partes.at(i));
        c.numero()->defineTexto(QStringLiteral("0712345678"));
        c.qtd()->defineTexto(QStringLiteral("3"));
        c.suspende();
        for (int i = 0; i < 3; ++i) {
            c.moedaDSI(i)->defineTexto(QStringLiteral("220"));
            c.valorDSI(i)->defineTexto(QStringLiteral("1"));
        }
        QCOMPARE(c.quadros(), QStringLiteral("abertos"));
        c.mensagens.limpa();

        QStringList escritas;
        QList<plat::CampoTexto*> campos = {c.parte(0), c.parte(1), c.parte(2), c.parte(3), c.numero(), c.qtd()};
        for (int i = 0; i < 3; ++i)
            campos << c.moedaDSI(i) << c.valorDSI(i);
        for (plat::CampoTexto* w : campos)
            connect(w, &plat::CampoTexto::Change, j, [&, w] { escritas << NomeDe(w) + QLatin1Char('=') + w->texto(); });
        connect(c.caixa(), &plat::CaixaMarcacao::Click, j,
                [&] { escritas << NomeDe(c.caixa()) + QString::number(c.caixa()->value()); });
        for (plat::BotaoOpcao* o :
             {j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI, j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DSI})
            connect(o, &QAbstractButton::toggled, j, [&, o](bool v) { escritas << NomeDe(o) + QString::number(v); });

        j->paginaPE->LimpaCamposPE_DSI();
        QCOMPARE(escritas, (QStringList{"txtProdutoEstrangeiroDSI(0)=",
                                        "txtProdutoEstrangeiroDSI(1)=",
                                        "txtProdutoEstrangeiroDSI(2)=",
                                        "txtProdutoEstrangeiroDSI(3)=",
                                        "mskProdutoEstrangeiroDSI(0)=",
                                        "mskProdutoEstrangeiroDSI(1)=",
                                        "txtMoedaDSI_PE(0)=",
                                        "mskVlUnitMedidaDSI_PE(0)=",
                                        "txtMoedaDSI_PE(1)=",
                                        "mskVlUnitMedidaDSI_PE(1)=",
                                        "txtMoedaDSI_PE(2)=",
                                        "mskVlUnitMedidaDSI_PE(2)=",
                                        "chk_Suspensao_DSI_TabPE0",
                                        "optAnterior1997_tabProdutoEstrangeiro_DSI0",
                                        "optPosterior1997_tabProdutoEstrangeiro_DSI1"}));
        QCOMPARE(c.entrada(), QStringList(12, QString()));
        QCOMPARE(c.forma(), QStringLiteral("eletrônica (Sim), desmarcada e livre"));
        QCOMPARE(c.quadros(), QStringLiteral("fechados"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The check, from a valid suspended DSI with one thing changed: its message (critical,
    // the system's title) and focus; the pages brought forward for the bem only; every field
    // as it was.
    void validacao_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString numero = QStringLiteral("mskProdutoEstrangeiroDSI(0)");
        QTest::newRow("número vazio") << "numero=" << "O campo número da DSI deve ser preenchido." << numero;
        QTest::newRow("número de zeros") << "numero=0000000000" << "DSI não pode ser igual a zeros." << numero;
        QTest::newRow("número de nove dígitos") << "numero=071234567" << "DSI incorreta" << numero;
        QTest::newRow("antiga só com ano e órgão") << "antiga=96|1234567|" << ANOS << "txtProdutoEstrangeiroDSI(0)";
        QTest::newRow("bem em branco") << "bem=" << NULO << "txtProdutoEstrangeiroDSI(3)";
        QTest::newRow("quantidade em branco") << "qt=" << "Este campo não pode ser nulo"
                                              << "mskProdutoEstrangeiroDSI(1)";
        QTest::newRow("moeda do produto") << "moeda0=" << MOEDA_NULA << "txtMoedaDSI_PE(0)";
        QTest::newRow("moeda do produto desconhecida") << "moeda0=999" << MOEDA_DESCONHECIDA << "txtMoedaDSI_PE(0)";
        QTest::newRow("valor do produto zero") << "valor0=0" << VALOR_NULO << "mskVlUnitMedidaDSI_PE(0)";
        QTest::newRow("valor do produto vazio") << "valor0=" << VALOR_NULO << "mskVlUnitMedidaDSI_PE(0)";
        QTest::newRow("frete 5 sem moeda") << "valor1=5" << MOEDA_NULA << "txtMoedaDSI_PE(1)";
        QTest::newRow("frete de moeda sem valor") << "moeda1=978" << VALOR_NULO << "mskVlUnitMedidaDSI_PE(1)";
    }
    void validacao()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        const QString campo = caso.section(QLatin1Char('='), 0, 0);
        const QString valor = caso.section(QLatin1Char('='), 1);
        // The valid DSI with the case's change made by code, the focus left in the list.
        auto prepara = [&](CenarioDSI& c) {
            frmVUTindividualNovo* j = c.j;
            c.ateDSI();
            c.preencheValido();
            j->paginaPE->cboItem->setFocus();
            if (campo == QLatin1String("numero"))
                c.numero()->defineTexto(valor);
            if (campo == QLatin1String("antiga")) {
                j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI->setValue(true);
                for (int i = 0; i < 3; ++i)
                    c.parte(i)->defineTexto(valor.section(QLatin1Char('|'), i, i));
            }
            if (campo == QLatin1String("bem"))
                c.parte(3)->defineTexto(valor);
            if (campo == QLatin1String("qt"))
                c.qtd()->defineTexto(valor);
            if (campo.startsWith(QLatin1String("moeda")))
                c.moedaDSI(campo.right(1).toInt())->defineTexto(valor);
            if (campo.startsWith(QLatin1String("valor")))
                c.valorDSI(campo.right(1).toInt())->defineTexto(valor);
            c.mensagens.limpa();
        };

        {
            // On the sub-page: the focus on the field; every failure comes before the
            // insurance pair could be set to "0", so every field stays as it was.
            CenarioDSI c([] { Item(300, QStringLiteral("001")); });
            prepara(c);
            const QStringList antes = c.entrada();
            QVERIFY(!c.j->paginaPE->ValidaDadosPE_DSI());
            QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
            QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
            QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
            QCOMPARE(c.foco(), teste::Controle(c.j, foco));
            QCOMPARE(c.paginas(), QStringLiteral("1/1"));
            if (mensagem == MOEDA_DESCONHECIDA)
                QCOMPARE(qobject_cast<plat::CampoTexto*>(c.foco())->selectedText(), valor);
            QCOMPARE(c.entrada(), antes);
        }
        {
            // From "Dados Gerais": only the bem brings its pages forward.
            CenarioDSI c([] { Item(300, QStringLiteral("001")); });
            prepara(c);
            c.j->paginaPE->tabProdutoEstrangeiro->setTab(0);
            c.j->tabDeclaracao->setTab(0);
            QCOMPARE(c.mensagens.quantidade(), 0);
            QVERIFY(!c.j->paginaPE->ValidaDadosPE_DSI());
            QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
            QCOMPARE(c.paginas(), campo == QLatin1String("bem") ? QStringLiteral("1/1") : QStringLiteral("0/0"));
        }
    }

    // What passes. Without the suspension the empty, closed pairs are not looked at; with it
    // freight and insurance left untouched get the value "0" (the currencies stay empty); a
    // freight of 0 without currency passes; the older form passes on its parts alone. An
    // insurance set to "0" keeps it when the freight then fails.
    void validacaoPassa()
    {
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDSI();
        c.preencheValido();
        c.caixa()->setValue(plat::DESMARCADO);
        j->paginaPE->HabilitaSuspensaoDSI_PE(false);
        QVERIFY(j->paginaPE->ValidaDadosPE_DSI());
        QCOMPARE(c.valoresDSI(), QStringList(6, QString()));

        c.suspende();
        teste::Digita(c.moedaDSI(0), QStringLiteral("220"));
        teste::Digita(c.valorDSI(0), QStringLiteral("10"));
        QVERIFY(j->paginaPE->ValidaDadosPE_DSI());
        QCOMPARE(c.valoresDSI(), (QStringList{"220", "10", "", "0", "", "0"}));

        c.valorDSI(1)->defineTexto(QStringLiteral("0,00"));
        c.valorDSI(2)->defineTexto(QString());
        QVERIFY(j->paginaPE->ValidaDadosPE_DSI());
        QCOMPARE(c.valoresDSI(), (QStringList{"220", "10", "", "0,00", "", "0"}));

        c.valorDSI(1)->defineTexto(QString());
        c.valorDSI(2)->defineTexto(QStringLiteral("4"));
        QVERIFY(!j->paginaPE->ValidaDadosPE_DSI());
        QCOMPARE(c.mensagens.textos(), QStringList{MOEDA_NULA});
        QCOMPARE(c.foco(), c.moedaDSI(2));
        QCOMPARE(c.valoresDSI(), (QStringList{"220", "10", "", "0", "", "4"}));
        c.mensagens.limpa();

        c.valorDSI(2)->defineTexto(QString());
        c.clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI);
        for (auto [i, parte] : {std::pair{0, "96"}, std::pair{1, "1234567"}, std::pair{2, "123456"}})
            c.parte(i)->defineTexto(QLatin1String(parte));
        QVERIFY(j->paginaPE->ValidaDadosPE_DSI());
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The bem left at zero by clicking "Produto": one message, the sub-page as it was (item,
    // kind, frames, texts), the focus back in the bem.
    void falhaNaoReiniciaSubpagina()
    {
        CenarioDSI c([] { Item(300, QStringLiteral("001")); });
        frmVUTindividualNovo* j = c.j;
        c.ateDSI();
        j->paginaPE->txtCodigoControleInternoProduto->defineTexto(QStringLiteral("AB"));
        teste::Digita(c.numero(), QStringLiteral("0712345670"));
        c.qtd()->defineTexto(QStringLiteral("3"));
        teste::Digita(c.parte(3), QStringLiteral("0"));
        const QStringList antes = c.entrada();
        c.mensagens.limpa();

        teste::ClicaAba(j->paginaPE->tabProdutoEstrangeiro, 0);
        QCOMPARE(c.mensagens.textos(), QStringList{MAIOR_QUE_ZERO});
        QCOMPARE(c.paginas(), QStringLiteral("1/1"));
        QCOMPARE(c.foco(), c.parte(3));
        QCOMPARE(j->paginaPE->cboItem->listIndex(), 0);
        QCOMPARE(j->paginaPE->txtCodigoControleInternoProduto->texto(), QStringLiteral("AB"));
        QCOMPARE(c.opcoes(), QStringLiteral("-exe-e"));
        QCOMPARE(c.estado(), QStringLiteral("001100 eddd"));
        QCOMPARE(c.entrada(), antes);
    }

    // The item's DSIs of a stored declaration: this item's and this invoice's only, in key
    // order, the number through its pattern (blanks around "/" and "-" for an older DSI);
    // row 1 current, the three buttons closed. Item numbers reach the statement as values.
    void grade()
    {
        Cenario c([] {
            Item(300, QStringLiteral("001"));
            Item(301, QStringLiteral("2'"));
            Executa(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO) VALUES (40001, ?)"), {ID});
            Item(302, QStringLiteral("001"), 40001);
            DSI(22, 300, QString(), QStringLiteral("961234567123456"), QStringLiteral("002"));
            DSI(20, 300, QStringLiteral("0712345678"), QString(), QStringLiteral("001"));
            DSI(21, 301, QStringLiteral("0812345678"), QString(), QStringLiteral("003"));
            DSI(23, 302, QStringLiteral("0912345678"), QString(), QStringLiteral("001"));
            DI(10, 300, QStringLiteral("0612345678"), QString(), QStringLiteral("001"), QStringLiteral("01"));
        });
        frmVUTindividualNovo* j = c.j;
        plat::Grade* g = j->paginaPE->grdConsultaDSI_tabProdutoEstrangeiro;
        QCOMPARE(g->cols(), 9);
        QList<int> larguras;
        for (int col = 0; col < 9; ++col)
            larguras << g->colWidth(col);
        QCOMPARE(larguras, (QList<int>{300, 0, 950, 2100, 2225, 2225, 1800, 0, 0}));
        QCOMPARE(teste::LinhaDaGrade(g, 0), (QStringList{"", "", "Item", "Código do Produto", "Núm. DSI",
                                                           "Núm. DSI Antiga", "Número do Bem", "", ""}));

        c.entra();
        c.escolheItem(0);
        for (plat::BotaoComando* b : {j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
            b->setEnabled(true);
        c.clica(j->paginaPE->optDSI_tabProdutoEstrangeiro);
        QCOMPARE(g->rows(), 3);
        QCOMPARE(teste::LinhaDaGrade(g, 1),
                 (QStringList{"", "300", "001", "AB", "07/1234567-8", "", "001", "20", "40000"}));
        QCOMPARE(teste::LinhaDaGrade(g, 2),
                 (QStringList{"", "300", "001", "AB", "  /       - ", "961234567123456", "002", "22", "40000"}));
        QCOMPARE(g->row(), 1);
        // Row 1 made current inside the load, before the buttons close.
        QCOMPARE(j->idDSIPE, 20);
        QCOMPARE(c.estado(), QStringLiteral("001100 eddd"));

        j->paginaPE->cboItem->setListIndex(1);
        QCOMPARE(j->paginaPE->cboItem->texto(), QStringLiteral("2'"));
        j->paginaPE->CarregaGridPE_DSI();
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 7), QStringLiteral("21"));

        // An item without DSIs, and no item: the title row only, the buttons closed (the list
        // left without a choice has hidden the kind's frames and the buttons already).
        j->paginaPE->cboItem->setListIndex(-1);
        QCOMPARE(c.estado(), QStringLiteral("000000 hhhh"));
        for (plat::BotaoComando* b : {j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
            b->setEnabled(true);
        j->paginaPE->CarregaGridPE_DSI();
        QCOMPARE(g->rows(), 1);
        for (plat::BotaoComando* b : {j->paginaPE->cmdAlterar_TabPE, j->paginaPE->cmdExcluir_TabPE, j->paginaPE->cmdLimpar_TabPE})
            QVERIFY(!b->isEnabled());
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The entry under the suspension, value frames open, as the clerk sees it: every field
    // and button in sight on the sub-page.
    void aparencia()
    {
        CenarioDSI c([] {
            Item(300, QStringLiteral("001"));
            DSI(20, 300, QStringLiteral("0712345678"), QString(), QStringLiteral("001"));
        });
        frmVUTindividualNovo* j = c.j;
        j->resize(j->sizeHint());
        c.ateDSI();
        j->paginaPE->txtCodigoControleInternoProduto->defineTexto(QStringLiteral("AB"));
        j->paginaPE->txtQuantidadeTotalProduto->defineTexto(QStringLiteral("3,00000"));
        j->paginaPE->lblQuantidadeDSI_PE->setText(QStringLiteral("Quant. comercial em METRO"));
        c.preencheValido();
        teste::Digita(c.moedaDSI(1), QStringLiteral("978"));
        teste::Digita(c.valorDSI(1), QStringLiteral("1,25"));
        QTest::keyClick(c.valorDSI(1), Qt::Key_Tab);
        teste::Captura(j);
        QList<QWidget*> campos = {j->paginaPE->cboItem, j->paginaPE->optPosterior1997_tabProdutoEstrangeiro_DSI,
                                  j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI, c.numero(), c.parte(3), c.qtd(),
                                  j->paginaPE->lblQuantidadeDSI_PE, c.caixa(), j->paginaPE->grdConsultaDSI_tabProdutoEstrangeiro,
                                  j->paginaPE->cmdIncluir_TabPE, j->paginaPE->cmdLimpar_TabPE};
        for (int i = 0; i < 3; ++i)
            campos << c.moedaDSI(i) << c.valorDSI(i) << j->cmdAssistenteMoeda[3 + i];
        const QRect pagina = j->paginaPE->tabProdutoEstrangeiro->currentWidget()->rect();
        for (QWidget* w : campos) {
            QVERIFY2(w->isVisible() && w->width() > 15 && w->height() > 10, qPrintable(NomeDe(w)));
            const QRect r(w->mapTo(j->paginaPE->tabProdutoEstrangeiro->currentWidget(), QPoint(0, 0)), w->size());
            QVERIFY2(pagina.contains(r), qPrintable(NomeDe(w)));
        }
        // The older form takes the number's place.
        c.clica(j->paginaPE->optAnterior1997_tabProdutoEstrangeiro_DSI);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(c.parte(i)->isVisible() && c.parte(i)->width() > 15, qPrintable(NomeDe(c.parte(i))));
    }
};

QTEST_MAIN(TesteDSIPEIndividual)
#include "tst_dsipeindividual.moc"
