#pragma once

#include "views/NoticePopup.h"

// Told once a round, when a found term leaves every term of the selected
// sets rated green. The round goes on behind it.
class AllWordsCompletedPopup : public NoticePopup
{
    Q_OBJECT
public:
    explicit AllWordsCompletedPopup(QWidget *parent = nullptr);
};
