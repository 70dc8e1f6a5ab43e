#pragma once

#include <QDialog>
#include <QList>

#include "controls/label.h"

class QPushButton;

// The keys of the game in a short list, from the table the main window's keys follow
// (keytable.h). Modal like the other windows; OK, Enter and Escape close it. A screen reader
// reads each row whole, in words ("1 to 5, hold or release that die"), from its text in the
// second column: a key alone ("F1") is too short for it to read at all.
class KeysWindow : public QDialog {
    Q_OBJECT
public:
    explicit KeysWindow(QWidget *parent = nullptr);

    QList<Label *> lblKeys;
    QList<Label *> lblDoes;
    QPushButton *Command1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
