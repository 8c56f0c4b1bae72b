/*
 * Drives the program's windows through Qt Test the way a user, an assistive program or the window
 * system would, and checks what they show and what they refuse. Each test builds a fresh window
 * and usually shows and activates it. It then sends keys, mouse or input-method events,
 * accessibility calls or clipboard contents, and compares the resulting text, geometry, focus,
 * opened addresses and messages. A MessageAnswerer or UrlCatcher is created just before the
 * action, so only the messages or addresses that follow it are collected. The helpers in the
 * anonymous namespace turn menus, the Tab order and the clipboard into values that can be
 * compared.
 */
#include "makewindow.h"
#include "scripted.h"
#include "testsupport.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/messages.h"
#include "web/links.h"

#include <QClipboard>
#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Lists a menu's entries in order, with each separator written as "-", so that a whole menu,
// dividers included, compares against one string list.
QStringList menuTexts(QMenu* menu)
{
    QStringList result;
    // Separators are replaced by "-" because a separator's own text is not something the menu
    // shows.
    for (QAction* action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// Lists only the titles on the menu bar; the entries under each title are checked with menuTexts.
QStringList menuBarTexts(QMainWindow* window)
{
    QStringList result;
    for (QAction* action : window->menuBar()->actions())
        result << action->text();
    return result;
}

// Walks the focus from the current widget by pressing Tab, recording names.
QStringList tabWalk(QWidget* window, int presses)
{
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        // Tab goes to whichever widget holds focus after the previous press, so the recorded names
        // follow the focus chain one step per press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // When nothing has focus, an empty name is recorded and the walk carries on rather than
        // dereferencing null.
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    Q_UNUSED(window);
    return names;
}

// Empty: nothing a paste could take, neither as text nor as anything else,
// and a text box pasting it (safely) gets nothing.
bool clipboardIsEmpty()
{
    // The first check looks at every format a paste could take, and stops there when any is
    // present; with no mime data at all it moves straight on to the trial paste.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && (data->hasText() || data->hasHtml() || data->hasImage() || data->hasUrls() || data->hasColor()))
        return false;
    QPlainTextEdit box;
    // A throwaway box pastes whatever the clipboard holds, so content the format checks did not
    // name still counts as not empty.
    box.paste();
    return box.toPlainText().isEmpty();
}

} // namespace

// Each private slot is one test. A slot ending in _data fills a table of rows, and the slot of the
// same name reads them with QFETCH, running once per row.
class TestWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inputWindowLayout();
    void inputWindowStartsReady();
    void nameKeyFilter_data();
    void nameKeyFilter();
    void nameKeysThatTypeNothing();
    void composedNameText_data();
    void composedNameText();
    void nameTextFromAnyWay_data();
    void nameTextFromAnyWay();
    void everyPasteIsRefused_data();
    void everyPasteIsRefused();
    void validation_data();
    void validation();
    void windowLinks_data();
    void windowLinks();
    void resultWindowLayoutAndKeys();
    void resultTextsAreReadOnly();
    void clipboardGuard_data();
    void clipboardGuard();
    void aboutWindow();
    void aboutClosesOnKey_data();
    void aboutClosesOnKey();
    void noMaximize_data();
    void noMaximize();
    void framesAreCentred_data();
    void framesAreCentred();
    void noDragOutOfTexts_data();
    void noDragOutOfTexts();
    void hugePasteIsCutAtOnce_data();
    void hugePasteIsCutAtOnce();
    void fullMessageTakesNoMore();
};

void TestWindows::inputWindowLayout()
{
    // The window is built but not shown, so sizes, geometry and texts are checked as construction
    // leaves them.
    FrmMain window;
    QCOMPARE(window.objectName(), QStringLiteral("frmMain"));
    QCOMPARE(window.windowTitle(), QStringLiteral("VX Zavovidovu v1.0"));
    QCOMPARE(window.centralWidget()->size(), QSize(541, 294));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());

    // Geometries are relative to each control's parent, which is why Frame1's children have small
    // offsets.
    QCOMPARE(child(&window, "Label14")->geometry(), QRect(106, 0, 335, 26));
    QCOMPARE(child(&window, "Frame1")->geometry(), QRect(104, 112, 325, 89));
    QCOMPARE(child(&window, "txtName")->geometry(), QRect(8, 32, 308, 19));
    QCOMPARE(child(&window, "cboYear")->geometry(), QRect(249, 59, 67, 21));
    QCOMPARE(child(&window, "cmdCalculate")->geometry(), QRect(104, 208, 329, 25));
    // The two offer labels share one rectangle, so the one in front is the one seen and clicked.
    QCOMPARE(child(&window, "lblCobrand")->geometry(), child(&window, "lblFullBrand")->geometry());

    QCOMPARE(child<QLabel>(&window, "Label2_1")->text(),
             QStringLiteral("Just input your horse's name and date of birth and generate your Zavovidovu reading !"));
    // The caption's "&&" is one shown "&"; its runs of spaces are kept.
    QCOMPARE(child<QLabel>(&window, "lblCobrand")->text(),
             QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
                            "your site's name &  link here. See \"Help\" for details.    Click Here for more info on "
                            "co-branding."));
    // The site caption shows a hand cursor to mark it as a link; the Calculate button keeps the
    // arrow.
    QCOMPARE(child(&window, "Label14")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(child(&window, "cmdCalculate")->cursor().shape(), Qt::ArrowCursor);

    QCOMPARE(menuBarTexts(&window),
             QStringList({"&File", "&Help", "&Donate", "Make Money &Online"}));
    QCOMPARE(menuTexts(child<QMenu>(&window, "mnuFile")),
             QStringList({"Get My Horse's Sun Sign", "-", "E&xit"}));
    QCOMPARE(menuTexts(child<QMenu>(&window, "mnuHelp")),
             QStringList({"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-", "&About Software"}));
    // The Make Money Online entry is on the bar but disabled.
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("mnuMakeMoney"))->isEnabled());

    // Without a draw the fully-branded offer is the one in front.
    QWidget* frame = child(&window, "fraFullBrand");
    // childAt at the shared centre returns the topmost of the overlapping labels; after
    // bringOfferToFront(true) the co-brand label is the one on top.
    QCOMPARE(frame->childAt(child(&window, "lblCobrand")->geometry().center()), child(&window, "lblFullBrand"));
    window.bringOfferToFront(true);
    QCOMPARE(frame->childAt(child(&window, "lblCobrand")->geometry().center()), child(&window, "lblCobrand"));
}

