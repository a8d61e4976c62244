#include "views/components/TermSetLabel.h"

namespace {
AutoFitTextField::FontSizes &normalSizes()
{
    static AutoFitTextField::FontSizes sizes{40, 32, 24, 18, 10, 5};
    return sizes;
}

AutoFitTextField::FontSizes &alternateSizes()
{
    static AutoFitTextField::FontSizes sizes{42, 36, 30, 24, 10, 5};
    return sizes;
}
} // namespace

TermSetLabel::TermSetLabel(QWidget *parent) : AutoFitTextField(parent)
{
    setColor(Qt::black);
    setTextAlign(QStringLiteral("center"));
}

void TermSetLabel::setUseLargerFont(bool use)
{
    if (use == m_useLargerFont)
        return;
    m_useLargerFont = use;
}

AutoFitTextField::FontSizes &TermSetLabel::sharedSizes()
{
    return m_useLargerFont ? alternateSizes() : normalSizes();
}

AutoFitTextField::FontSizes &TermSetLabel::sharedLearntLengths()
{
    static FontSizes lengths{};
    return lengths;
}
