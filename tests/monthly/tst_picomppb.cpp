// The "PI com PPB" page of the monthly declaration, driven as a user drives it: a stored
// declaration opened in its window, the page chosen by its tab, the DCR-E or DCR option
// clicked, fields typed and left, the product lookup answered.
#include "ApoioTeste.h"
#include "DialogoModal.h"

#include "assistant/frmAssistenteVUT.h"
#include "checks/Verificacoes.h"
#include "core/Decimal.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "monthly/DadosGeraisMensal.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Foco.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
#include "reference/DestinosConsulta.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QTabBar>
#include <QTest>

using namespace vut;

namespace {

const QString NOME_AB = QStringLiteral("Parafuso curto");
const QString NOME_ABC = QStringLiteral("Parafuso comprido");
const QString NOME_APOSTROFO = QStringLiteral("Chave d'água");

const QString ZERO = QStringLiteral("Este campo não pode ser igual a zero.");
const QString ANO_DCRE = QStringLiteral("Ano deve ser maior ou igual a 2001.");
const QString DCRE_INVALIDO = QStringLiteral("Número DCR-E inválido !");
const QString DV_DCRE = QStringLiteral("Número de Registro DCR-E com DV Inválido");
const QString ANO_DCR = QStringLiteral("Ano deve ser menor ou igual a 2001 e maior ou igual a 1990.");
const QString DCR_INVALIDO = QStringLiteral("Número DCR inválido !");
const QString FAIXA = QStringLiteral("o coeficiente de redução deve ser um valor entre 0 e 100%.");
const QString FORMATO_3_2 = QStringLiteral("Formato inválido! Devem ser no máximo 3 inteiros e 2 decimais!");
const QString FORMATO_9_5 = QStringLiteral("Formato inválido! Devem ser no máximo 9 inteiros e 5 decimais!");
const QString FORMATO_13_7 = QStringLiteral("Formato inválido! Devem ser no máximo 13 inteiros e 7 decimais!");

// A message as "text|icon|title", the way the tables below expect it.
QString Descreve(const plat::PedidoMensagem& m)
{
    return m.texto + QLatin1Char('|') + teste::TextoIcone(m.icone) + QLatin1Char('|') + m.titulo;
}

QString Critica(const QString& texto) { return texto + QStringLiteral("|critico|") + TITULO_SISTEMA; }

// A DCR-E number of ten digits: the nine given and a right or a wrong check digit.
QString DCRE10(const QString& nove, bool certo)
{
    teste::Mensagens silencio;
    for (int d = 0; d <= 9; ++d) {
        const QString n = nove + QString::number(d);
        if (ValidaNumeroDCRE(n) == certo)
            return n;
    }
    return {};
}

// A stored monthly declaration with three products (one whose code holds an apostrophe),
// opened in its window on the "PI com PPB" page.
struct Cenario {
    teste::BancoTeste banco{false};
    teste::Mensagens mensagens;
    teste::RelogioFixo relogio{QDateTime(QDate(2009, 3, 10), QTime(9, 0))};
    std::unique_ptr<frmVUTKOR> principal;
    frmVUTmensalNovo* janela = nullptr;
    PaginaPIcomPPB* p = nullptr;

    Cenario()
    {
        RegistraJanelaMensal();
        principal = std::make_unique<frmVUTKOR>();
        if (!principal->MDIForm_Load())
            qFatal("main window did not load");
        principal->show();
        principal->activateWindow();
        if (!QTest::qWaitForWindowActive(principal.get()))
            qWarning("main window not active");

        for (const auto& [codigo, nome] : {std::pair{QStringLiteral("AB"), NOME_AB},
                                           std::pair{QStringLiteral("ABC"), NOME_ABC},
                                           std::pair{QStringLiteral("D'AGUA"), NOME_APOSTROFO}})
            ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {codigo, nome}));

        DadosGeraisMensal d;
        d.mes = QStringLiteral("02");
        d.ano = QStringLiteral("2009");
        d.cnpj = QStringLiteral("11222333000181");
        InstantaneoDadosGerais s;
        GravaDadosGerais(cn, d, s);
        vHouveAlteracao = false;

