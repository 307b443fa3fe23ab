#include "recordfile/GravaArquivoVUT.h"

#include "checks/CamposArquivo.h"
#include "core/frmVUTKOR.h"
#include "database/TipoDeclaracao.h"
#include "filepicker/frmManipulaArquivo.h"
#include "platform/MessageBox.h"
#include "recordfile/RegistrosItem.h"
#include "reference/ImportaTabela.h"

#include <QDir>
#include <cerrno>

namespace vut {
namespace {

bool ehBackup()
{
    frmVUTKOR* principal = JanelaPrincipal();
    return principal && principal->painel(1) == ModoManipulaArquivo::GravarBackup;
}

// A modality or type code read as a number ("01" is 1); text that is no number has no slot.
int codigo(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Ten or seventeen zeros stand for no number.
QString numeroOuZeros(const QVariant& valor, int largura)
{
    if (valor.isNull() || valor.toString() == QLatin1String(" "))
        return QString(largura, u'0');
    return CompletaZerosEsquerda(valor, largura);
}

void mostraFalha(const QString& descricao)
{
    plat::MsgBox(MensagemFalhaArquivo(descricao), plat::Icone::Critico);
}

void mostraFalhaArquivo(const plat::FalhaArquivo& falha)
{
    switch (falha.codigo) {
    case ENOSPC:
    case EDQUOT:
        plat::MsgBox(QStringLiteral("Espaço insuficiente no disco!"), plat::Icone::Critico);
        return;
    case EROFS:
    case EACCES:
    case EPERM:
        plat::MsgBox(QStringLiteral("Disco protegido contra gravação!"), plat::Icone::Critico);
        return;
    default:
        mostraFalha(falha.descricao);
    }
}

bool ehTipoConhecido(const QString& tipo)
{
    return tipo == QLatin1String("1") || tipo == QLatin1String("2");
}

void GeraRegistro00(ContextoGravacao& c)
{
    const LayoutRegistro& layout = Registro00Cabecalho();
    const QVariantList valores{QStringLiteral("00VUT/KOR"),
                               ehBackup() ? QStringLiteral("3") : QStringLiteral("1"),
                               QStringLiteral("02.00"), c.vArqTipoVUT,
                               c.vArqRefAnoMes, c.vArqInscrEst, c.vArqSerieNfs, c.vArqNrNfs, c.vArqCnpj};
    if (!ehTipoConhecido(c.vArqTipoVUT))
        RecusaRegistro(layout, 3,
                       QStringLiteral("o tipo da VUT \"%1\" não é 1 (individual) nem 2 (mensal), e a VUT não tem os "
                                      "dados de uma VUT individual nem de uma mensal.")
                           .arg(c.vArqTipoVUT));
    // The reader takes a CNPJ of zeros for none.
    if (GravadoSoZeros(layout, 8, c.vArqCnpj))
        RecusaRegistro(layout, 8, QStringLiteral("o CNPJ do internador não foi informado; informe-o nos dados gerais."));
    c.ArquivoVUT->grava(layout, valores);
}

void GeraRegistro01(ContextoGravacao& c)
{
    const Recordset& vut = c.recVUT;
    // Only an individual declaration names the state of destination, from its invoice.
    QString uf = QStringLiteral("  ");
    if (c.vArqTipoVUT == QLatin1String("1") && !c.recNotaFiscalSaida.eof())
        uf = c.recNotaFiscalSaida.texto(QStringLiteral("CD_UF_DESTINO")).left(2);
    c.ArquivoVUT->grava(Registro01DadosGerais(),
                        {QStringLiteral("01"), c.vArqTipoVUT, QStringLiteral("1"),
                         c.vArqRefAnoMes, vut.campo(QStringLiteral("NR_CNPJ_INTERNADOR")), c.vArqInscrEst,
                         c.vArqSerieNfs, c.vArqNrNfs, c.vArqDtEmissNfs, c.vArqDtSaidaNfs, c.vArqCfopGravacao,
                         c.vArqTipoDestinat, c.vArqNrDestinat, uf, c.vArqSaidaAlcAo,
                         vut.campo(QStringLiteral("NR_BANCO_ARREC")), vut.campo(QStringLiteral("NR_AG_BCO_ARREC")),
                         vut.campo(QStringLiteral("NR_CC_AG_BCO_ARREC"))});
}

// A box of the declaration's row as the windows tick it at the opening: only "S" is ticked.
bool caixaMarcada(const Recordset& vut, const QString& coluna)
{
    return vut.texto(coluna) == QLatin1String("S");
}

// The reader knows "S" and "N" only; a flag not set is not set, as the windows show it.
void GeraRegistro02(ContextoGravacao& c)
{
    const bool mandado = caixaMarcada(c.recVUT, QStringLiteral("IND_MANDADO_JUDIC"));
    QVariantList valores{QStringLiteral("02"), mandado ? QStringLiteral("S") : QStringLiteral("N")};
    for (const SlotValorMandado& slot : c.vArqSlotMandado)
        valores << slot.flag << slot.valor;
    c.ArquivoVUT->grava(Registro02ValoresMandado(), valores);
}

// The reader takes record 03 for a rectification only under a rectified number that is not
// zeros: a rectification without it would come back as an original, its values lost.
void GeraRegistro03(ContextoGravacao& c)
{
    const LayoutRegistro& layout = Registro03ValoresRetificacao();
    QVariantList valores{QStringLiteral("03"), c.vArqNrVUTGravacao, c.vArqNrProcesso};
    for (const QVariant& valor : c.vArqSlotRetificacao)
        valores << valor;
    const bool semNumero = c.recVUT.texto(QStringLiteral("NR_VUT")).trimmed().isEmpty()
                           || GravadoSoZeros(layout, 1, c.vArqNrVUTGravacao);
    if (caixaMarcada(c.recVUT, QStringLiteral("IND_RETIFICACAO")) && semNumero)
        RecusaRegistro(layout, 1,
                       QStringLiteral("a VUT é retificadora, mas não tem o número da VUT retificada; informe-o na "
                                      "retificação ou exclua os valores da retificação."));
    c.ArquivoVUT->grava(layout, valores);
}

void GeraRegistro41Mensal(ContextoGravacao& c)
{
    const Recordset& item = c.recItemVUT;
    c.ArquivoVUT->grava(Registro41Item100Nacional(),
                        {QStringLiteral("41"), QVariant(), item.campo(ItemMenNcm), item.campo(ItemMenCodigo),
                         item.campo(ItemMenNome), item.campo(ItemMenUnidade), QVariant(), QVariant(),
                         QVariant(), item.campo(ItemMenValorUnitario), item.campo(ItemMenQtdProduto),
                         item.campo(ItemMenQtdEstatistica)});
}

void GeraRegistro41Individual(ContextoGravacao& c)
{
    const Recordset& item = c.recItemNfs;
    c.ArquivoVUT->grava(Registro41Item100Nacional(),
                        {QStringLiteral("41"), item.campo(ItemIndNumero), item.campo(ItemIndNcm),
                         item.campo(ItemIndCodigo), item.campo(ItemIndNome), item.campo(ItemIndUnidade),
                         item.campo(ItemInd100QtdNfs), item.campo(ItemInd100QtdEstatistica),
                         item.campo(ItemInd100ValorNfs), QVariant(), QVariant(), QVariant()});
}

// Creates the file under a temporary name and writes the general records.
void iniciaArquivo(ContextoGravacao& c)
{
    QString nome = c.idMicroGravacao;
    nome.remove(QLatin1Char('/'));
    c.ArquivoVUT = std::make_unique<SaidaRegistros>(QDir(vDiretorioGravacao).filePath(nome));
    c.ArquivoVUT->abre();
    GeraRegistro00(c);
    GeraRegistro01(c);
    GeraRegistro02(c);
    GeraRegistro03(c);
}

void concluiArquivo(ContextoGravacao& c)
{
    c.ArquivoVUT->conclui();
    c.ArquivoVUT.reset();
}

// Any failure ends the walk: the temporary file goes and the declaration's file, if there was
// one, is left as it was. (A file open in another program does not stop a write here, so the
// message for that case has no cause to answer.)
template <typename Passos>
void caminha(ContextoGravacao& c, Passos passos)
{
    c.vErroGravacao = false;
    try {
        passos();
        return;
    } catch (const plat::FalhaArquivo& falha) {
        c.ArquivoVUT.reset();
        mostraFalhaArquivo(falha);
    } catch (const ValorRecusadoCampo& falha) {
        c.ArquivoVUT.reset();
        mostraFalha(falha.descricao);
    }
    c.vErroGravacao = true;
}

// Each tax difference value of the declaration whose pair has a slot, with that slot and the
// value as stored (the record's decimal field writes it). Rows come in the order they were stored, so a later row of a
// pair overwrites the earlier. `sufixo` names the table and columns: VALORES_DIVER_MANDADO
// with CD_MOD_MANDADO, CD_TIPO_DIVER_MANDADO and VL_TOTAL_DIVER_MANDADO, and so on.
template <typename Acao>
void paraCadaValor(const ContextoGravacao& c, const QString& sufixo, int (*slotDe)(int, int), Acao acao)
{
    Recordset rs;
    AbreRecordset(cn,
                  {QStringLiteral("SELECT * from VALORES_DIVER_%1 where ID_VUT_MICRO = ? ORDER BY rowid").arg(sufixo),
                   {c.idMicroGravacao}},
                  rs);
    for (; !rs.eof(); rs.moveNext()) {
        const int slot = slotDe(codigo(rs.texto(QStringLiteral("CD_MOD_") + sufixo)),
                                codigo(rs.texto(QStringLiteral("CD_TIPO_DIVER_") + sufixo)));
        if (slot != 0)
            acao(slot, rs.campo(QStringLiteral("VL_TOTAL_DIVER_") + sufixo));
    }
}

// The declaration is read inside one read transaction: it cannot change while it is written,
// and SQLite takes its lock once instead of around every statement. A transaction the caller
// holds open already does both.
class LeituraUnica {
public:
    LeituraUnica()
        : m_propria(cn && cn->estaAberta() && !cn->emTransacao() && cn->BeginTrans())
    {
    }
    ~LeituraUnica() { encerra(); }
    LeituraUnica(const LeituraUnica&) = delete;
    LeituraUnica& operator=(const LeituraUnica&) = delete;

    // Nothing was written: ending the transaction only lets the lock go.
    void encerra()
    {
        if (m_propria && cn && cn->emTransacao())
            cn->RollbackTrans();
        m_propria = false;
    }

private:
    bool m_propria;
};

} // namespace

QString CodigoDestino(const QString& uf, const QString& saidaAlcAo)
{
    const bool primeiroGrupo = uf == QLatin1String("AC") || uf == QLatin1String("AM") || uf == QLatin1String("RO")
                               || uf == QLatin1String("RR");
    if (primeiroGrupo)
        return saidaAlcAo == QLatin1String("S") ? QStringLiteral("3") : QStringLiteral("1");
    return saidaAlcAo == QLatin1String("N") ? QStringLiteral("2") : QStringLiteral("4");
}

void CarregaValoresMandado(ContextoGravacao& c)
{
    c.vArqSlotMandado.fill({});
    paraCadaValor(c, QStringLiteral("MANDADO"), SlotMandado,
                  [&c](int slot, const QVariant& valor) { c.vArqSlotMandado[slot - 1] = {QStringLiteral("S"), valor}; });
}

void CarregaValoresRetificacao(ContextoGravacao& c)
{
    c.vArqSlotRetificacao.fill(QVariant());
    paraCadaValor(c, QStringLiteral("RETIF"), SlotRetificacao,
                  [&c](int slot, const QVariant& valor) { c.vArqSlotRetificacao[slot - 1] = valor; });
}

void GeraArquivoVUTMensal(ContextoGravacao& c)
{
    caminha(c, [&c] {
        iniciaArquivo(c);
        c.chaveDeclaracao = {c.idMicroGravacao};
        Recordset& item = c.recItemVUT;
        AbreRecordset(cn, {ConsultaItensMensal(), c.chaveDeclaracao}, item);
        for (; !item.eof(); item.moveNext()) {
            c.idItemVUTGravacao = item.campo(ItemMenId).toLongLong();
            c.vCodProduto = CompletaBrancosDireita(item.campo(ItemMenCodigo), 15);
            c.vUnidadeMedida = CompletaBrancosDireita(item.campo(ItemMenUnidade), 20);
            c.vArqQtdUnidEstGravacao = item.campo(ItemMenQtdEstatistica);
            const QString modalidade = item.texto(ItemMenModalidade);
            if (modalidade == QLatin1String("1"))
                GeraRegistro11Mensal(c);
            else if (modalidade == QLatin1String("2"))
                GeraRegistro21Mensal(c);
            else if (modalidade == QLatin1String("3"))
                GeraRegistro31Mensal(c);
            else if (modalidade == QLatin1String("4"))
                GeraRegistro41Mensal(c);
        }
        item.fecha();
        concluiArquivo(c);
    });
}

void GeraArquivoVUTIndividual(ContextoGravacao& c)
{
    caminha(c, [&c] {
        iniciaArquivo(c);
        // Without its invoice a declaration has no items to write.
        if (c.idNfsArquivo) {
            c.chaveDeclaracao = {*c.idNfsArquivo};
            Recordset& item = c.recItemNfs;
            AbreRecordset(cn, {ConsultaItensIndividual(), c.chaveDeclaracao}, item);
            for (; !item.eof(); item.moveNext()) {
                c.idItemGravacao = item.campo(ItemIndId).toLongLong();
                const QString modalidade = item.texto(ItemIndModalidade);
                if (modalidade == QLatin1String("1"))
                    GeraRegistro11Individual(c);
                else if (modalidade == QLatin1String("2"))
                    GeraRegistro21Individual(c);
                else if (modalidade == QLatin1String("3"))
                    GeraRegistro31Individual(c);
                else if (modalidade == QLatin1String("4") && !item.campo(ItemIndCom100).isNull())
                    GeraRegistro41Individual(c);
            }
            item.fecha();
        }
        concluiArquivo(c);
    });
}

void GravaArquivoVUT(const QString& id)
{
    if (id.isEmpty())
        return;
    LeituraUnica leitura;
    ContextoGravacao c;
    AbreRecordset(cn,
                  {QStringLiteral("SELECT vut.*, %1 AS TIPO_DECLARACAO from VUT vut where vut.ID_VUT_MICRO = ?")
                       .arg(ExpressaoTipoVUT(QStringLiteral("vut"))),
                   {id}},
                  c.recVUT);
    if (c.recVUT.eof()) {
        leitura.encerra();
        // Nothing to write is no success.
        mostraFalha(QStringLiteral("VUT %1 não encontrada.").arg(id));
        return;
    }
    const Recordset& vut = c.recVUT;
    if (!vut.ehNulo(QStringLiteral("NR_CNPJ_INTERNADOR")))
        c.vArqCnpj = vut.texto(QStringLiteral("NR_CNPJ_INTERNADOR"));
    c.idMicroGravacao = vut.texto(QStringLiteral("ID_VUT_MICRO"));
    c.vArqTipoVUT = vut.ehNulo(QStringLiteral("TIPO_DECLARACAO")) ? vut.texto(QStringLiteral("CD_TIPO_VUT"))
                                                                    : vut.texto(QStringLiteral("TIPO_DECLARACAO"));
    // The file declares what the windows show of the declaration: what an older database, a
    // take-over or a save refused halfway keeps under an unticked box is shown nowhere, and
    // written it would read back as a retificação or a mandado the clerk never saw, or stop the
    // write for a number he cannot reach.
    const bool retificacao = caixaMarcada(vut, QStringLiteral("IND_RETIFICACAO"));
    const bool restituicao = retificacao && caixaMarcada(vut, QStringLiteral("IND_RESTITUICAO"));
    c.vArqNrVUTGravacao = numeroOuZeros(retificacao ? vut.campo(QStringLiteral("NR_VUT")) : QVariant(), 10);
    c.vArqNrProcesso = numeroOuZeros(restituicao ? vut.campo(QStringLiteral("NR_PROC_ADM_FISCAL")) : QVariant(), 17);
    if (caixaMarcada(vut, QStringLiteral("IND_MANDADO_JUDIC")))
        CarregaValoresMandado(c);
    if (retificacao)
        CarregaValoresRetificacao(c);

    if (c.vArqTipoVUT == QLatin1String("2")) {
        Recordset mensal;
        AbreRecordset(cn, {QStringLiteral("SELECT * from VUT_MENSAL where ID_VUT_MICRO = ?"), {c.idMicroGravacao}},
                      mensal);
        if (!mensal.eof())
            c.vArqRefAnoMes = MesReferenciaArquivo(mensal.campo(QStringLiteral("DT_REFERENCIA_VUT")));
        GeraArquivoVUTMensal(c);
    } else {
        if (!vut.ehNulo(QStringLiteral("NR_INSCRICAO_EST")))
            c.vArqInscrEst = vut.texto(QStringLiteral("NR_INSCRICAO_EST"));
        Recordset individual;
        AbreRecordset(cn, {QStringLiteral("SELECT * from VUT_INDIVIDUAL where ID_VUT_MICRO = ?"), {id}}, individual);
        if (!individual.eof())
            c.vArqSaidaAlcAo = CompletaBrancosDireita(individual.campo(QStringLiteral("IN_SAIDA_ALC_AO")), 1);

        Recordset& nota = c.recNotaFiscalSaida;
        AbreRecordset(cn,
                      {QStringLiteral("SELECT * from NOTA_FISCAL_SAIDA where ID_VUT_MICRO = ? ORDER BY ID_NFS"),
                       {c.idMicroGravacao}},
                      nota);
        if (!nota.eof()) {
            c.idNfsArquivo = nota.campo(QStringLiteral("ID_NFS")).toLongLong();
            c.vArqSerieNfs = nota.texto(QStringLiteral("NR_SERIE_NF_SAIDA"));
            c.vArqNrNfs = nota.texto(QStringLiteral("NR_NF_SAIDA"));
            c.vArqDtEmissNfs = DataArquivo(nota.campo(QStringLiteral("DT_EMISS_NF_SAIDA")));
            c.vArqDtSaidaNfs = DataArquivo(nota.campo(QStringLiteral("DT_SAIDA_NF_SAIDA")));
            if (!nota.ehNulo(QStringLiteral("CD_OP_FISCAL")))
                c.vArqCfopGravacao = nota.texto(QStringLiteral("CD_OP_FISCAL"));
            c.vArqTipoDestinat = nota.texto(QStringLiteral("CD_TIPO_DESTINAT"));
            c.vArqNrDestinat = nota.texto(QStringLiteral("NR_DESTINAT"));
            c.vArqDestino.fill(QStringLiteral("0"));
            c.vArqDestinoNfs = CodigoDestino(nota.texto(QStringLiteral("CD_UF_DESTINO")), c.vArqSaidaAlcAo);
            c.vArqDestino[c.vArqDestinoNfs.toInt() - 1] = c.vArqDestinoNfs;
        }
        GeraArquivoVUTIndividual(c);
        nota.fecha();
    }
    c.recVUT.fecha();
    leitura.encerra();

    if (c.vErroGravacao)
        return;
    plat::MsgBox(ehBackup() ? QStringLiteral("Backup realizado com sucesso.") : QStringLiteral("Arquivo gerado."));
}

} // namespace vut
