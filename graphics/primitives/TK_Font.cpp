// STORED FORMAT: fonts of input masks and graphic documents. A change needs a round-trip test.
#include "graphics/primitives/TK_Font.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "core/model/TK_Stream.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "core/util/UserLocale.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/KolvexLineExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QObject>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace TK_Font_impl {
namespace {

// FontPasteClipboardInfo writes the same number 1022 out for its caption, so the two must change
// together.
constexpr quint16 kMsgFont = 1022;
constexpr quint16 kMsgOptions = 2253;
constexpr quint16 kMsgColumnHeading = 3593;
constexpr qint32 kImageFont = 26;
// Radians in one degree. FontAngle counts tenths of a degree and is divided by 10 first: 900
// becomes 90 degrees and then about 1.5708.
constexpr double kDegree = 0.0174532925199433;

// The faces the platform's documents name most, and what draws them here.
struct TFaceSubstitute {
    const char16_t* Face;
    const char16_t* Family;
};
constexpr TFaceSubstitute kFaceSubstitutes[] = {
    {u"Arial", u"Liberation Sans"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
    {u"Tahoma", u"DejaVu Sans"},
    {u"FixedSys", u"DejaVu Sans Mono"},
};
constexpr char16_t kFallbackFamily[] = u"DejaVu Sans";

// The result points into the static table, so it stays valid and must not be freed. An empty name
// or a face outside the table gives null, which callers take as "not substituted".
const TFaceSubstitute* substituteOf(const QString& face)
{
    for (const TFaceSubstitute& row : kFaceSubstitutes) {
        if (face.compare(QStringView(row.Face), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

// Several sets share one writing system, so a face that supports Latin offers Western, Turkish,
// Baltic and Central European together. Rows with -1 have no writing system to look for and are
// left out of what GetFaceCharSets lists.
constexpr TKolvexCharSet kCharSets[] = {
    {0, "Western", QFontDatabase::Latin},
    {1, "Default", -1},
    {2, "Symbol", QFontDatabase::Symbol},
    {77, "Mac", -1},
    {128, "Japanese", QFontDatabase::Japanese},
    {129, "Hangul", QFontDatabase::Korean},
    {134, "CHINESE_GB2312", QFontDatabase::SimplifiedChinese},
    {136, "CHINESE_BIG5", QFontDatabase::TraditionalChinese},
    {161, "Greek", QFontDatabase::Greek},
    {162, "Turkish", QFontDatabase::Latin},
    {163, "Vietnamese", QFontDatabase::Vietnamese},
    {177, "Hebrew", QFontDatabase::Hebrew},
    {178, "Arabic", QFontDatabase::Arabic},
    {186, "Baltic", QFontDatabase::Latin},
    {204, "Cyrillic", QFontDatabase::Cyrillic},
    {222, "Thai", QFontDatabase::Thai},
    {238, "Central European", QFontDatabase::Latin},
};

// Truncation toward zero of one product.
qint32 truncated(double value)
{
    // Both signs shrink toward zero, 2.7 to 2 and -2.7 to -2, so mirrored offsets keep equal size.
    // The value must lie in the qint32 range for the cast.
    return qint32(std::trunc(value));
}

qint32 clampedInt32(qint64 value)
{
    // Values outside the range stop at its end instead of wrapping: 3000000000 becomes 2147483647
    // and not a negative coordinate.
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// The font with the escapement, as a measuring device context holds it: no painter, so any
// number of them may exist at once.
class TMeasuringDC {
public:
    TMeasuringDC(const TLogFont& logFont)
        : FDC(static_cast<QPaintDevice*>(nullptr))
    {
        // A QFont has no place for the escapement, so it is handed to the device context beside
        // the font.
        FDC.SelectFont(CreateKolvexFont(logFont), logFont.lfEscapement);
    }
    const TKolvexDC& DC() const { return FDC; }

private:
    TKolvexDC FDC;
};

} // namespace
} // namespace TK_Font_impl

// ---------------------------------------------------------------------------------------------
// Faces and character sets

bool KolvexFontFaceKnown(const QString& FaceName)
{
    // A face of the table counts as known even when it is not installed, because a substitute
    // draws it. The database is asked only for a name that is not empty.
    return TK_Font_impl::substituteOf(FaceName) || (!FaceName.isEmpty() && QFontDatabase::hasFamily(FaceName));
}

// The table is consulted first, then the installed faces, then the fallback. A table face
// therefore gets its substitute even on a machine where the original is installed, which keeps
// drawings alike across machines.
QString KolvexFontFamily(const QString& FaceName)
{
    using namespace TK_Font_impl;
    // Asking the font database resolves aliases through fontconfig, which costs far more than
    // the text it serves: the answers are kept per face until the database changes.
    static QMutex mutex;
    // The key is the name exactly as passed, so "arial" and "Arial" take two entries that lead to
    // the same family.
    static QHash<QString, QString> families;
    static bool watching = false;
    const QMutexLocker lock(&mutex);
    // The handler is connected once, on the first call that finds an application. Being tied to
    // the application object, the connection ends with it. The lambda takes the same mutex because
    // the signal may arrive while another thread reads the table.
    if (!watching && qGuiApp) {
        watching = true;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] {
            const QMutexLocker clear(&mutex);
            families.clear();
        });
    }
    if (const auto found = families.constFind(FaceName); found != families.cend())
        return found.value();
    QString family;
    if (const TFaceSubstitute* row = substituteOf(FaceName)) {
        family = QString::fromUtf16(row->Family);
        // The fallback is returned without asking whether it is installed itself; the platform's
        // own font matching then decides what is drawn.
        if (!QFontDatabase::hasFamily(family))
            family = QString::fromUtf16(kFallbackFamily);
    } else if (!FaceName.isEmpty() && QFontDatabase::hasFamily(FaceName)) {
        family = FaceName;
    } else {
        family = QString::fromUtf16(kFallbackFamily);
    }
    // Without an application the database may not be complete yet: nothing is kept.
    if (watching)
        families.insert(FaceName, family);
    return family;
}

void InstallKolvexFontSubstitutes()
{
    using namespace TK_Font_impl;
    // The static initialiser runs once even with several threads, which makes repeated calls
    // cheap. The substitutes are those found at the first call; a later change of the font
    // database does not alter them.
    static const bool installed = [] {
        for (const TFaceSubstitute& row : kFaceSubstitutes) {
            const QString face = QString::fromUtf16(row.Face);
            // The resolved family comes before the fallback, since the platform tries substitutes
            // in list order.
            QFont::insertSubstitutions(face, {KolvexFontFamily(face), QString::fromUtf16(kFallbackFamily)});
        }
        return true;
    }();
    (void)installed;
}

std::span<const TKolvexCharSet> KolvexCharSetTable()
{
    return TK_Font_impl::kCharSets;
}

QString KolvexCharSetScriptName(quint8 CharSet)
{
    for (const TKolvexCharSet& row : TK_Font_impl::kCharSets) {
        if (row.CharSet == CharSet)
            return QString::fromLatin1(row.ScriptName);
    }
    return {};
}

// Entries are appended and List is not cleared, so the caller passes an empty list if it wants
// this face alone. The writing systems are asked of the family that draws the face, not of the
// stored name, which may not be installed.
void GetFaceCharSets(const QString& FaceName, TStringList& List)
{
    using namespace TK_Font_impl;
    if (!KolvexFontFaceKnown(FaceName))
        return;
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(KolvexFontFamily(FaceName));
    std::vector<const TKolvexCharSet*> offered;
    for (const TKolvexCharSet& row : kCharSets) {
        // The test for -1 must come first, as that number is no writing system and must not reach
        // the cast.
        if (row.WritingSystem >= 0 && systems.contains(QFontDatabase::WritingSystem(row.WritingSystem)))
            offered.push_back(&row);
    }
    QCollator collator(UserLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The order matters beyond display: CheckFontCharSet takes the first entry as its replacement.
    // Names that compare equal keep their table order.
    std::stable_sort(offered.begin(), offered.end(), [&collator](const TKolvexCharSet* a, const TKolvexCharSet* b) {
        return collator.compare(QString::fromLatin1(a->ScriptName), QString::fromLatin1(b->ScriptName)) < 0;
    });
    // The object slot carries the number itself, not an address. It must not be dereferenced or
    // freed; CheckFontCharSet reads it back through quintptr.
    for (const TKolvexCharSet* row : offered)
        List.AddObject(QString::fromLatin1(row->ScriptName), reinterpret_cast<void*>(quintptr(row->CharSet)));
}

QFont CreateKolvexFont(const TLogFont& LogFont)
{
    QFont font;
    font.setFamilies({KolvexFontFamily(LogFont.lfFaceName)});
    // Weight 0 stands for "no preference" and becomes the normal 400. Other values are limited to
    // 1 to 1000, the range QFont accepts.
    font.setWeight(QFont::Weight(std::clamp(LogFont.lfWeight == 0 ? 400 : LogFont.lfWeight, 1, 1000)));
    font.setItalic(LogFont.lfItalic != 0);
    font.setUnderline(LogFont.lfUnderline != 0);
    font.setStrikeOut(LogFont.lfStrikeOut != 0);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // 0 asks for the default height.
    const qint64 height = LogFont.lfHeight == 0 ? -13 : LogFont.lfHeight;
    // The sign is removed in 64 bits because the smallest qint32 has no positive counterpart in 32
    // bits.
    qint64 pixels = height < 0 ? -height : height;
    if (height > 0) {
        // The cell height: the em height that gives it.
        constexpr int kProbe = 1000;
        // The font is measured at a large trial size and the result scaled down, which keeps the
        // rounding error of the metrics small. With a cell of 1164 pixels at size 1000, a wanted
        // cell of 20 gives 20 * 1000 / 1164 = 17.18, so 17 pixels. If the metrics give no height,
        // the requested height is used as the em height.
        font.setPixelSize(kProbe);
        const QFontMetricsF metrics(font, KolvexReferenceDevice());
        const double cell = metrics.ascent() + metrics.descent();
        if (cell > 0)
            pixels = RoundHalfEven(double(height) * kProbe / cell);
    }
    // setPixelSize needs a size above 0, and the upper limit keeps the size within what the device
    // context handles.
    font.setPixelSize(int(std::clamp<qint64>(pixels, 1, TKolvexDC::kCoordinateLimit)));
    return font;
}

// ---------------------------------------------------------------------------------------------
// TKClass_Font: schema and derived properties

void TKClass_Font::InitProperties()
{
    // A default is written only where InitProperty returns true; the properties without a setter
    // call keep the value InitProperty gives them. The property class named here must fit the
    // accessor in the header, for example Word16 for FontSize and Byte for the four style
    // switches.
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropFontName))
        SetFontName(QStringLiteral("Arial"));
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropFontSize))
        SetFontSize(8);
    for (const quint8 ident : {PropFontBold, PropFontItalic, PropFontUnderline, PropFontStrikeOut})
        InitProperty(ClassOf<TK_PropertyByte>(), ident);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropFontColor);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropFontAngle);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropTextAlign);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparent))
        SetTransparent(true);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropBackColor))
        SetBackColor(0xFFFFFF);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropFontCharSet))
        SetFontCharSet(DefaultFontCharSet);
}

