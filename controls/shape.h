#pragma once

#include <QColor>
#include <QWidget>

// A plain rectangle: a one-pixel outline or a solid fill. It takes no clicks.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Style { Outline, Solid };
    Shape(Style style, const QColor &colour, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Style m_style;
    QColor m_colour;
};
