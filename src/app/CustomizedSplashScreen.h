#pragma once

#include "platform/Clock.h"

#include <QImage>
#include <QLoggingCategory>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class SplashImageSet;

// What the application configures for its splash.
struct SplashConfiguration
{
    std::shared_ptr<SplashImageSet> imageSet; // or a plain picture:
    QImage plainPicture;
    std::optional<QString> scaleMode;         // "zoom", "letterbox", "stretch", "none"
    std::optional<int> minimumDisplayTime;    // ms
    std::function<int()> dpiProvider;         // the device's DPI class
};

// The splash display: chooses the picture for the stage's orientation, DPI
// class and resolution, scales and centres it, and holds it for a minimum time
// after the application reports that it is ready; then sends complete().
class CustomizedSplashScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CustomizedSplashScreen(std::optional<SplashConfiguration> configuration, Clock &clock = Clock::ui(),
                                    QWidget *parent = nullptr);
    ~CustomizedSplashScreen() override;

    // The picture's transform on a stage of `stage` pixels under a root scale.
    static QTransform pictureTransform(const QString &scaleMode, QSizeF stage, qreal rootScale, QSizeF picture,
                                       bool fromImageSet);

    void setRootScale(qreal scale) { m_rootScale = scale; }
    void initializationComplete();

    QString currentPictureClass() const { return m_pictureClass; }
    QTransform currentTransform() const { return m_transform; }
    QString scaleMode() const { return m_scaleMode; }
    int minimumDisplayTime() const { return m_minimumDisplayTime; }
    qint64 displayTime() const { return m_displayStart < 0 ? -1 : m_clock.now() - m_displayStart; }
    bool isFinished() const { return m_finished; }

Q_SIGNALS:
    void complete();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void stageResized();
    void onFrame();
    void finish();

    std::optional<SplashConfiguration> m_configuration;
    Clock &m_clock;
    CallGroup m_calls;
    QImage m_picture;
    QString m_pictureClass;
    bool m_pictureFromSet = false;
    bool m_configured = false;
    QString m_scaleMode = QStringLiteral("none");
    int m_minimumDisplayTime = 1000;
    bool m_wait = false;
    qint64 m_displayStart = -1;
    bool m_recordStartAtNextFrame = false;
    bool m_initializationComplete = false;
    bool m_finished = false;
    qreal m_rootScale = 1.0;
    QTransform m_transform;
};
