#pragma once
// The individual declaration the writer's golden file "individual-0034511" is written from,
// laid down on the shared connection; the writer's and the reader's tests both start from it.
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

// The NCM codes its items and insumos name.
extern const char* const NCMS_DOURADA[];
extern const int QTD_NCMS_DOURADA;

} // namespace teste::dourada
