// The "PI com PPB" page's four buttons: DCR-E and DCR items included, altered, deleted and the
// entry cleared, with the checks between products, numbers and kinds.
#include "MensalTeste.h"
#include "EntradaInteira.h"

#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/Conexao.h"
#include "declaration/NumerosReducao.h"
#include "monthly/ItensPIcomPPB.h"
#include "monthly/PaginaPIcomPPB.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/MessageBox.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QApplication>
#include <QSqlQuery>
#include <QTest>

using namespace vut;

namespace {

using teste::AMAZONIA;
using teste::AMAZONIA_ALC;
using teste::DEMAIS;
using teste::DEMAIS_ALC;

// Runs one statement with its bound values through ExecutaSQL; every setup insert, rename and view
// change in these tests goes through it, and an empty list serves statements with no placeholders.
void Executa(const QString& sql, const QVariantList& valores) { ExecutaSQL(cn, Sql(sql, valores)); }

// A product code holding an apostrophe, written to PRODUTO by every Cenario so that quoting is
// exercised on include, listing and delete, and so that a DCR refusal can be raised for it.
const QString CODIGO_APOSTROFO = QStringLiteral("D'AGUA");

// A stored item of kind "1" (DCR-E) or "2" (DCR) with one destination per local code.
struct Item {
    // "1" or "2"; it fills the PI com PPB row's kind column and decides whether the destination
    // rows get the three DCR-only values.
    QString tipo;
    QString numero;
    QString codigo;
    // One destination at local "1" unless the item lists more; {"1", "2"} gives the item two
    // destination rows, and so two grid rows.
    QStringList locais = {QStringLiteral("1")};
};

// Opens a monthly declaration on the PI com PPB page with the given items already stored, and
// offers the typing, clicking and reading steps the tests share.
struct Cenario : teste::MensalAberta {
    // Set once in the constructor from the window; all field and button access goes through it.
    PaginaPIcomPPB* p = nullptr;

    // The items are stored inside the base's callback, which receives the new declaration's id, so
    // the grids list them when the page first shows; messages raised while opening and the change
    // flag are reset afterwards, so each test sees only what its own clicks cause.
    explicit Cenario(const QList<Item>& itens = {})
        : MensalAberta(PaginaPIcomPPB::PAGINA, [&](const QString& id) { armazena(id, itens); })
    {
        p = janela->paginaPIcomPPB;
        mensagens.limpa();
        // vHouveAlteracao is global; the tests read it after a click to tell whether a write was
        // reported.
        vHouveAlteracao = false;
    }

    // Writes the apostrophe product, then for each item one ITEM_VUT_MEN row named "Nome de" plus
    // the code, its PI com PPB row and one destination per local. Kind "2" rows get unit value
    // 10,0000000, coefficient 45,00 and unit CAIXA; kind "1" rows leave these null, which Destinos
    // shows as "-".
    static void armazena(const QString& id, const QList<Item>& itens)
    {
        Executa(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {CODIGO_APOSTROFO, QStringLiteral("Caixa d'água")});
        for (const Item& i : itens) {
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, "
                                   "IND_MOD_INTERNACAO) VALUES (?, ?, ?, '2')"),
                    {id, i.codigo, QStringLiteral("Nome de ") + i.codigo});
            // The PI com PPB and destination rows point at the item just inserted, so the id must
            // be read before any further insert.
            const qint64 item = cn->ultimoIdInserido();
            // Column order is item id, number, kind, the same order Numeros prints:
            // "id|200512345|1".
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN_PI_COM_PPB VALUES (?, ?, ?)"), {item, i.numero, i.tipo});
            // Every stored destination has quantity 2,50000, PIS 1,0000000 and COFINS 2,0000000;
            // alteraDCRE expects the quantity and COFINS to remain after an alter that does not
            // touch them.
            for (const QString& l : i.locais)
                Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, "
                                       "QT_PROD_LOC_DEST, VL_II_UNIT_DOLAR, PC_COEF_REDUCAO_II, NM_UNID_MED_DEST, "
                                       "VL_PIS, VL_COFINS) VALUES (?, ?, '2,50000', ?, ?, ?, '1,0000000', "
                                       "'2,0000000')"),
                        {item, l, i.tipo == "2" ? QVariant("10,0000000") : QVariant(),
                         i.tipo == "2" ? QVariant("45,00") : QVariant(), i.tipo == "2" ? QVariant("CAIXA") : QVariant()});
        }
    }

    // Row 0 is the header: one stored destination makes rows() 2, and a stored row is loaded by
    // clicking row 1.
    plat::Grade* gradeDCRE() const { return p->grdConsultaDCRE_fraPIcomPPBMensal; }
    plat::Grade* gradeDCR() const { return p->grdConsultaDCR_fraPIcomPPBMensal; }
    // A real mouse click, so a disabled button ignores it (alteraSemLinha), and after a refusal
    // the focus is still on the button unless the handler moves it (recusasInclusao).
    void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void digita(plat::CampoTexto* campo, const QString& texto) { teste::Digita(campo, texto); }
    // The application's focus widget, compared with the field a handler is expected to focus.
    QWidget* foco() const { return QApplication::focusWidget(); }

    // Fills the DCR-E entry: number, code, local, quantity "3" in the first value field, PIS (a
    // lone comma when the caller passes ","), and COFINS "2". Messages raised while typing are
    // cleared, so only the next click's messages are checked; the quantity is stored as 3,00000.
    void entraDCRE(const QString& numero, const QString& codigo, const QString& local,
                   const QString& pis = QStringLiteral("1,5"))
    {
        digita(p->mskDCREPIcomPPB, numero);
        digita(p->txtCodProdDCREPIcomPPB, codigo);
        teste::Escolhe(p->cboLocalDCRE, local);
        digita(p->mskPIcomPPB[0], QStringLiteral("3"));
        digita(p->mskVlPisDCRE, pis);
        digita(p->mskVlCofinsDCRE, QStringLiteral("2"));
        mensagens.limpa();
    }
    // Picks the DCR option first, since the DCR fields belong to that mode. Value fields 1, 2 and
    // 3 take 12,5, 40 and 3, which incluiDCR reads back as unit value 12,5000000, coefficient
    // 40,00 and quantity 3,00000.
    void entraDCR(const QString& numero, const QString& codigo, const QString& local,
                  const QString& pis = QStringLiteral("1,5"))
    {
        clica(p->optDCR_tabPIcomPPB_Mensal);
        digita(p->mskDCRPIcomPPB, numero);
        digita(p->txtCodProdDCRPIcomPPB, codigo);
        teste::Escolhe(p->cboLocalDCR, local);
        digita(p->mskPIcomPPB[1], QStringLiteral("12,5"));
        digita(p->mskPIcomPPB[2], QStringLiteral("40"));
        digita(p->mskPIcomPPB[3], QStringLiteral("3"));
        teste::Escolhe(p->cboUnidadeDCR, QStringLiteral("KILOGRAMA"));
        digita(p->mskVlPisDCR, pis);
        digita(p->mskVlCofinsDCR, QStringLiteral("2"));
        mensagens.limpa();
    }
    // The window's four keys in the order DCR-E item, DCR-E destination, DCR item, DCR
    // destination; the tests take mid(0, 2) for DCR-E, mid(2) for DCR, and compare them across a
    // refused click to show the loaded row was kept.
    QStringList chaves() const
    {
        return {janela->iditemPIcomPPBDCRE, janela->idDestinoPIcomPPBDCRE, janela->iditemPIcomPPBDCR,
                janela->idDestinoPIcomPPBDCR};
    }
    // One character per button in the order include, alter, delete, clear, "1" when enabled;
    // "1000" means only include is enabled.
    QString botoes() const
    {
        QString r;
        for (QPushButton* b :
             {p->cmdIncluir_tabPIcomPPB, p->cmdAlterar_tabPIcomPPB, p->cmdExcluir_tabPIcomPPB, p->cmdLimpar_tabPIcomPPB})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
};

