#pragma once

#include <QLoggingCategory>
#include <QString>
#include <memory>

class QTextToSpeech;

Q_DECLARE_LOGGING_CATEGORY(lcSpeech)

// The native text-to-speech engine. Pitch and rate are given on the game's
// scale, where 1 is normal. Speaking never fails: without an engine or a
// sound device the game stays silent, and whySilent() tells it so beforehand.
class Speech
{
public:
    virtual ~Speech() = default;

    // Brings the engine up; a failure leaves it silent.
    virtual void initialize() = 0;
    // Why nothing said now would be heard, for the log; empty when speech plays.
    virtual QString whySilent() = 0;
    // `languageTag` as "en-GB", or a bare language such as "ja".
    virtual void speak(const QString &text, const QString &languageTag, double pitch, double rate) = 0;

    // The engine of this platform: Qt's text-to-speech.
    static std::unique_ptr<Speech> create();
};

// Speech through QTextToSpeech, the flite engine on Debian.
class TextToSpeechSpeech : public Speech
{
public:
    // The named engine, or Qt's default one.
    explicit TextToSpeechSpeech(const QString &engineName = QString());
    ~TextToSpeechSpeech() override;

    void initialize() override;
    QString whySilent() override;
    void speak(const QString &text, const QString &languageTag, double pitch, double rate) override;

    // Qt's pitch and rate run from -1 to 1 with 0 as normal.
    static double toQtScale(double value);

private:
    void createEngine();

    QString m_engineName;
    std::unique_ptr<QTextToSpeech> m_engine;
    bool m_engineTried = false;
};
