// STORED FORMAT: sign libraries and the ASCII sign table. A change needs a round-trip test.
#include "graphics/primitives/TK_SignLib.h"

#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_Signs.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_ColorPalette.h"

#include <QtCore/QSet>

#include <algorithm>
#include <climits>
#include <utility>

namespace TK_SignLib_impl {
namespace {

// Builds a library of drawable signs from an ASCII table, an old-format object or stored
// properties, and looks signs up by number, name or position. The table compiler works line by
// line: a header finishes the previous sign and starts the next, and command lines add drawing
// commands and widen the sign's bounding box. The number index and both colour palettes are
// derived from the signs and must be rebuilt when the signs change. A failed compile keeps the
// signs read so far, rebuilds these tables and passes the exception on.
constexpr quint16 kMsgDoubleNumber = 1616;
constexpr quint16 kMsgInvalidParameter = 1618;
constexpr quint16 kMsgIncorrectFill = 1619;
constexpr quint16 kMsgParameterCount = 1620;
constexpr quint16 kMsgIncorrectSymbol = 1621;

constexpr qint32 kDefaultCell = 100;
constexpr qint32 kMinCell = 10;
constexpr qint32 kMaxCell = 500;
constexpr qint32 kDefaultSignColor = 0xFFFFFF;

// A sign type of the table: its keyword, the command sections it allows (Symbol1 up to
// Symbol<Sections>) and the range of its coordinates: -Range..Range around the placement
// point, or 0..max(width, height) for the types that fill a whole cell.
struct TSignTypeRule {
    const char* Keyword;
    TSgnDrawType Type;
    int Sections;
    // Read only when WholeCell is false: a TYP2 sign accepts coordinates from -25 to 25.
    qint32 Range;
    bool WholeCell;
};

// TYPNULL allows no sections while the current section starts at 1, so any command line below such
// a header fails.
constexpr TSignTypeRule kSignTypes[] = {
    {"TYPNULL", SgnNull, 0, 0, false},  {"TYP1A", Sgn12a, 1, 11, false}, {"TYP1B", Sgn12b, 2, 11, false},
    {"TYP1C", Sgn12c, 3, 11, false},    {"TYP2", Sgn4, 1, 25, false},    {"TYP3A", Sgn1A, 1, 0, true},
    {"TYP3B", Sgn1B, 1, 0, true},       {"TYP4A", SgnWA, 1, 0, true},    {"TYP4B", SgnWB, 1, 0, true},
    {"TYP5A", SgnAddA, 1, 11, false},   {"TYP5B", SgnAddB, 2, 11, false},
};

// Returns a pointer into the constant table, which the compiler can keep for as long as it works
// on the sign; null for an unknown keyword.
const TSignTypeRule* signTypeRule(const QString& keyword)
{
    for (const TSignTypeRule& rule : kSignTypes) {
        if (keyword.compare(QLatin1String(rule.Keyword), Qt::CaseInsensitive) == 0)
            return &rule;
    }
    return nullptr;
}

// Which values of a command are checked against the sign type's range.
enum class TChecked { First4, All, First8, Centre };

// A command keyword (by its index of DrawCommandKeywordIndex): the command it makes, the list it
// goes to, the least number of parameters and the values checked.
struct TCommandRule {
    TSymDrawType Type;
    bool Full;
    int MinParameters;
    TChecked Checked;
};

// The position in this table is the keyword index minus 1, so the order must match
// DrawCommandKeywordIndex exactly.
constexpr TCommandRule kCommands[DrawCommandKeywordCount] = {
    {SymEllipse, false, 4, TChecked::First4},   {SymEllipse, true, 4, TChecked::First4},
    {SymRectangle, false, 4, TChecked::First4}, {SymRectangle, true, 4, TChecked::First4},
    {SymLine, false, 4, TChecked::First4},      {SymPoly, false, 4, TChecked::All},
    {SymPoly, true, 4, TChecked::All},          {SymArc, false, 8, TChecked::First8},
    {SymChord, false, 8, TChecked::First8},     {SymChord, true, 8, TChecked::First8},
    {SymPie, false, 8, TChecked::First8},       {SymPie, true, 8, TChecked::First8},
    {SymCircle, false, 3, TChecked::Centre},    {SymCircle, true, 3, TChecked::Centre},
};

// No result exceeds the command's MinParameters or, for All, the number of values given, so the
// range check cannot read past the list.
int checkedCount(TChecked checked, int parameters)
{
    switch (checked) {
    case TChecked::First4: return 4;
    case TChecked::All: return parameters;
    case TChecked::First8: return 8;
    case TChecked::Centre: return 2;
    }
    return 0;
}

// The bounding box of a sign's commands, wide enough for radii that reach beyond 32 bits.
struct TBox {
    // The empty box is inside out, so the first point sets all sides. A box that was never
    // extended keeps Left > Right, which FinishSign rejects.
    qint64 Left = INT_MAX;
    qint64 Top = INT_MAX;
    qint64 Right = -INT_MAX;
    qint64 Bottom = -INT_MAX;