void TestWindows::inputWindowStartsReady()
{
    FrmMain window;
    // Unlike the layout check, this one shows and activates the window, because focus and the Tab
    // order exist only in an active window.
    showActive(&window);
    auto* month = child<QComboBox>(&window, "cboMonth");
    auto* day = child<QComboBox>(&window, "cboDate");
    auto* year = child<QComboBox>(&window, "cboYear");
    // Month index 0 is January, which is why the validation rows use 0-based month indexes; days
    // run 1 to 31 and years 1901 to 2050, 150 entries.
    QCOMPARE(month->count(), 12);
    QCOMPARE(month->itemText(0), QStringLiteral("January"));
    QCOMPARE(month->itemText(11), QStringLiteral("December"));
    QCOMPARE(day->count(), 31);
    QCOMPARE(day->itemText(8), QStringLiteral("9"));
    QCOMPARE(day->itemText(30), QStringLiteral("31"));
    // Year index 149 is 2050, so an index is always the year minus 1901.
    QCOMPARE(year->count(), 150);
    QCOMPARE(year->itemText(0), QStringLiteral("1901"));
    QCOMPARE(year->itemText(149), QStringLiteral("2050"));
    QVERIFY(!month->isEditable());
    QCOMPARE(month->currentText(), QStringLiteral("January"));
    QCOMPARE(day->currentText(), QStringLiteral("1"));
    QCOMPARE(year->currentText(), QStringLiteral("1901"));
    QVERIFY(child<QLineEdit>(&window, "txtName")->text().isEmpty());
    // The name field holds focus at start, which is where the Tab walk begins.
    QCOMPARE(QApplication::focusWidget(), child(&window, "txtName"));

    MessageAnswerer answerer;
    // The web captions come after the window's own controls.
    QCOMPARE(tabWalk(&window, 7), QStringList({"cboMonth", "cboDate", "cboYear", "cmdCalculate", "Label14",
                                               "lblFullBrand", "txtName"}));
    QVERIFY(answerer.seen.isEmpty()); // Tab never reaches the name filter
}

void TestWindows::nameKeyFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    // Each row sends one key, with the given modifiers and text, into a field already holding
    // "AB". It gives the text expected afterwards and whether the letters-only message must
    // appear.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // A lower-case letter is stored as a capital and appended at the cursor, which is at the end.
    QTest::newRow("a becomes A") << int(Qt::Key_A) << none << "a" << "ABA" << false;
    QTest::newRow("z becomes Z") << int(Qt::Key_Z) << none << "z" << "ABZ" << false;
    QTest::newRow("capital stays") << int(Qt::Key_Q) << int(Qt::ShiftModifier) << "Q" << "ABQ" << false;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << "AB " << false;
    // Backspace edits as usual: "AB" becomes "A" with no message.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << "A" << false;
    QTest::newRow("enter inserts nothing") << int(Qt::Key_Return) << none << "\r" << "AB" << false;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << "AB" << false;
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << "AB" << true;
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << none << "-" << "AB" << true;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << "'" << "AB" << true;
    // Key_unknown leaves the character only in the event's text, so these rows check refusal of
    // text outside a to z when the key code names no letter.
    QTest::newRow("accented letter") << int(Qt::Key_unknown) << none << QString::fromUtf8("é") << "AB" << true;
    QTest::newRow("non-Latin letter") << int(Qt::Key_unknown) << none << QString::fromUtf8("ж") << "AB" << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << "AB" << true;
    QTest::newRow("ctrl+v pastes nothing") << int(Qt::Key_V) << ctrl << "\x16" << "AB" << true;
    QTest::newRow("ctrl+x cuts nothing") << int(Qt::Key_X) << ctrl << "\x18" << "AB" << true;
    QTest::newRow("ctrl+z undoes nothing") << int(Qt::Key_Z) << ctrl << "\x1a" << "AB" << true;
    // Ctrl+V with an empty text is refused the same way as its control-character form.
    QTest::newRow("ctrl+v without text") << int(Qt::Key_V) << ctrl << "" << "AB" << true;
    // Alt and Super combinations are shortcuts: they type nothing at all.
    QTest::newRow("alt+c types nothing") << int(Qt::Key_C) << int(Qt::AltModifier) << "c" << "AB" << false;
    QTest::newRow("super+d types nothing") << int(Qt::Key_D) << int(Qt::MetaModifier) << "d" << "AB" << false;
    QTest::newRow("alt+shift+c types nothing") << int(Qt::Key_C) << int(Qt::AltModifier | Qt::ShiftModifier) << "C"
                                               << "AB" << false;
    // The Alt, Super and dead-key rows expect no change and no message: the key is neither
    // inserted nor refused.
    QTest::newRow("alt+5 types nothing") << int(Qt::Key_5) << int(Qt::AltModifier) << "5" << "AB" << false;
    // A dead key on its own types nothing until its letter comes.
    QTest::newRow("dead acute") << int(Qt::Key_Dead_Acute) << none << "" << "AB" << false;
}

