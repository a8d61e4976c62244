#pragma once

#include <QString>

// The state names that a skinned control passes to its skin: "up", "over",
// "down" or "disabled", with "AndSelected" appended while a checkable control
// is checked ("overAndSelected").
namespace SkinState {
inline const QString UP = QStringLiteral("up");
inline const QString OVER = QStringLiteral("over");
inline const QString DOWN = QStringLiteral("down");
inline const QString DISABLED = QStringLiteral("disabled");
inline const QString SELECTED_SUFFIX = QStringLiteral("AndSelected");

inline bool isSelected(const QString &state) { return state.endsWith(SELECTED_SUFFIX); }
// The state without its selected ending: "up", "over", "down" or "disabled".
inline QString base(const QString &state)
{
    return isSelected(state) ? state.left(state.size() - SELECTED_SUFFIX.size()) : state;
}
inline bool isDown(const QString &state) { return base(state) == DOWN; }
inline bool isOver(const QString &state) { return base(state) == OVER; }
inline bool isDisabled(const QString &state) { return state.startsWith(DISABLED); }
inline QString compose(const QString &base, bool selected) { return selected ? base + SELECTED_SUFFIX : base; }
} // namespace SkinState
