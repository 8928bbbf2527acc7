// Layer texts of a log's text column: the text macro filled once per layer of a depth window,
// with "§" sections filled per sub-record, and the macro a new text column starts with.
#include "projects/TK_KolvexObject.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/util/KolvexInteraction.h"
#include "core/collections/TStringList.h"
#include "core/util/NumberUtils.h"
#include "core/messages/KolvexMessages.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/SV_GraphicPics.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerTexts_impl {
namespace {

// Message numbers for the action shown while LAYERS_CalculateMacro runs: the first opens the
// action, the second supplies the word in front of the running layer number.
constexpr quint16 kMsgRecalculation = 1494;
constexpr quint16 kMsgCurrentLayer = 2185;

// The same character opens and closes a section, so sections cannot be nested: the second "§"
// closes the first, whatever stands between them.
const QChar kSection(0x00A7);

// The string literals are joined without a separator, so a "$" at the end of one line closes a
// field and the "$" at the start of the next opens another. The part between the two "§" is filled
// per sub-record. Its leading backslash counts as a line break, which withoutLeadingBreak takes
// off when the section becomes a text of its own.
const char16_t* const kSEP3Macro =
    u"$DEPTHTO$  $STRAT[, ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$"
    u"$[, ]GRUPPE$\u00A7\\ -$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$ $SART$  $STRAT[, ]$$PETRO$$[, ]GENESE$"
    u"$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$$[, ]GRUPPE$\u00A7";
// Without a "§" pair this macro gives one text per layer and no sub-layer texts.
const char16_t* const kGroundMacro =
    u"$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]CEMENT$$[, ]STRENGTH$"
    u"$[, ]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$";

// Upper and lower case are treated alike; the wanted name has to be plain Latin-1.
bool isNamed(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// The text without one leading line break.
QString withoutLeadingBreak(QString text)
{
    if (text.startsWith(u"\r\n"_s))
        text.remove(0, 2);
    else if (!text.isEmpty() && (text.at(0) == QChar(13) || text.at(0) == QChar(10) || text.at(0) == u'\\'))
        text.remove(0, 1);
    return text;
}

// The object's own type definitions, then the system's.
std::array<const TKClass_ObjectTypeDefinitions*, 2> definitionsOf(const TKClass_KolvexObject& object)
{
    // The order sets the priority, since the callers stop at the first hit. They test both entries
    // for null before use.
    return {object.GetObjectTypeDefinitions(), ObjectTypeDefinitions()};
}

// The variable of the type with a value, the object's own definitions first.
bool variableOfType(const TKClass_KolvexObject& object, qint32 varType, QString& value)
{
    const QString type = object.GetObjectDescriptor();
    // A variable that is found but empty does not end the search, so an empty entry in the
    // object's own definitions lets the system's value through.
    for (const TKClass_ObjectTypeDefinitions* defs : definitionsOf(object))
        if (defs && defs->GetObjectTypeVarValueByType(type, varType, value) && !value.isEmpty())
            return true;
    // A lookup may have touched the value before it was rejected; clearing it gives callers an
    // empty text together with false.
    value.clear();
    return false;
}

// "%" + the descriptor of the first variable of type 1 whose value is 1; empty when none.
QString normTextVariable(const TKClass_KolvexObject& object)
{
    const QString type = object.GetObjectDescriptor();
    for (const TKClass_ObjectTypeDefinitions* defs : definitionsOf(object)) {
        if (!defs)
            continue;
        TStringList names;
        // A fresh list per definition set keeps the results apart: as soon as the object's own
        // definitions yield a name, the system's are not asked.
        defs->AddObjectTypeVarsToList(type, 1, names, 1);
        if (names.Count() > 0)
            return names.Strings(0);
    }
    return QString();
}

// One macro per field from First on: "$", the prefix, the name, "@" and the letter for a field
// with a dictionary, the suffix, "$".
QString genericMacro(const TKClass_FieldDefs& defs, qint32 first, QChar letter, bool layerParts)
{
    QString macro;
    // With fields A, B and C, where C has a dictionary, and letter T, the result is "$A$$[, ]B$$[,
    // ]C@T$". With layerParts it is "$A[ ]$$[ ]B$$[, ]C@T$": the first field is set apart by
    // blanks, the later ones by commas. A first index at or beyond the field count gives an empty
    // macro.
    for (qint32 i = first; i < qint32(defs.Count()); ++i) {
        const TKClass_FieldDef* def = defs.GetFieldDef(i);
        if (!def)
            continue;
        macro += u'$';
        if (i > first)
            macro += layerParts && i == first + 1 ? u"[ ]"_s : u"[, ]"_s;
        macro += def->Field_Name();
        if (!def->Field_Dic().isEmpty())
            macro += u'@' + QString(letter);
        if (layerParts && i == first)
            macro += u"[ ]"_s;
        macro += u'$';
    }
    return macro;
}

// The names written between two "$" of the macro, without bracketed parts and format letters.
QStringList macroFieldNames(const QString& macro)
{
    QStringList names;
    // The search goes from pair to pair: "$STRAT[, ]$$[, ]FARBE@T$" yields STRAT and FARBE. After
    // a closing "$" it resumes one character further on, so the next "$" is read as an opening
    // one. A last "$" without a partner ends the loop and adds nothing.
    qsizetype open = macro.indexOf(u'$');
    while (open >= 0) {
        const qsizetype close = macro.indexOf(u'$', open + 1);
        if (close < 0)
            break;
        QString name;
        qint32 depth = 0;
        for (const QChar c : QStringView(macro).mid(open + 1, close - open - 1)) {
            if (c == u'[')
                ++depth;
            else if (c == u']')
                depth = std::max(0, depth - 1);
            else if (depth == 0)
                name += c;
        }
        if (const qsizetype at = name.indexOf(u'@'); at >= 0)
            name.truncate(at);
        names.append(name.trimmed());
        open = macro.indexOf(u'$', close + 1);
    }
    return names;
}

// The calculated values of a layer (thickness, depths, levels and inclined lengths) for its
// depth window.
QList<QPair<qint32, QString>> layerValues(int decimals, double top, double bottom, double elevation,
                                          double angleFactor)
{
    TLTO_CalculatedLocTypeVars vars;
    // The object's elevation and the angle factor go in with the depth window, because the levels
    // and the inclined lengths cannot be had from the two depths alone.
    vars.SetDepthWindowInfo(decimals, top, bottom, elevation, angleFactor);
    return vars.ValueList();
}

// Calculated values reach a text only through "%" names (object-type variables and "%Find:"
// selectors); a macro without "%" never reads them, so they need not be written per layer.
bool macroUsesValues(const QString& macro) { return macro.contains(u'%'); }

// The fields of a configurable description's layer structure that a layer record fills.
struct TDescriptionFields {
    // A field number of -1 means that the structure lacks the field; Fill then leaves that value
    // out.
    qint32 From = -1;
    qint32 To = -1;
    qint32 Text = -1;
    qint32 Unit = -1;
    qint32 Decimals = 2;

    explicit TDescriptionFields(const TKClass_TableStructure& Structure)
        : From(Structure.GetDepthFromFldNr())
        , To(Structure.GetDepthToFldNr())
    {
        const TKClass_FieldDefs& fields = *Structure.FieldDefs();
        Text = fields.FindFieldIndex(u"GEOLDESC"_s);
        Unit = fields.FindFieldIndex(u"GROUNDUNIT"_s);
        // The decimals of the lower depth field serve for both depths, and descriptionMacro passes
        // them on for the calculated values as well. Without such a field two decimals are used.
        const TKClass_FieldDef* toDef = fields.GetFieldDef(To);
        Decimals = toDef ? toDef->Field_Dec() : 2;
    }

    // The record of a layer or sub-layer: its depths, its description text with what the layer
    // classification wrote beside it, and its ground unit.
    void Fill(TKClass_Record& Record, double Top, double Bottom, const QString& DescriptionText,
              const QString& GroundUnit, const IKolvexUGLLayerDescription* LayerDescription) const
    {
        // Callers reuse one record for many layers, so it is emptied first; otherwise a value that
        // is not set this time, such as the classification, would remain from the layer before.
        Record.Clear();
        if (From >= 0)
            Record.SetValue(From, FloatToStrFixedDot(Top, Decimals));
        if (To >= 0)
            Record.SetValue(To, FloatToStrFixedDot(Bottom, Decimals));
        if (Text >= 0) {
            Record.SetValue(Text, DescriptionText);
            if (LayerDescription) {
                // The three classification values go into the fields directly behind GEOLDESC and
                // are addressed by position, not by name. A layer structure must keep these three
                // fields there and in this order.
                Record.SetValue(Text + 1, LayerDescription->GetClassIds());
                Record.SetValue(Text + 2, LayerDescription->GetClassNames());
                Record.SetValue(Text + 3, LayerDescription->GetClassValue());
            }
        }
        if (Unit >= 0)
            Record.SetValue(Unit, GroundUnit);
    }
};

// The layer texts of a configurable layer description: a runtime record of the description's
// layer structure is filled per layer and per sub-layer and translated like a layer record.
void descriptionMacro(const TKClass_KolvexObject& object, IKolvexUGLDescription& description, quint16 ATRCDrv,
                      double Von, double Bis, bool Auto, TSVO_TransOpts TransOpts, const QString& Macro,
                      double AngleFactor, TSVO_LayerTexts& ResTxte, TSVO_SubLayerTexts* ResSubs)
{
    // The structure is made for this call and released on return, so nothing put into the results
    // may point to it.
    const TKOwned<TKClass_TableStructure> structure = description.CreateLayerTableStructure();
    const IKolvexUGLLayerList* layers = description.LayerList();
    if (!structure || !structure->FieldDefs() || !layers)
        return;
    TKClass_FieldDefs& fields = *structure->FieldDefs();
    // The style fields must be added before the field numbers are looked up below; FindFieldIndex
    // could not find them otherwise.
    description.AddSpecialTranslationStyleFields(fields);
    const TDescriptionFields layerFields(*structure);
    const qint32 decimals = layerFields.Decimals;
    QList<QPair<QString, qint32>> styleFields;
    // Style texts are fetched just for fields that the macro names and that the description treats
    // specially, which spares the calls for the rest on each layer and sub-layer.
    for (const QString& name : macroFieldNames(Macro)) {
        const qint32 field = fields.FindFieldIndex(name);
        if (field >= 0 && description.HasSpecialTranslationStyle(name))
            styleFields.append({name, field});
    }
    const TKOwned<TKClass_Record> record = TK_Kolvex::CreateRoot<TKClass_Record>();
    auto fillRecord = [&](double top, double bottom, const QString& text, const QString& groundUnit,
                          const IKolvexUGLLayerDescription* layerDescription, const IKolvexUGLLayer* layer,
                          const IKolvexUGLSubLayer* subLayer) {
        // Fill empties the record, so the style texts have to be written after it.
        layerFields.Fill(*record, top, bottom, text, groundUnit, layerDescription);
        for (const auto& [name, field] : std::as_const(styleFields))
            record->SetValue(field, description.SpecialTranslationStyleText(name, layer, subLayer));
    };
    const double elevation = object.GENDATA_GetElevation();
    const bool usesValues = macroUsesValues(Macro);
    // Language 0 stands for the object's main language.
    const quint16 language = ATRCDrv != 0 ? ATRCDrv : quint16(object.TRC_GetMainDrvNumb());
    // The scope object lives until the function returns and so spans all translations of this run;
    // as a temporary it would end before the loop.
    const TKClass_KolvexObject::TTranslateRunScope run(object, structure.get());
    for (qsizetype n = 0; n < layers->LayerCount(); ++n) {
        const IKolvexUGLLayer* layer = layers->LayerAt(n);
        double drawTop = 0.0;
        double drawBottom = 0.0;
        // The layer itself decides whether it belongs in the window. The two draw depths are not
        // used further: texts and results carry the layer's own top and bottom, not depths cut to
        // the window.
        if (!layer || !layer->CheckInsertToGraphic(Auto, Von, Bis, drawTop, drawBottom))
            continue;
        const double top = layer->GetTop();
        const double bottom = layer->Bottom();
        const QList<QPair<qint32, QString>> values =
            usesValues ? layerValues(decimals, top, bottom, elevation, AngleFactor) : QList<QPair<qint32, QString>>();
        // Record and values are taken by reference, so the text is filled from whatever fillRecord
        // wrote last. Each fill needs its fillRecord call before it.
        auto fill = [&](const QString& text) {
            return object.TRANSLATE_RecordDataExtended(text, record.get(), structure.get(), &values, TransOpts,
                                                       language);
        };

        QString macro = Macro;
        qsizetype from = 0;
        while (true) {
            // Sections are resolved before the rest of the macro. With "A§B§C" and two sub-layers
            // that both give "x", the macro becomes "AxxC" and the search goes on at index 3,
            // behind the inserted text, so a "§" inside a filled text does not start a section. A
            // "§" without a partner ends the loop and stays in the macro.
            const qsizetype open = macro.indexOf(kSection, from);
            if (open < 0)
                break;
            const qsizetype close = macro.indexOf(kSection, open + 1);
            if (close < 0)
                break;
            const QString inner = macro.mid(open + 1, close - open - 1);
            QString inPlace;
            for (qsizetype k = 0; k < layer->SubLayerCount(); ++k) {
                const IKolvexUGLSubLayer* sub = layer->SubLayerAt(k);
                if (!sub)
                    continue;
                const double hg = sub->GetTopCalculated();
                const double lg = sub->GetBottomCalculated();
                fillRecord(hg, lg, sub->DescriptionText(), QString(), sub->DescriptionView(), nullptr, sub);
                const QString filled = fill(inner);
                // Without a list for sub-layer texts the filled sections are strung together
                // inside the layer text. With one, inPlace stays empty, so the section vanishes
                // from the layer text and its non-empty texts become separate entries.
                if (!ResSubs) {
                    inPlace += filled;
                } else if (!filled.isEmpty()) {
                    TSVO_SubLayerText text = TSVO_SubLayerText::Create(hg, lg, sub->GetRemarkDepth(), hg);
                    text.TheText = withoutLeadingBreak(filled);
                    ResSubs->Insert(std::move(text));
                }
            }
            macro.replace(open, close - open + 1, inPlace);
            from = open + inPlace.size();
        }

        // The sub-layers have overwritten the shared record, so the layer's own values must be
        // written again before the remaining macro is filled.
        fillRecord(top, bottom, layer->DescriptionText(), layer->GroundUnit(), layer->DescriptionView(), layer, nullptr);
        TSVO_LayerText text;
        text.TheText = fill(macro);
        text.LG = bottom;
        // The record is refilled for the next layer and released on return, so no pointer to it
        // may leave the function.
        text.LayerRecord = nullptr;
        ResTxte.Add(std::move(text));
    }
    // A structure without a description is treated as type 2, which keeps the layers in list
    // order. Types other than 2 and 19 are sorted at the end.
    const quint16 tableType = structure->Description() ? structure->Description()->Tab_Type() : 2;
    if (tableType != 2 && tableType != 19)
        ResTxte.SortUp();
}

} // namespace
} // namespace TK_KolvexObject_LayerTexts_impl

