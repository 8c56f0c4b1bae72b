#include "focusframe.h"

#include <QApplication>
#include <QFocusFrame>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>

#include <cmath>

namespace {

const QColor kPaleYellow(255, 255, 128);
const QColor kDarkOlive(79, 78, 26);

// The frame lies this far outside the control and one pixel inside its edge,
// so that it stays visible where a control touches the edge of its window.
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

// The ground the frame is drawn on: the first opaque background around the control.
QColor groundAround(const QWidget* frame)
{
    const auto* focusFrame = qobject_cast<const QFocusFrame*>(frame);
    const QWidget* around = focusFrame && focusFrame->widget() ? focusFrame->widget()->parentWidget() : frame;
    for (; around; around = around->parentWidget()) {
        const QColor ground = around->palette().color(QPalette::Window);
        if (ground.alpha() == 255)
            return ground;
    }
    return frame ? frame->palette().color(QPalette::Window) : QColor(Qt::white);
}

class FocusMarkingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return kOutside;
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
        const QColor ground = groundAround(widget);
        const QColor ring = contrast(kPaleYellow, ground) >= contrast(kDarkOlive, ground) ? kPaleYellow : kDarkOlive;
        QPainterPath band;
        band.setFillRule(Qt::OddEvenFill);
        band.addRect(option->rect);
        band.addRect(option->rect.adjusted(kBand, kBand, -kBand, -kBand));
        painter->fillPath(band, ring);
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
    // The menu bar shows its chosen entry itself.
    QWidget* marked = qobject_cast<QMenuBar*>(now) ? nullptr : now;
    if (QFocusFrame* frame = frameOf(now->window(), marked != nullptr))
        frame->setWidget(marked);
}

} // namespace

QStyle* focusMarkingStyle(QStyle* base) { return new FocusMarkingStyle(base); }

void followKeyboardFocus(QApplication& app)
{
    QObject::connect(&app, &QApplication::focusChanged, &app, &markFocus);
}
