/*
 * Shows one linked property's identifier and four flags in edits and writes each user change
 * straight back to the edited object. Filling runs under a TKFrameSetup guard and the change
 * handlers return while FInSetup is set, so loading values does not count as an edit. The handlers
 * fetch the object anew on every signal, so a change of object needs no reconnecting.
 */
#include "layers/editor/TKFRM_UGL_Conf_PropertyLink.h"

#include "core/messages/MessageText.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/editor/UGL_FrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_UGL_Conf_PropertyLink_impl {
namespace {

constexpr quint16 kMsgVisible = 5938;
constexpr quint16 kMsgRequired = 5877;
constexpr quint16 kMsgMainLayer = 2659;
constexpr quint16 kMsgSubLayer = 2660;

} // namespace
} // namespace TKFRM_UGL_Conf_PropertyLink_impl

TKFRM_UGL_Conf_PropertyLink::TKFRM_UGL_Conf_PropertyLink(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UGL_Conf_PropertyLink_impl;
    using L = TKClass_UGL_Conf_PropertyLink;
    SetDesignSize(420, 100);
    GroupBox1 = MakeUGLGroupBox(FramePanel(), 420, 100);
    EDGUID = MakeUGLGUIDEdit(GroupBox1, 8, 120, 16);
    SetPropertyTag(EDGUID, L::PropGUID);
    CBMainVis = MakeCheckBox("CBMainVis", kMsgVisible, kMsgMainLayer, L::PropMainVisible, 8, 44);
    CBMainReq = MakeCheckBox("CBMainReq", kMsgRequired, kMsgMainLayer, L::PropMainRequired, 208, 44);
    CBSubVis = MakeCheckBox("CBSubVis", kMsgVisible, kMsgSubLayer, L::PropSubVisible, 8, 68);
    CBSubReq = MakeCheckBox("CBSubReq", kMsgRequired, kMsgSubLayer, L::PropSubRequired, 208, 68);

    connect(EDGUID, &QLineEdit::textChanged, this, [this] {
        auto* link = PropertyObjectAs<TKClass_UGL_Conf_PropertyLink>();
        if (FInSetup || !link)
            return;
        // The new identifier has to be in the object before RefreshClassName runs. The flag
        // handlers skip that refresh and only report the change.
        link->SetGUID(UGLGUIDValue(EDGUID));
        RefreshClassName();
        PropertyChange(kUGLFrameChange);
    });
}

// GroupBox1 must exist before the first call, as it becomes the parent. With a width of 196, the
// columns at 8 and 208 stay 4 pixels apart (8 + 196 = 204). The handler captures ident by value
// because it outlives this call.
TKolvexCheckBox* TKFRM_UGL_Conf_PropertyLink::MakeCheckBox(const char* name, quint16 caption, quint16 layerKind,
                                                           quint8 ident, int left, int top)
{
    auto* box = new TKolvexCheckBox(GroupBox1);
    box->setObjectName(QString::fromLatin1(name));
    box->SetCaption(MessageText(caption) + u' ' + UGLBracketText(layerKind));
    box->setGeometry(left, top, 196, 21);
    SetPropertyTag(box, ident);
    // The four flags are stored as bytes.
    connect(box, &QCheckBox::toggled, this, [this, ident](bool checked) {
        auto* link = PropertyObjectAs<TKClass_UGL_Conf_PropertyLink>();
        if (FInSetup || !link)
            return;
        link->SetPVByte(ident, checked ? 1 : 0);
        PropertyChange(kUGLFrameChange);
    });
    return box;
}

void TKFRM_UGL_Conf_PropertyLink::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* link = PropertyObjectAs<TKClass_UGL_Conf_PropertyLink>();
    // With no object the edits keep what they showed before.
    if (!link)
        return;
    EDGUID->SetIntValue(link->GUID());
    CBMainVis->setChecked(link->MainVisible());
    CBMainReq->setChecked(link->MainRequired());
    CBSubVis->setChecked(link->SubVisible());
    CBSubReq->setChecked(link->SubRequired());
}

void TKFRM_UGL_Conf_PropertyLink::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Sample values for the help view; they go to the edits only, and the guard keeps the handlers
    // from storing them in an object.
    EDGUID->SetIntValue(1);
    CBMainVis->setChecked(true);
    CBMainReq->setChecked(true);
    CBSubVis->setChecked(false);
    CBSubReq->setChecked(false);
}
