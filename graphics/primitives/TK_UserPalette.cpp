// STORED FORMAT: user palettes. A change needs a round-trip test.
#include "graphics/primitives/TK_UserPalette.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_UserPalettes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "graphics/primitives/DrawCell.h"
#include "graphics/primitives/GraphicsLog.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_FontPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSignPalette.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_LinePalette.h"
#include "graphics/primitives/TK_NamedColor.h"
#include "graphics/primitives/TK_NamedFont.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_NamedSymbol.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TK_SymbolPalette.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <memory>

namespace TK_UserPalette_impl {
namespace {

// Finds and loads the user palette files, converts the previous version's format, hands out the
// active palette and applies its selected entries. InitUserPalettes reads the folder and the
// active name from the settings and builds the registry, whose LoadPalettes makes one palette per
// readable file. A palette holds five sub-palettes, and the methods that take a TSignStyle choose
// one of them by it. The Selected methods use the global index kept here, which is no part of a
// palette. Until InitUserPalettes has run, and after FreeUserPalettes, ActiveUserPalette returns
// null.
constexpr qint32 kHelpTopic = 3231;
const QString kGraphicsKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kUserPalOpt = QStringLiteral("UserPalOpt");

// Owns the palettes through the registry. Pointers from ActiveUserPalette or Palette end with it,
// on FreeUserPalettes or when InitUserPalettes puts a new registry in its place.
std::unique_ptr<TGRF_UserPalettesREG> g_Registry;

// Converted fills keep qualities of 0, which a load turns into 1: the same as stored now, so a
// saved palette loads to the same palette.
void normaliseQualities(TKClass_GraphicSign& sign)
{
    // Places count from 1 to MainSignPlaces inclusive; a loop from 0 with "<" would miss the last
    // one.
    for (qint32 i = 1; i <= TKClass_MergedSign::MainSignPlaces; ++i)
        sign.SignDefs()->MainSign(i)->AfterInitProperties();
    // The help sign is not among the main places, so the loop does not reach it.
    sign.SignDefs()->HelpSign()->AfterInitProperties();
}
TSignStyle g_SelectedStyle = sbsNone;
// Counts from 0 and is shared by all five sub-palettes. Neither a new style nor a new active
// palette resets it, so it can point past the end of a shorter sub-palette; the Selected methods
// therefore test the entry for null.
qint32 g_SelectedIndex = 0;

} // namespace
} // namespace TK_UserPalette_impl

// ---- TKClass_UserPalette ----

void TKClass_UserPalette::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropPaletteName);
    // The second argument is the stored ident, 2 to 6; the last one numbers the sub-palettes by
    // themselves, 1 to 5.
    InitKolvexClass(ClassOf<TKClass_GraphicSignPalette>(), ObjSignPalette, 1);
    InitKolvexClass(ClassOf<TKClass_ColorPalette>(), ObjColorPalette, 2);
    InitKolvexClass(ClassOf<TKClass_LinePalette>(), ObjLinePalette, 3);
    InitKolvexClass(ClassOf<TKClass_FontPalette>(), ObjFontPalette, 4);
    InitKolvexClass(ClassOf<TKClass_SymbolPalette>(), ObjSymbolPalette, 5);
    // The default is set only when InitProperty returns true; an unconditional call would put true
    // over whatever value the property already held.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAssignSignColor))
        SetAssignSignColor(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAssignSymbolOutLine))
        SetAssignSymbolOutLine(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropReserved);
}

void TKClass_UserPalette::InitHelpClassID()
{
    FHelpClassID = TK_UserPalette_impl::kHelpTopic;
}

void TKClass_UserPalette::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // These two fields are plain members outside the property table, so they are reset here and
    // copied in AssignRuntime by hand. A new runtime field needs a line in both methods.
    AssignBackColor = false;
    PaletteFileName.clear();
}

