#include "PassosDeclaracao.h"

#include "ApoioTeste.h"
#include "DeclaracoesDigitadas.h"
#include "MensalTeste.h"
#include "ProgramaDourado.h"

#include "assistant/frmAssistenteVUT.h"
#include "core/Estado.h"
#include "core/FormularioAtual.h"
#include "core/JanelaDeclaracao.h"
#include "core/frmVUTKOR.h"
#include "database/Conexao.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/CampoTexto.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"
#include "reference/CodigoProduto.h"

#include <QAction>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>

#include <optional>

namespace teste::passos {

using namespace vut;

const QList<Pagina>& PaginasMensal()
{
    static const QList<Pagina> paginas = {
        {"mandado", {{"tabDeclaracao", 0}, {"tabValores", 0}}, {},
         {{"valores", nullptr, "grdValoresTotaisAssociadosMandadoJudicial", "mskValor(0)", nullptr}},
         "cmdAlterarValores(0)", nullptr},
        {"retificação", {{"tabDeclaracao", 0}, {"tabValores", 1}}, {},
         {{"valores", nullptr, "grdValoresRetificacao", "mskValor(1)", nullptr}}, "cmdAlterarValores(1)", nullptr},
        {"PE", {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 0}}, {},
         {{"produto", nullptr, "grdConsultaCodigoControleInterno", "mskPE(2)", "cboLocalPE", "cboUnidadePE"}},
         "cmdAlterar_tabProdutoEstrangeiro_CCI", "cmdIncluir_tabProdutoEstrangeiro_CCI"},
        {"PE documentos", {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 1}}, {"cboDocProdutoPE", "cboLocalDestinoProduto"},
         {{"DI", "optDI_tabProdutoEstrangeiro", "grdConsultaDI_tabProdutoEstrangeiro", "mskPE(5)", "cboLocalDestinoProduto"},
          {"DSI", "optDSI_tabProdutoEstrangeiro", "grdConsultaDSI_tabProdutoEstrangeiro", "mskQtUnidMedComDSI_PE",
           "cboLocalDestinoProduto"},
          {"NFA", "optNFA_tabProdutoEstrangeiro", "grdConsultaNFA_tabProdutoEstrangeiro", "mskQtUnidMedComNFA_PE",
           "cboLocalDestinoProduto"}},
         "cmdAlterar_tabProdutoEstrangeiro", "cmdIncluir_tabProdutoEstrangeiro"},
        {"PI com PPB", {{"tabDeclaracao", 2}}, {},
         {{"DCR-E", "optDCRE_tabPIcomPPB_Mensal", "grdConsultaDCRE_fraPIcomPPBMensal", "mskPIcomPPB(0)", "cboLocalDCRE"},
          {"DCR", "optDCR_tabPIcomPPB_Mensal", "grdConsultaDCR_fraPIcomPPBMensal", "mskPIcomPPB(3)", "cboLocalDCR",
           "cboUnidadeDCR"}},
         "cmdAlterar_tabPIcomPPB", "cmdIncluir_tabPIcomPPB"},
        {"PI sem PPB", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 0}}, {},
         {{"produto", nullptr, "grdConsultaProduto_fraPIsemPPB", "mskPIsemPPB(3)", "cboLocalPIsemPPB", "cboUnidadePIsemPPB"}},
         "cmdAlterar_tabPIsemPPB_CCI", "cmdIncluir_tabPIsemPPB_CCI"},
        {"insumos", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 1}}, {"cboDocProdutoPIsemPPB"},
         {{"insumo", nullptr, "grdConsultaInsumo_fraCCI", "mskPIsemPPB(4)", nullptr, "cboUnidadeInsumo"}},
         "cmdAlterarInsumo", nullptr},
        {"insumo documentos", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 2}}, {"cboCCIInsumoPIsemPPB", "cboLocalDestinoInsumo"},
         {{"DI", "optDI_tabPIsemPPB", "grdConsultaDI_tabPIsemPPB", "mskPIsemPPB(7)", "cboLocalDestinoInsumo"},
          {"DSI", "optDSI_tabPIsemPPB", "grdConsultaDSI_tabPIsemPPB", "mskPIsemPPB(19)", "cboLocalDestinoInsumo"},
          {"NFA", "optNFA_tabPIsemPPB", "grdConsultaNFA_tabPIsemPPB", "mskPIsemPPB(15)", "cboLocalDestinoInsumo"}},
         "cmdAlterar_tabPIsemPPB", "cmdIncluir_tabPIsemPPB"},
        {"100% nacional", {{"tabDeclaracao", 4}}, {},
         {{"produto", nullptr, "grdConsulta100NacionalMensal", "msk100N(2)", nullptr, "cboUnidade100"}},
         "cmdAlterar_tab100Nacional_Mensal", nullptr},
    };
    return paginas;
}

