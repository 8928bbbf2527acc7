// What a changed field of the object data editor fills in: transformed original coordinates,
// the map sheet from the coordinates, the SEP3 version title, the MEDRO look-ups of district,
// height and archive number, FUMI layer defaults and the dictionary cascade of TQBORLOG.
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_MapServices.h"
#include "db/project/PJ_TC.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtCore/QVariantList>

#include <exception>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_EditReactions_impl {
namespace {

// Case is ignored, so table and field names match whatever spelling the project's table
// definitions use.
bool reactionNameIs(const QString& a, const char* b)
{
    return a.compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

// Stops at the first match; an empty list gives false. It accepts only a braced list of literals,
// which lets a caller name its fields right in the condition.
bool reactionNameIn(const QString& text, std::initializer_list<const char*> list)
{
    for (const char* entry : list)
        if (reactionNameIs(text, entry))
            return true;
    return false;
}

// Gives nullptr while there is no program configuration. Callers test the pointer before reading a
// flag, so a missing configuration behaves like one in which neither the FESK nor the DULP variant
// is switched on.
const TKClass_KolvexConfigSpecialFunctions* functionsOfConfig()
{
    TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

// The destinations of the original coordinates: EPSG code, X field, Y field.
struct TCoordinateTarget {
    // The code is passed to the converter as the target system, so it must fit the two fields
    // beside it: the first converted value goes to XField, the second to YField.
    qint32 EPSG;
    const char* XField;
    const char* YField;
};
// 4326 is WGS 84 in degrees, 4647 is ETRS89 / UTM zone 32N with the zone number in front of the
// easting, and 31467 is Gauss-Krueger zone 3.
constexpr TCoordinateTarget kFeskTargets[] = {{4326, "LAENGE", "BREITE"}, {4647, "OST", "NORD"},
                                              {31467, "XCOORD", "YCOORD"}};

// The dictionary cascade of TQBORLOG: a changed field and the fields below it.
struct TCascade {
    const char* Changed;
    // A shorter initializer leaves null pointers at the end, which the loop over the names has to
    // skip. A fourth dependent field needs a larger array.
    const char* Refresh[3];   // unused places are none
};
// Rows are not followed from one to the next: only the row whose Changed equals the edited field
// is used. Each row therefore has to list the whole chain below it, which is why PROVINCE names
// WARD as well as DISTRICT.
constexpr TCascade kTQBorlogCascade[] = {{"PROVINCE", {"DISTRICT", "CONSTITNCY", "WARD"}},
                                     {"DISTRICT", {"CONSTITNCY", "WARD"}},
                                     {"CONSTITNCY", {"WARD"}},
                                     {"DRAINAREA", {"CATCHMENT", "SUBDRAIN"}},
                                     {"CATCHMENT", {"SUBDRAIN"}}};

// Makes an exception text fit a one-line message. The argument is a copy, so the caller's text
// stays as it is.
QString reactionOneLine(QString text)
{
    // The pair has to go first: "a\r\nb" becomes "a b" here, while replacing the single characters
    // first would leave two spaces.
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

} // namespace
} // namespace TK_KolvexObject_EditReactions_impl

using namespace TK_KolvexObject_EditReactions_impl;

// Runs its blocks one after another, and several can apply to one change: XCOORD may set the map
// sheet and then start the MEDRO look-ups. A later block's message replaces an earlier one, and
// CalculationMessage keeps the caller's text when no block sets it. Both lists may be null; the
// record is filled all the same.
void TKClass_KolvexObject::Edit_FieldContentChanged(TKClass_Record* EditRecord, qint32 FieldIndex,
                                                    TKClass_IDList* CalculatedFields,
                                                    TKClass_IDList* DictionaryRefreshFields,
                                                    QString& CalculationMessage)
{
    const TKClass_TableStructure* structure = EditRecord ? EditRecord->TableStructure() : nullptr;
    if (!structure || !structure->Description() || !structure->FieldDefs())
        return;
    const TKClass_FieldDefs* defs = structure->FieldDefs();
    const TKClass_FieldDef* changedDef = defs->GetFieldDef(FieldIndex);
    if (!changedDef)
        return;
    const QString changed = changedDef->Field_Name();
    const QString table = structure->Description()->Tab_Desc();
    // A negative result means that the table has no such field. The blocks below use this to find
    // out whether a rule applies to the table at all.
    auto index = [&](const char* name) { return defs->FindFieldIndex(QString::fromLatin1(name)); };
    auto value = [&](const char* name) { return EditRecord->GetValue(index(name)); };
    // Skips fields the table lacks, so one rule can serve tables with different columns. The index
    // is also noted in CalculatedFields, which tells the caller which fields changed besides the
    // edited one.
    auto fill = [&](const char* name, const QString& text) {
        const qint32 field = index(name);
        if (field < 0)
            return;
        EditRecord->SetValue(field, text);
        if (CalculatedFields)
            CalculatedFields->AddNotExistingID(quint32(field));
    };
    const TKClass_KolvexConfigSpecialFunctions* functions = functionsOfConfig();
    const bool fesk = functions && functions->NetworkFESK();

    // Original coordinates of the FESK variant in the three systems of the object.
    if (fesk && reactionNameIn(changed, {"XCOORD_ORI", "YCOORD_ORI", "KSYS"})) {
        Edit_PrepareFESK_DictionaryBPKART();
        // The source values come from the object's general data, while the results are written to
        // EditRecord.
        const double x = GENDATA_GetFieldContentReal(u"XCOORD_ORI"_s);
        const double y = GENDATA_GetFieldContentReal(u"YCOORD_ORI"_s);
        const qint32 source = GENDATA_GetFieldContentInteger(u"KSYS"_s);
        IKolvexGISPointValues* converter = KolvexGISPointValues();
        // A zero in either coordinate or in KSYS counts as not entered. The target fields then
        // keep their contents instead of receiving a converted half pair.
        if (converter && x != 0 && y != 0 && source != 0) {
            for (const TCoordinateTarget& target : kFeskTargets) {
                // ConvertCoordinate2D overwrites its last two arguments, so each target starts
                // again from x and y. Without fresh copies the second target would convert the
                // degrees left by the first.
                double tx = x;
                double ty = y;
                converter->ConvertCoordinate2D(source, target.EPSG, tx, ty);
                fill(target.XField, FloatToStrShort(tx));
                fill(target.YField, FloatToStrShort(ty));
            }
        }
    }

    // Map sheet from the Gauss-Krueger coordinates.
    if (reactionNameIn(changed, {"XCOORD", "YCOORD"}) && index("TK25") >= 0 && !fesk
        && !(reactionNameIs(table, "PRADSTV2") && RUNTIME_LocCreatePRAD())) {
        // Not reached in the FESK variant, nor for PRADSTV2 while RUNTIME_LocCreatePRAD holds. In
        // that second case Edit_ValidateRecordContent compares the sheet of the coordinates with
        // the loaded one instead.
        TKClass_KolvexConfig* config = ProgramConfig();
        const TKClass_KolvexConfigDatabase* database = config ? config->ConfigDatabase() : nullptr;
        if (database && database->CalculateTK25(table)) {
            const double x = EditRecord->GetValueReal(index("XCOORD"));
            const double y = EditRecord->GetValueReal(index("YCOORD"));
            const QString sheet = GK_TK25SheetText(x, y);
            const bool sep3 = reactionNameIs(table, "ABDBSEP3");
            // Without a sheet for the coordinates TK25 keeps its value. The message needs both
            // coordinates, so a pair of which only X has been typed stays quiet.
            if (sheet.isEmpty()) {
                if (sep3 && x != 0 && y != 0)
                    CalculationMessage = GetResMessage(2592);
            } else {
                // Fetched before the fill because the message names the old and the new sheet. An
                // empty old value also differs, so ABDBSEP3 reports the first sheet too.
                const QString loaded = GENDATA_GetFieldContent(u"TK25"_s);
                fill("TK25", sheet);
                if (sep3 && sheet != loaded)
                    CalculationMessage = GetResMessageFmt(2594, {loaded, sheet});
            }
        }
    }

    // SEP3 version title: the group goes to the version's layers.
    if (reactionNameIs(table, "S3SCHTIT") && reactionNameIs(changed, "INTGRUPPE")) {
        // This block addresses fields 2, 11 and 13 by position, not by name, so it depends on the
        // field order of S3SCHTIT.
        const QString group = EditRecord->GetValue(11);
        LAYERS_SetIntGruppe(EditRecord->GetValueInt(2), group);
        const QString kind = EditRecord->GetValue(13);
        // Only an empty value or one starting with 0 is replaced: with a group other than ERST,
        // "0" becomes "2" while "1" stays. The comparison with ERST is case-sensitive, unlike the
        // name comparisons.
        if (group != u"ERST" && (kind.isEmpty() || kind.startsWith(u'0'))) {
            EditRecord->SetValue(13, u"2"_s);
            if (CalculatedFields)
                CalculatedFields->AddNotExistingID(13);
        }
    }

    // MEDRO look-ups in the project database.
    TPJO_Database* projectDatabase = ParentProject ? ParentProject->Database() : nullptr;
    if (projectDatabase && RUNTIME_LocEditMEDRO()) {
        if (reactionNameIn(changed, {"XCOORD", "YCOORD"})) {
            const double x = GENDATA_GetX();
            const double y = GENDATA_GetY();
            // One non-zero coordinate is enough here. The comparison with the remembered pair
            // keeps an unchanged position from querying the database and asking the user again.
            if ((x != 0 || y != 0) && (x != REM_CurrentXCoord || y != REM_CurrentYCoord)) {
                REM_CurrentXCoord = x;
                REM_CurrentYCoord = y;
                if (index("GEMARKUNG") >= 0) {
                    try {
                        // The look-up finishes before fill starts, so when it throws, GEMARKUNG
                        // keeps its old value and only the message and the error flag change.
                        fill("GEMARKUNG", projectDatabase->MEDRO_GetGemarkung(x, y));
                        REM_MEDRO_CalcGemError = false;
                    } catch (const std::exception& error) {
                        CalculationMessage = reactionOneLine(QString::fromUtf8(error.what()));
                        REM_MEDRO_CalcGemError = true;
                    }
                }
                if (index("ZCOORDB") >= 0) {
                    try {
                        QString errorText;
                        const double height = projectDatabase->MEDRO_GetHoehe(x, y, errorText);
                        if (height != GENDATA_GetElevation()) {
                            // A height that comes with an error text is reported but not offered
                            // for acceptance. Otherwise the record changes only after the user
                            // answers yes.
                            if (!errorText.isEmpty()) {
                                CalculationMessage = errorText;
                            } else if (KolvexInteraction().Ask(GetResMessageFmt(9131, {height}), GetResMessage(9130),
                                                               TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation)
                                       == mrYes) {
                                fill("ZCOORDB", FloatToStrFixedDot(height, 2));
                                // Remembered so that the ZCOORDB branch below can tell the
                                // accepted height from one entered afterwards.
                                REM_CurrentZCoordB = height;
                                fill("HFIND", u"D"_s);
                            }
                        }
                    } catch (const std::exception& error) {
                        CalculationMessage = reactionOneLine(QString::fromUtf8(error.what()));
                    }
                }
            }
        } else if (reactionNameIs(changed, "ZCOORDB")) {
            // D was set when a looked-up height was accepted. It is cleared once the elevation
            // differs from that height; any other HFIND value stays.
            if (GENDATA_GetElevation() != REM_CurrentZCoordB && value("HFIND") == u"D")
                fill("HFIND", QString());
        } else if (reactionNameIn(changed, {"TK25", "ARFACH"}) && index("ARNUM") >= 0) {
            const QString sheet = GENDATA_GetFieldContent(u"TK25"_s);
            const QString area = GENDATA_GetFieldContent(u"ARFACH"_s);
            const QString previous = GENDATA_GetFieldContent(u"ARNUM"_s);
            // Returning to the loaded sheet and area restores the loaded number instead of drawing
            // a new one. If a record loaded with number 12 is moved to another sheet and back, it
            // has 12 again. Both remembered values must be filled for this.
            if (!REM_LoadARFACH.isEmpty() && !REM_LoadTK25.isEmpty() && REM_LoadARFACH == area
                && REM_LoadTK25 == sheet) {
                fill("ARNUM", REM_LoadARNUM);
            } else {
                const QString next = QString::number(projectDatabase->LOCATION_GetNextARNUM(
                    GENDATA_MainTableDescriptor(), INVID_GetLocationINVID(), sheet, area));
                fill("ARNUM", next);
                // The previous number was read before the fill, so the message appears only when
                // the number really changes.
                if (functions && functions->NetworkDULP() && next != previous)
                    CalculationMessage = GetResMessage(9316);
            }
        }
    }

    // FUMI layer defaults.
    if (reactionNameIn(table, {"FUMISCHV", "FUMIHYDI", "FUMIINGI"})) {
        // Only an empty CHRSTRAT gets the default; an entry already made is kept.
        if (reactionNameIs(changed, "HBS1") && index("CHRSTRAT") >= 0 && EditRecord->GetValueHasCodeType(u"HBS1"_s, 9)
            && value("CHRSTRAT").isEmpty())
            fill("CHRSTRAT", u"QHO"_s);
        if (reactionNameIs(changed, "ABFOLGE")) {
            double from = 0;
            double to = 0;
            LAYERS_GetMainFromTo(table, EditRecord->GetValueInt(index("LAYERID")), QString(), from, to);
            fill("DEPTHFROM", FloatToStrFixedDot(to, 2));
            fill("DEPTHTO", FloatToStrFixedDot(to, 2));
        }
    }

    // Dictionaries that depend on the changed field.
    if (reactionNameIs(table, "TQBORLOG") && DictionaryRefreshFields) {
        for (const TCascade& cascade : kTQBorlogCascade) {
            if (!reactionNameIs(changed, cascade.Changed))
                continue;
            // Skips the null places of short rows and fields the table lacks. A change of DISTRICT
            // thus adds CONSTITNCY and WARD, and reloading their dictionaries is left to the
            // caller.
            for (const char* name : cascade.Refresh)
                if (name && index(name) >= 0)
                    DictionaryRefreshFields->AddNotExistingID(quint32(index(name)));
        }
    }
}
