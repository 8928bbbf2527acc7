// The AGS rows of the layers of an object's configurable layer description: GEOL for the main
// layers, DETL for their sub-layers and ABBR for the legend codes, in AGS 4 or AGS 3.1.
#include "projects/KolvexAGSRows.h"
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "core/util/NumberUtils.h"
#include "projects/KolvexObjectClassData.h"
#include "tables/KolvexTableServices.h"

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_AGS_impl {
namespace {

// Turns the layers of one object into quoted, comma-separated rows and appends them to three lists
// the caller passes in. LAYERS_ToAGS walks the layers and their sub-layers; its AGS 4 branch
// writes whole rows, its AGS 3.1 branch builds a row value by value. In the 3.1 case the last row
// of the list is the state between calls, so a layer's values have to be appended from left to
// right.
constexpr quint16 kGeologyCodeProperty = 26;
const QString kContinuation = u"<CONT>"_s;

QString depth(double value) { return FloatToStrFixedDot(value, 2); }

// The longest start of Text whose quoted form fits into Room characters of content.
qsizetype fittingLength(QStringView Text, qsizetype Room)
{
    // A quote counts twice because Quoted doubles it. With Room 4, ab"cd gives 3: a and b use 2,
    // the quote uses 2 more, and c no longer fits.
    qsizetype used = 0;
    qsizetype count = 0;
    for (const QChar c : Text) {
        const qsizetype width = c == u'"' ? 2 : 1;
        if (used + width > Room)
            break;
        used += width;
        ++count;
    }
    return count;
}

QString rightTrimmed(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

QString row(std::initializer_list<QString> values)
{
    QStringList quoted;
    for (const QString& value : values)
        quoted << KolvexAGS::Quoted(value);
    return quoted.join(u',');
}

QString plainText(const QString& code)
{
    // Without a code or a dictionary the code itself comes back, so an empty code stays empty.
    IKolvexDictionary* dictionary = code.isEmpty() ? nullptr : GetDictionaryByDescriptor(u"BRSTBGSC"_s);
    return dictionary ? dictionary->TRANSLATE_Content(code, 0, 0, false, {}, TTranslateTextKind::Klartext) : code;
}

} // namespace
} // namespace TK_KolvexObject_AGS_impl

using namespace TK_KolvexObject_AGS_impl;

QString KolvexAGS::Quoted(const QString& Value)
{
    // Inner quotes are doubled before the outer pair goes on: 5" pipe becomes "5"" pipe". A value
    // passed in already quoted would be quoted twice.
    QString text = Value;
    text.replace(u'"', u"\"\""_s);
    return u'"' + text + u'"';
}

void KolvexAGS::AppendValue(TStringList& Rows, const QString& Value)
{
    if (Rows.Count() == 0) {
        Rows.Add(Quoted(Value));
        return;
    }
    Rows.SetStrings(Rows.Count() - 1, Rows.Strings(Rows.Count() - 1) + u',' + Quoted(Value));
}

// ValueIndex counts from 0, so ValueIndex + 1 + ValuesToFollow is the column count of the row, 8
// in each GEOL call below. What does not fit moves to <CONT> rows, and the next value continues on
// whichever row is then the last.
void KolvexAGS::AppendAGS31Value(TStringList& Rows, const QString& Value, qsizetype ValueIndex,
                                 qsizetype ValuesToFollow)
{
    if (Rows.Count() == 0)
        Rows.Add(QString());
    auto last = [&Rows]() -> QString { return Rows.Strings(Rows.Count() - 1); };
    auto append = [&Rows, &last](const QString& quoted) {
        const QString current = last();
        Rows.SetStrings(Rows.Count() - 1, current.isEmpty() ? quoted : current + u',' + quoted);
    };
    if (Value.isEmpty()) {
        append(Quoted(QString()));
        return;
    }
    QString rest = Value;
    while (true) {
        // The first 3 is the comma and two quotes of this value; each value still to come needs
        // the same 3 even when empty. If nothing fits, this row gets an empty value and the text
        // starts on the next one.
        const qsizetype room = AGS31MaxRowLength - 3 - last().size() - 3 * ValuesToFollow;
        const qsizetype length = fittingLength(rest, std::max<qsizetype>(0, room));
        append(Quoted(rightTrimmed(rest.left(length))));
        rest.remove(0, length);
        if (rest.isEmpty())
            return;
        // The broken row is filled to its full column count first. For the description, index 3
        // with 4 to follow, that means four empty values; the next row then opens with <CONT> in
        // column 0 and two empty values.
        for (qsizetype i = 0; i < ValuesToFollow; ++i)
            append(Quoted(QString()));
        QString continuation = Quoted(kContinuation);
        for (qsizetype i = 1; i < ValueIndex; ++i)
            continuation += u',' + Quoted(QString());
        Rows.Add(continuation);
    }
}

void KolvexAGS::AppendAGS31Detl(TStringList& Rows, const QString& Head, const QString& Description)
{
    // Head arrives quoted and is joined as it stands. The text is cut by its raw length, and an
    // empty description still yields one row.
    Rows.Add(Head + u',' + Quoted(Description.left(AGS31DetlPiece)));
    for (qsizetype start = AGS31DetlPiece; start < Description.size(); start += AGS31DetlPiece)
        Rows.Add(row({kContinuation, QString(), QString(), Description.mid(start, AGS31DetlPiece)}));
}

QString TKClass_KolvexObject::LAYERS_ToAGS(TStringList& GeolList, TStringList& DetlList, TStringList& AbbrList,
                                           bool AGS31)
{
    const IKolvexUGLDescription* description = TABLES_FindUGLDescription(u"K1GROUND"_s);
    const IKolvexUGLLayerList* layers = description ? description->LayerList() : nullptr;
    if (!layers || layers->LayerCount() == 0)
        return QString();
    // The legend query classifies the layers first: its classes give the legend numbers.
    const QString legendCheck = SVQ_GroundDescriptionCreateAGSLegend();
    const QString hole = GENDATA_GetFieldContent(u"LONGNAME"_s);
    for (qsizetype i = 0; i < layers->LayerCount(); ++i) {
        const IKolvexUGLLayer* layer = layers->LayerAt(i);
        if (!layer)
            continue;
        const IKolvexUGLLayerDescription* layerDescription = layer->DescriptionView();
        const QString legend = layerDescription ? layerDescription->AGSLegendNumber() : QString();
        const QString classNames = layerDescription ? layerDescription->GetClassNames() : QString();
        const IKolvexUGLGroundType* groundType =
            layerDescription && layerDescription->GroundTypeCount() > 0 ? layerDescription->GroundTypeAt(0) : nullptr;
        const QString geologyCode = groundType ? groundType->GroundTypePropertyValue(kGeologyCodeProperty).toUpper()
                                               : QString();
        const QString geologyText = plainText(geologyCode);
        const QString text = layer->GetDescriptionWithoutLF();
        const QString top = depth(layer->GetTop());
        const QString bottom = depth(layer->Bottom());

        if (AGS31) {
            // Opens the row with columns 0 to 2. The calls after it must keep their index order,
            // and the empty value holds column 6.
            GeolList.Add(row({hole, top, bottom}));
            KolvexAGS::AppendAGS31Value(GeolList, text, 3, 4);
            KolvexAGS::AppendAGS31Value(GeolList, legend, 4, 3);
            KolvexAGS::AppendAGS31Value(GeolList, geologyCode, 5, 2);
            KolvexAGS::AppendAGS31Value(GeolList, QString(), 6, 1);
            KolvexAGS::AppendAGS31Value(GeolList, layer->GroundUnit(), 7, 0);
            if (!legend.isEmpty())
                AbbrList.Add(row({u"GEOL_LEG"_s, legend, classNames}));
        } else {
            // The geology code stands behind the ground unit here, but directly behind the legend
            // number in the 3.1 row.
            GeolList.Add(row({u"DATA"_s, hole, top, bottom, text, legend, QString(), layer->GroundUnit(), geologyCode,
                              geologyText}));
            if (!legend.isEmpty())
                AbbrList.Add(row({u"DATA"_s, u"GEOL_LEG"_s, legend, classNames}));
        }

        for (qsizetype k = 0; k < layer->SubLayerCount(); ++k) {
            const IKolvexUGLSubLayer* subLayer = layer->SubLayerAt(k);
            if (!subLayer)
                continue;
            // A missing depth stays an empty value, since 0.00 would read as a real depth.
            const QString subTop = subLayer->HasTop() ? depth(subLayer->Top()) : QString();
            const QString subBottom = subLayer->HasBottom() ? depth(subLayer->Bottom()) : QString();
            const QString subText = subLayer->GetDescriptionWithoutLF();
            if (AGS31)
                KolvexAGS::AppendAGS31Detl(DetlList, row({hole, subTop, subBottom}), subText);
            else
                DetlList.Add(row({u"DATA"_s, hole, subTop, subBottom, subText}));
        }
    }
    return legendCheck;
}
