// STORED FORMAT: the confidence bands of a regression or trend line and their measured-value
// events. A change needs a round-trip test.
#include "graphics/charts/regression/TK_RegressionVisualResults.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/TK_Line.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"

namespace TK_RegressionVisualResults_impl {
namespace {

// Holds the settings of the confidence bands around a curve, the two runtime tables with their
// limits, and the events attached to them. A collection contains the bands, and a band owns its
// line, its symbol and its own collection of events. The properties are stored, while the band
// tables are made by InitRuntimeFields and dropped by FreeRuntimeFields. An event finds the codes
// it can offer by going from the chart element's database to the data type, the field and finally
// that field's dictionary.
constexpr quint16 kKDTimeLineRegressionClassID = KDTimeLineRegressionClassID;
constexpr quint16 kMsgUntitled = 1042;
constexpr quint16 kMsgEvent = 8583;
constexpr qint32 kHelpVisualResult = 8669;
constexpr qint32 kHelpMesValueEvent = 8714;

// A band table: field 0 x, field 1 y.
TKOwned<TKClass_Table> newBandTable()
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (TKClass_FieldDefs* fields = table->GetFieldDefs()) {
        // The order of these two calls gives the field indices: X has to come first to be field 0.
        fields->AddField(QStringLiteral("X"), QStringLiteral("N"), 20, 8);
        fields->AddField(QStringLiteral("Y"), QStringLiteral("N"), 20, 8);
    }
    return table;
}

// The target field's dictionary: loaded through the registration when it is not loaded yet;
// none for any missing link (an unreadable dictionary included).
TKClass_Dictionary* eventDictionary(const TK_Kolvex& event, const QString& dataTypeCode, const QString& fieldName)
{
    // The event has no database of its own, so it borrows the one of the graphic element that
    // contains it.
    auto* element = ObjectAs<TKClass_GraphicElementar>(event.GetParentGraphicElementar());
    TPJO_Database* database = element ? element->INFO_GetDatabase() : nullptr;
    if (!database)
        return nullptr;
    const TKClass_MeasurementDataType* dataType = database->DatabaseINV().DATATYPE_COMPLEX_FindDataType(dataTypeCode);
    const TKClass_FieldDef* field = dataType ? dataType->FIELDDEFS_DATTYPE_FindFieldDef(fieldName) : nullptr;
    QString descriptor;
    // The descriptor is filled by this call and is the key for both lookups below.
    if (!field || !field->DICT_GetDictDesc(descriptor))
        return nullptr;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration)
        return nullptr;
    // A dictionary that is already loaded is reused; loading is the fallback.
    if (TKClass_Dictionary* loaded = registration->FindLoadedDictionary(descriptor))
        return loaded;
    // An EKolvexError counts as "no dictionary", so that listing the codes fails quietly.
    // Exceptions of other types still reach the caller.
    try {
        return registration->LoadDictionary(descriptor, database);
    } catch (const EKolvexError&) {
        return nullptr;
    }
}

} // namespace
} // namespace TK_RegressionVisualResults_impl

void RegisterRegressionVisualResultClasses()
{
    // Binds the classes to their fixed ids. A new class of this group needs a row here and an id
    // of its own.
    static const struct {
        TK_KolvexClass Class;
        quint16 ID;
    } rows[] = {
        {ClassOf<TKClass_RegressionVisualResult>(), RegressionVisualResultClassID},
        {ClassOf<TKClass_RegressionVisualResults>(), RegressionVisualResultsClassID},
        {ClassOf<TKClass_RegressionMesValueEvent>(), RegressionMesValueEventClassID},
        {ClassOf<TKClass_RegressionMesValueEvents>(), RegressionMesValueEventsClassID},
    };
    for (const auto& row : rows)
        RegisterModelClass(row.Class, row.ID);
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionMesValueEvent

void TKClass_RegressionMesValueEvent::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is set only where InitProperty returns true, so that a loaded value is not
    // overwritten. The property has to exist before its setter is called.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEventTrigger))
        SetEventTrigger(mvet_OnExceedOrBelow);
    InitProperty(ClassOf<TK_PropertyString>(), PropEventDestField);
    InitProperty(ClassOf<TK_PropertyString>(), PropEventValue);
}

