// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/translations.h"

#include "schedule/wording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {

// The messages' locale is C or POSIX: then, as for gettext, LANGUAGE counts for nothing.
bool PlainMessages()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value == u"C" || value == u"POSIX" || value.startsWith(u"C.");
    }
    return true;
}

// The user's languages before English, the texts' own, in their order;
// none for the C locale.
QList<QLocale> AskedLanguages()
{
    QList<QLocale> asked;
    if (PlainMessages())
        return asked;
    for (const QString &language : QLocale().uiLanguages()) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            break;
        asked << locale;
    }
    return asked;
}

} // namespace

bool TranslationsAsked()
{
    return !AskedLanguages().isEmpty();
}

void InstallTranslations()
{
    const QList<QLocale> asked = AskedLanguages();
    if (asked.isEmpty())
        return;
    // Installed beside the other shared files, or where they were built.
    const QString installed
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TIMERS_INSTALLED_TRANSLATIONS));
    const QString folder = QFileInfo::exists(installed) ? installed : QStringLiteral(TIMERS_BUILT_TRANSLATIONS);
    auto *own = new QTranslator(QCoreApplication::instance());
    const bool found = std::any_of(asked.begin(), asked.end(), [own, &folder](const QLocale &locale) {
        return own->load(locale, QStringLiteral("timers"), QStringLiteral("_"), folder);
    });
    if (!found) {
        delete own;
        return;
    }
    // Qt's own texts only in the language the program speaks: no German
    // buttons beside English help. Installed first, so that the program's
    // own, most of the texts looked up, are searched first.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    SetTranslation(
        [](const char *context, const char *text) { return QCoreApplication::translate(context, text).toStdString(); });
}