// The individual window takes two includes at another item only with more typed than the item:
// choosing another item of the invoice empties the documents entry the row's click filled, so the
// clerk types the document again there; and an invoice holds a product in one PI com PPB item
// alone (a DCR number in one DCR of the database), so the row goes to another item with another
// product (and number).
const QList<Pagina>& PaginasIndividual()
{
    static const QList<Pagina> paginas = {
        {"mandado", {{"tabDeclaracao", 0}, {"tabValores", 0}}, {},
         {{"valores", nullptr, "grdValoresTotaisAssociadosMandadoJudicial", "mskValor(0)", nullptr}},
         "cmdAlterarValores(0)", nullptr},
        {"retificação", {{"tabDeclaracao", 0}, {"tabValores", 1}}, {},
         {{"valores", nullptr, "grdValoresRetificacao", "mskValor(1)", nullptr}}, "cmdAlterarValores(1)", nullptr},
        {"PE", {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 0}}, {},
         {{"item", nullptr, "grdConsultaNotaFiscalSaida", "mskProdutoEstrangeiroNFS(1)", "txtProdutoEstrangeiroNFS(0)",
           "cboUnidadePE"}},
         "cmdAlterar_tabProdutoEstrangeiro", "cmdIncluir_tabProdutoEstrangeiro"},
        {"PE documentos", {{"tabDeclaracao", 1}, {"tabProdutoEstrangeiro", 1}}, {"cboItem"},
         {{"DI", "optDI_tabProdutoEstrangeiro", "grdConsultaDI_tabProdutoEstrangeiro", "mskProdutoEstrangeiroDI(0)", "cboItem",
           nullptr, "fraDI_tabProdutoEstrangeiro"},
          {"DSI", "optDSI_tabProdutoEstrangeiro", "grdConsultaDSI_tabProdutoEstrangeiro", "mskProdutoEstrangeiroDSI(1)",
           "cboItem", nullptr, "fraDSI_tabProdutoEstrangeiro"},
          {"NFA", "optNFA_tabProdutoEstrangeiro", "grdConsultaNFA_tabProdutoEstrangeiro", "mskProdutoEstrangeiroNFA(2)",
           "cboItem", nullptr, "fraNFA_tabProdutoEstrangeiro"}},
         "cmdAlterar_TabPE", "cmdIncluir_TabPE"},
        {"PI com PPB", {{"tabDeclaracao", 2}}, {},
         {{"DCR-E", "optDCRE_tabPIcomPPB_Individual", "grdConsultaDCRE", "mskPIcomPPBIndividual(1)", "txtPIcomPPBIndividual(0)",
           nullptr, nullptr, "txtCodProdDCREPIcomPPB"},
          {"DCR", "optDCR_tabPIcomPPB_Individual", "grdConsultaDCR", "mskPIcomPPBIndividual(3)", "txtPIcomPPBIndividual(0)",
           "cboUnidadeDCR", nullptr, "txtCodProdDCRPIcomPPB", "mskPIcomPPBIndividual(2)"}},
         "cmdAlterar_tabPIcomPPB_Individual", "cmdIncluir_tabPIcomPPB_Individual"},
        {"PI sem PPB", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 0}}, {},
         {{"item", nullptr, "grdConsultaProduto", "mskPIsemPPBNFS(1)", "txtPIsemPPBNFS(0)", "cboUnidadePIsemPPB"}},
         "cmdAlterar_tabPIsemPPB_NFS", "cmdIncluir_tabPIsemPPB_NFS"},
        {"insumos", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 1}}, {"cboItem_PIsemPPB_Insumo"},
         {{"insumo", nullptr, "grdConsultaInsumo", "mskPIsemPPBNFS(6)", nullptr, "cboUnidadeInsumo"}}, "cmdAlterarInsumo",
         nullptr},
        {"insumo documentos", {{"tabDeclaracao", 3}, {"tabPIsemPPB", 2}},
         {"cmdItem_TabPIsemPPB_Documento", "cmbCodigoControleInternoInsumo"},
         {{"DI", "optDI_tabPIsemPPB", "grdConsultaDI_tabPIsemPPB", "mskPIsemPPBDI(0)", nullptr},
          {"DSI", "optDSI_tabPIsemPPB", "grdConsultaDSI_tabPIsemPPB", "mskPIsemPPBDSI(1)", nullptr},
          {"NFA", "optNFA_tabPIsemPPB", "grdConsultaNFA_tabPIsemPPB", "mskPIsemPPBNFA(2)", nullptr}},
         "cmdAlterar_tabPIsemPPB", nullptr},
        {"100% nacional", {{"tabDeclaracao", 4}}, {},
         {{"item", nullptr, "grdConsultaNotaFiscalSaida_tab100NacionalIndividual", "msk100NacionalIndividual(1)",
           "txt100NacionalIndividual(0)", "cboUnidade100"}},
         "cmdAlterar_tab100NacionalIndividual", "cmdIncluir_tab100NacionalIndividual"},
    };
    return paginas;
}

