/*
 * Edits an operation's name and its list of ids, with the definitions those ids can refer to
 * listed below. One frame serves layers, packets and sequences: SetupEdits asks the object for its
 * operation type and picks matching captions, candidate collection and id property. The candidates
 * come from the owning layer query.
 */
#include "queries/frames/FRM_SVQ_Operation.h"

#include "core/messages/MessageText.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QHeaderView>

TKFRM_SVQ_Operation::TKFRM_SVQ_Operation(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 320);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeSVQNameEdit(this, FramePanel(), TKClass_SVQ_Operation::PropOperationName, 100, 8, 252);
    // The box title, the label and the list's column header start empty because their wording
    // depends on the operation type, which is known only in SetupEdits.
    GBIDs = MakeSVQGroupBox(FramePanel(), "GBIDs", QString(), 8, 36, 344, 52);
    EDIDs = MakeSVQIDEdit(this, GBIDs, "EDIDs", 8, 22, 328, [this]() -> TKClass_IDList* {
        auto* operation = PropertyObjectAs<TKClass_SVQ_Operation>();
        return operation ? operation->IDs() : nullptr;
    });
    SetPropertyTag(EDIDs, TKClass_SVQ_Operation::ObjIDs);
    LBCandidates = MakeFrameLabel(FramePanel(), "LBCandidates", QString(), 8, 96);
    LVCandidates = MakeSVQDefinitionList(FramePanel(), "LVCandidates", QString(), 8, 114, 344, 198);
}

void TKFRM_SVQ_Operation::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* operation = PropertyObjectAs<TKClass_SVQ_Operation>();
    if (!operation)
        return;
    EDName->SetText(operation->OperationName());
    EDIDs->SetText(SVQIDListText(operation->IDs()));
    TKClass_SVQ_LayerQuery* query = OwningLayerQuery(operation);
    const TKClass_SVQ_Definitions* definitions = query ? query->Definitions() : nullptr;
    // These values describe layers and apply to every type but 1 and 2. Captions, collection and
    // id property must change together, since the list reads each candidate's id through
    // idProperty; a new type needs its own case that sets all five.
    quint16 panel = 4398, label = 4412, column = 4089;
    // Without an owning query there are no definitions, and the candidates stay null in each case.
    TK_Kolvex* candidates = definitions ? definitions->Layers() : nullptr;
    quint8 idProperty = TKClass_SVQ_Layer::PropLayerID;
    switch (operation->GetOperationType()) {
    case 1:
        panel = 4471, label = 4472, column = 4458;
        candidates = definitions ? definitions->Pakete() : nullptr;
        idProperty = TKClass_SVQ_Paket::PropPaketID;
        break;
    case 2:
        panel = 4507, label = 4508, column = 4466;
        candidates = definitions ? definitions->Folgen() : nullptr;
        idProperty = TKClass_SVQ_Folge::PropFolgeID;
        break;
    default:
        break;
    }
    GBIDs->setTitle(MessageText(panel));
    LBCandidates->setText(MessageText(label));
    // The label keeps its size when the text changes, so it is fitted to the new text here.
    LBCandidates->adjustSize();
    LVCandidates->headerItem()->setText(0, MessageText(column));
    FillSVQDefinitionList(LVCandidates, candidates, idProperty);
}
