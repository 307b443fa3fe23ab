// The NF kind of the PI sem PPB documents sub-page: the acquisition invoices through which the
// company bought an insumo for a destination, with the unit value of those bought under the
// Decreto-Lei 288/67.
#include "monthly/PaginaPIsemPPBDocumentos.h"

#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "declaration/EventosGrade.h"
#include "declaration/FormasGuardadas.h"
#include "declaration/NotaAquisicao.h"
#include "fieldrules/CampoCNPJ.h"
#include "fieldrules/CampoDataNotaFiscal.h"
#include "fieldrules/Convencoes.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/GravacaoDocumentoMensal.h"
#include "monthly/EntradaItemMensal.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Opcoes.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace vut {

namespace {

// The grid's columns that the row load and the alter read.
enum ColunaNFA {
    COL_ID_NFA = 1,
    COL_INSUMO = 2,
    COL_NUMERO = 4,
    COL_SERIE = 5,
    COL_ITEM = 6,
    COL_QUANTIDADE = 7,
    COL_DESTINO = 8,
    COL_DATA = 9,
    COL_CFOP = 10,
    COL_CNPJ = 11,
    COL_DL = 12,
    COL_VALOR_UNITARIO = 14,
};

} // namespace

void PaginaPIsemPPBDocumentos::ligaEntradaNFA(const QList<plat::Pagina>& subPagina)
{
    CampoCNPJ::Aplica(mskCNPJEmissorNFA_PIsemPPB, subPagina);
    // An impossible date is the only report: the CFOP is held to a year only once the date
    // stands.
    ParametrosDataNotaFiscal data;
    data.cfop = txtPIsemPPBNFA[4];
    data.paginasAno = {{m_janela.tabDeclaracao, PaginaPIsemPPB::PAGINA}};
    data.paginasCFOP = subPagina;
    data.terminaAposDataInvalida = true;
    CampoDataNotaFiscal::Aplica(mskEmissaoNFA_PIsemPPB, data);

    eventosGradeNFA = EventosGradeMensal(m_janela, grdConsultaNFA_tabPIsemPPB, [this] { grdConsultaNFA_tabPIsemPPB_Click(); });
}

// Every step writes a field through its own rule and reads nothing from the database, so none
// is skipped: the value is written last, even empty, after the box has set its field's state.
void PaginaPIsemPPBDocumentos::grdConsultaNFA_tabPIsemPPB_Click()
{
    LinhaGrade celula;
    if (!AbreLinhaGrade(grdConsultaNFA_tabPIsemPPB, eventosGradeNFA, celula))
        return;
    habilitaBotoesDocumento();
    m_janela.idNFAPIsemPPB = celula(COL_ID_NFA);
    escolheInsumoEDestino(celula(COL_INSUMO), celula(COL_DESTINO));

    mskPIsemPPBNFA0->defineTexto(celula(COL_NUMERO));
    txtPIsemPPBNFA[1]->defineTexto(celula(COL_SERIE));
    txtPIsemPPBNFA[3]->defineTexto(celula(COL_ITEM));
    m_quantidadeNFA->defineTexto(celula(COL_QUANTIDADE));
    mskEmissaoNFA_PIsemPPB->defineTexto(celula(COL_DATA));
    txtPIsemPPBNFA[4]->defineTexto(celula(COL_CFOP));
    mskCNPJEmissorNFA_PIsemPPB->defineTexto(celula(COL_CNPJ));
    MarcaDaLinha(chkDecretoLei28867_tabPIsemPPB_NFA, celula, COL_DL);
    m_valorUnitarioNFA->defineTexto(celula(COL_VALOR_UNITARIO));
}

// Every value travels bound: a pasted apostrophe reaches these statements before the série's
// rule has run, and a stored insumo code may hold one. The number compares in the six digits
// it is stored with, however it was typed, so the same invoice cannot go in twice.
bool PaginaPIsemPPBDocumentos::NFARepetida()
{
    m_janela.recExiste = Recordset();
    vSQL = Sql(QStringLiteral("select * from item_nfa_ins_men where id_vut_micro = ? and cd_int_insumo = ? "
                              "and cd_local_destino = ? and nr_item_nf_aquis = ? and nr_serie_nf_aquis = ? "
                              "and nr_nf_aquis = ?"),
               {m_janela.idMicro, codigoInsumo(), destinoEscolhido(), TextoGuardado(txtPIsemPPBNFA[3]->texto()),
                TextoGuardado(txtPIsemPPBNFA[1]->texto()), NumeroNotaGuardado(mskPIsemPPBNFA0->texto())});
    return AbreRecordset(cn, vSQL, m_janela.recExiste) && m_janela.recExiste.recordCount() != 0;
}

