#pragma once

#include <QString>

// Keyed texts of the interface, kept as JSON objects in the Qt resources. A
// bundle may be split over several files, :/resources/locale/<bundle>/*.json,
// which are merged, so each part of the program can keep its own texts.
class ResourceBundle
{
public:
    ResourceBundle() = delete;

    // The text under `key`, or an empty text (logged) when the bundle has none.
    static QString getString(const QString &bundle, const QString &key);
};
