/*
 * Edits the configuration of a code-list database. The constructor builds the controls and ties
 * their changes to a TKClass_XML_KeyListConfig; SetupEdits copies the stored values back into them
 * under a TKFrameSetup guard, and the handlers written here return while FInSetup is set. A new
 * file name passes through FileNameChange, which stores it and then has SelectTableName fill the
 * table list anew.
 */
#include "exchange/xml/frames/FRM_XML_KeyListConfig.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QFileInfo>

TKFRM_XML_KeyListConfig::TKFRM_XML_KeyListConfig(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using T = TKClass_XML_KeyListConfig;
    SetDesignSize(420, 150);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(8284), 8, 12);
    BtnEdit_FileName = new TKolvexBtnEdit(FramePanel());
    BtnEdit_FileName->setObjectName(QStringLiteral("BtnEdit_FileName"));
    BtnEdit_FileName->setGeometry(180, 8, 230, 21);
    SetPropertyTag(BtnEdit_FileName, T::PropDBFileName);
    // textChanged also fires when the program sets the text, so loading the frame reaches
    // FileNameChange too; the FInSetup test there keeps that from counting as input.
    connect(BtnEdit_FileName, &QLineEdit::textChanged, this, [this] { FileNameChange(); });
    // The dialog starts with the current text and only mrOk takes its result. The chosen name goes
    // into the edit, not straight into the configuration, so it passes the same file test as a
    // typed name.
    BtnEdit_FileName->OnBtnClick = [this](QObject*) {
        TKFileDialogArguments arguments(MessageText(8197), BtnEdit_FileName->Text());
        if (ShowKolvexDialog(kdlg_OpenFile, arguments) == mrOk)
            BtnEdit_FileName->SetText(arguments.FileName);
    };
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(1173), 8, 39);
    Cbx_TableNames = new TKolvexCBDropDownList(FramePanel());
    Cbx_TableNames->setObjectName(QStringLiteral("Cbx_TableNames"));
    Cbx_TableNames->setGeometry(180, 35, 230, 21);
    SetPropertyTag(Cbx_TableNames, T::PropKeyTableName);
    connect(Cbx_TableNames, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // Clearing or filling the list changes the current text as well; without this test the
        // first entry added would overwrite the stored table name.
        auto* config = PropertyObjectAs<TKClass_XML_KeyListConfig>();
        if (FInSetup || !config)
            return;
        config->SetKeyTableName(text);
        PropertyChange(308);
    });
    Label3 = MakeFrameLabel(FramePanel(), "Label3", XMLFrameCaption(8285), 8, 66);
    Edit_FldSourceKey = MakeFrameEdit(FramePanel(), "Edit_FldSourceKey", 180, 62, 230);
    SetPropertyTag(Edit_FldSourceKey, T::PropFld_SourceKey);
    XMLBindText(this, Edit_FldSourceKey, &T::SetFld_SourceKey, 308);
    Label4 = MakeFrameLabel(FramePanel(), "Label4", XMLFrameCaption(8286), 8, 93);
    Edit_FldDestKey = MakeFrameEdit(FramePanel(), "Edit_FldDestKey", 180, 89, 230);
    SetPropertyTag(Edit_FldDestKey, T::PropFld_DestKey);
    XMLBindText(this, Edit_FldDestKey, &T::SetFld_DestKey, 308);
    Label5 = MakeFrameLabel(FramePanel(), "Label5", XMLFrameCaption(8287), 8, 120);
    Edit_FldListDescriptor = MakeFrameEdit(FramePanel(), "Edit_FldListDescriptor", 180, 116, 230);
    SetPropertyTag(Edit_FldListDescriptor, T::PropFld_ListDescriptor);
    XMLBindText(this, Edit_FldListDescriptor, &T::SetFld_ListDescriptor, 308);
}

void TKFRM_XML_KeyListConfig::FileNameChange()
{
    auto* config = PropertyObjectAs<TKClass_XML_KeyListConfig>();
    if (FInSetup || !config)
        return;
    const QString fileName = BtnEdit_FileName->Text().trimmed();
    // Only a file that exists replaces the database; a name being typed changes nothing.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    // The file has to be set before SelectTableName runs, since that method asks the configuration
    // for the names.
    config->SetDBFileName(fileName);
    SelectTableName(true);
    PropertyChange(308);
}

void TKFRM_XML_KeyListConfig::SelectTableName(bool Reload)
{
    TKFrameSetup setup(this);
    auto* config = PropertyObjectAs<TKClass_XML_KeyListConfig>();
    // Cleared before the test for an object, so a frame without a configuration does not go on
    // showing the tables of an earlier one.
    Cbx_TableNames->clear();
    if (!config)
        return;
    TStringList names;
    config->GetTableNames(names, Reload);
    Cbx_TableNames->addItems(names.ToQStringList());
    const QString stored = config->KeyTableName();
    // MatchFixedString ignores case, so a stored "codes" finds the entry "Codes". With the entries
    // A and B and the stored name C the search gives -1, C is appended and index becomes 3 - 1 =
    // 2. An empty stored name is not appended; an index of -1 then stays and leaves the box
    // without a selection.
    int index = Cbx_TableNames->findText(stored, Qt::MatchFixedString);
    if (index < 0 && !stored.isEmpty()) {
        Cbx_TableNames->addItem(stored);
        index = Cbx_TableNames->count() - 1;
    }
    Cbx_TableNames->setCurrentIndex(index);
}

void TKFRM_XML_KeyListConfig::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* config = PropertyObjectAs<TKClass_XML_KeyListConfig>();
    if (!config)
        return;
    BtnEdit_FileName->SetText(config->DBFileName());
    SelectTableName(true);
    Edit_FldSourceKey->SetText(config->Fld_SourceKey());
    Edit_FldDestKey->SetText(config->Fld_DestKey());
    Edit_FldListDescriptor->SetText(config->Fld_ListDescriptor());
}
