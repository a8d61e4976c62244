#pragma once

#include <QWidget>

// The pager's row of page dots: one dot a page, the current page's in the
// selection colour. A press reports where on the row it fell.
class PageIndicator : public QWidget
{
    Q_OBJECT
public:
    static constexpr QRgb SELECTION_COLOR = 0x0E49F7;

    explicit PageIndicator(QWidget *parent = nullptr);

    void setCell(int cell) { m_cell = cell; }
    void showPages(int count, int current);
    int currentPage() const { return m_current; }

Q_SIGNALS:
    void pressed(qreal x);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_cell = 48;
    int m_count = 0;
    int m_current = 0;
};
