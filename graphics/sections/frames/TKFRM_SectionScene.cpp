/*
 * Edits one section scene in place: SetupEdits copies the scene's properties into the controls,
 * and each control's change signal writes its value straight back. All writes go through
 * EditScene, which drops signals raised while the frame fills itself, stores the value, updates
 * the enabled state and then reports a change code. The scene is looked up afresh on each use
 * rather than kept in the frame. Its kind decides which groups are shown and which fields accept
 * input.
 */
#include "graphics/sections/frames/TKFRM_SectionScene.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/sections/TK_SectionScene.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace TKFRM_SectionScene_impl {
namespace {

constexpr quint16 kChangeSceneObjects = 227;
constexpr quint16 kChangePositions = 228;
constexpr quint16 kChangeMarked = 293;
// Values of SceneObjectType() that SetupEdits and ApplyEnabling test to choose which groups and
// fields are offered.
constexpr quint8 kSceneText = 19;
constexpr quint8 kSceneGroundLevel = 26;
constexpr quint8 kSceneSymbol = 38;
constexpr quint8 kSceneChart = 43;
constexpr quint8 kSceneReport = 45;
constexpr quint8 kSceneRuler = 53;

// Walks back from the end, so leading and inner blanks stay: " A B  " becomes " A B", and text
// made only of blanks becomes empty.
QString WithoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

TKolvexSpinEdit* MakeMM(QWidget* parent, const char* name, int left, int top, double minimum)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, 90, 1);
    spin->SetMinValue(minimum);
    spin->SetMaxValue(SectionSceneMaxMM);
    spin->SetIncrement(1);
    return spin;
}

} // namespace
} // namespace TKFRM_SectionScene_impl

qint16 SectionSceneTenthsOfMM(double MM, qint32 MinimumTenths)
{
    // The clamp runs on 64 bits before the narrowing cast, so a large entry saturates instead of
    // wrapping: 5000 mm gives 50000 and is stored as 32767. 0.25 mm gives 2.5, which rounds to the
    // even 2, and 0 mm with a minimum of 1 is stored as 1.
    return qint16(std::clamp<qint64>(RoundHalfEven(MM * 10.0), MinimumTenths, 32767));
}

