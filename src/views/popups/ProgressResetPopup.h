#pragma once

#include "views/NoticePopup.h"

// Tells that every term of the selected sets was rated green and that their
// ratings start again, so the player knows why the stars changed.
class ProgressResetPopup : public NoticePopup
{
    Q_OBJECT
public:
    explicit ProgressResetPopup(QWidget *parent = nullptr);
};
