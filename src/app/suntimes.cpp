// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/suntimes.h"

#include "schedule/sun.h"
#include "settings/configfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>

#include <cmath>

namespace {

// Latitude and longitude, from the settings file; empty, and why, where
// either is missing or no angle of its range.
std::optional<std::pair<double, double>> Place(QString &why)
{
    const QString path = ConfigFile::UserFile();
    const QSettings settings(path, QSettings::IniFormat);
    bool latitudeRead = false;
    bool longitudeRead = false;
    const double latitude = settings.value(QStringLiteral("Latitude")).toDouble(&latitudeRead);
    const double longitude = settings.value(QStringLiteral("Longitude")).toDouble(&longitudeRead);
    if (latitudeRead && longitudeRead && std::abs(latitude) <= 90 && std::abs(longitude) <= 180)
        return std::pair{latitude, longitude};
    why = QCoreApplication::translate("SunTimes",
        "sunrise and sunset need the place: set Latitude and Longitude in %1, in degrees, north and "
        "east positive, such as Latitude=52.37 and Longitude=4.89")
              .arg(path);
    return std::nullopt;
}

} // namespace

SunTimes SunTimesOn(const QDate &date)
{
    SunTimes times;
    QString why;
    const auto place = Place(why);
    if (!place) {
        times.NoSunrise = times.NoSunset = why.toStdString();
        return times;
    }
    // The clock's offset at that day's noon: a change to summer time is at night.
    const int offset = QDateTime(date, QTime(12, 0)).offsetFromUtc() / 60;
    const SunDay sun = SunOn(date.year(), date.month(), date.day(), place->first, place->second, offset);
    const QString day = date.toString(Qt::ISODate);
    const QString allDay = sun.UpAllDay ? QCoreApplication::translate("SunTimes", "it stays up all day")
                                        : QCoreApplication::translate("SunTimes", "it stays down all day");
    const auto minute = [&day, &allDay](const std::optional<double> &at, std::optional<std::int16_t> &into,
                            std::string &whyNot, const char *otherDay, const char *none) {
        if (at && std::lround(*at) >= 0 && std::lround(*at) <= 1439)
            into = std::int16_t(std::lround(*at));
        else if (at)
            whyNot = QCoreApplication::translate("SunTimes", otherDay).arg(day).toStdString();
        else
            whyNot = QCoreApplication::translate("SunTimes", none).arg(day, allDay).toStdString();
    };
    minute(sun.Rise, times.Sunrise, times.NoSunrise,
        QT_TRANSLATE_NOOP("SunTimes", "the sun rises on another day than %1 by this computer's clock"),
        QT_TRANSLATE_NOOP("SunTimes", "the sun does not rise there on %1: %2"));
    minute(sun.Set, times.Sunset, times.NoSunset,
        QT_TRANSLATE_NOOP("SunTimes", "the sun sets on another day than %1 by this computer's clock"),
        QT_TRANSLATE_NOOP("SunTimes", "the sun does not set there on %1: %2"));
    return times;
}
