// The "PI com PPB" page of the individual declaration: a stored declaration opened in its
// window, the page chosen by its tab, the fields typed and left as a user does, and the check
// an item passes before it is written.
#include "AmbienteIndividual.h"
#include "MensalTeste.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "declaration/NumerosReducao.h"
#include "individual/PaginaPIcomPPBIndividual.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/Foco.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace vut;

namespace {

const QString ID = QStringLiteral("00007/09");
constexpr qint64 NFS = 40000;
using teste::NOME_AB;
using teste::NOME_ABC;
const QString NOME_AGUA = QStringLiteral("Água destilada");
const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
const QString DV_DCRE = QStringLiteral("Número de Registro DCR-E com DV Inválido");

void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// A stored declaration with its invoice 40000 and three products (one with an apostrophe in
// its code), opened in its window on the "PI com PPB" page.
struct Cenario : teste::AmbienteIndividual {
    frmVUTindividualNovo* j = nullptr;
    PaginaPIcomPPBIndividual* p = nullptr;

    Cenario()
    {
        gravaDeclaracaoComNota(ID, NFS);
        for (const auto& [codigo, nome] :
             {std::pair{"AB", NOME_AB}, std::pair{"ABC", NOME_ABC}, std::pair{"D'AGUA", NOME_AGUA}})
            Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {QString::fromUtf8(codigo), nome});
        // A foreign product, so that the PE page's documents sub-page has an item to offer.
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                               "IND_MOD_INTERNACAO) VALUES (900, ?, '001', 'AB', ?, '1')"),
                {NFS, NOME_AB});
        Executa(QStringLiteral("INSERT INTO ITEM_NFS_PE (ID_ITEM, QT_INT_UNID_NFS) VALUES (900, '1,00000')"));
        j = abre(ID);
        p = j->paginaPIcomPPB;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIcomPPBIndividual::PAGINA);
        mensagens.limpa();
    }

    // The DCR kind chosen by its option: its frames in the place of the DCR-E ones.
    void mostraDCR()
    {
        QTest::mouseClick(p->optDCR_tabPIcomPPB_Individual, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    plat::CampoTexto* campo(const QString& nome) const
    {
        return qobject_cast<plat::CampoTexto*>(teste::Controle(j, nome));
    }
    QWidget* foco() const { return QApplication::focusWidget(); }

    // Typed from its start and left with Tab.
    void digitaESai(plat::CampoTexto* c, const QString& texto)
    {
        teste::Digita(c, texto);
        QTest::keyClick(c, Qt::Key_Tab);
    }

    // The field's leave check run again while another page is in front (as a page change
    // made by code leaves it): the page in front afterwards tells whether the check brings
    // this page back. Called last: the page in front stays as the check leaves it.
    int paginaAposSaidaDeOutraPagina(plat::CampoTexto* c)
    {
        {
            plat::ReporteFalha quieto;
            j->tabDeclaracao->setFocus();
            j->tabDeclaracao->setTab(0);
        }
        emit c->LostFocus();
        return j->tabDeclaracao->tab();
    }
};

} // namespace

