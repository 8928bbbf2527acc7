/*
 * Edits one TKClass_ReportFooterLine: its name, the cells it joins, its kind with decimals, and
 * the confidence settings. Each control writes to the object through Edit with code 203, and
 * FillEdits loads the controls from the object. The index in the kind list is itself the stored
 * type, so the list, the handler and FormulaText must agree on the order. The formula label is
 * only a display that follows the kind and is never stored.
 */
#include "reports/frames/FRM_ReportFooterLine.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/grid/TK_ReportFooterLine.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>

#include <cmath>

using namespace Qt::StringLiterals;

namespace FRM_ReportFooterLine_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgGost = 4341;

// Adds the formula number to the shared standard caption, so the list, the formulas and the
// probability label all refer to it in the same form.
QString gost(const char* Suffix) { return MessageText(kMsgGost) + QLatin1StringView(Suffix); }

// The 13 line kinds in the order of the stored values.
QStringList lineKinds()
{
    // A position here becomes the stored type, so inserting or moving an entry would change the
    // meaning of saved lines. The ten plain captions take indexes 0 to 9 and the three numbered
    // ones 10 to 12.
    QStringList kinds;
    for (const quint16 message : {1008, 7414, 6152, 6148, 6695, 6149, 6150, 3728, 6164, 4167})
        kinds << MessageText(message);
    kinds << MessageText(4342) + u' ' + gost(" (6)") << MessageText(4343) + u' ' + gost(" (7)")
          << MessageText(4344) + u' ' + gost(" (8)");
    return kinds;
}

} // namespace
} // namespace FRM_ReportFooterLine_impl

// Takes a plain number because callers pass the index of the combo box directly. An index of -1,
// when nothing is selected, falls to the default and gives the dash. The median returns an empty
// text, which leaves the label blank.
QString TKFRM_ReportFooterLine::FormulaText(qint32 LineType)
{
    using namespace FRM_ReportFooterLine_impl;
    switch (LineType) {
    case trfoolt_mean:
        return u"Xn = (1 / n) * SUM (Xi)"_s;
    case trfoolt_median:
        return QString();
    case trfoolt_stddev:
        return u"S = sqrt ( (1 / n-1) * SUM (Xn-Xi)^2 )"_s;
    case trfoolt_varianceCoefficient:
        return u"V = S / Xn"_s;
    case trfoolt_PAlpha:
        return u"Pa = (ta * V) / sqrt (n)\n["_s + gost(" (6)]");
    case trfoolt_CoefficientYg:
        return u"Yg = 1 / 1+-Pa\n["_s + gost(" (7)]");
    case trfoolt_NumberX:
        return u"X = Xn / Yg\n["_s + gost(" (8)]");
    default:
        return u"-"_s;
    }
}

// The list is built on the first call and then shared, so the returned reference stays valid. The
// texts are read back as numbers, both to store a choice and to find the stored one, so every item
// must remain a plain number.
const QStringList& TKFRM_ReportFooterLine::AlphaItems()
{
    static const QStringList items{u"0.85"_s, u"0.90"_s, u"0.95"_s, u"0.975"_s, u"0.98"_s, u"0.99"_s};
    return items;
}