void TKClass_Font::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    OldDCFont = QFont();
    OldDCFontEscapement = 0;
    OldDCTextColor = 0;
    OldDCBKMode = 0;
    OldDCBKColor = 0;
    UseBKColor = false;
}

// The check runs after the inherited step because it reads the face name and the character set. It
// may replace the set when the face on this machine does not offer it, so the result depends on
// the installed fonts.
void TKClass_Font::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    CheckFontCharSet();
}

// The set is put together from four separate properties on each call; bold with underline gives
// 0x1 + 0x4 = 5.
TFontStyles TKClass_Font::FontStyle() const
{
    TFontStyles style;
    style.setFlag(fsBold, FontBold());
    style.setFlag(fsItalic, FontItalic());
    style.setFlag(fsUnderline, FontUnderline());
    style.setFlag(fsStrikeOut, FontStrikeOut());
    return style;
}

// All four properties are written, so a flag missing from value switches that style off.
void TKClass_Font::SetFontStyle(TFontStyles value)
{
    SetFontBold(value.testFlag(fsBold));
    SetFontItalic(value.testFlag(fsItalic));
    SetFontUnderline(value.testFlag(fsUnderline));
    SetFontStrikeOut(value.testFlag(fsStrikeOut));
}

// ---------------------------------------------------------------------------------------------
// Device fonts

