// The program without a mouse: the Tab order of every window, the web
// captions answering Enter and Space, the seven web destinations reached by
// keys alone, what a screen reader is told, and a focus mark that can be seen.
#include "makewindow.h"
#include "app/application.h"
#include "platform/singleinstance.h"
#include "scripted.h"
#include "testsupport.h"
#include "ui/appearance.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/linklabel.h"
#include "web/links.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace {

QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Presses a key on whatever has the keyboard focus, as the keyboard would.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClick(target, key, modifiers);
}

QStringList tabWalk(int presses, Qt::Key key = Qt::Key_Tab)
{
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        press(key);
        names << focusName();
    }
    return names;
}

// Presses Tab until the named control has the focus; false after a whole round without it.
bool tabTo(const char* name)
{
    for (int i = 0; i < 20 && QApplication::focusWidget() && focusName() != QLatin1String(name); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return focusName() == QLatin1String(name);
}

// Opens a menu of the active window with Alt and its letter, then picks an entry by its letter.
void menuKeys(Qt::Key menu, Qt::Key entry)
{
    press(menu, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY2(popup, "the menu did not open");
    QTest::keyClick(popup, entry);
}

struct Program {
    explicit Program(QList<double> draws)
        : random(std::move(draws))
        , instance(lockDir.filePath(QStringLiteral("keys.lock")))
        , app(random, instance, {})
    {
    }

    QTemporaryDir lockDir;
    ScriptedRandom random;
    SingleInstance instance;
    Application app;
};

// Relative luminance contrast of two colours, 1 (none) to 21.
double contrast(const QColor& a, const QColor& b)
{
    const auto lum = [](const QColor& c) {
        const auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const double la = lum(a) + 0.05;
    const double lb = lum(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// The share of each side of `box` (top, bottom, left, right) along which some
// pixel within three pixels of the edge changed between the two pictures with
// a contrast of at least 3:1.
QList<double> markedSides(const QImage& focused, const QImage& unfocused, const QRect& box)
{
    const auto changed = [&](int x, int y) {
        return QRect(QPoint(), focused.size()).contains(x, y)
            && contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0;
    };
    const auto along = [&](int from, int to, auto hit) {
        int marked = 0;
        for (int i = from; i <= to; ++i)
            marked += hit(i) ? 1 : 0;
        return double(marked) / (to - from + 1);
    };
    const auto band = [&](int x, int y, int dx, int dy) {
        for (int d = -3; d <= 3; ++d)
            if (changed(x + d * dx, y + d * dy))
                return true;
        return false;
    };
    return {along(box.left(), box.right(), [&](int x) { return band(x, box.top(), 0, 1); }),
            along(box.left(), box.right(), [&](int x) { return band(x, box.bottom(), 0, 1); }),
            along(box.top(), box.bottom(), [&](int y) { return band(box.left(), y, 1, 0); }),
            along(box.top(), box.bottom(), [&](int y) { return band(box.right(), y, 1, 0); })};
}

// The share of each side of `box` (top, bottom, left, right) along which the
// mark stands out from what lies next to it. Across the side, the mark is the
// run of pixels that changed between the two pictures; some colour of it must
// reach 3:1 against the pixel just outside the run (the ground around the
// control), and some against the pixel just inside it (the control itself).
// Beyond the picture's edge there is no ground to stand out from.
QList<double> contrastingSides(const QImage& focused, const QImage& unfocused, const QRect& box, int reach)
{
    const QRect picture(QPoint(), focused.size());
    const auto standsOut = [&](QPoint edge, QPoint inward) {
        int outermost = reach + 1;
        int innermost = -reach - 1;
        for (int d = -reach; d <= reach; ++d) {
            const QPoint at = edge + inward * d;
            if (picture.contains(at) && focused.pixel(at) != unfocused.pixel(at)) {
                outermost = std::min(outermost, d);
                innermost = std::max(innermost, d);
            }
        }
        if (outermost > innermost)
            return false;
        // Some colour of the mark stands out from the pixel beside it.
        const auto against = [&](int next) {
            const QPoint beside = edge + inward * next;
            if (!picture.contains(beside))
                return true;
            for (int d = outermost; d <= innermost; ++d) {
                if (contrast(focused.pixelColor(edge + inward * d), focused.pixelColor(beside)) >= 3.0)
                    return true;
            }
            return false;
        };
        return against(outermost - 1) && against(innermost + 1);
    };
    const auto along = [&](int from, int to, auto hit) {
        int marked = 0;
        for (int i = from; i <= to; ++i)
            marked += hit(i) ? 1 : 0;
        return double(marked) / (to - from + 1);
    };
    // The corners are left out: there the frame meets the frame of the other side.
    const int corner = reach;
    return {along(box.left() + corner, box.right() - corner,
                  [&](int x) { return standsOut(QPoint(x, box.top()), QPoint(0, 1)); }),
            along(box.left() + corner, box.right() - corner,
                  [&](int x) { return standsOut(QPoint(x, box.bottom()), QPoint(0, -1)); }),
            along(box.top() + corner, box.bottom() - corner,
                  [&](int y) { return standsOut(QPoint(box.left(), y), QPoint(1, 0)); }),
            along(box.top() + corner, box.bottom() - corner,
                  [&](int y) { return standsOut(QPoint(box.right(), y), QPoint(-1, 0)); })};
}

// Every control of the window that Tab can reach and that can be seen.
QStringList focusableControls(QWidget* window)
{
    QStringList names;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()
            && !w->visibleRegion().isEmpty() && !w->objectName().startsWith(u"qt_"))
            names << w->objectName();
    }
    names.sort();
    return names;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabOrder_data();
    void tabOrder();
    void captionKeys_data();
    void captionKeys();
    void coveredCaptionIsOutOfReach();
    void screenReaderLinks_data();
    void screenReaderLinks();
    void windowRoles();
    void aboutIsModalDialog();
    void sevenDestinationsByKeyboard_data();
    void sevenDestinationsByKeyboard();
    void focusIsVisible_data();
    void focusIsVisible();
    void keyboardBackAfterModal_data();
    void keyboardBackAfterModal();
    void keyboardBackAfterMenuBar_data();
    void keyboardBackAfterMenuBar();
};

void TestKeyboard::initTestCase()
{
    applyProgramAppearance(*qApp);
    // A steady text cursor, so that pictures taken a moment apart agree.
    QApplication::setCursorFlashTime(0);
}

void TestKeyboard::tabOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("coBrandInFront");
    QTest::addColumn<QStringList>("cycle");

    QTest::newRow("input, fully-branded offer in front")
        << "frmMain" << false
        << QStringList{"cboMonth", "cboDate", "cboYear", "cmdCalculate", "Label14", "lblFullBrand", "txtName"};
    QTest::newRow("input, co-brand offer in front")
        << "frmMain" << true
        << QStringList{"cboMonth", "cboDate", "cboYear", "cmdCalculate", "Label14", "lblCobrand", "txtName"};
    QTest::newRow("result") << "frmDisplay" << false
                            << QStringList{"cmdExit", "txtDesc",      "picSunSign", "txtKeywords",
                                           "Label14", "lblFullBrand", "cmdBack"};
    QTest::newRow("about") << "frmAbout" << false << QStringList{"picIcon", "lblHomePage", "lblCoBrand", "cmdOK"};
    QTest::newRow("exit screen") << "frmNagScreen2" << false
                                 << QStringList{"Check1",        "Picture1",       "txtName",       "cmdSubmit",
                                                "txtEmail",      "txtFriendEmail", "txtFriendName", "txtMessage",
                                                "lblGoToHome",   "cmdClose"};
}

void TestKeyboard::tabOrder()
{
    QFETCH(QString, window);
    QFETCH(bool, coBrandInFront);
    QFETCH(QStringList, cycle);

    ScriptedRandom random;
    const auto w = makeWindow(window, random);
    if (auto* input = qobject_cast<FrmMain*>(w.get()))
        input->bringOfferToFront(coBrandInFront);
    showActive(w.get());
    QCOMPARE(focusName(), cycle.last());
    QCOMPARE(tabWalk(int(cycle.size())), cycle);

    // Shift+Tab walks the same round backwards.
    QStringList back = cycle;
    std::reverse(back.begin(), back.end());
    back.removeFirst();
    back.append(cycle.last());
    QCOMPARE(tabWalk(int(cycle.size()), Qt::Key_Backtab), back);
}

void TestKeyboard::captionKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("address");

    const QString home = linkAddress(Link::Home);
    const int none = Qt::NoModifier;
    QTest::newRow("input forum, Return") << "frmMain" << "Label14" << int(Qt::Key_Return) << none << home;
    QTest::newRow("input co-brand, Space") << "frmMain" << "lblCobrand" << int(Qt::Key_Space) << none
                                           << linkAddress(Link::CoBrand);
    QTest::newRow("input fully branded, keypad Enter")
        << "frmMain" << "lblFullBrand" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << linkAddress(Link::FullBrand);
    QTest::newRow("result forum, Space") << "frmDisplay" << "Label14" << int(Qt::Key_Space) << none << home;
    QTest::newRow("result fully branded, Return") << "frmDisplay" << "lblFullBrand" << int(Qt::Key_Return) << none
                                                  << linkAddress(Link::FullBrand);
    QTest::newRow("about home page, Return") << "frmAbout" << "lblHomePage" << int(Qt::Key_Return) << none << home;
    QTest::newRow("about more details, Space") << "frmAbout" << "lblCoBrand" << int(Qt::Key_Space) << none
                                               << linkAddress(Link::FullBrand);
    QTest::newRow("exit screen programs, Return") << "frmNagScreen2" << "lblGoToHome" << int(Qt::Key_Return) << none
                                                  << linkAddress(Link::SoftwareSite);
}

void TestKeyboard::captionKeys()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, address);

    ScriptedRandom random;
    const auto w = makeWindow(window, random);
    if (auto* input = qobject_cast<FrmMain*>(w.get()))
        input->bringOfferToFront(caption == u"lblCobrand");
    showActive(w.get());
    QVERIFY(tabTo(qPrintable(caption)));

    UrlCatcher catcher;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(catcher.addresses(), QStringList(address));
    // A held key opens the page once; with Ctrl or Alt the key means something else.
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key(key), QString(),
                        Qt::KeyboardModifiers(modifiers), 0);
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    QCOMPARE(catcher.urls.size(), 2);
    QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key(key), QString(),
                        Qt::KeyboardModifiers(modifiers), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(catcher.urls.size(), 2);
    // Qt on Windows calls a press a repeat when it missed the release of the
    // key's last press, which went to a window that closed on that press (the
    // About window, closed with Enter). A key is held only if the caption saw
    // it go down and not come up: this press opens the page.
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    QCOMPARE(catcher.urls.size(), 3);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    QCOMPARE(catcher.urls.size(), 3);
    // Opening a page changes nothing else: the window stays, the focus stays.
    QVERIFY(w->isVisible());
    QCOMPARE(focusName(), caption);
}

