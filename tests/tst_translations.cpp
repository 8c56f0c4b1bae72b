// The program in the user's language: complete translations, the language
// chosen at start-up, readings and the refer-a-friend form in that language,
// and nothing stored or decided that depends on it.
#include "app/application.h"
#include "app/translations.h"
#include "platform/singleinstance.h"
#include "scripted.h"
#include "testsupport.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"
#include "ui/signpictures.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// The source tree's root, one folder up from the test's own source folder, which
// QT_TESTCASE_SOURCEDIR names at build time; the .ts files and the scanned code folders are found
// below it.
QString sourceRoot() { return QStringLiteral(QT_TESTCASE_SOURCEDIR "/.."); }

// The shipped translation sources, by language.
QStringList shippedLanguages()
{
    QStringList languages;
    // Only plain files matching the pattern count, sorted by name, so the data rows come in a
    // stable order.
    const QStringList files = QDir(sourceRoot() + QStringLiteral("/translations"))
                                  .entryList({QStringLiteral("zavovidovu_*.ts")}, QDir::Files, QDir::Name);
    // Everything after the first underscore, up to the first dot: "zavovidovu_pt_BR.ts" gives
    // "pt_BR.ts" and then "pt_BR".
    for (const QString& file : files)
        languages << file.section(u'_', 1).section(u'.', 0, 0);
    return languages;
}

// One message of a .ts file, paired with the context name read last before it.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty when finished
};

// Walks the XML start elements in order, so each translation is matched to the source just before
// it. It yields an empty list when the file cannot be opened or does not parse, so callers' size
// checks fail instead of judging a partial file. `language` must point somewhere and is written
// only if a TS element is found.
QList<Entry> readTs(const QString& path, QString* language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            *language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (xml.name() == u"name") {
            // Any name element sets the context for every source that follows.
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            // Nested markup keeps its text; the translation and type stay empty until a
            // translation element follows.
            entries.append({context, xml.readElementText(QXmlStreamReader::IncludeChildElements), {}, {}});
        } else if (xml.name() == u"translation" && !entries.isEmpty()) {
            // The type attribute is read before the text, because reading the text moves the
            // reader past this start element.
            entries.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            entries.last().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // On a parse error even the entries read so far are thrown away.
    return xml.hasError() ? QList<Entry>() : entries;
}

// How many access keys a caption marks with '&' ("&&" is a plain ampersand,
// "& " in running text is none either).
int accessKeys(const QString& text)
{
    // Static, so it is compiled once; it matches an '&' followed by anything but another '&' or
    // whitespace.
    static const QRegularExpression key(QStringLiteral("&[^&\\s]"));
    QString plain = text;
    // "&&" is removed first: "Save && &Quit" becomes "Save  &Quit", one key; "A & B" has none.
    return int(plain.remove(QStringLiteral("&&")).count(key));
}

// A text as the user reads it: without access key marks, whatever the case.
QString asRead(QString text) { return text.remove(u'&').toCaseFolded(); }

// How many times a word-wrapped caption starts a new line where the line
// before left room for the next word: its paragraph breaks, however its text
// makes them (a line break, or a run of spaces too long for the line).
int paragraphBreaks(QLabel* label)
{
    // Polishing first makes the style's font final before the text is measured.
    label->ensurePolished();
    QString text = label->text();
    // The layout breaks lines at LineSeparator. One character replaces one, so line offsets still
    // index into `text`.
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    // The label's current contents width, which decides where the words wrap.
    const int width = label->contentsRect().width();
    QStringList lines;
    layout.beginLayout();
    // createLine gives an invalid line once all the text is laid out, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each line's text is kept with its trailing spaces or separator, which the checks below
        // use.
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    const QFontMetricsF metrics(label->font());
    int breaks = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // The next line's first word, with leading spaces skipped.
        const QString nextWord = lines.at(i + 1).section(u' ', 0, 0, QString::SectionSkipEmpty);
        // A break counts when the line ended at a forced separator, or when the word would have
        // fitted. For example, with a width of 100, a line that is 30 wide, a space of 5 and a
        // next word of 30 come to 65, which is at most 100, so the wrap was not forced and is
        // counted.
        if (lines.at(i).endsWith(QChar::LineSeparator)
            || metrics.horizontalAdvance(lines.at(i).trimmed() + u' ' + nextWord) <= width)
            ++breaks;
    }
    return breaks;
}

