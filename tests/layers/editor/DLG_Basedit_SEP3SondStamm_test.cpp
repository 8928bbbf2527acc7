// The head data of a data sequence driven headless: the register fields shown and written,
// the method by its long text, invalid dates and methods refused, and the view mode.
#include "layers/editor/DLG_Basedit_SEP3SondStamm.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/MessageText.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tests/layers/editor/BaseEditDialogs_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"

#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace DLG_Basedit_SEP3SondStamm_test {
namespace {

// A distinct type for the method codes. The inherited constructor takes the dictionary name and
// its list of codes.
class TMethodDictionary final : public SingleDictionaryRegistration {
public:
    using SingleDictionaryRegistration::SingleDictionaryRegistration;
};

class SoundingHeadDataTest : public BaseEditDialogsTest {
protected:
    // Builds one sequence, SOND0001, with a filled register record. If an ASSERT fails here,
    // GoogleTest skips the test body but still runs TearDown.
    void SetUp() override
    {
        BaseEditDialogsTest::SetUp();
        Methods.emplace(u"S3LOGART"_s, QStringList{u"CPT"_s, u"GAMMA"_s});
        // The seven fields are numbered 4 to 10 without a gap. Filling and reading both count on
        // from FieldFirm, so a change of this order shifts every value after it.
        Object = NewCustomerObject(u"ABDBSEP3"_s, {u"NAME"_s},
                                   {{u"SNDREG"_s, 10,
                                     {u"FIRM@4"_s, u"DATUM@5"_s, u"BEG@6:N"_s, u"END@7:N"_s, u"METH@8"_s, u"NOTE@9"_s,
                                      u"RES@10"_s}},
                                    {u"SNDVAL"_s, 11, {}}});
        ASSERT_TRUE(Object->DATASEQ_Register(u"SOND0001"_s, u"CPT 1"_s));
        Record = Object->DATASEQ_ReturnSndRegRecord(u"SOND0001"_s);
        ASSERT_NE(Record, nullptr);
        const QStringList values = {u"Geo GmbH"_s, u"03.11.2026"_s, u"0.5"_s, u"12.25"_s, u"CPT"_s, u"Notiz"_s, u"ok"_s};
        // Value i goes to FieldFirm + i, so i = 0 is the firm and i = 4 the method code CPT.
        for (qint32 i = 0; i < values.size(); ++i)
            Record->SetValue(TDlgS3S::FieldFirm + i, values.at(i));
        // The tests tell a write by the state: trst_update after OK, still trst_read when nothing
        // was stored.
        Record->SetRecordState(trst_read);
    }
    // Undoes SetUp in reverse: the object goes while its dictionary is still registered, and the
    // base fixture comes last.
    void TearDown() override
    {
        Object.reset();
        Methods.reset();
        BaseEditDialogsTest::TearDown();
    }
    // The register values in field order, both ends included, so that one comparison covers all
    // seven.
    QStringList Fields() const
    {
        QStringList result;
        for (qint32 f = TDlgS3S::FieldFirm; f <= TDlgS3S::FieldResult; ++f)
            result.append(Record->GetValue(f));
        return result;
    }
    // Yields nullptr when the widget is of another class.
    static TDlgS3S* Dialog(QWidget* widget) { return qobject_cast<TDlgS3S*>(widget); }

