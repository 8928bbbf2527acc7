/*
 * Shows the program-wide graphics options on four tab pages and writes them back on OK.
 * AfterConstruction has the Build methods fill the pages, connects the buttons and sets the texts;
 * Setup then loads the controls from GraphicOptions(), the system registry and the sign registry,
 * and ButtonOKClick takes the values the opposite way. Captions reach most row labels through
 * FLabels, a list searched by object name, so a label's name ties its creation to its text. The
 * page order is fixed, since titles, help topics and the choice of a start page all go by tab
 * index.
 */
#include "graphics/window/frames/DLG_GRF_Umgebung.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/window/KL_TC.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>

namespace DLG_GRF_Umgebung_impl {
namespace {

constexpr quint16 kMsgCaption = 1544;
constexpr quint16 kMsgTabPreferences = 1545;
constexpr quint16 kMsgTabUndo = 1547;
constexpr quint16 kMsgUndoSteps = 1548;
constexpr quint16 kMsgUndoMemory = 1549;
constexpr quint16 kMsgUndoInfo = 1550;
constexpr quint16 kMsgMarkerWide = 1611;
constexpr quint16 kMsgDefaultSelection = 3274;
constexpr quint16 kMsgFixedSelection = 3275;
constexpr quint16 kMsgSectionTool = 3276;
constexpr quint16 kMsgPositionPoints = 5831;
constexpr quint16 kMsgDraw = 1179;
constexpr quint16 kMsgAnchorPoints = 8686;
constexpr quint16 kMsgFrameIcons = 3311;
constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgRight = 1019;
constexpr quint16 kMsgPropertyAlign = 3523;
constexpr quint16 kMsgAlignLines = 1055;
constexpr quint16 kMsgPaletteFolder = 1556;
constexpr quint16 kMsgTabPrint = 1704;
constexpr quint16 kMsgTabWMF = 3064;
constexpr quint16 kMsgClipboardFormat = 3067;
constexpr quint16 kMsgUseScale = 3065;
constexpr quint16 kMsgLinePrintFaktor = 2626;
constexpr quint16 kMsgAutoSignScale = 2817;
constexpr quint16 kMsgAutoPaperSelect = 5860;
constexpr quint16 kMsgTabSigns = 2556;
constexpr quint16 kMsgDefaultSignTable = 4330;
constexpr quint16 kMsgChangeZOZAVAD = 4594;
constexpr quint16 kMsgExecute = 3526;
constexpr quint16 kMsgFolder = 1658;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
// Indexed by tab page; the fourth page has no entry, and CallHelp uses the root topic for it.
constexpr qint32 kHelpTopics[] = {3226, 3227, 3228};

// Setup reads the palette folder under the same key name that ButtonOKClick writes, so both use
// this constant.
const QString kDirectory = QStringLiteral("Directory");
const QString kDefaultSignLIB = QStringLiteral("DefaultSignLIB");
const QString kChangeZOZAVAD = QStringLiteral("ChangeZOZAVAD");

// Does not enter the label in FLabels. The caller does that for labels that SetControlResources
// finds by name; LBPaletteFolder and LBUndoInfo stay out because their text is set through their
// members.
QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// T needs a constructor that takes just the parent widget.
template <class T>
T* control(QWidget* parent, const char* name)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// The box hands colours over as qint32 while the options hold quint32, which is why Setup and
// ButtonOKClick cast in opposite directions.
TKolvexGDIComboBox* colorBox(QWidget* parent, const char* name)
{
    auto* box = control<TKolvexGDIComboBox>(parent, name);
    box->SetCustomColorStyle(true);
    box->SetGDIStyle(sbsColor);
    return box;
}

TKolvexSpinEdit* spin(QWidget* parent, const char* name, int low, int high, int step)
{
    auto* s = control<TKolvexSpinEdit>(parent, name);
    s->SetMinValue(low);
    s->SetMaxValue(high);
    s->SetIncrement(step);
    return s;
}

// Refills a box with the names of the sign libraries and selects the preset, compared without
// regard to case. Without a sign registry the box stays empty.
void fillLibraries(QComboBox* box, const QString& preset)
{
    box->clear();
    if (const TSGN_SgnReg* registry = SignRegistry())
        box->addItems(registry->SGN_List());
    const int index = box->findText(preset, Qt::MatchFixedString);
    // An unknown preset gives index -1, which also clears the first entry that Qt selects by
    // itself when an empty box is filled. currentText() is then empty, and both ButtonOKClick and
    // ExecuteClick skip their work on an empty name.
    box->setCurrentIndex(index);
}

} // namespace
} // namespace DLG_GRF_Umgebung_impl

