#pragma once

#include "core/collections/TK_Coll.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/document/TK_GraphicBasic.h"   // TGraphicAnchorType

class TKClass_Graphic;
class TKClass_GraphicElementar;
class TKClass_MultiAnchorsGrp;
class TKClass_MultiObjectsGrp;

constexpr quint16 MultiSelectedObjectsClassID = 162;

// Target becomes Rect for the first rectangle (Any false) and the union with it afterwards.
void UniteExtent(TKRect& Target, const TKRect& Rect, bool& Any);
constexpr quint16 MultiObjectsGrpClassID = 164;
constexpr quint16 MultiAnchorsGrpClassID = 1055;

// The property object of several selected elements (class id 162): the document keeps one
// (K4_MultiSelected) and fills it while it counts the selection. It refers to the elements
// without owning them, and its tests tell the editor which group commands the selection allows.
// The two tree nodes are the group functions (164) and the anchors (1055).
class TKClass_MultiSelectedObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MultiSelectedObjects, TK_Kolvex)
public:
    static constexpr quint8 ObjGroupFunctions = 2;
    static constexpr quint8 ObjGroupAnchors = 3;

    // The selected elements, in counting order; never owned.
    TObjPointerColl& SelectedObjects() { return FSelectedObjects; }
    const TObjPointerColl& SelectedObjects() const { return FSelectedObjects; }
    qsizetype Count() const { return FSelectedObjects.Count(); }
    TKClass_GraphicElementar* Element(qsizetype index) const;
    // Forgets the elements without freeing them.
    void Clear() { FSelectedObjects.DeleteAll(); }

    TKClass_MultiObjectsGrp* GroupFunctions() const;
    TKClass_MultiAnchorsGrp* GroupAnchors() const;

    // The graphic of the first selected element; none when nothing is selected.
    TKClass_Graphic* GetParentGraphic() const;
    // N: the selected elements. At least two, none of group type, none inside a group.
    bool CanCreateGroup(qint32& N) const;
    // N: the selected elements of group type; false as soon as one is not a plain group.
    bool CanDestroyGroup(qint32& N) const;
    // N: the selected elements that are no group and lie inside a group.
    bool CanDisableGrpElements(qint32& N) const;
    // N: the selected elements of group type.
    bool CanEnableGrpElements(qint32& N) const;
    // N: the selected plain groups and frames; false with frames of both kinds.
    bool CanJoinGroups(qint32& N) const;
    // The union of the extents; false and an empty rectangle when nothing is selected.
    bool GetExtRSumme(TKRect& ARect) const;
    bool HasElementsInGroup() const;
    // Anchor type and dynamic positioning of every selected element's placement.
    void SetAnchorType(TGraphicAnchorType Value, bool ADynamic);

    // Message 3115 "Multiple selection", image 20, help 2419; nothing to the clipboard; the
    // tree shows the group functions and the anchors and opens on the group functions.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 20; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    void TreeViewUI_CreateChildNodes() override;
    TK_Kolvex* TreeViewUI_DefaultClass() override;

protected:
    TKClass_MultiSelectedObjects() = default;
    ~TKClass_MultiSelectedObjects() override;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    TObjPointerColl FSelectedObjects;
};

// The tree node of the group functions (164): message 3118 "Group", image 62, help 2417.
class TKClass_MultiObjectsGrp : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MultiObjectsGrp, TK_Kolvex)
public:
    TKClass_MultiSelectedObjects* MultiSelection() const;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 62; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_MultiObjectsGrp() = default;
    void InitHelpClassID() override;
};

// The tree node of the anchors (1055): message 8678 "Anchors", image 408.
class TKClass_MultiAnchorsGrp : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MultiAnchorsGrp, TK_Kolvex)
public:
    TKClass_MultiSelectedObjects* MultiSelection() const;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 408; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_MultiAnchorsGrp() = default;
    void InitHelpClassID() override;
};
