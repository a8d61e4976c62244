#pragma once

#include "model/PlayerProfile.h"
#include "services/SOPersistence.h"

#include <QString>
#include <functional>
#include <memory>

// The process-wide keeper of the player's profile, in the local store
// "VekProfile". currentProfile() is always the same object.
class ProfileDataManager
{
public:
    static inline const QString STORE_NAME = QStringLiteral("VekProfile");
    static inline const QString PROFILE_KEY_PREFIX = QStringLiteral("profile_");

    // Made on first use over the store "VekProfile".
    static ProfileDataManager &instance();
    // Makes the singleton over "VekProfile" + suffix unless one exists already.
    static void instantiate(const QString &suffix);
    // Drops the singleton, so the next instance() starts over from the store.
    static void resetForTests();

    explicit ProfileDataManager(const QString &storeName = STORE_NAME);

    SOPersistence &persistence() { return m_persistence; }

    bool load() { return m_persistence.load(); }
    // Flushes the store; false when nothing could be written (logged).
    bool save() { return m_persistence.save(); }

    // The stored default profile, or a new one with defaults put under its key
    // (not flushed) when the store has none or cannot read it.
    PlayerProfile &currentProfile();
    // Fills a new profile through the callback before storing it.
    void loadProfileWithParameters(const std::function<void(PlayerProfile &)> &fill);
    std::shared_ptr<PlayerProfile> getProfile(const QString &name);
    void persistProfile(std::shared_ptr<PlayerProfile> profile);

    static QString profileKey(const QString &name) { return PROFILE_KEY_PREFIX + name; }

private:
    SOPersistence m_persistence;
};
