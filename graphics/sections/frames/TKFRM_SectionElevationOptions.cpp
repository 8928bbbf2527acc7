/*
 * Builds the pane for the datum correction, the inclination field and the two cuts, and moves
 * values between its controls and a section's parameters. SetupEdits carries the stored values
 * into the controls, and the signal handlers carry user edits back through EditParams. Both
 * directions get their target from Params, which yields null unless the parameters hang below a
 * section. FInSetup separates the two directions: while SetupEdits fills the controls, the signals
 * this raises must not be written back as edits.
 */
#include "graphics/sections/frames/TKFRM_SectionElevationOptions.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionParams.h"
#include "tables/K3_TC.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace TKFRM_SectionElevationOptions_impl {
namespace {

constexpr quint16 kChangeScenes = 225;
constexpr quint16 kChangePage = 228;

// The editor works with two decimals and steps by 1. The limits come from the caller: the absolute
// cut accepts negative values, whereas the other cut starts at 0.
TKolvexSpinEdit* MakeValue(QWidget* parent, const char* name, int left, int top, double minimum, double maximum)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, 90, 2);
    spin->SetMinValue(minimum);
    spin->SetMaxValue(maximum);
    spin->SetIncrement(1);
    return spin;
}

} // namespace
} // namespace TKFRM_SectionElevationOptions_impl

// Searches from the end, so brackets inside the long name do no harm: "Level [m] [LV]" gives "LV".
// In "Height [HT]" the brackets are at 7 and 10, so two characters are taken from position 8. A
// missing bracket, or a closing one before the last opening one, gives an empty string.
QString TKFRM_SectionElevationOptions::ShortNameOfEntry(const QString& Entry)
{
    const qsizetype open = Entry.lastIndexOf(u'[');
    const qsizetype close = Entry.lastIndexOf(u']');
    if (open < 0 || close <= open)
        return {};
    return Entry.mid(open + 1, close - open - 1);
}

TKFRM_SectionElevationOptions::TKFRM_SectionElevationOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    namespace impl = TKFRM_SectionElevationOptions_impl;
    QWidget* panel = FramePanel();
    TKolvexGroupBox* correction = MakeFrameGroupBox(panel, "GBCorrection", MessageText(2606), QRect(8, 8, 320, 96));
    TKolvexLabel* explanation = MakeFrameLabel(correction, "LBExplanation", MessageText(2197), 8, 18);
    explanation->setWordWrap(true);
    explanation->setGeometry(8, 18, 304, 44);
    CBCorrection = new TKolvexCBDropDownList(correction);
    CBCorrection->setObjectName(QStringLiteral("CBCorrection"));
    CBCorrection->setGeometry(8, 66, 304, 21);
    TKolvexGroupBox* angle = MakeFrameGroupBox(panel, "GBAngle", MessageText(5821), QRect(8, 110, 320, 74));
    CBAngleField = new QComboBox(angle);
    CBAngleField->setObjectName(QStringLiteral("CBAngleField"));
    CBAngleField->setEditable(true);
    CBAngleField->setGeometry(8, 20, 304, 21);
    CBUseAngle = MakeFrameCheckBox(angle, "CBUseAngle", MessageText(5827), 8, 48, 300);
    TKolvexGroupBox* height = MakeFrameGroupBox(panel, "GBHeight", MessageText(1243), QRect(8, 190, 320, 124));
    CBCutAbsolute = MakeFrameCheckBox(height, "CBCutAbsolute", MessageText(1584), 8, 22, 60);
    EdCutAbsolute = impl::MakeValue(height, "EdCutAbsolute", 70, 20, -100000, 100000);
    TKolvexLabel* cutText = MakeFrameLabel(height, "LBCutAbsolute", MessageText(1583), 8, 46);
    cutText->setWordWrap(true);
    cutText->setGeometry(8, 46, 304, 30);
    CBCutGOK = MakeFrameCheckBox(height, "CBCutGOK", MessageText(4701), 8, 78, 300);
    EdCutGOK = impl::MakeValue(height, "EdCutGOK", 24, 98, 0, 100000);

    using P = TKClass_SectionParams;
    SetPropertyTag(CBCorrection, P::PropCalculateAbsoluteVar);
    // The combo box shows long entries, but the parameters hold the short name alone. Choosing the
    // empty first entry therefore stores an empty name, which SetupEdits reads back as no
    // selection.
    connect(CBCorrection, &QComboBox::currentIndexChanged, this, [this] {
        EditParams(TKFRM_SectionElevationOptions_impl::kChangePage, [this](P& params) {
            params.SetCalculateAbsoluteVar(ShortNameOfEntry(CBCorrection->currentText()));
        });
    });
    // The box is editable, so the handler follows the text and not the index; a name that is not
    // in the list is accepted too. Capturing the text by reference is fine because EditParams runs
    // the lambda before it returns.
    connect(CBAngleField, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        EditParams(TKFRM_SectionElevationOptions_impl::kChangeScenes, [&text](P& params) {
            if (TKClass_ScaleParams* scale = params.GetScaleParams())
                scale->SetAngleField(text.trimmed());
        });
    });
    connect(CBUseAngle, &QAbstractButton::toggled, this, [this](bool on) {
        EditParams(TKFRM_SectionElevationOptions_impl::kChangeScenes, [on](P& params) {
            if (TKClass_ScaleParams* scale = params.GetScaleParams())
                scale->SetUseAngleInGraphic(on);
        });
    });
    SetPropertyTag(CBCutAbsolute, P::PropCutAbsolute);
    connect(CBCutAbsolute, &QAbstractButton::toggled, this, [this](bool on) {
        // The value field is enabled inside the write, so this happens for user edits alone.
        // SetupEdits has to set the enabled state itself.
        EditParams(TKFRM_SectionElevationOptions_impl::kChangeScenes, [this, on](P& params) {
            params.SetCutAbsolute(on);
            EdCutAbsolute->setEnabled(on);
        });
    });
    SetPropertyTag(EdCutAbsolute, P::PropCutAbsoluteValue);
    // Reacts to text changes, so the parameter follows while the user is still typing.
    connect(EdCutAbsolute, &QLineEdit::textChanged, this, [this] {
        EditParams(TKFRM_SectionElevationOptions_impl::kChangeScenes,
                   [this](P& params) { params.SetCutAbsoluteValue(EdCutAbsolute->CheckedValue()); });
    });
    SetPropertyTag(CBCutGOK, P::PropCutGOK);
    connect(CBCutGOK, &QAbstractButton::toggled, this, [this](bool on) {
        EditParams(TKFRM_SectionElevationOptions_impl::kChangeScenes, [this, on](P& params) {
            params.SetCutGOK(on);
            EdCutGOK->setEnabled(on);
        });
    });
    SetPropertyTag(EdCutGOK, P::PropCutGOKValue);
    connect(EdCutGOK, &QLineEdit::textChanged, this, [this] {
        EditParams(TKFRM_SectionElevationOptions_impl::kChangeScenes,
                   [this](P& params) { params.SetCutGOKValue(EdCutGOK->CheckedValue()); });
    });
    SetDesignSize(336, 322);
}

