#pragma once

#include <QLabel>

// A one-line label that sizes itself to its text.
class AutoFitTextField : public QLabel
{
    Q_OBJECT
public:
    explicit AutoFitTextField(QWidget *parent = nullptr);

    // Class-wide: while true, fitted labels draw with their system font name
    // rather than the embedded font.
    static bool useSystemFonts;
};
