#include "app/application.h"
#include "engine/catalogue.h"
#include "platform/singleinstance.h"
#include "scripted.h"
#include "testsupport.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/signpictures.h"
#include "web/links.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// One started program, with its own lock file and a scripted generator.
struct Program {
    explicit Program(QList<double> draws = {0.5})
        : random(std::move(draws))
        , instance(lockDir.filePath(QStringLiteral("app.lock")))
        , app(random, instance, [this] {
            random.log << QStringLiteral("reminder");
            reminderSawWindows = visibleWindows();
        })
    {
    }

    FrmMain* input() const { return app.inputWindow(); }

    void enter(const QString& name, int month, int day, int year) const
    {
        child<QLineEdit>(input(), "txtName")->setText(name);
        child<QComboBox>(input(), "cboMonth")->setCurrentIndex(month);
        child<QComboBox>(input(), "cboDate")->setCurrentIndex(day - 1);
        child<QComboBox>(input(), "cboYear")->setCurrentText(QString::number(year));
    }

    QTemporaryDir lockDir;
    ScriptedRandom random;
    SingleInstance instance;
    Application app;
    QStringList reminderSawWindows{QStringLiteral("not run")};
};

QString textOf(QWidget* window, const char* name)
{
    QWidget* w = child(window, name);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startUpOrder();
    void secondCopyIsRefused();
    void coBrandRotation_data();
    void coBrandRotation();
    void reading_data();
    void reading();
    void readingFromMenuMatchesButton();
    void invalidInputChangesNothing();
    void enterPressesFocusedButton();
    void secondReadingReplacesFirst();
    void readingEmptiesClipboard();
    void backKeepsEntries_data();
    void backKeepsEntries();
    void leavingLeadsToExitScreen_data();
    void leavingLeadsToExitScreen();
    void closeAllWindows_data();
    void closeAllWindows();
    void aboutReturnsToSameWindow();
    void compositorCloseUnderModal_data();
    void compositorCloseUnderModal();
    void endUnderAbout_data();
    void endUnderAbout();
    void oneWindowOfATitleAtATime();
};

void TestApplication::init()
{
    QGuiApplication::clipboard()->clear();
}

void TestApplication::startUpOrder()
{
    Program p({0.9});
    QVERIFY(p.app.start());
    // The lock is taken before anything else, the generator is seeded before
    // the reminder runs, and the reminder runs while no window is visible.
    QCOMPARE(p.random.log, QStringList({"seed", "reminder", "draw"}));
    QCOMPARE(p.reminderSawWindows, QStringList());
    QCOMPARE(visibleWindows(), QStringList({"frmMain"}));
    QVERIFY(!p.app.resultWindow());
    QVERIFY(!p.app.loadedExitScreen());
}

void TestApplication::secondCopyIsRefused()
{
    Program first;
    QVERIFY(first.app.start());

    // Another copy with the same lock file.
    ScriptedRandom random;
    SingleInstance instance(first.lockDir.filePath(QStringLiteral("app.lock")));
    bool reminderRan = false;
    Application second(random, instance, [&] { reminderRan = true; });
    QSignalSpy ended(&second, &Application::ended);
    MessageAnswerer answerer;
    QVERIFY(!second.start());

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("Application is already running"));
    QCOMPARE(answerer.seen.first().title, QStringLiteral("VX Zavovidovu"));
    QCOMPARE(answerer.seen.first().icon, QMessageBox::Information);
    QCOMPARE(answerer.seen.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(ended.size(), 1);
    QVERIFY(!reminderRan);
    QVERIFY(random.log.isEmpty());
    QVERIFY(!second.inputWindow());
    // The first copy is untouched.
    QCOMPARE(visibleWindows(), QStringList({"frmMain"}));
    QCOMPARE(first.input(), first.app.inputWindow());
}

