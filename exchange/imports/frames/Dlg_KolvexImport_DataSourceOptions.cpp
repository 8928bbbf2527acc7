/*
 * Lets the user choose one of three layouts for an import table and, for the layout by column, its
 * grouping, parameter and value fields. ShowDataSourceOptions is the way in: it copies the
 * options, hands the caller's own object to the dialog and runs it modally. The controls are
 * filled at the first show; a click on a format is written to the options at once, the field
 * choices when OK is pressed. The options therefore change while the dialog is open, and
 * cancelling relies on the copy to undo that.
 */
#include "exchange/imports/frames/Dlg_KolvexImport_DataSourceOptions.h"

#include "core/messages/MessageText.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "tables/TK_FieldDefs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Dlg_KolvexImport_DataSourceOptions_impl {
namespace {

// Text numbers for MessageText; kMsgColumns alone is passed on as a number, to
// PrepareAsCheckListBox.
constexpr quint16 kMsgCaption = 8969;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgSDM = 6107;
constexpr quint16 kMsgLDM = 6108;
constexpr quint16 kMsgOCT = 7807;
constexpr quint16 kMsgHint = 8970;
constexpr quint16 kMsgGroupFields = 8961;
constexpr quint16 kMsgParamField = 8963;
constexpr quint16 kMsgValueField = 8964;
constexpr quint16 kMsgColumns = 1577;
constexpr quint16 kMsgImportFormat = 8960;
constexpr quint16 kMsgNoGroupField = 8962;
constexpr quint16 kMsgChooseParamField = 8965;
constexpr quint16 kMsgNotAGroupField = 8966;
constexpr quint16 kMsgChooseValueField = 8967;
// A topic number for ShowHelpTopic, not a text number.
constexpr qint32 kHelpTopic = 8823;

// Ignores case, as the lookup of the stored parameter and value fields in FormShow does, so a
// field is recognised whichever way its name is written.
bool IsGroupField(const QStringList& Groups, const QString& Name)
{
    return Groups.contains(Name, Qt::CaseInsensitive);
}

// Creates a child widget with the given object name; the parent owns and deletes it.
template <class T>
T* Named(QWidget* parent, const QString& name)
{
    auto* widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace
} // namespace Dlg_KolvexImport_DataSourceOptions_impl

TDlg_KolvexImport_DataSourceOptions::TDlg_KolvexImport_DataSourceOptions(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using Dlg_KolvexImport_DataSourceOptions_impl::Named;
    setObjectName(u"Dlg_KolvexImport_DataSourceOptions"_s);
    resize(460, 420);
    LBHint = Named<QLabel>(this, u"LBHint"_s);
    LBHint->setWordWrap(true);
    RBSDM = Named<QRadioButton>(this, u"RBSDM"_s);
    RBLDM = Named<QRadioButton>(this, u"RBLDM"_s);
    RBOCT = Named<QRadioButton>(this, u"RBOCT"_s);
    LBGroupFields = Named<QLabel>(this, u"LBGroupFields"_s);
    PNGroupFields = Named<TKolvexPanel>(this, u"PNGroupFields"_s);
    // The list is a child of the panel, not of the form; the layout without margins makes it fill
    // the panel.
    TLGroupFields = Named<TKolvexCxTreeList>(PNGroupFields, u"TLGroupFields"_s);
    auto* groupLayout = new QVBoxLayout(PNGroupFields);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(TLGroupFields);
    LBParamField = Named<QLabel>(this, u"LBParamField"_s);
    CBParamField = Named<QComboBox>(this, u"CBParamField"_s);
    LBParamField->setBuddy(CBParamField);
    LBValueField = Named<QLabel>(this, u"LBValueField"_s);
    CBValueField = Named<QComboBox>(this, u"CBValueField"_s);
    LBValueField->setBuddy(CBValueField);
    ButtonOK = Named<QPushButton>(this, u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonCancel = Named<QPushButton>(this, u"ButtonCancel"_s);
    // In a Qt dialog an auto-default button takes over the Enter key while it has the focus. With
    // this off for Cancel and Help, Enter stays with OK.
    ButtonCancel->setAutoDefault(false);
    ButtonHelp = Named<QPushButton>(this, u"ButtonHelp"_s);
    ButtonHelp->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBHint);
    layout->addWidget(RBSDM);
    layout->addWidget(RBLDM);
    layout->addWidget(RBOCT);
    auto* fields = new QGridLayout;
    fields->addWidget(LBGroupFields, 0, 0, Qt::AlignTop);
    fields->addWidget(PNGroupFields, 0, 1);
    fields->addWidget(LBParamField, 1, 0);
    fields->addWidget(CBParamField, 1, 1);
    fields->addWidget(LBValueField, 2, 0);
    fields->addWidget(CBValueField, 2, 1);
    fields->setColumnStretch(1, 1);
    fields->setRowStretch(0, 1);
    layout->addLayout(fields, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    // clicked is emitted for the user's clicks but not by setChecked, so FormShow and ChooseFormat
    // can set the buttons without storing a format again.
    connect(RBSDM, &QRadioButton::clicked, this, [this] { ChooseSDM(); });
    connect(RBLDM, &QRadioButton::clicked, this, [this] { ChooseLDM(); });
    connect(RBOCT, &QRadioButton::clicked, this, [this] { ChooseOCT(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
    // Must come after the widgets are created, since it sets their texts.
    FormCreate();
}

void TDlg_KolvexImport_DataSourceOptions::FormCreate()
{
    using namespace Dlg_KolvexImport_DataSourceOptions_impl;
    setWindowTitle(MessageText(kMsgCaption));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
    RBSDM->setText(MessageText(kMsgSDM));
    RBLDM->setText(MessageText(kMsgLDM));
    RBOCT->setText(MessageText(kMsgOCT));
    LBHint->setText(MessageText(kMsgHint));
    LBGroupFields->setText(MessageText(kMsgGroupFields) + u':');
    LBParamField->setText(MessageText(kMsgParamField) + u':');
    LBValueField->setText(MessageText(kMsgValueField) + u':');
    TLGroupFields->PrepareAsCheckListBox(kMsgColumns, kcso_None);
}

void TDlg_KolvexImport_DataSourceOptions::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // A window can be shown more than once; filling the controls again would drop field choices
    // that OK has not stored yet.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TDlg_KolvexImport_DataSourceOptions::FormShow()
{
    using namespace Dlg_KolvexImport_DataSourceOptions_impl;
    if (!Options)
        return;
    switch (Options->GetImportFormat()) {
    case kmipfo_sdm: RBSDM->setChecked(true); break;
    case kmipfo_ldm: RBLDM->setChecked(true); break;
    default: RBOCT->setChecked(true); break;
    }
    // The column options are read whatever the current format is, so the fields already hold the
    // stored names when the user switches to that layout. GetOptionsLDM must therefore return an
    // object for each format.
    const TKClass_KMesImportDataSourceLDM* ldm = Options->GetOptionsLDM();
    const QStringList groups = ldm->GroupFields();
    TLGroupFields->clear();
    CBParamField->clear();
    CBValueField->clear();
    // Without a structure the list and both boxes stay empty, and OK in the column layout then
    // ends at the warning about the missing grouping field.
    if (OriginalStructure) {
        TKolvexCxTreeListUpdate update(*TLGroupFields);
        for (qint32 i = 0; i < qint32(OriginalStructure->Count()); ++i) {
            const QString name = OriginalStructure->GetFieldName(i);
            TKolvexCxTreeListNode* node = TLGroupFields->AddListBoxText(name);
            node->SetChecked(IsGroupField(groups, name));
            CBParamField->addItem(name);
            CBValueField->addItem(name);
        }
    }
    // findText gives -1 for a name the structure does not have. The box is then left without a
    // selection, and OK asks for the field.
    CBParamField->setCurrentIndex(CBParamField->findText(ldm->ParameterField(), Qt::MatchFixedString));
    CBValueField->setCurrentIndex(CBValueField->findText(ldm->ValueField(), Qt::MatchFixedString));
    UpdateEnabled();
}

// Stores the format, then brings the buttons and fields in line with it. Format is cast to the
// enum as it is, so callers must pass one of the kmipfo constants.
void TDlg_KolvexImport_DataSourceOptions::ChooseFormat(quint8 Format)
{
    if (!Options)
        return;
    Options->SetImportFormat(TKMesImportFormat(Format));
    RBSDM->setChecked(Format == kmipfo_sdm);
    RBLDM->setChecked(Format == kmipfo_ldm);
    RBOCT->setChecked(Format == kmipfo_octoware);
    UpdateEnabled();
}

void TDlg_KolvexImport_DataSourceOptions::ChooseSDM()
{
    ChooseFormat(kmipfo_sdm);
}

void TDlg_KolvexImport_DataSourceOptions::ChooseLDM()
{
    ChooseFormat(kmipfo_ldm);
}

void TDlg_KolvexImport_DataSourceOptions::ChooseOCT()
{
    ChooseFormat(kmipfo_octoware);
}

// Has to run after each change of format, and reads it from the options, not from the buttons. The
// field controls can be used only in the column layout, the third button only with a text file.
void TDlg_KolvexImport_DataSourceOptions::UpdateEnabled()
{
    const bool ldm = Options && Options->GetImportFormat() == kmipfo_ldm;
    // The casts give the braced list a single element type; from the different widget classes none
    // could be deduced.
    for (QWidget* widget : {static_cast<QWidget*>(TLGroupFields), static_cast<QWidget*>(LBParamField),
                            static_cast<QWidget*>(CBParamField), static_cast<QWidget*>(LBValueField),
                            static_cast<QWidget*>(CBValueField)})
        widget->setEnabled(ldm);
    RBOCT->setEnabled(FileType == kift_txt);
}

// Checks and stores in the order grouping, parameter, value; the first check that fails warns and
// leaves the dialog open. What was stored up to then stays in the options until the next OK
// overwrites it or a cancel restores the copy.
void TDlg_KolvexImport_DataSourceOptions::ButtonOKClick()
{
    using namespace Dlg_KolvexImport_DataSourceOptions_impl;
    // The field checks apply to the column layout alone, so the other formats close at once.
    if (!Options || Options->GetImportFormat() != kmipfo_ldm) {
        SetModalResult(mrOk);
        return;
    }
    TKClass_KMesImportDataSourceLDM* ldm = Options->GetOptionsLDM();
    QStringList groups;
    for (int i = 0; i < TLGroupFields->topLevelItemCount(); ++i) {
        const TKolvexCxTreeListNode* node = TLGroupFields->TopNode(i);
        if (node && node->Checked())
            groups.append(node->Text(0));
    }
    ldm->SetGroupFields(groups);
    if (groups.isEmpty()) {
        MsgBoxOK(MessageText(kMsgNoGroupField), MessageText(kMsgImportFormat), mtWarning);
        return;
    }
    // A box without a selection counts as an empty name, which the next test refuses.
    const QString param = CBParamField->currentIndex() >= 0 ? CBParamField->currentText() : QString();
    // The parameter may not be a grouping field too: with Site and Date checked, "site" is refused
    // just like an empty name.
    if (param.isEmpty() || IsGroupField(groups, param)) {
        MsgBoxOK(MessageText(kMsgChooseParamField) + u"\r\n"_s + MessageText(kMsgNotAGroupField),
                 MessageText(kMsgImportFormat), mtWarning);
        CBParamField->setFocus();
        return;
    }
    ldm->SetParameterField(param);
    const QString value = CBValueField->currentIndex() >= 0 ? CBValueField->currentText() : QString();
    // The same rule for the value field; the parameter is already stored at this point.
    if (value.isEmpty() || IsGroupField(groups, value)) {
        MsgBoxOK(MessageText(kMsgChooseValueField) + u"\r\n"_s + MessageText(kMsgNotAGroupField),
                 MessageText(kMsgImportFormat), mtWarning);
        CBValueField->setFocus();
        return;
    }
    ldm->SetValueField(value);
    SetModalResult(mrOk);
}

void TDlg_KolvexImport_DataSourceOptions::ButtonHelpClick()
{
    CallHelp();
}

void TDlg_KolvexImport_DataSourceOptions::CallHelp()
{
    ShowHelpTopic(Dlg_KolvexImport_DataSourceOptions_impl::kHelpTopic);
}

bool ShowDataSourceOptions(TKClass_KMesImportDataSource* Options, TKClass_FieldDefs* OriginalStructure,
                           TKolvexImportFileType FileType)
{
    if (!Options)
        return false;
    // Taken before the dialog opens, because the dialog writes straight into Options. The copy
    // serves twice: to restore after a cancel, and to find out after OK whether anything changed.
    const TKOwned<TK_Kolvex> before = Options->CreateCopy();
    auto* dialog = TKolvexSubForm::Create<TDlg_KolvexImport_DataSourceOptions>(QApplication::activeWindow());
    // The three members must be set before ShowModal, since the first show fills the controls from
    // them.
    dialog->Options = Options;
    dialog->OriginalStructure = OriginalStructure;
    dialog->FileType = FileType;
    dialog->MoveToParentCenter();
    const bool confirmed = dialog->ShowModal() == mrOk;
    // The result is read before this call; the dialog must not be used after it.
    dialog->Free();
    if (!confirmed) {
        // Value by value: the options keep their objects, which callers may hold.
        Options->AssignProperties(before.get());
        return false;
    }
    // Only the end state is compared with the copy, not the steps the user took in between.
    return !Options->Compare_ClassIdenticalWith(before.get());
}
