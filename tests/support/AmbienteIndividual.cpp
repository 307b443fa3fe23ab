/*
 * Sets up the individual declaration window for tests on top of the main window and a seeded
 * database. The constructor clears the assistant's shared `idVutMicro`, loads and shows the main
 * window, waits until it is active and inserts states and units. Windows are reached as the
 * program reaches them: by menu commands (`nova`, `salva`, `fecha`) or, for a stored declaration,
 * by setting the assistant's id and calling the form's open function (`abre`). They are then
 * looked up by form code through `janela`. The static helpers fill page 0, seed a stored
 * declaration with its invoice and NCM items, and map short names to fields. `gravado` reads the
 * file back through a separate connection.
 */
#include "AmbienteIndividual.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "database/AcessoDados.h"
#include "individual/frmVUTindividualNovo.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAction>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <tuple>

namespace teste {

using namespace vut;

// `banco` is built with `false`, so it copies the database but opens no connection of its own; the
// seeding inserts run after `MDIForm_Load`.
AmbienteIndividual::AmbienteIndividual()
{
    // Without this, an id left by an earlier test would still be set when the main window loads.
    frmAssistenteVUT::idVutMicro.clear();
    principal.MDIForm_Load();
    principal.resize(1000, 760);
    principal.show();
    principal.activateWindow();
    // QVERIFY returns from the constructor on failure, so the test is marked failed and the
    // seeding below is skipped.
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    // Four states, each named "Estado " plus its code, e.g. "Estado SP".
    for (const char* uf : {"SP", "AC", "RJ", "AM"})
        ExecutaSQL(cn, Sql("INSERT INTO UNIDADE_FEDERATIVA (CD_UF_DESTINO, NM_UF) VALUES (?, ?)",
                           {uf, QStringLiteral("Estado ") + QLatin1String(uf)}));
    // Units coded 10, 11 and 12.
    for (const auto& [codigo, nome] : {std::pair{"10", "UNIDADE"}, std::pair{"11", "METRO"}, std::pair{"12", "LITRO"}})
        ExecutaSQL(cn, Sql("INSERT INTO UNIDADE_MEDIDA (CD_UNID_MEDIDA, NM_MEDIDA) VALUES (?, ?)", {codigo, nome}));
}

// Cleared again so the next test starts without this test's declaration id.
AmbienteIndividual::~AmbienteIndividual() { frmAssistenteVUT::idVutMicro.clear(); }

// Null when the form found under that code is not an `frmVUTindividualNovo`, as `qobject_cast`
// gives.
frmVUTindividualNovo* AmbienteIndividual::janela() const
{
    return qobject_cast<frmVUTindividualNovo*>(Formulario(frmCodVUTindividualNovo));
}

frmVUTindividualNovo* AmbienteIndividual::nova()
{
    // The menu trigger returns nothing, so the opened window is found afterwards by its form code.
    principal.item("mnuDeclaracaoNovaIndividual")->trigger();
    return janela();
}

frmVUTindividualNovo* AmbienteIndividual::abre(const QString& id)
{
    // Mirrors the assistant: the id is set, panel 2 shows it, the form is opened and then told to
    // load the individual declaration.
    frmAssistenteVUT::idVutMicro = id;
    principal.definePainel(2, id);
    AbreFormulario(frmCodVUTindividualNovo);
    // Guarded because the form may not have opened; the final lookup can then still be null.
    if (auto* j = janela())
        j->FuncaoForm(enmAbrirIndividual);
    return janela();
}

void AmbienteIndividual::preencheDadosGerais(frmVUTindividualNovo* j)
{
    // Fields are addressed by array index, with the same index-to-meaning map as `campo` below
    // (e.g. `mskDadosGerais[1]` is the CNPJ). Dates are typed as ddmmyyyy digits.
    j->mskDadosGerais[1]->defineTexto(QStringLiteral("11222333000181"));
    j->mskDadosGerais[2]->defineTexto(QStringLiteral("12345678"));
    j->txtDadosGerais[1]->defineTexto(QStringLiteral("001"));
    j->txtDadosGerais[2]->defineTexto(QStringLiteral("1234"));
    j->txtDadosGerais[3]->defineTexto(QStringLiteral("12345X"));
    j->mskDadosGeraisIndividual[3]->defineTexto(QStringLiteral("1234"));
    j->txtDadosGeraisIndividual[1]->defineTexto(QStringLiteral("AB"));
    j->mskDadosGeraisIndividual[0]->defineTexto(QStringLiteral("05032009"));
    j->mskDadosGeraisIndividual[1]->defineTexto(QStringLiteral("06032009"));
    j->txtDadosGeraisIndividual[2]->defineTexto(QStringLiteral("5101"));
    // The company option is set before the recipient's CNPJ is written.
    j->optCNPJ_tabDadosGerais_Individual->setValue(true);
    j->mskDadosGeraisIndividual[2]->defineTexto(QStringLiteral("11444777000161"));
    // Selects SP by scanning the list. If SP is absent the index is left as it was; if it appears
    // twice the last match wins.
    for (int i = 0; i < j->cboUF->listCount(); ++i)
        if (j->cboUF->list(i) == QLatin1String("SP"))
            j->cboUF->setListIndex(i);
}

void AmbienteIndividual::gravaDeclaracaoComNota(const QString& id, qint64 idNfs)
{
    // Type '1' marks the declaration as individual, matching the `VUT_INDIVIDUAL` row added next.
    ExecutaSQL(cn, Sql("INSERT INTO VUT (ID_VUT_MICRO, NR_CNPJ_INTERNADOR, NR_INSCRICAO_EST, NR_BANCO_ARREC, "
                       "NR_AG_BCO_ARREC, NR_CC_AG_BCO_ARREC, CD_TIPO_VUT) VALUES (?, '11222333000181', "
                       "'12345678901234', '001', '1234', '12345X', '1')",
                       {id}));
    ExecutaSQL(cn, Sql("INSERT INTO VUT_INDIVIDUAL (ID_VUT_MICRO, IN_SAIDA_ALC_AO) VALUES (?, 'N')", {id}));
    ExecutaSQL(cn, Sql("INSERT INTO NOTA_FISCAL_SAIDA (ID_NFS, ID_VUT_MICRO, NR_NF_SAIDA, NR_SERIE_NF_SAIDA, "
                       "DT_EMISS_NF_SAIDA, DT_SAIDA_NF_SAIDA, CD_OP_FISCAL, CD_TIPO_DESTINAT, NR_DESTINAT, "
                       "CD_UF_DESTINO) VALUES (?, ?, '1234', 'AB', '05032009', '06032009', '5101', '1', "
                       "'11444777000161', 'SP')",
                       {idNfs, id}));
    // The `NCM_ITEM` insert names no columns, so it relies on the table having exactly three
    // columns in this order. The UTF-8 conversion keeps the "ç" of "aço".
    for (const auto& [codigo, descricao, unidade] :
         {std::tuple{"12345678", "Parafusos de aço", "KG"}, std::tuple{"87654321", "Porcas de aço", "UN"}})
        ExecutaSQL(cn, Sql("INSERT INTO NCM_ITEM VALUES (?, ?, ?)",
                           {QString::fromUtf8(codigo), QString::fromUtf8(descricao), QString::fromUtf8(unidade)}));
}

QWidget* AmbienteIndividual::campo(frmVUTindividualNovo* j, const QString& nome)
{
    // The map is rebuilt on each call from the window's current widgets.
    const QHash<QString, QWidget*> campos = {
        {"numeroVUT", j->mskDadosGerais[0]},
        {"cnpj", j->mskDadosGerais[1]},
        {"inscricao", j->mskDadosGerais[2]},
        {"processo", j->mskDadosGerais[3]},
        {"banco", j->txtDadosGerais[1]},
        {"agencia", j->txtDadosGerais[2]},
        {"conta", j->txtDadosGerais[3]},
        {"emissao", j->mskDadosGeraisIndividual[0]},
        {"saida", j->mskDadosGeraisIndividual[1]},
        {"destinatario", j->mskDadosGeraisIndividual[2]},
        {"numero", j->mskDadosGeraisIndividual[3]},
        {"serie", j->txtDadosGeraisIndividual[1]},
        {"cfop", j->txtDadosGeraisIndividual[2]},
        {"uf", j->cboUF},
    };
    // An unknown name gives nullptr, as `QHash::value` returns a default-constructed value.
    return campos.value(nome);
}

void AmbienteIndividual::salva() { principal.item("mnuDeclaracaoSalvar")->trigger(); }

void AmbienteIndividual::fecha() { principal.item("mnuDeclaracaoFechar")->trigger(); }

// Neither `abre` nor `exec` is checked, so a failure yields an empty list. Values of all rows are
// flattened into one list with no row separator, unlike `GravadoNoArquivo`.
QStringList AmbienteIndividual::gravado(const QString& sql)
{
    Conexao outra;
    outra.abre(banco.caminhoBanco());
    QSqlQuery q(outra.db());
    q.exec(sql);
    QStringList r;
    while (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            r << q.value(i).toString();
    return r;
}

} // namespace teste