namespace {

// The quantity a quantity change types.
const QString QUANTIDADE = QStringLiteral("2");

// Values a file carries as zeros whether the clerk typed 0 or left them blank, so that a read-back
// shows them blank: the IPI shown on an individual invoice item, and a DCR's or DCR-E's PIS/PASEP
// and COFINS. No step of either window treats a zero there otherwise than a blank (no check
// requires them or refuses a zero, they are stored as typed and written as zeros), so a zero and a
// blank compare equal: the fields by name, and the grid columns by their heading. So does a zero
// in a closed field, which no step types into or checks: a take-over gives a DSI's values, which
// the previous version lacked, as zeros where a typed DSI leaves its closed value fields blank.
const QStringList ZERO_COMO_BRANCO = {QStringLiteral("mskProdutoEstrangeiroNFS(5)"), QStringLiteral("mskVlPisDCRE"),
                                      QStringLiteral("mskVlCofinsDCRE"), QStringLiteral("mskVlPisDCR"),
                                      QStringLiteral("mskVlCofinsDCR")};
const QStringList COLUNAS_ZERO_COMO_BRANCO = {QStringLiteral("PIS/PASEP"), QStringLiteral("COFINS")};

// A number reading as zero ("0", "0,00", "0,0000000") as a blank; any other text as it is.
QString zeroComoBranco(const QString& texto)
{
    for (const QChar c : texto)
        if (c != QLatin1Char('0') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return texto;
    return QString();
}

class Caminhante {
public:
    Caminhante(JanelaDeclaracao* janela, Mensagens& mensagens, Percurso& percurso, const QString& id,
               const AntesDoPasso& antesDoPasso)
        : m_janela(janela), m_mensagens(mensagens), m_percurso(percurso), m_id(id), m_antesDoPasso(antesDoPasso)
    {
        QSqlQuery q(cn->db());
        q.exec(QStringLiteral("SELECT * FROM PRODUTO"));
        while (q.next()) {
            m_codigos.insert(ChaveProduto(q.value(0).toString()));
            m_produtos << q.value(0).toString().trimmed();
        }
        m_produtos.sort();
    }

    void pagina(const Pagina& p, int indice)
    {
        m_pagina = &p;
        m_itemNovo = 90 + indice;
        m_itensNovos = 0;
        m_mensagens.limpa();
        for (const auto& [abas, pagina] : p.abas)
            ClicaAba(controle<plat::Abas>(abas), pagina);
        registra(QString::fromUtf8(p.nome) + QStringLiteral(": páginas"), {});
        donos(0, {});
    }

    // The product's first row on `u`'s page and grid (under the first entry of the page's first
    // list that shows one), its unit chosen, Alterar.
    void unidade(const Unidade& u, const QList<Pagina>& paginas)
    {
        for (const Pagina& p : paginas) {
            if (QString::fromUtf8(p.nome) != u.pagina)
                continue;
            m_pagina = &p;
            for (const Grade& g : p.grades) {
                if (QString::fromUtf8(g.nome) != u.grade || !g.unidade)
                    continue;
                m_mensagens.limpa();
                for (const auto& [abas, pagina] : p.abas)
                    ClicaAba(controle<plat::Abas>(abas), pagina);
                const QString chave = QStringLiteral("%1 %2 %3: unidade %4 escolhida").arg(u.pagina, u.grade, u.codigo, u.nome);
                auto* dono = p.donos.isEmpty() ? nullptr : controle<plat::Lista>(p.donos.constFirst());
                const int entradas = dono ? dono->listCount() : 1;
                for (int e = 0; e < entradas; ++e) {
                    if (dono)
                        escolheEntrada(dono, e);
                    if (g.opcao)
                        escolheOpcao(g.opcao);
                    auto* grade = controle<plat::Grade>(g.grade);
                    int r = 1;
                    while (r < grade->rows() && !textoDaLinha(grade, r).split(QLatin1String(" | ")).contains(codigo(u.codigo)))
                        ++r;
                    if (r >= grade->rows())
                        continue;
                    clicaLinha(grade, r);
                    auto* lista = controle<plat::Lista>(g.unidade);
                    int i = 0;
                    while (i < lista->listCount() && lista->list(i).trimmed() != u.nome)
                        ++i;
                    if (i == lista->listCount()) {
                        registra(chave, {QStringLiteral("<%1 fora da lista>").arg(u.nome)});
                        return;
                    }
                    escolheEntrada(lista, i);
                    pede(p.alterar, chave);
                    registra(chave, {});
                    return;
                }
                registra(chave, {QStringLiteral("<não listado>")});
                return;
            }
        }
        qFatal("no page %s with grid %s", qPrintable(u.pagina), qPrintable(u.grade));
    }

private:
    template <typename T>
    T* controle(const char* nome)
    {
        auto* c = qobject_cast<T*>(Controle(m_janela, QString::fromLatin1(nome)));
        if (!c)
            qFatal("no control %s", nome);
        return c;
    }

    // The messages since the last step, under `chave`, with the entry as now shown.
    void registra(const QString& chave, const QStringList& estado)
    {
        QString k = chave;
        for (int n = 2; m_percurso.passos.contains(k); ++n)
            k = chave + QStringLiteral(" (%1)").arg(n);
        m_percurso.ordem << k;
        m_percurso.passos.insert(k, {estado, comCodigos(m_mensagens.textos() + m_extras)});
        m_mensagens.limpa();
        m_extras.clear();
    }

    // A text as the comparison takes it. Blanks after a text are none the clerk sees: a product's
    // name comes padded from the table import, and cut to its field from a file. A number of
    // digits alone is one number however it is padded: the pages keep an item number each in its
    // own form ("2" or "002"), and a file carries it padded.
    QString comparavel(QString texto) const
    {
        while (!texto.isEmpty() && texto.back().isSpace())
            texto.chop(1);
        bool digitos = !texto.isEmpty();
        for (const QChar c : texto)
            digitos = digitos && c.isDigit();
        while (digitos && texto.size() > 1 && texto.front() == QLatin1Char('0'))
            texto.remove(0, 1);
        return codigo(texto);
    }

    // A text that is a product's or insumo's code, as its key: one code whatever its case, as
    // the pages look it up, and a code read back holds the product table's spelling of one the
    // clerk typed in another case. Any other text as it is.
    QString codigo(const QString& texto) const
    {
        const QString chave = ChaveProduto(texto);
        return !chave.isEmpty() && m_codigos.contains(chave) ? chave : texto;
    }

    // Messages with each word that is a code as its key: a message quoting the item's code
    // quotes the spelling stored, the clerk's on the typed declaration, the table's on the
    // read-back one, and says the same.
    QStringList comCodigos(QStringList mensagens) const
    {
        for (QString& m : mensagens) {
            QStringList palavras = m.split(u' ');
            for (QString& p : palavras)
                p = codigo(p);
            m = palavras.join(u' ');
        }
        return mensagens;
    }

    // What the page's entry shows: each named control under the innermost page but the grids, a
    // field's text (as the comparison takes it), a list's entry (its blanks around dropped: the
    // import pads the names a read-back registers trimmed), a box's or option's tick, and whether
    // each is enabled.
    QStringList estado() const
    {
        const auto* abas = qobject_cast<plat::Abas*>(
            Controle(m_janela, QString::fromLatin1(m_pagina->abas.constLast().first)));
        QWidget* raiz = abas ? abas->currentWidget() : m_janela;
        QStringList r;
        for (QWidget* w : raiz->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || qobject_cast<plat::Grade*>(w))
                continue;
            QString v;
            if (auto* t = qobject_cast<plat::CampoTexto*>(w))
                v = ZERO_COMO_BRANCO.contains(NomeDoControle(w)) || !w->isEnabled() ? zeroComoBranco(comparavel(t->texto()))
                                                                                     : comparavel(t->texto());
            else if (auto* l = qobject_cast<plat::Lista*>(w))
                v = codigo(l->texto().trimmed());
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                v = b->isCheckable() ? QString::number(int(b->isChecked())) : QString();
            else
                continue;
            r << QStringLiteral("%1=%2%3").arg(NomeDoControle(w), v, w->isEnabled() ? QString() : QStringLiteral(" (fechado)"));
        }
        r.sort();
        return r;
    }

    // A row as the clerk reads it: the cells of its shown columns, their blanks around dropped,
    // each as the comparison takes it.
    QString textoDaLinha(const plat::Grade* g, int r) const
    {
        QStringList celulas;
        for (int c = 0; c < g->cols(); ++c) {
            if (g->colWidth(c) == 0)
                continue;
            const QString celula = comparavel(g->textMatrix(r, c).trimmed());
            celulas << (COLUNAS_ZERO_COMO_BRANCO.contains(g->textMatrix(0, c).trimmed()) ? zeroComoBranco(celula) : celula);
        }
        return celulas.join(QLatin1String(" | "));
    }

    QStringList linhas(const plat::Grade* g) const
    {
        QStringList r;
        for (int l = 1; l < g->rows(); ++l)
            r << textoDaLinha(g, l);
        return r;
    }

    void clicaLinha(plat::Grade* g, int r)
    {
        int coluna = 0; // a column shown: some grids hide their first ones
        while (coluna < g->cols() - 1 && g->colWidth(coluna) == 0)
            ++coluna;
        g->scrollTo(g->model()->index(r - 1, coluna));
        ClicaLinha(g, r, coluna);
    }

    void clica(const char* botao) { QTest::mouseClick(controle<plat::BotaoComando>(botao), Qt::LeftButton); }
    // The button of the step `chave`, which asks the window for something.
    void pede(const char* botao, const QString& chave)
    {
        if (m_antesDoPasso)
            m_antesDoPasso(m_janela, chave);
        clica(botao);
    }

    void escolheOpcao(const char* nome)
    {
        auto* o = controle<plat::BotaoOpcao>(nome);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    }

    // Entry `indice` of the list, reached with the arrow keys from the first one.
    static void escolheEntrada(plat::Lista* lista, int indice)
    {
        lista->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lista, Qt::Key_Home);
        while (lista->listIndex() < indice && lista->listIndex() < lista->listCount() - 1)
            QTest::keyClick(lista, Qt::Key_Down);
    }

