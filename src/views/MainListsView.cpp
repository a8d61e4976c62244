#include "views/MainListsView.h"

#include "views/ScreenLayout.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

MainListsView::MainListsView(QWidget *parent) : ViewWithPresenter(parent)
{
    setDestructionPolicy(DestructionPolicy::Never);
    QVBoxLayout *content = ScreenLayout::build(this, tr("My term sets"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("termSetList"));
    content->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    content->addLayout(buttons);
    const auto add = [&](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setMinimumHeight(48);
        buttons->addWidget(b);
        return b;
    };
    m_help = add(QStringLiteral("helpButton"), tr("Help"));
    m_options = add(QStringLiteral("optionsButton"), tr("Options"));
    m_search = add(QStringLiteral("searchButton"), tr("Find sets"));
    m_play = add(QStringLiteral("playButton"), tr("Play"));
}
