/*
 * Edits a ground unit: bottom depth, ground type, behaviour and the input properties that go with
 * the behaviour. SetPropertyClassObject binds the unit to the two sub frames and lays out the
 * rows, and SetupEdits then fills the controls and decides between the edit panel and a read-only
 * text. Choosing a behaviour rebuilds the property sub frame, while a new bottom value refreshes
 * the top display. Arrange stacks the panels and must run again whenever their heights or
 * visibility may have changed.
 */
#include "foundation/frames/frm_PendraO_GroundUnit.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyValue.h"
#include "config/frames/TKFRM_InputPropertiesValues.h"
#include "config/frames/TKFRM_InputPropertyValue.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_Dictionary.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_Pendra_Config.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QLocale>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace frm_PendraO_GroundUnit_impl {
namespace {
// Passed to PropertyChange when the ground type or the behaviour has been stored.
constexpr quint16 kChange = 296;
constexpr quint16 kMsgTop = 4824;
constexpr int kUnitWidth = 420;
constexpr int kUnitRow = 26;
// Serves both as the entry shown when a unit has no possible behaviours and as the mark
// BehaviourChosen compares with, so both must use this constant.
const QString kUnknownBehaviour = u"-unknown-"_s;

// Formats with one decimal in the default locale, so 2.5 becomes "2.5" or "2,5" depending on the
// decimal sign.
QString Depth(double value)
{
    return QLocale().toString(value, 'f', 1);
}

// Picks the behaviour dictionary for true and the ground type dictionary for false. The result is
// null without a global configuration, so callers test it.
const TKClass_Dictionary* Dictionary(bool behaviour)
{
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    if (!config)
        return nullptr;
    return behaviour ? config->DictionaryGroundBehaviour() : config->DictionaryGroundType();
}

TKClass_PendraO_GroundMass* GroundMassOf(const TK_Kolvex& unit)
{
    return ObjectAs<TKClass_PendraO_GroundMass>(unit.GetParentClass(TK_KolvexClass::Of<TKClass_PendraO_GroundMass>()));
}

} // namespace
} // namespace frm_PendraO_GroundUnit_impl

TKFRM_PendraO_GroundUnit::TKFRM_PendraO_GroundUnit(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace frm_PendraO_GroundUnit_impl;
    SetAutoClassValid(true);
    SetDesignSize(kUnitWidth, 4 * kUnitRow);
    QWidget* panel = FramePanel();
    PNEdit = new TKolvexPanel(panel);
    PNEdit->setObjectName(u"PNEdit"_s);
    // 3 * 26 + 8 gives a first height of 86; SetPropertyClassObject replaces it once the height of
    // the bottom sub frame is known.
    PNEdit->setGeometry(0, 0, kUnitWidth, 3 * kUnitRow + 8);
    LBTop = new TKolvexLabel(PNEdit);
    LBTop->setObjectName(u"LBTop"_s);
    LBTop->setGeometry(8, 9, 120, 16);
    EDTop = new TKolvexEdit(PNEdit);
    EDTop->setObjectName(u"EDTop"_s);
    EDTop->setGeometry(130, 6, 100, 21);
    // The top depth is only displayed here; no handler reads this edit.
    EDTop->setEnabled(false);
    LBTop->setBuddy(EDTop);
    LBBottom = new TKolvexLabel(PNEdit);
    LBBottom->setObjectName(u"LBBottom"_s);
    LBBottom->setGeometry(8, 6 + kUnitRow + 3, 120, 16);
    // Never shown: the label only supplies the position of the sub frame, 35 - 3 = 32, one row
    // below the top edit at 6.
    LBBottom->hide();
    SubFrameBottom = static_cast<TKFRM_InputPropertyValue*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_InputPropertyValue>(), PNEdit, this, u"SubFrameBottom"_s, 0, LBBottom->y() - 3));
    // The caption of the top depth takes its unit from the bottom value, so a change there has to
    // refresh the top as well.
    SubFrameBottom->FValueChangeNotify = [this](TK3PropertyFrame*) {
        RefreshClassName();
        RefreshTop();
    };
    LBGroundType = new TKolvexLabel(PNEdit);
    LBGroundType->setObjectName(u"LBGroundType"_s);
    CBGroundType = new QComboBox(PNEdit);
    CBGroundType->setObjectName(u"CBGroundType"_s);
    // Editable, so the ground type may be a text that is not in the dictionary.
    CBGroundType->setEditable(true);
    LBGroundType->setBuddy(CBGroundType);
    LBBehaviour = new TKolvexLabel(PNEdit);
    LBBehaviour->setObjectName(u"LBBehaviour"_s);
    CBBehaviour = new QComboBox(PNEdit);
    CBBehaviour->setObjectName(u"CBBehaviour"_s);
    LBBehaviour->setBuddy(CBBehaviour);
    PNReadOnly = new TKolvexPanel(panel);
    PNReadOnly->setObjectName(u"PNReadOnly"_s);
    PNReadOnly->setGeometry(0, 0, kUnitWidth, 3 * kUnitRow + 8);
    LBReadOnly = new TKolvexLabel(PNReadOnly);
    LBReadOnly->setObjectName(u"LBReadOnly"_s);
    LBReadOnly->setGeometry(8, 6, kUnitWidth - 16, 3 * kUnitRow);
    LBReadOnly->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PNReadOnly->hide();
    PNProps = new TKolvexPanel(panel);
    PNProps->setObjectName(u"PNProps"_s);
    SubFrameProps = static_cast<TKFRM_InputPropertiesValues*>(
        MakeSubPropertyFrameOf(FrameClassOf<TKFRM_InputPropertiesValues>(), PNProps, this, u"SubFrameProps"_s, 0, 0));

    LBTop->SetCaption(MessageText(kMsgTop) + u" [m]:"_s);
    LBGroundType->SetCaption(GetResMessageColon(4713));
    LBBehaviour->SetCaption(GetResMessageColon(4985));

    // currentTextChanged covers both typing and picking from the list, but it also fires when code
    // changes the text, hence the FInSetup test.
    connect(CBGroundType, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        TKClass_PendraO_GroundUnit* unit = Unit();
        if (FInSetup || !unit)
            return;
        unit->SetGroundType(text);
        PropertyChange(kChange);
        RefreshClassName();
    });
    // activated is emitted for a choice by the user only, so filling the list does not rebuild the
    // properties.
    connect(CBBehaviour, &QComboBox::activated, this, [this](int index) { BehaviourChosen(index); });
}