TKFRM_SectionScene::TKFRM_SectionScene(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    namespace impl = TKFRM_SectionScene_impl;
    using S = TKClass_SectionScene;
    QWidget* panel = FramePanel();
    TKolvexGroupBox* name = MakeFrameGroupBox(panel, "GBName", MessageText(2051), QRect(8, 8, 320, 74));
    EDName = MakeFrameEdit(name, "EDName", 8, 20, 304);
    CBVisible = MakeFrameCheckBox(name, "CBVisible", MessageText(5938), 8, 48, 300);
    GBSize = MakeFrameGroupBox(panel, "GBSize", MessageText(4627), QRect(8, 88, 320, 76));
    MakeFrameLabel(GBSize, "LBWidth", GetResMessageColon(1242), 8, 23);
    RBAuto = MakeFrameRadioButton(GBSize, "RBAuto", MessageText(1356), 70, 21, 90);
    RBUser = MakeFrameRadioButton(GBSize, "RBUser", MessageText(1357), 70, 42, 100);
    MakeFrameButtonGroup(this, {RBAuto, RBUser});
    EdWidth = impl::MakeMM(GBSize, "EdWidth", 180, 20, 0.1);
    LBHeight = MakeFrameLabel(GBSize, "LBHeight", GetResMessageColon(1243), 120, 49);
    EdHeight = impl::MakeMM(GBSize, "EdHeight", 180, 46, 0.1);
    GBOffset = MakeFrameGroupBox(panel, "GBOffset", MessageText(1358), QRect(8, 170, 320, 50));
    MakeFrameLabel(GBOffset, "LBOX", QStringLiteral("X"), 8, 23);
    EdOX = impl::MakeMM(GBOffset, "EdOX", 24, 20, -SectionSceneMaxMM);
    MakeFrameLabel(GBOffset, "LBOY", QStringLiteral("Y"), 160, 23);
    EdOY = impl::MakeMM(GBOffset, "EdOY", 176, 20, -SectionSceneMaxMM);
    GBObjects = MakeFrameGroupBox(panel, "GBObjects", MessageText(4304), QRect(8, 226, 320, 86));
    RBObjectsUser = MakeFrameRadioButton(GBObjects, "RBObjectsUser", MessageText(4307), 8, 20, 300);
    RBObjectsLeft = MakeFrameRadioButton(GBObjects, "RBObjectsLeft", MessageText(4305), 8, 41, 300);
    RBObjectsRight = MakeFrameRadioButton(GBObjects, "RBObjectsRight", MessageText(4306), 8, 62, 300);
    MakeFrameButtonGroup(this, {RBObjectsUser, RBObjectsLeft, RBObjectsRight});

    SetPropertyTag(EDName, S::PropSceneName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        EditScene(TKFRM_SectionScene_impl::kChangeMarked, [this](S& scene) {
            scene.SetSceneName(TKFRM_SectionScene_impl::WithoutTrailingBlanks(EDName->Text()));
            RefreshClassName();
        });
    });
    SetPropertyTag(CBVisible, S::PropVisible);
    connect(CBVisible, &QAbstractButton::toggled, this, [this](bool on) {
        EditScene(TKFRM_SectionScene_impl::kChangeSceneObjects, [on](S& scene) { scene.SetVisible(on); });
    });
    SetPropertyTag(RBAuto, S::PropUserWide);
    SetPropertyTag(RBUser, S::PropUserWide);
    // Switching between the two buttons toggles both, so each handler acts only on the button
    // going on. The width -1 stands for automatic.
    connect(RBAuto, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            EditScene(TKFRM_SectionScene_impl::kChangePositions, [](S& scene) { scene.SetUserWide(-1); });
    });
    connect(RBUser, &QAbstractButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        EditScene(TKFRM_SectionScene_impl::kChangePositions, [this](S& scene) {
            // The element's width as it is now.
            scene.SetUserWide(qint16(std::clamp(scene.DefaultUserWide, 1, 32767)));
            // Must follow SetUserWide: SetupEdits reads the width back, and with -1 still stored
            // it would check RBAuto again. It puts the stored width into EdWidth, for example 255
            // as 25.5.
            SetupEdits();
        });
    });
    // Binds a spin edit to a 16-bit setter of the scene, with the minimum in tenths of a
    // millimetre. Width and height use 1, so a typed width can never turn into the automatic mark
    // -1, while offsets may be negative.
    const auto size = [this](TKolvexSpinEdit* spin, quint8 ident, qint32 minimum, void (S::*set)(qint16)) {
        SetPropertyTag(spin, ident);
        connect(spin, &QLineEdit::textChanged, this, [this, spin, minimum, set] {
            EditScene(TKFRM_SectionScene_impl::kChangePositions,
                      [spin, minimum, set](S& scene) { (scene.*set)(SectionSceneTenthsOfMM(spin->CheckedValue(), minimum)); });
        });
    };
    size(EdWidth, S::PropUserWide, 1, &S::SetUserWide);
    size(EdHeight, S::PropUserHeight, 1, &S::SetUserHeight);
    size(EdOX, S::PropOffsetX, -32767, &S::SetOffsetX);
    size(EdOY, S::PropOffsetY, -32767, &S::SetOffsetY);
    const auto objects = [this](TKolvexRadioButton* button, TSectionSceneObjectsType type) {
        SetPropertyTag(button, S::PropSceneObjectsType);
        connect(button, &QAbstractButton::toggled, this, [this, type](bool on) {
            if (!on)
                return;
            EditScene(TKFRM_SectionScene_impl::kChangeSceneObjects, [type](S& scene) {
                scene.SetSceneObjectsType(type);
                // Runs after the type is stored, so the child nodes are refreshed against the new
                // choice.
                scene.TreeViewUI_RefreshChildNodes(false);
            });
        });
    };
    objects(RBObjectsUser, ssot_user);
    objects(RBObjectsLeft, ssot_left);
    objects(RBObjectsRight, ssot_right);
    SetDesignSize(336, 320);
}

TKClass_SectionScene* TKFRM_SectionScene::Scene() const
{
    return PropertyObjectAs<TKClass_SectionScene>();
}

