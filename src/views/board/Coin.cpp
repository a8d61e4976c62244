/*
 * Separates changing a tile from drawing it. Setters store the new state and call invalidate,
 * which also marks the stack holding the coin; validateNow later carries the whole state over to
 * the quads in one pass. Materials come from the two texture caches and are this coin's own, so
 * its alpha does not touch other coins.
 */
#include "views/board/Coin.h"

#include "model/Settings.h"
#include "views/board/BitmapTextureCache.h"
#include "views/board/CoinLetterCache.h"
#include "views/board/CoinStack.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <stdexcept>

// The shared texture names must be set and their pictures cached first: an empty name throws here,
// and a key without a picture throws in the cache.
Coin::Coin(bool bonus, bool lucky) : m_isBonusTile(bonus), m_isLuckyTile(lucky)
{
    if (coinTextureName.isEmpty() || shadowTextureName.isEmpty() || highlightTextureName.isEmpty()
        || selectedHighlightTextureName.isEmpty() || errorHighlightTextureName.isEmpty())
        throw std::logic_error("Trying to instantiate coin without having set materials first!");
    auto &cache = BitmapTextureCache::instance();
    updateCoinMaterial();
    m_shadowMaterial = cache.getTextureMaterialByKey(shadowTextureName, true, true);
    m_highlightMaterial = cache.getTextureMaterialByKey(highlightTextureName, true, true);
    m_selectedHighlightMaterial = cache.getTextureMaterialByKey(selectedHighlightTextureName, true, true);
    m_errorHighlightMaterial = cache.getTextureMaterialByKey(errorHighlightTextureName, true, true);
}

void Coin::setShadow(bool on)
{
    if (on != m_shadow) {
        m_shadow = on;
        invalidate();
    }
}

void Coin::setSelected(bool on)
{
    if (on != m_selected) {
        m_selected = on;
        invalidate();
    }
}

void Coin::setErrorHighlighted(bool on)
{
    if (on != m_errorHighlighted) {
        m_errorHighlighted = on;
        invalidate();
    }
}

void Coin::setBuried(bool on)
{
    if (on != m_buried) {
        m_buried = on;
        invalidate();
    }
}

void Coin::setAlpha(qreal alpha)
{
    if (alpha != m_alpha) {
        m_alpha = alpha;
        invalidate();
    }
}

void Coin::setLetter(const QString &text)
{
    // An unchanged text returns early, so it keeps its materials even if the coin size or the
    // first-letter mode has changed since.
    if (text == m_letter)
        return;
    m_letter = text;
    auto &letters = CoinLetterCache::instance();
    const qreal height = m_coinSize * ZaviruDorIroz3O::LANDSCAPE_HEIGHT_TO_WIDTH_RATIO;
    m_letterMaterial = letters.getLetterMaterial(text, m_coinSize, height);
    // The hidden form is made only if the mode is on at this moment; otherwise the coin has just
    // the full text to show.
    m_hiddenLetterMaterial = CoinLetterCache::settings().useLandscapeFirstLetterOnlyGameMode()
        ? letters.getLetterMaterial(text, m_coinSize, height, true)
        : nullptr;
    invalidate();
}

void Coin::setCoinSize(int size)
{
    if (size == m_coinSize)
        return;
    m_coinSize = size;
    // Quads are created at the first validation, so they may still be null here. The letter
    // material is not refitted, only its quad is resized.
    for (auto *quad : {m_shadowQuad.get(), m_bodyQuad.get(), m_letterQuad.get(), m_ringQuad.get()}) {
        if (quad)
            quad->setSize(size, size);
    }
    invalidate();
}

void Coin::updateCoinMaterial()
{
    // Bonus wins when a tile is both bonus and lucky.
    const QString &key = m_isBonusTile ? bonusTextureName : m_isLuckyTile ? luckyTextureName : coinTextureName;
    m_bodyMaterial = BitmapTextureCache::instance().getTextureMaterialByKey(key, true, true);
    invalidate();
}

void Coin::disposeLetterMaterial()
{
    if (m_letterQuad)
        m_letterQuad->setMaterial(nullptr);
    // Going back to the placeholder lets the next setLetter with the same text pass its equality
    // check and fetch a material again.
    m_letter = NO_LETTER;
    m_letterMaterial.reset();
    m_hiddenLetterMaterial.reset();
    invalidate();
}

void Coin::invalidate()
{
    m_invalid = true;
    // The cast gives null for a coin without a parent or with another kind of parent, and then
    // only the coin is marked.
    if (auto *stack = dynamic_cast<CoinStack *>(parent()))
        stack->invalidate();
}

namespace {
// The parent gets a plain pointer; ownership stays with the returned unique_ptr.
std::unique_ptr<SceneQuad> makeQuad(SceneNode &parent, int size, qreal z)
{
    auto quad = std::make_unique<SceneQuad>(size, size);
    quad->setZ(z);
    parent.addChild(quad.get());
    return quad;
}
} // namespace

void Coin::validateNow()
{
    m_invalid = false;
    // The shadow quad is made when a shadow is first wanted, and afterwards only shown or hidden.
    if (m_shadow && !m_shadowQuad)
        m_shadowQuad = makeQuad(*this, m_coinSize, 0);
    if (m_shadowQuad) {
        m_shadowQuad->setVisible(m_shadow);
        m_shadowQuad->setMaterial(m_shadowMaterial);
    }
    if (!m_bodyQuad) {
        m_bodyQuad = makeQuad(*this, m_coinSize, COIN_Z_MODIFIER);
        m_letterQuad = makeQuad(*this, m_coinSize, LETTER_Z_MODIFIER);
        m_ringQuad = makeQuad(*this, m_coinSize, HIGHLIGHT_Z_MODIFIER);
    }
    m_bodyQuad->setMaterial(m_bodyMaterial);
    for (auto *quad : {m_bodyQuad.get(), m_letterQuad.get(), m_ringQuad.get()})
        quad->setVisible(!m_buried);

    // Selecting a coin reveals its full text. The mode is read again, so switching it off also
    // reveals the text at the next validation.
    const bool showHidden = m_hiddenLetterMaterial && !m_selected
        && CoinLetterCache::settings().useLandscapeFirstLetterOnlyGameMode();
    m_letterQuad->setMaterial(showHidden ? m_hiddenLetterMaterial : m_letterMaterial);

    // Selection takes precedence over the error ring. Its ring is enlarged, 64 to about 85.4
    // units, so the other branch must set the scale back to 1.
    if (m_selected) {
        m_ringQuad->setMaterial(m_selectedHighlightMaterial);
        m_ringQuad->setScale(HIGHLIGHT_ADDITIONAL_SCALING, HIGHLIGHT_ADDITIONAL_SCALING);
    } else {
        m_ringQuad->setMaterial(m_errorHighlighted ? m_errorHighlightMaterial : m_highlightMaterial);
        m_ringQuad->setScale(1, 1);
    }

    // Materials not on show get the alpha too, so a change of ring or text keeps the coin's
    // current fade.
    for (auto *material : {m_bodyMaterial.get(), m_shadowMaterial.get(), m_highlightMaterial.get(),
                           m_selectedHighlightMaterial.get(), m_errorHighlightMaterial.get(),
                           m_letterMaterial.get(), m_hiddenLetterMaterial.get()}) {
        if (material)
            material->setAlpha(m_alpha);
    }
}
