#pragma once
// The monthly window's PI sem PPB documents sub-page opened on a small declaration, with a
// user's ways of choosing its insumo, destination and kind.
#include "ApoioTeste.h"
#include "DocumentosInsumoArmazenados.h"
#include "MensalTeste.h"

#include "checks/Verificacoes.h"
#include "core/Estado.h"
#include "database/AcessoDados.h"
#include "monthly/PaginaPIsemPPB.h"
#include "monthly/PaginaPIsemPPBDocumentos.h"
#include "monthly/frmVUTmensalNovo.h"
#include "platform/Abas.h"
#include "platform/BotaoComando.h"
#include "platform/CampoMascarado.h"
#include "platform/Grade.h"
#include "platform/Lista.h"
#include "platform/Opcoes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace insumoteste {

using namespace vut;

inline const QString AMAZONIA = QStringLiteral("Amazônia Ocidental");        // code 1
inline const QString DEMAIS = QStringLiteral("Demais localidades do País"); // code 2
inline const QString DAGUA = QStringLiteral("D'AGUA");
inline const QString MARCA = QStringLiteral("marca");

// The DI (or DSI, by `tipo`) number of nine digits with the check digit that makes it valid.
inline QString NumeroDIValido(const QString& nove, const QString& tipo = QStringLiteral("DI"))
{
    for (int d = 0; d <= 9; ++d)
        if (ValidaDigitoVerificador(nove + QString::number(d), tipo))
            return nove + QString::number(d);
    return {};
}

inline void Executa(const QString& sql, const QVariantList& valores = {})
{
    ExecutaSQL(cn, Sql(sql, valores));
}

// A PI sem PPB product with its destinations (code, quantity) and insumos (code, unit,
// quantity per unit of product); returns its key.
inline qint64 Armazena(const QString& id, const QString& codigo, const QList<std::pair<QString, QString>>& destinos,
                const QList<QStringList>& insumos)
{
    Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, NM_INT_PRODUTO, CD_NCM_PRODUTO, "
                           "NM_UNID_MED_PROD, IND_MOD_INTERNACAO) VALUES (?, ?, ?, '12345678', 'UNIDADE', '3')"),
            {id, codigo, QStringLiteral("Nome de ") + codigo});
    const qint64 item = cn->ultimoIdInserido();
    for (const auto& [destino, quantidade] : destinos)
        Executa(QStringLiteral("INSERT INTO DESTINO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_LOCAL_DESTINO, QT_PROD_LOC_DEST) "
                               "VALUES (?, ?, ?)"),
                {item, destino, quantidade});
    for (const QStringList& i : insumos)
        Executa(QStringLiteral("INSERT INTO INSUMO_ITEM_VUT_MEN (ID_ITEM_VUT, CD_INT_INSUMO, NM_INT_INSUMO, "
                               "NM_UNID_MED_INSUMO, QT_INSUMO_POR_PROD) VALUES (?, ?, ?, ?, ?)"),
                {item, i[0], QStringLiteral("Insumo ") + i[0], i[1], i[2]});
    return item;
}

// P1 (Amazônia 2, Demais 3) uses IB (KG, 1,5 each) and D'AGUA (LITRO, 0,5 each); P0
// (Amazônia, the largest quantity) uses IB at the largest rate; P9, with no destination,
// uses IC; a PE item of code P5 is no PI sem PPB product. IB's total statistical quantity
// is stored, D'AGUA's never was.
struct Documentos : teste::MensalAberta {
    PaginaPIsemPPB* p = nullptr;
    PaginaPIsemPPBDocumentos* d = nullptr;
    QHash<QString, qint64> itens;

