// The ungenerate polyline import: blocks of coordinate lines closed by "END", the file closed by a
// further "END", with fills and outlines from a dBASE side table beside the file.
#include "graphics/document/TK_GraphicObjects_Ungenerate.h"

#include "core/messages/EKolvexError.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_DBaseTable.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace TK_GraphicObjects_Ungenerate_impl {
namespace {

constexpr quint16 kMsgImportPolylines = 1443;
constexpr quint16 kMsgUnableToOpen = 1686;
constexpr quint16 kStyleFixed = 32;
constexpr qint32 kProgressRange = 1000;
constexpr qint32 kDefaultOutlineColor = 255;
constexpr qint32 kWhite = 0xFFFFFF;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A plus sign or an exponent letter cannot start a number, only continue one, so +5 is read from
// the 5 onwards.
bool StartsNumber(char c) { return c == '-' || c == '.' || IsDigit(c); }
bool InNumber(char c) { return c == '+' || c == '-' || c == '.' || c == 'E' || IsDigit(c); }
// Maps d, D and e to E, so that exponents written with a D can be converted: 1.5D2 is read as
// 1.5E2, which is 150. Other characters pass unchanged.
char Upper(char c) { return c == 'd' || c == 'D' ? 'E' : (c == 'e' ? 'E' : c); }

// Page positions of the points, kept well inside 32 bits so that extents and margins computed
// from them cannot overflow.
constexpr double kMaxPagePosition = 1e9;

// Rounds halves away from zero, so -2.5 gives -3, and limits the result: 3.2e9 becomes 1000000000.
// NaN and infinity give 0, as they have no integer value to cast to.
qint32 ClampToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    return qint32(std::clamp(std::round(value), -kMaxPagePosition, kMaxPagePosition));
}

// The limits lie just inside the 64-bit range, which keeps the cast defined. Fractions are cut
// off, so 12.7 gives 12, and a value that is no number gives 0.
qint64 IntField(const QVariant& value)
{
    const double number = value.toDouble();
    return std::isfinite(number) ? qint64(std::clamp(number, -9.2e18, 9.2e18)) : 0;
}

