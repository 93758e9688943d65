// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QTest>

#include <functional>
#include <unistd.h>

// Runs body as a user who is not root, so that permission cases run
// whoever runs the tests. Run by root, the whole process takes nobody's
// user and group as its effective ones for body, with folder given to
// nobody first, and root's back after. Not in a forked child: a child of a
// process with threads can wait for ever on a lock that another thread
// held at the fork.
inline void AsUser(const QString &folder, const std::function<void()> &body)
{
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t Nobody = 65534;
    QVERIFY(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody) == 0);
    QVERIFY(::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0);
    body();
    QVERIFY(::seteuid(0) == 0 && ::setegid(0) == 0);
}
