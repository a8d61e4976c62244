#pragma once

#include "views/components/nativetext/NativeTextField.h"

// A sub-header of the help page, styled "helpPageSubHeader", 48 px high.
class HelpPageSubHeader : public NativeTextField
{
    Q_OBJECT
public:
    static inline const QString STYLE_NAME = QStringLiteral("helpPageSubHeader");
    static constexpr int HEIGHT = 48;

    explicit HelpPageSubHeader(const QString &text, QWidget *parent = nullptr);
};
