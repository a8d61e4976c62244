#pragma once

#include "platform/Clock.h"

#include <QWidget>

// The runtime's busy indicator: twelve spokes turning while it is visible.
class BusyIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget *parent = nullptr, Clock &clock = Clock::ui());
    QSize sizeHint() const override { return {64, 64}; }
    int step() const { return m_step; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    CallGroup m_calls;
    int m_step = 0;
};
