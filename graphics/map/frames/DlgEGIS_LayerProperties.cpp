/*
 * Loads the main section of a kit layer's parameters into a modal form and writes back just the
 * differences. The constructor creates the controls, AfterConstruction arranges them, SetParams
 * fills them and keeps a snapshot in FShown, and GetParams compares the controls with that
 * snapshot. SetParams must therefore run before GetParams, or the comparison is made against
 * default values. ShowEGIS_LayerProperties drives this sequence and passes the layer's own
 * parameters to GetParams once the form was closed with OK.
 */
#include "graphics/map/frames/DlgEGIS_LayerProperties.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexColor.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace DlgEGIS_LayerProperties_impl {
namespace {

constexpr quint16 kMsgCaption = 4874;   // "Layer properties"
constexpr quint16 kMsgFill = 1561;
constexpr quint16 kMsgOutline = 1030;
constexpr quint16 kMsgLine = 1027;
constexpr quint16 kMsgPoint = 3460;
constexpr quint16 kMsgLabeling = 3463;
constexpr quint16 kMsgColor = 1024;
constexpr quint16 kMsgWidth = 1050;
constexpr quint16 kMsgSize = 1257;
constexpr quint16 kMsgFieldName = 6947;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

TKolvexGDIComboBox* ColorBox(QWidget* Parent, const char* Name)
{
    auto* box = new TKolvexGDIComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->SetGDIStyle(sbsColor);
    box->SetCustomColorStyle(true);
    box->setMinimumWidth(160);
    return box;
}

// The range also limits what can be shown: QSpinBox clamps in setValue, so a stored width of 250
// appears as 100. SetParams allows for this by taking its snapshot from the edits.
QSpinBox* SizeEdit(QWidget* Parent, const char* Name)
{
    auto* edit = new QSpinBox(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->setRange(0, 100);
    return edit;
}

// Counterpart of ShowColor. Both go through the box's integer colour form, so a colour read back
// here has made the same conversion as the snapshot in FShown.
QColor BoxColor(const TKolvexGDIComboBox* Box)
{
    return KolvexCxColor(quint32(Box->GDIColor()));
}

void ShowColor(TKolvexGDIComboBox* Box, const QColor& Color)
{
    Box->SetGDIColor(qint32(KolvexCxWindowsColor(Color)));
}

} // namespace
} // namespace DlgEGIS_LayerProperties_impl

TDlgEGIS_LayerProperties::TDlgEGIS_LayerProperties(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace DlgEGIS_LayerProperties_impl;
    setObjectName(u"DlgEGIS_LayerProperties"_s);
    CBFillColor = ColorBox(this, "CBFillColor");
    CBOutlineColor = ColorBox(this, "CBOutlineColor");
    EDOutlineWidth = SizeEdit(this, "EDOutlineWidth");
    CBLineColor = ColorBox(this, "CBLineColor");
    EDLineWidth = SizeEdit(this, "EDLineWidth");
    CBMarkerColor = ColorBox(this, "CBMarkerColor");
    EDMarkerSize = SizeEdit(this, "EDMarkerSize");
    CBLabelField = new QComboBox(this);
    CBLabelField->setObjectName(u"CBLabelField"_s);
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
}

