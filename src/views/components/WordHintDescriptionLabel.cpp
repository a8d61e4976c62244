/*
 * Sets up a centred label with its own two size tables and passes the base's switch signal on as
 * the notify signal of useSmallerFonts.
 */
#include "views/components/WordHintDescriptionLabel.h"

namespace {
AlternateSizesLabel::SharedTables sharedTables{{60, 42, 29, 22, 16, 10}, {54, 38, 27, 21, 16, 10}};
} // namespace

WordHintDescriptionLabel::WordHintDescriptionLabel(QWidget *parent)
    : AlternateSizesLabel(sharedTables, Replaces::Normal, parent)
{
    setTextVerticalAlignOffset(8);
    connect(this, &AlternateSizesLabel::useAlternateSizesChanged, this,
            &WordHintDescriptionLabel::useSmallerFontsChanged);
    setTextAlign(QStringLiteral("center"));
    setTextWidthPadding(4);
}
