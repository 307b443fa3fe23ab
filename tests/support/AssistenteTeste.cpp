#include "AssistenteTeste.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "monthly/frmVUTmensalNovo.h"
#include "database/AcessoDados.h"

#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

using namespace vut;

namespace teste {

void insere(const Declaracao& d)
{
    ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO VUT (ID_VUT_MICRO, CD_TIPO_VUT, NR_CNPJ_INTERNADOR, "
                                      "DT_REGISTRO_VUT_MICRO, IND_RETIFICACAO) VALUES (?, ?, ?, ?, ?)"),
                       {d.id, d.tipo, d.cnpj, d.criacao, d.retificacao}));
    if (d.tipo == QLatin1String("1")) {
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, 'N')"),
                           {d.id}));
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO NOTA_FISCAL_SAIDA (ID_VUT_MICRO, NR_NF_SAIDA, NR_SERIE_NF_SAIDA) "
                                          "VALUES (?, ?, ?)"),
                           {d.id, d.notaFiscal, d.serie}));
    } else {
        ExecutaSQL(cn, Sql(QStringLiteral("INSERT INTO VUT_MENSAL (ID_VUT_MICRO, DT_REFERENCIA_VUT) VALUES (?, ?)"),
                           {d.id, d.referencia}));
    }
}

Declaracao mensal(const QString& id, const QString& criacao)
{
    Declaracao d;
    d.id = id;
    d.criacao = criacao;
    return d;
}

Ambiente::Ambiente()
{
    RegistraJanelaMensal();
    frmAssistenteVUT::idVutMicro.clear();
    principal.MDIForm_Load();
    principal.resize(1000, 700);
    principal.show();
    principal.activateWindow();
    if (!QTest::qWaitForWindowActive(&principal))
        qWarning("main window not active");
}

Ambiente::~Ambiente()
{
    frmAssistenteVUT::idVutMicro.clear();
}

frmAssistenteVUT* Ambiente::assistente() const
{
    return qobject_cast<frmAssistenteVUT*>(Formulario(frmCodAssistenteVUT));
}

frmAssistenteVUT* Ambiente::abre(const char* comando)
{
    principal.item(QLatin1String(comando))->trigger();
    frmAssistenteVUT* a = assistente();
    if (a && !QTest::qWaitForWindowExposed(a))
        qWarning("assistant not shown");
    return a;
}

int Ambiente::janelasVisiveis() const
{
    int n = 0;
    for (QMdiSubWindow* s : principal.mdiArea()->subWindowList())
        n += s->isVisible() ? 1 : 0;
    return n;
}

QTableView* grade(frmAssistenteVUT* a)
{
    return a->grdAssistenteVUT;
}

QString coluna(frmAssistenteVUT* a, int c)
{
    QStringList r;
    const QAbstractItemModel* m = grade(a)->model();
    for (int l = 0; l < m->rowCount(); ++l)
        r << m->index(l, c).data().toString();
    return r.join(QLatin1Char(','));
}

QString linha(frmAssistenteVUT* a, int l)
{
    QStringList r;
    const QAbstractItemModel* m = grade(a)->model();
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->index(l, c).data().toString();
    return r.join(QLatin1Char('|'));
}

void clicaCabecalho(frmAssistenteVUT* a, int c)
{
    QHeaderView* h = grade(a)->horizontalHeader();
    const QPoint ponto(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, ponto);
}

QPoint centroDaLinha(frmAssistenteVUT* a, int l)
{
    return grade(a)->visualRect(grade(a)->model()->index(l, 0)).center();
}

void clicaLinha(frmAssistenteVUT* a, int l)
{
    QTest::mouseClick(grade(a)->viewport(), Qt::LeftButton, {}, centroDaLinha(a, l));
}

void duploClique(frmAssistenteVUT* a, int l)
{
    QWidget* v = grade(a)->viewport();
    const QPoint p = centroDaLinha(a, l);
    QTest::mouseClick(v, Qt::LeftButton, {}, p);
    QTest::mouseDClick(v, Qt::LeftButton, {}, p);
    // The double click closed the assistant; its widgets go only when the event loop next runs.
    QTest::mouseRelease(v, Qt::LeftButton, {}, p);
}

int linhaAtual(frmAssistenteVUT* a)
{
    return grade(a)->currentIndex().row();
}

} // namespace teste
