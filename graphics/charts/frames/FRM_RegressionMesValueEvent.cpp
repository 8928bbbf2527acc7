/*
 * Edits one measured-value event of a regression, where the target field decides which control
 * offers the value. FillEdits loads the event into the controls; afterwards each signal handler
 * writes one property through Edit and refreshes the node's name when Edit returns true.
 * FillValueControls serves both loading and picking a field: it asks the event for the codes of
 * its target and shows either the code list or the free edit. FCodes has to stay parallel to the
 * entries of that list, because CodeChange turns a list position into a code through it.
 */
#include "graphics/charts/frames/FRM_RegressionMesValueEvent.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_RegressionMesValueEvent_impl {
namespace {

constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgAvailableFields = 1143;

// The data source of the regression's master series, or none.
TKClass_KDTimeLineDataSource* masterDataSource(const TKClass_KDTimeLineRegression* regression)
{
    // Each link may be absent, the regression included. The first gap ends the chain with nullptr,
    // and DestFieldClick then leaves the class name out of its caption.
    const TKClass_RegressionSource* master = regression ? regression->RegressionMasterSource() : nullptr;
    const TKClass_KDTimeLineSerie* serie = master ? master->SourceSerie() : nullptr;
    return serie ? serie->DataSource() : nullptr;
}

// The parameter a data source's formula names: "$WST:WSTABS$" names "WST:WSTABS".
QString formulaParameter(const TKClass_KDTimeLineDataSource* source)
{
    QString name = source ? source->Formula().trimmed() : QString();
    // The length check keeps a lone "$", which both starts and ends with the sign, from being cut
    // as a pair. "$$" becomes empty, and a formula without the sign at both ends is returned
    // trimmed but otherwise whole.
    if (name.size() >= 2 && name.startsWith(u'$') && name.endsWith(u'$'))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace
} // namespace FRM_RegressionMesValueEvent_impl

TKFRM_RegressionMesValueEvent::TKFRM_RegressionMesValueEvent(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using E = TKClass_RegressionMesValueEvent;
    MakeFrameLabel(FramePanel(), "LBDestField", GetResMessageColon(5050), 8, 11);
    EDDestField = MakeChartFrameBtnEdit(FramePanel(), "EDDestField", 120, 8, 190);
    EDDestField->SetReadOnly(true);
    LBValue = MakeFrameLabel(FramePanel(), "LBValue", GetResMessageColon(8585), 8, 40);
    CBValue = MakeChartFrameList(FramePanel(), "CBValue", 120, 37, 190);
    // Both value controls take the same place and later the same property tag, so one of them has
    // to be hidden; FillValueControls and FillHelpValues see to that.
    EDValue = MakeFrameEdit(FramePanel(), "EDValue", 120, 37, 190);
    GBTrigger = new TKolvexGroupBox(FramePanel());
    GBTrigger->setObjectName(QStringLiteral("GBTrigger"));
    GBTrigger->setTitle(GetResMessageColon(8586));
    GBTrigger->setGeometry(8, 66, 302, 112);
    RBOnExceed = MakeFrameRadioButton(GBTrigger, "RBOnExceed", MessageText(8587), 8, 20, 286);
    RBOnBelow = MakeFrameRadioButton(GBTrigger, "RBOnBelow", MessageText(8588), 8, 42, 286);
    RBOnExceedOrBelow = MakeFrameRadioButton(GBTrigger, "RBOnExceedOrBelow", MessageText(8589), 8, 64, 286);
    RBOnGoodValue = MakeFrameRadioButton(GBTrigger, "RBOnGoodValue", MessageText(8598), 8, 86, 286);
    MakeFrameButtonGroup(this, {RBOnExceed, RBOnBelow, RBOnExceedOrBelow, RBOnGoodValue});

    SetPropertyTag(EDDestField, E::PropEventDestField);
    SetPropertyTag(CBValue, E::PropEventValue);
    SetPropertyTag(EDValue, E::PropEventValue);
    EDDestField->OnBtnClick = [this](QObject*) { DestFieldClick(); };
    connect(CBValue, &QComboBox::currentIndexChanged, this, &TKFRM_RegressionMesValueEvent::CodeChange);
    connect(EDValue, &QLineEdit::textChanged, this, &TKFRM_RegressionMesValueEvent::ValueEdited);
    const auto trigger = [this](TKolvexRadioButton* button, TEventTrigger kind) {
        SetPropertyTag(button, E::PropEventTrigger);
        // A switch toggles two buttons, the old one off and the new one on. Reacting to the one
        // that goes on writes the trigger once, with the kind bound to that button.
        connect(button, &QAbstractButton::toggled, this, [this, kind](bool on) {
            if (on && Edit<E>(0, [&](E& event) { event.SetEventTrigger(kind); }))
                RefreshClassName();
        });
    };
    trigger(RBOnExceed, mvet_OnExceed);
    trigger(RBOnBelow, mvet_OnBelow);
    trigger(RBOnExceedOrBelow, mvet_OnExceedOrBelow);
    trigger(RBOnGoodValue, mvet_OnGoodValue);
    SetDesignSize(320, 186);
}

// Searches the parents of the edited object. A null result makes FillEdits disable the picker
// button and DestFieldClick return early.
TKClass_KDTimeLineRegression* TKFRM_RegressionMesValueEvent::Regression() const
{
    return FPropKolvex ? ObjectAs<TKClass_KDTimeLineRegression>(
                             FPropKolvex->GetParentClass(ClassOf<TKClass_KDTimeLineRegression>()))
                       : nullptr;
}

void TKFRM_RegressionMesValueEvent::FillEdits()
{
    const auto* event = PropertyObjectAs<TKClass_RegressionMesValueEvent>();
    if (!event)
        return;
    EDDestField->SetText(event->EventDestField());
    // The picker needs the regression's parameters.
    EDDestField->Button()->setEnabled(Regression() != nullptr);
    FillValueControls();
    switch (event->EventTrigger()) {
    case mvet_OnExceed:
        RBOnExceed->setChecked(true);
        break;
    case mvet_OnBelow:
        RBOnBelow->setChecked(true);
        break;
    case mvet_OnExceedOrBelow:
        RBOnExceedOrBelow->setChecked(true);
        break;
    case mvet_OnGoodValue:
        RBOnGoodValue->setChecked(true);
        break;
    }
}

void TKFRM_RegressionMesValueEvent::FillHelpValues()
{
    // The sample reads no event, so the free edit is shown directly; FillValueControls would
    // return at once without one.
    EDDestField->SetText(QStringLiteral("WST:ALARM"));
    CBValue->hide();
    EDValue->show();
    EDValue->SetText(QStringLiteral("A1"));
    RBOnExceed->setChecked(true);
}

void TKFRM_RegressionMesValueEvent::FillValueControls()
{
    const auto* event = PropertyObjectAs<TKClass_RegressionMesValueEvent>();
    if (!event)
        return;
    // DestFieldClick calls this outside any setup, so the method opens its own. The scope lasts to
    // the end and covers the signals fired by clearing, filling and selecting.
    TKFrameSetup setup(this);
    TStringList entries;
    qint32 index = -1;
    const bool codes = event->GetPossibleEventCodes(entries, index);
    FCodes.clear();
    CBValue->clear();
    if (codes) {
        for (qsizetype i = 0; i < entries.Count(); ++i) {
            const auto* code = static_cast<const TKClass_DictionaryCode*>(entries.Objects(i));
            // An entry without a dictionary code gets an empty string, which keeps FCodes as long
            // as the list. The code is appended before the item because the first item added to an
            // empty combo box becomes current and fires CodeChange with index 0.
            FCodes.append(code ? code->Code() : QString());
            CBValue->addItem(entries[i]);
        }
        // Replaces that automatic selection. An index still at -1 leaves the list without a
        // choice.
        CBValue->setCurrentIndex(int(index));
    } else {
        EDValue->SetText(event->EventValue());
    }
    CBValue->setVisible(codes);
    EDValue->setVisible(!codes);
}

void TKFRM_RegressionMesValueEvent::DestFieldClick()
{
    using namespace FRM_RegressionMesValueEvent_impl;
    using E = TKClass_RegressionMesValueEvent;
    TKClass_KDTimeLineRegression* regression = Regression();
    const auto* event = PropertyObjectAs<E>();
    if (FInSetup || !regression || !event)
        return;
    const TKClass_KDTimeLineDataSource* source = masterDataSource(regression);
    QString caption = GetResMessageColon(kMsgParameter);
    if (source)
        caption += u' ' + source->UserClassName();
    QString field = event->EventDestField();
    // An event without a target starts from the parameter of the master series.
    if (field.isEmpty())
        field = formulaParameter(source);
    // The field goes in as the starting text, and after a true result it is what gets stored. On
    // false the event and the controls stay as they were.
    if (!EditMakroDialogCaption(regression, E::PropEventDestField, caption, GetCenterPos(), field, tedmt_simpleparam,
                                GetResMessageColon(kMsgAvailableFields)))
        return;
    if (!Edit<E>(0, [&](E& target) { target.SetEventDestField(field); }))
        return;
    {
        TKFrameSetup setup(this);
        EDDestField->SetText(field);
    }
    // The codes are asked from the event itself, so this has to follow the Edit that stored the
    // new target; that target may have other codes or none.
    FillValueControls();
    RefreshClassName();
}

void TKFRM_RegressionMesValueEvent::CodeChange()
{
    using E = TKClass_RegressionMesValueEvent;
    const int index = CBValue->currentIndex();
    // Index -1 arrives when the list is cleared, and an empty code marks an entry without a
    // dictionary code. Neither may overwrite the stored value.
    if (index < 0 || index >= FCodes.size() || FCodes.at(index).isEmpty())
        return;
    if (Edit<E>(0, [&](E& event) { event.SetEventValue(FCodes.at(index)); }))
        RefreshClassName();
}

// Runs on each text change, so the event and the node's name follow the typing instead of waiting
// until the edit is left.
void TKFRM_RegressionMesValueEvent::ValueEdited()
{
    using E = TKClass_RegressionMesValueEvent;
    if (Edit<E>(0, [&](E& event) { event.SetEventValue(EDValue->Text()); }))
        RefreshClassName();
}
