#include "frmMain.h"

#include "accessibility.h"
#include "appearance.h"
#include "keyboardreturn.h"
#include "messages.h"
#include "weblinks.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QValidator>
#include <QMenuBar>

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kSpace = 32;
constexpr int kShortcut = -2;

// The character code a key press types, -1 for keys that type nothing
// (arrows, Home, Delete, function keys, a modifier on its own), or kShortcut.
int typedCharacterCode(const QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    // Alt and Super (Meta) combinations are shortcuts, not typing: they type
    // nothing, and the field must not take their letter either.
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return kShortcut;
    switch (key) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    const QString text = event->text();
    return text.isEmpty() ? -1 : text.at(0).unicode();
}

// Text that reaches the name field whole, without a key press (set or
// inserted by an assistive program through the accessibility bus, say), keeps
// only what the key filter lets through, as if typed: letters as capitals,
// and spaces. Every change to the field's text passes its validator, so no
// way of putting text there gets around the filter.
class NameTextFilter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        QString kept;
        kept.reserve(text.size());
        int keptBeforeCursor = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int code = FilterNameKey(text.at(i).unicode());
            // Backspace and Enter are keys, not characters of a name.
            if (code == 0 || code == kBackspace || code == kEnter)
                continue;
            kept += QChar(code);
            if (i < cursor)
                ++keptBeforeCursor;
        }
        if (kept != text) {
            text = kept;
            cursor = keptBeforeCursor;
        }
        return Acceptable;
    }
};

} // namespace

int FilterNameKey(int code)
{
    if (code >= 'a' && code <= 'z')
        return code - 32;
    if (code >= 'A' && code <= 'Z')
        return code;
    if (code == kBackspace || code == kEnter || code == kSpace)
        return code;
    return 0;
}

FrmMain::FrmMain(QWidget* parent)
    : QMainWindow(parent)
{
    ui.setupUi(this);

    static const char* const months[] = {
        QT_TR_NOOP("January"),   QT_TR_NOOP("February"), QT_TR_NOOP("March"),    QT_TR_NOOP("April"),
        QT_TR_NOOP("May"),       QT_TR_NOOP("June"),     QT_TR_NOOP("July"),     QT_TR_NOOP("August"),
        QT_TR_NOOP("September"), QT_TR_NOOP("October"),  QT_TR_NOOP("November"), QT_TR_NOOP("December")};
    for (const char* month : months)
        ui.cboMonth->addItem(tr(month));
    // Day and year numbers are plain digits in every language: the reading
    // takes the day from this text and the leap year from the year's text.
    for (int day = 1; day <= 31; ++day)
        ui.cboDate->addItem(QString::number(day));
    for (int year = 1901; year <= 2050; ++year)
        ui.cboYear->addItem(QString::number(year));

    // The lists take their colours from a palette, not the style sheet: a
    // style sheet on a drop-down list costs memory at every show of the window.
    QPalette fieldColours = ui.cboMonth->palette();
    const QColor field(255, 255, 192);
    const QColor olive(79, 78, 26);
    for (const auto role : {QPalette::Button, QPalette::Base, QPalette::Window})
        fieldColours.setColor(role, field);
    for (const auto role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        fieldColours.setColor(role, olive);
    fieldColours.setColor(QPalette::Highlight, olive);
    fieldColours.setColor(QPalette::HighlightedText, field);
    QFont fieldFont(QStringLiteral("Verdana"));
    fieldFont.setPointSizeF(8.25);
    fieldFont.setBold(true);
    for (QComboBox* list : {ui.cboMonth, ui.cboDate, ui.cboYear}) {
        list->setPalette(fieldColours);
        list->setFont(fieldFont);
        // The open list is a window of its own, and the window's style sheet
        // keeps its parts from taking the list's palette: they get the same
        // colours, whatever the desktop's palette.
        list->view()->setPalette(fieldColours);
        list->view()->viewport()->setPalette(fieldColours);
        // One caption, "Date of Birth", stands over the three lists; each
        // gets a label of its own for screen readers, which read a list's
        // label before its entry.
        auto* label = new QLabel(list->accessibleName(), list->parentWidget());
        label->setObjectName(list->objectName() + QLatin1String("Label"));
        label->setBuddy(list);
        label->adjustSize();
        label->hide();
        sayEntryChanges(list);
    }

    // Every typed key goes through the name filter, so input methods (which
    // commit text without a key press) stay off for this field.
    ui.txtName->setAttribute(Qt::WA_InputMethodEnabled, false);
    ui.txtName->installEventFilter(this);
    // The field holds 255 characters (set in the form), plenty for a name:
    // text that an assistive program inserts whole is cut there before the
    // field lays it out, however large.
    ui.txtName->setValidator(new NameTextFilter(ui.txtName));
    ui.txtName->setFocus();
    m_lastFocus = ui.txtName;
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });

    connect(ui.cmdCalculate, &QPushButton::clicked, this, &FrmMain::calculateRequested);
    connect(ui.mnuMayan, &QAction::triggered, this, &FrmMain::calculateRequested);
    connect(ui.mnuExit, &QAction::triggered, this, &FrmMain::close);
    connect(ui.mnuAbout, &QAction::triggered, this, &FrmMain::aboutRequested);

    linkSharedWebControls(ui, ui.cmdCalculate);
    returnKeyboardAfterMenus(ui.menubar);

    condenseCaptionsToFit(this);
    fixClientSizeAndCentre(this);
}

