#pragma once

#include "platform/PopUp.h"

// The help pop-up. Its link to the tutorial goes out through the root
// mediator; the back key closes it.
class HelpPagePopup_TQ : public PopUp
{
    Q_OBJECT
public:
    explicit HelpPagePopup_TQ(QWidget *parent = nullptr);

    void openQuickstart();
};
