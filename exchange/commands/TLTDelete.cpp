/*
 * Confirms and carries out the removal of one object type from the system definitions.
 * LoadObjToMethod accepts the node and keeps the type's descriptor, which is what ButtonOKClick
 * later works with; the node itself is not read again. The removal changes the definitions in
 * memory first, then saves them to the system library folder, then posts a refresh of the system
 * nodes. An exception on the way is shown to the user and closes the form with mrCancel.
 */
#include "exchange/commands/TLTDelete.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TLTDelete_impl {
namespace {

constexpr quint16 kLTDeleteMsgCaption = 1983;
constexpr quint16 kLTDeleteMsgQuestion = 2037;
constexpr quint16 kLTDeleteMsgHelp = 2499;
constexpr quint16 kLTDeleteMsgFiles = 2500;
constexpr qint32 kLTDeleteHelpTopic = 2203;
constexpr qint32 kLTDeleteMethodImage = 40;
// The SEP3 type's description of its codes, kept beside its definitions.
const QString kSep3Type = u"ABDBSEP3"_s;
const QString kSep3Document = u"ABVZWEP.PDF"_s;

} // namespace
} // namespace TLTDelete_impl

TLTDelete::TLTDelete(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"LTDelete"_s);
    MethodIcon = NewMethodIcon(*this);
    LBQuestion = new QLabel(this);
    LBName = NewBoldLabel(*this, "LBName");
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    CBFiles = new QCheckBox(this);
    CBFiles->setObjectName(u"CBFiles"_s);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBQuestion, LBName, LBHelp, CBFiles}, {}, {ButtonOK, ButtonCancel},
                      ButtonHelp);
    setMinimumWidth(420);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TLTDelete::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TLTDelete_impl::kLTDeleteMethodImage);
}

void TLTDelete::SetControlResources()
{
    using namespace TLTDelete_impl;
    setWindowTitle(GetResMessage(kLTDeleteMsgCaption));
    LBQuestion->setText(GetResMessage(kLTDeleteMsgQuestion));
    LBHelp->setText(GetResMessage(kLTDeleteMsgHelp));
    CBFiles->setText(GetResMessage(kLTDeleteMsgFiles));
    // Removing the files as well is the default. The tick is set together with the texts, so
    // setting the texts again also restores it.
    CBFiles->setChecked(true);
    SetOKCancelHelpTexts(ButtonOK, ButtonCancel, ButtonHelp);
}

void TLTDelete::CallHelp()
{
    ShowHelpTopic(TLTDelete_impl::kLTDeleteHelpTopic);
}

bool TLTDelete::LoadObjToMethod()
{
    // Without the right the command is never offered; a start by command 2 is refused as well.
    const auto* node = ObjectAs<TKOMSY_ObjectType>(KOMClass());
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    // The descriptor must still be known to the definitions: a node left in the tree after its
    // type was removed is refused here, before the user is asked anything.
    if (!node || !types || !KOMSY_SystemEdit() || !types->HasObjectType(node->ObjectTypeDesc))
        return false;
    ObjectTypeDesc = node->ObjectTypeDesc;
    LBName->setText(node->ObjectTypeName);
    return true;
}

void TLTDelete::ButtonOKClick()
{
    using namespace TLTDelete_impl;
    TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!types || !config || !config->ConfigSystem() || !KOMSY_SystemEdit()) {
        SetModalResult(mrOk);
        return;
    }
    try {
        const QString folder = config->ConfigSystem()->SyslibFolder();
        if (ObjectTypeDesc.compare(kSep3Type, Qt::CaseInsensitive) == 0) {
            // The document's name is searched without regard to case, because the file may be
            // spelled differently on a case-sensitive file system. QFile::remove reports failure
            // through its return value and does not throw, so a document that is missing or in use
            // does not stop the removal of the type.
            const QString document = EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(folder) + kSep3Document);
            QFile::remove(document);   // a failure leaves the file
        }
        // The order matters: SaveUpdates writes what DeleteObjectType changed, and the refresh is
        // posted last, so an exception from either call skips it.
        types->DeleteObjectType(ObjectTypeDesc, CBFiles->isChecked(), folder);
        types->SaveUpdates(folder);
        PostMainWindowCommand(kmc_RefreshSystemNodes, 0);
    } catch (...) {
        HandleCurrentException(this);
        // The return below keeps the mrOk at the end from replacing this result.
        SetModalResult(mrCancel);
        return;
    }
    SetModalResult(mrOk);
}
