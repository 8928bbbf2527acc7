/*
 * Lets the user change a symbol's library, number and angle, and keeps controls and model in step.
 * FillEdits carries the model into the controls; the handlers go the other way, passing Edit a
 * change code and a function that writes the model. Library and picker depend on each other, so a
 * new library also resets the picker. The angle has two controls on one property: whichever is
 * moved writes the model first, then sets the other under a TKFrameSetup so that the echo is not
 * taken for a second edit.
 */
#include "graphics/window/frames/FRM_SingleSymbol.h"

#include "core/messages/MessageText.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/window/frames/FRM_SignLibraries.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QSlider>

#include <algorithm>

namespace FRM_SingleSymbol_impl {
namespace {

constexpr quint16 kMsgTable = 1173;
constexpr quint16 kMsgAngle = 1202;
constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeSymbol = 209;

} // namespace
} // namespace FRM_SingleSymbol_impl

TKFRM_SingleSymbol::TKFRM_SingleSymbol(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_SingleSymbol_impl;
    QWidget* panel = FramePanel();
    LBTable = MakeFrameLabel(panel, "LBTable", MessageText(kMsgTable) + u':', 8, 11);
    CBSymbTabs = new QComboBox(panel);
    CBSymbTabs->setObjectName(QStringLiteral("CBSymbTabs"));
    CBSymbTabs->setGeometry(100, 8, 212, 22);
    TheSignBox = new TSignBox(panel);
    TheSignBox->setObjectName(QStringLiteral("TheSignBox"));
    TheSignBox->setGeometry(8, 36, 304, 240);
    TheSignBox->SetColRowCnt(4, 4);
    TheSignBox->SetShowNames(true);
    TheSignBox->SetSgnStyle(sbsSymbol);
    LBAngle = MakeFrameLabel(panel, "LBAngle", MessageText(kMsgAngle) + u':', 8, 287);
    EdAngle = new TKolvexSpinEdit(panel);
    EdAngle->setObjectName(QStringLiteral("EdAngle"));
    EdAngle->setGeometry(100, 284, 60, 21);
    EdAngle->SetMinValue(0);
    EdAngle->SetMaxValue(360);
    EdAngle->SetIncrement(5);
    TBAngle = new QSlider(Qt::Horizontal, panel);
    TBAngle->setObjectName(QStringLiteral("TBAngle"));
    TBAngle->setGeometry(168, 282, 144, 26);
    TBAngle->setRange(0, 360);
    TBAngle->setTickInterval(30);
    TBAngle->setTickPosition(QSlider::TicksBelow);
    CBScaleRotated = new TKolvexCheckBox(panel);
    CBScaleRotated->setObjectName(QStringLiteral("CBScaleRotated"));
    CBScaleRotated->hide();
    SetPropertyTag(CBSymbTabs, TKClass_SingleSymbol::PropSymbTab);
    SetPropertyTag(TheSignBox, TKClass_SingleSymbol::PropIndex);
    // Edit and track bar carry the same tag because they show one property.
    SetPropertyTag(EdAngle, TKClass_SingleSymbol::PropSymbolAngle);
    SetPropertyTag(TBAngle, TKClass_SingleSymbol::PropSymbolAngle);
    SetDesignSize(320, 314);
    // QComboBox emits activated only for a choice made by the user, so refilling the list from
    // code does not run LibraryChosen.
    connect(CBSymbTabs, &QComboBox::activated, this, &TKFRM_SingleSymbol::LibraryChosen);
    connect(TheSignBox, &TSignBox::SgnChange, this, &TKFRM_SingleSymbol::SymbolChosen);
    connect(EdAngle, &QLineEdit::textChanged, this, &TKFRM_SingleSymbol::AngleEdited);
    connect(TBAngle, &QSlider::valueChanged, this, &TKFRM_SingleSymbol::AngleTracked);
    connect(CBScaleRotated, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<TKClass_SingleSymbol>(kChangeRedraw, [&](TKClass_SingleSymbol& s) { s.SetScaleRotatedSymbol(checked); });
    });
}

// Rebuilds the list from the registry and selects Library. Without a registry the list holds at
// most the library itself.
void TKFRM_SingleSymbol::FillLibraryList(const QString& Library)
{
    TKFrameSetup setup(this);
    CBSymbTabs->clear();
    if (const TSGN_SymReg* registry = SymbolRegistry())
        CBSymbTabs->addItems(registry->SYM_List());
    // MatchFixedString ignores case, so a stored name still finds its entry when only the case
    // differs.
    int index = CBSymbTabs->findText(Library, Qt::MatchFixedString);
    // A library the registry does not list is appended so that the model's value stays visible. An
    // empty name is not added and leaves index -1, which shows no selection.
    if (index < 0 && !Library.isEmpty()) {
        CBSymbTabs->addItem(Library);
        index = CBSymbTabs->count() - 1;
    }
    CBSymbTabs->setCurrentIndex(index);
}

