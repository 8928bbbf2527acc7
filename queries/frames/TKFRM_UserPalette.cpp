/*
 * Edits a user palette in place: SetupEdits loads the name and the three flags into the controls,
 * and the signal handlers write each edit straight back to the palette object. Handlers do nothing
 * without a palette or while FInSetup holds, which keeps loading apart from editing. A new name
 * also refreshes the caption and posts a change, while a flag is just stored.
 */
#include "queries/frames/TKFRM_UserPalette.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "queries/frames/QueriesFramesControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_UserPalette_impl {
namespace {

constexpr quint16 kChangeName = 208;

// The children of a group are placed relative to it, so moving a group takes its check boxes
// along. The first group ends at 37 + 66 = 103 and the second at 109 + 44 = 153, within the design
// height of 160.
TKolvexGroupBox* makeGroup(QWidget* parent, const char* name, quint16 caption, int top, int height)
{
    auto* group = new TKolvexGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setTitle(MessageText(caption));
    group->setGeometry(8, top, 344, height);
    return group;
}

} // namespace
} // namespace TKFRM_UserPalette_impl

TKFRM_UserPalette::TKFRM_UserPalette(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UserPalette_impl;
    SetDesignSize(360, 160);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 100, 8, 252);
    SetPropertyTag(EDName, TKClass_UserPalette::PropPaletteName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* palette = PropertyObjectAs<TKClass_UserPalette>();
        if (FInSetup || !palette)
            return;
        // Runs on each change of the text. Trailing blanks are cut from the stored name but not
        // from the field, so a user can type "Red " on the way to "Red 2" while the palette holds
        // "Red". The name is stored first because the caption refresh and the change message
        // follow from it.
        palette->SetPaletteName(TrimRightText(EDName->Text()));
        RefreshClassName();
        PropertyChange(kChangeName);
    });

    GBSigns = makeGroup(FramePanel(), "GBSigns", 3258, 37, 66);
    CBBackColor = MakeFrameCheckBox(GBSigns, "CBBackColor", MessageText(3259), 12, 20, 320);
    CBSignColor = MakeFrameCheckBox(GBSigns, "CBSignColor", MessageText(3260), 12, 42, 320);
    GBSymbols = makeGroup(FramePanel(), "GBSymbols", 3262, 109, 44);
    CBSymbolOutLine = MakeFrameCheckBox(GBSymbols, "CBSymbolOutLine", MessageText(3263), 12, 20, 320);
    SetPropertyTag(CBSignColor, TKClass_UserPalette::PropAssignSignColor);
    SetPropertyTag(CBSymbolOutLine, TKClass_UserPalette::PropAssignSymbolOutLine);

    // The flags post nothing; the editor notices them by comparing with its copy.
    auto flag = [this](TKolvexCheckBox* box, void (*store)(TKClass_UserPalette&, bool)) {
        // The store function is captured by value, so the connection outlives the local helper.
        // That works with a plain function pointer because the three lambdas passed below capture
        // nothing.
        connect(box, &QAbstractButton::toggled, this, [this, store](bool checked) {
            if (auto* palette = PropertyObjectAs<TKClass_UserPalette>(); palette && !FInSetup)
                store(*palette, checked);
        });
    };
    flag(CBBackColor, [](TKClass_UserPalette& palette, bool value) { palette.AssignBackColor = value; });
    flag(CBSignColor, [](TKClass_UserPalette& palette, bool value) { palette.SetAssignSignColor(value); });
    flag(CBSymbolOutLine, [](TKClass_UserPalette& palette, bool value) { palette.SetAssignSymbolOutLine(value); });
}

void TKFRM_UserPalette::SetupEdits()
{
    // Held for the whole load: setText and setChecked emit the signals connected in the
    // constructor, and the handlers would write half-loaded values back.
    TKFrameSetup setup(this);
    const auto* palette = PropertyObjectAs<TKClass_UserPalette>();
    if (!palette)
        return;
    EDName->SetText(palette->PaletteName());
    CBBackColor->setChecked(palette->AssignBackColor);
    CBSignColor->setChecked(palette->AssignSignColor());
    CBSymbolOutLine->setChecked(palette->AssignSymbolOutLine());
}
