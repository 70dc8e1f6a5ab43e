/*
 * Tests for the hall-of-fame store. Before each test, init points the store at a fresh throwaway
 * settings location, sets the game title and empties HiScoreTable. Each test then drives Module1's
 * LoadHiScores, SaveHiScoreEntry and ResetHiScores, and compares the table in memory with what
 * onDisk reads back from the INI file. Loading has to come first. A save that cannot reach the
 * file keeps its entry in memory, and a later load writes that table once the file can be written
 * again.
 */
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <memory>

#include "desktop/system.h"
#include "halloffame/hiscores.h"
#include "storetables.h"
#include "testsupport.h"

using Module1::HiScoreTable;

// The store's file name comes from this title, through file(), as does the title the platform
// layer is given in init.
const QString &Title = StoreTitle;

class TestHiScores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before every test function, so no file or table from one test reaches the
    // next.
    void init()
    {
        m_settings = std::make_unique<ThrowAwaySettings>();
        Platform::SetAppTitle(Title);
        HiScoreTable = {};
    }

    void firstRunWritesDefaults()
    {
        // With no file yet, the load fills the table with the defaults and writes them out as
        // well.
        Module1::LoadHiScores();
        QCOMPARE(HiScoreTable, defaults());
        QCOMPARE(onDisk(), defaults());
    }

    void emptyFirstNameResetsAll()
    {
        {
            QSettings settings(file(), QSettings::IniFormat);
            settings.setValue(key("NAME", 1), QString());
            for (int r = 2; r <= 10; ++r) {
                settings.setValue(key("NAME", r), QStringLiteral("Ann"));
                settings.setValue(key("SCORE", r), QStringLiteral("1000"));
            }
        }
        // An empty NAME for rank 1 brings back the defaults for all ten ranks, even though ranks 2
        // to 10 hold entries, and the file is rewritten with them.
        Module1::LoadHiScores();
        QCOMPARE(HiScoreTable, defaults());
        QCOMPARE(onDisk(), defaults());
    }

    void absentScoreReadsEmptyWithoutReset()
    {
        Table stored = defaults();
        {
            QSettings settings(file(), QSettings::IniFormat);
            for (int r = 1; r <= 10; ++r) {
                stored[r - 1].Name = QStringLiteral("Rank %1").arg(r);
                settings.setValue(key("NAME", r), stored[r - 1].Name);
                if (r != 5)
                    settings.setValue(key("SCORE", r), stored[r - 1].Score);
            }
        }
        Module1::LoadHiScores();
        // stored[4] is rank 5, whose SCORE key was never written. It reads as empty text, the
        // other ranks stay as stored, and the key is still absent from the file.
        stored[4].Score = QString();
        QCOMPARE(HiScoreTable, stored);
        QCOMPARE(onDisk()[4].Score, Absent);
    }

    // A key that is in the file is there, whatever QSettings makes of its value: the text the
    // file holds is shown and kept, and only an absent or empty NAME01 brings the defaults.
    void handEditedValuesKeepTheirText_data()
    {
        // Each value is something QSettings's INI reading would otherwise turn into another type,
        // such as an @-tagged variant or, for "Ann,Bob", a string list.
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("rectangle") << QByteArray("@Rect(1 2 3 4)");
        QTest::newRow("invalid") << QByteArray("@Invalid()");
        QTest::newRow("size") << QByteArray("@Size(3 4)");
        QTest::newRow("point") << QByteArray("@Point(1 2)");
        QTest::newRow("broken variant") << QByteArray("@Variant(garbage)");
        QTest::newRow("broken date") << QByteArray("@DateTime(x)");
        QTest::newRow("byte array") << QByteArray("@ByteArray(abc)");
        QTest::newRow("list without spaces") << QByteArray("Ann,Bob");
    }

    void handEditedValuesKeepTheirText()
    {
        QFETCH(QByteArray, value);
        // The value goes into NAME01 and into rank 4's SCORE. The other ranks get "Rank n" with
        // the score 100 - n (rank 2 scores 98), and the keys are padded to two digits, so NAME02
        // through NAME10.
        QByteArray ini = "[HiScores]\nNAME01=" + value + "\nSCORE01=500\n";
        for (int r = 2; r <= 10; ++r)
            ini += QStringLiteral("NAME%1=Rank %2\nSCORE%1=%3\n")
                       .arg(r, 2, 10, QLatin1Char('0'))
                       .arg(r)
                       .arg(r == 4 ? QString::fromLatin1(value) : QString::number(100 - r))
                       .toUtf8();
        writeFile(file(), ini);
        Module1::LoadHiScores();
        const QString text = QString::fromLatin1(value);
        QCOMPARE(HiScoreTable[0].Name, text);
        QCOMPARE(HiScoreTable[1].Name, QStringLiteral("Rank 2"));
        // Index 3 is rank 4, the score that holds the hand-edited value.
        QCOMPARE(HiScoreTable[3].Score, text);

        // Written back with a new entry, each reads as the same text.
        QVERIFY(Module1::SaveHiScoreEntry(QStringLiteral("Ann"), QStringLiteral("1000"),
                                          QStringLiteral("Guest")));
        // Ann's 1000 goes above the old rank 1's 500, so every old entry moves down one place. The
        // old NAME01 is now index 1 and the old rank-4 score is now index 4.
        const Table written = HiScoreTable;
        QCOMPARE(written[1].Name, text);
        QCOMPARE(written[4].Score, text);
        QCOMPARE(onDisk(), written);
    }

    // A section elsewhere in the file that QSettings cannot parse leaves its error status set
    // after a write that landed. The write counts all the same, so the next load reads the file
    // rather than writing the table again over what changed there meanwhile.
    void writeWithAMalformedOtherSectionCounts()
    {
        // The header has no closing bracket and the next line has no '='.
        const QByteArray malformed = "[Other\nno equals sign here\n";
        writeFile(file(), malformed + "[HiScores]\nNAME01=Ann\nSCORE01=500\n");
        Module1::LoadHiScores();
        QVERIFY(Module1::SaveHiScoreEntry(QStringLiteral("Bob"), QStringLiteral("400"),
                                          QStringLiteral("Guest")));
        // Bob's 400 is below Ann's 500, so Bob takes rank 2.
        QCOMPARE(onDisk()[1].Name, QStringLiteral("Bob"));

        // Another copy of the game writes its own table meanwhile, bigger so the change shows.
        writeFile(file(), malformed + "[HiScores]\nNAME01=Cy\nSCORE01=900\nNAME02=Dee\n");
        Module1::LoadHiScores();
        // Both entries come from the file just written, and Dee has no SCORE key, so her score
        // reads as empty text.
        QCOMPARE(HiScoreTable[0], (Module1::HiScoreEntry{"Cy", "900"}));
        QCOMPARE(HiScoreTable[1], (Module1::HiScoreEntry{"Dee", ""}));
    }

    // The same malformed section, and a write that fails after the store's lock was taken: the
    // file cannot be replaced (a link into a folder that takes no new file). The error status
    // left by the malformed section must not pass for a write that landed.
    void failedWriteWithAMalformedOtherSectionIsReported()
    {
        const QByteArray before =
            "[Other\nno equals sign here\n[HiScores]\nNAME01=Ann\nSCORE01=500\n";
        // The real file sits in this folder and the store's path is a link to it. With the folder
        // read-only and immutable, the lock can be taken but the file cannot be replaced.
        const QString locked = m_settings->path() + QStringLiteral("/locked");
        writeFile(locked + QStringLiteral("/Pipquin.ini"), before);
        QVERIFY(QDir().mkpath(QFileInfo(file()).path()));
        QVERIFY(QFile::link(locked + QStringLiteral("/Pipquin.ini"), file()));
        const auto unlock = [&] {
            setImmutable(locked, false);
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        // The guard restores the folder's write access when the test ends, even if it fails early,
        // so the throwaway location can be removed.
        const auto unlockAtTheEnd = qScopeGuard(unlock);
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        setImmutable(locked, true);
        // If a file can still be created in the folder, for instance when running as root where
        // immutability is not available, nothing can make the write fail, so the test is skipped.
        if (QFile probe(locked + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes through read-only bits, and the file system cannot make the "
                  "folder immutable");
        }

        Module1::LoadHiScores();
        QCOMPARE(HiScoreTable[0], (Module1::HiScoreEntry{"Ann", "500"}));
        QVERIFY(!Module1::SaveHiScoreEntry(QStringLiteral("Bob"), QStringLiteral("400"),
                                           QStringLiteral("Guest")));
        // The failed save left the file byte for byte as it was.
        QCOMPARE(contentOf(file()), before);
        // Kept for the rest of the run, and written once the file can be replaced.
        Module1::LoadHiScores();
        QCOMPARE(HiScoreTable[1], (Module1::HiScoreEntry{"Bob", "400"}));
        const Table withBob = HiScoreTable;
        unlock();
        // Now the file can be replaced, so this load writes the kept table, and the file then
        // matches it.
        Module1::LoadHiScores();
        QCOMPARE(onDisk(), withBob);
    }

    // The row names give the default ranks: 231 at rank 4, 198 at rank 5 and 33 at rank 10. An
    // entry that equals an existing score goes below it.
    void insertsAtRank_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("rank");
        QTest::newRow("between 231 and 198") << "200" << 5;
        QTest::newRow("equal to 198 ranks below it") << "198" << 6;
        QTest::newRow("above all") << "400" << 1;
        QTest::newRow("equal to rank 10") << "33" << 10;
        // SaveHiScoreEntry does no qualifying check of its own: a 5 still goes in at rank 10 and
        // pushes out the old rank 10.
        QTest::newRow("below rank 10 still enters") << "5" << 10;
        QTest::newRow("not a number counts as 0") << "abc" << 10;
    }

    void insertsAtRank()
    {
        QFETCH(QString, score);
        QFETCH(int, rank);
        Module1::LoadHiScores();
        // The third argument is the name used when the typed one is empty.
        QVERIFY(Module1::SaveHiScoreEntry(QStringLiteral("Ann"), score, QStringLiteral("Guest")));

        const Table expected = insertedAt(defaults(), rank, {QStringLiteral("Ann"), score});
        QCOMPARE(HiScoreTable, expected);
        QCOMPARE(onDisk(), expected);
    }

    void resetLeavesTableInMemory()
    {
        Module1::LoadHiScores();
        QVERIFY(Module1::SaveHiScoreEntry(QStringLiteral("Ann"), QStringLiteral("400"),
                                          QStringLiteral("Guest")));
        const Table withAnn = HiScoreTable;
        Module1::ResetHiScores();
        // A reset rewrites the file with the defaults but leaves the table in memory alone, so the
        // current view keeps Ann until the next load.
        QCOMPARE(HiScoreTable, withAnn);
        QCOMPARE(onDisk(), defaults());
        Module1::LoadHiScores();
        QCOMPARE(HiScoreTable, defaults());
    }

    // Only an optional minus sign followed by ASCII digits counts as a number. Anything else,
    // including spaces, an exponent or other scripts' digits, gives 0, and values too large for
    // qint32 are clamped to its limits.
    void scoreValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("value");
        QTest::newRow("plain") << "42" << 42;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("too big") << "99999999999" << std::numeric_limits<qint32>::max();
        QTest::newRow("too small") << "-99999999999" << std::numeric_limits<qint32>::min();
        QTest::newRow("leading space") << " 12" << 0;
        QTest::newRow("trailing letters") << "12abc" << 0;
        QTest::newRow("exponent") << "1e3" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("non-ASCII digits") << QStringLiteral("\u0664\u0662") << 0;
    }

    void scoreValue()
    {
        QFETCH(QString, text);
        QFETCH(qint32, value);
        QCOMPARE(Module1::ScoreValue(text), value);
    }

    // A total has to be strictly above rank 10's value to qualify. Rank 10's "abc" counts as 0, so
    // a total of 1 qualifies, while "99999999999" clamps to the qint32 maximum, which 1000 cannot
    // beat.
    void qualifies_data()
    {
        QTest::addColumn<QString>("rank10");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("qualifies");
        QTest::newRow("above") << "33"
                               << "34" << true;
        QTest::newRow("equal") << "33"
                               << "33" << false;
        QTest::newRow("rank 10 not a number, total 1") << "abc"
                                                       << "1" << true;
        QTest::newRow("rank 10 not a number, total 0") << ""
                                                       << "0" << false;
        QTest::newRow("rank 10 overflowing") << "99999999999"
                                             << "1000" << false;
    }

    void qualifies()
    {
        QFETCH(QString, rank10);
        QFETCH(QString, total);
        QFETCH(bool, qualifies);
        // Only rank 10 is set; the rest of the table stays as init left it, empty.
        HiScoreTable[9].Score = rank10;
        QCOMPARE(Module1::Qualifies(total), qualifies);
    }

    void namesComeBackIdentical_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // An empty name is stored as the default "Guest". Every other name, including INI-special
        // characters and markup, has to come back unchanged.
        QTest::newRow("empty") << ""
                               << "Guest";
        const char *const same[] = {
            "   ", "Ann, Bob",      "\"quoted\"", "'single'", "a=b",         "a;b",       "#hash",
            "[x]", "back\\slash\\", "  padded  ", "<b>x</b>", "@Variant(x)", "@Invalid()"};
        for (const char *name : same)
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(name);
        const QString unicode = QStringLiteral("Zoë Ωμέγα 中文 \U0001F3B2");
        QTest::newRow("non-Latin and emoji") << unicode << unicode;
        const QString longName = QString(500, QLatin1Char('n'));
        QTest::newRow("500 characters") << longName << longName;
    }

    void namesComeBackIdentical()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Module1::LoadHiScores();
        QVERIFY(Module1::SaveHiScoreEntry(typed, QStringLiteral("400"), QStringLiteral("Guest")));
        const Table written = HiScoreTable;
        QCOMPARE(written[0].Name, stored);
        // Reading a copy from a new location makes the comparison rest on what the file holds.
        reloadFromDisk();
        QCOMPARE(HiScoreTable, written);
    }

    void unwritableStoreKeepsEntry()
    {
        // A plain file where the store's folder belongs: no write can succeed, even as root.
        const QString folder = QFileInfo(file()).path();
        // The file takes the folder's path. This is why, as the comment above says, no write can
        // succeed even as root.
        writeFile(folder, "not a folder");

        Module1::LoadHiScores();
        QCOMPARE(HiScoreTable, defaults());
        QVERIFY(!Module1::SaveHiScoreEntry(QStringLiteral("Ann"), QStringLiteral("400"),
                                           QStringLiteral("Guest")));
        QCOMPARE(HiScoreTable[0].Name, QStringLiteral("Ann"));
        // Opening the hall of fame loads again; the entry must still be there.
        Module1::LoadHiScores();
        QCOMPARE(HiScoreTable[0].Name, QStringLiteral("Ann"));

        // Once the store can be written again, the kept table reaches it.
        QVERIFY(QFile::remove(folder));
        const Table withAnn = HiScoreTable;
        Module1::LoadHiScores();
        QCOMPARE(HiScoreTable, withAnn);
        QCOMPARE(onDisk(), withAnn);
    }

private:
    // The file's path depends on the current throwaway location, so it changes after
    // reloadFromDisk.
    QString file() const { return m_settings->fileFor(Title); }

    Table onDisk() const { return ::onDisk(file()); }

    // Moves the store to a fresh location holding a copy of the file, then loads from it.
    void reloadFromDisk()
    {
        auto moved = std::make_unique<ThrowAwaySettings>();
        QVERIFY(QDir().mkpath(QFileInfo(moved->fileFor(Title)).path()));
        QVERIFY(QFile::copy(file(), moved->fileFor(Title)));
        m_settings = std::move(moved);
        // The table is emptied so that only values read from the copied file can make the
        // comparison pass.
        HiScoreTable = {};
        Module1::LoadHiScores();
    }

    // A pointer rather than a plain member so that reloadFromDisk can swap in a new location; the
    // old one is released when it is replaced.
    std::unique_ptr<ThrowAwaySettings> m_settings;
};

// The store needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestHiScores)
#include "tst_hiscores.moc"
