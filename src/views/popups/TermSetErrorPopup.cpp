/*
 * Sets the notice's message, and frees the pop-up at once when it is closed, or after its close
 * when open.
 */
#include "views/popups/TermSetErrorPopup.h"

TermSetErrorPopup::TermSetErrorPopup() : NoticePopup(nullptr)
{
    setObjectName(QStringLiteral("termSetsDetailsErrorPopup"));
    setMessage(tr("This term set has too few terms to be used in the game."));
}

void TermSetErrorPopup::releaseWhenDone()
{
    // A pop-up that is already closed has no close left to wait for, so the connection below would
    // never free it.
    if (!isOpen()) {
        deleteLater();
        return;
    }
    connect(this, &PopUp::closedWithData, this, &QObject::deleteLater);
}
