/*
 * Tests the main window's start-up and shutdown against a database in a scratch folder. Most tests
 * build the database with teste::BancoTeste, create a frmVUTKOR, call MDIForm_Load and then
 * MDIForm_Unload, and check three things: the global connection cn, the message boxes caught by
 * teste::Mensagens, and the files left in the folder. A successful Load leaves cn open, holds a
 * lock file beside the database and replaces the file with a compacted copy; Unload clears cn and
 * gives the lock back. A refused start must show exactly one critical message and leave the file
 * and folder unchanged. The menu and toolbar tests only build the window and never load it.
 */
#include "ApoioTeste.h"

#include "core/Estado.h"
#include "core/frmVUTKOR.h"
#include "database/AcessoDados.h"
#include "database/TravaBanco.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace vut;

namespace {

// Lists user tables from sqlite_master, leaving out SQLite's internal ones. If exec fails, next()
// returns false at once and the list comes back empty.
QStringList tabelas(Conexao& c)
{
    QSqlQuery q(c.db());
    q.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// While it lives, the process acts as another user with the groups given (root only).
class Identidade {
public:
    // Saves the current supplementary groups first: getgroups with 0 returns their count, and a
    // failing second call clears the saved list. Then groups, gid and uid are switched in that
    // order, because setgroups and setegid need root and would fail once seteuid had dropped it.
    // m_ok is true only if all three calls succeeded; && stops at the first failure.
    Identidade(uid_t usuario, gid_t grupo, std::vector<gid_t> grupos)
    {
        m_grupos.resize(std::size_t(std::max(::getgroups(0, nullptr), 0)));
        if (::getgroups(int(m_grupos.size()), m_grupos.data()) < 0)
            m_grupos.clear();
        m_ok = ::setgroups(grupos.size(), grupos.data()) == 0 && ::setegid(grupo) == 0 && ::seteuid(usuario) == 0;
    }
    // Undoes the switch in reverse: seteuid(0) comes first to regain the right to set the gid and
    // groups. The effective gid becomes 0, not whatever it was before. Any failure ends the
    // process through qFatal, so later tests never run as the other user.
    ~Identidade()
    {
        if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(m_grupos.size(), m_grupos.data()) != 0)
            qFatal("cannot become root again");
    }
    bool ok() const { return m_ok; }

private:
    // Supplementary groups held before the switch, put back by the destructor.
    std::vector<gid_t> m_grupos;
    // Callers check ok() before acting as the other user.
    bool m_ok = false;
};

} // namespace

