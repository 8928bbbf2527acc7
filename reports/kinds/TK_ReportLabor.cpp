// STORED FORMAT: the laboratory-control settings. A change needs a round-trip test.
#include "reports/kinds/TK_ReportLabor.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/MacroTexts.h"
#include "graphics/primitives/TK_TextOut.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableData.h"
#include "tables/TK_Table.h"

#include "core/model/TK_KolvexTree.h"
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesUnits.h"
#include "measurements/TK_MesValueExtensions.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"

#include <QtCore/QRegularExpression>

#include <array>

namespace TK_ReportLabor_impl {
namespace {

// Holds the settings of a laboratory-control report and turns its lines into table fields and
// preset texts. The order of calls matters: PrepareListCompareReferences collects the comparison
// lists named in the column macros, AddLaborParams appends the macro fields and notes where the
// comparison and extra value fields start, and PrepareLaborParameters then fills LaborParameters
// with pairs of field index and text. The later steps address the entries of kLaborMacroFields by
// position, so inserting or moving an entry shifts every offset behind it. AppendToObjectData
// separately gathers the records of several tables with matching fields.
constexpr quint16 kMsgMeasurementValue = 6151;

// The laboratory macro fields: name, type, length, decimals, caption, caption prefix.
constexpr std::array<TLaborMacroField, LaborMacroFieldCount> kLaborMacroFields = {{
    {u"%MESPARAMLONG", u'C', 254, 0, 3712, 0},   // 0
    {u"%MESPARAMSHORT", u'C', 254, 0, 3713, 0},   // 1
    {u"%MESPARAMVALUE", u'C', 254, 0, 6151, 0},   // 2
    {u"%MESPARAMDEFAULTUNIT", u'C', 254, 0, 5876, 0},   // 3
    {u"%MESPARAMDEFAULTMETHOD", u'C', 254, 0, 3687, 0},   // 4
    {u"%MESPARAMDEFAULTQUANTIFLIMIT", u'C', 254, 0, 3688, 0},   // 5
    {u"%MESPARAMADDCHAR", u'C', 254, 0, 7403, 0},   // 6
    {u"%MESPARAMUNIT", u'C', 254, 0, 6317, 0},   // 7
    {u"%MESPARAMQUANTIFLIMIT", u'C', 254, 0, 7441, 0},   // 8
    {u"%MESPARAMMETHODNAME", u'C', 254, 0, 7457, 0},   // 9
    {u"%MESPARAMMETHODDIN", u'C', 254, 0, 7452, 6575},   // 10
    {u"%MESPARAMMETHODEU", u'C', 254, 0, 7454, 6575},   // 11
    {u"%MESPARAMMETHODISO", u'C', 254, 0, 7455, 6575},   // 12
    {u"%MESPARAMMETHODCOMMENT", u'C', 254, 0, 2778, 6575},   // 13
    {u"%MESPARAMCOMMENT", u'C', 254, 0, 6802, 0},   // 14
    {u"%MESPARAMLABORATORY", u'C', 254, 0, 7891, 0},   // 15
    {u"%MESPARAMSAMPLENR", u'C', 254, 0, 7892, 0},   // 16
    {u"%MESPARAMDETECTIONLIMIT", u'C', 254, 0, 6607, 0},   // 17
    {u"%MESPARAMCONFIDENCE", u'C', 254, 0, 7893, 0},   // 18
    {u"%MESPARAMMATRIX", u'C', 254, 0, 7888, 0},   // 19
    {u"%MESPARAMEXTRACTION", u'C', 254, 0, 7894, 0},   // 20
    {u"%MESPARAMLABDATE", u'D', 10, 0, 6161, 0},   // 21
    {u"%MESPARAMLABTIME", u'C', 254, 0, 6167, 0},   // 22
    {u"%MESPARAMPLAUSIBILITY", u'C', 254, 0, 7895, 0},   // 23
    {u"%MESPARAMSAMPLEPREPARATION", u'C', 254, 0, 7896, 0},   // 24
    {u"%MESPARAMRESULTREFERENCE", u'C', 254, 0, 7897, 0},   // 25
    {u"%MESPARAMINTERPRETATION", u'C', 254, 0, 7898, 0},   // 26
    {u"%MESPARAMDEFAULTMETHDIN", u'C', 254, 0, 7912, 0},   // 27
    {u"%MESPARAMDEFAULTMETHEU", u'C', 254, 0, 7913, 0},   // 28
    {u"%MESPARAMDEFAULTMETHISO", u'C', 254, 0, 7914, 0},   // 29
    {u"%MESPARAMDEFAULTMETHCOMMENT", u'C', 254, 0, 7915, 0},   // 30
    {u"%MESPARAMDEFAULTCOMMENT", u'C', 254, 0, 7916, 0},   // 31
    {u"%MESPARAMDEFAULTLABORATORY", u'C', 254, 0, 7917, 0},   // 32
    {u"%MESPARAMDEFAULTSAMPLENR", u'C', 254, 0, 7918, 0},   // 33
    {u"%MESPARAMDEFAULTDETECTIONLIMIT", u'C', 254, 0, 7919, 0},   // 34
    {u"%MESPARAMDEFAULTCONFIDENCE", u'C', 254, 0, 7920, 0},   // 35
    {u"%MESPARAMDEFAULTMATRIX", u'C', 254, 0, 7921, 0},   // 36
    {u"%MESPARAMDEFAULTEXTRACTION", u'C', 254, 0, 7922, 0},   // 37
    {u"%MESPARAMDEFAULTLABDATE", u'C', 254, 0, 7923, 0},   // 38
    {u"%MESPARAMDEFAULTLABTIME", u'C', 254, 0, 7924, 0},   // 39
    {u"%MESPARAMDEFAULTPLAUSIBILITY", u'C', 254, 0, 7925, 0},   // 40
    {u"%MESPARAMDEFAULTSAMPLEPREPARATION", u'C', 254, 0, 7926, 0},   // 41
    {u"%MESPARAMDEFAULTRESULTREFERENCE", u'C', 254, 0, 7927, 0},   // 42
    {u"%MESPARAMDEFAULTINTERPRETATION", u'C', 254, 0, 7928, 0},   // 43
    {u"%MESPARAMLABCONDITION", u'C', 254, 0, 6044, 0},   // 44
    {u"%MESPARAMLABDEPARTMENT", u'C', 254, 0, 6047, 0},   // 45
    {u"%MESPARAMMATURITY", u'D', 10, 0, 6043, 0},   // 46
    {u"%MESPARAMCREATEDATE", u'D', 10, 0, 6048, 0},   // 47
    {u"%MESPARAMCREATEUSER", u'C', 254, 0, 6050, 0},   // 48
    {u"%MESPARAMMODIFYDATE", u'D', 10, 0, 6054, 0},   // 49
    {u"%MESPARAMMODIFYUSER", u'C', 254, 0, 6055, 0},   // 50
    {u"%MESPARAMLONGENG", u'C', 254, 0, 6072, 0},   // 51
    {u"%MESPARAMLONGFRA", u'C', 254, 0, 6073, 0},   // 52
    {u"%MESPARAMLONGPRT", u'C', 254, 0, 6074, 0},   // 53
    {u"%MESPARAMQUALITYFLAG", u'C', 254, 0, 6160, 0},   // 54
    {u"%MESPARAMQUALITYTEXT", u'C', 254, 0, 6162, 0},   // 55
    {u"%MESPARAMQUALITYDATE", u'C', 254, 0, 6165, 0},   // 56
    {u"%MESPARAMQUALITYUSER", u'C', 254, 0, 6166, 0},   // 57
    {u"%MESPARAMAGS", u'C', 254, 0, 8688, 0},   // 58
}};

// Skips empty texts, so a report line without a data type leaves no blank entry in the list.
void addOnce(TStringList& list, const QString& text)
{
    if (!text.isEmpty() && list.IndexOf(text) < 0)
        list.Add(text);
}

} // namespace
} // namespace TK_ReportLabor_impl

