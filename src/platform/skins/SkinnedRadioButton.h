#pragma once

#include "platform/skins/SkinnedButton.h"

// A radio button drawn by its skin: checkable and exclusive among its
// siblings (or its QButtonGroup).
class SkinnedRadioButton : public SkinnedButton
{
    Q_OBJECT
public:
    SkinnedRadioButton(std::unique_ptr<ButtonSkin> skin, const QString &text, QWidget *parent = nullptr)
        : SkinnedButton(std::move(skin), text, parent)
    {
        setCheckable(true);
        setAutoExclusive(true);
    }

    template <class Skin>
    static SkinnedRadioButton *make(const QString &objectName, const QString &text, QWidget *parent = nullptr)
    {
        auto *radio = new SkinnedRadioButton(std::make_unique<Skin>(), text, parent);
        radio->setObjectName(objectName);
        return radio;
    }
};
