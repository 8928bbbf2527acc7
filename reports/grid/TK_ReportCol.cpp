// STORED FORMAT: report columns. A change needs a round-trip test.
#include "reports/grid/TK_ReportCol.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/util/DateUtils.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_KReportCell.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_TableStructure.h"

#include <exception>

namespace TK_ReportCol_impl {
namespace {

constexpr qint32 kHelpColumn = 763;
constexpr qint32 kHelpFont = 767;
constexpr qint32 kHelpParams = 765;
constexpr qint32 kHelpCellDesigns = 769;
constexpr int kMacroNameLength = 40;

// Accepts null, so that InitHelpClassID can pass the child getters' results straight on.
void setHelp(TK_Kolvex* object, qint32 id)
{
    if (object)
        object->SetHelpClassID(id);
}

// Whether the design's condition holds for the cell; a condition that cannot be evaluated does
// not.
bool designHolds(const TKClass_KReportCellDesign& design, const QString& cellText, const TKClass_Record* record,
                 const TKClass_TableStructure* structure, bool keepNumericNULL)
{
    const QString condition = design.Condition();
    // A design without a condition matches no cell, rather than every cell.
    if (condition.isEmpty())
        return false;
    try {
        switch (design.CellConditionType()) {
        case tcd_recordcondition: {
            // The field definitions come from the table structure, so without one a record
            // condition cannot be evaluated and does not hold.
            if (!structure)
                return false;
            bool missing = false;
            return EvaluateRecordCondition(condition, record, structure->FieldDefs(), u'_', u'%', missing,
                                           keepNumericNULL);
        }
        case tcd_resultcondition: {
            // The conversions work on a copy, so the text shown in the cell stays as it is.
            QString value = cellText;
            // Format 2 gets a decimal point before the comparison: "12,5" is evaluated as "12.5".
            // Format 4 is turned from a local date into DMY form; other formats are compared as
            // they stand.
            if (design.CellTextFormat() == 2)
                value.replace(u',', u'.');
            else if (design.CellTextFormat() == 4)
                value = LocalDateToDMY(value);
            return EvaluateValueCondition(value, condition, design.CellTextFormat(), u'_', u'%', keepNumericNULL);
        }
        // Answering false lets the search in CalculateCellDesignAndURL go on to the designs behind
        // this one.
        case tcd_ConfidenceCondition: return false;
        }
    } catch (const std::exception&) {
        // An evaluation error counts as "does not hold", so one faulty condition does not end the
        // calculation of the cell; the next design is tried. Exceptions not derived from
        // std::exception still pass through.
        return false;
    }
    // Reached only for a condition type that none of the cases names.
    return false;
}

} // namespace
} // namespace TK_ReportCol_impl

using namespace TK_ReportCol_impl;

void TKClass_ReportCol::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_TextParams>(), ObjTextParams, 1);
    InitKolvexClass(ClassOf<TKClass_ReportColParams>(), ObjColParams, 2);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 3);
    InitKolvexClass(ClassOf<TKClass_KReportCellDesigns>(), ObjCellDesigns, 4);
    InitKolvexClass(ClassOf<TKClass_KLConditionLinks>(), ObjConditionLinks, 5);
}

void TKClass_ReportCol::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ColumnValues.clear();
    ColumnValuesCells.clear();
    SumStatisticResults.reset();
}

// Clearing ColumnValuesCells drops pointers only, since the cells belong to the grid. The column's
// own fields go first, the base class's last.
void TKClass_ReportCol::FreeRuntimeFields()
{
    ColumnValues.clear();
    ColumnValuesCells.clear();
    SumStatisticResults.reset();
    TK_Kolvex::FreeRuntimeFields();
}

// The text parameters and the condition links get no help id of their own here.
void TKClass_ReportCol::InitHelpClassID()
{
    FHelpClassID = kHelpColumn;
    setHelp(Font(), kHelpFont);
    setHelp(ColParams(), kHelpParams);
    setHelp(CellDesigns(), kHelpCellDesigns);
}

// Runs after the child objects exist, because the font decides whether the texts of its sibling
// objects are converted. Without a font the texts stay unchanged.
void TKClass_ReportCol::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    const TKClass_Font* font = Font();
    if (!font)
        return;
    if (TKClass_TextParams* text = TextParams())
        font->CheckCyrillicProperty(text, TKClass_TextParams::PropText);
    if (TKClass_ReportColParams* params = ColParams()) {
        font->CheckCyrillicProperty(params, TKClass_ReportColParams::PropColumnName);
        font->CheckCyrillicProperty(params, TKClass_ReportColParams::PropColumnTitle);
    }
}

TKClass_TextParams* TKClass_ReportCol::TextParams() const
{
    return GetObjectAs<TKClass_TextParams>(ObjTextParams);
}

TKClass_ReportColParams* TKClass_ReportCol::ColParams() const
{
    return GetObjectAs<TKClass_ReportColParams>(ObjColParams);
}

TKClass_Font* TKClass_ReportCol::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_KReportCellDesigns* TKClass_ReportCol::CellDesigns() const
{
    return GetObjectAs<TKClass_KReportCellDesigns>(ObjCellDesigns);
}

TKClass_KLConditionLinks* TKClass_ReportCol::ConditionLinks() const
{
    return GetObjectAs<TKClass_KLConditionLinks>(ObjConditionLinks);
}

QString TKClass_ReportCol::TextMacro() const
{
    const TKClass_TextParams* text = TextParams();
    return text ? text->Text() : QString();
}

