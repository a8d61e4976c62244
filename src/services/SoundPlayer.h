#pragma once

#include <QString>
#include <functional>

// The seam through which the round and the board play their sounds by key:
// the sound manager unless another player is set, as tests do to record them.
class SoundPlayer
{
public:
    using Play = std::function<void(const QString &key)>;

    void set(Play play) { m_play = std::move(play); }
    void play(const QString &key) const;

private:
    Play m_play;
};
