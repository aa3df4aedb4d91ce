/*
 * Gives a picture setting its pixels and its shape. Plain images are returned as given. Drawn
 * pictures are made by their draw function on the first image() call and kept in a process-wide
 * table under their key. Shapes of drawn pictures are cached the same way under the key plus the
 * key colour, so all controls sharing a key draw and mask once. Shapes of plain images are worked
 * out again on each call.
 */
#include "controls/picture.h"

#include "controls/drawing.h"

#include <QBitmap>
#include <QHash>

namespace tav::controls {

namespace {

// Drawn pictures and their shapes, kept as images and regions (no pixmaps)
// so they may outlive the application object.
QHash<QString, QImage> &drawnImages()
{
    static QHash<QString, QImage> images;
    return images;
}

QHash<QString, QRegion> &shapes()
{
    static QHash<QString, QRegion> regions;
    return regions;
}

// Every pixel that is not see-through once the key colour is keyed out.
QRegion shapeOf(const QImage &source, quint32 keyColour)
{
    // Builds a one-bit mask with colour index 1 for each pixel that keeps any alpha after keying
    // out, then turns it into a region through a bitmap.
    const QImage image = drawing::keyedOut(source, keyColour);
    QImage mask(image.size(), QImage::Format_MonoLSB);
    mask.setColorCount(2);
    mask.setColor(0, qRgb(255, 255, 255)); // outside
    mask.setColor(1, qRgb(0, 0, 0));       // inside
    mask.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0)
                mask.setPixel(x, y, 1);
    }
    return QRegion(QBitmap::fromImage(mask));
}

} // namespace

Picture Picture::empty()
{
    Picture p;
    p.m_kind = Kind::Empty;
    return p;
}

Picture::Picture(const QImage &image)
    : m_kind(image.isNull() ? Kind::Empty : Kind::Image), m_size(image.size()), m_image(image)
{
}

Picture::Picture(const QString &key, QSize size, Draw draw)
    : m_kind(Kind::Drawn), m_size(size), m_key(key), m_draw(std::move(draw))
{
}

QImage Picture::image() const
{
    switch (m_kind) {
    case Kind::Image:
        return m_image;
    case Kind::Drawn: {
        auto &images = drawnImages();
        auto it = images.constFind(m_key);
        // A missing entry is drawn now and stored, so later calls with the same key return the
        // cached image without calling draw again.
        if (it == images.constEnd())
            it = images.insert(m_key, m_draw());
        return *it;
    }
    default:
        return {};
    }
}

bool Picture::isDrawn() const
{
    return m_kind == Kind::Image || (m_kind == Kind::Drawn && drawnImages().contains(m_key));
}

QRegion Picture::shape(quint32 keyColour) const
{
    if (!hasImage())
        return {};
    if (m_kind == Kind::Image)
        return shapeOf(m_image, keyColour);
    // The cache key joins the picture key and the colour in hex, e.g. key "x" with colour 0xff
    // gives "x/ff", so each key colour gets its own region.
    const QString key = m_key + QLatin1Char('/') + QString::number(keyColour, 16);
    auto &regions = shapes();
    auto it = regions.constFind(key);
    if (it == regions.constEnd())
        it = regions.insert(key, shapeOf(image(), keyColour));
    return *it;
}

bool Picture::operator==(const Picture &other) const
{
    // Hot spots count in equality, and drawn pictures compare by key only, so two with the same
    // key and different draw functions are equal.
    if (m_kind != other.m_kind || m_hotSpot != other.m_hotSpot)
        return false;
    switch (m_kind) {
    case Kind::Image:
        return m_image == other.m_image;
    case Kind::Drawn:
        return m_key == other.m_key;
    default:
        return true;
    }
}

} // namespace tav::controls
