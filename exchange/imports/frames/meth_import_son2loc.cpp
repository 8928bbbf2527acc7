/*
 * Creates one project object per chosen file and fills it through a data-sequence import filter.
 * Choosing a filter sets the file mask and dialog filter that the file and folder buttons then
 * use, and it searches an already chosen folder again. UpdateControls adds this window's own
 * conditions to the inherited SetControls, so the handlers here end by calling it. ButtonOKClick
 * settles baseline, reduction and units before RunImport starts, and the import callback then
 * works through FList file by file.
 */
#include "exchange/imports/frames/meth_import_son2loc.h"

#include "exchange/imports/frames/ImportFormParts.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/K3_TC.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexObjectCreationDialogs.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace meth_import_son2loc_impl {
namespace {

constexpr quint16 kMsgCaption = 2586;
constexpr quint16 kMsgHeading = 2587;
constexpr quint16 kMsgHint = 2588;
constexpr quint16 kMsgWhat = 2452;
constexpr quint16 kMsgInto = 2589;
constexpr quint16 kMsgFilter = 2581;
constexpr quint16 kMsgUnits = 2837;
constexpr quint16 kMsgSI = 2822;
constexpr quint16 kMsgUS = 2823;
constexpr quint16 kMsgReduction = 2245;
constexpr quint16 kMsgAsciiFilter = 2206;
constexpr quint16 kMsgPidFilter = 9091;
constexpr qint32 kHelpTopic = 2148;
constexpr qint32 kNameLength = 40;
const QString kRegKey = u"ImportDataSequences"_s;

// Decides on the *.PID mask, the matching dialog filter and the baseline question, so these three
// stay in step.
bool isRost(const QString& descriptor)
{
    return descriptor.compare(DataSeqRostFilterDescriptor, Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace meth_import_son2loc_impl

TMethImportSon2Loc::TMethImportSon2Loc(QWidget* owner)
    : TKolvexFileImportForm(owner)
{
    using namespace meth_import_son2loc_impl;
    setObjectName(u"Meth_ImportSon2Loc"_s);
    SpecialType1 = -1;
    // The group is hidden but remains in the layout, where it marks the place at which the two new
    // groups are inserted.
    GBTrans->setVisible(false);
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    GBFilt = new QGroupBox(this);
    GBFilt->setObjectName(u"GBFilt"_s);
    auto* filt = new QGridLayout(GBFilt);
    LBFilt = new QListWidget(GBFilt);
    LBFilt->setObjectName(u"LBFilt"_s);
    LBR = new QLabel(GBFilt);
    REReduk = new QSpinBox(GBFilt);
    REReduk->setObjectName(u"REReduk"_s);
    REReduk->setRange(1, 500);
    REReduk->setValue(1);
    filt->addWidget(LBFilt, 0, 0, 1, 2);
    filt->addWidget(LBR, 1, 0);
    filt->addWidget(REReduk, 1, 1);
    GBUnits = new QGroupBox(this);
    GBUnits->setObjectName(u"GBUnits"_s);
    auto* units = new QHBoxLayout(GBUnits);
    RBMetric = new QRadioButton(GBUnits);
    RBMetric->setObjectName(u"RBMetric"_s);
    RBEnglish = new QRadioButton(GBUnits);
    RBEnglish->setObjectName(u"RBEnglish"_s);
    units->addWidget(RBMetric);
    units->addWidget(RBEnglish);
    RBMetric->setChecked(true);
    if (layout) {
        // Each insertion goes directly before GBTrans, whose index is looked up again. With
        // GBTrans at 3, GBFilt takes 3 and pushes it to 4, then GBUnits takes 4, so the filters
        // stand above the units.
        layout->insertWidget(layout->indexOf(GBTrans), GBFilt, 1);
        layout->insertWidget(layout->indexOf(GBTrans), GBUnits);
    }
    // The same values LBFiltClick sets for any filter other than ROST, so files can be picked
    // before a filter is chosen.
    FFilter = MessageText(kMsgAsciiFilter);
    FileMask = u"*.*"_s;
    connect(BTFiles, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { BTFilesClick(); }); });
    connect(BTDir, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { BTDirClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { ButtonOKClick(); }); });
    connect(LBFilt, &QListWidget::currentRowChanged, this, [this] { CallGuarded(this, [this] { LBFiltClick(); }); });
    connect(DescView, &QListWidget::currentRowChanged, this, [this] { UpdateControls(); });
}

