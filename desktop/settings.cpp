#include "desktop/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {
QString keyPath(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// A copy killed between creating the store's lock file and writing its id into it leaves an
// empty lock that nobody holds, and QLockFile would wait 30 s for it to age before saving.
// A live holder keeps its lock file locked, so an empty one that can be locked is dead.
void removeDeadLock(const QString &file)
{
    const QByteArray lock = QFile::encodeName(file + QLatin1String(".lock"));
    const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held = {}, named = {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && held.st_size == 0 &&
        ::stat(lock.constData(), &named) == 0 && named.st_ino == held.st_ino &&
        named.st_dev == held.st_dev)
        ::unlink(lock.constData());
    ::close(fd);
}

// True when the file on disk holds every value written. Read from a copy: QSettings shares one
// cache per file name, so a second QSettings on the store's own path would only see the memory.
bool fileHolds(const QString &file, const QHash<QString, QString> &values)
{
    QTemporaryDir folder;
    const QString copy = folder.path() + QStringLiteral("/copy.ini");
    if (!folder.isValid() || !QFile::copy(file, copy))
        return false;
    const QSettings settings(copy, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QVariant value = settings.value(it.key());
        if (value.typeId() != QMetaType::QString || value.toString() != it.value())
            return false;
    }
    return true;
}

// The text after "key=" on the last line that sets the key in the section, as the file holds
// it; nothing when the file has no such line.
std::optional<QString> fileText(const QString &file, const QString &section, const QString &key)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    std::optional<QString> text;
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line == QLatin1Char('[') + section + QLatin1Char(']');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inSection && equals > 0 && QStringView(line).first(equals).trimmed() == key)
            text = line.mid(equals + 1).trimmed();
    }
    return text;
}
} // namespace

SettingsStore::SettingsStore(const QString &application)
    : m_settings(QSettings::IniFormat, QSettings::UserScope, application, application)
{}

QString SettingsStore::get(const QString &section, const QString &key,
                           const QString &fallback) const
{
    const QString path = keyPath(section, key);
    if (const auto written = m_written.constFind(path); written != m_written.constEnd())
        return *written;
    if (!m_settings.contains(path))
        return fallback;
    const QVariant value = m_settings.value(path);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    // A hand-edited value that QSettings reads as something else: a list ("a, b"), a rectangle
    // ("@Rect(1 2 3 4)"), nothing at all ("@Invalid()"). The key is there all the same, and
    // what it holds is the text in the file.
    if (const std::optional<QString> text = fileText(m_settings.fileName(), section, key))
        return *text;
    return value.toString();
}

void SettingsStore::set(const QString &section, const QString &key, const QString &value)
{
    m_written.insert(keyPath(section, key), value);
}

// Under the store's lock, the file is copied into a folder of its own beside it, the values
// written into the copy by a QSettings of its own, and the copy renamed over the file, so it
// is replaced in one piece (through a link, as QSettings would). A write that fails leaves its
// values with that QSettings alone.
bool SettingsStore::commit()
{
    const QString file = m_settings.fileName();
    const QFileInfo info(file);
    const QString target = !info.isSymLink() ? file
                           : info.exists()   ? info.canonicalFilePath()
                                             : info.symLinkTarget();
    if (!QDir().mkpath(QFileInfo(target).path()))
        return false;
    removeDeadLock(file);
    QLockFile lock(file + QLatin1String(".lock"));
    if (!lock.lock())
        return false;
    const bool exists = QFileInfo::exists(target);
    if (exists && !QFile(target).open(QIODevice::ReadWrite))
        return false; // read-only, or not a file
    const QTemporaryDir folder(target + QLatin1String(".XXXXXX"));
    const QString copy = folder.path() + QLatin1Char('/') + QFileInfo(target).fileName();
    if (!folder.isValid() || (exists && !QFile::copy(target, copy)))
        return false;
    {
        QSettings settings(copy, QSettings::IniFormat);
        for (auto it = m_written.cbegin(); it != m_written.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        switch (settings.status()) {
        case QSettings::NoError:
            break;
        case QSettings::FormatError:
            // Met while reading a malformed part of the old file, and kept: QSettings records no
            // later error then, so the status cannot tell how the write went. The file can.
            if (!fileHolds(copy, m_written))
                return false;
            break;
        default:
            return false;
        }
    }
    return ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) ==
           0;
}

} // namespace Platform