        frmAssistenteVUT::idVutMicro = s.idMicro;
        AbreFormulario(frmCodVUTmensalNovo);
        janela = dynamic_cast<frmVUTmensalNovo*>(Formulario(frmCodVUTmensalNovo));
        if (!janela)
            qFatal("monthly window did not open");
        janela->FuncaoForm(enmAbrirMensal);
        p = janela->paginaPIcomPPB;
        clicaAba(PaginaPIcomPPB::PAGINA);
        mensagens.limpa();
    }
    ~Cenario()
    {
        vHouveAlteracao = false;
        frmAssistenteVUT::idVutMicro.clear();
        principal.reset();
        CriaJanelaMensal = nullptr;
    }

    void clicaAba(int pagina)
    {
        QTabBar* barra = janela->tabDeclaracao->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
    }
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

    // The user moves into the field (its entry step selects the text) and types over it.
    void digita(plat::CampoTexto* campo, const QString& texto)
    {
        campo->setFocus(Qt::TabFocusReason);
        if (texto.isEmpty())
            QTest::keyClick(campo, Qt::Key_Delete);
        else
            QTest::keyClicks(campo, texto);
    }
    void cola(plat::CampoTexto* campo, const QString& texto)
    {
        campo->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    }
    // A stored text put in by code into the field with the focus, beyond what typing or a
    // paste gives.
    void poe(plat::CampoTexto* campo, const QString& texto)
    {
        campo->setFocus(Qt::TabFocusReason);
        campo->defineTexto(texto);
    }
    void sai() { QTest::keyClick(foco(), Qt::Key_Tab); }
    // The field left while the window shows another page, as a check run from elsewhere
    // leaves it: whether its failure brings this page back. No key or click gets there, since
    // a failing field keeps the page: the page is changed under it and its leave raised.
    void deixaDeOutraPagina(plat::CampoTexto* campo)
    {
        {
            plat::ReporteFalha quieto;
            janela->tabDeclaracao->setTab(1);
        }
        mensagens.limpa();
        emit campo->LostFocus();
    }

    QWidget* foco() const { return QApplication::focusWidget(); }
    plat::CampoTexto* campo(const QString& nome) const
    {
        const qsizetype i = nome.indexOf(QLatin1Char('('));
        QWidget* w = i < 0 ? LocalizaCampo(janela, nome)
                           : LocalizaCampo(janela, nome.left(i), nome.mid(i + 1, nome.size() - i - 2).toInt());
        return qobject_cast<plat::CampoTexto*>(w);
    }
    // Shows the frame of the field's kind, by a click on its option.
    void mostraQuadroDe(const QString& nome)
    {
        const bool dcr = nome.endsWith(QLatin1String("DCR")) || nome == QLatin1String("mskDCRPIcomPPB") ||
                         nome == QLatin1String("txtCodProdDCRPIcomPPB") ||
                         (nome.startsWith(QLatin1String("mskPIcomPPB(")) && !nome.endsWith(QLatin1String("(0)")));
        clica(dcr ? p->optDCR_tabPIcomPPB_Mensal : p->optDCRE_tabPIcomPPB_Mensal);
    }
    // Leaving the field with the user's Tab: the message expected (critical, OK, the system's
    // title) or none, the focus kept in the field on a failure, the text kept. Then, on a
    // failure, the field left from another page: whether it brings this page back.
    void confereSaida(plat::CampoTexto* f, const QString& mensagem, bool voltaPagina)
    {
        const QString texto = f->texto();
        sai();
        QCOMPARE(mensagensDescritas(), mensagem.isEmpty() ? QStringList() : QStringList{Critica(mensagem)});
        QCOMPARE(foco() == f, !mensagem.isEmpty());
        QCOMPARE(f->texto(), texto);
        if (mensagem.isEmpty())
            return;
        deixaDeOutraPagina(f);
        QCOMPARE(mensagens.textos(), QStringList{mensagem});
        QCOMPARE(janela->tabDeclaracao->tab(), voltaPagina ? 2 : 1);
        if (voltaPagina)
            QCOMPARE(foco(), f);
        QCOMPARE(f->texto(), texto);
    }
    QStringList mensagensDescritas() const
    {
        QStringList r;
        for (const auto& m : mensagens.lista())
            r << Descreve(m);
        return r;
    }
    // Every entry field of both frames, as typed.
    QStringList entrada() const
    {
        QStringList r;
        for (plat::CampoTexto* c :
             std::initializer_list<plat::CampoTexto*>{p->mskDCREPIcomPPB, p->txtCodProdDCREPIcomPPB,
                                                      p->txtDescrProdDCREPIcomPPB, p->mskPIcomPPB[0], p->mskVlPisDCRE,
                                                      p->mskVlCofinsDCRE, p->mskDCRPIcomPPB, p->txtCodProdDCRPIcomPPB,
                                                      p->txtDescrProdDCRPIcomPPB, p->mskPIcomPPB[1], p->mskPIcomPPB[2],
                                                      p->mskPIcomPPB[3], p->mskVlPisDCR, p->mskVlCofinsDCR})
            r << c->texto();
        return r;
    }
};

// Enabled with the window background, or disabled with the button face.
void ConfereHabilitado(QWidget* campo, bool habilitado)
{
    QCOMPARE(campo->isEnabled(), habilitado);
    const QColor esperada =
        QApplication::palette().color(QPalette::Active, habilitado ? QPalette::Base : QPalette::Button);
    QCOMPARE(campo->palette().color(QPalette::Active, QPalette::Base), esperada);
}

} // namespace

