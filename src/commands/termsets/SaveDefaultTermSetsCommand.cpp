/*
 * Reads the default term sets from embedded JSON files and puts those with enough entries into the
 * term-set store. executeChained() asks the controller for the data class, readDefaultSets() turns
 * that class's files into sets, and both stores are written once, after the loop. inject()
 * supplies the controller and so has to run first.
 */
#include "commands/termsets/SaveDefaultTermSetsCommand.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/QuizletDataLoader.h"
#include "controller/TermsetDataManager.h"
#include "model/PlayerProfile.h"
#include "model/Quizlet.h"
#include "model/QuizletTermSet.h"
#include "platform/Injector.h"
#include "resources/DefaultData_TallowRise_PhrasalVerbs_English.h"
#include "resources/DefaultData_TallowRise_PhrasalVerbs_Japanese.h"
#include "utils/EmbeddedDataUtil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDefaultSets, "tallow.commands.termsets")

namespace {
// An instance of Data is made because resourcePath() takes the object as well as its meta-object;
// each property name yields one path.
template <class Data>
QStringList filesOf()
{
    const Data data;
    QStringList files;
    for (const QString &name : EmbeddedDataUtil::getPropertyNames<Data>())
        files << EmbeddedDataUtil::resourcePath(Data::staticMetaObject, &data, name);
    return files;
}
} // namespace

void SaveDefaultTermSetsCommand::inject(Injector &injector) { m_controller = &injector.getInstance<GameController>(); }

QList<std::shared_ptr<QuizletTermSet>> SaveDefaultTermSetsCommand::readDefaultSets(const QString &dataClass)
{
    // Only the exact Japanese class name selects the Japanese files; any other text gives the
    // English ones.
    const QStringList files = dataClass == QLatin1String("DefaultData_TallowRise_PhrasalVerbs_Japanese")
                                  ? filesOf<DefaultData_TallowRise_PhrasalVerbs_Japanese>()
                                  : filesOf<DefaultData_TallowRise_PhrasalVerbs_English>();
    QList<std::shared_ptr<QuizletTermSet>> sets;
    for (const QString &path : files) {
        QFile file(path);
        // A file that cannot be opened or turned into a set is logged and skipped, so the others
        // still load.
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcDefaultSets).noquote() << "missing default set" << path;
            continue;
        }
        QString text = QString::fromUtf8(file.readAll());
        // Must happen before parsing: two backslashes followed by n become one backslash and n,
        // which JSON then reads as a line break.
        text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
        if (auto set = QuizletDataLoader::setFromJSON(json.array()))
            sets << set;
        else
            qCWarning(lcDefaultSets).noquote() << "unreadable default set" << path;
    }
    return sets;
}

void SaveDefaultTermSetsCommand::executeChained()
{
    TermsetDataManager &store = TermsetDataManager::getInstance();
    for (const auto &set : readDefaultSets(m_controller->getCurrentDefaulDataClass())) {
        // The limit itself is too few: a set with exactly MIN_TERMS_COUNT entries is left out.
        if (set->entries().length() <= Quizlet::MIN_TERMS_COUNT)
            continue;
        set->setChecked(false);
        // The player's ratings of a set installed before stay.
        set->takeScoresFromProfile();
        store.cacheTermSet(set);
    }
    ProfileDataManager::instance().save();
    store.saveCache();
}