using namespace TK_KolvexObject_LayerTexts_impl;

// Fills the macro for the layers of one table. If the object holds the table and a configurable
// description for it, descriptionMacro does the work and DataTable is ignored. Otherwise the
// stored records are walked here, with a running top depth. Results are added to ResTxte and
// ResSubs; what they already hold is not cleared. Missing table or structure parts leave both
// unchanged.
void TKClass_KolvexObject::LAYERS_CalculateMacro(const TKClass_Table* DataTable, const QString& TabDesc,
                                                 quint16 ATRCDrv, double Von, double Bis, bool Auto,
                                                 TSVO_TransOpts TransOpts, const QString& Macro, double AngleFactor,
                                                 TSVO_LayerTexts& ResTxte, TSVO_SubLayerTexts* ResSubs) const
{
    const TKClass_Table* own = TABLES_FindTable(TabDesc);
    if (IKolvexUGLDescription* description = own ? TABLES_FindUGLDescription(TabDesc) : nullptr) {
        descriptionMacro(*this, *description, ATRCDrv, Von, Bis, Auto, TransOpts, Macro, AngleFactor, ResTxte, ResSubs);
        return;
    }
    const TKClass_TableStructure* structure = own ? own->GetTableStructure() : TABLES_FindStructure(TabDesc);
    // DataTable replaces the records but not the structure, which is still looked up by TabDesc.
    // Its records must therefore have the same field order as that structure.
    const TKClass_Table* table = DataTable ? DataTable : own;
    if (!table || !structure || !structure->Description() || !structure->FieldDefs())
        return;
    const bool depthNumbered = structure->Description()->IsDepthNumb();
    // Depth numbering takes precedence: a table with both properties is not read as null-based.
    const bool nullBased = structure->Description()->IsNullBased() && !depthNumbered;
    const qint32 fromField = structure->GetDepthFromFldNr();
    const qint32 toField = structure->GetDepthToFldNr();
    const qint32 layerIdField = structure->GetDepthLayerIDFld();
    const qint32 counterField = structure->GetDepthLayerCntFld();
    const TKClass_FieldDef* toDef = structure->FieldDefs()->GetFieldDef(toField);
    const int decimals = toDef ? toDef->Field_Dec() : 2;
    const double elevation = GENDATA_GetElevation();

    // The count and layerAt must make the same choice between the two ways of numbering, or the
    // index would run over the wrong set of records.
    const qsizetype count = depthNumbered ? table->GetTypeDependedRecordCount(-1) : table->GetRecordCount();
    auto layerAt = [&](qsizetype n) {
        return depthNumbered ? table->FindTypeDependedRecord(n) : table->GetRecord(n);
    };
    const QString type = GetObjectDescriptor();
    const bool usesValues = macroUsesValues(Macro);
    const quint16 language = ATRCDrv != 0 ? ATRCDrv : quint16(TRC_GetMainDrvNumb());
    const TTranslateRunScope run(*this, structure);
    // The optional keeps the action open until the function returns, and for other object types no
    // action is started at all.
    std::optional<TKActionScope> action;
    if (isNamed(type, "ABDBSEP3") || isNamed(type, "KABLOKAT"))
        action.emplace(kMsgRecalculation, qint32(count));

    // No upper depth is read for a layer: its top is the bottom of the layer before, starting at
    // 0. This needs records in order of depth.
    double top = 0.0;
    for (qsizetype n = 0; n < count; ++n) {
        const TKClass_Record* layer = layerAt(n);
        if (!layer)
            continue;
        if (action)
            KolvexInteraction().SetActionTxtInc(GetResMessage(kMsgCurrentLayer) + u" : "_s + QString::number(n + 1));
        double bottom = layer->GetValueReal(toField);
        // In a null-based table a layer ends where the next record begins. With the values 0, 2.5
        // and 6 the first layer runs from 0 to 2.5 and the second from 2.5 to 6. The last record
        // has no successor and uses its own value.
        if (nullBased && n + 1 < count)
            bottom = layerAt(n + 1)->GetValueReal(toField);
        const double layerTop = top;
        // The top moves on before the window is tested, so a layer that is skipped still supplies
        // the top of the next one.
        top = bottom;
        if (!Auto) {
            // Layers that just touch the window are kept: for 2 to 5, both 0 to 2 and 5 to 7 pass.
            // Auto switches the window off.
            if (layerTop > Bis || bottom < Von)
                continue;
            // This matters for a negative Von alone, since with Von at 0 or above the test before
            // has already dropped a negative bottom.
            if (bottom < 0 && !(layerTop > Von))
                continue;
        }

        const QList<QPair<qint32, QString>> values =
            usesValues ? layerValues(decimals, layerTop, bottom, elevation, AngleFactor) : QList<QPair<qint32, QString>>();
        auto fill = [&](const QString& text, const TKClass_Record* record) {
            return TRANSLATE_RecordDataExtended(text, record, structure, &values, TransOpts, language);
        };

        QList<const TKClass_Record*> subRecords;
        // A depth-numbered layer takes its sub-records from the records that share its layer id.
        // In other tables the layer stands in as its single sub-record, so a section is filled
        // once from the layer itself.
        if (depthNumbered) {
            QList<TKClass_Record*> comps;
            LAYERS_GetLayerComponents(table, layerIdField, layer->GetValueInt(layerIdField), counterField, comps);
            for (const TKClass_Record* comp : comps)
                subRecords.append(comp);
        } else {
            subRecords.append(layer);
        }

        QString macro = Macro;
        qsizetype from = 0;
        while (true) {
            const qsizetype open = macro.indexOf(kSection, from);
            if (open < 0)
                break;
            const qsizetype close = macro.indexOf(kSection, open + 1);
            if (close < 0)
                break;
            const QString inner = macro.mid(open + 1, close - open - 1);
            QString inPlace;
            for (const TKClass_Record* sub : subRecords) {
                const QString filled = fill(inner, sub);
                // Tables without depth numbering have no real sub-layers, so their sections stay
                // in the layer text even when ResSubs is given.
                if (!ResSubs || !depthNumbered) {
                    inPlace += filled;
                    continue;
                }
                if (filled.isEmpty())
                    continue;
                const QString fromText = sub->GetValue(fromField);
                const QString toText = sub->GetValue(toField);
                TSVO_SubLayerText text;
                // The texts are tested, not the numbers, so an entered depth of 0 counts as
                // present. A sub-record from 1 to 2 gets its remark depth at 1.5. A missing bound
                // is taken from the layer, and the remark then sits at the bound that was entered,
                // or at the layer's top if both are missing.
                if (!fromText.isEmpty() && !toText.isEmpty()) {
                    const double hg = sub->GetValueReal(fromField);
                    const double lg = sub->GetValueReal(toField);
                    text = TSVO_SubLayerText::Create(hg, lg, (hg + lg) / 2.0, hg);
                } else if (fromText.isEmpty() && toText.isEmpty()) {
                    text = TSVO_SubLayerText::Create(layerTop, bottom, layerTop, layerTop);
                } else if (!fromText.isEmpty()) {
                    const double hg = sub->GetValueReal(fromField);
                    text = TSVO_SubLayerText::Create(hg, bottom, hg, layerTop);
                } else {
                    const double lg = sub->GetValueReal(toField);
                    text = TSVO_SubLayerText::Create(layerTop, lg, lg, layerTop);
                }
                text.TheText = withoutLeadingBreak(filled);
                ResSubs->Insert(std::move(text));
            }
            macro.replace(open, close - open + 1, inPlace);
            from = open + inPlace.size();
        }

        TSVO_LayerText text;
        text.TheText = fill(macro, layer);
        text.LG = bottom;
        // This points to the record in the table and is no copy, so the result must not be used
        // after the table's records are gone.
        text.LayerRecord = layer;
        ResTxte.Add(std::move(text));
    }
    const quint16 tableType = structure->Description()->Tab_Type();
    if (tableType != 2 && tableType != 19)
        ResTxte.SortUp();
}

