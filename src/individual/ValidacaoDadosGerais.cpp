// The general data of the individual window as a whole: read from the page, checked in their
// fixed order before they are stored, compared with the snapshot and stored.
#include "individual/frmVUTindividualNovo.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "core/FuncoesJanela.h"
#include "core/frmVUTKOR.h"
#include "fieldrules/CampoCFOP.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/Inteiros.h"
#include "fieldrules/Numeros.h"
#include "platform/CampoMascarado.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

namespace vut {
namespace {

bool marcado(const plat::CaixaMarcacao* caixa) { return caixa->value() == plat::MARCADO; }

bool branco(const QString& valor) { return valor.trimmed().isEmpty(); }

// The year the checks read in a date's digits: the fifth to the eighth character.
QString anoDaData(const QString& digitos) { return digitos.mid(4, 4); }

bool dataValida(const QString& digitos)
{
    return ValidaAnoEmissao(anoDaData(digitos)) && ValidaData(CampoDataNotaFiscal::ComoData(digitos));
}

// A partly typed emission date has no year to hold the CFOP to: its own check reports it.
bool temAnoCompleto(const QString& digitos)
{
    const QString ano = anoDaData(digitos);
    return ano.size() == 4 && EhNumeroInteiro(ano);
}

} // namespace

DadosGeraisIndividual frmVUTindividualNovo::DadosDosCampos() const
{
    DadosGeraisIndividual d;
    d.mandado = marcado(ChkMand_Retif[0]);
    d.retificacao = marcado(ChkMand_Retif[1]);
    d.alc = marcado(ChkMand_Retif[2]);
    d.restituicao = marcado(ChkSimRest);
    d.banco = txtDadosGerais[1]->texto();
    d.agencia = txtDadosGerais[2]->texto();
    d.conta = txtDadosGerais[3]->texto();
    d.numProcesso = mskDadosGerais[3]->digitos();
    d.numVUT = mskDadosGerais[0]->digitos();
    d.cnpj = mskDadosGerais[1]->digitos();
    d.inscricaoEstadual = mskDadosGerais[2]->digitos();
    d.numeroNota = mskDadosGeraisIndividual[3]->digitos();
    d.serie = txtDadosGeraisIndividual[1]->texto();
    d.cfop = txtDadosGeraisIndividual[2]->texto();
    d.uf = cboUF->texto();
    d.emissao = mskDadosGeraisIndividual[0]->digitos();
    d.saida = mskDadosGeraisIndividual[1]->digitos();
    d.destinatario = mskDadosGeraisIndividual[2]->digitos();
    d.destinatarioCNPJ = optCNPJ_tabDadosGerais_Individual->value();
    d.destinatarioCPF = optCPF_tabDadosGerais_Individual->value();
    return d;
}

bool frmVUTindividualNovo::TestaDadosGerais() const
{
    return vut::TestaDadosGerais(DadosDosCampos(), *this);
}

void frmVUTindividualNovo::AtualizaDadosGerais()
{
    if (GravaDadosGerais(cn, DadosDosCampos(), *this) != GravacaoDadosGerais::Numerada)
        return;
    if (frmVUTKOR* principal = JanelaPrincipal())
        principal->definePainel(2, idMicro);
}

bool frmVUTindividualNovo::ValidaDadosGerais()
{
    const DadosGeraisIndividual d = DadosDosCampos();
    plat::CampoMascarado* const cnpj = mskDadosGerais[1];
    plat::CampoMascarado* const inscricao = mskDadosGerais[2];
    plat::CampoMascarado* const numero = mskDadosGeraisIndividual[3];
    plat::CampoTexto* const serie = txtDadosGeraisIndividual[1];
    plat::CampoMascarado* const emissao = mskDadosGeraisIndividual[0];
    plat::CampoMascarado* const saida = mskDadosGeraisIndividual[1];
    plat::CampoTexto* const cfop = txtDadosGeraisIndividual[2];
    plat::CampoMascarado* const destinatario = mskDadosGeraisIndividual[2];

    // Each row: when it fails, its message (or the shared check's refusal) and the field; the
    // first failure ends the validation.
    const auto falha = [this](QWidget* campo, const QString& mensagem) {
        falhaDadosGerais(campo, mensagem);
        return false;
    };
    const auto verifica = [this](QWidget* campo, const std::optional<plat::Recusa>& recusa) {
        return relataFalhaDadosGerais(campo, recusa);
    };

    if (branco(d.cnpj))
        return falha(cnpj, QStringLiteral("O campo CNPJ do internador deve ser preenchido."));
    if (ZeroInicial(d.cnpj))
        return falha(cnpj, QStringLiteral("CNPJ inválido."));
    if (!verifica(cnpj, RecusaCNPJ(d.cnpj)))
        return false;

    if (branco(d.inscricaoEstadual))
        return falha(inscricao, QStringLiteral("Inscrição estadual deve ser preenchida."));
    if (ZeroInicial(d.inscricaoEstadual))
        return falha(inscricao, QStringLiteral("Inscrição Estadual não pode ser zerada."));
    if (d.inscricaoEstadual.size() < 8)
        return falha(inscricao, QStringLiteral("Inscrição Estadual Inválida."));

    if (branco(d.numeroNota))
        return falha(numero, QStringLiteral("O campo número da nota da fiscal deve ser preenchido."));
    if (ZeroInicial(d.numeroNota))
        return falha(numero, QStringLiteral("Número da Nota Fiscal inválido."));

    if (branco(d.serie))
        return falha(serie, QStringLiteral("O campo série deve ser preenchido."));
    if (EhZeroInteiro(d.serie.trimmed()))
        return falha(serie, QStringLiteral("Série da Nota Fiscal inválida."));

    if (branco(d.emissao))
        return falha(emissao, QStringLiteral("O campo data de emissão deve ser preenchido."));

    if (branco(d.destinatario)) {
        if (d.destinatarioCNPJ)
            return falha(destinatario, QStringLiteral("O campo CNPJ do destinatário deve ser preenchido."));
        if (d.destinatarioCPF)
            return falha(destinatario, QStringLiteral("O campo CPF do destinatário deve ser preenchido."));
        // Neither kind chosen (the page always has one): refused without a message.
        return verifica(destinatario, plat::Recusa{});
    }

    if (cboUF->listIndex() < 0)
        return falha(cboUF, QStringLiteral("O campo UF deve ser selecionado."));

    if (!branco(d.banco) && ZeroInicial(d.banco))
        return falha(txtDadosGerais[1], QStringLiteral("Banco inválido."));
    if (!branco(d.agencia) && ZeroInicial(d.agencia))
        return falha(txtDadosGerais[2], QStringLiteral("Agência inválida."));
    if (!branco(d.conta) && ZeroInicial(d.conta))
        return falha(txtDadosGerais[3], QStringLiteral("Conta-Corrente inválida."));

    const QString codigo = d.cfop.trimmed();
    if (!codigo.isEmpty()) {
        const QString invalido = QStringLiteral("Campo inválido.");
        if (!EhNumeroInteiro(codigo) || (codigo.at(0) != QLatin1Char('5') && codigo.at(0) != QLatin1Char('6')))
            return falha(cfop, invalido);
        // The length by the invoice's year, only while the dates are in order; dates out of
        // order are reported on the exit date below.
        if (ComparaDatas(d.emissao, d.saida) && temAnoCompleto(d.emissao)) {
            if (codigo.size() < 3)
                return falha(cfop, invalido);
            const QString mensagem = CampoCFOP::MensagemAno(codigo.size(), CampoCFOP::AnoDaData(d.emissao));
            if (!mensagem.isEmpty())
                return falha(cfop, mensagem);
        }
    }

    const QString dataInvalida = QStringLiteral("Data inválida.");
    if (!dataValida(d.emissao))
        return falha(emissao, dataInvalida);
    if (!dataValida(d.saida))
        return falha(saida, dataInvalida);
    if (!ComparaDatas(d.emissao, d.saida))
        return falha(saida, QStringLiteral("Data de saída não pode ser inferior à data de emissão."));

    if (!branco(d.destinatario) && d.destinatarioCNPJ) {
        if (ZeroInicial(d.destinatario))
            return falha(destinatario, QStringLiteral("CNPJ inválido."));
        if (!verifica(destinatario, RecusaCNPJ(d.destinatario)))
            return false;
    }
    if (!branco(d.destinatario) && d.destinatarioCPF) {
        if (ZeroInicial(d.destinatario))
            return falha(destinatario, QStringLiteral("Número de CPF não pode ser zerado."));
        if (!verifica(destinatario, RecusaCPF(d.destinatario)))
            return false;
    }
    // No file carries a restitution without its process, and a process of zeros reads back as
    // none: the save asks for a number, as the monthly window's does, whether the number was
    // never typed or an older database stored zeros.
    if (!ValidaProcessoRestituicao(ChkSimRest, mskDadosGerais[3]))
        return false;
    return ValidaNumeroRetificado();
}

} // namespace vut
