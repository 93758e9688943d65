// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs body as a user who is not root, so that permission cases run
// whoever runs the tests. Run by root, body runs in a child that gives up
// root for nobody's user and group, with folder given to nobody first; a
// failed check in the child fails the test.
inline void AsUser(const QString &folder, const std::function<void()> &body)
{
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t Nobody = 65534;
    QVERIFY(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody) == 0);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(2);
        body();
        std::fflush(stdout);
        ::_exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    QVERIFY(::waitpid(child, &status, 0) == child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the case failed as a user who is not root");
}