class TestePIcomPPB : public QObject {
    Q_OBJECT
private slots:
    // The page at the window's opening presents the DCR-E entry, every field as it is laid out.
    void paginaAoAbrir()
    {
        Cenario c;
        PaginaPIcomPPB* p = c.p;
        QCOMPARE(c.janela->tabDeclaracao->tab(), 2);
        QCOMPARE(c.janela->tabDeclaracao->tabText(2), QStringLiteral("PI com PPB"));
        QVERIFY(p->optDCRE_tabPIcomPPB_Mensal->value());
        QVERIFY(!p->optDCR_tabPIcomPPB_Mensal->value());
        QVERIFY(p->fraDCRE_tabPIcomPPB_Mensal->isVisible());
        QVERIFY(p->fraConsultaDCRE_fraPIcomPPBMensal->isVisible());
        QVERIFY(!p->fraDCR_tabPIcomPPB_Mensal->isVisible());
        QVERIFY(!p->fraConsultaDCR_fraPIcomPPBMensal->isVisible());
        ConfereHabilitado(p->mskDCREPIcomPPB, true);
        ConfereHabilitado(p->mskDCRPIcomPPB, false);

        QCOMPARE(LocalizaCampo(c.janela, QStringLiteral("Frame1"), 89), p->Frame1);
        QCOMPARE(p->Frame1->title(), QStringLiteral("Documento de Redução"));
        QVERIFY(p->optDCRE_tabPIcomPPB_Mensal->x() < p->optDCR_tabPIcomPPB_Mensal->x());
        const QList<std::pair<QGroupBox*, QString>> quadros = {
            {p->fraDCRE_tabPIcomPPB_Mensal, QStringLiteral("Produto com DCR-E")},
            {p->fraDCR_tabPIcomPPB_Mensal, QStringLiteral("Produto com DCR")},
            {p->fraConsultaDCRE_fraPIcomPPBMensal, QStringLiteral("Consulta DCR-E")},
            {p->fraConsultaDCR_fraPIcomPPBMensal, QStringLiteral("Consulta DCR")}};
        for (const auto& [quadro, titulo] : quadros)
            QCOMPARE(quadro->title(), titulo);

        // Each pair on one place; the grids below the entry, the buttons to their right.
        c.clica(p->optDCR_tabPIcomPPB_Mensal);
        const QRect dcr = p->fraDCR_tabPIcomPPB_Mensal->geometry();
        const QRect consultaDcr = p->fraConsultaDCR_fraPIcomPPBMensal->geometry();
        c.clica(p->optDCRE_tabPIcomPPB_Mensal);
        QCOMPARE(p->fraDCRE_tabPIcomPPB_Mensal->geometry().topLeft(), dcr.topLeft());
        QCOMPARE(p->fraDCRE_tabPIcomPPB_Mensal->width(), dcr.width());
        QCOMPARE(p->fraConsultaDCRE_fraPIcomPPBMensal->geometry().topLeft(), consultaDcr.topLeft());
        QVERIFY(p->fraConsultaDCRE_fraPIcomPPBMensal->y() >= p->fraDCRE_tabPIcomPPB_Mensal->geometry().bottom());
        for (QWidget* b : {p->cmdIncluir_tabPIcomPPB, p->cmdAlterar_tabPIcomPPB, p->cmdExcluir_tabPIcomPPB,
                           p->cmdLimpar_tabPIcomPPB}) {
            QVERIFY(b->isVisible());
            QVERIFY(b->x() > p->fraConsultaDCRE_fraPIcomPPBMensal->geometry().right());
        }
        QCOMPARE(p->grdConsultaDCRE_fraPIcomPPBMensal->parentWidget(), p->fraConsultaDCRE_fraPIcomPPBMensal);
        QCOMPARE(p->grdConsultaDCR_fraPIcomPPBMensal->parentWidget(), p->fraConsultaDCR_fraPIcomPPBMensal);

        // One control array over both frames: element 0 in the DCR-E frame, 1 to 3 in the DCR one.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(LocalizaCampo(c.janela, QStringLiteral("mskPIcomPPB"), i), p->mskPIcomPPB[i]);
            QVERIFY(p->mskPIcomPPB[i]->isVisibleTo(i == 0 ? p->fraDCRE_tabPIcomPPB_Mensal : p->fraDCR_tabPIcomPPB_Mensal));
        }
        QCOMPARE(c.janela->findChildren<QWidget*>(QStringLiteral("mskPIcomPPB")).size(), 4);
        for (const char* nome : {"cboLocalDCRE", "cboLocalDCR", "cboUnidadeDCR", "mskDCREPIcomPPB", "mskDCRPIcomPPB"})
            QCOMPARE(c.janela->findChildren<QWidget*>(QString::fromLatin1(nome)).size(), 1);
        QVERIFY(p->cboLocalDCRE->isVisibleTo(p->fraDCRE_tabPIcomPPB_Mensal));
        QVERIFY(p->cboLocalDCR->isVisibleTo(p->fraDCR_tabPIcomPPB_Mensal));
        QVERIFY(p->cboUnidadeDCR->isVisibleTo(p->fraDCR_tabPIcomPPB_Mensal));

