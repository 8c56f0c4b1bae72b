#include "messages.h"

#include "fixedwindow.h"
#include "keyboardreturn.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGridLayout>
#include <QPointer>
#include <QStyle>

namespace {

// Makes the box wide enough for the desktop to show its whole title, however
// short its text: the title in the title bar's font, bold as most desktops
// draw it, with room for two title bar buttons on either side (a desktop may
// centre the title between a window menu on one side and Close on the other).
void keepTitleWhole(QMessageBox* box)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int button = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 4 * button;
    // The box fixes its width at its layout's least width each time it is shown.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

// A box of the program's title, fixed in size, modal, as a child of the
// window it belongs to (so that the desktop keeps it above that window and
// places it over it). A box with no window of the program under it (another
// copy refused, say) stays above every window, as the exit screen does: the
// first copy's exit screen would hide it otherwise. The caller holds it by a
// guard: should its window go while the box waits (the program ending), the
// box goes with it.
QMessageBox* newBox(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                    QMessageBox::StandardButtons buttons)
{
    auto* box = new QMessageBox(icon, QString::fromUtf16(kProgramTitle), text, buttons, parent);
    if (!parent)
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    if (buttons.testFlag(QMessageBox::Yes))
        box->setDefaultButton(QMessageBox::Yes);
    keepTitleWhole(box);
    keepWindowFixed(box);
    return box;
}

} // namespace

void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    QPointer<QMessageBox> box = newBox(parent, text, icon, QMessageBox::Ok);
    execModal(box.data());
    delete box.data();
}

std::optional<bool> askYesNoAnswer(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    QPointer<QMessageBox> box = newBox(parent, text, icon, QMessageBox::Yes | QMessageBox::No);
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
