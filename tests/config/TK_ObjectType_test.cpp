#include "config/TK_ObjectType.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexStringList.h"
#include "tests/config/ObjectTypes_fixture.h"

#include <QtCore/QMap>
#include <QtCore/QPair>

#include <gtest/gtest.h>

namespace TK_ObjectType_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

class ObjectTypeTest : public ObjectTypesFixture {
protected:
    TKOwned<TKClass_ObjectType> NewType(const char* descriptor)
    {
        auto type = TK_Kolvex::CreateRoot<TKClass_ObjectType>();
        type->SetDescriptor(Q(descriptor));
        return type;
    }
    static TKClass_ObjectTypeVar* AddVar(TKClass_ObjectType& type, qint32 varType, const char* value,
                                         const char* descriptor)
    {
        auto* var = static_cast<TKClass_ObjectTypeVar*>(
            type.GetObjectTypeVars()->AddClassToCollection(TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
        var->SetVarType(varType);
        var->SetValue(Q(value));
        var->SetDescriptor(Q(descriptor));
        return var;
    }
    // (type, value) -> number of variables.
    static QMap<QPair<qint32, qint32>, int> PairCounts(const TKClass_ObjectType& type)
    {
        QMap<QPair<qint32, qint32>, int> counts;
        const TKClass_ObjectTypeVars* vars = type.GetObjectTypeVars();
        for (qsizetype i = 0; i < vars->Count(); ++i)
            ++counts[{vars->ObjectTypeVar(i)->VarType(), vars->ObjectTypeVar(i)->ValueAsInteger()}];
        return counts;
    }
};

TEST_F(ObjectTypeTest, RuntimeVariableTableByCountAndSpotRows)
{
    ASSERT_EQ(ObjectTypeRuntimeVarDefs().size(), 41u);
    int layerRows = 0;
    for (const TObjectTypeRuntimeVarDef& def : ObjectTypeRuntimeVarDefs())
        layerRows += QString::fromUtf16(def.Condition) == Q("layer");
    EXPECT_EQ(layerRows, 3);
    const struct {
        qsizetype Row;
        qint32 Type;
        qint32 Value;
        const char* Descriptor;
        const char* LongName;
    } rows[] = {
        {0, 3, 40, "CLISTGRP", "List group"},
        {2, 1, 46, "LBEGA", "Start depth (Adjust inclination)"},
        {9, 4, 45, "IENDAABS", "End depth to Datum (Adjust inclination)"},
        {15, 1, 37, "KLQ_LNAM", "Fulfilled layer query name"},
        {18, 3, 62, "PRJ_ID", "PRJ_ID"},
        {25, 3, 71, "SiteplanScale", "Site plan - Scale"},
        {33, 3, 56, "QS_TIMELINE_END", "Layout interface - Time interval - End time"},
        {34, 3, 65, "QS_TIMELINE_STARTWEEK", "Layout interface - Time interval - Start time - Week"},
        {39, 3, 60, "QS_TIMELINE_ENDYEAR", "Layout interface - Time interval - End time - Year"},
        {40, 26, 61, "PORTAL_TIMEAXIS_TICKDATETIME", "Portal - Time stamp time axis tag"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Descriptor);
        const TObjectTypeRuntimeVarDef& def = ObjectTypeRuntimeVarDefs()[row.Row];
        EXPECT_EQ(def.VarType, row.Type);
        EXPECT_EQ(def.Value, row.Value);
        EXPECT_EQ(QString::fromUtf16(def.Descriptor), Q(row.Descriptor));
        EXPECT_EQ(ObjectTypeRuntimeVarLongName(def), Q(row.LongName));
    }
}

TEST_F(ObjectTypeTest, RuntimeVariablesTwiceLeaveOnePerPair)
{
    for (const char* descriptor : {"ABDBSEP3", "PLAIN"}) {
        SCOPED_TRACE(descriptor);
        TKOwned<TKClass_ObjectType> type = NewType(descriptor);
        AddVar(*type, 3, "54", "MYINVID");       // replaced
        AddVar(*type, 26, "55", "PORTAL_OLD");   // deleted
        AddVar(*type, 5, "", "FORMAT");          // kept
        type->AddRuntimeObjectTypeVars();
        type->AddRuntimeObjectTypeVars();
        const QMap<QPair<qint32, qint32>, int> counts = PairCounts(*type);
        const bool layerType = QString::fromUtf8(descriptor) == Q("ABDBSEP3");
        for (const TObjectTypeRuntimeVarDef& def : ObjectTypeRuntimeVarDefs()) {
            const bool conditional = QString::fromUtf16(def.Condition) == Q("layer");
            EXPECT_EQ(counts.value({def.VarType, def.Value}), conditional && !layerType ? 0 : 1)
                << QString::fromUtf16(def.Descriptor).toStdString();
        }
        EXPECT_EQ(counts.value({26, 55}), 0) << "the old portal values are gone";
        EXPECT_EQ(counts.value({5, 0}), 1);
        EXPECT_EQ(type->GetObjectTypeVars()->Count(), (layerType ? 41 : 38) + 1);
        EXPECT_EQ(type->GetObjectTypeVars()->FindObjectTypeVar(3, 54)->Descriptor(), Q("INVID"));
    }
}

TEST_F(ObjectTypeTest, AnExistingLayerQueryVariableKeepsItsDescriptorButGetsTheLongName)
{
    TKOwned<TKClass_ObjectType> type = NewType("k1borlog");   // a type with coded layer descriptions
    TKClass_ObjectTypeVar* own = AddVar(*type, 1, "37", "MY_NAME");
    own->SetLongName(Q("My name"));
    type->AddRuntimeObjectTypeVars();
    type->GetObjectTypeVars()->ChangeLongNames();
    const TKClass_ObjectTypeVars* vars = type->GetObjectTypeVars();
    EXPECT_EQ(vars->FindObjectTypeVar(1, 37), own) << "KLQ_LNAM is not added";
    EXPECT_EQ(own->Descriptor(), Q("MY_NAME"));
    EXPECT_EQ(own->LongName(), Q("Fulfilled layer query name"));
    EXPECT_EQ(vars->FindObjectTypeVar(1, 36)->Descriptor(), Q("KLQ_LID"));
    EXPECT_EQ(vars->FindObjectTypeVar(1, 38)->Descriptor(), Q("KLQ_CRES"));
}

TEST_F(ObjectTypeTest, FlagsAndOptionTexts)
{
    TKOwned<TKClass_ObjectType> type = NewType("T");
    EXPECT_TRUE(type->IsObjectType());
    const struct {
        int Bit;
        bool (TKClass_ObjectType::*Test)() const;
        bool IsObjectType;
    } flags[] = {
        {2, &TKClass_ObjectType::CanCreate, true},
        {3, &TKClass_ObjectType::NeedsLink, true},
        {4, &TKClass_ObjectType::CanCreateMesProgramms, true},
        {5, &TKClass_ObjectType::IsGraphicAttribute, false},
        {6, &TKClass_ObjectType::HasDynamicUnits, true},
        {7, &TKClass_ObjectType::IsDocumentDescription, false},
    };
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.Bit);
        type->SetOptions(1u << flag.Bit);
        EXPECT_TRUE((type.get()->*flag.Test)());
        EXPECT_EQ(type->IsObjectType(), flag.IsObjectType);
        type->SetOptions(~(1u << flag.Bit));
        EXPECT_FALSE((type.get()->*flag.Test)());
    }
    type->SetOptions(0);
    type->SetOptionBit(TKClass_ObjectType::OptSEPCompatible, true);
    EXPECT_EQ(type->Options(), 2u);