// Common path of all edits. Write receives a scene that is not null and only has to store its
// value; the template can be defined here because its callers are all in this source.
template <class F>
void TKFRM_SectionScene::EditScene(quint16 Code, F&& Write)
{
    TKClass_SectionScene* scene = Scene();
    // Without the FInSetup test, filling the controls would write each value back and report
    // changes the user never made.
    if (FInSetup || !scene)
        return;
    Write(*scene);
    // Enabling depends on the value just written, such as a width leaving -1, so it comes after
    // Write and before the change is reported.
    ApplyEnabling();
    PropertyChange(Code);
}

void TKFRM_SectionScene::SetupEdits()
{
    // Declared before the first control is touched, since setText and setChecked raise the same
    // signals as user input.
    TKFrameSetup setup(this);
    const TKClass_SectionScene* scene = Scene();
    if (!scene)
        return;
    EDName->SetText(scene->SceneName());
    CBVisible->setChecked(scene->Visible());
    const bool automatic = scene->UserWide() == -1;
    (automatic ? RBAuto : RBUser)->setChecked(true);
    // In automatic mode UserWide() is only the mark -1, so the default width is shown instead;
    // dividing by 10.0 keeps the decimal, 255 becoming 25.5.
    EdWidth->SetValue((automatic ? scene->DefaultUserWide : scene->UserWide()) / 10.0);
    EdHeight->SetValue(scene->UserHeight() / 10.0);
    EdOX->SetValue(scene->OffsetX() / 10.0);
    EdOY->SetValue(scene->OffsetY() / 10.0);
    switch (scene->SceneObjectsType()) {
    case ssot_left:
        RBObjectsLeft->setChecked(true);
        break;
    case ssot_right:
        RBObjectsRight->setChecked(true);
        break;
    // Any other stored type also falls back to the user choice, so one button of the group is
    // always set.
    default:
        RBObjectsUser->setChecked(true);
        break;
    }
    const bool groundLevel = scene->SceneObjectType() == TKFRM_SectionScene_impl::kSceneGroundLevel;
    GBSize->setVisible(!groundLevel);
    GBOffset->setVisible(!groundLevel);
    GBObjects->setVisible(!groundLevel);
    // The height follows the last visible group plus a margin of 8: the name group ends at 82,
    // giving 90, and the objects group ends at 312, giving 320.
    SetDesignSize(336, groundLevel ? 90 : 320);
    // Called directly because EditScene returns early during setup and would not reach it.
    ApplyEnabling();
}

void TKFRM_SectionScene::ApplyEnabling()
{
    namespace impl = TKFRM_SectionScene_impl;
    const TKClass_SectionScene* scene = Scene();
    if (!scene)
        return;
    const quint8 type = scene->SceneObjectType();
    // A report scene accepts no user width at all, so the width field stays disabled whatever
    // UserWide() holds.
    if (type == impl::kSceneReport) {
        RBAuto->setEnabled(true);
        RBUser->setEnabled(false);
        EdWidth->setEnabled(false);
    } else {
        // Symbol and chart scenes cannot be switched to automatic width; the other kinds reaching
        // this branch can choose either, and the width field opens only once the width is not -1.
        RBAuto->setEnabled(type != impl::kSceneSymbol && type != impl::kSceneChart);
        RBUser->setEnabled(true);
        EdWidth->setEnabled(scene->UserWide() != -1);
    }
    const bool height = type == impl::kSceneSymbol || type == impl::kSceneChart || type == impl::kSceneRuler;
    LBHeight->setEnabled(height);
    EdHeight->setEnabled(height);
    // This list differs from the one for height: a ruler has a height but no vertical offset here,
    // while text and report scenes have the offset without a height.
    EdOY->setEnabled(type == impl::kSceneText || type == impl::kSceneSymbol || type == impl::kSceneChart ||
                     type == impl::kSceneReport);
}

void TKFRM_SectionScene::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample values below must not reach a scene, so they are set under the same guard as in
    // SetupEdits.
    TKFrameSetup setup(this);
    EDName->SetText(MessageText(1064));
    CBVisible->setChecked(true);
    RBAuto->setChecked(true);
    RBObjectsUser->setChecked(true);
    EdWidth->SetValue(30);
}
