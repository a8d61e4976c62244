#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QTextDocument>

class QPainter;

// One style for the whole text of a text field.
struct TextFormat {
    QString fontName = QStringLiteral("Arial");
    int size = 12; // pixels; never below 1
    // The window's scale of the authored size: what is drawn is size x scale.
    qreal scale = 1.0;
    QColor color = Qt::black;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;

    QFont font() const;
    // "left", "center", "right" or "justify"; anything else is left.
    static Qt::Alignment alignmentFrom(const QString &name);
};

// The inner, read-only text field of the fitted labels and text areas: a
// plain text (never markup: these texts come from term sets) laid out by
// QTextDocument in one format, measured and painted by its owner.
class TextField
{
public:
    TextField();

    void setText(const QString &text);
    QString text() const { return m_document.toPlainText(); }

    // Wrapping width; a negative width lays every paragraph out on one line.
    void setWidth(qreal width);
    void setWordWrap(bool wrap);
    void applyFormat(const TextFormat &format);
    const TextFormat &format() const { return m_format; }

    int lineCount() const;
    // The widest line and the whole text's height, as laid out.
    qreal textWidth() const;
    qreal textHeight() const;
    // Index of the character at a point given in the field's coordinates.
    int charIndexAt(QPointF point) const;

    void paint(QPainter &painter, QPointF topLeft) const;

private:
    void applyOption();

    QTextDocument m_document;
    TextFormat m_format;
    bool m_wordWrap = true;
};