void TestWindows::nameKeyFilter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    FrmMain window;
    showActive(&window);
    // Typing lower-case "ab" shows the capitalising filter at work before any row's key is sent.
    auto* name = child<QLineEdit>(&window, "txtName");
    QTest::keyClicks(name, "ab");
    QCOMPARE(name->text(), QStringLiteral("AB"));
    // The clipboard holds text so the Ctrl+V rows can show that a refused paste leaves "PASTED"
    // out of the field.
    QGuiApplication::clipboard()->setText(QStringLiteral("PASTED"));
    name->selectAll(); // a refused Ctrl+X or Ctrl+V must not touch the selection's text
    name->deselect();

    MessageAnswerer answerer;
    // sendKeyEvent lets a row give text that is independent of the key code, which keyClick would
    // not allow.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    // The comparison is made right after the key, so any refused key must leave "AB" untouched.
    QCOMPARE(name->text(), after);
    if (refused) {
        // Each refused key produces exactly one message, with the fixed text, the title, the
        // Information icon and a single OK button.
        QCOMPARE(answerer.seen.size(), 1);
        const SeenMessage& m = answerer.seen.first();
        QCOMPARE(m.text, QStringLiteral("Please Enter only Letters"));
        QCOMPARE(m.title, QStringLiteral("VX Zavovidovu"));
        QCOMPARE(m.icon, QMessageBox::Information);
        QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QVERIFY(answerer.seen.isEmpty());
    }
}

void TestWindows::nameKeysThatTypeNothing()
{
    FrmMain window;
    showActive(&window);
    auto* name = child<QLineEdit>(&window, "txtName");
    MessageAnswerer answerer;
    QTest::keyClicks(name, "horse");
    // Traced: "horse" shows as "HORSE". Home then Delete leaves "ORSE" with the cursor at 0. Two
    // Rights put the cursor after "OR". Shift and F5 type nothing, and Y goes in there, giving
    // "ORYSE".
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClick(name, Qt::Key_Right);
    QTest::keyClick(name, Qt::Key_Right);
    QTest::keyClick(name, Qt::Key_Shift);
    QTest::keyClick(name, Qt::Key_F5);
    QTest::keyClick(name, Qt::Key_Y);
    QCOMPARE(name->text(), QStringLiteral("ORYSE"));
    // None of these keys, Delete and F5 included, may raise the letters-only message.
    QVERIFY(answerer.seen.isEmpty());
}

// Text composed from several keys (a dead key and a letter, a compose
// sequence, an input method) reaches the field without a key press of its own.
void TestWindows::composedNameText_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    // The commit arrives in one input-method event after a pre-edit. When it holds a refused
    // character, the accepted letters are kept and one message is shown, so "aéb" after "AB" gives
    // "ABAB".
    QTest::newRow("dead acute + a") << QString::fromUtf8("á") << "AB" << true;
    QTest::newRow("dead circumflex + e") << QString::fromUtf8("ê") << "AB" << true;
    QTest::newRow("dead diaeresis + u") << QString::fromUtf8("ü") << "AB" << true;
    QTest::newRow("a plain letter") << "e" << "ABE" << false;
    QTest::newRow("letters and a space") << "ed x" << "ABED X" << false;
    QTest::newRow("letters with a refused one") << QString::fromUtf8("aéb") << "ABAB" << true;
    // An empty commit ends composition, adding nothing and showing no message.
    QTest::newRow("pre-edit only") << "" << "AB" << false;
}

void TestWindows::composedNameText()
{
    QFETCH(QString, commit);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    FrmMain window;
    showActive(&window);
    auto* name = child<QLineEdit>(&window, "txtName");
    QTest::keyClicks(name, "ab");
    MessageAnswerer answerer;
    // Pre-edit text is displayed while composing but is not part of text(), so only the commit
    // decides the outcome.
    QInputMethodEvent preedit(QStringLiteral("´"), {});
    QCoreApplication::sendEvent(name, &preedit);
    QInputMethodEvent composed;
    composed.setCommitString(commit);
    QCoreApplication::sendEvent(name, &composed);
    QCOMPARE(name->text(), after);
    // Refused rows expect exactly one message; accepted rows expect none.
    QCOMPARE(answerer.seen.size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(answerer.seen.first().text, QStringLiteral("Please Enter only Letters"));
}

// Text that reaches the name without a key press, whichever way, keeps only
// what the key filter lets through, letters as capitals: an assistive program
// on the accessibility bus can no more put a digit or a sign there than the
// keyboard can. The cursor stays after what was let in, and typing goes on
// there.
void TestWindows::nameTextFromAnyWay_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("afterTyping");

    // "AB" typed before, the cursor between A and B; the filter keeps x, i, d
    // and the space of the text. Setting a line's text puts the cursor at its end.
    QTest::newRow("the field's own paste()") << "paste" << "AXID B" << "AXID QB";
    QTest::newRow("accessible text replaced (setTextContents)") << "replace" << "XID " << "XID Q";
    QTest::newRow("accessible text inserted (insertText)") << "insert" << "AXID B" << "AXID BQ";
    QTest::newRow("accessible value set") << "value" << "XID " << "XID Q";
    QTest::newRow("set by the program") << "setText" << "XID " << "XID Q";
}

