#pragma once

// STORED FORMAT: the scenes of cross sections, stored in graphic documents and scenario files
// of every age. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/TK_View3DRenderer.h"

#include <QtCore/QString>

#include <memory>

class TKClass_GraphicElementar;
class TKClass_SectionObject;
class TKClass_SectionSceneObjects;
class TKLO_SScenen;

// Which objects a scene applies to. Stored as its ordinal.
enum TSectionSceneObjectsType : quint8 { ssot_user, ssot_left, ssot_right };
// Where a distance ruler lies. Stored as its ordinal.
enum TSectionSceneYPosition : quint8 { ssyp_top, ssyp_bottom };

// One row of the scene types: the element kind, the class id of its template, the tree image
// and the message that names a new scene of the kind.
struct TKSectionSceneType {
    quint8 Type;
    quint16 TemplateClassID;
    qint32 ImageIndex;
    quint16 NameMessage;
};
// The thirteen scene types in the order the new-scene list offers them.
constexpr TKSectionSceneType SectionSceneTypes[] = {
    {14, 177, 23, 1064},  {19, 191, 50, 1155},   {16, 227, 51, 1214},   {35, 134, 57, 1066},  {39, 198, 40, 1507},
    {18, 261, 77, 1069},  {17, 278, 78, 1231},   {15, 263, 83, 1065},   {45, 251, 71, 3033},  {43, 310, 114, 1513},
    {38, 1009, 19, 1061}, {26, 1010, 421, 4692}, {53, 1100, 407, 8837},
};
// The row of the element kind; none.
const TKSectionSceneType* FindSectionSceneType(quint8 Type);

// What a new generated element takes over from its scene's template: the parameters (the
// element's own sub-object of the template's class becomes a copy of the template), the graphic
// symbol of a symbol template, or the outline and curve of a ground-level template.
enum TKSectionTemplateCopy : quint8 { sttc_Parameters, sttc_Symbol, sttc_GroundLevel };
// One row of the generated elements: the scene's element kind, the class id of the element
// made for it and what the element takes from the template.
struct TKSectionElementClass {
    quint8 SceneType;
    quint16 ElementClassID;
    TKSectionTemplateCopy Copy;
};
// The element class of every scene kind. Elements are made by class id, so a class that is not
// registered builds no element.
constexpr TKSectionElementClass SectionElementClasses[] = {
    {14, 178, sttc_Parameters},   // borehole log
    {15, 264, sttc_Parameters},   // well
    {16, 228, sttc_Parameters},   // depth scale
    {17, 279, sttc_Parameters},   // ground water
    {18, 262, sttc_Parameters},   // samples
    {19, 209, sttc_Parameters},   // variable text (the text output)
    {26, 115, sttc_GroundLevel},  // ground-level polyline
    {35, 138, sttc_Parameters},   // data sequence
    {38, 145, sttc_Symbol},       // symbol
    {39, 199, sttc_Parameters},   // symbol log
    {43, 241, sttc_Parameters},   // chart
    {45, 250, sttc_Parameters},   // report
    {53, 850, sttc_Parameters},   // distance ruler
};
// The row of the scene kind; none.
const TKSectionElementClass* FindSectionElementClass(quint8 SceneType);
// The element takes over from the template what the row names; with PropertiesOnly a chart's
// or data sequence's parameters take only their property values.
void ApplySectionSceneTemplate(TKClass_GraphicElementar& Element, const TKSectionElementClass& Row,
                               const TK_Kolvex& Template, bool PropertiesOnly = false);

