/*
 * Rewrites a style sheet in one pass: scaled() finds each "window-" declaration, drops the prefix
 * and hands the value to scaledPixels(), which resizes the pixel numbers in it. Both copy the text
 * between matches unchanged, with `copied` marking where the last match ended.
 */
#include "platform/ScaledStyleSheet.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The properties a plain widget's text and box are sized by.
const QString kScalable = QStringLiteral(
    "font-size|padding(?:-top|-right|-bottom|-left)?|margin(?:-top|-right|-bottom|-left)?"
    "|(?:min-|max-)?(?:height|width)|spacing|border-radius");

QString scaledPixels(const QString &value, qreal factor)
{
    static const QRegularExpression pixels(QStringLiteral("(\\d+(?:\\.\\d+)?)px"));
    QString result;
    qsizetype copied = 0;
    for (auto it = pixels.globalMatch(value); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qreal authored = match.captured(1).toDouble();
        // At factor 0.4 an authored 1px would round to 0 and vanish, so it is held at 1px; an
        // authored 0px stays 0.
        const int size = authored == 0 ? 0 : std::max(1, qRound(authored * factor));
        result += QStringView(value).mid(copied, match.capturedStart() - copied);
        result += QStringLiteral("%1px").arg(size);
        copied = match.capturedEnd();
    }
    result += QStringView(value).mid(copied);
    return result;
}

} // namespace

QString ScaledStyleSheet::scaled(const QString &sheet, qreal factor)
{
    // The value runs up to the next ; or }, which is left for the following copy. At 1.5,
    // "window-padding: 6px 12px;" becomes "padding: 9px 18px;".
    static const QRegularExpression authored(
        QStringLiteral("window-(%1)\\s*:\\s*([^;}]*)").arg(kScalable));
    QString result;
    result.reserve(sheet.size());
    qsizetype copied = 0;
    for (auto it = authored.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(sheet).mid(copied, match.capturedStart() - copied);
        result += match.captured(1) + QStringLiteral(": ") + scaledPixels(match.captured(2), factor);
        copied = match.capturedEnd();
    }
    result += QStringView(sheet).mid(copied);
    return result;
}