void TestApplication::coBrandRotation_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("front");

    QTest::newRow("0") << 0.0 << 1 << "lblCobrand";
    QTest::newRow("just below 1/6") << std::nextafter(1.0 / 6, 0.0) << 1 << "lblCobrand";
    QTest::newRow("1/6") << 1.0 / 6 << 2 << "lblFullBrand";
    QTest::newRow("0.4") << 0.4 << 3 << "lblCobrand";
    QTest::newRow("0.5") << 0.5 << 4 << "lblFullBrand";
    QTest::newRow("0.7") << 0.7 << 5 << "lblCobrand";
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 6 << "lblFullBrand";
}

void TestApplication::coBrandRotation()
{
    QFETCH(double, r);
    QFETCH(int, draw);
    QFETCH(QString, front);

    Program p({r});
    QCOMPARE(p.app.coBrandRandomNumber(), 0);
    QVERIFY(p.app.start());
    QCOMPARE(p.app.coBrandRandomNumber(), draw);
    QWidget* frame = child(p.input(), "fraFullBrand");
    QWidget* seen = frame->childAt(child(p.input(), "lblCobrand")->geometry().center());
    QCOMPARE(seen->objectName(), front);

    // The caption in front opens its own page.
    UrlCatcher catcher;
    QTest::mouseClick(seen, Qt::LeftButton, {}, seen->rect().center());
    QCOMPARE(catcher.addresses(),
             QStringList(linkAddress(front == u"lblCobrand" ? Link::CoBrand : Link::FullBrand)));

    // The result window is never rotated: the fully-branded offer stays in front.
    p.enter(QStringLiteral("A"), 0, 1, 1901);
    p.app.calculate();
    QWidget* resultFrame = child(p.app.resultWindow(), "Frame5");
    QCOMPARE(resultFrame->childAt(child(resultFrame, "lblCobrand")->geometry().center())->objectName(),
             QStringLiteral("lblFullBrand"));
    QCOMPARE(p.random.log.count(QStringLiteral("draw")), 2); // one rotation, one exit-screen text
}

void TestApplication::reading_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<int>("picture");

    QTest::newRow("1 January 1901") << 0 << 1 << 1901 << "Capricorn" << "Grey, Chestnut" << 10;
    QTest::newRow("22 March") << 2 << 22 << 1977 << "Aries" << "Sorrel, Chestnut" << 1;
    QTest::newRow("22 July") << 6 << 22 << 2010 << "Leo" << "Not Available" << 5;
    QTest::newRow("29 February 2000") << 1 << 29 << 2000 << "Pisces" << "Not Available" << 12;
    QTest::newRow("31 October") << 9 << 31 << 2050 << "Scorpio" << "Dark" << 8;
}

void TestApplication::reading()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, sign);
    QFETCH(QString, colours);
    QFETCH(int, picture);

    Program p;
    QVERIFY(p.app.start());
    p.enter(QStringLiteral("SILVER"), month, day, year);
    QTest::mouseClick(child(p.input(), "cmdCalculate"), Qt::LeftButton);

    FrmDisplay* result = p.app.resultWindow();
    QVERIFY(result);
    QCOMPARE(textOf(result, "lblHorseSign"), sign);
    QCOMPARE(textOf(result, "lblColor"), colours);
    const zv::SignEntry* entry = zv::lookupSign(sign.toStdString());
    QCOMPARE(textOf(result, "txtKeywords").toStdString(), std::string(entry->keyWords));
    QCOMPARE(textOf(result, "txtDesc").toStdString(), std::string(entry->description));
    const QPixmap shown = child<QLabel>(result, "picSunSign")->pixmap();
    QCOMPARE(shown.size(), QSize(200, 200));
    QCOMPARE(shown.toImage(), signPicture(picture).toImage());
    QCOMPARE(child(result, "picSunSign")->size(), QSize(200, 200));

    QCOMPARE(visibleWindows(), QStringList({"frmDisplay"}));
    QVERIFY(p.app.loadedExitScreen()); // loaded hidden by the reading
    QVERIFY(!p.app.loadedExitScreen()->isVisible());
}

