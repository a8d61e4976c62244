/*
 * Holds ready-made BitmapFilter values, so that everything drawn with the same shadow looks alike.
 * The initialisers go by position, in the order of the struct's fields, so reordering those fields
 * would change the filters here. The last value tells an inner filter (true) from one drawn around
 * the shape.
 */
#pragma once

#include "views/skins/BitmapFilter.h"

// The shadows and glows that the screens' layouts share, in one place: the
// tutorial's buttons and exit button, icons and enlarged pictures.
class SharedFilters
{
public:
    using Kind = BitmapFilter::Kind;

    // QColor(QRgb) ignores alpha bits and gives an opaque colour; the filter's opacity is the
    // number after it.
    static inline const BitmapFilter glowFilter{Kind::Glow, 0, 0, QColor(QRgb(0xF0DB67)), 0.92, 1.5, 1.5, 2, 2, true};
    static inline const BitmapFilter dropShadowFilter{Kind::DropShadow, 2, 90, QColor(QRgb(0x000000)), 0.7, 2, 2, 1, 2, false};
    static inline const BitmapFilter lightShadowFilter{Kind::DropShadow, 2, 90, QColor(QRgb(0x000000)), 0.3, 2, 2, 1, 2, false};
    // Angle 0 throws this shadow 2 px to the right, where the 90 of the two above throws theirs
    // down.
    static inline const BitmapFilter QUICKSTART_BUTTONS_SHADOW_FILTER{
        Kind::DropShadow, 2, 0, QColor(QRgb(0x666666)), 0.6, 2, 2, 1, 1, false};
    // At distance 0 nothing is shifted, so the light falls in evenly from all edges.
    static inline const BitmapFilter EXIT_BUTTON_INNER_SHADOW_FILTER{
        Kind::DropShadow, 0, 0, QColor(QRgb(0xFFFFFF)), 0.4, 8, 8, 1, 1, true};
    static inline const BitmapFilter ICON_INNER_SHADOW_FILTER{Kind::Glow, 0, 0, QColor(QRgb(0x000000)), 0.7, 16, 16, 1, 1, true};
    static inline const BitmapFilter LARGE_SHADOW_FILTER{Kind::DropShadow, 4, 0, QColor(QRgb(0x000000)), 0.4, 24, 24, 1, 1, false};
    static inline const BitmapFilter EXPANDED_IMAGES_SHADOW_FILTER{
        Kind::DropShadow, 4, 0, QColor(QRgb(0x000000)), 0.8, 24, 24, 1, 1, false};
};
