/*
 * Builds and drives the property page that decides where a chart series reads its values. The
 * constructor creates the controls and wires them to edits of the data source; FillEdits goes the
 * other way and loads the stored values. The kind of source steers the rest: FillEdits and
 * KindClick both pass it to FillFieldList and UpdateEnabling, which refill the field list and
 * switch between the query edit and the selection controls. FElement and FLoaded are shared by the
 * filling code and the spin handler, so SetPropertyClassObject sets them before it calls the base
 * class.
 */
#include "graphics/charts/frames/FRM_KDChartDataSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "projects/TK_KolvexObject.h"
#include "tables/K3_TC.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QSignalBlocker>

#include <algorithm>

namespace FRM_KDChartDataSource_impl {
namespace {

constexpr quint16 kChangePicture = 203;
// The kind values go unchanged into SetDataSourceType and, except for the query, into
// TABLES_GetINVTabFieldNames, so they are stored values and not free to renumber.
constexpr quint8 kKindQuery = TKClass_KDChartDataSource::QueryDataSource;
constexpr quint8 kKindObject = 1;
constexpr quint8 kKindFilters = 8;
constexpr quint8 kKindSamples = 9;
// Used for the icon beside the query button, for the entry in EDQuery and for the table dialog, so
// that all three get the same image number.
constexpr qint32 kQueryImage = 90;

// The Qt parent owns the icon, so the caller may drop the pointer, as the constructor does for
// every icon but the query one.
TKolvexImage* MakeIcon(QWidget* parent, const char* name, int left, int top, int image)
{
    auto* icon = new TKolvexImage(parent);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setGeometry(left, top, 16, 16);
    icon->SetImageFromImageList(GlobalImageList(kil_PropertyImages), image);
    return icon;
}

} // namespace
} // namespace FRM_KDChartDataSource_impl

