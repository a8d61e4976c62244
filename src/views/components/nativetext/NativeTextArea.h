#pragma once

#include "views/components/nativetext/ReadOnlyTextArea.h"

// The read-only area for plain text only: one font and colour, set by the
// style sheet.
class NativeTextArea : public ReadOnlyTextArea
{
    Q_OBJECT
public:
    explicit NativeTextArea(QWidget *parent = nullptr);
};
