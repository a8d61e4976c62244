#pragma once

#include <QString>
#include <memory>

class DeviceLanguage;
class Speech;

// Speaks terms and definitions. The engine is made when speech is first
// asked for, so a player who never hears a cue never loads it.
class TtsSpeaker
{
public:
    static constexpr double PITCH = 1;
    static constexpr double RATE = 0.8;

    explicit TtsSpeaker(const DeviceLanguage &language);
    ~TtsSpeaker();

    // Replaces the platform's engine, before or after the first cue.
    void setSpeech(std::unique_ptr<Speech> speech);
    bool hasEngine() const { return m_speech != nullptr; }

    // Why a cue said now would not be heard; empty when speech plays.
    QString whySilent();

    // Rewrites blanks to be read out, and speaks in `language`, with the
    // device's country when it is the device's language.
    void speak(const QString &text, const QString &language);

private:
    Speech &engine();

    const DeviceLanguage &m_language;
    std::unique_ptr<Speech> m_speech;
};
