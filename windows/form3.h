#pragma once

#include <QDialog>

// The message window.
class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(QWidget *parent = nullptr);
};
