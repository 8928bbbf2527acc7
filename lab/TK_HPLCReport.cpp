/*
 * Reads a fixed-column HPLC result report into rows, arranges them as panels and channel boxes,
 * and turns the ticked values into a two-line comma-separated import text. Amounts are converted
 * while the rows are read, so the layout step compares limits with converted numbers. The position
 * of a name in the substance list links the steps, as it decides which import field a value feeds.
 * The functions keep no state between calls.
 */
#include "lab/TK_HPLCReport.h"

#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"

#include <QtCore/QLocale>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The 16 substances with a field plus three variant spellings; names from this position on have no
// field and are left out of eluate and original-substance layouts.
constexpr qint32 HPLCPahCount = 19;

// Field k pairs with name k - 1 of HPLCSubstanceNames, so the three headers must keep the same
// order. The split parts are used untrimmed, hence no blanks around the commas.
const QString SolidsHeader = u"SMPNAME,NAPHTALIN,ACENA_YLEN,ACENA_THEN,FLUOREN,PHENANTREN,ANTHRACEN,FLUORANTHE,PYREN,"
                             u"BENZ_A_ANT,CHRYSEN,BENZ_B_FLU,BENZ_K_FLU,BENZ_A_PYR,DIBENZAHAN,BENZGHIPER,INDENO123P,"
                             u"SMPID"_s;
const QString OrgSubstanceHeader = u"SMPNAME,NAPTHAL_OS,ACEN_TY_OS,ACENAPH_OS,FLUOREN_OS,PHENANT_OS,ANTHRAC_OS,"
                                   u"FLUORAN_OS,PYREN_OS,BENZ_A_OS,CHRYSEN_OS,BENZ_B_OS,BENZO_K_OS,BENZ_PY_OS,"
                                   u"DIBENZ_OS,BENZGHI_OS,INDENO_OS,SMPID"_s;
const QString EluateHeader = u"SMPNAME,E_NAPHTALI,E_ACENA_YL,E_ACENA_TH,E_FLUOREN,E_PHENANTR,E_ANTHRACE,E_FLUORANT,"
                             u"E_PYREN,E_BENZ_A_A,E_CHRYSEN,E_BENZ_B_F,E_BENZ_K_F,E_BENZ_A_P,E_DIBENZAH,E_BENZGHIP,"
                             u"E_INDENO12,SMPID"_s;

// Column text (1-based start, length), shorter when the line ends before.
QString Columns(const QString& line, qsizetype first, qsizetype length = -1)
{
    return line.mid(first - 1, length);
}

bool ReadDot(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

QChar ChannelOf(const QString& digit)
{
    if (digit == u"1"_s)
        return u'A';
    if (digit == u"2"_s)
        return u'B';
    if (digit == u"3"_s)
        return u'C';
    if (digit == u"4"_s)
        return u'F';
    return {};
}

} // namespace

THPLCUnitKind THPLCReport::UnitKind() const
{
    if (Unit == u"ng/Liter"_s || Unit == u"µg/Liter"_s)
        return hplcuWater;
    if (Unit == u"ng/kg Ts"_s || Unit == u"µg/kg Ts"_s)
        return hplcuSolids;
    return hplcuOther;
}

THPLCReport THPLCReport::FromText(const QString& Text)
{
    THPLCReport report;
    QString text = Text;
    // The pair goes first: were the lone CR replaced before it, each CRLF would become two line
    // breaks and the sample line would no longer be at index 1.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    report.Lines = text.split(u'\n');
    if (report.Lines.size() > 1 && report.Lines.at(1).contains(u"Sample Name:"_s))
        report.FileVersion = 2;

    qsizetype totals = -1;
    for (qsizetype i = 0; i < report.Lines.size(); ++i) {
        if (report.Lines.at(i).startsWith(u"Totals :"_s)) {
            totals = i;
            break;
        }
    }
    if (totals < 0)
        return report;
    qsizetype dash = -1;
    // Searched upwards from the totals, so the dash line nearest above them opens the block and
    // earlier dash lines are passed over.
    for (qsizetype i = totals - 1; i >= 0; --i) {
        if (report.Lines.at(i).startsWith(u"-------"_s)) {
            dash = i;
            break;
        }
    }
    if (dash < 0)
        return report;
    report.HasResultBlock = true;

    if (dash > 0) {
        // The unit stands in brackets in the line above the dashes, from column 30 on; without a
        // closed bracket it stays empty and the amounts are not converted.
        const QString unitText = Columns(report.Lines.at(dash - 1), 30);
        const qsizetype open = unitText.indexOf(u'[');
        const qsizetype close = open < 0 ? -1 : unitText.indexOf(u']', open + 1);
        if (open >= 0 && close > open) {
            QString unit = unitText.mid(open + 1, close - open - 1);
            // Trailing blanks go because the unit is later compared exactly; "[ng/Liter  ]" gives
            // "ng/Liter".
            while (!unit.isEmpty() && unit.back().isSpace())
                unit.chop(1);
            report.Unit = unit;
        }
    }

    const qsizetype nameColumn = report.FileVersion == 2 ? 55 : 57;
    for (qsizetype i = dash + 1; i < totals; ++i) {
        const QString& line = report.Lines.at(i);
        THPLCResultRow row;
        row.Channel = ChannelOf(Columns(line, 10, 1));
        row.Amount = HPLCConvertAmount(Columns(line, 40, 11).trimmed(), report.Unit);
        row.Name = Columns(line, nameColumn, 25).trimmed();
        report.Rows.append(row);
    }
    return report;
}

