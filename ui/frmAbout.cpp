#include "frmAbout.h"

#include "appearance.h"
#include "weblinks.h"
#include "web/links.h"

FrmAbout::FrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    ui.picIcon->setPixmap(programIconPixmap(32));
    ui.lblHomePage->setText(ui.lblHomePage->text() + linkAddress(Link::Home));
    ui.cmdOK->setFocus();

    // A QDialog already closes on Esc; OK is the default button for Enter.
    connect(ui.cmdOK, &QPushButton::clicked, this, &FrmAbout::accept);
    connectWebLinks(this);
    placeCaptionsInTabOrder(ui.picIcon);

    condenseCaptionsToFit(this);
    fixClientSizeAndCentre(this, QSize(472, 267));
}
