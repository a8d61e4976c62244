#pragma once

#include <QImage>
#include <QString>
#include <vector>

// A set of splash pictures, each for an orientation, a DPI class and a
// minimum resolution, as the runtime's splash image sets are.
class SplashImageSet
{
public:
    struct Entry {
        QString picture;     // the picture's key, its "class"
        QString orientation; // "landscape", "portrait" or empty for any
        int dpi = 0;         // 160, 240, 320 or 0 for any
        int minResolution = 0;
    };

    virtual ~SplashImageSet() = default;

    // The best entry's picture: its orientation and DPI class match (or are
    // left open) and its minimum resolution is reached; of those, the highest
    // minimum resolution, then the first listed. Empty when none matches.
    QString getImageClass(const QString &orientation, int dpi, int resolution) const;

    virtual QImage picture(const QString &picture) const = 0;

protected:
    std::vector<Entry> m_entries;
};