// Creates the pages and the bottom buttons only; the controls on the pages come from the Build
// methods in AfterConstruction.
TDLG_GRF_Umgebung::TDLG_GRF_Umgebung(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DLG_GRF_Umgebung"));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TSPreferences = DLG_GRF_Umgebung_impl::control<QWidget>(PageControl, "TSPreferences");
    TSUndo = DLG_GRF_Umgebung_impl::control<QWidget>(PageControl, "TSUndo");
    TSPrint = DLG_GRF_Umgebung_impl::control<QWidget>(PageControl, "TSPrint");
    TSSigns = DLG_GRF_Umgebung_impl::control<QWidget>(PageControl, "TSSigns");
    // These calls set the tab indexes used elsewhere: 0 preferences, 1 undo, 2 print, 3 signs. The
    // titles stay empty until SetControlResources sets them.
    PageControl->addTab(TSPreferences, QString());
    PageControl->addTab(TSUndo, QString());
    PageControl->addTab(TSPrint, QString());
    PageControl->addTab(TSSigns, QString());
    ButtonOK = DLG_GRF_Umgebung_impl::control<TKolvexButton>(this, "ButtonOK");
    ButtonCancel = DLG_GRF_Umgebung_impl::control<TKolvexButton>(this, "ButtonCancel");
    ButtonHelp = DLG_GRF_Umgebung_impl::control<TKolvexButton>(this, "ButtonHelp");
}

void TDLG_GRF_Umgebung::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    // The Build methods come first: the connections below need BTExecute and BTPaletteFolder, and
    // SetControlResources needs the controls of all four pages.
    BuildPreferences();
    BuildUndo();
    BuildPrint();
    BuildSigns();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    ButtonOK->setDefault(true);
    // Without autoDefault a button does not become the default one by taking the focus, so Enter
    // stays with OK.
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    ButtonHelp->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, &TDLG_GRF_Umgebung::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, &TDLG_GRF_Umgebung::CallHelp);
    connect(BTExecute, &QPushButton::clicked, this, &TDLG_GRF_Umgebung::ExecuteClick);
    connect(BTPaletteFolder, &QPushButton::clicked, this, &TDLG_GRF_Umgebung::PaletteFolderClick);
    PageControl->setCurrentIndex(0);
    SetControlResources();
}

