#pragma once

#include "ui/AlternateSizesLabel.h"

// A term set's name in the set rows: black and centred.
class TermSetLabel : public AlternateSizesLabel
{
    Q_OBJECT
    Q_PROPERTY(bool useLargerFont READ useLargerFont WRITE setUseLargerFont)
public:
    explicit TermSetLabel(QWidget *parent = nullptr);

    bool useLargerFont() const { return useAlternateSizes(); }
    void setUseLargerFont(bool use) { setUseAlternateSizes(use); }
};
