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
    // This window's lblCoBrand, with a capital B, opens the fully-branded
    // offer; the input and result windows' lblCobrand opens the co-branding
    // offer. The names differ in case only, and the pages differ, deliberately.
    linkCaptions(ui.picIcon, {{ui.lblHomePage, Link::Home}, {ui.lblCoBrand, Link::FullBrand}});

    condenseCaptionsToFit(this);
    fixClientSizeAndCentre(this);
}
