/*
 * Removes a data type from the system's measurement description after confirmation.
 * LoadObjToMethod checks that the node's data type exists and keeps only its key in DataTypeDesc;
 * ButtonOKClick fetches the description again and deletes by that key. When the box is ticked,
 * dictionaries that have become unused go as well, and the changed registration and description
 * are saved to the system library folder. The window's texts come from the message resources.
 */
#include "lab/frames/Meth_SysDatType_Delete.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_MeasurementDescriptionUpdate.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace Meth_SysDatType_Delete_impl {
namespace {

constexpr quint16 kMsgCaption = 7815;
constexpr quint16 kMsgText = 7816;
constexpr quint16 kMsgHint = 7817;
constexpr quint16 kMsgDictionaries = 7818;
constexpr qint32 kHelpTopic = 8086;
constexpr qint32 kMethodImage = 111;

} // namespace
} // namespace Meth_SysDatType_Delete_impl

TDatTypDelete::TDatTypDelete(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"DatTypDelete"_s);
    MethodIcon = NewMethodIcon(*this);
    LBQuestion = new QLabel(this);
    LBQuestion->setWordWrap(true);
    LBName = NewBoldLabel(*this, "LBName");
    LBHint = new QLabel(this);
    LBHint->setWordWrap(true);
    CBDictionaries = new QCheckBox(this);
    CBDictionaries->setObjectName(u"CBDictionaries"_s);
    // Removing the unused dictionaries is the preset; the user has to untick the box to keep them.
    CBDictionaries->setChecked(true);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBQuestion, LBName, LBHint, CBDictionaries}, {}, {ButtonOK, ButtonCancel},
                      ButtonHelp);
    setMinimumWidth(420);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TDatTypDelete::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, Meth_SysDatType_Delete_impl::kMethodImage);
}

void TDatTypDelete::SetControlResources()
{
    using namespace Meth_SysDatType_Delete_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBQuestion->setText(GetResMessage(kMsgText));
    LBHint->setText(GetResMessage(kMsgHint));
    CBDictionaries->setText(GetResMessage(kMsgDictionaries));
    SetOKCancelHelpTexts(ButtonOK, ButtonCancel, ButtonHelp);
}

void TDatTypDelete::CallHelp()
{
    ShowHelpTopic(Meth_SysDatType_Delete_impl::kHelpTopic);
}

bool TDatTypDelete::LoadObjToMethod()
{
    const auto* node = ObjectAs<TKOMSY_DataType>(KOMClass());
    const TKClass_MeasurementDescription* description = KolvexSystemMeasurementDescription();
    // A missing node and a missing description both end as a null data type, so the one check
    // below covers them too, and node can be dereferenced after it.
    const TKClass_MeasurementDataType* dataType =
        node && description ? description->DATATYPE_ROOT_FindDataType(node->DataTypeDesc) : nullptr;
    if (!dataType)
        return false;
    // The key is stored instead of the data type's pointer, because ButtonOKClick looks up the
    // description anew.
    DataTypeDesc = node->DataTypeDesc;
    LBName->setText(dataType->Name());
    return true;
}

void TDatTypDelete::ButtonOKClick()
{
    TKClass_MeasurementDescription* description = KolvexSystemMeasurementDescription();
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Without the edit right, the description or the system configuration nothing is changed, yet
    // the form still closes with mrOk; the result therefore does not tell a caller that a data
    // type was removed.
    if (!KOMSY_SystemEdit() || !description || !config || !config->ConfigSystem()) {
        SetModalResult(mrOk);
        return;
    }
    try {
        const QString folder = config->ConfigSystem()->SyslibFolder();
        const bool withDictionaries = CBDictionaries->isChecked();
        QStringList dictionaries;
        // The list is taken before the deletion, while the data type and its dictionaries still
        // belong to the description. Afterwards it serves as the candidates for removal.
        if (withDictionaries)
            description->DICT_COMPLEX_GetList(dictionaries);
        description->DATATYPE_COMPLEX_DeleteDataType(DataTypeDesc);
        TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
        // The registration is written only when at least one dictionary was really removed; a
        // count of 0 leaves it as it is.
        if (withDictionaries && registration &&
            DICT_COMPLEX_RemoveUnusedDictionaries(*description, dictionaries, *registration, folder,
                                                  ObjectTypeDefinitions()) > 0)
            registration->SaveDictionaryRegistration(true, false, folder);
        // The description is saved after the dictionary clean-up, which still works on it, and the
        // refresh of the system nodes is posted last, once the new state is stored.
        description->DESCRIPTION_SaveToFolder(folder);
        PostMainWindowCommand(kmc_RefreshSystemNodes, 0);
    } catch (...) {
        HandleCurrentException(this);
        throw;
    }
    SetModalResult(mrOk);
}
