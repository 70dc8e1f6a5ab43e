#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <chrono>
#include <random>

#include "desktop/system.h"
#include "halloffame/hiscores.h"
#include "storetables.h"
#include "testsupport.h"

using Module1::HiScoreTable;

namespace {

// The generation of the table that a churning writer left, or -1 with the reason when the file
// holds anything but one complete table of one generation.
qint64 churnGeneration(const QString &file, int padding, QString *why)
{
    bool complete = false;
    const Table table = onDisk(file, &complete);
    if (!complete) {
        *why = QStringLiteral("not a complete table");
        return -1;
    }
    static const QRegularExpression pattern(QStringLiteral("^g(\\d+) r(\\d+) ([a-k]*)$"));
    qint64 generation = -1;
    for (int r = 1; r <= 10; ++r) {
        const QRegularExpressionMatch match = pattern.match(table[r - 1].Name);
        const qint64 g = match.captured(1).toLongLong();
        if (r == 1)
            generation = g;
        if (!match.hasMatch() || g != generation || match.captured(2).toInt() != r ||
            match.captured(3) != QString(padding, QLatin1Char(char('a' + r))) ||
            table[r - 1].Score != QString::number(g * 100 + 11 - r)) {
            *why = QStringLiteral("rank %1 does not belong to generation %2: %3|%4")
                       .arg(r)
                       .arg(generation)
                       .arg(table[r - 1].Name.left(30), table[r - 1].Score);
            return -1;
        }
    }
    return generation;
}

struct Racer {
    QProcess process;
    QString name;
    qint64 began = 0, ended = 0;
    Table table;
};

QByteArray lineFrom(QProcess &process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(20000))
            return "<no answer>";
    }
    return process.readLine().trimmed();
}

qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Copies of the game (tests/storewriter.cpp) killed while saving, and saving at the same time.
class TestRobustStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void killedWhileWriting();
    void twoCopiesAtOnce();
    void keptTableNeverGoesOverANewerOne_data();
    void keptTableNeverGoesOverANewerOne();

private:
    QString seedNote() const { return QStringLiteral(" (seed %1)").arg(m_seed); }

    quint32 m_seed = 0;
};

void TestRobustStore::initTestCase()
{
    bool given = false;
    m_seed = quint32(qEnvironmentVariableIntValue("PIPQUIN_SEED", &given));
    if (!given)
        m_seed = QRandomGenerator::global()->generate();
    qInfo("seed %u (set PIPQUIN_SEED to replay)", m_seed);
    Platform::SetAppTitle(StoreTitle);
}

