/*
 * Edits a TKClass_ReportDataSource: the constructor builds the controls and connects each one to a
 * handler that writes its value to the object through Edit. Choosing another table has the widest
 * effect, since the field list, the enabled controls and the tree nodes all depend on it.
 * FillFields and UpdateEnabling do that dependent work, both for the table handler and for
 * FillEdits. The two button handlers only put a chosen entry into an edit box, and the text
 * handler of that box does the storing.
 */
#include "reports/frames/FRM_ReportDataSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "projects/TK_KolvexObject.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/frames/ReportFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>

using namespace Qt::StringLiterals;

namespace FRM_ReportDataSource_impl {
namespace {

// Change code of the edits in this frame. The table handler sends it by hand as its last step.
constexpr quint16 kChangePicture = 203;
// The table-list kind of reports: the default image of a table entry.
constexpr qint32 PR_Report = 71;
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgTables = 1137;
constexpr quint16 kMsgIdQuery = 2149;
constexpr quint16 kMsgQueries = 2991;

// Gives null for a null object and also when the parent is not a TKClass_GraphicElementar, so
// callers test the result before using it.
TKClass_GraphicElementar* elementOf(const TK_Kolvex* Object)
{
    return Object ? dynamic_cast<TKClass_GraphicElementar*>(Object->GetParentGraphicElementar()) : nullptr;
}

} // namespace
} // namespace FRM_ReportDataSource_impl

