#include "views/components/WordHintDescriptionLabel.h"

namespace {
AutoFitTextField::FontSizes &normalSizes()
{
    static AutoFitTextField::FontSizes sizes{60, 42, 29, 22, 16, 10};
    return sizes;
}

AutoFitTextField::FontSizes &alternateSizes()
{
    static AutoFitTextField::FontSizes sizes{54, 38, 27, 21, 16, 10};
    return sizes;
}
} // namespace

WordHintDescriptionLabel::WordHintDescriptionLabel(QWidget *parent) : AutoFitTextField(parent)
{
    setTextVerticalAlignOffset(8);
    setColor(QColor(0xFFFFFF));
    setTextAlign(QStringLiteral("center"));
    setTextWidthPadding(4);
}

void WordHintDescriptionLabel::setUseSmallerFonts(bool use)
{
    if (use == m_useSmallerFonts)
        return;
    m_useSmallerFonts = use;
    Q_EMIT useSmallerFontsChanged(use);
}

AutoFitTextField::FontSizes &WordHintDescriptionLabel::sharedSizes()
{
    return m_useSmallerFonts ? alternateSizes() : normalSizes();
}

AutoFitTextField::FontSizes &WordHintDescriptionLabel::sharedLearntLengths()
{
    static FontSizes lengths{};
    return lengths;
}

AutoFitTextField::FontSizes &WordHintDescriptionLabel::replacedSizes()
{
    return normalSizes();
}
