/*
 * Drives the exit screen FrmNagScreen2 the way a user would and checks what it shows and does.
 * Each test builds the screen on a ScriptedRandom, whose queued values decide the drawn support
 * text. It then finds child widgets by object name, types or clicks through QTest, and reads the
 * results: opened addresses through UrlCatcher, message boxes through MessageAnswerer, and
 * exitRequested through QSignalSpy. Later tests cover the referral flow, where cmdSubmit checks
 * the fields in a fixed order and then either complains or opens one address carrying all five
 * fields. They also cover the free link table and the co-brand draw functions.
 */
#include "scripted.h"
#include "testsupport.h"
#include "ui/frmNagScreen2.h"
#include "web/cobrand.h"
#include "web/links.h"
#include "web/referral.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

class TestExitScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutAndLook();
    void supportTextByDraw_data();
    void supportTextByDraw();
    void placeholders_data();
    void placeholders();
    void tabOrder();
    void longTextIsCutBetweenCharacters_data();
    void longTextIsCutBetweenCharacters();
    void emailSpaceFilter_data();
    void emailSpaceFilter();
    void checkBoxActsAsLink();
    void softwareLink();
    void leaving();
    void referralChecks_data();
    void referralChecks();
    void referralCapturedAtEveryPress();
    void referralAddressDecodesToFields_data();
    void referralAddressDecodesToFields();
    void linkTable_data();
    void linkTable();
    void coBrandDraw_data();
    void coBrandDraw();
};

void TestExitScreen::layoutAndLook()
{
    ScriptedRandom random({0.0});
    FrmNagScreen2 screen(random);
    // Size, window flags and frame rectangles are exact pixel values, so any change to the form's
    // layout must update them here.
    QCOMPARE(screen.windowTitle(), QStringLiteral("VX Zavovidovu v1.0"));
    QCOMPARE(screen.size(), QSize(741, 315));
    QVERIFY(screen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The minimise and maximise buttons are removed while the window stays on top.
    QVERIFY(!screen.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!screen.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(child(&screen, "Frame2")->geometry(), QRect(8, 216, 471, 97));
    QCOMPARE(child(&screen, "Frame6")->geometry(), QRect(488, 8, 249, 305));

    const QString promotion = child<QLabel>(&screen, "Label3")->text();
    QVERIFY(promotion.contains(QStringLiteral("world\u2019s largest")));
    // The promotion keeps a run of 61 spaces between two sentences and a trailing space, so the
    // label text must be copied exactly, blanks included.
    QVERIFY(promotion.contains(QStringLiteral("their interests.") + QString(61, u' ') + QStringLiteral("All the")));
    QVERIFY(promotion.endsWith(QStringLiteral("friends and family. ")));

    // The message field lies below its frame, out of sight but in use.
    QWidget* message = child(&screen, "txtMessage");
    // The field's top sits at or below its parent's height, so it is hidden yet still enabled. It
    // still holds the default text with a CRLF, which the referral sends when the field is
    // untouched.
    QVERIFY(message->y() >= message->parentWidget()->height());
    QVERIFY(message->isEnabled());
    QCOMPARE(screen.messageText(), QStringLiteral("Your Message\r\n"));
    // Check1 and lblGoToHome show a pointing hand because clicking either one opens an address.
    QCOMPARE(child(&screen, "Check1")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(child(&screen, "lblGoToHome")->cursor().shape(), Qt::PointingHandCursor);

    // The white ground stays white whatever the desktop's palette.
    showActive(&screen);
    // The screen is shown and activated first, so the grab reflects the painted form. Pixel (5, 5)
    // is the form's ground, and Frame2's centre must be navy (0, 0, 128).
    const QImage shot = screen.grab().toImage();
    QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(child(&screen, "Frame2")->geometry().center()), QColor(0, 0, 128));
}

void TestExitScreen::supportTextByDraw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("starts");
    QTest::newRow("0") << 0.0 << "Rozizez Softwares, such as this";
    // Rows sit on both sides of the 1/4 boundary and just below 1, so any slip in how the draw
    // picks a text changes which text appears.
    QTest::newRow("just below 1/4") << std::nextafter(0.25, 0.0) << "Rozizez Softwares, such as this";
    QTest::newRow("1/4") << 0.25 << "Visit Ruridez regularly.";
    QTest::newRow("0.6") << 0.6 << "Ruridez is a FREE";
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << "Ruridez needs your help.";
}

void TestExitScreen::supportTextByDraw()
{
    QFETCH(double, r);
    QFETCH(QString, starts);
    ScriptedRandom random({r});
    FrmNagScreen2 screen(random);
    // Building the screen seeds the generator and then takes exactly one draw, in that order.
    QCOMPARE(random.log, QStringList({"seed", "draw"})); // re-seeded at load
    const QString text = child<QLabel>(&screen, "Label2")->text();
    QVERIFY2(text.startsWith(starts), qPrintable(text));
    // supportText is static, so text 1 can be checked directly; its last sentence ends without a
    // full stop, and the check keeps it that way.
    QVERIFY(FrmNagScreen2::supportText(1).endsWith(u"regularly visiting Ruridez")); // no full stop
}

void TestExitScreen::placeholders_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("afterFocusIn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterFocusOut");

    // Across the rows, focus-in empties a field whose trimmed text equals its hint exactly, case
    // included. Focus-out puts the hint back when the trimmed text is empty, and otherwise keeps
    // what was typed, blanks and all.
    QTest::newRow("hint empties") << "txtName" << "Your Name" << "" << "" << "Your Name";
    QTest::newRow("hint with spaces empties") << "txtFriendName" << "  Friend's Name " << "" << "" << "Friend's Name";
    QTest::newRow("other case is text") << "txtName" << "your name" << "your name" << "" << "your name";
    QTest::newRow("spaces only bring hint back") << "txtEmail" << "Your Email Address" << "" << "   "
                                                 << "Your Email Address";
    QTest::newRow("typed text stays with spaces") << "txtName" << "Your Name" << "" << " Bob " << " Bob ";
    // The message's default carries a CRLF, so it does not match the hint "Your Message" and
    // survives focus-in. Typing only a line break counts as text: it reads back as CRLF instead of
    // bringing the hint back.
    QTest::newRow("message with line break is text") << "txtMessage" << "Your Message\r\n" << "Your Message\r\n"
                                                     << "" << "Your Message\r\n";
    QTest::newRow("message hint empties") << "txtMessage" << "Your Message" << "" << "" << "Your Message";
    QTest::newRow("message line break only is text") << "txtMessage" << "Your Message" << "" << "\n" << "\r\n";
}

