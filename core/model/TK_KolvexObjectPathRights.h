#pragma once

#include <QtCore/QtGlobal>

#include <memory>

class TK_Kolvex;
class TKClass_KolvexObjectPath;
class TKClass_KolvexObjectPathItem;

// The rights check of objects inserted through object paths. Paths reach the program from other
// processes, so the application object asks this check before any parent inserts an object.
// The user and rights subsystem installs its own check; until then the installed default
// refuses nothing.
class IKolvexObjectPathRights {
public:
    virtual ~IKolvexObjectPathRights() = default;
    // Raises EKolvexError (with the reason as message) when the current user may not insert an
    // object of the class with the id under the parent, as the step describes. The path holds
    // the steps up to the parent. Here: nothing is refused.
    virtual void CheckInsertObject(const TKClass_KolvexObjectPath& parentPath, const TK_Kolvex& parent,
                                   quint16 kolvexClassGUID, const TKClass_KolvexObjectPathItem& pathItem) const;
};

// The process-wide check: the installed one, else the default. Installing none restores the
// default; FreeObjectPathRights releases an installed check.
const IKolvexObjectPathRights& ObjectPathRights();
void InstallObjectPathRights(std::unique_ptr<IKolvexObjectPathRights> rights);
void FreeObjectPathRights();