    // Where grid `g`'s first row is included elsewhere, under the owner entries `escolhidos`: an
    // item number no item has, or a destination the row is not at yet; empty where none is. An
    // owner list (the document's destinations) gives the entry after the one chosen in the walk's
    // order, none after the last: the entries before it already got this row from their own
    // include, and the window refuses a document twice at one destination. Another list (an
    // item's destination) gives the entry after the row's own, round the end, none when it has
    // one entry only. Asked once the row's click has chosen the row's own.
    QString outroDestino(const Grade& g, const QStringList& escolhidos) const
    {
        auto* lista = qobject_cast<plat::Lista*>(Controle(m_janela, QString::fromLatin1(g.outro)));
        if (!lista)
            return QString::number(m_itemNovo + 10 * m_itensNovos);
        QStringList nomes;
        for (int i = 0; i < lista->listCount(); ++i)
            nomes << codigo(lista->list(i).trimmed());
        int nivel = 0;
        while (nivel < m_pagina->donos.size() && qstrcmp(m_pagina->donos.at(nivel), g.outro) != 0)
            ++nivel;
        if (nivel < m_pagina->donos.size()) {
            nomes.sort();
            const qsizetype proxima = nomes.indexOf(escolhidos.value(nivel)) + 1;
            return proxima > 0 && proxima < nomes.size() ? nomes.at(proxima) : QString();
        }
        if (nomes.size() < 2)
            return QString();
        return nomes.at((lista->listIndex() + 1) % nomes.size());
    }

