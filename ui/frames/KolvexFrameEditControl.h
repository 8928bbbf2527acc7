#pragma once

// Controls with an edit mode of their own (grids, tree lists, sign and font boxes) implement
// this interface, so that a property frame switches them with its other inputs without knowing
// their classes. A frame's edit-mode walk calls SetFrameEditMode on every such control it owns;
// CancelFrameEditMode calls CancelDataEdit, which ends a pending in-place edit without leaving
// the control's edit mode.
class IKolvexFrameEditControl {
public:
    virtual ~IKolvexFrameEditControl() = default;
    virtual void SetFrameEditMode(bool EditMode) = 0;
    virtual void CancelDataEdit() {}
};