    TStringList options;
    options.Add(Q("stale"));
    TKClass_ObjectType::GetOptionList(options);
    ASSERT_EQ(options.Count(), 8);
    EXPECT_EQ(options.Strings(0), Q("Kolvex-Systemaufschluß (kann nicht verändert werden)"));
    EXPECT_EQ(options.Strings(2), Q("Aufschlußtyp wird beim 'Anlegen' angezeigt"));
    EXPECT_EQ(options.Strings(7), Q("Dokumentbeschreibung"));
}

TEST_F(ObjectTypeTest, PresentationAndTables)
{
    TKOwned<TKClass_ObjectType> type = NewType("BOHRUNG");
    type->SetDisplayName(Q("Bohrung"));
    type->GetTableNames()->AddString(Q("LOCHEAD"));
    EXPECT_EQ(type->UserClassName(), Q("Bohrung"));
    type->SetUserClassName(Q("Borehole"));
    EXPECT_EQ(type->DisplayName(), Q("Borehole"));
    EXPECT_EQ(type->ClassImageIndex(), 171);
    EXPECT_EQ(type->ObjectPathCollectionItemIdentifier(), Q("BOHRUNG"));
    EXPECT_TRUE(type->HasTable(Q("lochead")));
    EXPECT_FALSE(type->HasTable(Q("LOCHEAD2")));
    EXPECT_FALSE(type->DICSIGNLoaded);
    type->DICSIGNLoaded = true;
    type->LastLoadedDefaultsID = Q("D1");
    TKOwned<TK_Kolvex> copy = type->CreateCopy();
    auto* copied = static_cast<TKClass_ObjectType*>(copy.get());
    EXPECT_TRUE(copied->DICSIGNLoaded);
    EXPECT_EQ(copied->LastLoadedDefaultsID, Q("D1"));

    auto types = TK_Kolvex::CreateRoot<TKClass_ObjectTypes>();
    EXPECT_EQ(types->UserClassName(), Q("Object types"));
    EXPECT_EQ(types->ClassImageIndex(), 170);
    types->AddClassCopyToCollection(type.get());
    EXPECT_EQ(types->ObjectTypeByDescriptor(Q("bohrung"))->DisplayName(), Q("Borehole"));
    EXPECT_EQ(types->ObjectTypeByDescriptor(Q("SONDE")), nullptr);
}