void TestKeyboard::coveredCaptionIsOutOfReach()
{
    FrmMain window;
    showActive(&window);
    auto* coBrand = child<LinkLabel>(&window, "lblCobrand");
    auto* fullBrand = child<LinkLabel>(&window, "lblFullBrand");
    const auto hidden = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->state().invisible; };

    for (const bool coBrandInFront : {true, false, true}) {
        window.bringOfferToFront(coBrandInFront);
        LinkLabel* front = coBrandInFront ? coBrand : fullBrand;
        LinkLabel* behind = coBrandInFront ? fullBrand : coBrand;
        QVERIFY(!front->isCovered());
        QVERIFY(behind->isCovered());
        QCOMPARE(front->focusPolicy(), Qt::TabFocus);
        QCOMPARE(behind->focusPolicy(), Qt::NoFocus);
        QVERIFY(!hidden(front));
        QVERIFY(hidden(behind));
    }
    // A caption that goes behind the other hands the focus on.
    coBrand->setFocus(Qt::TabFocusReason);
    window.bringOfferToFront(false);
    QCOMPARE(focusName(), QStringLiteral("txtName"));
}

void TestKeyboard::screenReaderLinks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");

    for (const char* window : {"frmMain", "frmDisplay"}) {
        QTest::addRow("%s forum", window) << window << "Label14" << linkAddress(Link::Home);
        QTest::addRow("%s co-brand", window) << window << "lblCobrand" << linkAddress(Link::CoBrand);
        QTest::addRow("%s fully branded", window) << window << "lblFullBrand" << linkAddress(Link::FullBrand);
    }
    QTest::newRow("about home page") << "frmAbout" << "lblHomePage" << linkAddress(Link::Home);
    QTest::newRow("about more details") << "frmAbout" << "lblCoBrand" << linkAddress(Link::FullBrand);
    QTest::newRow("exit screen programs") << "frmNagScreen2" << "lblGoToHome" << linkAddress(Link::SoftwareSite);
}

