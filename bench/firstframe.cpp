// A Qt plugin that ends any Qt Widgets program right after its first frame,
// so that start-up is measured on the real executable, unchanged. Loaded with
//   QT_PLUGIN_PATH=<folder holding generic/> QT_QPA_GENERIC_PLUGINS=zvfirstframe
// it prints "first_frame_ns <CLOCK_MONOTONIC>" once the first window has been
// painted and flushed, then asks the event loop to end.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstFrame : public QObject {
public:
    FirstFrame() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            // Queued: it runs once the whole window is painted and flushed.
            QMetaObject::invokeMethod(this, &FirstFrame::done, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void done()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first_frame_ns %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool m_seen = false;
};

} // namespace

class FirstFramePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstframe.json")

public:
    QObject* create(const QString&, const QString&) override { return new FirstFrame; }
};

#include "firstframe.moc"
