#pragma once

// STORED FORMAT: the scenes of site plans, stored in plans and in plan-scenario files
// ("Kolvex20-PSCENE" 0.17, old id 3109; version 16 with 8-bit texts, 15 and older the previous
// version's scene list). A change needs a round-trip test.

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

class TColl;
class TKClass_SitePlanScene;
class TKClass_SitePlanScenes;
class TKLO_PScenen;

// What the scenes and the parameters of a site plan ask of the plan they belong to; the site
// plan implements it, and they find it as their nearest ancestor that does. Outside a plan
// these requests do nothing.
class ISitePlanOwner {
public:
    virtual TKClass_SitePlanScenes* SitePlanScenes() const = 0;
    // The plan holds at least one object.
    virtual bool SitePlanHasObjects() const = 0;
    // Gives the scene its own drawing layer in the plan's graphic.
    virtual void CheckSitePlanLayers(TKClass_SitePlanScene* Scene) = 0;
    // The scene is about to be deleted: the plan removes its elements and its layer.
    virtual void BeforeDeleteSitePlanScene(TKClass_SitePlanScene* Scene) = 0;
    // The plan's parameters changed (the layout overview learns it).
    virtual void QView_ParametersChanged() = 0;

protected:
    ~ISitePlanOwner() = default;
};

// The nearest ancestor of the object (the object itself excluded) that is a site plan; none.
ISitePlanOwner* FindSitePlanOwner(const TK_Kolvex* Object);

// One scene of a site plan (class id 296): what is drawn once per plan (a map frame) or once per
// object (a point symbol, the tag line to it, a label). The scene object (1) is of the class the
// scene kind needs, stored with its own class id.
class TKClass_SitePlanScene : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanScene, TK_Kolvex)
public:
    static constexpr quint8 ObjSceneObject = 1;
    static constexpr quint8 PropSceneName = 2;
    static constexpr quint8 PropOldNumber = 3;
    static constexpr quint8 PropOffsetX = 4;
    static constexpr quint8 PropOffsetY = 5;
    static constexpr quint8 PropVisible = 6;
    static constexpr quint8 PropLayer = 7;

    // The scene kinds (element types).
    static constexpr qint32 SceneMapFrame = 21;
    static constexpr qint32 SceneText = 24;
    static constexpr qint32 SceneTagLine = 25;
    static constexpr qint32 SceneSymbol = 38;
    // The text kind of the previous version's scenes.
    static constexpr qint32 OldSceneText = 34;

    QString SceneName() const { return GetPVString(PropSceneName); }
    void SetSceneName(const QString& value) { SetPVString(PropSceneName, value); }
    qint16 OldNumber() const { return GetPVInt16(PropOldNumber); }
    void SetOldNumber(qint16 value) { SetPVInt16(PropOldNumber, value); }
    qint16 OffsetX() const { return GetPVInt16(PropOffsetX); }
    void SetOffsetX(qint16 value) { SetPVInt16(PropOffsetX, value); }
    qint16 OffsetY() const { return GetPVInt16(PropOffsetY); }
    void SetOffsetY(qint16 value) { SetPVInt16(PropOffsetY, value); }
    bool Visible() const { return GetPVBoolean(PropVisible); }
    void SetVisible(bool value) { SetPVBoolean(PropVisible, value); }
    qint16 Layer() const { return GetPVInt16(PropLayer); }
    void SetLayer(qint16 value) { SetPVInt16(PropLayer, value); }

    // The scene object, or none.
    TK_Kolvex* SceneObject() const;
    // Replaces the scene object by the object (taken over; none leaves the scene without one).
    void SetSceneObject(TKOwned<TK_Kolvex> Object);
    // 25 for a line, 38 for a symbol, 24 for a text, 21 for a map frame, tested in that order;
    // 0 for anything else or none.
    qint32 SceneType() const;
    // A new scene object for the kind: a map frame (21), a text "$LONGNAME$" (24), a line (25)
    // or a symbol (38); any other kind leaves the scene without object.
    void PrepareScene(qint32 ElementType);
    // Gives the scene its own layer in its plan (CheckSitePlanLayers).
    void CheckSceneLayer();

    // ---- Run time ----
    // The legend descriptions and orders of the symbols read from the data, name=value lines
    // keyed by the symbol number.
    TStringList SymbolLegendDescriptions;
    TStringList SymbolLegendOrders;

    // The scene's name.
    QString UserClassName() const override;
    // The image of the scene object's class; the class's own without one.
    qint32 ClassImageIndex() const override;
    // Layer 0, then a layer of its own.
    void AfterUserAddCollectionItem() override;
    // An object of the scene object's class may be pasted (change 203, message 4496 "Site plan
    // scene"); it replaces the scene object's content.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;
    // The parts of the scene object: a text's parameters and font, a symbol's four parts, a map
    // frame's border, grid and labels, a tag line's line.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_SitePlanScene() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The scenes of a site plan (class id 297), drawn in order; a plan-scenario file holds one. A
// new collection gets the four default scenes: map frame, point symbol, tag line and borehole
// name.
class TKClass_SitePlanScenes : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_SitePlanScenes, TK_Kolvex)
public:
    TKClass_SitePlanScene* Scene(qsizetype Index) const;
    // Appends a scene of the name prepared for the kind.
    TKClass_SitePlanScene* AddScene(const QString& Name, qint32 ElementType);
    // A tag-line scene exists.
    bool HasAnstrichScene() const;
    // The smallest number of divisions among the map frames whose grid uses a fixed number of
    // them; 0 when there is none.
    qint16 MinGridStepCount() const;
    // The layer numbers of the scenes in order, joined by ",".
    QString GetLayersIDs() const;
    void ResetLayerIDs();
    // The previous version's scene list: every scene is replaced.
    void CONV3TO5(const TKLO_PScenen& V3Scenes);

    // "Kolvex20-PSCENE" 0.17 with the old id 3109.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // A plan-scenario file: the header checked (1633, 1627); above version 16 the scenes as
    // stored, 16 with 8-bit texts, 15 and older converted from the previous version's list.
    // The loader's modes are as before afterwards, also after a failure.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

    // Message 3654 "Site plan scenarios".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 48; }
    // New scenes by class choice with the add, duplicate, delete, up and down buttons, change
    // 238, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Message 1084 "New"; a map frame, a point symbol, a borehole name and, while the plan has
    // no tag-line scene, a tag line.
    QString ListViewUI_SelectNewClass(TColl* newClasses) override;
    // The plan removes the scene's elements and layer; always allowed.
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The default scenes for an empty collection (for one read from a file only with
    // DefaultScenesOnLoad).
    void AfterInitProperties() override;

    // A file read without scenes gets the default scenes; off, it stays empty (so that the
    // scene list can tell a file that holds none).
    bool DefaultScenesOnLoad = true;

protected:
    TKClass_SitePlanScenes() = default;
    void InitProperties() override;

private:
    bool FLoadingFile = false;
};