    // The row just clicked included at `destino`, chosen in the grid's destination list or typed
    // in its item number field, then Incluir. At another item of the individual window, first
    // what the row cannot take there as it stands (see Grade): the entry the other item's choice
    // emptied typed again as the row's click filled it, or another product and DCR number typed
    // over the row's. A document the other item already holds is not included (the window
    // refuses it twice at one item). The item list then goes back to the row's own item, so
    // that the page's next grids are walked under the item their keys name.
    void incluiEmOutro(const Grade& g, plat::Grade* grade, const QString& chave, const QString& destino)
    {
        const QList<Digitado> entrada = g.entrada ? digitados(controle<QWidget>(g.entrada)) : QList<Digitado>();
        const QString documento = g.entrada ? documentoDaLinha(grade, grade->row()) : QString();
        auto* lista = qobject_cast<plat::Lista*>(Controle(m_janela, QString::fromLatin1(g.outro)));
        const int proprio = lista ? lista->listIndex() : -1;
        if (lista) {
            int i = 0;
            while (i < lista->listCount() && codigo(lista->list(i).trimmed()) != destino)
                ++i;
            escolheEntrada(lista, i);
        } else {
            Digita(controle<plat::CampoTexto>(g.outro), destino);
            ++m_itensNovos;
        }
        bool jaLa = false;
        for (int r = 1; g.entrada && r < grade->rows(); ++r)
            jaLa = jaLa || documentoDaLinha(grade, r) == documento;
        if (jaLa) {
            registra(chave + QStringLiteral(": já incluída lá"), {});
        } else {
            QStringList digitado; // what was typed over the row's, as the step's state
            digitaDeNovo(entrada);
            if (g.produto) {
                const QString produto = produtoLivre();
                Digita(controle<plat::CampoTexto>(g.produto), produto);
                digitado << QStringLiteral("produto=") + codigo(produto);
            }
            if (g.numeroDCR) {
                auto* numero = controle<plat::CampoMascarado>(g.numeroDCR);
                const QString livre = numeroDCRLivre(numero->digitos());
                Digita(numero, livre);
                if (numero->digitos() != livre)
                    m_extras << QStringLiteral("<%1 digitado \"%2\" ficou \"%3\">")
                                    .arg(QLatin1String(g.numeroDCR), livre, numero->digitos());
                digitado << QStringLiteral("DCR=") + livre;
            }
            // A document or DCR (a grid with a kind option) counts by kind: the grid lists the
            // other item's or destination's documents, or every one's of the kind: one more.
            const int antes = grade->rows();
            pede(m_pagina->incluir, chave);
            if (g.opcao && m_mensagens.textos().isEmpty() && m_extras.isEmpty()) {
                if (grade->rows() == antes + 1)
                    m_percurso.emOutroItem << tipoEmOutroItem(g);
                else
                    m_extras << QStringLiteral("<nenhuma linha a mais>");
            }
            if (g.entrada) {
                digitado = linhas(grade);
                digitado.sort();
            }
            registra(chave, digitado);
        }
        if (g.entrada && lista && proprio >= 0)
            escolheEntrada(lista, proprio);
    }

    // The kind an include of grid `g` at another item counts as: the grid's, an insumo's documents
    // told from a product's (the monthly window includes both at another destination).
    QString tipoEmOutroItem(const Grade& g) const
    {
        const QString tipo = QString::fromUtf8(g.nome);
        return qstrcmp(m_pagina->nome, "insumo documentos") == 0 ? tipo + QStringLiteral(" do insumo") : tipo;
    }

    // A control of a document's entry as the row's click filled it: a field's text (a masked
    // one's digits), a list's entry, a box's or option's tick.
    struct Digitado {
        QWidget* controle;
        QString valor;
    };
    static std::optional<QString> valorDigitado(const QWidget* w)
    {
        if (const auto* m = qobject_cast<const plat::CampoMascarado*>(w))
            return m->mascara().isEmpty() ? m->texto() : m->digitos();
        if (const auto* t = qobject_cast<const plat::CampoTexto*>(w))
            return t->texto();
        if (const auto* l = qobject_cast<const plat::Lista*>(w))
            return l->texto();
        if (const auto* c = qobject_cast<const plat::CaixaMarcacao*>(w))
            return QString::number(c->value());
        if (const auto* o = qobject_cast<const plat::BotaoOpcao*>(w))
            return QString::number(int(o->value()));
        return std::nullopt;
    }
    // A control the clerk types into or clicks: shown, open, not only shown.
    static bool digitavel(const QWidget* w)
    {
        const auto* t = qobject_cast<const plat::CampoTexto*>(w);
        return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !(t && t->isReadOnly());
    }
    // The controls of the entry `quadro` in the order the clerk's Tab takes them.
    static QList<Digitado> digitados(QWidget* quadro)
    {
        QList<Digitado> r;
        for (QWidget* w = quadro->nextInFocusChain(); w && w != quadro; w = w->nextInFocusChain())
            if (quadro->isAncestorOf(w))
                if (const std::optional<QString> valor = valorDigitado(w))
                    r << Digitado{w, *valor};
        return r;
    }
    // The entry typed again as `entrada` holds it, in the Tab's order, as a clerk types it: an
    // option or box clicked where its tick differs, a field typed, an entry chosen, each that the
    // entry then shows open. A field's text without the blanks after it, which the clerk does not
    // see (a read-back pads a text to its place in the file); one that reads as a number zero left
    // blank: a document's entry takes no zero (its numbers, quantity and values refuse one), and
    // shows zeros where the clerk typed nothing (freight and insurance stored as zeros). What does
    // not then stand as the row had it is a mark of the walk.
    void digitaDeNovo(const QList<Digitado>& entrada)
    {
        const auto desejado = [](const Digitado& d) {
            if (!qobject_cast<const plat::CampoTexto*>(d.controle))
                return d.valor;
            QString texto = d.valor;
            while (!texto.isEmpty() && texto.back().isSpace())
                texto.chop(1);
            return zeroComoBranco(texto);
        };
        for (const Digitado& d : entrada) {
            const QString valor = desejado(d);
            if (!digitavel(d.controle) || valorDigitado(d.controle) == valor)
                continue;
            if (auto* o = qobject_cast<plat::BotaoOpcao*>(d.controle)) {
                if (valor == QLatin1String("1"))
                    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
            } else if (auto* c = qobject_cast<plat::CaixaMarcacao*>(d.controle)) {
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
            } else if (auto* t = qobject_cast<plat::CampoTexto*>(d.controle)) {
                Digita(t, valor);
            } else if (auto* l = qobject_cast<plat::Lista*>(d.controle)) {
                escolheEntrada(l, l->findText(valor));
            }
        }
        for (const Digitado& d : entrada)
            if (digitavel(d.controle) && valorDigitado(d.controle) != desejado(d))
                m_extras << QStringLiteral("<%1 digitado \"%2\" ficou \"%3\">")
                                .arg(NomeDoControle(d.controle), desejado(d), valorDigitado(d.controle).value_or(QString()));
    }

