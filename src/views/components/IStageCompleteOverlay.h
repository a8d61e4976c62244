#pragma once

// What the end-of-round phases need of a stage-complete overlay: the round's
// figures, which the overlay shows.
class IStageCompleteOverlay
{
public:
    virtual ~IStageCompleteOverlay() = default;

    virtual int level() const = 0;
    virtual void setLevel(int level) = 0;
    virtual int score() const = 0;
    virtual void setScore(int score) = 0;
    virtual int totalScore() const = 0;
    virtual void setTotalScore(int totalScore) = 0;
    virtual int bonus() const = 0;
    virtual void setBonus(int bonus) = 0;
    virtual int livesBonus() const = 0;
    virtual void setLivesBonus(int livesBonus) = 0;
    virtual int totalWords() const = 0;
    virtual void setTotalWords(int totalWords) = 0;
    virtual int foundWords() const = 0;
    virtual void setFoundWords(int foundWords) = 0;
};
