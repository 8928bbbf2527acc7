#include "reports/frames/ReportFrameControls.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_Kolvex.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "ui/controls/KVEdit.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString CaptionColon(quint16 Message) { return MessageText(Message) + u':'; }

TKolvexSpinEdit* MakeMillimetreSpin(QWidget* parent, const char* name, int left, int top, int width, double minimum,
                                    double maximum)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, width, 1);
    spin->SetMinValue(minimum);
    spin->SetMaxValue(maximum);
    spin->SetIncrement(1);
    return spin;
}

void ShowTenths(TKolvexSpinEdit* spin, qint32 Stored) { spin->SetValue(Stored / 10.0); }

qint32 StoredTenths(const TKolvexSpinEdit* spin) { return qint32(std::lround(spin->CheckedValue() * 10.0)); }

namespace ReportFrameControls_impl {
namespace {

// Toggles its box on a left click released over the label it watches.
class TLabelToggle : public QObject {
public:
    TLabelToggle(QLabel* Label, QAbstractButton* Box) : QObject(Label), FBox(Box) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && FBox && FBox->isEnabled())
            FBox->toggle();
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* FBox;
};

} // namespace
} // namespace ReportFrameControls_impl

void ToggleOnLabelClick(QLabel* Label, QAbstractButton* Box)
{
    Label->installEventFilter(new ReportFrameControls_impl::TLabelToggle(Label, Box));
}

TKolvexCBDropDownList* MakeFrameDropDownList(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* box = new TKolvexCBDropDownList(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, 21);
    return box;
}

TKolvexCBDropDown* MakeFrameDropDown(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* box = new TKolvexCBDropDown(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, 21);
    return box;
}

TKClass_MeasurementDescription* MeasurementDescriptionFor(TK_Kolvex* Object)
{
    TK_Kolvex* owner = Object ? Object->GetParentGraphicElementar() : nullptr;
    if (!owner && Object)
        owner = Object->GetFrameInfoHandler();
    if (auto* element = dynamic_cast<TKClass_GraphicElementar*>(owner)) {
        if (element->INFO_GetDatabase())
            if (TKClass_MeasurementDescription* description = element->INFO_GetINV())
                return description;
    }
    return KolvexSystemMeasurementDescription();
}

void FillDataTypeItems(QComboBox* Box, const TKClass_MeasurementDescription* Description)
{
    Box->clear();
    const TKClass_MeasurementDataTypes* types = Description ? Description->GetDataTypes() : nullptr;
    if (!types)
        return;
    QStringList items;
    for (qsizetype i = 0; i < types->Count(); ++i) {
        if (const auto* type = ObjectAs<TKClass_MeasurementDataType>(types->CollectionItemClass(i)))
            items << type->Name() + u" ["_s + type->Code() + u']';
    }
    std::sort(items.begin(), items.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    Box->addItems(items);
}

QString DataTypeCodeOf(const QString& ItemText)
{
    const qsizetype close = ItemText.lastIndexOf(u']');
    const qsizetype open = close < 0 ? -1 : ItemText.lastIndexOf(u'[', close);
    return open < 0 ? QString() : ItemText.mid(open + 1, close - open - 1);
}

void SelectDataTypeItem(QComboBox* Box, const QString& Code)
{
    for (int i = 0; i < Box->count(); ++i) {
        if (!Code.isEmpty() && DataTypeCodeOf(Box->itemText(i)).compare(Code, Qt::CaseInsensitive) == 0) {
            Box->setCurrentIndex(i);
            return;
        }
    }
    Box->setCurrentIndex(-1);
}

QString AllParametersEntry() { return u'<' + MessageText(6367) + u'>'; }

void FillProgramItems(QComboBox* Box, const TKClass_MeasurementDescription* Description, const QString& DataType)
{
    Box->clear();
    Box->addItem(AllParametersEntry());
    const TKClass_MeasurementDataType* type = Description && !DataType.isEmpty()
                                                  ? Description->DATATYPE_COMPLEX_FindDataType(DataType)
                                                  : nullptr;
    const TKClass_MesPrograms* programs = type ? type->GetMesPrograms() : nullptr;
    if (!programs)
        return;
    QStringList names;
    for (qsizetype i = 0; i < programs->Count(); ++i) {
        if (const auto* program = ObjectAs<TKClass_MesProgram>(programs->CollectionItemClass(i)))
            names << program->Name();
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    Box->addItems(names);
}

void SelectProgramItem(QComboBox* Box, const QString& Program)
{
    if (Program.isEmpty()) {
        Box->setCurrentIndex(Box->count() > 0 ? 0 : -1);
        return;
    }
    for (int i = 1; i < Box->count(); ++i) {
        if (Box->itemText(i).compare(Program, Qt::CaseInsensitive) == 0) {
            Box->setCurrentIndex(i);
            return;
        }
    }
    Box->setCurrentIndex(-1);
}

QString ProgramOfItem(const QString& ItemText) { return ItemText == AllParametersEntry() ? QString() : ItemText; }