    void ExtendLeftTop(qint64 x, qint64 y)
    {
        Left = std::min(Left, x);
        Top = std::min(Top, y);
    }
    void ExtendRightBottom(qint64 x, qint64 y)
    {
        Right = std::max(Right, x);
        Bottom = std::max(Bottom, y);
    }
    void Include(qint64 x, qint64 y)
    {
        ExtendLeftTop(x, y);
        ExtendRightBottom(x, y);
    }
    // The edges count as inside: a sign 100 wide may reach x = 100.
    bool WithinCell(qint64 width, qint64 height) const
    {
        return Left >= 0 && Top >= 0 && Right <= width && Bottom <= height;
    }
};

qint32 clampToInt32(qint64 value)
{
    return qint32(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

// A hexadecimal colour: an optional "$" and one to eight digits (either case).
bool readColor(const QString& text, qint32& color)
{
    const QString digits = text.startsWith(u'$') ? text.mid(1) : text;
    // Eight digits are the most that fit into 32 bits. A lone "$" is rejected as empty.
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    // Checked digit by digit, so signs, spaces and other text never reach HexTextToInt. On failure
    // the caller's colour keeps its value.
    for (const QChar c : digits) {
        const char16_t u = c.toUpper().unicode();
        if (!(u >= u'0' && u <= u'9') && !(u >= u'A' && u <= u'F'))
            return false;
    }
    color = HexTextToInt(digits.toUpper());
    return true;
}

// Compiles the lines of an ASCII sign table into the library, step by step.
class TSignTableCompiler {
public:
    TSignTableCompiler(TKClass_SignLib& library, qint32 off, qint32& actZeile)
        : FLibrary(library)
        , FOff(off)
        , FActZeile(actZeile)
    {
    }

    void Run(const QStringList& lines)
    {
        for (const QString& line : lines) {
            // Blank lines and comments are counted too, so the number agrees with the line's place
            // in the table, starting at 1.
            ++FActZeile;
            FLastLine = line;
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            // The bracket is tested first, so a line containing "[" starts a sign even if it also
            // has "=". Command lines before the first header are ignored.
            if (line.contains(u'['))
                Header(line);
            else if (FSign && (line.contains(u'=') || line.contains(u':')))
                CommandLine(line);
        }
        // The last sign has no header after it to finish it. This has to come before the tables
        // are built from the signs.
        FinishSign();
        // Only here do duplicate numbers raise an error, once all signs are known.
        FLibrary.CreateNumberIdxTab(true);
        FLibrary.CreateColorTab();
        FLibrary.CreateUniqueColorTab();
    }

private:
    // Takes the line number as an argument because FinishSign reports the line of the header, not
    // the current one.
    [[noreturn]] static void Fail(quint16 id, const QString& text, qint32 lineNumber)
    {
        throw EKolvexError::CreateResFmt(id, {text, lineNumber});
    }
    [[noreturn]] void FailHere(quint16 id) const { Fail(id, FLastLine, FActZeile); }

    void Header(const QString& line)
    {
        // Must run before anything else here: it still needs the rule, box and header line of the
        // previous sign, which are overwritten below.
        FinishSign();
        FHeaderLine = FActZeile;
        ++FCounter;
        FSign = FLibrary.Signs()->AddSign();
        // Held in 64 bits so that adding the offset cannot overflow before the range check.
        qint64 number = FCounter;
        // A provisional number. The sign is already in the library, and it stays there if the rest
        // of the header fails.
        FSign->SetNumber(quint16(number));

        QString split = line;
        // A tab after each "]" separates the fields even when the brackets touch:
        // [Arrow#5][TYP1A][$FF0000][50,40] splits into four parts. Blank pieces between brackets
        // are dropped, but an empty [] keeps its place.
        split.replace(u']', QStringLiteral("]\t"));
        QStringList parts;
        for (const QString& raw : split.split(u'\t')) {
            const QString part = TrimText(raw);
            if (!part.isEmpty())
                parts.append(ExtractBracketed(part, u'[', u']'));
        }

        // Failing on fewer than two parts also guarantees that parts.at(0) exists below.
        FRule = parts.size() >= 2 ? signTypeRule(TrimText(parts.at(1))) : nullptr;
        if (!FRule)
            FailHere(kMsgIncorrectFill);
        FSign->SetSignType(FRule->Type);

        const QString& nameNumber = parts.at(0);
        // With an offset of 100, "Arrow#12" gives the name Arrow and the number 112. Without a
        // name or a number, the running count of headers takes its place.
        const qsizetype hash = nameNumber.indexOf(u'#');
        QString name = TrimText(hash < 0 ? nameNumber : nameNumber.left(hash));
        if (name.isEmpty())
            name = QString::number(FCounter);
        FSign->SetSignName(name);
        if (hash >= 0) {
            const QString numberText = TrimRightText(nameNumber.mid(hash + 1));
            if (!numberText.isEmpty())
                number = StrToIntDef0(numberText);
        }
        // The offset also applies to a number taken from the count, but not to TYPNULL signs.
        if (FRule->Type != SgnNull)
            number += FOff;
        // Sign numbers are 16-bit: a number outside cannot be stored without becoming another.
        if (number < 0 || number > 0xFFFF)
            FailHere(kMsgIncorrectFill);
        FSign->SetNumber(quint16(number));

        qint32 color = kDefaultSignColor;
        if (parts.size() >= 3) {
            const QString colorText = TrimText(parts.at(2));
            if (!colorText.isEmpty() && !readColor(colorText, color))
                FailHere(kMsgIncorrectFill);
        }
        FSign->SetColor(color);

        // Each size has its own default: "50" gives 50 x 100 and ",40" gives 100 x 40.
        qint32 width = kDefaultCell;
        qint32 height = kDefaultCell;
        if (parts.size() >= 4) {
            const QString& cell = parts.at(3);
            const qsizetype comma = cell.indexOf(u',');
            const QString widthText = TrimText(comma < 0 ? cell : cell.left(comma));
            const QString heightText = comma < 0 ? QString() : TrimText(cell.mid(comma + 1));
            if (!widthText.isEmpty())
                width = StrToIntDef0(widthText);
            if (!heightText.isEmpty())
                height = StrToIntDef0(heightText);
        }
        // Both limits are allowed. The check must precede the 16-bit casts, where 65586 would turn
        // into 50.
        if (width < kMinCell || width > kMaxCell || height < kMinCell || height > kMaxCell)
            FailHere(kMsgIncorrectFill);
        FSign->SetWidth(quint16(width));
        FSign->SetHeight(quint16(height));

        FBox = TBox();
        // Commands that come before any "Symbol" heading belong to section 1.
        FSection = 1;
    }

    void CommandLine(const QString& line)
    {
        // A heading must fill the whole line. It is checked against the sign type at once, so
        // "Symbol2:" under TYP1A fails even with no command after it.
        for (int section = 1; section <= TKClass_BasicSign::SectionCount; ++section) {
            if (line.compare(QStringLiteral("Symbol%1:").arg(section), Qt::CaseInsensitive) == 0)
                FSection = section;
        }
        if (FSection > FRule->Sections)
            FailHere(kMsgIncorrectFill);
        const qsizetype equals = line.indexOf(u'=');
        // Section headings end here, as does any other text with a colon but no "=".
        if (equals < 0)
            return;
        const int keyword = DrawCommandKeywordIndex(TrimRightText(line.left(equals)));
        if (keyword == 0)
            FailHere(kMsgIncorrectSymbol);
        const TCommandRule& rule = kCommands[keyword - 1];

        QList<qint32> values;
        // "1,,3" reads as 1, 0, 3. Nothing after the "=" still gives one value, 0, which is too
        // few for every command.
        for (const QString& raw : line.mid(equals + 1).split(u',')) {
            const QString text = TrimText(raw);
            qint32 value = 0;
            // Empty parameters count as 0; any other text must be an integer.
            if (!text.isEmpty() && !TryTextToInt32(text, value))
                FailHere(kMsgInvalidParameter);
            values.append(value);
        }
        // Only a minimum: apart from polygons, the shapes ignore surplus values.
        if (values.size() < rule.MinParameters)
            FailHere(kMsgParameterCount);

        const int checked = checkedCount(rule.Checked, int(values.size()));
        // In a whole cell of 80 x 120, both x and y may go up to 120 here; an x beyond 80 is
        // caught later by the box test in FinishSign.
        const qint32 low = FRule->WholeCell ? 0 : -FRule->Range;
        const qint32 high = FRule->WholeCell ? std::max<qint32>(FSign->Width(), FSign->Height()) : FRule->Range;
        for (int i = 0; i < checked; ++i) {
            if (values.at(i) < low || values.at(i) > high)
                FailHere(kMsgInvalidParameter);
        }

        TKClass_BasicDrawCommand* command = FSign->GetCommands(FSection - 1, rule.Full)->AddCommand(rule.Type);
        TKClass_IntPoints2D* points = command->Points();
        switch (rule.Type) {
        case SymPoly:
            // Takes values in pairs: five values give two points, and the fifth is range-checked
            // but not stored.
            for (qsizetype i = 0; i + 1 < values.size(); i += 2)
                points->AddPoint(values.at(i), values.at(i + 1));
            break;
        case SymArc:
        case SymChord:
        case SymPie:
            for (int i = 0; i < 8; i += 2)
                points->AddPoint(values.at(i), values.at(i + 1));
            break;
        case SymCircle:
            points->AddPoint(values.at(0), values.at(1));
            // The second point holds the radius twice, not a position: 50,50,20 is stored as
            // (50,50), (20,20). The box is therefore worked out from the values.
            points->AddPoint(values.at(2), values.at(2));
            break;
        default:   // ellipse, rectangle, line
            points->AddPoint(values.at(0), values.at(1));
            points->AddPoint(values.at(2), values.at(3));
            break;
        }

        switch (rule.Type) {
        case SymLine:
            // The box reads the end points from the command after this call, because the call may
            // change them.
            command->RotateLine();
            FBox.Include(command->X1(), command->Y1());
            FBox.Include(command->X2(), command->Y2());
            break;
        case SymEllipse:
        case SymRectangle:
            // The corners are not sorted. A sign with only 10,10,5,5 ends up with Left 10 and
            // Right 5, which FinishSign rejects.
            FBox.ExtendLeftTop(values.at(0), values.at(1));
            FBox.ExtendRightBottom(values.at(2), values.at(3));
            break;
        case SymPoly:
            for (qsizetype i = 0; i < points->Count(); ++i)
                FBox.Include(points->GetX(i), points->GetY(i));
            break;
        case SymArc:
        case SymChord:
        case SymPie:
            // Only the first two points widen the box; the other two are stored with the command
            // but do not count towards the extent.
            FBox.Include(values.at(0), values.at(1));
            FBox.Include(values.at(2), values.at(3));
            break;
        case SymCircle: {
            // 64-bit sums: the radius is not range-checked, so centre plus radius can pass the
            // 32-bit limit.
            const qint64 cx = values.at(0);
            const qint64 cy = values.at(1);
            const qint64 r = values.at(2);
            FBox.Include(cx - r, cy - r);
            FBox.Include(cx + r, cy + r);
            // Tested at once so that the error names the circle's own line. A centre at x = 10
            // with radius 20 reaches -10 and fails.
            if (FRule->WholeCell && !FBox.WithinCell(FSign->Width(), FSign->Height()))
                FailHere(kMsgIncorrectSymbol);
            break;
        }
        default:
            break;
        }
    }

    // Checks the sign just compiled and stores its extent; called at each header and once at the
    // end.
    void FinishSign()
    {
        TKClass_BasicSign* sign = FSign;
        FSign = nullptr;
        // The sign is tested first because there is no rule yet at the first header. TYPNULL signs
        // need neither commands nor an extent.
        if (!sign || FRule->Type == SgnNull)
            return;
        TBox box = FBox;
        // Gives flat drawings a size of at least 1: a level line at y = 5 gets Bottom 6.
        if (box.Right == box.Left)
            box.Right = box.Left + 1;
        if (box.Bottom == box.Top)
            box.Bottom = box.Top + 1;
        bool valid = box.Left <= box.Right && box.Top <= box.Bottom;
        if (FRule->WholeCell)
            valid = valid && box.WithinCell(sign->Width(), sign->Height());
        if (!valid || !sign->HasCommands()) {
            // The caller reads the line number through this reference, so it is moved back to the
            // header of the rejected sign.
            FActZeile = FHeaderLine;
            Fail(kMsgInvalidParameter, FLastLine, FHeaderLine);
        }
        sign->DrawExt()->SetRect(
            TKRect{clampToInt32(box.Left), clampToInt32(box.Top), clampToInt32(box.Right), clampToInt32(box.Bottom)});
    }

    TKClass_SignLib& FLibrary;
    const qint32 FOff;
    // Refers to the caller's variable, which therefore still holds the failing line after an
    // exception.
    qint32& FActZeile;
    QString FLastLine;
    qint32 FCounter = 0;
    TKClass_BasicSign* FSign = nullptr;   // the sign being compiled; owned by the library
    const TSignTypeRule* FRule = nullptr;
    qint32 FHeaderLine = 0;
    int FSection = 1;
    TBox FBox;
};

} // namespace
} // namespace TK_SignLib_impl

// ---- Schema and runtime tables ----

TKClass_SignLib::TKClass_SignLib() = default;
TKClass_SignLib::~TKClass_SignLib() = default;

void TKClass_SignLib::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropTableKind);
    InitKolvexClass(ClassOf<TKClass_BasicSigns>(), ObjSigns);
}

