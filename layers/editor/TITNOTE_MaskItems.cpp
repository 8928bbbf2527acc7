// The special mask items of the notebook: placeholder labels, radio buttons, numbered mask
// buttons and the customer rules that go with them. They are keyed by the structure
// descriptor of the notebook and do nothing elsewhere.

#include "layers/editor/TITNOTE.h"

#include "layers/editor/DLG_EditCoord.h"

#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace TITNOTE_MaskItems_impl {
namespace {

bool isStructure(const QString& descriptor, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names) {
        if (descriptor.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isCodedLayerTable(const QString& descriptor)
{
    return isStructure(descriptor, {u"VOSKSD", u"LXVNSD"});
}

bool isFUMITable(const QString& descriptor)
{
    return isStructure(descriptor, {u"FUMISCHV", u"FUMIHYDI", u"FUMIINGI"});
}

} // namespace
} // namespace TITNOTE_MaskItems_impl

using namespace TITNOTE_MaskItems_impl;

qint32 MaskItemNumber(const QString& ControlName)
{
    bool ok = false;
    const qint32 number = ControlName.mid(1, 10).toInt(&ok);
    return ok ? number : -1;
}

void TTitelNote::RefreshRadioButtons()
{
    if (!InputMask)
        return;
    TKClass_Record* source = GetSourceRecord();
    if (source && ActLayerID == -1 && isCodedLayerTable(StructureDescriptor)) {
        const bool empty = source->GetValueEmpty(7);
        if (TKClass_MaskItem_Radio* first = InputMask->FindItem_Radio(1))
            first->SetChecked(empty);
        if (TKClass_MaskItem_Radio* second = InputMask->FindItem_Radio(2))
            second->SetChecked(!empty);
    }
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        const qint32 number = MaskItemNumber(radio->objectName());
        if (number < 0 || !radio->objectName().startsWith(u'R'))
            continue;
        if (const TKClass_MaskItem_Radio* item = InputMask->FindItem_Radio(quint8(number))) {
            radio->setAutoExclusive(false);
            radio->setChecked(item->Checked());
            radio->setAutoExclusive(true);
        }
        radio->setEnabled(InEditMode);
    }
}

void TTitelNote::RadioClick(QObject* Sender)
{
    auto* radio = qobject_cast<QRadioButton*>(Sender);
    TKClass_Record* source = GetSourceRecord();
    if (!radio || !InEditMode)
        return;
    const qint32 number = MaskItemNumber(radio->objectName());
    if (InputMask && number >= 0) {
        for (QRadioButton* other : findChildren<QRadioButton*>()) {
            if (TKClass_MaskItem_Radio* item = InputMask->FindItem_Radio(quint8(MaskItemNumber(other->objectName()))))
                item->SetChecked(other->isChecked());
        }
    }
    if (source && isCodedLayerTable(StructureDescriptor)) {
        const bool second = number == 2 && radio->isChecked();
        const QString code = StructureDescriptor.compare(u"VOSKSD", Qt::CaseInsensitive) == 0 ? QStringLiteral("63776")
                                                                                              : QStringLiteral("507394");
        source->SetValue(7, second ? code : QString());
        source->SetRecordState(trst_update);
        ShowActSV(false);
        return;
    }
    AdHocChange();
}

bool TTitelNote::SubLayerEnabled()
{
    TKClass_Record* source = GetSourceRecord();
    if (!source)
        return true;
    if (isCodedLayerTable(StructureDescriptor))
        return ActLayerID != -1 || source->GetValueEmpty(7);
    return true;
}

bool TTitelNote::FUMIAbf() const
{
    const TKClass_Record* source = GetSourceRecord();
    return source && isFUMITable(StructureDescriptor) && MaskEditTable && MaskEditTable->GetFieldDefs()->Count() > 44
        && !source->GetValueEmpty(44);
}

void TTitelNote::PageChanged()
{
    if (InCreateTabs)
        return;
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    if (!registration)
        return;
    const QString general = registration->LastUsedMasks[kmaskt_GeneralData];
    const QString page = QString::number(currentIndex() + 1);
    if (general.compare(u"SHSTMSVZ", Qt::CaseInsensitive) == 0)
        registration->LastUsedLayerTable = QStringLiteral("SHSVZV0") + page;
    else if (general.compare(u"PRADSVST", Qt::CaseInsensitive) == 0)
        registration->LastUsedLayerTable = QStringLiteral("PRADSVV") + page;
}

void TTitelNote::RefreshPlaceholderLabels()
{
    if (EdType != MSKEdSCH || !KolvexObject)
        return;
    const TKClass_Table* table = KolvexObject->TABLES_FindTable(TableDescriptor);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure)
        return;
    const qint32 depthTo = structure->GetDepthToFldNr();
    auto depthOf = [&](qsizetype recordNumber) {
        const TKClass_Record* record =
            recordNumber >= 0 ? KolvexObject->TABLES_GetRecord(TableDescriptor, recordNumber, ActLayerID) : nullptr;
        return record && depthTo >= 0 ? MaskEditTable->Edit_ContentToControl(record, depthTo) : QString();
    };
    for (TKolvexLabel* label : findChildren<TKolvexLabel*>()) {
        const QString name = label->objectName();
        const qsizetype underscore = name.indexOf(u'_');
        if (!name.startsWith(u'L') || underscore < 0)
            continue;
        const QString key = name.mid(underscore + 1);
        QString value;
        if (key.compare(u"Prev", Qt::CaseInsensitive) == 0)
            value = depthOf(FActDS - 2);
        else if (key.compare(u"Next", Qt::CaseInsensitive) == 0)
            value = depthOf(FActDS);
        label->SetCaption(value);
    }
}

