#include "graphics/siteplans/frames/FRM_SiteplanScene.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/siteplans/TK_SitePlanScene.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace {

constexpr quint16 kSceneChangeMarked = 293;
constexpr quint16 kChangeFrameOffset = 239;
constexpr quint16 kChangeSceneOffset = 240;
constexpr quint16 kChangeVisible = 241;

QString WithoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

} // namespace

qint16 SiteplanSceneOffsetOfMM(double OffsetMM)
{
    const qint64 tenths = RoundHalfEven(OffsetMM * 10.0);
    return static_cast<qint16>(std::clamp<qint64>(tenths, -32767, 32767));
}

TKFRM_SiteplanScene::TKFRM_SiteplanScene(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using S = TKClass_SitePlanScene;
    TKolvexGroupBox* name = MakeFrameGroupBox(FramePanel(), "GBName", MessageText(2051), QRect(8, 8, 300, 50));
    EDName = MakeFrameEdit(name, "EDName", 8, 20, 280);
    CBVisible = MakeFrameCheckBox(FramePanel(), "CBVisible", MessageText(5938), 8, 64, 300);
    TKolvexGroupBox* offset = MakeFrameGroupBox(FramePanel(), "GBOffset", MessageText(1358), QRect(8, 88, 300, 54));
    MakeFrameLabel(offset, "LBOX", QStringLiteral("X"), 8, 23);
    EdOX = MakeFrameFloatSpinEdit(offset, "EdOX", 24, 20, 110, 1);
    MakeFrameLabel(offset, "LBOY", QStringLiteral("Y"), 150, 23);
    EdOY = MakeFrameFloatSpinEdit(offset, "EdOY", 166, 20, 110, 1);
    for (TKolvexSpinEdit* edit : {EdOX, EdOY}) {
        edit->SetMinValue(-MaxOffsetMM);
        edit->SetMaxValue(MaxOffsetMM);
    }
    SetPropertyTag(EDName, S::PropSceneName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* scene = PropertyObjectAs<TKClass_SitePlanScene>();
        if (FInSetup || !scene)
            return;
        scene->SetSceneName(WithoutTrailingBlanks(EDName->Text()));
        RefreshClassName();
        scene->CheckSceneLayer();
        PropertyChange(kSceneChangeMarked);
    });
    BindBoolean(CBVisible, S::PropVisible, kChangeVisible);
    SetPropertyTag(EdOX, S::PropOffsetX);
    SetPropertyTag(EdOY, S::PropOffsetY);
    connect(EdOX, &QLineEdit::textChanged, this, [this] { OffsetChanged(EdOX, true); });
    connect(EdOY, &QLineEdit::textChanged, this, [this] { OffsetChanged(EdOY, false); });
    SetDesignSize(320, 150);
}

void TKFRM_SiteplanScene::OffsetChanged(TKolvexSpinEdit* edit, bool horizontal)
{
    auto* scene = PropertyObjectAs<TKClass_SitePlanScene>();
    if (FInSetup || !scene)
        return;
    const qint16 offset = SiteplanSceneOffsetOfMM(edit->CheckedValue());
    if (horizontal)
        scene->SetOffsetX(offset);
    else
        scene->SetOffsetY(offset);
    PropertyChange(scene->SceneType() == TKClass_SitePlanScene::SceneMapFrame ? kChangeFrameOffset
                                                                               : kChangeSceneOffset);
}

void TKFRM_SiteplanScene::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* scene = PropertyObjectAs<TKClass_SitePlanScene>();
    if (!scene)
        return;
    EDName->SetText(scene->SceneName());
    CBVisible->setChecked(scene->Visible());
    // Whole millimetres: the stored tenths divided as integers.
    EdOX->SetValue(scene->OffsetX() / 10);
    EdOY->SetValue(scene->OffsetY() / 10);
    const bool offsets = scene->SceneType() != TKClass_SitePlanScene::SceneTagLine;
    EdOX->setEnabled(offsets);
    EdOY->setEnabled(offsets);
}

void TKFRM_SiteplanScene::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(QStringLiteral("Scene 1"));
    CBVisible->setChecked(true);
    EdOX->SetValue(5);
    EdOY->SetValue(-5);
}