// Writes the layers of a configurable description as plain records into Target, without
// sub-layers. False means that there is no such description or no usable structure, and Target is
// then unchanged. A description without layers still gives true.
bool TKClass_KolvexObject::LAYERS_CreateDescriptionTable(const QString& TabDesc, TKClass_Table& Target) const
{
    const TKClass_Table* own = TABLES_FindTable(TabDesc);
    const IKolvexUGLDescription* description = own ? TABLES_FindUGLDescription(TabDesc) : nullptr;
    const IKolvexUGLLayerList* layers = description ? description->LayerList() : nullptr;
    if (!layers)
        return false;
    const TKOwned<TKClass_TableStructure> structure = description->CreateLayerTableStructure();
    if (!structure || !structure->FieldDefs())
        return false;
    // Target takes over a copy of the structure, and the field numbers are read from that copy.
    // This must come before records are appended. Target has to bring a structure object of its
    // own, and records it already holds are not removed here.
    Target.GetTableStructure()->AssignClass(structure.get());
    const TDescriptionFields fields(*Target.GetTableStructure());
    for (qsizetype n = 0; n < layers->LayerCount(); ++n) {
        const IKolvexUGLLayer* layer = layers->LayerAt(n);
        if (!layer || layer->IsRuntimeEmptySampleLayer())
            continue;
        fields.Fill(*Target.AppendRecord(), layer->GetTop(), layer->Bottom(), layer->DescriptionText(),
                    layer->GroundUnit(), layer->DescriptionView());
    }
    return true;
}

