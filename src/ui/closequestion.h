// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QMessageBox;
class QWidget;

// The close's question, asked when a user's close would leave the
// controller without the last changes: send them and close, close without
// sending them, or go back. An answer but going back closes the window again.
class CloseQuestion : public QObject
{
public:
    enum class Answer { None, Send, Leave };

    explicit CloseQuestion(QWidget *window);

    void Ask();
    // Asked and not answered yet.
    bool Open() const;
    Answer Given() const;
    void Hide();

    // No one watches the end that follows (a signal, the session's end):
    // nothing is asked, and a question asked is taken as "close without
    // sending".
    void Unwatched();
    bool Watched() const;

private:
    QWidget *m_window;
    QMessageBox *m_box = nullptr;
    Answer m_answer = Answer::None;
    bool m_unwatched = false;
};
