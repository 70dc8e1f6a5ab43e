#pragma once

#include <QDialog>
#include <QMargins>

#include "controls/label.h"
#include "controls/picturebox.h"

class QPushButton;

// The message window: the logo, a text and OK. Made afresh for every message; OK is the only
// way to close it.
class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(QWidget *parent = nullptr);

    void Command1_Click();

    PictureBox *Picture1 = nullptr;
    Label *Label1 = nullptr;
    QPushButton *Command1 = nullptr;

public Q_SLOTS:
    // Escape and the window manager's close land here; only OK may close the window.
    // Runs no handler.
    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();

    QMargins m_centredFrame;
    QWidget *m_blocked = nullptr; // the window it opens over
};
