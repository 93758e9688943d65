// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/inifile.h"
#include "ui/frmorvik.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// The schedule window as a new user meets it, the starter file loaded and no
// link, for benchmarks that tick it by hand: its own timer is stopped.
class StarterWindow
{
public:
    explicit StarterWindow(Clock clock)
    {
        const QString file = m_dir.filePath(QStringLiteral("Timers.Ini"));
        if (!QFile::copy(QStringLiteral(TIMERS_EXAMPLES_DIR "/Timers.Ini"), file))
            return;
        m_window = std::make_unique<FrmOrvik>(std::move(clock), IniFile(m_dir.path()), LinkEndpoints{});
        if (!m_window->Load().isEmpty()) {
            m_window.reset();
            return;
        }
        for (QTimer *timer : m_window->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
            timer->stop();
        m_window->show();
    }

    // Null when the starter file could not be loaded.
    FrmOrvik *Window() const { return m_window.get(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FrmOrvik> m_window;
};
