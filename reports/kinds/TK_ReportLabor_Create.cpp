// The laboratory-control report's grid: the lines of every group of analyses, the value
// extensions of the measured values, the dynamic captions and the removal of headings.
#include "reports/kinds/TK_ReportLabor.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "core/util/DateUtils.h"
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/document/TK_ReportColParams.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesValueExtensions.h"
#include "projects/TK_KolvexObject.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_KReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumn.h"
#include "reports/grid/TK_KReportColumns.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/TK_ReportLaborDynamicCaptions.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QRegularExpression>

#include <vector>

namespace TK_ReportLabor_Create_impl {
namespace {

// Offsets of the laboratory macro fields.
namespace Off {
constexpr qint32 Long = 0, Short = 1, Value = 2, DefaultUnit = 3, DefaultMethod = 4, DefaultQuantifLimit = 5,
                 AddChar = 6, Unit = 7, QuantifLimit = 8, MethodName = 9, MethodDIN = 10, Comment = 14,
                 Laboratory = 15, SampleNr = 16, DetectionLimit = 17, Confidence = 18, Matrix = 19,
                 Extraction = 20, LabDate = 21, LabTime = 22, Plausibility = 23, Preparation = 24,
                 ResultReference = 25, Interpretation = 26, DefaultMethDIN = 27, DefaultDetectionLimit = 34,
                 LabCondition = 44, LabDepartment = 45, Maturity = 46, CreateDate = 47, CreateUser = 48,
                 ModifyDate = 49, ModifyUser = 50, QualityFlag = 54, QualityText = 55, QualityDate = 56,
                 QualityUser = 57;
} // namespace Off

QString afterFirstColon(const QString& Text)
{
    const qsizetype at = Text.indexOf(u':');
    return at < 0 ? QString() : Text.mid(at + 1).trimmed();
}

// The value rounded to the significant digits and written in the general form with the local
// separator; the text unchanged without digits or when it is no number.
QString roundedValue(const QString& Text, qint32 Digits)
{
    if (Digits <= 0)
        return Text;
    double value = 0;
    if (!StrToRealChecked(Text, value))
        return Text;
    const double rounded = StrToRealDef0(FloatToTextGeneral(value, Digits, 0, u'.'));
    return FloatToStrLocal(rounded);
}

QString dateText(double Date)
{
    return Date == 0 ? QString() : DateToStrDMY(Date);
}

QString localDecimals(const QString& Text)
{
    return DotToLocalDecimalSep(ExpandExponentText(Text));
}

// The numeric declaration of the fields a column's design conditions compare, restored to
// character fields on every exit.
class TNumericFieldsGuard {
public:
    TNumericFieldsGuard(TKClass_FieldDefs& Fields, const QList<qint32>& Indexes)
        : FFields(Fields)
        , FIndexes(Indexes)
    {
        set(QStringLiteral("N"), 20, 4);
    }
    ~TNumericFieldsGuard() { set(QStringLiteral("C"), 254, 0); }
    TNumericFieldsGuard(const TNumericFieldsGuard&) = delete;
    TNumericFieldsGuard& operator=(const TNumericFieldsGuard&) = delete;

private:
    void set(const QString& Type, quint8 Length, quint8 Decimals)
    {
        for (qint32 index : FIndexes) {
            if (TKClass_FieldDef* field = FFields.GetFieldDef(index)) {
                field->SetField_Type(Type);
                field->SetField_Len(Length);
                field->SetField_Dec(Decimals);
            }
        }
    }
    TKClass_FieldDefs& FFields;
    QList<qint32> FIndexes;
};

// One computation: the table, the grid and what every line reads.
struct TRun {
    TKClass_ReportLabor& Labor;
    TKClass_KolvexObject* Object;
    TKClass_Table& Table;
    TKClass_KReport& Grid;
    const TKClass_ReportCols& Columns;
    quint8 DefaultTrc;
    bool RemoveEmptyMeasurementLines;
    const TKClass_MeasurementDescription* PrjInv;
    qint32 Start;
    QList<qint32> NumericFields;
    QList<QPair<qint32, QString>> Variables;
    std::vector<TKClass_Record*> Group;
    qint32 Counter = -1;

    TKClass_TableStructure* Structure() const { return Table.GetTableStructure(); }
    TKClass_KReportCell* AddCell(qsizetype Column) const
    {
        return Grid.Columns()->Column(Column)->Cells()->AddCell();
    }