    // A document row as its kind's key reads it: its shown cells but its item's (the first column
    // headed "Item") and its product's.
    QString documentoDaLinha(const plat::Grade* g, int r) const
    {
        QStringList celulas;
        bool item = false;
        for (int c = 0; c < g->cols(); ++c) {
            const QString titulo = g->textMatrix(0, c).trimmed();
            if (g->colWidth(c) == 0 || titulo == QLatin1String("Código do Produto"))
                continue;
            if (!item && titulo == QLatin1String("Item")) {
                item = true;
                continue;
            }
            celulas << comparavel(g->textMatrix(r, c).trimmed());
        }
        return celulas.join(QLatin1String(" | "));
    }

    // The first product of the table, by code, that no PI com PPB item of the declaration holds.
    QString produtoLivre()
    {
        QSet<QString> tomados;
        QSqlQuery q(cn->db());
        q.prepare(QStringLiteral("SELECT i.CD_INT_PROD FROM ITEM_NFS i JOIN ITEM_NFS_PI_COM_PPB p ON p.ID_ITEM = i.ID_ITEM "
                                 "JOIN NOTA_FISCAL_SAIDA n ON n.ID_NFS = i.ID_NFS WHERE n.ID_VUT_MICRO = ?"));
        q.addBindValue(m_id);
        q.exec();
        while (q.next())
            tomados.insert(ChaveProduto(q.value(0).toString()));
        for (const QString& p : std::as_const(m_produtos))
            if (!tomados.contains(ChaveProduto(p)))
                return p;
        m_extras << QStringLiteral("<nenhum produto livre>");
        return QString();
    }

    // The DCR number after `numero` (its sequence's five digits, then its year's four), of the
    // same year, that no DCR of the database holds.
    QString numeroDCRLivre(const QString& numero)
    {
        QSet<QString> tomados;
        QSqlQuery q(cn->db());
        q.exec(QStringLiteral("SELECT DCR.NR_DCR FROM DCR INNER JOIN ITEM_NFS ON DCR.ID_ITEM = ITEM_NFS.ID_ITEM"));
        while (q.next())
            tomados.insert(q.value(0).toString().trimmed());
        const int sequencia = numero.left(5).toInt();
        for (int i = 1; i < 100000; ++i) {
            const int s = (sequencia + i) % 100000;
            const QString livre = QStringLiteral("%1").arg(s, 5, 10, QLatin1Char('0')) + numero.mid(5, 4);
            if (s != 0 && !tomados.contains(livre))
                return livre;
        }
        m_extras << QStringLiteral("<nenhum número de DCR livre>");
        return numero;
    }

    // Every entry of the owner lists from `nivel` on, in turn, and the grids under each choice.
    void donos(int nivel, const QStringList& escolhidos)
    {
        if (nivel == m_pagina->donos.size()) {
            for (const Grade& g : m_pagina->grades)
                grade(g, escolhidos);
            return;
        }
        auto* lista = controle<plat::Lista>(m_pagina->donos.at(nivel));
        const QString onde = QStringLiteral("%1 [%2]").arg(QString::fromUtf8(m_pagina->nome), escolhidos.join(QLatin1String(" / ")));
        if (lista->listCount() == 0) {
            registra(onde + QStringLiteral(": nada a escolher em ") + QLatin1String(m_pagina->donos.at(nivel)), {});
            return;
        }
        // The entries by name: one read back may list them in another order.
        QStringList nomes;
        for (int i = 0; i < lista->listCount(); ++i)
            nomes << codigo(lista->list(i).trimmed());
        QStringList ordenados = nomes;
        ordenados.sort();
        registra(onde + QStringLiteral(": entradas de ") + QLatin1String(m_pagina->donos.at(nivel)), ordenados);
        for (const QString& nome : ordenados) {
            auto* atual = controle<plat::Lista>(m_pagina->donos.at(nivel));
            int i = 0;
            while (i < atual->listCount() && codigo(atual->list(i).trimmed()) != nome)
                ++i;
            if (i == atual->listCount()) {
                registra(onde + QStringLiteral(": %1 não mais listado").arg(nome), {});
                continue;
            }
            escolheEntrada(atual, i);
            registra(onde + QStringLiteral(": %1 escolhido").arg(nome), {});
            donos(nivel + 1, escolhidos + QStringList{nome});
        }
    }

