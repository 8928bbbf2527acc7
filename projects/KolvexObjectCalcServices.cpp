/*
 * Keeps the process-wide hooks through which project-object calculations reach the clock, layer
 * functions, query macros, foundation analysis, layer graphics and design profiles, and fills
 * "$NAME$" text macros. Each install function swaps one slot and hands back the old content, so a
 * caller can restore it later. The translate functions look at the layer-functions slot on every
 * call: an installed implementation gets the whole job, otherwise the Plain forms run. These all
 * share one macro scanner and differ only in the lookup they pass to it.
 */
#include "projects/KolvexObjectCalcServices.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableStructure.h"

namespace {

// A function-local static is built on first use, so a clock can be installed even while other
// globals are still being initialised.
TKolvexObjectClock& objectClock()
{
    static TKolvexObjectClock value;
    return value;
}

// Plain pointers without ownership: whoever installs an object keeps it alive while it is in the
// slot, and puts back the previous pointer or null before destroying it.
IKolvexObjectLayerFunctions* gLayerFunctions = nullptr;
IKolvexLayerQueryMacros* gLayerQueryMacros = nullptr;
IKolvexFoundationAnalysis* gFoundationAnalysis = nullptr;
IKolvexLayerDescriptionGraphics* gLayerDescriptionGraphics = nullptr;

TKolvexDesignProfileHook& designProfileHook()
{
    static TKolvexDesignProfileHook hook;
    return hook;
}

template <typename T>
T* exchange(T*& slot, T* value)
{
    T* previous = slot;
    slot = value;
    return previous;
}

// Replaces every "$NAME$" for which ValueOf answers; other parts stay as they are.
QString fillMacros(const QString& Macro, const std::function<bool(const QString&, QString&)>& ValueOf)
{
    // Example with NR = 7: in "A$NR$B" the markers are at 1 and 4, so "A" is copied, "7" added,
    // and the scan resumes at 5, giving "A7B".
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = Macro.indexOf(u'$', from);
        const qsizetype close = open < 0 ? -1 : Macro.indexOf(u'$', open + 1);
        // Without a complete pair of markers the rest is copied verbatim, including a single "$";
        // this is the loop's only exit.
        if (close < 0) {
            result += Macro.mid(from);
            return result;
        }
        result += Macro.mid(from, open - from);
        const QString name = Macro.mid(open + 1, close - open - 1).trimmed();
        QString value;
        // An empty name, as in "$$", is never looked up and stays in the text.
        if (!name.isEmpty() && ValueOf(name, value)) {
            result += value;
            // The scan continues behind the macro in the source text, so a "$" inside an inserted
            // value is not expanded again.
            from = close + 1;
        } else {
            // Copied from the source rather than from the trimmed name, so inner spaces survive.
            // The closing "$" is used up too and cannot open the next macro.
            result += Macro.mid(open, close - open + 1);
            from = close + 1;
        }
    }
}

// The calculated value that the object type's run-time variable of the descriptor names.
bool objectTypeCalculatedValue(const TKClass_KolvexObject& Object, const QString& Descriptor,
                     const QList<QPair<qint32, QString>>& CalculatedVars, QString& Value)
{
    // Resolves in two steps: descriptor to the variable's integer value, then that integer to an
    // id in CalculatedVars. With a runtime variable "Depth" of value 5 and the pair (5, "12.3"),
    // "$%depth$" becomes "12.3".
    const TKClass_ObjectType* type = Object.GetObjectType();
    const TKClass_ObjectTypeVars* vars = type ? type->GetObjectTypeVars() : nullptr;
    for (qsizetype i = 0; vars && i < vars->Count(); ++i) {
        const TKClass_ObjectTypeVar* var = vars->ObjectTypeVar(i);
        if (!var || var->VarType() != TKClass_ObjectTypeVar::TypeRuntimeValue ||
            var->Descriptor().compare(Descriptor, Qt::CaseInsensitive) != 0)
            continue;
        // The first pair with the id wins. Without one the outer loop goes on, as a later variable
        // may carry the same descriptor.
        for (const auto& calculated : CalculatedVars) {
            if (calculated.first == var->ValueAsInteger()) {
                Value = calculated.second;
                return true;
            }
        }
    }
    return false;
}

} // namespace

TKolvexObjectClock SetKolvexObjectClock(TKolvexObjectClock Clock)
{
    return std::exchange(objectClock(), std::move(Clock));
}

double KolvexObjectNow()
{
    // The clock is asked on each call, so a calculation that needs one consistent moment should
    // keep the result.
    return objectClock() ? objectClock()() : CurrentDateTimeValue();
}

QString KolvexObjectToday()
{
    return DateToStrDMY(KolvexObjectNow());
}

