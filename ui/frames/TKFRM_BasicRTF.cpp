/*
 * Edits formatted text in a rich-text control and keeps a toolbar in step with the text at the
 * cursor. A tool button or combo box merges one property into the current character or paragraph
 * format; cursor and format signals then lead back to UpdateButtons and UpdateCombos, which read
 * the format and show it. The text travels as an RTF string: LoadRTF puts it into the document,
 * and LMDREChange writes it back to the bound object unless the frame is being set up or serves a
 * dialog. FInChangeParagraph holds back the toolbar updates while a list is rebuilt, and
 * FColorDest remembers which colour the shared popup is choosing.
 */
#include "ui/frames/TKFRM_BasicRTF.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_FrameModelAccess.h"
#include "core/util/KolvexRtf.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexCharacterPicker.h"
#include "ui/frames/KolvexColorPopup.h"
#include "ui/grid/KolvexCxGridTypes.h"

#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QSignalBlocker>
#include <QtGui/QFontDatabase>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextList>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>

#include <algorithm>
#include <memory>

namespace TKFRM_BasicRTF_impl {
namespace {

constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kRowHeight = 25;
constexpr qreal kIndentStep = 10;

// One toolbar button as data. The pointer to member lets one loop create both rows and still fill
// the frame's named button fields; Toggle marks the buttons that show a state and so must be
// checkable.
struct TButtonDef {
    TKolvexSpeedButton* TKFRM_BasicRTF::*Button;
    const char* Name;
    int Glyph;
    quint16 Hint;
    bool Toggle;
};

// The two rows as stored with the frame.
const TButtonDef kRow1[] = {
    {&TKFRM_BasicRTF::BTBold, "BTBold", 10, 3046, true},
    {&TKFRM_BasicRTF::BTItalic, "BTItalic", 11, 3047, true},
    {&TKFRM_BasicRTF::BTUnderline, "BTUnderline", 12, 3048, true},
    {&TKFRM_BasicRTF::BTSubScript, "BTSubScript", 13, 3699, true},
    {&TKFRM_BasicRTF::BTSuperScript, "BTSuperScript", 14, 5800, true},
    {&TKFRM_BasicRTF::BTFontColor, "BTFontColor", 25, 5801, false},
    {&TKFRM_BasicRTF::BTBkColor, "BTBkColor", 26, 3161, false},
    {&TKFRM_BasicRTF::BTCharmap, "BTCharmap", 23, 5812, false},
};
const TButtonDef kRow2[] = {
    {&TKFRM_BasicRTF::BTIndent, "BTIndent", 21, 5807, false},
    {&TKFRM_BasicRTF::BTAlignLeft, "BTAlignLeft", 15, 5802, true},
    {&TKFRM_BasicRTF::BTAlignCenter, "BTAlignCenter", 16, 5803, true},
    {&TKFRM_BasicRTF::BTAlignRight, "BTAlignRight", 17, 5804, true},
    {&TKFRM_BasicRTF::BTParaDot, "BTParaDot", 19, 5805, true},
    {&TKFRM_BasicRTF::BTParaNumb, "BTParaNumb", 20, 5806, true},
    {&TKFRM_BasicRTF::BTUnIndent, "BTUnIndent", 22, 5808, false},
};

// Used both to light the bullet button and to decide whether a click on it removes bullets, so the
// two agree: a circle or square list shows as bulleted and is switched off by the same button.
bool IsBulletStyle(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare;
}

// The text element among the object's ancestors, or none.
TK_Kolvex* ParentDrawTextOf(const TK_Kolvex* object)
{
    // The search starts at the parent, so the object itself is not a candidate. The result is the
    // model object and not its interface, because the caller needs the object's tree-view methods.
    for (TK_Kolvex* ancestor = object ? object->ParentKolvex : nullptr; ancestor; ancestor = ancestor->ParentKolvex) {
        if (dynamic_cast<IKolvexDrawText*>(ancestor))
            return ancestor;
    }
    return nullptr;
}

} // namespace
} // namespace TKFRM_BasicRTF_impl

