#pragma once

#include "views/components/nativetext/NativeTextField.h"

// A section header of the help page, styled "helpPageHeader", 55 px high.
class HelpHeader : public NativeTextField
{
    Q_OBJECT
public:
    static inline const QString STYLE_NAME = QStringLiteral("helpPageHeader");
    static constexpr int HEIGHT = 55;

    explicit HelpHeader(const QString &text, QWidget *parent = nullptr);
};
