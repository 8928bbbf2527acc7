/*
 * Builds a ground model's input values, exchanges names and coordinates with the enclosing project
 * object and writes the exchange XML. On loading, the names go to the object and its coordinates
 * table is copied; after that the values are prepared, and the ground units prepare theirs.
 * IsGenerator decides the route: a generator derives its values from the norms chosen in its
 * analyses, a result takes them from the configuration. The table copy and HasCoordinates are
 * run-time state that the tree and the write-back depend on, so loading has to come first.
 */
#include "foundation/TK_PendraO_GroundMass.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyValue.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/TextConversions.h"
#include "foundation/PendraExchangeFiles.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_Coordinates.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_GroundUnits.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Config.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"

#include <QtCore/QSet>

namespace TK_PendraO_GroundMass_impl {

constexpr quint16 kMsgNoAnalysis = 4232;
// One name for the record lookup and the table lookup in PrepareDataFromKolvexObject; the two have
// to address the same table.
const QString kTable = QStringLiteral("K1GROOPT");

} // namespace TK_PendraO_GroundMass_impl

// With the lists {A, B} and {A, C}, refs becomes A, B, C and summary becomes A, B, A, C. A null
// list is skipped, so callers may append what a model returns without testing it. When no list has
// a reference, refs stays empty and the values are prepared with nothing marked as needed.
void PendraPrepareValuesFromRefs(TKClass_InputPropertiesValues& values, const QList<const TKClass_InputPropertyRefs*>& refLists,
                                 const QString& unitSystemGUID)
{
    const TKOwned<TKClass_InputPropertyRefs> refs = TK_Kolvex::CreateRoot<TKClass_InputPropertyRefs>();
    const TKOwned<TKClass_InputPropertyRefs> summary = TK_Kolvex::CreateRoot<TKClass_InputPropertyRefs>();
    QSet<QString> seen;
    for (const TKClass_InputPropertyRefs* list : refLists) {
        for (qsizetype i = 0; list && i < list->Count(); ++i) {
            const TKClass_InputPropertyRef* ref = list->Ref(i);
            if (!ref)
                continue;
            summary->AddClassCopyToCollection(ref);
            if (!seen.contains(ref->GUID())) {
                seen.insert(ref->GUID());
                refs->AddClassCopyToCollection(ref);
            }
        }
    }
    // The automatic type is worked out from summary because refs has lost the repeated references
    // of later lists. It has to happen before PrepareFromConfig, which is given refs.
    refs->CalculateAutomaticType(summary.get());
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    values.PrepareFromConfig(config ? config->InputProperties() : nullptr, refs.get(), unitSystemGUID,
                             TIpvPrepareOptions(tipvpo_RemoveNotUsed));
}

void TKClass_PendraO_GroundMass::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Name, GUID and unit system receive a default when InitProperty returns true; the other text
    // properties are given none here.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropName))
        SetName(QStringLiteral("GM#"));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitProperty(ClassOf<TK_PropertyString>(), PropComment);
    InitKolvexClass(ClassOf<TKClass_PendraO_Analyses>(), ObjPendraO_Analyses, 1);
    InitKolvexClass(ClassOf<TKClass_PendraO_GroundUnits>(), ObjPendraO_GroundUnits, 2);
    InitProperty(ClassOf<TK_PropertyString>(), PropTreeName);
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValues>(), ObjGroundModelPropertiesValues, 0);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropUnitSystemGUID))
        SetUnitSystemGUID(PendraDefaultUnitSystemGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropVariationName);
    InitProperty(ClassOf<TK_PropertyString>(), PropFullName);
    InitProperty(ClassOf<TK_PropertyString>(), PropConfigVersion);
}

void TKClass_PendraO_GroundMass::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    HasCoordinates = false;
    FK1GROOPTTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    FCoordinates = TK_Kolvex::CreateChild<TKClass_PendraO_Coordinates>(this);
}

void TKClass_PendraO_GroundMass::FreeRuntimeFields()
{
    // Released in reverse order of creation and before the base class cleans up, while the ground
    // model that is the node's parent is still intact.
    FCoordinates.reset();
    FK1GROOPTTable.reset();
    TK_Kolvex::FreeRuntimeFields();
}

// Copies the run-time state that the stored properties do not hold. FCoordinates is left alone,
// because each ground model has its own node with itself as the parent. For a source of another
// class the work ends after the base part.
void TKClass_PendraO_GroundMass::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    const auto* other = dynamic_cast<const TKClass_PendraO_GroundMass*>(source);
    if (!other)
        return;
    HasCoordinates = other->HasCoordinates;
    // The contents are assigned, not the pointer, so both ground models go on owning their own
    // table.
    if (FK1GROOPTTable && other->FK1GROOPTTable)
        FK1GROOPTTable->AssignClass(other->FK1GROOPTTable.get());
}

