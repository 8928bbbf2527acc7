#pragma once

#include <QtCore/QtGlobal>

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

protected:
    ~IKolvexGraphicGroupData() = default;
};
