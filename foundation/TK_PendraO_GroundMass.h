#pragma once

// STORED FORMAT: the class data of the link's ground-model objects ("K1GRGRM"). A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "foundation/PendraAnalysesOwner.h"
#include "foundation/TK_PendraO_Coordinates.h"
#include "projects/KolvexObjectClassData.h"
#include "tables/TK_Table.h"

class TKClass_InputPropertiesValues;
class TKClass_KolvexObject;
class TKClass_PendraO_Analyses;
class TKClass_PendraO_GroundUnits;
class TKXMLNode;

// The ground model of an object (class id 804): the subsoil description the analysis works
// on, kept as the class data of the object. A generator (general-data OBJECTOPT 1) is edited by
// the user and has analyses; a result was written back by a run and is shown read-only.
class TKClass_PendraO_GroundMass : public TK_Kolvex, public IPendraAnalysesOwner, public IKolvexObjectClassData {
    TK_DECLARE_CLASS(TKClass_PendraO_GroundMass, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropGUID = 2;
    static constexpr quint8 PropComment = 3;
    static constexpr quint8 ObjPendraO_Analyses = 4;
    static constexpr quint8 ObjPendraO_GroundUnits = 5;
    static constexpr quint8 PropTreeName = 6;
    static constexpr quint8 ObjGroundModelPropertiesValues = 7;
    static constexpr quint8 PropUnitSystemGUID = 8;
    static constexpr quint8 PropVariationName = 9;
    static constexpr quint8 PropFullName = 10;
    static constexpr quint8 PropConfigVersion = 11;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }
    QString TreeName() const { return GetPVString(PropTreeName); }
    void SetTreeName(const QString& value) { SetPVString(PropTreeName, value); }
    QString UnitSystemGUID() const { return GetPVString(PropUnitSystemGUID); }
    void SetUnitSystemGUID(const QString& value) { SetPVString(PropUnitSystemGUID, value); }
    QString VariationName() const { return GetPVString(PropVariationName); }
    void SetVariationName(const QString& value) { SetPVString(PropVariationName, value); }
    QString FullName() const { return GetPVString(PropFullName); }
    void SetFullName(const QString& value) { SetPVString(PropFullName, value); }
    QString ConfigVersion() const { return GetPVString(PropConfigVersion); }
    void SetConfigVersion(const QString& value) { SetPVString(PropConfigVersion, value); }

    TKClass_PendraO_Analyses* PendraO_Analyses() const;
    TKClass_PendraO_GroundUnits* PendraO_GroundUnits() const;
    TKClass_InputPropertiesValues* GroundModelPropertiesValues() const;

    // Run time: the object type has coordinates that can be edited here.
    bool HasCoordinates = false;
    // Run time: a copy of the object's table "K1GROOPT"; none outside an object.
    TKClass_Table* K1GROOPTTable() const { return FK1GROOPTTable.get(); }
    // Run time: the coordinates node, with this ground model as its parent.
    TKClass_PendraO_Coordinates* Coordinates() const { return FCoordinates.get(); }

    // The ground model lies in an object whose general-data OBJECTOPT is 1.
    bool IsGenerator() const override;
    // The ground-model values, then the values of every unit.
    void PrepareProperties() override;
    void PrepareGroundModelProperties();
    void PrepareGroundUnitProperties();
    // The unit system applied to the ground-model values and to every unit's values and bottom.
    void SetupUnitSystem();
    // Variation count of the ground-model values times that of the units.
    qint32 VariationCount() const;

    // The ground model's element: a generator's GroundmassModelGenerator (use-in-object-ids when
    // asked, name, guid) or a result's GroundmassModel (variation, tree-name, full-name, name,
    // guid), with the values and one element per ground unit.
    TKXMLNode* PendraXML(TKXMLNode* parentNode, bool useInObjectIDs, bool writeAnalysisResult) const;

    // From the enclosing object: LONGNAME and SHORTNAME := Name, a first K1GROOPT record, the
    // copy of that table and HasCoordinates. Nothing outside an object.
    void PrepareDataFromKolvexObject();
    // Back to the enclosing object: the names, RESOBJNAME := TreeName and, with coordinates,
    // the coordinate fields and their dependent fields. Nothing outside an object.
    void RefreshFieldContentOnSVObject();
    // The object the ground model is the class data of; none.
    TKClass_KolvexObject* KolvexObject() const;

    // Loading into a project object: PrepareDataFromKolvexObject, then PrepareProperties.
    void PrepareAfterObjectLoad(TKClass_KolvexObject& KolvexObject, TKClass_DatabaseProject& Project) override;

    // Name for a generator, TreeName for a result; Name when that is empty.
    QString UserClassName() const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // A new GUID.
    void AfterAddCollectionItem() override;
    // Expands the node; a generator without analyses selects its analyses node.
    void AfterInitEditor() override;
    void TreeViewUI_CreateChildNodes() override;
    // A generator needs an analysis (4232); a result is always valid.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

protected:
    TKClass_PendraO_GroundMass() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TKOwned<TKClass_Table> FK1GROOPTTable;
    TKOwned<TKClass_PendraO_Coordinates> FCoordinates;
};

// Collects the references of the lists into one without duplicate parameter GUIDs (first kept)
// and a summary with all of them, works out the automatic type and builds the values from the
// configuration's parameters, removing values no reference needs.
class TKClass_InputPropertyRefs;
void PendraPrepareValuesFromRefs(TKClass_InputPropertiesValues& values, const QList<const TKClass_InputPropertyRefs*>& refLists,
                                 const QString& unitSystemGUID);