void TKClass_UserPalette::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A source of another class fails the cast and leaves both fields as they are. A copied
    // palette also takes the file name, so SaveChanges on the copy writes to the same file as the
    // original.
    if (const auto* palette = dynamic_cast<const TKClass_UserPalette*>(source)) {
        AssignBackColor = palette->AssignBackColor;
        PaletteFileName = palette->PaletteFileName;
    }
}

TKClass_GraphicSignPalette* TKClass_UserPalette::SignPalette() const
{
    return GetObjectAs<TKClass_GraphicSignPalette>(ObjSignPalette);
}

TKClass_ColorPalette* TKClass_UserPalette::ColorPalette() const
{
    return GetObjectAs<TKClass_ColorPalette>(ObjColorPalette);
}

TKClass_LinePalette* TKClass_UserPalette::LinePalette() const
{
    return GetObjectAs<TKClass_LinePalette>(ObjLinePalette);
}

TKClass_FontPalette* TKClass_UserPalette::FontPalette() const
{
    return GetObjectAs<TKClass_FontPalette>(ObjFontPalette);
}

TKClass_SymbolPalette* TKClass_UserPalette::SymbolPalette() const
{
    return GetObjectAs<TKClass_SymbolPalette>(ObjSymbolPalette);
}

QString TKClass_UserPalette::UserClassName() const
{
    return TextOrMessage(PaletteName(), 1042);
}

void TKClass_UserPalette::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_UserPalette;
    identifier = STMIdf_UserPalette;
}

