#include "frmNagScreen2.h"

#include "accessibility.h"
#include "appearance.h"
#include "messages.h"
#include "web/links.h"
#include "web/randomsource.h"
#include "weblinks.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>

#include <array>

namespace {

constexpr int kLineLength = 255;
constexpr int kMessageLength = 10000;
static_assert(9 * (4 * kLineLength + kMessageLength) + 1000 < kLongestLaunchableAddress,
              "a filled-in form fits in one browser address");

// A line cut at its maximum length is cut wherever the length falls, and may
// leave half of a character made of two UTF-16 units: that half goes too.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        const auto paired = [&text](qsizetype i) {
            if (text.at(i).isHighSurrogate())
                return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            if (text.at(i).isLowSurrogate())
                return i > 0 && text.at(i - 1).isHighSurrogate();
            return true;
        };
        QString kept;
        kept.reserve(text.size());
        int keptBeforeCursor = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!paired(i))
                continue;
            kept += text.at(i);
            if (i < cursor)
                ++keptBeforeCursor;
        }
        if (kept.size() != text.size()) {
            text = kept;
            cursor = keptBeforeCursor;
        }
        return Acceptable;
    }
};

struct HintedField {
    QWidget* field;
    ReferralField hint;
};

// The form's fields, each with the hint it shows while empty.
std::array<HintedField, 5> hintedFields(const Ui::frmNagScreen2& ui)
{
    return {{{ui.txtName, ReferralField::ReferrerName},
             {ui.txtEmail, ReferralField::ReferrerEmail},
             {ui.txtFriendName, ReferralField::FriendName},
             {ui.txtFriendEmail, ReferralField::FriendEmail},
             {ui.txtMessage, ReferralField::Message}}};
}

// The field's hint in the language shown, or a null text for other objects.
QString hintOf(const Ui::frmNagScreen2& ui, const QObject* field)
{
    for (const HintedField& f : hintedFields(ui)) {
        if (f.field == field)
            return referralHint(f.hint);
    }
    return {};
}

} // namespace

QString FrmNagScreen2::supportText(int value)
{
    switch (value) {
    case 0:
        return tr("Rozizez Softwares, such as this can be created and maintained only with your support. "
                  "The best way to support Ruridez is to visit Ruridez regularly and take part in the "
                  "discussions and other activities on the board.");
    case 1:
        return tr("Visit Ruridez regularly. Support Ruridez by taking part in the discussions and other "
                  "activities. These softwares cannot be supported and maintained, without you regularly "
                  "visiting Ruridez");
    case 2:
        return tr("Ruridez is a FREE online discussion forum for all things rozizez. To help Ruridez "
                  "develop and maintain this software visit Ruridez regularly.");
    default:
        return tr("Ruridez needs your help. All you need to do is visit Ruridez regularly and take part "
                  "in the various discussions and activites to help us maintain and develop more Rozizez "
                  "Softwares.");
    }
}

FrmNagScreen2::FrmNagScreen2(RandomSource& random, QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);

    // Topmost from the start: changing the flags of a window already on
    // screen would hide it and create a new native window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);

    random.seedFromClock();
    ui.Label2->setText(supportText(drawBelow(random.next(), 4)));

    ui.Picture1->setPixmap(programIconPixmap(32));
    for (const HintedField& f : hintedFields(ui)) {
        QWidget* field = f.field;
        const QString hint = referralHint(f.hint);
        setFieldText(field, field == ui.txtMessage ? hint + QStringLiteral("\r\n") : hint);
        field->setAccessibleName(hint); // the hint goes when the user types
        field->installEventFilter(this);
    }
    // The form holds no more than one browser address can carry, even with
    // every character percent-encoded as 9 bytes; a paste of any size is cut
    // there at once.
    for (QLineEdit* line : {ui.txtName, ui.txtEmail, ui.txtFriendName, ui.txtFriendEmail}) {
        line->setMaxLength(kLineLength);
        line->setValidator(new WholeCharacters(line));
    }
    ui.txtMessage->setMaxLength(kMessageLength);
    ui.cmdClose->setFocus();
    // Out of everyone's sight, below the edge of its frame: a screen reader
    // does not speak it either, though Tab still passes through it.
    hideFromScreenReaders(ui.txtMessage);
    setAccessibleDescription(tr("The closing screen of VX Zavovidovu. Exit ends the program; "
                                "the form below refers a friend."));

    // The check box is used as a link: it is never ticked, and each click
    // opens the forum once. A screen reader presents it as a link.
    ui.Check1->setCheckable(false);
    connect(ui.Check1, &QCheckBox::clicked, this, [] { OpenLink(Link::Home); });
    ui.Check1->setCursor(Qt::PointingHandCursor);
    linkCaptions(ui.txtMessage, {{ui.lblGoToHome, Link::SoftwareSite}});
    connect(ui.cmdSubmit, &QPushButton::clicked, this, &FrmNagScreen2::submitReferral);
    connect(ui.cmdClose, &QPushButton::clicked, this, &FrmNagScreen2::exitRequested);

    condenseCaptionsToFit(this);
    fixClientSizeAndCentre(this);
}

