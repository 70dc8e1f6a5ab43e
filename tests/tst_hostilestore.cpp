/*
 * Runs one game's last turn for each data row against a settings file left in a bad state, and
 * checks that the high-score table survives. The rows cover a file that is empty, random,
 * truncated, oversized, oddly typed or has missing or doubled keys, plus a folder where the file
 * goes, a file where the folder goes, and read-only storage. The data function builds each file's
 * bytes with the table the game should load, the total to score, the name to type and the rank
 * expected. The test function lays the storage down and reuses one Form1 across rows. It scores
 * Chance with dialogs answered automatically, then compares the table in memory, in the hall of
 * fame, and on disk.
 */
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <memory>
#include <random>

#include "halloffame/form2.h"
#include "halloffame/hiscores.h"
#include "lastturn.h"
#include "play/form1.h"
#include "playsupport.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"
#include "storetables.h"
#include "testsupport.h"

using Module1::HiScoreEntry;
using Module1::HiScoreTable;

namespace {

// How a row lays out the store. PlainFile writes the content to the file. FolderForFile makes a
// directory at the file's path. FileForFolder writes the content where the folder belongs.
// ReadOnly writes the content, then removes write access from both file and folder.
enum Setup { PlainFile, FolderForFile, FileForFolder, ReadOnly };

// Ten players with scores 300 down to 30.
Table players()
{
    const QStringList names{"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jo"};
    Table table;
    for (int r = 1; r <= 10; ++r)
        table[r - 1] = {names[r - 1], QString::number((11 - r) * 30)};
    return table;
}

// Writes the ten values raw, without quoting, under zero-padded keys NAME01..SCORE10 (rank 7 gives
// "07"). This lets values such as "@Rect(1 2 3 4)" reach QSettings exactly as typed.
QByteArray ini(const Table &table)
{
    QByteArray text = "[HiScores]\n";
    for (int r = 1; r <= 10; ++r) {
        const QByteArray rank = QByteArray::number(r).rightJustified(2, '0');
        text += "NAME" + rank + '=' + table[r - 1].Name.toUtf8() + '\n';
        text += "SCORE" + rank + '=' + table[r - 1].Score.toUtf8() + '\n';
    }
    return text;
}

} // namespace

// One game after another, each on a settings file in a bad state.
class TestHostileStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { m_form.reset(); }
    void hostileFileThroughAGame_data();
    void hostileFileThroughAGame();

private:
    std::unique_ptr<ThrowAwaySettings> m_settings;
    PauseUnit m_pauses{PauseUnit::Short};
    std::unique_ptr<Form1> m_form;
};

void TestHostileStore::hostileFileThroughAGame_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Table>("before"); // the table as the game loads it
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("name"); // empty: the input box is cancelled
    QTest::addColumn<int>("rank");     // 0: the total does not rank

    // A fixed seed gives the same 64 KiB of noise on every run; each byte is the low eight bits of
    // one draw.
    std::mt19937 random(20240607);
    QByteArray noise(64 * 1024, '\0');
    for (char &byte : noise)
        byte = char(random() & 0xff);
    const Table valid = players();
    const QByteArray text = ini(valid);

    // The cut keeps 8 bytes from the start of "NAME07=", so one value byte survives: NAME07=G with
    // no newline. SCORE07 and every entry after it are then absent.
    Table truncated = valid;
    truncated[6] = {"G", ""};
    std::fill(truncated.begin() + 7, truncated.end(), HiScoreEntry{});
    Table huge = valid;
    huge[2].Name = QString(1 << 20, QLatin1Char('c'));
    Table odd = valid;
    odd[3].Score = "abc";
    odd[5].Score = "-40";
    odd[7].Score = "99999999999";
    Table absent = valid;
    absent[1].Score.clear();
    absent[4].Name.clear();
    absent[8].Score.clear();
    Table handEdited = valid;
    handEdited[0].Name = "@Rect(1 2 3 4)";
    handEdited[4].Name = "@Invalid()";
    handEdited[5].Score = "@Size(3 4)";
    handEdited[8].Name = "@Variant(garbage)";
    Table invalidFirst = valid;
    invalidFirst[0].Name = "@Invalid()";
    Table duplicated = valid;
    duplicated[0].Name = "Dup";
    duplicated[1].Score = "999";

    // The unary plus turns each Setup value into an int, matching the int column's type.
    QTest::newRow("empty file") << +PlainFile << QByteArray() << defaults() << 34 << "Nia" << 10;
    QTest::newRow("random bytes") << +PlainFile << noise << defaults() << 33 << "" << 0;
    // With ranks 1–6 holding 300 down to 150, a total of 100 lands at rank 7.
    QTest::newRow("truncated in a name")
        << +PlainFile << text.left(text.indexOf("NAME07=") + 8) << truncated << 100 << "Zed" << 7;
    QTest::newRow("1 MB name") << +PlainFile << ini(huge) << huge << 400 << "" << 1;
    // An overflowing score counts as the largest number, so 250 goes below it.
    QTest::newRow("non-numeric, negative, overflowing scores")
        << +PlainFile << ini(odd) << odd << 250 << "Kim" << 9;
    // Values QSettings reads as other kinds than text are kept as the text the file holds;
    // a score among them counts as 0.
    QTest::newRow("values that are not plain text")
        << +PlainFile << ini(handEdited) << handEdited << 100 << "Rex" << 8;
    QTest::newRow("NAME01 reads as nothing")
        << +PlainFile << ini(invalidFirst) << invalidFirst << 150 << "Sol" << 7;
    QTest::newRow("absent keys") << +PlainFile
                                 << QByteArray(text)
                                        .replace("SCORE02=270\n", "")
                                        .replace("NAME05=Eve\n", "")
                                        .replace("SCORE09=60\n", "")
                                 << absent << 45 << "Lu" << 9;
    // The appended lines repeat NAME01 and reopen [HiScores] with SCORE02=999, and the later
    // values win. A total of 1000 then beats 999 for rank 1.
    QTest::newRow("duplicate keys, the last one counts")
        << +PlainFile << text + "NAME01=Dup\n[HiScores]\nSCORE02=999\n"
        << duplicated << 1000 << "Ola" << 1;
    QTest::newRow("folder in place of the file")
        << +FolderForFile << QByteArray() << defaults() << 200 << "Pim" << 5;
    QTest::newRow("file in place of the folder")
        << +FileForFolder << QByteArray("not a folder") << defaults() << 34 << "" << 10;
    QTest::newRow("read-only file in a read-only folder")
        << +ReadOnly << text << valid << 150 << "Quy" << 7;
}

