#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTranslator>
#include <cstdlib>

#include "runtime/qtruntime.h"
#include "screens/catalogue.h"
#include "shell/preparer.h"
#include "shell/registry.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"
#include "widgets/preparation.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Plugins come only from Qt's installed folder, never from folders beside the executable, where
// anyone who can write to the folder a copy runs from could plant one. Qt adds the executable's
// folder when the application object is made, after setLibraryPaths, and takes away only the
// folders it had listed before: so it is listed first, as a plugin path, and taken away with
// the rest before the application object looks for its platform plugin.
void useOnlyInstalledPlugins() {
    const QString installed = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QString here = QFileInfo(u"/proc/self/exe"_s).canonicalPath();
    const bool wasSet = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray was = qgetenv("QT_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(here) + (wasSet ? ":" + was : QByteArray()));
    QCoreApplication::setLibraryPaths({installed});
    if (wasSet)
        qputenv("QT_PLUGIN_PATH", was);
    else
        qunsetenv("QT_PLUGIN_PATH");
}

}  // namespace

int main(int argc, char* argv[]) {
    std::jthread fontConfiguration = widgets::readFontConfigurationAside();
    useOnlyInstalledPlugins();
    // The program takes no command line: Qt sees only the program's name, so none of its own
    // options (-stylesheet, -style, -reverse, ...) reach the screens.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    // Qt paints large areas on its global pool's threads and waits for them: a thread it could not
    // start when memory runs short would be waited for for ever. Threads made once that stay, and
    // that ask for little memory, keep a paint from waiting on one that never starts.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    QThreadPool::globalInstance()->setStackSize(512 * 1024);
    // The welcome screen's pictures decode on a worker thread while its fonts load here.
    widgets::ScreenPreparation(screens::screen(1).desc).startPictures();
    QApplication::setApplicationName(u"Quelbrin"_s);
    QApplication::setApplicationVersion(QStringLiteral(QUELBRIN_VERSION));
    QApplication::setWindowIcon(widgets::Pictures::icon(u"icon.ico"_s));
    // Screens are hidden, not closed; only the shell decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    // Message box buttons speak the user's language.
    QTranslator qtTranslation;
    if (qtTranslation.load(QLocale(), u"qtbase"_s, u"_"_s,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslation);

    widgets::installFontSubstitutes();
    fontConfiguration.join();
    runtime::QtRuntime runtime;
    shell::ScreenRegistry registry(runtime, screens::screen);
    // While the user reads a screen, the next clicks' pictures and fonts are made ready.
    shell::Preparer preparer(registry);
    // A welcome screen that cannot be built has been reported; with nothing to show, the
    // program ends.
    if (!registry.start()) return EXIT_FAILURE;
    return QApplication::exec();
}