IKolvexObjectLayerFunctions* KolvexObjectLayerFunctions() { return gLayerFunctions; }
IKolvexObjectLayerFunctions* InstallKolvexObjectLayerFunctions(IKolvexObjectLayerFunctions* Functions)
{
    return exchange(gLayerFunctions, Functions);
}
IKolvexLayerQueryMacros* KolvexLayerQueryMacros() { return gLayerQueryMacros; }
IKolvexLayerQueryMacros* InstallKolvexLayerQueryMacros(IKolvexLayerQueryMacros* Macros)
{
    return exchange(gLayerQueryMacros, Macros);
}
IKolvexFoundationAnalysis* KolvexFoundationAnalysis() { return gFoundationAnalysis; }
IKolvexFoundationAnalysis* InstallKolvexFoundationAnalysis(IKolvexFoundationAnalysis* Analysis)
{
    return exchange(gFoundationAnalysis, Analysis);
}
IKolvexLayerDescriptionGraphics* KolvexLayerDescriptionGraphics() { return gLayerDescriptionGraphics; }
IKolvexLayerDescriptionGraphics* InstallKolvexLayerDescriptionGraphics(IKolvexLayerDescriptionGraphics* Graphics)
{
    return exchange(gLayerDescriptionGraphics, Graphics);
}

TKolvexDesignProfileHook SetDesignProfileTableHook(TKolvexDesignProfileHook Hook)
{
    return std::exchange(designProfileHook(), std::move(Hook));
}

void CallDesignProfileTableHook(TKClass_KolvexObject& Object)
{
    // Calling an empty std::function throws, hence the test.
    if (designProfileHook())
        designProfileHook()(Object);
}

QString KolvexPlainTranslateRecordData(const TKClass_KolvexObject& Object, const QString& Macro,
                                       const TKClass_Record& Record, const TKClass_TableStructure& Structure)
{
    Q_UNUSED(Object);
    const TKClass_FieldDefs* fields = Structure.FieldDefs();
    return fillMacros(Macro, [&](const QString& name, QString& value) {
        // Without field definitions every name counts as unknown and the macro text comes back
        // unchanged.
        const qint32 index = fields ? fields->FindFieldIndex(name) : -1;
        if (index < 0)
            return false;
        value = Record.GetValue(index);
        return true;
    });
}

QString KolvexPlainTranslateGeneralData(const TKClass_KolvexObject& Object, const QString& Macro,
                                        const QList<QPair<qint32, QString>>& CalculatedVars)
{
    return fillMacros(Macro, [&](const QString& name, QString& value) {
        // A "%" name is decided here alone: if it has no calculated value, the macro stays and no
        // general-data field is tried.
        if (name.startsWith(u'%'))
            return objectTypeCalculatedValue(Object, name.mid(1), CalculatedVars, value);
        if (!Object.GENDATA_HasField(name))
            return false;
        value = Object.GENDATA_GetFieldContent(name);
        return true;
    });
}

QString KolvexPlainTranslateRecordDataExtended(const TKClass_KolvexObject& Object, const QString& Macro,
                                               const TKClass_Record& Record, const TKClass_TableStructure& Structure,
                                               const QList<QPair<qint32, QString>>& CalculatedVars)
{
    const TKClass_FieldDefs* fields = Structure.FieldDefs();
    return fillMacros(Macro, [&](const QString& name, QString& value) {
        // Tested before the field lookup, so a name starting with "%" never reaches the record.
        if (name.startsWith(u'%'))
            return objectTypeCalculatedValue(Object, name.mid(1), CalculatedVars, value);
        const qint32 index = fields ? fields->FindFieldIndex(name) : -1;
        if (index < 0)
            return false;
        value = Record.GetValue(index);
        return true;
    });
}

QString KolvexTranslateRecordData(const TKClass_KolvexObject& Object, const QString& Macro,
                                  const TKClass_Record& Record, const TKClass_TableStructure& Structure)
{
    // The installed result is final, even when empty. An implementation that wants the simple
    // filling must call the Plain form, since calling this function from its own
    // TRANSLATE_RecordData would recurse.
    if (gLayerFunctions)
        return gLayerFunctions->TRANSLATE_RecordData(Object, Macro, Record, Structure);
    return KolvexPlainTranslateRecordData(Object, Macro, Record, Structure);
}

QString KolvexTranslateGeneralData(const TKClass_KolvexObject& Object, const QString& Macro,
                                   const QList<QPair<qint32, QString>>& CalculatedVars)
{
    // The extended call is made only when there are calculated values to pass.
    if (gLayerFunctions)
        return CalculatedVars.isEmpty()
                   ? gLayerFunctions->TRANSLATE_GeneralData(Object, Macro)
                   : gLayerFunctions->TRANSLATE_GeneralDataExtended(Object, Macro, CalculatedVars);
    return KolvexPlainTranslateGeneralData(Object, Macro, CalculatedVars);
}

QString KolvexTranslateRecordDataExtended(const TKClass_KolvexObject& Object, const QString& Macro,
                                          const TKClass_Record& Record, const TKClass_TableStructure& Structure,
                                          const QList<QPair<qint32, QString>>& CalculatedVars, quint16 ATRC)
{
    if (gLayerFunctions)
        return gLayerFunctions->TRANSLATE_RecordDataExtended(Object, Macro, Record, Structure, CalculatedVars, ATRC);
    return KolvexPlainTranslateRecordDataExtended(Object, Macro, Record, Structure, CalculatedVars);
}
