#pragma once
// The main window on a fresh database with a few states (SP, AC, RJ, AM, named "Estado XX")
// and units of measure, the message boxes answered and the program's end caught: where the
// individual declaration window is opened from, new or stored.
#include "ApoioTeste.h"

#include "core/frmVUTKOR.h"

#include <QStringList>

namespace vut { class frmVUTindividualNovo; }

namespace teste {

struct AmbienteIndividual {
    BancoTeste banco{false};
    Mensagens mensagens;
    EncerramentoCapturado encerramento;
    vut::frmVUTKOR principal;

    AmbienteIndividual();
    ~AmbienteIndividual();

    vut::frmVUTindividualNovo* janela() const;
    // By the main window's new-declaration command.
    vut::frmVUTindividualNovo* nova();
    // As the declaration assistant opens a stored declaration.
    vut::frmVUTindividualNovo* abre(const QString& id);
    // Writes a valid page 0 into a window's fields (as the program sets them): a company, an
    // invoice of March 2009 to a company recipient in SP, a bank account.
    static void preencheDadosGerais(vut::frmVUTindividualNovo* j);
    // A stored declaration `id` (company 11222333000181) with its outgoing invoice `idNfs`
    // (number 1234, série AB, of 05/03/2009, to a company in SP), and the NCM codes 12345678
    // ("Parafusos de aço", KG) and 87654321 ("Porcas de aço", UN): what the item pages open on.
    static void gravaDeclaracaoComNota(const QString& id, qint64 idNfs);
    // A field of page 0 by a short name: numeroVUT, cnpj, inscricao, processo, banco, agencia,
    // conta, emissao, saida, destinatario, numero, serie, cfop, uf.
    static QWidget* campo(vut::frmVUTindividualNovo* j, const QString& nome);
    void salva();
    void fecha();
    // Reads through a connection of its own: what another program would find in the file.
    QStringList gravado(const QString& sql);
};

} // namespace teste
