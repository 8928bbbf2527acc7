/*
 * Edits the two patterns, colours and intensity of a sign, and the norm text of the code
 * definition above it. SetupEdits loads the sign table name into SignTab, which the pattern box,
 * the default colour and the preview all rely on, and then fills the controls. User actions write
 * to the sign at once; those that affect the look end in Changed, which updates the enabled state,
 * repaints the preview and reports the change. The handlers do nothing while the frame is in
 * setup.
 */
#include "dictionaries/frames/FRM_DictionaryCodeSign.h"

#include "core/legacy/KL3_Signs.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/util/KolvexColor.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/frames/DictionaryFrameControls.h"
#include "dictionaries/frames/DictionarySignControls.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QPainter>
#include <QtWidgets/QSpinBox>

#include <exception>

namespace FRM_DictionaryCodeSign_impl {
namespace {

// The preview of the fill (the graphics primitives draw the patterns themselves once they are
// there): the background colour with the pattern numbers in the sign colour.
class TSignPreview final : public QWidget {
public:
    TSignPreview(TKFRM_DictionaryCodeSign* frame, QWidget* parent)
        : QWidget(parent), FFrame(frame)
    {
    }

protected:
    // Reads the sign afresh at each paint and keeps no copy, so after a change an update() is
    // enough.
    void paintEvent(QPaintEvent*) override
    {
        const TKClass_DictionaryCodeSign* sign = FFrame->PropertyObjectAs<TKClass_DictionaryCodeSign>();
        if (FFrame->InSetup() || !sign)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), KolvexCxColor(sign->BackColor()));
        painter.setPen(KolvexCxColor(sign->SignColor()));
        painter.drawText(rect(), Qt::AlignCenter, FFrame->PreviewText());
    }

private:
    TKFRM_DictionaryCodeSign* FFrame;
};

bool isAdditive(TSgnDrawType type)
{
    return type == SgnAddA || type == SgnAddB;
}

} // namespace
} // namespace FRM_DictionaryCodeSign_impl

