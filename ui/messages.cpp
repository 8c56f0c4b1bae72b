#include "messages.h"

#include <QAbstractButton>

namespace {
MessageAnswer g_answerForTesting = nullptr;
}

void setMessageAnswerForTesting(MessageAnswer answer) { g_answerForTesting = answer; }

void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    if (g_answerForTesting) {
        g_answerForTesting(text, icon);
        return;
    }
    QMessageBox box(icon, QString::fromUtf16(kProgramTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

bool askYesNo(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    if (g_answerForTesting)
        return g_answerForTesting(text, icon) == QMessageBox::Yes;
    QMessageBox box(icon, QString::fromUtf16(kProgramTitle), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<bool> askYesNoAnswer(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    if (g_answerForTesting) {
        const QMessageBox::StandardButton answer = g_answerForTesting(text, icon);
        if (answer == QMessageBox::NoButton)
            return std::nullopt;
        return answer == QMessageBox::Yes;
    }
    QMessageBox box(icon, QString::fromUtf16(kProgramTitle), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // A box closed by its close box or from outside also reports its escape
    // button (No) as clicked; only a button really pressed is an answer.
    std::optional<bool> answer;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                     [&](QAbstractButton* button) { answer = box.standardButton(button) == QMessageBox::Yes; });
    box.exec();
    return answer;
}
