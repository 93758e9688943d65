// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// What assistive technology reads of a text box, in place of Qt's own;
// the program gives it to every QLineEdit.
//
// Qt 6.4's line-edit interface asks QAccessibleTextInterface's default
// text boundaries, which never return for a word, sentence or paragraph at
// the text's end ("Drie" at offset 4, "06 : 30" at 7): it waits in a loop
// for a next boundary that is not there, at full CPU, and the program with
// it. No part of that interface can be replaced alone, so this one answers
// every text request from the box's public API: the boundaries by
// QTextBoundaryFinder, ending at the text's ends; a line, a paragraph or no
// boundary as the whole text, which is one line. A read-only box takes no
// text, as it takes no key. It can go once the distribution's Qt answers
// accessibility_test's textAroundAnOffset with its own interface.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *edit() const;
    // What the validator refuses outright is not inserted: a line edit takes
    // in all of an insert, keeping each character for its own undo, before
    // its validator may refuse it.
    bool Refuses(int startOffset, int endOffset, const QString &text) const;
    // The item of the boundary type that holds offset, as [start, end).
    void ItemAt(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const;
};
