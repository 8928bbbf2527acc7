/*
 * Edits a palette font through a name field and an embedded frame that is looked up by class name
 * at run time. Binding and loading are each passed on to that sub-frame after this frame's own
 * part, and each step tolerates its absence.
 */
#include "graphics/primitives/frames/FRM_NamedFont.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/primitives/TK_NamedFont.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_NamedFont::TKFRM_NamedFont(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    LBName = new TKolvexLabel(FramePanel());
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->SetCaption(MessageText(2051) + u':');
    LBName->move(8, 8);
    EDName = new TKolvexEdit(FramePanel());
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setGeometry(8, 26, 240, 21);
    connect(EDName, &QLineEdit::textChanged, this, &TKFRM_NamedFont::NameChanged);
    // The name edit ends at 26 + 21 = 47, so a sub-frame starts at 55; without one the frame is 55
    // high.
    qint32 bottom = EDName->y() + EDName->height();
    if (const TK3PropertyFrameClass frame = FindFrameClassByName(QStringLiteral("TKFRM_FontBasic"))) {
        SubFrameFont = MakeSubPropertyFrameOf(frame, FramePanel(), this, QStringLiteral("SubFrameFont"), 0, bottom + 8);
        // Creation can yield null as well, in which case the height still follows from the name
        // edit.
        if (SubFrameFont)
            bottom = SubFrameFont->BottomEnd();
    }
    SetDesignSize(320, bottom + 8);
}

void TKFRM_NamedFont::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (SubFrameFont) {
        const auto* entry = dynamic_cast<TKClass_NamedFont*>(AProperty);
        // An object of another class passes null on, so the sub-frame isn't left bound to the font
        // of the previous entry.
        SubFrameFont->SetPropertyClassObject(entry ? entry->Font() : nullptr, AParentFrameHandler);
    }
}

void TKFRM_NamedFont::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* entry = PropertyObjectAs<TKClass_NamedFont>();
    EDName->setText(entry ? entry->EntryName() : QString());
    if (SubFrameFont)
        SubFrameFont->SetupEdits();
}

void TKFRM_NamedFont::NameChanged()
{
    auto* entry = PropertyObjectAs<TKClass_NamedFont>();
    if (FInSetup || !entry)
        return;
    // Stored before RefreshClassName and the change report, so both run with the new name in
    // place.
    entry->SetEntryName(TrimRightText(EDName->text()));
    RefreshClassName();
    PropertyChange(208);
}
