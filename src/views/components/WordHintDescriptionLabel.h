#pragma once

#include "ui/AlternateSizesLabel.h"

// The game screen's definition hint: white, centred, a little below the
// middle. A new text refits without telling bindings.
class WordHintDescriptionLabel : public AlternateSizesLabel
{
    Q_OBJECT
    Q_PROPERTY(bool useSmallerFonts READ useSmallerFonts WRITE setUseSmallerFonts NOTIFY useSmallerFontsChanged)
public:
    explicit WordHintDescriptionLabel(QWidget *parent = nullptr);

    bool useSmallerFonts() const { return useAlternateSizes(); }
    void setUseSmallerFonts(bool use) { setUseAlternateSizes(use); }

Q_SIGNALS:
    void useSmallerFontsChanged(bool use);

protected:
    bool announcesTextChanges() const override { return false; }
};
