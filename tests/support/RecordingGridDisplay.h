#pragma once

#include "platform/Clock.h"
#include "platform/Speech.h"
#include "views/board/IGridDisplay.h"

#include <QStringList>

// A board component without a screen: it keeps the selected path and the
// input lock, records every operation in order, and finishes flashes, fades
// and the removal of distracting tiles on its own clock with the timings of
// the real component.
class RecordingGridDisplay : public IGridDisplay
{
public:
    static constexpr qint64 FLASH_MS = 200 + 4 * (200 + 200);

    DevedaHexGridStack *data() const override { return m_data; }
    void setData(DevedaHexGridStack *model) override;
    bool ignoreInput() const override { return m_ignoreInput; }
    void setIgnoreInput(bool ignore) override { m_ignoreInput = ignore; }
    QList<QPoint> &selectedPath() override { return m_selectedPath; }
    void addToPath(const QPoint &cell) override;
    void removeFromPath(const QPoint &cell) override;
    void resetPath() override;
    void invalidateDisplayList() override { ++invalidations; }
    void flashPath(quint32 colour, const QList<QPoint> &cells, int onTimeMs, int offTimeMs,
                   int repetitions) override;
    void fadePath(const QList<QPoint> &cells, int durationMs) override;
    void fadeBonusTiles(const QList<QPoint> &cells, int durationMs) override;
    void fadeUnusedBonusTiles(const QList<QPoint> &cells, int durationMs) override;
    void removeDistractingTiles(const QList<QPoint> &cells, std::function<void()> completed) override;
    void addJucierFeedbackOnLastWordLetter(const QPoint &cell) override;
    QPointF getCoinstackPositionAt(const QPoint &cell) const override;
    void setBackgroundMaterial(SceneMaterialPtr material) override { backgroundMaterial = std::move(material); }
    Clock &particlesClock() override { return clock; }

    // A tap as the component reports it.
    void click(const QPoint &cell);
    void click(int column, int row) { click(QPoint(column, row)); }
    void deselectLast();
    void deselectAll();

    // The operations in order, e.g. "flashPath (2,2)" or "fadePath (0,2) (2,2)".
    QStringList operations;
    QList<QList<QPoint>> fadedPaths;
    QList<QList<QPoint>> fadedBonusTiles;
    QList<QList<QPoint>> fadedUnusedBonusTiles;
    int invalidations = 0;
    SceneMaterialPtr backgroundMaterial;
    // Drives the effects, as the frame loop and the 2D layer do together.
    Clock clock;

private:
    void replace(Clock::CallId &slot, qint64 ms, const QString &completionType);

    DevedaHexGridStack *m_data = nullptr;
    bool m_ignoreInput = false;
    QList<QPoint> m_selectedPath;
    Clock::CallId m_flash = 0;
    Clock::CallId m_fade = 0;
    Clock::CallId m_bonusFade = 0;
    Clock::CallId m_unusedFade = 0;
};

// Speech that only remembers what it was asked to say; silent for the
// reason given, if any.
class RecordingSpeech : public Speech
{
public:
    struct Utterance {
        QString text;
        QString languageTag;
        double pitch;
        double rate;
    };
    explicit RecordingSpeech(QList<Utterance> *log, const QString &whySilent = QString())
        : m_log(log), m_whySilent(whySilent)
    {
    }
    void initialize() override {}
    QString whySilent() override { return m_whySilent; }
    void speak(const QString &text, const QString &languageTag, double pitch, double rate) override
    {
        m_log->append({text, languageTag, pitch, rate});
    }

private:
    QList<Utterance> *m_log;
    QString m_whySilent;
};

QString cellsText(const QList<QPoint> &cells);
