// The classification engine of layer queries: the parameters of formulas, the syntax check, and
// the run that turns the layers of an object into work records and evaluates the conditions and
// layer definitions of a classification on them.
#include "queries/layer/TK_SVQ_LayerQueryEngine.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/GeometryUtils.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TKolvex_FormelTree.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_WorkRecords.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QHash>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace TK_SVQ_LayerQueryEngine_impl {
namespace {

// Title of the progress display in CalcForSchichten; kMsgCurrentLayer below labels its single
// steps.
constexpr quint16 kMsgRecalculation = 1494;
constexpr quint16 kMsgCurrentLayer = 2185;
// The five messages from here on belong to the codes ksc_ConditionIDWrong to ksc_NotCalculated, in
// that order. The first three are formatted with the parameter that failed, the last two stand
// without one.
constexpr quint16 kMsgConditionIDWrong = 4378;
constexpr quint16 kMsgConditionMissing = 4379;
constexpr quint16 kMsgDataFieldWrong = 4380;
constexpr quint16 kMsgNotResolved = 4381;
constexpr quint16 kMsgNotCalculated = 4382;

// The codes of CheckLayerFormula.
enum TSyntaxCode : qint32 {
    // Also the answer when there is nothing to check against: no object type definitions, no layer
    // table description, or no dummy record.
    ksc_OK = 0,
    ksc_ConditionIDWrong = 1,
    ksc_ConditionMissing = 2,
    ksc_DataFieldWrong = 3,
    ksc_NotResolved = 4,
    ksc_NotCalculated = 5,
};

// Truth values are written as bracketed comparisons, so they can be put into the text of a formula
// at the place of a parameter and evaluated with the rest of it.
const QString kTrue = u"(1=1)"_s;
const QString kFalse = u"(1=0)"_s;
// The value of an empty numeric variable: a formula holding it is not fulfilled, without error.
const QString kNumericNull = u"NumericNULL"_s;
// Opens the bracket of a null-tolerant comparison, as in "[NULL>=5]", and is also the mark at
// which numericValue cuts a translated value.
const QString kNull = u"NULL"_s;
// Separates a parameter from its value in an entry of ParamList. An entry without a tab has no
// value yet.
constexpr QChar kTab = u'\t';
// The kinds of fields the translation met (its SpezVarFnd bits): a numeric value.
constexpr quint32 kNumericKind = 1u << 1;
// The value codes of the layer variables that read a depth.
constexpr std::array<qint32, 2> kTopDepthCodes = {15, 17};
constexpr std::array<qint32, 2> kBottomDepthCodes = {16, 18};
// A thickness depends on both ends of a layer, so a name with this code sets both depth flags of a
// definition.
constexpr qint32 kThicknessCode = 2;
// The operators of a null-tolerant comparison, in the order they are tested.
const std::array<QString, 6> kNullOperators = {u">="_s, u"<="_s, u"<>"_s, u"<"_s, u">"_s, u"="_s};
// The dummy object of the syntax check.
const QString kDummyProject = u"000000"_s;

// Calls Visit(p, q) for every parameter of the text, from the "$" at p to its delimiter at q:
// the next ":" when it comes before the next "$", else the next "$". The scan goes on after the
// delimiter and ends at a "$" without either.
template <class Visitor>
void forEachParam(const QString& Text, Visitor&& Visit)
{
    // In "$A$ + $7:" the first "$" is followed by another "$" at 2 before the colon at 8, which
    // gives "$A$". The scan then starts at 3, finds "$" at 6 and gives "$7:".
    qsizetype p = Text.indexOf(u'$');
    while (p >= 0) {
        const qsizetype colon = Text.indexOf(u':', p + 1);
        const qsizetype dollar = Text.indexOf(u'$', p + 1);
        qsizetype q = -1;
        if (colon >= 0 && (dollar < 0 || colon < dollar))
            q = colon;
        else if (dollar >= 0)
            q = dollar;
        else
            return;
        Visit(p, q);
        // Starting behind q keeps a closing "$" from being taken as the opening one of a next
        // parameter.
        p = Text.indexOf(u'$', q + 1);
    }
}

// The parameter values of ParamList entries ("parameter" TAB value) by the parameter in lower
// case; entries without a value are left out.
QHash<QString, QString> parameterValues(const TStringList& ParamList)
{
    // The lower case keys must match the lookup in substituted, which lowers the parameter of the
    // formula in the same way.
    QHash<QString, QString> values;
    values.reserve(ParamList.Count());
    for (qsizetype i = 0; i < ParamList.Count(); ++i) {
        const QString& entry = ParamList.Strings(i);
        const qsizetype tab = entry.indexOf(kTab);
        // The split is at the first tab: "$7:", tab, "(1=1)" gives the key "$7:" and the value
        // "(1=1)".
        if (tab >= 0)
            values.insert(entry.left(tab).toLower(), entry.mid(tab + 1));
    }
    return values;
}

// The formula with each parameter (ignoring case) replaced by its value; parameters without
// value stay as they are. The values are not scanned again.
QString substituted(const QString& Formula, const QHash<QString, QString>& Values)
{
    QString result;
    // End of the part of Formula that is already in the result. A parameter without value does not
    // move it, so its text is copied along with the next piece: in "$A$ > $B$" with only $B$ = 3,
    // the second visit appends "$A$ > " and then "3".
    qsizetype copied = 0;
    forEachParam(Formula, [&](qsizetype p, qsizetype q) {
        const auto value = Values.constFind(Formula.mid(p, q - p + 1).toLower());
        if (value == Values.constEnd())
            return;
        result += QStringView(Formula).mid(copied, p - copied);
        result += *value;
        copied = q + 1;
    });
    // Still zero only when nothing was replaced, because a replacement moves it behind the
    // delimiter.
    if (copied == 0)
        return Formula;
    result += QStringView(Formula).mid(copied);
    return result;
}

// The text between the last "]" of the parameter and the "[" before it; empty without one.
QString bracketedPart(const QString& Param)
{
    // For "$X[NULL>=5]$" the result is "NULL>=5". An opening bracket without a closing one counts
    // as no bracket.
    const qsizetype close = Param.lastIndexOf(u']');
    const qsizetype open = close < 0 ? -1 : Param.lastIndexOf(u'[', close);
    return open < 0 ? QString() : Param.mid(open + 1, close - open - 1);
}

bool isNullTolerant(const QString& Param)
{
    return bracketedPart(Param).startsWith(kNull, Qt::CaseInsensitive);
}

// The value of a numeric variable: a null-tolerant comparison is true for an empty value or
// when its comparison holds; a plain variable is its value, or NumericNULL when empty.
QString numericValue(const QString& Param, const QString& Translated)
{
    // With "$X[NULL>=5]$" an empty value gives (1=1), and "7" is compared as 7 >= 5. With the
    // plain "$X$" the same values give NumericNULL and "7".
    const QString bracket = bracketedPart(Param);
    if (!bracket.startsWith(kNull, Qt::CaseInsensitive))
        return Translated.isEmpty() ? kNumericNull : Translated;
    if (Translated.isEmpty())
        return kTrue;
    const QString rest = bracket.mid(kNull.size());
    // The operators of two characters must be tested before those of one. Otherwise "<=5" would
    // match "<" and leave "=5" as the number to compare with.
    for (const QString& op : kNullOperators) {
        if (!rest.startsWith(op))
            continue;
        QString value = Translated;
        // The translated text can still carry the comparison behind the value. Only what stands
        // before NULL is the number.
        const qsizetype cut = value.indexOf(kNull, 0, Qt::CaseInsensitive);
        if (cut >= 0)
            value.truncate(cut);
        return CompareNumberTexts(value, rest.mid(op.size()), op) ? kTrue : kFalse;
    }
    // Reached when no known operator follows NULL. A bracket of just "[NULL]" therefore works as a
    // test for an empty value: true without a value, false with one.
    return kFalse;
}

// The names are looked for as plain parts of the text, so a name inside a longer one counts as
// found too. An empty list gives false.
bool containsAny(const QString& Text, const QStringList& Names)
{
    return std::any_of(Names.begin(), Names.end(),
                       [&Text](const QString& Name) { return Text.contains(Name, Qt::CaseInsensitive); });
}

// The names of the depth variables of the object type: the top, the bottom and the thickness.
struct TDepthNames {
    // These two names are there for every object type; depthNames appends the variables that the
    // type itself defines.
    QStringList Top{u"DEPTHFROM"_s};
    QStringList Bottom{u"DEPTHTO"_s};
    QStringList Thickness;
};

// Collects the names by which a result expression can refer to a depth.
// AddClassificationParamsToList uses them to set the depth flags of the definitions.
TDepthNames depthNames(const QString& ObjectType)
{
    TDepthNames names;
    const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    // Without definitions the two fixed names remain and no thickness name is known.
    if (!definitions)
        return names;
    const auto add = [&](QStringList& Names, qint32 Code) {
        TStringList list;
        definitions->AddObjectTypeVarsToList(ObjectType, TKClass_ObjectTypeVar::TypeLayerValue, list, Code);
        Names.append(list.ToQStringList());
    };
    for (const qint32 code : kTopDepthCodes)
        add(names.Top, code);
    for (const qint32 code : kBottomDepthCodes)
        add(names.Bottom, code);
    add(names.Thickness, kThicknessCode);
    return names;
}

// The value the translation gives the parameter on the record.
QString translated(const TKClass_KolvexObject& Object, const QString& Param, const TKClass_Record* Record,
                   const TKClass_TableStructure& Structure, const TLTO_CalculatedLocTypeVars& Vars, quint32& Kinds)
{
    const QList<QPair<qint32, QString>> values = Vars.ValueList();
    // The kinds belong to this one parameter. Bits left from an earlier one would make a text be
    // treated as a number.
    Kinds = 0;
    return Object.TRANSLATE_RecordDataExtendedSpezVar(Param, Record, &Structure, &values, Kinds, QString(),
                                                      to_WithOutReformat, Object.TRC_GetMainDrvNumb());
}

// Clears the running flag when the run ends, also when it raises.
class TRunningScope {
public:
    explicit TRunningScope(bool& Flag)
        : FFlag(Flag)
    {
        // The flag is set here without a test, and the destructor clears it in any case. FRunning
        // must therefore be tested before a scope is built: a nested scope would clear the flag
        // while the outer run still goes on.
        FFlag = true;
    }
    ~TRunningScope() { FFlag = false; }
    // A copy would clear the flag at its own end, before the run is over.
    TRunningScope(const TRunningScope&) = delete;
    TRunningScope& operator=(const TRunningScope&) = delete;

private:
    // Only a reference is held, so the flag must outlive the scope. The runs pass the member
    // FRunning.
    bool& FFlag;
};

} // namespace
} // namespace TK_SVQ_LayerQueryEngine_impl

