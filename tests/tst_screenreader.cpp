// What the program tells a screen reader beyond the tree of controls: the labels and entries of the drop-down lists, the
// descriptions of the result window and the exit screen, what is left out of
// sight, and where the focus is when a window comes back.
#include "app/application.h"
#include "platform/singleinstance.h"
#include "scripted.h"
#include "testsupport.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

QAccessibleInterface* accessibleOf(QWidget* window, const char* name)
{
    return QAccessible::queryAccessibleInterface(child(window, name));
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dropDownsAreLabelledAndSayTheirEntry_data();
    void dropDownsAreLabelledAndSayTheirEntry();
    void readingIsTheResultWindowsDescription();
    void exitScreenSaysWhatItIs();
    void hiddenMessageFieldIsLeftOut();
    void checkBoxIsALink();
    void backRestoresTheFocus_data();
    void backRestoresTheFocus();
};

void TestScreenReader::dropDownsAreLabelledAndSayTheirEntry_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("month, Down") << "cboMonth" << "Month of birth" << int(Qt::Key_Down) << "February";
    QTest::newRow("day, End") << "cboDate" << "Day of birth" << int(Qt::Key_End) << "31";
    QTest::newRow("year, Down") << "cboYear" << "Year of birth" << int(Qt::Key_Down) << "1902";
}

void TestScreenReader::dropDownsAreLabelledAndSayTheirEntry()
{
    QFETCH(QString, list);
    QFETCH(QString, label);
    QFETCH(int, key);
    QFETCH(QString, after);
    FrmMain window;
    showActive(&window);
    auto* box = window.findChild<QComboBox*>(list);
    QVERIFY(box);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);

    // The list's own label comes first (its frame's title follows), and is
    // read before the list; its entry is read after.
    const auto labels = iface->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first().first->text(QAccessible::Name), label);
    QCOMPARE(iface->text(QAccessible::Description), box->currentText());

    // After a change made with the keys, the list closed, the entry read is the new one.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->currentText(), after);
    QVERIFY(!box->view()->isVisible());
    window.findChild<QWidget*>(QStringLiteral("txtName"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(iface->text(QAccessible::Description), after);
}

void TestScreenReader::readingIsTheResultWindowsDescription()
{
    FrmDisplay result;
    result.setSignName(QStringLiteral("Aquarius"));
    result.setColours(QStringLiteral("Not Available"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&result)->text(QAccessible::Description),
             QStringLiteral("My Horse's Sun Sign is Aquarius. Color: Not Available"));
    // The focus order stays: the window arrives with its Back button focused.
    QCOMPARE(result.focusWidget(), child(&result, "cmdBack"));
}

void TestScreenReader::exitScreenSaysWhatItIs()
{
    ScriptedRandom random({0.0});
    FrmNagScreen2 screen(random);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&screen);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("The closing screen of VX Zavovidovu. Exit ends the program; the form below refers a friend."));
}

// The message field lies out of sight: a screen reader finds it neither among
// the form's controls nor as a child of the form, and so says nothing of it;
// the other fields stay.
void TestScreenReader::hiddenMessageFieldIsLeftOut()
{
    ScriptedRandom random({0.0});
    FrmNagScreen2 screen(random);
    showActive(&screen);
    QAccessibleInterface* form = accessibleOf(&screen, "Frame2");
    QCOMPARE(form->text(QAccessible::Name), QStringLiteral("Refer A Friend"));
    QStringList children;
    for (int i = 0; i < form->childCount(); ++i) {
        QAccessibleInterface* c = form->child(i);
        children << c->object()->objectName();
        QCOMPARE(form->indexOfChild(c), i);
    }
    children.sort();
    QCOMPARE(children, QStringList({"cmdSubmit", "txtEmail", "txtFriendEmail", "txtFriendName", "txtName"}));
    QCOMPARE(form->indexOfChild(accessibleOf(&screen, "txtMessage")), -1);
}

void TestScreenReader::checkBoxIsALink()
{
    ScriptedRandom random({0.0});
    FrmNagScreen2 screen(random);
    showActive(&screen);
    QAccessibleInterface* link = accessibleOf(&screen, "Check1");
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Click Here To Visit Ruridez Now"));
    QVERIFY(!link->state().checkable);
    QVERIFY(!link->state().checked);
    QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Pressed, it opens the forum once, and no tick comes and goes.
    auto* box = child<QCheckBox>(&screen, "Check1");
    int toggles = 0;
    connect(box, &QCheckBox::toggled, this, [&toggles] { ++toggles; });
    UrlCatcher catcher;
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(catcher.urls.size(), 1);
    QVERIFY(!box->isChecked());
    QCOMPARE(toggles, 0);
}

void TestScreenReader::backRestoresTheFocus_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("readingFromMenu");
    QTest::addColumn<bool>("backFromMenu");
    QTest::newRow("name field, File menu, Back button") << "txtName" << true << false;
    QTest::newRow("name field, File menu, File Back") << "txtName" << true << true;
    QTest::newRow("year, File menu, Back button") << "cboYear" << true << false;
    QTest::newRow("button, button, File Back") << "cmdCalculate" << false << true;
    QTest::newRow("button, button, Back button") << "cmdCalculate" << false << false;
}

// Back brings the input window back with the focus where it was, however the
// reading was asked for and however the user went back.
void TestScreenReader::backRestoresTheFocus()
{
    QFETCH(QString, focused);
    QFETCH(bool, readingFromMenu);
    QFETCH(bool, backFromMenu);
    QTemporaryDir lockDir;
    ScriptedRandom random({0.5});
    SingleInstance instance(lockDir.filePath(QStringLiteral("app.lock")));
    Application app(random, instance, {});
    QVERIFY(app.start());
    FrmMain* input = app.inputWindow();
    QVERIFY(QTest::qWaitForWindowActive(input));
    QTest::keyClicks(child(input, "txtName"), "silver");
    child(input, qPrintable(focused))->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), child(input, qPrintable(focused)));

    if (readingFromMenu) {
        // Alt+F, then Enter on its first entry, as a keyboard user does.
        QTest::keyClick(input, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    } else {
        QTest::keyClick(child(input, "cmdCalculate"), Qt::Key_Space);
    }
    QPointer<FrmDisplay> result = app.resultWindow();
    QTRY_VERIFY(result && result->isVisible() && !input->isVisible());
    result->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(result));
    if (backFromMenu) {
        QTest::keyClick(result, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    } else {
        QTest::keyClick(child(result, "cmdBack"), Qt::Key_Space);
    }
    QTRY_VERIFY(input->isVisible() && !result);
    input->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(input));
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focused);
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
