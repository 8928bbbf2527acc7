// The standard layer sheet (DIN 4022 form): the form's data, its settings, drawing a page and a
// layer block through the world system, lines, fonts and pictures of the graphics primitives,
// and printing the layers of a table on the printer.
#include "projects/KolvexDIN4022.h"
#include "projects/TK_KolvexObject.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <limits>

using namespace Qt::StringLiterals;

namespace DIN4022 {

namespace {

// The values follow the rows of the form, with the remarks last. An empty macro leaves its row
// blank without a translation. The ERGBEM entry is a bare field name: DIN4022_DrawLayer looks that
// field up itself.
constexpr TMacros kKind1 = {1,           "$PETRO$",  "ERGBEM",    "$BESCHBG$", "$BESCHBV$", "$FARBE$",
                            "$GENESE@K$", "$STRAT$", "$GRUPPE@C$", "$%KALK@R$", "$BEMERK$"};
constexpr TMacros kKind2 = {2, "$PETVERB$", "ERGBEM", "", "", "$FARBVERB$", "$GENESE1$", "$STRAT$", "", "", ""};
constexpr TMacros kKind3 = {3,      "$SART[ ]$$PETRO$", "ERGBEM",     "$BESCHBG$", "$BESCHBV$", "$FARBE$",
                            "",     "$STRAT$",          "$GRUPPE@C$", "$%KALK@R$", "$INTNOTIZ$"};

const QString kSection = u"DIN4022"_s;

// Binds the lookup to the form's own registry section, so callers pass just the value name and its
// default.
bool readBool(const QString& name, bool defaultValue)
{
    return ReadSystemRegistryBool(QString(), kSection, name, defaultValue);
}

QString readText(const QString& name, const QString& defaultValue)
{
    return ReadSystemRegistryString(QString(), kSection, name, defaultValue);
}

} // namespace

const TMacros& MacrosOfTable(const QString& TabDesc)
{
    // The comparison ignores case. Unknown descriptions, including an empty one, end up with the
    // first set, so the caller gets usable macros for every table.
    if (TabDesc.compare(u"SNHYSV1"_s, Qt::CaseInsensitive) == 0)
        return kKind2;
    if (TabDesc.compare(u"S3SCHDAT"_s, Qt::CaseInsensitive) == 0
        || TabDesc.compare(u"PMVSCHS3"_s, Qt::CaseInsensitive) == 0)
        return kKind3;
    return kKind1;
}

TSettings ReadSettings()
{
    // Everything is read again on each call. DIN4022_DrawPage and DIN4022_DrawLayer call it for
    // themselves, while font size and depth decimals are read once per print and handed down.
    TSettings settings;
    settings.FontSize = GetDIN4022FontSize();
    settings.DepthDecimals = GetDIN4022DepthDecimals();
    settings.DrawComments = readBool(u"DrawComments"_s, true);
    settings.DrawLevelText = readBool(u"DrawLevelText"_s, false);
    settings.DrawPageText = readBool(u"DrawPageText"_s, false);
    settings.PageText = readText(u"PageText"_s, QString());
    // The member's own initial value serves as default here and for the location, so an unset
    // entry keeps the text the structure starts with.
    settings.ProjectText = readText(u"ProjectText"_s, settings.ProjectText);
    settings.LocationText = readText(u"LocationText"_s, settings.LocationText);
    settings.LevelText = readText(u"LevelText"_s, QString());
    settings.DrawLogo = readBool(u"DrawLogo"_s, false);
    settings.LogoFileName = readText(u"LogoFileName"_s, QString());
    return settings;
}

QString CleanRemark(const QString& Remark, const QString& ConversionMessage)
{
    QString text = Remark;
    if (!ConversionMessage.isEmpty()) {
        // Everything from the conversion message on is dropped. A second cut removes a line of "="
        // as long as the message, which may stand above it: with the message "Abc", "Sand===Abc x"
        // becomes first "Sand===" and then "Sand".
        const qsizetype at = text.indexOf(ConversionMessage, 0, Qt::CaseInsensitive);
        if (at >= 0)
            text.truncate(at);
        const QString rule(ConversionMessage.size(), u'=');
        const qsizetype ruleAt = text.indexOf(rule);
        if (ruleAt >= 0)
            text.truncate(ruleAt);
    }
    // The number sign is shown as the diameter sign.
    text.replace(u'#', QChar(0x00D8));
    return text;
}

QString SubLayerMacro(qint32 DepthDecimals)
{
    // The same number of decimals goes into both depth fields; with 2 they read DEPTHFROM@.2 and
    // DEPTHTO@.2. The backslashes mark line breaks, which is why the text is translated with
    // to_UseChar13 and drawn as several lines.
    const QString n = QString::number(DepthDecimals);
    return u"Unter-\\schicht\\$[\\von\\]DEPTHFROM@."_s + n + u"$$[\\bis\\]DEPTHTO@."_s + n + u"$"_s;
}

QString SEP3GroundWaterText(quint8 Kind)
{
    // Kinds without a text give an empty string, so their entry starts directly with the depth.
    switch (Kind) {
    case 1:
        return u"Grundwasser angetroffen bei "_s;
    case 2:
        return u"gefallen bis "_s;
    case 3:
        return u"gestiegen bis "_s;
    case 4:
        return u"Ruhewasserstand bei "_s;
    case 7:
        return u"versickert bei "_s;
    default:
        return {};
    }
}

} // namespace DIN4022

