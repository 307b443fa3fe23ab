#pragma once
// The main window over the repository's sample tables, where a declaration read back from its
// record file is opened as the assistant opens it and its pages clicked row by row, what went
// wrong gathered for one comparison at the end.
#include "AssistenteTeste.h"
#include "MensalTeste.h"

#include "core/JanelaDeclaracao.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <utility>

namespace plat { class Grade; }

namespace teste::idavolta {

// The columns "mensal" and "backup" of a test's data and a row for each window and operation,
// the operation named `comBackup` or `semBackup` in the row.
void CasosPorJanelaEOperacao(const char* comBackup = "Restaurar Backup", const char* semBackup = "Importar VUT");

// The golden declaration of `mensal` read back from its file made one the pages take: the
// golden files were made for the writer, so their DCR and DCR-E numbers are none the pages'
// fields take, and the individual general data would not let the clerk on.
void DouradaParaAsPaginas(bool mensal);

// A page of the declaration windows as a clerk works on a product's row there.
struct PaginaDeProduto {
    const char* nome;
    QList<std::pair<const char*, int>> abas; // tab controls and the page clicked on each
    const char* opcao;                       // an option clicked then (DCR or DCR-E), or none
    const char* dono;                        // the list of the product the grid's rows hang on, or none
    const char* grade;
    const char* alterar;
    const char* incluir; // none: no include of the product at another destination or item
    const char* outro;   // the destination list, or the item number field
};

namespace paginas::mensal {
inline const PaginaDeProduto PE{"PE", {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 0}}, nullptr, nullptr,
                                "grdConsultaCodigoControleInterno", "cmdAlterar_tabProdutoEstrangeiro_CCI",
                                "cmdIncluir_tabProdutoEstrangeiro_CCI", "cboLocalPE"};
inline const PaginaDeProduto DCR{"DCR", {{"tabDeclaracao", 2}}, "optDCR_tabPIcomPPB_Mensal", nullptr,
                                 "grdConsultaDCR_fraPIcomPPBMensal", "cmdAlterar_tabPIcomPPB", "cmdIncluir_tabPIcomPPB",
                                 "cboLocalDCR"};
inline const PaginaDeProduto DCRE{"DCR-E", {{"tabDeclaracao", 2}}, "optDCRE_tabPIcomPPB_Mensal", nullptr,
                                  "grdConsultaDCRE_fraPIcomPPBMensal", "cmdAlterar_tabPIcomPPB", nullptr, nullptr};
inline const PaginaDeProduto PRODUTO{"PI sem PPB", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 0}}, nullptr, nullptr,
                                     "grdConsultaProduto_fraPIsemPPB", "cmdAlterar_tabPIsemPPB_CCI",
                                     "cmdIncluir_tabPIsemPPB_CCI", "cboLocalPIsemPPB"};
inline const PaginaDeProduto INSUMO{"insumo", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 1}}, nullptr, "cboDocProdutoPIsemPPB",
                                    "grdConsultaInsumo_fraCCI", "cmdAlterarInsumo", nullptr, nullptr};
inline const PaginaDeProduto NACIONAL{"100% nacional", {{"tabDeclaracao", 4}}, nullptr, nullptr,
                                      "grdConsulta100NacionalMensal", "cmdAlterar_tab100Nacional_Mensal", nullptr, nullptr};
} // namespace paginas::mensal

namespace paginas::individual {
inline const PaginaDeProduto PE{"PE", {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 0}}, nullptr, nullptr,
                                "grdConsultaNotaFiscalSaida", "cmdAlterar_tabProdutoEstrangeiro",
                                "cmdIncluir_tabProdutoEstrangeiro", "txtProdutoEstrangeiroNFS(0)"};
inline const PaginaDeProduto DCR{"DCR", {{"tabDeclaracao", 2}}, "optDCR_tabPIcomPPB_Individual", nullptr, "grdConsultaDCR",
                                 "cmdAlterar_tabPIcomPPB_Individual", nullptr, nullptr};
inline const PaginaDeProduto DCRE{"DCR-E", {{"tabDeclaracao", 2}}, "optDCRE_tabPIcomPPB_Individual", nullptr,
                                  "grdConsultaDCRE", "cmdAlterar_tabPIcomPPB_Individual", nullptr, nullptr};
inline const PaginaDeProduto PRODUTO{"PI sem PPB", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 0}}, nullptr, nullptr,
                                     "grdConsultaProduto", "cmdAlterar_tabPIsemPPB_NFS", "cmdIncluir_tabPIsemPPB_NFS",
                                     "txtPIsemPPBNFS(0)"};
inline const PaginaDeProduto INSUMO{"insumo", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 1}}, nullptr, "cboItem_PIsemPPB_Insumo",
                                    "grdConsultaInsumo", "cmdAlterarInsumo", nullptr, nullptr};
inline const PaginaDeProduto NACIONAL{"100% nacional", {{"tabDeclaracao", 4}}, nullptr, nullptr,
                                      "grdConsultaNotaFiscalSaida_tab100NacionalIndividual",
                                      "cmdAlterar_tab100NacionalIndividual", nullptr, nullptr};
} // namespace paginas::individual

// The main window on a fresh database holding the repository's sample tables read by the table
// import (ImportaExemplos, the unit names `unidadesAMais` among them) and the golden
// declarations' NCM codes; a folder for the files.
struct ProgramaExemplos : Ambiente {
    RelogioFixo relogio{QDateTime(QDate(2011, 8, 10), QTime(9, 0))};
    QTemporaryDir pasta;
    vut::JanelaDeclaracao* janela = nullptr;
    QStringList falhas;

    explicit ProgramaExemplos(const QStringList& unidadesAMais = {});
    ~ProgramaExemplos();

    // The declaration written by Gravar Backup or Gravar para Transmissão into `subpasta`: the
    // file, empty (the writer's messages among the failures) when it was refused.
    QString grava(const QString& id, bool backup, const QString& subpasta);
    // The declaration written into "ida" and read back over itself by Restaurar Backup or
    // Importar VUT: the identifier it was read under, empty when a step failed.
    QString gravaELe(const QString& id, bool backup);

    bool abre(const QString& id, bool mensal);
    // Closed without keeping what the test did.
    void fecha();

    template <typename T>
    T* controle(const char* nome)
    {
        auto* c = qobject_cast<T*>(Controle(janela, QString::fromLatin1(nome)));
        if (!c)
            qFatal("no control %s", nome);
        return c;
    }

    // A page brought forward: the page clicked on each of `abas`, then the option `opcao` where
    // one is given.
    void abrePagina(const QList<std::pair<const char*, int>>& abas, const char* opcao);
    // The grid's row `r` clicked on its first column shown (some grids hide their first ones):
    // false, and a failure at `onde`, when the grid did not choose it.
    bool clicaLinha(plat::Grade* g, int r, const QString& onde);
    // `valor` chosen in the list `campo`, or typed into it where it is a field.
    void escolheOuDigita(const char* campo, const QString& valor);
    // A button pressed: no message may come.
    void pressiona(const char* botao, const QString& onde);
};

} // namespace teste::idavolta