TKClass_PendraO_GroundUnit* TKFRM_PendraO_GroundUnit::Unit() const
{
    return PropertyObjectAs<TKClass_PendraO_GroundUnit>();
}

// Binds the unit and its parts, then places the rows by the measured size of the bottom sub frame.
// A null unit passes null on to both sub frames.
void TKFRM_PendraO_GroundUnit::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    using namespace frm_PendraO_GroundUnit_impl;
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TKClass_PendraO_GroundUnit* unit = Unit();
    // Runs before BottomVariant() is read, so that the sub frame is bound to the prepared value.
    if (unit)
        unit->PrepareInputBottomDepth();
    SubFrameBottom->SetPropertyClassObject(unit ? unit->BottomVariant() : nullptr, AParentFrameHandler);
    SubFrameBottom->HorAlignInputPropertyValue(SubFrameBottom->IPVLabelLength());
    // Lines the other inputs up with the input of the sub frame, but not left of 130: a start of
    // 100 gives 124 + 6 = 130, a start of 150 gives 156.
    const int left = std::max(SubFrameBottom->IPVInputStartLeft(), 124) + 6;
    EDTop->move(left, EDTop->y());
    const int width = kUnitWidth - left - 8;
    // If the sub frame ends at y 53, the ground type row starts at 57, the behaviour row at 83,
    // and the edit panel becomes 57 + 52 + 4 = 113 high.
    const int rowGround = SubFrameBottom->y() + SubFrameBottom->height() + 4;
    LBGroundType->setGeometry(8, rowGround + 3, left - 12, 16);
    CBGroundType->setGeometry(left, rowGround, width, 21);
    LBBehaviour->setGeometry(8, rowGround + kUnitRow + 3, left - 12, 16);
    CBBehaviour->setGeometry(left, rowGround + kUnitRow, width, 21);
    PNEdit->resize(kUnitWidth, rowGround + 2 * kUnitRow + 4);
    SubFrameProps->SetPropertyClassObject(unit ? unit->InputPropertiesValues() : nullptr, AParentFrameHandler);
}

void TKFRM_PendraO_GroundUnit::SetupEdits()
{
    using namespace frm_PendraO_GroundUnit_impl;
    TKFrameSetup setup(this);
    TKClass_PendraO_GroundUnit* unit = Unit();
    if (!unit)
        return;
    {
        // Clearing and filling an editable combo box changes its text and would emit
        // currentTextChanged; the blocker holds this back until the unit's own text is in place.
        const QSignalBlocker blocker(CBGroundType);
        CBGroundType->clear();
        if (const TKClass_Dictionary* types = Dictionary(false)) {
            TStringList texts;
            types->GetDefaultLongs(texts, TDictionaryBuildListOptions(dicblo_OrderByTreeStructure), QString());
            for (qsizetype i = 0; i < texts.Count(); ++i)
                CBGroundType->addItem(texts[i]);
        }
        // Must follow the filling, because the first item added to an empty combo box becomes
        // current and replaces the text.
        CBGroundType->setEditText(unit->GroundType());
    }
    {
        const QSignalBlocker blocker(CBBehaviour);
        CBBehaviour->clear();
        TStringList possible;
        unit->GetPossibleBehaviours(possible);
        if (possible.IsEmpty())
            CBBehaviour->addItem(kUnknownBehaviour);
        for (qsizetype i = 0; i < possible.Count(); ++i)
            CBBehaviour->addItem(possible[i]);
        // The comparison ignores case. A name that is not in the list gives index -1, which leaves
        // the box without a selection.
        CBBehaviour->setCurrentIndex(CBBehaviour->findText(unit->GroundBehaviourName(), Qt::MatchFixedString));
    }
    // Has to come before the read-only text is put together, since that text reuses the caption of
    // LBTop.
    RefreshTop();
    const bool generator = unit->IsGenerator();
    // Only a unit that is a generator can be edited; for others the same place shows the values as
    // plain text.
    PNEdit->setVisible(generator);
    PNReadOnly->setVisible(!generator);
    LBReadOnly->SetCaption(LBTop->text() + u' ' + Depth(unit->Top()) + u"\n"_s + GetResMessageColon(kMsgTop) + u' ' +
                           Depth(unit->Bottom()) + u"\n"_s + LBGroundType->text() + u' ' + unit->GroundType() +
                           u"\n"_s + LBBehaviour->text() + u' ' + unit->GroundBehaviourName());
    SubFrameBottom->SetupEdits();
    SubFrameProps->SetupEdits();
    // Last step, because it reads the height of the property sub frame after that has been filled.
    Arrange();
}

