/*
 * Tests readCommandLine, which takes a whole argument list with the program name first and returns
 * a CommandLineAnswer holding an optional exit status and the text meant for standard output and
 * standard error. A data table pairs each argument list with the status expected, the one stream
 * that should carry text, and fragments that text must contain. An answer with no status means the
 * program goes on to start, and the table writes that as kStarts. Two further tests check the
 * exact version line and that Qt's own options are listed only under --help-all.
 */
#include "app/commandline.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Stands for an answer with no exit status, so that value_or(kStarts) can compare an empty
// optional with an int column; it lies apart from the statuses 0 and 2 the table expects.
constexpr int kStarts = -1;

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void versionIsTheProjects();
    void helpListsQtOptionsOnlyWhenAskedTo();
};

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stream"); // where the text goes: out, err or none
    QTest::addColumn<QStringList>("mentions");

    // Fragments that both --help and -h must print, showing that the short and long forms give the
    // same usage text.
    const QStringList usage = {QStringLiteral("Usage:"), QStringLiteral("--help"), QStringLiteral("--version")};
    QTest::newRow("nothing") << QStringList() << kStarts << "none" << QStringList();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "out" << usage;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "out" << usage;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "out" << QStringList{QStringLiteral(ZV_VERSION)};
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "out" << QStringList{QStringLiteral(ZV_VERSION)};
    // With help and version both asked for, the answer is the version text.
    QTest::newRow("version before help") << QStringList{"--help", "-v"} << 0 << "out" << QStringList{QStringLiteral(ZV_VERSION)};

    // Only the unknown long option is checked for the pointer to --help; the other error rows
    // check just the quoted offending word.
    const QStringList hint = {QStringLiteral("--help' for more information")};
    QTest::newRow("unknown long") << QStringList{"--bogus"} << 2 << "err" << hint + QStringList{"'bogus'"};
    QTest::newRow("unknown short") << QStringList{"-x"} << 2 << "err" << QStringList{"'x'"};
    QTest::newRow("unknown with =") << QStringList{"--colour=red"} << 2 << "err" << QStringList{"'colour'"};
    // An unknown option wins over --help: the answer is an error with status 2, not the usage
    // text.
    QTest::newRow("unknown beside help") << QStringList{"--help", "--bogus"} << 2 << "err" << QStringList{"'bogus'"};
    // Short switches do not combine: Qt's own options are single-dash words.
    QTest::newRow("combined short") << QStringList{"-hv"} << 2 << "err" << QStringList{"'hv'"};
    QTest::newRow("a file") << QStringList{"horse.txt"} << 2 << "err" << QStringList{"'horse.txt'"};
    // After "--" every word is a plain argument, so even --help is refused and quoted whole with
    // its dashes.
    QTest::newRow("after --") << QStringList{"--", "--help"} << 2 << "err" << QStringList{"'--help'"};
    // A switch given a value is reported by its name with its dashes, not by the text after '='.
    QTest::newRow("value on a switch") << QStringList{"--version=2"} << 2 << "err" << QStringList{"'--version'"};
    QTest::newRow("Qt option without its value") << QStringList{"-style"} << 2 << "err" << QStringList{"'-style'"};

    // Qt's own options, written as Qt documents them and with two dashes.
    QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << kStarts << "none" << QStringList();
    // Qt options are accepted in the name=value form as well as with the value as the next word.
    QTest::newRow("-style=fusion") << QStringList{"-style=fusion"} << kStarts << "none" << QStringList();
    QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"} << kStarts << "none" << QStringList();
    QTest::newRow("-reverse -nograb") << QStringList{"-reverse", "-nograb"} << kStarts << "none" << QStringList();
    QTest::newRow("X11 options") << QStringList{"-display", ":5", "-geometry", "640x480+0+0", "-title", "T"} << kStarts
                                 << "none" << QStringList();
    QTest::newRow("session restore") << QStringList{"-session", "1_2"} << kStarts << "none" << QStringList();
    QTest::newRow("-stylesheet -widgetcount") << QStringList{"-stylesheet", "a.qss", "-widgetcount"} << kStarts << "none"
                                              << QStringList();
    // The word after a Qt option is its value, as QApplication reads it too.
    QTest::newRow("value that looks like -h") << QStringList{"-qwindowtitle", "-h"} << kStarts << "none" << QStringList();
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, stream);
    QFETCH(QStringList, mentions);

    // A program name goes first, as in argv, so each row's arguments begin at the second entry.
    const CommandLineAnswer answer = readCommandLine(QStringList{QStringLiteral("ZOVuruZivizudeza")} + arguments);
    QCOMPARE(answer.exitStatus.value_or(kStarts), status);
    // Exactly the named stream carries text; "none" requires both streams to be empty.
    QCOMPARE(answer.standardOutput.isEmpty(), stream != QLatin1String("out"));
    QCOMPARE(answer.standardError.isEmpty(), stream != QLatin1String("err"));
    const QString text = answer.standardOutput + answer.standardError;
    for (const QString& mention : mentions)
        QVERIFY2(text.contains(mention), qPrintable(mention + QStringLiteral(" not in: ") + text));
    // Error text must begin with the application's name and ": ".
    if (stream == QLatin1String("err"))
        QVERIFY2(text.startsWith(QCoreApplication::applicationName() + QStringLiteral(": ")), qPrintable(text));
}

void TestCommandLine::versionIsTheProjects()
{
    const CommandLineAnswer answer = readCommandLine({QStringLiteral("ZOVuruZivizudeza"), QStringLiteral("--version")});
    // The whole version output is the name, one space, ZV_VERSION and a newline.
    QCOMPARE(answer.standardOutput, QCoreApplication::applicationName() + QStringLiteral(" " ZV_VERSION "\n"));
}

void TestCommandLine::helpListsQtOptionsOnlyWhenAskedTo()
{
    const QString help = readCommandLine({QStringLiteral("ZOVuruZivizudeza"), QStringLiteral("--help")}).standardOutput;
    const QString all = readCommandLine({QStringLiteral("ZOVuruZivizudeza"), QStringLiteral("--help-all")}).standardOutput;
    QVERIFY2(help.contains(QStringLiteral("--help-all")), qPrintable(help));
    // Qt's options are listed with two dashes and their value placeholders; plain --help must hide
    // them while still pointing to --help-all.
    for (const char* option : {"--style <style>", "--platform <platformName[:options]>", "--reverse", "--display <display>"}) {
        QVERIFY2(!help.contains(QLatin1String(option)), option);
        QVERIFY2(all.contains(QLatin1String(option)), qPrintable(all));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
