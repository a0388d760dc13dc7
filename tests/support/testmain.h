#pragma once

#include <QApplication>
#include <QTest>

#include "widgets/fonts.h"

// Like QTEST_MAIN, on the offscreen platform, with the program's font substitutes.
#define QUELBRIN_TEST_MAIN(TestClass)                   \
    int main(int argc, char** argv) {                   \
        qputenv("QT_QPA_PLATFORM", "offscreen");        \
        QApplication app(argc, argv);                   \
        QApplication::setQuitOnLastWindowClosed(false); \
        widgets::installFontSubstitutes();              \
        TestClass tc;                                   \
        QTEST_SET_MAIN_SOURCE_PATH                      \
        return QTest::qExec(&tc, argc, argv);           \
    }
