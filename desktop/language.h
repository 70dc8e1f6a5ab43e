#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace Platform {

// Speaks the first of `languages` ("de-DE", "fr") that the game has, else English: the game's
// texts, Qt's own in its dialogs' buttons, and Qt's default locale (how a list is joined). The
// languages are the desktop's as Qt reads them (LANGUAGE, else LC_ALL, LC_MESSAGES or LANG).
// Replaces the language used so far. Returns the language taken, "en" for English.
QString UseLanguage(const QStringList &languages = QLocale::system().uiLanguages());

} // namespace Platform
