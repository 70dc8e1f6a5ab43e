#pragma once

#include <QGroupBox>

// A frame with an optional caption. Disabled, it keeps every click from the controls inside
// it, yet they keep their look: the game disables the scorecard during each roll and a
// greyed-out scorecard would flicker.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);
};
