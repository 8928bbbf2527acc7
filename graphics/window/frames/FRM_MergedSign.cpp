/*
 * Edits a TKClass_MergedSign, a pattern made either of up to four main signs with an extra fill
 * and overlays, or of one bitmap. FVector and FBitmap hold the numbers being edited, one array for
 * each mode, and the checked button of FTargets tells which entry a sign picked in TheSignBox goes
 * to. FillEdits loads the arrays from the object; the handlers end in StorePattern, which writes
 * the current mode's array back and refreshes captions and previews. The array must therefore be
 * right before StorePattern runs. Library signs are stored by number but picked and drawn by
 * index.
 */
#include "graphics/window/frames/FRM_MergedSign.h"

#include "graphics/window/frames/FRM_SignLibraries.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/DrawCell.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>

#include <algorithm>

namespace FRM_MergedSign_impl {
namespace {

constexpr quint16 kMsgBitmap = 1072;
constexpr quint16 kMsgVector = 1073;
constexpr quint16 kMsgExtraFill = 3087;
constexpr quint16 kMsgVery = 1074;
constexpr quint16 kMsgOverlay = 4079;
constexpr quint16 kMsgReset = 4694;
constexpr quint16 kChangeRedraw = 201;

TKolvexRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                              int width)
{
    auto* button = new TKolvexRadioButton(parent);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setGeometry(left, top, width, 19);
    return button;
}

} // namespace
} // namespace FRM_MergedSign_impl

TKMergedSignCell::TKMergedSignCell(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(34, 34);
}

// Keeps what to draw and asks for a repaint; a negative index gives an empty cell.
void TKMergedSignCell::Show(bool Vector, const QString& Library, qint32 Index)
{
    FVector = Vector;
    FLibrary = Library;
    FIndex = Index;
    update();
}

void TKMergedSignCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    // With a one pixel pen, drawRect covers one pixel more than the rectangle's size, so 33 by 33
    // fills the 34 by 34 cell. Without this the right and bottom lines would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (FIndex < 0)
        return;
    TKolvexDC dc(painter);
    DrawCell(dc, FVector ? sbsVector : sbsBitMap, FLibrary, QString(), FLibrary, FIndex, true, rect().adjusted(2, 2, -2, -2));
}