void TestKeyboard::screenReaderLinks()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QString, address);

    ScriptedRandom random;
    const auto w = makeWindow(window, random);
    showActive(w.get());
    auto* label = child<QLabel>(w.get(), qPrintable(caption));
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(label);
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), label->text());
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    UrlCatcher catcher;
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(catcher.addresses(), QStringList(address));
    QVERIFY(w->isVisible());
}

void TestKeyboard::windowRoles()
{
    ScriptedRandom random;
    const struct {
        const char* window;
        QAccessible::Role role;
    } expected[] = {{"frmMain", QAccessible::Window},
                    {"frmDisplay", QAccessible::Window},
                    {"frmAbout", QAccessible::Dialog},
                    {"frmNagScreen2", QAccessible::Window}};
    for (const auto& e : expected) {
        const auto w = makeWindow(QLatin1String(e.window), random);
        w->show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.get());
        QVERIFY(iface);
        QCOMPARE(iface->role(), e.role);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("VX Zavovidovu v1.0"));
        // Shown on its own, without exec(), no window claims to be modal.
        QVERIFY2(!iface->state().modal, e.window);
    }
}

// Runs `steps` once the modal window that the next action opens has the
// focus, then makes sure that window is closed, whatever the steps found.
void whileModal(QObject* context, std::function<void()> steps)
{
    QTimer::singleShot(0, context, [steps] {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog with a parent counts as active while its parent is: wait
        // until it has the keyboard itself.
        if (modal && QTest::qWaitFor([modal] { return QGuiApplication::focusWindow() == modal->windowHandle(); }))
            steps();
        if (QWidget* left = QApplication::activeModalWidget())
            left->close();
    });
}