// ---------------------------------------------------------------------------------------------
// TKolvexRichEdit

TKolvexRichEdit::TKolvexRichEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

// Asked by the editor before it pastes. A source that carries just a picture has neither text nor
// HTML and is refused here, before insertFromMimeData is reached.
bool TKolvexRichEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source && (source->hasText() || source->hasHtml());
}

// HTML is tested first: a source that offers both forms would otherwise lose its formatting. Plain
// text goes in through the cursor and takes the character format found there.
void TKolvexRichEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source)
        return;
    if (source->hasHtml()) {
        // Formatted text keeps its format; pictures and other objects stay out.
        QString html = source->html();
        // Matches an image tag up to its first closing bracket, in upper or lower case, and leaves
        // the text on both sides. Being static, the pattern is compiled on the first paste and
        // then reused.
        static const QRegularExpression images(QStringLiteral("<img[^>]*>"), QRegularExpression::CaseInsensitiveOption);
        html.remove(images);
        // The source is const and belongs to the caller, so the cleaned HTML goes into a new
        // object. That object holds nothing but HTML, which keeps the base class from picking up
        // another format of the source. It is needed just for the call below.
        auto cleaned = std::make_unique<QMimeData>();
        cleaned->setHtml(html);
        QTextEdit::insertFromMimeData(cleaned.get());
        return;
    }
    if (source->hasText())
        textCursor().insertText(source->text());
}

// ---------------------------------------------------------------------------------------------
// TKFRM_BasicRTF

