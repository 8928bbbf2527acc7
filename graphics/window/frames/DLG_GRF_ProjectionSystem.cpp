/*
 * Edits the projection, scale, axis directions and unit tables of a graphic page and previews the
 * resulting corner coordinates. Fields and check boxes write to FPage as they change, whereas the
 * unit grids are copied to it on Refresh or OK. Because edits land before OK, a caller that wants
 * Cancel to undo them must pass a copy of its page. FFilling suppresses the change handlers while
 * code, not the user, fills the controls. SetPage has to come before FillFromPage, and both before
 * the dialog is shown.
 */
#include "graphics/window/frames/DLG_GRF_ProjectionSystem.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_GraphicPage.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidgetItem>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <memory>

namespace DLG_GRF_ProjectionSystem_impl {
namespace {
constexpr quint16 kMsgCaption = 1267;
constexpr quint16 kMsgProjectionParameters = 1251;
constexpr quint16 kMsgDrawArea = 1252;
constexpr quint16 kMsgProjection = 1253;
constexpr quint16 kMsgScale = 1254;
constexpr quint16 kMsgXRight = 1258;
constexpr quint16 kMsgYDown = 1259;
constexpr quint16 kMsgUseProjection = 1260;
constexpr quint16 kMsgUnits = 1255;
constexpr quint16 kMsgPosition = 1256;
constexpr quint16 kMsgSize = 1257;
constexpr quint16 kMsgFactor = 1261;
constexpr quint16 kMsgUnit = 1262;
constexpr quint16 kMsgRefresh = 1269;
constexpr quint16 kMsgPreview = 1270;
constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgEntryRequired = 1637;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr qint32 kHelpTopic = 3383;

// Hands the widget back with its own type, so that creating, naming and assigning it fit into one
// expression.
template <class T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

TRealEdit* RealEdit(QWidget* parent, const char* name, qint16 before, qint16 after, bool isSigned)
{
    auto* edit = Named(new TRealEdit(parent), name);
    edit->SetMinVor(0);
    // A signed field gets one more place in front for the sign: 20 digits become 21 places, an
    // unsigned 3 stays 3.
    edit->SetMaxVor(before + (isSigned ? 1 : 0));
    edit->SetMinDec(0);
    edit->SetMaxDec(after);
    edit->SetSigned(isSigned);
    return edit;
}

// The page rectangle fitted and centred into the box, in the button-shadow colour.
class TProjectionPreview : public QWidget {
public:
    explicit TProjectionPreview(TDLG_GRF_ProjectionSystem& dialog, QWidget* parent)
        : QWidget(parent)
        , FDialog(dialog)
    {
        setMinimumSize(120, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The page is fetched from the dialog at each painting, so a change through SetPage is
        // followed without telling this widget.
        TKClass_GraphicPage* page = FDialog.Page();
        TKClass_PageParams* params = page ? page->PageParams() : nullptr;
        if (!params || params->PageSizeX() <= 0 || params->PageSizeY() <= 0)
            return;
        // The smaller ratio lets both sides fit, with 4 pixels kept free in each direction. A page
        // of 2000 × 4000 in a 204 × 204 widget gets min(0.1, 0.05) = 0.05 and becomes 100 × 200
        // pixels at (52, 2).
        const double scale = std::min((width() - 4) / double(params->PageSizeX()), (height() - 4) / double(params->PageSizeY()));
        // At least one pixel, so that a very narrow page still shows as a line.
        const int w = std::max(1, int(std::lround(params->PageSizeX() * scale)));
        const int h = std::max(1, int(std::lround(params->PageSizeY() * scale)));
        QPainter painter(this);
        painter.fillRect(QRect((width() - w) / 2, (height() - h) / 2, w, h), palette().color(QPalette::Dark));
    }

private:
    TDLG_GRF_ProjectionSystem& FDialog;
};
} // namespace
} // namespace DLG_GRF_ProjectionSystem_impl

TDLG_GRF_ProjectionSystem::TDLG_GRF_ProjectionSystem(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace DLG_GRF_ProjectionSystem_impl;
    setObjectName(QStringLiteral("DLG_GRF_ProjectionSystem"));
    // A page of the dialog's own, so that FPage points to something before SetPage is called and
    // again after the caller's page is released. The handlers use FPage without a null test and
    // depend on this.
    FOwnPage = TK_Kolvex::CreateRoot<TKClass_GraphicPage>();
    FPage = FOwnPage.get();
    GBProjection = Named(new TKolvexGroupBox(this), "GBProjection");
    LBDrawArea = Named(new QLabel(GBProjection), "LBDrawArea");
    EDPaperPosX = RealEdit(GBProjection, "EDPaperPosX", 3, 2, false);
    EDPaperPosY = RealEdit(GBProjection, "EDPaperPosY", 3, 2, false);
    LBDrawAreaUnit = Named(new QLabel(QStringLiteral("cm"), GBProjection), "LBDrawAreaUnit");
    LBProjection = Named(new QLabel(GBProjection), "LBProjection");
    EDWorldPosX = RealEdit(GBProjection, "EDWorldPosX", 20, 4, true);
    EDWorldPosY = RealEdit(GBProjection, "EDWorldPosY", 20, 4, true);
    LBScale = Named(new QLabel(GBProjection), "LBScale");
    EDScaleX = RealEdit(GBProjection, "EDScaleX", 20, 4, false);
    EDScaleY = RealEdit(GBProjection, "EDScaleY", 20, 4, false);
    CBXDirectionRight = Named(new TKolvexCheckBox(GBProjection), "CBXDirectionRight");
    CBYDirectionDown = Named(new TKolvexCheckBox(GBProjection), "CBYDirectionDown");
    CBUseProjection = Named(new TKolvexCheckBox(GBProjection), "CBUseProjection");
    GBUnits = Named(new TKolvexGroupBox(this), "GBUnits");
    LBPositionUnits = Named(new QLabel(GBUnits), "LBPositionUnits");
    LBSizeUnits = Named(new QLabel(GBUnits), "LBSizeUnits");
    GRPositionUnits = Named(new TKolvexDrawGrid(GBUnits), "GRPositionUnits");
    GRSizeUnits = Named(new TKolvexDrawGrid(GBUnits), "GRSizeUnits");
    ButtonRefresh = Named(new TKolvexButton(GBUnits), "ButtonRefresh");
    GBPreview = Named(new TKolvexGroupBox(this), "GBPreview");
    // The form is still being built here; the preview merely stores the reference and asks for the
    // page when it paints.
    PBPreview = Named(new TProjectionPreview(*this, GBPreview), "PBPreview");
    LBTopLeftX = Named(new QLabel(GBPreview), "LBTopLeftX");
    LBTopLeftY = Named(new QLabel(GBPreview), "LBTopLeftY");
    LBBottomRightX = Named(new QLabel(GBPreview), "LBBottomRightX");
    LBBottomRightY = Named(new QLabel(GBPreview), "LBBottomRightY");
    RBPreviewPosition = Named(new TKolvexRadioButton(GBPreview), "RBPreviewPosition");
    RBPreviewSize = Named(new TKolvexRadioButton(GBPreview), "RBPreviewSize");
    ButtonOK = Named(new TKolvexButton(this), "ButtonOK");
    ButtonCancel = Named(new TKolvexButton(this), "ButtonCancel");
    ButtonHelp = Named(new TKolvexButton(this), "ButtonHelp");
}

TDLG_GRF_ProjectionSystem::~TDLG_GRF_ProjectionSystem() = default;

void TDLG_GRF_ProjectionSystem::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* projection = new QGridLayout(GBProjection);
    projection->addWidget(LBDrawArea, 0, 0);
    projection->addWidget(EDPaperPosX, 0, 1);
    projection->addWidget(EDPaperPosY, 0, 2);
    projection->addWidget(LBDrawAreaUnit, 0, 3);
    projection->addWidget(LBProjection, 1, 0);
    projection->addWidget(EDWorldPosX, 1, 1);
    projection->addWidget(EDWorldPosY, 1, 2);
    projection->addWidget(LBScale, 2, 0);
    projection->addWidget(EDScaleX, 2, 1);
    projection->addWidget(EDScaleY, 2, 2);
    projection->addWidget(CBXDirectionRight, 3, 1);
    projection->addWidget(CBYDirectionDown, 3, 2);
    projection->addWidget(CBUseProjection, 4, 0, 1, 3);
    // Both grids have the same shape, factor in column 0 and name in column 1, which FillGrid and
    // GridToUnits take for granted.
    for (TKolvexDrawGrid* grid : {GRPositionUnits, GRSizeUnits}) {
        grid->setColumnCount(2);
        grid->setRowCount(kUnitRows);
        grid->verticalHeader()->setVisible(false);
        grid->horizontalHeader()->setStretchLastSection(true);
    }
    auto* units = new QGridLayout(GBUnits);
    units->addWidget(LBPositionUnits, 0, 0);
    units->addWidget(LBSizeUnits, 0, 1);
    units->addWidget(GRPositionUnits, 1, 0);
    units->addWidget(GRSizeUnits, 1, 1);
    units->addWidget(ButtonRefresh, 2, 1, Qt::AlignRight);
    auto* preview = new QGridLayout(GBPreview);
    preview->addWidget(LBTopLeftX, 0, 0);
    preview->addWidget(LBTopLeftY, 1, 0);
    preview->addWidget(PBPreview, 2, 0, 1, 2);
    preview->addWidget(LBBottomRightX, 3, 1, Qt::AlignRight);
    preview->addWidget(LBBottomRightY, 4, 1, Qt::AlignRight);
    preview->addWidget(RBPreviewPosition, 5, 0);
    preview->addWidget(RBPreviewSize, 5, 1);
    // The group makes the two radio buttons exclusive, so one of them decides which units the
    // preview uses.
    auto* previewGroup = new QButtonGroup(GBPreview);
    previewGroup->addButton(RBPreviewPosition);
    previewGroup->addButton(RBPreviewSize);
    // Checked before the signals are connected, so this does not yet trigger RefreshPreview.
    RBPreviewPosition->setChecked(true);

