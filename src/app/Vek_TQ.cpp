/*
 * Dresses the edition's window and drives its start. The constructor sets the style and pushes the
 * loading view; start() lays the splash over it, runs the start-up chain and then tells the splash
 * that start-up is done. When the splash signals completion it is removed and
 * applicationComplete() runs.
 */
#include "app/Vek_TQ.h"

#include "app/CustomizedSplashScreen.h"
#include "app/VekSplashScreen_TQ.h"
#include "platform/EventDispatcher.h"
#include "platform/ScaledStyleSheet.h"
#include "platform/UiScale.h"
#include "platform/ViewNavigator.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/LoadingView.h"

#include <QApplication>
#include <QFile>

Vek_TQ::Vek_TQ(QWidget *parent) : VekAppMobile(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setWindowTitle(QStringLiteral("Tallow Rise"));
    // Below the smallest scale the interface stops shrinking, and so does the window.
    setMinimumSize(UiScale::REFERENCE_WINDOW * UiScale::MINIMUM_FACTOR);
    setStyleSheet(gameStyleSheet());
    // One restyle per burst of resizes, once the new scale is known.
    m_restyle.setSingleShot(true);
    m_restyle.setInterval(0);
    connect(&m_restyle, &QTimer::timeout, this, [this] { setStyleSheet(gameStyleSheet()); });
    connect(&UiScale::instance(), &UiScale::factorChanged, &m_restyle, qOverload<>(&QTimer::start));
    navigator().pushView([] { return new LoadingView; });
}

Vek_TQ::~Vek_TQ() = default;

QString Vek_TQ::gameStyleSheet()
{
    // The resource is read once and kept, and only the scaling is repeated. If it cannot be
    // opened, the text stays empty for the whole run.
    static const QString authored = [] {
        QFile style(QStringLiteral(":/resources/style/tallow.qss"));
        return style.open(QIODevice::ReadOnly) ? QString::fromUtf8(style.readAll()) : QString();
    }();
    return ScaledStyleSheet::scaled(authored, UiScale::instance().factor());
}

void Vek_TQ::start()
{
    SplashConfiguration config;
    config.imageSet = std::make_shared<VekSplashScreen_TQ>();
    config.scaleMode = SPLASH_SCALE_MODE;
    config.dpiProvider = [] { return DeviceMetricsHelper::runtimeDPI(); };
    m_splash = new CustomizedSplashScreen(config, Clock::ui(), this);
    m_splash->setGeometry(rect());
    m_splash->show();
    m_splash->raise();
    connect(m_splash, &CustomizedSplashScreen::complete, this, EventDispatcher::guardedSlot("splashComplete", [this] {
        m_splash->hide();
        // This runs inside the splash's own signal, so deletion waits for the event loop. The
        // cleared pointer makes resizeEvent() pass over it.
        m_splash->deleteLater();
        m_splash = nullptr;
        m_splashHeldMs = runtimeMs() - m_readyAtMs;
        applicationComplete();
    }));
    // Let the splash paint before the synchronous start-up runs.
    QApplication::processEvents();
    addToStage();
    // Taken before initializationComplete(), because the completion handler subtracts it: ready at
    // 1200 ms and complete at 1500 ms gives a hold of 300 ms.
    m_readyAtMs = runtimeMs();
    m_splash->initializationComplete();
}

void Vek_TQ::resizeEvent(QResizeEvent *event)
{
    VekAppMobile::resizeEvent(event);
    // No layout manages the splash, so it is fitted to the window by hand while it exists.
    if (m_splash)
        m_splash->setGeometry(rect());
}