TLogFont TKClass_Font::MakeLogFont(const TWO_System& World, bool UseFontAngle) const
{
    // 1.
    TLogFont font;
    // The record is filled with defaults first and the steps below replace parts of it. The weight
    // stays at its default unless the font is bold.
    InitDefaultLogFont(font);
    // 2.
    font.lfFaceName = FontName().left(TLogFont::FaceNameLength);
    // 3.
    const qint32 h = -MulDiv(qint32(FontSize()), 96, 72);
    // 4.
    if (FontBold())
        font.lfWeight = 700;
    font.lfItalic = FontItalic() ? 1 : 0;
    font.lfUnderline = FontUnderline() ? 1 : 0;
    font.lfStrikeOut = FontStrikeOut() ? 1 : 0;
    // 5.
    font.lfEscapement = UseFontAngle ? FontAngle() : 0;
    // The direction travels in lfEscapement alone. CreateKolvexFont reads neither field;
    // SelectFont and TMeasuringDC pass the escapement on to the device context.
    font.lfOrientation = 0;
    // 6.
    font.lfCharSet = FontCharSet();
    // 7.
    qint32 height = World.ConWS(h * 2.7);
    // At a small scale the height may round to 0, which CreateKolvexFont would take as a request
    // for its default of 13 pixels, making tiny text suddenly large. The replacement stays
    // negative so that it still means an em height. The absolute value is taken in 64 bits to
    // cover the smallest qint32.
    if (std::abs(qint64(height)) < 2)
        height = -2;
    font.lfHeight = height;
    return font;
}

QFont TKClass_Font::SelectFont(const TWO_System& World, TKolvexDC& DC, bool OpaqueRect, bool UseFontAngle)
{
    const TLogFont logFont = MakeLogFont(World, UseFontAngle);
    const QFont font = CreateKolvexFont(logFont);
    // 8.
    OldDCFontEscapement = DC.FontEscapement();
    // The old escapement has to be read before this call, which replaces it together with the
    // font.
    OldDCFont = DC.SelectFont(font, logFont.lfEscapement);
    // 9.
    OldDCTextColor = DC.SetTextColor(quint32(FontColor()));
    // 10.
    if (OpaqueRect || Transparent()) {
        // The background colour is left alone in this mode, and the cleared flag tells ReleaseFont
        // that OldDCBKColor holds nothing from this selection.
        OldDCBKMode = DC.SetBkMode(kbkm_Transparent);
        UseBKColor = false;
    } else {
        OldDCBKMode = DC.SetBkMode(kbkm_Opaque);
        OldDCBKColor = DC.SetBkColor(quint32(BackColor()));
        UseBKColor = true;
    }
    // 11.
    DC.SetTextAlign(TextAlign());
    return font;
}