// Each private slot is a Qt Test case. A slot ending in _data supplies rows that the slot of the
// same name reads with QFETCH.
class TestePartida : public QObject {
    Q_OBJECT
private slots:
    void cargaDaJanelaPrincipal()
    {
        teste::BancoTeste banco(false);
        frmVUTKOR janela;
        // Load returns true only on a successful start, and leaves the connection cn open (checked
        // on the next line).
        QVERIFY(janela.MDIForm_Load());
        QVERIFY(cn && cn->estaAberta());
        QCOMPARE(janela.windowTitle(), QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(janela.painel(1), QString());
        QCOMPARE(janela.painel(2), QString());
        QCOMPARE(janela.painel(3), QStringLiteral("Versão 04.00"));
        // With no declaration open, the items that create, open, delete or copy one are enabled,
        // while Save and Close are not.
        for (const char* nome : {"mnuDeclaracaoNovaMensal", "mnuDeclaracaoNovaIndividual", "mnuDeclaracaoAbrir",
                                 "mnuDeclaracaoEliminar", "mnuDeclaracaoCopiarDeclaracao"})
            QVERIFY2(janela.item(nome)->isEnabled(), nome);
        for (const char* nome : {"mnuDeclaracaoSalvar", "mnuDeclaracaoFechar"})
            QVERIFY2(!janela.item(nome)->isEnabled(), nome);
        // The compaction left nothing but the database in the program's folder, beside the
        // lock the running program holds on it.
        QCOMPARE(QDir(banco.pasta()).entryList(QDir::Files),
                 QStringList({ARQUIVO_BANCO, ARQUIVO_BANCO + QStringLiteral(".lock")}));

        // Unload closes and clears cn and releases the lock, so only the database file is left in
        // the folder.
        janela.MDIForm_Unload();
        QVERIFY(!cn);
        QCOMPARE(QDir(banco.pasta()).entryList(QDir::Files), QStringList({ARQUIVO_BANCO}));
        // Loaded again in the same process: the lock was given back.
        frmVUTKOR outra;
        // A second window in the same process must load too, which it can only do if the first
        // one's lock was really released.
        QVERIFY(outra.MDIForm_Load());
        outra.MDIForm_Unload();
    }

    // A start killed while taking over a dead program's lock, after removing that lock, leaves
    // its own marker "<lock>.rmlock" naming itself (or nothing, killed before writing it). A
    // start that takes the lock removes such a marker, so a normal quit leaves only the
    // database; a marker whose holder runs, or may run (on another machine), stays.
    void marcaDeRemocaoAbandonada_data()
    {
        // dono selects what the marker names or holds; fica says whether the marker must still
        // exist after the start.
        QTest::addColumn<QString>("dono");
        QTest::addColumn<bool>("fica");
        QTest::newRow("processo encerrado") << "encerrado" << false;
        QTest::newRow("nenhum dono") << "nenhum" << false;
        QTest::newRow("partida anterior do computador") << "outraPartida" << false;
        QTest::newRow("dono vivo") << "vivo" << true;
        QTest::newRow("outra máquina") << "outraMaquina" << true;
    }
    void marcaDeRemocaoAbandonada()
    {
        QFETCH(QString, dono);
        QFETCH(bool, fica);
        teste::BancoTeste banco(false);
        teste::Mensagens mensagens;
        // The marker sits beside the lock path that TravaBanco::arquivoTrava derives from the
        // database path; the final listing names it ARQUIVO_BANCO + ".lock.rmlock".
        const QString marca = TravaBanco::arquivoTrava(banco.caminhoBanco()) + QStringLiteral(".rmlock");

        // What a holder writes in it, one item a line: process, program, host, machine, boot.
        QList<QByteArray> linhas;
        {
            // A throwaway QLockFile in its own temporary folder yields a real lock body written by
            // this process, which each row then alters. The inner scope drops that lock and folder
            // before the start.
            QTemporaryDir outra;
            QLockFile modelo(outra.filePath(QStringLiteral("modelo.lock")));
            QVERIFY(modelo.tryLock(0));
            linhas = teste::ConteudoArquivo(outra.filePath(QStringLiteral("modelo.lock"))).split('\n');
        }
        QVERIFY(linhas.size() >= 5);
        QCOMPARE(linhas.at(0), QByteArray::number(QCoreApplication::applicationPid()));
        std::unique_ptr<QLockFile> vivo;
        QByteArray conteudo;
        // For "encerrado" and "outraMaquina" the pid becomes that of a child that has already
        // exited. For "outraMaquina" the host and machine lines (2 and 3) are also replaced, so
        // the holder cannot be checked on this computer and the marker must stay.
        if (dono == QLatin1String("encerrado") || dono == QLatin1String("outraMaquina")) {
            const pid_t filho = ::fork();
            // _exit ends the forked copy at once, without running this process's exit handlers or
            // Qt destructors.
            if (filho == 0)
                ::_exit(0);
            QVERIFY(filho > 0);
            // waitpid reaps the child, so its pid names no process at all, not even a zombie.
            QCOMPARE(::waitpid(filho, nullptr, 0), filho);
            linhas[0] = QByteArray::number(filho);
            if (dono == QLatin1String("outraMaquina")) {
                linhas[2] = "outra-maquina";
                linhas[3] = QByteArray(32, 'f');
            }
            conteudo = linhas.join('\n');
        } else if (dono == QLatin1String("outraPartida")) {
            // A running process's number, from before the computer last started.
            linhas[4] = QByteArray(36, '0');
            // "outraPartida" keeps this live pid but changes the boot line, so the pid belongs to
            // an earlier boot. For "nenhum", conteudo stays empty and the marker is written with
            // no holder.
            conteudo = linhas.join('\n');
        }
        // "vivo" puts a QLockFile held by this running test on the marker path instead of writing
        // a file.
        if (dono == QLatin1String("vivo")) {
            vivo = std::make_unique<QLockFile>(marca);
            QVERIFY(vivo->tryLock(0));
        } else {
            QFile f(marca);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        // Before the start only the marker exists, not the database lock itself.
        QVERIFY(!QFile::exists(TravaBanco::arquivoTrava(banco.caminhoBanco())));

        frmVUTKOR janela;
        QVERIFY(janela.MDIForm_Load());
        QCOMPARE(mensagens.quantidade(), 0);
        QCOMPARE(QFile::exists(marca), fica);
        janela.MDIForm_Unload();
        QStringList restam{ARQUIVO_BANCO};
        if (fica)
            restam << ARQUIVO_BANCO + QStringLiteral(".lock.rmlock");
        // QDir::Hidden is included so that any dot-file left behind would also show up in the
        // listing.
        QCOMPARE(QDir(banco.pasta()).entryList(QDir::Files | QDir::Hidden), restam);
        // The start must not have taken the live holder's lock away.
        if (vivo)
            QVERIFY(vivo->isLocked());
    }

    // A start that cannot work on the file says why, ends, and leaves the folder and the file
    // byte for byte as they were.
    void partidaRecusada_data()
    {
        // caso picks how the file or folder is spoiled; trecho is text the error message must
        // contain.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("trecho");
        QTest::newRow("vazio") << "vazio" << QString::fromUtf8("está vazio");
        QTest::newRow("banco sem tabelas") << "semTabelas" << QString::fromUtf8("não contém as tabelas do sistema");
        QTest::newRow("falta uma tabela") << "faltaTabela" << QString::fromUtf8("não contém as tabelas do sistema");
        QTest::newRow("nao e banco") << "texto" << QString::fromUtf8("Não foi possível compactar");
        QTest::newRow("somente leitura") << "leitura" << QString::fromUtf8("não há permissão de gravação");
        QTest::newRow("outro programa aberto") << "travado" << QString::fromUtf8("já está aberto com o banco de dados");
        // Would refuse every start as a lock held forever: the message names it instead.
        QTest::newRow("pasta no lugar da trava") << "travaPasta"
                                                 << QString::fromUtf8("do banco de dados não é um arquivo comum");
    }
    void partidaRecusada()
    {
        QFETCH(QString, caso);
        QFETCH(QString, trecho);
        // Root ignores permission bits, so a read-only file would not stop the start.
        if (caso == "leitura" && ::geteuid() == 0)
            QSKIP("running as root, who can write any file: the read-only case needs an ordinary user");
        teste::BancoTeste banco(false);
        teste::Mensagens mensagens;
        const QString arquivo = banco.caminhoBanco();
        std::unique_ptr<QLockFile> outroPrograma;
        if (caso == "vazio") {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        } else if (caso == "semTabelas" || caso == "faltaTabela") {
            Conexao c;
            QVERIFY(c.abre(arquivo));
            QSqlQuery q(c.db());
            if (caso == "semTabelas") {
                // The table list is read in full before any DROP runs.
                for (const QString& t : tabelas(c))
                    QVERIFY(q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + t));
                QVERIFY(q.exec("DROP VIEW IF EXISTS TOT_INSUMO_CONSOLIDADO"));
            } else {
                QVERIFY(q.exec("DROP TABLE PRODUTO"));
            }
        } else if (caso == "texto") {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Plain text with no SQLite header, so the compaction cannot read it.
            f.write("00VUT/KOR não sou um banco de dados\r\n");
        } else if (caso == "leitura") {
            QVERIFY(QFile::setPermissions(arquivo, QFile::ReadOwner));
        } else if (caso == "travado") {
            // A QLockFile held by this test on the lock path stands for another running program.
            outroPrograma = std::make_unique<QLockFile>(arquivo + ".lock");
            QVERIFY(outroPrograma->tryLock(0));
        } else if (caso == "travaPasta") {
            // A directory is created where the lock file should go.
            QVERIFY(QDir().mkdir(TravaBanco::arquivoTrava(arquivo)));
        }
        // Snapshots taken before the start; the file and folder are compared against them after
        // the refusal.
        const QByteArray bytes = teste::ConteudoArquivo(arquivo);
        const QStringList pasta = QDir(banco.pasta()).entryList(QDir::Files | QDir::Hidden);

        frmVUTKOR janela;
        // Every refused start makes Load return false.
        QVERIFY(!janela.MDIForm_Load());
        QCOMPARE(mensagens.quantidade(), 1);
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
        QVERIFY2(mensagens.ultima().texto.contains(trecho), qPrintable(mensagens.ultima().texto));
        QVERIFY(mensagens.ultima().texto.endsWith(QString::fromUtf8("O aplicativo será encerrado.")));
        if (caso == "travaPasta") {
            // For the directory case, the message shows the lock's path with native separators,
            // and the directory is left in place.
            QVERIFY(mensagens.ultima().texto.contains(QDir::toNativeSeparators(TravaBanco::arquivoTrava(arquivo))));
            QVERIFY(QFileInfo(TravaBanco::arquivoTrava(arquivo)).isDir());
        }
        QVERIFY(!cn);
        QCOMPARE(teste::ConteudoArquivo(arquivo), bytes);
        QCOMPARE(QDir(banco.pasta()).entryList(QDir::Files | QDir::Hidden), pasta);
        // Unload is called even after a failed Load.
        janela.MDIForm_Unload();
        // The other program's lock is still held after the refusal.
        if (outroPrograma)
            QVERIFY(outroPrograma->isLocked());
    }

    // The compacted file keeps what the file was: its permission bits, and a link stays a link
    // to the same target, which is compacted in its own folder.
    void compactacaoMantemOArquivo_data()
    {
        // link says whether the database path is a symlink to a file in another folder; modo is
        // the permission set on the real file.
        QTest::addColumn<bool>("link");
        QTest::addColumn<int>("modo");
        QTest::newRow("so o dono") << false << 0600;
        QTest::newRow("grupo grava") << false << 0660;
        QTest::newRow("link para outra pasta") << true << 0640;
    }
    void compactacaoMantemOArquivo()
    {
        QFETCH(bool, link);
        QFETCH(int, modo);
        // Here the database is left open on cn, so a row can be inserted before it is closed.
        teste::BancoTeste banco;
        // This row, counted again at the end, shows that the data survives compaction.
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)", {"220", "DOLAR"}));
        FechaConexao(cn);
        QTemporaryDir dados;
        QString alvo = banco.caminhoBanco();
        // With a link, the database is moved into dados and the old path becomes a symlink to it,
        // so alvo always names the real file.
        if (link) {
            alvo = dados.filePath("vut-dados.mdb");
            QVERIFY(QFile::rename(banco.caminhoBanco(), alvo));
            QVERIFY(QFile::link(alvo, banco.caminhoBanco()));
        }
        QVERIFY(::chmod(QFile::encodeName(alvo).constData(), mode_t(modo)) == 0);
        // Compaction puts a new file in place, so the inode must change (checked further down).
        const quint64 antes = teste::InodeArquivo(alvo);

        teste::Mensagens mensagens;
        frmVUTKOR janela;
        QVERIFY(janela.MDIForm_Load());
        QCOMPARE(mensagens.quantidade(), 0);
        QCOMPARE(QFileInfo(banco.caminhoBanco()).isSymLink(), link);
        if (link) {
            QCOMPARE(QFileInfo(banco.caminhoBanco()).symLinkTarget(), alvo);
            // The program folder holds only the link, while the lock is created beside the real
            // file in dados.
            QCOMPARE(QDir(banco.pasta()).entryList(QDir::Files | QDir::System), QStringList({ARQUIVO_BANCO}));
            QCOMPARE(QDir(dados.path()).entryList(QDir::Files),
                     QStringList({"vut-dados.mdb", "vut-dados.mdb.lock"}));
        }
        // Compacted: a new file took the old one's place.
        QVERIFY(teste::InodeArquivo(alvo) != antes);
        struct stat estado {};
        QCOMPARE(::stat(QFile::encodeName(alvo).constData(), &estado), 0);
        // Masking with 07777 drops the file-type bits; the new file must carry exactly the old
        // permission bits.
        QCOMPARE(int(estado.st_mode & 07777), modo);
        Recordset rs;
        int qtd = 0;
        // AbreRecordset stores the row count in qtd; 1 means the inserted row is still there.
        AbreRecordset(cn, Sql("SELECT NM_MOEDA FROM MOEDA"), rs, &qtd);
        QCOMPARE(qtd, 1);
        janela.MDIForm_Unload();
        QVERIFY(!QFile::exists(TravaBanco::arquivoTrava(banco.caminhoBanco())));
    }

