// Fill-pattern graphics: a document whose layers hold a pattern cell, the pattern's strokes and
// sample shapes becomes a vector sign and the text lines of a sign table; the sample shapes are
// filled with a preview library of the document's own. Also the reload of the default library.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/KolvexRegistry.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BasicSymbol.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"

#include <QtCore/QList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// Turns the drawing on two named layers into a vector sign: a rectangle sets the cell, and the
// lines and symbols on the other layer become draw commands inside it. CreateSignFromGraphic finds
// the cell, then TSignBuilder adds each accepted shape to the sign and, in the same step, to the
// text lines. SIG_Change puts such a sign into a library named after the session and fills the
// sample shapes of the preview layer with it. FSignPreviewLib remembers that library until
// SIG_ReleasePreview unloads it. Drawing positions are in tenths of a millimetre, the sign in
// whole millimetres.
const QString TKClass_Graphic::SignRectangleLayerName = QStringLiteral("fill pattern rectangle");
const QString TKClass_Graphic::SignSymbolsLayerName = QStringLiteral("fill pattern symbols");
const QString TKClass_Graphic::SignPreviewLayerName = QStringLiteral("fill pattern preview");

namespace TK_Graphic_FillPattern_impl {
namespace {

constexpr quint16 kMsgChangeZOZAVAD = 4594;
constexpr quint16 kNotifyRedraw = 16;
const QString kWindowKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kUserPalOptSection = QStringLiteral("UserPalOpt");
const QString kChangeZOZAVAD = QStringLiteral("ChangeZOZAVAD");
const QString kSignName = QStringLiteral("Signatur");

// An empty optional means the layer is missing, which keeps that case apart from layer number 0.
// Callers must test for presence, not for a non-zero value.
std::optional<quint8> layerNumber(const TKClass_Graphic& graphic, const QString& name)
{
    const TKClass_GraphicLayers* layers = graphic.GetGraphicLayers();
    qint32 number = 0;
    if (!layers || !layers->Layers() || !layers->Layers()->NumberByName(name, number))
        return std::nullopt;
    return quint8(number);
}

quint16 kindOf(const TKClass_GraphicElementar* element)
{
    // Kind 0 covers a null element as well as one without basic data. A match with a real kind
    // therefore also proves that Basic() is set, and AddElement dereferences it on that ground.
    const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : quint16(0);
}

bool onLayer(const TKClass_GraphicElementar* element, quint8 layer)
{
    const TKClass_GraphicBasic* basic = element->Basic();
    return basic && basic->Layer() == layer;
}

// The elements of the collection itself, not the sub-elements built for drawing.
template <class F>
void forTopLevel(const TKClass_GraphicObjects* objects, F&& call)
{
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (element && element->ParentKolvex == objects)
            call(element);
    }
}

// Rounds half to even, as page units are rounded.
qint32 roundEven(double value)
{
    return qint32(std::nearbyint(value));
}

// The cell and what the pattern's commands are built against.
struct TCell {
    // Position and size in page units, ten to the millimetre. Width and Height below are the same
    // size cut to whole millimetres, so a cell 127 units wide has XWide 127 and Width 12.
    qint32 X0 = 0;
    qint32 Y0 = 0;
    qint32 XWide = 0;
    qint32 YWide = 0;
    // mm
    qint32 Width = 0;
    qint32 Height = 0;

