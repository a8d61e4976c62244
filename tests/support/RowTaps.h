#pragma once

class TermSetListView;

// Clicks the tick box of a term-set row as a player would, scrolling it into view first.
void clickTermSetTick(TermSetListView *list, int row);
