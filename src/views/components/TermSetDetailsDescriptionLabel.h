#pragma once

#include "ui/AlternateSizesLabel.h"

// A term's definition in the term rows: grey, at the bottom edge,
// right-aligned on one line and left-aligned once it wraps.
class TermSetDetailsDescriptionLabel : public AlternateSizesLabel
{
    Q_OBJECT
    Q_PROPERTY(bool useSmallerFonts READ useSmallerFonts WRITE setUseSmallerFonts NOTIFY useSmallerFontsChanged)
public:
    explicit TermSetDetailsDescriptionLabel(QWidget *parent = nullptr);

    bool useSmallerFonts() const { return useAlternateSizes(); }
    void setUseSmallerFonts(bool use) { setUseAlternateSizes(use); }

Q_SIGNALS:
    void useSmallerFontsChanged(bool use);
};