TKClass_PendraO_Analyses* TKClass_PendraO_GroundMass::PendraO_Analyses() const
{
    return GetObjectAs<TKClass_PendraO_Analyses>(ObjPendraO_Analyses);
}

TKClass_PendraO_GroundUnits* TKClass_PendraO_GroundMass::PendraO_GroundUnits() const
{
    return GetObjectAs<TKClass_PendraO_GroundUnits>(ObjPendraO_GroundUnits);
}

TKClass_InputPropertiesValues* TKClass_PendraO_GroundMass::GroundModelPropertiesValues() const
{
    return GetObjectAs<TKClass_InputPropertiesValues>(ObjGroundModelPropertiesValues);
}

TKClass_KolvexObject* TKClass_PendraO_GroundMass::KolvexObject() const
{
    return ObjectAs<TKClass_KolvexObject>(GetParentClass(TK_KolvexClass::Of<TKClass_KolvexObject>()));
}

// Read from the object at each call and not cached. A ground model outside an object counts as a
// result: it takes its values by the result route, shows no analyses and passes ClassIsValid.
bool TKClass_PendraO_GroundMass::IsGenerator() const
{
    const TKClass_KolvexObject* object = KolvexObject();
    return object && object->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 1;
}

// ---------------------------------------------------------------------------------------------
// Values

void TKClass_PendraO_GroundMass::PrepareProperties()
{
    PrepareGroundModelProperties();
    PrepareGroundUnitProperties();
}

void TKClass_PendraO_GroundMass::PrepareGroundModelProperties()
{
    TKClass_InputPropertiesValues* values = GroundModelPropertiesValues();
    if (!values)
        return;
    // A result has no norms to derive its values from, so the configuration prepares them. Without
    // a configuration they stay as they are.
    if (!IsGenerator()) {
        if (const TKClass_Pendra_Config* config = PendraGlobalConfig())
            config->PrepareResultInputPropertiesValues(values);
        return;
    }
    // Owns the norm copies. refLists holds plain pointers into them, so this collection has to
    // live until PendraPrepareValuesFromRefs has returned.
    const TKOwned<TKClass_KolvexCollection> norms = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    if (const TKClass_PendraO_Analyses* analyses = PendraO_Analyses())
        analyses->GetNormConfigs(norms.get());
    QList<const TKClass_InputPropertyRefs*> refLists;
    for (TK_Object* child : *norms) {
        const auto* norm = ObjectAs<TKClass_Pendra_Analyse_Norm>(child);
        if (const TKClass_Pendra_Analyse_GM* model = norm ? norm->GroundModel() : nullptr)
            refLists.append(model->GMInputPropertyRefs());
    }
    PendraPrepareValuesFromRefs(*values, refLists, UnitSystemGUID());
}

// A unit throws when the configuration lacks the bottom depth parameter; the exception passes
// through here and leaves the later units unprepared.
void TKClass_PendraO_GroundMass::PrepareGroundUnitProperties()
{
    const TKClass_PendraO_GroundUnits* units = PendraO_GroundUnits();
    for (qsizetype i = 0; units && i < units->Count(); ++i) {
        if (TKClass_PendraO_GroundUnit* unit = units->GroundUnit(i))
            unit->PrepareGroundUnitProperties();
    }
}

// SetUnitSystemGUID merely stores the text, so this has to be called afterwards for the values to
// follow. The bottom of a unit is a separate object beside its value list and needs its own call.
void TKClass_PendraO_GroundMass::SetupUnitSystem()
{
    const QString unitSystem = UnitSystemGUID();
    if (TKClass_InputPropertiesValues* values = GroundModelPropertiesValues())
        values->SetupUnitSystem(unitSystem);
    const TKClass_PendraO_GroundUnits* units = PendraO_GroundUnits();
    for (qsizetype i = 0; units && i < units->Count(); ++i) {
        const TKClass_PendraO_GroundUnit* unit = units->GroundUnit(i);
        if (!unit)
            continue;
        if (TKClass_InputPropertiesValues* values = unit->InputPropertiesValues())
            values->SetupUnitSystem(unitSystem);
        if (TKClass_InputPropertyValue* bottom = unit->BottomVariant())
            bottom->SetupUnitSystem(unitSystem);
    }
}

// Each variation of the ground-model values is combined with each one of the units: 3 and 4 give
// 12. A missing part counts as 1, so it does not turn the product into 0.
qint32 TKClass_PendraO_GroundMass::VariationCount() const
{
    const TKClass_InputPropertiesValues* values = GroundModelPropertiesValues();
    const TKClass_PendraO_GroundUnits* units = PendraO_GroundUnits();
    return (values ? values->VariationCount() : 1) * (units ? units->VariationCount() : 1);
}

// ---------------------------------------------------------------------------------------------
// Exchange with the object

