#include "accessibility/announcer.h"

#include <QAccessibleWidget>

#include "accessibility/accessibletree.h"

using Platform::NewsLine;

namespace {

class AccessibleNews : public QAccessibleWidget {
public:
    explicit AccessibleNews(NewsLine *line) : QAccessibleWidget(line, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const NewsLine *>(widget())->words();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Never drawn, yet there to be read while shown.
        state.offscreen = false;
        state.focusable = false;
        state.focused = false;
        return state;
    }
};

QAccessibleInterface *newsFor(const QString &, QObject *object)
{
    if (auto *line = qobject_cast<NewsLine *>(object))
        return new AccessibleNews(line);
    return nullptr;
}

} // namespace

NewsLine::NewsLine(QWidget *window) : QWidget(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(newsFor);
        return true;
    }();
    Q_UNUSED(installed);
    resize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Out of the tree until it has something to say.
    Platform::LeaveOutOfAccessibility(this);
}

Announcer::Announcer(QWidget *window) : QObject(window)
{
    for (NewsLine *&line : m_lines)
        line = new NewsLine(window);
}

void Announcer::say(const QString &news)
{
    m_news = news;
    // The tree holds the latest news only; the lines before it keep their words for a screen
    // reader that has yet to come to them.
    Platform::LeaveOutOfAccessibility(m_lines[(m_next + m_lines.size() - 1) % m_lines.size()]);
    NewsLine *const line = m_lines[m_next];
    m_next = (m_next + 1) % m_lines.size();
    line->setWords(news);
    Platform::PutBackIntoAccessibility(line);
    // Hidden, the new name is no news yet; shown again, it is.
    line->hide();
    if (!line->window()->isActiveWindow())
        return;
    QAccessibleEvent renamed(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    line->show();
}
