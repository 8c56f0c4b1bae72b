#include "keyboardreturn.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// Longer than the 100 ms after which Qt's X11 plugin gives up on a focus-in.
constexpr int kFocusSettleMs = 500;

void giveKeyboardBack(QWidget* window)
{
    // The window's own focus widget gets the focus with the window.
    window->activateWindow();
    // When the window manager focused this window while the dialog was open
    // (kwin_x11 does on a click), no focus-in follows the dialog's close, and
    // a moment later Qt's X11 plugin takes the keyboard from the window again:
    // it is asked for once more then.
    auto* watch = new QObject(window);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, [window, watch](QWindow* focused) {
        if (focused)
            return;
        watch->deleteLater();
        if (window->isVisible() && !QApplication::activeModalWidget())
            window->activateWindow();
    });
    QTimer::singleShot(kFocusSettleMs, watch, &QObject::deleteLater);
}

} // namespace

int execModal(QDialog* dialog)
{
    const QPointer<QWidget> below = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    // The dialog may be gone once this returns (the program ending takes it
    // with its window).
    const int result = dialog->exec();
    if (below && below->isVisible() && !QApplication::activeModalWidget())
        giveKeyboardBack(below);
    return result;
}

void returnKeyboardAfterMenus(QMenuBar* bar)
{
    // A menu closed with Escape leaves the bar waiting for keys; a click on an
    // entry of the bar itself (Donate) then opens its page and leaves the bar
    // there, taking the typed letters, until something else takes the focus.
    auto before = std::make_shared<QPointer<QWidget>>();
    QObject::connect(qApp, &QApplication::focusChanged, bar, [bar, before](QWidget* old, QWidget* now) {
        if (now == bar && old && old->window() == bar->window())
            *before = old;
    });
    QObject::connect(bar, &QMenuBar::triggered, bar, [bar, before] {
        if (bar->hasFocus() && *before)
            (*before)->setFocus(Qt::MenuBarFocusReason);
    });
}