QString FrmNagScreen2::messageText() const
{
    return ui.txtMessage->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void FrmNagScreen2::setMessageText(const QString& text)
{
    QString plain = text;
    ui.txtMessage->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString FrmNagScreen2::fieldText(QWidget* field) const
{
    if (field == ui.txtMessage)
        return messageText();
    return static_cast<QLineEdit*>(field)->text();
}

void FrmNagScreen2::setFieldText(QWidget* field, const QString& text)
{
    if (field == ui.txtMessage)
        setMessageText(text);
    else
        static_cast<QLineEdit*>(field)->setText(text);
}

bool FrmNagScreen2::eventFilter(QObject* watched, QEvent* event)
{
    const QString hint = hintOf(ui, watched);
    if (hint.isNull())
        return QWidget::eventFilter(watched, event);
    auto* field = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (trimSpaces(fieldText(field)) == hint) {
            // Qt tells a screen reader of the focus only after this; told of
            // the hint going first, Orca would take that notice for a repeat
            // and say nothing. With a screen reader about, the hint goes once
            // the focus is told, and at the latest before the first key.
            m_hintToClear = field;
            if (QAccessible::isActive())
                QMetaObject::invokeMethod(this, &FrmNagScreen2::clearHint, Qt::QueuedConnection);
            else
                clearHint();
        }
        break;
    case QEvent::FocusOut:
        m_hintToClear = nullptr;
        if (trimSpaces(fieldText(field)).isEmpty())
            setFieldText(field, hint);
        break;
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        clearHint();
        if (event->type() == QEvent::KeyPress
            && (field == ui.txtEmail || field == ui.txtFriendEmail)
            && static_cast<QKeyEvent*>(event)->text() == QLatin1String(" ")) {
            showMessage(this, tr("Email Address Cannot Contain Space"), QMessageBox::Critical);
            field->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmNagScreen2::clearHint()
{
    // Text pasted with the mouse meanwhile stays, and so does the hint with it.
    QWidget* field = std::exchange(m_hintToClear, nullptr);
    if (field && field->hasFocus() && trimSpaces(fieldText(field)) == hintOf(ui, field))
        setFieldText(field, QString());
}

void FrmNagScreen2::submitReferral()
{
    m_referral.referrerName = trimSpaces(ui.txtName->text());
    m_referral.referrerEmail = trimSpaces(ui.txtEmail->text());
    m_referral.message = trimSpaces(messageText());
    m_referral.friendName = trimSpaces(ui.txtFriendName->text());
    m_referral.friendEmail = trimSpaces(ui.txtFriendEmail->text());

    const QString problem = referralProblem(m_referral);
    if (!problem.isEmpty()) {
        showMessage(this, problem, QMessageBox::Critical);
        return;
    }
    if (!OpenAddress(referralAddress(m_referral))) {
        showMessage(this,
                    tr("Your browser could not be opened with this recommendation. If your message is very long, "
                       "please shorten it and try again."),
                    QMessageBox::Critical);
    }
}

void FrmNagScreen2::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT exitRequested();
}

void FrmNagScreen2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Wayland lets no window stay above the others (the compositor alone
    // stacks them), so the most the exit screen can do is ask, each time it
    // appears, to come to the front and take the keyboard.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        raise();
        activateWindow();
    }
}
