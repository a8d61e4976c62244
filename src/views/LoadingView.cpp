/*
 * Paints a darkened picture over the whole screen with a busy indicator in the middle. The current
 * state decides whether the indicator shows, a resize places it, and painting uses whatever
 * picture is held at that moment, or plain black when there is none.
 */
#include "views/LoadingView.h"

#include "app/EmbeddedImages.h"
#include "app/VekSplashScreen_TQ.h"
#include "platform/BusyIndicator.h"

#include <QLoggingCategory>
#include <QPainter>

Q_LOGGING_CATEGORY(lcLoadingView, "tallow.views.LoadingView")

LoadingView::LoadingView(QWidget *parent) : View(parent), m_busy(new BusyIndicator(this))
{
    setDestructionPolicy(DestructionPolicy::Never);
    setWindowTitle(QStringLiteral("SaveDefaultDataView"));
    setAutoFillBackground(false);
    // Set before the handler below is connected, so only later changes of state show or hide the
    // indicator.
    setCurrentState(LOADING_STATE);
    setSlidesOut(false);
    connect(this, &View::currentStateChanged, this,
            [this](const QString &state) { m_busy->setVisible(state == LOADING_STATE); });
    connect(this, &View::creationComplete, this, [] {
        const qint64 ms = Clock::ui().now();
        qCInfo(lcLoadingView).noquote() << QStringLiteral("Loading view creationCompleted: %1ms").arg(ms);
    });
    // Nothing pops a busy screen: the back key stops here.
    events().addEventListener(BACK_KEY_PRESSED, [](Event &e) {
        e.preventDefault();
        e.stopImmediatePropagation();
    }, 1000);
    // The picture is held only while the screen shows: it is the largest
    // picture of the game, and copied again in a moment.
    connect(this, &View::addedToStage, this, &LoadingView::loadBackground);
    connect(this, &View::removedFromStage, this, [this] { m_background = QImage(); });
    loadBackground();
}

void LoadingView::loadBackground()
{
    // The constructor and addedToStage both come here; a picture still held is not loaded a second
    // time.
    if (!m_background.isNull())
        return;
    const QString picture = EmbeddedImages::SPLASH_SCREEN_IMAGE_CLASS.isEmpty()
                                ? QStringLiteral("splash_1024x768")
                                : EmbeddedImages::SPLASH_SCREEN_IMAGE_CLASS;
    m_background = VekSplashScreen_TQ().picture(picture);
}

void LoadingView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    placeIndicator();
}

void LoadingView::placeIndicator()
{
    // An eighth of the shorter side, but at least 48 pixels: 1024 by 768 gives 96, while 320 by
    // 240 gives 48 instead of 30.
    const int side = std::max(48, std::min(width(), height()) / 8);
    m_busy->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
}

void LoadingView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!m_background.isNull()) {
        // Covers the screen without distortion and crops the overhang evenly: a 1024 by 768
        // picture on a 1920 by 1080 screen grows to 1920 by 1440 and starts at y = -180.
        const QSizeF scaled = QSizeF(m_background.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setOpacity(0.45);
        p.drawImage(target, m_background);
    }
}
