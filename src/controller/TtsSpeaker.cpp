/*
 * Prepares a cue and hands it to a speech engine that is created on first use, with the language
 * turned into a speech tag on the way. Asking whySilent() also creates the engine.
 */
#include "controller/TtsSpeaker.h"

#include "controller/DeviceLanguage.h"
#include "model/Constants.h"
#include "platform/Speech.h"

TtsSpeaker::TtsSpeaker(const DeviceLanguage &language)
    : m_language(language)
{
}

TtsSpeaker::~TtsSpeaker() = default;

void TtsSpeaker::setSpeech(std::unique_ptr<Speech> speech)
{
    m_speech = std::move(speech);
}

Speech &TtsSpeaker::engine()
{
    if (!m_speech) {
        // Only an engine created here is initialized here; one given to setSpeech() is used as it
        // is.
        m_speech = Speech::create();
        m_speech->initialize();
    }
    return *m_speech;
}

QString TtsSpeaker::whySilent() { return engine().whySilent(); }

void TtsSpeaker::speak(const QString &text, const QString &language)
{
    QString spoken = text;
    // Each rule works on the text the rule before it left, so their order matters.
    for (const auto &rule : Constants::TTS_REPLACE_REGEXPS)
        spoken.replace(rule.pattern, rule.replacement);
    engine().speak(spoken, m_language.speechTag(language), PITCH, RATE);
}
