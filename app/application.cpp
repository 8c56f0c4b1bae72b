#include "application.h"

#include "engine/catalogue.h"
#include "engine/sunsign.h"
#include "platform/singleinstance.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/keyboardreturn.h"
#include "ui/messages.h"
#include "ui/signpictures.h"
#include "ui/signtexts.h"
#include "web/cobrand.h"
#include "web/randomsource.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

Application::Application(RandomSource& random, SingleInstance& instance, std::function<void()> updateReminder)
    : m_random(random)
    , m_instance(instance)
    , m_updateReminder(std::move(updateReminder))
{
    // A compositor may raise a window above the dialog it waits for (sway does
    // when the window is clicked): the dialog is asked back to the front, so
    // that the keyboard does not land in a window that takes nothing.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Application::bringModalBack);
}

Application::~Application()
{
    // Windows closed during the last event are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_display;
    delete m_main;
    delete m_exitScreen;
    for (const QPointer<QWidget>& window : std::as_const(m_retired))
        delete window.data();
}

FrmMain* Application::inputWindow() const { return m_main; }
FrmDisplay* Application::resultWindow() const { return m_display; }
FrmNagScreen2* Application::loadedExitScreen() const { return m_exitScreen; }

bool Application::start()
{
    switch (m_instance.claim()) {
    case SingleInstance::Claim::Ours:
        break;
    case SingleInstance::Claim::AnotherCopy:
        showMessage(nullptr, tr("Application is already running"), QMessageBox::Information);
        CloseAllWindows();
        return false;
    case SingleInstance::Claim::NoLock:
        showMessage(nullptr,
                    tr("VX Zavovidovu cannot start: it found no folder where it may keep the lock file that "
                       "lets only one copy of it run. Free some disk space, or make your runtime, cache or "
                       "configuration folder writable, and start it again."),
                    QMessageBox::Critical);
        CloseAllWindows();
        return false;
    }
    m_random.seedFromClock();
    if (m_updateReminder)
        m_updateReminder();
    // The user may have ended the program (a signal, say) while the reminder asked.
    if (m_ending)
        return false;
    input()->show();
    // The start-up step has no window of its own to hide: this object is it.
    CoBrand_Randomize();
    return true;
}

void Application::CoBrand_Randomize()
{
    m_coBrandRandomNumber = coBrandDraw(m_random.next());
    input()->bringOfferToFront(coBrandShowsCoBrand(m_coBrandRandomNumber));
}

FrmMain* Application::input()
{
    if (!m_main) {
        m_main = new FrmMain;
        m_main->installEventFilter(this);
        connect(m_main, &FrmMain::calculateRequested, this, &Application::calculate);
        connect(m_main, &FrmMain::aboutRequested, this, [this] { showAbout(m_main); });
        connect(m_main, &FrmMain::closing, this, &Application::onInputClosing);
    }
    return m_main;
}

FrmDisplay* Application::result()
{
    if (!m_display) {
        m_display = new FrmDisplay;
        m_display->installEventFilter(this);
        connect(m_display, &FrmDisplay::backRequested, this, &Application::back);
        connect(m_display, &FrmDisplay::aboutRequested, this, [this] { showAbout(m_display); });
        connect(m_display, &FrmDisplay::closing, this, &Application::onResultClosing);
    }
    return m_display;
}

FrmNagScreen2* Application::exitScreen()
{
    if (!m_exitScreen) {
        m_exitScreen = new FrmNagScreen2(m_random);
        m_exitScreen->installEventFilter(this);
        connect(m_exitScreen, &FrmNagScreen2::exitRequested, this, &Application::CloseAllWindows);
    }
    return m_exitScreen;
}

void Application::calculate()
{
    if (m_ending || !m_main)
        return;
    if (!m_main->ValidateInput())
        return;
    zv::determineSign(m_main->monthIndex(), m_main->dayText().toStdString(), m_currentSign);

    FrmDisplay* display = result();
    // The sign is found by its English name; only what is shown is translated.
    display->setSignName(catalogueText(m_currentSign));
    if (const zv::SignEntry* sign = zv::lookupSign(m_currentSign)) {
        display->setKeyWords(catalogueText(sign->keyWords));
        display->setColours(catalogueText(sign->colours));
        display->setDescription(catalogueText(sign->description));
        display->setPicture(signPicture(sign->index));
    }
    // The input window goes before the result window comes: the two share a
    // title, and a desktop that sees both at once numbers them ("<2>").
    m_main->hide();
    display->show();
    exitScreen()->hide();
}

void Application::back()
{
    if (m_ending || !m_display)
        return;
    // Closing the result window would bring up the exit screen; Back only
    // loads it and leaves the input window as the one visible window. The
    // result window goes first, so that no two windows of the same title
    // are on screen at once.
    m_inBack = true;
    m_display->close();
    m_inBack = false;
    input()->show();
    exitScreen()->hide();
}

void Application::showAbout(QWidget* owner)
{
    if (m_ending)
        return;
    // A child of its window: the desktop keeps it above that window and
    // places it over it. Held by a guard, as the program's end may take the
    // window, and the About window with it, while this one waits.
    QPointer<FrmAbout> about = new FrmAbout(owner);
    execModal(about.data());
    delete about.data();
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    // While a modal window (About, a message) is open, the compositor's close
    // request for a window it blocks is refused, as X11 window managers'
    // requests already are: the window may not go while the modal window's
    // loop, started from it, still runs. Only the program's end closes it then.
    if (event->type() == QEvent::Close && !m_ending && QApplication::activeModalWidget()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Application::bringModalBack(QWindow* focused)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!focused || !modal || !modal->isVisible() || modal->windowHandle() == focused)
        return;
    const bool blocked = focused == windowOf(m_main) || focused == windowOf(m_display) || focused == windowOf(m_exitScreen);
    if (!blocked)
        return;
    modal->raise();
    modal->activateWindow();
}

QWindow* Application::windowOf(QWidget* window)
{
    return window ? window->windowHandle() : nullptr;
}

void Application::retire(QWidget* window)
{
    // While the program ends, a closed window may still have a modal loop
    // (About, a message) on the stack below; it is deleted with this object.
    if (m_ending)
        m_retired.append(window);
    else
        window->deleteLater();
}

void Application::onInputClosing()
{
    if (!m_ending) {
        // Off the screen before the exit screen, which has the same title.
        m_main->hide();
        exitScreen()->show();
        m_exitScreen->raise();
        m_exitScreen->activateWindow();
    }
    // The input window is unloaded: it goes once the closing is finished.
    retire(std::exchange(m_main, nullptr));
}

void Application::onResultClosing()
{
    if (!m_ending) {
        FrmNagScreen2* farewell = exitScreen();
        m_display->hide();
        if (!m_inBack) {
            farewell->show();
            farewell->raise();
            farewell->activateWindow();
        }
    }
    retire(std::exchange(m_display, nullptr));
}

void Application::CloseAllWindows()
{
    m_ending = true;
    const QList<QPointer<QWidget>> windows{m_display.data(), m_main.data(), m_exitScreen.data()};
    for (const QPointer<QWidget>& window : windows) {
        if (window && !m_closed.contains(window.data())) {
            m_closed.insert(window.data());
            window->close();
        }
    }
    if (!std::exchange(m_endAnnounced, true))
        Q_EMIT ended();
}