void TestWindows::nameTextFromAnyWay()
{
    QFETCH(QString, way);
    QFETCH(QString, after);
    QFETCH(QString, afterTyping);

    FrmMain window;
    showActive(&window);
    auto* name = child<QLineEdit>(&window, "txtName");
    QTest::keyClicks(name, "ab");
    // With the cursor between A and B, an insertion at the cursor shows as "AXID B", while a
    // whole-text replacement shows as "XID ".
    name->setCursorPosition(1);
    // Of this text only x, i, d and the space pass the filter, which the rows expect as "XID ";
    // every other character in it lies outside a to z.
    const QString hostile = QString::fromUtf8("<x>1;$(id) \u00E9\U0001F434\u202E");
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(name);
    // Fails early if the field offers no editable-text accessibility interface, which the replace
    // and insert rows need.
    QVERIFY(access && access->editableTextInterface());

    MessageAnswerer answerer;
    if (way == u"paste") {
        QGuiApplication::clipboard()->setText(hostile);
        name->paste();
    } else if (way == u"replace") {
        // Replaces from offset 0 to the current character count, that is, the whole "AB".
        access->editableTextInterface()->replaceText(0, access->textInterface()->characterCount(), hostile);
    } else if (way == u"insert") {
        // Inserts at offset 1, between A and B, the same place the paste row uses.
        access->editableTextInterface()->insertText(1, hostile);
    } else if (way == u"value") {
        access->setText(QAccessible::Value, hostile);
    } else {
        name->setText(hostile);
    }
    QCOMPARE(name->text(), after);
    // Text arriving this way is filtered silently: unlike keys and pastes, which are refused
    // whole, it shows no message.
    QVERIFY(answerer.seen.isEmpty());
    // The q lands where the cursor ended up: after the pasted text, and at the end for the other
    // ways, as each row's afterTyping states.
    QTest::keyClicks(name, "q");
    QCOMPARE(name->text(), afterTyping);
}

// Text that arrives whole, whichever way, is refused as Ctrl+V is: the name
// keeps what was typed, and the user is told.
void TestWindows::everyPasteIsRefused_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("shift+insert") << "shift+insert";
    QTest::newRow("the paste key (F18)") << "paste key";
    QTest::newRow("the context menu's paste") << "menu";
    QTest::newRow("drag and drop") << "drop";
}

void TestWindows::everyPasteIsRefused()
{
    QFETCH(QString, way);

    FrmMain window;
    showActive(&window);
    auto* name = child<QLineEdit>(&window, "txtName");
    QTest::keyClicks(name, "ab");
    // The text starts with a digit, so it is refused whole rather than filtered.
    const QString hostile = QStringLiteral("9;$(id)");
    QGuiApplication::clipboard()->setText(hostile);

    MessageAnswerer answerer;
    if (way == u"shift+insert") {
        QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == u"paste key") {
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_Paste, QString(), Qt::NoModifier);
    } else if (way == u"menu") {
        // A keyboard context-menu request opens the field's standard menu, whose paste action Qt
        // names edit-paste.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), name->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(name, &request);
        QMenu* menu = nullptr;
        // The menu appears asynchronously, so QTRY keeps polling until it is the active popup.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == u"edit-paste")
                paste = action;
        }
        QVERIFY(paste);
        // The paste action must be enabled, or triggering it would show nothing about refusal.
        QVERIFY(paste->isEnabled());
        paste->trigger();
        menu->close();
    } else {
        // A drag-enter followed by a drop at the field's centre delivers the text the way a drag
        // would, without a real drag.
        QMimeData data;
        data.setText(hostile);
        const QPoint at = name->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(name, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(name, &drop);
    }
    // QTRY waits because some ways, such as the menu, may show the message only after the event
    // loop runs; exactly one message is expected, and the typed "AB" stays.
    QTRY_COMPARE(answerer.texts(), QStringList(QStringLiteral("Please Enter only Letters")));
    QCOMPARE(name->text(), QStringLiteral("AB"));
}

void TestWindows::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");

    const QString nameMissing = QStringLiteral("Please Enter Your Horse's Name !");
    // The February message and the short-month message differ only by the space before "!", so
    // each row also checks which of the two was chosen.
    const QString february = QStringLiteral("Please Enter Correct Date Or Month!");
    const QString shortMonth = QStringLiteral("Please Enter Correct Date Or Month !");
    // month is a 0-based combo index and day is 1-based, turned into an index in validation(); an
    // empty message means ValidateInput must succeed silently.
    QTest::newRow("initial date") << "A" << 0 << 1 << 1901 << "";
    QTest::newRow("empty name") << "" << 0 << 1 << 1901 << nameMissing;
    // The name is checked first: an empty name with 31 April reports only the missing name.
    QTest::newRow("empty name before bad date") << "" << 3 << 31 << 1901 << nameMissing;
    QTest::newRow("spaces only pass") << "   " << 0 << 1 << 1901 << "";
    // 29 February passes in the leap years 1904, 2000 and 2048 and is refused in 1901, 2001 and
    // 2050.
    for (int year : {1904, 2000, 2048})
        QTest::addRow("29 Feb %d", year) << "A" << 1 << 29 << year << "";
    for (int year : {1901, 2001, 2050})
        QTest::addRow("29 Feb %d", year) << "A" << 1 << 29 << year << february;
    QTest::newRow("28 Feb 1901") << "A" << 1 << 28 << 1901 << "";
    QTest::newRow("30 Feb 2000") << "A" << 1 << 30 << 2000 << february;
    QTest::newRow("31 Feb 2000") << "A" << 1 << 31 << 2000 << february;
    QTest::newRow("31 Feb 1999") << "A" << 1 << 31 << 1999 << february;
    // Indexes 3, 5, 8 and 10 are April, June, September and November: the 31st is refused and the
    // 30th passes. The seven months listed below accept the 31st.
    for (int month : {3, 5, 8, 10}) {
        QTest::addRow("31 of month %d", month) << "A" << month << 31 << 1950 << shortMonth;
        QTest::addRow("30 of month %d", month) << "A" << month << 30 << 1950 << "";
    }
    for (int month : {0, 2, 4, 6, 7, 9, 11})
        QTest::addRow("31 of month %d", month) << "A" << month << 31 << 1950 << "";
}

