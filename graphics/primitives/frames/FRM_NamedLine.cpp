/*
 * Edits a palette line through a name field and an optional embedded line frame found by its class
 * name. The name is written here, while the line itself is handed to the sub-frame, which is bound
 * in SetPropertyClassObject and loaded in SetupEdits.
 */
#include "graphics/primitives/frames/FRM_NamedLine.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_Line.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_NamedLine::TKFRM_NamedLine(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    LBName = new TKolvexLabel(FramePanel());
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->SetCaption(MessageText(2051) + u':');
    LBName->move(8, 8);
    EDName = new TKolvexEdit(FramePanel());
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setGeometry(8, 26, 240, 21);
    connect(EDName, &QLineEdit::textChanged, this, &TKFRM_NamedLine::NameChanged);
    // Tracks the lowest used edge: 47 after the name edit, then the end of the sub-frame if there
    // is one. The design height adds a margin of 8.
    qint32 bottom = EDName->y() + EDName->height();
    if (const TK3PropertyFrameClass frame = FindFrameClassByName(QStringLiteral("TKFRM_BasicLineHorz"))) {
        SubFrameLine = MakeSubPropertyFrameOf(frame, FramePanel(), this, QStringLiteral("SubFrameLine"), 0, bottom + 8);
        if (SubFrameLine)
            bottom = SubFrameLine->BottomEnd();
    }
    SetDesignSize(320, bottom + 8);
}

void TKFRM_NamedLine::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (SubFrameLine) {
        const auto* entry = dynamic_cast<TKClass_NamedLine*>(AProperty);
        // The sub-frame is bound to the line inside the entry, not to the entry; null is passed
        // when the object is no named line.
        SubFrameLine->SetPropertyClassObject(entry ? entry->Line() : nullptr, AParentFrameHandler);
    }
}

void TKFRM_NamedLine::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* entry = PropertyObjectAs<TKClass_NamedLine>();
    EDName->setText(entry ? entry->EntryName() : QString());
    if (SubFrameLine)
        SubFrameLine->SetupEdits();
}

void TKFRM_NamedLine::NameChanged()
{
    auto* entry = PropertyObjectAs<TKClass_NamedLine>();
    // Ignores text set by SetupEdits, and edits made while no named line is bound.
    if (FInSetup || !entry)
        return;
    entry->SetEntryName(TrimRightText(EDName->text()));
    RefreshClassName();
    PropertyChange(208);
}
