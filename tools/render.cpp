// Renders one screen, as first shown, to a PNG: render NUMBER OUT.png
#include <QApplication>
#include <QTest>

#include "runtime/qtruntime.h"
#include "screens/catalogue.h"
#include "shell/registry.h"
#include "widgets/fonts.h"

namespace {

// Offscreen, a message box would wait unseen: its text (a faulty screen's report) goes to the
// terminal instead.
class TerminalRuntime : public runtime::QtRuntime {
  public:
    void messageBox(const QString& prompt) override { qCritical("%s", qPrintable(prompt)); }
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        qCritical("usage: render NUMBER OUT.png");
        return 2;
    }
    widgets::installFontSubstitutes();
    TerminalRuntime runtime;
    shell::ScreenRegistry registry(runtime, screens::screen);
    const int number = QString::fromLatin1(argv[1]).toInt();
    QWidget* w = registry.ensure(number);
    if (!w) return 1;
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) qWarning("the window was never exposed");
    return w->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
