/*
 * Shows the name and colour of the bound palette entry and writes each edit straight back to it.
 * SetupEdits carries values from the entry to the controls, the two change handlers carry them
 * back, and FInSetup keeps the first direction from setting off the second.
 */
#include "graphics/primitives/frames/FRM_NamedColor.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/primitives/TK_NamedColor.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_NamedColor::TKFRM_NamedColor(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    LBName = new TKolvexLabel(FramePanel());
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->SetCaption(MessageText(2051) + u':');
    LBName->move(8, 8);
    EDName = new TKolvexEdit(FramePanel());
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setGeometry(8, 26, 240, 21);
    connect(EDName, &QLineEdit::textChanged, this, &TKFRM_NamedColor::NameChanged);
    ColorBox = new TKolvexGDIComboBox(FramePanel());
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->SetGDIStyle(sbsColor);
    ColorBox->SetCustomColorStyle(true);
    ColorBox->setGeometry(8, 55, 240, 22);
    connect(ColorBox, &TKolvexGDIComboBox::GDIChanged, this, &TKFRM_NamedColor::ColorChanged);
    SetDesignSize(320, 85);
}

void TKFRM_NamedColor::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* entry = PropertyObjectAs<TKClass_NamedColor>();
    // A changed text emits textChanged, so NameChanged runs during loading too and relies on its
    // FInSetup test to leave the entry alone.
    EDName->setText(entry ? entry->UserClassName() : QString());
    ColorBox->SetGDIColor(entry ? entry->Color() : 0);
}

void TKFRM_NamedColor::NameChanged()
{
    auto* entry = PropertyObjectAs<TKClass_NamedColor>();
    if (FInSetup || !entry)
        return;
    // Only the text handed to the entry is trimmed; the edit keeps what was typed, so a space
    // typed before the next word survives.
    entry->SetUserClassName(TrimRightText(EDName->text()));
    RefreshClassName();
    PropertyChange(208);
}

void TKFRM_NamedColor::ColorChanged()
{
    auto* entry = PropertyObjectAs<TKClass_NamedColor>();
    if (FInSetup || !entry)
        return;
    entry->SetColor(ColorBox->GDIColor());
    PropertyChange(201);
}
