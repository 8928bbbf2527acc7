#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_KolvexObjectPath;

// The object data an insert through a path may carry (the class XML of the new object); larger
// data is refused before it is decoded.
constexpr qint64 KolvexObjectPathMaxObjectData = qint64(64) * 1024 * 1024;

// The application object: the first step of every object path ("KolvexApplication"). The
// database subsystem gives it its children (the databases and the system configuration) and
// their path look-ups; here it has none. Class id 1065.
class TKClass_KolvexApplication : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexApplication, TK_Kolvex)
public:
    // An empty path gets one step marked invalid (4697) and fails; otherwise step 0 must name
    // KolvexApplication (any letter case): it is then marked successful, else invalid.
    bool API_CheckApplicationPath(TKClass_KolvexObjectPath* kolvexObjectPath);
    // After the check, the object the path addresses from this object (from step 1); for a path
    // of one step a fresh application root held by step 0. None when the check or a step fails.
    // The result belongs to its tree or to a step, never to the caller.
    TK_Kolvex* API_ReadObject(TKClass_KolvexObjectPath* kolvexObjectPath);
    // After the check: the last step names the class of a new object under the object the
    // steps before it address; that parent's ObjectPathInsertObject inserts it from the object
    // data, after the rights check (ObjectPathRights). A path of fewer than two steps gets a step
    // marked invalid; an unknown class marks the last step invalid; object data larger than
    // KolvexObjectPathMaxObjectData and any error mark it cpts_Exception with the error's text.
    void API_InsertObject(TKClass_KolvexObjectPath* kolvexObjectPath, const QVariant& objectData);

    // A fresh application root, held by the step's KolvexClassInstance.
    TK_Kolvex* ObjectPathLastItem(TKClass_KolvexObjectPathItem* pathItem) override;

protected:
    TKClass_KolvexApplication() = default;
};
