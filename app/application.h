#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <string>

class FrmMain;
class FrmDisplay;
class FrmNagScreen2;
class RandomSource;
class SingleInstance;
class QWindow;

// The program's life, from start-up to the one way it ends, and the wiring
// between windows that know nothing of each other.
//
//   start():  one copy only → seed the generator → update reminder
//             → show the input window → draw the promotional caption
//   input window ──calculate──▶ result window ──Back──▶ input window
//        └──────── closing either ────────▶ exit screen ──▶ CloseAllWindows()
//
// A reading: the input window validates its fields, the engine turns month
// and day into a sign name and finds the sign's texts, and the result window
// is filled with them and the sign's picture.
class Application : public QObject {
    Q_OBJECT

public:
    Application(RandomSource& random, SingleInstance& instance, std::function<void()> updateReminder);
    ~Application() override;

    // Runs the start-up sequence; false when another copy runs and this one
    // has been refused.
    bool start();

    // Closes every window once and ends the program. The only way it ends.
    void CloseAllWindows();

    void calculate();
    void back();
    // The About window, modal, as a child of the window it was asked from.
    void showAbout(QWidget* owner);

    FrmMain* inputWindow() const;
    FrmDisplay* resultWindow() const;
    FrmNagScreen2* loadedExitScreen() const;
    int coBrandRandomNumber() const { return m_coBrandRandomNumber; }
    const std::string& currentSign() const { return m_currentSign; }

Q_SIGNALS:
    // The program has closed its windows; the event loop should end now.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmMain* input();
    FrmDisplay* result();
    FrmNagScreen2* exitScreen();
    void CoBrand_Randomize();
    void onInputClosing();
    void onResultClosing();
    void retire(QWidget* window);
    void bringModalBack(QWindow* focused);
    static QWindow* windowOf(QWidget* window);

    RandomSource& m_random;
    SingleInstance& m_instance;
    std::function<void()> m_updateReminder;

    QPointer<FrmMain> m_main;
    QPointer<FrmDisplay> m_display;
    QPointer<FrmNagScreen2> m_exitScreen;

    std::string m_currentSign;
    int m_coBrandRandomNumber = 0;
    bool m_inBack = false;
    bool m_ending = false;
    bool m_endAnnounced = false;
    QSet<QObject*> m_closed;
    QList<QPointer<QWidget>> m_retired;
};
