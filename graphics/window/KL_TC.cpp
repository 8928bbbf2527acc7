/*
 * Holds the one set of graphic options for the program and moves it between memory and the system
 * registry. The set is created on first access, and the same object is installed as the DXF export
 * options, so creating and freeing it also has to keep that link right. Loading checks many
 * numbers against bounds and converts some units, which saving reverses. The colours of the colour
 * dialog are loaded along with the options but stored by a call of their own.
 */
#include "graphics/window/KL_TC.h"

#include "core/collections/KolvexRegistry.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_ColorPalette.h"

#include <memory>

namespace KL_TC_impl {
namespace {

// The static inside the function is created at the first call, so the options can be used from
// other start-up code without depending on the order of static initialisation.
std::unique_ptr<TKL_GraphicOptions>& optionsHolder()
{
    static std::unique_ptr<TKL_GraphicOptions> options;
    return options;
}

// The stored integer when it lies within the bounds, else the current value.
qint32 readBounded(const QString& section, const QString& name, qint32 current, qint32 low, qint32 high)
{
    // The current value serves twice: as the default for a missing entry and as the replacement
    // for one out of range. A marker width stored as 25 is outside 3 to 20, so the present width
    // stays.
    const qint32 value = ReadSystemRegistryInteger(kGraphicOptionsKey, section, name, current);
    return value >= low && value <= high ? value : current;
}

bool readBool(const QString& section, const QString& name, bool defaultValue)
{
    return ReadSystemRegistryBool(kGraphicOptionsKey, section, name, defaultValue);
}

// Colours are unsigned but the registry access is signed, so the bits are converted both ways:
// 0xFFFFFFFF travels as -1 and comes back unchanged.
quint32 readColor(const QString& name, quint32 current)
{
    return quint32(ReadSystemRegistryInteger(kGraphicOptionsKey, kGraphicOptionsSection, name, qint32(current)));
}

void writeInt(const QString& section, const QString& name, qint32 value)
{
    WriteSystemRegistryInteger(kGraphicOptionsKey, section, name, value);
}

void writeBool(const QString& section, const QString& name, bool value)
{
    WriteSystemRegistryBool(kGraphicOptionsKey, section, name, value);
}

} // namespace
} // namespace KL_TC_impl

// Overwrites the contents and keeps the object, so references from GraphicOptions and the
// installed DXF pointer remain valid.
void TKL_GraphicOptions::Reset()
{
    *this = TKL_GraphicOptions();
}

// Keeps the second width one above the first, 6 for a width of 5. Loading therefore goes through
// this setter and not to the field.
void TKL_GraphicOptions::SetMarkerWide(qint32 Value)
{
    FMarkerWide = Value;
    FMarkerWide1 = Value + 1;
}

// Can be called again: existing options keep their values, while the clip setting and the DXF link
// are set anew.
void CreateGraphicOptions()
{
    auto& holder = KL_TC_impl::optionsHolder();
    if (!holder)
        holder = std::make_unique<TKL_GraphicOptions>();
    SetUseClipRegionFill(true);
    InstallDXFExportOptions(holder.get());
}

void FreeGraphicOptions()
{
    auto& holder = KL_TC_impl::optionsHolder();
    // The link is removed before the object is destroyed, as it would otherwise point to freed
    // memory. Export options installed by someone else are left alone.
    if (holder && &DXFExportOptions() == holder.get())
        InstallDXFExportOptions(nullptr);
    holder.reset();
}

// Creates the options when there are none, also after FreeGraphicOptions, and then with default
// values rather than the earlier ones.
TKL_GraphicOptions& GraphicOptions()
{
    auto& holder = KL_TC_impl::optionsHolder();
    if (!holder)
        CreateGraphicOptions();
    return *holder;
}

void ResetGraphicOptions()
{
    GraphicOptions().Reset();
}