    auto* main = new QGridLayout(this);
    main->addWidget(GBProjection, 0, 0);
    main->addWidget(GBPreview, 0, 1, 2, 1);
    main->addWidget(GBUnits, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    main->addLayout(buttons, 2, 0, 1, 2);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    ButtonHelp->setAutoDefault(false);
    ButtonRefresh->setAutoDefault(false);

    // textChanged fires with each keystroke and also when code sets a value. The page and preview
    // therefore follow while typing, and FieldChanged needs FFilling to tell the two cases apart.
    for (TRealEdit* edit : {EDPaperPosX, EDPaperPosY, EDWorldPosX, EDWorldPosY, EDScaleX, EDScaleY})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { FieldChanged(edit); });
    // The scale fields alone are checked on leaving, because FieldChanged refuses a scale of 0 and
    // the field could otherwise show something the page does not hold.
    for (TRealEdit* edit : {EDScaleX, EDScaleY})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { CheckScaleField(edit); });
    for (TKolvexCheckBox* box : {CBXDirectionRight, CBYDirectionDown, CBUseProjection})
        connect(box, &QAbstractButton::toggled, this, [this] { CheckChanged(); });
    // One of the two buttons is enough: in an exclusive pair, this one toggles whenever the choice
    // changes.
    connect(RBPreviewPosition, &QAbstractButton::toggled, this, [this] { RefreshPreview(); });
    connect(ButtonRefresh, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Accept(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    SetControlResources();
}

void TDLG_GRF_ProjectionSystem::SetControlResources()
{
    using namespace DLG_GRF_ProjectionSystem_impl;
    setWindowTitle(MessageText(kMsgCaption));
    GBProjection->setTitle(MessageText(kMsgProjectionParameters));
    LBDrawArea->setText(MessageText(kMsgDrawArea) + QStringLiteral(":"));
    LBProjection->setText(MessageText(kMsgProjection));
    LBScale->setText(MessageText(kMsgScale));
    CBXDirectionRight->setText(MessageText(kMsgXRight));
    CBYDirectionDown->setText(MessageText(kMsgYDown));
    CBUseProjection->setText(MessageText(kMsgUseProjection));
    GBUnits->setTitle(MessageText(kMsgUnits));
    LBPositionUnits->setText(MessageText(kMsgPosition));
    LBSizeUnits->setText(MessageText(kMsgSize));
    for (TKolvexDrawGrid* grid : {GRPositionUnits, GRSizeUnits})
        grid->setHorizontalHeaderLabels({MessageText(kMsgFactor), MessageText(kMsgUnit)});
    ButtonRefresh->setText(MessageText(kMsgRefresh));
    GBPreview->setTitle(MessageText(kMsgPreview));
    RBPreviewPosition->setText(MessageText(kMsgPosition));
    RBPreviewSize->setText(MessageText(kMsgSize));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
}

void TDLG_GRF_ProjectionSystem::SetPage(TKClass_GraphicPage* Page)
{
    // Null goes back to the dialog's own page. The controls are not refilled here, so FillFromPage
    // must follow if they are to show the new page.
    FPage = Page ? Page : FOwnPage.get();
}

void TDLG_GRF_ProjectionSystem::FillFromPage()
{
    // Without the flag, the first check box to change would run CheckChanged, which writes all
    // three boxes and would overwrite the page with states not yet loaded from it.
    FFilling = true;
    const TKClass_ProjectionParams* p = FPage->ProjectionParams();
    // The page stores hundredths of the centimetres shown: 250 appears as 2.5. FieldChanged
    // multiplies by 100 on the way back.
    EDPaperPosX->SetValue(p->PaperPosX() / 100.0);
    EDPaperPosY->SetValue(p->PaperPosY() / 100.0);
    EDWorldPosX->SetValue(p->WorldPosX());
    EDWorldPosY->SetValue(p->WorldPosY());
    // The scale is stored as a factor and shown times 100, so 0.5 appears as 50; FieldChanged and
    // CheckScaleField use the same ratio.
    EDScaleX->SetValue(p->ScaleX() * 100.0);
    EDScaleY->SetValue(p->ScaleY() * 100.0);
    CBXDirectionRight->setChecked(p->XDirectionRight());
    CBYDirectionDown->setChecked(p->YDirectionDown());
    CBUseProjection->setChecked(p->UseProjection());
    FillGrid(GRPositionUnits, FPage->PositionUnits());
    FillGrid(GRSizeUnits, FPage->SizeUnits());
    FFilling = false;
    // Run once with all values in place, since the handlers skipped it while FFilling was set.
    RefreshPreview();
}

void TDLG_GRF_ProjectionSystem::FillGrid(TKolvexDrawGrid* Grid, const TKClass_ProjectionUnits* Units)
{
    Grid->clearContents();
    // Limited to the rows of the grid; a null list counts as empty and gives blank rows.
    const qsizetype count = Units ? std::min<qsizetype>(Units->Count(), kUnitRows) : 0;
    for (int row = 0; row < kUnitRows; ++row) {
        const TKClass_ProjectionUnit* unit = row < count ? Units->Unit(row) : nullptr;
        // Blank rows get items too, so text left from an earlier page is replaced. The table takes
        // ownership of the items.
        Grid->setItem(row, 0, new QTableWidgetItem(unit ? FloatToStrShort(unit->ProjectionUnitFactor()) : QString()));
        Grid->setItem(row, 1, new QTableWidgetItem(unit ? unit->ProjectionUnitName() : QString()));
    }
}

void TDLG_GRF_ProjectionSystem::GridToUnits(TKolvexDrawGrid* Grid, TKClass_ProjectionUnits* Units)
{
    if (!Units)
        return;
    // The list is rebuilt from the rows instead of being matched entry by entry, so pointers to
    // the earlier units must not be kept across this call.
    Units->FreeAll();
    for (int row = 0; row < Grid->rowCount(); ++row) {
        const QTableWidgetItem* factorItem = Grid->item(row, 0);
        // A cell may have no item, in which case an empty text is converted. Rows whose factor
        // comes out as 0 or not finite are skipped and the gap closes: factors 1, 0 and 1000 in
        // rows 0 to 2 give two units.
        const double factor = StrToRealDef0(factorItem ? factorItem->text() : QString());
        if (factor == 0 || !std::isfinite(factor))
            continue;
        const QTableWidgetItem* nameItem = Grid->item(row, 1);
        // The text is cut before it is trimmed, so leading blanks count towards the length. A row
        // with a factor but an empty name is still kept.
        const QString name = (nameItem ? nameItem->text() : QString()).left(kUnitNameLength).trimmed();
        Units->AddProjectionUnit(name, factor);
    }
}

void TDLG_GRF_ProjectionSystem::UnitsFromGrids()
{
    GridToUnits(GRPositionUnits, FPage->PositionUnits());
    GridToUnits(GRSizeUnits, FPage->SizeUnits());
}

void TDLG_GRF_ProjectionSystem::RefreshPreview()
{
    const TKClass_PageParams* params = FPage->PageParams();
    // Without page parameters both corners are calculated at 0, so the labels still get a text.
    const qint32 width = params ? params->PageSizeX() : 0;
    const qint32 height = params ? params->PageSizeY() : 0;
    // Anything other than a checked size button means position units, which matches the button
    // checked at the start.
    const TKClass_ProjectionUnits* units = RBPreviewSize->isChecked() ? FPage->SizeUnits() : FPage->PositionUnits();
    // The top left corner is page coordinate 0 and the bottom right one the page size. GetWX and
    // GetWY turn them into world values, so the labels show the effect of origin, scale and
    // direction at once.
    LBTopLeftX->setText(QStringLiteral("X") + FPage->GetKoordTxt(0, units, FPage->GetWX(0)));
    LBTopLeftY->setText(QStringLiteral("Y") + FPage->GetKoordTxt(0, units, FPage->GetWY(0)));
    LBBottomRightX->setText(QStringLiteral("X") + FPage->GetKoordTxt(width, units, FPage->GetWX(width)));
    LBBottomRightY->setText(QStringLiteral("Y") + FPage->GetKoordTxt(height, units, FPage->GetWY(height)));
    PBPreview->update();
}

void TDLG_GRF_ProjectionSystem::FieldChanged(TRealEdit* Edit)
{
    if (FFilling)
        return;
    TKClass_ProjectionParams* p = FPage->ProjectionParams();
    // A scale entry of 50 is stored as 0.5. While the text reads as 0, for instance halfway
    // through typing 0.5, the page keeps its last scale and the preview goes on with that.
    const double value = Edit->Value();
    if (Edit == EDPaperPosX || Edit == EDPaperPosY) {
        // 2.5 is stored as 250. Rounding and limiting happen in double, because the conversion to
        // qint32 is undefined for a value outside its range.
        const double scaled = std::clamp(std::round(value * 100.0), -2147483648.0, 2147483647.0);
        (Edit == EDPaperPosX) ? p->SetPaperPosX(qint32(scaled)) : p->SetPaperPosY(qint32(scaled));
    } else if (Edit == EDWorldPosX) {
        // World positions are stored exactly as entered, without a factor.
        p->SetWorldPosX(value);
    } else if (Edit == EDWorldPosY) {
        p->SetWorldPosY(value);
    } else if (value != 0 && std::isfinite(value)) {
        // A scale of 0 is never stored: the conversion to the page divides by it.
        (Edit == EDScaleX) ? p->SetScaleX(value / 100.0) : p->SetScaleY(value / 100.0);
    }
    RefreshPreview();
}

bool TDLG_GRF_ProjectionSystem::CheckScaleField(TRealEdit* Edit)
{
    // Counts as valid while code fills the fields or the dialog is hidden, so no message box
    // appears without a user entry behind it.
    if (FFilling || !isVisible())
        return true;
    const double value = Edit->Value();
    if (value != 0 && std::isfinite(value))
        return true;
    using namespace DLG_GRF_ProjectionSystem_impl;
    const TKClass_ProjectionParams* p = FPage->ProjectionParams();
    FFilling = true;
    // Goes back to the last scale held by the page, which FieldChanged did not replace with the
    // rejected entry. FFilling keeps this correction from being written to the page again. The
    // field is valid before the message opens, so another check in the meantime passes.
    Edit->SetValue((Edit == EDScaleX ? p->ScaleX() : p->ScaleY()) * 100.0);
    FFilling = false;
    MsgBoxOK(MessageText(kMsgEntryRequired), MessageText(kMsgInputControl), mtWarning);
    Edit->setFocus(Qt::OtherFocusReason);
    // False although the field is corrected by now: Accept then stops, and the user sees the
    // restored scale before confirming again.
    return false;
}

void TDLG_GRF_ProjectionSystem::CheckChanged()
{
    if (FFilling)
        return;
    TKClass_ProjectionParams* p = FPage->ProjectionParams();
    // Whichever box was toggled, all three are written; the other two already match the page, so
    // that changes nothing for them.
    p->SetXDirectionRight(CBXDirectionRight->isChecked());
    p->SetYDirectionDown(CBYDirectionDown->isChecked());
    p->SetUseProjection(CBUseProjection->isChecked());
    RefreshPreview();
}

void TDLG_GRF_ProjectionSystem::Refresh()
{
    // The units go to the page first, because RefreshPreview formats the corner texts with the
    // page's lists and not with the grids.
    UnitsFromGrids();
    RefreshPreview();
    ButtonOK->setFocus(Qt::OtherFocusReason);
}

void TDLG_GRF_ProjectionSystem::Accept()
{
    // The first field that fails ends the check, so one click on OK brings up one message at most
    // and the dialog stays open with its grids not yet copied.
    if (!CheckScaleField(EDScaleX) || !CheckScaleField(EDScaleY))
        return;
    // Unit rows edited without pressing Refresh reach the page here.
    UnitsFromGrids();
    SetModalResult(mrOk);
}

void TDLG_GRF_ProjectionSystem::SetHelpCtrlClassMode(quint8)
{
    // The help picture uses the values of the dialog's own page, so a page set by a caller is
    // neither shown nor changed.
    SetPage(nullptr);
    FillFromPage();
}

void TDLG_GRF_ProjectionSystem::CallHelp()
{
    ShowHelpTopic(DLG_GRF_ProjectionSystem_impl::kHelpTopic);
}

bool ShowProjectionSystemDialog(TKClass_GraphicPage& Page, const QPoint& ScreenPos)
{
    // The deleter calls Free, through which the form is released, instead of delete.
    std::unique_ptr<TDLG_GRF_ProjectionSystem, void (*)(TDLG_GRF_ProjectionSystem*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_ProjectionSystem>(), [](TDLG_GRF_ProjectionSystem* form) { form->Free(); });
    dialog->SetPage(&Page);
    // Must follow SetPage, or the fields would show the dialog's own page while edits went to the
    // caller's.
    dialog->FillFromPage();
    dialog->adjustSize();
    dialog->MoveToPosition(ScreenPos, ewpt_Center);
    const bool accepted = dialog->ShowModal() == mrOk;
    // The caller's page is let go before the form is freed, so nothing running during the release
    // can reach it through FPage. The modal result is taken beforehand.
    dialog->SetPage(nullptr);
    return accepted;
}
