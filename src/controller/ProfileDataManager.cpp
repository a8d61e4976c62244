/*
 * Hands out the player's profile from a keyed store and creates it on first need. New profiles are
 * put into the store in memory; writing them out takes a separate save().
 */
#include "controller/ProfileDataManager.h"

namespace {
std::unique_ptr<ProfileDataManager> &singleton()
{
    static std::unique_ptr<ProfileDataManager> manager;
    return manager;
}
} // namespace

ProfileDataManager &ProfileDataManager::instance()
{
    if (!singleton())
        singleton() = std::make_unique<ProfileDataManager>();
    return *singleton();
}

void ProfileDataManager::instantiate(const QString &suffix)
{
    // The suffix counts only if this runs before the first instance(); afterwards the existing
    // manager and its store stay in use.
    if (!singleton())
        singleton() = std::make_unique<ProfileDataManager>(STORE_NAME + suffix);
}

void ProfileDataManager::resetForTests() { singleton().reset(); }

ProfileDataManager::ProfileDataManager(const QString &storeName) : m_persistence(storeName) {}

PlayerProfile &ProfileDataManager::currentProfile()
{
    if (auto profile = getProfile(PlayerProfile::DEFAULT_NAME))
        return *profile;
    // The store keeps a share of the new profile, so the returned reference outlives this local
    // pointer.
    auto profile = std::make_shared<PlayerProfile>();
    persistProfile(profile);
    return *profile;
}

void ProfileDataManager::loadProfileWithParameters(const std::function<void(PlayerProfile &)> &fill)
{
    if (getProfile(PlayerProfile::DEFAULT_NAME))
        return;
    auto profile = std::make_shared<PlayerProfile>();
    fill(*profile);
    persistProfile(profile);
}

std::shared_ptr<PlayerProfile> ProfileDataManager::getProfile(const QString &name)
{
    return m_persistence.getPropertyAs<PlayerProfile>(profileKey(name));
}

void ProfileDataManager::persistProfile(std::shared_ptr<PlayerProfile> profile)
{
    // The key is taken before the move, which leaves the pointer empty.
    const QString key = profileKey(profile->name());
    m_persistence.setProperty(key, std::move(profile));
}