void TDlgEGIS_LayerProperties::AfterConstruction()
{
    using namespace DlgEGIS_LayerProperties_impl;
    TKolvexDlgForm::AfterConstruction();
    // Builds one titled group from pairs of label message and control. The controls were created
    // as children of the form, so each is moved into its group box here; from then on the box owns
    // it and deletes it.
    const auto group = [this](const char* Name, quint16 Caption,
                              std::initializer_list<std::pair<quint16, QWidget*>> Rows) {
        auto* box = new QGroupBox(MessageText(Caption), this);
        box->setObjectName(QString::fromLatin1(Name));
        auto* form = new QFormLayout(box);
        for (const auto& [label, control] : Rows) {
            control->setParent(box);
            form->addRow(MessageText(label) + u':', control);
        }
        return box;
    };
    auto* main = new QVBoxLayout(this);
    main->addWidget(group("GBFill", kMsgFill, {{kMsgColor, CBFillColor}}));
    main->addWidget(group("GBOutline", kMsgOutline, {{kMsgColor, CBOutlineColor}, {kMsgWidth, EDOutlineWidth}}));
    main->addWidget(group("GBLine", kMsgLine, {{kMsgColor, CBLineColor}, {kMsgWidth, EDLineWidth}}));
    main->addWidget(group("GBMarker", kMsgPoint, {{kMsgColor, CBMarkerColor}, {kMsgSize, EDMarkerSize}}));
    main->addWidget(group("GBLabel", kMsgLabeling, {{kMsgFieldName, CBLabelField}}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    main->addLayout(buttons);
    // A push button with autoDefault on takes over the default role in a dialog when it gets the
    // focus. With it off for both buttons, Enter keeps meaning OK even while Cancel has the focus.
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

// Covers the window title and the two buttons; the group titles and row labels get their text
// while AfterConstruction builds the layout.
void TDlgEGIS_LayerProperties::SetControlResources()
{
    using namespace DlgEGIS_LayerProperties_impl;
    setWindowTitle(MessageText(kMsgCaption));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TDlgEGIS_LayerProperties::SetParams(const GisLayerParams& Params, const QStringList& FieldNames)
{
    using namespace DlgEGIS_LayerProperties_impl;
    // FShown first receives the values as parsed from the text. After the controls are filled it
    // is overwritten with what they really show, and GetParams relies on that second state.
    FShown = Params.Section(GisLayerParams::MainSection);
    ShowColor(CBFillColor, FShown.Area.Color);
    ShowColor(CBOutlineColor, FShown.Area.OutlineColor);
    EDOutlineWidth->setValue(FShown.Area.OutlineWidth);
    ShowColor(CBLineColor, FShown.Line.Color);
    EDLineWidth->setValue(FShown.Line.Width);
    ShowColor(CBMarkerColor, FShown.Marker.Color);
    EDMarkerSize->setValue(FShown.Marker.Size);
    // Clearing first lets SetParams be called again without piling up fields. The empty entry must
    // come first, because index 0 is also the fallback of the selection below.
    CBLabelField->clear();
    CBLabelField->addItem(QString());
    CBLabelField->addItems(FieldNames);
    // A label field the layer does not have (any more) is offered as it stands.
    if (!FShown.Label.Field.isEmpty() && CBLabelField->findText(FShown.Label.Field, Qt::MatchFixedString) < 0)
        CBLabelField->addItem(FShown.Label.Field);
    // MatchFixedString ignores case, so a stored "NAME" selects a field "Name". When nothing
    // matches, findText gives -1 and qMax turns it into 0, the empty entry.
    CBLabelField->setCurrentIndex(qMax(0, CBLabelField->findText(FShown.Label.Field, Qt::MatchFixedString)));
    // The shown values as the boxes hold them, so that only what the user changes is written.
    FShown.Area.Color = BoxColor(CBFillColor);
    FShown.Area.OutlineColor = BoxColor(CBOutlineColor);
    FShown.Line.Color = BoxColor(CBLineColor);
    FShown.Marker.Color = BoxColor(CBMarkerColor);
    // Reading the clamped number back matters: with 250 stored and 100 shown, the snapshot becomes
    // 100 and an untouched edit writes nothing. Comparing with 250 instead would make OK replace
    // the stored value by 100.
    FShown.Area.OutlineWidth = EDOutlineWidth->value();
    FShown.Line.Width = EDLineWidth->value();
    FShown.Marker.Size = EDMarkerSize->value();
    // Takes the spelling of the list entry, so a stored name that differs from the field just in
    // case does not count as a change made by the user.
    FShown.Label.Field = CBLabelField->currentText();
}

void TDlgEGIS_LayerProperties::GetParams(GisLayerParams& Params) const
{
    using namespace DlgEGIS_LayerProperties_impl;
    const QString& section = GisLayerParams::MainSection;
    // QColor::rgb() reports full opacity whatever the alpha is, so just red, green and blue decide
    // whether the key is written.
    const auto color = [&](const char* Key, const TKolvexGDIComboBox* Box, const QColor& Shown) {
        const QColor value = BoxColor(Box);
        if (value.rgb() != Shown.rgb())
            Params.SetColor(section, QString::fromLatin1(Key), value);
    };
    const auto number = [&](const char* Key, const QSpinBox* Edit, qint32 Shown) {
        if (Edit->value() != Shown)
            Params.SetValue(section, QString::fromLatin1(Key), QString::number(Edit->value()));
    };
    color("Area.Color", CBFillColor, FShown.Area.Color);
    color("Area.OutlineColor", CBOutlineColor, FShown.Area.OutlineColor);
    number("Area.OutlineWidth", EDOutlineWidth, FShown.Area.OutlineWidth);
    color("Line.Color", CBLineColor, FShown.Line.Color);
    number("Line.Width", EDLineWidth, FShown.Line.Width);
    color("Marker.Color", CBMarkerColor, FShown.Marker.Color);
    number("Marker.Size", EDMarkerSize, FShown.Marker.Size);
    // Choosing the empty entry counts as a change too: it writes an empty Label.Field and does not
    // remove the key.
    if (CBLabelField->currentText() != FShown.Label.Field)
        Params.SetValue(section, u"Label.Field"_s, CBLabelField->currentText());
}

bool ShowEGIS_LayerProperties(TEGISKitLayer& Layer)
{
    // The form is released through Free() and not by delete; the deleter runs on each way out of
    // the function, including the early return after Cancel.
    std::unique_ptr<TDlgEGIS_LayerProperties, void (*)(TDlgEGIS_LayerProperties*)> dialog(
        TKolvexSubForm::Create<TDlgEGIS_LayerProperties>(), [](TDlgEGIS_LayerProperties* form) { form->Free(); });
    // Deleted fields are not offered, yet one that is still the stored label field reappears
    // through the extra entry SetParams adds.
    QStringList fields;
    for (const auto& field : Layer.FieldInfos())
        if (!field->Deleted)
            fields.append(field->Name);
    dialog->SetParams(Layer.Params(), fields);
    dialog->adjustSize();
    QWidget* parent = QApplication::activeWindow();
    // Without an active window the form is centred on the main form; if that is missing too, it is
    // not moved at all.
    if (!parent)
        parent = MainForm();
    if (parent)
        dialog->MoveToPosition(parent->mapToGlobal(parent->rect().center()), ewpt_Center);
    // Each result other than mrOk leaves here, before Layer.Params() is handed out for writing.
    if (dialog->ShowModal() != mrOk)
        return false;
    dialog->GetParams(Layer.Params());
    return true;
}
