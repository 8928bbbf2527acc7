// STORED FORMAT: symbol libraries and the ASCII symbol table. A change needs a round-trip test.
#include "graphics/primitives/TK_SymbolLib.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_Signs.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "core/util/TextUtils.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BasicSymbol.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <memory>
#include <utility>

namespace TK_SymbolLib_impl {
namespace {

constexpr quint16 kMsgNotLoaded = 1614;
constexpr quint16 kMsgDoubleNumber = 1615;
constexpr quint16 kMsgEmpty = 1617;
constexpr quint16 kMsgInvalidParameter = 1618;
constexpr quint16 kMsgParameterCount = 1620;
constexpr quint16 kMsgIncorrectSymbol = 1621;
constexpr quint16 kMsgExportCGM = 4182;

// Coordinates run from 0 to 100 on both axes, both ends included.
constexpr qint32 kBoxMax = 100;

// Which values of a command must lie in the box.
enum class TChecked { First4, All, First8, Circle };

// A command keyword (by its index of DrawCommandKeywordIndex): the command it makes, the list
// it goes to, the least number of parameters and the values checked.
struct TCommandRule {
    TSymDrawType Type;
    bool Full;
    int MinParameters;
    TChecked Checked;
};

// The rows must stand in the order of DrawCommandKeywordIndex, whose result is 1-based with 0 for
// an unknown keyword. A keyword added there needs its row at the same place here: a list shorter
// than the array compiles and leaves zeroed rows at the end.
constexpr TCommandRule kCommands[DrawCommandKeywordCount] = {
    {SymEllipse, false, 4, TChecked::First4},   {SymEllipse, true, 4, TChecked::First4},
    {SymRectangle, false, 4, TChecked::First4}, {SymRectangle, true, 4, TChecked::First4},
    {SymLine, false, 4, TChecked::First4},      {SymPoly, false, 4, TChecked::All},
    {SymPoly, true, 4, TChecked::All},          {SymArc, false, 8, TChecked::First8},
    {SymChord, false, 8, TChecked::First8},     {SymChord, true, 8, TChecked::First8},
    {SymPie, false, 8, TChecked::First8},       {SymPie, true, 8, TChecked::First8},
    {SymCircle, false, 3, TChecked::Circle},    {SymCircle, true, 3, TChecked::Circle},
};

bool inBox(qint64 value)
{
    return value >= 0 && value <= kBoxMax;
}

// Compiles the lines of an ASCII symbol table into the library, line by line.
class TSymbolTableCompiler {
public:
    // Keeps references to the library and to the caller's line counter, so both must outlive the
    // compiler.
    TSymbolTableCompiler(TKClass_SymbolLib& library, qint32& actZeile)
        : FLibrary(library)
        , FActZeile(actZeile)
    {
    }

    // A header opens a symbol, the command lines after it fill that symbol, and the next header or
    // the end of the table closes it. The first error leaves by exception.
    void Run(const QStringList& lines)
    {
        for (const QString& line : lines) {
            // Counted before blank and comment lines are skipped, so the number matches the line's
            // place in the table.
            ++FActZeile;
            FLastLine = line;
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            // A bracket anywhere makes the line a header, even when it also holds an equals sign.
            // Command lines before the first header are ignored, because no symbol is open yet.
            if (line.contains(u'['))
                Header(line);
            else if (FSymbol && line.contains(u'='))
                CommandLine(line);
        }
        // The last symbol has no header after it that would close it, so its check for commands
        // happens here.
        FinishSymbol();
        // Duplicate numbers are reported only now, after all symbols are in. An error in a line
        // therefore comes before a duplicate error.
        if (FLibrary.Symbols()->Count() > 0)
            FLibrary.CreateNumberIdxTab(true);
    }

private:
    [[noreturn]] void FailHere(quint16 id) const
    {
        throw EKolvexError::CreateResFmt(id, {FLastLine, FActZeile});
    }

