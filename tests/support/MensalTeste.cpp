/*
 * Sets up the item-page tests and gives them a user's ways into the controls. The fixture stores
 * reference rows and a 02/2009 declaration, lets the test add rows, opens the declaration and
 * clicks the page's tab. The helpers type text, pick list entries with the keys, and click grid
 * rows, tabs and controls. They also read controls back as sorted name=value lines, using the
 * "name(element)" form that Controle and NomeDoControle share.
 */
#include "MensalTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "monthly/DadosGeraisMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Nomeado.h"
#include "reference/DestinosConsulta.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTest>

namespace teste {

namespace {

// Binds `valores` to the placeholders in order and runs the statement on the shared connection.
// The INSERTs below give no column list, so the values must follow each table's column order.
void Insere(const QString& sql, const QVariantList& valores)
{
    vut::ExecutaSQL(vut::cn, vut::Sql(sql, valores));
}

} // namespace

MensalAberta::MensalAberta(int pagina, const std::function<void(const QString& id)>& antesDeAbrir)
{
    vut::RegistraJanelaMensal();
    principal = std::make_unique<vut::frmVUTKOR>();
    if (!principal->MDIForm_Load())
        qFatal("main window did not load");
    principal->show();
    principal->activateWindow();
    if (!QTest::qWaitForWindowActive(principal.get()))
        qWarning("main window not active");

    // The reference rows go in before the declaration is stored, so they are there both for
    // `antesDeAbrir` and for the window.
    for (const auto& [codigo, descricao, unidade] :
         {std::tuple{"12345678", "Parafusos de aço", "KG"}, std::tuple{"87654321", "Porcas de aço", "UN"}})
        Insere(QStringLiteral("INSERT INTO NCM_ITEM VALUES (?, ?, ?)"),
               {QString::fromUtf8(codigo), QString::fromUtf8(descricao), QString::fromUtf8(unidade)});
    for (const auto& [codigo, nome] : {std::pair{"AB", NOME_AB}, std::pair{"ABC", NOME_ABC}, std::pair{"P2", NOME_P2}})
        Insere(QStringLiteral("INSERT INTO PRODUTO VALUES (?, ?)"), {QString::fromUtf8(codigo), nome});
    for (const auto& [codigo, nome] : {std::pair{"01", "CAIXA"}, std::pair{"02", "KILOGRAMA"}, std::pair{"03", "UNIDADE"}})
        Insere(QStringLiteral("INSERT INTO UNIDADE_MEDIDA VALUES (?, ?)"),
               {QString::fromUtf8(codigo), QString::fromUtf8(nome)});

    vut::DadosGeraisMensal d;
    d.mes = QStringLiteral("02");
    d.ano = QStringLiteral("2009");
    d.cnpj = QStringLiteral("11222333000181");
    vut::InstantaneoDadosGerais s;
    vut::GravaDadosGerais(vut::cn, d, s);
    id = s.idMicro;
    if (antesDeAbrir)
        antesDeAbrir(id);
    vut::vHouveAlteracao = false;

    vut::frmAssistenteVUT::idVutMicro = id;
    vut::AbreFormulario(vut::frmCodVUTmensalNovo);
    janela = dynamic_cast<vut::frmVUTmensalNovo*>(vut::Formulario(vut::frmCodVUTmensalNovo));
    if (!janela)
        qFatal("monthly window did not open");
    janela->FuncaoForm(vut::enmAbrirMensal);
    ClicaAba(janela->tabDeclaracao, pagina);
}

MensalAberta::~MensalAberta()
{
    vut::vHouveAlteracao = false;
    vut::frmAssistenteVUT::idVutMicro.clear();
    principal.reset();
    vut::CriaJanelaMensal = nullptr;
}

void Digita(plat::CampoTexto* campo, const QString& texto)
{
    // Selecting everything first makes the typed text replace the old one. An empty text sends no
    // keys, so Delete clears the selection instead.
    campo->setFocus(Qt::TabFocusReason);
    campo->selecionaTudo();
    if (texto.isEmpty())
        QTest::keyClick(campo, Qt::Key_Delete);
    else
        QTest::keyClicks(campo, texto);
}

void Escolhe(plat::Lista* lista, const QString& nome)
{
    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_Home);
    // Stops on the matching entry or on the last one. With three entries and no match the index
    // goes 0, 1, 2 and halts, and the QCOMPARE then fails the test.
    while (lista->texto() != nome && lista->listIndex() < lista->listCount() - 1)
        QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(lista->texto(), nome);
}

