// What the fields of both declaration windows take, driven as a clerk drives them: text fields
// take only what the record file carries, however it is entered; a série held in capitals stays
// within its five characters of the code page and is written to a backup; a number pasted into
// a decimal field is stored with its value or not at all; the keypad's decimal key types the
// comma.
#include "ApoioTeste.h"
#include "CenarioDocumentosPEIndividual.h"
#include "CenarioNFAInsumoIndividual.h"
#include "CenarioPEIndividual.h"
#include "DocumentosInsumoTeste.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "filepicker/frmManipulaArquivo.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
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
#include "platform/Texto1252.h"
#include "recordfile/GravaArquivoVUT.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace vut;

namespace {

const QString MENSAL = QStringLiteral("mensal");
const QString INDIVIDUAL = QStringLiteral("individual");

// The ways a text comes in.
const QString TECLAS = QStringLiteral("teclas");
const QString CTRL_V = QStringLiteral("Ctrl+V");
const QString MENU = QStringLiteral("menu");
const QString COMPOSICAO = QStringLiteral("composição");

// One key per character, each sending its text as a keyboard does.
void DigitaCaracteres(plat::CampoTexto* campo, const QString& texto)
{
    for (char32_t c : texto.toUcs4())
        QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

void Compoe(plat::CampoTexto* campo, const QString& texto)
{
    QInputMethodEvent e;
    e.setCommitString(texto);
    QApplication::sendEvent(campo, &e);
}

// A right click (the focus comes with the press) and the context menu's paste.
void ColaPeloMenu(plat::CampoTexto* campo)
{
    QTest::mouseClick(campo, Qt::RightButton, {}, QPoint(6, campo->height() / 2));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        const QPoint ponto(6, campo->height() / 2);
        QContextMenuEvent e(QContextMenuEvent::Mouse, ponto, campo->mapToGlobal(ponto));
        QApplication::sendEvent(campo, &e);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    QVERIFY(menu);
    QAction* colar = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste")))
            colar = a;
    QVERIFY(colar && colar->isEnabled());
    colar->trigger();
    menu->close();
}

// The text entered into the field, which has the focus, the way named.
void Entra(plat::CampoTexto* campo, const QString& modo, const QString& texto)
{
    if (modo == TECLAS) {
        DigitaCaracteres(campo, texto);
    } else if (modo == COMPOSICAO) {
        Compoe(campo, texto);
    } else {
        QApplication::clipboard()->setText(texto);
        if (modo == MENU)
            ColaPeloMenu(campo);
        else
            QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    }
}

bool SoOQueOArquivoLeva(const QString& t)
{
    for (QChar c : t)
        if (c.isSurrogate() || !plat::CaractereImprimivelWindows1252(c.unicode()))
            return false;
    return true;
}

QString Codigos(const QString& t)
{
    QStringList r;
    for (char32_t c : t.toUcs4())
        r << QString::number(uint(c), 16);
    return r.join(QLatin1Char(' '));
}

// A decimal field of a page: the entry that passes the page's checks, the field's column.
struct Alvo {
    plat::CampoMascarado* campo = nullptr;
    std::function<void()> preenche;       // the whole entry, valid
    std::function<void()> depoisDoCampo;  // what the field's own change undid elsewhere
    QPushButton* incluir = nullptr;
    QString tabela;
    QString coluna;
    QStringList esvazia; // the page's tables, children first
};

// A série field of one of the windows, on a stored declaration whose entry can store it: the
// field shown and open, the rest of its entry filled as it passes, the entry stored, the série
// as stored, and where the record file holds it.
struct Serie {
    QString id;
    teste::Mensagens* mensagens = nullptr;
    vut::frmVUTKOR* principal = nullptr;
    QByteArray registro; // the record type holding the série
    int coluna = 0;      // its first column there
    virtual ~Serie() = default;
    virtual plat::CampoTexto* campo() = 0;
    virtual void preenche() = 0;
    virtual void guarda() = 0;
    virtual QString armazenada() const = 0;
};

const QString CNPJ = QStringLiteral("11222333000181");

// The monthly PE page's acquisition invoice, of product P2 at Amazônia Ocidental.
struct SeriePEMensal : Serie {
    teste::MensalAberta m{PaginaPE::PAGINA, [](const QString& id) {
        ExecutaSQL(cn, Sql("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, "
                           "NM_UNID_MED_PROD, IND_MOD_INTERNACAO, QT_PROD_UNID_EST) "
                           "VALUES (?, 'P2', 'Nome', '12345678', 'UNIDADE', '1', '4,00000')",
                           {id}));
        const qint64 item = cn->ultimoIdInserido();
        ExecutaSQL(cn, Sql("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                           "VALUES (?, '1', '10,00000')",
                           {item}));
    }};
    PaginaPE* p = m.janela->paginaPE;
    SeriePEMensal()
    {
        id = m.id;
        mensagens = &m.mensagens;
        principal = m.principal.get();
        registro = "12";
        coluna = 17;
        teste::ClicaAba(p->tabProdutoEstrangeiro, PaginaPE::SUBPAGINA_DOCUMENTO);
        teste::Escolhe(p->cboDocProdutoPE, QStringLiteral("P2"));
        teste::Escolhe(p->cboLocalDestinoProduto, teste::AMAZONIA);
        QTest::mouseClick(p->optNFA_tabProdutoEstrangeiro, Qt::LeftButton);
    }
    plat::CampoTexto* campo() override { return p->txtSerieNFA_PE; }
    void preenche() override
    {
        teste::Digita(p->mskPIsemPPBNFA4, QStringLiteral("1234"));
        teste::Digita(p->mskPEDocOrigemMensal, QStringLiteral("15032009"));
        teste::Digita(p->txtItemNFA_PE, QStringLiteral("1"));
        teste::Digita(p->mskQtUnidMedComNFA_PE, QStringLiteral("3"));
        teste::Digita(p->mskVlUnitMedComNFA_PE, QStringLiteral("10"));
    }
    void guarda() override { QTest::mouseClick(p->cmdIncluir_tabProdutoEstrangeiro, Qt::LeftButton); }
    QString armazenada() const override
    {
        return teste::Consulta(QStringLiteral("SELECT NR_SERIE_NF_AQUIS FROM ITEM_NFA_PE_MEN")).value(0);
    }
};

// The monthly PI sem PPB page's invoice of insumo IB at Amazônia Ocidental, of product P1.
struct SeriePIsemPPBMensal : Serie {
    teste::MensalAberta m{PaginaPIsemPPB::PAGINA, [](const QString& id) {
        insumoteste::Armazena(id, QStringLiteral("P1"), {{"1", "2,00000"}}, {{"IB", "KG", "1,50000"}});
    }};
    PaginaPIsemPPB* p = m.janela->paginaPIsemPPB;
    PaginaPIsemPPBDocumentos* d = p->documentos;
    SeriePIsemPPBMensal()
    {
        id = m.id;
        mensagens = &m.mensagens;
        principal = m.principal.get();
        registro = "34";
        coluna = 17;
        teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS);
        teste::Escolhe(d->cboCCIInsumoPIsemPPB, QStringLiteral("IB"));
        teste::Escolhe(d->cboLocalDestinoInsumo, teste::AMAZONIA);
        insumoteste::Documentos::clica(d->optNFA_tabPIsemPPB);
        // The test screen is smaller than a clerk's: the window takes the room the entry needs.
        m.janela->resize(m.janela->size() + (d->minimumSizeHint() - d->size()).expandedTo(QSize(0, 0)));
    }
    plat::CampoTexto* campo() override { return d->txtPIsemPPBNFA[1]; }
    void preenche() override
    {
        teste::Digita(d->mskPIsemPPBNFA0, QStringLiteral("1234"));
        teste::Digita(d->mskEmissaoNFA_PIsemPPB, QStringLiteral("10052005"));
        teste::Digita(d->txtPIsemPPBNFA[3], QStringLiteral("5"));
        teste::Digita(d->txtPIsemPPBNFA[4], QStringLiteral("5102"));
        teste::Digita(d->mskCNPJEmissorNFA_PIsemPPB, CNPJ);
        teste::Digita(p->mskPIsemPPB[15], QStringLiteral("10,5"));
        if (p->mskPIsemPPB[17]->isEnabled())
            teste::Digita(p->mskPIsemPPB[17], QStringLiteral("1,25"));
    }
    void guarda() override { insumoteste::Documentos::clica(d->cmdIncluir_tabPIsemPPB); }
    QString armazenada() const override
    {
        return teste::Consulta(QStringLiteral("SELECT NR_SERIE_NF_AQUIS FROM ITEM_NFA_INS_MEN")).value(0);
    }
};

// The individual declaration's own invoice, on the general data, stored by the save command.
struct SerieSaidaIndividual : Serie {
    teste::docpei::Cenario c;
    SerieSaidaIndividual()
    {
        id = teste::docpei::ID;
        mensagens = &c.mensagens;
        principal = &c.principal;
        registro = "00";
        coluna = 37;
        teste::ClicaAba(c.j->tabDeclaracao, 0);
    }
    plat::CampoTexto* campo() override { return c.j->txtDadosGeraisIndividual[1]; }
    void preenche() override {}
    void guarda() override { c.salva(); }
    QString armazenada() const override
    {
        return teste::Consulta(QStringLiteral("SELECT NR_SERIE_NF_SAIDA FROM NOTA_FISCAL_SAIDA")).value(0);
    }
};

// The individual PE page's acquisition invoice of item 001.
struct SeriePEIndividual : Serie {
    teste::docpei::Cenario c{[] { teste::docpei::Item(300, QStringLiteral("001")); }};
    SeriePEIndividual()
    {
        id = teste::docpei::ID;
        mensagens = &c.mensagens;
        principal = &c.principal;
        registro = "12";
        coluna = 17;
        c.entra();
        c.escolheItem(0);
        c.clica(c.j->paginaPE->optNFA_tabProdutoEstrangeiro);
    }
    plat::CampoTexto* campo() override { return c.j->paginaPE->txtProdutoEstrangeiroNFA[1]; }
    void preenche() override
    {
        PaginaPEIndividual* p = c.j->paginaPE;
        teste::Digita(p->mskProdutoEstrangeiroNFA[7], QStringLiteral("1234"));
        teste::Digita(p->mskProdutoEstrangeiroNFA[0], QStringLiteral("01012009"));
        teste::Digita(p->txtProdutoEstrangeiroNFA[2], QStringLiteral("001"));
        teste::Digita(p->txtProdutoEstrangeiroNFA[3], QStringLiteral("5102"));
        teste::Digita(p->mskProdutoEstrangeiroNFA[1], CNPJ);
        teste::Digita(p->mskProdutoEstrangeiroNFA[2], QStringLiteral("3,5"));
        if (p->mskProdutoEstrangeiroNFA[3]->isEnabled())
            teste::Digita(p->mskProdutoEstrangeiroNFA[3], QStringLiteral("1,25"));
    }
    void guarda() override { c.clica(c.j->paginaPE->cmdIncluir_TabPE); }
    QString armazenada() const override
    {
        return teste::Consulta(QStringLiteral("SELECT NR_SERIE_NF_AQUIS FROM ITEM_NFA_PE_IND")).value(0);
    }
};

// The individual PI sem PPB page's invoice of insumo IB of item 001.
struct SerieInsumoIndividual : Serie {
    teste::nfai::Cenario c;
    SerieInsumoIndividual()
    {
        id = teste::nfai::ID;
        mensagens = &c.mensagens;
        principal = &c.principal;
        registro = "34";
        coluna = 17;
        c.ateNF();
    }
    plat::CampoTexto* campo() override { return c.tn(1); }
    void preenche() override
    {
        QStringList v = teste::nfai::Cenario::valida();
        v[1].clear(); // the série, entered by the test
        c.preenche(v);
    }
    void guarda() override { c.inclui(); }
    QString armazenada() const override
    {
        return teste::Consulta(QStringLiteral("SELECT NR_SERIE_NF_AQUIS FROM ITEM_NFA_INS_IND")).value(0);
    }
};

// The série fields by name, with whether typing takes only ASCII letters and digits there.
const std::pair<const char*, bool> SERIES[] = {
    {"mensal, NF do PE", false},
    {"mensal, NF do PI sem PPB", false},
    {"individual, NF de saída", true},
    {"individual, NF do PE", true},
    {"individual, NF do insumo", true},
};

std::unique_ptr<Serie> NovaSerie(const QString& nome)
{
    if (nome == QLatin1String(SERIES[0].first))
        return std::make_unique<SeriePEMensal>();
    if (nome == QLatin1String(SERIES[1].first))
        return std::make_unique<SeriePIsemPPBMensal>();
    if (nome == QLatin1String(SERIES[2].first))
        return std::make_unique<SerieSaidaIndividual>();
    if (nome == QLatin1String(SERIES[3].first))
        return std::make_unique<SeriePEIndividual>();
    return std::make_unique<SerieInsumoIndividual>();
}

// A file's lines, split at CR LF only.
QList<QByteArray> LinhasCRLF(const QByteArray& arquivo)
{
    QList<QByteArray> linhas;
    qsizetype inicio = 0;
    for (qsizetype fim; (fim = arquivo.indexOf("\r\n", inicio)) >= 0; inicio = fim + 2)
        linhas << arquivo.mid(inicio, fim - inicio);
    if (inicio < arquivo.size())
        linhas << arquivo.mid(inicio);
    return linhas;
}

int LarguraRegistro(const QByteArray& tipo)
{
    static const QMap<QByteArray, int> larguras{{"00", 61},  {"01", 113}, {"02", 563}, {"03", 524}, {"11", 707},
                                               {"12", 93},  {"13", 133}, {"14", 114}, {"21", 198}, {"31", 187},
                                               {"32", 122}, {"33", 565}, {"34", 93},  {"35", 133}, {"36", 130},
                                               {"41", 184}};
    return larguras.value(tipo, -1);
}

} // namespace

