#pragma once

#include <QHash>
#include <QString>

class PlayerProfile;

// Copies the parameters a host may pass at launch into a profile's settings.
// Values are compared exactly, case included; a key that is absent leaves its
// setting alone. This edition is launched without parameters and never calls
// it; a host that passes some fills a new profile through
// ProfileDataManager::loadProfileWithParameters.
class ParametersLoadingHelper
{
public:
    using Parameters = QHash<QString, QString>;

    static inline const QString GAMEPLAY_MODE_KEY = QStringLiteral("settings_gameplaymode");
    static inline const QString TILE_TEXT_KEY = QStringLiteral("TileText");
    static inline const QString PLAY_FOUND_WORD_KEY = QStringLiteral("playFoundWord");
    static inline const QString EXTRA_HINTS_KEY = QStringLiteral("extraHints");
    static inline const QString CUE_TYPE_KEY = QStringLiteral("cueType");
    static inline const QString DEFAULT_WORD_RATING_KEY = QStringLiteral("defaultWordRating");

    // Applies the parameters to the profile's settings, or to the current
    // profile's when none is given. Stores nothing.
    void parseAppParameters(const Parameters &parameters, PlayerProfile *profile = nullptr) const;

    static bool convertIntoBoolean(const QString &text) { return text == QLatin1String("true"); }
    static PlayerProfile &generateProfile();
};