    // The compacted file keeps the file's owner and group, so whoever shares it through its
    // group keeps it. A process that cannot hand the copy that group leaves the file as it is.
    void compactacaoMantemDonoEGrupo_data()
    {
        // quem picks who runs the compaction; compacta says whether the file should be replaced (a
        // new inode) or left alone.
        QTest::addColumn<QString>("quem");
        QTest::addColumn<bool>("compacta");
        QTest::newRow("root, arquivo de outro usuário") << "root" << true;
        QTest::newRow("o dono, membro do grupo") << "membro" << true;
        QTest::newRow("o dono, fora do grupo") << "foraDoGrupo" << false;
    }
    void compactacaoMantemDonoEGrupo()
    {
        QFETCH(QString, quem);
        QFETCH(bool, compacta);
        if (::geteuid() != 0)
            QSKIP("giving a file to another user and acting as one needs root: run the tests as root to cover this");
        const passwd* usuario = ::getpwnam("nobody");
        const group* grupo = ::getgrnam("users");
        // The shared group must differ from nobody's own group, or keeping the group could not be
        // told apart from taking the user's default.
        if (!usuario || !grupo || usuario->pw_gid == grupo->gr_gid)
            QSKIP("needs the user nobody and the group users, which is not nobody's own");
        const uid_t uid = usuario->pw_uid;
        const gid_t proprio = usuario->pw_gid;
        const gid_t compartilhado = grupo->gr_gid;

        teste::BancoTeste banco;
        ExecutaSQL(cn, Sql("INSERT INTO MOEDA (CD_MOEDA, NM_MOEDA) VALUES (?, ?)", {"220", "DOLAR"}));
        FechaConexao(cn);
        const QByteArray arquivo = QFile::encodeName(banco.caminhoBanco());
        // The folder is made writable by all, so nobody can create and rename the new file inside
        // it.
        QVERIFY(::chmod(QFile::encodeName(banco.pasta()).constData(), 0777) == 0);
        // The file goes to nobody with the shared group and mode 0660, so only the group gives
        // other users access.
        QVERIFY(::chown(arquivo.constData(), uid, compartilhado) == 0);
        QVERIFY(::chmod(arquivo.constData(), 0660) == 0);
        const quint64 inode = teste::InodeArquivo(banco.caminhoBanco());
        const QByteArray bytes = teste::ConteudoArquivo(banco.caminhoBanco());

        QString motivo;
        bool ok = false;
        if (quem == "root") {
            // Root calls CompactaBanco directly, without a window; on failure motivo receives the
            // reason.
            ok = CompactaBanco(NOME_BANCO, &motivo);
        } else {
            // Inside this block the effective uid is nobody and the gid is nobody's own group. The
            // supplementary groups are just the shared one for "membro", or none at all. The
            // destructor restores root before the checks below.
            Identidade outro(uid, proprio, quem == "membro" ? std::vector<gid_t>{compartilhado} : std::vector<gid_t>{});
            QVERIFY(outro.ok());
            ok = CompactaBanco(NOME_BANCO, &motivo);
        }
        // Every row expects success: a file left uncompacted is still not an error.
        QVERIFY2(ok, qPrintable(motivo));

        struct stat estado {};
        QCOMPARE(::stat(arquivo.constData(), &estado), 0);
        // Owner, group and mode must match the originals in every row.
        QCOMPARE(estado.st_uid, uid);
        QCOMPARE(estado.st_gid, compartilhado);
        QCOMPARE(int(estado.st_mode & 07777), 0660);
        // Without compaction, the inode and every byte must be the same.
        if (compacta) {
            QVERIFY(teste::InodeArquivo(banco.caminhoBanco()) != inode);
        } else {
            QCOMPARE(teste::InodeArquivo(banco.caminhoBanco()), inode);
            QCOMPARE(teste::ConteudoArquivo(banco.caminhoBanco()), bytes);
        }
        // No temporary copy or lock may remain next to the database.
        QCOMPARE(QDir(banco.pasta()).entryList(QDir::Files | QDir::Hidden), QStringList({ARQUIVO_BANCO}));
        AbreConexao(banco.caminhoBanco(), cn);
        QCOMPARE(teste::Consulta("SELECT NM_MOEDA FROM MOEDA"), QStringList({"DOLAR"}));
        FechaConexao(cn);
    }

