#pragma once

#include "platform/View.h"

class BusyIndicator;

// The navigator's first view and the busy screen before a game or a set
// preview: the splash artwork, darkened, with a busy indicator in its one
// state "Loading". It is never destroyed while covered, has no presentation
// model and swallows the back key.
class LoadingView : public View
{
    Q_OBJECT
public:
    explicit LoadingView(QWidget *parent = nullptr);

    static inline const QString LOADING_STATE = QStringLiteral("Loading");
    BusyIndicator *busyIndicator() const { return m_busy; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeIndicator();
    void loadBackground();

    BusyIndicator *m_busy;
    QImage m_background;
};