void ClicaLinha(plat::Grade* grade, int linha, int coluna)
{
    // `linha` counts data rows from 1, so row 1 is model row 0. The click lands on the centre of
    // the cell's rectangle in the viewport.
    const QRect area = grade->visualRect(grade->model()->index(linha - 1, coluna));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, area.center());
}

void ClicaLinhaVisivel(plat::Grade* grade, int linha)
{
    int coluna = 1;
    // Skips hidden and zero-width columns from column 1 but never goes past the last one. With
    // five columns and columns 1 and 2 hidden, it clicks column 3.
    while (coluna < grade->cols() - 1 && (grade->isColumnHidden(coluna) || grade->columnWidth(coluna) == 0))
        ++coluna;
    ClicaLinha(grade, linha, coluna);
}

void ClicaAEsquerda(QWidget* controle)
{
    QTest::mouseClick(controle, Qt::LeftButton, {}, QPoint(6, controle->height() / 2));
}

bool EscolheComSetas(plat::Lista* lista, const QString& texto)
{
    // The entry is found by its text before the list is touched, so a list without it is left as
    // it was. An empty `texto` is contained in every text, so it matches entry 0.
    int i = 0;
    while (i < lista->listCount() && !lista->list(i).contains(texto))
        ++i;
    if (i == lista->listCount())
        return false;
    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_Home);
    while (lista->listIndex() < i)
        QTest::keyClick(lista, Qt::Key_Down);
    return lista->listIndex() == i;
}

QStringList LinhaDaGrade(const plat::Grade* grade, int linha)
{
    QStringList l;
    for (int c = 0; c < grade->cols(); ++c)
        l << grade->textMatrix(linha, c);
    return l;
}

QWidget* Controle(QWidget* janela, const QString& nome)
{
    // Splits an element name at its parenthesis. For "mskValor(1)" the parenthesis is at 8 and
    // mid(9, 11 - 8 - 2) gives "1", meaning element 1 of mskValor.
    const qsizetype i = nome.indexOf(QLatin1Char('('));
    if (i < 0)
        return vut::LocalizaCampo(janela, nome);
    return vut::LocalizaCampo(janela, nome.left(i), nome.mid(i + 1, nome.size() - i - 2).toInt());
}

QString NomeDoControle(const QWidget* w)
{
    // Uses the element form only when the control carries the index property, which makes this the
    // inverse of Controle.
    const QVariant indice = w->property(plat::PROPRIEDADE_INDICE);
    return indice.isValid() ? QStringLiteral("%1(%2)").arg(w->objectName()).arg(indice.toInt()) : w->objectName();
}

QStringList EstadoDosControles(QWidget* raiz, bool comGrades)
{
    QStringList r;
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        QString v;
        // Types are tried in this order and the first match wins. A button's value is two digits,
        // checked then enabled, so "10" means checked but disabled.
        if (auto* t = qobject_cast<plat::CampoTexto*>(w))
            v = t->texto();
        else if (auto* m = qobject_cast<plat::CampoMascarado*>(w))
            v = m->texto();
        else if (auto* l = qobject_cast<plat::Lista*>(w))
            v = QString::number(l->listIndex());
        else if (auto* o = qobject_cast<QAbstractButton*>(w))
            v = QStringLiteral("%1%2").arg(int(o->isChecked())).arg(int(o->isEnabled()));
        else if (auto* g = qobject_cast<plat::Grade*>(w); g && comGrades)
            v = QStringLiteral("%1/%2").arg(g->rows()).arg(g->row());
        else
            continue;
        r << NomeDoControle(w) + QLatin1Char('=') + v;
    }
    // Sorted so the lines compare equal whatever order findChildren returns the widgets in.
    r.sort();
    return r;
}

void ClicaAba(plat::Abas* abas, int pagina)
{
    QTabBar* barra = abas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

} // namespace teste