    // Reads "[name#number]". "[Pump#12]" gives the name "Pump" and the number 12; "[Pump]" as the
    // third header gets the number 3; "[#7]" is named "7". Without a closing bracket the text
    // counts as empty, and the running count supplies both number and name.
    void Header(const QString& line)
    {
        // Must come before FHeaderLine is overwritten, because a failure for the previous symbol
        // is reported with the line of its own header.
        FinishSymbol();
        FHeaderLine = FActZeile;
        // Counts each header, also those with a number of their own, so an unnumbered symbol gets
        // its place in the table and not the next free number.
        ++FCounter;
        const qsizetype close = line.indexOf(u']');
        QString text = close < 0 ? QString() : TrimRightText(line.left(close));
        const qsizetype open = text.indexOf(u'[');
        text = open < 0 ? QString() : TrimRightText(text.mid(open + 1));
        const qsizetype hash = text.indexOf(u'#');
        QString name = TrimText(hash < 0 ? text : text.left(hash));
        const QString numberText = hash < 0 ? QString() : TrimRightText(text.mid(hash + 1));
        const qint32 number = numberText.isEmpty() ? FCounter : StrToIntDef0(numberText);
        if (name.isEmpty())
            name = QString::number(number);
        FSymbol = FLibrary.Symbols()->AddSymbol();
        FSymbol->SetSymbolNumber(quint16(number));
        FSymbol->SetSymbolName(name);
    }

    void CommandLine(const QString& line)
    {
        const qsizetype equals = line.indexOf(u'=');
        const QString keyword = TrimRightText(line.left(equals));
        // A line with nothing before the equals sign is passed over; an unknown keyword, in
        // contrast, stops the compilation.
        if (keyword.isEmpty())
            return;
        const int index = DrawCommandKeywordIndex(keyword);
        if (index == 0)
            FailHere(kMsgIncorrectSymbol);
        const TCommandRule& rule = kCommands[index - 1];

        QList<qint32> p;
        // Splitting an empty text still yields one element, so a keyword with nothing after the
        // equals sign fails the count check below.
        for (const QString& raw : TrimRightText(line.mid(equals + 1)).split(u','))
            p.append(StrToIntDef0(TrimText(raw)));
        if (p.size() < rule.MinParameters)
            FailHere(kMsgParameterCount);

        // No case reaches past the list: the least count is 4 for First4, 8 for First8 and 3 for
        // Circle, which checks only its centre here. Surplus values of the fixed-size commands are
        // neither checked nor used.
        qsizetype checked = 0;
        switch (rule.Checked) {
        case TChecked::First4: checked = 4; break;
        case TChecked::All: checked = p.size(); break;
        case TChecked::First8: checked = 8; break;
        case TChecked::Circle: checked = 2; break;
        }
        for (qsizetype i = 0; i < checked; ++i) {
            if (!inBox(p.at(i)))
                FailHere(kMsgInvalidParameter);
        }
        if (rule.Checked == TChecked::Circle) {
            // In 64 bits, because the radius has not been bounded yet and a value near the 32-bit
            // maximum would overflow when added to the centre. With the centre 90,50 a radius of
            // 10 just fits, as 90 + 10 is 100; a radius of 11 fails.
            const qint64 x = p.at(0);
            const qint64 y = p.at(1);
            const qint64 r = p.at(2);
            // A negative radius would pass the four bounds for any centre, while the circle is
            // drawn with its size and leaves the box.
            if (r < 0 || x - r < 0 || x + r > kBoxMax || y - r < 0 || y + r > kBoxMax)
                FailHere(kMsgInvalidParameter);
        }

        // The command is added only after all checks, so a faulty line leaves no half-filled
        // command in the symbol that stays in the library.
        TKClass_BasicDrawCommands* list = rule.Full ? FSymbol->FillDrawCommands() : FSymbol->EmptyDrawCommands();
        TKClass_BasicDrawCommand* command = list->AddCommand(rule.Type);
        TKClass_IntPoints2D* points = command->Points();
        switch (rule.Type) {
        case SymPoly:
            // Values are taken in pairs, at least two points because of the minimum of 4. An odd
            // last value is checked against the box but makes no point: five values give two
            // points.
            for (qsizetype i = 0; i + 1 < p.size(); i += 2)
                points->AddPoint(p.at(i), p.at(i + 1));
            break;
        case SymArc:
        case SymChord:
        case SymPie:
            // The first eight values make four points.
            for (int i = 0; i < 8; i += 2)
                points->AddPoint(p.at(i), p.at(i + 1));
            break;
        case SymCircle:
            points->AddPoint(p.at(0), p.at(1));
            // The radius is stored as a point with both coordinates equal: 50,50,20 becomes the
            // points (50,50) and (20,20).
            points->AddPoint(p.at(2), p.at(2));
            break;
        default:   // ellipse, rectangle, line
            points->AddPoint(p.at(0), p.at(1));
            points->AddPoint(p.at(2), p.at(3));
            if (rule.Type == SymLine)
                command->RotateLine();
            break;
        }
    }