// Drops every translator the program installed.
void speakEnglishAgain()
{
    // Only translators whose parent is the application object are found. Each one is uninstalled
    // and freed, so the next test starts from the texts as written.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// One started program with a reading of the given birthday on screen.
struct Reading {
    // Members are built in declaration order, so the lock folder and the random source exist
    // before `instance` and `app` use them. `month` is a zero-based combo index (6 is July), and
    // `day` is shifted down by one because the day list starts at 1.
    Reading(int month, int day)
        : instance(lockDir.filePath(QStringLiteral("app.lock")))
        , app(random, instance, {})
    {
        // The program has to be started before its input window can be looked up and filled in.
        app.start();
        FrmMain* input = app.inputWindow();
        child<QLineEdit>(input, "txtName")->setText(QStringLiteral("STAR"));
        child<QComboBox>(input, "cboMonth")->setCurrentIndex(month);
        child<QComboBox>(input, "cboDate")->setCurrentIndex(day - 1);
        // Puts the reading in the result window, where `shown` reads it.
        app.calculate();
    }
    // The windows are closed before the members go, while `app` is still whole.
    ~Reading() { app.CloseAllWindows(); }

    // The named widget is read as a label, or else as a QPlainTextEdit; callers name only these
    // two kinds.
    QString shown(const char* name) const
    {
        QWidget* w = child(app.resultWindow(), name);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return static_cast<QPlainTextEdit*>(w)->toPlainText();
    }

    QTemporaryDir lockDir;
    ScriptedRandom random{{0.5}};
    // Declared after `lockDir`, so its lock path's folder outlives it.
    SingleInstance instance;
    // Declared last, so it is destroyed first, before the instance and random source it was given.
    Application app;
};

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void everyLanguageIsComplete_data();
    void everyLanguageIsComplete();
    void languageOfTheDesktop_data();
    void languageOfTheDesktop();
    void readingInTheLanguage_data();
    void readingInTheLanguage();
    void readingUnderTheSystemLanguage();
    void pictureLetteredInTheLanguage();
    void hintsInTheLanguageShown_data();
    void hintsInTheLanguageShown();
    void differentTextsStayDifferent_data();
    void differentTextsStayDifferent();
    void paragraphsKept_data();
    void paragraphsKept();
};

// Runs after every test function and data row, so no translation carries over to the next one.
void TestTranslations::cleanup() { speakEnglishAgain(); }