TKFRM_BasicRTF::TKFRM_BasicRTF(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_BasicRTF_impl;
    SetDesignSize(430, 250);
    FramePanel()->SetPanelStyle(kps_GroupBox);
    PNFont = new TKolvexPanel(FramePanel());
    PNFont->setObjectName(QStringLiteral("PNFont"));
    PNFont->setGeometry(4, 4, 422, 26);
    LMDRichFontCB = new QFontComboBox(PNFont);
    LMDRichFontCB->setObjectName(QStringLiteral("LMDRichFontCB"));
    LMDRichFontCB->setGeometry(0, 2, 200, 22);
    LMDRichFontSizeCB = new QComboBox(PNFont);
    LMDRichFontSizeCB->setObjectName(QStringLiteral("LMDRichFontSizeCB"));
    LMDRichFontSizeCB->setEditable(true);
    LMDRichFontSizeCB->setGeometry(204, 2, 60, 22);

    PNTools = new TKolvexPanel(FramePanel());
    PNTools->setObjectName(QStringLiteral("PNTools"));
    PNTools->setGeometry(4, 30, 422, 2 * kRowHeight);
    PNBt1 = new TKolvexPanel(PNTools);
    PNBt1->setObjectName(QStringLiteral("PNBt1"));
    // The width follows from the table: eight buttons make 8 * 23 = 184 pixels, and the seven of
    // the second row make 161. SetContentFromDialog relies on these widths when it puts the rows
    // side by side.
    PNBt1->setGeometry(0, 0, int(std::size(kRow1)) * kButtonWidth, kButtonHeight);
    PNBt2 = new TKolvexPanel(PNTools);
    PNBt2->setObjectName(QStringLiteral("PNBt2"));
    PNBt2->setGeometry(0, kRowHeight, int(std::size(kRow2)) * kButtonWidth, kButtonHeight);
    const TKolvexImageList* glyphs = GlobalImageList(kil_SmallGlyphImages);
    // The tables differ in length, so they are taken as auto references: that keeps the array type
    // and with it the range loop. Buttons stand edge to edge, at 0, 23, 46 and so on. Without the
    // global image list they are made without icons.
    const auto makeRow = [this, glyphs](TKolvexPanel* row, const auto& definitions) {
        int left = 0;
        for (const TButtonDef& def : definitions) {
            auto* button = new TKolvexSpeedButton(row);
            button->setObjectName(QString::fromLatin1(def.Name));
            button->setGeometry(left, 0, kButtonWidth, kButtonHeight);
            button->setAutoRaise(true);
            button->setCheckable(def.Toggle);
            button->setToolTip(MessageText(def.Hint));
            if (glyphs)
                button->setIcon(glyphs->Icon(def.Glyph));
            // Fills the field named by the table, for example BTBold. The connect calls further
            // down use these fields, so both rows must be made before them.
            this->*def.Button = button;
            left += kButtonWidth;
        }
    };
    makeRow(PNBt1, kRow1);
    makeRow(PNBt2, kRow2);

    LMDBorder = new TKolvexComponentBorder(FramePanel());
    LMDBorder->setObjectName(QStringLiteral("LMDBorder"));
    LMDBorder->SetPanelStyle(kps_Single);
    LMDRE = new TKolvexRichEdit(LMDBorder);
    LMDRE->setObjectName(QStringLiteral("LMDRE"));
    ArrangeEditor();

    FColorPopup = new TKolvexColorPopup(this);
    FColorPopup->OnColorChange = [this](QObject* sender, qint32 color) { PopupColorChange(sender, color); };

    connect(LMDRE, &QTextEdit::textChanged, this, &TKFRM_BasicRTF::LMDREChange);
    // Both signals are needed. The cursor can move to a paragraph with another alignment or list
    // while the character format stays the same, and the format can change without a move, as when
    // Bold is clicked with nothing selected.
    connect(LMDRE, &QTextEdit::cursorPositionChanged, this, &TKFRM_BasicRTF::LMDRESelectionChange);
    connect(LMDRE, &QTextEdit::currentCharFormatChanged, this, &TKFRM_BasicRTF::LMDRESelectionChange);
    // Runs for the user's choice; UpdateCombos blocks the box's signals when it shows a font
    // itself. The update at the end loads the sizes that belong to the new family.
    connect(LMDRichFontCB, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        LMDRE->mergeCurrentCharFormat(format);
        UpdateCombos();
    });
    // The activation signal is sent for user input and not for text set by code, so filling the
    // box in UpdateCombos does not format the text.
    connect(LMDRichFontSizeCB, &QComboBox::textActivated, this, [this](const QString& text) {
        bool ok = false;
        const double size = text.toDouble(&ok);
        // Input that is no number, zero, negative or above 1638 leaves the text as it is: 10.5 is
        // applied, while 0 and 2000 are ignored.
        if (!ok || size <= 0 || size > 1638)
            return;
        QTextCharFormat format;
        format.setFontPointSize(size);
        LMDRE->mergeCurrentCharFormat(format);
    });
    connect(BTBold, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTBoldClick);
    connect(BTItalic, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTItalicClick);
    connect(BTUnderline, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTUnderlineClick);
    connect(BTSubScript, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTSubScriptClick);
    connect(BTSuperScript, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTSuperScriptClick);
    connect(BTAlignLeft, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTAlignLeftClick);
    connect(BTAlignCenter, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTAlignCenterClick);
    connect(BTAlignRight, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTAlignRightClick);
    connect(BTParaDot, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTParaDotClick);
    connect(BTParaNumb, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTParaNumbClick);
    connect(BTIndent, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTIndentClick);
    connect(BTUnIndent, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTUnIndentClick);
    connect(BTFontColor, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTFontColorClick);
    connect(BTBkColor, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTBkColorClick);
    connect(BTCharmap, &QToolButton::clicked, this, &TKFRM_BasicRTF::BTCharmapClick);
    UpdateCombos();
    UpdateButtons();
}

TKFRM_BasicRTF::~TKFRM_BasicRTF() = default;

void TKFRM_BasicRTF::resizeEvent(QResizeEvent* event)
{
    TK3PropertyFrame::resizeEvent(event);
    ArrangeEditor();
}

void TKFRM_BasicRTF::ArrangeEditor()
{
    // A resize can arrive while the constructor is still running. The two panels used below are
    // made before the border, so testing the border covers them as well.
    if (!LMDBorder)
        return;
    const int top = PNTools->y() + PNTools->height();
    const int width = std::max(40, FramePanel()->width() - 8);
    PNFont->resize(width, PNFont->height());
    PNTools->resize(width, PNTools->height());
    // With the design size of 430 by 250 and both tool rows, top is 30 + 50 = 80, the width 422
    // and the height 250 - 80 - 4 = 166. The editor sits one pixel inside, at 420 by 164. The
    // minimum values keep the sizes positive in a very small frame.
    LMDBorder->setGeometry(4, top, width, std::max(20, FramePanel()->height() - top - 4));
    LMDRE->setGeometry(1, 1, LMDBorder->width() - 2, LMDBorder->height() - 2);
}

