// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "controls.h"
#include "form.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace platform {
namespace {

// Looks no further than the direct parent, so a control nested in another widget, or without a
// parent, gives null; every caller tests for that.
Form *formOf(const QWidget *control)
{
    return qobject_cast<Form *>(control->parentWidget());
}

// The label that names `control`, as a relation.
QList<QPair<QAccessibleInterface *, QAccessible::Relation>> labelRelation(
    const QWidget *control, QAccessible::Relation match)
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations;
    // `match` is a set of flags, so the query may ask for several relations at once; without the
    // Label bit the list stays empty.
    if (match & QAccessible::Label) {
        if (const Form *form = formOf(control); form && form->labelOf(control))
            relations.append({QAccessible::queryAccessibleInterface(form->labelOf(control)), QAccessible::Label});
    }
    return relations;
}

// Serves a caption both as the widget's name and as text that can be walked character by
// character. Nothing is stored here: each answer is taken from the label at the time of the
// question, so it can't go stale when the caption changes.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LabelAccessible(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    // The cast holds because the constructor takes nothing but a Label.
    Label *label() const { return static_cast<Label *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is a second base class at an address of its own. The cast must come
        // before the conversion to void *, or the caller would read the wrong base through the
        // pointer.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return label()->caption();
        return QAccessibleWidget::text(type);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        // A label can stand on both sides: it may itself be named by another label, and it may
        // name a control. The two directions are gathered into one list.
        auto relations = labelRelation(label(), match);
        if (match & QAccessible::Labelled) {
            if (const Form *form = formOf(label()); form && form->labelledBy(label()))
                relations.append(
                    {QAccessible::queryAccessibleInterface(form->labelledBy(label())), QAccessible::Labelled});
        }
        return relations;
    }

    // A caption is read, not edited: no cursor, no selection.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void scrollToSubstring(int, int) override { }

    QString text(int startOffset, int endOffset) const override
    {
        // Offsets are a half-open range while mid() takes a length: 3 to 7 becomes mid(3, 4),
        // characters 3, 4, 5 and 6.
        return label()->caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->caption().size()); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        // An empty run at `offset` with an empty string: no formatting is reported.
        return QString();
    }

    // Only the characters on show have a place; the lines are those the label draws.
    QRect characterRect(int offset) const override
    {
        // A QTextLine is only a handle into its layout, so `lines` has to stay alive for as long
        // as the loop uses one.
        const auto lines = label()->shownLines();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // A line that starts at 10 and is 5 long holds offsets 10 to 14; offset 15 belongs to
            // the next line.
            if (offset < line.textStart() || offset >= line.textStart() + line.textLength())
                continue;
            // In right-to-left text the edge after a character lies to the left of the one before
            // it, hence the qMin and qMax below.
            const qreal left = line.cursorToX(offset);
            const qreal right = line.cursorToX(offset + 1);
            const QRectF box(
                QPointF(qMin(left, right), line.y()), QPointF(qMax(left, right), line.y() + line.height()));
            return QRect(label()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
        }
        // An offset on none of the shown lines gets an empty rectangle.
        return QRect();
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = label()->mapFromGlobal(point);
        const auto lines = label()->shownLines();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // The natural width ends where the text does, so the blank rest of a line is no hit.
            // The lower bounds are inclusive and the upper ones exclusive, which keeps a point on
            // the border of two adjoining lines from matching both.
            if (local.y() >= line.y() && local.y() < line.y() + line.height() && local.x() >= line.x()
                && local.x() < line.x() + line.naturalTextWidth())
                return line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        }
        return -1;
    }
};

// A line edit as assistive technology knows it, named by the label before it
// in the tab order.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(TextBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    TextBox *box() const { return static_cast<TextBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return box()->text();
        // An accessible name set on the box itself wins; the label's caption is used only when
        // there is none.
        if (type == QAccessible::Name && box()->accessibleName().isEmpty()) {
            if (const Form *form = formOf(box()); form && form->labelOf(box()))
                return form->labelOf(box())->caption();
        }
        return QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString &text) override
    {
        // Only the value can be written; a request to set any other text is ignored.
        if (type == QAccessible::Value)
            box()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return labelRelation(box(), match);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, number 0. Any other index, or no selection,
        // leaves both offsets at 0.
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // With a single selection to offer, adding one replaces the one before.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // Moving the cursor makes the line edit scroll it into view, so the cursor itself is moved
    // too.
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }

    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // Where the character stands while the whole text fits in the box, as it
    // does for any surname.
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        // Rebuilds the frame option so that the style can tell where the contents lie inside the
        // frame. initFrom() doesn't set the line width, so it is asked for separately.
        QStyleOptionFrame option;
        option.initFrom(box());
        option.lineWidth = box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box());
        const QRect area
            = box()->style()->subElementRect(QStyle::SE_LineEditContents, &option, box()) - box()->textMargins();
        const QFontMetrics metrics(box()->font());
        const int width = metrics.horizontalAdvance(text);
        // Alignment and layout direction decide where the text begins; only the left edge is
        // needed.
        const int start
            = QStyle::alignedRect(box()->layoutDirection(), box()->alignment(), QSize(width, metrics.height()), area)
                  .left();
        // The width of the text before the character gives its place: with characters 8 pixels
        // wide, offset 3 begins 24 pixels after `start`.
        return QRect(box()->mapToGlobal(QPoint(start + metrics.horizontalAdvance(text.left(offset)), area.top())),
            QSize(metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // Selecting and then deleting goes through the line edit's own editing, so the change can
        // be undone, as setText() would not allow.
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->del();
    }
    void insertText(int offset, const QString &text) override
    {
        // Setting the cursor also drops any selection, which insert() would otherwise overwrite.
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // insert() puts the new text in place of whatever is selected.
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->insert(text);
    }
};

// Qt calls this when it needs an interface for an object, and takes ownership of the one returned.
// The class name is ignored, since the casts also recognise derived classes.
QAccessibleInterface *accessibleControl(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<Label *>(object))
        return new LabelAccessible(label);
    if (auto *box = qobject_cast<TextBox *>(object))
        return new TextBoxAccessible(box);
    if (auto *form = qobject_cast<Form *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    // Null leaves the object to Qt's other factories, so ordinary widgets keep their usual
    // interfaces.
    return nullptr;
}

void installFactory()
{
    QAccessible::installFactory(accessibleControl);
}

} // namespace

// Runs while the application object is being constructed, so the factory is in place before a form
// can be made.
Q_COREAPP_STARTUP_FUNCTION(installFactory)

void captionChanged(Label &label, const QString &old)
{
    // Nothing is built for nobody: a long verdict line costs nothing here.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent nameChanged(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    // The event carries the old and the new text, both from offset 0. The new one is read from the
    // label, so the caption must already be changed when this function is called.
    QAccessibleTextUpdateEvent textChanged(&label, 0, old, label.caption());
    QAccessible::updateAccessibility(&textChanged);
}

} // namespace platform
