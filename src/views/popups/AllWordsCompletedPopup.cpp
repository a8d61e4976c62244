/*
 * Supplies the wording and object name of a congratulation and leaves everything else to
 * NoticePopup.
 */
#include "views/popups/AllWordsCompletedPopup.h"

AllWordsCompletedPopup::AllWordsCompletedPopup(QWidget *parent) : NoticePopup(parent)
{
    setObjectName(QStringLiteral("allWordsCompletedPopup"));
    setMessage(tr("Well done: every term of your lists is rated green now. Pick new lists to learn more."));
    setButtonText(tr("Go on"));
}