using namespace TK_ReportLabor_impl;

QString TLaborMacroField::CaptionText() const
{
    // A prefix of 0 means none. Entry 10 has one, so its caption is message 6575, a space and
    // message 7452; entry 0 is message 3712 alone.
    return CaptionPrefix ? GetResMessage(CaptionPrefix) + u' ' + GetResMessage(Caption) : GetResMessage(Caption);
}

// The span refers to the constant array itself, so it stays valid for the whole run and its
// indexes are the offsets used by the presets.
std::span<const TLaborMacroField> LaborMacroFields()
{
    return kLaborMacroFields;
}

void TKClass_ReportLabor::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ReportLaborLines>(), ObjLaborLines, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropShowMultiAnalyses);
    // With the default count of 1, UseMultiAnalyses stays false and AddLaborParams adds no
    // numbered value fields.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMultiAnalysesCount))
        SetMultiAnalysesCount(1);
}

void TKClass_ReportLabor::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    MultiAnalysesStartFld = 0;
    // -1 marks that no comparison fields exist; 0 would be a valid field index.
    LCValuesStartFld = -1;
    ObjectData.reset();
    LaborParameters.clear();
    ListCompareReferences.clear();
}

// The own data is released before the base class clears its part, the reverse of
// InitRuntimeFields.
void TKClass_ReportLabor::FreeRuntimeFields()
{
    ObjectData.reset();
    LaborParameters.clear();
    ListCompareReferences.clear();
    TK_Kolvex::FreeRuntimeFields();
}

