#pragma once

#include "platform/ValidatingWidget.h"

#include <QTextDocument>

// A read-only text area for the screens' longer texts: no border, no
// background, no padding, no focus, and transparent to the pointer, so a
// touch reaches the control or scroller beneath. It takes its parent's
// width (an expanding width in layouts). While autoHeight is on, its height
// follows its whole content at the width it is given (height-for-width), so
// a scrolling parent scrolls every line; with it off the area keeps the
// height it had measured last.
class ReadOnlyTextArea : public ValidatingWidget
{
    Q_OBJECT
    Q_PROPERTY(bool autoHeight READ autoHeight WRITE setAutoHeight NOTIFY autoHeightChanged)
public:
    static constexpr int DEFAULT_FONT_SIZE = 26;

    explicit ReadOnlyTextArea(QWidget *parent = nullptr);

    bool autoHeight() const { return m_autoHeight; }
    void setAutoHeight(bool on);

    // Plain text, in the area's font and colour (the style sheet's "color").
    void setText(const QString &text);
    QString text() const { return m_document.toPlainText(); }

    const QTextDocument *document() const { return &m_document; }

    bool hasHeightForWidth() const override { return m_autoHeight; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void autoHeightChanged(bool on);

protected:
    QTextDocument &content() { return m_document; }
    // After each change of content(): measures and redraws in the next pass.
    void contentChanged();
    void measure() override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyWidgetFont();

    // Laid out at whatever width is asked for; paint lays it out at its own.
    mutable QTextDocument m_document;
    bool m_autoHeight = true;
    int m_measuredHeight = 0;
};
