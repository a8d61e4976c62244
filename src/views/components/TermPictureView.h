#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QueuedImageCache;

// A picture control: the picture fitted into the control, keeping its shape,
// at an opacity of its own. Taps go through it. The picture is either given
// to it or named by a source address that its loader fetches.
class TermPictureView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
public:
    explicit TermPictureView(QWidget *parent = nullptr);

    // Pictures the cache keeps at the largest size shown: many screenfuls of
    // rows, and the pictures of a round's sets.
    static constexpr int KEPT_PICTURES = 64;
    // The largest box in which a screen shows a term picture, in device
    // pixels at the window's scale: the enlarged row picture's.
    static QSize largestShownSize();
    // Decodes the cache's pictures no larger than they are shown and bounds
    // its bytes by that size.
    static void fitToShownSize(QueuedImageCache &cache);

    // A screen's enlarged term picture (`termEntryImageZoommedUp`) and the
    // backdrop behind it (`termEntryImageBackground`), both hidden at first.
    static TermPictureView *makeZoomedCopy(QWidget *screen);
    static QWidget *makeBackdrop(QWidget *screen);

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);

    QueuedImageCache *loader() const;
    void setLoader(QueuedImageCache *loader);
    const QString &source() const { return m_source; }
    // Shows the picture at the address once the loader has it: nothing while
    // it loads, when it fails, or for an empty address.
    void setSource(const QString &address);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Shows the source's picture from the loader's cache, else asks for it.
    void fetchSource();

    QImage m_image;
    QPointer<QueuedImageCache> m_loader;
    QString m_source;
    qreal m_opacity = 1;
};