TKFRM_MergedSign::TKFRM_MergedSign(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_MergedSign_impl;
    QWidget* panel = FramePanel();
    RBRaster = MakeRadio(panel, QStringLiteral("RBRaster"), MessageText(kMsgBitmap), 8, 8, 90);
    RBVector = MakeRadio(panel, QStringLiteral("RBVector"), MessageText(kMsgVector), 104, 8, 90);
    // Mode and target are separate groups although their buttons share one parent; otherwise
    // choosing a target would uncheck the mode.
    MakeFrameButtonGroup(this, {RBRaster, RBVector});
    CBSignTabs = new QComboBox(panel);
    CBSignTabs->setObjectName(QStringLiteral("CBSignTabs"));
    CBSignTabs->setGeometry(200, 6, 112, 22);
    FTargets = new QButtonGroup(this);
    // The columns of the four signs are as wide as a share's radio with its widest caption
    // ("100%") needs, at least 40; the extra fill follows them.
    int pitch = 40;
    for (int i = 0; i < 4; ++i) {
        RBMain[i] = MakeRadio(panel, QStringLiteral("RB%1").arg(i + 1), KolvexMergedSign::QualityCaption(1), 0, 72, 40);
        pitch = std::max(pitch, RBMain[i]->sizeHint().width() + 2);
        RBMain[i]->SetCaption(QStringLiteral("0%"));
    }
    for (int i = 0; i < 4; ++i) {
        MainCells[i] = new TKMergedSignCell(panel);
        MainCells[i]->move(8 + i * pitch, 36);
        RBMain[i]->setGeometry(8 + i * pitch, 72, pitch, 19);
        // The id is the entry's index in FVector and FBitmap, so Target() can be used as an index
        // directly.
        FTargets->addButton(RBMain[i], i);
    }
    // With a pitch of 40 and a 90 wide button, the extra fill starts at 176 and its cell at 270,
    // and the design stays 320 wide. A pitch of 46 moves the cell to 294 and widens the design to
    // 336.
    const int extraLeft = 8 + 4 * pitch + 8;
    RBZ = MakeRadio(panel, QStringLiteral("RBZ"), MessageText(kMsgExtraFill) + u':', extraLeft, 40, 90);
    RBZ->resize(std::max(90, RBZ->sizeHint().width() + 2), RBZ->height());
    FTargets->addButton(RBZ, ExtraFillEntry);
    ExtraCell = new TKMergedSignCell(panel);
    ExtraCell->move(RBZ->x() + RBZ->width() + 4, 36);
    CHZus = MakeFrameCheckBox(panel, "CHZus", MessageText(kMsgVery), extraLeft, 62, 90);
    CHZus->resize(std::max(90, CHZus->sizeHint().width() + 2), CHZus->height());
    LBOverlay = MakeFrameLabel(panel, "LBOverlay", MessageText(kMsgOverlay) + u':', 8, 98);
    for (int i = 0; i < 4; ++i) {
        OverlayCells[i] = new TKMergedSignCell(panel);
        OverlayCells[i]->move(8 + i * pitch, 116);
        RBOverlay[i] = MakeRadio(panel, QStringLiteral("RBO%1").arg(i + 1), QString(), 18 + i * pitch, 152, 20);
        FTargets->addButton(RBOverlay[i], ExtraFillEntry + 1 + i);
    }
    const int designWidth = std::max(320, ExtraCell->x() + ExtraCell->width() + 8);
    TheSignBox = new TSignBox(panel);
    TheSignBox->setObjectName(QStringLiteral("TheSignBox"));
    TheSignBox->setGeometry(8, 178, 304, 150);
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetShowNames(true);
    BTReset = new TKolvexButton(panel);
    BTReset->setObjectName(QStringLiteral("BTReset"));
    BTReset->setText(MessageText(kMsgReset));
    BTReset->setGeometry(8, 334, 200, 25);
    SetPropertyTag(RBRaster, TKClass_MergedSign::PropSignType);
    SetPropertyTag(RBVector, TKClass_MergedSign::PropSignType);
    SetPropertyTag(CBSignTabs, TKClass_MergedSign::PropSignTab);
    SetDesignSize(designWidth, 366);
    RBMain[0]->setChecked(true);

    connect(RBRaster, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            FillTypeClick(false);
    });
    connect(RBVector, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            FillTypeClick(true);
    });
    // activated comes only from the user, not from filling the list, but also when the same entry
    // is picked again, which LibraryChosen has to sort out.
    connect(CBSignTabs, &QComboBox::activated, this, &TKFRM_MergedSign::LibraryChosen);
    connect(TheSignBox, &TSignBox::SgnChange, this, &TKFRM_MergedSign::SignChosen);
    connect(CHZus, &QAbstractButton::toggled, this, [this] {
        if (!FInSetup)
            StorePattern();
    });
    connect(BTReset, &QAbstractButton::clicked, this, &TKFRM_MergedSign::ResetClick);
}

TKClass_MergedSign* TKFRM_MergedSign::Sign() const
{
    return PropertyObjectAs<TKClass_MergedSign>();
}

QString TKFRM_MergedSign::Library() const
{
    const TKClass_MergedSign* sign = Sign();
    return sign ? sign->SignTab() : QString();
}

bool TKFRM_MergedSign::VectorMode() const
{
    return RBVector->isChecked();
}

