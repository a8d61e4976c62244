/*
 * Sets up a black, centred label and hands its two size tables to the base class.
 */
#include "views/components/TermSetLabel.h"

namespace {
AlternateSizesLabel::SharedTables sharedTables{{40, 32, 24, 18, 10, 5}, {42, 36, 30, 24, 10, 5}};
} // namespace

TermSetLabel::TermSetLabel(QWidget *parent) : AlternateSizesLabel(sharedTables, Replaces::InUse, parent)
{
    setColor(Qt::black);
    setTextAlign(QStringLiteral("center"));
}
