#include "assistant/frmAssistenteVUT.h"

#include "core/FormularioAtual.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"

namespace vut {

frmAssistenteVUT::frmAssistenteVUT(QWidget* parent)
    : JanelaTrabalho(parent)
{
    setObjectName(QStringLiteral("frmAssistenteVUT"));
    setMinimumSize(360, 200);
}

void frmAssistenteVUT::FuncaoForm(int modo)
{
    static const char* const titulos[] = {"Abrir VUT", "Eliminar VUT", "Copiar VUT", "Gravar para Transmissão",
                                          "Gravar Backup"};
    if (modo >= enmAbrir && modo <= enmGravarBackup)
        setWindowTitle(QString::fromUtf8(titulos[modo]));
    AtualizaBarraStatus();
    m_modo = modo;
}

void frmAssistenteVUT::Form_Load()
{
    CentralizaFormulario(JanelaPrincipal(), this);
    HabilitaMenus(true);
}

void frmAssistenteVUT::Form_Unload()
{
    AtualizaBarraStatus();
    HabilitaMenus(false);
    if (frmVUTKOR* principal = JanelaPrincipal())
        principal->definePainel(1, QString());
    ZeraFormularioAtual();
}

} // namespace vut