// The tables start empty here; they are filled once the signs are available.
void TKClass_SignLib::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FNumberIdx.Clear();
    FColorTab = CreateRoot<TKClass_ColorPalette>();
    FColorTab->FreeAll();
    FUniqueColorTab = CreateRoot<TKClass_ColorPalette>();
    FUniqueColorTab->FreeAll();
}

void TKClass_SignLib::FreeRuntimeFields()
{
    FNumberIdx.Clear();
    FColorTab.reset();
    FUniqueColorTab.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_SignLib::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    RebuildRuntimeTables();
}

// A copy derives its tables from its own signs instead of taking them from the source.
void TKClass_SignLib::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    RebuildRuntimeTables();
}

// Tolerates duplicate numbers, so loading or copying a library does not fail on them; only
// compiling a table does.
void TKClass_SignLib::RebuildRuntimeTables()
{
    CreateNumberIdxTab(false);
    CreateColorTab();
    CreateUniqueColorTab();
}

TKClass_BasicSigns* TKClass_SignLib::Signs() const
{
    return GetObjectAs<TKClass_BasicSigns>(ObjSigns);
}

void TKClass_SignLib::CreateNumberIdxTab(bool WithExc)
{
    const TKClass_BasicSigns* signs = Signs();
    // A missing sign is passed as -1, which no 16-bit sign number can equal. The index is already
    // built when the duplicate is reported.
    const qint32 duplicateNumber = FNumberIdx.Build(signs ? signs->Count() : 0, [signs](qsizetype i) {
        const TKClass_BasicSign* sign = signs->Sign(i);
        return sign ? qint32(sign->Number()) : -1;
    });
    if (WithExc && duplicateNumber >= 0)
        throw EKolvexError::CreateResFmt(TK_SignLib_impl::kMsgDoubleNumber, {duplicateNumber});
}