void LoadGraphicOptions()
{
    using namespace KL_TC_impl;
    TKL_GraphicOptions& o = GraphicOptions();
    const QString& g = kGraphicOptionsSection;

    // The registry holds one less than the member: a stored 10 gives 11, and the permitted 0 to 20
    // become 1 to 21. SaveGraphicOptions subtracts the one again.
    o.UndoSteps = readBounded(g, QStringLiteral("UndoStepCount"), o.UndoSteps - 1, 0, 20) + 1;
    // Stored in units of 1024 bytes, so the bounds 100 and 20000 stand for 102400 and 20480000
    // bytes.
    o.UndoMemoryBytes = readBounded(g, QStringLiteral("UndoStepMemory"), o.UndoMemoryBytes / 1024, 100, 20000) * 1024;
    o.SetMarkerWide(readBounded(g, QStringLiteral("MarkerWide"), o.MarkerWideValue(), 3, 20));
    o.LinePrintFaktorValue = readBounded(g, QStringLiteral("LinePrintFaktor"), o.LinePrintFaktorValue, 1, 50);
    const QString scaleText =
        ReadSystemRegistryString(kGraphicOptionsKey, kWMFEMFSection, QStringLiteral("Scale"), QStringLiteral("1.0"));
    // The strict conversion throws on text that is no number; the scale is then 1.0, and loading
    // goes on with the remaining entries.
    try {
        o.Scale = StrToRealStrict(scaleText);
    } catch (...) {
        o.Scale = 1.0;
    }

    o.AutoSignScaleValue = readBool(g, QStringLiteral("AutoSignScale"), o.AutoSignScaleValue);
    o.AutoPaperSelect = readBool(g, QStringLiteral("AutoPaperSelect"), o.AutoPaperSelect);
    // Some switches, like this one, fall back to a fixed default when the entry is missing, others
    // to their current value. Loading over changed options can therefore reset the first kind.
    o.UseScale = readBool(kWMFEMFSection, QStringLiteral("UseScale"), false);
    o.WMFToClipBoard = readBool(kWMFEMFSection, QStringLiteral("WMFToClipBoard"), true);
    o.ShowPositionPointValue = readBool(g, QStringLiteral("ShowPositionPoint"), false);
    o.ShowAnchorPointValue = readBool(g, QStringLiteral("ShowAnchorPoint"), false);
    o.ShowFrameIconsValue = readBool(g, QStringLiteral("ShowFrameIcons"), true);
    o.QVDisplayEmpty = readBool(g, QStringLiteral("QVDisplayEmpty"), o.QVDisplayEmpty);
    o.QVDisplayGroups = readBool(g, QStringLiteral("QVDisplayGroups"), o.QVDisplayGroups);
    o.PropertyAlign = ReadSystemRegistryInteger(kGraphicOptionsKey, g, QStringLiteral("PropertyAlign"), o.PropertyAlign);
    o.ShowAlignLinesValue = readBool(g, QStringLiteral("ShowAlignLines"), true);
    o.DXFExportBlockStructureValue =
        readBool(g, QStringLiteral("DXFExportBlockStructure"), o.DXFExportBlockStructureValue);
    o.DXFRemoveSolidsValue = readBool(g, QStringLiteral("DXFRemoveSolids"), o.DXFRemoveSolidsValue);
    const qint32 dxfScale =
        ReadSystemRegistryInteger(kGraphicOptionsKey, g, QStringLiteral("DXFExportScale"), o.DXFExportScaleValue);
    // Just 1, 10 and 100 are accepted. Another number, such as 50, becomes 1 and does not keep the
    // current scale.
    o.DXFExportScaleValue = dxfScale == 1 || dxfScale == 10 || dxfScale == 100 ? dxfScale : 1;

    o.DefaultSelectionColorValue = readColor(QStringLiteral("DefaultSelectionColor"), o.DefaultSelectionColorValue);
    o.FixedSelectionColorValue = readColor(QStringLiteral("FixedSelectionColor"), o.FixedSelectionColorValue);
    o.PositionPointColorValue = readColor(QStringLiteral("PositionPointColor"), o.PositionPointColorValue);
    o.SectionToolColorValue = readColor(QStringLiteral("SectionToolColor"), o.SectionToolColorValue);
    o.AnchorPointColorValue = readColor(QStringLiteral("AnchorPointColor"), o.AnchorPointColorValue);

    LoadColorDialogColors();

    o.ConnectionBorderValue = SectionToolConnectionBorder(ReadSystemRegistryInteger(
        kGraphicOptionsKey, kSectionToolSection, QStringLiteral("ConnectionBorder"), o.ConnectionBorderValue));
    o.AutoFillSignValue = readBool(kSectionToolSection, QStringLiteral("AutoFillSign"), o.AutoFillSignValue);
    o.AutoConnect2Value = readBool(kSectionToolSection, QStringLiteral("AutoConnect2"), o.AutoConnect2Value);
}

// Uses the same section and entry names as LoadGraphicOptions, so a renamed entry has to be
// changed in both.
void SaveGraphicOptions()
{
    using namespace KL_TC_impl;
    const TKL_GraphicOptions& o = GraphicOptions();
    const QString& g = kGraphicOptionsSection;
    writeInt(g, QStringLiteral("UndoStepCount"), o.UndoSteps - 1);
    // The division drops a remainder: 1500000 bytes are stored as 1464 and come back as 1499136.
    writeInt(g, QStringLiteral("UndoStepMemory"), o.UndoMemoryBytes / 1024);
    writeInt(g, QStringLiteral("MarkerWide"), o.MarkerWideValue());
    writeInt(g, QStringLiteral("LinePrintFaktor"), o.LinePrintFaktorValue);
    WriteSystemRegistryString(kGraphicOptionsKey, kWMFEMFSection, QStringLiteral("Scale"), FloatToStrDot(o.Scale));
    writeBool(g, QStringLiteral("AutoSignScale"), o.AutoSignScaleValue);
    writeBool(g, QStringLiteral("AutoPaperSelect"), o.AutoPaperSelect);
    writeBool(kWMFEMFSection, QStringLiteral("UseScale"), o.UseScale);
    writeBool(kWMFEMFSection, QStringLiteral("WMFToClipBoard"), o.WMFToClipBoard);
    writeBool(g, QStringLiteral("ShowPositionPoint"), o.ShowPositionPointValue);
    writeBool(g, QStringLiteral("ShowAnchorPoint"), o.ShowAnchorPointValue);
    writeBool(g, QStringLiteral("ShowFrameIcons"), o.ShowFrameIconsValue);
    writeInt(g, QStringLiteral("PropertyAlign"), o.PropertyAlign);
    writeBool(g, QStringLiteral("ShowAlignLines"), o.ShowAlignLinesValue);
    writeInt(g, QStringLiteral("DefaultSelectionColor"), qint32(o.DefaultSelectionColorValue));
    writeInt(g, QStringLiteral("FixedSelectionColor"), qint32(o.FixedSelectionColorValue));
    writeInt(g, QStringLiteral("PositionPointColor"), qint32(o.PositionPointColorValue));
    writeInt(g, QStringLiteral("SectionToolColor"), qint32(o.SectionToolColorValue));
    writeInt(g, QStringLiteral("AnchorPointColor"), qint32(o.AnchorPointColorValue));
}

void SaveColorDialogColors()
{
    StoreColorDialogColors();
}
