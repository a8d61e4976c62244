#include "app/ApplicationFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace ApplicationFonts {

bool load()
{
    static const bool loaded = [] {
        const QStringList faces = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")});
        for (const QString &face : faces) {
            if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + face) < 0)
                qCWarning(lcApp) << "Cannot load the font" << face;
        }
        QFont::insertSubstitution(ARIAL, SANS_FAMILY);
        return QFontDatabase::hasFamily(SANS_FAMILY);
    }();
    return loaded;
}

} // namespace ApplicationFonts
