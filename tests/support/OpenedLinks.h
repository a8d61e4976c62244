#pragma once

#include <QList>
#include <QUrl>
#include <functional>

// Takes the links the game opens, in place of the desktop, for as long as it
// lives. `opens` says which of them find something to open them (all, unless
// given), so the game's fall-backs can be seen.
class OpenedLinks
{
public:
    explicit OpenedLinks(std::function<bool(const QUrl &)> opens = {});
    ~OpenedLinks();
    OpenedLinks(const OpenedLinks &) = delete;
    OpenedLinks &operator=(const OpenedLinks &) = delete;

    QList<QUrl> urls;
};