    void FillExtension(TKClass_Record& Line, const TKClass_Record& Source, qint32 Column) const;
    void EmitParameter(const QString& FieldName, qint32 Digits);
    void EmitText(const TKClass_ReportLaborLine& Line) const;
    void EmitNewPage(const TKClass_ReportLaborLine& Line) const;
    void EmitDynamicCaptions(const TKClass_ReportLaborLine& Line) const;
    void EmitLines(bool WithRecords);
};

void TRun::FillExtension(TKClass_Record& Line, const TKClass_Record& Source, qint32 Column) const
{
    const auto write = [&Line, this](qint32 Offset, const QString& Text) { Line.SetValue(Start + Offset, Text); };
    const TKClass_FieldDefs* fields = Table.GetFieldDefs();
    const TKClass_FieldDef* definition = fields->GetFieldDef(Column);
    const TMEMClass_MesValueExtension* extension =
        const_cast<TKClass_Record&>(Source).GetRecordValue(Column).MesValExt();
    if (const TKClass_MesValueExtensions* extensions = KolvexMesValueExtensions()) {
        const TKClass_MesValueMethods* methods = extensions->GetMethods();
        const QString reference = definition ? definition->Field_Name() : QString();
        const TKClass_MeasurementDescription* description =
            PrjInv ? PrjInv : KolvexSystemMeasurementDescription();
        bool ok = false;
        const qint32 defaultId =
            description ? description->COMPLEX_GetFieldProperty(reference, QStringLiteral("DEFAULTMETHODID")).trimmed().toInt(&ok)
                        : 0;
        if (const TKClass_MesValueMethod* method = ok && methods ? methods->FindMethod(defaultId) : nullptr) {
            if (!method->Name().isEmpty())
                write(Off::DefaultMethod, method->Name());
            write(Off::DefaultMethDIN, method->DIN());
            write(Off::DefaultMethDIN + 1, method->EU());
            write(Off::DefaultMethDIN + 2, method->ISO());
            write(Off::DefaultMethDIN + 3, method->Comment());
        }
        const TKClass_MesValueMethod* method =
            extension && extension->MesMethod() > 0 && methods ? methods->FindMethod(extension->MesMethod()) : nullptr;
        if (method) {
            if (!method->Name().isEmpty())
                write(Off::MethodName, method->Name());
            write(Off::MethodDIN, method->DIN());
            write(Off::MethodDIN + 1, method->EU());
            write(Off::MethodDIN + 2, method->ISO());
            write(Off::MethodDIN + 3, method->Comment());
        }
    }
    if (!extension)
        return;
    write(Off::AddChar, extension->MesChar());
    // The limits are reformatted for the report only: the loaded value keeps its extension.
    const QString quantification = extension->MesSensib();
    if (!quantification.isEmpty()) {
        const QString plain = ExpandExponentText(quantification);
        double number = 0;
        if (StrToRealChecked(plain, number) && number != 0)
            write(Off::QuantifLimit, DotToLocalDecimalSep(plain));
    }
    write(Off::Comment, extension->MesComment());
    write(Off::Laboratory, extension->MesLaboratory());
    write(Off::SampleNr, extension->MesLabNr());
    write(Off::DetectionLimit, localDecimals(extension->MesEvidence()));
    write(Off::Confidence, localDecimals(extension->MesConfidence()));
    write(Off::Matrix, extension->MesMatrix());
    write(Off::Extraction, extension->MesExtraction());
    write(Off::LabDate, dateText(extension->MesDate()));
    write(Off::LabTime, extension->MesTime());
    write(Off::Plausibility, extension->MesPlausibility());
    write(Off::Preparation, extension->MesPreparation());
    write(Off::ResultReference, extension->MesResultRelation());
    write(Off::Interpretation, extension->MesInterpretation());
    write(Off::LabCondition, extension->MesCond());
    write(Off::LabDepartment, extension->FieldLab());
    write(Off::Maturity, dateText(extension->MesMature()));
    write(Off::CreateDate, dateText(extension->CreateDate()));
    write(Off::CreateUser, extension->CreateUser());
    write(Off::ModifyDate, dateText(extension->EditDate()));
    write(Off::ModifyUser, extension->EditUser());
    write(Off::QualityFlag, extension->ExtensionValueEmpty(MesExt::QualiFlag) ? QString()
                                                                              : QString::number(extension->QualiFlag()));
    write(Off::QualityText, extension->QualiText());
    write(Off::QualityDate, dateText(extension->QualiDate()));
    write(Off::QualityUser, extension->QualiUser());
}

void TRun::EmitParameter(const QString& FieldName, qint32 Digits)
{
    ++Counter;
    const qint32 column = Table.GetFieldDefs()->FindFieldIndex(FieldName);
    if (RemoveEmptyMeasurementLines) {
        bool empty = true;
        for (const TKClass_Record* record : Group)
            empty = empty && (column < 0 || record->GetValueEmpty(column));
        if (empty)
            return;
    }
    TKClass_Record& line = *Group.front();
    line.ClearValues(Start);
    if (column >= 0) {
        if (Counter < Labor.LaborParameters.size()) {
            for (const TLaborCellContent& preset : Labor.LaborParameters.at(Counter))
                line.SetValue(preset.FldIndex, preset.CellContent);
        }
        const TKClass_FieldDef* definition = Table.GetFieldDefs()->GetFieldDef(column);
        line.SetValue(Start + Off::Long, definition->Field_Long());
        line.SetValue(Start + Off::Short, afterFirstColon(definition->Field_Name()));
        line.SetValue(Start + Off::Value, roundedValue(line.GetValue(column), Digits));
        line.SetValue(Start + Off::DefaultUnit, definition->Field_Unit());
        line.SetValue(Start + Off::Unit, definition->Field_Unit());
        FillExtension(line, line, column);
        for (size_t n = 1; n < Group.size(); ++n) {
            const QString value = roundedValue(Group[n]->GetValue(column), Digits);
            line.SetValue(Labor.MultiAnalysesStartFld + qint32(n - 1), value);
            if (!value.isEmpty())
                FillExtension(line, *Group[n], column);
        }
    }
    for (qsizetype c = 0; c < Columns.Count(); ++c) {
        const TKClass_ReportCol* reportColumn = Columns.Col(c);
        quint8 language = DefaultTrc;
        TSVO_TransOpts options = to_UseChar13;
        if (const TKClass_TextParams* params = reportColumn->TextParams())
            params->PrepareTranslationParams(DefaultTrc, language, options);
        TKClass_KReportCell* cell = AddCell(c);
        cell->SetCellText(Object->TRANSLATE_RecordDataExtended(reportColumn->TextMacro(), &line, Structure(),
                                                               &Variables, options, language));
        const TNumericFieldsGuard numeric(*Table.GetFieldDefs(), NumericFields);
        reportColumn->CalculateCellDesignAndURL(cell, Object, &line, Structure(), true);
    }
}

void TRun::EmitText(const TKClass_ReportLaborLine& Line) const
{
    const TKClass_ReportLaborLineText* text = Line.LineText();
    quint8 language = DefaultTrc;
    TSVO_TransOpts options = to_UseChar13;
    if (const TKClass_TextParams* params = text->TextParams())
        params->PrepareTranslationParams(DefaultTrc, language, options);
    for (qsizetype c = 0; c < Columns.Count(); ++c) {
        TKClass_KReportCell* cell = AddCell(c);
        if (c > 0) {
            cell->SetCellType(rpct_Null);
            continue;
        }
        cell->SetCellType(rpct_SimpleBottomWide);
        cell->LaborCellFlag = Line.RemoveHeaders() ? krcf_ReportLaborTextLineRemove : krcf_ReportLaborTextLineFixed;
        const TKClass_Record* record = Group.empty() ? nullptr : Group.front();
        const QString macro = text->TextParams() ? text->TextParams()->Text() : QString();
        cell->SetCellText(Object->TRANSLATE_RecordData(macro, record, Structure(), options, language));
        TKClass_GraphicCellDesign* design = cell->CellDesignNeeded();
        design->Font()->AssignClass(text->Font());
        design->BackGround()->AssignClass(text->BackGround());
    }
}

void TRun::EmitNewPage(const TKClass_ReportLaborLine& Line) const
{
    for (qsizetype c = 0; c < Columns.Count(); ++c) {
        TKClass_KReportCell* cell = AddCell(c);
        if (c > 0) {
            cell->SetCellType(rpct_Null);
            continue;
        }
        cell->SetCellType(rpct_NewPage);
        cell->LaborCellFlag = Line.RemoveHeaders() ? krcf_ReportLaborNewPageRemove : krcf_ReportLaborNewPageFixed;
    }
}

void TRun::EmitDynamicCaptions(const TKClass_ReportLaborLine& Line) const
{
    const TKClass_ReportLaborDynamicCaptions* captions = Line.DynamicCaptions();
    const qsizetype count = captions ? captions->Count() : 0;
    // The settings of the last caption apply to all.
    quint8 language = DefaultTrc;
    TSVO_TransOpts options = to_UseChar13;
    for (qsizetype i = 0; i < count; ++i) {
        if (const TKClass_TextParams* params = captions->Caption(i)->TextParams())
            params->PrepareTranslationParams(DefaultTrc, language, options);
    }
    static const QRegularExpression analysis(QStringLiteral("(?i)\\$\\%MESPARAMVALUE(\\d{1,})"));
    std::vector<TKClass_KReportCell*> cells;
    for (qsizetype c = 0; c < Columns.Count(); ++c) {
        const TKClass_ReportCol* reportColumn = Columns.Col(c);
        TKClass_KReportCell* cell = AddCell(c);
        TKClass_GraphicCellDesign* design = cell->CellDesignNeeded();
        if (const TKClass_ReportColParams* params = reportColumn->ColParams())
            design->SetCellWide(params->ColWide());
        cells.push_back(cell);
        if (c >= count)
            continue;
        const TKClass_ReportLaborLineText* caption = captions->Caption(c);
        if (c == 0) {
            cell->LaborCellFlag =
                Line.RemoveHeaders() ? krcf_ReportLaborDynCaptionRemove : krcf_ReportLaborDynCaptionFixed;
            cell->RepeatDynCaption = Line.RepeatDynamicCaptions();
        }
        const QString text = caption->TextParams() ? caption->TextParams()->Text() : QString();
        cell->SetCellText(text);
        const TKClass_Record* record = Group.empty() ? nullptr : Group.front();
        const QRegularExpressionMatch match = analysis.match(reportColumn->TextMacro());
        if (match.hasMatch()) {
            bool ok = false;
            const qint64 index = match.captured(1).toLongLong(&ok) - 1;
            record = ok && index > 0 && index < qint64(Group.size()) ? Group[size_t(index)] : nullptr;
        }
        if (record || text.count(u'$') <= 1) {
            auto* own = ObjectAs<TKClass_KolvexObject>(record ? record->KolvexTag : nullptr);
            cell->SetCellText((own ? own : Object)->TRANSLATE_RecordData(text, record, Structure(), options, language));
        } else {
            cell->SetCellText(QString());
        }
        design->Font()->AssignClass(caption->Font());
        design->BackGround()->AssignClass(caption->BackGround());
    }
    // A caption absorbs the following cells without a caption text.
    for (size_t i = 0; i < cells.size(); ++i) {
        TKClass_KReportCell* cell = cells[i];
        if (cell->CellType() == rpct_Null)
            continue;
        for (size_t j = i + 1; j < cells.size(); ++j) {
            TKClass_KReportCell* next = cells[j];
            const bool noCaption = qsizetype(j) >= count || !captions->Caption(qsizetype(j))->TextParams() ||
                                   captions->Caption(qsizetype(j))->TextParams()->Text().isEmpty();
            if (next->CellType() == rpct_Null || !noCaption)
                break;
            TKClass_GraphicCellDesign* design = cell->CellDesignNeeded();
            design->SetCellWide(quint16(design->CellWide() + next->CellDesignNeeded()->CellWide()));
            next->SetCellType(rpct_Null);
            next->CellDesignNeeded()->SetCellWide(0);
        }
    }
}

void TRun::EmitLines(bool WithRecords)
{
    const TKClass_ReportLaborLines* lines = Labor.LaborLines();
    for (qsizetype i = 0; lines && i < lines->Count(); ++i) {
        const TKClass_ReportLaborLine* line = lines->Line(i);
        switch (line->LineType()) {
        case rplb_MesParam:
        case rplb_MesProg:
            if (WithRecords) {
                for (const auto& [fieldName, digits] : TKClass_ReportLabor::ParameterFieldsOfLine(*line))
                    EmitParameter(fieldName, digits);
            }
            break;
        case rplb_Text: EmitText(*line); break;
        case rplb_NewPage: EmitNewPage(*line); break;
        case rplb_DynamicCaptions:
            if (WithRecords)
                EmitDynamicCaptions(*line);
            break;
        }
    }
}

bool removable(TKReportLaborCellFlag Flag)
{
    return Flag == krcf_ReportLaborTextLineRemove || Flag == krcf_ReportLaborNewPageRemove ||
           Flag == krcf_ReportLaborDynCaptionRemove;
}

// Deletes the removable headings that no parameter line follows.
void removeHeadings(TKClass_KReport& Grid)
{
    const qsizetype count = Grid.LineCount();
    std::vector<qsizetype> alive;
    for (qsizetype l = 0; l < count; ++l)
        alive.push_back(l);
    const auto flag = [&Grid](qsizetype Line) {
        const TKClass_KReportCell* cell = Grid.GetCell(0, Line);
        return cell ? cell->LaborCellFlag : krcf_ReportLaborParameterLine;
    };
    size_t i = 0;
    while (i < alive.size()) {
        if (removable(flag(alive[i])) &&
            (i + 1 == alive.size() || flag(alive[i + 1]) != krcf_ReportLaborParameterLine))
            alive.erase(alive.begin() + qsizetype(i));
        else
            ++i;
    }
    if (alive.size() == size_t(count))
        return;
    QList<bool> remove(count, true);
    for (qsizetype l : alive)
        remove[l] = false;
    for (qsizetype c = 0; c < Grid.ColumnCount(); ++c)
        Grid.Columns()->Column(c)->Cells()->FreeCells(remove);
}

} // namespace
} // namespace TK_ReportLabor_Create_impl