void TMethImportSon2Loc::SetControlResources()
{
    using namespace meth_import_son2loc_impl;
    setWindowTitle(MessageText(kMsgCaption));
    GBFilt->setTitle(MessageText(kMsgFilter));
    GBUnits->setTitle(MessageText(kMsgUnits));
    RBMetric->setText(MessageText(kMsgSI));
    RBEnglish->setText(MessageText(kMsgUS));
    LBR->setText(MessageText(kMsgReduction));
    SetImportTexts(kMsgHeading, kMsgHint, kMsgWhat, kMsgInto);
    // Without the block, refilling the list would call LBFiltClick for row changes the user did
    // not make, and that can search the folder again.
    LBFilt->blockSignals(true);
    LBFilt->clear();
    if (const TKClass_DataSeqImportFiltersDefs* defs = DataSeqImportFiltersDefs())
        LBFilt->addItems(defs->GetFilterNames(false, true));
    LBFilt->setCurrentRow(-1);
    LBFilt->blockSignals(false);
    UpdateControls();
}

QString TMethImportSon2Loc::ObjectName(const QString& FileName)
{
    // With no separator both searches give -1, so the cut starts at 0 and the whole text is kept.
    const qsizetype slash = std::max(FileName.lastIndexOf(u'/'), FileName.lastIndexOf(u'\\'));
    QString name = FileName.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the last extension is removed: "C:\data\son.01.pid" gives "son.01". A name whose only
    // dot comes first, such as ".pid", is kept whole, because cutting there would leave an empty
    // name.
    if (dot > 0)
        name.truncate(dot);
    return name.left(meth_import_son2loc_impl::kNameLength);
}

void TMethImportSon2Loc::LBFiltClick()
{
    using namespace meth_import_son2loc_impl;
    QListWidgetItem* item = LBFilt->currentItem();
    // Without a selected row ImpFilt becomes empty, which restores the general mask and keeps the
    // OK button off.
    ImpFilt = item ? BracketText(item->text()) : QString();
    const bool rost = isRost(ImpFilt);
    FFilter = MessageText(rost ? kMsgPidFilter : kMsgAsciiFilter);
    FileMask = rost ? u"*.PID"_s : u"*.*"_s;
    const TKClass_DataSeqImportFiltersDefs* defs = DataSeqImportFiltersDefs();
    const TKClass_DataSeqImportFilter* filter = defs ? defs->GetFilterByDescriptor(ImpFilt) : nullptr;
    // A missing filter or one without a positive reduction shows 1. The spin box also limits the
    // value to its range, so 800 would appear as 500.
    REReduk->setValue(filter && filter->Reduction() > 0 ? filter->Reduction() : 1);
    // The files of a folder were found with the old mask, so they are searched again: moving from
    // *.* to *.PID drops the other files. If none remain, Choose returns to 0 and nothing counts
    // as picked. Files picked one by one are left alone.
    if (Choose == 2 && !AnDir.isEmpty()) {
        TStringList found;
        EFO_FindFiles(AnDir, FileMask, found);
        FList = found.ToQStringList();
        Choose = FList.isEmpty() ? 0 : 2;
    }
    UpdateControls();
}

void TMethImportSon2Loc::BTFilesClick()
{
    QStringList files;
    if (!ChooseFiles(meth_import_son2loc_impl::kRegKey, FFilter, true, files))
        return;
    FList = files;
    Choose = 1;
    UpdateControls();
}

void TMethImportSon2Loc::BTDirClick()
{
    ChooseFolder(meth_import_son2loc_impl::kRegKey, FileMask);
    UpdateControls();
}

