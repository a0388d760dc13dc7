// Renders one screen, as first shown, to a PNG: render NUMBER OUT.png
#include <QApplication>

#include "harness/program.h"
#include "widgets/fonts.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        qCritical("usage: render NUMBER OUT.png");
        return 2;
    }
    widgets::installFontSubstitutes();
    // Offscreen, a message box would wait unseen: a faulty screen's report goes to the terminal.
    harness::Program program;
    QWidget* w = program.registry().ensure(QString::fromLatin1(argv[1]).toInt());
    for (const auto& event : program.runtime.take()) qCritical("%s", qPrintable(event.text));
    if (!w) return 1;
    return harness::grabScreen(w).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
