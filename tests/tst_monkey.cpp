// A seeded, reproducible storm of random user actions over every window.
// ZV_MONKEY_SEED and ZV_MONKEY_EVENTS choose another run; a failure prints its seed.
#include "app/application.h"
#include "platform/singleinstance.h"
#include "testsupport.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "web/randomsource.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// Counts every message answered across all programs in the run; its parity picks the answer, and
// the final report prints it.
int g_messages = 0;
// Answers a message as a user would, Yes and No by turns where it asks.
void answerMessage(QMessageBox* box)
{
    ++g_messages;
    // An odd count clicks Yes and an even one clicks No, so the first message gets Yes; a box with
    // neither button, such as one with only OK, is closed instead.
    if (QAbstractButton* button = box->button((g_messages % 2) ? QMessageBox::Yes : QMessageBox::No))
        button->click();
    else
        box->close();
}

// Every random choice in the storm comes from one generator seeded once, so the same seed replays
// the same storm only while the calls to below happen in the same order.
class Monkey {
public:
    explicit Monkey(quint32 seed) : m_rng(seed) {}

    // Returns a value from 0 to n - 1 inclusive, so n must be at least 1; below(100) gives 0 to
    // 99.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    QString randomText(int maxLength)
    {
        // Pairs of first and last code point, both inclusive. A character first picks a pair
        // uniformly, so the lone 0xfffd comes up as often as a whole wide range.
        static const char32_t ranges[][2] = {{0x20, 0x7e}, {0x00, 0x1f}, {0xa0, 0x24f}, {0x400, 0x4ff},
                                             {0x4e00, 0x4fff}, {0x1f300, 0x1f64f}, {0xfffd, 0xfffd}};
        QString text;
        // The length runs from 0 to maxLength inclusive, so randomText(1) gives an empty string or
        // one character.
        const int length = below(maxLength + 1);
        text.reserve(length);
        // size counts UTF-16 units, and a code point above 0xffff adds two, so the text can run
        // one unit past length; with length 1 and an emoji, size ends at 2.
        while (text.size() < length) {
            const auto& r = ranges[below(int(std::size(ranges)))];
            const char32_t c = r[0] + char32_t(below(int(r[1] - r[0] + 1)));
            text += QString::fromUcs4(&c, 1);
        }
        return text;
    }

    // An empty list gives nullptr without drawing a number; otherwise each entry is equally
    // likely.
    template <typename T>
    T* pick(const QList<T*>& list) { return list.isEmpty() ? nullptr : list.at(below(int(list.size()))); }

private:
    std::mt19937 m_rng;
};

// The windows a user can reach with the program in a given state.
bool allowedState(const QStringList& visible, bool ended)
{
    // Once the program has ended, no named window may remain; while it runs, exactly one of the
    // three windows shows.
    if (ended)
        return visible.isEmpty();
    return visible == QStringList({"frmMain"}) || visible == QStringList({"frmDisplay"})
        || visible == QStringList({"frmNagScreen2"});
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storm();
};