// A writer is killed at a random moment of writing one table after another, many times: after
// none, one or two of its saves have returned done, and a random part of the time one more takes.
// The file is then always one whole table, the one there before or one written since, and never
// older than the last save the writer reported done. The kills go on until a few of them have
// come in the middle of a save, however the machine's load spreads them.
void TestRobustStore::killedWhileWriting()
{
    constexpr int Kills = 100;
    constexpr int KillsInSaves = 5;
    constexpr int MostKills = 1000;
    constexpr int Padding = 2048; // per name, so that writing a table takes a while
    std::mt19937 random(m_seed);
    ThrowAwaySettings settings;
    const QString file = settings.fileFor(StoreTitle);
    QDir folder = QFileInfo(file).dir();

    qint64 last = -1;
    qint64 window = 0; // µs, the time one save took the first writer
    int advanced = 0, inSave = 0, emptyLocks = 0, midWrite = 0;
    int kill = 0;
    for (; kill < Kills || inSave < KillsInSaves; ++kill) {
        QVERIFY2(
            kill < MostKills,
            qPrintable(QStringLiteral("only %1 of %2 kills came in a save").arg(inSave).arg(kill) +
                       seedNote()));
        QProcess writer;
        writer.start(
            QStringLiteral(STOREWRITER),
            {settings.path(), "churn", QString::number(last + 1), QString::number(Padding)});
        QCOMPARE(lineFrom(writer), QByteArray("writing"));
        qint64 reported = last; // the last generation the writer said it saved
        const auto awaitSaves = [&](int saves) {
            for (int s = 0; s < saves; ++s) {
                const QByteArray line = lineFrom(writer);
                if (!line.startsWith("saved "))
                    return false;
                reported = line.mid(6).toLongLong();
            }
            return true;
        };
        if (kill == 0) {
            QElapsedTimer clock;
            clock.start();
            QVERIFY2(awaitSaves(5), "the first writer did not report five saves");
            window = clock.nsecsElapsed() / 1000 / 5;
        } else {
            QVERIFY2(awaitSaves(std::uniform_int_distribution(0, 2)(random)),
                     qPrintable(QStringLiteral("kill %1: the writer stopped saving").arg(kill) +
                                seedNote()));
            QThread::usleep(std::uniform_int_distribution<qint64>(0, window)(random));
        }
        writer.kill();
        QVERIFY(writer.waitForFinished(20000));
        // Saves that returned between the last report read and the kill.
        for (const QByteArray &line : writer.readAllStandardOutput().split('\n')) {
            if (line.startsWith("saved "))
                reported = line.mid(6).toLongLong();
        }

        QString why;
        const qint64 now =
            last < 0 && !QFile::exists(file) ? -1 : churnGeneration(file, Padding, &why);
        QVERIFY2(now >= reported,
                 qPrintable(QStringLiteral("kill %1: generation %2 after %3 was saved, %4%5")
                                .arg(kill)
                                .arg(now)
                                .arg(reported)
                                .arg(why, seedNote())));
        advanced += now > last;
        last = now;
        // A lock file of this writer, or an empty one, shows that the kill came in the middle of
        // a save, a temporary file in the middle of writing the new table. Locks stay for the
        // next writer to clear.
        const QByteArray lock = contentOf(file + QStringLiteral(".lock"));
        inSave += lock.isEmpty() || lock.split('\n').value(0).toLongLong() == writer.processId();
        emptyLocks += lock.isEmpty();
        for (const QString &left : folder.entryList(QDir::Files)) {
            if (!left.endsWith(QLatin1String(".ini")) && !left.endsWith(QLatin1String(".lock"))) {
                ++midWrite;
                folder.remove(left);
            }
        }
    }
    qInfo("%d kills within %lld µs after a save: %d during a save (%d of them before its lock "
          "was filled in), %d while writing the new table, %d after new tables; last generation "
          "%lld",
          kill, window, inSave, emptyLocks, midWrite, advanced, last);
}

// Two copies enter a total at the same moment, one at the top and one at the bottom, so that
// their tables differ in nearly every rank. The file then holds exactly one of the two, the one
// saved last, each of them made of the table both loaded plus its own entry.
void TestRobustStore::twoCopiesAtOnce()
{
    constexpr int Rounds = 20;
    constexpr qint64 Apart = 20000; // µs between the two ends that make the order certain
    ThrowAwaySettings settings;
    const QString file = settings.fileFor(StoreTitle);
    Module1::LoadHiScores();
    Table base = onDisk(file);
    QCOMPARE(base, defaults());

    int overlapped = 0, ordered = 0;
    for (int round = 0; round < Rounds; ++round) {
        std::array<Racer, 2> racers;
        for (int i = 0; i < 2; ++i) {
            racers[i].name = QStringLiteral("%1%2").arg(QLatin1Char(char('A' + i))).arg(round);
            const bool top = (round + i) % 2 == 0;
            racers[i].process.start(
                QStringLiteral(STOREWRITER),
                {settings.path(), "race", racers[i].name, top ? "top" : "bottom"});
        }
        for (Racer &racer : racers)
            QCOMPARE(lineFrom(racer.process), QByteArray("ready"));
        const qint64 moment = steadyNow() + 50000;
        for (Racer &racer : racers) {
            racer.process.write(QByteArray::number(moment) + '\n');
            racer.process.waitForBytesWritten(20000);
        }
        for (Racer &racer : racers) {
            const QList<QByteArray> times = lineFrom(racer.process).split(' ');
            QCOMPARE(times.value(0), QByteArray("1"));
            racer.began = times.value(1).toLongLong();
            racer.ended = times.value(2).toLongLong();
            int rank = 0;
            for (int r = 1; r <= 10; ++r) {
                const QList<QByteArray> row = lineFrom(racer.process).split('|');
                racer.table[r - 1] = {QString::fromUtf8(row.value(0)),
                                      QString::fromUtf8(row.value(1))};
                if (racer.table[r - 1].Name == racer.name)
                    rank = r;
            }
            QVERIFY(racer.process.waitForFinished(20000));
            QVERIFY(rank > 0);
            QCOMPARE(racer.table, insertedAt(base, rank, racer.table[rank - 1]));
        }
        QVERIFY(racers[0].table != racers[1].table);

        const Table stored = onDisk(file);
        const QString note = QStringLiteral("round %1").arg(round) + seedNote();
        QVERIFY2(stored == racers[0].table || stored == racers[1].table, qPrintable(note));
        overlapped += racers[0].began < racers[1].ended && racers[1].began < racers[0].ended;
        if (std::abs(racers[0].ended - racers[1].ended) > Apart) {
            ++ordered;
            const Racer &last = racers[0].ended > racers[1].ended ? racers[0] : racers[1];
            QVERIFY2(stored == last.table, qPrintable(note));
        }
        QCOMPARE(QFileInfo(file).dir().entryList(QDir::Files), QStringList{"Pipquin.ini"});
        base = stored;
    }
    qInfo("%d rounds: %d with both saves under way together, %d ended far enough apart to "
          "know the last",
          Rounds, overlapped, ordered);
}