// This must get the same device context as the preceding SelectFont, because the kept values live
// in this object and not in the context.
void TKClass_Font::ReleaseFont(TKolvexDC& DC)
{
    DC.SelectFont(OldDCFont, OldDCFontEscapement);
    DC.SetTextColor(OldDCTextColor);
    // The kept mode is a plain byte and is turned back into one of the two modes; anything but
    // transparent is restored as opaque.
    DC.SetBkMode(OldDCBKMode == kbkm_Transparent ? kbkm_Transparent : kbkm_Opaque);
    if (UseBKColor)
        DC.SetBkColor(OldDCBKColor);
}

// ---------------------------------------------------------------------------------------------
// Measurement

qint32 TKClass_Font::GetLineHighPixels(const TWO_System& World) const
{
    // The font is selected into a temporary context, so neither the caller's context nor the Old
    // fields change. The angle is left out because line spacing is measured across upright text.
    const TK_Font_impl::TMeasuringDC screen(MakeLogFont(World, false));
    const TKolvexDC::TTextMetrics metrics = screen.DC().GetTextMetrics();
    return metrics.Height + metrics.ExternalLeading;
}

qint32 TKClass_Font::GetLineHighWorld(const TWO_System& World) const
{
    // The height is converted back from whole device pixels, so it carries the pixel rounding of
    // this World and may differ slightly between scales.
    return TK_Font_impl::clampedInt32(RoundHalfEven(World.ConToW(GetLineHighPixels(World))));
}

void TKClass_Font::GetDCTextExtend(const TWO_System& World, const TKolvexDC& DC, const QString& AText, qint32& XWide,
                                   qint32& YWide) const
{
    using namespace TK_Font_impl;
    // An empty text leaves before the minimum of 1 below would give it a size.
    if (AText.isEmpty()) {
        XWide = 0;
        YWide = 0;
        return;
    }
    const QSize extent = DC.GetTextExtent(AText);
    // A text that rounds to less than one world unit still gets 1, so a text that is not empty has
    // an area.
    XWide = std::max<qint32>(1, clampedInt32(RoundHalfEven(World.ConToW(extent.width()))));
    YWide = std::max<qint32>(1, clampedInt32(RoundHalfEven(World.ConToW(extent.height()))));
}

void TKClass_Font::GetTextExtend(const TWO_System& World, const QString& AText, qint32& XWide, qint32& YWide) const
{
    const TK_Font_impl::TMeasuringDC screen(MakeLogFont(World, true));
    GetDCTextExtend(World, screen.DC(), AText, XWide, YWide);
}

void TKClass_Font::GetTextExtendAngle(const TWO_System& World, const QString& AText, qint32& XWide,
                                      qint32& YWide) const
{
    GetTextExtend(World, AText, XWide, YWide);
    // Angle 0 returns the plain extent, while any other angle goes through CalcAnglePoly, which
    // adds 3 to both sides. A text of 100 x 20 stays 100 x 20 at angle 0 and becomes 22 x 102 at
    // 900.
    if (FontAngle() == 0)
        return;
    std::array<QPoint, 4> poly;
    TKRect box;
    CalcAnglePoly(XWide, YWide, 0, 0, poly, box);
    XWide = box.Right - box.Left;
    YWide = box.Bottom - box.Top;
}

// XWide and YWide are read as well as written, so the caller sets them, usually to 0, before the
// first text. Each is raised on its own: texts of 100 x 10 and 40 x 30 together give 100 x 30.
void TKClass_Font::GetMaxTextExtend(const TWO_System& World, const QString& AText, qint32& XWide, qint32& YWide) const
{
    qint32 x = 0;
    qint32 y = 0;
    GetTextExtend(World, AText, x, y);
    XWide = std::max(XWide, x);
    YWide = std::max(YWide, y);
}

