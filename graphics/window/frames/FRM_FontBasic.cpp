/*
 * Edits a font's basic properties and shows them in a small preview label. FillEdits loads the
 * controls from the font, and each control's signal leads to an Edit call that changes the font
 * and names the change code to report. Within these edits the setter runs before UpdatePreview,
 * because the preview is read from the font and not from the controls. The face and the character
 * set are linked: a new face makes the font check its character set and the character set box
 * reload.
 */
#include "graphics/window/frames/FRM_FontBasic.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPalette>

#include <algorithm>

namespace FRM_FontBasic_impl {
namespace {

constexpr quint16 kMsgSize = 3045;
constexpr quint16 kMsgBold = 3046;
constexpr quint16 kMsgItalic = 3047;
constexpr quint16 kMsgUnderline = 3048;
constexpr quint16 kMsgStrikeOut = 3049;
constexpr quint16 kMsgCharSet = 2195;
constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalculate = 202;

TKolvexCheckBox* MakeCheck(QWidget* parent, const char* name, quint16 caption, int left, int top)
{
    return MakeFrameCheckBox(parent, name, MessageText(caption), left, top, 100);
}

// A GDI colour (red in the low byte).
QColor GDIColor(qint32 color)
{
    // The bytes are taken from low to high as red, green and blue: 0xFF8000 gives red 0, green 128
    // and blue 255.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace
} // namespace FRM_FontBasic_impl

TKFRM_FontBasic::TKFRM_FontBasic(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_FontBasic_impl;
    CBFontName = MakeFrameGDIComboBox(FramePanel(), "CBFontName", sbsFont, 8, 8, 200);
    LBSize = MakeFrameLabel(FramePanel(), "LBSize", MessageText(kMsgSize) + u':', 216, 11);
    EdSize = new TKolvexSpinEdit(FramePanel());
    EdSize->setObjectName(QStringLiteral("EdSize"));
    EdSize->setGeometry(256, 8, 56, 21);
    EdSize->SetMinValue(1);
    EdSize->SetMaxValue(1000);
    CBFontColor = MakeFrameGDIComboBox(FramePanel(), "CBFontColor", sbsColor, 8, 36, 200);
    CBFontColor->SetCustomColorStyle(true);
    BBold = MakeCheck(FramePanel(), "BBold", kMsgBold, 8, 64);
    BItalic = MakeCheck(FramePanel(), "BItalic", kMsgItalic, 112, 64);
    BUnderline = MakeCheck(FramePanel(), "BUnderline", kMsgUnderline, 8, 86);
    BStrikeOut = MakeCheck(FramePanel(), "BStrikeOut", kMsgStrikeOut, 112, 86);
    LBCharSet = MakeFrameLabel(FramePanel(), "LBCharSet", MessageText(kMsgCharSet) + u':', 8, 113);
    CBFontCharSet = MakeFrameGDIComboBox(FramePanel(), "CBFontCharSet", sbsCharSet, 112, 110, 200);
    PNPreview = new TKolvexPanel(FramePanel());
    PNPreview->setObjectName(QStringLiteral("PNPreview"));
    PNPreview->setGeometry(216, 36, 96, 68);
    LBPreview = new TKolvexLabel(PNPreview);
    LBPreview->setObjectName(QStringLiteral("LBPreview"));
    LBPreview->setText(QStringLiteral("AaBbCc"));
    LBPreview->setAlignment(Qt::AlignCenter);
    LBPreview->setGeometry(2, 2, 92, 64);
    SetPropertyTag(CBFontName, TKClass_Font::PropFontName);
    SetPropertyTag(EdSize, TKClass_Font::PropFontSize);
    SetPropertyTag(CBFontColor, TKClass_Font::PropFontColor);
    SetPropertyTag(BBold, TKClass_Font::PropFontBold);
    SetPropertyTag(BItalic, TKClass_Font::PropFontItalic);
    SetPropertyTag(BUnderline, TKClass_Font::PropFontUnderline);
    SetPropertyTag(BStrikeOut, TKClass_Font::PropFontStrikeOut);
    SetPropertyTag(CBFontCharSet, TKClass_Font::PropFontCharSet);
    SetDesignSize(320, 140);
    connect(CBFontName, &TKolvexGDIComboBox::GDIChanged, this, &TKFRM_FontBasic::FontNameChange);
    connect(EdSize, &QLineEdit::textChanged, this, &TKFRM_FontBasic::SizeChange);
    connect(CBFontColor, &TKolvexGDIComboBox::GDIChanged, this, &TKFRM_FontBasic::ColorChange);
    connect(CBFontCharSet, &TKolvexGDIComboBox::GDIChanged, this, &TKFRM_FontBasic::CharSetChange);
    // Connects one check box to one setter of the font, so the four style boxes share the same
    // code. The inner lambda captures the code and the setter by value because it outlives this
    // constructor.
    const auto style = [this](TKolvexCheckBox* box, quint16 code, void (TKClass_Font::*set)(bool)) {
        connect(box, &QAbstractButton::toggled, this, [this, code, set](bool checked) {
            Edit<TKClass_Font>(code, [&](TKClass_Font& font) {
                (font.*set)(checked);
                UpdatePreview();
            });
        });
    };
    // Bold and italic report the recalculating code, underline and strike-out the redrawing one.
    style(BBold, kChangeRecalculate, &TKClass_Font::SetFontBold);
    style(BItalic, kChangeRecalculate, &TKClass_Font::SetFontItalic);
    style(BUnderline, kChangeRedraw, &TKClass_Font::SetFontUnderline);
    style(BStrikeOut, kChangeRedraw, &TKClass_Font::SetFontStrikeOut);
}

void TKFRM_FontBasic::FillEdits()
{
    const auto* font = PropertyObjectAs<TKClass_Font>();
    // Without a font the controls keep their present values.
    if (!font)
        return;
    CBFontName->SetGDIFontName(font->FontName());
    EdSize->SetIntValue(font->FontSize());
    CBFontColor->SetGDIColor(font->FontColor());
    BBold->setChecked(font->FontBold());
    BItalic->setChecked(font->FontItalic());
    BUnderline->setChecked(font->FontUnderline());
    BStrikeOut->setChecked(font->FontStrikeOut());
    FillCharSets(font->FontName(), font->FontCharSet());
    UpdatePreview();
}

void TKFRM_FontBasic::FillHelpValues()
{
    CBFontName->SetGDIFontName(QStringLiteral("Arial"));
    EdSize->SetIntValue(10);
    CBFontColor->SetGDIColor(0);
    for (TKolvexCheckBox* box : {BBold, BItalic, BUnderline, BStrikeOut})
        box->setChecked(false);
    // The help display has no need of a font: the character set box is filled from the same sample
    // face that was set above.
    FillCharSets(QStringLiteral("Arial"), TKClass_Font::DefaultFontCharSet);
    UpdatePreview();
}

void TKFRM_FontBasic::FillCharSets(const QString& FaceName, quint8 CharSet)
{
    // FontNameChange calls this in the middle of an edit and outside any setup run, so the method
    // needs a guard of its own; the character set box is connected to CharSetChange, and filling
    // it is not a user's change.
    TKFrameSetup setup(this);
    // The face goes in first, so that the character set is then selected for the new face and not
    // for the previous one.
    CBFontCharSet->SetCharSetFontName(FaceName);
    CBFontCharSet->SetCharSet(CharSet);
}

void TKFRM_FontBasic::UpdatePreview()
{
    using namespace FRM_FontBasic_impl;
    const auto* font = PropertyObjectAs<TKClass_Font>();
    QFont preview = LBPreview->font();
    if (font) {
        preview.setFamily(font->FontName());
        // QFont needs a point size above zero, and the upper limit keeps the preview bounded. Only
        // the preview is clamped: a stored size of 1000 is drawn at 200 and stays 1000 in the
        // font.
        preview.setPointSize(std::clamp<int>(font->FontSize(), 1, 200));
        preview.setBold(font->FontBold());
        preview.setItalic(font->FontItalic());
        preview.setUnderline(font->FontUnderline());
        preview.setStrikeOut(font->FontStrikeOut());
        // The label draws its text with the WindowText colour, so the font colour goes through a
        // copy of the palette. Without a bound font, neither the palette nor the label's font
        // changes.
        QPalette palette = LBPreview->palette();
        palette.setColor(QPalette::WindowText, GDIColor(font->FontColor()));
        LBPreview->setPalette(palette);
    }
    LBPreview->setFont(preview);
}

void TKFRM_FontBasic::FontNameChange()
{
    using namespace FRM_FontBasic_impl;
    const QString name = CBFontName->GDIFontName();
    // An empty name is ignored, and the font keeps its last face.
    if (name.isEmpty())
        return;
    Edit<TKClass_Font>(kChangeRecalculate, [&](TKClass_Font& font) {
        font.SetFontName(name);
        UpdatePreview();
        // The order matters: the check has to see the new face, and the box is filled with the
        // character set read back afterwards, which may differ from the one before. The preview
        // can be updated earlier because it does not use the character set.
        font.CheckFontCharSet();
        FillCharSets(name, font.FontCharSet());
    });
}

void TKFRM_FontBasic::SizeChange()
{
    using namespace FRM_FontBasic_impl;
    const std::optional<double> value = TypedValue(EdSize);
    // Text that gives no number and is not blank, such as a half-typed entry, leaves the font
    // alone. A blank edit goes on and stores kEmptySize.
    if (!value && !EdSize->text().trimmed().isEmpty())
        return;
    Edit<TKClass_Font>(kChangeRecalculate, [&](TKClass_Font& font) {
        // Sizes are stored as whole numbers with halves going to the even neighbour: 10.5 becomes
        // 10 and 11.5 becomes 12.
        font.SetFontSize(value ? quint16(RoundHalfEven(*value)) : kEmptySize);
        UpdatePreview();
    });
}

void TKFRM_FontBasic::ColorChange()
{
    using namespace FRM_FontBasic_impl;
    Edit<TKClass_Font>(kChangeRedraw, [&](TKClass_Font& font) {
        font.SetFontColor(CBFontColor->GDIColor());
        UpdatePreview();
    });
}

void TKFRM_FontBasic::CharSetChange()
{
    using namespace FRM_FontBasic_impl;
    // No preview update is needed here, since UpdatePreview does not read the character set.
    Edit<TKClass_Font>(kChangeRedraw, [&](TKClass_Font& font) { font.SetFontCharSet(CBFontCharSet->CharSet()); });
}