void TestKeyboard::aboutIsModalDialog()
{
    Program p({0.5});
    QVERIFY(p.app.start());
    QVERIFY(QTest::qWaitForWindowActive(p.app.inputWindow()));
    bool modal = false;
    QString name;
    QAccessible::Role role = QAccessible::NoRole;
    whileModal(this, [&] {
        QWidget* about = QApplication::activeModalWidget();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(about);
        name = about->objectName();
        role = iface->role();
        modal = iface->state().modal;
        QTest::keyClick(about, Qt::Key_Escape);
    });
    menuKeys(Qt::Key_H, Qt::Key_A);
    QCOMPARE(name, QStringLiteral("frmAbout"));
    QCOMPARE(role, QAccessible::Dialog);
    QVERIFY(modal);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestKeyboard::sevenDestinationsByKeyboard_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("frontOffer");
    // 0 draws a 1, the co-brand offer in front; 0.5 draws a 4, the fully-branded offer.
    QTest::newRow("co-brand offer in front") << 0.0 << linkAddress(Link::CoBrand);
    QTest::newRow("fully-branded offer in front") << 0.5 << linkAddress(Link::FullBrand);
}

void TestKeyboard::sevenDestinationsByKeyboard()
{
    QFETCH(double, draw);
    QFETCH(QString, frontOffer);

    Program p({draw});
    UrlCatcher browser;
    MessageAnswerer noMessages;
    QVERIFY(p.app.start());
    QVERIFY(QTest::qWaitForWindowActive(p.app.inputWindow()));
    QCOMPARE(focusName(), QStringLiteral("txtName"));

    // The input window: its menus by Alt and a letter, its captions by Tab.
    menuKeys(Qt::Key_H, Qt::Key_V);
    menuKeys(Qt::Key_H, Qt::Key_O);
    menuKeys(Qt::Key_H, Qt::Key_U);
    press(Qt::Key_D, Qt::AltModifier);
    // The menus' access keys type nothing into the name field.
    QCOMPARE(child<QLineEdit>(p.app.inputWindow(), "txtName")->text(), QString());
    QCOMPARE(tabWalk(5).last(), QStringLiteral("Label14"));
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);

    // The About window's two captions.
    QStringList aboutFocus;
    whileModal(this, [&aboutFocus] {
        aboutFocus << focusName() << tabWalk(2);
        press(Qt::Key_Return);
        aboutFocus << tabWalk(1);
        press(Qt::Key_Space);
        press(Qt::Key_Escape);
        aboutFocus << (QApplication::activeModalWidget() ? QStringLiteral("still open") : QStringLiteral("closed"));
    });
    menuKeys(Qt::Key_H, Qt::Key_A);
    QCOMPARE(aboutFocus, QStringList({"cmdOK", "picIcon", "lblHomePage", "lblCoBrand", "closed"}));
    QVERIFY(QTest::qWaitForWindowActive(p.app.inputWindow()));

    // A reading, and the result window's fully-branded caption.
    QVERIFY(tabTo("txtName"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("silver"));
    QVERIFY(tabTo("cmdCalculate"));
    press(Qt::Key_Return);
    QVERIFY(p.app.resultWindow());
    QVERIFY(QTest::qWaitForWindowActive(p.app.resultWindow()));
    QCOMPARE(focusName(), QStringLiteral("cmdBack"));
    QVERIFY(tabTo("lblFullBrand"));
    press(Qt::Key_Return);

    // Out through the exit screen: its two links, then its Exit button.
    press(Qt::Key_E, Qt::AltModifier);
    // A button's access key presses it the way a click does, with a short animation.
    QTRY_VERIFY(p.app.loadedExitScreen() && p.app.loadedExitScreen()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(p.app.loadedExitScreen()));
    QVERIFY(tabTo("lblGoToHome"));
    press(Qt::Key_Return);
    QVERIFY(tabTo("Check1"));
    press(Qt::Key_Space);
    QSignalSpy ended(&p.app, &Application::ended);
    QVERIFY(tabTo("cmdClose"));
    press(Qt::Key_Return);
    QCOMPARE(ended.size(), 1);

    const QString home = linkAddress(Link::Home);
    const QString fullBrand = linkAddress(Link::FullBrand);
    QCOMPARE(browser.addresses(),
             QStringList({home, linkAddress(Link::OnlineHelp), linkAddress(Link::Download), linkAddress(Link::Donate),
                          home, frontOffer, home, fullBrand, fullBrand, linkAddress(Link::SoftwareSite), home}));
    QVERIFY(noMessages.seen.isEmpty());
    // With the co-brand offer in front, every one of the seven is reached.
    const QStringList opened = browser.addresses();
    const QSet<QString> reached(opened.cbegin(), opened.cend());
    QCOMPARE(reached.size(), frontOffer == linkAddress(Link::CoBrand) ? 7 : 6);
}