    // The right and bottom edges (x0 + XWide + 1, y0 + YWide + 1) lie outside.
    bool Contains(qint32 x, qint32 y) const { return x >= X0 && x <= X0 + XWide && y >= Y0 && y <= Y0 + YWide; }
    bool InMM(qint32 x, qint32 y) const { return x >= 0 && x <= Width && y >= 0 && y <= Height; }
};

QString joined(const std::vector<qint32>& values)
{
    QStringList parts;
    for (const qint32 value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

// The text-table keyword of a command of the outline or the fill set.
QString keywordOf(TSymDrawType type, bool fill)
{
    switch (type) {
    case SymEllipse:
        return fill ? QStringLiteral("FullEllipse") : QStringLiteral("Ellipse");
    case SymRectangle:
        return fill ? QStringLiteral("FullRectangle") : QStringLiteral("Rectangle");
    case SymLine:
        return QStringLiteral("Line");
    case SymPoly:
        return fill ? QStringLiteral("FullPolyLine") : QStringLiteral("PolyLine");
    case SymArc:
        return QStringLiteral("Arc");
    case SymChord:
        return fill ? QStringLiteral("FullChord") : QStringLiteral("Chord");
    case SymPie:
        return fill ? QStringLiteral("FullPie") : QStringLiteral("Pie");
    case SymCircle:
        return fill ? QStringLiteral("FullCircle") : QStringLiteral("Circle");
    default:
        return QString();
    }
}

// Writes every accepted shape twice, as a command of the sign and as a text line, so that the two
// stay in step. It holds references to the cell, the sign and the lines, which must outlive it.
// FXWide to FDY describe the symbol being converted and are set anew for each one.
class TSignBuilder {
public:
    TSignBuilder(const TCell& cell, TKClass_BasicSign& sign, QStringList& lines)
        : FCell(cell)
        , FSign(sign)
        , FLines(lines)
    {
    }

    void AddElement(const TKClass_GraphicElementar* element)
    {
        switch (kindOf(element)) {
        case KLOT_Line:
            AddLine(*element->Basic());
            break;
        case KLOT_Symbol:
            AddSymbol(*element);
            break;
        default:
            break;
        }
    }

private:
    void AddLine(const TKClass_GraphicBasic& basic)
    {
        const qint32 x1 = basic.XPos();
        const qint32 y1 = basic.YPos();
        const qint32 x2 = basic.XPos() + basic.XWide();
        const qint32 y2 = basic.YPos() + basic.YWide();
        // A line is taken whole or not at all; one that leaves the cell at either end is not
        // clipped.
        if (!FCell.Contains(x1, y1) || !FCell.Contains(x2, y2))
            return;
        TKClass_BasicDrawCommand* command = FSign.GetCommands(0, false)->AddCommand(SymLine);
        TKClass_IntPoints2D* points = command->Points();
        // Page units become whole millimetres from the cell's corner, cut toward zero: x 255 in a
        // cell starting at 100 gives 155 / 10 = 15.
        points->AddPoint((x1 - FCell.X0) / 10, (y1 - FCell.Y0) / 10);
        points->AddPoint((x2 - FCell.X0) / 10, (y2 - FCell.Y0) / 10);
        command->RotateLine();
        // The values are read back from the command because RotateLine may have changed its
        // points; the text then matches what the sign holds.
        FLines << QStringLiteral("Line=") + joined({command->X1(), command->Y1(), command->X2(), command->Y2()});
    }

    void AddSymbol(const TKClass_GraphicElementar& element)
    {
        const TKClass_GraphicSymbol* graphicSymbol = element.Symbol();
        const TKClass_SingleSymbol* reference = graphicSymbol ? graphicSymbol->SymbolDefs() : nullptr;
        const TSGN_SymReg* registry = SymbolRegistry();
        if (!reference || !registry)
            return;
        const TKClass_SymbolLib* library = registry->FindSymbolLib(reference->SymbTab());
        const TKClass_BasicSymbol* symbol = library ? library->GetSymbolByNumber(reference->Index()) : nullptr;
        if (!symbol)
            return;
        const TKClass_GraphicBasic& basic = *element.Basic();
        FXWide = basic.XWide();
        FYWide = basic.YWide();
        // The symbol element is placed by its centre.
        FDX = basic.XPos() - basic.XWide() / 2 - FCell.X0;
        // Half the size leads from the centre to the edge, then the cell's origin is taken off:
        // YPos 500, YWide 200 and Y0 300 give 500 - 100 - 300 = 100. AddSymbolCommands relies on
        // these four values, so they are set first.
        FDY = basic.YPos() - basic.YWide() / 2 - FCell.Y0;
        AddSymbolCommands(symbol->EmptyDrawCommands(), false);
        AddSymbolCommands(symbol->FillDrawCommands(), true);
    }

    // Symbol coordinates are percentages of the element's size: at a width of 125 units, 50 gives
    // 62.5, rounded to 62.
    qint32 ScaledX(qint32 px) const { return roundEven(double(FXWide) / 100.0 * px); }
    qint32 ScaledY(qint32 py) const { return roundEven(double(FYWide) / 100.0 * py); }

    void AddSymbolCommands(const TKClass_BasicDrawCommands* commands, bool fill)
    {
        for (qsizetype i = 0; commands && i < commands->Count(); ++i) {
            if (const TKClass_BasicDrawCommand* command = commands->Command(i))
                AddSymbolCommand(*command, fill);
        }
    }

    void AddSymbolCommand(const TKClass_BasicDrawCommand& source, bool fill)
    {
        const TSymDrawType type = source.CommandType();
        const TKClass_IntPoints2D* sourcePoints = source.Points();
        const qsizetype count = sourcePoints ? sourcePoints->Count() : 0;
        // Values and text are gathered before any command is made, so a shape rejected halfway
        // leaves no trace in the sign or the lines.
        std::vector<qint32> values;
        QString text;
        switch (type) {
        case SymEllipse:
        case SymRectangle:
        case SymLine:
        case SymPoly:
        case SymArc:
        case SymChord:
        case SymPie: {
            // A polyline uses all its points, the box shapes and the line two, and arc, chord and
            // pie four. Surplus points are ignored, and a command with too few is dropped.
            qsizetype used = count;
            if (type == SymEllipse || type == SymRectangle || type == SymLine)
                used = 2;
            else if (type != SymPoly)
                used = 4;
            if (count < used)
                return;
            QStringList pairs;
            for (qsizetype p = 0; p < used; ++p) {
                const qint32 x = (ScaledX(sourcePoints->GetX(p)) + FDX) / 10;
                const qint32 y = (ScaledY(sourcePoints->GetY(p)) + FDY) / 10;
                // One point outside drops the whole command. The division cuts toward zero, so a
                // sum of -9 to -1 page units has become 0 by now and still counts as inside.
                if (!FCell.InMM(x, y))
                    return;
                values.push_back(x);
                values.push_back(y);
                pairs << QString::number(x) + QLatin1Char(',') + QString::number(y);
            }
            text = type == SymPoly ? pairs.join(QStringLiteral(", ")) : joined(values);
            break;
        }
        case SymCircle: {
            if (count < 2)
                return;
            const qint32 cx = (ScaledX(sourcePoints->GetX(0)) + FDX) / 10;
            const qint32 cy = (ScaledY(sourcePoints->GetY(0)) + FDY) / 10;
            // The second point holds the radii, not a position, so the offset is left out. The
            // smaller one wins, which keeps the shape a circle in a non-square element: 50 percent
            // of 200 by 100 units gives 100 and 50, hence a radius of 5 mm.
            const qint32 r = std::min(ScaledX(sourcePoints->GetX(1)), ScaledY(sourcePoints->GetY(1))) / 10;
            if (cx - r < 0 || cy - r < 0 || cx + r > FCell.Width || cy + r > FCell.Height)
                return;
            values = {cx, cy, r, r};
            text = joined({cx, cy, r});
            break;
        }
        default:
            return;
        }
        TKClass_BasicDrawCommand* command = FSign.GetCommands(0, fill)->AddCommand(type);
        for (std::size_t v = 0; v + 1 < values.size(); v += 2)
            command->Points()->AddPoint(values[v], values[v + 1]);
        FLines << keywordOf(type, fill) + QLatin1Char('=') + text;
    }

    const TCell& FCell;
    TKClass_BasicSign& FSign;
    QStringList& FLines;
    qint32 FXWide = 0;
    qint32 FYWide = 0;
    qint32 FDX = 0;
    qint32 FDY = 0;
};

bool isSampleKind(quint16 kind)
{
    return kind == KLOT_Rectangle || kind == KLOT_Ellipse || kind == KLOT_Circle || kind == KLOT_PolyLine
        || kind == KLOT_Symbol;
}

// The sample shapes among the top-level elements (on the layer when one is given) and the
// children of their groups.
void collectSamples(const TKClass_GraphicObjects* objects, std::optional<quint8> layer,
                    QList<TKClass_GraphicElementar*>& samples)
{
    forTopLevel(objects, [&](TKClass_GraphicElementar* element) {
        if (layer && !onLayer(element, *layer))
            return;
        if (isSampleKind(kindOf(element))) {
            samples << element;
            return;
        }
        // A group's own layer decides for its children, whose layers are not compared. Groups
        // within the group are not opened.
        if (const TKClass_GraphicObjects* children = TKClass_GraphicObjects::GroupObjectsOf(element)) {
            forTopLevel(children, [&](TKClass_GraphicElementar* child) {
                if (isSampleKind(kindOf(child)))
                    samples << child;
            });
        }
    });
}

} // namespace
} // namespace TK_Graphic_FillPattern_impl

bool TKClass_Graphic::IsSignGraphic() const
{
    using namespace TK_Graphic_FillPattern_impl;
    return layerNumber(*this, SignRectangleLayerName) && layerNumber(*this, SignSymbolsLayerName);
}

// Appends to Lines rather than replacing them, and leaves them untouched when it returns null
// because a layer, the collection or the cell rectangle is missing. The caller owns the returned
// sign. Shapes that do not fit the cell are left out without making the call fail.
TKOwned<TKClass_BasicSign> TKClass_Graphic::CreateSignFromGraphic(QStringList& Lines) const
{
    using namespace TK_Graphic_FillPattern_impl;
    const std::optional<quint8> cellLayer = layerNumber(*this, SignRectangleLayerName);
    const std::optional<quint8> symbolsLayer = layerNumber(*this, SignSymbolsLayerName);
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!cellLayer || !symbolsLayer || !objects)
        return nullptr;
    const TKClass_GraphicElementar* cellElement = nullptr;
    forTopLevel(objects, [&](TKClass_GraphicElementar* element) {
        if (!cellElement && kindOf(element) == KLOT_Rectangle && onLayer(element, *cellLayer))
            cellElement = element;
    });
    if (!cellElement)
        return nullptr;

