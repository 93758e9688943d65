// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timebox.h"

#include "schedule/timeformats.h"
#include "ui/spinner.h"
#include "widgets/help.h"
#include "widgets/notice.h"
#include "widgets/refusalline.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <QValidator>
#include <algorithm>
#include <utility>

namespace {

// Keeps out what can never become a time; what may still become one is let in while typing.
class TimeValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        switch (ReadTypedTime(input.toStdString()).kind) {
        case TypedTime::Invalid:
            return Invalid;
        case TypedTime::Intermediate:
            return Intermediate;
        case TypedTime::Time:
            break;
        }
        return Acceptable;
    }
};

// A key that does not stay at the box: Tab on, Shift+Tab back, or a
// modifier that has done nothing yet.
bool PassesOn(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

} // namespace

TimeBox::TimeBox(const QString &text, const QRect &geometry, const QString &name, QWidget *parent)
    : EditBox(geometry, name, parent)
    , m_helpPause(new QTimer(this))
{
    setValidator(new TimeValidator(this));
    m_helpPause->setSingleShot(true);
    m_helpPause->setInterval(HelpPause);
    // Said as a notice: Qt 6.4 tells a reader of a new description without its text.
    connect(m_helpPause, &QTimer::timeout, this, [this] {
        EndHelpPause();
        Notice::Announce(HelpOf(this));
    });
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (m_pasting)
            m_pasteRefused = true;
        else
            RefusalLine::Tell(this, m_refusedKey);
    });
    connect(this, &QLineEdit::textEdited, this, [this] {
        ReplaceHelp(this, {});
        RefusalLine::Withdraw(this);
    });
    SetTime(text);
}

void TimeBox::SetSpinner(Spinner *spinner)
{
    m_spinner = spinner;
}

void TimeBox::SetTime(const QString &text)
{
    m_shown = text;
    setText(text);
}

bool TimeBox::Edited() const
{
    return text() != m_shown;
}

void TimeBox::Apply(bool beep)
{
    if (!Edited())
        return;
    const TypedTime typed = ReadTypedTime(text().toStdString());
    if (typed.kind != TypedTime::Time) {
        // Why, in words, spoken and kept as the box's help until the next edit.
        const QString why = QCoreApplication::translate("TimeBox", "%1 is not a time; %2 kept")
                                .arg(text().trimmed().isEmpty() ? QStringLiteral("Nothing") : text().trimmed(),
                                    QString(m_shown).remove(u' '));
        ReplaceHelp(this, why);
        if (beep)
            RefusalLine::Tell(this, why);
        else
            Notice::Announce(why);
        SetTime(m_shown);
        return;
    }
    // The reaction shows the new time; an unchanged one is shown in the box's form here.
    m_spinner->SetValue(typed.minute);
    SetTime(QString::fromStdString(TijdvandeDag(static_cast<std::int16_t>(m_spinner->Value()))));
}

bool TimeBox::event(QEvent *event)
{
    // Every key comes here first, the window's shortcuts and a screen
    // reader's own too, before the reader has it: one at work at the box is
    // not read the help, and its where-am-I finds it.
    if (event->type() == QEvent::ShortcutOverride && !PassesOn(static_cast<QKeyEvent *>(event)))
        EndHelpPause();
    // Ctrl+Z drops a typed time not yet applied, whatever the box's own undo holds.
    if (event->type() == QEvent::ShortcutOverride && IsUndo(static_cast<QKeyEvent *>(event)) && Edited()) {
        event->accept();
        return true;
    }
    return EditBox::event(event);
}

