/*
 * Keeps the grid settings of one measurement data type as properties and moves them between the
 * object and a registry key built from the data type's code. InitProperties sets the start values,
 * and ReadFromRegistry then overwrites them from the key unless the program is "ad hoc". The
 * static Write functions go the other way, one value at a time, and leave the object as it is.
 * Colour texts stay raw in one property and are parsed on each request, which GetColorByExpr uses
 * to find the font of a cell value. The default record takes a similar path: text in
 * DefaultValues, then name and value pairs, then fields of a record.
 */
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"

#include <QtCore/QStringList>

#include <exception>

namespace {

// The position in this array is the page index that GetGraphicPageIndex returns and has to follow
// the order of TMES_PreviewPages::TPage. The names themselves are stored in the registry, so a
// renamed entry no longer matches settings saved earlier and those then give -1.
const char* const kGraphicPages[] = {"ColumnChart", "RowChart", "Plausibilities", "Formulas", "ListCompare",
                                     "IonBalance"};

QString ReadText(const QString& code, const char* name, const QString& defaultValue)
{
    return ReadSystemRegistryString(MesEditDataTypeKey(code), QString(), QString::fromLatin1(name), defaultValue);
}

// Booleans are stored as integers. Any value other than 0 reads as true, while WriteBool writes
// just 1 or 0.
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

// The read helpers and the Write functions both build their key here, so a change to the path
// moves both sides together. Code "AB" gives "ChildWindows\MesEdit\AB".
QString MesEditDataTypeKey(const QString& DataTypeCode)
{
    return MesEditRegistryKey() + u'\\' + DataTypeCode;
}

// A start value is set only where InitProperty returns true. These start values equal the
// fallbacks in ReadFromRegistry (all parameters, ShowStfGrp on, first page, FastInput on); change
// them in both places, or an object that was never read differs from one read from an empty key.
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

// The line number is the colour number, so empty lines count. With only Color1 set the property
// holds "\nX\n", and Color(1) gives X while Color(0) and Color(2) are empty. An index outside the
// stored lines gives an empty text, which Parse rejects.
QString TKClass_MesEdit_DatTypOptions::Color(int Index) const
{
    const QStringList lines = GetPVString(PropColors).split(u'\n');
    return Index >= 0 && Index < lines.size() ? lines.at(Index) : QString();
}

void TKClass_MesEdit_DatTypOptions::ReadFromRegistry(const QString& DataTypeCode)
{
    // This test comes before the first read, so an "ad hoc" object keeps all its present values,
    // including the plain members such as DefaultValues and the fast-input steps.
    if (MesProg() == QLatin1String(kMesProgAdHoc))
        return;
    // The stored program may be a key or a display text. The message text and the fixed literal
    // are compared separately, so an entry stored under the literal is still recognised when the
    // message reads differently. An empty entry also becomes the key for all parameters.
    QString program = ReadText(DataTypeCode, "MesProg", QString::fromLatin1(kMesProgAll));
    // 6568: "<all parameters>", the entry's own text stored by older versions.
    if (program.isEmpty() || program == MessageText(6568) || program == QLatin1String("<all parameters>"))
        program = QString::fromLatin1(kMesProgAll);
    SetMesProg(program);
    SetParameterGroup(ReadText(DataTypeCode, "ParameterGroup", QString()));
    SetShowStfGrp(ReadBool(DataTypeCode, "ShowStfGrp", true));
    SetPVBoolean(PropShowUnits, ReadBool(DataTypeCode, "ShowUnits", false));
    SetShowGraphics(ReadBool(DataTypeCode, "ShowGraphics", false));
    // The name is taken over unchecked. An unknown page name stays in the property and shows up as
    // -1 in GetGraphicPageIndex.
    SetPVString(PropGraphicPage, ReadText(DataTypeCode, "GraphicPage", QString::fromLatin1(kGraphicPages[0])));
    SetShowExtMesValues(ReadBool(DataTypeCode, "ShowExtMesValues", false));
    SetPVBoolean(PropBelowLimitColor, ReadBool(DataTypeCode, "BelowLimitColor", false));
    SetPVString(PropCompareList, ReadText(DataTypeCode, "CompareList", QString()));
    SetPVBoolean(PropFastInput, ReadBool(DataTypeCode, "FastInput", true));
    const qint32 defaults = ReadInt(DataTypeCode, "Defaults", 0);
    // The range is checked on the signed number before the cast to quint16; otherwise 65537 would
    // wrap to 1 and switch the default record on. A stored 5 or -1 becomes 0.
    SetPVWord16(PropDefaults, quint16(defaults >= 0 && defaults <= 3 ? defaults : 0));
    // Defaults() reads the property set just above, so these two steps must stay in this order.
    // For the other modes the text is emptied, which is what keeps CopyDefaultRecord from writing
    // anything, as it does not test the mode itself.
    DefaultValues = Defaults() == 1 ? ReadText(DataTypeCode, "DefaultValues", QString()) : QString();
    FastInputYear = ReadInt(DataTypeCode, "FastInput_Year", 0);
    FastInputMonth = ReadInt(DataTypeCode, "FastInput_Month", 0);
    FastInputDay = ReadInt(DataTypeCode, "FastInput_Day", 0);
    FastInputHour = ReadInt(DataTypeCode, "FastInput_Hour", 0);
    FastInputMinute = ReadInt(DataTypeCode, "FastInput_Minute", 0);
    // The three texts are joined even when empty, so that each keeps its line number for Color.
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

// An index outside the array is ignored and the page stays as it was. Passing back the -1 of an
// unknown name therefore does not overwrite that name. Nothing is written to the registry here.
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

// The object is reset first and filled only after every check has passed, so a failed parse leaves
// the default values and never a mix of old and new. "255;1;A,B;$%CELLTEXT$ < 0" has its
// semicolons at 3, 5 and 9 and gives colour 255, style 1, fields A and B and the condition after
// position 9.
bool TMesEditColorExpr::Parse(const QString& Text)
{
    *this = TMesEditColorExpr();
    const qsizetype first = Text.indexOf(u';');
    const qsizetype second = first < 0 ? -1 : Text.indexOf(u';', first + 1);
    const qsizetype third = second < 0 ? -1 : Text.indexOf(u';', second + 1);
    if (third < 0)
        return false;
    bool colorOk = false;
    bool styleOk = false;
    const QString colorText = Text.left(first).trimmed();
    const quint32 color = colorText.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? colorText.mid(2).toUInt(&colorOk, 16)
                                                                            : colorText.toUInt(&colorOk);
    const uint style = Text.mid(first + 1, second - first - 1).trimmed().toUInt(&styleOk);
    // The condition runs from the third semicolon to the end of the text, so it may contain
    // semicolons itself.
    const QString condition = Text.mid(third + 1).trimmed();
    // The limits are those of the format: three colour bytes and four style bits, so style 15
    // passes and 16 fails. An expression without a condition counts as malformed.
    if (!colorOk || color > 0xFFFFFFu || !styleOk || style > 15 || condition.isEmpty())
        return false;
    FontColor = color;
    FontStyle = quint8(style);
    for (const QString& field : Text.mid(second + 1, third - second - 1).split(u',', Qt::SkipEmptyParts)) {
        if (!field.trimmed().isEmpty())
            Fields.append(field.trimmed());
    }
    Condition = condition;
    return true;
}

// The colour is written in decimal, even if it was read as hexadecimal: "0xFF;1;A, B;x" comes back
// as "255;1;A,B;x". Parse accepts both forms.
QString TMesEditColorExpr::Text() const
{
    return QString::number(FontColor) + u';' + QString::number(FontStyle) + u';' + Fields.join(u',') + u';' + Condition;
}

bool TMesEditColorExpr::AppliesTo(const QString& FieldName) const
{
    return Fields.isEmpty() || Fields.contains(FieldName, Qt::CaseInsensitive);
}

// Empty and malformed texts are left out, so a position in the list is not the colour number: with
// only Color2 set, its expression is at position 0.
QList<TMesEditColorExpr> TKClass_MesEdit_DatTypOptions::GetColorList() const
{
    QList<TMesEditColorExpr> list;
    for (int i = 0; i < 3; ++i) {
        TMesEditColorExpr expression;
        if (expression.Parse(Color(i)))
            list.append(expression);
    }
    return list;
}

bool TKClass_MesEdit_DatTypOptions::GetColorByExpr(const QString& FieldName, quint32& FontColor, quint8& FontStyle,
                                                   const QString& Value) const
{
    if (Value.trimmed().isEmpty())
        return false;
    // The stored order is the priority. If Color0 and Color1 both fit the value, Color0 decides
    // and the loop ends there.
    for (const TMesEditColorExpr& expression : GetColorList()) {
        if (!expression.AppliesTo(FieldName))
            continue;
        bool fulfilled = false;
        // The exception is caught per expression, so one condition that cannot be evaluated for
        // this value does not keep the later expressions from being tried.
        try {
            fulfilled = EvaluateValueCondition(Value, expression.Condition, FldTypeOpt_Numeric, u'?', u'*', true);
        } catch (const std::exception&) {
            fulfilled = false;
        }
        if (fulfilled) {
            FontColor = expression.FontColor;
            FontStyle = expression.FontStyle;
            return true;
        }
    }
    return false;
}

// The text "A=1,B=2" gives the pairs (A, 1) and (B, 2). Names are trimmed and entries without a
// name dropped, while values are passed on as they stand. A repeated name stays in the list twice.
QList<std::pair<QString, QString>> TKClass_MesEdit_DatTypOptions::DefaultRecordValues() const
{
    QList<std::pair<QString, QString>> values;
    if (DefaultValues.trimmed().isEmpty())
        return values;
    TStringList list;
    list.SetCommaText(DefaultValues);
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const QString name = list.Names(i).trimmed();
        if (!name.isEmpty())
            values.append({name, list.ValueFromIndex(i)});
    }
    return values;
}

// Values are written in stored order, so a repeated field name is written twice and counted twice.
// Names that FieldDefs does not find are skipped without an error, which makes the result smaller
// than the number of entries. FieldDefs must describe the fields of Record, because its index is
// used to write into the record.
qint32 TKClass_MesEdit_DatTypOptions::CopyDefaultRecord(TKClass_Record& Record, const TKClass_FieldDefs& FieldDefs) const
{
    qint32 written = 0;
    for (const auto& [name, value] : DefaultRecordValues()) {
        const qint32 index = FieldDefs.FindFieldIndex(name);
        if (index < 0)
            continue;
        Record.SetValue(index, value);
        ++written;
    }
    return written;
}

void RegisterMesEditDatTypOptionsClass()
{
    RegisterModelClass<TKClass_MesEdit_DatTypOptions>(MesEditDatTypOptionsClassID);
}