void TestWindows::validation()
{
    QFETCH(QString, name);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, message);

    FrmMain window;
    showActive(&window);
    child<QLineEdit>(&window, "txtName")->setText(name);
    child<QComboBox>(&window, "cboMonth")->setCurrentIndex(month);
    child<QComboBox>(&window, "cboDate")->setCurrentIndex(day - 1);
    // The year is chosen by its text; its index would be the year minus 1901.
    child<QComboBox>(&window, "cboYear")->setCurrentText(QString::number(year));
    // Focus is placed on the year first, so the final check can tell whether validation moved it.
    child(&window, "cboYear")->setFocus();

    MessageAnswerer answerer;
    // ValidateInput returns true exactly when the row expects no message, and at most one message
    // is shown.
    QCOMPARE(window.ValidateInput(), message.isEmpty());
    QCOMPARE(answerer.texts(), message.isEmpty() ? QStringList() : QStringList(message));
    if (!message.isEmpty()) {
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Information);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("VX Zavovidovu"));
    }
    // Only a missing name moves the focus, to the name field.
    QCOMPARE(window.focusWidget()->objectName(), QLatin1String(name.isEmpty() ? "txtName" : "cboYear"));
    // Validation never changes the name, not even one made only of spaces.
    QCOMPARE(child<QLineEdit>(&window, "txtName")->text(), name);
}

void TestWindows::windowLinks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    // Both main windows carry the same links and menu entries, so each pair of rows expects the
    // same address from either window.
    const QString home = mainSiteBase();
    for (const char* window : {"frmMain", "frmDisplay"}) {
        QTest::addRow("%s Label14", window) << window << "Label14" << home;
        QTest::addRow("%s lblCobrand", window) << window << "lblCobrand" << helpSiteBase() + "/co-brand.html";
        QTest::addRow("%s lblFullBrand", window) << window << "lblFullBrand" << helpSiteBase() + "/fully-branded.html";
        QTest::addRow("%s mnuOnline", window) << window << "mnuOnline"
                                              << productSiteBase() + "/zo-vuru-zivizudeza-help.html";
        QTest::addRow("%s mnuVisit", window) << window << "mnuVisit" << home;
        QTest::addRow("%s mnuUpdate", window) << window << "mnuUpdate"
                                              << productSiteBase() + "/download-zo-vuru-zivizudeza.html";
        QTest::addRow("%s mnuDonate", window) << window << "mnuDonate" << helpSiteBase() + "/donate.html";
    }
    QTest::newRow("frmAbout lblHomePage") << "frmAbout" << "lblHomePage" << home;
    QTest::newRow("frmAbout lblCoBrand") << "frmAbout" << "lblCoBrand" << helpSiteBase() + "/fully-branded.html";
}

void TestWindows::windowLinks()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, address);

    ScriptedRandom random;
    // makeWindow builds the window whose object name the row gives, using the scripted random
    // source.
    std::unique_ptr<QWidget> w = makeWindow(window, random);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    UrlCatcher catcher;
    // Controls found as actions are triggered twice; anything else is clicked as a label, which
    // must be visible and show the hand cursor.
    if (auto* action = w->findChild<QAction*>(control)) {
        action->trigger();
        action->trigger();
    } else {
        auto* label = w->findChild<QWidget*>(control);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        const QPoint middle = label->rect().center();
        QTest::mouseClick(label, Qt::LeftButton, {}, middle);
        QTest::mouseClick(label, Qt::LeftButton, {}, middle);
        QTest::mouseClick(label, Qt::RightButton, {}, middle); // only the left button follows a link
    }
    // Each activation opens the page once; the window stays as it was.
    QCOMPARE(catcher.addresses(), QStringList({address, address}));
    QVERIFY(w->isVisible());
    // The expected addresses themselves must use http and have no trailing slash.
    QVERIFY(address.startsWith(u"http://"));
    QVERIFY(!address.endsWith(u'/'));
}

void TestWindows::resultWindowLayoutAndKeys()
{
    // The window is built without being shown, so its layout is checked as constructed; showActive
    // later brings focus.
    FrmDisplay window;
    QCOMPARE(window.windowTitle(), QStringLiteral("VX Zavovidovu v1.0"));
    QCOMPARE(window.centralWidget()->size(), QSize(601, 333));
    QCOMPARE(child(&window, "picSunSign")->geometry(), QRect(392, 24, 200, 200));
    QCOMPARE(child(&window, "cmdBack")->geometry(), QRect(512, 24, 89, 25));
    QCOMPARE(child<QPushButton>(&window, "cmdBack")->text(), QStringLiteral("&Back"));
    QCOMPARE(menuTexts(child<QMenu>(&window, "mnuFile")), QStringList({"&Back", "-", "E&xit"}));
    QCOMPARE(menuBarTexts(&window), QStringList({"&File", "&Help", "&Donate", "Make Money &Online"}));
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("mnuMakeMoney"))->isEnabled());
    QWidget* frame = child(&window, "Frame5");
    QCOMPARE(frame->childAt(child(&window, "lblCobrand")->geometry().center()), child(&window, "lblFullBrand"));

    window.setSignName(QStringLiteral("Sagittarius"));
    window.setColours(QStringLiteral("Sorrel, Chestnut"));
    auto* colours = child<QLabel>(&window, "lblColor");
    // After setColours, the colour label stays in place and is at least as wide as its text in its
    // own font.
    QCOMPARE(colours->pos(), QPoint(176, 64));
    QVERIFY(colours->width() >= colours->fontMetrics().horizontalAdvance(colours->text()));

    showActive(&window);
    // The Back button takes focus first, and seven Tab presses come round to it again.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdBack"));
    QCOMPARE(tabWalk(&window, 7), QStringList({"cmdExit", "txtDesc", "picSunSign", "txtKeywords", "Label14",
                                               "lblFullBrand", "cmdBack"}));
}

