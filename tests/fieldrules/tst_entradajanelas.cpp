// What the fields of both declaration windows take, driven as a clerk drives them: text fields
// take only what the record file carries, however it is entered; a number pasted into a decimal
// field is stored with its value or not at all; the keypad's decimal key types the comma.
#include "ApoioTeste.h"
#include "CenarioPEIndividual.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "individual/PaginaPEIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "monthly/Pagina100Nacional.h"
#include "monthly/PaginaPE.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
#include "platform/Texto1252.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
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

} // namespace

class TesteEntradaJanelas : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::MensalAberta> m_mensal;
    std::unique_ptr<teste::pei::Cenario> m_individual;

    // One window at a time, kept from row to row: a window costs more than a row.
    frmVUTmensalNovo* mensal()
    {
        if (!m_mensal) {
            m_individual.reset();
            m_mensal = std::make_unique<teste::MensalAberta>(PaginaPE::PAGINA, [](const QString&) {});
        }
        return m_mensal->janela;
    }
    teste::pei::Cenario& individual()
    {
        if (!m_individual) {
            m_mensal.reset();
            m_individual = std::make_unique<teste::pei::Cenario>();
        }
        return *m_individual;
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
