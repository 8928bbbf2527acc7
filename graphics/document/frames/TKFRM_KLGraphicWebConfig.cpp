/*
 * Edits the web output settings of a bound object through its numbered properties. SetupEdits
 * copies the values into the controls, and each control's change signal goes through Changed,
 * which writes one property and then posts 299. Filling the controls fires the same signals, so
 * Changed ignores them while FInSetup is set. The template dialog does not write either: it puts
 * its result into the edit, whose signal does the storing.
 */
#include "graphics/document/frames/TKFRM_KLGraphicWebConfig.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <algorithm>
#include <limits>

namespace TKFRM_KLGraphicWebConfig_impl {
namespace {

constexpr quint16 kMsgResolution = 2637;
constexpr quint16 kMsgPixel = 2639;
constexpr quint16 kMsgRefresh = 1269;
constexpr quint16 kMsgBackgroundColor = 3089;
constexpr quint16 kMsgFormat = 1046;
constexpr quint16 kMsgPNGFile = 1546;
constexpr quint16 kMsgJPGFile = 2635;
constexpr quint16 kMsgAlignment = 1048;
constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgCentre = 1018;
constexpr quint16 kMsgRight = 1019;
constexpr quint16 kMsgHTMLTemplate = 4914;
constexpr quint16 kChangeWebConfig = 299;

TKolvexSpinEdit* makeSpin(QWidget* parent, const QString& name, int top)
{
    auto* edit = new TKolvexSpinEdit(parent);
    edit->setObjectName(name);
    edit->SetMinValue(0);
    // The upper limit is that of the 16-bit property the value is stored in.
    edit->SetMaxValue(std::numeric_limits<qint16>::max());
    edit->setGeometry(150, top, 80, 21);
    return edit;
}

// The buttons of one choice lie side by side in their group box, which is why just the left
// position varies.
TKolvexRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& caption, int left)
{
    auto* button = new TKolvexRadioButton(parent);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setGeometry(left, 20, 100, 19);
    return button;
}

TKolvexGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& caption, int top)
{
    auto* group = new TKolvexGroupBox(parent);
    group->setObjectName(name);
    group->setTitle(caption);
    group->setGeometry(8, top, 344, 46);
    return group;
}

} // namespace
} // namespace TKFRM_KLGraphicWebConfig_impl