// A column that has no graphic element as parent counts as having no portal output, so its links
// are neither calculated nor shown in the tree.
bool TKClass_ReportCol::PortalEnabled() const
{
    const auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    return element && element->PortalEnabled();
}

// Works in two independent steps, design and then link; a cell can get both, one or neither. The
// cell must already hold its final text, because result conditions and link conditions are both
// judged on it.
void TKClass_ReportCol::CalculateCellDesignAndURL(TKClass_KReportCell* ACell, TKClass_KolvexObject* KolvexObject,
                                                  const TKClass_Record* DS,
                                                  const TKClass_TableStructure* TableStructure,
                                                  bool KeepNumericNULL) const
{
    if (!ACell)
        return;
    const QString cellText = ACell->CellText();
    if (const TKClass_KReportCellDesigns* designs = CellDesigns()) {
        for (qsizetype i = 0; i < designs->Count(); ++i) {
            const TKClass_KReportCellDesign* design = designs->CellDesign(i);
            if (design && designHolds(*design, cellText, DS, TableStructure, KeepNumericNULL)) {
                ACell->CellDesignNeeded()->AssignFromConditionCellDesign(design);
                // The order of the designs is their priority: if the second and the third both
                // hold for a cell, only the second is applied.
                break;
            }
        }
    }

    // Reset before the early returns below, so that a cell calculated a second time does not keep
    // the link state of the first run.
    ACell->HasTrueLink = false;
    ACell->TrueLinkColor = 0;
    if (!PortalEnabled())
        return;
    const TKClass_KLConditionLinks* links = ConditionLinks();
    auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    // PortalEnabled has just found this element, so the 0 is only a fallback.
    const qint32 objectCount = element ? element->ObjectCountFromGroup() : 0;
    const TKClass_KLConditionLink* condition =
        links ? links->FindTrueCondition(cellText, DS, objectCount, TableStructure) : nullptr;
    if (!condition)
        return;
    const TKClass_KLLink* link = condition->KLLink();
    // GetLinkParams writes straight into the cell's own parameters, so they have to be requested
    // first and removed again below when no link comes out of it. HasTrueLink is set only after
    // success.
    TKClass_KLLinkParams* params = ACell->KLLinkParamsNeeded();
    if (link && link->GetLinkParams(*params, QString(), TableStructure, DS, KolvexObject)) {
        ACell->HasTrueLink = true;
        ACell->TrueLinkColor = condition->FontColor();
    } else {
        ACell->RemoveKLLinkParams();
    }
}

// Looks only at the type of the design and does not evaluate its condition text; whether the cell
// deserves the confidence design is for the caller to decide beforehand. Further confidence
// designs in the list are ignored.
void TKClass_ReportCol::CalculateCellConfidence(TKClass_KReportCell* ACell) const
{
    const TKClass_KReportCellDesigns* designs = CellDesigns();
    if (!ACell || !designs)
        return;
    for (qsizetype i = 0; i < designs->Count(); ++i) {
        const TKClass_KReportCellDesign* design = designs->CellDesign(i);
        if (design && design->CellConditionType() == tcd_ConfidenceCondition) {
            ACell->CellDesignNeeded()->AssignFromConditionCellDesign(design);
            return;
        }
    }
}

// Each group of values is taken over only if its child object exists. The column name, the title,
// the cell designs and the condition links are not touched. For the width, -5 becomes 0, where a
// plain cast to quint16 would give 65531.
void TKClass_ReportCol::CONV3TO5(const TKLPG_LTableCol& V3Params)
{
    if (TKClass_TextParams* text = TextParams()) {
        text->SetText(V3Params.TextMakro);
        text->SetTranslation(V3Params.TrcNumb);
        text->SetIgnoreDBBackSlash(V3Params.IgnDBBS);
        text->SetReplaceDBBackSlash(V3Params.ReplBS);
    }
    if (TKClass_ReportColParams* params = ColParams()) {
        // A negative old width would wrap to a huge one.
        params->SetColWide(quint16(std::max<qint16>(V3Params.ColWide, 0)));
        params->SetHorAlign(V3Params.HorAlign);
        params->SetVerAlign(V3Params.VerAlign);
        params->SetRemoveDuplicateEntrys(V3Params.RemoveDups);
    }
    if (TKClass_Font* font = Font())
        font->CONV3TO5(V3Params.TXFont, V3Params.TXFontC);
}

// A column with sort id 3 and the name "Age" shows as "3: Age"; the macro steps in only when the
// name is empty. The number is right only after the owning list has renumbered its columns, as
// CheckAfterInit does.
QString TKClass_ReportCol::UserClassName() const
{
    const TKClass_ReportColParams* params = ColParams();
    const QString name = params ? params->ColumnName() : QString();
    return QString::number(SortID) + QStringLiteral(": ")
           + (name.isEmpty() ? TruncateWithDots(TextMacro(), kMacroNameLength) : name);
}

void TKClass_ReportCol::TreeViewUI_CreateChildNodes()
{
    TKClass_ReportColParams* params = ColParams();
    // The heading text belongs to the parameters but is shown beside them as the first node. The
    // null check is needed only here, where the parameters are dereferenced.
    if (params && !Compare_HasCompareInfo())
        TreeViewUI_AddChildClass(params->ReportColHeaderText());
    TreeViewUI_AddChildClass(params);
    TreeViewUI_AddChildClass(Font());
    TreeViewUI_AddChildClass(CellDesigns());
    // Without portal output CalculateCellDesignAndURL ignores the links, so they are not offered
    // for editing either.
    if (PortalEnabled())
        TreeViewUI_AddChildClass(ConditionLinks());
}
