/*
 * Edits the name, visibility, height, alignment and vertical offset of a scene through a reduced
 * set of controls. SetupEdits loads them from the scene, and each change signal passes through
 * EditScene, which stores the value and reports it unless the frame is filling itself. Lengths are
 * converted by SectionSceneTenthsOfMM, shared with the general scene frame, so both round and
 * limit entries alike. No field depends on another here, so nothing has to be enabled or disabled
 * after an edit.
 */
#include "graphics/sections/frames/TKFRM_SectionSceneObjectInfo.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/sections/TK_SectionScene.h"
#include "graphics/sections/frames/TKFRM_SectionScene.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

namespace TKFRM_SectionSceneObjectInfo_impl {
namespace {

constexpr quint16 kChangeSceneObjects = 227;
constexpr quint16 kChangePositions = 228;
constexpr quint16 kChangeMarked = 293;

// The upper limit is the largest length whose tenths fit the 16-bit property: 3276.7 mm is 32767.
TKolvexSpinEdit* MakeMM(QWidget* parent, const char* name, int left, int top, double minimum)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, 90, 1);
    spin->SetMinValue(minimum);
    spin->SetMaxValue(SectionSceneMaxMM);
    spin->SetIncrement(1);
    return spin;
}

} // namespace
} // namespace TKFRM_SectionSceneObjectInfo_impl

TKFRM_SectionSceneObjectInfo::TKFRM_SectionSceneObjectInfo(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    namespace impl = TKFRM_SectionSceneObjectInfo_impl;
    using S = TKClass_SectionScene;
    QWidget* panel = FramePanel();
    TKolvexGroupBox* name = MakeFrameGroupBox(panel, "GBName", MessageText(2051), QRect(8, 8, 320, 74));
    EDName = MakeFrameEdit(name, "EDName", 8, 20, 304);
    CBVisible = MakeFrameCheckBox(name, "CBVisible", MessageText(5938), 8, 48, 300);
    TKolvexGroupBox* size = MakeFrameGroupBox(panel, "GBSize", MessageText(4627), QRect(8, 88, 320, 50));
    MakeFrameLabel(size, "LBHeight", GetResMessageColon(1243), 8, 23);
    EdHeight = impl::MakeMM(size, "EdHeight", 120, 20, 0.1);
    TKolvexGroupBox* position = MakeFrameGroupBox(panel, "GBPosition", MessageText(1256), QRect(8, 144, 320, 76));
    MakeFrameLabel(position, "LBAlign", GetResMessageColon(1048), 8, 23);
    RBTop = MakeFrameRadioButton(position, "RBTop", MessageText(1020), 120, 21, 80);
    RBBottom = MakeFrameRadioButton(position, "RBBottom", MessageText(1021), 204, 21, 80);
    MakeFrameButtonGroup(this, {RBTop, RBBottom});
    MakeFrameLabel(position, "LBOY", GetResMessageColon(1358), 8, 49);
    EdOY = impl::MakeMM(position, "EdOY", 200, 46, -SectionSceneMaxMM);

    SetPropertyTag(EDName, S::PropSceneName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        EditScene(TKFRM_SectionSceneObjectInfo_impl::kChangeMarked, [this](S& scene) {
            // Blanks are cut from the stored name only, not from the edit, so a user can type a
            // space and go on with the next word.
            QString text = EDName->Text();
            while (!text.isEmpty() && text.back().isSpace())
                text.chop(1);
            scene.SetSceneName(text);
            // Comes after SetSceneName so that the refresh finds the new name already stored.
            RefreshClassName();
        });
    });
    SetPropertyTag(CBVisible, S::PropVisible);
    connect(CBVisible, &QAbstractButton::toggled, this, [this](bool on) {
        EditScene(TKFRM_SectionSceneObjectInfo_impl::kChangeSceneObjects, [on](S& scene) { scene.SetVisible(on); });
    });
    SetPropertyTag(EdHeight, S::PropUserHeight);
    connect(EdHeight, &QLineEdit::textChanged, this, [this] {
        // The minimum of 1 keeps the height above zero: an entry read as 0 is stored as one tenth
        // of a millimetre.
        EditScene(TKFRM_SectionSceneObjectInfo_impl::kChangePositions,
                  [this](S& scene) { scene.SetUserHeight(SectionSceneTenthsOfMM(EdHeight->CheckedValue(), 1)); });
    });
    // Ties one radio button to one position value. The button being switched off also signals, and
    // skipping it leaves one write and one report for each change of alignment.
    const auto align = [this](TKolvexRadioButton* button, TSectionSceneYPosition position) {
        SetPropertyTag(button, S::PropSectionSceneYPosition);
        connect(button, &QAbstractButton::toggled, this, [this, position](bool on) {
            if (on)
                EditScene(TKFRM_SectionSceneObjectInfo_impl::kChangePositions,
                          [position](S& scene) { scene.SetSectionSceneYPosition(position); });
        });
    };
    align(RBTop, ssyp_top);
    align(RBBottom, ssyp_bottom);
    SetPropertyTag(EdOY, S::PropOffsetY);
    connect(EdOY, &QLineEdit::textChanged, this, [this] {
        // Uses the default minimum of -32767, which matches the field's lower limit of -3276.7 mm.
        EditScene(TKFRM_SectionSceneObjectInfo_impl::kChangePositions,
                  [this](S& scene) { scene.SetOffsetY(SectionSceneTenthsOfMM(EdOY->CheckedValue())); });
    });
    SetDesignSize(336, 228);
}

TKClass_SectionScene* TKFRM_SectionSceneObjectInfo::Scene() const
{
    return PropertyObjectAs<TKClass_SectionScene>();
}

// Takes the write as a callable, so the checks before it and the report after it stand in one
// place for all five properties.
template <class F>
void TKFRM_SectionSceneObjectInfo::EditScene(quint16 Code, F&& Write)
{
    TKClass_SectionScene* scene = Scene();
    // Leaves before Write both when no scene is attached and when the signal comes from SetupEdits
    // or the help mode filling the controls.
    if (FInSetup || !scene)
        return;
    Write(*scene);
    PropertyChange(Code);
}

void TKFRM_SectionSceneObjectInfo::SetupEdits()
{
    // Has to exist before the first SetText, otherwise loading a scene would count as editing it.
    TKFrameSetup setup(this);
    const TKClass_SectionScene* scene = Scene();
    if (!scene)
        return;
    EDName->SetText(scene->SceneName());
    CBVisible->setChecked(scene->Visible());
    // Division by 10.0 rather than 10 keeps the tenth: a stored 55 shows as 5.5, not 5.
    EdHeight->SetValue(scene->UserHeight() / 10.0);
    (scene->SectionSceneYPosition() == ssyp_top ? RBTop : RBBottom)->setChecked(true);
    EdOY->SetValue(scene->OffsetY() / 10.0);
}

void TKFRM_SectionSceneObjectInfo::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample name, check mark and height of 5 mm are for display only; the guard stops the
    // handlers from storing them in an attached scene.
    TKFrameSetup setup(this);
    EDName->SetText(MessageText(8837));
    CBVisible->setChecked(true);
    EdHeight->SetValue(5);
}
