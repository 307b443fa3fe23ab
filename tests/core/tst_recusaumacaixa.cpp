// A value its field refuses on leaving (a zero, an invalid date, an invalid CNPJ), in both
// declaration windows, as a desktop runs the program: the field's real box answered by a click,
// the activation given back at each point a window manager may give it back. Each of the clerk's
// ways out of the field (a click on another field, on a sub-page's tab, on a page's tab, Ctrl+Tab,
// the wheel over the tabs, another window made active and this one again) shows the box once at
// most, and leaves the focus on the field, its page in front, the value as typed and nothing of
// it stored. A gesture that changes nothing (the wheel towards no page, a key a full masked field
// takes nothing of) shows no box and leaves the field alone, whatever its value.
#include "CaixasReais.h"
#include "MensalTeste.h"
#include "ProgramaDourado.h"

#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "individual/PaginaPEIndividual.h"
#include "monthly/PaginaPE.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoTexto.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace vut;

namespace {

const QString MENSAL = QStringLiteral("00012/09");
const QString INDIVIDUAL = QStringLiteral("00345/11");

// Where the field's entry is: the page as the window opens it, or a kind of document chosen for
// the first product and destination of the monthly PE documents sub-page.
enum class Entrada { Aberta, DocumentoDI, DocumentoNFA };

// A field with a leave rule, the value typed into it and its box, another field of its page to
// click, and where the value would be stored (one row's column, or a table's).
struct Caso {
    const char* nome;
    const QString& id;
    Entrada entrada;
    int pagina; // its page of tabDeclaracao
    const char* campo;
    const char* digitado;
    const char* mensagem;
    const char* outro;
    const char* guardado;
    bool julgaAoCompletar = false; // its check runs as the last digit is typed, too
};

const Caso CASOS[] = {
    {"mensal, valor unitário da DI zero", MENSAL, Entrada::DocumentoDI, PaginaPE::PAGINA, "mskVlUnitMedidaDI_PE(0)",
     "0", "Este campo não pode ser igual a zero.", "mskNumDI_PE",
     "SELECT VL_PROD_UNID_PROD FROM ITEM_IMPORT_288_PE_MEN ORDER BY 1"},
    {"mensal, data da NF inválida", MENSAL, Entrada::DocumentoNFA, PaginaPE::PAGINA, "mskPEDocOrigemMensal",
     "31022001", "Data inválida.", "txtSerieNFA_PE", "SELECT DT_EMISS_NF_AQUIS FROM ITEM_NFA_PE_MEN ORDER BY 1"},
    {"mensal, CNPJ inválido", MENSAL, Entrada::Aberta, 0, "mskDadosGerais(1)", "11222333000100", "CNPJ inválido.",
     "txtDadosGerais(1)", "SELECT NR_CNPJ_INTERNADOR FROM VUT WHERE ID_VUT_MICRO = '00012/09'", true},
    {"individual, quantidade do item zero", INDIVIDUAL, Entrada::Aberta, PaginaPEIndividual::PAGINA,
     "mskProdutoEstrangeiroNFS(1)", "0", "Campo deve ser maior que zero.", "mskProdutoEstrangeiroNFS(3)",
     "SELECT QT_INT_UNID_NFS FROM ITEM_NFS_PE ORDER BY 1"},
    {"individual, data de emissão inválida", INDIVIDUAL, Entrada::Aberta, 0, "mskDadosGeraisIndividual(0)", "31022011",
     "Data inválida.", "txtDadosGerais(1)",
     "SELECT DT_EMISS_NF_SAIDA FROM NOTA_FISCAL_SAIDA WHERE ID_VUT_MICRO = '00345/11'"},
    {"individual, CNPJ inválido", INDIVIDUAL, Entrada::Aberta, 0, "mskDadosGerais(1)", "11222333000100",
     "CNPJ inválido.", "txtDadosGerais(1)", "SELECT NR_CNPJ_INTERNADOR FROM VUT WHERE ID_VUT_MICRO = '00345/11'",
     true},
};

// The clerk's ways out of a field.
enum class Saida { OutroCampo, SubAba, Aba, CtrlTab, Roda, OutraJanela };
const std::pair<const char*, Saida> SAIDAS[] = {{"clique noutro campo", Saida::OutroCampo},
                                                {"clique numa subaba", Saida::SubAba},
                                                {"clique numa aba", Saida::Aba},
                                                {"Ctrl+Tab", Saida::CtrlTab},
                                                {"roda do mouse sobre as abas", Saida::Roda},
                                                {"outra janela ativa e esta de novo", Saida::OutraJanela}};

// The tab control of a sub-page: the innermost one around `campo` other than the window's; on
// the window's first page, the values' one beside the general data.
plat::Abas* SubAbas(JanelaDeclaracao* j, QWidget* campo)
{
    for (QWidget* w = campo->parentWidget(); w; w = w->parentWidget())
        if (auto* abas = qobject_cast<plat::Abas*>(w))
            return abas == j->tabDeclaracao ? j->tabValores : abas;
    return nullptr;
}

// An enabled page of `abas` other than the one shown.
int OutraPagina(const plat::Abas* abas)
{
    for (int i = 0; i < abas->count(); ++i)
        if (i != abas->tab() && abas->tabEnabled(i))
            return i;
    return -1;
}

// One notch of the mouse wheel over the tab of `pagina`, up (away from the clerk: towards the
// pages before) or down, as the window system delivers it.
void Dente(plat::Abas* abas, int pagina, bool paraCima)
{
    QTabBar* barra = abas->tabBar();
    const QPoint ponto = barra->tabRect(pagina).center();
    QWheelEvent roda(ponto, barra->mapToGlobal(ponto), QPoint(), QPoint(0, paraCima ? 120 : -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&roda);
    QApplication::sendEvent(barra, &roda);
}

// One notch of the mouse wheel over the tab of `pagina`, towards it from the page shown.
void Roda(plat::Abas* abas, int pagina) { Dente(abas, pagina, pagina < abas->tab()); }

// Gestures that change nothing: a notch over the tabs towards no page, from the page shown (the
// window's tabs, or the sub-tabs around the field), or a digit typed at the end of the full field.
enum class Gesto { RodaParaCima, RodaParaBaixo, RodaParaBaixoNaSubaba, DigitoNoFim };

// A field on a page of the window's tabs, what is typed into it and the box that refuses it
// (none for a value its rules accept), and the gesture.
struct CasoGesto {
    const char* nome;
    const QString& id;
    Entrada entrada;
    int pagina;
    const char* campo;
    const char* digitado;
    const char* mensagem; // empty: the value is accepted
    bool julgaAoCompletar; // the box shows as the last digit is typed too
    Gesto gesto;
};

const CasoGesto GESTOS[] = {
    {"mensal, CNPJ válido, roda para cima na primeira página", MENSAL, Entrada::Aberta, 0, "mskDadosGerais(1)",
     "11222333000181", "", false, Gesto::RodaParaCima},
    {"mensal, CNPJ inválido, roda para cima na primeira página", MENSAL, Entrada::Aberta, 0, "mskDadosGerais(1)",
     "11222333000100", "CNPJ inválido.", true, Gesto::RodaParaCima},
    {"individual, CNPJ válido, roda para cima na primeira página", INDIVIDUAL, Entrada::Aberta, 0,
     "mskDadosGerais(1)", "11222333000181", "", false, Gesto::RodaParaCima},
    {"individual, CNPJ inválido, roda para cima na primeira página", INDIVIDUAL, Entrada::Aberta, 0,
     "mskDadosGerais(1)", "11222333000100", "CNPJ inválido.", true, Gesto::RodaParaCima},
    {"mensal, valor válido, roda para baixo na última página", MENSAL, Entrada::Aberta, 4, "msk100N(1)", "5", "",
     false, Gesto::RodaParaBaixo},
    {"mensal, valor zero, roda para baixo na última página", MENSAL, Entrada::Aberta, 4, "msk100N(1)", "0",
     "Este campo  não pode ser igual a zero.", false, Gesto::RodaParaBaixo},
    {"individual, valor válido, roda para baixo na última página", INDIVIDUAL, Entrada::Aberta, 4,
     "msk100NacionalIndividual(1)", "5", "", false, Gesto::RodaParaBaixo},
    {"individual, valor zero, roda para baixo na última página", INDIVIDUAL, Entrada::Aberta, 4,
     "msk100NacionalIndividual(1)", "0", "Campo deve ser maior que zero.", false, Gesto::RodaParaBaixo},
    {"mensal, valor unitário da DI zero, roda para baixo na última subpágina", MENSAL, Entrada::DocumentoDI,
     PaginaPE::PAGINA, "mskVlUnitMedidaDI_PE(0)", "0", "Este campo não pode ser igual a zero.", false,
     Gesto::RodaParaBaixoNaSubaba},
    {"mensal, CNPJ inválido, dígito a mais no campo cheio", MENSAL, Entrada::Aberta, 0, "mskDadosGerais(1)",
     "11222333000100", "CNPJ inválido.", true, Gesto::DigitoNoFim},
    {"individual, CNPJ inválido, dígito a mais no campo cheio", INDIVIDUAL, Entrada::Aberta, 0, "mskDadosGerais(1)",
     "11222333000100", "CNPJ inválido.", true, Gesto::DigitoNoFim},
    {"mensal, número da DI zero, dígito a mais no campo cheio", MENSAL, Entrada::DocumentoDI, PaginaPE::PAGINA,
     "mskNumDI_PE", "0000000000", "Número da DI inválido.", true, Gesto::DigitoNoFim},
};

// The list's first entry, chosen by key.
void EscolhePrimeira(plat::Lista* lista)
{
    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_Down);
}

// The golden declaration open on its page; for a documents entry, the monthly PE documents
// sub-page with its first product and destination and the entry's kind clicked.
JanelaDeclaracao* AbreNaEntrada(teste::ProgramaDourado& p, const QString& id, int pagina, Entrada entrada)
{
    const bool mensal = id == MENSAL;
    JanelaDeclaracao* j = p.abre(mensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo, id,
                                 mensal ? enmAbrirMensal : enmAbrirIndividual);
    if (!j)
        return nullptr;
    teste::ClicaAba(j->tabDeclaracao, pagina);
    if (entrada != Entrada::Aberta) {
        PaginaPE* pe = static_cast<frmVUTmensalNovo*>(j)->paginaPE;
        teste::ClicaAba(pe->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        EscolhePrimeira(pe->cboDocProdutoPE);
        EscolhePrimeira(pe->cboLocalDestinoProduto);
        QTest::mouseClick(entrada == Entrada::DocumentoDI ? pe->optDI_tabProdutoEstrangeiro
                                                          : pe->optNFA_tabProdutoEstrangeiro,
                          Qt::LeftButton, {}, QPoint(5, 5));
    }
    return j;
}

} // namespace

class TesteRecusaUmaCaixa : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        teste::LimpaSaida();
    }
    void cleanup() { teste::LimpaSaida(); }

    // A gesture that changes nothing leaves the field as it was: no box, the focus in the field
    // (not on the tab bar, where the next keys would turn pages), its page and sub-page in front,
    // the value as typed. A key that does change a full field's value is still judged.
    void gestoSemEfeitoDeixaOCampo_data()
    {
        QTest::addColumn<int>("caso");
        for (int c = 0; c < int(std::size(GESTOS)); ++c)
            QTest::addRow("%s", GESTOS[c].nome) << c;
    }
    void gestoSemEfeitoDeixaOCampo()
    {
        QFETCH(int, caso);
        const CasoGesto& c = GESTOS[caso];
        teste::ProgramaDourado p;
        JanelaDeclaracao* j = AbreNaEntrada(p, c.id, c.pagina, c.entrada);
        QVERIFY(j);
        teste::Processa();
        QCOMPARE(j->tabDeclaracao->tab(), c.pagina);
        auto* campo = qobject_cast<plat::CampoTexto*>(teste::Controle(j, QString::fromLatin1(c.campo)));
        QVERIFY(campo && campo->isVisible() && campo->isEnabled());
        plat::Abas* sub = SubAbas(j, campo);
        QVERIFY(sub);
        const QString mensagem = QString::fromUtf8(c.mensagem);
        // The bar the wheel turns over, with no enabled page that way from the page shown.
        plat::Abas* abas = c.gesto == Gesto::RodaParaBaixoNaSubaba ? sub : j->tabDeclaracao;
        const bool paraCima = c.gesto == Gesto::RodaParaCima;
        const bool roda = c.gesto != Gesto::DigitoNoFim;
        for (int i = abas->tab() + (paraCima ? -1 : 1); roda && i >= 0 && i < abas->count(); i += paraCima ? -1 : 1)
            QVERIFY2(!abas->tabEnabled(i), "a page that way");

        teste::CaixasReais caixas;
        QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, campo->height() / 2));
        QCOMPARE(QApplication::focusWidget(), campo);
        campo->selecionaTudo();
        QTest::keyClicks(campo, QString::fromLatin1(c.digitado));
        QVERIFY(caixas.aguarda());
        QCOMPARE(caixas.textos(), c.julgaAoCompletar ? QStringList{mensagem} : QStringList());
        QCOMPARE(QApplication::focusWidget(), campo);
        const QString digitado = campo->texto();
        const int paginaSub = sub->tab();
        caixas.limpa();

        if (roda) {
            Dente(abas, abas->tab(), paraCima);
        } else {
            QTest::keyClick(campo, Qt::Key_End);
            QTest::keyClick(campo, Qt::Key_0);
        }
        QVERIFY(caixas.aguarda());
        QCOMPARE(caixas.problemas(), QStringList());
        QCOMPARE(caixas.textos(), QStringList());
        QVERIFY(p.principal.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(j->tabDeclaracao->tab(), c.pagina);
        QCOMPARE(sub->tab(), paginaSub);
        QCOMPARE(campo->texto(), digitado);

        if (!roda) {
            // The last digit taken away and typed again is a change: judged again, one box.
            QTest::keyClick(campo, Qt::Key_Backspace);
            QTest::keyClick(campo, Qt::Key_0);
            QVERIFY(caixas.aguarda());
            QCOMPARE(caixas.textos(), QStringList{mensagem});
            QCOMPARE(QApplication::focusWidget(), campo);
            QCOMPARE(campo->texto(), digitado);
        }
    }

    void umaCaixaPorSaida_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<teste::Devolucao>("devolucao");
        for (int c = 0; c < int(std::size(CASOS)); ++c)
            for (const auto& [quando, devolucao] : teste::DEVOLUCOES)
                QTest::addRow("%s, %s", CASOS[c].nome, quando) << c << devolucao;
    }
    void umaCaixaPorSaida()
    {
        QFETCH(int, caso);
        QFETCH(teste::Devolucao, devolucao);
        const Caso& c = CASOS[caso];
        teste::ProgramaDourado p;
        // The values' sub-pages open on the individual general data too.
        teste::Executa(QStringLiteral("UPDATE VUT SET IND_MANDADO_JUDIC = 'S', IND_RETIFICACAO = 'S', "
                                      "NR_VUT = '0001234567' WHERE ID_VUT_MICRO = '00345/11'"));
        JanelaDeclaracao* j = AbreNaEntrada(p, c.id, c.pagina, c.entrada);
        QVERIFY(j);
        teste::Processa();
        auto* campo = qobject_cast<plat::CampoTexto*>(teste::Controle(j, QString::fromLatin1(c.campo)));
        auto* outro = qobject_cast<plat::CampoTexto*>(teste::Controle(j, QString::fromLatin1(c.outro)));
        QVERIFY(campo && outro);
        QVERIFY(campo->isVisible() && campo->isEnabled() && outro->isVisible() && outro->isEnabled());
        plat::Abas* sub = SubAbas(j, campo);
        QVERIFY(sub && OutraPagina(sub) >= 0);
        const QString mensagem = QString::fromUtf8(c.mensagem);
        const QString guardado = QString::fromLatin1(c.guardado);
        const QStringList antes = teste::Consulta(guardado);
        auto outraJanela = std::make_unique<QWidget>();
        outraJanela->setAttribute(Qt::WA_QuitOnClose, false);
        outraJanela->resize(200, 100);

        teste::CaixasReais caixas(devolucao);
        QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(4, campo->height() / 2));
        QCOMPARE(QApplication::focusWidget(), campo);
        campo->selecionaTudo();
        QTest::keyClicks(campo, QString::fromLatin1(c.digitado));
        QVERIFY(caixas.aguarda());
        // A CNPJ is judged as its last digit is typed too.
        QCOMPARE(caixas.textos(), c.julgaAoCompletar ? QStringList{mensagem} : QStringList());
        QCOMPARE(QApplication::focusWidget(), campo);
        const QString digitado = campo->texto();
        caixas.limpa();

        for (const auto& [nome, saida] : SAIDAS) {
            const int paginaSub = sub->tab();
            switch (saida) {
            case Saida::OutroCampo: QTest::mouseClick(outro, Qt::LeftButton, {}, QPoint(4, outro->height() / 2)); break;
            case Saida::SubAba: teste::ClicaAba(sub, OutraPagina(sub)); break;
            case Saida::Aba: teste::ClicaAba(j->tabDeclaracao, c.pagina == 0 ? 1 : 0); break;
            case Saida::CtrlTab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); break;
            case Saida::Roda: Roda(j->tabDeclaracao, c.pagina == 0 ? 1 : 0); break;
            case Saida::OutraJanela:
                // No field is left: the window's focus stays in the field while another has it.
                outraJanela->show();
                outraJanela->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(outraJanela.get()));
                p.principal.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&p.principal));
                break;
            }
            QVERIFY2(caixas.aguarda(), nome);
            QCOMPARE(caixas.problemas(), QStringList());
            const QStringList esperadas = saida == Saida::OutraJanela ? QStringList() : QStringList{mensagem};
            const QString vistas = caixas.textos().join(QLatin1String(" | "));
            QVERIFY2(caixas.textos() == esperadas, qPrintable(QString::fromUtf8(nome) + QStringLiteral(": ") + vistas));
            QVERIFY2(p.principal.isActiveWindow(), nome);
            QVERIFY2(QApplication::focusWidget() == campo, nome);
            QVERIFY2(campo->isVisible(), nome);
            QCOMPARE(j->tabDeclaracao->tab(), c.pagina);
            QCOMPARE(sub->tab(), paginaSub);
            QCOMPARE(campo->texto(), digitado);
            QCOMPARE(teste::Consulta(guardado), antes);
            caixas.limpa();
        }
    }
};

QTEST_MAIN(TesteRecusaUmaCaixa)
#include "tst_recusaumacaixa.moc"
