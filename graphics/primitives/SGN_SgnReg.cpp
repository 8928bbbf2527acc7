/*
 * Keeps loaded sign libraries in one list and serves lookups, colours and pattern drawing by
 * library name. FindSignLib is the gate for nearly everything: a method finds the library there,
 * then hands the work to it or gives a neutral answer. Libraries enter the list through the
 * constructor, LoadSignLib or RefreshSignLib, and the list owns them. The program's single
 * registry is set up by InitSignRegistry, whose steps depend on their order: file names first,
 * then the fallback library, then the choice of the default table.
 */
#include "graphics/primitives/SGN_SgnReg.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_DrawRecords.h"   // TEdSign
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexColor.h"
#include "graphics/primitives/GraphicsLog.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>
#include <QtGui/QRegion>

#include <algorithm>
#include <memory>
#include <utility>

namespace SGN_SgnReg_impl {
namespace {

constexpr quint16 kMsgNotLoaded = 1614;
constexpr quint16 kMsgEmpty = 1617;

const QString kGraphicsKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kUserPalOpt = QStringLiteral("UserPalOpt");
const QString kDefaultSignLIB = QStringLiteral("DefaultSignLIB");

// Lives outside the registry, so the value survives InitSignRegistry and FreeSignRegistry.
bool g_UseClipRegionFill = true;
std::unique_ptr<TSGN_SgnReg> g_Registry;

} // namespace
} // namespace SGN_SgnReg_impl

bool UseClipRegionFill()
{
    return SGN_SgnReg_impl::g_UseClipRegionFill;
}

void SetUseClipRegionFill(bool value)
{
    SGN_SgnReg_impl::g_UseClipRegionFill = value;
}

// LoadSignLib joins the name to the folder path, so a separator, colon or ".." could lead out of
// that folder. A single dot is allowed: "AB.C" passes, and ReadSignList gets the same name from
// "AB.C.SGN".
bool IsSignLibName(const QString& Name)
{
    return !Name.isEmpty() && Name.size() <= 8 && !Name.contains(u'/') && !Name.contains(u'\\')
           && !Name.contains(u':') && !Name.contains(QStringLiteral(".."));
}

// ---- Life cycle and lists ----

TSGN_SgnReg::TSGN_SgnReg(const QString& SyslibFolder)
    : FSyslibFolder(SyslibFolder)
{
    // The built-in library goes into the same list as the loaded ones, so lookups need no special
    // case and LoadSignLib returns early for its name instead of searching for a file.
    TKOwned<TKClass_SignLib> builtIn = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    builtIn->SetLibName(kBuiltInSignLibrary);
    builtIn->SetTableKind(kBuiltInSignLibrary);
    TKClass_BasicSign* empty = builtIn->Signs()->AddSign();
    empty->SetNumber(0);
    empty->SetSignName(MessageText(SGN_SgnReg_impl::kMsgEmpty));
    empty->SetSignType(SgnNull);
    empty->SetColor(0xFFFFFF);
    builtIn->AfterInitProperties();
    FLoaded.push_back(std::move(builtIn));
}

// Defined here because the header only forward-declares TKClass_SignLib, and destroying the owned
// libraries takes the complete type.
TSGN_SgnReg::~TSGN_SgnReg() = default;

