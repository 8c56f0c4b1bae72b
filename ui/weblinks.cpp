#include "weblinks.h"

#include "linklabel.h"
#include "web/links.h"

#include <QAction>

namespace {

struct WebControl {
    const char* name;
    Link link;
};

// The same names mean the same pages in every window that has them. Within a
// window the captions come top to bottom, the order in which Tab visits them.
constexpr WebControl kWebControls[] = {
    {"Label14", Link::Home},           {"mnuVisit", Link::Home},
    {"lblHomePage", Link::Home},       {"lblGoToHome", Link::SoftwareSite},
    {"mnuDonate", Link::Donate},       {"lblFullBrand", Link::FullBrand},
    {"mnuMakeMoney", Link::FullBrand}, {"lblCoBrand", Link::FullBrand},
    {"lblCobrand", Link::CoBrand},     {"mnuOnline", Link::OnlineHelp},
    {"mnuUpdate", Link::Download},
};

} // namespace

void connectWebLinks(QWidget* window)
{
    for (const WebControl& control : kWebControls) {
        const QString name = QLatin1String(control.name);
        const Link link = control.link;
        if (auto* action = window->findChild<QAction*>(name))
            QObject::connect(action, &QAction::triggered, window, [link] { OpenLink(link); });
        else if (auto* caption = window->findChild<LinkLabel*>(name))
            QObject::connect(caption, &LinkLabel::clicked, window, [link] { OpenLink(link); });
    }
}

void placeCaptionsInTabOrder(QWidget* lastTabStop)
{
    QWidget* previous = lastTabStop;
    for (const WebControl& control : kWebControls) {
        if (auto* caption = lastTabStop->window()->findChild<LinkLabel*>(QLatin1String(control.name))) {
            QWidget::setTabOrder(previous, caption);
            previous = caption;
        }
    }
}