// The first table defines the structure: its fields are copied into a new ObjectData before its
// records are appended. A later table must have the same number of fields with the same names in
// the same order; otherwise the result is false and the records gathered so far stay as they were.
// Types and lengths are not compared.
bool TKClass_ReportLabor::AppendToObjectData(const TKClass_Table& Source, TK_Kolvex* CurrentObject)
{
    const TKClass_FieldDefs* fields = Source.GetFieldDefs();
    if (!ObjectData) {
        ObjectData = TK_Kolvex::CreateRoot<TKClass_Table>();
        ObjectData->GetFieldDefs()->AppendFields(fields, TAppendFieldsOptions(), QString());
    } else {
        const TKClass_FieldDefs* collected = ObjectData->GetFieldDefs();
        if (collected->Count() != fields->Count())
            return false;
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            if (collected->GetFieldDef(qint32(i))->Field_Name() != fields->GetFieldDef(qint32(i))->Field_Name())
                return false;
        }
    }
    // Reached only after the whole field check, so a table is never appended in part because of a
    // name mismatch.
    ObjectData->GetTableData()->AppendRecords(Source.GetTableData(), CurrentObject);
    return true;
}

void TKClass_ReportLabor::DoneObjectData()
{
    // The next AppendToObjectData call then starts afresh and may bring a different field
    // structure.
    ObjectData.reset();
}

TKClass_ReportLaborLines* TKClass_ReportLabor::LaborLines() const
{
    return GetObjectAs<TKClass_ReportLaborLines>(ObjLaborLines);
}

// Appends three blocks in a fixed order: the macro fields, one field per comparison reference if
// asked for, and the numbered value fields. The caller has to note the field count before the
// call, because PrepareLaborParameters needs it as LaborStart to find the first block.
void TKClass_ReportLabor::AddLaborParams(TKClass_FieldDefs& DestStructure, bool AddLCValues)
{
    for (const TLaborMacroField& field : kLaborMacroFields)
        DestStructure.AddField(field.Name(), QString(QChar(field.Type)), field.Length, field.Decimals,
                               field.CaptionText());
    // Both start fields are overwritten by each call and describe the structure passed last. They
    // are absolute field indexes: with 20 fields already present, the 59 macro fields take 20 to
    // 78 and the comparison fields start at 79.
    LCValuesStartFld = -1;
    if (AddLCValues && !ListCompareReferences.isEmpty()) {
        LCValuesStartFld = qint32(DestStructure.Count());
        // Field r of this block belongs to reference r. PrepareLaborParameters relies on that, so
        // the references must not be rebuilt or reordered between the two calls.
        for (const TLaborListCompareReference& reference : ListCompareReferences)
            DestStructure.AddField(reference.FieldName, QStringLiteral("C"), 254, 0, reference.FieldName);
    }
    MultiAnalysesStartFld = qint32(DestStructure.Count());
    // Numbering starts at 2 because the unnumbered %MESPARAMVALUE is already among the macro
    // fields. A count of 3 adds %MESPARAMVALUE2 and %MESPARAMVALUE3, a count of 1 nothing. Only
    // the count decides here, not ShowMultiAnalyses.
    for (qint32 n = 2; n <= MultiAnalysesCount(); ++n)
        DestStructure.AddField(QStringLiteral("%MESPARAMVALUE") + QString::number(n), QStringLiteral("C"), 254, 0,
                               GetResMessage(kMsgMeasurementValue) + u' ' + QString::number(n));
}

