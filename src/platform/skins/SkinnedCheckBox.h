#pragma once

#include "platform/skins/SkinnedButton.h"

// A check box drawn by its skin: a checkable SkinnedButton whose skin gets
// the "…AndSelected" states while it is ticked.
class SkinnedCheckBox : public SkinnedButton
{
    Q_OBJECT
public:
    explicit SkinnedCheckBox(std::unique_ptr<ButtonSkin> skin, QWidget *parent = nullptr)
        : SkinnedButton(std::move(skin), parent)
    {
        setCheckable(true);
    }

    template <class Skin>
    static SkinnedCheckBox *make(const QString &objectName, QWidget *parent = nullptr)
    {
        auto *box = new SkinnedCheckBox(std::make_unique<Skin>(), parent);
        box->setObjectName(objectName);
        return box;
    }
};
