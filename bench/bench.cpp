// Measurements of the program's costs, each against a baseline taken in the
// same run. scripts/bench runs them and prints the table the README quotes.
//
//   zv_bench engine            sign determination plus catalogue lookup, per call
//   zv_bench reading           a full reading and Back, against plain widgets
//   zv_bench memory            resident size after 100 and after 10,000 readings
//   zv_bench start program     start-up to the input window's first frame, then out
//   zv_bench start minimal     the same for one empty Qt window
#include "app/application.h"
#include "app/singleinstance.h"
#include "engine/catalogue.h"
#include "engine/sunsign.h"
#include "ui/appearance.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "web/randomsource.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

int engine()
{
    constexpr int calls = 2'000'000;
    std::string current;
    long found = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i) {
        const char day[3] = {char('1' + i % 3), char('0' + i % 10), 0};
        zv::determineSign(i % 12, day, current);
        found += zv::lookupSign(current) != nullptr;
    }
    const double ns = double(timer.nsecsElapsed()) / calls;
    std::printf("engine ns_per_call %.1f found %ld\n", ns, found);
    return 0;
}

struct Program {
    QTemporaryDir dir;
    RandomSource random;
    SingleInstance instance{dir.filePath(QStringLiteral("bench.lock"))};
    Application app{random, instance, [] {}};

    Program()
    {
        app.start();
        app.inputWindow()->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("BENCH"));
    }

    void reading(int i)
    {
        app.inputWindow()->findChild<QComboBox*>(QStringLiteral("cboMonth"))->setCurrentIndex(i % 12);
        app.inputWindow()->findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentIndex(i % 28);
        app.calculate();
        QCoreApplication::processEvents(); // the result window's first frame
        app.back();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

int reading()
{
    constexpr int rounds = 300;
    Program program;
    program.reading(0); // the first reading also loads the exit screen
    int children = 0;
    {
        FrmDisplay sample;
        children = int(sample.findChildren<QWidget*>().size());
    }

    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= rounds; ++i)
        program.reading(i);
    const double readingMs = double(timer.nsecsElapsed()) / rounds / 1e6;

    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        auto* plain = new QWidget;
        for (int c = 0; c < children; ++c)
            new QWidget(plain);
        plain->resize(601, 352);
        plain->show();
        QCoreApplication::processEvents();
        delete plain;
    }
    const double baselineMs = double(timer.nsecsElapsed()) / rounds / 1e6;
    std::printf("reading ms %.3f baseline_ms %.3f children %d ratio %.2f\n", readingMs, baselineMs, children,
                readingMs / baselineMs);
    return 0;
}

int memory()
{
    Program program;
    for (int i = 0; i < 100; ++i)
        program.reading(i);
    const double after100 = residentMiB();
    for (int i = 100; i < 10'000; ++i)
        program.reading(i);
    const double after10000 = residentMiB();
    std::printf("memory after_100_mib %.2f after_10000_mib %.2f growth_mib %.2f\n", after100, after10000,
                after10000 - after100);
    return 0;
}

// Quits at the first frame the watched window paints.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return false;
    }
};

int start(const QString& what)
{
    FirstFrame firstFrame;
    if (what == u"minimal") {
        QWidget window;
        window.installEventFilter(&firstFrame);
        window.show();
        return QApplication::exec();
    }
    applyProgramAppearance(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
    Program program;
    program.app.inputWindow()->installEventFilter(&firstFrame);
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString what = args.value(1);
    if (what == u"engine")
        return engine();
    if (what == u"reading")
        return reading();
    if (what == u"memory")
        return memory();
    if (what == u"start")
        return start(args.value(2));
    std::fprintf(stderr, "usage: zv_bench engine|reading|memory|start program|start minimal\n");
    return 2;
}
