// The "PI com PPB" page of the individual declaration: a stored declaration opened in its
// window, the page chosen by its tab, the fields typed and left as a user does, and the check
// an item passes before it is written.
#include "AmbienteIndividual.h"
#include "DialogoModal.h"
#include "EntradaInteira.h"
#include "MensalTeste.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "declaration/NumeroItemNota.h"
#include "declaration/NumerosReducao.h"
#include "individual/PaginaPIcomPPBIndividual.h"
#include "individual/PaginaPEIndividual.h"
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
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace vut;

namespace {

const QString ID = QStringLiteral("00007/09");
constexpr qint64 NFS = 40000;
using teste::NOME_AB;
using teste::NOME_ABC;
const QString NOME_AGUA = QStringLiteral("Água destilada");

// An entry (Cenario::entrada) as a refusal after the code's check leaves it: a code the product
// table has shows the table's spelling.
QStringList comCodigoDaTabela(QStringList entrada)
{
    if (const std::optional<ProdutoGuardado> p = BuscaProduto(entrada.value(2), true))
        entrada[2] = p->codigo;
    return entrada;
}
const QString MAIOR_QUE_ZERO = QStringLiteral("Campo deve ser maior que zero.");
const QString DV_DCRE = QStringLiteral("Número de Registro DCR-E com DV Inválido");

void Executa(const QString& sql, const QVariantList& valores = {}) { ExecutaSQL(cn, Sql(sql, valores)); }

// The PI com PPB items of every invoice as the page stores them, in key order: the four tables.
QStringList Itens()
{
    return teste::Consulta(QStringLiteral("SELECT ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, IND_MOD_INTERNACAO, "
                                 "NM_UNID_MED_PROD FROM ITEM_NFS WHERE IND_MOD_INTERNACAO = '2' ORDER BY ID_ITEM"));
}
QStringList Valores()
{
    return teste::Consulta(QStringLiteral("SELECT CD_TIPO_COEF_REDUCAO, VL_PIS, VL_COFINS FROM ITEM_NFS_PI_COM_PPB "
                                 "ORDER BY ID_ITEM"));
}
QStringList DCREs() { return teste::Consulta(QStringLiteral("SELECT NR_DCRE, QT_PRODUTO FROM DCRE ORDER BY ID_ITEM")); }
QStringList DCRs()
{
    return teste::Consulta(QStringLiteral("SELECT NR_DCR, PC_COEF_REDUCAO_II, QT_PRODUTO, VL_II_UNIT_DOLAR FROM DCR "
                                 "ORDER BY ID_ITEM"));
}
QStringList Tudo() { return Itens() + Valores() + DCREs() + DCRs(); }
qint64 UltimoItem() { return teste::Consulta(QStringLiteral("SELECT MAX(ID_ITEM) FROM ITEM_NFS")).value(0).toLongLong(); }

// Products the conflict tests name: each one's name is "Nome de " and its code.
const QStringList PRODUTOS = {"P9", "P10", "PD", "PO", "PN", "PS"};

// Stored PI com PPB items, as the page writes them (names "Nome de " and the code).
void ItemDCRE(qint64 id, qint64 nfs, const QString& numero, const QString& codigo, const QString& dcre)
{
    Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                           "IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, '2', '')"),
            {id, nfs, numero, codigo, QStringLiteral("Nome de ") + codigo});
    Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_COM_PPB VALUES (?, '1', '0,1000000', '0,2000000')"), {id});
    Executa(QStringLiteral("INSERT INTO DCRE (ID_ITEM, NR_DCRE, QT_PRODUTO) VALUES (?, ?, '2,50000')"), {id, dcre});
}
void ItemDCR(qint64 id, qint64 nfs, const QString& numero, const QString& codigo, const QString& dcr,
             const QString& unidade = QStringLiteral("METRO"))
{
    Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                           "IND_MOD_INTERNACAO, NM_UNID_MED_PROD) VALUES (?, ?, ?, ?, ?, '2', ?)"),
            {id, nfs, numero, codigo, QStringLiteral("Nome de ") + codigo, unidade});
    Executa(QStringLiteral("INSERT INTO ITEM_NFS_PI_COM_PPB VALUES (?, '2', '0,3000000', '0,4000000')"), {id});
    Executa(QStringLiteral("INSERT INTO DCR (ID_ITEM, NR_DCR, PC_COEF_REDUCAO_II, QT_PRODUTO, VL_II_UNIT_DOLAR) "
                           "VALUES (?, ?, '45,00', '3,00000', '10,0000000')"),
            {id, dcr});
}
// Another declaration with its invoice `nfs`.
void OutraNota(qint64 nfs)
{
    const QString id = QStringLiteral("00008/09");
    Executa(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, NR_CNPJ_INTERNADOR, CD_TIPO_VUT) VALUES (?, "
                           "'11222333000181', '1')"),
            {id});
    Executa(QStringLiteral("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, 'N')"), {id});
    Executa(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO, NR_NF_SAIDA) VALUES (?, ?, '99')"),
            {nfs, id});
}

// A stored declaration with its invoice 40000 and three products (one with an apostrophe in
// its code), opened in its window on the "PI com PPB" page.
struct Cenario : teste::AmbienteIndividual {
    frmVUTindividualNovo* j = nullptr;
    PaginaPIcomPPBIndividual* p = nullptr;

