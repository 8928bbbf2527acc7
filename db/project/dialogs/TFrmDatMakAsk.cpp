/*
 * Asks for confirmation before a data type's data model is changed or created, and reports the
 * answer as a bool. ShowDataModelChangeDialog creates the form, lets SetData choose all texts from
 * the mode and the data type, then runs it modally. The constructor only lays out controls and
 * connects buttons, so the labels and captions stay blank until SetData has run.
 */
#include "db/project/dialogs/TFrmDatMakAsk.h"

#include "core/messages/KolvexMessages.h"
#include "measurements/TK_MeasurementDataType.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TFrmDatMakAsk_impl {
namespace {

constexpr quint16 kMsgCaption = 6421;
constexpr quint16 kMsgReadOnly = 4947;
constexpr quint16 kMsgCancel = 7058;
constexpr quint16 kMsgProceed = 6353;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kModeToLDM = 6293;
constexpr quint16 kModeToSDM = 6292;
constexpr quint16 kModeCreateLDM = 7982;
constexpr qint32 kHelpTopic = 8627;

} // namespace
} // namespace TFrmDatMakAsk_impl

TFrmDatMakAsk::TFrmDatMakAsk(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"FrmDatMakAsk"_s);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(420, 260);
    FLabText = new QLabel(this);
    FLabText->setObjectName(u"LabText"_s);
    FLabText->setWordWrap(true);
    FLabText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLabText->setGeometry(12, 12, 396, 120);
    FLabDatTyp = new QLabel(this);
    FLabDatTyp->setObjectName(u"LabDatTyp"_s);
    FLabDatTyp->setGeometry(12, 140, 396, 20);
    // The label's font is copied, made bold and set back, so family and size stay as inherited.
    QFont bold = FLabDatTyp->font();
    bold.setBold(true);
    FLabDatTyp->setFont(bold);
    FLabAsk = new QLabel(this);
    FLabAsk->setObjectName(u"LabAsk"_s);
    FLabAsk->setWordWrap(true);
    FLabAsk->setGeometry(12, 166, 396, 44);
    FBtnOk = new QPushButton(this);
    FBtnOk->setObjectName(u"BtnOk"_s);
    FBtnOk->setGeometry(168, 222, 75, 25);
    FBtnOk->setDefault(true);
    FBtnCancel = new QPushButton(this);
    FBtnCancel->setObjectName(u"BtnCancel"_s);
    FBtnCancel->setGeometry(250, 222, 75, 25);
    FButtonHelp = new QPushButton(this);
    FButtonHelp->setObjectName(u"ButtonHelp"_s);
    FButtonHelp->setGeometry(333, 222, 75, 25);
    connect(FBtnOk, &QPushButton::clicked, this, [this]() { SetModalResult(mrOk); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this]() { SetModalResult(mrCancel); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this]() { ButtonHelpClick(); });
}

// Fills the form in one pass. A read-only data type shows in two places: a suffix in the window
// title and a disabled proceed button.
void TFrmDatMakAsk::SetData(quint16 Mode, const TKClass_MeasurementDataType& DataType)
{
    using namespace TFrmDatMakAsk_impl;
    QString caption = GetResMessage(kMsgCaption);
    if (DataType.Option_ReadOnly())
        caption += u" - "_s + GetResMessage(kMsgReadOnly);
    setWindowTitle(caption);
    FBtnCancel->setText(GetResMessage(kMsgCancel));
    FBtnOk->setText(GetResMessage(kMsgProceed));
    FButtonHelp->setText(GetResMessage(kMsgHelp));
    FBtnOk->setEnabled(!DataType.Option_ReadOnly());
    // Two message texts are joined with a blank line between them. Both model-change modes share
    // 7554 and 7557, while the create mode uses 7982 and 7983. Another mode leaves this label as
    // it was.
    if (Mode == kModeToLDM || Mode == kModeToSDM)
        FLabText->setText(GetResMessage(7554) + u"\r\n\r\n"_s + GetResMessage(7557));
    else if (Mode == kModeCreateLDM)
        FLabText->setText(GetResMessage(7982) + u"\r\n\r\n"_s + GetResMessage(7983));
    FLabDatTyp->setText(DataType.Name());
    // The question differs per mode: 6293 gives message 7556, 6292 gives 7555, and any other value
    // falls through to 7984. The data type's name is passed as the message's argument.
    const quint16 ask = Mode == kModeToLDM ? 7556 : Mode == kModeToSDM ? 7555 : 7984;
    FLabAsk->setText(GetResMessageFmt(ask, {DataType.Name()}));
}

// The help button also comes through this override, so the topic is set in one place.
void TFrmDatMakAsk::CallHelp()
{
    ShowHelpTopic(TFrmDatMakAsk_impl::kHelpTopic);
}

void TFrmDatMakAsk::ButtonHelpClick()
{
    CallHelp();
}

void TFrmDatMakAsk::showEvent(QShowEvent* event)
{
    // The base class handles the show event first; the form is then centred on its parent.
    TKolvexDlgForm::showEvent(event);
    MoveToParentCenter();
}

bool ShowDataModelChangeDialog(quint16 Mode, const TKClass_MeasurementDataType& DataType)
{
    TFrmDatMakAsk* dialog = TKolvexSubForm::Create<TFrmDatMakAsk>(MainForm());
    struct TFreeGuard {
        TFrmDatMakAsk* Form;
        ~TFreeGuard() { Form->Free(); }
    } guard{dialog};
    dialog->SetData(Mode, DataType);
    // Any modal result other than mrOk counts as a refusal, so the caller goes ahead only after an
    // explicit yes.
    return dialog->ShowModal() == mrOk;
}