// The ancestor test matters as much as the null test: parameters that do not belong to a section
// count as absent, and then SetupEdits and EditParams both do nothing.
TKClass_SectionParams* TKFRM_SectionElevationOptions::Params() const
{
    const auto* node = PropertyObjectAs<TKClass_SectionElevationOptions>();
    TKClass_SectionParams* params = node ? node->Params() : nullptr;
    return params && params->GetParentClass(ClassOf<TKClass_Section>()) ? params : nullptr;
}

// Common path of the edits in this frame. The value is written before the code is reported, so
// whoever reacts to the report finds the new value in the parameters. Nothing is written or
// reported during setup or without parameters.
template <class F>
void TKFRM_SectionElevationOptions::EditParams(quint16 Code, F&& Write)
{
    TKClass_SectionParams* params = Params();
    if (FInSetup || !params)
        return;
    Write(*params);
    PropertyChange(Code);
}

void TKFRM_SectionElevationOptions::SetupEdits()
{
    // Must exist before the first control is touched. Clearing and filling the combo boxes changes
    // their current entry, and without this guard the handlers would overwrite the stored names.
    TKFrameSetup setup(this);
    const TKClass_SectionParams* params = Params();
    if (!params)
        return;
    const auto* section = ObjectAs<TKClass_Section>(params->GetParentClass(ClassOf<TKClass_Section>()));
    TStringList names;
    if (section && section->ProjectList())
        section->ProjectList()->GetGenDataFieldNames(names, eflf_longshort);
    // The empty entry is added apart from the sorted names so that it stays at index 0, where it
    // means that no field is chosen.
    QStringList entries{QString()};
    QStringList sorted;
    for (qsizetype i = 0; i < names.Count(); ++i)
        sorted.append(names.Strings(i));
    sorted.sort(Qt::CaseInsensitive);
    entries.append(sorted);
    CBCorrection->clear();
    CBCorrection->addItems(entries);
    qsizetype selected = 0;
    const QString current = params->CalculateAbsoluteVar();
    // Starts at 1 to pass over the empty entry, and does not run at all for an empty stored name.
    // Case is ignored and the first match wins. A stored name that the project no longer offers
    // leaves index 0 selected; the parameter itself keeps its value.
    for (qsizetype i = 1; !current.isEmpty() && i < entries.size(); ++i)
        if (ShortNameOfEntry(entries.at(i)).compare(current, Qt::CaseInsensitive) == 0) {
            selected = i;
            break;
        }
    CBCorrection->setCurrentIndex(int(selected));

    TStringList macros;
    if (section)
        section->GetGenDataFieldNames(macros);
    QStringList fields;
    for (qsizetype i = 0; i < macros.Count(); ++i)
        fields.append(macros.Strings(i));
    fields.sort(Qt::CaseInsensitive);
    CBAngleField->clear();
    CBAngleField->addItems(fields);
    const TKClass_ScaleParams* scale = params->GetScaleParams();
    // Set after the list is filled, because adding entries to an empty combo box can make the
    // first one current and put it in the edit line.
    CBAngleField->setEditText(scale ? scale->AngleField() : QString());
    CBUseAngle->setChecked(scale && scale->UseAngleInGraphic());
    CBCutAbsolute->setChecked(params->CutAbsolute());
    EdCutAbsolute->SetValue(params->CutAbsoluteValue());
    // The toggled handler is held back during setup, so the field's enabled state is derived here
    // from the stored flag.
    EdCutAbsolute->setEnabled(params->CutAbsolute());
    CBCutGOK->setChecked(params->CutGOK());
    EdCutGOK->SetValue(params->CutGOKValue());
    EdCutGOK->setEnabled(params->CutGOK());
}