void TestMonkey::storm()
{
    // qEnvironmentVariableIntValue gives 0 for a value that is not a number, so such a seed runs
    // as seed 0.
    const quint32 seed = qEnvironmentVariableIsSet("ZV_MONKEY_SEED")
        ? quint32(qEnvironmentVariableIntValue("ZV_MONKEY_SEED"))
        : 20261212u; // fixed, so that every run of the suite replays the same storm
    const int events = qEnvironmentVariableIsSet("ZV_MONKEY_EVENTS") ? qEnvironmentVariableIntValue("ZV_MONKEY_EVENTS")
                                                                      : 100000;
    qInfo("monkey seed %u, %d events (repeat with ZV_MONKEY_SEED=%u)", seed, events, seed);
    Monkey monkey(seed);
    // Collects the pages the program asks to open; the final report counts them.
    UrlCatcher browser;
    // Holds the lock file for each SingleInstance, so no lock outlives the test.
    QTemporaryDir lockDir;
    // A message and the About window are modal and a context menu runs its
    // own loop; any action may open one (a menu entry, a key in an open
    // menu, a right click). Whoever opened it waits until this answers or
    // closes it.
    QTimer closeModal;
    // Fires even inside the nested loop of a modal window or menu, which is the only way the
    // action that opened it gets to return.
    closeModal.setInterval(1);
    connect(&closeModal, &QTimer::timeout, this, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            answerMessage(box);
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    closeModal.start();

    RandomSource random;
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<Application> app;
    bool ended = false;
    bool namePasted = false;
    int programs = 0;
    // The old Application goes first, before the SingleInstance it was built with is replaced.
    const auto startProgram = [&] {
        app.reset();
        instance = std::make_unique<SingleInstance>(lockDir.filePath(QStringLiteral("monkey.lock")));
        app = std::make_unique<Application>(random, *instance, [] {});
        // Captures ended by reference; the main loop reads it after each event.
        connect(app.get(), &Application::ended, this, [&] { ended = true; });
        ended = false;
        namePasted = false;
        ++programs;
        QVERIFY2(app->start(), qPrintable(QStringLiteral("seed %1").arg(seed)));
    };
    startProgram();

    static const int keys[] = {Qt::Key_A, Qt::Key_Z, Qt::Key_M, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return,
                               Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Delete,
                               Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down,
                               Qt::Key_1, Qt::Key_Minus, Qt::Key_Apostrophe, Qt::Key_V, Qt::Key_C, Qt::Key_X,
                               Qt::Key_F1, Qt::Key_F4, Qt::Key_PageDown};
    static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                      Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};

    for (int i = 0; i < events; ++i) {
        if (ended) {
            // Runs the pending deleteLater calls of the ended program, so its windows are gone
            // from topLevelWidgets before the next program starts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            startProgram();
        }
        QList<QWidget*> windows;
        // Only windows with an object name count, which leaves out the unnamed top-level widgets
        // that Qt makes itself.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !w->objectName().isEmpty())
                windows << w;
        }
        QWidget* window = monkey.pick(windows);
        if (!window)
            QFAIL(qPrintable(QStringLiteral("no window visible at event %1, seed %2").arg(i).arg(seed)));

        const QList<QWidget*> targets = window->findChildren<QWidget*>();
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        // Half the time on the input window, the key goes to the name field whatever has the
        // focus.
        if (window == app->inputWindow() && monkey.below(2) == 0) // the name field gets the most keys
            focus = window->findChild<QLineEdit*>(QStringLiteral("txtName"));
        const int action = monkey.below(100);
        // The actions split as 45 keys, 20 clicks, 15 menu entries, 10 pastes, 5 close boxes, 3
        // calculations and 2 backs out of 100.
        if (action < 45) { // a typed key, or text from another keyboard layout
            QString text = monkey.randomText(1);
            // One key in four is Key_unknown and carries the random text; any other key from the
            // table carries its own ASCII text, or none.
            const int key = monkey.below(4) == 0 ? int(Qt::Key_unknown) : keys[monkey.below(int(std::size(keys)))];
            if (key != Qt::Key_unknown)
                text = QTest::keyToAscii(Qt::Key(key)) ? QString(QChar::fromLatin1(QTest::keyToAscii(Qt::Key(key)))) : QString();
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(key), text, modifiers[monkey.below(int(std::size(modifiers)))]);
        } else if (action < 65) { // a click on a control
            if (QWidget* target = monkey.pick(targets); target && target->isVisible()) {
                // A combo box gets its index set directly rather than a click, which would open
                // its list.
                if (auto* combo = qobject_cast<QComboBox*>(target))
                    combo->setCurrentIndex(monkey.below(int(combo->count())));
                else
                    QTest::mouseClick(target, monkey.below(5) ? Qt::LeftButton : Qt::RightButton, {},
                                      QPoint(monkey.below(target->width() + 1), monkey.below(target->height() + 1)));
            }
        } else if (action < 80) { // a menu entry
            QList<QAction*> actions = window->findChildren<QAction*>();
            if (QAction* a = monkey.pick(actions); a && a->isEnabled() && !a->isSeparator() && !a->menu()) {
                a->trigger();
            }
        } else if (action < 90) { // a paste through the context menu
            QList<QWidget*> editable;
            for (QWidget* t : targets) {
                if (qobject_cast<QLineEdit*>(t) || qobject_cast<QPlainTextEdit*>(t))
                    editable << t;
            }
            if (QWidget* target = monkey.pick(editable)) {
                // About one paste in 20000 may be up to a million characters long; the rest stay
                // at 64 or fewer.
                const int longest = monkey.below(20000) == 0 ? 1024 * 1024 : 64;
                QGuiApplication::clipboard()->setText(monkey.randomText(longest));
                if (auto* line = qobject_cast<QLineEdit*>(target)) {
                    line->paste();
                    // Once set, this stays set until the next program starts, and it turns off the
                    // name check below for that program.
                    namePasted = namePasted || line->objectName() == u"txtName";
                } else {
                    static_cast<QPlainTextEdit*>(target)->paste();
                }
            }
        } else if (action < 95) { // the close box; leaving the exit screen ends the program, so seldom
            // The exit screen is closed in only one case of 20.
            if (window != app->loadedExitScreen() || monkey.below(20) == 0)
                window->close();
        } else if (action < 98) {
            app->calculate();
        } else {
            app->back();
        }
        // One event in 50 lets queued work run before the state is checked.
        if (monkey.below(50) == 0)
            QCoreApplication::processEvents();

        const QStringList visible = visibleWindows();
        if (!allowedState(visible, ended))
            QFAIL(qPrintable(QStringLiteral("event %1, seed %2: windows %3").arg(i).arg(seed).arg(visible.join(u','))));
        // Until something is pasted into it, the name may hold only capital letters and spaces,
        // however wild the keys typed.
        if (!namePasted && app->inputWindow()) {
            static const QRegularExpression lettersAndSpaces(QStringLiteral("^[A-Z ]*$"));
            const QString name = app->inputWindow()->findChild<QLineEdit*>(QStringLiteral("txtName"))->text();
            if (!lettersAndSpaces.match(name).hasMatch())
                QFAIL(qPrintable(QStringLiteral("event %1, seed %2: name %3").arg(i).arg(seed).arg(name)));
        }
    }
    // Destroys the program while the SingleInstance and lock folder it uses still exist.
    app.reset();
    qInfo("%d programs, %d messages answered, %d pages opened", programs, g_messages, int(browser.urls.size()));
    // Passes as long as the first program started.
    QVERIFY(programs >= 1);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