void TKClass_SignLib::CreateColorTab()
{
    if (!FColorTab)
        FColorTab = CreateRoot<TKClass_ColorPalette>();
    FColorTab->FreeAll();
    const TKClass_BasicSigns* signs = Signs();
    for (qsizetype i = 0; signs && i < signs->Count(); ++i) {
        // Missing signs are skipped, so after one the palette positions no longer match the sign
        // positions.
        if (const TKClass_BasicSign* sign = signs->Sign(i))
            FColorTab->AddColor(sign->SignName(), sign->Color());
    }
}

void TKClass_SignLib::CreateUniqueColorTab()
{
    if (!FUniqueColorTab)
        FUniqueColorTab = CreateRoot<TKClass_ColorPalette>();
    FUniqueColorTab->FreeAll();
    QSet<qint32> seen;
    const TKClass_BasicSigns* signs = Signs();
    for (qsizetype i = 0; signs && i < signs->Count(); ++i) {
        const TKClass_BasicSign* sign = signs->Sign(i);
        // The first sign with a colour names it: if Arrow and Cross share one, only Arrow is
        // listed.
        if (!sign || seen.contains(sign->Color()))
            continue;
        seen.insert(sign->Color());
        FUniqueColorTab->AddColor(sign->SignName(), sign->Color());
    }
}