// Finds the starting macro in a fixed order: the configurable description's own, then fixed macros
// or object-type variables that depend on the kind of text, and last a macro built from the
// fields. An empty result means there is no default.
QString TKClass_KolvexObject::LAYERS_GetDefaultMacro(const QString& TabDesc, quint16 ATRCDrv,
                                                     TTranslateTextKind WhatText) const
{
    if (const IKolvexUGLDescription* description = TABLES_FindUGLDescription(TabDesc)) {
        const IKolvexUGLLayerList* layers = description->LayerList();
        return layers ? layers->GetDefaultMacro(WhatText) : QString();
    }
    const TKClass_TableStructure* structure = TABLES_FindStructure(TabDesc);
    if (!structure || !structure->Description() || !structure->FieldDefs())
        return QString();
    const TKClass_FieldDefs& defs = *structure->FieldDefs();
    // Variable types for a foreign language lie 256 per language number higher. For language 3 the
    // DIN macro is sought under 3 * 256 + 6 = 774; for language 0 or the table's own it is 6.
    const qint32 offset = ATRCDrv == 0 || ATRCDrv == TRC_GetDrvNumb(TabDesc) ? 0 : 256 * qint32(ATRCDrv);
    const QChar letter = WhatText == TTranslateTextKind::DIN ? u'R' : WhatText == TTranslateTextKind::SEP ? u'C' : u'T';
    const quint16 tableType = structure->Description()->Tab_Type();
    // Tables of other types get the generic macro from field index 2 on, without the layer-style
    // blanks, and none for DIN.
    if (tableType != 2 && tableType != 19)
        return WhatText == TTranslateTextKind::DIN ? QString() : genericMacro(defs, 2, letter, false);

    const qint32 toField = structure->GetDepthToFldNr();
    const QString descriptor = structure->Description()->Tab_Desc();
    QString value;
    if (WhatText == TTranslateTextKind::DIN) {
        if (variableOfType(*this, offset + 6, value))
            return value;
        const QString norm = normTextVariable(*this);
        const TKClass_FieldDef* toDef = defs.GetFieldDef(toField);
        // With a lower depth field DEPTHTO and a variable %X this gives "$DEPTHTO[ ]$$[ ]%X$". If
        // either is missing, the generic macro below is used.
        if (!norm.isEmpty() && toDef)
            return u'$' + toDef->Field_Name() + u"[ ]$$[ ]"_s + norm + u'$';
    } else if (WhatText == TTranslateTextKind::Klartext) {
        // The two fixed macros are chosen before the variables are asked, so a variable of type 5
        // has no effect for these tables.
        if (isNamed(descriptor, "PMVSCHS3"))
            return QString::fromUtf16(kSEP3Macro);
        if (isNamed(descriptor, "UXBSGRND"))
            return QString::fromUtf16(kGroundMacro);
        // These two tables skip the variable and get the generic macro even if a variable is set.
        if (!isNamed(descriptor, "SVALTLAS") && !isNamed(descriptor, "SVROHSTF") &&
            variableOfType(*this, offset + 5, value))
            return value;
    } else if (WhatText == TTranslateTextKind::SEP) {
        if (variableOfType(*this, offset + 14, value))
            return value;
    }
    return toField >= 0 ? genericMacro(defs, toField, letter, true) : QString();
}
