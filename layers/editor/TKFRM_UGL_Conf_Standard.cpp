/*
 * Edits a standard's identifier, name and interbedding dictionary, and lets the user have that
 * dictionary created. Each keystroke goes into the object at once, so the create button works from
 * the object and not from the edits. SetupEdits and the help mode fill the edits under a setup
 * guard that keeps the change handlers quiet.
 */
#include "layers/editor/TKFRM_UGL_Conf_Standard.h"

#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/editor/UGL_FrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_UGL_Conf_Standard_impl {
namespace {

constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgDictionary = 5832;
constexpr quint16 kMsgInterbedding = 5833;
constexpr quint16 kMsgCreate = 1722;
// The enclosing named namespace keeps this value apart from the kEditLeft of 170 used by the
// translation style frame, even if both sources meet in one translation unit.
constexpr int kEditLeft = 200;
constexpr int kMaxDictionaryLength = 8;

} // namespace
} // namespace TKFRM_UGL_Conf_Standard_impl

TKFRM_UGL_Conf_Standard::TKFRM_UGL_Conf_Standard(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UGL_Conf_Standard_impl;
    SetDesignSize(420, 104);
    GroupBox1 = MakeUGLGroupBox(FramePanel(), 420, 104);
    EDGUID = MakeUGLGUIDEdit(GroupBox1, 8, kEditLeft, 16);
    SetPropertyTag(EDGUID, TKClass_UGL_Conf_Standard::PropGUID);
    LBName = MakeFrameLabel(GroupBox1, "LBName", ConfigFrameLabelText(kMsgName), 8, 45);
    EDName = MakeFrameEdit(GroupBox1, "EDName", kEditLeft, 42, 200);
    SetPropertyTag(EDName, TKClass_UGL_Conf_Standard::PropName);
    LBDict = MakeFrameLabel(GroupBox1, "LBDict",
                            ConfigFrameLabelText(kMsgDictionary) + u' ' + UGLBracketText(kMsgInterbedding), 8, 71);
    EDDictionary = MakeFrameEdit(GroupBox1, "EDDictionary", kEditLeft, 68, 100);
    EDDictionary->SetCharCase(ecUpperCase);
    SetUGLInputLimit(EDDictionary, kMaxDictionaryLength);
    SetPropertyTag(EDDictionary, TKClass_UGL_Conf_Standard::PropInterbeddedDictionary);
    BTCreate = new TKolvexButton(GroupBox1);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setText(MessageText(kMsgCreate));
    // The button runs from 306 to 400, which ends it level with the name edit (200 + 200) and
    // leaves 6 pixels after the dictionary edit (200 + 100).
    BTCreate->setGeometry(kEditLeft + 106, 67, 94, 23);

    connect(EDGUID, &QLineEdit::textChanged, this, [this] {
        auto* standard = PropertyObjectAs<TKClass_UGL_Conf_Standard>();
        if (FInSetup || !standard)
            return;
        standard->SetGUID(UGLGUIDValue(EDGUID));
        RefreshClassName();
        PropertyChange(kUGLFrameChange);
    });
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* standard = PropertyObjectAs<TKClass_UGL_Conf_Standard>();
        if (FInSetup || !standard)
            return;
        // The name goes through TrimRightText before it is stored, while the edit keeps the text
        // as typed. The store comes first because RefreshClassName follows from it.
        standard->SetName(TrimRightText(EDName->Text()));
        RefreshClassName();
        PropertyChange(kUGLFrameChange);
    });
    connect(EDDictionary, &QLineEdit::textChanged, this, [this] {
        auto* standard = PropertyObjectAs<TKClass_UGL_Conf_Standard>();
        if (FInSetup || !standard)
            return;
        standard->SetInterbeddedDictionary(TrimRightText(EDDictionary->Text()));
        // The dictionary handler reports the change without RefreshClassName, unlike those for
        // identifier and name.
        PropertyChange(kUGLFrameChange);
    });
    connect(BTCreate, &QPushButton::clicked, this, &TKFRM_UGL_Conf_Standard::BTCreateClick);
}

void TKFRM_UGL_Conf_Standard::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* standard = PropertyObjectAs<TKClass_UGL_Conf_Standard>();
    if (!standard)
        return;
    EDGUID->SetIntValue(standard->GUID());
    EDName->SetText(standard->Name());
    SetUGLLimitedText(EDDictionary, standard->InterbeddedDictionary());
}

void TKFRM_UGL_Conf_Standard::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDGUID->SetIntValue(1);
    EDName->SetText(QStringLiteral("BS 5930"));
    // This sample has exactly 8 characters, the full kMaxDictionaryLength.
    SetUGLLimitedText(EDDictionary, QStringLiteral("BRSTINTB"));
}

// Creation belongs to the configuration, so the click climbs from the standard to its enclosing
// TKClass_UGL_Conf. It does nothing if there is no standard or no such parent.
void TKFRM_UGL_Conf_Standard::BTCreateClick()
{
    using namespace TKFRM_UGL_Conf_Standard_impl;
    const auto* standard = PropertyObjectAs<TKClass_UGL_Conf_Standard>();
    const auto* configuration =
        standard ? ObjectAs<TKClass_UGL_Conf>(standard->GetParentClass(ClassOf<TKClass_UGL_Conf>())) : nullptr;
    if (!configuration)
        return;
    // Exceptions end here because they must not travel through Qt's signal delivery.
    try {
        // For a standard named "BS 5930" this gives "(BS 5930) " followed by the interbedding
        // text.
        const QString displayName = u'(' + standard->Name() + QStringLiteral(") ") + MessageText(kMsgInterbedding);
        configuration->CreateUGLDictionary(1, standard->InterbeddedDictionary(), QString(), displayName);
    } catch (...) {
        HandleCurrentException(this);
    }
}
