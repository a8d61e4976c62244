/*
 * Looks up interface texts by bundle and key, reading a bundle from the Qt resources the first
 * time it is asked for and keeping it for the rest of the run. getString() owns that store and
 * calls readBundle() on a miss, so later lookups touch no file. Problems are logged and lead to an
 * empty text.
 */
#include "platform/ResourceBundle.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcBundle, "tallow.platform.bundle")

QHash<QString, QString> readBundle(const QString &bundle)
{
    QHash<QString, QString> texts;
    const QDir dir(QStringLiteral(":/resources/locale/") + bundle);
    // Sorted by name, so the file that wins for a repeated key is the same on each run.
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        qCWarning(lcBundle).noquote() << "no files for resource bundle" << bundle;
    for (const QString &fileName : files) {
        QFile file(dir.filePath(fileName));
        QJsonParseError error;
        const QJsonDocument doc =
            file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
        if (!doc.isObject()) {
            qCWarning(lcBundle).noquote() << "resource bundle file" << file.fileName() << "is not a JSON object";
            continue;
        }
        const QJsonObject object = doc.object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (texts.contains(it.key()))
                qCWarning(lcBundle).noquote() << "text" << it.key() << "of bundle" << bundle << "defined twice";
            // With a key in both a.json and b.json, the text of b.json stays. A value that is not
            // a string is stored as an empty text.
            texts.insert(it.key(), it.value().toString());
        }
    }
    return texts;
}
} // namespace

QString ResourceBundle::getString(const QString &bundle, const QString &key)
{
    static QHash<QString, QHash<QString, QString>> bundles;
    auto it = bundles.find(bundle);
    // A bundle without files is stored too, as an empty map, so its warning comes once.
    if (it == bundles.end())
        it = bundles.insert(bundle, readBundle(bundle));
    const auto text = it->constFind(key);
    if (text == it->cend()) {
        qCWarning(lcBundle).noquote() << "bundle" << bundle << "has no text" << key;
        return QString();
    }
    return *text;
}