bool TKClass_ReportLabor::UseMultiAnalyses() const
{
    // The switch alone is not enough: a count of 0 or 1 leaves no additional analysis to show.
    return ShowMultiAnalyses() && MultiAnalysesCount() > 1;
}

// Adds to the list without clearing it first, so a caller can collect the types of several
// reports. Parameter and program lines name their type directly, while text lines contribute the
// prefixes of the macros in their text.
void TKClass_ReportLabor::GetUsedDatTypes(TStringList& List) const
{
    const TKClass_ReportLaborLines* lines = LaborLines();
    for (qsizetype i = 0; lines && i < lines->Count(); ++i) {
        const TKClass_ReportLaborLine* line = lines->Line(i);
        switch (line->LineType()) {
        case rplb_MesParam: addOnce(List, line->LineParam()->GetDatType()); break;
        case rplb_MesProg: addOnce(List, line->LineMesProg()->DatType()); break;
        case rplb_Text: GetMacroPrefixes(line->LineText()->TextParams()->Text(), List); break;
        // These line types refer to no data type. The switch has no default branch, so a new line
        // type needs a decision here.
        case rplb_NewPage:
        case rplb_DynamicCaptions: break;
        }
    }
}

// GetMesProgram and SetMesProgram both work on this line, so they agree on which program is meant;
// further program lines in the report are neither read nor changed by them.
TKClass_ReportLaborLineMesProg* TKClass_ReportLabor::FirstMesProgLine() const
{
    const TKClass_ReportLaborLines* lines = LaborLines();
    for (qsizetype i = 0; lines && i < lines->Count(); ++i) {
        const TKClass_ReportLaborLine* line = lines->Line(i);
        if (line->LineType() == rplb_MesProg)
            return line->LineMesProg();
    }
    return nullptr;
}

bool TKClass_ReportLabor::GetMesProgram(QString& DatType, QString& MesProgName) const
{
    const TKClass_ReportLaborLineMesProg* program = FirstMesProgLine();
    // Without a program line both output texts keep the values the caller gave them.
    if (!program)
        return false;
    DatType = program->DatType();
    MesProgName = program->MesProgName();
    return true;
}

bool TKClass_ReportLabor::SetMesProgram(const QString& DatType, const QString& MesProgName)
{
    TKClass_ReportLaborLineMesProg* program = FirstMesProgLine();
    // No line is created when the report has none; the false result tells the caller that nothing
    // was stored.
    if (!program)
        return false;
    program->SetDatType(DatType);
    program->SetMesProgName(MesProgName);
    return true;
}

QString TKClass_ReportLabor::UserClassName() const
{
    return GetResMessage(3681);
}

void TKClass_ReportLabor::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(LaborLines());
}