void TestWindows::resultTextsAreReadOnly()
{
    FrmDisplay window;
    // Twelve words of 40 x's, each followed by a space, make 492 characters, enough to need the
    // vertical scroll bar.
    window.setDescription(QString(40, u'x').append(u' ').repeated(12));
    showActive(&window);
    auto* desc = child<QPlainTextEdit>(&window, "txtDesc");
    const QString before = desc->toPlainText();
    desc->setFocus();
    QTest::keyClicks(desc, "typed");
    // Both typing and Delete are ignored, so the text still matches what it was before.
    QTest::keyClick(desc, Qt::Key_Delete);
    QCOMPARE(desc->toPlainText(), before);
    QVERIFY(desc->isReadOnly());
    QCOMPARE(desc->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(desc->verticalScrollBar()->maximum() > 0); // long text scrolls

    // Keyboard selection and Ctrl+C still copy.
    QTest::keyClick(desc, Qt::Key_Home, Qt::ControlModifier);
    // From the start of the document, two Shift+Right presses select the first two x's, so Ctrl+C
    // puts "xx" on the clipboard.
    QTest::keyClick(desc, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(desc, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(desc, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("xx"));
}

void TestWindows::clipboardGuard_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("empties");

    for (const char* box : {"txtKeywords", "txtDesc"}) {
        // QEvent::None stands for no mouse event: these rows change the box's text through the
        // window instead.
        QTest::addRow("%s text change", box) << box << int(QEvent::None) << true;
        QTest::addRow("%s press", box) << box << int(QEvent::MouseButtonPress) << true;
        QTest::addRow("%s release", box) << box << int(QEvent::MouseButtonRelease) << true;
        QTest::addRow("%s hover", box) << box << int(QEvent::MouseMove) << true;
    }
    // Controls other than the two text boxes leave the clipboard as it was.
    QTest::newRow("hover over a label") << "Label1" << int(QEvent::MouseMove) << false;
    QTest::newRow("press on the picture") << "picSunSign" << int(QEvent::MouseButtonPress) << false;
}

void TestWindows::clipboardGuard()
{
    QFETCH(QString, box);
    QFETCH(int, event);
    QFETCH(bool, empties);

    FrmDisplay window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QGuiApplication::clipboard()->setText(QStringLiteral("from another program"));
    // The clipboard must hold something first, so an empty clipboard afterwards shows that the
    // window cleared it.
    QVERIFY(!clipboardIsEmpty());

    QWidget* target = child(&window, box.toLatin1().constData());
    // Mouse events on a plain text edit are handled by its viewport, so they are sent there.
    if (auto* text = qobject_cast<QPlainTextEdit*>(target))
        target = text->viewport();
    const QPoint at = target->rect().center();
    if (event == QEvent::None) {
        box == u"txtDesc" ? window.setDescription(QStringLiteral("new")) : window.setKeyWords(QStringLiteral("new"));
    } else {
        // A move carries no button; a press reports the left button held, and a release reports
        // none held.
        const Qt::MouseButton button = event == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = event == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent mouse(QEvent::Type(event), at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &mouse);
    }
    // Each row expects either a cleared clipboard or the other program's text still in place.
    QCOMPARE(clipboardIsEmpty(), empties);
}

void TestWindows::aboutWindow()
{
    // The size checked is the whole dialog's, not a central widget's as in the two main windows.
    FrmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("VX Zavovidovu v1.0"));
    QCOMPARE(about.size(), QSize(472, 267));
    QCOMPARE(child<QLabel>(&about, "lblHomePage")->text(), QStringLiteral("Click here to visit ") + mainSiteBase());
    QCOMPARE(child<QLabel>(&about, "lblCoBrand")->text(), QStringLiteral("Click here for more details"));
    QVERIFY(child<QPushButton>(&about, "cmdOK")->isDefault());
    QVERIFY(!child<QLabel>(&about, "picIcon")->pixmap().isNull());
}

void TestWindows::aboutClosesOnKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("escape") << int(Qt::Key_Escape);
    // Space closes the dialog only because OK holds focus, which the timer checks before pressing.
    QTest::newRow("space on OK") << int(Qt::Key_Space);
}

void TestWindows::aboutClosesOnKey()
{
    QFETCH(int, key);
    FrmAbout about;
    bool pressed = false;
    // exec() blocks in its own event loop, so the key is sent from a zero-delay timer that runs
    // once that loop has started.
    QTimer::singleShot(0, &about, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), about.findChild<QWidget*>(QStringLiteral("cmdOK")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        pressed = true;
    });
    about.exec(); // returns only when the key closed the window
    // pressed shows that the timer ran and sent its key before exec returned; the dialog is hidden
    // afterwards.
    QVERIFY(pressed);
    QVERIFY(!about.isVisible());
}

