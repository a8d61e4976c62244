#include "utils/Utils.h"

#include <QXmlStreamReader>

QString Utils::htmlUnescape(const QString &text)
{
    if (text.isEmpty())
        return text;

    // Not null: "empty" is the failure, "null" the missing text.
    const QString failed = QStringLiteral("");

    // Content with no single root: parse it inside one of our own.
    QXmlStreamReader reader(QStringLiteral("<r>") + text + QStringLiteral("</r>"));
    QString firstText;
    bool inFirstNode = true;
    bool startsWithElement = false;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth == 1 && inFirstNode) {
                startsWithElement = firstText.isEmpty();
                inFirstNode = false;
            }
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // A declaration cannot stand in content; obeying it would let the
            // service's text define entities of its own.
            return failed;
        case QXmlStreamReader::Characters:
            if (depth == 1 && inFirstNode)
                firstText += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return failed;
    return startsWithElement ? QString() : firstText;
}
