/*
 * Lists the installed object types and returns the descriptor of the one picked.
 * EditAttributeObjectType puts the caller's descriptor into Desc and runs the dialog; the first
 * showEvent fills the list through ShowTypes, and ConfirmSelection decides on OK whether there is
 * a change to report. Desc is both the starting type and the result: it is overwritten just before
 * closing with mrOk, and Taken records that this happened.
 */
#include "graphics/window/frames/DLG_GRF_GISAttributDef.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace DLG_GRF_GISAttributDef_impl {
namespace {
constexpr quint16 kMsgCaption = 2745;
constexpr quint16 kMsgCurrent = 2746;
constexpr quint16 kMsgAvailable = 2329;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgNotSelected = 2454;
constexpr quint16 kMsgNotInstalled = 2747;
constexpr quint16 kMsgChangeStructure = 2748;
constexpr quint16 kMsgConfirmation = 1732;
} // namespace
} // namespace DLG_GRF_GISAttributDef_impl

TDlgAttrStr::TDlgAttrStr(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgAttrStr"));
    LBCurrent = new QLabel(this);
    LBCurrent->setObjectName(QStringLiteral("LBCurrent"));
    Att = new TKolvexLabel(this);
    Att->setObjectName(QStringLiteral("Att"));
    LBArten = new QLabel(this);
    LBArten->setObjectName(QStringLiteral("LBArten"));
    SysTypes = new TKolvexListView(this);
    SysTypes->setObjectName(QStringLiteral("SysTypes"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDlgAttrStr::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    auto* current = new QHBoxLayout;
    current->addWidget(LBCurrent);
    current->addWidget(Att, 1);
    column->addLayout(current);
    column->addWidget(LBArten);
    SysTypes->setColumnCount(2);
    SysTypes->setHeaderHidden(true);
    SysTypes->setRootIsDecorated(false);
    SysTypes->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    column->addWidget(SysTypes, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    column->addLayout(buttons);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgAttrStr::ConfirmSelection);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(420, 320);
    SetControlResources();
}

void TDlgAttrStr::SetControlResources()
{
    using namespace DLG_GRF_GISAttributDef_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LBCurrent->setText(MessageText(kMsgCurrent));
    LBArten->setText(MessageText(kMsgAvailable));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TDlgAttrStr::ShowTypes()
{
    using namespace DLG_GRF_GISAttributDef_impl;
    const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    // Without definitions the list stays empty, and a descriptor that is set counts as not
    // installed.
    const TKClass_ObjectType* current = definitions && !Desc.isEmpty() ? definitions->FindObjectType(Desc) : nullptr;
    if (Desc.isEmpty())
        Att->SetCaption(MessageText(kMsgNotSelected));
    else
        Att->SetCaption(current ? current->DisplayName() : Desc);
    // Makes a repeated call rebuild the list instead of adding each type a second time.
    SysTypes->Clear();
    const TKClass_ObjectTypes* types = definitions ? definitions->GetObjectTypes() : nullptr;
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TKClass_ObjectType* type = types->ObjectType(i);
        if (!type)
            continue;
        TKolvexListItem* item = SysTypes->AddItem(type->DisplayName());
        item->SetSubItem(0, type->Descriptor());
        // ConfirmSelection reads the descriptor from here, since the row's main text is the
        // display name and does not identify the type to the caller.
        item->setData(0, Qt::UserRole, type->Descriptor());
        // Compared by address, so a row with merely the same display name is not selected.
        if (type == current)
            SysTypes->SelectItem(item, true);
    }
    // Thrown last, so that label and list are complete and the user can still pick another type
    // after the error was reported.
    if (!Desc.isEmpty() && !current)
        throw EKolvexError::CreateResFmt(kMsgNotInstalled, {Desc});
}

void TDlgAttrStr::ConfirmSelection()
{
    using namespace DLG_GRF_GISAttributDef_impl;
    const TKolvexListItem* item = SysTypes->GetFirstSelected();
    if (!item) {
        SetModalResult(mrCancel);
        return;
    }
    const QString chosen = item->data(0, Qt::UserRole).toString();
    // With no starting type there is nothing to replace, so the first choice is taken without a
    // question.
    if (!Desc.isEmpty()) {
        if (chosen.compare(Desc, Qt::CaseInsensitive) == 0) {
            SetModalResult(mrCancel);
            return;
        }
        if (MsgBoxResAsk(kMsgChangeStructure, kMsgConfirmation, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) !=
            mrYes)
            return;
    }
    Desc = chosen;
    Taken = true;
    SetModalResult(mrOk);
}

// The list is filled here and not during construction, because EditAttributeObjectType sets Desc
// only after Create has returned.
void TDlgAttrStr::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // A window can get several show events; filling again would discard the row the user has
    // selected.
    if (FActivated)
        return;
    // Set before the attempt, so a fill that fails is not repeated with the next show event.
    FActivated = true;
    // Exceptions should not pass through Qt's event handling, so errors from ShowTypes are
    // reported here and the dialog stays open.
    try {
        ShowTypes();
    } catch (const std::exception& e) {
        ShowExceptionDefault(this, e);
    }
}

bool EditAttributeObjectType(QString& Desc)
{
    std::unique_ptr<TDlgAttrStr, void (*)(TDlgAttrStr*)> dialog(TKolvexSubForm::Create<TDlgAttrStr>(),
                                                              [](TDlgAttrStr* form) { form->Free(); });
    dialog->Desc = Desc;
    dialog->MoveToParentCenter();
    // The caller's Desc is written only after this check, so it keeps its value whenever the
    // result is false.
    if (dialog->ShowModal() != mrOk || !dialog->Taken)
        return false;
    Desc = dialog->Desc;
    return true;
}