// The corners run top left, top right, bottom right, bottom left of the unturned box. Device y
// grows downward, so the sine term is subtracted on the right-hand side to turn counter-clockwise.
// Each product is truncated by itself, which keeps opposite corners at equal distances from the
// centre.
void TKClass_Font::CalcAnglePoly(qint32 CalcRWideX, qint32 CalcRWideY, qint32 MidX, qint32 MidY,
                                 std::array<QPoint, 4>& AnglePoly, TKRect& NewExtR) const
{
    using TK_Font_impl::truncated;
    const double a = FontAngle() / 10.0 * TK_Font_impl::kDegree;
    // Half the widened extent: 100 gives 51.5, so the box gains 1.5 on each side before
    // truncation.
    const double c = (double(CalcRWideX) + 3) / 2;
    const double f = (double(CalcRWideY) + 3) / 2;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    AnglePoly[0] = QPoint(MidX - truncated(c * ca) - truncated(f * sa), MidY + truncated(c * sa) - truncated(f * ca));
    AnglePoly[1] = QPoint(MidX + truncated(c * ca) - truncated(f * sa), MidY - truncated(c * sa) - truncated(f * ca));
    AnglePoly[2] = QPoint(MidX + truncated(c * ca) + truncated(f * sa), MidY + truncated(f * ca) - truncated(c * sa));
    AnglePoly[3] = QPoint(MidX + truncated(f * sa) - truncated(c * ca), MidY + truncated(c * sa) + truncated(f * ca));
    // The bounds start from a real corner, since a box far from the origin must not be stretched
    // to include (0, 0).
    NewExtR = TKRect{AnglePoly[0].x(), AnglePoly[0].y(), AnglePoly[0].x(), AnglePoly[0].y()};
    for (const QPoint& p : AnglePoly) {
        NewExtR.Left = std::min(NewExtR.Left, p.x());
        NewExtR.Top = std::min(NewExtR.Top, p.y());
        NewExtR.Right = std::max(NewExtR.Right, p.x());
        NewExtR.Bottom = std::max(NewExtR.Bottom, p.y());
    }
}

// ---------------------------------------------------------------------------------------------
// Output

void TKClass_Font::DrawText(TKolvexDC& DC, qint32 X, qint32 Y, const QString& DText) const
{
    if (!DText.isEmpty())
        DC.TextOut(X, Y, DText);
}

