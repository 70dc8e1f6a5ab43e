/*
 * Gives a QLineEdit in normal echo mode a Qt accessibility view that answers the text and
 * editable-text interfaces straight from the line edit: its text, selection, cursor and read-only
 * flag. No state is kept here; every call reaches the widget through edit(). The whole text is
 * reported as one attribute run, and the view counts as invalid while the edit is hidden. All
 * edits go through replaceText, which checks the offsets and the read-only flag before rewriting
 * the whole text with setText.
 */
#include "accessibility/accessiblelineedit.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    // Returns the matching base-class pointer so that Qt's queries for the text and editable-text
    // interfaces reach the methods below; any other interface type falls to the widget's default.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Qt tells nothing of an object that is not valid (see the header).
    bool isValid() const override { return QAccessibleWidget::isValid() && edit()->isVisible(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    // Only the Value text changes the edit's contents, and a read-only edit ignores it without any
    // report; other texts, such as the name, go to the base class.
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!edit()->isReadOnly())
            edit()->setText(text);
    }

    // Read fresh from the edit on each call, so readOnly and editable are always exact opposites.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    // Text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // The edit holds at most one selection, so any index but 0, or no selected text, leaves
        // both offsets at 0.
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    // With a single selection possible, adding one replaces whatever was selected.
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length, so offsets 2..5 become start 2, length 3.
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }

    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        // For "Guest", offsets 1..3 give "ue"; mid trims a range that runs past the end.
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(edit()->text().size()); }

    QRect characterRect(int offset) const override
    {
        // Measures displayText, the string the edit draws.
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        // Where the line edit lays the text out, as near as its public face tells.
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect inner = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        // The first character starts two pixels right of the content box once the text margins are
        // removed; each later character is shifted by the advance of the text before it.
        const int x =
            inner.left() + HorizontalMargin + metrics.horizontalAdvance(shown.left(offset));
        // Centres the line vertically: with an inner height of 20 and a font height of 14, y is
        // inner.top() + 3.
        const int y = inner.top() + (inner.height() - metrics.height()) / 2;
        const QRect local(x, y, metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        // Converted to screen coordinates, the same space that offsetAtPoint maps back from with
        // mapFromGlobal.
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Moving the cursor to the end first and then to the start makes the edit scroll over the
        // range, leaving the cursor at startIndex.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // The text has one look throughout: one run, from its start to its end.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // Editable text.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }

    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // Inserting at the end is allowed, because start and end may both equal the length; for
        // "Guest", replacing 1..3 with "o" gives "Gost".
        if (edit()->isReadOnly() || startOffset < 0 || startOffset > endOffset ||
            endOffset > characterCount())
            return;
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // Qt's QLineEdit keeps this much room left of the text.
    static constexpr int HorizontalMargin = 2;

    // The only constructor takes a QLineEdit, so the cast back always matches the widget.
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
};

} // namespace

QAccessibleInterface *Platform::AccessibleLineEditFor(QObject *object)
{
    // Anything that is not a line edit, or one that masks its text, gets null, so the factory
    // falls through to Qt's own view.
    auto *edit = qobject_cast<QLineEdit *>(object);
    // What a password field shows is Qt's to say.
    if (!edit || edit->echoMode() != QLineEdit::Normal)
        return nullptr;
    return new AccessibleLineEdit(edit);
}