void TestTranslations::everyLanguageIsComplete_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = shippedLanguages();
    // Failing here stops every row: a language list with no .ts files means the folder or the
    // pattern is wrong.
    QVERIFY2(languages.size() >= 1, "no translations found");
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everyLanguageIsComplete()
{
    QFETCH(QString, language);
    // Brought up to date with the sources first, so that a text added to
    // the program and never translated shows up as unfinished, and one the
    // program no longer has shows up as obsolete.
    QTemporaryDir work;
    // lupdate rewrites a copy in a temporary folder, never the shipped file.
    const QString ts = work.filePath(QStringLiteral("zavovidovu_%1.ts").arg(language));
    QVERIFY(QFile::copy(sourceRoot() + QStringLiteral("/translations/zavovidovu_%1.ts").arg(language), ts));
    // The copy may keep a read-only mode from the source tree; lupdate needs to write it.
    QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // Without source locations the file differs only in messages; only .cpp and .ui files are
    // scanned.
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-extensions"), QStringLiteral("cpp,ui")};
    for (const char* folder : {"engine", "web", "ui", "app", "platform"})
        arguments << sourceRoot() + u'/' + QLatin1String(folder);
    arguments << QStringLiteral("-ts") << ts;
    // ZV_LUPDATE gives the lupdate program to run.
    lupdate.start(QStringLiteral(ZV_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    QString declared;
    const QList<Entry> entries = readTs(ts, &declared);
    // Only the languages are compared, so a declared "de_DE" matches a file named "de".
    QCOMPARE(QLocale(declared).language(), QLocale(language).language());
    // Guards against an empty list from readTs, which would otherwise pass the loop with no
    // faults.
    QVERIFY(entries.size() > 100);
    QStringList faults;
    for (const Entry& e : entries) {
        const QString where = e.context + u'/' + e.source.left(40);
        // The checks run in order: a marked type first, then an empty text, then a mismatch in the
        // count of access keys; each entry reports at most one fault.
        if (!e.type.isEmpty())
            faults << e.type + u' ' + where;
        else if (e.translation.trimmed().isEmpty())
            faults << QStringLiteral("empty ") + where;
        else if (accessKeys(e.translation) != accessKeys(e.source))
            faults << QStringLiteral("access key ") + where;
    }
    // Every fault is listed at once, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // And built into the program.
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/zavovidovu_%1.qm").arg(language)));
}

void TestTranslations::languageOfTheDesktop_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("leo");
    QTest::addColumn<QString>("yes"); // a message box's Yes button

    QTest::newRow("German") << "de_DE" << "Löwe" << "&Ja";
    QTest::newRow("Austrian German") << "de_AT" << "Löwe" << "&Ja";
    QTest::newRow("French") << "fr_FR" << "Lion" << "&Oui";
    QTest::newRow("Canadian French") << "fr_CA" << "Lion" << "&Oui";
    QTest::newRow("Spanish") << "es_ES" << "Leo" << "&Sí";
    QTest::newRow("Mexican Spanish") << "es_MX" << "Leo" << "&Sí";
    // English and the C locale keep the texts as written; a language without
    // a translation falls back to them.
    QTest::newRow("English") << "en_US" << "Leo" << "&Yes";
    QTest::newRow("British English") << "en_GB" << "Leo" << "&Yes";
    QTest::newRow("C") << "C" << "Leo" << "&Yes";
    QTest::newRow("Finnish") << "fi_FI" << "Leo" << "&Yes";
}

void TestTranslations::languageOfTheDesktop()
{
    QFETCH(QString, locale);
    QFETCH(QString, leo);
    QFETCH(QString, yes);

    // Saved to show that installing translations leaves the default locale untouched.
    const QString defaultLocale = QLocale().name();
    installTranslations(*qApp, QLocale(locale));
    QCOMPARE(QCoreApplication::translate("Catalogue", "Leo"), leo);
    // The QPlatformTheme context covers Qt's own texts, so this checks that Qt's translations are
    // loaded as well as the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    // Only the texts change: dates and numbers keep following the user's locale.
    QCOMPARE(QLocale().name(), defaultLocale);
}

void TestTranslations::readingInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("keyWords");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("description");

    QTest::newRow("English") << "en_US" << 3 << 10 << "Aries" << "Adventurous, Egoistic, Self-Confident, Energetic"
                             << "Sorrel, Chestnut"
                             << "They have a small stature. They are usually active and fun horses. They are "
                                "impatient about everything. They usually are very sensitive about how you deal "
                                "with them and may not live for very long.";
    QTest::newRow("German") << "de_DE" << 3 << 10 << "Widder"
                            << "Abenteuerlustig, Eigensinnig, Selbstbewusst, Energiegeladen"
                            << "Hellfuchs, Fuchs" << "Widder-Pferde sind eher klein";
    QTest::newRow("French") << "fr_FR" << 11 << 25 << "Capricorne"
                            << "Pratique, Travailleur, Matérialiste, Détaché, Fiable"
                            << "Gris, alezan" << "Poulains, les chevaux Capricorne";
    QTest::newRow("Spanish") << "es_ES" << 1 << 21 << "Acuario"
                             << "Telepático, Individualista, Amante de la libertad, Testarudo"
                             << "Sin datos" << "Los caballos Acuario";
}

void TestTranslations::readingInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, sign);
    QFETCH(QString, keyWords);
    QFETCH(QString, colours);
    QFETCH(QString, description);

    // Installed before Reading builds the program, so its windows are made in that language.
    installTranslations(*qApp, QLocale(locale));
    const Reading reading(month, day);
    QCOMPARE(reading.shown("lblHorseSign"), sign);
    QCOMPARE(reading.shown("txtKeywords"), keyWords);
    QCOMPARE(reading.shown("lblColor"), colours);
    // Only the opening of the description is compared; the whole text is printed on failure.
    QVERIFY2(reading.shown("txtDesc").startsWith(description), qPrintable(reading.shown("txtDesc")));
}