class TestePIcomPPBIndividual : public QObject {
    Q_OBJECT

private slots:
    // The DCR-E number left with Tab: its message (the check digit's own, the others the
    // page's), the focus, the text afterwards and the digits kept in vNumeroDocReducao.
    void numeroDCRE_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("pagina"); // brings page 2 forward
        QTest::addColumn<bool>("volta");  // the focus back in the field
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QString>("digitos");
        const QString ano = msg::DCRE_ANO;
        const QString seq = msg::DCRE_INVALIDO_PIcomPPBI;
        const QString tam = msg::DCRE_COMPRIMENTO_PIcomPPBI;
        QTest::newRow("nove, ano 2000") << "200012345" << ano << true << true << "200012345" << "200012345";
        QTest::newRow("nove, sequência zero") << "200100000" << seq << true << true << "200100000" << "200100000";
        QTest::newRow("nove, bom") << "200112345" << "" << false << false << "2001/12345" << "200112345";
        QTest::newRow("já na sua forma") << "2001/12345" << "" << false << false << "2001/12345" << "200112345";
        QTest::newRow("oito") << "20011234" << tam << false << true << "20011234" << "20011234";
        QTest::newRow("onze") << "20011234567" << tam << false << true << "20011234567" << "20011234567";
        QTest::newRow("dez, dígito errado") << "2005123456" << DV_DCRE << false << true << "2005123456"
                                            << "2005123456";
        QTest::newRow("dez, dígito certo") << "2005123450" << "" << false << false << "2005/12345-0" << "2005123450";
        QTest::newRow("dez na sua forma") << "2005/12345-0" << "" << false << false << "2005/12345-0"
                                          << "2005123450";
        QTest::newRow("vazio") << "" << "" << false << false << "" << "";
        QTest::newRow("letra no ano") << "2a0512345" << ano << true << true << "2a0512345" << "2a0512345";
        QTest::newRow("letra na sequência") << "20051234x" << seq << true << true << "20051234x" << "20051234x";
        // The check digit cannot be weighed over a letter: the focus goes back without a word.
        QTest::newRow("letra entre os nove de dez") << "20051a3450" << "" << false << true << "20051a3450"
                                                    << "20051a3450";
        QTest::newRow("brancos, sinais e pontos caem") << "2005 12.345+" << "" << false << false << "2005/12345"
                                                       << "200512345";
    }
    void numeroDCRE()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(bool, pagina);
        QFETCH(bool, volta);
        QFETCH(QString, depois);
        QFETCH(QString, digitos);
        Cenario c;
        plat::CampoMascarado* numero = c.p->mskPIcomPPBIndividual[0];
        c.j->vNumeroDocReducao = QStringLiteral("anterior");
        c.digitaESai(numero, digitado);

        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty()) {
            const bool dv = mensagem == DV_DCRE;
            QCOMPARE(c.mensagens.ultima().icone, dv ? plat::Icone::Exclamacao : plat::Icone::Critico);
            QCOMPARE(c.mensagens.ultima().titulo, dv ? QString() : TITULO_SISTEMA);
        }
        QCOMPARE(c.foco() == numero, volta);
        QCOMPARE(numero->texto(), depois);
        QCOMPARE(c.j->vNumeroDocReducao, digitos);
        QCOMPARE(c.j->tabDeclaracao->tab(), PaginaPIcomPPBIndividual::PAGINA);
        QCOMPARE(c.paginaAposSaidaDeOutraPagina(numero), pagina ? PaginaPIcomPPBIndividual::PAGINA : 0);
    }

    // The DCR number in its mask "#####/####": the zero message first, then the year, then
    // the number; every message brings the page back; the text is never rewritten.
    void numeroDCR_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("ano"); // typed from the year's first place
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("depois");
        const QString anoMsg = msg::DCR_ANO;
        QTest::newRow("1989") << "12345" << "1989" << anoMsg << "12345/1989";
        QTest::newRow("1990") << "12345" << "1990" << "" << "12345/1990";
        QTest::newRow("2001") << "12345" << "2001" << "" << "12345/2001";
        QTest::newRow("2002") << "12345" << "2002" << anoMsg << "12345/2002";
        QTest::newRow("número zero, ano bom") << "00000" << "1995" << MAIOR_QUE_ZERO << "00000/1995";
        QTest::newRow("número zero, ano fora") << "00000" << "2005" << MAIOR_QUE_ZERO << "00000/2005";
        QTest::newRow("número incompleto") << "123" << "1995" << msg::DCR_INVALIDO_PIcomPPBI << "123  /1995";
        QTest::newRow("ano incompleto") << "12345" << "19" << anoMsg << "12345/19  ";
        QTest::newRow("intocado") << "" << "" << "" << "";
    }
    void numeroDCR()
    {
        QFETCH(QString, numero);
        QFETCH(QString, ano);
        QFETCH(QString, mensagem);
        QFETCH(QString, depois);
        Cenario c;
        c.mostraDCR();
        plat::CampoMascarado* dcr = c.p->mskPIcomPPBIndividual[2];
        dcr->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dcr, Qt::Key_Home);
        QTest::keyClicks(dcr, numero);
        if (!ano.isEmpty()) {
            dcr->setCursorPosition(6); // the user clicks into the year's places
            QTest::keyClicks(dcr, ano);
        }
        QTest::keyClick(dcr, Qt::Key_Tab);

        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty())
            QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco() == dcr, !mensagem.isEmpty());
        QCOMPARE(dcr->texto(), depois);
        QCOMPARE(c.paginaAposSaidaDeOutraPagina(dcr), mensagem.isEmpty() ? 0 : PaginaPIcomPPBIndividual::PAGINA);
    }

    // Quantities, the import-duty value, the coefficient and the PIS/PASEP and COFINS values:
    // what typing leaves, the leave's message and whether page 2 comes back.
    void valores_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("pagina");
        const QString faixa = msg::COEFICIENTE_FAIXA_PIcomPPBI;
        QTest::newRow("dez dígitos na quantidade") << "mskPIcomPPBIndividual(1)" << "1234567890" << "123456789,0"
                                                   << "" << false;
        QTest::newRow("zero na quantidade DCR-E") << "mskPIcomPPBIndividual(1)" << "0" << "0" << MAIOR_QUE_ZERO
                                                  << true;
        QTest::newRow("zero na quantidade internada") << "mskPIcomPPBIndividual(3)" << "0,00" << "0,00"
                                                      << MAIOR_QUE_ZERO << true;
        QTest::newRow("vírgula só na quantidade") << "mskPIcomPPBIndividual(3)" << "," << "," << MAIOR_QUE_ZERO << true;
        QTest::newRow("vírgula e cinco") << "mskPIcomPPBIndividual(1)" << ",5" << ",5" << "" << false;
        QTest::newRow("zero no II") << "mskPIcomPPBIndividual(4)" << "0" << "0" << MAIOR_QUE_ZERO << true;
        QTest::newRow("zero no PIS DCR-E") << "mskVlPisDCRE" << "0" << "0" << "" << false;
        QTest::newRow("zero no COFINS DCR-E") << "mskVlCofinsDCRE" << "0,0" << "0,0" << "" << false;
        QTest::newRow("zero no PIS DCR") << "mskVlPisDCR" << "0" << "0" << "" << false;
        QTest::newRow("vírgula só no COFINS DCR") << "mskVlCofinsDCR" << "," << "," << "" << false;
        QTest::newRow("coeficiente 100") << "mskPIcomPPBIndividual(5)" << "100" << "100" << "" << false;
        QTest::newRow("coeficiente zero") << "mskPIcomPPBIndividual(5)" << "0" << "0" << "" << false;
        QTest::newRow("coeficiente 100,01") << "mskPIcomPPBIndividual(5)" << "10001" << "100,01" << faixa << true;
        QTest::newRow("coeficiente vírgula só") << "mskPIcomPPBIndividual(5)" << "," << "," << "" << false;
    }
    void valores()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(bool, pagina);
        Cenario c;
        plat::CampoTexto* f = c.campo(campo);
        QVERIFY(f);
        if (!f->isVisible())
            c.mostraDCR();
        teste::Digita(f, digitado);
        QCOMPARE(f->texto(), texto);
        QTest::keyClick(f, Qt::Key_Tab);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(c.foco() == f, !mensagem.isEmpty());
        QCOMPARE(f->texto(), texto);
        QCOMPARE(c.paginaAposSaidaDeOutraPagina(f), pagina ? PaginaPIcomPPBIndividual::PAGINA : 0);
    }

    // A full coefficient (six characters, comma fourth) and a full 13,7 value (21 characters,
    // comma fourteenth) take only Backspace, even with the whole text selected.
    void campoCheio_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("cheio");
        QTest::newRow("coeficiente") << "mskPIcomPPBIndividual(5)" << "12345" << "123,45";
        QTest::newRow("II unitário") << "mskPIcomPPBIndividual(4)" << "12345678901234567890"
                                     << "1234567890123,4567890";
        QTest::newRow("PIS/PASEP") << "mskVlPisDCR" << "12345678901234567890" << "1234567890123,4567890";
    }
    void campoCheio()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, cheio);
        Cenario c;
        c.mostraDCR();
        plat::CampoTexto* f = c.campo(campo);
        teste::Digita(f, digitado);
        QCOMPARE(f->texto(), cheio);
        f->selecionaTudo();
        QTest::keyClick(f, Qt::Key_9);
        QCOMPARE(f->texto(), cheio);
        f->end(false);
        QTest::keyClick(f, Qt::Key_Backspace);
        QCOMPARE(f->texto(), cheio.chopped(1));
    }

    // While a stored declaration loads, what is written into the array stays as written; the
    // four value fields apply their rule to every write.
    void guardaDeCarga_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("carregando");
        QTest::addColumn<QString>("depois");
        QTest::newRow("quantidade DCR-E") << "mskPIcomPPBIndividual(1)" << "1234567890" << "1234567890" << "123456789,0";
        QTest::newRow("quantidade internada") << "mskPIcomPPBIndividual(3)" << "1234567890" << "1234567890"
                                              << "123456789,0";
        QTest::newRow("II unitário") << "mskPIcomPPBIndividual(4)" << "12345678901234" << "12345678901234"
                                     << "1234567890123,4";
        QTest::newRow("coeficiente") << "mskPIcomPPBIndividual(5)" << "1005" << "1005" << "100,5";
        QTest::newRow("PIS DCR-E") << "mskVlPisDCRE" << "12345678901234" << "1234567890123,4" << "1234567890123,4";
        QTest::newRow("COFINS DCR") << "mskVlCofinsDCR" << "12345678901234" << "1234567890123,4"
                                    << "1234567890123,4";
    }
    void guardaDeCarga()
    {
        QFETCH(QString, campo);
        QFETCH(QString, escrito);
        QFETCH(QString, carregando);
        QFETCH(QString, depois);
        Cenario c;
        plat::CampoTexto* f = c.campo(campo);
        c.j->vAbrindoIndividual = true;
        f->defineTexto(escrito);
        c.j->vAbrindoIndividual = false;
        QCOMPARE(f->texto(), carregando);
        f->defineTexto(QString());
        f->defineTexto(escrito);
        QCOMPARE(f->texto(), depois);
        QCOMPARE(c.mensagens.textos(), QStringList());
    }

    // A failure on this page brings it forward and disables nothing elsewhere: the foreign
    // products page and its documents sub-page stay reachable.
    void falhaNaoBloqueiaOutrasPaginas()
    {
        Cenario c;
        plat::CampoMascarado* dcre = c.p->mskPIcomPPBIndividual[0];
        c.digitaESai(dcre, QStringLiteral("200012345"));
        QCOMPARE(c.mensagens.textos(), QStringList{msg::DCRE_ANO});
        c.digitaESai(dcre, QString());
        c.mostraDCR();
        plat::CampoMascarado* dcr = c.p->mskPIcomPPBIndividual[2];
        c.digitaESai(dcr, QStringLiteral("123452005"));
        QCOMPARE(c.mensagens.textos(), (QStringList{msg::DCRE_ANO, msg::DCR_ANO}));
        c.digitaESai(dcr, QString());
        c.mensagens.limpa();

        QVERIFY(c.j->tabProdutoEstrangeiro->isEnabled());
        for (int pagina = 0; pagina < c.j->tabDeclaracao->count(); ++pagina)
            QVERIFY(c.j->tabDeclaracao->isTabEnabled(pagina) && c.j->tabDeclaracao->widget(pagina)->isEnabled());
        for (int pagina = 0; pagina < c.j->tabProdutoEstrangeiro->count(); ++pagina)
            QVERIFY(c.j->tabProdutoEstrangeiro->isTabEnabled(pagina));
        teste::ClicaAba(c.j->tabDeclaracao, 1);
        QCOMPARE(c.j->tabDeclaracao->tab(), 1);
        teste::ClicaAba(c.j->tabProdutoEstrangeiro, 1);
        QCOMPARE(c.j->tabProdutoEstrangeiro->tab(), 1);
        teste::ClicaAba(c.j->tabDeclaracao, 0);
        QCOMPARE(c.j->tabDeclaracao->tab(), 0);
    }

    // A code with an apostrophe typed in either frame: its name looked up, the program going on.
    void codigoComApostrofo_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::newRow("DCR-E") << false;
        QTest::newRow("DCR") << true;
    }
    void codigoComApostrofo()
    {
        QFETCH(bool, dcr);
        Cenario c;
        if (dcr)
            c.mostraDCR();
        plat::CampoTexto* codigo = dcr ? c.p->txtCodProdDCRPIcomPPB : c.p->txtCodProdDCREPIcomPPB;
        plat::CampoTexto* descricao = dcr ? c.p->txtDescrProdDCRPIcomPPB : c.p->txtDescrProdDCREPIcomPPB;
        c.digitaESai(codigo, QStringLiteral("D'AGUA"));
        QCOMPARE(descricao->texto(), NOME_AGUA);
        QCOMPARE(c.mensagens.textos(), QStringList());
        c.digitaESai(codigo, QString());
        QCOMPARE(descricao->texto(), QString());
    }

    // The item number: digits only, "000" on leaving, zero refused with page 2.
    void numeroDoItem_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("5") << "5" << "005" << "";
        QTest::newRow("letras caem") << "1a2" << "012" << "";
        QTest::newRow("zero") << "00" << "00" << MAIOR_QUE_ZERO;
        QTest::newRow("vazio") << "" << "" << "";
    }
    void numeroDoItem()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, depois);
        QFETCH(QString, mensagem);
        Cenario c;
        plat::CampoTexto* item = c.p->txtPIcomPPBIndividual[0];
        c.digitaESai(item, digitado);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(item->texto(), depois);
        QCOMPARE(c.paginaAposSaidaDeOutraPagina(item), mensagem.isEmpty() ? 0 : PaginaPIcomPPBIndividual::PAGINA);
    }

    // ValidaDadosPIcomPPB: a complete entry of the kind, one control then set as the row says;
    // run from page 0, the page afterwards tells whether the step brings page 2 forward.
    void validacao_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<QString>("controle"); // empty: nothing changed; "tudo": every field empty
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem"); // empty: the entry passes
        QTest::addColumn<bool>("pagina");
        QTest::addColumn<QString>("foco");
        const QString item = QStringLiteral("txtPIcomPPBIndividual(0)");
        const QString nDcre = QStringLiteral("mskPIcomPPBIndividual(0)");
        const QString nDcr = QStringLiteral("mskPIcomPPBIndividual(2)");
        const QString consultaDcre = QStringLiteral("cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual");
        const QString consultaDcr = QStringLiteral("cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual");
        const QString codDcre = QStringLiteral("txtCodProdDCREPIcomPPB");
        const QString codDcr = QStringLiteral("txtCodProdDCRPIcomPPB");
        const QString invDcre = msg::DCRE_INVALIDO_PIcomPPBI;
        const QString invDcr = msg::DCR_INVALIDO_PIcomPPBI;

        QTest::newRow("DCR-E completa") << false << "" << "" << "" << false << "";
        QTest::newRow("DCR-E tudo vazio") << false << "tudo" << "" << msg::ITEM_VAZIO_PIcomPPBI << false << item;
        QTest::newRow("DCR-E item em branco") << false << item << "  " << msg::ITEM_VAZIO_PIcomPPBI << false << item;
        QTest::newRow("DCR-E número vazio") << false << nDcre << "" << msg::DCRE_VAZIO_PIcomPPBI << false << nDcre;
        QTest::newRow("DCR-E dez, sequência zero") << false << nDcre << "2001/00000-0" << invDcre << false << nDcre;
        QTest::newRow("DCR-E nove, ano 2000") << false << nDcre << "2000/12345" << msg::DCRE_ANO << false << nDcre;
        QTest::newRow("DCR-E dez, ano 2000") << false << nDcre << "2000/12345-6" << msg::DCRE_ANO << false << nDcre;
        QTest::newRow("DCR-E nove passa") << false << nDcre << "2001/12345" << "" << false << "";
        QTest::newRow("DCR-E dez passa, dígito errado") << false << nDcre << "2005/12345-6" << "" << false << "";
        QTest::newRow("DCR-E oito") << false << nDcre << "20011234" << invDcre << false << nDcre;
        QTest::newRow("DCR-E onze") << false << nDcre << "20011234567" << invDcre << false << nDcre;
        QTest::newRow("DCR-E letra na sequência") << false << nDcre << "2001/1234x" << invDcre << false << nDcre;
        QTest::newRow("DCR-E código vazio") << false << codDcre << "" << msg::PRODUTO_VAZIO_PIcomPPBI << true
                                            << consultaDcre;
        QTest::newRow("DCR-E código desconhecido") << false << codDcre << "ZZ" << msg::PRODUTO_INVALIDO_PIcomPPBI
                                                   << true << consultaDcre;
        QTest::newRow("DCR-E código com branco") << false << codDcre << "AB " << msg::PRODUTO_INVALIDO_PIcomPPBI
                                                 << true << consultaDcre;
        QTest::newRow("DCR-E código noutra caixa") << false << codDcre << "abc" << "" << false << "";
        QTest::newRow("DCR-E quantidade vazia") << false << "mskPIcomPPBIndividual(1)" << ""
                                                << msg::QT_DCRE_VAZIA_PIcomPPBI << true << "mskPIcomPPBIndividual(1)";

        QTest::newRow("DCR completa") << true << "" << "" << "" << false << "";
        QTest::newRow("DCR tudo vazio") << true << "tudo" << "" << msg::ITEM_VAZIO_PIcomPPBI << false << item;
        QTest::newRow("DCR número vazio") << true << nDcr << "" << msg::DCR_VAZIO_PIcomPPBI << false << nDcr;
        QTest::newRow("DCR 2002") << true << nDcr << "123452002" << msg::DCR_ANO << false << nDcr;
        QTest::newRow("DCR 1989") << true << nDcr << "123451989" << msg::DCR_ANO << false << nDcr;
        QTest::newRow("DCR 1990") << true << nDcr << "123451990" << "" << false << "";
        QTest::newRow("DCR 2001") << true << nDcr << "123452001" << "" << false << "";
        QTest::newRow("DCR número zero") << true << nDcr << "000001995" << invDcr << false << nDcr;
        QTest::newRow("DCR de quatro dígitos") << true << nDcr << "1234" << invDcr << false << nDcr;
        QTest::newRow("DCR código noutra caixa") << true << codDcr << "abc" << "" << false << "";
        QTest::newRow("DCR código com branco") << true << codDcr << "AB " << msg::PRODUTO_INVALIDO_PIcomPPBI << true
                                               << consultaDcr;
        QTest::newRow("DCR quantidade vazia") << true << "mskPIcomPPBIndividual(3)" << ""
                                              << msg::QT_DCR_VAZIA_PIcomPPBI << true << "mskPIcomPPBIndividual(3)";
        QTest::newRow("DCR II vazio") << true << "mskPIcomPPBIndividual(4)" << "" << msg::II_VAZIO_PIcomPPBI << true
                                      << "mskPIcomPPBIndividual(4)";
        QTest::newRow("DCR coeficiente vazio") << true << "mskPIcomPPBIndividual(5)" << ""
                                               << msg::COEFICIENTE_VAZIO_PIcomPPBI << true
                                               << "mskPIcomPPBIndividual(5)";
        QTest::newRow("DCR sem unidade") << true << "cboUnidadeDCR" << "" << msg::UNIDADE_VAZIA_PIcomPPBI << true
                                         << "cboUnidadeDCR";
    }
    void validacao()
    {
        QFETCH(bool, dcr);
        QFETCH(QString, controle);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(bool, pagina);
        QFETCH(QString, foco);
        Cenario c;
        PaginaPIcomPPBIndividual* p = c.p;
        if (dcr)
            c.mostraDCR();
        // Written as a row load writes them. The DCR-E number is there for the DCR kind too:
        // its digits are taken in any case.
        const bool tudo = controle == QLatin1String("tudo");
        if (!tudo) {
            p->mskPIcomPPBIndividual[0]->defineTexto(QStringLiteral("2005/12345"));
            p->txtPIcomPPBIndividual[0]->defineTexto(QStringLiteral("007"));
            if (dcr) {
                p->mskPIcomPPBIndividual[2]->defineTexto(QStringLiteral("123451995"));
                p->txtCodProdDCRPIcomPPB->defineTexto(QStringLiteral("ABC"));
                p->mskPIcomPPBIndividual[3]->defineTexto(QStringLiteral("12,5"));
                p->mskPIcomPPBIndividual[4]->defineTexto(QStringLiteral("3,25"));
                p->mskPIcomPPBIndividual[5]->defineTexto(QStringLiteral("88"));
                p->cboUnidadeDCR->setListIndex(0);
            } else {
                p->txtCodProdDCREPIcomPPB->defineTexto(QStringLiteral("ABC"));
                p->mskPIcomPPBIndividual[1]->defineTexto(QStringLiteral("12,5"));
            }
        }
        if (controle == QLatin1String("cboUnidadeDCR"))
            p->cboUnidadeDCR->setListIndex(-1);
        else if (!controle.isEmpty() && !tudo)
            c.campo(controle)->defineTexto(valor);
        QString digitosDCRE = tudo ? QString() : QStringLiteral("200512345");
        if (!dcr && controle == QLatin1String("mskPIcomPPBIndividual(0)"))
            digitosDCRE = QString(valor).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
        c.j->vNumeroDocReducao = QStringLiteral("anterior");
        c.mensagens.limpa();

        // From this page: the message, the focus.
        QCOMPARE(p->ValidaDadosPIcomPPB(), mensagem.isEmpty());
        QCOMPARE(c.j->vNumeroDocReducao, digitosDCRE);
        QCOMPARE(c.mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (mensagem.isEmpty()) {
            // The product table's name, also for a code typed in another letter case.
            QCOMPARE((dcr ? p->txtDescrProdDCRPIcomPPB : p->txtDescrProdDCREPIcomPPB)->texto(), NOME_ABC);
            return;
        }
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco(), teste::Controle(c.j, foco));

        // From another page: whether the step brings this one forward.
        {
            plat::ReporteFalha quieto;
            c.j->tabDeclaracao->setFocus();
            c.j->tabDeclaracao->setTab(0);
        }
        QVERIFY(!p->ValidaDadosPIcomPPB());
        QCOMPARE(c.j->tabDeclaracao->tab(), pagina ? PaginaPIcomPPBIndividual::PAGINA : 0);
    }

    // The page at the window's normal size with each entry frame shown: every field of the
    // frame, the invoice's line, the kind's options and the four buttons inside the page, none
    // on top of another, every caption whole.
    void tela_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::newRow("DCR-E") << false;
        QTest::newRow("DCR") << true;
    }
    void tela()
    {
        QFETCH(bool, dcr);
        Cenario c;
        if (dcr)
            c.mostraDCR();
        c.j->resize(c.j->sizeHint());
        QCoreApplication::processEvents();
        PaginaPIcomPPBIndividual* p = c.p;
        QGroupBox* quadro = dcr ? p->fraDCR_tabPIcomPPB_Individual : p->fraDCRE_tabPIcomPPB_Individual;
        QList<QWidget*> vistos = quadro->findChildren<QWidget*>();
        vistos << p->fraNotaFiscalSaida_tabPIcomPPB->findChildren<QWidget*>()
               << p->fraDocReducao_tabPIcomPPB->findChildren<QWidget*>() << p->cmdIncluir_tabPIcomPPB_Individual << p->cmdAlterar_tabPIcomPPB_Individual
               << p->cmdExcluir_tabPIcomPPB_Individual << p->cmdLimpar_TabPIcomPPB_Individual
               << static_cast<QWidget*>(dcr ? p->grdConsultaDCR : p->grdConsultaDCRE);
        const QRect area = p->rect();
        QList<std::pair<QWidget*, QRect>> lugares;
        for (QWidget* w : vistos) {
            if (!w->isVisible() || qobject_cast<QGroupBox*>(w) || w->findChildren<QWidget*>().size() > 0)
                continue;
            const QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
            QVERIFY2(area.contains(r), qPrintable(w->objectName()));
            if (auto* legenda = qobject_cast<QLabel*>(w)) // a caption is read whole
                QVERIFY2(legenda->width() >= legenda->sizeHint().width(), qPrintable(legenda->text()));
            for (const auto& [outro, lugar] : lugares)
                QVERIFY2(!lugar.intersects(r), qPrintable(w->objectName() + QLatin1Char(' ') + outro->objectName()));
            lugares.append({w, r});
        }
        QVERIFY(lugares.size() > 10);
        c.j->grab().save(QDir::temp().filePath(dcr ? QStringLiteral("picomppb_individual_dcr.png")
                                                  : QStringLiteral("picomppb_individual_dcre.png")));
    }
};

QTEST_MAIN(TestePIcomPPBIndividual)
#include "tst_picomppbindividual.moc"
