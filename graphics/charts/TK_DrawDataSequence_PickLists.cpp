// The data-sequence element's pick lists and parameter trees for the property editor.
#include "graphics/charts/TK_DrawDataSequence.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_Selector.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

namespace TK_DrawDataSequence_PickLists_impl {
namespace {

constexpr quint16 kPickMsgNoObjectHint = 2715;
constexpr quint16 kPickMsgAllDataTypes = 3325;
constexpr quint16 kPickMsgNotChosen = 3343;
constexpr quint16 kPickMsgNone = 1326;
constexpr qint32 kPickImageDatTypes = 40;
constexpr qint32 kPickImageTreeLine = 110;
constexpr quint16 kPickDepthFieldProperty = 10;
constexpr quint16 kPickSampleTableType = 9;
constexpr quint16 kPickFilterTableType = 8;
constexpr quint16 kPickHeadTableType = 1;

// The search starts at the object itself and climbs its parents, so a series passed in is its own
// answer. The result is null for a null owner or when no series is met on the way up; callers then
// use the element's default frame object.
const TKClass_DataSeqSerie* pickOwningSerie(TK_Kolvex* Owner)
{
    for (TK_Kolvex* o = Owner; o; o = o->ParentKolvex)
        if (const auto* serie = ObjectAs<TKClass_DataSeqSerie>(o))
            return serie;
    return nullptr;
}

// The parameter the owner belongs to: the owner itself, else the series' parameter.
const TKClass_DataSeqParam* pickOwnerParam(TK_Kolvex* Owner, const TKClass_DataSeqSerie* Serie)
{
    // Stopping at the series keeps the search from picking up a parameter above it. Without a
    // series the walk goes on to the root, and the result is null if no parameter is met.
    for (TK_Kolvex* o = Owner; o && o != Serie; o = o->ParentKolvex)
        if (const auto* param = ObjectAs<TKClass_DataSeqParam>(o))
            return param;
    return Serie ? Serie->ParamDef() : nullptr;
}

// A missing structure or description gives an empty string, which BuildParameterTree takes as a
// sign to skip that table's measurement entries.
QString pickInvTypeOfTable(const TKClass_KolvexObject& Object, quint16 TableType)
{
    const TKClass_TableStructure* structure = Object.TABLES_FindStructure(TableType);
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description ? description->GetInvTypeDesc() : QString();
}

} // namespace
} // namespace TK_DrawDataSequence_PickLists_impl

using namespace TK_DrawDataSequence_PickLists_impl;

QString TKClass_DrawDataSequence::TabList_GetInfoHint(qint32) const
{
    return MessageText(kPickMsgNoObjectHint);
}

// The kind of object being edited decides the content: a selector gets data types and table names,
// a parameter gets query sources, and anything else goes to the base class. The first two cases
// return early, so base class entries are not mixed in with theirs.
void TKClass_DrawDataSequence::TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List)
{
    const TKClass_DataSeqSerie* serie = pickOwningSerie(PropKolvex);
    const TKClass_DataSeqParam* param = pickOwnerParam(PropKolvex, serie);
    const TKClass_KolvexObject* object = nullptr;
    bool measurement = false;
    if (serie) {
        object = SerieFrameObject(*serie);
        // Outside a series the flag stays false even if an enclosing parameter was found, so a
        // selector there is offered table names only.
        measurement = param && param->ParamFromMeasurement();
    } else if (TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject()) {
        object = loaded->LoadedObject();
    }
    if (ObjectAs<TKClass_Selector>(PropKolvex)) {
        if (measurement) {
            TabList_AddListItem(List, u'(' + MessageText(kPickMsgAllDataTypes) + u')', kPickImageDatTypes);
            if (INFO_GetDatabase())
                if (const TKClass_MeasurementDescription* description = INFO_GetINV())
                    description->GUI_BuildDataTypesList(nullptr, QString(), List);
        }
        if (object) {
            // The placeholder goes in only while the list is still empty. After the measurement
            // branch the "all data types" entry already stands at the head, and a second neutral
            // entry would be ambiguous.
            if (List.Count() == 0)
                TabList_AddListItem(List, u'(' + MessageText(kPickMsgNotChosen) + u')', kPickImageTreeLine);
            object->LAYERS_AddTableNamesLV(List);
        }
        return;
    }
    if (ObjectAs<TKClass_DataSeqParam>(PropKolvex)) {
        // Added before the query sources, so that the choice of no source comes ahead of them.
        TabList_AddListItem(List, MessageText(kPickMsgNone), kPickImageTreeLine);
        INFO_AddFrameQueryDataSources(List);
        return;
    }
    TKClass_GraphicElementar::TabList_AddListItems(PropKolvex, PropID, List);
}

