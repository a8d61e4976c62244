/*
 * Chooses between two size tables shared by a label class, by a flag on each label that is read
 * whenever the base class asks for its sizes. The tables are held by reference and must outlive
 * the label.
 */
#include "ui/AlternateSizesLabel.h"

AlternateSizesLabel::AlternateSizesLabel(SharedTables &tables, Replaces replaces, QWidget *parent)
    : AutoFitTextField(parent), m_tables(tables), m_replaces(replaces)
{
}

void AlternateSizesLabel::setUseAlternateSizes(bool use)
{
    if (use == m_useAlternate)
        return;
    m_useAlternate = use;
    Q_EMIT useAlternateSizesChanged(use);
}

AutoFitTextField::FontSizes &AlternateSizesLabel::sharedSizes() const
{
    return m_useAlternate ? m_tables.alternate : m_tables.normal;
}

AutoFitTextField::FontSizes &AlternateSizesLabel::replacedSizes() const
{
    // With Replaces::Normal the normal table is replaced even while this label uses the alternate
    // one.
    return m_replaces == Replaces::InUse ? sharedSizes() : m_tables.normal;
}