// QTEST_MAIN builds the application and runs the private slots, and the moc include supplies the
// meta-object code for the Q_OBJECT class declared here; the slots defined below are found because
// the class declares them.
QTEST_MAIN(TestWindows)
#include "tst_windows.moc"

void TestWindows::noMaximize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimizable");
    // minimizable says whether the window should offer Minimize; only the two main windows do.
    QTest::newRow("input window") << "frmMain" << true;
    QTest::newRow("result window") << "frmDisplay" << true;
    QTest::newRow("About") << "frmAbout" << false;
    QTest::newRow("exit screen") << "frmNagScreen2" << false;
    QTest::newRow("message box") << "message" << false;
}

// Fixed-size windows offer no Maximize, and About, the messages and the exit
// screen no Minimize either: the flags carry neither hint. Qt's own title bar
// on Wayland draws both buttons all the same; a click there asks the window
// itself for the state, as a window manager's maximize ends in the same
// state change. The window turns it down and keeps its size and place.
void TestWindows::noMaximize()
{
    QFETCH(QString, window);
    QFETCH(bool, minimizable);
    // Starts as a failure, so a check that never runs, such as one waiting on a message that never
    // opened, still fails the test.
    QString failure = QStringLiteral("not checked");
    // Failures are kept in a string instead of asserted, because in the message row the check runs
    // inside a timer during the message's modal loop, where a QVERIFY would only leave the lambda.
    const auto check = [&](QWidget* w) {
        failure.clear();
        if (!QTest::qWaitForWindowExposed(w)) {
            failure = QStringLiteral("not shown");
            return;
        }
        // The flags are read from the native window, which is what the window system sees.
        const Qt::WindowFlags flags = w->windowHandle()->flags();
        if (flags.testFlag(Qt::WindowMaximizeButtonHint) || !flags.testFlag(Qt::WindowCloseButtonHint)
            || !flags.testFlag(Qt::WindowTitleHint) || flags.testFlag(Qt::WindowMinimizeButtonHint) != minimizable
            || w->minimumSize() != w->maximumSize()) {
            // The flags are printed in hexadecimal so the wrong hint can be read off.
            failure = QStringLiteral("flags %1, sizes").arg(flags.toInt(), 0, 16);
            return;
        }
        const QRect before = w->geometry();
        // Setting the state directly on the QWindow mimics a title bar's maximize request.
        w->windowHandle()->setWindowStates(Qt::WindowMaximized);
        // The window's own state changes at once, the widget's when the
        // platform has answered.
        const auto normal = [&](Qt::WindowState state) {
            return !w->windowHandle()->windowStates().testFlag(state) && !w->windowState().testFlag(state)
                && w->geometry() == before;
        };
        // Waits up to two seconds for both the window's and the widget's state to clear and for
        // the geometry to match what it was.
        if (!QTest::qWaitFor([&] { return normal(Qt::WindowMaximized); }, 2000)) {
            failure = QStringLiteral("maximized: %1 at %2,%3 %4x%5")
                          .arg(w->isMaximized())
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height());
            return;
        }
        w->windowHandle()->setWindowStates(Qt::WindowMinimized);
        // A window with Minimize must be minimized after 200 ms; one without it must return to
        // normal, as it did after maximize.
        if (minimizable) {
            QTest::qWait(200);
            if (!w->isMinimized())
                failure = QStringLiteral("a window with Minimize refused to be minimized");
        } else if (!QTest::qWaitFor([&] { return normal(Qt::WindowMinimized); }, 2000)) {
            failure = QStringLiteral("minimized, without a Minimize button");
        }
    };

    ScriptedRandom random;
    if (window == u"message") {
        FrmMain main;
        main.show();
        // showMessage blocks in its modal loop, so the check is queued to run inside that loop;
        // closing the box afterwards lets showMessage return.
        QTimer::singleShot(0, &main, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box)
                check(box);
            else
                failure = QStringLiteral("no message");
            if (box)
                box->close();
        });
        showMessage(&main, QStringLiteral("Please Enter Your Horse's Name !"), QMessageBox::Information);
    } else {
        // Every other row checks the window itself, built by its object name.
        std::unique_ptr<QWidget> w = makeWindow(window, random);
        w->show();
        check(w.get());
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestWindows::framesAreCentred_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("input window") << "frmMain";
    QTest::newRow("result window") << "frmDisplay";
    QTest::newRow("About") << "frmAbout";
    QTest::newRow("exit screen") << "frmNagScreen2";
}

// Each window's frame, title bar and all, sits in the middle of the screen,
// not just its client area (this platform's frame is 2 pixels all round).
void TestWindows::framesAreCentred()
{
    QFETCH(QString, window);
    ScriptedRandom random;
    std::unique_ptr<QWidget> w = makeWindow(window, random);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The frame must differ from the client rectangle, or the check could not tell frame centring
    // from client centring.
    QVERIFY(w->frameGeometry() != w->geometry());
    const QPoint middle = w->screen()->availableGeometry().center();
    // Allows one pixel across both axes for the integer centre of an odd size; QTRY waits while
    // the window system places the window.
    QTRY_VERIFY2((w->frameGeometry().center() - middle).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("frame centre %1,%2; screen centre %3,%4")
                                .arg(w->frameGeometry().center().x())
                                .arg(w->frameGeometry().center().y())
                                .arg(middle.x())
                                .arg(middle.y())));
}

void TestWindows::noDragOutOfTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("key words") << "txtKeywords";
    QTest::newRow("description") << "txtDesc";
}

