// STORED FORMAT: special parameters of archive-document layers. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_SpecialParams.h"

#include "config/TK_KolvexConfig.h"
#include "db/connection/KDO_SystemConfig.h"

#include <QtCore/QRegularExpression>

// Keeps one text of "name=value" lines and swaps the program data folder for a macro when storing,
// and back when reading. SetParamString and ParamString are the two directions. Value reads a
// single line through ParamString, so its result already contains the real folder.
void TKClass_EGIS_SpecialParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropParamString);
}

QString TKClass_EGIS_SpecialParams::ParamString() const
{
    const QString stored = GetPVString(PropParamString);
    return stored.contains(KolvexRootMacro, Qt::CaseInsensitive) ? KDO_RootMacroToPath(stored) : stored;
}

void TKClass_EGIS_SpecialParams::SetParamString(const QString& Value)
{
    // The folder as the installed configuration resolves the macro (no configuration: unchanged).
    QString folder = KDO_RootMacroToPath(KolvexRootMacro);
    QString stored = Value;
    if (!folder.isEmpty() && folder.compare(KolvexRootMacro, Qt::CaseInsensitive) != 0) {
        // Trailing separators are removed so that the one in the text survives: with folder
        // "C:/Data/", the text "C:/Data/maps" becomes the macro followed by "/maps".
        while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
            folder.chop(1);
        // A folder made only of separators is empty by now and must not be searched for, since an
        // empty search text matches at every position.
        if (!folder.isEmpty())
            stored.replace(folder, KolvexRootMacro, Qt::CaseInsensitive);
    }
    SetPVString(PropParamString, stored);
}

QString TKClass_EGIS_SpecialParams::ValueOf(const QString& Text, const QString& Name)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]+"));
    for (const QString& line : Text.split(lineBreak, Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(u'=');
        // Only the first "=" separates, so "ADO=A=B" gives "A=B". Lines starting with "=" are
        // ignored, and the first matching name wins.
        if (equals > 0 && line.left(equals).trimmed().compare(Name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

QString TKClass_EGIS_SpecialParams::Value(const QString& Name) const
{
    return ValueOf(ParamString(), Name);
}
