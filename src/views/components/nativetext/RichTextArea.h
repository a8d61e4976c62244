#pragma once

#include "views/components/nativetext/ReadOnlyTextArea.h"

// A read-only area for our own texts with markup (the help sections, the
// tutorial's descriptions, notices): a small HTML subset laid out by
// QTextDocument. Texts from outside go through setText(), as plain text.
class RichTextArea : public ReadOnlyTextArea
{
    Q_OBJECT
public:
    explicit RichTextArea(QWidget *parent = nullptr);

    // Replaces the content with a text flow built from our own markup.
    void setDescriptionTextFlow(const QString &markup);
};
