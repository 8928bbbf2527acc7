/*
 * Holds the settings that describe an import source and, in a child object, the options for list
 * layout. Defaults are written only where InitProperty returns true, so other values are left
 * untouched. The grouping fields are stored as one text with a name per line and are split again
 * on each read.
 */
#include "measurements/data/TK_KMesImportDataSource.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "core/util/FormatSettings.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

void TKClass_KMesImportDataSourceLDM::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyMemo>(), PropGroupFields);
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterField);
    InitProperty(ClassOf<TK_PropertyString>(), PropValueField);
}

// Both line-end styles are accepted, names are trimmed and blank lines dropped: "A\r\n B
// \r\n\r\nC" gives A, B, C. Duplicates are kept.
QStringList TKClass_KMesImportDataSourceLDM::GroupFields() const
{
    QString text = GetPVString(PropGroupFields);
    text.replace(u"\r\n"_s, u"\n"_s);
    QStringList fields;
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            fields.append(line.trimmed());
    return fields;
}

void TKClass_KMesImportDataSourceLDM::SetGroupFields(const QStringList& fields)
{
    SetPVString(PropGroupFields, fields.join(u"\r\n"_s));
}

// The result refers to a member that each call refills, so a later call changes what an earlier
// caller still holds. Copy the list to keep it.
const TStringList& TKClass_KMesImportDataSourceLDM::GetGroupFields() const
{
    FGroupFields.Clear();
    FGroupFields.AddStrings(GroupFields());
    return FGroupFields;
}

void TKClass_KMesImportDataSource::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropTableName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropFirstLineHeader))
        SetFirstLineHeader(true);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropDateFormat)) {
        // The separator is read once, when the default is written: with "." the stored text is
        // "DD.MM.YYYY", and a later change of the locale does not alter it.
        const QString separator(FormatSettings().DateSeparator);
        SetDateFormat(u"DD"_s + separator + u"MM"_s + separator + u"YYYY"_s);
    }
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropImportFormat))
        SetImportFormat(kmipfo_sdm);
    InitKolvexClass(ClassOf<TKClass_KMesImportDataSourceLDM>(), ObjOptionsLDM);
}

// The stored byte is checked before the cast: 0 to 2 pass, 3 or more falls back to kmipfo_sdm.
TKMesImportFormat TKClass_KMesImportDataSource::GetImportFormat() const
{
    const quint8 value = GetPVByte(PropImportFormat);
    return value <= kmipfo_octoware ? static_cast<TKMesImportFormat>(value) : kmipfo_sdm;
}

void TKClass_KMesImportDataSource::SetImportFormat(TKMesImportFormat value)
{
    SetPVByte(PropImportFormat, static_cast<quint8>(value));
}

void RegisterKMesImportDataSourceClasses()
{
    RegisterModelClass<TKClass_KMesImportDataSource>(KMesImportDataSourceClassID);
    RegisterModelClass<TKClass_KMesImportDataSourceLDM>(KMesImportDataSourceLDMClassID);
}
