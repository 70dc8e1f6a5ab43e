#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

// A picture object. Controls that are given the same Picture share it; pictures are told
// apart by identity (the object), never by their pixels.
using Picture = std::shared_ptr<const QPixmap>;

Picture MakePicture(const QImage &image);

// A borderless picture control, sized to its picture, with a click event.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(Picture picture);
    const Picture &picture() const { return m_picture; }

    // A click as the mouse makes it: none reaches a hidden or disabled control.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Picture m_picture;
    bool m_pressed = false;
};
