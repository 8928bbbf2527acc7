#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

// The result report of an HPLC instrument for one sample and the import lines built from the
// values picked out of it. No window: the HPLC import command shows what this reads.

// What the values of a sample are imported as.
enum TImportTyp : quint8 { impWAS = 0, impFST = 1, impELU = 2 };

// The kind of a report's unit.
enum THPLCUnitKind : quint8 { hplcuOther = 0, hplcuWater = 1, hplcuSolids = 2 };

// Number of value panels per tab and of substance fields per import header.
constexpr qint32 HPLCPanelCount = 16;

// One row of the result block as read (columns 1-based): channel from column 10 ("1" A, "2" B,
// "3" C, "4" F; none for any other), amount from columns 40-50 trimmed (an exponent form
// expanded, a number converted by the report's unit), name from columns 57-81 (layout 1) or
// 55-79 (layout 2) trimmed.
struct THPLCResultRow {
    QChar Channel;
    QString Amount;
    QString Name;
};

struct THPLCReport {
    QStringList Lines;
    qint32 FileVersion = 1;
    // False when the dash line or the "Totals :" line is missing.
    bool HasResultBlock = false;
    QString Unit;
    QList<THPLCResultRow> Rows;

    THPLCUnitKind UnitKind() const;

    // Reads the text of a report; never raises.
    static THPLCReport FromText(const QString& Text);
    // The file decoded by the text-file rule; an unreadable file raises EKolvexError 1044.
    static THPLCReport FromFile(const QString& FileName);
};

// The 40 recognised substance names as reports spell them: the first 19 are the polycyclic
// aromatic hydrocarbons (16 names and three variant spellings).
const QStringList& HPLCSubstanceNames();
// Position of the name in HPLCSubstanceNames (ignoring case); -1 when not recognised.
qint32 HPLCSubstanceIndex(const QString& Name);
// The substance field (1 to 16) a name feeds; 0 for names without one (the phenols and
// herbicides, unknown names).
qint32 HPLCSubstanceField(const QString& Name);

// The import header: eluate, else original substance, else solids; field 0 SMPNAME, 1-16 the
// substances, 17 SMPID.
QString HPLCImportHeader(TImportTyp ImportTyp, bool OrgSubstance);
QStringList HPLCImportFields(TImportTyp ImportTyp, bool OrgSubstance);
// The solids header's field names.
QStringList HPLCSolidsFields();

// An amount of the result block converted to micrograms per litre (water) or milligrams per
// kilogram (solids), "." as decimal separator in shortest form; "-" and other texts stay, an
// exponent form is expanded.
QString HPLCConvertAmount(const QString& Amount, const QString& Unit);

// One value box of a tab's layout.
struct THPLCValueBox {
    qint32 Panel = 0;   // 1..16
    QChar Channel;      // 'A', 'B', 'C' or 'F'
    qint32 Field = 0;   // the substance field the value feeds, 0 for none
    QString Amount;     // as shown, "<" + limit below the limit
    bool Enabled = false;
    bool Checked = false;

    // Channel letter, two blanks, amount.
    QString Caption() const;
};

// What a loaded tab shows: the substance of each panel in order of first appearance and the
// value boxes in row order (a later row of the same panel and channel replaces an earlier one).
struct THPLCTabLayout {
    QStringList PanelNames;
    QList<THPLCValueBox> Boxes;

    const THPLCValueBox* Box(qint32 Panel, QChar Channel) const;
};

// Limit text of a substance field (1..16): the limit of its parameter in the data type.
using THPLCLimitText = std::function<QString(qint32 Field)>;

// The panels and boxes of a report: rows without a recognised name are skipped (under impELU or
// OrgSubstance also those beyond the first 19 names), as are rows of unknown channels and
// panels above 16. A numeric amount below its field's limit becomes "<" + limit; the enabled
// box of channel F is ticked.
THPLCTabLayout HPLCLayoutReport(const THPLCReport& Report, TImportTyp ImportTyp, bool OrgSubstance,
                                const THPLCLimitText& LimitText = {});

// A ticked box at confirmation: its field and its value (the caption after the first two blanks).
struct THPLCTickedValue {
    qint32 Field = 0;
    QString Value;
};

// The import built from the ticked values.
struct THPLCImport {
    // Header line and data line; only the substance fields with a ticked value are columns,
    // besides SMPNAME (a placeholder) and SMPID.
    QString Text;
    // The substance fields written, in header order: the parameter links to prepare.
    QStringList LinkFields;
};

// Display decimals of a substance field (1..16).
using THPLCDecimals = std::function<qint32(qint32 Field)>;

// Per field in order of the ticked values: a value beginning with "<" replaces the field's
// values by the negative limit and later values of the field are ignored; other values are
// gathered and their mean is written in fixed notation with the field's display decimals.
THPLCImport HPLCBuildImport(TImportTyp ImportTyp, bool OrgSubstance, const QList<THPLCTickedValue>& Ticked,
                            const QString& DestSmpid, const THPLCDecimals& Decimals = {});
