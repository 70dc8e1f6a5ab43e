#pragma once

#include <QProxyStyle>

// The style of every window of the game, over Fusion. It takes back what a desktop's theme
// would change past the game's own look: the order of the buttons in a dialog (the theme's
// platform layout) and their icons, the question box's icon, and the tool tips' colours and
// font. A tool tip shows its text as given, plain, so that the text style draws it as every
// other text; the game's tool tips are plain text laid out by PlainToolTip.
class GameStyle : public QProxyStyle {
public:
    explicit GameStyle(QStyle *base);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
};