// The game starts on the file, plays its last turn, enters or refuses the total, shows the hall
// of fame and goes on to the next game. The table read at the start loses no entry: the file
// holds it afterwards with the new entry at its rank, or keeps it untouched when unwritable.
void TestHostileStore::hostileFileThroughAGame()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, content);
    QFETCH(Table, before);
    QFETCH(int, total);
    QFETCH(QString, name);
    QFETCH(int, rank);

    m_settings = std::make_unique<ThrowAwaySettings>();
    const QString file = m_settings->fileFor(StoreTitle);
    const QString folder = QFileInfo(file).path();
    // The path that receives the content: the folder's own path in FileForFolder, the file's path
    // otherwise.
    const QString blocked = setup == FileForFolder ? folder : file;
    if (setup == FolderForFile) {
        QVERIFY(QDir().mkpath(file));
    } else {
        // In FileForFolder only the settings root is created, so the content can be written as a
        // plain file under the folder's name.
        QVERIFY(QDir().mkpath(setup == FileForFolder ? m_settings->path() : folder));
        QFile out(blocked);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // Runs on every way out, including a failed check or a skip. It clears the immutable flags and
    // gives the owner full rights on the folder again, so later rows can write there.
    const auto unlock = qScopeGuard([&] {
        setImmutable(file, false);
        setImmutable(folder, false);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // The probe checks whether a write still succeeds despite the read-only bits and immutable
    // flags, as it can for a privileged user. If it does, the probe is deleted and the row is
    // skipped.
    if (setup == ReadOnly) {
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        setImmutable(file, true);
        setImmutable(folder, true);
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes through read-only bits, and the file system cannot make the "
                  "folder immutable");
        }
    }

    // The form lives across rows. Only the first row runs Form_Load; later rows just reload the
    // table, so each row still starts from what the file holds.
    if (!m_form) {
        m_form = std::make_unique<Form1>();
        m_form->Form_Load(); // loads the table as every start-up does
    } else {
        Module1::LoadHiScores();
    }
    QCOMPARE(HiScoreTable, before);

    LeaveOnlyChanceFor(*m_form, total);
    ModalAnswerer answerer;
    // On a cancelled row the answerer still types text before cancelling, so any stored name must
    // come from "Guest", not from the typed text.
    answerer.name = name.isEmpty() ? QStringLiteral("typed, then cancelled") : name;
    answerer.cancel = name.isEmpty();
    Table shown;
    // Records the ten name and score captions while the hall of fame is open, so the table the
    // player saw can be checked.
    answerer.onOpen = [&](QWidget *window) {
        if (auto *hof = qobject_cast<Form2 *>(window)) {
            for (int i = 0; i < 10; ++i)
                shown[i] = {hof->lblName[i]->caption(), hof->lblScore[i]->caption()};
        }
    };
    m_form->lblDesc_Click(Category::Chance);

    // For example, "1 MB name" inserts {"Guest", "400"} at rank 1 and pushes the other entries
    // down one place.
    const Table after =
        rank == 0
            ? before
            : insertedAt(before, rank, {name.isEmpty() ? "Guest" : name, QString::number(total)});
    if (rank == 0) {
        QCOMPARE(answerer.seen, QStringList{StoreTitle});
    } else {
        QCOMPARE(answerer.seen,
                 (QStringList{"Pipquin - New Hi Score!!!", "Pipquin - Top Ten Hall of Fame"}));
        QCOMPARE(shown, after);
    }
    QCOMPARE(HiScoreTable, after);
    // Only a plain file is expected to be rewritten. A folder in the file's place stays a folder,
    // and any blocked path keeps its original bytes.
    if (setup == PlainFile)
        QCOMPARE(onDisk(file), after);
    else if (setup == FolderForFile)
        QVERIFY(QFileInfo(file).isDir());
    else
        QCOMPARE(contentOf(blocked), content);
    // The next game is under way, from zero.
    QCOMPARE(m_form->lblTopTotal[4]->caption(), QStringLiteral("0"));
    QVERIFY(m_form->picDiceRoll->isEnabled());
}

QTEST_MAIN(TestHostileStore)
#include "tst_hostilestore.moc"
