// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// This process's claim on a folder, so that one program at a time keeps the
// "Timers.Ini" in it. The claim is a lock on the folder itself: it needs no
// write access, leaves nothing behind, and goes with its process however
// that ends.
class FolderClaim
{
public:
    explicit FolderClaim(const QString &folder);
    ~FolderClaim();
    FolderClaim(const FolderClaim &) = delete;
    FolderClaim &operator=(const FolderClaim &) = delete;

    // Another process holds the folder. A folder that cannot be opened at
    // all is not refused: reading its file then tells what is wrong.
    bool Refused() const;
    // The process that holds it, such as "process 4242, timers".
    const QString &Holder() const;

private:
    int m_fd = -1;
    bool m_refused = false;
    QString m_holder;
};