TKFRM_KDChartDataSource::TKFRM_KDChartDataSource(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDChartDataSource_impl;
    using Source = TKClass_KDChartDataSource;
    GBKind = new TKolvexGroupBox(FramePanel());
    GBKind->setObjectName(QStringLiteral("GBKind"));
    GBKind->setTitle(MessageText(7758));
    GBKind->setGeometry(8, 4, 312, 122);
    // One row per radio button. The loop stores each new button through its member's address; the
    // row order is only the order on screen, while Kind carries the stored value. With top
    // starting at 20 and growing by 24, the buttons sit at 20, 44, 68 and 92 inside the box of
    // height 122.
    const struct {
        TKolvexRadioButton** Button;
        const char* Name;
        const char* IconName;
        quint16 Caption;
        int Image;
        quint8 Kind;
    } kinds[] = {{&RBObject, "RBObject", "IMObject", 6546, 97, kKindObject},
                 {&RBFilters, "RBFilters", "IMFilters", 7759, 41, kKindFilters},
                 {&RBSamples, "RBSamples", "IMSamples", 7760, 77, kKindSamples},
                 {&RBQuery, "RBQuery", "IMQuery", 2384, kQueryImage, kKindQuery}};
    int top = 20;
    for (const auto& kind : kinds) {
        TKolvexImage* icon = MakeIcon(GBKind, kind.IconName, 10, top + 1, kind.Image);
        // This icon is kept because UpdateEnabling switches it together with EDQuery.
        if (kind.Kind == kKindQuery)
            IMQuery = icon;
        *kind.Button = MakeFrameRadioButton(GBKind, kind.Name, MessageText(kind.Caption), 32, top, 270);
        SetPropertyTag(*kind.Button, Source::PropDataSourceType);
        // The handler outlives the local table, so it captures a copy of the kind instead of the
        // row.
        const quint8 value = kind.Kind;
        connect(*kind.Button, &QAbstractButton::toggled, this, [this, value](bool checked) {
            // The signal also comes from the button being switched off. Reacting only to the
            // checked one means that going from filters to samples runs KindClick(9) and not
            // KindClick(8) as well.
            if (checked)
                KindClick(value);
        });
        top += 24;
    }
    MakeFrameButtonGroup(this, {RBObject, RBFilters, RBSamples, RBQuery});
    EDQuery = new TKolvexBtnEdit(FramePanel());
    EDQuery->setObjectName(QStringLiteral("EDQuery"));
    EDQuery->SetBtnType(bt_3Dots);
    EDQuery->setGeometry(40, 132, 280, 21);
    EDQuery->OnBtnClick = [this](QObject*) { EDQueryBtnClick(); };
    SetPropertyTag(EDQuery, Source::PropQueryName);
    connect(EDQuery, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<Source>(kChangePicture,
                     [&](Source& source) { source.SetQueryName(ChartFieldEntryName(text)); });
    });

    LBSelection = MakeFrameLabel(FramePanel(), "LBSelection", GetResMessageColon(3288), 8, 164);
    LBContents = MakeFrameLabel(FramePanel(), "LBContents", GetResMessageColon(3289), 16, 187);
    EDContents = MakeFrameEdit(FramePanel(), "EDContents", 110, 184, 210);
    BindString(EDContents, Source::PropINVArten, kChangePicture);
    LBField = MakeFrameLabel(FramePanel(), "LBField", GetResMessageColon(3231), 16, 214);
    CBField = new TKolvexCBDropDown(FramePanel());
    CBField->setObjectName(QStringLiteral("CBField"));
    CBField->setGeometry(110, 211, 210, 21);
    SetPropertyTag(CBField, Source::PropINVArtenField);
    connect(CBField, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Edit<Source>(kChangePicture, [&](Source& source) {
            // The comparison ignores case, so a default field typed in other letters is still
            // stored as empty. FillFieldList turns the empty string back into FDefaultField for
            // display.
            source.SetINVArtenField(text.compare(FDefaultField, Qt::CaseInsensitive) == 0 ? QString() : text);
        });
    });
    RBInclude = MakeFrameRadioButton(FramePanel(), "RBInclude", MessageText(2723), 110, 238, 100);
    RBExclude = MakeFrameRadioButton(FramePanel(), "RBExclude", MessageText(2724), 215, 238, 100);
    MakeFrameButtonGroup(this, {RBInclude, RBExclude});
    SetPropertyTag(RBExclude, Source::PropINVArtenExcl);
    // One handler serves both buttons: they form a group, so choosing RBInclude switches RBExclude
    // off and stores false.
    connect(RBExclude, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<Source>(kChangePicture, [&](Source& source) { source.SetINVArtenExcl(checked); });
    });

    MFrame.Make(FramePanel(), 8, 264, 312, 3316, 0);
    SetPropertyTag(MFrame.Spin, Source::PropMFrameObjIndex);
    connect(MFrame.Spin, &QLineEdit::textChanged, this, [this] {
        // When the text yields no number, the stored index stays as it is instead of falling to 0.
        const std::optional<double> value = TypedValue(MFrame.Spin);
        if (!value)
            return;
        Edit<Source>(kChangePicture, [&](Source& source) {
            // The limits apply before the cast to quint16, which would wrap: 70000 becomes 65000
            // and not 4464, and -3 becomes 0, the value for all objects.
            source.SetMFrameObjIndex(quint16(std::clamp<qint64>(RoundHalfEven(*value), 0, 65000)));
            // The hint uses the value read back from the source, so it describes what was stored
            // and not what was typed.
            MFrame.UpdateHint(FElement, source.MFrameObjIndex());
        });
    });
    SetDesignSize(330, 322);
}

