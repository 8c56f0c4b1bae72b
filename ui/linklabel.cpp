#include "linklabel.h"

#include "accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    installProgramAccessibility();
    setCursor(Qt::PointingHandCursor);
    // Tab only: a click opens the page and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

bool LinkLabel::isCovered() const
{
    const QWidget* parent = parentWidget();
    if (!parent || isWindow())
        return false;
    // Later children are drawn in front of earlier ones.
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
        if (sibling && !sibling->isWindow() && !sibling->isHidden()
            && !sibling->testAttribute(Qt::WA_TransparentForMouseEvents) && sibling->geometry().contains(geometry()))
            return true;
    }
    return false;
}

void LinkLabel::activate() { Q_EMIT clicked(); }

bool LinkLabel::event(QEvent* event)
{
    const bool result = QLabel::event(event);
    if (event->type() == QEvent::Show)
        updateReach();
    // Raising or lowering one caption may cover or uncover its siblings.
    if (event->type() == QEvent::ZOrderChange && parentWidget()) {
        for (LinkLabel* caption : parentWidget()->findChildren<LinkLabel*>(Qt::FindDirectChildrenOnly))
            caption->updateReach();
    }
    return result;
}

void LinkLabel::updateReach()
{
    const bool covered = isCovered();
    const Qt::FocusPolicy policy = covered ? Qt::NoFocus : Qt::TabFocus;
    if (policy == focusPolicy())
        return;
    if (covered && hasFocus())
        focusNextPrevChild(true);
    setFocusPolicy(policy);
    QAccessible::State changed;
    changed.invisible = true;
    changed.focusable = true;
    QAccessibleStateChangeEvent notice(this, changed);
    QAccessible::updateAccessibility(&notice);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!plain)
            break;
        // A held key opens the page once. The caption tells a held key
        // itself: Qt on Windows reports a press as a repeat when the release
        // of the key's last press went to a window that closed on that press
        // (About, closed with Enter), and that press is a new one here.
        if (m_heldKey != event->key()) {
            m_heldKey = event->key();
            activate();
        }
        event->accept();
        return;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == m_heldKey && !event->isAutoRepeat())
        m_heldKey = 0;
    QLabel::keyReleaseEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event)
{
    // The release of a key held while the focus leaves goes elsewhere.
    m_heldKey = 0;
    QLabel::focusOutEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = std::exchange(m_pressed, false);
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
