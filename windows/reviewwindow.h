#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>

#include "controls/label.h"

class QPushButton;
class QScrollArea;

// The review of a game, laid out as the keys window: the totals at the top, then one row per
// turn, "Turn 3" and what happened in it. Modal; OK, Enter and Escape close it. A screen reader
// reads each row whole, "Turn 3: Rolled …", from its text in the second column. Rows that do
// not fit the screen scroll.
class ReviewWindow : public QDialog {
    Q_OBJECT
public:
    ReviewWindow(const QStringList &top, const QList<QPair<QString, QString>> &rows,
                 QWidget *parent = nullptr);

    QList<Label *> lblTop;
    QList<Label *> lblTurn;
    QList<Label *> lblRow;
    QScrollArea *Rows = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
