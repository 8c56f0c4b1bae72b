#include "appearance.h"

#include "accessibility.h"
#include "fixedwindow.h"
#include "focusframe.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>

namespace {

// Gives the application the program's palette where the desktop's differs. A
// palette set on the application makes every widget take a copy of its own,
// and with it Fusion caches a new set of pictures for each window ever built;
// where the desktop's palette already has the program's colours, it is kept.
void usePalette(QApplication& app, const QPalette& palette)
{
    if (app.palette() != palette)
        app.setPalette(palette);
}

// Keeps the program's palette when the desktop changes its theme while the
// program runs.
class ThemeWatch : public QObject {
public:
    ThemeWatch(QApplication& app, const QPalette& palette)
        : QObject(&app)
        , m_app(app)
        , m_palette(palette)
    {
        app.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ThemeChange)
            usePalette(m_app, m_palette);
        return false;
    }

private:
    QApplication& m_app;
    const QPalette m_palette;
};

// Draws a drop-down list as a field of its own colours, like a text field:
// its closed box flat in the list's Base colour rather than Fusion's shaded
// button, and its open list below the box in the same colours rather than a
// menu in the desktop's colours.
class FieldListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // A list that is not a menu takes the drop-down list's own palette.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !list || list->editable) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->save();
        painter->fillRect(list->rect, list->palette.base());
        // The grey edge of the text fields.
        painter->setPen(QColor(128, 128, 128));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(list->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
        if (list->subControls & SC_ComboBoxArrow) {
            QStyleOption arrow(*list);
            arrow.rect = proxy()->subControlRect(CC_ComboBox, list, SC_ComboBoxArrow, widget);
            proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        }
    }
};

// Moves the window so that its frame, as far as it is known, sits in the
// middle of its screen.
void centreFrame(QWidget* window)
{
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// Centres the window's frame once, as soon as the frame is known: when the
// window is shown (Windows, Qt's own title bar on Wayland), or when an X11
// window manager has framed it, which moves the client area.
class FrameCentring : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if ((event->type() == QEvent::Show || event->type() == QEvent::Move)
            && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            deleteLater();
            centreFrame(window);
        }
        return false;
    }
};

} // namespace

void applyProgramAppearance(QApplication& app)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QStyle* style = new FieldListStyle(focusMarkingStyle(fusion));
        app.setStyle(style);
        usePalette(app, style->standardPalette());
        new ThemeWatch(app, style->standardPalette());
    }
    followKeyboardFocus(app);
    installProgramAccessibility();
    // DejaVu Sans descends from Bitstream Vera, whose metrics follow Verdana's.
    // A substitute is only used where the named family is not installed.
    for (const char* wanted : {"Verdana", "MS Sans Serif"})
        QFont::insertSubstitution(QLatin1String(wanted), QStringLiteral("DejaVu Sans"));
    app.setWindowIcon(programIcon());
}

void fixClientSizeAndCentre(QWidget* window)
{
    // Nothing to maximize: without the hint Qt leaves Maximize out of the
    // window's title bar on Windows and of its Motif hints on X11 (Qt's own
    // title bar on Wayland draws it all the same; keepWindowFixed refuses it).
    // The flags are set before the window has a native window of its own.
    Qt::WindowFlags flags = window->windowFlags();
    if ((flags & Qt::WindowType_Mask) == Qt::Window && !flags.testFlag(Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
               | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    // Before the native window exists the flags are simply recorded: setting
    // them the usual way re-parents the window, which polishes it again with
    // its style sheet and undoes the palettes set on its controls since.
    if (flags != window->windowFlags()) {
        if (window->testAttribute(Qt::WA_WState_Created))
            window->setWindowFlags(flags);
        else
            window->overrideWindowFlags(flags);
    }

    // The form fixes the client area's size; a main window, whose menu bar
    // takes its own height above it, follows its client area.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        mainWindow->layout()->setSizeConstraint(QLayout::SetFixedSize);
        mainWindow->adjustSize();
    }
    keepWindowFixed(window);
    centreFrame(window);
    // Until the window is shown, its frame is not known and only the client
    // area is centred: the title bar would push the frame down by half its
    // height. Centred again once the desktop has framed it.
    window->installEventFilter(new FrameCentring(window));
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
    for (const int size : {ZV_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap programIconPixmap(int size)
{
    // Once the appearance is applied the program's icon is the application's:
    // taking it from there saves decoding all its files again for one size.
    QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull())
        icon = programIcon();
    return icon.pixmap(QSize(size, size), qApp ? qApp->devicePixelRatio() : 1.0);
}
