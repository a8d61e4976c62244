#pragma once

#include "ui/AutoFitTextField.h"

// A fitted label class with two class-wide size tables, a normal one and an
// alternate one chosen per label, and one learnt-length table for both.
// The flag chooses the table of the next refit; it does not refit by itself.
class AlternateSizesLabel : public AutoFitTextField
{
    Q_OBJECT
public:
    struct SharedTables {
        FontSizes normal;
        FontSizes alternate;
        FontSizes learntLengths{};
    };
    // Which table setSharedFontSizesArray() replaces.
    enum class Replaces { Normal, InUse };

    AlternateSizesLabel(SharedTables &tables, Replaces replaces, QWidget *parent = nullptr);

    bool useAlternateSizes() const { return m_useAlternate; }
    void setUseAlternateSizes(bool use);

Q_SIGNALS:
    void useAlternateSizesChanged(bool use);

protected:
    FontSizes &sharedSizes() const override;
    FontSizes &sharedLearntLengths() const override { return m_tables.learntLengths; }
    FontSizes &replacedSizes() const override;

private:
    SharedTables &m_tables;
    Replaces m_replaces;
    bool m_useAlternate = false;
};