namespace TK_KolvexObject_DIN4022_impl {
namespace {

using namespace DIN4022;

constexpr quint16 kMsgPage = 9054;
constexpr quint16 kMsgAttachment = 9055;
constexpr quint16 kMsgDrillingTime = 9058;
constexpr quint16 kMsgConversionMessages = 9108;

// The fonts and lines of the form, made once per print.
class TFormTools {
public:
    // The members are held as base class owners, and the casts below rely on the classes requested
    // here. The default line keeps the properties it is created with.
    TFormTools()
        : FFont(TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TKClass_Font>()))
        , FFrame(TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TKClass_Line>()))
        , FThin(TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TKClass_Line>()))
        , FDefault(TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TKClass_Line>()))
    {
        auto* frame = static_cast<TKClass_Line*>(FFrame.get());
        frame->SetStyle(1);
        frame->SetColor(0);
        frame->SetExtendedPen(false);
        frame->SetWidth(3);
        auto* thin = static_cast<TKClass_Line*>(FThin.get());
        thin->SetStyle(1);
        thin->SetColor(0);
        thin->SetExtendedPen(false);
        thin->SetWidth(0);
    }
    // There is one font object, and each call sets all its properties anew. Every reference
    // returned earlier points to the same object and changes with it, so the wanted style has to
    // be requested again after another one was used.
    TKClass_Font& Font(qint32 size, bool bold, quint16 align)
    {
        auto* font = static_cast<TKClass_Font*>(FFont.get());
        font->SetFontName(u"Arial"_s);
        font->SetFontSize(quint16(size));
        font->SetFontBold(bold);
        font->SetFontItalic(false);
        font->SetFontColor(0);
        font->SetTransparent(true);
        font->SetTextAlign(align);
        return *font;
    }
    const TKClass_Line& Frame() const { return *static_cast<const TKClass_Line*>(FFrame.get()); }
    const TKClass_Line& Thin() const { return *static_cast<const TKClass_Line*>(FThin.get()); }
    const TKClass_Line& DefaultLine() const { return *static_cast<const TKClass_Line*>(FDefault.get()); }

private:
    TKOwned<TK_Kolvex> FFont;
    TKOwned<TK_Kolvex> FFrame;
    TKOwned<TK_Kolvex> FThin;
    TKOwned<TK_Kolvex> FDefault;
};

TFormTools& tools()
{
    // Created on the first use in a thread and kept until that thread ends, so threads do not
    // change each other's font.
    thread_local TFormTools formTools;
    return formTools;
}

void line(TKolvexDC& dc, const TWO_System& world, const TKClass_Line& pen, const TLine& l, qint32 dy = 0)
{
    // The shift applies to both ends and is in world units, which lets one table of lines serve
    // every block of a page.
    pen.DrawDCWorld(dc, world, l.X1, l.Y1 + dy, l.X2, l.Y2 + dy);
}

// One line of text at a world point.
void text(TKolvexDC& dc, const TWO_System& world, TKClass_Font& font, qint32 x, qint32 y, const QString& value)
{
    if (value.isEmpty())
        return;
    // The font is selected for the scale of this world and released straight after drawing, so the
    // device keeps no font between two texts.
    font.SelectFont(world, dc, true, false);
    font.DrawText(dc, world.ConWX(x), world.ConWY(y), value);
    font.ReleaseFont(dc);
}

// Lines of text wrapped in the world box from line Start, at most MaxLines (-1 all); returns the
// next line to draw, -1 when all are drawn.
qint32 boxText(TKolvexDC& dc, const TWO_System& world, TKClass_Font& font, qint32 x1, qint32 y1, qint32 x2,
               const QString& value, qint32 maxLines, qint32 start)
{
    // Reports an empty text as completely drawn, which is how callers read -1.
    if (value.isEmpty())
        return -1;
    // Top and bottom are the same, so the box gives just the position and the wrapping width. The
    // number of lines is limited by maxLines, not by the height.
    TKRect rect{world.ConWX(x1), world.ConWY(y1), world.ConWX(x2), world.ConWY(y1)};
    qint32 next = start;
    font.SelectFont(world, dc, true, false);
    // Takes the first line to draw in next and leaves there the line to go on with, which is
    // passed on to the caller.
    font.DrawMultiLineText(dc, world, value, rect, false, maxLines, next);
    font.ReleaseFont(dc);
    return next;
}

