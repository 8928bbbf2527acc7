/*
 * Builds water analyses as table records and runs the evaluation on them. SetUp creates the field
 * definitions that RecordOf looks names up in, so records can be made from then until TearDown.
 * AnalysisOf turns slot values into named fields and passes them to RecordOf; Evaluate reads a
 * record against the same definitions and gathers the results.
 */
#include "tests/graphics/charts/HydroChem_fixture.h"

#include "measurements/data/TK_MacroParser.h"

void HydroChemFixture::RegisterClasses()
{
    GraphicsChartsFixture::RegisterClasses();
    RegisterMacroParserClasses();
}

void HydroChemFixture::SetUp()
{
    GraphicsChartsFixture::SetUp();
    Fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    Fields->AddField(QStringLiteral("SMPID"), QStringLiteral("C"), 20, 0);
    for (const TFieldLink& link : kFieldLinks)
        Fields->AddField(QString::fromLatin1(link.FName), QStringLiteral("N"), 12, 4);
    for (const TFieldSubst& subst : kFieldSubsts)
        Fields->AddField(QString::fromLatin1(subst.FName), QStringLiteral("N"), 12, 4);
}

void HydroChemFixture::TearDown()
{
    Fields.reset();
    GraphicsChartsFixture::TearDown();
}

TKOwned<TKClass_Record> HydroChemFixture::RecordOf(const QMap<QString, double>& fieldValues) const
{
    TKOwned<TKClass_Record> record = TK_Kolvex::CreateRoot<TKClass_Record>();
    for (auto it = fieldValues.begin(); it != fieldValues.end(); ++it) {
        const qint32 index = Fields->FindFieldIndex(it.key());
        EXPECT_GE(index, 0) << it.key().toStdString();
        // Seventeen significant digits bring a double back unchanged from its text.
        record->SetValue(index, QString::number(it.value(), 'g', 17));
    }
    return record;
}

TKOwned<TKClass_Record> HydroChemFixture::AnalysisOf(const QMap<int, double>& slots) const
{
    QMap<QString, double> values;
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        // Slots count from 1 and the table from 0, so slot 1 takes kFieldLinks[0]; a key of 0
        // would run outside.
        const TFieldLink& link = kFieldLinks[static_cast<size_t>(it.key() - 1)];
        values.insert(QString::fromLatin1(link.FName), it.key() <= khs_PO4 ? it.value() / link.MmolFactor : it.value());
    }
    return RecordOf(values);
}

QMap<int, double> HydroChemFixture::Complete()
{
    // The major cations add up to 5.1 and the major anions to 5, with 0.03 of minor compounds on
    // each side: close to balance, but not exactly zero.
    return {{khs_Ca, 2.1},   {khs_Mg, 1},    {khs_Na, 1.5},   {khs_K, 0.5},    {khs_HCO3, 3},
            {khs_Cl, 1},     {khs_SO4, 1},   {khs_Fe, 0.01},  {khs_Mn, 0.01},  {khs_NH4, 0.01},
            {khs_NO3, 0.01}, {khs_NO2, 0.01}, {khs_PO4, 0.01}};
}

HydroChemFixture::TResult HydroChemFixture::Evaluate(const TKClass_Record& record, quint8 mode) const
{
    TResult result;
    ReadAnalysisRecord(result.Daten, *Fields, record);
    TStringList lines;
    EvaluateAnalysis(result.Daten, &lines, mode, result.IB, &result.Log);
    for (qsizetype i = 0; i < lines.Count(); ++i)
        result.Lines.append(lines.Strings(i));
    return result;
}