void TestExitScreen::placeholders()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, afterFocusIn);
    QFETCH(QString, typed);
    QFETCH(QString, afterFocusOut);

    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    showActive(&screen);
    QWidget* w = child(&screen, field.toLatin1().constData());
    auto* line = qobject_cast<QLineEdit*>(w);
    auto* box = qobject_cast<QPlainTextEdit*>(w);
    // messageText reports line breaks as CRLF, so this lambda lets one comparison serve both
    // widget kinds.
    const auto text = [&] { return line ? line->text() : screen.messageText(); };
    if (line)
        line->setText(before);
    else
        box->setPlainText(QString(before).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    w->setFocus();
    QCOMPARE(text(), afterFocusIn);
    if (line)
        line->insert(typed);
    else
        box->insertPlainText(typed);
    // Moving focus to cmdClose is what triggers the focus-out rule.
    child(&screen, "cmdClose")->setFocus();
    QCOMPARE(text(), afterFocusOut);
}

void TestExitScreen::tabOrder()
{
    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    showActive(&screen);
    // Once the screen is shown, focus starts on cmdClose.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdClose"));
    QStringList walk;
    // Ten Tab presses must visit nine other widgets and land back on cmdClose, a closed cycle. The
    // expected walk puts cmdSubmit between txtName and txtEmail, so reordering widgets changes
    // this list.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walk, QStringList({"Check1", "Picture1", "txtName", "cmdSubmit", "txtEmail", "txtFriendEmail", "txtFriendName",
                                "txtMessage", "lblGoToHome", "cmdClose"}));
}

