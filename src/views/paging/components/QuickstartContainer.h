#pragma once

#include "platform/EventDispatcher.h"

#include <QWidget>

class PagedGroupSkin;

// The tutorial's pager: pages side by side in its content group, one showing
// at a time. The screen gives the content group its layout and its pages, in
// page order; after every swipe or press on the page dots the container sends
// "POSITION_CHANGED" with the index of the page that shows, on events().
class QuickstartContainer : public QWidget
{
    Q_OBJECT
public:
    explicit QuickstartContainer(QWidget *parent = nullptr);

    QWidget *contentGroup() const { return m_contentGroup; }
    int pageCount() const;
    PagedGroupSkin &skin() const { return *m_skin; }
    EventDispatcher &events() { return m_events; }

    void activeItemChanged(qint32 index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_contentGroup;
    PagedGroupSkin *m_skin;
    EventDispatcher m_events;
};
