#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

#include "runtime/qtruntime.h"
#include "screens/catalogue.h"
#include "shell/preparer.h"
#include "shell/registry.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"
#include "widgets/preparation.h"

int main(int argc, char* argv[]) {
    // The program takes no command line: Qt sees only the program's name, so none of its own
    // options (-stylesheet, -style, -reverse, ...) reach the screens.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    // The welcome screen's pictures decode on a worker thread while its fonts load here.
    widgets::ScreenPreparation(screens::screen(1).desc).startPictures();
    QApplication::setApplicationName(QStringLiteral("Quelbrin"));
    QApplication::setApplicationVersion(QStringLiteral(QUELBRIN_VERSION));
    QApplication::setWindowIcon(widgets::Pictures::icon(QStringLiteral("icon.ico")));
    // Screens are hidden, not closed; only the shell decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    // Message box buttons speak the user's language.
    QTranslator qtTranslation;
    if (qtTranslation.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslation);

    widgets::installFontSubstitutes();
    runtime::QtRuntime runtime;
    shell::ScreenRegistry registry(runtime, screens::screen);
    // While the user reads a screen, the next clicks' pictures and fonts are made ready.
    shell::Preparer preparer(registry);
    // A welcome screen that cannot be built has been reported; with nothing to show, the
    // program ends.
    if (!registry.start()) return EXIT_FAILURE;
    return QApplication::exec();
}