// Shared by the frame and dialog modes; the caller holds the setup guard, so that LMDREChange does
// not take the loading for an edit. The cursor goes to the start so that the combo boxes show the
// format of the beginning of the text.
void TKFRM_BasicRTF::LoadRTF(const QString& AContent)
{
    SetRichEditRTFString(AContent, LMDRE->document());
    QTextCursor cursor = LMDRE->textCursor();
    cursor.movePosition(QTextCursor::Start);
    LMDRE->setTextCursor(cursor);
    UpdateCombos();
}

void TKFRM_BasicRTF::SetupEdits()
{
    TKFrameSetup setup(this);
    // Set back before loading, because the same frame may have served a dialog earlier and
    // LMDREChange would then keep ignoring edits.
    FUseInDialog = false;
    LoadRTF(FPropKolvex ? FPropKolvex->RTFText() : QString());
    UpdateButtons();
}

void TKFRM_BasicRTF::SetContentFromDialog(const QString& AContent)
{
    TKFrameSetup setup(this);
    FUseInDialog = true;
    LoadRTF(AContent);
    // The test lets the method run more than once: when the rows already share a line, the tool
    // panel must not shrink again. The first time, the second row moves to x = 184 + 5 = 189, the
    // panel goes from 50 to 25 pixels and the editor gains the difference.
    if (PNBt2->y() != PNBt1->y()) {
        // One tool row: the second row beside the first.
        PNBt2->move(PNBt1->x() + PNBt1->width() + 5, PNBt1->y());
        PNTools->resize(PNTools->width(), PNTools->height() - 25);
        ArrangeEditor();
    }
    UpdateButtons();
}

QString TKFRM_BasicRTF::GetContentFromDialog() const
{
    return GetRichEditRTFString(LMDRE->document());
}

void TKFRM_BasicRTF::InsertText(const QString& Value)
{
    LMDRE->textCursor().insertText(Value);
}

// Leaves FUseInDialog as it was, so whether later edits are written back depends on the mode set
// before and on a bound object. A null pointer fails the cast and ends the method like an object
// of the wrong kind.
void TKFRM_BasicRTF::SetContentFromFrame(const QString& AContent, TK_Kolvex* ParentDrawText)
{
    auto* drawText = dynamic_cast<IKolvexDrawText*>(ParentDrawText);
    if (!drawText)
        return;
    TKFrameSetup setup(this);
    TK_Kolvex* font = drawText->GetFont();
    const auto* params = dynamic_cast<IKolvexFontParams*>(font);
    QFont platformFont = LMDRE->document()->defaultFont();
    // Without font parameters the document's present default font stays, and the text is shown
    // without colours or alignment. A successful cast also proves that font is not null, which the
    // colour lookups below need.
    if (params)
        params->GetFontParams(platformFont);
    LMDRE->document()->setDefaultFont(platformFont);
    LMDRE->setPlainText(AContent);
    QTextCursor cursor = LMDRE->textCursor();
    cursor.select(QTextCursor::Document);
    if (params) {
        QTextBlockFormat block;
        if (params->GetTextAlignCenter())
            block.setAlignment(Qt::AlignHCenter);
        else if (params->GetTextAlignRight())
            block.setAlignment(Qt::AlignRight);
        // Left alignment sets no property, so there is nothing to merge for it and the paragraphs
        // keep what they have.
        if (block.hasProperty(QTextFormat::BlockAlignment))
            cursor.mergeBlockFormat(block);
        QTextCharFormat chars;
        chars.setFont(platformFont);
        chars.setForeground(KolvexCxColor(font->GetPVWord32(IKolvexFontParams::FontPropTextColor)));
        // A transparent font leaves the background unset instead of giving it a colour.
        // OpenColorPopup tells the two apart by the presence of that property.
        if (!font->GetPVBoolean(IKolvexFontParams::FontPropTransparent))
            chars.setBackground(KolvexCxColor(font->GetPVWord32(IKolvexFontParams::FontPropBackColor)));
        cursor.mergeCharFormat(chars);
    }
    // The selection served to format the whole text. It is dropped before the cursor goes to the
    // editor, or the user would see the text marked and replace it with the first key.
    cursor.clearSelection();
    LMDRE->setTextCursor(cursor);
    UpdateCombos();
    UpdateButtons();
}