// Both pointers are looked up anew for each property and are null without a property or when its
// parent is no graphic element. Setting them after the base call could let code run there see the
// element of the previous property.
void TKFRM_KDChartDataSource::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    FElement = AProperty ? dynamic_cast<TKClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
    FLoaded = FElement ? FElement->GetLoadedFrameObject() : nullptr;
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_KDChartDataSource::FillEdits()
{
    using namespace FRM_KDChartDataSource_impl;
    const auto* source = PropertyObjectAs<TKClass_KDChartDataSource>();
    if (!source)
        return;
    const quint8 kind = source->DataSourceType();
    switch (kind) {
    case kKindQuery:
        RBQuery->setChecked(true);
        break;
    case kKindObject:
        RBObject->setChecked(true);
        break;
    case kKindFilters:
        RBFilters->setChecked(true);
        break;
    // Takes the samples kind and any value not listed above, so that one button of the group ends
    // up checked.
    default:
        RBSamples->setChecked(true);
        break;
    }
    SetupTableListEntry(source->QueryName(), kQueryImage, EDQuery, IMQuery, TKClass_KDChartDataSource::PropQueryName,
                        {});
    EDContents->SetText(source->INVArten());
    (source->INVArtenExcl() ? RBExclude : RBInclude)->setChecked(true);
    FillFieldList(kind);
    MFrame.Enable(FElement);
    MFrame.Spin->SetIntValue(source->MFrameObjIndex());
    MFrame.UpdateHint(FElement, source->MFrameObjIndex());
    UpdateEnabling(kind);
}

// Shows a fixed state without reading a data source: with filters chosen, the selection controls
// are enabled and the query edit is not.
void TKFRM_KDChartDataSource::FillHelpValues()
{
    RBFilters->setChecked(true);
    RBInclude->setChecked(true);
    MFrame.SetEnabled(false);
    UpdateEnabling(FRM_KDChartDataSource_impl::kKindFilters);
}

void TKFRM_KDChartDataSource::FillFieldList(quint8 Kind)
{
    using namespace FRM_KDChartDataSource_impl;
    const auto* source = PropertyObjectAs<TKClass_KDChartDataSource>();
    TStringList names;
    // Cleared first, so that the default field of an earlier kind or object cannot linger when the
    // lookup below is skipped.
    FDefaultField.clear();
    const TKClass_KolvexObject* object = FLoaded ? FLoaded->LoadedObject() : nullptr;
    if (Kind != kKindQuery && object)
        FDefaultField = object->TABLES_GetINVTabFieldNames(Kind, names, eflf_short, 0);
    // Refilling the box changes its current text several times. Without the blocker the
    // currentTextChanged handler would take these passing texts for a choice and could overwrite
    // the stored field.
    const QSignalBlocker blocker(CBField);
    CBField->clear();
    CBField->addItems(names.ToQStringList());
    const QString stored = source ? source->INVArtenField() : QString();
    CBField->setCurrentText(stored.isEmpty() ? FDefaultField : stored);
}

// The query edit and the selection by field contents exclude each other: kind 0 enables the first,
// kinds 1, 8 and 9 the second. The multi-object spin does not depend on the kind and is left
// alone.
void TKFRM_KDChartDataSource::UpdateEnabling(quint8 Kind)
{
    using namespace FRM_KDChartDataSource_impl;
    const bool query = Kind == kKindQuery;
    EDQuery->setEnabled(query);
    IMQuery->setEnabled(query);
    for (QWidget* control : std::initializer_list<QWidget*>{LBSelection, LBContents, EDContents, LBField, CBField,
                                                            RBInclude, RBExclude})
        control->setEnabled(!query);
}

// The kind is set first, so that the child nodes refreshed at the end belong to the new kind. The
// field list and the enabling follow within the same edit.
void TKFRM_KDChartDataSource::KindClick(quint8 Kind)
{
    using namespace FRM_KDChartDataSource_impl;
    Edit<TKClass_KDChartDataSource>(kChangePicture, [&](TKClass_KDChartDataSource& source) {
        source.SetDataSourceType(Kind);
        FillFieldList(Kind);
        UpdateEnabling(Kind);
        source.TreeViewUI_RefreshChildNodes(true);
    });
}

// Does nothing during setup or without a data source. A chosen entry is only put into EDQuery,
// whose textChanged handler does the storing; if the dialog returns false, the edit keeps its
// text.
void TKFRM_KDChartDataSource::EDQueryBtnClick()
{
    using namespace FRM_KDChartDataSource_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_KDChartDataSource>())
        return;
    QString entry;
    if (SelectTableDialog(FPropKolvex, TKClass_KDChartDataSource::PropQueryName, kQueryImage, {}, MessageText(2991),
                          MessageText(3141), entry, GetCenterPos()))
        SetTableListEntry(entry, EDQuery, IMQuery);
}
