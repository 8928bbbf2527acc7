#pragma once

#include <QtCore/QString>

class TKClass_DatabaseProject;
class TKClass_KolvexObject;

// What a class kept as class data of a project object prepares once a project has loaded it into
// the object: the ground-description borehole its samples, the foundation-analysis classes their
// properties. Such a class implements it beside TK_Kolvex; loading asks every loaded class-data
// object for it.
class IKolvexObjectClassData {
public:
    // The class's user class name becomes the object's LONGNAME and SHORTNAME before the
    // preparation runs.
    virtual bool NamesItsObject() const { return false; }
    virtual void PrepareAfterObjectLoad(TKClass_KolvexObject& KolvexObject, TKClass_DatabaseProject& Project) = 0;
    // The object's project id and number changed (INVID_ChangePRBINVID): class data that keeps
    // INVIDs of the object re-bases them. Nothing here.
    virtual void ObjectINVIDChanged(const QString& NewPRJID, qint32 NewLOCID) {}

protected:
    ~IKolvexObjectClassData() = default;
};
