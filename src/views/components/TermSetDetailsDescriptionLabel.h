#pragma once

#include "ui/AutoFitTextField.h"

// A term's definition in the term rows: grey, at the bottom edge,
// right-aligned on one line and left-aligned once it wraps.
class TermSetDetailsDescriptionLabel : public AutoFitTextField
{
    Q_OBJECT
    Q_PROPERTY(bool useSmallerFonts READ useSmallerFonts WRITE setUseSmallerFonts NOTIFY useSmallerFontsChanged)
public:
    explicit TermSetDetailsDescriptionLabel(QWidget *parent = nullptr);

    // Chooses the size table of the next refit; it does not refit by itself.
    bool useSmallerFonts() const { return m_useSmallerFonts; }
    void setUseSmallerFonts(bool use);

Q_SIGNALS:
    void useSmallerFontsChanged(bool use);

protected:
    FontSizes &sharedSizes() override;
    FontSizes &sharedLearntLengths() override;
    FontSizes &replacedSizes() override;

private:
    bool m_useSmallerFonts = false;
};
