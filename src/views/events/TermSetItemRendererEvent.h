#pragma once

#include "platform/Event.h"

#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class TermEntry;

// What a row's picture shows, as the zoom needs it: the picture's address and
// where the row draws it, in global coordinates.
struct TermEntryPicture {
    QString source;
    QRect globalRect;
};

// A term-entry row's request to its screen: speak the row, or enlarge its picture.
class TermSetItemRendererEvent : public EventOf<TermSetItemRendererEvent>
{
public:
    static inline const QString PLAY_TTS_FOR_TERM_ENTRY = QStringLiteral("TermSetItemRendererEvent.PLAY_TTS_FOR_TERM_ENTRY");
    static inline const QString EXPAND_QUIZLET_PICTURE = QStringLiteral("TermSetItemRendererEvent.EXPAND_QUIZLET_PICTURE");

    explicit TermSetItemRendererEvent(const QString &type, bool bubbles = false, bool cancelable = false)
        : EventOf(type, bubbles, cancelable) {}

    std::shared_ptr<TermEntry> termEntry;
    // Speech: the tap hit the definition's text, which is spoken instead of the term.
    bool descriptionTapped = false;
    // Zoom: the tapped picture; none when the row has no picture to show.
    std::optional<TermEntryPicture> pictureObject;
};
