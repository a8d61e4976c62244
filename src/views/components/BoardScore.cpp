/*
 * Setters store a value, refresh its label and then signal, returning early when nothing changed,
 * so repeated values emit no signal. All child geometry comes from place(), which runs on a resize
 * and on a mode switch, since the mode moves the circle without resizing the widget. Outside mixed
 * mode the target label is hidden, but its text still follows the target.
 */
#include "views/components/BoardScore.h"

#include "views/components/ScaledTextLabel.h"
#include "views/components/VectorPicture.h"
#include <QResizeEvent>

namespace {

QLabel *scoreText(QWidget *parent, const QString &objectName)
{
    auto *label = new ScaledTextLabel(parent, 0.66);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

BoardScore::BoardScore(QWidget *parent)
    : AuthoredSizeWidget(AUTHORED_SIZE, true, parent), m_scoresBar(new VectorPicture(QStringLiteral("Scores_bar"), this)),
      m_circle(new VectorPicture(QStringLiteral("score_circle"), this)),
      m_scoreLabel(scoreText(this, QStringLiteral("boardScoreValue"))),
      m_targetScoreLabel(scoreText(this, QStringLiteral("targetScoreLabel")))
{
    setObjectName(QStringLiteral("scoreDisplay"));
    // Set directly because setScore(0) would match the initial m_score and return, leaving the
    // label empty.
    m_scoreLabel->setNum(0);
    m_targetScoreLabel->hide();
}

void BoardScore::setScore(int score)
{
    if (score == m_score)
        return;
    m_score = score;
    m_scoreLabel->setNum(score);
    Q_EMIT scoreChanged(score);
}

void BoardScore::setTargetScore(int target)
{
    if (target == m_targetScore)
        return;
    m_targetScore = target;
    m_targetScoreLabel->setText(tr("of %1").arg(target));
    Q_EMIT targetScoreChanged(target);
}

void BoardScore::setIsMixedMode(bool mixed)
{
    if (mixed == m_isMixedMode)
        return;
    m_isMixedMode = mixed;
    // Covers a target still at 0: setTargetScore(0) returns early, so the label would otherwise
    // appear without text.
    m_targetScoreLabel->setText(tr("of %1").arg(m_targetScore));
    m_targetScoreLabel->setVisible(mixed);
    place();
    Q_EMIT isMixedModeChanged(mixed);
}

void BoardScore::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void BoardScore::place()
{
    // The smaller ratio keeps the whole plate inside the widget: at 408 × 150, f is min(2, 1.5) =
    // 1.5, so the art spans 306 pixels from the left edge.
    const qreal f = std::min(width() / qreal(AUTHORED_SIZE.width()), height() / qreal(AUTHORED_SIZE.height()));
    const auto at = [f](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(x * f, y * f, w * f, h * f).toAlignedRect();
    };
    m_scoresBar->setFrame(at(0, 0, AUTHORED_SIZE.width(), AUTHORED_SIZE.height()));
    // The circle sits in the middle of the plate, or in its upper half when
    // the target takes the lower one.
    const QRect circle = at(57, m_isMixedMode ? 10 : 26, 90, 44);
    m_circle->setFrame(circle);
    // A tenth off each side keeps digits off the rim: 90 wide leaves 72.
    m_scoreLabel->setGeometry(circle.adjusted(circle.width() / 10, 0, -circle.width() / 10, 0));
    const int inset = int(landscapePhraseModePaddingLeft * f);
    m_targetScoreLabel->setGeometry(at(0, 56, AUTHORED_SIZE.width(), 32).adjusted(inset, 0, -inset, 0));
}
