#pragma once
#include <QString>
#include <memory>

class QLockFile;

namespace vut {

// One program per database file: a lock file beside the file (beside a link's target, so
// two links to one file are one database) held from the start to the end of a run. A lock
// left by a program that died is taken over, one that names no holder as soon as no running
// program holds it.
class TravaBanco {
public:
    TravaBanco();
    ~TravaBanco();
    TravaBanco(const TravaBanco&) = delete;
    TravaBanco& operator=(const TravaBanco&) = delete;

    // Takes the lock of the database at `caminho`. False, with the reason for the user, when
    // another running program holds it, something other than a file is at the lock's path, or
    // no lock file can be made there.
    bool toma(const QString& caminho, QString* motivo = nullptr);
    // Gives the lock back and removes its file; nothing happens when none is held.
    void libera();
    bool tomada() const;

    // The lock file of the database at `caminho`.
    static QString arquivoTrava(const QString& caminho);

private:
    std::unique_ptr<QLockFile> m_trava;
};

} // namespace vut
