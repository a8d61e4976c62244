#pragma once

#include <QLabel>

// A plain, one-style label that takes its parent's full width (an expanding
// width in layouts). Its text is never read as markup.
class NativeTextField : public QLabel
{
    Q_OBJECT
public:
    explicit NativeTextField(QWidget *parent = nullptr);
    explicit NativeTextField(const QString &text, QWidget *parent = nullptr);
};
