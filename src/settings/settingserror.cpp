// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingserror.h"

std::string SettingsErrorText(int number)
{
    switch (number) {
    case ErrorOverflow:
        return "Overflow";
    case ErrorTypeMismatch:
        return "Type mismatch";
    case ErrorFileNotFound:
        return "File not found";
    case ErrorDiskFull:
        return "Disk full";
    case ErrorInputPastEnd:
        return "Input past end of file";
    case ErrorPermissionDenied:
        return "Permission denied";
    case ErrorPathAccess:
        return "Path/File access error";
    case ErrorInvalidValue:
        return "Invalid property value";
    default:
        return "Unknown error";
    }
}

SettingsError MakeSettingsError(int number, int record, int field)
{
    return {number, SettingsErrorText(number), record, field};
}
