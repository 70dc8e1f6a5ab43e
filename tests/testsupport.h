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

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QTimer>

#include <functional>

// Answers the modal windows that the game opens, as a player would: types `name` into an
// input box and confirms it (or cancels when `cancel` is set), and presses "OK" in any other
// window. `seen` lists the window titles in the order they were answered; `onOpen` runs first
// for each, while the window is up.
class ModalAnswerer : public QObject {
public:
    QString name = QStringLiteral("Tester");
    bool cancel = false;
    QStringList seen;
    std::function<void(QWidget *)> onOpen;

    ModalAnswerer()
    {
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
        if (onOpen)
            onOpen(modal);
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(name);
            cancel ? input->reject() : input->accept();
            return;
        }
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
            if (button->text() == QLatin1String("OK")) {
                button->click();
                return;
            }
        }
    }

    QTimer m_timer;
    QWidget *m_last = nullptr;
};