namespace TK_ReportLabor_impl {
namespace {

// The text before or after the first separator, right-trimmed; empty without the separator.
QString beforeFirst(const QString& Text, QChar Separator)
{
    // Only the first separator counts: "A:B:C" gives "A" here and "B:C" in afterFirst. A text
    // without the separator gives an empty result in both, not the whole text.
    const qsizetype at = Text.indexOf(Separator);
    return at < 0 ? QString() : TrimRightText(Text.left(at));
}

QString afterFirst(const QString& Text, QChar Separator)
{
    const qsizetype at = Text.indexOf(Separator);
    return at < 0 ? QString() : TrimRightText(Text.mid(at + 1));
}

// The default keys and the two offsets each fills.
struct TLaborDefault {
    // The key is looked up as a named property of the field definitions, so its spelling has to
    // match the stored property name exactly.
    const char* Key;
    // Both offsets count from the first macro field. DEFAULTMETHOD has 4 and 9, the positions of
    // %MESPARAMDEFAULTMETHOD and %MESPARAMMETHODNAME; with a LaborStart of 20 the same text goes
    // to fields 24 and 29.
    qint32 First;
    qint32 Second;
};
constexpr TLaborDefault kDefaults[] = {
    {"DEFAULTMETHOD", 4, 9},           {"DEFAULTQUANTIFLIMIT", 5, 8},      {"DEFAULTCOMMENT", 14, 31},
    {"DEFAULTLABORATY", 15, 32},       {"DEFAULTSAMPLENR", 16, 33},        {"DEFAULTDETECTIONLIMIT", 17, 34},
    {"DEFAULTCONFIDENCE", 18, 35},     {"DEFAULTMATRIX", 19, 36},          {"DEFAULTEXTRACTION", 20, 37},
    {"DFEAULTLABDATE", 21, 38},        {"DFEAULTLABTIME", 22, 39},         {"DEFAULTPLAUSIBILITY", 23, 40},
    {"DEFAULTSAMPLEPREPARATION", 24, 41}, {"DEFAULTRESULTREFERENCE", 25, 42}, {"DEFAULTINTERPRETATION", 26, 43},
};

// Field definitions hold the method as a number in text form. A text that is no number, or a
// missing extension or method list, gives nullptr, which defaultOf treats as no method name.
const TKClass_MesValueMethod* findMethod(const QString& IdText)
{
    bool ok = false;
    const qint32 id = IdText.trimmed().toInt(&ok);
    const TKClass_MesValueExtensions* extensions = KolvexMesValueExtensions();
    const TKClass_MesValueMethods* methods = extensions ? extensions->GetMethods() : nullptr;
    return ok && methods ? methods->FindMethod(id) : nullptr;
}

// The default of the key: the project definition's method name or quantification limit, its
// named property, then the system definition's named property.
QString defaultOf(const QString& Key, const TKClass_FieldDef* Project, const TKClass_FieldDef* System)
{
    // The first source that yields a text wins, so a project value overrides the system value. An
    // empty project value does not count as an override and falls through to the next source.
    QString text;
    if (Project) {
        // Only these two keys have a field of their own in the definition. The method field holds
        // an id and is turned into the method's name; when that fails, the named property is still
        // tried.
        if (Key == QLatin1String("DEFAULTMETHOD")) {
            if (const TKClass_MesValueMethod* method = findMethod(Project->Field_Met()))
                text = method->Name();
        } else if (Key == QLatin1String("DEFAULTQUANTIFLIMIT")) {
            text = Project->Field_Dtl();
        }
        if (text.isEmpty())
            text = Project->GetProperty(Key);
    }
    if (text.isEmpty() && System)
        text = System->GetProperty(Key);
    return text;
}

// Accepts a null description and returns nullptr for an unknown data type or parameter, so callers
// can query the project and the system definition alike.
const TKClass_FieldDef* parameterDefinition(const TKClass_MeasurementDescription* Description,
                                            const QString& DataType, const QString& Parameter)
{
    const TKClass_MeasurementDataType* type = Description ? Description->DATATYPE_COMPLEX_FindDataType(DataType) : nullptr;
    return type ? type->MESPARAM_DATTYPE_FindFieldDef(Parameter) : nullptr;
}

} // namespace
} // namespace TK_ReportLabor_impl

void TKClass_ReportLabor::AddLaborParameters(TKClass_KolvexTree& Tree)
{
    TKClass_KolvexTreeNode* top = Tree.AddNameDescriptorNode(nullptr, quint16(3681), QStringLiteral("CALCPARS"), 132,
                                                            nullptr);
    // A temporary table serves only to build the field list for the tree and is released at the
    // end of the method. Comparison fields are left out, but with a MultiAnalysesCount above 1 the
    // numbered value fields appear too.
    TKOwned<TKClass_Table> structure = TK_Kolvex::CreateRoot<TKClass_Table>();
    AddLaborParams(*structure->GetFieldDefs(), false);
    structure->GetFieldDefs()->AddFieldNamesToTree(&Tree, top, TLTO_BuildTVOptions(), QString());
}

void TKClass_ReportLabor::PrepareListCompareReferences()
{
    // The report definition that owns the settings holds the columns.
    const TKClass_ReportCols* columns = nullptr;
    if (TK_Kolvex* owner = ParentKolvex) {
        for (TK_Object* child : *owner) {
            // The assignment inside the condition leaves the pointer null when no child matches;
            // the overload then just clears the references.
            if ((columns = ObjectAs<TKClass_ReportCols>(child)))
                break;
        }
    }
    PrepareListCompareReferences(columns);
}