// Only the first three characters count, in any case, so text after END is ignored; a line with
// blanks before END is not an end line.
bool IsEndLine(QByteArrayView line)
{
    return line.size() >= 3 && QByteArrayView(line.first(3)).compare("END", Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TK_GraphicObjects_Ungenerate_impl

QList<double> UngenerateLineNumbers(QByteArrayView Line)
{
    using namespace TK_GraphicObjects_Ungenerate_impl;
    QList<double> numbers;
    if (Line.isEmpty())
        return numbers;
    const char first = Line.front();
    // A line starting with any other character, such as a letter, yields no numbers at all, even
    // if digits follow.
    if (!(first == ' ' || first == '\t' || first == '+' || first == ';' || StartsNumber(first)))
        return numbers;
    qsizetype i = 0;
    while (i < Line.size() && numbers.size() < UngenerateMaxLineNumbers) {
        // Whatever cannot start a number acts as a separator, so blanks, tabs, commas and
        // semicolons all work.
        if (!StartsNumber(Line[i])) {
            ++i;
            continue;
        }
        QByteArray token;
        while (i < Line.size() && InNumber(Upper(Line[i])))
            token.append(Upper(Line[i++]));
        bool ok = false;
        const double value = token.toDouble(&ok);
        // An unreadable token still counts, as 0.0: 10-5 is taken as one token and fails to
        // convert. This keeps the number of values in step with the tokens, and the import tells
        // points from other lines by that number.
        numbers.append(ok && std::isfinite(value) ? value : 0.0);
    }
    return numbers;
}

QList<TKL_UngSignDef> UngenerateSignDefs(const QList<QVariantList>& Rows)
{
    using namespace TK_GraphicObjects_Ungenerate_impl;
    QList<TKL_UngSignDef> defs;
    for (const QVariantList& row : Rows) {
        // All ten fields are read by index below, so a shorter row is left out.
        if (row.size() < 10)
            continue;
        TKL_UngSignDef def;
        def.PolyID = IntField(row[0]);
        def.SignTab = row[1].toString().trimmed();
        def.SignID = IntField(row[2]);
        def.SignCol = IntField(row[3]);
        def.BkCol = IntField(row[4]);
        def.Transp = IntField(row[5]);
        def.SignPenW = IntField(row[6]);
        def.OutlPenID = IntField(row[7]);
        def.OutlPenCol = IntField(row[8]);
        def.OutlPenW = IntField(row[9]);
        defs.append(def);
    }
    // Rows with the same PolyID keep their table order, and since the import takes the first
    // match, the earliest row wins.
    std::stable_sort(defs.begin(), defs.end(),
                     [](const TKL_UngSignDef& a, const TKL_UngSignDef& b) { return a.PolyID < b.PolyID; });
    return defs;
}

bool ReadUngenerateSideTable(const QString& LineFileName, QList<TKL_UngSignDef>& Defs)
{
    Defs.clear();
    const QFileInfo line(LineFileName);
    QString tableName;
    for (const char* extension : {".DBF", ".dbf"}) {
        // Only the last extension is replaced: roads.v2.lin looks for roads.v2.DBF, then
        // roads.v2.dbf, in the same folder.
        const QString candidate = line.path() + QLatin1Char('/') + line.completeBaseName() + QLatin1String(extension);
        if (QFileInfo(candidate).isFile()) {
            tableName = candidate;
            break;
        }
    }
    if (tableName.isEmpty())
        return false;
    // The order matters: UngenerateSignDefs reads the values by position, from POLYID at 0 to
    // OUTLPENW at 9.
    static const QList<TKDBaseFieldDef> fields = {
        {QStringLiteral("POLYID"), 'N'},   {QStringLiteral("SIGNTAB"), 'C'},    {QStringLiteral("SIGNID"), 'N'},
        {QStringLiteral("SIGNCOL"), 'N'},  {QStringLiteral("BKCOL"), 'N'},      {QStringLiteral("TRANSP"), 'N'},
        {QStringLiteral("SIGNPENW"), 'N'}, {QStringLiteral("OUTLPENID"), 'N'},  {QStringLiteral("OUTLPENCOL"), 'N'},
        {QStringLiteral("OUTLPENW"), 'N'},
    };
    QList<QVariantList> rows;
    if (!ReadDBaseTable(tableName, fields, rows) || rows.isEmpty())
        return false;
    Defs = UngenerateSignDefs(rows);
    return !Defs.isEmpty();
}

void ApplyUngenerateSignDef(TKClass_DrawPolyLine& Polyline, const TKL_UngSignDef& Def)
{
    using namespace TK_GraphicObjects_Ungenerate_impl;
    // Without a sign table name the polyline stays as it is, outline included.
    if (Def.SignTab.isEmpty())
        return;
    TKClass_SignOutLine* signOutLine = Polyline.SignOutLine();
    TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    // Checked before anything is cleared, so a polyline lacking one of these parts is not left
    // half changed.
    if (!sign || !sign->SignDefs() || !sign->Colors())
        return;
    TKClass_MergedSign& defs = *sign->SignDefs();
    TKClass_SignColors& colors = *sign->Colors();
    defs.Clear();
    if (Def.SignTab.compare(QLatin1String("BITMAP"), Qt::CaseInsensitive) == 0) {
        defs.SetSignType(FTGL_Brush);
        defs.MainSign(1)->SetSign(quint16(Def.SignID), 1);
        colors.SetBackColor(Def.BkCol == -1 ? kWhite : qint32(Def.BkCol));
    } else {
        const QString table = Def.SignTab.left(8);
        defs.SetSignType(FTGL_Vector);
        defs.SetSignTab(table);
        // A larger number packs two signs of 16 bits each. 65541 is 65536 + 5, so the first sign
        // is 5 and the second is 1.
        if (Def.SignID < 65536) {
            defs.MainSign(1)->SetSign(quint16(Def.SignID), 1);
        } else {
            defs.MainSign(1)->SetSign(quint16(Def.SignID & 0xFFFF), 3);
            defs.MainSign(2)->SetSign(quint16((Def.SignID >> 16) & 0xFFFF), 3);
        }
        qint32 back = qint32(Def.BkCol);
        // For -1 the background colour comes from the sign library, which is loaded first; a
        // packed number is looked up by its lower sign only.
        if (Def.BkCol == -1) {
            IKolvexSignRegistry& registry = KolvexSignRegistry();
            registry.LoadSignLib(table, true);
            back = qint32(registry.GetSignColorByNumber(table, qint32(Def.SignID & 0xFFFF)));
        }
        colors.SetBackColor(back);
    }
    colors.SetOwnColors(true);
    colors.SetSignColor(qint32(Def.SignCol));
    colors.SetTransparent(Def.Transp == 1);
    // Table widths count from 1 while the stored ones start at 0: 0 and 1 both give 0, 3 gives 2,
    // and 300 is limited to 255 to fit the byte. The outline width below follows the same rule.
    colors.SetSignPenWidth(quint8(std::clamp<qint64>(Def.SignPenW <= 1 ? 0 : Def.SignPenW - 1, 0, 255)));
    if (TKClass_Line* outline = signOutLine->OutLine()) {
        outline->SetStyle(quint8(std::clamp<qint64>(Def.OutlPenID, 0, 255)));
        outline->SetColor(qint32(Def.OutlPenCol));
        outline->SetExtendedPen(false);
        outline->SetWidth(quint8(std::clamp<qint64>(Def.OutlPenW <= 1 ? 0 : Def.OutlPenW - 1, 0, 255)));
    }
}

// Reads the whole file into memory and builds one polyline at a time directly in the collection.
// The first line that is not END opens it, further lines add points or set its number, and END
// closes it through finish.
void TKClass_GraphicObjects::LoadUngenerateLin(const QString& FName, TK_Kolvex* PolyParent, quint8 PolyLayer,
                                               TKL_ELM_UngResult& UngResult)
{
    using namespace TK_GraphicObjects_Ungenerate_impl;
    // Starts from a fresh record, so the extent and counts of an earlier import do not mix with
    // this one.
    UngResult = TKL_ELM_UngResult();
    IKolvexInteraction& interaction = KolvexInteraction();
    const TKActionScope action(kMsgImportPolylines, kProgressRange, kdaOpt_AllowCancel);
    QList<TKL_UngSignDef> defs;
    UngResult.HasSignDefs = ReadUngenerateSideTable(FName, defs);

    QFile file(FName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(kMsgUnableToOpen, {FName});
    const QByteArray content = file.readAll();
    file.close();

    // PolyLayer only takes effect together with a parent; otherwise the polylines go to layer 0.
    const quint8 layer = PolyParent ? PolyLayer : 0;
    TKClass_DrawPolyLine* open = nullptr;
    qint32 openPoints = 0;
    double polygonID = -1;
    // Only polylines of two points or more are kept.
    const auto finish = [&](bool withFill) {
        // The polyline is already in the collection at this point, so one that is too short has to
        // be removed from it again.
        if (openPoints < 2) {
            FreeCollectionItem(open);
        } else if (withFill) {
            if (UngResult.HasSignDefs) {
                const auto found = std::find_if(defs.cbegin(), defs.cend(), [&](const TKL_UngSignDef& def) {
                    return double(def.PolyID) == polygonID;
                });
                if (found != defs.cend())
                    ApplyUngenerateSignDef(*open, *found);
            }
            // Counts only polylines closed by END; one still open at the end of the file is kept
            // without fill or count.
            ++UngResult.PolyC;
        }
        if (open && openPoints >= 2)
            open->SetExtention();
        open = nullptr;
        openPoints = 0;
    };

    qsizetype position = 0;
    while (position < content.size()) {
        qsizetype end = position;
        while (end < content.size() && content[end] != '\r' && content[end] != '\n')
            ++end;
        const QByteArrayView line(content.constData() + position, end - position);
        position = end;
        // CR, LF and CR LF each count as a single line break.
        if (position < content.size() && content[position] == '\r')
            ++position;
        if (position < content.size() && content[position] == '\n')
            ++position;
        interaction.IncProgressPosition();
        if (interaction.ActionCancelled()) {
            UngResult.Cancelled = true;
            break;
        }
        // An END with no polyline open is the one that closes the file, and it is skipped.
        if (IsEndLine(line)) {
            if (open)
                finish(true);
            continue;
        }
        if (!open) {
            open = ObjectAs<TKClass_DrawPolyLine>(AddClassToCollection(ClassOf<TKClass_DrawPolyLine>()));
            if (TKClass_GraphicBasic* basic = open->Basic())
                basic->SetLayer(layer);
            open->AddStyle(kStyleFixed);
            // With a side table the outline comes from the matching row when the polyline is
            // finished, so the default colour is set only without one.
            if (!UngResult.HasSignDefs)
                if (TKClass_Line* outline = open->OutLine())
                    outline->SetColor(kDefaultOutlineColor);
            openPoints = 0;
        }
        const QList<double> numbers = UngenerateLineNumbers(line);
        if (numbers.size() == 2) {
            // Points past the limit are dropped and flagged, and the jump to the next line keeps
            // them out of the extent and the point count as well.
            if (openPoints >= UngenerateMaxPolyPoints) {
                UngResult.OverMaxPP = true;
                continue;
            }
            const double x = numbers[0];
            const double y = numbers[1];
            if (TKClass_PolyPoints* points = open->PolyPoints())
                points->AddPoint(ClampToInt(x), ClampToInt(y), x, y, false);
            UngResult.MinX = qMin(UngResult.MinX, x);
            UngResult.MaxX = qMax(UngResult.MaxX, x);
            UngResult.MinY = qMin(UngResult.MinY, y);
            UngResult.MaxY = qMax(UngResult.MaxY, y);
            ++UngResult.PntC;
            ++openPoints;
        } else {
            // A line with any count of numbers other than two sets the polygon number from its
            // first value, or 0 if it has none. It is kept until the polyline is finished, when it
            // selects the side table row.
            polygonID = numbers.isEmpty() ? 0.0 : numbers.front();
        }
    }
    if (UngResult.Cancelled) {
        FreeAll();
        return;
    }
    // Reached when the file ends without the closing END of the last block.
    if (open)
        finish(false);
}
