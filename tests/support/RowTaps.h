#pragma once

class TermSetListView;

// Clicks the tick box of a term-set row as a player would, scrolling it into view first.
void clickTermSetTick(TermSetListView *list, int row);
// Clicks the view button of a term-set row, scrolling it into view first.
void clickTermSetView(TermSetListView *list, int row);
// Ticks the first `count` rows, clicking only those not ticked yet (the home
// screen keeps the last game's ticks).
void tickTermSets(TermSetListView *list, int count);