    // `antes` stores what the test needs before the window opens.
    explicit Cenario(const std::function<void()>& antes = {})
    {
        gravaDeclaracaoComNota(ID, NFS);
        for (const auto& [codigo, nome] :
             {std::pair{"AB", NOME_AB}, std::pair{"ABC", NOME_ABC}, std::pair{"D'AGUA", NOME_AGUA}})
            Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {QString::fromUtf8(codigo), nome});
        for (const QString& codigo : PRODUTOS)
            Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {codigo, QStringLiteral("Nome de ") + codigo});
        if (antes)
            antes();
        // A foreign product, so that the PE page's documents sub-page has an item to offer.
        Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, "
                               "IND_MOD_INTERNACAO) VALUES (900, ?, '001', 'AB', ?, '1')"),
                {NFS, NOME_AB});
        Executa(QStringLiteral("INSERT INTO ITEM_NFS_PE (ID_ITEM, QT_INT_UNID_NFS) VALUES (900, '1,00000')"));
        j = abre(ID);
        p = j->paginaPIcomPPB;
        teste::ClicaAba(j->tabDeclaracao, PaginaPIcomPPBIndividual::PAGINA);
        mensagens.limpa();
        vHouveAlteracao = false;
    }

    plat::Grade* grade(bool dcr) const { return dcr ? p->grdConsultaDCR : p->grdConsultaDCRE; }
    QStringList linha(bool dcr, int r) const { return teste::LinhaDaGrade(grade(dcr), r); }
    void clica(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Alterar, Excluir and Limpar: "1" enabled.
    QString botoes() const
    {
        QString r;
        for (QPushButton* b : {p->cmdAlterar_tabPIcomPPB_Individual, p->cmdExcluir_tabPIcomPPB_Individual,
                               p->cmdLimpar_TabPIcomPPB_Individual})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }

    // The DCR number typed into its mask from the first place.
    void digitaDCR(const QString& digitos)
    {
        plat::CampoMascarado* dcr = p->mskPIcomPPBIndividual[2];
        dcr->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dcr, Qt::Key_Home);
        QTest::keyClicks(dcr, digitos);
        QTest::keyClick(dcr, Qt::Key_Tab);
    }
    // A whole entry of the kind shown, each field typed and left.
    void preenche(bool dcr, const QString& item, const QString& numero, const QString& codigo,
                  const QString& pis = QStringLiteral("0,125"), const QString& cofins = QStringLiteral("0,2"))
    {
        plat::CampoMascarado* const* m = p->mskPIcomPPBIndividual;
        digitaESai(p->txtPIcomPPBIndividual[0], item);
        if (dcr) {
            digitaDCR(numero);
            digitaESai(p->txtCodProdDCRPIcomPPB, codigo);
            teste::Escolhe(p->cboUnidadeDCR, QStringLiteral("METRO"));
            digitaESai(m[3], QStringLiteral("12,5"));
            digitaESai(m[4], QStringLiteral("3,25"));
            digitaESai(m[5], QStringLiteral("88"));
            digitaESai(p->mskVlPisDCR, pis);
            digitaESai(p->mskVlCofinsDCR, cofins);
        } else {
            digitaESai(m[0], numero);
            digitaESai(p->txtCodProdDCREPIcomPPB, codigo);
            digitaESai(m[1], QStringLiteral("12,5"));
            digitaESai(p->mskVlPisDCRE, pis);
            digitaESai(p->mskVlCofinsDCRE, cofins);
        }
    }
    // What the entry of a kind holds, in screen order.
    QStringList entrada(bool dcr) const
    {
        plat::CampoMascarado* const* m = p->mskPIcomPPBIndividual;
        if (dcr)
            return {p->txtPIcomPPBIndividual[0]->texto(), m[2]->texto(), p->txtCodProdDCRPIcomPPB->texto(),
                    p->txtDescrProdDCRPIcomPPB->texto(), p->cboUnidadeDCR->texto(), m[3]->texto(), m[4]->texto(),
                    m[5]->texto(), p->mskVlPisDCR->texto(), p->mskVlCofinsDCR->texto()};
        return {p->txtPIcomPPBIndividual[0]->texto(), m[0]->texto(), p->txtCodProdDCREPIcomPPB->texto(),
                p->txtDescrProdDCREPIcomPPB->texto(), m[1]->texto(), p->mskVlPisDCRE->texto(),
                p->mskVlCofinsDCRE->texto()};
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

        QVERIFY(c.j->paginaPE->tabProdutoEstrangeiro->isEnabled());
        for (int pagina = 0; pagina < c.j->tabDeclaracao->count(); ++pagina)
            QVERIFY(c.j->tabDeclaracao->isTabEnabled(pagina) && c.j->tabDeclaracao->widget(pagina)->isEnabled());
        for (int pagina = 0; pagina < c.j->paginaPE->tabProdutoEstrangeiro->count(); ++pagina)
            QVERIFY(c.j->paginaPE->tabProdutoEstrangeiro->isTabEnabled(pagina));
        teste::ClicaAba(c.j->tabDeclaracao, 1);
        QCOMPARE(c.j->tabDeclaracao->tab(), 1);
        teste::ClicaAba(c.j->paginaPE->tabProdutoEstrangeiro, 1);
        QCOMPARE(c.j->paginaPE->tabProdutoEstrangeiro->tab(), 1);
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
        QTest::newRow("DCR-E nove, ano 2000") << false << nDcre << "2000/12345" << msg::DCRE_ANO << true << nDcre;
        QTest::newRow("DCR-E dez, ano 2000") << false << nDcre << "2000/12345-1" << msg::DCRE_ANO << false << nDcre;
        QTest::newRow("DCR-E nove passa") << false << nDcre << "2001/12345" << "" << false << "";
        QTest::newRow("DCR-E dez passa") << false << nDcre << "2005/12345-0" << "" << false << "";
        // The field's own rules come first, whether or not the clerk went through the field (a
        // check digit, a length, a year), each with the page brought forward.
        QTest::newRow("DCR-E dez, dígito errado") << false << nDcre << "2005/12345-6" << DV_DCRE << true << nDcre;
        QTest::newRow("DCR-E oito") << false << nDcre << "20011234" << msg::DCRE_COMPRIMENTO_PIcomPPBI << true
                                    << nDcre;
        QTest::newRow("DCR-E onze") << false << nDcre << "20011234567" << msg::DCRE_COMPRIMENTO_PIcomPPBI << true
                                    << nDcre;
        QTest::newRow("DCR-E letra na sequência") << false << nDcre << "2001/1234x" << invDcre << true << nDcre;
        QTest::newRow("DCR-E código vazio") << false << codDcre << "" << msg::PRODUTO_VAZIO_PIcomPPBI << true
                                            << consultaDcre;
        QTest::newRow("DCR-E código desconhecido") << false << codDcre << "ZZ" << msg::PRODUTO_INVALIDO_PIcomPPBI
                                                   << true << consultaDcre;
        // Blanks around a code typed are no part of it.
        QTest::newRow("DCR-E código com branco") << false << codDcre << " ABC " << "" << false << "";
        QTest::newRow("DCR-E código noutra caixa") << false << codDcre << "abc" << "" << false << "";
        QTest::newRow("DCR-E quantidade vazia") << false << "mskPIcomPPBIndividual(1)" << ""
                                                << msg::QT_DCRE_VAZIA_PIcomPPBI << true << "mskPIcomPPBIndividual(1)";

        QTest::newRow("DCR completa") << true << "" << "" << "" << false << "";
        QTest::newRow("DCR tudo vazio") << true << "tudo" << "" << msg::ITEM_VAZIO_PIcomPPBI << false << item;
        QTest::newRow("DCR número vazio") << true << nDcr << "" << msg::DCR_VAZIO_PIcomPPBI << false << nDcr;
        QTest::newRow("DCR 2002") << true << nDcr << "123452002" << msg::DCR_ANO << true << nDcr;
        QTest::newRow("DCR 1989") << true << nDcr << "123451989" << msg::DCR_ANO << true << nDcr;
        QTest::newRow("DCR 1990") << true << nDcr << "123451990" << "" << false << "";
        QTest::newRow("DCR 2001") << true << nDcr << "123452001" << "" << false << "";
        // The field's own rule first: its zero, then its year.
        QTest::newRow("DCR número zero") << true << nDcr << "000001995" << MAIOR_QUE_ZERO << true << nDcr;
        QTest::newRow("DCR de quatro dígitos") << true << nDcr << "1234" << msg::DCR_ANO << true << nDcr;
        QTest::newRow("DCR código noutra caixa") << true << codDcr << "abc" << "" << false << "";
        QTest::newRow("DCR código com branco") << true << codDcr << "ABC " << "" << false << "";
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
        // The check digit's box is the shared check's own: an exclamation without title.
        const bool digito = mensagem == DV_DCRE;
        QCOMPARE(c.mensagens.ultima().icone, digito ? plat::Icone::Exclamacao : plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, digito ? QString() : TITULO_SISTEMA);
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
        teste::Captura(c.j);
    }

    // ---- the commands

    // The kind's options both ways: frames, key 0, the chosen kind's fields emptied and its grid
    // reloaded, the other kind's fields as they were (the DCR unit kept while DCR-E is shown).
    void escolhaDoTipo()
    {
        Cenario c([] { ItemDCRE(101, NFS, QStringLiteral("001"), QStringLiteral("P9"), QStringLiteral("200112345")); });
        PaginaPIcomPPBIndividual* p = c.p;
        QVERIFY(p->fraDCRE_tabPIcomPPB_Individual->isVisible() && p->fraConsultaDCRE->isVisible());
        QCOMPARE(c.grade(false)->rows(), 2);
        // Entering the page reloaded the grid: row 1 stands in the fields, the buttons wait.
        QCOMPARE(c.entrada(false).mid(0, 3), QStringList({"001", "2001/12345", "P9"}));
        QCOMPARE(c.botoes(), QStringLiteral("000"));

        c.clica(p->optDCR_tabPIcomPPB_Individual);
        QVERIFY(!p->fraDCRE_tabPIcomPPB_Individual->isVisible() && !p->fraConsultaDCRE->isVisible());
        QVERIFY(p->fraDCR_tabPIcomPPB_Individual->isVisible() && p->fraConsultaDCR->isVisible());
        QCOMPARE(c.j->idItemPIcomPPB, 0);
        QCOMPARE(c.grade(true)->rows(), 1);
        QCOMPARE(c.entrada(true), QStringList(10, QString()));
        // The DCR-E entry was left as it stood, but for the item number both kinds share.
        QCOMPARE(c.entrada(false).mid(1, 2), QStringList({"2001/12345", "P9"}));

        c.digitaDCR(QStringLiteral("123451995"));
        teste::Escolhe(p->cboUnidadeDCR, QStringLiteral("METRO"));
        c.clica(p->optDCRE_tabPIcomPPB_Individual);
        QVERIFY(p->fraDCRE_tabPIcomPPB_Individual->isVisible() && !p->fraDCR_tabPIcomPPB_Individual->isVisible());
        QCOMPARE(p->cboUnidadeDCR->texto(), QStringLiteral("METRO"));
        QCOMPARE(p->mskPIcomPPBIndividual[2]->texto(), QStringLiteral("12345/1995"));
        // Emptied, then row 1 loaded again by the reload; its key, the buttons disabled.
        QCOMPARE(c.entrada(false).mid(0, 3), QStringList({"001", "2001/12345", "P9"}));
        QCOMPARE(c.j->idItemPIcomPPB, 101);
        QCOMPARE(c.botoes(), QStringLiteral("000"));

        c.clica(p->optDCR_tabPIcomPPB_Individual);
        QCOMPARE(p->cboUnidadeDCR->listIndex(), -1);
        QCOMPARE(p->mskPIcomPPBIndividual[2]->texto(), QString());
        QCOMPARE(c.mensagens.quantidade(), 0);
        QVERIFY(!vHouveAlteracao);
    }

    // Includes: the four tables' rows and the grid's row with the number's display form.
    void inclusao_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("pis");
        QTest::addColumn<QString>("cofins");
        QTest::addColumn<bool>("unidadeDCR"); // a DCR unit chosen before the DCR-E entry
        QTest::addColumn<QString>("valores");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("exibido");
        QTest::newRow("DCR-E nove") << false << "200112345" << "0,125" << "0,2" << false << "1|0,1250000|0,2000000"
                                    << "200112345|12,50000" << "2001/12345";
        QTest::newRow("DCR-E dez, valores vazios")
            << false << "2005123450" << "" << "" << false << "1||" << "2005123450|12,50000" << "2005/12345-0";
        QTest::newRow("DCR-E, vírgula só, unidade da DCR")
            << false << "200112345" << "," << "3" << true << "1|0,0000000|3,0000000" << "200112345|12,50000"
            << "2001/12345";
        QTest::newRow("DCR") << true << "123451995" << "0,125" << "0,2" << false << "2|0,1250000|0,2000000"
                             << "123451995|88,00|12,50000|3,2500000" << "12345/1995";
        QTest::newRow("DCR, valores vazios") << true << "123451995" << "" << "," << false << "2||0,0000000"
                                             << "123451995|88,00|12,50000|3,2500000" << "12345/1995";
    }
    void inclusao()
    {
        QFETCH(bool, dcr);
        QFETCH(QString, numero);
        QFETCH(QString, pis);
        QFETCH(QString, cofins);
        QFETCH(bool, unidadeDCR);
        QFETCH(QString, valores);
        QFETCH(QString, documento);
        QFETCH(QString, exibido);
        Cenario c;
        if (unidadeDCR) {
            c.mostraDCR();
            teste::Escolhe(c.p->cboUnidadeDCR, QStringLiteral("LITRO"));
            c.clica(c.p->optDCRE_tabPIcomPPB_Individual);
        } else if (dcr) {
            c.mostraDCR();
        }
        c.preenche(dcr, QStringLiteral("7"), numero, QStringLiteral("abc"), pis, cofins);
        c.clica(c.p->cmdIncluir_tabPIcomPPB_Individual);

        QCOMPARE(c.mensagens.textos(), QStringList());
        // A DCR-E item has no unit: what the hidden DCR entry still holds is not its own.
        const QString unidade = dcr ? QStringLiteral("METRO") : QString();
        // The code and the name as the product table has them.
        QCOMPARE(Itens(), QStringList({"40000|007|ABC|" + NOME_ABC + "|2|" + unidade}));
        QCOMPARE(Valores(), QStringList{valores});
        QCOMPARE(dcr ? DCRs() : DCREs(), QStringList{documento});
        QCOMPARE(dcr ? DCREs() : DCRs(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.j->idItemPIcomPPB, 0);

        const QString id = QString::number(UltimoItem());
        const QStringList v = valores.split(QLatin1Char('|'));
        const QStringList d = documento.split(QLatin1Char('|'));
        QCOMPARE(c.grade(dcr)->rows(), 2);
        if (dcr)
            QCOMPARE(c.linha(true, 1), QStringList({"", id, "007", NOME_ABC, exibido, d[1], d[2], d[3], "METRO",
                                                     "40000", "ABC", v[1], v[2]}));
        else
            QCOMPARE(c.linha(false, 1), QStringList({"", id, "007", "ABC", exibido, d[1], "40000", NOME_ABC, v[1], v[2]}));
        QCOMPARE(c.botoes(), QStringLiteral("000"));
    }

    // What an include refuses, with its message and focus, writing nothing and keeping the entry;
    // and what it accepts. The invoice holds P9 (DCR-E nine digits), P10 (ten) and PD (DCR) and
    // a foreign product numbered "5"; another declaration holds PO's DCR-E and AB's DCR
    // 54321/1999; a DCR row of 11111/1998 has lost its item.
    void recusas_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem"); // empty: included
        QTest::addColumn<QString>("foco");
        const QString lupaE = QStringLiteral("cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual");
        const QString lupa = QStringLiteral("cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual");
        QTest::newRow("produto com DCR-E de nove") << false << "8" << "200512345" << "P9"
                                                   << "O produto P9 já foi relacionado no DCR-E 2001/12345." << lupaE;
        QTest::newRow("produto com DCR-E de dez") << false << "8" << "200512345" << "P10"
                                                  << "O produto P10 já foi relacionado no DCR-E 2005/12345-0."
                                                  << lupaE;
        QTest::newRow("DCR de produto com DCR-E") << true << "8" << "543211998" << "p9"
                                                  << "O produto P9 já foi relacionado no DCR-E 2001/12345." << lupa;
        QTest::newRow("DCR-E de produto com DCR, noutra caixa")
            << false << "8" << "200512345" << "pd" << "O produto PD já foi relacionado no DCR 12345/1995." << lupaE;
        QTest::newRow("DCR de outra declaração") << true << "8" << "543211999" << "PN"
                                                 << "DCR já incluído para o produto AB." << "mskPIcomPPBIndividual(2)";
        QTest::newRow("número de item de outra modalidade")
            << false << "005" << "200512345" << "PN" << msg::ITEM_JA_INCLUIDO << "txtPIcomPPBIndividual(0)";
        QTest::newRow("número de item 5 e 005") << true << "5" << "543211998" << "PN" << msg::ITEM_JA_INCLUIDO
                                                << "txtPIcomPPBIndividual(0)";
        QTest::newRow("produto só noutra nota") << false << "8" << "200512345" << "PO" << "" << "";
        QTest::newRow("DCR-E de outro item") << false << "8" << "200112345" << "PN" << "" << "";
        QTest::newRow("DCR sem item") << true << "8" << "111111998" << "PN" << "" << "";
    }
    void recusas()
    {
        QFETCH(bool, dcr);
        QFETCH(QString, item);
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Cenario c([] {
            ItemDCRE(101, NFS, QStringLiteral("001"), QStringLiteral("P9"), QStringLiteral("200112345"));
            ItemDCRE(102, NFS, QStringLiteral("002"), QStringLiteral("P10"), QStringLiteral("2005123450"));
            ItemDCR(103, NFS, QStringLiteral("003"), QStringLiteral("PD"), QStringLiteral("123451995"));
            Executa(QStringLiteral("INSERT INTO ITEM_NFS (ID_ITEM, ID_NFS, NR_ITEM_NF_SAIDA, IND_MOD_INTERNACAO) "
                                   "VALUES (104, ?, '5', '1')"),
                    {NFS});
            OutraNota(41000);
            ItemDCRE(201, 41000, QStringLiteral("001"), QStringLiteral("PO"), QStringLiteral("200199999"));
            ItemDCR(202, 41000, QStringLiteral("002"), QStringLiteral("AB"), QStringLiteral("543211999"));
            Executa(QStringLiteral("PRAGMA foreign_keys = OFF"));
            Executa(QStringLiteral("INSERT INTO DCR (ID_ITEM, NR_DCR) VALUES (99999, '111111998')"));
            Executa(QStringLiteral("PRAGMA foreign_keys = ON"));
        });
        if (dcr)
            c.mostraDCR();
        c.preenche(dcr, item, numero, codigo);
        const QStringList entrada = c.entrada(dcr);
        const QStringList antes = Tudo();
        c.clica(c.p->cmdIncluir_tabPIcomPPB_Individual);

        if (mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList());
            QCOMPARE(Itens().size(), 6);
            // A DCR stores its unit list's entry; a DCR-E none, not the unit of the DCR grid's row 1
            // that the opening loaded into the hidden DCR entry.
            QCOMPARE(Itens().constLast(),
                     "40000|008|" + codigo + "|Nome de " + codigo + "|2|" + (dcr ? QStringLiteral("METRO") : QString()));
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.foco(), teste::Controle(c.j, foco));
        QCOMPARE(Tudo(), antes);
        QCOMPARE(c.entrada(dcr), comCodigoDaTabela(entrada));
        QVERIFY(!vHouveAlteracao);
    }

    // Alter of a stored item, loaded by a click on its row, one field changed.
    // The row the DCR-E grid loads while the declaration opens is the entry a click on it
    // leaves (the DCR grid loads none then); a quantity changed then alters it.
    void linhaDaAbertura_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::newRow("DCR-E") << false;
        QTest::newRow("DCR") << true;
    }
    void linhaDaAbertura()
    {
        QFETCH(bool, dcr);
        Cenario c([dcr] {
            if (dcr)
                ItemDCR(103, NFS, QStringLiteral("003"), QStringLiteral("PD"), QStringLiteral("123451995"));
            else
                ItemDCRE(101, NFS, QStringLiteral("001"), QStringLiteral("P9"), QStringLiteral("200112345"));
        });
        QWidget* pagina = c.j->tabDeclaracao->currentWidget();
        const QStringList aberta = teste::EstadoDaEntrada(pagina);
        QCOMPARE(c.p->txtPIcomPPBIndividual[0]->texto(), dcr ? QString() : QStringLiteral("001"));
        if (dcr)
            c.mostraDCR();
        teste::ClicaLinha(c.grade(dcr), 1);
        if (!dcr)
            QCOMPARE(teste::EstadoDaEntrada(pagina), aberta);
        c.digitaESai(c.p->mskPIcomPPBIndividual[dcr ? 3 : 1], // the quantity of the kind
                     QStringLiteral("9"));
        c.mensagens.limpa();
        c.clica(c.p->cmdAlterar_tabPIcomPPB_Individual);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(teste::Consulta(dcr ? QStringLiteral("SELECT QT_PRODUTO FROM DCR") : QStringLiteral("SELECT QT_PRODUTO FROM DCRE")),
                 QStringList{"9,00000"});
    }

    void alteracao_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem"); // empty: rewritten
        // ITEM_NFS of the altered item, its document row; a DCR-E item keeps its stored unit (none),
        // not the unit of the DCR grid's row 1 that the opening loaded into the hidden DCR entry.
        QTest::addColumn<QStringList>("depois");
        QTest::newRow("DCR-E, quantidade") << false << 3 << "mskPIcomPPBIndividual(1)" << "7" << ""
                                           << QStringList({"40000|006|PS|Nome de PS|2|", "200112345|7,00000"});
        QTest::newRow("DCR-E para produto com o mesmo número")
            << false << 3 << "txtCodProdDCREPIcomPPB" << "P9" << ""
            << QStringList({"40000|006|P9|Nome de P9|2|", "200112345|2,50000"});
        QTest::newRow("DCR-E para produto com outro número")
            << false << 2 << "txtCodProdDCREPIcomPPB" << "p9" << "O produto P9 já foi relacionado no DCR-E 2001/12345."
            << QStringList();
        QTest::newRow("DCR-E para produto com DCR") << false << 2 << "txtCodProdDCREPIcomPPB" << "PD"
                                                    << "O produto PD já foi relacionado no DCR 12345/1995."
                                                    << QStringList();
        QTest::newRow("número de item ocupado") << false << 1 << "txtPIcomPPBIndividual(0)" << "6"
                                                << msg::ITEM_JA_INCLUIDO << QStringList();
        QTest::newRow("número de item, o seu noutra forma")
            << false << 1 << "txtPIcomPPBIndividual(0)" << "1" << ""
            << QStringList({"40000|001|P9|Nome de P9|2|", "200112345|2,50000"});
        QTest::newRow("DCR, o seu número") << true << 1 << "mskPIcomPPBIndividual(3)" << "9" << ""
                                           << QStringList({"40000|003|PD|Nome de PD|2|METRO",
                                                           "123451995|45,00|9,00000|10,0000000"});
        QTest::newRow("DCR, número de outro item") << true << 1 << "mskPIcomPPBIndividual(2)" << "543211999"
                                                   << "DCR já incluído para o produto PN." << QStringList();
    }
    void alteracao()
    {
        QFETCH(bool, dcr);
        QFETCH(int, linha);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, depois);
        Cenario c([] {
            ItemDCRE(101, NFS, QStringLiteral("001"), QStringLiteral("P9"), QStringLiteral("200112345"));
            ItemDCRE(105, NFS, QStringLiteral("006"), QStringLiteral("PS"), QStringLiteral("200112345"));
            ItemDCRE(102, NFS, QStringLiteral("002"), QStringLiteral("P10"), QStringLiteral("2005123450"));
            ItemDCR(103, NFS, QStringLiteral("003"), QStringLiteral("PD"), QStringLiteral("123451995"));
            ItemDCR(106, NFS, QStringLiteral("004"), QStringLiteral("PN"), QStringLiteral("543211999"));
        });
        if (dcr)
            c.mostraDCR();
        teste::ClicaLinha(c.grade(dcr), linha);
        const qint64 id = c.grade(dcr)->textMatrix(linha, 1).toLongLong();
        QCOMPARE(c.j->idItemPIcomPPB, id);
        QCOMPARE(c.botoes(), QStringLiteral("111"));
        auto* f = qobject_cast<plat::CampoTexto*>(teste::Controle(c.j, campo));
        if (f == c.p->mskPIcomPPBIndividual[2])
            c.digitaDCR(valor);
        else
            c.digitaESai(f, valor);
        const QStringList entrada = c.entrada(dcr);
        const QStringList antes = Tudo();
        c.clica(c.p->cmdAlterar_tabPIcomPPB_Individual);

        if (!mensagem.isEmpty()) {
            QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
            QCOMPARE(Tudo(), antes);
            QCOMPARE(c.entrada(dcr), comCodigoDaTabela(entrada));
            QCOMPARE(c.j->idItemPIcomPPB, id);
            QVERIFY(!vHouveAlteracao);
            return;
        }
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.j->idItemPIcomPPB, 0);
        const QString chave = QString::number(id);
        QCOMPARE(teste::Consulta("SELECT ID_NFS, NR_ITEM_NF_SAIDA, CD_INT_PROD, NM_INT_PROD, IND_MOD_INTERNACAO, "
                        "NM_UNID_MED_PROD FROM ITEM_NFS WHERE ID_ITEM = " + chave),
                 QStringList{depois[0]});
        QCOMPARE(teste::Consulta(dcr ? "SELECT NR_DCR, PC_COEF_REDUCAO_II, QT_PRODUTO, VL_II_UNIT_DOLAR FROM DCR WHERE ID_ITEM = "
                                  + chave
                            : "SELECT NR_DCRE, QT_PRODUTO FROM DCRE WHERE ID_ITEM = " + chave),
                 QStringList{depois[1]});
        // The kind stays; the values are rewritten in their stored form.
        QCOMPARE(teste::Consulta("SELECT CD_TIPO_COEF_REDUCAO, VL_PIS, VL_COFINS FROM ITEM_NFS_PI_COM_PPB WHERE ID_ITEM = "
                        + chave),
                 QStringList{dcr ? QStringLiteral("2|0,3000000|0,4000000") : QStringLiteral("1|0,1000000|0,2000000")});
        QCOMPARE(c.botoes(), QStringLiteral("000"));
    }

    // Delete: asked first; Yes takes the item's four rows, No keeps everything as it was.
    void exclusao_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<bool>("sim");
        QTest::newRow("DCR-E, sim") << false << true;
        QTest::newRow("DCR-E, não") << false << false;
        QTest::newRow("DCR, sim") << true << true;
        QTest::newRow("DCR, não") << true << false;
    }
    void exclusao()
    {
        QFETCH(bool, dcr);
        QFETCH(bool, sim);
        Cenario c([] {
            ItemDCRE(101, NFS, QStringLiteral("001"), QStringLiteral("P9"), QStringLiteral("200112345"));
            ItemDCRE(102, NFS, QStringLiteral("002"), QStringLiteral("P10"), QStringLiteral("2005123450"));
            ItemDCR(103, NFS, QStringLiteral("003"), QStringLiteral("PD"), QStringLiteral("123451995"));
            ItemDCR(104, NFS, QStringLiteral("004"), QStringLiteral("PN"), QStringLiteral("543211999"));
        });
        if (dcr)
            c.mostraDCR();
        teste::ClicaLinha(c.grade(dcr), 2);
        const qint64 id = c.j->idItemPIcomPPB;
        QCOMPARE(id, dcr ? 104 : 102);
        const QStringList antes = Tudo();
        const QStringList entrada = c.entrada(dcr);
        c.mensagens.responde(sim ? plat::Resposta::Sim : plat::Resposta::Nao);
        c.clica(c.p->cmdExcluir_tabPIcomPPB_Individual);

        QCOMPARE(c.mensagens.textos(), QStringList{"Deseja realmente excluir?"});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        if (!sim) {
            QCOMPARE(Tudo(), antes);
            QCOMPARE(c.entrada(dcr), comCodigoDaTabela(entrada));
            QCOMPARE(c.j->idItemPIcomPPB, id);
            QCOMPARE(c.grade(dcr)->row(), 2);
            QCOMPARE(c.botoes(), QStringLiteral("111"));
            QVERIFY(!vHouveAlteracao);
            return;
        }
        const QString chave = QString::number(id);
        for (const char* tabela : {"ITEM_NFS", "ITEM_NFS_PI_COM_PPB", "DCRE", "DCR"})
            QCOMPARE(teste::Consulta(QStringLiteral("SELECT * FROM %1 WHERE ID_ITEM = ").arg(QLatin1String(tabela)) + chave),
                     QStringList());
        QCOMPARE(Itens().size(), 3);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(c.j->idItemPIcomPPB, 0);
        // Reloaded, then emptied.
        QCOMPARE(c.grade(dcr)->rows(), 2);
        QCOMPARE(c.entrada(dcr), QStringList(dcr ? 10 : 7, QString()));
        QCOMPARE(c.botoes(), QStringLiteral("000"));
    }

    // Alterar and Excluir while no row is loaded (the key 0): nothing asked, nothing written.
    void semLinhaCarregada()
    {
        Cenario c([] { ItemDCRE(101, NFS, QStringLiteral("001"), QStringLiteral("P9"), QStringLiteral("200112345")); });
        c.p->LimpaCamposDCREPIcomPPB();
        c.j->idItemPIcomPPB = 0;
        c.preenche(false, QStringLiteral("9"), QStringLiteral("200512345"), QStringLiteral("PN"));
        const QStringList antes = Tudo();
        // Both buttons are disabled until a row is loaded: no click reaches them.
        QVERIFY(!c.p->cmdAlterar_tabPIcomPPB_Individual->isEnabled());
        c.p->cmdAlterar_tabPIcomPPB_Individual_Click();
        c.p->cmdExcluir_tabPIcomPPB_Individual_Click();
        QCOMPARE(c.mensagens.quantidade(), 0);
        QCOMPARE(Tudo(), antes);
        QCOMPARE(c.entrada(false)[2], QStringLiteral("PN"));
        QVERIFY(!vHouveAlteracao);
    }

    // The grids: titles and widths, each number in its display form, the row loads' copies and
    // focus, a unit the list lacks, Enter, and no load while the grid lacks the guard.
    void grades()
    {
        Cenario c([] {
            ItemDCRE(101, NFS, QStringLiteral("001"), QStringLiteral("P10"), QStringLiteral("2005123450"));
            ItemDCRE(102, NFS, QStringLiteral("002"), QStringLiteral("P9"), QStringLiteral("200112345"));
            ItemDCRE(103, NFS, QStringLiteral("003"), QStringLiteral("PS"), QStringLiteral("20011234"));
            ItemDCR(104, NFS, QStringLiteral("004"), QStringLiteral("PD"), QStringLiteral("1234567"),
                    QStringLiteral("GALÃO"));
        });
        plat::Grade* e = c.grade(false);
        QCOMPARE(c.linha(false, 0), QStringList({"", "", "Item", "Código do Produto", "Número DCR-E", "", "", "",
                                                 "PIS/PASEP", "COFINS"}));
        const QList<int> largurasE = {300, 0, 950, 2500, 2400, 0, 0, 0, 0, 0};
        for (int col = 0; col < e->cols(); ++col)
            QCOMPARE(e->colWidth(col), largurasE[col]);
        QCOMPARE(c.linha(false, 1), QStringList({"", "101", "001", "P10", "2005/12345-0", "2,50000", "40000",
                                                 "Nome de P10", "0,1000000", "0,2000000"}));
        QCOMPARE(e->textMatrix(2, 4), QStringLiteral("2001/12345"));
        QCOMPARE(e->textMatrix(3, 4), QString());

        // DCR-E row load: the copies, the focus on the item number.
        teste::ClicaLinha(e, 2);
        QCOMPARE(c.entrada(false), QStringList({"002", "2001/12345", "P9", "Nome de P9", "2,50000", "0,1000000",
                                                "0,2000000"}));
        QCOMPARE(c.foco(), c.p->txtPIcomPPBIndividual[0]);
        QCOMPARE(c.j->idItemPIcomPPB, 102);
        // An empty number cell empties the number field.
        teste::ClicaLinha(e, 3);
        QCOMPARE(c.entrada(false).mid(0, 3), QStringList({"003", "", "PS"}));
        QCOMPARE(c.j->idItemPIcomPPB, 103);

        // Enter on the grid loads its current row again.
        e->setFocus(Qt::TabFocusReason);
        c.p->txtCodProdDCREPIcomPPB->defineTexto(QString());
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), QStringLiteral("PS"));
        // The grid left (its guard cleared): its Click loads nothing.
        c.p->txtPIcomPPBIndividual[0]->setFocus(Qt::TabFocusReason);
        QVERIFY(!c.j->vControleFocoGrid);
        e->setRow(1);
        c.j->vControleFocoGrid = false;
        c.p->LimpaCamposDCREPIcomPPB();
        emit e->Click();
        QCOMPARE(c.entrada(false), QStringList(7, QString()));

        // The DCR grid: a seven-digit number right-aligned, a unit the table lacks offered with
        // the declaration's own units and shown, the focus staying on the grid.
        c.mostraDCR();
        plat::Grade* d = c.grade(true);
        QCOMPARE(c.linha(true, 0), QStringList({"", "", "Item", "Descrição do Produto", "Número DCR", "", "", "", "",
                                                "", "", "PIS/PASEP", "COFINS"}));
        const QList<int> largurasD = {300, 0, 950, 3000, 1900, 0, 0, 0, 0, 0, 0, 2000, 2000};
        for (int col = 0; col < d->cols(); ++col)
            QCOMPARE(d->colWidth(col), largurasD[col]);
        QCOMPARE(c.linha(true, 1), QStringList({"", "104", "004", "Nome de PD", "  123/4567", "45,00", "3,00000",
                                                "10,0000000", "GALÃO", "40000", "PD", "0,3000000", "0,4000000"}));
        teste::ClicaLinha(d, 1);
        QCOMPARE(c.foco(), d);
        QCOMPARE(c.p->cboUnidadeDCR->texto(), QStringLiteral("GALÃO"));
        QCOMPARE(c.entrada(true).mid(2, 2), QStringList({"PD", "Nome de PD"}));
        QCOMPARE(c.entrada(true).mid(5), QStringList({"3,00000", "10,0000000", "45,00", "0,3000000", "0,4000000"}));
        QCOMPARE(c.botoes(), QStringLiteral("111"));
        QCOMPARE(c.mensagens.quantidade(), 0);
    }

    // Limpar empties the kind's entry and reloads its grid; the key stays, the buttons wait.
    void limpar()
    {
        Cenario c([] { ItemDCR(104, NFS, QStringLiteral("004"), QStringLiteral("PD"), QStringLiteral("123451995")); });
        c.mostraDCR();
        teste::ClicaLinha(c.grade(true), 1);
        Executa(QStringLiteral("DELETE FROM ITEM_NFS WHERE ID_ITEM = 104"));
        c.clica(c.p->cmdLimpar_TabPIcomPPB_Individual);
        QCOMPARE(c.entrada(true), QStringList(10, QString()));
        QCOMPARE(c.grade(true)->rows(), 1);
        QCOMPARE(c.j->idItemPIcomPPB, 104);
        QCOMPARE(c.botoes(), QStringLiteral("000"));
    }

    // Both product lookups through their keys: the caller key, the trimmed filter, the chosen
    // product in the kind's fields, the focus back on the button, nothing stored.
    void consultas_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::newRow("DCR-E") << false;
        QTest::newRow("DCR") << true;
    }
    void consultas()
    {
        QFETCH(bool, dcr);
        Cenario c;
        if (dcr)
            c.mostraDCR();
        plat::CampoTexto* codigo = dcr ? c.p->txtCodProdDCRPIcomPPB : c.p->txtCodProdDCREPIcomPPB;
        QPushButton* botao = dcr ? c.p->cmdAssistenteCodigoControleInterno_tabPIcomPPBDCR_Individual
                                 : c.p->cmdAssistenteCodigoControleInterno_tabPIcomPPBDCRE_Individual;
        teste::Digita(codigo, QStringLiteral(" AB"));
        QTest::keyClick(codigo, Qt::Key_Tab);
        QCOMPARE(c.principal.focusWidget(), botao);
        c.mensagens.limpa();
        QString filtro, chave;
        teste::QuandoModalAbrir([&](QWidget* d) {
            filtro = vCodigoPesquisa;
            chave = vOrigemCCI;
            auto* g = d->findChild<plat::Grade*>(QStringLiteral("grdAssistenteCCI"));
            g->setRow(2);
            d->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        QTest::keyClick(botao, Qt::Key_Space);
        QCOMPARE(chave, dcr ? QStringLiteral("produtoPIcomPPBDCR") : QStringLiteral("produtoPIcomPPBDCRE"));
        QCOMPARE(filtro, QStringLiteral("AB"));
        QCOMPARE(codigo->texto(), QStringLiteral("ABC"));
        QCOMPARE((dcr ? c.p->txtDescrProdDCRPIcomPPB : c.p->txtDescrProdDCREPIcomPPB)->texto(), NOME_ABC);
        QCOMPARE(c.principal.focusWidget(), botao);
        QCOMPARE(Tudo(), QStringList());
        QVERIFY(!vHouveAlteracao);
    }

    // A product code with an apostrophe included, listed, found by the conflict check, altered
    // and deleted, the program going on.
    void codigoComApostrofoGravado()
    {
        Cenario c;
        // The fixture's foreign product is item 1.
        c.preenche(false, QStringLiteral("7"), QStringLiteral("200112345"), QStringLiteral("D'AGUA"));
        c.clica(c.p->cmdIncluir_tabPIcomPPB_Individual);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.linha(false, 1).mid(3, 2), QStringList({"D'AGUA", "2001/12345"}));

        c.preenche(false, QStringLiteral("8"), QStringLiteral("200512345"), QStringLiteral("d'agua"));
        c.clica(c.p->cmdIncluir_tabPIcomPPB_Individual);
        QCOMPARE(c.mensagens.textos(), QStringList{"O produto D'AGUA já foi relacionado no DCR-E 2001/12345."});
        c.mensagens.limpa();
        c.digitaESai(c.p->txtCodProdDCREPIcomPPB, QStringLiteral("AB"));
        c.clica(c.p->cmdIncluir_tabPIcomPPB_Individual);
        QCOMPARE(c.grade(false)->rows(), 3);

        teste::ClicaLinha(c.grade(false), 2);
        c.digitaESai(c.p->txtCodProdDCREPIcomPPB, QStringLiteral("D'AGUA"));
        c.clica(c.p->cmdAlterar_tabPIcomPPB_Individual);
        QCOMPARE(c.mensagens.textos(), QStringList{"O produto D'AGUA já foi relacionado no DCR-E 2001/12345."});
        c.mensagens.limpa();

        teste::ClicaLinha(c.grade(false), 1);
        c.digitaESai(c.p->mskPIcomPPBIndividual[1], QStringLiteral("4"));
        c.clica(c.p->cmdAlterar_tabPIcomPPB_Individual);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(DCREs().value(0), QStringLiteral("200112345|4,00000"));

        teste::ClicaLinha(c.grade(false), 1);
        c.clica(c.p->cmdExcluir_tabPIcomPPB_Individual);
        QCOMPARE(Itens(), QStringList({"40000|008|AB|" + NOME_AB + "|2|"}));
        QCOMPARE(c.linha(false, 1)[3], QStringLiteral("AB"));
    }

    // The page as a clerk sees it: a DCR item loaded; the DCR-E grid listing two items.
    void telaComItens()
    {
        Cenario c([] {
            ItemDCRE(101, NFS, QStringLiteral("001"), QStringLiteral("P10"), QStringLiteral("2005123450"));
            ItemDCRE(102, NFS, QStringLiteral("002"), QStringLiteral("P9"), QStringLiteral("200112345"));
            ItemDCR(103, NFS, QStringLiteral("003"), QStringLiteral("PD"), QStringLiteral("123451995"));
        });
        c.j->resize(c.j->sizeHint());
        QCoreApplication::processEvents();
        plat::Grade* e = c.grade(false);
        for (int col : {2, 3, 4})
            QVERIFY(e->columnWidth(col) >= e->larguraMinima(col));
        teste::Captura(c.j, QStringLiteral("picomppb_individual_dcre_grade"));
        c.mostraDCR();
        // The DCR grid's values are wider than the DCR-E grid's: the window at the DCR view's own size.
        QCoreApplication::processEvents();
        c.j->resize(c.j->sizeHint());
        teste::ClicaLinha(c.grade(true), 1);
        QCoreApplication::processEvents();
        teste::Captura(c.j, QStringLiteral("picomppb_individual_dcr_item"));
        // Every titled column of the DCR grid in sight, without scrolling.
        QVERIFY(c.grade(true)->isVisible());
        QVERIFY(!c.grade(true)->horizontalScrollBar()->isVisible());
    }
    // A reload while another page is in front (the save's) loads row 1 but leaves the focus
    // where the user is: keys typed next go to the field in sight.
    void recargaComOutraPaginaNaFrente()
    {
        Cenario c([] { ItemDCRE(101, NFS, QStringLiteral("001"), QStringLiteral("P9"), QStringLiteral("200112345")); });
        teste::ClicaAba(c.j->tabDeclaracao, 0);
        plat::CampoTexto* conta = c.j->txtDadosGerais[3];
        conta->setFocus(Qt::TabFocusReason);
        vHouveAlteracao = true;
        c.salva();
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.principal.focusWidget(), conta);
        QCOMPARE(c.grade(false)->rows(), 2);
        QCOMPARE(c.j->idItemPIcomPPB, 101);
    }
};

QTEST_MAIN(TestePIcomPPBIndividual)
#include "tst_picomppbindividual.moc"