void TestKeyboard::focusIsVisible_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("input") << "frmMain"
                           << QStringList{"txtName", "cboMonth", "cboDate", "cboYear", "cmdCalculate", "Label14",
                                          "lblFullBrand"};
    QTest::newRow("input, co-brand offer in front")
        << "frmMain"
        << QStringList{"txtName", "cboMonth", "cboDate", "cboYear", "cmdCalculate", "Label14", "lblCobrand"};
    QTest::newRow("result") << "frmDisplay"
                            << QStringList{"cmdBack", "cmdExit", "txtDesc", "picSunSign", "txtKeywords", "Label14",
                                           "lblFullBrand"};
    QTest::newRow("about") << "frmAbout" << QStringList{"cmdOK", "picIcon", "lblHomePage", "lblCoBrand"};
    // The message box lies outside its frame and is never seen, focused or not.
    QTest::newRow("exit screen") << "frmNagScreen2"
                                 << QStringList{"cmdClose", "Check1", "Picture1", "txtName", "cmdSubmit", "txtEmail",
                                                "txtFriendEmail", "txtFriendName", "lblGoToHome"};
}

void TestKeyboard::focusIsVisible()
{
    QFETCH(QString, window);
    QFETCH(QStringList, controls);

    ScriptedRandom random;
    const auto w = makeWindow(window, random);
    if (auto* input = qobject_cast<FrmMain*>(w.get()))
        input->bringOfferToFront(controls.contains(u"lblCobrand"));
    // Typed text, so that the exit screen's hints do not come and go with the focus.
    for (QLineEdit* line : w->findChildren<QLineEdit*>())
        line->setText(QStringLiteral("DUN"));
    if (auto* display = qobject_cast<FrmDisplay*>(w.get())) {
        display->setSignName(QStringLiteral("Leo"));
        display->setDescription(QStringLiteral("Proud."));
    }
    showActive(w.get());
    // Every control the keyboard reaches is checked.
    QStringList sorted = controls;
    sorted.sort();
    QCOMPARE(focusableControls(w.get()), sorted);

    // The first control has the focus as soon as the window is shown.
    const QImage shown = w->grab().toImage();
    QCOMPARE(focusName(), controls.first());
    QApplication::focusWidget()->clearFocus();
    const QImage unfocused = w->grab().toImage();
    const qreal ratio = unfocused.devicePixelRatio();

    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget* control = child(w.get(), qPrintable(controls[i]));
        QImage focused = shown;
        if (i > 0) {
            control->setFocus(Qt::OtherFocusReason);
            focused = w->grab().toImage();
            control->clearFocus();
        }
        const QRect box(QPointF(control->mapTo(w.get(), QPoint()) * ratio).toPoint(), control->size() * ratio);
        const QList<double> sides = markedSides(focused, unfocused, box);
        for (const double side : sides) {
            QVERIFY2(side >= 0.9, qPrintable(QStringLiteral("%1: sides marked %2, %3, %4, %5")
                                                 .arg(controls[i])
                                                 .arg(sides[0])
                                                 .arg(sides[1])
                                                 .arg(sides[2])
                                                 .arg(sides[3])));
        }
        // The mark leaves a check box's box whole.
        if (auto* check = qobject_cast<QCheckBox*>(control)) {
            QStyleOptionButton option;
            option.initFrom(check);
            const QRect indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
            const QRect drawn(QPointF(check->mapTo(w.get(), indicator.topLeft()) * ratio).toPoint(),
                              indicator.size() * ratio);
            QCOMPARE(focused.copy(drawn), unfocused.copy(drawn));
        }
        // The mark stands out from the control and from the ground around it.
        const QList<double> apart = contrastingSides(focused, unfocused, box, int(std::ceil(4 * ratio)));
        for (const double side : apart) {
            QVERIFY2(side >= 0.9, qPrintable(QStringLiteral("%1: sides standing out %2, %3, %4, %5")
                                                 .arg(controls[i])
                                                 .arg(apart[0])
                                                 .arg(apart[1])
                                                 .arg(apart[2])
                                                 .arg(apart[3])));
        }
    }
}

