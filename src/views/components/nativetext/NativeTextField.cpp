/*
 * Builds a label that prints tags literally; the parent-only constructor delegates to the one
 * taking text.
 */
#include "views/components/nativetext/NativeTextField.h"

NativeTextField::NativeTextField(QWidget *parent) : NativeTextField(QString(), parent) {}

NativeTextField::NativeTextField(const QString &text, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setText(text);
}
