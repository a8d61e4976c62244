#pragma once

#include "ui/AutoFitTextField.h"

// The game screen's definition hint: white, centred, a little below the
// middle. A new text refits without telling bindings.
class WordHintDescriptionLabel : public AutoFitTextField
{
    Q_OBJECT
    Q_PROPERTY(bool useSmallerFonts READ useSmallerFonts WRITE setUseSmallerFonts NOTIFY useSmallerFontsChanged)
public:
    explicit WordHintDescriptionLabel(QWidget *parent = nullptr);

    // Chooses the size table of the next refit; it does not refit by itself.
    bool useSmallerFonts() const { return m_useSmallerFonts; }
    void setUseSmallerFonts(bool use);

Q_SIGNALS:
    void useSmallerFontsChanged(bool use);

protected:
    FontSizes &sharedSizes() override;
    FontSizes &sharedLearntLengths() override;
    FontSizes &replacedSizes() override;
    bool announcesTextChanges() const override { return false; }

private:
    bool m_useSmallerFonts = false;
};
