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
        // Each face names its families as it is added; asking the database
        // for a family instead would make it read every font on the system.
        bool sans = false;
        const QStringList faces = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")});
        for (const QString &face : faces) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + face);
            if (id < 0)
                qCWarning(lcApp) << "Cannot load the font" << face;
            else
                sans = sans || QFontDatabase::applicationFontFamilies(id).contains(SANS_FAMILY);
        }
        QFont::insertSubstitution(ARIAL, SANS_FAMILY);
        return sans;
    }();
    return loaded;
}

} // namespace ApplicationFonts
