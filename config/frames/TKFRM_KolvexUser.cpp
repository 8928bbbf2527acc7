#include "config/frames/TKFRM_KolvexUser.h"

#include "config/TK_KolvexUsers.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/files/KolvexSystemInfo.h"

namespace TKFRM_KolvexUser_impl {
namespace {

constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgUsername = 3001;
constexpr quint16 kMsgDatabase = 2324;
constexpr quint16 kMsgWorkstation = 4209;
constexpr quint16 kMsgSample = 4223;

} // namespace
} // namespace TKFRM_KolvexUser_impl

TKFRM_KolvexUser::TKFRM_KolvexUser(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_KolvexUser_impl;
    using User = TKClass_KolvexUser;
    SetDesignSize(420, 150);
    SetAutoClassValid(true);
    QWidget* panel = FramePanel();
    LBName = MakeFrameLabel(panel, "LBName", ConfigFrameLabelText(kMsgName), 8, 8);
    EDName = MakeFrameEdit(panel, "EDName", 8, 26, 400);
    LBDBLogin = MakeFrameLabel(
        panel, "LBDBLogin", MessageText(kMsgUsername) + u' ' + ConfigFrameLabelText(kMsgDatabase), 8, 54);
    EDDBLogin = MakeFrameEdit(panel, "EDDBLogin", 8, 72, 400);
    LBSysLogin = MakeFrameLabel(panel, "LBSysLogin",
                                      MessageText(kMsgUsername) + u' ' + ConfigFrameLabelText(kMsgWorkstation) +
                                          QStringLiteral(" (") + ConfigFrameLabelText(kMsgSample) + u' ' +
                                          GetWindowsUserName() + u')',
                                      8, 100);
    EDSysLogin = MakeFrameEdit(panel, "EDSysLogin", 8, 118, 400);
    SetPropertyTag(EDName, User::PropUserDisplayName);
    SetPropertyTag(EDDBLogin, User::PropDBLoginName);
    SetPropertyTag(EDSysLogin, User::PropSYSLoginName);
    EDName->OnExit = [this](QObject*) { EditLeft(EDName, TKClass_KolvexUser::PropUserDisplayName, false); };
    EDDBLogin->OnExit = [this](QObject*) { EditLeft(EDDBLogin, TKClass_KolvexUser::PropDBLoginName, true); };
    EDSysLogin->OnExit = [this](QObject*) { EditLeft(EDSysLogin, TKClass_KolvexUser::PropSYSLoginName, true); };
}

void TKFRM_KolvexUser::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* user = PropertyObjectAs<TKClass_KolvexUser>();
    if (!user)
        return;
    EDName->SetText(user->UserDisplayName());
    EDDBLogin->SetText(user->DBLoginName());
    EDSysLogin->SetText(user->SYSLoginName());
}

void TKFRM_KolvexUser::EditLeft(TKolvexEdit* edit, quint8 ident, bool allowEmpty)
{
    auto* user = PropertyObjectAs<TKClass_KolvexUser>();
    if (InSetup() || !user || TrimText(edit->Text()) == user->GetPVString(ident))
        return;
    if (CheckDuplicateName(edit, ident, allowEmpty) && ident == TKClass_KolvexUser::PropUserDisplayName)
        RefreshClassName();
}