// Every stored row of the three tables, one text per row.
QStringList Itens()
{
    // One "id|code|name|mode" text per item, sorted by that text, which begins with the id; Ultimo
    // then gives the id of the last row.
    return teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT || '|' || CD_INT_PRODUTO || '|' || NM_INT_PRODUTO || '|' || "
                                          "IND_MOD_INTERNACAO FROM ITEM_VUT_MEN ORDER BY 1"));
}
QStringList Numeros()
{
    // One "id|number|kind" text per PI com PPB row, sorted by item id.
    return teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT || '|' || NR_DCRE_DCR || '|' || CD_TIPO_COEF_REDUCAO "
                                          "FROM ITEM_VUT_MEN_PI_COM_PPB ORDER BY ID_ITEM_VUT"));
}
QStringList Destinos()
{
    // Nine fields per destination: destination id, item id, local, quantity, unit value,
    // coefficient, unit, PIS and COFINS. Nulls print as "-", so a DCR-E row reads
    // "...|1|3,00000|-|-|-|0,0000000|2,0000000".
    return teste::Consulta(QStringLiteral(
        "SELECT ID_DEST_PRODUTO || '|' || ID_ITEM_VUT || '|' || CD_LOCAL_DESTINO || '|' || QT_PROD_LOC_DEST || '|' || "
        "IFNULL(VL_II_UNIT_DOLAR, '-') || '|' || IFNULL(PC_COEF_REDUCAO_II, '-') || '|' || "
        "IFNULL(NM_UNID_MED_DEST, '-') || '|' || VL_PIS || '|' || VL_COFINS FROM DESTINO_ITEM_VUT_MEN ORDER BY 1"));
}
// A snapshot of all three tables, compared before and after a refused click to show nothing was
// written; PRODUTO is left out.
QStringList Tudo() { return Itens() + Numeros() + Destinos(); }
// The first field of the last row, or an empty text for an empty list; "7|AB|..." gives "7".
QString Ultimo(const QStringList& l) { return l.isEmpty() ? QString() : l.constLast().section(QLatin1Char('|'), 0, 0); }

} // namespace

class TestePIcomPPBItens : public QObject {
    Q_OBJECT
private slots:
    // The rows expect nine or ten digits with the year in the first four: 1989 and 2000 give the
    // year message, 2001 and 2002 pass. A sequence of all zeros, eight or eleven digits, or an
    // empty entry give the invalid message, while "2005000001" passes.
    void numeroDCRE_data()
    {
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("recusa");
        const QString ano = msg::DCRE_ANO;
        const QString inv = msg::DCRE_INVALIDO;
        QTest::newRow("nove de 2001") << "200100001" << "";
        QTest::newRow("dez de 2001") << "2001000010" << "";
        QTest::newRow("nove de 2000") << "200012345" << ano;
        QTest::newRow("dez de 2000") << "2000123456" << ano;
        QTest::newRow("nove de 1989") << "198912345" << ano;
        QTest::newRow("nove de 2002") << "200212345" << "";
        QTest::newRow("nove, sequência zero") << "200500000" << inv;
        QTest::newRow("dez, seis zeros") << "2005000000" << inv;
        QTest::newRow("dez, dígito só") << "2005000001" << "";
        QTest::newRow("oito") << "20051234" << inv;
        QTest::newRow("onze") << "20051234567" << inv;
        QTest::newRow("vazio") << "" << inv;
    }
    void numeroDCRE()
    {
        QFETCH(QString, digitos);
        QFETCH(QString, recusa);
        // An empty result means accepted; otherwise the result is expected to be one of the two
        // messages passed in.
        QCOMPARE(RecusaNumeroDCRE(digitos, msg::DCRE_ANO, msg::DCRE_INVALIDO), recusa);
    }