// Updates the caption and value of the top depth. The unit abbreviation comes from the bottom
// value and is left out when there is none.
void TKFRM_PendraO_GroundUnit::RefreshTop()
{
    using namespace frm_PendraO_GroundUnit_impl;
    const TKClass_PendraO_GroundUnit* unit = Unit();
    if (!unit)
        return;
    const TKClass_InputPropertyValue* bottom = unit->BottomVariant();
    LBTop->SetCaption(MessageText(kMsgTop) + u' ' + (bottom ? bottom->GetCurrentUnitAbbreviationInBrackets() : QString()) +
                      u':');
    EDTop->SetText(Depth(unit->Top()));
}

void TKFRM_PendraO_GroundUnit::Arrange()
{
    using namespace frm_PendraO_GroundUnit_impl;
    // isVisibleTo asks whether the panel would show if the frame did. isVisible would be false for
    // both panels before the frame itself is shown.
    const int top = PNEdit->isVisibleTo(this) ? PNEdit->height() : PNReadOnly->height();
    PNProps->setGeometry(0, top, kUnitWidth, SubFrameProps->height());
    // The frame ends right below the properties: an edit panel of 113 and properties of 60 make
    // 173.
    SetDesignSize(kUnitWidth, top + SubFrameProps->height());
    AdjustFrameHandlerHeight();
}

// Stores the chosen behaviour and rebuilds the property sub frame for it. The order matters: store
// the code, clear the sub frame, prepare the properties, bind them, fill them, then arrange.
void TKFRM_PendraO_GroundUnit::BehaviourChosen(int Index)
{
    using namespace frm_PendraO_GroundUnit_impl;
    TKClass_PendraO_GroundUnit* unit = Unit();
    if (FInSetup || !unit || Index < 0)
        return;
    const TKClass_Dictionary* behaviours = Dictionary(true);
    QString code;
    // The list holds long texts while the unit stores a code, so the text is looked up in the
    // dictionary. For the unknown entry the search is skipped and the code stays empty.
    if (behaviours && CBBehaviour->itemText(Index) != kUnknownBehaviour)
        behaviours->SEARCH_CodeStringByDefaultLong(CBBehaviour->itemText(Index), code);
    unit->SetGroundBehaviour(code);
    PropertyChange(kChange);
    // Hidden until the new properties are filled in, so the user does not see the half-built
    // state.
    PNProps->hide();
    // Releases the old display before the ground mass prepares the properties;
    // InputPropertiesValues() is read again afterwards.
    SubFrameProps->Clear();
    // For a unit without a ground mass above it the preparation is skipped, and the values it has
    // are bound again.
    if (TKClass_PendraO_GroundMass* groundMass = GroundMassOf(*unit))
        groundMass->PrepareGroundUnitProperties();
    SubFrameProps->SetPropertyClassObject(unit->InputPropertiesValues(), ParentFrameHandler());
    {
        // The inner block ends the setup before the layout and the class name are refreshed.
        TKFrameSetup setup(this);
        SubFrameProps->SetupEdits();
    }
    PNProps->show();
    Arrange();
    RefreshClassName();
}

bool TKFRM_PendraO_GroundUnit::FrameIsValid(bool ShowErrorMessage)
{
    // Checks the properties, then the bottom depth, then the frame itself. The first failure ends
    // the check, so later parts are not asked and add no message of their own.
    if (!SubFrameProps->FrameIsValid(ShowErrorMessage) || !SubFrameBottom->FrameIsValid(ShowErrorMessage))
        return false;
    return TK3PropertyFrame::FrameIsValid(ShowErrorMessage);
}

void TKFRM_PendraO_GroundUnit::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    // Set again after the base call, so that the top depth stays read-only in edit mode too.
    EDTop->setEnabled(false);
}

void TKFRM_PendraO_GroundUnit::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Needed because setEditText below emits currentTextChanged, whose handler would otherwise
    // store the sample text in a bound unit.
    TKFrameSetup setup(this);
    EDTop->SetText(frm_PendraO_GroundUnit_impl::Depth(2.5));
    CBGroundType->setEditText(u"Clay"_s);
    CBBehaviour->clear();
    CBBehaviour->addItem(u"Undrained"_s);
}
