// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/closequestion.h"

#include "link/controllerlink.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <utility>

CloseQuestion::CloseQuestion(QWidget *window)
    : QObject(window)
    , m_window(window)
{ }

void CloseQuestion::Ask()
{
    m_box = new QMessageBox(QMessageBox::Question, QStringLiteral("Timers"),
        QCoreApplication::translate("FrmOrvik", "The controller has not been sent the last changes."),
        QMessageBox::NoButton, m_window);
    m_box->setInformativeText(QCoreApplication::translate("FrmOrvik",
        "Send them now and then close, once the controller answers or after %1 seconds; close without sending "
        "them; or cancel and go back to the schedule. Unsent, they go with the next connect.")
                                  .arg(ControllerLink::EndWait.count()));
    QPushButton *send
        = m_box->addButton(QCoreApplication::translate("FrmOrvik", "&Send and close"), QMessageBox::AcceptRole);
    QPushButton *leave = m_box->addButton(
        QCoreApplication::translate("FrmOrvik", "Close &without sending"), QMessageBox::DestructiveRole);
    m_box->addButton(QMessageBox::Cancel);
    m_box->setDefaultButton(send);
    m_box->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_box, &QMessageBox::finished, this, [this, send, leave] {
        const QAbstractButton *clicked = std::exchange(m_box, nullptr)->clickedButton();
        m_answer = clicked == send ? Answer::Send : clicked == leave || m_unwatched ? Answer::Leave : Answer::None;
        if (m_answer != Answer::None)
            QTimer::singleShot(0, m_window, [this] { m_window->close(); });
    });
    m_box->open();
}

bool CloseQuestion::Open() const
{
    return m_box != nullptr;
}

CloseQuestion::Answer CloseQuestion::Given() const
{
    return m_answer;
}

void CloseQuestion::Hide()
{
    if (m_box)
        m_box->hide();
}

void CloseQuestion::Unwatched()
{
    m_unwatched = true;
}

bool CloseQuestion::Watched() const
{
    return !m_unwatched;
}
