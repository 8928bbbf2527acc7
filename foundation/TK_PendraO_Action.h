#pragma once

// STORED FORMAT: the class data of the link's foundation-action objects and the predefined
// foundations of the link configuration. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "foundation/PendraAnalysesOwner.h"
#include "projects/KolvexObjectClassData.h"

class TKClass_InputPropertiesValues;
class TKClass_InputPropertiesValuesCollection;
class TKClass_KolvexObject;
class TKClass_PendraO_Analyses;
class TKClass_Pendra_FoundationType;
class TKXMLNode;

// A foundation action (load case) of an object, a predefined foundation of a foundation type,
// or the configuration's template of new actions (class id 810).
class TKClass_PendraO_Action : public TK_Kolvex, public IPendraAnalysesOwner, public IKolvexObjectClassData {
    TK_DECLARE_CLASS(TKClass_PendraO_Action, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropGUID = 2;
    static constexpr quint8 ObjInputPropertiesValues = 3;
    static constexpr quint8 ObjSubInputPropertyValues = 4;
    static constexpr quint8 PropFoundationTypeGUID = 5;
    static constexpr quint8 PropComment = 6;
    static constexpr quint8 PropTreeName = 7;
    static constexpr quint8 ObjPendraO_Analyses = 8;
    static constexpr quint8 PropUnitSystemGUID = 9;
    static constexpr quint8 PropIsConfigCustom = 10;
    static constexpr quint8 PropVariationName = 11;
    static constexpr quint8 PropFullName = 12;
    static constexpr quint8 PropConfigVersion = 13;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString FoundationTypeGUID() const { return GetPVString(PropFoundationTypeGUID); }
    void SetFoundationTypeGUID(const QString& value) { SetPVString(PropFoundationTypeGUID, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }
    QString TreeName() const { return GetPVString(PropTreeName); }
    void SetTreeName(const QString& value) { SetPVString(PropTreeName, value); }
    QString UnitSystemGUID() const { return GetPVString(PropUnitSystemGUID); }
    void SetUnitSystemGUID(const QString& value) { SetPVString(PropUnitSystemGUID, value); }
    // The "Custom foundation" flag of a predefined foundation.
    bool IsConfigCustom() const { return GetPVBoolean(PropIsConfigCustom); }
    void SetIsConfigCustom(bool value) { SetPVBoolean(PropIsConfigCustom, value); }
    QString VariationName() const { return GetPVString(PropVariationName); }
    void SetVariationName(const QString& value) { SetPVString(PropVariationName, value); }
    QString FullName() const { return GetPVString(PropFullName); }
    void SetFullName(const QString& value) { SetPVString(PropFullName, value); }
    QString ConfigVersion() const { return GetPVString(PropConfigVersion); }
    void SetConfigVersion(const QString& value) { SetPVString(PropConfigVersion, value); }

    TKClass_InputPropertiesValues* InputPropertiesValues() const;
    // One value set per foundation section.
    TKClass_InputPropertiesValuesCollection* SubInputPropertyValues() const;
    TKClass_PendraO_Analyses* PendraO_Analyses() const;

    // Run time: the analyses child was created anew instead of being taken from loaded data.
    bool AnalysesAdded = false;
    // Run time: an owner uses the action as a project template.
    bool IsProjectTemplate = false;

    // Inside a foundation type of the configuration; else in an object whose general-data
    // OBJECTOPT is 1; else (no object) not.
    bool IsGenerator() const override;
    // The configured foundation type of FoundationTypeGUID: the enclosing type when it is that
    // one, else found over the foundation classes of the enclosing (else the global)
    // configuration; none.
    TKClass_Pendra_FoundationType* GetFoundationType() const;
    // A generator with a foundation type takes its values from the foundation entries of the
    // norms chosen in its analyses, its sections (only for a type with sections) from their
    // section references; a result prepares what it holds read-only. A generator without
    // foundation type keeps its values.
    void PrepareProperties() override;
    // An old spudcan action whose analyses child was created anew gets the spudcan analysis
    // with its fixed norms.
    void PrepareOldSpudcans();
    void SetupUnitSystem();
    // The main values' count, times the sections' count for a type with sections.
    qint32 VariationCount() const;
    // The action's element: a generator's ActionGenerator (use-in-object-ids when asked, name,
    // guid) or a result's Action (variation, tree-name, full-name, name, guid), with the
    // foundation-type parameter, the values and, for a type with sections, one element per
    // section named by the type's SectionsName without blanks (a result's also without
    // "Generator"). Nothing, and none, without a foundation type.
    TKXMLNode* PendraXML(TKXMLNode* ParentNode, bool UseActionInAnalysisName, bool WriteAnalysisResult) const;

    // The display name into LONGNAME and SHORTNAME, TreeName into RESOBJNAME of the object.
    void RefreshFieldContentOnSVObject();
    // The object the action is the class data of; none.
    TKClass_KolvexObject* KolvexObject() const;

    // After loading into an object: the names into the object, PrepareOldSpudcans and
    // PrepareProperties.
    void PrepareAfterObjectLoad(TKClass_KolvexObject& KolvexObject, TKClass_DatabaseProject& Project) override;

    // Generator: Name or message 1042 "untitled"; result: TreeName; Name when still empty.
    QString UserClassName() const override;
    // 97 for a project template, else 341.
    qint32 ClassImageIndex() const override;
    // A generator shows its analyses; a type with sections adds the sections.
    void TreeViewUI_CreateChildNodes() override;
    void AfterInitEditor() override;
    // The foundation type's Name; empty without one.
    QString ClassBaseEditTitle() const override;
    bool HasClassEditPreview() const override;
    // The spudcan of the sections (and, for the edit preview, its hull), fitted into the
    // rectangle with the caller's pen and brush; nothing for another draw type.
    void DrawClassEditPreview(QPainter* drawDC, const QRect& destinationRectangle,
                              TTK_ClassPreviewOptions classPreviewOptions) override;

    // A new GUID, so that copies never share one; inside a configuration foundation type the
    // action takes that type and prepares its values.
    void AfterAddCollectionItem() override;

protected:
    TKClass_PendraO_Action() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};