TKFRM_ReportDataSource::TKFRM_ReportDataSource(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportDataSource_impl;
    SetDesignSize(320, 300);
    Leg1 = new TKolvexImage(FramePanel());
    Leg1->setObjectName(u"Leg1"_s);
    Leg1->setGeometry(8, 10, 16, 16);
    EDTable = new TKolvexBtnEdit(FramePanel());
    EDTable->setObjectName(u"EDTable"_s);
    EDTable->SetBtnType(bt_3Dots);
    EDTable->setGeometry(28, 8, 284, 21);
    SetPropertyTag(EDTable, TKClass_ReportDataSource::PropDataSource);

    PNSelection = new TKolvexPanel(FramePanel());
    PNSelection->setObjectName(u"PNSelection"_s);
    PNSelection->setGeometry(0, 34, 320, 112);
    LBSed = MakeFrameLabel(PNSelection, "LBSed", CaptionColon(3288), 8, 4);
    LBField = MakeFrameLabel(PNSelection, "LBField", CaptionColon(3231), 16, 27);
    CBFields = MakeFrameDropDown(PNSelection, "CBFields", 120, 24, 192);
    LBArt = MakeFrameLabel(PNSelection, "LBArt", CaptionColon(3289), 16, 54);
    EDArten = MakeFrameEdit(PNSelection, "EDArten", 120, 51, 192);
    EDArten->setMaxLength(255);
    RBInc = MakeFrameRadioButton(PNSelection, "RBInc", MessageText(2723), 120, 78, 90);
    RBEx = MakeFrameRadioButton(PNSelection, "RBEx", MessageText(2724), 215, 78, 90);
    // RBInc needs neither a property tag nor a handler: the pair stands for one flag, which RBEx
    // carries.
    MakeFrameButtonGroup(this, {RBInc, RBEx});
    SetPropertyTag(CBFields, TKClass_ReportDataSource::PropINVArtenField);
    SetPropertyTag(EDArten, TKClass_ReportDataSource::PropINVArten);
    SetPropertyTag(RBEx, TKClass_ReportDataSource::PropINVArtenExcl);

    // This group starts at the same height as PNSelection and takes its place. UpdateEnabling
    // shows exactly one of the two, so they never overlap on screen.
    GBQueryOptions = MakeFrameGroupBox(FramePanel(), "GBQueryOptions", MessageText(2253), QRect(8, 34, 304, 64));
    CBDistinct = MakeFrameCheckBox(GBQueryOptions, "CBDistinct", QString(), 10, 18, 20);
    LBDistinct = MakeFrameLabel(GBQueryOptions, "LBDistinct", MessageText(5817), 32, 20);
    CBSequence = MakeFrameCheckBox(GBQueryOptions, "CBSequence", QString(), 10, 40, 20);
    LBSequence = MakeFrameLabel(GBQueryOptions, "LBSequence", MessageText(4599), 32, 42);
    // The two query boxes have no caption of their own; the labels beside them carry the text, and
    // a click on a label toggles its box.
    ToggleOnLabelClick(LBDistinct, CBDistinct);
    ToggleOnLabelClick(LBSequence, CBSequence);
    SetPropertyTag(CBDistinct, TKClass_ReportDataSource::PropUseDistinctInQuery);
    SetPropertyTag(CBSequence, TKClass_ReportDataSource::PropUseSequenceObjectIDs);

    LBOp = MakeFrameLabel(FramePanel(), "LBOp", CaptionColon(kMsgIdQuery), 8, 154);
    EDIdQuery = new TKolvexBtnEdit(FramePanel());
    EDIdQuery->setObjectName(u"EDIdQuery"_s);
    EDIdQuery->SetBtnType(bt_3Dots);
    EDIdQuery->setGeometry(8, 172, 304, 21);
    SetPropertyTag(EDIdQuery, TKClass_ReportDataSource::PropObjectIDQuery);

    GBMultiFrame = MakeFrameGroupBox(FramePanel(), "GBMultiFrame", MessageText(2998), QRect(8, 202, 304, 72));
    LBIndex = MakeFrameLabel(GBMultiFrame, "LBIndex", CaptionColon(3316), 10, 23);
    EDIndex = new TKolvexSpinEdit(GBMultiFrame);
    EDIndex->setObjectName(u"EDIndex"_s);
    EDIndex->setGeometry(224, 20, 70, 21);
    EDIndex->SetMinValue(0);
    // The upper limit stays below 65535, so the cast to quint16 in the handler of this box cannot
    // wrap.
    EDIndex->SetMaxValue(65000);
    CBPageNewObject = MakeFrameCheckBox(GBMultiFrame, "CBPageNewObject", MessageText(4619), 10, 46, 284);
    SetPropertyTag(EDIndex, TKClass_ReportDataSource::PropMFrameObjIndex);
    SetPropertyTag(CBPageNewObject, TKClass_ReportDataSource::PropPageBreakOnNewObject);

    EDTable->OnBtnClick = [this](QObject*) { EDTableBtnClick(); };
    EDIdQuery->OnBtnClick = [this](QObject*) { EDIdQueryBtnClick(); };
    // Stores only the part of the entry in square brackets: "Samples [SMP]" gives "SMP". The write
    // goes out with code 0, and 203 follows at the end, so that whoever reacts to 203 finds the
    // field list, the enabling and the tree nodes already matching the new table. If Edit returns
    // false, none of these steps run.
    connect(EDTable, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!Edit<TKClass_ReportDataSource>(0, [&](TKClass_ReportDataSource& source) {
                source.SetDataSource(ExtractBracketed(text, u'[', u']'));
            }))
            return;
        {
            // Clearing and refilling CBFields emits currentTextChanged, whose handler would write
            // passing values to the selection field. The setup guard covers just this refill and
            // ends with the block, before the change is reported.
            const TKFrameSetup setup(this);
            FillFields();
        }
        UpdateEnabling();
        auto* source = PropertyObjectAs<TKClass_ReportDataSource>();
        source->TreeViewUI_RefreshChildNodes(true);
        source->CheckRefreshStatisticNodes();
        PropertyChange(kChangePicture);
    });
    // Trimming makes an entry of blanks count as no query. UpdateEnabling has to follow, because
    // an empty query is what allows the selection by field.
    connect(EDIdQuery, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Edit<TKClass_ReportDataSource>(kChangePicture, [&](TKClass_ReportDataSource& source) {
                source.SetObjectIDQuery(text.trimmed());
            }))
            UpdateEnabling();
    });
    connect(CBFields, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Edit<TKClass_ReportDataSource>(kChangePicture, [&](TKClass_ReportDataSource& source) {
            // The default field is stored as an empty text, so the source keeps following the
            // default of its table instead of fixing a name. With the default "ART", both "ART"
            // and "art" store an empty text, while "TYPE" is stored as it stands. FillFields turns
            // the empty text back into the default name.
            source.SetINVArtenField(text.compare(FDefaultField, Qt::CaseInsensitive) == 0 ? QString() : text);
        });
    });
    connect(EDArten, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TKClass_ReportDataSource>(kChangePicture, [&](TKClass_ReportDataSource& source) { source.SetINVArten(text); });
    });
    // Choosing RBInc unchecks RBEx, so this one handler sees both choices: true for exclude, false
    // for include.
    connect(RBEx, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportDataSource>(kChangePicture,
                                       [&](TKClass_ReportDataSource& source) { source.SetINVArtenExcl(on); });
    });
    // Connects a check box to the setter given as a member pointer. The inner lambda copies Write,
    // since the parameters of bindBox are gone by the time the signal fires.
    const auto bindBox = [this](TKolvexCheckBox* Box, void (TKClass_ReportDataSource::*Write)(bool)) {
        connect(Box, &QAbstractButton::toggled, this, [this, Write](bool on) {
            Edit<TKClass_ReportDataSource>(kChangePicture, [&](TKClass_ReportDataSource& source) { (source.*Write)(on); });
        });
    };
    bindBox(CBDistinct, &TKClass_ReportDataSource::SetUseDistinctInQuery);
    bindBox(CBSequence, &TKClass_ReportDataSource::SetUseSequenceObjectIDs);
    bindBox(CBPageNewObject, &TKClass_ReportDataSource::SetPageBreakOnNewObject);
    connect(EDIndex, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportDataSource>(kChangePicture, [&](TKClass_ReportDataSource& source) {
            source.SetMFrameObjIndex(quint16(EDIndex->CheckedIntValue()));
        });
    });
}