// Each line holds 255 characters: a longer paste is cut there, between
// characters, never inside one made of two UTF-16 units; a shorter one is
// kept whole.
void TestExitScreen::longTextIsCutBetweenCharacters_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // The horse is one character stored as two UTF-16 units, a surrogate pair.
    const QString horse = QString::fromUtf8("\U0001F40E");
    // 254 units plus the pair would make 256, one over the limit, so the whole pair is dropped and
    // none of the 5000 trailing units gets in.
    QTest::newRow("a horse astride the end") << QString(254, u'x') + horse + QString(5000, u'y') << QString(254, u'x');
    // 253 units plus the pair make exactly 255, so the horse is kept and the trailing "yy" is cut.
    QTest::newRow("a horse just inside") << QString(253, u'x') + horse + QStringLiteral("yy")
                                         << QString(253, u'x') + horse;
    QTest::newRow("shorter, with a horse") << QStringLiteral("x") + horse + QString(200, u'y')
                                           << QStringLiteral("x") + horse + QString(200, u'y');
}

void TestExitScreen::longTextIsCutBetweenCharacters()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    ScriptedRandom random({0.0});
    FrmNagScreen2 screen(random);
    // All four line edits are filled from the same clipboard text, so they must all share the 255
    // limit.
    QGuiApplication::clipboard()->setText(pasted);
    for (const char* name : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"}) {
        auto* field = child<QLineEdit>(&screen, name);
        field->clear();
        field->paste();
        QVERIFY2(field->text() == kept, name);
    }
}

void TestExitScreen::emailSpaceFilter_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("refused");
    QTest::newRow("own e-mail") << "txtEmail" << true;
    QTest::newRow("friend's e-mail") << "txtFriendEmail" << true;
    QTest::newRow("own name") << "txtName" << false;
    QTest::newRow("friend's name") << "txtFriendName" << false;
}

void TestExitScreen::emailSpaceFilter()
{
    QFETCH(QString, field);
    QFETCH(bool, refused);
    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    showActive(&screen);
    auto* line = child<QLineEdit>(&screen, field.toLatin1().constData());
    line->setFocus();
    QTest::keyClicks(line, "ab");

    // The answerer is set up after "ab" and before the space, so it catches the complaint raised
    // by that one key press.
    MessageAnswerer answerer;
    QTest::keyClick(line, Qt::Key_Space);
    QTest::keyClicks(line, "c");
    // In e-mail fields the space is dropped and "c" follows "ab". After the complaint, focus must
    // be back on the field so typing can go on.
    QCOMPARE(line->text(), refused ? QStringLiteral("abc") : QStringLiteral("ab c"));
    if (refused) {
        QCOMPARE(answerer.texts(), QStringList("Email Address Cannot Contain Space"));
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Critical);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("VX Zavovidovu"));
        QCOMPARE(screen.focusWidget(), line);
    } else {
        QVERIFY(answerer.seen.isEmpty());
    }
    line->insert(QStringLiteral(" pasted ")); // text without a key stroke is not filtered
    QVERIFY(line->text().contains(u' '));
}

void TestExitScreen::checkBoxActsAsLink()
{
    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    showActive(&screen);
    auto* check = child<QCheckBox>(&screen, "Check1");
    UrlCatcher catcher;
    for (int i = 0; i < 3; ++i) {
        // Each click lands near the left edge at mid-height, on the box itself, and the box never
        // stays checked.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(10, check->height() / 2));
        QVERIFY(!check->isChecked());
    }
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(!check->isChecked());
    // Three clicks and one Space press each open the main site, four addresses in all.
    QCOMPARE(catcher.addresses(), QStringList(4, mainSiteBase()));
}

void TestExitScreen::softwareLink()
{
    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    showActive(&screen);
    UrlCatcher catcher;
    QTest::mouseClick(child(&screen, "lblGoToHome"), Qt::LeftButton);
    QCOMPARE(catcher.addresses(), QStringList(mainSiteBase() + QStringLiteral("/rozizezsoftwares")));
    // Following the link leaves the exit screen open.
    QVERIFY(screen.isVisible());
}

