#include "platform/settings.h"

#include <QStringList>

namespace Platform {

namespace {
QString keyPath(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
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
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

} // namespace Platform