constexpr quint16 kAlignLeftTop = ktal_Left | ktal_Top;
constexpr quint16 kAlignCentreTop = ktal_Center | ktal_Top;
constexpr quint16 kAlignRightTop = ktal_Right | ktal_Top;
constexpr quint16 kAlignCentreBottom = ktal_Center | ktal_Bottom;

QString depthText(double depth, qint32 decimals) { return FloatToStrFixedLocal(depth, decimals); }

} // namespace
} // namespace TK_KolvexObject_DIN4022_impl

// ---- Drawing ----

void TKClass_KolvexObject::DIN4022_DrawFieldChars(TKolvexDC& DrawDC, const TWO_System& World, qint32 BlockNumber) const
{
    using namespace TK_KolvexObject_DIN4022_impl;
    // Block 0 is the unshifted position that DIN4022_DrawPage fills itself; layer blocks are moved
    // down by whole block heights.
    const qint32 dy = kBlockHeight * BlockNumber;
    for (const TLine& l : kFieldLines)
        line(DrawDC, World, tools().DefaultLine(), l, dy);
    // Leaves the shared font bold and at size 8, so callers have to set their own font after this
    // call.
    TKClass_Font& font = tools().Font(8, true, kAlignLeftTop);
    for (const TLabel& label : kFieldLabels)
        text(DrawDC, World, font, label.X, label.Y + dy, QString::fromLatin1(label.Text));
}

// Draws the parts of a page that do not depend on a layer, ending with the field characters of
// block 0. ActSeite is just printed as the page number, and a null or empty logo is left out.
void TKClass_KolvexObject::DIN4022_DrawPage(TKolvexDC& DrawDC, const TWO_System& World, qint32 ActSeite,
                                            TSJPGImage* AnLogo) const
{
    using namespace TK_KolvexObject_DIN4022_impl;
    const TSettings settings = ReadSettings();
    // Frame and lines.
    const TKClass_Line& frame = tools().Frame();
    line(DrawDC, World, frame, {kFrameRect.X1, kFrameRect.Y1, kFrameRect.X2, kFrameRect.Y1});
    line(DrawDC, World, frame, {kFrameRect.X2, kFrameRect.Y1, kFrameRect.X2, kFrameRect.Y2});
    line(DrawDC, World, frame, {kFrameRect.X2, kFrameRect.Y2, kFrameRect.X1, kFrameRect.Y2});
    line(DrawDC, World, frame, {kFrameRect.X1, kFrameRect.Y2, kFrameRect.X1, kFrameRect.Y1});
    for (const TLine& l : kFrameLines)
        line(DrawDC, World, frame, l);
    for (const TLine& l : kThinLines)
        line(DrawDC, World, tools().Thin(), l);
    if (settings.DrawLevelText)
        line(DrawDC, World, tools().Thin(), kLevelTextLine);
    // Logo.
    if (AnLogo && !AnLogo->IsEmpty()) {
        // The image is drawn in device pixels, so the corners are converted from the world first.
        TKRect rect{World.ConWX(kLogoRect.X1), World.ConWY(kLogoRect.Y1), World.ConWX(kLogoRect.X2),
                    World.ConWY(kLogoRect.Y2)};
        AnLogo->DrawWithoutEffects(DrawDC, rect, false);
    }
    // Page texts.
    for (const TPageText& t : kPageTexts) {
        // Titles are size 14, not bold and centred. The other texts are bold at size 8, and their
        // style decides between left and centred.
        TKClass_Font& font = t.Style == pts_Title ? tools().Font(14, false, kAlignCentreTop)
                                                  : tools().Font(8, true, t.Style == pts_Left ? kAlignLeftTop
                                                                                               : kAlignCentreTop);
        text(DrawDC, World, font, t.X, t.Y, GetResMessage(t.MessageID));
    }
    {
        TKClass_Font& font = tools().Font(8, true, kAlignCentreTop);
        // The labels are counted from 1, so the first position shows "1".
        for (size_t i = 0; i < kColumnNumberX.size(); ++i)
            text(DrawDC, World, font, kColumnNumberX[i], kColumnNumberY, QString::number(i + 1));
    }
    // Stays valid for the texts below, since no other font is requested before the location text.
    // A call to Font in between would change their style too.
    TKClass_Font& left = tools().Font(8, true, kAlignLeftTop);
    text(DrawDC, World, left, kPageNumberX, kPageNumberY, GetResMessage(kMsgPage) + u' ' + QString::number(ActSeite));
    if (settings.DrawPageText) {
        text(DrawDC, World, left, 1720, 170, GetResMessage(kMsgAttachment));
        const QString pageText =
            SpaceAfterPunctuation(TRANSLATE_GeneralData(settings.PageText, TSVO_TransOpts(to_UseChar13), 0));
        // Two lines at most; the returned next line is ignored, so a longer text is cut off there.
        boxText(DrawDC, World, left, 1720, 210, 1990, pageText, 2, 0);
    }
    text(DrawDC, World, left, 320, 365, TRANSLATE_GeneralData(settings.ProjectText, TSVO_TransOpts(), 0));
    // The drilling time; a field the object type lacks has no value (its macro would stay as written).
    const auto generalValue = [this](const QString& field) {
        // The field name is wrapped in "$" to form a macro, so "BOHRZ_VON" is translated as
        // "$BOHRZ_VON$".
        return GENDATA_HasField(field) ? TRANSLATE_GeneralData(u'$' + field + u'$', TSVO_TransOpts(), 0) : QString();
    };
    const QString from = generalValue(u"BOHRZ_VON"_s);
    const QString to = generalValue(u"BOHRZ_BIS"_s);
    // With both dates the heading and two lines appear, with just the start a single date.
    // Everything else, including an end without a start, falls back to BEARB_DAT, and without that
    // nothing is drawn.
    if (!from.isEmpty() && !to.isEmpty()) {
        text(DrawDC, World, left, 1720, 365, GetResMessage(kMsgDrillingTime));
        text(DrawDC, World, left, 1720, 405, u"von:"_s);
        text(DrawDC, World, left, 1720, 445, u"bis:"_s);
        text(DrawDC, World, left, 1800, 405, from);
        text(DrawDC, World, left, 1800, 445, to);
    } else if (!from.isEmpty()) {
        text(DrawDC, World, left, 1720, 365, u"Datum: "_s + from);
    } else {
        const QString edited = generalValue(u"BEARB_DAT"_s);
        text(DrawDC, World, left, 1720, 365, edited.isEmpty() ? QString() : u"Datum: "_s + edited);
    }
    if (settings.DrawLevelText) {
        const QString level = TRANSLATE_GeneralData(u"$ZCOORDB$"_s, TSVO_TransOpts(), 0);
        text(DrawDC, World, left, 1420, 435, settings.LevelText + u' ' + level + u'm');
    }
    // Changes the shared font to size 10, so the texts using the left reference have to be drawn
    // before it.
    TKClass_Font& location = tools().Font(10, true, kAlignLeftTop);
    text(DrawDC, World, location, 320, 430, TRANSLATE_GeneralData(settings.LocationText, TSVO_TransOpts(), 0));
    DIN4022_DrawFieldChars(DrawDC, World, 0);
}

