#pragma once

class TKClass_LoadedKolvexObject;

// The data operations of a graphic group (class id 117) that the element base forwards to: the
// group implements this interface beside its element base, and the elements inside it find it
// on their nearest ancestor of the group's class. The group declares the rest of its data
// operations (project, database, queries, measurement data, page ranges) with its class.
class IKolvexGraphicGroupData {
public:
    // The loaded object the elements of the group draw (in a multi-object frame the object being
    // drawn); none when the group holds no object. Not owned by the caller.
    virtual TKClass_LoadedKolvexObject* GetFirstFrameObject() = 0;

protected:
    ~IKolvexGraphicGroupData() = default;
};
