/*
 * Edits the object-manager options of a query: two check boxes bound directly to their properties
 * and two comma-separated id lists. The lists go through StoreIDs when an edit is left or
 * confirmed; it parses the text, puts the former ids back into the edit if parsing fails, and
 * reports a change if the ids differ. SetupEdits fills the controls from the object under the
 * setup guard.
 */
#include "queries/frames/FRM_KQConfigKOM.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQConfig.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_KQConfigKOM::TKFRM_KQConfigKOM(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 150);
    CBAllowOpen = MakeFrameCheckBox(FramePanel(), "CBAllowOpen", MessageText(5813), 8, 8, 344);
    BindBoolean(CBAllowOpen, TKClass_KQConfigKOM::PropAllowOpenChildNodes, 303);
    CBDetails = MakeFrameCheckBox(FramePanel(), "CBDetails", MessageText(5815), 8, 30, 344);
    BindBoolean(CBDetails, TKClass_KQConfigKOM::PropDetailsForChildsNodes, 303);
    GBMethods = new TKolvexGroupBox(FramePanel());
    GBMethods->setObjectName(QStringLiteral("GBMethods"));
    GBMethods->setTitle(MessageText(4877));
    GBMethods->setGeometry(8, 56, 344, 86);
    LBQuery = MakeFrameLabel(GBMethods, "LBQuery", FrameCaptionWithColon(1062), 8, 24);
    EDQuery = MakeFrameEdit(GBMethods, "EDQuery", 170, 20, 166);
    LBResults = MakeFrameLabel(GBMethods, "LBResults", FrameCaptionWithColon(1091), 8, 54);
    EDResults = MakeFrameEdit(GBMethods, "EDResults", 170, 50, 166);
    SetPropertyTag(EDQuery, TKClass_KQConfigKOM::ObjMethodListQuery);
    SetPropertyTag(EDResults, TKClass_KQConfigKOM::ObjMethodListResultObjects);
    // Stored when the edit is left, so that a half-typed list raises nothing.
    connect(EDQuery, &QLineEdit::editingFinished, this, [this] { StoreIDs(EDQuery, true); });
    connect(EDResults, &QLineEdit::editingFinished, this, [this] { StoreIDs(EDResults, false); });
}

// ForQuery picks the list that belongs to Edit, so the two arguments must match as they do in the
// constructor's connections.
void TKFRM_KQConfigKOM::StoreIDs(TKolvexEdit* Edit, bool ForQuery)
{
    auto* config = PropertyObjectAs<TKClass_KQConfigKOM>();
    if (FInSetup || !config)
        return;
    TKClass_IDList* list = ForQuery ? config->MethodListQuery() : config->MethodListResultObjects();
    if (!list)
        return;
    // Taken before parsing because it serves twice: as the text to restore after an error and as
    // the reference for detecting a change.
    const QString before = list->GetSeparatedIDs(u',');
    try {
        list->SetSeparatedIDs(Edit->Text(), u',', false, false);
    } catch (const EConvertError& error) {
        KolvexInteraction().Inform(error.Message(), windowTitle(), mtError);
        // The guard covers the restoring of the text, so that it is not treated as another edit.
        // Just the edit is put back here; that the list still holds its former ids relies on
        // SetSeparatedIDs leaving it alone when it throws.
        TKFrameSetup setup(this);
        Edit->SetText(before);
        return;
    }
    // editingFinished also comes without new ids, for example when Return is pressed on an
    // untouched edit. Comparing the lists rather than the typed text avoids a change report in
    // that case.
    if (list->GetSeparatedIDs(u',') != before)
        PropertyChange(303);
}

void TKFRM_KQConfigKOM::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* config = PropertyObjectAs<TKClass_KQConfigKOM>();
    if (!config)
        return;
    CBAllowOpen->setChecked(config->AllowOpenChildNodes());
    CBDetails->setChecked(config->DetailsForChildsNodes());
    // A missing list is shown as an empty edit; StoreIDs in turn ignores input for it.
    EDQuery->SetText(config->MethodListQuery() ? config->MethodListQuery()->GetSeparatedIDs(u',') : QString());
    EDResults->SetText(config->MethodListResultObjects() ? config->MethodListResultObjects()->GetSeparatedIDs(u',')
                                                         : QString());
}

void TKFRM_KQConfigKOM::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    CBAllowOpen->setChecked(true);
    CBDetails->setChecked(true);
}