// Draws one block of a layer and returns true once nothing is left. BisProb and BisBemerk carry
// the state between calls: 0 is the start, -1 means finished, other values are the next sample and
// the next remark line. The caller starts each layer with both at 0 and passes them unchanged with
// the next block number until the result is true.
bool TKClass_KolvexObject::DIN4022_DrawLayer(TKolvexDC& DrawDC, const TWO_System& World, const TKClass_Record& Layer,
                                             const TKClass_TableStructure& LayerStructure, bool IsSubSchicht,
                                             double ActLG, double ActHG, const TKClass_Table* LayerSampleTable,
                                             quint16 LanguageID, qint32 BlockNumber, qint32 FontSize,
                                             qint32 DepthDecimals, qint32& BisProb, qint32& BisBemerk,
                                             bool DrawLines)
{
    using namespace TK_KolvexObject_DIN4022_impl;
    const TSettings settings = ReadSettings();
    // Taken before the cursors move. The depth and the rows a) to i) belong to this block alone;
    // continuation blocks hold just remarks and samples.
    const bool firstBlock = BisProb == 0 && BisBemerk == 0;
    const qint32 dy = kBlockHeight * BlockNumber;
    const QString tabDesc = LayerStructure.Description() ? LayerStructure.Description()->Tab_Desc() : QString();
    const TMacros& macros = MacrosOfTable(tabDesc);
    const qint32 rowLines = RowLineLimit(FontSize);
    // Rows refer to one of four level lines. A row with a higher level gets position 0.
    const auto rowTop = [dy](const TRow& row) { return row.Level < 4 ? kLevels[size_t(row.Level)] + dy + kRowTop : 0; };
    const auto translated = [&](const char* macro, TSVO_TransOpts options) {
        return QByteArrayView(macro).isEmpty()
                   ? QString()
                   : TRANSLATE_RecordData(QString::fromLatin1(macro), &Layer, &LayerStructure, options, LanguageID);
    };
    // Must run before the layer's font is requested, because it changes the shared font.
    if (firstBlock && DrawLines)
        DIN4022_DrawFieldChars(DrawDC, World, BlockNumber);
    TKClass_Font& font = tools().Font(FontSize, false, kAlignLeftTop);
    if (firstBlock) {
        // Column 1.
        if (IsSubSchicht) {
            TKClass_Font& centred = tools().Font(FontSize, false, kAlignCentreTop);
            const QString sub = TRANSLATE_RecordData(SubLayerMacro(DepthDecimals), &Layer, &LayerStructure,
                                                     TSVO_TransOpts(to_UseChar13), LanguageID);
            // The depth text is centred on the middle of its column. The right edge of the box is
            // set to the largest number, so its width causes no wrapping and the lines break where
            // the macro says so.
            const qint32 middle = (kSubLayerXFrom + kSubLayerXTo) / 2;
            TKRect rect{World.ConWX(middle), World.ConWY(kLevels[0] + dy + kRowTop),
                        std::numeric_limits<qint32>::max(), World.ConWY(kLevels[0] + dy + kRowTop)};
            centred.SelectFont(World, DrawDC, true, false);
            centred.DrawMultiLineText(DrawDC, World, sub, rect, false, -1);
            centred.ReleaseFont(DrawDC);
        } else {
            TKClass_Font& bottom = tools().Font(FontSize, false, kAlignCentreBottom);
            // A normal layer shows its lower depth, standing on the line of level 2.
            text(DrawDC, World, bottom, 360, kLevels[2] + dy, depthText(ActLG, DepthDecimals));
        }
        // Both branches above have changed the shared font; this puts it back to the style that
        // the reference named font is used with below.
        tools().Font(FontSize, false, kAlignLeftTop);
        // Rows a) and b).
        const qint32 ergbem = LayerStructure.FieldDefs() ? LayerStructure.FieldDefs()->FindFieldIndex(u"ERGBEM"_s) : -1;
        // A table without this field is treated like an empty one, and row b) can then take the
        // rest of row a).
        const QString remarkB = ergbem >= 0 ? Layer.GetValue(ergbem) : QString();
        const QString rowA = translated(macros.A, TSVO_TransOpts());
        const TRow& a = kRows[row_A];
        const TRow& b = kRows[row_B];
        // Returns the line at which row a) ran out of space, or -1 if the text fitted.
        const qint32 next = boxText(DrawDC, World, font, a.XFrom, rowTop(a), a.XTo, rowA, rowLines, 0);
        if (remarkB.isEmpty()) {
            // Row b) continues the text of row a) as long as it has no text of its own. With a
            // remark in ERGBEM, what did not fit in row a) is not shown.
            if (next >= 0)
                boxText(DrawDC, World, font, b.XFrom, rowTop(b), b.XTo, rowA, rowLines, next);
        } else {
            QString shown = remarkB;
            // A backslash in the stored remark stands for a line break.
            shown.replace(u'\\', u'\n');
            boxText(DrawDC, World, font, b.XFrom, rowTop(b), b.XTo, shown, rowLines, 0);
        }
        // Rows c), d), e), g), h), i).
        const std::pair<TRowIndex, const char*> rows[] = {{row_C, macros.C}, {row_D, macros.D}, {row_E, macros.E},
                                                          {row_G, macros.G}, {row_H, macros.H}, {row_I, macros.I}};
        for (const auto& [index, macro] : rows) {
            const TRow& row = kRows[index];
            // The returned line is not used, so text beyond the row's line limit is not carried
            // into the next block.
            boxText(DrawDC, World, font, row.XFrom, rowTop(row), row.XTo, translated(macro, TSVO_TransOpts()),
                    rowLines, 0);
        }
        // Row f): special text 4 and the genesis.
        if (macros.Kind != 2) {
            QString f = LAYERS_CalculateRecordSpecialText(Layer, LayerStructure, LanguageID, 4, 2);
            const QString genesis = translated(macros.F, TSVO_TransOpts());
            // Special text and genesis are joined with ", " when both are there. Without a genesis
            // the special text stands alone.
            if (!genesis.isEmpty())
                f = f.isEmpty() ? genesis : f + u", "_s + genesis;
            const TRow& row = kRows[row_F];
            boxText(DrawDC, World, font, row.XFrom, rowTop(row), row.XTo, SpaceAfterPunctuation(f), rowLines, 0);
        } else {
            const TRow& row = kRows[row_F];
            // Tables of kind 2 show their genesis macro without the special text.
            boxText(DrawDC, World, font, row.XFrom, rowTop(row), row.XTo, translated(macros.F, TSVO_TransOpts()),
                    rowLines, 0);
        }
    }
    // Remarks.
    if (BisBemerk != -1) {
        // The whole text is put together again for each block, and BisBemerk is a line number
        // within it. A continuation is right only if text, font size and box width are the same as
        // in the block before.
        QString remark = settings.DrawComments ? translated(macros.Remarks, TSVO_TransOpts(to_UseChar13)) : QString();
        remark = CleanRemark(remark, GetResMessage(kMsgConversionMessages));
        if (!remark.isEmpty())
            remark += u'\n';
        // Groundwater is written at the main layer alone, because its depth span also covers the
        // sub-layers and they would repeat it.
        if (!IsSubSchicht)
            remark += DIN4022_GroundWaterRemark(tabDesc, ActHG, ActLG);
        remark += SpaceAfterPunctuation(LAYERS_CalculateRecordSpecialText(Layer, LayerStructure, LanguageID, 5, 2));
        // The line break added above would keep the text from being empty, so blank text is tested
        // after trimming.
        if (remark.trimmed().isEmpty()) {
            BisBemerk = -1;
        } else {
            const TRow& row = kRows[row_Remarks];
            // The samples or column 1 may have left another style in the shared font.
            tools().Font(FontSize, false, kAlignLeftTop);
            const qint32 next = boxText(DrawDC, World, font, row.XFrom, rowTop(row), row.XTo, remark,
                                        kRemarkMaxLines, BisBemerk);
            // A text that does not advance (no line fits) ends here.
            BisBemerk = next == BisBemerk ? -1 : next;
        }
    }
    // Samples.
    if (BisProb != -1) {
        // A missing table counts as no samples and finishes this part at once; DIN4022_Print
        // passes none for sub-layers.
        const qsizetype count = LayerSampleTable ? LayerSampleTable->GetRecordCount() : 0;
        if (count == 0) {
            BisProb = -1;
        } else {
            const TKClass_TableStructure* sampleStructure = LayerSampleTable->GetTableStructure();
            const qint32 signField = sampleStructure && sampleStructure->FieldDefs()
                                         ? sampleStructure->FieldDefs()->GetFirstPrimarySignField()
                                         : -1;
            // If kSamplesPerBlock were 3, seven samples would fill blocks with the indexes 0 to 2,
            // 3 to 5 and 6, with BisProb going from 0 to 3, to 6 and to -1.
            const qsizetype last = qMin<qsizetype>(count - 1, BisProb + kSamplesPerBlock - 1);
            for (qsizetype k = BisProb; k <= last; ++k) {
                const TKClass_Record* sample = LayerSampleTable->GetRecord(k);
                if (!sample)
                    continue;
                // The row follows from the sample's place in the block, so a skipped null record
                // leaves a gap instead of moving the others up.
                const qint32 y = kLevels[0] + dy + kRowTop + kSampleLineStep * qint32(k - BisProb);
                text(DrawDC, World, tools().Font(FontSize, false, kAlignCentreTop), kSampleKindX, y,
                     signField >= 0 ? sample->GetValue(signField) : QString());
                TKClass_Font& right = tools().Font(FontSize, false, kAlignRightTop);
                text(DrawDC, World, right, kSampleNumberX, y, sample->GetValue(5));
                bool ok = false;
                const double depth = sample->GetValue(4).toDouble(&ok);
                // A depth such as "2.5" is shown with two decimals in the local format. A text
                // that is no number in point notation, such as "2,5", is printed as stored.
                text(DrawDC, World, right, kSampleDepthX, y, ok ? depthText(depth, 2) : sample->GetValue(4));
            }
            // Once the last sample is drawn the part is finished, otherwise the next block starts
            // behind it.
            BisProb = last >= count - 1 ? -1 : qint32(last + 1);
        }
    }
    return BisProb == -1 && BisBemerk == -1;
}

