/*
 * Asks which parts of an import configuration are to be loaded, with one check box per part.
 * ShowKMesImportLoadConfig creates the dialog, runs it modally and, after OK, hands the checked
 * boxes back as a set of flags. The buttons only set the modal result, which ends up as the return
 * value of ShowModal.
 */
#include "exchange/measuredvalues/frames/DLG_KMesImport_LoadConfig.h"

#include "core/messages/MessageText.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace DLG_KMesImport_LoadConfig_impl {
namespace {

constexpr quint16 kMsgCaption = 8943;
constexpr quint16 kMsgGroup = 8945;
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgMesPoints = 6509;
constexpr quint16 kMsgParameters = 8888;
constexpr quint16 kMsgOptions = 4468;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr qint32 kHelpTopic = 8817;

// Each box starts checked, so confirming the dialog unchanged selects all parts.
QCheckBox* CheckBox(QWidget* parent, const QString& name, quint16 caption)
{
    auto* box = new QCheckBox(MessageText(caption), parent);
    box->setObjectName(name);
    box->setChecked(true);
    return box;
}

} // namespace
} // namespace DLG_KMesImport_LoadConfig_impl

// The boxes belong to the group box and the buttons to the dialog, so Qt deletes them with their
// parents and the member pointers need no cleanup.
TDLG_KMesImport_LoadConfig::TDLG_KMesImport_LoadConfig(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace DLG_KMesImport_LoadConfig_impl;
    setObjectName(u"DLG_KMesImport_LoadConfig"_s);
    setWindowTitle(MessageText(kMsgCaption));
    GBParts = new QGroupBox(MessageText(kMsgGroup), this);
    GBParts->setObjectName(u"GBParts"_s);
    CBDataSource = CheckBox(GBParts, u"CBDataSource"_s, kMsgDataSource);
    CBMesPointLinks = CheckBox(GBParts, u"CBMesPointLinks"_s, kMsgMesPoints);
    CBParameterLinks = CheckBox(GBParts, u"CBParameterLinks"_s, kMsgParameters);
    CBOptions = CheckBox(GBParts, u"CBOptions"_s, kMsgOptions);
    auto* parts = new QVBoxLayout(GBParts);
    // The order of this list is the order of the boxes on screen.
    for (QCheckBox* box : {CBDataSource, CBMesPointLinks, CBParameterLinks, CBOptions})
        parts->addWidget(box);
    ButtonOK = new QPushButton(MessageText(kMsgOK), this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(MessageText(kMsgCancel), this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    // In a Qt dialog a focused auto-default button takes over the Enter key. Switching this off
    // here and for Help leaves Enter with OK.
    ButtonCancel->setAutoDefault(false);
    ButtonHelp = new QPushButton(MessageText(kMsgHelp), this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBParts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Reads the current state of the boxes, so it has to be called while the dialog still exists. With
// only CBOptions unchecked, the other three flags are set.
TKMesImportLoadConfig TDLG_KMesImport_LoadConfig::Parts() const
{
    TKMesImportLoadConfig parts;
    parts.setFlag(kmilc_DataSource, CBDataSource->isChecked());
    parts.setFlag(kmilc_MesPointLink, CBMesPointLinks->isChecked());
    parts.setFlag(kmilc_ParameterLink, CBParameterLinks->isChecked());
    parts.setFlag(kmilc_Options, CBOptions->isChecked());
    return parts;
}

void TDLG_KMesImport_LoadConfig::CallHelp()
{
    ShowHelpTopic(DLG_KMesImport_LoadConfig_impl::kHelpTopic);
}

// Parts is output only: the boxes start checked whatever it holds, and it changes only after OK.
// OK with no box checked also returns true, so a caller must be ready for an empty selection.
bool ShowKMesImportLoadConfig(QWidget* Owner, TKMesImportLoadConfig& Parts)
{
    auto* dialog = TKolvexSubForm::Create<TDLG_KMesImport_LoadConfig>(Owner);
    dialog->MoveToParentCenter();
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok)
        Parts = dialog->Parts();
    // The dialog is released only after its boxes have been read; from here on the pointer must
    // not be used.
    dialog->Free();
    return ok;
}
