#pragma once
// The common start of the monthly window's page tests: the program's main window shown, a
// monthly declaration with its general data stored, then opened in its window as the
// assistant opens it. Page fixtures add their own rows before the opening and choose their page.
#include "ApoioTeste.h"

#include <functional>
#include <memory>

namespace vut { class frmVUTKOR; class frmVUTmensalNovo; }

namespace teste {

class MensalAberta {
public:
    // `antes`: runs with the declaration's key once it is stored, before the window opens.
    explicit MensalAberta(const std::function<void(const QString& idMicro)>& antes = {});
    ~MensalAberta();

    BancoTeste banco{false};
    Mensagens mensagens;
    RelogioFixo relogio;
    std::unique_ptr<vut::frmVUTKOR> principal;
    vut::frmVUTmensalNovo* janela = nullptr;
};

} // namespace teste
