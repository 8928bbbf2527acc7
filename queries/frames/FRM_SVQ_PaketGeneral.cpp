#include "queries/frames/FRM_SVQ_PaketGeneral.h"

#include "core/messages/MessageText.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>
#include <limits>

TKFRM_SVQ_PaketGeneral::TKFRM_SVQ_PaketGeneral(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 150);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    GBGeneral = MakeSVQGroupBox(FramePanel(), "GBGeneral", MessageText(4476) + u' ' + MessageText(4477), 8, 8, 344,
                                136);
    GBLimits = MakeSVQGroupBox(GBGeneral, "GBLimits", MessageText(4478), 8, 20, 328, 108);
    CBMaechtEinzel = MakeFrameCheckBox(GBLimits, "CBMaechtEinzel", MessageText(4479), 8, 22, 220);
    BindBoolean(CBMaechtEinzel, TKClass_SVQ_PaketGeneral::PropUseMaechtEinzel, 0);
    EDMaechtEinzel = MakeFrameFloatSpinEdit(GBLimits, "EDMaechtEinzel", 232, 20, 88, 2);
    BindReal(EDMaechtEinzel, TKClass_SVQ_PaketGeneral::PropMaechtEinzel, 0);
    CBMaechtSumme = MakeFrameCheckBox(GBLimits, "CBMaechtSumme", MessageText(4470), 8, 50, 220);
    BindBoolean(CBMaechtSumme, TKClass_SVQ_PaketGeneral::PropUseMaechtSumme, 0);
    EDMaechtSumme = MakeFrameFloatSpinEdit(GBLimits, "EDMaechtSumme", 232, 48, 88, 2);
    BindReal(EDMaechtSumme, TKClass_SVQ_PaketGeneral::PropMaechtSumme, 0);
    CBAnzahlEinzel = MakeFrameCheckBox(GBLimits, "CBAnzahlEinzel", MessageText(4467), 8, 78, 220);
    BindBoolean(CBAnzahlEinzel, TKClass_SVQ_PaketGeneral::PropUseAnzahlEinzel, 0);
    EDAnzahlEinzel = MakeFrameFloatSpinEdit(GBLimits, "EDAnzahlEinzel", 232, 76, 88, 0);
    SetPropertyTag(EDAnzahlEinzel, TKClass_SVQ_PaketGeneral::PropAnzahlEinzel);
    connect(EDAnzahlEinzel, &QLineEdit::textChanged, this, [this] {
        auto* general = PropertyObjectAs<TKClass_SVQ_PaketGeneral>();
        if (FInSetup || !general)
            return;
        const qint64 count = RoundHalfEven(EDAnzahlEinzel->Value());
        general->SetAnzahlEinzel(qint16(std::clamp<qint64>(count, std::numeric_limits<qint16>::min(),
                                                           std::numeric_limits<qint16>::max())));
    });
    for (TKolvexCheckBox* box : {CBMaechtEinzel, CBMaechtSumme, CBAnzahlEinzel})
        connect(box, &QAbstractButton::toggled, this, [this] { UpdateEnabled(); });
}

void TKFRM_SVQ_PaketGeneral::UpdateEnabled()
{
    EDMaechtEinzel->setEnabled(CBMaechtEinzel->isChecked());
    EDMaechtSumme->setEnabled(CBMaechtSumme->isChecked());
    EDAnzahlEinzel->setEnabled(CBAnzahlEinzel->isChecked());
}

void TKFRM_SVQ_PaketGeneral::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* general = PropertyObjectAs<TKClass_SVQ_PaketGeneral>();
    if (!general)
        return;
    CBMaechtEinzel->setChecked(general->UseMaechtEinzel());
    EDMaechtEinzel->SetValue(general->MaechtEinzel());
    CBMaechtSumme->setChecked(general->UseMaechtSumme());
    EDMaechtSumme->SetValue(general->MaechtSumme());
    CBAnzahlEinzel->setChecked(general->UseAnzahlEinzel());
    EDAnzahlEinzel->SetValue(general->AnzahlEinzel());
    UpdateEnabled();
}
