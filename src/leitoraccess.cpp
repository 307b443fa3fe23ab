// The helper that reads the previous version's Access file for the program, in a process of
// its own (see platform/LeitorAccess.h).
#include "platform/LeitorAccess.h"

int main(int argc, char** argv)
{
    return plat::ExecutaLeitorAccessFilho(argc, argv);
}