void TestExitScreen::leaving()
{
    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    showActive(&screen);
    QSignalSpy exit(&screen, &FrmNagScreen2::exitRequested);
    QTest::keyClick(&screen, Qt::Key_Escape); // no cancel button
    QTest::keyClick(&screen, Qt::Key_Return); // no default button
    // Neither key requests exit, because the screen has no cancel or default button.
    QCOMPARE(exit.size(), 0);
    QTest::mouseClick(child(&screen, "cmdClose"), Qt::LeftButton);
    QCOMPARE(exit.size(), 1);
    // Closing the window directly also emits exitRequested, just as cmdClose does.
    screen.close();
    QCOMPARE(exit.size(), 2);
}

void TestExitScreen::referralChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("complaint");

    const QString hintMessage = QStringLiteral("Your Message\r\n");
    QTest::newRow("all valid") << "Ann" << "ann@x.org" << "Hi" << "Bob" << "bob@y.org" << "";
    // The untouched message is the hint with its CRLF, and it is accepted as a real message.
    QTest::newRow("untouched message passes") << "Ann" << "ann@x.org" << hintMessage << "Bob" << "bob@y.org" << "";
    QTest::newRow("both e-mails empty") << "Ann" << "" << "Hi" << "Bob" << "" << "Please Enter Distinct Email Addresses";
    QTest::newRow("same e-mail") << "Ann" << "a@b.c" << "Hi" << "Bob" << " a@b.c " << "Please Enter Distinct Email Addresses";
    QTest::newRow("e-mails differ in case") << "Ann" << "a@b.c" << "Hi" << "Bob" << "A@b.c" << "";
    QTest::newRow("both hints") << "Ann" << "Your Email Address" << "Hi" << "Bob" << "Friend's Email Address"
                                << "Please Enter Proper Email Address";
    QTest::newRow("no @") << "Ann" << "ann.x.org" << "Hi" << "Bob" << "bob@y.org" << "Please Enter Proper Email Address";
    QTest::newRow("no dot") << "Ann" << "ann@x.org" << "Hi" << "Bob" << "bob@yorg" << "Please Enter Proper Email Address";
    QTest::newRow("dot before @ passes") << "Ann" << "a.n@x" << "Hi" << "Bob" << "b.o@y" << "";
    QTest::newRow("e-mail checked before name") << "Your Name" << "x" << "Hi" << "Bob" << "y"
                                                << "Please Enter Proper Email Address";
    QTest::newRow("name hint") << "Your Name" << "ann@x.org" << "Hi" << "Bob" << "bob@y.org" << "Please Enter Your Name";
    QTest::newRow("name spaces") << "   " << "ann@x.org" << "Hi" << "Bob" << "bob@y.org" << "Please Enter Your Name";
    QTest::newRow("message hint") << "Ann" << "ann@x.org" << "Your Message" << "Bob" << "bob@y.org"
                                  << "Please Enter Your Message";
    QTest::newRow("message empty") << "Ann" << "ann@x.org" << "" << "Bob" << "bob@y.org" << "Please Enter Your Message";
    QTest::newRow("friend name hint") << "Ann" << "ann@x.org" << "Hi" << "Friend's Name" << "bob@y.org"
                                      << "Please Enter Your Friend's Name";
    QTest::newRow("friend name empty") << "Ann" << "ann@x.org" << "Hi" << "" << "bob@y.org"
                                       << "Please Enter Your Friend's Name";
    // Each '&' travels as %26: some 150 KB of address, more than any one
    // argument of a new program may hold, so the browser cannot be started.
    QTest::newRow("an address too long to launch") << "Ann" << "ann@x.org" << QString(50000, u'&') << "Bob"
                                                   << "bob@y.org"
                                                   << "Your browser could not be opened with this recommendation. If "
                                                      "your message is very long, please shorten it and try again.";
}