// Run once under the C locale and once with LANG=de_DE.UTF-8 (see CMakeLists.txt).
void TestTranslations::readingUnderTheSystemLanguage()
{
    // Only German or the C locale are expected here; any other fails and names the locale.
    const bool german = QLocale::system().language() == QLocale::German;
    QVERIFY2(german || QLocale::system().language() == QLocale::C, qPrintable(QLocale::system().name()));
    // The default locale, which follows the system's, picks the translation here.
    installTranslations(*qApp, QLocale());
    const auto expected = [german](const char* de, const char* en) { return QString::fromUtf8(german ? de : en); };
    const Reading reading(6, 23); // 23 July
    FrmMain* input = reading.app.inputWindow();
    // The month list itself is translated, not just the reading.
    QCOMPARE(child<QComboBox>(input, "cboMonth")->currentText(), expected("Juli", "July"));
    QCOMPARE(reading.shown("lblHorseSign"), expected("Löwe", "Leo"));
    QCOMPARE(reading.shown("txtKeywords"),
             expected("Extravagant, Fröhlich, Arrogant, Warmherzig, Großzügig, Selbstsicher",
                      "Flamboyant, Cheerful, Arrogant, Warm-Hearted, Generous, Confident"));
    QCOMPARE(reading.shown("lblColor"), expected("Keine Angabe", "Not Available"));
    QVERIFY(reading.shown("txtDesc").startsWith(expected("Löwe-Pferde sehen aus wie Könige", "They look and behave like kings.")));
    QCOMPARE(child<QGroupBox>(reading.app.resultWindow(), "Frame1")->title(),
             expected("VX Zavovidovu – Ergebnis", "VX Zavovidovu Result"));
}

void TestTranslations::pictureLetteredInTheLanguage()
{
    // The artwork leaves a band below the figure blank for the name.
    const QRect figure(0, 0, 200, 128);
    // The lettering must land inside this band and nowhere in the figure above it.
    const QRect band(30, 132, 140, 24);
    const auto image = [](const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage blank = image(QPixmap(QStringLiteral(":/leo.jpg")));
    // Made before any translator is installed, so this is the English lettering.
    const QImage english = image(signPicture(5));
    installTranslations(*qApp, QLocale(QStringLiteral("de_DE")));
    const QImage german = image(signPicture(5));
    QCOMPARE(english.size(), QSize(200, 200));

    // The figure is left exactly as in the artwork, in both languages.
    QCOMPARE(english.copy(figure), blank.copy(figure));
    QCOMPARE(german.copy(figure), blank.copy(figure));
    QVERIFY(english.copy(band) != blank.copy(band));
    // The German lettering differs from the English one, not only from the blank band.
    QVERIFY(german.copy(band) != english.copy(band));
    // Back in English, the English picture again, not the one lettered last.
    speakEnglishAgain();
    // A picture lettered earlier in another language must not be returned again.
    QCOMPARE(image(signPicture(5)), english);
}

void TestTranslations::hintsInTheLanguageShown_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("nameHint");
    QTest::addColumn<QString>("messageHint");
    QTest::addColumn<QString>("nameComplaint");
    QTest::addColumn<QString>("messageComplaint");

    QTest::newRow("English") << "en_US" << "Your Name" << "Your Message" << "Please Enter Your Name"
                             << "Please Enter Your Message";
    QTest::newRow("German") << "de_DE" << "Ihr Name" << "Ihre Nachricht" << "Bitte geben Sie Ihren Namen ein"
                            << "Bitte geben Sie Ihre Nachricht ein";
    QTest::newRow("French") << "fr_FR" << "Votre nom" << "Votre message" << "Veuillez saisir votre nom"
                            << "Veuillez saisir votre message";
    QTest::newRow("Spanish") << "es_ES" << "Tu nombre" << "Tu mensaje" << "Escribe tu nombre" << "Escribe tu mensaje";
}