void TDLG_GRF_Umgebung::BuildPreferences()
{
    using namespace DLG_GRF_Umgebung_impl;
    QWidget* p = TSPreferences;
    auto* grid = new QGridLayout(p);
    // Puts a caption label in column 0 and up to two controls in columns 1 and 2 of a grid row,
    // and enters the label in FLabels so that its name can be used to set the text. A null control
    // leaves its cell free.
    const auto row = [this, grid, p](int r, const char* name, QWidget* a, QWidget* b = nullptr) {
        QLabel* l = label(p, name);
        FLabels.append(l);
        grid->addWidget(l, r, 0);
        if (a)
            grid->addWidget(a, r, 1);
        if (b)
            grid->addWidget(b, r, 2);
    };
    EDMarkerWide = spin(p, "EDMarkerWide", 3, 20, 1);
    CBDefaultSelectionColor = colorBox(p, "CBDefaultSelectionColor");
    CBFixedSelectionColor = colorBox(p, "CBFixedSelectionColor");
    CBSectionToolColor = colorBox(p, "CBSectionToolColor");
    CBPositionPointColor = colorBox(p, "CBPositionPointColor");
    CHShowPositionPoint = control<TKolvexCheckBox>(p, "CHShowPositionPoint");
    CBAnchorPointColor = colorBox(p, "CBAnchorPointColor");
    CHShowAnchorPoint = control<TKolvexCheckBox>(p, "CHShowAnchorPoint");
    CHShowFrameIcons = control<TKolvexCheckBox>(p, "CHShowFrameIcons");
    // Radio buttons exclude each other among the children of one parent, so the pair gets a widget
    // of its own. With the margins at zero it lines up with the other controls in the column.
    auto* alignBox = control<QWidget>(p, "PNPropertyAlign");
    auto* alignLayout = new QHBoxLayout(alignBox);
    alignLayout->setContentsMargins(0, 0, 0, 0);
    RBPropertyLeft = control<TKolvexRadioButton>(alignBox, "RBPropertyLeft");
    RBPropertyRight = control<TKolvexRadioButton>(alignBox, "RBPropertyRight");
    alignLayout->addWidget(RBPropertyLeft);
    alignLayout->addWidget(RBPropertyRight);
    CHShowAlignLines = control<TKolvexCheckBox>(p, "CHShowAlignLines");
    LBPaletteFolder = label(p, "LBPaletteFolder");
    BTPaletteFolder = control<TKolvexButton>(p, "BTPaletteFolder");
    BTPaletteFolder->setText(QStringLiteral("..."));
    BTPaletteFolder->setAutoDefault(false);

    // Rows 6 and 8 are left out of these calls and go to check boxes that span all three columns,
    // as they carry their own text.
    row(0, "LBMarkerWide", EDMarkerWide);
    row(1, "LBDefaultSelectionColor", CBDefaultSelectionColor);
    row(2, "LBFixedSelectionColor", CBFixedSelectionColor);
    row(3, "LBSectionToolColor", CBSectionToolColor);
    row(4, "LBPositionPointColor", CBPositionPointColor, CHShowPositionPoint);
    row(5, "LBAnchorPointColor", CBAnchorPointColor, CHShowAnchorPoint);
    grid->addWidget(CHShowFrameIcons, 6, 0, 1, 3);
    row(7, "LBPropertyAlign", alignBox);
    grid->addWidget(CHShowAlignLines, 8, 0, 1, 3);
    row(9, "LBPaletteFolderCaption", LBPaletteFolder, BTPaletteFolder);
}

void TDLG_GRF_Umgebung::BuildUndo()
{
    using namespace DLG_GRF_Umgebung_impl;
    QWidget* p = TSUndo;
    auto* grid = new QGridLayout(p);
    EDUndoSteps = spin(p, "EDUndoSteps", 0, 20, 1);
    // The limits are in kB, while the option is held in bytes. ButtonOKClick tests the same ranges
    // for both undo fields again, so a change here has to be made there too.
    EDUndoMemory = spin(p, "EDUndoMemory", 100, 20000, 1000);
    LBUndoInfo = label(p, "LBUndoInfo");
    QLabel* steps = label(p, "LBUndoSteps");
    QLabel* memory = label(p, "LBUndoMemory");
    FLabels << steps << memory;
    grid->addWidget(steps, 0, 0);
    grid->addWidget(EDUndoSteps, 0, 1);
    grid->addWidget(memory, 1, 0);
    grid->addWidget(EDUndoMemory, 1, 1);
    // The unit is the same in every language, so this label needs neither a name nor an entry in
    // FLabels.
    grid->addWidget(new QLabel(QStringLiteral("kB"), p), 1, 2);
    grid->addWidget(LBUndoInfo, 2, 0, 1, 3);
    // Row 3 is empty and takes all spare height, which keeps the rows above it together at the
    // top.
    grid->setRowStretch(3, 1);
}