FrmMain::~FrmMain()
{
    // The window's controls go after this, and the focus with them.
    disconnect(m_focusWatch);
}

bool FrmMain::ValidateInput()
{
    if (ui.txtName->text().isEmpty()) {
        showMessage(this, tr("Please Enter Your Horse's Name !"), QMessageBox::Information);
        ui.txtName->setFocus();
        return false;
    }
    // Every fourth year of the list (1901 to 2050) is a leap year, in Qt's
    // calendar as in the plain rule.
    const int year = ui.cboYear->currentText().toInt();
    const int month = ui.cboMonth->currentIndex() + 1;
    const int day = ui.cboDate->currentIndex() + 1;
    if (!QDate::isValid(year, month, day)) {
        // Two messages that differ in the space before "!": February's has none.
        showMessage(this, month == 2 ? tr("Please Enter Correct Date Or Month!") : tr("Please Enter Correct Date Or Month !"),
                    QMessageBox::Information);
        return false;
    }
    return true;
}

int FrmMain::monthIndex() const { return ui.cboMonth->currentIndex(); }

QString FrmMain::dayText() const { return ui.cboDate->currentText(); }

void FrmMain::bringOfferToFront(bool coBrand)
{
    (coBrand ? static_cast<QWidget*>(ui.lblCobrand) : ui.lblFullBrand)->raise();
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui.txtName)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterNameKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        return filterNameComposition(static_cast<QInputMethodEvent*>(event));
    case QEvent::ContextMenu:
        showNameMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // The middle button pastes the primary selection (X11, and Wayland
        // compositors that have one).
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            refuseNamePaste();
        return true;
    }
    case QEvent::Drop:
        event->ignore();
        refuseNamePaste();
        return true;
    default:
        return false;
    }
}

// Text pasted or dropped into the name arrives whole, not key by key: like
// Ctrl+V, it is refused, whichever way it comes.
void FrmMain::refuseNamePaste()
{
    // Never from inside a drag or a mouse event: the message waits for the
    // event loop.
    QTimer::singleShot(0, this, [this] { showMessage(this, tr("Please Enter only Letters"), QMessageBox::Information); });
}

// The field's own menu, whose Paste goes the same way as every other paste.
void FrmMain::showNameMenu(const QPoint& where)
{
    QMenu* menu = ui.txtName->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt 6.4 names none of this menu's entries (later versions name Paste
    // "edit-paste"), so Qt's Paste is found by the text Qt gives it, in Qt's
    // own translation, and named as later versions name it.
    static const char kQtLineEdit[] = "QLineEdit";
    static const char kQtPaste[] = "&Paste";
    const QString pasteText = QCoreApplication::translate(kQtLineEdit, kQtPaste);
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(pasteText)) {
            action->setObjectName(QStringLiteral("edit-paste"));
            action->disconnect();
            connect(action, &QAction::triggered, this, &FrmMain::refuseNamePaste);
        }
    }
    menu->popup(where);
}

// Returns true when the key press has been dealt with here.
bool FrmMain::filterNameKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // Shift+Insert and the Paste key paste as Ctrl+V does.
    if (event->key() == Qt::Key_Paste || event->matches(QKeySequence::Paste)) {
        showMessage(this, tr("Please Enter only Letters"), QMessageBox::Information);
        return true;
    }
    const int code = typedCharacterCode(event);
    if (code == kShortcut)
        return true;
    if (code < 0)
        return false;
    const int accepted = FilterNameKey(code);
    if (accepted == 0) {
        showMessage(this, tr("Please Enter only Letters"), QMessageBox::Information);
        return true;
    }
    if (accepted == code && (code == kBackspace || code == kEnter || code == kSpace))
        return false;
    ui.txtName->insert(QString(QChar(accepted)));
    return true;
}

// Text composed from several keys (a dead key and a letter, a compose
// sequence, an input method) arrives without a key press of its own; each of
// its characters goes through the same filter as a typed one.
bool FrmMain::filterNameComposition(QInputMethodEvent* event)
{
    QString accepted;
    bool refused = false;
    for (const QChar c : event->commitString()) {
        const int code = FilterNameKey(c.unicode());
        if (code == 0)
            refused = true;
        else if (code != kBackspace && code != kEnter)
            accepted += QChar(code);
    }
    if (!accepted.isEmpty())
        ui.txtName->insert(accepted);
    if (refused)
        showMessage(this, tr("Please Enter only Letters"), QMessageBox::Information);
    return true;
}

void FrmMain::followFocus(QWidget* now)
{
    // The menu bar holds the focus only while a menu is in use; and while the
    // window goes, Qt may move the focus on inside it.
    if (now && now->window() == this && isVisible() && isActiveWindow() && !qobject_cast<QMenuBar*>(now))
        m_lastFocus = now;
}

void FrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Back from a reading, the window comes back with the focus where it was.
    if (m_lastFocus && m_lastFocus->isEnabled() && m_lastFocus->focusPolicy() != Qt::NoFocus)
        m_lastFocus->setFocus(Qt::OtherFocusReason);
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    Q_EMIT closing();
    event->accept();
}
