#include "graphics/siteplans/frames/FRM_SitePlanSymbolType.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "graphics/window/frames/FRM_SignLibraries.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>

namespace FRM_SitePlanSymbolType_impl {
namespace {

constexpr quint16 kMsgTable = 1173;
constexpr quint16 kMsgFixed = 1456;
constexpr quint16 kMsgVariable = 1457;
constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeSymbol = 209;

} // namespace
} // namespace FRM_SitePlanSymbolType_impl

void FillSitePlanFieldChooser(QComboBox* Box, const TK_Kolvex* Object, const QString& Field)
{
    Box->clear();
    const TKClass_SitePlan* plan = nullptr;
    for (const TK_Kolvex* node = Object; node && !plan; node = node->ParentKolvex)
        plan = ObjectAs<TKClass_SitePlan>(const_cast<TK_Kolvex*>(node));
    if (plan) {
        TStringList names;
        plan->GetGenDataFieldNames(names);
        for (qsizetype i = 0; i < names.Count(); ++i)
            Box->addItem(names[i]);
    }
    int selected = -1;
    if (!Field.isEmpty())
        for (int i = 0; i < Box->count() && selected < 0; ++i)
            if (SitePlanFieldOfEntry(Box->itemText(i)) == Field)
                selected = i;
    Box->setCurrentIndex(selected);
}

QString SitePlanFieldOfEntry(const QString& Entry)
{
    const qsizetype open = Entry.lastIndexOf(QLatin1Char('['));
    const qsizetype close = Entry.lastIndexOf(QLatin1Char(']'));
    if (open < 0 || close <= open)
        return Entry.trimmed();
    return Entry.mid(open + 1, close - open - 1);
}

TKFRM_SitePlanSymbolType::TKFRM_SitePlanSymbolType(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_SitePlanSymbolType_impl;
    using S = TKClass_SitePlanSymbolType;
    QWidget* panel = FramePanel();
    MakeFrameLabel(panel, "LBTable", MessageText(kMsgTable) + u':', 8, 11);
    CBSymbTabs = new QComboBox(panel);
    CBSymbTabs->setObjectName(QStringLiteral("CBSymbTabs"));
    CBSymbTabs->setGeometry(100, 8, 212, 22);
    RBNoRead = MakeFrameRadioButton(panel, "RBNoRead", MessageText(kMsgFixed), 8, 38, 150);
    TheSymbBox = new TSignBox(panel);
    TheSymbBox->setObjectName(QStringLiteral("TheSymbBox"));
    TheSymbBox->setGeometry(8, 60, 304, 180);
    TheSymbBox->SetColRowCnt(4, 3);
    TheSymbBox->SetShowNames(true);
    TheSymbBox->SetSgnStyle(sbsSymbol);
    RBRead = MakeFrameRadioButton(panel, "RBRead", MessageText(kMsgVariable), 8, 248, 150);
    CBVars = new QComboBox(panel);
    CBVars->setObjectName(QStringLiteral("CBVars"));
    CBVars->setGeometry(8, 270, 304, 22);
    MakeFrameButtonGroup(this, {RBNoRead, RBRead});
    MakeFrameLabel(panel, "LBAngle", MessageText(1202) + u':', 8, 303);
    EdAngle = new TKolvexSpinEdit(panel);
    EdAngle->setObjectName(QStringLiteral("EdAngle"));
    EdAngle->setGeometry(100, 300, 60, 21);
    EdAngle->SetMinValue(0);
    EdAngle->SetMaxValue(360);
    EdAngle->SetIncrement(5);
    TBAngle = new QSlider(Qt::Horizontal, panel);
    TBAngle->setObjectName(QStringLiteral("TBAngle"));
    TBAngle->setGeometry(168, 298, 144, 26);
    TBAngle->setRange(0, 360);
    TBAngle->setTickInterval(30);
    TBAngle->setTickPosition(QSlider::TicksBelow);
    SetPropertyTag(CBSymbTabs, S::PropSymbolLibrary);
    SetPropertyTag(TheSymbBox, S::PropSymbolNumber);
    SetPropertyTag(RBRead, S::PropFromData);
    SetPropertyTag(CBVars, S::PropDataField);
    SetPropertyTag(EdAngle, S::PropAngle);
    SetPropertyTag(TBAngle, S::PropAngle);
    SetDesignSize(320, 330);
    connect(CBSymbTabs, &QComboBox::activated, this, &TKFRM_SitePlanSymbolType::LibraryChosen);
    connect(TheSymbBox, &TSignBox::SgnChange, this, [this] {
        Edit<S>(kChangeSymbol, [&](S& s) {
            const TSGN_SymReg* registry = SymbolRegistry();
            const qint32 number =
                registry ? registry->GetSymbolNumberByIndex(s.SymbolLibrary(), TheSymbBox->SgnIndex()) : 0;
            s.SetSymbolNumber(quint16(std::max(0, number)));
        });
    });
    for (TKolvexRadioButton* radio : {RBNoRead, RBRead})
        connect(radio, &QAbstractButton::clicked, this, [this] {
            Edit<S>(kChangeSymbol, [&](S& s) { s.SetFromData(RBRead->isChecked()); });
            SetEnabling();
        });
    connect(CBVars, &QComboBox::activated, this, [this] {
        Edit<S>(kChangeSymbol, [&](S& s) { s.SetDataField(SitePlanFieldOfEntry(CBVars->currentText())); });
    });
    connect(TBAngle, &QSlider::valueChanged, this, [this](int value) {
        if (Edit<S>(kChangeRedraw, [&](S& s) { s.SetAngle(quint16(value * 10)); })) {
            TKFrameSetup setup(this);
            EdAngle->SetIntValue(value);
        }
    });
    connect(EdAngle, &QLineEdit::textChanged, this, [this] {
        const double degrees = EdAngle->CheckedValue();
        if (Edit<S>(kChangeRedraw, [&](S& s) { s.SetAngle(quint16(std::lround(degrees * 10.0))); })) {
            TKFrameSetup setup(this);
            TBAngle->setValue(int(std::lround(degrees)));
        }
    });
}

