/*
 * Sets up a right-aligned grey label that hands its two size tables to the base class.
 */
#include "views/components/TermSetDetailsDescriptionLabel.h"

namespace {
AlternateSizesLabel::SharedTables sharedTables{{40, 31, 24, 18, 10, 5}, {38, 27, 21, 16, 10, 5}};
} // namespace

TermSetDetailsDescriptionLabel::TermSetDetailsDescriptionLabel(QWidget *parent)
    : AlternateSizesLabel(sharedTables, Replaces::Normal, parent)
{
    setVerticalAlign(VERTICAL_BOTTOM);
    setTextVerticalAlignOffset(-4);
    setColor(QColor(0x666666));
    // The useSmallerFonts property reads the base's flag, so its notify signal is passed on from
    // the base's.
    connect(this, &AlternateSizesLabel::useAlternateSizesChanged, this,
            &TermSetDetailsDescriptionLabel::useSmallerFontsChanged);
    setTextAlign(QStringLiteral("right"));
    setUseSpecificAlignWhenMultiline(true);
}
