// The quick-view frames of reports over the sample measurement description (the water data type
// L01 with the programs "Field" and "Notes" and the groups "Drinking water" with one list and
// "Empty" without lists; the grain-size data type K78 without groups): what the drop-downs offer,
// what a choice writes, the data-type lock and the help pictures.
#include "reports/frames/FRM_QVC_ListComparison.h"
#include "reports/frames/FRM_QVC_MesProgram.h"
#include "reports/frames/ReportsFramesStart.h"

#include "config/ClassIDRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/ReportsStart.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "reports/kinds/TK_QVC_ListComparison.h"
#include "reports/kinds/TK_QVC_MesProgram.h"
#include "tests/reports/frames/editors/ReportEditorFrames_fixture.h"
#include "ui/controls/KVEdit.h"

#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuickViewReportFrames_test {
namespace {

using Codes = QList<qintptr>;

// Collects the entries in display order, so that one comparison checks their number, order and
// wording together.
QStringList items(const QComboBox* Box)
{
    QStringList result;
    for (int i = 0; i < Box->count(); ++i)
        result << Box->itemText(i);
    return result;
}

class QuickViewReportFramesTest : public ReportEditorFramesFixture {
protected:
    // Passes the setting twice, as the edited object and in the place where report tests pass the
    // drawn element, because a quick-view setting here is a root object of its own. The base class
    // must be named: this one-argument Open hides the inherited one.
    template <class T>
    T* Open(TK_Kolvex* Setting)
    {
        return ReportEditorFramesFixture::Open<T>(Setting, Setting);
    }
    // The downcast is unchecked. It relies on Keep handing back the very object that CreateRoot
    // has just made as a T.
    template <class T>
    T* NewSetting()
    {
        return static_cast<T*>(Keep(TK_Kolvex::CreateRoot<T>()));
    }
};

TEST_F(QuickViewReportFramesTest, TheListFrameOffersTheGroupsAndListsOfTheDataType)
{
    auto* setting = NewSetting<TKClass_QVC_ListComparison>();
    // The values must be in the setting before Open, because the frame fills its boxes from the
    // setting when it is shown.
    setting->DataType = u"L01"_s;
    setting->SetListGroup(u"Drinking water"_s);
    setting->SetListname(u"Limits"_s);
    auto* frame = Open<TKFRM_QVC_ListComparison>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBGroup->text(), u"List group:"_s);
    EXPECT_EQ(frame->LBList->text(), u"List:"_s);
    EXPECT_EQ(items(frame->CBx_GroupList), (QStringList{u"Drinking water"_s, u"Empty"_s}));
    EXPECT_EQ(items(frame->CBx_List), QStringList{u"Limits"_s});
    EXPECT_EQ(frame->CBx_GroupList->currentText(), u"Drinking water"_s);
    EXPECT_EQ(frame->CBx_List->currentText(), u"Limits"_s);
    // TakeCodes also empties the record: the later checks expect exactly one code, although
    // several changes are made on the same frame.
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling reports nothing";

    // The change writes the group, refills the second box and clears the stored list name, yet a
    // single 203 is expected. Refilling the list box must therefore not report on its own.
    frame->CBx_GroupList->setCurrentIndex(1);
    EXPECT_EQ(setting->ListGroup(), u"Empty"_s);
    EXPECT_EQ(setting->Listname(), QString()) << "a group without lists clears the list";
    EXPECT_EQ(items(frame->CBx_List), QStringList());
    EXPECT_EQ(TakeCodes(), Codes{203});

    // The list name is empty at this point, so "Limits" can only come from the refill and not from
    // a value left over from the start.
    frame->CBx_GroupList->setCurrentIndex(0);
    EXPECT_EQ(setting->ListGroup(), u"Drinking water"_s);
    EXPECT_EQ(setting->Listname(), u"Limits"_s) << "the group's first list is chosen";
    EXPECT_EQ(TakeCodes(), Codes{203});

