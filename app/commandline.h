#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the program before any window exists.
struct CommandLineAnswer {
    // Set when the program ends here: after help or version text (0) or on a
    // command line it cannot take (2). Unset when the program starts.
    std::optional<int> exitStatus;
    QString standardOutput;
    QString standardError;
};

// Reads the arguments, the program's own name first. Qt's own options
// (-style, -platform, ...) are accepted and left to Qt. The texts name the
// program after the running QCoreApplication.
CommandLineAnswer readCommandLine(const QStringList& arguments);

// The first thing main() does after openNullOnClosedStandardStreams()
// (platform/processsetup.h), before the window system is touched, so that
// --help and --version work without a display. Answers on the standard
// streams, in the user's language, and returns the exit status when the
// program should end there; returns nothing when it should start. Help or
// version text that cannot be written (a full disk, or standard output was
// closed: `closedStreams` as that function returned it) is an error, said on
// stderr, with status 1. argv is left as it is for QApplication.
std::optional<int> answerCommandLine(int argc, char* argv[], int closedStreams = 0);
