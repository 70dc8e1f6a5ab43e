#pragma once

#include <QWidget>

// A frame: an etched border with an optional caption set into its top edge. Disabled, it keeps
// every click from the controls inside it, yet they keep their look: the game disables the
// scorecard during each roll, and a greyed-out scorecard would flicker.
class Frame : public QWidget {
    Q_OBJECT
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};