    explicit Documentos(bool comProdutos = true)
        : MensalAberta(PaginaPIsemPPB::PAGINA, [comProdutos](const QString& id) {
            if (!comProdutos)
                return;
            Armazena(id, QStringLiteral("P1"), {{"1", "2,00000"}, {"2", "3,00000"}},
                         {{"IB", "KG", "1,50000"}, {DAGUA, "LITRO", "0,50000"}});
            Armazena(id, QStringLiteral("P9"), {}, {{"IC", "UN", "1,00000"}});
            Armazena(id, QStringLiteral("P0"), {{"1", "999999999,99999"}}, {{"IB", "KG", "99999999,99999"}});
            Executa(QStringLiteral("INSERT INTO ITEM_VUT_MEN (ID_VUT_MICRO, CD_INT_PRODUTO, IND_MOD_INTERNACAO) "
                                   "VALUES (?, 'P5', '1')"),
                    {id});
            Executa(QStringLiteral("INSERT INTO INSUMO_VUT (ID_VUT_MICRO, CD_INT_INSUMO, QT_TOT_INS_EST) "
                                   "VALUES (?, 'IB', '123,45000')"),
                    {id});
        })
    {
        p = janela->paginaPIsemPPB;
        d = p->documentos;
        for (const QString& linha : teste::Consulta(QStringLiteral(
                 "SELECT CD_INT_PRODUTO || '|' || ID_ITEM_VUT FROM ITEM_VUT_MEN WHERE IND_MOD_INTERNACAO = '3'")))
            itens[linha.section(QLatin1Char('|'), 0, 0)] = linha.section(QLatin1Char('|'), 1).toLongLong();
    }

