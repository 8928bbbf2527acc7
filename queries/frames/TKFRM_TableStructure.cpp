#include "queries/frames/TKFRM_TableStructure.h"

#include "queries/frames/QueriesFramesControls.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_TableStructure::TKFRM_TableStructure(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 170);
    const struct {
        const char* Label;
        const char* Edit;
        quint16 Caption;
        TKolvexEdit** Target;
    } rows[] = {
        {"LBName", "EDName", 2475, &EDName},
        {"LBDescriptor", "EDDescriptor", 3956, &EDDescriptor},
        {"LBOptions", "EDOptions", 7081, &EDOptions},
        {"LBTableType", "EDTableType", 8122, &EDTableType},
        {"LBLanguage", "EDLanguage", 4319, &EDLanguage},
        {"LBInvType", "EDInvType", 3673, &EDInvType},
    };
    int top = 8;
    for (const auto& row : rows) {
        MakeFrameLabel(FramePanel(), row.Label, FrameCaptionWithColon(row.Caption), 8, top + 4);
        *row.Target = MakeFrameEdit(FramePanel(), row.Edit, 150, top, 202);
        (*row.Target)->SetReadOnly(true);
        top += 27;
    }
}

void TKFRM_TableStructure::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* structure = PropertyObjectAs<TKClass_TableStructure>();
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    if (!description)
        return;
    EDName->SetText(description->Tab_Name());
    EDDescriptor->SetText(description->Tab_Desc());
    EDOptions->SetText(QString::number(description->Tab_Opt()));
    EDTableType->SetText(QString::number(description->Tab_Type()));
    EDLanguage->SetText(QString::number(description->Tab_LanguageID()));
    EDInvType->SetText(description->Tab_InvestigationType());
}