    const TKClass_GraphicBasic& basic = *cellElement->Basic();
    TCell cell;
    cell.X0 = basic.XPos();
    cell.Y0 = basic.YPos();
    cell.XWide = basic.XWide();
    cell.YWide = basic.YWide();
    cell.Width = basic.XWide() / 10;
    cell.Height = basic.YWide() / 10;

    TKOwned<TKClass_BasicSign> sign = TK_Kolvex::CreateRoot<TKClass_BasicSign>();
    // The command sets must exist before the builder runs, as it fetches set 0 with GetCommands
    // and uses the result unchecked.
    sign->PrepareCommandSets();
    sign->SetNumber(1);
    sign->SetSignName(kSignName);
    sign->SetSignType(SgnWA);
    sign->SetWidth(quint16(cell.Width));
    sign->SetHeight(quint16(cell.Height));
    // The header holds name and size in millimetres: a document described as Brick with a cell of
    // 205 by 100 units gives Brick[20,10].
    Lines << Description() + QLatin1Char('[') + QString::number(cell.Width) + QLatin1Char(',')
                 + QString::number(cell.Height) + QLatin1Char(']');
    Lines << QStringLiteral("Symbol1:");

    TSignBuilder builder(cell, *sign, Lines);
    forTopLevel(objects, [&](TKClass_GraphicElementar* element) {
        if (!onLayer(element, *symbolsLayer))
            return;
        const quint16 kind = kindOf(element);
        if (kind == KLOT_Line || kind == KLOT_Symbol) {
            builder.AddElement(element);
        } else if (kind == KLOT_EGroup) {
            forTopLevel(TKClass_GraphicObjects::GroupObjectsOf(element),
                        [&](TKClass_GraphicElementar* child) { builder.AddElement(child); });
        }
    });
    return sign;
}

