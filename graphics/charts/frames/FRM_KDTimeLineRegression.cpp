#include "graphics/charts/frames/FRM_KDTimeLineRegression.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionWarnings.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDTimeLineRegression_impl {
namespace {

constexpr quint16 kMsgTimeAsInput = 8574;
constexpr quint16 kMsgDetailProtocol = 6196;
constexpr quint16 kMsgWizard = 8555;
constexpr quint16 kCodeRecalculate = 203;

} // namespace
} // namespace FRM_KDTimeLineRegression_impl

TKFRM_KDTimeLineRegression::TKFRM_KDTimeLineRegression(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineRegression_impl;
    using TRegression = TKClass_KDTimeLineRegression;
    QWidget* panel = FramePanel();
    CBTimeAsInput = MakeFrameCheckBox(panel, "CBTimeAsInput", MessageText(kMsgTimeAsInput), 8, 8, 302);
    CBDetailProtocol = MakeFrameCheckBox(panel, "CBDetailProtocol", MessageText(kMsgDetailProtocol), 8, 32, 302);
    BTWizard = new TKolvexButton(panel);
    BTWizard->setObjectName(QStringLiteral("BTWizard"));
    BTWizard->setText(MessageText(kMsgWizard));
    BTWizard->setGeometry(8, 58, 120, 25);
    BindBoolean(CBTimeAsInput, TRegression::PropUseTimeAsInput, kCodeRecalculate);
    SetPropertyTag(CBDetailProtocol, TRegression::PropUseDetailProtocol);
    SetDesignSize(320, 90);

    connect(CBDetailProtocol, &QAbstractButton::toggled, this, &TKFRM_KDTimeLineRegression::DetailProtocolClick);
    connect(BTWizard, &QAbstractButton::clicked, this, [this] {
        if (!FInSetup && GetPropertyClassObject())
            PostTVChangeMsg();
    });
}

void TKFRM_KDTimeLineRegression::FillEdits()
{
    if (const auto* regression = PropertyObjectAs<TKClass_KDTimeLineRegression>()) {
        CBTimeAsInput->setChecked(regression->UseTimeAsInput());
        CBDetailProtocol->setChecked(regression->UseDetailProtocol());
    }
}

void TKFRM_KDTimeLineRegression::FillHelpValues()
{
    CBTimeAsInput->setChecked(true);
    CBDetailProtocol->setChecked(false);
}

void TKFRM_KDTimeLineRegression::DetailProtocolClick(bool On)
{
    using namespace FRM_KDTimeLineRegression_impl;
    bool canLog = false;
    if (!Edit<TKClass_KDTimeLineRegression>(0, [&](TKClass_KDTimeLineRegression& regression) {
            regression.SetUseDetailProtocol(On);
            const TKClass_RegressionLogOptions* options = regression.RegressionLogOptions();
            canLog = options && options->CanLog();
            regression.TreeViewUI_RefreshChildNodes(true);
        }))
        return;
    if (canLog)
        PropertyChange(kCodeRecalculate);
}
