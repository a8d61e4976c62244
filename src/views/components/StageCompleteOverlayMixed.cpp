/*
 * Holds the figures of a finished round and shows them as two texts over a square panel picture.
 * The setters go through change(), which stores the value, rewrites the texts and announces it. A
 * new score or total also goes through recomputePerc(), which announces the percentage in the same
 * way if it has changed. Painting and resizing both work from the shorter side, so art and texts
 * stay aligned.
 */
#include "views/components/StageCompleteOverlayMixed.h"

#include "platform/ResourceBundle.h"
#include "platform/SvgArtCache.h"
#include "views/components/ScaledTextLabel.h"

#include <QPainter>
#include <QResizeEvent>

namespace {

QString text(const char *key) { return ResourceBundle::getString(QStringLiteral("VekLocale"), QLatin1String(key)); }

} // namespace

StageCompleteOverlayMixed::StageCompleteOverlayMixed(QWidget *parent)
    : AuthoredSizeWidget(AUTHORED_SIZE, true, parent), m_title(new ScaledTextLabel(this, 0.62)), m_details(new ScaledTextLabel(this, 0.78))
{
    setObjectName(QStringLiteral("overlayBonus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setObjectName(QStringLiteral("lblStageComplete"));
    m_title->setAlignment(Qt::AlignCenter);
    m_details->setObjectName(QStringLiteral("lblStageFigures"));
    m_details->setAlignment(Qt::AlignCenter);
    // Needs both labels, and fills them before any figure has been set.
    refreshTexts();
}

// Returns whether the value changed, so that setters can skip work that depends on it. An equal
// value sends no signal.
bool StageCompleteOverlayMixed::change(int &field, int value, const char *name)
{
    if (field == value)
        return false;
    // The field and the texts are new before the signal goes out, so a listener that reads them
    // back sees the new value.
    const int old = std::exchange(field, value);
    refreshTexts();
    Q_EMIT propertyChanged(QLatin1String(name), old, value);
    return true;
}

void StageCompleteOverlayMixed::setLevel(int level) { change(m_level, level, "level"); }

void StageCompleteOverlayMixed::setScore(int score)
{
    // The percentage follows after the score's own signal; a listener to that signal still reads
    // the old one.
    if (change(m_score, score, "score"))
        recomputePerc();
}

void StageCompleteOverlayMixed::setTotalScore(int totalScore)
{
    if (change(m_totalScore, totalScore, "totalScore"))
        recomputePerc();
}

void StageCompleteOverlayMixed::setBonus(int bonus) { change(m_bonus, bonus, "bonus"); }
void StageCompleteOverlayMixed::setTotalWords(int totalWords) { change(m_totalWords, totalWords, "totalWords"); }
void StageCompleteOverlayMixed::setFoundWords(int foundWords) { change(m_foundWords, foundWords, "foundWords"); }

int StageCompleteOverlayMixed::percentOf(int score, int totalScore)
{
    // A zero total must not reach the division, whose result could not be converted to an int.
    if (score == 0 || totalScore == 0)
        return 0;
    // The quotient first, then the hundredfold, cut towards zero: 29 of 100 is 28.
    return int(100 * (double(score) / double(totalScore)));
}

void StageCompleteOverlayMixed::recomputePerc()
{
    // From the initial 50, a score of 30 with no total yet gives 0; a total of 60 then brings it
    // back to 50.
    const int perc = percentOf(m_score, m_totalScore);
    if (perc == m_perc)
        return;
    const int old = std::exchange(m_perc, perc);
    refreshTexts();
    Q_EMIT propertyChanged(QStringLiteral("perc"), old, perc);
    Q_EMIT percChanged(perc);
}

void StageCompleteOverlayMixed::refreshTexts()
{
    m_title->setText(text("stage_complete_title").arg(m_level));
    // Each arg() fills the lowest place marker left, so the text's markers in rising order are
    // percentage, bonus, terms found and terms in all.
    m_details->setText(text("stage_complete_figures")
                           .arg(m_perc)
                           .arg(m_bonus)
                           .arg(m_foundWords)
                           .arg(m_totalWords));
}

void StageCompleteOverlayMixed::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At 1150 × 1150 the factor is 2, and the title goes to 200, 308 with a size of 750 × 124.
    const qreal f = std::min(width(), height()) / qreal(AUTHORED_SIZE.width());
    const auto at = [f](qreal x, qreal y, qreal w, qreal h) { return QRectF(x * f, y * f, w * f, h * f).toAlignedRect(); };
    // The title lies on the ribbon, the figures in the panel below it.
    m_title->setGeometry(at(100, 154, 375, 62));
    m_details->setGeometry(at(70, 250, 435, 260));
}

void StageCompleteOverlayMixed::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The same shorter side as in resizeEvent(), drawn from the top left corner; a different
    // square here would shift the art away from the texts.
    const int side = std::min(width(), height());
    SvgArtCache::instance().paint(painter, QStringLiteral("stage_complete_panel"), QRectF(0, 0, side, side));
}
