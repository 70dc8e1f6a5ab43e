#include "desktop/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// The game's texts, and Qt's in the same language.
std::unique_ptr<QTranslator> gameTexts;
std::unique_ptr<QTranslator> qtTexts;

// Lists and the like as the game's language writes them ("1, 3 und 5"), whatever the desktop's
// locale. The game's English is British: no comma before "and".
void useLocaleOf(const QString &language)
{
    QLocale::setDefault(language == QLatin1String("en")
                            ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                            : QLocale(language));
}

} // namespace

QString Platform::UseLanguage(const QStringList &languages)
{
    for (std::unique_ptr<QTranslator> *texts : {&gameTexts, &qtTexts}) {
        if (*texts)
            QCoreApplication::removeTranslator(texts->get());
        texts->reset();
    }
    gameTexts = std::make_unique<QTranslator>();
    // "es-MX" finds pipquin_es. English has a file too: it holds the English plurals ("die",
    // "dice"), and a language before another in the list wins over it.
    const auto found = std::find_if(languages.begin(), languages.end(), [](QString language) {
        return gameTexts->load(QStringLiteral("pipquin_") + language.replace(u'-', u'_'),
                               QStringLiteral(":/i18n"));
    });
    if (found == languages.end() && !gameTexts->load(QStringLiteral(":/i18n/pipquin_en"))) {
        gameTexts.reset();
        useLocaleOf(QStringLiteral("en"));
        return QStringLiteral("en");
    }
    QCoreApplication::installTranslator(gameTexts.get());
    const QString language = gameTexts->language();
    useLocaleOf(language);
    // The buttons of the name prompt and the question box: Qt's translation of the language the
    // game found, not the first one asked for, so that one window never mixes two.
    qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts.get());
    else
        qtTexts.reset();
    return language;
}
