/*
 * Hands a key to the set function, or else to SoundManager.
 */
#include "services/SoundPlayer.h"

#include "services/SoundManager.h"

void SoundPlayer::play(const QString &key) const
{
    if (m_play)
        m_play(key);
    else
        SoundManager::instance().playSound(key);
}
