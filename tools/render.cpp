// Renders one screen, as first shown, to a PNG: render NUMBER OUT.png
#include <QApplication>
#include <QTest>

#include "description/validate.h"
#include "runtime/qtruntime.h"
#include "screens/catalogue.h"
#include "shell/registry.h"
#include "widgets/fonts.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        qCritical("usage: render NUMBER OUT.png");
        return 2;
    }
    widgets::installFontSubstitutes();
    runtime::QtRuntime runtime;
    shell::ScreenRegistry registry(runtime, screens::screen);
    const int number = QString::fromLatin1(argv[1]).toInt();
    // A faulty screen is told here: offscreen, its message box would wait unseen.
    const QStringList faults = description::validate(screens::screen(number));
    for (const QString& fault : faults) qCritical("%s", qPrintable(fault));
    if (!faults.isEmpty()) return 1;
    QWidget* w = registry.ensure(number);
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) qWarning("the window was never exposed");
    return w->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