// Text selected in the two boxes cannot be dragged away: a press on the
// selection starts a new selection instead of picking the old one up. What
// the keyboard selects and copies stays as it is.
void TestWindows::noDragOutOfTexts()
{
    QFETCH(QString, box);
    FrmDisplay window;
    // Both boxes get the same text, so either row can select it whole with Ctrl+A.
    const QString text = QStringLiteral("Practical, Hard Working, Materialistic, Detached, Dependable");
    window.setKeyWords(text);
    window.setDescription(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* edit = child<QPlainTextEdit>(&window, box.toLatin1().constData());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(edit->textCursor().selectedText(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    QWidget* viewport = edit->viewport();
    // The press starts 30 pixels right of the document's first character, inside the selection,
    // and the drag ends 60 pixels further on.
    const QPoint from = edit->cursorRect(QTextCursor(edit->document())).center() + QPoint(30, 0);
    const QPoint to = from + QPoint(60, 0);
    QVERIFY(viewport->rect().contains(from) && viewport->rect().contains(to));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // The mouse moves in 5-pixel steps the way a real drag does, so a drag start would have a
    // chance to trigger.
    for (int x = 5; x <= 60; x += 5)
        QTest::mouseMove(viewport, from + QPoint(x, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    // A new selection from the press to the release, not the whole text carried off.
    const QString selected = edit->textCursor().selectedText();
    // A non-empty part of the text that is not the whole of it means a fresh selection was made.
    QVERIFY2(!selected.isEmpty() && selected != text && text.contains(selected), qPrintable(selected));
}

// Whatever lands in a field at once, however large, is cut at the field's
// length before the field lays it out: a paste of 12 million characters is
// done in a moment, not in minutes, and the field holds its length's worth.
void TestWindows::hugePasteIsCutAtOnce_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length");

    // The four single-line fields hold 255 characters; the message box holds 10,000.
    QTest::newRow("exit screen: your name") << "frmNagScreen2" << "txtName" << 255;
    QTest::newRow("exit screen: your e-mail") << "frmNagScreen2" << "txtEmail" << 255;
    QTest::newRow("exit screen: friend's name") << "frmNagScreen2" << "txtFriendName" << 255;
    QTest::newRow("exit screen: friend's e-mail") << "frmNagScreen2" << "txtFriendEmail" << 255;
    QTest::newRow("exit screen: the hidden message") << "frmNagScreen2" << "txtMessage" << 10000;
    // Every paste into the horse's name is refused; what an assistive
    // program inserts arrives whole, and is cut the same way.
    QTest::newRow("horse's name, inserted by an assistive program") << "frmMain" << "txtName" << 255;
}

void TestWindows::hugePasteIsCutAtOnce()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(int, length);

    ScriptedRandom random;
    const std::unique_ptr<QWidget> w = makeWindow(window, random);
    showActive(w.get());
    QWidget* box = child(w.get(), field.toLatin1().constData());
    box->setFocus();
    // Reads a line edit's text, or a plain text edit's text for the message box.
    const auto text = [box] {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return line->text();
        return static_cast<QPlainTextEdit*>(box)->toPlainText();
    };
    // One word of 12 million letters: a box that wraps its lines takes
    // longest over a word it cannot break.
    const QString huge(12 * 1024 * 1024, u'x');

    QElapsedTimer took;
    took.start();
    if (window == u"frmMain") {
        // The name field refuses every paste, so the text goes in through accessibility insertText
        // instead.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
        QVERIFY(access && access->editableTextInterface());
        access->editableTextInterface()->insertText(0, huge);
    } else {
        QGuiApplication::clipboard()->setText(huge);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); // over the hint
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QCoreApplication::processEvents(); // the field draws what it holds
    // The insertion and one round of events together must take under 3 seconds.
    QVERIFY2(took.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(took.elapsed())));
    QCOMPARE(text().size(), length);
    // Lower-casing turns the name field's capitals back into x's, so every row compares against
    // the first length characters of the source.
    QCOMPARE(text().toLower(), huge.left(length));
}

// The message is cut between characters, never inside one made of two UTF-16
// units; once full, neither keys nor an input method add to it, while the
// keys that edit it still work.
void TestWindows::fullMessageTakesNoMore()
{
    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    showActive(&screen);
    auto* message = child<QPlainTextEdit>(&screen, "txtMessage");
    message->setFocus();
    const QString horse = QString::fromUtf8("\U0001F40E");
    // 9,999 x's, then a character made of two UTF-16 units, then more text: the 10,000 limit falls
    // between the two units, so the cut comes before the whole character, leaving 9,999.
    QGuiApplication::clipboard()->setText(QString(9999, u'x') + horse + QStringLiteral("tail"));
    QTest::keyClick(message, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(message, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(message->toPlainText(), QString(9999, u'x'));

    // Only the a fits into the last free place; the b, the Return and the committed character are
    // all dropped, giving 9,999 x's and an a.
    QTest::keyClicks(message, "ab");
    QTest::keyClick(message, Qt::Key_Return);
    QInputMethodEvent composed;
    composed.setCommitString(horse);
    QCoreApplication::sendEvent(message, &composed);
    QCOMPARE(message->toPlainText(), QString(9999, u'x') + u'a');

    // Two Backspaces remove the a and one x, leaving 9,998. Typing a and b at the start then fits
    // both, making exactly 10,000 characters.
    QTest::keyClick(message, Qt::Key_Backspace);
    QTest::keyClick(message, Qt::Key_Backspace);
    QTest::keyClick(message, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(message, "ab");
    QCOMPARE(message->toPlainText(), QStringLiteral("ab") + QString(9998, u'x'));
}
