/*
 * Edits the general data of an XML template: display name, object type, description and import
 * XSLT file, with a button that saves its documentation. The constructor builds the controls and
 * connects them, and SetupEdits copies the document's values into them. Changes go back to the
 * document at once, without a separate save step. The handlers written here look up the current
 * document on each call and do nothing while FInSetup is set.
 */
#include "exchange/xml/frames/FRM_XML_Document.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QPushButton>

namespace FRM_XML_Document_impl {
namespace {

bool CanSaveDocumentation()
{
    // A missing configuration or missing special functions count as no permission, which hides the
    // button.
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* functions = config ? config->GetConfigSpecialFunctions() : nullptr;
    return functions && functions->SaveXMLTemplateDocu();
}

} // namespace
} // namespace FRM_XML_Document_impl

TKFRM_XML_Document::TKFRM_XML_Document(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_XML_Document_impl;
    SetDesignSize(420, 260);
    SetAlignClient(true);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5723), 8, 12);
    Edit_DisplayName = MakeFrameEdit(FramePanel(), "Edit_DisplayName", 160, 8, 250);
    BindString(Edit_DisplayName, TKClass_XML_Document::PropDisplayName, 208, kbn_VisibleName);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(5724), 8, 39);
    Cbx_LTDesc = new TKolvexCBDropDownList(FramePanel());
    Cbx_LTDesc->setObjectName(QStringLiteral("Cbx_LTDesc"));
    Cbx_LTDesc->setGeometry(160, 35, 250, 21);
    SetPropertyTag(Cbx_LTDesc, TKClass_XML_Document::PropOTDescriptor);
    connect(Cbx_LTDesc, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        auto* document = PropertyObjectAs<TKClass_XML_Document>();
        // Qt sends this signal for changes made by code as well. Without the FInSetup test,
        // clearing and refilling the list in SetupEdits would overwrite the document's descriptor
        // before it is compared with the entries.
        if (FInSetup || !document)
            return;
        // Only the part in brackets is stored: for an entry "Road [RD]" that is RD. SetupEdits
        // finds the entry again by the same extraction, so both must stay alike.
        document->SetOTDescriptor(ExtractBracketed(text, QLatin1Char('['), QLatin1Char(']')));
    });
    Label3 = MakeFrameLabel(FramePanel(), "Label3", XMLFrameCaption(3491), 8, 66);
    Memo1 = new TKolvexMemo(FramePanel());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(160, 62, 250, 100);
    SetPropertyTag(Memo1, TKClass_XML_Document::PropDescription);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        auto* document = PropertyObjectAs<TKClass_XML_Document>();
        if (FInSetup || !document)
            return;
        document->SetDescription(Memo1->toPlainText());
    });
    Label4 = MakeFrameLabel(FramePanel(), "Label4", XMLFrameCaption(8405), 8, 174);
    BtnEdit_XSLTFile = new TKolvexBtnEdit(FramePanel());
    BtnEdit_XSLTFile->setObjectName(QStringLiteral("BtnEdit_XSLTFile"));
    BtnEdit_XSLTFile->setGeometry(160, 170, 250, 21);
    SetPropertyTag(BtnEdit_XSLTFile, TKClass_XML_Document::PropImportXSLT);
    connect(BtnEdit_XSLTFile, &QLineEdit::textChanged, this, [this] {
        auto* document = PropertyObjectAs<TKClass_XML_Document>();
        if (FInSetup || !document)
            return;
        document->SetImportXSLT(BtnEdit_XSLTFile->Text());
    });
    BtnEdit_XSLTFile->OnBtnClick = [this](QObject*) {
        TKFileDialogArguments arguments(MessageText(8431), BtnEdit_XSLTFile->Text());
        // The chosen name reaches the document through the textChanged handler above. On cancel
        // the edit and the document stay as they were.
        if (ShowKolvexDialog(kdlg_OpenFile, arguments) == mrOk)
            BtnEdit_XSLTFile->SetText(arguments.FileName);
    };
    Btn_ExportDocumentation = new QPushButton(MessageText(8453), FramePanel());
    Btn_ExportDocumentation->setObjectName(QStringLiteral("Btn_ExportDocumentation"));
    Btn_ExportDocumentation->setGeometry(160, 200, 250, 25);
    connect(Btn_ExportDocumentation, &QPushButton::clicked, this, [this] {
        if (const auto* document = PropertyObjectAs<TKClass_XML_Document>())
            document->SaveXMLDocumentation();
    });
}

void TKFRM_XML_Document::SetupEdits()
{
    using namespace FRM_XML_Document_impl;
    // Must come before the first change to a control and last to the end of the method, since the
    // fills below trigger the change handlers.
    TKFrameSetup setup(this);
    const auto* document = PropertyObjectAs<TKClass_XML_Document>();
    // Set before the document test, so the button's visibility is right even when no document is
    // present.
    Btn_ExportDocumentation->setVisible(CanSaveDocumentation());
    if (!document)
        return;
    Edit_DisplayName->SetText(document->DisplayName());
    Cbx_LTDesc->clear();
    if (const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions()) {
        TStringList names;
        types->GetObjectTypeNames(names, -1, QString());
        Cbx_LTDesc->addItems(names.ToQStringList());
    }
    // Stays -1 when no entry carries the document's descriptor or no type definitions exist. The
    // box then shows no selection, while the document keeps its descriptor.
    int selected = -1;
    for (int i = 0; i < Cbx_LTDesc->count(); ++i)
        if (ExtractBracketed(Cbx_LTDesc->itemText(i), QLatin1Char('['), QLatin1Char(']')) == document->OTDescriptor()) {
            selected = i;
            break;
        }
    // Needed even for -1, because Qt selects the first entry by itself when items are added to an
    // empty box.
    Cbx_LTDesc->setCurrentIndex(selected);
    Memo1->setPlainText(document->Description());
    BtnEdit_XSLTFile->SetText(document->ImportXSLT());
}

void TKFRM_XML_Document::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
}