// Hands back the text lines alone; the sign is destroyed here and just serves to tell success. A
// file without pattern layers gives false and adds no lines.
bool TKClass_Graphic::CreateSignFromGraphicFile(const QString& FileName, QStringList& Lines)
{
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    graphic->LoadFromFileExt(FileName, nullptr);
    return graphic->CreateSignFromGraphic(Lines) != nullptr;
}

QString TKClass_Graphic::SignPreviewLibName() const
{
    // Pads the session number to five digits, so session 42 gives $MS00042; a longer number is
    // kept in full.
    return QStringLiteral("$MS") + QStringLiteral("%1").arg(SessionID, 5, 10, QLatin1Char('0'));
}

// Rebuilds the preview from scratch: release the old library, register an empty one, convert the
// drawing, then fill the samples. Without the preview layer, the pattern layers or a registry it
// returns before changing anything.
void TKClass_Graphic::SIG_Change()
{
    using namespace TK_Graphic_FillPattern_impl;
    const std::optional<quint8> previewLayer = layerNumber(*this, SignPreviewLayerName);
    if (!previewLayer || !IsSignGraphic())
        return;
    TSGN_SgnReg* registry = SignRegistry();
    if (!registry)
        return;
    SIG_ReleasePreview();
    const QString name = SignPreviewLibName();
    registry->UnLoadSignLib(name);
    TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    library->SetLibName(name);
    // The raw pointer is kept because the next call gives ownership to the registry; the sign is
    // added to the library through it.
    TKClass_SignLib* registered = library.get();
    registry->RefreshSignLib(name, std::move(library));
    // Noted before the conversion, so that the library can still be released when no sign comes
    // out and the method returns early.
    FSignPreviewLib = name;

    QStringList discarded;
    TKOwned<TKClass_BasicSign> sign = CreateSignFromGraphic(discarded);
    if (!sign)
        return;
    registered->Signs()->AddClassCopyToCollection(sign.get());
    registered->CreateNumberIdxTab(false);
    registered->CreateColorTab();
    registered->CreateUniqueColorTab();

    TKOwned<TKClass_GraphicSign> fill = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    TKClass_MergedSign* definition = fill->SignDefs();
    definition->SetSignTab(name);
    definition->SetSignType(FTGL_Vector);
    definition->MainSign(1)->SetSign(1, 1);

    QList<TKClass_GraphicElementar*> samples;
    collectSamples(GetGraphicObjects(), previewLayer, samples);
    forTopLevel(GetGraphicObjects(), [&](TKClass_GraphicElementar* element) {
        if (kindOf(element) != KLOT_Picture || !onLayer(element, *previewLayer))
            return;
        const auto* picture = ObjectAs<TKClass_DrawPicture>(element);
        const TKClass_Picture* data = picture ? picture->GetPicture() : nullptr;
        const TKClass_PictureDataSource* source = data ? data->PictureDataSource() : nullptr;
        const auto* embedded = source ? ObjectAs<TKClass_Graphic>(source->CurrentPRDATA.get()) : nullptr;
        // Shapes inside an embedded document count whatever their layer, since its layer numbers
        // have nothing to do with this document's.
        if (embedded)
            collectSamples(embedded->GetGraphicObjects(), std::nullopt, samples);
    });
    if (samples.isEmpty())
        return;
    AssignGraphicSignToObjects(samples, *fill);
    if (MsgWinHandle)
        MsgWinHandle->PostGraphicNotification(kNotifyRedraw, 0);
}

