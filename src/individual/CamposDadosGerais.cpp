// The entry rules of the general data page of the individual window: which rule each field
// follows and what this window gives each rule (messages, pages, the fields it reads).
#include "individual/frmVUTindividualNovo.h"

#include "fieldrules/CampoCFOP.h"
#include "fieldrules/CampoCNPJ.h"
#include "fieldrules/CampoCNPJouCPF.h"
#include "fieldrules/CampoDadosBancarios.h"
#include "fieldrules/CampoDataNotaFiscalSaida.h"
#include "fieldrules/CampoInscricaoEstadual.h"
#include "fieldrules/CampoNumeroNotaFiscal.h"
#include "fieldrules/CampoNumeroProcesso.h"
#include "fieldrules/CampoNumeroVUT.h"
#include "fieldrules/CampoSerieNotaFiscal.h"
#include "fieldrules/ConsultaUF.h"
#include "platform/CampoMascarado.h"
#include "platform/Opcoes.h"

namespace vut {

void frmVUTindividualNovo::ligaCamposDadosGerais()
{
    const QList<plat::Pagina> dadosGerais = {{tabDeclaracao, 0}};
    // The two numbers sit on the values' "Retificação" page: it comes forward with page 0, or
    // the focus would go back to a field out of sight.
    const QList<plat::Pagina> retificacao = {{tabDeclaracao, 0}, {tabValores, 1}};

    CampoCNPJ::Aplica(mskDadosGerais[1], dadosGerais, true);
    CampoInscricaoEstadual::Aplica(mskDadosGerais[2], dadosGerais);

    using CampoDadosBancarios::Tipo;
    const ParametrosDadosBancarios pagamento{
        .paginas = dadosGerais, .somenteNumeros = false, .contaMaiuscula = true};
    CampoDadosBancarios::Aplica(txtDadosGerais[1], Tipo::Banco, pagamento);
    CampoDadosBancarios::Aplica(txtDadosGerais[2], Tipo::Agencia, pagamento);
    CampoDadosBancarios::Aplica(txtDadosGerais[3], Tipo::Conta, pagamento);

    CampoNumeroNotaFiscal::Aplica(mskDadosGeraisIndividual[3],
                                  {.mensagem = QStringLiteral("Número da Nota Fiscal inválido."),
                                   .paginas = dadosGerais,
                                   .carregando = {}});
    CampoSerieNotaFiscal::Aplica(txtDadosGeraisIndividual[1],
                                 {.mensagem = QStringLiteral("Série da Nota Fiscal inválida."),
                                  .paginas = dadosGerais,
                                  .somenteLetrasEDigitos = true});
    CampoDataNotaFiscalSaida::Aplica(
        {mskDadosGeraisIndividual[0], mskDadosGeraisIndividual[1], txtDadosGeraisIndividual[2], dadosGerais});
    ParametrosCFOP cfop;
    cfop.data = mskDadosGeraisIndividual[0];
    cfop.primeirosDigitos = QStringLiteral("56");
    cfop.paginas = dadosGerais;
    cfop.mensagemPrimeiroDigito = QStringLiteral("Campo inválido! Deve ser númerico e iniciado por 5 ou por 6.");
    cfop.dataSaida = mskDadosGeraisIndividual[1];
    cfop.filtraDigitos = true;
    CampoCFOP::Aplica(txtDadosGeraisIndividual[2], cfop);

    CampoCNPJouCPF::Aplica({optCNPJ_tabDadosGerais_Individual, optCPF_tabDadosGerais_Individual,
                            lblValorCNPJouCPF_tabDadosGerais_Individual, mskDadosGeraisIndividual[2], dadosGerais});
    ConsultaUF::Aplica(cboUF, txtDadosGeraisIndividual[6]);

    CampoNumeroVUT::Aplica(mskDadosGerais[0], retificacao, CampoNumeroVUT::Forma::Relata);
    CampoNumeroProcesso::Aplica(
        mskDadosGerais[3], [this] { return ChkSimRest->value() == plat::MARCADO; }, retificacao);
}

} // namespace vut
