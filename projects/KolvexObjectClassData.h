#pragma once

#include <QtCore/QString>

class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKClass_Tables;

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

// The dynamic measurement data (class 897) kept as class data of an object's table of type 37:
// its result tables, each with its table description (descriptor and name). The measurement
// data class implements it beside TK_Kolvex; class data that does not gives the object no
// dynamic measurement data.
class IKolvexDynamicMeasurementData {
public:
    // The data tables in their order; none when there are none.
    virtual TKClass_Tables* GetDataTables() const = 0;

protected:
    ~IKolvexDynamicMeasurementData() = default;
};