void TestApplication::readingFromMenuMatchesButton()
{
    Program p;
    QVERIFY(p.app.start());
    p.enter(QStringLiteral("A"), 3, 21, 1950);
    p.input()->findChild<QAction*>(QStringLiteral("mnuMayan"))->trigger();
    QCOMPARE(textOf(p.app.resultWindow(), "lblHorseSign"), QStringLiteral("Aries"));
    QCOMPARE(visibleWindows(), QStringList({"frmDisplay"}));

    // The menu entry shows the same messages as the button.
    p.app.back();
    p.enter(QString(), 3, 21, 1950);
    MessageAnswerer answerer;
    p.input()->findChild<QAction*>(QStringLiteral("mnuMayan"))->trigger();
    QCOMPARE(answerer.texts(), QStringList("Please Enter Your Horse's Name !"));
}

void TestApplication::invalidInputChangesNothing()
{
    Program p;
    QVERIFY(p.app.start());
    p.enter(QStringLiteral("A"), 3, 31, 1950);
    MessageAnswerer answerer;
    QTest::mouseClick(child(p.input(), "cmdCalculate"), Qt::LeftButton);
    QCOMPARE(answerer.texts(), QStringList("Please Enter Correct Date Or Month !"));
    QVERIFY(!p.app.resultWindow());
    QVERIFY(!p.app.loadedExitScreen());
    QCOMPARE(visibleWindows(), QStringList({"frmMain"}));
    QVERIFY(p.app.currentSign().empty());
}

void TestApplication::enterPressesFocusedButton()
{
    Program p;
    QVERIFY(p.app.start());
    p.enter(QStringLiteral("A"), 11, 22, 1950);
    QTest::keyClick(child(p.input(), "cmdCalculate"), Qt::Key_Return);
    QVERIFY(p.app.resultWindow());
    QCOMPARE(textOf(p.app.resultWindow(), "lblHorseSign"), QStringLiteral("Capricorn"));
    QTest::keyClick(child(p.app.resultWindow(), "cmdBack"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(visibleWindows(), QStringList({"frmMain"}));
}

void TestApplication::secondReadingReplacesFirst()
{
    Program p;
    QVERIFY(p.app.start());
    p.enter(QStringLiteral("A"), 6, 22, 1950); // Leo
    p.app.calculate();
    QPointer<FrmDisplay> first = p.app.resultWindow();
    child<QPushButton>(first, "cmdBack")->click();
    QTRY_VERIFY(!first); // Back destroys the result window
    p.enter(QStringLiteral("A"), 0, 22, 1950); // Aquarius
    p.app.calculate();
    FrmDisplay* second = p.app.resultWindow();
    QCOMPARE(textOf(second, "lblHorseSign"), QStringLiteral("Aquarius"));
    QCOMPARE(textOf(second, "lblColor"), QStringLiteral("Not Available"));
    QCOMPARE(textOf(second, "txtKeywords"),
             QStringLiteral("Telepathic, Individualistic, Freedom Loving, Stubborn"));
    QCOMPARE(child<QLabel>(second, "picSunSign")->pixmap().toImage(), signPicture(11).toImage());
}

void TestApplication::readingEmptiesClipboard()
{
    Program p;
    QVERIFY(p.app.start());
    QGuiApplication::clipboard()->setText(QStringLiteral("secret"));
    p.enter(QStringLiteral("A"), 0, 1, 1901);
    p.app.calculate();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!data || !data->hasText());
}

void TestApplication::backKeepsEntries_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Back button") << false;
    QTest::newRow("File, Back") << true;
}

void TestApplication::backKeepsEntries()
{
    QFETCH(bool, fromMenu);
    Program p;
    QVERIFY(p.app.start());
    FrmMain* input = p.input();
    QTest::keyClicks(child(input, "txtName"), "misty day");
    p.enter(child<QLineEdit>(input, "txtName")->text(), 7, 15, 1988);
    p.app.calculate();
    QPointer<FrmDisplay> result = p.app.resultWindow();
    if (fromMenu)
        result->findChild<QAction*>(QStringLiteral("mnuBack"))->trigger();
    else
        QTest::mouseClick(child(result, "cmdBack"), Qt::LeftButton);

    QCOMPARE(visibleWindows(), QStringList({"frmMain"}));
    QCOMPARE(p.app.inputWindow(), input); // the same window
    QCOMPARE(child<QLineEdit>(input, "txtName")->text(), QStringLiteral("MISTY DAY"));
    QCOMPARE(child<QComboBox>(input, "cboMonth")->currentText(), QStringLiteral("August"));
    QCOMPARE(child<QComboBox>(input, "cboDate")->currentText(), QStringLiteral("15"));
    QCOMPARE(child<QComboBox>(input, "cboYear")->currentText(), QStringLiteral("1988"));
    QVERIFY(p.app.loadedExitScreen());
    QVERIFY(!p.app.loadedExitScreen()->isVisible());
    QTRY_VERIFY(!result);
}