// Rebuilds the references from the column texts. A macro $%LCVALUE:Soil#Limits$ yields the text
// "Soil#Limits", hence group "Soil" and list "Limits", and one reference for each system data type
// that has such a list.
void TKClass_ReportLabor::PrepareListCompareReferences(const TKClass_ReportCols* ReportCols)
{
    // Cleared before the early returns, so missing columns or a missing system description leave
    // no references of an earlier call behind.
    ListCompareReferences.clear();
    if (!ReportCols)
        return;
    // Each match consumes both dollar signs, so in "$A$ x $B$" the names are A and B and the text
    // between them is not taken for a macro.
    static const QRegularExpression macro(QStringLiteral("\\$([^$]*)\\$"));
    QStringList texts;
    for (qsizetype c = 0; c < ReportCols->Count(); ++c) {
        const TKClass_ReportCol* column = ReportCols->Col(c);
        auto matches = macro.globalMatch(column ? column->TextMacro() : QString());
        while (matches.hasNext()) {
            const QString name = matches.next().captured(1);
            if (!name.contains(QLatin1String("%LCVALUE:"), Qt::CaseInsensitive))
                continue;
            const QString text = afterFirst(name, u':');
            // A list used in several columns is taken once, so it gets one set of references
            // however often it appears.
            if (!text.isEmpty() && !texts.contains(text))
                texts.append(text);
        }
    }
    // Sorting makes the order of the comparison fields depend on the texts alone, not on the order
    // of the columns.
    texts.sort();
    const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    if (!system)
        return;
    const QList<TKClass_MeasurementDataType*> types = system->AllDataTypes();
    for (const QString& text : std::as_const(texts)) {
        // Without "#" the group and the list name are both empty, and the lookup still runs with
        // these empty names.
        const qsizetype hash = text.indexOf(u'#');
        const QString group = hash < 0 ? QString() : TrimRightText(text.left(hash));
        const QString list = hash < 0 ? QString() : TrimRightText(text.mid(hash + 1));
        for (const TKClass_MeasurementDataType* type : types) {
            if (const TKClass_CompList* found = system->COMPLIST_FindList(type->Code(), group, list))
                ListCompareReferences.append({QStringLiteral("%LCVALUE:") + text, type->Code(), found});
        }
    }
}

// Expands one report line into pairs of full parameter name, written as data type, colon and
// parameter, and a number of significant digits. A parameter line gives one pair, a program line
// one for each parameter of the program, and other lines give none.
QList<std::pair<QString, qint32>> TKClass_ReportLabor::ParameterFieldsOfLine(const TKClass_ReportLaborLine& Line)
{
    QList<std::pair<QString, qint32>> fields;
    if (Line.LineType() == rplb_MesParam) {
        fields.append({Line.LineParam()->ParameterName(), 0});
    } else if (Line.LineType() == rplb_MesProg) {
        TKClass_ReportLaborLineMesProg* program = Line.LineMesProg();
        auto* element = ObjectAs<TKClass_GraphicElementar>(program->GetFrameInfoHandler());
        // The program can be resolved only through the graphic element; without one the line
        // contributes no parameters.
        if (!element)
            return fields;
        TStringList names;
        element->GetParamsFromMesProg(program->DatType(), program->MesProgName(), false, names);
        // 0 stands for no significant-digit setting, the same value a single parameter line gets.
        const qint32 digits = program->UseSignifikant() ? program->SignifikantAnzahl() : 0;
        for (qsizetype n = 0; n < names.Count(); ++n)
            fields.append({program->DatType() + u':' + names[n], digits});
    }
    return fields;
}

QList<std::pair<QString, qint32>> TKClass_ReportLabor::LaborParameterFields() const
{
    QList<std::pair<QString, qint32>> fields;
    const TKClass_ReportLaborLines* lines = LaborLines();
    for (qsizetype i = 0; lines && i < lines->Count(); ++i)
        fields.append(ParameterFieldsOfLine(*lines->Line(i)));
    return fields;
}