void TestExitScreen::referralChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, complaint);

    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    screen.show();
    child<QLineEdit>(&screen, "txtName")->setText(name);
    child<QLineEdit>(&screen, "txtEmail")->setText(email);
    child<QPlainTextEdit>(&screen, "txtMessage")->setPlainText(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    child<QLineEdit>(&screen, "txtFriendName")->setText(friendName);
    child<QLineEdit>(&screen, "txtFriendEmail")->setText(friendEmail);

    // Both catchers are created before the click, so the opened address and any complaint are both
    // recorded.
    UrlCatcher catcher;
    MessageAnswerer answerer;
    child<QPushButton>(&screen, "cmdSubmit")->click();
    // An empty complaint means the referral passed and exactly one address was opened. Otherwise
    // exactly one critical box appears and nothing opens.
    if (complaint.isEmpty()) {
        QVERIFY(answerer.seen.isEmpty());
        QCOMPARE(catcher.urls.size(), 1);
    } else {
        QCOMPARE(answerer.texts(), QStringList(complaint));
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Critical);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("VX Zavovidovu"));
        QVERIFY(catcher.urls.isEmpty());
    }
    // Whatever the outcome, the screen stays and the fields keep their contents.
    QVERIFY(screen.isVisible());
    QCOMPARE(child<QLineEdit>(&screen, "txtName")->text(), name);
    QCOMPARE(child<QLineEdit>(&screen, "txtFriendEmail")->text(), friendEmail);
}

void TestExitScreen::referralCapturedAtEveryPress()
{
    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    // The name is set with blanks around it; both e-mails keep their hints, so this press is
    // refused.
    child<QLineEdit>(&screen, "txtName")->setText(QStringLiteral("  Ann Lee  "));
    MessageAnswerer answerer; // both e-mails still hold their hints: refused
    child<QPushButton>(&screen, "cmdSubmit")->click();
    QCOMPARE(answerer.seen.size(), 1);
    // The referral is recorded on every press, refused or not. The name is trimmed, so "  Ann Lee
    // " becomes "Ann Lee", while the other fields are taken as they stand, hints and CRLF
    // included.
    const Referral& r = screen.referral();
    QCOMPARE(r.referrerName, QStringLiteral("Ann Lee"));
    QCOMPARE(r.referrerEmail, QStringLiteral("Your Email Address"));
    QCOMPARE(r.message, QStringLiteral("Your Message\r\n"));
    QCOMPARE(r.friendName, QStringLiteral("Friend's Name"));
    QCOMPARE(r.friendEmail, QStringLiteral("Friend's Email Address"));
}

void TestExitScreen::referralAddressDecodesToFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");

    QTest::newRow("plain") << "Ann" << "Your Message\r\n" << "Bob";
    // A raw '&' or '=' would split the query, and the message "a&taf6=evil" would even add a
    // second taf6, so the key list check catches any missing encoding.
    QTest::newRow("ampersand and equals") << "Tom & Jerry=1" << "a&taf6=evil" << "B&B";
    // An unencoded '#' would start a fragment and cut the query short, which the null-fragment
    // check catches.
    QTest::newRow("hash cuts nothing") << "No #1" << "see #top" << "C#";
    // Percent signs must be encoded themselves, so that "%41%20" comes back literally and not as
    // decoded characters.
    QTest::newRow("plus and percent") << "A+B 100%" << "%41%20+" << "50% off";
    // Accented letters and CRLF must survive the round trip unchanged.
    QTest::newRow("line breaks and accents") << QString::fromUtf8("Zoë Ångström") << "line one\r\nline two"
                                             << QString::fromUtf8("Renée Čapek");
}