using namespace TK_SVQ_LayerQueryEngine_impl;

// The call names the interface class, which switches off the virtual dispatch. With a plain call,
// an implementation that answers through this function would come back here without end.
void GetClassErrorMessageIDs(qint32 ErrorValue, bool SingleQuery, quint16& ProblemID, quint16& SolutionID)
{
    // The interface's own table, also when an implementation that answers through this
    // function is installed.
    KolvexSystemQueries().IKolvexSystemQueries::GetClassErrorMessageIDs(ErrorValue, SingleQuery, ProblemID,
                                                                          SolutionID);
}

// ---- Formula parameters ----

void TKClass_SVQ_LayerQuery::AddLayerParamsToList(const QString& Inhalt, TStringList& ParamList, bool IDsOnly)
{
    // Adds to what the list already holds. The first spelling of a parameter stays, and later ones
    // that differ only in case are dropped. Whole entries are compared, so the parameters must be
    // collected before values are attached behind a tab.
    forEachParam(Inhalt, [&](qsizetype p, qsizetype q) {
        const QString param = Inhalt.mid(p, q - p + 1);
        if (IDsOnly && !IsClauselID(param))
            return;
        for (qsizetype i = 0; i < ParamList.Count(); ++i) {
            if (ParamList.Strings(i).compare(param, Qt::CaseInsensitive) == 0)
                return;
        }
        ParamList.Add(param);
    });
}

