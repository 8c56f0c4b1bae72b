// Measurements of the program's costs, each against a baseline taken in the
// same run. scripts/bench runs them on each platform and prints the table
// docs/performance.md quotes. Start-up is measured on the real executable
// (see startup.py).
//
//   zv_bench engine    sign determination plus catalogue lookup, per call
//   zv_bench reading   a reading and Back, alternating with the floor: the same
//                      result window, built once, only shown, painted and hidden
//   zv_bench memory    resident size after 100 and after 10,000 readings
#include "app/application.h"
#include "engine/catalogue.h"
#include "engine/sunsign.h"
#include "platform/singleinstance.h"
#include "ui/appearance.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/signpictures.h"
#include "web/randomsource.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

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

// Notes which windows have painted, so that a measurement ends at a frame that
// has been drawn, also on a display server that exposes windows when it likes.
class Frames : public QObject {
public:
    Frames() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            m_painted.insert(watched);
        return false;
    }

    void forget() { m_painted.clear(); }

    // Waits (at most ten seconds) until the window has painted since forget().
    void waitFor(const QWidget* window)
    {
        const QDeadlineTimer deadline(10'000);
        QTimer wake; // WaitForMoreEvents must not sleep past the deadline
        wake.start(50);
        while (window && !m_painted.contains(window) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    QSet<const QObject*> m_painted;
};

struct Program {
    QTemporaryDir dir;
    RandomSource random;
    SingleInstance instance{dir.filePath(QStringLiteral("bench.lock"))};
    Application app{random, instance, [] {}};
    Frames frames;

    Program()
    {
        applyProgramAppearance(*qApp);
        app.start();
        frames.waitFor(app.inputWindow());
        app.inputWindow()->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("BENCH"));
    }

    // A reading and Back, each ending at the frame it shows.
    void reading(int i)
    {
        app.inputWindow()->findChild<QComboBox*>(QStringLiteral("cboMonth"))->setCurrentIndex(i % 12);
        app.inputWindow()->findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentIndex(i % 28);
        frames.forget();
        app.calculate();
        frames.waitFor(app.resultWindow());
        frames.forget();
        app.back();
        frames.waitFor(app.inputWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

struct Summary {
    double median, low, high; // milliseconds: the median and the middle half's bounds
};

Summary summarise(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    const auto at = [&](double q) { return double(ns[size_t(q * double(ns.size() - 1))]) / 1e6; };
    return {at(0.5), at(0.25), at(0.75)};
}

int reading()
{
    const int rounds = qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 300;
    Program program;
    program.reading(0); // the first reading also loads the exit screen and decodes pictures

    // The floor: what any reading must cost, the result window's show, first
    // frame and hide, without building it.
    FrmDisplay floor;
    floor.setSignName(QStringLiteral("Aries"));
    floor.setKeyWords(QStringLiteral("Adventurous, Energetic"));
    floor.setDescription(QStringLiteral("A horse born under this sign."));
    floor.setPicture(signPicture(1));
    const auto floorRound = [&] {
        program.frames.forget();
        floor.show();
        program.frames.waitFor(&floor);
        floor.hide();
        QCoreApplication::sendPostedEvents();
    };
    floorRound();

    std::vector<qint64> readingNs, floorNs;
    QElapsedTimer timer;
    for (int i = 1; i <= rounds; ++i) { // alternating, so both see the same machine
        timer.start();
        program.reading(i);
        readingNs.push_back(timer.nsecsElapsed());
        timer.start();
        floorRound();
        floorNs.push_back(timer.nsecsElapsed());
    }
    const Summary r = summarise(readingNs), f = summarise(floorNs);
    std::printf("reading ms %.3f low %.3f high %.3f floor_ms %.3f floor_low %.3f floor_high %.3f ratio %.2f\n",
                r.median, r.low, r.high, f.median, f.low, f.high, r.median / f.median);
    return 0;
}

int memory()
{
    const int readings = qEnvironmentVariableIntValue("BENCH_READINGS") > 100 ? qEnvironmentVariableIntValue("BENCH_READINGS") : 10'000;
    Program program;
    for (int i = 0; i < 100; ++i)
        program.reading(i);
    const double after100 = residentMiB();
    for (int i = 100; i < readings; ++i)
        program.reading(i);
    const double after = residentMiB();
    std::printf("memory readings %d after_100_mib %.2f after_mib %.2f growth_mib %.2f\n", readings, after100, after,
                after - after100);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString what = QCoreApplication::arguments().value(1);
    if (what == u"engine")
        return engine();
    if (what == u"reading")
        return reading();
    if (what == u"memory")
        return memory();
    std::fprintf(stderr, "usage: zv_bench engine|reading|memory\n");
    return 2;
}
