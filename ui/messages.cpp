#include "messages.h"

#include "keyboardreturn.h"

#include <QAbstractButton>
#include <QPointer>

namespace {
MessageAnswer g_answerForTesting = nullptr;

// Shows the box modally, as a child of the window it belongs to (so that the
// desktop keeps it above that window and places it over it), and returns the
// button pressed. The box is held by a guard: should its window go while the
// box waits (the program ending), the box goes with it.
int runBox(QWidget* parent, const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    QPointer<QMessageBox> box = new QMessageBox(icon, QString::fromUtf16(kProgramTitle), text, buttons, parent);
    if (buttons.testFlag(QMessageBox::Yes))
        box->setDefaultButton(QMessageBox::Yes);
    const int answer = execModal(box.data());
    delete box.data();
    return answer;
}

} // namespace

void setMessageAnswerForTesting(MessageAnswer answer) { g_answerForTesting = answer; }

void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    if (g_answerForTesting) {
        g_answerForTesting(text, icon);
        return;
    }
    runBox(parent, text, icon, QMessageBox::Ok);
}

bool askYesNo(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    if (g_answerForTesting)
        return g_answerForTesting(text, icon) == QMessageBox::Yes;
    return runBox(parent, text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<bool> askYesNoAnswer(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    if (g_answerForTesting) {
        const QMessageBox::StandardButton answer = g_answerForTesting(text, icon);
        if (answer == QMessageBox::NoButton)
            return std::nullopt;
        return answer == QMessageBox::Yes;
    }
    QPointer<QMessageBox> box =
        new QMessageBox(icon, QString::fromUtf16(kProgramTitle), text, QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::Yes);
    // A box closed by its close box or from outside also reports its escape
    // button (No) as clicked; only a button really pressed is an answer.
    std::optional<bool> answer;
    QMessageBox* shown = box.data();
    QObject::connect(shown, &QMessageBox::buttonClicked, shown,
                     [&answer, shown](QAbstractButton* button) { answer = shown->standardButton(button) == QMessageBox::Yes; });
    execModal(box.data());
    delete box.data();
    return answer;
}