    // The grid's rows, each clicked and altered unchanged, then the first one's quantity changed,
    // then the first one included elsewhere; the rows as they then stand.
    void grade(const Grade& g, const QStringList& escolhidos)
    {
        const QString onde = QStringLiteral("%1 [%2] %3").arg(QString::fromUtf8(m_pagina->nome),
                                                            escolhidos.join(QLatin1String(" / ")), QString::fromUtf8(g.nome));
        if (g.opcao) {
            escolheOpcao(g.opcao);
            registra(onde + QStringLiteral(": opção"), {});
        }
        auto* grade = controle<plat::Grade>(g.grade);
        QStringList nomes = linhas(grade);
        nomes.sort();
        registra(onde + QStringLiteral(": linhas"), nomes);
        if (nomes.isEmpty())
            return;
        // Finds the row now showing `texto` and clicks it; false (the step recorded) when none does.
        const auto clicaTexto = [&](const QString& texto, const QString& chave) {
            const int r = int(linhas(grade).indexOf(texto)) + 1;
            if (r == 0) {
                registra(chave, {QStringLiteral("<não listada>")});
                return false;
            }
            clicaLinha(grade, r);
            if (grade->row() != r)
                m_extras << QStringLiteral("<linha %1 não escolhida>").arg(r);
            return true;
        };
        for (const QString& texto : nomes) {
            const QString chave = QStringLiteral("%1 «%2» Alterar").arg(onde, texto);
            if (!clicaTexto(texto, chave))
                continue;
            const QStringList mostrado = estado();
            pede(m_pagina->alterar, chave);
            registra(chave, mostrado);
        }
        QStringList agora = linhas(grade);
        agora.sort();
        if (g.quantidade && !agora.isEmpty()) {
            const QString chave = QStringLiteral("%1 «%2» quantidade %3").arg(onde, agora.first(), QUANTIDADE);
            if (clicaTexto(agora.first(), chave)) {
                Digita(controle<plat::CampoTexto>(g.quantidade), QUANTIDADE);
                pede(m_pagina->alterar, chave);
                registra(chave, {});
            }
        }
        agora = linhas(grade);
        agora.sort();
        if (m_pagina->incluir && g.outro && !agora.isEmpty()) {
            const QString chave = QStringLiteral("%1 «%2» incluída em outro destino").arg(onde, agora.first());
            if (clicaTexto(agora.first(), chave))
                if (const QString destino = outroDestino(g, escolhidos); !destino.isEmpty())
                    incluiEmOutro(g, grade, chave + QStringLiteral(" ") + destino, destino);
        }
        agora = linhas(grade);
        agora.sort();
        registra(onde + QStringLiteral(": linhas depois"), agora);
    }

    JanelaDeclaracao* m_janela;
    Mensagens& m_mensagens;
    Percurso& m_percurso;
    const Pagina* m_pagina = nullptr;
    const QString m_id;
    // The item number an include at a new item of the page types: one for each page, and the
    // page's grids after its first each one ten further on.
    int m_itemNovo = 0;
    int m_itensNovos = 0;
    QStringList m_produtos; // the product table's codes, in order
    QStringList m_extras; // what went wrong beside the messages, for the next step's record
    QSet<QString> m_codigos; // the keys of the product table's codes
    const AntesDoPasso& m_antesDoPasso;
};

} // namespace

Percurso Percorre(frmVUTKOR& principal, Mensagens& mensagens, const QString& id, bool mensal,
                  const QList<Unidade>& unidades, const AntesDoPasso& antesDoPasso)
{
    Percurso percurso;
    mensagens.limpa();
    const int codigo = mensal ? frmCodVUTmensalNovo : frmCodVUTindividualNovo;
    JanelaDeclaracao* janela =
        AbreComoAssistente(principal, codigo, id, mensal ? enmAbrirMensal : enmAbrirIndividual, true);
    if (!janela) {
        percurso.ordem << QStringLiteral("abertura");
        percurso.passos.insert(QStringLiteral("abertura"), {{}, mensagens.textos() << QStringLiteral("<não abriu>")});
        return percurso;
    }
    percurso.aberta = true;
    percurso.ordem << QStringLiteral("abertura");
    percurso.passos.insert(QStringLiteral("abertura"), {{}, mensagens.textos()});
    mensagens.limpa();

    Caminhante c(janela, mensagens, percurso, id, antesDoPasso);
    const QList<Pagina>& paginas = mensal ? PaginasMensal() : PaginasIndividual();
    for (const Unidade& u : unidades)
        c.unidade(u, paginas);
    for (int i = 0; i < paginas.size(); ++i)
        c.pagina(paginas.at(i), i);

    if (antesDoPasso)
        antesDoPasso(janela, QStringLiteral("Salvar"));
    principal.item(QStringLiteral("mnuDeclaracaoSalvar"))->trigger();
    percurso.ordem << QStringLiteral("Salvar");
    percurso.passos.insert(QStringLiteral("Salvar"), {{}, mensagens.textos()});
    mensagens.limpa();
    // Closed without keeping anything Salvar did not keep.
    const bool fechada = idavolta::FechaSemGuardar(principal, mensagens);
    percurso.ordem << QStringLiteral("Fechar");
    QStringList fechamento = mensagens.textos();
    if (!fechada)
        fechamento << QStringLiteral("<não fechou>");
    percurso.passos.insert(QStringLiteral("Fechar"), {{}, fechamento});
    mensagens.limpa();
    vHouveAlteracao = false;
    frmAssistenteVUT::idVutMicro.clear();
    return percurso;
}