void TestApplication::leavingLeadsToExitScreen_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("input: File, Exit") << "input mnuExit";
    QTest::newRow("input: close box") << "input close";
    QTest::newRow("result: Exit button") << "result cmdExit";
    QTest::newRow("result: File, Exit") << "result mnuExit";
    QTest::newRow("result: close box") << "result close";
}

void TestApplication::leavingLeadsToExitScreen()
{
    QFETCH(QString, trigger);
    Program p;
    QVERIFY(p.app.start());
    QSignalSpy ended(&p.app, &Application::ended);
    QWidget* window = p.input();
    if (trigger.startsWith(u"result")) {
        p.enter(QStringLiteral("A"), 0, 1, 1901);
        p.app.calculate();
        window = p.app.resultWindow();
    }
    QPointer<QWidget> left = window;
    const QString how = trigger.section(u' ', 1);
    if (how == u"close")
        window->close();
    else if (how == u"cmdExit")
        QTest::mouseClick(child(window, "cmdExit"), Qt::LeftButton);
    else
        window->findChild<QAction*>(how)->trigger();

    QCOMPARE(visibleWindows(), QStringList({"frmNagScreen2"}));
    QTRY_VERIFY(!left); // the window that was left is unloaded
    QCOMPARE(ended.size(), 0); // only the exit screen ends the program
    if (trigger.startsWith(u"result"))
        QVERIFY(p.app.inputWindow() && !p.app.inputWindow()->isVisible());
}

void TestApplication::closeAllWindows_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("byCloseBox");
    for (const char* state : {"input", "result", "after back", "farewell"}) {
        QTest::addRow("%s, Exit button", state) << state << false;
        QTest::addRow("%s, close box", state) << state << true;
    }
}

void TestApplication::closeAllWindows()
{
    QFETCH(QString, state);
    QFETCH(bool, byCloseBox);

    Program p;
    QVERIFY(p.app.start());
    QSignalSpy ended(&p.app, &Application::ended);
    if (state != u"input") {
        p.enter(QStringLiteral("A"), 0, 1, 1901);
        p.app.calculate();
    }
    if (state == u"after back")
        p.app.back();
    if (state == u"farewell")
        p.app.resultWindow()->close();

    // Count the closings of every loaded window.
    QMap<QString, int> closings;
    const QList<QWidget*> loaded{p.app.inputWindow(), p.app.resultWindow(), p.app.loadedExitScreen()};
    struct Counter : QObject {
        QMap<QString, int>* counts;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Close)
                ++(*counts)[o->objectName()];
            return false;
        }
    } counter;
    counter.counts = &closings;
    int loadedCount = 0;
    for (QWidget* w : loaded) {
        if (w) {
            w->installEventFilter(&counter);
            ++loadedCount;
        }
    }

    FrmNagScreen2* exitScreen = p.app.loadedExitScreen();
    if (!exitScreen) { // never loaded: leave the input window to reach it
        p.input()->close();
        exitScreen = p.app.loadedExitScreen();
        exitScreen->installEventFilter(&counter);
        closings.clear();
        loadedCount = 1;
    }
    if (byCloseBox)
        exitScreen->close();
    else
        QTest::mouseClick(child(exitScreen, "cmdClose"), Qt::LeftButton);

    QCOMPARE(ended.size(), 1);
    QCOMPARE(visibleWindows(), QStringList());
    QCOMPARE(closings.size(), loadedCount);
    for (int count : closings)
        QCOMPARE(count, 1);
    // Nothing brings a window back afterwards.
    p.app.calculate();
    p.app.back();
    QCoreApplication::processEvents();
    QCOMPARE(visibleWindows(), QStringList());
}

