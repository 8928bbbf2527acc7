#pragma once

#include "projects/TK_KolvexObject.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QStringList>

#include <ostream>

// Readable texts in the failure messages.
// Shared by the fixtures that print texts; whichever comes first defines it.
#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

class TKClass_ObjectTypeDefinitions;

// The project PRJ001 of a SQLite project database with the object types registered there:
// - TESTWEL: general data WGD (SHORTNAME, LONGNAME), well elements WELLEL (type 6), samples
//   SAMPLES (type 9, inventory type PRB, primary sign KIND from dictionary SMPCODE),
//   layers LAYERS (type 2, with a history table) and remarks REMARKS (type 2, no history);
// - PRADSTV2: general data WGD, well elements WELLEL and the customer filters PRA2FILT (type 12,
//   INVID at 2, the measuring id M_IDENT at 8);
// - K1GRMASS: the foundation-analysis kind, general data K1GRGRM as stored class (class 804)
//   and the options table K1GROOPT (type 13, OBJECTGUID, OBJECTOPT);
// - K1GRRUN: the analysis runs, general data K1GRANLY as stored class (class 811) and K1GROOPT.
class ProjectServicesFixture : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    static void BuildServiceObjectTypes(TKClass_ObjectTypeDefinitions& definitions);
    // A new object of the project of that type and number (not loaded).
    TKOwned<TKClass_KolvexObject> NewObject(const QString& type, int locID);
    // The statements read since the last ResetRecording, line breaks as blanks.
    QStringList ReadSQLs() const;
    // Rows of a query on the side connection, columns joined by "|".
    QStringList Rows(const QString& sql);
    // A row of MES_MESREG (measurement register) or ADC_ADCLINK (document links).
    void AddMeasurement(int smpID, const QString& invID);
    void AddDocumentLink(int adcID, const QString& invID);
    // Creates the document tables and lets the database use them.
    void CreateDocumentTables();
};
