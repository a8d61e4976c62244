#pragma once

#include <QPixmap>
#include <QWidget>

// A screenshot of the help page: centred, smoothed and letterboxed into its
// box. It is at most its given width wide and keeps the picture's shape.
class HelpPageImage : public QWidget
{
    Q_OBJECT
public:
    explicit HelpPageImage(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    void setImageWidth(int width);
    int imageWidth() const { return m_width; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    int m_width = 0;
};