// The control the window's focus frame is drawn around; none while the frame is hidden.
QString framedControl(QWidget* window)
{
    const auto* frame = window->findChild<QFocusFrame*>();
    return frame && frame->isVisible() && frame->widget() ? frame->widget()->objectName() : QString();
}

void TestKeyboard::keyboardBackAfterModal_data()
{
    QTest::addColumn<QString>("modal");
    QTest::addColumn<QString>("focusWent");
    for (const char* modal : {"about", "message"}) {
        // sway and GNOME hand the keyboard to the window below when it is
        // clicked; kwin_x11 moves the focus there without Qt hearing of it.
        QTest::addRow("%s, the window below focused", modal) << modal << "window below";
        QTest::addRow("%s, the keyboard nowhere", modal) << modal << "nowhere";
    }
}

// When a modal window closes, the window below gets the keyboard back on its
// last control, whatever became of the focus while the modal window was open;
// and while it waits below, it shows no focus frame, as it takes no keys.
void TestKeyboard::keyboardBackAfterModal()
{
    QFETCH(QString, modal);
    QFETCH(QString, focusWent);

    Program p({0.5});
    UrlCatcher browser;
    QVERIFY(p.app.start());
    FrmMain* input = p.app.inputWindow();
    QVERIFY(QTest::qWaitForWindowActive(input));
    // A control other than the one the window starts on, so that "back" means back.
    const char* control = modal == u"about" ? "cboYear" : "cmdCalculate";
    if (modal == u"message") {
        child<QLineEdit>(input, "txtName")->setText(QStringLiteral("DUN"));
        child<QComboBox>(input, "cboMonth")->setCurrentIndex(1);
        child<QComboBox>(input, "cboDate")->setCurrentIndex(29); // 30 February
    }
    child(input, control)->setFocus(Qt::TabFocusReason);
    QCOMPARE(framedControl(input), QLatin1String(control));

    QString framedWhileBlocked = QStringLiteral("not checked");
    whileModal(this, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (focusWent == u"window below") {
            QApplication::setActiveWindow(input);
            framedWhileBlocked = framedControl(input);
        } else {
            QApplication::setActiveWindow(nullptr);
        }
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    if (modal == u"about")
        menuKeys(Qt::Key_H, Qt::Key_A);
    else
        press(Qt::Key_Space); // Calculate, refused with a message
    QVERIFY(!QApplication::activeModalWidget());
    if (focusWent == u"window below")
        QCOMPARE(framedWhileBlocked, QString());

    QTRY_VERIFY(input->isActiveWindow());
    QCOMPARE(focusName(), QLatin1String(control));
    QCOMPARE(framedControl(input), QLatin1String(control));
    // The keyboard works: Tab goes on from that control.
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QLatin1String(modal == u"about" ? "cmdCalculate" : "Label14"));
}

