#include "exchange/commands/ExchangeCommandsWidgets.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/TK_Databases.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

TKolvexCustomEdit* NamedEdit(QWidget* Parent, const char* Name, int MaxLength)
{
    auto* edit = NamedChild<TKolvexCustomEdit>(Parent, Name);
    edit->SetMaxLength(MaxLength);
    return edit;
}

QPushButton* NamedButton(QWidget* Parent, const char* Name, bool Default)
{
    auto* button = NamedChild<QPushButton>(Parent, Name);
    button->setDefault(Default);
    return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> Right, std::initializer_list<QWidget*> Left)
{
    auto* row = new QHBoxLayout;
    for (QWidget* button : Left)
        row->addWidget(button);
    row->addStretch(1);
    for (QWidget* button : Right)
        row->addWidget(button);
    return row;
}

QHBoxLayout* HeadRow(QLabel* Image, std::initializer_list<QWidget*> Texts)
{
    auto* head = new QHBoxLayout;
    if (Image)
        head->addWidget(Image);
    auto* texts = new QVBoxLayout;
    for (QWidget* text : Texts)
        texts->addWidget(text);
    head->addLayout(texts, 1);
    return head;
}

QGridLayout* FieldGrid(std::initializer_list<std::pair<QLabel*, QWidget*>> Rows, QWidget* Parent)
{
    auto* grid = Parent ? new QGridLayout(Parent) : new QGridLayout;
    int row = 0;
    for (const auto& [label, field] : Rows) {
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    return grid;
}

void SetButtonCaptions(QPushButton* OK, QPushButton* Cancel, QPushButton* Help)
{
    const std::pair<QPushButton*, quint16> captions[] = {{OK, 1651}, {Cancel, 1652}, {Help, 2684}};
    for (const auto& [button, message] : captions) {
        if (button)
            button->setText(GetResMessage(message));
    }
}

void SetMethodPicture(QLabel* Image, qint32 Index)
{
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        Image->setPixmap(images->Pixmap(Index));
}

void FillOtherDatabases(QListWidget* List, const QString& Own)
{
    TStringList names;
    if (TKClass_Databases* databases = GetDatabases())
        databases->GetDBNames(KDOAllDatabaseKinds, false, names);
    List->clear();
    for (qsizetype i = 0; i < names.Count(); ++i) {
        if (names.Strings(i).compare(Own, Qt::CaseInsensitive) != 0)
            List->addItem(names.Strings(i));
    }
}

TKOMDB_Database* CurrentListDatabase(const QListWidget* List, const TKOMDB_Databases* Databases)
{
    const QListWidgetItem* item = List->currentItem();
    return item && Databases ? Databases->FindDatabaseByName(item->text()) : nullptr;
}
