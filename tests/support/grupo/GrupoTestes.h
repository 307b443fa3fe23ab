// Force-included into every test file that ends in QTEST_MAIN: the test files of one folder share one
// executable, so instead of defining main each file registers its program under its own name
// (<folder>_<file>, the name its executable had). The shared main runs the one program named on its
// command line, in a process of its own: each test class still starts from fresh module state, a
// fresh application object and a fresh database, exactly as when it was an executable of its own.
#pragma once

#include <QtTest>

namespace grupo {
using Programa = int (*)(int argc, char* argv[]);
// Keyed by the source path's folder and base name; returns true so a namespace-scope constant can call it.
bool registra(const char* fonte, Programa programa);
}

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                    \
    namespace {                                                                                   \
    int programaDoTeste(int argc, char* argv[])                                                   \
    {                                                                                             \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                        \
        QTEST_MAIN_SETUP()                                                                        \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }                                                                                             \
    [[maybe_unused]] const bool testeRegistrado = grupo::registra(__FILE__, programaDoTeste);     \
    }