void TimeBox::keyPressEvent(QKeyEvent *event)
{
    if (IsUndo(event) && Edited()) {
        Keep();
        return;
    }
    // Lines with their times set the rows' times; a box keeps the modes.
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text();
        if (const auto rows = ReadRowLines(pasted.toStdString());
            rows && std::all_of(rows->begin(), rows->end(), [](const RowSchedule &row) { return row.WithTimes; })) {
            emit SchedulesPasted(*rows);
            return;
        }
        m_pasting = true;
        m_pasteRefused = false;
        EditBox::keyPressEvent(event);
        m_pasting = false;
        if (m_pasteRefused)
            RefusalLine::Tell(this,
                QCoreApplication::translate("TimeBox", "%1 is neither a time nor a schedule line; nothing was pasted")
                    .arg(pasted.size() > 40 ? pasted.left(40).trimmed() + QStringLiteral("...") : pasted.trimmed()));
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Apply();
        // Selected as after a click: the next time typed replaces it, where
        // typed on at the end it could make no time and would be dropped.
        selectAll();
        return;
    case Qt::Key_Escape:
        Keep();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            QCoreApplication::sendEvent(m_spinner, event);
            return;
        }
        break;
    default:
        break;
    }
    m_refusedKey = RefusalOf(event->text());
    EditBox::keyPressEvent(event);
}

void TimeBox::Keep()
{
    if (Edited())
        Notice::Announce(QCoreApplication::translate("TimeBox", "Kept %1").arg(QString(m_shown).remove(u' ')));
    SetTime(m_shown);
    selectAll();
}

QString TimeBox::RefusalOf(const QString &typed) const
{
    // A key the box turns away is said with what it would have made.
    if (typed.isEmpty() || !typed.front().isPrint())
        return QCoreApplication::translate("TimeBox", "That would be no time; %1 kept").arg(text());
    QString would = text();
    if (hasSelectedText())
        would.replace(selectionStart(), selectionLength(), typed);
    else
        would.insert(cursorPosition(), typed);
    return QCoreApplication::translate("TimeBox", "%1 can be no time; %2 not typed").arg(would, typed);
}

void TimeBox::focusInEvent(QFocusEvent *event)
{
    // The focus comes before the click that brought it; a click into a
    // window that was not active brings it with the window's activation.
    m_clickedIn = event->reason() == Qt::MouseFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    // A refusal's reason lasts until the next change of focus.
    if (event->reason() != Qt::PopupFocusReason)
        ReplaceHelp(this, {});
    // The help waits for a pause, held back before a reader hears of the
    // focus, which Qt tells it after this.
    HoldBackHelp(this, true);
    m_helpPause->start();
    EditBox::focusInEvent(event);
}

void TimeBox::EndHelpPause()
{
    m_helpPause->stop();
    HoldBackHelp(this, false);
}

void TimeBox::mousePressEvent(QMouseEvent *event)
{
    // Into the box's time, a click selects it whole; inside an edit it places the caret.
    const bool selects = std::exchange(m_clickedIn, false) && !Edited() && event->button() == Qt::LeftButton;
    EditBox::mousePressEvent(event);
    if (selects)
        selectAll();
}

void TimeBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    EditBox::mouseDoubleClickEvent(event);
    selectAll();
}

QScrollBar *TimeBox::WindowScrollBar(const QWidget *over)
{
    // In a window that scrolls, the wheel over a box scrolls the window, as
    // over any other part of it, unless the box is the one being edited.
    for (const QWidget *above = over->parentWidget(); above && !over->hasFocus(); above = above->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(above))
            return area->verticalScrollBar()->maximum() > 0 ? area->verticalScrollBar() : nullptr;
    return nullptr;
}

void TimeBox::wheelEvent(QWheelEvent *event)
{
    // Sent on, not ignored: Qt passes on only the window system's own wheel events.
    QScrollBar *window = WindowScrollBar(this);
    QCoreApplication::sendEvent(window ? static_cast<QWidget *>(window) : m_spinner, event);
}

void TimeBox::focusOutEvent(QFocusEvent *event)
{
    // Held back still: a reader that lags behind the keys may read the box
    // as the focus after it has gone.
    m_helpPause->stop();
    // A context menu takes the focus for a moment; the edit goes on after it.
    if (event->reason() != Qt::PopupFocusReason) {
        ReplaceHelp(this, {});
        Apply();
    }
    EditBox::focusOutEvent(event);
}
