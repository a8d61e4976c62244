#pragma once

#include "views/skins/buttons/PictureButtonSkin.h"

// The search button: its own picture (pressed while held down) under a group
// of a magnifying glass and the label.
class SearchQuizletButtonSkin : public PictureButtonSkin
{
public:
    static inline const QString UP_PICTURE = QStringLiteral("search_button_up");
    static inline const QString DOWN_PICTURE = QStringLiteral("search_button_down");
    static inline const QString GLASS = QStringLiteral("search_glass");
    static constexpr qreal GLASS_SIZE = 40;
    static constexpr qreal GAP = 10;

    SearchQuizletButtonSkin() = default;

protected:
    QSizeF pictureSize() const override { return {96, 64}; }
    void paintPicture(QPainter &painter, const QRectF &target) const override;
    QSizeF contentSize(const SkinnedButton &host) const override;
    void paintContent(QPainter &painter, const SkinnedButton &host, const QRectF &box) const override;
};
