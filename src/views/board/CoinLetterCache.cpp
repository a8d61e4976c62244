/*
 * Draws each tile text once at a large size, then scales it into a square texture that later
 * requests share. Lookups go through the new generation, if in use, then the old one, and render
 * only when both miss. A rebuild is bracketed by setUseNewCache(true) and clearCache, with the
 * requests for all texts still on show in between.
 */
#include "views/board/CoinLetterCache.h"

#include "controller/ProfileDataManager.h"
#include "model/PhraseMode.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

CoinLetterCache &CoinLetterCache::instance()
{
    static CoinLetterCache cache;
    return cache;
}

CoinLetterCache::CoinLetterCache()
    : m_renderer(QStringLiteral("W"), QStringLiteral("Arial"), 120, 0x3B331C, true, true, 0xFFFFFF)
{
}

const Settings &CoinLetterCache::settings()
{
    return ProfileDataManager::instance().currentProfile().settings();
}

bool CoinLetterCache::useWordsInsteadOfLetters() { return PhraseMode::isOn(settings()); }

// Keeps the first letter and, from three letters on, the last: "A" stays "A", "AB" becomes "A.",
// "ABCD" becomes "A..D".
QString CoinLetterCache::getTextWithHiddenLetters(const QString &text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return QString();
    QString out = text.left(1);
    for (qsizetype i = 1; i < n - 1; ++i)
        out += HIDDEN_LETTER_SYMBOL;
    if (n > 2)
        out += text.back();
    else if (n == 2)
        out += HIDDEN_LETTER_SYMBOL;
    return out;
}

void CoinLetterCache::setUseNewCache(bool on)
{
    // With an empty old generation there is nothing to move, so texts keep going into the old one.
    if (!on || !m_old.isEmpty())
        m_useNewCache = on;
}

void CoinLetterCache::clearCache()
{
    // Texts still in use must have been requested again by now, since that is what moved them out
    // of the old generation; what remains loses its texture.
    for (const auto &texture : std::as_const(m_old))
        texture->release();
    m_old = std::move(m_new);
    m_new = {};
    m_useNewCache = false;
}

SceneMaterialPtr CoinLetterCache::getLetterMaterial(const QString &text, qreal coinWidth, qreal coinHeight,
                                                    bool hidden)
{
    // Hidden forms are cached by what they show, so "ABC" and "AXC" share the texture "A.C".
    const QString key = hidden ? getTextWithHiddenLetters(text) : text;
    SceneTexturePtr texture;
    if (m_useNewCache)
        texture = m_new.value(key);
    if (!texture) {
        const auto it = m_old.find(key);
        if (it != m_old.end()) {
            texture = *it;
            // Moving the entry, not copying it, keeps clearCache from releasing a texture that is
            // still needed.
            if (m_useNewCache) {
                m_old.erase(it);
                m_new.insert(key, texture);
            }
        }
    }
    if (!texture) {
        texture = render(key, coinWidth, coinHeight);
        (m_useNewCache ? m_new : m_old).insert(key, texture);
    }
    // The new material lets each coin set its own alpha on the shared texture.
    return std::make_shared<SceneMaterial>(texture, false, true);
}

// Bounds must have a width and height above zero, as both are divisors; render checks this before
// calling.
CoinLetterCache::LabelFit CoinLetterCache::fitLabel(const QSizeF &bounds, const QSize &bitmap, qreal coinWidth,
                                                    qreal coinHeight, qreal uiScale, bool words)
{
    qreal s = coinWidth * ZaviruDorIroz3O::LABEL_PADDING_MULTIPLIER / bounds.width();
    if (bounds.height() * s > coinHeight * ZaviruDorIroz3O::LABEL_PADDING_BY_HEIGHT_TRIGERRING_MULTIPLIER)
        s = coinHeight * ZaviruDorIroz3O::LABEL_PADDING_MULTIPLIER_BY_HEIGHT / bounds.height();
    // A factor of 2 leaves the scale alone, and a factor of 1 doubles it.
    s /= uiScale / 2;
    if (!words)
        s *= singleLetterModeForLandscape_additionalScaling;
    // Below 320 dpi the density step grows the label: a label wider than its
    // coin, or past its outline, would show beside the stack's top coin.
    s = std::min({s, coinWidth / bounds.width(), outlineScale(bitmap)});
    const int side = ZaviruDorIroz3O::LANDSCAPE_TEXTURE_UPSAMPLE_SIZE;
    // Centres the scaled bitmap: in a 256 texture, one 100 wide at scale 1 starts at 128 − 50 =
    // 78.
    return {s, QPoint(int(side / 2 - bitmap.width() * s / 2), int(side / 2 - bitmap.height() * s / 2))};
}

qreal CoinLetterCache::outlineScale(const QSize &bitmap)
{
    // At scale s the label's corners lie s·u and s·v half-axes from the
    // middle; a corner above the rim's centre must stay in the face ellipse,
    // (s·u)² + (s·v − c)² ≤ 1, with c the centres' offset in half-heights.
    const qreal u = bitmap.width() / 2.0 / COIN_OUTLINE_HALF_WIDTH;
    const qreal v = bitmap.height() / 2.0 / COIN_OUTLINE_HALF_HEIGHT;
    const qreal c = COIN_OUTLINE_CENTRE_OFFSET / COIN_OUTLINE_HALF_HEIGHT;
    if (u <= 0 || v <= 0)
        return 0;
    // At this scale the label is exactly as wide as the outline.
    const qreal widest = 1 / u;
    // The corners then lie no higher than the face ellipse's centre, where the outline has its
    // full width, so width is the only limit.
    if (v * widest <= c)
        return widest;
    const qreal a = u * u + v * v;
    // The larger root of (u² + v²)s² − 2vcs + c² − 1 = 0, real because c is below 1. A 122×136
    // bitmap has u = 0.5, v = 1.25 and c ≈ 0.184, which gives about 0.868, well under the widest
    // scale of 2.
    const qreal highest = (v * c + std::sqrt(v * v * c * c - a * (c * c - 1))) / a;
    return std::min(widest, highest);
}

SceneTexturePtr CoinLetterCache::render(const QString &key, qreal coinWidth, qreal coinHeight)
{
    ++m_renderCount;
    m_renderer.setText(key);
    m_renderer.updateCachedBitmap();
    const QSizeF bounds = m_renderer.bounds().size();
    const QImage &bitmap = m_renderer.bmpData();

    const int side = ZaviruDorIroz3O::LANDSCAPE_TEXTURE_UPSAMPLE_SIZE;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A text without a drawable bitmap still yields a texture, fully transparent, and is cached
    // like the others.
    if (!bounds.isEmpty() && !bitmap.isNull()) {
        const LabelFit fit = fitLabel(bounds, bitmap.size(), coinWidth, coinHeight,
                                      DeviceMetricsHelper::getUIScaleFactor(), useWordsInsteadOfLetters());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(fit.offset);
        painter.scale(fit.scale, fit.scale);
        painter.drawImage(0, 0, bitmap);
    }
    return std::make_shared<SceneTexture>(image);
}