QString TKClass_KolvexObject::DIN4022_GroundWaterRemark(const QString& TabDesc, double ActHG, double ActLG)
{
    using namespace DIN4022;
    QString result;
    TSVO_GWaterPics pics;
    // The top is excluded and the bottom included, so a level on a boundary is listed once, with
    // the upper layer. For a layer from 2 to 5, a depth of 2 belongs to the layer above and 5 to
    // this one.
    const auto inLayer = [ActHG, ActLG](double depth) { return depth > ActHG && depth <= ActLG; };
    if (TabDesc.compare(u"S3SCHDAT"_s, Qt::CaseInsensitive) == 0) {
        if (!GWATER_CalculateSEP3(u"S3GRUNDW"_s, pics))
            return {};
        const auto entry = [](const TSVO_GWaterPic& pic) -> QString {
            // SEP3 entries keep the decimal point whatever the locale.
            QString line = SEP3GroundWaterText(pic.GWType) + FloatToStrFixedDot(pic.LG, 2) + u"m"_s;
            QString remark = pic.Txt2;
            // Removes a single leading break character, so that the opening bracket is not
            // followed by an empty line.
            if (remark.startsWith(u'\n') || remark.startsWith(u'\r'))
                remark.remove(0, 1);
            if (!remark.isEmpty())
                line += u" ("_s + remark + u')';
            return line + u'\n';
        };
        for (const TSVO_GWaterPic& pic : pics) {
            // Kinds 1 and 4 decide to which layer a group belongs; they are the ones checked
            // against the depth span.
            if ((pic.GWType != 1 && pic.GWType != 4) || !inLayer(pic.LG))
                continue;
            result += entry(pic);
            // The other kinds with the same SNumb follow right behind, whatever their depth, so a
            // rise or fall stays with its groundwater even if it ended in another layer. The
            // address comparison keeps the entry from listing itself.
            for (const TSVO_GWaterPic& other : pics)
                if (&other != &pic && other.SNumb == pic.SNumb && other.GWType != 1 && other.GWType != 4)
                    result += entry(other);
        }
        return result;
    }
    if (!GWATER_CalculatePictures(TabDesc, pics, {}))
        return {};
    for (const TSVO_GWaterPic& pic : pics) {
        // The second condition gives the first layer the levels at 0 or above ground, which the
        // excluded top would otherwise leave out everywhere.
        if (!(inLayer(pic.LG) || (ActHG <= 0 && pic.LG <= 0)))
            continue;
        QString remark = pic.Txt2;
        // Breaks inside the remark become spaces, so each level stays one line of the form.
        remark.replace(u'\n', u' ').replace(u'\r', u' ');
        result += pic.Txt + u' ' + FloatToStrFixedLocal(pic.LG, 2) + u"m"_s;
        if (!remark.trimmed().isEmpty())
            result += u" ("_s + remark.trimmed() + u')';
        result += u'\n';
    }
    return result;
}

