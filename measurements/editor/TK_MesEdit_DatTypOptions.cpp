#include "measurements/editor/TK_MesEdit_DatTypOptions.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"

#include <QtCore/QStringList>

namespace {

const char* const kGraphicPages[] = {"ColumnChart", "RowChart", "Plausibilities", "Formulas", "ListCompare",
                                     "IonBalance"};

QString ReadText(const QString& code, const char* name, const QString& defaultValue)
{
    return ReadSystemRegistryString(MesEditDataTypeKey(code), QString(), QString::fromLatin1(name), defaultValue);
}

bool ReadBool(const QString& code, const char* name, bool defaultValue)
{
    return ReadSystemRegistryInteger(MesEditDataTypeKey(code), QString(), QString::fromLatin1(name),
                                     defaultValue ? 1 : 0) != 0;
}

qint32 ReadInt(const QString& code, const char* name, qint32 defaultValue)
{
    return ReadSystemRegistryInteger(MesEditDataTypeKey(code), QString(), QString::fromLatin1(name), defaultValue);
}

}   // namespace

QString MesEditRegistryKey()
{
    return QStringLiteral("ChildWindows\\MesEdit");
}

QString MesEditDataTypeKey(const QString& DataTypeCode)
{
    return MesEditRegistryKey() + u'\\' + DataTypeCode;
}

void TKClass_MesEdit_DatTypOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropMesProg))
        SetPVString(PropMesProg, QString::fromLatin1(kMesProgAll));
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterGroup);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowStfGrp))
        SetPVBoolean(PropShowStfGrp, true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropShowUnits);
    InitProperty(ClassOf<TK_PropertyByte>(), PropShowGraphics);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGraphicPage))
        SetPVString(PropGraphicPage, QString::fromLatin1(kGraphicPages[0]));
    InitProperty(ClassOf<TK_PropertyByte>(), PropShowExtMesValues);
    InitProperty(ClassOf<TK_PropertyByte>(), PropBelowLimitColor);
    InitProperty(ClassOf<TK_PropertyString>(), PropCompareList);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropFastInput))
        SetPVBoolean(PropFastInput, true);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropDefaults);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropColors);
}

QString TKClass_MesEdit_DatTypOptions::Color(int Index) const
{
    const QStringList lines = GetPVString(PropColors).split(u'\n');
    return Index >= 0 && Index < lines.size() ? lines.at(Index) : QString();
}

void TKClass_MesEdit_DatTypOptions::ReadFromRegistry(const QString& DataTypeCode)
{
    if (MesProg() == QLatin1String(kMesProgAdHoc))
        return;
    QString program = ReadText(DataTypeCode, "MesProg", QString::fromLatin1(kMesProgAll));
    // 6568: "<all parameters>", the entry's own text stored by older versions.
    if (program.isEmpty() || program == MessageText(6568) || program == QLatin1String("<all parameters>"))
        program = QString::fromLatin1(kMesProgAll);
    SetMesProg(program);
    SetParameterGroup(ReadText(DataTypeCode, "ParameterGroup", QString()));
    SetShowStfGrp(ReadBool(DataTypeCode, "ShowStfGrp", true));
    SetPVBoolean(PropShowUnits, ReadBool(DataTypeCode, "ShowUnits", false));
    SetShowGraphics(ReadBool(DataTypeCode, "ShowGraphics", false));
    SetPVString(PropGraphicPage, ReadText(DataTypeCode, "GraphicPage", QString::fromLatin1(kGraphicPages[0])));
    SetShowExtMesValues(ReadBool(DataTypeCode, "ShowExtMesValues", false));
    SetPVBoolean(PropBelowLimitColor, ReadBool(DataTypeCode, "BelowLimitColor", false));
    SetPVString(PropCompareList, ReadText(DataTypeCode, "CompareList", QString()));
    SetPVBoolean(PropFastInput, ReadBool(DataTypeCode, "FastInput", true));
    const qint32 defaults = ReadInt(DataTypeCode, "Defaults", 0);
    SetPVWord16(PropDefaults, quint16(defaults >= 0 && defaults <= 3 ? defaults : 0));
    DefaultValues = Defaults() == 1 ? ReadText(DataTypeCode, "DefaultValues", QString()) : QString();
    FastInputYear = ReadInt(DataTypeCode, "FastInput_Year", 0);
    FastInputMonth = ReadInt(DataTypeCode, "FastInput_Month", 0);
    FastInputDay = ReadInt(DataTypeCode, "FastInput_Day", 0);
    FastInputHour = ReadInt(DataTypeCode, "FastInput_Hour", 0);
    FastInputMinute = ReadInt(DataTypeCode, "FastInput_Minute", 0);
    SetPVString(PropColors, QStringList{ReadText(DataTypeCode, "Color0", QString()),
                                        ReadText(DataTypeCode, "Color1", QString()),
                                        ReadText(DataTypeCode, "Color2", QString())}
                                .join(u'\n'));
}

qint32 TKClass_MesEdit_DatTypOptions::GetGraphicPageIndex() const
{
    const QString page = GraphicPage();
    for (qint32 i = 0; i < qint32(std::size(kGraphicPages)); ++i) {
        if (page.compare(QLatin1String(kGraphicPages[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TKClass_MesEdit_DatTypOptions::SetGraphicPageIndex(qint32 Index)
{
    if (Index >= 0 && Index < qint32(std::size(kGraphicPages)))
        SetPVString(PropGraphicPage, QString::fromLatin1(kGraphicPages[Index]));
}

void TKClass_MesEdit_DatTypOptions::WriteString(const QString& DataTypeCode, const QString& Name, const QString& Value)
{
    WriteSystemRegistryString(MesEditDataTypeKey(DataTypeCode), QString(), Name, Value);
}

void TKClass_MesEdit_DatTypOptions::WriteBool(const QString& DataTypeCode, const QString& Name, bool Value)
{
    WriteSystemRegistryInteger(MesEditDataTypeKey(DataTypeCode), QString(), Name, Value ? 1 : 0);
}

void TKClass_MesEdit_DatTypOptions::WriteInteger(const QString& DataTypeCode, const QString& Name, qint32 Value)
{
    WriteSystemRegistryInteger(MesEditDataTypeKey(DataTypeCode), QString(), Name, Value);
}

void RegisterMesEditDatTypOptionsClass()
{
    RegisterModelClass<TKClass_MesEdit_DatTypOptions>(MesEditDatTypOptionsClassID);
}