    // setEditText leaves the current index alone, so the frame has to react to the edited text as
    // well as to a selection. The typed name need not be among the entries.
    frame->CBx_List->setEditText(u"Own list"_s);
    EXPECT_EQ(setting->Listname(), u"Own list"_s) << "the list may be typed";
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(QuickViewReportFramesTest, AnUnknownDataTypeGivesEmptyLists)
{
    auto* setting = NewSetting<TKClass_QVC_ListComparison>();
    // Three ways to have no groups: a known data type without any, an unknown descriptor and an
    // empty one. All must look the same to the user.
    for (const QString& type : {u"K78"_s, u"XXX"_s, QString()}) {
        SCOPED_TRACE(type.toStdString());
        setting->DataType = type;
        setting->SetListGroup(u"Drinking water"_s);
        auto* frame = Open<TKFRM_QVC_ListComparison>(setting);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->CBx_GroupList->count(), 0);
        EXPECT_EQ(frame->CBx_List->count(), 0);
        // With no entries there is nothing to select; the group is visible because an editable
        // combo box returns its edit text as currentText.
        EXPECT_EQ(frame->CBx_GroupList->currentText(), u"Drinking water"_s) << "the stored group is shown";
        Handler->SetPropertyObject(nullptr);
    }
    auto* frame = Open<TKFRM_QVC_ListComparison>(setting);
    // The last pass left an empty data type, so the sample texts cannot come from the measurement
    // description.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->CBx_GroupList->currentText(), u"List group 1"_s);
    EXPECT_EQ(frame->CBx_List->currentText(), u"List 1"_s);
    EXPECT_EQ(setting->ListGroup(), u"Drinking water"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(QuickViewReportFramesTest, TheProgramFrameListsAllParametersFirst)
{
    auto* setting = NewSetting<TKClass_QVC_MesProgram>();
    setting->SetDatType(u"L01"_s);
    setting->SetMesProgram(u"Notes"_s);
    auto* frame = Open<TKFRM_QVC_MesProgram>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBDatType->text(), u"Data type:"_s);
    EXPECT_EQ(frame->LBMesprog->text(), u"Measurement program:"_s);
    // The entries join name and descriptor, with K78 ahead of L01. The selection of index 0
    // further down relies on this order.
    EXPECT_EQ(items(frame->CBx_DatType), (QStringList{u"Grain size [K78]"_s, u"Water [L01]"_s}));
    EXPECT_EQ(frame->CBx_DatType->currentText(), u"Water [L01]"_s);
    // The fixed first entry shifts the programs by one: "Field" is index 1 and "Notes" index 2,
    // although they are the first and second program of L01.
    EXPECT_EQ(items(frame->CBx_Mesprog), (QStringList{u"<All parameters>"_s, u"Field"_s, u"Notes"_s}));
    EXPECT_EQ(frame->CBx_Mesprog->currentText(), u"Notes"_s);
    EXPECT_TRUE(frame->CBx_DatType->isEnabled());
    EXPECT_TRUE(TakeCodes().isEmpty());

    frame->CBx_Mesprog->setCurrentIndex(0);
    EXPECT_EQ(setting->MesProgram(), QString()) << "all parameters are stored as an empty program";
    EXPECT_EQ(TakeCodes(), Codes{203});
    frame->CBx_Mesprog->setCurrentIndex(1);
    EXPECT_EQ(setting->MesProgram(), u"Field"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});

    // "Field" belongs to L01 and K78 has no programs, so changing the type must also drop the
    // stored program. Both writes together give one code.
    frame->CBx_DatType->setCurrentIndex(0);
    EXPECT_EQ(setting->DatType(), u"K78"_s) << "the descriptor in the brackets";
    EXPECT_EQ(setting->MesProgram(), QString());
    EXPECT_EQ(items(frame->CBx_Mesprog), QStringList{u"<All parameters>"_s});
    EXPECT_EQ(frame->CBx_Mesprog->currentIndex(), 0);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(QuickViewReportFramesTest, WithoutDataTypeChoiceTheDataTypeIsLocked)
{
    auto* setting = NewSetting<TKClass_QVC_MesProgram>();
    setting->SetDatType(u"L01"_s);
    // The lock is set before Open, since the frame reads it while setting up. It affects the data
    // type box and leaves the program box usable.
    setting->WithDatTypeSelect = false;
    auto* frame = Open<TKFRM_QVC_MesProgram>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->CBx_DatType->isEnabled());
    EXPECT_TRUE(frame->CBx_Mesprog->isEnabled());
    EXPECT_EQ(frame->CBx_Mesprog->currentIndex(), 0) << "an empty program selects the first entry";

    // The sample texts must also appear in the locked box, and putting them there must not
    // overwrite L01.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->CBx_DatType->currentText(), u"Data type 1"_s);
    EXPECT_EQ(frame->CBx_Mesprog->currentText(), u"Measurement program 1"_s);
    EXPECT_EQ(setting->DatType(), u"L01"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace QuickViewReportFrames_test
