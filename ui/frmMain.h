#pragma once

#include "ui_frmMain.h"

#include <QMainWindow>
#include <QPointer>

// Characters the name field takes from the keyboard, by typed character code:
// letters come back as capitals; space, Backspace and Enter come back as they
// are; any other code comes back as 0, a refused key.
int FilterNameKey(int code);

// The input window: the horse's name, its date of birth and the button that
// asks for the reading. It knows no other window; the program wires its
// signals to the rest.
class FrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // True when the name and date may be read; otherwise the user has been told why.
    bool ValidateInput();

    int monthIndex() const;
    QString dayText() const;

    // Brings the co-branding offer (true) or the fully-branded offer to the front.
    void bringOfferToFront(bool coBrand);

Q_SIGNALS:
    void calculateRequested();
    void aboutRequested();
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool filterNameKeyPress(class QKeyEvent* event);
    bool filterNameComposition(class QInputMethodEvent* event);
    void refuseNamePaste();
    void showNameMenu(const QPoint& where);
    void followFocus(QWidget* now);

    Ui::frmMain ui;
    QPointer<QWidget> m_lastFocus;
    QMetaObject::Connection m_focusWatch;
};