void TKClass_RegressionMesValueEvent::InitHelpClassID()
{
    FHelpClassID = TK_RegressionVisualResults_impl::kHelpMesValueEvent;
}

bool TKClass_RegressionMesValueEvent::GetPossibleEventCodes(TStringList& AList, qint32& AItemIndex) const
{
    using namespace TK_RegressionVisualResults_impl;
    // Both outputs are reset before the first early return, so a caller that reuses its list never
    // sees old entries after a failure.
    AItemIndex = -1;
    AList.Clear();
    const QString destField = EventDestField();
    if (destField.isEmpty())
        return false;
    // "WST:ALARM" is split into the data type "WST", its first three characters, and the field
    // "ALARM", the text after the colon.
    TKClass_Dictionary* dictionary = eventDictionary(*this, destField.left(3), StrAfterChar(destField, u':', false));
    const TKClass_DictionaryCodes* codes = dictionary ? dictionary->Codes() : nullptr;
    if (!codes)
        return false;
    const QString value = EventValue();
    for (qsizetype i = 0; i < codes->Count(); ++i) {
        TKClass_DictionaryCode* code = codes->CodeItem(i);
        if (!code)
            continue;
        // The returned position is used and not i, because skipped entries make the two differ:
        // with no code at i = 0, the code at i = 1 can land at position 0.
        const qsizetype position = AList.AddObject(code->DefaultLong(), code);
        // The first match wins; the test for a negative index keeps a later equal code from
        // replacing it.
        if (AItemIndex < 0 && code->Code().compare(value, Qt::CaseInsensitive) == 0)
            AItemIndex = qint32(position);
    }
    // True means that the codes could be read. The list may still be empty, and the index stays -1
    // when no code equals the value.
    return true;
}

QString TKClass_RegressionMesValueEvent::UserClassName() const
{
    const QString field = EventDestField();
    const QString value = EventValue();
    // Both parts are needed: "WST:ALARM" with the value "1" reads "WST:ALARM --> 1", while a
    // half-filled event falls back to the general name.
    if (!field.isEmpty() && !value.isEmpty())
        return field + QStringLiteral(" --> ") + value;
    return MessageText(TK_RegressionVisualResults_impl::kMsgEvent);
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionMesValueEvents

void TKClass_RegressionMesValueEvents::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Item casts to this same class, so the two have to change together.
    LoadClassCollection(ClassOf<TKClass_RegressionMesValueEvent>());
}

TKClass_RegressionMesValueEvent* TKClass_RegressionMesValueEvents::Item(qsizetype index) const
{
    return ObjectAs<TKClass_RegressionMesValueEvent>(CollectionItemClass(index));
}

QString TKClass_RegressionMesValueEvents::UserClassName() const
{
    return MessageText(8584);
}

void TKClass_RegressionMesValueEvents::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base call comes first, since it could otherwise overwrite the options set below.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_RegressionMesValueEvent>();
    options.MinItemCount = 0;
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionVisualResult

void TKClass_RegressionVisualResult::InitProperties()
{
    using namespace TK_RegressionVisualResults_impl;
    TK_Kolvex::InitProperties();
    // A new band shows its line, appears in the legend and draws both limits at level 0.95. The
    // flags are kept in byte properties although they are read and written as booleans.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowLine))
        SetShowLine(true);
    // Unlike the line, the symbol is not switched on here.
    InitProperty(ClassOf<TK_PropertyByte>(), PropShowSymbol);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjCurveLine, 1);
    InitKolvexClass(ClassOf<TKClass_DataSeqSymbol>(), ObjCurveSymbol, 2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowInLegend))
        SetShowInLegend(true);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropConfidenceLevel))
        SetConfidenceLevel(0.95);
    // With tlt_BothBand, ShowHighBand and ShowLowBand are both true; the other two types leave one
    // of them true.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLevelType))
        SetLevelType(tlt_BothBand);
    // The message text itself is stored as the name, not its number, so a later change of the
    // message does not alter existing names.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropDisplayName))
        SetDisplayName(MessageText(kMsgUntitled));
    InitKolvexClass(ClassOf<TKClass_RegressionMesValueEvents>(), ObjMesValueEvents, 3);
}

void TKClass_RegressionVisualResult::InitRuntimeFields()
{
    using namespace TK_RegressionVisualResults_impl;
    TK_Kolvex::InitRuntimeFields();
    // A table that exists is kept, so a repeated call neither loses its records nor invalidates
    // pointers handed out by TABLE_HighBand and TABLE_LowBand.
    if (!FTABLE_HighBand)
        FTABLE_HighBand = newBandTable();
    if (!FTABLE_LowBand)
        FTABLE_LowBand = newBandTable();
}

void TKClass_RegressionVisualResult::FreeRuntimeFields()
{
    // The own tables go before the base class cleans up, the reverse of the order in
    // InitRuntimeFields. From here on the table getters return none.
    FTABLE_HighBand.reset();
    FTABLE_LowBand.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_RegressionVisualResult::InitHelpClassID()
{
    FHelpClassID = TK_RegressionVisualResults_impl::kHelpVisualResult;
}

TKClass_Line* TKClass_RegressionVisualResult::CurveLine() const
{
    return GetObjectAs<TKClass_Line>(ObjCurveLine);
}

TKClass_DataSeqSymbol* TKClass_RegressionVisualResult::CurveSymbol() const
{
    return GetObjectAs<TKClass_DataSeqSymbol>(ObjCurveSymbol);
}

TKClass_RegressionMesValueEvents* TKClass_RegressionVisualResult::MesValueEvents() const
{
    return GetObjectAs<TKClass_RegressionMesValueEvents>(ObjMesValueEvents);
}

QString TKClass_RegressionVisualResult::UserClassName() const
{
    return TextOrMessage(DisplayName(), TK_RegressionVisualResults_impl::kMsgUntitled);
}

QVariant TKClass_RegressionVisualResult::GetSortValue() const
{
    // Bands are sorted by level and not by name, so renaming one does not move it.
    return ConfidenceLevel();
}

void TKClass_RegressionVisualResult::TreeViewUI_CreateChildNodes()
{
    // A hidden line or symbol keeps its settings object and loses only its tree node, so its
    // settings are there again when it is shown.
    if (ShowLine() && CurveLine())
        TreeViewUI_AddChildClass(CurveLine());
    if (ShowSymbol() && CurveSymbol())
        TreeViewUI_AddChildClass(CurveSymbol());
    // The events object exists in a trend line's bands too, but gets a node only below a time-line
    // regression.
    if (MesValueEvents() && HasAsParent(TK_RegressionVisualResults_impl::kKDTimeLineRegressionClassID))
        TreeViewUI_AddChildClass(MesValueEvents());
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionVisualResults

void TKClass_RegressionVisualResults::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_RegressionVisualResult>());
}

TKClass_RegressionVisualResult* TKClass_RegressionVisualResults::Item(qsizetype index) const
{
    return ObjectAs<TKClass_RegressionVisualResult>(CollectionItemClass(index));
}

QString TKClass_RegressionVisualResults::UserClassName() const
{
    return MessageText(8581);
}

void TKClass_RegressionVisualResults::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_RegressionVisualResult>();
    // The same number as ClassChangeMsg of this collection; keep the two equal.
    options.PropsMsg = 203;
    options.MinItemCount = 0;
}