// Runs after a change of text or format. The value is stored before PropertyChange, so that
// whoever reacts to the report already finds the new RTF in the object.
void TKFRM_BasicRTF::LMDREChange()
{
    using namespace TKFRM_BasicRTF_impl;
    if (FInSetup || FUseInDialog || !FPropKolvex)
        return;
    FPropKolvex->SetRTFText(GetRichEditRTFString(LMDRE->document()));
    PropertyChange(ChangeRTFText);
    // An enclosing text element has its tree node name refreshed at once, with the edit already
    // stored.
    if (TK_Kolvex* drawText = ParentDrawTextOf(FPropKolvex))
        drawText->TreeViewUI_RefreshNodeName();
}

void TKFRM_BasicRTF::LMDRESelectionChange()
{
    if (FInChangeParagraph)
        return;
    UpdateButtons();
    UpdateCombos();
}

// Shows the format at the cursor. A character format may leave family or size open; then the
// document's default font supplies them, so the boxes are not left empty.
void TKFRM_BasicRTF::UpdateCombos()
{
    const QTextCharFormat format = LMDRE->currentCharFormat();
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() || families.first().isEmpty() ? LMDRE->document()->defaultFont().family()
                                                                             : families.first();
    const qreal size = format.fontPointSize() > 0 ? format.fontPointSize()
                                                  : LMDRE->document()->defaultFont().pointSizeF();
    // Setting the font would otherwise raise currentFontChanged, whose handler merges the font
    // into the text: moving the cursor would format the text. The blockers last until the method
    // ends.
    const QSignalBlocker fontBlocker(LMDRichFontCB);
    const QSignalBlocker sizeBlocker(LMDRichFontSizeCB);
    LMDRichFontCB->setCurrentFont(QFont(family));
    QList<int> sizes = QFontDatabase::pointSizes(family);
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    LMDRichFontSizeCB->clear();
    for (int points : std::as_const(sizes))
        LMDRichFontSizeCB->addItem(QString::number(points));
    // Comes last because clearing and filling the list changes the edit text. The size need not be
    // in the list: 10.5 is shown as 10.5 and 12 as 12, with at most four significant digits.
    LMDRichFontSizeCB->setEditText(QString::number(size, 'g', 4));
}