void TMethImportSon2Loc::UpdateControls()
{
    // The inherited rules run first; the filter test afterwards can only switch the OK button off,
    // never on.
    SetControls();
    if (ImpFilt.isEmpty())
        ButtonOK->setEnabled(false);
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    const TKClass_ObjectType* type = types && !ImpDesc.isEmpty() ? types->FindObjectType(ImpDesc) : nullptr;
    // Only types with dynamic units offer a choice; all others are fixed to metric. For dynamic
    // types the project setting decides which button is set, and metric applies when the project
    // or its parameters are missing.
    const bool dynamic = type && type->HasDynamicUnits();
    RBMetric->setEnabled(dynamic);
    RBEnglish->setEnabled(dynamic);
    if (!dynamic)
        RBMetric->setChecked(true);
    else if (PrjObj && PrjObj->ProjectParams() && PrjObj->ProjectParams()->CreateObjectImperialUnit())
        RBEnglish->setChecked(true);
    else
        RBMetric->setChecked(true);
}

void TMethImportSon2Loc::ButtonOKClick()
{
    using namespace meth_import_son2loc_impl;
    TKClass_DataSeqImportFiltersDefs* defs = DataSeqImportFiltersDefs();
    TKClass_DataSeqImportFilter* filter = defs ? defs->GetFilterByDescriptor(ImpFilt) : nullptr;
    if (!PrjObj || Choose == 0 || ImpDesc.isEmpty() || !filter)
        return;
    // The baseline is asked once for all files and before the import begins, so cancelling the
    // question leaves the project unchanged.
    if (isRost(ImpFilt)) {
        double baseLine = 0.5;
        if (!EditRostBaseLine(baseLine, mapToGlobal(rect().center())))
            return;
        filter->TirnBaseLine = baseLine;
    }
    // The spin box range of 1 to 500 fits into 16 bits, so the cast loses nothing.
    filter->SetReduction(qint16(REReduk->value()));
    // Read once here and captured by value, so all objects of one run get the same units. Imperial
    // needs the button to be enabled as well as checked.
    const TUnitType units = RBEnglish->isChecked() && RBEnglish->isEnabled() ? tuc_imperial : tuc_metric;
    TakeOptions();
    RunImport(
        kMsgCaption,
        [this, filter, units] {
            KolvexInteraction().SetMax(qint32(FList.size()) + 1);
            PrjObj->PROJECT_RegisterLocType(ImpDesc, nullptr, false);
            if (TPJO_Database* database = PrjObj->GetDatabase())
                database->TABLES_CheckObjectTypeLOCTables(ImpDesc);
            const auto* definitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&PrjObj->DatabaseOTD());
            for (const QString& file : FList) {
                // Cancelling takes effect between files; a file that has been started is finished
                // first.
                if (KolvexInteraction().ActionCancelled())
                    break;
                KolvexInteraction().SetActionTxtInc(file);
                TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                // The object must know its project and type before units, names and data are set
                // on it.
                object->RUNTIME_InitialisationNewInProject(PrjObj, 0, PrjObj->DatabaseOTD(), ImpDesc);
                // Set before DATASEQ_Import, so the units are already in place when the measured
                // data is read.
                object->UNITS_SetPrimary(units);
                const QString name = ObjectName(file);
                object->GENDATA_SetFieldContent(u"LONGNAME"_s, name, true, false);
                object->GENDATA_SetFieldContent(u"SHORTNAME"_s, name, true, false);
                object->TABLES_SetUpdateFlagsBeforeImport();
                object->GENDATA_SetDefaults(definitions);
                filter->ImportFileName = file;
                // Set anew for each file because the same filter object serves the whole list; the
                // lower limit of 1 rules out a zero or negative step.
                filter->UsedReduction = std::max<qint32>(1, filter->Reduction());
                object->DATASEQ_Import(*filter);
                // The object joins the project only after its data has been read, so a file whose
                // reading throws adds no object.
                PrjObj->OBJECT_Import(-1, *object, object->LocRegOptions(), {}, file);
            }
        },
        kMsgCaption);
    UpdateControls();
}

void TMethImportSon2Loc::CallHelp()
{
    ShowHelpTopic(meth_import_son2loc_impl::kHelpTopic);
}