// Rebuilds the list of selection fields from the object loaded in the frame of the parent element.
// The list and the default are emptied first, so that without a loaded object nothing remains from
// the previous table. The caller must have the frame in setup, as the combo box emits changes
// while it is filled.
void TKFRM_ReportDataSource::FillFields()
{
    using namespace FRM_ReportDataSource_impl;
    CBFields->clear();
    FDefaultField.clear();
    const auto* source = PropertyObjectAs<TKClass_ReportDataSource>();
    TKClass_GraphicElementar* element = elementOf(source);
    TKClass_LoadedKolvexObject* loaded = element ? element->GetLoadedFrameObject() : nullptr;
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return;
    TStringList fields;
    // Neither element nor source can be null here, because object was reached through both of
    // them.
    FDefaultField = object->TABLES_GetINVTabFieldNames(element->GetDataSourceType(), fields, eflf_long, 0);
    for (qsizetype i = 0; i < fields.Count(); ++i)
        CBFields->addItem(fields.Strings(i));
    // Sets the text rather than choosing an item, so a stored field that the list does not contain
    // is not replaced by another one.
    CBFields->setEditText(source->INVArtenField().isEmpty() ? FDefaultField : source->INVArtenField());
}

// Derives the enabled and visible state from the object, not from the controls, so a new value
// must be stored before this is called.
void TKFRM_ReportDataSource::UpdateEnabling()
{
    const auto* source = PropertyObjectAs<TKClass_ReportDataSource>();
    if (!source)
        return;
    TKClass_GraphicElementar* element = FRM_ReportDataSource_impl::elementOf(source);
    const bool idQuery = source->CanUseObjectIDQuery();
    LBOp->setEnabled(idQuery);
    EDIdQuery->setEnabled(idQuery);
    const quint8 type = element ? element->GetDataSourceType() : 0;
    // The selection by field and the query for object ids exclude each other. Type 8 with an empty
    // query enables the selection, type 8 with a query disables it, and type 2 disables it in
    // either case. A missing element counts as type 0 and so disables it too.
    const bool selection = source->ObjectIDQuery().isEmpty() && (type == 1 || type == 8 || type == 9);
    for (QWidget* control : std::initializer_list<QWidget*>{LBSed, LBArt, EDArten, LBField, CBFields, RBInc, RBEx})
        control->setEnabled(selection);
    // A query report has its own options in place of the selection by field.
    const bool query = source->HasQueryReportDesc();
    PNSelection->setVisible(!query);
    GBQueryOptions->setVisible(query);
}

void TKFRM_ReportDataSource::FillEdits()
{
    using namespace FRM_ReportDataSource_impl;
    const auto* source = PropertyObjectAs<TKClass_ReportDataSource>();
    if (!source)
        return;
    SetupTableListEntry(source->DataSource(), PR_Report, EDTable, Leg1, TKClass_ReportDataSource::PropDataSource, {});
    FillFields();
    EDArten->setText(source->INVArten());
    RBEx->setChecked(source->INVArtenExcl());
    // Both buttons must be set. Qt ignores setChecked(false) on the checked button of an exclusive
    // group, so when the frame moves from an excluding source to an including one, it is checking
    // RBInc that clears RBEx.
    RBInc->setChecked(!source->INVArtenExcl());
    EDIdQuery->setText(source->ObjectIDQuery());
    CBDistinct->setChecked(source->UseDistinctInQuery());
    CBSequence->setChecked(source->UseSequenceObjectIDs());
    EDIndex->SetIntValue(source->MFrameObjIndex());
    CBPageNewObject->setChecked(source->PageBreakOnNewObject());
    // Comes last and is needed even if no control changed, because the visible panel depends on
    // the object alone.
    UpdateEnabling();
}

void TKFRM_ReportDataSource::FillHelpValues()
{
    // The sample has the shape of a real entry, with the table in square brackets at the end.
    SetTableListEntry(u"-} "_s + MessageText(1069) + u" [->SMPREP]"_s, EDTable, Leg1);
    RBInc->setChecked(true);
}

// Opens the table list with the current entry and, if one is chosen, puts the whole entry into
// EDTable with its image. Storing is left to the text handler; a cancelled dialog changes nothing.
void TKFRM_ReportDataSource::EDTableBtnClick()
{
    using namespace FRM_ReportDataSource_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_ReportDataSource>())
        return;
    QString entry = EDTable->Text();
    if (SelectTableDialog(FPropKolvex, TKClass_ReportDataSource::PropDataSource, PR_Report, {},
                          MessageText(kMsgDataSource), MessageText(kMsgTables), entry, GetCenterPos()))
        SetTableListEntry(entry, EDTable, Leg1);
}

void TKFRM_ReportDataSource::EDIdQueryBtnClick()
{
    using namespace FRM_ReportDataSource_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_ReportDataSource>())
        return;
    QString entry = EDIdQuery->Text();
    // Unlike the table box, this one keeps only the bracketed part of the chosen entry, because
    // its text handler stores the text as it is, apart from trimming.
    if (SelectTableDialog(FPropKolvex, TKClass_ReportDataSource::PropObjectIDQuery, PR_Report, {},
                          MessageText(kMsgIdQuery), MessageText(kMsgQueries), entry, GetCenterPos()))
        EDIdQuery->setText(ExtractBracketed(entry, u'[', u']'));
}