// To page through a text, start with DiffToStart 0 and pass the returned value back until it is
// -1. Each call wraps the whole text again and the index counts wrapped lines, so width and font
// must stay the same between pages. Widths come from the font selected on DC but line heights from
// this object, so DC must hold this font.
qint32 TKClass_Font::DrawMultiLineText(TKolvexDC& DC, const TWO_System& World, IKolvexLineExportGroup* ParentClass,
                                       qint32 ALayer, const QString& DText, const TKRect& ExtRect, TKRect& ARect,
                                       bool CalcOnly, qint32 MaxLines, qint32 DrehCX, qint32 DrehCY, qint32 CXW,
                                       qint32 CYW, const TKClass_Line* ZLine, qint32& DiffToStart) const
{
    using namespace TK_Font_impl;
    // 1.
    if (DiffToStart == -1 || DText.isEmpty()) {
        // The rectangle shrinks to its top-left corner, and -1 ends a paging loop for an empty
        // text too.
        ARect.Right = ARect.Left;
        ARect.Bottom = ARect.Top;
        DiffToStart = -1;
        return 0;
    }
    // 2.
    const qint32 lineHeight = GetLineHighPixels(World);
    constexpr qint64 kNoLimit = std::numeric_limits<qint32>::max();
    // The largest integer means no wrapping and is kept whole, without taking off Left. The
    // difference is formed in 64 bits so that distant coordinates cannot overflow.
    const qint64 available = ARect.Right == kNoLimit ? kNoLimit : qint64(ARect.Right) - ARect.Left;
    // 3.
    TStringList list;
    list.SetText(DText);
    QStringList lines = list.ToQStringList();
    // Blanks at the end do not count, so a line is not wrapped just because of a trailing space.
    const auto widthOf = [&DC](const QString& line) { return qint64(DC.GetTextExtent(TrimRightText(line)).width()); };
    // 4. Inserted lines are visited in their turn.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A copy is needed here: the list is changed further down, which would invalidate a
        // reference into it.
        const QString line = lines.at(i);
        if (widthOf(line) <= available)
            continue;
        const QStringList parts = line.split(u' ');
        // A single word wider than the rectangle is not broken. It runs past the edge, and its
        // full width enters the result.
        if (parts.size() < 2)
            continue;
        // The cumulative prefixes: part 1; part 1, a space, part 2; and so on.
        QStringList prefixes;
        // Splitting keeps empty parts, so runs of spaces survive and each prefix has exactly the
        // length it has in the line. The cut below relies on that.
        prefixes.reserve(parts.size());
        QString prefix;
        for (qsizetype k = 0; k < parts.size(); ++k) {
            if (k > 0)
                prefix += u' ';
            prefix += parts.at(k);
            prefixes.append(prefix);
        }
        // The first part is taken even when it is too wide. The remainder is then shorter than the
        // line, so the wrapping comes to an end.
        QString taken = prefixes.first();
        // The search goes from the longest prefix down and stops at the first that fits. If "one
        // two three" fits only up to "one two", that prefix has 7 characters and the remainder
        // starts at position 8 with "three".
        for (qsizetype k = prefixes.size() - 1; k >= 1; --k) {
            if (widthOf(prefixes.at(k)) <= available) {
                taken = prefixes.at(k);
                break;
            }
        }
        lines[i] = taken;
        // The added 1 skips the space at the break. Further blanks are dropped, so the next line
        // starts with a word and blanks alone produce no extra line.
        const QString rest = TrimLeftText(line.mid(taken.size() + 1));
        if (!rest.isEmpty())
            lines.insert(i + 1, rest);
    }
    // 5.
    const bool rotated = FontAngle() != 0;
    const double a = FontAngle() / 10.0 * kDegree;
    const double ca = rotated ? std::cos(a) : 1.0;
    const double sa = rotated ? std::sin(a) : 0.0;
    // 6.
    const qsizetype total = lines.size();
    qint64 y = ARect.Top;
    qint32 j = 0;
    qint64 maxWidth = 0;
    // A start below 0 is treated as 0, and a start past the end lays out nothing and returns -1.
    for (qsizetype i = std::max<qint32>(DiffToStart, 0); i < total; ++i) {
        // The next index is stored before the limit is tested, so it is right when the loop stops
        // early. Five lines with MaxLines 2 return 2, then 4, then -1.
        DiffToStart = qint32(i + 1);
        const QString& line = lines.at(i);
        if (!CalcOnly) {
            // The line's reference point.
            qint64 lineY = y;
            // For bottom alignment the reference point is the lower edge of the line, one line
            // height further down.
            if (TextAlignBottom())
                lineY += lineHeight;
            // Upright text uses the left edge as reference point for every horizontal alignment; x
            // is not moved for centred or right-aligned text.
            qint64 x = ARect.Left;
            if (rotated) {
                const double v = double(CYW) / 2 - double(lineY - ARect.Top);
                const double w = double(CXW) / 2;
                if (TextAlignLeft()) {
                    x = qint64(DrehCX) - truncated(w * ca) - truncated(v * sa);
                    lineY = qint64(DrehCY) + truncated(w * sa) - truncated(v * ca);
                } else if (TextAlignCenter()) {
                    // A centred line is anchored on the block's middle axis, so w drops out. The
                    // right-aligned case below uses the opposite end of the line, which reverses
                    // the signs of the w terms.
                    x = qint64(DrehCX) - truncated(v * sa);
                    lineY = qint64(DrehCY) - truncated(v * ca);
                } else {
                    x = qint64(DrehCX) + truncated(w * ca) - truncated(v * sa);
                    lineY = qint64(DrehCY) - truncated(w * sa) - truncated(v * ca);
                }
            }
            if (ParentClass)
                ParentClass->AddText(*this, ALayer, double(x), double(lineY), line);
            else
                DC.TextOut(x, lineY, line);
            // Separator lines: above every line but the first of this call, or below every line
            // but the last of the whole text.
            const bool separator = (TextAlignTop() && j != 0) || (TextAlignBottom() && j + 1 != total);
            if (!rotated && ZLine && ZLine->Style() != 0 && separator) {
                // ExtRect is in world units and must be converted, while lineY is already a device
                // coordinate. The separator thus spans ExtRect even when the text is narrower.
                const qint32 x1 = World.ConWX(ExtRect.Left);
                const qint32 x2 = World.ConWX(ExtRect.Right);
                const qint32 lineAt = clampedInt32(lineY);
                if (ParentClass)
                    ParentClass->AddLine(*ZLine, ALayer, x1, lineAt, x2, lineAt);
                else
                    ZLine->DrawDCDevice(DC, World, x1, lineAt, x2, lineAt);
            }
        }
        // This runs with CalcOnly as well, so a trial run returns the same rectangle and height as
        // the drawing that follows.
        maxWidth = std::max(maxWidth, widthOf(line));
        y += lineHeight;
        ++j;
        // The test comes after the line is counted, so a limit of 1 still outputs one line.
        if (MaxLines != -1 && j == MaxLines)
            break;
    }
    // 7.
    if (DiffToStart >= total)
        DiffToStart = -1;
    // 8.
    ARect.Right = clampedInt32(qint64(ARect.Left) + maxWidth);
    // The rectangle describes the unturned block even for rotated text; CalcAnglePoly gives the
    // turned box.
    ARect.Bottom = clampedInt32(y);
    return clampedInt32(y - ARect.Top);
}

qint32 TKClass_Font::DrawMultiLineText(TKolvexDC& DC, const TWO_System& World, IKolvexLineExportGroup* ParentClass,
                                       qint32 ALayer, const QString& DText, const TKRect& ExtRect, TKRect& ARect,
                                       bool CalcOnly, qint32 DrehCX, qint32 DrehCY, qint32 CXW, qint32 CYW,
                                       const TKClass_Line* ZLine) const
{
    // There is no line limit here, so the layout reaches the end and the returned index can be
    // dropped.
    qint32 diffToStart = 0;
    return DrawMultiLineText(DC, World, ParentClass, ALayer, DText, ExtRect, ARect, CalcOnly, -1, DrehCX, DrehCY, CXW,
                             CYW, ZLine, diffToStart);
}

qint32 TKClass_Font::DrawMultiLineText(TKolvexDC& DC, const TWO_System& World, const QString& DText, TKRect& ARect,
                                       bool CalcOnly, qint32 MaxLines, qint32& DiffToStart) const
{
    // The empty ExtRect does no harm because no separator line is passed. The centre (0, 0)
    // matters for a rotated font, whose lines would be placed around the device origin; the full
    // overload is the one for placing such text.
    return DrawMultiLineText(DC, World, nullptr, 1, DText, TKRect{}, ARect, CalcOnly, MaxLines, 0, 0, 1, 1, nullptr,
                             DiffToStart);
}