    // Closes the open symbol, if there is one, and rejects it when it has no commands. The
    // rejected symbol itself stays in the library.
    void FinishSymbol()
    {
        TKClass_BasicSymbol* symbol = FSymbol;
        FSymbol = nullptr;
        if (!symbol || symbol->HasCommands())
            return;
        FActZeile = FHeaderLine + 1;
        FailHere(kMsgInvalidParameter);
    }

    TKClass_SymbolLib& FLibrary;
    // The caller's variable itself, so the number is still readable after an exception has ended
    // the compiler.
    qint32& FActZeile;
    QString FLastLine;
    qint32 FCounter = 0;
    qint32 FHeaderLine = 0;
    TKClass_BasicSymbol* FSymbol = nullptr;   // the symbol being compiled; owned by the library
};

// The library's error naming the descriptor; the cause's text follows as a detail line.
EKolvexError notLoaded(const QString& descriptor, const std::exception* cause)
{
    EKolvexError error = EKolvexError::CreateResFmt(kMsgNotLoaded, {descriptor});
    if (cause)
        error.AddErrorLine(GetErrorTextOneLine(*cause));
    return error;
}

// The one owner of the registry; SymbolRegistry hands out its bare pointer.
std::unique_ptr<TSGN_SymReg> g_Registry;

} // namespace
} // namespace TK_SymbolLib_impl

// ---- TKClass_SymbolLib: schema and index ----

void TKClass_SymbolLib::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropDisplayName);
    InitKolvexClass(ClassOf<TKClass_BasicSymbols>(), ObjSymbols);
}

void TKClass_SymbolLib::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FNumbIdx.Clear();
}

void TKClass_SymbolLib::FreeRuntimeFields()
{
    // Cleared before the base class releases its part, in the reverse order of InitRuntimeFields.
    FNumbIdx.Clear();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_SymbolLib::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Duplicates raise nothing here, so a library that holds them can still be opened; the first
    // symbol with the number answers the lookups.
    CreateNumberIdxTab(false);
}

void TKClass_SymbolLib::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The index is built from this object's own symbols and not taken from the source.
    CreateNumberIdxTab(false);
}

TKClass_BasicSymbols* TKClass_SymbolLib::Symbols() const
{
    return GetObjectAs<TKClass_BasicSymbols>(ObjSymbols);
}

// The index holds positions in the symbol collection and does not follow changes to it. After
// symbols are added or removed this must run again, or lookups by number miss new symbols or give
// wrong positions.
void TKClass_SymbolLib::CreateNumberIdxTab(bool WithExc)
{
    const TKClass_BasicSymbols* symbols = Symbols();
    // Build returns the duplicate number, or a negative value when there is none. A missing symbol
    // is passed as -1, which lies outside the 16-bit symbol numbers.
    const qint32 duplicateNumber = FNumbIdx.Build(symbols ? symbols->Count() : 0, [symbols](qsizetype i) {
        const TKClass_BasicSymbol* symbol = symbols->Symbol(i);
        return symbol ? qint32(symbol->SymbolNumber()) : -1;
    });
    if (WithExc && duplicateNumber >= 0)
        throw EKolvexError::CreateResFmt(TK_SymbolLib_impl::kMsgDoubleNumber, {duplicateNumber});
}

// A null result is the way to tell an absent number from the first symbol, which
// GetSymbolIndexByNumber cannot do.
TKClass_BasicSymbol* TKClass_SymbolLib::GetSymbolByNumber(qint32 Number) const
{
    const TKolvexNumberIndex::TEntry* entry = FindNumber(Number);
    return entry ? Symbols()->Symbol(entry->Position) : nullptr;
}

qint32 TKClass_SymbolLib::GetSymbolIndexByNumber(qint32 Number) const
{
    const TKolvexNumberIndex::TEntry* entry = FindNumber(Number);
    return entry ? entry->Position : 0;
}

