#pragma once
// The declarations the writer's golden files "individual-0034511" and "mensal-0001209" are
// written from, laid down on the shared connection; the writer's and the reader's tests both
// start from them.
#include <QString>
#include <QVariant>

namespace teste::dourada {

// A key to give a row, or NULL to let its counter choose (0).
QVariant chave(qint64 k);

qint64 notaFiscal(const char* id, qint64 chaveNota, const char* uf, const QVariant& emissao = "15072009",
                  const QVariant& saida = "16072009");
qint64 itemNota(qint64 nota, qint64 chaveItem, const char* numero, const char* modalidade, const QString& codigo,
                const QString& nome, const QVariant& unidade, const char* ncm);
void item100(qint64 item, const char* qtNfs, const char* valorNfs, const char* qtEst);
void vutIndividual(const char* id);

// The declaration "00345/11": items of every modality; `chaveNota` and `chaveItens` key its
// invoice and items (0: the counters').
void declaracaoIndividual(qint64 chaveNota = 0, qint64 chaveItens = 0);

// Rows of a monthly declaration.
void mandado(const char* id, const char* mod, const char* tipo, const QVariant& valor);
void retificacao(const char* id, const char* mod, const char* tipo, const QVariant& valor);
qint64 itemMensal(const char* id, qint64 chaveItem, const char* modalidade, const QString& codigo, const QString& nome,
                  const char* ncm, const QVariant& unidade, const char* qtProd, const char* qtEst, const char* valor);
qint64 destino(qint64 item, qint64 chaveDestino, const char* local, const QVariant& quantidade,
               const QVariant& valorII = {}, const QVariant& coeficiente = {}, const QVariant& unidade = {},
               const QVariant& pis = {}, const QVariant& cofins = {});

// The declaration "00012/09": items of every modality, among them two PI sem PPB products
// sharing an insumo at a destination; `chaveItens` keys its items, destinations and insumos
// (0: the counters').
void declaracaoMensal(qint64 chaveItens = 0);

// The NCM codes the two declarations' items and insumos name.
extern const char* const NCMS_DOURADA[];
extern const int QTD_NCMS_DOURADA;

// Both declarations as the windows open them: their NCM codes described, the individual one
// with a company, a recipient and an operation that check, so that its first page lets the
// clerk on.
void ambasParaAsJanelas();

} // namespace teste::dourada
