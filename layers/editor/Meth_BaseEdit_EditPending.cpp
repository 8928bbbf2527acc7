/*
 * Switches edit mode with the object's read-only state checked on the way in and a save on the way
 * out, and keeps the flag, the edit button and the editors in step.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "projects/TK_KolvexObject.h"

#include <QtWidgets/QAbstractButton>

namespace {
constexpr int kTagEdit = 102;
}

void TBAS_EDITOR::SetEditModeAndApply(bool Value)
{
    InEditMode = Value;
    SetToolDown(kTagEdit, Value);
    SetControlStatus();
    SetControlText();
    ApplyEditModeToEditors();
}

void TBAS_EDITOR::SetEditMode(bool AllowEdit)
{
    if (AllowEdit == InEditMode || !KolvexObject)
        return;
    if (AllowEdit && ObjectIsReadOnly())
        return;
    // A failed save returns here with edit mode still on, so the input stays editable.
    if (!AllowEdit && !UpdateAndSaveObject(true, true))
        return;
    SetEditModeAndApply(AllowEdit);
}

bool TBAS_EDITOR::CanSaveObject()
{
    if (KolvexInteraction().ActionRunning() || !KolvexObject)
        return false;
    if (AnDefSV)
        ToggleGeneralDataDefaults();
    return UpdateAndSaveObject(true, false);
}

bool TBAS_EDITOR::ObjectIsReadOnly() const
{
    return KolvexObject && (KolvexObject->GetObjectReadOnly() || KolvexObject->PENDRA_InvalidConfigFile());
}
