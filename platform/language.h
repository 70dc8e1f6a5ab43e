#pragma once

#include <QLocale>
#include <QString>

namespace Platform {

// Speaks the first language of `locale`'s list (the desktop's: LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) that the game has, else English: the game's texts, and Qt's own in its dialogs' buttons.
// Replaces the language used so far. Returns the language taken, "en" for English.
QString UseLanguage(const QLocale &locale = QLocale::system());

} // namespace Platform
