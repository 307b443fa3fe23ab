#include "AmbienteIndividual.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "database/AcessoDados.h"
#include "individual/frmVUTindividualNovo.h"

#include <QAction>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace teste {

using namespace vut;

AmbienteIndividual::AmbienteIndividual()
{
    frmAssistenteVUT::idVutMicro.clear();
    principal.MDIForm_Load();
    principal.resize(1000, 760);
    principal.show();
    principal.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    for (const char* uf : {"SP", "AC", "RJ", "AM"})
        ExecutaSQL(cn, Sql("INSERT INTO UNIDADE_FEDERATIVA (CD_UF_DESTINO, NM_UF) VALUES (?, ?)",
                           {uf, QStringLiteral("Estado ") + QLatin1String(uf)}));
    for (const auto& [codigo, nome] : {std::pair{"10", "UNIDADE"}, std::pair{"11", "METRO"}, std::pair{"12", "LITRO"}})
        ExecutaSQL(cn, Sql("INSERT INTO UNIDADE_MEDIDA (CD_UNID_MEDIDA, NM_MEDIDA) VALUES (?, ?)", {codigo, nome}));
}

AmbienteIndividual::~AmbienteIndividual() { frmAssistenteVUT::idVutMicro.clear(); }

frmVUTindividualNovo* AmbienteIndividual::janela() const
{
    return qobject_cast<frmVUTindividualNovo*>(Formulario(frmCodVUTindividualNovo));
}

frmVUTindividualNovo* AmbienteIndividual::nova()
{
    principal.item("mnuDeclaracaoNovaIndividual")->trigger();
    return janela();
}

frmVUTindividualNovo* AmbienteIndividual::abre(const QString& id)
{
    frmAssistenteVUT::idVutMicro = id;
    principal.definePainel(2, id);
    AbreFormulario(frmCodVUTindividualNovo);
    if (auto* j = janela())
        j->FuncaoForm(enmAbrirIndividual);
    return janela();
}

void AmbienteIndividual::salva() { principal.item("mnuDeclaracaoSalvar")->trigger(); }

void AmbienteIndividual::fecha() { principal.item("mnuDeclaracaoFechar")->trigger(); }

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