THPLCReport THPLCReport::FromFile(const QString& FileName)
{
    return FromText(LoadTextFile(FileName));
}

const QStringList& HPLCSubstanceNames()
{
    // The order carries meaning: the first 16 follow the header fields, the next three repeat
    // fields 14 to 16 in the same order, and the rest have no field. A name inserted among the
    // first 19 would shift the field mapping.
    static const QStringList names = {
        u"Naphthalin"_s, u"Acenaphthylen"_s, u"Acenaphthen"_s, u"Fluoren"_s, u"Phenanthren"_s,
        u"Anthracen"_s, u"Fluoranthen"_s, u"Pyren"_s, u"Benzo(a)anthracen"_s, u"Chrysen"_s,
        u"Benzo(b)fluoranthen"_s, u"Benzo(k)fluoranthen"_s, u"Benzo(a)pyren"_s, u"Dibenz(a,h)anthracen"_s,
        u"Benzo(g,h,i)perylen"_s, u"Indeno(1,2,3-c,d)pyren"_s, u"Dibenz(ah)anthracen"_s, u"Benzo(ghi)perylen"_s,
        u"Indeno(1,2,3-cd)pyren"_s,
        u"Phenol"_s, u"4-Nitrophenol"_s, u"2-Chlorphenol"_s, u"2,4-Dinitrophenol"_s, u"2-Nitrophenol"_s,
        u"2,4-Dimethylphenol"_s, u"4-Chlor-3-methylphenol"_s, u"2,4-Dichlorphenol"_s,
        u"2-Methyl-4,6-dinitrophenol"_s, u"2,4,6-Trichlorphenol"_s, u"Pentachlorphenol"_s, u"Bromacil"_s,
        u"Atrazin"_s, u"Chlortoluron"_s, u"Diuron"_s, u"Terbutylazin"_s, u"Linuron"_s, u"Metolachlor"_s,
        u"Simazin"_s, u"Propazin"_s, u"Prometryn"_s};
    return names;
}

qint32 HPLCSubstanceIndex(const QString& Name)
{
    if (Name.isEmpty())
        return -1;
    const QStringList& names = HPLCSubstanceNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(Name, Qt::CaseInsensitive) == 0)
            return qint32(i);
    }
    return -1;
}

qint32 HPLCSubstanceField(const QString& Name)
{
    const qint32 index = HPLCSubstanceIndex(Name);
    if (index < 0 || index >= HPLCPahCount)
        return 0;
    // Indexes 0 to 15 map straight to fields 1 to 16; the variants at 16 to 18 fall back on 14 to
    // 16, for example index 17 gives 17 - 3 + 1 = 15.
    if (index < HPLCPanelCount)
        return index + 1;
    // The variant spellings of fields 14 to 16.
    return index - 3 + 1;
}

QString HPLCImportHeader(TImportTyp ImportTyp, bool OrgSubstance)
{
    if (ImportTyp == impELU)
        return EluateHeader;
    return OrgSubstance ? OrgSubstanceHeader : SolidsHeader;
}

QStringList HPLCImportFields(TImportTyp ImportTyp, bool OrgSubstance)
{
    return HPLCImportHeader(ImportTyp, OrgSubstance).split(u',');
}

QStringList HPLCSolidsFields()
{
    return SolidsHeader.split(u',');
}

QString HPLCConvertAmount(const QString& Amount, const QString& Unit)
{
    if (Amount == u"-"_s)
        return Amount;
    const QString plain = ExpandExponentText(Amount);
    double value = 0;
    // A text that is no number comes back without a unit conversion, at most with its exponent
    // form expanded.
    if (!ReadDot(plain, value))
        return plain;
    // 250 ng/Liter becomes 0.25, and 1500000 ng/kg Ts becomes 1.5 because the target there is
    // milligrams. µg/Liter is already the target and is just reformatted; an unknown unit leaves
    // the number unconverted.
    if (Unit == u"ng/Liter"_s)
        value /= 1000.0;
    else if (Unit == u"µg/Liter"_s)
        ;
    else if (Unit == u"ng/kg Ts"_s)
        value /= 1000000.0;
    else if (Unit == u"µg/kg Ts"_s)
        value /= 1000.0;
    else
        return plain;
    return FloatToStrShort(value);
}

