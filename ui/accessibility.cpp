/*
 * Gives screen readers their own view of the program's controls. A factory installed with
 * installProgramAccessibility builds a custom QAccessibleWidget subclass for a link caption, a
 * dialog, a check box, a group box or a plain widget that is a window, and returns null for
 * anything else. hideFromScreenReaders sets a dynamic property that the group box interface reads
 * when it lists its children. sayEntryChanges attaches an EntrySpeaker, owned by the drop-down
 * list, that copies the current entry into the list's description and sends a focus event on the
 * entry when the keyboard changes it.
 */
#include "accessibility.h"

#include "linklabel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>

namespace {

// Set to true by hideFromScreenReaders and read by GroupAccessible::inSight; only a true value
// hides a child.
constexpr char kOutOfSight[] = "zvOutOfSight";

// Drops mnemonic ampersands but keeps a doubled one as a single literal. For example, "Save &&
// E&xit" becomes "Save \x01 E&xit", then "Save \x01 Exit", then "Save & Exit".
QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* caption)
        : QAccessibleWidget(caption, QAccessible::Link)
    {
    }

    // Named by its caption, not by the frame around it as Qt names other controls.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && caption()->accessibleName().isEmpty())
            return caption()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Hidden behind the caption in front: a sighted user cannot see it either.
        if (caption()->isCovered())
            s.invisible = true;
        return s;
    }

    // The same press action name is listed here, carried out through LinkLabel::activate in
    // doAction, and bound to Return and Space; any other name goes to the base class.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            caption()->activate();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    // The cast holds because programInterface builds this interface only for objects whose class
    // name is LinkLabel.
    LinkLabel* caption() const { return static_cast<LinkLabel*>(widget()); }
};

class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Read on every query, so a setModal call made after the interface exists is still
        // reported.
        s.modal = widget()->isModal();
        return s;
    }
};

// A check box that cannot be ticked is a link; one that can stays a check box.
class CheckBoxAccessible : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(QCheckBox* box)
        : QAccessibleWidget(box, QAccessible::CheckBox)
    {
    }

    // Checked on every call, so a box that gains or loses checkability changes role without a new
    // interface.
    QAccessible::Role role() const override { return box()->isCheckable() ? QAccessible::CheckBox : QAccessible::Link; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && box()->accessibleName().isEmpty())
            return withoutMnemonic(box()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A box that cannot be ticked is presented as a link, so its checkable and checked flags
        // stay unset.
        if (box()->isCheckable()) {
            s.checkable = true;
            s.checked = box()->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override { return QStringList(ownAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& name) override
    {
        if (name == ownAction())
            box()->click();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == ownAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }
    // Switches with role(): a checkable box offers toggle and a link offers press, and doAction
    // clicks the box for either.
    QString ownAction() const { return box()->isCheckable() ? toggleAction() : pressAction(); }
};

// A frame with a title, whose children out of everyone's sight are left out.
class GroupAccessible : public QAccessibleWidget {
public:
    explicit GroupAccessible(QGroupBox* group)
        : QAccessibleWidget(group, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonic(static_cast<QGroupBox*>(widget())->title());
        return QAccessibleWidget::text(t);
    }

    // childCount, child and indexOfChild all use the same filtered list, so their indices agree.
    // With base children A, hidden B and C, the count is 2, child(1) is C and indexOfChild(C) is
    // 1.
    int childCount() const override { return int(inSight().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = inSight();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(inSight().indexOf(const_cast<QAccessibleInterface*>(child))) : -1;
    }

private:
    QList<QAccessibleInterface*> inSight() const
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            // A child with no object is kept; only one whose object has the property set to true
            // is dropped.
            if (child && !(child->object() && child->object()->property(kOutOfSight).toBool()))
                children << child;
        }
        return children;
    }
};

// Keeps a drop-down list's description on its entry, which Orca reads after
// the list's label when the list gets the focus; and has a change of entry
// made from the keyboard, with the list closed, read out as the list's
// current entry getting the focus, as it does when the list is open.
class EntrySpeaker : public QObject {
public:
    explicit EntrySpeaker(QComboBox* list)
        : QObject(list)
        , m_list(list)
    {
        // Set at construction, so the description holds the entry before any focus or change
        // event.
        list->setAccessibleDescription(list->currentText());
        list->installEventFilter(this);
        connect(list, &QComboBox::currentIndexChanged, this, &EntrySpeaker::entryChanged);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            m_list->setAccessibleDescription(m_list->currentText());
        // Only watches the events: it never consumes one.
        return QObject::eventFilter(watched, event);
    }

private:
    void entryChanged()
    {
        // Without the focus there is nothing to speak, so only the description is updated.
        if (!m_list->hasFocus()) {
            m_list->setAccessibleDescription(m_list->currentText());
            return;
        }
        // An open list tells of its entries itself.
        QAbstractItemView* entries = m_list->view();
        // Returns when the popup is open, when no entry is current (index -1), or when no
        // assistive technology is listening, which skips the lookups below.
        if (entries->isVisible() || m_list->currentIndex() < 0 || !QAccessible::isActive())
            return;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(entries);
        QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
        // Takes the cell at the current row and at the model column the list displays.
        QAccessibleInterface* entry = table ? table->cellAt(m_list->currentIndex(), m_list->modelColumn()) : nullptr;
        // The focus event names the entry by its index among the view's children; if the cell
        // cannot be found there, nothing is sent.
        const int child = entry ? list->indexOfChild(entry) : -1;
        if (child < 0)
            return;
        // Sent from the popup's view even though it is closed, so readers speak the entry as newly
        // focused, just as they do when the list is open.
        QAccessibleEvent focus(entries, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }

    // The list is this object's parent, so the pointer stays valid for this object's whole life.
    QComboBox* m_list;
};

// Chooses the interface by the class name Qt passes in. A null return leaves the object to Qt's
// other factories.
QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("LinkLabel"))
        return new LinkAccessible(static_cast<LinkLabel*>(widget));
    if (className == QLatin1String("QDialog"))
        return new DialogAccessible(widget);
    if (className == QLatin1String("QCheckBox"))
        return new CheckBoxAccessible(static_cast<QCheckBox*>(widget));
    if (className == QLatin1String("QGroupBox"))
        return new GroupAccessible(static_cast<QGroupBox*>(widget));
    // Qt would present a plain widget as a client area even when it is a window of its own.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installProgramAccessibility() { QAccessible::installFactory(programInterface); }

// The EntrySpeaker is owned by the list and is deleted with it.
void sayEntryChanges(QComboBox* list) { new EntrySpeaker(list); }

// Only a group box's interface reads this mark, when it lists its children.
void hideFromScreenReaders(QWidget* control) { control->setProperty(kOutOfSight, true); }