// Builds one list of presets per parameter, in the order of LaborParameterFields, so entry n of
// LaborParameters belongs to field n there. A null APrjInv is allowed; the system definitions then
// supply the texts.
void TKClass_ReportLabor::PrepareLaborParameters(qint32 LaborStart, const TKClass_MeasurementDescription* APrjInv)
{
    LaborParameters.clear();
    const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    for (const auto& [fieldName, digits] : LaborParameterFields()) {
        Q_UNUSED(digits);
        // The entry is added before the check for definitions, so an unknown parameter keeps an
        // empty list and the following entries do not shift.
        TLaborParameter& parameter = LaborParameters.emplace_back();
        const QString dataType = beforeFirst(fieldName, u':');
        const QString name = afterFirst(fieldName, u':');
        const TKClass_FieldDef* systemDef = parameterDefinition(system, dataType, name);
        const TKClass_FieldDef* projectDef = parameterDefinition(APrjInv, dataType, name);
        if (!systemDef && !projectDef)
            continue;
        // Empty texts are not stored, so a missing index in the list means that there is no preset
        // for that field.
        const auto preset = [&parameter, LaborStart](qint32 Offset, const QString& Text) {
            if (!Text.isEmpty())
                parameter.append({LaborStart + Offset, Text});
        };
        for (const TLaborDefault& entry : kDefaults) {
            const QString text = defaultOf(QLatin1String(entry.Key), projectDef, systemDef);
            preset(entry.First, text);
            preset(entry.Second, text);
        }
        // The translated names and the entry at offset 58 are preset only with a project
        // description, although defaultOf may still take the text itself from the system
        // definition.
        if (APrjInv) {
            const std::pair<const char*, qint32> names[] = {
                {"%MESPARAMLONGENG", 51}, {"%MESPARAMLONGFRA", 52}, {"%MESPARAMLONGPRT", 53}, {"%MESPARAMAGS", 58}};
            for (const auto& [key, offset] : names)
                preset(offset, defaultOf(QLatin1String(key), projectDef, systemDef));
            // This lookup takes the full name including the data type, while the list entry
            // further down is found by the parameter name alone. The comparison limits need this
            // definition for its unit.
            if (const TKClass_FieldDef* graphic = APrjInv->COMPLEX_FindGraphicParam(fieldName)) {
                for (qsizetype r = 0; r < ListCompareReferences.size(); ++r) {
                    const TLaborListCompareReference& reference = ListCompareReferences.at(r);
                    // A reference applies only to parameters of its own data type. A negative
                    // start index means that AddLaborParams added no comparison fields, so there
                    // is no place for a limit.
                    if (reference.DatType.compare(dataType, Qt::CaseInsensitive) != 0 || !reference.CompList ||
                        LCValuesStartFld < 0)
                        continue;
                    const TKClass_CompListField* entry = reference.CompList->FIELD_Get(name);
                    if (!entry)
                        continue;
                    const TKClass_FieldDef* listField = entry->GetField();
                    const TKClass_MesUnits* units = KolvexMesUnits();
                    const QString from = listField ? listField->Field_Unit() : QString();
                    // Converts the limit from the list's unit to the unit of the graphic
                    // parameter: a limit of 0.5 with a factor of 1000 becomes 500. Without a unit
                    // table the value is taken unchanged.
                    const double factor = units ? units->GetFactor(from, graphic->Field_Unit()) : 1.0;
                    const double limit = entry->Value() * factor;
                    // LCValuesStartFld is already an absolute index, so LaborStart is not added.
                    // With a start of 79, reference 2 goes to field 81.
                    parameter.append({LCValuesStartFld + qint32(r),
                                      ExpandExponentTextLocal(FloatToTextGeneral(limit, 12, 0, FormatSettings().DecimalSeparator))});
                }
            }
        }
        // Handled outside the project branch, so the quality texts can also come from the system
        // definition when no project description is given.
        const std::pair<const char*, qint32> quality[] = {{"%MESPARAMQUALITYFLAG", 54},
                                                          {"%MESPARAMQUALITYTEXT", 55},
                                                          {"%MESPARAMQUALITYDATE", 56},
                                                          {"%MESPARAMQUALITYUSER", 57}};
        for (const auto& [key, offset] : quality)
            preset(offset, defaultOf(QLatin1String(key), projectDef, systemDef));
    }
}
