#pragma once

#include <QDialog>
#include <QPixmap>

#include "controls/label.h"

// The about window: a borderless photograph with two credit lines. A press of any mouse
// button anywhere on it closes it, and so do Enter, Space and Escape.
class Form4 : public QDialog {
    Q_OBJECT
public:
    explicit Form4(QWidget *parent = nullptr);

    Label *Label4 = nullptr;
    Label *Label1 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_photo;
};