qint32 TKClass_SymbolLib::GetSymbolNumberByIndex(qint32 Index) const
{
    // Goes straight to the collection, so the answer does not depend on the number index being
    // current.
    const TKClass_BasicSymbol* symbol = Symbols()->Symbol(Index);
    return symbol ? qint32(symbol->SymbolNumber()) : -1;
}

QString TKClass_SymbolLib::GetSymbolNameByIndex(qint32 Index) const
{
    const TKClass_BasicSymbol* symbol = Symbols()->Symbol(Index);
    return symbol ? symbol->SymbolName() : QString();
}

qint32 TKClass_SymbolLib::GetSymbolIndexByName(const QString& AName) const
{
    const TKClass_BasicSymbols* symbols = Symbols();
    // Names have no index, so this is a linear search in table order.
    for (qsizetype i = 0; i < symbols->Count(); ++i) {
        const TKClass_BasicSymbol* symbol = symbols->Symbol(i);
        if (symbol && symbol->SymbolName().compare(AName, Qt::CaseInsensitive) == 0)
            return qint32(i);
    }
    return -1;
}

// ---- The ASCII symbol table ----

void TKClass_SymbolLib::CreateFromASCII(const QStringList& Lines, const QString& ADescriptor, qint32& ActZeile)
{
    Q_UNUSED(ADescriptor);   // the registry names the library when it registers it
    SetDisplayName(kSymbolTableKindASCII);
    // Compiling replaces the whole content. The index is emptied along with the symbols because
    // its positions refer to them.
    Symbols()->FreeAll();
    FNumbIdx.Clear();
    // The compiler raises the counter before it looks at a line, so the first line is reported as
    // 1.
    ActZeile = 0;
    TK_SymbolLib_impl::TSymbolTableCompiler compiler(*this, ActZeile);
    try {
        compiler.Run(Lines);
    } catch (...) {
        // What was compiled stays, and the lookups agree with it.
        CreateNumberIdxTab(false);
        throw;
    }
}

// ---- Metafiles ----

QString TKClass_SymbolLib::CGMFileBaseName(const QString& Descriptor)
{
    // Only ASCII letters and digits count, so an accented letter becomes an underscore too:
    // "$TSISYTB" gives "_TSISYTB".
    QString name = Descriptor;
    for (QChar& c : name) {
        const char16_t u = c.unicode();
        const bool kept = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
                          || u == u'_' || u == u'-';
        if (!kept)
            c = u'_';
    }
    return name;
}

