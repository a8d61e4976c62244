#pragma once

#include <QImage>
#include <QString>

// A picture drawn at build time and embedded as its raw premultiplied pixels
// under ":/raster/<name>.argb", so that start-up copies it instead of
// decoding it. The form: "ARGB", the width and the height as 32-bit
// little-endian numbers, then the rows of 32-bit pixels, top first.
class RasterPicture
{
public:
    static inline const char MAGIC[4] = {'A', 'R', 'G', 'B'};
    static constexpr int HEADER_BYTES = 12;

    // The picture, or a null image when there is none or its bytes do not fit.
    static QImage load(const QString &name);
    // The embedded form of a picture.
    static QByteArray encode(const QImage &picture);
};