// Without the Decreto-Lei box the unit value field is empty, and so is the stored value.
QVariantList PaginaPIsemPPBDocumentos::valoresItemNFA() const
{
    return {NumeroNotaGuardado(mskPIsemPPBNFA0->texto()),
            TextoGuardado(txtPIsemPPBNFA[1]->texto()),
            TextoGuardado(txtPIsemPPBNFA[3]->texto()),
            TextoGuardado(mskEmissaoNFA_PIsemPPB->digitos()),
            TextoGuardado(txtPIsemPPBNFA[4]->texto()),
            TextoGuardado(mskCNPJEmissorNFA_PIsemPPB->digitos()),
            IndicadorGuardado(chkDecretoLei28867_tabPIsemPPB_NFA),
            DecimalGuardado(m_valorUnitarioNFA, 7),
            DecimalGuardado(m_quantidadeNFA, 5)};
}

void PaginaPIsemPPBDocumentos::IncluiPIsemPPB_NFA()
{
    InclusaoDocumento p;
    p.valida = [this] { return ValidaDadosPIsemPPB_NFA(); };
    p.repetida = [this] { return NFARepetida(); };
    p.falhaRepetida = [this] {
        FalhaCampo(mskPIsemPPBNFA0,
                   QStringLiteral("O conjunto Número/Série(Subsérie)/Item da NF de entrada já foi incluído."));
    };
    p.insercao = [this] {
        return Sql(QStringLiteral("Insert into item_nfa_ins_men ( id_vut_micro, cd_int_insumo, cd_local_destino, "
                                  "nr_nf_aquis, nr_serie_nf_aquis, nr_item_nf_aquis, dt_emiss_nf_aquis, "
                                  "cd_cfop_nf_aquis, nr_cnpj_fornecedor, ind_dl_288_67, vl_insumo_unid_ins, "
                                  "qt_insumo_unid_ins ) Values ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )"),
                   QVariantList{m_janela.idMicro, codigoInsumo(), destinoEscolhido()} + valoresItemNFA());
    };
    p.chave = {"item_nfa_ins_men", "id_item_nfa", "IdItemNFA", &m_janela.recValorItemNFA, &m_janela.idNFAPIsemPPB};
    p.recarrega = [this] { CarregaGridPIsemPPBNFA(); };
    p.limpa = [this] { LimpaCamposPIsemPPB_NFA(); };
    IncluiDocumento(m_janela.recExiste, p);
}

// No key test of its own: Alterar is enabled only by a row load, which sets the key.
void PaginaPIsemPPBDocumentos::AlteraPIsemPPB_NFA()
{
    AlteracaoDocumento p;
    p.valida = [this] { return ValidaDadosPIsemPPB_NFA(); };
    // The issuer is no part of this page's duplicate key. A duplicate query that does not open
    // lets the alter go on.
    p.mudou = [this] {
        plat::Grade* g = grdConsultaNFA_tabPIsemPPB;
        const int r = g->row();
        const IdentidadeNota linha{g->textMatrix(r, COL_NUMERO), g->textMatrix(r, COL_SERIE),
                                   g->textMatrix(r, COL_ITEM), {}};
        const IdentidadeNota entrada{mskPIsemPPBNFA0->texto(), txtPIsemPPBNFA[1]->texto(),
                                     txtPIsemPPBNFA[3]->texto(), {}};
        return IdentidadeNotaMudou(entrada, linha);
    };
    p.repetida = [this] { return NFARepetida(); };
    p.falhaRepetida = [this] { FalhaCampo(mskPIsemPPBNFA0, QStringLiteral("NF de entrada já incluída.")); };
    p.alteracao = [this] {
        return Sql(QStringLiteral("Update item_nfa_ins_men set nr_nf_aquis = ?, nr_serie_nf_aquis = ?, "
                                  "nr_item_nf_aquis = ?, dt_emiss_nf_aquis = ?, cd_cfop_nf_aquis = ?, "
                                  "nr_cnpj_fornecedor = ?, ind_dl_288_67 = ?, vl_insumo_unid_ins = ?, "
                                  "qt_insumo_unid_ins = ? where id_item_nfa = ?"),
                   valoresItemNFA() << m_janela.idNFAPIsemPPB.trimmed().toLongLong());
    };
    p.recarrega = [this] { CarregaGridPIsemPPBNFA(); };
    p.conclui = [this] {
        LimpaCamposPIsemPPB_NFA();
        mskPIsemPPBNFA0->setFocus(Qt::OtherFocusReason);
        desabilitaBotoesDocumento();
    };
    AlteraDocumento(m_janela.recExiste, p);
}

void PaginaPIsemPPBDocumentos::ExcluiPIsemPPB_NFA()
{
    excluiDocumento(m_janela.idNFAPIsemPPB,
                    Sql(QStringLiteral("delete from item_nfa_ins_men where id_item_nfa = ?"),
                        {m_janela.idNFAPIsemPPB.trimmed().toLongLong()}),
                    &PaginaPIsemPPBDocumentos::LimpaCamposPIsemPPB_NFA, &PaginaPIsemPPBDocumentos::CarregaGridPIsemPPBNFA);
}

} // namespace vut
