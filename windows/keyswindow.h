#pragma once

#include <QDialog>
#include <QList>

#include "controls/label.h"

class QPushButton;

// The keys of the game in a short list, from the table the main window's keys follow
// (keytable.h). Modal like the other windows; OK, Enter and Escape close it. A screen reader
// reads each row whole, in words ("1 to 5, hold or release that die"), from its text in the
// second column: a key alone ("F1") is too short for it to read at all. The arrows stand on
// each row in turn, and a screen reader reads the row the keys stand on, alone.
class KeysWindow : public QDialog {
    Q_OBJECT
public:
    explicit KeysWindow(QWidget *parent = nullptr);

    QList<Label *> lblKeys;
    QList<Label *> lblDoes;
    QPushButton *Command1 = nullptr;

    // The row the arrows stand on, or -1 before the first arrow.
    int currentRow() const { return m_row; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void standOn(int row);

    int m_row = -1;
};