void TDLG_GRF_Umgebung::BuildPrint()
{
    using namespace DLG_GRF_Umgebung_impl;
    QWidget* p = TSPrint;
    auto* grid = new QGridLayout(p);
    QLabel* format = label(p, "LBClipboardFormat");
    auto* formatBox = control<QWidget>(p, "PNClipboardFormat");
    auto* formatLayout = new QHBoxLayout(formatBox);
    formatLayout->setContentsMargins(0, 0, 0, 0);
    RBWMF = control<TKolvexRadioButton>(formatBox, "RBWMF");
    RBEMF = control<TKolvexRadioButton>(formatBox, "RBEMF");
    // The format names are fixed text and not messages, so SetControlResources leaves these two
    // buttons alone.
    RBWMF->setText(QStringLiteral("WMF"));
    RBEMF->setText(QStringLiteral("EMF"));
    formatLayout->addWidget(RBWMF);
    formatLayout->addWidget(RBEMF);
    CHUseScale = control<TKolvexCheckBox>(p, "CHUseScale");
    // A free text field: the number is only parsed in ButtonOKClick.
    EDScale = control<TKolvexEdit>(p, "EDScale");
    QLabel* factor = label(p, "LBLinePrintFaktor");
    EDLinePrintFaktor = spin(p, "EDLinePrintFaktor", 1, 50, 1);
    CHAutoSignScale = control<TKolvexCheckBox>(p, "CHAutoSignScale");
    CHAutoPaperSelect = control<TKolvexCheckBox>(p, "CHAutoPaperSelect");
    FLabels << format << factor;
    grid->addWidget(format, 0, 0);
    grid->addWidget(formatBox, 0, 1);
    grid->addWidget(CHUseScale, 1, 0);
    grid->addWidget(EDScale, 1, 1);
    grid->addWidget(factor, 2, 0);
    grid->addWidget(EDLinePrintFaktor, 2, 1);
    grid->addWidget(CHAutoSignScale, 3, 0, 1, 2);
    grid->addWidget(CHAutoPaperSelect, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
}

// The two boxes work differently: the default sign table is applied by OK, while the choice in
// CBChangeZOZAVAD takes effect through BTExecute alone and is ignored by OK.
void TDLG_GRF_Umgebung::BuildSigns()
{
    using namespace DLG_GRF_Umgebung_impl;
    QWidget* p = TSSigns;
    auto* grid = new QGridLayout(p);
    QLabel* table = label(p, "LBDefaultSignTable");
    QLabel* change = label(p, "LBChangeZOZAVAD");
    FLabels << table << change;
    CBDefaultSignTable = control<QComboBox>(p, "CBDefaultSignTable");
    CBChangeZOZAVAD = control<QComboBox>(p, "CBChangeZOZAVAD");
    BTExecute = control<TKolvexButton>(p, "BTExecute");
    BTExecute->setAutoDefault(false);
    grid->addWidget(table, 0, 0);
    grid->addWidget(CBDefaultSignTable, 0, 1);
    grid->addWidget(change, 1, 0);
    grid->addWidget(CBChangeZOZAVAD, 1, 1);
    grid->addWidget(BTExecute, 1, 2);
    grid->setRowStretch(2, 1);
}

void TDLG_GRF_Umgebung::SetControlResources()
{
    using namespace DLG_GRF_Umgebung_impl;
    // The declared return type forces a finished QString, even in a build where + on strings
    // yields an expression that refers to temporaries.
    const auto colon = [](quint16 id) -> QString { return MessageText(id) + u':'; };
    setWindowTitle(MessageText(kMsgCaption));
    PageControl->setTabText(0, MessageText(kMsgTabPreferences));
    PageControl->setTabText(1, MessageText(kMsgTabUndo));
    PageControl->setTabText(2, MessageText(kMsgTabPrint) + QStringLiteral(" / ") + MessageText(kMsgTabWMF));
    PageControl->setTabText(3, MessageText(kMsgTabSigns));
    // Sets the text of the labels in FLabels that bear this object name. A name that matches none
    // is passed over silently, so a renamed label would simply stay blank.
    const auto text = [this](const char* name, const QString& value) {
        for (QLabel* l : FLabels) {
            if (l->objectName() == QLatin1String(name))
                l->setText(value);
        }
    };
    text("LBMarkerWide", MessageText(kMsgMarkerWide));
    text("LBDefaultSelectionColor", colon(kMsgDefaultSelection));
    text("LBFixedSelectionColor", colon(kMsgFixedSelection));
    text("LBSectionToolColor", colon(kMsgSectionTool));
    text("LBPositionPointColor", colon(kMsgPositionPoints));
    text("LBAnchorPointColor", colon(kMsgAnchorPoints));
    text("LBPropertyAlign", colon(kMsgPropertyAlign));
    text("LBPaletteFolderCaption", MessageText(kMsgPaletteFolder));
    text("LBUndoSteps", MessageText(kMsgUndoSteps));
    text("LBUndoMemory", MessageText(kMsgUndoMemory));
    text("LBClipboardFormat", colon(kMsgClipboardFormat));
    text("LBLinePrintFaktor", MessageText(kMsgLinePrintFaktor));
    text("LBDefaultSignTable", colon(kMsgDefaultSignTable));
    text("LBChangeZOZAVAD", colon(kMsgChangeZOZAVAD));
    CHShowPositionPoint->setText(MessageText(kMsgDraw));
    CHShowAnchorPoint->setText(MessageText(kMsgDraw));
    CHShowFrameIcons->setText(MessageText(kMsgFrameIcons));
    RBPropertyLeft->setText(MessageText(kMsgLeft));
    RBPropertyRight->setText(MessageText(kMsgRight));
    CHShowAlignLines->setText(MessageText(kMsgAlignLines));
    CHUseScale->setText(colon(kMsgUseScale));
    CHAutoSignScale->setText(MessageText(kMsgAutoSignScale));
    CHAutoPaperSelect->setText(MessageText(kMsgAutoPaperSelect));
    BTExecute->setText(MessageText(kMsgExecute));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
    // The info line mixes message text with numbers, so it is rebuilt from the sums kept by the
    // last SetUndoUsage call.
    SetUndoUsage(FStepSum, FMemorySum);
}

// Keeps the sums for a later change of texts and shows them. One step is taken off the count, but
// never below zero: 5 shows as 4, and both 1 and 0 show as 0. Memory is divided by 1024 and
// rounded down, so 5000 shows as 4.
void TDLG_GRF_Umgebung::SetUndoUsage(qint64 StepSum, qint64 MemorySum)
{
    FStepSum = StepSum;
    FMemorySum = MemorySum;
    const qint64 steps = std::max<qint64>(0, StepSum - 1);
    // The order of the arguments belongs to the message pattern: memory first, then steps.
    LBUndoInfo->setText(FormatMessagePattern(MessageText(DLG_GRF_Umgebung_impl::kMsgUndoInfo),
                                             {QVariant(MemorySum / 1024), QVariant(steps)}));
}

// Only the label shows capitals. The field keeps the folder as given, and that is what gets stored
// and what the folder selection starts from.
void TDLG_GRF_Umgebung::SetPaletteFolder(const QString& Folder)
{
    FPaletteFolder = Folder;
    LBPaletteFolder->setText(Folder.toUpper());
}

// Needs the controls from AfterConstruction. What is changed here for display, such as the undo
// values, has to be changed back in ButtonOKClick.
void TDLG_GRF_Umgebung::Setup()
{
    using namespace DLG_GRF_Umgebung_impl;
    const TKL_GraphicOptions& o = GraphicOptions();
    EDMarkerWide->SetIntValue(o.MarkerWideValue());
    CBDefaultSelectionColor->SetGDIColor(qint32(o.DefaultSelectionColorValue));
    CBFixedSelectionColor->SetGDIColor(qint32(o.FixedSelectionColorValue));
    CBSectionToolColor->SetGDIColor(qint32(o.SectionToolColorValue));
    CBPositionPointColor->SetGDIColor(qint32(o.PositionPointColorValue));
    CHShowPositionPoint->setChecked(o.ShowPositionPointValue);
    CBAnchorPointColor->SetGDIColor(qint32(o.AnchorPointColorValue));
    CHShowAnchorPoint->setChecked(o.ShowAnchorPointValue);
    CHShowFrameIcons->setChecked(o.ShowFrameIconsValue);
    (o.PropertyAlign == 0 ? RBPropertyLeft : RBPropertyRight)->setChecked(true);
    CHShowAlignLines->setChecked(o.ShowAlignLinesValue);
    // The palette folder is not part of the options object; it is read from the registry here and
    // written there on OK, with an empty string when no entry exists.
    SetPaletteFolder(ReadSystemRegistryString(kGraphicOptionsKey, kUserPalOptSection, kDirectory, QString()));
    // The option counts one step more than the user sees: 11 is shown as 10, and OK adds the one
    // again.
    EDUndoSteps->SetIntValue(o.UndoSteps - 1);
    EDUndoMemory->SetIntValue(o.UndoMemoryBytes / 1024);
    (o.WMFToClipBoard ? RBWMF : RBEMF)->setChecked(true);
    CHUseScale->setChecked(o.UseScale);
    EDScale->SetText(FloatToStrDot(o.Scale));
    EDLinePrintFaktor->SetIntValue(o.LinePrintFaktorValue);
    CHAutoSignScale->setChecked(o.AutoSignScaleValue);
    CHAutoPaperSelect->setChecked(o.AutoPaperSelect);
    const TSGN_SgnReg* registry = SignRegistry();
    // Without a sign registry the preset has no effect, because fillLibraries then has no entries
    // to select from.
    fillLibraries(CBDefaultSignTable, registry ? registry->DefaultSignTable() : kDefaultSignLibrary);
    fillLibraries(CBChangeZOZAVAD, kDefaultSignLibrary);
}

// Moves the values from the controls into the options first and writes to the registry afterwards,
// so the new options already hold for this run when a write fails.
void TDLG_GRF_Umgebung::ButtonOKClick()
{
    using namespace DLG_GRF_Umgebung_impl;
    TKL_GraphicOptions& o = GraphicOptions();
    o.SetMarkerWide(qint32(EDMarkerWide->CheckedIntValue()));
    o.DefaultSelectionColorValue = quint32(CBDefaultSelectionColor->GDIColor());
    o.FixedSelectionColorValue = quint32(CBFixedSelectionColor->GDIColor());
    o.SectionToolColorValue = quint32(CBSectionToolColor->GDIColor());
    o.PositionPointColorValue = quint32(CBPositionPointColor->GDIColor());
    o.ShowPositionPointValue = CHShowPositionPoint->isChecked();
    o.AnchorPointColorValue = quint32(CBAnchorPointColor->GDIColor());
    o.ShowAnchorPointValue = CHShowAnchorPoint->isChecked();
    o.ShowFrameIconsValue = CHShowFrameIcons->isChecked();
    // Setup shows any value other than 0 as right, but only 0 or 1 is written back.
    o.PropertyAlign = RBPropertyRight->isChecked() ? 1 : 0;
    o.ShowAlignLinesValue = CHShowAlignLines->isChecked();
    const qint64 steps = EDUndoSteps->IntValue();
    // A count outside 0 to 20 is replaced by 10 before the extra step is added: 5 is stored as 6,
    // and 25 as 11.
    o.UndoSteps = (steps >= 0 && steps <= 20 ? qint32(steps) : 10) + 1;
    const qint64 memory = EDUndoMemory->IntValue();
    // Outside 100 to 20000 kB the value 5000 is used, which makes 5120000 bytes. The largest
    // result, 20000 * 1024 = 20480000, fits into 32 bits.
    o.UndoMemoryBytes = (memory >= 100 && memory <= 20000 ? qint32(memory) : 5000) * 1024;
    o.WMFToClipBoard = RBWMF->isChecked();
    o.UseScale = CHUseScale->isChecked();
    double scale = 1.0;
    // Text that cannot be read as a number leaves the previous scale in place; the 1.0 above is
    // only a starting value for the parser.
    if (StrToRealChecked(EDScale->Text(), scale))
        o.Scale = scale;
    o.LinePrintFaktorValue = qint32(EDLinePrintFaktor->CheckedIntValue());
    o.AutoSignScaleValue = CHAutoSignScale->isChecked();
    o.AutoPaperSelect = CHAutoPaperSelect->isChecked();
    // The first exception ends the whole block, so the steps after it are skipped. The message is
    // shown and the dialog still closes with mrOk.
    try {
        SaveGraphicOptions();
        WriteSystemRegistryString(kGraphicOptionsKey, kUserPalOptSection, kDirectory, FPaletteFolder);
        const QString library = CBDefaultSignTable->currentText();
        if (TSGN_SgnReg* registry = SignRegistry(); registry && !library.isEmpty()) {
            // Loading comes before the other two steps: if it throws, neither the default table
            // nor its registry entry is changed.
            registry->LoadSignLib(library, false);
            registry->SetDefaultSignTable(library);
            WriteSystemRegistryString(kGraphicOptionsKey, kUserPalOptSection, kDefaultSignLIB, library);
        }
    } catch (const std::exception& e) {
        ShowExceptionDefault(this, e);
    }
    SetModalResult(mrOk);
}

// Stores the chosen library and asks the main window to reload the fill patterns. The dialog stays
// open, and a later Cancel does not take this back.
void TDLG_GRF_Umgebung::ExecuteClick()
{
    using namespace DLG_GRF_Umgebung_impl;
    const QString library = CBChangeZOZAVAD->currentText();
    if (library.isEmpty())
        return;
    try {
        // The posted command carries only a 0 and not the library name, so the name has to be in
        // the registry first. If writing fails, no command is sent.
        WriteSystemRegistryString(kGraphicOptionsKey, kUserPalOptSection, kChangeZOZAVAD, library);
    } catch (const std::exception& e) {
        ShowExceptionDefault(this, e);
        return;
    }
    PostMainWindowCommand(kmc_ReloadFillPatterns, 0);
}

void TDLG_GRF_Umgebung::PaletteFolderClick()
{
    // The selection works on a copy, so a cancelled one leaves the current folder as it was. A new
    // folder reaches the registry only with OK.
    QString folder = FPaletteFolder;
    if (EFO_SelectFolder(MessageText(DLG_GRF_Umgebung_impl::kMsgFolder) + u':', folder, QString()))
        SetPaletteFolder(folder);
}

// Mode 2 opens the undo page and mode 3 the print page; any other value keeps the current page,
// which is the first one after construction.
void TDLG_GRF_Umgebung::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    if (HelpCtrlClassMode == 2)
        PageControl->setCurrentIndex(1);
    else if (HelpCtrlClassMode == 3)
        PageControl->setCurrentIndex(2);
}

void TDLG_GRF_Umgebung::CallHelp()
{
    const int index = PageControl->currentIndex();
    // Covers the signs page with index 3 as well as -1, which Qt returns when no tab is current.
    ShowHelpTopic(index >= 0 && index < 3 ? DLG_GRF_Umgebung_impl::kHelpTopics[index] : KolvexRootHelpTopic);
}

bool ShowGraphicPreferencesDialog(qint64 UndoStepSum, qint64 UndoMemorySum)
{
    std::unique_ptr<TDLG_GRF_Umgebung, void (*)(TDLG_GRF_Umgebung*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_Umgebung>(), [](TDLG_GRF_Umgebung* form) { form->Free(); });
    // Both calls must come before ShowModal: the undo sums are known only to the caller, and Setup
    // loads everything else.
    dialog->SetUndoUsage(UndoStepSum, UndoMemorySum);
    dialog->Setup();
    dialog->MoveToParentCenter();
    return dialog->ShowModal() == mrOk;
}
