#pragma once

#include <QImage>
#include <QMetaType>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>

#include <functional>

// A picture setting of the owner-drawn controls. It is one of: no picture,
// an empty picture (set, but holding no image, so it draws nothing), an
// image given at once, or a drawn picture whose size is known at once and
// whose pixels are drawn the first time they are needed and then shared
// by every control that shows the same picture.
namespace tav::controls {

class Picture {
public:
    using Draw = std::function<QImage()>;

    Picture() = default; // no picture
    static Picture empty();
    explicit Picture(const QImage &image);
    // Drawn by draw() on first use; every Picture with the same key shares
    // those pixels.
    Picture(const QString &key, QSize size, Draw draw);

    // A pointer picture's hot spot; (-1, -1), the default, is its centre.
    QPoint hotSpot() const { return m_hotSpot; }
    Picture &setHotSpot(QPoint hotSpot)
    {
        m_hotSpot = hotSpot;
        return *this;
    }

    bool isSet() const { return m_kind != Kind::None; }
    bool hasImage() const { return m_kind == Kind::Image || m_kind == Kind::Drawn; }
    QSize size() const { return m_size; }
    QImage image() const;
    // Whether its pixels exist yet (a drawn picture before first use: no).
    bool isDrawn() const;
    // Its pixels less those of the key colour (a blue-green-red value) and
    // the fully transparent ones: the shape of a control showing it.
    QRegion shape(quint32 keyColour) const;

    bool operator==(const Picture &other) const;

private:
    enum class Kind { None, Empty, Image, Drawn };
    Kind m_kind = Kind::None;
    QSize m_size;
    QImage m_image;  // Kind::Image
    QString m_key;   // Kind::Drawn
    Draw m_draw;
    QPoint m_hotSpot{-1, -1};
};

} // namespace tav::controls

Q_DECLARE_METATYPE(tav::controls::Picture)
