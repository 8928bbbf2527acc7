#include "graphics/logs/frames/TKFRM_SampleSourceOptions.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "graphics/logs/frames/TKFRM_SampleGraphicOptions.h"
#include "projects/TK_KolvexObject.h"
#include "tables/K3_TC.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace TKFRM_SampleSourceOptions_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kSampleTable = 9;

TKolvexCBDropDownList* MakeList(QWidget* parent, const char* name, int top)
{
    auto* list = new TKolvexCBDropDownList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(120, top, 180, 21);
    return list;
}

// Selects the entry of the name (any letter case); none when the list lacks it.
void SelectName(TKolvexCBDropDownList* list, const QString& name)
{
    int index = -1;
    for (int i = 0; i < list->count() && index < 0; ++i) {
        if (!name.isEmpty() && list->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            index = i;
    }
    list->setCurrentIndex(index);
}

} // namespace
} // namespace TKFRM_SampleSourceOptions_impl

TKFRM_SampleSourceOptions::TKFRM_SampleSourceOptions(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_SampleSourceOptions_impl;
    MakeFrameLabel(FramePanel(), "LBChoice", GetResMessageColon(3185), 8, 8);
    MakeFrameLabel(FramePanel(), "LBArten", GetResMessageColon(1171), 16, 29);
    EDArten = MakeFrameEdit(FramePanel(), "EDArten", 120, 26, 180);
    EDArten->SetMaxLength(255);
    RBInc = MakeFrameRadioButton(FramePanel(), "RBInc", MessageText(2723), 120, 50, 90);
    RBEx = MakeFrameRadioButton(FramePanel(), "RBEx", MessageText(2724), 210, 50, 90);
    MakeFrameButtonGroup(this, {RBInc, RBEx});
    MakeFrameLabel(FramePanel(), "LBFields", GetResMessageColon(3231), 16, 76);
    CBFields = MakeList(FramePanel(), "CBFields", 73);
    MakeFrameLabel(FramePanel(), "LBInterval", GetResMessageColon(6223), 8, 102);
    MakeFrameLabel(FramePanel(), "LBSampleBeg", GetResMessageColon(6221), 16, 123);
    CBSampleBeg = MakeList(FramePanel(), "CBSampleBeg", 120);
    MakeFrameLabel(FramePanel(), "LBSampleEnd", GetResMessageColon(6225), 16, 148);
    CBSampleEnd = MakeList(FramePanel(), "CBSampleEnd", 145);
    Index.Make(FramePanel(), 8, 174, 292);
    using O = TKClass_SampleSourceOptions;
    SetPropertyTag(EDArten, O::PropProbenarten);
    SetPropertyTag(RBInc, O::PropProbenartenExl);
    SetPropertyTag(RBEx, O::PropProbenartenExl);
    SetPropertyTag(CBFields, O::PropProbenartenField);
    SetPropertyTag(CBSampleBeg, O::PropSampleBeginField);
    SetPropertyTag(CBSampleEnd, O::PropSampleEndField);
    SetPropertyTag(Index.Spin, O::PropMFrameObjIndex);
    connect(EDArten, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<O>(kChangePicture, [&](O& options) { options.SetProbenarten(text); });
    });
    connect(RBEx, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<O>(kChangePicture, [&](O& options) { options.SetProbenartenExl(on); });
    });
    for (TKolvexCBDropDownList* list : {CBFields, CBSampleBeg, CBSampleEnd})
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { FieldChange(list); });
    connect(Index.Spin, &QLineEdit::textChanged, this, [this] {
        if (!TypedValue(Index.Spin))
            return;
        const quint16 index = Index.Value();
        if (Edit<O>(kChangePicture, [&](O& options) { options.SetMFrameObjIndex(index); }))
            Index.UpdateHint(GraphicElement(), index);
    });
    SetDesignSize(320, 234);
}

void TKFRM_SampleSourceOptions::FillEdits()
{
    using namespace TKFRM_SampleSourceOptions_impl;
    const auto* options = PropertyObjectAs<TKClass_SampleSourceOptions>();
    if (!options)
        return;
    EDArten->setText(options->Probenarten());
    (options->ProbenartenExl() ? RBEx : RBInc)->setChecked(true);
    // The fields of the loaded object's sample table: sign fields for the sample types, numeric
    // fields for the boundaries.
    TStringList signFields;
    TStringList numericFields;
    FDefaultSignField.clear();
    const TKClass_KolvexObject* object = LoadedObject() ? LoadedObject()->LoadedObject() : nullptr;
    if (object) {
        FDefaultSignField = object->TABLES_GetINVTabFieldNames(kSampleTable, signFields, eflf_long, 0);
        object->TABLES_GetINVTabFieldNames(kSampleTable, numericFields, eflf_shortNumber, 0);
    }
    CBFields->clear();
    CBFields->addItems(signFields.ToQStringList());
    SelectName(CBFields, options->ProbenartenField().isEmpty() ? FDefaultSignField : options->ProbenartenField());
    for (TKolvexCBDropDownList* list : {CBSampleBeg, CBSampleEnd}) {
        list->clear();
        list->addItems(numericFields.ToQStringList());
    }
    SelectName(CBSampleBeg, options->SampleBeginField());
    SelectName(CBSampleEnd, options->SampleEndField());
    Index.Fill(GraphicElement(), options->MFrameObjIndex());
}

void TKFRM_SampleSourceOptions::FillHelpValues() { RBInc->setChecked(true); }

void TKFRM_SampleSourceOptions::FieldChange(TKolvexCBDropDownList* List)
{
    using namespace TKFRM_SampleSourceOptions_impl;
    if (List->currentIndex() < 0)
        return;
    const QString text = List->currentText();
    Edit<TKClass_SampleSourceOptions>(kChangePicture, [&](TKClass_SampleSourceOptions& options) {
        if (List == CBFields)
            options.SetProbenartenField(TKFRM_SampleGraphicOptions::StoredFieldName(text, FDefaultSignField));
        else if (List == CBSampleBeg)
            options.SetSampleBeginField(text);
        else
            options.SetSampleEndField(text);
    });
}