TEST_F(ObjectTypeTest, TheSEP3TypeGetsItsLayerTextFormats)
{
    const QString format5 = QString::fromUtf8(
        "$STRAT[  ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$$[, ]GRUPPE$§\\-{$%COND[#DEPTHTO#=0][ bei ]DEPTHFROM[m]$|$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$} $SART$ $STRAT[  ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$$[, ]GRUPPE$§");
    const QString format14 = QString::fromUtf8(
        "$STRAT@C[  ]$$PETRO@C$$[, ]GENESE@C$$[, ]FARBE@C$$[, ]ZUSATZ@C$$[, ]KALKGEH@C$$[, ]BESCHBG@C$$[, ]BESCHBV@C$$[, ]GRUPPE@C$§\\-{$%COND[#DEPTHTO#=0][ bei ]DEPTHFROM[m]$|$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$} $SART$ $STRAT@C[  ]$$PETRO@C$$[, ]GENESE@C$$[, ]FARBE@C$$[, ]ZUSATZ@C$$[, ]KALKGEH@C$$[, ]BESCHBG@C$$[, ]BESCHBV@C$$[, ]GRUPPE@C$§");
    const QString format6 = QString::fromUtf8(
        "$%DIN$§\\-{$%COND[#DEPTHTO#=0][ bei ]DEPTHFROM[m]$|$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$} $SART$ $%DIN$§");
    EXPECT_TRUE(format6.contains(Q("§\\-{"))) << "the backslash is part of the text";

    for (const char* descriptor : {"ABDBSEP3", "abdbsep3", "OTHER"}) {
        SCOPED_TRACE(descriptor);
        TKOwned<TKClass_ObjectType> type = NewType(descriptor);
        TKClass_ObjectTypeVar* first5 = AddVar(*type, 5, "old", "F5");
        TKClass_ObjectTypeVar* second5 = AddVar(*type, 5, "old", "F5B");
        TKClass_ObjectTypeVar* first14 = AddVar(*type, 14, "old", "F14");
        TKClass_ObjectTypeVar* first6 = AddVar(*type, 6, "old", "F6");
        type->AfterInitProperties();
        const bool sep3 = QString::fromUtf8(descriptor).compare(Q("ABDBSEP3"), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(first5->Value(), sep3 ? format5 : Q("old"));
        EXPECT_EQ(second5->Value(), Q("old")) << "only the first of the type";
        EXPECT_EQ(first14->Value(), sep3 ? format14 : Q("old"));
        EXPECT_EQ(first6->Value(), sep3 ? format6 : Q("old"));
    }
    TKOwned<TKClass_ObjectType> missing = NewType("ABDBSEP3");
    AddVar(*missing, 14, "old", "F14");
    missing->AfterInitProperties();
    EXPECT_EQ(missing->GetObjectTypeVars()->Count(), 1) << "a missing variable stays missing";
}

} // namespace
} // namespace TK_ObjectType_test