using namespace TK_ReportLabor_Create_impl;

TKOwned<TKClass_KReport> TKClass_ReportLabor::CreateKReportFromData(
    TKClass_KolvexObject* Object, TKClass_Table* DataTable, quint8 DefaultTrc, const TKClass_ReportCols* ReportCols,
    bool RemoveDuplicateLines, bool RemoveEmptyMeasurementLines, bool RemoveEmptyLines, qint32 EmptyCheckCol,
    const TKClass_MeasurementDescription* APrjInv)
{
    if (!DataTable || !ReportCols || ReportCols->Count() == 0 || !Object)
        return {};
    TKClass_FieldDefs* fields = DataTable->GetFieldDefs();
    const qint32 start = qint32(fields->Count());
    AddLaborParams(*fields, true);
    PrepareLaborParameters(start, APrjInv);
    TKOwned<TKClass_KReport> grid = TK_Kolvex::CreateRoot<TKClass_KReport>();
    for (qsizetype c = 0; c < ReportCols->Count(); ++c)
        grid->Columns()->AddColumn();
    TRun run{*this, Object, *DataTable, *grid, *ReportCols, DefaultTrc, RemoveEmptyMeasurementLines, APrjInv, start};
    for (qint32 offset : {Off::Value, Off::DefaultQuantifLimit, Off::DetectionLimit, Off::DefaultDetectionLimit})
        run.NumericFields.append(start + offset);
    for (qint32 n = 2; n <= MultiAnalysesCount(); ++n)
        run.NumericFields.append(MultiAnalysesStartFld + n - 2);
    for (qsizetype r = 0; LCValuesStartFld >= 0 && r < ListCompareReferences.size(); ++r)
        run.NumericFields.append(LCValuesStartFld + qint32(r));

    const qsizetype records = DataTable->GetRecordCount();
    if (records == 0) {
        run.EmitLines(false);
    } else {
        TLTO_CalculatedLocTypeVars variables;
        for (qsizetype v = 0; v < variables.Count(); ++v)
            run.Variables.append({variables.Item(v).ID, variables.Item(v).Value});
        IKolvexInteraction& interaction = KolvexInteraction();
        interaction.SetPosition(0);
        interaction.SetMax(qint32(records + 1));
        const qsizetype perGroup = UseMultiAnalyses() ? MultiAnalysesCount() : 1;
        for (qsizetype r = 0; r < records; ++r) {
            if (interaction.ActionCancelled())
                break;
            interaction.SetActionTxtInc(QString::number(r));
            run.Group.push_back(DataTable->GetRecord(r));
            if (qsizetype(run.Group.size()) < perGroup && r + 1 < records)
                continue;
            run.Counter = -1;
            run.EmitLines(true);
            run.Group.clear();
        }
    }
    grid->CheckRemoveLines(ReportCols, RemoveDuplicateLines, RemoveEmptyLines, EmptyCheckCol);
    removeHeadings(*grid);
    return grid;
}