// Lists the registered libraries and selects the given one, ignoring case. A name that is not
// registered is added at the end, so that the stored value stays visible; an empty name is not
// added.
void TKFRM_MergedSign::FillLibraryList(const QString& Library)
{
    TKFrameSetup setup(this);
    CBSignTabs->clear();
    if (const TSGN_SgnReg* registry = SignRegistry())
        CBSignTabs->addItems(registry->SGN_List());
    int index = CBSignTabs->findText(Library, Qt::MatchFixedString);
    if (index < 0 && !Library.isEmpty()) {
        CBSignTabs->addItem(Library);
        index = CBSignTabs->count() - 1;
    }
    CBSignTabs->setCurrentIndex(index);
    FShownLibrary = Library;
}

// Loads the object into the arrays and then into the controls. The arrays are emptied even without
// an object, so that nothing of the last one remains. The mode button must be checked before
// ShowInPicker, RefreshCaptions and RefreshPreviews, which all read VectorMode().
void TKFRM_MergedSign::FillEdits()
{
    using namespace KolvexMergedSign;
    const TKClass_MergedSign* sign = Sign();
    FVector.fill(0);
    FBitmap.fill(0);
    if (!sign)
        return;
    const QString library = sign->SignTab();
    FillLibraryList(library);
    TheSignBox->SetSignTable(library);
    if (sign->SignType() == FTGL_Brush) {
        // A bitmap pattern uses only the first main sign. MainSign counts from 1, the arrays from
        // 0.
        FBitmap[0] = sign->MainSign(1)->Number();
        RBRaster->setChecked(true);
        SetMode(false);
    } else {
        TMainSigns mains{};
        for (int i = 0; i < SlotCount; ++i)
            mains[i] = {sign->MainSign(i + 1)->Number(), sign->MainSign(i + 1)->Quality()};
        // The object keeps numbers with qualities, the frame four slots; StoreMainSlots in
        // StorePattern is the way back.
        const TSlots slots = LayMainSlots(mains);
        for (int i = 0; i < SlotCount; ++i)
            FVector[i] = slots[i];
        FVector[ExtraFillEntry] = sign->HelpSign()->Number();
        for (int i = 0; i < TKClass_MergedSign::AddSignPlaces; ++i)
            FVector[ExtraFillEntry + 1 + i] = sign->GetAddSign(i + 1);
        RBVector->setChecked(true);
        SetMode(true);
    }
    RBMain[0]->setChecked(true);
    ShowInPicker(0);
    // Quality 1 is the checked state; StorePattern writes 2 for the unchecked one.
    CHZus->setChecked(sign->HelpSign()->Quality() == 1);
    RefreshCaptions();
    RefreshPreviews();
}

void TKFRM_MergedSign::FillHelpValues()
{
    FVector.fill(0);
    FBitmap.fill(0);
    RBVector->setChecked(true);
    SetMode(true);
    RefreshCaptions();
}

// In bitmap mode only the first main sign can be a target. The choice is moved back to it because
// a disabled button stays checked, and Target() would go on returning its entry.
void TKFRM_MergedSign::SetMode(bool Vector)
{
    CBSignTabs->setEnabled(Vector);
    for (int i = 1; i < 4; ++i)
        RBMain[i]->setEnabled(Vector);
    RBZ->setEnabled(Vector);
    CHZus->setEnabled(Vector);
    LBOverlay->setEnabled(Vector);
    for (TKolvexRadioButton* button : RBOverlay)
        button->setEnabled(Vector);
    if (!Vector) {
        TKFrameSetup setup(this);
        RBMain[0]->setChecked(true);
    }
    TheSignBox->SetSgnStyle(Vector ? sbsVector : sbsBitMap);
}

void TKFRM_MergedSign::ShowInPicker(int Entry)
{
    TKFrameSetup setup(this);
    if (VectorMode()) {
        const TSGN_SgnReg* registry = SignRegistry();
        // FVector holds library numbers, so the picker's index has to be looked up; a bitmap
        // number is the index itself.
        TheSignBox->SetSgnIndex(registry ? registry->GetSignIndexByNumber(Library(), FVector[Entry]) : 0);
    } else {
        TheSignBox->SetSgnIndex(FBitmap[Entry]);
    }
}

