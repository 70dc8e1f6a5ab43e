#pragma once

#include <QWidget>

// News for a screen reader: what changes where the keys do not act (a roll, a hold, a score).
// The announcer is a notification, a line in the window that is never drawn: it shows itself
// anew with each news, and a screen reader reads a notification out as it shows, while the
// focus stays where the keys act. A window in the background tells nothing: its news is kept
// for when asked.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    void say(const QString &news);
    // The latest news, empty until the first.
    QString news() const { return m_news; }

private:
    QString m_news;
};