        // Masks, display formats and lengths.
        struct Propriedades {
            plat::CampoMascarado* campo;
            const char* mascara;
            const char* formato;
            int comprimento;
        };
        const Propriedades propriedades[] = {
            {p->mskDCREPIcomPPB, "", "", 12},
            {p->mskDCRPIcomPPB, "#####/####", "", 0},
            {p->mskPIcomPPB[0], "", "###,###,##0.00000", 17},
            {p->mskPIcomPPB[1], "", "#,###,###,###,##0.0000000", 25},
            {p->mskPIcomPPB[2], "", "##0.00", 6},
            {p->mskPIcomPPB[3], "", "###,###,##0.00000", 17},
        };
        for (const auto& [campo, mascara, formato, comprimento] : propriedades) {
            QCOMPARE(campo->mascara(), QString::fromLatin1(mascara));
            QCOMPARE(campo->formato(), QString::fromLatin1(formato));
            QCOMPARE(campo->comprimentoMaximo(), comprimento);
        }
        for (plat::CampoMascarado* v : {p->mskVlPisDCRE, p->mskVlCofinsDCRE, p->mskVlPisDCR, p->mskVlCofinsDCR}) {
            QCOMPARE(v->formato(), QStringLiteral("#,###,###,###,##0.0000000"));
            QCOMPARE(v->comprimentoMaximo(), 25);
        }
        for (plat::CampoTexto* codigo : {p->txtCodProdDCREPIcomPPB, p->txtCodProdDCRPIcomPPB})
            QCOMPARE(codigo->comprimentoMaximo(), 15);
        for (plat::CampoTexto* descricao : {p->txtDescrProdDCREPIcomPPB, p->txtDescrProdDCRPIcomPPB}) {
            QCOMPARE(descricao->comprimentoMaximo(), 80);
            ConfereHabilitado(descricao, false);
        }
        // The display format shows only while the field has no focus.
        c.digita(p->mskPIcomPPB[0], QStringLiteral("1234,5"));
        QCOMPARE(p->mskPIcomPPB[0]->text(), QStringLiteral("1234,5"));
        c.sai();
        QCOMPARE(p->mskPIcomPPB[0]->text(), QStringLiteral("1.234,50000"));
        QCOMPARE(p->mskPIcomPPB[0]->texto(), QStringLiteral("1234,5"));
        // Getting the focus selects the whole text.
        p->mskPIcomPPB[0]->setFocus(Qt::TabFocusReason);
        QCOMPARE(p->mskPIcomPPB[0]->selectedText(), QStringLiteral("1234,5"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The switch both ways, by clicks and by code: frames, number fields, and nothing else.
    void trocaDeDocumento()
    {
        Cenario c;
        PaginaPIcomPPB* p = c.p;
        // Rows standing in the grids, the selected-row keys: none of them may change.
        for (plat::Grade* g : {p->grdConsultaDCRE_fraPIcomPPBMensal, p->grdConsultaDCR_fraPIcomPPBMensal}) {
            g->setCols(3);
            g->setRows(2);
            g->setTextMatrix(1, 2, QStringLiteral("linha"));
        }
        c.janela->iditemPIcomPPBDCRE = QStringLiteral("7");
        c.janela->iditemPIcomPPBDCR = QStringLiteral("8");

        c.digita(p->mskDCREPIcomPPB, QStringLiteral("200512345"));
        c.digita(p->txtCodProdDCREPIcomPPB, QStringLiteral("ABC"));
        c.digita(p->mskPIcomPPB[0], QStringLiteral("3"));
        c.digita(p->mskVlPisDCRE, QStringLiteral("1,5"));
        c.sai();
        c.clica(p->optDCR_tabPIcomPPB_Mensal);
        QVERIFY(!p->fraDCRE_tabPIcomPPB_Mensal->isVisible());
        QVERIFY(!p->fraConsultaDCRE_fraPIcomPPBMensal->isVisible());
        QVERIFY(p->fraDCR_tabPIcomPPB_Mensal->isVisible());
        QVERIFY(p->fraConsultaDCR_fraPIcomPPBMensal->isVisible());
        ConfereHabilitado(p->mskDCRPIcomPPB, true);
        ConfereHabilitado(p->mskDCREPIcomPPB, false);
        // Hidden, never disabled: the frames keep their enabled state.
        QVERIFY(p->fraDCRE_tabPIcomPPB_Mensal->isEnabled());
        QVERIFY(p->fraConsultaDCRE_fraPIcomPPBMensal->isEnabled());

        c.digita(p->mskDCRPIcomPPB, QStringLiteral("123451995"));
        c.digita(p->txtCodProdDCRPIcomPPB, QStringLiteral("AB"));
        c.digita(p->mskPIcomPPB[1], QStringLiteral("2,5"));
        c.digita(p->mskPIcomPPB[2], QStringLiteral("50"));
        c.digita(p->mskPIcomPPB[3], QStringLiteral("4"));
        c.digita(p->mskVlCofinsDCR, QStringLiteral("7"));
        c.sai();
        const QStringList entrada = {"2005/12345", "ABC", NOME_ABC, "3", "1,5", "", "12345/1995", "AB", "", "2,5",
                                     "50", "4", "", "7"};
        QCOMPARE(c.entrada(), entrada);

        // Twice across and back: everything typed is still there.
        c.clica(p->optDCRE_tabPIcomPPB_Mensal);
        ConfereHabilitado(p->mskDCREPIcomPPB, true);
        ConfereHabilitado(p->mskDCRPIcomPPB, false);
        QVERIFY(p->fraDCRE_tabPIcomPPB_Mensal->isVisible());
        QVERIFY(!p->fraDCR_tabPIcomPPB_Mensal->isVisible());
        c.clica(p->optDCR_tabPIcomPPB_Mensal);
        c.clica(p->optDCRE_tabPIcomPPB_Mensal);
        c.clica(p->optDCR_tabPIcomPPB_Mensal);
        QCOMPARE(c.entrada(), entrada);
        QCOMPARE(p->vNumeroDCRE, QStringLiteral("200512345"));
        QCOMPARE(c.janela->iditemPIcomPPBDCRE, QStringLiteral("7"));
        QCOMPARE(c.janela->iditemPIcomPPBDCR, QStringLiteral("8"));
        for (plat::Grade* g : {p->grdConsultaDCRE_fraPIcomPPBMensal, p->grdConsultaDCR_fraPIcomPPBMensal}) {
            QCOMPARE(g->rows(), 2);
            QCOMPARE(g->textMatrix(1, 2), QStringLiteral("linha"));
        }

        // Chosen by code, each option runs its switch; the focus stays where it was.
        p->mskVlCofinsDCR->setFocus(Qt::OtherFocusReason);
        p->optDCRE_tabPIcomPPB_Mensal->setValue(true);
        QVERIFY(p->fraDCRE_tabPIcomPPB_Mensal->isVisible());
        QVERIFY(!p->fraDCR_tabPIcomPPB_Mensal->isVisible());
        ConfereHabilitado(p->mskDCRPIcomPPB, false);
        p->mskVlPisDCRE->setFocus(Qt::OtherFocusReason);
        p->optDCR_tabPIcomPPB_Mensal->setValue(true);
        QVERIFY(p->fraDCR_tabPIcomPPB_Mensal->isVisible());
        QVERIFY(!p->fraConsultaDCRE_fraPIcomPPBMensal->isVisible());
        ConfereHabilitado(p->mskDCREPIcomPPB, false);
        QCOMPARE(c.entrada(), entrada);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    void numeroDCRE_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem"); // "text|icon|title", empty: none
        QTest::addColumn<bool>("recusado");    // the focus back in the field
        QTest::addColumn<QString>("depois");   // the field's text after leaving
        QTest::addColumn<QString>("variavel"); // vNumeroDCRE
        const QString dv = DV_DCRE + QStringLiteral("|exclamacao|");
        const QString certo = DCRE10(QStringLiteral("200512345"), true);
        const QString errado = DCRE10(QStringLiteral("200512345"), false);
        const QString ano2000 = DCRE10(QStringLiteral("200012345"), true);
        const QString zeros = DCRE10(QStringLiteral("000012345"), true);
        auto longo = [](const QString& n) { return n.left(4) + "/" + n.mid(4, 5) + "-" + n.right(1); };
        QTest::newRow("nove dígitos") << "200512345" << "" << false << "2005/12345" << "200512345";
        QTest::newRow("nove com barra") << "2005/12345" << "" << false << "2005/12345" << "200512345";
        QTest::newRow("ano 2000") << "200012345" << Critica(ANO_DCRE) << true << "200012345" << "200012345";
        QTest::newRow("ano 2001") << "200100001" << "" << false << "2001/00001" << "200100001";
        QTest::newRow("sequência zero") << "200500000" << Critica(DCRE_INVALIDO) << true << "200500000"
                                        << "200500000";
        QTest::newRow("oito") << "20051234" << Critica(DCRE_INVALIDO) << true << "20051234" << "20051234";
        QTest::newRow("onze") << "20051234567" << Critica(DCRE_INVALIDO) << true << "20051234567" << "20051234567";
        QTest::newRow("barra e hífen saem da contagem") << "2005/1234-" << Critica(DCRE_INVALIDO) << true
                                                        << "2005/1234-" << "20051234";
        QTest::newRow("DV errado") << errado << dv << true << errado << errado;
        QTest::newRow("DV certo") << certo << "" << false << longo(certo) << certo;
        QTest::newRow("DV certo com ano 2000") << ano2000 << "" << false << longo(ano2000) << ano2000;
        QTest::newRow("zeros à esquerda somem") << zeros << "" << false << "/12345-" + zeros.right(1) << zeros;
        QTest::newRow("letra no ano") << "2O0512345" << Critica(ANO_DCRE) << true << "2O0512345" << "2O0512345";
        QTest::newRow("letra na sequência") << "20051234X" << Critica(DCRE_INVALIDO) << true << "20051234X"
                                            << "20051234X";
        QTest::newRow("letra entre os nove de dez") << "200512X456" << "" << true << "200512X456" << "200512X456";
        QTest::newRow("letra no lugar do DV") << "200512345X" << dv << true << "200512345X" << "200512345X";
        QTest::newRow("vazio") << "" << "" << false << "" << "";
    }
    // Every refused leave: one message, the text and the focus kept, the other fields untouched.
    void numeroDCRE()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(bool, recusado);
        QFETCH(QString, depois);
        QFETCH(QString, variavel);
        Cenario c;
        c.digita(c.p->mskPIcomPPB[0], QStringLiteral("12"));
        c.p->vNumeroDCRE = QStringLiteral("anterior");
        c.digita(c.p->mskDCREPIcomPPB, digitado);
        QCOMPARE(c.p->mskDCREPIcomPPB->texto(), digitado);
        c.mensagens.limpa();
        c.sai();
        QCOMPARE(c.mensagensDescritas(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(c.foco(), recusado ? static_cast<QWidget*>(c.p->mskDCREPIcomPPB) : c.p->txtCodProdDCREPIcomPPB);
        QCOMPARE(c.p->mskDCREPIcomPPB->texto(), depois);
        QCOMPARE(c.p->vNumeroDCRE, variavel);
        QCOMPARE(c.p->mskPIcomPPB[0]->texto(), QStringLiteral("12"));
        QCOMPARE(c.janela->tabDeclaracao->tab(), 2);
    }

    void numeroDCR_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("depois");
        QTest::newRow("1990") << "123451990" << "" << "12345/1990";
        QTest::newRow("2001") << "123452001" << "" << "12345/2001";
        QTest::newRow("1989") << "123451989" << ANO_DCR << "12345/1989";
        QTest::newRow("2002") << "123452002" << ANO_DCR << "12345/2002";
        QTest::newRow("sequência zero") << "000001995" << DCR_INVALIDO << "00000/1995";
        QTest::newRow("ano fora antes da sequência") << "000002002" << ANO_DCR << "00000/2002";
        QTest::newRow("três dígitos") << "123" << DCR_INVALIDO << "123  /    ";
        QTest::newRow("oito dígitos") << "12345200" << DCR_INVALIDO << "12345/200 ";
        QTest::newRow("intocado") << "" << "" << "";
    }
    void numeroDCR()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, depois);
        Cenario c;
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        c.digita(c.p->mskPIcomPPB[3], QStringLiteral("5"));
        c.p->mskDCRPIcomPPB->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.p->mskDCRPIcomPPB, Qt::Key_Home);
        QTest::keyClicks(c.p->mskDCRPIcomPPB, digitado);
        c.mensagens.limpa();
        c.sai();
        QCOMPARE(c.mensagensDescritas(), mensagem.isEmpty() ? QStringList() : QStringList{Critica(mensagem)});
        QCOMPARE(c.foco(), mensagem.isEmpty() ? static_cast<QWidget*>(c.p->txtCodProdDCRPIcomPPB) : c.p->mskDCRPIcomPPB);
        QCOMPARE(c.p->mskDCRPIcomPPB->texto(), depois);
        QCOMPARE(c.p->mskPIcomPPB[3]->texto(), QStringLiteral("5"));
    }

    // Typing and pasting into the decimal fields: one row per parameter that differs.
    void digitacaoDecimal_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("colado"); // empty: typed
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::newRow("9,5: décimo dígito traz a vírgula") << "mskPIcomPPB(0)" << "" << "1234567890" << "123456789,0";
        QTest::newRow("9,5: sexta decimal desfeita") << "mskPIcomPPB(3)" << "" << "12,123456" << "12,12345";
        QTest::newRow("9,5: cheio só aceita Backspace") << "mskPIcomPPB(0)" << "" << "12345678912345678"
                                                        << "123456789,12345";
        QTest::newRow("letra e segunda vírgula desfeitas") << "mskPIcomPPB(3)" << "" << "1a2,3,4b" << "12,34";
        QTest::newRow("ponto, sinais e branco nunca entram") << "mskVlPisDCR" << "" << "-1.2 +3" << "123";
        QTest::newRow("vírgula primeiro fica") << "mskPIcomPPB(0)" << "" << ",5" << ",5";
        QTest::newRow("II: decimais após doze inteiros") << "mskPIcomPPB(1)" << "" << "123456789012,123456789"
                                                         << "123456789012,1234567";
        QTest::newRow("II: décimo quarto dígito traz a vírgula") << "mskPIcomPPB(1)" << "" << "12345678901234"
                                                                << "1234567890123,4";
        QTest::newRow("13,7 cheio só aceita Backspace") << "mskVlCofinsDCRE" << "" << "12345678901234567890123"
                                                        << "1234567890123,4567890";
        // Texts the typing never gives reach the checks of the comma nine places from the end
        // (R 9) and of the full length (L 21 or 22): a paste of one is refused whole, as more
        // integers or decimals than the field's; a stored text put in by code meets them.
        QTest::newRow("II: vírgula nona do fim desfaz") << "mskPIcomPPB(1)" << "12345678901234,12345678" << ""
                                                        << "12345678901234,1234567";
        QTest::newRow("PIS: vírgula nona do fim fica") << "mskVlPisDCRE" << "12345678901234,12345678" << ""
                                                       << "12345678901234,12345678";
        QTest::newRow("II: 21 caracteres sem vírgula oitava do fim") << "mskPIcomPPB(1)" << "12345678901234,123456"
                                                                     << "" << "12345678901234,12345";
        QTest::newRow("COFINS: 21 caracteres ficam") << "mskVlCofinsDCR" << "12345678901234,123456" << ""
                                                     << "12345678901234,123456";
        QTest::newRow("PIS: 22 caracteres sem vírgula oitava do fim") << "mskVlPisDCR" << "1234567890123,12345678"
                                                                      << "" << "1234567890123,1234567";
    }
    void digitacaoDecimal()
    {
        QFETCH(QString, campo);
        QFETCH(QString, colado);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        Cenario c;
        c.mostraQuadroDe(campo);
        plat::CampoTexto* f = c.campo(campo);
        QVERIFY(f);
        if (colado.isEmpty()) {
            c.digita(f, digitado);
        } else {
            c.cola(f, colado);
            QCOMPARE(f->texto(), QString());
            f->defineTexto(colado);
        }
        QCOMPARE(f->texto(), texto);
        // After the focus selects it all, a full value is not replaced by a digit.
        if ((texto.size() == 15 && texto.indexOf(QLatin1Char(',')) == 9) ||
            (texto.size() == 21 && texto.indexOf(QLatin1Char(',')) == 13)) {
            c.sai();
            c.digita(f, QStringLiteral("9"));
            QCOMPARE(f->texto(), texto);
            QTest::keyClick(f, Qt::Key_Backspace);
            QCOMPARE(f->texto(), QString());
        }
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Leaving a decimal field: the zero check where it applies (page 2 brought back), then the
    // comma's place (no page switch).
    void saidaDecimal_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("voltaPagina");
        QTest::newRow("quantidade DCR-E zero") << "mskPIcomPPB(0)" << "0" << ZERO << true;
        QTest::newRow("quantidade DCR zero com decimais") << "mskPIcomPPB(3)" << "0,000" << ZERO << true;
        // A lone comma is typed (a paste of it is no number); the texts with more integers
        // than the field's are stored ones, put in by code (a paste of them is refused).
        QTest::newRow("quantidade com vírgula só") << "mskPIcomPPB(0)" << "," << ZERO << true;
        QTest::newRow("II zero") << "mskPIcomPPB(1)" << "0" << ZERO << true;
        QTest::newRow("PIS DCR-E zero") << "mskVlPisDCRE" << "0" << "" << false;
        QTest::newRow("COFINS DCR zero") << "mskVlCofinsDCR" << "0,0" << "" << false;
        QTest::newRow("PIS DCR com vírgula só") << "mskVlPisDCR" << "," << "" << false;
        QTest::newRow("formato 9,5") << "mskPIcomPPB(3)" << "1234567890,5" << FORMATO_9_5 << false;
        QTest::newRow("formato 13,7 no II") << "mskPIcomPPB(1)" << "12345678901234,5" << FORMATO_13_7 << false;
        QTest::newRow("formato 13,7 no COFINS") << "mskVlCofinsDCRE" << "12345678901234,5" << FORMATO_13_7 << false;
        QTest::newRow("quantidade válida") << "mskPIcomPPB(0)" << "0,00001" << "" << false;
    }
    void saidaDecimal()
    {
        QFETCH(QString, campo);
        QFETCH(QString, colado);
        QFETCH(QString, mensagem);
        QFETCH(bool, voltaPagina);
        Cenario c;
        c.mostraQuadroDe(campo);
        plat::CampoTexto* f = c.campo(campo);
        if (colado == QLatin1String(","))
            c.digita(f, colado);
        else if (QString(colado).remove(QLatin1Char(',')).size() > 10)
            c.poe(f, colado);
        else
            c.cola(f, colado);
        QCOMPARE(f->texto(), colado);
        c.confereSaida(f, mensagem, voltaPagina);
    }

    void coeficiente_data()
    {
        QTest::addColumn<QString>("posto"); // a stored text, put in by code
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("voltaPagina");
        QTest::newRow("1005 vira 100,5 e passa de 100") << "" << "1005" << "100,5" << FAIXA << true;
        QTest::newRow("1234 vira 123,4") << "" << "1234" << "123,4" << FAIXA << true;
        QTest::newRow("100 passa") << "" << "100" << "100" << "" << false;
        QTest::newRow("100,00 passa") << "" << "100,00" << "100,00" << "" << false;
        QTest::newRow("100,01 não") << "" << "100,01" << "100,01" << FAIXA << true;
        QTest::newRow("zero passa") << "" << "0" << "0" << "" << false;
        QTest::newRow("terceira decimal desfeita") << "" << "12,345" << "12,34" << "" << false;
        QTest::newRow("sinais, ponto e letra nunca entram") << "" << "-1.2a+" << "12" << "" << false;
        // Four integers: only a stored text holds them (a paste of them is refused).
        QTest::newRow("vírgula na quinta posição") << "0050,5" << "" << "0050,5" << FORMATO_3_2 << false;
        QTest::newRow("acima de 100 com a vírgula na quinta") << "5000,5" << "" << "5000,5" << FAIXA << true;
    }
    void coeficiente()
    {
        QFETCH(QString, posto);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(bool, voltaPagina);
        Cenario c;
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        plat::CampoMascarado* f = c.p->mskPIcomPPB[2];
        if (posto.isEmpty())
            c.digita(f, digitado);
        else
            c.poe(f, posto);
        QCOMPARE(f->texto(), texto);
        c.confereSaida(f, mensagem, voltaPagina);
        if (mensagem.isEmpty())
            QCOMPARE(f->text(), FormataNumero(texto, QStringLiteral("##0.00")));
    }

    // No full-field block here: the length of 6 ends the typing, and a selected full value is
    // replaced by what is typed.
    void coeficienteCheioSubstituido()
    {
        Cenario c;
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        plat::CampoMascarado* f = c.p->mskPIcomPPB[2];
        c.digita(f, QStringLiteral("0123456"));
        QCOMPARE(f->texto(), QStringLiteral("012,34"));
        c.sai();
        c.digita(f, QStringLiteral("9"));
        QCOMPARE(f->texto(), QStringLiteral("9"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // The pasted value above 100 whose comma stands too far: the range first, alone; once in
    // range, the comma's place at the next leave.
    void coeficienteUmaMensagemPorSaida()
    {
        Cenario c;
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        plat::CampoMascarado* f = c.p->mskPIcomPPB[2];
        c.poe(f, QStringLiteral("5000,5"));
        c.sai();
        QCOMPARE(c.mensagens.textos(), QStringList{FAIXA});
        QCOMPARE(c.foco(), f);
        QTest::keyClick(f, Qt::Key_Home);
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClick(f, Qt::Key_0);
        QCOMPARE(f->texto(), QStringLiteral("0000,5"));
        c.mensagens.limpa();
        c.sai();
        QCOMPARE(c.mensagens.textos(), QStringList{FORMATO_3_2});
        QCOMPARE(c.foco(), f);
        QTest::keyClick(f, Qt::Key_Home);
        QTest::keyClick(f, Qt::Key_Delete);
        c.mensagens.limpa();
        c.sai();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.foco(), c.p->mskPIcomPPB[3]);
    }

    // The product code shows the name as it is typed, in both frames.
    void codigoDoProduto_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::newRow("DCR-E") << "txtCodProdDCREPIcomPPB";
        QTest::newRow("DCR") << "txtCodProdDCRPIcomPPB";
    }
    void codigoDoProduto()
    {
        QFETCH(QString, campo);
        Cenario c;
        c.mostraQuadroDe(campo);
        plat::CampoTexto* codigo = c.campo(campo);
        plat::CampoTexto* descricao = c.campo(QString(campo).replace(QLatin1String("Cod"), QLatin1String("Descr")));
        c.digita(codigo, QStringLiteral("abc"));
        QCOMPARE(descricao->texto(), NOME_ABC);
        // AB is whole, but also the beginning of ABC.
        QTest::keyClick(codigo, Qt::Key_Backspace);
        QCOMPARE(descricao->texto(), QString());
        QTest::keyClick(codigo, Qt::Key_C);
        QCOMPARE(descricao->texto(), NOME_ABC);
        c.sai();
        c.digita(codigo, QString());
        QCOMPARE(codigo->texto(), QString());
        QCOMPARE(descricao->texto(), QString());
        // An apostrophe is looked up like any other character.
        QTest::keyClicks(codigo, QStringLiteral("D'"));
        QCOMPARE(descricao->texto(), QString());
        QTest::keyClicks(codigo, QStringLiteral("AGUA"));
        QCOMPARE(descricao->texto(), NOME_APOSTROFO);
        c.sai();
        QCOMPARE(descricao->texto(), NOME_APOSTROFO);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Both lookup buttons with the start of a code typed: the dialog filtered by it, the
    // chosen product in the frame, the focus back on the button.
    void consultaDeProduto_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("campo");
        QTest::newRow("DCR-E") << "cmdAssistenteCCI_DCRE_tabPIcomPPB_Mensal" << "produtoDCREPIcomPPBMensal"
                               << "txtCodProdDCREPIcomPPB";
        QTest::newRow("DCR") << "cmdAssistenteCCI_DCR_tabPIcomPPB_Mensal" << "produtoDCRPIcomPPBMensal"
                             << "txtCodProdDCRPIcomPPB";
    }
    void consultaDeProduto()
    {
        QFETCH(QString, botao);
        QFETCH(QString, chave);
        QFETCH(QString, campo);
        Cenario c;
        c.mostraQuadroDe(campo);
        plat::CampoTexto* codigo = c.campo(campo);
        plat::CampoTexto* descricao = c.campo(QString(campo).replace(QLatin1String("Cod"), QLatin1String("Descr")));
        c.digita(codigo, QStringLiteral(" A"));
        QString filtro, origem;
        int linhas = 0;
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            origem = vOrigemCCI;
            auto* g = d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"));
            linhas = g->rows() - 1;
            g->setRow(1); // AB
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        auto* b = c.janela->findChild<plat::BotaoComando*>(botao);
        QVERIFY(b && b->isVisible());
        c.clica(b);
        QCOMPARE(origem, chave);
        QCOMPARE(filtro, QStringLiteral("A"));
        QCOMPARE(linhas, 2); // AB and ABC
        QCOMPARE(codigo->texto(), QStringLiteral("AB"));
        // The dialog's name replaces what the code's rule found (nothing: AB begins ABC).
        QCOMPARE(descricao->texto(), NOME_AB);
        QCOMPARE(c.principal->focusWidget(), b);
        QCOMPARE(c.mensagens.quantidade(), 0);
    }
};

QTEST_MAIN(TestePIcomPPB)
#include "tst_picomppb.moc"
