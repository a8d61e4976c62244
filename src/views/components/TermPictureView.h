#pragma once

#include <QImage>
#include <QWidget>

// A picture control: the picture fitted into the control, keeping its shape,
// at an opacity of its own. Taps go through it.
class TermPictureView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
public:
    explicit TermPictureView(QWidget *parent = nullptr);

    // A screen's enlarged term picture (`termEntryImageZoommedUp`) and the
    // backdrop behind it (`termEntryImageBackground`), both hidden at first.
    static TermPictureView *makeZoomedCopy(QWidget *screen);
    static QWidget *makeBackdrop(QWidget *screen);

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    qreal m_opacity = 1;
};
