/*
 * Reads the command line before any window exists. A parser is filled with the program's help and
 * version options plus Qt's own options, which are hidden unless --help-all is asked for. The
 * parse result becomes an exit status with text meant for stdout or stderr. answerCommandLine
 * makes a temporary QCoreApplication when none exists, so arguments and translations are there
 * without a display; it then writes the answer and turns a failed write of help or version text
 * into status 1.
 */
#include "commandline.h"

#include "translations.h"

#include "platform/processsetup.h"
#include "ui/messages.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The translation context for every text here; it must match the context given to
// QT_TRANSLATE_NOOP, or translate() finds nothing that was marked.
const char* const kContext = "CommandLine";

// The options QCoreApplication, QGuiApplication (with the X11 platform's
// aliases) and QApplication take out of argv themselves. They pass through
// here untouched; --help-all lists them.
struct QtOption {
    const char* name;
    const char* valueName; // nullptr for a switch
    const char* description;
};

// Each entry is registered so that the parser accepts it rather than refusing it as an unknown
// option; Qt itself takes these out of argv later.
const QtOption kQtOptions[] = {
    {"platform", "platformName[:options]", QT_TRANSLATE_NOOP("CommandLine", "Window system plugin to use (xcb, wayland, offscreen, ...).")},
    {"platformpluginpath", "path", QT_TRANSLATE_NOOP("CommandLine", "Folder of the window system plugins.")},
    {"platformtheme", "theme", QT_TRANSLATE_NOOP("CommandLine", "Platform theme.")},
    {"plugin", "plugin", QT_TRANSLATE_NOOP("CommandLine", "Additional plugin to load; can be given more than once.")},
    {"style", "style", QT_TRANSLATE_NOOP("CommandLine", "Widget style (fusion, windows, ...).")},
    {"stylesheet", "file", QT_TRANSLATE_NOOP("CommandLine", "Style sheet file applied to every window.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Lays the windows out from right to left.")},
    {"qwindowgeometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "Geometry of the first window, as in 640x480+10+10.")},
    {"qwindowicon", "icon", QT_TRANSLATE_NOOP("CommandLine", "Default window icon.")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("CommandLine", "Title of the first window.")},
    {"session", "session", QT_TRANSLATE_NOOP("CommandLine", "Restores the program from an earlier desktop session.")},
    {"widgetcount", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Reports the number of widgets left at the end.")},
    {"testability", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Loads Qt's testability library.")},
    {"qmljsdebugger", "options", QT_TRANSLATE_NOOP("CommandLine", "Options for Qt's QML debugger.")},
    {"display", "display", QT_TRANSLATE_NOOP("CommandLine", "X11: display to use instead of $DISPLAY.")},
    {"name", "name", QT_TRANSLATE_NOOP("CommandLine", "X11: instance name of the windows.")},
    {"visual", "id", QT_TRANSLATE_NOOP("CommandLine", "X11: visual to use.")},
    {"nograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "X11: never grab the mouse.")},
    {"dograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "X11: grab the mouse even under a debugger.")},
    {"geometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "X11: same as --qwindowgeometry.")},
    {"icon", "icon", QT_TRANSLATE_NOOP("CommandLine", "X11: same as --qwindowicon.")},
    {"title", "title", QT_TRANSLATE_NOOP("CommandLine", "X11: same as --qwindowtitle.")},
};

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// With showQtOptions false, Qt's entries are hidden from --help but are still parsed and accepted.
// The help-all option that readCommandLine tests comes from addHelpOption.
void addOptions(QCommandLineParser& parser, bool showQtOptions)
{
    // Qt's options are written with one dash (-style): read a single dash
    // word as one long option, as Qt itself does.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(translated(QT_TRANSLATE_NOOP(
        "CommandLine", "Tells a horse's Western sun sign from its birth date.")));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), translated(qt.description),
                                  qt.valueName ? QString::fromLatin1(qt.valueName) : QString());
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Status 2 with nothing on stdout; stderr gets, for example, "prog: Unknown option 'x'." followed
// by "Try 'prog --help' for more information.", each ending in a newline.
CommandLineAnswer refuse(const QString& program, const QString& reason)
{
    const QString hint = translated(QT_TRANSLATE_NOOP("CommandLine", "Try '%1 --help' for more information."));
    return {2, QString(), program + QStringLiteral(": ") + reason + QLatin1Char('\n') + hint.arg(program) + QLatin1Char('\n')};
}

} // namespace

// Parse errors and stray arguments are checked first, so "--help foo" is refused with 2 instead of
// printing help. Version then wins over help-all, and help-all over help. A command line with none
// of these gives an answer with no exit status, and the program starts.
CommandLineAnswer readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser, false);
    const QString program = QCoreApplication::applicationName();
    if (!parser.parse(arguments))
        return refuse(program, parser.errorText());
    // The program opens no files: an argument is a mistake, not something to ignore.
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(program, translated(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                                   .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(QStringLiteral("version")))
        return {0, program + QLatin1Char(' ') + QStringLiteral(ZV_VERSION) + QLatin1Char('\n'), QString()};
    if (parser.isSet(QStringLiteral("help-all"))) {
        // A fresh parser, built with Qt's options shown, used only for its help text.
        QCommandLineParser everything;
        addOptions(everything, true);
        return {0, everything.helpText(), QString()};
    }
    if (parser.isSet(QStringLiteral("help")))
        return {0, parser.helpText(), QString()};
    return {};
}

std::optional<int> answerCommandLine(int argc, char* argv[], int closedStreams)
{
    // A window-less application object is enough to read the arguments and
    // needs no display; it is gone before QApplication comes.
    std::vector<char*> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int count = argc;
    std::unique_ptr<QCoreApplication> reader;
    // When an application object already exists, it is used as it is and no translations are
    // installed here.
    if (!QCoreApplication::instance()) {
        reader = std::make_unique<QCoreApplication>(count, copy.data());
        // Help and complaints in the user's language, Qt's own included.
        installTranslations(*reader, QLocale());
    }

    const CommandLineAnswer answer = readCommandLine(QCoreApplication::arguments());
    // readCommandLine fills at most one of the two texts, so this is whichever one was set. When
    // there is text and reachStandardStreams reports false, the status is returned without writing
    // anything here.
    const QString text = answer.standardError + answer.standardOutput;
    if (!text.isEmpty() && !reachStandardStreams(QString::fromUtf16(kProgramTitle), text, !answer.standardError.isEmpty()))
        return answer.exitStatus;
    writeStandardStream(stderr, answer.standardError);
    if (answer.standardOutput.isEmpty())
        return answer.exitStatus;
    // errno is cleared so that a failure which sets no errno is reported as EIO rather than as a
    // code left over from earlier.
    errno = 0;
    // Bit 1 of closedStreams marks standard output as closed at start; nothing is then written and
    // the error is EBADF. For example, closedStreams = 2 makes written false and error EBADF, and
    // the program ends with status 1 instead of the answer's 0.
    const bool written = (closedStreams & (1 << 1)) == 0 && writeStandardStream(stdout, answer.standardOutput)
        && std::fflush(stdout) == 0;
    if (!written) {
        const int error = (closedStreams & (1 << 1)) != 0 ? EBADF : (errno != 0 ? errno : EIO);
        writeStandardStream(stderr, QStringLiteral("%1: %2: %3\n")
                                        .arg(QCoreApplication::applicationName(),
                                             translated(QT_TRANSLATE_NOOP("CommandLine", "cannot write to standard output")),
                                             QString::fromLocal8Bit(std::strerror(error))));
        return 1;
    }
    return answer.exitStatus;
}