void TKClass_PendraO_GroundMass::PrepareDataFromKolvexObject()
{
    using namespace TK_PendraO_GroundMass_impl;
    TKClass_KolvexObject* object = KolvexObject();
    if (!object)
        return;
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name(), true, false);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name(), true, false);
    // Comes before the table is fetched, so that the copy below already holds the record that
    // HasCoordinates asks for.
    object->GENDATA_FindRecord(kTable);
    const TKClass_Table* table = object->TABLES_FindTable(kTable);
    if (!table || !FK1GROOPTTable)
        return;
    // From here on the coordinates are edited in the copy; the object sees them again in
    // RefreshFieldContentOnSVObject.
    FK1GROOPTTable->AssignClass(table);
    // Both conditions are needed: a record to edit and an object type that has the field. The
    // early returns above leave the flag at its former value.
    HasCoordinates = FK1GROOPTTable->GetRecordCount() > 0 && object->GENDATA_HasField(QStringLiteral("LATITUDE"));
}

void TKClass_PendraO_GroundMass::RefreshFieldContentOnSVObject()
{
    TKClass_KolvexObject* object = KolvexObject();
    if (!object)
        return;
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name(), true, false);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name(), true, false);
    object->GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), TreeName(), true, false);
    // The flag is set after the table has been copied, so an object whose data was not taken over
    // keeps its coordinates. The dependent fields are calculated last because they build on the
    // coordinates just written.
    if (HasCoordinates) {
        object->PENDRA_SetCoords(FK1GROOPTTable.get());
        object->TABLES_SpecialCalcBeforeSave(TPJO_ImportLOCOptions(ilo_BaseEdit));
    }
}

// Neither argument is used: the object is found through the parent chain, so the ground model must
// already hang below it. The values come second because they depend on the class data being in
// place.
void TKClass_PendraO_GroundMass::PrepareAfterObjectLoad(TKClass_KolvexObject&, TKClass_DatabaseProject&)
{
    PrepareDataFromKolvexObject();
    PrepareProperties();
}

// ---------------------------------------------------------------------------------------------
// Display and validation

QString TKClass_PendraO_GroundMass::UserClassName() const
{
    const QString name = IsGenerator() ? Name() : TreeName();
    return name.isEmpty() ? Name() : name;
}

void TKClass_PendraO_GroundMass::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_PendraO_GroundMass::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // Replaces whatever GUID the item brought along, so that two ground models in a list do not
    // share one.
    SetGUID(NewGUIDString());
}

// The nodes appear in the order coordinates, analyses, units; a result shows just its units.
// HasCoordinates has to be settled before the tree is built, otherwise the coordinates node is
// left out.
void TKClass_PendraO_GroundMass::TreeViewUI_CreateChildNodes()
{
    const bool generator = IsGenerator();
    if (generator && HasCoordinates && FCoordinates)
        TreeViewUI_AddChildClass(FCoordinates.get());
    if (generator)
        if (TKClass_PendraO_Analyses* analyses = PendraO_Analyses())
            TreeViewUI_AddChildClass(analyses);
    if (TKClass_PendraO_GroundUnits* units = PendraO_GroundUnits())
        TreeViewUI_AddChildClass(units);
}

void TKClass_PendraO_GroundMass::AfterInitEditor()
{
    TK_Kolvex::AfterInitEditor();
    TreeViewUI_ExpandNode(true);
    TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    // Leads the user straight to the input that ClassIsValid will demand.
    if (IsGenerator() && analyses && analyses->Count() == 0)
        analyses->TreeViewUI_SelectNode();
}

bool TKClass_PendraO_GroundMass::ClassIsValid(TTK_ValidInfo& validInfo)
{
    const TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    // A missing analyses object is treated like an empty list. For a valid ground model validInfo
    // is left untouched.
    if (!IsGenerator() || (analyses && analyses->Count() > 0))
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = MessageText(TK_PendraO_GroundMass_impl::kMsgNoAnalysis);
    return false;
}

TKXMLNode* TKClass_PendraO_GroundMass::PendraXML(TKXMLNode* parentNode, bool useInObjectIDs, bool writeAnalysisResult) const
{
    using A = TPendraXMLAttribute;
    // The same callback supplies the attributes of both element kinds. It captures by reference
    // and is meant for use during this call.
    TKXMLNode* node = PendraXMLAddElement(
        parentNode, writeAnalysisResult ? TPendraXMLElement::GroundmassModel : TPendraXMLElement::GroundmassModelGenerator,
        [&](A attribute) { return PendraXMLGeneratorAttribute(attribute, useInObjectIDs, *this); });
    if (!node)
        return nullptr;
    if (const TKClass_InputPropertiesValues* values = GroundModelPropertiesValues())
        values->PendraXML(node);
    // Units are written in list order, which is the order of depth, since each unit starts where
    // the one before it ends.
    const TKClass_PendraO_GroundUnits* units = PendraO_GroundUnits();
    for (qsizetype i = 0; units && i < units->Count(); ++i) {
        if (const TKClass_PendraO_GroundUnit* unit = units->GroundUnit(i))
            unit->PendraXML(node, writeAnalysisResult);
    }
    return node;
}
