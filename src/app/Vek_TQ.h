#pragma once

#include "app/VekAppMobile.h"

#include <QTimer>

class CustomizedSplashScreen;

// The edition's application object: the loading screen first, the splash
// pictures letterboxed, the interface authored for 320 dpi, black behind it.
class Vek_TQ : public VekAppMobile
{
    Q_OBJECT
public:
    static constexpr int APPLICATION_DPI = 320;
    static inline const QString SPLASH_SCALE_MODE = QStringLiteral("letterbox");

    explicit Vek_TQ(QWidget *parent = nullptr);
    ~Vek_TQ() override;

    // The game's style sheet at the window's current scale; widgets drawn
    // outside the window (pictures of screens) take it too.
    static QString gameStyleSheet();

    // Shows the splash over the window, runs start-up behind it, and completes
    // the application when the splash has had its time.
    void start();
    CustomizedSplashScreen *splash() const { return m_splash; }
    // How long the splash stayed on after start-up was ready, for its
    // minimum display time (ms); known once it has gone.
    qint64 splashHeldMs() const { return m_splashHeldMs; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomizedSplashScreen *m_splash = nullptr;
    qint64 m_readyAtMs = -1;
    qint64 m_splashHeldMs = 0;
    QTimer m_restyle;
};
