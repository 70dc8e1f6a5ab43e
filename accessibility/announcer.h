#pragma once

#include <QObject>
#include <QWidget>

#include <array>

namespace Platform {

// One piece of news as a screen reader reads it: a notification, a line in the window that is
// never drawn. A screen reader reads its words when it comes to the notification's event,
// which may be after the next news has come: so each news has a line of its own, which keeps
// its words until it is used again, many news later.
class NewsLine : public QWidget {
    Q_OBJECT
public:
    explicit NewsLine(QWidget *window);

    QString words() const { return m_words; }
    void setWords(const QString &words) { m_words = words; }

private:
    QString m_words;
};

} // namespace Platform

// News for a screen reader: what changes where the keys do not act (a roll, a hold, a score).
// Each news shows a notification (Platform::NewsLine), and a screen reader reads a
// notification out as it shows, while the focus stays where the keys act; news that come close
// together are read one after the other, each once. A window in the background tells nothing:
// its news is kept for when asked.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    void say(const QString &news);
    // The latest news, empty until the first.
    QString news() const { return m_news; }

private:
    // Used in turn: a line is used again only after all the others.
    std::array<Platform::NewsLine *, 8> m_lines{};
    size_t m_next = 0;
    QString m_news;
};
