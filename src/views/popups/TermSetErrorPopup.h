#pragma once

#include "views/NoticePopup.h"

// The too-few-terms notice of the details and search screens. It lies over
// the main window, so it outlives the screen that opened it: a screen that
// goes hands it to releaseWhenDone(), which frees it once it is closed.
class TermSetErrorPopup : public NoticePopup
{
    Q_OBJECT
public:
    // Made without a parent: open() puts it over the window it is given.
    TermSetErrorPopup();

    void releaseWhenDone();
};
