#pragma once

// The rating levels of a term, shown as a red, orange, yellow or green star.
class Scores
{
public:
    Scores() = delete;

    static constexpr int RED = 0;
    static constexpr int ORANGE = 1;
    static constexpr int YELLOW = 2;
    static constexpr int GREEN = 3;
};
