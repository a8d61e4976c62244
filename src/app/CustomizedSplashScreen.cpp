/*
 * Shows a splash picture and decides when the splash ends. Each resize chooses the picture and its
 * transform; the first picture chosen also fixes the scale mode and the minimum time, and the next
 * frame starts the display time. Once initializationComplete() is called, the splash finishes at
 * once or leaves it to a later frame to see the minimum time pass.
 */
#include "app/CustomizedSplashScreen.h"

#include "app/EmbeddedImages.h"
#include "app/SplashImageSet.h"
#include "platform/DeviceProfile.h"

#include <QPainter>

Q_LOGGING_CATEGORY(lcSplash, "tallow.app.splash")

namespace {
constexpr int FRAME_MS = 16;

int defaultDpiClass()
{
    const int dpi = DeviceProfile::current().dpi;
    // A dpi of 199 gives 160, 200 to 279 give 240, and 280 upwards gives 320.
    return dpi < 200 ? 160 : dpi < 280 ? 240 : 320;
}
} // namespace

CustomizedSplashScreen::CustomizedSplashScreen(std::optional<SplashConfiguration> configuration, Clock &clock,
                                               QWidget *parent)
    : QWidget(parent), m_configuration(std::move(configuration)), m_clock(clock), m_calls(clock)
{
    // Qt does not clear the background for this widget, so paintEvent() must fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (m_configuration)
        m_calls.repeat(FRAME_MS, [this] { onFrame(); });
}

CustomizedSplashScreen::~CustomizedSplashScreen() = default;

QTransform CustomizedSplashScreen::pictureTransform(const QString &scaleMode, QSizeF stage, qreal rootScale,
                                                    QSizeF picture, bool fromImageSet)
{
    // The painter applies the root scale first, so the stage is measured in its units: 800 pixels
    // at a root scale of 2 are 400.
    const qreal W = stage.width() / rootScale;
    const qreal H = stage.height() / rootScale;
    const qreal w = picture.width();
    const qreal h = picture.height();
    qreal sx = 1, sy = 1;
    if (scaleMode == QLatin1String("zoom")) {
        // For a 400x400 picture on an 800x480 stage at root scale 1, zoom takes 2 and crops the
        // height, while letterbox takes 1.2 and leaves 160 free on either side.
        sx = sy = std::max(W / w, H / h);
    } else if (scaleMode == QLatin1String("letterbox")) {
        sx = sy = std::min(W / w, H / h);
    } else if (scaleMode == QLatin1String("stretch")) {
        sx = W / w;
        sy = H / h;
    } else if (fromImageSet) {
        // Cancels the root scale, so a picture from a set keeps its own pixel size; a plain
        // picture grows with the root scale.
        sx = sy = 1 / rootScale;
    }
    QTransform t;
    t.translate(W / 2 - w * sx / 2, H / 2 - h * sy / 2);
    if (sx != 1 || sy != 1)
        t.scale(sx, sy);
    return t;
}

void CustomizedSplashScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_configuration && !m_finished)
        stageResized();
}

void CustomizedSplashScreen::stageResized()
{
    const SplashConfiguration &config = *m_configuration;
    const QString orientation = width() < height() ? QStringLiteral("portrait") : QStringLiteral("landscape");
    const int dpi = config.dpiProvider ? config.dpiProvider() : defaultDpiClass();
    const int resolution = std::max(width(), height());

    QString pictureClass;
    if (config.imageSet)
        pictureClass = config.imageSet->getImageClass(orientation, dpi, resolution);
    else if (!config.plainPicture.isNull())
        pictureClass = QStringLiteral("picture");

    // An empty class keeps the picture already shown.
    if (!pictureClass.isEmpty() && pictureClass != m_pictureClass) {
        // Done for the first picture only, so turning the device later does not restart the
        // minimum time.
        if (!m_configured) {
            m_configured = true;
            if (config.scaleMode)
                m_scaleMode = *config.scaleMode;
            if (config.minimumDisplayTime)
                m_minimumDisplayTime = *config.minimumDisplayTime;
            m_wait = m_minimumDisplayTime > 0;
            m_recordStartAtNextFrame = m_wait;
        }
        m_pictureClass = pictureClass;
        EmbeddedImages::SPLASH_SCREEN_IMAGE_CLASS = pictureClass;
        m_pictureFromSet = bool(config.imageSet);
        m_picture = config.imageSet ? config.imageSet->picture(pictureClass) : config.plainPicture;
        qCDebug(lcSplash) << "splash picture" << pictureClass;
    }
    if (!m_picture.isNull())
        m_transform = pictureTransform(m_scaleMode, size(), m_rootScale, m_picture.size(), m_pictureFromSet);
    update();
}

void CustomizedSplashScreen::onFrame()
{
    if (m_recordStartAtNextFrame) {
        m_recordStartAtNextFrame = false;
        m_displayStart = m_clock.now();
    }
    // Until a start is recorded displayTime() is -1, which cannot exceed a minimum of 0 or more.
    if (m_initializationComplete && !m_finished && displayTime() > m_minimumDisplayTime)
        finish();
}

void CustomizedSplashScreen::initializationComplete()
{
    m_initializationComplete = true;
    // Without a configuration, a chosen picture or a minimum time there is nothing to wait for;
    // otherwise onFrame() finishes later.
    if (!m_configuration || !m_wait || displayTime() >= m_minimumDisplayTime)
        finish();
}

void CustomizedSplashScreen::finish()
{
    if (m_finished)
        return;
    // Set before the signal goes out, so a slot that calls back in cannot send complete() twice.
    m_finished = true;
    m_calls.cancelAll();
    Q_EMIT complete();
}

void CustomizedSplashScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (m_picture.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(m_rootScale, m_rootScale);
    // The true combines this with the root scale instead of replacing it.
    p.setTransform(m_transform, true);
    p.drawImage(0, 0, m_picture);
}