qint32 TKClass_Font::DrawMultiLineText(TKolvexDC& DC, const TWO_System& World, const QString& DText, TKRect& ARect,
                                       bool CalcOnly, qint32 MaxLines) const
{
    // The next index is dropped, so callers that need to continue after MaxLines use the overload
    // that returns it.
    qint32 diffToStart = 0;
    return DrawMultiLineText(DC, World, DText, ARect, CalcOnly, MaxLines, diffToStart);
}

// ---------------------------------------------------------------------------------------------
// Export, conversion and the rest

qint32 TKClass_Font::DXFAttachmentpoint() const
{
    // Top alignment gives 1 to 3 and bottom alignment 7 to 9; right and bottom is 3 + 6 = 9. The
    // middle row 4 to 6 does not occur, as TextAlign knows only top and bottom.
    const qint32 horizontal = TextAlignLeft() ? 1 : (TextAlignCenter() ? 2 : 3);
    return TextAlignBottom() ? horizontal + 6 : horizontal;
}

void TKClass_Font::GetHTMLFontStyle(QString& StartTag, QString& EndTag) const
{
    // Both strings are emptied first, so earlier contents are lost and a plain font returns two
    // empty strings.
    StartTag.clear();
    EndTag.clear();
    const struct {
        bool On;
        const char* Start;
        const char* End;
    } tags[] = {{FontBold(), "<b>", "</b>"},
                {FontItalic(), "<i>", "</i>"},
                {FontUnderline(), "<u>", "</u>"},
                {FontStrikeOut(), "<s>", "</s>"}};
    for (const auto& tag : tags) {
        if (!tag.On)
            continue;
        StartTag += QLatin1String(tag.Start);
        EndTag += QLatin1String(tag.End);
    }
}

void TKClass_Font::GetFontParams(QFont& AFont) const
{
    InstallKolvexFontSubstitutes();
    const QString face = FontName();
    const QString family = KolvexFontFamily(face);
    // A face that draws itself is listed once. Otherwise the stored name stays in front, so that a
    // document made with this font keeps it, and the drawing face follows.
    AFont.setFamilies(family.compare(face, Qt::CaseInsensitive) == 0 ? QStringList{family} : QStringList{face, family});
    // setPointSize needs a positive size; with FontSize 0 the font keeps the size it came with.
    if (FontSize() > 0)
        AFont.setPointSize(FontSize());
    AFont.setBold(FontBold());
    AFont.setItalic(FontItalic());
    AFont.setUnderline(FontUnderline());
    AFont.setStrikeOut(FontStrikeOut());
}

void TKClass_Font::GetFontCharSets(TStringList& List) const
{
    GetFaceCharSets(FontName(), List);
}

void TKClass_Font::CheckFontCharSet()
{
    if (FontCharSet() == DefaultFontCharSet)
        return;
    TStringList sets;
    GetFontCharSets(sets);
    for (qsizetype i = 0; i < sets.Count(); ++i) {
        if (quintptr(sets.Objects(i)) == FontCharSet())
            return;
    }
    // The replacement is first by name, not by likeness. A stored 204 on a face that offers just
    // Latin can become 186, as Baltic sorts before Central European, Turkish and Western.
    SetFontCharSet(sets.IsEmpty() ? DefaultFontCharSet : quint8(quintptr(sets.Objects(0))));
}

void TKClass_Font::CheckCyrillicProperty(TK_Kolvex* CheckClass, quint8 PropertyIdent) const
{
    // Texts read as Unicode (mode 3) carry no 8-bit value to read again.
    if (!CheckClass || StreamTextMode() == 3 || FontCharSet() != CyrillicCharSet)
        return;
    // The decision rests on the font's current character set, so the font must have its set before
    // the text is handled. A property without an 8-bit value is left as it is.
    const auto* property = CheckClass->GetObjectAs<TK_PropertyString>(PropertyIdent);
    if (property && !property->FAnsiValue.isEmpty())
        CheckClass->PropertyValue2Cyrillic(PropertyIdent);
}

void TKClass_Font::ResetSimpleFontParams()
{
    SetFontAngle(0);
    SetTextAlign(0);
    SetTransparent(true);
    SetBackColor(0xFFFFFF);
}

// The stored value is compared as it stands, without reducing it to one turn. 3600 counts as
// upright here, although the layout methods treat every angle except 0 as rotated.
bool TKClass_Font::IstSchraeg() const
{
    const quint16 angle = FontAngle();
    return angle != 0 && angle != 900 && angle != 1800 && angle != 2700 && angle != 3600;
}

bool TKClass_Font::IstSenkrecht() const
{
    return FontAngle() == 900 || FontAngle() == 2700;
}

