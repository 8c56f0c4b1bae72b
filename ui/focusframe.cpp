#include "focusframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <cmath>

namespace {

// The two colours of the frame contrast 13:1, so that against any colour
// at least one of them reaches 3:1.
const QColor kPaleYellow(255, 255, 128);
const QColor kDarkOlive(47, 46, 15);

// The frame lies this far outside the control and one pixel inside its edge,
// so that it stays visible where a control touches the edge of its window
// (check boxes aside: see frameMargin).
constexpr int kOutside = 2;
constexpr int kBand = kOutside + 1;

constexpr char kFrameName[] = "programFocusFrame";

double luminance(const QColor& colour)
{
    const auto channel = [](float value) {
        return value <= 0.03928f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The control the frame marks, if any.
const QWidget* markedControl(const QWidget* frame)
{
    const auto* focusFrame = qobject_cast<const QFocusFrame*>(frame);
    return focusFrame ? focusFrame->widget() : nullptr;
}

// The first opaque background from the widget outwards.
QColor opaqueBackground(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QColor own = widget->palette().color(widget->backgroundRole());
        if (own.alpha() == 255)
            return own;
    }
    return QColor(Qt::white);
}

// The ground the frame is drawn on: the first opaque background around the control.
QColor groundAround(const QWidget* frame)
{
    const QWidget* control = markedControl(frame);
    return opaqueBackground(control ? control->parentWidget() : frame);
}

// The colour shown at a point of the frame's window: the background of the
// widget there (the frame itself lets the mouse through, so it is never the
// one found), or the given colour outside the window.
QColor colourAt(const QWidget* frame, QPoint point, const QColor& outside)
{
    const QWidget* window = frame->parentWidget();
    if (!window || !window->rect().contains(point))
        return outside;
    const QWidget* found = window->childAt(point);
    return opaqueBackground(found ? found : window);
}

// Whichever of the two frame colours stands out more from the given one.
QColor ringOn(const QColor& colour)
{
    return contrast(kPaleYellow, colour) >= contrast(kDarkOlive, colour) ? kPaleYellow : kDarkOlive;
}

// How far the frame reaches out from the control its option stands for. A
// check box's box lies at its very edge, where the frame's inner edge would
// hide the box's own: around a check box the whole frame lies outside.
int frameMargin(const QStyleOption* option)
{
    const auto* frame = option ? qobject_cast<const QFocusFrame*>(option->styleObject) : nullptr;
    return frame && qobject_cast<const QCheckBox*>(frame->widget()) ? kBand : kOutside;
}

class FocusMarkingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return frameMargin(option);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        switch (hint) {
        case SH_FocusFrame_AboveWidget:
            return 1;
        case SH_FocusFrame_Mask:
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returned); mask && option)
                mask->region = QRegion(option->rect) - QRegion(option->rect.adjusted(kBand, kBand, -kBand, -kBand));
            return 1;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_FocusFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        drawFrame(option->rect, painter, widget);
    }

    // Each side of the frame in two colours, one light and one dark, so that
    // whatever lies next to it, one of them stands out: the part outside the
    // control in the one that stands out more from what lies beside the frame
    // there (the window's ground, a menu bar), its inner edge in the other.
    static void drawFrame(const QRect& rect, QPainter* painter, const QWidget* frame)
    {
        const QColor ground = groundAround(frame);
        const QPoint origin = frame ? frame->pos() : QPoint();
        const QRect inner = rect.adjusted(kOutside, kOutside, -kOutside, -kOutside);
        const QPoint middle = rect.center();
        const struct {
            QRect outerPart;
            QRect innerEdge;
            QPoint beside; // just outside the frame
        } sides[] = {
            {QRect(rect.left(), rect.top(), rect.width(), kOutside), QRect(inner.left(), inner.top(), inner.width(), 1),
             QPoint(middle.x(), rect.top() - 1)},
            {QRect(rect.left(), inner.bottom() + 1, rect.width(), kOutside),
             QRect(inner.left(), inner.bottom(), inner.width(), 1), QPoint(middle.x(), rect.bottom() + 1)},
            {QRect(rect.left(), inner.top(), kOutside, inner.height()),
             QRect(inner.left(), inner.top() + 1, 1, inner.height() - 2), QPoint(rect.left() - 1, middle.y())},
            {QRect(inner.right() + 1, inner.top(), kOutside, inner.height()),
             QRect(inner.right(), inner.top() + 1, 1, inner.height() - 2), QPoint(rect.right() + 1, middle.y())},
        };
        for (const auto& side : sides) {
            const QColor outer = ringOn(frame ? colourAt(frame, origin + side.beside, ground) : ground);
            painter->fillRect(side.outerPart, outer);
            painter->fillRect(side.innerEdge, outer == kPaleYellow ? kDarkOlive : kPaleYellow);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The focus frame marks the focus; a second mark inside the control would only blur it.
        if (element == PE_FrameFocusRect)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// While a widget is being destroyed, its list of children holds empty places
// for the children already gone (where QObject::findChild would follow them),
// and focus can still move inside it: a closing drop-down list hands it back.
QFocusFrame* findFrame(const QObject* parent)
{
    for (QObject* child : parent->children()) {
        if (!child)
            continue;
        if (auto* frame = qobject_cast<QFocusFrame*>(child); frame && frame->objectName() == QLatin1String(kFrameName))
            return frame;
        if (QFocusFrame* frame = findFrame(child))
            return frame;
    }
    return nullptr;
}

QFocusFrame* frameOf(QWidget* window, bool create)
{
    // A window being destroyed gets no mark.
    if (window->children().contains(nullptr))
        return nullptr;
    auto* frame = findFrame(window);
    if (!frame && create) {
        frame = new QFocusFrame(window);
        frame->setObjectName(QLatin1String(kFrameName));
    }
    return frame;
}

// True while a modal window other than this one, or one this window belongs
// to, is open: the window takes no keys then.
bool blockedByModal(const QWidget* window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        if (w == modal)
            return false;
    }
    return modal != nullptr;
}

void markFocus(QWidget* old, QWidget* now)
{
    // An open drop-down list or menu leaves the mark on the control that opened it.
    if (now && now->window()->windowType() == Qt::Popup)
        return;
    if (old && (!now || old->window() != now->window())) {
        if (QFocusFrame* frame = frameOf(old->window(), false))
            frame->setWidget(nullptr);
    }
    if (!now)
        return;
    // The menu bar shows its chosen entry itself; and a window below a modal
    // one may hold the focus (sway and GNOME give it the focus when clicked)
    // but takes no keys, so it shows no mark.
    QWidget* marked = qobject_cast<QMenuBar*>(now) || blockedByModal(now->window()) ? nullptr : now;
    if (QFocusFrame* frame = frameOf(now->window(), marked != nullptr))
        frame->setWidget(marked);
}

// Takes the mark off a window while a modal window blocks it, and puts it
// back on the window's focused control once the modal window has gone.
class BlockedWindowWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow())
            return false;
        if (type == QEvent::WindowBlocked) {
            if (QFocusFrame* frame = frameOf(window, false))
                frame->setWidget(nullptr);
        } else if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == window) {
            markFocus(nullptr, focused);
        }
        return false;
    }
};

} // namespace

QStyle* focusMarkingStyle(QStyle* base) { return new FocusMarkingStyle(base); }

void followKeyboardFocus(QApplication& app)
{
    QObject::connect(&app, &QApplication::focusChanged, &app, &markFocus);
    app.installEventFilter(new BlockedWindowWatch(&app));
}