TKFRM_ReportFooterLine::TKFRM_ReportFooterLine(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportFooterLine_impl;
    SetDesignSize(320, 250);
    GBName = MakeFrameGroupBox(FramePanel(), "GBName", MessageText(kMsgName), QRect(8, 4, 304, 76));
    EDName = new TKolvexBtnEdit(GBName);
    EDName->setObjectName(u"EDName"_s);
    EDName->setGeometry(10, 20, 284, 21);
    LBJoinCell = MakeFrameLabel(GBName, "LBJoinCell", CaptionColon(4166), 10, 51);
    EDJoinCell = new TKolvexSpinEdit(GBName);
    EDJoinCell->setObjectName(u"EDJoinCell"_s);
    EDJoinCell->setGeometry(234, 48, 60, 21);
    EDJoinCell->SetMinValue(0);
    // 0 to 255 is exactly the range of the quint8 that the handler casts to.
    EDJoinCell->SetMaxValue(255);
    GBType = MakeFrameGroupBox(FramePanel(), "GBType", MessageText(3682), QRect(8, 84, 304, 160));
    CBType = MakeFrameDropDownList(GBType, "CBType", 10, 20, 284);
    CBType->addItems(lineKinds());
    LBDec = MakeFrameLabel(GBType, "LBDec", CaptionColon(1226), 10, 51);
    EdDec = new TKolvexSpinEdit(GBType);
    EdDec->setObjectName(u"EdDec"_s);
    EdDec->setGeometry(234, 48, 60, 21);
    EdDec->SetMinValue(0);
    EdDec->SetMaxValue(8);
    CBConfidence = MakeFrameCheckBox(GBType, "CBConfidence", QString(), 10, 74, 20);
    LBConf = MakeFrameLabel(GBType, "LBConf", MessageText(4337), 32, 76);
    LBAlpha = MakeFrameLabel(GBType, "LBAlpha", CaptionColon(4339) + u" ["_s + gost(" (6)]"), 10, 100);
    CBAlpha = MakeFrameDropDownList(GBType, "CBAlpha", 234, 97, 60);
    CBAlpha->addItems(AlphaItems());
    LBHint = MakeFrameLabel(GBType, "LBHint", CaptionColon(4340), 10, 126);
    LBH = MakeFrameLabel(GBType, "LBH", QString(), 80, 126);

    SetPropertyTag(EDName, TKClass_ReportFooterLine::PropFooterLineName);
    SetPropertyTag(CBType, TKClass_ReportFooterLine::PropFooterLineType);
    SetPropertyTag(EdDec, TKClass_ReportFooterLine::PropDecimals);
    SetPropertyTag(EDJoinCell, TKClass_ReportFooterLine::PropCellJoin);
    SetPropertyTag(CBConfidence, TKClass_ReportFooterLine::PropUseConfidenceInterval);
    SetPropertyTag(CBAlpha, TKClass_ReportFooterLine::PropProbability_Alpha);

    // The dialog starts from the stored name, not from the text in the box. An accepted name is
    // only set in the box, and the text handler then stores it.
    OnEnterOrButton(EDName, [this] {
        if (FInSetup || !PropertyObjectAs<TKClass_ReportFooterLine>())
            return;
        QString text = PropertyObjectAs<TKClass_ReportFooterLine>()->FooterLineName();
        if (InputStringDialog(text, MessageText(kMsgName), false, EDName->mapToGlobal(QPoint(0, 0)), -1))
            EDName->setText(text);
    });
    // Blanks at the end are dropped, those at the start are kept. The displayed class name is
    // refreshed only if the edit went through.
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Edit<TKClass_ReportFooterLine>(kChangePicture, [&](TKClass_ReportFooterLine& line) {
                line.SetFooterLineName(TrimRightText(text));
            }))
            RefreshClassName();
    });
    connect(CBType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Stands outside Edit, so the formula follows the list whether or not the change is
        // written.
        LBH->setText(FormulaText(index));
        Edit<TKClass_ReportFooterLine>(kChangePicture, [&](TKClass_ReportFooterLine& line) {
            // Anything outside 1 to 12 becomes a text line: index 5 is stored as type 5, while 0
            // and -1 both give trfoolt_text. A new kind needs this limit raised along with the
            // list.
            line.SetFooterLineType(index >= 1 && index <= 12 ? TRepFooterLineType(index) : trfoolt_text);
            RefreshClassNameImage();
        });
    });
    connect(EdDec, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportFooterLine>(kChangePicture, [&](TKClass_ReportFooterLine& line) {
            line.SetDecimals(quint8(EdDec->CheckedIntValue()));
        });
    });
    connect(EDJoinCell, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportFooterLine>(kChangePicture, [&](TKClass_ReportFooterLine& line) {
            line.SetCellJoin(quint8(EDJoinCell->CheckedIntValue()));
        });
    });
    connect(CBConfidence, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ReportFooterLine>(kChangePicture,
                                       [&](TKClass_ReportFooterLine& line) { line.SetUseConfidenceInterval(on); });
    });
    ToggleOnLabelClick(LBConf, CBConfidence);
    // Stores the number behind the chosen text, not its index, so the order of the probability
    // items can change without affecting saved lines.
    connect(CBAlpha, &QComboBox::currentIndexChanged, this, [this] {
        Edit<TKClass_ReportFooterLine>(kChangePicture, [&](TKClass_ReportFooterLine& line) {
            line.SetProbability_Alpha(StrToRealDef0(CBAlpha->currentText()));
        });
    });
}

void TKFRM_ReportFooterLine::FillEdits()
{
    const auto* line = PropertyObjectAs<TKClass_ReportFooterLine>();
    if (!line)
        return;
    EDName->setText(line->FooterLineName());
    EDJoinCell->SetIntValue(line->CellJoin());
    // A stored type beyond the end of the list shows no selection instead of a wrong kind.
    CBType->setCurrentIndex(line->FooterLineType() < CBType->count() ? int(line->FooterLineType()) : -1);
    EdDec->SetIntValue(line->Decimals());
    CBConfidence->setChecked(line->UseConfidenceInterval());
    int alpha = -1;
    for (int i = 0; i < CBAlpha->count(); ++i) {
        // Compared with a small tolerance, since a stored floating-point value need not equal the
        // parsed text exactly. 0.975 finds its item, while 0.96 matches none and leaves the box
        // without a selection rather than showing the nearest value.
        if (std::abs(StrToRealDef0(CBAlpha->itemText(i)) - line->Probability_Alpha()) < 1e-9)
            alpha = i;
    }
    CBAlpha->setCurrentIndex(alpha);
    // Needed because currentIndexChanged fires only on a change. The combo box already stands at
    // index 0 once its items are added, before the handler is connected, so a first line of type 0
    // would otherwise show no formula.
    LBH->setText(FormulaText(CBType->currentIndex()));
}

void TKFRM_ReportFooterLine::FillHelpValues()
{
    EDName->setText(MessageText(6149));
    EDJoinCell->SetIntValue(1);
    CBType->setCurrentIndex(trfoolt_mean);
    // Set directly for the same reason: the list may already stand on the mean.
    LBH->setText(FormulaText(trfoolt_mean));
}
