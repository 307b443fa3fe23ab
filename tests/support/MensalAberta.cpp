/*
 * Builds the monthly window's starting state in this order: the main window loaded and shown, a
 * 02/2009 declaration's general data stored, the caller's `antes` run with its key, then the
 * declaration opened in the monthly window. The destructor clears the shared state again.
 */
#include "MensalAberta.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/frmVUTKOR.h"
#include "monthly/DadosGeraisMensal.h"
#include "monthly/frmVUTmensalNovo.h"

#include <QTest>

namespace teste {

MensalAberta::MensalAberta(const std::function<void(const QString& idMicro)>& antes)
    : relogio(QDateTime(QDate(2009, 3, 10), QTime(9, 0)))
{
    vut::RegistraJanelaMensal();
    principal = std::make_unique<vut::frmVUTKOR>();
    if (!principal->MDIForm_Load())
        qFatal("main window did not load");
    principal->show();
    principal->activateWindow();
    if (!QTest::qWaitForWindowActive(principal.get()))
        qWarning("main window not active");

    vut::DadosGeraisMensal d;
    d.mes = QStringLiteral("02");
    d.ano = QStringLiteral("2009");
    d.cnpj = QStringLiteral("11222333000181");
    vut::InstantaneoDadosGerais s;
    vut::GravaDadosGerais(vut::cn, d, s);
    // Runs after the store and before the opening, so the rows it writes are in the database when
    // the window is opened.
    if (antes)
        antes(s.idMicro);
    vut::vHouveAlteracao = false;

    vut::frmAssistenteVUT::idVutMicro = s.idMicro;
    vut::AbreFormulario(vut::frmCodVUTmensalNovo);
    janela = dynamic_cast<vut::frmVUTmensalNovo*>(vut::Formulario(vut::frmCodVUTmensalNovo));
    if (!janela)
        qFatal("monthly window did not open");
    janela->FuncaoForm(vut::enmAbrirMensal);
}

MensalAberta::~MensalAberta()
{
    vut::vHouveAlteracao = false;
    vut::frmAssistenteVUT::idVutMicro.clear();
    // The main window is destroyed first, and the window hook is reset only after that.
    principal.reset();
    vut::CriaJanelaMensal = nullptr;
}

} // namespace teste