void TestKeyboard::keyboardBackAfterMenuBar_data()
{
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("next");
    QTest::newRow("input window") << false << "cboDate" << "cboYear";
    QTest::newRow("result window") << true << "txtDesc" << "picSunSign";
}

// After a menu or a menu-bar entry is used with the mouse, the keyboard is
// back on the control that had it: File clicked and closed with Escape leaves
// the menu bar waiting for keys, and a click on Donate then must end that.
void TestKeyboard::keyboardBackAfterMenuBar()
{
    QFETCH(bool, result);
    QFETCH(QString, control);
    QFETCH(QString, next);

    Program p({0.5});
    UrlCatcher browser;
    QVERIFY(p.app.start());
    QMainWindow* window = p.app.inputWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (result) {
        child<QLineEdit>(window, "txtName")->setText(QStringLiteral("DUN"));
        menuKeys(Qt::Key_F, Qt::Key_Return);
        window = p.app.resultWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    child(window, qPrintable(control))->setFocus(Qt::TabFocusReason);
    QMenuBar* bar = window->menuBar();
    const auto clickEntry = [bar](QAction* entry) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    };

    clickEntry(child<QMenu>(window, "mnuFile")->menuAction());
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY2(menu, "File did not open");
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    clickEntry(window->findChild<QAction*>(QStringLiteral("mnuDonate")));
    QCOMPARE(browser.addresses(), QStringList(linkAddress(Link::Donate)));

    QCOMPARE(focusName(), control);
    QCOMPARE(framedControl(window), control);
    // Tab goes on from that control.
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), next);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