void TKFRM_SingleSymbol::FillEdits()
{
    const auto* symbol = PropertyObjectAs<TKClass_SingleSymbol>();
    if (!symbol)
        return;
    FillLibraryList(symbol->SymbTab());
    TheSignBox->SetSymbTable(symbol->SymbTab());
    const TSGN_SymReg* registry = SymbolRegistry();
    // The model stores a symbol number while the picker works with a position, so the registry
    // translates between them; SymbolChosen does the reverse.
    TheSignBox->SetSgnIndex(registry ? registry->GetSymbolIndexByNumber(symbol->SymbTab(), symbol->Index()) : 0);
    const qint64 degrees = kFrameUnitAngle.ShownWhole(symbol->SymbolAngle());
    EdAngle->SetIntValue(degrees);
    // The clamp runs on the 64-bit value before the cast to int and keeps it in the track bar's
    // range: 365 degrees would put the bar at 360.
    TBAngle->setValue(int(std::clamp<qint64>(degrees, 0, 360)));
    CBScaleRotated->setChecked(symbol->ScaleRotatedSymbol());
}

void TKFRM_SingleSymbol::FillHelpValues()
{
    EdAngle->SetIntValue(0);
    TBAngle->setValue(0);
}

void TKFRM_SingleSymbol::LibraryChosen()
{
    using namespace FRM_SingleSymbol_impl;
    auto* symbol = PropertyObjectAs<TKClass_SingleSymbol>();
    if (FInSetup || !symbol)
        return;
    const QString library = CBSymbTabs->currentText();
    // When loading fails the model is still untouched, so refilling the list from it takes the
    // combo box back to the previous library.
    if (!LoadSymbolLibraryShown(library)) {
        FillLibraryList(symbol->SymbTab());
        return;
    }
    Edit<TKClass_SingleSymbol>(kChangeSymbol, [&](TKClass_SingleSymbol& s) {
        s.SetSymbTab(library);
        // A number from the old library means nothing in the new one, so the choice restarts at
        // symbol number 1.
        s.SetIndex(1);
        TKFrameSetup setup(this);
        // The table is set before the index because the index is a position in that table.
        TheSignBox->SetSymbTable(library);
        const TSGN_SymReg* registry = SymbolRegistry();
        TheSignBox->SetSgnIndex(registry ? registry->GetSymbolIndexByNumber(library, 1) : 0);
    });
}

void TKFRM_SingleSymbol::SymbolChosen()
{
    using namespace FRM_SingleSymbol_impl;
    Edit<TKClass_SingleSymbol>(kChangeSymbol, [&](TKClass_SingleSymbol& s) {
        const TSGN_SymReg* registry = SymbolRegistry();
        const qint32 number = registry ? registry->GetSymbolNumberByIndex(s.SymbTab(), TheSignBox->SgnIndex()) : 0;
        // A negative number is raised to 0 before the narrowing; -1 would otherwise become 65535.
        s.SetIndex(quint16(std::max(0, number)));
    });
}

void TKFRM_SingleSymbol::AngleEdited()
{
    using namespace FRM_SingleSymbol_impl;
    // Text that yields no value is ignored, so the model keeps its last angle while the user is
    // still typing.
    const std::optional<double> value = TypedValue(EdAngle);
    if (!value)
        return;
    Edit<TKClass_SingleSymbol>(kChangeRedraw, [&](TKClass_SingleSymbol& s) {
        s.SetSymbolAngle(quint16(kFrameUnitAngle.Stored(*value)));
        TKFrameSetup setup(this);
        // The bar is set from the angle read back from the model, not from the typed text, so it
        // shows what was really stored.
        TBAngle->setValue(int(std::clamp<qint64>(kFrameUnitAngle.ShownWhole(s.SymbolAngle()), 0, 360)));
    });
}

void TKFRM_SingleSymbol::AngleTracked(int value)
{
    using namespace FRM_SingleSymbol_impl;
    Edit<TKClass_SingleSymbol>(kChangeRedraw, [&](TKClass_SingleSymbol& s) {
        // The bar counts whole degrees and the model tenths: 45 becomes 450, and the maximum of
        // 360 gives 3600, well within quint16.
        s.SetSymbolAngle(quint16(value * 10));
        TKFrameSetup setup(this);
        EdAngle->SetIntValue(value);
    });
}
