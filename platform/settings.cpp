#include "platform/settings.h"

#include <QFile>
#include <QStringList>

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
// empty lock that nobody holds, and QSettings would wait 30 s for it to age before saving.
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
} // namespace

SettingsStore::SettingsStore(const QString &application)
    : m_settings(QSettings::IniFormat, QSettings::UserScope, application, application)
{}

QString SettingsStore::get(const QString &section, const QString &key,
                           const QString &fallback) const
{
    const QVariant value = m_settings.value(keyPath(section, key));
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    if (value.canConvert<QString>())
        return value.toString();
    return QString();
}

void SettingsStore::set(const QString &section, const QString &key, const QString &value)
{
    m_settings.setValue(keyPath(section, key), value);
}

bool SettingsStore::commit()
{
    removeDeadLock(m_settings.fileName());
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

} // namespace Platform
