#pragma once

#include "web/links.h"

#include <initializer_list>

class LinkLabel;
class QAction;
class QWidget;

// A clickable caption and the page it opens.
struct CaptionLink {
    LinkLabel* caption;
    Link link;
};

// Connects each caption to the page it opens and puts the captions into the
// window's Tab order after the given control, the last of the window's other
// controls, in the order given: top to bottom.
void linkCaptions(QWidget* lastTabStop, std::initializer_list<CaptionLink> captions);

// Connects a menu entry to the page it opens.
void linkMenuEntry(QAction* entry, Link link);

// The input and the result window share their web menu entries and their
// captions: the forum above, and the two offers in one place below.
template <typename Form>
void linkSharedWebControls(Form& ui, QWidget* lastTabStop)
{
    linkMenuEntry(ui.mnuOnline, Link::OnlineHelp);
    linkMenuEntry(ui.mnuVisit, Link::Home);
    linkMenuEntry(ui.mnuUpdate, Link::Download);
    linkMenuEntry(ui.mnuDonate, Link::Donate);
    linkMenuEntry(ui.mnuMakeMoney, Link::FullBrand);
    linkCaptions(lastTabStop, {{ui.Label14, Link::Home}, {ui.lblFullBrand, Link::FullBrand}, {ui.lblCobrand, Link::CoBrand}});
}
