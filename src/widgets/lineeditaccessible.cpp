// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/lineeditaccessible.h"

#include "widgets/help.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace {

// The finder for a boundary type; none where the whole text is one item.
std::optional<QTextBoundaryFinder::BoundaryType> FinderType(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return std::nullopt;
    }
}

// A line edit's text starts this far inside its contents, as QLineEdit draws it.
constexpr int HorizontalMargin = 2;

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{ }

QLineEdit *LineEditAccessible::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !edit()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    // An empty read-only box is read by its name, where the label beside it
    // says that word already: "Error Error". The label names it then.
    if (t == QAccessible::Name && edit()->isReadOnly() && edit()->text().isEmpty()
        && !relations(QAccessible::Label).isEmpty())
        return {};
    if (t == QAccessible::Value)
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
    if (t == QAccessible::Description)
        return DescriptionOf(edit());
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (edit()->isReadOnly())
        return;
    QString checked = text;
    int position = 0;
    if (edit()->validator() && edit()->validator()->validate(checked, position) != QValidator::Acceptable)
        return;
    edit()->setText(checked);
    // A screen reader's "set text" is a finished edit: the box takes it as Enter.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit(), &enter);
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return text(QAccessible::Value).mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(text(QAccessible::Value).size());
}

void LineEditAccessible::ItemAt(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    const QString shown = text(QAccessible::Value);
    const int length = int(shown.size());
    // As Qt's own interfaces take them: -2 is the caret, -1 the end.
    if (offset == -2)
        offset = cursorPosition();
    else if (offset == -1)
        offset = length;
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > length)
        return;
    const auto type = FinderType(boundaryType);
    if (!type) {
        *startOffset = 0;
        *endOffset = length;
        return;
    }
    // At the end there is no item: an empty one, where the loop of Qt's never ended.
    if (offset == length) {
        *startOffset = *endOffset = length;
        return;
    }
    QTextBoundaryFinder finder(*type, shown);
    finder.setPosition(offset);
    *startOffset = finder.isAtBoundary() ? offset : std::max<int>(int(finder.toPreviousBoundary()), 0);
    finder.setPosition(offset);
    const qsizetype next = finder.toNextBoundary();
    *endOffset = next < 0 ? length : int(next);
}

QString LineEditAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    ItemAt(offset, boundaryType, startOffset, endOffset);
    return *startOffset < 0 ? QString() : text(*startOffset, *endOffset);
}

QString LineEditAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    ItemAt(offset, boundaryType, startOffset, endOffset);
    if (*startOffset <= 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(*startOffset - 1, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    ItemAt(offset, boundaryType, startOffset, endOffset);
    if (*endOffset < 0 || *endOffset >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(*endOffset, boundaryType, startOffset, endOffset);
}

QRect LineEditAccessible::characterRect(int offset) const
{
    // QLineEdit keeps where it draws each character to itself; this is
    // where it stands unscrolled, by the box's alignment.
    const QString shown = edit()->displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(edit()->font());
    const QRect inside = edit()->contentsRect().marginsRemoved(edit()->textMargins());
    int left = inside.left() + HorizontalMargin;
    const int width = metrics.horizontalAdvance(shown);
    if (edit()->alignment() & Qt::AlignRight)
        left = inside.right() - HorizontalMargin - width;
    else if (edit()->alignment() & Qt::AlignHCenter)
        left = inside.left() + (inside.width() - width) / 2;
    const int x = left + metrics.horizontalAdvance(shown.left(offset));
    const int y = inside.top() + (inside.height() - metrics.height()) / 2;
    return QRect(
        edit()->mapToGlobal(QPoint(x, y)), QSize(metrics.horizontalAdvance(shown.at(offset)), metrics.height()));
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    // The caret's place nearest the point is after a character whose right
    // half holds it; the character under the point is asked for.
    const int nearest = edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    return nearest > 0 && characterRect(nearest - 1).contains(point) ? nearest - 1 : nearest;
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run without attributes over the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    // An empty range: del() would take the character after the caret.
    if (edit()->isReadOnly() || endOffset <= startOffset)
        return;
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->del();
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    if (edit()->isReadOnly() || Refuses(offset, offset, text))
        return;
    edit()->setCursorPosition(offset);
    edit()->insert(text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // AT-SPI's "set text contents" comes as a replace of the whole text:
    // the finished edit that setting the value is.
    if (startOffset <= 0 && endOffset >= characterCount()) {
        setText(QAccessible::Value, text);
        return;
    }
    if (edit()->isReadOnly() || Refuses(startOffset, endOffset, text))
        return;
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->insert(text);
}

bool LineEditAccessible::Refuses(int startOffset, int endOffset, const QString &text) const
{
    if (!edit()->validator())
        return false;
    const qsizetype size = edit()->text().size();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, size);
    QString result = edit()->text();
    result.replace(start, std::clamp<qsizetype>(endOffset, start, size) - start, text);
    int position = int(start + text.size());
    return edit()->validator()->validate(result, position) == QValidator::Invalid;
}