void TestApplication::aboutReturnsToSameWindow()
{
    Program p;
    QVERIFY(p.app.start());
    p.enter(QStringLiteral("A"), 4, 30, 1950);
    p.app.calculate();
    FrmDisplay* result = p.app.resultWindow();
    const QString before = textOf(result, "txtDesc");

    bool sawAbout = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A child of the window it was opened from, so that the desktop keeps it above that window.
        sawAbout = modal && modal->objectName() == u"frmAbout" && modal->parentWidget() == result
            && modal->windowHandle()->transientParent() == result->windowHandle();
        UrlCatcher catcher;
        QTest::mouseClick(child(modal, "lblHomePage"), Qt::LeftButton);
        sawAbout = sawAbout && modal->isVisible() && catcher.urls.size() == 1;
        QTest::mouseClick(child(modal, "cmdOK"), Qt::LeftButton);
    });
    result->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QVERIFY(sawAbout);
    QCOMPARE(visibleWindows(), QStringList({"frmDisplay"}));
    QCOMPARE(p.app.resultWindow(), result);
    QCOMPARE(textOf(result, "txtDesc"), before);
}

namespace {

// Opens a menu of the window with Alt and its letter and picks an entry by its
// letter, as the keyboard would: the entry's action then runs from inside the
// menu's own key handling.
void menuKeys(QWidget* window, Qt::Key menu, Qt::Key entry)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget(), menu, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY2(popup, "the menu did not open");
    QTest::keyClick(popup, entry);
}

// Runs `steps` inside the next modal window's loop (waited for up to five
// seconds), then closes whatever modal window is left; `ran` tells whether a
// modal window came at all.
void whileModal(QObject* context, bool& ran, std::function<void(QWidget* modal)> steps)
{
    ran = false;
    auto* poll = new QTimer(context);
    poll->setInterval(10);
    QDeadlineTimer deadline(5000);
    QObject::connect(poll, &QTimer::timeout, context, [&ran, steps, poll, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired())
            return;
        poll->deleteLater();
        poll->stop();
        // A dialog with a parent counts as active while its parent is: wait
        // until it has the keyboard itself.
        if (modal && QTest::qWaitFor([modal] { return QGuiApplication::focusWindow() == modal->windowHandle(); })) {
            ran = true;
            steps(modal);
        }
        if (QWidget* left = QApplication::activeModalWidget())
            left->close();
    });
    poll->start();
}

// The program reached in the given state: "input", "result" or "exit screen".
QWidget* reach(Program& p, const QString& state)
{
    if (state == u"result") {
        p.enter(QStringLiteral("A"), 0, 1, 1901);
        p.app.calculate();
        return p.app.resultWindow();
    }
    if (state == u"exit screen") {
        p.input()->close();
        return p.app.loadedExitScreen();
    }
    return p.input();
}

// Opens a modal window from `window` the way the user would: "about" by the
// Help menu's keys, "message" by a press that the window answers with one.
void openModal(QWidget* window, const QString& how)
{
    if (how == u"about")
        menuKeys(window, Qt::Key_H, Qt::Key_A);
    else if (window->objectName() == u"frmMain")
        QTest::mouseClick(child(window, "cmdCalculate"), Qt::LeftButton); // no name yet
    else
        QTest::mouseClick(child(window, "cmdSubmit"), Qt::LeftButton); // empty form
}

} // namespace

void TestApplication::compositorCloseUnderModal_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("modal");
    QTest::newRow("input window, About") << "input" << "about";
    QTest::newRow("result window, About") << "result" << "about";
    QTest::newRow("input window, message") << "input" << "message";
    QTest::newRow("exit screen, refer-a-friend message") << "exit screen" << "message";
}

