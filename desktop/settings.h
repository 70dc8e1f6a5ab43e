#pragma once

#include <QHash>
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

    // The text under section/key, or fallback when the key is absent. A key that is present
    // gives the text the file holds, also where a hand-edited file holds something QSettings
    // reads as another kind ("a, b", "@Rect(1 2 3 4)", "@Invalid()").
    QString get(const QString &section, const QString &key, const QString &fallback = {}) const;
    void set(const QString &section, const QString &key, const QString &value);

    // Writes the store to disk now. False when the write did not land; the values stay
    // readable from this object all the same, and go nowhere else: no store opened later on the
    // file writes them.
    bool commit();

    QString fileName() const { return m_settings.fileName(); }

private:
    // Only read. QSettings keeps the values of a write that failed in a cache that every later
    // QSettings on the same file shares, and writes them as soon as one opens on a file that
    // takes them again, over whatever the file holds by then.
    QSettings m_settings;
    QHash<QString, QString> m_written; // by key path, since the store was opened
};

} // namespace Platform
