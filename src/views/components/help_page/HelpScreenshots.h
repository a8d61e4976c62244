#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

// The help page's screenshots: our own screens, built offscreen with sample
// content and rendered at the window's scale on first use, then kept. The
// sample content is what a player would see: counts that add up, lists that
// hold the game's own choices.
namespace HelpScreenshots {
enum class Shot { MyLists, Search, Game, Review, Options, TrainAndTimed, FirstAndLastLetters, SingleLetter };

// The screen that a shot shows, filled with its sample content, not yet shown.
std::unique_ptr<QWidget> screen(Shot shot);
QPixmap picture(Shot shot);
} // namespace HelpScreenshots