void TKClass_UserPalette::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // One of the two callbacks fills the palette: an old stream arrives as a TPALO_UserPals
        // root and goes through CONV3TO5, a newer one goes to the base class loader. The base call
        // has to stay qualified, since an unqualified one would come back to this override and
        // recurse.
        LoadOldOrClassStream(
            memory, osf_UserPalette, ClassOf<TPALO_UserPals>(), 0,
            [this](TSObject& root) { CONV3TO5(static_cast<const TPALO_UserPals&>(root)); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
    // Runs after either path, because only now do the entries name their sign and symbol
    // libraries.
    CheckLoadSgnSymTabs();
}

void TKClass_UserPalette::CONV3TO5(const TPALO_UserPals& V3Params)
{
    SetPaletteName(QStringLiteral("USER"));
    // All converted entries get this one text as their name, so they can be told apart by index
    // but not by name.
    const QString untitled = MessageText(1042);
    if (const TPALO_UsrFillPal* fills = V3Params.GetFillPal(0)) {
        // Clearing happens only once the old palette is known to exist. The new entries then take
        // the old order, old entry i becoming entry i.
        SignPalette()->FreeAll();
        for (qsizetype i = 0; i < fills->EntryCount(); ++i)
        {
            TKClass_GraphicSign* sign = SignPalette()->AddEntry(untitled)->GraphicSign();
            sign->CONV3TO5(fills->Entry(i)->FillParam);
            TK_UserPalette_impl::normaliseQualities(*sign);
        }
        SignPalette()->AfterInitProperties();
    }
    if (const TPALO_UsrLinePal* lines = V3Params.GetLinePal(0)) {
        LinePalette()->FreeAll();
        for (qsizetype i = 0; i < lines->EntryCount(); ++i)
            LinePalette()->AddEntry(untitled)->Line()->CONV3TO5(lines->Entry(i)->LineParam);
        LinePalette()->AfterInitProperties();
    }
    if (const TPALO_UsrFontPal* fonts = V3Params.GetFontPal(0)) {
        FontPalette()->FreeAll();
        for (qsizetype i = 0; i < fonts->EntryCount(); ++i) {
            const TKLBT_TextParam& text = fonts->Entry(i)->TextParam;
            // The old text record keeps font and colour apart, while the new font takes in both.
            FontPalette()->AddEntry(untitled)->Font()->CONV3TO5(text.TheFont, text.TextCol);
        }
        FontPalette()->AfterInitProperties();
    }
    if (const TPALO_UsrSymbPal* symbols = V3Params.GetSymbPal(0)) {
        SymbolPalette()->FreeAll();
        for (qsizetype i = 0; i < symbols->EntryCount(); ++i)
        {
            TKClass_GraphicSymbol* symbol = SymbolPalette()->AddEntry(untitled)->Symbol();
            symbol->CONV3TO5(symbols->Entry(i)->SymbParam);
            // A symbol carries a fill of its own inside its outline, and that fill has the same
            // qualities to bring into line as those of the fill palette.
            TK_UserPalette_impl::normaliseQualities(*symbol->SignOutLine()->Sign());
        }
        SymbolPalette()->AfterInitProperties();
    }
}

void TKClass_UserPalette::SaveChanges()
{
    // Needs PaletteFileName to be set: InitRuntimeFields leaves it empty, and LoadPalettes fills
    // it for the palettes it creates.
    SaveKolvexClassToFile(PaletteFileName);
}

qint32 TKClass_UserPalette::PaletteCount(TSignStyle ASgnStyle) const
{
    switch (ASgnStyle) {
    case sbsUsrFill: return qint32(SignPalette()->Count());
    case sbsUsrLine: return qint32(LinePalette()->Count());
    case sbsUsrFont: return qint32(FontPalette()->Count());
    case sbsUsrSymb: return qint32(SymbolPalette()->Count());
    case sbsUsrColor: return qint32(ColorPalette()->Count());
    // The 0 also keeps the loops of GetPaletteEntryNames and GetEntryIndexByName from running for
    // other styles.
    default: return 0;
    }
}

QString TKClass_UserPalette::GetEntryNameByIdx(TSignStyle ASgnStyle, qint32 Index) const
{
    const TK_Kolvex* entry = nullptr;
    switch (ASgnStyle) {
    case sbsUsrFill: entry = SignPalette()->Entry(Index); break;
    case sbsUsrLine: entry = LinePalette()->Entry(Index); break;
    case sbsUsrFont: entry = FontPalette()->Entry(Index); break;
    case sbsUsrSymb: entry = SymbolPalette()->Entry(Index); break;
    case sbsUsrColor: entry = ColorPalette()->Entry(Index); break;
    default: break;
    }
    // Another style and a null entry both end here as a null QString, so the caller cannot tell
    // them apart by the result.
    return entry ? entry->UserClassName() : QString();
}

void TKClass_UserPalette::GetPaletteEntryNames(TSignStyle ASgnStyle, QStringList& List) const
{
    // Names are appended and the list is not cleared first, so a caller that refills a list has to
    // empty it.
    const qint32 count = PaletteCount(ASgnStyle);
    for (qint32 i = 0; i < count; ++i)
        List.append(GetEntryNameByIdx(ASgnStyle, i));
}

qint32 TKClass_UserPalette::GetEntryIndexByName(TSignStyle ASgnStyle, const QString& AName) const
{
    const qint32 count = PaletteCount(ASgnStyle);
    for (qint32 i = 0; i < count; ++i) {
        // The first match wins: with the names "Red", "Blue", "Blue" a search for "Blue" gives 1,
        // and "blue" gives -1.
        if (GetEntryNameByIdx(ASgnStyle, i) == AName)
            return i;
    }
    return -1;
}

void TKClass_UserPalette::CheckLoadSgnSymTabs() const
{
    // Either registry may be null, in which case its libraries are left out and the other registry
    // is still served.
    if (TSGN_SgnReg* signs = SignRegistry()) {
        for (qint32 i = 0; i < SignPalette()->Count(); ++i)
            signs->LoadSignLib(SignPalette()->Entry(i)->GraphicSign()->SignDefs()->SignTab(), true);
    }
    if (TSGN_SymReg* symbols = SymbolRegistry()) {
        for (qint32 i = 0; i < SymbolPalette()->Count(); ++i)
            symbols->LoadSymbolLib(SymbolPalette()->Entry(i)->Symbol()->SymbolDefs()->SymbTab(), true);
    }
}

TKClass_GraphicSign* TKClass_UserPalette::SelectedGraphicSign() const
{
    // SelectedPaletteStyle is not consulted: the index is applied to the fill palette even if the
    // selection was made among lines or fonts, so the caller has to check the style first. The
    // pointer leads to the palette's own entry, not to a copy.
    const TKClass_NamedGraphicSign* entry = SignPalette()->Entry(SelectedPaletteIndex());
    return entry ? entry->GraphicSign() : nullptr;
}

qint32 TKClass_UserPalette::SelectedColor() const
{
    const TKClass_NamedColor* entry = ColorPalette()->Entry(SelectedPaletteIndex());
    return entry ? entry->Color() : 0xFFFFFF;
}

TKClass_Line* TKClass_UserPalette::SelectedLine() const
{
    const TKClass_NamedLine* entry = LinePalette()->Entry(SelectedPaletteIndex());
    return entry ? entry->Line() : nullptr;
}

TKClass_Font* TKClass_UserPalette::SelectedFont() const
{
    const TKClass_NamedFont* entry = FontPalette()->Entry(SelectedPaletteIndex());
    return entry ? entry->Font() : nullptr;
}

TKClass_GraphicSymbol* TKClass_UserPalette::SelectedSymbol() const
{
    const TKClass_NamedSymbol* entry = SymbolPalette()->Entry(SelectedPaletteIndex());
    return entry ? entry->Symbol() : nullptr;
}

bool TKClass_UserPalette::SelectedGraphicSignToSign(TKClass_GraphicSign* DestSign, quint16 ObjType) const
{
    const TKClass_GraphicSign* source = SelectedGraphicSign();
    if (!source || !DestSign)
        return false;
    bool applied = false;
    // Only the pair of vector fill and symbol element is refused, and only for the definition.
    // With AssignSignColor on, its default, such a call still copies the sign colour and returns
    // true; with both colour options off it changes nothing and returns false.
    if (!(ObjType == KLOT_Symbol && source->SignDefs()->SignType() == FTGL_Vector)) {
        DestSign->SignDefs()->AssignClass(source->SignDefs());
        // The stroke width is kept with the colours, so AssignClass on the definitions does not
        // bring it along.
        DestSign->Colors()->SetSignPenWidth(source->Colors()->SignPenWidth());
        applied = true;
    }
    if (AssignBackColor || AssignSignColor()) {
        TKClass_SignColors* colors = DestSign->Colors();
        colors->SetOwnColors(true);
        // The two options are tested apart, so taking over the background leaves the sign colour
        // alone and the other way round.
        if (AssignBackColor) {
            colors->SetBackColor(source->Colors()->BackColor());
            colors->SetTransparent(source->Colors()->Transparent());
        }
        if (AssignSignColor())
            colors->SetSignColor(source->Colors()->SignColor());
        applied = true;
    }
    return applied;
}

// ---- TGRF_UserPalettesREG ----

TKClass_UserPalette* TGRF_UserPalettesREG::Palette(qsizetype Index) const
{
    // The test for a negative index comes before the cast to size_t, which would turn -1 into a
    // huge number.
    return Index >= 0 && Index < Count() ? FPalettes[size_t(Index)].get() : nullptr;
}

void TGRF_UserPalettesREG::LoadPalettes(const QString& SearchPath, const QString& ActivePal)
{
    // Without a palette folder the per-user folder holds the palettes, never the working folder.
    const QString folder = SearchPath.isEmpty() ? UserPaletteFolder() : SearchPath;
    // Stays -1 until a name matches, which leads to the first palette at the end.
    qsizetype active = -1;
    // A failed folder search is logged and not passed on, so the fallback below still provides a
    // palette.
    try {
        TStringList files;
        EFO_FindFiles(folder, QStringLiteral("*.PAL"), files);
        QStringList names;
        for (qsizetype i = 0; i < files.Count(); ++i)
            names.append(files.Strings(i));
        // Sorting makes the order independent of the order in which the search reports files. The
        // comparison is by character code, so "B.PAL" comes before "a.PAL".
        std::sort(names.begin(), names.end());
        names.removeDuplicates();
        for (const QString& name : names) {
            TKOwned<TKClass_UserPalette> palette = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
            palette->PaletteFileName = name;
            // One unreadable file costs only itself: its half-loaded palette is released by the
            // continue and the loop goes on.
            try {
                palette->LoadKolvexClassFromFile(name, true);
            } catch (const std::exception& e) {
                qCInfo(lcKolvexGraphics) << "user palette" << name << "skipped:" << e.what();
                continue;
            }
            // Set once more after the load, so that the name holds even if loading resets the
            // runtime fields, as InitRuntimeFields does.
            palette->PaletteFileName = name;
            // Count() is the index this palette is about to get, so the test must stay ahead of
            // push_back: with two palettes loaded, active becomes 2. A later match replaces an
            // earlier one.
            if (palette->PaletteName().compare(ActivePal, Qt::CaseInsensitive) == 0)
                active = Count();
            FPalettes.push_back(std::move(palette));
        }
    } catch (const std::exception& e) {
        qCInfo(lcKolvexGraphics) << "user palette folder" << folder << "not searched:" << e.what();
    }
    // Guarantees at least one palette, which the call to front() below relies on. This one exists
    // in memory only; no file is written here.
    if (FPalettes.empty()) {
        TKOwned<TKClass_UserPalette> palette = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
        palette->PaletteFileName = QDir(folder).filePath(QStringLiteral("USER.PAL"));
        FPalettes.push_back(std::move(palette));
    }
    FActive = active >= 0 ? FPalettes[size_t(active)].get() : FPalettes.front().get();
}

void TGRF_UserPalettesREG::DrawCell(TKolvexDC& Cnvs, TSignStyle SgnStyle, const QString& TheSgnTable,
                                    const QString& TheSymTable, const QString& TheColTable, qint32 SgnIdx,
                                    bool UseDefaultVectorColor, const QRect& ARect)
{
    ::DrawCell(Cnvs, SgnStyle, TheSgnTable, TheSymTable, TheColTable, SgnIdx, UseDefaultVectorColor, ARect);
}

// ---- The program's palettes ----

QString UserPaletteFolder()
{
    return QFileInfo(RegistryStoreFileName()).absolutePath();
}

TGRF_UserPalettesREG* UserPalettesREG()
{
    return TK_UserPalette_impl::g_Registry.get();
}

TKClass_UserPalette* ActiveUserPalette()
{
    // Safe to call at any time, since a missing registry gives null; callers have to test the
    // result.
    const TGRF_UserPalettesREG* registry = UserPalettesREG();
    return registry ? registry->Active() : nullptr;
}

TSignStyle SelectedPaletteStyle()
{
    return TK_UserPalette_impl::g_SelectedStyle;
}

void SetSelectedPaletteStyle(TSignStyle value)
{
    TK_UserPalette_impl::g_SelectedStyle = value;
}

qint32 SelectedPaletteIndex()
{
    return TK_UserPalette_impl::g_SelectedIndex;
}

void SetSelectedPaletteIndex(qint32 value)
{
    TK_UserPalette_impl::g_SelectedIndex = value;
}

void InitUserPalettes()
{
    using namespace TK_UserPalette_impl;
    // A missing entry gives an empty text for both values; for the folder, LoadPalettes then turns
    // to UserPaletteFolder.
    const QString folder = ReadSystemRegistryString(kGraphicsKey, kUserPalOpt, QStringLiteral("Directory"), QString());
    const QString active = ReadSystemRegistryString(kGraphicsKey, kUserPalOpt, QStringLiteral("Active"), QString());
    // The registry is in place before its palettes are read, and FActive is set last. Code that
    // asks for the active palette during the load therefore gets null.
    g_Registry = std::make_unique<TGRF_UserPalettesREG>();
    g_Registry->LoadPalettes(folder, active);
}

void FreeUserPalettes()
{
    TK_UserPalette_impl::g_Registry.reset();
}