QStringList Compara(const Percurso& digitada, const Percurso& devolvida)
{
    // Once one step went otherwise, the walks part ways (a refused include leaves a row fewer,
    // and every step on that row is missing): after the first difference only a step whose
    // read-back answer holds a message neither reported yet nor given to the typed one there is
    // reported, and the rest counted.
    QStringList r;
    QStringList relatadas;
    int seguintes = 0;
    const auto mostra = [](const QStringList& m) {
        return m.isEmpty() ? QStringLiteral("accepted") : QStringLiteral("\"%1\"").arg(m.join(QLatin1String("\" | \"")));
    };
    const auto relata = [&](const QString& linha, const QStringList& digitada, const QStringList& devolvida) {
        if (r.isEmpty()) {
            r << linha;
            relatadas << digitada << devolvida;
            return;
        }
        bool nova = false;
        for (const QString& m : devolvida)
            if (!relatadas.contains(m) && !digitada.contains(m)) {
                relatadas << m;
                nova = true;
            }
        if (nova)
            r << linha;
        else
            ++seguintes;
    };
    for (const QString& chave : digitada.ordem) {
        if (!devolvida.passos.contains(chave)) {
            relata(QStringLiteral("%1: not on the read-back one").arg(chave), {}, {});
            continue;
        }
        const Passo& a = digitada.passos.value(chave);
        const Passo& b = devolvida.passos.value(chave);
        if (a.mensagens != b.mensagens) {
            relata(QStringLiteral("%1: typed %2, read back %3").arg(chave, mostra(a.mensagens), mostra(b.mensagens)),
                   a.mensagens, b.mensagens);
            continue;
        }
        if (a.estado == b.estado)
            continue;
        QStringList nomes;
        for (const QStringList* estado : {&a.estado, &b.estado})
            for (const QString& s : *estado) {
                const QString nome = s.section(QLatin1Char('='), 0, 0);
                if (!(estado == &a.estado ? b.estado : a.estado).contains(s) && !nomes.contains(nome))
                    nomes << nome;
            }
        QStringList detalhes;
        for (const QString& nome : nomes) {
            const auto valor = [&nome](const QStringList& estado) {
                for (const QString& s : estado)
                    if (s.section(QLatin1Char('='), 0, 0) == nome)
                        return QStringLiteral("\"%1\"").arg(s.section(QLatin1Char('='), 1));
                return QStringLiteral("<none>");
            };
            detalhes << QStringLiteral("%1 %2 became %3").arg(nome, valor(a.estado), valor(b.estado));
        }
        relata(QStringLiteral("%1: shows %2").arg(chave, detalhes.join(QLatin1String("; "))), {}, {});
    }
    for (const QString& chave : devolvida.ordem)
        if (!digitada.passos.contains(chave))
            relata(QStringLiteral("%1: only on the read-back one").arg(chave), {}, {});
    if (seguintes > 0)
        r << QStringLiteral("and %1 further differences after these").arg(seguintes);
    return r;
}

namespace {

// The notice a page gives on its entry when the declaration holds nothing it works on (a
// documents page with no product, an insumos page with no insumo): the page tells, it refuses
// nothing. The windows end it with a full stop, an exclamation mark or nothing.
bool AvisoDePaginaVazia(const QString& mensagem)
{
    QString m = mensagem;
    if (m.endsWith(QLatin1Char('.')) || m.endsWith(QLatin1Char('!')))
        m.chop(1);
    return m == QStringLiteral("Não existem produtos cadastrados") || m == QStringLiteral("Não existem insumos cadastrados");
}

} // namespace

QStringList Falhas(const Percurso& percurso)
{
    if (!percurso.aberta)
        return {QStringLiteral("the window did not open it: ")
                + percurso.passos.value(QStringLiteral("abertura")).mensagens.join(QLatin1String(" | "))};
    QStringList r;
    for (const QString& chave : percurso.ordem) {
        const Passo& p = percurso.passos.value(chave);
        // The walk's own marks: "<não listada>", "<linha 2 não escolhida>", "<não fechou>" ...
        QStringList marcas, mensagens;
        for (const QStringList* textos : {&p.mensagens, &p.estado})
            for (const QString& t : *textos)
                if (t.startsWith(QLatin1Char('<')) && t.endsWith(QLatin1Char('>')))
                    marcas << t;
        for (const QString& m : p.mensagens)
            if (!marcas.contains(m) && !(chave.endsWith(QStringLiteral(": páginas")) && AvisoDePaginaVazia(m)))
                mensagens << m;
        const QString textos = QStringLiteral("\"%1\"").arg(mensagens.join(QLatin1String("\" | \"")));
        if (!marcas.isEmpty())
            r << QStringLiteral("%1: the walk could not take it: %2").arg(chave, marcas.join(QLatin1String(" | ")));
        else if (mensagens.isEmpty())
            continue;
        else if (chave == QLatin1String("Salvar"))
            r << QStringLiteral("Salvar refused: ") + textos;
        else if (chave.endsWith(QStringLiteral("» Alterar")))
            r << QStringLiteral("%1, unchanged, refused: %2").arg(chave, textos);
        else
            r << QStringLiteral("%1, refused: %2").arg(chave, textos);
    }
    return r;
}

} // namespace teste::passos