void TestTranslations::hintsInTheLanguageShown()
{
    QFETCH(QString, locale);
    QFETCH(QString, nameHint);
    QFETCH(QString, messageHint);
    QFETCH(QString, nameComplaint);
    QFETCH(QString, messageComplaint);

    // Installed before the screen is constructed, so its hints are made in that language.
    installTranslations(*qApp, QLocale(locale));
    ScriptedRandom random;
    FrmNagScreen2 screen(random);
    showActive(&screen);
    auto* name = child<QLineEdit>(&screen, "txtName");
    QCOMPARE(name->text(), nameHint);
    // The message hint is followed by "\r\n".
    QCOMPARE(screen.messageText(), messageHint + QStringLiteral("\r\n"));

    // Entering a field that shows its hint empties it; leaving it empty brings the hint back.
    name->setFocus();
    // QTRY because the hint is cleared only once the focus change has been handled.
    QTRY_VERIFY(name->text().isEmpty());
    child<QLineEdit>(&screen, "txtEmail")->setFocus();
    QTRY_COMPARE(name->text(), nameHint);

    // A field holding the hint counts as empty.
    child<QLineEdit>(&screen, "txtEmail")->setText(QStringLiteral("ann@example.org"));
    child<QLineEdit>(&screen, "txtFriendEmail")->setText(QStringLiteral("bob@example.org"));
    {
        // Scoped so that it records only the first submission's message boxes.
        MessageAnswerer answerer;
        child<QPushButton>(&screen, "cmdSubmit")->click();
        // Just one complaint, for the name, although the message still holds its hint too.
        QCOMPARE(answerer.texts(), QStringList(nameComplaint));
    }
    name->setText(QStringLiteral("Ann"));
    // A message that is exactly the hint counts as empty, so the complaint is about the message.
    child<QPlainTextEdit>(&screen, "txtMessage")->setPlainText(messageHint);
    MessageAnswerer answerer;
    child<QPushButton>(&screen, "cmdSubmit")->click();
    QCOMPARE(answerer.texts(), QStringList(messageComplaint));
}

void TestTranslations::differentTextsStayDifferent_data() { everyLanguageIsComplete_data(); }

// Where the English texts differ in more than case or access key, so do their
// translations: the two date messages, for one, tell February (no space
// before "!") from the 31st of a shorter month.
void TestTranslations::differentTextsStayDifferent()
{
    QFETCH(QString, language);
    QString declared;
    const QList<Entry> entries =
        readTs(sourceRoot() + QStringLiteral("/translations/zavovidovu_%1.ts").arg(language), &declared);
    QVERIFY(entries.size() > 100);
    // Maps each translation to the first English source met with it.
    QHash<QString, QString> englishOf; // by translation
    QStringList shared;
    for (const Entry& e : entries) {
        // The English already on record for this translation, or this entry's own source when the
        // translation is new.
        const QString english = englishOf.value(e.translation, e.source);
        // "&Open" and "open" read the same, so they are not reported; "Open" and "Close" sharing
        // one translation are.
        if (asRead(english) != asRead(e.source))
            shared << QStringLiteral("\"%1\" and \"%2\" both \"%3\"").arg(english, e.source, e.translation);
        // Re-inserting the same English keeps the first source on record.
        englishOf.insert(e.translation, english);
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
}

void TestTranslations::paragraphsKept_data() { everyLanguageIsComplete_data(); }

// Every caption of every window starts a new paragraph where the English
// does: the exit screen's promotion text has two.
void TestTranslations::paragraphsKept()
{
    QFETCH(QString, language);
    // Fresh windows on each call, so they pick up whatever translations are installed at that
    // moment.
    const auto breaksShown = [] {
        ScriptedRandom random;
        FrmMain input;
        FrmDisplay result;
        FrmAbout about;
        FrmNagScreen2 exitScreen(random);
        QMap<QString, int> breaks;
        for (QWidget* window : std::initializer_list<QWidget*>{&input, &result, &about, &exitScreen}) {
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (label->wordWrap())
                    breaks.insert(window->objectName() + u'.' + label->objectName(), paragraphBreaks(label));
            }
        }
        return breaks;
    };
    const QMap<QString, int> english = breaksShown();
    // One break, that is two paragraphs, confirms that the English baseline measures what it
    // should.
    QCOMPARE(english.value(QStringLiteral("frmNagScreen2.Label3")), 1);
    installTranslations(*qApp, QLocale(language));
    // The maps must match in both keys and counts, so no wrapped label is lost and no label gains
    // or drops a break.
    QCOMPARE(breaksShown(), english);
}

// Widgets need a full application object, unlike the single-instance test.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