class TesteEntradaJanelas : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::MensalAberta> m_mensal;
    std::unique_ptr<teste::pei::Cenario> m_individual;
    std::unique_ptr<Serie> m_serie;
    QString m_nomeSerie;

    // One window at a time, kept from row to row: a window costs more than a row.
    frmVUTmensalNovo* mensal()
    {
        if (!m_mensal) {
            m_individual.reset();
            m_serie.reset();
            m_mensal = std::make_unique<teste::MensalAberta>(PaginaPE::PAGINA, [](const QString&) {});
        }
        return m_mensal->janela;
    }
    teste::pei::Cenario& individual()
    {
        if (!m_individual) {
            m_mensal.reset();
            m_serie.reset();
            m_individual = std::make_unique<teste::pei::Cenario>();
        }
        return *m_individual;
    }
    // `nova`: a window of its own, for a test that stores what it enters.
    Serie& serie(const QString& nome, bool nova = false)
    {
        if (!m_serie || m_nomeSerie != nome || nova) {
            m_mensal.reset();
            m_individual.reset();
            m_serie.reset();
            m_serie = NovaSerie(nome);
            m_nomeSerie = nome;
        }
        return *m_serie;
    }
    teste::Mensagens& mensagens(const QString& janela)
    {
        return janela == MENSAL ? m_mensal->mensagens : m_individual->mensagens;
    }

    // The window's product code and the II rate's legal ground, the rate given so that its
    // ground is open.
    QList<plat::CampoTexto*> camposDeTexto(const QString& janela)
    {
        if (janela == MENSAL) {
            frmVUTmensalNovo* j = mensal();
            teste::ClicaAba(j->tabDeclaracao, PaginaPE::PAGINA);
            PaginaPE* p = j->paginaPE;
            if (p->chk_Aliquota_tabPE->value() != plat::MARCADO) {
                p->chk_Aliquota_tabPE->setFocus(Qt::TabFocusReason);
                QTest::keyClick(p->chk_Aliquota_tabPE, Qt::Key_Space);
                teste::Digita(p->mskPE[3], QStringLiteral("5"));
            }
            return {p->txtCodProdPE, p->txtJustifLegalAliqIIPE};
        }
        teste::pei::Cenario& c = individual();
        teste::ClicaAba(c.j->tabDeclaracao, 1);
        if (!c.t(4)->isEnabled()) {
            c.marca(c.j->paginaPE->chk_AliquotaTEC_tabPE, c.m(6));
            c.digita(c.m(6), QStringLiteral("5,5"));
        }
        return {c.txtCodProdPE(), c.t(4)};
    }

    // The field of the kind ("9,5", "13,7", "13,2", "3,2") in the window, on its page.
    Alvo alvo(const QString& janela, const QString& tipo)
    {
        Alvo a;
        if (janela == MENSAL) {
            frmVUTmensalNovo* j = mensal();
            if (tipo == QLatin1String("9,5") || tipo == QLatin1String("13,2")) {
                teste::ClicaAba(j->tabDeclaracao, Pagina100Nacional::PAGINA);
                Pagina100Nacional* p = j->pagina100Nacional;
                a.campo = p->msk100N[tipo == QLatin1String("9,5") ? 0 : 1];
                a.preenche = [p] {
                    teste::Digita(p->mskNumNCM100, QStringLiteral("12345678"));
                    teste::Digita(p->txtCodProd100N, QStringLiteral("ABC"));
                    teste::Digita(p->msk100N[2], QStringLiteral("7"));
                    teste::Escolhe(p->cboUnidade100, QStringLiteral("KILOGRAMA"));
                    teste::Digita(p->msk100N[0], QStringLiteral("8,5"));
                    teste::Digita(p->msk100N[1], QStringLiteral("1234,5"));
                };
                a.incluir = p->cmdIncluir_tab100Nacional_Mensal;
                a.tabela = QStringLiteral("ITEM_VUT_MEN");
                a.coluna = tipo == QLatin1String("9,5") ? QStringLiteral("QT_PROD_UNID_EST")
                                                        : QStringLiteral("VL_PROD_UNID_PROD");
                a.esvazia = {QStringLiteral("ITEM_VUT_MEN")};
            } else {
                teste::ClicaAba(j->tabDeclaracao, PaginaPIcomPPB::PAGINA);
                PaginaPIcomPPB* p = j->paginaPIcomPPB;
                a.campo = p->mskPIcomPPB[tipo == QLatin1String("13,7") ? 1 : 2];
                a.preenche = [p] {
                    QTest::mouseClick(p->optDCR_tabPIcomPPB_Mensal, Qt::LeftButton);
                    teste::Digita(p->mskDCRPIcomPPB, QStringLiteral("123452000"));
                    teste::Digita(p->txtCodProdDCRPIcomPPB, QStringLiteral("ABC"));
                    teste::Escolhe(p->cboLocalDCR, teste::AMAZONIA_ALC);
                    teste::Digita(p->mskPIcomPPB[1], QStringLiteral("12,5"));
                    teste::Digita(p->mskPIcomPPB[2], QStringLiteral("40"));
                    teste::Digita(p->mskPIcomPPB[3], QStringLiteral("3"));
                    teste::Escolhe(p->cboUnidadeDCR, QStringLiteral("KILOGRAMA"));
                    teste::Digita(p->mskVlPisDCR, QStringLiteral("1,5"));
                    teste::Digita(p->mskVlCofinsDCR, QStringLiteral("2"));
                };
                a.incluir = p->cmdIncluir_tabPIcomPPB;
                a.tabela = QStringLiteral("DESTINO_ITEM_VUT_MEN");
                a.coluna = tipo == QLatin1String("13,7") ? QStringLiteral("VL_II_UNIT_DOLAR")
                                                         : QStringLiteral("PC_COEF_REDUCAO_II");
                a.esvazia = {QStringLiteral("DESTINO_ITEM_VUT_MEN"), QStringLiteral("ITEM_VUT_MEN_PI_COM_PPB"),
                             QStringLiteral("ITEM_VUT_MEN")};
            }
            return a;
        }
        teste::pei::Cenario& c = individual();
        teste::ClicaAba(c.j->tabDeclaracao, 1);
        const int elemento = tipo == QLatin1String("9,5") ? 1 : tipo == QLatin1String("13,7") ? 2
                           : tipo == QLatin1String("13,2")  ? 5
                                                            : 6;
        a.campo = c.m(elemento);
        a.preenche = [&c] { c.preencheValido(); };
        if (elemento == 6) {
            // The rate emptied for the paste may have taken its legal ground with it.
            a.depoisDoCampo = [&c] {
                if (c.t(4)->isEnabled())
                    c.digita(c.t(4), QStringLiteral("Ex-tarifario II"));
            };
        }
        a.incluir = c.j->paginaPE->cmdIncluir_tabProdutoEstrangeiro;
        a.tabela = elemento == 6 ? QStringLiteral("JUST_DIF_ALIQ_PROD_VUT_IND") : QStringLiteral("ITEM_NFS_PE");
        a.coluna = elemento == 1   ? QStringLiteral("QT_INT_UNID_NFS")
                 : elemento == 2 ? QStringLiteral("VL_INT_UNID_NFS")
                 : elemento == 5 ? QStringLiteral("VL_IPI_DESTACADO")
                                 : QStringLiteral("ALIQ_II_DIF_TEC");
        a.esvazia = {QStringLiteral("JUST_DIF_ALIQ_PROD_VUT_IND"), QStringLiteral("ITEM_NFS_PE"),
                     QStringLiteral("ITEM_NFS")};
        return a;
    }

    // The entry filled, the field emptied and given the focus, `entra` putting the value in,
    // Incluir pressed: what the field then held, the messages until then, and the values the
    // column holds after Incluir. The rows the page wrote are taken out again (inside the
    // window's open transaction) for the next row.
    struct Inclusao {
        QString campo;
        QStringList mensagens;
        QStringList valores;
    };
    Inclusao incluiCom(const QString& janela, const Alvo& a, const std::function<void()>& entra)
    {
        a.preenche();
        teste::Digita(a.campo, QString());
        mensagens(janela).limpa();
        entra();
        Inclusao r;
        r.campo = a.campo->texto();
        r.mensagens = mensagens(janela).textos();
        if (a.depoisDoCampo)
            a.depoisDoCampo();
        QTest::mouseClick(a.incluir, Qt::LeftButton);
        r.valores = teste::Consulta(
            QStringLiteral("SELECT %1 FROM %2 WHERE IFNULL(%1, '') <> ''").arg(a.coluna, a.tabela));
        for (const QString& tabela : a.esvazia)
            teste::Executa(QStringLiteral("DELETE FROM ") + tabela);
        return r;
    }

