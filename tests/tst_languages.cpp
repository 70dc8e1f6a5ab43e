#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "accessibility/announcer.h"
#include "controls/frame.h"
#include "desktop/language.h"
#include "desktop/system.h"
#include "everywindow.h"
#include "halloffame/hiscores.h"
#include "testsupport.h"

// The game in the player's language: which language it takes from the desktop, Qt's own
// buttons in the same one, and, in the pseudo language made from the sources at build time
// ("⟦Ŏñéś⟧"), that every text it shows or tells a screen reader went through translation.

namespace {

// The buttons of Qt's own dialogs, which Qt's translation gives.
bool isQtsOwnButton(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) &&
           qobject_cast<const QDialogButtonBox *>(widget->parentWidget());
}

// Every text of a window: title, captions, tooltips, what a screen reader reads and hears.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle(), window->accessibleName()};
    QStringList qtsOwn;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (isQtsOwnButton(widget)) {
            qtsOwn << static_cast<QAbstractButton *>(widget)->text().remove(QLatin1Char('&'));
            continue;
        }
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *frame = qobject_cast<Frame *>(widget))
            texts << frame->caption();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->text();
    }
    // The news a screen reader was last told.
    for (const Announcer *announcer : window->findChildren<Announcer *>())
        texts << announcer->news();
    for (const QString &heard : ReadTree(window)) {
        // Qt's own buttons, and what tst_accessibility finds unnamed.
        if (!qtsOwn.contains(heard) && !heard.startsWith(QLatin1String("unnamed ")))
            texts << heard;
    }
    texts.removeAll(QString());
    return texts;
}

// Letters outside every ⟦…⟧, once the names (the game's, the hall of fame's) are taken out.
bool untranslated(QString text, const QStringList &names)
{
    for (const QString &name : names)
        text.remove(name);
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'⟦')
            ++depth;
        else if (c == u'⟧')
            --depth;
        else if (depth == 0 && c.isLetter())
            return true;
    }
    return false;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Platform::UseGameFont(); }
    void languageFromTheDesktop_data();
    void languageFromTheDesktop();
    void qtsButtonsInTheSameLanguage_data();
    void qtsButtonsInTheSameLanguage();
    void everyTextGoesThroughTranslation();

private:
    ThrowAwaySettings m_settings;
};

// The desktop lists the languages in the player's order (LANGUAGE=it:es); the first the game
// has wins, else English, whose file gives the plural of a die; a list is joined as that language
// joins it. The plurals are told apart by their number, one against many.
void TestLanguages::languageFromTheDesktop_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("newGame");
    QTest::addColumn<QString>("oneHeld");
    QTest::addColumn<QString>("threeHeld");
    QTest::addColumn<QStringList>("scored"); // 1 point, then 19
    const QString german[] = {"Neues Spiel", "Würfel 2 gehalten.", "Würfel 1, 3 und 5 gehalten."};
    const QStringList germanScored{"Chance: 1 Punkt gewertet.", "Chance: 19 Punkte gewertet."};
    const QString spanish[] = {"Otra partida", "Dado 2 retenido.", "Dados 1, 3 y 5 retenidos."};
    const QStringList spanishScored{"Chance: 1 punto anotado.", "Chance: 19 puntos anotados."};
    const QString english[] = {"New Game", "Die 2 held.", "Dice 1, 3 and 5 held."};
    const QStringList englishScored{"Chance scored 1.", "Chance scored 19."};
    QTest::newRow("German") << QStringList{"de-DE"} << "de" << german[0] << german[1] << german[2]
                            << germanScored;
    QTest::newRow("French in Canada")
        << QStringList{"fr-CA", "fr"} << "fr"
        << "Autre partie"
        << "Dé 2 gardé."
        << "Dés 1, 3 et 5 gardés."
        << QStringList{"Chance\u00a0: 1 point marqué.", "Chance\u00a0: 19 points marqués."};
    QTest::newRow("Spanish") << QStringList{"es"} << "es" << spanish[0] << spanish[1] << spanish[2]
                             << spanishScored;
    QTest::newRow("Italian, then Spanish") << QStringList{"it", "es-MX"} << "es" << spanish[0]
                                           << spanish[1] << spanish[2] << spanishScored;
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "en" << english[0]
                                           << english[1] << english[2] << englishScored;
    QTest::newRow("none of them") << QStringList{"pt-BR", "C"} << "en" << english[0] << english[1]
                                  << english[2] << englishScored;
    QTest::newRow("none at all") << QStringList{} << "en" << english[0] << english[1] << english[2]
                                 << englishScored;
}