// Fills the tree according to the type of the edited object. True is returned on every path,
// including those that add nothing, so the result does not tell a caller whether the tree has
// entries.
bool TKClass_DrawDataSequence::BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                                                  QString& InfoHint)
{
    InfoHint = MessageText(kPickMsgNoObjectHint);
    const TKClass_DataSeqSerie* serie = pickOwningSerie(PropKolvex);
    const TKClass_DataSeqParam* param = pickOwnerParam(PropKolvex, serie);
    const TKClass_KolvexObject* object = nullptr;
    if (serie) {
        // The series counts its frame objects from 1, the lookup from 0: index 3 asks for object
        // 2. Index 0, and a series that shows all objects, both use the first one, because the
        // tree can describe only one object.
        TKClass_LoadedKolvexObject* loaded =
            GetLoadedFrameObject(serie->ShowAllMFrameObjects() || serie->MFrameObjIndex() == 0 ? 0
                                                                                             : serie->MFrameObjIndex() - 1);
        object = loaded ? loaded->LoadedObject() : nullptr;
    } else if (TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject()) {
        object = loaded->LoadedObject();
    }
    const bool query = param && param->ParamFromQuery();
    // InfoHint is already set at this point, so the caller has a text to show even when no object
    // is loaded.
    if (!object || !Tree)
        return true;
    const QString queryName = param ? param->QueryName() : QString();
    TPJO_Database* database = INFO_GetDatabase();
    // The description is fetched only when there is a database; the later tests of description
    // therefore cover both conditions.
    const TKClass_MeasurementDescription* description = database ? INFO_GetINV() : nullptr;
    const TKClass_ObjectTypeDefinitions* definitions = object->GetObjectTypeDefinitions();
    const QString objectType = object->GetObjectDescriptor();

    if (const auto* selector = ObjectAs<TKClass_Selector>(PropKolvex)) {
        if (query) {
            AddQueryTemplateStructures(queryName, *Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc);
        } else if (description) {
            selector->BuildParameters(Tree, nullptr, description);
            // A selector that picks data types is done after its own entries; the others also get
            // the fields of the selected table from the object type definitions.
            if (!selector->IsDataTypeSelection() && definitions)
                definitions->BuildParameters(Tree, nullptr, QString(), lbtvo_addsingletable, 0, 0,
                                             selector->SelectionObject(), objectType);
        }
        return true;
    }
    if (ObjectAs<TKClass_DataSeqCurveLegend>(PropKolvex)) {
        object->DATASEQ_BuildParameters(Tree, nullptr, TLTO_BuildTVOptions());
        return true;
    }
    if (ObjectAs<TKClass_AngleParam>(PropKolvex)) {
        const QString name = param ? param->ParamName() : QString();
        // The name is split into a four-character prefix and a three-character data type code: "-}
        // ABC" looks up "ABC" and hands on "-}  ". A name shorter than seven characters cannot
        // hold a full code and adds nothing.
        if (description && name.size() >= 7)
            if (const TKClass_MeasurementDataType* type = description->DATATYPE_COMPLEX_FindDataType(name.mid(4, 3)))
                type->BuildParameters(Tree, nullptr, 0, name.left(4));
        return true;
    }
    if (ObjectAs<TKClass_DataSeqParam>(PropKolvex)) {
        if (query) {
            AddQueryTemplateStructures(queryName, *Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc);
            return true;
        }
        // The depth field is chosen from the plain field names of two tables, so this case has to
        // return before the general parameter entries are added.
        if (PropID == kPickDepthFieldProperty) {
            object->TABLES_AddFieldNames(kPickSampleTableType, Tree, nullptr, TLTO_BuildTVOptions(), QString());
            object->TABLES_AddFieldNames(kPickFilterTableType, Tree, nullptr, TLTO_BuildTVOptions(), QString());
            return true;
        }
        object->DATASEQ_BuildParameters(Tree, nullptr, lbtvo_AddAuto);
        QString sampleType;
        // This call fills sampleType, so it has to come before the test below. If the string stays
        // empty, the sample's measurement entries are left out.
        object->DATASEQ_BuildSampleParameters(Tree, nullptr, sampleType);
        if (description) {
            if (!sampleType.isEmpty())
                description->GUI_COMPLEX_BuildParameters(Tree, nullptr, 0, QStringLiteral("-}  "), sampleType);
            // Sample, filter and head table each pass their own four-character string, in the form
            // that the angle branch above cuts from a parameter name. Changing one of them would
            // affect names built from these entries.
            if (const QString filterType = pickInvTypeOfTable(*object, kPickFilterTableType); !filterType.isEmpty())
                description->GUI_COMPLEX_BuildParameters(Tree, nullptr, 0, QStringLiteral("-;  "), filterType);
            if (const QString locationType = pickInvTypeOfTable(*object, kPickHeadTableType); !locationType.isEmpty())
                description->GUI_COMPLEX_BuildParameters(Tree, nullptr, 0, QStringLiteral("-:  "), locationType);
        }
        object->DATASEQ_BuildLayerParameters(Tree, nullptr);
        if (definitions)
            definitions->BuildParameters(Tree, nullptr, QStringLiteral("-+  "),
                                         lbtvo_addallheadtables | lbtvo_AppendTabDesc | lbtvo_PrefixDelCharDD, 0, 0,
                                         QString(), objectType);
        return true;
    }
    // Shared by the legend macro and table branches, which put the head table fields ahead of
    // their query or measurement entries. It adds nothing when the object has no type definitions.
    const auto headTables = [&] {
        if (definitions)
            definitions->BuildParameters(Tree, nullptr, QString(),
                                         lbtvo_addallheadtables | lbtvo_addsummaryheadtable | lbtvo_AppendTabDesc, 0, 0,
                                         QString(), objectType);
    };
    if (ObjectAs<TKClass_LegendMacro>(PropKolvex)) {
        headTables();
        if (query)
            AddQueryTemplateStructures(queryName, *Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc);
        else
            AddMesParam(*Tree);
        return true;
    }
    // A table that does not allow optional macros fails this test and reaches the final return
    // with the tree unchanged.
    if (const auto* table = ObjectAs<TKClass_DataSeqTable>(PropKolvex); table && table->OptionalMacroAllowed()) {
        headTables();
        if (query) {
            AddQueryTemplateStructures(queryName, *Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc);
        } else {
            BuildInvTypeParameters(*Tree, kPickSampleTableType,
                                   lbtvo_AddInvTables | lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader);
            BuildInvTypeParameters(*Tree, kPickFilterTableType,
                                   lbtvo_AddInvTables | lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader);
            // Unlike the sample and filter tables above, the head table is requested without
            // lbtvo_AddInvTables.
            BuildInvTypeParameters(*Tree, kPickHeadTableType, lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader);
        }
        return true;
    }
    return true;
}