TKFRM_KLGraphicWebConfig::TKFRM_KLGraphicWebConfig(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_KLGraphicWebConfig_impl;
    using TWeb = TKClass_KLGraphicWebConfig;
    SetDesignSize(360, 228);
    QWidget* panel = FramePanel();
    LBResolution = MakeFrameLabel(panel, "LBResolution",
                             MessageText(kMsgResolution) + QStringLiteral(" (") + MessageText(kMsgPixel) + u')' + u':',
                             8, 12);
    EDResolution = makeSpin(panel, QStringLiteral("EDResolution"), 8);
    SetPropertyTag(EDResolution, TWeb::PropResolution);
    LBRefresh = MakeFrameLabel(panel, "LBRefresh", MessageText(kMsgRefresh) + u':', 8, 38);
    EDRefresh = makeSpin(panel, QStringLiteral("EDRefresh"), 34);
    SetPropertyTag(EDRefresh, TWeb::PropRefreshIntervall);
    LBBKColor = MakeFrameLabel(panel, "LBBKColor", MessageText(kMsgBackgroundColor) + u':', 8, 64);
    BKColorBox = new TKolvexGDIComboBox(panel);
    BKColorBox->setObjectName(QStringLiteral("BKColorBox"));
    BKColorBox->SetCustomColorStyle(true);
    BKColorBox->SetGDIStyle(sbsColor);
    BKColorBox->setGeometry(150, 60, 150, 22);
    SetPropertyTag(BKColorBox, TWeb::PropBKColor);

    // Each choice has its own group box as parent, so picking a picture format does not release
    // the alignment button.
    GBImageType = makeGroup(panel, QStringLiteral("GBImageType"), MessageText(kMsgFormat), 88);
    RBPNG = makeRadio(GBImageType, QStringLiteral("RBPNG"), MessageText(kMsgPNGFile), 10);
    RBJPG = makeRadio(GBImageType, QStringLiteral("RBJPG"), MessageText(kMsgJPGFile), 120);
    SetPropertyTag(GBImageType, TWeb::PropPortalImageType);
    GBAlign = makeGroup(panel, QStringLiteral("GBAlign"), MessageText(kMsgAlignment), 136);
    RBLeft = makeRadio(GBAlign, QStringLiteral("RBLeft"), MessageText(kMsgLeft), 10);
    RBCentre = makeRadio(GBAlign, QStringLiteral("RBCentre"), MessageText(kMsgCentre), 120);
    RBRight = makeRadio(GBAlign, QStringLiteral("RBRight"), MessageText(kMsgRight), 230);
    SetPropertyTag(GBAlign, TWeb::PropImageAlign);

    LBTemplate = MakeFrameLabel(panel, "LBTemplate", MessageText(kMsgHTMLTemplate) + u':', 8, 188);
    EDTemplate = new TKolvexBtnEdit(panel);
    EDTemplate->setObjectName(QStringLiteral("EDTemplate"));
    EDTemplate->SetBtnType(bt_3Dots);
    EDTemplate->setGeometry(150, 184, 202, 21);
    SetPropertyTag(EDTemplate, TWeb::PropHTMLTemplateFile);

    // Bounds the number before it is narrowed: 40000 is stored as 32767 and -5 as 0. A plain cast
    // would turn 40000 into -25536.
    const auto int16Of = [](const TKolvexSpinEdit* edit) {
        return qint16(std::clamp<qint64>(edit->IntValue(), 0, std::numeric_limits<qint16>::max()));
    };
    connect(EDResolution, &QLineEdit::textChanged, this, [this, int16Of] {
        Changed([this, int16Of](TK_Kolvex& web) { web.SetPVInt16(TWeb::PropResolution, int16Of(EDResolution)); });
    });
    connect(EDRefresh, &QLineEdit::textChanged, this, [this, int16Of] {
        Changed([this, int16Of](TK_Kolvex& web) { web.SetPVInt16(TWeb::PropRefreshIntervall, int16Of(EDRefresh)); });
    });
    connect(BKColorBox, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        Changed([this](TK_Kolvex& web) { web.SetPVInt32(TWeb::PropBKColor, BKColorBox->GDIColor()); });
    });
    // Connects one radio button to one property value. A change of choice toggles two buttons, the
    // released and the pressed one; acting on the pressed one alone gives one write and one post.
    const auto choice = [this](TKolvexRadioButton* button, quint8 ident, quint8 value) {
        connect(button, &QAbstractButton::toggled, this, [this, ident, value](bool checked) {
            if (checked)
                Changed([ident, value](TK_Kolvex& web) { web.SetPVByte(ident, value); });
        });
    };
    choice(RBPNG, TWeb::PropPortalImageType, kpimt_png);
    choice(RBJPG, TWeb::PropPortalImageType, kpimt_jpg);
    // The values 1, 2 and 3 must agree with the switch in SetupEdits.
    choice(RBLeft, TWeb::PropImageAlign, 1);
    choice(RBCentre, TWeb::PropImageAlign, 2);
    choice(RBRight, TWeb::PropImageAlign, 3);
    // The trimmed text is stored while the edit keeps what was typed, so blanks at the ends do not
    // disturb the typing.
    connect(EDTemplate, &QLineEdit::textChanged, this, [this] {
        Changed([this](TK_Kolvex& web) { web.SetPVString(TWeb::PropHTMLTemplateFile, TrimText(EDTemplate->Text())); });
    });
    EDTemplate->OnBtnClick = [this](QObject*) { EDTemplateBtnClick(); };
}

// The common path of all edits. It tests for an object but not for its class; the writers use the
// general property setters and so need no cast. The post comes last so that a receiver reads the
// new value.
void TKFRM_KLGraphicWebConfig::Changed(const std::function<void(TK_Kolvex&)>& write)
{
    if (FInSetup || !FPropKolvex)
        return;
    write(*FPropKolvex);
    PropertyChange(TKFRM_KLGraphicWebConfig_impl::kChangeWebConfig);
}

void TKFRM_KLGraphicWebConfig::SetupEdits()
{
    TKFrameSetup setup(this);
    // With no object of this class the controls keep their earlier contents.
    const auto* web = PropertyObjectAs<TKClass_KLGraphicWebConfig>();
    if (!web)
        return;
    EDResolution->SetIntValue(web->Resolution());
    EDRefresh->SetIntValue(web->RefreshIntervall());
    BKColorBox->SetGDIColor(web->BKColor());
    (web->PortalImageType() == kpimt_jpg ? RBJPG : RBPNG)->setChecked(true);
    // Any value but 1 and 3 shows as centred, for instance 2 but also 0 or 7. Such an odd value
    // stays in the object until the user picks another button, as nothing is written during setup.
    switch (web->ImageAlign()) {
    case 1: RBLeft->setChecked(true); break;
    case 3: RBRight->setChecked(true); break;
    default: RBCentre->setChecked(true); break;
    }
    EDTemplate->SetText(web->HTMLTemplateFile());
}

// The dialog works on a copy of the text. When it is confirmed, SetText fires textChanged, and
// that handler trims, stores and posts; when it is cancelled, the edit and the object stay as they
// are.
void TKFRM_KLGraphicWebConfig::EDTemplateBtnClick()
{
    if (FInSetup || !FPropKolvex)
        return;
    QString name = EDTemplate->Text();
    if (EditMakroDialogCaption(FPropKolvex, TKClass_KLGraphicWebConfig::PropHTMLTemplateFile,
                               FPropKolvex->UserClassName(), GetCenterPos(), name, tedmt_sndparam,
                               MessageText(TKFRM_KLGraphicWebConfig_impl::kMsgHTMLTemplate) + u':'))
        EDTemplate->SetText(name);
}