void TestLanguages::languageFromTheDesktop()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, taken);
    QFETCH(QString, newGame);
    QFETCH(QString, oneHeld);
    QFETCH(QString, threeHeld);
    QFETCH(QStringList, scored);
    QCOMPARE(Platform::UseLanguage(languages), taken);
    Form1 form;
    QCOMPARE(form.Command1->text(), newGame);
    QCOMPARE(Form1::tr("Dice %1 held.", nullptr, 1).arg(2), oneHeld);
    // A list joined as the language joins it.
    QCOMPARE(
        Form1::tr("Dice %1 held.", nullptr, 3).arg(QLocale().createSeparatedList({"1", "3", "5"})),
        threeHeld);
    const QString chance = QStringLiteral("Chance");
    QCOMPARE((QStringList{Form1::tr("%1 scored %n.", nullptr, 1).arg(chance),
                          Form1::tr("%1 scored %n.", nullptr, 19).arg(chance)}),
             scored);
    // A name left empty is the name the prompt offers, in the player's language.
    const ThrowAwaySettings settings;
    Module1::LoadHiScores();
    int index = -1;
    Module1::SaveHiScoreEntry(QString(), QStringLiteral("1000"), Form1::DefaultName(), &index);
    QCOMPARE(index, 0);
    QCOMPARE(Module1::HiScoreTable[0].Name, Form1::DefaultName());
    QCOMPARE(Form1::DefaultName() == "Guest", taken == "en");
}

// The name prompt's and the question box's buttons, as Qt's translation has them, in the
// language the game speaks: Qt has Italian, the game has not.
void TestLanguages::qtsButtonsInTheSameLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("prompt");
    QTest::addColumn<QStringList>("question");
    const QStringList spanish[] = {{"Aceptar", "Cancelar"}, {"Sí", "No"}};
    QTest::newRow("English") << QStringList{"en"} << "en" << QStringList{"OK", "Cancel"}
                             << QStringList{"Yes", "No"};
    QTest::newRow("German") << QStringList{"de"} << "de" << QStringList{"OK", "Abbrechen"}
                            << QStringList{"Ja", "Nein"};
    QTest::newRow("French") << QStringList{"fr"} << "fr" << QStringList{"OK", "Annuler"}
                            << QStringList{"Oui", "Non"};
    QTest::newRow("Spanish") << QStringList{"es"} << "es" << spanish[0] << spanish[1];
    QTest::newRow("Italian, then Spanish")
        << QStringList{"it", "es"} << "es" << spanish[0] << spanish[1];
}

void TestLanguages::qtsButtonsInTheSameLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, taken);
    QFETCH(QStringList, prompt);
    QFETCH(QStringList, question);
    QCOMPARE(Platform::UseLanguage(languages), taken);
    QList<QStringList> shown;
    ModalAnswerer answerer;
    answerer.onOpen = [&](QWidget *window) {
        QStringList buttons;
        for (QAbstractButton *button : window->findChild<QDialogButtonBox *>()->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        shown << buttons;
    };
    Platform::InputBox(nullptr, QStringLiteral("name?"), QStringLiteral("Pipquin"), QString());
    Platform::AskYesNo(nullptr, QStringLiteral("sure?"), QStringLiteral("Pipquin"));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], prompt);
    QCOMPARE(shown[1], question);
}

// Every window, in the states that change its texts, in the pseudo language: a text with a
// letter outside the marks was never translated. Names are names: the game's, and those of the
// hall of fame.
void TestLanguages::everyTextGoesThroughTranslation()
{
    Platform::UseLanguage({QStringLiteral("en")});
    QTranslator pseudo;
    QVERIFY(pseudo.load(QStringLiteral(PSEUDO_QM)));
    QCoreApplication::installTranslator(&pseudo);
    Platform::SetAppTitle(QStringLiteral("Pipquin"));
    QStringList faults;
    VisitEveryWindow([&](const QString &what, QWidget *window) {
        QStringList names{Platform::AppTitle()};
        for (const Module1::HiScoreEntry &entry : Module1::HiScoreTable)
            names << entry.Name;
        for (const QString &text : textsOf(window)) {
            if (untranslated(text, names))
                faults << what + QLatin1String(": \"") + text + QLatin1Char('"');
        }
    });
    QCoreApplication::removeTranslator(&pseudo);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(),
             qPrintable(QLatin1String("never translated:\n") + faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
