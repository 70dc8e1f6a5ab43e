#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

#include "controls/clickable.h"

// A picture object. Controls that are given the same Picture share it; pictures are told
// apart by identity (the object), never by their pixels.
using Picture = std::shared_ptr<const QPixmap>;

Picture MakePicture(const QImage &image);

// A borderless picture control, sized to its picture, with a click event. One that the player
// clicks tells assistive technology so by its role; a toggle also tells whether it is checked.
class PictureBox : public QWidget, public Clickable {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr, ClickRole role = ClickRole::None);

    void setPicture(Picture picture);
    const Picture &picture() const { return m_picture; }

    // Whether a toggle is on. Its owner says so: only the owner knows what its pictures mean.
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void clickedNow() override { Q_EMIT clicked(); }

private:
    Picture m_picture;
    bool m_checked = false;
};
