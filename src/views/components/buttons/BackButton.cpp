/*
 * Gives a skinned button the back skin and a fixed authored height, and places it in its parent on
 * request.
 */
#include "views/components/buttons/BackButton.h"

#include "platform/UiScale.h"
#include "views/skins/buttons/VekBackButtonSkin.h"

BackButton::BackButton(QWidget *parent) : SkinnedButton(std::make_unique<VekBackButtonSkin>(), tr("Back"), parent)
{
    setObjectName(QStringLiteral("backButton"));
}

QSize BackButton::sizeHint() const { return {SkinnedButton::sizeHint().width(), UiScale::size({0, HEIGHT}).height()}; }

void BackButton::placeInParent()
{
    if (!parentWidget())
        return;
    const QSize size = sizeHint();
    // At scale 1 in a parent 100 high the middle is 48, so the top is 15.5, rounded to 16.
    const qreal middle = parentWidget()->height() / 2.0 + UiScale::px(VERTICAL_CENTER_OFFSET);
    setGeometry(qRound(UiScale::px(LEFT)), qRound(middle - size.height() / 2.0), size.width(), size.height());
}
