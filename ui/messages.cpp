#include "messages.h"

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
