#pragma once

#include <QSettings>
#include <QString>

namespace Platform {

// The per-user settings store: an INI file at the standard per-user place
// ($XDG_CONFIG_HOME/<application>/<application>.ini), addressed by application, section and
// key, holding texts. Writes stay in memory until commit(), which writes the file in one
// piece (a temporary file renamed over the old one), so a table of values lands whole.
class SettingsStore {
public:
    explicit SettingsStore(const QString &application);

    // The text under section/key, or fallback when the key is absent. A value that a hand-made
    // file holds as a list ("a, b") comes back as it reads; other kinds as their text or empty.
    QString get(const QString &section, const QString &key, const QString &fallback = {}) const;
    void set(const QString &section, const QString &key, const QString &value);

    // Writes the store to disk now. False when it could not be written; the values stay
    // readable from this object all the same.
    bool commit();

    QString fileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

} // namespace Platform
