#include "frmDisplay.h"

#include "appearance.h"
#include "keyboardreturn.h"
#include "weblinks.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Content that gives a paste nothing: no text, picture or anything else,
// only a private type with no data. Content with no type at all would crash
// the text boxes of Qt 6.4 programs (this one's included) on a paste.
QMimeData* nothingToPaste()
{
    auto* nothing = new QMimeData;
    nothing->setData(QStringLiteral("application/x-zavovidovu-nothing"), QByteArray());
    return nothing;
}

// Empties the system clipboard, and the primary selection where the system
// has one (X11, some Wayland compositors), so that a paste elsewhere yields
// nothing. Merely clearing would leave them without an owner, and a Wayland
// compositor or a clipboard manager then offers the last content again; an
// owner with nothing to paste replaces it.
void emptyClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->setMimeData(nothingToPaste(), QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setMimeData(nothingToPaste(), QClipboard::Selection);
}

// A press on selected text would pick the selection up and let the mouse drag
// it into another program, past the clipboard guard. The selection is dropped
// first, so the press starts a new selection instead; keyboard selection and
// Ctrl+C are left as they are.
void dropSelectionUnder(QPlainTextEdit* box, const QMouseEvent* press)
{
    if (press->button() != Qt::LeftButton || press->modifiers().testFlag(Qt::ShiftModifier)
        || !box->textCursor().hasSelection())
        return;
    QTextCursor cursor = box->textCursor();
    cursor.clearSelection();
    box->setTextCursor(cursor);
}

} // namespace

FrmDisplay::FrmDisplay(QWidget* parent)
    : QMainWindow(parent)
{
    ui.setupUi(this);

    guardClipboard(ui.txtKeywords);
    guardClipboard(ui.txtDesc);
    ui.cmdBack->setFocus();

    connect(ui.cmdBack, &QPushButton::clicked, this, &FrmDisplay::backRequested);
    connect(ui.mnuBack, &QAction::triggered, this, &FrmDisplay::backRequested);
    connect(ui.cmdExit, &QPushButton::clicked, this, &FrmDisplay::close);
    connect(ui.mnuExit, &QAction::triggered, this, &FrmDisplay::close);
    connect(ui.mnuAbout, &QAction::triggered, this, &FrmDisplay::aboutRequested);

    linkSharedWebControls(ui, ui.txtKeywords);
    returnKeyboardAfterMenus(ui.menubar);

    condenseCaptionsToFit(this);
    fixClientSizeAndCentre(this);
}

void FrmDisplay::guardClipboard(QPlainTextEdit* box)
{
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse tracking makes a plain hover over the box count as a movement.
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    connect(box, &QPlainTextEdit::textChanged, this, &emptyClipboard);
}

bool FrmDisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.txtKeywords->viewport() || watched == ui.txtDesc->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            emptyClipboard();
            dropSelectionUnder(static_cast<QPlainTextEdit*>(watched->parent()), static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            // The box hands a mouse selection to the primary selection when
            // the button goes up, after this filter: empty once more after it.
            QMetaObject::invokeMethod(this, &emptyClipboard, Qt::QueuedConnection);
            emptyClipboard();
            break;
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            emptyClipboard();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmDisplay::setSignName(const QString& name)
{
    ui.lblHorseSign->setText(name);
    ui.lblHorseSign->adjustSize();
    ui.picSunSign->setAccessibleName(name);
    describeReading();
}

void FrmDisplay::setKeyWords(const QString& keyWords) { ui.txtKeywords->setPlainText(keyWords); }

void FrmDisplay::setColours(const QString& colours)
{
    ui.lblColor->setText(colours);
    ui.lblColor->adjustSize();
    describeReading();
}

// The reading in one sentence, for a screen reader to say as the window
// arrives.
void FrmDisplay::describeReading()
{
    const QString reading = tr("My Horse's Sun Sign is %1. Color: %2").arg(ui.lblHorseSign->text(), ui.lblColor->text());
    setAccessibleDescription(reading);
}

void FrmDisplay::setDescription(const QString& description) { ui.txtDesc->setPlainText(description); }

void FrmDisplay::setPicture(const QPixmap& picture)
{
    ui.picSunSign->setPixmap(picture);
    ui.picSunSign->resize(picture.deviceIndependentSize().toSize());
}

void FrmDisplay::closeEvent(QCloseEvent* event)
{
    Q_EMIT closing();
    event->accept();
}
