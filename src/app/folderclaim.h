// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

class IniFile;

// This process's claim on a folder, so that one program at a time keeps the
// "Timers.Ini" in it. The claim is a lock on the folder itself: it needs no
// write access, leaves nothing behind, and goes with its process however
// that ends. Where "Timers.Ini" is a symbolic link that a save follows, the
// folder of the file it leads to is claimed too, so that two programs never
// keep one file through two folders. Any user who may read a folder can
// hold its claim.
class FolderClaim
{
public:
    // Claims file's folder and target, the folder of the file it leads to.
    FolderClaim(const IniFile &file, const QByteArray &target);
    ~FolderClaim();
    FolderClaim(const FolderClaim &) = delete;
    FolderClaim &operator=(const FolderClaim &) = delete;

    // Another process holds a folder.
    bool Refused() const;
    // The folder it holds, and the process, such as "process 4242, timers".
    const QString &RefusedFolder() const;
    const QString &Holder() const;
    // Why a folder could not be claimed at all (one of mode 0300, a file
    // system without locks), empty when every folder was: the program runs
    // then, but nothing keeps a second one off.
    const QString &Problem() const;

private:
    void Claim(const QByteArray &folder, const QString &shown);

    std::array<int, 2> m_fds{-1, -1};
    bool m_refused = false;
    QString m_refusedFolder;
    QString m_holder;
    QString m_problem;
};
