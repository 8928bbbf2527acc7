/*
 * Lets the user choose a version of the well data and an object number. Entry 0 of the list is the
 * automatic choice and is stored as an empty version; later entries are known by the name that
 * EntryName cuts from their text. FillEdits compares that name with the stored version and
 * SourceChange stores it, so both have to use the same rule. The object number takes its own path
 * through IndexChange.
 */
#include "graphics/logs/frames/TKFRM_WellDataSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/TK_Well.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QStringList>

#include <cmath>

namespace TKFRM_WellDataSource_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgAutomatic = 1038;

} // namespace
} // namespace TKFRM_WellDataSource_impl

TKFRM_WellDataSource::TKFRM_WellDataSource(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    LBTab = MakeFrameLabel(FramePanel(), "LBTab", GetResMessageColon(2806), 8, 8);
    CBSources = new TKolvexCBDropDownList(FramePanel());
    CBSources->setObjectName(QStringLiteral("CBSources"));
    CBSources->setGeometry(8, 26, 280, 21);
    Index.Make(FramePanel(), 8, 56, 280);
    SetPropertyTag(CBSources, TKClass_WellSourceOptions::PropVersion);
    SetPropertyTag(Index.Spin, TKClass_WellSourceOptions::PropMFrameObjIndex);
    connect(CBSources, &QComboBox::currentIndexChanged, this, &TKFRM_WellDataSource::SourceChange);
    connect(Index.Spin, &QLineEdit::textChanged, this, &TKFRM_WellDataSource::IndexChange);
    SetDesignSize(320, 116);
}

// Cuts at the first tab or, if there is none, at the last opening bracket, then trims the right
// end. "North\tX1" gives "North", "Pump [2] [K7]" gives "Pump [2]", and an entry with neither mark
// is kept whole.
QString TKFRM_WellDataSource::EntryName(const QString& Entry)
{
    qsizetype end = Entry.indexOf(u'\t');
    if (end < 0)
        end = Entry.lastIndexOf(u'[');
    return TrimRightText(end < 0 ? Entry : Entry.left(end));
}

void TKFRM_WellDataSource::FillEdits()
{
    const auto* source = PropertyObjectAs<TKClass_WellSourceOptions>();
    if (!source)
        return;
    using namespace TKFRM_WellDataSource_impl;
    TStringList items;
    // Without an element the automatic entry is added by hand, so index 0 keeps its meaning.
    if (TKClass_GraphicElementar* element = GraphicElement())
        element->SetWellDataTabName(items, QString());
    else
        items.Add(InParentheses(MessageText(kMsgAutomatic)));
    QStringList entries = items.ToQStringList();
    // The entry of the stored version by its name (case matters); an unknown one is kept as it is.
    qsizetype selected = 0;
    if (const QString version = source->Version(); !version.isEmpty()) {
        // Here -1 means not found yet; it also keeps the loop running until the first match.
        selected = -1;
        // Starts at 1 because entry 0 is the automatic one and never stands for a named version.
        for (qsizetype i = 1; i < entries.size() && selected < 0; ++i) {
            if (EntryName(entries.at(i)) == version)
                selected = i;
        }
        if (selected < 0) {
            // With entries 0 to 2 present, an unknown version becomes entry 3 and is selected, so
            // the stored choice stays visible.
            entries.append(version);
            selected = entries.size() - 1;
        }
    }
    // Filling the emptied list makes entry 0 current before the right one is set. These calls must
    // therefore run as setup, or SourceChange would take the automatic entry for a user's choice.
    CBSources->clear();
    CBSources->addItems(entries);
    CBSources->setCurrentIndex(int(selected));

    Index.Fill(GraphicElement(), source->MFrameObjIndex());
}

void TKFRM_WellDataSource::FillHelpValues()
{
    using namespace TKFRM_WellDataSource_impl;
    CBSources->clear();
    CBSources->SetKolvexHelpText(MessageText(kMsgAutomatic));
    Index.Spin->SetValue(1);
}

void TKFRM_WellDataSource::SourceChange()
{
    using namespace TKFRM_WellDataSource_impl;
    const int index = CBSources->currentIndex();
    // Index -1 is reported when the list is cleared and is no choice.
    if (index < 0)
        return;
    // The first entry is the automatic one; every other entry names its version (a stored
    // version the object lacks has no key and is kept as it stands).
    const QString version = index == 0 ? QString() : EntryName(CBSources->itemText(index));
    Edit<TKClass_WellSourceOptions>(kChangePicture,
                                    [&](TKClass_WellSourceOptions& source) { source.SetVersion(version); });
}

void TKFRM_WellDataSource::IndexChange()
{
    using namespace TKFRM_WellDataSource_impl;
    // While the field holds no usable number, the stored one stays.
    if (!TypedValue(Index.Spin))
        return;
    const quint16 index = Index.Value();
    // Edit is given the code 0, and the real code is posted separately once it returns true. That
    // way the hint already matches the new number when PropertyChange runs, and neither happens if
    // nothing was written.
    if (Edit<TKClass_WellSourceOptions>(0, [&](TKClass_WellSourceOptions& source) { source.SetMFrameObjIndex(index); })) {
        Index.UpdateHint(GraphicElement(), index);
        PropertyChange(kChangePicture);
    }
}
