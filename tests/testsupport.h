#pragma once

#include <QSettings>
#include <QTemporaryDir>

// Points the per-user settings store at a fresh empty folder for the life of the object.
class ThrowAwaySettings {
public:
    ThrowAwaySettings()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    QString path() const { return m_dir.path(); }
    // The file that the store of the given application lives in.
    QString fileFor(const QString &application) const
    {
        return m_dir.path() + QLatin1Char('/') + application + QLatin1Char('/') + application +
               QLatin1String(".ini");
    }

private:
    QTemporaryDir m_dir;
};
