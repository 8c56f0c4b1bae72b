#include "appearance.h"

#include "accessibility.h"
#include "focusframe.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>

void applyProgramAppearance(QApplication& app)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QStyle* style = focusMarkingStyle(fusion);
        app.setStyle(style);
        app.setPalette(style->standardPalette());
    }
    followKeyboardFocus(app);
    installProgramAccessibility();
    // DejaVu Sans descends from Bitstream Vera, whose metrics follow Verdana's.
    // A substitute is only used where the named family is not installed.
    for (const char* wanted : {"Verdana", "MS Sans Serif"})
        QFont::insertSubstitution(QLatin1String(wanted), QStringLiteral("DejaVu Sans"));
    app.setWindowIcon(programIcon());
}

void fixClientSizeAndCentre(QWidget* window, QSize clientSize)
{
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        mainWindow->centralWidget()->setFixedSize(clientSize);
        mainWindow->layout()->setSizeConstraint(QLayout::SetFixedSize);
        mainWindow->adjustSize();
    } else {
        window->setFixedSize(clientSize);
    }
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

namespace {

// The narrowest stretch a text is condensed to; narrower is hard to read.
constexpr int kNarrowestStretch = 75;

// The room a drop-down list shows its current entry in: the style's field,
// less the pixel the entry keeps from either edge and a glyph's overhang.
int entryRoom(const QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 4;
}

int widestEntry(const QComboBox* list)
{
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    return widest;
}

void setStretch(QWidget* widget, int stretch)
{
    QFont font = widget->font();
    font.setStretch(stretch);
    widget->setFont(font);
}

} // namespace

void condenseCaptionsToFit(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        label->ensurePolished();
        if (label->wordWrap()) {
            // A caption over several lines narrows step by step until its
            // lines fit the box's height.
            for (int stretch = 95; stretch >= kNarrowestStretch
                 && label->heightForWidth(label->width()) > label->height(); stretch -= 5)
                setStretch(label, stretch);
            continue;
        }
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        const int room = label->contentsRect().width();
        if (needed > room)
            setStretch(label, std::max(kNarrowestStretch, room * 100 / needed));
    }
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        list->ensurePolished();
        const int needed = widestEntry(list);
        const int room = entryRoom(list);
        if (needed > room)
            setStretch(list, std::max(kNarrowestStretch, room * 100 / needed));
    }
}

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap programIconPixmap(int size)
{
    return programIcon().pixmap(QSize(size, size), qApp ? qApp->devicePixelRatio() : 1.0);
}