    // Here the year is the last four digits: 1990 to 2001 pass, 1989 and 2002 are refused. A zero
    // sequence is refused as invalid when its year is in range, but with year 2005 the year
    // message is expected, so the year refusal comes first for that row.
    void numeroDCR_data()
    {
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("recusa");
        const QString ano = msg::DCR_ANO;
        const QString inv = msg::DCR_INVALIDO;
        QTest::newRow("1989") << "123451989" << ano;
        QTest::newRow("1990") << "123451990" << "";
        QTest::newRow("2000") << "123452000" << "";
        QTest::newRow("2001") << "123452001" << "";
        QTest::newRow("2002") << "123452002" << ano;
        QTest::newRow("sequência zero") << "000002000" << inv;
        QTest::newRow("sequência zero, ano fora") << "000002005" << ano;
        QTest::newRow("oito") << "12345200" << inv;
        QTest::newRow("onze") << "12345200011" << inv;
    }
    void numeroDCR()
    {
        QFETCH(QString, digitos);
        QFETCH(QString, recusa);
        QCOMPARE(RecusaNumeroDCR(digitos, msg::DCR_ANO, msg::DCR_INVALIDO), recusa);
    }

    // The last four digits become the year after a slash, and the rest is right-aligned to five
    // places: "52000" shows as "    5/2000". A longer prefix is not cut: "1234567890" shows as
    // "123456/7890".
    void numeroDCRMensagem_data()
    {
        QTest::addColumn<QString>("armazenado");
        QTest::addColumn<QString>("exibido");
        QTest::newRow("nove") << "123452000" << "12345/2000";
        QTest::newRow("cinco") << "52000" << "    5/2000";
        QTest::newRow("dez") << "1234567890" << "123456/7890";
    }
    void numeroDCRMensagem()
    {
        QFETCH(QString, armazenado);
        QFETCH(QString, exibido);
        QCOMPARE(NumeroDCRMensagem(armazenado), exibido);
    }

    // Taxes are stored with seven decimals, and a lone comma is stored as zero while blanks become
    // empty text; quantities are stored with five decimals and coefficients with two.
    void formasArmazenadas()
    {
        QCOMPARE(TributoArmazenadoPIcomPPB(QStringLiteral(",")), QStringLiteral("0,0000000"));
        QCOMPARE(TributoArmazenadoPIcomPPB(QStringLiteral(",5")), QStringLiteral("0,5000000"));
        QCOMPARE(TributoArmazenadoPIcomPPB(QStringLiteral("  ")), QStringLiteral(""));
        QCOMPARE(QuantidadeArmazenadaPIcomPPB(QStringLiteral("3")), QStringLiteral("3,00000"));
        QCOMPARE(CoeficienteArmazenadoPIcomPPB(QStringLiteral("40")), QStringLiteral("40,00"));
    }