void TTitelNote::RefreshMaskButtonStates()
{
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const qint32 number = MaskItemNumber(button->objectName());
        if (number < 0 || !button->objectName().startsWith(u'B'))
            continue;
        bool enabled = InEditMode;
        if (number >= 11 && ControlOfField(PageOfControl(button), QStringLiteral("MEDIAROOT")))
            enabled = true;
        button->setEnabled(enabled);
    }
}

int TTitelNote::PageOfControl(const QWidget* control) const
{
    for (int p = 0; p < count(); ++p) {
        if (widget(p) && widget(p)->isAncestorOf(control))
            return p;
    }
    return -1;
}

void TTitelNote::ButtonClick(QObject* Sender)
{
    auto* button = qobject_cast<QPushButton*>(Sender);
    if (!button || !KolvexObject)
        return;
    const qint32 number = MaskItemNumber(button->objectName());
    if (number < 0)
        return;
    const bool wellTable = isStructure(StructureDescriptor, {u"PRADSTV2"}) && number == 2;
    const bool sep3Table = isStructure(StructureDescriptor, {u"ABDBSEP3"}) && number == 1;
    if (wellTable || sep3Table) {
        QStringList fields;
        try {
            const bool ok = wellTable ? ShowCoordinatesDialog(KolvexObject, fields, InEditMode)
                                      : ShowCoordinatesDialogSep3(KolvexObject, &fields, InEditMode);
            if (ok)
                SetFieldValues(fields);
        } catch (const EKolvexError& error) {
            MsgBoxOK(error.Message(), QString(), mtError);
        }
        return;
    }
    const int page = PageOfControl(button);
    if (ControlOfField(page, QStringLiteral("MEDIAROOT")))
        MediaButtonClick(number);
}

void TTitelNote::MediaButtonClick(qint32 Number)
{
    if (!PrepareWorkRecord())
        return;
    const TKClass_Record* work = WorkRecord();
    const TKClass_FieldDefs* defs = MaskEditTable->GetFieldDefs();
    const qint32 rootField = defs->FindFieldIndex(QStringLiteral("MEDIAROOT"));
    const QString root = rootField >= 0 ? work->GetValue(rootField) : QString();
    if (Number >= 1 && Number <= 10) {
        if (!InEditMode)
            return;
        const QString fieldName = QStringLiteral("MEDIA%1").arg(Number, 2, 10, QLatin1Char('0'));
        const QString start = !root.isEmpty() && QFileInfo(root).isDir() ? root : QString();
        const QString chosen = FileDialogHook ? FileDialogHook(start)
                                              : QFileDialog::getOpenFileName(this, QString(), start,
                                                                             MessageText(1689).section(u'|', 0, 0) + QStringLiteral(" (*)"));
        if (chosen.isEmpty())
            return;
        SetFieldValue(fieldName, MediaStoredName(root, chosen));
        AdHocChange();
        return;
    }
    if (Number >= 11) {
        const qint32 field = defs->FindFieldIndex(QStringLiteral("MEDIA%1").arg(Number - 10, 2, 10, QLatin1Char('0')));
        const QString value = field >= 0 ? work->GetValue(field) : QString();
        if (value.isEmpty())
            return;
        const QString path = MediaFilePath(root, value);
        const QFileInfo info(path);
        const QString type = QMimeDatabase().mimeTypeForFile(info).name();
        if (!info.isFile() || info.isExecutable() || type == u"application/x-desktop"
            || type == u"application/x-executable" || type == u"application/x-shellscript") {
            MsgBoxOK(QStringLiteral("The file \"%1\" is not a document and is not opened.").arg(path),
                     MessageText(1635), mtWarning);
            return;
        }
        if (OpenMediaHook)
            OpenMediaHook(QUrl::fromLocalFile(info.absoluteFilePath()));
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
}

QString MediaStoredName(const QString& Root, const QString& Chosen)
{
    if (Root.isEmpty())
        return Chosen;
    const QString root = QDir::cleanPath(QFileInfo(Root).absoluteFilePath());
    const QString file = QDir::cleanPath(QFileInfo(Chosen).absoluteFilePath());
    const QString relative = QDir(root).relativeFilePath(file);
    if (relative.startsWith(QStringLiteral("..")) || QDir::isAbsolutePath(relative))
        return Chosen;
    return relative;
}

QString MediaFilePath(const QString& Root, const QString& Value)
{
    if (QFileInfo(Value).isAbsolute() && QFileInfo::exists(Value))
        return Value;
    return Root.isEmpty() ? Value : QDir(Root).filePath(Value);
}

void TTitelNote::StoreCustomerCoordinates(int ControlIndex)
{
    Q_UNUSED(ControlIndex);
}