    void entra() { teste::ClicaAba(p->tabPIsemPPB, PaginaPIsemPPB::SUBPAGINA_DOCUMENTOS); }
    void insumo(const QString& codigo) { teste::Escolhe(d->cboCCIInsumoPIsemPPB, codigo); }
    void destino(const QString& nome) { teste::Escolhe(d->cboLocalDestinoInsumo, nome); }
    // A kind chosen with a click on its option.
    void poeTipo(int tipo) { clica(opcao(tipo)); }
    plat::BotaoOpcao* opcao(int tipo) const
    {
        plat::BotaoOpcao* o[] = {d->optDI_tabPIsemPPB, d->optDSI_tabPIsemPPB, d->optNFA_tabPIsemPPB};
        return o[tipo];
    }
    // An option or a box clicked beside its indicator, a button in its middle.
    static void clica(QAbstractButton* b)
    {
        if (qobject_cast<QPushButton*>(b))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    plat::Grade* grade(int tipo) const
    {
        plat::Grade* g[] = {d->grdConsultaDI_tabPIsemPPB, d->grdConsultaDSI_tabPIsemPPB, d->grdConsultaNFA_tabPIsemPPB};
        return g[tipo];
    }
    // A marked row put into each document grid: a grid reloaded since has lost it.
    void limpaChamadas()
    {
        for (int t = 0; t < 3; ++t) {
            plat::Grade* g = grade(t);
            g->setRows(g->rows() + 1);
            g->setTextMatrix(g->rows() - 1, 0, MARCA);
        }
    }
    // The loads of the grids that lost their mark, by the loads' names.
    QStringList chamadas() const
    {
        QStringList r;
        const char* const sufixos[] = {"DI", "DSI", "NFA"};
        for (int t = 0; t < 3; ++t) {
            const plat::Grade* g = grade(t);
            if (g->textMatrix(g->rows() - 1, 0) != MARCA)
                r << QStringLiteral("CarregaGridPIsemPPB") + QLatin1String(sufixos[t]);
        }
        return r;
    }
    // Insumo IB (or `codigo`), Amazônia Ocidental and the kind, the calls noted so far cleared.
    void ateTipo(int tipo, const QString& codigo = QStringLiteral("IB"))
    {
        entra();
        insumo(codigo);
        destino(AMAZONIA);
        poeTipo(tipo);
        limpaChamadas();
        mensagens.limpa();
        // The test screen is smaller than a clerk's: the window takes the room the entry needs,
        // so that every control of it can be clicked.
        janela->resize(janela->size() + (d->minimumSizeHint() - d->size()).expandedTo(QSize(0, 0)));
    }

    static QStringList entradas(const plat::Lista* l, bool comChave)
    {
        QStringList r;
        for (int i = 0; i < l->listCount(); ++i)
            r << l->list(i) + (comChave ? QLatin1Char('=') + QString::number(l->itemData(i)) : QString());
        return r;
    }
    // Which of the DI, DSI, NF options are set, as "010".
    QString tipos() const
    {
        QString r;
        for (int t = 0; t < 3; ++t)
            r += opcao(t)->value() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    // Which of the six kind frames are shown, entry then grid, DI DSI NF; then the four buttons.
    QString vistos() const
    {
        QString r;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 d->fraDI_tabPIsemPPB, d->fraConsultaDI_tabPIsemPPB, d->fraDSI_tabPIsemPPB, d->fraConsultaDSI_tabPIsemPPB,
                 d->fraNFA_tabPIsemPPB, d->fraConsultaNFA_tabPIsemPPB})
            r += w->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        r += QLatin1Char(' ');
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 d->cmdIncluir_tabPIsemPPB, d->cmdAlterar_tabPIsemPPB, d->cmdExcluir_tabPIsemPPB,
                 d->cmdLimpar_TabPIsemPPB})
            r += w->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        return r;
    }
    QStringList legendas() const
    {
        return {d->Label1.value(146)->text(), d->Label1.value(171)->text(), d->Label1.value(165)->text()};
    }
    // The sub-page's state: insumo, destination, total, kinds, frames and buttons.
    QStringList estado() const
    {
        return {d->cboCCIInsumoPIsemPPB->texto(), d->cboLocalDestinoInsumo->texto(),
                d->txtQuantidadeTotalInsumo->texto(), tipos(), vistos()};
    }
    QWidget* foco() const { return QApplication::focusWidget(); }

    // A field's state as the clearings leave it: "ligado" (enabled, window background) or
    // "desligado" (disabled, button face), anything else "misto".
    static QString ligado(const QWidget* w)
    {
        const QPalette sistema = QApplication::palette();
        const QColor fundo = w->palette().color(QPalette::Base);
        if (w->isEnabled() && fundo == sistema.color(QPalette::Active, QPalette::Base))
            return QStringLiteral("ligado");
        if (!w->isEnabled() && fundo == sistema.color(QPalette::Active, QPalette::Button))
            return QStringLiteral("desligado");
        return QStringLiteral("misto");
    }
    // The three value areas of the DI (true) or the DSI: frames and fields together.
    QString areas(bool di) const
    {
        QStringList r;
        for (int i = 0; i < 3; ++i) {
            const QGroupBox* f = di ? d->fraValoresDI[i] : d->fraValoresDSI[i];
            const QString moeda = ligado(di ? d->txtMoedaDI_PIsemPPB[i] : d->txtMoedaDSI_PIsemPPB[i]);
            const QString valor = ligado(di ? d->mskVlUnitMedidaDI_PIsemPPB[i] : d->mskVlUnitMedidaDSI_PIsemPPB[i]);
            const QString quadro = f->isEnabled() ? QStringLiteral("ligado") : QStringLiteral("desligado");
            r << (moeda == valor && valor == quadro ? quadro : QStringLiteral("misto"));
        }
        r.removeDuplicates();
        return r.size() == 1 ? QStringLiteral("áreas ") + r[0] : QStringLiteral("áreas ") + r.join(QLatin1Char('/'));
    }
    // The six currency and value texts of the DI or the DSI, "" when all are empty.
    QString textosAreas(bool di) const
    {
        QStringList r;
        for (int i = 0; i < 3; ++i)
            r << (di ? d->txtMoedaDI_PIsemPPB[i] : d->txtMoedaDSI_PIsemPPB[i])->texto()
              << (di ? d->mskVlUnitMedidaDI_PIsemPPB[i] : d->mskVlUnitMedidaDSI_PIsemPPB[i])->texto();
        return r.join(QString()).isEmpty() ? QString() : r.join(QLatin1Char('|'));
    }
    // The typed fields of a kind's entry (value areas apart) that are not empty, by name.
    QString preenchidos(int tipo) const
    {
        QList<const plat::CampoTexto*> campos;
        if (tipo == 0)
            campos = {d->mskNumDI_PIsemPPBDI, d->txtPIsemPPBDI[1], d->txtPIsemPPBDI[2], d->txtPIsemPPBDI[3],
                      d->txtPIsemPPBDI[4], d->txtPIsemPPBDI[5], p->mskPIsemPPB[7]};
        else if (tipo == 1)
            campos = {p->mskPIsemPPB[21], d->txtPIsemPPBDSI[1], d->txtPIsemPPBDSI[2], d->txtPIsemPPBDSI[3],
                      d->txtPIsemPPBDSI[4], p->mskPIsemPPB[19]};
        else
            campos = {d->mskPIsemPPBNFA0,     d->txtPIsemPPBNFA[1], d->mskEmissaoNFA_PIsemPPB, d->txtPIsemPPBNFA[3],
                      d->txtPIsemPPBNFA[4],   d->mskCNPJEmissorNFA_PIsemPPB, p->mskPIsemPPB[15], p->mskPIsemPPB[17]};
        QStringList r;
        for (const plat::CampoTexto* c : campos)
            if (!c->texto().isEmpty())
                r << c->objectName() + QLatin1Char('(') + c->property("Index").toString() + QLatin1Char(')');
        return r.join(QLatin1Char(' '));
    }
    static QString caixa(const char* nome, const plat::CaixaMarcacao* c)
    {
        return QString::fromUtf8(nome) + QLatin1Char(' ') + QString::number(c->value()) +
               (c->isEnabled() ? QString() : QStringLiteral(" inativa"));
    }
    // A kind's entry in a few words: number form shown, fields filled, boxes, value areas.
    QStringList entrada(int tipo) const
    {
        if (tipo == 2)
            return {preenchidos(2), caixa("DL", d->chkDecretoLei28867_tabPIsemPPB_NFA),
                    QStringLiteral("valor ") + ligado(p->mskPIsemPPB[17]),
                    QStringLiteral("máscara ") + d->mskCNPJEmissorNFA_PIsemPPB->mascara()};
        const bool di = tipo == 0;
        const plat::BotaoOpcao* sim = di ? d->optPosterior1997_tabPIsemPPB_DI : d->optPosterior1997_tabPIsemPPB_DSI;
        const plat::BotaoOpcao* nao = di ? d->optAnterior1997_tabPIsemPPB_DI : d->optAnterior1997_tabPIsemPPB_DSI;
        const QWidget* posterior = di ? d->fraPosterior1997_tabPIsemPPB_DI : d->fraPosterior1997_tabPIsemPPB_DSI;
        const QWidget* anterior = di ? d->fraAnterior1997_tabPIsemPPB_DI : d->fraAnterior1997_tabPIsemPPB_DSI;
        QString forma = sim->value() ? QStringLiteral("Sim") : nao->value() ? QStringLiteral("Não") : QStringLiteral("-");
        forma += posterior->isHidden() == anterior->isHidden()
                     ? QStringLiteral(" ?")
                     : (posterior->isHidden() ? QStringLiteral(" antigo") : QStringLiteral(" eletrônico"));
        QStringList r{forma, preenchidos(tipo)};
        if (di)
            r << caixa("DL", d->chkDecretoLei28867_tabPIsemPPB_DI);
        r << caixa("suspensão", di ? d->chk_Suspensao_DI_TabPIsemPPB : d->chk_Suspensao_DSI_TabPIsemPPB) << areas(di)
          << textosAreas(di);
        return r;
    }
};

// Each kind's starting state.
inline const QStringList INICIO_DI = {"Sim eletrônico", "", "DL 1", "suspensão 0", "áreas ligado", ""};
inline const QStringList INICIO_DSI = {"Sim eletrônico", "", "suspensão 0", "áreas desligado", ""};
inline const QStringList INICIO_NF = {"", "DL 1", "valor ligado", "máscara ##.###.###/####-##"};
inline QStringList Inicio(int tipo)
{
    const QStringList inicio[] = {INICIO_DI, INICIO_DSI, INICIO_NF};
    return inicio[tipo];
}

} // namespace insumoteste
