// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/translations.h"

#include "schedule/wording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

} // namespace

void InstallTranslations()
{
    if (PlainMessages())
        return;
    // Installed beside the other shared files, or where they were built.
    const QString installed
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TIMERS_INSTALLED_TRANSLATIONS));
    const QString folder = QFileInfo::exists(installed) ? installed : QStringLiteral(TIMERS_BUILT_TRANSLATIONS);
    auto *own = new QTranslator(QCoreApplication::instance());
    // The user's languages in their order; English, the texts' own, ends the search.
    bool found = false;
    for (const QString &language : QLocale().uiLanguages()) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            break;
        if ((found = own->load(locale, QStringLiteral("timers"), QStringLiteral("_"), folder)))
            break;
    }
    if (!found) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    SetTranslation(
        [](const char *context, const char *text) { return QCoreApplication::translate(context, text).toStdString(); });
    // Qt's own texts only in the language the program speaks: no German
    // buttons beside English help.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
