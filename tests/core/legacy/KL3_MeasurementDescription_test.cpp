#include "core/legacy/KL3_CompLists.h"
#include "core/legacy/KL3_DataTypeOptions.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/legacy/KL3_Methods.h"
#include "core/legacy/KL3_Selections.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexClassStream.h"
#include "tests/core/legacy/KL3_Old_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace KL3_MeasurementDescription_test {
namespace {

void fieldEntry(TOldBytes& b, const QString& name)
{
    b.Obj(2070).Text(name).U8('N').U8(6).U8(2).U8(0).I32(0).Text(QStringLiteral("pH-Wert")).Text(QString());
    b.Text(QString()).Text(QStringLiteral("-")).Text(QString()).Text(QString());
}

// Measurement description of version 1.lo: inventory types GW (data types GWS, GWC) and RUS
// (data type RWC, a Cyrillic inventory type), data types GWS (one group) and RWC (Cyrillic).
QByteArray InvFile(int lo)
{
    TOldBytes b;
    b.Obj(2104).Header("Kolvex20-INVDEF", 1, lo);
    b.Coll(2, [&](int i) {
        if (i == 0)
            b.Obj(2103).Desc4(QStringLiteral("GW")).Text(QStringLiteral("Grundwasser")).I32(0).StrList69({QStringLiteral("GWS"), QStringLiteral("GWC")});
        else
            b.Obj(2103).Desc4(QStringLiteral("RUS")).Text(QStringLiteral("Вода"), 1251).I32(0).StrList69({QStringLiteral("RWC")});
    });
    b.Coll(2, [&](int i) {
        if (i == 0) {
            b.Obj(2102).Desc4(QStringLiteral("GWS")).Text(QStringLiteral("Stände")).I32(1);
            b.Coll(1, [&](int) {
                b.Obj(2101).Desc4(QStringLiteral("G1")).Text(QStringLiteral("Gruppe")).I32(0).Desc9(QStringLiteral("GWTAB")).I16(3);
                if (lo > 0) {
                    b.Coll(1, [&](int) {
                        b.Obj(2118).Text(QStringLiteral("pH")).Text(QStringLiteral("-"));
                        if (lo > 1)
                            b.Text(QStringLiteral("PHTAB")).Text(QStringLiteral("UNIT")).StrList70({QStringLiteral("A=1"), QStringLiteral("B=2")}).I32(77);
                        fieldEntry(b, QStringLiteral("PH"));
                    });
                } else {
                    b.Coll(2, [&](int k) { fieldEntry(b, k == 0 ? QStringLiteral("PH") : QStringLiteral("LF")); });
                }
            });
            if (lo > 2)
                b.Obj(2150).Bool(true).Bool(false).Bool(true).Text(QStringLiteral("S"));
        } else {
            b.Obj(2102).Desc4(QStringLiteral("RWC")).Text(QStringLiteral("Химия"), 1251).I32(0).Coll(0, nullptr);
            if (lo > 2)
                b.None();
        }
    });
    return b;
}

QByteArray OptionsFile(int lo)
{
    TOldBytes b;
    b.Obj(2125).Header("Kolvex20-DTOPTIONS", 1, lo);
    b.Coll(1, [&](int) {
        b.Obj(2124).Text(QStringLiteral("Standard"));
        b.Coll(1, [&](int) {
            b.Obj(2123).Desc4(QStringLiteral("RWC"));
            if (lo > 0) {
                b.Coll(1, [&](int) {
                    b.Obj(2126).Text(QStringLiteral("Поля"), 1251).StrList70({QStringLiteral("A"), QStringLiteral("B")}, 1251).I32(3);
                    if (lo > 2)
                        b.Bool(true);
                });
            }
            b.Coll(1, [&](int) { b.Obj(2120).Text(QStringLiteral("F")).StrList70({QStringLiteral("x>1")}).I32(0); });
            b.Coll(1, [&](int) { b.Obj(2121).Text(QStringLiteral("C")).StrList70({QStringLiteral("red")}).I32(2); });
            b.Coll(1, [&](int) { b.Obj(2122).Text(QStringLiteral("CF")).Text(QStringLiteral("a+b")).I32(0); });
            if (lo > 1)
                b.Coll(1, [&](int) { b.Obj(2134).Text(QStringLiteral("P")).Text(QStringLiteral("x<0")).Text(QStringLiteral("neg")).I32(9); });
        });
        b.I32(4);
    });
    return b;
}

QByteArray CompListFile(int lo)
{
    TOldBytes b;
    b.Obj(2109).Header("Kolvex20-CompListObj", 1, lo);
    const auto strList = [&](const QString& line) {
        if (lo > 0)
            b.StrList70({line});
    };
    b.Coll(1, [&](int) {
        b.Obj(2108).Desc4(QStringLiteral("RWC"));
        b.Coll(1, [&](int) {
            b.Obj(2107).Text(QStringLiteral("Gruppe"));
            if (lo > 0)
                b.Text(QStringLiteral("GS"));
            b.Coll(1, [&](int) {
                b.Obj(2106).Text(QStringLiteral("Liste"));
                if (lo > 0)
                    b.Text(QStringLiteral("LS"));
                b.Text(QStringLiteral("2020"));
                b.Coll(1, [&](int) {
                    b.Obj(2105);
                    fieldEntry(b, QStringLiteral("AS"));
                    b.Real48(1.5);
                    strList(QStringLiteral("f"));
                    if (lo > 0)
                        b.I32(4);
                    if (lo > 1)
                        b.Text(QStringLiteral("x*2"));
                });
                strList(QStringLiteral("g"));
                if (lo > 0)
                    b.I32(5);
            });
            strList(QStringLiteral("h"));
            if (lo > 0)
                b.I32(6);
        });
        if (lo > 0)
            b.I32(7);
    });
    return b;
}

QByteArray MethodsFile()
{
    TOldBytes b;
    b.Obj(2129).Header("Kolvex20-Methoden", 1, 0);
    b.Coll(1, [&](int) {
        b.Obj(2128).Desc4(QStringLiteral("RWC")).Coll(2, [&](int i) {
            b.Obj(2127).I32(5 + i).Text(QStringLiteral("Name")).Text(QStringLiteral("Kommentar")).Text(QStringLiteral("DIN 1"));
            b.Text(QStringLiteral("EN 2")).Text(QStringLiteral("ISO 3"));
        });
    });
    return b;
}

QByteArray SelectionsFile()
{
    TOldBytes b;
    b.Obj(2132).Header("Kolvex30-Selection", 1, 0).I32(1);
    b.Obj(2131).Desc4(QStringLiteral("RWC")).Text(QStringLiteral("Auswahl")).I32(1);
    b.Coll(1, [&](int) {
        b.Obj(2130).Desc4(QStringLiteral("S1")).Text(QStringLiteral("s")).I32(0);
        b.StrList70({QStringLiteral("a=1"), QStringLiteral(" and b=2")}).StrList70({QStringLiteral("F1")});
        b.Text(QStringLiteral("01.01.2020")).Text(QStringLiteral("31.12.2020")).Text(QStringLiteral("08:00"));
        b.Text(QStringLiteral("18:00")).Text(QStringLiteral("P1"));
    });
    return b;
}

// Object-type definitions that know the inventory type RUS as language 22.
class FakeLanguages final : public IKolvexInvTypeLanguages {
public:
    bool ObjectTypeDefinitionsLoaded() const override { return true; }
    int FindInvTypeLanguage(const QString& descriptor) const override { return descriptor == QLatin1String("RUS") ? 22 : 0; }
};

class MeasurementDescriptionTest : public OldStreamFixture {
protected:
    void TearDown() override
    {
        InstallKolvexInvTypeLanguages(nullptr);
        FreeCyrillicDataTypes();
        OldStreamFixture::TearDown();
    }
    FakeLanguages Languages;
};

TEST_F(MeasurementDescriptionTest, FixturesMatchTheirGenerators)
{
    for (const int lo : {0, 1, 2, 3}) {
        ExpectLegacyFixture(QStringLiteral("invdef_1_%1.sys").arg(lo), InvFile(lo));
        ExpectLegacyFixture(QStringLiteral("dtoption_1_%1.kdo").arg(lo), OptionsFile(lo));
    }
    for (const int lo : {0, 1, 2})
        ExpectLegacyFixture(QStringLiteral("complist_1_%1.sys").arg(lo), CompListFile(lo));
    ExpectLegacyFixture(QStringLiteral("methoden_1_0.sys"), MethodsFile());
    ExpectLegacyFixture(QStringLiteral("selection_1_0.kdo"), SelectionsFile());
}

TEST_F(MeasurementDescriptionTest, CyrillicDataTypesDecideTheCodePage)
{
    // With the list and definitions that know RUS as language 22, its data types are Cyrillic.
    InstallKolvexInvTypeLanguages(&Languages);
    {
        TCyrillicDataTypesScope scope;
        auto inv = ReadOldAs<TIVO_INV>(LegacyFixture(QStringLiteral("invdef_1_3.sys")));
        ASSERT_TRUE(inv);
        EXPECT_TRUE(IsCyrillicDataType(QStringLiteral("RWC")));
        EXPECT_FALSE(IsCyrillicDataType(QStringLiteral("GWS")));
        EXPECT_EQ(CyrillicDataTypes()->Count(), 1);
        EXPECT_EQ(inv->DatType(1)->IV_Name, QStringLiteral("Химия"));
        EXPECT_EQ(inv->DatType(0)->IV_Name, QStringLiteral("Stände"));
        EXPECT_EQ(inv->InvType(1)->IV_Name, QStringLiteral("Вода"));  // inventory types detect per text
        // The options of the same data type follow the list as well.
        auto options = ReadOldAs<TDTO_DTOptions>(LegacyFixture(QStringLiteral("dtoption_1_3.kdo")));
        ASSERT_TRUE(options);
        auto* list = static_cast<TDTO_FieldList*>(options->Set(0)->DatType(0)->Fields->At(0));
        EXPECT_EQ(list->FD_Name, QStringLiteral("Поля"));
    }
    EXPECT_EQ(CyrillicDataTypes(), nullptr);
    // Without the list the current text mode decides.
    auto inv = ReadOldAs<TIVO_INV>(LegacyFixture(QStringLiteral("invdef_1_3.sys")));
    ASSERT_TRUE(inv);
    EXPECT_NE(inv->DatType(1)->IV_Name, QStringLiteral("Химия"));
    auto inCyrillicMode = ReadOldAs<TIVO_INV>(LegacyFixture(QStringLiteral("invdef_1_3.sys")), 1);
    EXPECT_EQ(inCyrillicMode->DatType(1)->IV_Name, QStringLiteral("Химия"));
    // With the list but without loaded definitions, nothing is added.
    InstallKolvexInvTypeLanguages(nullptr);
    TCyrillicDataTypesScope scope;
    ReadOldAs<TIVO_INV>(LegacyFixture(QStringLiteral("invdef_1_3.sys")));
    EXPECT_EQ(CyrillicDataTypes()->Count(), 0);
}

TEST_F(MeasurementDescriptionTest, DescriptionVersionBranches)
{
    for (const int lo : {0, 1, 2, 3}) {
        SCOPED_TRACE(lo);
        auto inv = ReadOldAs<TIVO_INV>(LegacyFixture(QStringLiteral("invdef_1_%1.sys").arg(lo)));
        ASSERT_TRUE(inv);
        ASSERT_EQ(inv->InvTypeCount(), 2);
        EXPECT_EQ(inv->InvType(0)->DatTypes->Strings(1), QStringLiteral("GWC"));
        const TIVO_DATTYP* gws = inv->DatType(0);
        ASSERT_EQ(gws->GroupCount(), 1);
        const TIVO_STFGRP* group = gws->Group(0);
        EXPECT_EQ(group->STF_Tab, QStringLiteral("GWTAB"));
        EXPECT_EQ(group->STF_CNT, 3);
        ASSERT_EQ(group->FieldCount(), lo == 0 ? 2 : 1);
        const TIVO_ExtField* field = group->Field(0);
        ASSERT_TRUE(field->FieldObj);
        EXPECT_EQ(field->FieldObj->FldName, QStringLiteral("PH"));
        EXPECT_EQ(field->FieldObj->FldLong, QStringLiteral("pH-Wert"));
        EXPECT_EQ(field->OrgName, lo == 0 ? QString() : QStringLiteral("pH"));
        EXPECT_EQ(field->ExtTabName, lo > 1 ? QStringLiteral("PHTAB") : QString());
        EXPECT_EQ(field->ExtTabUnit, lo > 1 ? QStringLiteral("UNIT") : QString());
        EXPECT_EQ(field->ExtTabField, QString());
        EXPECT_EQ(field->Param_ID, lo > 1 ? 77 : 0);
        EXPECT_EQ(field->Properties->Count(), lo > 1 ? 2 : 0);
        if (lo == 0)
            EXPECT_EQ(group->Field(1)->FieldObj->FldName, QStringLiteral("LF"));
        ASSERT_TRUE(gws->ShortCut);
        EXPECT_EQ(gws->ShortCut->Letter, lo > 2 ? QStringLiteral("S") : QString());
        EXPECT_EQ(gws->ShortCut->Shift, lo > 2);
        EXPECT_EQ(gws->ShortCut->Alt, lo > 2);
        EXPECT_FALSE(gws->ShortCut->Ctrl);
    }
}

TEST_F(MeasurementDescriptionTest, OptionVersionBranches)
{
    for (const int lo : {0, 1, 2, 3}) {
        SCOPED_TRACE(lo);
        auto options = ReadOldAs<TDTO_DTOptions>(LegacyFixture(QStringLiteral("dtoption_1_%1.kdo").arg(lo)));
        ASSERT_TRUE(options);
        ASSERT_EQ(options->SetCount(), 1);
        EXPECT_EQ(options->Set(0)->SO_Name, QStringLiteral("Standard"));
        EXPECT_EQ(options->Set(0)->SO_Options, 4);
        const TDTO_DatType* type = options->Set(0)->DatType(0);
        EXPECT_EQ(type->IV_Desc, QStringLiteral("RWC"));
        ASSERT_TRUE(type->Fields && type->Plausibs);
        EXPECT_EQ(type->Fields->Count(), lo > 0 ? 1 : 0);
        EXPECT_EQ(type->Plausibs->Count(), lo > 1 ? 1 : 0);
        if (lo > 0)
            EXPECT_EQ(static_cast<TDTO_FieldList*>(type->Fields->At(0))->FD_Standard, lo > 2);
        EXPECT_EQ(static_cast<TDTO_Filter*>(type->Filters->At(0))->FL_Expressions->Strings(0), QStringLiteral("x>1"));
        EXPECT_EQ(static_cast<TDTO_ColorSheme*>(type->Colors->At(0))->CS_Options, 2);
        EXPECT_EQ(static_cast<TDTO_CalcFormula*>(type->Formeln->At(0))->CF_Formula, QStringLiteral("a+b"));
        if (lo > 1) {
            const auto* rule = static_cast<TDTO_Plausibility*>(type->Plausibs->At(0));
            EXPECT_EQ(rule->PL_Message, QStringLiteral("neg"));
            EXPECT_TRUE(rule->GetEnabled());
            EXPECT_TRUE(rule->GetIsErrorType());
            EXPECT_FALSE(rule->GetIsMessageType());
        }
    }
}

TEST_F(MeasurementDescriptionTest, CompListVersionBranches)
{
    for (const int lo : {0, 1, 2}) {
        SCOPED_TRACE(lo);
        auto lists = ReadOldAs<TBWO_CompListObj>(LegacyFixture(QStringLiteral("complist_1_%1.sys").arg(lo)));
        ASSERT_TRUE(lists);
        ASSERT_EQ(lists->DatTypeCount(), 1);
        const TBWO_DatTypListen* type = lists->DatType(0);
        EXPECT_EQ(type->DatTyp, QStringLiteral("RWC"));
        EXPECT_EQ(type->Options, lo > 0 ? 7 : 0);
        const TBWO_CompListGroup* group = type->GroupAt(0);
        EXPECT_EQ(group->GroupName, QStringLiteral("Gruppe"));
        EXPECT_EQ(group->Short, lo > 0 ? QStringLiteral("GS") : QString());
        EXPECT_EQ(group->Formeln->Count(), lo > 0 ? 1 : 0);
        EXPECT_EQ(group->Options, lo > 0 ? 6 : 0);
        const TBWO_CompList* list = group->List(0);
        EXPECT_EQ(list->ListName, QStringLiteral("Liste"));
        EXPECT_EQ(list->Short, lo > 0 ? QStringLiteral("LS") : QString());
        EXPECT_EQ(list->Stand, QStringLiteral("2020"));
        EXPECT_EQ(list->Options, lo > 0 ? 5 : 0);
        const TBWO_CompListEntry* entry = list->Entry(0);
        EXPECT_EQ(entry->Field->FldName, QStringLiteral("AS"));
        EXPECT_EQ(entry->Value, 1.5);
        EXPECT_EQ(entry->Faktoren->Count(), lo > 0 ? 1 : 0);
        EXPECT_EQ(entry->Options, lo > 0 ? 4 : 0);
        EXPECT_EQ(entry->Formula, lo > 1 ? QStringLiteral("x*2") : QString());
    }
}

TEST_F(MeasurementDescriptionTest, MethodsAndSelections)
{
    auto methods = ReadOldAs<TIVO_Methoden>(LegacyFixture(QStringLiteral("methoden_1_0.sys")));
    ASSERT_TRUE(methods);
    ASSERT_EQ(methods->DatTypeCount(), 1);
    EXPECT_EQ(methods->DatType(0)->DatTypDesc, QStringLiteral("RWC"));
    ASSERT_EQ(methods->DatType(0)->MethodCount(), 2);
    const TIVO_Methode* method = methods->DatType(0)->Method(1);
    EXPECT_EQ(method->MethodId, 6);
    EXPECT_EQ(method->Comment, QStringLiteral("Kommentar"));
    EXPECT_EQ(method->ISO_Norm, QStringLiteral("ISO 3"));

    auto selections = ReadOldAs<TIVO_Selections>(LegacyFixture(QStringLiteral("selection_1_0.kdo")));
    ASSERT_TRUE(selections);
    ASSERT_EQ(selections->Count(), 1);
    const TIVO_DatSelection* selection = selections->Item(0);
    EXPECT_TRUE(selection->IsForAllDatTypes());
    ASSERT_EQ(selection->SelectorCount(), 1);
    const TIVO_Selector* selector = selection->Selector(0);
    EXPECT_EQ(selector->GetFilterString(), QStringLiteral("a=1 and b=2"));
    EXPECT_EQ(selector->Fields->Strings(0), QStringLiteral("F1"));
    EXPECT_EQ(selector->EndTime, QStringLiteral("18:00"));
    EXPECT_EQ(selector->SmpName, QStringLiteral("P1"));
    TKOwned<TIVO_Selector> empty(new TIVO_Selector());
    EXPECT_EQ(empty->GetFilterString(), QString());
}

class MethodsMigrationTest : public MeasurementDescriptionTest {
protected:
    void SetUp() override
    {
        MeasurementDescriptionTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        WriteFile(OldFile(), LegacyFixture(QStringLiteral("methoden_1_0.sys")));
    }
    QString OldFile() const { return QDir(Dir.path()).filePath(QStringLiteral("METHODEN.SYS")); }
    QString NewFile() const { return QDir(Dir.path()).filePath(QStringLiteral("MESVALEXT.SYS")); }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A header of the new file.
    static QByteArray NewHeader()
    {
        const QByteArray id = STMIdf_MeasuredValueExtensions.STM_ID;
        return TOldBytes().U16(0).U16(int(id.size())).Raw(id).U8(2).U8(0).Data();
    }
    bool Migrate(const std::function<void(const QString&)>& save)
    {
        return MigrateOldMethodsFile(
            Dir.path(), [this](TIVO_Methoden& methods) { Converted = methods.DatTypeCount(); ModeWhileConverting = StreamTextMode(); },
            save, STMIdf_MeasuredValueExtensions);
    }
    QTemporaryDir Dir;
    qsizetype Converted = -1;
    quint8 ModeWhileConverting = 99;
};

TEST_F(MethodsMigrationTest, OldFileGoesOnlyAfterTheNewOneReadsBack)
{
    EXPECT_TRUE(Migrate([](const QString& file) { WriteFile(file, NewHeader()); }));
    EXPECT_EQ(Converted, 1);
    EXPECT_EQ(ModeWhileConverting, 0);
    EXPECT_EQ(StreamTextMode(), 3);
    EXPECT_FALSE(QFile::exists(OldFile()));
    EXPECT_TRUE(QFile::exists(NewFile()));
    // Nothing left to migrate.
    EXPECT_FALSE(Migrate([](const QString&) { ADD_FAILURE() << "saved without an old file"; }));
}

TEST_F(MethodsMigrationTest, FailedSaveKeepsTheOldFile)
{
    const std::function<void(const QString&)> saves[] = {
        [](const QString&) { throw EKolvexError::CreateStr(QStringLiteral("disk full")); },
        [](const QString&) {},                                                        // wrote nothing
        [](const QString& file) { WriteFile(file, QByteArray("garbage bytes")); },     // unreadable
        [](const QString& file) { WriteFile(file, TOldBytes().U16(0).U16(3).Raw("abc").U8(2).U8(0)); },  // other kind
    };
    for (const auto& save : saves) {
        QFile::remove(NewFile());
        Converted = -1;
        EXPECT_TRUE(Migrate(save));
        EXPECT_EQ(Converted, 1);
        EXPECT_TRUE(QFile::exists(OldFile()));
        EXPECT_EQ(StreamTextMode(), 3);
    }
}

TEST_F(MethodsMigrationTest, DamagedOldFileFailsAndStays)
{
    const QByteArray good = LegacyFixture(QStringLiteral("methoden_1_0.sys"));
    WriteFile(OldFile(), good.left(good.size() - 3));
    const QStringList lines = ErrorLinesOf([&] { Migrate([](const QString&) {}); });
    EXPECT_TRUE(lines.contains(QStringLiteral("The file has an internal error (bad block). Please replace it with a copy of the original file from the CD.")))
        << lines.join(u'|').toStdString();
    EXPECT_EQ(Converted, -1);
    EXPECT_TRUE(QFile::exists(OldFile()));
    EXPECT_EQ(StreamTextMode(), 3);
}

TEST_F(MeasurementDescriptionTest, DamagedFiles)
{
    for (const QString& name : {QStringLiteral("invdef_1_3.sys"), QStringLiteral("dtoption_1_3.kdo"), QStringLiteral("complist_1_2.sys")}) {
        const QByteArray good = LegacyFixture(name);
        ASSERT_FALSE(good.isEmpty()) << name.toStdString();
        for (const qsizetype cut : {qsizetype(4), good.size() / 2, good.size() - 1}) {
            EXPECT_TRUE(ErrorLines(ReadError(good.left(cut))).contains(QStringLiteral("The file has an internal error (bad block).")))
                << name.toStdString() << " " << cut;
        }
    }
    // A data type whose group list holds an inventory type.
    TOldBytes wrong;
    wrong.Obj(2102).Desc4(QStringLiteral("X")).Text(QString()).I32(0).Coll(1, [&](int) {
        wrong.Obj(2103).Desc4(QStringLiteral("GW")).Text(QString()).I32(0).StrList69({});
    });
    EXPECT_TRUE(ErrorLines(ReadError(wrong)).contains(QStringLiteral("The file has an internal error (bad block).")));
}

} // namespace
} // namespace KL3_MeasurementDescription_test