QString THPLCValueBox::Caption() const
{
    return QString(Channel) + u"  "_s + Amount;
}

const THPLCValueBox* THPLCTabLayout::Box(qint32 Panel, QChar Channel) const
{
    for (const THPLCValueBox& box : Boxes) {
        if (box.Panel == Panel && box.Channel == Channel)
            return &box;
    }
    return nullptr;
}

THPLCTabLayout HPLCLayoutReport(const THPLCReport& Report, TImportTyp ImportTyp, bool OrgSubstance,
                                const THPLCLimitText& LimitText)
{
    THPLCTabLayout layout;
    for (const THPLCResultRow& row : Report.Rows) {
        const qint32 index = HPLCSubstanceIndex(row.Name);
        if (index < 0)
            continue;
        if ((ImportTyp == impELU || OrgSubstance) && index >= HPLCPahCount)
            continue;
        // Panels count from 1, so 0 means the name is new. A variant spelling gets a panel of its
        // own though it feeds the same field as the main one.
        qsizetype panel = layout.PanelNames.indexOf(row.Name) + 1;
        if (panel == 0) {
            layout.PanelNames.append(row.Name);
            panel = layout.PanelNames.size();
        }
        // The name is already in PanelNames here, so that list can grow past 16 and can hold a
        // substance whose rows have no known channel and thus no box.
        if (panel > HPLCPanelCount)
            continue;
        if (row.Channel.isNull())
            continue;

        THPLCValueBox box;
        box.Panel = qint32(panel);
        box.Channel = row.Channel;
        box.Field = HPLCSubstanceField(row.Name);
        box.Amount = row.Amount;
        if (box.Field > 0 && LimitText) {
            const QString limit = LimitText(box.Field);
            double limitValue = 0;
            double amount = 0;
            // Amount and limit must both read as numbers, so "-" is never replaced. With the limit
            // "0.05", an amount of 0.02 becomes "<0.05" while 0.05 itself stays.
            if (!limit.trimmed().isEmpty() && StrToRealChecked(limit, limitValue) && ReadDot(box.Amount, amount) &&
                amount < limitValue)
                box.Amount = u"<"_s + limit;
        }
        box.Enabled = !box.Amount.isEmpty() && box.Amount != u"-"_s;
        box.Checked = box.Enabled && box.Channel == u'F';

        bool replaced = false;
        for (THPLCValueBox& earlier : layout.Boxes) {
            if (earlier.Panel == box.Panel && earlier.Channel == box.Channel) {
                earlier = box;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            layout.Boxes.append(box);
    }
    return layout;
}

THPLCImport HPLCBuildImport(TImportTyp ImportTyp, bool OrgSubstance, const QList<THPLCTickedValue>& Ticked,
                            const QString& DestSmpid, const THPLCDecimals& Decimals)
{
    const QStringList fields = HPLCImportFields(ImportTyp, OrgSubstance);
    // Indexed by field number; slots 0 and 17, the places of SMPNAME and SMPID, stay empty.
    std::array<QString, HPLCPanelCount + 2> entries;
    for (const THPLCTickedValue& ticked : Ticked) {
        const qint32 k = ticked.Field;
        if (k < 1 || k > HPLCPanelCount)
            continue;
        QString& entry = entries[size_t(k)];
        if (entry.startsWith(u'-'))
            continue;
        const QString value = ticked.Value.trimmed();
        // Per field, 0.2 and then 0.4 gather as "0.2|0.4"; a following "<0.1" discards both and
        // leaves "-0.1", whose minus makes the check above skip later values.
        if (value.startsWith(u'<'))
            entry = u"-"_s + value.mid(1).trimmed();
        else if (!value.isEmpty())
            entry = entry.isEmpty() ? value : entry + u"|"_s + value;
    }

    QStringList header{fields.at(0)};
    QStringList line{u"Probe 1"_s};
    THPLCImport import;
    for (qint32 k = 1; k <= HPLCPanelCount; ++k) {
        double sum = 0;
        qint32 count = 0;
        for (const QString& part : entries[size_t(k)].split(u'|', Qt::SkipEmptyParts)) {
            // "." or the local decimal separator.
            double value = 0;
            if (StrToRealChecked(part, value)) {
                sum += value;
                ++count;
            }
        }
        // A field without a readable part gets no column, which also keeps the mean from dividing
        // by zero.
        if (count == 0)
            continue;
        // Without the callback the mean is written with no decimals; with 2 decimals, 0.2 and 0.4
        // give "0.30".
        const qint32 decimals = Decimals ? qMax(0, Decimals(k)) : 0;
        header.append(fields.at(k));
        line.append(FloatToStrFixedDot(sum / count, decimals));
        import.LinkFields.append(fields.at(k));
    }
    header.append(fields.at(HPLCPanelCount + 1));
    line.append(DestSmpid);
    import.Text = header.join(u',') + u"\n"_s + line.join(u',');
    return import;
}