    // New DCR-E items of nine and ten digits; the same product and number with another local
    // a further destination; the same local again refused with nothing written.
    void incluiDCRE_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::newRow("nove") << "200512345";
        QTest::newRow("dez") << "2005123450";
    }
    // The first include stores PIS "," as 0,0000000, lists the row with its displayed number and
    // clears the code field. The second, at another local, adds only a destination, and the third,
    // at that same local, is refused.
    void incluiDCRE()
    {
        QFETCH(QString, numero);
        Cenario c;
        c.entraDCRE(numero, QStringLiteral("AB"), AMAZONIA, QStringLiteral(","));
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        // The new ids are read back from the tables, since the test cannot know them beforehand.
        const QString item = Ultimo(Itens());
        const QString destino = Ultimo(Destinos());
        // The name comes from the product table (teste::NOME_AB), not from the entry, and the mode
        // is "2".
        QCOMPARE(Itens().constLast(), item + "|AB|" + teste::NOME_AB + "|2");
        QCOMPARE(Numeros(), QStringList{item + "|" + numero + "|1"});
        QCOMPARE(Destinos(), QStringList{destino + "|" + item + "|1|3,00000|-|-|-|0,0000000|2,0000000"});
        QCOMPARE(c.gradeDCRE()->rows(), 2);
        QCOMPARE(c.gradeDCRE()->textMatrix(1, 1), item);
        QCOMPARE(c.gradeDCRE()->textMatrix(1, 2), NumeroDCREExibido(numero));
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), QString());
        // The keys now point at the new row, so a following alter or delete acts on it.
        QCOMPARE(c.chaves().mid(0, 2), (QStringList{item, destino}));

        c.entraDCRE(numero, QStringLiteral("AB"), DEMAIS);
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        // Still one PI com PPB row: the same product and number reuse the item and only add a
        // destination.
        QCOMPARE(Numeros().size(), 1);
        QCOMPARE(Destinos().size(), 2);
        QCOMPARE(c.gradeDCRE()->rows(), 3);
        QCOMPARE(c.gradeDCRE()->textMatrix(2, 1), item);

        // The same local once more.
        c.entraDCRE(numero, QStringLiteral("AB"), DEMAIS);
        const QStringList antes = Tudo();
        const QStringList chaves = c.chaves();
        // Cleared, so that any write during the refused click would show up in the flag.
        vHouveAlteracao = false;
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Produto já incluído para este local de destino.")});
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        // After this refusal the focus goes to the number field, unlike the refusals in
        // recusasInclusao.
        QCOMPARE(c.foco(), c.p->mskDCREPIcomPPB);
        QCOMPARE(Tudo(), antes);
        QCOMPARE(c.chaves(), chaves);
        // The entry keeps what was typed, so the user can correct it.
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), QStringLiteral("AB"));
        QVERIFY(!vHouveAlteracao);
    }

    // PIS/PASEP and COFINS may be left blank: the blank is stored as the empty text, on include
    // and on alter, while a lone comma is stored as zero.
    void tributosEmBranco_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::newRow("DCR-E") << false;
        QTest::newRow("DCR") << true;
    }
    // Runs the same steps in either mode, taking the PIS, COFINS and grid of that mode.
    void tributosEmBranco()
    {
        QFETCH(bool, dcr);
        Cenario c;
        if (dcr)
            c.entraDCR(QStringLiteral("123452000"), QStringLiteral("ABC"), AMAZONIA);
        else
            c.entraDCRE(QStringLiteral("200512345"), QStringLiteral("AB"), AMAZONIA);
        plat::CampoTexto* pis = dcr ? c.p->mskVlPisDCR : c.p->mskVlPisDCRE;
        plat::CampoTexto* cofins = dcr ? c.p->mskVlCofinsDCR : c.p->mskVlCofinsDCRE;
        // IFNULL tells an empty text from a null: "|0,0000000" shows PIS stored as empty text, not
        // as "<NULL>".
        const auto tributos = [] {
            return teste::Consulta(QStringLiteral("SELECT IFNULL(VL_PIS, '<NULL>') || '|' || "
                                                  "IFNULL(VL_COFINS, '<NULL>') FROM DESTINO_ITEM_VUT_MEN"));
        };
        c.digita(pis, QString());
        c.digita(cofins, QStringLiteral(","));
        c.mensagens.limpa();
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(tributos(), QStringList{"|0,0000000"});

        plat::Grade* grade = dcr ? c.gradeDCR() : c.gradeDCRE();
        // Loading the row puts the stored values back in the fields, and the blank PIS reads back
        // as blank.
        teste::ClicaLinha(grade, 1);
        QCOMPARE(pis->texto(), QString());
        c.digita(pis, QStringLiteral(","));
        c.digita(cofins, QString());
        c.mensagens.limpa();
        c.clica(c.p->cmdAlterar_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        // The values are swapped on alter: PIS becomes 0,0000000 and COFINS the empty text.
        QCOMPARE(tributos(), QStringList{"0,0000000|"});
    }

    // The DCR include stores kind "2", all three DCR values and the unit, and AMAZONIA_ALC becomes
    // local "3". The same entry again gives the shorter "Produto já incluído." and puts the focus
    // on the DCR number field.
    void incluiDCR()
    {
        Cenario c;
        c.entraDCR(QStringLiteral("123452000"), QStringLiteral("ABC"), AMAZONIA_ALC);
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        const QString item = Ultimo(Itens());
        const QString destino = Ultimo(Destinos());
        QCOMPARE(Numeros(), QStringList{item + "|123452000|2"});
        QCOMPARE(Destinos(),
                 QStringList{destino + "|" + item + "|3|3,00000|12,5000000|40,00|KILOGRAMA|1,5000000|2,0000000"});
        QCOMPARE(c.gradeDCR()->rows(), 2);
        // The DCR keys are set; the DCR-E keys in mid(0, 2) are not checked here.
        QCOMPARE(c.chaves().mid(2), (QStringList{item, destino}));

        c.entraDCR(QStringLiteral("123452000"), QStringLiteral("ABC"), AMAZONIA_ALC);
        const QStringList antes = Tudo();
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Produto já incluído.")});
        QCOMPARE(c.foco(), c.p->mskDCRPIcomPPB);
        QCOMPARE(Tudo(), antes);
    }

    // The refusals of the include: one message each, nothing written, the entry as typed.
    void recusasInclusao_data()
    {
        // Stored items are DCR-E AB (nine digits), DCR-E ABC (ten digits) and DCR P2. A product
        // stored under the other kind is refused, and the message gives the other number in its
        // display form ("2005/12345", "2006/00000-1", "12345/2000"). A DCR number used by another
        // product is refused as well. Lower-case codes match the stored capitals.
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("DCR-E contra item DCR")
            << false << "200512345" << "P2" << "o produto P2 já foi relacionado no DCR 12345/2000.";
        QTest::newRow("DCR contra DCR-E de nove")
            << true << "543212000" << "AB" << "o produto AB já foi relacionado no DCR-E 2005/12345.";
        QTest::newRow("DCR contra DCR-E de dez")
            << true << "543212000" << "ABC" << "o produto ABC já foi relacionado no DCR-E 2006/00000-1.";
        QTest::newRow("DCR, número de outro produto")
            << true << "123452000" << CODIGO_APOSTROFO
            << "Este número do DCR já foi utilizado para \ro código do produto: P2";
        QTest::newRow("DCR-E, minúsculas contra item DCR")
            << false << "200512345" << "p2" << "o produto P2 já foi relacionado no DCR 12345/2000.";
        QTest::newRow("DCR, minúsculas contra item DCR-E")
            << true << "543212000" << "ab" << "o produto AB já foi relacionado no DCR-E 2005/12345.";
    }
    void recusasInclusao()
    {
        QFETCH(bool, dcr);
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        // Every stored item has local "1" and the entry uses DEMAIS, which incluiDCRE shows to be
        // another local, so no local conflict interferes with the refusal being tested.
        Cenario c({{"1", "200512345", "AB"}, {"1", "2006000001", "ABC"}, {"2", "123452000", "P2"}});
        if (dcr)
            c.entraDCR(numero, codigo, DEMAIS);
        else
            c.entraDCRE(numero, codigo, DEMAIS);
        const QStringList antes = Tudo();
        const QStringList chaves = c.chaves();
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Critico);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(Tudo(), antes);
        QCOMPARE(c.chaves(), chaves);
        QVERIFY(!vHouveAlteracao);
        // No focus moved: it stays where the click left it.
        QCOMPARE(c.foco(), c.p->cmdIncluir_tabPIcomPPB);
        // The code as the product table spells it (the fixture's are in upper case).
        QCOMPARE((dcr ? c.p->txtCodProdDCRPIcomPPB : c.p->txtCodProdDCREPIcomPPB)->texto(), codigo.toUpper());
    }

    // A product already on one DCR number is refused under another number; the expected text is
    // compared exactly, spacing included.
    void outroNumeroDoProdutoDCR()
    {
        Cenario c({{"2", "123452000", "P2"}});
        c.entraDCR(QStringLiteral("543212000"), QStringLiteral("P2"), DEMAIS);
        const QStringList antes = Tudo();
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("O produto P2já foi relacionado no DCR 12345/2000.")});
        QCOMPARE(Tudo(), antes);
    }

    // One DCR-E number for two products: two items. A code typed in lower case adds a
    // destination to the item stored in capitals.
    void mesmoNumeroEMaiusculas()
    {
        // The same DCR-E number with another product makes a second item. Then "ab" at another
        // local adds a destination to AB's item, the older one (MIN id), which ends with two
        // destinations.
        Cenario c({{"1", "200512345", "AB"}});
        c.entraDCRE(QStringLiteral("200512345"), QStringLiteral("ABC"), AMAZONIA);
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Numeros().size(), 2);

        c.entraDCRE(QStringLiteral("200512345"), QStringLiteral("ab"), DEMAIS);
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().size(), 2);
        QCOMPARE(Destinos().size(), 3);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT COUNT(*) FROM DESTINO_ITEM_VUT_MEN WHERE ID_ITEM_VUT = "
                                                "(SELECT MIN(ID_ITEM_VUT) FROM ITEM_VUT_MEN)")),
                 QStringList{"2"});
    }

    // A row loaded, another local chosen, included without entering the number field.
    void destinoDaLinhaCarregada()
    {
        // Loading the row fills the number and code, so choosing DEMAIS_ALC and including adds
        // destination "4" under the same item without retyping.
        Cenario c({{"1", "2005123450", "AB"}});
        const QString item = Ultimo(Itens());
        teste::ClicaLinha(c.gradeDCRE(), 1);
        teste::Escolhe(c.p->cboLocalDCRE, DEMAIS_ALC);
        c.mensagens.limpa();
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Itens().size(), 1);
        QCOMPARE(Destinos().constLast().section('|', 1, 2), item + "|4");
    }

    // A refused include of a further destination keeps the keys of the row last loaded: the
    // delete then removes that row's destination under its own item.
    void recusaMantemChaves()
    {
        // Grid rows 1 to 3 are AB at local 1 and ABC at locals 1 and 2; row 3 loads the ABC item's
        // key (itens.at(1)).
        Cenario c({{"1", "200512345", "AB", {"1"}}, {"1", "200612345", "ABC", {"1", "2"}}});
        const QStringList itens = teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN ORDER BY 1"));
        teste::ClicaLinha(c.gradeDCRE(), 3);
        const QStringList chaves = c.chaves();
        QCOMPARE(chaves.at(0), itens.at(1));
        // Only the entry fields are cleared; the entry is then filled with AB at local 1, which AB
        // already has, so the include is refused.
        c.p->LimpaCamposDCREPIcomPPB();
        c.entraDCRE(QStringLiteral("200512345"), QStringLiteral("AB"), AMAZONIA);
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Produto já incluído para este local de destino.")});
        QCOMPARE(c.chaves(), chaves);

        c.mensagens.limpa();
        // The answer is queued for the confirmation box, which the delete must show before
        // writing.
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Deseja realmente excluir?")});
        QCOMPARE(Itens().size(), 2);
        // The destination left out is ABC's at local 2, the row loaded before the refusal, and
        // AB's row is untouched.
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT || '|' || CD_LOCAL_DESTINO FROM "
                                                "DESTINO_ITEM_VUT_MEN ORDER BY ID_DEST_PRODUTO")),
                 (QStringList{itens.at(0) + "|1", itens.at(1) + "|1"}));
    }

    // An empty focus column means the row does not check focus. "Produto mudado" changes the code
    // of the loaded row; the other rows use another stored number, or a local the loaded item
    // already has in another destination.
    void alteracaoRecusada_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("produto mudado") << false << "200512345" << "ABC" << AMAZONIA
                                        << "O produto não pode ser alterado." << "";
        QTest::newRow("número de outro DCR-E") << false << "200712345" << "AB" << AMAZONIA << "DCR-E já incluído."
                                               << "mskDCREPIcomPPB";
        QTest::newRow("local que o item tem") << false << "200512345" << "AB" << DEMAIS
                                              << "Local de destino já informado anteriormente para este produto."
                                              << "cboLocalDCRE";
        QTest::newRow("número de outro DCR") << true << "543212000" << "P2" << AMAZONIA << "DCR já incluído."
                                             << "mskDCRPIcomPPB";
        QTest::newRow("DCR, local que o item tem") << true << "123452000" << "P2" << DEMAIS
                                                   << "Local de destino já informado anteriormente para este produto."
                                                   << "cboLocalDCR";
    }
    void alteracaoRecusada()
    {
        QFETCH(bool, dcr);
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        QFETCH(QString, local);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        // Each grid's row 1 is loaded; AB and P2 each have locals "1" and "2", so DEMAIS there
        // collides with the item's own other destination.
        Cenario c({{"1", "200512345", "AB", {"1", "2"}},
                   {"1", "200712345", "ABC"},
                   {"2", "123452000", "P2", {"1", "2"}},
                   {"2", "543212000", "AB2"}});
        // The DCR grid belongs to the DCR mode, which has to be chosen before its row is clicked.
        if (dcr)
            c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        teste::ClicaLinha(dcr ? c.gradeDCR() : c.gradeDCRE(), 1);
        if (dcr)
            c.entraDCR(numero, codigo, local);
        else
            c.entraDCRE(numero, codigo, local);
        const QStringList antes = Tudo();
        c.clica(c.p->cmdAlterar_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{mensagem});
        QCOMPARE(Tudo(), antes);
        QVERIFY(!vHouveAlteracao);
        // The focus is looked up by control name, so a single column can point at either mode's
        // field.
        if (!foco.isEmpty())
            QCOMPARE(c.foco(), teste::Controle(c.janela, foco));
    }

    // With no row loaded, the alter button is disabled, so the handler is called directly; its
    // message names whichever mode is chosen.
    void alteraSemLinha()
    {
        Cenario c;
        c.clica(c.p->cmdAlterar_tabPIcomPPB);
        QVERIFY(!c.p->cmdAlterar_tabPIcomPPB->isEnabled()); // a disabled button takes no click
        c.p->cmdAlterar_tabPIcomPPB_Click();
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Inclua uma DCR-E ou selecione no grid")});
        c.mensagens.limpa();
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        c.p->cmdAlterar_tabPIcomPPB_Click();
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Inclua uma DCR ou selecione no grid")});
    }

    // A DCR item of two destinations, one under a local name longer than 25 characters,
    // altered in its values; then an item of one destination moved to another local.
    void alteraDCR()
    {
        // P2's first destination is local "4" (DEMAIS_ALC, the long name); AB has one destination
        // at local "2".
        Cenario c({{"2", "123452000", "P2", {"4", "1"}}, {"2", "543212000", "AB", {"2"}}});
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        // The grid gets focus before the click, as a user's click would give it.
        c.gradeDCR()->setFocus();
        teste::ClicaLinha(c.gradeDCR(), 1);
        QCOMPARE(c.p->cboLocalDCR->texto(), DEMAIS_ALC);
        const QString destino = c.chaves().at(3);
        c.digita(c.p->mskPIcomPPB[3], QStringLiteral("9"));
        c.mensagens.limpa();
        c.clica(c.p->cmdAlterar_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT CD_LOCAL_DESTINO || '|' || QT_PROD_LOC_DEST FROM "
                                                "DESTINO_ITEM_VUT_MEN WHERE ID_DEST_PRODUTO = ") + destino),
                 QStringList{"4|9,00000"});
        QCOMPARE(c.foco(), c.p->mskDCRPIcomPPB);
        // After an alter the code is cleared and only include stays enabled, so the next alter
        // needs a row loaded again.
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QCOMPARE(c.p->txtCodProdDCRPIcomPPB->texto(), QString());

        // The one-destination item moved to a local another item has.
        teste::ClicaLinha(c.gradeDCR(), 3);
        QCOMPARE(c.p->txtCodProdDCRPIcomPPB->texto(), QStringLiteral("AB"));
        const QString outro = c.chaves().at(3);
        teste::Escolhe(c.p->cboLocalDCR, AMAZONIA);
        c.mensagens.limpa();
        c.clica(c.p->cmdAlterar_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT CD_LOCAL_DESTINO FROM DESTINO_ITEM_VUT_MEN "
                                                "WHERE ID_DEST_PRODUTO = ") + outro),
                 QStringList{"1"});
    }

    // The DCR-E alter of number and values; the code stays as the row has it.
    void alteraDCRE()
    {
        // The number becomes ten digits and PIS becomes zero, while the code, local, quantity
        // 2,50000 and COFINS stay as stored; the keys stay the same.
        Cenario c({{"1", "200512345", "AB"}});
        teste::ClicaLinha(c.gradeDCRE(), 1);
        const QStringList chaves = c.chaves();
        c.digita(c.p->mskDCREPIcomPPB, QStringLiteral("2008123450"));
        c.digita(c.p->mskVlPisDCRE, QStringLiteral(","));
        c.mensagens.limpa();
        c.clica(c.p->cmdAlterar_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(Numeros(), QStringList{chaves.at(0) + "|2008123450|1"});
        QCOMPARE(Destinos(), QStringList{chaves.at(1) + "|" + chaves.at(0) + "|1|2,50000|-|-|-|0,0000000|2,0000000"});
        QCOMPARE(c.foco(), c.p->mskDCREPIcomPPB);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // The row the DCR-E grid loads while the declaration opens is the entry a click on it
    // leaves (the DCR grid, not focused, loads none); a value changed then alters it.
    void linhaDaAbertura_data()
    {
        QTest::addColumn<bool>("dcr");
        QTest::newRow("DCR-E") << false;
        QTest::newRow("DCR") << true;
    }
    // The stored item has kind "1" or "2" to match the mode; the entry state snapshot at opening
    // is compared after a click on row 1.
    void linhaDaAbertura()
    {
        QFETCH(bool, dcr);
        Cenario c({{dcr ? "2" : "1", dcr ? "123452000" : "200512345", "AB"}});
        QWidget* pagina = c.janela->tabDeclaracao->currentWidget();
        const QStringList aberta = teste::EstadoDaEntrada(pagina);
        // At opening only the DCR-E entry holds a row; the DCR entry stays empty.
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), dcr ? QString() : QStringLiteral("AB"));
        QCOMPARE(c.p->txtCodProdDCRPIcomPPB->texto(), QString());
        // The destination list, filled after the grids, has the row's entry chosen.
        QCOMPARE(c.p->cboLocalDCRE->texto(), dcr ? QString() : AMAZONIA);
        teste::ClicaLinha(dcr ? c.gradeDCR() : c.gradeDCRE(), 1);
        // For DCR-E, clicking the row loaded at opening leaves the entry exactly as it was, so the
        // opening load and a click fill the same state.
        if (!dcr)
            QCOMPARE(teste::EstadoDaEntrada(pagina), aberta);
        // Index 3 is the DCR quantity field and index 0 the DCR-E one; 9 is stored as 9,00000.
        c.digita(c.p->mskPIcomPPB[dcr ? 3 : 0], QStringLiteral("9"));
        c.mensagens.limpa();
        c.clica(c.p->cmdAlterar_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT QT_PROD_LOC_DEST FROM DESTINO_ITEM_VUT_MEN")),
                 QStringList{"9,00000"});
    }

    // Only values changed on a DCR-E row whose number another product also has: the number
    // conflict would find both items, and the local test the row's own destination, so the
    // alter going through shows that neither check ran.
    void alteraSemConflitoQuandoNumeroELocalMantidos()
    {
        // Two items share one DCR-E number; only PIS changes on row 1.
        Cenario c({{"1", "200512345", "AB"}, {"1", "200512345", "ABC"}});
        teste::ClicaLinha(c.gradeDCRE(), 1);
        const QStringList chaves = c.chaves();
        c.digita(c.p->mskVlPisDCRE, QStringLiteral("7"));
        c.mensagens.limpa();
        c.clica(c.p->cmdAlterar_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(vHouveAlteracao);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT CD_LOCAL_DESTINO || '|' || VL_PIS FROM DESTINO_ITEM_VUT_MEN "
                                                "WHERE ID_DEST_PRODUTO = ") + chaves.at(1)),
                 QStringList{"1|7,0000000"});
        // Both PI com PPB rows remain with their shared number.
        QCOMPARE(Numeros().size(), 2);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
    }

    // An include whose item lookup (no PI com PPB table to read) or whose lookup of the found
    // item's destination (no destination table) does not open stops quietly: no message, no
    // end of the program, nothing written and the entry as typed.
    void inclusaoComConsultaQueNaoAbre_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::newRow("item") << "ITEM_VUT_MEN_PI_COM_PPB";
        QTest::newRow("destino do item achado") << "DESTINO_ITEM_VUT_MEN";
    }
    // Renaming the table makes any query on it fail. Otherwise this include would add a
    // destination at DEMAIS to AB's item.
    void inclusaoComConsultaQueNaoAbre()
    {
        QFETCH(QString, tabela);
        Cenario c({{"1", "200512345", "AB"}});
        c.entraDCRE(QStringLiteral("200512345"), QStringLiteral("AB"), DEMAIS);
        const QStringList itens = Itens();
        const QStringList chaves = c.chaves();
        // Kept so the test can show that the entry fields were not cleared.
        const QString pis = c.p->mskVlPisDCRE->texto();
        Executa(QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" RENAME TO FORA_DE_ALCANCE"), {});
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QVERIFY(!vHouveAlteracao);
        QCOMPARE(Itens(), itens);
        QCOMPARE(c.chaves(), chaves);
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), QStringLiteral("AB"));
        QCOMPARE(c.p->mskVlPisDCRE->texto(), pis);
        // Renamed back before Destinos and Numeros, which query the original names; the single
        // rows show nothing was written.
        Executa(QStringLiteral("ALTER TABLE FORA_DE_ALCANCE RENAME TO ") + tabela, {});
        QCOMPARE(Destinos().size(), 1);
        QCOMPARE(Numeros().size(), 1);
    }

    void exclui()
    {
        // Grid rows are AB at locals 1 and 2, then ABC; the item ids are kept to check which item
        // survives.
        Cenario c({{"1", "200512345", "AB", {"1", "2"}}, {"1", "200612345", "ABC"}});
        const QStringList itens = teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN ORDER BY 1"));

        // No: nothing written, the three buttons disabled.
        teste::ClicaLinha(c.gradeDCRE(), 1);
        const QStringList antes = Tudo();
        c.mensagens.limpa();
        // The confirmation uses the information icon with Yes/No buttons; a No writes nothing and
        // leaves only include enabled.
        c.mensagens.responde(plat::Resposta::Nao);
        c.clica(c.p->cmdExcluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.ultima().icone, plat::Icone::Informacao);
        QCOMPARE(c.mensagens.ultima().botoes, plat::Botoes::SimNao);
        QCOMPARE(c.mensagens.ultima().titulo, TITULO_SISTEMA);
        QCOMPARE(Tudo(), antes);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));
        QVERIFY(!vHouveAlteracao);

        // One of two destinations: the item stays, the entry shows the first remaining row.
        teste::ClicaLinha(c.gradeDCRE(), 1);
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabPIcomPPB);
        QVERIFY(vHouveAlteracao);
        QCOMPARE(Itens().size(), 2);
        QCOMPARE(Destinos().size(), 2);
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), QStringLiteral("AB"));
        QCOMPARE(c.p->cboLocalDCRE->texto(), DEMAIS);
        QCOMPARE(c.botoes(), QStringLiteral("1000"));

        // The only destination: item and PI com PPB row go too.
        teste::ClicaLinha(c.gradeDCRE(), 2);
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), QStringLiteral("ABC"));
        c.mensagens.responde(plat::Resposta::Sim);
        // Deleting ABC's only destination also removes its item and PI com PPB row, leaving AB's
        // item.
        c.clica(c.p->cmdExcluir_tabPIcomPPB);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN ORDER BY 1")),
                 QStringList{itens.at(0)});
        QCOMPARE(Numeros().size(), 1);

        // A row key without its destination key.
        c.janela->idDestinoPIcomPPBDCRE.clear();
        c.mensagens.limpa();
        c.p->cmdExcluir_tabPIcomPPB_Click();
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Inclua uma DCR-E ou selecione no grid")});
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        c.janela->iditemPIcomPPBDCR = QStringLiteral("1");
        c.mensagens.limpa();
        c.p->cmdExcluir_tabPIcomPPB_Click();
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Inclua uma DCR ou selecione no grid")});
    }

    // A delete whose look at the item's remaining destinations does not open: the destination
    // table seen through a view whose extra column fails once a destination has gone, so only
    // that look fails. The program goes on, no message, the item row kept.
    void exclusaoComConsultaQueNaoAbre()
    {
        // AB has destinations at locals 1 and 2, and row 1 is loaded.
        Cenario c({{"1", "200512345", "AB", {"1", "2"}}});
        teste::ClicaLinha(c.gradeDCRE(), 1);
        const QString item = c.chaves().at(0);
        // The view adds a column computed as ABS of FALHA's value, which is null while FALHA is
        // empty. The trigger deletes through to the real table, then stores the smallest 64-bit
        // integer, whose ABS fails in SQLite with an integer overflow, so every later read of the
        // view fails while the delete itself succeeds.
        for (const char* sql :
             {"ALTER TABLE DESTINO_ITEM_VUT_MEN RENAME TO DESTINO_GUARDADO", "CREATE TABLE FALHA (VALOR INTEGER)",
              "CREATE VIEW DESTINO_ITEM_VUT_MEN AS SELECT D.*, (SELECT ABS(VALOR) FROM FALHA) AS X "
              "FROM DESTINO_GUARDADO D",
              "CREATE TRIGGER FALHA_APOS_EXCLUSAO INSTEAD OF DELETE ON DESTINO_ITEM_VUT_MEN BEGIN "
              "DELETE FROM DESTINO_GUARDADO WHERE ID_DEST_PRODUTO = OLD.ID_DEST_PRODUTO; "
              "INSERT INTO FALHA VALUES (-9223372036854775807 - 1); END"})
            Executa(QString::fromLatin1(sql), {});
        c.mensagens.limpa();
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList{QStringLiteral("Deseja realmente excluir?")});
        // The delete of the local-1 destination is kept and reported: local 2 remains in the real
        // table and the item row stays.
        QVERIFY(vHouveAlteracao);
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT CD_LOCAL_DESTINO FROM DESTINO_GUARDADO")), QStringList{"2"});
        QCOMPARE(teste::Consulta(QStringLiteral("SELECT ID_ITEM_VUT FROM ITEM_VUT_MEN")), QStringList{item});
        // Two grid rows, the header and one destination.
        QCOMPARE(c.gradeDCRE()->rows(), 2);
        // Dropped in reverse order of creation before the real table gets its name back.
        for (const char* sql : {"DROP TRIGGER FALHA_APOS_EXCLUSAO", "DROP VIEW DESTINO_ITEM_VUT_MEN", "DROP TABLE FALHA",
                                "ALTER TABLE DESTINO_GUARDADO RENAME TO DESTINO_ITEM_VUT_MEN"})
            Executa(QString::fromLatin1(sql), {});
    }

    void limpaDCR()
    {
        // One row is loaded in each mode; all destinations are then deleted, bypassing the page.
        Cenario c({{"1", "200512345", "AB"}, {"2", "123452000", "P2"}});
        teste::ClicaLinha(c.gradeDCRE(), 1);
        c.clica(c.p->optDCR_tabPIcomPPB_Mensal);
        c.gradeDCR()->setFocus();
        teste::ClicaLinha(c.gradeDCR(), 1);
        Executa(QStringLiteral("DELETE FROM DESTINO_ITEM_VUT_MEN"), {});
        // In DCR mode the clear empties only the DCR entry, and its grid rereads the tables and
        // lists nothing; the DCR-E entry and grid stay as they were.
        c.clica(c.p->cmdLimpar_tabPIcomPPB);
        QCOMPARE(c.p->txtCodProdDCRPIcomPPB->texto(), QString());
        QCOMPARE(c.gradeDCR()->rows(), 1);
        QCOMPARE(c.p->txtCodProdDCREPIcomPPB->texto(), QStringLiteral("AB"));
        QCOMPARE(c.gradeDCRE()->rows(), 2);
    }

    // A code holding an apostrophe goes in, lists and goes out as any other.
    void apostrofo()
    {
        // The code is listed in grid column 3, and the delete leaves all three tables empty.
        Cenario c;
        c.entraDCRE(QStringLiteral("200512345"), CODIGO_APOSTROFO, AMAZONIA);
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(c.mensagens.textos(), QStringList());
        QCOMPARE(c.gradeDCRE()->textMatrix(1, 3), CODIGO_APOSTROFO);
        teste::ClicaLinha(c.gradeDCRE(), 1);
        c.mensagens.responde(plat::Resposta::Sim);
        c.clica(c.p->cmdExcluir_tabPIcomPPB);
        QCOMPARE(Tudo(), QStringList());
    }

    // The page's writes belong to the window's transaction: a save keeps them, a No on
    // closing drops what came after it.
    void salvaEFecha()
    {
        // The save clears the change flag; the second include, made after the save, is undone by
        // answering No on closing.
        Cenario c;
        c.entraDCRE(QStringLiteral("200512345"), QStringLiteral("AB"), AMAZONIA);
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        c.principal->item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
        QVERIFY(!vHouveAlteracao);
        c.entraDCRE(QStringLiteral("200512345"), QStringLiteral("AB"), DEMAIS);
        c.clica(c.p->cmdIncluir_tabPIcomPPB);
        QCOMPARE(Destinos().size(), 2);
        // Read while the window is open, so the file can be reopened after the window closes.
        const QString caminho = c.banco.caminhoBanco();
        c.mensagens.responde(plat::Resposta::Nao);
        c.principal->item(QStringLiteral("mnuDeclaracaoFechar"))->trigger();
        QVERIFY(!Formulario(frmCodVUTmensalNovo));
        // A separate connection reads the file independently of the closed window: one
        // destination, the saved one.
        Conexao outra;
        QVERIFY(outra.abre(caminho));
        QSqlQuery q(outra.db());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM DESTINO_ITEM_VUT_MEN")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }
};

// Creates the QApplication the widgets and focus queries need, then runs each private slot in
// turn, with each _data slot feeding its rows to the slot of the same name.
QTEST_MAIN(TestePIcomPPBItens)
#include "tst_picomppbitens.moc"
