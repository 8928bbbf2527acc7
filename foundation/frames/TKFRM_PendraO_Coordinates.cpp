/*
 * Shows an input mask over the first record of a table that belongs to the ground mass around the
 * bound object. SetPropertyClassObject looks up that ground mass, SetupEdits builds the mask panel
 * anew, and FrameIsValid carries the edits into the record. Without a ground mass, record,
 * registration or mask there is no panel.
 */
#include "foundation/frames/TKFRM_PendraO_Coordinates.h"

#include "foundation/TK_PendraO_GroundMass.h"
#include "layers/editor/TITNOTE.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

using namespace Qt::StringLiterals;

TKFRM_PendraO_Coordinates::TKFRM_PendraO_Coordinates(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(420, 200);
    SetAlignClient(true);
}

TKFRM_PendraO_Coordinates::~TKFRM_PendraO_Coordinates() = default;

void TKFRM_PendraO_Coordinates::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentGroundMass = AProperty ? ObjectAs<TKClass_PendraO_GroundMass>(
                                       AProperty->GetParentClass(TK_KolvexClass::Of<TKClass_PendraO_GroundMass>()))
                                 : nullptr;
}

void TKFRM_PendraO_Coordinates::SetupEdits()
{
    TKFrameSetup setup(this);
    // The old panel belongs to the record shown before, so it goes first. The pointer is cleared
    // at once, because the early returns below leave the frame without a panel.
    delete FNote;
    FNote = nullptr;
    TKClass_Table* table = ParentGroundMass ? ParentGroundMass->K1GROOPTTable() : nullptr;
    TKClass_Record* record = table && table->GetTableData()->RecordCount() > 0 ? table->GetTableData()->Record(0) : nullptr;
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    if (!record || !registration)
        return;
    const TKolvexSharedMask mask = registration->LoadKolvexMask(u"K1GRCOOR"_s);
    if (!mask)
        return;
    FNote = TTitelNote::CreateKolvexPanelDS(FramePanel(), table->GetTableStructure(), record, u"K1GROOPT"_s, mask,
                                            ShowEnabled(), false);
    FNote->KolvexObject = ParentGroundMass->KolvexObject();
    FNote->move(6, 10);
}

void TKFRM_PendraO_Coordinates::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    if (FNote)
        FNote->SetEditMode(EditMode, false);
}

bool TKFRM_PendraO_Coordinates::FrameIsValid(bool ShowErrorMessage)
{
    if (!FNote)
        return true;
    if (FNote->HasSyntaxMsg(becsd_unknown)) {
        if (ShowErrorMessage)
            FNote->ShowErrorFieldAndMsg();
        return false;
    }
    // Validation has an effect here: it posts the edits. That must come before the refresh, which
    // would otherwise work from the old record.
    FNote->PostDataEdit();
    if (ParentGroundMass)
        ParentGroundMass->RefreshFieldContentOnSVObject();
    return true;
}