void TKClass_Graphic::SIG_ReleasePreview()
{
    if (FSignPreviewLib.isEmpty())
        return;
    if (TSGN_SgnReg* registry = SignRegistry())
        registry->UnLoadSignLib(FSignPreviewLib);
    FSignPreviewLib.clear();
}

// Copies the sign into each element's own fill, so Sign may be a temporary, as in SIG_Change. Null
// elements and those without a fill are passed over. K4_UpdRectNew starts empty and ends as the
// area of the elements changed, and the result tells whether there were any.
bool TKClass_Graphic::AssignGraphicSignToObjects(const QList<TKClass_GraphicElementar*>& Elements,
                                                 const TKClass_GraphicSign& Sign)
{
    K4_UpdRectNew = TKRect();
    bool assigned = false;
    for (TKClass_GraphicElementar* element : Elements) {
        TKClass_SignOutLine* fillAndOutline = element ? element->SignOutLine() : nullptr;
        TKClass_GraphicSign* fill = fillAndOutline ? fillAndOutline->Sign() : nullptr;
        if (!fill)
            continue;
        fill->AssignClass(&Sign);
        element->ClearScreenBuffer();
        UniteUpdateRectNew(element->ExtR);
        assigned = true;
    }
    return assigned;
}

void TKClass_Graphic::ChangeZOZAVADSign()
{
    using namespace TK_Graphic_FillPattern_impl;
    const QString library = ReadSystemRegistryString(kWindowKey, kUserPalOptSection, kChangeZOZAVAD, QString());
    if (library.isEmpty())
        return;
    if (TSGN_SgnReg* registry = SignRegistry())
        registry->LoadSignLib(library, false);
    // The library has to be loaded before the tables the document uses, and the buffers are
    // dropped after that, so that the next drawing does not reuse images made with the former
    // patterns.
    LoadUsedSgnTabs(library);
    ClearScreenBuffers();
    IsBadGraph = true;
    StoreToBackStream(QString(), kMsgChangeZOZAVAD, false);
}