void TestExitScreen::referralAddressDecodesToFields()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, friendName);

    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    child<QLineEdit>(&screen, "txtName")->setText(name);
    child<QLineEdit>(&screen, "txtEmail")->setText(QStringLiteral("me+x@site.org"));
    child<QPlainTextEdit>(&screen, "txtMessage")->setPlainText(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    child<QLineEdit>(&screen, "txtFriendName")->setText(friendName);
    child<QLineEdit>(&screen, "txtFriendEmail")->setText(QStringLiteral("you@site.org"));

    UrlCatcher catcher;
    child<QPushButton>(&screen, "cmdSubmit")->click();
    QCOMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    // The address must point at the main site's referral page, checked by rebuilding the base from
    // scheme and host.
    QCOMPARE(url.scheme() + QStringLiteral("://") + url.host(), mainSiteBase());
    QCOMPARE(url.path(), QStringLiteral("/vuze-refer-a-friend.php"));
    QVERIFY(url.fragment().isNull());

    // Fully decoding the query must give back exactly the field values, keyed taf1 to taf6 in that
    // order.
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QStringList keys;
    for (const auto& item : items)
        keys << item.first;
    QCOMPARE(keys, QStringList({"taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
    QCOMPARE(items[0].second, name);
    QCOMPARE(items[1].second, QStringLiteral("me+x@site.org"));
    QCOMPARE(items[2].second, message);
    QCOMPARE(items[3].second, friendName);
    QCOMPARE(items[4].second, QStringLiteral("you@site.org"));
    // taf6 is the product site with a trailing slash; the screen adds it, and it comes from no
    // field.
    QCOMPARE(items[5].second, productSiteBase() + QStringLiteral("/"));
    // The encoded address must end with taf6 and the product address left unescaped, with no
    // percent-encoded colon or slashes, and taf6 must stay the last item.
    QVERIFY(QString::fromLatin1(url.toEncoded()).endsWith(QStringLiteral("&taf6=") + productSiteBase() + u'/'));
}

void TestExitScreen::linkTable_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("address");
    QTest::newRow("home") << int(Link::Home) << mainSiteBase();
    QTest::newRow("software site") << int(Link::SoftwareSite) << mainSiteBase() + "/rozizezsoftwares";
    QTest::newRow("donate") << int(Link::Donate) << helpSiteBase() + "/donate.html";
    QTest::newRow("full brand") << int(Link::FullBrand) << helpSiteBase() + "/fully-branded.html";
    QTest::newRow("co-brand") << int(Link::CoBrand) << helpSiteBase() + "/co-brand.html";
    QTest::newRow("online help") << int(Link::OnlineHelp) << productSiteBase() + "/zo-vuru-zivizudeza-help.html";
    QTest::newRow("download") << int(Link::Download) << productSiteBase() + "/download-zo-vuru-zivizudeza.html";
}

void TestExitScreen::linkTable()
{
    QFETCH(int, link);
    QFETCH(QString, address);
    QCOMPARE(linkAddress(Link(link)), address);
    for (const QString& base : {mainSiteBase(), helpSiteBase(), productSiteBase()}) {
        QVERIFY(base.startsWith(u"http://"));
        QVERIFY(!base.endsWith(u'/'));
    }
    UrlCatcher catcher;
    OpenLink(Link(link));
    OpenLink(Link(link)); // repeated opens are not suppressed
    QCOMPARE(catcher.addresses(), QStringList({address, address}));
}

void TestExitScreen::coBrandDraw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("coBrand");
    // The rows fit draw = floor(r × 6) + 1, held within 1 to 6. For example, 0.5 gives 3 + 1 = 4,
    // 1/6 gives 2, and exactly 1 is held at 6 instead of giving 7.
    QTest::newRow("0") << 0.0 << 1 << true;
    QTest::newRow("below 1/6") << std::nextafter(1.0 / 6, 0.0) << 1 << true;
    QTest::newRow("1/6") << 1.0 / 6 << 2 << false;
    QTest::newRow("1/2") << 0.5 << 4 << false;
    QTest::newRow("below 1") << std::nextafter(1.0, 0.0) << 6 << false;
    QTest::newRow("1 from a faulty generator") << 1.0 << 6 << false;
}

void TestExitScreen::coBrandDraw()
{
    QFETCH(double, r);
    QFETCH(int, draw);
    QFETCH(bool, coBrand);
    QCOMPARE(::coBrandDraw(r), draw);
    // Only draw 1 shows the co-brand, a one-in-six chance for r in [0, 1).
    QCOMPARE(coBrandShowsCoBrand(draw), coBrand);
}

QTEST_MAIN(TestExitScreen)
#include "tst_exitscreen.moc"
