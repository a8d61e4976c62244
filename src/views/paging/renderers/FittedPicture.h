#pragma once

#include <QPixmap>
#include <QWidget>

// A picture drawn as large as its box allows, its aspect kept, centred.
class FittedPicture : public QWidget
{
    Q_OBJECT
public:
    explicit FittedPicture(QWidget *parent = nullptr);

    void setPixmap(const QPixmap &pixmap);
    const QPixmap &pixmap() const { return m_pixmap; }
    // Where the picture lands in this widget.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};