void TestRobustStore::keptTableNeverGoesOverANewerOne_data()
{
    QTest::addColumn<bool>("hallOfFameFirst"); // else a game of this copy ends first
    QTest::newRow("the hall of fame opens first") << true;
    QTest::newRow("a game ends first") << false;
}

// A copy of the game keeps an entry that its store would not take. Once the store takes writes
// again, another copy (or this game, started again) enters a total: its table is newer than the
// one kept, and no write of this copy goes over it, neither the next load nor the next save.
// Every entry stays, through later games of this copy and a start of another.
void TestRobustStore::keptTableNeverGoesOverANewerOne()
{
    QFETCH(bool, hallOfFameFirst);
    ThrowAwaySettings settings;
    const QString file = settings.fileFor(StoreTitle);
    const QString folder = QFileInfo(file).path();
    const auto enter = [&](const char *name, const char *score) {
        QProcess copy;
        copy.start(QStringLiteral(STOREWRITER), {settings.path(), "enter", name, score});
        return copy.waitForFinished(20000) && copy.exitStatus() == QProcess::NormalExit &&
               copy.exitCode() == 0;
    };
    Module1::LoadHiScores();
    QCOMPARE(onDisk(file), defaults());

    const auto unlock = [&] {
        setImmutable(file, false);
        setImmutable(folder, false);
    };
    const auto unlockAtTheEnd = qScopeGuard(unlock);
    if (!setImmutable(file, true) || !setImmutable(folder, true))
        QSKIP("this user may not make the store immutable");
    QVERIFY(!Module1::SaveHiScoreEntry("Kept", "300", "Guest"));
    Module1::LoadHiScores();
    Table expected = insertedAt(defaults(), 2, {"Kept", "300"});
    QCOMPARE(HiScoreTable, expected);
    QCOMPARE(onDisk(file), defaults());

    unlock();
    QVERIFY(enter("Other", "310"));
    const Table newer = insertedAt(defaults(), 2, {"Other", "310"});
    QCOMPARE(onDisk(file), newer);
    expected = insertedAt(newer, 3, {"Kept", "300"});
    int index = -1;
    if (hallOfFameFirst) {
        Module1::LoadHiScores();
        QCOMPARE(HiScoreTable, expected);
        QCOMPARE(onDisk(file), expected);
    }
    QVERIFY(Module1::SaveHiScoreEntry("Later", "250", "Guest", &index));
    expected = insertedAt(expected, 6, {"Later", "250"});
    QCOMPARE(index, 5);
    QCOMPARE(HiScoreTable, expected);
    QCOMPARE(onDisk(file), expected);

    Module1::LoadHiScores();
    QCOMPARE(HiScoreTable, expected);
    QVERIFY(enter("Restart", "200"));
    QCOMPARE(onDisk(file), insertedAt(expected, 8, {"Restart", "200"}));
}

QTEST_MAIN(TestRobustStore)
#include "tst_robuststore.moc"