    // Optional, so that the registration starts after the base SetUp and ends before the base
    // TearDown.
    std::optional<TMethodDictionary> Methods;
    TKOwned<TKClass_KolvexObject> Object;
    // Obtained from Object and not freed here; it must not be used once Object is reset.
    TKClass_Record* Record = nullptr;
};

// The handler has to be queued before the call, because the call returns only when the dialog is
// closed.
TEST_F(SoundingHeadDataTest, ShowsTheRecordAndOkWritesItBack)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        TDlgS3S* dialog = Dialog(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(2310));
        EXPECT_EQ(dialog->EDBMFirma->Text(), u"Geo GmbH"_s);
        // 03.11.2026 as a day count: 46329 days after 30.12.1899, with no fraction for a time.
        EXPECT_EQ(dialog->EDDatum->GetDate(), 46329.0);
        EXPECT_EQ(dialog->REAnfang->Value(), 0.5);
        EXPECT_EQ(dialog->REEnde->Value(), 12.25);
        // The box works with long texts while the record holds codes: CPT is shown as cpt, and the
        // gamma entered below is stored as GAMMA.
        EXPECT_EQ(dialog->CBMeth->Text(), u"cpt"_s) << "the long text of the code";
        EXPECT_EQ(dialog->CBMeth->itemText(0), QString()) << "an empty entry first";
        EXPECT_TRUE(dialog->ButtonOK->isEnabled());
        dialog->EDBMFirma->SetText(u"Neu AG"_s);
        dialog->REEnde->SetText(u"14.5"_s);
        dialog->CBMeth->SetText(u"gamma"_s);
        dialog->EDRes->SetText(u"gut"_s);
        dialog->ButtonOK->click();
    });
    EXPECT_TRUE(ShowSoundingHeadData(Object.get(), u"SOND0001"_s, true));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Four fields changed. Date, begin and note were not touched and must come back in the same
    // text form, 0.5 for example.
    EXPECT_EQ(Fields(), (QStringList{u"Neu AG"_s, u"03.11.2026"_s, u"0.5"_s, u"14.5"_s, u"GAMMA"_s, u"Notiz"_s,
                                     u"gut"_s}));
    EXPECT_EQ(Record->RecordState(), trst_update);
}

TEST_F(SoundingHeadDataTest, AMethodOutsideTheListIsRefusedWithTheHint)
{
    Record->SetValue(TDlgS3S::FieldMethod, u"OLD"_s);
    // Taken after OLD is set, so the comparison at the end also proves that the unknown code was
    // kept.
    const QStringList before = Fields();
    TModalDialogDriver driver;
    bool stayedOpen = false;
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        TDlgS3S* dialog = Dialog(widget);
        EXPECT_EQ(dialog->CBMeth->Text(), u"OLD"_s) << "a code the dictionary lacks is shown as stored";
        // The dialog pointer is copied because it is a local of the handler, while stayedOpen
        // belongs to the test body, which is still waiting in the call below.
        Deferred(dialog, [&, dialog] {
            // This click opens the hint, which the second expectation answers. Only then is the
            // result read, and mrNone means that the dialog was not closed.
            dialog->ButtonOK->click();
            stayedOpen = dialog->ModalResult() == mrNone;
            // Without this the dialog would stay open and the call would not return.
            dialog->ButtonCancel->click();
        });
    });
    driver.Expect([](QWidget* widget, const TModalDialogRecord& record) {
        // Whitespace is normalised on both sides, so line breaks in the hint don't matter.
        EXPECT_EQ(record.Text.simplified(), MessageText(1636).simplified());
        EXPECT_EQ(record.Title, MessageText(1635));
        EXPECT_TRUE(TModalDialogDriver::ClickButton(widget, MessageText(1651)));
    });
    EXPECT_FALSE(ShowSoundingHeadData(Object.get(), u"SOND0001"_s, true));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Fields(), before);
    EXPECT_EQ(Record->RecordState(), trst_read);
}

TEST_F(SoundingHeadDataTest, ViewModeDisablesEveryInputAndOk)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        TDlgS3S* dialog = Dialog(widget);
        EXPECT_EQ(dialog->EDBMFirma->Text(), u"Geo GmbH"_s);
        // The list type is spelled out because the controls are of different classes and no common
        // type could be deduced.
        for (QWidget* input : std::initializer_list<QWidget*>{dialog->EDBMFirma, dialog->EDDatum, dialog->REAnfang,
                                                              dialog->REEnde, dialog->CBMeth, dialog->EDNotiz,
                                                              dialog->EDRes, dialog->ButtonOK})
            EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
        // Cancel is not among the disabled controls; it is the way out of the view mode.
        dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(ShowSoundingHeadData(Object.get(), u"SOND0001"_s, false));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// No handler is queued. SOND0009 was never registered, and the second call has no object; both
// must return false without opening even a message.
TEST_F(SoundingHeadDataTest, ASequenceWithoutRegisterRecordShowsNothing)
{
    TModalDialogDriver driver;
    EXPECT_FALSE(ShowSoundingHeadData(Object.get(), u"SOND0009"_s, true));
    EXPECT_FALSE(ShowSoundingHeadData(nullptr, u"SOND0001"_s, true));
    EXPECT_TRUE(driver.Records().isEmpty());
}

} // namespace
} // namespace DLG_Basedit_SEP3SondStamm_test