TKFRM_DictionaryCodeSign::TKFRM_DictionaryCodeSign(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(420, 300);
    QWidget* panel = FramePanel();
    PNHauptart = new TKolvexPanel(panel);
    PNHauptart->setObjectName(QStringLiteral("PNHauptart"));
    PNHauptart->setGeometry(8, 8, 200, 24);
    RBS1 = new TKolvexRadioButton(PNHauptart);
    RBS1->setObjectName(QStringLiteral("RBS1"));
    RBS1->setText(QStringLiteral("1."));
    RBS1->setGeometry(0, 2, 60, 20);
    RBS2 = new TKolvexRadioButton(PNHauptart);
    RBS2->setObjectName(QStringLiteral("RBS2"));
    RBS2->setText(QStringLiteral("2."));
    RBS2->setGeometry(70, 2, 60, 20);
    TheSignBox = new TSignBox(panel);
    TheSignBox->setObjectName(QStringLiteral("TheSignBox"));
    TheSignBox->setGeometry(8, 36, 200, 160);
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetSgnStyle(sbsVector);

    // The colour choice has its own group of radio buttons.
    auto* colorGroup = new QWidget(panel);
    colorGroup->setGeometry(216, 8, 200, 48);
    RBDefault = new TKolvexRadioButton(colorGroup);
    RBDefault->setObjectName(QStringLiteral("RBDefault"));
    RBDefault->setText(GetResMessage(3088));
    RBDefault->setGeometry(0, 0, 200, 20);
    RBUser = new TKolvexRadioButton(colorGroup);
    RBUser->setObjectName(QStringLiteral("RBUser"));
    RBUser->setText(GetResMessage(1219));
    RBUser->setGeometry(0, 24, 200, 20);
    LBColors = MakeFrameLabel(panel, "LBColors", GetResMessageColon(1233), 216, 60);
    LBBack = MakeFrameLabel(panel, "LBBack", GetResMessageColon(3089), 216, 82);
    BackColBox = new TKolvexGDIComboBox(panel);
    BackColBox->setObjectName(QStringLiteral("BackColBox"));
    BackColBox->SetGDIStyle(sbsUniqueColor);
    BackColBox->setGeometry(340, 78, 72, 22);
    LBC = MakeFrameLabel(panel, "LBC", GetResMessageColon(3090), 216, 108);
    SignColBox = new TKolvexGDIComboBox(panel);
    SignColBox->setObjectName(QStringLiteral("SignColBox"));
    SignColBox->SetGDIStyle(sbsColor);
    SignColBox->setGeometry(340, 104, 72, 22);
    LBV = MakeFrameLabel(panel, "LBV", GetResMessageColon(1203), 216, 134);
    MonBox = new FRM_DictionaryCodeSign_impl::TSignPreview(this, panel);
    MonBox->setObjectName(QStringLiteral("MonBox"));
    MonBox->setGeometry(216, 152, 196, 44);
    LbInt = MakeFrameLabel(panel, "LbInt", GetResMessage(1832), 8, 211);
    EdInt = new QSpinBox(panel);
    EdInt->setObjectName(QStringLiteral("EdInt"));
    // The range also keeps the later cast of the value to quint8 free of loss.
    EdInt->setRange(0, 15);
    EdInt->setGeometry(120, 208, 60, 21);
    LbNorm = MakeFrameLabel(panel, "LbNorm", GetResMessageColon(1833), 8, 239);
    EdNormText = MakeFrameEdit(panel, "EdNormText", 120, 236, 290);
    SetPropertyTag(EdInt, TKClass_DictionaryCodeSign::PropIntensity);

    // clicked comes from the user and not from setChecked. The two buttons only choose which
    // pattern the box shows and the next choice replaces; the sign itself is not changed here.
    connect(RBS1, &QRadioButton::clicked, this, [this] {
        if (const auto* sign = Sign(); sign && !InSetup())
            SelectSign(sign->Sign1());
    });
    connect(RBS2, &QRadioButton::clicked, this, [this] {
        if (const auto* sign = Sign(); sign && !InSetup())
            SelectSign(sign->Sign2());
    });
    connect(TheSignBox, &TSignBox::SgnChange, this,
            [this] { SignChosen(DictionarySignNumber(SignTab, TheSignBox->SgnIndex())); });
    connect(RBDefault, &QRadioButton::clicked, this, [this] {
        if (InSetup() || !Sign())
            return;
        ApplyDefaultColors();
        Changed();
    });
    // Choosing own colours only unlocks the colour boxes. Nothing is stored until a colour is
    // picked, so a sign still holding the default colours shows as default again at the next
    // SetupEdits.
    connect(RBUser, &QRadioButton::clicked, this, [this] {
        if (!InSetup())
            UpdateEnableState();
    });
    connect(BackColBox, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        if (auto* sign = Sign(); sign && !InSetup()) {
            // Keeps the lower 24 bits and drops the top byte of the signed value: -1 becomes
            // 0xFFFFFF.
            sign->SetBackColor(quint32(BackColBox->GDIColor()) & 0xFFFFFF);
            Changed();
        }
    });
    connect(SignColBox, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        if (auto* sign = Sign(); sign && !InSetup()) {
            sign->SetSignColor(quint32(SignColBox->GDIColor()) & 0xFFFFFF);
            Changed();
        }
    });
    connect(EdInt, &QSpinBox::valueChanged, this, [this](int value) {
        if (auto* sign = Sign(); sign && !InSetup()) {
            sign->SetIntensity(quint8(value));
            // Reported directly and not through Changed, since neither the preview nor the enabled
            // state depends on the intensity.
            PropertyChange(kDictionaryFrameChangeValue);
        }
    });
    connect(EdNormText, &QLineEdit::textChanged, this, [this] {
        // The norm text is kept in the code definition, not in the sign; if the sign has no such
        // parent, the input is not stored.
        TKClass_DictionaryCodeDef* definition = CodeDef();
        if (InSetup() || !Sign() || !definition)
            return;
        definition->SetNorm(DictionaryFrameTrimRight(EdNormText->text()));
        PropertyChange(kDictionaryFrameChangeValue);
    });
}

TKClass_DictionaryCodeSign* TKFRM_DictionaryCodeSign::Sign() const
{
    return PropertyObjectAs<TKClass_DictionaryCodeSign>();
}

TKClass_DictionaryCodeDef* TKFRM_DictionaryCodeSign::CodeDef() const
{
    const TKClass_DictionaryCodeSign* sign = Sign();
    return sign ? ObjectAs<TKClass_DictionaryCodeDef>(sign->GetParentClass(ClassOf<TKClass_DictionaryCodeDef>()))
                : nullptr;
}

void TKFRM_DictionaryCodeSign::SetupEdits()
{
    TKFrameSetup setup(this);
    TKClass_DictionaryCodeSign* sign = Sign();
    if (!sign)
        return;
    // Editing starts with the first pattern, matching the SelectSign call for Sign1 below.
    RBS1->setChecked(true);
    try {
        SignTab = sign->SignTableNeeded();
    } catch (const std::exception&) {
        // A sign table that cannot be loaded offers no patterns; the values stay editable.
        SignTab.clear();
    }
    // The table has to be set before SelectSign, because the index chosen there refers to the
    // patterns of SignTab.
    TheSignBox->SetSignTable(SignTab);
    SelectSign(sign->Sign1());
    SignColBox->SetColTab(QString());
    BackColBox->SetColTab(SignTab);
    BackColBox->SetGDIColor(qint32(sign->BackColor()));
    SignColBox->SetGDIColor(qint32(sign->SignColor()));
    // Whether the colours are the user's own is not stored but derived. With a table colour of
    // 0x84C4FF, a background of 0x84C4FF and sign colour 0 count as default; any other background
    // or sign colour selects RBUser.
    const quint32 tableColor = KolvexSignRegistry().GetSignColorByNumber(SignTab, sign->Sign1());
    const bool user = sign->BackColor() != tableColor || sign->SignColor() != 0;
    RBUser->setChecked(user);
    RBDefault->setChecked(!user);
    // QSpinBox limits the value to its range: an intensity of 20 would show as 15, while the sign
    // keeps 20 until the box is changed.
    EdInt->setValue(sign->Intensity());
    const TKClass_DictionaryCodeDef* definition = CodeDef();
    EdNormText->SetText(definition ? definition->Norm() : QString());
    // Comes last because it reads SignTab and the state of RBUser set above.
    UpdateEnableState();
}