// ---- Lookups ----

TKClass_BasicSign* TKClass_SignLib::GetSignByNumber(qint32 Number) const
{
    const TKolvexNumberIndex::TEntry* entry = FindNumber(Number);
    return entry ? Signs()->Sign(entry->Position) : nullptr;
}

// An unknown number gives 0, the same result as for the sign at position 0; GetSignByNumber tells
// the two apart by returning null.
qint32 TKClass_SignLib::GetSignIndexByNumber(qint32 Number) const
{
    const TKolvexNumberIndex::TEntry* entry = FindNumber(Number);
    return entry ? entry->Position : 0;
}

qint32 TKClass_SignLib::GetSignNumberByIndex(qint32 Index) const
{
    const TKClass_BasicSign* sign = Signs()->Sign(Index);
    // -1 lies outside the 16-bit sign numbers, so it cannot be mistaken for one.
    return sign ? qint32(sign->Number()) : -1;
}

QString TKClass_SignLib::GetSignNameByIndex(qint32 Index) const
{
    const TKClass_BasicSign* sign = Signs()->Sign(Index);
    return sign ? sign->SignName() : QString();
}

// Searches in order, ignoring case, and returns the first match; -1 if there is none.
qint32 TKClass_SignLib::GetSignIndexByName(const QString& AName) const
{
    const TKClass_BasicSigns* signs = Signs();
    for (qsizetype i = 0; i < signs->Count(); ++i) {
        const TKClass_BasicSign* sign = signs->Sign(i);
        if (sign && sign->SignName().compare(AName, Qt::CaseInsensitive) == 0)
            return qint32(i);
    }
    return -1;
}