// Tests the form only: the text starts with "$", has no second "$", and its first colon is its
// last character. "$7:" passes, "$7$" does not. "$A:" passes as well, and it is left to
// GetClauselID to reject the number.
bool TKClass_SVQ_LayerQuery::IsClauselID(const QString& S)
{
    if (!S.startsWith(u'$') || S.indexOf(u'$', 1) >= 0)
        return false;
    const qsizetype colon = S.indexOf(u':', 1);
    return colon >= 0 && colon == S.size() - 1;
}

// Drops the first and the last character without looking at them, so "$7:" is read as 7. The form
// must be tested with IsClauselID before. Callers take a negative result as a wrong ID.
qint32 TKClass_SVQ_LayerQuery::GetClauselID(const QString& S)
{
    qint32 id = -1;
    if (S.size() < 2 || !TryTextToInt32(S.mid(1, S.size() - 2), id))
        return -1;
    return id;
}

// ---- Syntax check ----

qint32 TKClass_SVQ_LayerQuery::CheckLayerFormula(const QString& Inhalt, QString& ErrorParam)
{
    // Gives each parameter a sample value, puts the values into the formula, then builds and
    // calculates it. The first problem found ends the check, and ErrorParam is filled only for the
    // codes that concern one parameter.
    ErrorParam.clear();
    // A dummy object of the query's object type with one record of data in each table.
    const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    const QString tableDesc = LayerTabDesc();
    if (!definitions || tableDesc.isEmpty())
        return ksc_OK;
    const TKOwned<TKClass_KolvexObject> dummy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    dummy->RUNTIME_Initialisation(kDummyProject, 0, *definitions, ObjectTypeDesc());
    dummy->TABLES_CreateDummyRecordWithData();
    const TKClass_Table* table = dummy->TABLES_FindTable(tableDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    const TKClass_Record* record = table ? table->FindRecord(0) : nullptr;
    if (!structure || !record)
        return ksc_OK;

    TStringList params;
    AddLayerParamsToList(Inhalt, params, false);
    TLTO_CalculatedLocTypeVars vars;
    // Fixed numbers stand in for the depths and the elevation, which a run takes from the work
    // record and the object.
    vars.SetLAYERInfo(0, 1.0, 1.0, 1.0, 1.0);
    QHash<QString, QString> values;
    for (qsizetype i = 0; i < params.Count(); ++i) {
        const QString& param = params.Strings(i);
        QString value;
        if (IsClauselID(param)) {
            const qint32 id = GetClauselID(param);
            if (id < 0) {
                ErrorParam = param;
                return ksc_ConditionIDWrong;
            }
            // ID 0 needs no condition behind it; a run counts it as fulfilled.
            if (id != 0 && !FindClausel(id)) {
                ErrorParam = param;
                return ksc_ConditionMissing;
            }
            // Whether the condition would hold does not matter here. The formula only needs a
            // truth value at this place.
            value = kTrue;
        } else {
            quint32 kinds = 0;
            const QString text = translated(*dummy, param, record, *structure, vars, kinds);
            // A parameter that comes back unchanged was not translated, which means that it names
            // no known data field.
            if (text == param) {
                ErrorParam = param;
                return ksc_DataFieldWrong;
            }
            // A null-tolerant comparison is a truth value, as in a run.
            if ((kinds & kNumericKind) && (text.contains(kNull, Qt::CaseInsensitive) || isNullTolerant(param)))
                value = kTrue;
            else
                value = ValueToSQLLiteral(text, qint32(kinds), false);
        }
        values.insert(param.toLower(), value);
    }

    // The option of a failed evaluation ends the text and is no part of the formula.
    QString formula = substituted(Inhalt, values).trimmed();
    // After the values are in, "5>1[OnError:0]" is cut to "5>1". A closing bracket that belongs to
    // something else stays, because the text behind its "[" does not begin with the option.
    if (formula.endsWith(u']')) {
        const qsizetype open = formula.lastIndexOf(u'[');
        if (open >= 0 && formula.mid(open + 1).startsWith(u"OnError:"_s, Qt::CaseInsensitive))
            formula = formula.left(open);
    }
    const TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    tree->SetExpression(formula);
    // Building comes first and finds errors in the structure of the text. Calculating a tree that
    // was not built would blur the difference between the two codes.
    if (tree->BuildError() != 0)
        return ksc_NotResolved;
    tree->Calculate();
    return tree->CalcError() != 0 ? ksc_NotCalculated : ksc_OK;
}

// An empty text means that no problem was found.
QString TKClass_SVQ_LayerQuery::GetLayerDefSyntaxMsg(const QString& Inhalt)
{
    QString param;
    switch (CheckLayerFormula(Inhalt, param)) {
    case ksc_ConditionIDWrong:
        return GetResMessageFmt(kMsgConditionIDWrong, {param});
    case ksc_ConditionMissing:
        return GetResMessageFmt(kMsgConditionMissing, {param});
    case ksc_DataFieldWrong:
        return GetResMessageFmt(kMsgDataFieldWrong, {param});
    case ksc_NotResolved:
        return GetResMessage(kMsgNotResolved);
    case ksc_NotCalculated:
        return GetResMessage(kMsgNotCalculated);
    default:
        return QString();
    }
}

// ---- Parameters of a classification ----

void TKClass_SVQ_LayerQuery::AddClassificationParamsToList(qint32 AClassID, TStringList& ParamList, bool IDsOnly)
{
    // Besides filling ParamList, this refreshes the flags ExprHasDepthF and ExprHasDepthT, which
    // the calculation of a record reads. An ID other than 0 also rebuilds ClassLayers; 0 goes
    // through all definitions and leaves that list alone.
    QList<TKClass_SVQ_Layer*> definitions;
    if (AClassID != 0) {
        CreateClassLayerList(AClassID);
        for (qsizetype i = 0; i < ClassLayers->Count(); ++i) {
            // The list stores IDs as signed 16-bit numbers, and the cast brings back the upper
            // half: 40000 is stored as -25536 and read as 40000 again. IDs without a definition
            // are passed over.
            if (TKClass_SVQ_Layer* layer = FindLayer(quint16(ClassLayers->Item(i)->Wert)))
                definitions.append(layer);
        }
    } else {
        const TKClass_SVQ_Layers* layers = Definitions()->Layers();
        for (qsizetype i = 0; i < layers->Count(); ++i) {
            if (TKClass_SVQ_Layer* layer = layers->Layer(i))
                definitions.append(layer);
        }
    }
    // The names are the same for all definitions, so they are collected once, and only if some
    // definition has a result expression.
    std::optional<TDepthNames> names;
    for (TKClass_SVQ_Layer* layer : std::as_const(definitions)) {
        const QString formula = layer->LayerDef();
        if (!formula.isEmpty())
            AddLayerParamsToList(formula, ParamList, IDsOnly);
        const QString result = layer->LayerResult()->ResultExpression();
        if (result.isEmpty())
            continue;
        // Reset first, so that a changed expression does not keep old flags. A definition without
        // an expression keeps its flags, but they are not read for it.
        layer->ExprHasDepthF = false;
        layer->ExprHasDepthT = false;
        AddLayerParamsToList(result, ParamList, IDsOnly);
        if (!names)
            names = depthNames(ObjectTypeDesc());
        const bool thickness = containsAny(result, names->Thickness);
        layer->ExprHasDepthF = thickness || containsAny(result, names->Top);
        layer->ExprHasDepthT = thickness || containsAny(result, names->Bottom);
    }
}

// Asks with classification 0, so a reference in any layer definition or result expression counts,
// whichever classification uses it.
bool TKClass_SVQ_LayerQuery::ClassificationParamsHasThisID(quint16 AnID)
{
    TStringList references;
    AddClassificationParamsToList(0, references, true);
    for (qsizetype i = 0; i < references.Count(); ++i) {
        if (GetClauselID(references.Strings(i)) == qint32(AnID))
            return true;
    }
    return false;
}

// ---- Preparing a run ----

void TKClass_SVQ_LayerQuery::CreateClassLayerList(qint32 AClassID)
{
    // Emptied before the lookup, so an unknown classification leaves an empty list and not the one
    // of an earlier call. Items taken from the list before are invalid after this.
    ClassLayers->FreeAll();
    const TKClass_SVQ_Operation* classification = FindClassification(AClassID);
    if (!classification)
        return;
    const auto add = [this](quint32 ID) { ClassLayers->Insert(new TInt16Obj(qint16(ID))); };
    try {
        QList<quint32> members;
        // Such a classification stands for all definitions, so its members are read from the
        // definitions themselves instead of from its ID list.
        if (classification->OperationID0()) {
            const TKClass_SVQ_Layers* layers = Definitions()->Layers();
            for (qsizetype i = 0; i < layers->Count(); ++i) {
                if (const TKClass_SVQ_Layer* layer = layers->Layer(i))
                    members.append(layer->LayerID());
            }
        } else {
            const TKClass_IDList* ids = classification->IDs();
            for (qsizetype i = 0; i < ids->Count(); ++i)
                members.append(ids->GetID(i));
        }
        for (const quint32 id : std::as_const(members)) {
            // The ID goes in before the lookup, so the list can hold IDs without a definition. The
            // readers of ClassLayers must test the result of FindLayer.
            add(id);
            const TKClass_SVQ_Layer* layer = FindLayer(qint32(id));
            if (!layer)
                continue;
            // The definitions the sub-layer rules name, one level only.
            for (const TKClass_IDList* ids : {layer->LayerSearch()->LayerSubMust(), layer->LayerSearch()->LayerSubOEDef()}) {
                // These definitions need a result on the component records, because
                // ApplySubLayerRules reads it there. ApplyMemberList later clears those that are
                // not members.
                for (qsizetype i = 0; i < ids->Count(); ++i)
                    add(ids->GetID(i));
            }
        }
    } catch (const std::exception&) {
        // The list holds what was added so far.
    }
}

void TKClass_SVQ_LayerQuery::SVQ_PrepareClassification(TKClass_KolvexObject& SVObj, qint32 AClassID,
                                                       const QString& TabDesc)
{
    // Preparing would replace the ground water level and the class list under the running
    // calculation, so the call does nothing then.
    if (FRunning)
        return;
    PrepareRun(SVObj, AClassID, TabDesc);
}

TSVQ_GroundWaterLevels TKClass_SVQ_LayerQuery::RunGroundWaterLevels() const
{
    // An empty list says that there is no level. That differs from a measured level of 0.0, which
    // is why HasGW is kept beside GW.
    TSVQ_GroundWaterLevels levels;
    if (HasGW)
        levels.Measured.append(GW);
    return levels;
}

void TKClass_SVQ_LayerQuery::PrepareRun(TKClass_KolvexObject& SVObj, qint32 AClassID, const QString& TabDesc)
{
    // The level is normally sought with the given table description. If QueryDOSV() is on and the
    // object has content in GISGW, that field is the source instead.
    QString source = TabDesc;
    if (QueryDOSV() && !SVObj.GENDATA_GetFieldContent(u"GISGW"_s).isEmpty())
        source = u"$GISGW$"_s;
    HasGW = SVObj.GWATER_GetHighestValue(source, GW);
    // Removes the level of the object handled before; HasGW decides whether GW counts.
    if (!HasGW)
        GW = 0.0;
    Definitions()->Clausels()->Prepare();
    CreateClassLayerList(AClassID);
}

// ---- Work records ----

void TKClass_SVQ_LayerQuery::SVQ_AddSchichtToQSchichten(const TKClass_KolvexObject& SVObj,
                                                        const TKClass_Table& LayerTable, TKClass_Record* TheDS,
                                                        double RangeHG, double RangeLG, bool HasRange,
                                                        TSVO_QSchichten& TheSchichten) const
{
    // The record is added first and filled in place, so it is in the list also when the function
    // returns early below.
    TSVO_QMSchicht& record = *TheSchichten.Add(std::make_unique<TSVO_QMSchicht>());
    TSVO_QSSchicht& main = *record.MSchicht;
    main.PLayerRecord = TheDS;
    main.RECID = TheDS ? TheDS->RecordID : 0;
    SVObj.LAYERS_GetLayerBegEnd(&LayerTable, TheDS, main.HG, main.LG, main.HGTCalc, main.LGTCalc);
    // Without a range the passed limits are ignored and the range is the layer itself.
    main.RangeHG = HasRange ? RangeHG : main.HG;
    main.RangeLG = HasRange ? RangeLG : main.LG;
    main.IsSub = false;

    const TKClass_TableStructure* structure = LayerTable.GetTableStructure();
    // Only tables with depth numbers know components. For others the main record is all there is.
    if (!TheDS || !structure || !structure->Description()->IsDepthNumb())
        return;
    const qint32 layerField = structure->GetDepthLayerIDFld();
    const qint32 counterField = structure->GetDepthLayerCntFld();
    // A counter other than 0 marks a component. Asked for on its own, it is treated as a sub-layer
    // and gets no components.
    if (TheDS->GetValueInt(counterField) != 0) {
        main.IsSub = true;
        return;
    }
    const qint32 fromField = structure->GetDepthFromFldNr();
    const qint32 toField = structure->GetDepthToFldNr();
    const auto clipped = [&](double Depth) {
        // std::clamp needs its lower limit first, while the range may come in either order. For a
        // range of 5 to 2, a depth of 7 becomes 5.
        return std::clamp(Depth, std::min(RangeHG, RangeLG), std::max(RangeHG, RangeLG));
    };
    QList<TKClass_Record*> components;
    SVObj.LAYERS_GetLayerComponents(&LayerTable, layerField, TheDS->GetValueInt(layerField), counterField, components);
    for (TKClass_Record* component : std::as_const(components)) {
        auto sub = std::make_unique<TSVO_QSSchicht>();
        sub->PLayerRecord = component;
        sub->RECID = component->RecordID;
        // A component without a depth of its own takes the limit of its main layer. The flag
        // remembers this, so that result expressions using that depth are not calculated.
        sub->HGTCalc = component->GetValueEmpty(fromField);
        sub->HG = sub->HGTCalc ? main.HG : component->GetValueReal(fromField);
        sub->LGTCalc = component->GetValueEmpty(toField);
        sub->LG = sub->LGTCalc ? main.LG : component->GetValueReal(toField);
        // In a range of 2 to 3, a component from 1 to 4 gets 2 to 3. One from 0 to 1 gets 2 to 2:
        // it is still added, with a range of no thickness.
        sub->RangeHG = HasRange ? clipped(sub->HG) : sub->HG;
        sub->RangeLG = HasRange ? clipped(sub->LG) : sub->LG;
        sub->IsSub = true;
        record.SubSchichten.push_back(std::move(sub));
    }
}

// ---- The run over a layer table ----

TSVQ_ClassError TKClass_SVQ_LayerQuery::SVQ_INT_CalcClassificationSchichten(
    TKClass_KolvexObject& SVObj, qint32 AClassID, const TKClass_Table& LayerTable, TKClass_Record* LayerRecord,
    bool RangeCheck, double Von, double Bis, bool Auto, TSVO_QSchichten& TheSchichten)
{
    // A run asked for while one is going on (a repaint from the progress window) would
    // overwrite the state the running one reads.
    if (FRunning)
        return klqce_calc;
    const TRunningScope running(FRunning);

    // The checks come before PrepareRun, so a refused call leaves the prepared state of the query
    // as it was.
    if (!FindClassification(AClassID))
        return klqce_opid;
    if (SVObj.GetObjectDescriptor().compare(ObjectTypeDesc(), Qt::CaseInsensitive) != 0)
        return klqce_loctype;
    const TKClass_TableStructure* structure = LayerTable.GetTableStructure();
    if (!structure)
        return klqce_tabs;
    PrepareRun(SVObj, AClassID, LayerTable.GetDescriptor());
    // An empty table is no error. The preparation above has been done all the same, and
    // TheSchichten gets nothing added.
    if (LayerTable.GetTypeDependedRecordCount(-1) == 0)
        return klqce_OK;

    const TKClass_TableDescription* description = structure->Description();
    const bool depthNumbered = description->IsDepthNumb();
    const qint32 counterField = structure->GetDepthLayerCntFld();
    const auto isMain = [&](const TKClass_Record& Record) {
        // Components enter through their main layer in SVQ_AddSchichtToQSchichten. Taking them
        // here as well would list them twice.
        return !depthNumbered || Record.GetValueInt(counterField) == 0;
    };
    // The range check comes first: if it is asked for, LayerRecord is not looked at. Without it a
    // given LayerRecord is the only one taken, and without both all main layers are.
    if (RangeCheck) {
        const bool nullBased = description->IsNullBased();
        const qint32 fromField = structure->GetDepthFromFldNr();
        const qint32 toField = structure->GetDepthToFldNr();
        double top = 0.0;
        double bottom = 0.0;
        for (qsizetype i = 0; i < LayerTable.GetRecordCount(); ++i) {
            TKClass_Record* record = LayerTable.GetRecord(i);
            if (!record || !isMain(*record))
                continue;
            if (SVObj.LAYERS_CheckRecordRange(&LayerTable, record, i, nullBased, depthNumbered, fromField, toField,
                                              top, bottom)) {
                // Starts as the whole layer. With Auto the overlap with Von and Bis is not tested
                // at all, and the range stays that way.
                double rangeTop = top;
                double rangeBottom = bottom;
                if (Auto || IntervalOverlap(rangeTop, rangeBottom, top, bottom, Von, Bis))
                    SVQ_AddSchichtToQSchichten(SVObj, LayerTable, record, rangeTop, rangeBottom, true, TheSchichten);
            }
            // The bottom of this record is the starting top for the next one, also when the record
            // was not taken. The records must therefore be visited in table order.
            top = bottom;
        }
    } else if (LayerRecord) {
        SVQ_AddSchichtToQSchichten(SVObj, LayerTable, LayerRecord, 0.0, 0.0, false, TheSchichten);
    } else {
        for (qsizetype i = 0; i < LayerTable.GetRecordCount(); ++i) {
            TKClass_Record* record = LayerTable.GetRecord(i);
            if (record && isMain(*record))
                SVQ_AddSchichtToQSchichten(SVObj, LayerTable, record, 0.0, 0.0, false, TheSchichten);
        }
    }
    // One failed record is enough for klqce_calc, but the results of the others are still in
    // TheSchichten.
    return CalcForSchichten(SVObj, AClassID, *structure, TheSchichten) ? klqce_OK : klqce_calc;
}

bool TKClass_SVQ_LayerQuery::SVQ_CalcClassificationForSchichten(const TKClass_KolvexObject& SVObj, qint32 AClassID,
                                                                const TKClass_TableStructure& TabStructure,
                                                                TSVO_QSchichten& TheSchichten)
{
    // A busy engine gives the same answer as a failed calculation.
    if (FRunning)
        return false;
    const TRunningScope running(FRunning);
    // Unlike the run over a table, this does not call PrepareRun. The ground water level and the
    // prepared conditions are those of the last preparation, so SVQ_PrepareClassification must
    // come before it for the same object.
    return CalcForSchichten(SVObj, AClassID, TabStructure, TheSchichten);
}

bool TKClass_SVQ_LayerQuery::CalcForSchichten(const TKClass_KolvexObject& SVObj, qint32 AClassID,
                                              const TKClass_TableStructure& TabStructure,
                                              TSVO_QSchichten& TheSchichten)
{
    const qsizetype count = TheSchichten.Count();
    // The progress display exists only for more than one record and closes when the function is
    // left.
    std::optional<TKActionScope> progress;
    if (count > 1)
        progress.emplace(kMsgRecalculation, qint32(count + 1));
    const QString step = GetResMessage(kMsgCurrentLayer) + u" : "_s;
    bool result = true;
    for (qsizetype i = 0; i < count; ++i) {
        if (progress)
            KolvexInteraction().SetActionTxtInc(step + QString::number(i));
        TSVO_QMSchicht& record = *TheSchichten.Item(i);
        // A failure is noted and the loop goes on, so each record gets its results.
        if (!SVQ_INT_CalcClassificationForQSSchicht(SVObj, AClassID, TabStructure, *record.MSchicht))
            result = false;
        for (const std::unique_ptr<TSVO_QSSchicht>& sub : record.SubSchichten) {
            if (!SVQ_INT_CalcClassificationForQSSchicht(SVObj, AClassID, TabStructure, *sub))
                result = false;
        }
    }
    // The order matters. The sub-layer rules read the results of helper definitions on the
    // components, and ApplyMemberList clears exactly those results when the definitions are not
    // members.
    ApplySubLayerRules(TheSchichten);
    ApplyMemberList(AClassID, TheSchichten);
    return result;
}

// Takes back results of main layers whose components do not fit the rule of the definition. It
// only turns LayerTrue off and does not touch the components, so the order of the entries has no
// influence.
void TKClass_SVQ_LayerQuery::ApplySubLayerRules(TSVO_QSchichten& TheSchichten) const
{
    for (const std::unique_ptr<TSVO_QMSchicht>& record : TheSchichten.Schichten) {
        TSVO_QSSchicht& main = *record->MSchicht;
        if (main.IsSub)
            continue;
        const auto& subs = record->SubSchichten;
        for (TSVQ_CalculatedSingleLayer& entry : main.CalcLay.CalculatedLayers) {
            if (!entry.LayerTrue)
                continue;
            const TKClass_SVQ_Layer* layer = FindLayer(entry.LayerID);
            if (!layer)
                continue;
            const TKClass_SVQ_LayerSearch* search = layer->LayerSearch();
            const TSVQ_LayerSub rule = search->LayerSub();
            if (search->LayerSearch() == qls_subonly || rule == qsu_egal)
                continue;
            if (rule == qsu_ohne) {
                // This rule wants a layer without components; one of any kind breaks it.
                if (!subs.empty())
                    entry.LayerTrue = false;
                continue;
            }
            if (rule == qsu_must && subs.empty()) {
                entry.LayerTrue = false;
                continue;
            }
            if (rule != qsu_can && rule != qsu_must)
                continue;
            const TKClass_IDList& must = *search->LayerSubMust();
            // An empty list demands nothing. Otherwise one component that fulfils one of the
            // listed definitions is enough.
            bool holds = must.Count() == 0 ||
                         std::any_of(subs.begin(), subs.end(), [&must](const std::unique_ptr<TSVO_QSSchicht>& Sub) {
                             return Sub->IsOneTrueLayerIDInList(must);
                         });
            const TKClass_IDList& limited = *search->LayerSubOEDef();
            // With the list 4, 5 and a component fulfilling only 6, qsu_only fails because 6 is
            // not listed, while the other case passes. A component fulfilling 4 reverses both
            // answers. Without components both cases hold.
            if (holds && limited.Count() > 0) {
                if (search->LayerSubOE() == qsu_only)
                    holds = std::all_of(subs.begin(), subs.end(), [&limited](const std::unique_ptr<TSVO_QSSchicht>& Sub) {
                        return Sub->AllTrueLayerIDsInList(limited);
                    });
                else
                    holds = std::none_of(subs.begin(), subs.end(), [&limited](const std::unique_ptr<TSVO_QSSchicht>& Sub) {
                        return Sub->IsOneTrueLayerIDInList(limited);
                    });
            }
            if (!holds)
                entry.LayerTrue = false;
        }
    }
}

void TKClass_SVQ_LayerQuery::ApplyMemberList(qint32 AClassID, TSVO_QSchichten& TheSchichten) const
{
    // The definitions the sub-layer rules added serve those rules only.
    const TKClass_SVQ_Operation* classification = FindClassification(AClassID);
    // If the classification covers all definitions, there is nothing to take out.
    if (!classification || classification->OperationID0())
        return;
    const TKClass_IDList& members = *classification->IDs();
    // Only LayerTrue is cleared. The entry stays in the list with its expression value, so
    // LayerTrue has to be read before the value.
    const auto restrict = [&members](TSVO_QSSchicht& Record) {
        for (TSVQ_CalculatedSingleLayer& entry : Record.CalcLay.CalculatedLayers) {
            if (entry.LayerTrue && !members.HasID(entry.LayerID))
                entry.LayerTrue = false;
        }
    };
    for (const std::unique_ptr<TSVO_QMSchicht>& record : TheSchichten.Schichten) {
        restrict(*record->MSchicht);
        for (const std::unique_ptr<TSVO_QSSchicht>& sub : record->SubSchichten)
            restrict(*sub);
    }
}

// ---- One work record ----

void TKClass_SVQ_LayerQuery::SVQ_INT_PrepareClassificationParamsForQSSchicht(
    const TKClass_KolvexObject& SVObj, qint32 AClassID, const TKClass_TableStructure& TabStructure,
    TStringList& ParamList, TSVO_QSSchicht& TheQS, bool& SyntaxError)
{
    // Turns ParamList into entries of parameter, tab and value in two passes: the first sets the
    // field values and collects the conditions, the second tests the conditions sorted by field.
    ParamList.Clear();
    AddClassificationParamsToList(AClassID, ParamList, false);
    // Formulas without parameters are valid, so SyntaxError is left as the caller set it.
    if (ParamList.Count() == 0)
        return;
    // Set in advance, so that each early return below reports a failure. Only the end of the
    // function clears it.
    SyntaxError = true;
    TLTO_CalculatedLocTypeVars vars;
    vars.SetLAYERInfo(4, TheQS.HG, TheQS.LG, SVObj.GENDATA_GetElevation(), 1.0);

    const TKClass_FieldDefs* fields = TabStructure.FieldDefs();
    const TKClass_Record* record = TheQS.PLayerRecord;
    TSVQ_FieldSortedClausels conditions;
    for (qsizetype i = 0; i < ParamList.Count(); ++i) {
        // A copy, because SetStrings replaces the entry it comes from.
        const QString param = ParamList.Strings(i);
        if (IsClauselID(param)) {
            const qint32 id = GetClauselID(param);
            if (id < 0)
                return;
            if (id == 0) {
                ParamList.SetStrings(i, param + kTab + kTrue);
                // ID 0 is also listed among the fulfilled conditions, though no condition object
                // exists for it.
                TheQS.CalcLay.TrueClausels.append(0);
                continue;
            }
            TKClass_SVQ_Clausel* condition = FindClausel(id);
            const qint32 field = condition ? fields->FindFieldIndex(condition->ClauselField()) : -1;
            // A missing condition and a condition on a field the table does not have end the
            // preparation in the same way. Entries without a value so far stay without one.
            if (field < 0)
                return;
            // The state of this record is kept in the shared condition object itself. This is one
            // reason why two runs must not overlap.
            condition->FieldNr = field;
            condition->FieldDict = fields->GetFieldDictionaryDesc(field);
            // The conditions are tested in the order of their fields, so each one keeps the place
            // of its entry in ParamList.
            condition->ParamIdx = qint32(i);
            conditions.Insert(condition);
            continue;
        }
        quint32 kinds = 0;
        const QString text = translated(SVObj, param, record, TabStructure, vars, kinds);
        const QString value = (kinds & kNumericKind) ? numericValue(param, text)
                                                     : ValueToSQLLiteral(text, qint32(kinds), false);
        ParamList.SetStrings(i, param + kTab + value);
    }

    // The conditions on one field share the parse of the record's value.
    const TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    qint32 previousField = -1;
    for (qsizetype k = 0; k < conditions.Count(); ++k) {
        const TKClass_SVQ_Clausel* condition = conditions.Clausel(k);
        // Relies on the conditions coming in ascending order of field number. For the fields 2, 2,
        // 5 the value is parsed for the first and the third condition, and the second uses the
        // tree as it is.
        const bool rebuild = k == 0 || condition->FieldNr > previousField;
        previousField = condition->FieldNr;
        // Without a record the conditions are tested against an empty value.
        const QString value = record ? record->GetValue(condition->FieldNr) : QString();
        const bool holds = condition->ClauselTrue(*tree, condition->FieldDict, rebuild, value);
        const qsizetype index = condition->ParamIdx;
        ParamList.SetStrings(index, ParamList.Strings(index) + kTab + (holds ? kTrue : kFalse));
        if (holds)
            TheQS.CalcLay.TrueClausels.append(condition->ClauselID());
    }
    SyntaxError = false;
}

bool TKClass_SVQ_LayerQuery::SVQ_INT_CalcClassificationForQSSchicht(const TKClass_KolvexObject& SVObj,
                                                                    qint32 AClassID,
                                                                    const TKClass_TableStructure& TabStructure,
                                                                    TSVO_QSSchicht& QSSchicht)
{
    // Work records can be calculated again; results and fulfilled conditions of an earlier pass
    // must not add up.
    QSSchicht.CalcLay.Clear();
    TStringList params;
    bool syntaxError = false;
    SVQ_INT_PrepareClassificationParamsForQSSchicht(SVObj, AClassID, TabStructure, params, QSSchicht, syntaxError);
    // After a failed preparation, parameters without value are missing here and stay in the
    // formulas as text.
    const QHash<QString, QString> values = parameterValues(params);
    // A failed preparation or formula stays a failure of the record.
    bool outcome = !syntaxError;
    const TSVQ_GroundWaterLevels levels = RunGroundWaterLevels();

    for (qsizetype i = 0; i < ClassLayers->Count(); ++i) {
        const TKClass_SVQ_Layer* layer = FindLayer(quint16(ClassLayers->Item(i)->Wert));
        if (!layer)
            continue;
        // Each definition found gets an entry, also when it is not evaluated. It starts as not
        // fulfilled and carries the failure of the preparation until its own formula is decided.
        QSSchicht.CalcLay.CalculatedLayers.push_back({layer->LayerID(), syntaxError, false, true, 0.0});
        TSVQ_CalculatedSingleLayer& entry = QSSchicht.CalcLay.CalculatedLayers.back();
        // A definition that does not apply to this kind of layer or to the ground water level is
        // simply not fulfilled; the outcome stays as it is.
        if (!layer->LayerSearchOK(QSSchicht.IsSub) || !layer->GroundWaterOK(levels, QSSchicht.HG, QSSchicht.LG))
            continue;
        const QString definition = layer->LayerDef();
        if (definition.isEmpty())
            continue;
        const QString formula = substituted(definition, values);
        // One empty variable decides the whole formula: "$A$>5" becomes "NumericNULL>5" and is not
        // evaluated, whatever else the formula holds.
        if (formula.contains(kNumericNull)) {
            entry.LayerErr = false;
            continue;
        }
        try {
            entry.LayerTrue = EvaluateFormulaCondition(formula);
            entry.LayerErr = false;
        } catch (const std::exception&) {
            // The error stays with this definition and makes the record fail, but the remaining
            // definitions are still evaluated.
            entry.LayerErr = true;
            outcome = false;
            continue;
        }
        const QString result = layer->LayerResult()->ResultExpression();
        if (!entry.LayerTrue || result.isEmpty())
            continue;
        // A depth that was calculated and not entered is no base for a result. The expression is
        // skipped and ExprValue stays 0.0.
        if ((QSSchicht.HGTCalc && layer->ExprHasDepthF) || (QSSchicht.LGTCalc && layer->ExprHasDepthT))
            continue;
        // The result parameters of the definition, then the record's values.
        double value = 0.0;
        // The result parameters must be replaced first, because their replacement can bring in
        // parameters of the record. In the other order those would stay in the text.
        if (CalculateFormula(substituted(layer->LayerResult()->ReplaceResultParams(result), values), value)) {
            entry.ExprValue = value;
            entry.ExprErr = false;
        } else {
            // A failed result expression is noted only in the entry. The definition stays
            // fulfilled and the record does not count as failed.
            entry.ExprErr = true;
        }
    }
    return outcome;
}
