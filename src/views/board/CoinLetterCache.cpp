#include "views/board/CoinLetterCache.h"

#include "controller/ProfileDataManager.h"
#include "model/PhraseMode.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QPainter>
#include <algorithm>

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
    if (!on || !m_old.isEmpty())
        m_useNewCache = on;
}

void CoinLetterCache::clearCache()
{
    for (const auto &texture : std::as_const(m_old))
        texture->release();
    m_old = std::move(m_new);
    m_new = {};
    m_useNewCache = false;
}

SceneMaterialPtr CoinLetterCache::getLetterMaterial(const QString &text, qreal coinWidth, qreal coinHeight,
                                                    bool hidden)
{
    const QString key = hidden ? getTextWithHiddenLetters(text) : text;
    SceneTexturePtr texture;
    if (m_useNewCache)
        texture = m_new.value(key);
    if (!texture) {
        const auto it = m_old.find(key);
        if (it != m_old.end()) {
            texture = *it;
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
    return std::make_shared<SceneMaterial>(texture, false, true);
}

SceneTexturePtr CoinLetterCache::render(const QString &key, qreal coinWidth, qreal coinHeight)
{
    ++m_renderCount;
    m_renderer.setText(key);
    m_renderer.updateCachedBitmap();
    const qreal bw = m_renderer.bounds().width();
    const qreal bh = m_renderer.bounds().height();
    const QImage &bitmap = m_renderer.bmpData();

    const int side = ZaviruDorIroz3O::LANDSCAPE_TEXTURE_UPSAMPLE_SIZE;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (bw > 0 && bh > 0 && !bitmap.isNull()) {
        qreal s = coinWidth * ZaviruDorIroz3O::LABEL_PADDING_MULTIPLIER / bw;
        if (bh * s > coinHeight * ZaviruDorIroz3O::LABEL_PADDING_BY_HEIGHT_TRIGERRING_MULTIPLIER)
            s = coinHeight * ZaviruDorIroz3O::LABEL_PADDING_MULTIPLIER_BY_HEIGHT / bh;
        // The density correction may shrink the label, never grow it past the
        // coin: on low-density screens it would double the text and cut it off.
        s = std::min(s, s / (DeviceMetricsHelper::getUIScaleFactor() / 2));
        if (!useWordsInsteadOfLetters())
            s *= singleLetterModeForLandscape_additionalScaling;
        const int dx = int(side / 2 - bitmap.width() * s / 2);
        const int dy = int(side / 2 - bitmap.height() * s / 2);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(dx, dy);
        painter.scale(s, s);
        painter.drawImage(0, 0, bitmap);
    }
    return std::make_shared<SceneTexture>(image);
}
