#include "ui/grid/TKolvexCxViewSettingsController.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/KolvexCxViewClasses.h"
#include "ui/grid/TDlg_Allg_CxUserViewSave.h"
#include "ui/grid/TKolvexCxTableView.h"

namespace TKolvexCxViewSettingsController_impl {
namespace {

constexpr quint16 kMsgViews = 8807;
constexpr quint16 kMsgResetView = 5154;
constexpr quint16 kMsgSaveView = 5152;
constexpr quint16 kMsgDeleteView = 5153;
constexpr quint16 kMsgConfirmDelete = 5150;
constexpr quint16 kMsgCannotDelete = 5151;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgInformation = 5855;

constexpr int kTagReset = 182;
constexpr int kTagSave = 183;
constexpr int kTagDelete = 184;

} // namespace
} // namespace TKolvexCxViewSettingsController_impl

TKolvexCxViewSettingsController::TKolvexCxViewSettingsController(QWidget* AOwner)
    : TKolvexPanel(AOwner)
{
    using namespace TKolvexCxViewSettingsController_impl;
    setObjectName(QStringLiteral("KolvexCxViewSettingsController"));
    LabelViews = new TKolvexLabel(this);
    LabelViews->setObjectName(QStringLiteral("LabelViews"));
    LabelViews->move(3, 5);
    LabelViews->SetCaption(MessageText(kMsgViews) % QStringLiteral(":"));
    Views = new TKolvexCBDropDownList(this);
    Views->setObjectName(QStringLiteral("Views"));
    Views->setGeometry(LabelViews->x() + LabelViews->width() + 5, 1, 200, Views->sizeHint().height());
    const auto click = [this](QObject* sender) { ButtonClick(sender); };
    const struct {
        TKolvexSpeedButton** Button;
        const char* Name;
        int Tag;
        quint16 Hint;
        int Glyph;
    } buttons[] = {
        {&TB_VSDefault, "TB_VSDefault", kTagReset, kMsgResetView, 167},
        {&TB_VSSave, "TB_VSSave", kTagSave, kMsgSaveView, 168},
        {&TB_VSDelete, "TB_VSDelete", kTagDelete, kMsgDeleteView, 169},
    };
    int left = Views->x() + Views->width() + 1;
    for (const auto& b : buttons) {
        auto* button = new TKolvexSpeedButton(this);
        button->setObjectName(QString::fromLatin1(b.Name));
        button->setAutoRaise(true);
        button->KolvexSetup(left, 0, 0, b.Tag, b.Hint, b.Glyph, click);
        left = button->x() + button->width();
        *b.Button = button;
    }
    UpdateWidth();
}

TKolvexCxViewSettingsController::~TKolvexCxViewSettingsController()
{
    if (FKolvexCxTableView && FKolvexCxTableView->ViewSettingsDropDown() == Views)
        FKolvexCxTableView->SetViewSettingsDropDown(nullptr);
}

void TKolvexCxViewSettingsController::UpdateWidth()
{
    resize(TB_VSDelete->x() + TB_VSDelete->width() + 5, qMax(height(), 25));
}

void TKolvexCxViewSettingsController::SetKolvexCxTableView(TKolvexCxTableView* value)
{
    if (FKolvexCxTableView == value)
        return;
    if (FKolvexCxTableView && FKolvexCxTableView->ViewSettingsDropDown() == Views)
        FKolvexCxTableView->SetViewSettingsDropDown(nullptr);
    FKolvexCxTableView = value;
    if (value)
        value->SetViewSettingsDropDown(Views);
}

void TKolvexCxViewSettingsController::LanguageChanged()
{
    using namespace TKolvexCxViewSettingsController_impl;
    const int before = LabelViews->width();
    LabelViews->SetCaption(MessageText(kMsgViews) % QStringLiteral(":"));
    const int delta = LabelViews->width() - before;
    for (QWidget* widget : {static_cast<QWidget*>(Views), static_cast<QWidget*>(TB_VSDefault),
                            static_cast<QWidget*>(TB_VSSave), static_cast<QWidget*>(TB_VSDelete)})
        widget->move(widget->x() + delta, widget->y());
    UpdateWidth();
}

void TKolvexCxViewSettingsController::ButtonClick(QObject* Sender)
{
    using namespace TKolvexCxViewSettingsController_impl;
    TKolvexCxTableView* binding = FKolvexCxTableView;
    if (!binding)
        return;
    TKClass_KolvexCxUserView* userView = binding->KolvexCxUserView();
    switch (GetTag(Sender)) {
    case kTagReset:
        binding->Settings_Default();
        break;
    case kTagSave: {
        TKClass_KolvexCxView* view = nullptr;
        if (SaveViewAsDialog(userView, view, TB_VSSave->PopupPos())) {
            binding->Settings_Get(view);
            userView->SetLastView(view->ViewName());
            binding->Settings_SetupViewsDropDown();
        }
        break;
    }
    case kTagDelete: {
        const QString last = userView->LastView();
        if (last.isEmpty()) {
            MsgBoxResPosOK(kMsgCannotDelete, kMsgInformation, mtInformation, TB_VSDelete->PopupPos());
            break;
        }
        if (MsgBoxFmtResAskPos(kMsgConfirmDelete, {last}, kMsgConfirmation, TMsgDlgButtons{mbYes, mbNo}, mbNo,
                               TB_VSDelete->PopupPos(), mtConfirmation, ewpt_TopLeft) == mrYes) {
            userView->SetLastView(QString());
            userView->DeleteView(last);
            binding->Settings_SetupViewsDropDown();
        }
        break;
    }
    default:
        break;
    }
}
