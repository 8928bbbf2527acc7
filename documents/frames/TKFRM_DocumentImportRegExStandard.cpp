/*
 * Edits one import format in a property frame and tries its expression on the example file name.
 * SetupEdits copies the format into the controls, and the change handlers write each edit straight
 * back, so there is no separate apply step. FInSetup keeps the two directions apart: while it is
 * set, the handlers ignore changes. The default flag belongs to the list as a whole, so setting it
 * goes through the parent collection.
 */
#include "documents/frames/TKFRM_DocumentImportRegExStandard.h"

#include "core/messages/MessageText.h"
#include "documents/TK_DocImportDepths.h"
#include "documents/TK_DocumentImportRegExStandards.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtWidgets/QCheckBox>

namespace TKFRM_DocumentImportRegExStandard_impl {
namespace {

constexpr quint16 kMsgName = 1087;
constexpr quint16 kMsgRegEx = 5546;
constexpr quint16 kMsgExample = 5584;
constexpr quint16 kMsgDefault = 5585;
constexpr quint16 kMsgTest = 5588;
constexpr quint16 kMsgPreview = 7976;
constexpr int kTestImage = 130;
constexpr int kWidth = 420;

} // namespace
} // namespace TKFRM_DocumentImportRegExStandard_impl

TKFRM_DocumentImportRegExStandard::TKFRM_DocumentImportRegExStandard(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_DocumentImportRegExStandard_impl;
    // Makes a caption label at the left margin; the frame panel owns it as its Qt parent.
    const auto label = [this](const char* Name, const QString& Caption, int Top) {
        auto* result = new TKolvexLabel(FramePanel());
        result->setObjectName(QString::fromLatin1(Name));
        result->SetCaption(Caption);
        result->move(8, Top);
        return result;
    };
    lbl_Name = label("lbl_Name", MessageText(kMsgName) + u':', 8);
    tbx_Name = new TKolvexEdit(FramePanel());
    tbx_Name->setObjectName(QStringLiteral("tbx_Name"));
    tbx_Name->setGeometry(8, 26, kWidth - 16, 21);
    lbl_Name->setBuddy(tbx_Name);
    lbl_RegEx = label("lbl_RegEx", MessageText(kMsgRegEx), 56);
    mem_RegEx = new TKolvexMemo(FramePanel());
    mem_RegEx->setObjectName(QStringLiteral("mem_RegEx"));
    mem_RegEx->setGeometry(8, 74, kWidth - 16, 64);
    lbl_RegEx->setBuddy(mem_RegEx);
    lbl_Example = label("lbl_Example", MessageText(kMsgExample) + u':', 146);
    tbx_Example = new TKolvexEdit(FramePanel());
    tbx_Example->setObjectName(QStringLiteral("tbx_Example"));
    tbx_Example->setGeometry(8, 164, kWidth - 16, 21);
    lbl_Example->setBuddy(tbx_Example);
    cbx_Default = new QCheckBox(MessageText(kMsgDefault), FramePanel());
    cbx_Default->setObjectName(QStringLiteral("cbx_Default"));
    cbx_Default->setGeometry(8, 194, kWidth - 16, 21);
    spd_Info = new TKolvexSpeedButton(FramePanel());
    spd_Info->setObjectName(QStringLiteral("spd_Info"));
    spd_Info->KolvexSetup(8, 222, 0, 0, kMsgTest, kTestImage, [this](QObject*) { spd_InfoClick(); });
    lbl_ShowInfo = label("lbl_ShowInfo", MessageText(kMsgTest), 226);
    // The helper puts labels at x = 8, where the button already sits, so this one is moved to the
    // button's right.
    lbl_ShowInfo->move(38, 226);
    SetDesignSize(kWidth, 254);

    // textChanged is also emitted when code sets the text, hence the FInSetup test here and in the
    // next two handlers.
    connect(tbx_Name, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !Format())
            return;
        Format()->SetName(tbx_Name->Text());
        // The format's caption is its name, so what shows the caption has to follow each
        // keystroke.
        RefreshClassName();
    });
    // Stored as typed, even while the expression is incomplete; the group names are checked in
    // ClassIsValid.
    connect(mem_RegEx, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup && Format())
            Format()->SetRegEx(mem_RegEx->toPlainText());
    });
    connect(tbx_Example, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && Format())
            Format()->SetExample(tbx_Example->Text());
    });
    // clicked comes from the user alone; setChecked in SetupEdits doesn't emit it.
    connect(cbx_Default, &QCheckBox::clicked, this, [this] { cbx_DefaultClick(); });
}

TKClass_DocumentImportRegExStandard* TKFRM_DocumentImportRegExStandard::Format() const
{
    return PropertyObjectAs<TKClass_DocumentImportRegExStandard>();
}

void TKFRM_DocumentImportRegExStandard::SetupEdits()
{
    // Lives to the end of the method, so it spans all assignments below. Without a format the
    // controls are emptied.
    TKFrameSetup setup(this);
    const TKClass_DocumentImportRegExStandard* format = Format();
    tbx_Name->SetText(format ? format->Name() : QString());
    mem_RegEx->setPlainText(format ? format->RegEx() : QString());
    tbx_Example->SetText(format ? format->Example() : QString());
    cbx_Default->setChecked(format && format->IsDefault());
}

void TKFRM_DocumentImportRegExStandard::cbx_DefaultClick()
{
    TKClass_DocumentImportRegExStandard* format = Format();
    if (FInSetup || !format)
        return;
    // Does nothing for a format outside a format list, as there is no list whose default could
    // move.
    if (cbx_Default->isChecked())
        if (auto* formats = dynamic_cast<TKClass_DocumentImportRegExStandards*>(format->ParentKolvex)) {
            // Must come before SetIsDefault: RemoveDefault clears the first flag it finds, which
            // could otherwise be the one just set.
            formats->RemoveDefault();
            format->SetIsDefault(true);
        }
    // Reads the stored flag back. Unchecking the current default therefore checks the box again:
    // the default moves when another format is chosen.
    SetupEdits();
}

void TKFRM_DocumentImportRegExStandard::spd_InfoClick()
{
    using namespace TKFRM_DocumentImportRegExStandard_impl;
    const TKClass_DocumentImportRegExStandard* format = Format();
    if (!format)
        return;
    // A temporary root owned by this method and released on each way out.
    TKOwned<TKClass_DocImportDepths> depths = TK_Kolvex::CreateRoot<TKClass_DocImportDepths>();
    try {
        // The example is the whole file list. With "B1_0_5.jpg" and groups split at "_", the
        // dialog shows one item: object B1, from 0 to 5. Without a match it opens with an empty
        // list; an expression that fails is reported and no dialog opens.
        depths->ProcessExpression({format->Example()}, format->RegEx());
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    EditPropertiesDialog(depths.get(), MessageText(kMsgPreview), nullptr, GetCenterPos(), ewpt_Center, {}, 0, 0, 0);
}

void RegisterDocumentImportFrames()
{
    RegisterFrameClassName(FrameClassOf<TKFRM_DocumentImportRegExStandard>());
}
