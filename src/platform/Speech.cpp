/*
 * Speaks texts through Qt's text-to-speech and stays quiet where there is no engine. The engine is
 * created on first need: initialize(), whySilent() and speak() all go through createEngine(), so
 * they may come in whichever order. A null m_engine after that call means no usable engine, and
 * speak() then returns at once.
 */
#include "platform/Speech.h"

#include <QAudioDevice>
#include <QLocale>
#include <QMediaDevices>
#include <QTextToSpeech>
#include <algorithm>

Q_LOGGING_CATEGORY(lcSpeech, "tallow.platform.speech")

std::unique_ptr<Speech> Speech::create()
{
    return std::make_unique<TextToSpeechSpeech>();
}

TextToSpeechSpeech::TextToSpeechSpeech(const QString &engineName) : m_engineName(engineName) {}
// Defined here because unique_ptr needs the complete QTextToSpeech to delete it, and the header
// only forward-declares that class.
TextToSpeechSpeech::~TextToSpeechSpeech() = default;

void TextToSpeechSpeech::initialize()
{
    createEngine();
}

void TextToSpeechSpeech::createEngine()
{
    if (m_engineTried)
        return;
    // Set before the attempt, so a failed one is not repeated and its message is logged once.
    m_engineTried = true;
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty() || (!m_engineName.isEmpty() && !engines.contains(m_engineName))) {
        qCInfo(lcSpeech) << "no speech engine; cues stay silent";
        return;
    }
    m_engine = m_engineName.isEmpty() ? std::make_unique<QTextToSpeech>()
                                      : std::make_unique<QTextToSpeech>(m_engineName);
    if (m_engine->state() == QTextToSpeech::Error) {
        qCInfo(lcSpeech) << "speech engine failed to start; cues stay silent";
        m_engine.reset();
    }
}

QString TextToSpeechSpeech::whySilent()
{
    createEngine();
    if (!m_engine)
        return QStringLiteral("no speech engine");
    // The engine may fail later too, when it tries to play.
    if (m_engine->state() == QTextToSpeech::Error)
        return QStringLiteral("the speech engine failed: ") + m_engine->errorString();
    if (QMediaDevices::audioOutputs().isEmpty())
        return QStringLiteral("no sound device");
    return QString();
}

double TextToSpeechSpeech::toQtScale(double value)
{
    // 1 becomes 0, 1.3 becomes 0.3, and anything from 2 up becomes 1.
    return std::clamp(value - 1.0, -1.0, 1.0);
}

void TextToSpeechSpeech::speak(const QString &text, const QString &languageTag, double pitch, double rate)
{
    createEngine();
    if (!m_engine)
        return;
    const QLocale wanted(QString(languageTag).replace(u'-', u'_'));
    const auto locales = m_engine->availableLocales();
    const auto exact = std::find(locales.begin(), locales.end(), wanted);
    if (exact != locales.end()) {
        m_engine->setLocale(*exact);
    } else {
        // Without an exact match the first locale of the same language serves, so "en-GB" may be
        // spoken as en_US. If there is none either, the engine keeps the locale it had.
        const auto sameLanguage = std::find_if(locales.begin(), locales.end(), [&](const QLocale &l) {
            return l.language() == wanted.language();
        });
        if (sameLanguage != locales.end())
            m_engine->setLocale(*sameLanguage);
    }
    m_engine->setPitch(toQtScale(pitch));
    m_engine->setRate(toQtScale(rate));
    m_engine->say(text);
}