void TKFRM_SitePlanSymbolType::FillLibraryList(const QString& Library)
{
    TKFrameSetup setup(this);
    CBSymbTabs->clear();
    if (const TSGN_SymReg* registry = SymbolRegistry())
        CBSymbTabs->addItems(registry->SYM_List());
    int index = CBSymbTabs->findText(Library, Qt::MatchFixedString);
    if (index < 0 && !Library.isEmpty()) {
        CBSymbTabs->addItem(Library);
        index = CBSymbTabs->count() - 1;
    }
    CBSymbTabs->setCurrentIndex(index);
}

void TKFRM_SitePlanSymbolType::SetEnabling()
{
    TheSymbBox->setEnabled(RBNoRead->isChecked());
    CBVars->setEnabled(RBRead->isChecked());
}

void TKFRM_SitePlanSymbolType::FillEdits()
{
    const auto* type = PropertyObjectAs<TKClass_SitePlanSymbolType>();
    if (!type)
        return;
    FillLibraryList(type->SymbolLibrary());
    TheSymbBox->SetSymbTable(type->SymbolLibrary());
    const TSGN_SymReg* registry = SymbolRegistry();
    TheSymbBox->SetSgnIndex(registry ? registry->GetSymbolIndexByNumber(type->SymbolLibrary(), type->SymbolNumber()) : 0);
    (type->FromData() ? RBRead : RBNoRead)->setChecked(true);
    FillSitePlanFieldChooser(CBVars, type, type->DataField());
    const int degrees = type->Angle() / 10;
    EdAngle->SetIntValue(degrees);
    TBAngle->setValue(std::clamp(degrees, 0, 360));
    SetEnabling();
}

void TKFRM_SitePlanSymbolType::FillHelpValues()
{
    RBNoRead->setChecked(true);
    EdAngle->SetIntValue(0);
    TBAngle->setValue(0);
    SetEnabling();
}

void TKFRM_SitePlanSymbolType::LibraryChosen()
{
    using namespace FRM_SitePlanSymbolType_impl;
    auto* type = PropertyObjectAs<TKClass_SitePlanSymbolType>();
    if (FInSetup || !type)
        return;
    const QString library = CBSymbTabs->currentText();
    // A library that cannot be loaded has shown its error; the previous one stays.
    if (!LoadSymbolLibraryShown(library)) {
        FillLibraryList(type->SymbolLibrary());
        return;
    }
    Edit<TKClass_SitePlanSymbolType>(kChangeSymbol, [&](TKClass_SitePlanSymbolType& s) {
        s.SetSymbolLibrary(library);
        s.SetSymbolNumber(1);
        TKFrameSetup setup(this);
        TheSymbBox->SetSymbTable(library);
        const TSGN_SymReg* registry = SymbolRegistry();
        TheSymbBox->SetSgnIndex(registry ? registry->GetSymbolIndexByNumber(library, 1) : 0);
    });
}
