/*
 * Lets the user choose how a graphic is exported and hands the choices back in a TKL_ExportParams.
 * ShowExportBildDialog copies the caller's parameters into WorkEP, FillFromParams puts them into
 * the controls, and AcceptChoices reads them back on OK, except for the file type, which reaches
 * WorkEP as soon as it changes. Pixels and DPI follow each other through CurMaxSize, while
 * FFilling and FLinking hold the change handlers back when code sets the fields. The DXF choices
 * bypass WorkEP: they go to the shared graphic options and the registry at once, so Cancel does
 * not undo them.
 */
#include "graphics/window/frames/DLG_GRF_ExportBild.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/window/KL_TC.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <memory>

namespace DLG_GRF_ExportBild_impl {
namespace {
constexpr quint16 kMsgCaption = 1410;
constexpr quint16 kMsgOutputType = 2613;
// In the order of TKL_ExportFileType, since SetControlResources pairs entry i with RBFileType[i].
constexpr quint16 kMsgFileTypes[6] = {2616, 2903, 2614, 2634, 2635, 1546};
constexpr quint16 kMsgColorDepth = 2636;
constexpr quint16 kMsgPreferences = 1545;
constexpr quint16 kMsgResolution = 2637;
constexpr quint16 kMsgPixel = 2639;
constexpr quint16 kMsgJPGQuality = 2638;
constexpr quint16 kMsgHigh = 2641;
constexpr quint16 kMsgLow = 2642;
constexpr quint16 kMsgScaleUnits = 3066;
constexpr quint16 kMsgFactor = 1261;
constexpr quint16 kMsgNone = 1326;
constexpr quint16 kMsgDXFOptions = 3265;
constexpr quint16 kMsgBlockStructure = 3266;
constexpr quint16 kMsgLinearStructure = 3267;
constexpr quint16 kMsgRemoveSolids = 4331;
constexpr quint16 kMsgDXFUnit = 4332;
constexpr quint16 kMsgMM = 5351;
constexpr quint16 kMsgCM = 4333;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr qint32 kHelpTopic = 3470;
// WorkEP.ColRes carries the index and not the bit count: 4 means 24 bits. The radio buttons take
// their captions from this table too, so a changed order would change the meaning of indexes
// already held by callers.
constexpr qint32 kColorBits[6] = {1, 4, 8, 16, 24, 32};

// Divides in floating point and rounds halves away from zero. A zero or negative denominator gives
// 0. Callers widen their product to 64 bits before passing it, so the multiplication does not
// overflow.
qint32 RoundedRatio(qint64 Numerator, qint64 Denominator)
{
    if (Denominator <= 0)
        return 0;
    return qint32(std::llround(double(Numerator) / double(Denominator)));
}

// Returns the same pointer with its own type, so a control can be created, named and stored in one
// expression.
template <class T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace
} // namespace DLG_GRF_ExportBild_impl

qint32 ExportColorBits(quint8 ColRes)
{
    return ColRes < 6 ? DLG_GRF_ExportBild_impl::kColorBits[ColRes] : 24;
}

// An inch has 254 tenths of a millimetre, hence the divisor. For 300 DPI and a side of 2970: 300 *
// 2970 = 891000, divided by 254 is 3507.87, so 3508 pixels.
qint32 ExportPixelsOfDPI(qint32 DPI, qint32 CurMaxSize)
{
    return CurMaxSize <= 0 ? 0 : DLG_GRF_ExportBild_impl::RoundedRatio(qint64(DPI) * CurMaxSize, 254);
}

// The way back: 3508 * 254 = 891032, divided by 2970 is 300.01, so 300 DPI. Rounding means a round
// trip need not return the same number: 3500 pixels give 299 DPI, but 299 DPI give 3496 pixels.
qint32 ExportDPIOfPixels(qint32 Pixels, qint32 CurMaxSize)
{
    return DLG_GRF_ExportBild_impl::RoundedRatio(qint64(Pixels) * 254, CurMaxSize);
}

// Creates and names the controls; layouts, ranges and signal connections follow in
// AfterConstruction. Each control has the form or a group box as its parent, and Qt deletes it
// together with that parent.
TDLG_GRF_ExportBild::TDLG_GRF_ExportBild(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using DLG_GRF_ExportBild_impl::Named;
    setObjectName(QStringLiteral("DLG_GRF_ExportBild"));
    RGFileType = Named(new TKolvexGroupBox(this), "RGFileType");
    // The order must follow TKL_ExportFileType, because FillFromParams indexes RBFileType by the
    // file type and the button group uses the position as its id.
    const char* typeNames[6] = {"RBWMF", "RBEMF", "RBDXF", "RBBMP", "RBJPG", "RBPNG"};
    for (const char* name : typeNames)
        RBFileType.append(Named(new TKolvexRadioButton(RGFileType), name));
    GBPicture = Named(new TKolvexGroupBox(this), "GBPicture");
    RGColRes = Named(new TKolvexGroupBox(GBPicture), "RGColRes");
    for (int i = 0; i < 6; ++i) {
        auto* button = new TKolvexRadioButton(RGColRes);
        button->setObjectName(QStringLiteral("RBColRes%1").arg(i));
        RBColRes.append(button);
    }
    GBPreferences = Named(new TKolvexGroupBox(GBPicture), "GBPreferences");
    LBResolution = Named(new QLabel(GBPreferences), "LBResolution");
    EDResolution = Named(new TKolvexSpinEdit(GBPreferences), "EDResolution");
    LBPixel = Named(new QLabel(GBPreferences), "LBPixel");
    LBDPI = Named(new QLabel(QStringLiteral("DPI"), GBPreferences), "LBDPI");
    EDDPI = Named(new TKolvexSpinEdit(GBPreferences), "EDDPI");
    LBJPGQuality = Named(new QLabel(GBPicture), "LBJPGQuality");
    TBJPGQuality = Named(new QSlider(Qt::Horizontal, GBPicture), "TBJPGQuality");
    LBHigh = Named(new QLabel(GBPicture), "LBHigh");
    LBLow = Named(new QLabel(GBPicture), "LBLow");
    LBJPGValue = Named(new QLabel(GBPicture), "LBJPGValue");
    GBMetafile = Named(new TKolvexGroupBox(this), "GBMetafile");
    LBScale = Named(new QLabel(GBMetafile), "LBScale");
    GBDXF = Named(new TKolvexGroupBox(this), "GBDXF");
    RBBlockStructure = Named(new TKolvexRadioButton(GBDXF), "RBBlockStructure");
    RBLinearStructure = Named(new TKolvexRadioButton(GBDXF), "RBLinearStructure");
    CBRemoveSolids = Named(new TKolvexCheckBox(GBDXF), "CBRemoveSolids");
    LBDXFUnit = Named(new QLabel(GBDXF), "LBDXFUnit");
    RBDXFUnit01mm = Named(new TKolvexRadioButton(GBDXF), "RBDXFUnit01mm");
    RBDXFUnit1mm = Named(new TKolvexRadioButton(GBDXF), "RBDXFUnit1mm");
    RBDXFUnit1cm = Named(new TKolvexRadioButton(GBDXF), "RBDXFUnit1cm");
    ButtonOK = Named(new TKolvexButton(this), "ButtonOK");
    ButtonCancel = Named(new TKolvexButton(this), "ButtonCancel");
    ButtonHelp = Named(new TKolvexButton(this), "ButtonHelp");
}

void TDLG_GRF_ExportBild::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    // Output type: two columns.
    auto* typeGrid = new QGridLayout(RGFileType);
    auto* typeGroup = new QButtonGroup(RGFileType);
    for (int i = 0; i < RBFileType.size(); ++i) {
        // Filled column by column: i % 3 is the row and i / 3 the column, so DXF (2) sits in row 2
        // of column 0 and BMP (3) in row 0 of column 1.
        typeGrid->addWidget(RBFileType[i], i % 3, i / 3);
        typeGroup->addButton(RBFileType[i], i);
    }
    connect(typeGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A switch emits idToggled for the button going off and for the one going on; the one
        // going on carries the new type.
        if (checked)
            FileTypeChanged(id);
    });
    // Colour depth: six columns.
    auto* depthRow = new QHBoxLayout(RGColRes);
    auto* depthGroup = new QButtonGroup(RGColRes);
    for (int i = 0; i < RBColRes.size(); ++i) {
        RBColRes[i]->setText(QString::number(DLG_GRF_ExportBild_impl::kColorBits[i]));
        depthRow->addWidget(RBColRes[i]);
        depthGroup->addButton(RBColRes[i], i);
    }
    EDResolution->SetMinValue(10);
    EDResolution->SetMaxValue(100000);
    EDResolution->SetIncrement(100);
    EDDPI->SetMinValue(10);
    EDDPI->SetMaxValue(3000);
    EDDPI->SetIncrement(10);
    auto* prefGrid = new QGridLayout(GBPreferences);
    prefGrid->addWidget(LBResolution, 0, 0);
    prefGrid->addWidget(EDResolution, 0, 1);
    prefGrid->addWidget(LBPixel, 0, 2);
    prefGrid->addWidget(LBDPI, 1, 0);
    prefGrid->addWidget(EDDPI, 1, 1);
    TBJPGQuality->setRange(0, 100);
    TBJPGQuality->setTickInterval(25);
    TBJPGQuality->setTickPosition(QSlider::TicksBelow);
    auto* pictureGrid = new QGridLayout(GBPicture);
    pictureGrid->addWidget(RGColRes, 0, 0, 1, 4);
    pictureGrid->addWidget(GBPreferences, 1, 0, 1, 4);
    pictureGrid->addWidget(LBJPGQuality, 2, 0);
    pictureGrid->addWidget(LBJPGValue, 2, 3);
    pictureGrid->addWidget(LBLow, 3, 0);
    pictureGrid->addWidget(TBJPGQuality, 3, 1, 1, 2);
    pictureGrid->addWidget(LBHigh, 3, 3);
    (new QVBoxLayout(GBMetafile))->addWidget(LBScale);
    auto* dxfGrid = new QGridLayout(GBDXF);
    // Structure and unit are two independent choices in one group box. Qt makes radio buttons with
    // the same parent exclude each other by default, so each choice needs its own button group;
    // without them, picking a unit would clear the structure.
    auto* structureGroup = new QButtonGroup(GBDXF);
    structureGroup->addButton(RBBlockStructure);
    structureGroup->addButton(RBLinearStructure);
    auto* unitGroup = new QButtonGroup(GBDXF);
    unitGroup->addButton(RBDXFUnit01mm);
    unitGroup->addButton(RBDXFUnit1mm);
    unitGroup->addButton(RBDXFUnit1cm);
    dxfGrid->addWidget(RBBlockStructure, 0, 0);
    dxfGrid->addWidget(RBLinearStructure, 0, 1);
    dxfGrid->addWidget(CBRemoveSolids, 1, 0, 1, 2);
    dxfGrid->addWidget(LBDXFUnit, 2, 0, 1, 2);
    dxfGrid->addWidget(RBDXFUnit01mm, 3, 0);
    dxfGrid->addWidget(RBDXFUnit1mm, 3, 1);
    dxfGrid->addWidget(RBDXFUnit1cm, 3, 2);

    auto* main = new QVBoxLayout(this);
    main->addWidget(RGFileType);
    main->addWidget(GBPicture);
    main->addWidget(GBMetafile);
    main->addWidget(GBDXF);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    main->addLayout(buttons);
    ButtonOK->setDefault(true);
    // In a Qt dialog an auto-default button becomes the default one when it gets the focus. With
    // this off for all three, Return stays with OK.
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    ButtonHelp->setAutoDefault(false);

    // textChanged also fires when code sets a field, not just on typing, so both handlers check
    // FFilling and FLinking before they react.
    connect(EDResolution, &QLineEdit::textChanged, this, [this] { ResolutionChanged(); });
    connect(EDDPI, &QLineEdit::textChanged, this, [this] { DPIChanged(); });
    connect(TBJPGQuality, &QSlider::valueChanged, this,
            [this](int value) { LBJPGValue->setText(QString::number(value)); });
    // clicked comes from the user and not from setChecked, so filling the dialog does not write
    // the DXF options back.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(RBBlockStructure), static_cast<QAbstractButton*>(RBLinearStructure),
                               static_cast<QAbstractButton*>(CBRemoveSolids), static_cast<QAbstractButton*>(RBDXFUnit01mm),
                               static_cast<QAbstractButton*>(RBDXFUnit1mm), static_cast<QAbstractButton*>(RBDXFUnit1cm)})
        connect(b, &QAbstractButton::clicked, this, [this] { DXFChanged(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { AcceptChoices(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    SetControlResources();
}

void TDLG_GRF_ExportBild::SetControlResources()
{
    using namespace DLG_GRF_ExportBild_impl;
    setWindowTitle(MessageText(kMsgCaption));
    RGFileType->setTitle(MessageText(kMsgOutputType));
    for (int i = 0; i < RBFileType.size(); ++i)
        RBFileType[i]->setText(MessageText(kMsgFileTypes[i]));
    RGColRes->setTitle(MessageText(kMsgColorDepth));
    GBPreferences->setTitle(MessageText(kMsgPreferences));
    LBResolution->setText(MessageText(kMsgResolution) + QStringLiteral(":"));
    LBPixel->setText(MessageText(kMsgPixel));
    LBJPGQuality->setText(MessageText(kMsgJPGQuality));
    LBHigh->setText(MessageText(kMsgHigh));
    LBLow->setText(MessageText(kMsgLow));
    GBMetafile->setTitle(MessageText(kMsgScaleUnits));
    const TKL_GraphicOptions& options = GraphicOptions();
    // Shown for information only: the scale comes from the shared graphic options, not from
    // WorkEP, and has no input field here.
    LBScale->setText(options.UseScale ? MessageText(kMsgFactor) + QStringLiteral(": ") + FloatToStrShort(options.Scale)
                                      : MessageText(kMsgNone));
    GBDXF->setTitle(MessageText(kMsgDXFOptions));
    RBBlockStructure->setText(MessageText(kMsgBlockStructure));
    RBLinearStructure->setText(MessageText(kMsgLinearStructure));
    CBRemoveSolids->setText(MessageText(kMsgRemoveSolids));
    LBDXFUnit->setText(MessageText(kMsgDXFUnit) + QStringLiteral(":"));
    RBDXFUnit01mm->setText(QStringLiteral("0.1 ") + MessageText(kMsgMM));
    RBDXFUnit1mm->setText(QStringLiteral("1 ") + MessageText(kMsgMM));
    RBDXFUnit1cm->setText(QStringLiteral("1 ") + MessageText(kMsgCM));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
}

// Loads the controls from WorkEP and the DXF options. FFilling is set meanwhile, so the signals
// raised by each assignment neither overwrite WorkEP nor recalculate the partner field from a
// half-filled dialog.
void TDLG_GRF_ExportBild::FillFromParams()
{
    FFilling = true;
    const quint8 type = WorkEP.FileType <= kleft_PNG ? WorkEP.FileType : quint8(kleft_PNG);
    RBFileType[type]->setChecked(true);
    // An index outside the table selects position 4, the same 24 bits that ExportColorBits falls
    // back to.
    RBColRes[WorkEP.ColRes < 6 ? WorkEP.ColRes : 4]->setChecked(true);
    // At -1 the DPI leads and the pixels follow: 300 DPI on a side of 2970 fill in 3508. Otherwise
    // the given pixels lead: 1000 on the same side give 86 DPI. Without a page size nothing can be
    // converted, so the second field takes its stored value, MaxRes or DPI.
    if (WorkEP.PortalResolution == -1) {
        EDDPI->SetIntValue(WorkEP.DPI);
        EDResolution->SetIntValue(WorkEP.CurMaxSize > 0 ? ExportPixelsOfDPI(WorkEP.DPI, WorkEP.CurMaxSize) : WorkEP.MaxRes);
    } else {
        EDResolution->SetIntValue(WorkEP.PortalResolution);
        EDDPI->SetIntValue(WorkEP.CurMaxSize > 0 ? ExportDPIOfPixels(WorkEP.PortalResolution, WorkEP.CurMaxSize)
                                                 : WorkEP.DPI);
    }
    TBJPGQuality->setValue(std::clamp(WorkEP.JPGCom, 0, 100));
    // The slider emits no valueChanged when it already holds the value, such as 0 in a new dialog,
    // so the label is set here as well.
    LBJPGValue->setText(QString::number(TBJPGQuality->value()));
    const IKolvexDXFExportOptions& dxf = DXFExportOptions();
    (dxf.DXFExportBlockStructure() ? RBBlockStructure : RBLinearStructure)->setChecked(true);
    CBRemoveSolids->setChecked(dxf.DXFRemoveSolids());
    const qint32 scale = dxf.DXFExportScale();
    (scale == 1 ? RBDXFUnit01mm : scale == 10 ? RBDXFUnit1mm : RBDXFUnit1cm)->setChecked(true);
    FFilling = false;
    // Runs after FFilling is cleared, so a file type replaced by PNG above also reaches WorkEP.
    // The call is direct because checking a button that is already checked emits no signal.
    FileTypeChanged(type);
}

void TDLG_GRF_ExportBild::FileTypeChanged(int Type)
{
    if (!FFilling)
        WorkEP.FileType = quint8(Type);
    const bool picture = Type == kleft_BMP || Type == kleft_JPG || Type == kleft_PNG;
    GBPicture->setVisible(picture);
    // PNG shows the picture group with its colour depth greyed out. Disabled controls keep their
    // values, and AcceptChoices stores them all the same.
    RGColRes->setEnabled(Type == kleft_BMP || Type == kleft_JPG);
    const bool jpeg = Type == kleft_JPG;
    for (QWidget* w : {static_cast<QWidget*>(TBJPGQuality), static_cast<QWidget*>(LBJPGQuality),
                       static_cast<QWidget*>(LBHigh), static_cast<QWidget*>(LBLow), static_cast<QWidget*>(LBJPGValue)})
        w->setEnabled(jpeg);
    GBMetafile->setVisible(Type == kleft_WMF || Type == kleft_EMF);
    GBDXF->setVisible(Type == kleft_DXF);
    // Showing and hiding groups changes the height needed. Before the first display
    // ShowExportBildDialog fits the size itself.
    if (isVisible())
        adjustSize();
}

// The fields are linked through CurMaxSize; none is linked for an empty page.
void TDLG_GRF_ExportBild::ResolutionChanged()
{
    if (FFilling || FLinking || WorkEP.CurMaxSize <= 0)
        return;
    // Setting EDDPI raises its textChanged, and DPIChanged would then overwrite the pixels being
    // typed. Typing 3500 for a side of 2970 sets 299 DPI; without the flag the typed number would
    // turn into 3496.
    FLinking = true;
    EDDPI->SetIntValue(ExportDPIOfPixels(qint32(EDResolution->IntValue()), WorkEP.CurMaxSize));
    FLinking = false;
}

// The mirror of ResolutionChanged with the DPI leading: 150 on a side of 2970 puts 1754 into the
// pixels.
void TDLG_GRF_ExportBild::DPIChanged()
{
    if (FFilling || FLinking || WorkEP.CurMaxSize <= 0)
        return;
    FLinking = true;
    EDResolution->SetIntValue(ExportPixelsOfDPI(qint32(EDDPI->IntValue()), WorkEP.CurMaxSize));
    FLinking = false;
}

void TDLG_GRF_ExportBild::DXFChanged()
{
    if (FFilling)
        return;
    // All three values are stored on each click, whichever control was used, first in the shared
    // options and then in the registry.
    TKL_GraphicOptions& options = GraphicOptions();
    options.DXFExportBlockStructureValue = RBBlockStructure->isChecked();
    options.DXFRemoveSolidsValue = CBRemoveSolids->isChecked();
    // The reverse of the selection in FillFromParams. A stored scale of 50 appears there as 1 cm,
    // so the next click on any DXF control turns it into 100.
    options.DXFExportScaleValue = RBDXFUnit01mm->isChecked() ? 1 : RBDXFUnit1mm->isChecked() ? 10 : 100;
    WriteSystemRegistryBool(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("DXFExportBlockStructure"),
                            options.DXFExportBlockStructureValue);
    WriteSystemRegistryBool(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("DXFRemoveSolids"),
                            options.DXFRemoveSolidsValue);
    WriteSystemRegistryInteger(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("DXFExportScale"),
                               options.DXFExportScaleValue);
}

void TDLG_GRF_ExportBild::AcceptChoices()
{
    // The file type is already in WorkEP through FileTypeChanged. With no depth button checked,
    // ColRes would keep its old value.
    for (int i = 0; i < RBColRes.size(); ++i)
        if (RBColRes[i]->isChecked())
            WorkEP.ColRes = quint8(i);
    WorkEP.JPGCom = TBJPGQuality->value();
    // MaxRes gets the pixels whichever of the two fields the user typed in. PortalResolution stays
    // as the caller passed it, so the chosen resolution has to be read from MaxRes.
    WorkEP.MaxRes = qint32(std::lround(EDResolution->Value()));
    WorkEP.DPI = qint32(EDDPI->IntValue());
    SetModalResult(mrOk);
}

// Fills the dialog without a caller's parameters: the defaults with a side of 297 mm, so that
// pixels and DPI are linked and 300 DPI show as 3508 pixels. The mode itself is not used.
void TDLG_GRF_ExportBild::SetHelpCtrlClassMode(quint8)
{
    WorkEP = TKL_ExportParams{};
    WorkEP.CurMaxSize = 2970;
    FillFromParams();
}

void TDLG_GRF_ExportBild::CallHelp()
{
    ShowHelpTopic(DLG_GRF_ExportBild_impl::kHelpTopic);
}

bool ShowExportBildDialog(TKL_ExportParams& Params, const QPoint& ScreenPos)
{
    std::unique_ptr<TDLG_GRF_ExportBild, void (*)(TDLG_GRF_ExportBild*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_ExportBild>(), [](TDLG_GRF_ExportBild* form) { form->Free(); });
    dialog->WorkEP = Params;
    dialog->FillFromParams();
    // Filling decides which groups are visible, so the size is fitted after it, and centring comes
    // last because it depends on the final size.
    dialog->adjustSize();
    dialog->MoveToPosition(ScreenPos, ewpt_Center);
    if (dialog->ShowModal() != mrOk)
        return false;
    Params = dialog->WorkEP;
    return true;
}