// Does more than enable controls: it sets Sign2 to 0 when the first pattern is additive, also when
// called from SetupEdits. If ShowDisabled holds, neither the sign nor the controls are touched.
void TKFRM_DictionaryCodeSign::UpdateEnableState()
{
    if (ShowDisabled())
        return;
    if (TKClass_DictionaryCodeSign* sign = Sign()) {
        if (FRM_DictionaryCodeSign_impl::isAdditive(KolvexSignRegistry().GetSignTypeByNumber(SignTab, sign->Sign1()))) {
            // An additive pattern has no second pattern.
            sign->SetSign2(0);
            RBS2->setEnabled(false);
        } else {
            RBS2->setEnabled(true);
        }
    }
    // The colour boxes and their labels can be used only with own colours.
    const bool user = RBUser->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(BackColBox), static_cast<QWidget*>(SignColBox),
                             static_cast<QWidget*>(LBBack), static_cast<QWidget*>(LBC)})
        control->setEnabled(user);
}

void TKFRM_DictionaryCodeSign::SignChosen(qint32 Number)
{
    TKClass_DictionaryCodeSign* sign = Sign();
    if (InSetup() || !sign)
        return;
    // The checked radio button decides which pattern receives the number. A new first pattern also
    // brings its table colour while the default colours are on; a second pattern leaves the
    // colours alone, as the default depends on Sign1 only.
    if (RBS2->isChecked()) {
        sign->SetSign2(quint16(Number));
    } else {
        sign->SetSign1(quint16(Number));
        if (RBDefault->isChecked())
            ApplyDefaultColors();
    }
    Changed();
}

// Turns a pattern number into the box's index, the reverse of the step in the SgnChange handler.
void TKFRM_DictionaryCodeSign::SelectSign(qint32 Number)
{
    TheSignBox->SetSgnIndex(DictionarySignIndex(SignTab, Number));
}

void TKFRM_DictionaryCodeSign::ApplyDefaultColors()
{
    TKClass_DictionaryCodeSign* sign = Sign();
    if (!sign)
        return;
    // The sign is written first and the boxes are then filled from it, so if they report the
    // change, their handlers find the new colours already in the sign.
    sign->SetBackColor(KolvexSignRegistry().GetSignColorByNumber(SignTab, sign->Sign1()));
    sign->SetSignColor(0);
    BackColBox->SetGDIColor(qint32(sign->BackColor()));
    SignColBox->SetGDIColor(qint32(sign->SignColor()));
}

void TKFRM_DictionaryCodeSign::Changed()
{
    // Goes first because it may clear Sign2, which the preview prints and which listeners may read
    // after PropertyChange. The update() after it only schedules the repaint.
    UpdateEnableState();
    MonBox->update();
    PropertyChange(kDictionaryFrameChangeValue);
}

QString TKFRM_DictionaryCodeSign::PreviewText() const
{
    const TKClass_DictionaryCodeSign* sign = Sign();
    if (InSetup() || !sign)
        return {};
    // With SignTab "ZOZAVAD", Sign1 12 and Sign2 5 the text is "ZOZAVAD 12/5"; with Sign2 0, which
    // stands for no second pattern, it is "ZOZAVAD 12".
    QString text = SignTab + u' ' + QString::number(sign->Sign1());
    if (sign->Sign2() != 0)
        text += u'/' + QString::number(sign->Sign2());
    return text;
}

void TKFRM_DictionaryCodeSign::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values are shown under the setup guard, so the handlers write none of them to a sign.
    // SignTab is replaced as well, since the pattern box and the background colours take their
    // table from it.
    TKFrameSetup setup(this);
    SignTab = QStringLiteral("ZOZAVAD");
    TheSignBox->SetSignTable(SignTab);
    BackColBox->SetColTab(SignTab);
    RBUser->setChecked(true);
    BackColBox->SetGDIColor(0x84C4FF);
    SignColBox->SetGDIColor(0);
}