private slots:
    void cleanupTestCase()
    {
        m_mensal.reset();
        m_individual.reset();
        m_serie.reset();
    }

    // Every character entered, between "R" and "de", into the product code and a legal ground
    // of each window: the field holds only what the file carries; a paste's line breaks and
    // tabs are blanks; a decomposed accent arrives composed.
    void textoQueOArquivoLeva_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("fica");
        struct Caso {
            const char* nome;
            QString entrada;
            QString digitado; // what typing, and an input method, leave of it
            QString colado;   // what a paste leaves
        };
        const QString nada;
        const QString branco = QStringLiteral(" ");
        const Caso casos[] = {
            {"CR LF", QStringLiteral("\r\n"), nada, branco},
            {"CR", QStringLiteral("\r"), nada, branco},
            {"LF", QStringLiteral("\n"), nada, branco},
            {"tab", QStringLiteral("\t"), nada, branco},
            {"NUL", QString(QChar(0)), nada, nada},
            {"VT", QStringLiteral("\x0b"), nada, nada},
            {"SUB", QStringLiteral("\x1a"), nada, nada},
            {"DEL", QStringLiteral("\x7f"), nada, nada},
            {"NEL", QString::fromUtf8("\u0085"), nada, branco},
            {"LS", QString::fromUtf8("\u2028"), nada, branco},
            {"CJK", QString::fromUtf8("中文"), nada, nada},
            {"emoji", QString::fromUtf8("\U0001F600"), nada, nada},
            {"a e agudo", QString::fromUtf8("a\u0301"), QString::fromUtf8("á"), QString::fromUtf8("á")},
        };
        for (const QString& janela : {MENSAL, INDIVIDUAL})
            for (const Caso& c : casos)
                for (const QString& modo : {TECLAS, CTRL_V, MENU, COMPOSICAO}) {
                    const bool colado = modo == CTRL_V || modo == MENU;
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(janela, QLatin1String(c.nome), modo)))
                        << janela << modo << c.entrada
                        << QStringLiteral("R") + (colado ? c.colado : c.digitado) + QStringLiteral("de");
                }
    }
    void textoQueOArquivoLeva()
    {
        QFETCH(QString, janela);
        QFETCH(QString, modo);
        QFETCH(QString, entrada);
        QFETCH(QString, fica);
        for (plat::CampoTexto* campo : camposDeTexto(janela)) {
            teste::Digita(campo, QString());
            Entra(campo, modo, QStringLiteral("R") + entrada + QStringLiteral("de"));
            QCOMPARE(Codigos(campo->texto()), Codigos(fica));
            QVERIFY(SoOQueOArquivoLeva(campo->texto()));
        }
    }

    // A product code holding its 15 characters takes no emoji, whichever way it comes.
    void cheioNaoTomaEmoji_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("modo");
        for (const QString& janela : {MENSAL, INDIVIDUAL})
            for (const QString& modo : {TECLAS, CTRL_V, MENU, COMPOSICAO})
                QTest::newRow(qPrintable(janela + QStringLiteral(", ") + modo)) << janela << modo;
    }
    void cheioNaoTomaEmoji()
    {
        QFETCH(QString, janela);
        QFETCH(QString, modo);
        plat::CampoTexto* codigo = camposDeTexto(janela).constFirst();
        const QString cheio = QStringLiteral("ABCDEFGHIJKLMNO");
        teste::Digita(codigo, cheio + QStringLiteral("P"));
        QCOMPARE(codigo->texto(), cheio);
        codigo->end(false);
        Entra(codigo, modo, QString::fromUtf8("\U0001F600"));
        QCOMPARE(codigo->texto(), cheio);
    }

    // Each série field of both windows, typed into and pasted into: a letter becomes its capital
    // only where the code page has that capital ("ÿ" "Ÿ", "œ" "Œ"; "ß", "µ" and "ƒ" stay), so the
    // field holds at most its five characters, every one the file carries. Where typing takes
    // only ASCII letters and digits, a paste still brings the rest.
    void serieSoComOQueOArquivoLeva_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("fica");
        struct Caso {
            const char* entrada;
            const char* fica;
            const char* soAscii; // typed where only ASCII letters and digits are taken
        };
        const Caso casos[] = {
            {"ß", "ß", ""},          {"µ", "µ", ""},          {"ƒ", "ƒ", ""},
            {"ÿ", "Ÿ", ""},          {"œ", "Œ", ""},          {"ßßßßßß", "ßßßßß", ""},
            {"aµƒÿœ", "AµƒŸŒ", "A"}, {"1ßb", "1ßB", "1B"},
        };
        for (const auto& [campo, soAscii] : SERIES)
            for (const QString& modo : {TECLAS, CTRL_V})
                for (const Caso& c : casos) {
                    const char* fica = modo == TECLAS && soAscii ? c.soAscii : c.fica;
                    QTest::addRow("%s, %s, %s", campo, qPrintable(modo), c.entrada)
                        << QString::fromUtf8(campo) << modo << QString::fromUtf8(c.entrada) << QString::fromUtf8(fica);
                }
    }
    void serieSoComOQueOArquivoLeva()
    {
        QFETCH(QString, campo);
        QFETCH(QString, modo);
        QFETCH(QString, entrada);
        QFETCH(QString, fica);
        plat::CampoTexto* serie = this->serie(campo).campo();
        QVERIFY(serie->isVisible() && serie->isEnabled());
        teste::Digita(serie, QString());
        Entra(serie, modo, entrada);
        QCOMPARE(Codigos(serie->texto()), Codigos(fica));
        QVERIFY(serie->texto().size() <= 5);
        QVERIFY(SoOQueOArquivoLeva(serie->texto()));
    }

    // "ßµƒÿœ" entered into a série field, its entry stored by the page: the série is stored as
    // the field holds it, "ßµƒŸŒ", and the declaration's backup is written with it, each record
    // at its width.
    void serieGravadaNoBackup_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("modo");
        for (const auto& [campo, soAscii] : SERIES) {
            QTest::addRow("%s, %s", campo, qPrintable(CTRL_V)) << QString::fromUtf8(campo) << CTRL_V;
            if (!soAscii)
                QTest::addRow("%s, %s", campo, qPrintable(TECLAS)) << QString::fromUtf8(campo) << TECLAS;
        }
    }
    void serieGravadaNoBackup()
    {
        QFETCH(QString, campo);
        QFETCH(QString, modo);
        const QString serie = QString::fromUtf8("ßµƒŸŒ");
        Serie& s = this->serie(campo, true);
        s.preenche();
        teste::Digita(s.campo(), QString());
        Entra(s.campo(), modo, QString::fromUtf8("ßµƒÿœ"));
        QCOMPARE(s.campo()->texto(), serie);
        s.mensagens->limpa();
        s.guarda();
        QCOMPARE(s.mensagens->textos(), QStringList());
        QCOMPARE(s.armazenada(), serie);

        QTemporaryDir saida;
        s.principal->definePainel(1, ModoManipulaArquivo::GravarBackup);
        vDiretorioGravacao = saida.path() + QLatin1Char('/');
        GravaArquivoVUT(s.id);
        vDiretorioGravacao.clear();
        QCOMPARE(s.mensagens->textos(), QStringList{QStringLiteral("Backup realizado com sucesso.")});
        const QByteArray arquivo = teste::ConteudoArquivo(QDir(saida.path()).filePath(QString(s.id).remove(QLatin1Char('/'))));
        int comASerie = 0;
        for (const QByteArray& linha : LinhasCRLF(arquivo)) {
            QCOMPARE(linha.size(), LarguraRegistro(linha.left(2)));
            if (linha.startsWith(s.registro)) {
                QCOMPARE(linha.mid(s.coluna - 1, 5), QByteArray("\xdf\xb5\x83\x9f\x8c"));
                ++comASerie;
            }
        }
        QCOMPARE(comASerie, 1);
    }

    // A number pasted into an empty decimal field of each kind, in each window: its value is
    // stored, or the field stays empty and nothing of it is stored.
    void colagemDecimal_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("armazenado");
        struct Tipo {
            const char* nome;
            const char* casas; // the stored decimals of 1234,56 and 0,5
        };
        const QStringList recusados{QStringLiteral("1234.56"), QStringLiteral("12a"), QStringLiteral("1.23,4")};
        for (const QString& janela : {MENSAL, INDIVIDUAL})
            for (const Tipo& t : {Tipo{"9,5", "000"}, Tipo{"13,7", "00000"}, Tipo{"13,2", ""}, Tipo{"3,2", ""}}) {
                const QString tipo = QLatin1String(t.nome);
                const QString casas = QLatin1String(t.casas);
                QList<QStringList> casos; // pasted, field, stored
                if (tipo == QLatin1String("3,2")) {
                    casos << QStringList{"12,5", "12,5", "12,50"} << QStringList{"0,5", "0,5", "0,50"}
                          << QStringList{"1234,56", "", ""} << QStringList{"1.234,56", "", ""};
                } else {
                    casos << QStringList{"1.234,56", "1234,56", "1234,56" + casas}
                          << QStringList{"1234,56", "1234,56", "1234,56" + casas}
                          << QStringList{"0,5", "0,5", "0,50" + casas};
                }
                for (const QString& r : recusados)
                    casos << QStringList{r, "", ""};
                if (tipo == QLatin1String("13,2"))
                    casos << QStringList{"12345678901234", "", ""} << QStringList{"1234,567", "", ""};
                for (const QString& modo : {CTRL_V, MENU})
                    for (const QStringList& c : casos)
                        QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3, %4").arg(janela, tipo, modo, c.at(0))))
                            << janela << tipo << modo << c.at(0) << c.at(1) << c.at(2);
            }
    }
    void colagemDecimal()
    {
        QFETCH(QString, janela);
        QFETCH(QString, tipo);
        QFETCH(QString, modo);
        QFETCH(QString, colado);
        QFETCH(QString, campo);
        QFETCH(QString, armazenado);
        const Alvo a = alvo(janela, tipo);
        const Inclusao r = incluiCom(janela, a, [&] { Entra(a.campo, modo, colado); });
        QCOMPARE(r.campo, campo);
        QCOMPARE(r.mensagens, QStringList()); // a refused paste says nothing
        QCOMPARE(r.valores, armazenado.isEmpty() ? QStringList() : QStringList{armazenado});
        if (!armazenado.isEmpty())
            QCOMPARE(mensagens(janela).textos(), QStringList());
    }

    // "1234", the keypad's decimal key (a point or a comma as the layout gives it), "56": the
    // value is stored. The main keyboard's point types nothing.
    void teclaDecimalDoTeclado_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificador");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("armazenado");
        for (const QString& janela : {MENSAL, INDIVIDUAL})
            for (const auto& [tipo, casas] : {std::pair{"9,5", "000"}, std::pair{"13,7", "00000"},
                                              std::pair{"13,2", ""}, std::pair{"3,2", ""}}) {
                const bool taxa = QLatin1String(tipo) == QLatin1String("3,2");
                const QString inteiros = taxa ? QStringLiteral("12") : QStringLiteral("1234");
                const QString decimais = taxa ? QStringLiteral("5") : QStringLiteral("56");
                const QString valor = inteiros + QLatin1Char(',') + decimais;
                const QString guardado = valor + (taxa ? QStringLiteral("0") : QLatin1String(casas));
                const QString linha = QStringLiteral("%1, %2, ").arg(janela, QLatin1String(tipo));
                QTest::newRow(qPrintable(linha + QStringLiteral("ponto do teclado")))
                    << janela << QString::fromLatin1(tipo) << int(Qt::Key_Period) << int(Qt::KeypadModifier) << valor
                    << guardado;
                QTest::newRow(qPrintable(linha + QStringLiteral("vírgula do teclado")))
                    << janela << QString::fromLatin1(tipo) << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << valor
                    << guardado;
                if (!taxa)
                    QTest::newRow(qPrintable(linha + QStringLiteral("ponto principal")))
                        << janela << QString::fromLatin1(tipo) << int(Qt::Key_Period) << int(Qt::NoModifier)
                        << inteiros + decimais << inteiros + decimais + QLatin1Char(',') + QLatin1String(casas) + "00";
            }
    }
    void teclaDecimalDoTeclado()
    {
        QFETCH(QString, janela);
        QFETCH(QString, tipo);
        QFETCH(int, tecla);
        QFETCH(int, modificador);
        QFETCH(QString, campo);
        QFETCH(QString, armazenado);
        const Alvo a = alvo(janela, tipo);
        const Inclusao r = incluiCom(janela, a, [&] {
            const qsizetype virgula = campo.indexOf(QLatin1Char(','));
            QTest::keyClicks(a.campo, virgula < 0 ? campo.left(4) : campo.left(virgula));
            QTest::keyClick(a.campo, Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
            QTest::keyClicks(a.campo, virgula < 0 ? campo.mid(4) : campo.mid(virgula + 1));
        });
        QCOMPARE(r.campo, campo);
        QCOMPARE(r.valores, QStringList{armazenado});
        QCOMPARE(mensagens(janela).textos(), QStringList());
    }

    // Outside the decimal fields the keypad's key types what the layout gives.
    void teclaDoTecladoNoCodigo_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::newRow("mensal") << MENSAL;
        QTest::newRow("individual") << INDIVIDUAL;
    }
    void teclaDoTecladoNoCodigo()
    {
        QFETCH(QString, janela);
        plat::CampoTexto* codigo = camposDeTexto(janela).constFirst();
        teste::Digita(codigo, QStringLiteral("A"));
        QTest::keyClick(codigo, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(codigo, QStringLiteral("B"));
        QCOMPARE(codigo->texto(), QStringLiteral("A.B"));
    }
};

QTEST_MAIN(TesteEntradaJanelas)
#include "tst_entradajanelas.moc"
