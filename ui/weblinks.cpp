/*
 * Connects each caption's clicks and each menu entry's triggers to OpenLink, and chains the
 * captions into the Tab order.
 */
#include "weblinks.h"

#include "linklabel.h"

#include <QAction>

void linkCaptions(QWidget* lastTabStop, std::initializer_list<CaptionLink> captions)
{
    QWidget* previous = lastTabStop;
    for (const CaptionLink& c : captions) {
        // Copied, so the lambda holds the value itself.
        const Link link = c.link;
        QObject::connect(c.caption, &LinkLabel::clicked, c.caption, [link] { OpenLink(link); });
        QWidget::setTabOrder(previous, c.caption);
        previous = c.caption;
    }
}

void linkMenuEntry(QAction* entry, Link link)
{
    QObject::connect(entry, &QAction::triggered, entry, [link] { OpenLink(link); });
}