void TKClass_Font::CONV3TO5(const TLogFont& FromTXFont, quint32 FromTXFontC)
{
    SetFontName(FromTXFont.lfFaceName);
    // The old record holds a negative em height in pixels at 96 per inch, so the sign is turned:
    // -11 gives 8.25 and is stored as 8 points.
    SetFontSize(quint16(-MulDiv(FromTXFont.lfHeight, 72, 96)));
    // Any weight above normal becomes bold, so 500 is stored like 700.
    SetFontBold(FromTXFont.lfWeight > 400);
    SetFontItalic(FromTXFont.lfItalic != 0);
    SetFontUnderline(FromTXFont.lfUnderline != 0);
    SetFontStrikeOut(FromTXFont.lfStrikeOut != 0);
    SetFontColor(qint32(FromTXFontC));
    // The conversion to 16 bits turns a negative angle into a large number, -900 into 64636, which
    // the next step sets to 0 along with full turns from 3600 on.
    const quint16 angle = quint16(FromTXFont.lfEscapement);
    SetFontAngle(angle >= 3600 ? 0 : angle);
    // The check comes last because it needs the new face name. It tests the set this font already
    // had.
    CheckFontCharSet();
}

// ---------------------------------------------------------------------------------------------
// Presentation

QString TKClass_Font::UserClassName() const
{
    using namespace TK_Font_impl;
    // The RTF case is decided first. A text output without RTF goes on to the tests below and can
    // still end with the plain caption.
    if (const auto* textOut = ObjectAs<TKClass_TextOut>(GetParentClass(ClassOf<TKClass_TextOut>()))) {
        if (const TKClass_TextParams* params = textOut->TextParams(); params && params->AsRTF())
            return GetResMessage(kMsgOptions);
    }
    if ((Ident == 14 && HasAsParent(ReportGrainConfigAClassID)) || (Ident == 9 && HasAsParent(ReportGrainConfigFClassID)))
        return GetResMessage(kMsgColumnHeading);
    return GetResMessage(kMsgFont);
}

qint32 TKClass_Font::ClassImageIndex() const
{
    return TK_Font_impl::kImageFont;
}

quint16 TKClass_Font::ClassChangeMsg() const
{
    return 202;
}

// The order of the tests decides when several owners are ancestors. A font under a log or user
// text gets the plain font frame even if a text output with RTF lies between, because that rule
// comes before the RTF test.
TK_KolvexClass TKClass_Font::GetFrameClass(TK_Kolvex* referenceObject) const
{
    if (HasAsParent(KDChartPointLabelClassID) || HasAsParent(SitePlanSceneClassID))
        return TK_KolvexClass::Of<TKFrame_FontBasicOpaque>();
    if (HasAsParent(KDTimeAxisTextClassID))
        return TK_KolvexClass::Of<TKFrame_FontBasicAngleHorAlign>();
    if (HasAsParent(KReportCellDesignClassID) || HasAsParent(ReportFooterLineClassID)
        || HasAsParent(ReportLaborLineTextClassID))
        return TK_KolvexClass::Of<TKFrame_FontBasicSpecialAlign>();
    if (HasAsParent(KReportHeaderClassID) || HasAsParent(LogTextClassID) || HasAsParent(UserTextClassID))
        return TK_KolvexClass::Of<TKFrame_Font>();
    if (const auto* textOut = ObjectAs<TKClass_TextOut>(GetParentClass(ClassOf<TKClass_TextOut>()))) {
        const TKClass_TextParams* params = textOut->TextParams();
        // Missing text parameters count as "no RTF" and lead to the plain font frame.
        return params && params->AsRTF() ? TK_KolvexClass::Of<TKFrame_FontRTFOptions>()
                                         : TK_KolvexClass::Of<TKFrame_Font>();
    }
    return TK_Kolvex::GetFrameClass(referenceObject);
}

void FontPasteClipboardInfo(const TK_Kolvex& Owner, TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info)
{
    // The class must be exactly the font class. For anything else Info stays untouched, so offers
    // already collected in it remain.
    if (ClipboardClass && ClipboardClass == ClassOf<TKClass_Font>()) {
        Info.ClipboardInfo.Include(tclpo_PasteClass);
        // The message comes from the owner and not from the font, because it is the owner that has
        // to react to the paste.
        Info.ClassChangeMsg = Owner.ClassChangeMsg();
        Info.ItemClassName = MessageText(1022);
    }
}

bool PasteFontFromClipboard(TKClass_Font* Own, TK_Kolvex* ClipboardObject, TClipInsertOption Option,
                            bool ResetSimpleParams)
{
    if (Option != tclpo_PasteClass)
        return false;
    const auto* font = ObjectAs<TKClass_Font>(ClipboardObject);
    if (!font)
        return false;
    // With a null Own nothing is copied, but the result is still true and the caller treats the
    // paste as handled.
    if (Own) {
        // The assignment has to come before the reset, as it would otherwise bring back the angle,
        // alignment and background of the clipboard font.
        Own->AssignClass(font);
        if (ResetSimpleParams)
            Own->ResetSimpleFontParams();
    }
    return true;
}
