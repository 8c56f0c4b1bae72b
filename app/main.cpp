#include "app/application.h"
#include "app/displaycheck.h"
#include "app/settingsstore.h"
#include "app/singleinstance.h"
#include "app/updatereminder.h"
#include "ui/appearance.h"
#include "web/randomsource.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!reachDisplay())
        return 1;
    QApplication qtApp(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("com.ruridez.Zavovidovu"));
    // The program ends only through its exit screen, never because its last
    // visible window went away.
    QApplication::setQuitOnLastWindowClosed(false);
    applyProgramAppearance(qtApp);

    RandomSource random;
    SingleInstance instance;
    Application app(random, instance, [] {
        SettingsStore store;
        UpdateReminder(store, QDate::currentDate(), QLocale(), askToCheckForUpdate);
    });
    QObject::connect(&app, &Application::ended, &qtApp, [] { QCoreApplication::exit(0); });
    if (!app.start())
        return 0;
    return QApplication::exec();
}
