#include "app/application.h"
#include "app/commandline.h"
#include "app/translations.h"
#include "app/updatereminder.h"
#include "platform/processsetup.h"
#include "platform/scalesettings.h"
#include "platform/settingsstore.h"
#include "platform/singleinstance.h"
#include "ui/appearance.h"
#include "web/randomsource.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// From start-up to the end of the program; the exit status.
int runProgram()
{
    // Asked to end from outside, the program ends as its own Exit ends it.
    // The handlers stay until after the lock is released (the objects below
    // go first), so a second request cannot cut the ending short.
    EndSignals endSignals;
    RandomSource random;
    SingleInstance instance;
    Application app(random, instance, [] {
        SettingsStore store;
        UpdateReminder(store, QDate::currentDate(), QLocale(), updateQuestionAnswer);
    });
    QObject::connect(&app, &Application::ended, qApp, [] { QCoreApplication::exit(0); });
    LostWindows lostWindows;
    BrowserLauncher browserLauncher;
    QObject::connect(&endSignals, &EndSignals::endRequested, &app, &Application::CloseAllWindows);
    QObject::connect(&lostWindows, &LostWindows::windowDestroyedOutside, &app, &Application::CloseAllWindows);
    if (!app.start()) {
        if (instance.lastClaim() != SingleInstance::Claim::NoLock)
            return 0;
        std::fprintf(stderr, "ZOVuruZivizudeza: no folder can hold its lock file; tried:\n");
        for (const QString& path : SingleInstance::defaultLockPaths())
            std::fprintf(stderr, "  %s\n", qPrintable(path));
        return 1;
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const int closedStreams = openNullOnClosedStandardStreams();
    if (const std::optional<int> status = answerCommandLine(argc, argv, closedStreams))
        return *status;
    std::optional<DisplayCheck> display(std::in_place, argc, argv);
    if (!display->reached())
        return 1;
    repairTemporaryFolder();
    dropUnusableScaleSettings();
    QApplication qtApp(argc, argv);
    display.reset(); // Qt holds its own connection now
    QGuiApplication::setDesktopFileName(QStringLiteral("com.ruridez.Zavovidovu"));
    // The program ends only through its exit screen, never because its last
    // visible window went away.
    QApplication::setQuitOnLastWindowClosed(false);
    applyProgramAppearance(qtApp);
    installTranslations(qtApp, QLocale());

    const int status = runProgram();
    // Qt 6.4's Wayland plugin can wait for ever on its own event thread while
    // the application object is torn down. By now the program's own work is
    // done (windows closed, lock released, settings written), so it ends here.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
