#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "platform/label.h"

class QPushButton;

// The keys of the game in a short list, as the README's table gives them. Modal like the other
// windows; OK, Enter and Escape close it.
class KeysWindow : public QDialog {
    Q_OBJECT
public:
    explicit KeysWindow(QWidget *parent = nullptr);

    // The rows of the README's table: the keys, and what they do.
    static QList<QStringList> Table();

    QList<Label *> lblKeys;
    QList<Label *> lblDoes;
    QPushButton *Command1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
