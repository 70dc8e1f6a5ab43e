#pragma once

// What the tests share: a settings store of their own, and a player who answers every modal
// window, so that no test can hang on one.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// The names in a window, as a screen reader walks its tree, depth first. A node that has no name
// is listed as "unnamed <class>", unless it is a grouping, which screen readers take for layout.
inline QStringList ReadTree(QWidget *window)
{
    QStringList heard;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child || child->parent()->object() != node->object() ||
                node->indexOfChild(child) != i) {
                heard << QStringLiteral("broken tree");
                continue;
            }
            const QString name = child->text(QAccessible::Name);
            if (!name.isEmpty())
                heard << name;
            else if (child->role() != QAccessible::Grouping)
                heard << QStringLiteral("unnamed ") +
                             QLatin1String(child->object()->metaObject()->className());
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return heard;
}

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

// Answers the modal windows that open while it lives, one after another. For each it records
// the title in `seen` and runs `onOpen` (a test's own look at the window, or its own answer);
// if the window is still open after that, it answers as a player would: types `name` into an
// input box and confirms it (or cancels when `cancel` is set), presses a message box's default
// button, or "OK"; a window with none of these is closed.
class ModalAnswerer : public QObject {
public:
    QString name = QStringLiteral("Tester");
    bool cancel = false;
    QStringList seen;
    std::function<void(QWidget *)> onOpen;

    ModalAnswerer()
    {
        // Polls: a window may not be modal yet when the event loop first turns.
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(5);
    }

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        seen << modal->windowTitle();
        // Out of this timer's slot, so that it can still answer a window opened from onOpen.
        QTimer::singleShot(0, modal, [this, modal] {
            if (onOpen)
                onOpen(modal);
            if (QApplication::activeModalWidget() == modal)
                answerAsAPlayer(modal);
        });
    }

    void answerAsAPlayer(QWidget *modal)
    {
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(name);
            cancel ? input->reject() : input->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->defaultButton()) {
            box->defaultButton()->click();
        } else if (QAbstractButton *ok = okButton(modal)) {
            ok->click();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->done(QDialog::Rejected);
        }
    }

    static QAbstractButton *okButton(QWidget *window)
    {
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->text() == QLatin1String("OK"))
                return button;
        }
        return nullptr;
    }

    QTimer m_timer;
    // Guarded: the next window may be built where the last one stood.
    QPointer<QWidget> m_last;
};

// The keys of a window whose OK holds the focus: Enter (also the keypad's) and Space press it,
// Escape closes nothing.
inline void AddOkKeyRows()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("pressesOk");
    QTest::newRow("Return") << Qt::Key_Return << true;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << true;
    QTest::newRow("Space") << Qt::Key_Space << true;
    QTest::newRow("Escape") << Qt::Key_Escape << false;
}

// Presses `key` on the modal window that `open` opens, as the desktop delivers keys: to the
// window, and so to its focused control. Tells how often that pressed "OK", and whether the
// window stayed open.
struct KeyOutcome {
    int okPresses = -1;
    bool stayedOpen = true;
};

inline KeyOutcome PressOnModal(Qt::Key key, const std::function<void()> &open)
{
    KeyOutcome outcome;
    ModalAnswerer answerer;
    answerer.onOpen = [&](QWidget *modal) {
        QAbstractButton *ok = nullptr;
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
            if (button->text() == QLatin1String("OK"))
                ok = button;
        }
        if (!ok)
            return;
        int presses = 0;
        const auto counting =
            QObject::connect(ok, &QAbstractButton::clicked, [&presses] { ++presses; });
        const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(modal->windowHandle(), key, modifiers);
        outcome = {presses, modal->isVisible()};
        QObject::disconnect(counting);
    };
    open();
    return outcome;
}
