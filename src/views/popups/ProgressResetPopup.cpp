/*
 * Fills the notice that NoticePopup lays out with its message and button label; the rest comes
 * from the base.
 */
#include "views/popups/ProgressResetPopup.h"

ProgressResetPopup::ProgressResetPopup(QWidget *parent) : NoticePopup(parent)
{
    setObjectName(QStringLiteral("progressResetPopup"));
    setMessage(tr("Every term of your lists is rated green. Their stars start again at yellow, so you can go on "
                  "practising them."));
    setButtonText(tr("OK"));
}
