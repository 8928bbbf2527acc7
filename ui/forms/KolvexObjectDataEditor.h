#pragma once

#include "ui/forms/KolvexFormTypes.h"

// The object data editor as the main window's commands and the other subsystems drive it. The
// editor's method form (TBAS_EDITOR) implements the interface and is found as the running
// window of CWT_BASEditor; a window that does not implement it is driven as one that answers
// with the neutral defaults below.

// The pages of the object data editor, in their order (0 to 9).
enum GBEditorType : quint8 {
    NoEditor,
    TITEditor,
    LNKEditor,
    HEXTEditor,
    SCHEditor,
    SEDEditor,
    ASBEditor,
    SNDEditor,
    HNMEditor,
    DMDEditor,
};

class IKolvexObjectDataEditor {
public:
    // Makes the page the active one.
    virtual void SwitchToEditor(GBEditorType AEditor) {}
    // The page an automation client names: 1 general data, 2 layers, 3 samples, 4 well
    // construction, 5 data sequences, 6 additional comments.
    virtual void COMSwitchToEditor(qint32 AEditor) {}
    // Switches edit mode on or off.
    virtual void SetEditMode(bool AllowEdit) {}
    // Puts the focus into the edit element of the active page.
    virtual void SetEditFocus() {}
    // Saves the pending changes of the object; false when saving failed.
    virtual bool SaveBaseEditChanges() { return true; }
    // Opens the customer address list.
    virtual void CallPRAD2Addressen() {}

protected:
    ~IKolvexObjectDataEditor() = default;
};

// The running object data editor of the main window; null when none is open (or the running
// window of CWT_BASEditor does not implement the interface).
IKolvexObjectDataEditor* RunningObjectDataEditor();