void TSGN_SgnReg::ReadSignList()
{
    // Cleared before the folder test, so an empty folder name leaves an empty list and not the
    // names of an earlier read.
    FSgnList.clear();
    if (FSyslibFolder.isEmpty())
        return;
    TStringList files;
    EFO_FindFiles(FSyslibFolder, QStringLiteral("*.SGN"), files);
    for (qsizetype i = 0; i < files.Count(); ++i) {
        const QString name = QFileInfo(files.Strings(i)).completeBaseName();
        // Names that differ only in case count as one, since FindSignLib could not tell them
        // apart. On a case-sensitive file system holding "ABC.SGN" and "abc.SGN", the one reported
        // first gives the listed name.
        if (IsSignLibName(name) && !FSgnList.contains(name, Qt::CaseInsensitive))
            FSgnList.append(name);
    }
    std::sort(FSgnList.begin(), FSgnList.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// Needs the list from ReadSignList: a table that is not listed is dropped without trying to load
// it. The fallback is only named here and not loaded, so its library has to be loaded beforehand.
void TSGN_SgnReg::InitializeDefaultSignTable()
{
    using namespace SGN_SgnReg_impl;
    QString table = ReadSystemRegistryString(kGraphicsKey, kUserPalOpt, kDefaultSignLIB, QString());
    if (table.isEmpty()) {
        if (const TKClass_TranslationTypes* types = TranslationTypes())
            table = types->GetCurrentUILanguageSignTable();
    }
    if (!FSgnList.contains(table, Qt::CaseInsensitive)) {
        table = kDefaultSignLibrary;
    } else {
        // Failures are swallowed by the true argument, so the lookup that follows is the test of
        // whether the load worked.
        LoadSignLib(table, true);
        if (!FindSignLib(table))
            table = kDefaultSignLibrary;
    }
    FDefaultSignTable = table;
    // The fallback is stored too. A setting that names a library no longer in the folder is
    // overwritten, and the next start reads the fallback instead of asking for the language's
    // table.
    WriteSystemRegistryString(kGraphicsKey, kUserPalOpt, kDefaultSignLIB, table);
}

// The pointer is borrowed. Loading further libraries leaves it valid, but unloading or refreshing
// this library, or freeing the registry, ends its life.
TKClass_SignLib* TSGN_SgnReg::FindSignLib(const QString& Descriptor) const
{
    for (const TKOwned<TKClass_SignLib>& library : FLoaded) {
        if (library->LibName().compare(Descriptor, Qt::CaseInsensitive) == 0)
            return library.get();
    }
    return nullptr;
}

void TSGN_SgnReg::LoadSignLib(const QString& Descriptor, bool IgnoreException)
{
    using namespace SGN_SgnReg_impl;
    if (FindSignLib(Descriptor))
        return;
    // No file has been tried at this point, so the error is created directly; the catch below
    // instead adds the message to the cause it caught.
    if (!IsSignLibName(Descriptor) || FSyslibFolder.isEmpty()) {
        if (!IgnoreException)
            throw EKolvexError::CreateResFmt(kMsgNotLoaded, {Descriptor});
        return;
    }
    const QString fileName =
        EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(FSyslibFolder) + Descriptor + QStringLiteral(".SGN"));
    try {
        TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        library->LoadKolvexClassFromFile(fileName, true);
        // Found by the name it was asked for, whatever the file holds.
        library->SetLibName(Descriptor);
        // Added only after reading and renaming have succeeded, so a failed load leaves the list
        // as it was and a later call can try again.
        FLoaded.push_back(std::move(library));
    } catch (const std::exception& e) {
        if (!IgnoreException)
            ReraiseWithMessage(e, 2, kMsgNotLoaded, {Descriptor});
    }
}

void TSGN_SgnReg::UnLoadSignLib(const QString& Descriptor)
{
    const auto it = std::find_if(FLoaded.begin(), FLoaded.end(), [&](const TKOwned<TKClass_SignLib>& library) {
        return library->LibName().compare(Descriptor, Qt::CaseInsensitive) == 0;
    });
    if (it != FLoaded.end())
        FLoaded.erase(it);
}

void TSGN_SgnReg::StoreSignLib(const QString& Descriptor, const QString& FileName)
{
    if (TKClass_SignLib* library = FindSignLib(Descriptor))
        library->SaveKolvexClassToFile(FileName);
}

void TSGN_SgnReg::RefreshSignLib(const QString& Descriptor, TKOwned<TKClass_SignLib> SignLib)
{
    // The old library goes first, even when SignLib is null, so a null SignLib amounts to
    // unloading. Pointers from an earlier FindSignLib for this name become invalid.
    UnLoadSignLib(Descriptor);
    if (!SignLib)
        return;
    SignLib->SetLibName(Descriptor);
    FLoaded.push_back(std::move(SignLib));
}

// ---- Lookups ----

qint32 TSGN_SgnReg::GetSignCount(const QString& Descriptor) const
{
    const TKClass_SignLib* library = FindSignLib(Descriptor);
    return library ? qint32(library->Signs()->Count()) : 0;
}

QString TSGN_SgnReg::GetSignName(const QString& Descriptor, qint32 Index) const
{
    const TKClass_SignLib* library = FindSignLib(Descriptor);
    return library ? library->GetSignNameByIndex(Index) : QString();
}

qint32 TSGN_SgnReg::GetSignIndexByName(const QString& Descriptor, const QString& SignName) const
{
    const TKClass_SignLib* library = FindSignLib(Descriptor);
    return library ? library->GetSignIndexByName(SignName) : -1;
}

// An unloaded library gives 0 here, not the -1 of GetSignIndexByName. As 0 is also the first
// index, check the number at that index before relying on it.
qint32 TSGN_SgnReg::GetSignIndexByNumber(const QString& Descriptor, qint32 Number) const
{
    const TKClass_SignLib* library = FindSignLib(Descriptor);
    return library ? library->GetSignIndexByNumber(Number) : 0;
}

qint32 TSGN_SgnReg::GetSignNumberByIndex(const QString& Descriptor, qint32 Index) const
{
    const TKClass_SignLib* library = FindSignLib(Descriptor);
    return library ? library->GetSignNumberByIndex(Index) : -1;
}

TSgnDrawType TSGN_SgnReg::GetSignType(const QString& Descriptor, qint32 Index) const
{
    const TKClass_SignLib* library = FindSignLib(Descriptor);
    // The range is tested here because the sign is dereferenced at once.
    if (!library || Index < 0 || Index >= library->Signs()->Count())
        return SgnNull;
    return library->Signs()->Sign(Index)->SignType();
}

TSgnDrawType TSGN_SgnReg::GetSignTypeByNumber(const QString& Descriptor, qint32 Number) const
{
    const TKClass_SignLib* library = FindSignLib(Descriptor);
    if (!library)
        return SgnNull;
    const TKClass_BasicSign* sign = library->GetSignByNumber(Number);
    return sign ? sign->SignType() : SgnNull;
}

// The base of the colour lookups that follow. They still test for null, because the standard
// colours may not exist yet.
const TKClass_ColorPalette* TSGN_SgnReg::GetColorTable(const QString& Descriptor) const
{
    const TKClass_SignLib* library = FindSignLib(Descriptor);
    return library ? library->GetColorTable() : StandardColors();
}

qint32 TSGN_SgnReg::GetColorCount(const QString& Descriptor) const
{
    const TKClass_ColorPalette* table = GetColorTable(Descriptor);
    return table ? qint32(table->Count()) : 0;
}

QString TSGN_SgnReg::GetColorName(const QString& Descriptor, qint32 Index) const
{
    const TKClass_ColorPalette* table = GetColorTable(Descriptor);
    return table ? table->GetColorName(Index) : QString();
}

qint32 TSGN_SgnReg::GetColorIndexByName(const QString& Descriptor, const QString& ColorName) const
{
    const TKClass_ColorPalette* table = GetColorTable(Descriptor);
    return table ? table->GetColorIndexByName(ColorName) : -1;
}

qint32 TSGN_SgnReg::GetColorIndexByColor(const QString& Descriptor, qint32 AColor) const
{
    const TKClass_ColorPalette* table = GetColorTable(Descriptor);
    return table ? table->GetColorIndexByColor(AColor) : -1;
}

qint32 TSGN_SgnReg::GetColorByIndex(const QString& Descriptor, qint32 Index) const
{
    const TKClass_ColorPalette* table = GetColorTable(Descriptor);
    return table ? table->GetColor(Index) : 0;
}

// An index is valid only for the table it came from, so results of the unique lookups must not be
// passed to GetColorByIndex and its relatives. Only for an unloaded library do both families share
// one table, the standard colours.
const TKClass_ColorPalette* TSGN_SgnReg::GetUniqueColorTable(const QString& Descriptor) const
{
    const TKClass_SignLib* library = FindSignLib(Descriptor);
    return library ? library->GetUniqueColorTable() : StandardColors();
}

qint32 TSGN_SgnReg::GetUniqueColorCount(const QString& Descriptor) const
{
    const TKClass_ColorPalette* table = GetUniqueColorTable(Descriptor);
    return table ? qint32(table->Count()) : 0;
}

qint32 TSGN_SgnReg::GetUniqueColorIndexByColor(const QString& Descriptor, qint32 AColor) const
{
    const TKClass_ColorPalette* table = GetUniqueColorTable(Descriptor);
    return table ? table->GetColorIndexByColor(AColor) : -1;
}

qint32 TSGN_SgnReg::GetUniqueColorByIndex(const QString& Descriptor, qint32 Index) const
{
    const TKClass_ColorPalette* table = GetUniqueColorTable(Descriptor);
    return table ? table->GetColor(Index) : 0;
}

// ---- Drawing ----

void TSGN_SgnReg::FillWithHatch(TKolvexDC* DrawDC, const TWO_System& World, const QRegion& FiRgn,
                                const QString& Descriptor, const TDrawSign& TheDrawSign, quint32 BkColor,
                                quint32 FillColor, bool WhiteToHollow, bool AutoScaleSign, qint32 PenWidth,
                                qint32 SHFactor, qint32 MaxXWide, TKClass_GrfExpGroup* ParentIO) const
{
    if (const TKClass_SignLib* library = FindSignLib(Descriptor))
        library->FillWithHatch(DrawDC, World, FiRgn, TheDrawSign, BkColor, FillColor, WhiteToHollow, AutoScaleSign,
                               PenWidth, SHFactor, MaxXWide, ParentIO);
}

QImage TSGN_SgnReg::CreateSignBitmap(const TWO_System& World, const QString& Descriptor, const TDrawSign& TheS,
                                     quint32 BackColor, quint32 FillColor, bool WhiteToHollow, bool AutoScaleSign,
                                     qint32 MaxXWide, qint32& WMRastH, qint32& WMRastV) const
{
    try {
        const TKClass_SignLib* library = FindSignLib(Descriptor);
        qint32 width = 100;
        qint32 height = 100;
        // A working copy: the size query and the later fill both use it, so the cell is measured
        // and painted from the same pattern.
        TDrawSign pattern = TheS;
        if (library)
            library->GetRepeatSize(pattern, width, height);
        // At a small scale the size may round to 0 pixels, and a QImage with a zero side is null.
        // The lower limit of 1 then still gives a tile of plain background.
        WMRastH = std::max(1, World.ConWS(width));
        WMRastV = std::max(1, World.ConWS(height));
        QImage bitmap(WMRastH, WMRastV, QImage::Format_RGB32);
        if (bitmap.isNull())
            return {};
        {
            TKolvexDC dc(&bitmap);
            // A new QImage has uninitialised pixels, so the whole cell must be painted. The
            // rectangle starts at -1 to reach past the edges.
            dc.FillRect(-1, -1, WMRastH + 1, WMRastV + 1, QBrush(KolvexCxColor(BackColor)));
            // A cell 1 or 2 pixels wide keeps the background only, as does one whose library is
            // not loaded; the height is not tested.
            if (library && WMRastH > 2) {
                TW2PixGuard keep;
                // Maps the repeat size onto the image's pixels: for a WMRastH of 40 the horizontal
                // pixel range runs from 0 to 39.
                const TWO_System cell(0, 0, width, height, 0, 0, WMRastH - 1, WMRastV - 1, false, FitType::UnFit);
                library->FillWithHatch(&dc, cell, QRegion(0, 0, width, height), pattern, BackColor, FillColor,
                                       WhiteToHollow, AutoScaleSign, 0, 1, MaxXWide, nullptr);
            }
        }
        return bitmap;
    } catch (const std::exception& e) {
        // The error ends here, so callers must test for a null image. WMRastH and WMRastV may
        // already hold the computed size.
        qCWarning(lcKolvexGraphics) << "sign bitmap of" << Descriptor << "failed:" << e.what();
        return {};
    }
}

void TSGN_SgnReg::ShowEdSign(TKolvexDC& DrawDC, const QRect& DestRect, qint32 Wide, const QString& Descriptor,
                             const TEdSign& FillS) const
{
    // The box in the platform's form: right and bottom edges excluded.
    const qint32 left = DestRect.x() + 8;
    const qint32 top = DestRect.y() + 8;
    // x() + width() is the excluded edge, one more than QRect::right(). With x 10 and width 50 the
    // box runs from 18 to 52.
    const qint32 right = DestRect.x() + DestRect.width() - 8;
    const qint32 bottom = DestRect.y() + DestRect.height() - 8;
    {
        const QBrush previous = DrawDC.SelectBrush(QBrush(KolvexCxColor(FillS.BackC)));
        DrawDC.Rectangle(left, top, right, bottom);
        // The context belongs to the caller, so its own brush is selected again after the box is
        // drawn.
        DrawDC.SelectBrush(previous);
    }
    TW2PixGuard keep;
    // Wide sets the world size stretched over the fixed box, so a larger Wide shows the pattern
    // smaller.
    const TWO_System world(0, 0, Wide + 1, Wide + 1, left, top, right, bottom, false, FitType::UnFit);
    TDrawSign sign;
    // Only the first sign decides the branch. An unknown number yields SgnNull and is treated as a
    // main sign; with an unloaded library the fill draws nothing and the bare box remains.
    const TSgnDrawType type = GetSignTypeByNumber(Descriptor, FillS.SignNr1);
    if (type != SgnAddA && type != SgnAddB) {
        // A SignNr2 of 0 means there is no second sign. Numbers 12 and 15 give the entries {12, 3}
        // and {15, 3} with a count of 2; 12 and 0 give {12, 1} with a count of 1.
        if (FillS.SignNr2 != 0) {
            sign.MainSign[0] = {qint16(FillS.SignNr1), 3};
            sign.MainSign[1] = {qint16(FillS.SignNr2), 3};
            sign.MainSignC = 2;
        } else {
            sign.MainSign[0] = {qint16(FillS.SignNr1), 1};
            sign.MainSignC = 1;
        }
    } else {
        // An added sign is shown alone, so SignNr2 is ignored in this branch.
        sign.AddSign[0] = FillS.SignNr1;
        sign.AddSignC = 1;
    }
    sign.BackColor = FillS.BackC;
    sign.SignColor = FillS.SignC;
    sign.Transparent = false;
    FillWithHatch(&DrawDC, world, QRegion(0, 0, Wide, Wide), Descriptor, sign, FillS.BackC, FillS.SignC, false, true,
                  0, 1, 100, nullptr);
}

// ---- The program's registry ----

TSGN_SgnReg* SignRegistry()
{
    // Null outside the span from InitSignRegistry to FreeSignRegistry, so test it at each use and
    // do not store it: a new InitSignRegistry replaces the object.
    return SGN_SgnReg_impl::g_Registry.get();
}

void InitSignRegistry(const QString& SyslibFolder)
{
    using namespace SGN_SgnReg_impl;
    // Frees the old registry before the new one is built; assignment alone would keep both alive
    // during construction.
    g_Registry.reset();
    g_Registry = std::make_unique<TSGN_SgnReg>(SyslibFolder);
    g_Registry->ReadSignList();
    // Loaded before the default is chosen, because that step may settle on this library without
    // loading it. If this load throws, the default table stays empty and the stored setting is
    // untouched.
    g_Registry->LoadSignLib(kDefaultSignLibrary, false);
    g_Registry->InitializeDefaultSignTable();
}

void FreeSignRegistry()
{
    // Destroys the loaded libraries as well, so no borrowed library or palette pointer may be used
    // afterwards. A second call does nothing.
    SGN_SgnReg_impl::g_Registry.reset();
}
