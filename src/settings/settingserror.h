// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Why the settings file could not be read or written. The numbers are the
// ones the program has always reported, so users' notes about them still hold.
struct SettingsError
{
    int Number = 0;
    std::string Text;
    // Where reading stopped: record 1..16 and field 1..8; 0 when the file
    // itself could not be opened, read or written.
    int Record = 0;
    int Field = 0;
};

inline constexpr int ErrorOverflow = 6;
inline constexpr int ErrorTypeMismatch = 13;
inline constexpr int ErrorFileNotFound = 53;
inline constexpr int ErrorDiskFull = 61;
inline constexpr int ErrorInputPastEnd = 62;
inline constexpr int ErrorPermissionDenied = 70;
inline constexpr int ErrorPathAccess = 75;
inline constexpr int ErrorInvalidValue = 380;

// The standard text of an error number above.
std::string SettingsErrorText(int number);

SettingsError MakeSettingsError(int number, int record = 0, int field = 0);