void TKClass_SymbolLib::CreateCGM(const QString& RootFolder) const
{
    using namespace TK_SymbolLib_impl;
    // An empty folder name stands for the current directory, which needs no creating.
    if (!RootFolder.isEmpty() && !QDir().mkpath(RootFolder))
        throw EKolvexError::CreateStr(QStringLiteral("%1 cannot be created").arg(RootFolder));
    const TKClass_BasicSymbols* symbols = Symbols();
    const QDir folder(RootFolder.isEmpty() ? QStringLiteral(".") : RootFolder);
    const QString base = CGMFileBaseName(Descriptor());
    TKActionScope action(kMsgExportCGM, qint32(symbols->Count() + 1));
    for (qsizetype i = 0; i < symbols->Count(); ++i) {
        const TKClass_BasicSymbol* symbol = symbols->Symbol(i);
        if (!symbol)
            continue;
        KolvexInteraction().SetActionTxtInc(symbol->SymbolName());
        QStringList lines;
        symbol->CreateCGM(lines);
        // The number is padded with zeros, so symbol 7 ends in "_00007.cgm" and files sort by name
        // as by number. The base name goes in first; it cannot contain a percent sign, so the
        // second replacement finds only the intended marker.
        const QString fileName = folder.filePath(
            QStringLiteral("%1_%2.cgm").arg(base).arg(symbol->SymbolNumber(), 5, 10, QLatin1Char('0')));
        // The join puts line ends only between lines; the one added here ends the last line.
        SaveTextFile(fileName, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
}

// ---- Files and the previous version ----

void TKClass_SymbolLib::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_SymbolLibrary;
    identifier = STMIdf_SymbolLibrary;
}

void TKClass_SymbolLib::LoadKolvexClassFromStream(QIODevice* stream)
{
    // The two callbacks serve the two formats: ConvertFromObject takes the old object, the other
    // reads a class stream. The latter names the base class explicitly, because an unqualified
    // call would come back to this override and recurse.
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        LoadOldOrClassStream(
            memory, osf_SymbolLib, ClassOf<TAllSym>(), 0, [this](TSObject& root) { ConvertFromObject(&root); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

void TKClass_SymbolLib::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TAllSym>(source);
    if (!old)
        return;
    SetDescriptor(old->Descriptor);
    SetDisplayName(old->DisplayName);
    TKClass_BasicSymbols* symbols = Symbols();
    // The converted symbols replace what the library held instead of being added to it.
    symbols->FreeAll();
    for (qsizetype i = 0; i < old->SymbolCount(); ++i)
        symbols->AddSymbol()->ConvertFromObject(old->Symbol(i));
    // AddSymbol does not touch the index, so it is rebuilt once after the last symbol.
    CreateNumberIdxTab(false);
}

// ---- The registry ----

bool IsSymbolLibName(const QString& Name)
{
    // LoadSymbolLib appends the name to the folder path, where a separator, a colon or ".." could
    // lead to a file outside the folder. A single dot is allowed: "A.B" passes, while a name of
    // nine characters does not.
    return !Name.isEmpty() && Name.size() <= 8 && !Name.contains(u'/') && !Name.contains(u'\\')
           && !Name.contains(u':') && !Name.contains(QStringLiteral(".."));
}

TSGN_SymReg::TSGN_SymReg(const QString& SyslibFolder)
    : FSyslibFolder(SyslibFolder)
{
    TKOwned<TKClass_SymbolLib> builtIn = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    builtIn->SetDescriptor(kBuiltInSymbolLibrary);
    builtIn->SetDisplayName(kBuiltInSymbolLibrary);
    TKClass_BasicSymbol* empty = builtIn->Symbols()->AddSymbol();
    empty->SetSymbolNumber(0);
    empty->SetSymbolName(MessageText(TK_SymbolLib_impl::kMsgEmpty));
    // The index made when the library was created does not know the symbol added since, so number
    // 0 would not be found without this.
    builtIn->CreateNumberIdxTab(false);
    FLoaded.push_back(std::move(builtIn));
}

TSGN_SymReg::~TSGN_SymReg() = default;

// Renews only the list of names; libraries already loaded stay as they are.
void TSGN_SymReg::ReadSymbList()
{
    FSymList.clear();
    if (FSyslibFolder.isEmpty())
        return;
    TStringList files;
    EFO_FindFiles(FSyslibFolder, QStringLiteral("*.SYM"), files);
    for (qsizetype i = 0; i < files.Count(); ++i) {
        // Removes only the last extension, so "A.B.SYM" is listed as "A.B", the name to which
        // LoadSymbolLib can append ".SYM" again.
        const QString name = QFileInfo(files.Strings(i)).completeBaseName();
        // Two files may differ only in case on some file systems. The first one found is listed,
        // since libraries are looked up ignoring case.
        if (IsSymbolLibName(name) && !FSymList.contains(name, Qt::CaseInsensitive))
            FSymList.append(name);
    }
    std::sort(FSymList.begin(), FSymList.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

void TSGN_SymReg::LoadSymbolLib(const QString& Descriptor, bool IgnoreException)
{
    using namespace TK_SymbolLib_impl;
    // A file changed since it was loaded is not read again; unload the library first for that.
    if (FindSymbolLib(Descriptor))
        return;
    if (!IsSymbolLibName(Descriptor) || FSyslibFolder.isEmpty()) {
        if (!IgnoreException)
            throw notLoaded(Descriptor, nullptr);
        return;
    }
    const QString fileName =
        EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(FSyslibFolder) + Descriptor + QStringLiteral(".SYM"));
    // The library joins the registry only after it has been read completely. A failure frees the
    // partial one and leaves the loaded libraries unchanged; with IgnoreException the caller
    // learns of it only through FindSymbolLib.
    try {
        TKOwned<TKClass_SymbolLib> library = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        library->LoadKolvexClassFromFile(fileName, true);
        // Found by the name it is listed under, whatever descriptor the file holds.
        library->SetDescriptor(QFileInfo(fileName).completeBaseName());
        FLoaded.push_back(std::move(library));
    } catch (const std::exception& e) {
        if (!IgnoreException)
            throw notLoaded(Descriptor, &e);
    }
}

// Destroys the library, so pointers that FindSymbolLib returned for it must not be used
// afterwards.
void TSGN_SymReg::UnLoadSymbolLib(const QString& Descriptor)
{
    const auto it = std::find_if(FLoaded.begin(), FLoaded.end(), [&](const TKOwned<TKClass_SymbolLib>& library) {
        return library->Descriptor().compare(Descriptor, Qt::CaseInsensitive) == 0;
    });
    if (it != FLoaded.end())
        FLoaded.erase(it);
}

void TSGN_SymReg::StoreSymbolLib(const QString& Descriptor, const QString& FileName)
{
    if (TKClass_SymbolLib* library = FindSymbolLib(Descriptor))
        library->SaveKolvexClassToFile(FileName);
}

// The pointer is borrowed: the registry keeps ownership, and it ends when the library is unloaded
// or replaced or the registry is freed.
TKClass_SymbolLib* TSGN_SymReg::FindSymbolLib(const QString& Descriptor) const
{
    for (const TKOwned<TKClass_SymbolLib>& library : FLoaded) {
        if (library->Descriptor().compare(Descriptor, Qt::CaseInsensitive) == 0)
            return library.get();
    }
    return nullptr;
}

void TSGN_SymReg::RefreshSymbolLib(const QString& Descriptor, TKOwned<TKClass_SymbolLib> SymbolLib)
{
    // The old library goes first, so the name stays unique in the registry. With a null SymbolLib
    // the call amounts to unloading.
    UnLoadSymbolLib(Descriptor);
    if (!SymbolLib)
        return;
    SymbolLib->SetDescriptor(Descriptor);
    FLoaded.push_back(std::move(SymbolLib));
}

// Like the four queries below, this looks only among the loaded libraries and never loads one on
// demand.
qint32 TSGN_SymReg::GetSymbolCount(const QString& Descriptor) const
{
    const TKClass_SymbolLib* library = FindSymbolLib(Descriptor);
    return library ? qint32(library->Symbols()->Count()) : 0;
}

QString TSGN_SymReg::GetSymbolName(const QString& Descriptor, qint32 Index) const
{
    const TKClass_SymbolLib* library = FindSymbolLib(Descriptor);
    return library ? library->GetSymbolNameByIndex(Index) : QString();
}

qint32 TSGN_SymReg::GetSymbolIndexByName(const QString& Descriptor, const QString& AName) const
{
    const TKClass_SymbolLib* library = FindSymbolLib(Descriptor);
    return library ? library->GetSymbolIndexByName(AName) : -1;
}

qint32 TSGN_SymReg::GetSymbolIndexByNumber(const QString& Descriptor, qint32 Number) const
{
    const TKClass_SymbolLib* library = FindSymbolLib(Descriptor);
    // Here -1 means that the library is not loaded; a number absent from a loaded library gives 0.
    return library ? library->GetSymbolIndexByNumber(Number) : -1;
}

qint32 TSGN_SymReg::GetSymbolNumberByIndex(const QString& Descriptor, qint32 Index) const
{
    const TKClass_SymbolLib* library = FindSymbolLib(Descriptor);
    return library ? library->GetSymbolNumberByIndex(Index) : -1;
}

TSGN_SymReg* SymbolRegistry()
{
    return TK_SymbolLib_impl::g_Registry.get();
}

void CreateSymbolRegistry(const QString& SyslibFolder)
{
    using namespace TK_SymbolLib_impl;
    // The old registry and its libraries are destroyed before the new one is built, so pointers
    // obtained from it end here.
    g_Registry.reset();
    // Stored before the default library is loaded, so the registry is in place when that load
    // throws.
    g_Registry = std::make_unique<TSGN_SymReg>(SyslibFolder);
    g_Registry->ReadSymbList();
    g_Registry->LoadSymbolLib(kDefaultSymbolLibrary, false);
}

void FreeSymbolRegistry()
{
    TK_SymbolLib_impl::g_Registry.reset();
}