// Finds the repeat size from the first SgnWA or SgnWB among at most four main signs, and otherwise
// gives 100 x 100. It can also change the caller's draw sign.
void TKClass_SignLib::GetRepeatSize(TDrawSign& TheDrawSign, qint32& Width, qint32& Height) const
{
    Width = 100;
    Height = 100;
    const int count = std::clamp<int>(TheDrawSign.MainSignC, 0, 4);
    for (int place = 1; place <= count; ++place) {
        const qint32 number = TheDrawSign.MainSignAt(place).SIdx;
        const TKClass_BasicSign* sign = number >= 1 ? GetSignByNumber(number) : nullptr;
        // An unset or unknown number ends the search, so later places are not looked at.
        if (!sign)
            return;
        if (sign->SignType() == SgnWA || sign->SignType() == SgnWB) {
            Width = sign->Width();
            Height = sign->Height();
            // The sign found becomes the only main sign: one found at place 3 moves to place 1 and
            // the others no longer count.
            TheDrawSign.MainSignC = 1;
            TheDrawSign.MainSignAt(1) = TSignQ{qint16(number), 1};
            return;
        }
    }
}

// ---- The ASCII sign table ----

void TKClass_SignLib::CreateFromASCII(const QStringList& Lines, const QString& ADescriptor, qint32 Off,
                                      qint32& ActZeile)
{
    Q_UNUSED(ADescriptor);   // the registry names the library when it registers it
    SetTableKind(kSignTableKindASCII);
    // The old signs go before compiling starts, so a failed compile does not bring them back.
    Signs()->FreeAll();
    // The compiler counts up before it looks at a line, so the first line is 1.
    ActZeile = 0;
    TK_SignLib_impl::TSignTableCompiler compiler(*this, Off, ActZeile);
    try {
        compiler.Run(Lines);
    } catch (...) {
        // What was compiled stays, and the lookups agree with it.
        RebuildRuntimeTables();
        throw;
    }
}

// ---- Files ----

void TKClass_SignLib::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_SignLibrary;
    identifier = STMIdf_SignLibrary;
}

void TKClass_SignLib::LoadKolvexClassFromStream(QIODevice* stream)
{
    // Old-format data is read as a TAllSgn and converted; the other branch loads through the base
    // class.
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        LoadOldOrClassStream(
            memory, osf_SignLib, ClassOf<TAllSgn>(), 0, [this](TSObject& root) { ConvertFromObject(&root); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

void TKClass_SignLib::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TAllSgn>(source);
    // An object of another type leaves the library unchanged.
    if (!old)
        return;
    SetLibName(old->Descriptor);
    // The old DisplayName becomes the table kind, while the library name comes from Descriptor.
    SetTableKind(old->DisplayName);
    TKClass_BasicSigns* signs = Signs();
    signs->FreeAll();
    for (qsizetype i = 0; i < old->SignCount(); ++i)
        signs->AddSign()->ConvertFromObject(old->Sign(i));
    // Needed because the signs were replaced after the tables were last built; duplicate numbers
    // in old data are accepted.
    RebuildRuntimeTables();
}
