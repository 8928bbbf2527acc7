/*
 * Collects a pick of SEP data and hands it to the project for import under the chosen object type.
 * The click handlers leave their result in the inherited FList and Choose, and ButtonOKClick reads
 * both to decide which import call to make, with a Choose of 3 standing for a catalogue. Button
 * clicks run through CallGuarded, and the import itself runs as a callback inside the inherited
 * RunImport.
 */
#include "exchange/imports/frames/Meth_Import_SEP1.h"

#include "exchange/imports/frames/ImportFormParts.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace Meth_Import_SEP1_impl {
namespace {

constexpr quint16 kMsgCaption = 2450;
constexpr quint16 kMsgHeading = 2451;
constexpr quint16 kMsgHint = 2457;
constexpr quint16 kMsgWhat = 2452;
constexpr quint16 kMsgInto = 2455;
constexpr quint16 kMsgCatalogue = 2212;
constexpr quint16 kMsgOEM = 2258;
constexpr quint16 kMsgFileFilter = 2177;
constexpr quint16 kMsgCatalogueFilter = 2219;
constexpr quint16 kMsgNoFilter = 2246;
constexpr qint32 kHelpTopic = 152;
const QString kRegKey = u"ImportSEP"_s;
// Used for the folder search only; the file and catalogue pickers take their filters from message
// texts.
const QString kMasks = u"*.hy;*.bv;*.se;*.ge;*.ig"_s;

TStringList listOf(const QStringList& files)
{
    TStringList list;
    for (const QString& file : files)
        list.Add(file);
    return list;
}

} // namespace
} // namespace Meth_Import_SEP1_impl

TMethImport_SEP1::TMethImport_SEP1(QWidget* owner)
    : TKolvexFileImportForm(owner)
{
    setObjectName(u"Meth_Import_SEP1"_s);
    // The base constructor must already have built GBWhat, WhatLayout and the shared buttons,
    // because this constructor adds to them and connects them.
    BTKat = new QPushButton(GBWhat);
    BTKat->setObjectName(u"BTKat"_s);
    CBOEM = new QCheckBox(GBWhat);
    CBOEM->setObjectName(u"CBOEM"_s);
    WhatLayout->addWidget(BTKat, 0, 2);
    WhatLayout->addWidget(CBOEM, 2, 0, 1, 3);
    connect(BTFiles, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { BTFilesClick(); }); });
    connect(BTDir, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { BTDirClick(); }); });
    connect(BTKat, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { BTKatClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { ButtonOKClick(); }); });
}

void TMethImport_SEP1::SetControlResources()
{
    using namespace Meth_Import_SEP1_impl;
    setWindowTitle(MessageText(kMsgCaption));
    BTKat->setText(MessageText(kMsgCatalogue));
    CBOEM->setText(MessageText(kMsgOEM));
    SetImportTexts(kMsgHeading, kMsgHint, kMsgWhat, kMsgInto);
}

void TMethImport_SEP1::BTFilesClick()
{
    using namespace Meth_Import_SEP1_impl;
    QStringList files;
    // A cancelled or failed pick returns before FList and Choose change, so the previous pick
    // stays valid.
    if (!ChooseFiles(kRegKey, MessageText(kMsgFileFilter), true, files))
        return;
    FList = files;
    Choose = 1;
    SetControls();
}

void TMethImport_SEP1::BTDirClick()
{
    using namespace Meth_Import_SEP1_impl;
    ChooseFolder(kRegKey, kMasks);
}

void TMethImport_SEP1::BTKatClick()
{
    using namespace Meth_Import_SEP1_impl;
    QStringList files;
    if (!ChooseFiles(kRegKey, MessageText(kMsgCatalogueFilter), false, files))
        return;
    // At most one catalogue is kept; mid also copes with an empty list, where taking the first
    // element would not.
    FList = files.mid(0, 1);
    Choose = 3;
    SetControls();
}

void TMethImport_SEP1::ButtonOKClick()
{
    using namespace Meth_Import_SEP1_impl;
    if (!PrjObj || Choose == 0 || ImpDesc.isEmpty())
        return;
    TakeOptions();
    RunImport(kMsgCaption, [this] {
        // The filter is looked up before anything is registered, so a type without a SEP filter
        // raises the message while the project is still untouched.
        const TSVO_SEPFltrs* filters = SEPImportExportFilters();
        const TSVO_SEPFltr* filter = filters ? filters->GetFltr(ImpDesc) : nullptr;
        if (!filter)
            throw EKolvexError::CreateResFmt(kMsgNoFilter, {ImpDesc});
        // The type is registered and its tables are checked before the import call that creates
        // objects of that type; a project without a database skips only the table check.
        PrjObj->PROJECT_RegisterLocType(ImpDesc, nullptr, false);
        if (TPJO_Database* database = PrjObj->GetDatabase())
            database->TABLES_CheckObjectTypeLOCTables(ImpDesc);
        const TStringList files = listOf(FList);
        if (Choose == 3)
            PrjObj->OBJECT_ImportSEPKat(files, ImpDesc, *filter, ChMer, TheSaveX, TheSaveY, CBOEM->isChecked());
        else
            PrjObj->OBJECT_ImportSEP(files, ImpDesc, *filter, ChMer, TheSaveX, TheSaveY, CBOEM->isChecked());
    });
}

void TMethImport_SEP1::CallHelp()
{
    ShowHelpTopic(Meth_Import_SEP1_impl::kHelpTopic);
}