int TKFRM_MergedSign::Target() const
{
    const int id = FTargets->checkedId();
    // checkedId is -1 when no button is checked; the first main sign is then the target.
    return id >= 0 ? id : 0;
}

// The slots come from the array being edited, numbers and qualities from the object. After an edit
// this must therefore follow the storing, as it does in StorePattern.
void TKFRM_MergedSign::RefreshCaptions()
{
    using namespace KolvexMergedSign;
    const TKClass_MergedSign* sign = Sign();
    TMainSigns mains{};
    TSlots slots{};
    if (sign) {
        for (int i = 0; i < SlotCount; ++i)
            mains[i] = {sign->MainSign(i + 1)->Number(), sign->MainSign(i + 1)->Quality()};
        const std::array<quint16, EntryCount>& entries = VectorMode() ? FVector : FBitmap;
        for (int i = 0; i < SlotCount; ++i)
            slots[i] = entries[i];
    }
    const std::array<QString, SlotCount> captions = SlotCaptions(slots, mains);
    for (int i = 0; i < SlotCount; ++i)
        RBMain[i]->SetCaption(captions[i]);
}

void TKFRM_MergedSign::RefreshPreviews()
{
    const bool vector = VectorMode();
    const QString library = Library();
    const TSGN_SgnReg* registry = SignRegistry();
    // Gives the index to draw, or -1 for an empty cell. For library signs the number 0 means no
    // sign, while in bitmap mode 0 is an index like the others.
    const auto index = [&](int entry) -> qint32 {
        if (!vector)
            return FBitmap[entry];
        if (FVector[entry] == 0)
            return -1;
        return registry ? registry->GetSignIndexByNumber(library, FVector[entry]) : -1;
    };
    for (int i = 0; i < 4; ++i) {
        MainCells[i]->Show(vector, library, index(i));
        OverlayCells[i]->Show(vector, library, vector ? index(ExtraFillEntry + 1 + i) : -1);
    }
    ExtraCell->Show(vector, library, vector ? index(ExtraFillEntry) : -1);
}

// Writes the current mode's array to the object, then updates what depends on it. In bitmap mode
// the extra fill and the overlays stored in the object are left untouched.
void TKFRM_MergedSign::StorePattern()
{
    using namespace FRM_MergedSign_impl;
    using namespace KolvexMergedSign;
    Edit<TKClass_MergedSign>(kChangeRedraw, [&](TKClass_MergedSign& sign) {
        const bool vector = VectorMode();
        const std::array<quint16, EntryCount>& entries = vector ? FVector : FBitmap;
        TSlots slots{};
        for (int i = 0; i < SlotCount; ++i)
            slots[i] = entries[i];
        const TMainSigns stored = StoreMainSlots(slots);
        for (int i = 0; i < SlotCount; ++i) {
            TKClass_SingleSign* main = sign.MainSign(i + 1);
            main->SetNumber(stored[i].Number);
            // An unused place keeps its old quality, as do the signs of a bitmap pattern.
            if (vector && stored[i].Number != 0)
                main->SetQuality(stored[i].Quality);
        }
        if (vector) {
            sign.HelpSign()->SetNumber(FVector[ExtraFillEntry]);
            sign.HelpSign()->SetQuality(CHZus->isChecked() ? 1 : 2);
            for (int i = 0; i < TKClass_MergedSign::AddSignPlaces; ++i)
                sign.SetAddSign(i + 1, FVector[ExtraFillEntry + 1 + i]);
        }
        // Standard colours follow the pattern.
        if (auto* graphicSign = dynamic_cast<TKClass_GraphicSign*>(sign.ParentKolvex)) {
            // Own colours are not replaced. The defaults are asked for only now, when the new
            // signs are already stored.
            if (TKClass_SignColors* colors = graphicSign->Colors(); colors && !colors->OwnColors()) {
                quint32 back = 0;
                quint32 fore = 0;
                graphicSign->GetDefaultColors(back, fore);
                colors->SetBackColor(qint32(back));
                colors->SetSignColor(qint32(fore));
                // A frame that shows these colours shows the new ones.
                if (FParentFrameHandler)
                    FParentFrameHandler->RefreshFrameData(colors);
            }
        }
        RefreshCaptions();
        RefreshPreviews();
    });
}

