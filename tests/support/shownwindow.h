// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/inifile.h"
#include "ui/frmorvik.h"

#include "support/inifixture.h"
#include "support/loopback.h"

#include <QTest>

#include <memory>

// The schedule window at noon on file in folder, loaded, shown and active,
// as the user meets it; null where any of that failed.
inline std::unique_ptr<FrmOrvik> ShownWindow(const QString &folder, const QByteArray &file)
{
    if (!IniFixture::Write(folder, file))
        return nullptr;
    auto window = std::make_unique<FrmOrvik>([] { return ClockTime{12, 0, 0}; }, IniFile(folder), LoopbackEndpoints());
    if (!window->Load().isEmpty())
        return nullptr;
    window->show();
    return QTest::qWaitForWindowActive(window.get()) ? std::move(window) : nullptr;
}