// ---- Printing ----

TWO_System TKClass_KolvexObject::DIN4022_PageWorld(const TKolvexPrinter& KolvexPrinter)
{
    const TEPR_PrinterParams& p = KolvexPrinter.Params();
    const QPrinter& printer = KolvexPrinter.Printer();
    // Pixels per world unit (a tenth of a millimetre) from the resolution and the printable size.
    const double pxX = p.PrinterHS > 0 ? double(p.PrinterHR) / p.PrinterHS : printer.resolution() / 254.0;
    // A printer that reports no size falls back to its resolution: an inch has 254 tenths of a
    // millimetre, so 600 dots per inch give about 2.36 pixels per unit.
    const double pxY = p.PrinterVS > 0 ? double(p.PrinterVR) / p.PrinterVS : printer.resolution() / 254.0;
    // PDF output gets no shift. On other output the unprintable margin is subtracted, since pixel
    // 0 lies at the start of the printable area.
    const qint32 offsetX = printer.outputFormat() == QPrinter::PdfFormat ? 0 : p.PrinterVX;
    qint32 offsetY = printer.outputFormat() == QPrinter::PdfFormat ? 0 : p.PrinterVY;
    // The frame's top line stays on the printable area.
    if (offsetY > DIN4022::kFrameRect.Y1)
        offsetY = DIN4022::kFrameRect.Y1;
    // Rounds after scaling. With a margin of 40 units and 600 dots per inch the left paper edge
    // lies at -94.49, which becomes -94.
    const auto px = [](double v) { return qint32(std::nearbyint(v)); };
    // The world is an A4 sheet of 2100 by 2970 tenths of a millimetre. World y 0 is paired with
    // the upper pixel edge and 2970 with the lower one, so y grows downwards as in the form's
    // tables.
    return TWO_System(0, 2970, 2100, 0, px(-offsetX * pxX), px((2970 - offsetY) * pxY), px((2100 - offsetX) * pxX),
                      px(-offsetY * pxY), false, FitType::UnFit);
}