void TKFRM_MergedSign::SignChosen()
{
    using namespace KolvexMergedSign;
    if (FInSetup || !Sign())
        return;
    const int target = Target();
    const qint32 index = TheSignBox->SgnIndex();
    if (VectorMode()) {
        const TSGN_SgnReg* registry = SignRegistry();
        const QString library = Library();
        const quint16 number = registry ? quint16(registry->GetSignNumberByIndex(library, index)) : 0;
        const TSgnDrawType type = registry ? registry->GetSignType(library, index) : SgnInvalid;
        // Main slots take a sign of whatever type, the extra fill and the overlays only what their
        // test accepts. A refused sign leaves the entry as it was, and the unchanged pattern is
        // stored again.
        if (target < SlotCount)
            FVector[target] = number;
        else if (target == ExtraFillEntry ? AcceptsExtraFill(type) : AcceptsOverlay(type))
            FVector[target] = number;
    } else {
        // A negative index becomes 0; cast directly, -1 would be stored as 65535.
        FBitmap[target] = quint16(qMax(0, index));
    }
    StorePattern();
}

// Changes the mode without clearing the other mode's array: a vector pattern with 12 in its first
// slot gets the 12 back after a visit to bitmap mode, as long as FillEdits has not run in between.
void TKFRM_MergedSign::FillTypeClick(bool Vector)
{
    if (FInSetup || !Sign())
        return;
    Sign()->SetSignType(Vector ? FTGL_Vector : FTGL_Brush);
    SetMode(Vector);
    ShowInPicker(0);
    StorePattern();
}

void TKFRM_MergedSign::LibraryChosen()
{
    using namespace FRM_MergedSign_impl;
    TKClass_MergedSign* sign = Sign();
    if (FInSetup || !sign)
        return;
    const QString library = CBSignTabs->currentText();
    // Picking the shown library again does nothing. With ABC stored and Abc listed, Abc matches
    // the stored name apart from case but differs from FShownLibrary, so it is taken as a new
    // choice.
    if (library.compare(sign->SignTab(), Qt::CaseInsensitive) == 0 && library == FShownLibrary)
        return;
    // If loading fails, the list goes back to the stored name and the pattern is not touched.
    if (!LoadSignLibraryShown(library)) {
        FillLibraryList(sign->SignTab());
        return;
    }
    sign->SetSignTab(library);
    FShownLibrary = library;
    // The numbers belong to the old library and could name other signs in the new one.
    FVector.fill(0);
    TheSignBox->SetSignTable(library);
    {
        // Checking the button would call FillTypeClick and store too early; inside the setup scope
        // that handler returns at once.
        TKFrameSetup setup(this);
        RBVector->setChecked(true);
        RBMain[0]->setChecked(true);
    }
    sign->SetSignType(FTGL_Vector);
    SetMode(true);
    ShowInPicker(0);
    StorePattern();
}

// After Clear the arrays still hold the old numbers, and StorePattern would write them back.
// FillEdits therefore has to reload them from the cleared object first.
void TKFRM_MergedSign::ResetClick()
{
    TKClass_MergedSign* sign = Sign();
    if (FInSetup || !sign)
        return;
    sign->Clear();
    {
        TKFrameSetup setup(this);
        FillEdits();
    }
    StorePattern();
}
