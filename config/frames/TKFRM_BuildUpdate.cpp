#include "config/frames/TKFRM_BuildUpdate.h"

#include "config/TK_Updates.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <exception>

namespace TKFRM_BuildUpdate_impl {
namespace {

constexpr quint16 kMsgVersion = 9204;
constexpr quint16 kChangeName = 208;

} // namespace
} // namespace TKFRM_BuildUpdate_impl

TKFRM_BuildUpdate::TKFRM_BuildUpdate(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_BuildUpdate_impl;
    using Build = TKClass_BuildUpdate;
    SetDesignSize(420, 150);
    QWidget* panel = FramePanel();
    lbl_Version = MakeFrameLabel(panel, "lbl_Version", MessageText(kMsgVersion), 8, 11);
    tbx_Version = MakeFrameEdit(panel, "tbx_Version", 180, 8, 230);
    lbl_BuildNr = MakeFrameLabel(panel, "lbl_BuildNr", QStringLiteral("BuildNr"), 8, 39);
    tbx_BuildNr = MakeFrameEdit(panel, "tbx_BuildNr", 180, 36, 230);
    lbl_Time = MakeFrameLabel(panel, "lbl_Time", QStringLiteral("BuildTime"), 8, 67);
    tbx_time = MakeConfigFrameSpinEdit(panel, "tbx_time", 180, 64, 140, 10);
    lbl_TimeFormat = MakeFrameLabel(panel, "lbl_TimeFormat", QString(), 326, 67);
    lbl_Hint = MakeFrameLabel(
        panel, "lbl_Hint",
        QStringLiteral("Dieses BuildUpdate wird als Vorlage benutzt. Die BuilTime wird bei jedem Buildprozess neu generiert"),
        8, 96);
    lbl_Hint->setWordWrap(true);
    lbl_Hint->setFixedWidth(402);
    lbl_Hint->adjustSize();
    SetPropertyTag(tbx_Version, Build::PropVersion);
    SetPropertyTag(tbx_BuildNr, Build::PropBuildNr);
    SetPropertyTag(tbx_time, Build::PropBuildTime);
    connect(tbx_Version, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (auto* build = PropertyObjectAs<TKClass_BuildUpdate>(); build && !InSetup())
            build->SetVersion(text);
    });
    connect(tbx_BuildNr, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* build = PropertyObjectAs<TKClass_BuildUpdate>();
        if (InSetup() || !build)
            return;
        build->SetBuildNr(text);
        RefreshClassName();
        PropertyChange(TKFRM_BuildUpdate_impl::kChangeName);
    });
    connect(tbx_time, &QLineEdit::textChanged, this, [this] {
        auto* build = PropertyObjectAs<TKClass_BuildUpdate>();
        if (InSetup() || !build)
            return;
        build->SetBuildTime(tbx_time->Value());
        ShowTime();
    });
}

void TKFRM_BuildUpdate::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* build = PropertyObjectAs<TKClass_BuildUpdate>();
    if (!build)
        return;
    tbx_Version->SetText(build->Version());
    tbx_BuildNr->SetText(build->BuildNr());
    tbx_time->SetValue(build->BuildTime());
    ShowTime();
}

void TKFRM_BuildUpdate::ShowTime()
{
    const auto* build = PropertyObjectAs<TKClass_BuildUpdate>();
    QString text;
    if (build) {
        const TFormatSettings& settings = FormatSettings();
        try {
            text = FormatDateTimeText(settings.ShortDateFormat + u' ' + settings.LongTimeFormat, build->BuildTime(),
                                      settings);
        } catch (const std::exception&) {
            text.clear();   // no date-time: nothing to show
        }
    }
    lbl_TimeFormat->SetCaption(text);
    lbl_TimeFormat->adjustSize();
}