    // A take-over killed midway left its copies beside the database: the next start removes
    // them, and only them.
    void partidaRemoveRestosDeTomada()
    {
        teste::BancoTeste banco(false);
        // restos match the leftovers of a killed take-over: the prefix, a token, .tmp, then
        // possibly a further suffix. alheios look similar but differ by extension, letter case or
        // an extra .bak ending, and must survive.
        const QStringList restos{QStringLiteral("IMPORTA_V1_aB3dE6.tmp"), QStringLiteral("IMPORTA_V1_aB3dE6.tmp.Zz9Yy8"),
                                 QStringLiteral("IMPORTA_V1_qW2eR4.tmp.Xx1Cc2-journal")};
        const QStringList alheios{QStringLiteral("IMPORTA_V1_notas.txt"), QStringLiteral("IMPORTA_V1_aB3dE6.tmp.bak"),
                                  QStringLiteral("importa_v1_aB3dE6.tmp")};
        for (const QString& nome : restos + alheios) {
            QFile f(QDir(banco.pasta()).filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("resto");
        }
        frmVUTKOR janela;
        QVERIFY(janela.MDIForm_Load());
        janela.MDIForm_Unload();
        // The expected list is sorted so it can be compared with QDir's name order.
        QStringList esperados = alheios;
        esperados << ARQUIVO_BANCO;
        esperados.sort();
        QCOMPARE(QDir(banco.pasta()).entryList(QDir::Files | QDir::Hidden, QDir::Name), esperados);
    }

    void semBancoAvisaENaoCria()
    {
        teste::BancoTeste banco(false);
        teste::Mensagens mensagens;
        // The database is deleted, so the start finds nothing to open.
        QFile::remove(banco.caminhoBanco());
        frmVUTKOR janela;
        QVERIFY(!janela.MDIForm_Load());
        QCOMPARE(mensagens.quantidade(), 1);
        QCOMPARE(mensagens.ultima().titulo, QStringLiteral("VUT - Vutaneira"));
        QCOMPARE(mensagens.ultima().icone, plat::Icone::Critico);
        QVERIFY(mensagens.ultima().texto.contains(ARQUIVO_BANCO));
        QVERIFY(!cn);
        // The refusal must create nothing: no new database, lock or other file.
        QVERIFY(QDir(banco.pasta()).entryList(QDir::Files).isEmpty());
    }

    // Builds the menus only; Load is never called.
    void arvoreDeMenus()
    {
        frmVUTKOR janela;
        // Walks the menu bar in order: level, name, caption, shortcut.
        QStringList linhas;
        // Each action adds one line of level, name, caption and shortcut, with separators shown as
        // "-". trimmed() removes the trailing space left when there is no shortcut. A submenu is
        // walked at the next level.
        std::function<void(QMenu*, int)> percorre = [&](QMenu* menu, int nivel) {
            for (QAction* a : menu->actions()) {
                const QString atalho = a->shortcut().toString();
                linhas << QStringLiteral("%1 %2 %3 %4").arg(nivel).arg(a->objectName(), a->isSeparator() ? "-" : a->text(), atalho).trimmed();
                if (a->menu())
                    percorre(a->menu(), nivel + 1);
            }
        };
        // Top-level menus are level 1 with name and caption only, and their items start at level
        // 2. For example, "3 mnuDeclaracaoNovaMensal &Mensal Ctrl+M" sits under Nova, with &
        // marking the mnemonic.
        for (QAction* a : janela.menuBar()->actions()) {
            linhas << QStringLiteral("1 %1 %2").arg(a->objectName(), a->text());
            percorre(a->menu(), 2);
        }
        const QStringList esperado = {
            "1 mnuDeclaracao &Declaração",
            "2 mnuDeclaracaoNova &Nova...",
            "3 mnuDeclaracaoNovaMensal &Mensal Ctrl+M",
            "3 mnuDeclaracaoNovaIndividual &Individual Ctrl+I",
            "2 mnuDeclaracaoAbrir &Abrir... Ctrl+A",
            "2 mnuDeclaracaoSalvar &Salvar Ctrl+S",
            "2 mnuDeclaracaoEliminar &Eliminar...",
            "2 mnuDeclaracaoFechar &Fechar Ctrl+F",
            "2 lin11 -",
            "2 mnuDeclaracaoCopiarDeclaracao &Copiar Declaração...",
            "2 lin12 -",
            "2 mnuDeclaracaoImportar Impor&tar ...",
            "2 lin14 -",
            "2 mnuDeclaracaoGravarVUTTransmissao &Gravar para transmissão...",
            "2 lin15 -",
            "2 mnuDeclaracaoSair Sai&r Ctrl+X",
            "1 mnuFerramentas &Ferramentas",
            "2 mnuFerramentasCalculadora &Calculadora",
            "2 lin21 -",
            "2 mnuFerramentasGravarBackup &Gravar backup",
            "2 mnuFerramentasRestaurarBackup &Restaurar backup",
            "2 lin22 -",
            "2 mnuFerramentasImportarTabelas &Tabelas",
            "3 mnuFerramentasImportar &Importação",
            "4 mnuFerramentasImportarTabelasMoeda &Moeda",
            "4 mnuFerramentasImportarTabelasNCM &NCM",
            "4 mnuFerramentasImportarTabelasProduto &Produto",
            "4 mnuFerramentasImportarTabelasUF &UF - Unidade da Federação",
            "4 mnuFerramentasImportarTabelasUnidadeMedida U&nidade de Medida Comercial",
            "3 mnuFerramentasManutTabelaProduto &Manutenção",
            "4 mnuFerramentasTabelasProduto &Produto",
            "4 mnuFerramentasTabelasUnidMedida U&nidade de Medida Comercial",
            "2 ln23 -",
            "2 mnuImportarBancoAnterior Importar Banco de Dados da Versão 1.0",
            "1 mnuAjuda &Ajuda",
            "2 mnuAjudaTopicos &Tópicos",
            "2 mnuAjudaLocalizar &Localizar",
            "2 mnuAjudaComoUsarAjuda &Como usar a ajuda",
            "2 lin31 -",
            "2 mnuAjudaSobreVUT &Sobre",
        };
        // The whole list is compared, which fixes the order, the count and the position of every
        // separator.
        QCOMPARE(linhas, esperado);
    }

    void barraDeFerramentas()
    {
        frmVUTKOR janela;
        // An empty tip marks a separator; there are ten entries, one per toolbar action.
        const QStringList dicas = {"", "Nova VUT Mensal", "Nova VUT Individual", "", "Abrir VUT",
                                   "Salvar VUT", "Eliminar VUT", "Fechar VUT", "", "Copiar VUT"};
        QCOMPARE(janela.barraFerramentas()->actions().size(), 10);
        // botao is 1-based: botao(i) is the action at index i - 1.
        for (int i = 1; i <= 10; ++i) {
            QAction* b = janela.botao(i);
            QCOMPARE(janela.barraFerramentas()->actions().at(i - 1), b);
            QCOMPARE(b->isSeparator(), dicas.at(i - 1).isEmpty());
            if (!b->isSeparator())
                QCOMPARE(b->toolTip(), dicas.at(i - 1));
        }
        // The Save button and the Save menu item are one QAction, so enabling either enables both.
        QCOMPARE(janela.botao(6), janela.item("mnuDeclaracaoSalvar"));
    }
};

// Generates a main that creates the application object and runs every slot of TestePartida.
QTEST_MAIN(TestePartida)
#include "tst_partida.moc"
