#include "config/frames/TKFRM_Update.h"

#include "config/TK_Updates.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <cmath>

namespace TKFRM_Update_impl {
namespace {

constexpr quint16 kMsgMajorVersion = 9203;
constexpr quint16 kChangeName = 208;

} // namespace
} // namespace TKFRM_Update_impl

TKFRM_Update::TKFRM_Update(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_Update_impl;
    SetDesignSize(320, 40);
    lbl_Version = MakeFrameLabel(FramePanel(), "lbl_Version", MessageText(kMsgMajorVersion), 8, 11);
    tbx_Version = MakeConfigFrameSpinEdit(FramePanel(), "tbx_Version", 180, 8, 100, 0);
    tbx_Version->SetMinValue(0);
    tbx_Version->SetMaxValue(255);
    SetPropertyTag(tbx_Version, TKClass_Update::PropMajorVersion);
    connect(tbx_Version, &QLineEdit::textChanged, this, [this] {
        auto* update = PropertyObjectAs<TKClass_Update>();
        if (InSetup() || !update)
            return;
        // The value cut to an integer, within the byte it is stored in.
        const double version = std::trunc(tbx_Version->CheckedValue());
        update->SetMajorVersion(static_cast<quint8>(qBound(0.0, version, 255.0)));
        RefreshClassName();
        PropertyChange(kChangeName);
    });
}

void TKFRM_Update::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* update = PropertyObjectAs<TKClass_Update>())
        tbx_Version->SetIntValue(update->MajorVersion());
}
