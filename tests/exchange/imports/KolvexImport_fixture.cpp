/*
 * Writes workbooks, dBASE tables and raw files to disk for the import tests, and flattens tables
 * that were read into string lists for comparison. A cell carries its value as text whatever its
 * kind, and WriteWorkbook turns that text back into a number or a date as it fills the sheet. The
 * writers keep nothing between calls and report failure through their bool result. The readers
 * walk the field definitions, so their lists follow the field order of the table.
 */
#include "tests/exchange/imports/KolvexImport_fixture.h"

#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QFile>

#include <gdal.h>
#include <ogr_api.h>
#include <xlsxwriter.h>

namespace KolvexImportFiles {

TCell Text(const QString& value)
{
    return {TCell::Text, value};
}

TCell Number(double value)
{
    return {TCell::Number, QString::number(value, 'g', 17)};
}

TCell Date(const QString& isoDate)
{
    return {TCell::Date, isoDate};
}

TCell Blank()
{
    return {TCell::Blank, QString()};
}

bool WriteWorkbook(const QString& fileName, const QList<TSheet>& sheets)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(fileName).constData());
    if (!workbook)
        return false;
    lxw_format* dateFormat = workbook_add_format(workbook);
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    // libxlsxwriter ignores a blank cell without a format, so blank cells need a format of their
    // own to reach the file at all.
    lxw_format* blankFormat = workbook_add_format(workbook);
    format_set_bold(blankFormat);
    for (const TSheet& sheet : sheets) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.Name.toUtf8().constData());
        for (qsizetype r = 0; r < sheet.Rows.size(); ++r) {
            for (qsizetype c = 0; c < sheet.Rows[r].size(); ++c) {
                const TCell& cell = sheet.Rows[r][c];
                const auto row = lxw_row_t(r);
                const auto col = lxw_col_t(c);
                switch (cell.Kind) {
                case TCell::Text:
                    worksheet_write_string(worksheet, row, col, cell.Value.toUtf8().constData(), nullptr);
                    break;
                case TCell::Number:
                    worksheet_write_number(worksheet, row, col, cell.Value.toDouble(), nullptr);
                    break;
                case TCell::Date: {
                    // "2024-03-01" gives 2024, 3 and 1; value() returns an empty text for a
                    // missing part, which becomes 0 instead of an access out of range.
                    const QStringList parts = cell.Value.split(u'-');
                    lxw_datetime date{parts.value(0).toInt(), uint8_t(parts.value(1).toInt()),
                                      uint8_t(parts.value(2).toInt()), 0, 0, 0};
                    worksheet_write_datetime(worksheet, row, col, &date, dateFormat);
                    break;
                }
                case TCell::Blank:
                    worksheet_write_blank(worksheet, row, col, blankFormat);
                    break;
                // Nothing is written, but c still advances, so the cells after a gap keep their
                // columns.
                case TCell::None:
                    break;
                }
            }
        }
    }
    // Closing is what writes the file, and it also frees the workbook with its sheets and formats,
    // so their pointers end here.
    return workbook_close(workbook) == LXW_NO_ERROR;
}

// The name must end in a dot and three letters, because four characters are cut off: "POINTS.DBF"
// is written as "POINTS.dbf" and then renamed.
bool WriteDBaseTable(const QString& fileName, const QStringList& fields, const QList<QStringList>& rows)
{
    GDALAllRegister();
    GDALDriverH driver = GDALGetDriverByName("ESRI Shapefile");
    if (!driver)
        return false;
    // The driver writes the extension in lower case; the file gets the asked name afterwards.
    const QString written = fileName.left(fileName.size() - 4) + QStringLiteral(".dbf");
    GDALDatasetH dataset = GDALCreate(driver, QFile::encodeName(written).constData(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!dataset)
        return false;
    bool ok = true;
    OGRLayerH layer = GDALDatasetCreateLayer(dataset, "table", nullptr, wkbNone, nullptr);
    ok = layer != nullptr;
    for (const QString& field : fields) {
        if (!ok)
            break;
        OGRFieldDefnH definition = OGR_Fld_Create(field.toUtf8().constData(), OFTString);
        OGR_Fld_SetWidth(definition, 40);
        ok = OGR_L_CreateField(layer, definition, TRUE) == OGRERR_NONE;
        OGR_Fld_Destroy(definition);
    }
    for (const QStringList& row : rows) {
        if (!ok)
            break;
        OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
        // An empty text leaves its field unset instead of storing a value.
        for (qsizetype i = 0; i < row.size(); ++i)
            if (!row[i].isEmpty())
                OGR_F_SetFieldString(feature, int(i), row[i].toUtf8().constData());
        ok = OGR_L_CreateFeature(layer, feature) == OGRERR_NONE;
        OGR_F_Destroy(feature);
    }
    // Closing flushes the table and releases the file, so it has to come before the rename; it
    // also runs after a failed field or row, since the loops above only break.
    GDALClose(dataset);
    // QFile::rename does not overwrite, so a file already present under the asked name makes this
    // false.
    return ok && (written == fileName || QFile::rename(written, fileName));
}

bool WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // The destructor closes the file on return, so a caller can read it or hand it to the import
    // at once.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QStringList FieldNames(const TKClass_Table& table)
{
    return FieldNames(*table.GetFieldDefs());
}

QStringList FieldNames(const TKClass_FieldDefs& fields)
{
    QStringList names;
    for (qint32 i = 0; i < qint32(fields.Count()); ++i)
        names.append(fields.GetFieldName(i));
    return names;
}

QStringList LongNames(const TKClass_Table& table)
{
    QStringList names;
    for (qint32 i = 0; i < qint32(table.GetFieldDefs()->Count()); ++i)
        names.append(table.GetFieldDefs()->GetFieldLongName(i));
    return names;
}

QStringList Row(const TKClass_Table& table, qsizetype index)
{
    QStringList values;
    for (qint32 i = 0; i < qint32(table.GetFieldDefs()->Count()); ++i)
        values.append(table.GetRecord(index)->GetValue(i));
    return values;
}

} // namespace KolvexImportFiles
