/*
 * Writes and reads the embedded picture form: encode() puts a header before the pixel rows, and
 * load() checks that header and copies the pixels into an image. Both use one premultiplied
 * format, so loading converts nothing.
 */
#include "assets/raster/RasterPicture.h"

#include <QResource>
#include <QtEndian>
#include <cstring>

QImage RasterPicture::load(const QString &name)
{
    const QResource resource(QStringLiteral(":/raster/%1.argb").arg(name));
    if (!resource.isValid())
        return {};
    // An uncompressed resource is only wrapped, so bytes points into the resource's own memory; a
    // compressed one is unpacked into a new buffer.
    const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                                 ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                           resource.size())
                                 : resource.uncompressedData();
    if (bytes.size() < HEADER_BYTES || std::memcmp(bytes.constData(), MAGIC, sizeof MAGIC) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    // The length must match exactly: a 2x3 picture takes 12 + 24 = 36 bytes.
    if (width == 0 || height == 0 || width > 8192 || height > 8192
        || bytes.size() != HEADER_BYTES + qsizetype(width) * height * 4)
        return {};
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // Rows of 32-bit pixels have no padding in a new QImage, so one copy fills them all.
    std::memcpy(picture.bits(), bytes.constData() + HEADER_BYTES, size_t(width) * height * 4);
    return picture;
}

QByteArray RasterPicture::encode(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(HEADER_BYTES, 0);
    std::memcpy(bytes.data(), MAGIC, sizeof MAGIC);
    qToLittleEndian<quint32>(quint32(pixels.width()), bytes.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), bytes.data() + 8);
    // Going row by row writes just the pixels, whatever the image's line length.
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return bytes;
}
