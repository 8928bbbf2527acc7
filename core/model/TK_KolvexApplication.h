#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_KolvexObjectPath;

// The object data an insert through a path may carry (the class XML of the new object); larger
// data is refused before it is decoded.
constexpr qint64 KolvexObjectPathMaxObjectData = qint64(64) * 1024 * 1024;

// The application object: the first step of every object path ("KolvexApplication"). Its
// children, the databases (1) and the system configuration (2), are made by their class ids
// (1067, 1064) once the database subsystem has registered them; a child whose class is not
// registered is left out. Class id 1065.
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

    static constexpr quint8 ObjDatabases = 1;
    static constexpr quint8 ObjSystemConfiguration = 2;
    static constexpr quint16 DatabasesClassID = 1067;
    static constexpr quint16 SystemConfigurationClassID = 1064;
    // The children (not owned by the caller); none when their class is not registered.
    TK_Kolvex* Databases() const { return GetObjectAs<TK_Kolvex>(ObjDatabases); }
    TK_Kolvex* SystemConfiguration() const { return GetObjectAs<TK_Kolvex>(ObjSystemConfiguration); }

protected:
    TKClass_KolvexApplication() = default;
    void InitProperties() override;
};

// The one application root of the run (not owned): the start-up code creates it after the
// class registrations and sets it here, and frees it at shutdown after clearing it; test
// fixtures do the same. None before. Returns the previous one.
TKClass_KolvexApplication* SetKolvexApplicationRoot(TKClass_KolvexApplication* Root);
TKClass_KolvexApplication* KolvexApplicationRoot();