// A compositor asks a window to close (Alt+F4, a kill from the window list)
// while a modal window opened from it still waits. Qt's Wayland plugin hands
// that request straight to the window, past the modal block that X11's
// requests meet: the same path as QWindow::close() here. The close is refused
// as on X11; the window must survive the modal loop and answer afterwards.
void TestApplication::compositorCloseUnderModal()
{
    QFETCH(QString, state);
    QFETCH(QString, modal);
    Program p;
    QVERIFY(p.app.start());
    QSignalSpy ended(&p.app, &Application::ended);
    QPointer<QWidget> window = reach(p, state);
    QVERIFY(window);
    const QStringList before = visibleWindows();

    bool ran = false;
    bool refused = false;
    whileModal(this, ran, [&](QWidget* dialog) {
        const QStringList during = visibleWindows();
        window->windowHandle()->close();
        QCoreApplication::processEvents();
        refused = window && window->isVisible() && dialog->isVisible() && visibleWindows() == during;
    });
    openModal(window, modal);
    QVERIFY(ran);
    QVERIFY(refused);
    QVERIFY(window);
    QCOMPARE(ended.size(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(visibleWindows(), before);

    // The window still answers.
    if (state == u"input") {
        p.enter(QStringLiteral("A"), 0, 1, 1901);
        QTest::mouseClick(child(window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(visibleWindows(), QStringList({"frmDisplay"}));
    } else if (state == u"result") {
        QTest::mouseClick(child(window, "cmdBack"), Qt::LeftButton);
        QCOMPARE(visibleWindows(), QStringList({"frmMain"}));
    } else {
        QTest::mouseClick(child(window, "cmdClose"), Qt::LeftButton);
        QCOMPARE(ended.size(), 1);
    }
}

void TestApplication::endUnderAbout_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("input window") << "input";
    QTest::newRow("result window") << "result";
}

// The program is told to end (a signal, a window destroyed from outside)
// while About waits, opened from a window's menu: every window closes, but
// none may be deleted while About's loop, started from its menu, still runs.
void TestApplication::endUnderAbout()
{
    QFETCH(QString, state);
    Program p;
    QVERIFY(p.app.start());
    QSignalSpy ended(&p.app, &Application::ended);
    QPointer<QWidget> window = reach(p, state);
    bool ran = false;
    bool keptDuringLoop = false;
    whileModal(this, ran, [&](QWidget* dialog) {
        p.app.CloseAllWindows();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keptDuringLoop = window && !window->isVisible();
        dialog->close();
    });
    openModal(window, QStringLiteral("about"));
    QVERIFY(ran);
    QVERIFY(keptDuringLoop);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(visibleWindows(), QStringList());
}

// Every window but the message boxes carries the program's title with its
// version; a desktop that sees two such windows at once numbers them
// ("<2>"). No step of the program's navigation shows the next window while
// the one it replaces is still on screen.
void TestApplication::oneWindowOfATitleAtATime()
{
    const QString title = QStringLiteral("VX Zavovidovu v1.0");
    int most = 0;
    struct Watcher : QObject {
        QString title;
        int* most = nullptr;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
                int shown = 0;
                for (QWidget* w : QApplication::topLevelWidgets())
                    shown += w->isVisible() && w->windowTitle() == title;
                *most = std::max(*most, shown);
            }
            return false;
        }
    } watcher;
    watcher.title = title;
    watcher.most = &most;
    qApp->installEventFilter(&watcher);

    {
        Program p;
        QVERIFY(p.app.start());
        p.enter(QStringLiteral("A"), 0, 1, 1901);
        p.app.calculate(); // input → result
        p.app.back(); // result → input
        p.app.calculate();
        p.app.resultWindow()->close(); // result → exit screen
        QCOMPARE(visibleWindows(), QStringList({"frmNagScreen2"}));
        p.app.CloseAllWindows();
    }
    {
        Program p;
        QVERIFY(p.app.start());
        p.input()->close(); // input → exit screen
        QCOMPARE(visibleWindows(), QStringList({"frmNagScreen2"}));
        p.app.CloseAllWindows();
    }
    qApp->removeEventFilter(&watcher);
    QCOMPARE(most, 1);
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
