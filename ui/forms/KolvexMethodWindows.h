#pragma once

#include "ui/forms/KolvexFormTypes.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <functional>

class TK_Kolvex;
class TPJO_Database;

// The method windows that the main window's commands address, beside the object data editor
// (KolvexObjectDataEditor.h) and the graphics window (KolvexMainWindowServices.h). Each is
// implemented by the method form of its subsystem and found as the running window of its
// identifier; a command for a window that is not open, or that does not implement its
// interface, does nothing.

// The measurement editor (CWT_MESEditor).
class IKolvexMeasurementEditor {
public:
    // 1: the editor was started from outside with a parameter text and follows its changes.
    virtual qint32 MesEditMode() const = 0;
    virtual void SetMesEditMode(qint32 Mode) = 0;
    // The parameter text the editor starts with.
    virtual void SetStartParams(const QString& Params) = 0;
    // Releases the object and clears the editor (after an outside change).
    virtual void ReleaseAndClear() = 0;

protected:
    ~IKolvexMeasurementEditor() = default;
};

// The automatic measurement import (CWT_MesAutoImport).
class IKolvexMeasurementAutoImport {
public:
    virtual void SetParams(const QString& Params) = 0;

protected:
    ~IKolvexMeasurementAutoImport() = default;
};

// The document manager (CWT_ADCManager).
class IKolvexDocumentManager {
public:
    // The document entry the manager shows first.
    virtual void SetToEntryID(qint32 EntryID) = 0;
    // What the manager works on when the object data editor starts it: the project, the
    // interval identifier, the database and its node, the link name and kind (the document
    // archive's tree entry type) and whether the documents are read-only.
    virtual void SetPrimaryParams(const QString& ProjectID, const QString& InvID, TPJO_Database* Database,
                                  TK_Kolvex* DatabaseNode, const QString& LinkName, qint32 LinkKind,
                                  bool ReadOnly)
    {
    }
    // The manager was started from the object data editor.
    virtual void SetCallFromBaseEdit(bool Value) {}

protected:
    ~IKolvexDocumentManager() = default;
};

// The web-map display (CWT_GoogleMapDisplay).
class IKolvexWebMapWindow {
public:
    virtual void RebuildMap() = 0;

protected:
    ~IKolvexWebMapWindow() = default;
};

// The running window of the identifier as its interface; none when it is not open or does not
// implement it.
template <class TInterface>
TInterface* RunningMethodWindow(TMethodIdent Ident);

// The online support of the info menu, shown modally; installed by the data-exchange commands.
// Whether one is installed.
void InstallKolvexOnlineSupport(std::function<void()> Show);
bool ShowKolvexOnlineSupport();

// ---- Implementation

class TKolvexMethodForm;
TKolvexMethodForm* RunningMethodForm(TMethodIdent Ident);

template <class TInterface>
TInterface* RunningMethodWindow(TMethodIdent Ident)
{
    return dynamic_cast<TInterface*>(RunningMethodForm(Ident));
}
