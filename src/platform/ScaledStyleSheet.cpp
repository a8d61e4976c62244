#include "platform/ScaledStyleSheet.h"

#include <QRegularExpression>
#include <algorithm>

QString ScaledStyleSheet::scaled(const QString &sheet, qreal factor)
{
    static const QRegularExpression authored(QStringLiteral("window-font-size\\s*:\\s*(\\d+(?:\\.\\d+)?)px"));
    QString result;
    result.reserve(sheet.size());
    qsizetype copied = 0;
    for (auto it = authored.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(sheet).mid(copied, match.capturedStart() - copied);
        const int size = std::max(1, qRound(match.captured(1).toDouble() * factor));
        result += QStringLiteral("font-size: %1px").arg(size);
        copied = match.capturedEnd();
    }
    result += QStringView(sheet).mid(copied);
    return result;
}
