#pragma once

// Helpers shared by the widget tests: answering modal message boxes and
// catching the addresses handed to the browser.

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

// The named child of a window; a missing name ends the test run at once.
template <typename T = QWidget>
T* child(QWidget* window, const char* name)
{
    T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The program's own windows on screen, sorted by name; open menus and
// drop-down lists are passing popups, not windows of the program.
inline QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName().startsWith(u"frm"))
            names << w->objectName();
    }
    names.sort();
    return names;
}

// Shows a window and waits until it has the keyboard focus.
inline void showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// While alive, answers every modal message box that opens with `answer`
// and remembers what it showed.
class MessageAnswerer : public QObject {
    Q_OBJECT

public:
    explicit MessageAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &MessageAnswerer::poll);
        m_timer.start();
    }

    QList<SeenMessage> seen;

    QStringList texts() const
    {
        QStringList result;
        for (const SeenMessage& m : seen)
            result << m.text;
        return result;
    }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        m_last = box;
        SeenMessage m;
        m.title = box->windowTitle();
        m.text = box->text();
        m.icon = box->icon();
        m.buttons = box->standardButtons();
        if (QPushButton* def = box->defaultButton())
            m.defaultButton = box->standardButton(def);
        seen << m;
        if (QAbstractButton* button = box->button(m_answer))
            button->click();
        else
            box->reject();
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// While alive, receives every http address the program opens instead of a browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    QList<QUrl> urls;

    QStringList addresses() const
    {
        QStringList result;
        for (const QUrl& url : urls)
            result << QString::fromLatin1(url.toEncoded());
        return result;
    }

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};
