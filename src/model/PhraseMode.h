#pragma once

class Settings;

// Whether a round's tiles carry whole words: this edition plays phrases unless
// the player chose single letters. The first-and-last-letters display counts
// as phrase mode; only the board draws it differently.
class PhraseMode
{
public:
    PhraseMode() = delete;

    // Edition switch.
    static constexpr bool isLandscapePhraseMode = true;

    static bool isOn(const Settings &settings);
};
