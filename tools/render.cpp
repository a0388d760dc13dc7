// Renders one screen, as first shown, to a PNG: render NUMBER OUT.png
#include <QApplication>

#include "description/screen.h"
#include "harness/program.h"
#include "widgets/fonts.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool isNumber = false;
    const int number = argc == 3 ? QString::fromLatin1(argv[1]).toInt(&isNumber) : 0;
    if (!isNumber || number < 1 || number > description::kScreenCount) {
        qCritical("usage: render NUMBER OUT.png, NUMBER from 1 to %d", description::kScreenCount);
        return 2;
    }
    widgets::installFontSubstitutes();
    // Offscreen, a message box would wait unseen: a faulty screen's report goes to the terminal.
    harness::Program program;
    QWidget* w = program.registry().ensure(number);
    for (const auto& event : program.runtime.take()) qCritical("%s", qPrintable(event.text));
    if (!w) return 1;
    return harness::grabScreen(w).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
