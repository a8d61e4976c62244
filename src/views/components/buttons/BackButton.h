#pragma once

#include "platform/skins/SkinnedButton.h"

// The fixed-look back button of the details screen, the options screen's
// title bar and the help page: "Back" on the back-button skin, 65 high,
// 14 from its parent's left and 2 above its parent's middle (authored
// pixels). Its users act on pointer-down (pressed()).
class BackButton : public SkinnedButton
{
    Q_OBJECT
public:
    static constexpr qreal LEFT = 14;
    static constexpr qreal HEIGHT = 65;
    static constexpr qreal VERTICAL_CENTER_OFFSET = -2;

    explicit BackButton(QWidget *parent = nullptr);

    // Puts the button at its place in its parent, at the window's scale.
    void placeInParent();

    QSize sizeHint() const override;
};