// One thing drawn for the objects of a cross section (class id 221): a template element with a
// name, size, offsets, visibility and the rule which objects it applies to.
class TKClass_SectionScene : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionScene, TK_Kolvex)
public:
    static constexpr quint8 PropID = 1;
    static constexpr quint8 ObjSceneObject = 2;
    static constexpr quint8 PropSceneName = 3;
    static constexpr quint8 PropUserWide = 4;
    static constexpr quint8 PropOffsetX = 5;
    static constexpr quint8 PropOffsetY = 6;
    static constexpr quint8 PropVisible = 7;
    static constexpr quint8 PropSceneObjectsType = 8;
    static constexpr quint8 PropUserHeight = 9;
    static constexpr quint8 PropSectionSceneYPosition = 10;

    // 1 to 50 within the section.
    quint8 ID() const { return GetPVByte(PropID); }
    void SetID(quint8 value) { SetPVByte(PropID, value); }
    TK_Kolvex* GetSceneObject() const { return GetObjectAs<TK_Kolvex>(ObjSceneObject); }
    // Takes the template over (none: no template); it stands first among the children.
    void SetSceneObject(TKOwned<TK_Kolvex> Object);
    QString SceneName() const { return GetPVString(PropSceneName); }
    void SetSceneName(const QString& value) { SetPVString(PropSceneName, value); }
    // -1: the element's own width.
    qint16 UserWide() const { return GetPVInt16(PropUserWide); }
    void SetUserWide(qint16 value) { SetPVInt16(PropUserWide, value); }
    qint16 OffsetX() const { return GetPVInt16(PropOffsetX); }
    void SetOffsetX(qint16 value) { SetPVInt16(PropOffsetX, value); }
    qint16 OffsetY() const { return GetPVInt16(PropOffsetY); }
    void SetOffsetY(qint16 value) { SetPVInt16(PropOffsetY, value); }
    bool Visible() const { return GetPVBoolean(PropVisible); }
    void SetVisible(bool value) { SetPVBoolean(PropVisible, value); }
    // A stored value beyond ssot_right reads as ssot_user.
    TSectionSceneObjectsType SceneObjectsType() const;
    void SetSceneObjectsType(TSectionSceneObjectsType value) { SetPVByte(PropSceneObjectsType, value); }
    qint16 UserHeight() const { return GetPVInt16(PropUserHeight); }
    void SetUserHeight(qint16 value) { SetPVInt16(PropUserHeight, value); }
    // A stored value beyond ssyp_bottom reads as ssyp_bottom.
    TSectionSceneYPosition SectionSceneYPosition() const;
    void SetSectionSceneYPosition(TSectionSceneYPosition value) { SetPVByte(PropSectionSceneYPosition, value); }

    // ---- Run time ----
    // The first element generated for the scene in the current recalculation; not owned.
    TK_Kolvex* FrameInfoHandler = nullptr;
    // The element's own width.
    qint32 DefaultUserWide = 400;
    // The tree node of the objects the scene applies to; never stored.
    TKOwned<TKClass_SectionSceneObjects> SectionSceneObjects;
    // The scene's vector layer for a 3-D view; none until PrepareView3DLayer.
    std::unique_ptr<IKolvexVectorLayer3D> GISLayerPointer;

    // The element kind of the template (the table); 0 for another template or none.
    quint8 SceneObjectType() const;
    // The id as decimal text: the name of the scene's generated elements.
    QString SceneElementNameIdent() const;
    // Visible, and for ssot_user the object's scene ids hold the id, for ssot_left the object
    // is the left-most, for ssot_right the right-most.
    bool AppliesToObject(const TKClass_SectionObject& Object) const;
    // The template of the kind with the defaults of its row; nothing for another kind or a
    // template class that is not registered.
    void PrepareScene(quint8 Type);
    // A data sequence with a measurement series, a report or a chart.
    bool RequiresObjectLink() const;
    // The sign and symbol libraries the template needs.
    void LoadSgnSymTabs();
    // A new vector layer for the scene, replacing the previous one (elements given that one must
    // be given the new one). For a text template it gets the text field "LabelText" of width
    // 250, labels from it and a white marker of size 1.
    void PrepareView3DLayer();

    // SceneName.
    QString UserClassName() const override;
    // The image of the template's row; 1 for another template.
    qint32 ClassImageIndex() const override;
    // With an object of the template's class on the clipboard: paste as a class (203).
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The template becomes a copy of the pasted object of its class.
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;
    // Inside a section: the first free id, added to every object of the section.
    void AfterAddCollectionItem() override;
    // The frame descriptor of the distance ruler for a ruler template.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // FrameInfoHandler when it is a graphic element; none.
    TK_Kolvex* GetFrameInfoHandler() override;
    // The template's children by its class, then the objects node for ssot_user.
    void TreeViewUI_CreateChildNodes() override;
    // LoadSgnSymTabs.
    void AfterInitProperties() override;

protected:
    TKClass_SectionScene() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;
};

// The scenes of a cross section (class id 222).
class TKClass_SectionScenes : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_SectionScenes, TK_Kolvex)
public:
    // Scene ids are 1 to this.
    static constexpr qint32 MaxSceneID = 50;

    TKClass_SectionScene* Scene(qsizetype Index) const;
    TKClass_SectionScene* FindSceneByID(quint8 ID) const;
    // The smallest id from 1 to 50 no scene has; -1 when all are used.
    qint32 GetFreeSceneID() const;
    // A new scene of the name with the template of the kind; none, with the user told (message
    // 13300), when all 50 ids are used.
    TKClass_SectionScene* AddScene(const QString& Name, quint8 Type);
    // On an empty list the four default scenes: the log, the borehole name and the depth scales
    // left and right.
    void CheckDefaultScenes();
    // The list emptied, then the log and the borehole name.
    void CheckDefaultScenesView3D();
    bool RequiresObjectLink() const;
    void ResetFrameInfoHandler();
    // The previous major version's scene list: its scenes of known kinds with their templates
    // converted.
    void CONV3TO5(const TKLO_SScenen& Old);

    // "Kolvex20-SSCENE" 0.17 with the old id 3101.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // A profile-scenario stream: the header checked (1633, 1627); above version 16 the scenes as
    // stored, 16 with 8-bit texts, 15 and older converted from the previous version's list. The
    // loader's modes are as before afterwards, also after a failure.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

    // Message 3652 "Cross-section scenarios".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 180; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The thirteen kinds, each prepared; caption message 1084 "New".
    QString ListViewUI_SelectNewClass(TColl* newClasses) override;
    // False, with the user told, when all 50 ids are used.
    bool BeforeUserAddCollectionItem() override;
    // Inside a section the section drops the scene's id and positions from its objects.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;

protected:
    TKClass_SectionScenes() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The tree node of the objects a scene applies to (class id 987). No properties.
class TKClass_SectionSceneObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionSceneObjects, TK_Kolvex)
public:
    // Message 3513 "Objects to display".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 222; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_SectionSceneObjects() = default;
    void InitHelpClassID() override;
};

// The frame key of a distance-ruler scene: no model of its own.
class TKFrame_SectionSceneObjectInfo : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_SectionSceneObjectInfo, TK_Kolvex)
protected:
    TKFrame_SectionSceneObjectInfo() = default;
};

// Tells the user that a section holds 50 scenes, the most it can hold.
void ReportSectionScenesFull();
