#pragma once

#include "views/skins/buttons/ChromeButtonSkin.h"

// ChromeButtonSkin with a label that wraps onto several lines.
class ChromeMultilineButtonSkin : public ChromeButtonSkin
{
public:
    ChromeMultilineButtonSkin() = default;

protected:
    bool wrapsLabel() const override { return true; }
};
