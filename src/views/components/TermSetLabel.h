#pragma once

#include "ui/AutoFitTextField.h"

// A term set's name in the set rows: black and centred.
class TermSetLabel : public AutoFitTextField
{
    Q_OBJECT
    Q_PROPERTY(bool useLargerFont READ useLargerFont WRITE setUseLargerFont)
public:
    explicit TermSetLabel(QWidget *parent = nullptr);

    // Chooses the size table of the next refit; it does not refit by itself.
    bool useLargerFont() const { return m_useLargerFont; }
    void setUseLargerFont(bool use);

protected:
    FontSizes &sharedSizes() override;
    FontSizes &sharedLearntLengths() override;

private:
    bool m_useLargerFont = false;
};
