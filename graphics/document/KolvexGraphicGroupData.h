#pragma once

#include <QtCore/QtGlobal>

class TFlexPages;
class TKClass_GraphicElementar;
class TKClass_LoadedKolvexObject;

// What changed in a child that reports to its group.
enum TKL_PUType : quint8 {
    KLPU_Delete = 0,
    KLPU_Text = 1,
    KLPU_Move = 2,
    KLPU_Master = 3,
    KLPU_NoMaster = 4,
};

// The data operations of a graphic group (class id 117) that the element base forwards to: the
// group implements this interface beside its element base, and the elements inside it find it
// on their nearest ancestor of the group's class. The group declares the rest of its data
// operations (project, database, queries, measurement data, page ranges) with its class.
class IKolvexGraphicGroupData {
public:
    // The loaded object the elements of the group draw (in a multi-object frame the object being
    // drawn); none when the group holds no object. Not owned by the caller.
    virtual TKClass_LoadedKolvexObject* GetFirstFrameObject() = 0;
    // Grows the group around its children with the allowance (1/10 mm); whether anything
    // changed. Nothing here.
    virtual bool Explose(qint32 Zugabe);
    // The group is updating its children itself (a child's report is then not wanted).
    virtual bool InParentUpdate() const;
    // A child changed; nothing here.
    virtual void ParentUpdate(TKClass_GraphicElementar* Child, TKL_PUType UpdateType);

    // ---- What the depth layout of the children asks (none, 0 and nothing here: a plain group) ----
    // The page split that the master element fills and the followers read. Owned by the group.
    virtual TFlexPages* GetGroupFlexPages();
    // The current master element: the first depth column whose IsMaster is set. Not owned.
    virtual TKClass_GraphicElementar* GetGroupMasterElement();
    // Elects the master element anew and returns it (none without a depth column of positive
    // final depth). Not owned.
    virtual TKClass_GraphicElementar* SetGroupMasterElement();
    // The largest vertical base offset (BasePY) among the borehole-log and well children.
    virtual qint32 GetMaxBasePY() const;
    // Takes scale and inclination from the fields of the frame object.
    virtual void CheckScaleField();

protected:
    ~IKolvexGraphicGroupData() = default;
};
