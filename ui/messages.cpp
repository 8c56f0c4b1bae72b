#include "messages.h"

#include <QAbstractButton>
#include <QPointer>

void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    // Modal, as a child of the window it belongs to (so that the desktop
    // keeps it above that window and places it over it). The box is held by
    // a guard: should its window go while the box waits (the program
    // ending), the box goes with it.
    QPointer<QMessageBox> box = new QMessageBox(icon, QString::fromUtf16(kProgramTitle), text, QMessageBox::Ok, parent);
    box->exec();
    delete box.data();
}

std::optional<bool> askYesNoAnswer(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    QPointer<QMessageBox> box =
        new QMessageBox(icon, QString::fromUtf16(kProgramTitle), text, QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::Yes);
    // A box closed by its close box or from outside also reports its escape
    // button (No) as clicked; only a button really pressed is an answer.
    std::optional<bool> answer;
    QMessageBox* shown = box.data();
    QObject::connect(shown, &QMessageBox::buttonClicked, shown,
                     [&answer, shown](QAbstractButton* button) { answer = shown->standardButton(button) == QMessageBox::Yes; });
    box->exec();
    delete box.data();
    return answer;
}
