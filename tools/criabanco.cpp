// Build tool: makes the database file delivered with the program.
#include "database/BancoEntregue.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vut_criabanco FILE\n");
        return 2;
    }
    QString erro;
    if (!vut::CriaBancoEntregue(QString::fromLocal8Bit(argv[1]), &erro)) {
        std::fprintf(stderr, "vut_criabanco: %s\n", qPrintable(erro));
        return 1;
    }
    return 0;
}
