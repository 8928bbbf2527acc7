// The special mask items of the notebook: placeholder labels, radio buttons, numbered mask
// buttons and the customer rules that go with them. They are keyed by the structure
// descriptor of the notebook and do nothing elsewhere.

#include "layers/editor/TITNOTE.h"

#include "layers/editor/DLG_EditCoord.h"

#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "projects/TK_InputMaskRegistration.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "documents/ADCDocumentOpener.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace TITNOTE_MaskItems_impl {
namespace {

constexpr quint16 kMsgMediaOutsideRoot = 10490;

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

bool isLayerClassTable(const QString& descriptor)
{
    return isStructure(descriptor, {u"K1SRCLAS", u"K3SRCLAS", u"MESRCLAS", u"R1SRCLAS"});
}

bool isRegionalGeology(const QString& descriptor)
{
    return isStructure(descriptor, {u"MEDROGEO", u"PMVNHA"});
}

bool isBoreholeLogType(const QString& descriptor)
{
    return isStructure(descriptor,
                       {u"K1BORLOG", u"K2BORLOG", u"FEBORLOG", u"MEBORLOG", u"R1BORLOG", u"Z1BORLOG", u"UXBORSND"});
}

bool isCoordinateField(const QString& name)
{
    return name.compare(u"XCOORD", Qt::CaseInsensitive) == 0 || name.compare(u"YCOORD", Qt::CaseInsensitive) == 0;
}

// The text of a one-line control; empty for others.
QString lineText(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return {};
}

bool radioChecked(const TKClass_Mask* mask, quint8 number)
{
    const TKClass_MaskItem_Radio* item = mask ? mask->FindItem_Radio(number) : nullptr;
    return item && item->Checked();
}

// The plot-layer field of the layer-class table, -1 without one.
qint32 plotLayerField(const TKClass_KolvexObject* object, const QString& descriptor)
{
    const TKClass_TableStructure* structure = object ? object->TABLES_FindStructure(descriptor) : nullptr;
    return structure ? structure->GetPlotLayerFld() : -1;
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
    if (source && ActLayerID != -1 && isLayerClassTable(StructureDescriptor)) {
        const qint32 plot = plotLayerField(KolvexObject, StructureDescriptor);
        const bool plotted = plot >= 0 && source->GetValue(plot) == u"1";
        if (TKClass_MaskItem_Radio* first = InputMask->FindItem_Radio(1))
            first->SetChecked(plotted);
        if (TKClass_MaskItem_Radio* second = InputMask->FindItem_Radio(2))
            second->SetChecked(!plotted);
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
    if (source && isLayerClassTable(StructureDescriptor)) {
        const qint32 plot = plotLayerField(KolvexObject, StructureDescriptor);
        if (plot >= 0) {
            source->SetValue(plot, radioChecked(InputMask, 1) ? QStringLiteral("1") : QStringLiteral("0"));
            source->SetRecordState(trst_update);
        }
    }
    if (KolvexObject && (isRegionalGeology(KolvexObject->GetObjectDescriptor()) || isRegionalGeology(StructureDescriptor))) {
        // The coordinates as entered are stored again and converted by the kind now chosen.
        for (const char16_t* name : {u"XCOORD", u"YCOORD"}) {
            for (int i = 0; i < int(FControls.size()); ++i) {
                if (FControls[size_t(i)].Item->FieldName().compare(QStringView(name), Qt::CaseInsensitive) == 0) {
                    StoreEditItem(i, name[0] == u'X');
                    break;
                }
            }
        }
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
    if (isFUMITable(StructureDescriptor))
        return !source->GetValueHasCodeType(QStringLiteral("HBS1"), 1) && !source->GetValueHasCodeType(QStringLiteral("HBS1"), 2);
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
    // The main layer of a sub-layer notebook, and the sub-layer count of a main layer, of a
    // depth-numbered table.
    const bool depthNumbered = table->IsDepthNumbered();
    const TKClass_FieldDef* depthToDef = depthTo >= 0 ? structure->FieldDefs()->GetFieldDef(depthTo) : nullptr;
    const int decimals = depthToDef ? depthToDef->Field_Dec() : 2;
    double mainFrom = 0;
    double mainTo = 0;
    QString mainPetro;
    if (depthNumbered && ActLayerID != -1)
        mainPetro = KolvexObject->LAYERS_GetMainFromTo(table, ActLayerID, QStringLiteral("PETRO"), mainFrom, mainTo);
    auto subCount = [&]() -> QString {
        const TKClass_Record* source = GetSourceRecord();
        const qint32 layerField = structure->GetDepthLayerIDFld();
        if (!depthNumbered || ActLayerID != -1 || !source || layerField < 0)
            return QString();
        return QString::number(table->GetTypeDependedRecordCount(source->GetValueInt(layerField)));
    };
    const bool subLayer = depthNumbered && ActLayerID != -1;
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
        else if (subLayer && key.compare(u"MainFrom", Qt::CaseInsensitive) == 0)
            value = FloatToStrFixedLocal(mainFrom, decimals);
        else if (subLayer && key.compare(u"MainTo", Qt::CaseInsensitive) == 0)
            value = FloatToStrFixedLocal(mainTo, decimals);
        else if (subLayer && key.compare(u"MainPetro", Qt::CaseInsensitive) == 0)
            value = mainPetro;
        else if (key.compare(u"SubCount", Qt::CaseInsensitive) == 0)
            value = subCount();
        label->SetCaption(value);
    }
}

void TTitelNote::RefreshMaskButtonStates()
{
    const bool wellTable = isStructure(StructureDescriptor, {u"PRADSTV2"});
    const bool regionalGeology = isStructure(StructureDescriptor, {u"PMVNHA"});
    const bool medro = KolvexObject && KolvexObject->RUNTIME_LocEditMEDRO();
    bool coordinateFocused = false;
    if (const int focused = FocusedControlIndex(); focused >= 0)
        coordinateFocused = isCoordinateField(FControls[size_t(focused)].Item->FieldName());
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const qint32 number = MaskItemNumber(button->objectName());
        if (number < 0 || !button->objectName().startsWith(u'B'))
            continue;
        const int page = PageOfControl(button);
        bool enabled = InEditMode;
        if (number >= 11
            && (ControlOfField(page, QStringLiteral("MEDIA")) || ControlOfField(page, QStringLiteral("MEDIAROOT"))))
            enabled = true;
        if (wellTable) {
            if (!KolvexObject)
                enabled = false;
            else if (number == 1)
                enabled = InEditMode && KolvexObject->RUNTIME_LocCreatePRAD();
            else if (number == 2)
                enabled = true;
        } else if (regionalGeology) {
            if (!medro)
                enabled = false;
            else if (number == 2)
                enabled = true;
            else if (number == 3)
                enabled = InEditMode && !coordinateFocused;
        }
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
    if (number == 1 && isBoreholeLogType(KolvexObject->GetObjectDescriptor())) {
        GenerateLayerDescription();
        return;
    }
    const int page = PageOfControl(button);
    if (ControlOfField(page, QStringLiteral("MEDIAROOT"))) {
        MediaButtonClick(number);
        return;
    }
    const bool wellTable = isStructure(StructureDescriptor, {u"PRADSTV2"});
    if (wellTable && number == 1) {
        SendMainWindowCommand(kmc_CustomerAddresses, -1);
        return;
    }
    const bool sep3Table = isStructure(StructureDescriptor, {u"ABDBSEP3"}) && number == 1;
    if ((wellTable && number == 2) || sep3Table) {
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
    if (KolvexObject->RUNTIME_LocEditMEDRO())
        MEDROButtonClick(number);
}

void TTitelNote::GenerateLayerDescription()
{
    TKClass_Record* source = GetSourceRecord();
    if (!source || !InEditMode)
        return;
    QString fieldName;
    if (KolvexObject->TRANSLATE_GenerateDescriptionGetInfo(StructureDescriptor, fieldName) < 0)
        return;
    if (fieldName.isEmpty())
        fieldName = StructureDescriptor;
    bool aborted = false;
    const QString text = KolvexObject->TRANSLATE_GenerateDescription(source, MaskEditTable->GetTableStructure(),
                                                                     StructureDescriptor, ActLayerID, aborted);
    if (aborted)
        return;
    SetFieldValue(fieldName, text);
    AdHocChange();
}

void TTitelNote::MEDROButtonClick(qint32 Number)
{
    auto recomputeX = [this] {
        if (PrepareWorkRecord())
            DependentFieldsChanged(MaskEditTable->GetFieldDefs()->FindFieldIndex(QStringLiteral("XCOORD")), false);
    };
    switch (Number) {
    case 1:
        KolvexObject->REM_CurrentXCoord = 0;
        KolvexObject->REM_CurrentYCoord = 0;
        recomputeX();
        break;
    case 2:
        if (OnCardoShowLocation)
            OnCardoShowLocation(this);
        break;
    case 3: {
        TPJO_Database* database = KolvexObject->ParentProject ? KolvexObject->ParentProject->Database() : nullptr;
        if (!database)
            return;
        double x = 0;
        double y = 0;
        try {
            database->LOCATION_GetCoords(KolvexObject->INVID_GetLocationINVID(), x, y);
        } catch (const EKolvexError& error) {
            MsgBoxOK(error.Message(), QString(), mtError);
            return;
        }
        SetFieldValue(QStringLiteral("XCOORD"), FloatToStrFixedDot(x, 2));
        SetFieldValue(QStringLiteral("YCOORD"), FloatToStrFixedDot(y, 2));
        recomputeX();
        break;
    }
    default: break;
    }
}

void TTitelNote::MediaButtonClick(qint32 Number)
{
    using namespace TITNOTE_MaskItems_impl;
    if (!PrepareWorkRecord())
        return;
    const TKClass_Record* work = WorkRecord();
    const TKClass_FieldDefs* defs = MaskEditTable->GetFieldDefs();
    const qint32 rootField = defs->FindFieldIndex(QStringLiteral("MEDIAROOT"));
    const QString root = rootField >= 0 ? work->GetValue(rootField) : QString();
    const auto refuse = [this, &root](const QString& Name) {
        MsgBoxOK(GetResMessageFmt(kMsgMediaOutsideRoot, {Name, root}), MessageText(1635), mtWarning);
    };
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
        // Only a name that the media buttons can open again is stored.
        const QString stored = MediaStoredName(root, chosen);
        if (MediaFilePath(root, stored).isEmpty()) {
            refuse(chosen);
            return;
        }
        SetFieldValue(fieldName, stored);
        AdHocChange();
        return;
    }
    if (Number >= 11) {
        const qint32 field = defs->FindFieldIndex(QStringLiteral("MEDIA%1").arg(Number - 10, 2, 10, QLatin1Char('0')));
        const QString value = field >= 0 ? work->GetValue(field) : QString();
        if (value.isEmpty())
            return;
        const QString path = MediaFilePath(root, value);
        if (path.isEmpty()) {
            refuse(value);
            return;
        }
        // The document opener refuses programs, scripts and types that are no documents.
        try {
            ADC_OpenDocumentTarget(path);
        } catch (const EKolvexError& error) {
            MsgBoxOK(error.Message(), MessageText(1635), mtWarning);
        }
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
    if (Root.trimmed().isEmpty() || Value.trimmed().isEmpty() || QDir::isAbsolutePath(Value))
        return QString();
    const auto inside = [](const QString& Folder, const QString& File) {
        return !Folder.isEmpty() && File.startsWith(Folder.endsWith(u'/') ? Folder : Folder + u'/');
    };
    const QString root = QDir::cleanPath(QFileInfo(Root).absoluteFilePath());
    const QString path = QDir::cleanPath(root + u'/' + Value);
    if (!inside(root, path))
        return QString();
    // A link below the root may point anywhere: what it names must lie inside the root too.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (!target.isEmpty() && !inside(QFileInfo(root).canonicalFilePath(), target))
        return QString();
    return path;
}

void TTitelNote::StoreCustomerCoordinates(int ControlIndex)
{
    if (!KolvexObject || ControlIndex < 0 || ControlIndex >= int(FControls.size())
        || !isRegionalGeology(KolvexObject->GetObjectDescriptor())
        || !isCoordinateField(FControls[size_t(ControlIndex)].Item->FieldName()))
        return;
    const qint32 zoneWidth = radioChecked(InputMask, 2) ? 3 : radioChecked(InputMask, 3) ? 6 : 0;
    if (zoneWidth == 0)
        return;
    // The coordinates as entered: the mask's controls when it shows them, else the object's.
    // The object holds them converted, so they are never converted twice.
    auto entered = [this](const QString& name, double stored, double& value) {
        for (const TBoundControl& bound : FControls) {
            if (bound.Control && bound.Item->FieldName().compare(name, Qt::CaseInsensitive) == 0)
                return StrToRealChecked(lineText(bound.Control), value);
        }
        value = stored;
        return true;
    };
    double easting = 0;
    double northing = 0;
    if (!entered(QStringLiteral("XCOORD"), KolvexObject->GENDATA_GetX(), easting)
        || !entered(QStringLiteral("YCOORD"), KolvexObject->GENDATA_GetY(), northing))
        return;
    const TGKCoordinates converted = TransformCoordinatesExt(false, zoneWidth, 3, northing, easting);
    KolvexObject->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QString::number(qRound64(converted.Easting)), true,
                                          false);
    KolvexObject->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QString::number(qRound64(converted.Northing)), true,
                                          false);
}