// Runs the layers of one table through DIN4022_DrawLayer, moving on by one block per call and
// opening a page whenever block 1 is reached. BegPage and EndPage select which pages reach the
// printer, not which layers are laid out. Blocks, if given, receives an entry for each block
// drawn.
void TKClass_KolvexObject::DIN4022_Print(const QString& FormTabDesc, TKolvexPrinter& KolvexPrinter, qint32 BegPage,
                                         qint32 EndPage, qint32 PageCopies, QList<TDIN4022Block>* Blocks)
{
    using namespace TK_KolvexObject_DIN4022_impl;
    QPainter* painter = KolvexPrinter.Painter();
    // Without a painter nothing is printed and Blocks stays as it is.
    if (!painter)
        return;
    const TSettings settings = ReadSettings();
    TKOwned<TSJPGImage> logo;
    if (settings.DrawLogo && !settings.LogoFileName.isEmpty()) {
        const QString path = EFO_FindPathNoCase(settings.LogoFileName);
        // A missing file is treated like a switched off logo; the page is printed without it.
        if (QFileInfo(path).isFile()) {
            logo = TSJPGImage::Create();
            try {
                logo->LoadFromFile(path);
            } catch (...) {
                logo.reset();   // dropped silently
            }
        }
    }
    const TWO_System world = DIN4022_PageWorld(KolvexPrinter);
    QString tabDesc = FormTabDesc;
    if (GetIsSEP3()) {
        QString version;
        // In a SEP3 object the given description is replaced by the version found for it, and kept
        // if there is none.
        if (LAYERS_GetVersionByIntGruppe(FormTabDesc, false, version))
            tabDesc = version;
    }
    if (!LAYERS_IsDINFormularTabDesc(tabDesc))
        return;
    TKClass_Table* table = TABLES_FindTable(tabDesc);
    // Without a table the structure is looked up by itself. If there is none either, the loop
    // below skips every record.
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : TABLES_FindStructure(tabDesc);
    QList<TKClass_Record*> records;
    LAYERS_GetLayerRecordPointers(tabDesc, true, records);
    // Page numbers start at 1, and an end of 0 or less means no upper limit.
    const qint32 first = qMax(1, BegPage);
    const qint32 last = EndPage <= 0 ? std::numeric_limits<qint32>::max() : EndPage;
    // Pages outside the range are laid out on a scratch device, so that the range prints the
    // blocks it holds in a full print.
    QImage scratch(1, 1, QImage::Format_RGB32);
    TKolvexDC printerDC(*painter);
    // Declared outside the loop over the copies, so the printer gets a new page before every
    // printed page except the very first, also between two copies.
    bool anyPage = false;
    const quint16 language = 0;
    // Less than one copy counts as one. Every copy lays out the form again from its first page.
    for (qint32 copy = 0; copy < qMax(1, PageCopies); ++copy) {
        DIN4022::TBlockPlace place;
        std::unique_ptr<TKolvexDC> scratchDC;
        TKolvexDC* dc = nullptr;
        bool stopped = false;
        // Starts the page of the place when it is block 1; false when printing stops.
        const auto startPage = [&]() {
            // In the middle of a page the current device is used further. A new page needs block 1
            // or a missing device.
            if (place.Block != 1 && dc)
                return true;
            // The end of the range and cancelling are checked at page starts, so a page once begun
            // is filled completely.
            if (place.Page > last || KolvexInteraction().ActionCancelled()) {
                stopped = true;
                return false;
            }
            if (place.Page >= first) {
                // The scratch device is released before dc is pointed to the printer, so dc never
                // refers to a deleted object.
                scratchDC.reset();
                if (anyPage)
                    KolvexPrinter.NewPage();
                anyPage = true;
                dc = &printerDC;
            } else {
                scratchDC = std::make_unique<TKolvexDC>(&scratch);
                dc = scratchDC.get();
            }
            // Drawn on the scratch device too, since skipped pages take the same path as printed
            // ones.
            DIN4022_DrawPage(*dc, world, place.Page, logo.get());
            return true;
        };
        for (qsizetype i = 0; i < records.size() && !stopped; ++i) {
            const TKClass_Record* record = records[i];
            if (!record || !structure)
                continue;
            double hg = 0;
            double lg = 0;
            bool hgCalculated = false;
            bool lgCalculated = false;
            LAYERS_GetLayerBegEnd(table, record, hg, lg, hgCalculated, lgCalculated);
            // A layer whose top or bottom had to be calculated is drawn as a sub-layer: with both
            // depths in column 1, without groundwater and without samples.
            const bool sub = hgCalculated || lgCalculated;
            TKOwned<TKClass_Table> samples = sub ? TKOwned<TKClass_Table>() : SAMPLES_CreateSampleList(hg, lg);
            // Both cursors at 0 make the next block the first one of this layer.
            qint32 bisProb = 0;
            qint32 bisBemerk = 0;
            bool complete = false;
            while (!complete) {
                // Leaves this layer alone; the flag set in startPage then ends the loop over the
                // records.
                if (!startPage())
                    break;
                // Has to be noted before drawing, since DIN4022_DrawLayer changes both cursors.
                const bool firstBlock = bisProb == 0 && bisBemerk == 0;
                // Recorded with the index of the layer, its place, and whether the block went to
                // the printer or to the scratch device.
                if (Blocks)
                    Blocks->append({i, place.Page, place.Block, dc == &printerDC});
                complete = DIN4022_DrawLayer(*dc, world, *record, *structure, sub, lg, hg, samples.get(), language,
                                             place.Block, settings.FontSize, settings.DepthDecimals, bisProb,
                                             bisBemerk, true);
                // Cursors back at 0 after a continuation block would be taken for a first block
                // and the layer would start over without end, so the layer is left here.
                if (!firstBlock && !complete && bisProb == 0 && bisBemerk == 0)
                    break;
                // Each finished block moves the place on, also after the last block of a layer, so
                // the next layer begins in a block of its own.
                place = DIN4022::NextBlock(place);
                if (place.Block == 1)
                    dc = nullptr;
            }
        }
        // A stop lies at the start of a page that was not begun, so there is nothing to fill up.
        if (stopped)
            continue;
        // The rest of the page (all of it without layers) gets its empty blocks.
        if (records.isEmpty() || place.Block != 1) {
            if (!startPage())
                continue;
            // Starts at the first unused block and draws just lines and labels. The index -1 marks
            // these blocks as belonging to no layer.
            for (qint32 block = place.Block; block <= DIN4022::kBlocksPerPage; ++block) {
                if (Blocks)
                    Blocks->append({-1, place.Page, block, dc == &printerDC});
                DIN4022_DrawFieldChars(*dc, world, block);
            }
        }
    }
}