// The check marks are derived from the text and not from the clicks. A checkable button flips by
// itself when clicked, so the click handlers call this method to put it back in line with the
// format.
void TKFRM_BasicRTF::UpdateButtons()
{
    using namespace TKFRM_BasicRTF_impl;
    if (FInChangeParagraph)
        return;
    const QTextCharFormat format = LMDRE->currentCharFormat();
    // Weights above medium count as bold. BTBoldClick uses the same limit, so a demi-bold text
    // shows as bold and a click makes it normal.
    BTBold->setChecked(format.fontWeight() > QFont::Medium);
    BTItalic->setChecked(format.fontItalic());
    BTUnderline->setChecked(format.fontUnderline());
    BTSubScript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    BTSuperScript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    const Qt::Alignment align = LMDRE->alignment() & Qt::AlignHorizontal_Mask;
    BTAlignCenter->setChecked(bool(align & Qt::AlignHCenter));
    BTAlignRight->setChecked(bool(align & Qt::AlignRight));
    // Left is what remains when no other alignment is set, which also covers text with no
    // horizontal flag. Justified text lights none of the three buttons.
    BTAlignLeft->setChecked(!(align & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    const QTextList* list = LMDRE->textCursor().currentList();
    BTParaDot->setChecked(list && IsBulletStyle(list->format().style()));
    // Just decimal lists count as numbered; a list with letters or Roman numerals lights neither
    // list button.
    BTParaNumb->setChecked(list && list->format().style() == QTextListFormat::ListDecimal);
}

void TKFRM_BasicRTF::BTBoldClick()
{
    QTextCharFormat format;
    // The format at the cursor decides for the whole selection: a mixed selection becomes
    // uniformly bold or uniformly normal. Since the merged format holds the weight alone, family,
    // size and colour stay.
    format.setFontWeight(LMDRE->currentCharFormat().fontWeight() > QFont::Medium ? QFont::Normal : QFont::Bold);
    LMDRE->mergeCurrentCharFormat(format);
    UpdateButtons();
}

void TKFRM_BasicRTF::BTItalicClick()
{
    QTextCharFormat format;
    format.setFontItalic(!LMDRE->currentCharFormat().fontItalic());
    LMDRE->mergeCurrentCharFormat(format);
    UpdateButtons();
}

void TKFRM_BasicRTF::BTUnderlineClick()
{
    QTextCharFormat format;
    format.setFontUnderline(!LMDRE->currentCharFormat().fontUnderline());
    LMDRE->mergeCurrentCharFormat(format);
    UpdateButtons();
}

void TKFRM_BasicRTF::BTSubScriptClick()
{
    // Applied to the selection, or without one to what is typed next.
    QTextCharFormat format;
    // Subscript and superscript are values of one property, so switching one on switches the other
    // off, and a second click returns to the normal position.
    format.setVerticalAlignment(LMDRE->currentCharFormat().verticalAlignment() == QTextCharFormat::AlignSubScript
                                    ? QTextCharFormat::AlignNormal
                                    : QTextCharFormat::AlignSubScript);
    LMDRE->mergeCurrentCharFormat(format);
    UpdateButtons();
}

void TKFRM_BasicRTF::BTSuperScriptClick()
{
    QTextCharFormat format;
    format.setVerticalAlignment(LMDRE->currentCharFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript
                                    ? QTextCharFormat::AlignNormal
                                    : QTextCharFormat::AlignSuperScript);
    LMDRE->mergeCurrentCharFormat(format);
    UpdateButtons();
}

void TKFRM_BasicRTF::BTAlignLeftClick()
{
    // Clicking the button of the alignment already in force changes no text but unchecks the
    // button, so the update below is what lights it again.
    LMDRE->setAlignment(Qt::AlignLeft);
    UpdateButtons();
}

void TKFRM_BasicRTF::BTAlignCenterClick()
{
    LMDRE->setAlignment(Qt::AlignHCenter);
    UpdateButtons();
}

void TKFRM_BasicRTF::BTAlignRightClick()
{
    LMDRE->setAlignment(Qt::AlignRight);
    UpdateButtons();
}

// Takes the selected paragraphs out of their lists and, unless the wanted kind was already there,
// makes one new list of them. Clicking numbering on a bulleted paragraph therefore converts it,
// and a second click leaves plain paragraphs.
void TKFRM_BasicRTF::ToggleList(int Style)
{
    using namespace TKFRM_BasicRTF_impl;
    const auto style = QTextListFormat::Style(Style);
    QTextCursor cursor = LMDRE->textCursor();
    FInChangeParagraph = true;
    // The edit block joins the removals and the new list into one undo step.
    cursor.beginEditBlock();
    const QTextList* current = cursor.currentList();
    // Must be worked out before the loop: once the paragraphs have left their lists, the cursor
    // has no current list and the pointer must not be used any more.
    const bool has = current
        && (style == QTextListFormat::ListDecimal ? current->format().style() == QTextListFormat::ListDecimal
                                                  : IsBulletStyle(current->format().style()));
    // The paragraphs of the selection leave their lists.
    const int first = cursor.document()->findBlock(cursor.selectionStart()).blockNumber();
    const int last = cursor.document()->findBlock(cursor.selectionEnd()).blockNumber();
    // Both ends are included, so without a selection the loop handles the cursor's paragraph
    // alone. Leaving a list does not change the number of paragraphs, so the block numbers stay
    // valid throughout.
    for (int number = first; number <= last; ++number) {
        const QTextBlock block = cursor.document()->findBlockByNumber(number);
        if (QTextList* list = block.textList())
            list->remove(block);
    }
    if (!has) {
        QTextListFormat format;
        format.setStyle(style);
        format.setIndent(1);
        format.setProperty(KolvexRtfListStartProperty, 1);
        cursor.createList(format);
    }
    cursor.endEditBlock();
    // Cleared after the edit block has closed, since the document may send its signals at that
    // point. The toolbar is then updated once, from the finished state.
    FInChangeParagraph = false;
    UpdateButtons();
}

void TKFRM_BasicRTF::BTParaDotClick()
{
    ToggleList(QTextListFormat::ListDisc);
}

void TKFRM_BasicRTF::BTParaNumbClick()
{
    ToggleList(QTextListFormat::ListDecimal);
}

void TKFRM_BasicRTF::ChangeIndent(qreal Delta)
{
    // The first line moves by the step (never left of 0); the hanging indent of the other
    // lines stays where it can.
    QTextCursor cursor = LMDRE->textCursor();
    // The values come from the paragraph at the cursor, and the merge below gives the result to
    // each paragraph of the selection.
    const QTextBlockFormat current = cursor.blockFormat();
    const qreal left = current.leftMargin();
    const qreal first = current.textIndent();
    const qreal start = std::max<qreal>(0, left + first + Delta);
    const qreal newLeft = std::max<qreal>(0, start - first);
    QTextBlockFormat format;
    format.setLeftMargin(newLeft);
    format.setTextIndent(start - newLeft);
    cursor.mergeBlockFormat(format);
}

void TKFRM_BasicRTF::BTIndentClick()
{
    using namespace TKFRM_BasicRTF_impl;
    ChangeIndent(-kIndentStep);
}

void TKFRM_BasicRTF::BTUnIndentClick()
{
    using namespace TKFRM_BasicRTF_impl;
    ChangeIndent(kIndentStep);
}

void TKFRM_BasicRTF::OpenColorPopup(qint32 Destination, TKolvexSpeedButton* Button)
{
    // The popup serves both colours and answers later through PopupColorChange, so the destination
    // has to be kept until then.
    FColorDest = Destination;
    const QTextCharFormat format = LMDRE->currentCharFormat();
    QColor color;
    // A format without a colour of its own is drawn in the palette's colours, so the popup starts
    // from those. Reading the unset brush would give a colour that is not on the screen.
    if (Destination == 1)
        color = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                 : LMDRE->palette().color(QPalette::Text);
    else
        color = format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                                                 : LMDRE->palette().color(QPalette::Base);
    FColorPopup->SetColor(KolvexCxWindowsColor(color));
    FColorPopup->popup(Button->mapToGlobal(Button->rect().bottomLeft()));
}

void TKFRM_BasicRTF::BTFontColorClick()
{
    OpenColorPopup(1, BTFontColor);
}

void TKFRM_BasicRTF::BTBkColorClick()
{
    OpenColorPopup(2, BTBkColor);
}

// Applies the colour to the selection, or to what is typed next. A destination other than 1 means
// the background. The tool buttons do not show colours, so none has to be updated.
void TKFRM_BasicRTF::PopupColorChange(QObject*, qint32 NewColor)
{
    QTextCharFormat format;
    if (FColorDest == 1)
        format.setForeground(KolvexCxColor(quint32(NewColor)));
    else
        format.setBackground(KolvexCxColor(quint32(NewColor)));
    LMDRE->mergeCurrentCharFormat(format);
}

void TKFRM_BasicRTF::BTCharmapClick()
{
    QString character;
    if (ExecuteCharacterPicker(LMDRE->currentFont(), BTCharmap->PopupPos(), character))
        InsertText(character);
    // The focus returns to the text whether or not a character was chosen, so typing can go on at
    // once.
    LMDRE->setFocus();
}
