#pragma once

#include <QPixmap>

// The help page's screenshots: our own screens, built offscreen with sample
// content and rendered at the window's scale on first use, then kept.
namespace HelpScreenshots {
enum class Shot { MyLists, Search, Game, Review, Options, TrainAndTimed, FirstAndLastLetters, SingleLetter };

QPixmap picture(Shot shot);
} // namespace HelpScreenshots
