#pragma once

#include <QString>

// The fonts the game ships: Liberation Sans, embedded from the system's
// package at build time, put in the application's font database and standing
// in for "Arial", the font of the tiles and labels.
namespace ApplicationFonts {
inline const QString SANS_FAMILY = QStringLiteral("Liberation Sans");
inline const QString ARIAL = QStringLiteral("Arial");

// Loads the embedded faces once; true when the family is available.
bool load();
} // namespace ApplicationFonts
